#pragma once
// The client of the authority's registration-verification service: one SOAP 1.1 request by HTTP POST
// per registration number and report year. It never raises over the protocol: `execute` always
// returns an answer record and leaves a code and a text in gnErrorSoap and gsMensajeErrorSoap.
#include <QString>
#include <memory>

#include "webservice/RespuestaServicio.h"

namespace zqv::servicioweb {

class ClienteHttp;
class EscritorXml;
class LectorXml;

class st2WebServC {
 public:
  st2WebServC();
  ~st2WebServC();

  // Asks the service about that registration number and year (trailing blanks are not sent).
  st1rvicioZQV execute(const QString& gxTp_Vnra, const QString& gxTp_Vanio);

  short readxml(LectorXml& oReader);
  // An empty element named `sName` (or "ZQV_WebServZQV").
  void writexml(EscritorXml& oWriter, const QString& sName, const QString& sNameSpace) const;
  QString toxml(const QString& sName, const QString& sNameSpace) const;
  short fromxml(const QString& sXML);
  void initialize();
  st2WebServC Clone() const { return st2WebServC(); }

  // The request body that `execute` sends.
  static QString Cuerpo_Peticion(const QString& nra, const QString& anio);

 private:
  std::unique_ptr<ClienteHttp> http_;
  std::unique_ptr<LectorXml> lector_;
  std::unique_ptr<EscritorXml> escritor_;
  short currentReadResult_ = 0;
  int errCode_ = 0;
  QString errDescription_;
  short isFault_ = 0;
  QString responseElementName_;
  QString faultCode_, faultString_, faultDetail_;
  short nOutParmCount_ = 0;
  short readOk_ = 0;
};

}  // namespace zqv::servicioweb
