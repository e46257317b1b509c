// Table definitions, column changes and relations kept by the layer.
#include <sqlite3.h>

#include "platform/db/Conexion.h"
#include "tests/platform/db/BaseDePrueba.h"

using namespace zqv::db;

namespace {

// Builds on the base fixture's fresh file. A test that needs a relation calls CreaCabecera once,
// since it creates its tables, and picks the cascades through the attributes.
class Esquema : public BaseDePrueba {
 protected:
  // A report header and a dependent table tied to it by a cascading relation.
  void CreaCabecera(int atributos) {
    db.Execute(
        "CREATE TABLE CTTRACED (ctcd_clve_sis TEXT(10) COLLATE ZQV_NOCASE NOT NULL, ctcd_anio TEXT(4) "
        "COLLATE "
        "ZQV_NOCASE, CONSTRAINT pk PRIMARY KEY (ctcd_clve_sis))",
        dbFailOnError);
    db.Execute(
        "CREATE TABLE CONTROLWSERV (ctcd_clve_sis TEXT(10) COLLATE ZQV_NOCASE, ctrw_nra TEXT(10) COLLATE "
        "ZQV_NOCASE)",
        dbFailOnError);
    // One header and one dependent row share the key before the relation exists. Append checks the
    // rows already stored, and an orphan here would make it fail with 3378.
    db.Execute("INSERT INTO CTTRACED VALUES ('abc1230012', '2012')");
    db.Execute("INSERT INTO CONTROLWSERV VALUES ('abc1230012', 'NRA0001')");
    // The table names are given in lower case although the tables were created in upper case. A
    // later test relies on this to see that the relation reads back with the spelling of the
    // definitions.
    Relation r = db.CreateRelation("CTTRACEDCONTROLWSERV", "cttraced", "controlwserv", atributos);
    RelationField campo = r.CreateField("ctcd_clve_sis");
    // The field's own name is the column in the primary table, and ForeignName is its counterpart
    // in the dependent table. Here both happen to be called the same.
    campo.ForeignName = "ctcd_clve_sis";
    r.Fields.append(campo);
    db.Relations().Append(r);
  }
};

}  // namespace

TEST_F(Esquema, CreaTablasConCamposEIndicePrimario) {
  TableDef td = db.CreateTableDef("EMARESPE");
  FieldDef clave = td.CreateField("emar_clve_sis", dbText, 10);
  clave.Required = true;
  td.Fields().Append(clave);
  td.Fields().Append(td.CreateField("emar_clve_emp", dbLong));
  FieldDef nra = td.CreateField("emar_nra", dbText, 30);
  nra.AllowZeroLength = true;
  td.Fields().Append(nra);
  IndexDef idx = td.CreateIndex("emar");
  idx.Fields << "emar_clve_sis"
             << "emar_clve_emp";
  idx.Primary = true;
  // Only emar_clve_sis was marked required by itself. The index has to carry the rule over to
  // emar_clve_emp, which is checked on the definition read back.
  idx.Required = true;
  td.Indexes().Append(idx);
  db.TableDefs().Append(td);

  // Looked up in lower case, the table still reports the name it was created with.
  TableDef leida = db.TableDefs()["emarespe"];
  EXPECT_EQ(leida.Name(), "EMARESPE");
  ASSERT_EQ(leida.Fields().Count(), 3);
  EXPECT_EQ(leida.Fields()[0].Name, "emar_clve_sis");
  EXPECT_EQ(leida.Fields()[0].Size, 10);
  EXPECT_TRUE(leida.Fields()[0].Required);
  EXPECT_FALSE(leida.Fields()[0].AllowZeroLength);
  EXPECT_EQ(leida.Fields()["EMAR_CLVE_EMP"].Type, dbLong);
  EXPECT_TRUE(leida.Fields()["emar_clve_emp"].Required) << "a required index makes its fields required";
  EXPECT_TRUE(leida.Fields()["emar_nra"].AllowZeroLength);
  ASSERT_EQ(leida.Indexes().Count(), 1);
  EXPECT_EQ(leida.Indexes()[0].Name, "emar");
  EXPECT_TRUE(leida.Indexes()[0].Primary);
  EXPECT_TRUE(leida.Indexes()[0].Required);
  EXPECT_EQ(leida.Indexes()[0].Fields, QStringList({"emar_clve_sis", "emar_clve_emp"}));

  db.Execute("INSERT INTO EMARESPE VALUES ('k', 1, 'x')");
  // The key columns compare without regard to case, so ('K', 1) repeats ('k', 1) and is refused as
  // a duplicate.
  EXPECT_EQ(NumeroDe([&] { db.Execute("INSERT INTO EMARESPE VALUES ('K', 1, 'y')", dbFailOnError); }), 3022);
  EXPECT_EQ(NumeroDe([&] { db.TableDefs().Append(db.CreateTableDef("emarespe")); }), 3010);

  // The generic walks see every table, the layer's property tables too.
  QStringList nombres;
  for (int i = 0; i < db.TableDefs().Count(); ++i) nombres << db.TableDefs()[i].Name();
  EXPECT_TRUE(nombres.contains("EMARESPE"));
  EXPECT_TRUE(nombres.contains("MSysZqvPropiedades"));
}

TEST_F(Esquema, AgregaYQuitaColumnasDeUnaTablaExistente) {
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('2', 'kilogramo')");
  TableDef td = db.TableDefs()["CATUNID"];
  FieldDef temp = td.CreateField("Temp", dbText, 100);
  temp.AllowZeroLength = true;
  td.Fields().Append(temp);
  // CATUNID starts with four columns in the fixture, so the new one is the fifth, at index 4. The
  // same td shows it without being fetched again.
  EXPECT_EQ(td.Fields().Count(), 5);
  EXPECT_EQ(td.Fields()[4].Name, "Temp");
  EXPECT_EQ(td.Fields()[4].Size, 100);
  // The text is copied into Temp before its source column is dropped, so reading it back
  // afterwards shows that the row outlived both changes.
  db.Execute("UPDATE CATUNID SET Temp = ctun_desc");
  td.Fields().Delete("ctun_desc");
  EXPECT_FALSE(td.Fields().Contains("ctun_desc"));
  EXPECT_EQ(db.OpenRecordset("CATUNID")["temp"].toString(), "kilogramo");
  EXPECT_EQ(NumeroDe([&] { td.Fields().Delete("ctun_desc"); }), 3265);

  // The row inserted at the start has no value for a new required column, so the append is refused
  // and must leave no column behind.
  FieldDef requerido = td.CreateField("ctun_nuevo", dbLong);
  requerido.Required = true;
  EXPECT_EQ(NumeroDe([&] { td.Fields().Append(requerido); }), 3314) << "rows without a value refuse it";
  EXPECT_FALSE(td.Fields().Contains("ctun_nuevo"));
}

TEST_F(Esquema, EnsancharUnaColumnaDeTextoConservaRenglonesYRelaciones) {
  CreaCabecera(dbRelationUpdateCascade | dbRelationDeleteCascade);
  // An index on the very column to be widened, so that the count of one further down shows it came
  // through the change.
  db.Execute("CREATE INDEX ix_nra ON CONTROLWSERV (ctrw_nra)");
  db.ExecuteAccess("ALTER TABLE CONTROLWSERV ALTER COLUMN ctrw_nra TEXT(13)");
  TableDef td = db.TableDefs()["CONTROLWSERV"];
  EXPECT_EQ(td.Fields()["ctrw_nra"].Size, 13);
  EXPECT_EQ(td.Fields()[1].Name, "ctrw_nra") << "the column keeps its place";
  EXPECT_EQ(td.Indexes().Count(), 1);
  auto rs = db.OpenRecordset("SELECT ctrw_nra FROM CONTROLWSERV");
  EXPECT_EQ(rs.Fields(0).Size(), 13);
  EXPECT_EQ(rs.Fields(0).Value().toString(), "NRA0001");
  // The new text has 13 characters, exactly the widened size. It is stored in lower case and
  // searched in upper case, which also shows that the column kept its collation.
  db.Execute("UPDATE CONTROLWSERV SET ctrw_nra = 'nra0001abcdef'");
  EXPECT_EQ(Cuenta("CONTROLWSERV", "ctrw_nra = 'NRA0001ABCDEF'"), 1);
  // The relation still acts after the rebuild.
  db.Execute("DELETE FROM CTTRACED");
  EXPECT_EQ(Cuenta("CONTROLWSERV"), 0);
}

TEST_F(Esquema, RelacionRechazaHuerfanosEnAmbosModosYAdmiteNulo) {
  CreaCabecera(dbRelationUpdateCascade | dbRelationDeleteCascade);
  const QString huerfano = "INSERT INTO CONTROLWSERV VALUES ('zzz9990012', 'N')";
  // Without dbFailOnError a refused row is skipped and the call returns 0 rows. With it, the same
  // statement throws 3201, the number for a dependent row that lacks its header.
  EXPECT_EQ(db.Execute(huerfano), 0);
  EXPECT_EQ(NumeroDe([&] { db.Execute(huerfano, dbFailOnError); }), 3201);
  EXPECT_EQ(NumeroDe([&] { db.Execute("UPDATE CONTROLWSERV SET ctcd_clve_sis = 'zzz'", dbFailOnError); }),
            3201);
  EXPECT_EQ(db.Execute("UPDATE CONTROLWSERV SET ctcd_clve_sis = 'zzz'"), 0);
  // A null key points at no header, so the relation lets it in even with dbFailOnError.
  EXPECT_EQ(db.Execute("INSERT INTO CONTROLWSERV VALUES (NULL, 'sin clave')", dbFailOnError), 1);
  EXPECT_EQ(db.Execute("INSERT INTO CONTROLWSERV VALUES ('ABC1230012', 'otra')", dbFailOnError), 1)
      << "keys match without regard to case";
  auto rs = db.OpenRecordset("CONTROLWSERV");
  // The recordset path is given no option, yet Update throws for an orphan instead of skipping it.
  rs.AddNew();
  rs.Fields("ctcd_clve_sis").SetValue("nadie");
  EXPECT_EQ(NumeroDe([&] { rs.Update(); }), 3201);
}

TEST_F(Esquema, CascadaEnActualizacionYBorrado) {
  CreaCabecera(dbRelationUpdateCascade | dbRelationDeleteCascade);
  // The header's new key has to reach the dependent row, otherwise the count by the new key would
  // be 0.
  db.Execute("UPDATE CTTRACED SET ctcd_clve_sis = 'abc1230013'", dbFailOnError);
  EXPECT_EQ(Cuenta("CONTROLWSERV", "ctcd_clve_sis = 'abc1230013'"), 1);
  db.Execute("DELETE FROM CTTRACED WHERE ctcd_clve_sis = ?", {"abc1230013"}, dbFailOnError);
  EXPECT_EQ(Cuenta("CONTROLWSERV"), 0);
}

TEST_F(Esquema, SinCascadaSeRechazanCambiosDelPadre) {
  CreaCabecera(0);
  // Refusals caused by the header carry 3200, unlike the 3201 of an orphan. Changing the key is
  // refused just as deleting is, because attributes 0 turn on neither cascade.
  EXPECT_EQ(NumeroDe([&] { db.Execute("DELETE FROM CTTRACED", dbFailOnError); }), 3200);
  EXPECT_EQ(db.Execute("DELETE FROM CTTRACED"), 0);
  EXPECT_EQ(NumeroDe([&] { db.Execute("UPDATE CTTRACED SET ctcd_clve_sis = 'x'", dbFailOnError); }), 3200);
  EXPECT_EQ(Cuenta("CTTRACED", "ctcd_clve_sis = 'abc1230012'"), 1);
  EXPECT_EQ(Cuenta("CONTROLWSERV"), 1);
}

TEST_F(Esquema, CascadaQueTopaConUnaRestriccionFallaCompleta) {
  CreaCabecera(dbRelationUpdateCascade | dbRelationDeleteCascade);
  // Below the cascade, a detail table that refuses to lose its rows.
  db.Execute("CREATE UNIQUE INDEX ix_nra ON CONTROLWSERV (ctrw_nra)", dbFailOnError);
  db.Execute("CREATE TABLE DETALLE (det_nra TEXT(10) COLLATE ZQV_NOCASE)", dbFailOnError);
  db.Execute("INSERT INTO DETALLE VALUES ('NRA0001')");
  // Attributes 0 make this second relation refuse instead of cascading. Its primary column is
  // ctrw_nra, which is why the unique index had to be created first.
  Relation r = db.CreateRelation("CONTROLWSERVDETALLE", "CONTROLWSERV", "DETALLE", 0);
  r.Fields.append(RelationField{"ctrw_nra", "det_nra"});
  db.Relations().Append(r);
  // This header has no dependents and could be deleted by itself. Finding two headers after the
  // failure therefore shows that the whole statement was undone, not just the blocked row.
  db.Execute("INSERT INTO CTTRACED VALUES ('otra000012', '2012')");

  // A header refused directly is skipped when dbFailOnError is absent. A refusal met further down
  // a cascade must throw with either option, since skipping there would leave the cascade half
  // done.
  for (auto opciones : {dbFailOnError, dbSinOpciones}) {
    try {
      db.Execute("DELETE FROM CTTRACED", opciones);
      ADD_FAILURE() << "the delete went through with options " << opciones;
    } catch (const ErrorBD& e) {
      EXPECT_EQ(e.Number(), 3200);
      // The message has to name the table that blocked the delete, two levels below the one in the
      // statement.
      EXPECT_TRUE(e.Description().contains("DETALLE")) << e.Description().toStdString();
    }
    EXPECT_EQ(Cuenta("CTTRACED"), 2) << "no header of the statement is gone";
    EXPECT_EQ(Cuenta("CONTROLWSERV"), 1);
    EXPECT_EQ(Cuenta("DETALLE"), 1);
  }
  // With the detail gone the same cascade goes through, and a plain delete skips nothing else.
  db.Execute("DELETE FROM DETALLE");
  // The result counts the two headers only; the dependent row removed by the cascade is not added
  // to it.
  EXPECT_EQ(db.Execute("DELETE FROM CTTRACED"), 2);
  EXPECT_EQ(Cuenta("CONTROLWSERV"), 0);
}

TEST_F(Esquema, RelacionesSeRecorrenBuscanReemplazanYRevisan) {
  CreaCabecera(dbRelationUpdateCascade | dbRelationDeleteCascade);
  Relations rels = db.Relations();
  ASSERT_EQ(rels.Count(), 1);
  EXPECT_EQ(rels[0].Name, "CTTRACEDCONTROLWSERV");
  EXPECT_EQ(rels[0].Table, "CTTRACED") << "table names as the definitions spell them";
  EXPECT_EQ(rels[0].ForeignTable, "CONTROLWSERV");
  // 4352 is the two cascade flags given to CreaCabecera, combined.
  EXPECT_EQ(rels[0].Attributes, 4352);
  EXPECT_EQ(rels["cttracedcontrolwserv"].Fields[0].ForeignName, "ctcd_clve_sis");

  // This copy outlives the deletion of the relation below and is appended again later with other
  // attributes. Until then its name is taken, hence 3012.
  Relation repetida = rels[0];
  EXPECT_EQ(NumeroDe([&] { rels.Append(repetida); }), 3012);

  // Replaced under the same name, now without cascading delete.
  rels.Delete("CTTRACEDCONTROLWSERV");
  EXPECT_EQ(rels.Count(), 0);
  db.Execute("DELETE FROM CTTRACED");
  EXPECT_EQ(Cuenta("CONTROLWSERV"), 1) << "a deleted relation no longer cascades";
  // The dependent row was left without its header by the delete above. Putting the header back
  // lets the relation be appended again, which would otherwise fail with 3378.
  db.Execute("INSERT INTO CTTRACED VALUES ('abc1230012', '2012')");
  repetida.Attributes = dbRelationUpdateCascade;
  rels.Append(repetida);
  EXPECT_EQ(NumeroDe([&] { db.Execute("DELETE FROM CTTRACED", dbFailOnError); }), 3200);

  // The same definition is tried twice and fails for a different reason each time. First ctcd_anio
  // has no unique index; once it has one, the stored ctrw_nra values match no year in CTTRACED.
  Relation mala = db.CreateRelation("MALA", "CTTRACED", "CONTROLWSERV", 4352);
  mala.Fields.append(RelationField{"ctcd_anio", "ctrw_nra"});
  EXPECT_EQ(NumeroDe([&] { rels.Append(mala); }), 3369) << "the primary column must be a unique key";
  db.Execute("INSERT INTO CONTROLWSERV VALUES (NULL, 'huérfano')");
  db.Execute("CREATE UNIQUE INDEX ix_anio ON CTTRACED (ctcd_anio)");
  EXPECT_EQ(NumeroDe([&] { rels.Append(mala); }), 3378) << "existing rows without their primary row";
  EXPECT_EQ(NumeroDe([&] { rels.Delete("NOEXISTE"); }), 3265);
}

TEST_F(Esquema, RecorrerTablasYCamposLeeLasDefinicionesUnaVezPorTabla) {
  const int tablas = 30, campos = 12;
  for (int t = 0; t < tablas; ++t) {
    TableDef td = db.CreateTableDef(QStringLiteral("T%1").arg(t));
    for (int c = 0; c < campos; ++c)
      td.Fields().Append(td.CreateField(QStringLiteral("c%1").arg(c), dbText, 20));
    db.TableDefs().Append(td);
  }
  // Counts the statements the engine runs during the walk. With 30 tables of 12 fields the limit
  // is 30 * (2 * 12 + 8) = 960, for 360 fields created here.
  int sentencias = 0;
  sqlite3_trace_v2(
      db.ConexionSql()->Handle(), SQLITE_TRACE_STMT,
      [](unsigned, void* n, void*, void* sql) {
        // The layer's look at the schema version before it reuses a kept statement reads no
        // definitions.
        if (qstrcmp(static_cast<const char*>(sql), "PRAGMA schema_version") != 0) ++*static_cast<int*>(n);
        return 0;
      },
      &sentencias);
  // Counts the fields that refuse empty text. The walk also passes through tables not created
  // here, such as CATUNID, so the exact total of 360 requires that their fields allow it.
  int vistos = 0;
  TableDefs todas = db.TableDefs();
  for (int i = 0; i < todas.Count(); ++i) {
    const FieldDefs f = todas[i].Fields();
    for (int j = 0; j < f.Count(); ++j) vistos += f[j].AllowZeroLength ? 0 : 1;
  }
  // The trace holds a pointer to the local counter, so it is removed before the test ends, and the
  // statements that follow are not counted.
  sqlite3_trace_v2(db.ConexionSql()->Handle(), 0, nullptr, nullptr);
  EXPECT_EQ(vistos, tablas * campos) << "fields made without stating it refuse the empty text";
  // A check of the file's state at each step and one read per table: linear, not per field
  // nor per table already walked.
  EXPECT_LT(sentencias, tablas * (2 * campos + 8)) << sentencias;

  // A change is seen at once by the objects already in hand.
  const FieldDefs f0 = db.TableDefs()["T0"].Fields();
  EXPECT_EQ(f0.Count(), campos);
  db.Execute("ALTER TABLE T0 ADD COLUMN otra INTEGER");
  // f0 was obtained before the column was added and is not fetched again, so its count must come
  // from the current definition. The same holds for todas below.
  EXPECT_EQ(f0.Count(), campos + 1);
  const int antes = todas.Count();
  db.Execute("CREATE TABLE ZZ (a INTEGER)");
  EXPECT_EQ(todas.Count(), antes + 1);
}

TEST_F(Esquema, DisparadoresDeRelacionDeUnArchivoAnteriorSeRehacenAlAbrir) {
  CreaCabecera(0);
  // The delete rule as files of an earlier version hold it: the wrong number.
  db.Execute("DROP TRIGGER zqv_rel_CTTRACEDCONTROLWSERV_pd");
  // The number in the RAISE text is the one the caller receives. Where zqv_ignora() is true the
  // row is skipped instead of aborting the statement.
  db.Execute(
      "CREATE TRIGGER zqv_rel_CTTRACEDCONTROLWSERV_pd BEFORE DELETE ON CTTRACED FOR EACH ROW WHEN EXISTS "
      "(SELECT 1 FROM CONTROLWSERV WHERE CONTROLWSERV.ctcd_clve_sis = OLD.ctcd_clve_sis) BEGIN SELECT "
      "RAISE(IGNORE) WHERE zqv_ignora(); SELECT RAISE(ABORT, 'zqv:3201:No se puede eliminar'); END");
  // Confirms that the planted trigger is the one acting, so that the 3200 after reopening can only
  // come from its replacement.
  EXPECT_EQ(NumeroDe([&] { db.Execute("DELETE FROM CTTRACED", dbFailOnError); }), 3201);
  espacio.Close();
  // Opening the file is what rebuilds the triggers, so it must be closed first and db pointed at
  // the new connection. The delete is still refused, now with the right number.
  db = espacio.OpenDatabase(Ruta("prueba.accdb"));
  EXPECT_EQ(NumeroDe([&] { db.Execute("DELETE FROM CTTRACED", dbFailOnError); }), 3200);
  EXPECT_EQ(Cuenta("CTTRACED"), 1);
}
