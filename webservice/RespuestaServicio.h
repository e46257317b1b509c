#pragma once
// One answer of the verification service: five texts, kept as the service sent them. The record
// reads itself from the answer's element and can write itself as XML.
#include <QString>

namespace zqv::servicioweb {

class EscritorXml;
class LectorXml;

// The namespace of the service's elements.
inline const QString kEspacioServicio = QStringLiteral("ZQV");
// Whether an element's namespace, blanks at its end aside, is the service's or none.
bool Espacio_Del_Servicio(const QString& espacio);
// Opens the element `nombre` of a record written in the namespace `espacio`: under the prefix
// "<nombre>ns" when that is not the service's (and not empty), and declaring the service's
// namespace as the default unless `espacio` is exactly it.
void Inicia_Elemento_Servicio(EscritorXml& oWriter, const QString& nombre, const QString& espacio);

class st1rvicioZQV {
 public:
  st1rvicioZQV() { initialize(); }

  QString gxTv_SdtServicioZQV_Nra;
  QString gxTv_SdtServicioZQV_Clavesis;
  QString gxTv_SdtServicioZQV_Correcto;
  QString gxTv_SdtServicioZQV_Mensaje;
  QString gxTv_SdtServicioZQV_Ca;

  // Reads the record from the reader standing on the start of its element: above 0 when read to
  // its end tag, 0 when the input ended first, minus the nodes looked at after an element that is
  // no field (its text is then added to gsMensajeErrorSoap).
  short readxml(LectorXml& oReader);
  void writexml(EscritorXml& oWriter, const QString& sName, const QString& sNameSpace) const;
  // The record as the element "ServicioZQV" in that namespace (`sName` is not used).
  QString toxml(const QString& sName, const QString& sNameSpace) const;
  short fromxml(const QString& sXML);

  QString getgxTv_SdtServicioZQV_Nra() const { return gxTv_SdtServicioZQV_Nra; }
  void setgxTv_SdtServicioZQV_Nra(const QString& value) { gxTv_SdtServicioZQV_Nra = value; }
  void setgxTv_SdtServicioZQV_Nra_SetNull() { gxTv_SdtServicioZQV_Nra.clear(); }
  QString getgxTv_SdtServicioZQV_Clavesis() const { return gxTv_SdtServicioZQV_Clavesis; }
  void setgxTv_SdtServicioZQV_Clavesis(const QString& value) { gxTv_SdtServicioZQV_Clavesis = value; }
  void setgxTv_SdtServicioZQV_Clavesis_SetNull() { gxTv_SdtServicioZQV_Clavesis.clear(); }
  QString getgxTv_SdtServicioZQV_Correcto() const { return gxTv_SdtServicioZQV_Correcto; }
  void setgxTv_SdtServicioZQV_Correcto(const QString& value) { gxTv_SdtServicioZQV_Correcto = value; }
  void setgxTv_SdtServicioZQV_Correcto_SetNull() { gxTv_SdtServicioZQV_Correcto.clear(); }
  QString getgxTv_SdtServicioZQV_Mensaje() const { return gxTv_SdtServicioZQV_Mensaje; }
  void setgxTv_SdtServicioZQV_Mensaje(const QString& value) { gxTv_SdtServicioZQV_Mensaje = value; }
  void setgxTv_SdtServicioZQV_Mensaje_SetNull() { gxTv_SdtServicioZQV_Mensaje.clear(); }
  QString getgxTv_SdtServicioZQV_Ca() const { return gxTv_SdtServicioZQV_Ca; }
  void setgxTv_SdtServicioZQV_Ca(const QString& value) { gxTv_SdtServicioZQV_Ca = value; }
  void setgxTv_SdtServicioZQV_Ca_SetNull() { gxTv_SdtServicioZQV_Ca.clear(); }

  // Empties the record (and gsMensajeErrorSoap).
  void initialize();
  st1rvicioZQV Clone() const;

 private:
  QString sTagName_;
  short nOutParmCount_ = 0;
  short readOk_ = 0;
};

}  // namespace zqv::servicioweb
