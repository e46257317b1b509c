#pragma once
// The client's last-error state: every request and every location lookup leaves a code and a text
// here instead of raising, and the next call overwrites them.
#include <QString>

namespace zqv::servicioweb {

// 0 when the last call went well. The codes of SOAP faults and malformed answers (45529 to 45535)
// do not fit 16 bits, so the code is kept in a full integer.
extern int gnErrorSoap;
extern QString gsMensajeErrorSoap;

}  // namespace zqv::servicioweb
