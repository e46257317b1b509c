/*
 * Edits a table of materials, each with its substances, as blocks of rows in one grid. The rows of
 * a block repeat the material's texts, shown as merged cells, and a zero-height separator row
 * divides it from the next block. Keys on the grid open an editor over the cell, and the editors
 * here write changes straight into the grid. The save closes them, checks numbers, gaps and
 * duplicates, then passes the blocks to Guarda_Tabla and reloads. While code moves the cursor,
 * mbEventosGrid is usually off, so that mshGrid_EnterCell does not redirect it.
 */
#include "sections/sec5/FormaBloques.h"

#include <QFont>
#include <initializer_list>

#include "core/ui/FiltroTeclas.h"
#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/RejillaBloques.h"
#include "sections/sec5/RejillaTabla5.h"

namespace zqv::sec5 {

namespace {

using core::G;
using core::O_Blanco;
using core::Recorta_Blancos;
using ui::FlexGrid;

const QString kBlanco = QStringLiteral(" ");

constexpr long kColorRepetidoFormaBloques = 14154201;
constexpr long kColorRepetidoGemelo = 0x80000018;
constexpr int kTeclaAbajo = 40;

}  // namespace

// primerRenglon has to be at least 2, since Formato_Grid puts titles in rows 0 and 1, and the CAS
// number has to sit in the column right after colNombre: the substance code reaches it as
// colNombre_ + 1. The controls are created before the events are connected because Conecta_Eventos
// uses their pointers.
FormaBloques::FormaBloques(const QString& nombre, const QString& titulo, const QString& subtitulo,
                           std::vector<ColumnaBloques> columnas, int primerRenglon, int colNombre)
    : Forma(nombre, true),
      columnas_(std::move(columnas)),
      primerRenglon_(primerRenglon),
      colNombre_(colNombre) {
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  Crea_Controles(titulo, subtitulo);
  Conecta_Eventos();
}

FormaBloques::~FormaBloques() = default;

void FormaBloques::Crea_Controles(const QString& titulo, const QString& subtitulo) {
  using namespace zqv::ui;
  SetCaption(titulo);
  Move(0, 0, 13260, 7800);
  auto* Label3 = new Label(this, QStringLiteral("Label3"), titulo);
  QFont letra = Label3->font();
  letra.setBold(true);
  letra.setPointSize(letra.pointSize() + 1);
  Label3->setFont(letra);
  Label3->Move(120, 90, 12960, 330);
  auto* Label2 = new Label(this, QStringLiteral("Label2"), subtitulo);
  Label2->setWordWrap(true);
  Label2->Move(120, 450, 12960, 375);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(2460, 870, 10620, 5820);

  cmdInserta = new CommandButton(this, QStringLiteral("cmdInserta"), QStringLiteral("Insertar sustancia"));
  cmdEliminaSub = new CommandButton(this, QStringLiteral("cmdEliminaSub"), QStringLiteral("Eliminar sustancia"));
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdAgregar = new CommandButton(this, QStringLiteral("cmdAgregar"), QStringLiteral("Agregar"));
  cmdEliminar = new CommandButton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
  cmdCancelar = new CommandButton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar"));
  // Comes after the grid and the seven buttons exist, since it places them all; the grid's
  // position set above is replaced here.
  Coloca_Grid(120);
  // Red, green and blue packed with red in the lowest byte: 248 + 62720 + 16515072 = 16578040.
  const long fondoEditor = 248 + 256 * 245 + 65536 * 252;
  txtMaterial = new TextBox(this, QStringLiteral("txtMaterial"));
  txtMaterial->SetMaxLength(60);
  txtMaterial->SetBackColor(fondoEditor);
  // Index 0 lists the CAS numbers and index 1 the wider substance names, both from CATSUS.
  for (int i = 0; i < 2; ++i) {
    cboCATSUSN[size_t(i)] = new ComboBox(this, QStringLiteral("cboCATSUSN"), vbComboSimple);
    cboCATSUSN[size_t(i)]->SetIndex(i);
    cboCATSUSN[size_t(i)]->Move(0, 0, i == 0 ? 2000 : 4500, 1740);
    cboCATSUSN[size_t(i)]->SetBackColor(fondoEditor);
  }
  cboCATTTRA = new ComboBox(this, QStringLiteral("cboCATTTRA"));
  cboCATTTRA->Move(0, 0, 1200, 315);
  for (QWidget* w : std::initializer_list<QWidget*>{txtMaterial, cboCATSUSN[0], cboCATSUSN[1], cboCATTTRA})
    w->setVisible(false);
}

void FormaBloques::Conecta_Eventos() {
  using ui::ComboBox;
  using ui::CommandButton;
  using ui::TextBox;
  connect(cmdGuardar, &CommandButton::Click, this, &FormaBloques::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &FormaBloques::cmdAgregar_Click);
  connect(cmdEliminar, &CommandButton::Click, this, &FormaBloques::cmdEliminar_Click);
  connect(cmdInserta, &CommandButton::Click, this, &FormaBloques::cmdInserta_Click);
  connect(cmdEliminaSub, &CommandButton::Click, this, &FormaBloques::cmdEliminaSub_Click);
  connect(cmdCancelar, &CommandButton::Click, this, &FormaBloques::cmdCancelar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &FormaBloques::cmdCerrar_Click);
  connect(mshGrid, &FlexGrid::EnterCell, this, &FormaBloques::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::KeyDown, this, &FormaBloques::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::KeyPress, this, &FormaBloques::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &FormaBloques::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::Scroll, this, &FormaBloques::mshGrid_Scroll);
  connect(txtMaterial, &TextBox::Change, this, &FormaBloques::txtMaterial_Change);
  connect(txtMaterial, &TextBox::KeyPress, this, &FormaBloques::txtMaterial_KeyPress);
  // The material's name takes no Tab: the name stays open for typing.
  ui::Descarta_Tab(*txtMaterial);
  connect(txtMaterial, &TextBox::LostFocus, this, &FormaBloques::txtMaterial_LostFocus);
  for (int i = 0; i < 2; ++i) {
    connect(cboCATSUSN[size_t(i)], &ComboBox::Click, this, [this, i] { cboCATSUSN_Click(i); });
    connect(cboCATSUSN[size_t(i)], &ComboBox::KeyPress, this, [this, i](int& k) { cboCATSUSN_KeyPress(i, k); });
    connect(cboCATSUSN[size_t(i)], &ComboBox::LostFocus, this, [this, i] { cboCATSUSN_LostFocus(i); });
  }
}

void FormaBloques::Coloca_Grid(int izquierda) {
  izquierdaGrid_ = izquierda;
  const int derecha = Width() - 180;
  mshGrid->Move(izquierda, 870, derecha - izquierda, 5820);
  // The command row ends at the grid's right edge at the latest: on a window narrowed to fit
  // beside the section menu it starts further left, under the lists, and its buttons narrow only
  // when the whole width is too little for them.
  constexpr int kHueco = 75;
  const std::array<ui::CommandButton*, 7> botones = {cmdInserta,  cmdEliminaSub, cmdGuardar, cmdAgregar,
                                                     cmdEliminar, cmdCancelar,   cmdCerrar};
  const int n = int(botones.size());
  // With Width() 9180 and the grid at 2460, derecha is 9000 and paso is min(1500, 8955 / 7) =
  // 1279. The row then starts at min(2460, 9075 - 8953) = 122 and its last button ends at 122 +
  // 8953 - 75 = 9000, the grid's right edge.
  const int paso = std::min(1500, (derecha + kHueco - 120) / n);
  int x = std::max(120, std::min(izquierda, derecha + kHueco - n * paso));
  for (ui::CommandButton* b : botones) {
    b->Move(x, 6780, paso - kHueco, 405);
    x += paso;
  }
}

void FormaBloques::Form_Resize() {
  // A window too small for its layout (minimized) leaves the controls as they were.
  if (Width() - 180 - izquierdaGrid_ > 1500) Coloca_Grid(izquierdaGrid_);
}

// ----------------------------------------------------------------------------- load and unload

void FormaBloques::Form_Load() {
  core::Globales& g = G();
  // Runs before the test on gsReporte, so the grid has its headings and one empty row even when
  // nothing is loaded.
  Formato_Grid();
  if (g.gsReporte[0].isEmpty()) return;
  g.gsSeleccion[0].clear();
  SetIcon(core::Icono_Recurso(258));
  Carga_Listas();
  // Both combos read CATSUS in the same order, one its second field and the other its first, so a
  // position means the same substance in both. cboCATSUSN_Click relies on this to fill the
  // neighbouring cell.
  core::Llena_Lista_Campo(*cboCATSUSN[1], QStringLiteral("SELECT * FROM CATSUS ORDER BY rowid"), 1);
  core::Llena_Lista_Campo(*cboCATSUSN[0], QStringLiteral("SELECT * FROM CATSUS ORDER BY rowid"), 0);
  Limpia_Controles();
  Oculta_Controles();
  mbEventosGrid = true;
  Carga_Inicial();
}

void FormaBloques::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Controles();
}

bool FormaBloques::Confirma_Cambio(ui::OptionButton* anterior, ui::OptionButton& nueva) {
  Oculta_Controles();
  return core::Confirma_Cambio_Opcion(cambios_, anterior, nueva, [this] { cmdGuardar_Click(); });
}

void FormaBloques::Form_Unload(int& /*Cancel*/) { core::Habilita_Secciones_Menu(true, -1); }

// Hiding comes before any emptying: the change handlers of the material and substance editors
// return when their control is not visible, so Limpia_Controles can then clear them without
// touching the grid. Typed material text and picked substances are already in their cells.
void FormaBloques::Oculta_Controles() {
  for (QWidget* w : std::initializer_list<QWidget*>{cboCATSUSN[0], cboCATSUSN[1], txtMaterial, cboCATTTRA})
    w->setVisible(false);
  Oculta_Editores_Propios();
}

void FormaBloques::Limpia_Controles() {
  txtMaterial->SetText(QString());
  cboCATTTRA->SetListIndex(-1);
  for (ui::ComboBox* c : cboCATSUSN) {
    c->SetListIndex(-1);
    c->setEditText(QString());
  }
  Limpia_Editores_Propios();
}

// ----------------------------------------------------------------------------- grid layout

int FormaBloques::Alto_Renglon() const { return cboCATTTRA->Height(); }

// Returns the grid to its headings and one empty data row, dropping all content. The previous
// event state is put back at the end instead of a fixed true, since Form_Load calls this before it
// turns events on.
void FormaBloques::Formato_Grid() {
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  FlexGrid& g = *mshGrid;
  const int columnas = int(columnas_.size());
  g.Clear();
  g.ClearStructure();
  g.SetCols(columnas);
  g.SetRows(primerRenglon_ + 1);
  g.SetFixedRows(primerRenglon_);
  g.SetFixedCols(2);
  g.SetMergeCells(FlexGrid::flexMergeFree);
  g.SetMergeRow(0, true);
  for (int c = 0; c < columnas; ++c) {
    g.SetMergeCol(c, columnas_[c].deMaterial);
    g.SetColWidth(c, columnas_[c].ancho);
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    g.SetTextMatrix(0, c, QString::fromUtf8(columnas_[c].titulo0));
    g.SetTextMatrix(1, c, QString::fromUtf8(columnas_[c].titulo1));
    g.SetTextMatrix(primerRenglon_, c, columnas_[c].deMaterial ? kBlanco : QString());
  }
  g.SetWordWrap(true);
  g.SetRowHeight(0, 2 * Alto_Renglon());
  g.SetRowHeight(1, 2 * Alto_Renglon());
  // Rows between the two title rows and the first data row stay fixed but get no height. With
  // primerRenglon_ 4, rows 2 and 3 are hidden; with 2 the loop does nothing.
  for (int r = 2; r < primerRenglon_; ++r) g.SetRowHeight(r, 0);
  g.SetRowHeight(primerRenglon_, Alto_Renglon());
  g.SetRow(primerRenglon_);
  g.SetCol(kCol54Material);
  Da_Formato_Renglon(primerRenglon_);
  g.Refresh();
  mbEventosGrid = antes;
}

void FormaBloques::Mezcla_Columnas() {
  for (int c = 0; c < int(columnas_.size()); ++c) mshGrid->SetMergeCol(c, columnas_[c].deMaterial);
}

bool FormaBloques::Es_Separador_Grid(int fila) const { return Es_Separador_Rejilla(*mshGrid, fila); }

int FormaBloques::Primer_Renglon_Bloque(int fila) const {
  return Primer_Renglon_De_Bloque(*mshGrid, fila, primerRenglon_);
}

Renglon54 FormaBloques::Renglon(int fila) const {
  Renglon54 r(columnas_.size());
  for (int c = 0; c < int(columnas_.size()); ++c) r[c] = mshGrid->TextMatrix(fila, c);
  return r;
}

std::vector<Bloque54> FormaBloques::Bloques() const {
  std::vector<Bloque54> bloques(1);
  for (int r = primerRenglon_; r < mshGrid->Rows(); ++r) {
    if (Es_Separador_Grid(r)) {
      bloques.emplace_back();
      continue;
    }
    // The empty row the grid added after the last one is neither saved nor incomplete.
    if (renglonAutomatico_.Es(*mshGrid, r)) continue;
    bloques.back().push_back(Renglon(r));
  }
  // A block can be left empty, as when its sole row was the automatic one. Dropping it keeps
  // bloque.front() valid in Verifica_Renglones_Incompletos. Rows A1, A2, separator, B1, separator,
  // automatic row become {A1, A2}, {B1}.
  std::erase_if(bloques, [](const Bloque54& b) { return b.empty(); });
  return bloques;
}

void FormaBloques::Pinta_Celda(int fila, int columna, long color) {
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  mshGrid->Pinta_Celda_Actual(fila, columna, color);
  mbEventosGrid = antes;
}

// ----------------------------------------------------------------------------- marks and rows

void FormaBloques::Dibujo_De_Guardado(int& iRenglon) {
  // Turns events on at the end whatever their state was before, as Dibujo_De_Modificado does; a
  // caller that needs them off has to switch them off again.
  mbEventosGrid = false;
  Marca_Renglon_Guardado(*mshGrid, iRenglon);
  mbEventosGrid = true;
}

void FormaBloques::Propaga_Material() {
  // The save reads the material from a block's top row: a text written there is copied to the
  // block's other rows so the merged cell shows one value.
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < primerRenglon_ || col < kCol54Material || col >= int(columnas_.size()) || !columnas_[col].deMaterial)
    return;
  const int primero = Primer_Renglon_Bloque(fila);
  const QString texto = g.TextMatrix(fila, col);
  for (int r = primero; r < g.Rows() && !Es_Separador_Grid(r); ++r) g.SetTextMatrix(r, col, texto);
}

// Works on the current cell, so the caller writes the new text first; Propaga_Material then copies
// that text through the block if the column belongs to the material.
void FormaBloques::Dibujo_De_Modificado() {
  Propaga_Material();
  mbEventosGrid = false;
  Marca_Celda_Modificada(*mshGrid);
  mbEventosGrid = true;
}

void FormaBloques::Agrega_Renglon_a_Grid() {
  FlexGrid& g = *mshGrid;
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  // The separator row: AddItem splits at the tab, so the first column gets the new row's index
  // (Rows() before the call, 7 when there are 7 rows) and the second the "-". It is then given no
  // height.
  g.AddItem(QString::number(g.Rows()) + QStringLiteral("\t-"));
  g.SetRowHeight(g.Rows() - 1, 0);
  g.AddItem(QString());
  const int fila = g.Rows() - 1;
  for (int c = 0; c < int(columnas_.size()); ++c) g.SetTextMatrix(fila, c, columnas_[c].deMaterial ? kBlanco : QString());
  g.SetRow(fila);
  g.SetCol(kCol54Material);
  core::Ajusta_Alto_Renglon(g, fila, *cboCATTTRA);
  Da_Formato_Renglon(fila);
  g.SetCol(kCol54Material);
  g.SetTopRow(std::max(primerRenglon_, fila));
  mbEventosGrid = antes;
  // Enter on the last cell, here or in a pick list, adds it: not the user's until typed into.
  renglonAutomatico_.Agregado(g);
}

void FormaBloques::Inserta_Renglon_Sustancia() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < primerRenglon_ || Es_Separador_Grid(fila)) return;
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  // The new row lands above the current one, at its index: the cursor stays on the new row.
  g.AddItem(QString(), fila);
  // Substance columns start empty; material columns copy the row that was pushed down to fila + 1.
  // If that was the block's top row, the new one now takes its place and the save reads the
  // material from it.
  for (int c = 0; c < int(columnas_.size()); ++c)
    g.SetTextMatrix(fila, c,
                    columnas_[c].deMaterial ? O_Blanco(Recorta_Blancos(g.TextMatrix(fila + 1, c))) : QString());
  core::Ajusta_Alto_Renglon(g, fila, *cboCATTTRA);
  Da_Formato_Renglon(fila);
  Mezcla_Columnas();
  g.Refresh();
  mbEventosGrid = antes;
}

void FormaBloques::Muestra_Bloques(const std::vector<Bloque54>& bloques, bool guardados) {
  Formato_Grid();
  FlexGrid& g = *mshGrid;
  const bool antes = mbEventosGrid;
  g.SetRedraw(false);
  bool primero = true;
  // Formato_Grid leaves one empty row, which takes the first block's first row; later blocks get a
  // separator and a row from Agrega_Renglon_a_Grid, and further rows of a block are added without
  // a separator.
  for (const Bloque54& bloque : bloques) {
    if (!primero) Agrega_Renglon_a_Grid();
    primero = false;
    int fila = g.Rows() - 1;
    for (size_t i = 0; i < bloque.size(); ++i) {
      if (i > 0) {
        g.AddItem(QString());
        fila = g.Rows() - 1;
        core::Ajusta_Alto_Renglon(g, fila, *cboCATTTRA);
        Da_Formato_Renglon(fila);
      }
      for (int c = 0; c < int(columnas_.size()) && c < int(bloque[i].size()); ++c)
        g.SetTextMatrix(fila, c, bloque[i][c]);
      if (guardados) Dibujo_De_Guardado(fila);
    }
  }
  Mezcla_Columnas();
  g.SetRedraw(true);
  g.SetRow(primerRenglon_);
  g.SetCol(kCol54Material);
  g.Refresh();
  mbEventosGrid = antes;
  // Agrega_Renglon_a_Grid has registered the last block's row as automatic. Without this,
  // Bloques() could leave a loaded row out of the save.
  renglonAutomatico_.Olvida();
  cambios_.Toma_Guardado();
}

void FormaBloques::Muestra_Materiales(const QStringList& nombres) {
  Formato_Grid();
  bool primero = true;
  // Each name becomes a block of its own: three names land on primerRenglon_, + 2 and + 4, with
  // separators between.
  for (const QString& nombre : nombres) {
    if (!primero) Agrega_Renglon_a_Grid();
    primero = false;
    mshGrid->SetTextMatrix(mshGrid->Rows() - 1, kCol54Marca, kBlanco);
    mshGrid->SetTextMatrix(mshGrid->Rows() - 1, kCol54Material, nombre);
  }
  mshGrid->SetRow(primerRenglon_);
  mshGrid->Refresh();
  // The proposed materials are no edit of the user's.
  cambios_.Toma_Guardado();
}

// ----------------------------------------------------------------------------- save

bool FormaBloques::Verifica_Renglones_Incompletos() {
  bool incompletos = false;
  int fila = primerRenglon_;
  // fila follows the grid row of the block's top: a block of 3 rows at row 4 is followed by a
  // separator at 7, and the next starts at 4 + 3 + 1 = 8. The loop goes on after the first gap so
  // that all get painted in one pass.
  for (const Bloque54& bloque : Bloques()) {
    for (int c : Celdas_Material_Incompletas(bloque.front())) {
      Pinta_Celda(fila, c, core::kColorIncompleto);
      incompletos = true;
    }
    for (size_t i = 0; i < bloque.size(); ++i) {
      const auto vacias = Celdas_Sustancia_Incompletas(bloque[i]);
      if (vacias.empty()) continue;
      incompletos = true;
      if (Color_Sustancia_En_Marca()) {
        Pinta_Celda(fila + int(i), kCol54Marca, core::kColorIncompletoArena);
      } else {
        for (int c : vacias) Pinta_Celda(fila + int(i), c, core::kColorIncompletoArena);
      }
    }
    fila += int(bloque.size()) + 1;
  }
  return incompletos;
}

bool FormaBloques::Verifica_Renglon_Repetido() {
  std::vector<Renglon54> renglones;
  // Separators are kept in the vector, so that position i stays grid row primerRenglon_ + i when
  // the pairs are painted.
  for (int r = primerRenglon_; r < mshGrid->Rows(); ++r) renglones.push_back(Renglon(r));
  const auto pares = Renglones_Repetidos54(renglones);
  for (const auto& [i, j] : pares) {
    // Among equal rows the lowest keep the paler colour and the last one the stronger.
    for (int c : {int(kCol54Material), int(kCol54Cas)}) {
      Pinta_Celda(primerRenglon_ + i, c, kColorRepetidoGemelo);
      Pinta_Celda(primerRenglon_ + j, c, kColorRepetidoFormaBloques);
    }
  }
  return !pares.empty();
}

void FormaBloques::cmdGuardar_Click() {
  Oculta_Controles();
  if (!Revisa_Numeros()) return;
  // Answering No ends the save with the gaps left painted. Yes lets it go on, and the incomplete
  // rows are still part of the Bloques() handed to Guarda_Tabla.
  if (Verifica_Renglones_Incompletos()) {
    const int respuesta = ui::MsgBox(
        QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se eliminarán.\r\n"
                       "¿Desea eliminarlas?"),
        ui::vbYesNo | ui::vbQuestion, QStringLiteral("Datos faltantes"));
    if (respuesta != ui::vbYes) return;
  }
  if (Verifica_Renglon_Repetido()) {
    ui::MsgBox(Mensaje_Repetidos(), ui::vbInformation, QStringLiteral("Verifique la información"));
    return;
  }
  core::Guarda_Con_Criterios(
      Name() + QStringLiteral(" Guardar"), cambios_,
      [this] {
        Guarda_Tabla(Bloques());
        Llena_Tabla();
        return true;
      },
      [this] { Despues_De_Guardar(); });
}

// ----------------------------------------------------------------------------- buttons

void FormaBloques::cmdAgregar_Click() {
  Agrega_Renglon_a_Grid();
  // Agrega_Renglon_a_Grid registers its row as automatic, which Bloques() skips. A row asked for
  // with the button is the user's own, so the check for gaps sees it.
  renglonAutomatico_.Olvida();
  mshGrid->SetFocus();
}

void FormaBloques::cmdInserta_Click() { Inserta_Renglon_Sustancia(); }
void FormaBloques::cmdCancelar_Click() { Llena_Tabla(); }
void FormaBloques::cmdCerrar_Click() { Unload(); }

void FormaBloques::cmdEliminaSub_Click() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < primerRenglon_ || Es_Separador_Grid(fila) || !Elimina_Sustancia_En(g.Col())) return;
  const int primero = Primer_Renglon_Bloque(fila);
  // True when the row is its block's sole one: it is the top row, and a separator or the grid's
  // end follows.
  const bool unico = (fila + 1 >= g.Rows() || Es_Separador_Grid(fila + 1)) && primero == fila;
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  if (unico) {
    // The material keeps its texts: only the substance goes.
    for (int c = colNombre_; c < int(columnas_.size()); ++c)
      if (!columnas_[c].deMaterial) g.SetTextMatrix(fila, c, QString());
  } else {
    g.RemoveItem(fila);
    // After the removal of the grid's last row, fila is past the end and falls back to the new
    // last row.
    g.SetRow(std::min(fila, g.Rows() - 1));
    if (eliminaSubTerminaEnUltima_) g.SetCol(g.Cols() - 1);
  }
  mbEventosGrid = antes;
  g.SetFocus();
  g.Refresh();
}

void FormaBloques::cmdEliminar_Click() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (g.Col() < kCol54Material || fila < primerRenglon_ || Es_Separador_Grid(fila)) return;
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  bool vaciado = false;
  // The callback cuts the grid down to one row with blank material cells and "x" in the kCol54Tipo
  // column; Elimina_Bloque decides when it runs.
  Elimina_Bloque(g, fila, primerRenglon_, [&] {
    while (g.Rows() > primerRenglon_ + 1) g.RemoveItem(primerRenglon_);
    for (int c = 0; c < int(columnas_.size()); ++c)
      g.SetTextMatrix(primerRenglon_, c,
                      c == kCol54Tipo ? QStringLiteral("x") : columnas_[c].deMaterial ? kBlanco : QString());
    core::Ajusta_Alto_Renglon(g, primerRenglon_, *cboCATTTRA);
    g.SetRow(primerRenglon_);
    g.SetCol(kCol54Material);
    vaciado = true;
  });
  mbEventosGrid = antes;
  if (vaciado) Dibujo_De_Modificado();
  g.Refresh();
}

// ----------------------------------------------------------------------------- grid events

void FormaBloques::mshGrid_EnterCell() {
  // enCelda_ stops the recursion: SetRow and SetCol below raise this event again.
  if (enCelda_ || !mbEventosGrid) return;
  FlexGrid& g = *mshGrid;
  if (g.Row() < primerRenglon_) return;
  enCelda_ = true;
  int fila = g.Row();
  int col = g.Col();
  // The material's cells are edited on its block's top row, which the save reads.
  if (col < int(columnas_.size()) && columnas_[col].deMaterial)
    fila = std::min(Primer_Renglon_Bloque(fila), g.Rows() - 1);
  // A column before the material sends the cursor right to the material, and a separator row
  // passes it to the row below. From the third row of a block, a click in a material column lands
  // on the first.
  if (col < kCol54Material) col = kCol54Material;
  if (Es_Separador_Grid(fila) && fila < g.Rows() - 1) ++fila;
  if (fila != g.Row()) g.SetRow(fila);
  if (col != g.Col()) g.SetCol(col);
  enCelda_ = false;
}

void FormaBloques::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < primerRenglon_) return;
  if (KeyCode == ui::vbKeyDelete) {
    // Deleting writes a blank through the same path as an edit, so a material's blank also spreads
    // over its block.
    g.SetText(kBlanco);
    Dibujo_De_Modificado();
    // A name without its CAS (or the reverse) would no longer be one substance.
    if (col == colNombre_) g.SetTextMatrix(fila, colNombre_ + 1, QString());
    if (col == colNombre_ + 1) g.SetTextMatrix(fila, colNombre_, QString());
  } else if (KeyCode == kTeclaAbajo) {
    // Down goes to the next material's top row (the last row from the last material).
    int destino = fila;
    while (destino < g.Rows() - 1 && !Es_Separador_Grid(destino + 1)) ++destino;
    // destino is the block's last row here; + 2 skips the separator. In a block on rows 4 to 6,
    // Down from 5 goes to 6 and then to 8.
    if (destino < g.Rows() - 1) destino += 2;
    // The jump takes the place of the grid's own step down.
    KeyCode = 0;
    g.SetRow(std::min(destino, g.Rows() - 1));
  }
}

void FormaBloques::mshGrid_DblClick() {
  // A double click counts as Enter, which opens the editor without a typed character.
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

void FormaBloques::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < primerRenglon_ || Es_Separador_Grid(fila)) return;
  const QString texto = g.TextMatrix(fila, col);
  const bool enter = KeyAscii == core::kTeclaEnter;
  const QChar tecleado = enter ? QChar() : ui::CaracterAnsi(KeyAscii);
  if (col == colNombre_ || col == colNombre_ + 1) {
    ui::ComboBox& combo = *cboCATSUSN[col == colNombre_ ? 1 : 0];
    core::Muestra_Lista_Bajo_Celda(g, combo, fila, col);
    if (combo.Visible() && combo.Enabled()) {
      core::Selecciona_Elemento_Lista(combo, texto, false);
      combo.SetFocus();
      combo.SetWidth(col == colNombre_ ? 4500 : 2000);
      core::Inicia_Combo_Con_Tecla(combo, KeyAscii);
    }
    // The cell is marked as modified on opening, before a substance is picked.
    Dibujo_De_Modificado();
    return;
  }
  switch (col) {
    case kCol54Material:
      core::Ubica_Control_En_Celda(g, *txtMaterial, fila, col);
      if (txtMaterial->Visible() && txtMaterial->Enabled()) {
        txtMaterial->SetFocus();
        // The opening key is the editor's first key, through the editor's own rules.
        core::Inicia_Editor_Texto(*txtMaterial, Recorta_Blancos(texto), KeyAscii);
      }
      break;
    default:
      // The other columns belong to the derived form; tecleado is a null character when Enter
      // opened the cell.
      Abre_Editor(fila, col, texto, enter, tecleado);
      break;
  }
}

void FormaBloques::mshGrid_Scroll() {
  // The editors lie over the grid and would stay behind when it scrolls. Hiding them first lets
  // the emptying pass without writing into the cell.
  Oculta_Controles();
  Limpia_Controles();
}

// ----------------------------------------------------------------------------- editors

void FormaBloques::Siguiente_Celda() {
  FlexGrid& g = *mshGrid;
  core::Avanza_Con_Enter(g, [this] { Agrega_Renglon_a_Grid(); }, kCol54Material);
}

// A column in mueve sends the cursor there; a negative value leaves it, and then mshGrid_EnterCell
// is called directly to apply its cursor rules, as no cell change has raised it.
void FormaBloques::Cierra_Editor_Texto(ui::TextBox& editor, int mueve) {
  if (mueve >= 0) mshGrid->SetCol(mueve);
  // Hidden first: emptying it then writes nothing into the cell.
  editor.SetVisible(false);
  editor.SetText(QString());
  if (mueve < 0) mshGrid_EnterCell();
  mshGrid->SetFocus();
}

void FormaBloques::txtMaterial_KeyPress(int& KeyAscii) {
  static const QString kAcepta = QStringLiteral("&ABCDEFGHIJKLMNÑOPQRSTUVWXYZ-1234567890.ÁÉÍÓÚÜÖ ");
  // Escape closes the editor but does not restore the old text: txtMaterial_Change has already
  // written what was typed into the cell.
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtMaterial, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    Cierra_Editor_Texto(*txtMaterial, kCol54Material + 1);
  } else {
    KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kAcepta);
  }
}

void FormaBloques::txtMaterial_Change() {
  if (!txtMaterial->Visible()) return;
  mshGrid->SetText(O_Blanco(Recorta_Blancos(txtMaterial->Text())));
  Dibujo_De_Modificado();
}

void FormaBloques::txtMaterial_LostFocus() {
  if (!txtMaterial->Visible()) return;
  txtMaterial->SetVisible(false);
  txtMaterial->SetText(QString());
}

void FormaBloques::cboCATSUSN_Click(int Index) {
  ui::ComboBox& combo = *cboCATSUSN[size_t(Index)];
  const int posicion = combo.ListIndex();
  if (!combo.Visible() || posicion < 0) return;
  FlexGrid& g = *mshGrid;
  g.SetText(O_Blanco(Recorta_Blancos(combo.List(posicion))));
  Dibujo_De_Modificado();
  // The partner is hidden: its own Click writes nothing.
  ui::ComboBox& otro = *cboCATSUSN[size_t(1 - Index)];
  otro.SetListIndex(posicion);
  // Picking position 5 among the names writes name 5 in its own cell and CAS 5 one column to the
  // right; picking a CAS fills the name to its left.
  const int vecina = Index == 1 ? colNombre_ + 1 : colNombre_;
  g.SetTextMatrix(g.Row(), vecina, otro.List(posicion));
}

void FormaBloques::cboCATSUSN_KeyPress(int Index, int& KeyAscii) {
  ui::ComboBox& combo = *cboCATSUSN[size_t(Index)];
  if (KeyAscii == core::kTeclaEscape) {
    combo.SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    if (Rechaza_Sustancia_Tecleada(combo)) {
      KeyAscii = 0;
      return;
    }
    // Closed by hand before the focus moves: when the real loss of focus arrives, the combo is
    // hidden and the handler returns.
    cboCATSUSN_LostFocus(Index);
    mshGrid->AvanzaColVisible();
    mshGrid->SetFocus();
  }
}

void FormaBloques::cboCATSUSN_LostFocus(int Index) {
  ui::ComboBox& combo = *cboCATSUSN[size_t(Index)];
  if (!combo.Visible()) return;
  combo.SetVisible(false);
  combo.setEditText(QString());
  // Comes after the hiding, so a Click raised by the new position writes nothing into the grid.
  if (combosVuelvenAlPrimero_ && combo.ListCount() > 0) combo.SetListIndex(0);
}

}  // namespace zqv::sec5
