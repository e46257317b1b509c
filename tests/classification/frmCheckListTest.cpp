/*
 * Checks the window that lists which data of a report was recovered and from which the receipt is
 * accepted, the list printed or the report rejected. The fixture stores one report under kClave
 * and kNraConDatos; each of its tests opens the form on that NRA and compares cells, pictures and
 * later database rows with what was stored. Expected messages have to be announced before the
 * click that raises them, and TearDown requires that none is left over. The record-counting
 * routine is tested apart, on a database of its own.
 */
#include <gtest/gtest.h>

#include "classification/ResumenSecciones.h"
#include "classification/ui/FormasClasificacion.h"
#include "classification/ui/frmCheckList.h"
#include "core/ui/RegistroFormas.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "tests/classification/VentanaClasificacionPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::clasificacion {
namespace {

using pruebas::kClave;
// Key of a second report. One CONENER row is stored under it, to prove that the window shows only
// its own report's rows and that a rejection deletes no others.
const QString kOtra = QStringLiteral("zzz1232012");
const QString kNraConDatos = QStringLiteral("xxxxx00000001");

class ListaVerificacion : public pruebas::VentanaClasificacionPrueba {
 protected:
  void SetUp() override {
    VentanaClasificacionPrueba::SetUp();
    if (HasFatalFailure()) return;
    // esta_rfc gets two blanks on purpose: row 5 must show them as they are instead of taking the
    // field for an empty one.
    Ejecuta(
        "INSERT INTO ESTABLE (esta_nra, esta_anio, esta_apri, esta_rfc) VALUES (?, '2012', 'Fundición', '  "
        "')",
        {kNraConDatos});
    Ejecuta(
        "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_lf, ctcd_bita) VALUES (?, ?, '2012', "
        "'LF-9', ' R-1 ')",
        {kClave, kNraConDatos});
    // The two addresses share ident_pgral and differ in tipo_persona: the 'M' row fills the first
    // address block, rows 17 and 21 below, and the 'F' row the notification block, row 25.
    Ejecuta(
        "INSERT INTO DIRECCION (ident_pgral, tipo_persona, calle, codigo_postal) VALUES (?, 'M', 'Norte 1', "
        "'64000')",
        {kNraConDatos});
    Ejecuta("INSERT INTO DIRECCION (ident_pgral, tipo_persona, calle) VALUES (?, 'F', 'Sur 2')",
            {kNraConDatos});
    for (int i = 0; i < 3; ++i) Ejecuta("INSERT INTO TELEFONO (ident_pgral) VALUES (?)", {kNraConDatos});
    Ejecuta("INSERT INTO MATPRI (mapri_clve_sis) VALUES (?)", {kClave});
    Ejecuta("INSERT INTO CONENER (coen_clve_sis, coen_arco) VALUES (?, 'SE')", {kClave});
    Ejecuta("INSERT INTO CONENER (coen_clve_sis, coen_arco) VALUES (?, 'PP')", {kOtra});
    Ejecuta("INSERT INTO INSUZOLP (insu_clve_sis) VALUES (?)", {kClave});
  }
  // Every message the check list shows must have been announced, closing included.
  void TearDown() override {
    ui::Forms::DescargaTodas();
    EXPECT_EQ(ui.Pendientes(), 0);
    VentanaClasificacionPrueba::TearDown();
  }
  QString Celda(int fila, int col) { return forma->grid->TextMatrix(fila, col); }
  bool Marca(int fila) {
    // CellPicture answers for the grid's current cell, so the cell has to be selected first. The
    // call therefore leaves the selection on column 0 of that row.
    forma->grid->SetRow(fila);
    forma->grid->SetCol(0);
    return !forma->grid->CellPicture().isNull();
  }

  frmCheckList* forma = nullptr;
};

// Covers the counting routine without a window. Table and column names are matched against a list,
// ignoring case, and the key may come in the third or the fourth argument. The globals are reset
// before and after, so the closed database does not pass to the next test.
TEST(RevisaDatosDeTabla, SoloTablasDeSuLista) {
  pruebas::CarpetaAplicacionTemporal carpeta;
  core::Reinicia_Globales();
  core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
  core::G().gdbBase.Execute(
      QStringLiteral("INSERT INTO NODOS (nodo_clve_sis) VALUES ('k'), ('k'), ('otra')"));
  EXPECT_EQ(Revisa_Datos_De_Tabla("NODOS", "nodo_clve_sis", "k", ""), "2 Registros contenidos");
  EXPECT_EQ(Revisa_Datos_De_Tabla("nodos", "NODO_CLVE_SIS", "", "otra"), "1 Registros contenidos");
  // Without a key the answer is empty, and so it is when no row matches: a count of zero is not
  // written out as "0 Registros contenidos".
  EXPECT_EQ(Revisa_Datos_De_Tabla("NODOS", "nodo_clve_sis", "", ""), "");
  EXPECT_EQ(Revisa_Datos_De_Tabla("NODOS", "nodo_clve_sis", "nadie", ""), "");
  // Names outside the list never reach the database: the answer says so.
  for (const char* tabla : {"NODOS WHERE 1=1 --", "CTTRACED", "sqlite_master"}) {
    const QString r = Revisa_Datos_De_Tabla(QString::fromLatin1(tabla), "nodo_clve_sis", "k", "");
    EXPECT_TRUE(r.contains("no se revisa")) << tabla;
  }
  // The column is checked as well as the table: NODOS is on the list, yet a condition given in
  // place of its column is refused.
  EXPECT_TRUE(Revisa_Datos_De_Tabla("NODOS", "1=1 OR nodo_clve_sis", "k", "").contains("no se revisa"));
  // A failing count answers with the error's description.
  core::G().gdbBase.Execute(QStringLiteral("DROP TABLE OEMIATM"));
  EXPECT_FALSE(Revisa_Datos_De_Tabla("OEMIATM", "eatm_clve_sis", "k", "").isEmpty());
  core::G().gdbBase.Close();
  core::Reinicia_Globales();
}

// The row numbers are fixed positions in the layout. Part 1 starts at row 34, so rows 0 to 33
// belong to the registration data, and a row added there would shift the numbers expected for all
// later parts.
TEST_F(ListaVerificacion, RenglonesDelReporte) {
  forma = frmCheckList::Muestra(kNraConDatos);
  EXPECT_EQ(forma->Clave_ZQV, kClave);
  EXPECT_EQ(forma->Caption(), "Reporte de información recuperada");
  EXPECT_EQ(forma->grid->Rows(), 91);
  EXPECT_EQ(Celda(0, 1), "Datos de Registro");
  EXPECT_EQ(Celda(1, 2), "Generar NRA");
  EXPECT_TRUE(Marca(1));
  EXPECT_EQ(Celda(2, 2), "");
  EXPECT_FALSE(Marca(2));
  EXPECT_EQ(Celda(3, 2), "Vacio");
  EXPECT_EQ(Celda(5, 2), "  ");  // blanks count as a value
  EXPECT_EQ(Celda(11, 1), "Licencia de funcionamiento");
  EXPECT_EQ(Celda(11, 2), "LF-9");
  EXPECT_TRUE(forma->lblTitulo2->Caption().endsWith("JURISDICCIÓN FEDERAL DURANTE EL AÑO 2012"));
  // Both address blocks keep all their rows.
  EXPECT_EQ(Celda(17, 2), "Norte 1");
  EXPECT_EQ(Celda(21, 1), "Código Postal");
  EXPECT_EQ(Celda(21, 2), "64000");
  EXPECT_EQ(Celda(22, 1), "Datos de dirección para oir o recibir notificaciones");
  EXPECT_EQ(Celda(25, 2), "Sur 2");
  EXPECT_EQ(Celda(31, 2), "3 Registros contenidos");
  EXPECT_TRUE(Marca(31));
  EXPECT_EQ(Celda(33, 2), "");
  EXPECT_FALSE(Marca(33));  // no e-mail: no mark at all
  // Section I: its block follows the registration rows.
  EXPECT_EQ(frmCheckList::Primer_Renglon(1), 34);
  EXPECT_EQ(Celda(34, 1), "Diagrama de operación y funcionamiento");
  EXPECT_EQ(Celda(40, 2), "1 Registros contenidos");
  EXPECT_EQ(Celda(44, 2), "");  // fuels of another report
  EXPECT_EQ(Celda(46, 1), "Consumo detectado");
  EXPECT_EQ(Celda(46, 2), "SI");
  EXPECT_EQ(Celda(frmCheckList::Ultimo_Renglon(5), 1), "Razones registradas");
  // The ticked parts: registration data, Sections I and V.
  std::vector<bool> marcadas;
  for (auto* i : forma->imgCheck) marcadas.push_back(!i->Picture().isNull());
  EXPECT_EQ(marcadas, (std::vector<bool>{true, true, false, false, false, true}));
  EXPECT_EQ(forma->txtDato[0]->Text(), " R-1 ");

  // The pop-up shows the rows of the part clicked.
  forma->lblInf[3]->Click();
  EXPECT_TRUE(forma->picFondo->isVisible());
  for (int f = 0; f < forma->grid->Rows(); ++f) {
    // The grid keeps all its rows and hides those of the other parts with a height of 0, so row
    // numbers stay valid while the panel is open.
    const bool dentro = f >= frmCheckList::Primer_Renglon(2) && f <= frmCheckList::Ultimo_Renglon(2);
    EXPECT_EQ(forma->grid->RowHeight(f) > 0, dentro) << f;
  }
  // The panel's lower edge must meet the top of the part's picture. The picture's Top is counted
  // from Frame2, so the frame's own Top is added to bring both sides to the same coordinates.
  EXPECT_EQ(forma->picFondo->Top() + forma->picFondo->Height(),
            forma->imgCheck[2]->Top() + forma->Frame2->Top());
  forma->optCierra->click();
  EXPECT_FALSE(forma->picFondo->isVisible());
}

TEST_F(ListaVerificacion, LaRestauracionLaAbrePorNombreConElNraDelBuzon) {
  clasificacion::Registra_Formas_Clasificacion();
  // Opening by name passes no argument, so the form takes its NRA from gsSeleccion[0], which must
  // be filled before Abre_Forma is called.
  core::G().gsSeleccion[0] = kNraConDatos;
  forma = dynamic_cast<frmCheckList*>(core::Abre_Forma(QStringLiteral("frmCheckList")));
  ASSERT_NE(forma, nullptr);
  EXPECT_EQ(forma->Clave_NRA, kNraConDatos);
  EXPECT_EQ(forma->Clave_ZQV, kClave);
}

TEST_F(ListaVerificacion, AceptarPideLosTresDatosYLosGuarda) {
  forma = frmCheckList::Muestra(kNraConDatos);
  forma->txtDato[0]->SetText(QStringLiteral("DRV-77"));
  forma->txtDato[1]->SetText(QString());
  ui.EsperaMensaje(QStringLiteral("No se encontro:\r\nFECHA DE RECEPCIÓN:"));
  forma->cmdAceptar->click();
  EXPECT_EQ(ui.Mensajes().back().titulo, "Introduzca los datos faltantes");
  EXPECT_EQ(forma->txtDato[1]->BackColor(), frmCheckList::kColorVacio);
  EXPECT_TRUE(forma->Cargada());

  forma->txtDato[1]->SetText(QStringLiteral("01/02/2013"));
  // The blanks around the name are dropped on the way to the database: "  Ana Ruiz " is read back
  // as "Ana Ruiz".
  forma->txtDato[2]->SetText(QStringLiteral("  Ana Ruiz "));
  forma->cmdAceptar->click();
  EXPECT_FALSE(ui::Forms::Busca(QStringLiteral("frmCheckList")));
  const DatosRecepcion d = Carga_Datos_Recepcion(core::G().gdbBase, kNraConDatos, 2012);
  EXPECT_EQ(d.registro, "DRV-77");
  EXPECT_EQ(d.fecha, "01/02/2013");
  EXPECT_EQ(d.gestor, "Ana Ruiz");
  // A second receipt edits the one BITACORA row.
  DatosRecepcion otra = d;
  otra.gestor = QStringLiteral("Luis");
  EXPECT_TRUE(Guarda_Datos_Recepcion(core::G().gdbBase, kNraConDatos, 2012, otra));
  // A count of 1 proves that the second save updated the row instead of adding another, and it
  // makes MAX return that row's own value.
  auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT COUNT(*), MAX(bita_gestor) FROM BITACORA"),
                                            db::dbOpenSnapshot);
  EXPECT_EQ(rs.Fields(0).Value().toInt(), 1);
  EXPECT_EQ(rs.Fields(1).Value().toString(), "Luis");
  rs.Close();
}

// A report deleted while its check list is open (from the catalogue, or rejected in another list)
// takes no receipt: nothing is stored and the user is told why.
TEST_F(ListaVerificacion, AceptarUnReporteQueYaNoEstaNoGuardaNada) {
  forma = frmCheckList::Muestra(kNraConDatos);
  for (int i = 0; i < 3; ++i) forma->txtDato[i]->SetText(QStringLiteral("dato"));
  // The header row goes while the form is open with its three boxes filled, so only a check for
  // the report itself can stop the save.
  Ejecuta("DELETE FROM CTTRACED WHERE ctcd_nra = ?", {kNraConDatos});
  ui.EsperaMensaje(QStringLiteral("ya no está en la base de datos"));
  forma->cmdAceptar->click();
  EXPECT_FALSE(ui::Forms::Busca(QStringLiteral("frmCheckList")));
  auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BITACORA"), db::dbOpenSnapshot);
  EXPECT_EQ(rs.Fields(0).Value().toInt(), 0);
  rs.Close();
  EXPECT_FALSE(Guarda_Datos_Recepcion(core::G().gdbBase, kNraConDatos, 2012, DatosRecepcion{}));
}

TEST_F(ListaVerificacion, ImprimirOcultaDosBotones) {
  forma = frmCheckList::Muestra(kNraConDatos);
  // Once the print is done both buttons must be visible again, or the user could neither accept
  // nor print from the open window.
  forma->cmdReporte->click();
  EXPECT_EQ(ui.VentanasImpresas(), 1);
  EXPECT_TRUE(forma->cmdReporte->isVisible());
  EXPECT_TRUE(forma->cmdAceptar->isVisible());
}

// Rejecting deletes the whole report: it asks first, naming it, with No as the default, and
// says when it is done.
TEST_F(ListaVerificacion, RechazarPreguntaAntesDeBorrarYAvisaAlTerminar) {
  // Adds up the report's rows in its header table, one section table and the establishment table:
  // 1 + 1 + 1 = 3 while the report exists, 0 once it is deleted whole.
  auto reportes = [] {
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM CTTRACED WHERE ctcd_clve_sis = ?) + "
                       "(SELECT COUNT(*) FROM MATPRI WHERE mapri_clve_sis = ?) + "
                       "(SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?)"),
        {kClave, kClave, kNraConDatos}, db::dbOpenSnapshot);
    return rs.Fields(0).Value().toInt();
  };
  forma = frmCheckList::Muestra(kNraConDatos);
  ui.EsperaMensaje(QStringLiteral("NRA ") + kNraConDatos + QStringLiteral(" del año 2012"), ui::vbNo);
  forma->cmdRechazar->click();
  const pruebas::MensajeRegistrado pregunta = ui.Mensajes().back();
  EXPECT_EQ(pregunta.botones(), ui::vbYesNo);
  // The default answer is worked out from the style flags; with No as the default, pressing Enter
  // keeps the report.
  EXPECT_EQ(ui::RespuestaPorDefecto(pregunta.estilo), ui::vbNo);
  EXPECT_EQ(reportes(), 3);
  EXPECT_TRUE(forma->Cargada());

  // Two messages are queued in the order they appear: the question, answered Yes this time, and
  // then the notice.
  ui.EsperaMensaje(QStringLiteral("¿Desea rechazar el reporte?"), ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("Se eliminó el reporte del establecimiento con NRA ") + kNraConDatos);
  forma->cmdRechazar->click();
  EXPECT_EQ(reportes(), 0);
  // Another report of the same file is not touched.
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM CONENER WHERE coen_clve_sis = ?"), {kOtra}, db::dbOpenSnapshot);
  EXPECT_EQ(rs.Fields(0).Value().toInt(), 1);
  EXPECT_FALSE(ui::Forms::Busca(QStringLiteral("frmCheckList")));
}

}  // namespace
}  // namespace zqv::clasificacion
