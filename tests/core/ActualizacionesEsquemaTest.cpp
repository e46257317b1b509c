/*
 * Checks the routines that bring an older database up to the current layout, and the text helpers
 * used when a backup is restored. Most tests build a small old-style table, run the routine,
 * compare layout and values, and run it again: a second run must change nothing, because these
 * routines may meet a database that is already up to date. Where a step fails halfway, the tests
 * require the earlier state back, so that a later run can start from the beginning. The last group
 * reads SQLite's query plans to see which index a search uses.
 */
#include <gtest/gtest.h>

#include "core/ActualizacionesEsquema.h"
#include "tests/core/BaseAbierta.h"
#include "tests/core/BaseEsquemaPrueba.h"

namespace {

using zqv::pruebas::BaseEsquemaPrueba;

// ---------------------------------------------------------------------------------------------
// Modality lists

struct CasoLista {
  // The list as stored: keys separated by commas, each with an optional text after a colon.
  const char* antes;
  const char* despues;  // nullptr: Null
};

void PrintTo(const CasoLista& c, std::ostream* os) { *os << '"' << c.antes << '"'; }

class ListaModalidades : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ListaModalidades, SeReescribeConLasClavesVigentes) {
  const QVariant r = zqv::core::Lista_Modalidades_Actualizada(QString::fromUtf8(GetParam().antes));
  if (!GetParam().despues) {
    // Null and an empty text are different results: a list with no entries left must come back as
    // Null, so isNull is tested and not just the text.
    EXPECT_TRUE(r.isNull()) << r.toString().toStdString();
  } else {
    ASSERT_FALSE(r.isNull());
    EXPECT_EQ(r.toString(), QString::fromUtf8(GetParam().despues));
  }
}

// "TTT2, CP1" is split at the comma, its entries are trimmed and each is looked up once: TTT2
// becomes TTT1 and CP1 becomes "CP3:Obtención de energía". Empty entries are dropped, so ",,"
// leaves nothing and gives Null. A list without commas is neither split nor trimmed, so " TTT2"
// matches no key and stays. "CP1:x" stays too, because the whole entry is compared, text included.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListaModalidades,
    ::testing::Values(CasoLista{"TTT2, CP1", "TTT1,CP3:Obtención de energía"},
                      CasoLista{"TTT1,TTT2", "OMT1:Incineración,TTT1"},  // a replacement is not mapped again
                      CasoLista{",,", nullptr}, CasoLista{"ttt1", "ttt1"},  // case-sensitive
                      CasoLista{" TTT2", " TTT2"},                          // one entry is taken whole
                      CasoLista{"TTT2", "TTT1"},
                      CasoLista{" TQ3 ,, RE1:reuso propio ", "OMT1:Oxidación química,RE1:reuso propio"},
                      CasoLista{"TTT6,TTT5,TTT4,TTT3", "TTT5,TTT4,TTT3,TTT2"},
                      CasoLista{"CP1:x,TF1", "CP1:x,TF1"}));

class ModalidadesManejo : public BaseEsquemaPrueba {
 protected:
  void SetUp() override {
    BaseEsquemaPrueba::SetUp();
    Ejecuta(
        "CREATE TABLE CATPMANRP (ctmd_clve TEXT(10) COLLATE ZQV_NOCASE, ctmd_tipo TEXT(255), ctmd_oper "
        "TEXT(255), "
        "ctmd_cate TEXT(255), PRIMARY KEY (ctmd_clve))");
    // The catalogue starts with this one row, so a count of 2 later means that TF9 was added
    // exactly once.
    Ejecuta("INSERT INTO CATPMANRP VALUES ('TTT1', 'Incineración', 'Tratamiento térmico', 'Tratamiento')");
    Ejecuta("CREATE TABLE GEMAREPE (gmrp_clve_sis TEXT(10), gmrp_clve INTEGER, gmrp_mm TEXT(255))");
    Ejecuta("CREATE TABLE MANRP (manr_clve_sis TEXT(10), manr_clve INTEGER, manr_moda TEXT(255))");
  }
  QVariantList Listas(const QString& tabla, const QString& campo) {
    // _rowid_ is SQLite's own row number. Ordering by it gives the rows in the order they were
    // inserted, so list positions match the VALUES in each test.
    return Columna(QStringLiteral("SELECT %1 FROM %2 ORDER BY _rowid_").arg(campo, tabla));
  }
};

TEST_F(ModalidadesManejo, AgregaTF9YCadaFilaRecibeSoloSusEntradas) {
  // The rows share keys in part ('a' twice, 'b' three times), so an update that matched on
  // gmrp_clve_sis alone would give several rows the same list.
  Ejecuta(
      "INSERT INTO GEMAREPE VALUES ('a', 1, 'TTT2, CP1'), ('a', 2, 'TTT1,TTT2'), ('b', 1, NULL), ('b', 2, "
      "''), "
      "('b', 3, ',,')");
  Ejecuta("INSERT INTO MANRP VALUES ('a', 1, 'TQ3'), ('c', 1, 'RE1')");

  zqv::core::Actualiza_Modalidades_Manejo();

  const QVariantList tf9 = Columna(
      "SELECT ctmd_tipo || '|' || ctmd_oper || '|' || ctmd_cate FROM CATPMANRP WHERE ctmd_clve = 'TF9'");
  EXPECT_EQ(tf9, QVariantList{QStringLiteral("Electrodiálisis|Tratamiento físico|Tratamiento")});
  const QVariantList gemarepe = Listas("GEMAREPE", "gmrp_mm");
  ASSERT_EQ(gemarepe.size(), 5);
  EXPECT_EQ(gemarepe[0].toString(), QStringLiteral("TTT1,CP3:Obtención de energía"));
  EXPECT_EQ(gemarepe[1].toString(), QStringLiteral("OMT1:Incineración,TTT1"));
  EXPECT_TRUE(gemarepe[2].isNull());
  // The stored empty text stays an empty text, while ",," in the next row becomes Null.
  EXPECT_FALSE(gemarepe[3].isNull());
  EXPECT_EQ(gemarepe[3].toString(), QString());
  EXPECT_TRUE(gemarepe[4].isNull());
  EXPECT_EQ(Listas("MANRP", "manr_moda"),
            (QVariantList{QStringLiteral("OMT1:Oxidación química"), QStringLiteral("RE1")}));
}

TEST_F(ModalidadesManejo, UnaSegundaVueltaNoCambiaNada) {
  // Shifted keys are the risky case: TTT2 and TTT3 become TTT1 and TTT2, which are themselves old
  // keys that the table of replacements would map once more.
  Ejecuta("INSERT INTO GEMAREPE VALUES ('a', 1, 'TTT2,TTT3')");
  Ejecuta("INSERT INTO MANRP VALUES ('a', 1, 'TTT1')");
  zqv::core::Actualiza_Modalidades_Manejo();
  const QVariantList gemarepe = Listas("GEMAREPE", "gmrp_mm");
  const QVariantList manrp = Listas("MANRP", "manr_moda");
  EXPECT_EQ(gemarepe, QVariantList{QStringLiteral("TTT1,TTT2")});

  // Mapping the renumbered keys again would turn TTT1 into OMT1.
  zqv::core::Actualiza_Modalidades_Manejo();
  EXPECT_EQ(Listas("GEMAREPE", "gmrp_mm"), gemarepe);
  EXPECT_EQ(Listas("MANRP", "manr_moda"), manrp);
  EXPECT_EQ(Cuenta("CATPMANRP"), 2);
}

TEST_F(ModalidadesManejo, TablasVaciasYaRecibenElCatalogo) {
  zqv::core::Actualiza_Modalidades_Manejo();
  EXPECT_EQ(Cuenta("CATPMANRP"), 2);
  EXPECT_EQ(Cuenta("GEMAREPE"), 0);
  EXPECT_EQ(Cuenta("MANRP"), 0);
}

TEST_F(ModalidadesManejo, UnFalloDejaTodoComoEstabaParaReintentar) {
  Ejecuta("INSERT INTO GEMAREPE VALUES ('a', 1, 'TTT2')");
  // Without MANRP the routine fails after it has other work to do: the new catalogue row and the
  // GEMAREPE lists.
  Ejecuta("DROP TABLE MANRP");

  zqv::core::Actualiza_Modalidades_Manejo();  // must not throw

  EXPECT_EQ(Cuenta("CATPMANRP"), 1);
  // The list must be back at TTT2. Had TTT1 been left behind, the retry below would take it for an
  // old key and turn it into OMT1. The catalogue row is undone with it, and the failure leaves one
  // line in the log.
  EXPECT_EQ(Listas("GEMAREPE", "gmrp_mm"), QVariantList{QStringLiteral("TTT2")});
  EXPECT_EQ(Lineas_Bitacora().size(), 1);

  Ejecuta("CREATE TABLE MANRP (manr_clve_sis TEXT(10), manr_clve INTEGER, manr_moda TEXT(255))");
  zqv::core::Actualiza_Modalidades_Manejo();
  EXPECT_EQ(Cuenta("CATPMANRP"), 2);
  EXPECT_EQ(Listas("GEMAREPE", "gmrp_mm"), QVariantList{QStringLiteral("TTT1")});
}

// ---------------------------------------------------------------------------------------------
// Company-tree tables of table 4.3

using TablasSec43 = BaseEsquemaPrueba;

TEST_F(TablasSec43, SeCreanConSuDisposicionYUnaSegundaVueltaNoLasToca) {
  zqv::core::Crea_Tablas_Sec_4_3();
  // Key columns read back as required: the primary index refuses Null in them.
  using zqv::db::dbDouble;
  using zqv::db::dbLong;
  using zqv::db::dbText;
  // Disposicion writes each column as name, type, size and two flags, followed by the indexes in
  // brackets. In the expected text %1 stands for the text type and %2 for the long type. The two
  // key columns carry R and the remaining one does not.
  EXPECT_EQ(Disposicion("EMARESPE"),
            QStringLiteral("emar_clve_sis:%1:10:R:- emar_clve_emp:%2:0:R:- emar_nra:%1:30:-:Z "
                           "[P emar emar_clve_sis,emar_clve_emp]")
                .arg(dbText)
                .arg(dbLong));
  const QString manrepe = Disposicion("MANREPE");
  // The layout is compared in two pieces, its beginning and a later stretch down to the primary
  // key; the columns between them are not checked. In the second piece %2 is dbDouble, as
  // marp_cant holds a quantity.
  EXPECT_TRUE(
      manrepe.startsWith(QStringLiteral("marp_clve_sis:%1:10:R:- marp_clve_emp:%2:0:R:- marp_clve:%2:0:R:- "
                                        "marp_nom:%1:15:-:Z marp_clve_res:%1:3:-:Z marp_c:%1:1:-:Z")
                             .arg(dbText)
                             .arg(dbLong)))
      << manrepe.toStdString();
  EXPECT_TRUE(manrepe.contains(
      QStringLiteral("marp_moda:%1:150:-:Z marp_cant:%2:0:-:- marp_unid:%1:4:-:Z "
                     "marp_otro_res:%1:60:-:Z [P marp marp_clve_sis,marp_clve_emp,marp_clve]")
          .arg(dbText)
          .arg(dbDouble)))
      << manrepe.toStdString();
  const QString traemarep = Disposicion("TRAEMAREP");
  EXPECT_TRUE(traemarep.endsWith(QStringLiteral("tram_num_emp:%1:30:-:Z [P tram tram_clve_sis,tram_clve_emp,"
                                                "tram_clve_marp,tram_clve_tran]")
                                     .arg(dbText)))
      << traemarep.toStdString();

  // The row shows whether the second run leaves the table alone: dropping and creating it again
  // would give the same layout but lose the row.
  Ejecuta("INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve) VALUES ('k', 1, 1)");
  zqv::core::Crea_Tablas_Sec_4_3();
  EXPECT_EQ(Disposicion("MANREPE"), manrepe);
  EXPECT_EQ(Cuenta("MANREPE"), 1);
  // The primary key refuses a second row under the same keys.
  EXPECT_THROW(Ejecuta("INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve) VALUES ('k', 1, 1)"),
               zqv::db::ErrorBD);
}

TEST_F(TablasSec43, SoloSeCreanLasQueFaltan) {
  // A table of the same name with only three columns. It must keep them and its row: an existing
  // table is neither replaced nor completed, while the other two are still created.
  Ejecuta("CREATE TABLE MANREPE (marp_clve_sis TEXT(10) NOT NULL, marp_clve_emp INTEGER, marp_clve INTEGER)");
  Ejecuta("INSERT INTO MANREPE VALUES ('k', 1, 1)");
  zqv::core::Crea_Tablas_Sec_4_3();
  EXPECT_TRUE(db.TableDefs().Contains("EMARESPE"));
  EXPECT_TRUE(db.TableDefs().Contains("TRAEMAREP"));
  EXPECT_EQ(db.TableDefs()["MANREPE"].Fields().Count(), 3);
  EXPECT_EQ(Cuenta("MANREPE"), 1);
}

// ---------------------------------------------------------------------------------------------
// Widening a text column

class LongitudCampo : public BaseEsquemaPrueba {
 protected:
  void SetUp() override {
    BaseEsquemaPrueba::SetUp();
    Ejecuta(
        "CREATE TABLE MATPRI (mapri_clve_sis TEXT(10), mapri_clve TEXT(255), mapri_nqui TEXT(255), "
        "mapri_cant DOUBLE)");
    // One value for each case of the copy: blanks on both sides, Null, 120 characters for a column
    // that will hold 100, and an empty text.
    Ejecuta(
        "INSERT INTO MATPRI VALUES ('k', '1', '  ácido sulfúrico  ', 2.5), ('k', '2', NULL, 3), "
        "('k', '3', ?, 4), ('k', '4', '', 5)",
        {QString(120, QLatin1Char('x'))});
  }
  QStringList Nombres() {
    QStringList n;
    const zqv::db::FieldDefs campos = db.TableDefs()["MATPRI"].Fields();
    for (int i = 0; i < campos.Count(); ++i) n << campos[i].Name;
    return n;
  }
};

TEST_F(LongitudCampo, ConservaLosValoresRecortadosYSinNulos) {
  zqv::core::Cambia_Longitud_Campo("MATPRI", "mapri_nqui", 100);

  // The column ends up last because it is rebuilt: a new column is added at the end, filled from
  // the old one and takes its name. Code that relies on column positions would notice the change.
  EXPECT_EQ(Nombres(), (QStringList{"mapri_clve_sis", "mapri_clve", "mapri_cant", "mapri_nqui"}));
  const zqv::db::FieldDef campo = db.TableDefs()["MATPRI"].Fields()["mapri_nqui"];
  EXPECT_EQ(campo.Type, zqv::db::dbText);
  EXPECT_EQ(campo.Size, 100);
  const QVariantList v = Columna("SELECT mapri_nqui FROM MATPRI ORDER BY mapri_clve");
  ASSERT_EQ(v.size(), 4);
  EXPECT_EQ(v[0].toString(), QStringLiteral("ácido sulfúrico"));
  // Null becomes an empty text, so after the change the column holds no Null at all.
  EXPECT_FALSE(v[1].isNull());
  EXPECT_EQ(v[1].toString(), QString());
  // 120 characters are cut to the new length of 100 without an error.
  EXPECT_EQ(v[2].toString(), QString(100, QLatin1Char('x')));
  EXPECT_EQ(v[3].toString(), QString());
  // 2.5 + 3 + 4 + 5 = 14.5: the neighbouring column keeps its values while the other is rebuilt.
  EXPECT_EQ(Columna("SELECT sum(mapri_cant) FROM MATPRI").at(0).toDouble(), 14.5);

  const QString disposicion = Disposicion("MATPRI");
  zqv::core::Cambia_Longitud_Campo("MATPRI", "mapri_nqui", 100);
  EXPECT_EQ(Disposicion("MATPRI"), disposicion);
  EXPECT_EQ(Columna("SELECT mapri_nqui FROM MATPRI ORDER BY mapri_clve"), v);
}

TEST_F(LongitudCampo, UnFalloNoDejaLaTablaAMedias) {
  const QString antes = Disposicion("MATPRI");
  // The column is missing: the copy into "Temp" fails after "Temp" was added.
  EXPECT_THROW(zqv::core::Cambia_Longitud_Campo("MATPRI", "mapri_nombre", 100), zqv::db::ErrorBD);
  // The layout must be the same as before, which also means that the added "Temp" column is gone.
  // Left behind, it would be in the way of the next attempt.
  EXPECT_EQ(Disposicion("MATPRI"), antes);
  EXPECT_EQ(Cuenta("MATPRI"), 4);
}

// ---------------------------------------------------------------------------------------------
// Routines of the restore

TEST_F(BaseEsquemaPrueba, ExisteCampoRespondeYRegistraCadaNegativa) {
  Ejecuta("CREATE TABLE ESTABLE (esta_nra TEXT(13), esta_anio TEXT(4))");
  EXPECT_TRUE(zqv::core::Existe_Campo(db, "ESTABLE", "esta_nra"));
  EXPECT_TRUE(zqv::core::Existe_Campo(db, "estable", "ESTA_ANIO"));
  // A positive answer writes nothing; only refusals reach the log, one line each.
  EXPECT_TRUE(Lineas_Bitacora().isEmpty());

  EXPECT_FALSE(zqv::core::Existe_Campo(db, "ESTABLE", "esta_nra_fede"));
  // A table that does not exist gives false like a column that does not exist, not an exception.
  EXPECT_FALSE(zqv::core::Existe_Campo(db, "CTTRACED", "ctcd_lf_ruid"));
  EXPECT_EQ(Lineas_Bitacora().size(), 2);

  // A database that was never opened is answered and logged in the same way, so callers need no
  // check of their own.
  zqv::db::Database cerrada;
  EXPECT_FALSE(zqv::core::Existe_Campo(cerrada, "ESTABLE", "esta_nra"));
  EXPECT_EQ(Lineas_Bitacora().size(), 3);
}

struct CasoReemplazo {
  const char* texto;
  const char* valorA;
  const char* nuevoA;
  const char* valorB;
  const char* nuevoB;
  const char* esperado;
};

void PrintTo(const CasoReemplazo& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class ReemplazoEntreApostrofos : public ::testing::TestWithParam<CasoReemplazo> {};

TEST_P(ReemplazoEntreApostrofos, Caso) {
  // The two pairs are independent: valorA is replaced by nuevoA and valorB by nuevoB, each only
  // where it appears as a whole literal between apostrophes.
  const CasoReemplazo& c = GetParam();
  EXPECT_EQ(zqv::core::Reemplaza_Valor_Entre_Apostrofos(QString::fromUtf8(c.texto), c.valorA, c.nuevoA,
                                                        c.valorB, c.nuevoB),
            QString::fromUtf8(c.esperado));
}

// In "Values('k1', 'X')" both literals are found, and the blank before 'X' goes with the old
// literal, giving "Values('k2','Y')". When nothing is found the text keeps its blanks. An empty
// nuevoB leaves 'k1' as it is. Values are given without SQL escaping: O'X finds 'O''X', and O'Y is
// written as 'O''Y'.
INSTANTIATE_TEST_SUITE_P(
    Casos, ReemplazoEntreApostrofos,
    ::testing::Values(
        CasoReemplazo{"Values('k1', 'X')", "X", "Y", "k1", "k2", "Values('k2','Y')"},
        CasoReemplazo{"Values('k1', 'X')", "X", "Y", "k1", "", "Values('k1','Y')"},
        CasoReemplazo{"Values(X, 'k1')", "X", "Y", "k1", "k2", "Values(X,'k2')"},  // X without apostrophes
        CasoReemplazo{"Values('X', 'X')", "X", "Y", "", "", "Values('Y', 'X')"},   // only the first
        CasoReemplazo{"Values('k1', 'X')", "Z", "Y", "k9", "k2", "Values('k1', 'X')"},  // nothing found
        CasoReemplazo{"Values('K1')", "X", "", "k1", "k2", "Values('K1')"},             // case-sensitive
        CasoReemplazo{"Values('k1', 'X')", "X", "O'Y", "k1", "k2",
                      "Values('k2','O''Y')"},  // an apostrophe stays inside the literal
        CasoReemplazo{"Values('O''X', 1)", "O'X", "Z", "", "", "Values('Z', 1)"}));

// The word is converted only when it follows the comma directly and has the same capitals. In "1,
// Falso" a blank comes between, so the text stays; in "Falso,1" no comma comes before it. Blanks
// ahead of the comma do not matter: "'a' ,Falso" becomes "'a',False", losing that blank.
TEST(ConvierteFalsoVerdadero, SoloTrasUnaComa) {
  struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"1,Falso,Verdadero", "1,False,True"},
      {"Falso,1", "Falso,1"},
      {"1, Falso", "1, Falso"},
      {"'a' ,Falso , Verdadero,Falso", "'a',False, Verdadero,False"},
      {"1,falso", "1,falso"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(zqv::core::Convierte_Falso_Verdadero(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado))
        << c.texto;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Process indexes

class IndicesProcesos : public zqv::pruebas::BaseAbierta {
 protected:
  // The index SQLite picks for the look-up, from its query plan.
  QString Indice(const QString& condicion) {
    // EXPLAIN QUERY PLAN describes the search without running it, so the table may be empty and
    // the bound values need not match a row.
    auto rs = Base().OpenRecordset(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM DESCPRO WHERE depro_clve_sis = ? AND ") + condicion,
        {QStringLiteral("k"), 1}, zqv::db::dbOpenSnapshot);
    QString plan;
    // The fourth column of each plan row is SQLite's description of the step, which names the
    // index when one is used.
    for (; !rs.Eof(); rs.MoveNext()) plan += rs.Fields(3).Value().toString();
    return plan;
  }
};

// A database made before the indexes gets both, under a new database's names; a second run
// changes nothing.
TEST_F(IndicesProcesos, UnaBaseAnteriorLosRecibe) {
  // A new database already has both indexes, which gives the names that an updated one must end up
  // with.
  EXPECT_TRUE(Indice(QStringLiteral("depro_ptem = ?")).contains(QStringLiteral("DESCPRO_proceso")));
  EXPECT_TRUE(Indice(QStringLiteral("depro_subn = ?")).contains(QStringLiteral("DESCPRO_mostrado")));
  Inserta(QStringLiteral("DROP INDEX DESCPRO_proceso"), {});
  Inserta(QStringLiteral("DROP INDEX DESCPRO_mostrado"), {});
  // Without the index its name leaves the plan, so finding it again below can only be the work of
  // Crea_Indices_Procesos.
  EXPECT_FALSE(Indice(QStringLiteral("depro_subn = ?")).contains(QStringLiteral("DESCPRO_mostrado")));
  // The first round creates the indexes; the second finds them in place and must neither fail nor
  // remove them.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    zqv::core::Crea_Indices_Procesos(Base());
    EXPECT_TRUE(Indice(QStringLiteral("depro_ptem = ?")).contains(QStringLiteral("DESCPRO_proceso")));
    EXPECT_TRUE(Indice(QStringLiteral("depro_subn = ?")).contains(QStringLiteral("DESCPRO_mostrado")));
  }
}

// A database made before the material-name indexes gets both; a second run changes nothing.
TEST_F(IndicesProcesos, LosNombresDeMaterialesSeBuscanPorIndice) {
  // Unlike Indice, this takes a whole statement, because the two searches are on different tables.
  // Both bind a report key and a material name, in that order.
  const auto plan = [this](const QString& sql) {
    auto rs = Base().OpenRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, {QStringLiteral("k"), QStringLiteral("x")},
                                   zqv::db::dbOpenSnapshot);
    QString texto;
    for (; !rs.Eof(); rs.MoveNext()) texto += rs.Fields(3).Value().toString();
    return texto;
  };
  const QString insumos = QStringLiteral("SELECT * FROM INSUZOLP WHERE insu_clve_sis = ? AND insu_noin = ?");
  const QString prevencion = QStringLiteral("SELECT 1 FROM ACPRCTCN WHERE apcc_clve_sis = ? AND apcc_noin = ?");
  EXPECT_TRUE(plan(insumos).contains(QStringLiteral("INSUZOLP_nombre")));
  EXPECT_TRUE(plan(prevencion).contains(QStringLiteral("ACPRCTCN_nombre")));
  Inserta(QStringLiteral("DROP INDEX INSUZOLP_nombre"), {});
  Inserta(QStringLiteral("DROP INDEX ACPRCTCN_nombre"), {});
  // Shows that the drop took effect, so the checks in the loop do not pass on the indexes the
  // database came with.
  EXPECT_FALSE(plan(prevencion).contains(QStringLiteral("ACPRCTCN_nombre")));
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    zqv::core::Crea_Indices_Materiales(Base());
    EXPECT_TRUE(plan(insumos).contains(QStringLiteral("INSUZOLP_nombre")));
    EXPECT_TRUE(plan(prevencion).contains(QStringLiteral("ACPRCTCN_nombre")));
  }
}
