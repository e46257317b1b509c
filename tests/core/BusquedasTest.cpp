/*
 * Checks the look-ups that fetch one value by key, the ones that find an establishment by its NRA,
 * and the rule that leaves out codes by year. The fixture adds a small table with keys of several
 * types to the database of a temporary folder, which is opened as G().gdbBase. Loading an
 * establishment's activity also depends on gnAnioReporte and writes its result to gsActividad, so
 * that test sets both globals before it calls.
 */
#include <gtest/gtest.h>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace {

using zqv::core::Busca_Valor;
using zqv::core::G;

class Busquedas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    zqv::core::Reinicia_Globales();
    G().gdbBase = zqv::db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    auto& b = G().gdbBase;
    b.Execute(QStringLiteral("CREATE TABLE PRUEBA_CLAVES (k_long INTEGER, k_byte TINYINT, k_single FLOAT, "
                             "k_texto TEXT(20), resultado TEXT(20))"),
              zqv::db::dbFailOnError);
    // The fractions 1.5, 2.5 and 3.5 are exact in binary, so looking up k_single by equality is
    // reliable. The last row has a key but a Null result.
    const QVariantList filas[] = {
        {1, 1, 1.5, QStringLiteral("Smith"), QStringLiteral("uno")},
        {5, 5, 2.5, QStringLiteral("O'Brien"), QStringLiteral("cinco")},
        {7, 7, 3.5, QStringLiteral("Nulo"), QVariant()},
    };
    for (const auto& f : filas)
      b.Execute(QStringLiteral("INSERT INTO PRUEBA_CLAVES VALUES (?, ?, ?, ?, ?)"), f,
                zqv::db::dbFailOnError);
  }
  void TearDown() override {
    G().gdbBase.Close();
    zqv::core::Reinicia_Globales();
  }

  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(Busquedas, BuscaValorPorTipoDeColumnaClave) {
  struct Caso {
    const char* campoClave;
    const char* valor;
    const char* esperado;
  };
  // Positions count from 0, so "3" is k_texto, after k_long, k_byte and k_single. The text with
  // quotes and OR is compared as a plain value and matches no row.
  const Caso casos[] = {
      {"k_long", "5", "cinco"},
      {"k_byte", "5", "cinco"},
      {"k_single", "2.5", "cinco"},
      {"k_texto", "O'Brien", "cinco"},
      {"k_texto", "o'brien", "cinco"},  // the engine's comparison ignores case
      {"3", "Smith", "uno"},            // a numeric text names the column by position
      {"k_long", "7", ""},              // a Null result reads as no match
      {"k_long", "9", ""},
      {"k_texto", "x' OR '1'='1", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Busca_Valor(G().gdbBase, "PRUEBA_CLAVES", c.campoClave, c.valor, "resultado"), c.esperado)
        << c.campoClave << " = " << c.valor;
  }
}

TEST_F(Busquedas, BuscaValorConConsultaYValoresEnlazados) {
  // The source can be a SELECT as well as a table name. The bound 1 fills k_long > ?, which keeps
  // rows 5 and 7, and "0" is the first column of the query, k_texto.
  EXPECT_EQ(Busca_Valor(G().gdbBase, "SELECT k_texto, resultado FROM PRUEBA_CLAVES WHERE k_long > ?", "0",
                        "O'Brien", "resultado", {1}),
            "cinco");
  // Smith has k_long 1, so the query has already dropped that row.
  EXPECT_EQ(Busca_Valor(G().gdbBase, "SELECT k_texto, resultado FROM PRUEBA_CLAVES WHERE k_long > ?", "0",
                        "Smith", "resultado", {1}),
            "");
}

TEST_F(Busquedas, ClaveNoNumericaBajoColumnaNumericaEsError) {
  try {
    Busca_Valor(G().gdbBase, "PRUEBA_CLAVES", "k_long", "5 OR 1=1", "resultado");
    // A numeric column raises an error for text that is not a number, whereas a text column just
    // finds no match.
    FAIL() << "se esperaba un error";
  } catch (const zqv::db::ErrorBD& e) {
    EXPECT_EQ(e.Number(), 3464);
  }
}

TEST_F(Busquedas, NraEnCualquierAnioYActividadDelAnioAbierto) {
  auto& b = G().gdbBase;
  b.Execute(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_ca) VALUES (?, '2014', ?)"),
            {QStringLiteral("ABC01001111A"), QStringLiteral("Fabricación")}, zqv::db::dbFailOnError);
  // The row is from 2014 and no report year has been set yet: this look-up goes by NRA alone.
  EXPECT_TRUE(zqv::core::Existe_NRA(b, "ABC01001111A"));
  EXPECT_FALSE(zqv::core::Existe_NRA(b, "ABC01001111B"));
  EXPECT_FALSE(zqv::core::Existe_NRA(b, "x' OR '1'='1"));

  // The marker shows when nothing is loaded. In 2015 the NRA has no row, and in 2014 an empty NRA
  // is ignored; both leave "previa" in place until the year and the NRA match together.
  G().gsActividad = QStringLiteral("previa");
  G().gnAnioReporte = 2015;
  zqv::core::Carga_Actividad_Establecimiento("ABC01001111A");
  EXPECT_EQ(G().gsActividad, "previa");
  G().gnAnioReporte = 2014;
  zqv::core::Carga_Actividad_Establecimiento("");
  EXPECT_EQ(G().gsActividad, "previa");
  zqv::core::Carga_Actividad_Establecimiento("ABC01001111A");
  EXPECT_EQ(G().gsActividad, "Fabricación");
}

TEST(FiltroAnio, CodigosExcluidosSegunElAnio) {
  struct Caso {
    QVariant codigo;
    int anio;
    bool excluido;
  };
  const Caso casos[] = {
      {5, 2011, false},
      {6, 2011, false},
      {61, 2011, true},
      {62, 2011, true},
      {7, 2011, false},
      {5, 2012, true},
      {6, 2012, true},
      {61, 2012, false},
      {62, 2012, false},
      {QVariant(), 2012, true},
      {QStringLiteral("61"), 2010, true},
  };
  // The third argument is the last year of the older codes: in 2011 codes 61 and 62 are left out,
  // and from 2012 on it is 5 and 6. A text "61" counts as the number.
  for (const auto& c : casos)
    EXPECT_EQ(zqv::core::Excluido_Por_Anio(c.codigo, c.anio, 2011), c.excluido)
        << c.codigo.toString().toStdString() << " " << c.anio;
}

}  // namespace
