#include <gtest/gtest.h>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace {

using zqv::core::Actualiza_Mensaje_Criterio;
using zqv::core::G;
using zqv::core::Registra_Resultado_Criterio;

const QString kClaveEvaluada = QStringLiteral("abcdef0015");

class Criterios : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    zqv::core::Reinicia_Globales();
    G().gdbBase = zqv::db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    G().gsReporte = {kClaveEvaluada, QStringLiteral("ABC01001111A")};
    auto& b = G().gdbBase;
    b.Execute(
        QStringLiteral("INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_msg, rpcr_Presenta) VALUES (9001, ?, 'A')"),
        {QStringLiteral("La capacidad debe ser >= producción.")}, zqv::db::dbFailOnError);
    // 9002 has a report row but no catalogue row; 9003 belongs to another report only.
    for (int n : {9001, 9002})
      b.Execute(QStringLiteral("INSERT INTO CRITREPORT VALUES (?, ?, '0', 'previo')"), {kClaveEvaluada, n},
                zqv::db::dbFailOnError);
    b.Execute(QStringLiteral("INSERT INTO CRITREPORT VALUES ('zzzzzz0015', 9003, '0', 'previo')"),
              zqv::db::dbFailOnError);
  }
  void TearDown() override {
    G().gdbBase.Close();
    zqv::core::Reinicia_Globales();
  }

  // ctre_ok and ctre_msj of a report's row, or "sin fila".
  QString Fila(const QString& clave, int n) {
    auto rs = G().gdbBase.OpenRecordset(
        QStringLiteral(
            "SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
        {clave, n}, zqv::db::dbOpenSnapshot);
    if (rs.Eof()) return QStringLiteral("sin fila");
    return rs[QStringLiteral("ctre_ok")].toString() + QLatin1Char('|') +
           rs[QStringLiteral("ctre_msj")].toString();
  }
  int Filas() {
    auto rs = G().gdbBase.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM CRITREPORT"), {},
                                        zqv::db::dbOpenSnapshot);
    return rs.Fields(0).Value().toInt();
  }

  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(Criterios, SondeoDevuelveMensajeYPresentaSinEscribir) {
  EXPECT_EQ(Registra_Resultado_Criterio(9001, ""), "La capacidad debe ser >= producción.$A");
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "0|previo");
}

TEST_F(Criterios, ResultadoSeGuardaSinBlancos) {
  EXPECT_EQ(Registra_Resultado_Criterio(9001, "  1 "), "La capacidad debe ser >= producción.$A");
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "1|previo");
}

TEST_F(Criterios, CriterioAjenoAlReporteNoDevuelveNiEscribeNada) {
  const int antes = Filas();
  EXPECT_EQ(Registra_Resultado_Criterio(9003, "0"), "");
  Actualiza_Mensaje_Criterio(9003, "algo");
  EXPECT_EQ(Filas(), antes);
  EXPECT_EQ(Fila(QStringLiteral("zzzzzz0015"), 9003), "0|previo");
}

TEST_F(Criterios, CriterioFueraDelCatalogoDevuelvePesoYGuarda) {
  EXPECT_EQ(Registra_Resultado_Criterio(9002, "1"), "$");
  EXPECT_EQ(Fila(kClaveEvaluada, 9002), "1|previo");
}

TEST_F(Criterios, MensajeVacioNoCambiaYApostrofoSeGuardaTalCual) {
  Actualiza_Mensaje_Criterio(9001, "");
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "0|previo");
  Actualiza_Mensaje_Criterio(9001, "  El equipo 'Caldera d'O' no tiene chimenea ");
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "0|El equipo 'Caldera d'O' no tiene chimenea");
}

TEST_F(Criterios, SinReporteAbiertoNadaSeEscribe) {
  G().gsReporte[0].clear();
  EXPECT_EQ(Registra_Resultado_Criterio(9001, "1"), "");
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "0|previo");
}

// A report key is program data, but it is bound: a key of any shape cannot reach other rows.
TEST_F(Criterios, ClaveConApostrofoNoAlcanzaOtrasFilas) {
  G().gsReporte[0] = QStringLiteral("x' OR '1'='1");
  EXPECT_EQ(Registra_Resultado_Criterio(9001, "1"), "");
  Actualiza_Mensaje_Criterio(9001, "nuevo");
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "0|previo");
  EXPECT_EQ(Fila(QStringLiteral("zzzzzz0015"), 9003), "0|previo");
}

// The registration criteria apply to every report: one recorded before the questionnaire has
// created the report's rows is kept; a criterion that depends on the classification is not.
TEST_F(Criterios, UnCriterioDeRegistroSeGuardaAntesDeLaClasificacion) {
  G().gdbBase.Execute(
      QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, '2015')"),
      {kClaveEvaluada, G().gsReporte[1]}, zqv::db::dbFailOnError);
  const int antes = Filas();
  EXPECT_TRUE(Registra_Resultado_Criterio(7, "").endsWith("$A"));
  EXPECT_EQ(Fila(kClaveEvaluada, 7), "sin fila");
  EXPECT_TRUE(Registra_Resultado_Criterio(7, " 1").endsWith("$A"));
  Actualiza_Mensaje_Criterio(7, zqv::core::kCriterioCorrecto);
  EXPECT_EQ(Fila(kClaveEvaluada, 7), "1|" + zqv::core::kCriterioCorrecto);
  EXPECT_EQ(Registra_Resultado_Criterio(21, "1"), "");
  EXPECT_EQ(Fila(kClaveEvaluada, 21), "sin fila");
  EXPECT_EQ(Filas(), antes + 1);

  // Without the report's header there is no report to record for.
  G().gsReporte[0] = QStringLiteral("zzzzzz0015");
  EXPECT_EQ(Registra_Resultado_Criterio(9, "1"), "");
  EXPECT_EQ(Fila(QStringLiteral("zzzzzz0015"), 9), "sin fila");
}

// The one way a save records a criterion: probe, then "1" with the pass text or "0" with the
// catalogue message as the caller completes it; a report without the criterion is left alone.
TEST_F(Criterios, AnotaRegistraPaseOFalloConSuMensaje) {
  using zqv::core::Anota_Criterio;
  // The viewer and the check list show this text as it stands.
  EXPECT_EQ(zqv::core::kCriterioCorrecto, QStringLiteral("Criterio correcto"));

  auto a = Anota_Criterio(9001, false, [](QString m) { return m.replace("capacidad", "potencia"); });
  EXPECT_TRUE(a.aplica && a.fallo && !a.alto);
  EXPECT_EQ(a.bandera, "A");
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "0|La potencia debe ser >= producción.");

  a = Anota_Criterio(9001, true);
  EXPECT_TRUE(a.aplica && !a.fallo);
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "1|" + zqv::core::kCriterioCorrecto);

  // The completer may be handed the whole answer, flag included.
  a = Anota_Criterio(9001, false, [](const QString& m) { return m; }, true);
  EXPECT_EQ(a.mensaje, "La capacidad debe ser >= producción.$A");

  // A failure under the blocking flag stores the outcome only.
  Actualiza_Mensaje_Criterio(9001, "previo");
  a = Anota_Criterio(9001, false, {}, false, QLatin1Char('A'));
  EXPECT_TRUE(a.alto);
  EXPECT_EQ(Fila(kClaveEvaluada, 9001), "0|previo");

  const int antes = Filas();
  a = Anota_Criterio(9003, false);
  EXPECT_FALSE(a.aplica || a.fallo);
  EXPECT_EQ(Filas(), antes);
  EXPECT_EQ(Fila(QStringLiteral("zzzzzz0015"), 9003), "0|previo");
}

}  // namespace
