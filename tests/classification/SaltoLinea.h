#pragma once
// The line break the classification writes between the lines of a text it stores (the sections
// that apply, one to a line).
#include <QString>

namespace zqv::pruebas {

inline const QString S = QStringLiteral("\r\n");

}  // namespace zqv::pruebas
