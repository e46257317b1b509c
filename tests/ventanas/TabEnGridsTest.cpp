// Tab in the cell editors of every registered window's grids, in real windows: it finishes the
// cell as Enter does, or as the table's own rule for Tab says, so the keys typed after it go where
// they go after Enter, never to whatever control comes next in the window (a button that a blank
// presses). The editors are found by walking the form registry and each window's grids and
// columns.
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "platform/ui/Control.h"
#include "platform/ui/FlexGrid.h"
#include "tests/ventanas/ProgramaEnVentanas.h"
#include "tests/ventanas/SincroniaX.h"

namespace zqv::pruebas {
namespace {

// Editors whose table gives Tab a rule other than Enter's, by window and editor: the name of a
// material of tables 5.1, 5.4.1 and 5.4.2 takes no Tab, and stays open for typing.
const QSet<QString>& Descartan_Tab() {
  static const QSet<QString> editores = {QStringLiteral("frmSec5_1 txtMaterial"),
                                         QStringLiteral("frmSec5_41 txtMaterial"),
                                         QStringLiteral("frmSec5_42 txtMaterial")};
  return editores;
}

class EditoresDeGrid : public ProgramaEnVentanas {
 protected:
  struct Estado {
    bool valido = false;
    int fila = -1, col = -1, filas = -1;
    QString foco;  // "grid", "editor <name>", or whatever else holds the focus
    QString celda;
    QString Texto() const {
      return QStringLiteral("celda (%1,%2) de %3 renglones, foco en %4, «%5»")
          .arg(fila)
          .arg(col)
          .arg(filas)
          .arg(foco, celda);
    }
  };

  static QString Foco(ui::FlexGrid& grid) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("nada");
    if (w == &grid) return QStringLiteral("grid");
    // An editable combo's edit field stands for its combo.
    QWidget* control = w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
    if (ui::Es_Editor_De_Grid(*control)) return QStringLiteral("editor ") + control->objectName();
    return QStringLiteral("fuera: %1 (%2)").arg(control->objectName(), QLatin1String(control->metaObject()->className()));
  }

  // Opens the cell's editor with Enter, as a user does, and ends it with `tecla`; then leaves
  // the cell as it found it. Not valid when Enter opens no editor over the grid. With `esperado`
  // the state is read once it matches, or after a generous limit.
  Estado Termina_Con(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, int tecla,
                     QString* editor = nullptr, const Estado* esperado = nullptr) {
    Estado e;
    const QString antes = grid.TextMatrix(fila, col);
    const int filas = grid.Rows();
    const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
    const qsizetype mensajes = servicio->Mensajes().size();
    Clic_Celda(grid, fila, col);
    Tecla(Qt::Key_Return);
    const QString abierto = forma && forma->Cargada() ? Foco(grid) : QString();
    if (servicio->Mensajes().size() == mensajes && abierto.startsWith(QLatin1String("editor "))) {
      if (editor) *editor = abierto.mid(7);
      Tecla(tecla);
      const auto actual = [&] {
        return Estado{true, grid.Row(), grid.Col(), grid.Rows(), Foco(grid), grid.TextMatrix(fila, col)};
      };
      // What the key brings about by the program's own timers may come later than the window
      // system's answers: a state to match is waited for.
      if (esperado)
        (void)Hasta([&] { return !forma || !forma->Cargada() || actual().Texto() == esperado->Texto(); });
      if (forma && forma->Cargada()) e = actual();
    }
    if (!forma || !forma->Cargada()) return e;
    // An editor still open keeps the focus: Escape leaves it; pop-ups the keys opened go.
    if (Foco(grid).startsWith(QLatin1String("editor "))) Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, abiertas);
    Sincroniza();
    if (forma && forma->Cargada()) {
      grid.SetTextMatrix(fila, col, antes);
      if (grid.Rows() > filas) grid.SetRows(filas);
    }
    return e;
  }
};

class TabEnGrid : public EditoresDeGrid, public ::testing::WithParamInterface<QString> {};

TEST_P(TabEnGrid, TerminaLaCeldaComoEnterYNoSaleDelGrid) {
  const QString nombre = GetParam();
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    for (ui::FlexGrid* g : forma->findChildren<ui::FlexGrid*>()) {
      QPointer<ui::FlexGrid> grid(g);
      if (!grid->isVisible()) continue;
      const int fila = grid->FixedRows();
      for (int c = grid->FixedCols(); grid && forma && forma->Cargada() && c < grid->Cols(); ++c) {
        if (grid->ColWidth(c) <= 0 || grid->Rows() <= fila || !grid->isVisible()) continue;
        const std::string donde = QStringLiteral("%1 %2 %3").arg(nombre, grid->objectName()).arg(c).toStdString();
        QString editor;
        const Estado conEnter = Termina_Con(forma, *grid, fila, c, Qt::Key_Return, &editor);
        if (!conEnter.valido || !grid || !forma || !forma->Cargada()) continue;
        const bool descarta = Descartan_Tab().contains(nombre + u' ' + editor);
        const Estado conTab = Termina_Con(forma, *grid, fila, c, Qt::Key_Tab, nullptr, descarta ? nullptr : &conEnter);
        if (!conTab.valido) continue;
        if (descarta) {
          EXPECT_EQ(conTab.foco.toStdString(), ("editor " + editor).toStdString()) << donde;
          continue;
        }
        EXPECT_EQ(conTab.Texto().toStdString(), conEnter.Texto().toStdString()) << donde << " (Tab frente a Enter)";
      }
    }
  });
}

// The steps a user took on table 1.3: a product's name, Tab, its chemical name. The first goes
// into its cell, the second into the next column's, and no row is added on the way.
TEST_F(EditoresDeGrid, TabEntreNombreYNombreQuimicoEnLaTabla13) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QStringLiteral("frmSec1_3"));
  ASSERT_TRUE(forma && forma->Visible());
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_NE(grid, nullptr);
  const int filas = grid->Rows();
  Clic_Celda(*grid, 1, 1);
  Escribe(QStringLiteral("Polvo de aceria"));
  Tecla(Qt::Key_Tab);
  EXPECT_TRUE(Hasta([&] { return Foco(*grid) == u"grid"; })) << Foco(*grid).toStdString();
  Escribe(QStringLiteral("Oxido de zinc"));
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(Hasta([&] { return grid->TextMatrix(1, 2) == u"Oxido de zinc"; }));
  Foto(QStringLiteral("tabla13_nombre_tab_quimico"));
  EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("Polvo de aceria"));
  EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("Oxido de zinc"));
  EXPECT_EQ(grid->Rows(), filas);
  EXPECT_EQ(grid->Col(), 3);
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Registro, TabEnGrid, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
