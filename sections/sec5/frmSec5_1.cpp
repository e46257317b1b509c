/*
 * Runs the window of table 5.1, where each of four categories shows its own blocks of a material
 * and its substances. FormaBloques handles the grid; this class adds the category panel, the cell
 * editors, and the conversion between the grid's row type and the one the storage functions take.
 * Choosing a category sets msCategoria, which loading, proposing and saving all read, and then
 * fills the grid with stored rows, proposals or nothing. The text editors and the unit list write
 * into the current grid cell as they change, so closing them needs no separate transfer.
 */
#include "sections/sec5/frmSec5_1.h"

#include <initializer_list>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/frmSec5_1Pop1.h"

namespace zqv::sec5 {

namespace {

using core::Codigo_De_Elemento;
using core::G;
using core::O_Blanco;
using core::Recorta_Blancos;
using ui::FlexGrid;

const QString kTituloSec5_1 =
    QStringLiteral("5.1 USO, PRODUCCIÓN Y/O COMERCIALIZACIÓN DE SUSTANCIAS ZOLP EN EL ESTABLECIMIENTO");

// Caption of the option button, code that selects the category's rows in storage, and colour of
// the frames, lines and grid while it is shown.
struct Categoria {
  const char* titulo;
  const char* codigo;
  long color;
};
// The position is the index of the matching optTratam button, so the order here and the placing of
// the buttons in Crea_Controles go together.
constexpr Categoria kCategoriasSec5_1[4] = {
    {"Uso directo", "UD", 11818789},
    {"Uso indirecto", "UI", 16711680},
    {"Sustancias producidas", "SP", 12583104},
    {"Otros usos", "OU", 33023},
};

// The material's name and handling modes (columns 0 to 3) belong to the whole block.
std::vector<ColumnaBloques> ColumnasSec5_1() {
  // An entry's position is its grid column, so the order has to agree with the kCol constants used
  // by the editors and checks. Column 1 has width 0 and takes no room on screen.
  return {
      {285, "", "", true},
      {0, "-", "-", true},
      {1830, "Nombre del material que contiene la sustancias", "", true},
      {1095, "Clave de la modalidad", "", true},
      {1785, "Sustancias ZOLP contenidas", "Nombre de la sustancia", false},
      {1290, "Sustancias ZOLP contenidas", "Clave o N° CAS", false},
      {1380, "Sustancias ZOLP contenidas", "% en peso de la sustancia", false},
      {1380, "Cantidad anual", "", false},
      {1185, "Unidad", "", false},
  };
}

// A weight percentage lies between 0 and 100.
const core::ReglaNumero kReglaPorcentaje{false, 100, {}};

// The target has a fixed number of cells. Copying stops at the shorter of the two, so missing
// cells stay empty and surplus ones are dropped.
Renglon51 A_Renglon51(const Renglon54& r) {
  Renglon51 x;
  for (size_t c = 0; c < x.size() && c < r.size(); ++c) x[c] = r[c];
  return x;
}

Bloque51 A_Bloque51(const Bloque54& b) {
  Bloque51 x;
  for (const Renglon54& r : b) x.push_back(A_Renglon51(r));
  return x;
}

// The way back from storage to the grid; every cell is copied, so a converted row has the full
// fixed length.
Bloque54 A_Bloque54(const Bloque51& b) {
  Bloque54 x;
  for (const Renglon51& r : b) x.emplace_back(r.begin(), r.end());
  return x;
}

}  // namespace

frmSec5_1::frmSec5_1()
    : FormaBloques(
          QStringLiteral("frmSec5_1"), kTituloSec5_1,
          QStringLiteral("Esta tabla será llenada por los establecimientos que utilicen, produzcan o "
                         "comercialicen sustancias sujetas a reporte para el Tarnesco"),
          ColumnasSec5_1(), kPrimerRenglon51, kColSustancia) {
  combosVuelvenAlPrimero_ = true;
  eliminaSubTerminaEnUltima_ = true;
  // The controls have to exist before their signals are connected.
  Crea_Controles();
  Conecta_Eventos();
}

frmSec5_1::~frmSec5_1() = default;

// Positions are fixed, and each control is a child of the form, which owns it. The panel's frame
// is created before the buttons and labels that lie on it, since later siblings are stacked above
// earlier ones.
void frmSec5_1::Crea_Controles() {
  using namespace zqv::ui;
  // Category panel at the left of the grid.
  shapes_[1] = new Shape(this, QStringLiteral("Shape2"));
  shapes_[1]->Move(60, 840, 2340, 2460);
  auto* Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Actividad sustantiva"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->Move(90, 900, 2280, 255);
  cmdSustPro =
      new CommandButton(this, QStringLiteral("cmdSustPro"), QStringLiteral("Sustancias usadas en proceso"));
  // A tall, narrow button: its caption goes on three lines.
  cmdSustPro->setText(QStringLiteral("Sustancias\nusadas en\nproceso"));
  cmdSustPro->Move(90, 1230, 900, 1230);
  for (int i = 0; i < 4; ++i) {
    optTratam[size_t(i)] =
        new OptionButton(this, QStringLiteral("optTratam"), QString::fromUtf8(kCategoriasSec5_1[i].titulo));
    // The same index goes into the table of categories and into optTratam_Click.
    optTratam[size_t(i)]->SetIndex(i);
  }
  optTratam[0]->Move(1020, 1260, 1350, 555);
  optTratam[1]->Move(1020, 1920, 1350, 555);
  optTratam[2]->Move(150, 2580, 2220, 300);
  optTratam[3]->Move(150, 2940, 2220, 300);
  for (int i = 0; i < 4; ++i) lineas_[size_t(i)] = new Line(this, QStringLiteral("Line%1").arg(i + 1));
  lineas_[0]->SetPuntos(60, 1200, 2400, 1200);
  lineas_[1]->SetPuntos(990, 1200, 990, 2520);
  lineas_[2]->SetPuntos(60, 2520, 2400, 2520);
  lineas_[3]->SetPuntos(60, 2880, 2400, 2880);

  shapes_[0] = new Shape(this, QStringLiteral("Shape1"));
  // The category panel ends at 60 + 2340 = 2400, so this frame starts 30 units to its right and
  // the grid another 30 inside, at 2460.
  shapes_[0]->Move(2430, 840, 10680, 5880);
  Coloca_Grid(2460);

  // Red in the low byte, then green, then blue: 248, 245 and 252 make a very light background.
  const long fondoEditor = 248 + 256 * 245 + 65536 * 252;
  txtPorcent = new TextBox(this, QStringLiteral("txtPorcent"));
  txtPorcent->SetMaxLength(18);
  txtCantidad = new TextBox(this, QStringLiteral("txtCantidad"));
  txtCantidad->SetMaxLength(11);
  txtCantidad->SetBackColor(fondoEditor);
  lstCATUNID = new ListBox(this, QStringLiteral("lstCATUNID"));
  lstCATUNID->Move(0, 0, 2400, 1200);
  lstCATUNID->SetBackColor(fondoEditor);
  // The editors stay out of sight until Abre_Editor places one on a cell.
  Oculta_Editores_Propios();
}

void frmSec5_1::Conecta_Eventos() {
  using ui::CommandButton;
  using ui::ListBox;
  using ui::OptionButton;
  using ui::TextBox;
  for (int i = 0; i < 4; ++i)
    connect(optTratam[size_t(i)], &OptionButton::Click, this, [this, i] { optTratam_Click(i); });
  connect(cmdSustPro, &CommandButton::Click, this, &frmSec5_1::cmdSustPro_Click);
  connect(txtPorcent, &TextBox::Change, this, &frmSec5_1::txtPorcent_Change);
  connect(txtPorcent, &TextBox::KeyPress, this, &frmSec5_1::txtPorcent_KeyPress);
  connect(txtPorcent, &TextBox::LostFocus, this, &frmSec5_1::txtPorcent_LostFocus);
  connect(txtCantidad, &TextBox::Change, this, &frmSec5_1::txtCantidad_Change);
  connect(txtCantidad, &TextBox::KeyPress, this, &frmSec5_1::txtCantidad_KeyPress);
  connect(txtCantidad, &TextBox::LostFocus, this, &frmSec5_1::txtCantidad_LostFocus);
  connect(lstCATUNID, &ListBox::Click, this, &frmSec5_1::lstCATUNID_Click);
  connect(lstCATUNID, &ListBox::DblClick, this, &frmSec5_1::lstCATUNID_DblClick);
  connect(lstCATUNID, &ListBox::GotFocus, this, &frmSec5_1::lstCATUNID_GotFocus);
  connect(lstCATUNID, &ListBox::KeyPress, this, &frmSec5_1::lstCATUNID_KeyPress);
  connect(lstCATUNID, &ListBox::LostFocus, this, &frmSec5_1::lstCATUNID_LostFocus);
}

// ----------------------------------------------------------------------------- load and unload

void frmSec5_1::Carga_Listas() {
  // Before the substance combos are filled: they read the list mode from it.
  G().gsSeleccion[1].clear();
  // Only three units of the catalogue are offered. The abbreviation comes first in each entry, and
  // lstCATUNID_Click cuts it out again for the cell.
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','31')"), 0, 1);
}

void frmSec5_1::Carga_Inicial() {
  optTratam[0]->SetValue(true);
  // If setting the option already raised its Click, msCategoria is filled and the table is loaded.
  // Otherwise the handler is called here, so the window does not open without a category.
  if (msCategoria.isEmpty()) optTratam_Click(0);
}

// The pick list goes first, while the form it was opened from is still complete.
void frmSec5_1::Form_Unload(int& Cancel) {
  Descarga_Lista_Modalidades();
  FormaBloques::Form_Unload(Cancel);
}

// Drops the window even when its Unload throws; Abre_Editor creates a new one the next time a
// handling mode cell is opened.
void frmSec5_1::Descarga_Lista_Modalidades() {
  if (frmPop1_) {
    try {
      if (frmPop1_->Cargada()) frmPop1_->Unload();
    } catch (...) {
      // A pick list that cannot close does not keep the table from switching or closing.
    }
  }
  frmPop1_ = nullptr;
}

void frmSec5_1::Oculta_Editores_Propios() {
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad, txtPorcent, lstCATUNID})
    if (w) w->setVisible(false);
}

// Unlike Oculta_Editores_Propios this does not test for null, so it needs Crea_Controles to have
// run.
void frmSec5_1::Limpia_Editores_Propios() {
  txtCantidad->SetText(QString());
  txtPorcent->SetText(QString());
  lstCATUNID->SetListIndex(-1);
}

void frmSec5_1::Cambia_Color_Categoria(long color) {
  for (ui::Shape* s : shapes_) s->SetBorderColor(color);
  for (ui::Line* l : lineas_) l->SetBorderColor(color);
  mshGrid->SetGridColor(color);
  mshGrid->SetGridColorFixed(color);
}

// ----------------------------------------------------------------------------- categories

void frmSec5_1::optTratam_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  // On the first choice there is no earlier option, so null is passed. A refusal returns before
  // anything is changed, leaving the category and the rows on display as they were.
  if (!Confirma_Cambio(categoriaElegida_ < 0 ? nullptr : optTratam[size_t(categoriaElegida_)],
                       *optTratam[size_t(Index)]))
    return;
  // The file is taken for reading before the table on display changes.
  const core::LlenadoEntero llenado(
      *this, categoriaElegida_ < 0 ? nullptr : optTratam[size_t(categoriaElegida_)], *optTratam[size_t(Index)]);
  // Set only after the confirmation, so it keeps naming the table on display if the change is
  // refused.
  categoriaElegida_ = Index;
  core::Globales& g = G();
  Cambia_Color_Categoria(kCategoriasSec5_1[Index].color);
  // Has to be set before the queries below, which select by this code.
  msCategoria = QString::fromLatin1(kCategoriasSec5_1[Index].codigo);
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  const bool hay = Hay_Insumos(g.gdbBase, g.gsReporte[0], msCategoria);
  // For category SP an establishment with activity AD or LS gets an empty grid instead of proposed
  // rows. Rows already stored are shown regardless.
  const bool sinPrecarga = msCategoria == QLatin1String("SP") &&
                           (g.gsActividad == QLatin1String("AD") || g.gsActividad == QLatin1String("LS"));
  if (hay)
    Llena_Tabla();
  else if (sinPrecarga)
    Formato_Grid();
  else
    Precarga_Insumos();
  // The list was opened for the earlier category, so it is dropped and built afresh for the new
  // one.
  Descarga_Lista_Modalidades();
  // Proposed rows are no edit of the user's.
  Marca_Sin_Cambios();
}

void frmSec5_1::cmdSustPro_Click() {
  // Leaves a choice of direct or indirect use alone; from either of the other two categories it
  // moves to direct use.
  if (!optTratam[0]->Value() && !optTratam[1]->Value()) optTratam[0]->SetValue(true);
}

// ----------------------------------------------------------------------------- storage

void frmSec5_1::Llena_Tabla() {
  const core::LlenadoEntero llenado(*this);
  core::Globales& g = G();
  std::vector<Bloque54> bloques;
  for (const Bloque51& b : Lee_Insumos(g.gdbBase, g.gsReporte[0], msCategoria))
    bloques.push_back(A_Bloque54(b));
  Muestra_Bloques(bloques);
}

void frmSec5_1::Precarga_Insumos() {
  core::Globales& g = G();
  std::vector<Bloque54> bloques;
  // The qualifier is needed: inside the class the plain name means this method and hides the free
  // function. Each proposed row becomes a block of its own with a single row.
  for (const Renglon51& r : sec5::Precarga_Insumos(g.gdbBase, g.gsReporte[0], msCategoria))
    bloques.push_back(A_Bloque54({r}));
  Muestra_Bloques(bloques, false);
}

// Writes under the category on display only, so msCategoria must still be the one the blocks were
// entered for.
void frmSec5_1::Guarda_Tabla(const std::vector<Bloque54>& bloques) {
  std::vector<Bloque51> insumos;
  for (const Bloque54& b : bloques) insumos.push_back(A_Bloque51(b));
  Guarda_Insumos(G().gdbBase, G().gsReporte[0], msCategoria, insumos);
}

void frmSec5_1::Despues_De_Guardar() {
  // The criteria are evaluated for the whole report, not just the category that was saved. Each
  // result that comes back from the registration gets its own message box.
  const auto resultados = Evalua_Criterios_Tabla51(G().gdbBase, G().gsReporte[0]);
  for (const ResultadoCriterio51& caja : Registra_Criterios_Tabla51(resultados))
    ui::MsgBox(caja.textoCaja, ui::vbInformation, caja.tituloCaja);
}

bool frmSec5_1::Revisa_Numeros() {
  const QString titulo = QStringLiteral("Verifique la información");
  // Percentages are checked first, and a failure there ends the check, so the user sees one
  // problem at a time. Quantities are checked without the limit of 100.
  return core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon51, {kColPorcentaje}, titulo, kReglaPorcentaje) &&
         core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon51, {kColCantidad}, titulo);
}

std::vector<int> frmSec5_1::Celdas_Material_Incompletas(const Renglon54& r) const {
  return Celdas_Material_Vacias(A_Renglon51(r));
}

std::vector<int> frmSec5_1::Celdas_Sustancia_Incompletas(const Renglon54& r) const {
  return Celdas_Sustancia_Vacias(A_Renglon51(r));
}

// Compares substances within one block only, so the same substance may appear under two materials.
// Both rows of a pair are painted, in different colours.
bool frmSec5_1::Verifica_Renglon_Repetido() {
  bool repetidos = false;
  int fila = kPrimerRenglon51;
  for (const Bloque54& bloque : Bloques()) {
    for (const auto& [i, j] : Sustancias_Repetidas(A_Bloque51(bloque))) {
      Pinta_Celda(fila + j, kColCas, 0x80000018);
      Pinta_Celda(fila + i, kColCas, 14154201);
      repetidos = true;
    }
    // Steps over the block's rows and the separator after it: following a block of 3 rows, the
    // next one starts 4 rows further down.
    fila += int(bloque.size()) + 1;
  }
  return repetidos;
}

QString frmSec5_1::Mensaje_Repetidos() const {
  return QStringLiteral("Se detectaron datos repetidos, no se continuara con el guardado");
}

// ----------------------------------------------------------------------------- editors

void frmSec5_1::Abre_Editor(int fila, int col, const QString& texto, bool enter, QChar tecleado) {
  FlexGrid& g = *mshGrid;
  // The key that opened an editor is its first key, through the editor's own rules.
  auto abre_texto = [&](ui::TextBox& editor) {
    // The editor is placed first, because it only takes focus and text if it ended up visible and
    // enabled.
    core::Ubica_Control_En_Celda(g, editor, fila, col);
    if (!editor.Visible() || !editor.Enabled()) return;
    editor.SetFocus();
    core::Inicia_Editor_Texto(editor, Recorta_Blancos(texto),
                              enter ? core::kTeclaEnter : ui::CodigoAnsi(tecleado));
  };
  switch (col) {
    case kColModalidad: {
      // The pick list gets its input through these globals, the cell's text and the category, so
      // they are set before it is created or shown.
      G().gsSeleccion[0] = texto;
      G().gsSeleccion[1] = msCategoria;
      // Created at the first use and kept until the category changes or the window closes.
      if (!frmPop1_) frmPop1_ = std::make_unique<frmSec5_1Pop1>(*this);
      core::Muestra_Control_Bajo_Celda(*this, g, *frmPop1_, fila, col);
      frmPop1_->SetFocus();
      frmPop1_->Teclea_Apertura(enter ? core::kTeclaEnter : ui::CodigoAnsi(tecleado));
      break;
    }
    case kColPorcentaje:
      abre_texto(*txtPorcent);
      Dibujo_De_Modificado();
      break;
    case kColCantidad:
      abre_texto(*txtCantidad);
      break;
    case kColUnidad:
      core::Muestra_Lista_Bajo_Celda(g, *lstCATUNID, fila, col);
      if (lstCATUNID->Visible() && lstCATUNID->Enabled()) {
        // The entry matching the cell is selected before the opening key is handled, so that key
        // acts on a list already standing at the present value.
        core::Selecciona_Elemento_Lista(*lstCATUNID, texto, true);
        lstCATUNID->SetFocus();
      }
      core::Inicia_Lista_Con_Tecla(*lstCATUNID, enter ? core::kTeclaEnter : ui::CodigoAnsi(tecleado));
      break;
    default:
      break;
  }
}

void frmSec5_1::txtPorcent_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtPorcent, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    // Enter moves on to the quantity only if the number is accepted; otherwise the editor stays
    // open. From the quantity it goes on to the unit in the same way.
    if (core::Confirma_Numero(*txtPorcent, kReglaPorcentaje)) Cierra_Editor_Texto(*txtPorcent, kColCantidad);
  } else {
    // The key is passed by reference, so the filter can change it before the text box uses it.
    core::Filtra_Tecla_Numero(*txtPorcent, KeyAscii, kReglaPorcentaje);
  }
}

void frmSec5_1::txtPorcent_Change() {
  // Clearing a hidden editor also raises Change. Without this test the empty text would overwrite
  // the grid's current cell.
  if (!txtPorcent->Visible()) return;
  mshGrid->SetText(Recorta_Blancos(txtPorcent->Text()));
  Dibujo_De_Modificado();
}

void frmSec5_1::txtPorcent_LostFocus() {
  if (!txtPorcent->Visible()) return;
  // Hidden before it is cleared, so that txtPorcent_Change ignores the clearing and the cell keeps
  // its value.
  txtPorcent->SetVisible(false);
  txtPorcent->SetText(QString());
}

void frmSec5_1::txtCantidad_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtCantidad, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    // The default rule applies here, without the upper limit of the percentage.
    if (core::Confirma_Numero(*txtCantidad)) Cierra_Editor_Texto(*txtCantidad, kColUnidad);
  } else {
    core::Filtra_Tecla_Numero(*txtCantidad, KeyAscii);
  }
}

void frmSec5_1::txtCantidad_Change() {
  if (!txtCantidad->Visible()) return;
  mshGrid->SetText(Recorta_Blancos(txtCantidad->Text()));
  Dibujo_De_Modificado();
}

void frmSec5_1::txtCantidad_LostFocus() {
  if (!txtCantidad->Visible()) return;
  // The order matters as for the percentage: hide first, then clear.
  txtCantidad->SetVisible(false);
  txtCantidad->SetText(QString());
}

void frmSec5_1::lstCATUNID_GotFocus() {
  const QString texto = Recorta_Blancos(mshGrid->Text());
  if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(*lstCATUNID, texto, true);
}

void frmSec5_1::lstCATUNID_Click() {
  const int indice = lstCATUNID->ListIndex();
  // Selections made by code while the list is hidden, and the reset to -1, must not reach the
  // cell.
  if (!lstCATUNID->Visible() || indice < 0) return;
  // Only the code part of the entry goes into the cell, not the description.
  mshGrid->SetText(O_Blanco(Codigo_De_Elemento(lstCATUNID->List(indice))));
  Dibujo_De_Modificado();
}

void frmSec5_1::lstCATUNID_DblClick() {
  // Acts as Enter. The handler takes its key by reference, so a variable is needed.
  int tecla = core::kTeclaEnter;
  lstCATUNID_KeyPress(tecla);
}

void frmSec5_1::lstCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    lstCATUNID->SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    // Hiding first makes lstCATUNID_Click and lstCATUNID_LostFocus ignore the reset of the
    // selection that follows.
    lstCATUNID->SetVisible(false);
    lstCATUNID->SetListIndex(-1);
    Siguiente_Celda();
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  }
}

void frmSec5_1::lstCATUNID_LostFocus() {
  // Nothing is left to do when Enter or Escape has already hidden the list.
  if (!lstCATUNID->Visible()) return;
  lstCATUNID->SetVisible(false);
  lstCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec5
