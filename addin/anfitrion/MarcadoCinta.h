#pragma once
// What a host reads out of an add-in's ribbon markup before it draws it: the callbacks each
// element names, and markup faults the schema alone does not catch.
#include <QString>
#include <QStringList>
#include <vector>

namespace ostrivale::anfitrion {

struct LlamadaCinta {
  QString atributo;   // onLoad, getVisible, getContent, onAction...
  QString nombre;     // the member the host calls
  QString idControl;  // id or idMso of the element that names it
  QString tag;
};

// Every callback the markup names, in document order; a fault of well-formedness goes to *error.
std::vector<LlamadaCinta> LlamadasDe(const QString& xml, QString* error = nullptr);
// Elements that carry a static attribute together with its callback twin (label with getLabel...).
QStringList GemelosEstaticos(const QString& xml);
// Ids (id attributes) that occur more than once.
QStringList IdsRepetidos(const QString& xml);

}  // namespace ostrivale::anfitrion
