// Every combo that takes typing and every box without a length of its own, of every window a user
// reaches, their grids' cell editors included, in real windows: 40,000 characters copied in
// another program (the X clipboard) and pasted with Ctrl+V go in whole, or are refused whole with
// a message, at once. Typed in key by key, such a paste froze a combo's window for over a minute
// and was then cut to 32,767 characters without a word, as a one-line box cut it too. The boxes
// are found by walking the form registry and each window's controls and the editor each grid
// column opens, so a window added later is covered as it is registered.
#include <QApplication>
#include <QPointer>
#include <cstdio>

#include "bench/comun/Crecimiento.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/PortapapelesX.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

constexpr int kLargoPegado = 40000;
// The processor time a paste of that length may take: filtered once and inserted in one edit it
// takes up to about six seconds (the longest, into a box of table 2.2's grid); typed key by key
// it took over a minute. The program's processor time, not the time waited: on a busy two-core
// machine, with a dozen tests beside it, that paste waited 21 s for its share of the processors.
constexpr qint64 kLimitePegadoMs = 20000;

// The processor time the test program (the program under test with it) has taken, in ms.
qint64 Procesador_Ms() { return qint64(banco::Cpu_Propio() * 1000); }

// A box without a length of its own, or a combo that takes typing, that holds the focus.
struct Pegable {
  QPointer<QWidget> w;
  QString Texto() const {
    if (auto* t = qobject_cast<ui::TextBox*>(w)) return t->Text();
    if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(w)) return m->Text();
    if (auto* c = qobject_cast<ui::ComboBox*>(w)) return c->Text();
    return {};
  }
  void Fija(const QString& texto) const {
    if (auto* t = qobject_cast<ui::TextBox*>(w)) {
      t->SetText(texto);
      t->setCursorPosition(int(texto.size()));
    } else if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(w)) {
      m->SetText(texto);
      m->moveCursor(QTextCursor::End);
    } else if (auto* c = qobject_cast<ui::ComboBox*>(w)) {
      c->SetText(texto);
      if (c->lineEdit()) c->lineEdit()->setCursorPosition(int(texto.size()));
    }
  }
};

// The box or combo `w` is (or whose edit field it is), when a paste is to be tried on it.
Pegable Para_Pegar(QWidget* w) {
  if (auto* t = qobject_cast<ui::TextBox*>(w); t && !t->Locked() && t->MaxLength() == 0) return {t};
  if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(w); m && !m->Locked() && m->MaxLength() == 0) return {m};
  for (QWidget* p = w; p; p = p->parentWidget())
    if (auto* c = qobject_cast<ui::ComboBox*>(p)) {
      if (c->isEditable() && !c->Locked()) return {c};
      break;
    }
  return {};
}

class PegadoLargo : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  real::PortapapelesX portapapeles;
  int revisados = 0;
  qint64 masLento = 0;

  bool Con_Foco(const Pegable& p) const {
    QWidget* foco = QApplication::focusWidget();
    return p.w && foco && (foco == p.w.data() || p.w->isAncestorOf(foco));
  }

  // The key the box in focus takes as typed (a letter, else a digit); none when it takes neither.
  QChar Tecla_Que_Toma(const Pegable& p) {
    for (const QChar c : {QChar(u'A'), QChar(u'1')}) {
      p.Fija(QString());
      const qsizetype mensajes = servicio->Mensajes().size();
      real::Escribe(QString(c));
      if (!Con_Foco(p)) return {};
      if (p.Texto().compare(QString(c), Qt::CaseInsensitive) == 0 && servicio->Mensajes().size() == mensajes)
        return c;
    }
    return {};
  }

  // 40,000 of a key the box takes, pasted with Ctrl+V: whole, or refused with a message and the
  // box as it was, in a bounded time; never cut.
  void Revisa_Pegado(const std::string& donde, const Pegable& p) {
    const QChar tecla = Tecla_Que_Toma(p);
    if (tecla.isNull() || !Con_Foco(p)) return;
    const QString copiado(kLargoPegado, tecla);
    ASSERT_TRUE(portapapeles.Copia(copiado));
    p.Fija(QString());
    const qsizetype mensajes = servicio->Mensajes().size();
    const qint64 antes = Procesador_Ms();
    // Tecla returns once the program has handled the key and all that came of it.
    real::Tecla(Qt::Key_V, Qt::ControlModifier);
    const qint64 ms = Procesador_Ms() - antes;
    if (!p.w) return;
    ++revisados;
    masLento = std::max(masLento, ms);
    std::printf("  %s: %lld ms de procesador\n", donde.c_str(), (long long)ms);
    EXPECT_LT(ms, kLimitePegadoMs) << donde << ": el pegado de " << kLargoPegado << " caracteres tomó " << ms
                                   << " ms de procesador";
    const QString queda = p.Texto();
    const bool dijo = servicio->Mensajes().size() > mensajes;
    if (queda.compare(copiado, Qt::CaseInsensitive) == 0) {
      EXPECT_FALSE(dijo) << donde << ": entró entero y dijo " << servicio->Mensajes().back().toStdString();
    } else {
      EXPECT_TRUE(queda.isEmpty()) << donde << ": de " << kLargoPegado << " caracteres pegados quedaron "
                                   << queda.size();
      EXPECT_TRUE(dijo) << donde << ": el pegado no entró y nada dijo por qué";
    }
    if (p.w) p.Fija(QString());
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid) {
    QPointer<ui::FlexGrid> vivo(&grid);
    if (grid.Rows() <= grid.FixedRows()) return;
    const int fila = grid.FixedRows();
    for (int c = grid.FixedCols(); vivo && forma && forma->Cargada() && c < grid.Cols(); ++c) {
      if (grid.ColWidth(c) <= 0 || !grid.isVisible()) continue;
      const QString antes = grid.TextMatrix(fila, c);
      const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
      Clic_Celda(grid, fila, c);
      if (!vivo) return;
      // Enter opens a cell's editor; where it only moves on, a letter opens it.
      Tecla(Qt::Key_Return);
      if (vivo && QApplication::focusWidget() == vivo.data()) {
        Clic_Celda(grid, fila, c);
        if (vivo) Escribe(QStringLiteral("A"));
      }
      if (!vivo) return;
      if (const Pegable p = Para_Pegar(QApplication::focusWidget()); p.w && !p.w->isAncestorOf(vivo.data()))
        Revisa_Pegado(QStringLiteral("%1 %2 %3 (%4)")
                          .arg(forma->Name(), grid.objectName())
                          .arg(c)
                          .arg(p.w->objectName())
                          .toStdString(),
                      p);
      if (!forma || !forma->Cargada() || !vivo) return;
      if (QWidget* foco = QApplication::focusWidget(); foco && foco != vivo.data()) Tecla(Qt::Key_Escape);
      Cierra_Emergentes_Nuevas(forma, abiertas);
      Sincroniza();
      if (forma && forma->Cargada() && vivo) grid.SetTextMatrix(fila, c, antes);
    }
  }

  void Recorre_Cajas(QPointer<ui::Forma> forma) {
    QList<QPointer<QWidget>> cajas;
    for (QWidget* w : forma->findChildren<QWidget*>())
      // A box placed outside its window's visible area (a cell editor parked there) is no box a
      // user can click; a combo's edit field is the combo's.
      if (Para_Pegar(w).w == w && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty())
        cajas << w;
    for (const QPointer<QWidget>& w : cajas) {
      if (!forma || !forma->Cargada()) return;
      if (!w || !w->isVisible() || !w->isEnabled()) continue;
      const Pegable p = Para_Pegar(w);
      const QString antes = p.Texto();
      auto* combo = qobject_cast<ui::ComboBox*>(w.data());
      real::Clic(combo && combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit()) : w.data());
      if (!Con_Foco(p)) continue;
      Revisa_Pegado((forma->Name() + u' ' + w->objectName()).toStdString(), p);
      if (p.w) p.Fija(antes);
    }
  }
};

TEST_P(PegadoLargo, UnPegadoLargoEntraEnteroOSeRechazaDeUnaVez) {
  if (const QString falta = portapapeles.Falta(); !falta.isEmpty())
    ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  const QString nombre = GetParam();
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    for (const QPointer<ui::FlexGrid>& grid : Hijos<ui::FlexGrid>(*forma))
      if (forma && grid && grid->isVisible()) Recorre_Grid(forma, *grid);
    if (forma && forma->Cargada()) Recorre_Cajas(forma);
    RecordProperty("pegados", revisados);
    std::printf("%s: %d pegados, el más lento %lld ms de procesador\n", qPrintable(nombre), revisados,
                (long long)masLento);
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, PegadoLargo,
                         ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

}  // namespace
}  // namespace zqv::pruebas
