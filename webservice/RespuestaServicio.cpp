/*
 * Turns the service's answer into a record of five texts and back into XML. On the way in, fromxml
 * steps to the first element and readxml walks its children, matching them against a table of
 * names; on the way out, toxml gives writexml a writer, and Inicia_Elemento_Servicio settles the
 * prefix and namespaces. A failed read shows in the returned number, and an unknown element also
 * adds to gsMensajeErrorSoap, which lives outside the record.
 */
#include "webservice/RespuestaServicio.h"

#include "webservice/EscritorXml.h"
#include "webservice/EstadoSoap.h"
#include "webservice/LectorXml.h"
#include "webservice/RutinasTexto.h"

namespace zqv::servicioweb {

bool Espacio_Del_Servicio(const QString& espacio) {
  const QString e = Sin_Blancos_Finales(espacio);
  return e.isEmpty() || e == kEspacioServicio;
}

void Inicia_Elemento_Servicio(EscritorXml& oWriter, const QString& nombre, const QString& espacio) {
  const QString e = Sin_Blancos_Finales(espacio);
  // For "ServicioZQV" in the namespace "urn:x" the element becomes ServicioZQVns:ServicioZQV; an
  // empty namespace gives the plain name.
  if (e != kEspacioServicio && !e.isEmpty()) {
    oWriter.Inicia_Elemento(nombre + QStringLiteral("ns:") + nombre);
    oWriter.Escribe_Atributo(QStringLiteral("xmlns:") + nombre + QStringLiteral("ns"), espacio);
  } else {
    oWriter.Inicia_Elemento(nombre);
  }
  // The fields are written without a prefix, so this default is what places them in the service's
  // namespace.
  if (e != kEspacioServicio) oWriter.Escribe_Atributo(QStringLiteral("xmlns"), kEspacioServicio);
}

// The constructor runs this too, so making a record, even the one inside Clone, wipes the shared
// error message; read the message before that.
void st1rvicioZQV::initialize() {
  gxTv_SdtServicioZQV_Nra.clear();
  gxTv_SdtServicioZQV_Clavesis.clear();
  gxTv_SdtServicioZQV_Correcto.clear();
  gxTv_SdtServicioZQV_Mensaje.clear();
  gxTv_SdtServicioZQV_Ca.clear();
  sTagName_.clear();
  nOutParmCount_ = 0;
  readOk_ = 0;
  gsMensajeErrorSoap.clear();
}

st1rvicioZQV st1rvicioZQV::Clone() const {
  st1rvicioZQV c;
  c.gxTv_SdtServicioZQV_Nra = gxTv_SdtServicioZQV_Nra;
  c.gxTv_SdtServicioZQV_Clavesis = gxTv_SdtServicioZQV_Clavesis;
  c.gxTv_SdtServicioZQV_Correcto = gxTv_SdtServicioZQV_Correcto;
  c.gxTv_SdtServicioZQV_Mensaje = gxTv_SdtServicioZQV_Mensaje;
  c.gxTv_SdtServicioZQV_Ca = gxTv_SdtServicioZQV_Ca;
  return c;
}

// The fields are not emptied first: one missing from the answer keeps its earlier value, and of a
// repeated one the last text stays.
short st1rvicioZQV::readxml(LectorXml& oReader) {
  struct Campo {
    const char* elemento;
    QString st1rvicioZQV::*campo;
  };
  // A new field needs a row here and its own line in initialize, Clone and writexml.
  static const Campo kCampos[] = {
      {"NRA", &st1rvicioZQV::gxTv_SdtServicioZQV_Nra},
      {"ClaveSis", &st1rvicioZQV::gxTv_SdtServicioZQV_Clavesis},
      {"Correcto", &st1rvicioZQV::gxTv_SdtServicioZQV_Correcto},
      {"Mensaje", &st1rvicioZQV::gxTv_SdtServicioZQV_Mensaje},
      {"CA", &st1rvicioZQV::gxTv_SdtServicioZQV_Ca},
  };
  sTagName_ = oReader.Nombre();
  short n = oReader.Lee();
  nOutParmCount_ = 0;
  while (true) {
    // The end tag is matched by its full name, prefix included. A negative n set below also leaves
    // through here.
    if ((Sin_Blancos_Finales(oReader.Nombre()) == sTagName_ &&
         oReader.Tipo_Nodo() != LectorXml::kInicioElemento) ||
        n < 1)
      return n;
    readOk_ = 0;
    const QString local = Sin_Blancos_Finales(Quita_Prefijo_Espacio_Nombres(oReader.Nombre_Local()));
    if (Espacio_Del_Servicio(oReader.Espacio_Nombres())) {
      for (const Campo& c : kCampos) {
        if (local == QLatin1String(c.elemento)) {
          this->*c.campo = oReader.Texto();
          readOk_ = 1;
        }
      }
    }
    n = oReader.Lee();
    ++nOutParmCount_;
    // After NRA and then an unknown element the count is 2, so -2 is returned, with the reader
    // already one node further on.
    if (readOk_ == 0) {
      gsMensajeErrorSoap += QStringLiteral("Error reading ") + sTagName_ + Fin_De_Linea();
      n = short(-nOutParmCount_);
    }
  }
}

void st1rvicioZQV::writexml(EscritorXml& oWriter, const QString& sName, const QString& sNameSpace) const {
  const QString nombre = Sin_Blancos_Finales(sName).isEmpty() ? QStringLiteral("ServicioZQV") : sName;
  Inicia_Elemento_Servicio(oWriter, nombre, sNameSpace);
  oWriter.Escribe_Elemento(QStringLiteral("NRA"), Sin_Blancos_Finales(gxTv_SdtServicioZQV_Nra));
  oWriter.Escribe_Elemento(QStringLiteral("ClaveSis"), Sin_Blancos_Finales(gxTv_SdtServicioZQV_Clavesis));
  oWriter.Escribe_Elemento(QStringLiteral("Correcto"), Sin_Blancos_Finales(gxTv_SdtServicioZQV_Correcto));
  oWriter.Escribe_Elemento(QStringLiteral("Mensaje"), Sin_Blancos_Finales(gxTv_SdtServicioZQV_Mensaje));
  oWriter.Escribe_Elemento(QStringLiteral("CA"), Sin_Blancos_Finales(gxTv_SdtServicioZQV_Ca));
  oWriter.Cierra_Elemento();
}

QString st1rvicioZQV::toxml(const QString& sName, const QString& sNameSpace) const {
  Q_UNUSED(sName);
  EscritorXml w;
  w.Abre_Texto();
  writexml(w, QStringLiteral("ServicioZQV"), sNameSpace);
  const QString texto = w.Texto();
  w.Termina();
  return texto;
}

short st1rvicioZQV::fromxml(const QString& sXML) {
  LectorXml r;
  r.Abre_Texto(sXML);
  // readxml expects the reader on the record's start element, and this step puts it there.
  r.Lee();
  return readxml(r);
}

}  // namespace zqv::servicioweb
