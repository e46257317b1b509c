#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/db/Constantes.h"
#include "platform/db/Database.h"

namespace zqv::db {

// A column of a table definition. Required is NOT NULL; AllowZeroLength is kept as a property
// of the file and read back, not enforced.
struct FieldDef {
  QString Name;
  int Type = dbText;
  int Size = 0;
  bool Required = false;
  bool AllowZeroLength = false;
  int Attributes = 0;
  int OrdinalPosition = 0;
  QVariant DefaultValue;
};

struct IndexDef {
  QString Name;
  bool Primary = false;
  bool Unique = false;
  bool Required = false;
  QStringList Fields;
};

struct DatosTableDef;

class FieldDefs {
 public:
  int Count() const;
  FieldDef operator[](int indice) const;
  // By name without regard to case; a missing one raises 3265.
  FieldDef operator[](const QString& nombre) const;
  bool Contains(const QString& nombre) const;
  // On an existing table the column is added at once, as its last column.
  void Append(const FieldDef& campo);
  // Removes a column of an existing table with its data.
  void Delete(const QString& nombre);

 private:
  friend class TableDef;
  explicit FieldDefs(std::shared_ptr<DatosTableDef> d) : d_(std::move(d)) {}
  QList<FieldDef> Lista() const;
  std::shared_ptr<DatosTableDef> d_;
};

class IndexDefs {
 public:
  int Count() const;
  IndexDef operator[](int indice) const;
  IndexDef operator[](const QString& nombre) const;
  void Append(const IndexDef& indice);

 private:
  friend class TableDef;
  explicit IndexDefs(std::shared_ptr<DatosTableDef> d) : d_(std::move(d)) {}
  QList<IndexDef> Lista() const;
  std::shared_ptr<DatosTableDef> d_;
};

class TableDef {
 public:
  QString Name() const;
  FieldDefs Fields() const;
  IndexDefs Indexes() const;
  FieldDef CreateField(const QString& nombre, int tipo = dbText, int tamano = 0) const;
  IndexDef CreateIndex(const QString& nombre) const;

 private:
  friend class Database;
  friend class TableDefs;
  TableDef(const Database& base, const QString& nombre, bool nueva);
  std::shared_ptr<DatosTableDef> d_;
};

// Every table of the file, the layer's MSys property tables included (generic walks skip them
// by name); SQLite's own tables are left out.
class TableDefs {
 public:
  explicit TableDefs(const Database& base) : base_(base) {}
  int Count() const;
  TableDef operator[](int indice) const;
  TableDef operator[](const QString& nombre) const;
  bool Contains(const QString& nombre) const;
  // Creates the table of a definition made by CreateTableDef, with its fields and indexes.
  void Append(const TableDef& tabla);
  void Delete(const QString& nombre);
  void Refresh() {}

 private:
  QStringList Nombres() const;
  Database base_;
  // The names as last read, and the state of the file they were read in.
  mutable std::shared_ptr<struct ListaVigente> nombres_;
};

// Makes the table refuse what its columns' declared types cannot hold: a text longer than its
// size (3163), a value of another type or a text that is no date (3464), a number out of its
// type's range (6). Tables made through TableDefs have these rules from the start; this gives
// them to a table made by a CREATE TABLE statement. A plain Execute skips a refused row.
void AplicaReglasDeTipo(const Database& base, const QString& tabla);

struct RelationField {
  QString Name;
  QString ForeignName;
};

// A relation between the key of a primary table and a column of a foreign table, kept by
// triggers: a foreign value must exist in the primary table (Null is allowed), and changes and
// deletions of the primary row cascade or are refused as the attributes say.
struct Relation {
  QString Name;
  QString Table;
  QString ForeignTable;
  int Attributes = 0;
  QList<RelationField> Fields;
  RelationField CreateField(const QString& nombre) const { return RelationField{nombre, QString()}; }
};

class Relations {
 public:
  explicit Relations(const Database& base) : base_(base) {}
  int Count() const;
  Relation operator[](int indice) const;
  Relation operator[](const QString& nombre) const;
  bool Contains(const QString& nombre) const;
  // Refused when the name exists, the primary column is not a unique key of its table, or
  // existing foreign rows lack their primary row.
  void Append(const Relation& relacion);
  void Delete(const QString& nombre);
  void Refresh() {}

 private:
  QList<Relation> Lista() const;
  Database base_;
};

}  // namespace zqv::db
