/*
 * Shows and edits the treatment table for one of eight handling types at a time. Choosing an
 * option button sets msTipo, which selects what Llena_Tabla reads and under which type
 * Guarda_Tabla stores. The base form supplies the grid and calls the overrides here for loading,
 * checking, formatting and opening editors. Quantity and efficiency use text boxes laid over the
 * cell, the unit a list and the methods a separate picker kept in frmPop1_. The text boxes and the
 * list write into the grid's current cell as they change, so that cell must stay the one being
 * edited.
 */
#include "sections/sec5/frmSec5_42.h"

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/frmSec5_42Pop1.h"

namespace zqv::sec5 {

namespace {

constexpr long kColorNoAplica = 14929634;

// The order has to agree with the kCol54 and kCol542 constants, by which the rest of the form
// addresses the cells.
std::vector<ColumnaBloques> ColumnasSec5_42() {
  return {
      {285, "", "", true},
      {0, "-", "-", true},
      {1830, "Nombre del residuo peligroso o material", "Nombre del residuo peligroso o material", true},
      {1500, "Sustancias ZOLP contenidas", "Nombre de la sustancia", false},
      {1500, "Sustancias ZOLP contenidas", "Clave o N° CAS", false},
      {1100, "Cantidad anual", "", false},
      {1010, "Unidad", "", false},
      {1010, "Clave del método", "", false},
      {945, "Eficiencia estimada (%)", "", false},
  };
}

// An efficiency lies between 0 and 100 %.
const core::ReglaNumero kReglaEficiencia{false, 100, {}};

}  // namespace

frmSec5_42::frmSec5_42()
    : FormaBloques(QStringLiteral("frmSec5_42"), kTituloTabla54,
                   QStringLiteral("5.4.2 Reutilización, reciclado, co-procesamiento, tratamiento y control de "
                                  "sustancias dentro del establecimiento y/o disposición final"),
                   ColumnasSec5_42(), 2) {
  using namespace zqv::ui;
  shapes_[0] = new Shape(this, QStringLiteral("Shape1"));
  // The type panel sits beside the grid: the window is wider than the prevention table's.
  SetWidth(14460);
  // The frame of the grid ends at 3630 + 10680 = 14310, inside the 14460 of the window; the frame
  // of the types ends at 60 + 3480 = 3540, just left of it.
  shapes_[0]->Move(3630, 840, 10680, 5880);
  shapes_[1] = new Shape(this, QStringLiteral("Shape2"));
  shapes_[1]->Move(60, 840, 3480, 4020);
  Coloca_Grid(3660);
  const auto& tipos = Tipos_Tratamiento();
  // Button i stands for entry i of Tipos_Tratamiento: optTratam_Click uses the same index to fetch
  // the code and the colour. The last button ends at 900 + 7 * 480 + 450 = 4710, within the
  // frame's bottom at 4860.
  for (int i = 0; i < 8; ++i) {
    optTratam[size_t(i)] = new OptionButton(this, QStringLiteral("optTratam"), QString::fromUtf8(tipos[i].titulo));
    optTratam[size_t(i)]->SetIndex(i);
    optTratam[size_t(i)]->Move(120, 900 + i * 480, 3360, 450);
    QPalette paleta = optTratam[size_t(i)]->palette();
    const unsigned c = tipos[i].color;
    // The colour is packed with red in the low byte, then green, then blue: 255 gives QColor(255,
    // 0, 0), pure red.
    paleta.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    optTratam[size_t(i)]->setPalette(paleta);
    connect(optTratam[size_t(i)], &OptionButton::Click, this, [this, i] { optTratam_Click(i); });
  }
  // Packed the same way: red 248, green 245, blue 252.
  const long fondoEditor = 248 + 256 * 245 + 65536 * 252;
  txtCantidad = new TextBox(this, QStringLiteral("txtCantidad"));
  txtCantidad->SetMaxLength(11);
  txtCantidad->SetBackColor(fondoEditor);
  txtPorcent = new TextBox(this, QStringLiteral("txtPorcent"));
  txtPorcent->SetMaxLength(6);
  txtPorcent->SetBackColor(fondoEditor);
  lstCATUNID = new ListBox(this, QStringLiteral("lstCATUNID"));
  lstCATUNID->Move(0, 0, 2400, 1200);
  lstCATUNID->SetBackColor(fondoEditor);
  Oculta_Editores_Propios();
  connect(txtCantidad, &TextBox::Change, this, &frmSec5_42::txtCantidad_Change);
  connect(txtCantidad, &TextBox::KeyPress, this, &frmSec5_42::txtCantidad_KeyPress);
  connect(txtPorcent, &TextBox::Change, this, &frmSec5_42::txtPorcent_Change);
  connect(txtPorcent, &TextBox::KeyPress, this, &frmSec5_42::txtPorcent_KeyPress);
  connect(lstCATUNID, &ListBox::Click, this, &frmSec5_42::lstCATUNID_Click);
  connect(lstCATUNID, &ListBox::KeyPress, this, &frmSec5_42::lstCATUNID_KeyPress);
  connect(lstCATUNID, &ListBox::LostFocus, this, &frmSec5_42::lstCATUNID_LostFocus);
}

frmSec5_42::~frmSec5_42() = default;

void frmSec5_42::Carga_Listas() {
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID, QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','8','31')"),
      0, 1);
}

void frmSec5_42::Carga_Inicial() {
  optTratam[0]->SetValue(true);
  // An empty msTipo means that setting the button has not run the handler, so it is called
  // directly; otherwise the table would be read twice.
  if (msTipo.isEmpty()) optTratam_Click(0);
}

void frmSec5_42::optTratam_Click(int Index) {
  if (Index < 0 || Index > 7) return;
  // A refused change leaves here before the type, the code or the table is touched. On the first
  // choice there is no earlier button, hence the null.
  if (!Confirma_Cambio(tipoElegido_ < 0 ? nullptr : optTratam[size_t(tipoElegido_)], *optTratam[size_t(Index)]))
    return;
  // The file is taken for reading before the table on display changes.
  const core::LlenadoEntero llenado(*this, tipoElegido_ < 0 ? nullptr : optTratam[size_t(tipoElegido_)],
                                    *optTratam[size_t(Index)]);
  tipoElegido_ = Index;
  // The code must be in place before Llena_Tabla, which reads by it, and before the rows are
  // formatted, since Es_Reutilizacion tests it.
  msTipo = QString::fromLatin1(Tipos_Tratamiento()[Index].codigo);
  Cambia_Color_Tipo(long(Tipos_Tratamiento()[Index].color));
  // The picker writes to a cell of the table on display, so it is closed before the rows are
  // replaced by those of another type.
  if (frmPop1_ && frmPop1_->Abierto()) frmPop1_->Cierra();
  Llena_Tabla();
}

void frmSec5_42::Cambia_Color_Tipo(long color) {
  for (ui::Shape* s : shapes_) s->SetBorderColor(color);
  mshGrid->SetGridColor(color);
  mshGrid->SetGridColorFixed(color);
}

bool frmSec5_42::Es_Reutilizacion() const { return msTipo == QLatin1String("RE"); }

void frmSec5_42::Da_Formato_Renglon(int fila) {
  // Reuse has no method nor efficiency: the cells say so by their colour.
  if (!Es_Reutilizacion()) return;
  Pinta_Celda(fila, kCol542Eficiencia, kColorNoAplica);
  Pinta_Celda(fila, kCol542Metodo, kColorNoAplica);
}

void frmSec5_42::Llena_Tabla() {
  const core::LlenadoEntero llenado(*this);
  core::Globales& g = core::G();
  Muestra_Bloques(Lee_Tratamientos(g.gdbBase, g.gsReporte[0], msTipo));
}

bool frmSec5_42::Revisa_Numeros() {
  const QString titulo = QStringLiteral("Verifique la información");
  // The quantities are checked first; if one fails, && skips the efficiencies. An efficiency of
  // 120 fails by its rule, whose limit is 100.
  return core::Revisa_Numeros_Grid(*mshGrid, Primer_Renglon(), {kCol542Cantidad}, titulo) &&
         core::Revisa_Numeros_Grid(*mshGrid, Primer_Renglon(), {kCol542Eficiencia}, titulo, kReglaEficiencia);
}

void frmSec5_42::Guarda_Tabla(const std::vector<Bloque54>& bloques) {
  // Stored under the type in force, so msTipo must still be the one these rows were typed for;
  // optTratam_Click calls Confirma_Cambio before it changes it.
  Guarda_Tratamientos(core::G().gdbBase, core::G().gsReporte[0], msTipo, bloques);
}

// The result lists the columns still to be filled; an empty vector means the material is complete.
std::vector<int> frmSec5_42::Celdas_Material_Incompletas(const Renglon54& r) const {
  if (Sin_Llenar(r[kCol54Material])) return {kCol54Material};
  return {};
}

std::vector<int> frmSec5_42::Celdas_Sustancia_Incompletas(const Renglon54& r) const {
  return Celdas_Sustancia_Vacias542(r);
}

QString frmSec5_42::Mensaje_Repetidos() const {
  return QStringLiteral("Se detectaron datos repetidos, no se continuara con el guardado");
}

void frmSec5_42::Oculta_Editores_Propios() {
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad, txtPorcent, lstCATUNID})
    if (w) w->setVisible(false);
}

void frmSec5_42::Form_Unload(int& Cancel) {
  try {
    if (frmPop1_ && frmPop1_->Cargada()) frmPop1_->Unload();
  } catch (...) {
    // A picker that cannot close does not keep the table from closing.
  }
  // The picker was built on a reference to this form, so it is destroyed before the base goes on
  // unloading; standing outside the try, this also runs when Unload has thrown.
  frmPop1_.reset();
  FormaBloques::Form_Unload(Cancel);
}

// Puts the column's editor over the cell and starts it with the key that opened it: Enter when
// `enter` is set, otherwise the ANSI code of the typed character. Columns without a case open
// nothing.
void frmSec5_42::Abre_Editor(int fila, int col, const QString& texto, bool enter, QChar tecleado) {
  ui::FlexGrid& g = *mshGrid;
  auto abre_texto = [&](ui::TextBox& editor) {
    core::Ubica_Control_En_Celda(g, editor, fila, col);
    // After placing, the editor may still be hidden or disabled; it then gets neither the focus
    // nor the starting text.
    if (!editor.Visible() || !editor.Enabled()) return;
    editor.SetFocus();
    // The opening key is the editor's first key, through the editor's own rules.
    core::Inicia_Editor_Texto(editor, texto.trimmed(), enter ? core::kTeclaEnter : ui::CodigoAnsi(tecleado));
  };
  switch (col) {
    case kCol542Cantidad:
      abre_texto(*txtCantidad);
      break;
    case kCol542Unidad:
      core::Muestra_Lista_Bajo_Celda(g, *lstCATUNID, fila, col);
      if (lstCATUNID->Visible() && lstCATUNID->Enabled()) {
        // The cell's present unit is looked up in the list, so that the user starts from it.
        core::Selecciona_Elemento_Lista(*lstCATUNID, texto.trimmed(), true);
        lstCATUNID->SetFocus();
      }
      core::Inicia_Lista_Con_Tecla(*lstCATUNID, enter ? core::kTeclaEnter : ui::CodigoAnsi(tecleado));
      break;
    case kCol542Metodo:
      if (Es_Reutilizacion()) break;
      // Built on first use and kept for later openings until Form_Unload drops it.
      if (!frmPop1_) frmPop1_ = std::make_unique<frmSec5_42Pop1>(*this);
      // The picker's Despliega takes its starting ticks from this slot and clears it, so the text
      // has to be there before the picker is shown.
      core::G().gsSeleccion[0] = texto;
      core::G().gsSeleccion[1] = Name();
      core::Muestra_Control_Bajo_Celda(*this, g, *frmPop1_, fila, col);
      frmPop1_->SetFocus();
      Dibujo_De_Modificado();
      break;
    case kCol542Eficiencia:
      if (!Es_Reutilizacion()) abre_texto(*txtPorcent);
      break;
    default:
      break;
  }
}

void frmSec5_42::txtCantidad_Change() {
  // Changes to a hidden box are ignored, so resetting it does not overwrite whichever cell is
  // current.
  if (!txtCantidad->Visible()) return;
  mshGrid->SetText(txtCantidad->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmSec5_42::txtCantidad_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtCantidad, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    // A number that Confirma_Numero refuses keeps the editor open; an accepted one closes it and
    // passes the unit column as the next stop.
    if (core::Confirma_Numero(*txtCantidad)) Cierra_Editor_Texto(*txtCantidad, kCol542Unidad);
  } else {
    core::Filtra_Tecla_Numero(*txtCantidad, KeyAscii);
  }
}

void frmSec5_42::txtPorcent_Change() {
  if (!txtPorcent->Visible()) return;
  mshGrid->SetText(txtPorcent->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmSec5_42::txtPorcent_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtPorcent, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    if (!core::Confirma_Numero(*txtPorcent, kReglaEficiencia)) return;
    // The editor is closed on its own cell first, and only then does the current cell move on.
    Cierra_Editor_Texto(*txtPorcent, -1);
    Siguiente_Celda();
  } else {
    core::Filtra_Tecla_Numero(*txtPorcent, KeyAscii, kReglaEficiencia);
  }
}

void frmSec5_42::lstCATUNID_Click() {
  const int indice = lstCATUNID->ListIndex();
  if (!lstCATUNID->Visible() || indice < 0) return;
  // Only the code of the chosen entry goes into the cell, not its description.
  mshGrid->SetText(core::Codigo_De_Elemento(lstCATUNID->List(indice)));
  Dibujo_De_Modificado();
}

void frmSec5_42::lstCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    lstCATUNID->SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    // Hidden before the choice is cleared: lstCATUNID_Click ignores a hidden list, so the reset
    // cannot touch the cell.
    lstCATUNID->SetVisible(false);
    lstCATUNID->SetListIndex(-1);
    mshGrid->SetCol(kCol542Metodo);
    mshGrid->SetFocus();
  }
}

void frmSec5_42::lstCATUNID_LostFocus() {
  // The key handler hides the list before it moves the focus, so only a list left in another way
  // is still visible and needs closing.
  if (!lstCATUNID->Visible()) return;
  lstCATUNID->SetVisible(false);
  lstCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec5
