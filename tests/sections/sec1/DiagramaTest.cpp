/*
 * Checks the process diagram at two levels: the plain tests build a Diagrama in memory and examine
 * its nodes, links and texts, while the AlmacenDiagramaTest fixture saves drawings to a database
 * and loads them again. Node indexes start at 1, and a process takes fourteen consecutive ones,
 * its box first, which is why offsets such as b + 10 recur. In the fixture, Dibuja makes the
 * shared drawing, Describe turns a drawing into comparable text and Procesos does the same for the
 * rows of DESCPRO. Saving also writes the assigned process numbers into the drawing, so several
 * tests save the same object twice.
 */
#include <gtest/gtest.h>

#include "core/ErrorSistema.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::diagrama {
namespace {

// Adds up the outgoing links of every node, hidden ones included.
int Enlaces(const Diagrama& d) {
  int n = 0;
  for (int i = 1; i <= d.Count(); ++i) n += int(d.Node(i).Salientes().size());
  return n;
}

// The connector added first takes index 1, so the process box gets 2 and the group fills 2 to 15.
// This shows that companions are found relative to the box and not at fixed indexes.
TEST(GrupoProceso, SeColocaEnSusMinimosConSusTreceCompanerosOcultos) {
  Diagrama d;
  Agrega_Conector(d, 3000, 3000, true);
  const int b = Agrega_Proceso(d, 100, 100, true);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(d.Count(), 15);
  EXPECT_EQ(Enlaces(d), 26);
  const Nodo& caja = d.Node(b);
  EXPECT_EQ(caja.left, 520);
  EXPECT_EQ(caja.top, 620);
  EXPECT_EQ(caja.tag, "Proceso");
  struct Caso {
    int desplazamiento;
    float left, top;
  } casos[] = {{1, 120, 570}, {4, 2070, 120}, {10, 910, 640}, {11, 2420, 270}};
  // Companions follow the corrected corner, not the 100, 100 asked for: with the box at 520, 620,
  // offset 1 lies 400 to the left and 50 above, giving 120, 570.
  for (const Caso& c : casos) {
    EXPECT_EQ(d.Node(b + c.desplazamiento).left, c.left) << c.desplazamiento;
    EXPECT_EQ(d.Node(b + c.desplazamiento).top, c.top) << c.desplazamiento;
  }
  // Offset 10 is the one companion visible from the start; it is the label that carries the
  // process number. Only the companions tagged SalAire can be selected.
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(d.Node(b + i).hidden, i != 10) << i;
    EXPECT_EQ(d.Node(b + i).selectable, d.Node(b + i).tag == "SalAire") << i;
  }
  EXPECT_EQ(d.Node(b + 10).tag, "x");
  for (const auto& e : caja.Salientes()) EXPECT_TRUE(e->hidden && !e->selectable);
}

// With false as last argument the current node becomes the process box. Its left of 450 is raised
// to 520, so the 600 passed in is not what places it, and its size grows from 1000 by 300 to 1400
// by 800.
TEST(GrupoProceso, UnaCajaDibujadaSeAjustaYUnFalloNoAgregaNada) {
  Diagrama d;
  Nodo& dibujada = d.AddNode(450, 900, 1000, 300);
  d.SetCurrentNode(&dibujada);
  const int b = Agrega_Proceso(d, 600, 900, false);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(d.Node(1).left, 520);
  EXPECT_EQ(d.Node(1).top, 900);
  EXPECT_EQ(d.Node(1).width, 1400);
  EXPECT_EQ(d.Node(1).height, 800);

  // Without a current node there is no box to adopt. The count stays at the 14 nodes of the first
  // group, so the error comes before anything is added.
  d.SetCurrentNode(nullptr);
  EXPECT_THROW(Agrega_Proceso(d, 600, 900, false), core::ErrorSistema);
  EXPECT_EQ(d.Count(), 14);
}

// The left of 400 is raised to 420, while the top of 400.5 is already high enough and keeps its
// fraction.
TEST(Conector, SeColocaEnSusMinimos) {
  Diagrama d;
  const int a = Agrega_Conector(d, 400, 400.5f, true);
  EXPECT_EQ(d.Node(a).left, 420);
  EXPECT_EQ(d.Node(a).top, 400.5f);
  EXPECT_EQ(d.Node(a).text, "Conector");
  EXPECT_EQ(d.Node(a).tag, "Conector");
}

// The helper writes the name on the box and the shown number on the label at b + 10, spacing the
// boxes 3000 apart.
TEST(ProcesosRepetidos, UnaLineaPorCajaQueRepiteElNumeroMostrado) {
  auto dibujo = [](std::vector<std::pair<QString, QString>> procesos) {
    auto d = std::make_unique<Diagrama>();
    float x = 1000;
    for (auto& [nombre, numero] : procesos) {
      const int b = Agrega_Proceso(*d, x, 1000, true);
      d->Node(b).text = nombre;
      d->Node(b + 10).text = numero;
      x += 3000;
    }
    return d;
  };
  // A line reads dash, number, name, three dashes, number. The box reported is the one that has a
  // later box with the same number, so Secado is listed and Molienda, the last, is not.
  EXPECT_EQ(Revisa_Procesos_Repetidos(*dibujo({{"Secado", "3"}, {"Molienda", "3"}})), "\r\n-3 Secado---3");
  EXPECT_EQ(Revisa_Procesos_Repetidos(*dibujo({{"Secado", "1"}, {"Molienda", "2"}})), "");
  // Two empty numbers count as equal.
  EXPECT_EQ(Revisa_Procesos_Repetidos(*dibujo({{"A", ""}, {"B", ""}})), "\r\n- A---");
  // Numbers are compared without surrounding spaces, so all three are 2. A and B each have a later
  // match and get one line each, even though A has two matches; C has none after it.
  EXPECT_EQ(Revisa_Procesos_Repetidos(*dibujo({{"A", " 2"}, {"B", "2"}, {"C", "2 "}})), "\r\n-2 A---2\r\n-2 B---2");
}

// Covers three ways of removing: the selection, a node with a link into it, and a null link. The
// counter avisos follows how often alQuitar is called.
TEST(Seleccion, QuitarNodosOEnlacesSueltaLaSeleccionYAvisaAntes) {
  Diagrama d;
  Nodo& a = d.AddNode(0, 0, 100, 100);
  Nodo& b = d.AddNode(500, 0, 100, 100);
  Nodo& c = d.AddNode(1000, 0, 100, 100);
  Enlace& ab = d.AddLink(a, b);
  Enlace& bc = d.AddLink(b, c);
  int avisos = 0;
  d.alQuitar = [&] { ++avisos; };
  // Cleared after the drawing is built, so that the true expected below comes from the steps that
  // follow.
  d.changed = false;

  ab.selected = true;
  d.SetCurrentLink(&ab);
  d.DeleteSelection();
  EXPECT_EQ(d.Count(), 3);
  EXPECT_EQ(d.LinkCount(a), 0);
  EXPECT_EQ(d.CurrentLink(), nullptr);
  EXPECT_TRUE(d.changed);
  EXPECT_EQ(avisos, 1);

  // A link into a removed node goes with it, and stops being current.
  d.SetCurrentLink(&bc);
  d.SetCurrentNode(&c);
  // Node 3 is c. Its link bc goes with it, yet alQuitar runs once for the whole removal, taking
  // avisos from 1 to 2.
  d.RemoveNode(3);
  EXPECT_EQ(d.CurrentLink(), nullptr);
  EXPECT_EQ(d.CurrentNode(), nullptr);
  EXPECT_EQ(d.LinkCount(b), 0);
  EXPECT_EQ(avisos, 2);

  // A null link is accepted and does nothing, not even a notice.
  d.RemoveLink(nullptr);
  EXPECT_EQ(avisos, 2);
}

// Two codes go on the first line, two on the second and the rest on the third. The first break
// appears only with a third code, but the second one comes right after the fourth, so four codes
// end in a break and two spaces with nothing behind them.
TEST(TextoTransferencia, SeReparteEnHastaTresLineas) {
  struct Caso {
    QStringList codigos;
    QString texto;
  } casos[] = {
      {{}, ""},
      {{"REU", "REC"}, " REU REC"},
      {{"REU", "REC", "COP"}, " REU REC\r\n  COP"},
      {{"REU", "REC", "COP", "TRA"}, " REU REC\r\n  COP TRA\r\n  "},
      {{"REU", "REC", "COP", "TRA", "DIF", "INC", "ALC", "OTR"}, " REU REC\r\n  COP TRA\r\n  DIF INC ALC OTR"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Texto_Transferencia(c.codigos), c.texto) << c.codigos.join(',').toStdString();
}

TEST(PuntosEnlace, SeGuardanLosDobleces) {
  Diagrama d;
  Nodo& a = d.AddNode(0, 0, 100, 100);
  Nodo& b = d.AddNode(2000, 1500, 100, 100);
  Enlace& e = d.AddLink(a, b);
  // A straight link has just its two ends, which are not written, so its text is empty.
  e.puntos = {{0, 0}, {2000, 1500}};
  EXPECT_EQ(Puntos_A_Texto(e), "");
  e.puntos = {{0, 0}, {1200, 800}, {1200, 1500.5f}, {2000, 1500}};
  EXPECT_EQ(Puntos_A_Texto(e), "1200 800,1200 1500.5");
  // With both adjust flags set the ends are no longer implied by the nodes, and the text includes
  // them as well as the bends.
  e.adjustOrg = e.adjustDst = true;
  EXPECT_EQ(Puntos_A_Texto(e), "0 0,1200 800,1200 1500.5,2000 1500");
  // A pair lacking its second number becomes 0, 0 as a whole; the 1200 that was there is not kept.
  const auto leidos = Texto_A_Puntos("1200 800,1200");
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_EQ(leidos[0], (Punto{1200, 800}));
  EXPECT_EQ(leidos[1], (Punto{0, 0}));
}

// --- With the database ---

class AlmacenDiagramaTest : public pruebas::BaseAbierta {
 protected:
  static constexpr int kDiagrama = 1;

  // A description of what a drawing shows, for comparing two of them.
  static std::string Describe(const Diagrama& d) {
    // Nodes and link targets are named by index, so two drawings match only if loading restores
    // the nodes in the same order. Size, selection and the adjust flags are not compared.
    QStringList r;
    for (int i = 1; i <= d.Count(); ++i) {
      const Nodo& n = d.Node(i);
      r << QStringLiteral("%1 %2|%3|%4|%5,%6|%7").arg(i).arg(n.tag, n.text).arg(n.hidden).arg(n.left).arg(n.top).arg(n.imagen);
      for (const auto& e : n.Salientes()) {
        // Hidden links, such as those leaving a process box, are left out, so the comparison
        // covers only the links a user sees.
        if (e->hidden) continue;
        QStringList puntos;
        for (const Punto& p : e->puntos) puntos << QStringLiteral("%1 %2").arg(p.x).arg(p.y);
        r << QStringLiteral("  -> %1 [%2] %3 %4").arg(d.Index(e->destino)).arg(puntos.join(',')).arg(e->text).arg(e->arrowDst);
      }
    }
    return r.join('\n').toStdString();
  }

  // Two processes, one of them with an output and two transfers, a connector and two links.
  static void Dibuja(Diagrama& d) {
    // The indexes that the tests use follow from this order: the first process takes 1 to 14, the
    // second 15 to 28 and the connector 29. Changing the order here breaks the literal indexes in
    // the tests.
    const int p1 = Agrega_Proceso(d, 1000, 1000, true);
    // The trailing space is deliberate test data: the row expected in DESCPRO has the name without
    // it.
    d.Node(p1).text = "Secado ";
    d.Node(p1 + 10).text = "1.1";
    // Showing this companion is what gives the process its SI in depro_aire; the second process
    // leaves it hidden and gets NO.
    d.Node(p1 + 5).hidden = false;
    Nodo& rp = d.Node(p1 + 11);
    rp.hidden = false;
    rp.tag = "Total";
    // Laid out as Texto_Transferencia writes three codes. The save test expects SI for these three
    // and NO in tran_tt, the column that TRA sets for the other transfer.
    rp.text = " REU REC\r\n  COP";
    rp.imagen = "TransferT_RP";
    Nodo& ag = d.Node(p1 + 13);
    ag.hidden = false;
    ag.tag = "Parcial";
    ag.text = " TRA";
    ag.imagen = "TransferP_AG";
    const int p2 = Agrega_Proceso(d, 5000, 1000, true);
    d.Node(p2).text = "Molienda";
    d.Node(p2 + 10).text = "2";
    const int c = Agrega_Conector(d, 3000, 4000, true);
    d.Node(c).text = "Salida";
    d.defaultArrowDst = 7;
    Enlace& e1 = d.AddLink(d.Node(p1), d.Node(c));
    // Inserting after the first point needs AddLink to have put at least one point in the link
    // already.
    e1.puntos.insert(e1.puntos.begin() + 1, Punto{1700, 4250});
    e1.text = "vapor";
    d.AddLink(d.Node(c), d.Node(p2));
  }

  QStringList Procesos() {
    QStringList r;
    auto rs = Base().OpenRecordset(
        "SELECT depro_ptem, depro_nomb, depro_subn, depro_aire, depro_trap, depro_trat FROM DESCPRO "
        "WHERE depro_clve_sis = ? ORDER BY depro_ptem",
        {G().gsReporte[0]}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      // A Null field becomes an empty string, so a row with nothing but its number reads
      // "12|||||".
      for (int i = 0; i < rs.Fields().Count(); ++i) f << rs.Fields(i).Value().toString();
      r << f.join('|');
    }
    return r;
  }

  static core::Globales& G() { return core::G(); }
};

TEST_F(AlmacenDiagramaTest, SiguienteNumeroDeProceso) {
  // The next number is one more than the highest in the open report, over all its diagrams: 3 and
  // 7 give 8, and the 40 of another report is ignored. No rows, a Null or a zero all give 1.
  struct Caso {
    const char* nombre;
    std::vector<QVariantList> filas;  // clave, diagrama, numero
    int esperado;
  } casos[] = {
      {"sin procesos", {}, 1},
      {"el mayor de cualquier diagrama", {{"abcdef0015", 1, 3}, {"abcdef0015", 2, 7}, {"otroreport", 1, 40}}, 8},
      {"solo Null", {{"abcdef0015", 1, QVariant()}}, 1},
      {"solo cero", {{"abcdef0015", 1, 0}}, 1},
  };
  for (const Caso& c : casos) {
    // The cases share one database, so each has to start from an empty table.
    Inserta("DELETE FROM DESCPRO", {});
    for (const auto& f : c.filas) Inserta("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem) VALUES (?, ?, ?)", f);
    EXPECT_EQ(Siguiente_Numero_De_Proceso(), c.esperado) << c.nombre;
  }
}

TEST_F(AlmacenDiagramaTest, GuardarYCargarDevuelveElMismoDibujoDosVeces) {
  // This process belongs to diagram 5 but to the same report, so the two new ones in diagram 1
  // must be numbered 13 and 14.
  Inserta("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem) VALUES (?, 5, 12)", {G().gsReporte[0]});
  Diagrama d;
  Dibuja(d);
  Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama);
  // New processes take the next numbers in index order, and their labels keep them.
  EXPECT_EQ(d.Node(11).tag, "13");
  // Index 25 is the second box at 15 plus the label offset of 10.
  EXPECT_EQ(d.Node(25).tag, "14");
  EXPECT_EQ(Procesos(), QStringList({"12|||||", "13|Secado|1.1|SI|SI|SI", "14|Molienda|2|NO|NO|NO"}));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANSFEREN WHERE tran_ptem = 13 AND ((tran_dest = 'RP' AND tran_tipo = 'T' "
                   "AND tran_ru = 'SI' AND tran_re = 'SI' AND tran_oe = 'SI' AND tran_tt = 'NO') OR (tran_dest = 'AG' "
                   "AND tran_tipo = 'P' AND tran_tt = 'SI'))"),
            2);
  // Together with the count above, this rules out rows for the hidden companions and for the
  // second process.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANSFEREN"), 2);

  Diagrama cargado;
  const auto filas = Carga_Diagrama_De_Base_De_Datos(cargado, kDiagrama);
  EXPECT_EQ(Describe(cargado), Describe(d));
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].numeroMostrado, "1.1");
  EXPECT_EQ(filas[0].puntoEmision, "13");
  EXPECT_EQ(filas[0].estado, "2");

  // Saves the loaded copy over its own rows. The counts below stay at two boxes, one connector and
  // two links, so a save replaces the diagram instead of adding to it.
  Guarda_Diagrama_En_Base_De_Datos(cargado, kDiagrama);
  Diagrama otraVez;
  Carga_Diagrama_De_Base_De_Datos(otraVez, kDiagrama);
  EXPECT_EQ(Describe(otraVez), Describe(d));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_tag = 'Proceso'"), 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_tag = 'Conector'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM LINKS"), 2);
}

TEST_F(AlmacenDiagramaTest, UnaTransferenciaOcultaOSinTipoNoQuedaGuardada) {
  Diagrama d;
  Dibuja(d);
  // This first save stores both transfers, so the second has to delete rows and not merely skip
  // writing them.
  Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama);
  d.Node(12).hidden = true;  // RP of the first process
  d.Node(14).tag = "";       // AG: shown but neither total nor partial
  Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANSFEREN"), 0);
  // depro_aire keeps its SI, as the output to the air was not touched; only the two transfer
  // columns fall back to NO.
  EXPECT_EQ(Procesos().first(), "1|Secado|1.1|SI|NO|NO");
}

TEST_F(AlmacenDiagramaTest, UnProcesoQuitadoPierdeSusDatosSoloEnEsteReporte) {
  Diagrama d;
  Dibuja(d);
  Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama);  // processes 1 and 2
  const QString otro = "otroreport";
  // The prefix starts the column names of each table, which lets one loop build the SQL for all
  // eight. EMIATM and OEMIATM share theirs.
  struct Tabla {
    const char* tabla;
    const char* prefijo;
  } tablas[] = {{"PCONSUM", "pcon"}, {"PROCOM", "prco"},          {"CONSCOMB", "comb"}, {"DUCTEMI", "duce"},
                {"PGENER", "pgen"},  {"CONTAPARMNOR", "copn"},    {"EMIATM", "eatm"},   {"OEMIATM", "eatm"}};
  for (const Tabla& t : tablas)
    for (const QString& clave : {G().gsReporte[0], otro})
      for (int p : {1, 2})
        Inserta(QStringLiteral("INSERT INTO %1 (%2_clve_sis, %2_ptem) VALUES (?, ?)").arg(t.tabla, t.prefijo), {clave, p});
  // A stack's generation point that names process 1.
  Inserta("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, 2, 1)", {G().gsReporte[0]});

  // Removal shifts the following nodes down, so the loop goes from the end: going up, removing 1
  // and then 2 would take out what was first node 3.
  for (int i = 14; i >= 1; --i) d.RemoveNode(i);  // the first process's group
  Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama);

  for (const Tabla& t : tablas) {
    const QString cuenta = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2_clve_sis = ? AND %2_ptem = ?").arg(t.tabla, t.prefijo);
    EXPECT_EQ(Cuenta(cuenta, {G().gsReporte[0], 1}), 0) << t.tabla;
    // In PGENER process 2 had two rows, its own and the one whose generation point is process 1.
    // One left means that the second went with the removed process.
    EXPECT_EQ(Cuenta(cuenta, {G().gsReporte[0], 2}), 1) << t.tabla;
    EXPECT_EQ(Cuenta(cuenta, {otro, 1}), 1) << t.tabla;
  }
  // The remaining process keeps number 2 although its box is now node 1; numbers are not
  // reassigned when a process goes.
  EXPECT_EQ(Procesos(), QStringList({"2|Molienda|2|NO|NO|NO"}));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_ptem = '1'"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANSFEREN"), 0);
}

// Without any process in the drawing, its connectors and the link between them must still be saved
// and loaded.
TEST_F(AlmacenDiagramaTest, UnDibujoSoloDeConectoresLosConserva) {
  Diagrama d;
  Agrega_Conector(d, 1000, 1000, true);
  Agrega_Conector(d, 3000, 1000, true);
  d.AddLink(d.Node(1), d.Node(2));
  Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama);
  Diagrama cargado;
  Carga_Diagrama_De_Base_De_Datos(cargado, kDiagrama);
  EXPECT_EQ(Describe(cargado), Describe(d));
}

TEST_F(AlmacenDiagramaTest, UnFalloAlGuardarNoCambiaNada) {
  Diagrama d;
  Dibuja(d);
  Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama);
  const QStringList antes = Procesos();
  // A valid change goes together with the bad one, so the test shows that the rename is not stored
  // either.
  d.Node(1).text = "Otro nombre";
  // Index 25 is the number label of the second process; 99999 is above 32767, the largest 16-bit
  // signed value.
  d.Node(25).tag = "99999";  // no 16-bit process number
  EXPECT_THROW(Guarda_Diagrama_En_Base_De_Datos(d, kDiagrama), core::ErrorSistema);
  EXPECT_EQ(Procesos(), antes);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_tag = 'Conector'"), 1);
}

TEST_F(AlmacenDiagramaTest, LasReparacionesSoloTocanElReporteAbierto) {
  const QString mio = G().gsReporte[0], otro = "otroreport";
  // Both reports get the same seven nodes: three copies of a process box, two connectors named
  // Sal'ida, one Salida at the same place and one Salida at 1000.
  for (const QString& clave : {mio, otro}) {
    Inserta("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn) VALUES (?, 1, 3, '3')", {clave});
    for (int i = 0; i < 3; ++i)
      Inserta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_tag, nodo_nump, nodo_ptem) VALUES (?, 1, 'Proceso', '3', '3')", {clave});
    for (int i = 0; i < 2; ++i)
      Inserta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_tag, nodo_Text, nodo_Left, nodo_Top) VALUES (?, 1, 'Conector', 'Sal''ida', 420, 900)", {clave});
    Inserta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_tag, nodo_Text, nodo_Left, nodo_Top) VALUES (?, 1, 'Conector', 'Salida', 420, 900)", {clave});
    Inserta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_tag, nodo_Text, nodo_Left, nodo_Top) VALUES (?, 1, 'Conector', 'Salida', 1000, 900)", {clave});
  }
  // Of the repeated boxes the one with the lowest key has to survive, so that key is noted before
  // the repair.
  const int primero = Cuenta("SELECT MIN(nodo_clve) FROM NODOS WHERE nodo_clve_sis = ? AND nodo_tag = 'Proceso'", {mio});
  Depura_Nodos_Repetidos(1);
  Depura_Conectores_Repetidos(1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_clve_sis = ? AND nodo_tag = 'Proceso'", {mio}), 1);
  EXPECT_EQ(Cuenta("SELECT nodo_clve FROM NODOS WHERE nodo_clve_sis = ? AND nodo_tag = 'Proceso'", {mio}), primero);
  // "Sal'ida" finds the "Salida" at its place; the one elsewhere stays.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_clve_sis = ? AND nodo_tag = 'Conector'", {mio}), 3);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_clve_sis = ? AND nodo_tag = 'Conector' AND nodo_Left = 1000", {mio}), 1);
  // All seven nodes of the other report are still there, though they hold the same repetitions.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_clve_sis = ?", {otro}), 7);
}

TEST_F(AlmacenDiagramaTest, LosHuerfanosYLosDiagramasVaciosSeQuitanAlEntrar) {
  const QString mio = G().gsReporte[0];
  // Diagram 2 starts out empty and 3 holds a connector. Diagram 1 holds only a process without a
  // box and a box without a process, so it becomes empty once those orphans are gone.
  Inserta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve) VALUES (?, 1)", {mio});
  Inserta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve) VALUES (?, 2)", {mio});
  Inserta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve) VALUES (?, 3)", {mio});
  Inserta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_tag) VALUES (?, 3, 'Conector')", {mio});
  Inserta("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn) VALUES (?, 1, 4, '4')", {mio});
  Inserta("INSERT INTO TRANSFEREN (tran_clve_sis, tran_diag, tran_ptem, tran_dest) VALUES (?, 1, 4, 'RP')", {mio});
  Inserta("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_tag, nodo_nump, nodo_ptem) VALUES (?, 1, 'Proceso', '9', '9')", {mio});
  Depura_Procesos_Huerfanos();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESCPRO"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANSFEREN"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM NODOS WHERE nodo_tag = 'Proceso'"), 0);
  // group_concat joins the keys that are left, so the value is 3 only if diagram 3 alone remains;
  // another survivor would give a text such as 1,3.
  EXPECT_EQ(Cuenta("SELECT group_concat(diag_clve) FROM DIAGRAMA WHERE diag_clve_sis = ?", {mio}), 3);
}

// Two equal groups fill nodes 1 to 28 and two equal connectors take 29 and 30, of which only the
// later one has a link.
TEST(DuplicadosEnDibujo, SeQuitaElGrupoPosteriorOElConectorSinEnlaces) {
  Diagrama d;
  for (int i = 0; i < 2; ++i) {
    const int b = Agrega_Proceso(d, 1000, 1000, true);
    d.Node(b).text = "Secado";
    d.Node(b + 10).text = "1";
    d.Node(b + 10).tag = "4";
  }
  Agrega_Conector(d, 3000, 3000, true);
  const int conEnlace = Agrega_Conector(d, 3000, 3000, true);
  d.Node(conEnlace).text = d.Node(29).text;
  d.AddLink(d.Node(1), d.Node(conEnlace));
  Elimina_Procesos_Duplicados(d, 1);
  // The later group of fourteen goes, leaving 30 - 14 = 16 nodes, with the connectors moved down
  // to 15 and 16.
  EXPECT_EQ(d.Count(), 16);
  EXPECT_EQ(d.Node(1).tag, "Proceso");
  Elimina_Conectores_Duplicados(d, 1);
  ASSERT_EQ(d.Count(), 15);
  // For connectors the link decides and not the position: the earlier one without links was
  // removed, and the linked one moved from 16 to 15.
  EXPECT_EQ(d.LinkCount(d.Node(15)), 1);
}

}  // namespace
}  // namespace zqv::diagrama
