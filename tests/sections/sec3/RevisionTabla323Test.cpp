/*
 * Runs the criteria that review discharge volumes, parameter loads and totals, each on a small set
 * of records inserted by the fixture's helpers. A criterion reads what is stored for the report's
 * key and returns whether it passes and, for some, the list of discharges at fault. The tests
 * therefore insert, evaluate, change one record with SQL and evaluate again. The pairs hold the
 * result for type "E" discharges first and for type "T" second.
 */
#include "sections/sec3/datos/RevisionTabla323.h"
#include "tests/sections/sec1/tablas/TablasPrueba.h"

namespace zqv::pruebas {
namespace {

class RevisionTabla323 : public Tablas {
 protected:
  void Descarga(int numero, const QString& tipo, const QVariant& volumen) {
    Inserta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_volu) VALUES (?, ?, ?, ?)"),
            {Clave(), numero, tipo, volumen});
  }
  void Parametro(int numero, int para, const QVariant& conc, const QVariant& emis) {
    Inserta(QStringLiteral("INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc, emag_emis) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {Clave(), numero, para, conc, emis});
  }
  void Total(int para, const QVariant& emis) {
    Inserta(QStringLiteral("INSERT INTO TOTEMISAGUA (toea_clve_sis, toea_para, toea_emis) VALUES (?, ?, ?)"),
            {Clave(), para, emis});
  }
  void Origen(int numero, const QString& codigo) {
    Inserta(QStringLiteral("INSERT INTO TIPODESC (tide_clve_sis, tide_des_dagr, tide_dagr_tipo, tide_clve) "
                           "VALUES (?, ?, 'E', ?)"),
            {Clave(), numero, codigo});
  }
  // This is an update, so it relies on the report already having its CTTRACED record; without one
  // the statement would match nothing.
  void VolumenTotal(const QVariant& v) {
    Inserta(QStringLiteral("UPDATE CTTRACED SET ctcd_volu_tota = ? WHERE ctcd_clve_sis = ?"), {v, Clave()});
  }
};

TEST_F(RevisionTabla323, BalanceDeVolumenEnMetrosCubicos) {
  // A report with no discharges passes.
  EXPECT_TRUE(sec3::Criterio125(Base(), Clave()).pasa);
  Descarga(1, "E", 100064);
  Parametro(1, 2, "1", "100064");
  Descarga(2, "E", 500);  // no parameter rows: not added
  Descarga(3, "T", 900);
  // Stored volumes are divided by 1000 before comparing: 100064 becomes 100.064. Adding discharges
  // 2 and 3 would give 101.464 and break the balance.
  VolumenTotal(100.064);
  EXPECT_TRUE(sec3::Criterio125(Base(), Clave()).pasa);
  VolumenTotal(100.5);
  EXPECT_FALSE(sec3::Criterio125(Base(), Clave()).pasa);
}

TEST_F(RevisionTabla323, CargasDentroDelDosPorCientoDeConcentracionPorVolumen) {
  struct Caso {
    const char* carga;
    bool pasa;
  };
  for (const Caso c : {Caso{"1960", true}, Caso{"2040", true}, Caso{"1959.9", false}, Caso{"2040.1", false}}) {
    // Each case inserts discharge 4 again, so the records of the previous one have to go first.
    Base().Execute(QStringLiteral("DELETE FROM DESAGRE"), db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM EMIDESAGUA"), db::dbFailOnError);
    Descarga(4, "E", 1000);
    // 2 times 1000 gives an expected load of 2000, and 2 % of it is 40: 1960 and 2040 are the last
    // values accepted. The "ND" row has no number to multiply and is not judged.
    Parametro(4, 2, "2", c.carga);
    Parametro(4, 3, "ND", "5");
    const auto r = sec3::Criterio128(Base(), Clave());
    EXPECT_EQ(r.pasa, c.pasa) << c.carga;
    EXPECT_EQ(r.lista, c.pasa ? QStringList{} : QStringList{"4(Grasas y aceites)"}) << c.carga;
  }
}

TEST_F(RevisionTabla323, TotalesContraEmisionesCuentanCadaDescargaUnaVez) {
  Descarga(1, "E", 10);
  Descarga(2, "E", 10);
  Descarga(3, "E", 10);  // no origin: not added
  Origen(1, "A");
  Origen(1, "B");
  Origen(2, "A");
  Parametro(1, 2, "1", "100");
  Parametro(2, 2, "1", "50");
  Parametro(3, 2, "1", "70");
  // 100 + 50 is 150. Counting discharge 1 once for each of its two origins would give 250, and
  // adding discharge 3 would bring in another 70.
  Total(2, 150);
  EXPECT_TRUE(sec3::Criterio133(Base(), Clave()).pasa);
  Base().Execute(QStringLiteral("UPDATE TOTEMISAGUA SET toea_emis = 160"), db::dbFailOnError);
  EXPECT_FALSE(sec3::Criterio133(Base(), Clave()).pasa);
}

TEST_F(RevisionTabla323, ParametrosDeNormaLlenosYDentroDeLimites) {
  Descarga(1, "E", 1000);
  Descarga(2, "T", 0);
  // "NA" counts as filled in, while the Null concentration and load of discharge 2 do not, which
  // is why only the "T" result lists a discharge.
  Parametro(1, 2, "NA", "0.5");
  Parametro(1, 3, "1", "1000");
  Parametro(2, 2, QVariant(), QVariant());
  Parametro(2, 17, "1", "1");
  const auto [e, t] = sec3::Criterios127_206(Base(), Clave());
  EXPECT_TRUE(e.pasa);
  EXPECT_FALSE(t.pasa);
  EXPECT_EQ(t.lista, QStringList{"2"});
  EXPECT_FALSE(sec3::Criterio131(Base(), Clave()).pasa);
  // Grease limit 15 for emissions: 15 passes, 15.1 fails.
  Base().Execute(QStringLiteral("UPDATE EMIDESAGUA SET emag_conc = '15' WHERE emag_des = 1 AND emag_para = 2"),
                 db::dbFailOnError);
  EXPECT_TRUE(sec3::Criterio134(Base(), Clave()).lista.isEmpty());
  Base().Execute(QStringLiteral("UPDATE EMIDESAGUA SET emag_conc = '15.1' WHERE emag_des = 1 AND emag_para = 2"),
                 db::dbFailOnError);
  const auto r = sec3::Criterio134(Base(), Clave());
  EXPECT_FALSE(r.pasa);
  // A finding names the discharge and, in parentheses, the parameter that exceeds its limit.
  EXPECT_EQ(r.lista, QStringList{"1(Grasas y aceites)"});

  // Completeness: all "NA" lists the discharge; one complete parameter clears it.
  Base().Execute(QStringLiteral("DELETE FROM EMIDESAGUA WHERE emag_des = 1"), db::dbFailOnError);
  Parametro(1, 2, "NA", "NA");
  Parametro(1, 3, "NA", "NA");
  EXPECT_EQ(sec3::Criterios132_207(Base(), Clave()).first.lista, QStringList{"1"});
  // Parameter 2 keeps its "NA" in both fields, so a single complete parameter is enough for the
  // discharge.
  Base().Execute(QStringLiteral("UPDATE EMIDESAGUA SET emag_conc = '1', emag_emis = '1000' WHERE emag_des = 1 AND "
                                "emag_para = 3"),
                 db::dbFailOnError);
  // The total of 5 is far from the load of 1000, yet this criterion passes: it looks at
  // completeness and not at agreement.
  Total(3, 5);
  EXPECT_TRUE(sec3::Criterios132_207(Base(), Clave()).first.pasa);
}

}  // namespace
}  // namespace zqv::pruebas
