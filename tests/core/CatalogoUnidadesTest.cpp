#include "core/CatalogoUnidades.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::core {
namespace {

class CatalogoUnidadesPrueba : public pruebas::BaseAbierta {};

TEST_F(CatalogoUnidadesPrueba, ClavesYAbreviaturasDelCatalogoEntregado) {
  const CatalogoUnidades unidades(Base());
  struct Caso {
    const char* abreviatura;
    const char* clave;
  } casos[] = {{"kg", "2"}, {"KG", "2"}, {"ton", "3"}, {"g", "31"}, {"mg/m3", "16"}, {"furlong", ""}, {"", ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(unidades.Clave(QString::fromUtf8(c.abreviatura)), QString::fromUtf8(c.clave)) << c.abreviatura;
    if (*c.clave) {
      EXPECT_EQ(unidades.Abreviatura(c.clave).toCaseFolded(), QString(c.abreviatura).toCaseFolded());
    }
  }
  EXPECT_EQ(unidades.Abreviatura("999"), "");
  EXPECT_EQ(unidades.Abreviatura(""), "");
}

TEST_F(CatalogoUnidadesPrueba, ElPrimerRenglonGanaYUnNuloNoCoincide) {
  Inserta("INSERT INTO CATUNID (ctun_clve, ctun_abre) VALUES ('900', 'KG'), ('901', NULL)", {});
  const CatalogoUnidades unidades(Base());
  EXPECT_EQ(unidades.Clave("kg"), "2");
  EXPECT_EQ(unidades.Abreviatura("901"), "");
  EXPECT_EQ(unidades.Clave(""), "");
}

}  // namespace
}  // namespace zqv::core
