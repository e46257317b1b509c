#include "sections/sec4/estatal/manejo/MarcoManejo.h"

#include <QPainter>
#include <QSignalBlocker>

#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/Ventanas.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "dialogs/emergentes/frmSec4_1Pop2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4 {
namespace {

constexpr long kColorEncabezado = ui::RGB(121, 62, 106);
constexpr long kBlanco = 16777215;
constexpr int kAltoPrimerRenglon = 315;
constexpr int kAltoRenglon = 375;

// The row icon: an arrow that leads on to the next list.
QPixmap Icono_Renglon() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(121, 62, 106), 2));
  g.setBrush(QColor(250, 230, 245));
  g.drawRoundedRect(1, 1, 14, 14, 3, 3);
  g.drawLine(4, 8, 12, 8);
  g.drawLine(9, 5, 12, 8);
  g.drawLine(9, 11, 12, 8);
  return p;
}

}  // namespace

MarcoManejo::MarcoManejo(const QString& nombre, int columnas, bool conIcono)
    : Forma(nombre, true), conIcono_(conIcono) {
  SetLiberarAlDescargar(true);
  Construye_Controles(columnas);
}

MarcoManejo::~MarcoManejo() = default;

void MarcoManejo::Construye_Controles(int columnas) {
  SetCaption(Name() == QLatin1String("frmSec4_1BEsta62") ? QStringLiteral("Destino final de los residuos")
                                                         : QStringLiteral("Transporte de residuos"));
  resize(ui::TwipsAPixeles(13700), ui::TwipsAPixeles(5300));
  lblAviso = new ui::Label(this, QStringLiteral("lblAviso"),
                           QStringLiteral("Transferencia de residuos de manejo especial  y sólidos urbanos"));
  QFont negrita = lblAviso->font();
  negrita.setBold(true);
  lblAviso->setFont(negrita);
  lblAviso->Move(120, 60, 12000, 285);

  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 420, 12900, 3900);
  mshGrid->SetCols(columnas);
  mshGrid->SetWordWrap(true);
  connect(mshGrid, &ui::FlexGrid::KeyPress, this, &MarcoManejo::mshGrid_KeyPress);
  connect(mshGrid, &ui::FlexGrid::DblClick, this, [this] {
    if (mshGrid->Row() >= kPrimeraFila) mshGrid_DblClick();
  });

  Edicion = new EdicionResiduos(*this, *mshGrid, GridResiduos::Emergente, 13050, 420);
  Edicion->sinUltimaColumna = conIcono_;
  // The typed text goes into the cell as the labelled piece the save reads.
  Edicion->Texto_Para_Celda = [this](int, const QString& texto) {
    const QString etiqueta = Edicion->txtDato->property("etiqueta").toString();
    if (etiqueta.isEmpty()) return texto;
    if (etiqueta == QLatin1String("Cant1")) return QStringLiteral("[Cant1:") + texto + QLatin1Char(']');
    return texto.trimmed().isEmpty() ? QString() : estatal::Pieza(etiqueta, texto.trimmed());
  };

  lstCATUNID = new ui::ListBox(this, QStringLiteral("lstCATUNID"));
  lstCATUNID->Move(0, 0, 2400, 900);
  lstCATUNID->hide();
  connect(lstCATUNID, &ui::ListBox::Click, this, &MarcoManejo::lstCATUNID_Click);
  connect(lstCATUNID, &ui::ListBox::KeyPress, this, &MarcoManejo::lstCATUNID_KeyPress);
  connect(lstCATUNID, &ui::ListBox::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    lstCATUNID_KeyPress(tecla);
  });
  connect(lstCATUNID, &ui::ListBox::LostFocus, this, &MarcoManejo::lstCATUNID_LostFocus);

  cmdComando =
      Crea_Botones_Comando(*this,
                           {QStringLiteral("Guardar"), QStringLiteral("Nuevo"), QStringLiteral("Eliminar"),
                            QStringLiteral("Recargar"), QStringLiteral("Cerrar")},
                           4450, [this](int i) { cmdComando_Click(i); });

  Timer1 = new ui::Timer(this, QStringLiteral("Timer1"));
  Timer1->SetInterval(10);
  Timer1->SetEnabled(false);
  connect(Timer1, &ui::Timer::Tick, this, &MarcoManejo::Timer1_Timer);
}

void MarcoManejo::Form_Load() {
  transparencia_ = 0;
  core::Transparencia_Ventana(Ventana(), transparencia_);
  Timer1->SetEnabled(true);
  Configura_Grid();
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID, QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa'"), 0, 1);
  Llena();
}

void MarcoManejo::Timer1_Timer() {
  transparencia_ = std::min(255, transparencia_ + 6);
  core::Transparencia_Ventana(Ventana(), transparencia_);
  if (transparencia_ >= 255) Timer1->SetEnabled(false);
}

void MarcoManejo::Abre_Sobre(ui::Forma& ParentForm, QWidget* ParentControl, int arriba, int ancho,
                             int residuo, int lRen, const QString& moma) {
  MyParentForm = &ParentForm;
  Liga_Al_Opener(ParentForm, this, &MarcoManejo::Done);
  Load();
  lRen_ = lRen;
  residuo_ = residuo;
  modalidad_ = {core::G().gsReporte[0], moma};
  Show();
  SetWidth(ancho);
  if (const auto esquina = Esquina_En_Area(*this, ParentControl))
    Move(esquina->x(), std::max(0, esquina->y() - arriba));
  Llena();
}

void MarcoManejo::Done() {
  if (Cargada()) Unload();
}

void MarcoManejo::Configura_Base(const QString& titulo, int columnasTitulo, int altoEncabezados,
                                 const QList<const char*>& encabezados, const QList<int>& anchos) {
  const QSignalBlocker sinEventos(mshGrid);
  const int columnas = anchos.size();
  mshGrid->Clear();
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetCols(columnas);
  mshGrid->SetRows(kPrimeraFila + 1);
  mshGrid->SetFixedRows(kPrimeraFila);
  mshGrid->SetFixedCols(2);
  mshGrid->SetMergeCells(ui::FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetMergeRow(1, true);
  mshGrid->SetGridColorFixed(kColorEncabezado);
  mshGrid->SetRowHeight(0, 0);
  mshGrid->SetRowHeight(1, 550);
  mshGrid->SetRowHeight(2, altoEncabezados);
  mshGrid->SetRowHeight(3, 100);
  mshGrid->SetRowHeight(kPrimeraFila, kAltoPrimerRenglon);
  for (int c = 0; c < columnas; ++c) {
    mshGrid->SetColWidth(c, anchos.at(c));
    if (c >= 2 && c < 2 + columnasTitulo) mshGrid->SetTextMatrix(1, c, titulo);
    if (c < encabezados.size()) mshGrid->SetTextMatrix(2, c, QString::fromUtf8(encabezados.at(c)));
    if (c < 2) continue;
    for (int r = 0; r <= 2; ++r) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellForeColor(kColorEncabezado);
      mshGrid->SetCellBackColor(kBlanco);
      mshGrid->SetCellAlignment(ui::FlexGrid::flexAlignCenterCenter);
    }
  }
  Edicion->Prepara_Copia();
  mshGrid->SetTextMatrix(kPrimeraFila, 1, QStringLiteral("1"));
  if (conIcono_) {
    mshGrid->SetColAlignment(columnas - 1, ui::FlexGrid::flexAlignCenterCenter);
    mshGrid->SetRow(kPrimeraFila);
    mshGrid->SetCol(columnas - 1);
    mshGrid->SetCellPicture(Icono_Renglon());
    mshGrid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  }
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(2);
}

void MarcoManejo::Recarga_Grid() {
  Configura_Grid();
  Llena();
}

void MarcoManejo::Agrega_Renglon_Vacio() {
  QStringList numeros;
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r) numeros << mshGrid->TextMatrix(r, 1);
  const int n = estatal::Siguiente_Numero(numeros);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRowHeight(fila, kAltoRenglon);
  mshGrid->SetRow(fila);
  if (conIcono_) {
    mshGrid->SetCol(mshGrid->Cols() - 1);
    mshGrid->SetCellPicture(Icono_Renglon());
    mshGrid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  }
  mshGrid->SetCol(2);
  mshGrid->SetTopRow(fila);
  mshGrid->SetTextMatrix(fila, 1, QString::number(n));
}

void MarcoManejo::cmdComando_Click(int Index) {
  switch (Index) {
    case 0:
      core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
      if (mshGrid->isVisible()) mshGrid->SetFocus();
      Guarda();
      break;
    case 1:
      Agrega_Renglon_Vacio();
      break;
    case 2:
      Eliminar_Renglon_A_Grid();
      break;
    case 3:
      Recarga_Grid();
      break;
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

void MarcoManejo::Eliminar_Renglon_A_Grid() {
  const int fila = mshGrid->Row();
  if (fila < kPrimeraFila) return;
  if (ui::MsgBox(QStringLiteral("Una vez eliminada la transferencia no podrá recuperar la información de la "
                                "misma, ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Aviso")) == ui::vbNo)
    return;
  const int numero = mshGrid->TextMatrix(fila, 1).trimmed().toInt();
  if (numero > 0) {
    try {
      Elimina_Guardado(numero);
    } catch (const std::exception& e) {
      Avisa_Falla(e, QStringLiteral("eliminar"));
      return;
    }
  }
  const int ultima = conIcono_ ? mshGrid->Cols() - 2 : mshGrid->Cols() - 1;
  if (mshGrid->Rows() == kPrimeraFila + 1) {
    for (int c = 2; c <= ultima; ++c) mshGrid->SetTextMatrix(fila, c, QString());
  } else {
    mshGrid->RemoveItem(fila);
    if (fila >= mshGrid->Rows()) mshGrid->SetRow(mshGrid->Rows() - 1);
  }
}

bool MarcoManejo::Revisa_Renglon(int fila, int ultimaRequerida, int ultimaColumna) {
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->SetRow(fila);
  Edicion->Color_Renglon(QStringLiteral("Blanco"));
  bool vacia = true;
  for (int c = 2; c <= ultimaColumna; ++c)
    if (!mshGrid->TextMatrix(fila, c).trimmed().isEmpty()) vacia = false;
  bool falta = false;
  for (int c = 2; c <= ultimaRequerida; ++c) {
    if (!mshGrid->TextMatrix(fila, c).trimmed().isEmpty()) continue;
    mshGrid->SetCol(c);
    Edicion->Color_Celda(QStringLiteral("FaltaDato"));
    falta = true;
  }
  if (vacia) Edicion->Color_Renglon(QStringLiteral("Problema"));
  mshGrid->SetCol(2);
  return !vacia && !falta;
}

QList<MarcoManejo::Renglon> MarcoManejo::Renglones(int ultimaRequerida, int ultimaColumna, bool& omitido) {
  QList<Renglon> renglones;
  omitido = false;
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r) {
    if (!Revisa_Renglon(r, ultimaRequerida, ultimaColumna)) {
      omitido = true;
      continue;
    }
    QStringList celdas;
    for (int c = 0; c < mshGrid->Cols(); ++c) celdas << mshGrid->TextMatrix(r, c);
    renglones.append({r, celdas});
  }
  return renglones;
}

bool MarcoManejo::Guarda_Renglones(int ultimaRequerida, int ultimaColumna,
                                   const std::function<void(const QList<Renglon>&)>& guarda) {
  bool omitido = false;
  const QList<Renglon> renglones = Renglones(ultimaRequerida, ultimaColumna, omitido);
  try {
    guarda(renglones);
  } catch (const std::exception& e) {
    Avisa_Falla(e, QStringLiteral("guardar"));
    return false;
  }
  if (omitido) Avisa_Omitidos();
  return true;
}

void MarcoManejo::Escribe_Renglones(const QList<QStringList>& filas) {
  for (int i = 0; i < filas.size(); ++i) {
    if (i > 0) Agrega_Renglon_Vacio();
    const int fila = mshGrid->Rows() - 1;
    for (int c = 1; c < mshGrid->Cols() && c < filas.at(i).size(); ++c)
      mshGrid->SetTextMatrix(fila, c, filas.at(i).at(c));
  }
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(2);
}

void MarcoManejo::Avisa_Omitidos() {
  ui::MsgBox(QStringLiteral("No se guardó la información de las filas marcadas por falta de información"),
             ui::vbOKOnly);
}

void MarcoManejo::Avisa_Falla(const std::exception& e, const QString& que) {
  core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                         core::Descripcion_Error(e) + QStringLiteral(". Transportes y destinos: ") + que);
  ui::MsgBox(QStringLiteral("No se pudo ") + que +
                 QStringLiteral(" la información; la información guardada antes no cambió.\r\n") +
                 core::Descripcion_Error(e),
             ui::vbOKOnly | ui::vbCritical, QStringLiteral("No se guardó la información"));
}

void MarcoManejo::mshGrid_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape || mshGrid->Row() < kPrimeraFila) return;
  Teclea(KeyAscii);
  KeyAscii = 0;
}

bool MarcoManejo::Varias_Piezas() const {
  const QString texto = mshGrid->Text();
  const int cierre = texto.indexOf(QLatin1Char(']'));
  return cierre >= 0 && !texto.mid(cierre + 1).trimmed().isEmpty();
}

void MarcoManejo::Teclea_Cantidad(int KeyAscii) {
  if (Varias_Piezas()) return Abre_Editor_Transferencia();
  Edicion->txtDato->setProperty("etiqueta", QStringLiteral("Cant1"));
  Edicion->Abre_Editor(QStringLiteral("C"), 30,
                       estatal::Extrae_Valor_Etiqueta(mshGrid->Text(), QStringLiteral("Cant1")), KeyAscii);
}

void MarcoManejo::Teclea_Unidad() {
  if (Varias_Piezas()) return Abre_Editor_Transferencia();
  core::Selecciona_Elemento_Lista(
      *lstCATUNID, estatal::Extrae_Valor_Etiqueta(mshGrid->Text(), QStringLiteral("Unid1")), true);
  core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstCATUNID, mshGrid->Row(), mshGrid->Col());
  if (lstCATUNID->isVisible() && lstCATUNID->isEnabled()) lstCATUNID->SetFocus();
}

void MarcoManejo::Teclea_Etiqueta(const QString& etiqueta, int largo, int KeyAscii) {
  Edicion->txtDato->setProperty("etiqueta", etiqueta);
  Edicion->Abre_Editor(QStringLiteral("T"), largo, estatal::Extrae_Valor_Etiqueta(mshGrid->Text(), etiqueta),
                       KeyAscii);
}

void MarcoManejo::Abre_Editor_Transferencia() {
  core::G().gsSeleccion[1] = Name();
  core::G().gsSeleccion[0] = mshGrid->Text();
  auto* editor = new emergentes::frmSec4_1Pop2();
  editor->PopupNow(*this, *mshGrid, 0);
}

void MarcoManejo::Abre_Editor_General(int columna) { sec4::Abre_Editor_General(*this, *mshGrid, columna); }

void MarcoManejo::Abre_Editor_Compuesto() {
  core::G().gsSeleccion[1] = Name();
  core::G().gsSeleccion[0] = mshGrid->Text();
  auto* editor = new emergentes::frmSec4_1EstaPop2();
  if (Name() == QLatin1String("frmSec4_1BEsta6"))
    editor->PopupNow2(*this, *mshGrid, 0);
  else
    editor->PopupNow3(*this, *mshGrid, 0);
}

void MarcoManejo::lstCATUNID_Click() {
  if (!lstCATUNID->isVisible()) return;
  if (lstCATUNID->ListIndex() < 0) {
    mshGrid->SetText(QString());
    return;
  }
  const QString texto = lstCATUNID->List(lstCATUNID->ListIndex()).trimmed();
  const int blanco = texto.indexOf(QLatin1Char(' '));
  mshGrid->SetText(QStringLiteral("[Unid1:") + (blanco < 0 ? texto : texto.left(blanco).trimmed()) +
                   QStringLiteral("] "));
}

void MarcoManejo::lstCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    lstCATUNID->hide();
    lstCATUNID->SetListIndex(-1);
    mshGrid->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyReturn) {
    lstCATUNID->hide();
    lstCATUNID->SetListIndex(-1);
    mshGrid->SetFocus();
    const int ultima = conIcono_ ? mshGrid->Cols() - 2 : mshGrid->Cols() - 1;
    if (mshGrid->Col() >= ultima) {
      if (mshGrid->Row() == mshGrid->Rows() - 1)
        Agrega_Renglon_Vacio();
      else
        mshGrid->SetRow(mshGrid->Row() + 1);
      mshGrid->SetCol(2);
    } else {
      mshGrid->SetCol(mshGrid->Col() + 1);
    }
    KeyAscii = 0;
  }
}

void MarcoManejo::lstCATUNID_LostFocus() {
  if (!lstCATUNID->isVisible()) return;
  lstCATUNID->hide();
  lstCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec4
