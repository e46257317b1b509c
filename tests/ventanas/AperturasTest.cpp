// The registry of openings holds every window a user can reach: on every window the walks reach,
// each cell of a stored row is clicked and Entered, and double-clicked, and each button and
// command picture the window shows is clicked, with the X server's input; every window that opens
// is one the walks reach (opened from the section menu, or in the registry of openings). A window
// that a cell or a button opens and the registry forgets would go unwalked.
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <cstdio>

#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class AperturasDeCadaVentana : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  struct Abierta {
    QString ventana;
    QString como;
  };
  QList<Abierta> abiertas;

  // The windows shown now, for what a step opens.
  static QList<QPointer<ui::Forma>> Visibles() {
    QList<QPointer<ui::Forma>> r;
    for (ui::Forma* f : ui::Forms::Todas())
      if (f->Cargada() && f->Visible()) r << f;
    return r;
  }

  // Runs the user's step and notes what it opened, then closes that again: the window walked stays.
  void Prueba(QPointer<ui::Forma> forma, const QString& como, const std::function<void()>& paso) {
    const QList<QPointer<ui::Forma>> antes = Visibles();
    const qsizetype modales = servicio->Modales().size();
    paso();
    Deja_Vigilar();
    QStringList nuevas = servicio->Modales().mid(modales);
    for (ui::Forma* f : ui::Forms::Todas())
      if (f->Cargada() && f->Visible() && !antes.contains(f)) nuevas << f->Name();
    for (const QString& n : nuevas) abiertas.push_back({n, como});
    // What the step left open goes; a window of the frame is unloaded, its questions answered No.
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) real::Tecla(Qt::Key_Escape);
    if (QWidget* foco = QApplication::focusWidget();
        forma && foco && forma->isAncestorOf(foco) && !qobject_cast<ui::FlexGrid*>(foco))
      real::Tecla(Qt::Key_Escape);
    for (ui::Forma* f : ui::Forms::Todas()) {
      if (!f->Cargada() || !f->Visible() || antes.contains(f) || f == forma.data()) continue;
      if (f->SubVentana())
        f->Unload();
      else
        f->Hide();
    }
    Sincroniza();
  }

  void Recorre(QPointer<ui::Forma> forma) {
    const QString nombre = forma->Name();
    // Each cell of the stored row of every grid in sight.
    const QList<ui::FlexGrid*> grids = forma->findChildren<ui::FlexGrid*>();
    for (qsizetype g = 0; g < grids.size(); ++g) {
      // A picker hides as a cell chooses from it: it opens nothing more.
      for (int c = 0; forma && forma->Cargada() && forma->Visible(); ++c) {
        const QList<ui::FlexGrid*> ahora = forma->findChildren<ui::FlexGrid*>();
        if (g >= ahora.size() || c >= ahora[g]->Cols()) break;
        QPointer<ui::FlexGrid> grid = ahora[g];
        if (!grid->isVisible() || c < grid->FixedCols() || grid->ColWidth(c) <= 0 || grid->Rows() <= grid->FixedRows())
          continue;
        const int fila = Fila_Guardada(*grid);
        const QString celda = QStringLiteral("%1 columna %2").arg(grid->objectName()).arg(c);
        Prueba(forma, QStringLiteral("clic y Enter en ") + celda, [&] {
          real::Clic_Celda(*grid, fila, c);
          if (grid && forma && forma->Cargada()) real::Tecla(Qt::Key_Return);
        });
        if (!grid || !forma || !forma->Cargada() || !grid->isVisible()) break;
        Prueba(forma, QStringLiteral("doble clic en ") + celda, [&] { real::Doble_Clic_Celda(*grid, fila, c); });
      }
    }
    // Each button and command picture in sight (options and ticks choose, they open nothing).
    QList<QPointer<QWidget>> botones;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
      auto* boton = qobject_cast<QAbstractButton*>(w);
      const bool opcion = qobject_cast<ui::OptionButton*>(w) || qobject_cast<ui::CheckBox*>(w);
      if (((boton && !opcion) || qobject_cast<ui::Image*>(w)) && ui::MarcoMDI::FormaDe(w) == forma.data() &&
          real::A_La_Vista(w))
        botones << w;
    }
    for (const QPointer<QWidget>& b : botones) {
      if (!forma || !forma->Cargada() || !forma->Visible()) return;
      if (!b || !real::A_La_Vista(b)) continue;
      const QString texto = b->property("text").toString().remove(u'&').trimmed();
      Prueba(forma, QStringLiteral("clic en %1 «%2»").arg(b->objectName(), texto.isEmpty() ? b->toolTip() : texto),
             [&] { real::Clic(b); });
    }
  }
};

TEST_P(AperturasDeCadaVentana, LoQueAbreSuUsuarioEstaEnElRegistro) {
  const QString nombre = GetParam();
  // Stored rows, which the cells that open other windows ask for.
  Llena_Reporte_Lleno();
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) { Recorre(forma); });
  if (HasFatalFailure() || IsSkipped()) return;
  const QStringList alcanzables = Ventanas_Del_Programa();
  QSet<QString> vistas;
  for (const Abierta& a : abiertas) {
    if (vistas.contains(a.ventana)) continue;
    vistas << a.ventana;
    std::printf("  %s abre %s (%s)\n", qPrintable(nombre), qPrintable(a.ventana), qPrintable(a.como));
    EXPECT_TRUE(alcanzables.contains(a.ventana, Qt::CaseInsensitive))
        << nombre.toStdString() << " abre " << a.ventana.toStdString() << " (" << a.como.toStdString()
        << "), que el registro de aperturas no tiene";
  }
}

INSTANTIATE_TEST_SUITE_P(Registro, AperturasDeCadaVentana,
                         ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
