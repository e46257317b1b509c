#pragma once
// A disk of a test's own, small and nearly full: a memory file system mounted on a fresh folder
// and filled until only a few bytes are left, so that a larger write is taken only in part, as a
// real disk at its edge takes it. Mounting needs the super-user (CI runs as one); elsewhere the
// test says why it cannot run (ZQV_SIN_DISCO_PEQUENO).
#include <QString>
#include <QTemporaryDir>

#include "tests/support/Herramientas.h"

namespace zqv::pruebas {

class DiscoPequeno {
 public:
  explicit DiscoPequeno(qint64 tamano = qint64(4) << 20);
  ~DiscoPequeno();
  DiscoPequeno(const DiscoPequeno&) = delete;
  DiscoPequeno& operator=(const DiscoPequeno&) = delete;

  // False when the disk could not be mounted; Motivo() says why.
  bool Montado() const { return montado_; }
  QString Motivo() const { return motivo_; }

  // The disk's folder, or a path on it.
  QString Ruta(const QString& relativa = {}) const;
  // Fills the disk until about `libres` bytes are left in it.
  bool Deja_Libres(qint64 libres);
  // Gives the room back.
  void Libera();
  // The bytes a file may still take.
  qint64 Libres() const;

 private:
  QTemporaryDir dir_;
  bool montado_ = false;
  QString motivo_;
};

}  // namespace zqv::pruebas

// Ends the test when the disk could not be mounted: a failure where every test must run.
#define ZQV_SIN_DISCO_PEQUENO(disco)                                                                        \
  do {                                                                                                      \
    if (!(disco).Montado()) ZQV_FALTA_HERRAMIENTA("sin disco pequeño: " << (disco).Motivo().toStdString()); \
  } while (false)
