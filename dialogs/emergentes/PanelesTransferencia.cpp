/*
 * Builds the name panel and runs the small list grids of the transfer editors. A grid is laid out
 * empty, then filled from the opener's row by splitting each list cell into one piece per grid
 * row. Editing lays a quantity box or a unit list over the current grid cell, and the Pasa
 * functions carry its content into that cell. Being hidden is the signal shared by these controls:
 * a hidden one passes nothing on, which is why they are hidden before being emptied.
 */
#include "dialogs/emergentes/PanelesTransferencia.h"

#include "core/LecturaNumeros.h"
#include "dialogs/emergentes/CantidadesAnio.h"
#include "platform/ui/ServicioUI.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenaListas.h"
#include "platform/ui/Teclado.h"
#include "dialogs/emergentes/TextoCompuesto.h"

namespace zqv::emergentes {

PanelNombre Construye_Panel_Nombre(EditorEmergente& editor, const QString& titulo, int alto, int altoPie,
                                   const QString& textoCierre, const QStringList& leyendas) {
  PanelNombre p;
  p.marco = new ui::Frame(&editor, QStringLiteral("fmeNomNumAuto"), titulo);
  p.marco->Move(0, 0, 5295, alto);
  for (int i = 0; i < 2; ++i) {
    // QStringList::value gives an empty text for a missing index, so the default empty `leyendas`
    // simply leaves both labels blank.
    p.etiquetas[i] = new ui::Label(p.marco, QStringLiteral("lblNomAut"), leyendas.value(i));
    p.etiquetas[i]->SetIndex(i);
    // Each field takes 600 twips: labels at 300 and 900, boxes at 555 and 1155. The second box
    // ends at 1470, just above the footer at 1530, so a third field would need the footer moved.
    p.etiquetas[i]->Move(120, 300 + i * 600, 4700, 255);
    p.cajas[i] = new ui::TextBox(p.marco, QStringLiteral("txtNAut"));
    p.cajas[i]->SetIndex(i);
    p.cajas[i]->SetMaxLength(i == 0 ? 60 : 30);
    p.cajas[i]->Move(120, 555 + i * 600, 5055, 315);
  }
  p.pie = new ui::Label(p.marco, QStringLiteral("lblPiePagina10"));
  p.pie->SetWordWrap(true);
  p.pie->Move(120, 1530, 5055, altoPie);
  p.cierre = new ui::CommandButton(p.marco, QStringLiteral("cmdCerrarGeb"), textoCierre);
  p.cierre->Move(4875, 60, 300, 285);
  // Each editor's Done hides this panel before it unloads.
  QObject::connect(p.cierre, &ui::CommandButton::Click, &editor, [&editor] { editor.Done(); });
  p.marco->hide();
  return p;
}

// `anchos` needs at least one width for each title, since at() does not accept an index out of
// range.
void Prepara_Grid_Listas(ui::FlexGrid& grid, const QStringList& titulos, const QList<int>& anchos,
                         int altoRenglon) {
  const int columnas = int(titulos.size());
  grid.Clear();
  grid.SetRows(2);
  grid.SetCols(columnas);
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  grid.SetBorderStyle(0);
  for (int c = 0; c < columnas; ++c) {
    grid.SetTextMatrix(0, c, titulos.at(c));
    grid.SetColWidth(c, anchos.at(c));
  }
  for (int r = 0; r < grid.Rows(); ++r) grid.SetRowHeight(r, altoRenglon);
}

// The grid should come fresh from Prepara_Grid_Listas, because cells without a piece are not
// emptied. With its heading and one empty row, a cell of three pieces adds a row at n = 2 and
// another at n = 3; a next column with two pieces reuses them. Added rows need their height set
// here, as the layout only sized those it had.
void Lee_Listas_Fila(const ui::FlexGrid& origen, int primera, ui::FlexGrid& grid, int columnas,
                     int altoRenglon) {
  const int fila = origen.Row();
  for (int t = 0; t < columnas; ++t) {
    const auto valores = Lee_Lista(origen.TextMatrix(fila, primera + t).trimmed());
    for (int n = 1; n <= valores.size(); ++n) {
      if (n > 1 && grid.Rows() - 1 < n) {
        grid.SetRows(grid.Rows() + 1);
        grid.SetRowHeight(grid.Rows() - 1, altoRenglon);
      }
      // A piece without a value still uses up its row, so later pieces stay level with those of
      // the other columns.
      if (valores[n - 1]) grid.SetTextMatrix(n, t, *valores[n - 1]);
    }
  }
  grid.SetRow(1);
  grid.SetCol(0);
}

namespace {

// The cell's value when its quantity box was laid over it.
constexpr char kValorCelda[] = "zqvValorCelda";

}  // namespace

void Coloca_Caja_Cantidad(ui::FlexGrid& grid, ui::TextBox& caja, int KeyAscii, const QString& textoInicial) {
  caja.hide();
  caja.SetText(QString());
  // Saved before anything is typed, so that Pasa_Cantidad can put it back if the box is erased.
  caja.setProperty(kValorCelda, grid.Text());
  core::Ubica_Control_En_Celda(grid, caja, grid.Row(), grid.Col());
  caja.SetText(textoInicial);
  // Everything is selected before the key is typed, so an accepted key replaces the initial text:
  // "5" over "12" gives "5", not "125".
  caja.SetSelStart(0);
  caja.SetSelLength(int(caja.Text().size()));
  // A typed key goes in through the box's own rules, as a key typed after it would: a key no
  // number begins with is told so, never dropped into another number.
  if (KeyAscii != ui::vbKeyReturn && KeyAscii > 0) ui::Teclea_Caracter(caja, KeyAscii);
  caja.SetSelStart(int(caja.Text().size()));
}

// True also covers the erased box, whose cell is written with its earlier value; only a hidden box
// gives false.
bool Pasa_Cantidad(ui::TextBox& caja, ui::FlexGrid& grid) {
  if (caja.isHidden()) return false;
  const QString texto = caja.Text().trimmed();
  if (texto.isEmpty()) {
    // Erased, the box gives the cell back the value it had, never a part of what was typed.
    grid.SetText(caja.property(kValorCelda).toString());
    return true;
  }
  caja.SetSelStart(int(caja.Text().size()));
  // A number goes in as read ("7,500" as 7500); anything else goes in whole, so that the save
  // refuses it with its reason rather than keep another number.
  const core::NumeroLeido n = core::Lee_Numero(texto);
  grid.SetText(n.Es_Valido() ? n.texto : texto);
  return true;
}

bool Pasa_Unidad(const ui::ComboBox& lista, ui::FlexGrid& grid) {
  if (lista.isHidden() || lista.ListIndex() < 0) return false;
  const QString texto = lista.Text();
  // An entry "kg Kilogramo" puts "kg" in the cell. An entry without a blank leaves the cell as it
  // is, and the result is still true.
  const int blanco = texto.indexOf(QLatin1Char(' '));
  if (blanco >= 0) grid.SetText(texto.left(blanco).trimmed());
  return true;
}

void Coloca_Lista_En_Celda(ui::FlexGrid& grid, ui::ComboBox& lista, const QString& valor, bool porClave) {
  lista.hide();
  // The old choice is dropped first, so an empty cell value shows a list with nothing chosen.
  lista.SetListIndex(-1);
  if (!valor.isEmpty()) core::Selecciona_Elemento_Lista(lista, valor, porClave);
  core::Ubica_Control_En_Celda(grid, lista, grid.Row(), grid.Col());
}

void Escribe_Lista_En_Origen(ui::FlexGrid* origen, int columna, const QString& texto) {
  if (!origen) return;
  const QString actual = origen->TextMatrix(origen->Row(), columna);
  // Lee_Lista compares only the values, so differences in spacing or labels do not count as a
  // change. A blank `texto` is tested apart: a cell holding "abc" has no bracketed piece and reads
  // as an empty list, just like a blank text, and without that test it could not be cleared.
  if (actual != texto && (texto.trimmed().isEmpty() || Lee_Lista(actual.trimmed()) != Lee_Lista(texto.trimmed())))
    origen->SetTextMatrix(origen->Row(), columna, texto);
}

// The reason is worked out before the text is emptied and shown last. Should the message make the
// box lose the focus again, the handler finds it hidden and returns. Tying the connection to
// `contexto` ends it when that object is destroyed.
void Oculta_Al_Salir(QObject& contexto, ui::TextBox& caja, std::function<QString(const QString&)> rechazo) {
  QObject::connect(&caja, &ui::TextBox::LostFocus, &contexto, [&caja, rechazo] {
    if (caja.isHidden()) return;
    const QString porque = rechazo ? rechazo(caja.Text()) : QString();
    caja.hide();
    caja.SetText(QString());
    if (!porque.isEmpty()) ui::MsgBox(porque, ui::vbExclamation, kTituloAnio);
  });
}

void Oculta_Al_Salir(QObject& contexto, ui::ComboBox& lista) {
  QObject::connect(&lista, &ui::ComboBox::LostFocus, &contexto, [&lista] {
    if (lista.isHidden()) return;
    lista.hide();
    lista.SetListIndex(-1);
  });
}

}  // namespace zqv::emergentes
