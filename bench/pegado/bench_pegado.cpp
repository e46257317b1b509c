// Pastes a text through the key filter into a one-line box, a multi-line box, a grid cell's
// editor whose every change writes the cell and a simple combo's edit field over its list (a
// substance list), as the forms wire them, at three lengths (each four
// times the one before), and prints the processor time of each and the exponent fitted to them.
// A paste is filtered once and goes in as one edit, so its time grows with the text: an exponent
// above 1.2, confirmed by three rounds more at every length (the best over all rounds judged),
// fails (exit 1); typed key by key it grew with the square of its length. Beside them,
// Qt's own boxes take the same text in one insert, with nothing of the program on the way: what
// Qt's layout of the text costs alone.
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
//   QT_QPA_PLATFORM=offscreen bench_pegado [--largo 2000,8000,32000] [--rondas 5]
//
// 32,000 characters is about as long as a one-line box holds (32,767).
#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/comun/Crecimiento.h"
#include "bench/comun/Opciones.h"
#include "core/FiltrosTeclado.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/ComboBox.h"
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
double Mide_Caja(int largo) {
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
  const double cpu = banco::Cpu_Propio();
  caja->Pega_Texto(texto);
  QApplication::processEvents();
  const double t = banco::Cpu_Propio() - cpu;
  if (caja->Text().size() != largo || cambios != 1) {
    std::fprintf(stderr, "the paste left %lld characters after %d changes\n", (long long)caja->Text().size(), cambios);
    std::exit(2);
  }
  return t;
}

double Mide_Celda(int largo) {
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
  const double cpu = banco::Cpu_Propio();
  editor->Pega_Texto(texto);
  QApplication::processEvents();
  const double t = banco::Cpu_Propio() - cpu;
  if (grid->TextMatrix(1, 1).size() != largo) {
    std::fprintf(stderr, "the cell holds %lld characters\n", (long long)grid->TextMatrix(1, 1).size());
    std::exit(2);
  }
  return t;
}

double Mide_Combo(int largo) {
  QWidget ventana;
  ventana.resize(600, 400);
  auto* combo = new ui::ComboBox(&ventana, QStringLiteral("cboCATSUSN"), ui::vbComboSimple);
  combo->resize(500, 300);
  for (int i = 0; i < 500; ++i) combo->AddItem(QStringLiteral("Sustancia %1").arg(i));
  QObject::connect(combo, &ui::ComboBox::KeyPress, combo, [](int& k) { k = core::Filtra_Caracter(k, 0); });
  int cambios = 0;
  QObject::connect(combo, &ui::ComboBox::Change, combo, [&cambios] { ++cambios; });
  ventana.show();
  QApplication::processEvents();
  const QString texto = Texto(largo);
  const double cpu = banco::Cpu_Propio();
  combo->Pega_En_Combo(texto);
  QApplication::processEvents();
  const double t = banco::Cpu_Propio() - cpu;
  if (combo->Text().size() != largo || cambios != 1) {
    std::fprintf(stderr, "the combo's paste left %lld characters after %d changes\n", (long long)combo->Text().size(),
                 cambios);
    std::exit(2);
  }
  return t;
}

// Qt's own box of the same kind taking the same text in one insert: the anchor.
template <class Caja>
double Mide_Qt(int largo) {
  QWidget ventana;
  ventana.resize(600, 400);
  auto* caja = new Caja(&ventana);
  caja->resize(500, 300);
  ventana.show();
  QApplication::processEvents();
  const QString texto = Texto(largo);
  const double cpu = banco::Cpu_Propio();
  if constexpr (std::is_base_of_v<QLineEdit, Caja>)
    caja->insert(texto);
  else
    caja->insertPlainText(texto);
  QApplication::processEvents();
  return banco::Cpu_Propio() - cpu;
}

// The best of `rondas` at each length; the rounds of one length lie a pass over the lengths apart.
std::vector<double> Mejores(const std::function<double(int)>& mide, const std::vector<int>& largos, int rondas) {
  std::vector<double> mejores(largos.size(), -1);
  for (int i = 0; i < rondas; ++i)
    for (size_t k = 0; k < largos.size(); ++k) {
      const double t = mide(largos[k]);
      if (mejores[k] < 0 || t < mejores[k]) mejores[k] = t;
    }
  return mejores;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::vector<int> largos = {2000, 8000, 32000};
  int rondas = 5;
  const bool bien = banco::Lee_Opciones(
      app.arguments(), {{QStringLiteral("--largo"), [&](const QString& v) { largos = banco::Lee_Tamanos(v); }},
                        {QStringLiteral("--rondas"), [&](const QString& v) { rondas = std::max(1, v.toInt()); }}});
  if (!banco::Acepta_Tamanos(bien, &largos, true, "--largo", "bench_pegado [--largo 2000,8000,32000] [--rondas 5]"))
    return 2;
  const struct {
    const char* nombre;
    const char* ficha;  // the name in the judged line
    std::function<double(int)> mide;
    bool delPrograma;  // Qt's bare boxes are shown for comparison, never judged
  } casos[] = {{"caja de una línea", "caja_una_linea", Mide_Caja<ui::TextBox>, true},
               {"caja de varias líneas", "caja_varias_lineas", Mide_Caja<ui::TextBoxMultiLinea>, true},
               {"editor de celda", "editor_celda", Mide_Celda, true},
               {"lista de sustancias", "combo_simple", Mide_Combo, true},
               {"QLineEdit de Qt, solo", "", Mide_Qt<QLineEdit>, false},
               {"QPlainTextEdit de Qt, solo", "", Mide_Qt<QPlainTextEdit>, false}};
  bool pasa = true;
  for (const bool juzga : {false, true}) {
    if (juzga) {
      // Large blocks stay with the process once freed, whatever their size: the step described
      // above is gone, and what is left is the work of the paste and of Qt's layout.
      mallopt(M_MMAP_THRESHOLD, 32 << 20);
      mallopt(M_TRIM_THRESHOLD, 256 << 20);
      std::printf("Umbrales del reparto de memoria fijos (juzgado):\n");
    } else {
      std::printf("Umbrales del reparto de memoria como vienen (no juzgado):\n");
    }
    struct Juzgado {
      const char* ficha;
      std::vector<double> t;
      const std::function<double(int)>& mide;
    };
    std::vector<Juzgado> juzgados;
    for (const auto& c : casos) {
      const std::vector<double> t = Mejores(c.mide, largos, rondas);
      std::printf("  %-28s", c.nombre);
      for (size_t k = 0; k < largos.size(); ++k) std::printf("  %6d: %8.2f ms", largos[k], t[k] * 1e3);
      std::printf("   exponente %.2f\n", banco::Exponente(largos, t));
      // Under 10 ms of processor a paste's times are mostly noise; such a paste is not judged.
      if (juzga && c.delPrograma) {
        if (t.back() >= 0.010)
          juzgados.push_back({c.ficha, t, c.mide});
        else
          std::printf("  %s sin juzgar: menos de 10 ms\n", c.ficha);
      }
    }
    // Growth past the bound is measured again before it is judged, a round at every length at a time.
    for (Juzgado& j : juzgados)
      pasa = banco::Juzga_Crecimiento_Confirmado(QStringLiteral("pegado"), QString::fromLatin1(j.ficha), largos, &j.t,
                                                 [&](std::vector<double>* ronda) {
                                                   for (int largo : largos) ronda->push_back(j.mide(largo));
                                                   return true;
                                                 }) &&
             pasa;
  }
  return pasa ? 0 : 1;
}
