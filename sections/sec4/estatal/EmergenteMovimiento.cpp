/*
 * Runs the pop-up grid in which a movement's quantity and unit are edited. Abre stores the
 * movement and shows its residue; from then on keys and double clicks reach the handlers here
 * through the policy given to Edicion. They open the quantity box, fill in the unit, or pass the
 * column on to the derived form. Herramientas supplies the tool strip and the colouring, and it
 * must exist before the pointer or the grid raises an event, which is why the constructor builds
 * it.
 */
#include "sections/sec4/estatal/EmergenteMovimiento.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSignalBlocker>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4::estatal {
namespace {

constexpr int kAltoCombo = 315;

}  // namespace

QPixmap Icono_Movimiento() {
  // Drawn once and shared by every cell that shows it: a copy of its own in each of a large
  // table's rows took kilobytes a row.
  static const QString kClave = QStringLiteral("zqv:icono_movimiento");
  QPixmap p;
  // The pixmap cache may discard entries when it fills up; the icon is then drawn and stored
  // again.
  if (QPixmapCache::find(kClave, &p)) return p;
  p = QPixmap(22, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(40, 40, 40));
  g.setBrush(QColor(46, 125, 50));
  // Both boxes end at y 11 (3 + 8 here, 5 + 6 for the smaller one), where the two wheels begin; a
  // change of one height needs the others to follow.
  g.drawRect(1, 3, 12, 8);
  g.setBrush(QColor(60, 110, 200));
  g.drawRect(13, 5, 7, 6);
  g.setBrush(Qt::black);
  g.drawEllipse(3, 11, 4, 4);
  g.drawEllipse(14, 11, 4, 4);
  // Painting has to end before the pixmap is stored and shared.
  g.end();
  QPixmapCache::insert(kClave, p);
  return p;
}

EmergenteMovimiento::EmergenteMovimiento(const QString& nombre, int columnas, int columnaCantidad,
                                         int columnaUnidad, bool conIcono)
    : MarcoEmergente(nombre, columnas, conIcono ? Icono_Movimiento() : QPixmap()),
      columnaCantidad_(columnaCantidad),
      columnaUnidad_(columnaUnidad) {
  resize(ui::TwipsAPixeles(14200), ui::TwipsAPixeles(5200));
  // Without tracking, Qt sends move events just while a button is held, and mouseMoveEvent could
  // not reset the command images on a plain hover.
  setMouseTracking(true);
  lblAviso->Move(120, 60, 13000, 285);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("CLAVE DEL RESIDUO:"));
  Label1->setFont(lblAviso->font());
  Label1->Move(120, 400, 2000, 255);
  lblResiduo = new ui::Label(this, QStringLiteral("lblResiduo"), QStringLiteral("#"));
  lblResiduo->Move(2160, 400, 11000, 255);
  mshGrid->Move(120, 760, 13400, 3500);

  PoliticaEstatal p;
  p.primeraFila = kPrimeraFila;
  p.marcaCambios = false;
  // This entry gives the quantity column its rule both while typing and in Edicion's number check.
  p.numeros = {{columnaCantidad, core::ReglaNumero{}}};
  p.Tecla = [this](int& k) { mshGrid_KeyPress(k); };
  p.DobleClic = [this] { mshGrid_DblClick(); };
  Edicion = new EdicionEstatal(*this, *mshGrid, p);
  Herramientas =
      new HerramientasEstatal(*this, *mshGrid, VarianteHerramientas::Emergente, 120, 4380, 13560, 760);
  Herramientas->Comando = [this](int i) { cmdComando_Click(i); };
  connect(mshGrid, &ui::FlexGrid::KeyUp, this, &EmergenteMovimiento::mshGrid_KeyUp);
  // The tool strip is visible while the grid has the focus and goes when it loses it.
  connect(mshGrid, &ui::FlexGrid::GotFocus, this, [this] { Herramientas->fmeTools->show(); });
  connect(mshGrid, &ui::FlexGrid::LostFocus, this, [this] { Herramientas->fmeTools->hide(); });
  connect(mshGrid, &ui::FlexGrid::EnterCell, this, [this] {
    Herramientas->imgTool[1]->SetVisible(false);
    Herramientas->imgTool[2]->SetVisible(false);
  });
}

void EmergenteMovimiento::mouseMoveEvent(QMouseEvent* e) {
  Herramientas->Restablece_Comandos();
  Forma::mouseMoveEvent(e);
}

void EmergenteMovimiento::Al_Cargar() { Herramientas->Restablece_Comandos(); }
void EmergenteMovimiento::Prepara_Copia() { Herramientas->Prepara_Copia(); }
void EmergenteMovimiento::Color_Renglon(const QString& palabra) { Herramientas->Color_Renglon(palabra); }
void EmergenteMovimiento::Color_Celda(const QString& palabra) { Herramientas->Color_Celda(palabra); }

void EmergenteMovimiento::Abre(ui::Forma& ParentForm, QWidget* ParentControl, long long residuo,
                               int movimiento, const QString& tipoDestino) {
  // The function captures the arguments by reference, so it has to run before Abre returns.
  Abre_Sobre(ParentForm, ParentControl, 0, 0, [&] {
    auto& g = core::G();
    movimiento_ = {g.gsReporte[0], residuo, movimiento};
    tipoDestino_ = tipoDestino;
    SetTag(QString::number(residuo));
    if (const auto texto = Texto_Residuo_Movimiento(g.gdbBase, g.gsReporte[0], residuo))
      lblResiduo->SetCaption(*texto);
  });
}

void EmergenteMovimiento::Prepara_Grid(int altoEncabezado, const QString& grupo, int desde, int hasta,
                                       const QStringList& encabezados, const QList<int>& anchos) {
  // The values are matched by position, and `desde` and `hasta` are both integers, so swapping
  // them would still compile. The combo height is passed just for forms with an icon; others pass
  // 0.
  Prepara_Encabezados({grupo, desde, hasta, altoEncabezado, encabezados, anchos,
                       Tiene_Icono() ? kAltoCombo : 0, false});
}

// Pictures are set on the current cell, hence the move there and back with the signals blocked.
void Pon_Icono_Movimiento(ui::FlexGrid& grid, int fila, int columna) {
  const QSignalBlocker sinEventos(&grid);
  const int r = grid.Row(), c = grid.Col();
  grid.SetRow(fila);
  grid.SetCol(columna);
  grid.SetCellPicture(Icono_Movimiento());
  grid.SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  grid.SetRow(r);
  grid.SetCol(c);
}

// Entries 0 and 1 are skipped and those beyond the last column dropped. With "12" at 2, an empty
// text at 3 and "kg" at 4, `todas` false leaves column 3 alone, while true blanks it.
void EmergenteMovimiento::Escribe_Renglon(int fila, const QStringList& celdas, bool todas) {
  for (int c = 2; c < celdas.size() && c < mshGrid->Cols(); ++c)
    if (todas || !celdas.at(c).isEmpty()) mshGrid->SetTextMatrix(fila, c, celdas.at(c));
}

// Writes into the current cell, so the cursor must already be in the unit column; when no unit is
// found the cell keeps its text.
void EmergenteMovimiento::Pon_Unidad() {
  const auto& g = core::G();
  const QString unidad = Unidad_Residuo(core::G().gdbBase, g.gsReporte[0], movimiento_.residuo);
  if (!unidad.isEmpty()) mshGrid->SetText(unidad);
}

void EmergenteMovimiento::mshGrid_DblClick() {
  if (mshGrid->Row() < kPrimeraFila) return;
  const int c = mshGrid->Col();
  if (c == columnaCantidad_) {
    // Acts as Enter, which opens the quantity box with its text selected and types nothing over
    // it.
    int tecla = ui::vbKeyReturn;
    mshGrid_KeyPress(tecla);
  } else if (c == columnaUnidad_) {
    Pon_Unidad();
  } else {
    DobleClic_Columna(c);
  }
}

void EmergenteMovimiento::mshGrid_KeyPress(int& KeyAscii) {
  const bool cantidad = mshGrid->Col() == columnaCantidad_;
  // Keys that open nothing leave here unchanged, so the grid still receives them.
  if (KeyAscii == ui::vbKeyEscape || !core::Abre_Editor_Celda(KeyAscii) || mshGrid->Row() < kPrimeraFila) return;
  // The quantity editor takes the key as its first character.
  const int tecla = KeyAscii;
  // The key is consumed before the editor opens, hence the copy: a 7 reaches Abre_Texto as 55
  // while the grid sees 0. It stays consumed even if Tecla_Columna opens nothing.
  KeyAscii = 0;
  if (cantidad)
    Edicion->Abre_Texto(*Edicion->txtDato, QStringLiteral("C"), 20, tecla);
  else
    Tecla_Columna(mshGrid->Col(), tecla);
}

// Delete without modifiers empties the current data cell. The tool shortcuts need Ctrl alone, so
// Ctrl with Shift does nothing, and a negative result means the key has no tool.
void EmergenteMovimiento::mshGrid_KeyUp(int& KeyCode, int Shift) {
  if (KeyCode == ui::vbKeyDelete && Shift == 0) {
    if (mshGrid->Row() >= kPrimeraFila) mshGrid->SetText(QString());
    return;
  }
  if (Shift != ui::vbCtrlMask) return;
  if (const int herramienta = Herramienta_De_Tecla(KeyCode); herramienta >= 0)
    Herramientas->imgTool_Click(herramienta);
}

}  // namespace zqv::sec4::estatal
