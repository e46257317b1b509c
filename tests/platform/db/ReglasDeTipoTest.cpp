// Values a column's declared type cannot hold are refused, as the engine refuses them.
#include <QString>

#include "tests/platform/db/BaseDePrueba.h"

using namespace zqv::db;

namespace {

// The table has one column for each type under test. It is built through a TableDef, and its type
// rules are in force once the definition is appended to the database, without a further call.
class ReglasDeTipo : public BaseDePrueba {
 protected:
  void SetUp() override {
    BaseDePrueba::SetUp();
    TableDef td = db.CreateTableDef("TIPOS");
    td.Fields().Append(td.CreateField("texto", dbText, 10));
    td.Fields().Append(td.CreateField("corto", dbInteger));
    td.Fields().Append(td.CreateField("largo", dbLong));
    td.Fields().Append(td.CreateField("octeto", dbByte));
    td.Fields().Append(td.CreateField("real", dbDouble));
    td.Fields().Append(td.CreateField("sino", dbBoolean));
    td.Fields().Append(td.CreateField("fecha", dbDate));
    td.Fields().Append(td.CreateField("memo", dbMemo));
    db.TableDefs().Append(td);
  }
};

// One value offered to one column, with the error number expected when the column refuses it.
struct Caso {
  const char* columna;
  QVariant valor;
  int numero;  // 0 when the value is taken
};

// Three refusals appear: 3163 for text that is too long, 6 for a number out of range and 3464 for
// a value that does not convert. Length is counted in characters: ñandúñandú has 10 and fits,
// though it takes 14 bytes in UTF-8. The number 12345678901 is refused because its 11 digits
// exceed 10. The order matters, since the check after the loop expects the last accepted texto and
// corto values.
const Caso kCasos[] = {
    {"texto", QStringLiteral("diez letra"), 0},
    {"texto", QString::fromUtf8("ñandúñandú"), 0},
    {"texto", QStringLiteral("veintiún caracteres.."), 3163},
    {"texto", 12345678901LL, 3163},
    {"corto", 32767, 0},
    {"corto", -32768, 0},
    {"corto", QStringLiteral("120"), 0},
    {"corto", 100000, 6},
    {"corto", -32769, 6},
    {"corto", QStringLiteral("abc"), 3464},
    {"corto", QStringLiteral(""), 3464},
    {"largo", 2147483647LL, 0},
    {"largo", 2147483648LL, 6},
    {"largo", QStringLiteral("12x"), 3464},
    {"octeto", 255, 0},
    {"octeto", 256, 6},
    {"octeto", -1, 6},
    {"real", 1.5e300, 0},
    {"real", QStringLiteral("abc"), 3464},
    {"sino", true, 0},
    {"sino", false, 0},
    {"sino", QStringLiteral("abc"), 3464},
    {"fecha", QDate(2024, 2, 29), 0},
    {"fecha", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 0)), 0},
    {"fecha", QStringLiteral("2024-02-29T13:05:00"), 0},
    {"fecha", QStringLiteral("not a date"), 3464},
    {"fecha", QStringLiteral("2023-02-29"), 3464},
    {"fecha", 45000, 3464},
    {"memo", QString(70000, QLatin1Char('m')), 0},
};

}  // namespace

TEST_F(ReglasDeTipo, InsertYUpdateRechazanLoQueElTipoNoAdmite) {
  // The updates below address rowid 1, so this row has to be inserted before any case runs.
  db.Execute("INSERT INTO TIPOS (texto) VALUES ('fila')", dbFailOnError);
  for (const auto& c : kCasos) {
    const QString col = QString::fromUtf8(c.columna);
    const QString alta = QStringLiteral("INSERT INTO TIPOS (%1) VALUES (?)").arg(col);
    const QString cambio = QStringLiteral("UPDATE TIPOS SET %1 = ? WHERE rowid = 1").arg(col);
    // The value is cut to 30 characters so that the memo case, 70000 long, does not flood the
    // failure message.
    SCOPED_TRACE(std::string(c.columna) + " = " + c.valor.toString().left(30).toStdString());
    // Each value goes through both an insert and an update, because a rule enforced on only one of
    // them would let the other store a bad value.
    EXPECT_EQ(NumeroDescritoDe([&] { db.Execute(alta, {c.valor}, dbFailOnError); }), c.numero);
    EXPECT_EQ(NumeroDescritoDe([&] { db.Execute(cambio, {c.valor}, dbFailOnError); }), c.numero);
    // A plain Execute skips the refused row and reports it unchanged.
    EXPECT_EQ(db.Execute(alta, {c.valor}), c.numero ? 0 : 1);
    EXPECT_EQ(db.Execute(cambio, {c.valor}), c.numero ? 0 : 1);
  }
  // The accepted texto values end with ñandúñandú and the accepted corto values with the string
  // 120, which is stored as the number 120. The refusals that came later, such as 100000, must not
  // have touched either.
  EXPECT_EQ(Cuenta("TIPOS", "rowid = 1 AND texto = ? AND corto = 120", {QString::fromUtf8("ñandúñandú")}), 1)
      << "a refused update leaves the row as the last accepted one did";
}

TEST_F(ReglasDeTipo, RechazosNombranElCampoYDetienenTodaLaInstruccion) {
  try {
    // The first row is valid and the second is not, since 99999 is above 32767. With dbFailOnError
    // the good row must not stay behind either, hence the count of 0 below.
    db.Execute("INSERT INTO TIPOS (texto, corto) VALUES ('bien', 1), ('mal', 99999)", dbFailOnError);
    ADD_FAILURE() << "the insert went through";
  } catch (const ErrorBD& e) {
    EXPECT_EQ(e.Number(), 6);
    EXPECT_TRUE(e.Description().contains("corto")) << e.Description().toStdString();
  }
  EXPECT_EQ(Cuenta("TIPOS"), 0);
  // The same statement without the flag keeps the valid row, skips the other and returns 1.
  EXPECT_EQ(db.Execute("INSERT INTO TIPOS (texto, corto) VALUES ('bien', 1), ('mal', 99999)"), 1);

  auto rs = db.OpenRecordset("TIPOS");
  rs.AddNew();
  // These are 15 characters for a column of 10. The recordset raises the same number as a
  // statement does, and the count stays at the one row already there.
  rs.Fields("texto").SetValue("demasiado largo");
  EXPECT_EQ(NumeroDescritoDe([&] { rs.Update(); }), 3163);
  rs.CancelUpdate();
  EXPECT_EQ(Cuenta("TIPOS"), 1);

  // A prepared statement is given no dbFailOnError and still raises the refusal. The day-first
  // text is not accepted as a date.
  Statement st = db.Prepare("INSERT INTO TIPOS (fecha) VALUES (?)");
  EXPECT_EQ(NumeroDescritoDe([&] { st.Execute({QStringLiteral("31/12/2024")}); }), 3464);
}

TEST_F(ReglasDeTipo, ReglasSiguenALasColumnasCuandoCambian) {
  TableDef td = db.TableDefs()["TIPOS"];
  td.Fields().Delete("memo");
  td.Fields().Append(td.CreateField("nuevo", dbInteger));
  // The column was added after the table existed, and its rule must already apply: 40000 is over
  // the 32767 limit.
  EXPECT_EQ(NumeroDescritoDe([&] { db.Execute("INSERT INTO TIPOS (nuevo) VALUES (40000)", dbFailOnError); }),
            6);
  // Widening the column from 10 to 30 has to replace its old rule. The 21 characters refused
  // before now pass, and 31 are still too many.
  db.AlterColumn("TIPOS", "texto", dbText, 30);
  EXPECT_EQ(db.Execute("INSERT INTO TIPOS (texto) VALUES ('veintiún caracteres..')", dbFailOnError), 1);
  EXPECT_EQ(NumeroDescritoDe([&] {
              db.Execute("INSERT INTO TIPOS (texto) VALUES (?)", {QString(31, QLatin1Char('x'))},
                         dbFailOnError);
            }),
            3163);
  // This column was not the one altered, so its rule must have survived the change made to its
  // neighbour.
  EXPECT_EQ(NumeroDescritoDe([&] { db.Execute("INSERT INTO TIPOS (corto) VALUES (40000)", dbFailOnError); }),
            6);

  // A table made by a statement of the other dialect gets them too, and keeps them when it
  // gains or loses a column.
  db.ExecuteAccess("CREATE TABLE ACCESO (a TEXT(3), b SHORT)");
  EXPECT_EQ(NumeroDescritoDe([&] { db.Execute("INSERT INTO ACCESO (a) VALUES ('abcd')", dbFailOnError); }),
            3163);
  db.ExecuteAccess("ALTER TABLE ACCESO ADD COLUMN c BYTE");
  db.ExecuteAccess("ALTER TABLE ACCESO DROP COLUMN b");
  // The rule on c has to outlast the removal of b, which came after c was added. 300 is above 255,
  // the most a byte holds.
  EXPECT_EQ(NumeroDescritoDe([&] { db.Execute("INSERT INTO ACCESO (c) VALUES (300)", dbFailOnError); }), 6);

  // One made by a plain CREATE TABLE gets them when asked.
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1234', 'antes')");
  // The table is named in lower case here, so the name must be matched without regard to case. The
  // new rules refuse a four-character code, while the one stored just before is neither checked
  // nor removed.
  AplicaReglasDeTipo(db, "catunid");
  EXPECT_EQ(NumeroDescritoDe([&] {
              db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('5678', 'x')", dbFailOnError);
            }),
            3163);
  EXPECT_EQ(Cuenta("CATUNID"), 1) << "rows already there stay";
}
