// Every grid cell of every registered window whose first key opens a pop-up editor with a text
// field, typed on with the X server's keys: the field holds every key typed, the one that opened it
// first, and the cell still holds it once the user has clicked away. Dropped, "GEN-1" typed on a
// cell became "EN-1" with nothing said. The cells are found by walking the form registry, so a
// window added later is covered as it is registered.
#include <QApplication>
#include <QPointer>
#include <cstdio>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmTextos1.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/frmSec4_3.h"
#include "sections/sec4/frmSec4_3P2.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class TeclaDeApertura : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  // Letters and a digit: every pop-up text field of the program takes them.
  static inline const QString kTexto = QStringLiteral("QW12");
  int revisadas = 0;

  // The pop-up opened since `abiertas` whose text field holds the keyboard focus.
  QWidget* Emergente_Con_Campo(const QList<QWidget*>& abiertas, const ui::Forma* forma) const {
    auto* campo = qobject_cast<ui::TextBox*>(QApplication::focusWidget());
    if (!campo || !campo->isVisible()) return nullptr;
    for (QWidget* w : Emergentes_Visibles(forma))
      if (!abiertas.contains(w) && w->isAncestorOf(campo)) return w;
    return nullptr;
  }

  static QList<QPointer<ui::FlexGrid>> Grids(ui::Forma& forma) {
    QList<QPointer<ui::FlexGrid>> r;
    for (ui::FlexGrid* g : forma.findChildren<ui::FlexGrid*>()) r << g;
    return r;
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid) {
    QPointer<ui::FlexGrid> vivo(&grid);
    if (grid.Rows() <= grid.FixedRows()) return;
    const int fila = grid.FixedRows();
    const auto abierta = [&] { return vivo && forma && forma->Cargada() && vivo->isVisible(); };
    for (int c = grid.FixedCols(); abierta() && c < grid.Cols(); ++c) {
      if (grid.ColWidth(c) <= 0) continue;
      const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
      const qsizetype mensajes = servicio->Mensajes().size();
      real::Clic_Celda(grid, fila, c);
      if (!abierta()) return;
      // The cell the click made current (a window may send it to another), whose editor the key opens.
      const int f = grid.Row(), col = grid.Col();
      const QString antes = grid.TextMatrix(f, col);
      real::Escribe(kTexto.left(1));
      if (!abierta()) return;
      QWidget* emergente = Emergente_Con_Campo(abiertas, forma);
      QPointer<ui::TextBox> campo = emergente ? qobject_cast<ui::TextBox*>(QApplication::focusWidget()) : nullptr;
      // A cell whose first key opens no pop-up field, or whose field refused that key with a word.
      if (campo && servicio->Mensajes().size() == mensajes) {
        const std::string donde = QStringLiteral("%1 %2 celda %3,%4 (%5 %6)")
                                      .arg(forma->Name(), grid.objectName())
                                      .arg(f)
                                      .arg(col)
                                      .arg(emergente->objectName(), campo->objectName())
                                      .toStdString();
        ++revisadas;
        real::Escribe(kTexto.mid(1));
        ASSERT_TRUE(abierta()) << donde;
        if (campo) {
          EXPECT_EQ(campo->Text(), kTexto) << donde << ": el campo no tiene todo lo tecleado sobre la celda";
        }
        // The user leaves the editor for another cell of the row, as a click there does.
        real::Clic_Celda(grid, f, col == grid.FixedCols() ? col + 1 : grid.FixedCols());
        Deja_Vigilar();
        ASSERT_TRUE(abierta()) << donde;
        EXPECT_TRUE(grid.TextMatrix(f, col).contains(kTexto))
            << donde << ": dejado el editor, la celda muestra \"" << grid.TextMatrix(f, col).toStdString() << '"';
        std::printf("  %s: \"%s\"\n", donde.c_str(), qPrintable(grid.TextMatrix(f, col)));
      }
      if (QWidget* foco = QApplication::focusWidget(); foco && foco != vivo.data()) real::Tecla(Qt::Key_Escape);
      Cierra_Emergentes_Nuevas(forma, abiertas);
      Sincroniza();
      if (abierta()) grid.SetTextMatrix(f, col, antes);
    }
  }
};

TEST_P(TeclaDeApertura, ElEditorEmergenteTomaLaTeclaQueLoAbre) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  QPointer<ui::Forma> forma = Abre_Del_Registro(nombre);
  if (!forma) return;
  const auto recorre = [&] {
    for (const QPointer<ui::FlexGrid>& grid : Grids(*forma))
      if (grid && forma && forma->Cargada() && grid->isVisible()) Recorre_Grid(forma, *grid);
  };
  Con_Cada_Opcion(forma, recorre);
  RecordProperty("editores_emergentes", revisadas);
  std::printf("%s: %d editores emergentes con campo de texto\n", qPrintable(nombre), revisadas);
  Cierra(forma);
}

// The wastes of a storehouse are reached from the storehouse table, not from the menu: the
// extension's number typed on its cell goes whole into the number field and into the cell.
class TeclaDeAperturaFueraDelMenu : public ProgramaEnVentanas {};

TEST_F(TeclaDeAperturaFueraDelMenu, ElOficioDeProrrogaTomaLaTeclaQueAbreSuEditor) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Ejecuta(QStringLiteral("INSERT INTO CARALMAC (caal_clve_sis, caal_nalm, caal_tial, caal_cval, caal_cvav, caal_cvai) "
                         "VALUES (?, 1, 'BJ', 'LA', 'VN', 'IN')"),
          {core::G().gsReporte[0]});
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec4::frmSec4_3> almacenes = qobject_cast<sec4::frmSec4_3*>(Abre(QStringLiteral("frmSec4_3")));
  ASSERT_TRUE(almacenes && almacenes->Visible());
  ASSERT_GT(almacenes->mshGrid->Rows(), 2);
  // Enter on the wastes' cell lays the button that opens them over it.
  real::Clic_Celda(*almacenes->mshGrid, 2, 7);
  real::Tecla(Qt::Key_Return);
  ASSERT_TRUE(almacenes->cmdRP->isVisible());
  real::Clic(almacenes->cmdRP);
  QPointer<sec4::frmSec4_3P2> residuos = qobject_cast<sec4::frmSec4_3P2*>(ui::Forms::Busca(QStringLiteral("frmSec4_3P2")));
  ASSERT_TRUE(residuos && residuos->Visible());
  ui::FlexGrid& grid = *residuos->mshGrid;
  ASSERT_GT(grid.Rows(), 2);
  constexpr int kOficio = 6;
  real::Clic_Celda(grid, 2, kOficio);
  real::Escribe(QStringLiteral("QW12"));
  auto* editor = qobject_cast<dialogos::frmTextos1*>(ui::Forms::Busca(QStringLiteral("frmTextos1")));
  ASSERT_TRUE(editor && editor->Visible());
  EXPECT_EQ(editor->Text1->Text(), QStringLiteral("QW12"));
  real::Clic_Celda(grid, 2, 2);
  Deja_Vigilar();
  ASSERT_TRUE(residuos);
  EXPECT_EQ(grid.TextMatrix(2, kOficio), QStringLiteral("QW12"));
  Cierra(residuos);
  Cierra(almacenes);
}

INSTANTIATE_TEST_SUITE_P(Registro, TeclaDeApertura, ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas