#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Unidades.h"

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using zqv::ui::ErrorGrid;
using zqv::ui::FlexGrid;
using zqv::ui::RGB;

namespace {

constexpr long kRojo = RGB(255, 0, 0);
constexpr long kAzul = RGB(0, 0, 255);

// A grid of 6 rows and 4 columns, one fixed row and one fixed column, laid out so that every
// cell has an exact pixel rectangle: columns 40, 80, 60 and 100 pixels wide, rows 20 high.
class FlexGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana = std::make_unique<QWidget>();
    ventana->resize(500, 300);
    grid = new FlexGrid(ventana.get());
    grid->setObjectName("mshGrid");
    grid->SetBorderStyle(0);
    grid->Move(0, 0, 6000, 3000);
    grid->SetRows(6);
    grid->SetCols(4);
    const int anchos[] = {600, 1200, 900, 1500};
    for (int c = 0; c < 4; ++c) grid->SetColWidth(c, anchos[c]);
    for (int r = 0; r < 6; ++r) grid->SetRowHeight(r, 300);
    ventana->show();
    QApplication::setActiveWindow(ventana.get());
    grid->SetFocus();
    QApplication::processEvents();
  }

  QImage Imagen() { return grid->viewport()->grab().toImage(); }
  // Centre of cell (r, c) on the viewport while the grid is not scrolled.
  static QPoint Centro(int r, int c) {
    const int x[] = {0, 40, 120, 180, 280};
    return QPoint((x[c] + x[c + 1]) / 2, r * 20 + 10);
  }
  QColor Pixel(const QImage& img, QPoint p) { return img.pixelColor(p); }

  std::unique_ptr<QWidget> ventana;
  FlexGrid* grid = nullptr;
};

TEST_F(FlexGridTest, LaGeometriaDeLaCeldaSigueARenglonYColumna) {
  grid->SetRow(2);
  grid->SetCol(2);
  EXPECT_EQ(grid->CellLeft(), 600 + 1200);
  EXPECT_EQ(grid->CellTop(), 2 * 300);
  EXPECT_EQ(grid->CellWidth(), 900);
  EXPECT_EQ(grid->CellHeight(), 300);

  // A scrolled grid reports the cell where it is now drawn: below the fixed row.
  grid->SetRows(40);
  for (int r = 6; r < 40; ++r) grid->SetRowHeight(r, 300);
  grid->SetTopRow(10);
  grid->SetRow(12);
  EXPECT_EQ(grid->TopRow(), 10);
  EXPECT_EQ(grid->CellTop(), 300 + 2 * 300);

  // Reading the geometry of a cell scrolled out of view brings it into view first.
  int desplazamientos = 0;
  QObject::connect(grid, &FlexGrid::Scroll, [&] { ++desplazamientos; });
  grid->SetRow(3);
  EXPECT_EQ(grid->CellTop(), 300);
  EXPECT_EQ(grid->TopRow(), 3);
  EXPECT_EQ(desplazamientos, 1);

  // The border belongs to the grid: a cell lies one pixel further in.
  grid->SetBorderStyle(1);
  EXPECT_EQ(grid->CellLeft(), 600 + 1200 + 15);
}

TEST_F(FlexGridTest, ElColorYLaImagenDeUnaCeldaSeQuedanEnEsaCelda) {
  grid->SetRow(1);
  grid->SetCol(1);
  grid->SetCellBackColor(kRojo);
  grid->SetCellForeColor(kAzul);
  QPixmap marca(8, 8);
  marca.fill(Qt::blue);
  grid->SetRow(2);
  grid->SetCol(0);
  grid->SetCellPicture(marca);
  grid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);

  grid->SetCol(2);
  EXPECT_EQ(grid->CellBackColor(), 0);
  EXPECT_TRUE(grid->CellPicture().isNull());
  grid->SetRow(1);
  grid->SetCol(1);
  EXPECT_EQ(grid->CellBackColor(), kRojo);
  EXPECT_EQ(grid->CellForeColor(), kAzul);

  QImage img = Imagen();
  EXPECT_EQ(Pixel(img, Centro(1, 1)), QColor(Qt::red));
  EXPECT_EQ(Pixel(img, Centro(1, 2)), QColor(Qt::white));
  EXPECT_EQ(Pixel(img, Centro(2, 1)), QColor(Qt::white));
  EXPECT_EQ(Pixel(img, Centro(2, 0)), QColor(Qt::blue));
  EXPECT_NE(Pixel(img, Centro(3, 0)), QColor(Qt::blue));

  // Formats travel with their row when a row is inserted above.
  grid->AddItem("", 1);
  grid->SetRowHeight(1, 300);  // a new row takes the text's height; keep the test's row grid
  img = Imagen();
  EXPECT_EQ(Pixel(img, Centro(2, 1)), QColor(Qt::red));
  EXPECT_EQ(Pixel(img, Centro(1, 1)), QColor(Qt::white));
  EXPECT_EQ(Pixel(img, Centro(3, 0)), QColor(Qt::blue));

  // Colour 0 gives the cell back the grid's colour.
  grid->SetRow(2);
  grid->SetCol(1);
  grid->SetCellBackColor(0);
  EXPECT_EQ(Pixel(Imagen(), Centro(2, 1)), QColor(Qt::white));
}

// The system colours the forms give their cells (the tooltip background marks a repeated row)
// are pale under the black text they hold, so the text stays legible.
TEST_F(FlexGridTest, LosColoresDelSistemaDejanLeerElTextoNegro) {
  for (const long color : {0x80000018L, 0x80000005L, 0x8000000FL, 0x80000004L}) {
    grid->SetRow(2);
    grid->SetCol(1);
    grid->SetCellBackColor(color);
    EXPECT_GT(Pixel(Imagen(), Centro(2, 1)).lightness(), 200) << std::hex << color;
  }
}

TEST_F(FlexGridTest, FillStyleRepiteElFormatoEnLaSeleccion) {
  grid->SetRow(3);
  grid->SetCol(1);
  grid->SetColSel(3);
  grid->SetFillStyle(1);
  grid->SetCellBackColor(kRojo);
  grid->SetCellFontBold(true);
  grid->SetRow(4);  // moving the current cell ends the selection
  grid->SetCellBackColor(kAzul);
  grid->SetHighLight(0);
  QImage img = Imagen();
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(Pixel(img, Centro(3, c)), QColor(Qt::red)) << c;
  EXPECT_EQ(Pixel(img, Centro(4, 1)), QColor(Qt::blue));
  EXPECT_EQ(Pixel(img, Centro(4, 2)), QColor(Qt::white));
}

TEST_F(FlexGridTest, MoverLaCeldaDesdeCodigoLevantaLeaveCellYEnterCell) {
  QStringList eventos;
  QObject::connect(grid, &FlexGrid::LeaveCell,
                   [&] { eventos << QString("L%1,%2").arg(grid->Row()).arg(grid->Col()); });
  QObject::connect(grid, &FlexGrid::EnterCell,
                   [&] { eventos << QString("E%1,%2").arg(grid->Row()).arg(grid->Col()); });
  grid->SetRow(3);
  grid->SetRow(3);
  grid->SetCol(2);
  grid->SetRow(0);  // code may make a fixed cell current
  EXPECT_EQ(eventos, QStringList({"L1,1", "E3,1", "L3,1", "E3,2", "L3,2", "E0,2"}));
}

// Painting a cell is no visit to it: a form that colours the cells a check found must not run its
// cell rules, lay an editor or record an edit on each one, nor lose the user's place or selection.
TEST_F(FlexGridTest, PintarUnaCeldaNoMueveLaActualNiLevantaSusEventos) {
  grid->SetHighLight(0);
  grid->SetRow(2);
  grid->SetCol(2);
  grid->SetRowSel(4);
  grid->SetColSel(3);
  grid->SetFillStyle(1);  // a write to the current cell would cover the whole selection
  QStringList eventos;
  QObject::connect(grid, &FlexGrid::LeaveCell,
                   [&] { eventos << QString("L%1,%2").arg(grid->Row()).arg(grid->Col()); });
  QObject::connect(grid, &FlexGrid::EnterCell, [&] {
    eventos << QString("E%1,%2").arg(grid->Row()).arg(grid->Col());
    if (grid->Col() == 0) grid->SetCol(1);  // a form's rule that keeps the user off column 0
  });

  grid->Pinta_Celda(5, 1, kRojo);
  grid->Pinta_Celda(3, 3, kAzul, kRojo);
  EXPECT_TRUE(eventos.isEmpty()) << eventos.join(' ').toStdString();
  EXPECT_EQ(std::tuple(grid->Row(), grid->Col(), grid->RowSel(), grid->ColSel()), std::tuple(2, 2, 4, 3));
  QImage img = Imagen();
  EXPECT_EQ(Pixel(img, Centro(5, 1)), QColor(Qt::red));
  EXPECT_EQ(Pixel(img, Centro(3, 3)), QColor(Qt::blue));
  for (const QPoint celda : {QPoint(2, 2), QPoint(4, 3), QPoint(5, 2), QPoint(4, 1)})
    EXPECT_EQ(Pixel(img, Centro(celda.x(), celda.y())), QColor(Qt::white)) << celda.x() << "," << celda.y();
  grid->SetFillStyle(0);
  grid->SetRow(3);
  grid->SetCol(3);
  EXPECT_EQ(grid->CellForeColor(), kRojo);
  grid->Pinta_Celda(3, 3, kRojo);  // without a text colour the cell keeps its own
  EXPECT_EQ(grid->CellForeColor(), kRojo);
  grid->Pinta_Celda(3, 3, kRojo, 0);
  EXPECT_EQ(grid->CellForeColor(), 0);
  // A picture too.
  QPixmap marca(8, 8);
  marca.fill(Qt::blue);
  eventos.clear();
  grid->Pon_Imagen_Celda(5, 0, marca, FlexGrid::flexAlignCenterCenter);
  EXPECT_EQ(Pixel(Imagen(), Centro(5, 0)), QColor(Qt::blue));
  EXPECT_TRUE(eventos.isEmpty()) << eventos.join(' ').toStdString();
  EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(3, 3));

  // Made current first, the cell asked for is the one painted even when a rule moves the user on.
  eventos.clear();
  grid->Pinta_Celda_Actual(4, 0, kAzul);
  EXPECT_EQ(eventos, QStringList({"L3,3", "E4,3", "L4,3", "E4,0", "L4,0", "E4,1"}));
  EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(4, 1));
  img = Imagen();
  EXPECT_EQ(Pixel(img, Centro(4, 0)), QColor(Qt::blue));
  EXPECT_EQ(Pixel(img, Centro(4, 1)), QColor(Qt::white));

  EXPECT_THROW(grid->Pinta_Celda(6, 1, kRojo), ErrorGrid);
  EXPECT_THROW(grid->Pinta_Celda(1, 4, kRojo), ErrorGrid);
}

struct CasoTecla {
  Qt::Key tecla;
  Qt::KeyboardModifiers mods;
  QString texto;
  int esperado;  // -1: no KeyPress
};

// A LeaveCell handler may remove rows or columns (a section grid drops an empty row when the
// user leaves it); the move then lands on a cell that still exists, or on none. Each case runs
// in a child process, since a move past the rows used to write beyond the grid's arrays.
TEST_F(FlexGridTest, UnLeaveCellQueQuitaFilasDejaLaCeldaDentroDelGrid) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Caso {
    const char* nombre;
    int filaInicial, colInicial;
    std::function<void(FlexGrid&)> alSalir;
    std::function<void(FlexGrid&)> mueve;
  };
  const std::vector<Caso> casos = {
      {"flecha abajo y la fila vacía se quita", 4, 1, [](FlexGrid& g) { g.SetRows(4); },
       [](FlexGrid& g) { QTest::keyClick(&g, Qt::Key_Down); }},
      {"clic en la última fila tras quitar la actual", 3, 1, [](FlexGrid& g) { g.RemoveItem(g.Row()); },
       [](FlexGrid& g) { QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, Centro(5, 2)); }},
      {"Row desde código y quedan dos filas", 1, 1, [](FlexGrid& g) { g.SetRows(2); },
       [](FlexGrid& g) { g.SetRow(5); }},
      {"Col desde código y quedan dos columnas", 1, 1, [](FlexGrid& g) { g.SetCols(2); },
       [](FlexGrid& g) { g.SetCol(3); }},
      {"Ctrl+Fin y sólo queda la fila fija", 2, 2, [](FlexGrid& g) { g.SetRows(1); },
       [](FlexGrid& g) { QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EXIT(
        {
          grid->SetRow(caso.filaInicial);
          grid->SetCol(caso.colInicial);
          bool quitado = false;
          QObject::connect(grid, &FlexGrid::LeaveCell, [&] {
            if (!std::exchange(quitado, true)) caso.alSalir(*grid);
          });
          caso.mueve(*grid);
          const bool dentro = grid->Row() >= 0 && grid->Row() < std::max(1, grid->Rows()) &&
                              grid->Col() >= 0 && grid->Col() < std::max(1, grid->Cols()) &&
                              grid->RowSel() < std::max(1, grid->Rows()) &&
                              grid->ColSel() < std::max(1, grid->Cols());
          // The grid still paints, and reports the geometry of its current cell.
          grid->viewport()->grab();
          if (grid->Rows() > 0 && grid->Cols() > 0) grid->CellTop();
          std::exit(quitado && dentro ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(FlexGridTest, KeyPressDaElCodigoDelCaracter) {
  const CasoTecla casos[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 97},         {Qt::Key_A, Qt::ShiftModifier, "A", 65},
      {Qt::Key_Ntilde, Qt::NoModifier, "ñ", 241},   {Qt::Key_Eacute, Qt::NoModifier, "é", 233},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},   {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27}, {Qt::Key_C, Qt::ControlModifier, "", 3},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", -1}, {Qt::Key_Down, Qt::NoModifier, "", -1},
  };
  int recibido = -1;
  QObject::connect(grid, &FlexGrid::KeyPress, [&](int& KeyAscii) { recibido = KeyAscii; });
  for (const auto& caso : casos) {
    recibido = -1;
    QKeyEvent evento(QEvent::KeyPress, caso.tecla, caso.mods, caso.texto);
    QApplication::sendEvent(grid, &evento);
    EXPECT_EQ(recibido, caso.esperado) << caso.texto.toStdString();
  }
}

TEST_F(FlexGridTest, UnManejadorDeKeyPressPuedeCambiarODescartarLaTecla) {
  int visto = -1;
  QObject::connect(grid, &FlexGrid::KeyPress, [](int& KeyAscii) {
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
    if (KeyAscii == '\'') KeyAscii = 0;
  });
  QObject::connect(grid, &FlexGrid::KeyPress, [&](int& KeyAscii) { visto = KeyAscii; });
  QTest::keyClick(grid, Qt::Key_Q);
  EXPECT_EQ(visto, 'Q');
  QTest::keyClick(grid, '\'');
  EXPECT_EQ(visto, 0);
}

// A form wires its handlers to the grid as member functions; a key typed on the grid reaches
// them, with KeyDown before KeyPress and KeyUp last.
class VentanaConGrid : public QWidget {
 public:
  VentanaConGrid() {
    mshGrid = new FlexGrid(this);
    mshGrid->Move(0, 0, 4500, 3000);
    connect(mshGrid, &FlexGrid::KeyDown, this, &VentanaConGrid::mshGrid_KeyDown);
    connect(mshGrid, &FlexGrid::KeyPress, this, &VentanaConGrid::mshGrid_KeyPress);
    connect(mshGrid, &FlexGrid::KeyUp, this, &VentanaConGrid::mshGrid_KeyUp);
  }
  FlexGrid* mshGrid;
  QStringList vistos;

 private:
  void mshGrid_KeyDown(int& KeyCode, int Shift) { vistos << QString("D%1/%2").arg(KeyCode).arg(Shift); }
  void mshGrid_KeyPress(int& KeyAscii) { vistos << QString("P%1").arg(KeyAscii); }
  void mshGrid_KeyUp(int& KeyCode, int Shift) { vistos << QString("U%1/%2").arg(KeyCode).arg(Shift); }
};

TEST(FlexGridForma, UnaTeclaEscritaEnElGridLlegaAlManejadorDeLaForma) {
  VentanaConGrid forma;
  forma.show();
  QApplication::setActiveWindow(&forma);
  forma.mshGrid->SetFocus();
  QTest::keyClick(forma.mshGrid, Qt::Key_X);
  EXPECT_EQ(forma.vistos, QStringList({"D88/0", "P120", "U88/0"}));
}

TEST_F(FlexGridTest, LasFlechasMuevenLaCeldaDespuesDeKeyDown) {
  QStringList eventos;
  bool bloquea = false;
  QObject::connect(grid, &FlexGrid::KeyDown, [&](int& KeyCode, int) {
    eventos << QString("D%1@%2").arg(KeyCode).arg(grid->Row());
    if (bloquea) KeyCode = 0;
  });
  QObject::connect(grid, &FlexGrid::EnterCell, [&] { eventos << QString("E%1").arg(grid->Row()); });
  grid->SetRowHeight(3, 0);  // a separator row: drawn nowhere, skipped by the arrows
  grid->SetRow(2);
  eventos.clear();
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(eventos, QStringList({"D40@2", "E4"}));
  EXPECT_EQ(grid->Row(), 4);
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(grid->Row(), 2);

  bloquea = true;
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->Row(), 2);
  bloquea = false;

  // The fixed row and column are never reached by the keys.
  QTest::keyClick(grid, Qt::Key_Up);
  QTest::keyClick(grid, Qt::Key_Up);
  QTest::keyClick(grid, Qt::Key_Home);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);
  QTest::keyClick(grid, Qt::Key_End);
  EXPECT_EQ(grid->Col(), 3);
}

// A column the grid keeps for itself (no width), made current by code, takes no key: neither its
// form's handlers nor its editors hear of one typed there, and a move brings the cursor into sight.
TEST_F(FlexGridTest, UnaCeldaSinAnchoNoTomaTeclasYLasFlechasLaDejan) {
  QStringList eventos;
  QObject::connect(grid, &FlexGrid::KeyDown, [&](int& KeyCode, int) { eventos << QString("D%1").arg(KeyCode); });
  QObject::connect(grid, &FlexGrid::KeyPress, [&](int& KeyAscii) { eventos << QString("P%1").arg(KeyAscii); });
  QObject::connect(grid, &FlexGrid::KeyUp, [&](int& KeyCode, int) { eventos << QString("U%1").arg(KeyCode); });
  grid->SetColWidth(2, 0);
  for (const auto& [tecla, fila, col] : {std::tuple{Qt::Key_A, 2, 2}, std::tuple{Qt::Key_Return, 2, 2},
                                         std::tuple{Qt::Key_Delete, 2, 2}, std::tuple{Qt::Key_Right, 2, 3},
                                         std::tuple{Qt::Key_Left, 2, 1}, std::tuple{Qt::Key_Down, 3, 3}}) {
    grid->SetRow(2);
    grid->SetCol(2);
    eventos.clear();
    grid->SetTextMatrix(2, 2, QStringLiteral("x"));
    QTest::keyClick(grid, tecla);
    EXPECT_EQ(grid->Row(), fila) << tecla;
    EXPECT_EQ(grid->Col(), col) << tecla;
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("x"));
    // Only the release of a move, on the cell it reached, is heard.
    EXPECT_TRUE(eventos.isEmpty() || (col != 2 && eventos.size() == 1 && eventos[0].startsWith(u'U')))
        << tecla << ' ' << eventos.join(u' ').toStdString();
  }
  // Where the columns have a width, a key reaches the handlers as before.
  grid->SetCol(1);
  eventos.clear();
  QTest::keyClick(grid, Qt::Key_A);
  EXPECT_EQ(eventos, QStringList({"D65", "P97", "U65"}));
}

TEST_F(FlexGridTest, AvanzarALaSiguienteColumnaVisiblePasaSobreLasOcultas) {
  grid->SetCols(8);
  for (const int oculta : {2, 3, 6, 7}) grid->SetColWidth(oculta, 0);
  int cambios = 0;
  QObject::connect(grid, &FlexGrid::EnterCell, [&] { ++cambios; });
  // From, where it lands, whether it moved: hidden columns between, the last visible column with
  // hidden ones after it, a hidden current column, the grid's last column.
  for (const auto& [desde, llega, movio] : {std::tuple{1, 4, true}, std::tuple{4, 5, true}, std::tuple{5, 5, false},
                                           std::tuple{2, 4, true}, std::tuple{6, 6, false}, std::tuple{7, 7, false}}) {
    grid->SetRow(2);
    grid->SetCol(desde);
    cambios = 0;
    EXPECT_EQ(grid->AvanzaColVisible(), movio) << desde;
    EXPECT_EQ(grid->Row(), 2) << desde;
    EXPECT_EQ(grid->Col(), llega) << desde;
    EXPECT_EQ(cambios, movio ? 1 : 0) << desde;
  }
  // With every column after it hidden, the one the user is on stays current.
  for (int c = 2; c < 8; ++c) grid->SetColWidth(c, 0);
  grid->SetCol(1);
  EXPECT_FALSE(grid->AvanzaColVisible());
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(FlexGridTest, LasTeclasDesplazanParaMantenerLaCeldaALaVista) {
  grid->SetRows(100);
  int desplazamientos = 0;
  QObject::connect(grid, &FlexGrid::Scroll, [&] { ++desplazamientos; });
  for (int i = 0; i < 30; ++i) QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->Row(), 31);
  EXPECT_GT(grid->TopRow(), 1);
  EXPECT_TRUE(grid->RowIsVisible(31));
  EXPECT_GT(desplazamientos, 0);
  // The last row is the lowest the view goes: it ends at the bottom edge.
  QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid->Row(), 99);
  EXPECT_TRUE(grid->RowIsVisible(99));
  EXPECT_LE(grid->RowPos(99) + grid->RowHeight(99), grid->Height());
  // The fixed row stays on top whatever the scroll.
  EXPECT_EQ(grid->RowPos(0), 0);
}

TEST_F(FlexGridTest, ElRatonMueveLaCeldaYLevantaSusEventosEnOrden) {
  QStringList eventos;
  QObject::connect(grid, &FlexGrid::MouseDown, [&](int b, int s, float x, float y) {
    eventos << QString("Down%1 %2,%3").arg(b).arg(x).arg(y);
  });
  QObject::connect(grid, &FlexGrid::MouseUp,
                   [&](int b, int, float, float) { eventos << QString("Up%1").arg(b); });
  QObject::connect(grid, &FlexGrid::EnterCell,
                   [&] { eventos << QString("E%1,%2").arg(grid->Row()).arg(grid->Col()); });
  QObject::connect(grid, &FlexGrid::Click, [&] { eventos << "Click"; });
  QObject::connect(grid, &FlexGrid::DblClick, [&] { eventos << "DblClick"; });

  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(150, 50));
  EXPECT_EQ(eventos, QStringList({"Down1 2250,750", "E2,2", "Up1", "Click"}));
  EXPECT_EQ(grid->MouseRow(), 2);
  EXPECT_EQ(grid->MouseCol(), 2);

  // A click on a heading or with the right button leaves the current cell where it was.
  eventos.clear();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Centro(0, 3));
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, Centro(4, 3));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(eventos.filter("Click"), QStringList({"Click"}));

  eventos.clear();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Centro(3, 1));
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, Centro(3, 1));
  EXPECT_EQ(eventos.filter("Click"), QStringList({"Click", "DblClick"}));
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(FlexGridTest, SinFilasNiColumnasFijasTodaCeldaSePuedeElegir) {
  grid->SetFixedRows(0);
  grid->SetFixedCols(0);
  grid->SetRowHeight(0, 300);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Centro(0, 0));
  EXPECT_EQ(grid->Row(), 0);
  EXPECT_EQ(grid->Col(), 0);
  grid->SetCellBackColor(kRojo);
  grid->SetHighLight(0);
  EXPECT_EQ(Pixel(Imagen(), Centro(0, 0)), QColor(Qt::red));
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->Row(), 1);
}

struct CasoCombinacion {
  int modo;
  bool vecinaCombina;  // the row above (across) or the column to the left (down) merges too
  bool esperaCombinada;
};

TEST_F(FlexGridTest, CeldasIgualesDeUnaFilaDeDatosSeDibujanComoUna) {
  grid->SetGridColor(kRojo);
  grid->SetHighLight(0);
  // Line between columns 1 and 2 lies on the last pixel of column 1.
  const int xLinea = 119;
  // Across a row only "restrict columns" (and "all") wait on the row above, so a merging row
  // under rows that do not merge is still one cell in "restrict rows".
  const CasoCombinacion casos[] = {
      {FlexGrid::flexMergeNever, true, false},
      {FlexGrid::flexMergeFree, false, true},
      {FlexGrid::flexMergeRestrictRows, false, true},
      {FlexGrid::flexMergeRestrictRows, true, true},
      {FlexGrid::flexMergeRestrictColumns, false, false},
      {FlexGrid::flexMergeRestrictColumns, true, true},
      {FlexGrid::flexMergeRestrictAll, false, false},
      {FlexGrid::flexMergeRestrictAll, true, true},
  };
  for (const auto& caso : casos) {
    grid->SetMergeCells(caso.modo);
    grid->SetMergeRow(1, caso.vecinaCombina);
    grid->SetTextMatrix(1, 1, "B");
    grid->SetTextMatrix(1, 2, "B");
    grid->SetMergeRow(2, true);
    grid->SetTextMatrix(2, 1, "Equipo");
    grid->SetTextMatrix(2, 2, "Equipo");
    QImage img = Imagen();
    bool linea = Pixel(img, QPoint(xLinea, Centro(2, 1).y())) == QColor(Qt::red);
    EXPECT_EQ(!linea, caso.esperaCombinada) << "modo " << caso.modo;
    const FlexGrid::CeldasUnidas unidas{2, 2, 1, caso.esperaCombinada ? 2 : 1};
    EXPECT_EQ(grid->Union_De_Celda(2, 1), unidas) << "modo " << caso.modo;
    EXPECT_EQ(Pixel(img, QPoint(xLinea, Centro(3, 1).y())), QColor(Qt::red));
  }

  // Down a column: equal texts of a merging column join, their neighbours keep the line.
  grid->SetMergeCells(FlexGrid::flexMergeFree);
  grid->SetMergeRow(1, false);
  grid->SetMergeRow(2, false);
  grid->SetMergeCol(1, true);
  grid->SetTextMatrix(4, 1, "Z");
  grid->SetTextMatrix(5, 1, "Z");
  grid->SetTextMatrix(4, 2, "Z");
  grid->SetTextMatrix(5, 2, "Z");
  QImage img = Imagen();
  const int yLinea = 5 * 20 - 1;
  EXPECT_NE(Pixel(img, QPoint(Centro(4, 1).x() + 30, yLinea)), QColor(Qt::red));
  EXPECT_EQ(Pixel(img, QPoint(Centro(4, 2).x() + 20, yLinea)), QColor(Qt::red));

  // Down a column only "restrict rows" (and "all") wait on the column to the left.
  grid->SetMergeCol(2, true);
  const CasoCombinacion abajo[] = {
      {FlexGrid::flexMergeFree, false, true},         {FlexGrid::flexMergeRestrictRows, false, false},
      {FlexGrid::flexMergeRestrictRows, true, true},  {FlexGrid::flexMergeRestrictColumns, false, true},
      {FlexGrid::flexMergeRestrictAll, false, false},
  };
  for (const auto& caso : abajo) {
    grid->SetMergeCells(caso.modo);
    grid->SetTextMatrix(5, 1, caso.vecinaCombina ? "Z" : "Y");
    const FlexGrid::CeldasUnidas unidas{4, caso.esperaCombinada ? 5 : 4, 2, 2};
    EXPECT_EQ(grid->Union_De_Celda(4, 2), unidas) << "modo " << caso.modo;
  }
}

TEST_F(FlexGridTest, AddItemRemoveItemYFormatString) {
  grid->SetRow(2);
  grid->SetTextMatrix(2, 1, "antes");
  grid->AddItem("0\tuno\tdos\ttres\tsobra", 2);
  EXPECT_EQ(grid->Rows(), 7);
  EXPECT_EQ(grid->TextMatrix(2, 3), "tres");
  EXPECT_EQ(grid->TextMatrix(3, 1), "antes");
  EXPECT_EQ(grid->Row(), 2);
  grid->AddItem("fin");
  EXPECT_EQ(grid->TextMatrix(7, 0), "fin");
  grid->RemoveItem(2);
  EXPECT_EQ(grid->TextMatrix(2, 1), "antes");

  grid->SetFormatString("ClaveSis|ClaveNra|^  Ok | # Verif.");
  EXPECT_EQ(grid->Cols(), 4);
  EXPECT_EQ(grid->TextMatrix(0, 2), "  Ok ");
  EXPECT_EQ(grid->ColAlignment(2), FlexGrid::flexAlignCenterCenter);
  EXPECT_EQ(grid->TextMatrix(0, 3), " # Verif.");
}

TEST_F(FlexGridTest, LosIndicesFueraDeRangoDanElErrorDelGrid) {
  auto numero = [](auto&& f) {
    try {
      f();
    } catch (const ErrorGrid& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(numero([&] { grid->TextMatrix(6, 0); }), 381);
  EXPECT_EQ(numero([&] { grid->SetColWidth(4, 100); }), 381);
  EXPECT_EQ(numero([&] { grid->SetRow(6); }), 30009);
  EXPECT_EQ(numero([&] { grid->SetCol(-1); }), 30010);
  grid->SetRows(2);
  EXPECT_EQ(numero([&] { grid->RemoveItem(1); }), 30015);
  EXPECT_EQ(grid->Rows(), 2);
  // Fewer rows than fixed rows lowers the fixed rows instead of failing.
  grid->SetFixedRows(2);
  grid->SetRows(1);
  EXPECT_EQ(grid->FixedRows(), 1);
}

class ContadorDePintado : public QObject {
 public:
  int pintados = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++pintados;
    return false;
  }
};

TEST_F(FlexGridTest, SinRedrawUnLlenadoMasivoNoPinta) {
  ContadorDePintado contador;
  grid->viewport()->installEventFilter(&contador);
  QApplication::processEvents();
  contador.pintados = 0;

  grid->SetRedraw(false);
  for (int i = 0; i < 50000; ++i) {
    grid->AddItem(QString("%1\tfila %1").arg(i));
    grid->SetRowHeight(grid->Rows() - 1, 300);
  }
  QApplication::processEvents();
  EXPECT_EQ(contador.pintados, 0);
  grid->SetRedraw(true);
  QApplication::processEvents();
  EXPECT_GT(contador.pintados, 0);
  EXPECT_EQ(grid->Rows(), 50006);
  EXPECT_EQ(grid->TextMatrix(50005, 1), "fila 49999");

  // Appending with drawing on keeps the last row reachable.
  for (int i = 0; i < 50000; ++i) grid->AddItem("x");
  grid->SetTopRow(grid->Rows() - 1);
  EXPECT_TRUE(grid->RowIsVisible(grid->Rows() - 1));
  EXPECT_EQ(grid->Rows(), 100006);
}

// A long fill shows how far it has come, but paints by the clock, not by the row: the rows
// filled at once paint nothing, a fill that goes on paints again (at its last row when it follows
// the fill) and the grid's redraw stays off for the rows still to come.
TEST_F(FlexGridTest, UnLlenadoLargoPintaDeVezEnCuandoPorElReloj) {
  ContadorDePintado contador;
  grid->viewport()->installEventFilter(&contador);
  QApplication::processEvents();
  contador.pintados = 0;
  grid->SetRedraw(false);
  QElapsedTimer reloj;
  reloj.start();
  zqv::ui::PinturaDeLlenado pintura(*grid, true);
  for (int i = 0; i < 500; ++i) {
    grid->AddItem(QString("%1\tfila %1").arg(i));
    pintura.Fila();
  }
  // Unless the machine stalled the fill for as long as the pause.
  if (reloj.elapsed() < 200) {
    EXPECT_EQ(contador.pintados, 0);
  }
  // However slow the machine, a quarter of a second passes within the limit.
  reloj.restart();
  while (contador.pintados == 0 && reloj.elapsed() < 20000) {
    grid->AddItem(QString("%1\tfila %1").arg(grid->Rows()));
    pintura.Fila();
  }
  EXPECT_GT(contador.pintados, 0);
  EXPECT_TRUE(grid->RowIsVisible(grid->Rows() - 1));
  EXPECT_FALSE(grid->Redraw());
}

}  // namespace
