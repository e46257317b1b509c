#pragma once
// Writing a file over one the user may already have, without ever leaving them with neither: the
// new contents go to a file beside it and take its place only once complete, and the earlier file
// is kept aside until the caller says the replacement stands, so work that fails afterwards (a
// database commit) can put it back.
#include <QByteArray>
#include <QString>

namespace zqv::sys {

class ReemplazoArchivo {
 public:
  explicit ReemplazoArchivo(const QString& ruta);
  // Without Confirma, the file at the path goes back to what it was before Escribe.
  ~ReemplazoArchivo();
  ReemplazoArchivo(const ReemplazoArchivo&) = delete;
  ReemplazoArchivo& operator=(const ReemplazoArchivo&) = delete;

  // Writes `datos` in full and puts them at the path. False with the reason in `error` (in the
  // program's words) when any step fails; the path then holds what it held before.
  bool Escribe(const QByteArray& datos, QString* error);
  // The new file stands: the earlier one is dropped.
  void Confirma();

 private:
  void Restaura();

  QString ruta_;
  QString reserva_;  // where the earlier file waits; empty when there was none
  bool escrito_ = false;
  bool confirmado_ = false;
};

}  // namespace zqv::sys
