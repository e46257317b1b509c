#pragma once
// Writes an XML text element by element, attributes in the order written; texts and attribute
// values are escaped, so what a caller passes can never change the document's structure.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <memory>

namespace zqv::servicioweb {

class EscritorXml {
 public:
  // Starts a new text; anything written before is dropped.
  void Abre_Texto();
  // The XML declaration; the text is always written in UTF-8.
  void Inicia_Documento(const QString& codificacion);
  void Inicia_Elemento(const QString& nombre);
  void Escribe_Atributo(const QString& nombre, const QString& valor);
  void Escribe_Elemento(const QString& nombre, const QString& texto);
  void Cierra_Elemento();
  // Closes every element still open.
  void Termina_Documento();
  // What was written so far.
  QString Texto() const;
  void Termina();

 private:
  QByteArray datos_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QXmlStreamWriter> xml_;
};

}  // namespace zqv::servicioweb
