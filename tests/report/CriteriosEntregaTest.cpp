/*
 * Checks how the delivery judges criteria 12, 134 and 184 of a report and what it stores about
 * them. Tests put rows in an open test database, then call one check directly or run
 * Registra_Criterios_Entrega, which writes a mark and a message into CRITREPORT for Resultado to
 * read back. Filas_Criterios has to run before that registration, because the delivery updates
 * criterion rows and adds none. The report key and registration number come from the program's
 * globals, so rows and checks meet through them. The last test works on a plain vector and needs
 * no database.
 */
#include <gtest/gtest.h>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "report/CriteriosEntrega.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::report {
namespace {

// Fixture whose helpers tie each row to the current report, so a test states just the values that
// matter to it.
class CriteriosEntregaTest : public pruebas::BaseAbierta {
 protected:
  // The base fixture goes first because the inserts below need its open database. Each message row
  // is deleted before it is inserted, so a criterion has one known text. Its "X (A,B,C)" is the
  // part that criterion 134 replaces with the discharges and parameters found.
  void SetUp() override {
    BaseAbierta::SetUp();
    Encabezado();
    for (int id : {12, 134, 184}) {
      Inserta(QStringLiteral("DELETE FROM REPERRTAB WHERE rpcr_id_crit = ?"), {id});
      Inserta(
          QStringLiteral("INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_msg, rpcr_Presenta) VALUES (?, ?, '1')"),
          {id, QStringLiteral("Mensaje %1: X (A,B,C) fuera").arg(id)});
    }
  }
  // Left out of SetUp on purpose: one test needs a report without criterion rows. No mark or
  // message is given here, so what Resultado reads afterwards was written by the delivery.
  void Filas_Criterios() {
    for (int id : {12, 134, 184})
      Inserta(QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, ?)"),
              {Clave(), id});
  }
  QString Clave() const { return core::G().gsReporte[0]; }
  QString Nra() const { return core::G().gsReporte[1]; }
  // Reads the first record without testing for an empty set, so the criterion's row must exist:
  // call Filas_Criterios first. The pair is mark then message, with "1" for passed and "0" for
  // failed.
  std::pair<QString, QString> Resultado(int id) {
    auto rs = Base().OpenRecordset(
        QStringLiteral(
            "SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
        {Clave(), id}, db::dbOpenSnapshot);
    return {rs[QStringLiteral("ctre_ok")].toString(), rs[QStringLiteral("ctre_msj")].toString()};
  }
  void Descarga(int d, const QString& tipo) {
    Inserta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo) VALUES (?, ?, ?)"),
            {Clave(), d, tipo});
  }
  // One id joins both catalogues: norm and limits in the first, printed name in the second. Rows
  // already under that id are removed, or a second limit or name could take part in the
  // comparison.
  void Parametro(int id, const QString& norma, QVariant limEmi, QVariant limTrans, const QString& nombre) {
    Inserta(QStringLiteral("DELETE FROM CATCONAG WHERE ctca_id = ?"), {id});
    Inserta(QStringLiteral(
                "INSERT INTO CATCONAG (ctca_id, ctca_nom, ctca_lmp_emi, ctca_lmp_trans) VALUES (?, ?, ?, ?)"),
            {id, norma, limEmi, limTrans});
    Inserta(QStringLiteral("DELETE FROM CATPARDESAG WHERE ctpd_id = ?"), {id});
    Inserta(QStringLiteral("INSERT INTO CATPARDESAG (ctpd_id, ctpd_desc) VALUES (?, ?)"), {id, nombre});
  }
  void Emision(int d, int p, const QVariant& conc) {
    Inserta(QStringLiteral(
                "INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc) VALUES (?, ?, ?, ?)"),
            {Clave(), d, p, conc});
  }
};

// The criterion fails when the year of the start date is later than the report's: 1/1/2016 against
// 2015 fails, 31/12/2014 passes. A Null, a bare "2016" and a date with an unreadable year all
// pass, since a missing or malformed date is not judged here.
TEST_F(CriteriosEntregaTest, InicioDeOperacionContraAnioDelReporte) {
  struct Caso {
    QVariant fiop;
    bool falla;
  };
  const Caso casos[] = {{QStringLiteral("21/03/2015"), false},
                        {QStringLiteral("1/1/2016"), true},
                        {QVariant(), false},
                        {QStringLiteral("2016"), false},
                        {QStringLiteral("1/1/abcd"), false},
                        {QStringLiteral("31/12/2014"), false}};
  for (const Caso& c : casos) {
    Inserta(QStringLiteral("DELETE FROM ESTABLE"), {});
    Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, '2015', ?)"),
            {Nra(), c.fiop});
    EXPECT_EQ(Falla_Criterio12(Base(), Nra(), 2015), c.falla) << c.fiop.toString().toStdString();
  }
  // With no establishment row at all there is no date to compare, and the criterion passes.
  Inserta(QStringLiteral("DELETE FROM ESTABLE"), {});
  EXPECT_FALSE(Falla_Criterio12(Base(), Nra(), 2015));
}

TEST_F(CriteriosEntregaTest, ConcentracionesSobreElLimiteDeSuNorma) {
  // The two limits differ to show which one counts: for a discharge of type E, 10.5 exceeds the
  // emission limit of 10 but would pass against the transfer limit of 99.
  Parametro(9001, QStringLiteral("001"), 10.0, 99.0, QStringLiteral("Grasas"));
  Parametro(9002, QStringLiteral("003"), 5.0, 5.0, QStringLiteral("Plomo"));
  Parametro(9003, QStringLiteral("001"), QVariant(), QVariant(), QStringLiteral("Sin límite"));
  Parametro(9004, QStringLiteral("002"), 1.0, 1.0, QStringLiteral("Solo transferencia"));
  Descarga(2, QStringLiteral("E"));
  Descarga(3, QStringLiteral("E"));
  Descarga(4, QStringLiteral("E"));
  Descarga(5, QStringLiteral("X"));
  Emision(2, 9001, QStringLiteral("10.5"));  // above
  Emision(2, 9002, QStringLiteral("7"));     // above
  Emision(3, 9001, QStringLiteral("10"));    // equal: passes
  Emision(3, 9002, QStringLiteral("6"));     // above
  Emision(3, 9003, QStringLiteral("1000"));  // no limit
  Emision(3, 9004, QStringLiteral("1000"));  // another norm than the discharge's type
  Emision(4, 9002, QStringLiteral("0"));     // "0" never exceeds
  Emision(5, 9002, QStringLiteral("1000"));  // a type that is neither T nor E
  // The count is of parameters over their limit, not of discharges: two in discharge 2 and one in
  // discharge 3 make 3, while the text groups them under two discharge numbers.
  const Excesos134 r = Excesos_Criterio134(Base(), Clave());
  EXPECT_EQ(r.cuenta, 3);
  EXPECT_EQ(r.texto, QStringLiteral("2(Grasas, Plomo), 3(Plomo)"));

  Filas_Criterios();
  Registra_Criterios_Entrega();
  EXPECT_EQ(Resultado(134), std::make_pair(QStringLiteral("0"),
                                           QStringLiteral("Mensaje 134: 2(Grasas, Plomo), 3(Plomo) fuera")));
  EXPECT_EQ(Resultado(12), std::make_pair(QStringLiteral("1"), core::kCriterioCorrecto));
}

// The delivery judges 184 by itself: no window of the program is loaded in this test, so the
// establishment's activity comes from its registration data.
TEST_F(CriteriosEntregaTest, El184SeEvaluaSinNingunaVentana) {
  Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_ca) VALUES (?, '2015', 'QU')"),
          {Nra()});
  // This message has the "Y" that criterion 184 replaces with the names of the substances out of
  // range.
  Inserta(QStringLiteral("UPDATE REPERRTAB SET rpcr_msg = 'Internacional Aire: Y.' WHERE rpcr_id_crit = 184"), {});
  // Emptied so that the range added below is the one that decides. A table name cannot be a bound
  // parameter, hence the concatenation.
  for (const char* t : {"CAT_INTERN_TRI_NPRI_AIRE", "CAT_INTERN_TRI_NPRI_AGUA", "CAT_INTERN_TRI_NPRI_SUELO"})
    Inserta(QStringLiteral("DELETE FROM ") + QLatin1String(t), {});
  // Carbon dioxide, 2 t a year, against an international range for the activity.
  Inserta(QStringLiteral("INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid) "
                         "VALUES (?, 'BO', 1, 2, '3')"),
          {Clave()});
  // Replaces the range instead of adding another. The minimum stays at 1 kg, so the maximum alone
  // decides: 2 t are 2000 kg, over 1000 and under 5000.
  const auto rango = [&](double maximo) {
    Inserta(QStringLiteral("DELETE FROM CAT_INTERN_TRI_NPRI_AIRE"), {});
    Inserta(QStringLiteral("INSERT INTO CAT_INTERN_TRI_NPRI_AIRE (sus_ZOLP, CA_Asociados, "
                           "rango_minimo_Interna_Kg_año, rango_maximo_Interna_Kg_año) VALUES (?, 'QU', 1, ?)"),
            {QStringLiteral("Bióxido de Carbono"), maximo});
  };
  Filas_Criterios();
  rango(1000);
  Registra_Criterios_Entrega();
  EXPECT_EQ(Resultado(184),
            std::make_pair(QStringLiteral("0"), QStringLiteral("Internacional Aire: Bióxido de Carbono.")));
  rango(5000);
  // Run again on the same rows: the new verdict has to overwrite both the earlier "0" and its
  // message.
  Registra_Criterios_Entrega();
  EXPECT_EQ(Resultado(184), std::make_pair(QStringLiteral("1"), core::kCriterioCorrecto));
}

// Right after the program starts, with whatever activity an earlier report left behind, the ranges
// of the shipped catalogue are those of this establishment's activity; an establishment without
// an activity is held to no range. Carbon dioxide has ranges for LQ and LS only.
TEST_F(CriteriosEntregaTest, El184UsaLaActividadDelEstablecimientoAlEntregar) {
  Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio) VALUES (?, '2015')"), {Nra()});
  // Half a tonne: below the range of the activities it has one for.
  Inserta(QStringLiteral("INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid) "
                         "VALUES (?, 'BO', 1, 0.5, '3')"),
          {Clave()});
  Filas_Criterios();
  // The second case is the telling one: a leftover LQ would give "0", yet 5H has no range for this
  // substance and the result is "1". The third is its reverse, with nothing in memory and LQ in
  // the registration data.
  const struct {
    const char* antes;  // the activity held in memory before the delivery
    QVariant actividad;
    const char* resultado;
  } casos[] = {{"", QStringLiteral("5H"), "1"},
               {"LQ", QStringLiteral("5H"), "1"},
               {"", QStringLiteral("LQ"), "0"},
               {"", QVariant(), "1"}};
  for (const auto& c : casos) {
    core::G().gsActividad = QString::fromLatin1(c.antes);
    // No WHERE is needed, as the test works with a single establishment row.
    Inserta(QStringLiteral("UPDATE ESTABLE SET esta_ca = ?"), {c.actividad});
    Registra_Criterios_Entrega();
    EXPECT_EQ(Resultado(184).first, QString::fromLatin1(c.resultado))
        << c.antes << " -> " << c.actividad.toString().toStdString();
  }
}

// The start date in 2020 would fail criterion 12 for a 2015 report, so there is something to
// record, but without criterion rows the table must stay empty.
TEST_F(CriteriosEntregaTest, SinFilasDeCriteriosNoCambiaNada) {
  Inserta(
      QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, '2015', '1/1/2020')"),
      {Nra()});
  Inserta(QStringLiteral("INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid) "
                         "VALUES (?, 'BO', 1, 2, '3')"),
          {Clave()});
  Registra_Criterios_Entrega();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CRITREPORT")), 0);
}

// Names are matched whole, ignoring case and outer spaces: 1.5 + 2.5 + 1 gives 5.0 in the first
// entry. Repeats are blanked and not erased, so the positions and the size of 6 hold, and "Plomo,
// compuestos" stays apart from "Plomo total".
TEST(EliminaRepetidos, SumaEnElPrimeroYVaciaLosDemas) {
  std::vector<SustanciaCantidad> s = {{QStringLiteral("Plomo total"), 1.5},
                                      {QStringLiteral("Cadmio"), 2},
                                      {QStringLiteral(" PLOMO TOTAL"), 2.5},
                                      {QStringLiteral("Plomo, compuestos"), 4},
                                      {QString(), 7},
                                      {QStringLiteral("plomo total "), 1}};
  Elimina_Repetidos(s);
  EXPECT_EQ(s[0].nombre, QStringLiteral("Plomo total"));
  EXPECT_DOUBLE_EQ(s[0].cantidadKg, 5.0);
  EXPECT_TRUE(s[2].nombre.isEmpty());
  EXPECT_DOUBLE_EQ(s[2].cantidadKg, 0);
  EXPECT_TRUE(s[5].nombre.isEmpty());
  EXPECT_EQ(s[3].nombre, QStringLiteral("Plomo, compuestos"));
  EXPECT_DOUBLE_EQ(s[3].cantidadKg, 4);
  EXPECT_DOUBLE_EQ(s[4].cantidadKg, 7) << "an unnamed amount is no one's duplicate";
  EXPECT_EQ(s.size(), 6u);
}

}  // namespace
}  // namespace zqv::report
