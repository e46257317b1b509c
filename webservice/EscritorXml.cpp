/*
 * Builds an XML text in memory: a stream writer feeds a buffer that stores into a byte array, from
 * which Texto decodes the result.
 */
#include "webservice/EscritorXml.h"

namespace zqv::servicioweb {

void EscritorXml::Abre_Texto() {
  // The writer goes before the buffer it points to, and the buffer before its bytes are cleared.
  xml_.reset();
  buffer_.reset();
  datos_.clear();
  buffer_ = std::make_unique<QBuffer>(&datos_);
  buffer_->open(QIODevice::WriteOnly);
  xml_ = std::make_unique<QXmlStreamWriter>(buffer_.get());
}

void EscritorXml::Inicia_Documento(const QString& codificacion) {
  Q_UNUSED(codificacion);
  if (!xml_) Abre_Texto();
  xml_->writeStartDocument();
}

void EscritorXml::Inicia_Elemento(const QString& nombre) {
  if (!xml_) Abre_Texto();
  xml_->writeStartElement(nombre);
}

void EscritorXml::Escribe_Atributo(const QString& nombre, const QString& valor) {
  if (xml_) xml_->writeAttribute(nombre, valor);
}

void EscritorXml::Escribe_Elemento(const QString& nombre, const QString& texto) {
  if (!xml_) Abre_Texto();
  xml_->writeTextElement(nombre, texto);
}

void EscritorXml::Cierra_Elemento() {
  if (xml_) xml_->writeEndElement();
}

void EscritorXml::Termina_Documento() {
  if (xml_) xml_->writeEndDocument();
}

QString EscritorXml::Texto() const { return QString::fromUtf8(datos_); }

void EscritorXml::Termina() {
  // The bytes stay, so Texto still works afterwards; starting another element begins a new text.
  xml_.reset();
  if (buffer_) buffer_->close();
}

}  // namespace zqv::servicioweb
