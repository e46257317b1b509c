#pragma once
// The tests write the texts a window shows or a user types as they read, accents and all, in UTF-8
// literals; QString's own constructor from a char pointer would take them as Latin-1 in some uses.
#include <QString>

namespace zqv::pruebas {

inline QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace zqv::pruebas
