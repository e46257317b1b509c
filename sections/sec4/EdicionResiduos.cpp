#include "sections/sec4/EdicionResiduos.h"

#include <QMdiSubWindow>
#include <QPainter>

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "dialogs/emergentes/frmSec4_1Pop1.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"

namespace zqv::sec4 {
namespace {

const QStringList kAyudaTools = {
    QStringLiteral("Marcar celda para copiar"),     QStringLiteral("Pegar celda copiada"),
    QStringLiteral("Desmarcar celda seleccionada"), QStringLiteral("Marcar renglón para copiar"),
    QStringLiteral("Pegar renglón copiado"),        QStringLiteral("Desmarcar renglón seleccionado")};
const QStringList kAtajos = {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V"), QStringLiteral("Ctrl+L"),
                             QStringLiteral("Ctrl+R"), QStringLiteral("Ctrl+W"), QStringLiteral("Ctrl+I")};
// The shortcut letters, by tool.
constexpr std::array<int, 6> kTeclasTool = {'C', 'V', 'L', 'R', 'W', 'I'};
constexpr int kLadoTool = 300;

// A small drawn picture per tool: a page for the cell tools, a strip for the row tools, with a
// plus (mark), an arrow (paste) or a cross (unmark).
QPixmap Dibujo_Tool(int i) {
  QPixmap p(18, 18);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QColor(60, 60, 60));
  g.setBrush(i < 3 ? QColor(255, 224, 192) : QColor(253, 218, 51));
  if (i < 3)
    g.drawRect(3, 2, 11, 13);
  else
    g.drawRect(1, 5, 15, 7);
  g.setPen(QPen(QColor(30, 30, 120), 2));
  switch (i % 3) {
    case 0:
      g.drawLine(9, 5, 9, 13);
      g.drawLine(5, 9, 13, 9);
      break;
    case 1:
      g.drawLine(4, 9, 13, 9);
      g.drawLine(10, 6, 13, 9);
      g.drawLine(10, 12, 13, 9);
      break;
    default:
      g.drawLine(5, 5, 13, 13);
      g.drawLine(13, 5, 5, 13);
  }
  return p;
}

}  // namespace

EdicionResiduos::EdicionResiduos(ui::Forma& forma, ui::FlexGrid& grid, GridResiduos tipo, int izquierda,
                                 int arriba)
    : QObject(&forma), forma_(&forma), grid_(&grid), tipo_(tipo) {
  QWidget* contenedor = grid.parentWidget() ? grid.parentWidget() : &forma;
  mshCopiarPegar = new ui::FlexGrid(contenedor);
  mshCopiarPegar->setObjectName(QStringLiteral("mshCopiarPegar"));
  mshCopiarPegar->hide();

  fmeTools = new ui::Frame(contenedor, QStringLiteral("fmeTools"));
  fmeTools->SetBorderStyle(0);
  const bool horizontal = Tabla();
  fmeTools->Move(izquierda, arriba, horizontal ? 6 * kLadoTool + 60 : kLadoTool + 60,
                 horizontal ? kLadoTool + 60 : 6 * kLadoTool + 60);
  for (int i = 0; i < 6; ++i) {
    auto* img = new ui::Image(fmeTools, QStringLiteral("imgTool"));
    img->SetIndex(i);
    img->SetPicture(Dibujo_Tool(i));
    img->SetToolTipText(i == 5 && Emergente() ? QStringLiteral("Desmarcar renglón seleleccionado")
                                              : kAyudaTools.at(i));
    img->Move(horizontal ? 30 + i * kLadoTool : 30, horizontal ? 30 : 30 + i * kLadoTool, kLadoTool,
              kLadoTool);
    img->SetVisible(i == 0 || i == 3);
    imgTool[i] = img;
    connect(img, &ui::Image::Click, this, [this, i] { imgTool_Click(i); });
  }
  fmeTools->hide();

  txtDato = new ui::TextBox(contenedor, QStringLiteral("txtDato"));
  txtDato->hide();
  connect(txtDato, &ui::TextBox::Change, this, &EdicionResiduos::txtDato_Change);
  connect(txtDato, &ui::TextBox::KeyPress, this, &EdicionResiduos::txtDato_KeyPress);
  connect(txtDato, &ui::TextBox::LostFocus, this, &EdicionResiduos::txtDato_LostFocus);
  if (Tabla()) {
    chkX = new ui::CheckBox(contenedor, QStringLiteral("chkX"));
    chkX->hide();
    connect(chkX, &ui::CheckBox::Click, this, &EdicionResiduos::chkX_Click);
    connect(chkX, &ui::CheckBox::KeyPress, this, &EdicionResiduos::chkX_KeyPress);
    connect(chkX, &ui::CheckBox::LostFocus, this, &EdicionResiduos::chkX_LostFocus);
    connect(&grid, &ui::FlexGrid::KeyDown, this, &EdicionResiduos::mshGrid_Tecla);
    connect(&grid, &ui::FlexGrid::MouseUp, this, &EdicionResiduos::mshGrid_MouseUp);
  } else {
    connect(&grid, &ui::FlexGrid::KeyUp, this, &EdicionResiduos::mshGrid_Tecla);
    if (!Emergente()) connect(&grid, &ui::FlexGrid::MouseUp, this, &EdicionResiduos::mshGrid_MouseUp);
  }
  connect(&grid, &ui::FlexGrid::EnterCell, this, &EdicionResiduos::mshGrid_EnterCell);
  connect(&grid, &ui::FlexGrid::LeaveCell, this, &EdicionResiduos::mshGrid_LeaveCell);
  connect(&grid, &ui::FlexGrid::GotFocus, this, &EdicionResiduos::mshGrid_GotFocus);
  connect(&grid, &ui::FlexGrid::LostFocus, this, &EdicionResiduos::mshGrid_LostFocus);
}

QString EdicionResiduos::Buffer(int fila, int columna) const {
  // The buffer follows the grid's layout only from its first preparation on.
  if (fila >= mshCopiarPegar->Rows() || columna >= mshCopiarPegar->Cols()) return {};
  return mshCopiarPegar->TextMatrix(fila, columna);
}

void EdicionResiduos::Pon_Buffer(int fila, int columna, const QString& texto) {
  if (fila < mshCopiarPegar->Rows() && columna < mshCopiarPegar->Cols())
    mshCopiarPegar->SetTextMatrix(fila, columna, texto);
}

int EdicionResiduos::Primera_Fila() const { return Tabla() ? 2 : 3; }

int EdicionResiduos::Ultima_Columna_Copia() const {
  return Tabla() || sinUltimaColumna ? grid_->Cols() - 2 : grid_->Cols() - 1;
}

void EdicionResiduos::Prepara_Copia() {
  mshCopiarPegar->Clear();
  mshCopiarPegar->SetFixedRows(0);
  mshCopiarPegar->SetFixedCols(0);
  mshCopiarPegar->SetCols(grid_->Cols());
  mshCopiarPegar->SetRows(3);
  for (int c = 0; c < grid_->Cols(); ++c) mshCopiarPegar->SetColWidth(c, grid_->ColWidth(c));
}

void EdicionResiduos::Pinta(long color) {
  if (grid_->Row() >= 2 && grid_->Col() >= 2) grid_->SetCellBackColor(color);
}

void EdicionResiduos::Color_Celda(const QString& palabra) {
  Pinta(Color_Estado_Celda(tipo_, palabra, grid_->BackColor()));
}

void EdicionResiduos::Color_Renglon(const QString& palabra) {
  const long fondo = grid_->BackColor();
  const long copia = Color_Copia_Renglon(tipo_);
  const long color = Color_Estado_Renglon(tipo_, palabra, fondo);
  const int columna = grid_->Col();
  for (int c = 2; c <= Ultima_Columna_Copia(); ++c) {
    grid_->SetCol(c);
    if (palabra == QLatin1String("Copiar")) {
      // A cell in another state keeps it, so a copied row still shows what the checks found.
      if (grid_->CellBackColor() == fondo || grid_->CellBackColor() == 0) Pinta(copia);
      Pon_Buffer(2, c, grid_->Text());
    } else if (palabra == QLatin1String("Limpiar")) {
      if (grid_->CellBackColor() == copia) Pinta(fondo);
      Pon_Buffer(2, c, QString());
    } else {
      Pinta(color);
    }
  }
  if (Tabla() && (palabra == QLatin1String("Copiar") || palabra == QLatin1String("Limpiar")))
    Pon_Buffer(2, mshCopiarPegar->Cols() - 1, QString());
  grid_->SetCol(columna);
}

void EdicionResiduos::Copia_Pega_Celda(const QString& accion) {
  const int c = grid_->Col();
  if (accion == QLatin1String("Copiar")) {
    if (const auto marca = Lee_Marcador(Buffer(0, c))) {
      const int fila = grid_->Row();
      // A marked row deleted since leaves nothing to unmark.
      if (marca->first < grid_->Rows() && marca->second < grid_->Cols()) {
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
    for (int i = 0; i < 3; ++i) imgTool[i]->SetVisible(true);
  } else if (accion == QLatin1String("Pegar")) {
    if (!Buffer(0, c).isEmpty()) grid_->SetText(Buffer(1, c));
  } else if (accion == QLatin1String("Limpiar")) {
    Color_Celda(QStringLiteral("Limpiar"));
    imgTool[1]->SetVisible(false);
    imgTool[2]->SetVisible(false);
  } else if (accion == QLatin1String("CambioEnCelda")) {
    Color_Celda(QStringLiteral("CeldaEditada"));
  }
}

void EdicionResiduos::Copia_Pega_Renglon(const QString& accion) {
  if (accion == QLatin1String("Copiar")) {
    if (const auto marca = Lee_Marcador(Buffer(2, 0))) {
      const int fila = grid_->Row(), col = grid_->Col();
      if (marca->first < grid_->Rows() && marca->second < grid_->Cols()) {
        grid_->SetRow(marca->first);
        grid_->SetCol(marca->second);
        Color_Renglon(QStringLiteral("Limpiar"));
      }
      Pon_Buffer(2, 0, QString());
      grid_->SetRow(fila);
      grid_->SetCol(col);
    }
    Color_Renglon(QStringLiteral("Copiar"));
    Pon_Buffer(2, 0, Texto_Marcador(grid_->Row(), grid_->Col()));
    for (int i = 3; i < 6; ++i) imgTool[i]->SetVisible(true);
  } else if (accion == QLatin1String("Pegar")) {
    if (Buffer(2, 0).isEmpty()) return;
    const int fila = grid_->Row();
    const int ultima = Tabla() || sinUltimaColumna ? mshCopiarPegar->Cols() - 2 : mshCopiarPegar->Cols() - 1;
    for (int c = 2; c <= ultima; ++c) grid_->SetTextMatrix(fila, c, Buffer(2, c));
    if (Renglon_Pegado) Renglon_Pegado(fila);
  } else if (accion == QLatin1String("Limpiar")) {
    Color_Renglon(QStringLiteral("Limpiar"));
    imgTool[4]->SetVisible(false);
    imgTool[5]->SetVisible(false);
  }
}

void EdicionResiduos::Marca_Renglon_Captura(int fila, bool marca, const QString& palabra) {
  if (fila < 0 || fila >= grid_->Rows()) return;
  const long color =
      (palabra == QLatin1String("Captura") || palabra == QLatin1String("FaltanDatos")) ? 33023 : 0;
  const int filaActual = grid_->Row(), colActual = grid_->Col();
  grid_->SetRow(fila);
  grid_->SetCol(grid_->Cols() - 1);
  grid_->SetCellBackColor(marca ? color : 16777215);
  grid_->SetRow(filaActual);
  grid_->SetCol(colActual);
}

void EdicionResiduos::imgTool_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  if (Tabla() && (grid_->Col() == grid_->Cols() - 1 || fmeTools->isHidden())) return;
  if (imgTool[Index]->isHidden()) return;
  static const QStringList kAcciones = {QStringLiteral("Copiar"), QStringLiteral("Pegar"),
                                        QStringLiteral("Limpiar")};
  if (Index < 3)
    Copia_Pega_Celda(kAcciones.at(Index));
  else
    Copia_Pega_Renglon(kAcciones.at(Index - 3));
}

void EdicionResiduos::mnuCopiar_Click(int Index) {
  // Every data row counts, the first one included.
  core::Copia_Grid_Portapapeles(*grid_, Index, Primera_Fila(), 2);
}

void EdicionResiduos::Muestra_Menu(const QPoint& posicionGlobal) {
  QStringList opciones;
  for (int i = 0; i < 6; ++i) opciones << kAyudaTools.at(i) + QLatin1Char('\t') + kAtajos.at(i);
  opciones << QStringLiteral("-");
  opciones << core::kOpcionesCopiaGrid;
  if (!Comandos_Menu.isEmpty()) opciones << QStringLiteral("-") << Comandos_Menu;
  const int elegido = ui::ServicioUI::Actual().MenuEmergente(opciones, posicionGlobal);
  if (elegido >= 0 && elegido < 6)
    imgTool_Click(elegido);
  else if (elegido >= 7 && elegido < 11)
    mnuCopiar_Click(elegido - 7);
  else if (elegido >= 12 && elegido < 12 + Comandos_Menu.size() && Comando_Menu)
    Comando_Menu(elegido - 12);
}

void EdicionResiduos::mshGrid_Tecla(int& KeyCode, int Shift) {
  if (KeyCode == ui::vbKeyDelete && Shift == 0) {
    grid_->SetText(QString());
    return;
  }
  if (Shift != ui::vbCtrlMask) return;
  for (int i = 0; i < 6; ++i)
    if (KeyCode == kTeclasTool[i]) {
      imgTool_Click(i);
      return;
    }
}

void EdicionResiduos::mshGrid_MouseUp(int Button, int Shift, float, float) {
  if (Button == ui::vbRightButton && Shift == 0) Muestra_Menu(QCursor::pos());
}

void EdicionResiduos::mshGrid_EnterCell() {
  if (!Buffer(0, grid_->Col()).isEmpty()) {
    for (int i = 0; i < 3; ++i) imgTool[i]->SetVisible(true);
  } else {
    imgTool[1]->SetVisible(false);
    imgTool[2]->SetVisible(false);
  }
}

void EdicionResiduos::mshGrid_LeaveCell() {
  const int c = grid_->Col();
  const QString marcador = Buffer(0, c);
  if (marcador.isEmpty() || !marcador.contains(QLatin1Char(','))) return;
  if (marcador != Texto_Marcador(grid_->Row(), c)) return;
  if (Buffer(1, c) != grid_->Text()) Copia_Pega_Celda(QStringLiteral("CambioEnCelda"));
}

void EdicionResiduos::mshGrid_GotFocus() {
  if (!Emergente() && !grid_->Tag().isEmpty()) {
    bool ok = false;
    const int fila = grid_->Tag().toInt(&ok);
    if (ok) Marca_Renglon_Captura(fila, false, QString());
  }
  fmeTools->show();
  fmeTools->raise();
  grid_->SetTag(QString());
}

void EdicionResiduos::mshGrid_LostFocus() { fmeTools->hide(); }

void EdicionResiduos::Escribe_Celda(const QString& texto) {
  grid_->SetText(Texto_Para_Celda ? Texto_Para_Celda(grid_->Col(), texto) : texto);
}

void EdicionResiduos::Abre_Editor(const QString& tipo, int maxLength, const std::optional<QString>& texto) {
  txtDato->hide();
  txtDato->SetText(QString());
  txtDato->SetMaxLength(maxLength);
  txtDato->SetTag(tipo);
  txtDato->SetText(texto ? *texto : grid_->Text());
  core::Ubica_Control_En_Celda(*grid_, *txtDato, grid_->Row(), grid_->Col());
  txtDato->SetSelStart(0);
  txtDato->SetSelLength(txtDato->Text().size());
}

void EdicionResiduos::txtDato_Change() {
  if (txtDato->isHidden()) return;
  const QString tipo = txtDato->Tag();
  QString texto = txtDato->Text();
  if (tipo == QLatin1String("X") || tipo == QLatin1String("M")) {
    if (texto != texto.toUpper()) {
      txtDato->SetText(texto.toUpper());  // raises Change again with the upper-case text
      txtDato->SetSelStart(txtDato->Text().size());
      return;
    }
  } else if (tipo == QLatin1String("C") && !texto.isEmpty() && !core::Es_Numerico(texto)) {
    txtDato->SetText(QString());
    return;
  }
  Escribe_Celda(texto);
}

bool Tecla_Editor_Celda(ui::FlexGrid& grid, ui::TextBox& editor, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    grid.SetFocus();
    editor.hide();
    editor.SetText(QString());
    KeyAscii = 0;
    return true;
  }
  if (KeyAscii == ui::vbKeyBack) return true;
  if (KeyAscii == ui::vbKeyReturn) {
    editor.hide();
    editor.SetText(QString());
    grid.SetFocus();
    if (grid.Col() + 1 < grid.Cols()) grid.SetCol(grid.Col() + 1);
    KeyAscii = 0;
    return true;
  }
  return false;
}

void Sale_Editor_Celda(ui::TextBox& editor) {
  if (editor.isHidden()) return;
  editor.hide();
  editor.SetText(QString());
}

void EdicionResiduos::txtDato_KeyPress(int& KeyAscii) {
  if (Tecla_Editor_Celda(*grid_, *txtDato, KeyAscii)) return;
  const QString tipo = txtDato->Tag();
  if (tipo == QLatin1String("X") || tipo == QLatin1String("M")) {
    if (ui::CaracterAnsi(core::Mayuscula_Ansi(KeyAscii)) != tipo.at(0)) KeyAscii = 0;
  } else if (tipo == QLatin1String("C")) {
    KeyAscii = core::Valida_Caracter(KeyAscii, 10);
  } else if (tipo == QLatin1String("E")) {
    KeyAscii = core::Valida_Caracter(KeyAscii, 11);
  } else if (tipo == QLatin1String("T")) {
    KeyAscii = core::Valida_Caracter(KeyAscii, 0);
  } else if (tipo == QLatin1String("A")) {
    KeyAscii = core::Valida_Caracter(KeyAscii, 3);
  }
}

void EdicionResiduos::txtDato_LostFocus() { Sale_Editor_Celda(*txtDato); }

void EdicionResiduos::Abre_Casilla() {
  if (!chkX) return;
  chkX->hide();
  chkX->SetValue(0);
  if (!grid_->Text().isEmpty()) chkX->SetValue(1);
  core::Ubica_Control_En_Celda(*grid_, *chkX, grid_->Row(), grid_->Col());
}

void EdicionResiduos::chkX_Click() {
  if (chkX->isHidden()) return;
  if (chkX->Value() == 1)
    grid_->SetText(QStringLiteral("X"));
  else if (chkX->Value() == 0)
    grid_->SetText(QString());
}

void EdicionResiduos::Cierra_Casilla() {
  chkX->hide();
  chkX->SetValue(0);
  grid_->SetFocus();
}

void EdicionResiduos::chkX_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    grid_->SetText(chkX->Value() == 1 ? QStringLiteral("X") : QString());
    if (grid_->Col() + 1 < grid_->Cols()) grid_->SetCol(grid_->Col() + 1);
    Cierra_Casilla();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyEscape) {
    Cierra_Casilla();
    KeyAscii = 0;
  }
}

void EdicionResiduos::chkX_LostFocus() {
  if (chkX->isHidden()) return;
  Cierra_Casilla();
}

std::array<ui::CommandButton*, 5> Crea_Botones_Comando(ui::Forma& forma, const QStringList& captions,
                                                       int arriba, const std::function<void(int)>& comando) {
  std::array<ui::CommandButton*, 5> botones{};
  for (int i = 0; i < 5; ++i) {
    auto* boton = new ui::CommandButton(&forma, QStringLiteral("cmdComando"));
    boton->SetIndex(i);
    boton->SetCaption(captions.value(i));
    boton->Move(120 + i * 1500, arriba, 1400, 420);
    botones[i] = boton;
    QObject::connect(boton, &ui::CommandButton::Click, &forma, [comando, i] { comando(i); });
  }
  return botones;
}

std::optional<QPoint> Esquina_En_Area(const ui::Forma& emergente, const QWidget* control) {
  const QWidget* area = emergente.SubVentana() ? emergente.SubVentana()->parentWidget() : nullptr;
  if (!control || !area || !area->isAncestorOf(control)) return std::nullopt;
  const QPoint esquina = control->mapTo(area, QPoint(0, 0));
  return QPoint(ui::PixelesATwips(esquina.x()), ui::PixelesATwips(esquina.y()));
}

void Abre_Editor_General(ui::Forma& forma, ui::FlexGrid& grid, int columna, bool conTexto) {
  auto& g = core::G();
  g.gsSeleccion[1] = forma.Name();
  if (conTexto) g.gsSeleccion[0] = grid.Text();
  auto* editor = new emergentes::frmSec4_1Pop1();
  editor->PopupGrid(forma, grid, columna);
}

}  // namespace zqv::sec4
