// Pastes a text through the key filter into a one-line box, a multi-line box and a grid cell's
// editor whose every change writes the cell, as the forms wire them, at two lengths (four times
// apart), and prints each time and their ratio. A paste is filtered once and goes in as one edit,
// so four times the text may take at most five times as long (exit 1 otherwise); typed key by
// key it grew with the square of its length.
//
//   QT_QPA_PLATFORM=offscreen bench_pegado [--largo 8000] [--rondas 3] [--limite 5]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/FiltrosTeclado.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"

namespace {

using namespace zqv;

// Letters, figures and blanks: what the general text set takes, so no key is refused.
QString Texto(int largo) {
  static const QString kMuestra = QStringLiteral("Residuo de manejo especial 12 ");
  QString t;
  t.reserve(largo);
  while (t.size() < largo) t += kMuestra;
  return t.left(largo);
}

template <class Caja>
qint64 Mide_Caja(int largo) {
  QWidget ventana;
  ventana.resize(600, 400);
  auto* caja = new Caja(&ventana);
  caja->resize(500, 300);
  QObject::connect(caja, &Caja::KeyPress, caja, [](int& k) { k = core::Filtra_Caracter(k, 0); });
  int cambios = 0;
  QObject::connect(caja, &Caja::Change, caja, [&cambios] { ++cambios; });
  ventana.show();
  QApplication::processEvents();
  const QString texto = Texto(largo);
  QElapsedTimer reloj;
  reloj.start();
  caja->Pega_Texto(texto);
  QApplication::processEvents();
  const qint64 t = reloj.nsecsElapsed();
  if (caja->Text().size() != largo || cambios != 1) {
    std::fprintf(stderr, "the paste left %lld characters after %d changes\n", (long long)caja->Text().size(), cambios);
    std::exit(2);
  }
  return t;
}

qint64 Mide_Celda(int largo) {
  QWidget ventana;
  ventana.resize(800, 400);
  auto* grid = new ui::FlexGrid(&ventana);
  grid->Move(0, 0, 11000, 5000);
  grid->SetCols(3);
  grid->SetRows(3);
  grid->SetRow(1);
  grid->SetCol(1);
  auto* editor = new ui::TextBox(&ventana);
  // The state grids' editor writes through: every change goes into the cell at once.
  QObject::connect(editor, &ui::TextBox::Change, editor, [grid, editor] { grid->SetText(editor->Text()); });
  QObject::connect(editor, &ui::TextBox::KeyPress, editor, [](int& k) { k = core::Filtra_Caracter(k, 4); });
  ventana.show();
  QApplication::processEvents();
  const QString texto = Texto(largo);
  QElapsedTimer reloj;
  reloj.start();
  editor->Pega_Texto(texto);
  QApplication::processEvents();
  const qint64 t = reloj.nsecsElapsed();
  if (grid->TextMatrix(1, 1).size() != largo) {
    std::fprintf(stderr, "the cell holds %lld characters\n", (long long)grid->TextMatrix(1, 1).size());
    std::exit(2);
  }
  return t;
}

qint64 Mejor(const std::function<qint64(int)>& mide, int largo, int rondas) {
  qint64 mejor = -1;
  for (int i = 0; i < rondas; ++i) {
    const qint64 t = mide(largo);
    if (mejor < 0 || t < mejor) mejor = t;
  }
  return mejor;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Four times 8,000 is about as long as a one-line box holds (32,767 characters).
  int largo = 8000, rondas = 3;
  double limite = 5;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--largo")) largo = args[i + 1].toInt();
    if (args[i] == QLatin1String("--rondas")) rondas = args[i + 1].toInt();
    if (args[i] == QLatin1String("--limite")) limite = args[i + 1].toDouble();
  }
  const struct {
    const char* nombre;
    std::function<qint64(int)> mide;
  } casos[] = {{"caja de una línea", Mide_Caja<ui::TextBox>},
               {"caja de varias líneas", Mide_Caja<ui::TextBoxMultiLinea>},
               {"editor de celda", Mide_Celda}};
  bool bien = true;
  for (const auto& c : casos) {
    const qint64 corto = Mejor(c.mide, largo, rondas);
    const qint64 largoT = Mejor(c.mide, largo * 4, rondas);
    const double razon = double(largoT) / double(std::max<qint64>(corto, 1));
    // Under 10 ms a ratio is mostly noise; such a paste is not judged.
    const bool juzgado = largoT >= 10'000'000;
    const bool pasa = !juzgado || razon <= limite;
    std::printf("%-24s %6d: %8.2f ms   %6d: %8.2f ms   razón %.2f%s\n", c.nombre, largo, corto / 1e6, largo * 4,
                largoT / 1e6, razon, pasa ? "" : "   EXCEDE");
    bien = bien && pasa;
  }
  return bien ? 0 : 1;
}
