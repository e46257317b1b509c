#pragma once
// How a Section V table's save records one verification criterion for the open report: probe,
// the catalogue message cut at its first "$", "1" with kCriterioCorrecto or "0" with the
// composed message. Window-free: the caller shows what is returned.
#include <QString>
#include <functional>

namespace zqv::sec5 {

// Records the outcome. Returns the message the caller shows in its box: empty when the report
// has no row for the criterion or the criterion passed. `compone` turns the catalogue message
// into the failure message (unchanged when not given).
QString Aplica_Resultado_Criterio(short criterio, bool cumple,
                                  const std::function<QString(const QString&)>& compone = {});
// Records a criterion that does not apply to the establishment as passed.
void Registra_No_Aplicable(short criterio);

}  // namespace zqv::sec5
