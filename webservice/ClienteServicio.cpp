/*
 * Asks the service one question per call and sorts whatever comes back into an answer record or an
 * error code and text. The execute method resets the object, has ClienteHttp post the envelope
 * built by Cuerpo_Peticion, then walks the answer node by node with LectorXml: to the body, into a
 * fault or the response element, and on to its end. Each stage leaves its mark in the object's
 * fields, and one final chain turns those into the code. That result also goes to the shared
 * gnErrorSoap and gsMensajeErrorSoap, so a caller must read them before the next call or the next
 * construction of a client, which clears them.
 */
#include "webservice/ClienteServicio.h"

#include "webservice/ClienteHttp.h"
#include "webservice/EscritorXml.h"
#include "webservice/EstadoSoap.h"
#include "webservice/LectorXml.h"
#include "webservice/RutinasTexto.h"
#include "webservice/Ubicaciones.h"

namespace zqv::servicioweb {

namespace {

// The last segment of the request's path: ClienteHttp appends it to the base path, so a base of
// "/zqv" gives "/zqv/awebservzqv".
const QString kServicio = QStringLiteral("awebservzqv");

// `leido` is the result of the read that reached the node. The local name is compared, so the
// fault is recognised under whatever prefix the server chose.
bool Es_Falla(const LectorXml& r, short leido) {
  return Sin_Blancos_Finales(r.Nombre_Local()) == QLatin1String("Fault") && leido > 0;
}

}  // namespace

st2WebServC::st2WebServC() { initialize(); }
// Defined here because the header only declares the three owned classes, and unique_ptr needs them
// complete to delete them.
st2WebServC::~st2WebServC() = default;

// Besides this object's fields it clears the shared last error, so constructing or cloning a
// client wipes the outcome of an earlier call.
void st2WebServC::initialize() {
  gnErrorSoap = 0;
  gsMensajeErrorSoap.clear();
  // A new HTTP client for each request, not a reset one: Agrega_Encabezado and Agrega_Texto
  // append, so a reused client would send the previous envelope in front of the new one.
  http_ = std::make_unique<ClienteHttp>();
  lector_ = std::make_unique<LectorXml>();
  escritor_ = std::make_unique<EscritorXml>();
  currentReadResult_ = 0;
  errCode_ = 0;
  errDescription_.clear();
  isFault_ = 0;
  responseElementName_.clear();
  faultCode_.clear();
  faultString_.clear();
  faultDetail_.clear();
  nOutParmCount_ = 0;
  readOk_ = 0;
}

QString st2WebServC::Cuerpo_Peticion(const QString& nra, const QString& anio) {
  EscritorXml w;
  w.Abre_Texto();
  w.Inicia_Documento(QStringLiteral("utf-8"));
  // The prefix is written as part of the name and the namespaces are declared by hand as
  // attributes: this form of writing an element declares nothing by itself.
  w.Inicia_Elemento(QStringLiteral("SOAP-ENV:Envelope"));
  w.Escribe_Atributo(QStringLiteral("xmlns:SOAP-ENV"),
                     QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
  w.Escribe_Atributo(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
  w.Escribe_Atributo(QStringLiteral("xmlns:SOAP-ENC"),
                     QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
  w.Escribe_Atributo(QStringLiteral("xmlns:xsi"),
                     QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
  w.Inicia_Elemento(QStringLiteral("SOAP-ENV:Body"));
  w.Inicia_Elemento(QStringLiteral("WebServZQV.Execute"));
  // A default namespace, so Vnra and Vanio belong to it without a prefix.
  w.Escribe_Atributo(QStringLiteral("xmlns"), kEspacioServicio);
  w.Escribe_Elemento(QStringLiteral("Vnra"), Sin_Blancos_Finales(nra));
  w.Escribe_Elemento(QStringLiteral("Vanio"), Sin_Blancos_Finales(anio));
  w.Cierra_Elemento();
  w.Cierra_Elemento();
  w.Cierra_Elemento();
  w.Termina_Documento();
  const QString cuerpo = w.Texto();
  w.Termina();
  return cuerpo;
}

st1rvicioZQV st2WebServC::execute(const QString& gxTp_Vnra, const QString& gxTp_Vanio) {
  initialize();
  st1rvicioZQV respuesta;
  gnErrorSoap = 0;
  gsMensajeErrorSoap.clear();

  Configura_Cliente_HTTP(kUbicacionServicio, *http_);
  http_->Agrega_Encabezado(QStringLiteral("Content-type"), QStringLiteral("text/xml;charset=utf-8"));
  http_->Agrega_Encabezado(QStringLiteral("SOAPAction"), QStringLiteral("ZQVaction/AWEBSERVZQV.Execute"));
  http_->Agrega_Texto(Cuerpo_Peticion(gxTp_Vnra, gxTp_Vanio));
  http_->Ejecuta(QStringLiteral("POST"), kServicio);

  int errorLector = 0;
  QString descripcionLector;
  // Moves network errors into a range of their own below -10000: a time-out (4) becomes -10004, an
  // oversized answer (299) becomes -10299.
  auto errorHttp = [&](int n, const QString& descripcion) {
    errCode_ = -10000 - n;
    errDescription_ = descripcion + QStringLiteral(" (HTTP Error: ") +
                      Numero_A_Texto_Local(http_->Codigo_Estado(), 10, 0).trimmed() + QLatin1Char(' ') +
                      http_->Texto_Estado() + QLatin1Char(')');
  };
  if (const int n = http_->Codigo_Error(); n != 0) {
    errorHttp(n, http_->Descripcion_Error());
  } else {
    LectorXml& r = *lector_;
    // Must come before Abre_Texto, which parses the whole answer at once.
    r.Rechaza_Dtd(true);
    r.Abre_Texto(http_->Respuesta());
    do {
      currentReadResult_ = r.Lee();
    } while (currentReadResult_ >= 1 && Busca_Texto(r.Nombre(), QStringLiteral("Body")) == 0);

    // A fault stands as the body's first element or as that element's first child.
    if (currentReadResult_ > 0) {
      currentReadResult_ = r.Lee();
      if (Es_Falla(r, currentReadResult_)) isFault_ = 1;
      // Kept with its prefix, because the loop below compares it with the full name of each node.
      responseElementName_ = r.Nombre();
      if (isFault_ == 0) {
        currentReadResult_ = r.Lee();
        if (Es_Falla(r, currentReadResult_)) isFault_ = 1;
      }
    }

    // Collects the fault's parts until its end node or the end of the text. A part with only text
    // is one node; a detail that holds elements is met at its start and again at its end, both
    // times with the same text. The code then picks the number: SOAP-ENV:Client gives 45532,
    // SOAP-ENV:Server 45531 and anything else, a missing code included, 45530.
    if (isFault_ == 1) {
      while (true) {
        currentReadResult_ = r.Lee();
        if (currentReadResult_ < 1) break;
        if (Sin_Blancos_Finales(r.Nombre_Local()) == QLatin1String("Fault") &&
            r.Tipo_Nodo() == LectorXml::kFinElemento)
          break;
        const QString nombre = Sin_Blancos_Finales(r.Nombre()).toLower();
        if (nombre == QLatin1String("faultcode"))
          faultCode_ = r.Texto();
        else if (nombre == QLatin1String("faultstring"))
          faultString_ = r.Texto();
        else if (nombre == QLatin1String("detail"))
          faultDetail_ = r.Texto();
      }
      const QString detalle = QStringLiteral("Message: ") + faultString_ + Fin_De_Linea() +
                              QStringLiteral("Detail: ") + faultDetail_;
      const QString codigo = Sin_Blancos_Finales(faultCode_).toLower();
      if (codigo == QLatin1String("soap-env:client")) {
        errCode_ = 45532;
        errDescription_ = QStringLiteral("Error in client request.") + Fin_De_Linea() + detalle;
      } else if (codigo == QLatin1String("soap-env:server")) {
        errCode_ = 45531;
        errDescription_ = QStringLiteral("Error in server execution.") + Fin_De_Linea() + detalle;
      } else {
        errCode_ = 45530;
        errDescription_ = QStringLiteral("Unknown error: ") + faultCode_ + Fin_De_Linea() + detalle;
      }
    } else {
      nOutParmCount_ = 0;
      // The walk ends at the response element's end node, which bears the same name but is not a
      // start. Each node before it has to be an accepted Vclavesis. Any other leaves readOk_ at 0,
      // and the negated count stops the loop: a good Vclavesis followed by a foreign element gives
      // count 2, result -2 and finally error code 2.
      while (currentReadResult_ > 0 && (Sin_Blancos_Finales(r.Nombre()) != responseElementName_ ||
                                        r.Tipo_Nodo() == LectorXml::kInicioElemento)) {
        readOk_ = 0;
        if (Sin_Blancos_Finales(Quita_Prefijo_Espacio_Nombres(r.Nombre_Local())) ==
            QLatin1String("Vclavesis")) {
          if (Espacio_Del_Servicio(r.Espacio_Nombres())) {
            // An empty answer element counts as read, with nothing in it.
            if (!r.Es_Vacio()) currentReadResult_ = respuesta.readxml(r);
            if (currentReadResult_ > 0) readOk_ = 1;
          }
        }
        currentReadResult_ = r.Lee();
        ++nOutParmCount_;
        if (readOk_ == 0) {
          gsMensajeErrorSoap += QStringLiteral("Error reading ") + responseElementName_ + Fin_De_Linea();
          currentReadResult_ = short(-nOutParmCount_);
        }
      }
    }
    // Taken before Cierra, which resets both.
    errorLector = r.Codigo_Error();
    descripcionLector = r.Descripcion_Error();
    r.Cierra();
  }

  if (errCode_ == 0) {
    // The order matters: a rejected node is reported ahead of a reader error, and a reader error
    // ahead of the general "malformed", which would hide its description.
    if (currentReadResult_ < 0) {
      errCode_ = -currentReadResult_;
      errDescription_ = gsMensajeErrorSoap;
    } else if (errorLector > 0) {
      errCode_ = -errorLector;
      errDescription_ = descripcionLector;
    } else if (currentReadResult_ == 0) {
      // The text ended before the body or the response's end node was met. A truncated answer
      // arrives here, since LectorXml reports no error for input that merely ends early.
      errCode_ = 45535;
      errDescription_ = QStringLiteral("Malformed SOAP message.");
    } else if (const int n = http_->Codigo_Error_Estado(); n != 0) {
      // An error status carries the service's word only as a fault: an answer under it, however
      // complete, is the status's error.
      errorHttp(n, http_->Descripcion_Error_Estado());
    } else {
      errCode_ = 0;
      errDescription_ = QStringLiteral("No error.");
    }
  }
  // Fields read before the answer broke are not the service's answer: a caller that looks only
  // at the key must never take one from a broken answer.
  if (errCode_ != 0) respuesta = st1rvicioZQV();
  gnErrorSoap = errCode_;
  gsMensajeErrorSoap = errDescription_;
  return respuesta;
}

// Takes nothing from the reader and does not move it; the client has no content of its own to
// load.
short st2WebServC::readxml(LectorXml& oReader) {
  Q_UNUSED(oReader);
  return 1;
}

void st2WebServC::writexml(EscritorXml& oWriter, const QString& sName, const QString& sNameSpace) const {
  const QString nombre = Sin_Blancos_Finales(sName).isEmpty() ? kUbicacionServicio : sName;
  Inicia_Elemento_Servicio(oWriter, nombre, sNameSpace);
  oWriter.Cierra_Elemento();
}

QString st2WebServC::toxml(const QString& sName, const QString& sNameSpace) const {
  Q_UNUSED(sName);
  EscritorXml w;
  w.Abre_Texto();
  writexml(w, kUbicacionServicio, sNameSpace);
  const QString texto = w.Texto();
  w.Termina();
  return texto;
}

short st2WebServC::fromxml(const QString& sXML) {
  LectorXml r;
  r.Abre_Texto(sXML);
  r.Lee();
  return readxml(r);
}

}  // namespace zqv::servicioweb
