#pragma once
// The outcome of each verification criterion for the open report, kept in CRITREPORT, with the
// criterion's texts read from REPERRTAB. The classification of a report creates its rows; a report
// that has no row for a criterion is not subject to it, unless the criterion is one of the
// registration pages' ("secreg"), which every classification calls for.
#include <QString>

namespace zqv::core {

// With an empty `resultado` only looks (a probe); with "1" or "0" (blanks around it are dropped)
// stores the outcome, adding the report's row for a registration criterion that has none yet.
// Returns the empty text when the criterion does not apply to the open report, else the
// criterion's message, "$" and its presentation flag ("$" alone when the criterion is missing
// from REPERRTAB). Database errors pass to the caller.
QString Registra_Resultado_Criterio(short criterio, const QString& resultado);

// Stores the message of the last evaluation (trimmed); an empty message changes nothing.
void Actualiza_Mensaje_Criterio(short criterio, const QString& mensaje);

}  // namespace zqv::core
