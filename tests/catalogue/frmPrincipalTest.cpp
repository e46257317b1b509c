// The report catalogue window driven through its controls on the offscreen platform.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "catalogue/AspectoEstatal.h"
#include "catalogue/ImagenesCatalogo.h"
#include "catalogue/frmPrincipal.h"
#include "core/Arranque.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/Inicio.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/Espera.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::catalogo {
namespace {

using core::G;
using pruebas::CarpetaAplicacionTemporal;

// The last two figures end up in the state identification written by Agrega_Reporte, so Beta's
// report shows "EST-02".
const QString kNraAlfa = QStringLiteral("AAA0000000001");
const QString kNraBeta = QStringLiteral("BBB0000000002");

// Read from the clock, because the year box runs from 2004 to the current year and the expected
// counts have to move with it.
int Anio_Actual() { return QDate::currentDate().year(); }

// Unloads whatever a test left loaded (the catalogue's own unload ends the program, which the
// scripted service only records) and forgets the stand-in windows.
void Descarga_Todo() {
  // Unloading one form can destroy another that is still ahead in the loop. The QPointer becomes
  // null in that case and the form is skipped.
  for (const QPointer<ui::Forma> f : ui::Forms::Todas())
    if (f && f->Cargada()) f->Unload();
  // Windows released with a deferred delete would otherwise wait for an event loop and be
  // destroyed in the middle of a later test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A factory from Registra_Sustituta holds a plain pointer to a window that is freed when it
  // unloads, so it must not stay registered for the next test.
  core::Registra_Forma(QStringLiteral("frmMenu2"), {});
  core::Registra_Forma(QStringLiteral("frmRecuperaRespaldo"), {});
  // Comes last because the catalogue's unload still works on the globals, closing gdbBase among
  // them.
  core::Reinicia_Globales();
}

class VentanaCatalogo : public ::testing::Test {
 protected:
  // Also called by hand from tests that loop over cases. The folder belongs to the fixture object,
  // so such a second call opens the same database again with the rows of the former round still in
  // it.
  void SetUp() override {
    core::Reinicia_Globales();
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    auto& g = G();
    g.gwsEspacio = &db::Workspace::Default();
    g.gdbBase = g.gwsEspacio->OpenDatabase(carpeta.Ruta_Base());
    g.gbEdicionEstatal = true;
    g.gsCarpetaEstatal = QStringLiteral("\\Estatal");
    g.gnClaveEstado = 14;
    Registra_Formas_Catalogo();
  }
  void TearDown() override {
    // Closing the windows may raise messages that no test announced; here they must not count as
    // failures.
    ui.ToleraMensajes(true);
    Descarga_Todo();
  }

  // ASSERT macros work only in functions that return void, so this helper reports a missing window
  // and returns null. Each test has to check the result before using it.
  frmPrincipal* Abre() {
    auto* forma = qobject_cast<frmPrincipal*>(core::Abre_Forma(QStringLiteral("frmPrincipal")));
    EXPECT_NE(forma, nullptr);
    return forma;
  }

  void Ejecuta(const QString& sql, const QVariantList& valores) {
    G().gdbBase.Execute(sql, valores, db::dbFailOnError);
  }
  // Reads the first field of the first row, so the query must give at least one row, as a COUNT(*)
  // does even for an empty table.
  int Cuenta(const QString& sql, const QVariantList& valores = {}) {
    db::Recordset rs = G().gdbBase.OpenRecordset(sql, valores, db::dbOpenSnapshot);
    return rs.Fields(0).Value().toInt();
  }

  // A report header with its establishment row, and the establishment's own address when asked.
  void Agrega_Reporte(const QString& clave, const QString& nra, int anio, const QString& nombre,
                      bool conDomicilio) {
    const QString a = QString::number(anio);
    // The licence texts are built from the year (LF-2019, LAU-2019), so a cell in the grid shows
    // which report it came from. The technician is NULL when the report has no address, to cover
    // empty fields.
    Ejecuta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_lf, ctcd_tec, "
                           "ctcd_lf_esta) VALUES (?, ?, ?, ?, ?, ?)"),
            {clave, nra, a, QStringLiteral("LF-") + a,
             conDomicilio ? QVariant(QStringLiteral("Ing. Ruiz")) : QVariant(), QStringLiteral("LAU-") + a});
    Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_apri, esta_nra_esta) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {nra, a, nombre, conDomicilio ? QVariant(QStringLiteral("Curtiduría")) : QVariant(),
             QStringLiteral("EST-") + nra.right(2)});
    // Entity 14 and municipality 14039 are stored as codes and appear in the grid as JALISCO and
    // Guadalajara. The interior number is NULL and has to come out as an empty cell.
    if (conDomicilio)
      Ejecuta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, calle, numero_exterior, "
                             "numero_interior, entidad_federativa, delegacion_municipio, ctcd_anio) "
                             "VALUES (?, 'M', 'Av. Vallarta', '1200', NULL, '14', '14039', ?)"),
              {nra, a});
  }

  // Alfa reported 2019 (with an address) and 2020 (without); Beta 2021. A header without its
  // establishment row is stored too.
  void Tres_Reportes() {
    Agrega_Reporte(QStringLiteral("CLAVEA19"), kNraAlfa, 2019, QStringLiteral("Alfa Químicos"), true);
    Agrega_Reporte(QStringLiteral("CLAVEA20"), kNraAlfa, 2020, QStringLiteral("Alfa Químicos"), false);
    Agrega_Reporte(QStringLiteral("CLAVEB21"), kNraBeta, 2021, QStringLiteral("Beta Industrial"), true);
    Ejecuta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)"),
            {QStringLiteral("HUERFANO"), QStringLiteral("CCC0000000003"), QStringLiteral("2018")});
  }

  // Runs a fade timer to its end, as its ticks would.
  static void Termina_Fundido(ui::Timer* timer) {
    // Ticks are emitted directly, without waiting for real time. The handler stops the timer when
    // the fade is over; the limit of 100 keeps a fade that does not stop from hanging the test,
    // and a full fade-out needs 43. A timer that is not enabled gets no tick.
    for (int i = 0; i < 100 && timer->Enabled(); ++i) emit timer->Tick();
  }

  static void Elige_Anio(frmPrincipal* f, const QString& anio) {
    const int i = f->CboAnioCaptura->findText(anio);
    // A failed ASSERT leaves this helper and not the test that called it, so the test goes on with
    // the year unchanged and the failure recorded.
    ASSERT_GE(i, 0) << anio.toStdString();
    f->CboAnioCaptura->setCurrentIndex(i);
    emit f->CboAnioCaptura->Click();
  }

  static void Selecciona_Fila(frmPrincipal* f, int fila) {
    // The row has to be set before the Click is emitted, since the handler works on the current
    // row. Row 0 holds the headings and reports start at 1.
    f->mshGrid->SetRow(fila);
    f->mshGrid->SetCol(1);
    emit f->mshGrid->Click();
  }

  // A stand-in for a window that a later part of the program provides.
  static ui::Forma* Registra_Sustituta(const QString& nombre) {
    auto* forma = new ui::Forma(nombre);
    forma->SetLiberarAlDescargar(true);
    core::Registra_Forma(nombre, [forma] { return forma; });
    return forma;
  }

  CarpetaAplicacionTemporal carpeta;
  // The member has the same name as the namespace ui. Before :: only namespaces and types are
  // looked up, so ui::vbYes and ui.Mensajes() can stand side by side in the tests.
  pruebas::ServicioUIGuionado ui;
};

TEST_F(VentanaCatalogo, CatalogoVacioSoloPermiteCrear) {
  ASSERT_TRUE(QFile::remove(carpeta.Ruta(QStringLiteral("cfrg"))));
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  // Buttons 0 and 4 open and delete a report, so both are disabled and hidden while there is none
  // to act on.
  for (int i : {0, 4}) {
    EXPECT_FALSE(f->cmdComando(i)->Enabled()) << i;
    EXPECT_FALSE(f->imgBoton(i)->Visible()) << i;
    EXPECT_FALSE(f->imgBoton(i)->Enabled()) << i;
  }
  EXPECT_FALSE(f->imgBoton(3)->Visible());
  EXPECT_FALSE(f->cmdComando(3)->Enabled());
  // Both ends are included: in 2024 the box would hold 2024 - 2004 + 1 = 21 years, the newest
  // first.
  const int anios = Anio_Actual() - 2004 + 1;
  ASSERT_EQ(f->CboAnioCaptura->ListCount(), anios);
  EXPECT_EQ(f->CboAnioCaptura->List(0), QString::number(Anio_Actual()));
  EXPECT_EQ(f->CboAnioCaptura->List(anios - 1), QStringLiteral("2004"));
  EXPECT_EQ(f->CboAnioCaptura->Text(), QString::number(Anio_Actual()));
  // Without a cfrg of its own in the application folder the check-list switch stays off.
  EXPECT_TRUE(f->mshGrid->Tag().isEmpty());

  auto* portal = f->findChild<ui::Label*>(QStringLiteral("Label3"));
  ASSERT_NE(portal, nullptr);
  emit portal->Click();
  // The application folder's cfrg was removed at the start of the test, and the link opens the
  // built-in default address.
  EXPECT_EQ(ui.DocumentosAbiertos(), QStringList{frmPrincipal::kPortalPorDefecto});

  // Clicking the hidden open button does nothing but move the focus.
  emit f->imgBoton(0)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());
  emit f->cmdComando(0)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());

  // Registered before the button is pressed, because the menu is loaded when the fade-out ends.
  ui::Forma* menu = Registra_Sustituta(QStringLiteral("frmMenu2"));
  QPointer<frmPrincipal> vivo(f);
  Elige_Anio(f, QStringLiteral("2015"));
  emit f->imgBoton(1)->Click();
  auto& g = G();
  // This mark tells a new report from an existing one; opening an existing report leaves it empty.
  // Both report keys stay empty, and only the year and the jurisdiction are passed on.
  EXPECT_EQ(g.gsSeleccion[2], QStringLiteral("S"));
  EXPECT_TRUE(g.gsReporte[0].isEmpty());
  EXPECT_TRUE(g.gsReporte[1].isEmpty());
  EXPECT_EQ(g.gnAnioReporte, 2015);
  EXPECT_EQ(g.gsJurisdiccion, QStringLiteral("E"));
  EXPECT_EQ(f->lblZQV->Tag(), QStringLiteral("1"));

  ASSERT_TRUE(f->Timer2()->Enabled());
  Termina_Fundido(f->Timer2());
  EXPECT_FALSE(f->Cargada());
  EXPECT_EQ(ui.Opacidades(f).back(), 0);
  EXPECT_TRUE(menu->Cargada());
  ASSERT_NE(ui::MarcoMDI::Actual(), nullptr);
  EXPECT_TRUE(ui::MarcoMDI::Actual()->Cargada());
  EXPECT_TRUE(g.gsReporte[1].isEmpty());
  // Going on to the menu unloads the catalogue without ending the program, unlike the exit button
  // or closing the window.
  EXPECT_FALSE(ui.CodigoDeTermino().has_value());
}

TEST_F(VentanaCatalogo, NuevoReporteRechazaUnAnioEscritoQueNoEsAnio) {
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  // SetText does not go through the filter for typed keys, so the check made by the button itself
  // is what has to refuse "20x5". The new-report mark must not be set before that check.
  f->CboAnioCaptura->SetText(QStringLiteral("20x5"));
  ui.EsperaMensaje(QStringLiteral("Seleccione el año del nuevo periodo de actividades"));
  emit f->imgBoton(1)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());
  EXPECT_TRUE(G().gsSeleccion[2].isEmpty());
}

// The year box takes figures only, four at most: a letter typed or pasted there is refused where
// it is typed, saying what the box takes, rather than met only by "Nueva ZQV".
TEST_F(VentanaCatalogo, ElAnioSoloTomaCuatroCifras) {
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  ui::ComboBox& anio = *f->CboAnioCaptura;
  anio.show();
  anio.SetText(QString());
  ui.EsperaMensaje(QStringLiteral("\"x\" no se admite en este campo"));
  // The refused letter does not stop the figures after it: 2, 0 and 7 are taken, which gives
  // "207".
  QTest::keyClicks(&anio, QStringLiteral("20x7"));
  EXPECT_EQ(anio.Text(), QStringLiteral("207"));
  anio.SetText(QStringLiteral("20"));
  // The cursor is put after "20" so that the pasted text would be added to it. A paste is taken or
  // refused as a whole: the 7 of "x7" does not get in either.
  anio.lineEdit()->setCursorPosition(2);
  ui.EsperaMensaje(QStringLiteral("\"x\" no se admite en este campo"));
  QGuiApplication::clipboard()->setText(QStringLiteral("x7"));
  QTest::keyClick(&anio, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(anio.Text(), QStringLiteral("20"));
  ui.EsperaMensaje(QStringLiteral("Este campo admite a lo más 4 caracteres."));
  // With "20" in the box, 2 and 4 complete 2024, and the 5 is a fifth character, refused with the
  // message about the length.
  QTest::keyClicks(&anio, QStringLiteral("245"));
  EXPECT_EQ(anio.Text(), QStringLiteral("2024"));
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(VentanaCatalogo, ListaReportesPorEstablecimientoYAnio) {
  Tres_Reportes();
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  ui::FlexGrid* grid = f->mshGrid;
  EXPECT_EQ(grid->Tag(), QStringLiteral("TRUE"));

  ASSERT_EQ(grid->Cols(), 17);
  const QStringList encabezados = {"Reporte de Criterios",
                                   "Nombre del establecimiento",
                                   "# de identificación estatal",
                                   "Año de reporte",
                                   "Actividad productiva del establecimiento",
                                   "# de licencia ambiental",
                                   "         L F         ",
                                   "Nombre del técnico responsable",
                                   "Entidad Federativa",
                                   "Municipio",
                                   "     Calle     ",
                                   "Número Exterior",
                                   "Número Interior",
                                   "Número de Identificación Estatal",
                                   "Licencia de Funcionamiento",
                                   "",
                                   ""};
  for (int c = 0; c < 17; ++c) EXPECT_EQ(grid->TextMatrix(0, c), encabezados[c]) << c;

  // The header without an establishment row is not listed; Alfa's two years come first.
  ASSERT_EQ(grid->Rows(), 4);
  struct Fila {
    QString nombre, nra, anio, actividad, tecnico, estado, municipio, calle, exterior;
  };
  // Alfa's 2020 report was stored without address, activity or technician; these cells have to be
  // empty and not repeat the values of the row above.
  const Fila esperadas[] = {
      {"Alfa Químicos", kNraAlfa, "2019", "Curtiduría", "Ing. Ruiz", "JALISCO", "Guadalajara", "Av. Vallarta",
       "1200"},
      {"Alfa Químicos", kNraAlfa, "2020", "", "", "", "", "", ""},
      {"Beta Industrial", kNraBeta, "2021", "Curtiduría", "Ing. Ruiz", "JALISCO", "Guadalajara",
       "Av. Vallarta", "1200"},
  };
  for (int r = 1; r <= 3; ++r) {
    const Fila& e = esperadas[r - 1];
    EXPECT_EQ(grid->TextMatrix(r, 1), e.nombre) << r;
    EXPECT_EQ(grid->TextMatrix(r, 2), e.nra) << r;
    EXPECT_EQ(grid->TextMatrix(r, 3), e.anio) << r;
    EXPECT_EQ(grid->TextMatrix(r, 4), e.actividad) << r;
    EXPECT_EQ(grid->TextMatrix(r, 5), QStringLiteral("LAU-") + e.anio) << r;
    EXPECT_EQ(grid->TextMatrix(r, 6), QStringLiteral("LF-") + e.anio) << r;
    EXPECT_EQ(grid->TextMatrix(r, 7), e.tecnico) << r;
    EXPECT_EQ(grid->TextMatrix(r, 8), e.estado) << r;
    EXPECT_EQ(grid->TextMatrix(r, 9), e.municipio) << r;
    EXPECT_EQ(grid->TextMatrix(r, 10), e.calle) << r;
    EXPECT_EQ(grid->TextMatrix(r, 11), e.exterior) << r;
    EXPECT_EQ(grid->TextMatrix(r, 12), QString()) << r;
    EXPECT_EQ(grid->TextMatrix(r, 13), QStringLiteral("EST-") + e.nra.right(2)) << r;
    // Columns 5 and 14 both show the value stored in ctcd_lf_esta, so the same text is expected in
    // each.
    EXPECT_EQ(grid->TextMatrix(r, 14), QStringLiteral("LAU-") + e.anio) << r;
  }
  // A width of 0 hides a column but keeps its text, which can still be shown elsewhere: column 6
  // is hidden and its LF text appears in box 5.
  for (int c : {0, 6, 13, 14, 15, 16}) EXPECT_EQ(grid->ColWidth(c), 0) << c;
  // The blanks around "Calle" make that column wider than the word.
  EXPECT_GT(grid->ColWidth(10), grid->ColWidth(9));

  // The first report is selected without a click.
  auto& g = G();
  // No row was clicked in this test so far; the load itself selects row 1 and fills the boxes, the
  // year and the report keys from it.
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(f->txtDatos(2)->Text(), QStringLiteral("Alfa Químicos"));
  EXPECT_EQ(f->txtDatos(1)->Text(), QStringLiteral("2019"));
  EXPECT_EQ(f->txtDatos(8)->Text(), QStringLiteral("JALISCO"));
  EXPECT_EQ(f->CboAnioCaptura->Text(), QStringLiteral("2019"));
  EXPECT_EQ(g.gnAnioReporte, 2019);
  EXPECT_EQ(g.gsReporte[0], QStringLiteral("CLAVEA19"));
  EXPECT_EQ(g.gsReporte[1], kNraAlfa);
  EXPECT_TRUE(f->cmdComando(0)->Enabled());
  EXPECT_TRUE(f->imgBoton(4)->Visible());

  Selecciona_Fila(f, 3);
  // The numbers of the boxes do not follow those of the columns: box 1 shows column 3, box 2
  // column 1 and box 3 column 2.
  EXPECT_EQ(f->txtDatos(3)->Text(), kNraBeta);
  EXPECT_EQ(f->txtDatos(4)->Text(), QStringLiteral("LAU-2021"));
  EXPECT_EQ(f->txtDatos(5)->Text(), QStringLiteral("LF-2021"));
  EXPECT_EQ(f->txtDatos(13)->Text(), QStringLiteral("EST-02"));
  EXPECT_EQ(g.gsReporte[0], QStringLiteral("CLAVEB21"));
  EXPECT_EQ(g.gnAnioReporte, 2021);

  // Enter selects the current row; the heading row selects nothing.
  grid->SetRow(2);
  int enter = 13;
  emit grid->KeyPress(enter);
  EXPECT_EQ(g.gsReporte[0], QStringLiteral("CLAVEA20"));
  EXPECT_TRUE(f->txtDatos(10)->Text().isEmpty());
  // Row 0 holds headings and no report. Without a guard, a click there would copy column titles
  // into the boxes and lose the selected key.
  grid->SetRow(0);
  emit grid->Click();
  emit grid->DblClick();
  EXPECT_EQ(g.gsReporte[0], QStringLiteral("CLAVEA20"));
  EXPECT_EQ(f->txtDatos(1)->Text(), QStringLiteral("2020"));
}

TEST_F(VentanaCatalogo, AnioYaReportadoImpideAbrir) {
  Tres_Reportes();
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  auto& g = G();

  // Alfa 2019 is selected by the load; Alfa also reported 2020.
  ui.EsperaMensaje(QStringLiteral("Este establecimiento con este período ya existe en base de datos"));
  Elige_Anio(f, QStringLiteral("2020"));
  // strBan holds "S" while the year in the box may not be opened. strAnioG and the report year
  // both stay at 2019, the last year accepted.
  EXPECT_EQ(f->strBan, QStringLiteral("S"));
  EXPECT_EQ(f->strAnioG, QStringLiteral("2019"));
  EXPECT_EQ(g.gnAnioReporte, 2019);

  // Opening is refused with a message of its own, apart from the one shown when the year was
  // chosen, which makes two messages by the end of the test.
  ui.EsperaMensaje(QStringLiteral("Ya existe"));
  emit f->imgBoton(0)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());

  // The row's own year lifts the refusal; a year without a report becomes the report year.
  Elige_Anio(f, QStringLiteral("2019"));
  EXPECT_TRUE(f->strBan.isEmpty());
  Elige_Anio(f, QStringLiteral("2022"));
  EXPECT_TRUE(f->strBan.isEmpty());
  EXPECT_EQ(g.gnAnioReporte, 2022);
  emit f->imgBoton(0)->Click();
  // The report is opened for 2022 although its key is still CLAVEA19: the chosen year and the key
  // of the selected row are kept apart.
  EXPECT_TRUE(f->Timer2()->Enabled());
  EXPECT_EQ(g.gsReporte[0], QStringLiteral("CLAVEA19"));
  EXPECT_EQ(ui.Mensajes().size(), 2u);
}

// A year typed into the box, not chosen from its list, is what opens or is refused.
TEST_F(VentanaCatalogo, AnioEscritoSeRespetaAlAbrir) {
  Tres_Reportes();
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  auto& g = G();
  ASSERT_EQ(g.gnAnioReporte, 2019);

  // SetText raises no Click, so nothing is checked until the button is pressed. Next year is
  // outside the range that runs from 2004 to the current year, and the report year stays at 2019.
  f->CboAnioCaptura->SetText(QString::number(Anio_Actual() + 1));
  ui.EsperaMensaje(QStringLiteral("Seleccione el año del nuevo periodo de actividades, de 2004 a ") +
                   QString::number(Anio_Actual()) + QLatin1Char('.'));
  emit f->imgBoton(0)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());
  EXPECT_EQ(g.gnAnioReporte, 2019);

  // A year the establishment already reported is refused as when it is chosen.
  f->CboAnioCaptura->SetText(QStringLiteral("2020"));
  // One press gives two messages: the typed year is first checked as if it had been chosen, and
  // the refusal this sets then stops the opening.
  ui.EsperaMensaje(QStringLiteral("Este establecimiento con este período ya existe en base de datos"));
  ui.EsperaMensaje(QStringLiteral("Ya existe"));
  emit f->imgBoton(0)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());

  // Typing a free year is enough to lift the refusal left by 2020, since the button checks the box
  // again.
  f->CboAnioCaptura->SetText(QStringLiteral("2022"));
  emit f->imgBoton(0)->Click();
  EXPECT_TRUE(f->Timer2()->Enabled());
  EXPECT_EQ(g.gnAnioReporte, 2022);
  EXPECT_EQ(g.gsReporte[0], QStringLiteral("CLAVEA19"));
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(VentanaCatalogo, OtroRenglonNoHeredaElRechazo) {
  Tres_Reportes();
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  ui.EsperaMensaje(QStringLiteral("ya existe en base de datos"));
  Elige_Anio(f, QStringLiteral("2020"));
  ASSERT_EQ(f->strBan, QStringLiteral("S"));
  // The refusal belongs to Alfa and 2020. If it outlasted the change of row, Beta's report could
  // not be opened although nothing is wrong with its year.
  Selecciona_Fila(f, 3);
  EXPECT_TRUE(f->strBan.isEmpty());
  emit f->imgBoton(0)->Click();
  EXPECT_TRUE(f->Timer2()->Enabled());
}

TEST_F(VentanaCatalogo, AbrirFijaElEstadoDelReporteYPasaAlMenu) {
  Tres_Reportes();
  ui::Forma* menu = Registra_Sustituta(QStringLiteral("frmMenu2"));
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  auto& g = G();
  EXPECT_TRUE(g.gsJurisdiccion.isEmpty());
  // The fade-in is completed first, because the count of fade-out steps below holds only when it
  // starts from 255.
  Termina_Fundido(f->Timer1);
  EXPECT_EQ(f->transP, 255);
  Selecciona_Fila(f, 3);
  emit f->imgBoton(0)->Click();
  EXPECT_EQ(g.gsJurisdiccion, QStringLiteral("E"));
  EXPECT_EQ(g.gsReporte[0], QStringLiteral("CLAVEB21"));
  EXPECT_EQ(g.gsReporte[1], kNraBeta);
  EXPECT_EQ(g.gnAnioReporte, 2021);
  EXPECT_TRUE(g.gsSeleccion[2].isEmpty());

  // The recorded opacities include those of the fade-in, so their number is noted here and that
  // many are dropped from the front afterwards.
  const std::vector<int> antes = ui.Opacidades(f);
  Termina_Fundido(f->Timer2());
  std::vector<int> fundido = ui.Opacidades(f);
  fundido.erase(fundido.begin(), fundido.begin() + antes.size());
  // 255 down to 0 in steps of 6.
  ASSERT_EQ(fundido.size(), 43u);
  EXPECT_EQ(fundido.front(), 249);
  EXPECT_EQ(fundido[41], 3);
  EXPECT_EQ(fundido.back(), 0);

  EXPECT_FALSE(f->Cargada());
  EXPECT_EQ(frmPrincipal::Actual(), nullptr);
  EXPECT_TRUE(menu->Cargada());
  ASSERT_NE(ui::MarcoMDI::Actual(), nullptr);
  EXPECT_EQ(g.gsReporte[1], kNraBeta);
  // The menu goes on working with the same database, so this way out of the catalogue must leave
  // it open.
  EXPECT_TRUE(g.gdbBase.IsOpen());
}

TEST_F(VentanaCatalogo, EliminarPreguntaDosVecesAntesDeBorrar) {
  struct Caso {
    // The answers to the two questions, in order. A "no" to the first means that the second is not
    // asked, so that case has a single answer.
    std::vector<int> respuestas;
    bool borra;
  };
  const Caso casos[] = {{{ui::vbNo}, false}, {{ui::vbYes, ui::vbNo}, false}, {{ui::vbYes, ui::vbYes}, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.respuestas.size());
    // The cases share one fixture object, so windows and globals are rebuilt by hand. The database
    // file is the same in each round, which is why the three tables are emptied before the reports
    // are stored again.
    Descarga_Todo();
    SetUp();
    Ejecuta(QStringLiteral("DELETE FROM DIRECCION"), {});
    Ejecuta(QStringLiteral("DELETE FROM ESTABLE"), {});
    Ejecuta(QStringLiteral("DELETE FROM CTTRACED"), {});
    Tres_Reportes();
    frmPrincipal* f = Abre();
    ASSERT_NE(f, nullptr);
    Selecciona_Fila(f, 3);
    // Marks the point in the opacity record from which the reload after a deletion is looked for.
    const size_t opacidades = ui.Opacidades(f).size();
    ui.EsperaMensaje(QStringLiteral("establecimiento 'Beta Industrial' del año 2021?"), caso.respuestas[0]);
    if (caso.respuestas.size() > 1)
      ui.EsperaMensaje(QStringLiteral("No podrá recuperar"), caso.respuestas[1]);
    emit f->imgBoton(4)->Click();
    // The warning names the report it is about before it asks again.
    if (caso.respuestas.size() > 1)
      EXPECT_TRUE(ui.Mensajes().back().texto.startsWith(QStringLiteral(
          "No podrá recuperar la información relacionada con el establecimiento 'Beta Industrial' del año "
          "2021.\n¿Confirma")))
          << ui.Mensajes().back().texto.toStdString();
    EXPECT_EQ(ui.Pendientes(), 0);
    // The title shows which question came last: "Confirmar" belongs to the second one.
    EXPECT_EQ(ui.Mensajes().back().titulo,
              caso.respuestas.size() > 1 ? QStringLiteral("Confirmar") : QStringLiteral("¿Desea continuar?"));
    const int beta = Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_nra = ?"), {kNraBeta});
    EXPECT_EQ(beta, caso.borra ? 0 : 1);
    // Alfa's two establishment rows must survive in every case, so the deletion has to be limited
    // to the selected report.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?"), {kNraAlfa}), 2);
    // Heading included: three rows are left when Beta's report is deleted, four otherwise.
    EXPECT_EQ(f->mshGrid->Rows(), caso.borra ? 3 : 4);
    if (caso.borra) {
      // The window was loaded again: transparent, then fading in.
      const std::vector<int> despues = ui.Opacidades(f);
      ASSERT_GT(despues.size(), opacidades);
      EXPECT_EQ(despues[opacidades], 0);
      // After the reload row 1 is selected again, so the boxes no longer show the deleted report.
      EXPECT_EQ(f->txtDatos(2)->Text(), QStringLiteral("Alfa Químicos"));
    }
  }
}

TEST_F(VentanaCatalogo, SalirCierraLaBaseYTerminaElPrograma) {
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  emit f->imgBoton(5)->Click();
  Termina_Fundido(f->Timer2());
  EXPECT_FALSE(f->Cargada());
  EXPECT_EQ(ui.CodigoDeTermino(), 0);
  // Leaving the program closes the database and no main frame is created, the reverse of what
  // happens when a report is opened.
  EXPECT_FALSE(G().gdbBase.IsOpen());
  EXPECT_EQ(ui::MarcoMDI::Actual(), nullptr);
}

TEST_F(VentanaCatalogo, RestaurarDejaLaVentanaOcultaTrasLaDeRespaldo) {
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  // Without a restore window the catalogue comes back rather than vanish.
  emit f->imgBoton(2)->Click();
  Termina_Fundido(f->Timer3());
  EXPECT_TRUE(f->Visible());
  EXPECT_TRUE(f->Timer1->Enabled());

  // Registered only now, so that the first attempt above finds no restore window to open.
  ui::Forma* respaldo = Registra_Sustituta(QStringLiteral("frmRecuperaRespaldo"));
  emit f->imgBoton(2)->Click();
  Termina_Fundido(f->Timer3());
  EXPECT_TRUE(respaldo->Visible());
  EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(f->Cargada());

  // The restore window brings back the same window, which fades in without loading again.
  Tres_Reportes();
  // The restore window's part is played here: it sets the opacity to 0, starts the fade-in and
  // asks for the catalogue again.
  f->transP = 0;
  f->Timer1->SetEnabled(true);
  // The window is still loaded, so the same object comes back without a new load. Its list is
  // therefore out of date and opening stays disabled until Llena_Forma_Inicio reads the reports
  // again.
  EXPECT_EQ(core::Abre_Forma(QStringLiteral("frmPrincipal")), f);
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(f->cmdComando(0)->Enabled());
  f->Llena_Forma_Inicio();
  EXPECT_EQ(f->mshGrid->Rows(), 4);
  EXPECT_TRUE(f->cmdComando(0)->Enabled());
  EXPECT_TRUE(f->imgBoton(0)->Visible());
  Termina_Fundido(f->Timer1);
  EXPECT_EQ(f->transP, 255);
}

// A close that arrives while the list fills (the fill lets pending events run per row) waits for
// the end of the fill; the window then closes as asked. It used to close the report list under
// the fill, which went on reading a destroyed recordset: the case runs in a child process.
TEST_F(VentanaCatalogo, CerrarDuranteElLlenadoDeLaListaEsperaASuFin) {
  // The child process runs the test from its start, so it stores the three reports in a folder of
  // its own before it reaches the block below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Tres_Reportes();
  // The close is posted and not sent, so that it arrives when the fill lets events run. The count
  // of permitted events shows that the fill did so; without it the case could pass with the close
  // still waiting. Exit code 2 means no window, 1 a failed check, and 0 a full list followed by a
  // proper close.
  EXPECT_EXIT(
      {
        ui.ToleraMensajes(true);
        frmPrincipal* f = Abre();
        if (!f) std::exit(2);
        const int eventosAntes = ui.EventosPermitidos();
        QCoreApplication::postEvent(f, new QCloseEvent);
        f->Llena_Forma_Inicio();
        const bool llena = ui.EventosPermitidos() > eventosAntes && f->Cargada() && f->mshGrid->Rows() == 4 &&
                           f->mshGrid->TextMatrix(3, 1) == QStringLiteral("Beta Industrial");
        QCoreApplication::processEvents();
        const bool cerrada = !f->Cargada() && ui.CodigoDeTermino() == 0;
        std::exit(llena && cerrada ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(VentanaCatalogo, CargaFallidaAvisaYDejaLaVentana) {
  Ejecuta(QStringLiteral("DROP TABLE ESTABLE"), {});
  // Announced before Abre because the message is shown during the load. The error must not get out
  // of the load: the window stays open and visible.
  ui.EsperaMensaje(QStringLiteral("Error en sistema"));
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(VentanaCatalogo, AspectoEstatalDesdeCfrgYComplementos) {
  // Colours are given as decimal numbers. "abc" is not a number and gives 0, while the values
  // around it are still applied.
  ASSERT_TRUE(carpeta.Escribe_Archivo(
      QStringLiteral("\\Estatal\\cfrg"),
      QStringLiteral("[MENU2]\r\nMDIZQVCAPTION=\r\n[ADMINISTRADOR]\r\n"
                     "FORECOLOR=255\r\nBACKCOLOR=abc\r\nBACKCOLORFIXED=65280\r\n"
                     "TEXTBOX=16711680\r\n[DATOSGEN]\r\nETIQUETANRA=Clave estatal\r\n")));
  // A size of 10 by 8 makes a picture read from a file recognisable among the button faces of the
  // default size.
  QImage cara(10, 8, QImage::Format_RGB32);
  cara.fill(Qt::red);
  ASSERT_TRUE(cara.save(carpeta.Ruta(QStringLiteral("Complementos/Inicio0003.bmp")), "BMP"));
  ASSERT_TRUE(cara.save(carpeta.Ruta(QStringLiteral("Complementos/Federal1.bmp")), "BMP"));
  // A value left from before, put here to show that loading the catalogue empties the
  // jurisdiction.
  G().gsJurisdiccion = QStringLiteral("F");

  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->lblZQV->Caption(), QStringLiteral("Vormelia"));
  EXPECT_EQ(f->lblTitulos(13)->Caption(), QStringLiteral("Clave estatal"));
  EXPECT_EQ(f->mshGrid->ForeColor(), 255);
  EXPECT_EQ(f->mshGrid->BackColor(), 0);
  EXPECT_EQ(f->mshGrid->BackColorFixed(), 65280);
  EXPECT_EQ(f->txtDatos(2)->ForeColor(), 16711680);
  EXPECT_TRUE(G().gsJurisdiccion.isEmpty());

  ASSERT_EQ(f->imgBotones().Count(), 12);
  // Pictures are kept from 1 while the files count from 0, so Inicio0003.bmp is item 4. Buttons
  // whose file is missing get a face of the default size, and the list still has 12 items.
  EXPECT_EQ(f->imgBotones().Item(4).size(), QSize(10, 8));
  for (int k : {1, 3, 5, 12})
    EXPECT_EQ(f->imgBotones().Item(k).size(), QSize(kAnchoCaraBoton, kAltoCaraBoton)) << k;
  // Only Federal1.bmp exists in the folder. Jurisdiction pictures that are missing are left out
  // and get no substitute, unlike the button faces.
  ASSERT_EQ(f->imgEstatal().Count(), 1);
  EXPECT_FALSE(f->imgEstatal().Item(QStringLiteral("Federal1")).isNull());
}

// The year box after a sequence of choices on the first listed report (Alfa 2019; Alfa also
// reported 2020): whether opening is refused and which year the report takes.
TEST_F(VentanaCatalogo, AnioElegidoDecideSiSePuedeAbrir) {
  struct Caso {
    std::vector<const char*> anios;
    bool rechazado;
    int anioReporte;
  };
  // In the fourth case 2022 becomes the report year and 2020 is refused; 2019 is the row's own
  // year but no longer the report year, so the refusal stays. In the fifth case 2022 comes after
  // the refusal and lifts it, so 2019 is accepted as any free year is.
  const Caso casos[] = {
      {{"2022"}, false, 2022},
      {{"2020"}, true, 2019},
      {{"2020", "2019"}, false, 2019},
      // The report's own year lifts a refusal only while it is also the report year.
      {{"2022", "2020", "2019"}, true, 2022},
      {{"2020", "2022", "2019"}, false, 2019},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.anios.size());
    Descarga_Todo();
    SetUp();
    // SetUp opens the same database again and these cases change no report, so the rows are stored
    // in the first round only.
    if (Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED")) == 0) Tres_Reportes();
    ui.ToleraMensajes(true);
    frmPrincipal* f = Abre();
    ASSERT_NE(f, nullptr);
    for (const char* anio : caso.anios) Elige_Anio(f, QString::fromLatin1(anio));
    EXPECT_EQ(f->strBan, caso.rechazado ? QStringLiteral("S") : QString());
    EXPECT_EQ(G().gnAnioReporte, caso.anioReporte);
    // Messages raised while choosing years are let through. From here on they are checked again,
    // so that the button has to show its own message when the year is refused and none when it is
    // not.
    ui.ToleraMensajes(false);
    if (caso.rechazado) ui.EsperaMensaje(QStringLiteral("Ya existe"));
    emit f->imgBoton(0)->Click();
    EXPECT_EQ(f->Timer2()->Enabled(), !caso.rechazado);
    EXPECT_EQ(ui.Pendientes(), 0);
  }
}

TEST_F(VentanaCatalogo, MismoNombreSeOrdenaPorAnio) {
  const QString nraGamma2 = QStringLiteral("GGG0000000009");
  // Stored in descending order of year and with two NRAs under one name, so neither the order of
  // insertion nor grouping by NRA would give the expected 2019, 2020, 2021.
  Agrega_Reporte(QStringLiteral("CLAVEG21"), kNraAlfa, 2021, QStringLiteral("Gamma"), false);
  Agrega_Reporte(QStringLiteral("CLAVEG20"), nraGamma2, 2020, QStringLiteral("Gamma"), false);
  Agrega_Reporte(QStringLiteral("CLAVEG19"), kNraAlfa, 2019, QStringLiteral("Gamma"), false);
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->mshGrid->Rows(), 4);
  const std::pair<QString, QString> esperadas[] = {
      {kNraAlfa, "2019"}, {nraGamma2, "2020"}, {kNraAlfa, "2021"}};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(f->mshGrid->TextMatrix(r, 2), esperadas[r - 1].first) << r;
    EXPECT_EQ(f->mshGrid->TextMatrix(r, 3), esperadas[r - 1].second) << r;
  }
  // The key has to come from the row as sorted. CLAVEG20 is also the second one stored, but its
  // NRA differs from that of its neighbours, so a mix-up with either would show.
  Selecciona_Fila(f, 2);
  EXPECT_EQ(G().gsReporte[0], QStringLiteral("CLAVEG20"));
  EXPECT_EQ(G().gsReporte[1], nraGamma2);
}

TEST_F(VentanaCatalogo, RelecturaSinReportesConservaLaLista) {
  Tres_Reportes();
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  Ejecuta(QStringLiteral("DELETE FROM CTTRACED"), {});
  f->Llena_Forma_Inicio();
  // A reading that finds no report leaves the old rows in the grid. They are no longer backed by
  // data, which is why open and delete have to be disabled and hidden.
  EXPECT_EQ(f->mshGrid->Rows(), 4);
  EXPECT_EQ(f->mshGrid->TextMatrix(3, 1), QStringLiteral("Beta Industrial"));
  for (int i : {0, 4}) {
    EXPECT_FALSE(f->cmdComando(i)->Enabled()) << i;
    EXPECT_FALSE(f->imgBoton(i)->Enabled()) << i;
    EXPECT_FALSE(f->imgBoton(i)->Visible()) << i;
  }
  // With the open command disabled its picture hands the focus on and starts nothing.
  f->cmdComando(5)->SetFocus();
  emit f->imgBoton(0)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());
  EXPECT_TRUE(f->cmdComando(1)->hasFocus());
  // Copies of one pixmap share their cache key, so this compares the picture itself and not just
  // its size: a focused button 1 shows item 8.
  EXPECT_EQ(f->imgBoton(1)->Picture().cacheKey(), f->imgBotones().Item(8).cacheKey());
}

TEST_F(VentanaCatalogo, CerrarLaVentanaTerminaElProgramaYElComando3NoHaceNada) {
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  // Command 3 starts neither the fade that leaves the window nor the one that restores a backup.
  emit f->cmdComando(3)->Click();
  EXPECT_FALSE(f->Timer2()->Enabled());
  EXPECT_FALSE(f->Timer3()->Enabled());
  EXPECT_TRUE(f->Cargada());

  QPointer<frmPrincipal> vivo(f);
  // Closing the window directly takes effect at once, without a fade, and ends the program with
  // code 0 as the exit button does.
  f->close();
  EXPECT_EQ(ui.CodigoDeTermino(), 0);
  EXPECT_FALSE(G().gdbBase.IsOpen());
  EXPECT_EQ(ui::MarcoMDI::Actual(), nullptr);
}

// The load lets events run while it repairs and fills a long list; the fade-in waits for it.
TEST_F(VentanaCatalogo, CargaQuedaTransparenteHastaTerminar) {
  // The 300 reports, of three rows each, are stored as one transaction and committed before the
  // window opens, so that the load reads them all.
  G().gdbBase.BeginTrans();
  for (int i = 0; i < 300; ++i)
    Agrega_Reporte(QStringLiteral("CL%1").arg(i, 6, 10, QLatin1Char('0')),
                   QStringLiteral("NRA%1").arg(i, 10, 10, QLatin1Char('0')), 2019,
                   QStringLiteral("Empresa %1").arg(i), true);
  G().gdbBase.CommitTrans();
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->mshGrid->Rows(), 301);
  // Every opacity set during the load has to be 0. Timer1 is enabled by the end but has not ticked
  // yet, so the user does not see a half-filled list.
  for (int opacidad : ui.Opacidades(f)) EXPECT_EQ(opacidad, 0);
  EXPECT_EQ(f->transP, 0);
  ASSERT_TRUE(f->Timer1->Enabled());
  Termina_Fundido(f->Timer1);
  EXPECT_EQ(f->transP, 255);
}

TEST_F(VentanaCatalogo, RespaldoQueNoCargaDevuelveElCatalogo) {
  // Here the restore window is registered but fails while it is created, unlike the case in which
  // it is not registered at all.
  core::Registra_Forma(QStringLiteral("frmRecuperaRespaldo"), []() -> ui::Forma* {
    throw core::ErrorSistema(53, QStringLiteral("No se encontró el archivo"));
  });
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  Termina_Fundido(f->Timer1);
  emit f->imgBoton(2)->Click();
  // Announced after the click and before the ticks, because the restore window is not opened until
  // the fade-out ends.
  ui.EsperaMensaje(QStringLiteral("Error en sistema: \nNo se encontró el archivo"));
  Termina_Fundido(f->Timer3());
  EXPECT_EQ(ui.Pendientes(), 0);
  EXPECT_EQ(ui.Mensajes().back().titulo, QStringLiteral("No se encontró el archivo"));
  EXPECT_TRUE(f->Visible());
  // The catalogue comes back fully transparent with its fade-in running. Without that restart it
  // would be visible to the program but not to the user.
  EXPECT_EQ(f->transP, 0);
  ASSERT_TRUE(f->Timer1->Enabled());
  Termina_Fundido(f->Timer1);
  EXPECT_EQ(f->transP, 255);
}

// A second load (after a deletion) reads no jurisdiction picture again and empties the
// jurisdiction again.
TEST_F(VentanaCatalogo, SegundaCargaConservaLasImagenesDeJurisdiccion) {
  Tres_Reportes();
  QImage imagen(10, 8, QImage::Format_RGB32);
  imagen.fill(Qt::blue);
  ASSERT_TRUE(imagen.save(carpeta.Ruta(QStringLiteral("Complementos/Federal1.bmp")), "BMP"));
  frmPrincipal* f = Abre();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->imgEstatal().Count(), 1);

  // Written after the first load on purpose: if the second load read the folder again, the count
  // would rise from 1 to 2.
  ASSERT_TRUE(imagen.save(carpeta.Ruta(QStringLiteral("Complementos/Estatal1.bmp")), "BMP"));
  G().gsJurisdiccion = QStringLiteral("F");
  Selecciona_Fila(f, 3);
  ui.EsperaMensaje(QStringLiteral("¿Desea eliminar"), ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("No podrá recuperar"), ui::vbYes);
  // Both questions are answered with yes, and the deletion loads the window a second time.
  emit f->imgBoton(4)->Click();
  ASSERT_EQ(f->mshGrid->Rows(), 3);
  EXPECT_EQ(f->imgEstatal().Count(), 1);
  EXPECT_TRUE(G().gsJurisdiccion.isEmpty());
  // The button faces must not pile up either: a second load that added to the list would leave 24.
  EXPECT_EQ(f->imgBotones().Count(), 12);
}

TEST(ImagenesEstatales, NombresPorClaveDeEstado) {
  struct Caso {
    int k, clave;
    const char* archivo;
  };
  // State 23 pads the number to three figures (007, 011); states 14 and 0 use four (0007, 0000).
  const Caso casos[] = {{7, 23, "\\Complementos\\Inicio007.bmp"},
                        {11, 23, "\\Complementos\\Inicio011.bmp"},
                        {7, 14, "\\Complementos\\Inicio0007.bmp"},
                        {0, 0, "\\Complementos\\Inicio0000.bmp"}};
  for (const Caso& c : casos) EXPECT_EQ(Archivo_Imagen_Boton(c.k, c.clave), QString::fromLatin1(c.archivo));

  // For state 23 only the state pictures, at positions 1 and 3, get another file name; the federal
  // picture at position 0 is the same for both.
  const auto alterna = Imagenes_Jurisdiccion(23);
  const auto comun = Imagenes_Jurisdiccion(14);
  EXPECT_EQ(alterna[1].archivo, QStringLiteral("\\Complementos\\Estatal1_Sarvidena.bmp"));
  EXPECT_EQ(alterna[3].archivo, QStringLiteral("\\Complementos\\Estatal2_Sarvidena.bmp"));
  EXPECT_EQ(comun[1].archivo, QStringLiteral("\\Complementos\\Estatal1.bmp"));
  EXPECT_EQ(comun[2].clave, QStringLiteral("Federal2"));
  EXPECT_EQ(alterna[0].archivo, comun[0].archivo);
}

// A real start: the splash fades in and out and hands over to the catalogue.
TEST(ArranqueCatalogo, ElArranqueLlegaAlCatalogo) {
  core::Reinicia_Globales();
  CarpetaAplicacionTemporal carpeta;
  ASSERT_TRUE(carpeta.Valida());
  pruebas::ServicioUIGuionado ui;
  // Replaces the check for a running instance by one that answers false, so that the start does
  // not depend on what else runs on the machine.
  core::Establece_Prueba_Instancia([] { return false; });
  Registra_Formas_Catalogo();
  core::Main();
  EXPECT_FALSE(ui.CodigoDeTermino().has_value());
  // Main returns while the splash is still fading, so the test waits for the hand-over. It is
  // complete when the catalogue is visible and the splash is no longer among the forms.
  const bool llego = pruebas::Hasta([] {
    frmPrincipal* f = frmPrincipal::Actual();
    return f && f->Visible() && !ui::Forms::Busca(QStringLiteral("frmPresentacion"));
  });
  EXPECT_TRUE(llego);
  EXPECT_TRUE(G().gdbBase.IsOpen());
  // Takes the replaced check away again; it is set for the whole process and would otherwise reach
  // later tests.
  core::Establece_Prueba_Instancia({});
  Descarga_Todo();
}

}  // namespace
}  // namespace zqv::catalogo
