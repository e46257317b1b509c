/*
 * Runs LectorRespaldo over temporary files and checks the lines it gives, how it ends, its line
 * count and its reason. Lectura_De writes the bytes and calls Siguiente until the answer is not
 * Linea; the count and reason are read after that, so they describe the stop.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "backup/LectorRespaldo.h"

namespace zqv::backup {
namespace {

constexpr qsizetype kMiB = 1024 * 1024;

struct Leido {
  QStringList lineas;
  LectorRespaldo::Resultado fin;
  int numero;
  QString motivo;
};

Leido Lectura_De(const QByteArray& contenido) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("r.zqv"));
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
  f.close();
  LectorRespaldo lector;
  EXPECT_TRUE(lector.Abre(ruta));
  Leido r;
  QString linea;
  while ((r.fin = lector.Siguiente(&linea)) == LectorRespaldo::Linea) r.lineas << linea;
  r.numero = lector.Numero();
  r.motivo = lector.Motivo();
  return r;
}

TEST(LectorRespaldo, LineasTerminanEnUnRetornoDeCarro) {
  struct Caso {
    QByteArray contenido;
    QStringList lineas;
  };
  // One byte short of a MiB: in larga + "\r\n" the carriage return is the last byte of the first
  // MiB and the line feed begins the next. Adding "y" puts the carriage return itself first in the
  // next MiB.
  const QByteArray larga(kMiB - 1, 'x');
  const Caso casos[] = {
      // A lone line feed stays inside its line; a lone carriage return ends one.
      {"uno\r\ndos\nsigue\r\n\r\ntres\rcuatro", {"uno", "dos\nsigue", "", "tres", "cuatro"}},
      {"", {}},
      {"\r\n", {""}},
      {"A\xF1o \xD1"
       "and\xFA\r\n",
       {QStringLiteral("Año Ñandú")}},
      // Ends of line that fall on the edge of what is read at a time.
      {larga + "\r\nfin\r\n", {QString::fromLatin1(larga), "fin"}},
      {larga + "y\r\nfin", {QString::fromLatin1(larga + "y"), "fin"}},
      {larga + "y\rfin", {QString::fromLatin1(larga + "y"), "fin"}},
      {larga + larga + "zz\r\n\r\nfin", {QString::fromLatin1(larga + larga + "zz"), "", "fin"}},
  };
  for (const Caso& c : casos) {
    const Leido r = Lectura_De(c.contenido);
    EXPECT_EQ(r.fin, LectorRespaldo::Fin);
    EXPECT_EQ(r.lineas, c.lineas) << c.contenido.left(40).toStdString();
    EXPECT_EQ(r.numero, c.lineas.size());
  }
}

TEST(LectorRespaldo, UnaLineaSinFinNoSeLeeEntera) {
  const Leido r = Lectura_De("uno\r\n" + QByteArray(LectorRespaldo::kLargoMaximo + 10, 'x'));
  EXPECT_EQ(r.lineas, QStringList{"uno"});
  EXPECT_EQ(r.fin, LectorRespaldo::Invalida);
  // The refused line is counted although it is not handed over: "uno" is 1, the overlong one 2.
  EXPECT_EQ(r.numero, 2);
  EXPECT_TRUE(r.motivo.contains(QStringLiteral("MB"))) << r.motivo.toStdString();
}

}  // namespace
}  // namespace zqv::backup
