/*
 * Checks the functions that take apart the text of table cells: a storage form into code, free
 * text, capacity and unit, a comma list into its elements, and a supply name into fuel, water or
 * neither. The storage cases run from one parameterised test.
 */
#include <gtest/gtest.h>

#include "sections/sec1/tablas/DatosTablas.h"

namespace zqv::pruebas {
namespace {

// The cell text first, then the four pieces expected from it; an empty string means that the piece
// is absent.
struct CasoForma {
  const char* item;
  const char* codigo;
  const char* otra;
  const char* capacidad;
  const char* unidad;
};

// GoogleTest finds this through the namespace of the type, so it must stay beside CasoForma.
// Failures then show the cell text instead of raw bytes.
void PrintTo(const CasoForma& c, std::ostream* os) { *os << '"' << c.item << '"'; }

class ElementoAlmacen : public ::testing::TestWithParam<CasoForma> {};

TEST_P(ElementoAlmacen, SeparaCodigoTextoYCapacidad) {
  const CasoForma c = GetParam();
  const sec1::FormaAlmacenamiento f = sec1::Separa_Forma_Almacenamiento(QString::fromUtf8(c.item));
  EXPECT_EQ(f.codigo, QString::fromUtf8(c.codigo));
  EXPECT_EQ(f.otra, QString::fromUtf8(c.otra));
  EXPECT_EQ(f.capacidad, QString::fromUtf8(c.capacidad));
  EXPECT_EQ(f.unidad, QString::fromUtf8(c.unidad));
}

// A colon brings in free text and brackets a capacity: "CIL [ 20  m3 ]" gives 20 and m3 whatever
// the spacing, and "CIL[m3]" a unit without a quantity.
INSTANTIATE_TEST_SUITE_P(Formas, ElementoAlmacen,
                         ::testing::Values(CasoForma{"TAN", "TAN", "", "", ""},
                                           CasoForma{"OF:Silo viejo", "OF", "Silo viejo", "", ""},
                                           CasoForma{" OF : bolsa ", "OF", "bolsa", "", ""},
                                           CasoForma{"OF:na", "OF", "na", "", ""},
                                           CasoForma{"CIL[20 m3]", "CIL", "", "20", "m3"},
                                           CasoForma{"CIL [ 20  m3 ]", "CIL", "", "20", "m3"},
                                           CasoForma{"CIL[m3]", "CIL", "", "", "m3"},
                                           // Free text wins over a capacity.
                                           CasoForma{"OF:tolva[5 t]", "OF", "tolva", "", ""}));

TEST(ElementosCelda, SeparaPorComasSinVacios) {
  EXPECT_EQ(sec1::Separa_Elementos(QStringLiteral(" 3 , 5,,7 ")),
            (QStringList{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")}));
  EXPECT_TRUE(sec1::Separa_Elementos(QStringLiteral(" , ")).isEmpty());
}

// Fuel needs the whole name or chemical to equal a word of the list, ignoring case, so "Diesel
// industrial" fails. Water needs just a part, so "Aguarrás" passes.
TEST(InsumosEspeciales, CombustibleSoloPorNombreCompletoYAguaPorContenido) {
  const QStringList palabras = {QStringLiteral("DIESEL"), QStringLiteral("GAS LP")};
  EXPECT_TRUE(sec1::Es_Insumo_Combustible(QStringLiteral("Diesel"), QString(), palabras));
  EXPECT_FALSE(sec1::Es_Insumo_Combustible(QStringLiteral("Diesel industrial"), QString(), palabras));
  EXPECT_TRUE(sec1::Es_Insumo_Combustible(QStringLiteral("Comb"), QStringLiteral("gas lp"), palabras));
  EXPECT_TRUE(sec1::Es_Insumo_Agua(QStringLiteral("Aguarrás"), QString()));
  EXPECT_TRUE(sec1::Es_Insumo_Agua(QStringLiteral("X"), QStringLiteral("H2O destilada")));
  // "nd" and "na" name no chemical.
  EXPECT_FALSE(
      sec1::Es_Insumo_Combustible(QStringLiteral("X"), QStringLiteral("NA"), {QStringLiteral("na")}));
}

}  // namespace
}  // namespace zqv::pruebas
