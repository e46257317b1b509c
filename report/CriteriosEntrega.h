#pragma once
// The criteria checked again when the delivery files are made, so that the backup handed in
// carries their current outcome: start of operation (12), discharge concentrations (134) and
// the annual amounts against the reference ranges (184). Outcomes are only recorded; they never
// stop a delivery.
#include <QString>
#include <functional>
#include <optional>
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

// One evaluation: failed or passed, and for a failure the message to store (the criterion's own
// message, placeholders filled).
struct ResultadoCriterio {
  bool falla = false;
  QString mensaje;
};

// Start of operation later than the report year (esta_fiop "d/m/yyyy" against esta_anio).
bool Falla_Criterio12(db::Database& base, const QString& nra, int anio);

// Discharge parameters above the limit of their norm: how many, and the text "2(a, b), 3(c)".
struct Excesos134 {
  int cuenta = 0;
  QString texto;
};
Excesos134 Excesos_Criterio134(db::Database& base, const QString& claveSistema);

// Criterion 184 is evaluated by the same routine as table 5.2's save. The delivery asks it
// through this hook; with none installed (or when it gives nothing) 184 is left as it stands.
using Evaluador_Criterio184 =
    std::function<std::optional<ResultadoCriterio>(db::Database& base, const QString& claveSistema)>;
void Instala_Evaluador_Criterio184(Evaluador_Criterio184 evaluador);

// Evaluates 12, 134 and 184 for the open report and records each outcome where the report has
// a row for it, all in one transaction. Database errors pass to the caller with nothing changed.
void Registra_Criterios_Entrega();

}  // namespace zqv::report
