#pragma once
// What the program asks of the verification service, behind a small interface so that callers and
// their tests need no network: which report the authority holds for a registration number and year.
#include <QString>
#include <memory>

#include "webservice/RespuestaServicio.h"
#include "webservice/Ubicaciones.h"

namespace zqv::servicioweb {

struct RespuestaConsulta {
  // The report's system key the service answered, trimmed; empty when it gave none.
  QString clave;
  // For the user when no key came: the service's message, or what went wrong when the call failed.
  QString mensaje;
  st1rvicioZQV registro;
};

class ConsultaRegistro {
 public:
  virtual ~ConsultaRegistro() = default;
  virtual RespuestaConsulta Consulta(const QString& nra, const QString& anio) = 0;
};

class st2WebServC;

// The real one: the SOAP client at the location "ZQV_WebServZQV", the number sent in capitals.
class ConsultaRegistroSoap : public ConsultaRegistro {
 public:
  ConsultaRegistroSoap();
  ~ConsultaRegistroSoap() override;
  RespuestaConsulta Consulta(const QString& nra, const QString& anio) override;

 private:
  std::unique_ptr<st2WebServC> cliente_;
  // Stands in when the location is missing, so the settings below always have an object.
  SOAPLocation ubicacionPropia_;
};

// The lookup the program uses: the SOAP one unless a test put another in place.
ConsultaRegistro& Consulta_Registro();
// Puts `consulta` in place (not owned); nullptr brings back the SOAP one.
void Usa_Consulta_Registro(ConsultaRegistro* consulta);

}  // namespace zqv::servicioweb
