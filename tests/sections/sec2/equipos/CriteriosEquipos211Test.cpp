// Table 2.1.1's fuel balance, foundry and control-device criteria.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "sections/sec2/equipos/FormasEquipos.h"
#include "sections/sec2/equipos/datos/CriteriosEquipos211.h"
#include "sections/sec2/equipos/datos/Tabla211.h"
#include "sections/sec2/equipos/frmSec2_11.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

// Tests the fuel balance, foundry, paint booth, combustion and control-device checks of table
// 2.1.1. The helpers insert rows under the report key in gsReporte[0], and the check called
// afterwards reads them from the same database, so a case lays down its scenario before it calls.
// Results come back as flags and lists of point numbers or quoted texts, compared exactly. The
// last case drives the form instead: it fills the grid, clicks save and looks at the database and
// the grid for what the save left.
class CriteriosEquipos211 : public BaseAbierta {
 protected:
  // Forms are unloaded while the database is still open, because BaseAbierta::TearDown comes last,
  // and messages are tolerated first so that one raised while unloading does not fail the case.
  // The empty registration keeps the form's factory from reaching the next case.
  void TearDown() override {
    ui.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    core::Registra_Forma(QStringLiteral("frmSec2_11"), {});
    BaseAbierta::TearDown();
  }
  QString Clave() const { return core::G().gsReporte[0]; }
  // The point number goes in twice, as the integer depro_ptem and as the text depro_subn. Results
  // such as "1" therefore name the same process by either column.
  void Proceso(int ptem, const QString& nombre) {
    Inserta(
        QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb) "
                       "VALUES (?, 1, ?, ?, ?)"),
        {Clave(), ptem, QString::number(ptem), nombre});
  }
  void Equipo(int ptem, const QString& clave) {
    Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, prco_temis) "
                           "VALUES (?, ?, ?, 10, 'C')"),
            {Clave(), ptem, clave});
  }
  void Declarado(const QString& comb, double cantidad, const QString& unidad = QStringLiteral("3")) {
    // The counter outlives the case and the DELETE statements, so coen_clve does not repeat within
    // a run even when the same report declares the same fuel again.
    static int n = 0;
    Inserta(QStringLiteral(
                "INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum, coen_unid, coen_cant) "
                "VALUES (?, ?, 'PP', ?, ?, ?)"),
            {Clave(), ++n, comb, unidad, cantidad});
  }
  void Consumido(int ptem, const QString& comb, double cantidad,
                 const QString& unidad = QStringLiteral("3")) {
    Inserta(
        QStringLiteral("INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc, comb_conu) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {Clave(), ptem, comb, cantidad, unidad});
  }
  ServicioUIGuionado ui;
};

TEST_F(CriteriosEquipos211, BalanceDeCombustibleAceptaHastaVeintePorCiento) {
  struct Caso {
    double consumido;
    bool falla;
    const char* porcentaje;
  };
  // Consumed over declared: 80/100 and 120/100 sit on the limits and pass, so both ends belong to
  // the accepted range. A hundredth of a point beyond either, 79.99 or 120.01, is reported with
  // two decimals.
  for (const Caso& c : {Caso{80, false, ""}, Caso{120, false, ""}, Caso{79.99, true, "79.99%"},
                        Caso{120.01, true, "120.01%"}}) {
    // Both tables are emptied in each turn; otherwise the rows of the previous turn would stay
    // under the same report key and enter the ratio.
    Base().Execute(QStringLiteral("DELETE FROM CONSCOMB"), {}, db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM CONENER"), {}, db::dbFailOnError);
    Declarado(QStringLiteral("DF"), 100);
    Consumido(1, QStringLiteral("DF"), c.consumido);
    Declarado(QStringLiteral("LP"), 50);  // declared only in table 1.4.1: never compared
    const auto b = sec2::Balance_Combustible(Base(), Clave());
    EXPECT_EQ(!b.combustibles.isEmpty(), c.falla) << c.consumido;
    if (c.falla) {
      EXPECT_EQ(b.combustibles, QStringList{QStringLiteral("DF")});
      EXPECT_EQ(b.porcentajes, QStringList{QString::fromLatin1(c.porcentaje)});
    }
  }
  // 10 m3 of natural gas count as 6.1 of unit 3.
  Base().Execute(QStringLiteral("DELETE FROM CONSCOMB"), {}, db::dbFailOnError);
  Base().Execute(QStringLiteral("DELETE FROM CONENER"), {}, db::dbFailOnError);
  Declarado(QStringLiteral("GN"), 6.1);
  // 10 x 0.61 = 6.1, exactly what is declared. Compared without the conversion the ratio would be
  // 10/6.1, about 164%, and the fuel would be listed.
  Consumido(1, QStringLiteral("GN"), 10, QStringLiteral("8"));
  EXPECT_TRUE(sec2::Balance_Combustible(Base(), Clave()).combustibles.isEmpty());
}

TEST_F(CriteriosEquipos211, BalanceDeCombustibleCuentaLoDeclaradoEnLitrosYKilogramos) {
  // Table 1.4.1 offers kg and lt besides t, m3 and MJ: 1000 lt of diesel are the 1 m3 of table
  // 2.1.1, 5000 kg of gas oil its 5 t.
  struct Caso {
    const char* combustible;
    double declarado;
    const char* unidadDeclarada;
    double consumido;
    const char* unidadConsumida;
    const char* porcentaje;  // empty when the fuel balances
  };
  // The balanced rows alone would accept a conversion up to 20% off. The rows with twice the
  // consumption pin it: 2 m3 are 2000 lt against 1000, and 10 t are 10000 kg against 5000, each
  // 200.00%.
  const Caso casos[] = {
      {"DI", 1000, "5", 1, "8", ""},
      {"DI", 1000, "5", 2, "8", "200.00%"},
      {"GO", 5000, "2", 5, "3", ""},
      {"GO", 5000, "2", 10, "3", "200.00%"},
  };
  for (const Caso& c : casos) {
    Base().Execute(QStringLiteral("DELETE FROM CONSCOMB"), {}, db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM CONENER"), {}, db::dbFailOnError);
    Declarado(QLatin1String(c.combustible), c.declarado, QLatin1String(c.unidadDeclarada));
    Consumido(1, QLatin1String(c.combustible), c.consumido, QLatin1String(c.unidadConsumida));
    const auto b = sec2::Balance_Combustible(Base(), Clave());
    SCOPED_TRACE(std::string(c.combustible) + " " + std::to_string(c.consumido));
    EXPECT_EQ(b.porcentajes.join(", "), QLatin1String(c.porcentaje));
  }
}

TEST_F(CriteriosEquipos211, EtapasDeFundicionConAcentosYExclusiones) {
  // Case and accent do not matter to the match, but the word alone does not decide: a store of
  // foundry sand contains it and is still no foundry stage.
  EXPECT_TRUE(sec2::Es_Etapa_Fundicion(QStringLiteral("FUNDICIÓN de aluminio")));
  EXPECT_TRUE(sec2::Es_Etapa_Fundicion(QStringLiteral("Fundicion")));
  EXPECT_FALSE(sec2::Es_Etapa_Fundicion(QStringLiteral("Almacén de arena de fundición")));
  EXPECT_FALSE(sec2::Es_Etapa_Fundicion(QStringLiteral("Pintura")));

  auto rs = Base().OpenRecordset(QStringLiteral("SELECT ctca_clve FROM CATCLAMB WHERE ctca_sector LIKE ?"),
                                 {QStringLiteral("%Metalúrgica%")}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof()) << "the catalogue has metallurgical activities";
  const QString metalurgica = rs.Fields(0).Value().toString();
  rs.Close();
  Proceso(1, QStringLiteral("Fundición"));
  Proceso(2, QStringLiteral("Horno de FUNDICIÓN"));
  // A foundry store without equipment: it must stay out of sinEquipo, which is expected empty
  // below.
  Proceso(3, QStringLiteral("Almacén de fundición"));
  Equipo(1, QStringLiteral("326"));
  Equipo(2, QStringLiteral("140"));
  const auto f = sec2::Etapas_Fundicion(Base(), Clave(), metalurgica);
  EXPECT_TRUE(f.metalurgico);
  EXPECT_TRUE(f.horno);
  EXPECT_TRUE(f.clave326);
  // Point 2 is a foundry stage too, but its equipment is 140, so it is not listed here.
  EXPECT_EQ(f.conClave326, QStringList{QStringLiteral("1")});
  EXPECT_TRUE(f.sinEquipo.isEmpty());
  EXPECT_FALSE(sec2::Etapas_Fundicion(Base(), Clave(), QStringLiteral("ZZZ")).metalurgico);
}

TEST_F(CriteriosEquipos211, CabinasDePinturaYEquiposDeCombustion) {
  Proceso(1, QStringLiteral("Cabina de Pintura"));
  Proceso(2, QStringLiteral("Cabina de pintura 2"));
  EXPECT_EQ(sec2::Cabinas_Sin_Equipo(Base(), Clave()), QStringList{QStringLiteral("1")});

  // 8 h Monday to Friday and 4 on Saturday over 52 weeks: 44 x 52.15 hours.
  Inserta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_lvh, ctcd_sh, ctcd_dh, ctcd_sema) VALUES "
                         "(?, 8, 4, 0, 52)"),
          {Clave()});
  EXPECT_NEAR(sec2::Horas_Operacion_Establecimiento(Base(), Clave(), core::G().gsReporte[1]), 2294.6, 1e-9);
  for (int p : {3, 4, 5}) Proceso(p, QStringLiteral("Caldera %1").arg(p));
  Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, prco_cecc) "
                         "VALUES (?, 3, '028', 0, 5)"),
          {Clave()});  // fuel, no hours: 66 only
  Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, prco_cecc) "
                         "VALUES (?, 4, '028', 3000, 5)"),
          {Clave()});  // no fuel, too many hours: 203 and 67
  Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, prco_cecc) "
                         "VALUES (?, 5, '162', 10, 5)"),
          {Clave()});  // not a combustion equipment: never listed
  Consumido(3, QStringLiteral("DF"), 2);
  const auto e = sec2::Revisa_Equipos_Combustion(Base(), Clave(), core::G().gsReporte[1]);
  EXPECT_TRUE(e.hayCombustion);
  // The quotes are part of each entry. This one reads key, point and hours: equipment 028 at point
  // 3 with 0 hours.
  EXPECT_EQ(e.sinHorasOCapacidad, QStringList{QStringLiteral("\"028-3-0\"")});
  // 3000 hours exceed the 2294.6 of the establishment, worked out from the shifts stored above.
  EXPECT_EQ(e.excesoHoras, QStringList{QStringLiteral("\"028-4\"")});
  EXPECT_EQ(e.sinCombustible, QStringList{QStringLiteral("\"028-4:3000\"")});
  // No design capacity, one fuel with a heating value: more fuel than the equipment can burn.
  EXPECT_EQ(e.excesoCombustible, QStringList{QStringLiteral("\"028-3\"")});
}

TEST_F(CriteriosEquipos211, EquiposDeControlSeVacianDelGridTrasElMensaje) {
  sec2::Registra_Formas_Equipos_Seccion2();
  Proceso(1, QStringLiteral("Proceso 1"));
  // The criterion starts as passed, so the 0 read after the save can only come from the save.
  Inserta(QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, 69, '1')"),
          {Clave()});
  auto* f = dynamic_cast<sec2::frmSec2_11*>(core::Abre_Forma(QStringLiteral("frmSec2_11")));
  ASSERT_NE(f, nullptr);
  ui::FlexGrid& g = *f->mshGrid;
  const QStringList valores = {"Filtro de mangas", "1", "10", "A", " ", " ", " ", " ", " ", " ", " "};
  // Columns 0 and 1 are skipped, so entry c - 2 belongs to column c and the list needs
  // kColumnas211 - 2 entries. Row 3 is the first below the headings.
  for (int c = 2; c < sec2::kColumnas211; ++c) g.SetTextMatrix(3, c, valores[c - 2]);
  ui.ToleraMensajes(true);
  f->cmdGuardar->Click();
  auto rs = Base().OpenRecordset(
      QStringLiteral("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = 69"),
      {Clave()}, db::dbOpenSnapshot);
  EXPECT_EQ(rs.Fields(0).Value().toString(), "0");
  rs.Close();
  EXPECT_EQ(g.TextMatrix(3, sec2::kColEquipo211), "");
  EXPECT_EQ(g.TextMatrix(3, sec2::kColHoras211), "");
  // The clearing touches the grid and not the database: the row typed is still in PROCOM once its
  // cells are empty.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM PROCOM WHERE prco_nomb = 'Filtro de mangas'")), 1);
  EXPECT_TRUE(core::G().gsSeleccion[1].isEmpty());
}

}  // namespace
}  // namespace zqv::pruebas
