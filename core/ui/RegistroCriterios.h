#pragma once
// The usual way a save command records the outcome of one of the report's verification
// criteria and tells the user when it failed.
#include <QString>
#include <functional>

namespace zqv::core {

// Records criterion `n` for the open report. Nothing happens when the report has no row for it.
// A pass stores "1" and "Criterio correcto"; a failure stores "0" and the criterion's message,
// rewritten by `completa` when given, and shows it under `titulo` unless `soloConBandera` and
// the criterion's presentation flag is not "A". A non-empty `aviso` is shown in the box in place
// of the stored message.
void Registra_Criterio(short n, bool paso, const QString& titulo,
                       const std::function<QString(QString)>& completa = {}, bool soloConBandera = false,
                       const QString& aviso = {});

}  // namespace zqv::core
