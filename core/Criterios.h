#pragma once
// The outcome of each verification criterion for the open report, kept in CRITREPORT, with the
// criterion's texts read from REPERRTAB. The classification of a report creates its rows; a report
// that has no row for a criterion is not subject to it, unless the criterion is one of the
// registration pages' ("secreg"), which every classification calls for.
#include <QString>
#include <functional>

namespace zqv::core {

// The message stored with an outcome that holds; the criteria viewer and the check list show it.
inline const QString kCriterioCorrecto = QStringLiteral("Criterio correcto");

// With an empty `resultado` only looks (a probe); with "1" or "0" (blanks around it are dropped)
// stores the outcome, adding the report's row for a registration criterion that has none yet.
// Returns the empty text when the criterion does not apply to the open report, else the
// criterion's message, "$" and its presentation flag ("$" alone when the criterion is missing
// from REPERRTAB). Database errors pass to the caller.
QString Registra_Resultado_Criterio(short criterio, const QString& resultado);

// Stores the message of the last evaluation (trimmed); an empty message changes nothing.
void Actualiza_Mensaje_Criterio(short criterio, const QString& mensaje);

// What recording one criterion did.
struct CriterioAnotado {
  bool aplica = false;  // false: the open report is not subject to it and nothing was written
  bool fallo = false;   // recorded as failed
  QString mensaje;      // after a failure, the message stored
  QString bandera;      // the criterion's presentation flag (rpcr_Presenta)
  bool alto = false;    // a failure under the blocking flag: its message was not stored
};

// Records criterion `n` for the open report the one way every save does: the probe, then a pass
// stores "1" and kCriterioCorrecto, a failure "0" and the catalogue message (the text before the
// first "$"), rewritten by `completa` when given. `conBandera` hands `completa` the whole
// answer, "$" and flag included. A failure whose flag begins with `banderaAlto` stops there: it
// stores "0" and leaves the stored message as it was. Window-free: the caller decides what to show.
CriterioAnotado Anota_Criterio(short n, bool paso, const std::function<QString(QString)>& completa = {},
                               bool conBandera = false, QChar banderaAlto = {});

}  // namespace zqv::core
