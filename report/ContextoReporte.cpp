#include "report/ContextoReporte.h"

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "platform/db/ErrorBD.h"

namespace zqv::report {

void Ejecuta_Atrapado(ContextoReporte& ctx, const QString& etiqueta, bool alCuadro,
                      const Escritor& escritor) {
  const int profundidad = ctx.doc.Profundidad();
  try {
    escritor(ctx);
  } catch (const db::ErrorArchivoBD&) {
    // The file held or failing is no fault of one table: a report missing them is no report.
    throw;
  } catch (const std::exception& e) {
    const QString descripcion = core::Descripcion_Error(e);
    // What the writer had written stays; its open elements are closed so the pages that follow
    // are not swallowed by an unfinished table.
    ctx.doc.Cierra_Hasta(profundidad);
    core::Escribe_Bitacora(etiqueta.isEmpty() ? descripcion
                                              : etiqueta + QStringLiteral("\r\n") + descripcion);
    if (alCuadro) ctx.Agrega_Avance(descripcion);
  }
}

}  // namespace zqv::report
