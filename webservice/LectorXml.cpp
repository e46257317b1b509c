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
    codigo_ = kErrorArchivo;
    descripcion_ = QStringLiteral("No se puede leer el archivo %1: %2").arg(nombre, f.errorString());
    return;
  }
  Analiza(f.readAll());
}

void LectorXml::Cierra() {
  nodos_.clear();
  siguiente_ = 0;
  errorEn_ = SIZE_MAX;
  errorPendiente_ = 0;
  descripcionPendiente_.clear();
  codigo_ = 0;
  descripcion_.clear();
}

void LectorXml::Analiza(const QByteArray& texto) {
  QXmlStreamReader x(texto);
  struct Abierto {
    size_t indice;
    bool conHijos;
  };
  std::vector<Abierto> abiertos;
  while (!x.atEnd()) {
    const QXmlStreamReader::TokenType t = x.readNext();
    if (t == QXmlStreamReader::DTD && rechazaDtd_) {
      errorEn_ = nodos_.size();
      errorPendiente_ = kErrorDtd;
      descripcionPendiente_ = QStringLiteral(
          "El documento trae una declaración de tipo de documento (DTD), que no se admite en una respuesta del "
          "servicio.");
      return;
    }
    if (t == QXmlStreamReader::StartElement) {
      if (!abiertos.empty()) abiertos.back().conHijos = true;
      Nodo n;
      n.tipo = kInicioElemento;
      n.nombre = x.qualifiedName().toString();
      n.local = x.name().toString();
      n.espacio = x.namespaceUri().toString();
      n.atributos = x.attributes();
      abiertos.push_back({nodos_.size(), false});
      nodos_.push_back(std::move(n));
    } else if (t == QXmlStreamReader::EndElement) {
      if (abiertos.empty()) continue;
      const Abierto a = abiertos.back();
      abiertos.pop_back();
      if (!a.conHijos) {
        // Text only: the element is one node, and the text nodes read inside it go.
        nodos_.resize(a.indice + 1);
        nodos_[a.indice].vacio = true;
        continue;
      }
      Nodo fin;
      fin.tipo = kFinElemento;
      fin.nombre = nodos_[a.indice].nombre;
      fin.local = nodos_[a.indice].local;
      fin.espacio = nodos_[a.indice].espacio;
      // The end node tells the element's text too, so a scan that meets it keeps what the start gave.
      fin.texto = nodos_[a.indice].texto;
      nodos_.push_back(std::move(fin));
    } else if (t == QXmlStreamReader::Characters) {
      const QString s = x.text().toString();
      for (const Abierto& a : abiertos) nodos_[a.indice].texto += s;
      if (x.isWhitespace()) continue;
      Nodo n;
      n.tipo = kTexto;
      n.texto = s;
      nodos_.push_back(std::move(n));
    }
  }
  // Input that ends early just ends: the scans tell an unfinished answer by what they did not meet.
  if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
    errorEn_ = nodos_.size();
    errorPendiente_ = kErrorFormato;
    descripcionPendiente_ = QStringLiteral("XML mal formado en la línea %1, columna %2: %3")
                                .arg(x.lineNumber())
                                .arg(x.columnNumber())
                                .arg(x.errorString());
  }
}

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

short LectorXml::Salta_A(int tipo, const QString& nombre) {
  while (Lee() > 0)
    if (Tipo_Nodo() == tipo && Sin_Blancos_Finales(Nombre()) == nombre) return 1;
  return 0;
}

const LectorXml::Nodo* LectorXml::Actual() const {
  if (siguiente_ == 0 || siguiente_ > nodos_.size()) return nullptr;
  return &nodos_[siguiente_ - 1];
}

int LectorXml::Tipo_Nodo() const { return Actual() ? Actual()->tipo : 0; }
QString LectorXml::Nombre() const { return Actual() ? Actual()->nombre : QString(); }
QString LectorXml::Nombre_Local() const { return Actual() ? Actual()->local : QString(); }
QString LectorXml::Espacio_Nombres() const { return Actual() ? Actual()->espacio : QString(); }
QString LectorXml::Texto() const { return Actual() ? Actual()->texto : QString(); }
bool LectorXml::Es_Vacio() const { return Actual() ? Actual()->vacio : true; }

QString LectorXml::Atributo(const QString& nombre) const {
  return Actual() ? Actual()->atributos.value(nombre).toString() : QString();
}

}  // namespace zqv::servicioweb
