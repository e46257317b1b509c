#include <gtest/gtest.h>

#include "core/IdentificadoresBD.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::core {
namespace {

using IdentificadoresBDTest = pruebas::BaseAbierta;

TEST_F(IdentificadoresBDTest, ClaveSistemaSeReconoceEnLosEncabezadosYLaNuevaEsLibre) {
  Inserta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)"),
          {QStringLiteral("xyz1230015"), QStringLiteral("NRA"), QStringLiteral("2015")});
  const ExisteClave existe = Existe_Clave_Sistema_En(Base());
  EXPECT_TRUE(existe(QStringLiteral("xyz1230015")));
  EXPECT_FALSE(existe(QStringLiteral("xyz1240015")));
  // A quote in the text is a value, not SQL.
  EXPECT_FALSE(existe(QStringLiteral("x' OR '1'='1")));

  const QString nueva = Genera_Clave_Sistema(QStringLiteral("0015"));
  ASSERT_EQ(nueva.size(), 10);
  EXPECT_TRUE(nueva.endsWith(u"0015"));
  EXPECT_FALSE(existe(nueva));
  EXPECT_TRUE(Genera_Clave_Reporte(2012).endsWith(u"2012"));
}

TEST_F(IdentificadoresBDTest, NraProvisionalPorNombresDelCatalogoYSecuenciaLibre) {
  // Names from the shipped catalogues; the municipality code in the NRA is its own three digits.
  for (const char* nra : {"ABC010011111", "ABC010011112"})
    Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio) VALUES (?, '2015')"),
            {QString::fromLatin1(nra)});
  const QString nra = Genera_NRA(QStringLiteral("ABCD800101XYZ"), QStringLiteral("AGUASCALIENTES"),
                                 QStringLiteral("Aguascalientes"));
  EXPECT_EQ(nra, QStringLiteral("ABC010011113"));
  EXPECT_EQ(Valida_NRA(nra), nra);

  // Codes typed in give the same number; a name the catalogue lacks leaves its part empty.
  EXPECT_EQ(Genera_NRA(QStringLiteral("ABC"), QStringLiteral("01"), QStringLiteral("01001")),
            QStringLiteral("ABC010011113"));
  EXPECT_EQ(Genera_NRA(QStringLiteral("ABC"), QStringLiteral("01"), QStringLiteral("O'Higgins")),
            QStringLiteral("ABC011111"));
}

}  // namespace
}  // namespace zqv::core
