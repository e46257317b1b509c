#pragma once
// The client's last-error state: every request and every location lookup leaves a code and a text
// here instead of raising, and the next call overwrites them.
#include <QString>

namespace zqv::servicioweb {

// 0 when the last call went well.
extern short gnErrorSoap;
extern QString gsMensajeErrorSoap;

}  // namespace zqv::servicioweb
