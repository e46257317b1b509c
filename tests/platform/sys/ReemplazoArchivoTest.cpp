/*
 * Checks that a file written through ReemplazoArchivo appears at its path at once but stays only
 * if Confirma is called before the object ends. Without it, whatever was at the path before comes
 * back, or nothing if it was free. The inner blocks matter, since the contents are checked while
 * the object lives and again after its destructor. A limit on file size makes a write fail without
 * filling a disk.
 */
#include "platform/sys/ReemplazoArchivo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace zqv::sys {
namespace {

// While it lives, no file the process writes may grow beyond `bytes`: the write fails, even for
// root, instead of the process being stopped by the signal.
class LimiteEscritura {
 public:
  explicit LimiteEscritura(rlim_t bytes) {
    // Ignored before the limit is lowered, because the default action of this signal ends the
    // process.
    anteriorSenal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &anterior_);
    rlimit limite = anterior_;
    // Only the soft limit moves; the hard one stays, so the destructor can raise it again without
    // privileges.
    limite.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteEscritura() {
    // The limit goes first, so that no write meets it once the signal has its old action back.
    setrlimit(RLIMIT_FSIZE, &anterior_);
    std::signal(SIGXFSZ, anteriorSenal_);
  }

 private:
  rlimit anterior_{};
  void (*anteriorSenal_)(int) = SIG_DFL;
};

class ReemplazoArchivoTest : public ::testing::Test {
 protected:
  QString Ruta() const { return dir.filePath(QStringLiteral("exportado.xlsx")); }
  void Pon(const QByteArray& datos) {
    QFile f(Ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
  QByteArray Contenido() const {
    QFile f(Ruta());
    // The marker tells a missing file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
  }
  // Hidden files are listed too, so a leftover copy under a dotted name is seen.
  QStringList Archivos() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir dir;
};

TEST_F(ReemplazoArchivoTest, ElArchivoNuevoSoloQuedaAlConfirmarse) {
  struct Caso {
    const char* nombre;
    QByteArray antes;  // empty: no file at the path
    bool confirma;
    QByteArray despues;
  };
  for (const Caso& c : {Caso{"confirmed over a file", "anterior", true, "nuevo"},
                        Caso{"not confirmed over a file", "anterior", false, "anterior"},
                        Caso{"confirmed on a free path", "", true, "nuevo"},
                        Caso{"not confirmed on a free path", "", false, "(no existe)"}}) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(Ruta());
    if (!c.antes.isEmpty()) Pon(c.antes);
    {
      ReemplazoArchivo r(Ruta());
      QString error;
      ASSERT_TRUE(r.Escribe("nuevo", &error)) << error.toStdString();
      EXPECT_EQ(Contenido(), "nuevo");
      if (c.confirma) r.Confirma();
    }
    EXPECT_EQ(Contenido(), c.despues);
    // At most the file itself may remain; a second name would be a leftover working copy.
    EXPECT_LE(Archivos().size(), 1) << Archivos().join(u' ').toStdString();
  }
}

TEST_F(ReemplazoArchivoTest, UnaEscrituraFallidaDejaElArchivoAnteriorComoEstaba) {
  Pon("anterior");
  {
    ReemplazoArchivo r(Ruta());
    QString error;
    // Declared after r and so destroyed before it: the limit is already lifted when r's destructor
    // runs. The 4096 bytes written below are well over the 64 allowed.
    LimiteEscritura limite(64);
    EXPECT_FALSE(r.Escribe(QByteArray(4096, 'x'), &error));
    EXPECT_TRUE(error.contains(Ruta())) << error.toStdString();
  }
  EXPECT_EQ(Contenido(), "anterior");
  EXPECT_EQ(Archivos(), QStringList{QStringLiteral("exportado.xlsx")});

  ReemplazoArchivo r(dir.filePath(QStringLiteral("no/existe.xlsx")));
  QString error;
  EXPECT_FALSE(r.Escribe("nuevo", &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace zqv::sys
