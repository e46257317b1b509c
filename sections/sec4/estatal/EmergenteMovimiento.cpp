#include "sections/sec4/estatal/EmergenteMovimiento.h"

#include <QPainter>
#include <QSignalBlocker>

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/Ventanas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4::estatal {
namespace {

constexpr int kPrimeraFila = 4;
constexpr long kColorEncabezado = 121 + 62 * 256 + 106 * 65536L;
constexpr long kBlanco = 0xFFFFFF;
constexpr int kAltoRenglon = 375;
constexpr int kAltoCombo = 315;

}  // namespace

QPixmap Icono_Movimiento() {
  QPixmap p(22, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(40, 40, 40));
  g.setBrush(QColor(46, 125, 50));
  g.drawRect(1, 3, 12, 8);
  g.setBrush(QColor(60, 110, 200));
  g.drawRect(13, 5, 7, 6);
  g.setBrush(Qt::black);
  g.drawEllipse(3, 11, 4, 4);
  g.drawEllipse(14, 11, 4, 4);
  return p;
}

EmergenteMovimiento::EmergenteMovimiento(const QString& nombre, int columnaCantidad, int columnaUnidad,
                                         bool conIcono)
    : Forma(nombre, true),
      columnaCantidad_(columnaCantidad),
      columnaUnidad_(columnaUnidad),
      conIcono_(conIcono) {
  resize(ui::TwipsAPixeles(14200), ui::TwipsAPixeles(5200));
  setMouseTracking(true);
  lblAviso = new ui::Label(this, QStringLiteral("lblAviso"));
  QFont negrita = lblAviso->font();
  negrita.setBold(true);
  lblAviso->setFont(negrita);
  lblAviso->Move(120, 60, 13000, 285);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("CLAVE DEL RESIDUO:"));
  Label1->setFont(negrita);
  Label1->Move(120, 400, 2000, 255);
  lblResiduo = new ui::Label(this, QStringLiteral("lblResiduo"), QStringLiteral("#"));
  lblResiduo->Move(2160, 400, 11000, 255);

  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 760, 13400, 3500);

  PoliticaEstatal p;
  p.primeraFila = kPrimeraFila;
  p.marcaCambios = false;
  p.Tecla = [this](int& k) { mshGrid_KeyPress(k); };
  p.DobleClic = [this] { mshGrid_DblClick(); };
  Edicion = new EdicionEstatal(*this, *mshGrid, p);
  Herramientas =
      new HerramientasEstatal(*this, *mshGrid, VarianteHerramientas::Emergente, 120, 4380, 13560, 760);
  Herramientas->Comando = [this](int i) { cmdComando_Click(i); };
  connect(mshGrid, &ui::FlexGrid::KeyUp, this, &EmergenteMovimiento::mshGrid_KeyUp);
  connect(mshGrid, &ui::FlexGrid::GotFocus, this, [this] { Herramientas->fmeTools->show(); });
  connect(mshGrid, &ui::FlexGrid::LostFocus, this, [this] { Herramientas->fmeTools->hide(); });
  connect(mshGrid, &ui::FlexGrid::EnterCell, this, [this] {
    Herramientas->imgTool[1]->SetVisible(false);
    Herramientas->imgTool[2]->SetVisible(false);
  });

  Timer1 = new ui::Timer(this);
  Timer1->SetInterval(10);
  Timer1->SetEnabled(false);
  connect(Timer1, &ui::Timer::Tick, this, &EmergenteMovimiento::Timer1_Tick);
}

void EmergenteMovimiento::mouseMoveEvent(QMouseEvent* e) {
  Herramientas->Restablece_Comandos();
  Forma::mouseMoveEvent(e);
}

void EmergenteMovimiento::Form_Load() {
  alfa_ = 0;
  core::Transparencia_Ventana(Ventana(), 0);
  Timer1->SetEnabled(true);
  Configura_Grid();
  Herramientas->Restablece_Comandos();
  Llena();
}

void EmergenteMovimiento::Abre(ui::Forma& ParentForm, QWidget* ParentControl, long long residuo,
                               int movimiento, const QString& tipoDestino) {
  MyParentForm = &ParentForm;
  Liga_Al_Opener(ParentForm, this, &EmergenteMovimiento::Done);
  Load();
  auto& g = core::G();
  movimiento_ = {g.gsReporte[0], residuo, movimiento};
  tipoDestino_ = tipoDestino;
  SetTag(QString::number(residuo));
  if (const auto texto = Texto_Residuo_Movimiento(g.gdbBase, g.gsReporte[0], residuo))
    lblResiduo->SetCaption(*texto);
  Show();
  if (const auto esquina = Esquina_En_Area(*this, ParentControl)) Move(esquina->x(), esquina->y());
  Llena();
}

void EmergenteMovimiento::Done() {
  if (Cargada()) Unload();
}

void EmergenteMovimiento::Timer1_Tick() {
  if (alfa_ < 255) {
    alfa_ = core::Sube_Transparencia(alfa_);
    core::Transparencia_Ventana(Ventana(), alfa_);
  } else {
    Timer1->SetEnabled(false);
  }
}

void EmergenteMovimiento::Prepara_Grid(int columnas, int altoEncabezado, const QString& grupo, int desde,
                                       int hasta, const QStringList& encabezados, const QList<int>& anchos) {
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->Clear();
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetRows(kPrimeraFila + 1);
  mshGrid->SetCols(columnas);
  mshGrid->SetFixedRows(kPrimeraFila);
  mshGrid->SetFixedCols(2);
  mshGrid->SetMergeCells(ui::FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetMergeRow(1, true);
  mshGrid->SetWordWrap(true);
  for (int r = 0; r <= 2; ++r)
    for (int c = 2; c < columnas; ++c) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(kColorEncabezado);
      mshGrid->SetCellForeColor(kBlanco);
      mshGrid->SetCellAlignment(ui::FlexGrid::flexAlignCenterCenter);
    }
  for (int c = desde; c <= hasta; ++c) mshGrid->SetTextMatrix(1, c, grupo);
  for (int c = 0; c < columnas; ++c) {
    if (c < encabezados.size()) mshGrid->SetTextMatrix(2, c, encabezados.at(c));
    if (c < anchos.size() && anchos.at(c) >= 0) mshGrid->SetColWidth(c, anchos.at(c));
  }
  mshGrid->SetRowHeight(0, 0);
  mshGrid->SetRowHeight(1, 550);
  mshGrid->SetRowHeight(2, altoEncabezado);
  mshGrid->SetRowHeight(3, 100);
  Herramientas->Prepara_Copia();
  if (conIcono_) {
    mshGrid->SetRowHeight(kPrimeraFila, kAltoCombo);
    Pon_Icono(kPrimeraFila);
  }
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(2);
  mshGrid->SetTextMatrix(kPrimeraFila, 1, QStringLiteral("1"));
}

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

void EmergenteMovimiento::Pon_Icono(int fila) {
  Pon_Icono_Movimiento(*mshGrid, fila, mshGrid->Cols() - 1);
  mshGrid->SetColAlignment(mshGrid->Cols() - 1, ui::FlexGrid::flexAlignCenterCenter);
}

void EmergenteMovimiento::Agrega_Renglon_Vacio() {
  QStringList claves;
  for (int r = 2; r < mshGrid->Rows(); ++r) claves << mshGrid->TextMatrix(r, 1);
  const int n = Siguiente_Numero(claves);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRow(fila);
  mshGrid->SetRowHeight(fila, kAltoRenglon);
  if (conIcono_) Pon_Icono(fila);
  mshGrid->SetCol(2);
  mshGrid->SetTextMatrix(fila, 1, QString::number(n));
}

void EmergenteMovimiento::Escribe_Renglon(int fila, const QStringList& celdas, bool todas) {
  for (int c = 2; c < celdas.size() && c < mshGrid->Cols(); ++c)
    if (todas || !celdas.at(c).isEmpty()) mshGrid->SetTextMatrix(fila, c, celdas.at(c));
}

QStringList EmergenteMovimiento::Celdas(int fila) const {
  QStringList celdas;
  for (int c = 0; c < mshGrid->Cols(); ++c) celdas << mshGrid->TextMatrix(fila, c);
  return celdas;
}

bool EmergenteMovimiento::Revisa_Renglon(int fila, const QStringList& celdas, int requerida, int desde,
                                         int hasta) {
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->SetRow(fila);
  Herramientas->Color_Renglon(QStringLiteral("Blanco"));
  bool vacio = true;
  for (int c = desde; c <= hasta; ++c) vacio = vacio && celdas.at(c).isEmpty();
  const bool falta = celdas.at(requerida).isEmpty();
  if (falta) {
    const int c = mshGrid->Col();
    mshGrid->SetCol(requerida);
    Herramientas->Color_Celda(QStringLiteral("FaltaDato"));
    mshGrid->SetCol(c);
  }
  if (vacio) Herramientas->Color_Renglon(QStringLiteral("Problema"));
  return !vacio && !falta;
}

void EmergenteMovimiento::cmdComando_Click(int Index) {
  switch (Index) {
    case 0:
      core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
      mshGrid->SetFocus();
      Guarda();
      break;
    case 1:
      Agrega_Renglon_Vacio();
      break;
    case 2:
      Eliminar_Renglon_A_Grid();
      break;
    case 3:
      Configura_Grid();
      Llena();
      break;
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

void EmergenteMovimiento::Eliminar_Renglon_A_Grid() {
  if (ui::MsgBox(
          QString::fromUtf8("Una vez eliminada la transferencia no podrá recuperar la información de la "
                            "misma, ¿Desea continuar?"),
          ui::vbYesNo, QStringLiteral("Aviso")) != ui::vbYes)
    return;
  if (!Elimina_Guardado()) return;
  const int fila = mshGrid->Row();
  if (mshGrid->Rows() == kPrimeraFila + 1) {
    for (int c = 2; c < mshGrid->Cols(); ++c) mshGrid->SetTextMatrix(kPrimeraFila, c, QString());
  } else if (fila >= kPrimeraFila) {
    mshGrid->RemoveItem(fila);
  }
}

void EmergenteMovimiento::Abre_Editor_General(int columna) {
  sec4::Abre_Editor_General(*this, *mshGrid, columna);
}

void EmergenteMovimiento::Pon_Unidad() {
  const auto& g = core::G();
  const QString unidad = Unidad_Residuo(core::G().gdbBase, g.gsReporte[0], movimiento_.residuo);
  if (!unidad.isEmpty()) mshGrid->SetText(unidad);
}

void EmergenteMovimiento::mshGrid_DblClick() {
  if (mshGrid->Row() < kPrimeraFila) return;
  const int c = mshGrid->Col();
  if (c == columnaCantidad_) {
    int tecla = ui::vbKeyReturn;
    mshGrid_KeyPress(tecla);
  } else if (c == columnaUnidad_) {
    Pon_Unidad();
  } else {
    DobleClic_Columna(c);
  }
}

void EmergenteMovimiento::mshGrid_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape || !Abre_Con_Tecla(KeyAscii) || mshGrid->Row() < kPrimeraFila) return;
  KeyAscii = 0;
  if (mshGrid->Col() == columnaCantidad_)
    Edicion->Abre_Texto(*Edicion->txtDato, QStringLiteral("C"), 20);
  else
    Tecla_Columna(mshGrid->Col());
}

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
