#include "webservice/EstadoSoap.h"

namespace zqv::servicioweb {

short gnErrorSoap = 0;
QString gsMensajeErrorSoap;

}  // namespace zqv::servicioweb
