/*
 * Checks the window that shows the criteria of a classified report, one tab for each part, and the
 * functions that load those criteria and their outcomes. A test first classifies the report
 * through the same save the questionnaire uses, which creates its criteria rows, and only then
 * opens the form, since the ticked tabs follow from the sections saved. Clicking a tab fills the
 * grid with the criteria of that part, or raises a message if the part is disabled or has nothing
 * to list.
 */
#include <gtest/gtest.h>

#include "core/Criterios.h"
#include "classification/CriteriosVisor.h"
#include "classification/GuardaClasificacion.h"
#include "classification/ui/FormasClasificacion.h"
#include "classification/ui/frmChkCrit.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "tests/classification/VentanaClasificacionPrueba.h"

namespace zqv::clasificacion {
namespace {

using pruebas::kClave;
const QString kNra = QStringLiteral("NRA0000000001");

class VisorCriterios : public pruebas::VentanaClasificacionPrueba {
 protected:
  void SetUp() override {
    VentanaClasificacionPrueba::SetUp();
    if (HasFatalFailure()) return;
    auto& g = core::G();
    // The window is opened for the report named here, so the key and the NRA must agree with the
    // CTTRACED row inserted below.
    g.gsReporte = {kClave, kNra};
    g.gsJurisdiccion = QStringLiteral("F");
    Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, '2012')",
            {kClave, kNra});
    Registra_Formas_Clasificacion();
  }
  void TearDown() override {
    VentanaClasificacionPrueba::TearDown();
    // An empty entry replaces each form registered in SetUp, so that a later test in the same
    // process does not find them by name.
    core::Registra_Forma(QStringLiteral("frmCUE"), {});
    core::Registra_Forma(QStringLiteral("frmChkCrit"), {});
  }
  // Classified as the questionnaire's save does it, which creates the report's criteria rows.
  void Clasifica(const QString& clase, const QString& columna, const QString& valor) {
    // The sector section depends on the class: MPGRP gets sec421422 and any other class sec12. The
    // caller adds one more section through columna and valor; sec5 and secreg are stored for every
    // report, which is why tabs 5 and 0 are ticked in each test that classifies one.
    DatosGuardado d;
    d.nra = kNra;
    d.anio = 2012;
    d.fila.columnas = {
        {QStringLiteral("mcla_sector_seccarep"),
         clase == QLatin1String("MPGRP") ? QStringLiteral("sec421422") : QStringLiteral("sec12")},
        {QStringLiteral("clas_cuest_clave"), clase},
        {columna, valor},
        {QStringLiteral("mcla_ReportaS5_seccarep"), QStringLiteral("sec5")},
        {QStringLiteral("mcla_datosgral_seccarep"), QStringLiteral("secreg")}};
    Guarda_Clasificacion(core::G().gdbBase, d);
  }
  std::vector<bool> Pestanas(frmChkCrit* f) {
    std::vector<bool> p;
    for (auto* i : f->imgCheck) p.push_back(!i->Picture().isNull());
    return p;
  }
  // Column 3 holds the criterion number. Text that is not a number gives 0, which none of the
  // expected numbers equals.
  int Numero(frmChkCrit* f, int fila) { return f->grid->TextMatrix(fila, 3).toInt(); }
};

TEST_F(VisorCriterios, PestanasSegunLasSeccionesDelReporte) {
  Clasifica(QStringLiteral("MPGRP"), QStringLiteral("mcla_MPG_Dar_SeccArep"), QStringLiteral("sec3"));
  auto* f = dynamic_cast<frmChkCrit*>(core::Abre_Forma(QStringLiteral("frmChkCrit")));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Clave_ZQV, kClave);
  EXPECT_TRUE(f->lblTitulo2->Caption().endsWith("JURISDICCIÓN ESTATAL DURANTE EL AÑO 2012"));
  // sec421422 ticks tab 4, sec3 tab 3, sec5 tab 5 and secreg tab 0. Nothing was saved for parts 1
  // and 2, so they stay off.
  EXPECT_EQ(Pestanas(f), (std::vector<bool>{true, false, false, true, true, true}));

  // A part that does not apply only says so, closing an open panel first.
  f->imgCheck_Click(3);
  EXPECT_TRUE(f->picFondo->isVisible());
  ui.EsperaMensaje(QStringLiteral("Sección deshabilitada."));
  f->imgCheck_Click(1);
  EXPECT_FALSE(f->picFondo->isVisible());

  // Section IV: every shown criterion of the report whose key contains "sec4142", with its outcomes.
  Ejecuta(
      "INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_desc, rpcr_sec_clve, rpcr_Presenta) VALUES (990, 'Largo', "
      "'xsec4142y', 'A')");
  // The key matches exactly but rpcr_Presenta is 'B'. Criterion 990 matches only by containing the
  // key and has 'A', so it is the one listed.
  Ejecuta(
      "INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_desc, rpcr_sec_clve, rpcr_Presenta) VALUES (991, 'Oculto', "
      "'sec4142', 'B')");
  // Both criteria get an outcome row, so 991 can be left out only because of its rpcr_Presenta.
  for (int n : {990, 991})
    Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')", {kClave, n});
  Ejecuta(
      "UPDATE CRITREPORT SET ctre_ok = '1', ctre_msj = ? WHERE ctre_clve_sis = ? AND crte_id_crit = 137",
      {QStringLiteral(" %1 ").arg(core::kCriterioCorrecto), kClave});
  f->imgCheck_Click(4);
  // One heading row plus nine criteria: eight from the catalogue and the added 990, which sorts
  // last because its key begins with "x".
  ASSERT_EQ(f->grid->Rows(), 1 + 9);
  EXPECT_EQ(Numero(f, 1), 137);
  EXPECT_EQ(f->grid->TextMatrix(1, 5), core::kCriterioCorrecto);
  EXPECT_EQ(f->grid->TextMatrix(1, 0), kClave);
  EXPECT_EQ(f->grid->TextMatrix(9, 6), "xsec4142y");
  for (int fila = 1; fila < f->grid->Rows(); ++fila) EXPECT_NE(Numero(f, fila), 991);
  EXPECT_EQ(vsValidaCriterio(137, kClave), 1);
  EXPECT_EQ(vsValidaCriterio(144, kClave), 0);
  EXPECT_EQ(vsValidaCriterio(147, kClave), 0);
  EXPECT_EQ(vsTraeMsjCrit(147, kClave), "");
  EXPECT_EQ(vsValidaCriterio(7, QStringLiteral("otra")), 0);
  f->optCierra->click();
  EXPECT_FALSE(f->picFondo->isVisible());
}

TEST_F(VisorCriterios, SeccionesIYIIMuestranLosMismosCriterios) {
  Clasifica(QStringLiteral("FFJF"), QStringLiteral("mcla_Dentro_Ar_SeccArep"), QStringLiteral("sec3"));
  auto* f = frmChkCrit::Muestra(kNra);
  EXPECT_EQ(Pestanas(f), (std::vector<bool>{true, true, true, true, false, true}));
  const std::size_t n = vsCargaCriterios(1, kClave).size();
  EXPECT_GT(n, 0u);
  // Parts 1 and 2 share the key sec12, so tab 2 must list as many rows as were loaded for part 1.
  f->imgCheck_Click(2);
  EXPECT_EQ(f->grid->Rows(), int(n) + 1);
  EXPECT_EQ(f->grid->TextMatrix(1, 6), "sec12");
  // Sorted by part key, then number.
  for (int fila = 2; fila < f->grid->Rows(); ++fila) EXPECT_LT(Numero(f, fila - 1), Numero(f, fila));
}

TEST_F(VisorCriterios, SinEncabezadoNingunaPestana) {
  // There is no CTTRACED row for this NRA, so the form finds no key and every tab stays off.
  core::G().gsReporte = {QString(), QStringLiteral("OTRO")};
  auto* f = frmChkCrit::Muestra(QStringLiteral("OTRO"));
  EXPECT_TRUE(f->Clave_ZQV.isEmpty());
  EXPECT_EQ(Pestanas(f), std::vector<bool>(6, false));
  // Each digit turns on the tab of its number, and "segreg" at the end turns on tab 0. With one
  // more letter after it, as in "4segregx", only tab 4 is on.
  EXPECT_EQ(Pestanas_Habilitadas(QStringLiteral("1235segreg")),
            (std::vector<bool>{true, true, true, true, false, true}));
  EXPECT_EQ(Pestanas_Habilitadas(QStringLiteral("4segregx")),
            (std::vector<bool>{false, false, false, false, true, false}));
}

// Section IV of a report that has only table 4.1.1 shows none of the 4.2.1 criteria, which its
// classification never called for and so could never pass.
TEST_F(VisorCriterios, SoloLosCriteriosQuePuedenAplicar) {
  // sec411 is enough to tick tab 4, yet the 4.2.1 criteria do not apply, so the click raises the
  // message instead of listing rows that could not be met.
  Clasifica(QStringLiteral("FFJF"), QStringLiteral("mcla_Dentro_RmeRsu_SeccArep"), QStringLiteral("sec411"));
  auto* f = frmChkCrit::Muestra(kNra);
  ASSERT_TRUE(Pestanas(f)[4]);
  ui.EsperaMensaje(QStringLiteral("No se encontraron secciones activadas para este establecimiento"));
  f->imgCheck_Click(4);
  EXPECT_EQ(ui.Pendientes(), 0);
  EXPECT_TRUE(vsCargaCriterios(4, kClave).empty());
  // The registration tab lists its seven criteria.
  f->imgCheck_Click(0);
  EXPECT_EQ(f->grid->Rows(), 1 + 7);
  EXPECT_EQ(Numero(f, 1), 7);
}

}  // namespace
}  // namespace zqv::clasificacion
