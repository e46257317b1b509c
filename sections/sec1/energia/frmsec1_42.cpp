#include "sections/sec1/energia/frmsec1_42.h"

#include <QHash>
#include <QFont>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/energia/CriteriosEnergia.h"

namespace zqv::seccion1 {

namespace {

using core::G;

constexpr int kAnchoColumna = 1800;
// A quantity is a number other than zero; its zero is refused once typed whole, so "0.5" can be
// typed through its leading "0".
const core::ReglaNumero kReglaCantidad{.distintoDeCero = true};

// Layout, in twips.
constexpr int kAnchoSec1_42 = 7300;
constexpr int kAltoSec1_42 = 4800;

std::vector<FormaConsumoEnergia::Opcion> OpcionesSec1_42() {
  return {{QStringLiteral("Suministro Externo"), QStringLiteral("SE"), 0x00596235, true},
          {QStringLiteral("Autogeneración"), QString(), 0x00000080, false}};
}

}  // namespace

frmsec1_42::frmsec1_42() : FormaConsumoEnergia(QStringLiteral("frmsec1_42"), OpcionesSec1_42()) {
  Crea_Controles();
  connect(Text1, &ui::TextBox::KeyPress, this, &frmsec1_42::Text1_KeyPress);
  connect(Text1, &ui::TextBox::Change, this, &frmsec1_42::Text1_Change);
  connect(List1, &ui::ListBox::KeyPress, this, &frmsec1_42::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this, &frmsec1_42::List1_DblClick);
}

void frmsec1_42::Crea_Controles() {
  SetCaption(QStringLiteral("1.4.2 Consumo anual, autogeneración y transferencia de energía eléctrica."));
  Move(0, 0, kAnchoSec1_42, kAltoSec1_42);
  lblTitulo1 =
      Crea_Titulo(QStringLiteral("lblTitulo1"), QStringLiteral("1.4 Consumo energético"), 60, kAnchoSec1_42);
  lblTitulo2 = Crea_Titulo(QStringLiteral("lblTitulo2"),
                           QStringLiteral("1.4.2 Consumo anual, de energía eléctrica"), 390, kAnchoSec1_42);
  Shape1->Move(120, 780, 2280, 1500);
  optTipoConsumo(0)->Move(240, 1080, 2040, 300);
  optTipoConsumo(1)->Move(240, 1500, 2040, 300);
  Label1->SetCaption(QStringLiteral("Consumo Anual"));
  Label1->Move(2640, 810, 3720, 255);
  Line1->SetPuntos(2520, 1095, kAnchoSec1_42 - 240, 1095);
  Shape2->Move(2520, 780, kAnchoSec1_42 - 2760, 2220);
  mshGrid->Move(2640, 1200, 280 + 2 * kAnchoColumna + 120, 1680);
  Shape3->Move(120, 3150, kAnchoSec1_42 - 360, 720);
  int izquierda = 240;
  for (ui::CommandButton* b : {cmdGuardar, cmdEliminar, cmdCancelar, cmdCerrar}) {
    b->Move(izquierda, 3225, 1290, 570);
    izquierda += 1530;
  }
  cmdAgregar->Move(240, 3225, 1290, 570);
  cmdAgregar->SetVisible(false);
  Text1->SetMaxLength(13);
  List1->Move(0, 0, kAnchoColumna, 840);
}

void frmsec1_42::Form_Load() {
  auto& g = G();
  if (g.gsReporte[0].isEmpty()) return;
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Configura_Botones_Forma(*this, 231);
  bModificado = false;
  core::Llena_Combo_Clave_Descripcion(
      *List1, QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('14')"), 0, 1);
  core::Quita_Elementos_De_Lista(*List1, QStringLiteral("Mj,j"), true);
  Abre_Area(0);
}

void frmsec1_42::Al_Cambiar_Area() { cmdAgregar->SetVisible(false); }

// --- Grid ---

void frmsec1_42::Configura_Grid() {
  Arma_Grid({QStringLiteral("Cantidad"), QStringLiteral("Unidad")},
            [](const QString&) { return kAnchoColumna; });
}

void frmsec1_42::Muestra_Renglon(int fila, const Consumo& c) {
  mshGrid->SetTextMatrix(fila, 1, core::Texto_Campo(c.cantidad));
  mshGrid->SetTextMatrix(fila, 2, c.unidad);
}

bool frmsec1_42::Renglon_Incompleto(int fila) const { return Celda_Vacia(fila, 1) || Celda_Vacia(fila, 2); }

bool frmsec1_42::Lee_Renglon(int fila, Consumo& c) {
  if (Renglon_Incompleto(fila)) return false;
  // The area stands in the fuel column; the quantity column holds a number, whatever the cell
  // was typed as.
  c.combustible = sArea;
  c.cantidad = core::Lee_Numero(mshGrid->TextMatrix(fila, 1)).valor;
  c.unidad = mshGrid->TextMatrix(fila, 2).trimmed();
  return true;
}

void frmsec1_42::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  const int tecla = KeyAscii;
  KeyAscii = 0;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  if (fila < 1) return;
  if (col == 1) {
    Fija_Celda_Editor(fila, col);
    core::Ubica_Control_En_Celda(*mshGrid, *Text1, fila, col);
    if (Text1->isVisible() && Text1->isEnabled()) core::Inicia_Editor_Texto(*Text1, mshGrid->Text(), tecla);
  } else if (col == 2) {
    Fija_Celda_Editor(fila, col);
    core::Muestra_Lista_Bajo_Celda(*mshGrid, *List1, fila, col);
    core::Inicia_Lista_Con_Tecla(*List1, tecla);
  } else {
    return;
  }
  Marca_Modificado();
  bModificado = true;
}

// --- Quantity box ---

void frmsec1_42::Text1_KeyPress(int& KeyAscii) {
  switch (KeyAscii) {
    case core::kTeclaEscape:
      KeyAscii = 0;
      Text1->SetVisible(false);
      mshGrid->SetFocus();
      return;
    case core::kTeclaEnter:
      KeyAscii = 0;
      if (!core::Confirma_Numero(*Text1, kReglaCantidad)) return;
      mshGrid->SetText(Text1->Text().trimmed());
      Marca_Modificado();
      mshGrid->SetCol(2);
      Text1->SetVisible(false);
      Regla_Celda();
      mshGrid->SetFocus();
      return;
    default:
      core::Filtra_Tecla_Numero(*Text1, KeyAscii, kReglaCantidad);
  }
}

void frmsec1_42::Text1_Change() {
  if (!Text1->Visible()) return;
  // The box's key filter keeps out what cannot become a number; what it holds goes to the cell as
  // typed, and the save refuses a cell that is not a quantity.
  mshGrid->SetText(Text1->Text().trimmed());
  Marca_Modificado();
}

// --- Unit list ---

void frmsec1_42::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    mshGrid->SetTextMatrix(nFilaEditor, nColEditor, Valor_Lista());
    Marca_Modificado();
    List1->SetVisible(false);
    Regla_Celda();
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    List1->SetVisible(false);
    Regla_Celda();
    mshGrid->SetFocus();
  }
}

void frmsec1_42::List1_DblClick() {
  mshGrid->SetTextMatrix(nFilaEditor, nColEditor, Valor_Lista());
  Marca_Modificado();
  List1->SetVisible(false);
  if (mshGrid->Row() < mshGrid->Rows() - 1) mshGrid->SetRow(mshGrid->Row() + 1);
  mshGrid->SetCol(1);
  Regla_Celda();
  mshGrid->SetFocus();
}

// --- Save ---

void frmsec1_42::Guarda() {
  // A stored zero is left to criterion 53, which reports it; only what is not a number stops here.
  if (!core::Revisa_Numeros_Grid(*mshGrid, 1, {1}, core::kTituloCantidad)) {
    mshGrid->SetFocus();
    return;
  }
  if (Busca_Celda_Vacia()) {
    if (ui::MsgBox(
            QStringLiteral("Se detectaron datos faltantes, se eliminarán los renglones que no tengan la "
                           "información mínima") +
                core::kSaltoLinea + QStringLiteral("¿Desea continuar y eliminar los registros?"),
            ui::vbQuestion | ui::vbYesNo, QStringLiteral("Datos faltantes")) == ui::vbNo)
      return;
    mshGrid->SetFocus();
  }
  if (Verifica_Cantidad_Repetida()) {
    ui::MsgBox(
        QStringLiteral("Se detectaron datos repetidos") + core::kSaltoLinea + QStringLiteral("Verifique"),
        ui::vbOKOnly);
    return;
  }
  core::Guarda_Con_Criterios(
      QStringLiteral("frmsec1_42 Guardar"),
      // Undone, the window counts as unsaved what it counted so before the save.
      [this, antes = bModificado] { bModificado = antes; },
      [this] {
        Guarda_Consumos();
        Llena_Consumos();
        return true;
      },
      [] {
        core::Registra_Criterio(53, Cumple_Criterio_53(G().gsReporte[0]),
                                QStringLiteral("Verificar consumo de energía"));
      });
}

bool frmsec1_42::Busca_Celda_Vacia() {
  // A cell left holding a blank is as empty as one never filled: the write leaves its row out,
  // so the user is asked first.
  for (int fila = 1; fila < mshGrid->Rows(); ++fila)
    for (int col = 1; col <= 2; ++col) {
      if (!Celda_Vacia(fila, col)) continue;
      Resalta_Celda(fila, col, kColorAtencion);
      return true;
    }
  return false;
}

bool frmsec1_42::Verifica_Cantidad_Repetida() {
  // Rows grouped by their quantity in one pass (comparing every pair made the save of a large
  // table grow with the square of its rows). Each group ends coloured as the pairs left it: its
  // last row as the repeated one, the others for attention.
  QHash<QString, QList<int>> porCantidad;
  for (int fila = 1; fila < mshGrid->Rows(); ++fila)
    porCantidad[mshGrid->TextMatrix(fila, 1).toCaseFolded()] << fila;
  bool repetida = false;
  for (const QList<int>& filas : std::as_const(porCantidad)) {
    if (filas.size() < 2) continue;
    for (int k = 0; k < filas.size(); ++k)
      mshGrid->Pinta_Celda(filas.at(k), 1, k + 1 < filas.size() ? kColorAtencion : kColorRepetido);
    repetida = true;
  }
  return repetida;
}

}  // namespace zqv::seccion1
