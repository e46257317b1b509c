// The Section II dialogs of one diagram process: what they load, check and store.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/equipos/FormasEquipos.h"
#include "sections/sec2/equipos/datos/EquipoProceso.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_11.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_12.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_3.h"
#include "sections/sec2/equipos/frmSec2_11.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

// Drives three dialogs that are opened for one process of the diagram: its equipment and fuels,
// its stack, and its emission of one pollutant. A case puts the process number in gsSeleccion[0],
// opens the form, fills its controls, saves, and reads the stored rows back as text with Filas.
// Messages are announced to ui before the click that raises them, since they appear while the
// click is still running. Several cases save more than once on one dialog, so each step starts
// from what the step before stored or refused.
class DialogosDiagrama : public BaseAbierta {
 protected:
  // The process number (depro_subn 3) and the point (depro_ptem 7) differ, so a dialog that stored
  // the number it was given instead of looking up the point would show in the rows. The forms are
  // registered before a case can open one.
  void SetUp() override {
    BaseAbierta::SetUp();
    sec2::Registra_Formas_Equipos_Seccion2();
    Inserta(
        QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb) "
                       "VALUES (?, 1, 7, '3', 'Caldera')"),
        {Clave()});
  }
  // The answer No has to be in place before the forms are unloaded, because unloading is what asks
  // about unsaved edits. BaseAbierta::TearDown runs last, when no form is left to use the
  // database.
  void TearDown() override {
    ui.ToleraMensajes(true);
    // What a case left typed goes unsaved.
    ui.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    ui::Forms::DescargaTodas();
    for (const char* n : {"frmSec2_11", "frmSec1_1Pop2_11", "frmSec1_1Pop2_12", "frmSec1_1Pop2_3"})
      core::Registra_Forma(QLatin1String(n), {});
    BaseAbierta::TearDown();
  }
  QString Clave() const { return core::G().gsReporte[0]; }
  // The argument is the process number of the diagram, not the point. The result is null when the
  // form does not open, as for number 99, so callers that go on assert it first.
  sec2::frmSec1_1Pop2_11* Abre(const QString& numero) {
    core::G().gsSeleccion[0] = numero;
    return dynamic_cast<sec2::frmSec1_1Pop2_11*>(core::Abre_Forma(QStringLiteral("frmSec1_1Pop2_11")));
  }
  // The statement must hold exactly one placeholder, for the report key. Each row becomes one text
  // with its columns joined by a bar, and NULL gets a mark of its own so it differs from an empty
  // text.
  QStringList Filas(const QString& sql) {
    auto rs = Base().OpenRecordset(sql, {Clave()}, db::dbOpenSnapshot);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < rs.Fields().Count(); ++i)
        c << (rs.Fields(i).Value().isNull() ? QStringLiteral("<null>") : rs.Fields(i).Value().toString());
      filas << c.join(u'|');
    }
    rs.Close();
    return filas;
  }
  ServicioUIGuionado ui;
};

// The dialog reads numbers as every box does: "," only groups thousands, so "7,500" hours are
// seven thousand five hundred and "12,5" is refused instead of read as 12.5.
TEST(NumeroDelDialogo, ComaSoloAgrupaMiles) {
  EXPECT_DOUBLE_EQ(sec2::Numero_O_Error(QStringLiteral("7,500"), QStringLiteral("Horas")), 7500.0);
  EXPECT_DOUBLE_EQ(sec2::Numero_O_Error(QStringLiteral("1,234.5"), QStringLiteral("Horas")), 1234.5);
  EXPECT_DOUBLE_EQ(sec2::Numero_O_Error(QStringLiteral("12.5"), QStringLiteral("Horas")), 12.5);
  // An empty text gives 0 and no error, so a missing value has to be caught before the number is
  // read.
  EXPECT_DOUBLE_EQ(sec2::Numero_O_Error(QString(), QStringLiteral("Horas")), 0.0);
  // "12,5" and "1,2,3" have groups that are not three digits long, "12.5.1" has two decimal points
  // and "x5" starts with a letter.
  for (const char* t : {"12,5", "1,2,3", "12.5.1", "x5"})
    EXPECT_THROW(sec2::Numero_O_Error(QString::fromLatin1(t), QStringLiteral("Horas")), std::invalid_argument)
        << t;
}

TEST_F(DialogosDiagrama, Tabla211IdaYVueltaConYSinQuemador) {
  auto* d = Abre(QStringLiteral("3"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Proceso(), "7");
  // Opening takes the number out of the global, so a later opening needs it set again.
  EXPECT_TRUE(core::G().gsSeleccion[0].isEmpty());
  EXPECT_EQ(d->msfGrid->Rows(), 2);
  core::Selecciona_Elemento_Lista(*d->cboCATEQUIPO, QStringLiteral("028"), true);
  // Hours typed with a thousands comma are 7500, shown without it once the box is left.
  d->TxtTmeOper->SetText(QStringLiteral("7,500"));
  // SetText moves no focus, so the signal that tidies the number is raised by hand.
  emit d->TxtTmeOper->LostFocus();
  EXPECT_EQ(d->TxtTmeOper->Text(), "7500");
  d->OptTipoEmis[0]->SetValue(true);
  d->TxtCanEq->SetText(QStringLiteral("5"));
  core::Selecciona_Elemento_Lista(*d->CboUniEq, QStringLiteral("cc"), true);
  core::Selecciona_Elemento_Lista(*d->cboCATTIQUE, QStringLiteral("331"), true);
  ui::FlexGrid& g = *d->msfGrid;
  g.SetTextMatrix(1, 1, QStringLiteral("GN"));
  g.SetTextMatrix(1, 2, QStringLiteral("10.5"));
  g.SetTextMatrix(1, 3, QStringLiteral("m3"));
  d->Agrega_Renglon_a_Grid();
  // Column 2, the quantity, is left blank on this row while row 1 is complete; the refusal below
  // must hold back both.
  g.SetTextMatrix(2, 1, QStringLiteral("DF"));
  g.SetTextMatrix(2, 3, QStringLiteral("ton"));
  // A fuel without its quantity is refused with what it lacks, never dropped unseen: nothing is
  // written and the dialog keeps every row, the save still to do.
  ui.EsperaMensaje(
      QStringLiteral("Combustible del renglón 2: falta la cantidad.\r\nNo se guardó ningún cambio."));
  d->cmdGuardar->Click();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM PROCOM")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CONSCOMB")), 0);
  EXPECT_EQ(g.TextMatrix(2, 1), "DF");
  EXPECT_TRUE(d->Hay_Cambios_Sin_Guardar());
  // Each part missing is named; a row emptied again is no fuel.
  g.SetTextMatrix(2, 3, QString());
  ui.EsperaMensaje(QStringLiteral("Combustible del renglón 2: falta la cantidad y la unidad."));
  d->cmdGuardar->Click();
  g.SetTextMatrix(2, 1, QString());
  // The log still holds the refusals above, so silence is shown by an unchanged count and not by
  // an empty list.
  const auto antes = ui.TextosDeMensajes().size();
  d->cmdGuardar->Click();
  EXPECT_EQ(ui.TextosDeMensajes().size(), antes) << ui.TextosDeMensajes().join(u'\n').toStdString();
  const QString procom = QStringLiteral(
      "SELECT prco_ptem, prco_nomb, prco_tieop, prco_temis, prco_cecc, prco_cecu, prco_tque FROM PROCOM "
      "WHERE "
      "prco_clve_sis = ?");
  const QString conscomb = QStringLiteral(
      "SELECT comb_ptem, comb_tecom, comb_conc, comb_conu FROM CONSCOMB WHERE comb_clve_sis = ?");
  // Point, equipment, hours, emission C from the first option, capacity 5 with "cc" stored as 26,
  // and burner 331. In the fuel row below, "m3" is stored as 8.
  EXPECT_EQ(Filas(procom), QStringList{"7|028|7500|C|5|26|331"});
  EXPECT_EQ(Filas(conscomb), QStringList{"7|GN|10.5|8"});
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_TRUE(g.TextMatrix(1, 3).startsWith(QStringLiteral("m3  ")));

  // No burner type for the fuel of a combustion equipment: table 2.1.1 would leave the fuel out at
  // its next save, so the dialog asks for it and changes nothing.
  d->cboCATTIQUE->SetListIndex(-1);
  ui.EsperaMensaje(QStringLiteral("Faltan datos:\r\nTipo de quemador. \r\n"));
  d->cmdGuardar->Click();
  EXPECT_EQ(ui.Pendientes(), 0);
  EXPECT_EQ(Filas(procom), QStringList{"7|028|7500|C|5|26|331"});
  EXPECT_EQ(Filas(conscomb), QStringList{"7|GN|10.5|8"});

  // A capacity without a unit keeps the number typed, with no unit.
  core::Selecciona_Elemento_Lista(*d->cboCATTIQUE, QStringLiteral("331"), true);
  d->CboUniEq->SetListIndex(-1);
  d->cmdGuardar->Click();
  EXPECT_EQ(Filas(procom), QStringList{"7|028|7500|C|5|<null>|331"});
  EXPECT_EQ(d->TxtCanEq->Text(), "5");
}

// The dialog and table 2.1.1 write the same rows by one rule: what the dialog stores, the table's
// next save (a capacity typed over) keeps whole, without asking about incomplete rows. Without a
// capacity, a burner or a fuel a combustion equipment is refused with what it lacks.
TEST_F(DialogosDiagrama, LoQueGuardaElDialogoLoConservaLaTabla211) {
  auto* d = Abre(QStringLiteral("3"));
  ASSERT_NE(d, nullptr);
  core::Selecciona_Elemento_Lista(*d->cboCATEQUIPO, QStringLiteral("028"), true);
  d->TxtTmeOper->SetText(QStringLiteral("100"));
  d->OptTipoEmis[0]->SetValue(true);
  // One message names everything that is missing, and the lines disappear as the parts are filled
  // in: with the GN row complete the next refusal lists capacity and burner alone.
  ui.EsperaMensaje(QStringLiteral(
      "Faltan datos:\r\nCapacidad del equipo. \r\nTipo de quemador. \r\nConsumo anual de combustible(s). \r\n"));
  d->cmdGuardar->Click();
  EXPECT_EQ(ui.Pendientes(), 0);
  ui::FlexGrid& g = *d->msfGrid;
  g.SetTextMatrix(1, 1, QStringLiteral("GN"));
  g.SetTextMatrix(1, 2, QStringLiteral("10"));
  g.SetTextMatrix(1, 3, QStringLiteral("m3"));
  ui.EsperaMensaje(QStringLiteral("Faltan datos:\r\nCapacidad del equipo. \r\nTipo de quemador. \r\n"));
  d->cmdGuardar->Click();
  EXPECT_EQ(ui.Pendientes(), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM PROCOM")), 0);

  d->TxtCanEq->SetText(QStringLiteral("5"));
  core::Selecciona_Elemento_Lista(*d->CboUniEq, QStringLiteral("cc"), true);
  core::Selecciona_Elemento_Lista(*d->cboCATTIQUE, QStringLiteral("331"), true);
  d->cmdGuardar->Click();
  ASSERT_EQ(Filas(QStringLiteral("SELECT comb_tecom, comb_conc FROM CONSCOMB WHERE comb_clve_sis = ?")),
            QStringList{"GN|10"});
  d->cmdCerrar->Click();

  auto* tabla = dynamic_cast<sec2::frmSec2_11*>(core::Abre_Forma(QStringLiteral("frmSec2_11")));
  ASSERT_NE(tabla, nullptr);
  ui::FlexGrid& t = *tabla->mshGrid;
  ASSERT_EQ(t.TextMatrix(3, 10), QStringLiteral("GN"));
  // Column 7 is the capacity. Changing it from 5 to 6 makes the table's save visible in prco_cecc,
  // while burner 331 and fuel GN with 10 have to survive the rewrite.
  t.SetTextMatrix(3, 7, QStringLiteral("6"));
  const auto antes = ui.TextosDeMensajes().size();
  tabla->cmdGuardar->Click();
  EXPECT_TRUE(ui.TextosDeMensajes().mid(antes).filter(QStringLiteral("renglones incompletos")).isEmpty())
      << ui.TextosDeMensajes().mid(antes).join(u'\n').toStdString();
  EXPECT_EQ(Filas(QStringLiteral("SELECT comb_tecom, comb_conc FROM CONSCOMB WHERE comb_clve_sis = ?")),
            QStringList{"GN|10"});
  EXPECT_EQ(Filas(QStringLiteral("SELECT prco_cecc, prco_tque FROM PROCOM WHERE prco_clve_sis = ?")),
            QStringList{"6|331"});
}

TEST_F(DialogosDiagrama, Tabla211FaltantesYNumeroIlegibleNoEscribenNada) {
  auto* d = Abre(QStringLiteral("3"));
  ASSERT_NE(d, nullptr);
  core::Selecciona_Elemento_Lista(*d->cboCATEQUIPO, QStringLiteral("326"), true);
  // Key 326 needs a description of its own, so choosing it brings up the text box, and the box
  // counts among the missing data while it is empty.
  EXPECT_TRUE(d->txtOtros->Visible());
  ui.EsperaMensaje(
      QStringLiteral("Faltan datos:\r\nEspecificar tipo de equipo. \r\nTiempo de operación del equipo. "
                     "\r\nTipo de emisión. \r\n"));
  d->cmdGuardar->Click();
  d->txtOtros->SetText(QStringLiteral("Horno propio"));
  // With nothing missing any more the save gets as far as reading the hours, and the refusal comes
  // from the number itself.
  d->TxtTmeOper->SetText(QStringLiteral("1,2,3"));
  d->OptTipoEmis[1]->SetValue(true);
  ui.EsperaMensaje(QStringLiteral("La coma solo separa miles"));
  d->cmdGuardar->Click();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM PROCOM")), 0);
}

TEST_F(DialogosDiagrama, Tabla211SinProcesoGuardadoNoAbreYUnaSegundaPeticionConservaElProceso) {
  ui.EsperaMensaje(QStringLiteral("Salve las actuales modificaciones"));
  EXPECT_EQ(Abre(QStringLiteral("99")), nullptr);
  auto* d = Abre(QStringLiteral("3"));
  ASSERT_NE(d, nullptr);
  // A request for another process while the dialog is open returns the open dialog, which keeps
  // point 7 and number 3. Edits in progress are thus not moved to a different process.
  EXPECT_EQ(Abre(QStringLiteral("5")), d);
  EXPECT_EQ(d->Proceso(), "7");
  EXPECT_EQ(d->txtPunto->Text(), "3");
}

TEST_F(DialogosDiagrama, ChimeneaIdaYVueltaConPuntosDesconocidos) {
  Inserta(
      QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb) "
                     "VALUES (?, 1, 9, '5', 'Horno')"),
      {Clave()});
  for (int p : {7, 9})
    Inserta(
        QStringLiteral(
            "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_temis) VALUES (?, ?, '028', 'C')"),
        {Clave(), p});
  core::G().gsSeleccion[0] = QStringLiteral("3");
  auto* d = dynamic_cast<sec2::frmSec1_1Pop2_12*>(core::Abre_Forma(QStringLiteral("frmSec1_1Pop2_12")));
  ASSERT_NE(d, nullptr);
  for (auto* t : d->txtDato) EXPECT_TRUE(t->Text().isEmpty());
  d->txtDato[6]->SetText(QStringLiteral("N"));
  // The box has to accept "N" on its own, otherwise "ND" could not be typed letter by letter.
  d->txtDato[6]->SetText(QStringLiteral("ND"));
  EXPECT_EQ(d->txtDato[6]->Text(), "ND");
  // A height that is no number stays for the user to mend; the save refuses it by its reader.
  d->txtDato[2]->SetText(QStringLiteral("abc"));
  EXPECT_EQ(d->txtDato[2]->Text(), "abc");
  d->txtDato[0]->SetText(QStringLiteral("Chimenea 1"));
  // These are process numbers: 3 is point 7 and 5 is point 9.
  d->txtDato[1]->SetText(QStringLiteral("3,5"));
  d->txtDato[2]->SetText(QStringLiteral("12.5"));
  d->Guarda_Datos_Chimenea();
  // 7 is a point but not a process number, so it is stored as 0: the rows become 7|7 for number 3
  // and 7|0 for the unknown one. The second save replaces the first, leaving one stack and no row
  // for point 9.
  d->txtDato[1]->SetText(QStringLiteral("3,7"));
  d->Guarda_Datos_Chimenea();
  EXPECT_EQ(Filas(QStringLiteral(
                "SELECT duce_ptem, duce_ndch, duce_altu, duce_gavo FROM DUCTEMI WHERE duce_clve_sis = ?")),
            QStringList{"7|Chimenea 1|12.5|ND"});
  EXPECT_EQ(Filas(QStringLiteral("SELECT pgen_ptem, pgen_pgen FROM PGENER WHERE pgen_clve_sis = ?")),
            QStringList({"7|7", "7|0"}));
  d->Unload();

  // Reopened: the stored stack, its known points, and those points marked in the list.
  core::G().gsSeleccion[0] = QStringLiteral("3");
  d = dynamic_cast<sec2::frmSec1_1Pop2_12*>(core::Abre_Forma(QStringLiteral("frmSec1_1Pop2_12")));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->txtDato[0]->Text(), "Chimenea 1");
  // The unknown point stored as 0 is not shown, so the box that read "3,7" comes back as "3".
  EXPECT_EQ(d->txtDato[1]->Text(), "3");
  d->txtDato[1]->SetText(QStringLiteral("3,5"));
  d->txtDato[1]->setFocus();
  QApplication::processEvents();
  // Raising the signal by hand makes filling the list independent of whether the window was given
  // the focus.
  d->txtDato[1]->GotFocus();
  ASSERT_EQ(d->lstPGENER->ListCount(), 2);
  EXPECT_TRUE(d->lstPGENER->Selected(0));
  EXPECT_TRUE(d->lstPGENER->Selected(1));
}

TEST_F(DialogosDiagrama, EmisionPorContaminanteConMetodoYOtroContaminante) {
  core::G().gsSeleccion[0] = QStringLiteral("3");
  // The second selection picks the pollutant: 7 opens the dialog on CO, and 8 further down opens
  // it for a pollutant the user has to name.
  core::G().gsSeleccion[1] = QStringLiteral("7");
  auto* d = dynamic_cast<sec2::frmSec1_1Pop2_3*>(core::Abre_Forma(QStringLiteral("frmSec1_1Pop2_3")));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Caption(), "Compuestos Organicos Volatiles");
  EXPECT_EQ(d->Contaminante(), "CO");
  d->txtCantidad->SetText(QStringLiteral("12.5"));
  core::Selecciona_Elemento_Lista(*d->cboCATUNID, QStringLiteral("kg"), true);
  core::Selecciona_Elemento_Lista(*d->cboCATMES, QStringLiteral("FE-AP42"), true);
  // isHidden asks about the box itself; isVisible would also be false if the window were not on
  // screen.
  EXPECT_FALSE(d->txtOtroMetodo->isHidden());
  ui.EsperaMensaje(
      QStringLiteral("\r\n\r\n-Especificación del método de medición\r\nComplete la información."));
  d->cmdGuardar->Click();
  d->txtOtroMetodo->SetText(QStringLiteral("Tabla 1.4"));
  d->cmdGuardar->Click();
  d->txtCantidad->SetText(QStringLiteral("13"));
  // Saving again over the same process and pollutant updates the row: one row with 13 is expected,
  // not 12.5 and 13.
  d->cmdGuardar->Click();
  EXPECT_EQ(Filas(QStringLiteral(
                "SELECT eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid, eatm_mest, eatm_otro_om FROM EMIATM "
                "WHERE eatm_clve_sis = ?")),
            QStringList{"CO|7|13|2|FE-AP42|Tabla 1.4"});
  EXPECT_EQ(d->txtOtroMetodo->Text(), "Tabla 1.4");
  d->Unload();

  core::G().gsSeleccion[0] = QStringLiteral("3");
  core::G().gsSeleccion[1] = QStringLiteral("8");
  d = dynamic_cast<sec2::frmSec1_1Pop2_3*>(core::Abre_Forma(QStringLiteral("frmSec1_1Pop2_3")));
  ASSERT_NE(d, nullptr);
  ui.EsperaMensaje(
      QStringLiteral("-Nombre del contaminante\r\n-Cantidad de las emisiones contaminantes\r\n"
                     "-Unidad de la emisión\r\n-Método de medición\r\nComplete"));
  d->cmdGuardar->Click();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM OEMIATM")), 0);
}

}  // namespace
}  // namespace zqv::pruebas
