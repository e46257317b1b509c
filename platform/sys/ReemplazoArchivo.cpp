#include "platform/sys/ReemplazoArchivo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/sys/EscrituraArchivo.h"

namespace zqv::sys {

ReemplazoArchivo::ReemplazoArchivo(const QString& ruta) : ruta_(ruta) {}

ReemplazoArchivo::~ReemplazoArchivo() {
  if (!confirmado_) Restaura();
}

bool ReemplazoArchivo::Escribe(const QByteArray& datos, QString* error) {
  auto falla = [&](const QString& motivo) {
    if (error) *error = QStringLiteral("No se puede escribir el archivo %1: %2").arg(ruta_, motivo);
    return false;
  };
  ArchivoNuevo nuevo(ruta_);
  // A disk that took only part of the file is named as full.
  auto motivo = [&] { return Texto_Motivo(nuevo.Motivo(), nuevo.errorString()); };
  if (!nuevo.open(QIODevice::WriteOnly)) return falla(motivo());
  if (nuevo.write(datos) != datos.size() || !nuevo.Confirma(false)) return falla(motivo());
  // The earlier file steps aside under a name of its own in the same folder: a rename, so it
  // costs no copy and cannot fail halfway.
  if (QFileInfo::exists(ruta_)) {
    QTemporaryFile apartado(QFileInfo(ruta_).absoluteFilePath() + QStringLiteral(".anterior-XXXXXX"));
    if (!apartado.open()) {
      nuevo.Descarta();
      return falla(apartado.errorString());
    }
    reserva_ = apartado.fileName();
    apartado.close();
    apartado.remove();
    QFile anterior(ruta_);
    if (!anterior.rename(reserva_)) {
      reserva_.clear();
      nuevo.Descarta();
      return falla(anterior.errorString());
    }
  }
  if (!nuevo.Coloca()) {
    Restaura();
    return falla(nuevo.errorString());
  }
  escrito_ = true;
  return true;
}

void ReemplazoArchivo::Confirma() {
  confirmado_ = true;
  if (!reserva_.isEmpty()) QFile::remove(reserva_);
  reserva_.clear();
}

void ReemplazoArchivo::Restaura() {
  if (escrito_) QFile::remove(ruta_);
  escrito_ = false;
  if (!reserva_.isEmpty()) QFile::rename(reserva_, ruta_);
  reserva_.clear();
}

}  // namespace zqv::sys
