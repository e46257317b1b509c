#pragma once
// Reads an XML text node by node, as the service client scans its answers and location.xml.
// An element that holds no child element (empty, or text only) is one node: a start element with its
// text, and no end node follows it. An element with child elements gives a start node (its text is
// all the text inside it), its children, and an end node (with the same text). Text between elements that is
// only blanks, comments, processing instructions and the declaration are passed over.
// The text is kept once and each node knows its piece of it, so a document costs memory and time
// in proportion to its length, however deep its elements nest.
#include <QByteArray>
#include <QString>
#include <QHash>
#include <deque>
#include <vector>

namespace zqv::servicioweb {

class LectorXml {
 public:
  static constexpr int kInicioElemento = 1;
  static constexpr int kFinElemento = 2;
  static constexpr int kTexto = 4;

  // Error codes: a file that cannot be read, an XML text that is not well formed, a document type
  // declaration where none is admitted, elements nested too deep.
  static constexpr int kErrorArchivo = 1;
  static constexpr int kErrorFormato = 2;
  static constexpr int kErrorDtd = 3;
  // An element nested deeper than kProfundidadMaxima levels: no answer of the service nor any
  // location file nests a tenth as deep, and the whole document is refused.
  static constexpr int kErrorProfundidad = 4;
  static constexpr int kProfundidadMaxima = 64;

  // From the next text opened on, a document type declaration ends the reading there with
  // kErrorDtd: an answer from the network has no use for one, and its entities could make a small
  // answer expand without end.
  void Rechaza_Dtd(bool rechaza) { rechazaDtd_ = rechaza; }

  void Abre_Texto(const QByteArray& texto);
  void Abre_Texto(const QString& texto);
  // A missing or unreadable file is not raised: it leaves Codigo_Error() set and nothing to read.
  void Abre_Archivo(const QString& nombre);
  void Cierra();

  // Moves to the next node: 1 when one was read, 0 at the end of the input (or where the text stops
  // being well formed, which then also sets the error code).
  short Lee();
  // Reads on to the next node of that type and name (trailing blanks ignored): 1 when found, else 0.
  short Salta_A(int tipo, const QString& nombre);

  // The current node: type (0 before the first read and after the end), qualified name, name
  // without prefix, namespace, text, an attribute, and whether it holds no child element.
  int Tipo_Nodo() const;
  QString Nombre() const;
  QString Nombre_Local() const;
  QString Espacio_Nombres() const;
  QString Texto() const;
  QString Atributo(const QString& nombre) const;
  bool Es_Vacio() const;

  // 0 while everything read so far was well formed.
  int Codigo_Error() const { return codigo_; }
  QString Descripcion_Error() const { return descripcion_; }

 private:
  // The names of an element, kept once for all its nodes and for every element of the same name.
  struct Nombres {
    QString nombre, local, espacio;
  };
  // Text and attributes are pieces of textos_ and atributos_: [inicio, fin).
  struct Nodo {
    qsizetype inicio = 0, fin = 0;
    qsizetype atributosInicio = 0, atributosFin = 0;
    qint32 nombres = -1;  // none for a text node
    qint8 tipo = 0;
    bool vacio = false;
  };
  void Analiza(const QByteArray& texto);
  const Nodo* Actual() const;
  const Nombres* NombresActuales() const;
  qint32 Indice_Nombres(QStringView nombre, QStringView local, QStringView espacio);

  // A deque grows without copying what it holds, so a long document never needs twice its nodes.
  std::deque<Nodo> nodos_;
  std::vector<Nombres> nombres_;
  QHash<QString, qint32> indiceNombres_;
  QString textos_;
  // Each attribute as its qualified name and value, each followed by a NUL (which XML text never holds).
  QString atributos_;
  size_t siguiente_ = 0;
  // Where the text stops being well formed: reading up to there goes on, then the error shows.
  size_t errorEn_ = SIZE_MAX;
  int errorPendiente_ = 0;
  QString descripcionPendiente_;
  int codigo_ = 0;
  QString descripcion_;
  bool rechazaDtd_ = false;
};

}  // namespace zqv::servicioweb
