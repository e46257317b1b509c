#pragma once
// Reads a .zqv backup one line at a time, so that memory does not grow with the file: a line
// ends at a carriage return, alone or followed by a line feed, and a lone line feed stays inside
// its line (texts keep their line breaks). Each line's bytes are checked to be text of the
// Windows-1252 code page before they are decoded.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace zqv::backup {

class LectorRespaldo {
 public:
  // The longest line the reader takes: a line without an end would otherwise be read whole.
  static constexpr qsizetype kLargoMaximo = 16 * 1024 * 1024;

  enum Resultado { Linea, Fin, Invalida };

  // False with `error` when the file cannot be opened.
  bool Abre(const QString& ruta, QString* error = nullptr);

  // The next line. Invalida when its bytes are not text of the code page or it is longer than
  // kLargoMaximo: Motivo() says why, and the line is still decoded unless it was too long. Fin
  // at the end of the file, and when the file cannot be read further (Error()).
  Resultado Siguiente(QString* linea);

  // The number of the line last returned, from 1.
  int Numero() const { return numero_; }
  // Whether the line last returned ends the file without a CR LF: every line of a backup ends
  // with one, so such a file was cut off.
  bool Cortada() const { return cortada_; }
  QString Motivo() const { return motivo_; }
  QString Error() const { return error_; }

 private:
  bool Llena();

  QFile archivo_;
  QByteArray buffer_;
  qsizetype pos_ = 0;
  bool fin_ = false;
  int numero_ = 0;
  bool cortada_ = false;
  QString motivo_;
  QString error_;
};

}  // namespace zqv::backup
