/*
 * Checks two separate conversions: Convierte_Unidades goes from one unit code to another, and
 * Convierte_A_Unidad_Base takes a single code or abbreviation to a base unit. Each has a table of
 * cases run through a parameterized test, where an expected 0 means that no factor exists. The
 * closing tests pin down where the two disagree and what happens when a result is too large for a
 * double. Nothing here uses the globals or a database.
 */
#include <gtest/gtest.h>

#include "core/ConversionUnidades.h"
#include "core/ErrorSistema.h"

using namespace zqv::core;

namespace {

struct Par {
  double cantidad;
  const char* origen;
  const char* destino;
  double esperado;
};

// GoogleTest finds this by the type's namespace and uses it to name the failing case; without it
// the struct would be printed as raw bytes.
void PrintTo(const Par& p, std::ostream* os) { *os << p.cantidad << " " << p.origen << "->" << p.destino; }

class ConversionEntreUnidades : public ::testing::TestWithParam<Par> {};

TEST_P(ConversionEntreUnidades, Factor) {
  const Par p = GetParam();
  // The comparison allows a few units in the last place, relative to the size of the value, so
  // factors as small as 1e-9 are still checked closely.
  EXPECT_DOUBLE_EQ(
      Convierte_Unidades(p.cantidad, QString::fromLatin1(p.origen), QString::fromLatin1(p.destino)),
      p.esperado);
}

// Codes are matched as exact text: "2" to "3" turns 2500 into 2.5, while "02", "2.0" and " 2" find
// no factor. A pair may work in one direction and back, as 3 of "3" gives 3000 of "2".
INSTANTIATE_TEST_SUITE_P(
    Pares, ConversionEntreUnidades,
    ::testing::Values(Par{1, "4", "31", 453.59}, Par{1, "48", "8", 158.98729}, Par{1, "7", "8", 0.15898729},
                      Par{2500, "2", "3", 2.5}, Par{3, "3", "2", 3000}, Par{1, "36", "1", 1e15},
                      Par{1, "35", "3", 1000}, Par{1, "1", "3", 1e-9}, Par{1000, "6", "8", 3.7854},
                      Par{1, "44", "8", 28320}, Par{1, "11", "14", 2.7777778e-7}, Par{2, "15", "12", 7200},
                      Par{1, "13", "14", 0.001}, Par{3, "37", "10", 3e6}, Par{1, "41", "10", 1},
                      Par{1, "52", "50", 1e6},
                      // Pairs without a factor, identities included, convert to 0.
                      Par{1, "5", "5", 0}, Par{1, "4", "4", 0}, Par{1, "9", "9", 0}, Par{1, "13", "13", 0},
                      Par{1, "2", "8", 0}, Par{1, "8", "2", 0}, Par{1, "51", "10", 0}, Par{1, "2", "", 0},
                      Par{1, "", "", 0}, Par{1, "02", "3", 0}, Par{1, "2.0", "3", 0}, Par{1, " 2", "3", 0},
                      Par{1, "2|", "3", 0}));

struct Base {
  double cantidad;
  const char* unidad;
  double esperado;
};

void PrintTo(const Base& b, std::ostream* os) { *os << b.cantidad << " " << b.unidad; }

class ConversionABase : public ::testing::TestWithParam<Base> {};

TEST_P(ConversionABase, Factor) {
  const Base b = GetParam();
  EXPECT_DOUBLE_EQ(Convierte_A_Unidad_Base(b.cantidad, QString::fromLatin1(b.unidad)), b.esperado);
}

// Here a code may carry a leading zero, so "7", "07" and "brr" share one factor. Letter case
// counts in abbreviations: 2000 kg gives 2, but KG gives 0, and MB has a factor while mb has none.
INSTANTIATE_TEST_SUITE_P(
    Unidades, ConversionABase,
    ::testing::Values(Base{1, "brr", 0.2081915}, Base{1, "7", 0.2081915}, Base{1, "07", 0.2081915},
                      Base{1, "MB", 208.1915}, Base{1, "MMB", 208191.5}, Base{1, "01", 1e-9},
                      Base{1, "31", 0.000001}, Base{1, "g", 0.000001}, Base{2000, "kg", 2},
                      Base{1, "Tg", 1e6}, Base{1000, "6", 3.7853}, Base{1, "lb", 0.0004536},
                      Base{1, "ft3", 0.028316846592}, Base{1, "MPC", 28.316846592}, Base{5, "pza", 5},
                      Base{1, "dam3", 1000}, Base{1, "KG", 0}, Base{1, "", 0}, Base{1, "mb", 0},
                      Base{1, "44", 0}, Base{1, "37", 0}, Base{1, "14", 0}));

TEST(ConversionDeUnidades, LasDosTablasDifierenAdrede) {
  // The same 1000 of unit "6" ends in 3.7853 here and 3.7854 below, so sharing one set of factors
  // between the functions would change results.
  EXPECT_DOUBLE_EQ(Convierte_A_Unidad_Base(1000, QStringLiteral("6")), 3.7853);
  EXPECT_DOUBLE_EQ(Convierte_Unidades(1000, QStringLiteral("6"), QStringLiteral("8")), 3.7854);
  EXPECT_NE(Convierte_A_Unidad_Base(1, QStringLiteral("7")),
            Convierte_Unidades(1, QStringLiteral("7"), QStringLiteral("8")));
  EXPECT_NE(Convierte_A_Unidad_Base(1, QStringLiteral("4")),
            Convierte_Unidades(1, QStringLiteral("4"), QStringLiteral("3")));
}

TEST(ConversionDeUnidades, UnResultadoFueraDeRangoEsUnError) {
  // The factor from "36" to "1" is 1e15, so the product would be 1e315, past the largest double of
  // about 1.8e308.
  EXPECT_THROW(Convierte_Unidades(1e300, QStringLiteral("36"), QStringLiteral("1")), ErrorSistema);
  EXPECT_THROW(Convierte_A_Unidad_Base(1e305, QStringLiteral("km3")), ErrorSistema);
  // The range check covers negative results too.
  EXPECT_THROW(Convierte_A_Unidad_Base(-1e305, QStringLiteral("39")), ErrorSistema);
  // Without a factor there is nothing to overflow.
  EXPECT_DOUBLE_EQ(Convierte_Unidades(1e300, QStringLiteral("36"), QStringLiteral("8")), 0);
}

}  // namespace
