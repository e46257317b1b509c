/*
 * Checks how Tiene_Licencia_Ambiental answers from the jurisdiction in the shared globals and the
 * three licence columns of the report's header row. Each case first writes that row with
 * Encabezado and then sets the jurisdiction. A separate test covers the answer when no row matches
 * the report's year or NRA.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "core/Globales.h"
#include "core/Permisos.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::core {
namespace {

struct CasoLicencia {
  const char* jurisdiccion;
  QVariant lau, lf, lfEstatal;  // a null QVariant is a Null column
  bool esperado;
  const char* porque;
};

void PrintTo(const CasoLicencia& c, std::ostream* os) { *os << c.jurisdiccion << ": " << c.porque; }

// Even "" gives a QVariant that is not null, so T("") stands for a column with empty text and
// QVariant() for a Null one.
QVariant T(const char* s) { return QString::fromUtf8(s); }

// The same text weighs differently by column: NA as LAU grants a federal report its licence, while
// "no aplica" as LF does not.
const CasoLicencia kLicencias[] = {
    {"F", T("NA"), QVariant(), QVariant(), true, "any LAU text counts as a licence"},
    {"F", QVariant(), T("no aplica"), QVariant(), false, "LF compared in capitals"},
    {"F", T(""), T(" NA"), QVariant(), true, "nothing is trimmed"},
    {"F", T(""), T("N/A"), QVariant(), true, "no slash form in the lists"},
    {"F", T(""), T(""), T(""), false, "federal without any licence"},
    {"F", QVariant(), T("En TrÁmite"), QVariant(), true, "accented word in any mix of cases"},
    {"F", QVariant(), T("en tramite"), QVariant(), true, "unaccented word"},
    {"F", QVariant(), T("no tiene"), QVariant(), false, "not-held word"},
    {"F", QVariant(), T("LF-09-123"), QVariant(), true, "a licence number"},
    {"E", T(""), T(""), T(""), true, "state without a state licence"},
    {"E", T("LAU-1"), T(""), T("12345"), false, "a LAU takes Sections I and II out of the state report"},
    {"E", QVariant(), T("NA"), T("n.a."), false, "state licence not applicable"},
    {"E", QVariant(), QVariant(), T("ENTRÁMITE"), true, "state licence in process"},
    {"", T(""), T(""), T(""), true, "no jurisdiction"},
};

// BaseAbierta already brings the gtest fixture, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class PermisosTest : public pruebas::BaseAbierta, public ::testing::WithParamInterface<CasoLicencia> {};

TEST_P(PermisosTest, LicenciasDelEncabezado) {
  const CasoLicencia& c = GetParam();
  Encabezado(c.lau, c.lf, c.lfEstatal);
  G().gsJurisdiccion = QString::fromLatin1(c.jurisdiccion);
  EXPECT_EQ(Tiene_Licencia_Ambiental(), c.esperado) << c.porque;
}

INSTANTIATE_TEST_SUITE_P(Casos, PermisosTest, ::testing::ValuesIn(kLicencias));

using PermisosSinEncabezadoTest = pruebas::BaseAbierta;

TEST_F(PermisosSinEncabezadoTest, SinFilaDelAnioLaRespuestaEsSi) {
  Encabezado({}, QStringLiteral("NA"), {}, QStringLiteral("2014"));
  G().gsJurisdiccion = QStringLiteral("F");
  EXPECT_TRUE(Tiene_Licencia_Ambiental());
  G().gnAnioReporte = 2014;
  // The row's LF of NA refuses once the year matches, which shows that the yes above came from
  // finding no row.
  EXPECT_FALSE(Tiene_Licencia_Ambiental());
  // The NRA is a bound value: a quote in it finds nothing instead of breaking the query.
  G().gsReporte[1] = QStringLiteral("A' OR '1'='1");
  EXPECT_TRUE(Tiene_Licencia_Ambiental());
}

}  // namespace
}  // namespace zqv::core
