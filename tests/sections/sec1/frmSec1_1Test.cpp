/*
 * Drives the frmSec1_1 diagram editor with keys, mouse drags and scripted dialogs, then checks the
 * canvas, the panel, the grid and the database rows. Tests that need stored diagrams write them
 * with Guarda before Abre, because the form reads them when it loads. Expected messages are queued
 * on ui, with their answers, before the action that raises them, and Pendientes then shows whether
 * one failed to appear. Two derived fixtures start further on: one with a process ready for its
 * properties dialog, the other with rows in two reports, so that a deletion can be checked table
 * by table.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include "core/ErrorSistema.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/frmPropiedProceso.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec1 {
namespace {

using diagrama::Diagrama;
using diagrama::Nodo;

// Rows stored under this key reuse process numbers of the open report, so a query that filters by
// process alone and not by report gives a wrong question or a wrong count.
const QString kOtroReporte = QStringLiteral("otroreport");

// Nodes count from 1 and a process takes 14 in a row: with its box at b, the number shown to the
// user is at b + 10. The first process on a canvas therefore has its box at 1 and its number at
// 11, the second at 15 and 25. Many literal indexes in the tests rest on this layout.
class frmSec1_1Test : public pruebas::BaseAbierta {
 protected:
  // Lowering the changed flag first lets Unload go through without the question about unsaved
  // changes, for which no answer is queued here. The form goes before the base class tears down
  // its part. A test that stopped before Abre leaves forma null, hence the check.
  void TearDown() override {
    if (forma) {
      forma->AddFlow1->SetChanged(false);
      forma->Unload();
      delete forma;
    }
    BaseAbierta::TearDown();
  }

  // Stores a diagram of the open report with one process per shown number; returns the database
  // numbers they received.
  std::vector<int> Guarda(int clave, const QString& numero, const QString& nombre,
                          const QStringList& procesos, const QString& archivo = {}) {
    // The row is tied to the report in gsReporte[0], the same one the form later opens. With no
    // file name given, a null QVariant is passed instead of an empty string.
    Inserta(
        "INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, diag_nom_arch) VALUES (?, ?, "
        "?, ?, ?)",
        {G().gsReporte[0], clave, numero, nombre, archivo.isEmpty() ? QVariant() : QVariant(archivo)});
    Diagrama d;
    std::vector<int> cajas;
    float x = 1000;
    for (const QString& p : procesos) {
      // The returned index is that of the box: 1, then 15, then 29 for successive processes.
      const int b = diagrama::Agrega_Proceso(d, x, 1000, true);
      d.Node(b).text = QStringLiteral("Proceso ") + p;
      d.Node(b + 10).text = p;
      cajas.push_back(b);
      x += 3000;
    }
    // The numbers are read from the tags at b + 10 after this call, since it is the saving that
    // assigns them. Reading them earlier would give the callers no database number to look for.
    diagrama::Guarda_Diagrama_En_Base_De_Datos(d, clave);
    std::vector<int> numeros;
    for (int b : cajas) numeros.push_back(d.Node(b + 10).tag.toInt());
    return numeros;
  }

  // Must come after the stored rows a test depends on. TearDown releases the form, so a test calls
  // this once.
  void Abre() {
    forma = new frmSec1_1();
    forma->Load();
  }

  // The box whose database number is `ptem`.
  Nodo* Caja(int ptem) {
    // The number is compared as text because tags are strings. The bound b + 10 <= Count() keeps
    // the second lookup inside the diagram: with 14 nodes the last box tried is 4. A null result
    // is also how the tests see that a process has left the canvas.
    Diagrama& d = forma->AddFlow1->Modelo();
    for (int b = 1; b + 10 <= d.Count(); ++b)
      if (d.Node(b).tag == "Proceso" && d.Node(b + 10).tag == QString::number(ptem)) return &d.Node(b);
    return nullptr;
  }

  // The selected flag and the current node are separate pieces of state, so both are set, and the
  // current link is dropped to leave the process as the one thing selected. The node must not be
  // null.
  void Selecciona(Nodo* n) {
    Diagrama& d = forma->AddFlow1->Modelo();
    d.ClearSelection();
    n->selected = true;
    d.SetCurrentNode(n);
    d.SetCurrentLink(nullptr);
  }

  // Goes through the canvas as a key press, so the form's own handling of Delete runs, with its
  // questions and its update of the grid.
  void Suprime() { QTest::keyClick(forma->AddFlow1, Qt::Key_Delete); }

  // Types the text key by key, as the keyboard would, accents included.
  static void Teclea(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
      // Qt's codes for letter keys are those of the capitals, so 'a' is sent as 0x41. A character
      // beyond ASCII, such as 'é' (233), goes as Key_unknown and reaches the field through the
      // text of the event.
      const int tecla = c.unicode() < 128 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
      QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
      // sendEvent delivers before it returns and takes no ownership, which is why the events can
      // live on the stack.
      QApplication::sendEvent(w, &pulsa);
      QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &suelta);
    }
  }
  static core::Globales& G() { return core::G(); }
  QWidget* Vista() { return forma->AddFlow1->viewport(); }
  // Points are viewport pixels, and the model has 15 units to a pixel: a drag that starts at x =
  // 100 gives a node with left = 1500.
  void Arrastra(QPoint desde, QPoint hasta) {
    QTest::mousePress(Vista(), Qt::LeftButton, {}, desde);
    QTest::mouseMove(Vista(), hasta);
    QTest::mouseRelease(Vista(), Qt::LeftButton, {}, hasta);
  }

  // As a member it outlives TearDown, so the form can still ask for messages while it unloads.
  pruebas::ServicioUIGuionado ui;
  // Null until Abre; owned by the fixture and deleted in TearDown.
  frmSec1_1* forma = nullptr;
};

// With nothing stored the form starts on a new diagram that does not count as changed, unlike the
// one the New button gives. Moving in the four directions must then leave the caption alone, and
// the grid has one row, its header.
TEST_F(frmSec1_1Test, SinDiagramasAbreUnLienzoVacioComoDiagramaNuevo) {
  Abre();
  EXPECT_TRUE(forma->bDiagramaNuevo);
  EXPECT_EQ(forma->AddFlow1->Modelo().Count(), 0);
  EXPECT_FALSE(forma->AddFlow1->Changed());
  for (const char* clave : {"New", "Paste", "Delete", "Primero", "Anterior", "Siguiente", "Ultimo"})
    EXPECT_FALSE(forma->Boton(clave)->isEnabled()) << clave;
  EXPECT_TRUE(forma->Boton("Save")->isEnabled());
  const QString titulo = forma->Caption();
  for (int i = 0; i < 4; ++i) forma->Mueve_registro(i);
  EXPECT_EQ(forma->Caption(), titulo);
  EXPECT_EQ(forma->mshGrid->Rows(), 1);
  EXPECT_EQ(forma->mshGrid->TextMatrix(0, 5), "Punto de emisión");
}

// The diagrams are stored out of order and with numbers that disagree with their keys, so the test
// tells the orders apart: by key the sequence is 1, 2, 5, which shows as [30], [10], [20].
TEST_F(frmSec1_1Test, ConTresDiagramasMuestraElDeMenorClaveYNavegaSinSalirseDeLosExtremos) {
  Guarda(5, "20", "Tercero", {"5.1"});
  Guarda(1, "30", "Primero", {"1", "2"});
  Guarda(2, "10", "", {"7"});
  Abre();
  EXPECT_FALSE(forma->bDiagramaNuevo);
  EXPECT_FALSE(forma->AddFlow1->Changed());
  EXPECT_EQ(forma->Caption(), "1.1 Operación y funcionamiento [30]  Primero");
  EXPECT_EQ(forma->txtLineaProceso->Text(), "Primero");
  // Two processes of 14 nodes each. The grid has the header and one row per process; column 0 of
  // the second row holds the index of its box, 15, and column 2 the number the user sees.
  EXPECT_EQ(forma->AddFlow1->Modelo().Count(), 28);
  ASSERT_EQ(forma->mshGrid->Rows(), 3);
  EXPECT_EQ(forma->mshGrid->TextMatrix(2, 4), "2");
  EXPECT_EQ(forma->mshGrid->TextMatrix(2, 0), "15");
  EXPECT_EQ(forma->mshGrid->TextMatrix(2, 2), "2");

  struct Paso {
    int direccion;
    const char* titulo;
  } pasos[] = {{1, "[30]  Primero"}, {2, "[10]  "},        {2, "[20]  Tercero"}, {2, "[20]  Tercero"},
               {1, "[10]  "},        {3, "[20]  Tercero"}, {0, "[30]  Primero"}, {7, "[30]  Primero"}};
  // Direction 0 goes to the first diagram, 1 back, 2 forward and 3 to the last. Going forward from
  // [20] or back from [30] stays where it is, and so does an unknown direction such as 7. The
  // Primero button stays enabled at both ends.
  for (const Paso& p : pasos) {
    forma->Mueve_registro(p.direccion);
    EXPECT_EQ(forma->Caption(), "1.1 Operación y funcionamiento " + QString::fromUtf8(p.titulo))
        << p.direccion;
    EXPECT_TRUE(forma->Boton("Primero")->isEnabled());
  }
  forma->Mueve_registro(2);
  EXPECT_EQ(forma->txtNumProceso->Text(), "10");
  EXPECT_EQ(forma->mshGrid->Rows(), 2);
  EXPECT_FALSE(forma->AddFlow1->CanDrawNode());
  EXPECT_EQ(forma->AddFlow1->MousePointer(), 0);
}

// Each case puts a row for process n[1] in one table. Six of the tables must raise a question that
// names their section; for CONSCOMB and OEMIATM the process goes without one. Process n[0] has a
// row only in the other report, so it must go without a question in every case.
TEST_F(frmSec1_1Test, SuprimirAvisaPorCadaTablaConDatosDelProceso) {
  const std::vector<int> n = Guarda(1, "1", "Linea", {"1", "2"});
  struct Caso {
    const char* insercion;
    const char* linea;  // nullptr: removed without a question
  } casos[] = {
      {"INSERT INTO PCONSUM (pcon_clve_sis, pcon_ptem) VALUES (?, ?)", "- 1.2 Materias primas"},
      {"INSERT INTO PROCOM (prco_clve_sis, prco_ptem) VALUES (?, ?)",
       "- 2.1.1 Maquinaria, equipo o actividad que genera contaminantes"},
      {"INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem) VALUES (?, ?)",
       "- 2.1.2 Chimeneas y/o ductos de descarga"},
      {"INSERT INTO PGENER (pgen_clve_sis, pgen_ptem) VALUES (?, ?)",
       "- 2.1.2 Puntos de generación relacionados a las chimeneas y/o ductos de descarga"},
      {"INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem) VALUES (?, ?)",
       "- 2.2 Emisiones de contaminantes de parámetros normados"},
      {"INSERT INTO EMIATM (eatm_clve_sis, eatm_ptem) VALUES (?, ?)", "- 2.3 Emisiones al aire"},
      {"INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem) VALUES (?, ?)", nullptr},
      {"INSERT INTO OEMIATM (eatm_clve_sis, eatm_ptem) VALUES (?, ?)", nullptr},
  };
  Abre();
  for (const Caso& c : casos) {
    // All eight tables are emptied on each pass, so the question can name just the table of the
    // current case.
    for (const char* t :
         {"PCONSUM", "PROCOM", "DUCTEMI", "PGENER", "CONTAPARMNOR", "EMIATM", "CONSCOMB", "OEMIATM"})
      Inserta(QStringLiteral("DELETE FROM ") + t, {});
    Inserta(c.insercion, {G().gsReporte[0], n[1]});
    // The same number in another report counts for nothing.
    Inserta(c.insercion, {kOtroReporte, n[0]});
    // The deletions of the previous pass were made on the canvas and not saved, so moving to the
    // first diagram loads both processes again.
    forma->Mueve_registro(0);
    ui.Mensajes();
    Selecciona(Caja(n[0]));
    Suprime();
    EXPECT_EQ(Caja(n[0]), nullptr) << c.insercion;

    Selecciona(Caja(n[1]));
    if (c.linea) {
      // The first time the whole text is expected, with \r\n breaks, and answered No. The second
      // time a piece of it is enough, and the Yes lets the deletion through.
      ui.EsperaMensaje(
          QStringLiteral(
              "Si elimina este proceso, se eliminarán los datos relacionados a este proceso:\r\n\r\n") +
              QString::fromUtf8(c.linea) + QStringLiteral("\r\n¿Desea eliminar el proceso?"),
          ui::vbNo);
      Suprime();
      ASSERT_FALSE(ui.Mensajes().empty());
      EXPECT_EQ(ui.Mensajes().back().titulo, "¡Datos existentes!");
      EXPECT_NE(Caja(n[1]), nullptr) << c.insercion;
      // The row of the process kept on the canvas shows the Delete was pressed on it.
      EXPECT_EQ(forma->mshGrid->TextMatrix(2, 4), "0");
      // Taking the first process out shifts the nodes that follow it: the box that was 15 is now
      // 1. Its grid row stays at 2, because the row of the removed process is kept.
      EXPECT_EQ(forma->mshGrid->TextMatrix(2, 0), "1");
      ui.EsperaMensaje(QString::fromUtf8(c.linea), ui::vbYes);
      Suprime();
    } else {
      Suprime();
    }
    EXPECT_EQ(Caja(n[1]), nullptr) << c.insercion;
    EXPECT_EQ(forma->AddFlow1->Modelo().Count(), 0);
    EXPECT_EQ(ui.Pendientes(), 0);
  }
}

// A process drawn in this session has no related rows in the database, so Delete raises no
// question. Delete on one of its indicators, node 6 here, hides that node and keeps the count at
// 14, since the later nodes of the process are found by their offset from the box.
TEST_F(frmSec1_1Test, UnProcesoDibujadoSeQuitaSinPreguntarYUnIndicadorDeAireSeOculta) {
  Abre();
  Diagrama& d = forma->AddFlow1->Modelo();
  forma->optControl[0]->SetValue(true);
  Arrastra({200, 100}, {300, 180});
  ASSERT_EQ(d.Count(), 14);
  ASSERT_EQ(forma->mshGrid->Rows(), 2);
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 0), "1");
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 4), "1");
  EXPECT_TRUE(forma->AddFlow1->Changed());

  // An indicator starts hidden, so it is shown first; otherwise the check after Delete would hold
  // even if the key did nothing.
  d.Node(6).hidden = false;
  Selecciona(&d.Node(6));
  Suprime();
  EXPECT_TRUE(d.Node(6).hidden);
  EXPECT_EQ(d.Count(), 14);

  Selecciona(&d.Node(1));
  Suprime();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_TRUE(ui.Mensajes().empty());
  EXPECT_EQ(forma->Caja_Bitacora(1), nullptr);
}

TEST_F(frmSec1_1Test, ElRatonDibujaProcesosConectoresYLineas) {
  Abre();
  Diagrama& d = forma->AddFlow1->Modelo();
  forma->optControl[0]->SetValue(true);
  Arrastra({100, 100}, {103, 103});  // 45 x 45 units: removed
  EXPECT_EQ(d.Count(), 0);
  // The drag covers 80 pixels, or 1200 units, yet the box ends up 1400 wide: the form does not
  // keep the drawn width. The left edge stays where the drag began, 100 x 15 = 1500.
  Arrastra({100, 100}, {180, 160});
  ASSERT_EQ(d.Count(), 14);
  EXPECT_EQ(d.Node(1).tag, "Proceso");
  EXPECT_EQ(d.Node(1).width, 1400);
  EXPECT_EQ(d.Node(1).left, 1500);

  // The tools are optControl[0] for a process, [1] for a link and [2] for a connector. The
  // connector is a single node, so it lands at index 15, just after the 14 of the process.
  forma->optControl[2]->SetValue(true);
  Arrastra({400, 100}, {430, 130});
  ASSERT_EQ(d.Count(), 15);
  EXPECT_EQ(d.Node(15).tag, "Conector");
  EXPECT_EQ(d.Node(15).shape, 62);

  forma->optControl[1]->SetValue(true);
  // The drag starts inside the process box and ends inside the connector. A process already has 13
  // outgoing links of its own, so the drawn one is the fourteenth and the last in the list.
  Arrastra({140, 140}, {410, 110});
  ASSERT_EQ(d.Node(1).Salientes().size(), 14u);
  const auto& enlace = *d.Node(1).Salientes().back();
  EXPECT_EQ(enlace.destino, &d.Node(15));
  EXPECT_EQ(enlace.arrowDst, 7);
  EXPECT_EQ(enlace.arrowOrg, 0);
  EXPECT_GE(enlace.linkStyle, 2);
  EXPECT_LE(enlace.linkStyle, 9);
  // The new link is the selection: the panel shows its width, style and arrow.
  EXPECT_EQ(forma->txtAnchoLinea->Text(), "1");
  // The list of styles begins at style 2, so styles 2 to 9 fall on entries 0 to 7.
  EXPECT_EQ(forma->cboTipoLinea->ListIndex(), enlace.linkStyle - 2);
  EXPECT_TRUE(forma->optDirecFlecha[0]->Value());

  // Escape leaves no tool and an empty panel.
  QTest::keyClick(forma->AddFlow1, Qt::Key_Escape);
  EXPECT_FALSE(forma->optControl[1]->Value());
  EXPECT_FALSE(forma->AddFlow1->CanDrawLink());
  EXPECT_EQ(forma->txtAnchoLinea->Text(), "");

  // Double click on the connector renames it, its box taking a process name's characters, nine
  // at most: each key it refuses says why, and what it took is the name, trimmed; never a name cut
  // afterwards or one with characters no box takes. Cancel keeps the name.
  ui.EsperaMensaje(QStringLiteral("\"→\""));
  ui.EsperaMensaje(QStringLiteral("\"'\" no se admite en este campo"));
  ui.EsperaMensaje(QStringLiteral("\"%\" no se admite en este campo"));
  for (int i = 0; i < 3; ++i) ui.EsperaMensaje(QStringLiteral("Este campo admite a lo más 9 caracteres."));
  ui.EsperaEntrada(QString::fromUtf8(" →A'B%CüDEFGHIJ"));
  QTest::mouseDClick(Vista(), Qt::LeftButton, {}, {415, 115});
  EXPECT_EQ(d.Node(15).text, QString::fromUtf8("ABCüDEFG"));
  EXPECT_EQ(ui.Pendientes(), 0);
  ASSERT_EQ(ui.Entradas().size(), 1);
  EXPECT_EQ(ui.Entradas()[0], "Nombre de conector");
  ui.CancelaEntrada();
  QTest::mouseDClick(Vista(), Qt::LeftButton, {}, {415, 115});
  EXPECT_EQ(d.Node(15).text, QString::fromUtf8("ABCüDEFG"));

  // Selecting the box fills the panel; typing writes the name and the number.
  QTest::mouseClick(Vista(), Qt::LeftButton, {}, {160, 150});
  ASSERT_EQ(d.CurrentNode(), &d.Node(1));
  // Teclea is needed for the é. The apostrophe and the hyphen are dropped as they are typed, and
  // the rest reaches both the field and the text of the box.
  Teclea(forma->txtNombre, QStringLiteral("Sé'-cado"));
  EXPECT_EQ(forma->txtNombre->Text(), "Sécado");
  EXPECT_EQ(d.Node(1).text, "Sécado");
}

// Takes the fields one after another on a diagram with a process and a connector. They share the
// form and its current node or link, so the order of the blocks matters: each sets the selection
// it needs before it types.
TEST_F(frmSec1_1Test, CamposDelPanelYDelEncabezado) {
  Abre();
  Diagrama& d = forma->AddFlow1->Modelo();
  const int b = diagrama::Agrega_Proceso(d, 1000, 1000, true);
  const int c = diagrama::Agrega_Conector(d, 5000, 1000, true);
  forma->AddFlow1->Refresca();

  // For each field, the keys typed and what must remain: the line and process names keep accents,
  // spaces, '&' or points but lose quotes, hyphens and slashes, the process number keeps figures,
  // and the number within the diagram keeps figures and a point.
  struct Tecleo {
    ui::TextBox* campo;
    QString teclas;
    QString queda;
  } tecleos[] = {
      {forma->txtLineaProceso, "Línea 1 & 2.-/'", "Línea 1 & 2."},
      {forma->txtNumProceso, "1a2-3", "123"},
      {forma->txtNombre, "ñandú 3.'-,/", "ñandú 3."},
      {forma->txtNumero, "1a.2 -", "1.2"},
  };
  Selecciona(&d.Node(b));
  for (const Tecleo& t : tecleos) {
    t.campo->SetText(QString());
    Teclea(t.campo, t.teclas);
    EXPECT_EQ(t.campo->Text(), t.queda) << t.teclas.toStdString();
  }
  // What was typed in the panel has also been written to the current process, the name on its box
  // and the number ten nodes further on.
  EXPECT_EQ(d.Node(b).text, "ñandú 3.");
  EXPECT_EQ(d.Node(b + 10).text, "1.2");

  // A second point, or one before any figure, is refused where it is typed, with its reason; the
  // box keeps what was typed before it and takes what follows. Emptied, it lost the number typed.
  struct Numero {
    QString teclas;
    QString queda;
    const char* mensaje;
  } numeros[] = {{"1..2", "1.2", "La cantidad ya tiene un punto decimal."},
                 {".5", "5", "debe empezar con una cifra"},
                 {"2.1", "2.1", nullptr}};
  for (const Numero& n : numeros) {
    forma->txtNumero->SetText(QString());
    if (n.mensaje) ui.EsperaMensaje(QString::fromUtf8(n.mensaje));
    Teclea(forma->txtNumero, n.teclas);
    EXPECT_EQ(forma->txtNumero->Text(), n.queda) << n.teclas.toStdString();
    EXPECT_EQ(d.Node(b + 10).text, n.queda) << n.teclas.toStdString();
    EXPECT_EQ(ui.Pendientes(), 0) << n.teclas.toStdString();
  }
  // A paste meets the same rule: refused whole.
  forma->txtNumero->SetText(QStringLiteral("7"));
  forma->txtNumero->setCursorPosition(1);
  ui.EsperaMensaje(QStringLiteral("La cantidad ya tiene un punto decimal."));
  // Put after the 7, the text would read 7.2.5, with two points. Nothing of it goes in, not even
  // the part that would fit.
  forma->txtNumero->Pega_Texto(QStringLiteral(".2.5"));
  EXPECT_EQ(forma->txtNumero->Text(), "7");
  EXPECT_EQ(ui.Pendientes(), 0);
  forma->txtNumero->SetText("3.");
  // A number may end in a point while it is being typed; on leaving the field the point is
  // dropped, so "3." is stored as "3".
  emit forma->txtNumero->LostFocus();
  EXPECT_EQ(d.Node(b + 10).text, "3");

  // The process number takes figures only: another key says so and stays out.
  forma->txtNumProceso->SetText(QString());
  ui.EsperaMensaje("Admite: números");
  QTest::keyClicks(forma->txtNumProceso, "1a");
  EXPECT_EQ(forma->txtNumProceso->Text(), "1");

  // A connector takes neither a name nor a number from the panel.
  Selecciona(&d.Node(c));
  forma->txtNombre->SetText("Otro");
  forma->txtNumero->SetText("9");
  EXPECT_EQ(forma->txtNombre->Text(), "");
  EXPECT_EQ(forma->txtNumero->Text(), "");
  EXPECT_EQ(d.Node(c).text, "Conector");

  // The width of the current link stays within (0, 3]: what it does not take is told so, and
  // the line keeps its width; the box is never rewritten in silence.
  auto& enlace = d.AddLink(d.Node(b), d.Node(c));
  d.SetCurrentNode(nullptr);
  d.SetCurrentLink(&enlace);
  // Kept to prove that a refused width does not reach the link.
  const float antes = enlace.drawWidth;
  // Each says why where it is typed (but a zero, which "0.5" begins with), at every key that
  // leaves it refused ("-" and the "1" after it), and again at Enter. A letter is told once and
  // never goes in.
  struct Ancho {
    QString texto;
    const char* mensaje;
    // How many times the message appears. "5" gives two, at the key and at Enter; "0" one, at
    // Enter; "-1" three, at both keys and at Enter; "1x" one, at the letter. The 1 left by "1x" is
    // accepted at Enter, so that case holds because the link is already 1 wide.
    int veces;
    QString queda;
  } anchos[] = {{"5", "mayor que 3", 2, "5"},
                {"0", "distinta de cero", 1, "0"},
                {"-1", "negativa", 3, "-1"},
                {"1x", "solo admite números", 1, "1"}};
  for (const Ancho& a : anchos) {
    forma->txtAnchoLinea->SetText(QString());
    for (int i = 0; i < a.veces; ++i) ui.EsperaMensaje(QString::fromUtf8(a.mensaje));
    QTest::keyClicks(forma->txtAnchoLinea, a.texto);
    QTest::keyClick(forma->txtAnchoLinea, Qt::Key_Return);
    EXPECT_EQ(ui.Pendientes(), 0) << a.texto.toStdString();
    EXPECT_EQ(forma->txtAnchoLinea->Text(), a.queda);
    EXPECT_EQ(enlace.drawWidth, antes) << a.texto.toStdString();
  }
  forma->txtAnchoLinea->SetText("2");
  QTest::keyClick(forma->txtAnchoLinea, Qt::Key_Return);
  EXPECT_EQ(enlace.drawWidth, 2.0f);
  forma->txtAnchoLinea->SetText(".5");
  QTest::keyClick(forma->txtAnchoLinea, Qt::Key_Return);
  EXPECT_EQ(enlace.drawWidth, 0.5f);
  forma->txtAnchoLinea->SetText("2");
  QTest::keyClick(forma->txtAnchoLinea, Qt::Key_Return);

  // Without a current link nothing is tested.
  d.SetCurrentLink(nullptr);
  forma->txtAnchoLinea->SetText("9");
  EXPECT_EQ(forma->txtAnchoLinea->Text(), "9");
}

// --- Process properties ---

class PropiedadesTest : public frmSec1_1Test {
 protected:
  // The process is put straight into the model, without being saved or drawn, and is left selected
  // because the dialog works on the current one.
  void SetUp() override {
    frmSec1_1Test::SetUp();
    Abre();
    Diagrama& d = forma->AddFlow1->Modelo();
    b = diagrama::Agrega_Proceso(d, 1000, 1000, true);
    d.Node(b).text = "Secado";
    d.Node(b + 10).text = "4";
    forma->AddFlow1->Refresca();
    Selecciona(&d.Node(b));
  }
  // Opens the dialog with a double click on the box and lets `llenar` work on it.
  void Edita(std::function<void(frmPropiedProceso&)> llenar) {
    // The action has to be registered before the signal: the dialog opens and closes inside the
    // emit, so when Edita returns its effect on the nodes can be checked. The cast relies on the
    // action being registered under the name of that form.
    ui.AlMostrarModal("frmPropiedProceso",
                      [llenar](ui::Forma& f) { llenar(static_cast<frmPropiedProceso&>(f)); });
    emit forma->AddFlow1->DblClick();
  }
  // Gives a node by its offset from the box: 0 is the box, 5 the indicator of chkSalidas[1], and
  // 11, 12 and 13 the transfer groups RP, RS and AG.
  Nodo& N(int desplazamiento) { return forma->AddFlow1->Modelo().Node(b + desplazamiento); }
  int b = 0;
};

// Each group has a total and a partial option, 0 and 1 for RP, 2 and 3 for RS, and eight treatment
// boxes, 0 to 7 for RP and 8 to 15 for RS. AG follows from option 4 and box 16. On accepting, each
// group becomes the tag, text and image of its node.
TEST_F(PropiedadesTest, TransferenciasTotalesConUnSoloTratamientoYParcialesConVarios) {
  Edita([](frmPropiedProceso& p) {
    EXPECT_EQ(p.SSTab1->Tab(), 0);
    EXPECT_EQ(p.txtNombre->Text(), "Secado");
    EXPECT_EQ(p.txtNumero->Text(), "4");
    p.txtNombre->SetText(" Molienda ");
    p.chkSalidas[1]->SetValue(ui::vbChecked);
    p.optTransfer[0]->SetValue(true);                                             // RP total
    p.chkTipo[1]->SetValue(ui::vbChecked);                                        // REC
    p.optTransfer[3]->SetValue(true);                                             // RS partial
    for (int i : {8, 10, 12, 15}) p.chkTipo[size_t(i)]->SetValue(ui::vbChecked);  // REU COP INC OTR
    p.chkTipo[16]->SetValue(ui::vbChecked);  // AG ticked without an option
    p.cmdAceptar->SetValue(true);
  });
  EXPECT_EQ(N(0).text, "Molienda");
  EXPECT_FALSE(N(5).hidden);
  EXPECT_TRUE(N(1).hidden);
  EXPECT_EQ(N(11).tag, "Total");
  EXPECT_EQ(N(11).text, " REC");
  EXPECT_EQ(N(11).imagen, "TransferT_RP");
  EXPECT_FALSE(N(11).hidden);
  EXPECT_EQ(N(12).tag, "Parcial");
  // Each treatment is written with a space before it, and the line breaks after the second, so
  // four of them make two lines.
  EXPECT_EQ(N(12).text, " REU COP\r\n INC OTR");
  EXPECT_EQ(N(12).imagen, "TransferP_RS");
  // A treatment ticked with neither total nor partial chosen is no transfer: the node stays
  // hidden, no message appears, and the next showing of the dialog finds the box clear.
  EXPECT_TRUE(N(13).hidden);
  EXPECT_EQ(N(13).tag, "");
  EXPECT_TRUE(ui.Mensajes().empty());

  // The next showing reads the group back.
  Edita([](frmPropiedProceso& p) {
    EXPECT_TRUE(p.optTransfer[0]->Value());
    EXPECT_TRUE(p.optTransfer[3]->Value());
    EXPECT_EQ(p.chkTipo[1]->Value(), ui::vbChecked);
    EXPECT_EQ(p.chkTipo[16]->Value(), ui::vbUnchecked);
    EXPECT_EQ(p.chkSalidas[1]->Value(), ui::vbChecked);
    p.cmdCancelar->SetValue(true);
  });
}

// RP and AG each claim a total with two treatments, while RS has one and is valid. A single notice
// covers both faults, the two wrong groups are cleared, and RS is still applied.
TEST_F(PropiedadesTest, VariosTratamientosEnUnaTotalSeRechazanConUnSoloAviso) {
  ui.EsperaMensaje("Cuando reporte transferencias totales solo puede seleccionar un solo tratamiento");
  Edita([](frmPropiedProceso& p) {
    p.optTransfer[0]->SetValue(true);
    p.chkTipo[0]->SetValue(ui::vbChecked);
    p.chkTipo[5]->SetValue(ui::vbChecked);
    p.optTransfer[2]->SetValue(true);
    p.chkTipo[11]->SetValue(ui::vbChecked);
    p.optTransfer[4]->SetValue(true);
    p.chkTipo[16]->SetValue(ui::vbChecked);
    p.chkTipo[17]->SetValue(ui::vbChecked);
    p.cmdAplicar->SetValue(true);
    EXPECT_FALSE(p.optTransfer[0]->Value());
    EXPECT_EQ(p.chkTipo[0]->Value(), ui::vbUnchecked);
    EXPECT_TRUE(p.optTransfer[2]->Value());
    // Cancelling after Aplicar closes the dialog but does not undo what was applied, as the RS
    // node checked below shows.
    p.cmdCancelar->SetValue(true);
  });
  ASSERT_EQ(ui.Mensajes().size(), 1u);
  EXPECT_EQ(ui.Mensajes()[0].titulo, "Verificar transferencias totales");
  EXPECT_TRUE(N(11).hidden);
  EXPECT_TRUE(N(13).hidden);
  EXPECT_EQ(N(12).tag, "Total");
  EXPECT_EQ(N(12).text, " TRA");

  // An option with no treatment is no transfer, without a message.
  Edita([](frmPropiedProceso& p) {
    p.optTransfer[3]->SetValue(true);
    for (int i = 8; i < 16; ++i) p.chkTipo[size_t(i)]->SetValue(ui::vbUnchecked);
    p.cmdAceptar->SetValue(true);
  });
  EXPECT_TRUE(N(12).hidden);
  EXPECT_EQ(N(12).text, "");
  EXPECT_EQ(ui.Mensajes().size(), 1u);
}

// --- Deleting a diagram ---

class EliminaDiagramaTest : public frmSec1_1Test {
 protected:
  // Three processes in two diagrams get related rows, and the other report repeats the diagram key
  // 1 and the number of the first process. All of it goes in before Abre. If a file cannot be
  // created, the assertion ends SetUp with forma still null, which TearDown allows for.
  void SetUp() override {
    frmSec1_1Test::SetUp();
    uno = Guarda(1, "1", "Uno", {"1", "2"}, "abc123.emf");
    dos = Guarda(2, "2", "Dos", {"3"}, "def456.emf");
    for (int n : {uno[0], uno[1], dos[0]}) Datos(G().gsReporte[0], n);
    Datos(kOtroReporte, uno[0]);
    Inserta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb) VALUES (?, 1, 1, 'Otro')",
            {kOtroReporte});
    Inserta("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn) VALUES (?, 1, ?, '1')",
            {kOtroReporte, uno[0]});
    for (const char* f : {"abc123.emf", "def456.emf"}) {
      // The file closes at the end of each turn, so the form can later delete it on systems that
      // keep open files from being removed.
      QFile archivo(carpeta.Ruta(QString::fromLatin1(f)));
      ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    Abre();
  }

  void Datos(const QString& reporte, int n) {
    for (const char* t : {"PCONSUM (pcon_clve_sis, pcon_ptem)", "CONSCOMB (comb_clve_sis, comb_ptem)",
                          "PROCOM (prco_clve_sis, prco_ptem)", "DUCTEMI (duce_clve_sis, duce_ptem)",
                          "CONTAPARMNOR (copn_clve_sis, copn_ptem)", "EMIATM (eatm_clve_sis, eatm_ptem)",
                          "OEMIATM (eatm_clve_sis, eatm_ptem)"})
      Inserta(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" VALUES (?, ?)"), {reporte, n});
    // A generation point of another process related to this one.
    Inserta("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, 99, ?)", {reporte, n});
  }

  // Rows of every table, for the report given and for the other one.
  std::vector<int> Filas() {
    // The counts come in pairs by table: position 2k is the open report and 2k + 1 the other. The
    // tests that compare them depend on this order of tables.
    std::vector<int> r;
    for (const auto& [tabla, clave] :
         std::vector<std::pair<QString, QString>>{{"PCONSUM", "pcon_clve_sis"},
                                                  {"CONSCOMB", "comb_clve_sis"},
                                                  {"PROCOM", "prco_clve_sis"},
                                                  {"PGENER", "pgen_clve_sis"},
                                                  {"DUCTEMI", "duce_clve_sis"},
                                                  {"CONTAPARMNOR", "copn_clve_sis"},
                                                  {"EMIATM", "eatm_clve_sis"},
                                                  {"OEMIATM", "eatm_clve_sis"},
                                                  {"NODOS", "nodo_clve_sis"},
                                                  {"DIAGRAMA", "diag_clve_sis"},
                                                  {"DESCPRO", "depro_clve_sis"}}) {
      r.push_back(Cuenta("SELECT COUNT(*) FROM " + tabla + " WHERE " + clave + " = ?", {G().gsReporte[0]}));
      r.push_back(Cuenta("SELECT COUNT(*) FROM " + tabla + " WHERE " + clave + " = ?", {kOtroReporte}));
    }
    return r;
  }

  // Queues a Yes to both questions, in the order in which Elimina_Diagrama asks them; the first
  // names the diagram by its number and its name.
  void Confirma() {
    ui.EsperaMensaje("Desea eliminar el diagrama de operación y funcionamiento:  1    Uno", ui::vbYes);
    ui.EsperaMensaje(
        "Esta acción también eliminará información relacionada de la sección 1.2 y sección 2\r\n"
        "por lo que no podrá recuperar esta información\r\n¿Desea continuar con la acción de eliminar?",
        ui::vbYes);
  }

  std::vector<int> uno, dos;
};

TEST_F(EliminaDiagramaTest, QuitaSoloLasFilasDeSusProcesosYSuImagen) {
  const std::vector<int> antes = Filas();
  Confirma();
  forma->Elimina_Diagrama();
  EXPECT_EQ(ui.Pendientes(), 0);
  const std::vector<int> despues = Filas();
  // Per table: this report lost the rows of two of its three processes, the other kept all.
  const std::vector<int> esperado = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1};
  for (size_t i = 0; i < despues.size(); i += 2) {
    EXPECT_EQ(despues[i + 1], antes[i + 1]) << "otro reporte, tabla " << i / 2;
    EXPECT_EQ(despues[i], esperado[i]) << "tabla " << i / 2;
  }
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESCPRO WHERE depro_clve_sis = ? AND depro_ptem = ?",
                   {G().gsReporte[0], dos[0]}),
            1);
  EXPECT_FALSE(QFile::exists(carpeta.Ruta("abc123.emf")));
  EXPECT_TRUE(QFile::exists(carpeta.Ruta("def456.emf")));
  EXPECT_EQ(forma->Caption(), "1.1 Operación y funcionamiento [2]  Dos");
  EXPECT_FALSE(forma->bDiagramaNuevo);
  EXPECT_FALSE(forma->AddFlow1->Changed());

  // The last diagram: an empty canvas that counts as new and as changed.
  ui.EsperaMensaje("Dos", ui::vbYes);
  ui.EsperaMensaje("¿Desea continuar con la acción de eliminar?", ui::vbYes);
  forma->Elimina_Diagrama();
  EXPECT_TRUE(forma->bDiagramaNuevo);
  EXPECT_TRUE(forma->AddFlow1->Changed());
  EXPECT_EQ(forma->AddFlow1->Modelo().Count(), 0);
  EXPECT_FALSE(QFile::exists(carpeta.Ruta("def456.emf")));
}

// Covers two ways of stopping: a No to the second question, and a database error halfway through.
// Both must leave the rows, the image and the editor as they were.
TEST_F(EliminaDiagramaTest, UnNoOUnFalloNoQuitanNada) {
  const std::vector<int> antes = Filas();
  ui.EsperaMensaje("Desea eliminar", ui::vbYes);
  ui.EsperaMensaje("Esta acción", ui::vbNo);
  forma->Elimina_Diagrama();
  EXPECT_EQ(Filas(), antes);

  // In SQLite, ABORT undoes just the statement that fails. The rows already taken from other
  // tables come back only if the whole deletion is one transaction that is rolled back, and the
  // image must not be removed before the rows are.
  Inserta("CREATE TRIGGER falla BEFORE DELETE ON DIAGRAMA BEGIN SELECT RAISE(ABORT, 'sin borrar'); END", {});
  Confirma();
  EXPECT_ANY_THROW(forma->Elimina_Diagrama());
  EXPECT_EQ(Filas(), antes);
  EXPECT_TRUE(QFile::exists(carpeta.Ruta("abc123.emf")));
  // The editor goes on with the same diagram and can still move.
  forma->Mueve_registro(2);
  EXPECT_EQ(forma->Caption(), "1.1 Operación y funcionamiento [2]  Dos");
  forma->Mueve_registro(1);
  EXPECT_EQ(forma->Caption(), "1.1 Operación y funcionamiento [1]  Uno");
}

TEST_F(EliminaDiagramaTest, UnNombreDeImagenQueSaleDeLaCarpetaNoSeBorra) {
  QDir(carpeta.Ruta()).mkdir("sub");
  QFile archivo(carpeta.Ruta("sub/abc.emf"));
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  // Closed before the deletion, because where an open file cannot be removed the last check would
  // pass for the wrong reason.
  archivo.close();
  Inserta("UPDATE DIAGRAMA SET diag_nom_arch = 'sub/abc.emf' WHERE diag_clve = 1", {});
  // Loads the diagram again now that its row has been changed underneath the form.
  forma->Mueve_registro(0);
  Confirma();
  forma->Elimina_Diagrama();
  EXPECT_TRUE(QFile::exists(carpeta.Ruta("sub/abc.emf")));
}

// --- Closing ---

TEST_F(frmSec1_1Test, CerrarConCambiosPreguntaUnaVez) {
  // Unload returns false when the answer is No, and the form stays loaded. With
  // gbRegeneraDiagramas raised it closes without asking, though the changed flag is still up, so
  // the count of messages stays at one.
  Abre();
  forma->AddFlow1->SetChanged(true);
  ui.EsperaMensaje("Ha hecho cambios, se recomienda que guarde primero los cambios\r\n¿Desea continuar?",
                   ui::vbNo);
  EXPECT_FALSE(forma->Unload());
  EXPECT_TRUE(forma->Cargada());
  G().gbRegeneraDiagramas = true;
  EXPECT_TRUE(forma->Unload());
  EXPECT_EQ(ui.Mensajes().size(), 1u);
}

}  // namespace
}  // namespace zqv::sec1

namespace zqv::sec1 {
namespace {

TEST_F(frmSec1_1Test, LaBarraPreguntaAntesDeDejarCambiosYLasCasillasSiguenAlProceso) {
  Guarda(1, "1", "Uno", {"1"});
  Guarda(2, "2", "Dos", {"2"});
  Abre();
  // The reference to the model stays good across the moves, which load another diagram into the
  // same object; caja is used only before the first of them.
  Diagrama& d = forma->AddFlow1->Modelo();
  Nodo* caja = &d.Node(1);
  Selecciona(caja);

  // Ticking a box shows its indicator; with a connector or nothing current every box clears.
  forma->chkEntSal[4]->SetValue(ui::vbChecked);
  EXPECT_FALSE(d.Node(6).hidden);
  EXPECT_TRUE(forma->AddFlow1->Changed());
  d.SetCurrentNode(nullptr);
  forma->chkEntSal[1]->SetValue(ui::vbChecked);
  for (ui::CheckBox* c : forma->chkEntSal) EXPECT_EQ(c->Value(), ui::vbUnchecked);
  EXPECT_TRUE(d.Node(3).hidden);

  // "No" keeps the diagram and its change; "Yes" moves on and lowers the indicator.
  ui.EsperaMensaje("Ha hecho cambios", ui::vbNo);
  forma->Boton("Siguiente")->trigger();
  EXPECT_EQ(forma->txtLineaProceso->Text(), "Uno");
  EXPECT_FALSE(d.Node(6).hidden);
  ui.EsperaMensaje("Ha hecho cambios", ui::vbYes);
  forma->Boton("Siguiente")->trigger();
  EXPECT_EQ(forma->txtLineaProceso->Text(), "Dos");
  EXPECT_FALSE(forma->AddFlow1->Changed());
  forma->Boton("Anterior")->trigger();
  EXPECT_EQ(forma->txtLineaProceso->Text(), "Uno");
  // The indicator had been shown but not saved. Coming back to Uno reads the stored diagram, so
  // answering Yes did discard the change.
  EXPECT_TRUE(d.Node(6).hidden);

  // Escape on a tool leaves no tool chosen and the panel as it was.
  forma->optControl[2]->SetValue(true);
  EXPECT_TRUE(forma->AddFlow1->CanDrawNode());
  EXPECT_EQ(d.defaultShape, 62);
  forma->txtNombre->SetText("X");
  // Pressed on the tool button, Escape drops the tool and leaves the panel text. Pressed on the
  // canvas, as in the mouse test, it also empties the panel.
  QTest::keyClick(forma->optControl[2], Qt::Key_Escape);
  EXPECT_FALSE(forma->optControl[2]->Value());
  EXPECT_FALSE(forma->AddFlow1->CanDrawNode());
  EXPECT_EQ(forma->txtNombre->Text(), "X");

  // A new diagram is empty, counts as changed, and cannot be deleted as a stored one.
  forma->Boton("New")->trigger();
  EXPECT_TRUE(forma->bDiagramaNuevo);
  EXPECT_TRUE(forma->AddFlow1->Changed());
  EXPECT_EQ(d.Count(), 0);
  EXPECT_FALSE(forma->Boton("Delete")->isEnabled());
  EXPECT_FALSE(forma->Boton("Primero")->isEnabled());
}

}  // namespace
}  // namespace zqv::sec1
