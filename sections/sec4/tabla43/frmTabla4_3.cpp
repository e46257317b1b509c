/*
 * Edits the wastes handled under one management modality at a time, in a grid with its
 * authorisation number. A tab or the modality combo settles the key, kept in sModalidad and in the
 * tag of txtNumAuto, and Llena_Forma then reads the number and the rows. A load ends by taking the
 * content as saved; later differences from it make the form ask before a tab, the combo or a
 * reload replaces the rows. Saving checks the rows, writes the complete ones and reads the
 * modality again. Keys and double clicks on a cell are sent by column to a mark, an edit box, a
 * list or a dialog.
 */
#include "sections/sec4/tabla43/frmTabla4_3.h"

#include <QPointer>
#include <QSignalBlocker>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroCriterios.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmCatNOM052.h"
#include "dialogs/frmSec4_2Pop6.h"
#include "platform/db/Database.h"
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
#include "sections/sec4/tabla43/ManejoModalidad.h"
#include "sections/sec4/tabla43/RejillaTabla.h"
#include "sections/sec4/tabla43/UnidadCelda.h"
#include "sections/sec4/tabla43/frmImportarExcel.h"
#include "sections/sec4/tabla43/frmTabla4_3Pop.h"

namespace zqv::sec4 {
namespace {

using ui::FlexGrid;

constexpr int kAltoRenglonTabla4_3 = 375;
// During a load the grid does not redraw; after this many rows it is painted once so that the user
// sees progress.
constexpr int kRenglonesPorPintura = 500;
// One width per grid column, shared by the grid and its header picture so that the boxes line up
// with the cells. Column 0 has no width, and columns 4 to 12 are the nine narrow mark columns.
constexpr std::array<int, manejo::kColumnas> kAnchosTabla4_3 = {
    0, 285, 1500, 1350, 250, 250, 250, 250, 250, 250, 250, 250, 250, 400, 1160, 1160, 1080, 1070, 1000, 1000};
// The normal cell colour. Restablece_Color_Celda takes any other colour as a sign that the cell
// has still to be reset.
constexpr long kBlancoTabla4_3 = ui::RGB(255, 255, 255);
const QString kImportante = QString::fromUtf8("¡Dato importante!");

// Draws the header on three levels, each box given by first column, last column, top and bottom.
// With a height of 100, t is 33 and the levels run 0 to 33, 33 to 66 and 66 to 99: the waste
// heading covers columns 3 to 13 on the first, the hazard heading 4 to 12 on the second, and the
// letters stand on the third. The lowest boxes end at alto - 1, so they take up what the division
// by three leaves over.
QPixmap Dibuja_EncabezadoTabla4_3() {
  EncabezadoTabla encabezado(kAnchosTabla4_3, manejo::kColumnas - 1, 1);
  const int alto = encabezado.Alto();
  const int t = alto / 3;
  encabezado.Caja(2, 2, 0, alto - 1, QStringLiteral("Nombre y Número de Registro como Generador (NRG)"));
  encabezado.Caja(3, 13, 0, t, QString::fromUtf8("Identificación del residuo"));
  encabezado.Caja(3, 3, t, alto - 1, QStringLiteral("Clave del residuo"));
  encabezado.Caja(4, 12, t, 2 * t, QStringLiteral("Código de peligrosidad"));
  const QStringList letras = {"C", "R", "E", "T", "Te", "Th", "Tt", "I", "B"};
  // Letter i stands over column 4 + i: C over column 4, B over column 12. The mark columns tested
  // in mshGrid_KeyPress follow this same range.
  for (int i = 0; i < 9; ++i) encabezado.Caja(4 + i, 4 + i, 2 * t, alto - 1, letras.at(i));
  encabezado.Caja(13, 13, t, alto - 1, QStringLiteral("M"));
  encabezado.Caja(14, 14, 0, alto - 1,
                  QString::fromUtf8("Nombre y número de autorización del transportista"));
  encabezado.Caja(15, 15, 0, alto - 1, QStringLiteral("Modalidad de manejo"));
  encabezado.Caja(16, 17, 0, t, QStringLiteral("Total manejado"));
  encabezado.Caja(16, 16, t, alto - 1, QStringLiteral("Cantidad"));
  encabezado.Caja(17, 17, t, alto - 1, QStringLiteral("Unidad"));
  encabezado.Caja(18, 18, 0, alto - 1,
                  QString::fromUtf8("Nombre y número de autorización de la empresa de destino final"));
  return encabezado.Imagen();
}

}  // namespace

// The first snapshot comes after the controls are built, because Contenido reads the grid and the
// number box. The two functions given for closing are only stored here and run later.
frmTabla4_3::frmTabla4_3() : Forma(QStringLiteral("frmTabla4_3"), true) {
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  Construye_Controles();
  cambios_.Toma_Guardado();
}

frmTabla4_3::~frmTabla4_3() = default;

// Builds the controls and ties their events to the handlers. Control positions are given in the
// same units as the form's size, which resize needs converted to pixels.
void frmTabla4_3::Construye_Controles() {
  const QString titulo = QStringLiteral("4.3 MANEJO DE RESIDUOS PELIGROSOS");
  SetCaption(titulo);
  resize(ui::TwipsAPixeles(12300), ui::TwipsAPixeles(8800));
  Label2 = new ui::Label(this, QStringLiteral("Label2"), titulo);
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  Label2->Move(120, 60, 11630, 285);
  lbltitulo = new ui::Label(
      this, QStringLiteral("lbltitulo"),
      QString::fromUtf8(
          "Esta tabla deberá ser elaborada solamente por empresas subcontratadas (prestadoras de "
          "servicios a las que les fueron transferidos residuos peligrosos para su recolección y "
          "transporte, acopio, reutilización, co-procesamiento, reciclado, tratamiento (incluye en "
          "pozos de inyección profunda), incineración y/o disposición final."));
  lbltitulo->setWordWrap(true);
  lbltitulo->Move(120, 330, 11630, 600);
  const QStringList pestanas = {QString::fromUtf8("Recolección y Transporte"), QStringLiteral("Acopio"),
                                QStringLiteral("Manejo")};
  for (int i = 0; i < 3; ++i) {
    auto* b = new ui::CommandButton(this, QStringLiteral("imgTab"));
    b->SetIndex(i);
    b->SetCaption(pestanas.at(i));
    b->Move(120 + i * 1800, 960, 1695, 615);
    QFont letra = b->font();
    letra.setPointSizeF(letra.pointSizeF() * 0.85);  // the longest caption fits the tab whole
    b->setFont(letra);
    connect(b, &ui::CommandButton::Click, this, [this, i] { imgTab_Click(i); });
    imgTab[i] = b;
  }
  lblModalidad = new ui::Label(this, QStringLiteral("lblModalidad"), QStringLiteral("Modalidad de manejo"));
  lblModalidad->Move(120, 1680, 1800, 255);
  txtModalidad = new ui::TextBox(this, QStringLiteral("txtModalidad"));
  txtModalidad->Move(1980, 1650, 3600, 315);
  txtModalidad->SetEnabled(false);
  // The combo lies exactly over txtModalidad. Prepara_Controles_Modalidad shows one of the two:
  // the fixed text on tabs 0 and 1, the combo on tab 2.
  cboMOMA = new ui::ComboBox(this, QStringLiteral("cboMOMA"), ui::vbComboDropdownList);
  cboMOMA->Move(1980, 1650, 3600, 315);
  cboMOMA->hide();
  connect(cboMOMA, &ui::ComboBox::Click, this, &frmTabla4_3::cboMOMA_Click);
  // Never shown: it holds the modality keys while cboMOMA holds their descriptions. The same index
  // must mean the same modality in both.
  lstMOMA = new ui::ListBox(this, QStringLiteral("lstMOMA"));
  lstMOMA->hide();
  lblNumAuto = new ui::Label(this, QStringLiteral("lblNumAuto"), QStringLiteral("No. de autorización"));
  lblNumAuto->Move(5760, 1680, 1700, 255);
  txtNumAuto = new ui::TextBox(this, QStringLiteral("txtNumAuto"));
  txtNumAuto->Move(7500, 1650, 2400, 315);
  txtNumAuto->SetMaxLength(30);
  connect(txtNumAuto, &ui::TextBox::KeyPress, this, &frmTabla4_3::txtNumAuto_KeyPress);
  CmdBuscar = new ui::CommandButton(this, QStringLiteral("CmdBuscar"));
  CmdBuscar->SetCaption(QStringLiteral("Buscar"));
  CmdBuscar->Move(10000, 1620, 900, 375);
  connect(CmdBuscar, &ui::CommandButton::Click, this, &frmTabla4_3::CmdBuscar_Click);
  CmdRegresar = new ui::CommandButton(this, QStringLiteral("CmdRegresar"));
  CmdRegresar->SetCaption(QStringLiteral("Refrescar"));
  CmdRegresar->Move(10950, 1620, 900, 375);
  // Refreshing is a click on the current tab, so it asks about unsaved changes first. On tab 2 it
  // also forgets the chosen modality and goes back to the first one stored.
  connect(CmdRegresar, &ui::CommandButton::Click, this, [this] { imgTab_Click(core::G().gnPestanaTabla); });
  Importar = new ui::CommandButton(this, QStringLiteral("Importar"), QStringLiteral("Importar desde Excel"));
  Importar->Move(9600, 1050, 2150, 375);
  connect(Importar, &ui::CommandButton::Click, this, &frmTabla4_3::Importar_Click);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 2100, 11630, 5800);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmTabla4_3::mshGrid_KeyPress);
  // A double click acts as Enter on the cell. The key needs a variable of its own because the
  // handler takes it by reference and sets it to 0.
  connect(mshGrid, &FlexGrid::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    mshGrid_KeyPress(tecla);
  });
  connect(mshGrid, &FlexGrid::GotFocus, this, &frmTabla4_3::mshGrid_GotFocus);
  // An editor left open while the rows scroll would sit over another cell.
  connect(mshGrid, &FlexGrid::Scroll, this, [this] {
    Oculta_Editores();
    Limpia_Editores();
  });
  Edicion = new EdicionResiduos(*this, *mshGrid, GridResiduos::Modalidad, 11790, 2400);
  Edicion->Comandos_Menu = {QStringLiteral("Guardar"), QStringLiteral("Nuevo")};
  // The index follows Comandos_Menu: 0 saves, the other entry adds a row.
  Edicion->Comando_Menu = [this](int i) { i == 0 ? cmdGuardar_Click() : cmdAgregar_Click(); };
  // A pasted row is a new row: it takes a key no stored or shown row has.
  Edicion->Renglon_Pegado = [this](int fila) {
    // The pasted row is left out of the list, since the key it holds at this moment is the one
    // about to be replaced.
    QStringList claves;
    for (int r = kPrimeraFilaRejilla; r < mshGrid->Rows(); ++r)
      if (r != fila) claves << mshGrid->TextMatrix(r, manejo::kColumnaClave);
    auto& g = core::G();
    mshGrid->SetTextMatrix(
        fila, manejo::kColumnaClave,
        QString::number(manejo::Clave_Pegada(g.gdbBase, g.gsReporte[0], sModalidad, claves)));
  };
  Unidad = new UnidadCelda(*this, *mshGrid, 17);
  Unidad->Restablece_Color_Celda = [this] { Restablece_Color_Celda(); };
  // Raises the grid's own signal, so that whatever is connected to entering a cell runs as if the
  // user had moved there.
  Unidad->Entra_Celda = [this] { emit mshGrid->EnterCell(); };

  // The standard buttons show their pictures only; the text is their tooltip.
  ui::Crea_Comandos_Tabla(this, {120, 8050, 1560, 1500, 450},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar},
                          {[this] { cmdGuardar_Click(); }, [this] { cmdAgregar_Click(); },
                           [this] { cmdEliminar_Click(); }, [this] { cmdCancelar_Click(); },
                           [this] { cmdCerrar_Click(); }},
                          QStringLiteral("Nuevo"));
  core::Configura_Botones_Forma(*this, 0);
}

// Fills the lists before the first tab is opened, as loading a modality looks it up in them. With
// no report open it returns before anything is shown.
void frmTabla4_3::Form_Load() {
  auto& g = core::G();
  if (g.gsReporte[0].isEmpty()) return;
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  // The entry TF9 serves as the probe for the modality catalogue: when the search comes back
  // empty, the catalogue is updated before the form reads anything from it.
  if (core::Busca_Valor(g.gdbBase,
                        QStringLiteral("SELECT ctmd_clve, ctmd_clve FROM CATPMANRP WHERE ctmd_clve = 'TF9'"),
                        QStringLiteral("ctmd_clve"), QStringLiteral("TF9"), QStringLiteral("ctmd_clve"))
          .isEmpty())
    core::Actualiza_Modalidades_Manejo();
  const QString sql = QStringLiteral(
      "SELECT ctmm_clve, ctmm_desc FROM CATTMOMA WHERE ctmm_clve IN ('REU','COP','REC','TRA','INC','DIF')");
  lstMOMA->Clear();
  cboMOMA->Clear();
  // One query feeds both lists, field 0 with the keys and field 1 with the descriptions. A change
  // to its filter or order must reach both, or the indexes stop matching.
  core::Llena_Lista_Campo(*lstMOMA, sql, 0);
  core::Llena_Lista_Campo(*cboMOMA, sql, 1);
  Unidad->Llena(QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3')"));
  imgTab_Click(0);
  Show();
}

// Reloads everything from the database, for instance after an import. If the user does not agree
// to leave the current rows, nothing is touched.
void frmTabla4_3::Recarga_Forma() {
  const core::LlenadoEntero llenado(*this);
  if (!Confirma_Cambios()) return;
  // Answered: what is left unsaved was dropped by the user, the reload asks nothing more.
  cambios_.Toma_Guardado();
  Form_Load();
}

// The text form of what can be edited, which cambios_ compares with its snapshot. The number goes
// first and trimmed, so blanks around it do not count as a change.
QStringList frmTabla4_3::Contenido() const {
  QStringList contenido = core::Contenido_Grid(*mshGrid, kPrimeraFilaRejilla, {}, 2);
  contenido.prepend(txtNumAuto->Text().trimmed());
  return contenido;
}

// False means the user wants to stay: the caller must return before changing the tab, the modality
// or the rows. The editors are hidden first so that none stays open over the grid during the
// question.
bool frmTabla4_3::Confirma_Cambios() {
  Oculta_Editores();
  return Pregunta_Cambios();
}

void frmTabla4_3::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Editores();
}

void frmTabla4_3::Form_Unload(int&) {
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
    // The menu may already be gone when the program closes.
  }
}

// Clears the modality and number of the previous tab, tags included. It must run before the new
// key is put in the tag of txtNumAuto, or it would wipe that key out.
void frmTabla4_3::Prepara_Controles_Modalidad(bool bOtras) {
  cboMOMA->setVisible(bOtras);
  txtModalidad->setVisible(!bOtras);
  txtModalidad->SetText(QString());
  txtModalidad->SetTag(QString());
  txtNumAuto->SetText(QString());
  txtNumAuto->SetTag(QString());
  // cboMOMA_Click does nothing while the combo is hidden, so hiding it lets the index be reset
  // without starting a load. Its former visibility is put back afterwards.
  const bool visible = cboMOMA->isVisible();
  cboMOMA->hide();
  cboMOMA->SetListIndex(-1);
  cboMOMA->setVisible(visible);
}

// Switches to a tab: asks about changes, sets the controls and the key, then loads. A refusal
// leaves the former tab as it was, because the question comes before any change.
void frmTabla4_3::imgTab_Click(int Index) {
  auto& g = core::G();
  if (!Confirma_Cambios()) return;
  // The file is taken for reading before anything of the table on display changes.
  const core::LlenadoEntero llenado(*this);
  static const std::array<long, 3> kColores = {255, 65535, 16777215};
  // The colour is chosen by the tab clicked and given to all three buttons alike.
  for (auto* b : imgTab) b->SetForeColor(kColores[Index]);
  // Tabs 0 and 1 stand for one modality each, RET and ACO, so the key is known here. Tab 2 leaves
  // it empty, and Llena_Modalidad or a choice in the combo fills it in.
  if (Index < 2) {
    Prepara_Controles_Modalidad(false);
    sModalidad = Index == 0 ? QStringLiteral("RET") : QStringLiteral("ACO");
    txtNumAuto->SetTag(sModalidad);
    txtModalidad->SetText(Index == 0 ? QString::fromUtf8("Recolección y transporte")
                                     : QStringLiteral("Acopio"));
  } else {
    Prepara_Controles_Modalidad(true);
    sModalidad.clear();
    txtNumAuto->SetTag(QString());
  }
  g.gnPestanaTabla = short(Index);
  CmdBuscar->show();
  CmdRegresar->show();
  // Set before the load, because Configura_Grid and Agrega_Renglon read it to decide how column 15
  // looks.
  nPestana = Index;
  Llena_Forma(nPestana);
}

// Loads the modality picked on tab 2. The first test also drops the events raised while the code
// itself sets the index of a hidden combo or clears the choice.
void frmTabla4_3::cboMOMA_Click() {
  if (!cboMOMA->isVisible() || cboMOMA->ListIndex() < 0) return;
  if (cambios_.Hay_Cambios()) {
    // The save asks for the modality the edits were typed in, so that one is shown while asking.
    const int nueva = cboMOMA->ListIndex();
    auto elige = [this](int indice) {
      // Without the blocker, setting the index could call this same handler again in the middle of
      // the question.
      const QSignalBlocker sinEventos(cboMOMA);
      cboMOMA->SetListIndex(indice);
    };
    // lstMOMA has not moved yet, so its index is still that of the rows on display. If the user
    // goes back at the question, the combo already agrees with the grid; otherwise the new choice
    // is put back.
    elige(lstMOMA->ListIndex());
    if (!Confirma_Cambios()) return;
    elige(nueva);
  }
  // The file is taken for reading before anything of the table on display changes.
  const core::LlenadoEntero llenado(*this);
  txtNumAuto->SetText(QString());
  txtNumAuto->SetTag(QString());
  // The hidden list follows the combo and gives the key at that index. From here on both name the
  // modality loaded, which the next change of choice relies on.
  lstMOMA->SetListIndex(cboMOMA->ListIndex());
  sModalidad = lstMOMA->List(cboMOMA->ListIndex());
  // On tab 2 Llena_Modalidad takes the key from this tag, so it has to be set before the load.
  txtNumAuto->SetTag(sModalidad);
  Llena_Forma(nPestana);
}

// Returns the grid to its starting state before each load. Painting a cell needs the cursor on it,
// so the cursor is brought back to column 2 of the first data row at the end.
void frmTabla4_3::Configura_Grid() {
  mshGrid->SetRedraw(false);
  Configura_Rejilla_Tabla(*mshGrid, kAnchosTabla4_3, kAltoRenglonTabla4_3, Dibuja_EncabezadoTabla4_3(), manejo::kColumnas - 1, 4, 12);
  // On tabs 0 and 1 the modality column gets its own back colour, as the tab fixes the modality
  // and Abre_Editor_Columna opens nothing there. Agrega_Renglon does the same for added rows.
  if (nPestana != 2) {
    mshGrid->SetRow(kPrimeraFilaRejilla);
    mshGrid->SetCol(15);
    mshGrid->SetCellBackColor(0);
  }
  mshGrid->SetRow(kPrimeraFilaRejilla);
  mshGrid->SetCol(2);
  mshGrid->SetRedraw(true);
  Edicion->Prepara_Copia();
}

// Wraps the load so that the snapshot is taken however Llena_Modalidad ends, including its early
// returns. A table just loaded therefore has no pending changes.
void frmTabla4_3::Llena_Forma(int Index) {
  const core::LlenadoEntero llenado(*this);
  Llena_Modalidad(Index);
  cambios_.Toma_Guardado();
}

// Settles the modality, then reads its number and rows. The grid is reset first, so an early
// return leaves no rows of the former modality on display.
void frmTabla4_3::Llena_Modalidad(int Index) {
  auto& g = core::G();
  Configura_Grid();
  QString modalidad = Index == 0   ? QStringLiteral("RET")
                      : Index == 1 ? QStringLiteral("ACO")
                                   : txtNumAuto->Tag();
  if (Index == 2 && modalidad.isEmpty()) {
    // The first of the other modalities that has a row of its own.
    db::Recordset rs = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT empr_moma FROM EMPMANRP WHERE empr_clve_sis = ? AND empr_moma IN "
                       "('REU','COP','REC','TRA','INC','DIF')"),
        {g.gsReporte[0]}, db::dbOpenSnapshot);
    // With none stored, the combo stays without a choice and the grid without data until the user
    // picks a modality.
    if (rs.Eof()) return;
    modalidad = core::Texto_Campo(rs.Fields(0).Value());
  }
  QString numero;
  if (!manejo::Lee_Autorizacion(g.gdbBase, g.gsReporte[0], modalidad, numero)) return;
  if (Index == 2) {
    // The combo is hidden here for the same reason as in Prepara_Controles_Modalidad: a visible
    // one would answer the new index with a second load.
    const bool visible = cboMOMA->isVisible();
    cboMOMA->hide();
    // The key is searched in the hidden list, and the combo then takes the index found there.
    core::Selecciona_Elemento_Lista(*lstMOMA, modalidad, true);
    cboMOMA->SetListIndex(lstMOMA->ListIndex());
    cboMOMA->setVisible(visible);
    sModalidad = modalidad;
  }
  txtNumAuto->SetText(numero);
  txtNumAuto->SetTag(modalidad);
  manejo::Consulta consulta;
  // The search holds for a single load: the flag is cleared once the filter is copied, so the next
  // load reads the rows without it.
  if (g.gbBusquedaActiva) {
    const dialogos::FiltroBusqueda filtro = dialogos::Filtro_Busqueda_Tabla43();
    consulta.condicion = filtro.condicion;
    consulta.valores = filtro.valores;
    consulta.orden = filtro.orden;
    g.gbBusquedaActiva = false;
  }
  mshGrid->SetRedraw(false);
  int leidos = 0;
  for (const manejo::Celdas& c : manejo::Lee_Manejo(g.gdbBase, g.gsReporte[0], modalidad, consulta)) {
    // The reset grid already has one blank data row, which takes the first record. Three records
    // therefore add only two rows.
    if (leidos > 0) Agrega_Renglon();
    // Painted when 500, 1000 and so on rows are filled; the row just added for the next record is
    // still blank then. Redraw goes off again at once, or each cell written would cost a paint.
    if (leidos > 0 && leidos % kRenglonesPorPintura == 0) {
      // A long load shows how far it got.
      mshGrid->SetRedraw(true);
      mshGrid->SetTopRow(mshGrid->Rows() - 1);
      mshGrid->repaint();
      mshGrid->SetRedraw(false);
    }
    ++leidos;
    const int fila = mshGrid->Rows() - 1;
    for (int k = 2; k < manejo::kColumnas; ++k) mshGrid->SetTextMatrix(fila, k, c[k]);
  }
  mshGrid->SetRedraw(true);
  mshGrid->SetTopRow(mshGrid->Rows() - 1);
  mshGrid->SetRow(kPrimeraFilaRejilla);
  mshGrid->SetCol(2);
}

// Adds a blank row at the end and leaves the cursor on it. Used both by the New button and for
// each record after the first in a load.
void frmTabla4_3::Agrega_Renglon() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRow(fila);
  if (nPestana != 2) {
    mshGrid->SetCol(15);
    mshGrid->SetCellBackColor(0);
  }
  // Restablece_Color_Celda works on the current cell, so the cursor must already be on the new row
  // and in column 1.
  mshGrid->SetCol(1);
  mshGrid->SetRowHeight(fila, kAltoRenglonTabla4_3);
  Restablece_Color_Celda();
  mshGrid->SetTopRow(fila);
}

// Turns a coloured cell white and marks its row as modified. A cell that is already white is left
// alone, and row 0 keeps its colour.
void frmTabla4_3::Restablece_Color_Celda() {
  if (mshGrid->CellBackColor() == kBlancoTabla4_3) return;
  if (mshGrid->Row() != 0) mshGrid->SetCellBackColor(kBlancoTabla4_3);
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
}

// Copies the cells so that index k is grid column k, marks the ones lacking and returns true if
// there are any. What counts as lacking depends on the tab.
bool frmTabla4_3::Verifica_Renglon_Incompleto(int fila) {
  manejo::Celdas c;
  for (int k = 2; k < manejo::kColumnas; ++k) c[k] = mshGrid->TextMatrix(fila, k);
  return Marca_Faltantes(*mshGrid, fila, manejo::Celdas_Faltantes(c, nPestana));
}

// Two rows repeat each other when Clave_Renglon gives them the same key, built from their cells
// and the modality on display.
bool frmTabla4_3::Verifica_Datos_Repetidos() {
  return Marca_Repetidos(*mshGrid, kPrimeraFilaRejilla, [this](int r) {
    manejo::Celdas c;
    for (int k = 2; k < manejo::kColumnas; ++k) c[k] = mshGrid->TextMatrix(r, k);
    return manejo::Clave_Renglon(c, sModalidad);
  });
}

// Checks in order: modality, number, incomplete rows, repeated rows. Each failed check returns
// with the rows still in the grid. Only after them is anything written.
void frmTabla4_3::cmdGuardar_Click() {
  auto& g = core::G();
  // An empty last row (a row just added) takes no part in the save; the other rows' edits stay.
  int ultima = mshGrid->Rows() - 1;
  // Starts true only when there is more than one data row, so the sole row is kept even if blank.
  // Text in any column from 1 on also keeps the last row.
  bool vacia = ultima > kPrimeraFilaRejilla;
  for (int k = 1; k < manejo::kColumnas && vacia; ++k) vacia = mshGrid->TextMatrix(ultima, k).isEmpty();
  if (vacia) {
    mshGrid->RemoveItem(ultima);
    --ultima;
  }
  if (txtNumAuto->Tag().trimmed().isEmpty() && cboMOMA->isVisible()) {
    ui::MsgBox(QStringLiteral("Seleccione una modalidad de manejo"), ui::vbOKOnly | ui::vbCritical,
               kImportante);
    cboMOMA->SetFocus();
    return;
  }
  if (txtNumAuto->Text().trimmed().isEmpty()) {
    ui::MsgBox(QString::fromUtf8("Proporcione el Número de Autorización para esta modalidad de manejo"),
               ui::vbOKOnly | ui::vbCritical, kImportante);
    txtNumAuto->SetFocus();
    return;
  }
  // The call stands to the left of the or, so it runs for every row and all the gaps get marked,
  // not just those of the first incomplete row.
  bool incompleto = false;
  for (int r = kPrimeraFilaRejilla; r <= ultima; ++r)
    incompleto = Verifica_Renglon_Incompleto(r) || incompleto;
  // Going on means losing the incomplete rows: they are not written, and the reload after the save
  // fills the grid from the database.
  if (incompleto &&
      ui::MsgBox(QString::fromUtf8(
                     "Se detectó que faltan renglones con datos,\r\nes posible que no se guarden todos "
                     "los renglones\r\n¿Desea continuar?"),
                 ui::vbYesNo | ui::vbQuestion, QString::fromUtf8("¿Continuar?")) == ui::vbNo)
    return;
  if (Verifica_Datos_Repetidos()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, verifique los datos proporcionados"),
               ui::vbOKOnly | ui::vbInformation, QString::fromUtf8("Verifique información"));
    return;
  }
  // Second pass over the rows, now to collect the complete ones. Each is copied column by column,
  // as the save takes cells and not the grid.
  QList<manejo::Celdas> completos;
  for (int r = kPrimeraFilaRejilla; r <= ultima; ++r) {
    if (Verifica_Renglon_Incompleto(r)) continue;
    manejo::Celdas c;
    for (int k = 2; k < manejo::kColumnas; ++k) c[k] = mshGrid->TextMatrix(r, k);
    completos << c;
  }
  // Nothing is written when it fails: the grid keeps the user's rows so that they can be saved again.
  core::Guarda_Con_Criterios(
      QStringLiteral("frmTabla4_3 Guardar"), cambios_,
      [&] {
        // The first function does the writing, the second logs and reports an exception. A false
        // result leaves before the reload, which would replace the user's rows.
        if (!ui::Ejecuta_Orden(
                ui::ClaseOrden::Guardado, QStringLiteral("frmTabla4_3 Guardar"),
                [&] {
                  manejo::Guarda_Manejo(g.gdbBase, g.gsReporte[0], sModalidad, txtNumAuto->Text(), completos);
                },
                [&](const std::exception& e) {
                  core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                                         core::Descripcion_Error(e) +
                                         QStringLiteral(". Tabla de manejo, modalidad ") + sModalidad);
                  ui::MsgBox(QString::fromUtf8("No se pudo guardar la modalidad de manejo; la información "
                                               "guardada antes no cambió."),
                             ui::vbOKOnly | ui::vbCritical, QString::fromUtf8("No se guardó la información"));
                }))
          return false;
        // Hidden during the whole reload, so that index changes start no further load.
        // Llena_Modalidad finds it hidden and leaves it so; it is shown again only here.
        const bool visible = cboMOMA->isVisible();
        cboMOMA->hide();
        Llena_Forma(nPestana);
        cboMOMA->setVisible(visible);
        return true;
      },
      [this] { Evalua_Criterio(); });
}

// Runs after a save and only informs: an empty message means there is nothing to tell. The
// activity is loaded first because gsActividad is passed to the check.
void frmTabla4_3::Evalua_Criterio() {
  auto& g = core::G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  const QString mensaje = manejo::Evalua_Criterio_161(g.gdbBase, g.gsReporte[0], g.gsActividad);
  if (!mensaje.isEmpty())
    ui::MsgBox(mensaje, ui::vbOKOnly | ui::vbInformation, QStringLiteral("Verificar reportar tabla 4.3"));
}

// Deletes the row from the database at once, without waiting for a save, so Cancel does not bring
// it back.
void frmTabla4_3::cmdEliminar_Click() {
  const int fila = mshGrid->Row();
  if (fila < kPrimeraFilaRejilla) return;
  auto& g = core::G();
  manejo::Elimina_Renglon(g.gdbBase, g.gsReporte[0], sModalidad,
                          mshGrid->TextMatrix(fila, manejo::kColumnaClave));
  // The only data row is blanked instead of removed, because loading and adding count on a first
  // data row being there.
  if (mshGrid->Rows() > kPrimeraFilaRejilla + 1)
    mshGrid->RemoveItem(fila);
  else
    for (int c = 0; c < manejo::kColumnas; ++c) mshGrid->SetTextMatrix(fila, c, QString());
  if (mshGrid->isVisible()) mshGrid->SetFocus();
  mshGrid->SetRow(mshGrid->Rows() - 1);
  mshGrid->SetCol(2);
}

void frmTabla4_3::cmdAgregar_Click() { Agrega_Renglon(); }

// Reads the stored rows again without asking, so unsaved edits are dropped. Refreshing, in
// contrast, asks first.
void frmTabla4_3::cmdCancelar_Click() { Llena_Forma(nPestana); }

void frmTabla4_3::cmdCerrar_Click() { Unload(); }

void frmTabla4_3::CmdBuscar_Click() { dialogos::FrmBuscar::Muestra(*this); }

// The import keeps this form disabled while it is open and reloads it when it closes.
void frmTabla4_3::Importar_Click() {
  auto* importacion = qobject_cast<frmImportarExcel*>(core::Abre_Forma(QStringLiteral("frmImportarExcel")));
  if (!importacion) return;
  // The import can outlive this form. The QPointer turns null when the form is destroyed, and the
  // reload is then skipped.
  importacion->Recarga_Tabla = [tabla = QPointer<frmTabla4_3>(this)] {
    if (tabla) tabla->Recarga_Forma();
  };
}

void frmTabla4_3::txtNumAuto_KeyPress(int& KeyAscii) {
  if (KeyAscii != ui::vbKeyReturn) KeyAscii = core::Filtra_Caracter(KeyAscii, 3);
}

// Space or X switches a mark on and off in columns 4 to 12. In column 13 those keys and M switch
// the letter M: an empty cell becomes M, and the next press empties it. In the remaining columns
// these keys do nothing; other keys may open the column's editor.
void frmTabla4_3::mshGrid_KeyPress(int& KeyAscii) {
  const int tecla = KeyAscii;
  KeyAscii = 0;  // a key never reaches the grid itself
  if (mshGrid->Row() < kPrimeraFilaRejilla) return;
  const int c = mshGrid->Col();
  auto alterna = [this](const QString& marca) {
    mshGrid->SetText(mshGrid->Text().isEmpty() ? marca : QString());
  };
  const bool teclaMarca = tecla == ' ' || tecla == 'x' || tecla == 'X';
  if (teclaMarca && c >= 4 && c <= 12) {
    alterna(QStringLiteral("X"));
    return;
  }
  if (teclaMarca || tecla == 'm' || tecla == 'M') {
    if (c == 13) {
      alterna(QStringLiteral("M"));
    } else if (c >= 4 && c <= 12) {
      // M was pressed in an X column. The filter gets a copy of the key and its result is not
      // used, so the cell does not change.
      int marca = tecla;
      core::Filtra_Tecla_Marca(marca, QLatin1Char('X'));
    }
    return;
  }
  if (core::Abre_Editor_Celda(tecla)) Abre_Editor_Columna(tecla);
}

// Column numbers here must agree with the header and with Abre_Panel of frmTabla4_3Pop, which
// accepts 2, 14 and 18. A column without a branch opens nothing.
void frmTabla4_3::Abre_Editor_Columna(int KeyAscii) {
  const int c = mshGrid->Col();
  if (c == 2 || c == 14 || c == 18) {
    (new frmTabla4_3Pop())->PopupNow(*this, *mshGrid, KeyAscii);
  } else if (c == 3) {
    dialogos::frmCatNOM052::Abre(*this, *mshGrid, true);
  } else if (c >= 4 && c <= 12) {
    // The opening key is typed into the mark's editor, which says what the cell takes.
    Edicion->Abre_Editor(QStringLiteral("X"), 1, std::nullopt, KeyAscii);
  } else if (c == 13) {
    Edicion->Abre_Editor(QStringLiteral("M"), 1, std::nullopt, KeyAscii);
  } else if (c == 15) {
    // Only tab 2 lets the cell be chosen; on the other two tabs the modality comes from the tab.
    if (nPestana == 2) dialogos::frmSec4_2Pop6::Abre(*this, *mshGrid);
  } else if (c == 16) {
    Abre_Cantidad(*Edicion, KeyAscii);
  } else if (c == 17) {
    Unidad->Abre(KeyAscii);
  }
}

// Focus coming back to the grid ends any open edit. A cursor left on the header rows is moved down
// to the first data row.
void frmTabla4_3::mshGrid_GotFocus() {
  if (mshGrid->Row() <= 2 && mshGrid->Rows() > kPrimeraFilaRejilla) mshGrid->SetRow(kPrimeraFilaRejilla);
  Oculta_Editores();
  Limpia_Editores();
}

void frmTabla4_3::Oculta_Editores() {
  Edicion->txtDato->hide();
  Unidad->cboCATUNID->hide();
}

// Runs after Oculta_Editores in both of its callers, so the editors are already hidden when they
// are emptied.
void frmTabla4_3::Limpia_Editores() {
  Edicion->txtDato->SetText(QString());
  Unidad->cboCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec4
