// Statements of the other engine's dialect, as the update script and backups write them.
#include <gtest/gtest.h>

#include "platform/db/ErrorBD.h"
#include "platform/db/TraductorAccess.h"
#include "tests/platform/db/BaseDePrueba.h"

using namespace zqv::db;

TEST(TraductorAccess, TraduceLoQueUsanLosGuiones) {
  struct Caso {
    const char* access;
    const char* sqlite;
  };
  // The output is compared character by character, so even spacing counts, such as the double
  // space left where the asterisk was removed. Dates are read month first: 1/2/2013 becomes
  // 2013-01-02. A bracketed percent sign is a literal, so it is escaped, while the asterisk after
  // it becomes the wildcard. The zqv_ functions are not built into SQLite, so this text runs only
  // on a connection that registers them.
  const Caso casos[] = {
      {"DELETE * FROM CATUNID WHERE ctun_clve = '2'", "DELETE  FROM CATUNID WHERE ctun_clve = '2'"},
      {"DELETE CATUNID.* FROM CATUNID", "DELETE  FROM CATUNID"},
      {"SELECT * FROM [Mi Tabla] WHERE a LIKE '*met?l*'",
       "SELECT * FROM \"Mi Tabla\" WHERE a LIKE '%met_l%'"},
      {"SELECT a FROM t WHERE a LIKE '10[%]*'", "SELECT a FROM t WHERE a LIKE '10\\%%' ESCAPE '\\'"},
      {"SELECT a & \"-\" & b FROM t", "SELECT a || '-' || b FROM t"},
      {"UPDATE t SET activo = True, borrado = false", "UPDATE t SET activo = -1, borrado = 0"},
      {"INSERT INTO t (f) VALUES (#12/31/2012#)", "INSERT INTO t (f) VALUES ('2012-12-31')"},
      {"INSERT INTO t (f) VALUES (#1/2/2013 10:05:00#)", "INSERT INTO t (f) VALUES ('2013-01-02 10:05:00')"},
      {"SELECT IIf(IsNull(a), Nz(b, 0), CStr(a)) FROM t",
       "SELECT iif(zqv_isnull(a), zqv_nz(b, 0), zqv_cstr(a)) FROM t"},
      {"SELECT UCase(Left(a, 2)) FROM t", "SELECT upper(zqv_left(a, 2)) FROM t"},
      {"INSERT INTO t VALUES ('O''Brien', \"dice \"\"hola\"\"\")",
       "INSERT INTO t VALUES ('O''Brien', 'dice \"hola\"')"},
      {"CREATE TABLE X (a TEXT(10), b LONG NOT NULL, c MEMO, d YESNO, e COUNTER PRIMARY KEY);",
       "CREATE TABLE X (a TEXT(10) COLLATE ZQV_NOCASE, b INTEGER NOT NULL, c LONGTEXT COLLATE ZQV_NOCASE, d "
       "BIT, e "
       "INTEGER "
       "PRIMARY KEY AUTOINCREMENT )"},
      {"ALTER TABLE t ADD c1 CHAR(5)", "ALTER TABLE t ADD COLUMN c1 TEXT(5) COLLATE ZQV_NOCASE"},
      {"ALTER TABLE t DROP COLUMN c1", "ALTER TABLE t DROP COLUMN c1"},
  };
  for (const auto& c : casos) {
    const SqlTraducido t = TraduceSqlAccess(QString::fromUtf8(c.access));
    EXPECT_EQ(t.clase, SqlTraducido::Sentencia) << c.access;
    EXPECT_EQ(t.sql, QString::fromUtf8(c.sqlite)) << c.access;
  }
}

// SQLite cannot change a column's type in place, so the translator returns the table, column, type
// and size as separate values for the caller to act on, with its own class in place of Sentencia.
TEST(TraductorAccess, AlterColumnPasaPorLaReconstruccionDeLaTabla) {
  const SqlTraducido t = TraduceSqlAccess("ALTER TABLE CONSCOMB ALTER COLUMN comb_tecom TEXT(10)");
  EXPECT_EQ(t.clase, SqlTraducido::CambiaColumna);
  EXPECT_EQ(t.tabla, "CONSCOMB");
  EXPECT_EQ(t.columna, "comb_tecom");
  EXPECT_EQ(t.tipo, dbText);
  EXPECT_EQ(t.tamano, 10);
  // Keywords are recognised in any case.
  EXPECT_EQ(TraduceSqlAccess("alter table T alter column c long").tipo, dbLong);
}

TEST(TraductorAccess, RechazaLoQueNoPuedeTraducir) {
  // Each of these must be refused outright, because a partial translation could run and do
  // something else. The LIKE patterns ask for a digit or a range of letters, which SQLite's LIKE
  // cannot express. The date has no valid month in either order, and two statements in one string
  // are refused as well.
  const char* casos[] = {
      "TRANSFORM Sum(a) SELECT b FROM t GROUP BY b PIVOT c",
      "SELECT TOP 5 * FROM t",
      "SELECT a INTO nueva FROM t",
      "SELECT a FROM t WHERE a LIKE '##*'",
      "SELECT a FROM t WHERE a LIKE '[a-c]*'",
      "SELECT Format(f, 'yyyy') FROM t",
      "INSERT INTO t VALUES ('sin cerrar)",
      "INSERT INTO t VALUES (#31/31/2012#)",
      "DELETE FROM t; DROP TABLE t",
      "EXECUTE consulta",
      "CREATE TABLE t (a FOO)",
  };
  for (const char* c : casos) {
    try {
      TraduceSqlAccess(QString::fromUtf8(c));
      // Reached only when nothing was thrown, so a statement that slips through is reported by its
      // text and the loop goes on.
      ADD_FAILURE() << "accepted: " << c;
    } catch (const ErrorBD& e) {
      EXPECT_FALSE(e.Description().isEmpty()) << c;
    }
  }
}

using TraductorEnBase = BaseDePrueba;

TEST_F(TraductorEnBase, ExecuteAccessCorreInstruccionesTraducidas) {
  // The double-quoted 2 has to arrive as a string and not as a column name, and the two halves are
  // joined into kilogramo, which is counted below.
  db.ExecuteAccess("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES (\"2\", 'kilo' & 'gramo')");
  db.ExecuteAccess("INSERT INTO CATUNID (ctun_clve, ctun_desc, ctun_factor) VALUES ('3', 'tonelada', 1000)");
  // Row 3 was inserted without ctun_abre, so the column is null there and Nz turns it into the
  // empty string that the condition wants. TON* also has to match tonelada in lower case. Only
  // that row goes.
  EXPECT_EQ(db.ExecuteAccess("DELETE * FROM CATUNID WHERE ctun_desc LIKE 'TON*' AND Nz(ctun_abre, '') = ''",
                             dbFailOnError),
            1);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'kilogramo'"), 1);
  // Key 2 is already taken. Without dbFailOnError the duplicate is skipped and reported as 0 rows,
  // with no exception.
  EXPECT_EQ(db.ExecuteAccess("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'otro')"), 0);
}
