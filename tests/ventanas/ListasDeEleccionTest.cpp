// The pick lists that every registered window's grid cells open, in real windows and with a
// user's own mouse and keyboard (the X server's input): a double click on an entry, or a click on
// it and Enter, stores that entry in the cell, whatever the list does while the user clicks (a
// list that scrolls the entry clicked to its top puts another one under the pointer for the second
// click). The lists are found by walking the form registry, each window's grids and columns.
#include <QAbstractItemView>
#include <iostream>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QScrollBar>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/FlexGrid.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/frmSec5_1.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Whether a cell holds what choosing `entrada` writes: the entry itself (a bare name or number),
// or its code (the text before its first blank; "[code] description" in the waste lists), alone
// or followed by ":" and a text.
bool Celda_Con_Entrada(const QString& celda, const QString& entrada) {
  const QString t = celda.trimmed(), e = entrada.trimmed();
  if (t.isEmpty() || e.isEmpty()) return false;
  if (t == e) return true;
  QString codigo = e.section(QLatin1Char(' '), 0, 0);
  if (e.startsWith(u'[') && e.contains(u']')) codigo = e.mid(1, e.indexOf(u']') - 1).trimmed();
  return !codigo.isEmpty() && (t == codigo || t.startsWith(codigo + u':'));
}

// A list of single choices: no tick boxes (a double click on a check list ticks, it does not choose).
bool Eleccion_Simple(QListView& vista) {
  QAbstractItemModel* m = vista.model();
  if (!m || m->rowCount(vista.rootIndex()) < 2) return false;
  return !(m->flags(m->index(0, vista.modelColumn(), vista.rootIndex())) & Qt::ItemIsUserCheckable);
}

// The index of entry `i` of a list.
QModelIndex Entrada(QAbstractItemView& vista, int i) {
  auto* lista = qobject_cast<QListView*>(&vista);
  return vista.model()->index(i, lista ? lista->modelColumn() : 0, vista.rootIndex());
}

class ListasDeEleccion : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  }

  // The list the cell's editor shows now that was not shown in `antes`: inside a pop-up or laid
  // in the form, a simple combo's open list, or a drop-down box (then `desplegable`).
  struct Lista {
    QPointer<QAbstractItemView> vista;
    QPointer<QComboBox> desplegable;
  };
  static QList<QWidget*> Vistas() {
    QList<QWidget*> r;
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible() && (qobject_cast<QListView*>(w) || qobject_cast<QComboBox*>(w))) r << w;
    return r;
  }
  // A list in its own right first, then a simple combo's open list, then a drop-down box laid over
  // the grid (a pop-up's filter boxes are not what the cell chooses from).
  static Lista Lista_Nueva(ui::Forma& forma, const QList<QWidget*>& antes) {
    Lista simple, desplegable;
    for (QWidget* w : Vistas()) {
      if (antes.contains(w)) continue;
      if (auto* combo = qobject_cast<QComboBox*>(w)) {
        auto* propio = qobject_cast<ui::ComboBox*>(combo);
        if (propio && propio->Style() == ui::vbComboSimple) {
          if (auto* v = combo->findChild<QListView*>(); !simple.vista && v && v->isVisible() && Eleccion_Simple(*v))
            simple.vista = v;
        } else if (!desplegable.vista && combo->count() >= 2 && combo->isEnabled() && forma.isAncestorOf(combo) &&
                   ui::Es_Editor_De_Grid(*combo)) {
          desplegable = {combo->view(), combo};
        }
        continue;
      }
      bool enCombo = false;
      for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p)) enCombo = true;
      if (auto* v = qobject_cast<QListView*>(w); !enCombo && Eleccion_Simple(*v)) return {v, {}};
    }
    return simple.vista ? simple : desplegable;
  }

  // Scrolls the list some entries down, as a user does to reach an entry, and returns the entry to
  // choose: the last one wholly in sight, away from the top and never the first.
  static int Entrada_A_Elegir(QAbstractItemView& vista) {
    const int n = vista.model()->rowCount(vista.rootIndex());
    if (vista.verticalScrollBar()->maximum() > 0)
      vista.scrollTo(Entrada(vista, std::min(2, n - 1)), QAbstractItemView::PositionAtTop);
    int elegida = -1;
    for (int i = 1; i < n; ++i)
      if (vista.viewport()->rect().contains(vista.visualRect(Entrada(vista, i)))) elegida = i;
    return elegida;
  }

  enum class Modo { DobleClic, ClicYEnter };

  // Opens the cell's list, chooses an entry away from the top with `modo`, and says what is wrong
  // (empty when the cell holds that entry); `hecho` tells whether a list was found and chosen from.
  QString Elige_En_Celda(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, Modo modo,
                         bool& hecho) {
    hecho = false;
    const QList<QWidget*> antes = Vistas();
    real::Clic_Celda(grid, fila, col);
    real::Tecla(Qt::Key_Return);
    if (!forma || !forma->Cargada()) return {};
    Lista lista = Lista_Nueva(*forma, antes);
    if (!lista.vista) return {};
    if (lista.desplegable) {
      real::Clic(lista.desplegable);
      if (!Hasta([&] { return lista.vista && lista.vista->isVisible(); }, 5000)) return {};
    }
    QAbstractItemView& vista = *lista.vista;
    const int i = Entrada_A_Elegir(vista);
    if (i < 1) return {};
    const QModelIndex indice = Entrada(vista, i);
    const QString entrada = indice.data(Qt::DisplayRole).toString();
    const QPoint punto = vista.visualRect(indice).center();
    if (modo == Modo::DobleClic) {
      real::Doble_Clic(vista.viewport(), punto);
    } else {
      real::Clic(vista.viewport(), punto);
      if (forma && forma->Cargada() && !lista.desplegable) real::Tecla(Qt::Key_Return);
    }
    hecho = true;
    if (!forma || !forma->Cargada()) return QStringLiteral("la ventana se cerró");
    const QString celda = grid.TextMatrix(fila, col);
    if (Celda_Con_Entrada(celda, entrada)) return {};
    return QStringLiteral("eligió «%1» y la celda tiene «%2»").arg(entrada.trimmed(), celda);
  }

  // Leaves the cell as it was found: the editor and what it opened closed, the text put back.
  void Restablece(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, const QString& texto,
                  const QList<QWidget*>& emergentes) {
    if (!forma || !forma->Cargada()) return;
    if (QApplication::activePopupWidget()) real::Tecla(Qt::Key_Escape);
    QWidget* foco = QApplication::focusWidget();
    if (foco && foco != &grid && forma->isAncestorOf(foco)) real::Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, emergentes);
    Sincroniza();
    if (forma && forma->Cargada() && fila < grid.Rows()) grid.SetTextMatrix(fila, col, texto);
  }
};

class ListaDeCadaVentana : public ListasDeEleccion, public ::testing::WithParamInterface<QString> {};

TEST_P(ListaDeCadaVentana, DobleClicOClicYEnterGuardanLaEntradaElegida) {
  const QString nombre = GetParam();
  if (Formas_Fuera_Del_Marco().contains(nombre)) GTEST_SKIP() << "no se abre dentro del marco";
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(nombre);
  if (!forma || !forma->Cargada() || !forma->Visible()) return;
  int elegidas = 0;
  for (ui::FlexGrid* g : forma->findChildren<ui::FlexGrid*>()) {
    QPointer<ui::FlexGrid> grid(g);
    if (!grid->isVisible()) continue;
    const int fila = grid->FixedRows();
    for (int c = grid->FixedCols(); grid && forma && forma->Cargada() && c < grid->Cols(); ++c) {
      if (grid->ColWidth(c) <= 0 || grid->Rows() <= fila || !grid->isVisible()) continue;
      for (Modo modo : {Modo::DobleClic, Modo::ClicYEnter}) {
        if (!grid || !forma || !forma->Cargada()) break;
        const std::string donde = QStringLiteral("%1 %2 columna %3, %4")
                                      .arg(nombre, grid->objectName())
                                      .arg(c)
                                      .arg(modo == Modo::DobleClic ? QStringLiteral("doble clic")
                                                                   : QStringLiteral("clic y Enter"))
                                      .toStdString();
        const QString texto = grid->TextMatrix(fila, c);
        const QList<QWidget*> emergentes = Emergentes_Visibles(forma);
        bool hecho = false;
        const QString falla = Elige_En_Celda(forma, *grid, fila, c, modo, hecho);
        elegidas += hecho ? 1 : 0;
        if (hecho) Foto(QStringLiteral("lista_%1_%2_%3").arg(nombre).arg(c).arg(int(modo)));
        EXPECT_EQ(falla.toStdString(), "") << donde;
        if (grid) Restablece(forma, *grid, fila, c, texto, emergentes);
      }
    }
  }
  RecordProperty("elegidas", elegidas);
  std::cout << nombre.toStdString() << ": " << elegidas << " elecciones\n";
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Registro, ListaDeCadaVentana, ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The user's steps on table 5.1: a material in a new row, a double click on its substance cell,
// a double click on the list's third entry. The row holds that substance and its CAS number, and
// Guardar stores that CAS number.
TEST_F(ListasDeEleccion, LaSustanciaDeLaTabla51ElegidaConDobleClicSeGuarda) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec5::frmSec5_1> forma = qobject_cast<sec5::frmSec5_1*>(Abre(QStringLiteral("frmSec5_1")));
  ASSERT_TRUE(forma && forma->Visible());
  ui::FlexGrid& g = *forma->mshGrid;
  const int fila = sec5::kPrimerRenglon51;
  ASSERT_GT(g.Rows(), fila);
  real::Clic_Celda(g, fila, sec5::kColMaterial);
  real::Escribe(QStringLiteral("Resina"));
  real::Tecla(Qt::Key_Return);
  g.SetTextMatrix(fila, sec5::kColModalidad, QStringLiteral("MP"));

  real::Doble_Clic_Celda(g, fila, sec5::kColSustancia);
  ui::ComboBox* nombres = forma->cboCATSUSN[1];
  ASSERT_TRUE(Hasta([&] { return nombres->isVisible(); }));
  auto* lista = nombres->findChild<QListView*>();
  ASSERT_TRUE(lista && lista->isVisible());
  const QString elegida = nombres->List(2).trimmed(), cas = forma->cboCATSUSN[0]->List(2).trimmed();
  ASSERT_EQ(elegida, QStringLiteral("1,1,2-tricloroetano"));
  real::Doble_Clic(lista->viewport(), lista->visualRect(lista->model()->index(2, 0)).center());
  Foto(QStringLiteral("tabla51_doble_clic_sustancia"));
  EXPECT_EQ(g.TextMatrix(fila, sec5::kColSustancia).trimmed(), elegida);
  EXPECT_EQ(g.TextMatrix(fila, sec5::kColCas).trimmed(), cas);

  if (nombres->isVisible()) real::Tecla(Qt::Key_Escape);
  g.SetTextMatrix(fila, sec5::kColCantidad, QStringLiteral("12"));
  g.SetTextMatrix(fila, sec5::kColUnidad, QStringLiteral("kg"));
  real::Clic(forma->cmdGuardar);
  Deja_Vigilar();
  auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT idsu_cas FROM IDENSUST WHERE idsu_clve_sis = ?"),
                                            {core::G().gsReporte[0]}, db::dbOpenSnapshot);
  QStringList guardados;
  for (; !rs.Eof(); rs.MoveNext()) guardados << rs.Fields(0).Value().toString().trimmed();
  EXPECT_TRUE(guardados.contains(cas)) << guardados.join(u'|').toStdString();
  Cierra(forma);
}

}  // namespace
}  // namespace zqv::pruebas
