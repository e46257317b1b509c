#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "sections/sec1/LienzoDiagrama.h"
#include "tests/support/DiscoPequeno.h"

namespace zqv::sec1 {
namespace {

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A disk that takes only part of the picture: the save says the disk is full, the picture of the
// same name keeps its bytes and nothing is left beside it; with room it is written whole.
TEST(ImagenDiagrama, UnDiscoQueTomaParteDeLaImagenEsUnDiscoLleno) {
  LienzoDiagrama lienzo;
  for (int i = 0; i < 300; ++i) {
    auto& n = lienzo.Modelo().AddNode(float(100 + (i % 20) * 900), float(100 + (i / 20) * 700), 800, 500);
    n.text = QStringLiteral("Proceso número %1 de la planta").arg(i);
  }
  QTemporaryDir aparte;
  const QString muestra = QDir(aparte.path()).filePath(QStringLiteral("muestra.svg"));
  ASSERT_TRUE(lienzo.Guarda_Imagen(muestra));
  ASSERT_GT(Lee(muestra).size(), 3 * 4096);

  pruebas::DiscoPequeno disco;
  ZQV_SIN_DISCO_PEQUENO(disco);
  const QString ruta = disco.Ruta(QStringLiteral("abc.svg"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg/>");
  }
  ASSERT_TRUE(disco.Deja_Libres(8192));
  db::FallaArchivo falla = db::FallaArchivo::Ninguna;
  EXPECT_FALSE(lienzo.Guarda_Imagen(ruta, &falla));
  EXPECT_EQ(falla, db::FallaArchivo::Lleno);
  EXPECT_EQ(Lee(ruta), QByteArray("<svg/>"));
  EXPECT_EQ(QDir(disco.Ruta()).entryList(QDir::Files), QStringList{QStringLiteral("abc.svg")});

  disco.Libera();
  EXPECT_TRUE(lienzo.Guarda_Imagen(ruta, &falla));
  EXPECT_EQ(Lee(ruta), Lee(muestra));
}

}  // namespace
}  // namespace zqv::sec1
