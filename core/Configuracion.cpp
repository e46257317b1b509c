#include "core/Configuracion.h"

#include <QFile>
#include <cmath>
#include <limits>
#include <exception>

#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"

namespace zqv::core {

namespace {

QStringList Lee_Lineas(const QString& ruta) {
  QStringList lineas;
  QString error;
  if (!zqv::sys::Lee_Lineas_1252(ruta, &lineas, &error)) throw ErrorSistema::ErrorEntradaSalida(error);
  return lineas;
}

}  // namespace

QString Lee_Carpeta_Estatal(const QString& ruta, bool* encontrada) {
  QString carpeta;
  bool hay = false;
  for (const QString& linea : Lee_Lineas(ruta)) {
    // Splitting an empty line gives no pieces at all, so even its first piece is out of range.
    if (linea.isEmpty()) throw ErrorSistema::SubindiceFueraDeIntervalo();
    const QStringList piezas = linea.split(QLatin1Char('='));
    if (piezas.at(0).trimmed() != QLatin1String("[carpeta_estatal]")) continue;
    if (piezas.size() < 2) throw ErrorSistema::SubindiceFueraDeIntervalo();
    carpeta = piezas.at(1);
    hay = true;
  }
  if (encontrada) *encontrada = hay;
  return carpeta;
}

QString Ruta_Carpeta_Estatal(const QString& archivo) {
  QString relativa = G().gsCarpetaEstatal;
  if (!archivo.isEmpty()) relativa += QLatin1Char('\\') + archivo;
  return zqv::sys::Ruta_Aplicacion(relativa);
}

QString Lee_Configuracion(const QString& seccion, const QString& clave) {
  if (seccion.isEmpty() || clave.isEmpty()) return QString();
  const QString ruta = Ruta_Carpeta_Estatal(QStringLiteral("cfrg"));
  if (ruta.isEmpty() || !QFile::exists(ruta)) return QString();
  const QStringList lineas = Lee_Lineas(ruta);
  qsizetype i = 0;
  while (i < lineas.size() && !lineas.at(i).contains(seccion)) ++i;
  // The key is searched from the line after the section's to the end of the file: a key met in a
  // later section still counts, as the installed cfrg files expect.
  for (++i; i < lineas.size(); ++i) {
    const QString& linea = lineas.at(i);
    if (linea.contains(clave) && linea.contains(QLatin1Char('=')))
      return linea.mid(linea.indexOf(QLatin1Char('=')) + 1).trimmed();
  }
  return QString();
}

long Valor_Color(const QString& texto) {
  // A colour is a whole number: the leading number is rounded to the nearest one, ties to even.
  const double v = std::nearbyint(Val_Guardado(texto));
  if (v < double(std::numeric_limits<qint32>::min()) || v > double(std::numeric_limits<qint32>::max())) return 0;
  return long(v);
}

bool Hay_Cfrg_En_Aplicacion() { return zqv::sys::Existe_Archivo(QStringLiteral("\\cfrg")); }

void Escribe_Bitacora(const QString& mensaje) {
  QString texto = mensaje;
  if (texto.isEmpty()) {
    if (std::exception_ptr pendiente = std::current_exception()) {
      try {
        std::rethrow_exception(pendiente);
      } catch (const std::exception& e) {
        texto = Descripcion_Error(e);
      } catch (...) {
      }
    }
  }
  try {
    zqv::sys::Escribe_Bitacora(texto);
  } catch (...) {
    // A log that cannot be written loses the entry; the caller's work goes on.
  }
}

}  // namespace zqv::core
