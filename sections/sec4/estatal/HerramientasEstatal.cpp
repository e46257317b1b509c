/*
 * Draws five command pictures and redraws one whenever the mouse changes its state, with the
 * image's tag naming the look Pon_Look last gave it. Clicks on the images and on the off-screen
 * buttons meet in imgComando_Click, which hands the index to Comando. Copy tools and state colours
 * are passed on to copia_, which the constructor creates last because it takes the buffer grid and
 * the tool images. The variant fixed at construction decides what is hidden and which limits
 * apply.
 */
#include "sections/sec4/estatal/HerramientasEstatal.h"

#include <QApplication>
#include <QPainter>

#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/CopiaResiduos.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4::estatal {
namespace {

// The position is the command index shared by imgComando, kBotones and Comando, so reordering
// these words alone would put a caption over another command.
const QStringList kPalabrasComando = {QStringLiteral("Guardar"), QString::fromUtf8("Nuevo Renglón"),
                                      QString::fromUtf8("Eliminar Renglón"),
                                      QStringLiteral("Cancelar Cambios"), QStringLiteral("Cerrar Ventana")};
constexpr int kAnchoComando = 1500;
constexpr int kAltoComando = 420;
constexpr int kLadoTool = 360;  // 24 pixels

// A push-button picture with its words: light grey when normal, darker under the pointer,
// sunken when pressed.
QPixmap Dibujo_Comando(int i, const QString& look) {
  QPixmap p(ui::TwipsAPixeles(kAnchoComando), ui::TwipsAPixeles(kAltoComando));
  const bool sobre = look == QLatin1String("Sobre"), presion = look == QLatin1String("Presion");
  p.fill(presion ? QColor(170, 170, 170) : (sobre ? QColor(200, 200, 200) : QColor(228, 228, 228)));
  QPainter g(&p);
  // One pixel less in width and height, so the right and bottom lines fall inside the picture.
  const QRect r = p.rect().adjusted(0, 0, -1, -1);
  // White on the top and left with dark on the bottom and right looks raised; the pressed look
  // swaps the two pens, which makes the same frame look sunken.
  g.setPen(presion ? QColor(90, 90, 90) : Qt::white);
  g.drawLine(r.topLeft(), r.topRight());
  g.drawLine(r.topLeft(), r.bottomLeft());
  g.setPen(presion ? Qt::white : QColor(90, 90, 90));
  g.drawLine(r.bottomLeft(), r.bottomRight());
  g.drawLine(r.topRight(), r.bottomRight());
  QFont letra = QApplication::font();
  letra.setPointSizeF(8);
  g.setFont(letra);
  g.setPen(Qt::black);
  // The words shift one pixel right and down while pressed, following the sunken frame.
  g.drawText(r.translated(presion ? 1 : 0, presion ? 1 : 0), Qt::AlignCenter, kPalabrasComando.at(i));
  return p;
}

}  // namespace

HerramientasEstatal::HerramientasEstatal(ui::Forma& forma, ui::FlexGrid& grid, VarianteHerramientas variante,
                                         int izquierdaComandos, int arribaComandos, int izquierdaTools,
                                         int arribaTools)
    : QObject(&forma), grid_(&grid), variante_(variante) {
  // The images and the buffer share the grid's own parent when it has one, so their coordinates
  // are measured from the same origin as the grid's.
  QWidget* contenedor = grid.parentWidget() ? grid.parentWidget() : &forma;
  mshCopiarPegar = new ui::FlexGrid(contenedor);
  mshCopiarPegar->setObjectName(QStringLiteral("mshCopiarPegar"));
  mshCopiarPegar->hide();

  for (int i = 0; i < 5; ++i) {
    auto* img = new ui::Image(contenedor, QStringLiteral("imgComando"));
    img->SetIndex(i);
    img->SetPicture(Dibujo_Comando(i, QStringLiteral("Normal")));
    // A section image starts with an empty tag although it shows the normal picture, so the first
    // Restablece_Comandos would redraw it once; a pop-up image starts already tagged.
    img->SetTag(Seccion() ? QString() : QStringLiteral("Normal"));
    // Each image starts 1560 twips after the previous one (1500 wide plus a gap of 60), so image 2
    // lies 3120 from the left edge given. Hiding image 1 in the pop-up leaves its place empty.
    img->Move(izquierdaComandos + i * (kAnchoComando + 60), arribaComandos, kAnchoComando, kAltoComando);
    img->setMouseTracking(true);
    if (!Seccion() && i == 1) img->SetVisible(false);
    // The first picture is the window's save, as is its hidden button.
    ui::Declara_Orden(img, i == 0 ? ui::ClaseOrden::Guardado : ui::ClaseOrden::Otra);
    imgComando[i] = img;
    connect(img, &ui::Image::MouseDown, this, [this, i](int, int, float, float) { imgComando_MouseDown(i); });
    connect(img, &ui::Image::MouseMove, this, [this, i](int, int, float, float) { imgComando_MouseMove(i); });
    connect(img, &ui::Image::MouseUp, this, [this, i](int, int, float, float) { imgComando_MouseUp(i); });
    connect(img, &ui::Image::Click, this, [this, i] { imgComando_Click(i); });
  }

  // Fills imgTool, so it has to run before the loop below connects the tools and before copia_
  // receives them.
  fmeTools = Crea_Herramientas_Copia(contenedor, izquierdaTools, arribaTools, kLadoTool, Seccion(),
                                     !Seccion(), imgTool);
  for (int i = 0; i < 6; ++i) {
    if (!Seccion()) imgTool[i]->SetVisible(false);
    connect(imgTool[i], &ui::Image::Click, this, [this, i] { imgTool_Click(i); });
  }
  if (!Seccion()) fmeTools->hide();
  copia_ = std::make_unique<CopiaResiduos>(grid, *mshCopiarPegar, imgTool,
                                           Seccion() ? GridResiduos::Tabla : GridResiduos::Emergente, true);
  // Asked through a callback on the strip itself, which owns copia_ and therefore outlives it.
  copia_->Sin_Ultima_Columna = [this] { return Seccion(); };
}

void HerramientasEstatal::Crea_Botones(ui::Forma& forma, const QString& siguiente,
                                       const std::array<ui::CommandButton**, 6>& botones) {
  static const std::array<std::pair<const char*, const char*>, 5> kBotones = {{{"cmdGuardar", "&Guardar"},
                                                                               {"cmdAgregar", "&Nuevo"},
                                                                               {"cmdEliminar", "&Eliminar"},
                                                                               {"cmdCancelar", "Ca&ncelar"},
                                                                               {"cmdCerrar", "&Cerrar"}}};
  std::vector<ui::Comando> comandos;
  // The buttons call imgComando_Click directly, so an access key runs the same command as the
  // picture without changing its look.
  for (int i = 0; i < 5; ++i)
    comandos.push_back({QLatin1String(kBotones[i].first),
                        QString::fromUtf8(kBotones[i].second),
                        {},
                        [this, i] { imgComando_Click(i); },
                        i == 0 ? ui::ClaseOrden::Guardado : ui::ClaseOrden::Otra});
  const auto hechos = ui::Crea_Comandos(&forma, ui::FilaComandos{240, 40000, 1400, 1300, 400}, comandos);
  // Each entry points to a pointer member of the form, which is filled in here; the order must be
  // that of kBotones, with cmdSiguiente last.
  for (int i = 0; i < 5; ++i) *botones[i] = hechos[size_t(i)];
  auto* b = new ui::CommandButton(&forma, QStringLiteral("cmdSiguiente"), siguiente);
  b->Move(0, 40000, 1300, 400);
  b->hide();
  *botones[5] = b;
}

void HerramientasEstatal::Prepara_Copia() { copia_->Prepara(Seccion() ? 3 : 4); }

void HerramientasEstatal::Color_Celda(const QString& palabra) { copia_->Color_Celda(palabra); }

void HerramientasEstatal::Color_Renglon(const QString& palabra) { copia_->Color_Renglon(palabra); }

void HerramientasEstatal::Copia_Pega_Celda(const QString& accion) { copia_->Copia_Pega_Celda(accion); }

void HerramientasEstatal::Copia_Pega_Renglon(const QString& accion) { copia_->Copia_Pega_Renglon(accion); }

void HerramientasEstatal::imgTool_Click(int Index) {
  // A section ignores the tools while the current cell is in the last column or the tool frame is
  // hidden. The pop-up skips this test, since its frame is hidden from the start and the test
  // would block every call. isHidden tells of the frame's own state, not of a parent that is not
  // shown.
  if (Seccion() && (grid_->Col() == grid_->Cols() - 1 || fmeTools->isHidden())) return;
  copia_->Usa_Herramienta(Index);
}

// Picture and tag change together; the mouse handlers decide from the tag alone what needs
// redrawing.
void HerramientasEstatal::Pon_Look(int i, const QString& look) {
  imgComando[i]->SetPicture(Dibujo_Comando(i, look));
  imgComando[i]->SetTag(look);
}

void HerramientasEstatal::imgComando_MouseDown(int Index) { Pon_Look(Index, QStringLiteral("Presion")); }

// No leave event is used: entering one image is what returns a neighbour from the hover look to
// normal. An image tagged as pressed is left alone, and leaving the strip altogether needs
// Restablece_Comandos.
void HerramientasEstatal::imgComando_MouseMove(int Index) {
  Pon_Look(Index, QStringLiteral("Sobre"));
  for (int j = 0; j < 5; ++j)
    if (j != Index && imgComando[j]->Tag() == QLatin1String("Sobre")) Pon_Look(j, QStringLiteral("Normal"));
}

void HerramientasEstatal::imgComando_MouseUp(int Index) { Pon_Look(Index, QStringLiteral("Normal")); }

void HerramientasEstatal::imgComando_Click(int Index) {
  // Calling an empty std::function throws, so a click before the form sets Comando does nothing.
  if (Comando) Comando(Index);
}

void HerramientasEstatal::Restablece_Comandos() {
  for (int j = 0; j < 5; ++j)
    if (imgComando[j]->Tag() != QLatin1String("Normal")) Pon_Look(j, QStringLiteral("Normal"));
}

}  // namespace zqv::sec4::estatal
