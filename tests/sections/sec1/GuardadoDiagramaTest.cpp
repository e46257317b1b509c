/*
 * Exercises saving, reloading, judging and exporting process diagrams against an open test
 * database and a temporary folder. A test typically seeds diagrams and criteria through the
 * fixture's helpers, opens the editor, changes the drawing and presses a toolbar button. It then
 * compares the database rows, the picture files and the window's state. Dialogs are scripted: a
 * test queues the expected message, path, colour or menu choice before the action that raises it,
 * and a final count of zero pending entries proves that all were used. Rows have to be seeded
 * before the editor opens, because it loads the first stored diagram at that moment.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "core/Criterios.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/ChequeosDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "sections/sec1/frmTablaResumen.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec1 {
namespace {

using diagrama::Diagrama;
using diagrama::Nodo;

// Owns the editor window through a raw pointer that is null while no window is open. A test that
// closes the window itself has to reset the pointer to null, or TearDown would unload and delete
// it a second time.
class GuardadoTest : public pruebas::BaseAbierta {
 protected:
  // The window goes before the base fixture is torn down and before the scripted UI member is
  // destroyed, so it does not outlive either. Tests that never open a window skip the block.
  void TearDown() override {
    if (forma) {
      forma->AddFlow1->SetChanged(false);
      forma->Unload();
      delete forma;
    }
    BaseAbierta::TearDown();
  }
  static core::Globales& G() { return core::G(); }

  // A process drawn in d at x with its name and shown number; returns its box's index.
  static int Proceso(Diagrama& d, float x, const QString& nombre, const QString& numero) {
    // A process is a group of consecutive nodes addressed by offset from its box: the name is in b
    // and the shown number in b + 10. In an empty drawing the first box is node 1 and the next
    // process starts at 15, so each takes 14 nodes.
    const int b = diagrama::Agrega_Proceso(d, x, 1000, true);
    d.Node(b).text = nombre;
    d.Node(b + 10).text = numero;
    return b;
  }

  // Stores a diagram of the open report with one process per shown number.
  void Guarda(int clave, const QString& numero, const QString& nombre, const QStringList& procesos,
              const QVariant& archivo = {}) {
    // The DIAGRAMA row is written directly and the drawing is then stored under the same key, so
    // the diagram exists without passing through the editor's checks. Without an archivo argument
    // the picture name is null, as for a diagram that has no picture yet.
    Inserta(
        "INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, diag_nom_arch) VALUES (?, ?, "
        "?, ?, ?)",
        {G().gsReporte[0], clave, numero, nombre, archivo});
    Diagrama d;
    float x = 1000;
    for (const QString& p : procesos) {
      Proceso(d, x, "Proceso " + p, p);
      x += 3000;
    }
    diagrama::Guarda_Diagrama_En_Base_De_Datos(d, clave);
  }

  // Call it with no window open: the pointer is overwritten without deleting what it held.
  void Abre() {
    forma = new frmSec1_1();
    forma->Load();
  }

  // A new diagram drawn on the editor's canvas.
  void Dibuja(const QString& numero, const QString& nombre, const QStringList& procesos) {
    // New comes first because the number, the name and the processes must land on the fresh
    // diagram. The processes go straight into the model, 3000 units apart, with no mouse events.
    forma->tbToolBar_ButtonClick("New");
    forma->txtNumProceso->SetText(numero);
    forma->txtLineaProceso->SetText(nombre);
    float x = 1000;
    for (const QString& p : procesos) {
      Proceso(forma->AddFlow1->Modelo(), x, "Proceso " + p, p);
      x += 3000;
    }
  }

  // Looks at the folder itself and not at its subfolders, so sub/y.svg would not be counted.
  QStringList Imagenes() { return QDir(carpeta.Ruta()).entryList({"*.svg"}, QDir::Files); }
  QString ImagenGuardada(int clave) {
    // An empty result means either that the diagram has no row or that its row names no picture.
    auto rs =
        Base().OpenRecordset("SELECT diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = ?",
                             {G().gsReporte[0], clave}, db::dbOpenSnapshot);
    return rs.Eof() ? QString() : rs[QStringLiteral("diag_nom_arch")].toString();
  }

  // The report is subject to the criterion, whose message is `mensaje`.
  void Criterio(int id, const QString& mensaje) {
    // The message row is replaced, but the report's row is simply added with ctre_ok at '0' and no
    // message. Repeating an id within a test therefore needs CRITREPORT cleared first, or
    // Resultado would find two rows. The untouched '0' and empty message also let a test see that
    // no evaluation took place.
    Inserta("DELETE FROM REPERRTAB WHERE rpcr_id_crit = ?", {id});
    Inserta("INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_msg, rpcr_Presenta) VALUES (?, ?, '1')",
            {id, mensaje});
    Inserta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')",
            {G().gsReporte[0], id});
  }
  std::pair<QString, QString> Resultado(int id) {
    // The row is read without an Eof check, so Criterio must have been called for this id
    // beforehand.
    auto rs = Base().OpenRecordset(
        "SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?",
        {G().gsReporte[0], id}, db::dbOpenSnapshot);
    return {rs[QStringLiteral("ctre_ok")].toString(), rs[QStringLiteral("ctre_msj")].toString()};
  }

  // Must be told of a dialog before the action that opens it; Pendientes counts the scripted
  // entries not yet used.
  pruebas::ServicioUIGuionado ui;
  frmSec1_1* forma = nullptr;
};

// Each case breaks one rule of the checks made before a save. The stored diagram holds process 5,
// so drawing {"1", "5"} collides with the database, while {"3", "3"} collides within the drawing
// itself. Names made of blanks are refused like missing ones.
TEST_F(GuardadoTest, LasRevisionesRechazanSinEscribirNada) {
  Guarda(1, "1", "Otra", {"5"});
  Abre();
  struct Caso {
    const char* numero;
    const char* nombre;
    QStringList procesos;
    bool sinNombreDeProceso;
    const char* mensaje;
  } casos[] = {
      {"", "", {"1"}, false, "Asigne un número a la línea de proceso"},
      {"2", " ", {"1"}, false, "Asigne el nombre a la línea de proceso"},
      {"2", "Linea", {""}, false, "Se detectó que uno de los nodos no cuenta con la información completa"},
      {"2", "Linea", {"1"}, true, "Se detectó que uno de los nodos no cuenta con la información completa"},
      {"2",
       "Linea",
       {"3", "3"},
       false,
       "Se detectó que en el diagrama existen procesos numerados de forma identica:"},
      {"2",
       "Linea",
       {"1", "5"},
       false,
       "Se detectó en la base de datos procesos numerados de forma identica:\r\n\r\n-5\r\n"
       "Para continuar re-enumere los procesos"},
  };
  for (const Caso& c : casos) {
    Dibuja(c.numero, c.nombre, c.procesos);
    // Node 1 is the box of the first process, so this blanks its name and leaves its number in
    // place.
    if (c.sinNombreDeProceso) forma->AddFlow1->Modelo().Node(1).text = "  ";
    ui.EsperaMensaje(QString::fromUtf8(c.mensaje));
    forma->Boton("Save")->trigger();
    // The one row is the diagram seeded at the start, so a refused save added nothing.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIAGRAMA"), 1) << c.mensaje;
    EXPECT_TRUE(Imagenes().isEmpty()) << c.mensaje;
    EXPECT_TRUE(forma->bDiagramaNuevo);
  }
  EXPECT_EQ(ui.Pendientes(), 0);
}

// Follows one diagram through a first save, a second save and a reload in a new window. After each
// save the folder must hold a single picture, the one named in the diagram's row.
TEST_F(GuardadoTest, CadaGuardadoDejaUnaSolaImagenYElDiagramaSeRecargaIgual) {
  Abre();
  Dibuja("7", "Pintura", {"1", "2"});
  Diagrama& d = forma->AddFlow1->Modelo();
  // Joins the boxes of the two processes: the first process fills nodes 1 to 14, so the second box
  // is node 15.
  d.AddLink(d.Node(1), d.Node(15));
  forma->Boton("Save")->trigger();
  EXPECT_FALSE(forma->bDiagramaNuevo);
  EXPECT_FALSE(forma->AddFlow1->Changed());
  EXPECT_TRUE(forma->Boton("Delete")->isEnabled());
  ASSERT_EQ(Imagenes().size(), 1);
  const QString primera = ImagenGuardada(1);
  EXPECT_EQ(Imagenes().first(), primera);
  // Ten characters are a six-character base name plus ".svg".
  EXPECT_EQ(primera.size(), 10);
  QFile svg(carpeta.Ruta(primera));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));

  // A second save renews the picture; the walk saves it once more.
  forma->Boton("Save")->trigger();
  // The name has changed yet one file remains, so the save removed the earlier picture as well as
  // writing the new one.
  ASSERT_EQ(Imagenes().size(), 1);
  EXPECT_NE(ImagenGuardada(1), primera);
  EXPECT_EQ(Imagenes().first(), ImagenGuardada(1));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIAGRAMA"), 1);

  // A fresh window forces the drawing to come from the database and not from the model still in
  // memory.
  forma->Unload();
  delete forma;
  forma = nullptr;
  Abre();
  Diagrama& r = forma->AddFlow1->Modelo();
  EXPECT_EQ(forma->txtNumProceso->Text(), "7");
  EXPECT_EQ(forma->txtLineaProceso->Text(), "Pintura");
  // Two processes of 14 nodes give 28, so the reload neither lost nor repeated a node.
  ASSERT_EQ(r.Count(), 28);
  EXPECT_EQ(r.Node(1).text, "Proceso 1");
  EXPECT_EQ(r.Node(11).text, "1");
  EXPECT_EQ(r.Node(15).text, "Proceso 2");
  // One of the 14 links is the one drawn above between the boxes; the other 13 belong to the
  // process itself. A reload that dropped or doubled links would change the count.
  EXPECT_EQ(r.LinkCount(r.Node(1)), 14);
}

// Saving replaces a diagram's picture and deletes the previous file, whose name comes from the
// database. The four stored names are an absolute path, a path through the parent folder, a path
// into a subfolder and a plain file name. Just the plain one may lead to a deletion.
TEST_F(GuardadoTest, SoloSeBorraLaImagenAnteriorConNombreSimpleEnLaCarpeta) {
  QTemporaryDir fuera;
  const QString ajena = fuera.filePath("x.emf");
  // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
  // the statement.
  QFile(ajena).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::exists(ajena));
  QDir(carpeta.Ruta()).mkdir("sub");
  QFile(carpeta.Ruta("sub/y.svg")).open(QIODevice::WriteOnly);
  QFile(carpeta.Ruta("abc123.emf")).open(QIODevice::WriteOnly);
  Guarda(1, "1", "Uno", {"1"}, ajena);
  Guarda(2, "2", "Dos", {"2"}, "../x.emf");
  Guarda(3, "3", "Tres", {"3"}, "sub/y.svg");
  Guarda(4, "4", "Cuatro", {"4"}, "abc123.emf");
  Abre();
  for (int i = 0; i < 4; ++i) {
    // A result of 1 is a completed save. Mueve_registro(2) then steps to the next diagram, so the
    // four passes renew the pictures of keys 1 to 4.
    ASSERT_EQ(forma->Salvar_Diagrama(false, 0, 0), 1);
    forma->Mueve_registro(2);
  }
  EXPECT_TRUE(QFile::exists(ajena));
  EXPECT_TRUE(QFile::exists(carpeta.Ruta("sub/y.svg")));
  EXPECT_FALSE(QFile::exists(carpeta.Ruta("abc123.emf")));
  // Four new pictures, one per diagram; the old y.svg sits in the subfolder and is not part of the
  // count.
  EXPECT_EQ(Imagenes().size(), 4);
  for (int clave = 1; clave <= 4; ++clave) EXPECT_TRUE(ImagenGuardada(clave).endsWith(".svg"));
}

// When the current diagram fails its checks, the save must stop before walking through the others.
// Moving to another diagram would replace the model and lose the edit, so the edited text and the
// changed mark are both checked afterwards.
TEST_F(GuardadoTest, UnGuardadoRechazadoDelDiagramaActualNoRecorreNiPierdeLosCambios) {
  Guarda(1, "1", "Uno", {"1"});
  Guarda(2, "2", "Dos", {"2"});
  Criterio(21, "Faltan flechas en X y Y");
  Criterio(24, "Falta el diagrama de servicios");
  Abre();
  forma->txtLineaProceso->SetText("");
  forma->AddFlow1->Modelo().Node(1).text = "Cambiado";
  forma->AddFlow1->SetChanged(true);
  ui.EsperaMensaje("Asigne el nombre a la línea de proceso");
  forma->Boton("Save")->trigger();
  EXPECT_EQ(forma->AddFlow1->Modelo().Node(1).text, "Cambiado");
  EXPECT_TRUE(forma->AddFlow1->Changed());
  // Still the values Criterio inserted, which shows that the criteria were not evaluated.
  EXPECT_EQ(Resultado(21).first, "0");
  EXPECT_TRUE(Resultado(21).second.isEmpty());
  EXPECT_EQ(ui.Pendientes(), 0);
}

// A successful save goes on to visit the report's diagrams, counts their symbols, records the
// criteria and comes back to the diagram where it began.
TEST_F(GuardadoTest, ElRecorridoRegistraLosCriteriosDeTodosLosDiagramas) {
  Guarda(1, "1", "Uno", {"1"});
  Guarda(2, "2", "Dos", {"2"});
  Criterio(21, "Faltan flechas en X y Y");
  Criterio(23, "Residuos sin transferencia");
  Criterio(24, "Falta el diagrama de servicios");
  Abre();
  // The first diagram gets an arrow from its process to a connector.
  Diagrama& d = forma->AddFlow1->Modelo();
  const int c = diagrama::Agrega_Conector(d, 6000, 1000, true);
  d.AddLink(d.Node(1), d.Node(c));
  forma->AddFlow1->SetChanged(true);
  // Diagram 1 has an arrow and diagram 2 has none, so the "X y Y" of the stored message is
  // replaced by "2". The messages are queued in the order they appear, criterion 21 before 24.
  ui.EsperaMensaje("Faltan flechas en 2");
  ui.EsperaMensaje("Falta el diagrama de servicios");
  forma->Boton("Save")->trigger();
  EXPECT_EQ(Resultado(21), std::make_pair(QString("0"), QString("Faltan flechas en 2")));
  EXPECT_EQ(Resultado(23).second, "No existen generaciones y transferencias de RP en diagrama(s)");
  EXPECT_EQ(Resultado(24).first, "0");
  EXPECT_EQ(forma->Caption(), "1.1 Operación y funcionamiento [1]  Uno");
  EXPECT_EQ(forma->nDiagramaActual, 1);
  // Neither diagram was seeded with a picture, so the second file shows that the walk also saved
  // the diagram that was not on screen.
  EXPECT_EQ(Imagenes().size(), 2);
  EXPECT_EQ(ui.Pendientes(), 0);
}

// The report's first diagram is judged as soon as it is stored: a drawing that meets criteria 21,
// 23 and 27 leaves them passed with their messages, one without an arrow fails 21 naming it.
TEST_F(GuardadoTest, ElPrimerDiagramaGuardadoRegistraSusCriterios) {
  for (const bool conFlecha : {true, false}) {
    SCOPED_TRACE(conFlecha);
    // The second round needs a new window, and the old one has to be deleted before Abre
    // overwrites its pointer.
    if (forma) {
      forma->AddFlow1->SetChanged(false);
      forma->Unload();
      delete forma;
      forma = nullptr;
    }
    // Emptying DIAGRAMA makes the next save the report's first again. CRITREPORT is emptied
    // because Criterio adds rows there without removing earlier ones.
    Inserta("DELETE FROM DIAGRAMA", {});
    Inserta("DELETE FROM CRITREPORT", {});
    Criterio(21, "Faltan flechas en X y Y");
    Criterio(23, "Residuos sin transferencia");
    Criterio(27, "Agua sin descarga");
    Criterio(24, "Falta el diagrama de servicios");
    Abre();
    // Each round draws its own process: the one stored before keeps its number in the report.
    const QString numero = conFlecha ? "7" : "8";
    Dibuja(numero, "Uno", {numero});
    if (conFlecha) {
      Diagrama& d = forma->AddFlow1->Modelo();
      const int c = diagrama::Agrega_Conector(d, 6000, 1000, true);
      d.AddLink(d.Node(1), d.Node(c));
    } else {
      ui.EsperaMensaje("Faltan flechas en 8");
    }
    ui.EsperaMensaje("Falta el diagrama de servicios");
    forma->Boton("Save")->trigger();
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIAGRAMA"), 1);
    EXPECT_EQ(Resultado(21), conFlecha ? std::make_pair(QString("1"), core::kCriterioCorrecto)
                                       : std::make_pair(QString("0"), QString("Faltan flechas en 8")));
    EXPECT_EQ(Resultado(23),
              std::make_pair(QString("1"),
                             QString("No existen generaciones y transferencias de RP en diagrama(s)")));
    EXPECT_EQ(Resultado(27),
              std::make_pair(QString("1"), QString("No existen descargas de agua en diagrama")));
    EXPECT_EQ(ui.Pendientes(), 0);
  }
}

// The criteria over drawings, without a window.
class CriteriosTest : public GuardadoTest {};

// Builds small drawings from bit marks and evaluates them together, since the criteria judge the
// report and not a single diagram. For instance {kFlecha | kRP, kFlecha | kTransRP} passes
// criterion 23 although the generation and its transfer are in different diagrams.
TEST_F(CriteriosTest, TablaDeCriteriosSobreDiagramasPequenos) {
  Criterio(21, "Faltan flechas en X y Y");
  Criterio(23, "Residuos sin transferencia");
  Criterio(27, "Agua sin descarga");
  // Values are powers of two so that they can be combined: kFlecha | kAgua | kDescarga is 25.
  // kAlmacen differs from the rest in that it changes the process name instead of adding a link or
  // showing a symbol.
  enum Marca { kFlecha = 1, kRP = 2, kTransRP = 4, kAgua = 8, kDescarga = 16, kAlmacen = 32 };
  struct Caso {
    const char* nombre;
    std::vector<int> diagramas;  // marks of each diagram's one process
    const char* actividad;
    bool hayTranrepe;
    const char* r21;
    const char* r23;
    const char* r27;
    int avisos;
  } casos[] = {
      {"flecha en uno solo", {kFlecha, 0}, "", true, "0", "1", "1", 1},
      {"flechas en todos", {kFlecha, kFlecha}, "", true, "1", "1", "1", 0},
      {"RP y su transferencia en diagramas distintos",
       {kFlecha | kRP, kFlecha | kTransRP},
       "",
       true,
       "1",
       "1",
       "1",
       0},
      {"almacenamiento sin transferencia", {kFlecha | kAlmacen}, "", false, "1", "0", "1", 1},
      {"agua con actividad que la consume", {kFlecha | kAgua}, "QV", true, "1", "1", "1", 0},
      {"agua sin descarga", {kFlecha | kAgua}, "XX", true, "1", "1", "0", 1},
      {"agua con descarga", {kFlecha | kAgua | kDescarga}, "XX", true, "1", "1", "1", 0},
  };
  for (const Caso& c : casos) {
    // Cases share the database, so the row left by an earlier case must go before this one decides
    // whether to have its own.
    Inserta("DELETE FROM TRANREPE", {});
    if (c.hayTranrepe) Inserta("INSERT INTO TRANREPE (trrp_clve_sis) VALUES (?)", {G().gsReporte[0]});
    // One tally per case: it gathers the symbols of all the case's diagrams and must start empty
    // for the next case.
    diagrama::ConteoDiagramas conteo;
    int n = 0;
    for (int marcas : c.diagramas) {
      Diagrama d;
      const int b =
          Proceso(d, 1000, marcas & kAlmacen ? "Almacenamiento de residuos peligrosos" : "Horno", "1");
      if (marcas & kFlecha) d.AddLink(d.Node(b), d.Node(diagrama::Agrega_Conector(d, 6000, 1000, true)));
      // Visibility is what marks a symbol as used. The four are set either way, so the result does
      // not depend on how a new process starts out.
      d.Node(b + 6).hidden = !(marcas & kRP);
      d.Node(b + 11).hidden = !(marcas & kTransRP);
      d.Node(b + 3).hidden = !(marcas & kAgua);
      d.Node(b + 9).hidden = !(marcas & kDescarga);
      diagrama::Cuenta_Simbolos(d, QString::number(++n), conteo);
    }
    const auto avisos = diagrama::Evalua_Criterios_Recorrido(conteo, 1, QString::fromLatin1(c.actividad));
    EXPECT_EQ(Resultado(21).first, c.r21) << c.nombre;
    EXPECT_EQ(Resultado(23).first, c.r23) << c.nombre;
    EXPECT_EQ(Resultado(27).first, c.r27) << c.nombre;
    EXPECT_EQ(int(avisos.size()), c.avisos) << c.nombre;
  }
}

// Symbols that call for data in other tables produce notices of their own, besides those of failed
// criteria. Criterion 24 is evaluated separately and from the database, without a tally.
TEST_F(CriteriosTest, AvisosDeTablasYCriterioDeServicios) {
  Criterio(23, "Residuos sin transferencia");
  diagrama::ConteoDiagramas conteo;
  Diagrama d;
  const int b = Proceso(d, 1000, "Horno", "1");
  for (int i : {1, 2, 6}) d.Node(b + i).hidden = false;
  diagrama::Cuenta_Simbolos(d, "1", conteo);
  Inserta("INSERT INTO CONENER (coen_clve_sis, coen_arco) VALUES (?, 'SE')", {G().gsReporte[0]});
  const auto avisos = diagrama::Evalua_Criterios_Recorrido(conteo, 1, "");
  ASSERT_EQ(avisos.size(), 3u);
  // One notice serves two purposes here: it opens with the table warning for the generated waste
  // and ends with the message of the failed criterion 23.
  EXPECT_TRUE(avisos[0].texto.startsWith("Se han detectado símbolo(s) de Generación de residuos peligrosos"));
  EXPECT_TRUE(avisos[0].texto.endsWith("Residuos sin transferencia"));
  EXPECT_TRUE(avisos[1].texto.startsWith("Se han detectado símbolo(s) de Generación"));
  EXPECT_TRUE(avisos[1].texto.endsWith("reportar en tabla 1.2\r\n"));
  EXPECT_EQ(avisos[2].texto,
            "Se han detectado símbolo(s) de Consumo de combustible, reportar en tabla 1.4.1\r\n");

  Criterio(24, "Falta el diagrama de servicios");
  Guarda(1, "1", "Servicios Auxiliares", {"1"});
  EXPECT_EQ(diagrama::Evalua_Criterio_24().size(), 1u);
  EXPECT_EQ(Resultado(24).first, "0");
  // Storing the diagram created its DESCPRO row, so an update is enough. This single change turns
  // criterion 24 from failed to passed.
  Inserta("UPDATE DESCPRO SET depro_comb = 'SI' WHERE depro_clve_sis = ?", {G().gsReporte[0]});
  EXPECT_TRUE(diagrama::Evalua_Criterio_24().empty());
  EXPECT_EQ(Resultado(24), std::make_pair(QString("1"), core::kCriterioCorrecto));
  EXPECT_FALSE(diagrama::Es_Diagrama_De_Servicios("Producción general"));
  EXPECT_TRUE(diagrama::Es_Diagrama_De_Servicios("Servicios administrativos"));
}

// Drives the controls that act on the selected link, then the zoom menu and the export to a file.
TEST_F(GuardadoTest, PanelDeLineaZoomYExportacion) {
  Abre();
  Dibuja("1", "Uno", {"1", "2"});
  Diagrama& d = forma->AddFlow1->Modelo();
  diagrama::Enlace& e = d.AddLink(d.Node(1), d.Node(15));
  d.SetCurrentLink(&e);
  struct Caso {
    int entrada;
    int flechaDestino;
    int estilo;
    // Entry 0 sets both ends to adjust when the link has a destination arrow, but not when
    // arrowDst is 0. Entry 2 gives another style and leaves them unadjusted even with that arrow.
    bool ajuste;
  } casos[] = {{0, 7, 2, true}, {0, 0, 2, false}, {2, 7, 4, false}};
  for (const Caso& c : casos) {
    e.arrowDst = c.flechaDestino;
    e.adjustOrg = e.adjustDst = false;
    // Starts from a style that no case expects, so a combo box that did nothing would fail the
    // comparison.
    e.linkStyle = 5;
    // Two cases in a row choose entry 0; passing through -1 makes each choice a real change of
    // index.
    forma->cboTipoLinea->SetListIndex(-1);
    forma->cboTipoLinea->SetListIndex(c.entrada);
    EXPECT_EQ(e.linkStyle, c.estilo);
    EXPECT_EQ(e.adjustOrg && e.adjustDst, c.ajuste);
  }
  forma->optDirecFlecha[1]->SetValue(true);
  // The last case left arrowDst at 7, so the option moves the arrow from the destination end to
  // the origin.
  EXPECT_EQ(e.arrowOrg, 7);
  EXPECT_EQ(e.arrowDst, 0);
  ui.EsperaColor(0xFF);
  forma->cmdColor->click();
  EXPECT_EQ(e.drawColor, 0xFF);

  forma->Boton("Zoom")->menu()->actions().at(2)->trigger();
  EXPECT_EQ(forma->AddFlow1->Zoom(), 85);

  QTemporaryDir destino;
  const QString archivo = destino.filePath("Diagrama.svg");
  ui.EsperaRuta(archivo);
  forma->Boton("Print")->trigger();
  EXPECT_TRUE(QFile::exists(archivo));
  ui.EsperaRuta(archivo);
  // The first export created this file, so the same path now brings up the overwrite question,
  // which is answered with no.
  ui.EsperaMensaje("Ya existe un archivo con este mismo nombre, desea sustituirlo", ui::vbNo);
  forma->Boton("Print")->trigger();
  ui.EsperaRuta("");
  forma->Boton("Print")->trigger();
  EXPECT_TRUE(forma->Boton("Print")->isEnabled());
  EXPECT_EQ(ui.Pendientes(), 0);
}

// The summary groups processes under a heading per diagram, and a process without a diagram comes
// first under " -- ". Numbers sort as text, which puts 10 between 1 and 2.
TEST_F(GuardadoTest, TablaResumenAgrupaPorDiagramaEnOrdenDeTexto) {
  Guarda(2, "20", "Servicios", {"4"});
  Guarda(1, "10", "Pintura", {"1", "2", "10"});
  Inserta("UPDATE DESCPRO SET depro_trap = 'SI', depro_trat = 'NO' WHERE depro_subn = '4'", {});
  Inserta(
      "INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_nomb) VALUES (?, 99, '9', "
      "'Suelto')",
      {G().gsReporte[0]});
  frmTablaResumen t;
  t.Load();
  ui::FlexGrid& g = *t.mshGrid;
  QStringList columna0, columna1;
  // Rows 0 and 1 are headings, so entry i of each list is grid row i + 2: columna1[2] is row 4 and
  // columna1[6] is row 8.
  for (int f = 2; f < g.Rows(); ++f) {
    columna0 << g.TextMatrix(f, 0);
    columna1 << g.TextMatrix(f, 1);
  }
  EXPECT_EQ(columna0, QStringList({"", "9", "", "1", "10", "2", "", "4"}));
  EXPECT_EQ(columna1[0], " -- ");
  EXPECT_EQ(columna1[2], "10 -- Pintura");
  // The heading text is repeated up to column 11, which lets the row be drawn as one merged cell.
  EXPECT_EQ(g.TextMatrix(2 + 2, 11), "10 -- Pintura");
  EXPECT_EQ(columna1[6], "20 -- Servicios");
  // The last row is process 4, updated above: 'SI' in depro_trap shows as X, while 'NO' in
  // depro_trat leaves its cell blank.
  EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 11), "X");
  EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 10), "");
  EXPECT_EQ(g.TextMatrix(1, 5), "Emisión al aire");
  // As drawn: every diagram's heading is one cell over columns 1 to 11, the first as the later
  // ones; the group headings span their columns and columns 0 and 1 both heading rows.
  using Unidas = ui::FlexGrid::CeldasUnidas;
  for (int f : {2, 4, 8}) {
    // The four values are first row, last row, first column and last column. The process row under
    // each heading is checked too, to see that the merge does not spill into it.
    EXPECT_EQ(g.Union_De_Celda(f, 6), (Unidas{f, f, 1, 11})) << "fila " << f;
    EXPECT_EQ(g.Union_De_Celda(f + 1, 6), (Unidas{f + 1, f + 1, 6, 6})) << "fila " << f + 1;
  }
  EXPECT_EQ(g.Union_De_Celda(1, 0), (Unidas{0, 1, 0, 0}));
  EXPECT_EQ(g.Union_De_Celda(1, 1), (Unidas{0, 1, 1, 1}));
  EXPECT_EQ(g.Union_De_Celda(0, 3), (Unidas{0, 0, 2, 4}));
  EXPECT_EQ(g.Union_De_Celda(0, 9), (Unidas{0, 0, 5, 9}));
  EXPECT_EQ(g.Union_De_Celda(0, 10), (Unidas{0, 0, 10, 11}));
  EXPECT_EQ(g.Union_De_Celda(1, 3), (Unidas{1, 1, 3, 3}));
  t.Unload();

  Inserta("DELETE FROM DESCPRO", {});
  frmTablaResumen vacia;
  vacia.Load();
  // With no processes the grid keeps its two heading rows and one more.
  EXPECT_EQ(vacia.mshGrid->Rows(), 3);
  vacia.Unload();
}

// A failure halfway through the save must undo what was already written and leave the diagram new,
// changed and ready to be saved again.
TEST_F(GuardadoTest, UnFalloAlGuardarLoDiceYNoDejaNiFilaNiImagen) {
  Abre();
  Dibuja("3", "Pintura", {"1"});
  // The drawing's links cannot be stored: the diagram's row goes with them.
  Inserta("DROP TABLE LINKS", {});
  ui.EsperaMensaje("No se pudo guardar el diagrama:");
  forma->Boton("Save")->trigger();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIAGRAMA"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESCPRO"), 0);
  EXPECT_TRUE(Imagenes().isEmpty());
  EXPECT_TRUE(forma->bDiagramaNuevo);
  EXPECT_TRUE(forma->AddFlow1->Changed());
  EXPECT_TRUE(forma->Boton("Save")->isEnabled());
  EXPECT_EQ(ui.Pendientes(), 0);
}

// The same right click on a symbol is sent twice, first with unsaved changes and then without. The
// section's form may be requested only the second time.
TEST_F(GuardadoTest, LaSeccion211NoSeAbreConCambiosSinGuardar) {
  Guarda(1, "1", "Uno", {"1"});
  Abre();
  Diagrama& d = forma->AddFlow1->Modelo();
  d.Node(6).hidden = false;
  d.SetCurrentNode(&d.Node(6));
  forma->AddFlow1->SetChanged(true);
  ui.EsperaMenu(0);
  bool abierta = false;
  // Replaces the real form with a factory that merely records that it was called, so no window is
  // created.
  core::Registra_Forma("frmSec1_1Pop2_11", [&abierta]() -> ui::Forma* {
    abierta = true;
    return nullptr;
  });
  forma->AddFlow1->Refresca();
  // A point 100 units inside the top left corner of the symbol, so that the click falls on it.
  const QPointF centro(d.Node(6).left + 100, d.Node(6).top + 100);
  emit forma->AddFlow1->MouseUp(ui::vbRightButton, 0, float(centro.x()), float(centro.y()));
  EXPECT_FALSE(abierta);
  forma->AddFlow1->SetChanged(false);
  ui.EsperaMenu(0);
  emit forma->AddFlow1->MouseUp(ui::vbRightButton, 0, float(centro.x()), float(centro.y()));
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(G().gsSeleccion[0].isEmpty());
  // The factory holds a reference to the local variable abierta, so it has to be unregistered
  // before the test returns.
  core::Registra_Forma("frmSec1_1Pop2_11", {});
}


// With no diagram stored and nothing drawn, Save stays silent. Criterion 24 would otherwise be a
// candidate to fail, and its empty message shows that it was not evaluated.
TEST_F(GuardadoTest, GuardarSinDiagramasNiCambiosNoHaceNada) {
  Criterio(24, "Falta el diagrama de servicios");
  Abre();
  forma->Boton("Save")->trigger();
  EXPECT_TRUE(ui.Mensajes().empty());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIAGRAMA"), 0);
  EXPECT_TRUE(Resultado(24).second.isEmpty());
}

}  // namespace
}  // namespace zqv::sec1
