/*
 * Turns one lookup into a trimmed key or a message for the user, and decides which lookup object
 * the program gets.
 */
#include "webservice/ConsultaRegistro.h"

#include "webservice/ClienteServicio.h"
#include "webservice/EstadoSoap.h"

namespace zqv::servicioweb {

namespace {
ConsultaRegistro* gConsulta = nullptr;
}

ConsultaRegistroSoap::ConsultaRegistroSoap() = default;
ConsultaRegistroSoap::~ConsultaRegistroSoap() = default;

RespuestaConsulta ConsultaRegistroSoap::Consulta(const QString& nra, const QString& anio) {
  SOAPLocation* u = Obten_Ubicacion(kUbicacionServicio);
  if (!u) u = &ubicacionPropia_;
  u->CancelOnError = 2;
  // Built on the first query and kept; execute resets it on each call.
  if (!cliente_) cliente_ = std::make_unique<st2WebServC>();
  RespuestaConsulta r;
  r.registro = cliente_->execute(nra.toUpper(), anio);
  // Trimmed first, so a key of blanks counts as none and brings the message.
  r.clave = r.registro.gxTv_SdtServicioZQV_Clavesis.trimmed();
  // After a failed call the record is empty: the failure itself is what the user is told.
  if (r.clave.isEmpty())
    r.mensaje = gnErrorSoap != 0 ? gsMensajeErrorSoap : r.registro.gxTv_SdtServicioZQV_Mensaje;
  return r;
}

ConsultaRegistro& Consulta_Registro() {
  // Checked on each call, so a replacement takes effect at once, even after the SOAP object was
  // built.
  if (gConsulta) return *gConsulta;
  static ConsultaRegistroSoap soap;
  return soap;
}

void Usa_Consulta_Registro(ConsultaRegistro* consulta) { gConsulta = consulta; }

}  // namespace zqv::servicioweb
