/*
 * Gives the table forms a mapping from physical state to storage list, the stored-row picture, an
 * exception barrier and the button row.
 */
#include "sections/sec1/tablas/GridTablas.h"

#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"

namespace zqv::sec1 {

// Codes are compared exactly, case included, so callers trim the cell first; an empty state gives
// -1.
int Grupo_Almacenamiento(const QString& estado) {
  if (estado == QLatin1String("GP")) return 0;
  if (estado == QLatin1String("LN") || estado == QLatin1String("LA")) return 1;
  if (estado == QLatin1String("S") || estado == QLatin1String("SS")) return 2;
  if (estado == QLatin1String("EE")) return 3;
  return -1;
}

void Marca_Guardado(ui::FlexGrid& grid, int fila) {
  grid.Pon_Imagen_Celda(fila, 0, core::Bitmap_Recurso(120), ui::FlexGrid::flexAlignCenterCenter);
}

// An exception ends the step where it was thrown: its remaining statements are skipped and the
// caller is not told.
void Ignora_Errores(const std::function<void()>& paso) {
  try {
    paso();
  } catch (...) {
  }
}

BotonesTabla Crea_Botones_Tabla(ui::Forma* forma, int top, const AccionesTabla& a) {
  const auto cmd = ui::Crea_Comandos(
      forma, ui::FilaComandos{120, top, 1380, 1300, 480},
      {{QStringLiteral("cmdAgregar"), {}, QStringLiteral("Agregar renglón"), a.agregar},
       {QStringLiteral("cmdGuardar"), {}, QStringLiteral("Guardar"), a.guardar, ui::ClaseOrden::Guardado},
       {QStringLiteral("cmdCancelar"), {}, QStringLiteral("Cancelar cambios"), a.cancelar},
       {QStringLiteral("cmdEliminar"), {}, QStringLiteral("Eliminar renglón"), a.eliminar},
       {QStringLiteral("cmdCerrar"), {}, QStringLiteral("Cerrar"), [forma] { forma->Unload(); }}});
  // The indices follow the order of the list above, so moving or inserting a button there means
  // changing them here.
  return {cmd[0], cmd[1], cmd[2], cmd[3], cmd[4]};
}

}  // namespace zqv::sec1
