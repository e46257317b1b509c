/*
 * Defines the single last-error code and text the whole program shares.
 */
#include "webservice/EstadoSoap.h"

namespace zqv::servicioweb {

int gnErrorSoap = 0;
QString gsMensajeErrorSoap;

}  // namespace zqv::servicioweb
