#pragma once
// Catalogue texts the table writers print, read once per run so that a table of many rows costs
// one query per catalogue, not one per row.
#include <QHash>
#include <QString>

#include "platform/db/Database.h"

namespace zqv::report {

class Unidades {
 public:
  explicit Unidades(db::Database& base);
  // The unit's abbreviation (the key compared as text, ignoring case); empty when unknown.
  QString Abreviatura(const QVariant& clave) const;

 private:
  QHash<QString, QString> mAbreviaturas;
};

// A code catalogue read whole: code to text, the code compared as text ignoring case and
// surrounding blanks. `sql` selects the code first and the text second.
class Catalogo {
 public:
  Catalogo(db::Database& base, const QString& sql);
  // The code's text; empty when the code is empty or unknown.
  QString Texto(const QVariant& codigo) const;
  // The texts of several codes joined by "," in one value, each looked up alone and joined with
  // ", "; unknown codes are left out.
  QString Textos(const QVariant& codigos) const;

 private:
  QHash<QString, QString> mTextos;
};

// The number the diagram shows for each process of the report, as the tables print a point.
class NumerosProceso {
 public:
  NumerosProceso(db::Database& base, const QString& clave);
  // The shown number of the process (compared as a number); empty when the point is Null, is
  // not a whole number or has no process.
  QString Numero(const QVariant& punto) const;

 private:
  QHash<qint64, QString> mNumeros;
};

// A stored number as a whole number for the comparisons of the tables: false when Null or not
// a whole number.
bool Lee_Entero(const QVariant& valor, qint64* entero);

}  // namespace zqv::report
