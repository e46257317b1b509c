#include "core/ui/FormasSeccion.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <cmath>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"

namespace zqv::core {

namespace {

const QString kSeccion = QStringLiteral("[ADMINISTRADOR]");

MenuSecciones* gMenu = nullptr;

// A colour key of cfrg: empty when the key is missing or empty, so the caller keeps its colour.
bool Lee_Color(const QString& clave, long* color) {
  const QString valor = Lee_Configuracion(kSeccion, clave);
  if (valor.isEmpty()) return false;
  *color = Valor_Color(valor);
  return true;
}

template <class T>
bool Pinta_Si_Es(QWidget& w, long fondo, long letra) {
  auto* c = qobject_cast<T*>(&w);
  if (!c) return false;
  c->SetBackColor(fondo);
  c->SetForeColor(letra);
  return true;
}

bool Es_Control_De_Celda(QWidget& w) {
  return qobject_cast<ui::TextBox*>(&w) || qobject_cast<ui::TextBoxMultiLinea*>(&w) ||
         qobject_cast<ui::ComboBox*>(&w) || qobject_cast<ui::ListBox*>(&w) || qobject_cast<ui::CheckBox*>(&w);
}

}  // namespace

MenuSecciones::~MenuSecciones() {
  if (gMenu == this) gMenu = nullptr;
}

void Registra_Menu_Secciones(MenuSecciones* menu) { gMenu = menu; }
MenuSecciones* Menu_Secciones() { return gMenu; }

void Carga_Colores_Celdas() {
  auto& g = G();
  g.gdColorFondoModificado = 16703719;
  g.gdColorLetraModificado = 2627031;
  g.gdColorFondoCelda = 15918830;
  g.gdColorLetraCelda = 0;
  if (!Hay_Cfrg_En_Aplicacion()) return;
  long color = 0;
  if (Lee_Color(QStringLiteral("CellBackModified"), &color)) g.gdColorFondoModificado = double(color);
  if (Lee_Color(QStringLiteral("ForeColModified"), &color)) g.gdColorLetraModificado = double(color);
  if (Lee_Color(QStringLiteral("CellBack"), &color)) g.gdColorFondoCelda = double(color);
  if (Lee_Color(QStringLiteral("ForeCol"), &color)) g.gdColorLetraCelda = double(color);
}

int Izquierda_Seccion() {
  const int anchoMenu = gMenu ? gMenu->Ancho_Menu() : 0;
  const int izquierdaMarco = ui::MarcoMDI::Actual() ? ui::MarcoMDI::Actual()->Left() : 0;
  return int(std::lround(float(anchoMenu) + float(izquierdaMarco) + 70.0f));
}

void Muestra_Forma_Seccion(ui::Forma& forma, bool bColores) {
  // Loaded before it is placed: the form's own load must not undo the placement.
  forma.Load();
  forma.SetTop(0);
  forma.SetLeft(Izquierda_Seccion());
  if (bColores) Aplica_Colores_Forma(forma);
  forma.Show();
  Cabe_Junto_Al_Menu(forma);
}

namespace {

// Plain containers whose own controls follow when they narrow; a grid, a list or a box keeps its
// insides to itself.
bool Es_Contenedor(const QWidget& w) {
  return qobject_cast<const QGroupBox*>(&w) ||
         QLatin1String(w.metaObject()->className()) == QLatin1String("QWidget");
}

// The controls of `padre`, now `ancho` pixels wide, that reach past its right edge: a control that
// spans from the left half narrows by `exceso`, one kept near the right edge moves left by as
// much. Controls parked beyond the layout, and hidden ones (editors placed over a cell when used),
// stay as they are.
void Acomoda_Al_Ancho(QWidget& padre, int ancho, int anchoAntes, int exceso) {
  for (QWidget* w : padre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow() || w->isHidden() || w->x() >= anchoAntes) continue;
    if (w->geometry().right() < ancho) continue;
    if (w->x() < ancho / 2) {
      const int antes = w->width();
      const int nuevo = std::max(1, antes - exceso);
      w->resize(nuevo, w->height());
      if (Es_Contenedor(*w)) Acomoda_Al_Ancho(*w, nuevo, antes, antes - nuevo);
    } else {
      w->move(std::max(0, w->x() - exceso), w->y());
    }
  }
}

}  // namespace

void Cabe_Junto_Al_Menu(ui::Forma& forma) {
  ui::MarcoMDI* marco = ui::MarcoMDI::Actual();
  QMdiSubWindow* sub = forma.SubVentana();
  if (!marco || !marco->isVisible() || !sub || !gMenu) return;
  // Where the form was placed, before the frame moved it left to bring it in whole.
  const int izquierda = ui::TwipsAPixeles(Izquierda_Seccion());
  const int derecha = marco->Area()->viewport()->width();
  const int disponible = derecha - izquierda;
  if (disponible <= 0 || (sub->x() >= izquierda && sub->geometry().right() < derecha)) return;
  QRect g = sub->geometry();
  const int exceso = std::max(0, g.width() - disponible);
  if (exceso > 0) {
    const int anchoAntes = forma.width();
    g.setWidth(g.width() - exceso);
    g.moveLeft(izquierda);
    sub->setGeometry(g);
    Acomoda_Al_Ancho(forma, forma.width(), anchoAntes, anchoAntes - forma.width());
  } else {
    g.moveLeft(izquierda);
    sub->setGeometry(g);
  }
}

void Aplica_Colores_Forma(QWidget& forma) {
  for (QWidget* w : forma.findChildren<QWidget*>()) {
    if (auto* grid = qobject_cast<ui::FlexGrid*>(w)) {
      Aplica_Colores_Grid(*grid);
    } else if (Es_Control_De_Celda(*w)) {
      Colorea_Control(*w);
    } else if (auto* marco = qobject_cast<ui::Shape*>(w)) {
      if (marco->objectName().compare(QStringLiteral("shpMarcoGrid"), Qt::CaseInsensitive) != 0) continue;
      // The frame colour has no application-folder test: the state folder's cfrg alone decides.
      long color = 0;
      if (Lee_Color(QStringLiteral("SHAPE1"), &color)) marco->SetBorderColor(color);
    }
  }
}

void Aplica_Colores_Grid(ui::FlexGrid& grid) {
  if (!Hay_Cfrg_En_Aplicacion()) return;
  long color = 0;
  if (Lee_Color(QStringLiteral("FORECOLOR"), &color)) grid.SetForeColor(color);
  if (Lee_Color(QStringLiteral("FORECOLORFIXED"), &color)) grid.SetForeColorFixed(color);
  if (Lee_Color(QStringLiteral("GRIDCOLORFIXED"), &color)) grid.SetGridColorFixed(color);
  if (Lee_Color(QStringLiteral("GRIDCOLOR"), &color)) grid.SetGridColor(color);
  if (Lee_Color(QStringLiteral("BACKCOLOR"), &color)) grid.SetBackColor(color);
  if (Lee_Color(QStringLiteral("BACKCOLORFIXED"), &color)) grid.SetBackColorFixed(color);
}

void Colorea_Controles_Forma(QWidget& forma) {
  for (QWidget* w : forma.findChildren<QWidget*>())
    if (Es_Control_De_Celda(*w)) Colorea_Control(*w);
}

void Colorea_Control(QWidget& control) {
  const long fondo = std::lround(G().gdColorFondoCelda);
  const long letra = std::lround(G().gdColorLetraCelda);
  if (Pinta_Si_Es<ui::TextBox>(control, fondo, letra) ||
      Pinta_Si_Es<ui::TextBoxMultiLinea>(control, fondo, letra) ||
      Pinta_Si_Es<ui::ComboBox>(control, fondo, letra) || Pinta_Si_Es<ui::ListBox>(control, fondo, letra) ||
      Pinta_Si_Es<ui::CheckBox>(control, fondo, letra))
    return;
  QPalette p = control.palette();
  p.setColor(control.backgroundRole(), ui::ColorWindows(fondo));
  p.setColor(control.foregroundRole(), ui::ColorWindows(letra));
  control.setPalette(p);
  control.setAutoFillBackground(true);
}

int Recurso_Boton_Estandar(const QString& nombreBoton) {
  struct Par {
    const char* nombre;
    int recurso;
  };
  static const Par pares[] = {
      {"cmdCancelar", 250}, {"cmdCerrar", 251},    {"cmdEliminar", 252},
      {"cmdGuardar", 253},  {"cmdModificar", 254}, {"cmdNuevo", 255},
      {"cmdAgregar", 255},  {"cmdInserta", 256},   {"cmdEliminaSub", 257},
  };
  for (const auto& p : pares)
    if (nombreBoton.compare(QLatin1String(p.nombre), Qt::CaseInsensitive) == 0) return p.recurso;
  return 0;
}

void Configura_Botones_Forma(ui::Forma& forma, int iconoRecurso) {
  if (iconoRecurso != 0) forma.SetIcon(Icono_Recurso(iconoRecurso));
  for (auto* boton : forma.findChildren<ui::CommandButton*>()) {
    const int recurso = Recurso_Boton_Estandar(boton->objectName());
    if (recurso != 0) boton->SetPicture(Bitmap_Recurso(recurso));
  }
}

ui::Forma* Ventana_Que_Impide_Salir(const QStringList& propias) {
  for (ui::Forma* forma : ui::Forms::Todas())
    if (forma && forma->Cargada() && forma->Visible() && !propias.contains(forma->Name().toLower()))
      return forma;
  return nullptr;
}

void Descarga_Con(ui::Forma& emergente, ui::Forma& dueno) {
  // The binding lives in an object of its own, so that a new owner replaces the old one's.
  static const QString kEnlace = QStringLiteral("zqvEnlaceDueno");
  delete emergente.findChild<QObject*>(kEnlace, Qt::FindDirectChildrenOnly);
  auto* enlace = new QObject(&emergente);
  enlace->setObjectName(kEnlace);
  QPointer<ui::Forma> viva(&emergente);
  QObject::connect(&dueno, &ui::Forma::Descargada, enlace, [viva] {
    if (viva && viva->Cargada()) viva->Unload();
  });
}

void Habilita_Secciones_Menu(bool bHabilita, int indice) {
  if (!gMenu) return;
  const int n = gMenu->Numero_Entradas();
  for (int i = 0; i < n; ++i) {
    ui::Image* imagen = gMenu->imgSeccion(i);
    ui::Label* rotulo = gMenu->lblSeccion(i);
    const bool esta = (i == indice);
    const bool habilitada = esta ? !bHabilita : bHabilita;
    if (imagen) imagen->SetEnabled(habilitada);
    if (rotulo) {
      rotulo->SetEnabled(habilitada);
      rotulo->SetBorderStyle(esta ? 1 : 0);
    }
  }
  // The Section IV tables that do not apply to the open report stay unreachable either way.
  const auto& g = G();
  const std::pair<int, const QString*> tablas[] = {
      {18, &g.gsSec411}, {19, &g.gsSec412}, {21, &g.gsSec421}, {22, &g.gsSec422}};
  for (const auto& [i, aplica] : tablas) {
    if (i >= n) continue;
    if (ui::Label* rotulo = gMenu->lblSeccion(i)) rotulo->SetEnabled(!aplica->isEmpty());
  }
}

void Centra_Forma(ui::Forma& forma) {
  // A window of its own opened while the main frame is shown belongs to the frame's work: it is
  // centred over the frame, so that it opens whole where the user is, not on a screen edge the
  // frame does not cover. Without the frame (the catalogue, the restore) the screen is the place.
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual(); marco && marco->isVisible() && !forma.MDIChild()) {
    const QRect sitio = marco->frameGeometry();
    // One larger than the frame keeps its top-left corner on the frame's, where its title bar
    // and first controls stay within reach.
    forma.Move(ui::PixelesATwips(sitio.x() + std::max(0, (sitio.width() - ui::TwipsAPixeles(forma.Width())) / 2)),
               ui::PixelesATwips(sitio.y() + std::max(0, (sitio.height() - ui::TwipsAPixeles(forma.Height())) / 2)));
    return;
  }
  QScreen* pantalla = QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const int anchoPantalla = ui::PixelesATwips(pantalla->geometry().width());
  const int altoPantalla = ui::PixelesATwips(pantalla->geometry().height());
  forma.Move((anchoPantalla - forma.Width()) / 2, (altoPantalla - forma.Height()) / 2);
}

void Coloca_Sin_Cubrir(ui::Forma& forma, const QRect& cubrir) {
  QWidget* v = forma.Ventana();
  if (!v->isWindow() || !v->isVisible()) return;
  QScreen* pantalla = v->screen() ? v->screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect libre = pantalla->availableGeometry();
  const QRect marco = v->frameGeometry();
  const QSize borde = marco.size() - v->size();
  constexpr int kSeparacion = 8;
  const auto dentro = [&](QPoint p) {
    p.setX(std::max(libre.left(), std::min(p.x(), libre.right() + 1 - marco.width())));
    p.setY(std::max(libre.top(), std::min(p.y(), libre.bottom() + 1 - marco.height())));
    return p;
  };
  const QPoint candidatos[] = {
      {cubrir.right() + 1 + kSeparacion, marco.y()},
      {cubrir.left() - kSeparacion - marco.width(), marco.y()},
      {marco.x(), cubrir.top() - kSeparacion - marco.height()},
      {marco.x(), cubrir.bottom() + 1 + kSeparacion},
  };
  for (const QPoint& c : candidatos) {
    const QPoint p = dentro(c);
    if (!QRect(p, marco.size()).intersects(cubrir)) {
      v->move(p);
      return;
    }
  }
  // No room beside: at the top of the screen, on the side with more room, ending above `cubrir`.
  const int alto = cubrir.top() - kSeparacion - libre.top() - borde.height();
  if (alto <= 0) return;
  const bool aLaDerecha = libre.right() - cubrir.right() >= cubrir.left() - libre.left();
  const QPoint p = dentro(QPoint(aLaDerecha ? libre.right() + 1 - marco.width() : libre.left(), libre.top()));
  v->move(p);
  if (alto < v->height()) v->resize(v->width(), alto);
}

void Estrecha_Al_Marco(ui::Forma& forma, std::initializer_list<QWidget*> estirables,
                       std::initializer_list<QWidget*> alBorde) {
  ui::MarcoMDI* marco = ui::MarcoMDI::Actual();
  if (!marco || !marco->isVisible() || !forma.MDIChild()) return;
  // The form's own width is the outer window it will have in the frame.
  const int exceso = forma.Ventana()->width() - marco->Area()->viewport()->width();
  if (exceso <= 0) return;
  forma.Ventana()->resize(forma.Ventana()->width() - exceso, forma.Ventana()->height());
  for (QWidget* w : estirables)
    if (w) w->resize(std::max(0, w->width() - exceso), w->height());
  for (QWidget* w : alBorde)
    if (w) w->move(std::max(0, w->x() - exceso), w->y());
}

}  // namespace zqv::core
