#include "backup/EncabezadoRespaldo.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "backup/LectorRespaldo.h"
#include "core/FormatoTexto.h"
#include "platform/sys/Texto1252.h"

namespace zqv::backup {

QString Mensaje_Respaldo_Rechazado(const QString& problema) {
  return QStringLiteral("El respaldo no se recuperó: %1. No se modificó la base de datos.").arg(problema);
}

QString Revisa_Archivo_Respaldo(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return QString();
  // The header and the first blocks: a backup's first line break comes long before.
  const QByteArray inicio = archivo.read(64 * 1024);
  if (inicio.isEmpty()) return QStringLiteral("el archivo está vacío");
  if (inicio.startsWith("\xFF\xFE") || inicio.startsWith("\xFE\xFF") ||
      (inicio.size() >= 2 && (inicio[0] == '\0') != (inicio[1] == '\0')))
    return QStringLiteral("el archivo está escrito en UTF-16; los respaldos se escriben en Windows-1252");
  if (inicio.startsWith("\xEF\xBB\xBF"))
    return QStringLiteral("el archivo está escrito en UTF-8; los respaldos se escriben en Windows-1252");
  if (!inicio.contains('\r') && inicio.contains('\n'))
    return QStringLiteral("sus líneas terminan solo en LF; las de un respaldo terminan en CR LF");
  // A header saved as UTF-8 would lose its labels' accented letters and read as a header
  // without them.
  const qsizetype fin = inicio.lastIndexOf('\r');
  for (const QByteArray& linea : inicio.left(fin < 0 ? inicio.size() : fin).split('\r'))
    if (sys::Revisa_Texto_1252(linea.constData(), linea.size()).falla == sys::RevisionTexto1252::Utf8)
      return QStringLiteral("el archivo está escrito en UTF-8; los respaldos se escriben en Windows-1252");
  return QString();
}

QString Revisa_Encabezado(const EncabezadoRespaldo& e) {
  QStringList faltan;
  if (e.claveSistema.isEmpty()) faltan << QStringLiteral("la clave del sistema");
  if (e.nra.isEmpty()) faltan << QStringLiteral("el NRA");
  if (e.anioTexto.isEmpty()) faltan << QStringLiteral("el año");
  if (!faltan.isEmpty()) {
    const QString ultimo = faltan.takeLast();
    return QStringLiteral("el encabezado no indica %1 del reporte")
        .arg(faltan.isEmpty() ? ultimo : faltan.join(QStringLiteral(", ")) + QStringLiteral(" ni ") + ultimo);
  }
  static const QRegularExpression kAnio(QStringLiteral("^[0-9]{4}$"));
  if (!kAnio.match(e.anioTexto).hasMatch())
    return QStringLiteral("el año de reporte del encabezado («%1») no es un año").arg(e.anioTexto);
  // The writer ends every key with its report's year: a year line that disagrees with it was
  // changed by hand, and the file's rows, all under the key, belong to the other year. A key
  // without a year code is not judged.
  static const QRegularExpression kCodigoAnio(QStringLiteral("([0-9]{4})$"));
  const QRegularExpressionMatch codigo = kCodigoAnio.match(e.claveSistema);
  if (codigo.hasMatch()) {
    const QString digitos = codigo.captured(1);
    const int anioClave =
        digitos.startsWith(QLatin1String("00")) ? 2000 + digitos.mid(2).toInt() : digitos.toInt();
    if (anioClave != e.anio)
      return QStringLiteral(
                 "su año de reporte (%1) no concuerda con el de su propia clave del sistema (%2, año %3)")
          .arg(e.anioTexto, e.claveSistema)
          .arg(anioClave);
  }
  return QString();
}

bool Lee_Encabezado_Respaldo(const QString& ruta, EncabezadoRespaldo* e, QString* error) {
  *e = EncabezadoRespaldo();
  LectorRespaldo lector;
  if (!lector.Abre(ruta, error)) return false;
  const QString problema = Revisa_Archivo_Respaldo(ruta);
  if (!problema.isEmpty()) {
    if (error) *error = Mensaje_Respaldo_Rechazado(problema);
    return false;
  }
  QString linea;
  // The header only shows what the file says: a line that is not valid text is still shown, and
  // the restore refuses the file.
  for (int n = 0; n < 15 && lector.Siguiente(&linea) != LectorRespaldo::Fin; ++n) {
    e->marcaVersion = linea.startsWith(QLatin1String("#NVC:")) ? 0 : 1;
    if (linea.startsWith(u'\'')) break;
    if (!linea.startsWith(u'#')) continue;
    const qsizetype dos = linea.indexOf(u':');
    if (dos < 0) continue;
    const QString etiqueta = linea.mid(1, dos - 1).trimmed();
    const QString valor = linea.mid(dos + 1).trimmed();
    if (etiqueta == u"Clave del sistema")
      e->claveSistema = valor;
    else if (etiqueta == u"NRA")
      e->nra = valor;
    else if (etiqueta == u"RUPA")
      e->rupa = valor;
    else if (etiqueta == u"Año de reporte") {
      e->anioTexto = valor;
      e->anio = core::Entero_Guardado(valor);
    } else if (etiqueta == u"Entidad Federativa")
      e->entidad = valor;
    else if (etiqueta == u"Municipio")
      e->municipio = valor;
    else if (etiqueta == u"Nombre común")
      e->nombre = valor;
    else if (etiqueta == u"Fecha de llenado")
      e->fechaLlenado = valor;
    else if (etiqueta == u"Actividad productiva")
      e->actividad = valor;
    else if (etiqueta == u"Técnico responsable")
      e->tecnico = valor;
    else if (etiqueta == u"Representante legal")
      e->representante = valor;
    else if (etiqueta == u"Calle")
      e->calle = valor;
    else if (etiqueta == u"Número exterior")
      e->numeroExterior = valor;
    else if (etiqueta == u"Número interior")
      e->numeroInterior = valor;
  }
  return true;
}

}  // namespace zqv::backup
