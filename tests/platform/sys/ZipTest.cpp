/*
 * Tests the zip writer and reader with ordinary, fabricated and damaged archives. Each is built in
 * memory, saved to a temporary folder when a path is needed, and opened under the limits for a
 * workbook or a backup. A refusal is judged by both its FallaZip value and its error text. Some
 * archives are refused on opening, while one that understates an entry is found out only when that
 * entry is read.
 */
#include "platform/sys/Zip.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/BombaZip.h"
#include "tests/support/RecursosProceso.h"

namespace zqv::sys {
namespace {

// The file is closed and flushed when the function returns, so the path can be handed straight to
// a reader, even inside an initializer.
QString Escribe(const QTemporaryDir& dir, const QString& nombre, const QByteArray& datos) {
  const QString ruta = dir.filePath(nombre);
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
  return ruta;
}

TEST(Zip, LoEscritoSeLeePorNombreYComoFlujoAquiYEnPython) {
  QByteArray grande;
  // Comes to 288,890 bytes of repetitive text, enough to test an entry that is large and
  // compresses well.
  for (int i = 0; i < 20000; ++i) grande += "<c r=\"A" + QByteArray::number(i) + "\"/>";
  const std::vector<EntradaZip> entradas{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                         {QStringLiteral("carpeta/"), {}},
                                         {QString::fromUtf8("xl/ñandú.xml"), grande}};
  const QByteArray zip = Escribe_Zip(entradas);
  ASSERT_TRUE(Parece_Zip(zip));
  EXPECT_EQ(Escribe_Zip(entradas), zip) << "the same contents give the same bytes";

  QTemporaryDir dir;
  const QString ruta = Escribe(dir, QStringLiteral("libro.zip"), zip);
  // Starts with a fault on purpose, so the check below proves that a successful opening resets it.
  FallaZip falla = FallaZip::Danado;
  QString error;
  const auto lector = LectorZip::Abre(ruta, kLimitesLibro, &falla, &error);
  ASSERT_TRUE(lector) << error.toStdString();
  EXPECT_EQ(falla, FallaZip::Ninguna);
  ASSERT_EQ(lector->Entradas(), 3);
  EXPECT_TRUE(lector->Es_Carpeta(1));
  const int i = lector->Busca(QString::fromUtf8("xl/ñandú.xml"));
  // Entries keep the order in which they were written, and the folder counts as one, so the third
  // has index 2.
  ASSERT_EQ(i, 2);
  EXPECT_EQ(lector->Busca(QStringLiteral("falta.xml")), -1);
  QByteArray leido;
  ASSERT_TRUE(lector->Lee(i, &leido, &error)) << error.toStdString();
  EXPECT_EQ(leido, grande);
  QBuffer copia;
  copia.open(QIODevice::WriteOnly);
  ASSERT_TRUE(lector->Copia(i, &copia, &error)) << error.toStdString();
  EXPECT_EQ(copia.data(), grande);

  // Another reader agrees on names and contents.
  QProcess p;
  // Python's testzip reads each entry and checks its CRC, and the script then prints every name
  // with its unpacked size. The first entry, "<Types/>", gives 8 and the folder 0.
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QStringLiteral("import sys, zipfile\n"
                                                "z = zipfile.ZipFile(sys.argv[1])\n"
                                                "assert z.testzip() is None\n"
                                                "print(';'.join(f'{i.filename}={i.file_size}' for i in z.infolist()))"),
           ruta});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.readAllStandardOutput().trimmed(),
            QStringLiteral("[Content_Types].xml=8;carpeta/=0;xl/ñandú.xml=%1").arg(grande.size()).toUtf8())
      << p.readAllStandardError().toStdString();
}

TEST(Zip, ArchivosFabricadosSeRechazanProntoSinLlenarLaMemoria) {
  constexpr quint32 k40MB = 40u << 20;
  struct Caso {
    const char* nombre;
    QByteArray zip;
    LimitesZip limites;
    FallaZip falla;  // Ninguna: the archive opens, and reading the entry is refused
    // A piece of the expected message, which ties the refusal to its own reason and not just to
    // some failure.
    const char* texto;
  };
  // 103 entries of 40 MB make 4120 MB, about 4.3 billion bytes.
  const QByteArray bomba = pruebas::Bomba_Zip(103, k40MB);
  ASSERT_LT(bomba.size(), 64 * 1024);  // 4.3 GB claimed by a few tens of kilobytes
  // 30 entries of 40 MB make 1200 MB, over both the 256 MB of a workbook and the 1024 MB of a
  // backup.
  const QByteArray total = pruebas::Bomba_Zip(30, k40MB, 4096);
  const QByteArray mayor = pruebas::Bomba_Zip(1, k40MB, 4096, 200u << 20);
  // Declares 1000 bytes but unpacks to 40 MB, so the declared sizes pass the limits and only
  // reading shows the difference.
  const QByteArray miente = pruebas::Bomba_Zip(1, k40MB, 4096, 1000);
  const std::vector<Caso> casos{
      {"4 GB from 40 KB, as a workbook", bomba, kLimitesLibro, FallaZip::Excede, "ningún archivo real"},
      {"4 GB from 40 KB, as a backup", bomba, kLimitesRespaldo, FallaZip::Excede, "ningún archivo real"},
      {"more than a workbook in all", total, kLimitesLibro, FallaZip::Excede, "hasta 256 MB"},
      {"more than a backup in all", total, kLimitesRespaldo, FallaZip::Excede, "hasta 1024 MB"},
      {"an entry larger than a workbook's", mayor, kLimitesLibro, FallaZip::Excede, "ocupa 200 MB"},
      {"an entry giving more than it declares", miente, kLimitesLibro, FallaZip::Ninguna, "dañado"},
  };
  QTemporaryDir dir;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString ruta = Escribe(dir, QStringLiteral("bomba.zip"), c.zip);
    // Reset for each case; otherwise the peak of an earlier one would hide the growth of this one.
    pruebas::Reinicia_Pico_Memoria();
    const long antes = pruebas::Pico_Memoria_Kb();
    // The path and the bytes in memory must give the same verdict.
    for (bool enMemoria : {false, true}) {
      FallaZip falla = FallaZip::Ninguna;
      QString error;
      const auto lector = enMemoria ? LectorZip::Abre_Datos(c.zip, c.limites, &falla, &error)
                                    : LectorZip::Abre(ruta, c.limites, &falla, &error);
      EXPECT_EQ(falla, c.falla);
      if (c.falla == FallaZip::Ninguna) {
        ASSERT_TRUE(lector) << error.toStdString();
        QByteArray datos;
        EXPECT_FALSE(lector->Lee(0, &datos, &error));
        // A failed read leaves no partial contents for the caller to take as good.
        EXPECT_TRUE(datos.isEmpty());
        std::vector<EntradaZip> entradas;
        // Reading the whole archive in one call must fail as well. It writes to the same error, so
        // the text checked below is the one from this call.
        EXPECT_FALSE(Lee_Zip(c.zip, c.limites, &entradas, &falla, &error));
      } else {
        EXPECT_FALSE(lector);
      }
      EXPECT_TRUE(error.contains(QString::fromUtf8(c.texto))) << error.toStdString();
    }
    // The allowance of 16 MB is less than half of one 40 MB entry, so unpacking a single entry in
    // full before refusing it would fail here.
    EXPECT_LT(pruebas::Pico_Memoria_Kb() - antes, 16 * 1024) << "KiB more at the peak";
  }
}

TEST(Zip, SeDiceQueNoEsUnArchivoOQueEstaDanado) {
  QTemporaryDir dir;
  const QByteArray bueno = Escribe_Zip({{QStringLiteral("a.txt"), "hola"}});
  struct Caso {
    const char* nombre;
    QString ruta;
    FallaZip falla;
  };
  // A file that cannot be opened is told apart from one that opens but is no archive. The half
  // archive still begins like a zip, but it has lost the directory that the format keeps at the
  // end.
  for (const Caso& c : {Caso{"missing", dir.filePath(QStringLiteral("falta.zip")), FallaZip::NoAbre},
                        Caso{"text", Escribe(dir, QStringLiteral("t.zip"), "Clave\tNombre\r\n"), FallaZip::Danado},
                        Caso{"cut in half", Escribe(dir, QStringLiteral("c.zip"), bueno.left(bueno.size() / 2)),
                             FallaZip::Danado}}) {
    FallaZip falla = FallaZip::Ninguna;
    QString error;
    EXPECT_FALSE(LectorZip::Abre(c.ruta, kLimitesLibro, &falla, &error)) << c.nombre;
    EXPECT_EQ(falla, c.falla) << c.nombre;
    EXPECT_FALSE(error.isEmpty()) << c.nombre;
  }
}

}  // namespace
}  // namespace zqv::sys
