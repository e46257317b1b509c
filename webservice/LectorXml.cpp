/*
 * Parses a whole XML text up front into a flat list of nodes, then hands them out one by one
 * through a cursor that only moves forward. Nodes hold positions into shared stores of names, text
 * and attributes instead of strings of their own. Lee must be called before the first node can be
 * asked about, and the accessors then describe the node it reached. A parsing error is held back
 * until the cursor arrives where it happened, so the nodes before it can still be read.
 */
#include "webservice/LectorXml.h"

#include <QFile>
#include <QXmlStreamReader>

#include "webservice/RutinasTexto.h"

namespace zqv::servicioweb {

void LectorXml::Abre_Texto(const QString& texto) { Abre_Texto(texto.toUtf8()); }

void LectorXml::Abre_Texto(const QByteArray& texto) {
  Cierra();
  Analiza(texto);
}

void LectorXml::Abre_Archivo(const QString& nombre) {
  Cierra();
  QFile f(nombre);
  if (!f.open(QIODevice::ReadOnly)) {
    // Set at once, not held back: there are no nodes, and Lee returns 0 without touching this
    // code.
    codigo_ = kErrorArchivo;
    descripcion_ = QStringLiteral("No se puede leer el archivo %1: %2").arg(nombre, f.errorString());
    return;
  }
  Analiza(f.readAll());
}

// Drops the text and its errors but not the choice made with Rechaza_Dtd, which holds for the next
// text.
void LectorXml::Cierra() {
  nodos_.clear();
  nombres_.clear();
  indiceNombres_.clear();
  textos_.clear();
  atributos_.clear();
  siguiente_ = 0;
  errorEn_ = SIZE_MAX;
  errorPendiente_ = 0;
  descripcionPendiente_.clear();
  codigo_ = 0;
  descripcion_.clear();
}

// Stores each distinct name once and returns its position. The namespace is part of the key,
// because one prefix can be bound to different namespaces within a document.
qint32 LectorXml::Indice_Nombres(QStringView nombre, QStringView local, QStringView espacio) {
  const QString clave = nombre.toString().append(QChar(0)).append(espacio);
  const auto it = indiceNombres_.constFind(clave);
  if (it != indiceNombres_.cend()) return *it;
  const auto i = qint32(nombres_.size());
  nombres_.push_back({nombre.toString(), local.toString(), espacio.toString()});
  indiceNombres_.insert(clave, i);
  return i;
}

void LectorXml::Analiza(const QByteArray& texto) {
  QXmlStreamReader x(texto);
  // The text of the document is never longer than the document (no entities are declared in an
  // answer), so this is the one allocation it needs.
  textos_.reserve(texto.size());
  struct Abierto {
    size_t indice;
    bool conHijos;
  };
  std::vector<Abierto> abiertos;
  // Marks the error at the current end of the list: with 3 nodes stored, three reads succeed and
  // the fourth returns 0 and publishes the code.
  auto rechaza = [&](int codigo, const QString& descripcion) {
    errorEn_ = nodos_.size();
    errorPendiente_ = codigo;
    descripcionPendiente_ = descripcion;
  };
  while (!x.atEnd()) {
    const QXmlStreamReader::TokenType t = x.readNext();
    if (t == QXmlStreamReader::DTD && rechazaDtd_) {
      rechaza(kErrorDtd, QStringLiteral(
                             "El documento trae una declaración de tipo de documento (DTD), que no se admite en "
                             "una respuesta del servicio."));
      return;
    }
    if (t == QXmlStreamReader::StartElement) {
      // Counts the elements already open, so exactly kProfundidadMaxima levels are accepted and
      // the next one is refused.
      if (abiertos.size() >= size_t(kProfundidadMaxima)) {
        const QString descripcion =
            QStringLiteral(
                "El documento anida elementos a más de %1 niveles de profundidad, que ningún documento del "
                "servicio anida; no se leyó.")
                .arg(kProfundidadMaxima);
        // Drops what was read, so the very first Lee fails. It has to precede the rejection, which
        // it would otherwise erase.
        Cierra();
        rechaza(kErrorProfundidad, descripcion);
        return;
      }
      // Only a child element sets this; text alone does not.
      if (!abiertos.empty()) abiertos.back().conHijos = true;
      Nodo n;
      n.tipo = kInicioElemento;
      n.nombres = Indice_Nombres(x.qualifiedName(), x.name(), x.namespaceUri());
      n.inicio = n.fin = textos_.size();
      n.atributosInicio = atributos_.size();
      for (const QXmlStreamAttribute& a : x.attributes())
        atributos_.append(a.qualifiedName()).append(QChar(0)).append(a.value()).append(QChar(0));
      n.atributosFin = atributos_.size();
      abiertos.push_back({nodos_.size(), false});
      nodos_.push_back(n);
    } else if (t == QXmlStreamReader::EndElement) {
      if (abiertos.empty()) continue;
      const Abierto a = abiertos.back();
      abiertos.pop_back();
      Nodo& inicio = nodos_[a.indice];
      inicio.fin = textos_.size();
      if (!a.conHijos) {
        // Text only: the element is one node, and the text nodes read inside it go.
        nodos_.resize(a.indice + 1);
        // True for an element without child elements, even if it has text: <a>x</a> is one such
        // node, with text "x" and no end node to wait for.
        nodos_[a.indice].vacio = true;
        continue;
      }
      // The end node tells the element's text too, so a scan that meets it keeps what the start gave.
      Nodo fin = inicio;
      fin.tipo = kFinElemento;
      fin.atributosInicio = fin.atributosFin = 0;
      nodos_.push_back(fin);
    } else if (t == QXmlStreamReader::Characters) {
      const qsizetype desde = textos_.size();
      textos_.append(x.text());
      // Blank text makes no node but stays in the store, so it still counts in the text of the
      // element around it.
      if (x.isWhitespace()) continue;
      Nodo n;
      n.tipo = kTexto;
      n.inicio = desde;
      n.fin = textos_.size();
      nodos_.push_back(n);
    }
  }
  // Elements the text left open hold what was read of them.
  for (const Abierto& a : abiertos) nodos_[a.indice].fin = textos_.size();
  // Input that ends early just ends: the scans tell an unfinished answer by what they did not meet.
  if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
    rechaza(kErrorFormato, QStringLiteral("XML mal formado en la línea %1, columna %2: %3")
                               .arg(x.lineNumber())
                               .arg(x.columnNumber())
                               .arg(x.errorString()));
}

// The cursor is 0 before the first read and n while on the nth node. Past the end it is the node
// count plus 1, which leaves no current node, and further calls keep returning 0.
short LectorXml::Lee() {
  if (siguiente_ >= errorEn_ && errorPendiente_ != 0) {
    codigo_ = errorPendiente_;
    descripcion_ = descripcionPendiente_;
  }
  if (siguiente_ >= nodos_.size() || siguiente_ >= errorEn_) {
    siguiente_ = nodos_.size() + 1;
    return 0;
  }
  ++siguiente_;
  return 1;
}

// Looks only at nodes after the current one and compares the name with its prefix. When nothing
// matches, the reader is left at the end.
short LectorXml::Salta_A(int tipo, const QString& nombre) {
  while (Lee() > 0)
    if (Tipo_Nodo() == tipo && Sin_Blancos_Finales(Nombre()) == nombre) return 1;
  return 0;
}

const LectorXml::Nodo* LectorXml::Actual() const {
  if (siguiente_ == 0 || siguiente_ > nodos_.size()) return nullptr;
  return &nodos_[siguiente_ - 1];
}

const LectorXml::Nombres* LectorXml::NombresActuales() const {
  const Nodo* n = Actual();
  return n && n->nombres >= 0 ? &nombres_[size_t(n->nombres)] : nullptr;
}

int LectorXml::Tipo_Nodo() const { return Actual() ? Actual()->tipo : 0; }
QString LectorXml::Nombre() const { return NombresActuales() ? NombresActuales()->nombre : QString(); }
QString LectorXml::Nombre_Local() const { return NombresActuales() ? NombresActuales()->local : QString(); }
QString LectorXml::Espacio_Nombres() const { return NombresActuales() ? NombresActuales()->espacio : QString(); }
bool LectorXml::Es_Vacio() const { return Actual() ? Actual()->vacio : true; }

// For an element this is all the text inside it, that of nested elements included.
QString LectorXml::Texto() const {
  const Nodo* n = Actual();
  return n ? textos_.mid(n->inicio, n->fin - n->inicio) : QString();
}

QString LectorXml::Atributo(const QString& nombre) const {
  const Nodo* n = Actual();
  if (!n) return QString();
  // Name and value alternate, each ended by a NUL.
  qsizetype i = n->atributosInicio;
  // For a="1" followed by another attribute, the name ends at 1 and the value at 3 counted from
  // the start, so the next name begins at 4.
  while (i < n->atributosFin) {
    const qsizetype finNombre = atributos_.indexOf(QChar(0), i);
    const qsizetype finValor = atributos_.indexOf(QChar(0), finNombre + 1);
    if (QStringView(atributos_).sliced(i, finNombre - i) == nombre)
      return atributos_.mid(finNombre + 1, finValor - finNombre - 1);
    i = finValor + 1;
  }
  // An absent attribute gives an empty string, just as one with an empty value does.
  return QString();
}

}  // namespace zqv::servicioweb
