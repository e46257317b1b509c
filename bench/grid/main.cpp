// Fills rows of four columns into the flex grid with drawing off, as the forms do when they load
// a table, and the same cells into a plain QTableWidget with updates off, at each size asked
// (5,000, 20,000 and 80,000 rows unless told), and prints the processor time of the best of
// several rounds of each and their ratio. It fails (exit 1) when the flex grid's fill grows with a
// fitted exponent above 1.2, after three rounds more at every size have confirmed it (the best
// over all rounds is judged): a load that grows faster than its rows makes a large table open in
// seconds. The plain table is the anchor beside it, not judged. Run it on the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen build/bench/grid/bench_grid [--filas 5000,20000,80000] [--rondas 5]
#include <QApplication>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>

#include "bench/comun/Crecimiento.h"
#include "bench/comun/Opciones.h"
#include "platform/ui/FlexGrid.h"

namespace {

using namespace zqv;

constexpr int kColumnas = 4;

QString Texto(int fila, int col) { return QStringLiteral("%1-%2").arg(fila).arg(col); }

double LlenaFlexGrid(int filas) {
  QWidget ventana;
  ventana.resize(800, 600);
  auto* grid = new ui::FlexGrid(&ventana);
  grid->Move(0, 0, 12000, 9000);
  ventana.show();
  QApplication::processEvents();

  const double cpu = banco::Cpu_Propio();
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
  return banco::Cpu_Propio() - cpu;
}

double LlenaTabla(int filas) {
  QWidget ventana;
  ventana.resize(800, 600);
  auto* tabla = new QTableWidget(&ventana);
  tabla->setGeometry(0, 0, 800, 600);
  ventana.show();
  QApplication::processEvents();

  const double cpu = banco::Cpu_Propio();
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
  return banco::Cpu_Propio() - cpu;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<int> tamanos = {5000, 20000, 80000};
  int rondas = 5;
  const bool bien = banco::Lee_Opciones(
      app.arguments(), {{QStringLiteral("--filas"), [&](const QString& v) { tamanos = banco::Lee_Tamanos(v); }},
                        {QStringLiteral("--rondas"), [&](const QString& v) { rondas = std::max(1, v.toInt()); }}});
  if (!banco::Acepta_Tamanos(bien, &tamanos, true, "--filas", "bench_grid [--filas 5000,20000,80000] [--rondas 5]"))
    return 2;

  // The rounds of a size lie a whole pass over the sizes apart, so that a moment in which the
  // machine is busy does not weigh on all of them.
  std::vector<double> grid(tamanos.size(), -1), tabla(tamanos.size(), -1);
  for (int i = 0; i < rondas; ++i)
    for (size_t t = 0; t < tamanos.size(); ++t) {
      const double g = LlenaFlexGrid(tamanos[t]), q = LlenaTabla(tamanos[t]);
      grid[t] = grid[t] < 0 ? g : std::min(grid[t], g);
      tabla[t] = tabla[t] < 0 ? q : std::min(tabla[t], q);
    }
  std::printf("%d columns, best of %d rounds, processor time\n", kColumnas, rondas);
  std::printf("%8s %14s %14s %7s\n", "rows", "FlexGrid", "QTableWidget", "ratio");
  for (size_t t = 0; t < tamanos.size(); ++t)
    std::printf("%8d %11.2f ms %11.2f ms %7.2f\n", tamanos[t], grid[t] * 1e3, tabla[t] * 1e3,
                tabla[t] > 0 ? grid[t] / tabla[t] : 0.0);
  std::fflush(stdout);
  // Growth past the bound is measured again before it is judged, a round at every size at a time.
  return banco::Juzga_Crecimiento_Confirmado(QStringLiteral("grid"), QStringLiteral("llenar"), tamanos, &grid,
                                             [&](std::vector<double>* ronda) {
                                               for (int filas : tamanos) ronda->push_back(LlenaFlexGrid(filas));
                                               return true;
                                             })
             ? 0
             : 1;
}
