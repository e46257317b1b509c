/*
 * Serves a result already held in memory: moving, searching and reading work on the rows of the
 * shared DatosRecordset, while Update and Delete go to the database first and then mirror the
 * outcome in those rows. Field, Fields and copies of Recordset hold the same pointer, so a move,
 * an edit or a close made through one is seen by the others. Writing takes two steps: Edit or
 * AddNew prepares a buffer, and Update sends the changed columns; a successful move in between
 * drops the edit. After Delete the position stays and a flag is set, which MoveNext and FindNext
 * rely on.
 */
#include "platform/db/Recordset.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include "platform/db/Conexion.h"
#include "platform/db/Internos.h"

namespace zqv::db {

namespace {

// A criterion such as  nombre = 'O'Brien'  holds an apostrophe that closes nothing: it is taken
// as part of the text when what follows it cannot follow a closing apostrophe.
QString ReparaApostrofos(const QString& criterio) {
  // What may follow a closing apostrophe. In nombre = 'O'Brien' the second apostrophe is followed
  // by Brien and is doubled, the third by the end of the text and closes, which gives nombre =
  // 'O''Brien'.
  static const QRegularExpression cierre(
      QStringLiteral(
          "^\\s*($|\\)|,|;|=|<|>|\\b(AND|OR|NOT|LIKE|IS|IN|BETWEEN|ORDER|COLLATE|ESCAPE)\\b|\\|\\|)"),
      QRegularExpression::CaseInsensitiveOption);
  QString r;
  bool dentro = false;
  for (int i = 0; i < criterio.size(); ++i) {
    const QChar c = criterio[i];
    if (c != QLatin1Char('\'')) {
      r.append(c);
      continue;
    }
    if (!dentro) {
      dentro = true;
      r.append(c);
    } else if (i + 1 < criterio.size() && criterio[i + 1] == QLatin1Char('\'')) {
      r.append(QLatin1String("''"));
      ++i;
    } else if (cierre.match(criterio.mid(i + 1)).hasMatch()) {
      dentro = false;
      r.append(c);
    } else {
      r.append(QLatin1String("''"));
    }
  }
  return r;
}

QString Conversion(int tipo) {
  switch (tipo) {
    case dbText:
    case dbMemo:
      return QStringLiteral("CAST(? AS TEXT) COLLATE ZQV_NOCASE");
    case dbDate:
      return QStringLiteral("CAST(? AS TEXT)");
    default:
      return QStringLiteral("CAST(? AS NUMERIC)");
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DatosRecordset

void DatosRecordset::Abierto() const {
  if (!abierto) throw ErrorBD::DeNumero(3420);
}

// Raises 3420 on a closed recordset before looking. When two columns share a name the first is
// found, and the other has to be reached by index.
int DatosRecordset::Indice(const QString& nombre) const {
  Abierto();
  auto it = porNombre.constFind(nombre.toCaseFolded());
  if (it == porNombre.cend()) throw ErrorBD::DeNumero(3265, nombre);
  return *it;
}

// The order of the tests matters: the buffer wins while editing or adding, even without a current
// row, and the deleted flag is tested before the position because pos then already points at the
// following row. The reference is into the buffer or the row list, so it must not be kept across a
// change of either.
const QVector<QVariant>& DatosRecordset::FilaActual() const {
  Abierto();
  if (modo != Ninguno) return bufer;
  if (trasBorrado) throw ErrorBD::DeNumero(3167);
  if (pos < 0 || pos >= int(filas.size())) throw ErrorBD::DeNumero(3021);
  return filas[pos].valores;
}

// ---------------------------------------------------------------------------------------------
// Field and Fields

QString Field::Name() const { return d_->columnas[i_].nombre; }
int Field::Type() const { return d_->columnas[i_].tipo; }
int Field::Size() const { return d_->columnas[i_].tamano; }
QVariant Field::Value() const { return d_->FilaActual()[i_]; }

void Field::SetValue(const QVariant& valor) {
  d_->Abierto();
  if (d_->modo == DatosRecordset::Ninguno) throw ErrorBD::DeNumero(3020);
  // A column without a source column, such as an expression of the query, has no place in the
  // table to write to.
  if (d_->columnas[i_].columnaOrigen.isEmpty()) throw ErrorBD::DeNumero(3027);
  d_->bufer[i_] = valor;
  d_->cambiado[i_] = true;
}

int Fields::Count() const { return int(d_->columnas.size()); }

Field Fields::operator[](int indice) const {
  d_->Abierto();
  if (indice < 0 || indice >= d_->columnas.size()) throw ErrorBD::DeNumero(3265, QString::number(indice));
  return Field(d_, indice);
}

Field Fields::operator[](const QString& nombre) const { return Field(d_, d_->Indice(nombre)); }

// ---------------------------------------------------------------------------------------------
// Moving

bool Recordset::Eof() const {
  d_->Abierto();
  // Without rows both Eof and Bof are true, whatever pos holds.
  return d_->filas.empty() || d_->pos >= int(d_->filas.size());
}

bool Recordset::Bof() const {
  d_->Abierto();
  return d_->filas.empty() || d_->pos < 0;
}

int Recordset::RecordCount() const {
  d_->Abierto();
  return int(d_->filas.size());
}

void Recordset::MoveFirst() {
  d_->Abierto();
  if (d_->filas.empty()) throw ErrorBD::DeNumero(3021);
  d_->modo = DatosRecordset::Ninguno;
  d_->trasBorrado = false;
  d_->pos = 0;
}

void Recordset::MoveLast() {
  d_->Abierto();
  if (d_->filas.empty()) throw ErrorBD::DeNumero(3021);
  d_->modo = DatosRecordset::Ninguno;
  d_->trasBorrado = false;
  d_->pos = int(d_->filas.size()) - 1;
}

void Recordset::MoveNext() {
  d_->Abierto();
  d_->modo = DatosRecordset::Ninguno;
  if (d_->trasBorrado) {
    // The row after a deleted one already sits at its position.
    d_->trasBorrado = false;
    return;
  }
  if (Eof()) throw ErrorBD::DeNumero(3021);
  // From the last of 3 rows pos goes from 2 to 3, which is Eof; one more move raises 3021.
  ++d_->pos;
}

void Recordset::MovePrevious() {
  d_->Abierto();
  d_->modo = DatosRecordset::Ninguno;
  // Unlike MoveNext this still has to step: after deleting row 2, pos 2 holds the old row 3, and
  // the row before it is 1.
  d_->trasBorrado = false;
  if (Bof()) throw ErrorBD::DeNumero(3021);
  --d_->pos;
}

int Recordset::AbsolutePosition() const {
  d_->Abierto();
  return (d_->pos >= 0 && d_->pos < int(d_->filas.size()) && !d_->trasBorrado) ? d_->pos : -1;
}

void Recordset::SetAbsolutePosition(int posicion) {
  d_->Abierto();
  if (posicion < 0 || posicion >= int(d_->filas.size())) throw ErrorBD::DeNumero(3001);
  d_->modo = DatosRecordset::Ninguno;
  d_->trasBorrado = false;
  d_->pos = posicion;
}

Recordset::Marcador Recordset::Bookmark() const {
  d_->Abierto();
  if (AbsolutePosition() < 0) throw ErrorBD::DeNumero(3021);
  // The mark belongs to the row and is not its position, so a bookmark still finds its row after
  // others are deleted.
  return d_->filas[d_->pos].marca;
}

void Recordset::SetBookmark(Marcador marcador) {
  d_->Abierto();
  for (size_t i = 0; i < d_->filas.size(); ++i) {
    if (d_->filas[i].marca == marcador) {
      d_->modo = DatosRecordset::Ninguno;
      d_->trasBorrado = false;
      d_->pos = int(i);
      return;
    }
  }
  // Reached with nothing changed: a mark that is not found leaves the position and a pending edit
  // as they were.
  throw ErrorBD::DeNumero(3159);
}

Recordset::Marcador Recordset::LastModified() const {
  d_->Abierto();
  if (d_->ultimaModificada == 0) throw ErrorBD::DeNumero(3021);
  return d_->ultimaModificada;
}

// ---------------------------------------------------------------------------------------------
// Finding

void Recordset::FindFirst(const QString& criterio, const QVariantList& valores) {
  Busca(criterio, valores, 0, 1);
}

void Recordset::FindLast(const QString& criterio, const QVariantList& valores) {
  Busca(criterio, valores, int(d_->filas.size()) - 1, -1);
}

void Recordset::FindNext(const QString& criterio, const QVariantList& valores) {
  // After a deletion the next row already sits at pos, so the search begins there and does not
  // skip it; from before the first row it begins at 0.
  const int desde = d_->trasBorrado ? d_->pos : (d_->pos < 0 ? 0 : d_->pos + 1);
  Busca(criterio, valores, desde, 1);
}

void Recordset::FindPrevious(const QString& criterio, const QVariantList& valores) {
  const int n = int(d_->filas.size());
  // From past the end the search begins at the last row: with 3 rows and pos 3 it starts at 2.
  // From row 0 it starts at -1, tries nothing and reports no match.
  Busca(criterio, valores, (d_->pos >= n ? n : d_->pos) - 1, -1);
}

bool Recordset::NoMatch() const {
  d_->Abierto();
  return d_->noMatch;
}

// Tries the rows from `desde` in steps of `paso` and stops at the first that meets the criterion.
// On a hit the position moves there; otherwise noMatch is set and the position stays. The values
// tested are those in memory, so a change made in the table by other means is not seen.
void Recordset::Busca(const QString& criterio, const QVariantList& valores, int desde, int paso) {
  d_->Abierto();
  // Each row is put through the criterion as a one-row subquery whose columns carry the
  // recordset's names, types and text comparison.
  QStringList columnas;
  QSet<QString> vistos;
  for (int i = 0; i < d_->columnas.size(); ++i) {
    const auto& c = d_->columnas[i];
    const QString clave = c.nombre.toCaseFolded();
    // A repeated name would be ambiguous in the criterion, so later ones get an alias by index: if
    // columns 0 and 3 are both called Id, the criterion sees Id and zqv_col_3.
    const QString alias = vistos.contains(clave) ? QStringLiteral("zqv_col_%1").arg(i) : c.nombre;
    vistos.insert(clave);
    columnas << Conversion(c.tipo) + QStringLiteral(" AS ") + Cita(alias);
  }
  if (columnas.isEmpty()) columnas << QStringLiteral("NULL AS zqv_nada");
  const QString prefijo = QStringLiteral("SELECT 1 FROM (SELECT ") + columnas.join(QStringLiteral(", ")) +
                          QStringLiteral(") WHERE ");
  std::unique_ptr<Sentencia> st;
  try {
    // The criterion is compiled as written and repaired only if that fails, so one that SQLite
    // accepts is not altered. If the repair fails too, the first error is the one reported, with
    // 3075 turned into 3077.
    st = std::make_unique<Sentencia>(d_->con, prefijo + QLatin1Char('(') + criterio + QLatin1Char(')'));
  } catch (const ErrorBD& original) {
    try {
      st = std::make_unique<Sentencia>(
          d_->con, prefijo + QLatin1Char('(') + ReparaApostrofos(criterio) + QLatin1Char(')'));
    } catch (const ErrorBD&) {
      if (original.Number() == 3075) throw ErrorBD::DeNumero(3077, criterio);
      throw original;
    }
  }
  d_->modo = DatosRecordset::Ninguno;
  const int n = int(d_->filas.size());
  for (int i = desde; i >= 0 && i < n; i += paso) {
    // The row's values are bound first, for the placeholders of the subquery, and the caller's
    // after them, for those of the criterion. Without columns the subquery has no placeholder, so
    // the row must add nothing.
    QVariantList enlace;
    enlace.reserve(d_->columnas.size() + valores.size());
    for (const auto& v : d_->filas[i].valores) enlace << v;
    if (d_->columnas.isEmpty()) enlace.clear();
    enlace << valores;
    st->Enlaza(enlace);
    const bool hallado = st->Paso();
    st->Reinicia();
    if (hallado) {
      d_->pos = i;
      d_->trasBorrado = false;
      d_->noMatch = false;
      return;
    }
  }
  d_->noMatch = true;
}

// ---------------------------------------------------------------------------------------------
// Fields of the recordset

::zqv::db::Fields Recordset::Fields() const {
  d_->Abierto();
  return ::zqv::db::Fields(d_);
}

Field Recordset::Fields(int indice) const { return Fields()[indice]; }
Field Recordset::Fields(const QString& nombre) const { return Field(d_, d_->Indice(nombre)); }
QVariant Recordset::operator[](const QString& nombre) const { return Fields(nombre).Value(); }

// ---------------------------------------------------------------------------------------------
// Writing

bool Recordset::Updatable() const {
  d_->Abierto();
  return d_->actualizable;
}

void Recordset::Edit() {
  d_->Abierto();
  if (!d_->actualizable) throw ErrorBD::DeNumero(3027);
  // Leaving an earlier edit first makes FilaActual give the stored row and not the old buffer. It
  // raises 3167 for a deleted row and 3021 when there is no current one.
  d_->modo = DatosRecordset::Ninguno;
  d_->bufer = d_->FilaActual();
  d_->cambiado = QVector<bool>(d_->columnas.size(), false);
  d_->modo = DatosRecordset::Edicion;
}

void Recordset::AddNew() {
  d_->Abierto();
  if (!d_->actualizable) throw ErrorBD::DeNumero(3027);
  // The new row starts with Null in each column and nothing marked as changed; untouched columns
  // are left out of the INSERT, so the table's defaults apply to them.
  d_->bufer = QVector<QVariant>(d_->columnas.size());
  d_->cambiado = QVector<bool>(d_->columnas.size(), false);
  d_->posAntesDeAlta = d_->pos;
  d_->modo = DatosRecordset::Alta;
}

void Recordset::CancelUpdate() {
  d_->Abierto();
  if (d_->modo == DatosRecordset::Ninguno) throw ErrorBD::DeNumero(3020);
  d_->modo = DatosRecordset::Ninguno;
}

// Writes the changed columns, reads the row back and then stores it in memory. The mode is cleared
// last, so after a refusal the buffer is still there and the caller can correct it and try again,
// or call CancelUpdate.
void Recordset::Update() {
  auto& d = *d_;
  d.Abierto();
  if (!d.actualizable) throw ErrorBD::DeNumero(3027);
  if (d.modo == DatosRecordset::Ninguno) throw ErrorBD::DeNumero(3020);
  if (!d.con->Handle()) throw ErrorBD::DeNumero(3420);
  QStringList nombres;
  QVariantList valores;
  for (int i = 0; i < d.columnas.size(); ++i) {
    if (!d.cambiado[i]) continue;
    nombres << Cita(d.columnas[i].columnaOrigen);
    valores << d.bufer[i];
  }
  const QString tabla = Cita(d.tablaBase);
  qint64 rowid = 0;
  // Writes through a recordset report every refusal, as with fail-on-error.
  EstadoTransaccion::Modo modo(d.con->Transaccion(), false);
  if (d.modo == DatosRecordset::Alta) {
    QString sql;
    if (nombres.isEmpty()) {
      sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabla);
    } else {
      QStringList marcas;
      for (int i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabla, nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    }
    Sentencia st(d.con, sql);
    st.Enlaza(valores);
    st.Paso();
    rowid = sqlite3_last_insert_rowid(d.con->Handle());
  } else {
    const FilaRecordset& fila = d.filas[d.pos];
    rowid = fila.rowid;
    if (!nombres.isEmpty()) {
      QStringList asignaciones;
      for (const auto& n : nombres) asignaciones << n + QStringLiteral(" = ?");
      Sentencia st(d.con, QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?")
                              .arg(tabla, asignaciones.join(QStringLiteral(", "))));
      valores << rowid;
      st.Enlaza(valores);
      st.Paso();
      // No row changed is taken to mean that the row has gone from the table since it was read.
      if (sqlite3_changes(d.con->Handle()) == 0) throw ErrorBD::DeNumero(3167);
    }
  }
  // Read the row back so that defaults and the values the file stored show.
  QVector<QVariant> leidos = d.bufer;
  // Columns without a source cannot be read this way and keep what the buffer holds; `indices`
  // takes each selected column back to its place in the recordset.
  QStringList origen;
  QVector<int> indices;
  for (int i = 0; i < d.columnas.size(); ++i) {
    if (d.columnas[i].columnaOrigen.isEmpty()) continue;
    origen << Cita(d.columnas[i].columnaOrigen);
    indices << i;
  }
  if (!origen.isEmpty()) {
    Sentencia st(
        d.con,
        QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?").arg(origen.join(QStringLiteral(", ")), tabla));
    st.Enlaza({rowid});
    if (st.Paso())
      for (int k = 0; k < indices.size(); ++k) leidos[indices[k]] = st.Valor(k);
  }
  if (d.modo == DatosRecordset::Alta) {
    FilaRecordset f;
    f.marca = d.siguienteMarca++;
    f.rowid = rowid;
    f.valores = leidos;
    // Adding does not make the new row current: with 3 rows and pos 1 it stays at 1, and with pos
    // 3, past the end, it becomes 4 so that Eof remains true. The size has to be compared before
    // the row is pushed. LastModified gives the mark to reach the new row.
    const bool enFinal = d.posAntesDeAlta >= int(d.filas.size());
    d.filas.push_back(std::move(f));
    d.pos = enFinal ? int(d.filas.size()) : d.posAntesDeAlta;
    d.ultimaModificada = d.filas.back().marca;
  } else {
    d.filas[d.pos].valores = leidos;
    d.ultimaModificada = d.filas[d.pos].marca;
  }
  d.modo = DatosRecordset::Ninguno;
}

void Recordset::Delete() {
  auto& d = *d_;
  d.Abierto();
  if (!d.actualizable) throw ErrorBD::DeNumero(3027);
  d.modo = DatosRecordset::Ninguno;
  if (AbsolutePosition() < 0) throw ErrorBD::DeNumero(3021);
  if (!d.con->Handle()) throw ErrorBD::DeNumero(3420);
  {
    // A delete through a recordset reports every refusal, as with fail-on-error.
    EstadoTransaccion::Modo modo(d.con->Transaccion(), false);
    Sentencia st(d.con, QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(Cita(d.tablaBase)));
    st.Enlaza({d.filas[d.pos].rowid});
    st.Paso();
  }
  // The row leaves memory only once the database has accepted the deletion, so a refusal keeps it
  // here and current.
  d.filas.erase(d.filas.begin() + d.pos);
  // The deleted row stays current until the next move, which lands on the row after it.
  d.trasBorrado = true;
}

// Closes it for every copy and Field, since they share the data. It can be called twice, and on a
// handle without data.
void Recordset::Close() {
  if (!d_) return;
  d_->abierto = false;
  d_->filas.clear();
}

}  // namespace zqv::db
