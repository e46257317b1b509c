/*
 * Edits the transfers of one waste in a grid, one row per transfer, whose cells hold bracketed
 * pieces such as "[Cant1:25]". PopupNow ties the window to a waste number, fills the grid and
 * records that content as saved; cambios_ compares later content with it. Cells of columns 2 to 4
 * with at most one piece are edited by key in place or through the unit list, while fuller cells
 * and columns 5 to 8 open the transfer-cell editor. Saving writes the complete rows together,
 * whereas deleting a row reaches the database at once.
 */
#include "sections/sec4/frmSec4_1B.h"

#include <QPointer>

#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/emergentes/frmSec4_1Pop2.h"
#include "platform/db/Database.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/EncabezadoResiduos.h"
#include "sections/sec4/TransferenciasResiduo.h"

namespace zqv::sec4 {
namespace {

using ui::FlexGrid;

constexpr int kColumnasSec4_1B = 9;
// Rows 0 to 2 are the fixed heading, so the data begins at row 3. Configura_Grid's row counts and
// heights have to change together with this value.
constexpr int kPrimeraFila = 3;
constexpr int kAltoRenglonSec4_1B = 375;
// Column 0 has no width and column 1 only a sliver, since the transfer number it holds serves the
// code: it is the key for saving and deleting a row.
constexpr std::array<int, kColumnasSec4_1B> kAnchosSec4_1B = {0, 30, 1395, 1185, 990, 1460, 1500, 1380, 2340};
const QString kNombreSec4_1B = QStringLiteral("frmSec4_1B");

// The column titles drawn over columns 2 to 8.
void Dibuja_EncabezadoSec4_1B(const CajaEncabezado& caja, int alto) {
  // With a height of 100 the band is 20: the main title spans 0 to 20, the group title 20 to 40,
  // the titles of columns 2 to 4 run from 40 to 99, and those of columns 5 to 8 start at 20
  // because no group title covers them.
  const int banda = alto / 5;
  caja(2, 8, 0, banda, QStringLiteral("Transferencia de residuos peligrosos generados"));
  caja(2, 4, banda, 2 * banda, QStringLiteral("Transferencia anual de residuos"));
  const QStringList titulos = {
      QStringLiteral("Cantidad"),
      QStringLiteral("Unidad"),
      QStringLiteral("Año de generación"),
      QStringLiteral("Nombre y No. de autorización del transportista 1"),
      QStringLiteral("Nombre y No. de autorización del centro de acopio"),
      QStringLiteral("Nombre y No. de autorización del transportista 2"),
      QStringLiteral(
          "Nombre y No. de autorización de la empresa prestadora de servicios para manejo de "
          "residuos peligrosos o de la empresa exportadora. (Domicilio, Municipio, Estado y País)")};
  for (int c = 2; c < kColumnasSec4_1B; ++c) caja(c, c, c <= 4 ? 2 * banda : banda, alto - 1, titulos.at(c - 2));
}

// What follows the first piece of a cell: a cell with more than one entry, or a text that is
// no piece at all, goes to the transfer-cell editor.
QString Resto_Celda(const QString& texto) {
  // "[Cant1:25] [Cant2:30]" leaves "[Cant2:30]", and "[Unid1:kg] " leaves nothing once trimmed. A
  // plain "25" has no bracket and comes back whole, so callers treat it like a cell with several
  // entries.
  const int cierre = texto.indexOf(QLatin1Char(']'));
  return cierre < 0 ? texto.trimmed() : texto.mid(cierre + 1).trimmed();
}

// Takes what lies between the first colon and the bracket after it: "[Cant1:25]" gives "25". Text
// without a colon gives an empty string, and a piece without its closing bracket gives everything
// after the colon.
QString Valor_Unico(const QString& texto) {
  const int dosPuntos = texto.indexOf(QLatin1Char(':'));
  if (dosPuntos < 0) return {};
  const int cierre = texto.indexOf(QLatin1Char(']'), dosPuntos);
  return (cierre < 0 ? texto.mid(dosPuntos + 1) : texto.mid(dosPuntos + 1, cierre - dosPuntos - 1)).trimmed();
}

}  // namespace

// Saving on close goes through the same command as the Guardar button, so both paths apply the
// same row checks.
frmSec4_1B::frmSec4_1B() : Forma(kNombreSec4_1B, true) {
  Construye_Controles();
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdComando_Click(0); });
}

// Compares columns 2 to 8 only. The number in column 1 is written by the form, so a new empty
// row's number does not enter the comparison.
QStringList frmSec4_1B::Contenido(const std::function<bool(int fila)>& omite) const {
  return core::Contenido_Grid(*mshGrid, kPrimeraFila, omite, 2, kColumnasSec4_1B - 1);
}

// Leaves out every row but the asked one, so the text has the same form as the entries cambios_
// keeps and can be matched against them. If nothing is returned for the row, the result is an
// empty string.
QString frmSec4_1B::Contenido_Renglon(int fila) const {
  return Contenido([fila](int f) { return f != fila; }).value(0);
}

frmSec4_1B::~frmSec4_1B() = default;

void frmSec4_1B::Construye_Controles() {
  SetCaption(QStringLiteral("Transferencia de residuos peligrosos"));
  resize(ui::TwipsAPixeles(13200), ui::TwipsAPixeles(5400));
  lblAviso =
      new ui::Label(this, QStringLiteral("lblAviso"),
                    QStringLiteral("Transferencia de residuos peligrosos generados por el establecimiento"));
  QFont negrita = lblAviso->font();
  negrita.setBold(true);
  lblAviso->setFont(negrita);
  lblAviso->Move(120, 60, 12000, 285);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("CLAVE DEL RESIDUO:"));
  Label1->setFont(negrita);
  Label1->Move(120, 420, 2000, 255);
  lblResiduo = new ui::Label(this, QStringLiteral("lblResiduo"), QStringLiteral("#"));
  lblResiduo->Move(2160, 420, 10000, 255);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 780, 12750, 3600);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec4_1B::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec4_1B::mshGrid_DblClick);

  Edicion = new EdicionResiduos(*this, *mshGrid, GridResiduos::Emergente, 12870, 780);
  // Typed text is wrapped as the first piece of its cell, so 25 in column 2 is stored as
  // "[Cant1:25]". Valor_Unico undoes this when the cell is opened again, so the two must agree on
  // the format.
  Edicion->Texto_Para_Celda = [](int columna, const QString& texto) {
    if (columna == 2) return QStringLiteral("[Cant1:") + texto + QLatin1Char(']');
    if (columna == 4) return QStringLiteral("[Año1:") + texto + QLatin1Char(']');
    return texto;
  };

  lstCATUNID = new ui::ListBox(this, QStringLiteral("lstCATUNID"));
  lstCATUNID->Move(0, 0, 2400, 900);
  lstCATUNID->hide();
  connect(lstCATUNID, &ui::ListBox::Click, this, &frmSec4_1B::lstCATUNID_Click);
  connect(lstCATUNID, &ui::ListBox::KeyPress, this, &frmSec4_1B::lstCATUNID_KeyPress);
  // A double click acts as Enter. The key needs a variable of its own because the handler takes it
  // by reference and sets it to zero.
  connect(lstCATUNID, &ui::ListBox::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    lstCATUNID_KeyPress(tecla);
  });
  connect(lstCATUNID, &ui::ListBox::LostFocus, this, &frmSec4_1B::lstCATUNID_LostFocus);

  // The position of each caption is the index that cmdComando_Click switches on, so reordering the
  // captions means reordering the cases.
  cmdComando =
      Crea_Botones_Comando(*this,
                           {QStringLiteral("Guardar"), QStringLiteral("Nuevo"), QStringLiteral("Eliminar"),
                            QStringLiteral("Cancelar"), QStringLiteral("Cerrar")},
                           4500, [this](int i) { cmdComando_Click(i); });
}

void frmSec4_1B::Form_Load() {
  Configura_Grid();
  // The abbreviation has to come first in each entry, because lstCATUNID_Click takes the text
  // before the first blank as the unit.
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID, QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa'"), 0, 1);
}

// The waste number must be set before the transfers are read, and the saved content is taken last;
// taken earlier, the rows just loaded would count as edits.
void frmSec4_1B::PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int id, int lRen) {
  MyParentForm = &ParentForm;
  Load();
  Abierta_Desde(ParentForm);
  mlRenglonPadre = lRen;
  mlClaveResiduo = id;
  SetTag(QString::number(id));
  auto& g = core::G();
  // When no saved text is found for the waste, the label keeps its initial "#".
  if (const auto texto = Texto_Residuo_Guardado(g.gdbBase, g.gsReporte[0], id))
    lblResiduo->SetCaption(*texto);
  Show();
  // Laid over the opener's grid.
  if (const auto esquina = Esquina_En_Area(*this, ParentControl)) Move(esquina->x(), esquina->y());
  Llena_Transferencias();
  cambios_.Toma_Guardado();
}

// Rebuilds the grid down to its headings and one empty row numbered 1. Opening and cancelling both
// start from this state, and Llena_Transferencias relies on it because it only adds rows.
void frmSec4_1B::Configura_Grid() {
  mshGrid->Clear();
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetRows(4);
  mshGrid->SetCols(kColumnasSec4_1B);
  // A FlexGrid needs more rows and columns than it has fixed ones, so the totals are set before
  // the fixed counts.
  mshGrid->SetFixedCols(2);
  mshGrid->SetFixedRows(3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < kColumnasSec4_1B; ++c) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(r == 1 ? 16777215
                                       : (r < 3 ? mshGrid->BackColorFixed() : mshGrid->BackColor()));
      mshGrid->SetCellPicture(QPixmap());
    }
  mshGrid->SetRowHeight(0, 0);
  mshGrid->SetRowHeight(1, 1710);
  mshGrid->SetRowHeight(2, 100);
  // A FlexGrid merges neighbouring cells with equal text, so the same blank in columns 2 to 8 lets
  // the heading row join into one cell.
  for (int c = 2; c < kColumnasSec4_1B; ++c) mshGrid->SetTextMatrix(1, c, QStringLiteral(" "));
  mshGrid->SetMergeRow(1, true);
  for (int c = 0; c < kColumnasSec4_1B; ++c) mshGrid->SetColWidth(c, kAnchosSec4_1B[c]);
  Pon_Encabezado_Residuos(*mshGrid, 1, 2, kColumnasSec4_1B - 1, kAnchosSec4_1B, 1710, Dibuja_EncabezadoSec4_1B);
  mshGrid->SetRowHeight(kPrimeraFila, kAltoRenglonSec4_1B);
  Edicion->Prepara_Copia();
  // The formatting loop moved the current cell, so it is put back on the first editable one.
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(2);
  mshGrid->SetTextMatrix(kPrimeraFila, 1, QStringLiteral("1"));
}

// A waste without transfers keeps the empty row left by Configura_Grid, ready for typing.
void frmSec4_1B::Llena_Transferencias() {
  const core::LlenadoEntero llenado(*this);
  auto& g = core::G();
  const QList<Transferencia> transferencias = Lee_Transferencias(g.gdbBase, g.gsReporte[0], mlClaveResiduo);
  // The grid takes all its rows at once: adding them one by one renumbered from every row above,
  // which made a waste with many transfers open in time that grew with the square of them.
  if (transferencias.size() > 1) {
    mshGrid->SetRedraw(false);
    mshGrid->SetRows(kPrimeraFila + int(transferencias.size()));
    // Five transfers make 8 rows, 3 to 7 holding data. Row 3 already has its height from
    // Configura_Grid, so the loop starts at row 4.
    for (int fila = kPrimeraFila + 1; fila < mshGrid->Rows(); ++fila)
      mshGrid->SetRowHeight(fila, kAltoRenglonSec4_1B);
    mshGrid->SetRedraw(true);
  }
  int fila = kPrimeraFila;
  for (const Transferencia& t : transferencias) {
    // The index in celdas is the grid column, and column 1 brings the stored number, which
    // replaces the provisional 1.
    for (int c = 1; c < kColumnasSec4_1B; ++c) mshGrid->SetTextMatrix(fila, c, t.celdas[c]);
    ++fila;
  }
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(2);
}

// Drops unsaved edits by reading the database again, then takes the result as the saved content so
// that closing does not ask about it.
void frmSec4_1B::Recarga_Transferencias() {
  const core::LlenadoEntero llenado(*this);
  Configura_Grid();
  Llena_Transferencias();
  cambios_.Toma_Guardado();
}

// Numbers the new row after the highest number present, not by counting rows: if 2 was deleted and
// 1 and 3 remain, the next is 4, while a count would repeat 3. The new row becomes the current
// one.
void frmSec4_1B::Agrega_Renglon_Vacio() {
  int n = 1;
  for (int r = 2; r < mshGrid->Rows(); ++r) {
    const int valor = core::Entero_Guardado(mshGrid->TextMatrix(r, 1));
    if (valor >= n) n = core::Entero_Siguiente(valor);
  }
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRowHeight(fila, kAltoRenglonSec4_1B);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(2);
  mshGrid->SetTextMatrix(fila, 1, QString::number(n));
}

void frmSec4_1B::cmdComando_Click(int Index) {
  switch (Index) {
    case 0:
      core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
      // Moving the focus to the grid makes an open unit list lose it and close before the rows are
      // read.
      mshGrid->SetFocus();
      Guarda_Transferencias(mlClaveResiduo);
      break;
    case 1:
      Agrega_Renglon_Vacio();
      break;
    case 2:
      Eliminar_Renglon_A_Grid();
      break;
    case 3:
      Recarga_Transferencias();
      break;
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

// Sorts the rows into complete ones, which are written in a single call, and omitted ones, which
// are marked and stay in the grid. Returns false only when the write fails; omitted rows still
// give true, after a message.
bool frmSec4_1B::Guarda_Transferencias(int residuo) {
  QList<Transferencia> completas;
  // The rows left out stay unsaved edits.
  QStringList omitidas;
  bool omitida = false;
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r) {
    mshGrid->SetRow(r);
    // Clears the marks of an earlier attempt before this row is checked again, so a corrected cell
    // does not stay marked.
    Edicion->Color_Renglon(QStringLiteral("Blanco"));
    Transferencia t;
    t.numero = core::Entero_Guardado(mshGrid->TextMatrix(r, 1));
    bool falta = false, vacia = true;
    for (int c = 2; c < kColumnasSec4_1B; ++c) {
      mshGrid->SetCol(c);
      t.celdas[c] = mshGrid->Text();
      if (!t.celdas[c].isEmpty()) vacia = false;
      // Columns 2 to 5 and 8 are required; 6 and 7, the collection centre and the second carrier,
      // may be empty. A row with only column 7 filled is not empty but still lacks data, so it is
      // omitted.
      if (t.celdas[c].isEmpty() && (c <= 5 || c == 8)) {
        Edicion->Color_Celda(QStringLiteral("FaltaDato"));
        falta = true;
      }
    }
    if (vacia) Edicion->Color_Renglon(QStringLiteral("Problema"));
    if (vacia || falta) {
      omitida = true;
      omitidas << Contenido_Renglon(r);
      continue;
    }
    completas << t;
  }
  auto& g = core::G();
  // The sec4 qualifier is needed inside the order: without it the name would resolve to this
  // class's own method instead of the function that writes to the database.
  const bool guardado = ui::Ejecuta_Orden(
      ui::ClaseOrden::Guardado, QStringLiteral("frmSec4_1B Guardar"),
      [&] { sec4::Guarda_Transferencias(g.gdbBase, g.gsReporte[0], residuo, completas); },
      [&](const std::exception& e) {
        // A waste that is no longer stored gets its own message and returns before the log entry,
        // as checking the quantities would not help the user.
        if (dynamic_cast<const ResiduoInexistente*>(&e)) {
          ui::MsgBox(
              QStringLiteral("El residuo de estas transferencias ya no está guardado en la tabla 4.2.1; "
                             "no se guardó la información."),
              ui::vbOKOnly | ui::vbCritical, QStringLiteral("No se guardó la información"));
          return;
        }
        core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                               core::Descripcion_Error(e) + QStringLiteral(". Transferencias del residuo ") +
                               QString::number(residuo));
        // A quantity or a year that is no number, or a year too large, says which and why.
        QString mensaje = QStringLiteral("Verificar los datos de cantidades de transferencia de residuos.");
        if (core::Numero_Error(e) == 13 || core::Numero_Error(e) == 6)
          mensaje += QStringLiteral("\r\n") + core::Descripcion_Error(e);
        ui::MsgBox(mensaje, ui::vbOKOnly | ui::vbCritical, QStringLiteral("No se guardó la información"));
      });
  if (!guardado) return false;
  // Runs only after a successful write. After a failure the earlier saved content stays in place,
  // so the edits still count as pending.
  cambios_.Toma_Guardado_Salvo(omitidas);
  if (omitida)
    ui::MsgBox(QStringLiteral("No se guardó la información de las filas marcadas por falta de información"),
               ui::vbOKOnly);
  return true;
}

void frmSec4_1B::Eliminar_Renglon_A_Grid() {
  const int fila = mshGrid->Row();
  if (fila < kPrimeraFila) return;
  if (ui::MsgBox(QStringLiteral("Una vez eliminada la transferencia no podrá recuperar la información de la "
                                "misma, ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Aviso")) == ui::vbNo)
    return;
  auto& g = core::G();
  // The text is read before the row is cleared or removed, since afterwards it could not be taken
  // out of the saved content, and the missing row would look like an unsaved change.
  const QString borrada = Contenido_Renglon(fila);
  Elimina_Transferencia(g.gdbBase, g.gsReporte[0], mlClaveResiduo,
                        core::Entero_Guardado(mshGrid->TextMatrix(fila, 1)));
  cambios_.Quita_Guardado(borrada);
  // A FlexGrid cannot remove its last non-fixed row, so with 4 rows in total the cells are emptied
  // instead. Column 1 keeps its number for the next transfer typed there.
  if (mshGrid->Rows() == kPrimeraFila + 1) {
    for (int c = 2; c < kColumnasSec4_1B; ++c) mshGrid->SetTextMatrix(fila, c, QString());
  } else {
    mshGrid->RemoveItem(fila);
  }
}

void frmSec4_1B::Abre_Editor_Transferencia(int KeyAscii) {
  // The guarded pointer turns null if the editor is destroyed during PopupNow, and the opening key
  // is then not passed on.
  QPointer<emergentes::frmSec4_1Pop2> editor = new emergentes::frmSec4_1Pop2();
  editor->PopupNow(*this, *mshGrid, 0);
  if (editor) editor->Teclea_Apertura(KeyAscii);
}

// Keys on the heading and Escape open nothing. In columns 2 to 4 an in-place editor replaces the
// whole cell with one piece, so a cell with further entries goes to the transfer-cell editor,
// where they are not lost.
void frmSec4_1B::mshGrid_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape || mshGrid->Row() < kPrimeraFila) return;
  // The key that opens an editor is its first: "25" typed on a quantity is 25, never 5.
  const int tecla = KeyAscii;
  const int c = mshGrid->Col();
  const QString texto = mshGrid->Text();
  const bool varias = !Resto_Celda(texto).isEmpty();
  if (c == 2 || c == 4) {
    if (varias) {
      Abre_Editor_Transferencia(tecla);
      return;
    }
    Edicion->Abre_Editor(c == 2 ? QStringLiteral("C") : QStringLiteral("E"),
                         c == 4 && texto.isEmpty() ? 4 : 30, Valor_Unico(texto), tecla);
  } else if (c == 3) {
    if (varias) {
      Abre_Editor_Transferencia(tecla);
      return;
    }
    // Chosen while hidden, so that preselecting writes nothing into the cell.
    Cierra_Lista();
    if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(*lstCATUNID, Valor_Unico(texto), true);
    core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstCATUNID, mshGrid->Row(), c);
    if (lstCATUNID->isVisible() && lstCATUNID->isEnabled()) lstCATUNID->SetFocus();
    core::Inicia_Lista_Con_Tecla(*lstCATUNID, tecla);
  } else if (c >= 5 && c <= 8) {
    Abre_Editor_Transferencia(tecla);
  }
}

// Unlike a key press, a double click opens the transfer-cell editor even for a single quantity,
// unit or year. The 0 stands for no key typed.
void frmSec4_1B::mshGrid_DblClick() {
  if (mshGrid->Row() < kPrimeraFila) return;
  if (mshGrid->Col() >= 2 && mshGrid->Col() <= 8) Abre_Editor_Transferencia(0);
}

// Each choice is written to the current cell at once: an entry "kg Kilogramo" becomes "[Unid1:kg]
// ". Changes made while the list is hidden are ignored, which lets the form preselect or clear a
// choice without touching the cell.
void frmSec4_1B::lstCATUNID_Click() {
  if (lstCATUNID->isHidden()) return;
  if (lstCATUNID->ListIndex() < 0) {
    mshGrid->SetText(QString());
    return;
  }
  const QString texto = lstCATUNID->Text();
  const int blanco = texto.indexOf(QLatin1Char(' '));
  const QString abreviatura = (blanco < 0 ? texto : texto.left(blanco)).trimmed();
  mshGrid->SetText(QStringLiteral("[Unid1:") + abreviatura + QStringLiteral("] "));
}

void frmSec4_1B::Cierra_Lista() {
  // Hidden first, so that clearing the choice does not empty the cell.
  lstCATUNID->hide();
  lstCATUNID->SetListIndex(-1);
}

// Escape closes the list without restoring the cell, so a choice already clicked stays. Both keys
// are set to zero once handled.
void frmSec4_1B::lstCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    Cierra_Lista();
    mshGrid->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyReturn) {
    // Closing before the focus moves means lstCATUNID_LostFocus finds the list already hidden and
    // does nothing.
    Cierra_Lista();
    mshGrid->SetFocus();
    core::Avanza_Con_Enter(
        *mshGrid,
        [this] {
          // The added row becomes the current one at column 2, where the next transfer begins.
          Agrega_Renglon_Vacio();
          mshGrid->SetRow(mshGrid->Row() + 1 < mshGrid->Rows() ? mshGrid->Row() + 1 : mshGrid->Row());
        },
        2);
    KeyAscii = 0;
  }
}

void frmSec4_1B::lstCATUNID_LostFocus() {
  if (!lstCATUNID->isHidden()) Cierra_Lista();
}

// The opener leaves its request in gsSeleccion: the waste number in 0, its form name in 1 and its
// row in 2. No window is created if that form is not found or the waste number is not an integer.
void Registra_Forma_Transferencias() {
  core::Registra_Forma(kNombreSec4_1B, []() -> ui::Forma* {
    auto& g = core::G();
    ui::Forma* opener = ui::Forms::Busca(g.gsSeleccion[1]);
    bool ok = false;
    // A failed conversion also yields 0, so the flag, not the value, decides whether the number is
    // usable.
    const int residuo = g.gsSeleccion[0].toInt(&ok);
    if (!opener || !ok) return nullptr;
    auto* forma = new frmSec4_1B();
    forma->SetLiberarAlDescargar(true);
    forma->PopupNow(*opener, opener->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid")), residuo,
                    g.gsSeleccion[2].toInt());
    return forma;
  });
}

}  // namespace zqv::sec4
