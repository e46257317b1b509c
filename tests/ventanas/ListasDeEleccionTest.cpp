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
#include <QScreen>
#include <QSet>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>

#include "core/Globales.h"
#include "dialogs/DialogoLista.h"
#include "dialogs/OrigenLista.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "sections/sec3/frmSec3_1.h"
#include "sections/sec4/frmSec4_3.h"
#include "sections/sec4/frmSec4_3P2.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_2.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Whether a cell holds what choosing `entrada` writes: the entry itself (a bare name or number),
// or its code (the text before its first blank; "[code] description" in the waste lists), alone
// or followed by ":" and a text.
bool Celda_Con_Entrada(const QString& celda, const QString& entrada) {
  const QString t = ProgramaEnVentanas::Valor_De_Celda(celda), e = entrada.trimmed();
  if (t.isEmpty() || e.isEmpty()) return false;
  if (t == e) return true;
  QString codigo = e.section(QLatin1Char(' '), 0, 0);
  if (e.startsWith(u'[') && e.contains(u']')) codigo = e.mid(1, e.indexOf(u']') - 1).trimmed();
  return !codigo.isEmpty() && (t == codigo || t.startsWith(codigo + u':'));
}

// A click on an option's round mark, where a click ticks it (the rest of a wide option's box does
// not take the click).
void Clic_Opcion(QRadioButton* opcion) {
  QStyleOptionButton estilo;
  estilo.initFrom(opcion);
  real::Clic(opcion, opcion->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &estilo, opcion).center());
}

// The column a list shows its entries in.
int Columna_Entradas(const QAbstractItemView& vista) {
  auto* lista = qobject_cast<const QListView*>(&vista);
  return lista ? lista->modelColumn() : 0;
}

// The index of entry `i` of a list.
QModelIndex Entrada(QAbstractItemView& vista, int i) {
  return vista.model()->index(i, Columna_Entradas(vista), vista.rootIndex());
}

// A list of single choices: no tick boxes (a double click on a check list ticks, it does not
// choose). A list entry may be checkable by its flags and still show no box: what counts is
// whether it carries a tick state.
bool Eleccion_Simple(QAbstractItemView& vista) {
  QAbstractItemModel* m = vista.model();
  if (!m || m->rowCount(vista.rootIndex()) < 2) return false;
  if (vista.selectionMode() == QAbstractItemView::MultiSelection) return false;
  return !Entrada(vista, 0).data(Qt::CheckStateRole).isValid();
}

// The part of entry `i` the list shows, in its viewport's pixels.
QRect Parte_A_La_Vista(QAbstractItemView& vista, int i) {
  return vista.visualRect(Entrada(vista, i)).intersected(vista.viewport()->rect());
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
      if (w->isVisible() && (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w))) r << w;
    return r;
  }
  // The one-line text boxes in sight, but a combo's own.
  static QList<QLineEdit*> Cajas_De_Texto() {
    QList<QLineEdit*> r;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* caja = qobject_cast<QLineEdit*>(w); caja && caja->isVisible() && !qobject_cast<QComboBox*>(caja->parentWidget()))
        r << caja;
    return r;
  }
  // A list in its own right first (a list box, a list view), then a simple combo's open list, then
  // a drop-down box laid over the grid or in a pop-up the cell opened (a pop-up's filter boxes are
  // not what the cell chooses from). Grids are no lists here.
  static Lista Lista_Nueva(ui::Forma& forma, const QList<QWidget*>& antes) {
    Lista simple, desplegable;
    for (QWidget* w : Vistas()) {
      if (antes.contains(w)) continue;
      if (auto* combo = qobject_cast<QComboBox*>(w)) {
        auto* propio = qobject_cast<ui::ComboBox*>(combo);
        if (propio && propio->Style() == ui::vbComboSimple) {
          if (auto* v = combo->findChild<QListView*>(); !simple.vista && v && v->isVisible() && Eleccion_Simple(*v))
            simple.vista = v;
        } else if (!desplegable.vista && combo->count() >= 2 && combo->isEnabled() &&
                   ((forma.isAncestorOf(combo) && ui::Es_Editor_De_Grid(*combo)) || ui::MarcoMDI::FormaDe(combo) != &forma)) {
          desplegable = {combo->view(), combo};
        }
        continue;
      }
      bool enCombo = false;
      for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p)) enCombo = true;
      auto* v = qobject_cast<QAbstractItemView*>(w);
      if (!enCombo && (qobject_cast<QListView*>(w) || qobject_cast<QTreeView*>(w)) && Eleccion_Simple(*v))
        return {v, {}};
    }
    return simple.vista ? simple : desplegable;
  }

  // Scrolls the list some entries down, as a user does to reach an entry, and returns the entry to
  // choose: the last one in sight, away from the top and never the first, even one the list's
  // edge cuts (a click there is where a list that scrolls to show the entry whole moves another
  // under the pointer); `punto` is the middle of what the list shows of it.
  static int Entrada_A_Elegir(QAbstractItemView& vista, QPoint& punto) {
    const int n = vista.model()->rowCount(vista.rootIndex());
    // A list lays its entries out once it is shown, not at once.
    if (!Hasta([&] { return !vista.visualRect(Entrada(vista, 0)).isEmpty(); })) return -1;
    if (vista.verticalScrollBar()->maximum() > 0)
      vista.scrollTo(Entrada(vista, std::min(2, n - 1)), QAbstractItemView::PositionAtTop);
    int elegida = -1;
    for (int i = 1; i < n; ++i) {
      const QRect entera = vista.visualRect(Entrada(vista, i)), vista_ = Parte_A_La_Vista(vista, i);
      if (!vista_.isEmpty() && vista_.width() == entera.width() && 3 * vista_.height() >= entera.height()) {
        elegida = i;
        punto = vista_.center();
      }
    }
    return elegida;
  }

  enum class Modo { DobleClic, ClicYEnter, FlechasYEnter };

  // Opens the cell's list, chooses an entry away from the top with `modo`, and says what is wrong
  // (empty when the cell holds that entry); `hecho` tells whether a list was found and chosen from.
  // An entry that asks for a text of the user's (an "other" one) shows its box: the text typed
  // there, after a click on it, and Enter finish the choice, and the cell then holds the entry
  // with that text.
  QString Elige_En_Celda(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, Modo modo,
                         bool& hecho) {
    hecho = false;
    const QList<QWidget*> antes = Vistas();
    real::Clic_Celda(grid, fila, col);
    // A grid that does not take the click (it waits for another part of the window) sends Enter
    // elsewhere: nothing is opened from this cell.
    if (!forma || !forma->Cargada() || !grid.hasFocus() || grid.Row() != fila || grid.Col() != col) return {};
    real::Tecla(Qt::Key_Return);
    if (!forma || !forma->Cargada()) return {};
    Lista lista = Lista_Nueva(*forma, antes);
    if (!lista.vista) return {};
    if (lista.desplegable) {
      real::Despliega(lista.desplegable);
      if (!Hasta([&] { return lista.vista && lista.vista->isVisible(); }, 5000)) return {};
    }
    // The arrows and Enter choose in the lists of the windows other windows open: a pop-up the
    // cell opened, or the lists of a window opened from another.
    if (modo == Modo::FlechasYEnter && ui::MarcoMDI::FormaDe(lista.vista) == forma.data() && !Apertura_De(forma->Name())) {
      for (int k = 0; k < 3 && lista.vista && lista.vista->isVisible(); ++k) real::Tecla(Qt::Key_Escape);
      return {};
    }
    QAbstractItemView& vista = *lista.vista;
    QPoint punto;
    const int i = Entrada_A_Elegir(vista, punto);
    if (i < 1) return {};
    const QString entrada = Entrada(vista, i).data(Qt::DisplayRole).toString();
    const QList<QLineEdit*> cajasAntes = Cajas_De_Texto();
    if (modo == Modo::DobleClic) {
      real::Doble_Clic(vista.viewport(), punto);
    } else if (modo == Modo::ClicYEnter) {
      real::Clic(vista.viewport(), punto);
      if (forma && forma->Cargada() && !lista.desplegable) real::Tecla(Qt::Key_Return);
    } else {
      // Down from where the list stands until the entry is the highlighted one, then Enter.
      const int n = vista.model()->rowCount(vista.rootIndex());
      for (int paso = 0; paso <= n && lista.vista && vista.currentIndex().row() != i; ++paso) {
        const int antes = vista.currentIndex().row();
        real::Tecla(antes < i ? Qt::Key_Down : Qt::Key_Up);
        if (!lista.vista || vista.currentIndex().row() == antes) break;
      }
      hecho = true;
      if (!forma || !forma->Cargada()) return QStringLiteral("la ventana se cerró");
      if (!lista.vista || vista.currentIndex().row() != i)
        return QStringLiteral("las flechas no llevan la lista a «%1»").arg(entrada.trimmed());
      real::Tecla(Qt::Key_Return);
    }
    hecho = true;
    if (!forma || !forma->Cargada()) return QStringLiteral("la ventana se cerró");
    QString celda = grid.TextMatrix(fila, col);
    if (Celda_Con_Entrada(celda, entrada)) return {};
    QLineEdit* texto = nullptr;
    for (QLineEdit* caja : Cajas_De_Texto())
      if (!cajasAntes.contains(caja) && caja->isEnabled() && caja->text().isEmpty()) texto = caja;
    if (texto) {
      real::Clic(texto);
      real::Escribe(QStringLiteral("Prueba"));
      real::Tecla(Qt::Key_Return);
      if (!forma || !forma->Cargada()) return QStringLiteral("la ventana se cerró");
      celda = grid.TextMatrix(fila, col);
      if (Celda_Con_Entrada(celda, entrada) && celda.contains(QStringLiteral("Prueba"))) return {};
      return QStringLiteral("eligió «%1», escribió «Prueba» y la celda tiene «%2»").arg(entrada.trimmed(), celda);
    }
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

class ListaDeCadaVentana : public ListasDeEleccion, public ::testing::WithParamInterface<QString> {
 protected:
  // What a user does first where a window's grid waits for a choice (the type of input, the
  // destination of an emission): in each group of options of the window none of which is ticked,
  // the first one shown is clicked.
  void Elige_Opciones(QPointer<ui::Forma> forma) {
    QList<QWidget*> grupos;
    for (ui::OptionButton* o : forma->findChildren<ui::OptionButton*>())
      if (!grupos.contains(o->parentWidget())) grupos << o->parentWidget();
    for (QWidget* grupo : grupos) {
      if (!forma || !forma->Cargada()) return;
      ui::OptionButton* primera = nullptr;
      bool marcada = false;
      for (ui::OptionButton* o : grupo->findChildren<ui::OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (!o->isVisible() || !o->isEnabled()) continue;
        marcada = marcada || o->Value();
        if (!primera) primera = o;
      }
      if (primera && !marcada) Clic_Opcion(primera);
    }
  }

  // Each cell of the first row of the window's visible grids, once the window has what it waits
  // for ticked, while the window and the grid stand.
  void Con_Cada_Celda(QPointer<ui::Forma> forma,
                      const std::function<void(QPointer<ui::FlexGrid> grid, int fila, int col)>& celda) {
    Elige_Opciones(forma);
    if (!forma || !forma->Cargada()) return;
    for (ui::FlexGrid* g : forma->findChildren<ui::FlexGrid*>()) {
      QPointer<ui::FlexGrid> grid(g);
      if (!grid->isVisible()) continue;
      const int fila = grid->FixedRows();
      for (int c = grid->FixedCols(); grid && forma && forma->Cargada() && c < grid->Cols(); ++c) {
        if (grid->ColWidth(c) <= 0 || grid->Rows() <= fila || !grid->isVisible()) continue;
        celda(grid, fila, c);
      }
    }
  }

  // Windows with lists where the walk has nothing to choose: their cells open lists of ticks or
  // of several choices (a click there ticks, a double click chooses nothing), or, on the shipped
  // database, lists of a single entry. Every other window with lists must let the walk choose.
  static const QSet<QString>& Listas_No_Recorridas() {
    static const QSet<QString> nombres = {
        // Pickers whose rows are ticked in a grid, several of them at once.
        QStringLiteral("frmListaGrid1"),
        QStringLiteral("frmSec4_2Pop6"),
        QStringLiteral("frmSec5_3Pop5"),
        // Table 4.2.2's wastes: every entry of its lists is wider than the list, and the walk clicks
        // only entries it shows whole; LaListaDeUnidadesDeLaTabla422NoQuedaPintadaSobreLaTabla
        // chooses in its unit list with a click, a double click and the keys.
        QStringLiteral("frmSec4_3P2"),
        QStringLiteral("frmSec2_12"),
        QStringLiteral("frmSec3_1"),
        QStringLiteral("frmTabla4_3"),
        QStringLiteral("frmTabla4_5"),
    };
    return nombres;
  }

  // A window whose cells choose from lists: its grids' cells open the pick-list dialogs, or it
  // holds a list hidden until a cell shows it.
  static bool Tiene_Listas(ui::Forma& forma) {
    if (dynamic_cast<dialogos::OrigenLista*>(&forma)) return true;
    for (ui::ComboBox* c : forma.findChildren<ui::ComboBox*>())
      if (!c->isVisible() && (c->count() >= 2 || c->Style() == ui::vbComboSimple)) return true;
    return false;
  }
};

TEST_P(ListaDeCadaVentana, DobleClicOClicYEnterGuardanLaEntradaElegida) {
  const QString nombre = GetParam();
  bool conListas = false;
  int elegidas = 0;
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    conListas = Tiene_Listas(*forma);
    Con_Cada_Celda(forma, [&](QPointer<ui::FlexGrid> grid, int fila, int c) {
      for (Modo modo : {Modo::DobleClic, Modo::ClicYEnter, Modo::FlechasYEnter}) {
        // A picker hides once a click has chosen in it.
        if (!grid || !forma || !forma->Cargada() || !grid->isVisible()) break;
        const std::string donde = QStringLiteral("%1 %2 columna %3, %4")
                                      .arg(nombre, grid->objectName())
                                      .arg(c)
                                      .arg(modo == Modo::DobleClic     ? QStringLiteral("doble clic")
                                           : modo == Modo::ClicYEnter ? QStringLiteral("clic y Enter")
                                                                      : QStringLiteral("flechas y Enter"))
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
    });
    RecordProperty("elegidas", elegidas);
    std::cout << nombre.toStdString() << ": " << elegidas << " elecciones\n";
  });
  if (HasFatalFailure() || IsSkipped()) return;
  // A window with lists that let the walk choose nothing would pass untried.
  if (!conListas || elegidas > 0) return;
  if (Listas_No_Recorridas().contains(nombre))
    GTEST_SKIP() << "las listas de esta ventana son de marcas o de varias elecciones, o de una sola entrada";
  ADD_FAILURE() << nombre.toStdString() << " tiene listas y no se eligió en ninguna";
}

// The pick-list dialog a cell opened, with the list it shows; none when the cell opened none.
struct ListaDeDialogo {
  QPointer<dialogos::DialogoLista> dialogo;
  QPointer<ui::ListBox> lista;
};
ListaDeDialogo Dialogo_Abierto(const QList<QWidget*>& antes, const QList<QWidget*>& ahora) {
  for (QWidget* w : ahora) {
    auto* d = qobject_cast<dialogos::DialogoLista*>(w);
    if (!d || antes.contains(w) || !d->Abierto()) continue;
    for (ui::ListBox* l : d->findChildren<ui::ListBox*>())
      if (l->isVisible()) return {d, l};
  }
  return {};
}

// Whether the dialog shows, over its list or beside it, a line of text that says something, whole.
bool Dice_Por_Que(dialogos::DialogoLista& dialogo, ui::ListBox& lista) {
  const QRect zona = lista.geometry().adjusted(-2, -2, 2, 2);
  for (QLabel* l : dialogo.findChildren<QLabel*>())
    if (l->isVisible() && !l->text().trimmed().isEmpty() && l->geometry().intersects(zona) &&
        !l->visibleRegion().isEmpty() && l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width())
      return true;
  return false;
}

// Every check list a grid cell opens, as a user meets it with nothing ticked: the entry found by
// the key typed on the cell, or reached with the arrows, is the one Enter chooses; the cell then
// holds its code (an "other" entry opens its box, and the text typed there follows the code). A
// list that opens with nothing to offer says why in a line of its own.
TEST_P(ListaDeCadaVentana, EnterEnUnaListaDeMarcasEligeLaResaltadaYUnaVaciaDicePorQue) {
  const QString nombre = GetParam();
  int revisadas = 0;
  // Over the new report, whose lists of its own rows are empty, and over the filled one, whose
  // stored rows open the lists that follow another cell of the row.
  const auto recorre = [&](QPointer<ui::Forma> forma) {
    if (!dynamic_cast<dialogos::OrigenLista*>(forma.data())) return;
    Con_Cada_Celda(forma, [&](QPointer<ui::FlexGrid> grid, int fila, int c) {
      QString tecla;  // the opening key of the second pass, found in the first
      for (int paso = 0; paso < 2; ++paso) {
        if (!grid || !forma || !forma->Cargada() || !grid->isVisible()) break;
        const std::string donde = QStringLiteral("%1 %2 columna %3, %4")
                                      .arg(nombre, grid->objectName())
                                      .arg(c)
                                      .arg(paso == 0 ? QStringLiteral("flechas y Enter")
                                                     : QStringLiteral("tecla «%1» y Enter").arg(tecla))
                                      .toStdString();
        const QString texto = grid->TextMatrix(fila, c);
        const QList<QWidget*> emergentes = Emergentes_Visibles(forma);
        // A stored row's cell as a new row's: nothing chosen in it yet, the rest of the row as
        // stored (a storage form's list follows the row's physical state).
        grid->SetTextMatrix(fila, c, QString());
        real::Clic_Celda(*grid, fila, c);
        if (!forma || !forma->Cargada() || !grid->hasFocus() || grid->Row() != fila || grid->Col() != c) {
          if (grid) grid->SetTextMatrix(fila, c, texto);
          break;
        }
        if (paso == 0)
          real::Tecla(Qt::Key_Return);
        else
          real::Escribe(tecla);
        // A list opens while the program handles the key: once the X server has handled the key and
        // the program every event it brought, a cell that opened none opens none later.
        if (!Sincroniza()) {
          ADD_FAILURE() << donde << ": el programa no terminó de atender la tecla";
          break;
        }
        const ListaDeDialogo abierta =
            forma ? Dialogo_Abierto(emergentes, Emergentes_Visibles(forma)) : ListaDeDialogo{};
        if (!abierta.lista || !forma) {
          if (grid) Restablece(forma, *grid, fila, c, texto, emergentes);
          break;
        }
        ui::ListBox& lista = *abierta.lista;
        if (lista.ListCount() == 0) {
          ++revisadas;
          EXPECT_TRUE(Dice_Por_Que(*abierta.dialogo, lista)) << donde << ": la lista se abrió vacía sin decir por qué";
          Foto(QStringLiteral("lista_vacia_%1_%2").arg(nombre).arg(c));
          if (grid) Restablece(forma, *grid, fila, c, texto, emergentes);
          break;
        }
        if (lista.Style() != ui::vbListBoxCheckbox || lista.SelCount() > 0) {
          if (grid) Restablece(forma, *grid, fila, c, texto, emergentes);
          break;
        }
        const int n = lista.ListCount();
        if (paso == 0) {
          // Down to the third entry (or the last one of a shorter list).
          const int meta = std::min(2, n - 1);
          for (int k = 0; k <= n && abierta.lista && lista.ListIndex() != meta; ++k) {
            const int antes = lista.ListIndex();
            real::Tecla(antes < meta ? Qt::Key_Down : Qt::Key_Up);
            if (!abierta.lista || lista.ListIndex() == antes) break;
          }
          // The next pass types the first letter of another entry's code on the cell.
          for (int i = n - 1; i >= 0 && tecla.isEmpty(); --i)
            if (const QString clave = dialogos::DialogoLista::Clave_De_Entrada(lista.List(i) + u' ');
                i != meta && !clave.isEmpty() && clave.at(0).isLetterOrNumber())
              tecla = clave.left(1);
        } else if (lista.ListIndex() < 0 ||
                   !lista.List(lista.ListIndex()).startsWith(tecla, Qt::CaseInsensitive)) {
          ADD_FAILURE() << donde << ": la tecla no llevó la lista a una entrada que empiece por ella";
          Restablece(forma, *grid, fila, c, texto, emergentes);
          break;
        }
        if (!abierta.lista || lista.ListIndex() < 0) {
          ADD_FAILURE() << donde << ": ninguna entrada resaltada";
          if (grid) Restablece(forma, *grid, fila, c, texto, emergentes);
          break;
        }
        const QString entrada = lista.List(lista.ListIndex());
        const QList<QLineEdit*> cajasAntes = Cajas_De_Texto();
        real::Tecla(Qt::Key_Return);
        ++revisadas;
        if (!forma || !forma->Cargada() || !grid) {
          ADD_FAILURE() << donde << ": la ventana se cerró";
          return;
        }
        QString celda = grid->TextMatrix(fila, c);
        bool conTexto = false;
        for (QLineEdit* caja : Cajas_De_Texto())
          if (!cajasAntes.contains(caja) && caja->isEnabled() && caja->hasFocus()) {
            real::Escribe(QStringLiteral("Prueba"));
            real::Tecla(Qt::Key_Return);
            conTexto = true;
            break;
          }
        if (!forma || !forma->Cargada() || !grid) return;
        celda = grid->TextMatrix(fila, c);
        Foto(QStringLiteral("lista_marcas_%1_%2_%3").arg(nombre).arg(c).arg(paso));
        EXPECT_TRUE(Celda_Con_Entrada(celda, entrada) && (!conTexto || celda.contains(QStringLiteral("Prueba"))))
            << donde << ": se resaltó «" << entrada.trimmed().toStdString() << "» y la celda tiene «"
            << celda.toStdString() << "»";
        Restablece(forma, *grid, fila, c, texto, emergentes);
        if (tecla.isEmpty()) break;
      }
    });
  };
  Con_Ventana(nombre, recorre);
  if (HasFatalFailure()) return;
  Llena_Reporte_Lleno();
  Con_Ventana(nombre, recorre);
  std::cout << nombre.toStdString() << ": " << revisadas << " listas de marcas o vacías\n";
}

INSTANTIATE_TEST_SUITE_P(Registro, ListaDeCadaVentana, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The share of the pixels of `zona` (on the screen), `aparte` left out, that the screen shows
// otherwise than the window holding `w` draws them now: 0 when what the user sees there is the
// window itself.
double Pixeles_Ajenos(QWidget& w, const QRect& zona, const QRect& aparte) {
  QWidget* ventana = w.window();
  const QRect local(ventana->mapFromGlobal(zona.topLeft()), zona.size());
  const QImage propia = ventana->grab(local).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage pantalla =
      QGuiApplication::primaryScreen()->grabWindow(0, zona.x(), zona.y(), zona.width(), zona.height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
  if (propia.size() != pantalla.size() || propia.isNull()) return 1;
  qint64 distintos = 0, contados = 0;
  for (int y = 0; y < propia.height(); ++y)
    for (int x = 0; x < propia.width(); ++x) {
      if (aparte.contains(zona.topLeft() + QPoint(x, y))) continue;
      ++contados;
      distintos += propia.pixel(x, y) != pantalla.pixel(x, y);
    }
  return contados == 0 ? 1 : double(distintos) / double(contados);
}

// Table 4.2.2's unit picked in its cell's drop-down, with a click, a double click or the keys:
// the cell takes it and, once the list has closed, the grid under where the list lay is drawn
// again, without the list's entries.
TEST_F(ListasDeEleccion, LaListaDeUnidadesDeLaTabla422NoQuedaPintadaSobreLaTabla) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  core::G().gsSeleccion[0] = QStringLiteral("1");
  QPointer<sec4::frmSec4_3P2> forma = qobject_cast<sec4::frmSec4_3P2*>(Abre(QStringLiteral("frmSec4_3P2")));
  ASSERT_TRUE(forma && forma->Visible());
  ui::FlexGrid& g = *forma->mshGrid;
  const int fila = 2, col = 3;
  ASSERT_GT(g.Rows(), fila);
  enum class Como { Clic, DobleClic, Teclas };
  for (Como como : {Como::Clic, Como::DobleClic, Como::Teclas}) {
    SCOPED_TRACE(int(como));
    real::Clic_Celda(g, fila, col);
    real::Tecla(Qt::Key_Return);
    ui::ComboBox& unidades = *forma->cboCATUNID;
    ASSERT_TRUE(Hasta([&] { return unidades.isVisible(); }));
    if (como == Como::Teclas)
      real::Tecla(Qt::Key_Down, Qt::AltModifier);
    else
      real::Clic(&unidades);
    QAbstractItemView& vista = *unidades.view();
    QPointer<QWidget> lista = vista.window();
    ASSERT_TRUE(Hasta([&] { return lista && lista->isVisible(); }));
    ASSERT_GE(vista.model()->rowCount(), 3);
    const QRect dondeLista(lista->mapToGlobal(QPoint(0, 0)), lista->size());
    // While the list is up the screen shows it over the grid: the measure below sees a list.
    const QRect grid(g.mapToGlobal(QPoint(0, 0)), g.size());
    const QRect zona = dondeLista.intersected(grid);
    const QRect cajaAbierta(unidades.mapToGlobal(QPoint(0, 0)), unidades.size());
    EXPECT_GT(Pixeles_Ajenos(g, zona, cajaAbierta), 0.2);
    const int elegida = como == Como::Clic ? 1 : 2;
    const QModelIndex indice = vista.model()->index(elegida, unidades.modelColumn(), vista.rootIndex());
    const QString entrada = indice.data(Qt::DisplayRole).toString();
    if (como == Como::Teclas) {
      while (vista.currentIndex().row() != elegida) {
        const int antes = vista.currentIndex().row();
        real::Tecla(antes < elegida ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(vista.currentIndex().row(), antes);
      }
      real::Tecla(Qt::Key_Return);
    } else if (como == Como::DobleClic) {
      real::Doble_Clic(vista.viewport(), vista.visualRect(indice).center());
    } else {
      real::Clic(vista.viewport(), vista.visualRect(indice).center());
    }
    ASSERT_TRUE(Hasta([&] { return !lista || !lista->isVisible(); }));
    EXPECT_EQ(g.TextMatrix(fila, col), entrada.section(QLatin1Char(' '), 0, 0).trimmed());
    Foto(QStringLiteral("tabla422_unidad_elegida_%1").arg(int(como)));

    // Where the list lay over the grid, the box that shows the choice aside.
    const QRect caja =
        unidades.isVisible() ? QRect(unidades.mapToGlobal(QPoint(0, 0)), unidades.size()) : QRect();
    double ajenos = 1;
    Hasta([&] { return (ajenos = Pixeles_Ajenos(g, zona, caja)) == 0; });
    EXPECT_EQ(ajenos, 0) << "la lista sigue pintada sobre la tabla";
    if (unidades.isVisible()) real::Tecla(Qt::Key_Escape);
  }
  Cierra(forma);
}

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

// The same on table 5.2, where a destination is chosen first: the substance chosen with a double
// click in a new row's list, and its CAS number, are what Guardar stores.
TEST_F(ListasDeEleccion, LaSustanciaDeLaTabla52ElegidaConDobleClicSeGuarda) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec5::frmSec5_2> forma = qobject_cast<sec5::frmSec5_2*>(Abre(QStringLiteral("frmSec5_2")));
  ASSERT_TRUE(forma && forma->Visible());
  ui::OptionButton* destino = forma->optTipoEmiTra[0];
  ASSERT_TRUE(destino && destino->isVisible());
  Clic_Opcion(destino);
  ASSERT_TRUE(destino->Value());
  ui::FlexGrid& g = *forma->mshGrid;
  const int fila = g.FixedRows();
  ASSERT_GT(g.Rows(), fila);
  real::Clic_Celda(g, fila, sec5::kCol52Material);
  real::Escribe(QStringLiteral("Resina"));
  real::Tecla(Qt::Key_Return);

  real::Doble_Clic_Celda(g, fila, sec5::kCol52Nombre);
  ui::ComboBox* nombres = forma->cboCATSUSN;
  ASSERT_TRUE(Hasta([&] { return nombres->isVisible(); }));
  auto* lista = nombres->findChild<QListView*>();
  ASSERT_TRUE(lista && lista->isVisible());
  const QString elegida = nombres->List(2).trimmed(), cas = forma->cboCATSUSC->List(2).trimmed();
  ASSERT_FALSE(elegida.isEmpty());
  real::Doble_Clic(lista->viewport(), lista->visualRect(lista->model()->index(2, 0)).center());
  Foto(QStringLiteral("tabla52_doble_clic_sustancia"));
  EXPECT_EQ(g.TextMatrix(fila, sec5::kCol52Nombre).trimmed(), elegida);
  EXPECT_EQ(g.TextMatrix(fila, sec5::kCol52Cas).trimmed(), cas);

  if (nombres->isVisible()) real::Tecla(Qt::Key_Escape);
  g.SetTextMatrix(fila, sec5::kCol52Area, QStringLiteral("A1"));
  g.SetTextMatrix(fila, sec5::kCol52Cantidad, QStringLiteral("12"));
  g.SetTextMatrix(fila, sec5::kCol52Unidad, QStringLiteral("kg"));
  g.SetTextMatrix(fila, sec5::kCol52Metodo, QStringLiteral("M"));
  real::Clic(forma->cmdGuardar);
  Deja_Vigilar();
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT emtr_noma, emtr_cas FROM EMITRANS WHERE emtr_clve_sis = ?"), {core::G().gsReporte[0]},
      db::dbOpenSnapshot);
  QStringList guardados;
  for (; !rs.Eof(); rs.MoveNext())
    guardados << rs.Fields(0).Value().toString().trimmed() + u'|' + rs.Fields(1).Value().toString().trimmed();
  EXPECT_EQ(guardados, QStringList{QStringLiteral("Resina|") + cas});
  Cierra(forma);
}

// Table 3.1's source of water, as its user picks it: "PO" typed on the empty cell finds "PO Pozo
// profundo" in the check list, and Enter, with nothing ticked, chooses it. Guardar stores it and
// the table shows it again when opened.
TEST_F(ListasDeEleccion, LaFuenteDeLaTabla31ResaltadaConSuClaveYEnterSeGuarda) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  const QString clave = core::G().gsReporte[0];
  Ejecuta(QStringLiteral("DELETE FROM FUENEXT WHERE fuex_clve_sis = ?"), {clave});
  Ejecuta(QStringLiteral("DELETE FROM CONAGUA WHERE cagu_clve_sis = ?"), {clave});
  QPointer<sec3::frmSec3_1> forma = dynamic_cast<sec3::frmSec3_1*>(Abre(QStringLiteral("frmSec3_1")));
  ASSERT_TRUE(forma && forma->Visible());
  ui::FlexGrid& g = *forma->mshGrid;
  constexpr int kFila = 2;
  ASSERT_GT(g.Rows(), kFila);
  ASSERT_EQ(g.TextMatrix(kFila, 1), QString());
  const QList<QWidget*> antes = Emergentes_Visibles(forma);
  real::Clic_Celda(g, kFila, 1);
  real::Escribe(QStringLiteral("PO"));
  ListaDeDialogo abierta;
  ASSERT_TRUE(Hasta([&] { return (abierta = Dialogo_Abierto(antes, Emergentes_Visibles(forma))).lista; }))
      << "la clave no abrió la lista de fuentes";
  ASSERT_GE(abierta.lista->ListIndex(), 0);
  EXPECT_TRUE(abierta.lista->List(abierta.lista->ListIndex()).startsWith(QStringLiteral("PO")));
  real::Tecla(Qt::Key_Return);
  EXPECT_TRUE(Hasta([&] { return !abierta.dialogo || !abierta.dialogo->Abierto(); })) << "Enter no cerró la lista";
  EXPECT_EQ(g.TextMatrix(kFila, 1), QStringLiteral("PO"));
  // The rest of the row, which other walks type.
  g.SetTextMatrix(kFila, 2, QStringLiteral("T-1"));
  g.SetTextMatrix(kFila, 3, QStringLiteral("No aplica"));
  g.SetTextMatrix(kFila, 4, QStringLiteral("100"));
  g.SetTextMatrix(kFila, 5, QStringLiteral("m3"));
  real::Clic(forma->cmdGuardar);
  Deja_Vigilar();
  auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT fuex_clve FROM FUENEXT WHERE fuex_clve_sis = ?"),
                                            {clave}, db::dbOpenSnapshot);
  QStringList guardadas;
  for (; !rs.Eof(); rs.MoveNext()) guardadas << rs.Fields(0).Value().toString();
  rs.Close();
  EXPECT_EQ(guardadas, QStringList{QStringLiteral("PO")});
  Cierra(forma);
  forma = dynamic_cast<sec3::frmSec3_1*>(Abre(QStringLiteral("frmSec3_1")));
  ASSERT_TRUE(forma && forma->Visible());
  EXPECT_EQ(forma->mshGrid->TextMatrix(kFila, 1), QStringLiteral("PO"));
  Cierra(forma);
}

// Table 4.3's storehouse, a stored row: the local chosen in its drop-down and the ventilation
// moved in its list, each then left with a click on the lighting's cell. The list left goes: a
// list still laid over its own cell would write a later choice into the lighting. Guardar stores
// what each cell shows, and the table shows it again when opened.
TEST_F(ListasDeEleccion, UnaListaDeLaTabla43DejadaPorOtraCeldaNoEscribeEnElla) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  const QString clave = core::G().gsReporte[0];
  Ejecuta(QStringLiteral("INSERT INTO CARALMAC (caal_clve_sis, caal_nalm, caal_tial, caal_cval, caal_cvav, caal_cvai) "
                         "VALUES (?, 1, 'BJ', 'LA', 'VN', 'IN')"),
          {clave});
  QPointer<sec4::frmSec4_3> forma = qobject_cast<sec4::frmSec4_3*>(Abre(QStringLiteral("frmSec4_3")));
  ASSERT_TRUE(forma && forma->Visible());
  ui::FlexGrid& g = *forma->mshGrid;
  constexpr int kFila = 2, kIluminacion = 6;
  QString elegidas[2];
  for (int col : {4, 5}) {
    SCOPED_TRACE(col);
    real::Clic_Celda(g, kFila, col);
    real::Tecla(Qt::Key_Return);
    QWidget* editor = col == 4 ? static_cast<QWidget*>(forma->cboLocal) : forma->List1;
    ASSERT_TRUE(Hasta([&] { return editor->isVisible(); }));
    if (col == 4) {
      real::Tecla(Qt::Key_Down, Qt::AltModifier);
      ASSERT_TRUE(Hasta([&] { return forma->cboLocal->view()->isVisible(); }));
      real::Tecla(Qt::Key_Down);
      real::Tecla(Qt::Key_Return);
      ASSERT_TRUE(Hasta([&] { return !forma->cboLocal->view()->isVisible(); }));
    } else {
      real::Tecla(forma->List1->ListIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    elegidas[col - 4] = g.TextMatrix(kFila, col);
    ASSERT_NE(elegidas[col - 4], col == 4 ? QStringLiteral("LA") : QStringLiteral("VN"));
    real::Clic_Celda(g, kFila, kIluminacion);
    Deja_Vigilar();
    EXPECT_FALSE(real::A_La_Vista(editor)) << "la lista sigue sobre su celda";
    if (real::A_La_Vista(editor)) {
      // The user takes it for the cell it lies over and chooses again there.
      if (col == 4) {
        real::Clic(forma->cboLocal);
        Hasta([&] { return forma->cboLocal->view()->isVisible(); });
        real::Tecla(Qt::Key_Down);
        real::Tecla(Qt::Key_Return);
      } else {
        QListWidgetItem* otra = forma->List1->item(forma->List1->ListIndex() > 0 ? 0 : 1);
        real::Clic(forma->List1->viewport(), forma->List1->visualItemRect(otra).center());
      }
      Deja_Vigilar();
      if (QApplication::focusWidget() != &g) real::Tecla(Qt::Key_Escape);
    }
    EXPECT_EQ(g.TextMatrix(kFila, kIluminacion), QStringLiteral("IN"));
    EXPECT_EQ(g.TextMatrix(kFila, col), elegidas[col - 4]);
  }
  real::Clic(forma->cmdGuardar);
  Deja_Vigilar();
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT caal_cval, caal_cvav, caal_cvai FROM CARALMAC WHERE caal_clve_sis = ?"), {clave},
      db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).Value().toString(), elegidas[0]);
  EXPECT_EQ(rs.Fields(1).Value().toString(), elegidas[1]);
  EXPECT_EQ(rs.Fields(2).Value().toString(), QStringLiteral("IN"));
  rs.Close();
  Cierra(forma);
  forma = qobject_cast<sec4::frmSec4_3*>(Abre(QStringLiteral("frmSec4_3")));
  ASSERT_TRUE(forma && forma->Visible());
  EXPECT_EQ(forma->mshGrid->TextMatrix(kFila, 4), elegidas[0]);
  EXPECT_EQ(forma->mshGrid->TextMatrix(kFila, 5), elegidas[1]);
  EXPECT_EQ(forma->mshGrid->TextMatrix(kFila, kIluminacion), QStringLiteral("IN"));
  Cierra(forma);
}

}  // namespace
}  // namespace zqv::pruebas
