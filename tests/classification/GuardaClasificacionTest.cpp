/*
 * Checks, against a real database in a temporary folder, that storing a report's classification
 * writes its row and criteria, purges the tables of sections that don't apply, and does all of it
 * or nothing. The fixture gives two reports the same rows, so one can be saved or purged while the
 * other shows that nothing else was touched. Data runs from the questionnaire rules through
 * Construye_Fila into a DatosGuardado, which Guarda_Clasificacion stores under the report found by
 * NRA and year. Elimina_secciones is also driven alone, and the last test checks the built columns
 * and criteria groups without a database.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "classification/DepuracionSecciones.h"
#include "classification/GuardaClasificacion.h"
#include "classification/ReglasCuestionario.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "tests/classification/SaltoLinea.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::clasificacion {
namespace {

// kA is the report the tests change and kB the control. SetUp ties each key to its NRA in
// CTTRACED, which is why a save given kNraA and 2012 must return kA.
const QString kA = QStringLiteral("AAA1232012");
const QString kB = QStringLiteral("BBB1232012");
const QString kNraA = QStringLiteral("NRA000000000A");
const QString kNraB = QStringLiteral("NRA000000000B");
using pruebas::S;

// One table of each purge group, with its key column.
const std::map<QString, QString> kMuestras = {
    {QStringLiteral("INSUZOLP"), QStringLiteral("insu_clve_sis")},    // Section V
    {QStringLiteral("TRATSUELO"), QStringLiteral("trat_clve_sis")},   // table 4.5
    {QStringLiteral("INFOATRECO"), QStringLiteral("info_clve_sis")},  // table 4.4
    {QStringLiteral("MANRP"), QStringLiteral("manr_clve_sis")},       // table 4.3
    {QStringLiteral("GEMAREPE"), QStringLiteral("gmrp_clve_sis")},    // 4.2.1
    {QStringLiteral("CARALMAC"), QStringLiteral("caal_clve_sis")},    // 4.2.2
    {QStringLiteral("CONAGUA"), QStringLiteral("cagu_clve_sis")},     // Section III
    {QStringLiteral("EMIATM"), QStringLiteral("eatm_clve_sis")},      // Section II
    {QStringLiteral("MATPRI"), QStringLiteral("mapri_clve_sis")},     // Section I
    {QStringLiteral("DESCPRO"), QStringLiteral("depro_clve_sis")},    // Section I diagram
};

class Clasificacion : public ::testing::Test {
 protected:
  // The globals are reset before the database is opened because the handle lives in them; a later
  // reset would drop it.
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    for (const auto& [clave, nra] : {std::pair{kA, kNraA}, std::pair{kB, kNraB}}) {
      Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, '2012')",
              {clave, nra});
      // esta_ca is left unset, so it starts as NULL; the activity test relies on that to show that
      // the control's establishment was not updated.
      Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio) VALUES (?, '2012')", {nra});
      // Table and column names can't be bound as parameters, so they are put into the text; the
      // key is bound.
      for (const auto& [tabla, campo] : kMuestras)
        Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabla, campo), {clave});
    }
  }
  // The database closes while the globals still hold its handle, and before carpeta, a member
  // destroyed after TearDown, goes away.
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }
  db::Database& Base() { return core::G().gdbBase; }
  void Ejecuta(const QString& sql, const QVariantList& v = {}) { Base().Execute(sql, v, db::dbFailOnError); }
  // Returns the first column of the first row as an integer, so the query must yield a row, as
  // COUNT(*) does even on an empty table.
  int Cuenta(const QString& sql, const QVariantList& v = {}) {
    auto rs = Base().OpenRecordset(sql, v, db::dbOpenSnapshot);
    const int n = rs.Fields(0).Value().toInt();
    rs.Close();
    return n;
  }
  // The sample tables that still hold rows of the report.
  QStringList Quedan(const QString& clave) {
    // The map iterates in key order, so the names come out sorted and two results can be compared
    // directly.
    QStringList t;
    for (const auto& [tabla, campo] : kMuestras)
      if (Cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabla, campo), {clave}) > 0)
        t << tabla;
    return t;
  }
  // Counts the report's criteria that the catalogue puts in a group. A criterion stored twice
  // counts twice, so equality with CriteriosCatalogo rules out both gaps and duplicates.
  int Criterios(const QString& clave, const QString& grupo) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM CRITREPORT c JOIN REPERRTAB r ON r.rpcr_id_crit = "
                                 "c.crte_id_crit WHERE c.ctre_clve_sis = ? AND r.rpcr_sec_clve = ?"),
                  {clave, grupo});
  }
  int CriteriosCatalogo(const QString& grupo) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM REPERRTAB WHERE rpcr_sec_clve = ?"), {grupo});
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(Clasificacion, DepuraSoloLasSeccionesQueNoAplicanDelReporteAbierto) {
  // Taken before any purge, this is the full sorted list, used both as the control's expected
  // state and for the case where everything applies.
  const QStringList todas = Quedan(kB);
  struct Caso {
    const char* nombre;
    QString aplicables;
    QStringList quedan;
  };
  const QStringList v{"INSUZOLP"};
  const QStringList peligrosos{"CARALMAC", "GEMAREPE", "INFOATRECO", "MANRP", "TRATSUELO"};
  const std::vector<Caso> casos = {
      {"I, II y III", "Sección I y II." + S + "Sección III." + S,
       QStringList{"CONAGUA", "DESCPRO", "EMIATM", "INSUZOLP", "MATPRI"}},
      {"solo III: la II se va con la I", "Sección III." + S + "Sección 4.2.1 y 4.2.2" + S,
       QStringList{"CARALMAC", "CONAGUA", "GEMAREPE", "INFOATRECO", "INSUZOLP", "MANRP", "TRATSUELO"}},
      {"solo residuos de manejo especial", "Sección 4.1.1 y 4.1.2" + S, v},
      {"4.2.1 conserva todo el grupo peligroso", "Sección 4.1.1 y 4.1.2" + S + "Sección 4.2.1" + S,
       QStringList{"CARALMAC", "GEMAREPE", "INFOATRECO", "INSUZOLP", "MANRP", "TRATSUELO"}},
      {"todo", "Sección I y II." + S + "Sección III." + S + "Sección 4.1.1" + S + "Sección 4.2.1 y 4.2.2" + S,
       todas},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // This empties the table for both reports, so the control's row must be put back below or its
    // comparison with the full list would fail.
    Ejecuta("DELETE FROM INSUZOLP");
    for (const auto& [tabla, campo] : kMuestras) {
      // Deleting before inserting leaves one row per table, whatever the previous case purged, so
      // the cases don't depend on their order.
      Ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla, campo), {kA});
      Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabla, campo), {kA});
    }
    Ejecuta("INSERT INTO INSUZOLP (insu_clve_sis) VALUES (?)", {kB});
    {
      // The inner block ends the transaction before the checks read the tables.
      db::Transaccion t(Base());
      Elimina_secciones(Base(), kA, c.aplicables, QStringLiteral("Sección V"));
      t.Commit();
    }
    // Quedan returns names in map order, so the expected names are sorted to match.
    QStringList esperadas = c.quedan;
    esperadas.sort();
    EXPECT_EQ(Quedan(kA), esperadas);
    EXPECT_EQ(Quedan(kB), todas);
  }
  // Without Section V among the required ones, its tables go too.
  Elimina_secciones(Base(), kA, QString(), QString());
  EXPECT_TRUE(Quedan(kA).isEmpty());
}

TEST_F(Clasificacion, LasImagenesDelDiagramaSeBorranSoloSinUsoYTrasConfirmar) {
  ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("propia.emf"), QStringLiteral("x")));
  ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("compartida.emf"), QStringLiteral("x")));
  Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_nom_arch) VALUES (?, 'propia.emf')", {kA});
  Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_nom_arch) VALUES (?, 'compartida.emf')", {kA});
  // This row names a path outside the folder and the next has no name. The test asks of both that
  // the save completes and their rows go, not what happens to a file.
  Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_nom_arch) VALUES (?, '../fuera.emf')", {kA});
  Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_nom_arch) VALUES (?, NULL)", {kA});
  Ejecuta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_nom_arch) VALUES (?, 'compartida.emf')", {kB});
  ReglasCuestionario r;
  r.strCveClasif = QStringLiteral("MPGRP");
  DatosGuardado d;
  d.nra = kNraA;
  d.anio = 2012;
  d.fila = Construye_Fila(r, 10, 0, kNraA, false);
  d.seccionesAplicables = "Sección 4.2.1 y 4.2.2" + S;
  d.seccionesObligadas = QStringLiteral("Sección V");
  EXPECT_EQ(Guarda_Clasificacion(Base(), d), kA);
  // propia.emf was named by this report alone and is deleted; compartida.emf is still named by a
  // row of kB, so it must survive.
  EXPECT_FALSE(QFile::exists(carpeta.Ruta(QStringLiteral("propia.emf"))));
  EXPECT_TRUE(QFile::exists(carpeta.Ruta(QStringLiteral("compartida.emf"))));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIAGRAMA WHERE diag_clve_sis = ?", {kA}), 0);
}

TEST_F(Clasificacion, UnaFilaPorReporteYCriteriosSinDuplicar) {
  ReglasCuestionario r;
  r.strCveClasif = QStringLiteral("FFJF");
  r.strFfjfAr = QStringLiteral("S");
  r.strFfjfRp = QStringLiteral("N");
  DatosGuardado d;
  d.nra = kNraA;
  d.anio = 2012;
  // The NRA is padded here, and the activity below too, to check that both are stored without the
  // spaces.
  d.fila = Construye_Fila(r, 0, 3, QStringLiteral(" ") + kNraA + QStringLiteral(" "), false);
  d.actualizaActividad = true;
  d.claseActividad = QStringLiteral(" LQ ");
  d.seccionesAplicables = "Sección I y II." + S + "Sección III." + S;
  d.seccionesObligadas = QStringLiteral("Sección V");
  // An outcome recorded earlier stays as it was.
  Ejecuta(
      "INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok, ctre_msj) VALUES (?, 7, '1', 'bien')",
      {kA});
  // The second save meets the row and criteria left by the first and must reuse them instead of
  // adding more.
  Guarda_Clasificacion(Base(), d);
  Guarda_Clasificacion(Base(), d);

  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?", {kA}), 1);
  auto rs = Base().OpenRecordset(QStringLiteral("SELECT * FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?"), {kA},
                                 db::dbOpenSnapshot);
  // The option index passed was 0 and the stored value is 1, so the column counts from one; the
  // sector, 3, is stored unchanged.
  EXPECT_EQ(rs[QStringLiteral("mcla_clas_clave")].toInt(), 1);
  EXPECT_EQ(rs[QStringLiteral("csec_cve_sector")].toInt(), 3);
  EXPECT_EQ(rs[QStringLiteral("mcla_nra")].toString(), kNraA);
  EXPECT_EQ(rs[QStringLiteral("clas_cuest_clave")].toString(), "FFJF");
  EXPECT_EQ(rs[QStringLiteral("mcla_sector_seccarep")].toString(), "sec12");
  // strFfjfAr is "S", which fills this column with "sec3"; strFfjfRp is "N", which leaves
  // mcla_Dentro_RmeRsu NULL.
  EXPECT_EQ(rs[QStringLiteral("mcla_dentro_ar_seccarep")].toString(), "sec3");
  EXPECT_TRUE(rs[QStringLiteral("mcla_Dentro_RmeRsu")].isNull());
  EXPECT_EQ(rs[QStringLiteral("mcla_datosgral_seccarep")].toString(), "secreg");
  EXPECT_TRUE(rs[QStringLiteral("mcla_ReportaS6_SeccArep")].isNull());
  rs.Close();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ? AND esta_ca = 'LQ'", {kNraA}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ? AND esta_ca IS NULL", {kNraB}), 1);
  for (const char* g : {"secreg", "sec12", "sec3", "sec5"})
    EXPECT_EQ(Criterios(kA, QString::fromLatin1(g)), CriteriosCatalogo(QString::fromLatin1(g))) << g;
  EXPECT_EQ(Criterios(kA, QStringLiteral("sec4142")), 0);
  EXPECT_EQ(
      Cuenta("SELECT COUNT(*) FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = 7 AND ctre_ok = '1' "
             "AND ctre_msj = 'bien'",
             {kA}),
      1);
  // A criterion still marked '0' must carry no message; only the outcome recorded beforehand has
  // one.
  EXPECT_EQ(
      Cuenta("SELECT COUNT(*) FROM CRITREPORT WHERE ctre_clve_sis = ? AND ctre_ok = '0' AND ctre_msj IS NOT "
             "NULL",
             {kA}),
      0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CRITREPORT WHERE ctre_clve_sis = ?", {kB}), 0);
}

TEST_F(Clasificacion, UnFalloNoGuardaNada) {
  ReglasCuestionario r;
  r.strCveClasif = QStringLiteral("MRME_MRSU");
  r.strMrpAr = QStringLiteral("S");
  DatosGuardado d;
  d.nra = kNraA;
  d.anio = 2012;
  d.fila = Construye_Fila(r, 2, 0, kNraA, false);
  d.seccionesAplicables = "Sección 4.1.1 y 4.1.2" + S;
  d.seccionesObligadas = QStringLiteral("Sección V");
  // The purge meets a missing table after the row and the criteria were written.
  Ejecuta("DROP TABLE TOTOTEMISA");
  EXPECT_THROW(Guarda_Clasificacion(Base(), d), db::ErrorBD);
  // Empty tables here show that the row, the criteria and the purge share one transaction, undone
  // as a whole.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MOVSCLASIFICA"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CRITREPORT"), 0);
  // Both reports must still hold all their sample rows, so deletions made before the failing table
  // were undone too.
  EXPECT_EQ(Quedan(kA), Quedan(kB));
  // A report without a header stores nothing either.
  d.nra = QStringLiteral("NRA_INEXISTE");
  // The dropped table is still missing, so the error type alone would not tell this failure from
  // the previous one; the number does. ADD_FAILURE is reached only if the save returns.
  try {
    Guarda_Clasificacion(Base(), d);
    ADD_FAILURE();
  } catch (const db::ErrorBD& e) {
    EXPECT_EQ(e.Number(), 3021);
  }
}

TEST(FilaClasificacion, ColumnasPorCategoria) {
  core::Reinicia_Globales();
  ReglasCuestionario r;
  r.strCveClasif = QStringLiteral("ND");
  r.strNiRp = QStringLiteral("S");
  r.SetOpcion(6, true);
  FilaClasificacion nd = Construye_Fila(r, 12, 0, QStringLiteral("X"), true);
  QStringList columnas;
  // The comparison covers order as well as content. mcla_clas_clave is not among the columns,
  // although the option index is passed in.
  for (const auto& par : nd.columnas) columnas << par.first;
  EXPECT_EQ(columnas, (QStringList{"csec_cve_sector", "mcla_nra", "clas_cuest_clave", "mcla_noindica",
                                   "mcla_noindica_rp", "mcla_noindica_seccarep", "mcla_noindica_nota",
                                   "mcla_ReportaS5_seccarep", "mcla_datosgral_seccarep"}));
  EXPECT_TRUE(nd.Valor("mcla_noindica_nota")
                  .toString()
                  .endsWith("determinar si su categoría es como grande generador."));
  EXPECT_EQ(Grupos_Criterios(nd), (QStringList{"secreg", "sec4142", "sec5"}));

  r.strCveClasif = QStringLiteral("MPGRP");
  r.strGgrpRt = QStringLiteral("S");
  r.strGgrpAr = QStringLiteral("N");
  // The same rules object is reused, so answers from the ND case are still set; the category picks
  // the ones that count.
  FilaClasificacion mp = Construye_Fila(r, 10, 2, QStringLiteral("X"), true);
  // The last argument, true, yields "sec6" here, while the ND row above was built with true as
  // well and has no such column.
  EXPECT_EQ(mp.Valor("mcla_ReportaS6_SeccArep").toString(), "sec6");
  EXPECT_EQ(mp.Valor("mcla_Aterceros_RmeRsu").toString(), "sec412");
  EXPECT_FALSE(mp.Tiene("mcla_MPG_Dar"));
  EXPECT_EQ(mp.columnas.back().first, "mcla_Aterceros_RmeRsu");
  EXPECT_EQ(Grupos_Criterios(mp), (QStringList{"secreg", "sec4142", "sec5"}));

  r.strCveClasif = QStringLiteral("MRME_MRSU");
  // strGgrpRt is still "S" from the MPGRP case, yet it must add no mcla_Aterceros_RmeRsu here, and
  // without that column "sec4142" is not among the groups.
  FilaClasificacion mr = Construye_Fila(r, 2, 0, QStringLiteral("X"), false);
  EXPECT_FALSE(mr.Tiene("mcla_Aterceros_RmeRsu"));
  EXPECT_EQ(Grupos_Criterios(mr), (QStringList{"secreg", "sec5"}));
}

}  // namespace
}  // namespace zqv::clasificacion
