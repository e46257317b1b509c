// Moving, finding, reading and writing through recordsets.
#include "tests/platform/db/BaseDePrueba.h"

using namespace zqv::db;

namespace {

// Every test starts from the three rows added here, keyed 2, 3 and 8, so the counts, positions and
// order expected below all rest on them. The base set-up runs first because the inserts need its
// database and its CATUNID table.
class Recordsets : public BaseDePrueba {
 protected:
  void SetUp() override {
    BaseDePrueba::SetUp();
    Statement alta =
        db.Prepare("INSERT INTO CATUNID (ctun_clve, ctun_abre, ctun_desc, ctun_factor) VALUES (?, ?, ?, ?)");
    alta.Execute({"2", "kg", "kilogramo", 1.0});
    alta.Execute({"3", "t", "tonelada", 1000.0});
    // This row carries two edge cases: an apostrophe in its text for the searches, and a null
    // factor that the IS NULL and IS NOT NULL conditions below pick out.
    alta.Execute({"8", "m3", "O'Higgins cúbico", QVariant()});
  }
};

}  // namespace

// With no rows both end flags hold at once, and the position is -1 because valid positions start
// at 0. Moving or reading then raises 3021, the error for having no current record.
TEST_F(Recordsets, RecordsetVacioEstaEnAmbosExtremos) {
  auto rs = db.OpenRecordset("SELECT * FROM CATUNID WHERE ctun_clve = ?", {"nada"}, dbOpenSnapshot);
  EXPECT_TRUE(rs.Eof());
  EXPECT_TRUE(rs.Bof());
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_EQ(rs.AbsolutePosition(), -1);
  EXPECT_EQ(NumeroDe([&] { rs.MoveFirst(); }), 3021);
  EXPECT_EQ(NumeroDe([&] { rs.Fields("ctun_desc").Value(); }), 3021);
}

TEST_F(Recordsets, MovimientosPosicionesYMarcadores) {
  auto rs = db.OpenRecordset("SELECT * FROM CATUNID ORDER BY ctun_clve", dbOpenSnapshot);
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(rs.AbsolutePosition(), 0);
  // The bookmark is taken on row 2 and used after the cursor has run past the end, which shows
  // that it can bring a recordset back from Eof.
  const auto primero = rs.Bookmark();
  rs.MoveLast();
  EXPECT_EQ(rs["ctun_clve"].toString(), "8");
  EXPECT_EQ(rs.AbsolutePosition(), 2);
  // Leaving the last row is allowed and only sets Eof. It is the next MoveNext, made with no
  // current row, that raises 3021.
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(NumeroDe([&] { rs.MoveNext(); }), 3021);
  rs.SetBookmark(primero);
  EXPECT_EQ(rs["ctun_clve"].toString(), "2");
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
  // Positions count from 0, so 1 is the second row, key 3. The field checks that follow read from
  // this row, which is why the factor is 1000.
  rs.SetAbsolutePosition(1);
  EXPECT_EQ(rs["ctun_clve"].toString(), "3");

  auto f = rs.Fields();
  EXPECT_EQ(f.Count(), 4);
  EXPECT_EQ(f[0].Name(), "ctun_clve");
  // Fields are found by name whatever the case, while an unknown name raises 3265.
  EXPECT_EQ(f["CTUN_DESC"].Type(), dbText);
  EXPECT_EQ(f["ctun_desc"].Size(), 50);
  EXPECT_EQ(f["ctun_factor"].Type(), dbDouble);
  EXPECT_EQ(f["ctun_factor"].Value().toDouble(), 1000.0);
  EXPECT_EQ(NumeroDe([&] { rs.Fields("no_hay"); }), 3265);
}

TEST_F(Recordsets, FindFirstConApostrofosEnlazadosYEntreComillas) {
  auto rs = db.OpenRecordset("CATUNID", dbOpenSnapshot);
  // The bound value differs from the stored one in case, including the accented letter: CÚBICO has
  // to match cúbico, so the comparison must fold more than ASCII letters.
  rs.FindFirst("ctun_desc = ?", {"o'higgins CÚBICO"});
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs["ctun_clve"].toString(), "8");
  rs.MoveFirst();
  rs.FindFirst("ctun_desc = 'O'Higgins cúbico'");
  ASSERT_FALSE(rs.NoMatch()) << "an apostrophe inside a quoted value is taken as text";
  EXPECT_EQ(rs["ctun_clve"].toString(), "8");
  // The doubled apostrophe is the standard SQL form and must find the same row as the bare one
  // above. The second condition holds because row 8 was stored with a null factor.
  rs.FindFirst("ctun_desc = 'O''Higgins cúbico' AND ctun_factor IS NULL");
  EXPECT_FALSE(rs.NoMatch());

  rs.FindFirst("ctun_factor > 10");
  EXPECT_EQ(rs["ctun_clve"].toString(), "3");
  // The cursor stands on row 3 here and the match lies before it, so FindFirst has to search from
  // the top and not from the current row.
  rs.FindFirst("ctun_clve = 2");  // a number against a text code
  EXPECT_EQ(rs["ctun_abre"].toString(), "kg");
  // FindNext starts after the current row. The pattern accepts every non-null text, so from row 2
  // the answer is simply the next row, 3.
  rs.FindNext("ctun_abre LIKE '%'");
  EXPECT_EQ(rs["ctun_clve"].toString(), "3");
  rs.FindFirst("ctun_abre = 'lb'");
  EXPECT_TRUE(rs.NoMatch());
  // A criterion that cannot be parsed is an error, 3077, and is kept apart from a valid one that
  // finds nothing, which only sets NoMatch.
  EXPECT_EQ(NumeroDe([&] { rs.FindFirst("ctun_abre = = 'x'"); }), 3077);
}

TEST_F(Recordsets, FindFirstComparaValoresEntreComillasSegunElTipoDeLaColumna) {
  // Lookups quote the value for every column that is not a 16/32-bit integer or a double.
  db.Execute("CREATE TABLE TIPOS (b TINYINT, f FLOAT, s SMALLINT, d DOUBLE, x BIT, fe DATETIME, c CURRENCY)",
             dbFailOnError);
  db.Execute("INSERT INTO TIPOS VALUES (5, 2.5, 7, 1.5, ?, '2020-01-02', 3.25)", {true}, dbFailOnError);
  auto rs = db.OpenRecordset("TIPOS", dbOpenSnapshot);
  // The table's single row decides each answer. A quoted number is compared by value and not as
  // text, so '05' finds the stored 5, and a stored true bit answers to -1.
  const struct {
    const char* criterio;
    bool hallado;
  } casos[] = {
      {"b ='5'", true},
      {"b ='05'", true},
      {"b ='6'", false},
      {"f ='2.5'", true},
      {"s = 7", true},
      {"d = 1.50", true},
      {"x = -1", true},
      {"x ='0'", false},
      {"c ='3.25'", true},
      {"fe ='2020-01-02'", true},
      {"fe ='2020-01-03'", false},
  };
  for (const auto& c : casos) {
    // Since FindFirst begins at the top each time, no case depends on where the one before it left
    // the cursor.
    rs.FindFirst(QString::fromUtf8(c.criterio));
    EXPECT_EQ(!rs.NoMatch(), c.hallado) << c.criterio;
  }
}

TEST_F(Recordsets, DynasetEditYAddNewEscribenDirecto) {
  // The condition leaves out row 8, whose factor is null, so this recordset starts with two rows
  // and MoveLast lands on key 3.
  auto rs = db.OpenRecordset(
      "SELECT ctun_clve, ctun_desc, ctun_factor FROM CATUNID WHERE ctun_factor IS NOT NULL "
      "ORDER BY ctun_clve",
      dbOpenDynaset);
  ASSERT_TRUE(rs.Updatable());
  // A field can be set only between Edit or AddNew and Update; outside that span the call raises
  // 3020.
  EXPECT_EQ(NumeroDe([&] { rs.Fields("ctun_desc").SetValue("x"); }), 3020);
  rs.MoveLast();
  rs.Edit();
  rs.Fields("ctun_desc").SetValue("tonelada métrica");
  EXPECT_EQ(rs["ctun_desc"].toString(), "tonelada métrica");
  rs.Update();
  // The count queries the table itself, so it proves that Update wrote the row and did not just
  // change the recordset's copy.
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'TONELADA MÉTRICA'"), 1);

  rs.AddNew();
  rs.Fields("ctun_clve").SetValue("14");
  rs.Fields("ctun_desc").SetValue("");
  rs.Update();
  // Two selected rows plus the new one make three. The new row counts even though its null factor
  // would fail the query's own condition.
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(rs["ctun_clve"].toString(), "3") << "the row current before AddNew stays current";
  rs.SetBookmark(rs.LastModified());
  EXPECT_EQ(rs["ctun_clve"].toString(), "14");
  EXPECT_TRUE(rs["ctun_factor"].isNull());
  // An empty string stays an empty string and does not turn into null, whereas a column that was
  // never set is null.
  EXPECT_EQ(Cuenta("CATUNID", "ctun_clve = '14' AND ctun_desc = '' AND ctun_abre IS NULL"), 1);

  rs.AddNew();
  rs.Fields("ctun_clve").SetValue("2");
  rs.Fields("ctun_desc").SetValue("repetido");
  EXPECT_EQ(NumeroDe([&] { rs.Update(); }), 3022) << "a recordset reports every refusal";
  // The refused row is still pending after the failed Update, so it is dropped before the cursor
  // is moved.
  rs.CancelUpdate();

  // The first row is still key 2, although '14' sorts before '2' as text: an added row is not
  // placed by the query's ORDER BY.
  rs.MoveFirst();
  rs.Delete();
  // Delete leaves the cursor on the removed row, where reading raises 3167 until a move reaches a
  // live one.
  EXPECT_EQ(NumeroDe([&] { rs["ctun_clve"]; }), 3167);
  rs.MoveNext();
  EXPECT_EQ(rs["ctun_clve"].toString(), "3");
  EXPECT_EQ(Cuenta("CATUNID", "ctun_clve = '2'"), 0);
}

TEST_F(Recordsets, SnapshotsYUnionesSonDeSoloLectura) {
  auto snap = db.OpenRecordset("CATUNID", dbOpenSnapshot);
  EXPECT_EQ(NumeroDe([&] { snap.Edit(); }), 3027);
  db.Execute("CREATE TABLE USO (uso_unid TEXT(3) COLLATE ZQV_NOCASE)");
  db.Execute("INSERT INTO USO VALUES ('2')");
  // A join draws its columns from two tables, so there is no single table to write to, and AddNew
  // is refused just as Edit is on a snapshot.
  auto junta = db.OpenRecordset(
      "SELECT u.uso_unid, c.ctun_desc FROM USO u JOIN CATUNID c ON c.ctun_clve = u.uso_unid");
  EXPECT_EQ(junta["ctun_desc"].toString(), "kilogramo");
  EXPECT_EQ(NumeroDe([&] { junta.AddNew(); }), 3027);
  // These columns have no declared type to report, yet a count must come out as dbLong and the
  // maximum of a double column as dbDouble.
  auto cuenta = db.OpenRecordset("SELECT count(*) AS n, max(ctun_factor) AS m FROM CATUNID");
  EXPECT_EQ(cuenta.Fields("n").Type(), dbLong);
  EXPECT_EQ(cuenta.Fields("m").Type(), dbDouble);
  EXPECT_FALSE(cuenta.Updatable());
}

TEST_F(Recordsets, ConsultaConColumnaCalculadaEsDeSoloLectura) {
  // Each query mixes a plain column with one computed column, and that one is enough to make the
  // whole recordset read-only.
  const char* consultas[] = {
      "SELECT ctun_clve, max(ctun_factor) AS m FROM CATUNID",
      "SELECT ctun_clve, ctun_desc || '!' AS d FROM CATUNID",
      "SELECT ctun_clve, 1 AS uno FROM CATUNID",
  };
  for (const char* sql : consultas) {
    auto rs = db.OpenRecordset(QString::fromUtf8(sql), dbOpenDynaset);
    EXPECT_FALSE(rs.Updatable()) << sql;
    EXPECT_EQ(NumeroDe([&] { rs.Edit(); }), 3027) << sql;
    EXPECT_EQ(NumeroDe([&] { rs.AddNew(); }), 3027) << sql;
    // No edit is pending here, yet the answer is 3027 and not 3020, so the read-only check has to
    // come before the check for a pending edit.
    EXPECT_EQ(NumeroDe([&] { rs.Update(); }), 3027) << sql;
    EXPECT_EQ(NumeroDe([&] { rs.Delete(); }), 3027) << sql;
  }
  EXPECT_EQ(Cuenta("CATUNID"), 3);
  EXPECT_TRUE(db.OpenRecordset("SELECT ctun_clve AS c, ctun_desc FROM CATUNID").Updatable())
      << "a renamed column still has its origin";
}
