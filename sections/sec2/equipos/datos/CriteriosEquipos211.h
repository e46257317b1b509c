#pragma once
// The table 2.1.1 criteria that hold the stored equipment against the rest of the report: the
// fuel balance with table 1.4.1, the paint booths and foundry stages of the diagram, and the
// hours, capacity and fuel of every combustion equipment. Each returns the items its message
// lists; recording them is the form's job.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace zqv::sec2 {

// Fuel balance: the fuels whose table 2.1.1 total strays more than 20 % from table 1.4.1, and
// each one's share ("##,##0.00%").
struct BalanceCombustible {
  QStringList combustibles;
  QStringList porcentajes;
};
BalanceCombustible Balance_Combustible(db::Database& base, const QString& clave);

// Shown numbers of the paint booths of the diagram without their table 2.1.1 row.
QStringList Cabinas_Sin_Equipo(db::Database& base, const QString& clave);

// Foundry stages of a metallurgical establishment.
struct Fundicion211 {
  bool metalurgico = false;
  bool etapaReportada = false;  // at least one stage has its table 2.1.1 row
  bool horno = false;           // some stage reports a furnace
  bool clave326 = false;        // some stage reports an equipment the user named
  QStringList sinEquipo;        // stages without a row
  QStringList conClave326;      // stages whose equipment is the named one
  QStringList otroEquipo;       // stages with any other equipment
};
bool Es_Etapa_Fundicion(const QString& nombreProceso);
Fundicion211 Etapas_Fundicion(db::Database& base, const QString& clave, const QString& actividad);

// The establishment's yearly working hours: whole daily hours (half to even) over the weeks,
// 52 weeks counting the year's extra day (two when the start-of-operations year is a leap year).
double Horas_Operacion_Establecimiento(db::Database& base, const QString& clave, const QString& nra);

// Combustion equipment items: no hours or capacity yet fuel (66), more hours than the
// establishment (203), hours without fuel (67), more fuel than the design capacity allows (68).
struct EquiposCombustion211 {
  bool hayCombustion = false;
  QStringList sinHorasOCapacidad;
  QStringList excesoHoras;
  QStringList sinCombustible;
  QStringList excesoCombustible;
};
EquiposCombustion211 Revisa_Equipos_Combustion(db::Database& base, const QString& clave, const QString& nra);

}  // namespace zqv::sec2
