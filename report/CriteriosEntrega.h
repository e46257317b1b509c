#pragma once
// The criteria checked again when the delivery files are made, so that the backup handed in
// carries their current outcome: start of operation (12), discharge concentrations (134) and
// the annual amounts against the reference ranges (184). Outcomes are only recorded; they never
// stop a delivery.
#include <QString>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::report {

// A substance and its annual amount in kilograms, kept together so that a name holding ", "
// or an empty name cannot shift later amounts onto other substances.
struct SustanciaCantidad {
  QString nombre;
  double cantidadKg = 0;
};

// Of each group of names equal apart from case and surrounding blanks, the first keeps its name
// and carries the group's sum; the others become empty (empty name, amount 0). Sizes stay.
void Elimina_Repetidos(std::vector<SustanciaCantidad>& sustancias);

// Start of operation later than the report year (esta_fiop "d/m/yyyy" against esta_anio).
bool Falla_Criterio12(db::Database& base, const QString& nra, int anio);

// Discharge parameters above the limit of their norm: how many, and the text "2(a, b), 3(c)".
struct Excesos134 {
  int cuenta = 0;
  QString texto;
};
Excesos134 Excesos_Criterio134(db::Database& base, const QString& claveSistema);

// Evaluates 12, 134 and 184 (the last by the same routine as table 5.2's save) for the open
// report and records each outcome where the report has a row for it, all in one transaction.
// Database errors pass to the caller with nothing changed.
void Registra_Criterios_Entrega();

}  // namespace zqv::report
