/*
 * Edits a report's generated wastes in a grid whose rows 0 and 1 are headings and whose wastes
 * start at row 2. Loading rebuilds the layout, copies the stored rows in and takes a snapshot for
 * detecting edits. A key on a cell reaches mshGrid_KeyPress, which opens the editor that suits the
 * column, while the three transport columns open a separate window. The second and third
 * destinations depend on what the database already holds for the one before, so a waste must be
 * saved before its movements can be entered. A successful save reloads the grid; one with failed
 * rows leaves it as typed.
 */
#include "sections/sec4/estatal/frmResSolid5.h"

#include <QSignalBlocker>

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmListaMulti1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/GeneracionResiduos.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/TextosEstatales.h"
#include "sections/sec4/estatal/frmResSolid4.h"
#include "sections/sec4/estatal/frmSec4_1BEsta5.h"

namespace zqv::sec4::estatal {
namespace {

using ui::FlexGrid;

// The first waste row takes the height 315 and the rows after it 330.
constexpr int kAltoCombo1 = 315;
constexpr int kAltoIcboUnidad = 330;
// Width by column; -1 keeps the grid's default.
constexpr std::array<int, kColumnasGeneracion> kAnchos = {200,  0,    1500, -1,   0,  1500, 1100, 1100,
                                                          1500, 1100, -1,   1100, -1, 1100, -1,   1100};
// Headings are matched to kAnchos by position. The empty ones belong to column 0 and to columns 1
// and 4, whose width of 0 hides them. A new column needs an entry in both lists, since the layout
// loop reads one per column.
const QStringList kEncabezados = {QString(),
                                  QString(),
                                  QString::fromUtf8("Área o actividad de Generación"),
                                  QStringLiteral("Tipo de residuo"),
                                  QString(),
                                  QStringLiteral("Clave del residuo"),
                                  QStringLiteral("Cantidad del residuo"),
                                  QStringLiteral("Unidad"),
                                  QStringLiteral("Forma de almacenamiento"),
                                  QString::fromUtf8("Tiempo máximo"),
                                  QStringLiteral("Tipo de destino 1"),
                                  QStringLiteral("Transporte 1  /Destino 1"),
                                  QStringLiteral("Tipo de destino 2"),
                                  QStringLiteral("Transporte 2  /Destino 2"),
                                  QStringLiteral("Tipo de destino 3"),
                                  QStringLiteral("Transporte 3  /Destino 3")};

}  // namespace

frmResSolid5::frmResSolid5() : Forma(QStringLiteral("frmResSolid5"), true) {
  Construye_Controles();
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
}

frmResSolid5::~frmResSolid5() = default;

void frmResSolid5::Construye_Controles() {
  SetCaption(
      QString::fromUtf8("4.1.1 GENERACIÓN Y TRANSFERENCIA DE RESIDUOS DE MANEJO ESPECIAL Y SÓLIDOS URBANOS"));
  resize(ui::TwipsAPixeles(15840), ui::TwipsAPixeles(7620));
  Label1 = new ui::Label(this, QStringLiteral("Label1"));
  Label1->SetWordWrap(true);
  Label1->SetCaption(
      QString::fromUtf8("SECCIÓN IV. REGISTRO DE LA GENERACIÓN, MANEJO Y TRANSFERENCIA DE RESIDUOS DE MANEJO "
                        "ESPECIAL* Y SÓLIDOS "
                        "URBANOS, ASÍ COMO DE LOS RESIDUOS PELIGROSOS DE LOS ESTABLECIMIENTOS CATEGORIZADOS "
                        "COMO MICROGENERADOR Y "
                        "PEQUEÑO GENERADOR"));
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);
  Label1->Move(240, 60, 15255, 480);
  Label2 = new ui::Label(this, QStringLiteral("Label2"));
  Label2->SetCaption(
      QString::fromUtf8("4.1.1 Generación y transferencia de residuos de manejo especial y sólidos urbanos"));
  Label2->setFont(negrita);
  Label2->Move(240, 600, 15255, 285);
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"));
  lblTitulo2->SetWordWrap(true);
  lblTitulo2->SetCaption(QString::fromUtf8(
      "En esta Sección se solicita información de los residuos de manejo especial (RME), sólidos urbanos "
      "(RSU) y "
      "peligrosos (RP), tales como datos de generación y transferencia, para su reutilización, reciclado, "
      "co-procesamiento, tratamiento y disposición final, para establecimientos generadores de residuos y "
      "los que "
      "prestan algún servicio de manejo de residuos."));
  lblTitulo2->Move(240, 930, 15255, 720);
  Label3 = new ui::Label(this, QStringLiteral("Label3"));
  Label3->SetWordWrap(true);
  Label3->SetCaption(
      QString::fromUtf8("(8)** Recolección-Acopio, Almacenamiento, Transorte, Separación, Esataciones de "
                        "transferencia (sólidos "
                        "urbanos), reutilización, reciclaje, tratamiento. (Tiene más de un destino). "
                        "Co-procesamiento y disposición "
                        "en rellenos sanitarios(Solo tiene destino 1) Recoleccion."));
  Label3->Move(240, 1680, 15255, 450);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(240, 2160, 15255, 4215);

  // The policy gives the shared editing code this grid's rules. The destination columns are not
  // among the required ones, because a waste has to be stored before its movements can be opened.
  PoliticaEstatal p;
  p.columnasRequeridas = {kColArea, kColTipo, kColCantidad, kColUnidad, kColAlmacen, kColTiempo};
  p.numeros = {{kColCantidad, {}}, {kColTiempo, {}}};
  p.nombreLista = QStringLiteral("lstTipoResiduo");
  // These functions run later, on user actions, so they may rely on members that are assigned
  // further down.
  p.Agrega_Renglon = [this] { Agrega_Renglon_a_Grid(); };
  p.Recarga = [this] { Llena_Generacion_Residuos(); };
  p.Tecla = [this](int& k) { mshGrid_KeyPress(k); };
  Edicion = new EdicionEstatal(*this, *mshGrid, p);
  Herramientas =
      new HerramientasEstatal(*this, *mshGrid, VarianteHerramientas::Seccion, 240, 6480, 8400, 6480);
  Herramientas->Comando = [this](int i) { cmdComando_Click(i); };

  // The box stays hidden until Abre_Tipo_Destino places it over a cell, and cboTipoDestino_Click
  // ignores it while it is hidden.
  cboTipoDestino = new ui::ComboBox(this, QStringLiteral("cboTipoDestino"));
  cboTipoDestino->hide();
  connect(cboTipoDestino, &ui::ComboBox::DropDown, this, &frmResSolid5::cboTipoDestino_DropDown);
  connect(cboTipoDestino, &ui::ComboBox::Click, this, &frmResSolid5::cboTipoDestino_Click);
  // The type box belongs to the cell it was opened on: it goes once the user moves on.
  connect(mshGrid, &FlexGrid::EnterCell, this, [this] { cboTipoDestino->hide(); });

  // The addresses of the button members are passed so that the call can fill them in.
  Herramientas->Crea_Botones(
      *this, QStringLiteral("Procedencia"),
      {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar, &cmdSiguiente});
}

void frmResSolid5::Form_Load() {
  core::Estrecha_Al_Marco(*this, {Label1, Label2, lblTitulo2, Label3, mshGrid});
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Configura_Botones_Forma(*this, 254);
  Encabezados_De_Grid();
  // Both entries start with a code and a space; mshGrid_KeyPress compares that first word with the
  // cell to preselect the entry.
  Edicion->lista->Clear();
  Edicion->lista->AddItem(QString::fromUtf8("RSU  Residuos sólidos urbanos"));
  Edicion->lista->AddItem(QStringLiteral("RME  Residuos de manejo especial"));
  // The load comes last because it also takes the snapshot that later edits are compared with.
  Llena_Generacion_Residuos();
}

void frmResSolid5::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Edicion->Oculta_Controles_Edicion();
  cboTipoDestino->hide();
}

void frmResSolid5::Form_Unload(int& /*Cancel*/) {
  // The menu and the dialog are handled in separate try blocks, so trouble with one does not keep
  // the other from being dealt with, and the dialog is released in either case.
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
  }
  try {
    if (dlgAlmacen_ && dlgAlmacen_->Cargada()) dlgAlmacen_->Unload();
  } catch (...) {
  }
  dlgAlmacen_.reset();
}

// Movements 1 to 3 have their transport cells in columns 11, 13 and 15, each just right of the
// movement's type.
void frmResSolid5::Pon_Iconos(int fila) {
  for (int n = 1; n <= 3; ++n) Pon_Icono_Movimiento(*mshGrid, fila, Columna_Transporte(n));
}

void frmResSolid5::Encabezados_De_Grid() {
  // The loops below move the current cell many times; with signals blocked, none of those moves
  // raises EnterCell.
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->Clear();
  // Shrinking the grid to one cell before growing it again drops the old rows. The sizes are set
  // before the fixed counts because a FlexGrid needs more rows and columns than it has fixed ones.
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetRows(3);
  mshGrid->SetCols(kColumnasGeneracion);
  mshGrid->SetFixedCols(2);
  mshGrid->SetFixedRows(2);
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetWordWrap(true);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kColumnasGeneracion; ++c) {
      // Colour and picture apply to the current cell, so each cell has to be made current first. A
      // colour of 0 gives the data row back its default background.
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(r < 2 ? mshGrid->BackColorFixed() : 0);
      mshGrid->SetCellPicture(QPixmap());
    }
  // A FlexGrid merges neighbouring cells with equal text, so each group title is written twice.
  // The entry for 6 fills columns 6 and 7 and becomes one heading over quantity and unit.
  const std::array<std::pair<int, const char*>, 5> grupos = {{{6, "Generación Anual"},
                                                              {8, "Almacenamiento"},
                                                              {10, "Destino 1"},
                                                              {12, "Destino 2"},
                                                              {14, "Destino 3"}}};
  for (auto [c, texto] : grupos) {
    mshGrid->SetTextMatrix(0, c, QString::fromUtf8(texto));
    mshGrid->SetTextMatrix(0, c + 1, QString::fromUtf8(texto));
  }
  for (int c = 0; c < kColumnasGeneracion; ++c) {
    if (kAnchos[c] >= 0) mshGrid->SetColWidth(c, kAnchos[c]);
    mshGrid->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    mshGrid->SetTextMatrix(1, c, kEncabezados.at(c));
  }
  Pon_Iconos(2);
  mshGrid->SetRowHeight(1, 1350);
  // An empty grid still offers one row, numbered 1; a loaded first waste replaces that with its
  // stored number.
  mshGrid->SetTextMatrix(2, kColClave, QStringLiteral("1"));
  mshGrid->SetRowHeight(2, kAltoCombo1);
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  Herramientas->Prepara_Copia();
}

void frmResSolid5::Llena_Generacion_Residuos() {
  const core::LlenadoEntero llenado(*this);
  Edicion->Limpia_Controles_Edicion();
  // The full rebuild removes the rows, colours and pictures of the previous contents before new
  // ones are written.
  Encabezados_De_Grid();
  auto& g = core::G();
  const QList<QStringList> filas = Lee_Generacion(g.gdbBase, g.gsReporte[0]);
  // Painting is held back while the rows are filled and turned on again below, so the grid is
  // drawn once when complete.
  mshGrid->SetRedraw(false);
  // The grid is sized once for all the wastes: the first goes into the layout's empty row, every
  // further one gets the height and pictures of an added row, and each keeps its stored number.
  if (filas.size() > 1) {
    // Two heading rows plus one per waste: three wastes make five rows. With none or one, the
    // layout's three rows are already enough.
    mshGrid->SetRows(2 + int(filas.size()));
    mshGrid->SetColAlignment(kColAlmacen, FlexGrid::flexAlignCenterCenter);
  }
  for (int i = 0; i < int(filas.size()); ++i) {
    const int fila = 2 + i;
    if (fila > 2) {
      mshGrid->SetRowHeight(fila, kAltoIcboUnidad);
      Pon_Iconos(fila);
    }
    // Empty values are skipped because the rebuilt cells are already blank.
    for (int c = 1; c < kColumnasGeneracion; ++c)
      if (!filas[i][c].isEmpty()) mshGrid->SetTextMatrix(fila, c, filas[i][c]);
  }
  {
    // The table opens at its first waste.
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetRow(2);
    mshGrid->SetCol(2);
    mshGrid->SetTopRow(2);
  }
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();
  // The grid now equals the database, so both the modified mark and the snapshot are renewed here,
  // after the last cell is written.
  Edicion->SetModificado(false);
  Toma_Guardado();
}

void frmResSolid5::Toma_Guardado() {
  // Clearing first drops the types of wastes that are no longer in the grid. Each entry is keyed
  // by the waste's number as text and the movement, such as {"3", 2} for the second destination of
  // waste 3.
  tiposVistos_.clear();
  for (int fila = 2; fila < mshGrid->Rows(); ++fila)
    for (int n = 1; n <= 3; ++n)
      tiposVistos_.insert({mshGrid->TextMatrix(fila, kColClave).trimmed(), n},
                          mshGrid->TextMatrix(fila, Columna_Tipo_Movimiento(n)).trimmed());
  // This has to come after the map is filled: the grid's types then all match it, so Contenido
  // lists none of them in the snapshot.
  cambios_.Toma_Guardado();
}

QStringList frmResSolid5::Contenido() const {
  // Column 1 holds the row numbers the form writes itself, so it is no edit. A movement's type is
  // also stored by the movement's pop-ups, behind the grid's back: it is an edit only while it is
  // neither what the grid showed at its last load or save nor what the database holds now.
  QStringList contenido = core::Contenido_Grid(*mshGrid, 2, {}, kColArea, kColTiempo);
  auto& g = core::G();
  // While the file cannot be read (another program holds it), a type the grid shows otherwise
  // than at its last load or save counts as an edit: the window asks before it closes, rather
  // than failing the close with the file's message.
  TiposMovimiento guardados;
  // Only the file error is absorbed, leaving guardados empty so that tiposVistos_ alone decides;
  // other failures still reach the caller.
  try {
    guardados = Lee_Tipos_Movimiento(g.gdbBase, g.gsReporte[0]);
  } catch (const db::ErrorArchivoBD&) {
  }
  for (int fila = 2; fila < mshGrid->Rows(); ++fila) {
    const QString numero = mshGrid->TextMatrix(fila, kColClave).trimmed();
    for (int n = 1; n <= 3; ++n) {
      const QString tipo = mshGrid->TextMatrix(fila, Columna_Tipo_Movimiento(n)).trimmed();
      // A key absent from either map yields an empty text, so a blank type in a new row is no
      // edit. If the grid loaded with type A and a pop-up stored B and showed it, B matches the
      // database and is skipped; a C picked by hand matches neither and is listed.
      if (tipo == tiposVistos_.value({numero, n}) || tipo == guardados.value({Clave_Residuo(numero), n}))
        continue;
      // The entry names waste, movement and type, so a C in the first destination of waste 3 gives
      // "3/1:C".
      contenido << QStringLiteral("%1/%2:%3").arg(numero).arg(n).arg(tipo);
    }
  }
  return contenido;
}

void frmResSolid5::Agrega_Renglon_a_Grid() {
  QStringList claves;
  for (int r = 2; r < mshGrid->Rows(); ++r) claves << mshGrid->TextMatrix(r, kColClave);
  // With numbers 1, 2 and 5 the new row takes 6, leaving the gap alone. The number is worked out
  // before the row is added, so an overflow error leaves the grid with the rows it had.
  const int numero = Siguiente_Numero(claves);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  {
    // Making the new row current with signals blocked keeps EnterCell from running while the row
    // is only half set up.
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetRow(fila);
  }
  mshGrid->SetRowHeight(fila, kAltoIcboUnidad);
  Pon_Iconos(fila);
  mshGrid->SetColAlignment(kColAlmacen, FlexGrid::flexAlignCenterCenter);
  {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetCol(2);
  }
  mshGrid->SetTopRow(fila);
  mshGrid->SetTextMatrix(fila, kColClave, QString::number(numero));
}

void frmResSolid5::Dibujo_De_Modificado() { Edicion->Dibujo_De_Modificado(); }

void frmResSolid5::cmdAgregar_Click() { Edicion->cmdAgregar_Click(); }

void frmResSolid5::cmdComando_Click(int Index) {
  Edicion->Comando(
      Index, [this] { cmdGuardar_Click(); }, [this] { cmdEliminar_Click(); });
}

// ---- Keys and editors ---------------------------------------------------------------------

void frmResSolid5::mshGrid_KeyPress(int& KeyAscii) {
  // Rows 0 and 1 are headings and have no editor.
  if (!core::Abre_Editor_Celda(KeyAscii) || mshGrid->Row() < 2) return;
  // Every editor takes the key as its first: a number's first character, a list's type-ahead.
  const int tecla = KeyAscii;
  // The key is cancelled for the grid because it was kept in tecla, which the editor receives
  // instead.
  KeyAscii = 0;
  Edicion->Oculta_Controles_Edicion();
  const int fila = mshGrid->Row();
  // The class and waste columns open only once the row has a type.
  const bool conTipo = !mshGrid->TextMatrix(fila, kColTipo).isEmpty();
  auto& g = core::G();
  switch (mshGrid->Col()) {
    case kColArea:
    case kColUnidad:
      Abre_Editor_General(*this, *mshGrid, mshGrid->Col(), true, tecla);
      break;
    case kColTipo: {
      // The cell may hold the code followed by its description; only the part before the first
      // blank is kept, so "RSU  Residuos sólidos urbanos" gives "RSU".
      QString codigo = mshGrid->Text();
      const int blanco = codigo.indexOf(QLatin1Char(' '));
      if (blanco >= 0) codigo = codigo.left(blanco);
      codigo = codigo.trimmed();
      for (int i = 0; i < Edicion->lista->ListCount(); ++i)
        if (Edicion->lista->List(i).section(QLatin1Char(' '), 0, 0) == codigo)
          Edicion->lista->SetListIndex(i);
      Abre_Editor_General(*this, *mshGrid, kColTipo, true, tecla);
      break;
    }
    case kColClase:
    case kColResiduo:
      if (conTipo) Abre_Editor_General(*this, *mshGrid, mshGrid->Col(), true, tecla);
      break;
    case kColCantidad:
    case kColTiempo:
      Edicion->Abre_Texto(*Edicion->txtDato, QStringLiteral("C"), 20, tecla);
      break;
    case kColAlmacen:
      // dlgAlmacen_ belongs to the form and not to this call, so Form_Unload can close a dialog
      // that is still loaded.
      dialogos::Abre_Dialogo_Lista(*this, dlgAlmacen_).Teclea_Apertura(tecla);
      break;
    // The first destination has no earlier one to depend on, so its type can be chosen straight
    // away.
    case 10:
      Abre_Tipo_Destino(tecla);
      break;
    case 12:
      // The test reads the database and is not given the grid, so a first destination that is only
      // on screen does not open the second.
      if (Destino_Permite_Siguiente(g.gdbBase, g.gsReporte[0], Clave_Residuo(mshGrid->TextMatrix(fila, 1)),
                                    1))
        Abre_Tipo_Destino(tecla);
      else
        ui::MsgBox(QStringLiteral("Es necesario capturar DESTINO 1 para habilitar DESTINO 2"), ui::vbOKOnly);
      break;
    case 14:
      if (Destino_Permite_Siguiente(g.gdbBase, g.gsReporte[0], Clave_Residuo(mshGrid->TextMatrix(fila, 1)),
                                    2))
        Abre_Tipo_Destino(tecla);
      else
        ui::MsgBox(QStringLiteral("Es necesario capturar DESTINO 2 para habilitar DESTINO 3"), ui::vbOKOnly);
      break;
    // The transport cells are not typed into; any opening key starts the movement's own window.
    case 11:
      Abre_Movimiento(1);
      break;
    case 13:
      Abre_Movimiento(2);
      break;
    case 15:
      Abre_Movimiento(3);
      break;
    default:
      break;
  }
}

// The current cell must be a type column (10, 12 or 14), because the drop-down handler reads the
// column again to decide which types to offer.
void frmResSolid5::Abre_Tipo_Destino(int KeyAscii) {
  cboTipoDestino->SetText(mshGrid->Text());
  core::Ubica_Control_En_Celda(*mshGrid, *cboTipoDestino, mshGrid->Row(), mshGrid->Col());
  cboTipoDestino->SetSelStart(0);
  cboTipoDestino->SetSelLength(cboTipoDestino->Text().size());
  // A type is chosen only from the list, which fills as it drops down: the key drops it and
  // finds the type it begins, and the choice that ends the chain waits for Enter or a click.
  core::Despliega_Combo_Con_Tecla(*cboTipoDestino, KeyAscii);
}

void frmResSolid5::cboTipoDestino_DropDown() {
  // Clearing and filling the box can raise Click; the flag keeps cboTipoDestino_Click from taking
  // that for a choice by the user.
  llenandoCombo_ = true;
  cboTipoDestino->SetWidth(2100);
  cboTipoDestino->Clear();
  const int c = mshGrid->Col();
  if (c == 10 || c == 12 || c == 14) {
    db::Recordset rs = core::G().gdbBase.OpenRecordset(
        c == 14 ? QStringLiteral("SELECT descripcion FROM CATDESTRP WHERE cve_tipoDestino = 'MR'")
                : QStringLiteral("SELECT descripcion FROM CATDESTRP"),
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) cboTipoDestino->AddItem(rs.Fields(0).Value().toString());
  } else {
    // This placeholder is never written to a cell, since the click handler leaves it out.
    cboTipoDestino->AddItem(QStringLiteral("Seleccione"));
  }
  llenandoCombo_ = false;
}

void frmResSolid5::cboTipoDestino_Click() {
  if (llenandoCombo_ || cboTipoDestino->isHidden()) return;
  const QString elegido = cboTipoDestino->Text();
  const int c = mshGrid->Col(), fila = mshGrid->Row();
  // An empty choice or the placeholder leaves the cell as it was, but the box still closes below.
  if ((c == 10 || c == 12 || c == 14) && elegido != QLatin1String("Seleccione") && !elegido.isEmpty()) {
    // Waste management ends the chain: the later movements go.
    const bool fin = elegido != mshGrid->Text() && elegido.trimmed() == QLatin1String("Manejo de Residuos");
    // Choosing it for the first destination blanks the types in columns 12 and 14; for the second,
    // only the one in 14. Picking the value the cell already had clears nothing.
    if (fin && c == 10) {
      mshGrid->SetTextMatrix(fila, 12, QString());
      mshGrid->SetTextMatrix(fila, 14, QString());
    } else if (fin && c == 12) {
      mshGrid->SetTextMatrix(fila, 14, QString());
    }
    // The cell is written last because the comparison above needs its previous text.
    mshGrid->SetText(elegido);
  }
  llenandoCombo_ = true;
  cboTipoDestino->Clear();
  llenandoCombo_ = false;
  cboTipoDestino->hide();
  mshGrid->SetFocus();
}

// Opens the window of one movement when its conditions hold and otherwise says which is missing.
// The first movement needs a type and a stored waste; the others need a type and a stored previous
// movement that allows another.
void frmResSolid5::Abre_Movimiento(int movimiento) {
  auto& g = core::G();
  const int fila = mshGrid->Row();
  const long long clave = Clave_Residuo(mshGrid->TextMatrix(fila, kColClave));
  const QString tipo = mshGrid->TextMatrix(fila, Columna_Tipo_Movimiento(movimiento)).trimmed();
  bool abre = false;
  if (movimiento == 1) {
    Edicion->Dibujo_De_Guardado(fila);
    // The movement's window stores its rows under this waste's number, so the waste has to exist
    // in the database first.
    const bool guardado = Existe_Residuo(g.gdbBase, g.gsReporte[0], clave);
    abre = !tipo.isEmpty() && guardado;
    if (!abre)
      ui::MsgBox(tipo.isEmpty() ? QStringLiteral("Seleccione el Tipo de Destino 1")
                                : QStringLiteral("Guarde su información antes de continuar"),
                 ui::vbOKOnly);
  } else {
    // Movement 3 asks about movement 2, and movement 2 about movement 1.
    const bool sigue = Destino_Permite_Siguiente(g.gdbBase, g.gsReporte[0], clave, movimiento - 1);
    Edicion->Dibujo_De_Guardado(fila);
    if (!sigue)
      ui::MsgBox(movimiento == 2 ? QStringLiteral("Es necesario capturar DESTINO 1 para habilitar DESTINO 2")
                                 : QStringLiteral("Es necesario capturar DESTINO 2 para habilitar DESTINO 3, "
                                                  "cuando aplique"),
                 ui::vbOKOnly);
    else if (tipo.isEmpty())
      ui::MsgBox(QStringLiteral("Seleccione el Tipo de Destino %1").arg(movimiento), ui::vbOKOnly);
    abre = sigue && !tipo.isEmpty();
  }
  if (!abre) return;
  auto* transporte = new frmSec4_1BEsta5();
  // The window frees itself when it unloads and no pointer to it is kept; Cierra_Movimientos finds
  // it later by name and tag.
  transporte->SetLiberarAlDescargar(true);
  transporte->PopupNow(*this, mshGrid, clave, fila, movimiento, tipo);
}

// Closes the open movement windows of one waste. The tag is compared as text, so residuo must be
// the plain number, as cmdEliminar_Click builds it.
void frmResSolid5::Cierra_Movimientos(const QString& residuo) {
  for (ui::Forma* forma : ui::Forms::Todas())
    if ((forma->Name() == QLatin1String("frmSec4_1BEsta5") ||
         forma->Name() == QLatin1String("frmSec4_1BEsta52")) &&
        forma->Tag() == residuo)
      forma->Unload();
}

// ---- Save and delete -----------------------------------------------------------------------

bool frmResSolid5::Guarda_Generacion_Residuos() {
  auto& g = core::G();
  QList<RenglonGrid> renglones;
  for (int fila = 2; fila < mshGrid->Rows(); ++fila) {
    // A true answer means the row is passed over and not written.
    if (Edicion->Revisa_Renglon_Completo(fila)) continue;
    QStringList celdas;
    for (int c = 0; c < kColumnasGeneracion; ++c) celdas << mshGrid->TextMatrix(fila, c);
    // The grid row travels with the cells, so the rows that fail can be found again in the grid.
    renglones.append({fila, celdas});
  }
  const QList<int> fallidos = Guarda_Generacion(g.gdbBase, g.gsReporte[0], renglones);
  if (!fallidos.isEmpty()) {
    // When several rows fail, the cursor goes to the last of them.
    mshGrid->SetRow(fallidos.last());
    mshGrid->SetTopRow(fallidos.last());
  }
  return fallidos.isEmpty();
}

void frmResSolid5::cmdGuardar_Click() {
  bool confirmado = false, guardado = false;
  // A failure of the file, while checking or writing, ends the whole command: nothing was stored
  // and the grid keeps every edit, still to be saved.
  if (!ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frmResSolid5 cmdGuardar_Click"),
                         [&] {
                           // Writing starts only after the confirmation. Both flags live outside
                           // the function, so the code after it can tell a refusal from a save
                           // with failed rows.
                           confirmado = Edicion->Confirma_Guardado();
                           if (confirmado) guardado = Guarda_Generacion_Residuos();
                         }) ||
      !confirmado)
    return;
  if (guardado) {
    Encabezados_De_Grid();
    // Reloading shows what was actually stored and renews the snapshot, so closing right
    // afterwards finds no edits.
    Llena_Generacion_Residuos();
  } else {
    // The grid is not reloaded on this path: the typed rows stay for correction and still count as
    // unsaved.
    ui::MsgBox(
        QString::fromUtf8("Se detectaron problemas en las líneas del proceso de guardado, verifique la línea "
                          "marcada.") +
            core::kSaltoLinea + QStringLiteral("Verifique los renglones que han sido marcados."),
        ui::vbOKOnly | ui::vbCritical, QString::fromUtf8("Información duplicada."));
  }
}

void frmResSolid5::cmdEliminar_Click() {
  const int fila = mshGrid->Row();
  const QString clave = mshGrid->TextMatrix(fila, kColClave);
  // A row without a number has nothing stored under it, so neither the question nor the database
  // deletion applies.
  if (!clave.isEmpty()) {
    if (ui::MsgBox(QString::fromUtf8("Se eliminará el renglon y no podrá recuperar la información"),
                   ui::vbYesNo | ui::vbQuestion, QString::fromUtf8("¿Desea continuar?")) != ui::vbYes)
      return;
    if (core::Es_Numerico(clave)) {
      auto& g = core::G();
      // The waste leaves the database at once, without waiting for a save of the grid.
      Elimina_Residuo(g.gdbBase, g.gsReporte[0], Clave_Residuo(clave));
      // An open pop-up of that waste would store its rows under a number a new row may take.
      Cierra_Movimientos(QString::number(Clave_Residuo(clave)));
    }
  }
  if (fila == 0) return;
  // Three rows mean two headings and a single waste. That row is emptied rather than removed,
  // because the grid must keep one below its fixed rows; its number in column 1 stays.
  if (mshGrid->Rows() == 3) {
    for (int c = 2; c < kColumnasGeneracion; ++c) mshGrid->SetTextMatrix(2, c, QString());
    mshGrid->SetRow(2);
    Dibujo_De_Modificado();
  } else {
    mshGrid->RemoveItem(fila);
    // Deleting row 5 moves the cursor to row 4; deleting row 2 leaves it on 2, now held by the
    // next waste.
    mshGrid->SetRow(fila == 2 ? 2 : fila - 1);
  }
}

// Also registers the origins form, so one call makes both windows available by name.
void Registra_Formas_Estatales() {
  core::Registra_Una_Forma<frmResSolid5>(QStringLiteral("frmResSolid5"));
  Registra_Forma_Origenes();
}

}  // namespace zqv::sec4::estatal
