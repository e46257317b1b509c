/*
 * Edits and saves the fuels burnt in one consumption area, on top of the grid, editors and storage
 * it inherits from FormaConsumoEnergia. A key on the grid opens the editor of the current column:
 * the fuel dialog, the quantity box or the unit list. Fija_Celda_Editor records the cell being
 * edited, and Marca_Modificado marks its row. Guarda checks the cells first, then gives
 * Guarda_Con_Criterios the steps that restore the modified flag, write and reload the area, and
 * check the rows before criterion 49 is registered. Form_Load fills the unit list before it opens
 * the first area.
 */
#include "sections/sec1/energia/frmsec1_4.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <algorithm>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RegistroCriterios.h"
#include "dialogs/frmLista1.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec1/energia/CriteriosEnergia.h"

namespace zqv::seccion1 {

namespace {

using core::G;

constexpr int kAltoRenglonSec1_4 = 288;

// Layout, in twips.
constexpr int kAnchoSec1_4 = 7900;
constexpr int kAltoSec1_4 = 6900;

// The position of an entry is its index in optTipoConsumo, so the three Move calls in
// Crea_Controles and Abre_Area(0), which opens PP, depend on this order.
std::vector<FormaConsumoEnergia::Opcion> OpcionesSec1_4() {
  return {{QStringLiteral("Proceso Productivo"), QStringLiteral("PP"), 0x00FF0000, true},
          {QStringLiteral("Servicios Auxiliares"), QStringLiteral("SA"), 0x000080FF, true},
          {QStringLiteral("Autogeneración de Energía Eléctrica"), QStringLiteral("AE"), 0x000000FF, true}};
}

}  // namespace

frmsec1_4::frmsec1_4() : FormaConsumoEnergia(QStringLiteral("frmsec1_4"), OpcionesSec1_4()) {
  Crea_Controles();
  connect(cmdAgregar, &ui::CommandButton::Click, this, &frmsec1_4::cmdAgregar_Click);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmsec1_4::Text1_KeyPress);
  connect(List1, &ui::ListBox::KeyPress, this, &frmsec1_4::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this, &frmsec1_4::List1_DblClick);
}

// Defined here because lista_ owns a frmLista1 that the header only declares; deleting it needs
// the complete type, which this file includes.
frmsec1_4::~frmsec1_4() = default;

void frmsec1_4::Crea_Controles() {
  SetCaption(QStringLiteral("1.4 Consumo energético"));
  Move(0, 0, kAnchoSec1_4, kAltoSec1_4);
  lblTituloprincipal =
      Crea_Titulo(QStringLiteral("lblTituloprincipal"), QStringLiteral("1.4 Consumo energético"), 60, kAnchoSec1_4);
  lblTitulo1 =
      Crea_Titulo(QStringLiteral("lblTitulo1"),
                  QStringLiteral("1.4.1 Consumo anual de combustibles para uso energético"), 390, kAnchoSec1_4);
  Label1->SetCaption(QStringLiteral("Área de Consumo"));
  Label1->Move(240, 810, 2400, 255);
  Shape1->Move(120, 750, kAnchoSec1_4 - 360, 720);
  optTipoConsumo(0)->Move(240, 1095, 2000, 300);
  optTipoConsumo(1)->Move(2280, 1095, 2160, 300);
  optTipoConsumo(2)->Move(4440, 1095, 3240, 300);
  Line1->SetPuntos(120, 1545, kAnchoSec1_4 - 240, 1545);
  Shape2->Move(120, 1620, kAnchoSec1_4 - 360, 3180);
  mshGrid->Move(240, 1710, kAnchoSec1_4 - 600, 3000);
  Shape3->Move(120, 4875, kAnchoSec1_4 - 360, 720);
  // Five buttons 1290 wide at steps of 1470 start at 240, 1710, 3180, 4650 and 6120; the last ends
  // at 7410, inside the frame, whose right edge is at 7660.
  int izquierda = 240;
  for (ui::CommandButton* b : {cmdGuardar, cmdAgregar, cmdEliminar, cmdCancelar, cmdCerrar}) {
    b->Move(izquierda, 4950, 1290, 570);
    izquierda += 1470;
  }
  lblMensajeAdj = new ui::Label(this, QStringLiteral("lblMensajeAdj"));
  lblMensajeAdj->SetWordWrap(true);
  lblMensajeAdj->Move(120, 5700, kAnchoSec1_4 - 360, 900);
  Text1->SetMaxLength(20);
  List1->Move(0, 0, 2000, 840);
}

void frmsec1_4::Form_Load() {
  auto& g = G();
  // Without a report key there are no rows to read, so the form stops before it touches the
  // database.
  if (g.gsReporte[0].isEmpty()) return;
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Configura_Botones_Forma(*this, 230);
  lblMensajeAdj->SetCaption(
      QStringLiteral("Adjuntar documentos escaneados de las autorizaciones correspondientes") +
      core::kSaltoLinea +
      QStringLiteral(
          "*    Adjuntar Autorización-KAMBIROT de  la empresa formuladora o nombre (archivo escaneado).") +
      core::kSaltoLinea +
      QStringLiteral("**  Adjuntar Autorización-KAMBIROT para reciclaje energético (archivo escaneado)."));
  bModificado = false;
  core::Llena_Combo_Clave_Descripcion(
      *List1,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','5','8','12')"), 0,
      1);
  Abre_Area(0);
  // Rows of an area code no longer offered are dropped whenever the table is opened.
  g.gdbBase.Execute(QStringLiteral("DELETE FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = 'PS'"),
                    {g.gsReporte[0]}, db::dbFailOnError);
}

void frmsec1_4::Al_Descargar() {
  // The fuel dialog is null until column 1 has been edited once. A failure while it unloads is
  // swallowed so that this form can still finish its own unload.
  if (!lista_) return;
  try {
    lista_->Unload();
  } catch (...) {
  }
}

// --- Grid ---

void frmsec1_4::Configura_Grid() {
  // Headings are measured in the form's font and converted from pixels to twips. A column gets
  // half its heading's width plus 500, so a heading of 3000 twips gives a column of 2000.
  const QFontMetrics medida(font());
  Arma_Grid({QStringLiteral("Tipo de Combustible"), QStringLiteral("Cantidad de Consumo Anual"),
             QStringLiteral("Unidad de Consumo Anual")},
            [&](const QString& h) { return ui::PixelesATwips(medida.horizontalAdvance(h)) / 2 + 500; });
}

// Fuel and detail share column 1, joined by a colon; Lee_Renglon splits them again, so both must
// keep the same separator.
void frmsec1_4::Muestra_Renglon(int fila, const Consumo& c) {
  QString combustible = c.combustible;
  if (!c.especifica.isEmpty()) combustible += QLatin1Char(':') + c.especifica;
  mshGrid->SetTextMatrix(fila, 1, combustible);
  mshGrid->SetTextMatrix(fila, 2, core::Texto_Campo(c.cantidad));
  mshGrid->SetTextMatrix(fila, 3, c.unidad);
}

// Paints each missing cell instead of stopping at the first, so the user sees both. Column 2 is
// left out here; Revisa_Celdas_Vacias is what asks for a blank quantity.
bool frmsec1_4::Marca_Celdas_Vacias(int fila) {
  bool vacia = false;
  for (int col : {1, 3}) {
    if (!Celda_Vacia(fila, col)) continue;
    mshGrid->Pinta_Celda(fila, col, core::kColorIncompleto);
    vacia = true;
  }
  return vacia;
}

bool frmsec1_4::Lee_Renglon(int fila, Consumo& c) {
  if (Marca_Celdas_Vacias(fila)) return false;
  const QString combustible = mshGrid->TextMatrix(fila, 1);
  // The first colon divides the cell: "Otro:bagazo" gives the fuel "Otro" and the detail "bagazo".
  // Further colons stay in the detail, and without a colon the detail is empty.
  const int dosPuntos = combustible.indexOf(QLatin1Char(':'));
  c.combustible = (dosPuntos < 0 ? combustible : combustible.left(dosPuntos)).trimmed();
  c.especifica = dosPuntos < 0 ? QString() : combustible.mid(dosPuntos + 1).trimmed();
  c.cantidad = core::Lee_Numero(mshGrid->TextMatrix(fila, 2)).valor;
  c.unidad = mshGrid->TextMatrix(fila, 3).trimmed();
  return true;
}

void frmsec1_4::Agrega_Renglon() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  for (int r = 1; r < mshGrid->Rows(); ++r) mshGrid->SetRowHeight(r, kAltoRenglonSec1_4);
  const int nueva = mshGrid->Rows() - 1;
  // The new row must be current before Marca_Modificado, which puts the pencil on the current row.
  // The modified flag is set apart because that call leaves it alone.
  mshGrid->SetRow(nueva);
  Marca_Modificado();
  bModificado = true;
  mshGrid->SetCol(1);
  mshGrid->SetTextMatrix(nueva, 0, QString());
  mshGrid->SetFocus();
}

void frmsec1_4::cmdAgregar_Click() { Agrega_Renglon(); }

void frmsec1_4::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  // The key is kept for the editor, which starts with it, and then cleared so that the grid does
  // not handle it as well.
  const int tecla = KeyAscii;
  KeyAscii = 0;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  if (fila < 1) return;
  switch (col) {
    case 1:
      Fija_Celda_Editor(fila, col);
      dialogos::Abre_Dialogo_Lista(*this, lista_).Teclea_Apertura(tecla);
      break;
    case 2:
      Ubica_Texto_En_Celda(fila, col);
      if (Text1->isVisible() && Text1->isEnabled()) core::Inicia_Editor_Texto(*Text1, mshGrid->Text(), tecla);
      break;
    case 3:
      // The list starts on the unit already in the cell, so confirming without moving keeps it;
      // the selection is made before the typed key is applied.
      if (!mshGrid->Text().isEmpty()) core::Selecciona_Elemento_Lista(*List1, mshGrid->Text(), true);
      Ubica_Lista_Bajo_Celda(fila, col);
      core::Inicia_Lista_Con_Tecla(*List1, tecla);
      break;
    default:
      return;
  }
  // Opening an editor is enough to mark the row and set the flag, even if no value is entered.
  // Column 0 has returned by now and marks nothing.
  Marca_Modificado();
  bModificado = true;
}

void frmsec1_4::Ubica_Texto_En_Celda(int fila, int col) {
  Fija_Celda_Editor(fila, col);
  core::Ubica_Control_En_Celda(*mshGrid, *Text1, fila, col);
}

void frmsec1_4::Ubica_Lista_Bajo_Celda(int fila, int col) {
  Fija_Celda_Editor(fila, col);
  // The list is at least twice as wide as its column, and never narrower than it already was.
  List1->SetWidth(std::max(List1->Width(), 2 * mshGrid->ColWidth(col)));
  core::Muestra_Lista_Bajo_Celda(*mshGrid, *List1, fila, col);
  List1->raise();
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
}

void frmsec1_4::Avanza() {
  core::Avanza_Con_Enter(*mshGrid, [] {});
}

// --- Quantity box ---

void frmsec1_4::Text1_KeyPress(int& KeyAscii) {
  switch (KeyAscii) {
    case core::kTeclaEscape:
      KeyAscii = 0;
      // Escape writes nothing to the cell. The box is hidden before the grid takes the focus,
      // because losing the focus while visible would commit its value.
      Text1->SetVisible(false);
      Regla_Celda();
      mshGrid->SetFocus();
      return;
    case core::kTeclaEnter:
      KeyAscii = 0;
      // A refused number leaves the box open and the cell as it was. An accepted one goes to the
      // current cell, so it must be written before Avanza moves on.
      if (!core::Confirma_Numero(*Text1)) return;
      mshGrid->SetText(Text1->Text().trimmed());
      Marca_Modificado();
      Avanza();
      Text1->SetVisible(false);
      Regla_Celda();
      mshGrid->SetFocus();
      return;
    default:
      core::Filtra_Tecla_Numero(*Text1, KeyAscii);
  }
}

// --- Unit list ---

void frmsec1_4::Confirma_Lista(bool agregaRenglon) {
  // Written to the recorded editor cell rather than the current one, so the value lands where the
  // list was opened.
  mshGrid->SetTextMatrix(nFilaEditor, nColEditor, Valor_Lista());
  Marca_Modificado();
  // Hidden before the grid moves, so its loss of focus commits nothing twice.
  List1->SetVisible(false);
  // Must be worked out before the grid moves. With columns 0 to 3 and rows 0 to 2, Enter at row 2,
  // column 3 appends row 3; a double click there goes to Avanza instead.
  const bool ultimaCelda = mshGrid->Col() == mshGrid->Cols() - 1 && mshGrid->Row() == mshGrid->Rows() - 1;
  if (agregaRenglon && ultimaCelda)
    Agrega_Renglon();
  else
    Avanza();
  Regla_Celda();
  mshGrid->SetFocus();
}

void frmsec1_4::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Confirma_Lista(true);
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    List1->SetVisible(false);
    Regla_Celda();
    mshGrid->SetFocus();
  }
}

void frmsec1_4::List1_DblClick() { Confirma_Lista(false); }

// --- Save ---

void frmsec1_4::Guarda() {
  auto& g = G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  if (!core::Revisa_Numeros_Grid(*mshGrid, 1, {2}, QStringLiteral("Verifique la cantidad"))) {
    mshGrid->SetFocus();
    return;
  }
  // A single row may be the empty one a grid without data shows. If it has text it must be
  // complete; if not, saving clears the area's stored rows, so the user confirms first. The text
  // is tested untrimmed, so a cell of blanks counts as text and is then reported as missing.
  if (Renglones_Datos() == 1) {
    bool conTexto = false;
    for (int c = 1; c <= 3; ++c) conTexto = conTexto || !mshGrid->TextMatrix(1, c).isEmpty();
    if (conTexto) {
      if (Revisa_Renglones()) {
        mshGrid->SetFocus();
        return;
      }
    } else if (ui::MsgBox(
                   QStringLiteral("Esta acción implica borrar toda la información relacionada a esta tabla") +
                       core::kSaltoLinea + QStringLiteral("¿Desea continuar?"),
                   ui::vbInformation | ui::vbYesNo, QStringLiteral("Confirme")) == ui::vbNo) {
      return;
    }
  } else if (Revisa_Celdas_Vacias(true)) {
    // A blank quantity is asked for in a grid of many rows as in a single one, before the write
    // that would otherwise drop or zero it.
    mshGrid->SetFocus();
    return;
  }
  // The flag is captured by value before the write clears it, so an undone save can put it back.
  core::Guarda_Con_Criterios(
      QStringLiteral("frmsec1_4 Guardar"),
      // Undone, the window counts as unsaved what it counted so before the save.
      [this, antes = bModificado] { bModificado = antes; },
      [this] {
        Guarda_Consumos();
        Llena_Consumos();
        return true;
      },
      [&] {
        // A missing cell or a repeated fuel ends this step before criterion 49 is registered.
        if (Revisa_Renglones()) {
          mshGrid->SetFocus();
          return;
        }
        core::Registra_Criterio(49, Cumple_Criterio_49(g.gsReporte[0]),
                                QStringLiteral("Verificar relación entre Tablas"));
      });
}

// Repeated fuels are looked for only once no cell is empty, so blank cells are never taken for
// twins of each other.
bool frmsec1_4::Revisa_Renglones() { return Revisa_Celdas_Vacias(false) || Verifica_Combustible_Repetido(); }

bool frmsec1_4::Revisa_Celdas_Vacias(bool omiteVacios) {
  const QString mensajes[] = {QStringLiteral("Especifique el Tipo de Combustible. ") + core::kRetornoCarro +
                                  QStringLiteral("En caso de no aplicar escribir NA."),
                              QStringLiteral("Especifique la cantidad."),
                              QStringLiteral("Especifique la Unidad")};
  for (int fila = 1; fila < mshGrid->Rows(); ++fila)
    for (int col = 1; col <= 3; ++col) {
      // Leaves only the column loop and goes on with the next row. A row with fuel and unit but no
      // quantity is not skipped: it stops at column 2 with the second message.
      if (omiteVacios && Celda_Vacia(fila, 1) && Celda_Vacia(fila, 2) && Celda_Vacia(fila, 3)) break;
      if (!Celda_Vacia(fila, col)) continue;
      Resalta_Celda(fila, col, kColorAtencion);
      ui::MsgBox(mensajes[col - 1], ui::vbInformation, QStringLiteral("El campo no debe ir vacio"));
      return true;
    }
  return false;
}

bool frmsec1_4::Verifica_Combustible_Repetido() {
  // Rows grouped by their fuel in one pass (comparing every pair made the save of a large table
  // grow with the square of its rows). The pair met is the one a search row by row meets first:
  // the lowest row that has a twin, and its first twin, which is the row marked.
  QHash<QString, QList<int>> porCombustible;
  // Rows are added in ascending order, so the first of each group is its lowest. The whole cell is
  // compared without regard to case, so the same fuel with two different details is no repetition.
  for (int fila = 1; fila < mshGrid->Rows(); ++fila)
    porCombustible[mshGrid->TextMatrix(fila, 1).toCaseFolded()] << fila;
  int primera = -1, gemela = -1;
  // The hash has no fixed order, so the lowest first row is sought explicitly. With twins in rows
  // 3 and 4 and others in 2 and 5, primera is 2 and row 5 is marked.
  for (const QList<int>& filas : std::as_const(porCombustible))
    if (filas.size() > 1 && (primera < 0 || filas.at(0) < primera)) {
      primera = filas.at(0);
      gemela = filas.at(1);
    }
  if (primera < 0) return false;
  // Also makes the twin the current row, ready for Elimina_Renglon. The result is true whatever
  // the answer, so one pair is dealt with per save.
  Resalta_Celda(gemela, 1, kColorAtencion);
  if (ui::MsgBox(QStringLiteral("Este producto ya existe ") + core::kRetornoCarro +
                     QStringLiteral("¿Desea eliminar el renglon? "),
                 ui::vbExclamation | ui::vbYesNo, QStringLiteral("Nombre existente.")) == ui::vbYes)
    Elimina_Renglon();
  return true;
}

}  // namespace zqv::seccion1
