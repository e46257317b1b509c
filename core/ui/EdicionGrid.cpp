#include "core/ui/EdicionGrid.h"

#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <cmath>
#include <functional>

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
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

// Geometry of a plain widget in twips of its container.
int Ancho(const QWidget& w) { return ui::PixelesATwips(w.width()); }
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

void Ubica_Control_En_Celda(ui::FlexGrid& grid, QWidget& editor, int fila, int columna) {
  Intenta([&] { Pon_Izquierda(editor, grid.Left() + grid.CellLeft()); });
  Intenta([&] { Pon_Arriba(editor, grid.Top() + grid.CellTop()); });
  Intenta([&] { Pon_Ancho(editor, grid.ColWidth(columna)); });
  if (!Lista_Siempre_Abierta(editor)) Intenta([&] { Pon_Alto(editor, grid.RowHeight(fila)); });
  Muestra_Y_Enfoca(editor);
}

void Edita_Celda_Grid(ui::FlexGrid& grid, QWidget& editor, int fila, int columna) {
  Intenta([&] { grid.SetRow(fila); });
  Intenta([&] { grid.SetCol(columna); });
  Intenta([&] { Pon_Izquierda(editor, grid.Left() + grid.CellLeft()); });
  Intenta([&] { Pon_Arriba(editor, grid.Top() + grid.CellTop()); });
  Intenta([&] { Pon_Ancho(editor, grid.CellWidth()); });
  if (!Lista_Siempre_Abierta(editor)) Intenta([&] { Pon_Alto(editor, grid.CellHeight()); });
  Muestra_Y_Enfoca(editor);
}

void Muestra_Lista_Bajo_Celda(ui::FlexGrid& grid, QWidget& lista, int /*fila*/, int columna) {
  Intenta([&] { Pon_Izquierda(lista, grid.Left() + grid.CellLeft()); });
  Intenta([&] {
    int arriba = grid.Top() + grid.CellTop() + grid.CellHeight();
    const int bordeInferior = grid.Top() + grid.Height();
    if (arriba > bordeInferior) arriba = bordeInferior;
    Pon_Arriba(lista, arriba);
  });
  Intenta([&] { Pon_Ancho(lista, std::max(Ancho(lista), grid.ColWidth(columna))); });
  Muestra_Y_Enfoca(lista);
}

void Muestra_Control_Bajo_Celda(ui::Forma& forma, ui::FlexGrid& grid, ui::Forma& dialogo, int /*fila*/,
                                int /*columna*/) {
  // Loaded first, so a dialog that places itself when it loads ends up where it is put here.
  Intenta([&] { dialogo.Load(); });
  Intenta([&] { dialogo.SetLeft(grid.Left() + forma.Left() + grid.CellLeft() + 50); });
  Intenta([&] {
    int arriba = grid.Top() + forma.Top() + grid.CellTop() + grid.CellHeight() + 400;
    // The limit is the grid's own bottom edge, not offset by the form's position.
    const int limite = grid.Top() + grid.Height();
    if (arriba > limite) arriba = limite;
    dialogo.SetTop(arriba);
  });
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
  if (KeyAscii <= 32 || !combo.lineEdit() || !combo.isVisible()) return;
  combo.lineEdit()->selectAll();
  ui::Teclea_Caracter(combo, KeyAscii);
}

namespace {

// The last column and row of the block a heading at (fila, col) heads: equal neighbours merge
// along a row that merges and down a column that merges.
QPoint Fin_Bloque_Encabezado(const ui::FlexGrid& grid, int fila, int col) {
  const QString texto = grid.TextMatrix(fila, col);
  int c1 = col, r1 = fila;
  if (grid.MergeCells() == ui::FlexGrid::flexMergeNever) return {c1, r1};
  if (grid.MergeRow(fila))
    while (c1 + 1 < grid.Cols() && grid.TextMatrix(fila, c1 + 1) == texto) ++c1;
  if (grid.MergeCol(col))
    while (r1 + 1 < grid.FixedRows() && grid.TextMatrix(r1 + 1, col) == texto) ++r1;
  return {c1, r1};
}

bool Continua_Bloque(const ui::FlexGrid& grid, int fila, int col) {
  if (grid.MergeCells() == ui::FlexGrid::flexMergeNever) return false;
  const QString& texto = grid.TextMatrix(fila, col);
  return (col > 0 && grid.MergeRow(fila) && grid.TextMatrix(fila, col - 1) == texto) ||
         (fila > 0 && grid.MergeCol(col) && grid.TextMatrix(fila - 1, col) == texto);
}

}  // namespace

void Ajusta_Encabezados_Grid(ui::FlexGrid& grid) {
  // The room the grid's painting leaves around a cell's text, in pixels.
  constexpr int kMargenAncho = 7, kMargenAlto = 3;
  const QFontMetrics medida(grid.font());
  const bool parte = grid.WordWrap();
  for (int fila = 0; fila < grid.FixedRows(); ++fila) {
    for (int col = 0; col < grid.Cols(); ++col) {
      const QString texto = grid.TextMatrix(fila, col);
      if (texto.trimmed().isEmpty() || grid.ColWidth(col) <= 0 || Continua_Bloque(grid, fila, col)) continue;
      const QPoint fin = Fin_Bloque_Encabezado(grid, fila, col);
      // A heading of one column: its longest word (its whole text, unwrapped) fits the column.
      if (fin.x() == col) {
        int necesita = 0;
        for (const QString& palabra :
             parte ? texto.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{texto})
          necesita =
              std::max(necesita,
                       medida.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextSingleLine, palabra).width());
        necesita += kMargenAncho;
        if (ui::TwipsAPixeles(grid.ColWidth(col)) < necesita)
          grid.SetColWidth(col, ui::PixelesATwips(necesita));
      }
      int ancho = 0, alto = 0;
      for (int c = col; c <= fin.x(); ++c) ancho += ui::TwipsAPixeles(std::max(0, grid.ColWidth(c)));
      for (int r = fila; r <= fin.y(); ++r) alto += ui::TwipsAPixeles(std::max(0, grid.RowHeight(r)));
      const int banderas = parte ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
      const int necesita =
          medida.boundingRect(QRect(0, 0, std::max(1, ancho - kMargenAncho), 100000), banderas, texto)
              .height() +
          kMargenAlto;
      // The block's last row takes what is missing.
      if (alto < necesita)
        grid.SetRowHeight(fin.y(), grid.RowHeight(fin.y()) + ui::PixelesATwips(necesita - alto));
    }
  }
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
