// Every grid cell of every window a user reaches whose first key opens an editor with a text field
// (a pop-up's, or one the window lays over the cell), typed on with the X server's keys: the field
// holds every key typed, the one that opened it first, and the cell still holds it once the user
// has clicked away. Dropped, "GEN-1" typed on a cell became "EN-1" and "25" became "5" with nothing
// said. The cells are found by walking the windows and each window's grids, so a window added later
// is covered as it is registered or opened from another.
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
  // Letters and a digit, which every text field of the program takes; digits alone for a field
  // that refuses letters with a word (a number's).
  static inline const QStringList kTextos = {QStringLiteral("QW12"), QStringLiteral("25")};
  int revisadas = 0;

  // The text field that the key opened and that holds the keyboard focus: a pop-up's opened
  // since `abiertas`, or an editor the window laid over the cell `celda` (on the screen); null
  // when the key opened none (a field that takes no keys is none). `donde` names the pop-up, or
  // the window.
  ui::TextBox* Campo_Abierto(const QList<QWidget*>& abiertas, ui::Forma& forma, const QRect& celda,
                             QString& donde) const {
    auto* campo = qobject_cast<ui::TextBox*>(QApplication::focusWidget());
    if (!campo || !campo->isVisible() || campo->Locked()) return nullptr;
    for (QWidget* w : Emergentes_Visibles(&forma))
      if (!abiertas.contains(w) && w->isAncestorOf(campo)) {
        donde = w->objectName();
        return campo;
      }
    if (!forma.isAncestorOf(campo) || !QRect(campo->mapToGlobal(QPoint(0, 0)), campo->size()).intersects(celda))
      return nullptr;
    donde = forma.Name();
    return campo;
  }

  // The cell's editor opened by the first key of `texto` and the rest typed; false when the key
  // opened no text field, or the field refused it with a word.
  bool Teclea_Celda(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int c, const QString& texto) {
    QPointer<ui::FlexGrid> vivo(&grid);
    const auto abierta = [&] { return vivo && forma && forma->Cargada() && vivo->isVisible(); };
    const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
    const qsizetype mensajes = servicio->Mensajes().size();
    real::Clic_Celda(grid, fila, c);
    if (!abierta()) return false;
    // The cell the click made current (a window may send it to another), whose editor the key opens.
    const int f = grid.Row(), col = grid.Col();
    const QString antes = grid.TextMatrix(f, col);
    const QRect celda = Celda_En_Pantalla(grid);
    real::Escribe(texto.left(1));
    if (!abierta()) return false;
    QString emergente;
    QPointer<ui::TextBox> campo = Campo_Abierto(abiertas, *forma, celda, emergente);
    const bool tomada = campo && servicio->Mensajes().size() == mensajes;
    if (tomada) {
      const std::string donde = QStringLiteral("%1 %2 celda %3,%4 (%5 %6)")
                                    .arg(forma->Name(), grid.objectName())
                                    .arg(f)
                                    .arg(col)
                                    .arg(emergente, campo->objectName())
                                    .toStdString();
      ++revisadas;
      real::Escribe(texto.mid(1));
      if (!abierta()) {
        ADD_FAILURE() << donde << ": la ventana se cerró";
        return true;
      }
      if (campo) {
        EXPECT_EQ(campo->Text(), texto) << donde << ": el campo no tiene todo lo tecleado sobre la celda";
      }
      // The user leaves the editor for another cell of the row, as a click there does.
      real::Clic_Celda(grid, f, col == grid.FixedCols() ? col + 1 : grid.FixedCols());
      Deja_Vigilar();
      if (!abierta()) {
        ADD_FAILURE() << donde << ": la ventana se cerró";
        return true;
      }
      EXPECT_TRUE(grid.TextMatrix(f, col).contains(texto))
          << donde << ": dejado el editor, la celda muestra \"" << grid.TextMatrix(f, col).toStdString() << '"';
      std::printf("  %s: \"%s\"\n", donde.c_str(), qPrintable(grid.TextMatrix(f, col)));
    }
    if (QWidget* foco = QApplication::focusWidget(); foco && foco != vivo.data()) real::Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, abiertas);
    Sincroniza();
    if (abierta()) grid.SetTextMatrix(f, col, antes);
    return tomada || (!campo && servicio->Mensajes().size() == mensajes);
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid) {
    QPointer<ui::FlexGrid> vivo(&grid);
    if (grid.Rows() <= grid.FixedRows()) return;
    const int fila = grid.FixedRows();
    for (int c = grid.FixedCols(); vivo && forma && forma->Cargada() && vivo->isVisible() && c < grid.Cols(); ++c) {
      if (grid.ColWidth(c) <= 0) continue;
      for (const QString& texto : kTextos)
        if (!vivo || Teclea_Celda(forma, grid, fila, c, texto)) break;
    }
  }
};

TEST_P(TeclaDeApertura, ElEditorEmergenteTomaLaTeclaQueLoAbre) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    const auto recorre = [&] {
      for (const QPointer<ui::FlexGrid>& grid : Hijos<ui::FlexGrid>(*forma))
        if (grid && forma && forma->Cargada() && grid->isVisible()) Recorre_Grid(forma, *grid);
    };
    Con_Cada_Opcion(forma, recorre);
    RecordProperty("editores_emergentes", revisadas);
    std::printf("%s: %d editores emergentes con campo de texto\n", qPrintable(nombre), revisadas);
  });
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

INSTANTIATE_TEST_SUITE_P(Registro, TeclaDeApertura, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas