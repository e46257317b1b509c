/*
 * Checks that Recupera_Datos_Sec_4_3 carries wastes and transports from the old tables EMPMRP and
 * TRATREPE into EMARESPE, MANREPE and TRAEMAREP, the companies, wastes and transports of a report.
 * The fixture builds the old tables by hand, has Crea_Tablas_Sec_4_3 make the new ones and names
 * the report in the shared gsReporte, all before a test inserts its rows. A test then runs the
 * migration and compares the new tables, flattened to short strings, with the numbers expected.
 * Rows of kind TD go under company 99999 and rows of kind ES under one company per client. The
 * later tests cover second runs, reports that already hold data and a failure halfway.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/ActualizacionesEsquema.h"
#include "core/Migracion43.h"
#include "tests/core/BaseEsquemaPrueba.h"

namespace {

// The report being migrated: this key selects its rows in the old and new tables, and kNra is the
// number its establishment row must carry.
const QString kClaveMigrada = QStringLiteral("abc1230012");
const QString kNra = QStringLiteral("ABC123456789");

// The reading helpers below look only at kClaveMigrada, so a row of another report that was
// carried by mistake shows up through the source counts, not in their lists.
class Migracion43 : public zqv::pruebas::BaseEsquemaPrueba {
 protected:
  void SetUp() override {
    BaseEsquemaPrueba::SetUp();
    Ejecuta(
        "CREATE TABLE EMPMRP (emrp_clve_sis TEXT(10), emrp_tipo TEXT(255), emrp_clve_trp INTEGER, emrp_nom "
        "TEXT(15), "
        "emrp_clve_resid TEXT(3), emrp_corr TEXT(1), emrp_reac TEXT(1), emrp_expl TEXT(1), emrp_toxi "
        "TEXT(1), "
        "emrp_infl TEXT(1), emrp_biol TEXT(1), emrp_tipo_tran TEXT(3), emrp_moma TEXT(150), emrp_cant "
        "DOUBLE, "
        "emrp_unid TEXT(4), emrp_otro_res TEXT(60))");
    Ejecuta(
        "CREATE TABLE TRATREPE (trep_clve_sis TEXT(10), trep_tipo TEXT(255), trep_clve_trp INTEGER, "
        "trep_cant DOUBLE, "
        "trep_unid TEXT(4), trep_nom_tra TEXT(40), trep_num_tra TEXT(30), trep_nom_emp TEXT(40), "
        "trep_num_emp "
        "TEXT(30))");
    zqv::core::Crea_Tablas_Sec_4_3();
    // The migration takes no arguments: it learns from here which report to carry and which NRA to
    // give company 99999.
    zqv::core::G().gsReporte = {kClaveMigrada, kNra};
  }

  // A managed waste of the earliest layout; its name tells the rows apart.
  void Residuo(const QString& tipo, const QVariant& cliente, const QString& nombre,
               const QString& clave = kClaveMigrada) {
    // The fixed values mix filled, Null and empty columns on purpose: emrp_reac is Null and
    // emrp_expl is empty text, so a copy that turned one into the other would be caught.
    Ejecuta(
        "INSERT INTO EMPMRP VALUES (?, ?, ?, ?, 'A1', 'X', NULL, '', 'X', NULL, NULL, 'T1', 'TTT1', 1.5, "
        "'ton', "
        "NULL)",
        {clave, tipo, cliente, nombre});
  }
  // The kind is fixed to ES. The last two columns are one Null and one empty text, for the same
  // check as in the wastes.
  void Transporte(const QVariant& cliente, const QString& nombre, const QString& clave = kClaveMigrada) {
    Ejecuta("INSERT INTO TRATREPE VALUES (?, 'ES', ?, 2.25, 'kg', ?, 'T-1', NULL, '')",
            {clave, cliente, nombre});
  }

  // "company/waste name" of the report's wastes, by company key and waste number.
  QStringList Residuos() {
    // Joining with || gives Null as soon as one part is Null, so a row lacking a number or a name
    // would appear as an empty entry and fail the comparison.
    QStringList r;
    for (const QVariant& v :
         Columna("SELECT marp_clve_emp || '/' || marp_clve || ' ' || marp_nom FROM MANREPE WHERE "
                 "marp_clve_sis = ? ORDER BY marp_clve_emp, marp_clve",
                 {kClaveMigrada}))
      r << v.toString();
    return r;
  }
  QStringList Empresas() {
    QStringList r;
    for (const QVariant& v :
         Columna("SELECT emar_clve_emp || ' ' || emar_nra FROM EMARESPE WHERE emar_clve_sis = ? "
                 "ORDER BY emar_clve_emp",
                 {kClaveMigrada}))
      r << v.toString();
    return r;
  }
  // Each entry reads company/waste/transport number and then the transporter, so "1/1/2 t2" is the
  // second transport of waste 1 of company 1.
  QStringList Transportes() {
    QStringList r;
    for (const QVariant& v :
         Columna("SELECT tram_clve_emp || '/' || tram_clve_marp || '/' || tram_clve_tran || ' ' || "
                 "tram_nom_tra FROM TRAEMAREP WHERE tram_clve_sis = ? ORDER BY tram_clve_emp, "
                 "tram_clve_marp, tram_clve_tran",
                 {kClaveMigrada}))
      r << v.toString();
    return r;
  }
  // Counts what is left to migrate of one kind; zero after a run means that the carried rows were
  // also deleted from the source.
  int Fuente(const QString& tipo) {
    return Columna("SELECT count(*) FROM EMPMRP WHERE emrp_clve_sis = ? AND emrp_tipo = ?",
                   {kClaveMigrada, tipo})
        .at(0)
        .toInt();
  }
};

// A TD row belongs to the establishment whatever its client column says: r3 has client 4 and still
// becomes 99999/3, with no company made for that client.
TEST_F(Migracion43, ResiduosPropiosBajoElEstablecimiento) {
  Residuo("TD", QVariant(), "r1");
  Residuo("TD", QVariant(), "r2");
  Residuo("TD", 4, "r3");
  Residuo("TD", QVariant(), "otro", QStringLiteral("zzz9990012"));

  zqv::core::Recupera_Datos_Sec_4_3();

  EXPECT_EQ(Empresas(), QStringList{"99999 " + kNra});
  EXPECT_EQ(Residuos(), (QStringList{"99999/1 r1", "99999/2 r2", "99999/3 r3"}));
  EXPECT_EQ(Fuente("TD"), 0);
  EXPECT_EQ(Cuenta("EMPMRP"), 1);  // another report's row stays
  EXPECT_TRUE(Lineas_Bitacora().isEmpty());

  // Every column copied as it is, Null and empty text kept apart.
  zqv::db::Recordset rs =
      db.OpenRecordset("SELECT * FROM MANREPE WHERE marp_clve = 1", zqv::db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["marp_clve_res"].toString(), QStringLiteral("A1"));
  EXPECT_EQ(rs["marp_c"].toString(), QStringLiteral("X"));
  EXPECT_TRUE(rs["marp_r"].isNull());
  EXPECT_FALSE(rs["marp_e"].isNull());
  EXPECT_EQ(rs["marp_e"].toString(), QString());
  EXPECT_EQ(rs["marp_t"].toString(), QStringLiteral("X"));
  EXPECT_TRUE(rs["marp_i"].isNull());
  EXPECT_TRUE(rs["marp_b"].isNull());
  EXPECT_EQ(rs["marp_tipo"].toString(), QStringLiteral("T1"));
  EXPECT_EQ(rs["marp_moda"].toString(), QStringLiteral("TTT1"));
  EXPECT_DOUBLE_EQ(rs["marp_cant"].toDouble(), 1.5);
  EXPECT_EQ(rs["marp_unid"].toString(), QStringLiteral("ton"));
  EXPECT_TRUE(rs["marp_otro_res"].isNull());
}

// The establishment already stands as company 3. The run must leave one row with its NRA, under
// 99999, and not add a second beside it.
TEST_F(Migracion43, LaFilaConElNraDelEstablecimientoPasaA99999) {
  Ejecuta("INSERT INTO EMARESPE VALUES (?, 3, ?)", {kClaveMigrada, kNra});
  Residuo("TD", QVariant(), "r1");
  zqv::core::Recupera_Datos_Sec_4_3();
  EXPECT_EQ(Empresas(), QStringList{"99999 " + kNra});
}

TEST_F(Migracion43, ClientesNumeradosYTransportesUnaVezPorCliente) {
  Residuo("ES", 9, "c9a");
  Residuo("ES", 7, "c7a");
  Residuo("ES", 7, "c7b");
  Residuo("XX", 7, "ajeno");
  Transporte(7, "t1");
  Transporte(7, "t2");
  Transporte(7, "t3");
  Transporte(9, "otro", QStringLiteral("zzz9990012"));

  zqv::core::Recupera_Datos_Sec_4_3();

  // Companies are numbered by client number, not by order of insertion: client 9 was inserted
  // first but client 7 becomes company 1. Waste numbers start again at 1 in each company.
  EXPECT_EQ(Empresas(), (QStringList{"1 Cliente 7", "2 Cliente 9"}));  // no establishment row
  EXPECT_EQ(Residuos(), (QStringList{"1/1 c7a", "1/2 c7b", "2/1 c9a"}));
  // The client's transport rows are its own, not each waste's: copied once, so no quantity doubles.
  EXPECT_EQ(Transportes(), (QStringList{"1/1/1 t1", "1/1/2 t2", "1/1/3 t3"}));
  // One string checks five columns at once. The ifnull shows a Null company name as N, since a
  // bare Null would blank the whole string; nothing after the last bar means the empty text
  // stayed.
  const QVariantList transporte = Columna(
      "SELECT tram_cant || '|' || tram_unid || '|' || tram_num_tra || '|' || "
      "ifnull(tram_nom_emp, 'N') || '|' || tram_num_emp FROM TRAEMAREP "
      "WHERE tram_clve_tran = 1");
  EXPECT_EQ(transporte, QVariantList{QStringLiteral("2.25|kg|T-1|N|")});
  EXPECT_EQ(Fuente("ES"), 0);
  EXPECT_EQ(Fuente("XX"), 1);  // another kind is neither migrated nor deleted
  // Unlike the wastes, the transports stay in their old table after being copied, so the second
  // run below also proves that they are not copied twice.
  EXPECT_EQ(Cuenta("TRATREPE"), 4);

  // Nothing left to carry: a second run changes nothing.
  const QStringList empresas = Empresas(), residuos = Residuos(), transportes = Transportes();
  zqv::core::Recupera_Datos_Sec_4_3();
  EXPECT_EQ(Empresas(), empresas);
  EXPECT_EQ(Residuos(), residuos);
  EXPECT_EQ(Transportes(), transportes);
  EXPECT_EQ(Cuenta("EMPMRP"), 1);
}

// Wastes with a Null client share one company, placed ahead of the numbered ones, so client 1
// becomes company 2. A transport with a Null client is not carried, even though that company
// exists.
TEST_F(Migracion43, ResiduosSinNumeroDeClienteFormanSuPropioCliente) {
  Residuo("ES", QVariant(), "sin");
  Residuo("ES", 1, "c1");
  Transporte(QVariant(), "nunca");
  zqv::core::Recupera_Datos_Sec_4_3();
  EXPECT_EQ(Empresas(), (QStringList{QStringLiteral("1 Cliente sin número"), "2 Cliente 1"}));
  EXPECT_EQ(Residuos(), (QStringList{"1/1 sin", "2/1 c1"}));
  EXPECT_TRUE(Transportes().isEmpty());
}

// New numbers follow the highest in use, but 99999 does not count for clients: with companies 1
// and 99999 present, client 5 becomes company 2, not 100000. Waste numbers continue within their
// company, so td becomes 99999/2.
TEST_F(Migracion43, LosNumerosSiguenALosQueElReporteYaTiene) {
  Ejecuta("INSERT INTO EMARESPE VALUES (?, 99999, ?), (?, 1, 'RUPA-1')",
          {kClaveMigrada, kNra, kClaveMigrada});
  Ejecuta(
      "INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve, marp_nom) VALUES (?, 99999, 1, "
      "'previo'), "
      "(?, 1, 1, 'previo')",
      {kClaveMigrada, kClaveMigrada});
  Residuo("TD", QVariant(), "td");
  Residuo("ES", 5, "es");

  zqv::core::Recupera_Datos_Sec_4_3();

  EXPECT_EQ(Empresas(), (QStringList{"1 RUPA-1", "2 Cliente 5", "99999 " + kNra}));
  EXPECT_EQ(Residuos(), (QStringList{"1/1 previo", "2/1 es", "99999/1 previo", "99999/2 td"}));
  EXPECT_EQ(Cuenta("EMPMRP"), 0);
}

// The TD and ES halves succeed or fail apart. The refused transport undoes the whole ES half,
// company and wastes included, while the TD half stays written and its source rows stay deleted.
TEST_F(Migracion43, UnaMitadQueFallaSeDeshaceYConservaSusFilas) {
  Residuo("TD", QVariant(), "td");
  Residuo("ES", 7, "c7a");
  Residuo("ES", 7, "c7b");
  Transporte(7, "t1");
  Transporte(7, "falla");
  // The target table refuses the second transport row, after the client's company, its first
  // waste and a transport row were written.
  Ejecuta("DROP TABLE TRAEMAREP");
  Ejecuta(
      "CREATE TABLE TRAEMAREP (tram_clve_sis TEXT(10) NOT NULL, tram_clve_emp INTEGER, tram_clve_marp "
      "INTEGER, "
      "tram_clve_tran INTEGER, tram_cant DOUBLE, tram_unid TEXT(4), tram_nom_tra TEXT(40), tram_num_tra "
      "TEXT(30), "
      "tram_nom_emp TEXT(40), tram_num_emp TEXT(30), CHECK (tram_nom_tra <> 'falla'))");

  zqv::core::Recupera_Datos_Sec_4_3();  // must not throw

  EXPECT_EQ(Empresas(), QStringList{"99999 " + kNra});
  EXPECT_EQ(Residuos(), QStringList{"99999/1 td"});
  EXPECT_EQ(Fuente("TD"), 0);
  EXPECT_EQ(Fuente("ES"), 2);
  // The entry must open with the routine's name, an error number and some text of the message.
  const QString log = Texto_Bitacora();
  // The log keeps the message's line break as a blank: one entry per line.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Recupera_Datos_Sec_4_3: \\d+: \\S")).match(log).hasMatch())
      << log.toStdString();
  EXPECT_TRUE(Transportes().isEmpty());

  // Once the table is right, the next load carries the rows that were kept.
  Ejecuta("DROP TABLE TRAEMAREP");
  // The other two tables hold rows by now, and this call must make only the missing one: td is no
  // longer in the source, so losing 99999/1 here could not be made good by the next run.
  zqv::core::Crea_Tablas_Sec_4_3();
  zqv::core::Recupera_Datos_Sec_4_3();
  EXPECT_EQ(Residuos(), (QStringList{"1/1 c7a", "1/2 c7b", "99999/1 td"}));
  EXPECT_EQ(Transportes(), (QStringList{"1/1/1 t1", "1/1/2 falla"}));
  EXPECT_EQ(Cuenta("EMPMRP"), 0);
}

}  // namespace
