/*
 * Asks the norm engine, under its emissions profile, about one point and norm, and returns its
 * count of complete cases as repetitions of the point.
 */
#include "sections/sec2/emisiones/datos/NormaEmisiones.h"

#include "sections/sec2/normas/AplicabilidadNormas.h"

namespace zqv::sec2 {

std::vector<int> Evalua_Norma_Punto_Emisiones(db::Database& base, const QString& clave, int punto, long norma) {
  EstadoReporte reporte = EstadoReporte::De_Globales();
  reporte.clave = clave;
  AplicabilidadNormas motor(base, reporte, PerfilNormas::Emisiones);
  const ExamenPunto examen = motor.Examina_Punto(punto, norma);
  // A count of 2 at point 7 gives {7, 7}; a negative count gives an empty list.
  return std::vector<int>(size_t(std::max(0, examen.completos)), punto);
}

}  // namespace zqv::sec2
