// The value rules of the table 2.2 criteria, without a database: gas-flow rows and the flow
// formula, the equipment-limit zones and their unit suppression, the metal groups, efficiency
// bounds and monitoring averages.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/sec2/normas/LimitesNormas.h"
#include "sections/sec2/normas/PromediosYControl.h"

namespace zqv::pruebas {
namespace {

using namespace sec2;

// Checks numeric rules by calling free functions with literal values, so no fixture, window or
// stored data takes part. Many cases sit in small tables walked by a loop, which streams the
// case's name or figures into the message so that a failure can be told apart. The inputs cluster
// on a limit and just beside it, with zero, negative and empty values where a rule treats them
// differently. The metal rules get their limits through a lookup function passed as an argument,
// so they are judged against figures the test itself defines.
TEST(ValoresNormados, RenglonPorGastoYFormula) {
  // Row 0 means that no table row applies. A flow of exactly 5 has none, although 4.99 falls in
  // row 1 and 7.5 in row 2, and 60000 has none either; the formula is tried below at those two
  // flows. The edge at 10 still belongs to row 2, and 10.01 starts row 3.
  const std::pair<double, int> casos[] = {{0, 0},     {4.99, 1},   {5, 0},      {7.5, 2},    {10, 2},
                                          {10.01, 3}, {30000, 19}, {40000, 20}, {50000, 20}, {60000, 0}};
  for (auto [gasto, id] : casos) EXPECT_EQ(Renglon_NOM43_Por_Gasto(gasto), id) << gasto;
  EXPECT_NEAR(Limite_NOM43_Formula(5, false), 1536.17, 0.005);
  EXPECT_NEAR(Limite_NOM43_Formula(5, true), 2304.10, 0.005);
  EXPECT_NEAR(Limite_NOM43_Formula(60000, false), 29.73, 0.005);
  EXPECT_NEAR(Limite_NOM43_Formula(60000, true), 44.59, 0.005);
  // The formula's 5 % allowance at 60000 in the critical zone: 31.2 passes, 31.3 does not.
  const double tope = Limite_NOM43_Formula(60000, false) * 1.05;
  // 29.73 times 1.05 is about 31.22, which lies between the two values tried.
  EXPECT_LE(31.2, tope);
  EXPECT_GT(31.3, tope);
}

TEST(ValoresNormados, LimitesPorZonaYUnidades) {
  struct Caso {
    const char* nombre;
    LimitesNOM040 norma;
    bool zmcm, zc, rp;
    QVariant valor;
    QString unidad;
    bool limite;
    int unidades;
  };
  const LimitesNOM040 pais{10, 10, 10, 50, "mg/m3"};
  const LimitesNOM040 metro{100, 0, 0, 0, "mg/m3"};
  // A true limite is a finding. When the fourth figure is set it replaces the zone figures: 50.0
  // passes although the three zones say 10, and 49.9 is flagged. A zone figure is a ceiling that
  // includes its own value, so 100 passes, while zero, negative and empty values are findings too.
  // If either unit is blank, even 500 against 100 is not judged. A differing unit is counted once
  // per zone that applies, hence 2.
  const Caso casos[] = {
      {"pais exacto, zonas ignoradas", pais, true, true, true, 50.0, "mg/m3", false, 0},
      {"pais distinto", pais, true, false, false, 49.9, "mg/m3", true, 0},
      {"metropolitana en el tope", metro, true, false, false, 100.0, "mg/m3", false, 0},
      {"metropolitana cero", metro, true, false, false, 0.0, "mg/m3", true, 0},
      {"metropolitana negativo", metro, true, false, false, -1.0, "mg/m3", true, 0},
      {"metropolitana vacio", metro, true, false, false, QVariant(), "mg/m3", true, 0},
      {"sin unidad de la norma", {100, 0, 0, 0, ""}, true, false, false, 500.0, "mg/m3", false, 0},
      {"sin unidad reportada", metro, true, false, false, 500.0, "", false, 0},
      {"dos zonas, unidad distinta", {100, 100, 0, 0, "mg/m3"}, true, true, false, 50.0, "kg/h", false, 2},
      {"sin zona", metro, false, false, false, 500.0, "mg/m3", false, 0},
  };
  for (const Caso& c : casos) {
    const VeredictoNOM040 v = Evalua_NOM040(c.norma, c.zmcm, c.zc, c.rp, c.valor, c.unidad);
    EXPECT_EQ(v.limite, c.limite) << c.nombre;
    EXPECT_EQ(v.unidades, c.unidades) << c.nombre;
  }
}

TEST(ValoresNormados, GruposDeMetales) {
  // The table spells "Arsénico" with its accent while the rows below say "Arsenico", so the
  // group's limit must be looked up under the accented name and not under the row's text.
  const auto tabla = [](const QString& p) {
    if (p == QStringLiteral("Arsénico")) return LimiteTablaNOM098{true, QStringLiteral("0.7"), "mg/m3"};
    if (p == QStringLiteral("Plomo")) return LimiteTablaNOM098{true, QStringLiteral("0.7"), "mg/m3"};
    if (p == QStringLiteral("CO")) return LimiteTablaNOM098{true, QStringLiteral("63"), "mg/m3"};
    return LimiteTablaNOM098{};
  };
  const QStringList grupoA{"Selenio", "Arsenico", "Cobalto", "Niquel", "Manganeso", "Estaño"};
  // Only whether ultimo is null matters: null empties the last metal's value, and any other
  // argument leaves it at valor.
  const auto metales = [&](double valor, const QVariant& ultimo = QVariant(0.0)) {
    std::vector<RenglonNOM098> r;
    for (const QString& m : grupoA) r.push_back({m, valor, "mg/m3"});
    if (ultimo.isNull()) r.back().valor = QVariant();
    return r;
  };
  const QString textoA = QStringLiteral("Arsenico, Selenio, Cobalto, Niquel, Manganeso, Estaño");

  // Six metals at 0.5 add up to 3.0, well over 0.7, and still pass: the limit is not applied to
  // their sum.
  auto h = Evalua_NOM098(metales(0.5), tabla);
  EXPECT_TRUE(h.limites.isEmpty());
  EXPECT_TRUE(h.unidades.isEmpty());
  h = Evalua_NOM098(metales(0.8), tabla);
  // The finding is one text for the whole group in a fixed order, with Arsenico first although the
  // rows start with Selenio.
  EXPECT_EQ(h.limites, QStringList{textoA});
  // A member without a value is a finding of the group, not a failure of the save.
  h = Evalua_NOM098(metales(0.5, QVariant()), tabla);
  EXPECT_EQ(h.limites, QStringList{textoA});

  // Three of four lead-group metals: nothing is judged.
  h = Evalua_NOM098({{"Plomo", 9.0, "x"}, {"Cobre", 9.0, "x"}, {"Zinc", 9.0, "x"}}, tabla);
  EXPECT_TRUE(h.limites.isEmpty() && h.unidades.isEmpty());

  // Single parameters: exact value, wrong unit, missing value, a parameter of no group.
  h = Evalua_NOM098(
      {{"CO", 63.0, "mg/m3"}, {"CO", 62.0, "ppm"}, {"CO", QVariant(), "mg/m3"}, {"Otro", 1.0, ""}}, tabla);
  // Repeated names are kept, so a parameter reported in several rows can appear more than once; a
  // unit finding also carries the unit that was reported.
  EXPECT_EQ(h.limites, QStringList({"CO", "CO"}));
  EXPECT_EQ(h.unidades, QStringList{"CO-unid:ppm"});
}

TEST(ValoresNormados, EficienciaYPromedios) {
  struct Caso {
    double minimo, maximo, igual, e;
    bool acepta;
  };
  // A bound of 0 counts as not set. Minimum and maximum are both exclusive: 80 fails against a
  // minimum of 80 and 80.5 passes, 99 fails against a maximum of 99 and 98 passes. The third
  // figure asks for exactly that value.
  const Caso casos[] = {{80, 0, 0, 80, false}, {80, 0, 0, 80.5, true}, {0, 99, 0, 99, false},
                        {0, 99, 0, 98, true},  {60, 90, 0, 60, false}, {60, 90, 0, 90, false},
                        {60, 90, 0, 75, true}, {0, 0, 95, 95, true},   {0, 0, 95, 94, false},
                        {50, 0, 50, 0, true},  {0, 0, 0, 0, true},     {80, 0, 0, 0, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(Eficiencia_Aceptable(c.minimo, c.maximo, c.igual, c.e), c.acepta)
        << c.minimo << " " << c.maximo << " " << c.igual << " " << c.e;

  // Only positive readings enter the average: (10 + 20) / 2 is 15, where all four would give 6.75.
  // The reported figure may differ by 10 %, so 13.5 and 16.5 are the last accepted values.
  const double m[4] = {10, 20, 0, -3};
  for (double p : {15.0, 13.5, 16.5}) EXPECT_TRUE(Promedio_Consistente(m, p)) << p;
  for (double p : {13.4, 16.6, 0.0}) EXPECT_FALSE(Promedio_Consistente(m, p)) << p;
  const double vacios[4] = {0, 0, 0, 0};
  // With no positive reading there is nothing to average, and even a reported 0 is not consistent.
  EXPECT_FALSE(Promedio_Consistente(vacios, 0));
  EXPECT_FALSE(Promedio_Consistente(vacios, 15));
}

}  // namespace
}  // namespace zqv::pruebas
