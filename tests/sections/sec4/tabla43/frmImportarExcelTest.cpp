/*
 * Drives the import form through its own controls and handlers, over a test database and with a
 * scripted service in place of dialogs. The service gives the paths and message answers that a
 * test has queued, so they are queued before the click that asks for them, and Pendientes() at 0
 * shows that none was left over. Extraction fills the grid and validates it at once, marking
 * failing cells by their colour, and the outcome decides which buttons are enabled. The tests of
 * the final save start from a stored temporary copy instead of a workbook.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/tabla43/ImportacionTabla43.h"
#include "sections/sec4/tabla43/LibroTabla43.h"
#include "sections/sec4/tabla43/RegistroTabla43.h"
#include "sections/sec4/tabla43/frmImportarExcel.h"
#include "sections/sec4/tabla43/frmTabla4_3.h"
#include "core/ui/RegistroFormas.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/BombaZip.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec4 {
namespace {

using core::G;
using libro43::FilaImportada;

class ImportarExcelTest : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    QString error;
    // The final save needs this workbook in the application folder and stops with a message when
    // it is not there.
    ASSERT_TRUE(libro43::Crea_Formato_Tabla43(sys::Ruta_Aplicacion(QStringLiteral("\\Formato_Secc4_3.xlsx")), &error));
  }
  void TearDown() override {
    // The form goes before the base fixture is torn down. A test may have deleted it already; the
    // pointer is then null, the unload is skipped and deleting null does nothing.
    if (forma) forma->Unload();
    delete forma;
    BaseAbierta::TearDown();
  }

  // `modo`: a number of sheets for the complete fixture, or "especiales" / "error".
  QString Libro(const QString& modo) {
    const QString ruta = dir.filePath(QStringLiteral("libro-%1.xlsx").arg(modo));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZQV_LIBRO43_OPENPYXL), ruta, modo});
    EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
    return ruta;
  }
  QString Libro(int hojas = 8) { return Libro(QString::number(hojas)); }

  // CellBackColor speaks of the current cell, so this moves it there and leaves it there: a test
  // that edits afterwards has to set row and column again. The number is the colour of a failing
  // cell.
  bool Marcada(int fila, int columna) {
    forma->mshGrid->SetRow(fila);
    forma->mshGrid->SetCol(columna);
    return forma->mshGrid->CellBackColor() == 16761024;
  }

  void Abre() {
    forma = new frmImportarExcel();
    // Stands in for the table that would be reloaded, so that a test can count how often the form
    // asks for it.
    forma->Recarga_Tabla = [this] { ++recargas; };
    forma->Show();
  }

  // Picks the workbook and extracts it, answering the message that the extraction worked.
  void Extrae(const QString& ruta) {
    ui.EsperaRuta(ruta);
    forma->Command1_Click();
    // Picking a path is what enables the button. In a helper, ASSERT leaves only the helper, and
    // the calling test goes on.
    ASSERT_TRUE(forma->BotonExtraer->isEnabled());
    // The message is about the reading alone: it also comes when the rows extracted have errors.
    ui.EsperaMensaje(QStringLiteral("se ha importado correctamente"));
    forma->BotonExtraer_Click();
  }

  int Cuenta_MANRP() { return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_clve_sis = ?"), {G().gsReporte[0]}); }

  pruebas::ServicioUIGuionado ui;
  QTemporaryDir dir;
  // Becomes null by itself when the form is deleted, which lets a test close one form and open
  // another.
  QPointer<frmImportarExcel> forma;
  int recargas = 0;
};

TEST_F(ImportarExcelTest, ExtraeValidaYMarcaLasCeldasQueFallan) {
  Abre();
  EXPECT_EQ(forma->Label5->Caption(), forma->Mensajes()[0]);
  EXPECT_FALSE(forma->BotonValidar->isEnabled());
  Extrae(Libro());
  // The heading and four rows of data. A grid with nothing extracted has 2 rows.
  ASSERT_EQ(forma->mshGrid->Rows(), 5);
  // The text is already normalised and column 1 holds its count, although the validate button was
  // not pressed: extraction validates by itself.
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 7), QStringLiteral("O:\"aceite usado\""));
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 22), QStringLiteral("kg"));
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 1), QStringLiteral("0"));
  // The row with a value in column A only fails nearly everything.
  EXPECT_NE(forma->mshGrid->TextMatrix(3, 1), QStringLiteral("0"));
  forma->mshGrid->SetRow(3);
  forma->mshGrid->SetCol(18);
  EXPECT_EQ(forma->mshGrid->CellBackColor(), 16761024);
  EXPECT_TRUE(forma->Label5->Caption().startsWith(forma->Mensajes()[8]));
  // Rows with errors may be put aside for later, but not saved for good.
  EXPECT_TRUE(forma->BotonTemporal->isEnabled());
  EXPECT_FALSE(forma->BotonGuardar->isEnabled());
  EXPECT_TRUE(forma->BotonExtraer->isEnabled()) << "a workbook can be extracted again";

  // A second extraction over the rows asks first; No keeps the grid.
  ui.EsperaMensaje(QStringLiteral("será reemplazada por la de que se encuentre"), ui::vbNo);
  // No new path is queued because the form keeps the one picked before, and after a No there is no
  // success message to answer.
  forma->BotonExtraer_Click();
  EXPECT_EQ(forma->mshGrid->Rows(), 5);
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(ImportarExcelTest, CeldasQueNingunaColumnaAdmiteSeMarcanYNadaLlegaALaBase) {
  Abre();
  Extrae(Libro(QStringLiteral("especiales")));
  // Row 0 of the grid is the heading, so a row is one more than its index in the reader: the date
  // refused at {1, 4} is looked for at {2, 4}.
  ASSERT_EQ(forma->mshGrid->Rows(), 5);
  // A name of 400 characters, a date, a logical value, a formula without a value.
  for (const auto& [fila, columna] : {std::pair{1, 18}, {2, 4}, {3, 23}, {4, 21}})
    EXPECT_TRUE(Marcada(fila, columna)) << fila << "," << columna;
  EXPECT_EQ(forma->mshGrid->TextMatrix(3, 8), u"X");
  // Row 3 also holds the refused logical value of column 23. Marks belong to cells, so its good
  // cells stay unmarked.
  EXPECT_FALSE(Marcada(3, 8));
  EXPECT_EQ(forma->mshGrid->TextMatrix(3, 21), u"0.00001") << "a number cell in plain figures";
  EXPECT_FALSE(Marcada(3, 21));
  EXPECT_TRUE(forma->Label5->Caption().startsWith(forma->Mensajes()[8]));
  EXPECT_TRUE(forma->BotonTemporal->isEnabled());
  EXPECT_FALSE(forma->BotonGuardar->isEnabled());
  // Calling the handler directly gets past the disabled button, so the handler itself has to hold
  // the save back.
  forma->BotonGuardar_Click();  // validates again and stops, without a question or a database message
  EXPECT_EQ(Cuenta_MANRP(), 0);
  EXPECT_TRUE(forma->Cargada());

  // Once the user writes over the date, the cell is judged by its text again.
  forma->mshGrid->SetRow(2);
  forma->mshGrid->SetCol(4);
  // The double click opens the editor on the current cell, and Enter, key 13, takes its text. This
  // lifts the refusal of that cell only, so after validating the formula at {4, 21} is still
  // marked.
  emit forma->mshGrid->DblClick();
  forma->Text1->SetText(QStringLiteral("NRG-2"));
  int enter = 13;
  emit forma->Text1->KeyPress(enter);
  forma->BotonValidar_Click();
  EXPECT_FALSE(Marcada(2, 4));
  EXPECT_TRUE(Marcada(4, 21));
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(ImportarExcelTest, LoQueElLectorRechazaDetieneLaExtraccionYDiceDonde) {
  Abre();
  const QString bomba = dir.filePath(QStringLiteral("bomba.xlsx"));
  {
    // The block closes the file, and so flushes it, before the form reads it.
    QFile f(bomba);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 40u << 20 is 41,943,040, and 103 times that is 4,320,133,120 bytes.
    f.write(pruebas::Bomba_Zip(103, 40u << 20));  // some 45 KB claiming 4.3 GB
  }
  struct Caso {
    QString ruta;
    int entrada;
    QString detalle;
  };
  for (const Caso& c : {Caso{Libro(QStringLiteral("error")), 19,
                             QStringLiteral("La celda S14 de la hoja \"COP\" tiene el valor de error #DIV/0!")},
                        Caso{bomba, 21, QStringLiteral("ningún archivo real se comprime así")}}) {
    ui.EsperaRuta(c.ruta);
    forma->Command1_Click();
    // These failures raise two messages in a fixed order: the form's own text for the kind of
    // failure, then the reader's detail with the place or the cause.
    ui.EsperaMensaje(forma->Mensajes()[c.entrada]);
    ui.EsperaMensaje(c.detalle);
    forma->BotonExtraer_Click();
    EXPECT_EQ(forma->Label5->Caption(), forma->Mensajes()[c.entrada]);
    // Nothing read before the failure reaches the grid, which stays at the 2 rows of an empty one.
    EXPECT_EQ(forma->mshGrid->Rows(), 2);
    EXPECT_FALSE(forma->BotonValidar->isEnabled());
  }
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(ImportarExcelTest, LibrosDeFormaIncorrectaSeRechazanConSuMensaje) {
  Abre();
  struct Caso {
    QString ruta;
    QString mensaje;
  };
  // The three cases are too few sheets, a file that is no workbook and a path with no file, each
  // with a message of its own.
  QFile texto(dir.filePath(QStringLiteral("texto.xlsx")));
  texto.open(QIODevice::WriteOnly);
  texto.write("no soy un libro");
  texto.close();
  for (const Caso& c : {Caso{Libro(7), QStringLiteral("no tiene 8 hojas")},
                        Caso{texto.fileName(), QStringLiteral("No se puede reconocer el archivo")},
                        Caso{dir.filePath(QStringLiteral("falta.xlsx")), QStringLiteral("No se pudo importar")}}) {
    ui.EsperaRuta(c.ruta);
    forma->Command1_Click();
    // Here a single message tells the failure, so only one answer is queued.
    ui.EsperaMensaje(c.mensaje);
    forma->BotonExtraer_Click();
    EXPECT_TRUE(forma->Label5->Caption().contains(c.mensaje)) << c.mensaje.toStdString();
    EXPECT_EQ(forma->mshGrid->Rows(), 2);
  }
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(ImportarExcelTest, ElEditorDeCeldaSoloEscribeLasColumnasDeDatosYEscDescarta) {
  Abre();
  Extrae(Libro());
  auto* grid = forma->mshGrid;
  grid->SetRow(1);
  grid->SetCol(3);
  emit grid->DblClick();
  EXPECT_FALSE(forma->Text1->isVisible()) << "columns 0 to 3 come from the sheet";
  // Column 18 holds data, so the same double click now opens the editor.
  grid->SetCol(18);
  emit grid->DblClick();
  ASSERT_TRUE(forma->Text1->isVisible());
  forma->Text1->SetText(QStringLiteral("Otro transportista"));
  int enter = 13;
  emit forma->Text1->KeyPress(enter);
  EXPECT_EQ(grid->TextMatrix(1, 18), QStringLiteral("Otro transportista"));
  // An edited cell gets a colour of its own, different from the 16761024 of a failing one.
  EXPECT_EQ(grid->CellBackColor(), 16769217);
  emit grid->DblClick();
  forma->Text1->SetText(QStringLiteral("descartado"));
  // Escape is key 27: it closes the editor and the cell keeps the text that Enter wrote before.
  int esc = 27;
  emit forma->Text1->KeyPress(esc);
  EXPECT_FALSE(forma->Text1->isVisible());
  EXPECT_EQ(grid->TextMatrix(1, 18), QStringLiteral("Otro transportista"));
}

TEST_F(ImportarExcelTest, LaCopiaTemporalVuelveAlAbrirDeNuevoLaForma) {
  Abre();
  Extrae(Libro());
  ui.EsperaMensaje(QStringLiteral("de manera temporal y estará disponible"));
  forma->BotonTemporal_Click();  // nothing stored yet: no question
  // All four rows are stored, including the one that fails validation.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP_TEMPORAL WHERE manr_temp_clve_sis = ?"), {G().gsReporte[0]}), 4);
  // Now that a copy exists the form asks first. The answer is No, so no success message is queued
  // after it.
  ui.EsperaMensaje(QStringLiteral("Se sobreescribirá la información temporal"), ui::vbNo);
  forma->BotonTemporal_Click();
  ui.EsperaMensaje(QStringLiteral("¿Desea salir?"), ui::vbYes);
  forma->BotonSalir_Click();
  EXPECT_FALSE(forma->Cargada());
  EXPECT_EQ(recargas, 1);
  // Leaving only unloads the form and the object remains, so it is deleted by hand before the next
  // one takes its place.
  delete forma;

  // The new form finds the temporary copy of the same report and loads it without a workbook being
  // picked.
  Abre();
  ASSERT_EQ(forma->mshGrid->Rows(), 5);
  EXPECT_EQ(forma->mshGrid->TextMatrix(4, 2), QStringLiteral("COP"));
  EXPECT_TRUE(forma->Label5->Caption().startsWith(forma->Mensajes()[8])) << "validated as soon as it is shown";
  EXPECT_TRUE(forma->BotonValidar->isEnabled());
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(ImportarExcelTest, UnaCeldaRechazadaSigueRechazadaTrasGuardarTemporalYVolver) {
  Abre();
  Extrae(Libro(QStringLiteral("rechazos")));
  // Entries 8 and 9 stand before and after the number, so this is the complete caption for two
  // errors and can be compared exactly.
  const QString dosErrores = forma->Mensajes()[8] + QStringLiteral("2") + forma->Mensajes()[9];
  ASSERT_EQ(forma->Label5->Caption(), dosErrores);
  ui.EsperaMensaje(QStringLiteral("de manera temporal y estará disponible"));
  forma->BotonTemporal_Click();
  // Deleting the form makes sure that what the next one shows comes from the database and not from
  // the old object.
  auto reabre = [this] {
    forma->Unload();
    delete forma;
    Abre();
  };
  reabre();
  // The date and the logical value come back as the texts they showed, and still refused.
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 4), QStringLiteral("01/03/2026"));
  // As plain texts both values would be acceptable in their columns, so only the stored refusals
  // can keep them failing.
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 18), QStringLiteral("VERDADERO"));
  EXPECT_EQ(forma->Label5->Caption(), dosErrores);
  EXPECT_TRUE(Marcada(1, 4));
  EXPECT_TRUE(Marcada(1, 18));
  EXPECT_FALSE(forma->BotonGuardar->isEnabled());
  // Again the handler is called past its disabled button, and nothing may be written.
  forma->BotonGuardar_Click();
  EXPECT_EQ(Cuenta_MANRP(), 0);

  // Corrected by the user, a cell is judged by its text from then on, in this session and the next.
  forma->mshGrid->SetRow(1);
  forma->mshGrid->SetCol(18);
  emit forma->mshGrid->DblClick();
  forma->Text1->SetText(QStringLiteral("Transportes del Norte"));
  int enter = 13;
  emit forma->Text1->KeyPress(enter);
  // The copy stored earlier brings up the question, and a Yes leads on to the success message, so
  // two answers are queued in that order.
  ui.EsperaMensaje(QStringLiteral("Se sobreescribirá la información temporal"), ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("de manera temporal y estará disponible"));
  forma->BotonTemporal_Click();
  reabre();
  // The count drops from 2 to 1: the corrected cell was stored without its refusal, while the date
  // kept its own.
  EXPECT_EQ(forma->Label5->Caption(), forma->Mensajes()[8] + QStringLiteral("1") + forma->Mensajes()[9]);
  EXPECT_TRUE(Marcada(1, 4));
  EXPECT_FALSE(Marcada(1, 18));
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(ImportarExcelTest, HojasConOtrosNombresSeRechazanDiciendoCuales) {
  Abre();
  ui.EsperaRuta(Libro(QStringLiteral("renombradas")));
  forma->Command1_Click();
  ui.EsperaMensaje(QStringLiteral("no tiene hoja para \"RET\""));
  forma->BotonExtraer_Click();
  EXPECT_TRUE(forma->Label5->Caption().contains(QStringLiteral("Sus hojas se llaman \"Hoja1\"")))
      << forma->Label5->Caption().toStdString();
  EXPECT_EQ(forma->mshGrid->Rows(), 2);
  // A chart in front of the sheets is no sheet of a modality.
  ui.EsperaRuta(Libro(QStringLiteral("grafica")));
  // The refused workbook left no rows in the grid, so this extraction asks no question about
  // replacing them.
  forma->Command1_Click();
  ui.EsperaMensaje(QStringLiteral("se ha importado correctamente"));
  forma->BotonExtraer_Click();
  ASSERT_EQ(forma->mshGrid->Rows(), 5);
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), QStringLiteral("RET"));
  EXPECT_EQ(forma->mshGrid->TextMatrix(4, 2), QStringLiteral("COP"));
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(ImportarExcelTest, LaFormaDeLaTablaQuedaDeshabilitadaMientrasSuImportacionEstaAbierta) {
  Registra_Formas_Tabla43();
  // The test looks at which form is enabled, so messages are tolerated instead of scripted.
  ui.ToleraMensajes(true);
  QPointer<frmTabla4_3> tabla = qobject_cast<frmTabla4_3*>(core::Abre_Forma(QStringLiteral("frmTabla4_3")));
  ASSERT_TRUE(tabla);
  tabla->Importar->Click();
  // The click opens the import form without handing it over, so it is looked up by its name among
  // the open forms.
  QPointer<frmImportarExcel> importacion = qobject_cast<frmImportarExcel*>(ui::Forms::Busca(QStringLiteral("frmImportarExcel")));
  ASSERT_TRUE(importacion);
  EXPECT_FALSE(tabla->isEnabled());
  importacion->Unload();
  // Deferred deletions wait for an event loop, which the test does not run. Delivering them here
  // completes any that the unload left pending before the table is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(tabla->isEnabled());
  tabla->Unload();
}

// Each test starts with three valid rows in the temporary copy, so the form opens ready to save
// without a workbook. An old table with one TRA row is there as well, and whether it survives
// tells if the save replaced the table.
class GuardadoImportacionTest : public ImportarExcelTest {
 protected:
  void SetUp() override {
    ImportarExcelTest::SetUp();
    auto fila = [](const char* n, const char* modalidad, const char* residuo) {
      FilaImportada f;
      const std::vector<std::pair<int, QString>> celdas{
          {0, QString::fromUtf8(n)}, {2, QString::fromUtf8(modalidad)}, {3, QStringLiteral("AUT-") + modalidad},
          {4, QStringLiteral("NRG")}, {7, QString::fromUtf8(residuo)}, {8, QStringLiteral("X")},
          {18, QStringLiteral("Trans")}, {19, QStringLiteral("T-1")}, {21, QStringLiteral("2.5")},
          {22, QStringLiteral("ton")}};
      for (const auto& [c, t] : celdas) f[size_t(c)] = t;
      // A RET sheet has no column for the modality list, so a RET row leaves it empty.
      if (QByteArray(modalidad) != "RET") f[20] = QStringLiteral("RE1");
      return f;
    };
    // The rows have to be stored before the form opens, because that is when it loads them.
    libro43::Guarda_Temporal_43(Base(), G().gsReporte[0],
                                {fila("1", "RET", "A1"), fila("2", "RET", "O:\"trapos\""), fila("3", "COP", "A1")});
    Inserta(QStringLiteral("INSERT INTO EMPMANRP (empr_clve_sis, empr_moma, empr_naut) VALUES (?, 'TRA', 'viejo')"),
            {G().gsReporte[0]});
    Inserta(QStringLiteral("INSERT INTO MANRP (manr_clve_sis, manr_empr_moma, manr_clve, manr_id_rp) VALUES (?, 'TRA', 1, 'A1')"),
            {G().gsReporte[0]});
    Abre();
    EXPECT_TRUE(forma->BotonGuardar->isEnabled()) << forma->Label5->Caption().toStdString();
  }
  // States what has to hold after each failed save: the old TRA row is the only one in the table,
  // the three temporary rows are still there and the form stays open. The attempts can therefore
  // follow one another on the same form.
  void Sin_Cambios() {
    EXPECT_EQ(Cuenta_MANRP(), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP_TEMPORAL")), 3);
    EXPECT_TRUE(forma->Cargada());
  }
};

TEST_F(GuardadoImportacionTest, ReemplazaLaTabla43YExportaLosRenglonesAlElegirLaRuta) {
  const QString destino = dir.filePath(QStringLiteral("exportado.xlsx"));
  // The save asks in this order: whether to replace the table, where to export it, and then it
  // reports success.
  ui.EsperaMensaje(QStringLiteral("será reemplazada"), ui::vbYes);
  ui.EsperaRuta(destino);
  ui.EsperaMensaje(QStringLiteral("La información se ha guardado correctamente."));
  forma->BotonGuardar_Click();
  EXPECT_EQ(ui.Pendientes(), 0);
  EXPECT_FALSE(forma->Cargada());
  EXPECT_EQ(recargas, 1);
  // The three imported rows. Had the old TRA row been kept, there would be 4.
  EXPECT_EQ(Cuenta_MANRP(), 3);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_empr_moma = 'TRA'")), 0);
  // This is the second RET row, hence the number 2, and ton is stored as the code 3.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_otro_res = 'trapos' AND manr_clve = 2 "
                                  "AND manr_unid = '3' AND manr_cant = 2.5")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP_TEMPORAL")), 0);
  // The working copy of the format must not stay behind in the application folder.
  EXPECT_FALSE(sys::Existe_Archivo(QStringLiteral("\\Formato_Secc4_3_TEMP.xlsx")));
  std::vector<FilaImportada> otraVez;
  QString detalle;
  // Reading the export back shows that it is a workbook the import itself accepts.
  ASSERT_EQ(libro43::Lee_Libro_43(destino, &otraVez, &detalle), libro43::LecturaLibro::Leido);
  ASSERT_EQ(otraVez.size(), 3u);
  EXPECT_EQ(otraVez[1][7], QStringLiteral("O:\"trapos\""));
  EXPECT_EQ(otraVez[2][3], QStringLiteral("AUT-COP"));
  EXPECT_EQ(otraVez[2][20], QStringLiteral("RE1"));
}

TEST_F(GuardadoImportacionTest, NoSeEscribeNadaSiLaExportacionNoPuedeHacerse) {
  // No path chosen.
  ui.EsperaMensaje(QStringLiteral("será reemplazada"), ui::vbYes);
  ui.EsperaRuta(QString());
  ui.EsperaMensaje(QStringLiteral("Seleccione una ruta para guardar"));
  forma->BotonGuardar_Click();
  Sin_Cambios();
  // A path that cannot be written: the save is rolled back.
  ui.EsperaMensaje(QStringLiteral("será reemplazada"), ui::vbYes);
  // The folders in this path do not exist, so the failure comes from writing the workbook and not
  // from the dialog.
  ui.EsperaRuta(dir.filePath(QStringLiteral("no/existe/exportado.xlsx")));
  ui.EsperaMensaje(QStringLiteral("No se pudo guardar la información."));
  // The second message gives the detail and names the file that could not be written.
  ui.EsperaMensaje(QStringLiteral("exportado.xlsx"));
  forma->BotonGuardar_Click();
  Sin_Cambios();
  // An earlier export at the chosen path whose replacement cannot be written stays as it was: a
  // name so long that no file can be made beside it fails whoever runs the test.
  const QString anterior = dir.filePath(QString(246, u'a') + QStringLiteral(".xlsx"));
  {
    QFile f(anterior);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("exportación anterior");
  }
  ui.EsperaMensaje(QStringLiteral("será reemplazada"), ui::vbYes);
  ui.EsperaRuta(anterior);
  ui.EsperaMensaje(QStringLiteral("No se pudo guardar la información."));
  ui.EsperaMensaje(QStringLiteral("aaaa.xlsx"));
  forma->BotonGuardar_Click();
  Sin_Cambios();
  QFile f(anterior);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("exportación anterior"));
  // Hidden files are listed too, so a partly written file left beside the export would be counted.
  // Only the earlier export may match.
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("aaa*")}, QDir::Files | QDir::Hidden).size(), 1);
  // No format workbook in the application folder.
  QFile::remove(sys::Ruta_Aplicacion(QStringLiteral("\\Formato_Secc4_3.xlsx")));
  // The missing format is noticed before a path is asked for, so none is queued.
  ui.EsperaMensaje(QStringLiteral("será reemplazada"), ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("No se encontró el archivo para generar el formato."));
  forma->BotonGuardar_Click();
  Sin_Cambios();
  EXPECT_EQ(ui.Pendientes(), 0);
}

}  // namespace
}  // namespace zqv::sec4
