#include "backup/LectorRespaldo.h"

#include "platform/sys/Texto1252.h"

namespace zqv::backup {

namespace {

constexpr qsizetype kBloque = 1024 * 1024;

}  // namespace

bool LectorRespaldo::Abre(const QString& ruta, QString* error) {
  archivo_.setFileName(ruta);
  buffer_.clear();
  pos_ = 0;
  fin_ = false;
  numero_ = 0;
  cortada_ = false;
  motivo_.clear();
  error_.clear();
  if (archivo_.open(QIODevice::ReadOnly)) return true;
  if (error) *error = archivo_.errorString();
  return false;
}

bool LectorRespaldo::Llena() {
  if (fin_) return false;
  // What was read is dropped before the buffer grows, so it holds one line and one block.
  if (pos_ > 0) {
    buffer_.remove(0, pos_);
    pos_ = 0;
  }
  const qsizetype antes = buffer_.size();
  buffer_.resize(antes + kBloque);
  const qint64 leidos = archivo_.read(buffer_.data() + antes, kBloque);
  if (leidos <= 0) {
    buffer_.resize(antes);
    fin_ = true;
    if (leidos < 0) error_ = archivo_.errorString();
    return false;
  }
  buffer_.resize(antes + qsizetype(leidos));
  return true;
}

LectorRespaldo::Resultado LectorRespaldo::Siguiente(QString* linea) {
  motivo_.clear();
  // Bytes after pos_ already searched for the line's end; offsets survive a refill, which moves
  // the unread bytes to the front.
  qsizetype buscado = 0;
  qsizetype cr = -1;
  bool largaDemas = false;
  for (;;) {
    cr = buffer_.indexOf('\r', pos_ + buscado);
    // A carriage return at the end of the block may be followed by the line feed of the next.
    if (cr >= 0 && (cr + 1 < buffer_.size() || fin_)) break;
    buscado = cr >= 0 ? cr - pos_ : buffer_.size() - pos_;
    if (buscado > kLargoMaximo) {
      largaDemas = true;
      break;
    }
    if (!Llena()) {
      cr = cr >= 0 ? pos_ + buscado : -1;
      break;
    }
  }
  if (largaDemas) {
    ++numero_;
    motivo_ = QStringLiteral("la línea pasa de %1 MB").arg(kLargoMaximo / (1024 * 1024));
    linea->clear();
    pos_ = buffer_.size();
    return Invalida;
  }
  const qsizetype inicio = pos_;
  qsizetype largo;
  if (cr >= 0) {
    largo = cr - inicio;
    pos_ = cr + 1;
    if (pos_ < buffer_.size() && buffer_.at(pos_) == '\n')
      ++pos_;
    else if (pos_ == buffer_.size() && fin_)
      cortada_ = true;
  } else {
    largo = buffer_.size() - inicio;
    if (largo == 0) return Fin;
    pos_ = buffer_.size();
    cortada_ = true;
  }
  ++numero_;
  const char* p = buffer_.constData() + inicio;
  const sys::RevisionTexto1252 r = sys::Revisa_Texto_1252(p, largo);
  *linea = sys::Decodifica_1252(p, largo, r.c1);
  if (r.falla == sys::RevisionTexto1252::Ninguna) return Linea;
  const QString byte =
      QStringLiteral("0x") + QString::number(r.byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
  switch (r.falla) {
    case sys::RevisionTexto1252::Ninguna:
      return Linea;
    case sys::RevisionTexto1252::Utf8:
      motivo_ = QStringLiteral("el archivo está escrito en UTF-8; los respaldos se escriben en Windows-1252");
      break;
    case sys::RevisionTexto1252::SinAsignar:
      motivo_ = QStringLiteral("el byte %1 no es un carácter de Windows-1252").arg(byte);
      break;
    case sys::RevisionTexto1252::Control:
      motivo_ = QStringLiteral("contiene el carácter de control %1").arg(byte);
      break;
  }
  return Invalida;
}

}  // namespace zqv::backup
