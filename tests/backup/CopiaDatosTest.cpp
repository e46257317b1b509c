/*
 * Exercises Recupera_Datos, which carries a whole report from one period into the next inside the
 * same database. The copy takes its orders from the globals: SetUp puts the source key in
 * gsReporte, the new key in gsClaveMenu and the new year in gnAnioReporte, then stores a small
 * 2012 report for it to read. Each test adjusts the globals or the tables first, runs the copy,
 * and compares rows under both keys. A refused row is reported and skipped, while a database error
 * must leave nothing of the new period behind.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "backup/CopiaDatos.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::backup {
namespace {

using pruebas::kNra;

// Ends in the four digits of the source year, 2012.
const QString kOrigen = QStringLiteral("abc1232012");
// Ends in 00 and the two digits of 2013. The trigger in
// UnRenglonQueFallaSinRechazoNoDejaNadaDelPeriodo spells this key out literally, so both must
// change together.
const QString kNueva = QStringLiteral("abc1230013");

// Holds an open temporary database with the source report stored and the globals set for a federal
// copy from 2012 to 2013.
class CopiaDatosTest : public ::testing::Test {
 protected:
  // The order matters: the globals are reset before they are filled, and Llena_Origen comes last
  // because its inserts go through the database opened here.
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsReporte = {kOrigen, kNra};
    g.gsClaveMenu = kNueva;
    g.gnAnioReporte = 2013;
    g.gsJurisdiccion = QStringLiteral("F");
    Llena_Origen();
  }
  // Closes the database while the globals still hold it; the reset then keeps one test's keys and
  // jurisdiction from reaching the next.
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  // Refers to the global database itself, so the tests read and write the same connection that
  // Recupera_Datos uses.
  db::Database& Base() { return core::G().gdbBase; }
  void Ejecuta(const QString& sql, const QVariantList& v = {}) { Base().Execute(sql, v, db::dbFailOnError); }
  // Gives one string per row, with cells joined by a bar. A Null becomes <null>, so it cannot be
  // mistaken for an empty text: a diagram box without a position reads "3|<null>", not "3|".
  QStringList Filas(const QString& sql, const QVariantList& v = {}) {
    QStringList filas;
    auto rs = Base().OpenRecordset(sql, v, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList celdas;
      for (int i = 0; i < rs.Fields().Count(); ++i) {
        const QVariant x = rs.Fields(i).Value();
        celdas << (x.isNull() ? QStringLiteral("<null>") : x.toString());
      }
      filas << celdas.join(QLatin1Char('|'));
    }
    return filas;
  }
  // Table and column names cannot be bound as parameters, so they are put into the text; the key
  // is bound. COUNT(*) gives one row even when nothing matches, which makes index 0 valid.
  int Cuenta(const QString& tabla, const QString& columna, const QString& clave) {
    return Filas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabla, columna), {clave})[0]
        .toInt();
  }

  // A report of 2012 whose establishment has registration data of several years.
  void Llena_Origen() {
    Ejecuta(
        "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_lau, ctcd_bita, ctcd_flle) "
        "VALUES (?, ?, '2012', 'LAU-1', 'BIT-2012-77', '15/03/2013')",
        {kOrigen, kNra});
    // Two years of the same establishment: the copy must take "Actual" from 2012 and leave "Viejo"
    // from 2010.
    Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, '2010', 'Viejo')", {kNra});
    Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, '2012', 'Actual')", {kNra});
    // The address has only a 2011 row, so a copy that looked for 2012 in each table would lose it.
    Ejecuta("INSERT INTO DIRECCION (ident_pgral, ctcd_anio, tipo_persona) VALUES (?, '2011', 'M')", {kNra});
    Ejecuta("INSERT INTO TELEFONO (ident_pgral, ctcd_anio, tipo_telefono) VALUES (?, '2012', 'T1')", {kNra});
    Ejecuta("INSERT INTO TELEFONO (ident_pgral, ctcd_anio, tipo_telefono) VALUES (?, '2012', 'T2')", {kNra});
    // Older than the other two telephones, so T0 must not appear in 2013.
    Ejecuta("INSERT INTO TELEFONO (ident_pgral, ctcd_anio, tipo_telefono) VALUES (?, '2009', 'T0')", {kNra});
    Ejecuta(
        "INSERT INTO CONTROLWSERV (ctcd_clve_sis, ctrw_nra, ctrw_anio, ctrw_verificado) "
        "VALUES (?, ?, '2012', 'N')",
        {kOrigen, kNra});
    Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve) VALUES (?, 1)", {kOrigen});
    Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve) VALUES (?, 2)", {kOrigen});
    Ejecuta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left) VALUES (?, 1, 10.5)", {kOrigen});
    // A box with no position, to tell a kept Null from one turned into 0.
    Ejecuta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left) VALUES (?, 1, NULL)", {kOrigen});
    Ejecuta("INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla) VALUES (?, 'nota')", {kOrigen});
    Ejecuta("INSERT INTO INFOATRECO (info_clve_sis, info_clve) VALUES (?, 'x')", {kOrigen});
    Ejecuta("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve) VALUES (?, 1)", {kOrigen});
    Ejecuta("INSERT INTO GENEMRUVIBR (gnrv_clve_sis, gnrv_clve) VALUES (?, 1)", {kOrigen});
    Ejecuta("INSERT INTO MOVSCLASIFICA (mcla_clas_clave, ctcd_Clve_Sis, mcla_NRA) VALUES (1, ?, ?)",
            {kOrigen, kNra});
    Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 1)", {kOrigen});
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(CopiaDatosTest, LlevaElReporteBajoLaClaveYElAnioNuevos) {
  // Taken before the copy, when the source's boxes are the ones stored; the last checks compare it
  // with the source's rows afterwards.
  const QStringList antes = Filas("SELECT * FROM NODOS ORDER BY nodo_clve");
  Recupera_Datos();

  // The new year has not been received yet: no receipt number or date of the old one.
  EXPECT_EQ(Filas("SELECT ctcd_nra, ctcd_anio, ctcd_lau, ctcd_bita, ctcd_flle FROM CTTRACED WHERE "
                  "ctcd_clve_sis = ?",
                  {kNueva}),
            QStringList{kNra + "|2013|LAU-1|<null>|<null>"});
  EXPECT_EQ(Filas("SELECT ctcd_bita, ctcd_flle FROM CTTRACED WHERE ctcd_clve_sis = ?", {kOrigen}),
            QStringList{"BIT-2012-77|15/03/2013"});
  // Establishment and contact rows come from each table's own latest year.
  EXPECT_EQ(Filas("SELECT esta_nomc FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2013'", {kNra}),
            QStringList{"Actual"});
  EXPECT_EQ(Filas("SELECT tipo_persona FROM DIRECCION WHERE ident_pgral = ? AND ctcd_anio = '2013'", {kNra}),
            QStringList{"M"});
  EXPECT_EQ(Filas("SELECT tipo_telefono FROM TELEFONO WHERE ident_pgral = ? AND ctcd_anio = '2013' "
                  "ORDER BY tipo_telefono",
                  {kNra}),
            (QStringList{"T1", "T2"}));
  // The copied service row keeps its year and flag; one row marked checked is added.
  EXPECT_EQ(Filas("SELECT ctrw_nra, ctrw_anio, ctrw_verificado FROM CONTROLWSERV WHERE ctcd_clve_sis = ? "
                  "ORDER BY ctrw_anio",
                  {kNueva}),
            (QStringList{kNra + "|2012|N", kNra + "|2013|S"}));
  // Diagram boxes get their own row numbers; a Null stays Null.
  const QStringList nodos =
      Filas("SELECT nodo_clve, nodo_Left FROM NODOS WHERE nodo_clve_sis = ? ORDER BY nodo_clve", {kNueva});
  // Stops here if a box is missing, since the next lines index both rows.
  ASSERT_EQ(nodos.size(), 2);
  EXPECT_TRUE(nodos[0].endsWith("|10.5"));
  EXPECT_TRUE(nodos[1].endsWith("|<null>"));
  // The two source boxes already hold two numbers, so a freshly numbered copy must lie above 2.
  EXPECT_GT(nodos[0].section('|', 0, 0).toInt(), 2);
  EXPECT_EQ(Cuenta("DIAGRAMA", "diag_clve_sis", kNueva), 2);
  EXPECT_EQ(Cuenta("OBACLASUG", "obco_clve_sis", kNueva), 1);
  EXPECT_EQ(Cuenta("INFOATRECO", "info_clve_sis", kNueva), 1);
  // Neither the classification, the criterion results nor the state tables of a federal report.
  EXPECT_EQ(Cuenta("MOVSCLASIFICA", "ctcd_Clve_Sis", kNueva), 0);
  EXPECT_EQ(Cuenta("CRITREPORT", "ctre_clve_sis", kNueva), 0);
  EXPECT_EQ(Cuenta("GEMARESOLUR", "gmrs_clve_sis", kNueva), 0);
  EXPECT_EQ(Cuenta("GENEMRUVIBR", "gnrv_clve_sis", kNueva), 0);
  // The source report is untouched.
  EXPECT_EQ(Filas("SELECT * FROM NODOS WHERE nodo_clve_sis = ? ORDER BY nodo_clve", {kOrigen}), antes);
  // Three source telephones (T1 and T2 of 2012, T0 of 2009) plus the two copied into 2013 make
  // five.
  EXPECT_EQ(Cuenta("TELEFONO", "ident_pgral", kNra), 5);
}

// Rows come over in the order they were stored, not in the order of a table's key: a water right's
// sources "VD,MA" stay "VD,MA" in the new period.
TEST_F(CopiaDatosTest, LosRenglonesPasanEnElOrdenEnQueSeGuardaron) {
  // The water right that the sources below point to through fuex_clve_cagu = 1.
  Ejecuta("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_ntas, cagu_regh, cagu_cant, cagu_unid) "
          "VALUES (?, 1, 'T-1', '12', 7.5, '8')",
          {kOrigen});
  // Stored in reverse alphabetical order, so a copy that followed the key would give HU, MA, VD
  // and fail the comparison.
  for (const char* fuente : {"VD", "MA", "HU"})
    Ejecuta("INSERT INTO FUENEXT (fuex_clve_sis, fuex_clve_cagu, fuex_clve) VALUES (?, 1, ?)",
            {kOrigen, QString::fromLatin1(fuente)});
  Recupera_Datos();
  // In SQLite the rowid follows the order of insertion here, so sorting by it shows the order in
  // which the copy wrote the rows.
  EXPECT_EQ(Filas("SELECT fuex_clve FROM FUENEXT WHERE fuex_clve_sis = ? ORDER BY rowid", {kNueva}),
            (QStringList{"VD", "MA", "HU"}));
}

// Mirrors the counts of the federal test: the two state tables now come over and INFOATRECO stays
// behind. Both the jurisdiction and the edition flag are set before the copy.
TEST_F(CopiaDatosTest, EdicionEstatalLlevaLasTablasEstatalesEnVezDeLa43) {
  core::G().gsJurisdiccion = QStringLiteral("E");
  core::G().gbEdicionEstatal = true;
  Recupera_Datos();
  EXPECT_EQ(Cuenta("GEMARESOLUR", "gmrs_clve_sis", kNueva), 1);
  EXPECT_EQ(Cuenta("GENEMRUVIBR", "gnrv_clve_sis", kNueva), 1);
  EXPECT_EQ(Cuenta("INFOATRECO", "info_clve_sis", kNueva), 0);
}

TEST_F(CopiaDatosTest, UnRenglonRechazadoSeAnotaYLaCopiaSigue) {
  // The new key already holds diagram 1: that row is refused, diagram 2 and the rest still go.
  Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve) VALUES (?, 1)", {kNueva});
  QStringList informe;
  Recupera_Datos([&](const QString& d) { informe << d; });
  // One entry for the one refused row; the rows that went through add nothing to the report.
  EXPECT_EQ(informe.size(), 1);
  QFile bitacora(carpeta.Ruta("bitades.log"));
  ASSERT_TRUE(bitacora.open(QIODevice::ReadOnly));
  // The log must carry the same text the callback received, as Latin-1 bytes. value(0) yields an
  // empty string if nothing was reported, where an index would be out of range.
  EXPECT_TRUE(bitacora.readAll().contains("Copia_Datos_De_Tablas " + informe.value(0).toLatin1()));
  // Diagram 1 was there beforehand and diagram 2 was copied, which makes two.
  EXPECT_EQ(Cuenta("DIAGRAMA", "diag_clve_sis", kNueva), 2);
  // OBACLASUG closes the list of tables, so its row shows that the copy went on to the end.
  EXPECT_EQ(Cuenta("OBACLASUG", "obco_clve_sis", kNueva), 1);
}

// The trigger fires just for the new key. SQLite's abs() raises an integer overflow for the
// smallest 64-bit integer, which has no positive counterpart; it is written as a subtraction
// because its digits alone do not fit an integer literal.
TEST_F(CopiaDatosTest, UnRenglonQueFallaSinRechazoNoDejaNadaDelPeriodo) {
  // A row whose save fails for a reason of the database, not of the row, stops the copy.
  Ejecuta(
      "CREATE TRIGGER falla_diagrama AFTER INSERT ON DIAGRAMA WHEN NEW.diag_clve_sis = 'abc1230013' "
      "BEGIN SELECT abs(-9223372036854775807 - 1); END");
  QStringList informe;
  EXPECT_THROW(Recupera_Datos([&](const QString& d) { informe << d; }), db::ErrorBD);
  // The error reaches the caller as an exception and is not also reported as a refused row.
  EXPECT_TRUE(informe.isEmpty());
  // Rows of other tables must be gone too, not just those of the table that failed.
  EXPECT_EQ(Cuenta("CTTRACED", "ctcd_clve_sis", kNueva), 0);
  EXPECT_EQ(Cuenta("DIAGRAMA", "diag_clve_sis", kNueva), 0);
  EXPECT_EQ(Cuenta("DIAGRAMA", "diag_clve_sis", kOrigen), 2);
}

// OBACLASUG is the last name in the list of tables, so its loss must also undo what belongs to
// tables listed before it.
TEST_F(CopiaDatosTest, UnaTablaQueFallaNoDejaNadaDelPeriodo) {
  Ejecuta("DROP TABLE OBACLASUG");
  EXPECT_THROW(Recupera_Datos(), db::ErrorBD);
  for (const auto& [tabla, columna] : {std::pair{"CTTRACED", "ctcd_clve_sis"},
                                       {"NODOS", "nodo_clve_sis"},
                                       {"CONTROLWSERV", "ctcd_clve_sis"}})
    EXPECT_EQ(Cuenta(tabla, columna, kNueva), 0) << tabla;
  // ESTABLE is kept by NRA and year, not by report key, so its leftovers are looked for by the new
  // year.
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM ESTABLE WHERE esta_anio = '2013'")[0], "0");
}

// One contact already in the new year keeps the whole table's older rows out: T1 and T2 are not
// merged in beside T9.
TEST_F(CopiaDatosTest, ContactosYaEnElAnioNuevoNoSeRepiten) {
  Ejecuta("INSERT INTO TELEFONO (ident_pgral, ctcd_anio, tipo_telefono) VALUES (?, '2013', 'T9')", {kNra});
  Recupera_Datos();
  EXPECT_EQ(Filas("SELECT tipo_telefono FROM TELEFONO WHERE ident_pgral = ? AND ctcd_anio = '2013'", {kNra}),
            QStringList{"T9"});
}

TEST_F(CopiaDatosTest, DisposicionMasAntiguaDe43SeCopiaSiFaltaLaDeArbol) {
  // Asks for the list again at each call, so it reflects the tables that exist at that moment.
  auto tablas = [&] {
    QStringList nombres;
    for (const TablaCopia& t : Tablas_Copia_Reporte(Base(), "F", false)) nombres << t.tabla;
    return nombres;
  };
  EXPECT_TRUE(tablas().contains("EMARESPE"));
  EXPECT_FALSE(tablas().contains("EMPMRP"));
  // With these three tables gone, the list must name EMPMRP and TRATREPE in their place.
  Ejecuta("DROP TABLE TRAEMAREP");
  Ejecuta("DROP TABLE MANREPE");
  Ejecuta("DROP TABLE EMARESPE");
  const QStringList viejas = tablas();
  EXPECT_TRUE(viejas.contains("EMPMRP") && viejas.contains("TRATREPE"));
  EXPECT_FALSE(viejas.contains("EMARESPE"));
  // The swap leaves both ends of the list where they were.
  EXPECT_EQ(viejas.first(), "ESTABLE");
  EXPECT_EQ(viejas.last(), "OBACLASUG");
}

}  // namespace
}  // namespace zqv::backup
