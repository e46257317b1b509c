// The engine's behaviour that callers rely on: execution modes, errors, transactions, text.
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include "platform/db/Conexion.h"
#include "tests/platform/db/BaseDePrueba.h"

using namespace zqv::db;

using Ejecucion = BaseDePrueba;

// A duplicate key is a fault of the data, not of the statement. The plain Execute skips the row
// and reports 0 rows, while dbFailOnError turns the same collision into error 3022.
// NumeroDescritoDe gives 0 when nothing is thrown, as the insert of 'a' below shows.
TEST_F(Ejecucion, ExecuteSimpleOmiteDuplicadoYFailOnErrorLanza3022) {
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'kilogramo')");
  EXPECT_EQ(db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'otro')"), 0);
  EXPECT_EQ(db.RecordsAffected(), 0);
  EXPECT_EQ(NumeroDescritoDe([&] {
              db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'otro')", dbFailOnError);
            }),
            3022);
  // The first row survives both attempts unchanged: a collision neither replaces nor removes it.
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'kilogramo'"), 1);
  // The key ignores case, as text comparison does.
  EXPECT_EQ(
      NumeroDescritoDe([&] { db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('a', 'x')"); }),
      0);
  EXPECT_EQ(NumeroDescritoDe([&] {
              db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('A', 'y')", dbFailOnError);
            }),
            3022);
}

TEST_F(Ejecucion, InsertSelectDeVariosRenglonesConUnaColision) {
  db.Execute("CREATE TABLE ORIGEN (c TEXT(3) COLLATE ZQV_NOCASE, d TEXT(50) COLLATE ZQV_NOCASE)");
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'kilogramo')");
  Statement st = db.Prepare("INSERT INTO ORIGEN (c, d) VALUES (?, ?)");
  // Rows 1, 2 and 3 are written with the texts u1, u2 and u3. The collision sits on the middle
  // row, so stopping at it, skipping it and undoing everything give different counts.
  for (const char* c : {"1", "2", "3"})
    st.Execute({QString::fromUtf8(c), QStringLiteral("u") + QString::fromUtf8(c)});

  const QString copia = "INSERT INTO CATUNID (ctun_clve, ctun_desc) SELECT c, d FROM ORIGEN";
  // Row 1 may already be in when row 2 collides, so the whole statement has to be undone for the
  // count to stay at 1.
  EXPECT_EQ(NumeroDescritoDe([&] { db.Execute(copia, dbFailOnError); }), 3022);
  EXPECT_EQ(Cuenta("CATUNID"), 1) << "fail-on-error leaves nothing of the statement";
  EXPECT_EQ(db.Execute(copia), 2) << "the plain execute adds the rows the key accepts";
  EXPECT_EQ(Cuenta("CATUNID"), 3);
  // Row 2 keeps its old text and not "u2": the colliding row is skipped, it does not overwrite.
  EXPECT_EQ(db.OpenRecordset("SELECT ctun_desc FROM CATUNID WHERE ctun_clve = '2'")["ctun_desc"].toString(),
            "kilogramo");
}

// A missing required value follows the same two modes as a duplicate key: skipped with a count of
// 0, or thrown as 3314.
TEST_F(Ejecucion, UnValorRequeridoSeOmiteOLanza3314) {
  EXPECT_EQ(db.Execute("INSERT INTO CATUNID (ctun_clve) VALUES ('9')"), 0);
  EXPECT_EQ(
      NumeroDescritoDe([&] { db.Execute("INSERT INTO CATUNID (ctun_clve) VALUES ('9')", dbFailOnError); }),
      3314);
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('9', 'x')");
  // An update that would empty a required column is skipped as well, and the stored text stays.
  EXPECT_EQ(db.Execute("UPDATE CATUNID SET ctun_desc = NULL"), 0);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'x'"), 1);
}

// Unlike the data faults above, a statement that cannot be run throws in both modes. Callers tell
// the causes apart by number, so a change in how the engine's messages are classified shows up
// here.
TEST_F(Ejecucion, ErroresLlevanLosNumerosQueRevisanLosLlamadores) {
  struct Caso {
    const char* sql;
    int numero;
  };
  const Caso casos[] = {
      {"UPDATE CATUNID SET ctun_desc = 'a' WHERE (ctun_clve = ", 3075},
      {"INSERT INTO CATUNID (ctun_clve, ctun_desc VALUES ('1', 'a')", 3134},
      // A damaged value is an error of an expression, as a restore counts it.
      {"INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'O'Brien')", 3075},
      {"INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1' 'a')", 3075},
      {"INSERT INTO CATUNID ctun_clve, ctun_desc) VALUES ('1', 'a')", 3134},
      {"DELETE FROM NOEXISTE", 3078},
      {"UPDATE CATUNID SET ctun_desc = 'a' WHERE ctun_nada = 1", 3061},
      {"INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'a', 'b')", 3346},
      {"DELETE FROM CATUNID; DELETE FROM CATUNID", 3142},
  };
  for (const auto& c : casos) {
    // The plain mode comes first, to show that leaving out dbFailOnError does not silence this
    // kind of error.
    EXPECT_EQ(NumeroDescritoDe([&] { db.Execute(QString::fromUtf8(c.sql)); }), c.numero) << c.sql;
    EXPECT_EQ(NumeroDescritoDe([&] { db.Execute(QString::fromUtf8(c.sql), dbFailOnError); }), c.numero)
        << c.sql;
  }
}

TEST_F(Ejecucion, NuloNoEsElTextoVacio) {
  // The two rows mirror each other: the first binds Null to ctun_abre and an empty text to
  // ctun_desc, the second an empty text to ctun_abre. An empty text satisfies the required column;
  // Null would not.
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_abre, ctun_desc) VALUES (?, ?, ?)", {"1", QVariant(), ""});
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_abre, ctun_desc) VALUES (?, ?, ?)", {"2", "", "d"});
  auto rs = db.OpenRecordset("SELECT * FROM CATUNID ORDER BY ctun_clve", dbOpenSnapshot);
  EXPECT_TRUE(rs["ctun_abre"].isNull());
  EXPECT_FALSE(rs["ctun_desc"].isNull());
  EXPECT_EQ(rs["ctun_desc"].toString(), "");
  rs.MoveNext();
  EXPECT_FALSE(rs["ctun_abre"].isNull());
  EXPECT_EQ(Cuenta("CATUNID", "ctun_abre IS NULL"), 1);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_abre = ''"), 1);
}

TEST_F(Ejecucion, ClavesDeTextoSiguenSiendoTextoYNombresSinMayusculas) {
  // Table and column names are written in mixed case on purpose, here and in the reads below.
  db.Execute("insert into catunid (CTUN_CLVE, Ctun_Desc) values (?, ?)", {"01", "uno"});
  auto rs = db.OpenRecordset("catunid");
  EXPECT_EQ(rs.Fields("CTUN_clve").Value(), QVariant(QStringLiteral("01")));
  // '1' must not match "01": the key is compared as text, and its leading zero counts.
  EXPECT_EQ(Cuenta("CATUNID", "ctun_clve = '1'"), 0);
  EXPECT_EQ(Cuenta("[CatUnid]", "ctun_clve = ?", {"01"}), 1);
}

TEST_F(Ejecucion, MayusculasAcentuadasSeComparanYOrdenanSinMayusculas) {
  Statement alta = db.Prepare("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES (?, ?)");
  int n = 0;
  // Inserted out of order and in mixed case, so the sorted list below cannot come out right by
  // accident of insertion.
  for (const char* d : {"Oso", "ñame", "Árbol", "nube", "ábaco", "Ñandú", "azul"})
    alta.Execute({QString::number(++n), QString::fromUtf8(d)});
  // SQLite's own NOCASE folds only the ASCII letters, so matching Ñ with ñ and Ú with ú depends on
  // the program's comparison.
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = ?", {QString::fromUtf8("ÑANDÚ")}), 1);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'ÁRBOL'"), 1);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'arbol'"), 0) << "accents still count";
  // Matches "ñame" and "Ñandú" but not "nube": LIKE folds accented capitals and still keeps ñ
  // apart from n.
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc LIKE 'ñ%'"), 2);
  // The underscore stands for one character, even though "Á" takes two bytes in UTF-8.
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc LIKE '_RBOL'"), 1);
  EXPECT_EQ(Cuenta("CATUNID", "upper(ctun_desc) = 'ÑAME' AND lower(ctun_desc) = 'ñame'"), 1);

  QStringList orden;
  for (auto rs = db.OpenRecordset("SELECT ctun_desc FROM CATUNID ORDER BY ctun_desc", dbOpenSnapshot);
       !rs.Eof(); rs.MoveNext())
    orden << rs[QStringLiteral("ctun_desc")].toString();
  // Accented vowels sort among the plain ones, so "ábaco" and "Árbol" come before "azul", while ñ
  // is a letter of its own after n: "nube" precedes "ñame".
  EXPECT_EQ(orden.join(","), QString::fromUtf8("ábaco,Árbol,azul,nube,ñame,Ñandú,Oso"));

  // The index takes the comparison of its column, so "ÑAME" collides with the stored "ñame" and
  // gives the same 3022 as a key.
  db.Execute("CREATE UNIQUE INDEX ix_desc ON CATUNID (ctun_desc)", dbFailOnError);
  EXPECT_EQ(NumeroDescritoDe([&] {
              db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('99', ?)",
                         {QString::fromUtf8("ÑAME")}, dbFailOnError);
            }),
            3022);
}

TEST_F(Ejecucion, LaComparacionDeColumnasEsLaDelProgramaDondeDifieranLosTextos) {
  // Texts that share a plain prefix and differ, or go on, before or after an accented letter
  // or a combining mark: the column compares them as the program compares texts.
  const std::pair<const char16_t*, const char16_t*> pares[] = {
      {u"1001 Compañía", u"1008 Compañía"},
      {u"ABC ñ", u"abd á"},
      {u"ABC ñ", u"abc ñ"},
      {u"n\u0303a", u"na"},
      {u"an", u"an\u0303"},
      {u"an", u"ana"},
      {u"Peña", u"PENA"},
      {u"Peña", u"peño"},
      {u"nube", u"ñame"},
      {u"abc", u"abc\u0301"},
      {u"Árbol", u"azul"},
      {u"ab\u0301c", u"abd"},
      {u"12 Comp", u"12 comp ñ"},
      {u"Zeta", u"zeta"},
      {u"", u"á"},
  };
  // Just the sign is compared, because the query below can give nothing but -1, 0 or 1.
  auto signo = [](int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
  for (const auto& [x, y] : pares) {
    const QString a = QString::fromUtf16(x), b = QString::fromUtf16(y);
    // Both directions are tried, since a sort or an index needs the comparison to reverse when its
    // arguments are swapped.
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
      // The numbered parameters let two bound values serve both comparisons of the CASE. The
      // explicit COLLATE is needed because bare parameters have no column to take a comparison
      // from.
      auto rs = db.OpenRecordset(
          "SELECT CASE WHEN ?1 < ?2 COLLATE ZQV_NOCASE THEN -1 WHEN ?1 = ?2 COLLATE ZQV_NOCASE THEN 0 ELSE 1 "
          "END",
          {p, q}, dbOpenSnapshot);
      EXPECT_EQ(rs.Fields(0).Value().toInt(), signo(ComparaTexto(p, q)))
          << p.toStdString() << " / " << q.toStdString();
    }
  }
}

TEST_F(Ejecucion, RollbackDeshaceCadaEscrituraDeCadaBaseDelWorkspace) {
  // A second file in the same workspace, to show that one BeginTrans covers both.
  Database otra = espacio.CreateDatabase(Ruta("otra.accdb"));
  otra.Execute("CREATE TABLE T (a INTEGER)");
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('0', 'antes')");

  espacio.BeginTrans();
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'a')");
  db.Execute("UPDATE CATUNID SET ctun_desc = 'cambiado'");
  otra.Execute("INSERT INTO T (a) VALUES (1)");
  espacio.BeginTrans();  // nested: a savepoint
  db.Execute("DELETE FROM CATUNID WHERE ctun_clve = '0'");
  // This commit just closes the inner level. The delete becomes part of the outer transaction, so
  // the Rollback that follows undoes it too.
  espacio.CommitTrans();
  espacio.Rollback();

  // Back to the state before the first BeginTrans: row '0' is present again and still reads
  // 'antes', though it was both updated and deleted in between.
  EXPECT_EQ(Cuenta("CATUNID"), 1);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'antes'"), 1);
  EXPECT_EQ(otra.OpenRecordset("SELECT count(*) FROM T").Fields(0).Value().toInt(), 0);
  // The Rollback closed the outer level, so there is nothing left to commit and 3034 is thrown.
  EXPECT_EQ(NumeroDescritoDe([&] { espacio.CommitTrans(); }), 3034);

  {
    // The guard leaves its scope without Commit, and its destructor has to undo the insert.
    Transaccion t(db);
    db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('5', 'guarda')");
  }
  EXPECT_EQ(Cuenta("CATUNID", "ctun_clve = '5'"), 0) << "a guard not committed rolls back";
  {
    // The guard also takes a workspace; the write goes through db all the same, because db belongs
    // to that workspace.
    Transaccion t(espacio);
    db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('5', 'guarda')");
    t.Commit();
  }
  EXPECT_EQ(Cuenta("CATUNID", "ctun_clve = '5'"), 1);
}

TEST_F(Ejecucion, FallasDeAperturaYCierre) {
  // A missing file in an existing folder and a missing folder have separate numbers, 3024 and
  // 3044.
  EXPECT_EQ(NumeroDescritoDe([&] { espacio.OpenDatabase(Ruta("falta.accdb")); }), 3024);
  EXPECT_EQ(NumeroDescritoDe([&] { espacio.OpenDatabase(Ruta("no/hay/carpeta.accdb")); }), 3044);
  QFile basura(Ruta("basura.accdb"));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  // A file with content that is not a database. It is closed before the open so that the bytes are
  // on disk.
  basura.write(QByteArray(4096, 'x'));
  basura.close();
  EXPECT_EQ(NumeroDescritoDe([&] { espacio.OpenDatabase(Ruta("basura.accdb")); }), 3343);
  // A file cut to nothing is no database, and stays as it was.
  QFile vacia(Ruta("vacia.accdb"));
  ASSERT_TRUE(vacia.open(QIODevice::WriteOnly));
  vacia.close();
  // Written out as try and catch because the description matters here as well as the number: 3343
  // is shared with the file of junk bytes, and the word "vacío" tells the two apart.
  try {
    espacio.OpenDatabase(Ruta("vacia.accdb"));
    ADD_FAILURE() << "se abrió un archivo vacío";
  } catch (const ErrorBD& e) {
    EXPECT_EQ(e.Number(), 3343);
    EXPECT_TRUE(e.Description().contains(QStringLiteral("vacío"))) << e.Description().toStdString();
  }
  // SQLite takes an empty file for a new database and would fill it at the first write. A size of
  // 0 shows that the refused open wrote nothing.
  EXPECT_EQ(QFileInfo(Ruta("vacia.accdb")).size(), 0);

  // Copies of a Database share one connection, so closing db also closes the copy, and using the
  // copy then throws 3420.
  Database copia = db;
  db.Close();
  EXPECT_FALSE(copia.IsOpen());
  EXPECT_EQ(NumeroDescritoDe([&] { copia.Execute("DELETE FROM CATUNID"); }), 3420);
  Database deNuevo = espacio.OpenDatabase(Ruta("prueba.accdb"));
  EXPECT_TRUE(deNuevo.TableDefs().Contains("CATUNID"));
}

// What reaches a message is in the program's words: the engine's English stays out of the
// description (the log keeps it), and the file concerned stands where the description names one.
TEST_F(Ejecucion, LasFallasDelMotorSeDescribenEnEspanol) {
  // A bare SQLite connection opened read-only provokes real engine errors, which are then handed
  // to ErrorBD directly instead of going through Execute.
  sqlite3* lectora = nullptr;
  const QByteArray ruta = QFile::encodeName(Ruta("prueba.accdb"));
  ASSERT_EQ(sqlite3_open_v2(ruta.constData(), &lectora, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_extended_result_codes(lectora, 1);
  struct Caso {
    const char* sql;
    int numero;
    const char* dice;
  };
  const Caso casos[] = {
      {"DELETE FROM CATUNID", 3051, "para escritura"},
      {"CREATE TABLE T (a CHECK (a > 0))", 3051, "para escritura"},
  };
  for (const Caso& c : casos) {
    const int rc = sqlite3_exec(lectora, c.sql, nullptr, nullptr, nullptr);
    ASSERT_NE(rc, SQLITE_OK) << c.sql;
    // Built right after the failing call, because SQLite keeps the message of the latest call on a
    // connection and another call could replace it.
    const ErrorBD e = ErrorBD::DeSqlite(lectora, rc, QString::fromLatin1(c.sql));
    EXPECT_EQ(e.Number(), c.numero) << c.sql;
    EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.dice))) << e.Description().toStdString();
    EXPECT_TRUE(e.Description().contains(Ruta("prueba.accdb"))) << e.Description().toStdString();
    // "readonly" is a word of the engine's own message, so finding it would mean that the English
    // text had leaked into the description.
    EXPECT_FALSE(e.Description().contains(QStringLiteral("readonly"))) << e.Description().toStdString();
    // The engine's text is left out of the description but not lost: it remains available apart.
    EXPECT_FALSE(e.Texto_Motor().isEmpty());
  }
  sqlite3_close(lectora);

  // A rule the engine names, and one it knows no number for, say so without its English.
  db.Execute("CREATE TABLE REGLA (a INTEGER CONSTRAINT positivo CHECK (a > 0))");
  try {
    db.Execute("INSERT INTO REGLA (a) VALUES (-1)", dbFailOnError);
    ADD_FAILURE() << "la regla no se cumplió";
  } catch (const ErrorBD& e) {
    // The constraint's name is kept because it tells which rule was broken; the engine's wording
    // around it is not.
    EXPECT_EQ(e.Number(), 3317);
    EXPECT_TRUE(e.Description().contains(QStringLiteral("positivo"))) << e.Description().toStdString();
    EXPECT_FALSE(e.Description().contains(QStringLiteral("constraint"))) << e.Description().toStdString();
  }
}

TEST_F(Ejecucion, WorkspaceYBaseCompartenUnaCuentaDeAnidamiento) {
  // Two begins, from the workspace and from the file, take two commits from either side.
  espacio.BeginTrans();
  // The nesting count goes from 1 to 2 although the second begin comes from the file and not from
  // the workspace. Two commits bring it back to 0, and a third, from the file, finds nothing open.
  db.BeginTrans();
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'anidada')");
  espacio.CommitTrans();
  espacio.CommitTrans();
  EXPECT_EQ(NumeroDescritoDe([&] { db.CommitTrans(); }), 3034);
  // Closing and reopening rules out a row that merely sat in a transaction still open.
  db.Close();
  db = espacio.OpenDatabase(Ruta("prueba.accdb"));
  EXPECT_EQ(Cuenta("CATUNID", "ctun_clve = '1'"), 1) << "the write outlives closing the file";

  // The same count with the callers swapped and rollbacks instead of commits: the file begins
  // first and the workspace second, and each side can close a level the other opened.
  db.BeginTrans();
  espacio.BeginTrans();
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'deshecha')");
  db.Rollback();
  espacio.Rollback();
  EXPECT_EQ(Cuenta("CATUNID", "ctun_clve = '2'"), 0);
  EXPECT_EQ(NumeroDescritoDe([&] { espacio.Rollback(); }), 3034);
}

TEST_F(Ejecucion, CommitConArchivoOcupadoDeshaceYNoDejaTransaccion) {
  // With no wait for a locked file the commit fails at once, instead of holding up the test until
  // a timeout ends.
  sqlite3_busy_timeout(db.ConexionSql()->Handle(), 0);
  // A workspace of its own gives a separate connection; a database opened in the same workspace
  // could share the transaction.
  Workspace otro;
  Database lectora = otro.OpenDatabase(Ruta("prueba.accdb"));
  sqlite3* l = lectora.ConexionSql()->Handle();
  {
    Transaccion t(db);
    db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'pendiente')");
    // A reader in the middle of its own transaction keeps the file from being written.
    ASSERT_EQ(sqlite3_exec(l, "BEGIN; SELECT count(*) FROM CATUNID;", nullptr, nullptr, nullptr), SQLITE_OK);
    // The reader's SELECT runs inside BEGIN, so its shared lock on the file lasts until its
    // COMMIT. The writer cannot get the file to itself and the commit fails with 3260.
    EXPECT_EQ(NumeroDescritoDe([&] { t.Commit(); }), 3260);
    // The reader lets go before the guard leaves its scope, so neither the destructor nor the
    // later insert meets the lock.
    ASSERT_EQ(sqlite3_exec(l, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  EXPECT_EQ(NumeroDescritoDe([&] { db.CommitTrans(); }), 3034) << "the failed commit left no level open";
  // The pending row was undone, not left waiting for a later commit to carry it in.
  EXPECT_EQ(Cuenta("CATUNID"), 0);
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'despues')");
  // Written for good: another connection sees it at once.
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(l, "SELECT count(*) FROM CATUNID", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 1);
  // An unfinalized statement would keep its SQLite connection from closing properly, so it is
  // released before otro closes.
  sqlite3_finalize(st);
  otro.Close();
}

TEST_F(Ejecucion, ExecuteSoloCorreAccionesYDefiniciones) {
  // Three rows in one statement, so the later check that a CREATE TABLE resets the count to 0 has
  // something to reset.
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'a'), ('2', 'b'), ('3', 'c')");
  EXPECT_EQ(db.RecordsAffected(), 3);
  EXPECT_EQ(db.Execute("CREATE TABLE OTRA (a INTEGER)"), 0);
  EXPECT_EQ(db.RecordsAffected(), 0) << "no count left over from the insert";
  EXPECT_EQ(db.Execute("UPDATE CATUNID SET ctun_abre = 'x' WHERE ctun_clve <> '1'"), 2);
  EXPECT_EQ(db.Execute("DROP TABLE OTRA"), 0);
  // The leading comment is passed over when the kind of statement is worked out, and the delete
  // runs and counts 1. Rows '1' and '2' remain.
  EXPECT_EQ(db.Execute("/* nota */ DELETE FROM CATUNID WHERE ctun_clve = '3'"), 1);

  struct Caso {
    const char* sql;
    int numero;
  };
  // Queries are refused with 3065 and transaction words with 3129. Leading blanks, small letters,
  // a WITH clause and a comment line check that the kind is recognised however the text begins.
  // Transaction words have to be kept out because they would change the engine's state behind the
  // nesting count.
  const Caso rechazadas[] = {
      {"SELECT * FROM CATUNID", 3065},
      {"  select count(*) from CATUNID", 3065},
      {"WITH x AS (SELECT 1) SELECT * FROM x", 3065},
      {"BEGIN", 3129},
      {"COMMIT", 3129},
      {"END TRANSACTION", 3129},
      {"ROLLBACK", 3129},
      {"-- nota\nSAVEPOINT s", 3129},
      {"RELEASE zqv_trans_1", 3129},
  };
  // A transaction is open while the refused statements are tried, so a COMMIT or ROLLBACK that
  // slipped through would end it and spoil the checks below.
  db.BeginTrans();
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('4', 'd')");
  for (const auto& c : rechazadas) {
    EXPECT_EQ(NumeroDescritoDe([&] { db.Execute(QString::fromUtf8(c.sql)); }), c.numero) << c.sql;
    // Prepare refuses them as well, before there is any statement to run.
    EXPECT_EQ(NumeroDescritoDe([&] { db.Prepare(QString::fromUtf8(c.sql)); }), c.numero) << c.sql;
  }
  // The transaction is still the one BeginTrans opened.
  db.Rollback();
  // Row '4' went with the Rollback, which leaves the two rows from before. The next Rollback finds
  // no level open.
  EXPECT_EQ(Cuenta("CATUNID"), 2);
  EXPECT_EQ(NumeroDescritoDe([&] { db.Rollback(); }), 3034);
}

namespace {

// What a tool without the program's functions answers to an integrity check of the file.
QString ComprobacionAjena(const QString& ruta) {
  sqlite3* h = nullptr;
  // Opened read-only and without registering any collation, as an outside program would.
  sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  QString r;
  // The missing collation may surface while compiling or at the first step, so both paths return
  // the engine's message. A check that runs to a row returns the first line of its answer.
  if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
    r = QString::fromUtf8(sqlite3_errmsg(h));
  else if (sqlite3_step(st) == SQLITE_ROW)
    r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  else
    r = QString::fromUtf8(sqlite3_errmsg(h));
  // When compiling fails st is still null, and SQLite accepts finalizing a null statement as an
  // empty operation.
  sqlite3_finalize(st);
  sqlite3_close(h);
  return r;
}

}  // namespace

TEST_F(Ejecucion, OtrasHerramientasSeDetienenEnLaComparacionDelProgramaEnVezDeLeerMalLosIndices) {
  Statement alta = db.Prepare("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES (?, ?)");
  int n = 0;
  for (const char* d : {"Árbol", "azul", "Ñandú", "nube", "ábaco", "Zorro"})
    alta.Execute({QString::number(++n), QString::fromUtf8(d)});
  // The index is ordered by the program's comparison, and an integrity check has to compare its
  // entries, which needs the collation by name.
  db.Execute("CREATE INDEX ix_desc ON CATUNID (ctun_desc)", dbFailOnError);
  // Closed first so that the outside check meets a finished file with no other connection on it.
  espacio.Close();
  const QString respuesta = ComprobacionAjena(Ruta("prueba.accdb"));
  EXPECT_TRUE(respuesta.contains("no such collation sequence: ZQV_NOCASE")) << respuesta.toStdString();
}

TEST_F(Ejecucion, ArchivoQueDeclaraNocaseTomaLaComparacionDelProgramaAlAbrir) {
  espacio.Close();
  // A file of an earlier version: SQLite's NOCASE declared, the index in the program's order.
  const QString ruta = Ruta("anterior.accdb");
  {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &h), SQLITE_OK);
    // The comparison is declared in two ways, COLLATE NOCASE and a lower-case collate with the
    // name in quotes, since the change made on opening has to find both.
    const char* sql =
        "CREATE TABLE T (c TEXT(10) COLLATE NOCASE PRIMARY KEY, d TEXT(20) collate \"nocase\", n DOUBLE);"
        "CREATE INDEX ix_d ON T (d);"
        "INSERT INTO T VALUES ('1', 'árbol', 1), ('2', 'Azul', 2), ('3', 'ñame', 3), ('4', 'Zorro', 4);";
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
  }
  Workspace otro;
  Database base = otro.OpenDatabase(ruta);
  // Joins the text of the whole schema into one value. The two columns of T account for the two
  // expected ZQV_NOCASE; the index on d names no comparison and takes that of its column.
  auto esquema = base.OpenRecordset("SELECT group_concat(sql, ' ') AS s FROM sqlite_master", dbOpenSnapshot);
  const QString texto = esquema["s"].toString();
  EXPECT_EQ(texto.count("ZQV_NOCASE"), 2) << texto.toStdString();
  EXPECT_FALSE(texto.contains("COLLATE NOCASE", Qt::CaseInsensitive));
  // The check would report entries out of place if an index did not agree with the comparison its
  // column now declares.
  EXPECT_EQ(base.OpenRecordset("PRAGMA integrity_check", dbOpenSnapshot).Fields(0).Value().toString(), "ok");
  // Finds "árbol" by "ÁRBOL", which SQLite's NOCASE would not match, so the new comparison is
  // really in use.
  auto rs = base.OpenRecordset("SELECT c FROM T WHERE d = ?", {QString::fromUtf8("ÁRBOL")}, dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["c"].toString(), "1");
  otro.Close();
  // Once is enough: the next open finds nothing to change.
  Database deNuevo = otro.OpenDatabase(ruta);
  EXPECT_EQ(deNuevo.Execute("INSERT INTO T VALUES ('5', 'ÁRBOL', 5)"), 1);
  otro.Close();
}

// ------------------------------------------------------------------------ statements kept for reuse

namespace {

// The column names a query reports, as a recordset reads them before its first row.
QStringList Columnas(Database& base, const QString& sql) {
  // Nothing is read from the rows, so the names come from the compiled statement alone. That is
  // where a stale one would show.
  Recordset rs = base.OpenRecordset(sql, dbOpenSnapshot);
  QStringList nombres;
  for (int i = 0; i < rs.Fields().Count(); ++i) nombres << rs.Fields(i).Name();
  return nombres;
}

// One way of changing T, run once a statement on it has been kept.
struct CambioDeEsquema {
  const char* nombre;
  // Changes T's columns somehow; returns the columns a query of T must report after it.
  std::function<QStringList()> cambia;
};

}  // namespace

TEST_F(Ejecucion, UnaSentenciaGuardadaVeLasColumnasQueLaTablaTieneAhora) {
  const QString consulta = QStringLiteral("SELECT * FROM T");
  const QStringList abc = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
  const QStringList ab = {QStringLiteral("a"), QStringLiteral("b")};
  // The lambdas capture by reference and work on the fixture's db, each returning the columns it
  // leaves behind.
  const CambioDeEsquema casos[] = {
      {"a definition statement run by the layer",
       [&] {
         db.Execute("ALTER TABLE T ADD COLUMN c INTEGER");
         return abc;
       }},
      {"a column added through the table's definition",
       [&] {
         // Goes through the table's definition object instead of SQL text, so the cache must
         // notice this path too.
         TableDef def = db.TableDefs()["T"];
         def.Fields().Append(def.CreateField(QStringLiteral("c"), dbLong));
         return abc;
       }},
      {"another connection to the same file",
       [&] {
         // The change is made on another connection, so this one gets no call of its own to learn
         // of it.
         Workspace otro;
         Database segunda = otro.OpenDatabase(Ruta("prueba.accdb"));
         segunda.Execute("ALTER TABLE T ADD COLUMN c INTEGER");
         otro.Close();
         return abc;
       }},
      {"a column added inside a transaction, then undone",
       [&] {
         db.BeginTrans();
         db.Execute("ALTER TABLE T ADD COLUMN c INTEGER");
         // Reading inside the transaction puts a three-column statement into use. After the
         // Rollback that one is the stale one, and the query must go back to a and b.
         EXPECT_EQ(Columnas(db, consulta), abc);
         db.Rollback();
         return ab;
       }},
      {"the table dropped and made again with other columns",
       [&] {
         // The same letters return in the order c, b, a. The number of columns alone changes too,
         // and a statement kept from before would put names on the wrong values.
         db.Execute("DROP TABLE T");
         db.Execute("CREATE TABLE T (c INTEGER, b TEXT, a INTEGER)");
         db.Execute("INSERT INTO T (a, b) VALUES (1, 'uno')");
         return QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")};
       }},
  };
  for (const CambioDeEsquema& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Each case starts again from T with a and b, whatever the previous one left behind.
    db.Execute("DROP TABLE IF EXISTS T");
    db.Execute("CREATE TABLE T (a INTEGER, b TEXT)");
    db.Execute("INSERT INTO T (a, b) VALUES (1, 'uno')");
    // Twice, so that the statement is kept and the second read takes it from the cache.
    ASSERT_EQ(Columnas(db, consulta), ab);
    ASSERT_EQ(Columnas(db, consulta), ab);
    const QStringList esperadas = caso.cambia();
    EXPECT_EQ(Columnas(db, consulta), esperadas);
    Recordset rs = db.OpenRecordset(consulta, dbOpenSnapshot);
    ASSERT_FALSE(rs.Eof());
    // Values are read by name as well: correct names over old positions would give a wrong result
    // here.
    EXPECT_EQ(rs["a"].toInt(), 1);
    EXPECT_EQ(rs["b"].toString(), QStringLiteral("uno"));
  }
}

TEST_F(Ejecucion, UnaSentenciaGuardadaEnLaCacheVaciaGuardaLaVersionConQueSeCompilo) {
  const QString consulta = QStringLiteral("SELECT * FROM T");
  // Another program adds a column to T through its own connection.
  auto otraConexionAgregaColumna = [&] {
    sqlite3* h = nullptr;
    // A failed ASSERT inside the lambda returns from the lambda and not from the test, which goes
    // on to its own checks.
    ASSERT_EQ(sqlite3_open(Ruta("prueba.accdb").toUtf8().constData(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, "ALTER TABLE T ADD COLUMN c INTEGER", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
  };
  // The two moments at which a version could be noted wrongly: while a statement is in use outside
  // the cache, and before the first one is compiled after emptying.
  const struct {
    const char* nombre;
    bool mientrasLaSentenciaSeUsa;
  } casos[] = {{"while the statement is out of the emptied cache", true},
               {"before the first statement after the cache was emptied", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    db.Execute("DROP TABLE IF EXISTS T");
    // A definition statement of the layer empties the cache.
    db.Execute("CREATE TABLE T AS SELECT 1 AS a, 'uno' AS b");
    if (caso.mientrasLaSentenciaSeUsa) {
      // The reading holds its statement while the other connection alters T, and gives it up at
      // the end of this block. If the version were noted on return instead of at compiling, the
      // two-column statement would pass for current.
      Lectura l = db.Lee(consulta);
      ASSERT_EQ(l.Columnas(), 2);
      otraConexionAgregaColumna();
    } else {
      otraConexionAgregaColumna();
    }
    // Twice: the first may compile anew, the second comes from the cache. Both report, before
    // their first row, the columns the table has now.
    for (int vez = 0; vez < 2; ++vez) {
      Lectura l = db.Lee(consulta);
      // Asked before Siguiente, because SQLite recompiles an outdated statement at its first step,
      // and the count would then be right too late.
      ASSERT_EQ(l.Columnas(), 3) << "reading " << vez + 1;
      EXPECT_EQ(l.Nombre(2), QStringLiteral("c"));
      ASSERT_TRUE(l.Siguiente());
      EXPECT_EQ(l.Valor(1), QVariant(QStringLiteral("uno")));
    }
  }
}

TEST_F(Ejecucion, UnaLecturaDaLosValoresDondeElMotorLosGuarda) {
  db.Execute("CREATE TABLE L (n INTEGER, x DOUBLE, t TEXT(20), s BIT)");
  // The BIT column gets -1, and must still come out as true further down.
  db.Execute("INSERT INTO L VALUES (7, 2.5, 'Año', -1)");
  db.Execute("INSERT INTO L VALUES (NULL, NULL, NULL, 0)");
  // The same query read twice at once: each reading keeps its own statement.
  Lectura l = db.Lee(QStringLiteral("SELECT n, x, t, s, n + 1 FROM L ORDER BY rowid"));
  // Two readings of one query text at the same time: sharing a statement would make them move each
  // other's row.
  Lectura otra = db.Lee(QStringLiteral("SELECT n, x, t, s, n + 1 FROM L ORDER BY rowid"));
  ASSERT_EQ(l.Columnas(), 5);
  // The types come from the column declarations, so they are known before the first row and do not
  // depend on the stored values.
  EXPECT_EQ(l.Tipo(0), dbLong);
  EXPECT_EQ(l.Tipo(1), dbDouble);
  EXPECT_EQ(l.Tipo(2), dbText);
  EXPECT_EQ(l.Tipo(3), dbBoolean);
  EXPECT_EQ(l.Tipo(4), 0) << "an expression declares no type";
  ASSERT_TRUE(l.Siguiente());
  ASSERT_TRUE(otra.Siguiente());
  // otra is now on the second row while l stays on the first; the checks that follow read both.
  ASSERT_TRUE(otra.Siguiente());
  EXPECT_EQ(l.ClaseDe(0), Lectura::Clase::Entero);
  EXPECT_EQ(l.Entero(0), 7);
  EXPECT_EQ(l.ClaseDe(1), Lectura::Clase::Real);
  EXPECT_EQ(l.Real(1), 2.5);
  EXPECT_EQ(l.ClaseDe(2), Lectura::Clase::Texto);
  EXPECT_EQ(QString::fromUtf8(l.Utf8(2)), QStringLiteral("Año"));
  // Valor converts by the declared type, so the stored -1 of a BIT column becomes true.
  EXPECT_EQ(l.Valor(3), QVariant(true));
  // The class describes the value in the current row: column n is declared INTEGER, but this row
  // holds Null.
  EXPECT_EQ(otra.ClaseDe(0), Lectura::Clase::Nulo);
  EXPECT_FALSE(otra.Siguiente());
  ASSERT_TRUE(l.Siguiente());
  EXPECT_EQ(l.ClaseDe(2), Lectura::Clase::Nulo);
  EXPECT_FALSE(l.Siguiente());
}

// A value read in one look gives what the class and the value read apart give, in a file that
// keeps its texts in UTF-8 as in one that keeps them in UTF-16 (whose bytes are not the text's).
TEST_F(Ejecucion, UnaCeldaLeidaDeUnaVezDaSuClaseYSuValor) {
  for (const char* codificacion : {"UTF-8", "UTF-16le"}) {
    SCOPED_TRACE(codificacion);
    // A separate file per encoding, because SQLite fixes a file's encoding once its content is
    // created.
    const QString ruta = Ruta((QByteArray("celdas_") + codificacion + ".accdb").constData());
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(ruta.toUtf8().constData(), &h), SQLITE_OK);
    const QByteArray sql = QByteArray("PRAGMA encoding = '") + codificacion +
                           "'; CREATE TABLE C (n INTEGER, x DOUBLE, t TEXT(20)); "
                           "INSERT INTO C VALUES (7, 2.5, 'Año ñ'), (NULL, NULL, ''), (-3, 0, NULL);";
    ASSERT_EQ(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    Database base = Workspace::Default().OpenDatabase(ruta);
    {
      // The inner block ends the reading, and with it the use of its statement, before base is
      // closed.
      Lectura l = base.Lee(QStringLiteral("SELECT n, x, t FROM C ORDER BY rowid"));
      ASSERT_TRUE(l.Siguiente());
      EXPECT_EQ(l.Lee_Celda(0).clase, Lectura::Clase::Entero);
      EXPECT_EQ(l.Lee_Celda(0).entero, 7);
      EXPECT_EQ(l.Lee_Celda(1).clase, Lectura::Clase::Real);
      EXPECT_EQ(l.Lee_Celda(1).real, 2.5);
      EXPECT_EQ(l.Lee_Celda(2).clase, Lectura::Clase::Texto);
      EXPECT_EQ(QString::fromUtf8(l.Lee_Celda(2).utf8), QStringLiteral("Año ñ"));
      // The text is read again by the separate call, after Lee_Celda has already fetched it; both
      // must give UTF-8 even when the file stores UTF-16.
      EXPECT_EQ(QString::fromUtf8(l.Utf8(2)), QStringLiteral("Año ñ"));
      ASSERT_TRUE(l.Siguiente());
      EXPECT_EQ(l.Lee_Celda(0).clase, Lectura::Clase::Nulo);
      EXPECT_EQ(l.Lee_Celda(2).clase, Lectura::Clase::Texto) << "an empty text is no Null";
      EXPECT_TRUE(l.Lee_Celda(2).utf8.isEmpty());
      ASSERT_TRUE(l.Siguiente());
      EXPECT_EQ(l.Lee_Celda(0).entero, -3);
      // The Null text of the last row, against the empty text of the row before, checks that the
      // two are told apart in both encodings.
      EXPECT_EQ(l.Lee_Celda(2).clase, Lectura::Clase::Nulo);
      EXPECT_FALSE(l.Siguiente());
    }
    base.Close();
  }
}
