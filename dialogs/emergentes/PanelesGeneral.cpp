/*
 * Moves data between a cell's text and the controls of the list and generator panels. A list view
 * is first filled from a vocabulary, with the code as each item's text; reading a cell then
 * selects items by that code, and writing collects codes and selection again. Parsing and
 * composing the text are left to the TextosCelda functions, so the only state here is what the
 * controls hold. A list must be filled before a cell is read into it, or there is nothing to
 * select.
 */
#include "dialogs/emergentes/PanelesGeneral.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/ui/Ventanas.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::emergentes {

namespace {

// A small pair of scales: the item picture of the editor's lists.
QPixmap Dibuja_Balanza() {
  QPixmap imagen(16, 16);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 120), 1.2));
  p.drawLine(QPointF(8, 2), QPointF(8, 13));
  p.drawLine(QPointF(2, 4), QPointF(14, 4));
  p.drawLine(QPointF(5, 14), QPointF(11, 14));
  p.setBrush(QColor(200, 170, 60));
  // Qt takes angles in sixteenths of a degree: starting at 180 and sweeping 180 counter-clockwise
  // draws the lower half of the circle, which makes the pan.
  p.drawChord(QRectF(0, 4, 6, 6), 180 * 16, 180 * 16);
  p.drawChord(QRectF(10, 4, 6, 6), 180 * 16, 180 * 16);
  return imagen;
}

}  // namespace

ui::ImageList Imagenes_Panel() {
  ui::ImageList lista;
  lista.Add(kIconoElemento, Dibuja_Balanza());
  return lista;
}

void Llena_Lista_Panel(ui::ListView& lista, const QList<ElementoLista>& elementos,
                       const ui::ImageList* imagenes) {
  lista.Clear();
  lista.setFrameShape(QFrame::NoFrame);
  lista.SetView(ui::lvwReport);
  lista.SetSmallIcons(imagenes);
  // The columns are added only when there are none, so filling the same list again does not give
  // it a second pair.
  if (lista.ColumnCount() == 0) {
    const QFontMetrics medida(lista.font());
    // Starting width is twice the title's, measured in pixels and converted to twips; the final
    // adjustment below comes once the items are in.
    for (const QString& titulo : {QStringLiteral("Abreviatura"), QStringLiteral("Descripción")})
      lista.AgregaColumna(titulo, ui::PixelesATwips(2 * medida.horizontalAdvance(titulo)));
  }
  for (const ElementoLista& e : elementos) {
    const int i = lista.AgregaItem(QString(), e.codigo, kIconoElemento);
    lista.SetSubItem(i, 1, e.descripcion);
  }
  core::Ajusta_Columnas_ListView(&lista);
}

QList<ElementoMarcado> Elementos_Marcados(const ui::ListView& lista) {
  QList<ElementoMarcado> elementos;
  // Items count from 1 to Count() inclusive, unlike Qt's own containers.
  for (int i = 1; i <= lista.Count(); ++i) elementos.append({lista.ItemText(i), lista.Selected(i)});
  return elementos;
}

// An empty code selects nothing. The loop does not stop at the first match, so items sharing a
// code are all selected.
void Selecciona_Area(ui::ListView& lista, const QString& codigo) {
  if (codigo.isEmpty()) return;
  for (int i = 1; i <= lista.Count(); ++i)
    if (lista.ItemText(i) == codigo) lista.SetSelected(i, true);
}

// The codes are selected before the box gets its text, so the box's change handling already sees
// the finished selection. When the cell has no other text, the box keeps what it held.
void Lee_Areas(ui::ListView& lista, ui::TextBox& otro, const QString& texto) {
  const LecturaAreas lectura = Lee_Texto_Areas(texto);
  for (const QString& codigo : lectura.codigos) Selecciona_Area(lista, codigo);
  if (lectura.otro) otro.SetText(*lectura.otro);
}

QString Escribe_Areas(const ui::ListView& lista, const ui::TextBox& otro) {
  return Texto_Areas(Elementos_Marcados(lista), otro.Text());
}

QString Escribe_Manejo(const QString& formaOrigen, const ui::ListView& lista, const ui::TextBox& otro) {
  return Texto_Manejo(formaOrigen, Elementos_Marcados(lista), otro.Text());
}

// The name goes in before the message and the number after it, with pending events let through on
// both sides. A part the cell lacks leaves its box untouched instead of emptying it.
void Lee_Generador(ui::TextBox& nombre, ui::TextBox& numero, const QString& texto) {
  ui::ServicioUI::Actual().PermiteEventos();
  const LecturaGenerador lectura = Lee_Texto_Generador(texto);
  if (lectura.nombre) nombre.SetText(*lectura.nombre);
  if (!lectura.mensaje.isEmpty()) ui::MsgBox(lectura.mensaje, ui::vbOKOnly);
  ui::ServicioUI::Actual().PermiteEventos();
  if (lectura.numero) numero.SetText(*lectura.numero);
}

QString Escribe_Generador(const ui::TextBox& nombre, const ui::TextBox& numero) {
  return Texto_Generador(nombre.Text(), numero.Text());
}

}  // namespace zqv::emergentes
