/*
 * Drives the discharge table form against a database: a test seeds DESAGRE and its related tables,
 * opens the form, fills or edits grid cells, saves, and compares the stored rows with the cells
 * still on screen. The fixture shares one form pointer, one database and one message service.
 * Expected messages and their answers are queued before the click that raises them. The closing
 * tests open the same table and its checklists by name through the form registry, which has to be
 * filled first.
 */
#include <memory>

#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Teclado.h"
#include "dialogs/ListaMarcas.h"
#include "platform/ui/ListBox.h"
#include "sections/sec3/datos/Descargas.h"
#include "sections/sec3/frmsec3_21.h"
#include "tests/sections/sec3/FormaSeccion3.h"

namespace zqv::pruebas {
namespace {

using sec3::frmsec3_21;

// The form lives in the inherited forma pointer, while stored rows are scoped by Clave(), so
// seeding and reading must use the same key.
class Descargas : public FormaSeccion3<frmsec3_21> {
 protected:
  // Assigning forma destroys the form it held, so a reference kept from an earlier call dangles.
  // Tests that reopen the table go through forma afterwards instead of their first reference.
  frmsec3_21& Abre() {
    forma = std::make_unique<frmsec3_21>();
    forma->Show();
    emit forma->imgTipo->Click();
    return *forma;
  }
  // The number is a QVariant so that a test can store a discharge without one. The fixed volume 77
  // is not a grid value; finding it again after a save shows that the row was updated and not
  // replaced.
  void Descarga(const QVariant& numero, const QString& tipo = QStringLiteral("T"), double cant = 0) {
    Inserta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_dest, dagr_cant, dagr_volu) "
                           "VALUES (?, ?, ?, 'AL', ?, 77)"),
            {Clave(), numero, tipo, cant});
  }
  // Gives one string per discharge, its columns joined by "|" in the order selected, with "~" for
  // a null. An updated row may read 1|T|O|3|77|0, while a new one has "~" in the volume's place.
  QStringList Guardadas() {
    return Filas(QStringLiteral("SELECT dagr_des, dagr_tipo, dagr_dest, dagr_cant, dagr_volu, dagr_db_estatus FROM "
                                "DESAGRE WHERE dagr_clve_sis = ? ORDER BY dagr_des"),
                 {Clave()});
  }
  // Replaces the grid's data rows with the given ones. Pieces go from column 1 on: number, type,
  // origins, destination, receiving body, region, treatment, quantity, unit. An empty piece still
  // takes its column, so "AL||No aplica" leaves column 5 blank and puts the region in column 6.
  static void LlenaDatos(ui::FlexGrid& grid, const QStringList& filas) {
    // The extra row is the heading. Shrinking the grid here also drops rows left from the load,
    // which a later save treats as removed discharges.
    grid.SetRows(int(filas.size()) + 1);
    for (int f = 0; f < filas.size(); ++f) {
      const QStringList celdas = filas[f].split(QLatin1Char('|'));
      for (int c = 0; c < celdas.size(); ++c) grid.SetTextMatrix(f + 1, c + 1, celdas[c]);
    }
  }
  void Guarda() { forma->cmdGuardar->click(); }
};

// With 1, 2 and 7 stored the next number is 8, not the free 3. The second new row gets 9 although
// 8 exists only on screen, so unsaved rows count too.
TEST_F(Descargas, RenglonesNuevosSiguenAlMayorNumeroGuardadoOEnPantalla) {
  for (int n : {1, 2, 7}) Descarga(n);
  frmsec3_21& f = Abre();
  ASSERT_EQ(f.mshGrid->Rows(), 4);
  f.cmdAgregar->click();
  f.cmdAgregar->click();
  EXPECT_EQ(f.mshGrid->TextMatrix(4, 1), QStringLiteral("8"));
  EXPECT_EQ(f.mshGrid->TextMatrix(5, 1), QStringLiteral("9"));
}

TEST_F(Descargas, DescargasSinNumeroSeNumeranDesde1001) {
  Descarga(QVariant());
  Descarga(QVariant());
  // Asking for the next number also writes the missing ones: the two null rows become 1001 and
  // 1002, which leaves 1003. The query below depends on this call having run first.
  EXPECT_EQ(sec3::Siguiente_Numero_Descarga(Base(), Clave(), {}), 1003);
  EXPECT_EQ(Filas(QStringLiteral("SELECT dagr_des FROM DESAGRE WHERE dagr_clve_sis = ? ORDER BY dagr_des"), {Clave()}),
            (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
}

// Discharge 5 has a treatment and an origin but no DESAGRE row, so both go when the form opens;
// the treatment of discharge 1 stays.
TEST_F(Descargas, AbrirQuitaOrigenesYTratamientosDeDescargasInexistentes) {
  Descarga(1);
  Inserta(QStringLiteral("INSERT INTO TRAAGURES (tagr_clve_sis, tagr_des, tagr_dagr_tipo, tagr_trag) VALUES "
                         "(?, 1, 'T', 'A'), (?, 5, 'T', 'B')"),
          {Clave(), Clave()});
  Inserta(QStringLiteral("INSERT INTO TIPODESC (tide_clve_sis, tide_des_dagr, tide_dagr_tipo, tide_clve) VALUES "
                         "(?, 5, 'T', 'X')"),
          {Clave()});
  Abre();
  EXPECT_EQ(Filas(QStringLiteral("SELECT tagr_des FROM TRAAGURES WHERE tagr_clve_sis = ?"), {Clave()}),
            QStringList{QStringLiteral("1")});
  EXPECT_TRUE(Filas(QStringLiteral("SELECT * FROM TIPODESC WHERE tide_clve_sis = ?"), {Clave()}).isEmpty());
}

TEST_F(Descargas, GuardarActualizaConservaVolumenAgregaQuitaYSeparaClaves) {
  Descarga(1);
  Descarga(2);
  frmsec3_21& f = Abre();
  // Against stored discharges 1 and 2 this grid changes 1, omits 2 and adds 3, so one save has to
  // update, delete and insert. The origins "PR,OD:patio" become two TIPODESC rows, with "patio"
  // stored apart from its key OD.
  LlenaDatos(*f.mshGrid, {QStringLiteral("1|TRA|PR,OD:patio|O:pozo||No aplica|A|3|m3"),
                          QStringLiteral("3|TRA|PR|AL||No aplica|||")});
  servicio.EsperaMensaje(QStringLiteral("3 m3) debe ser menor"), ui::vbYes);
  Guarda();
  const QStringList filas = Guardadas();
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0], QStringLiteral("1|T|O|3|77|0"));
  EXPECT_TRUE(filas[1].startsWith(QStringLiteral("3|T|AL|0|~|0")));
  EXPECT_EQ(Filas(QStringLiteral("SELECT tide_des_dagr, tide_clve, tide_otro FROM TIPODESC WHERE tide_clve_sis = ? "
                                 "ORDER BY tide_des_dagr, tide_clve"),
                  {Clave()}),
            (QStringList{QStringLiteral("1|OD|patio"), QStringLiteral("1|PR|~"), QStringLiteral("3|PR|~")}));
  // DESAGRE holds only the key "O" as destination, yet the cell must still show the text typed
  // after the colon.
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 4), QStringLiteral("O:pozo"));
  EXPECT_FALSE(f.Modificado());
}

// The region a row holds is what the cell shows, while editing, after the save and on reopening:
// a transfer's "NA" as "No aplica", an emission's key by its region's name.
TEST_F(Descargas, LaRegionMuestraLoGuardado) {
  // The name is read from the catalogue so the test does not depend on its wording. value(0)
  // yields an empty string when the key is absent, which the assertion below catches before the
  // grid is filled.
  const QString region = Filas(QStringLiteral("SELECT ctrh_nomb FROM CATRGH WHERE ctrh_cve = 12"), {}).value(0);
  ASSERT_FALSE(region.isEmpty());
  frmsec3_21& f = Abre();
  LlenaDatos(*f.mshGrid, {QStringLiteral("1|TRA|PR|TAL||No aplica|||"),
                          QStringLiteral("2|EMI|PR|RI|Río Santiago|") + region + QStringLiteral("|||")});
  // The first pass checks the form that has just saved, the second one the form reopened from the
  // database without saving again.
  for (int vez = 0; vez < 2; ++vez) {
    if (vez == 0) Guarda();
    EXPECT_EQ(Filas(QStringLiteral("SELECT dagr_des, dagr_rehi FROM DESAGRE WHERE dagr_clve_sis = ? ORDER BY dagr_des"),
                    {Clave()}),
              (QStringList{QStringLiteral("1|NA"), QStringLiteral("2|12")}));
    EXPECT_EQ(forma->mshGrid->TextMatrix(1, 6), QStringLiteral("No aplica")) << vez;
    EXPECT_EQ(forma->mshGrid->TextMatrix(2, 6), region) << vez;
    forma->Unload();
    Abre();
  }
  // A key the catalogue does not hold shows as stored, not as an empty region.
  Base().Execute(QStringLiteral("UPDATE DESAGRE SET dagr_rehi = 'RH99' WHERE dagr_des = 2"), db::dbFailOnError);
  // The loop leaves a form open that loaded the earlier key, so it has to be reopened to read the
  // changed one.
  forma->Unload();
  Abre();
  EXPECT_EQ(forma->mshGrid->TextMatrix(2, 6), QStringLiteral("RH99"));
}

TEST_F(Descargas, UnRenglonQueFallaConservaLasDescargasGuardadasYElGrid) {
  Descarga(1);
  Descarga(2);
  const QStringList antes = Guardadas();
  // The trigger makes the database itself refuse the origin of the first row, so the save fails
  // after it has begun. Both stored discharges must then read as before, and the grid must keep
  // what was entered.
  Base().Execute(QStringLiteral("CREATE TRIGGER falla_origen BEFORE INSERT ON TIPODESC WHEN NEW.tide_clve = 'ROTO' "
                                "BEGIN SELECT RAISE(ABORT, 'origen rechazado'); END"),
                 db::dbFailOnError);
  frmsec3_21& f = Abre();
  LlenaDatos(*f.mshGrid, {QStringLiteral("1|TRA|ROTO|AL||No aplica|||"), QStringLiteral("2|TRA|PR|AL||No aplica|||")});
  servicio.EsperaMensaje(QStringLiteral("No se pudieron guardar las descargas"));
  Guarda();
  EXPECT_EQ(Guardadas(), antes);
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 3), QStringLiteral("ROTO"));
}

TEST_F(Descargas, BalanceUsaElTotalDelGridYNoConservaLasEdiciones) {
  Inserta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_cant, cagu_unid) VALUES (?, 1, 10, '8')"),
          {Clave()});
  frmsec3_21& f = Abre();
  // The message quotes the totals as numbers are typed, not rounded to six digits.
  LlenaDatos(*f.mshGrid, {QStringLiteral("1|TRA|PR|AL||No aplica|A|42500500.5|m3")});
  // Six significant digits would turn this total into 4.25005e+07. Answering No stops the save:
  // DESAGRE stays empty and the cell keeps its number.
  servicio.EsperaMensaje(QStringLiteral("3.2.1, 42500500.5 m3) debe ser menor"), ui::vbNo);
  Guarda();
  EXPECT_TRUE(Guardadas().isEmpty());
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 8), QStringLiteral("42500500.5"));
}

// Removing a row here only marks the form as modified, so closing asks about it. Cancelar leaves
// the form loaded.
TEST_F(Descargas, EliminarUnRenglonEsUnCambioPorElQuePreguntaElCierre) {
  Descarga(1);
  Descarga(2);
  frmsec3_21& f = Abre();
  f.mshGrid->SetRow(2);
  f.cmdEliminar->click();
  EXPECT_TRUE(f.Modificado());
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbCancel);
  f.cmdCerrar->click();
  EXPECT_TRUE(f.Cargada());
}

TEST_F(Descargas, EditorDeCantidadAbreConElValorDeLaCelda) {
  Descarga(1, QStringLiteral("T"), 12.5);
  frmsec3_21& f = Abre();
  f.mshGrid->SetRow(1);
  f.mshGrid->SetCol(8);
  // Enter opens the editor on the existing value, whereas a typed character starts a new one, as
  // the quantity test below does.
  int enter = 13;
  emit f.mshGrid->KeyPress(enter);
  ASSERT_TRUE(f.Text1->isVisible());
  EXPECT_EQ(f.Text1->Text(), QStringLiteral("12.5"));
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 8), QStringLiteral("12.5"));
}

// The treated quantity keeps the number typed from its opening key on, and is stored as typed;
// a text left in the cell that is not a number is refused at the save, nothing written.
TEST_F(Descargas, CantidadTratadaSeGuardaComoSeTeclea) {
  // The first key opens the editor and the others are typed into it. The cell keeps the text as
  // typed except for a thousands comma, so "7,500" shows 7500, and ".5" stays ".5" while 0.5 is
  // stored.
  struct Caso {
    const char* teclas;
    const char* celda;
    double guardada;
  };
  for (const Caso& caso : {Caso{".5", ".5", 0.5}, Caso{"0.5", "0.5", 0.5}, Caso{"1234.75", "1234.75", 1234.75},
                           Caso{"7,500", "7500", 7500}}) {
    SCOPED_TRACE(caso.teclas);
    // Each case starts from a single stored discharge, since the query after the save expects
    // exactly one quantity.
    Base().Execute(QStringLiteral("DELETE FROM DESAGRE"), db::dbFailOnError);
    Descarga(1);
    frmsec3_21& f = Abre();
    LlenaDatos(*f.mshGrid, {QStringLiteral("1|TRA|PR|AL||No aplica|A||m3")});
    f.mshGrid->SetRow(1);
    f.mshGrid->SetCol(8);
    const QByteArray teclas(caso.teclas);
    int tecla = teclas[0];
    emit f.mshGrid->KeyPress(tecla);
    ASSERT_TRUE(f.Text1->isVisible());
    for (qsizetype i = 1; i < teclas.size(); ++i) ui::Teclea_Caracter(*f.Text1, teclas[i]);
    ui::Teclea_Caracter(*f.Text1, 13);
    EXPECT_EQ(f.mshGrid->TextMatrix(1, 8), QString::fromLatin1(caso.celda));
    // This test adds no CONAGUA row, and even 0.5 m3 raises the balance question; Yes lets the
    // save go on.
    servicio.EsperaMensaje(QStringLiteral("debe ser menor"), ui::vbYes);
    Guarda();
    // QString::number keeps six significant digits by default, which 1234.75 just fits. A longer
    // number added to the table would need an explicit precision here.
    EXPECT_EQ(Filas(QStringLiteral("SELECT dagr_cant FROM DESAGRE WHERE dagr_clve_sis = ?"), {Clave()}),
              (QStringList{QString::number(caso.guardada)}));
    forma.reset();
  }
  Base().Execute(QStringLiteral("DELETE FROM DESAGRE"), db::dbFailOnError);
  Descarga(1, QStringLiteral("T"), 3);
  frmsec3_21& f = Abre();
  // Writing the cell directly bypasses the editor's key handling, so the check at the save is what
  // meets "1.5x". The stored 3 must survive.
  LlenaDatos(*f.mshGrid, {QStringLiteral("1|TRA|PR|AL||No aplica|A|1.5x|m3")});
  servicio.EsperaMensaje(QStringLiteral("1.5x"));
  Guarda();
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("1.5x")));
  EXPECT_EQ(Filas(QStringLiteral("SELECT dagr_cant FROM DESAGRE WHERE dagr_clve_sis = ?"), {Clave()}),
            QStringList{QStringLiteral("3")});
}

TEST_F(Descargas, CriteriosDeDescargasDeEmision) {
  for (int n : {111, 116, 123}) Criterio(n);
  // The marker "x" is neither of the outcomes a save records, so finding it afterwards proves that
  // criterion 111 was not written at all.
  Inserta(QStringLiteral("UPDATE CRITREPORT SET ctre_ok = 'x' WHERE ctre_clve_sis = ? AND crte_id_crit = 111"), {Clave()});
  frmsec3_21& f = Abre();
  // An emission without treatment and with a four-letter receiving body.
  LlenaDatos(*f.mshGrid, {QStringLiteral("1|EMI|PR|RI|Lago||||")});
  servicio.EsperaMensaje(QStringLiteral("tipo de tratamiento"));
  servicio.EsperaMensaje(QStringLiteral("cuerpo receptor"));
  Guarda();
  EXPECT_EQ(Resultado(116), QStringLiteral("0"));
  EXPECT_EQ(Resultado(123), QStringLiteral("0"));
  // Not federal and no wastewater process: the stored outcome of 111 stays.
  EXPECT_EQ(Resultado(111), QStringLiteral("x"));
  // A treatment and a longer receiving body turn both outcomes to 1. The treated quantity of 4 m3
  // now brings up the balance question, which the first save, with a blank quantity, did not
  // expect.
  LlenaDatos(*f.mshGrid, {QStringLiteral("1|EMI|PR|RI|Lago Azul||A|4|m3")});
  servicio.EsperaMensaje(QStringLiteral("4 m3) debe ser menor"), ui::vbYes);
  Guarda();
  EXPECT_EQ(Resultado(116), QStringLiteral("1"));
  EXPECT_EQ(Resultado(123), QStringLiteral("1"));
}

}  // namespace
}  // namespace zqv::pruebas

#include "core/ui/RegistroFormas.h"
#include "sections/sec3/FormasSeccion3.h"

namespace zqv::pruebas {
namespace {

TEST_F(Descargas, AmbasTablasAbrenConLosNombresDelMenuDeSeccion) {
  sec3::Registra_Formas_Seccion3();
  for (const char* nombre : {"frmSec3_1", "frmsec3_21", "frmSec3_22_temp"}) {
    ui::Forma* w = core::Abre_Forma(QString::fromLatin1(nombre));
    ASSERT_NE(w, nullptr) << nombre;
    EXPECT_TRUE(w->Cargada());
    w->Unload();
  }
}

// The checklist works on the discharge table, so its name gives null until that table is open. At
// the end it is unloaded before the table beneath it.
TEST_F(Descargas, ListaDeOrigenesAbrePorNombreSoloSobreLaTablaDeDescargas) {
  sec3::Registra_Formas_Seccion3();
  EXPECT_EQ(core::Abre_Forma(QStringLiteral("frmSec3_21Pop4")), nullptr);
  ui::Forma* tabla = core::Abre_Forma(QStringLiteral("frmsec3_21"));
  ASSERT_NE(tabla, nullptr);
  ui::Forma* lista = core::Abre_Forma(QStringLiteral("frmSec3_21Pop4"));
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->Cargada());
  // A second cell reuses the one checklist instead of piling up hidden copies.
  lista->Hide();
  EXPECT_EQ(core::Abre_Forma(QStringLiteral("frmSec3_21Pop4")), lista);
  lista->Unload();
  tabla->Unload();
}

TEST_F(Descargas, ListaDeTratamientosListaPorTipoYEscribeLaCelda) {
  sec3::Registra_Formas_Seccion3();
  EXPECT_EQ(core::Abre_Forma(QStringLiteral("frmSec3_21Pop5")), nullptr);
  Descarga(1, QStringLiteral("T"));
  Descarga(2, QStringLiteral("E"));
  frmsec3_21& f = Abre();
  ASSERT_EQ(f.mshGrid->Rows(), 3);
  // Opens the checklist as a user would, with a key on the treatment cell. The cell is written
  // first because the list takes its ticks from that text when it opens.
  auto abre = [&](int fila, const QString& celda) -> dialogos::ListaMarcas& {
    f.mshGrid->SetTextMatrix(fila, 7, celda);
    f.mshGrid->SetRow(fila);
    f.mshGrid->SetCol(7);
    int tecla = 'A';
    emit f.mshGrid->KeyPress(tecla);
    auto* lista = dynamic_cast<dialogos::ListaMarcas*>(ui::Forms::Busca(QStringLiteral("frmSec3_21Pop5")));
    EXPECT_NE(lista, nullptr);
    return *lista;
  };
  // The test does not assume which discharge the grid shows first. With two data rows, 3 minus the
  // transfer's row gives the emission's row.
  const int filaT = f.mshGrid->TextMatrix(1, 2).startsWith(QLatin1Char('T')) ? 1 : 2;
  const int filaE = 3 - filaT;

  // A cell with codes and another treatment opens ticked and expanded, and is rewritten in list
  // order without the code the list does not have.
  dialogos::ListaMarcas& l = abre(filaT, QStringLiteral("TT,XX,TP,OT1:FILTRO"));
  EXPECT_EQ(l.List1->ListCount(), 5);
  EXPECT_TRUE(l.Text1->isVisible());
  EXPECT_TRUE(l.Extendida());
  EXPECT_EQ(f.mshGrid->TextMatrix(filaT, 7), QStringLiteral("TP,TT,OT1:FILTRO"));
  // Unticking the other entry drops its piece.
  l.List1->SetListIndex(4);
  l.List1->SetSelected(4, false);
  EXPECT_EQ(f.mshGrid->TextMatrix(filaT, 7), QStringLiteral("TP,TT"));
  l.Cierra();
  EXPECT_EQ(f.mshGrid->TextMatrix(filaT, 7), QStringLiteral("TP,TT"));

  // "ND" stands alone before the other treatment's piece.
  dialogos::ListaMarcas& nd = abre(filaT, QStringLiteral("TP,OT1:LAGUNA"));
  EXPECT_EQ(f.mshGrid->TextMatrix(filaT, 7), QStringLiteral("TP,OT1:LAGUNA"));
  // The added entry becomes index 5. Ticking it drops TP from the cell but keeps OT1:LAGUNA, so
  // "ND" displaces the listed codes and not the free text.
  nd.List1->AddItem(QStringLiteral("ND     No disponible     -"));
  nd.List1->SetListIndex(5);
  nd.List1->SetSelected(5, true);
  EXPECT_EQ(f.mshGrid->TextMatrix(filaT, 7), QStringLiteral("ND,OT1:LAGUNA"));
  nd.Cierra();

  // Emissions are not offered "ST"; reopening lists every entry once.
  for (int vez = 0; vez < 2; ++vez) {
    // Opening twice shows whether the entries are filled afresh: a list that piled them up would
    // no longer count 4 on the second pass.
    dialogos::ListaMarcas& e = abre(filaE, QStringLiteral("TS"));
    ASSERT_EQ(e.List1->ListCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(e.List1->List(i).startsWith(QStringLiteral("ST ")));
    EXPECT_EQ(e.Claves_Marcadas(), QStringList{QStringLiteral("TS")});
    e.Cierra();
  }
  EXPECT_EQ(f.mshGrid->TextMatrix(filaE, 7), QStringLiteral("TS"));
}

}  // namespace
}  // namespace zqv::pruebas
