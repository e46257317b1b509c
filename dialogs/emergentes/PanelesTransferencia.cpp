#include "dialogs/emergentes/PanelesTransferencia.h"

#include "core/FormatoTexto.h"
#include "dialogs/emergentes/TextoCompuesto.h"

namespace zqv::emergentes {

PanelNombre Construye_Panel_Nombre(EditorEmergente& editor, const QString& titulo, int alto, int altoPie,
                                   const QString& textoCierre, const QStringList& leyendas) {
  PanelNombre p;
  p.marco = new ui::Frame(&editor, QStringLiteral("fmeNomNumAuto"), titulo);
  p.marco->Move(0, 0, 5295, alto);
  for (int i = 0; i < 2; ++i) {
    p.etiquetas[i] = new ui::Label(p.marco, QStringLiteral("lblNomAut"), leyendas.value(i));
    p.etiquetas[i]->SetIndex(i);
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
      if (valores[n - 1]) grid.SetTextMatrix(n, t, *valores[n - 1]);
    }
  }
  grid.SetRow(1);
  grid.SetCol(0);
}

bool Pasa_Cantidad(ui::TextBox& caja, ui::FlexGrid& grid) {
  if (caja.isHidden()) return false;
  const QString texto = caja.Text();
  if (!core::Es_Numerico(texto)) {
    if (!texto.isEmpty()) caja.SetText(QString());
    return false;
  }
  caja.SetSelStart(texto.size());
  grid.SetText(texto.trimmed());
  return true;
}

bool Pasa_Unidad(const ui::ComboBox& lista, ui::FlexGrid& grid) {
  if (lista.isHidden() || lista.ListIndex() < 0) return false;
  const QString texto = lista.Text();
  const int blanco = texto.indexOf(QLatin1Char(' '));
  if (blanco >= 0) grid.SetText(texto.left(blanco).trimmed());
  return true;
}

void Oculta_Al_Salir(QObject& contexto, ui::TextBox& caja) {
  QObject::connect(&caja, &ui::TextBox::LostFocus, &contexto, [&caja] {
    if (caja.isHidden()) return;
    caja.hide();
    caja.SetText(QString());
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
