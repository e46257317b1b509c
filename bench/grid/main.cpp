// Fills 5,000 rows of four columns into the flex grid with drawing off, as the forms do when
// they load a table, and the same cells into a plain QTableWidget with updates off, and
// prints both times and their ratio. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/grid/bench_grid [rows] [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>

#include "platform/ui/FlexGrid.h"

namespace {

constexpr int kColumnas = 4;

QString Texto(int fila, int col) { return QStringLiteral("%1-%2").arg(fila).arg(col); }

qint64 LlenaFlexGrid(int filas) {
  QWidget ventana;
  ventana.resize(800, 600);
  auto* grid = new zqv::ui::FlexGrid(&ventana);
  grid->Move(0, 0, 12000, 9000);
  ventana.show();
  QApplication::processEvents();

  QElapsedTimer reloj;
  reloj.start();
  grid->SetRedraw(false);
  grid->SetCols(kColumnas);
  grid->SetRows(1);
  for (int r = 0; r < filas; ++r) {
    grid->AddItem(QString());
    const int fila = grid->Rows() - 1;
    for (int c = 0; c < kColumnas; ++c) grid->SetTextMatrix(fila, c, Texto(r, c));
  }
  grid->SetRedraw(true);
  QApplication::processEvents();
  return reloj.nsecsElapsed();
}

qint64 LlenaTabla(int filas) {
  QWidget ventana;
  ventana.resize(800, 600);
  auto* tabla = new QTableWidget(&ventana);
  tabla->setGeometry(0, 0, 800, 600);
  ventana.show();
  QApplication::processEvents();

  QElapsedTimer reloj;
  reloj.start();
  tabla->setUpdatesEnabled(false);
  tabla->setColumnCount(kColumnas);
  tabla->setRowCount(1);
  for (int r = 0; r < filas; ++r) {
    const int fila = tabla->rowCount();
    tabla->insertRow(fila);
    for (int c = 0; c < kColumnas; ++c) tabla->setItem(fila, c, new QTableWidgetItem(Texto(r, c)));
  }
  tabla->setUpdatesEnabled(true);
  QApplication::processEvents();
  return reloj.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int filas = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
  const int rondas = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

  // The best of several rounds, so a busy machine disturbs the figures less.
  qint64 grid = -1, tabla = -1;
  for (int i = 0; i < rondas; ++i) {
    const qint64 g = LlenaFlexGrid(filas), t = LlenaTabla(filas);
    grid = grid < 0 ? g : std::min(grid, g);
    tabla = tabla < 0 ? t : std::min(tabla, t);
  }
  std::printf("%d rows x %d columns, best of %d\n", filas, kColumnas, rondas);
  std::printf("FlexGrid (redraw off):       %8.2f ms\n", grid / 1e6);
  std::printf("QTableWidget (updates off):  %8.2f ms\n", tabla / 1e6);
  std::printf("ratio FlexGrid / QTableWidget: %.2f\n", tabla > 0 ? double(grid) / double(tabla) : 0.0);
  return 0;
}
