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

// The loads and saves read units through the cache; single cells through the look-ups. Over the
// shipped catalogue, typed in any case and with blanks around, both give the same key and
// abbreviation.
TEST_F(CatalogoUnidadesPrueba, ElCacheDaLoMismoQueLaBusquedaDeCadaUnidad) {
  const CatalogoUnidades unidades(Base());
  auto rs =
      Base().OpenRecordset(QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID"), db::dbOpenSnapshot);
  int vistas = 0;
  for (; !rs.Eof(); rs.MoveNext(), ++vistas) {
    const QString clave = rs.Fields(0).Value().toString(), abreviatura = rs.Fields(1).Value().toString();
    for (const QString& a : {abreviatura, abreviatura.toUpper(), QStringLiteral("  ") + abreviatura + u' '}) {
      EXPECT_EQ(unidades.Clave(a), Clave_Unidad(Base(), a)) << a.toStdString();
      EXPECT_FALSE(unidades.Clave(a).isEmpty()) << a.toStdString();
    }
    EXPECT_EQ(unidades.Abreviatura(clave), Abreviatura_Unidad(Base(), clave)) << clave.toStdString();
    EXPECT_EQ(unidades.Abreviatura(QStringLiteral(" ") + clave), unidades.Abreviatura(clave));
  }
  rs.Close();
  EXPECT_GT(vistas, 30);
}

// A repeated look-up tells a key the catalogue lacks from one whose value is Null, and reads each
// key once: a row added after the first read of its key is not seen by that load.
TEST_F(CatalogoUnidadesPrueba, LaBusquedaRepetidaDistingueSinRenglonDeNuloYLeeCadaClaveUnaVez) {
  Inserta("INSERT INTO CATUNID (ctun_clve, ctun_abre) VALUES ('901', NULL)", {});
  Busqueda_Repetida abreviatura(Base(), QStringLiteral("SELECT ctun_abre FROM CATUNID WHERE ctun_clve = ?"));
  EXPECT_EQ(abreviatura.Busca({QStringLiteral("901")}), std::optional<QString>(QString()));
  EXPECT_EQ(abreviatura.Busca({QStringLiteral("902")}), std::nullopt);
  EXPECT_EQ(abreviatura({QStringLiteral("902")}), QString());
  Inserta("INSERT INTO CATUNID (ctun_clve, ctun_abre) VALUES ('902', 'pza')", {});
  EXPECT_EQ(abreviatura.Busca({QStringLiteral("902")}), std::nullopt);
  EXPECT_EQ(Busqueda_Repetida(Base(), QStringLiteral("SELECT ctun_abre FROM CATUNID WHERE ctun_clve = ?"))(
                {QStringLiteral("902")}),
            QStringLiteral("pza"));
}

}  // namespace
}  // namespace zqv::core
