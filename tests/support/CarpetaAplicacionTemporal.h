#pragma once
#include <QString>
#include <QTemporaryDir>

namespace zqv::pruebas {

// A temporary folder laid out like the program's application folder: the shipped files of
// data/aplicacion (configuracion.ini, the state folder, Complementos, imgs) and, unless the test
// asks for none, a fresh Dbzolp.accdb built from data/. While it lives it is the process's
// application folder; the previous one comes back when it is destroyed.
//
// The database is built once per test process and copied for each folder, so many tests stay fast.
class CarpetaAplicacionTemporal {
 public:
  explicit CarpetaAplicacionTemporal(bool conBase = true);
  ~CarpetaAplicacionTemporal();
  CarpetaAplicacionTemporal(const CarpetaAplicacionTemporal&) = delete;
  CarpetaAplicacionTemporal& operator=(const CarpetaAplicacionTemporal&) = delete;

  // False when the folder could not be laid out; Error() says why (the test has also failed).
  bool Valida() const { return mError.isEmpty(); }
  QString Error() const { return mError; }

  // The folder, without a trailing separator.
  QString Ruta() const { return mRuta; }
  // A path inside it, written as the program writes them ("\Estatal\cfrg") or with '/'.
  QString Ruta(const QString& relativa) const;
  // The database file.
  QString Ruta_Base() const { return Ruta(QStringLiteral("Dbzolp.accdb")); }

  // Replaces (or creates) a file inside the folder with the text, in the Windows code page.
  bool Escribe_Archivo(const QString& relativa, const QString& texto) const;

 private:
  QTemporaryDir mDir;
  QString mRuta;
  QString mAnterior;
  QString mError;
};

}  // namespace zqv::pruebas
