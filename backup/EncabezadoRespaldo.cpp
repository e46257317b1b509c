#include "backup/EncabezadoRespaldo.h"

#include "backup/LectorRespaldo.h"
#include "core/FormatoTexto.h"

namespace zqv::backup {

bool Lee_Encabezado_Respaldo(const QString& ruta, EncabezadoRespaldo* e, QString* error) {
  *e = EncabezadoRespaldo();
  LectorRespaldo lector;
  if (!lector.Abre(ruta, error)) return false;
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
      e->anio = int(core::Val(valor));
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
