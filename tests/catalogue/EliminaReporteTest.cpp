// Deleting one report: every row of it and nothing else, or nothing at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "catalogue/EliminaReporte.h"
#include "core/Globales.h"
#include "platform/db/Esquema.h"
#include "tests/catalogue/BaseCatalogo.h"

using namespace zqv::catalogo;
using namespace zqv::db;
using zqv::pruebas::Llena_Reporte;
using zqv::pruebas::Tablas_Distintas;
using zqv::pruebas::Volcado;
using zqv::pruebas::Vuelca_Base;

namespace {

const QString kNRA = QStringLiteral("ABC0100111111");
const QString kQueda = QStringLiteral("qqqqqq0019");  // the establishment's report of 2019, kept
const QString kSale = QStringLiteral("ssssss0020");   // its report of 2020, deleted

// Tables whose rows a deletion leaves: the questionnaire, the staging tables and the receipt data
// of the establishment, which belongs to no year.
const QSet<QString> kSeQuedan = {QStringLiteral("CUEZQV"), QStringLiteral("ANIOGEN_TEMPORAL"),
                                 QStringLiteral("MANRP_TEMPORAL"), QStringLiteral("BITACORA")};

class EliminaReporte : public zqv::pruebas::BaseCatalogo {
 protected:
  // Diagram rows of a report beyond the one the filler gives it, each naming a picture.
  void Diagramas(const QString& clave, const QStringList& imagenes) {
    int numero = 1;
    for (const QString& imagen : imagenes)
      Ejecuta(
          QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_nom_arch) VALUES (?, ?, ?)"),
          {clave, 100 + numero++, imagen});
  }
  bool Existe(const QString& relativa) { return QFile::exists(carpeta.Ruta(relativa)); }
  void Crea(const QString& relativa) { ASSERT_TRUE(carpeta.Escribe_Archivo(relativa, QStringLiteral("x"))); }
};

// With the company-tree tables of table 4.3, and in a database that never had them.
class EliminaUnoDeDos : public EliminaReporte, public ::testing::WithParamInterface<bool> {};

TEST_P(EliminaUnoDeDos, ElOtroReporteQuedaRenglonPorRenglon) {
  const bool conArbol = GetParam();
  const QSet<QString> excepto = kSeQuedan;
  // With the company tree, rows of the earliest layout (a restored older backup) go as well.
  if (!conArbol) {
    for (const char* t : {"TRAEMAREP", "MANREPE", "EMARESPE"})
      Base().TableDefs().Delete(QString::fromLatin1(t));
  }
  Llena_Reporte(Base(), kQueda, kNRA, 2019, excepto);
  Diagramas(kQueda, {QStringLiteral("compar.emf"), QStringLiteral("propia.emf")});
  const Volcado soloQueda = Vuelca_Base(Base());

  Llena_Reporte(Base(), kSale, kNRA, 2020, excepto);
  // A picture the new period copied along, its own picture, one that is missing, and names that
  // point elsewhere than a picture of the folder.
  Diagramas(kSale,
            {QStringLiteral("compar.emf"), QStringLiteral("sale01.emf"), QStringLiteral("falta1.emf"),
             QStringLiteral("Dbzolp.accdb"), QStringLiteral("sub/otro.emf"), QStringLiteral("..\\x.emf")});
  for (const char* archivo : {"compar.emf", "propia.emf", "sale01.emf", "sub/otro.emf"})
    ASSERT_NO_FATAL_FAILURE(Crea(QString::fromLatin1(archivo)));
  ASSERT_NE(Tablas_Distintas(soloQueda, Vuelca_Base(Base())).size(), 0);

  Elimina_Establecimiento_de_Base_De_Datos(Base(), kNRA, kSale, 2020);

  EXPECT_EQ(Tablas_Distintas(soloQueda, Vuelca_Base(Base())), QStringList());
  EXPECT_FALSE(Existe(QStringLiteral("sale01.emf")));
  for (const char* archivo : {"compar.emf", "propia.emf", "Dbzolp.accdb", "sub/otro.emf"})
    EXPECT_TRUE(Existe(QString::fromLatin1(archivo))) << archivo;
}

INSTANTIATE_TEST_SUITE_P(Tabla43, EliminaUnoDeDos, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ConArbol" : "Antigua"; });

TEST_F(EliminaReporte, UnaFallaAMitadNoBorraNada) {
  Llena_Reporte(Base(), kQueda, kNRA, 2019, kSeQuedan);
  Llena_Reporte(Base(), kSale, kNRA, 2020, kSeQuedan);
  Diagramas(kSale, {QStringLiteral("sale01.emf")});
  ASSERT_NO_FATAL_FAILURE(Crea(QStringLiteral("sale01.emf")));
  // A table of the middle of the list is missing: the earlier steps have already run.
  Base().TableDefs().Delete(QStringLiteral("CONAGUA"));
  const Volcado antes = Vuelca_Base(Base());

  EXPECT_THROW(Elimina_Establecimiento_de_Base_De_Datos(Base(), kNRA, kSale, 2020), ErrorBD);

  EXPECT_EQ(Tablas_Distintas(antes, Vuelca_Base(Base())), QStringList());
  EXPECT_TRUE(Existe(QStringLiteral("sale01.emf")));
}

TEST_F(EliminaReporte, SeEliminaElAnioDelReporteAbierto) {
  Llena_Reporte(Base(), kSale, kNRA, 2020, kSeQuedan);
  zqv::core::G().gnAnioReporte = 2020;
  Elimina_Establecimiento_de_Base_De_Datos(kNRA, kSale);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE"), 0);
}

TEST(NombreImagenDiagrama, SoloUnNombreDeImagenSueltoDeLaCarpeta) {
  const std::pair<const char*, bool> casos[] = {
      {"k3x9ab.emf", true},      {"K3X9AB.EMF", true},    {"", false},
      {".emf", false},           {"Dbzolp.accdb", false}, {"..\\k3x9ab.emf", false},
      {"sub/k3x9ab.emf", false}, {"C:k3x9ab.emf", false}, {"*.emf", false},
      {"k3x9ab?.emf", false},    {" k3x9ab.emf", false},
      {"k3x9ab.svg", true},      {"../k3x9ab.svg", false}, {"k3x9ab.png", false},
  };
  for (const auto& [nombre, valido] : casos)
    EXPECT_EQ(Es_Nombre_Imagen_Diagrama(QString::fromLatin1(nombre)), valido) << nombre;
}

}  // namespace
