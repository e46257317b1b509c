#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <cstring>
#include <QRegularExpression>

#include "platform/db/Conexion.h"
#include "platform/db/Esquema.h"
#include "platform/db/Internos.h"
#include "platform/db/Recordset.h"
#include "platform/db/TraductorAccess.h"

namespace zqv::db {

namespace {

// Without fail-on-error a refused row is skipped: INSERT and UPDATE get SQLite's IGNORE
// conflict handling, and the relation triggers are told to skip instead of failing.
QString ConIgnorar(const QString& sql) {
  static const QRegularExpression re(QStringLiteral("^(\\s*)(INSERT|UPDATE)(\\s+)(?!OR\\b)"),
                                     QRegularExpression::CaseInsensitiveOption);
  QString r = sql;
  auto m = re.match(r);
  if (m.hasMatch()) r.insert(m.capturedEnd(2), QStringLiteral(" OR IGNORE"));
  return r;
}

enum class ClaseSentencia { Accion, Consulta, Transaccion, Otra };

// First word of a statement, past blanks and comments, in capitals.
QString Verbo(const QString& sql) {
  static const QRegularExpression re(QStringLiteral("^(?:\\s|--[^\\n]*(?:\\n|$)|/\\*.*?\\*/)*([A-Za-z]+)"),
                                     QRegularExpression::DotMatchesEverythingOption);
  const auto m = re.match(sql);
  return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

ClaseSentencia Clasifica(const Sentencia& st) {
  const QString verbo = Verbo(st.Sql());
  static const QStringList transaccion = {QStringLiteral("BEGIN"),     QStringLiteral("COMMIT"),
                                          QStringLiteral("END"),       QStringLiteral("ROLLBACK"),
                                          QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE")};
  if (transaccion.contains(verbo)) return ClaseSentencia::Transaccion;
  if (verbo == QLatin1String("INSERT") || verbo == QLatin1String("UPDATE") ||
      verbo == QLatin1String("DELETE") || verbo == QLatin1String("REPLACE"))
    return ClaseSentencia::Accion;
  const bool soloLee = sqlite3_stmt_readonly(st.Handle()) != 0;
  if (verbo == QLatin1String("WITH")) return soloLee ? ClaseSentencia::Consulta : ClaseSentencia::Accion;
  if (verbo == QLatin1String("SELECT") || verbo == QLatin1String("VALUES")) return ClaseSentencia::Consulta;
  return ClaseSentencia::Otra;
}

// Execute runs action and definition statements only: a query has nothing to run, and a
// transaction statement of its own would leave BeginTrans/CommitTrans counting levels that no
// longer exist.
ClaseSentencia Admite(const Sentencia& st) {
  const ClaseSentencia clase = Clasifica(st);
  if (clase == ClaseSentencia::Consulta) throw ErrorBD::DeNumero(3065);
  if (clase == ClaseSentencia::Transaccion)
    throw ErrorBD(3129,
                  QStringLiteral("Instrucción SQL no válida: las transacciones se abren y se cierran con "
                                 "BeginTrans, CommitTrans y Rollback (%1).")
                      .arg(st.Sql().simplified()));
  return clase;
}

// Rows changed by the statement: only an insert, update or delete changes rows; anything else
// would report what the previous statement left behind.
int Corre(Conexion& con, Sentencia& st, ClaseSentencia clase, OpcionesEjecucion opciones) {
  EstadoTransaccion::Modo modo(con.Transaccion(), (opciones & dbFailOnError) == 0);
  while (st.Paso()) {
  }
  return clase == ClaseSentencia::Accion ? int(sqlite3_changes(con.Handle())) : 0;
}

std::shared_ptr<Conexion> Viva(const std::shared_ptr<DatosBase>& d) {
  if (!d || !d->con || !d->con->Handle()) throw ErrorBD::DeNumero(3420);
  return d->con;
}

bool ConsultaSimple(const QString& sql) {
  // Only a plain SELECT of one table can write its rows back.
  static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\s"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression agrupa(
      QStringLiteral("\\b(DISTINCT|GROUP\\s+BY|UNION|INTERSECT|EXCEPT)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  return select.match(sql).hasMatch() && !agrupa.match(sql).hasMatch();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Statement

Statement::Statement(std::shared_ptr<Conexion> con, const QString& sql, OpcionesEjecucion opciones)
    : con_(std::move(con)), opciones_(opciones) {
  st_ = std::make_shared<Sentencia>(con_, (opciones & dbFailOnError) ? sql : ConIgnorar(sql));
  clase_ = static_cast<int>(Admite(*st_));
}

int Statement::Execute(const QVariantList& valores) {
  if (!con_->Handle()) throw ErrorBD::DeNumero(3420);
  st_->Enlaza(valores);
  afectados_ = Corre(*con_, *st_, static_cast<ClaseSentencia>(clase_), opciones_);
  st_->Reinicia();
  return afectados_;
}

// ---------------------------------------------------------------------------------------------
// Database

QString Database::Name() const { return d_ && d_->con ? d_->con->Ruta() : QString(); }

bool Database::Escritura_Libre() const {
  const QString ruta = Name();
  if (ruta.isEmpty()) return false;
  // A connection of its own, which gives up at once where the program's would wait for the file.
  sqlite3* db = nullptr;
  bool libre = sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  if (libre) {
    sqlite3_busy_timeout(db, 0);
    libre = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (libre) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(db);
  return libre;
}
bool Database::IsOpen() const { return d_ && d_->con && d_->con->Handle(); }
std::shared_ptr<Conexion> Database::ConexionSql() const { return Viva(d_); }

void Database::Close() {
  if (!d_ || !d_->con) return;
  // Another copy may still hold the connection: the file is closed for all of them.
  d_->con->Cierra();
  d_->con.reset();
}

int Database::Execute(const QString& sql, OpcionesEjecucion opciones) { return Execute(sql, {}, opciones); }

int Database::Execute(const QString& sql, const QVariantList& valores, OpcionesEjecucion opciones) {
  auto con = Viva(d_);
  Sentencia st(con, (opciones & dbFailOnError) ? sql : ConIgnorar(sql));
  d_->afectados = 0;
  const ClaseSentencia clase = Admite(st);
  st.Enlaza(valores);
  d_->afectados = Corre(*con, st, clase, opciones);
  return d_->afectados;
}

int Database::RecordsAffected() const { return d_ ? d_->afectados : 0; }

QPair<qint64, qint64> Database::Marca_Escritura() const {
  if (!IsOpen()) return {-1, -1};
  sqlite3* con = d_->con->Handle();
  // Commits by other connections of the file, as the file itself tells them; this connection's
  // own writes are counted by the engine.
  qint64 otras = -1;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(con, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    otras = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return {sqlite3_total_changes64(con), otras};
}

int Database::ExecuteAccess(const QString& sql, OpcionesEjecucion opciones) {
  const SqlTraducido t = TraduceSqlAccess(sql);
  if (t.clase == SqlTraducido::CambiaColumna) {
    AlterColumn(t.tabla, t.columna, t.tipo, t.tamano);
    d_->afectados = 0;
    return 0;
  }
  if (t.tabla.isEmpty()) return Execute(t.sql, opciones);
  // A table this dialect defines gets the type rules of its declarations; one whose columns
  // change keeps them (they are set aside first: SQLite drops no column a trigger names).
  auto con = Viva(d_);
  PuntoGuardado punto(*con);
  const QString antes = t.creaTabla ? QString() : NombreTablaReal(*con, t.tabla);
  const bool reglas = !antes.isEmpty() && TieneReglasDeTipo(*con, antes);
  if (reglas) QuitaReglasDeTipo(*con, antes);
  Execute(t.sql, opciones);
  const QString real = NombreTablaReal(*con, t.tabla);
  if (!real.isEmpty() && (t.creaTabla || reglas)) RenuevaReglasDeTipo(*con, real, true);
  punto.Confirma();
  d_->afectados = 0;
  return 0;
}

Statement Database::Prepare(const QString& sql, OpcionesEjecucion opciones) {
  return Statement(Viva(d_), sql, opciones);
}

Recordset Database::OpenRecordset(const QString& origen, TipoRecordset tipo) {
  return OpenRecordset(origen, {}, tipo);
}

Recordset Database::OpenRecordset(const QString& origen, const QVariantList& valores, TipoRecordset tipo) {
  auto con = Viva(d_);
  QString sql = origen.trimmed();
  // A bare table name (or one in brackets) opens the whole table.
  static const QRegularExpression nombreTabla(
      QStringLiteral("^(?:\\[([^\\]]+)\\]|([A-Za-z_][A-Za-z0-9_$]*))$"));
  const auto m = nombreTabla.match(sql);
  if (m.hasMatch())
    sql = QStringLiteral("SELECT * FROM ") + Cita(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));

  auto d = std::make_shared<DatosRecordset>();
  d->con = con;
  Sentencia st(con, sql);
  st.Enlaza(valores);
  const int n = st.Columnas();
  QString base;
  bool unaTabla = n > 0;
  for (int i = 0; i < n; ++i) {
    ColumnaRecordset c;
    c.nombre = st.NombreColumna(i);
    c.tablaOrigen = st.TablaOrigen(i);
    c.columnaOrigen = st.ColumnaOrigen(i);
    const QString decl = st.TipoDeclarado(i);
    if (!decl.isEmpty()) TipoDesdeDeclarado(decl, &c.tipo, &c.tamano);
    // A column computed by the query (an aggregate, an expression) has no row to write back
    // to: the recordset is read-only, or Update would rewrite whichever row the rowid names.
    if (c.tablaOrigen.isEmpty() || c.columnaOrigen.isEmpty())
      unaTabla = false;
    else if (base.isEmpty())
      base = c.tablaOrigen;
    else if (base.compare(c.tablaOrigen, Qt::CaseInsensitive) != 0)
      unaTabla = false;
    d->columnas.push_back(c);
    const QString clave = c.nombre.toCaseFolded();
    if (!d->porNombre.contains(clave)) d->porNombre.insert(clave, i);
  }
  unaTabla = unaTabla && !base.isEmpty();

  // A dynaset reads each row's rowid beside its columns so that its writes find the row.
  std::unique_ptr<Sentencia> conRowid;
  if (tipo != dbOpenSnapshot && unaTabla && ConsultaSimple(sql)) {
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto ms = select.match(sql);
    const QString otra = QStringLiteral("SELECT _rowid_ AS zqv_rowid_, ") + sql.mid(ms.capturedEnd());
    try {
      conRowid = std::make_unique<Sentencia>(con, otra);
      if (conRowid->Columnas() != n + 1 || conRowid->TablaOrigen(0).compare(base, Qt::CaseInsensitive) != 0)
        conRowid.reset();
    } catch (const ErrorBD&) {
      conRowid.reset();
    }
  }
  Sentencia* lectora = &st;
  int desplaza = 0;
  if (conRowid) {
    conRowid->Enlaza(valores);
    lectora = conRowid.get();
    desplaza = 1;
    d->actualizable = true;
    d->tablaBase = base;
  }
  while (lectora->Paso()) {
    FilaRecordset f;
    f.marca = d->siguienteMarca++;
    if (desplaza) f.rowid = sqlite3_column_int64(lectora->Handle(), 0);
    f.valores.reserve(n);
    for (int i = 0; i < n; ++i) f.valores.push_back(lectora->Valor(i + desplaza));
    d->filas.push_back(std::move(f));
  }
  // Columns of expressions take their type from the first value they hold.
  for (int i = 0; i < n; ++i) {
    auto& c = d->columnas[i];
    if (c.tipo != 0) continue;
    c.tipo = dbText;
    c.tamano = 255;
    for (const auto& f : d->filas) {
      const QVariant& v = f.valores[i];
      if (v.isNull()) continue;
      if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        c.tipo = dbLong, c.tamano = 4;
      else if (v.typeId() == QMetaType::Double)
        c.tipo = dbDouble, c.tamano = 8;
      break;
    }
  }
  d->pos = 0;
  return Recordset(d);
}

Lectura Database::Lee(const QString& sql, const QVariantList& valores) {
  auto st = std::make_unique<Sentencia>(Viva(d_), sql);
  st->Enlaza(valores);
  return Lectura(std::move(st));
}

// ---------------------------------------------------------------------------------------------
// Lectura

Lectura::Lectura(std::unique_ptr<Sentencia> st) : st_(std::move(st)) {
  const int n = st_->Columnas();
  tipos_.assign(size_t(n), 0);
  for (int i = 0; i < n; ++i) {
    const QString decl = st_->TipoDeclarado(i);
    int tamano = 0;
    if (!decl.isEmpty()) TipoDesdeDeclarado(decl, &tipos_[size_t(i)], &tamano);
  }
  sqlite3_stmt* codificacion = nullptr;
  if (sqlite3_prepare_v2(sqlite3_db_handle(st_->Handle()), "PRAGMA encoding", -1, &codificacion, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(codificacion) == SQLITE_ROW) {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(codificacion, 0));
    utf8_ = texto && std::strcmp(texto, "UTF-8") == 0;
  }
  sqlite3_finalize(codificacion);
}

Lectura::Lectura(Lectura&&) noexcept = default;
Lectura& Lectura::operator=(Lectura&&) noexcept = default;
Lectura::~Lectura() = default;

bool Lectura::Siguiente() { return st_->Paso(); }
int Lectura::Columnas() const { return int(tipos_.size()); }
QString Lectura::Nombre(int i) const { return st_->NombreColumna(i); }
int Lectura::Tipo(int i) const { return tipos_.at(size_t(i)); }

namespace {

Lectura::Clase ClaseSqlite(int tipo) {
  switch (tipo) {
    case SQLITE_NULL:
      return Lectura::Clase::Nulo;
    case SQLITE_INTEGER:
      return Lectura::Clase::Entero;
    case SQLITE_FLOAT:
      return Lectura::Clase::Real;
    case SQLITE_BLOB:
      return Lectura::Clase::Binario;
    default:
      return Lectura::Clase::Texto;
  }
}

// The bytes of a text value; in a UTF-8 file they are the text as it lies in the row.
QByteArrayView Utf8De(sqlite3_value* v, bool utf8) {
  const void* p = utf8 ? sqlite3_value_blob(v) : sqlite3_value_text(v);
  return p ? QByteArrayView(static_cast<const char*>(p), sqlite3_value_bytes(v)) : QByteArrayView("", 0);
}

}  // namespace

Lectura::Clase Lectura::ClaseDe(int i) const { return ClaseSqlite(sqlite3_column_type(st_->Handle(), i)); }

qint64 Lectura::Entero(int i) const { return sqlite3_column_int64(st_->Handle(), i); }
double Lectura::Real(int i) const { return sqlite3_column_double(st_->Handle(), i); }

QByteArrayView Lectura::Utf8(int i) const {
  sqlite3_value* v = sqlite3_column_value(st_->Handle(), i);
  return sqlite3_value_type(v) == SQLITE_NULL ? QByteArrayView() : Utf8De(v, utf8_);
}

Lectura::Celda Lectura::Lee_Celda(int i) const {
  // The value is the row's own, read on this thread only, before the next step.
  sqlite3_value* v = sqlite3_column_value(st_->Handle(), i);
  Celda c;
  c.clase = ClaseSqlite(sqlite3_value_type(v));
  switch (c.clase) {
    case Clase::Entero:
      c.entero = sqlite3_value_int64(v);
      break;
    case Clase::Real:
      c.real = sqlite3_value_double(v);
      break;
    case Clase::Texto:
      c.utf8 = Utf8De(v, utf8_);
      break;
    default:
      break;
  }
  return c;
}

QVariant Lectura::Valor(int i) const { return st_->Valor(i); }

void Database::BeginTrans() { Viva(d_)->Transaccion().Comienza(); }
void Database::CommitTrans() { Viva(d_)->Transaccion().Confirma(); }
void Database::Rollback() { Viva(d_)->Transaccion().Deshace(); }
bool Database::Al_Deshacer(std::function<void()> deshecho) {
  return d_ && d_->con && d_->con->Transaccion().Al_Deshacer(std::move(deshecho));
}

::zqv::db::TableDefs Database::TableDefs() { return ::zqv::db::TableDefs(*this); }
::zqv::db::Relations Database::Relations() { return ::zqv::db::Relations(*this); }

TableDef Database::CreateTableDef(const QString& nombre) { return TableDef(*this, nombre, true); }

Relation Database::CreateRelation(const QString& nombre, const QString& tabla, const QString& tablaForanea,
                                  int atributos) {
  Relation r;
  r.Name = nombre;
  r.Table = tabla;
  r.ForeignTable = tablaForanea;
  r.Attributes = atributos;
  return r;
}

void Database::AlterColumn(const QString& tabla, const QString& columna, int tipo, int tamano) {
  auto con = Viva(d_);
  const QString real = NombreTablaReal(*con, tabla);
  if (real.isEmpty()) throw ErrorBD::DeNumero(3078, tabla);
  const QString col = NombreColumnaReal(*con, real, columna);
  if (col.isEmpty()) throw ErrorBD::DeNumero(3265, columna);
  ReconstruyeTabla(*con, real, col, Cita(col) + QLatin1Char(' ') + TipoDeclaradoDe(tipo, tamano));
}

// ---------------------------------------------------------------------------------------------
// Workspace

Workspace::Workspace() : d_(std::make_shared<DatosEspacio>()) {}

Workspace& Workspace::Default() {
  static Workspace espacio;
  return espacio;
}

std::vector<std::shared_ptr<Conexion>> DatosEspacio::Conexiones() const {
  std::vector<std::shared_ptr<Conexion>> r;
  for (const auto& b : bases)
    if (auto d = b.lock(); d && d->con && d->con->Handle()) r.push_back(d->con);
  return r;
}

int DatosEspacio::Profundidad() const {
  int n = 0;
  for (const auto& c : Conexiones()) n = std::max(n, c->Transaccion().Profundidad());
  return n;
}

Database Workspace::Abre(const QString& ruta, bool crear) {
  auto datos = std::make_shared<DatosBase>();
  datos->con = std::make_shared<Conexion>(ruta, crear);
  ActualizaDisparadores(*datos->con);
  datos->espacio = d_;
  // A file opened inside the workspace's transaction joins it.
  for (int i = 0, n = d_->Profundidad(); i < n; ++i) datos->con->Transaccion().Comienza();
  std::erase_if(d_->bases, [](const std::weak_ptr<DatosBase>& b) { return b.expired(); });
  d_->bases.push_back(datos);
  return Database(datos);
}

Database Workspace::OpenDatabase(const QString& ruta) { return Abre(ruta, false); }

Database Workspace::CreateDatabase(const QString& ruta) {
  if (QFileInfo::exists(ruta)) throw ErrorBD::DeNumero(3012, ruta);
  return Abre(ruta, true);
}

// The nesting count lives on each connection, so that the workspace's calls and those of its
// databases open and close the same levels.
void Workspace::BeginTrans() {
  for (const auto& c : d_->Conexiones()) c->Transaccion().Comienza();
}

void Workspace::CommitTrans() {
  const auto conexiones = d_->Conexiones();
  if (d_->Profundidad() == 0) throw ErrorBD::DeNumero(3034);
  for (const auto& c : conexiones)
    if (c->Transaccion().Profundidad() > 0) c->Transaccion().Confirma();
}

void Workspace::Rollback() {
  const auto conexiones = d_->Conexiones();
  if (d_->Profundidad() == 0) throw ErrorBD::DeNumero(3034);
  for (const auto& c : conexiones)
    if (c->Transaccion().Profundidad() > 0) c->Transaccion().Deshace();
}

void Workspace::Close() {
  for (auto& b : d_->bases)
    if (auto d = b.lock(); d && d->con) {
      d->con->Cierra();
      d->con.reset();
    }
  d_->bases.clear();
}

// ---------------------------------------------------------------------------------------------
// Transaccion

Transaccion::Transaccion(Workspace& espacio) : espacio_(&espacio) { espacio_->BeginTrans(); }
Transaccion::Transaccion(Database& base) : base_(base) { base_.BeginTrans(); }

Transaccion::~Transaccion() {
  if (!abierta_) return;
  try {
    if (espacio_)
      espacio_->Rollback();
    else
      base_.Rollback();
  } catch (const ErrorBD&) {
    // A destructor must not throw; a closed file has nothing left to undo.
  }
}

void Transaccion::Commit() {
  if (!abierta_) return;
  try {
    if (espacio_)
      espacio_->CommitTrans();
    else
      base_.CommitTrans();
  } catch (const ErrorBD&) {
    // The writes were not kept: undo them now, or the connection would stay inside the
    // transaction and lose every later write when the file closes.
    abierta_ = false;
    try {
      if (espacio_)
        espacio_->Rollback();
      else
        base_.Rollback();
    } catch (const ErrorBD&) {
    }
    throw;
  }
  abierta_ = false;
}

}  // namespace zqv::db
