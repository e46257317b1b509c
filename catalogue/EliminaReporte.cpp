#include "catalogue/EliminaReporte.h"

#include <QStringList>

#include "core/EliminaReporte.h"
#include "core/Globales.h"
#include "core/ImagenesDiagrama.h"
#include "platform/db/Database.h"

namespace zqv::catalogo {

using zqv::db::Database;

bool Es_Nombre_Imagen_Diagrama(const QString& nombre) { return zqv::core::Es_Nombre_Imagen_Diagrama(nombre); }

void Elimina_Establecimiento_de_Base_De_Datos(Database& base, const QString& strClaveNRA,
                                              const QString& strClaveZQV, int anio) {
  const QStringList imagenes = zqv::core::Elimina_Renglones_Reporte(base, strClaveNRA, strClaveZQV, anio);
  // Files cannot be rolled back: they go only once the rows that name them are gone for good.
  zqv::core::Elimina_Imagenes_Sin_Uso(base, imagenes);
}

void Elimina_Establecimiento_de_Base_De_Datos(const QString& strClaveNRA, const QString& strClaveZQV) {
  auto& g = zqv::core::G();
  Elimina_Establecimiento_de_Base_De_Datos(g.gdbBase, strClaveNRA, strClaveZQV, g.gnAnioReporte);
}

}  // namespace zqv::catalogo
