/*
 * Checks what saving the waste table does to criteria 137, 144, 147, 149 and 150: the result and
 * message recorded in CRITREPORT, and the notices shown to the user. The fixture supplies its own
 * catalogue and message texts, each test inserts the wastes it needs, and Guarda then opens the
 * form and runs its save command. Data and expected notices must be in place before Guarda, since
 * the form is opened and saved within that one call.
 */
#include "core/Criterios.h"
#include "core/Globales.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec4/frmSec4_1A.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec4 {
namespace {

using core::G;

// The criteria as a save of the table records them, with the catalogue messages of the test's own.
class CriteriosTabla421Test : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    Inserta("DELETE FROM CATRP", {});
    Inserta(
        "INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat) VALUES ('O4', 'Otros', '1'), "
        "('O1', 'Otros uno', '1'), ('RP1', 'Lodos', '1')",
        {});
    Inserta("DELETE FROM REPERRTAB WHERE rpcr_id_crit IN (137, 144, 147, 149, 150)", {});
    // The texts carry the marks that a failing criterion replaces with a list of wastes, such as
    // "X, Y y Z" in 149 and X in 150. In 144 the list goes in after "Peligrosos". What follows the
    // $ in 137 doesn't reach the recorded message.
    const std::vector<std::pair<int, QString>> mensajes = {
        {137, "Verificar la congruencia.$x"},
        {144, "Reportar para los Residuos Peligrosos,  la ubicación."},
        {147, "Reportar el Nombre o  Número."},
        {149, "Revisar los Residuos Peligrosos X, Y y Z, conforme al listado."},
        {150, "Es posible que el(los) residuo(s) peligroso(s): X, le corresponda la Clave."}};
    for (const auto& [id, mensaje] : mensajes) {
      Inserta("INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_msg) VALUES (?, ?)", {id, mensaje});
      Inserta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, ?)", {G().gsReporte[0], id});
    }
  }
  // The form goes before the base tear-down because it works on the database. The pointer is still
  // null if a test ended before calling Guarda.
  void TearDown() override {
    if (forma) forma->Unload();
    delete forma;
    BaseAbierta::TearDown();
  }
  // The name also decides the number: "Planta" goes with 12345 and another name with 1234. A test
  // can therefore get a generator that fails criterion 147 just by passing a different name.
  void Residuo(int clave, const QString& codigo, const QVariant& otro, const QString& nombre = "Planta") {
    Inserta(
        "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_nrg_num, gmrp_id_rp, "
        "gmrp_otro_cvre, gmrp_corr, gmrp_cagc, gmrp_cagu, gmrp_areas) VALUES (?, ?, ?, ?, ?, ?, 'X', 1, '2', "
        "'TI')",
        {G().gsReporte[0], clave, nombre, nombre == "Planta" ? "12345" : "1234", codigo, otro});
  }
  // Returns the result flag, "1" for passed and "0" for failed, together with the recorded
  // message.
  std::pair<QString, QString> Criterio(int id) {
    auto rs = Base().OpenRecordset(
        "SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?",
        {G().gsReporte[0], id}, db::dbOpenSnapshot);
    return {rs.Fields(0).Value().toString(), rs.Fields(1).Value().toString()};
  }
  void Guarda() {
    forma = new frmSec4_1A();
    forma->Show();
    forma->cmdComando_Click(0);
  }

  pruebas::ServicioUIGuionado ui_;
  frmSec4_1A* forma = nullptr;
};

// One catalogued waste with complete data passes everything. Criterion 137 is also recorded as
// "1", but with the text for a criterion that doesn't apply, so the flag alone doesn't tell the
// two outcomes apart.
TEST_F(CriteriosTabla421Test, TodosCorrectos) {
  Residuo(1, "RP1", {});
  Guarda();
  EXPECT_TRUE(ui_.Mensajes().empty());
  EXPECT_EQ(Criterio(137),
            std::make_pair(QString("1"), QString("Criterio no aplicable a este establecimiento")));
  for (int id : {144, 147, 149, 150})
    EXPECT_EQ(Criterio(id), std::make_pair(QString("1"), core::kCriterioCorrecto));
}

TEST_F(CriteriosTabla421Test, FallasConSusListasEnOrden) {
  Residuo(1, "O4", "Aceite usado");
  Residuo(2, "O1", {}, "Abcd");
  Residuo(3, "O4", "Trapos con ACEITE");
  // Both treatments belong to waste 1. The list for 144 has one entry per treatment, which is why
  // "O4: Aceite usado" is expected twice.
  for (int t = 1; t <= 2; ++t)
    Inserta(
        "INSERT INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve, trrp_nom_trat) VALUES (?, 1, ?, "
        "'Abc')",
        {G().gsReporte[0], t});
  // This group of rows concerns 137, which the previous test, without them, sees as not
  // applicable. The activity set in gsActividad must match the key ZZ9 added to CATCLAMB.
  Encabezado();
  Inserta("INSERT INTO MOVSCLASIFICA (ctcd_Clve_Sis, clas_cuest_clave) VALUES (?, 'FFJF')",
          {G().gsReporte[0]});
  Inserta("INSERT OR REPLACE INTO CATCLAMB (ctca_clve, ctca_juris) VALUES ('ZZ9', 'E')", {});
  Inserta("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_rpel) VALUES (?, 1, 1, 'SI')",
          {G().gsReporte[0]});
  G().gsActividad = "ZZ9";
  ui_.EsperaMensaje("Verificar la congruencia.");
  ui_.EsperaMensaje("Peligrosos: O4: Aceite usado, O4: Aceite usado,  la ubicación");
  ui_.EsperaMensaje("Reportar el Nombre");
  // The lists for 149 and 150 name the two O4 wastes by their free text, in key order, and leave
  // out O1. The line break after the list is part of the expected text.
  ui_.EsperaMensaje("Residuos Peligrosos Aceite usado, Trapos con ACEITE\r\n, conforme");
  ui_.EsperaMensaje("peligroso(s): Aceite usado, Trapos con ACEITE\r\n, le corresponda");
  Guarda();
  // No expected notice may be left unshown, and the count of five below rules out extra ones.
  EXPECT_EQ(ui_.Pendientes(), 0);
  const QStringList titulos = {
      "Verificar relación de tablas", "Verificar datos de empresa prestadora de servicios",
      "Verificar datos de Generador", "Verificar otros residuos", "Verificar otros residuos"};
  ASSERT_EQ(ui_.Mensajes().size(), 5u);
  // Titles are compared by position, which fixes the order of the notices as 137, 144, 147, 149
  // and 150. The last two share a title, so their texts are what tells them apart.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ui_.Mensajes()[i].titulo, titulos[i]);
    EXPECT_EQ(ui_.Mensajes()[i].icono(), ui::vbInformation);
  }
  EXPECT_EQ(Criterio(147).first, "0");
  // The recorded message ends with a line break that the catalogue text doesn't have.
  EXPECT_EQ(Criterio(137).second, "Verificar la congruencia.\r\n");
}

}  // namespace
}  // namespace zqv::sec4
