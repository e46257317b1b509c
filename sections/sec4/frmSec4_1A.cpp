/*
 * Edits the table of hazardous wastes generated, one grid row per waste, and opens the transfers
 * of a waste from the picture in the last column. Rows are loaded from the database for the
 * current report, edited through popups, dialogs and a shared cell editor, and written back
 * together by the save command. Saving goes through number, missing data and repetition checks in
 * that order, then reloads the grid. Column 1 carries the waste's number, which ties a row to its
 * stored record and to its transfers window; deleting a row acts on the database at once.
 */
#include "sections/sec4/frmSec4_1A.h"

#include <QPainter>
#include <algorithm>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmCatNOM052.h"
#include "dialogs/frmSec4_2Pop6.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/CriteriosTabla421.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/EncabezadoResiduos.h"
#include "sections/sec4/ResiduosTexto.h"
#include "sections/sec4/Tabla421.h"
#include "sections/sec4/frmSec4_1B.h"
#include "sections/sec4/frmSec4_3.h"
#include "sections/sec4/frmSec4_3P2.h"

namespace zqv::sec4 {
namespace {

using ui::FlexGrid;

// Column 1 holds the waste's number, 2 to 19 the data and 20 the truck. These positions are
// written as plain numbers throughout the form, so moving a column means changing each of those
// places.
constexpr int kColumnasSec4_1A = 21;
constexpr int kUltimaColumna = 20;
constexpr int kAltoRenglonSec4_1A = 375;  // the height of the unit combo the rows were sized to
constexpr std::array<int, kColumnasSec4_1A> kAnchosSec4_1A = {0,   30,  1500, 2350, 250,  250,  250,  250,  250,  250, 250,
                                                250, 250, 400,  1160, 1160, 1080, 1070, 1000, 1300, 400};
// Indexed by column and ends at 19: the truck column has no caption, so loops over the headings
// must stop before kUltimaColumna.
const QStringList kEncabezados = {
    QString(),
    QString(),
    QStringLiteral("Nombre y Número de Registro como Generador (NRG)"),
    QStringLiteral("Clave del residuo"),
    QStringLiteral("C"),
    QStringLiteral("R"),
    QStringLiteral("E"),
    QStringLiteral("T"),
    QStringLiteral("Te"),
    QStringLiteral("Th"),
    QStringLiteral("Tt"),
    QStringLiteral("I"),
    QStringLiteral("B"),
    QStringLiteral("M"),
    QStringLiteral("Cantidad"),
    QStringLiteral("Unidad"),
    QStringLiteral("Área de generación"),
    QStringLiteral("Modalidad de manejo"),
    QStringLiteral("Plan de manejo"),
    QStringLiteral("No. de autorización y actividades de las Condiciones Particulares de Manejo")};
// The heading of row 0 drawn over columns 2 to 19: the group captions above, each column's
// caption below.
void Dibuja_EncabezadoSec4_1A(const CajaEncabezado& caja, int alto) {
  // The heading is divided into thirds. With a height of 1500 the third is 500, and the two group
  // captions that span two levels or sit on the second one end at 1000.
  const int tercio = alto / 3;
  caja(3, 13, 0, tercio, QStringLiteral("Identificación del residuo"));
  caja(4, 12, tercio, 2 * tercio, QStringLiteral("Código de peligrosidad de residuos peligrosos"));
  caja(14, 15, 0, 2 * tercio, QStringLiteral("Generación anual del residuo"));
  for (int c = 2; c < kUltimaColumna; ++c) {
    const bool enGrupo = (c >= 3 && c <= 15);
    // With thirds of 500, the captions of columns 4 to 12, 14 and 15 start at 1000, under their
    // groups. Columns 3 and 13 start at 500, under the identification caption alone, and the
    // ungrouped ones start at 0 and take the full height.
    const int arriba = (c >= 4 && c <= 12) || c == 14 || c == 15 ? 2 * tercio : (enGrupo ? tercio : 0);
    caja(c, c, arriba, alto - 1, kEncabezados.at(c));
  }
}

QPixmap Dibuja_Camion() {
  // The transparent background lets the colour of the cell show around the drawing.
  QPixmap p(20, 14);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QColor(40, 40, 40));
  g.setBrush(QColor(200, 60, 40));
  g.drawRect(0, 2, 11, 7);
  g.setBrush(QColor(60, 110, 200));
  g.drawRect(12, 4, 6, 5);
  g.setBrush(Qt::black);
  g.drawEllipse(2, 9, 4, 4);
  g.drawEllipse(13, 9, 4, 4);
  return p;
}

}  // namespace

// The name serves both to open the transfers form and to find its open windows again in
// Cierra_Transferencias.
const QString frmSec4_1A::kFormaTransferencias = QStringLiteral("frmSec4_1B");

frmSec4_1A::frmSec4_1A() : Forma(QStringLiteral("frmSec4_1A"), true) {
  Construye_Controles();
  // Saving on close uses command 0, so it passes through the same checks and questions as the
  // Guardar button.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdComando_Click(0); });
}

frmSec4_1A::~frmSec4_1A() = default;

void frmSec4_1A::Construye_Controles() {
  SetCaption(QStringLiteral("GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS. "));
  resize(ui::TwipsAPixeles(14805), ui::TwipsAPixeles(8715));
  lblTitulo1 = new ui::Label(this, QStringLiteral("lblTitulo1"));
  lblTitulo1->SetCaption(QStringLiteral("4.2.1 GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS. "));
  QFont negrita = lblTitulo1->font();
  negrita.setBold(true);
  lblTitulo1->setFont(negrita);
  lblTitulo1->Move(120, 60, 14500, 285);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetPuntos(120, 330, 14640, 330);
  lblTitulo4 = new ui::Label(this, QStringLiteral("lblTitulo4"));
  lblTitulo4->SetWordWrap(true);
  lblTitulo4->SetCaption(
      QStringLiteral("Esta Tabla deberá ser llenada por el establecimiento que genera residuos peligrosos "
                     "(incluye empresas de "
                     "servicio de tratamiento que generan residuos peligrosos). El generador deberá "
                     "contratar exclusivamente los "
                     "servicios de empresas autorizadas para el manejo de residuos peligrosos (Art. 151 BIS "
                     "de la LGEEPA y Art.10 "
                     "del Reglamento de la LGEEPA en Materia de Residuos Peligrosos)."));
  // Three lines of the form's font, between the title's line and the grid.
  lblTitulo4->Move(120, 360, 14500, 585);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(90, 960, 14640, 6900);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec4_1A::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec4_1A::mshGrid_KeyPress);

  // Shared cell editor for this grid; it needs the grid to exist, so it is created after it.
  Edicion = new EdicionResiduos(*this, *mshGrid, GridResiduos::Tabla, 9500, 7950);

  // The position of a caption is the index that cmdComando_Click receives; changing the order here
  // changes which command runs.
  cmdComando =
      Crea_Botones_Comando(*this,
                           {QStringLiteral("Guardar"), QStringLiteral("Nuevo"), QStringLiteral("Eliminar"),
                            QStringLiteral("Cancelar"), QStringLiteral("Cerrar")},
                           7950, [this](int i) { cmdComando_Click(i); });
}

void frmSec4_1A::Form_Load() {
  auto& g = core::G();
  // Without a current report there is nothing to read, and the form is left without layout or
  // data.
  if (g.gsReporte[0].isEmpty()) return;
  Hide();
  SetIcon(core::Icono_Recurso(240));
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  // Llena_Forma writes the first waste into the blank row that this layout leaves, so the layout
  // has to come first.
  Configura_Grid();
  // Brings the management modalities up to date when some are missing, before the form is shown
  // and filled.
  if (Faltan_Modalidades_Actuales(g.gdbBase)) core::Actualiza_Modalidades_Manejo();
  Show();
  // The marks of the transfers window's yearly quantities start clear at every opening.
  Limpia_Marcas_Anios(g.gdbBase, g.gsReporte[0]);
  Llena_Forma();
}

void frmSec4_1A::Form_Unload(int& /*Cancel*/) {
  // The transfers windows, opened from this table, were asked and closed before it.
  try {
    // An error while enabling the menu is swallowed so that the form still closes.
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
  }
}

void frmSec4_1A::Configura_Grid() {
  mshGrid->Clear();
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  // Reducing the grid to one cell before sizing it drops the rows of the previous fill; two
  // heading rows and one blank data row remain.
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetRows(3);
  mshGrid->SetCols(kColumnasSec4_1A);
  mshGrid->SetFixedCols(2);
  mshGrid->SetFixedRows(2);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kColumnasSec4_1A; ++c) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      // Colour and picture are reset cell by cell, since both belong to the current cell and marks
      // from an earlier check could otherwise stay on row 2.
      mshGrid->SetCellBackColor(r < 2 ? 16777215 : mshGrid->BackColor());
      mshGrid->SetCellPicture(QPixmap());
    }
  // The same text in columns 2 to 19 makes the merged row 0 a single block, over which the heading
  // is drawn. The truck column is left out.
  for (int c = 2; c < kUltimaColumna; ++c) mshGrid->SetTextMatrix(0, c, QStringLiteral(" "));
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetRowHeight(0, 1500);
  mshGrid->SetRowHeight(1, 45);
  for (int c = 0; c < kColumnasSec4_1A; ++c) mshGrid->SetColWidth(c, kAnchosSec4_1A[c]);
  // A picture belongs to its own cell even inside a merged block, so each heading column
  // carries its own slice of the drawn heading.
  Pon_Encabezado_Residuos(*mshGrid, 0, 2, kUltimaColumna - 1, kAnchosSec4_1A, 1500, Dibuja_EncabezadoSec4_1A);
  for (int c = 4; c <= 12; ++c) mshGrid->SetColAlignment(c, FlexGrid::flexAlignCenterCenter);
  Pon_Camion(2);
  // The blank row starts as waste 1; loading replaces this number with the stored one.
  mshGrid->SetTextMatrix(2, 1, QStringLiteral("1"));
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  Edicion->Prepara_Copia();
}

void frmSec4_1A::Pon_Camion(int fila) {
  // Picture and alignment apply to the current cell, so the selection is moved to the truck column
  // and put back at the end. Callers can rely on their row and column staying the same.
  const int r = mshGrid->Row(), c = mshGrid->Col();
  mshGrid->SetRowHeight(fila, kAltoRenglonSec4_1A);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(kUltimaColumna);
  // Drawn once and shared by all rows.
  static const QPixmap camion = Dibuja_Camion();
  mshGrid->SetCellPicture(camion);
  mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
  mshGrid->SetRow(r);
  mshGrid->SetCol(c);
}

void frmSec4_1A::Agrega_Renglon_Vacio() {
  // The new number follows the greatest one in the grid, not the count of rows: with 1, 2 and 5
  // present, the 5 is what Entero_Siguiente receives. Counting would give 4, which could collide
  // with an existing waste in other cases.
  int numero = 0;
  for (int r = 2; r < mshGrid->Rows(); ++r)
    numero = std::max(numero, core::Entero_Guardado(mshGrid->TextMatrix(r, 1)));
  numero = core::Entero_Siguiente(numero);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  Pon_Camion(fila);
  mshGrid->SetColAlignment(13, FlexGrid::flexAlignCenterCenter);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(2);
  mshGrid->SetTopRow(fila);
  // The number must be set for the row to be saved and matched with its transfers later.
  mshGrid->SetTextMatrix(fila, 1, QString::number(numero));
}

void frmSec4_1A::Recarga_Residuos() {
  const core::LlenadoEntero llenado(*this);
  // The stored wastes replace the grid's contents, so unsaved edits and new rows are lost.
  Configura_Grid();
  Llena_Forma();
}

void frmSec4_1A::Llena_Forma() {
  const core::LlenadoEntero llenado(*this);
  auto& g = core::G();
  const QList<CeldasResiduo> residuos = Lee_Residuos_Generados(g.gdbBase, g.gsReporte[0]);
  ui::FormaOcupada ocupada(*this);
  // Drawing stays off while the rows are written and is switched on again before the selection is
  // set.
  mshGrid->SetRedraw(false);
  // The grid is sized once for all the wastes: the first goes into the empty row of the layout,
  // and every further one gets a row of its own as a new row would, numbered by its waste.
  if (residuos.size() > 1) {
    // Two heading rows plus one per waste: three wastes need five rows and fill 2, 3 and 4. With
    // none or one, the three rows of the layout are enough.
    mshGrid->SetRows(2 + int(residuos.size()));
    mshGrid->SetColAlignment(13, FlexGrid::flexAlignCenterCenter);
  }
  ui::PinturaDeLlenado pintura(*mshGrid);
  for (int i = 0; i < int(residuos.size()); ++i) {
    const int fila = 2 + i;
    // Row 2 already got its height and truck from Configura_Grid.
    if (fila > 2) Pon_Camion(fila);
    const CeldasResiduo& celdas = residuos[i];
    // Starts at column 1 so that the stored number comes along with the data; saving and deleting
    // use it to identify the waste.
    for (int c = 1; c <= 19; ++c) mshGrid->SetTextMatrix(fila, c, celdas[size_t(c)]);
    pintura.Fila();
  }
  mshGrid->SetRedraw(true);
  // The table opens at its first waste.
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  mshGrid->SetTopRow(2);
  mshGrid->Refresh();
  // Taken once the grid is complete, so that the rows just loaded are the state from which later
  // changes are told.
  cambios_.Toma_Guardado();
}

void frmSec4_1A::cmdComando_Click(int Index) {
  switch (Index) {
    case 0:
      // Loads the establishment's activity before the save is started.
      core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
      Guarda_Datos_de_Grid();
      break;
    case 1:
      Agrega_Renglon_Vacio();
      break;
    case 2:
      Eliminar_Renglon_A_Grid();
      break;
    case 3:
      Recarga_Residuos();
      break;
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

// With an empty number, all open transfers windows are discarded; otherwise only the one whose tag
// is that number. The tag is set by Abre_Transferencias, and both sides have to write the number
// in the same form.
void frmSec4_1A::Cierra_Transferencias(const QString& numero) {
  for (ui::Forma* forma : ui::Forms::Todas())
    if (forma->Name().compare(kFormaTransferencias, Qt::CaseInsensitive) == 0 &&
        (numero.isEmpty() || forma->Tag() == numero))
      forma->Descarta();
}

void frmSec4_1A::Eliminar_Renglon_A_Grid() {
  const int fila = mshGrid->Row();
  // Rows 0 and 1 are headings and cannot be deleted.
  if (fila < 2) return;
  if (ui::MsgBox(
          QStringLiteral("Una vez eliminado el residuo no podrá recuperar la información del mismo ni de sus "
                         "respectivas transferencias, ¿Desea continuar?"),
          ui::vbYesNo, QStringLiteral("Aviso")) != ui::vbYes)
    return;
  auto& g = core::G();
  const int numero = core::Entero_Guardado(mshGrid->TextMatrix(fila, 1));
  // The stored waste is deleted now, without waiting for Guardar, so Cancelar does not bring it
  // back.
  Elimina_Residuo_Generado(g.gdbBase, g.gsReporte[0], numero);
  // An open transfers window of that waste would later save its rows under a number that a
  // new waste may take again.
  Cierra_Transferencias(QString::number(numero));
  // Three rows means that this is the only waste. Its cells are blanked from column 2 on, so the
  // row stays with its number and its truck, ready for new data.
  if (mshGrid->Rows() == 3) {
    for (int c = 2; c < kColumnasSec4_1A; ++c) mshGrid->SetTextMatrix(2, c, QString());
  } else {
    mshGrid->RemoveItem(fila);
  }
}

void frmSec4_1A::Abre_Transferencias() {
  const int fila = mshGrid->Row();
  mshGrid->SetTag(QString::number(fila));
  Edicion->Marca_Renglon_Captura(fila, true, QString());
  auto& g = core::G();
  const int numero = core::Entero_Guardado(mshGrid->TextMatrix(fila, 1));
  // Transfers hang from a stored waste, so a row that was just added has to be saved first. The
  // check asks the database, not the grid.
  if (!Residuo_Generado_Guardado(g.gdbBase, g.gsReporte[0], numero)) {
    ui::MsgBox(QStringLiteral("Guarde su información antes de continuar"), ui::vbOKOnly);
    return;
  }
  // The transfers window reads its waste from the exchange buffer and its opener by name.
  g.gsSeleccion[1] = Name();
  g.gsSeleccion[0] = QString::number(numero);
  g.gsSeleccion[2] = QString::number(fila);
  // If no form is registered under this name, nothing opens.
  if (!core::Hay_Forma_Registrada(kFormaTransferencias)) return;
  if (ui::Forma* transferencias = core::Abre_Forma(kFormaTransferencias))
    transferencias->SetTag(QString::number(numero));
}

void frmSec4_1A::Abre_Emergente(int columna, bool conTexto) {
  Abre_Editor_General(*this, *mshGrid, columna, conTexto);
}

void frmSec4_1A::Abre_Catalogo() {
  core::G().gsSeleccion[1] = Name();
  dialogos::frmCatNOM052::Abre(*this, *mshGrid, true);
}

void frmSec4_1A::Abre_Modalidades() {
  core::G().gsSeleccion[1] = Name();
  dialogos::frmSec4_2Pop6::Abre(*this, *mshGrid);
}

void frmSec4_1A::mshGrid_DblClick() {
  const int c = mshGrid->Col();
  // Leaves out the headings and the two columns on the left.
  if (c < 2 || mshGrid->Row() < 2) return;
  core::G().gsSeleccion[1] = Name();
  switch (c) {
    case 2:
    case 19:
      Abre_Emergente(c, false);
      break;
    case 3:
      Abre_Catalogo();
      break;
    case 13:
      // A double click turns the mark on or off: an empty cell gets "M", a filled one is emptied.
      mshGrid->SetText(mshGrid->Text().isEmpty() ? QStringLiteral("M") : QString());
      break;
    case 14:
    case 18: {
      // Quantity and management plan behave as with Enter, so the call is passed on to keep one
      // definition of their editors.
      int tecla = ui::vbKeyReturn;
      mshGrid_KeyPress(tecla);
      break;
    }
    case 15:
    case 16:
      Abre_Emergente(c, true);
      break;
    case 17:
      Abre_Modalidades();
      break;
    case kUltimaColumna:
      Abre_Transferencias();
      break;
    default:
      // Columns 4 to 12 are the hazard marks, which share one editor.
      if (c >= 4 && c <= 12) Edicion->Abre_Casilla();
  }
}

void frmSec4_1A::mshGrid_KeyPress(int& KeyAscii) {
  const int c = mshGrid->Col();
  if (mshGrid->Row() < 2) return;
  // Enter opens the editor that belongs to the column. The remaining keys, further down, either
  // set a mark directly or start an editor with the typed key.
  if (KeyAscii == ui::vbKeyReturn) {
    switch (c) {
      case 2:
        Abre_Emergente(c, false);
        break;
      case 15:
      case 16:
        Abre_Emergente(c, true);
        break;
      case 3:
        Abre_Catalogo();
        break;
      case 13:
        Edicion->Abre_Editor(QStringLiteral("M"), 1);
        break;
      case 14:
        Edicion->Abre_Editor(QStringLiteral("C"), 20);
        break;
      case 17:
        Abre_Modalidades();
        break;
      case 18:
        Edicion->Abre_Editor(QStringLiteral("T"), 50);
        break;
      case 19:
        Edicion->Abre_Editor(QStringLiteral("A"), 40);
        break;
      // Enter on the truck does the same as a double click on it.
      case kUltimaColumna:
        Abre_Transferencias();
        break;
      default:
        if (c >= 4 && c <= 12) Edicion->Abre_Editor(QStringLiteral("X"), 1);
    }
    return;
  }
  const QChar tecla = ui::CaracterAnsi(KeyAscii);
  // The space bar and X switch a mark on and off, in columns 4 to 12 with "X" and in column 13
  // with "M". Elsewhere they end here without effect, since the branches that open an editor are
  // not reached.
  if (KeyAscii == ui::vbKeySpace || tecla == QLatin1Char('x') || tecla == QLatin1Char('X')) {
    if (c >= 4 && c <= 12) mshGrid->SetText(mshGrid->Text().isEmpty() ? QStringLiteral("X") : QString());
    if (c == 13) mshGrid->SetText(mshGrid->Text().isEmpty() ? QStringLiteral("M") : QString());
  } else if ((tecla == QLatin1Char('m') || tecla == QLatin1Char('M')) && c == 13) {
    // Unlike the space bar, the M key only sets the mark; pressing it twice leaves it set.
    mshGrid->SetText(QStringLiteral("M"));
  } else if (core::Abre_Editor_Celda(KeyAscii)) {
    // Any other key opens the cell's box with it as its first key, through the box's own rules:
    // a quantity or a text keeps it, a mark's box says what the cell takes.
    if (c >= 4 && c <= 12) Edicion->Abre_Editor(QStringLiteral("X"), 1, std::nullopt, KeyAscii);
    // Columns opened by popup, catalogue or dialog (2, 3, 15, 16, 17) are absent from this list,
    // so typing in them does nothing; they need Enter or a double click.
    if (c == 13) Edicion->Abre_Editor(QStringLiteral("M"), 1, std::nullopt, KeyAscii);
    if (c == 14) Edicion->Abre_Editor(QStringLiteral("C"), 20, std::nullopt, KeyAscii);
    if (c == 18) Edicion->Abre_Editor(QStringLiteral("T"), 50, std::nullopt, KeyAscii);
    if (c == 19) Edicion->Abre_Editor(QStringLiteral("A"), 40, std::nullopt, KeyAscii);
  }
}

// ---- Save -------------------------------------------------------------------------------

bool frmSec4_1A::Verifica_Renglon_Incompleto(int fila) {
  // Returns true when the row lacks data, and paints what is missing. Required are the name, the
  // waste key, quantity, unit and area, plus at least one mark in columns 4 to 12. Columns 13 and
  // 17 to 19 may stay empty. The current cell is moved and not restored.
  mshGrid->SetRow(fila);
  bool incompleto = false;
  // Cols() - 2 is 19, the last data column, which keeps the truck out of the check.
  for (int c = 2; c <= mshGrid->Cols() - 2; ++c) {
    if ((c == 2 || c == 3 || c == 14 || c == 15 || c == 16) && mshGrid->TextMatrix(fila, c).isEmpty()) {
      mshGrid->SetCol(c);
      Edicion->Color_Celda(QStringLiteral("FaltaDato"));
      incompleto = true;
    }
  }
  bool algunaMarca = false;
  for (int c = 4; c <= 12; ++c) algunaMarca = algunaMarca || !mshGrid->TextMatrix(fila, c).isEmpty();
  // One hazard mark is enough. If there is none, all nine cells are painted, because any of them
  // would settle it.
  if (!algunaMarca) {
    for (int c = 4; c <= 12; ++c) {
      mshGrid->SetCol(c);
      Edicion->Color_Celda(QStringLiteral("FaltaDato"));
    }
    incompleto = true;
  }
  return incompleto;
}

bool frmSec4_1A::Verifica_Renglones_Incompletos() {
  bool alguno = false;
  // The check goes before the || so that no row is skipped and each one gets its paint.
  for (int r = 2; r < mshGrid->Rows(); ++r) alguno = Verifica_Renglon_Incompleto(r) || alguno;
  return alguno;
}

QString frmSec4_1A::Pregunta_Renglones_Incompletos() {
  // Incomplete rows are split in two: those with some data, whose loss must be announced by
  // number, and wholly blank ones, which are mentioned together. An empty result tells the caller
  // that there is nothing to ask.
  QStringList conDatos;
  bool vacios = false;
  for (int r = 2; r < mshGrid->Rows(); ++r) {
    if (!Verifica_Renglon_Incompleto(r)) continue;
    bool tieneDatos = false;
    for (int c = 2; c <= 19 && !tieneDatos; ++c) tieneDatos = !mshGrid->TextMatrix(r, c).trimmed().isEmpty();
    if (tieneDatos)
      conDatos << QString::number(r - 1);
    else
      vacios = true;
  }
  if (conDatos.isEmpty() && !vacios) return {};
  QString texto = QStringLiteral("Datos faltantes en la BD");
  // A row that holds what the user typed is not empty: it is named, and its loss is said plainly.
  if (conDatos.size() == 1)
    texto += core::kSaltoLinea + QStringLiteral("El renglón ") + conDatos.first() +
             QStringLiteral(
                 " tiene datos faltantes (marcados en color) y no se guardará; lo que se capturó en "
                 "él se perderá.");
  else if (conDatos.size() > 1)
    texto += core::kSaltoLinea + QStringLiteral("Los renglones ") + conDatos.join(QStringLiteral(", ")) +
             QStringLiteral(
                 " tienen datos faltantes (marcados en color) y no se guardarán; lo que se capturó "
                 "en ellos se perderá.");
  if (vacios) texto += core::kSaltoLinea + QStringLiteral("Se eliminarán los renglones vacios.");
  if (!conDatos.isEmpty()) texto += core::kSaltoLinea + QStringLiteral("¿Desea continuar?");
  return texto;
}

bool frmSec4_1A::Verifica_Renglones_Repetidos() {
  // Each row whose key another row shares is painted, in row order, and the last one is left in
  // view.
  std::vector<int> repetidos;
  // Two rows count as repeated through the key built from name, waste key and area, columns 2, 3
  // and 16; a difference in quantity or unit does not make them distinct.
  for (const std::vector<int>& grupo :
       core::Renglones_Repetidos(2, mshGrid->Rows() - 1, [this](int r) -> std::optional<QString> {
         CeldasResiduo c;
         for (int k : {2, 3, 16}) c[size_t(k)] = mshGrid->TextMatrix(r, k);
         return Clave_Repetido_421(c);
       }))
    repetidos.insert(repetidos.end(), grupo.begin(), grupo.end());
  // Groups arrive one after the other, so {2, 7} and {3, 5} have to be sorted into 2, 3, 5, 7
  // before painting.
  std::sort(repetidos.begin(), repetidos.end());
  for (int r : repetidos) {
    mshGrid->SetRow(r);
    mshGrid->SetTopRow(r);
    for (int c : {2, 3, 16}) {
      mshGrid->SetCol(c);
      Edicion->Color_Celda(QStringLiteral("Repetido"));
    }
  }
  return !repetidos.empty();
}

bool frmSec4_1A::Guarda_Renglones_Residuos() {
  auto& g = core::G();
  QList<RenglonGenerado> renglones;
  // Remembers the grid row of each record sent, since incomplete rows are skipped and positions no
  // longer agree. If row 3 of rows 2 to 4 is incomplete, this holds 2 and 4, and a failure at
  // record 1 points to row 4.
  QList<int> filas;
  for (int fila = 2; fila < mshGrid->Rows(); ++fila) {
    if (Verifica_Renglon_Incompleto(fila)) continue;
    RenglonGenerado r;
    r.numero = core::Entero_Guardado(mshGrid->TextMatrix(fila, 1));
    // The list starts with column 2, so cell 0 of the record is the name and cell 17 the
    // authorisation.
    for (int c = 2; c <= 19; ++c) r.celdas << mshGrid->TextMatrix(fila, c);
    renglones << r;
    filas << fila;
  }
  const std::optional<FallaGuardado> falla = Guarda_Residuos_Generados(g.gdbBase, g.gsReporte[0], renglones);
  if (!falla) return true;
  // A negative position means that the failure belongs to no particular record; the first row is
  // shown in that case.
  const int fila = falla->renglon >= 0 ? filas[falla->renglon] : 2;
  core::Escribe_Bitacora(QString::number(falla->numeroError) + QStringLiteral(": ") + falla->descripcion +
                         QStringLiteral(". Renglón: ") + mshGrid->TextMatrix(fila, 1));
  // Selects the row of the failure and scrolls to it, so that the message that follows refers to
  // something in view.
  mshGrid->SetRow(fila);
  mshGrid->SetTopRow(fila);
  return false;
}

void frmSec4_1A::Guarda_Datos_de_Grid() {
  // A quantity that does not read stops the save before anything is asked or deleted.
  if (!core::Revisa_Numeros_Grid(*mshGrid, 2, {14}, QStringLiteral("Verifique la información"))) return;
  // The question also has the effect of painting the missing cells. Any answer but Yes leaves the
  // grid as it is for correction; Yes lets the save leave those rows out.
  if (const QString pregunta = Pregunta_Renglones_Incompletos();
      !pregunta.isEmpty() &&
      ui::MsgBox(pregunta, ui::vbYesNo | ui::vbInformation,
                 QStringLiteral("Informacijón incompleta. ¿Eliminar renglones?")) != ui::vbYes)
    return;
  // Repeated rows cannot be accepted by the user; they must be corrected before anything is
  // stored.
  if (Verifica_Renglones_Repetidos()) {
    ui::MsgBox(QStringLiteral("Renglones con datos repetidos.") + core::kSaltoLinea +
                   QStringLiteral("Verifique los renglones que han sido marcados."),
               ui::vbOKOnly | ui::vbCritical, QStringLiteral("Información duplicada."));
    return;
  }
  // Two steps are handed over: the first saves and reports success, the second shows one message
  // for each notice that the criteria of this table produce.
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec4_1A Guardar"), cambios_,
      [this] {
        if (!Guarda_Renglones_Residuos()) {
          ui::MsgBox(
              QStringLiteral("Se detectaron problemas en las líneas del proceso de guardado, verifique la "
                             "línea marcada.") +
                  core::kSaltoLinea + QStringLiteral("Verifique los renglones que han sido marcados."),
              ui::vbOKOnly | ui::vbCritical, QStringLiteral("Información duplicada."));
          // Returns before the reload, so the rows that failed to save stay in the grid.
          return false;
        }
        // The reload shows what was stored, so the rows left out as incomplete disappear and the
        // paint of the checks is cleared.
        Configura_Grid();
        Llena_Forma();
        Edicion->Copia_Pega_Renglon(QStringLiteral("Limpiar"));
        return true;
      },
      [] {
        for (const AvisoCriterio& aviso : Evalua_Criterios_Tabla421())
          ui::MsgBox(aviso.mensaje, ui::vbOKOnly | ui::vbInformation, aviso.titulo);
      });
}

// Has to run before these forms are opened by name: Abre_Transferencias gives up silently when its
// form is not registered.
void Registra_Formas_Seccion4() {
  core::Registra_Una_Forma<frmSec4_1A>(QStringLiteral("frmSec4_1A"));
  Registra_Forma_Transferencias();
  Registra_Forma_Almacenes();
  Registra_Forma_Residuos_Almacen();
}

}  // namespace zqv::sec4
