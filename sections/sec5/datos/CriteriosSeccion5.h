#pragma once
// How a Section V table records the outcome of one of its verification criteria, once its data
// are gathered: nothing for a report without a row for the criterion; "1" and "Criterio correcto"
// when passed; "0", the failure message shown through `avisa` and then stored, when failed.
#include <QString>
#include <functional>

namespace zqv::sec5 {

// Shows a message under a title and waits until it is closed (a message box in the program).
using AvisoCriterio = std::function<void(const QString& mensaje, const QString& titulo)>;

// `compone` turns the catalogue message (the text before its "$") into the failure message.
// Returns false when the report has no row for the criterion.
bool Aplica_Resultado_Criterio(short criterio, bool cumple, const std::function<QString(const QString&)>& compone,
                               const QString& titulo, const AvisoCriterio& avisa);

// The catalogue message of the criterion (before its "$"), or the empty text when the report has
// no row for it.
QString Mensaje_Criterio(short criterio);

}  // namespace zqv::sec5
