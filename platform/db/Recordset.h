#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/Constantes.h"
#include "platform/db/ErrorBD.h"

namespace zqv::db {

class Conexion;
struct DatosRecordset;

// One column of a recordset's current row (or of the row being edited or added).
class Field {
 public:
  QString Name() const;
  int Type() const;
  int Size() const;
  // Null is a null QVariant; the empty text is QString("").
  QVariant Value() const;
  // Only between Edit or AddNew and Update.
  void SetValue(const QVariant& valor);

 private:
  friend class Recordset;
  friend class Fields;
  Field(std::shared_ptr<DatosRecordset> d, int i) : d_(std::move(d)), i_(i) {}
  std::shared_ptr<DatosRecordset> d_;
  int i_;
};

class Fields {
 public:
  int Count() const;
  Field operator[](int indice) const;
  // By name, without regard to case; an unknown name raises 3265.
  Field operator[](const QString& nombre) const;

 private:
  friend class Recordset;
  explicit Fields(std::shared_ptr<DatosRecordset> d) : d_(std::move(d)) {}
  std::shared_ptr<DatosRecordset> d_;
};

// Rows of a table or a query, read at open. Copies share the one recordset.
class Recordset {
 public:
  using Marcador = qint64;

  bool Eof() const;
  bool Bof() const;
  int RecordCount() const;
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // Zero-based position of the current row; -1 without one.
  int AbsolutePosition() const;
  void SetAbsolutePosition(int posicion);
  Marcador Bookmark() const;
  void SetBookmark(Marcador marcador);
  // The row last added or changed through this recordset.
  Marcador LastModified() const;

  // The criterion is a WHERE expression over the recordset's columns; "?" take `valores`.
  void FindFirst(const QString& criterio, const QVariantList& valores = {});
  void FindNext(const QString& criterio, const QVariantList& valores = {});
  void FindLast(const QString& criterio, const QVariantList& valores = {});
  void FindPrevious(const QString& criterio, const QVariantList& valores = {});
  bool NoMatch() const;

  ::zqv::db::Fields Fields() const;
  Field Fields(int indice) const;
  Field Fields(const QString& nombre) const;
  // The current value of a column: shorthand for Fields(nombre).Value().
  QVariant operator[](const QString& nombre) const;

  bool Updatable() const;
  void Edit();
  void AddNew();
  void Update();
  void CancelUpdate();
  void Delete();
  void Close();

 private:
  friend class Database;
  explicit Recordset(std::shared_ptr<DatosRecordset> d) : d_(std::move(d)) {}
  void Busca(const QString& criterio, const QVariantList& valores, int desde, int paso);
  std::shared_ptr<DatosRecordset> d_;
};

}  // namespace zqv::db
