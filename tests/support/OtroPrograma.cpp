/*
 * Gives tests a database file that is held, full or failing at one table, and ways to see whether
 * its contents changed. OtroPrograma and Contenido_Base open their own SQLite connections, so the
 * code under test meets them as outsiders. DiscoLleno and FallaEnTabla instead act through the
 * connection of the Database they are given, and their effect lasts until they are undone on that
 * same connection.
 */
#include "tests/support/OtroPrograma.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QFile>

#include "platform/db/Conexion.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::pruebas {

OtroPrograma::OtroPrograma(const QString& ruta) {
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, so it is closed here; the null
    // left behind makes Retiene answer false.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

OtroPrograma::~OtroPrograma() {
  Suelta();
  sqlite3_close_v2(db_);
}

bool OtroPrograma::Retiene(Retencion retencion) {
  // The program may hold a read of its own a moment longer: the hold waits for it.
  sqlite3_busy_timeout(db_, 30000);
  const char* sql = retencion == Retencion::Exclusiva ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
  retenido_ = db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  return retenido_;
}

bool OtroPrograma::Suelta() {
  if (!retenido_) return true;
  // A COMMIT that fails leaves retenido_ true, so a later Suelta, or the destructor, tries again.
  retenido_ = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK;
  return !retenido_;
}

QByteArray Huella_Archivo(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<no se leyó>");
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

QStringList Contenido_Base(const QString& ruta) {
  // Read with the engine alone: the program's own text comparison is not needed to list rows.
  QStringList filas;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return {QStringLiteral("<no se abrió>")};
  }
  sqlite3_busy_timeout(db, 30000);
  QStringList tablas;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
  while (st && sqlite3_step(st) == SQLITE_ROW)
    tablas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  for (const QString& t : tablas) {
    // A quote inside a table name is doubled, so a"b is read as "a""b".
    const QByteArray sql = "SELECT * FROM \"" + t.toUtf8().replace('"', "\"\"") + '"';
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
      filas << t + QStringLiteral("|<no se leyó>");
      continue;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      QString fila = t;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* v = sqlite3_column_text(st, c);
        // SQL NULL gets its own mark, which keeps it apart from empty text: a row (1, NULL) of T
        // becomes T|1|<nulo>.
        fila += u'|' + (v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QStringLiteral("<nulo>"));
      }
      filas << fila;
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  // The SELECTs ask for no order, so sorting is what makes two pictures of the same rows compare
  // equal.
  filas.sort();
  return filas;
}

void DiscoLleno::Llena() {
  auto con = base_.ConexionSql();
  con->Ejecuta(QStringLiteral("VACUUM"));
  auto rs = base_.OpenRecordset(QStringLiteral("PRAGMA page_count"), db::dbOpenSnapshot);
  const qint64 paginas = rs.Fields(0).Value().toLongLong();
  rs.Close();
  // The limit belongs to this connection and is not stored in the file. With 120 pages after
  // VACUUM, a write that needs page 121 fails with SQLITE_FULL.
  con->Ejecuta(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
  lleno_ = true;
}

void DiscoLleno::Libera() {
  if (!lleno_) return;
  base_.ConexionSql()->Ejecuta(QStringLiteral("PRAGMA max_page_count = 1073741823"));
  lleno_ = false;
}

void FallaEnTabla::Falla(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* f = static_cast<FallaEnTabla*>(sqlite3_user_data(ctx));
  ++f->veces_;
  sqlite3_result_error(ctx, f->codigo_ == SQLITE_BUSY ? "database is locked" : "database or disk is full",
                       -1);
  // The code goes after the message because sqlite3_result_error resets it to SQLITE_ERROR.
  sqlite3_result_error_code(ctx, f->codigo_);
}

FallaEnTabla::FallaEnTabla(db::Database& base, const QString& tabla, db::FallaArchivo falla)
    : base_(base), codigo_(falla == db::FallaArchivo::EnUso ? SQLITE_BUSY : SQLITE_FULL) {
  auto con = base_.ConexionSql();
  sqlite3_create_function(con->Handle(), "zqv_disco_lleno", 0, SQLITE_UTF8, this, &FallaEnTabla::Falla,
                          nullptr, nullptr);
  // Temporary triggers leave the file's schema untouched and fire only for this connection. Their
  // names carry the action but not the table, so one connection can have only one of these objects
  // at a time.
  for (const char* accion : {"INSERT", "UPDATE", "DELETE"})
    con->Ejecuta(QStringLiteral("CREATE TEMP TRIGGER zqv_lleno_%1 BEFORE %1 ON main.\"%2\" BEGIN "
                                "SELECT zqv_disco_lleno(); END")
                     .arg(QLatin1String(accion), tabla));
}

FallaEnTabla::~FallaEnTabla() {
  auto con = base_.ConexionSql();
  for (const char* accion : {"INSERT", "UPDATE", "DELETE"})
    con->Ejecuta(QStringLiteral("DROP TRIGGER IF EXISTS temp.zqv_lleno_%1").arg(QLatin1String(accion)));
}

}  // namespace zqv::pruebas
