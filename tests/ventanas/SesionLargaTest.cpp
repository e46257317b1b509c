// A long session as a user has it, in real windows: windows opened from the menu, what their
// cells open, each closed as the user closes it. Nothing the user can no longer see or close stays
// loaded, the clock's "Inicio" goes back to the report catalogue after any of it, and the
// background picture stays in sight behind the windows.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "catalogue/frmMenu2.h"
#include "catalogue/frmReloj.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class SesionLarga : public ProgramaEnVentanas {
 protected:
  // The windows loaded now beyond the frame and its standing windows, each named with its caption
  // and whether the user sees it.
  QStringList Quedan() const {
    QStringList r;
    for (ui::Forma* f : ui::Forms::Todas()) {
      if (!f || !f->Cargada() || f == Marco() || permanentes.contains(f)) continue;
      r << QStringLiteral("%1 '%2'%3")
               .arg(f->Name(), f->Caption(), f->Visible() ? QString() : QStringLiteral(" (oculta)"));
    }
    return r;
  }

  // What the deferred deletions of closed windows leave, once they ran.
  QStringList Quedan_Al_Asentarse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Sincroniza();
    return Quedan();
  }

  // Every column of every grid of `forma` on its first data row: the cell clicked, Enter (which
  // opens the cell's editor, list or window) and Escape; a window of the frame that Escape left
  // open is closed by its close box, as the user closes it.
  void Recorre_Celdas(const QPointer<ui::Forma>& forma) {
    QList<QPointer<ui::FlexGrid>> grids;
    for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>()) grids << grid;
    for (const QPointer<ui::FlexGrid>& vivo : grids) {
      ui::FlexGrid* grid = vivo.data();
      for (int c = vivo ? grid->FixedCols() : 0; vivo && forma && forma->Cargada() && c < grid->Cols(); ++c) {
        if (!grid->isVisible() || grid->ColWidth(c) <= 0 || grid->Rows() <= grid->FixedRows()) continue;
        const QList<QWidget*> antes = Emergentes_Visibles(forma);
        Clic_Celda(*grid, grid->FixedRows(), c);
        Tecla(Qt::Key_Return);
        Tecla(Qt::Key_Escape);
        if (!forma) return;
        for (const QPointer<QWidget>& w : Vigiladas(Emergentes_Visibles(forma))) {
          auto* otra = qobject_cast<ui::Forma*>(w.data());
          if (!w || antes.contains(w.data()) || !otra || otra == forma) continue;
          QPointer<ui::Forma> viva(otra);
          // A pop-up editor laid inside the frame's window has no close box of its own.
          if (!(otra->SubVentana() || otra->isWindow()) || !Pide_Cierre(*otra)) otra->Unload();
          Hasta([&] { return !viva || !viva->Cargada() || !viva->Visible(); });
        }
      }
    }
  }

  // Closes `forma` by its close box (Unload where its window shows none); questions are answered No.
  void Cierra_Como_Usuario(const QPointer<ui::Forma>& forma) {
    if (!forma || !forma->Cargada()) return;
    if (!Pide_Cierre(*forma)) forma->Unload(ui::vbFormControlMenu);
    Hasta([&] { return !forma || !forma->Cargada(); });
  }

  catalogo::frmReloj* Reloj() const {
    return qobject_cast<catalogo::frmReloj*>(ui::Forms::Busca(QStringLiteral("frmReloj")));
  }

  // The clock's "Inicio" clicked; empty when the report catalogue came up, else the message shown.
  QString Inicio() {
    catalogo::frmReloj* reloj = Reloj();
    if (!reloj) return QStringLiteral("sin reloj");
    servicio->OlvidaMensajes();
    Clic(reloj->imgComando(0));
    Hasta(
        [&] { return ui::Forms::Busca(QStringLiteral("frmPrincipal")) || !servicio->Mensajes().isEmpty(); });
    if (ui::Forms::Busca(QStringLiteral("frmPrincipal"))) return {};
    return servicio->Mensajes().isEmpty() ? QStringLiteral("nada")
                                          : servicio->Mensajes().join(QLatin1Char('|'));
  }

  // Empty when the background picture is loaded, shown, the lowest window of the frame, and seen
  // where no other window covers it.
  QString Revisa_Fondo() const {
    ui::Forma* fondo = ui::Forms::Busca(QStringLiteral("frmFondo"));
    if (!fondo) return QStringLiteral("el fondo no está cargado");
    if (!fondo->Visible()) return QStringLiteral("el fondo está oculto");
    QMdiSubWindow* sub = fondo->SubVentana();
    if (!sub || !Marco()) return QStringLiteral("el fondo no está en el marco");
    const QList<QMdiSubWindow*> pila = Marco()->Area()->subWindowList(QMdiArea::StackingOrder);
    if (pila.isEmpty() || pila.first() != sub)
      return QStringLiteral("el fondo no está debajo de las ventanas");
    QWidget* vista = Marco()->Area()->viewport();
    const QPoint centro = sub->geometry().center();
    if (!vista->rect().contains(centro)) return QStringLiteral("el fondo quedó fuera de la vista del marco");
    for (QMdiSubWindow* otra : pila)
      if (otra != sub && otra->isVisible() && otra->geometry().contains(centro)) return {};
    QWidget* visto = vista->childAt(centro);
    if (!visto || (visto != sub && !sub->isAncestorOf(visto)))
      return QStringLiteral("el centro del fondo muestra %1")
          .arg(visto ? visto->metaObject()->className() : "nada");
    return {};
  }
};

class SesionLargaCadaVentana : public SesionLarga, public ::testing::WithParamInterface<QString> {};

// Each window with what its cells open, closed as the user closes them (a window opened from
// another, then its openers): nothing stays loaded, and "Inicio" goes back to the catalogue.
TEST_P(SesionLargaCadaVentana, AlCerrarseNoDejaVentanasCargadasEInicioVuelveAlCatalogo) {
  if (const Apertura* a = Apertura_De(GetParam()); a && a->modal) {
    // A modal dialog is walked while it is up; the fixture closes its opener once it is down.
    Con_Ventana(GetParam(), [&](QPointer<ui::Forma> forma) {
      Recorre_Celdas(forma);
      Cierra_Como_Usuario(forma);
      EXPECT_FALSE(forma && forma->Cargada()) << "no se cerró";
    });
    EXPECT_EQ(Quedan_Al_Asentarse(), QStringList());
    EXPECT_EQ(Inicio(), QString());
    return;
  }
  QPointer<ui::Forma> forma = Abre_Del_Registro(GetParam());
  if (!forma) return;
  Recorre_Celdas(forma);
  Cierra_Como_Usuario(forma);
  ASSERT_FALSE(forma && forma->Cargada()) << "no se cerró";
  // A window opened from another: the user goes back closing each window that opened it.
  for (const Apertura* a = Apertura_De(GetParam()); a; a = Apertura_De(a->abridor))
    Cierra_Como_Usuario(ui::Forms::Busca(a->abridor));
  EXPECT_EQ(Quedan_Al_Asentarse(), QStringList());
  EXPECT_EQ(Revisa_Fondo(), QString());
  EXPECT_EQ(Inicio(), QString());
}

INSTANTIATE_TEST_SUITE_P(Registro, SesionLargaCadaVentana,
                         ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

// The session of a user who goes through the report in one run: the registration pages, the
// questionnaire, the diagram, tables 1.2, 2.1.2 and 4.2.1 with what their cells open, and the
// printing window, each closed as the user closes it. After each one nothing is left loaded and
// the background picture is in sight; at the end "Inicio" goes back to the catalogue.
TEST_F(SesionLarga, UnaSesionPorTodoElReporteTerminaEnInicio) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  for (const char* nombre : {"frm_reg1", "frm_reg2", "frm_reg3", "frmCUE", "frmSec1_1", "frmSec1_2",
                             "frmSec2_12", "frmSec4_1A", "frmSec4_1A", "fmeReporteOficioWord"}) {
    const QString n = QString::fromLatin1(nombre);
    QPointer<ui::Forma> forma = Abre(n);
    ASSERT_TRUE(forma && forma->Cargada() && forma->Visible()) << nombre;
    Recorre_Celdas(forma);
    Cierra_Como_Usuario(forma);
    ASSERT_FALSE(forma && forma->Cargada()) << nombre << " no se cerró";
    EXPECT_EQ(Quedan_Al_Asentarse(), QStringList()) << "tras " << nombre;
    // The printing window hides the frame while it is open and shows it again as it closes.
    ASSERT_TRUE(Marco() && Marco()->isVisible()) << "tras " << nombre;
    EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_Fondo(); }), QString()) << "tras " << nombre;
  }
  EXPECT_EQ(Inicio(), QString());
}

// A window left loaded and hidden, without a caption (a pick list closed to be used again, a dialog
// its caller did not unload), does not keep the user in the session: "Inicio" goes back to the
// catalogue and unloads it, and the menu opens its entries past it.
TEST_F(SesionLarga, UnaVentanaOcultaQueQuedoCargadaNoDetieneInicioNiElMenu) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> olvidada = new ui::Forma(QStringLiteral("frmOlvidada"), true);
  olvidada->SetLiberarAlDescargar(true);
  olvidada->Load();
  ASSERT_TRUE(olvidada->Cargada() && !olvidada->Visible());

  // The menu's entry 1 (registration page 2) opens, and closes again, with the hidden window there.
  catalogo::frmMenu2* menu = catalogo::frmMenu2::Actual();
  ASSERT_TRUE(menu && menu->lblSeccion(1) && menu->lblSeccion(1)->isVisible());
  // An entry opened by a click before, as the open-window check asks.
  menu->SetTag(QStringLiteral("X"));
  servicio->OlvidaMensajes();
  Clic(menu->lblSeccion(1));
  Hasta([&] { return ui::Forms::Busca(QStringLiteral("frm_reg2")) || !servicio->Mensajes().isEmpty(); });
  EXPECT_EQ(servicio->Mensajes(), QStringList());
  QPointer<ui::Forma> pagina2 = ui::Forms::Busca(QStringLiteral("frm_reg2"));
  EXPECT_TRUE(pagina2 && pagina2->Visible());
  Cierra_Como_Usuario(pagina2);

  EXPECT_EQ(Inicio(), QString());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(olvidada && olvidada->Cargada());
}

// 4.2.1's area list dropped from its cell (after its modality picker and its waste catalogue),
// a click on another cell, and the table closed, by its close box, by its "Cerrar" and by
// Ctrl+F4, each on a new opening: the background picture stays in sight behind the windows, and
// nothing the table opened outlives it.
TEST_F(SesionLarga, CerrarLaTabla421TrasSuListaDeAreasDejaElFondoALaVista) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  for (int cierre = 0; cierre < 3; ++cierre) {
    QPointer<ui::Forma> forma = Abre(QStringLiteral("frmSec4_1A"));
    ASSERT_TRUE(forma && forma->Visible());
    auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(Revisa_Fondo(), QString()) << "al abrir";
    for (int columna : {17, 3, 16}) {
      const QList<QWidget*> antes = Emergentes_Visibles(forma);
      Clic_Celda(*grid, 2, columna);
      Tecla(Qt::Key_Return);
      Hasta([&] { return Emergentes_Visibles(forma).size() > antes.size(); });
      Foto(QStringLiteral("sesion_421_%1_lista_%2").arg(cierre).arg(columna));
      // The first column lies left of what the cell opened, where the click reaches the table.
      Clic_Celda(*grid, 2, 2);
      EXPECT_EQ(Revisa_Fondo(), QString()) << "columna " << columna << ", tras pulsar otra celda";
    }
    switch (cierre) {
      case 0:
        ASSERT_TRUE(Pide_Cierre(*forma));
        break;
      case 1:
        Clic(forma->findChildren<ui::CommandButton*>(QStringLiteral("cmdComando")).value(4));
        break;
      default:
        Tecla(Qt::Key_F4, Qt::ControlModifier);
        break;
    }
    Hasta([&] { return !forma || !forma->Cargada(); });
    ASSERT_FALSE(forma && forma->Cargada()) << "cierre " << cierre;
    Foto(QStringLiteral("sesion_421_%1_cerrada").arg(cierre));
    EXPECT_EQ(Revisa_Fondo(), QString()) << "cierre " << cierre;
    EXPECT_EQ(Quedan_Al_Asentarse(), QStringList()) << "cierre " << cierre;
    EXPECT_EQ(Revisa_Fondo(), QString()) << "cierre " << cierre << ", tras asentarse";
  }
}

// Page 3 is the last registration page: its "Siguiente >>" looks disabled, and a click on it
// leaves the page as it is, in front, with nothing opened or said.
TEST_F(SesionLarga, ElSiguienteDeLaUltimaPaginaDeRegistroSeVeInhabilitado) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> pagina = Abre(QStringLiteral("frm_reg3"));
  ASSERT_TRUE(pagina && pagina->Visible());
  auto* siguiente = pagina->findChild<ui::CommandButton*>(QStringLiteral("cmdSiguiente"));
  ASSERT_TRUE(siguiente && siguiente->isVisible());
  EXPECT_FALSE(siguiente->isEnabled());
  servicio->OlvidaMensajes();
  const QList<QWidget*> antes = Emergentes_Visibles(pagina);
  Clic(siguiente);
  EXPECT_TRUE(pagina && pagina->Cargada() && pagina->Visible());
  EXPECT_EQ(servicio->Mensajes(), QStringList());
  EXPECT_EQ(Emergentes_Visibles(pagina), antes);
  if (pagina) EXPECT_EQ(Revisa_Al_Frente(*pagina), QString());
  Foto(QStringLiteral("sesion_reg3_siguiente"));
}

}  // namespace
}  // namespace zqv::pruebas
