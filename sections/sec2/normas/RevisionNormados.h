#pragma once
// The pieces the table 2.2 value check shares: the catalogue look-ups, the reported rows of a
// point, the pass over one point (its limits, units, averages and control equipment) and the
// cross-table criteria.
#include <QString>
#include <QVariant>
#include <vector>

#include "core/CatalogoUnidades.h"
#include "platform/db/Database.h"
#include "sections/sec2/normas/CriteriosTabla22.h"

namespace zqv::sec2::normados {

// The first value of a one-column query, Null as empty.
QString Primero(db::Database& base, const QString& sql, const QVariantList& valores, const QString& campo);
QString Descripcion_Norma(db::Database& base, long norma);
QString Proceso_Del_Punto(db::Database& base, const QString& clave, int punto);
using core::Abreviatura_Unidad;

// The catalogue parameter of a row: nullopt-like flag `comun` for the parameters no norm owns.
struct Parametro {
  bool comun = false;
  QString nombre;
};
Parametro Parametro_De(db::Database& base, const QVariant& clave);

struct RenglonReporte {
  int punto = 0;
  QVariant parametro, valorLimite, unidadLimite, promedio, eficiencia;
  double monitoreos[4] = {0, 0, 0, 0};
};
std::vector<RenglonReporte> Renglones(db::Database& base, const QString& clave, int punto,
                                      const QVariant& norma);

struct Pase {
  db::Database& base;
  const EstadoReporte& reporte;
  const ZonaMunicipio& zona;
  ResultadoTabla22& r;
  int punto;
  long norma;
  QString proceso;
  QString claveEquipo;
  const DatosNOM085& nom085;
  int indice;  // which pass of the pair: picks its capacity bracket

  void Limite(const QString& parametro);
  void Unidad(const QString& parametro, const QString& unidad);
  // Limits and units, by norm (LimitesNormas.cpp).
  void NOM040();
  void Particulas_Materia_Prima(const RenglonReporte& x, const QString& parametro, const QString& unidadNorma,
                                const QString& unidad);
  void NOM043();
  void NOM098();
  void NOM085();
  // Averages and control equipment (PromediosYControl.cpp).
  void Promedios();
  void Equipo_Control();
};

// The cross-table criteria (RelacionTablas22.cpp).
// Criterion 84: every emission point whose equipment is subject to a norm is reported.
void Evalua_84(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r);
// Criterion 82: two points with the same single equipment but different capacities do not report
// identical monitorings.
void Evalua_82(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r);
// Criterion 89 over the points whose equipment passed the parameter check.
void Evalua_89(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r);

}  // namespace zqv::sec2::normados
