#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "core/ui/RegistroFormas.h"
#include "dialogs/DialogoLista.h"
#include "dialogs/emergentes/EditorEmergente.h"
#include "dialogs/emergentes/frmSec4_1Pop2.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "sections/sec4/frmSec4_1A.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Windows in which this suite still finds a fault, each with what it finds; they are passed over
// until mended, so that the suite guards everything else meanwhile.
const QMap<QString, const char*>& Pendientes() {
  static const QMap<QString, const char*> pendientes = {};
  return pendientes;
}

// The widget a click on `forma` can land on without hitting a control: the form itself.
QPoint Punto_Libre(ui::Forma& forma) {
  for (int y = 4; y < forma.height(); y += 12)
    for (int x = 4; x < forma.width(); x += 12)
      if (!forma.childAt(x, y)) return {x, y};
  return {2, 2};
}

// The pop-up editors alive now.
QList<QPointer<emergentes::EditorEmergente>> Editores_Abiertos() {
  QList<QPointer<emergentes::EditorEmergente>> r;
  for (ui::Forma* f : ui::Forms::Todas())
    if (auto* e = qobject_cast<emergentes::EditorEmergente*>(f); e && e->Cargada() && e->isVisible()) r << e;
  return r;
}

// ---- Every registered window, every grid column's pop-up ------------------------------------

class FormaRegistrada : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A message shown while a pop-up editor is open leaves the editor open.
    servicio->AlMostrarMensaje([this](QMessageBox& caja) {
      for (const auto& e : editoresAntesDelMensaje_)
        EXPECT_TRUE(e && e->Cargada())
            << "un mensaje (" << caja.text().toStdString() << ") cerró el editor que lo mostró";
    });
  }

  // Opens the pop-up of every column of `grid` on its first data row, types into it and closes
  // it, one column with Escape, the next with Enter, the next with a click elsewhere; the first
  // column closes the `primerCierre`-th way of these. The columns whose cell dropped a pick list.
  QList<int> Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int primerCierre = 0) {
    QPointer<ui::FlexGrid> vivo(&grid);
    const int fila = grid.FixedRows();
    int cierre = primerCierre;
    // The columns whose cell drops a pick list: opened again from the last row in sight.
    QList<int> conLista;
    for (int c = grid.FixedCols(); vivo && forma && forma->Cargada() && c < grid.Cols(); ++c) {
      if (grid.ColWidth(c) <= 0 || grid.Rows() <= fila || !grid.isVisible()) continue;
      const std::string donde =
          QStringLiteral("%1 %2 columna %3").arg(forma->Name(), grid.objectName()).arg(c).toStdString();
      Clic_Celda(grid, fila, c);
      const QList<QWidget*> antes = Emergentes_Visibles(forma);
      const QList<QWidget*> listasAntes = Listas_Visibles(*forma);
      const QList<QComboBox*> combosAntes = Combos_Visibles(*forma);
      editoresAntesDelMensaje_.clear();
      // A grid that the form keeps locked (another grid holds unsaved rows) leaves the key to the
      // grid that has the focus: what opens then belongs to that grid's cell.
      const bool conFoco = grid.hasFocus();
      const QRect celda = Celda_En_Pantalla(grid);
      Tecla(Qt::Key_Return);
      if (!forma || !forma->Cargada()) return conLista;
      QList<QWidget*> nuevas;
      for (QWidget* w : Emergentes_Visibles(forma))
        if (!antes.contains(w)) nuevas << w;
      for (QWidget* w : nuevas) {
        EXPECT_EQ(Revisa_Emergente(*w), QString()) << donde;
        if (conFoco && qobject_cast<dialogos::DialogoLista*>(w)) {
          Revisa_Lista_De_Celda(*w, grid, celda, donde);
          if (!conLista.contains(c)) conLista << c;
        }
      }
      for (QWidget* w : Listas_Nuevas(*forma, listasAntes)) {
        EXPECT_EQ(Revisa_Emergente(*w), QString()) << donde;
        if (conFoco) Revisa_Lista_De_Celda(*w, grid, celda, donde);
        if (conFoco && !conLista.contains(c)) conLista << c;
      }
      editoresAntesDelMensaje_ = Editores_Abiertos();

      // A drop-down that came up over the cell is used with the mouse, as a user would.
      for (QComboBox* combo : Combos_Visibles(*forma))
        if (!combosAntes.contains(combo)) Elige_Con_Raton(*combo, donde);

      // A window the cell opened (a table of its own) comes in front, active, as a double click
      // opens it.
      for (QWidget* w : nuevas)
        if (auto* otra = qobject_cast<ui::Forma*>(w); otra && otra->SubVentana())
          EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(*otra); }), QString())
              << donde << " (ventana abierta por la celda, al abrirse)";
      // How the walk left what the cell opened: 2 is a click on the form itself.
      int salida = -1;
      if (!nuevas.isEmpty()) {
        Escribe(QStringLiteral("a"));
        switch (salida = cierre++ % 3) {
          case 0:
            Tecla(Qt::Key_Escape);
            break;
          case 1:
            Tecla(Qt::Key_Return);
            break;
          default:
            if (forma) Clic(forma, Punto_Libre(*forma));
            break;
        }
        // An editor that the way out should have closed is closed by its focus watch by then.
        Deja_Vigilar();
      } else {
        Tecla(Qt::Key_Escape);
      }
      if (!forma || !forma->Cargada()) return conLista;
      // A window the cell opened stays in front while the user works in it; a click on the form
      // under it brings the form in front, as the user asked, and leaves the window in sight over
      // it. It is then closed.
      for (const QPointer<QWidget>& w : Vigiladas(Emergentes_Visibles(forma))) {
        if (!w || antes.contains(w.data())) continue;
        auto* otra = qobject_cast<ui::Forma*>(w.data());
        if (!otra || !otra->SubVentana()) continue;
        if (salida == 2) {
          EXPECT_TRUE(Hasta([&] { return !forma || Marco()->ActiveForm() == forma; }))
              << donde << ": el clic en la ventana no la trajo al frente";
          EXPECT_EQ(Hasta_Que_Pase([&] { return otra ? Revisa_A_La_Vista(*otra) : QString(); }), QString())
              << donde << " (ventana abierta por la celda, tras un clic en la de abajo)";
        } else {
          EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(*otra); }), QString())
              << donde << " (ventana abierta por la celda)";
        }
        otra->Unload();
        Sincroniza();
      }
      for (QWidget* w : Emergentes_Visibles(forma))
        if (!antes.contains(w)) {
          if (auto* otra = qobject_cast<ui::Forma*>(w)) otra->Hide();
        }
      Sincroniza();
      if (forma && forma->Cargada() && forma->Visible()) {
        EXPECT_EQ(Hasta_Que_Pase([&] { return forma ? Revisa_Al_Frente(*forma) : QString(); }), QString())
            << donde << " tras cerrar su emergente";
      }
    }
    // The same lists dropped from the last row in sight of the scrolled grid.
    for (int c : conLista)
      if (vivo && forma && forma->Cargada() && grid.isVisible()) Abre_Desde_Ultima_Fila(forma, grid, c);
    return conLista;
  }

  // The pick lists inside the form that were not shown before: those a cell drops.
  static QList<QWidget*> Listas_Nuevas(ui::Forma& forma, const QList<QWidget*>& antes) {
    QList<QWidget*> r;
    for (QWidget* w : Listas_Visibles(forma))
      if (!antes.contains(w) && qobject_cast<QListWidget*>(w)) r << w;
    return r;
  }

  // A pick list opened from a cell lies beside it, shows its entries whole, and keeps inside its
  // form and off the form's command buttons where there is room.
  void Revisa_Lista_De_Celda(QWidget& lista, ui::FlexGrid& grid, const QRect& celda,
                             const std::string& donde) {
    EXPECT_EQ(Revisa_Junto_A_Celda(lista, grid, celda).toStdString(), "") << donde;
    EXPECT_EQ(Revisa_Botones_Libres(lista, grid, celda).toStdString(), "") << donde;
    EXPECT_EQ(Revisa_Dentro_De_Su_Forma(lista, grid, celda).toStdString(), "") << donde;
    ++listasRevisadas_;
  }

  // Scrolls the grid down (adding empty rows when it holds too few to scroll) and opens
  // the pick list of column `c` from the last row it shows whole, where a list dropped under the
  // cell would run over the form's buttons or out of its form.
  void Abre_Desde_Ultima_Fila(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int c) {
    const std::string donde = QStringLiteral("%1 %2 columna %3, última fila a la vista")
                                  .arg(forma->Name(), grid.objectName())
                                  .arg(c)
                                  .toStdString();
    const int fijas = grid.FixedRows();
    const int vista = ui::PixelesATwips(grid.viewport()->height());
    // Empty rows, as many as it takes to scroll (rows copied from the first would repeat it, which
    // the tables refuse to leave).
    while (grid.TopRow() <= fijas && grid.Rows() < fijas + 400) {
      grid.SetRows(grid.Rows() + 10);
      grid.SetTopRow(fijas + 2);
    }
    // The last row shown whole; a form that takes the cursor back as it first settles is given
    // the click again, as a user would give it.
    int fila = fijas;
    for (int intento = 0;
         intento < 3 && forma && (intento == 0 || grid.Row() != fila || grid.TopRow() <= fijas); ++intento) {
      grid.SetTopRow(fijas + 2);
      fila = grid.TopRow();
      while (fila + 1 < grid.Rows() && grid.RowPos(fila + 1) + grid.RowHeight(fila + 1) <= vista) ++fila;
      Clic_Celda(grid, fila, c);
    }
    // A column that its form edits on another row (a block's top row) has no list down there.
    if (!forma || !grid.hasFocus() || grid.Row() != fila) return;
    EXPECT_GT(grid.TopRow(), fijas) << donde << ": la tabla no quedó desplazada";
    const QList<QWidget*> antes = Emergentes_Visibles(forma);
    const QList<QWidget*> listasAntes = Listas_Visibles(*forma);
    const QRect celda = Celda_En_Pantalla(grid);
    Tecla(Qt::Key_Return);
    if (!forma) return;
    // The key opens the list as it is handled (a list that depends on what the row holds may not
    // open under empty rows).
    QList<QWidget*> abiertas;
    for (QWidget* w : Emergentes_Visibles(forma))
      if (!antes.contains(w) && qobject_cast<dialogos::DialogoLista*>(w)) abiertas << w;
    abiertas << Listas_Nuevas(*forma, listasAntes);
    if (!forma) return;
    Foto(QStringLiteral("lista_%1_%2_ultima").arg(forma->Name()).arg(c));
    for (QWidget* w : abiertas) {
      EXPECT_EQ(Revisa_Emergente(*w), QString()) << donde;
      Revisa_Lista_De_Celda(*w, grid, celda, donde);
    }
    Tecla(Qt::Key_Escape);
    for (QWidget* w : Emergentes_Visibles(forma))
      if (!antes.contains(w))
        if (auto* otra = qobject_cast<ui::Forma*>(w)) otra->Hide();
    for (QWidget* w : Listas_Nuevas(*forma, listasAntes)) w->hide();
  }

  static QList<QComboBox*> Combos_Visibles(ui::Forma& forma) {
    QList<QComboBox*> r;
    for (QComboBox* c : forma.findChildren<QComboBox*>())
      if (c->isVisible() && c->isEnabled() && c->count() > 0) r << c;
    for (const auto& e : Editores_Abiertos())
      for (QComboBox* c : e->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->count() > 0 && !r.contains(c)) r << c;
    return r;
  }

  void Elige_Con_Raton(QComboBox& combo, const std::string& donde) {
    QPointer<QComboBox> vivo(&combo);
    Clic(&combo);
    QWidget* lista = QApplication::activePopupWidget();
    if (!lista || !vivo) return;
    EXPECT_EQ(Revisa_Emergente(*lista), QString()) << donde << " (lista desplegada)";
    QAbstractItemView* vista = combo.view();
    const QModelIndex indice = combo.model()->index(combo.count() > 1 ? 1 : 0, combo.modelColumn());
    const QRect celda = vista->visualRect(indice);
    Clic(vista->viewport(), celda.center());
    if (vivo) {
      EXPECT_FALSE(QApplication::activePopupWidget()) << donde << " (la lista sigue abierta)";
    }
  }

  QList<QPointer<emergentes::EditorEmergente>> editoresAntesDelMensaje_;
  // How many pick lists a case looked at.
  int listasRevisadas_ = 0;
};

TEST_P(FormaRegistrada, QuedaAlFrenteYSusEmergentesSeVenEnterasDentroDelMarco) {
  const QString nombre = GetParam();
  if (ProgramaEnVentanas::Formas_Fuera_Del_Marco().contains(nombre))
    GTEST_SKIP() << "no se abre dentro del marco";
  if (Pendientes().contains(nombre)) GTEST_SKIP() << Pendientes().value(nombre);
  // A window another window opens: in front once open, its pop-ups whole inside the frame.
  if (Apertura_De(nombre)) {
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      Foto(nombre);
      EXPECT_EQ(Revisa_Al_Frente(*forma), QString()) << "al abrir";
      EXPECT_EQ(Revisa_Emergente(*forma), QString()) << "al abrir";
      for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
        if (grid->isVisible() && forma) Recorre_Grid(forma, *grid);
      editoresAntesDelMensaje_.clear();
    });
    return;
  }
  // The menu opens the first registration page with the report; each case starts from the menu.
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(nombre);
  Foto(nombre);
  if (!forma || !forma->Cargada() || !forma->Visible()) {
    // A window that has nothing to show for this report closes as it opens; the frame must not
    // be left with a hidden window that keeps the menu locked.
    for (ui::Forma* f : ui::Forms::Todas())
      EXPECT_TRUE(f == Marco() || permanentes.contains(f) || f->Visible() || !f->MDIChild())
          << f->Name().toStdString() << " quedó cargada y oculta";
    return;
  }
  EXPECT_EQ(Revisa_Al_Frente(*forma), QString()) << "al abrir";
  EXPECT_EQ(Revisa_Emergente(*forma), QString()) << "al abrir";
  // A window of the frame opened from the menu leaves the menu in sight.
  if (forma->SubVentana()) {
    EXPECT_EQ(Revisa_Junto_Al_Menu(*forma).toStdString(), "") << "al abrir";
  }
  for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
    if (grid->isVisible() && forma) Recorre_Grid(forma, *grid);
  // Closing the window closes its pop-ups first and then asks about the edits the walk left.
  editoresAntesDelMensaje_.clear();
  Cierra(forma);
}

// The cell editors of the waste generation table (its generator, unit and area lists among them),
// each column closed each of the three ways.
class FormaRegistradaCadaCierre : public FormaRegistrada {};

TEST_P(FormaRegistradaCadaCierre, QuedaAlFrenteTrasCerrarCadaEmergenteDeCadaManera) {
  const QString nombre = GetParam();
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  for (int primerCierre = 0; primerCierre < 3; ++primerCierre) {
    QPointer<ui::Forma> forma = Abre(nombre);
    ASSERT_TRUE(forma && forma->Cargada() && forma->Visible());
    EXPECT_EQ(Revisa_Al_Frente(*forma), QString()) << "al abrir";
    for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
      if (grid->isVisible() && forma) Recorre_Grid(forma, *grid, primerCierre);
    editoresAntesDelMensaje_.clear();
    Cierra(forma);
  }
}

// Table 6.1 of the state edition drops three pick lists from its cells (the noise type inside the
// form, the control type and the critical zone as dialogs of the frame): each is checked from
// the first row and from the last row in sight of the scrolled grid.
class ListasTabla61 : public FormaRegistrada {};

TEST_F(ListasTabla61, CadaListaSeVeEnteraJuntoASuCeldaSinTaparLosBotones) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QStringLiteral("frmRuidVib1"));
  ASSERT_TRUE(forma && forma->Visible());
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  Recorre_Grid(forma, *grid);
  EXPECT_GE(listasRevisadas_, 6);
  editoresAntesDelMensaje_.clear();
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Listas, FormaRegistradaCadaCierre, ::testing::Values(QStringLiteral("frmSec4_1A")),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(Registro, FormaRegistrada,
                         ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

// ---- Table 4.2.1: the quantities editor of a transfer ----------------------------------------

class Tabla421EnVentanas : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString residuo = Primer_Residuo();
    ASSERT_FALSE(residuo.isEmpty());
    Ejecuta(
        QStringLiteral("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp, gmrp_corr, gmrp_cagc, "
                       "gmrp_cagu, gmrp_areas) VALUES (?, 1, ?, 'X', 1, '2', 'TI')"),
        {kClave, residuo});
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    tabla = qobject_cast<sec4::frmSec4_1A*>(Abre(QStringLiteral("frmSec4_1A")));
    ASSERT_TRUE(tabla);
    // The waste's transfers, opened from its last column.
    Clic_Celda(*tabla->mshGrid, 2, 20);
    Tecla(Qt::Key_Return);
    transferencias = ui::Forms::Busca(sec4::frmSec4_1A::kFormaTransferencias);
    ASSERT_TRUE(transferencias);
    ASSERT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(*transferencias); }), QString());
    grid = transferencias->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
    ASSERT_TRUE(grid);
    ASSERT_GE(grid->Rows(), 4);
    // Two years: the cells hold lists, which the quantities editor edits.
    grid->SetTextMatrix(3, 2, Q("[Cant1:5] [Cant2:7] "));
    grid->SetTextMatrix(3, 3, Q("[Unid1:kg] [Unid2:kg] "));
    grid->SetTextMatrix(3, 4, Q("[Año1:2024] [Año2:2022] "));
  }

  // The quantities editor over the transfer's years, with the focus in its small grid.
  emergentes::frmSec4_1Pop2* Abre_Cantidades() {
    Clic_Celda(*grid, 3, 4);
    Tecla(Qt::Key_Return);
    for (ui::Forma* f : ui::Forms::Todas())
      if (auto* e = qobject_cast<emergentes::frmSec4_1Pop2*>(f); e && e->Cargada()) return e;
    return nullptr;
  }

  QPointer<sec4::frmSec4_1A> tabla;
  QPointer<ui::Forma> transferencias;
  ui::FlexGrid* grid = nullptr;
};

TEST_F(Tabla421EnVentanas, UnAnioFueraDelReporteSeRechazaSinCerrarElEditorNiPerderElAnioGuardado) {
  QPointer<emergentes::frmSec4_1Pop2> editor = Abre_Cantidades();
  ASSERT_TRUE(editor);
  EXPECT_EQ(Revisa_Emergente(*editor), QString());
  Clic_Celda(*editor->mshTra, 1, 2);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(editor && editor->txtAnio->isVisible());

  // The digits of a year being typed never reach the cell: the stored year stays until the year
  // is whole.
  Escribe(QStringLiteral("203"));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->mshTra->TextMatrix(1, 2), Q("2024"));
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("[Año1:2024] [Año2:2022] "));

  bool abiertoBajoElMensaje = false;
  servicio->AlMostrarMensaje([&](QMessageBox&) { abiertoBajoElMensaje = editor && editor->Cargada(); });
  servicio->OlvidaMensajes();
  Escribe(QStringLiteral("0"));
  Hasta([&] { return !servicio->Mensajes().isEmpty(); });
  ASSERT_EQ(servicio->Mensajes(), QStringList{Q("El año debe ser igual o menor al año de generación")});
  EXPECT_TRUE(abiertoBajoElMensaje);
  // The watch looks at this editor only: the questions of the closing to come have nothing of it.
  servicio->AlMostrarMensaje({});
  // After Aceptar the editor is still there to take a year in range, over the same cell.
  Deja_Vigilar();
  ASSERT_TRUE(editor && editor->Cargada() && editor->isVisible());
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("[Año1:2024] [Año2:2022] "));
  Escribe(QStringLiteral("2023"));
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("[Año1:2023] [Año2:2022] "));
  // A click on the opener closes the editor and leaves the opener in front.
  Clic(transferencias, Punto_Libre(*transferencias));
  Hasta([&] { return !(editor && editor->isVisible()); });
  EXPECT_FALSE(editor && editor->isVisible());
  EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(*transferencias); }), QString());
}

TEST_F(Tabla421EnVentanas, LaListaDeUnidadesDelEditorSeUsaConElRaton) {
  QPointer<emergentes::frmSec4_1Pop2> editor = Abre_Cantidades();
  ASSERT_TRUE(editor);
  Clic_Celda(*editor->mshTra, 1, 1);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(editor && editor->cboUnid->isVisible());
  Clic(editor->cboUnid);
  QWidget* lista = QApplication::activePopupWidget();
  ASSERT_TRUE(lista) << "la lista no se desplegó";
  EXPECT_EQ(Revisa_Emergente(*lista).toStdString(), "");
  const int otra = editor->cboUnid->findText(Q("kg"), Qt::MatchStartsWith) == 0 ? 1 : 0;
  QAbstractItemView* vista = editor->cboUnid->view();
  Clic(vista->viewport(), vista->visualRect(editor->cboUnid->model()->index(otra, 0)).center());
  Deja_Vigilar();
  ASSERT_TRUE(editor && editor->isVisible()) << "el editor se cerró al elegir";
  const QString unidad = editor->cboUnid->itemText(otra).section(QLatin1Char(' '), 0, 0);
  EXPECT_EQ(editor->mshTra->TextMatrix(1, 1), unidad);
  EXPECT_EQ(grid->TextMatrix(3, 3), Q("[Unid1:%1] [Unid2:kg] ").arg(unidad));
  Clic(transferencias, Punto_Libre(*transferencias));
  Hasta([&] { return !(editor && editor->isVisible()); });
  EXPECT_FALSE(editor && editor->isVisible());
  EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(*transferencias); }), QString());
}

// ---- The process diagram's summary table -----------------------------------------------------

class DiagramaEnVentanas : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    editor = qobject_cast<sec1::frmSec1_1*>(Abre(QStringLiteral("frmSec1_1")));
    ASSERT_TRUE(editor);
    ASSERT_EQ(Revisa_Al_Frente(*editor), QString());
    editor->AddFlow1->SetChanged(true);
  }
  void TearDown() override {
    // The changes were never meant to be kept: the editor unloads without asking, so it does not
    // stay loaded into the cases that follow.
    if (editor) editor->AddFlow1->SetChanged(false);
    ProgramaEnVentanas::TearDown();
  }
  // The toolbar's "Tabla" button, clicked.
  void Pulsa_Tabla() {
    for (QToolBar* barra : editor->findChildren<QToolBar*>())
      for (QAction* a : barra->actions())
        if (a->objectName() == QLatin1String("Tabla")) {
          QWidget* boton = barra->widgetForAction(a);
          ASSERT_TRUE(boton && boton->isVisible()) << "el botón Tabla no se ve";
          Foto(QStringLiteral("diagrama"));
          Clic(boton);
          return;
        }
    ADD_FAILURE() << "no se encontró el botón Tabla";
  }
  QPointer<sec1::frmSec1_1> editor;
};

TEST_F(DiagramaEnVentanas, TablaConCambiosPreguntaUnaVezYSiMuestraLaTablaResumen) {
  servicio->Responde(ui::vbYes);
  Pulsa_Tabla();
  EXPECT_EQ(servicio->Mensajes().size(), 1) << servicio->Mensajes().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(!editor || !editor->Cargada())
      << servicio->Mensajes().join(QStringLiteral(" | ")).toStdString();
  ui::Forma* resumen = ui::Forms::Busca(QStringLiteral("frmTablaResumen"));
  ASSERT_TRUE(resumen);
  EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(*resumen); }), QString());
  // The menu reaches the editor again once the summary closes.
  Cierra(resumen);
  ui::Forma* otraVez = Abre(QStringLiteral("frmSec1_1"));
  ASSERT_TRUE(otraVez);
  EXPECT_EQ(Revisa_Al_Frente(*otraVez), QString());
}

TEST_F(DiagramaEnVentanas, TablaConCambiosYNoDejaElEditorVisibleYAlFrente) {
  servicio->Responde(ui::vbNo);
  Pulsa_Tabla();
  EXPECT_EQ(servicio->Mensajes().size(), 1);
  ASSERT_TRUE(editor && editor->Cargada());
  EXPECT_EQ(Revisa_Al_Frente(*editor), QString());
  EXPECT_FALSE(ui::Forms::Busca(QStringLiteral("frmTablaResumen")));
}

// ---- The printing and delivery window --------------------------------------------------------

// The delivery window takes the place of the frame while it is open; closed with its own button,
// it gives the frame back as the user left it: the section menu, whose entry opened it, in front,
// and the registration page seen whole beside it, not covered by the background picture.
TEST_F(ProgramaEnVentanas, CerrarLaImpresionYEntregaDevuelveElMarcoConLaPaginaDeRegistroALaVista) {
  QPointer<ui::Forma> registro = ui::Forms::Busca(QStringLiteral("frm_reg1"));
  QPointer<ui::Forma> menu = ui::Forms::Busca(QStringLiteral("frmMenu2"));
  ASSERT_TRUE(registro && menu);
  Marco()->Hide();
  QPointer<ui::Forma> entrega = Abre(QStringLiteral("fmeReporteOficioWord"));
  ASSERT_TRUE(entrega && entrega->Visible());
  EXPECT_EQ(Revisa_Al_Frente(*entrega), QString());
  QWidget* cerrar = entrega->findChild<QWidget*>(QStringLiteral("imgComando_2"));
  ASSERT_TRUE(cerrar && cerrar->isVisible());
  Clic(cerrar);
  Hasta([&] { return !(entrega && entrega->Cargada()); });
  EXPECT_FALSE(entrega && entrega->Cargada());
  ASSERT_TRUE(Marco() && Marco()->isVisible());
  EXPECT_EQ(Hasta_Que_Pase([&] { return menu ? Revisa_Al_Frente(*menu) : QString(); }), QString());
  ASSERT_TRUE(registro && registro->Visible());
  QWidget* alCentro = QApplication::widgetAt(registro->mapToGlobal(registro->rect().center()));
  EXPECT_TRUE(alCentro && (alCentro == registro || registro->isAncestorOf(alCentro)))
      << "sobre la página de registro se ve " << (alCentro ? alCentro->objectName().toStdString() : "nada");
}

}  // namespace
}  // namespace zqv::pruebas
