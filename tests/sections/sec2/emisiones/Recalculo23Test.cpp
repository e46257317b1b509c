// Table 2.3 without windows: the store, the direct-measurement formulas and bands, the
// recomputation by emission factors on the catalogues the database ships with, and the
// report-wide checks of a save.
#include <gtest/gtest.h>

#include "core/ErrorSistema.h"
#include "sections/sec2/emisiones/datos/NormaEmisiones.h"
#include "sections/sec2/emisiones/datos/Tabla23.h"
#include "sections/sec2/emisiones/datos/Verificacion23.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::pruebas {
namespace {

using sec2::DatosMedicion;
using sec2::Emision23;

// ----------------------------------------------------------------------------- formulas and bands

// 100 of the average, a stack of 50 m3/min at 150 °C and 585 mm Hg, 8000 hours, 2000 kg and 3 t
// of products.
DatosMedicion Medicion_De_Ejemplo() {
  DatosMedicion d;
  d.C = 100;
  d.Q = 50;
  d.T = 150;
  d.P = 585;
  d.H = 8000;
  d.totalKg = 2000;
  d.totalT = 3;
  return d;
}

TEST(FormulasMedicion, CadaFormulaDaLaEmisionAnualYLasDePpmPidenTemperaturaYPresion) {
  DatosMedicion d = Medicion_De_Ejemplo();
  const double vm28 = (150 + 273.15) * 0.082057833 / ((585.0 / 760) * 28);
  const double vm46 = (150 + 273.15) * 0.082057833 / ((585.0 / 760) * 46.0055);
  const double vm64 = (150 + 273.15) * 0.082057833 / ((585.0 / 760) * 64);
  struct Caso {
    const char* calculo;
    const char* u;
    double esperado;
  };
  const Caso casos[] = {
      {"EMISIÓN ANUAL DE CO", "ppm", 100 * 1e-6 / vm28 * 3000 * 8000},
      {"EMISION ANUAL NOx", "ppm", 100 * 1e-6 / vm46 * 3000 * 8000},
      {"EMISION ANUAL PST y OTROS", "mg/m3", 100 / 1e6 * 3000 * 8000},
      {"NOX -Vidrio", "kg/t", 100 * (3 + 2)},
      {"Partículas -40", "kg/h", 100 * 8000},
      {"EMISION ANUAL SO2", "ppm", 100 * 1e-6 / vm64 * 3000 * 8000},
      {"Dioxinas y furanos", "ng/m3", 100 * 1e-9 / 0.978519648 * 50 * 8000 * 60 / 1000},
      {"SO2-039", "kg/t", 100 * (3 + 2)},
      {"SO2 y Neblinas-046", "g/kg", 100 * (2000 + 3000)},
  };
  for (const Caso& c : casos) {
    const auto e = sec2::Emision_Por_Formula(QString::fromUtf8(c.calculo), QString::fromUtf8(c.u), d);
    ASSERT_TRUE(e.has_value()) << c.calculo;
    EXPECT_NEAR(*e, c.esperado, std::abs(c.esperado) * 1e-12) << c.calculo;
  }
  // Another unit than the formula's gives nothing.
  EXPECT_FALSE(sec2::Emision_Por_Formula(QStringLiteral("EMISION ANUAL NOx"), QStringLiteral("mg/m3"), d));

  // A pressure that was never reported is taken as one atmosphere, so the ppm formulas of the
  // usual boiler, whose stack window asks for none, still give a figure to judge.
  {
    DatosMedicion sinPresion = d;
    sinPresion.P = 0;
    const double vm760 = (150 + 273.15) * 0.082057833 / 46.0055;
    const auto e =
        sec2::Emision_Por_Formula(QStringLiteral("EMISION ANUAL NOx"), QStringLiteral("ppm"), sinPresion);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(*e, 100 * 1e-6 / vm760 * 3000 * 8000, 1e-9);
  }
  // A stack temperature of 0 disables the three ppm formulas of listed pollutants, not those of
  // other pollutants (which use a fixed divisor).
  for (double DatosMedicion::*campo : {&DatosMedicion::T}) {
    DatosMedicion sin = d;
    sin.*campo = 0;
    for (const char* f : {"EMISIÓN ANUAL DE CO", "EMISION ANUAL NOx", "EMISION ANUAL SO2"})
      EXPECT_FALSE(sec2::Emision_Por_Formula(QString::fromUtf8(f), QStringLiteral("ppm"), sin)) << f;
    sin.listado = false;
    EXPECT_NEAR(*sec2::Emision_Por_Formula(QStringLiteral("EMISION ANUAL NOx"), QStringLiteral("ppm"), sin),
                100 * 1e-6 / 0.978519648 * 3000 * 8000, 1e-6);
    EXPECT_FALSE(
        sec2::Emision_Por_Formula(QStringLiteral("EMISIÓN ANUAL DE CO"), QStringLiteral("ppm"), sin));
    EXPECT_NEAR(
        *sec2::Emision_Por_Formula(QStringLiteral("EMISIÓN ANUAL DE CO"), QStringLiteral("mg/m3"), sin),
        100 / 1e6 * 3000 * 8000, 1e-6);
  }
  // Production in tonnes alone still feeds the production formulas; none at all disables them.
  DatosMedicion toneladas = d;
  toneladas.totalKg = 0;
  EXPECT_DOUBLE_EQ(
      *sec2::Emision_Por_Formula(QStringLiteral("SO2 y Neblinas-046"), QStringLiteral("g/kg"), toneladas),
      100 * 3000.0);
  toneladas.totalT = 0;
  EXPECT_FALSE(sec2::Emision_Por_Formula(QStringLiteral("NOX -Vidrio"), QStringLiteral("kg/t"), toneladas));
}

TEST(BandaMedicion, LosBordesDel25PorCientoPasanEnGramosKilosYToneladas) {
  // E = 100 kg a year.
  struct Caso {
    double A;
    int U;
    bool pasa;
  };
  const Caso casos[] = {
      {75, 2, true},     {125, 2, true},     {74.9, 2, false},   {125.1, 2, false},
      {0.075, 3, true},  {0.125, 3, true},   {0.0749, 3, false}, {0.1251, 3, false},
      {75000, 31, true}, {125000, 31, true}, {74999, 31, false}, {125001, 31, false},
  };
  for (const Caso& c : casos) {
    const auto r = sec2::Dentro_Banda_Medicion(100, false, c.A, c.U);
    ASSERT_TRUE(r.has_value()) << c.A;
    EXPECT_EQ(*r, c.pasa) << c.A << " unit " << c.U;
  }
  // The grams formula: E = 100 000 g is 100 kg and 0.1 t.
  EXPECT_TRUE(*sec2::Dentro_Banda_Medicion(100000, true, 125, 2));
  EXPECT_TRUE(*sec2::Dentro_Banda_Medicion(100000, true, 0.075, 3));
  EXPECT_FALSE(*sec2::Dentro_Banda_Medicion(100000, true, 0.126, 3));
  // A quantity or an emission that is not positive is not judged.
  EXPECT_FALSE(sec2::Dentro_Banda_Medicion(100, false, 0, 2).has_value());
  EXPECT_FALSE(sec2::Dentro_Banda_Medicion(0, false, 5, 2).has_value());
}

TEST(BandaFactores, LaMitadDelValorRecalculadoEnToneladas) {
  // R = 2 t.
  EXPECT_TRUE(sec2::Dentro_Banda_Factores(2, 1, QStringLiteral("3")));
  EXPECT_TRUE(sec2::Dentro_Banda_Factores(2, 3, QStringLiteral("3")));
  EXPECT_FALSE(sec2::Dentro_Banda_Factores(2, 0.99, QStringLiteral("3")));
  EXPECT_FALSE(sec2::Dentro_Banda_Factores(2, 3.01, QStringLiteral("3")));
  EXPECT_TRUE(sec2::Dentro_Banda_Factores(2, 2500, QStringLiteral("2")));
  EXPECT_FALSE(sec2::Dentro_Banda_Factores(2, 3100000, QStringLiteral("31")));
}

// ----------------------------------------------------------------------------- on the database

class Recalculo23 : public BaseAbierta {
 protected:
  QString Clave() const { return core::G().gsReporte[0]; }
  // Process `ptem` shown as "P<ptem>", emitting to air, its own generation point with `horas`.
  void Proceso(int ptem, double horas) {
    Inserta(
        "INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_nomb, depro_aire) "
        "VALUES (?, ?, ?, ?, 'SI')",
        {Clave(), ptem, QStringLiteral("P%1").arg(ptem), QStringLiteral("Proceso %1").arg(ptem)});
    Inserta("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop) VALUES (?, ?, '028', ?)",
            {Clave(), ptem, horas});
    Inserta("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, ?, ?)",
            {Clave(), ptem, ptem});
  }
  void Combustible(int ptem, const char* clave, double cantidad, const char* unidad) {
    Inserta(
        "INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc, comb_conu) VALUES (?, ?, ?, "
        "?, ?)",
        {Clave(), ptem, QString::fromLatin1(clave), cantidad, QString::fromLatin1(unidad)});
  }
  void Emision(const char* codigo, int ptem, double cantidad, const char* unidad, const char* metodo) {
    Inserta(
        "INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid, eatm_mest) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {Clave(), QString::fromLatin1(codigo), ptem, cantidad, QString::fromLatin1(unidad),
         QString::fromLatin1(metodo)});
  }
  void Otra(const QString& nombre, int ptem, double cantidad, const char* unidad, const char* metodo) {
    Inserta(
        "INSERT INTO OEMIATM (eatm_clve_sis, eatm_nombre, eatm_ptem, eatm_cant, eatm_unid, eatm_mest) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {Clave(), nombre, ptem, cantidad, QString::fromLatin1(unidad), QString::fromLatin1(metodo)});
  }
  QString Unidad(const char* abreviatura) {
    auto rs = Base().OpenRecordset("SELECT ctun_clve FROM CATUNID WHERE ctun_abre = ?",
                                   {QString::fromLatin1(abreviatura)}, db::dbOpenSnapshot);
    const QString clave = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
    rs.Close();
    return clave;
  }
  void Chimenea(int ptem, double flujo, double temperatura, double presion) {
    Inserta(
        "INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem, duce_gavo, duce_tms, duce_pdg) VALUES (?, ?, ?, ?, "
        "?)",
        {Clave(), ptem, flujo, temperatura, presion});
  }
  // A table 2.2 average of a catalogued parameter.
  void Medicion(int ptem, int norma, int parametro, double promedio, const char* unidad) {
    Inserta(
        "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_cant_prom, "
        "copn_unid_prom) VALUES (?, ?, ?, ?, ?, ?)",
        {Clave(), ptem, norma, parametro, promedio, Unidad(unidad)});
  }
  QString Factores(const QString& actividad = {}) {
    return sec2::Recalcula_Factores_Emision(Base(), Clave(), actividad);
  }
};

TEST_F(Recalculo23, UnaCalderaDeGasNaturalSeJuzgaConElFactorAp42DeLosNOx) {
  Proceso(1, 8000);
  Combustible(1, "GN", 1e6, "8");  // a million cubic metres: 1.602 t of NOx
  Emision("NO", 1, 1.6, "3", "FE");
  EXPECT_EQ(Factores(), "");
  Base().Execute("UPDATE EMIATM SET eatm_cant = 5", db::dbFailOnError);
  EXPECT_EQ(Factores(), QStringLiteral("P1(Óxidos de nitrógeno)"));
  // In kilograms the same check holds; a direct measurement is never recomputed here.
  Base().Execute("UPDATE EMIATM SET eatm_cant = 1602, eatm_unid = '2'", db::dbFailOnError);
  EXPECT_EQ(Factores(), "");
  Base().Execute("UPDATE EMIATM SET eatm_cant = 9, eatm_mest = 'MD'", db::dbFailOnError);
  EXPECT_EQ(Factores(), "");
  // A pollutant the user names: "NOx" meets the AP-42 row through its abbreviation.
  Otra(QStringLiteral("NOx"), 1, 20, "3", "FE-AP42");
  EXPECT_EQ(Factores(), QStringLiteral("P1(NOx)"));
}

TEST_F(Recalculo23, ElFactorIpccVaAntesQueElAp42YElAzufreSoloMultiplicaAlSo2DeAceites) {
  Proceso(1, 8000);
  Combustible(1, "GN", 1e6, "8");
  // Carbon dioxide has an IPCC row (about 2192.6 t); in tonnes of gas IPCC gives no factor and
  // AP-42 is not read either.
  Emision("BO", 1, 2190, "3", "FE");
  EXPECT_EQ(Factores(), "");
  Base().Execute("UPDATE EMIATM SET eatm_cant = 4000", db::dbFailOnError);
  EXPECT_EQ(Factores(), QStringLiteral("P1(Bióxido de carbono)"));
  // Activity 73 never judges its carbon dioxide.
  EXPECT_EQ(Factores(QStringLiteral("73")), "");

  // Diesel: AP-42 sulphur dioxide per percent of sulphur, times the content of table 1.4.1.
  Base().Execute("DELETE FROM EMIATM", db::dbFailOnError);
  Base().Execute("DELETE FROM CONSCOMB", db::dbFailOnError);
  Combustible(1, "DI", 1000, "8");
  const double factor = [&] {
    auto rs = Base().OpenRecordset(
        "SELECT ap42_m3 FROM CATAP42 WHERE ap42_contam_ZOLP_ZQV = 'Bioxido de azufre' "
        "AND ap42_combus = 'DI'",
        db::dbOpenSnapshot);
    return rs.Fields(0).Value().toDouble();
  }();
  ASSERT_GT(factor, 0);
  Emision("BA", 1, factor * 1000, "3", "FE");  // right without sulphur content (taken as 1)
  EXPECT_EQ(Factores(), "");
  Inserta("INSERT INTO CONENER (coen_clve_sis, coen_arco, coen_tsum, coen_cazu) VALUES (?, 'SA', 'DI', 3)",
          {Clave()});
  EXPECT_EQ(Factores(), QStringLiteral("P1(Bioxido de azufre)")) << "now three times as much is expected";
  Base().Execute("UPDATE EMIATM SET eatm_cant = eatm_cant * 3", db::dbFailOnError);
  EXPECT_EQ(Factores(), "");
}

TEST_F(Recalculo23, LasDioxinasPasanConUnGramoYFallanConMasDeUnGramo) {
  Otra(QStringLiteral("Dioxinas y furanos totales"), 1, 1, "31", "MD");
  EXPECT_EQ(sec2::Revisa_Dioxinas_Furanos(Base(), Clave()), "0");
  Otra(QStringLiteral("Policlorodibenzo FURANOS"), 1, 0.0000011, "3", "MD");
  EXPECT_EQ(sec2::Revisa_Dioxinas_Furanos(Base(), Clave()), "1");
  Base().Execute("UPDATE OEMIATM SET eatm_cant = 0.001 WHERE eatm_unid = '3'", db::dbFailOnError);
  Otra(QStringLiteral("Mercurio"), 1, 50, "2", "MD");
  EXPECT_EQ(sec2::Revisa_Dioxinas_Furanos(Base(), Clave()), "1") << "0.001 t is a kilogram";
  Base().Execute("UPDATE OEMIATM SET eatm_cant = 0 WHERE eatm_unid = '3'", db::dbFailOnError);
  EXPECT_EQ(sec2::Revisa_Dioxinas_Furanos(Base(), Clave()), "0");
}

TEST_F(Recalculo23, UnProcesoQueOperaSinEmisionesSeListaAunSinTabla22) {
  Proceso(1, 8000);
  Proceso(2, 0);     // does not operate
  Proceso(3, 4000);  // reports only another pollutant
  Otra(QStringLiteral("Amoniaco"), 3, 2, "3", "MM");
  const sec2::Hallazgos23 h = sec2::Verifica_Emisiones(Base(), Clave(), {});
  EXPECT_EQ(h.sListaProcesosSinEmision, "P1");
  Emision("NO", 1, 1, "3", "MM");
  EXPECT_EQ(sec2::Verifica_Emisiones(Base(), Clave(), {}).sListaProcesosSinEmision, "");
}

// The parameters of the combustion norm as the database ships them.
constexpr int kNormaCombustion = 13;
constexpr int kParticulas = 63, kNox = 65, kCO = 66;

TEST_F(Recalculo23, CadaFormulaDelCatalogoEnviadoDaUnaEmisionYNombraUnParametroDeSuNorma) {
  DatosMedicion d = Medicion_De_Ejemplo();
  auto rs =
      Base().OpenRecordset("SELECT nomClve, contam, unidad, calculo FROM CATFORMMD", db::dbOpenSnapshot);
  int filas = 0;
  for (; !rs.Eof(); rs.MoveNext(), ++filas) {
    const QString norma = rs.Fields(0).Value().toString();
    const QString contaminante = rs.Fields(1).Value().toString();
    const QString unidad = rs.Fields(2).Value().toString();
    const QString calculo = rs.Fields(3).Value().toString();
    SCOPED_TRACE((norma + " " + contaminante + " " + unidad + " " + calculo).toStdString());
    d.listado = !sec2::Codigo_Contaminante_Listado(contaminante).isEmpty();
    const auto e = sec2::Emision_Por_Formula(calculo, unidad, d);
    ASSERT_TRUE(e.has_value());
    EXPECT_GT(*e, 0);
    // The row is found only through a parameter that table 2.2 can report under its norm.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CATEQNORMA WHERE eqno_normp = ? AND eqno_param = ?",
                     {norma, contaminante}),
              1);
  }
  rs.Close();
  EXPECT_GT(filas, 0);
}

TEST_F(Recalculo23, LaMedicionDirectaCompruebaLoReportadoYAnotaLoQueFalta) {
  Proceso(1, 8000);
  Chimenea(1, 50, 150, 585);
  Medicion(1, kNormaCombustion, kNox, 100, "ppm");
  Medicion(1, kNormaCombustion, kCO, 100, "ppm");  // no "MC" row in table 2.3
  const double vm = (150 + 273.15) * 0.082057833 / ((585.0 / 760) * 46.0055);
  const double kg = 100 * 1e-6 / vm * 3000 * 8000;
  Emision("NO", 1, kg / 1000 * 1.25, "3", "MD");  // the upper edge, in tonnes

  sec2::Hallazgos23 h;
  long norma = kNormaCombustion;
  sec2::Recalcula_Medicion_Directa(Base(), Clave(), 1, kNormaCombustion, norma, h);
  EXPECT_EQ(h.sListaContaminantesFuera, "");
  EXPECT_EQ(h.sListaSinEmision, "P1(CO)");
  Base().Execute("UPDATE EMIATM SET eatm_cant = eatm_cant * 1.01", db::dbFailOnError);
  sec2::Recalcula_Medicion_Directa(Base(), Clave(), 1, kNormaCombustion, norma, h);
  EXPECT_EQ(h.sListaContaminantesFuera, "Nox");
  EXPECT_EQ(h.sListaEquiposFuera, "P1-028");
  EXPECT_EQ(h.sListaSinEmision, "P1(CO), P1(CO)") << "each run appends again";
  // Another method is noted, not recomputed; a quantity equal to the average is noted too.
  Base().Execute("UPDATE EMIATM SET eatm_mest = 'FE', eatm_cant = 100", db::dbFailOnError);
  sec2::Hallazgos23 otra;
  sec2::Recalcula_Medicion_Directa(Base(), Clave(), 1, kNormaCombustion, norma, otra);
  EXPECT_EQ(otra.sListaMetodoNoMD, "Nox");
  EXPECT_EQ(otra.sValorIgual, "Son iguales");
  EXPECT_EQ(otra.sListaContaminantesFuera, "");
}

TEST_F(Recalculo23, LasParticulasDeLaNormaDeCombustionSeComparanConLasReportadasComoPST) {
  Proceso(1, 8000);
  Chimenea(1, 50, 150, 585);
  Medicion(1, kNormaCombustion, kParticulas, 100, "mg/m3");
  const double kg = 100 / 1e6 * 3000 * 8000;  // 2400 kg
  struct Caso {
    double reportado;
    const char* fuera;
  };
  for (const Caso& c : {Caso{kg, ""}, Caso{kg * 2, "Particulas"}}) {
    Base().Execute("DELETE FROM EMIATM", db::dbFailOnError);
    Emision("PS", 1, c.reportado, "2", "MD");
    sec2::Hallazgos23 h;
    long norma = kNormaCombustion;
    sec2::Recalcula_Medicion_Directa(Base(), Clave(), 1, kNormaCombustion, norma, h);
    EXPECT_EQ(h.sListaSinEmision, "") << c.reportado;
    EXPECT_EQ(h.sListaContaminantesFuera, c.fuera) << c.reportado;
  }
}

// The whole save's pass with the program's own norm stage: a natural-gas boiler of an existing
// source whose stack measured 155 ppm of nitrogen oxides emits about 7588 kg a year.
TEST_F(Recalculo23, UnaCalderaQueReporta1KgDeNOxPorMedicionDirectaSeSenala) {
  Proceso(1, 8000);
  Inserta("UPDATE PROCOM SET prco_ccde = 100, prco_cecu = ? WHERE prco_ptem = 1", {Unidad("cc")});
  Combustible(1, "GN", 1e6, "8");
  Inserta("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, ?, '15/06/2000')",
          {core::G().gsReporte[1], QString::number(core::G().gnAnioReporte)});
  Chimenea(1, 100, 150, 585);
  Medicion(1, kNormaCombustion, kNox, 155, "ppm");
  Medicion(1, kNormaCombustion, kCO, 20, "ppm");
  const double vm = (150 + 273.15) * 0.082057833 / ((585.0 / 760) * 46.0055);
  const double kg = 155 * 1e-6 / vm * 6000 * 8000;
  ASSERT_NEAR(kg, 7588, 1);
  const double vmCO = (150 + 273.15) * 0.082057833 / ((585.0 / 760) * 28);
  Emision("MC", 1, 20 * 1e-6 / vmCO * 6000 * 8000, "2", "MD");

  sec2::Registra_Evalua_Norma_Punto(&sec2::Evalua_Norma_Punto_Emisiones);
  Emision("NO", 1, 1, "2", "MD");
  const sec2::Hallazgos23 h = sec2::Verifica_Emisiones(Base(), Clave(), {});
  Base().Execute("UPDATE EMIATM SET eatm_cant = ? WHERE eatm_tcon_cas = 'NO'", {kg}, db::dbFailOnError);
  const sec2::Hallazgos23 bien = sec2::Verifica_Emisiones(Base(), Clave(), {});
  sec2::Registra_Evalua_Norma_Punto(nullptr);
  EXPECT_EQ(h.sListaContaminantesFuera, "Nox");
  EXPECT_EQ(h.sListaEquiposFuera, "P1-028");
  EXPECT_EQ(h.sListaSinEmision, "");
  EXPECT_EQ(bien.sListaContaminantesFuera, "");
}

// The stack window collects no gas pressure: the boiler's measured NOx is still cross-checked,
// at one atmosphere.
TEST_F(Recalculo23, SinPresionDelGasLaMedicionEnPpmSeJuzgaA760) {
  Proceso(1, 8000);
  Inserta("UPDATE PROCOM SET prco_ccde = 100, prco_cecu = ? WHERE prco_ptem = 1", {Unidad("cc")});
  Combustible(1, "GN", 1e6, "8");
  Inserta("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, ?, '15/06/2000')",
          {core::G().gsReporte[1], QString::number(core::G().gnAnioReporte)});
  Inserta(
      "INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem, duce_gavo, duce_tms, duce_pdg) VALUES (?, 1, 100, 150, "
      "NULL)",
      {Clave()});
  Medicion(1, kNormaCombustion, kNox, 155, "ppm");
  Medicion(1, kNormaCombustion, kCO, 20, "ppm");
  const double kg = 155 * 1e-6 / ((150 + 273.15) * 0.082057833 / 46.0055) * 6000 * 8000;
  Emision("MC", 1, 20 * 1e-6 / ((150 + 273.15) * 0.082057833 / 28) * 6000 * 8000, "2", "MD");
  sec2::Registra_Evalua_Norma_Punto(&sec2::Evalua_Norma_Punto_Emisiones);
  Emision("NO", 1, 1, "2", "MD");
  const sec2::Hallazgos23 mal = sec2::Verifica_Emisiones(Base(), Clave(), {});
  Base().Execute("UPDATE EMIATM SET eatm_cant = ? WHERE eatm_tcon_cas = 'NO'", {kg}, db::dbFailOnError);
  const sec2::Hallazgos23 bien = sec2::Verifica_Emisiones(Base(), Clave(), {});
  sec2::Registra_Evalua_Norma_Punto(nullptr);
  EXPECT_EQ(mal.sListaContaminantesFuera, "Nox");
  EXPECT_EQ(bien.sListaContaminantesFuera, "");
}

// Stands in for the applicable-norm stage: every pair passes its norm check once.
std::vector<std::pair<int, long>> gParesEvaluados;
std::vector<int> NormaSiempreAplica(db::Database&, const QString&, int punto, long norma) {
  gParesEvaluados.emplace_back(punto, norma);
  return {punto};
}

TEST_F(Recalculo23, ElRecorridoDeLaTabla22SaltaLaNorma1YRecalculaLoQueLaNormaDevuelve) {
  Proceso(1, 8000);
  for (int norma : {1, kNormaCombustion}) Medicion(1, norma, kNox, 10, "ppm");
  // Until a norm stage is registered no pair is recomputed.
  EXPECT_EQ(sec2::Verifica_Emisiones(Base(), Clave(), {}).sListaSinEmision, "");
  gParesEvaluados.clear();
  sec2::Registra_Evalua_Norma_Punto(&NormaSiempreAplica);
  const sec2::Hallazgos23 h = sec2::Verifica_Emisiones(Base(), Clave(), {});
  sec2::Registra_Evalua_Norma_Punto(nullptr);
  ASSERT_EQ(gParesEvaluados.size(), 1u);
  EXPECT_EQ(gParesEvaluados[0], (std::pair<int, long>{1, kNormaCombustion}));
  EXPECT_EQ(h.sListaSinEmision, "P1(Nox)");
}

TEST_F(Recalculo23, UnNumeroDeProcesoGuardadoFueraDeLosEnterosCortosSeRechaza) {
  Proceso(1, 8000);
  sec2::Guarda_Emisiones(Base(), Clave(), QStringLiteral("NO"), {Emision23{{}, "P1", "1.5", "ton", "MD"}});
  // As a file written elsewhere may hold them: the layer's own type rules would refuse them.
  Base().Execute(QStringLiteral("DROP TRIGGER IF EXISTS zqv_tipo_DESCPRO_ai"), db::dbFailOnError);
  for (const char* numero : {"1e300", "-1e300", "2147483648", "-2147483649", "32768", "-32769"}) {
    SCOPED_TRACE(numero);
    Base().Execute(QStringLiteral("DELETE FROM DESCPRO WHERE depro_subn = 'P9'"), db::dbFailOnError);
    Inserta(
        "INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_aire) VALUES (?, ?, 'P9', 'SI')",
        {Clave(), QString::fromLatin1(numero).toDouble()});
    try {
      sec2::Guarda_Emisiones(Base(), Clave(), QStringLiteral("NO"), {Emision23{{}, "P9", "2", "kg", "MD"}});
      ADD_FAILURE() << "the row was written";
    } catch (const core::ErrorSistema& e) {
      EXPECT_EQ(e.Number(), 6);
    }
    // Nothing of the save was written: the stored row stays.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM WHERE eatm_cant = 1.5"), 1);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 1);
  }
}

TEST_F(Recalculo23, ElGuardadoEsTodoONadaYLosValoresVanLigados) {
  Proceso(1, 8000);
  Inserta("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_aire) VALUES (?, 7, ?, 'SI')",
          {Clave(), QStringLiteral("P'7")});
  sec2::Guarda_Emisiones(
      Base(), Clave(), QStringLiteral("NO"),
      {Emision23{{}, "P1", "1.5", "ton", "FE-AP42:AP-42 1.4"}, Emision23{{}, "P'7", "2", "kg", "MD"}});
  auto filas = sec2::Lee_Emisiones(Base(), Clave(), QStringLiteral("NO"));
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].punto, "P1");
  EXPECT_EQ(filas[0].metodo, "FE-AP42:AP-42 1.4");
  EXPECT_EQ(filas[1].punto, "P'7");
  EXPECT_EQ(filas[1].unidad, "kg");
  EXPECT_EQ(
      Cuenta("SELECT COUNT(*) FROM EMIATM WHERE eatm_ptem = 7 AND eatm_otro_om IS NULL AND eatm_unid = '2'"),
      1);

  // A quantity that is no number writes nothing: the stored rows stay.
  EXPECT_THROW(
      sec2::Guarda_Emisiones(Base(), Clave(), QStringLiteral("NO"), {Emision23{{}, "P1", "x", "ton", "MD"}}),
      core::ErrorSistema);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 2);

  // Other pollutants keep their name; another pollutant's rows are untouched by the rewrite.
  sec2::Guarda_Emisiones(Base(), Clave(), sec2::kCodigoOtros,
                         {Emision23{"Benceno'", "P1", "3", "g", "MM:balance"}});
  sec2::Guarda_Emisiones(Base(), Clave(), QStringLiteral("NO"), {});
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 0);
  filas = sec2::Lee_Emisiones(Base(), Clave(), sec2::kCodigoOtros);
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].nombre, "Benceno'");
  EXPECT_EQ(filas[0].metodo, "MM:balance");
}

}  // namespace
}  // namespace zqv::pruebas
