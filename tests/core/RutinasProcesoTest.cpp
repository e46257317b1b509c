/*
 * Checks three process routines against a database that each test fills with its own rows. One
 * names the processes of a diagram that no input covers, one lists the equipment of a process
 * found by number or by name, and one deletes water discharges without a parent row. The report
 * under test is G().gsReporte[0]; rows under a second key, otra000015, show that the first and the
 * last stay within it. Results are read from the returned text or by counting the rows left.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "core/RutinasProceso.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::core {
namespace {

class RutinasProcesoTest : public pruebas::BaseAbierta {
 protected:
  void Proceso(int numero, const QString& nombre, const QString& clave = {}) {
    Inserta(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn) VALUES (?, ?, ?)"),
            {clave.isEmpty() ? G().gsReporte[0] : clave, numero, nombre});
  }
};

TEST_F(RutinasProcesoTest, ProcesosFaltantesEnCualquierOrden) {
  Proceso(1, QStringLiteral("Fundición"));
  Proceso(2, QStringLiteral("Moldeo"));
  Proceso(3, QStringLiteral("Pintura"));
  // Process 1 now has a name in each of two reports. A lookup by number alone could return this
  // one where Fundición is expected.
  Proceso(1, QStringLiteral("De otro reporte"), QStringLiteral("otra000015"));
  // In both lists a comma and a blank follow each number, and nA and nB say how many numbers each
  // holds. The names come in the diagram's order: with 2 covered, the diagram 3, 1, 2 gives
  // Pintura before Fundición. A process without a DESCPRO row adds neither a name nor a separator.
  struct {
    const char* insumos;
    short nA;
    const char* diagrama;
    short nB;
    const char* esperado;
  } casos[] = {
      {"2, 3, ", 2, "1, 2, 3, ", 3, "Fundición"},
      {"3, 2, ", 2, "2, 3, 1, ", 3, "Fundición"},
      {"2, ", 1, "3, 1, 2, ", 3, "Pintura, Fundición"},
      {"1, 2, 3, ", 3, "1, 2, 3, ", 3, ""},
      {"", 0, "1, 2, 3, ", 3, ""},
      {"2, ", 1, "4, 1, ", 2, "Fundición"},  // process 4 has no diagram row
  };
  for (const auto& c : casos)
    EXPECT_EQ(
        Lista_Procesos_Faltantes(QString::fromLatin1(c.insumos), QString::fromLatin1(c.diagrama), c.nA, c.nB),
        QString::fromUtf8(c.esperado))
        << c.insumos << " / " << c.diagrama;
}

// A diagram of more processes than a 16-bit count holds still names the one that no input covers.
TEST_F(RutinasProcesoTest, ProcesosFaltantesDeUnDiagramaDeMuchosProcesos) {
  Proceso(2, QStringLiteral("Moldeo"));
  constexpr int kProcesos = 40000;
  QString todos, cubiertos;
  // 40000 exceeds 32767, the most a signed 16-bit count can hold. Every number but 2 goes into
  // cubiertos, so it holds 39999, the count passed as kProcesos - 1.
  for (int p = 1; p <= kProcesos; ++p) {
    todos += QString::number(p) + QStringLiteral(", ");
    if (p != 2) cubiertos += QString::number(p) + QStringLiteral(", ");
  }
  EXPECT_EQ(Lista_Procesos_Faltantes(cubiertos, todos, kProcesos - 1, kProcesos), QStringLiteral("Moldeo"));
}

TEST_F(RutinasProcesoTest, EquiposDelProcesoPorNumeroOPorNombre) {
  const QString clave = G().gsReporte[0];
  Proceso(5, QStringLiteral("Caldera d'agua"));
  for (int punto : {1, 2}) Inserta(QStringLiteral("INSERT INTO PGENER VALUES (?, 5, ?)"), {clave, punto});
  Inserta(QStringLiteral("INSERT INTO PGENER VALUES (?, 6, 3)"), {clave});
  Inserta(QStringLiteral(
              "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_o_eqac) VALUES (?, ?, ?, ?)"),
          {clave, 1, QStringLiteral("028"), QStringLiteral("  ")});
  Inserta(QStringLiteral(
              "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_o_eqac) VALUES (?, ?, ?, ?)"),
          {clave, 2, QStringLiteral("029"), QStringLiteral("Horno rotatorio")});
  Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb) VALUES (?, 3, '028')"),
          {clave});

  // Point 1 has only blanks in prco_o_eqac, so its code stands without a colon; point 2 has text
  // there, which gives 029:Horno rotatorio. The quoted descriptions are not among the rows
  // inserted here.
  const QString esperado =
      QStringLiteral("028 'Caldera', 029:Horno rotatorio 'Calentador de fluido térmico'");
  EXPECT_EQ(Lista_Equipos_Del_Proceso(QString(), QStringLiteral("5")), esperado);
  // The name typed in the diagram, apostrophe included, is a bound value.
  EXPECT_EQ(Lista_Equipos_Del_Proceso(QStringLiteral("Caldera d'agua"), QString()), esperado);
  EXPECT_EQ(Lista_Equipos_Del_Proceso(QStringLiteral("No existe"), QString()), QString());
  EXPECT_EQ(Lista_Equipos_Del_Proceso(QString(), QString()), QString());
  EXPECT_EQ(Lista_Equipos_Del_Proceso(QString(), QStringLiteral("6")), QStringLiteral("028 'Caldera'"));
}

TEST_F(RutinasProcesoTest, DepuraDescargasBorraSoloLasHuerfanasDelReporte) {
  const QString clave = G().gsReporte[0];
  const QString otra = QStringLiteral("otra000015");
  for (int d : {1, 3})
    Inserta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des) VALUES (?, ?)"), {clave, d});
  // The other report gets the same discharges but no DESAGRE row, so a purge not limited to the
  // current key would empty it.
  for (const QString& k : {clave, otra}) {
    for (int d : {1, 2, 3}) {
      Inserta(QStringLiteral("INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para) VALUES (?, ?, 1)"),
              {k, d});
      Inserta(QStringLiteral("INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa) VALUES (?, ?, 'x')"),
              {k, d});
    }
  }
  // A discharge known only to the operation table goes as well.
  Inserta(QStringLiteral("INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa) VALUES (?, 4, 'x')"),
          {clave});

  Depura_Descargas_Agua();

  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT COUNT(*) FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_des IN (2, 4)"),
             {clave}),
      0);
  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT COUNT(*) FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_des IN (2, 4)"),
             {clave}),
      0);
  // Discharges 1 and 3 have their DESAGRE row and stay, hence 2 in each table; the other report
  // keeps its 3.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM EMIDESAGUA WHERE emag_clve_sis = ?"), {clave}), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM OPEMIAGUA WHERE opag_clve_sis = ?"), {clave}), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM EMIDESAGUA WHERE emag_clve_sis = ?"), {otra}), 3);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM OPEMIAGUA WHERE opag_clve_sis = ?"), {otra}), 3);
}

}  // namespace
}  // namespace zqv::core
