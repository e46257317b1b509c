#pragma once
// The small reads and bindings the Section V tables' storage shares: the first value a catalogue or
// table lookup gives, and an empty cell bound as NULL.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace zqv::db {
class Database;
}

namespace zqv::sec5 {

// The first column of the first row `sql` gives with `valores` bound; a null value without rows.
QVariant Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores);
// The same as text: empty without rows or for a null value.
QString Texto_Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores);
// The catalogue name of the substance with CAS number `cas`; empty when the catalogue lacks it.
QString Nombre_Sustancia(db::Database& base, const QString& cas);

// The catalogue look-ups a table's load or save repeats on many rows, each key read once: a query
// for every row made a large table open and save in seconds. Lives for one load or save, so that
// it sees the catalogue as that one read does.
class BusquedasCatalogo {
 public:
  explicit BusquedasCatalogo(db::Database& base) : base_(base) {}
  // As Nombre_Sustancia.
  QString Nombre_Sustancia(const QString& cas);
  // The abbreviation of the unit of key `clave` as stored; empty when the catalogue lacks it.
  QString Abreviatura_Unidad(const QString& clave);
  // The key of the unit abbreviated `abreviatura`; null when the catalogue lacks it.
  QVariant Clave_Unidad(const QString& abreviatura);

 private:
  db::Database& base_;
  QHash<QString, QString> nombres_, abreviaturas_;
  QHash<QString, QVariant> claves_;
};

}  // namespace zqv::sec5
