#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "dialogs/emergentes/EditorEmergente.h"
#include "dialogs/emergentes/PanelesGeneral.h"
#include "dialogs/emergentes/VigiaActividad.h"
#include "platform/ui/Graficos.h"
#include "tests/dialogs/emergentes/EditorSobreOrigen.h"
#include "tests/support/Espera.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;
using zqv::pruebas::VigiaGuionada;
namespace ui = zqv::ui;

namespace {

using zqv::pruebas::Q;

// An opener that notes whether its editor was still loaded when its own query-unload ran.
class Origen : public ui::Forma {
 public:
  Origen() : ui::Forma(QStringLiteral("frmResSolid5")) {}
  QPointer<EditorEmergente> editor;
  bool editorCargadoAlConsultar = true;

 protected:
  void Form_QueryUnload(int&, int) override { editorCargadoAlConsultar = editor && editor->Cargada(); }
};

// A small panel editor over the frame: the shape a panel of the general editor takes.
class EditorAreas : public EditorEmergente {
 public:
  EditorAreas() : EditorEmergente(QStringLiteral("frmEditorAreas"), true) {
    fmeCol16 = new ui::Frame(this, QStringLiteral("fmeCol16"));
    fmeCol16->Move(0, 0, 5295, 3015);
    lvwArea = new ui::ListView(fmeCol16, QStringLiteral("lvwArea"));
    lvwArea->Move(0, 0, 5295, 2175);
    lvwArea->SetMultiSelect(true);
    lblOtraArea = new ui::Label(fmeCol16, QStringLiteral("lblOtraArea"));
    lblOtraArea->SetCaption(Q("Otra área de generación"));
    lblOtraArea->Move(60, 2250, 5000, 255);
    txtOtraAreaGen = new ui::TextBox(fmeCol16, QStringLiteral("txtOtraAreaGen"));
    txtOtraAreaGen->Move(60, 2520, 5100, 315);
    fmeCol16->setVisible(false);
    connect(lvwArea, &ui::ListView::ItemClick, this,
            [this](int) { Escribe_Celda(Escribe_Areas(*lvwArea, *txtOtraAreaGen)); });
    connect(txtOtraAreaGen, &ui::TextBox::Change, this, [this] {
      if (fmeCol16->isVisible()) Escribe_Celda(Escribe_Areas(*lvwArea, *txtOtraAreaGen));
    });
  }
  void Abre(ui::Forma& origen, ui::FlexGrid& grid) {
    if (!Prepara(origen, grid)) return;
    fmeCol16->Move(2, 2);
    Move(Left(), Top(), fmeCol16->Width(), fmeCol16->Height());
    Llena_Lista_Panel(*lvwArea, Areas_Fijas(), &imagenes);
    Coloca_Bajo_Celda();
    Lee_Areas(*lvwArea, *txtOtraAreaGen, Texto_Celda());
    fmeCol16->setVisible(true);
    Muestra();
    lvwArea->setFocus();
  }

  ui::ImageList imagenes = Imagenes_Panel();
  ui::Frame* fmeCol16;
  ui::ListView* lvwArea;
  ui::Label* lblOtraArea;
  ui::TextBox* txtOtraAreaGen;
};

// An opener window 800 x 600 pixels with a grid at (300, 450) twips, current cell (2, 3).
class Marco : public ::testing::Test {
 protected:
  void SetUp() override {
    origen = new Origen;
    origen->resize(800, 600);
    grid = new ui::FlexGrid(origen);
    grid->Move(300, 450, 10500, 6000);
    grid->SetRows(12);
    grid->SetCols(6);
    grid->SetRow(2);
    grid->SetCol(3);
    grid->SetTextMatrix(2, 3, Q("TI,O:Patio"));
    origen->Show();
  }
  void TearDown() override {
    if (origen) origen->Unload();
    delete origen;
    QApplication::processEvents();
  }
  EditorEmergente* Nuevo(bool desvanece = false, int ancho = 3000, int alto = 1500) {
    auto* e = new EditorEmergente(Q("frmEditor"), desvanece);
    origen->editor = e;
    EXPECT_TRUE(e->Prepara(*origen, *grid));
    e->Move(0, 0, ancho, alto);
    return e;
  }
  // The current cell in the window's twips: left, top, bottom.
  std::tuple<int, int, int> Celda() {
    return {300 + grid->CellLeft(), 450 + grid->CellTop(), 450 + grid->CellTop() + grid->CellHeight()};
  }

  zqv::pruebas::ServicioUIGuionado servicio;
  VigiaGuionada vigia;
  QPointer<Origen> origen;
  ui::FlexGrid* grid = nullptr;
};

TEST_F(Marco, ColocacionBajoLaCelda) {
  auto [izquierda, arriba, abajo] = Celda();
  EditorEmergente* e = Nuevo();
  EXPECT_EQ(e->parentWidget(), origen.data());
  EXPECT_FALSE(e->isWindow());

  e->Coloca_Bajo_Celda();
  EXPECT_EQ(e->Left(), izquierda);
  EXPECT_EQ(e->Top(), abajo);

  // the editors without a fade overlap the cell's lower part
  e->Coloca_Bajo_Celda(EditorEmergente::kTraslapeCelda);
  EXPECT_EQ(e->Top(), abajo - 220);

  // right edge on the cell's right edge
  e->Coloca_Bajo_Celda_Derecha(grid->ColWidth(3));
  EXPECT_EQ(e->Left(), izquierda + grid->ColWidth(3) - 3000);
  EXPECT_EQ(e->Top(), abajo);
  (void)arriba;
}

TEST_F(Marco, ColocacionBajoUnControl) {
  auto* e = new EditorEmergente(Q("frmEditor"), false);
  e->Move(0, 0, 3000, 1500);
  ASSERT_TRUE(e->Prepara_Bajo_Control(*origen, *grid));
  EXPECT_EQ(e->MyParentForm(), origen.data());
  EXPECT_EQ(e->MyParentGrid(), nullptr);
  EXPECT_EQ(e->Width(), grid->Width());
  EXPECT_EQ(e->Left(), 300);
  EXPECT_EQ(e->Top(), 450 + grid->Height());
  e->Done();
}

TEST_F(Marco, ColocacionEnLosBordesDeLaVentana) {
  // a cell low in the window: the editor goes over the cell instead of out of reach below it
  for (int f = 0; f < grid->Rows(); ++f) grid->SetRowHeight(f, 450);
  grid->SetRow(11);
  auto [izquierda, arriba, abajo] = Celda();
  EditorEmergente* e = Nuevo(false, 3000, 4000);
  ASSERT_GT(abajo + 4000, 600 * 15);
  e->Coloca_Bajo_Celda();
  EXPECT_EQ(e->Top(), arriba - 4000);
  EXPECT_EQ(e->Left(), izquierda);
  // with no room above either, it ends at the window's bottom edge
  e->Move(0, 0, 3000, 8000);
  e->Coloca_Bajo_Celda();
  EXPECT_EQ(e->Top(), 600 * 15 - 8000);

  // an editor wider than the room right of the cell is pulled back inside
  grid->SetRow(2);
  grid->SetCol(5);
  e->Move(0, 0, 9000, 1500);
  e->Coloca_Bajo_Celda();
  EXPECT_EQ(e->Left() + e->Width(), 800 * 15);
  // and one wider than the window starts at its left edge
  e->Move(0, 0, 13000, 1500);
  e->Coloca_Bajo_Celda_Derecha(grid->ColWidth(1));
  EXPECT_EQ(e->Left(), 0);
}

TEST_F(Marco, PerderLaActividadCierraSinEscribir) {
  EditorEmergente* e = Nuevo();
  QPointer<EditorEmergente> vivo(e);
  e->Coloca_Bajo_Celda();
  vigia.activa = e;
  EXPECT_FALSE(e->FocusChecker().Enabled());
  e->Muestra();
  EXPECT_TRUE(e->Visible());
  EXPECT_TRUE(e->FocusChecker().Enabled());
  EXPECT_EQ(e->FocusChecker().Interval(), 30);
  EXPECT_EQ(e->MyActiveWindow(), e);

  e->FocusChecker_Timer();  // still active: stays
  EXPECT_TRUE(e->Cargada());

  // a click on the opener's grid: closed within a tick, the cell as it was
  vigia.activa = origen;
  zqv::pruebas::Hasta([&] { return vivo.isNull(); });
  EXPECT_TRUE(vivo.isNull());
  EXPECT_EQ(grid->TextMatrix(2, 3), Q("TI,O:Patio"));
}

TEST_F(Marco, OtraAplicacionActivaCierra) {
  EditorEmergente* e = Nuevo();
  QPointer<EditorEmergente> vivo(e);
  vigia.activa = e;
  e->Muestra();
  vigia.activa = nullptr;
  e->FocusChecker_Timer();
  EXPECT_FALSE(e->Cargada());
  QApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
}

TEST_F(Marco, ElOrigenQueSeCierraCierraAntesAlEditor) {
  EditorEmergente* e = Nuevo();
  QPointer<EditorEmergente> vivo(e);
  vigia.activa = e;
  e->Muestra();
  e->Escribe_Celda(Q("TI"));
  origen->editorCargadoAlConsultar = true;
  ASSERT_TRUE(origen->Unload());
  EXPECT_FALSE(origen->editorCargadoAlConsultar);
  EXPECT_EQ(grid->TextMatrix(2, 3), Q("TI"));  // what was written stays; nothing more is
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
}

TEST_F(Marco, ElOrigenDestruidoNoDejaAlEditorColgado) {
  EditorEmergente* e = Nuevo();
  QPointer<EditorEmergente> vivo(e);
  vigia.activa = e;
  e->Muestra();
  delete origen;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
}

TEST_F(Marco, BotonDeCierreYDoneAntesDeAbrir) {
  EditorEmergente* e = Nuevo();
  QPointer<EditorEmergente> vivo(e);
  vigia.activa = e;
  e->Muestra();
  int ocultas = 0;
  QObject::connect(e, &ui::Forma::Oculta, [&] { ++ocultas; });
  e->Cierra();
  EXPECT_EQ(ocultas, 1);
  EXPECT_FALSE(e->Cargada());
  EXPECT_EQ(grid->TextMatrix(2, 3), Q("TI,O:Patio"));
  // an editor closed before it was ever opened (a column without a panel) just goes away
  QPointer<EditorEmergente> nunca(new EditorEmergente(Q("frmEditor"), true));
  nunca->Done();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
  EXPECT_TRUE(nunca.isNull());
}

TEST_F(Marco, DesvanecidoDeEntradaHasta225) {
  EditorEmergente* e = Nuevo(true);
  EXPECT_EQ(e->Alfa(), 0);
  EXPECT_TRUE(e->Timer1().Enabled());
  EXPECT_EQ(e->Timer1().Interval(), 5);
  std::vector<int> pasos;
  int ticks = 0;
  while (e->Timer1().Enabled() && ticks < 100) {
    e->Timer1_Timer();
    ++ticks;
    pasos.push_back(e->Alfa());
  }
  EXPECT_EQ(ticks, 39);  // 38 steps, then the tick that stops the timer
  EXPECT_EQ(pasos[0], 6);
  EXPECT_EQ(pasos[36], 222);
  EXPECT_EQ(pasos[37], 225);
  // the opener's window keeps its own opacity, and the editor carries no opacity effect: on a
  // real display one left the editor and its lists undrawn
  EXPECT_TRUE(servicio.Opacidades(origen).empty());
  EXPECT_EQ(e->graphicsEffect(), nullptr);

  EditorEmergente* sinFade = Nuevo(false);
  EXPECT_FALSE(sinFade->Timer1().Enabled());
}

TEST_F(Marco, ElGridDesaparecidoNoSeEscribe) {
  EditorEmergente* e = Nuevo();
  delete grid;
  grid = nullptr;
  e->Escribe_Celda(Q("x"));
  e->Avanza_Columna();
  EXPECT_EQ(e->Texto_Celda(), Q(""));
  e->Done();
}

TEST_F(Marco, VigiaDelSistemaDistingueEditorYOrigen) {
  // The system's watch for this case; the scripted one back at its end, whatever happens.
  struct Vuelve {
    VigiaActividad* guionada = VigiaActividad::Instala(nullptr);
    ~Vuelve() { VigiaActividad::Instala(guionada); }
  } vuelve;
  origen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(origen, zqv::pruebas::kLimiteEspera));
  EditorEmergente* e = Nuevo();
  auto* caja = new ui::TextBox(e, Q("txtCaja"));
  e->Muestra();
  caja->setFocus();
  EXPECT_EQ(VigiaActividad::Actual().VentanaActiva(), e);
  grid->setFocus();
  EXPECT_EQ(VigiaActividad::Actual().VentanaActiva(), origen.data());
}

TEST_F(Marco, PanelDeAreasLeeYEscribeLaCelda) {
  auto* e = new EditorAreas;
  origen->editor = e;
  vigia.activa = e;
  e->Abre(*origen, *grid);
  ASSERT_EQ(e->lvwArea->Count(), 9);
  EXPECT_EQ(e->lvwArea->ColumnCount(), 2);
  EXPECT_EQ(e->lvwArea->headerItem()->text(0), Q("Abreviatura"));
  EXPECT_EQ(e->lvwArea->headerItem()->text(1), Q("Descripción"));
  EXPECT_EQ(e->lvwArea->SubItem(1, 1), Q("Área de transporte de insumos"));
  EXPECT_FALSE(e->lvwArea->topLevelItem(0)->icon(0).isNull());
  EXPECT_TRUE(e->lvwArea->Selected(1));
  EXPECT_FALSE(e->lvwArea->Selected(9));  // the other code is the box's business
  EXPECT_EQ(e->txtOtraAreaGen->Text(), Q("Patio"));
  EXPECT_EQ(grid->TextMatrix(2, 3), Q("TI,O:Patio"));  // reading wrote nothing back

  // a look at the panel, faded in
  while (e->Timer1().Enabled()) e->Timer1_Timer();
  const QString ruta = QDir::temp().filePath(Q("panel_areas.png"));
  EXPECT_TRUE(origen->grab().save(ruta));

  e->lvwArea->SetSelected(9, true);
  e->lvwArea->SetSelected(3, true);
  e->txtOtraAreaGen->SetText(Q(" Bodega "));
  EXPECT_EQ(grid->TextMatrix(2, 3), Q("TI,PP,O:Bodega"));
}

TEST(PanelGenerador, LecturaConMensaje) {
  zqv::pruebas::ServicioUIGuionado servicio;
  ui::TextBox nombre, numero;
  nombre.SetText(Q("previo"));
  servicio.EsperaMensaje(kMensajeSinDatos);
  Lee_Generador(nombre, numero, Q("[Número: NRG-3]"));
  EXPECT_EQ(nombre.Text(), Q("previo"));
  EXPECT_EQ(numero.Text(), Q("NRG-3"));
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(servicio.Mensajes().at(0).botones(), ui::vbOKOnly);

  Lee_Generador(nombre, numero, Q("[Nombre: Acme][Número: 9]"));
  EXPECT_EQ(Escribe_Generador(nombre, numero), Q("[Nombre: Acme][Número: 9]"));
  EXPECT_EQ(servicio.Mensajes().size(), 1u);
}

}  // namespace
