#pragma once
// The table 2.1.1 data of one diagram process, as the diagram's dialog edits it: its one
// equipment row and the fuels it burns.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

struct CombustibleProceso {
  QString tipo;      // fuel code
  QString cantidad;  // as typed
  QString unidad;    // unit abbreviation
};

struct EquipoProceso {
  QString equipo;        // equipment code
  QString otroEquipo;    // name of an equipment the catalogue lacks
  QString horas;         // as typed
  QString emision;       // "C", "F", "A" or empty
  QString capacidad;     // as typed
  QString unidad;        // capacity unit abbreviation
  QString quemador;      // burner code
  QString otroQuemador;  // name of a burner type the catalogue lacks
  std::vector<CombustibleProceso> combustibles;
};

// A typed number as core::Lee_Numero reads it; an empty text reads as 0, a text that is not a
// number raises std::invalid_argument naming `campo` and saying why.
double Numero_O_Error(const QString& texto, const QString& campo);

// The process number of a shown number of the report's diagram; empty when none shows it.
QString Proceso_De_Numero(db::Database& base, const QString& clave, const QString& numero);

// The process's equipment row and fuels; no value when it has no equipment row yet.
std::optional<EquipoProceso> Lee_Equipo_Proceso(db::Database& base, const QString& clave, int proceso);

// What table 2.1.1's completeness rule (Faltantes_Equipo, Faltantes_Combustible) finds missing
// in the process's data as it would be stored, each item named as the diagram's dialog names it
// ("Tipo de quemador. "), in the dialog's order; empty when the table's save keeps it all. Fuel
// rows with none of their cells are no fuel.
QStringList Faltantes_Tabla211(db::Database& base, const EquipoProceso& e);

// Writes the process's equipment row (added or edited) and replaces its fuels with the complete
// rows of `e`, all in one transaction. Capacity and unit are stored only together. Throws
// std::invalid_argument (nothing written) when a typed number cannot be read.
void Guarda_Equipo_Proceso(db::Database& base, const QString& clave, int proceso, const EquipoProceso& e);

}  // namespace zqv::sec2
