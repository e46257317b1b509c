#include "tests/ventanas/ProgramaEnVentanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>

#include "app/RegistroPrograma.h"
#include "core/ActualizacionSQL.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/mdiZQV.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/Unidades.h"
#include "tests/support/Herramientas.h"
#include "tests/support/ReporteClasificado.h"
#include "tests/ventanas/EntradaReal.h"

namespace zqv::pruebas {

namespace {

// Who a widget is, for a failure message: its object names up to its window.
QString Nombre(const QWidget* w) {
  QStringList nombres;
  for (; w; w = w->parentWidget()) {
    const QString n =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    nombres.prepend(n);
    if (qobject_cast<const ui::Forma*>(w)) break;
  }
  return nombres.join(QLatin1Char('/'));
}

QRect Global(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// The window that carries a pop-up on screen: a form's sub-window in the frame, or itself.
QWidget& Ventana_De(QWidget& emergente) {
  auto* forma = qobject_cast<ui::Forma*>(&emergente);
  return forma ? *forma->Ventana() : emergente;
}

// A rectangle as a failure message shows it: "(x,y w×h)".
QString Texto(const QRect& r) {
  return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QStringList ProgramaEnVentanas::Formas_Del_Programa() {
  static const bool registradas = [] {
    app::Registra_Formas_Programa();
    return true;
  }();
  (void)registradas;
  return core::Formas_Registradas();
}

const QSet<QString>& ProgramaEnVentanas::Formas_Fuera_Del_Marco() {
  static const QSet<QString> nombres = {
      QStringLiteral("frmPrincipal"),
      QStringLiteral("frmMenu2"),
      QStringLiteral("frmReloj"),
      QStringLiteral("frmRespaldo"),
      QStringLiteral("frmRecuperaRespaldo"),
      QStringLiteral("frmAsistenteR2"),
      QStringLiteral("frmImportarExcel"),
      QStringLiteral("frmImportar4_3"),
      QStringLiteral("frmExportar"),
  };
  return nombres;
}

void ProgramaEnVentanas::SetUp() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    ZQV_FALTA_HERRAMIENTA("real windows need Qt's xcb platform on an X server");
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Formas_Del_Programa();
  carpeta = std::make_unique<CarpetaAplicacionTemporal>();
  ASSERT_TRUE(carpeta->Valida()) << carpeta->Error().toStdString();
  servicio = std::make_unique<ServicioUIVentanas>();

  // The start-up as the program runs it, and the report as the catalogue hands it over.
  core::Reinicia_Globales();
  core::Globales& g = core::G();
  g.gnAnioCambioCatalogo = 2011;
  g.gwsEspacio = &db::Workspace::Default();
  g.gdbBase = g.gwsEspacio->OpenDatabase(carpeta->Ruta_Base());
  core::Ejecuta_Actualizacion_SQL();
  g.gbEdicionEstatal = core::Verifica_Archivos_Estatales();
  ASSERT_TRUE(g.gbEdicionEstatal);
  core::Carga_Colores_Celdas();
  g.gsJurisdiccion = QStringLiteral("E");
  g.gnAnioReporte = kAnio;
  g.gsReporte = {kClave, kNra};
  Crea_Reporte_Clasificado(g.gdbBase, kClave, kNra, kAnio, QStringLiteral("Fundidora del Norte"));

  auto* marco = new core::mdiZQV();
  marco->SetLiberarAlDescargar(true);
  marco->Show();
  core::Abre_Forma(QStringLiteral("frmMenu2"));
  ASSERT_TRUE(Sincroniza());
  ASSERT_TRUE(Marco());
  for (const char* n : {"frmMenu2", "frmReloj", "frmFondo"})
    if (ui::Forma* f = ui::Forms::Busca(QLatin1String(n))) permanentes << f;
  ASSERT_EQ(permanentes.size(), 3);
}

void ProgramaEnVentanas::TearDown() {
  if (!servicio) return;
  // Unloading the frame ends the program's work: it unloads every window and closes the database.
  if (ui::MarcoMDI* marco = Marco()) marco->Unload();
  ui::Forms::DescargaTodas();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  core::G().gdbBase.Close();
  core::Reinicia_Globales();
  servicio.reset();
  carpeta.reset();
}

QString ProgramaEnVentanas::Hasta_Que_Pase(const std::function<QString()>& revisa) {
  QString hallado;
  Hasta([&] {
    hallado = revisa();
    return hallado.isEmpty();
  });
  return hallado;
}

void ProgramaEnVentanas::Deja_Vigilar() {
  TicksVigias ticks;
  ticks.Cuenta();
  Hasta([&] { return ticks.Llegan_A(ServicioUIVentanas::kTicksVigia); });
}

ui::MarcoMDI* ProgramaEnVentanas::Marco() const { return ui::MarcoMDI::Actual(); }

QPointer<ui::Forma> ProgramaEnVentanas::Abre_Del_Registro(const QString& nombre) {
  const auto salta = [](const std::string& por) { GTEST_SKIP() << por; };
  if (Formas_Fuera_Del_Marco().contains(nombre)) {
    salta("no se abre dentro del marco");
    return {};
  }
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(nombre);
  if (forma && forma->Cargada() && forma->Visible()) return forma;
  salta(nombre.toStdString() +
        " no queda a la vista al abrirse desde el menú (un diálogo o una herramienta que se abre desde otra ventana)");
  return {};
}

ui::Forma* ProgramaEnVentanas::Abre(const QString& nombre) {
  // The user's click on the menu entry activates the frame, as a click from the X server does.
  if (ui::MarcoMDI* marco = Marco();
      marco && marco->windowHandle() && QGuiApplication::focusWindow() != marco->windowHandle()) {
    marco->windowHandle()->requestActivate();
    Sincroniza();
  }
  ui::Forma* forma = core::Abre_Forma(nombre);
  Sincroniza();
  return forma;
}

void ProgramaEnVentanas::Cierra(ui::Forma* forma) {
  if (!forma) return;
  QPointer<ui::Forma> f(forma);
  // Questions are answered No where they offer it, the service's rule without an answer queued.
  for (int intento = 0; intento < 3 && f && f->Cargada(); ++intento) {
    f->Unload();
    Sincroniza();
  }
  // Whatever the form opened and left loaded goes with it.
  for (ui::Forma* otra : ui::Forms::Todas()) {
    if (otra == Marco() || permanentes.contains(otra)) continue;
    if (otra->Cargada()) otra->Unload();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Sincroniza();
}

// The fixture's input is the user's: the X server's own keys and clicks (EntradaReal), which move
// the focus and the activation as a hand does.
void ProgramaEnVentanas::Tecla(int tecla, Qt::KeyboardModifiers mods) { real::Tecla(tecla, mods); }

void ProgramaEnVentanas::Escribe(const QString& texto) { real::Escribe(texto); }

void ProgramaEnVentanas::Clic(QWidget* w, const QPoint& punto) { real::Clic(w, punto); }

void ProgramaEnVentanas::Clic(QWidget* w) { real::Clic(w); }

void ProgramaEnVentanas::Clic_Celda(ui::FlexGrid& grid, int fila, int columna) { real::Clic_Celda(grid, fila, columna); }

bool ProgramaEnVentanas::Pide_Cierre(ui::Forma& forma) {
  QMdiSubWindow* sub = forma.SubVentana();
  if (!sub) {
    if (!forma.window()->isVisible() || forma.window()->windowFlags().testFlag(Qt::FramelessWindowHint)) return false;
    real::Cierra_Ventana(&forma);
    return true;
  }
  if (sub->windowFlags().testFlag(Qt::FramelessWindowHint) || !sub->windowFlags().testFlag(Qt::WindowCloseButtonHint))
    return false;
  // Where the sub-window draws its title bar's close button.
  QStyleOptionTitleBar barra;
  barra.initFrom(sub);
  barra.subControls = QStyle::SC_All;
  barra.titleBarFlags = sub->windowFlags();
  barra.titleBarState = sub->windowState();
  const int borde = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
  const int alto = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, sub);
  barra.rect = QRect(borde, borde, sub->width() - 2 * borde, alto - borde);
  const QRect cierre = sub->style()->subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarCloseButton, sub);
  if (!cierre.isValid()) return false;
  real::Clic(sub, cierre.center());
  return true;
}

QString ProgramaEnVentanas::Revisa_Al_Frente(ui::Forma& forma) const {
  ui::MarcoMDI* marco = Marco();
  if (!marco) return QStringLiteral("no hay marco principal");
  if (!forma.Visible()) return forma.Name() + QStringLiteral(" no está visible");
  QWidget* activa = QApplication::activeWindow();
  QWidget* esperada = forma.SubVentana() ? static_cast<QWidget*>(marco) : forma.window();
  if (activa != esperada)
    return QStringLiteral("la ventana activa es %1, no %2")
        .arg(activa ? Nombre(activa) : QStringLiteral("ninguna"), Nombre(esperada));
  if (forma.SubVentana() && marco->Area()->activeSubWindow() != forma.SubVentana()) {
    QMdiSubWindow* otra = marco->Area()->activeSubWindow();
    return QStringLiteral("el hijo activo del marco es %1, no %2")
        .arg(otra ? Nombre(otra->widget()) : QStringLiteral("ninguno"), forma.Name());
  }
  const QPoint centro = forma.mapToGlobal(forma.rect().center());
  QWidget* alCentro = QApplication::widgetAt(centro);
  if (!alCentro || (alCentro != &forma && !forma.isAncestorOf(alCentro)))
    return QStringLiteral("en el centro de %1 se ve %2")
        .arg(forma.Name(), alCentro ? Nombre(alCentro) : QStringLiteral("nada"));
  return {};
}

QString ProgramaEnVentanas::Revisa_Emergente(QWidget& emergente) const {
  const QString quien = Nombre(&emergente);
  QWidget& ventana = Ventana_De(emergente);
  if (!ventana.isVisible()) return quien + QStringLiteral(" no está visible");
  if (ventana.width() <= 1 || ventana.height() <= 1)
    return QStringLiteral("%1 mide %2×%3").arg(quien).arg(ventana.width()).arg(ventana.height());
  ui::MarcoMDI* marco = Marco();
  if (!marco) return {};
  // A child of the frame's area is seen only within the area's visible part; a control of a
  // form within the form; anything else only within the frame.
  QWidget* vista = marco->Area()->viewport();
  QRect limite = Global(*marco);
  if (ventana.parentWidget() == vista)
    limite = Global(*vista);
  else if (vista->isAncestorOf(&ventana))
    limite = Global(*ventana.parentWidget()) & Global(*vista);
  const QRect r = Global(ventana);
  if (!limite.contains(r))
    return QStringLiteral("%1 ocupa %2, fuera de %3").arg(quien, Texto(r), Texto(limite));
  // A list shows its entries whole, none cut at the list's edge.
  QList<QListView*> listas = ventana.findChildren<QListView*>();
  if (auto* propia = qobject_cast<QListView*>(&ventana)) listas << propia;
  for (QListView* lista : listas)
    if (lista->isVisible() && lista->model() && lista->model()->rowCount() > 0 &&
        lista->sizeHintForColumn(0) > lista->viewport()->width())
      return QStringLiteral("%1: la lista %2 corta sus entradas (%3 px en %4 px)")
          .arg(quien, lista->objectName())
          .arg(lista->sizeHintForColumn(0))
          .arg(lista->viewport()->width());
  return {};
}

QString ProgramaEnVentanas::Revisa_Junto_Al_Menu(ui::Forma& forma) const {
  ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"));
  if (!menu || !menu->Visible()) return QStringLiteral("el menú de secciones no está a la vista");
  if (!forma.Visible()) return forma.Name() + QStringLiteral(" no está visible");
  const QRect m = Global(*menu->Ventana());
  const QRect f = Global(*forma.Ventana());
  if (f.left() <= m.right())
    return QStringLiteral("%1 ocupa x=%2..%3, sobre el menú de secciones, que llega a x=%4 (marco de %5)")
        .arg(forma.Name())
        .arg(f.left())
        .arg(f.right())
        .arg(m.right())
        .arg(Marco() ? Marco()->width() : 0);
  return {};
}

namespace {

// The window a pop-up may lie in, on the screen: the frame's area for a window of its own, the
// window that holds a control.
QRect Limite_De(QWidget& ventana) {
  QWidget* padre = ventana.parentWidget();
  if (padre) return Global(*padre);
  const QScreen* pantalla = ventana.screen();
  return pantalla ? pantalla->availableGeometry() : QRect();
}

QString Describe(const QString& quien, const QRect& r, const QRect& celda) {
  return QStringLiteral("%1 ocupa %2, su celda %3").arg(quien, Texto(r), Texto(celda));
}

// The room, in pixels, that `dentro` leaves under the cell and above it for a pop-up lying at
// `r`, the visible command buttons of `forma` (outside the grid) in the pop-up's columns taken
// out; the larger side.
int Libre_Junto_A_Celda(ui::Forma& forma, ui::FlexGrid& grid, const QRect& r, const QRect& celda,
                        const QRect& dentro) {
  int abajo = dentro.bottom(), arriba = dentro.top();
  for (QPushButton* boton : forma.findChildren<QPushButton*>()) {
    const QRect b = Global(*boton);
    if (!boton->isVisible() || b.intersects(Global(grid)) || b.right() < r.left() || b.left() > r.right())
      continue;
    if (b.bottom() > celda.bottom()) abajo = std::min(abajo, b.top() - 1);
    if (b.top() < celda.top()) arriba = std::max(arriba, b.bottom() + 1);
  }
  return std::max(abajo - celda.bottom(), celda.top() - arriba);
}

}  // namespace

QRect ProgramaEnVentanas::Celda_En_Pantalla(ui::FlexGrid& grid) {
  QRect celda(ui::TwipsAPixeles(grid.CellLeft()), ui::TwipsAPixeles(grid.CellTop()),
              ui::TwipsAPixeles(grid.CellWidth()), ui::TwipsAPixeles(grid.CellHeight()));
  const QRect vista = celda & grid.viewport()->geometry();
  if (vista.isValid()) celda = vista;
  return QRect(grid.mapToGlobal(celda.topLeft()), celda.size());
}

QString ProgramaEnVentanas::Revisa_Junto_A_Celda(QWidget& emergente, ui::FlexGrid& grid,
                                                 const QRect& celda) const {
  QWidget& ventana = Ventana_De(emergente);
  const QRect r = Global(ventana);
  const QRect limite = Limite_De(ventana);
  // Moved left by the right edge of the frame's area, or of the form it is kept inside.
  const ui::Forma* duena = ui::MarcoMDI::FormaDe(&grid);
  const bool alBorde = r.right() >= limite.right() - 1 || (duena && r.right() == Global(*duena).right());
  const int holgura = 4;
  const bool debajo = r.top() > celda.bottom() - holgura && r.top() <= celda.bottom() + holgura;
  const bool encima = r.bottom() < celda.top() + holgura && r.bottom() >= celda.top() - holgura;
  if ((!debajo && !encima) || r.left() > celda.left() + holgura || r.right() < celda.right() ||
      (!alBorde && r.left() < celda.left() - holgura))
    return Describe(Nombre(&emergente), r, celda);
  return {};
}

QString ProgramaEnVentanas::Revisa_Botones_Libres(QWidget& emergente, ui::FlexGrid& grid,
                                                  const QRect& celda) const {
  QWidget& ventana = Ventana_De(emergente);
  ui::Forma* duena = ui::MarcoMDI::FormaDe(&grid);
  if (!duena) return {};
  const QRect r = Global(ventana);
  const QRect limite = Limite_De(ventana);
  QStringList cubiertos;
  for (QPushButton* boton : duena->findChildren<QPushButton*>())
    if (boton->isVisible() && !Global(*boton).intersects(Global(grid)) && r.intersects(Global(*boton)))
      cubiertos << (boton->text().isEmpty() ? boton->objectName() : boton->text());
  if (cubiertos.isEmpty()) return {};
  const int libre = Libre_Junto_A_Celda(*duena, grid, r, celda, limite);
  if (r.height() > libre) return {};
  return QStringLiteral("%1 tapa %2 aunque cabía en %3 px junto a la celda: %4")
      .arg(Nombre(&emergente), cubiertos.join(QStringLiteral(", ")))
      .arg(libre)
      .arg(Describe(QString(), r, celda));
}

QString ProgramaEnVentanas::Revisa_Dentro_De_Su_Forma(QWidget& emergente, ui::FlexGrid& grid,
                                                      const QRect& celda) const {
  QWidget& ventana = Ventana_De(emergente);
  ui::Forma* duena = ui::MarcoMDI::FormaDe(&grid);
  if (!duena) return {};
  const QRect r = Global(ventana);
  const QRect dentro = Global(*duena) & Limite_De(ventana);
  if (dentro.contains(r) || r.width() > dentro.width()) return {};
  const int libre = Libre_Junto_A_Celda(*duena, grid, r, celda, dentro);
  if (r.height() > libre) return {};
  return QStringLiteral("%1 sale de %2 aunque cabía dentro en %3 px junto a la celda: %4")
      .arg(Nombre(&emergente), duena->Name())
      .arg(libre)
      .arg(Describe(QString(), r, celda));
}

QStringList ProgramaEnVentanas::Encabezados_Cortados(ui::FlexGrid& grid) const {
  QStringList cortados;
  const QFontMetrics medida(grid.font());
  const bool combina = grid.MergeCells() != ui::FlexGrid::flexMergeNever;
  for (int r = 0; r < grid.FixedRows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      const QString texto = grid.TextMatrix(r, c);
      if (texto.trimmed().isEmpty() || grid.ColWidth(c) <= 0 || grid.RowHeight(r) <= 0) continue;
      // A merged block is measured once, from its first cell.
      const bool igualIzquierda = c > 0 && grid.TextMatrix(r, c - 1) == texto;
      const bool igualArriba = r > 0 && grid.TextMatrix(r - 1, c) == texto;
      if (combina && ((igualIzquierda && grid.MergeRow(r)) || (igualArriba && grid.MergeCol(c)))) continue;
      int c1 = c, r1 = r;
      if (combina && grid.MergeRow(r))
        while (c1 + 1 < grid.Cols() && grid.TextMatrix(r, c1 + 1) == texto) ++c1;
      if (combina && grid.MergeCol(c))
        while (r1 + 1 < grid.FixedRows() && grid.TextMatrix(r1 + 1, c) == texto) ++r1;
      int ancho = 0, alto = 0;
      for (int k = c; k <= c1; ++k) ancho += ui::TwipsAPixeles(grid.ColWidth(k));
      for (int k = r; k <= r1; ++k) alto += ui::TwipsAPixeles(grid.RowHeight(k));
      // The margins the grid leaves around a cell's text.
      ancho -= 7;
      alto -= 3;
      const int banderas = grid.WordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
      const QRect necesita = medida.boundingRect(QRect(0, 0, std::max(1, ancho), 100000), banderas, texto);
      if (necesita.width() > ancho || necesita.height() > alto)
        cortados << QStringLiteral("\"%1\" (%2×%3, necesita %4×%5)")
                        .arg(texto)
                        .arg(ancho)
                        .arg(alto)
                        .arg(necesita.width())
                        .arg(necesita.height());
    }
  }
  return cortados;
}

QList<QWidget*> ProgramaEnVentanas::Listas_Visibles(ui::Forma& forma) {
  QList<QWidget*> r;
  for (QWidget* w : forma.findChildren<QWidget*>()) {
    if (!w->isVisible() || !(qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w))) continue;
    // A drop-down box's own list, or a list inside another list's box, is counted with its box.
    bool dentro = false;
    for (QWidget* p = w->parentWidget(); p && p != &forma; p = p->parentWidget())
      if (qobject_cast<QComboBox*>(p) || qobject_cast<ui::FlexGrid*>(p)) dentro = true;
    if (!dentro) r << w;
  }
  return r;
}

void ProgramaEnVentanas::Con_Cada_Opcion(const QPointer<ui::Forma>& forma, const std::function<void()>& recorre) {
  recorre();
  if (!forma) return;
  QList<QPointer<ui::OptionButton>> opciones;
  for (ui::OptionButton* o : forma->findChildren<ui::OptionButton*>()) opciones << o;
  for (const QPointer<ui::OptionButton>& o : opciones) {
    if (!forma || !forma->Cargada()) break;
    if (!o || !o->isVisible() || !o->isEnabled() || o->isChecked()) continue;
    real::Clic(o);
    Deja_Vigilar();
    if (forma && forma->Cargada() && o && o->isChecked()) recorre();
  }
}

QList<QWidget*> ProgramaEnVentanas::Emergentes_Visibles(const ui::Forma* excepto) const {
  QList<QWidget*> r;
  for (ui::Forma* f : ui::Forms::Todas()) {
    if (f == excepto || f == Marco() || permanentes.contains(f)) continue;
    if (f->Cargada() && f->Visible()) r << f;
  }
  if (QWidget* lista = QApplication::activePopupWidget()) r << lista;
  return r;
}

void ProgramaEnVentanas::Cierra_Emergentes_Nuevas(const ui::Forma* excepto, const QList<QWidget*>& abiertas) {
  for (QWidget* w : Emergentes_Visibles(excepto)) {
    if (abiertas.contains(w)) continue;
    auto* otra = qobject_cast<ui::Forma*>(w);
    if (otra && otra->SubVentana())
      otra->Unload();
    else if (otra)
      otra->Hide();
    else
      w->hide();
  }
}

void ProgramaEnVentanas::Foto(const QString& nombre) const {
  const QString carpetaFotos = qEnvironmentVariable("ZQV_FOTOS_VENTANAS");
  if (carpetaFotos.isEmpty()) return;
  QDir().mkpath(carpetaFotos);
  if (QScreen* pantalla = QGuiApplication::primaryScreen())
    pantalla->grabWindow(0).save(carpetaFotos + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

void ProgramaEnVentanas::Ejecuta(const QString& sql, const QVariantList& valores) {
  core::G().gdbBase.Execute(sql, valores, db::dbFailOnError);
}

QString ProgramaEnVentanas::Primer_Residuo() const {
  auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT ctrp_id_rp FROM CATRP ORDER BY rowid"), {},
                                            db::dbOpenSnapshot);
  const QString codigo = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  rs.Close();
  return codigo;
}

}  // namespace zqv::pruebas
