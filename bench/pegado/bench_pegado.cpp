// Pastes a text through the key filter into a one-line box, a multi-line box and a grid cell's
// editor whose every change writes the cell, as the forms wire them, at two lengths (four times
// apart), and prints each time and their ratio. A paste is filtered once and goes in as one edit,
// so four times the text may take at most five times as long (exit 1 otherwise); typed key by
// key it grew with the square of its length. Beside them, Qt's own boxes take the same text in
// one insert, with nothing of the program on the way: what Qt's layout of the text costs alone.
//
// Laying out one line of 32,000 characters, Qt takes buffers of several hundred KiB at every
// layout. With the allocator's thresholds as the C library adapts them, buffers of that size are
// handed back to the kernel when freed and taken again page by page, each page faulted in and
// zeroed, while the buffers of 8,000 characters are reused from the heap: Qt's bare one-line box
// then takes ten times as long for four times the text, and the program's boxes with it. That
// step belongs to neither the paste nor the layout's work, so the runs that are judged hold the
// allocator's thresholds fixed (as GLIBC_TUNABLES would), after a first pass with the thresholds
// as they come, which is printed and not judged.
//
//   QT_QPA_PLATFORM=offscreen bench_pegado [--largo 8000] [--rondas 5] [--limite 5]
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// Qt's own box of the same kind taking the same text in one insert: the anchor.
template <class Caja>
qint64 Mide_Qt(int largo) {
  QWidget ventana;
  ventana.resize(600, 400);
  auto* caja = new Caja(&ventana);
  caja->resize(500, 300);
  ventana.show();
  QApplication::processEvents();
  const QString texto = Texto(largo);
  QElapsedTimer reloj;
  reloj.start();
  if constexpr (std::is_base_of_v<QLineEdit, Caja>)
    caja->insert(texto);
  else
    caja->insertPlainText(texto);
  QApplication::processEvents();
  return reloj.nsecsElapsed();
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
  int largo = 8000, rondas = 5;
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
    bool delPrograma;  // Qt's bare boxes are shown for comparison, never judged
  } casos[] = {{"caja de una línea", Mide_Caja<ui::TextBox>, true},
               {"caja de varias líneas", Mide_Caja<ui::TextBoxMultiLinea>, true},
               {"editor de celda", Mide_Celda, true},
               {"QLineEdit de Qt, solo", Mide_Qt<QLineEdit>, false},
               {"QPlainTextEdit de Qt, solo", Mide_Qt<QPlainTextEdit>, false}};
  bool bien = true;
  for (const bool juzga : {false, true}) {
    if (juzga) {
      // Large blocks stay with the process once freed, whatever their size: the step described
      // above is gone, and what is left is the work of the paste and of Qt's layout.
      mallopt(M_MMAP_THRESHOLD, 32 << 20);
      mallopt(M_TRIM_THRESHOLD, 256 << 20);
      std::printf("Umbrales del reparto de memoria fijos (juzgado, límite %.1f):\n", limite);
    } else {
      std::printf("Umbrales del reparto de memoria como vienen (no juzgado):\n");
    }
    for (const auto& c : casos) {
      const qint64 corto = Mejor(c.mide, largo, rondas);
      const qint64 largoT = Mejor(c.mide, largo * 4, rondas);
      const double razon = double(largoT) / double(std::max<qint64>(corto, 1));
      // Under 10 ms a ratio is mostly noise; such a paste is not judged.
      const bool juzgado = juzga && c.delPrograma && largoT >= 10'000'000;
      const bool pasa = !juzgado || razon <= limite;
      std::printf("  %-28s %6d: %8.2f ms   %6d: %8.2f ms   razón %.2f%s\n", c.nombre, largo, corto / 1e6,
                  largo * 4, largoT / 1e6, razon, pasa ? "" : "   EXCEDE");
      bien = bien && pasa;
    }
  }
  return bien ? 0 : 1;
}
