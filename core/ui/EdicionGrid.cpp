#include "core/ui/EdicionGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <climits>
#include <cmath>
#include <functional>

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/LugarJuntoACelda.h"
#include "core/ui/RecursosImagen.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/Unidades.h"

namespace zqv::core {

bool RenglonAutomatico::Es(const ui::FlexGrid& grid, int fila, int primeraColumna) const {
  if (fila < 0 || fila != fila_ || fila != grid.Rows() - 1) return false;
  for (int c = primeraColumna; c < grid.Cols(); ++c)
    if (!grid.TextMatrix(fila, c).trimmed().isEmpty()) return false;
  return true;
}

namespace {

// Placement goes on past any step that fails, so laying out an editor never interrupts typing.
void Intenta(const std::function<void()>& paso) {
  try {
    paso();
  } catch (...) {
  }
}

// The opening key begins a search of its own: a list searched a moment before (the same list
// opened from the next cell, the keys coming within the desktop's interval) would take it as more
// of that search and find nothing. The keys typed after it go on from it, as a search does.
void Busqueda_Nueva(const std::function<void()>& busca) {
  const int intervalo = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(0);
  busca();
  QApplication::setKeyboardInputInterval(intervalo);
}

// Geometry of a plain widget in twips of its container.
int Alto(const QWidget& w) { return ui::PixelesATwips(w.height()); }
void Pon_Izquierda(QWidget& w, int twips) { w.move(ui::TwipsAPixeles(twips), w.y()); }
void Pon_Arriba(QWidget& w, int twips) { w.move(w.x(), ui::TwipsAPixeles(twips)); }
void Pon_Ancho(QWidget& w, int twips) { w.resize(std::max(0, ui::TwipsAPixeles(twips)), w.height()); }
void Pon_Alto(QWidget& w, int twips) { w.resize(w.width(), std::max(0, ui::TwipsAPixeles(twips))); }

// A simple combo laid over a cell keeps its own height: its edit field covers the cell and its
// list, always open, hangs below it. Cut to the row's height it would be an edit field alone.
bool Lista_Siempre_Abierta(const QWidget& w) {
  const auto* combo = dynamic_cast<const ui::ComboBox*>(&w);
  return combo && combo->Style() == ui::vbComboSimple;
}

// Where a list dropped under cells keeps the width it was built with.
const char* const kAnchoDisenoEdicionGrid = "zqvAnchoDiseno";

void Muestra_Y_Enfoca(QWidget& w) {
  Intenta([&] {
    w.setVisible(true);
    w.raise();
  });
  Intenta([&] { w.setFocus(Qt::OtherFocusReason); });
}

}  // namespace

void Marca_Renglon_Modificado(ui::FlexGrid& grid, int fila, int columna) {
  if (grid.Row() == 0) return;
  const int columnaActual = grid.Col();
  grid.SetRow(fila);
  grid.SetCol(columna);
  grid.SetCellBackColor(std::lround(G().gdColorFondoModificado));
  grid.SetCellForeColor(std::lround(G().gdColorLetraModificado));
  grid.SetCol(0);
  grid.SetCellPicture(Bitmap_Recurso(119));
  grid.SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  grid.SetCol(columnaActual);
}

bool Marca_Celda_Actual(ui::FlexGrid& grid, int primeraFila, bool centrada) {
  if (grid.CellBackColor() == kColorCeldaModificada) return false;
  if (grid.Row() >= primeraFila) grid.SetCellBackColor(kColorCeldaModificada);
  grid.Pon_Imagen_Celda(grid.Row(), 0, Bitmap_Recurso(119),
                        centrada ? std::optional<int>(ui::FlexGrid::flexAlignCenterCenter) : std::nullopt);
  return true;
}

void Avanza_Con_Enter(ui::FlexGrid& grid, const std::function<void()>& enElUltimo, int primeraColumna) {
  // The columns the grid keeps for itself (no width) are passed over: the last the user sees ends
  // the row.
  if (grid.AvanzaColVisible()) return;
  if (grid.Row() == grid.Rows() - 1)
    enElUltimo();
  else
    grid.SetRow(grid.Row() + 1);
  grid.SetCol(primeraColumna);
}

void Ubica_Control_En_Celda(ui::FlexGrid& grid, QWidget& editor, int fila, int columna) {
  Suelta_Ancla(editor);
  Intenta([&] { Pon_Izquierda(editor, grid.Left() + grid.CellLeft()); });
  Intenta([&] { Pon_Arriba(editor, grid.Top() + grid.CellTop()); });
  Intenta([&] { Pon_Ancho(editor, grid.ColWidth(columna)); });
  if (!Lista_Siempre_Abierta(editor)) Intenta([&] { Pon_Alto(editor, grid.RowHeight(fila)); });
  Muestra_Y_Enfoca(editor);
}

void Edita_Celda_Grid(ui::FlexGrid& grid, QWidget& editor, int fila, int columna) {
  Suelta_Ancla(editor);
  Intenta([&] { grid.SetRow(fila); });
  Intenta([&] { grid.SetCol(columna); });
  Intenta([&] { Pon_Izquierda(editor, grid.Left() + grid.CellLeft()); });
  Intenta([&] { Pon_Arriba(editor, grid.Top() + grid.CellTop()); });
  Intenta([&] { Pon_Ancho(editor, grid.CellWidth()); });
  if (!Lista_Siempre_Abierta(editor)) Intenta([&] { Pon_Alto(editor, grid.CellHeight()); });
  Muestra_Y_Enfoca(editor);
}

void Muestra_Lista_Bajo_Celda(ui::FlexGrid& grid, QWidget& lista, int /*fila*/, int columna) {
  QWidget* contenedor = lista.parentWidget();
  if (!contenedor) return;
  LugarCelda lugar;
  Intenta([&] { lugar = Lugar_De_Celda_Actual(grid, contenedor, contenedor->rect()); });
  const int anchoColumna = ui::TwipsAPixeles(grid.ColWidth(columna));
  Intenta([&] {
    auto* entradas = qobject_cast<QListWidget*>(&lista);
    if (!entradas || Lista_Siempre_Abierta(lista)) {
      lista.resize(std::max(lista.width(), anchoColumna), lista.height());
      return;
    }
    // The width it was built with stays its least, whatever an earlier opening made of it.
    QVariant diseno = lista.property(kAnchoDisenoEdicionGrid);
    if (!diseno.isValid()) lista.setProperty(kAnchoDisenoEdicionGrid, diseno = lista.width());
    const int minimo = std::max(diseno.toInt(), anchoColumna);
    const int maximo = lugar.limite.width();
    const int ancho = Medida_Para_Entradas(*entradas, minimo, maximo, INT_MAX).width();
    lista.resize(Medida_Para_Entradas(*entradas, minimo, maximo, Alto_Libre_Junto_A_Celda(lugar, ancho)));
  });
  Intenta([&] { Ancla_Junto_A_Celda(lista, lugar); });
  Muestra_Y_Enfoca(lista);
}

void Muestra_Control_Bajo_Celda(ui::Forma& /*forma*/, ui::FlexGrid& grid, ui::Forma& dialogo, int /*fila*/,
                                int /*columna*/) {
  // Loaded first, so a dialog that places itself when it loads ends up where it is put here.
  Intenta([&] { dialogo.Load(); });
  // Placed beside the cell now and each time its size changes while it unrolls or grows.
  Intenta([&] { Ancla_Junto_A_Celda(dialogo, Lugar_Dialogo_De_Celda(grid, dialogo)); });
  Intenta([&] { dialogo.Show(); });
  Intenta([&] { dialogo.SetFocus(); });
}

void Inicia_Editor_Texto(ui::TextBox& editor, const QString& textoCelda, int KeyAscii) {
  editor.SetText(textoCelda);
  if (KeyAscii <= 0 || KeyAscii == ui::vbKeyReturn) {
    editor.SetSelStart(int(editor.Text().size()));
    return;
  }
  // A refused key leaves the cell's text selected, so the next key still replaces it.
  editor.selectAll();
  ui::Teclea_Caracter(editor, KeyAscii);
}

void Limita_Editor_Al_Campo(ui::TextBox& editor, const QString& tabla, const QString& campo, int largoForma) {
  const int largo = Largo_Campo(G().gdbBase, tabla, campo);
  editor.SetMaxLength(largo > 0 && (largoForma <= 0 || largo < largoForma) ? largo : largoForma);
}

void Inicia_Combo_Con_Tecla(ui::ComboBox& combo, int KeyAscii) {
  if (KeyAscii <= 32 || KeyAscii > 255 || !combo.isVisible() || !combo.isEnabled()) return;
  if (combo.lineEdit()) {
    combo.lineEdit()->selectAll();
    ui::Teclea_Caracter(combo, KeyAscii);
    return;
  }
  Busqueda_Nueva([&] { ui::Teclea_Caracter(combo, KeyAscii); });
}

void Inicia_Lista_Con_Tecla(QWidget& lista, int KeyAscii) {
  auto* vista = qobject_cast<QAbstractItemView*>(&lista);
  if (!vista || KeyAscii <= ui::vbKeySpace || KeyAscii > 255 || !vista->isVisible()) return;
  const QString tecla(ui::CaracterAnsi(KeyAscii));
  if (vista->selectionMode() != QAbstractItemView::MultiSelection) {
    Busqueda_Nueva([&] { vista->keyboardSearch(tecla); });
    return;
  }
  // In a list of several choices the view's search ticks or unticks the entry it finds, so a key
  // that only opened the list would change what the cell holds: it moves to the entry, and the
  // blank ticks it.
  QAbstractItemModel* modelo = vista->model();
  if (!modelo || !vista->selectionModel() || modelo->rowCount(vista->rootIndex()) == 0) return;
  const auto* enLista = qobject_cast<QListView*>(vista);
  const QModelIndex primera = modelo->index(0, enLista ? enLista->modelColumn() : 0, vista->rootIndex());
  const QModelIndexList halladas = modelo->match(primera, Qt::DisplayRole, tecla, 1, Qt::MatchStartsWith);
  if (halladas.isEmpty()) return;
  vista->selectionModel()->setCurrentIndex(halladas.first(), QItemSelectionModel::NoUpdate);
  vista->scrollTo(halladas.first());
}

void Despliega_Combo_Con_Tecla(ui::ComboBox& combo, int KeyAscii) {
  if (KeyAscii <= ui::vbKeySpace || KeyAscii > 255 || !combo.isVisible() || !combo.isEnabled()) return;
  combo.showPopup();
  if (QAbstractItemView* lista = combo.view(); lista && lista->isVisible()) Inicia_Lista_Con_Tecla(*lista, KeyAscii);
}

void Ajusta_Alto_Renglon(ui::FlexGrid& grid, int fila, QWidget& control) {
  grid.SetRowHeight(fila, Alto(control));
}

QString Texto_Copia_Grid(ui::FlexGrid& grid, int modo, int primeraFila, int primeraColumna) {
  const QString tab = QStringLiteral("\t");
  const QString salto = QStringLiteral("\r\n");
  auto renglon = [&](int fila) {
    QStringList celdas;
    for (int c = primeraColumna; c < grid.Cols(); ++c) celdas << grid.TextMatrix(fila, c);
    return celdas.join(tab);
  };
  switch (modo) {
    case 0:
      return grid.Text();
    case 1:
      return renglon(grid.Row());
    case 2: {
      QStringList celdas;
      for (int f = primeraFila; f < grid.Rows(); ++f) celdas << grid.TextMatrix(f, grid.Col());
      return celdas.join(salto);
    }
    case 3: {
      QStringList renglones;
      for (int f = primeraFila; f < grid.Rows(); ++f) renglones << renglon(f);
      return renglones.join(salto);
    }
    default:
      return QString();
  }
}

void Copia_Grid_Portapapeles(ui::FlexGrid& grid, int modo, int primeraFila, int primeraColumna) {
  auto& servicio = ui::ServicioUI::Actual();
  servicio.LimpiaPortapapeles();
  if (modo < 0 || modo > 3) return;
  servicio.SetPortapapeles(Texto_Copia_Grid(grid, modo, primeraFila, primeraColumna));
}

void Sustituye_Claves_Grid(ui::FlexGrid& grid, int columna, const QString& sql, const QString& campoClave,
                           const QString& campoDescripcion, const QVariantList& valores) {
  auto rs = G().gdbBase.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const db::Field clave =
      Es_Numerico(campoClave) ? rs.Fields(int(campoClave.trimmed().toDouble())) : rs.Fields(campoClave);
  const int tipo = clave.Type();
  const bool numerica = tipo == db::dbInteger || tipo == db::dbLong || tipo == db::dbDouble;
  const QString nombreClave = clave.Name();

  // One pass over the records: the first record of each key wins, as a search from the top
  // would find it; the grid's rows then look their code up in the table.
  QHash<QString, QString> textos;
  QHash<double, QString> numeros;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant k = rs[nombreClave];
    if (k.isNull()) continue;
    const QString descripcion = Texto_Campo(rs[campoDescripcion]);
    if (numerica) {
      bool ok = false;
      const double n = k.toDouble(&ok);
      if (ok && !numeros.contains(n)) numeros.insert(n, descripcion);
    } else {
      const QString t = Texto_Campo(k).toCaseFolded();
      if (!textos.contains(t)) textos.insert(t, descripcion);
    }
  }
  rs.Close();

  for (int fila = 1; fila < grid.Rows(); ++fila) {
    const QString codigo = grid.TextMatrix(fila, columna);
    if (numerica) {
      bool ok = false;
      const double n = codigo.trimmed().toDouble(&ok);
      if (!ok) throw db::ErrorBD::DeNumero(3464);
      auto it = numeros.constFind(n);
      if (it != numeros.cend()) grid.SetTextMatrix(fila, columna, *it);
    } else {
      auto it = textos.constFind(codigo.toCaseFolded());
      if (it != textos.cend()) grid.SetTextMatrix(fila, columna, *it);
    }
  }
}

}  // namespace zqv::core
