/*
 * Marks, pastes and unmarks single cells and whole rows of a waste grid, with a second grid as the
 * clipboard. Prepara has to size that buffer first: until then, reads outside it give empty text
 * and writes outside it are dropped. A tool index reaches Usa_Herramienta, which passes it to the
 * cell or the row operation. That operation works on the grid's current Row and Col, paints the
 * state, keeps the buffer in step and shows or hides the tools.
 */
#include "sections/sec4/CopiaResiduos.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStringList>
#include <optional>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Unidades.h"

namespace zqv::sec4 {
namespace {

// The position is the tool index, shared with kTeclas and the tools array: 0 to 2 act on a cell, 3
// to 5 on a row.
const QStringList kAyudas = {
    QStringLiteral("Marcar celda para copiar"),     QStringLiteral("Pegar celda copiada"),
    QStringLiteral("Desmarcar celda seleccionada"), QStringLiteral("Marcar renglón para copiar"),
    QStringLiteral("Pegar renglón copiado"),        QStringLiteral("Desmarcar renglón seleccionado")};
// The shortcut letters, by tool.
constexpr std::array<int, 6> kTeclas = {'C', 'V', 'L', 'R', 'W', 'I'};

}  // namespace

QString Ayuda_Herramienta(int i, bool emergente) {
  return i == 5 && emergente ? QStringLiteral("Desmarcar renglón seleleccionado") : kAyudas.at(i);
}

// Looks only at the key itself, so checking that Ctrl is held is left to the caller.
int Herramienta_De_Tecla(int KeyCode) {
  for (int i = 0; i < 6; ++i)
    if (KeyCode == kTeclas[i]) return i;
  return -1;
}

// All the geometry is in whole pixels: a side of 18 gives c = 9, brazo = 4 and punta = 3, with a
// page 11 wide and 13 high from x = 3, or a strip 15 wide and 7 high.
QPixmap Dibujo_Herramienta(int i, int lado) {
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  // The marks are drawn around the centre, their arms a quarter of the side long.
  const int c = lado / 2, brazo = (lado - 2) / 4, punta = brazo - 1;
  g.setPen(QColor(60, 60, 60));
  g.setBrush(i < 3 ? QColor(255, 224, 192) : QColor(253, 218, 51));
  if (i < 3) {
    const int x = (lado - 6) / 4;
    g.drawRect(x, 2, lado - 2 * x - 1, lado - 5);
  } else {
    g.drawRect(1, c - brazo, lado - 3, 2 * brazo - 1);
  }
  g.setPen(QPen(QColor(30, 30, 120), 2));
  switch (i % 3) {
    case 0:
      g.drawLine(c, c - brazo, c, c + brazo);
      g.drawLine(c - brazo, c, c + brazo, c);
      break;
    case 1:
      g.drawLine(c - brazo - 1, c, c + brazo, c);
      g.drawLine(c + brazo - punta, c - punta, c + brazo, c);
      g.drawLine(c + brazo - punta, c + punta, c + brazo, c);
      break;
    default:
      g.drawLine(c - brazo, c - brazo, c + brazo, c + brazo);
      g.drawLine(c + brazo, c - brazo, c - brazo, c + brazo);
  }
  return p;
}

ui::Frame* Crea_Herramientas_Copia(QWidget* contenedor, int izquierda, int arriba, int lado, bool horizontal,
                                   bool emergente, std::array<ui::Image*, 6>& tools) {
  auto* marco = new ui::Frame(contenedor, QStringLiteral("fmeTools"));
  marco->SetBorderStyle(0);
  // The extra 60 twips leave a margin of 30 on each side: six tools of 300 in a row need a frame
  // of 1860 by 360, and the last one ends at 1830.
  marco->Move(izquierda, arriba, horizontal ? 6 * lado + 60 : lado + 60,
              horizontal ? lado + 60 : 6 * lado + 60);
  for (int i = 0; i < 6; ++i) {
    auto* img = new ui::Image(marco, QStringLiteral("imgTool"));
    img->SetIndex(i);
    // The picture leaves a pixel clear on each side of its place.
    img->SetPicture(Dibujo_Herramienta(i, ui::TwipsAPixeles(lado) - 2));
    img->SetToolTipText(Ayuda_Herramienta(i, emergente));
    img->Move(horizontal ? 30 + i * lado : 30, horizontal ? 30 : 30 + i * lado, lado, lado);
    img->SetVisible(i == 0 || i == 3);
    tools[size_t(i)] = img;
  }
  return marco;
}

CopiaResiduos::CopiaResiduos(ui::FlexGrid& grid, ui::FlexGrid& buffer, const std::array<ui::Image*, 6>& tools,
                             GridResiduos tipo, bool sinEventos)
    : grid_(&grid), buffer_(&buffer), tools_(tools), tipo_(tipo), sinEventos_(sinEventos) {}

QString CopiaResiduos::Buffer(int fila, int columna) const {
  // The buffer follows the grid's layout only from its first preparation on.
  if (fila >= buffer_->Rows() || columna >= buffer_->Cols()) return {};
  return buffer_->TextMatrix(fila, columna);
}

void CopiaResiduos::Pon_Buffer(int fila, int columna, const QString& texto) {
  if (fila < buffer_->Rows() && columna < buffer_->Cols()) buffer_->SetTextMatrix(fila, columna, texto);
}

// Of 10 columns the result is 9, or 8 when the callback is set and answers true. Without a
// callback the last column takes part.
int CopiaResiduos::Ultima_Columna(int columnas) const {
  return Sin_Ultima_Columna && Sin_Ultima_Columna() ? columnas - 2 : columnas - 1;
}

// Row copies need `filas` to be at least 3, since Pon_Buffer silently drops what goes to a row 2
// that does not exist.
void CopiaResiduos::Prepara(int filas) {
  buffer_->Clear();
  buffer_->SetFixedRows(0);
  buffer_->SetFixedCols(0);
  buffer_->SetCols(grid_->Cols());
  buffer_->SetRows(filas);
  for (int c = 0; c < grid_->Cols(); ++c) buffer_->SetColWidth(c, grid_->ColWidth(c));
}

// Paints the current cell only, and leaves the first two rows and columns alone whatever the
// caller asks.
void CopiaResiduos::Pinta(long color) {
  if (grid_->Row() >= 2 && grid_->Col() >= 2) grid_->SetCellBackColor(color);
}

void CopiaResiduos::Color_Celda(const QString& palabra) {
  Pinta(Color_Estado_Celda(tipo_, palabra, grid_->BackColor()));
}

// Walks the current row by moving Col, because colours are read and set on the current cell, and
// puts Col back at the end. "Copiar" and "Limpiar" also fill or empty row 2 of the buffer; another
// word only paints.
void CopiaResiduos::Color_Renglon(const QString& palabra) {
  const long fondo = grid_->BackColor();
  const long copia = Color_Copia_Renglon(tipo_);
  const long color = Color_Estado_Renglon(tipo_, palabra, fondo);
  // Lives until the function returns, so the final SetCol that restores the column is silenced
  // too.
  std::optional<QSignalBlocker> sinEventos;
  if (sinEventos_) sinEventos.emplace(grid_.data());
  const int columna = grid_->Col();
  for (int c = 2; c <= Ultima_Columna(grid_->Cols()); ++c) {
    grid_->SetCol(c);
    if (palabra == QLatin1String("Copiar")) {
      // A cell in another state keeps it, so a copied row still shows what the checks found.
      if (grid_->CellBackColor() == fondo || grid_->CellBackColor() == 0) Pinta(copia);
      Pon_Buffer(2, c, grid_->Text());
    } else if (palabra == QLatin1String("Limpiar")) {
      // Only cells wearing the copy colour go back to the background; those showing another state
      // were not painted by the copy.
      if (grid_->CellBackColor() == copia) Pinta(fondo);
      Pon_Buffer(2, c, QString());
    } else {
      Pinta(color);
    }
  }
  // The buffer's last column is kept blank for this grid type, so a paste that covers it writes an
  // empty text there.
  if (tipo_ == GridResiduos::Tabla &&
      (palabra == QLatin1String("Copiar") || palabra == QLatin1String("Limpiar")))
    Pon_Buffer(2, buffer_->Cols() - 1, QString());
  grid_->SetCol(columna);
}

// Marks are kept by column: marking a cell replaces the earlier mark of its own column only, and a
// paste takes the text marked in the column where the cursor stands.
void CopiaResiduos::Copia_Pega_Celda(const QString& accion) {
  const int c = grid_->Col();
  if (accion == QLatin1String("Copiar")) {
    if (const auto marca = Lee_Marcador(Buffer(0, c))) {
      std::optional<QSignalBlocker> sinEventos;
      if (sinEventos_) sinEventos.emplace(grid_.data());
      const int fila = grid_->Row();
      // A marked row deleted since leaves nothing to unmark.
      if (marca->first < grid_->Rows() && marca->second < grid_->Cols()) {
        // Color_Celda paints the current cell, so the cursor has to visit the old mark and come
        // back before the new one is painted and read.
        grid_->SetRow(marca->first);
        grid_->SetCol(marca->second);
        Color_Celda(QStringLiteral("Limpiar"));
        grid_->SetRow(fila);
        grid_->SetCol(c);
      }
    }
    Color_Celda(QStringLiteral("Copiar"));
    Pon_Buffer(0, c, Texto_Marcador(grid_->Row(), c));
    Pon_Buffer(1, c, grid_->Text());
    for (int i = 0; i < 3; ++i) tools_[i]->SetVisible(true);
  } else if (accion == QLatin1String("Pegar")) {
    // The marker decides, not the text, so a marked cell that was empty can be pasted as empty.
    if (!Buffer(0, c).isEmpty()) grid_->SetText(Buffer(1, c));
  } else if (accion == QLatin1String("Limpiar")) {
    Color_Celda(QStringLiteral("Limpiar"));
    tools_[1]->SetVisible(false);
    tools_[2]->SetVisible(false);
  } else if (accion == QLatin1String("CambioEnCelda")) {
    // An edit changes the colour only; the buffer keeps the text taken when the cell was marked.
    Color_Celda(QStringLiteral("CeldaEditada"));
  }
}

void CopiaResiduos::Copia_Pega_Renglon(const QString& accion) {
  if (accion == QLatin1String("Copiar")) {
    if (const auto marca = Lee_Marcador(Buffer(2, 0))) {
      std::optional<QSignalBlocker> sinEventos;
      if (sinEventos_) sinEventos.emplace(grid_.data());
      const int fila = grid_->Row(), col = grid_->Col();
      if (marca->first < grid_->Rows() && marca->second < grid_->Cols()) {
        grid_->SetRow(marca->first);
        grid_->SetCol(marca->second);
        // The old row has to be unmarked before the new one is copied: "Limpiar" empties the texts
        // in row 2 of the buffer, and done afterwards it would wipe the new copy.
        Color_Renglon(QStringLiteral("Limpiar"));
      }
      Pon_Buffer(2, 0, QString());
      grid_->SetRow(fila);
      grid_->SetCol(col);
    }
    Color_Renglon(QStringLiteral("Copiar"));
    Pon_Buffer(2, 0, Texto_Marcador(grid_->Row(), grid_->Col()));
    for (int i = 3; i < 6; ++i) tools_[i]->SetVisible(true);
  } else if (accion == QLatin1String("Pegar")) {
    if (Buffer(2, 0).isEmpty()) return;
    const int fila = grid_->Row();
    for (int c = 2; c <= Ultima_Columna(buffer_->Cols()); ++c) grid_->SetTextMatrix(fila, c, Buffer(2, c));
    if (Renglon_Pegado) Renglon_Pegado(fila);
  } else if (accion == QLatin1String("Limpiar")) {
    Color_Renglon(QStringLiteral("Limpiar"));
    tools_[4]->SetVisible(false);
    tools_[5]->SetVisible(false);
  }
}

// Ignores the -1 of Herramienta_De_Tecla and a hidden tool, so a shortcut can do no more than the
// tools on show. Index 4 becomes action 1, "Pegar", on the row.
void CopiaResiduos::Usa_Herramienta(int Index) {
  if (Index < 0 || Index > 5 || tools_[Index]->isHidden()) return;
  static const QStringList kAcciones = {QStringLiteral("Copiar"), QStringLiteral("Pegar"),
                                        QStringLiteral("Limpiar")};
  if (Index < 3)
    Copia_Pega_Celda(kAcciones.at(Index));
  else
    Copia_Pega_Renglon(kAcciones.at(Index - 3));
}

}  // namespace zqv::sec4
