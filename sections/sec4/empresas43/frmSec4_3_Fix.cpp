/*
 * Shows and edits the companies, hazardous wastes and transporters of table 4.3 through a
 * three-level tree and two grids. Choosing a tree node loads its company's wastes into the upper
 * grid and, below company level, the transporters of one waste into the lower one. Typing or
 * picking in a cell sets that grid's own modified flag, and while it is set the key handlers of
 * the other grid do nothing. A save checks the rows, hands them to the database functions of this
 * namespace, then rebuilds the tree branch and reloads the grids from what was stored. Three
 * things must stay in step throughout: the text ids of the current selection, where empty means
 * none, the list that ties waste rows to stored numbers, and the painting flag that silences cell
 * events while code moves the current cell.
 */
#include "sections/sec4/empresas43/frmSec4_3_Fix.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSignalBlocker>

#include "core/ActualizacionesEsquema.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/Migracion43.h"
#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "dialogs/OrigenLista.h"
#include "dialogs/frmAviso.h"
#include "dialogs/frmCombo1.h"
#include "dialogs/frmLista1.h"
#include "dialogs/frmLista2.h"
#include "dialogs/frmListaGrid1.h"
#include "dialogs/frmTextos1.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"
#include "sections/sec4/empresas43/ArbolEmpresas.h"
#include "sections/sec4/empresas43/CeldasRejilla.h"

namespace zqv::empresas43 {

namespace {

using ui::FlexGrid;

// Backgrounds of the data cells: the first is the ordinary one, the second marks column 9 when the
// establishment treats its own wastes. The last two colour a duplicated pair, the earlier row with
// one and the later row with the other.
constexpr long kColorCelda = 16578040;
constexpr long kColorTipoPropio = 8388736;
constexpr long kColorRepetido = 14154201;
constexpr long kColorRepetidoOtro = 0x80000018;  // the system's tool-tip background

// Prefixes of the tree keys. Their length of exactly eight characters is a rule, because
// tvwPrueba_NodeClick cuts the first eight characters of a key to learn its level. Waste 2 of
// company 5 has the key Residuo:5:2, and its transporter 1 has Transfe:5:2:1.
const QString kEstable = QStringLiteral("Estable:");
const QString kResiduo = QStringLiteral("Residuo:");
const QString kTransfe = QStringLiteral("Transfe:");

// Draws the icon in memory, so the tree needs no picture files. The pen turns white after the
// rectangle is drawn, which leaves a darker border around a white letter, and the font is sized in
// pixels to fit the 16 pixel square whatever the screen resolution.
QPixmap Imagen_Nodo(QColor color, const QString& letra) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(color);
  g.setPen(color.darker());
  g.drawRoundedRect(1, 1, 14, 14, 3, 3);
  g.setPen(Qt::white);
  QFont f = g.font();
  f.setPixelSize(10);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letra);
  return p;
}

bool Tecla_Apertura(int KeyAscii) { return core::Abre_Editor_Celda(KeyAscii); }

// Guards the ids kept as text before toLong: an empty id means nothing is selected and must not be
// read as company or waste 0.
bool Es_Numero(const QString& t) { return !t.isEmpty() && core::Es_Numerico(t); }

}  // namespace

// How the pick-list dialogs reach one of the form's two grids.
class frmSec4_3_Fix::Origen : public dialogos::OrigenLista {
 public:
  // The flag must agree with the grid passed, since it decides which of the form's two sets of
  // methods a dialog reaches. The form is held by reference and owns both of these objects, so
  // they do not outlive it.
  Origen(frmSec4_3_Fix& forma, FlexGrid& grid, bool transportes)
      : forma_(forma), grid_(grid), transportes_(transportes) {}
  ui::Forma& Forma_Origen() override { return forma_; }
  FlexGrid& Grid() override { return grid_; }
  void Dibujo_De_Modificado() override {
    transportes_ ? forma_.Dibujo_De_Modificado_Trans() : forma_.Dibujo_De_Modificado();
  }
  // Enter on a list of the last row's last column.
  void Agrega_Renglon_a_Grid() override {
    if (transportes_) {
      forma_.Agrega_Renglon_a_Grid_Trans();
      return;
    }
    // A waste row added this way is also registered in renglonAutomatico, so Guarda_Residuos does
    // not count it as incomplete if the user leaves it. The new row has to exist before it is
    // registered. Transporter rows have no such register, because their save makes no completeness
    // check here.
    forma_.Agrega_Renglon_a_Grid();
    forma_.renglonAutomatico.Agregado(grid_);
  }

 private:
  frmSec4_3_Fix& forma_;
  FlexGrid& grid_;
  bool transportes_;
};

const QString frmSec4_3_Fix::kNombre = QStringLiteral("frmSec4_3_Fix");

frmSec4_3_Fix::frmSec4_3_Fix() : Forma(kNombre, true) {
  // The first function tells the closing question whether something is unsaved, the second does
  // the saving. Both capture the form and read the flags at the moment of closing, not now.
  Pide_Guardar_Al_Cerrar([this] { return bModificado || bModificadoTrans; }, [this] {
    // The grid in front holds the edits.
    if (bModificadoTrans)
      Guarda_Transportes();
    else
      Guarda_Residuos();
  });
  // Databases older than the company layout lack its tables.
  db::Database& base = core::G().gdbBase;
  if (base.IsOpen() && !base.TableDefs().Contains(QStringLiteral("EMARESPE"))) core::Crea_Tablas_Sec_4_3();
  // The names are the image keys passed to AgregaNodo: Domi for company nodes, Bote for wastes,
  // Trans for transporters. A name changed here has to change in those calls too.
  imgPrueba.Add(QStringLiteral("Domi"), Imagen_Nodo(QColor(72, 120, 29), QStringLiteral("E")));
  imgPrueba.Add(QStringLiteral("Bote"), Imagen_Nodo(QColor(180, 90, 20), QStringLiteral("R")));
  imgPrueba.Add(QStringLiteral("Trans"), Imagen_Nodo(QColor(40, 80, 160), QStringLiteral("T")));
  Construye_Controles();
  // Built after Construye_Controles because both dereference grid pointers which that method fills
  // in.
  origenResiduos = std::make_unique<Origen>(*this, *mshGrid, false);
  origenTransportes = std::make_unique<Origen>(*this, *mshTrans, true);
}

frmSec4_3_Fix::~frmSec4_3_Fix() = default;

void frmSec4_3_Fix::Construye_Controles() {
  const QString titulo = QStringLiteral("4.3 MANEJO DE RESIDUOS PELIGROSOS. ");
  SetCaption(titulo);
  // The layout is given in twips while Qt's resize takes pixels, hence the conversion. At 96 dots
  // per inch 15 twips make a pixel, so 12810 by 8835 becomes 854 by 589.
  resize(ui::TwipsAPixeles(12810), ui::TwipsAPixeles(8835));
  lblTitulo1 = new ui::Label(this, QStringLiteral("lblTitulo1"), titulo);
  QFont negrita = lblTitulo1->font();
  negrita.setBold(true);
  lblTitulo1->setFont(negrita);
  lblTitulo1->Move(120, 0, 3795, 195);
  lblTitulo2 = new ui::Label(
      this, QStringLiteral("lblTitulo2"),
      QString::fromUtf8(
          "Esta tabla deberá ser llenada solamente por empresas que reutilicen, reciclen, coprocesen, "
          "traten o confinen sus propios residuos peligrosos y/o empresas prestadoras de servicios a "
          "las que les fueron transferidos residuos peligrosos para su reutilización, reciclado, "
          "tratamiento y/o disposición final."));
  lblTitulo2->SetWordWrap(true);
  lblTitulo2->Move(120, 240, 12615, 390);
  const QStringList opciones = {QStringLiteral("Tratamiento dentro del establecimiento"),
                                QStringLiteral("Tratamiento realizado por empresas de servicio")};
  // These text colours do double duty: optTipo_Click copies the chosen option's colour to the
  // border drawn round the tree.
  const long colores[2] = {0x0048781D, 0x005218FE};
  for (int i = 0; i < 2; ++i) {
    optTipo[i] = new ui::OptionButton(this, QStringLiteral("optTipo"), opciones[i]);
    optTipo[i]->SetIndex(i);
    optTipo[i]->Move(i == 0 ? 120 : 6600, 600, 6255, 255);
    QFont arial(QStringLiteral("Arial"));
    optTipo[i]->setFont(arial);
    optTipo[i]->SetForeColor(colores[i]);
    // The index is captured by value, because the loop variable is gone by the time the option is
    // clicked.
    connect(optTipo[i], &ui::OptionButton::Click, this, [this, i] { optTipo_Click(i); });
  }
  const QString ayuda = QStringLiteral("En su defecto ponga el nombre");
  lblNombre =
      new ui::Label(this, QStringLiteral("lblNombre"),
                    QStringLiteral("RUPA o NRA de los clientes a los que se les brinda el servicio de manejo "
                                   "de residuos peligrosos"));
  lblNombre->Move(120, 840, 8220, 195);
  lblNombre->SetToolTipText(ayuda);
  txtNombre = new ui::TextBox(this, QStringLiteral("txtNombre"));
  txtNombre->Move(120, 1080, 2775, 285);
  txtNombre->SetMaxLength(30);
  txtNombre->SetForeColor(0x000000FF);
  txtNombre->SetToolTipText(ayuda);
  connect(txtNombre, &ui::TextBox::KeyPress, this, &frmSec4_3_Fix::txtNombre_KeyPress);
  cmdComando1[0] = new ui::CommandButton(this, QStringLiteral("cmdComando1"), QStringLiteral("+"));
  cmdComando1[0]->Move(3000, 1080, 255, 255);
  txtEmpresa = new ui::TextBox(this, QStringLiteral("txtEmpresa"));
  txtEmpresa->Move(3600, 1080, 8895, 330);
  txtEmpresa->SetMaxLength(30);
  txtEmpresa->SetForeColor(0x00404040);
  connect(txtEmpresa, &ui::TextBox::KeyPress, this, &frmSec4_3_Fix::txtNombre_KeyPress);

  Shape1 = new ui::Shape(this, QStringLiteral("Shape1"));
  Shape1->Move(120, 1440, 2775, 6975);
  Shape1->SetBorderColor(0x00808080);
  tvwPrueba = new ui::TreeView(this, QStringLiteral("tvwPrueba"));
  tvwPrueba->SetImageList(&imgPrueba);
  tvwPrueba->Move(240, 1560, 2535, 6735);
  connect(tvwPrueba, &ui::TreeView::NodeClick, this, &frmSec4_3_Fix::tvwPrueba_NodeClick);
  connect(tvwPrueba, &ui::TreeView::KeyDown, this, &frmSec4_3_Fix::tvwPrueba_KeyDown);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(3000, 1440, 9735, 3975);
  connect(mshGrid, &FlexGrid::Click, this, &frmSec4_3_Fix::mshGrid_Click);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec4_3_Fix::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec4_3_Fix::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec4_3_Fix::mshGrid_KeyPress);
  // A double click acts as Enter on the cell, through a local variable because the handler takes
  // the key by reference. On a mark column this writes the X and moves one column right; on the
  // others it opens the editor or list. The row's stored waste is then taken as current unless
  // transporter edits are pending.
  connect(mshGrid, &FlexGrid::DblClick, this, [this] {
    int enter = core::kTeclaEnter;
    mshGrid_KeyPress(enter);
    if (!bModificadoTrans) Selecciona_Renglon_Guardado(mshGrid->Row());
  });
  // The pointer can pass straight from the import picture onto a grid, where the form itself does
  // not see the move, so the grids put back the resting picture as well.
  connect(mshGrid, &FlexGrid::MouseMove, this, [this] { Imagen_Importar("Comando1.bmp"); });
  mshTrans = new FlexGrid(this);
  mshTrans->setObjectName(QStringLiteral("mshTrans"));
  mshTrans->Move(3000, 6240, 9735, 1695);
  connect(mshTrans, &FlexGrid::MouseMove, this, [this] { Imagen_Importar("Comando1.bmp"); });
  connect(mshTrans, &FlexGrid::EnterCell, this, &frmSec4_3_Fix::mshTrans_EnterCell);
  connect(mshTrans, &FlexGrid::KeyDown, this, &frmSec4_3_Fix::mshTrans_KeyDown);
  connect(mshTrans, &FlexGrid::KeyPress, this, &frmSec4_3_Fix::mshTrans_KeyPress);
  connect(mshTrans, &FlexGrid::DblClick, this, [this] {
    int enter = core::kTeclaEnter;
    mshTrans_KeyPress(enter);
  });

  imgImportar = new ui::Image(this, QStringLiteral("imgImportar"));
  imgImportar->Move(3120, 5520, 1815, 615);
  imgImportar->hide();
  // Without tracking, Qt reports mouse moves only while a button is held. The picture needs it to
  // light up under the pointer, and the form needs it to notice that the pointer has left.
  imgImportar->setMouseTracking(true);
  setMouseTracking(true);
  connect(imgImportar, &ui::Image::Click, this, &frmSec4_3_Fix::cmdImportar_Click);
  connect(imgImportar, &ui::Image::MouseMove, this, [this] { Imagen_Importar("Comando2.bmp"); });
  connect(imgImportar, &ui::Image::MouseDown, this, [this] { Imagen_Importar("Comando3.bmp"); });
  cmdImportar =
      new ui::CommandButton(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar archivo de texto"));
  cmdImportar->Move(3120, 8160, 1815, 495);
  cmdImportar->hide();
  connect(cmdImportar, &ui::CommandButton::Click, this, &frmSec4_3_Fix::cmdImportar_Click);

  connect(cmdComando1[0], &ui::CommandButton::Click, this, [this] { cmdComando1_Click(0); });
  // Two rows of the same four commands: the wastes' (elements 1 to 4) and the transports' (0 to 3).
  // The first of each is its grid's save.
  const int recursos[4] = {253, 255, 252, 251};
  const char* ayudas[4] = {"Guardar", "Agregar renglón", "Eliminar renglón", "Cerrar"};
  // Made column by column, as the keyboard goes through them.
  for (int i = 0; i < 4; ++i) {
    const auto clase = i == 0 ? ui::ClaseOrden::Guardado : ui::ClaseOrden::Otra;
    const QPixmap imagen = core::Bitmap_Recurso(recursos[i]);
    // Both rows of buttons share these left edges, 5760, 7560, 9360 and 11160, so each waste
    // command stands above its transporter counterpart.
    const int izquierda = 5760 + i * 1800;
    // The + button already holds element 0, so the waste commands are shifted by one. The position
    // in the array, the index given to the button and the case in cmdComando1_Click must stay the
    // same number: i = 2, delete, is case 3 there, but case 2 in cmdComando2_Click.
    cmdComando1[i + 1] = ui::Crea_Comandos(this, ui::FilaComandos{izquierda, 5640, 0, 1455, 495},
                                           {{QStringLiteral("cmdComando1"),
                                             {},
                                             QString::fromUtf8(ayudas[i]),
                                             [this, i] { cmdComando1_Click(i + 1); },
                                             clase,
                                             i + 1,
                                             imagen}})[0];
    cmdComando2[i] = ui::Crea_Comandos(this, ui::FilaComandos{izquierda, 8160, 0, 1455, 495},
                                       {{QStringLiteral("cmdComando2"),
                                         {},
                                         QString::fromUtf8(ayudas[i]),
                                         [this, i] { cmdComando2_Click(i); },
                                         clase,
                                         i,
                                         imagen}})[0];
  }

  // The number editors wait hidden and off the form until Abre_Caja_Numero places one over a cell.
  // One box per grid is enough, since each grid has a single numeric column: 11 for the wastes and
  // 1 for the transporters.
  auto caja = [this](const char* nombre) {
    auto* t = new ui::TextBox(this, QString::fromLatin1(nombre));
    t->Move(-3000, -3000, 1695, 285);
    t->SetMaxLength(12);
    t->hide();
    return t;
  };
  txtCantidad = caja("txtCantidad");
  txtTrans = caja("txtTrans");
  connect(txtCantidad, &ui::TextBox::Change, this, &frmSec4_3_Fix::txtCantidad_Change);
  connect(txtCantidad, &ui::TextBox::KeyPress, this, &frmSec4_3_Fix::txtCantidad_KeyPress);
  // Leaving the box just closes it. Nothing has to be stored at this point, because the Change
  // handler has already copied each edit into the cell.
  connect(txtCantidad, &ui::TextBox::LostFocus, this, [this] { Caja_LostFocus(*txtCantidad); });
  connect(txtTrans, &ui::TextBox::Change, this, &frmSec4_3_Fix::txtTrans_Change);
  connect(txtTrans, &ui::TextBox::KeyPress, this, &frmSec4_3_Fix::txtTrans_KeyPress);
  connect(txtTrans, &ui::TextBox::LostFocus, this, [this] { Caja_LostFocus(*txtTrans); });
}

// The option buttons are the one record of the kind of company. Loading, painting, editing and
// saving all ask here, which is why optTipo_Click has to put the former option back while a save
// may run.
bool frmSec4_3_Fix::Establecimiento() const { return optTipo[0]->Value(); }

// The order matters: headings and columns come first, then any data to recover, and last the
// choice of option, because choosing it runs optTipo_Click, which fills the tree and grids from
// the database.
void frmSec4_3_Fix::Form_Load() {
  auto& g = core::G();
  core::Muestra_Forma_Seccion(*this, false);
  SetIcon(core::Icono_Recurso(242));
  Encabezados_De_Grid();
  {
    db::Recordset rs = g.gdbBase.OpenRecordset(QStringLiteral("SELECT 1 FROM EMPMRP WHERE emrp_clve_sis = ?"),
                                               {g.gsReporte[0]}, db::dbOpenSnapshot);
    if (!rs.Eof()) {
      // Closed before the recovery starts, so that this form holds no open read on the table while
      // it runs.
      rs.Close();
      core::Recupera_Datos_Sec_4_3();
    }
  }
  lstClave.clear();
  lMayorEmpresa = 0;
  // In the state view treatment inside the establishment is the single choice, so the other option
  // is hidden; elsewhere the form opens on the service companies.
  if (core::Vista_Estatal()) {
    optTipo[1]->hide();
    optTipo[0]->SetValue(true);
  } else {
    optTipo[1]->SetValue(true);
  }
  Muestra_Boton_Importar();
}

// Ends in one of three states. If the tools folder or one of its three files is missing, neither
// button shows. If they are present and the resting picture loads, the picture button shows. If
// the picture cannot be loaded, the plain button takes its place, so the import stays reachable.
void frmSec4_3_Fix::Muestra_Boton_Importar() {
  cmdImportar->hide();
  imgImportar->hide();
  auto existe = [](const char* ruta) {
    return QFileInfo::exists(sys::Ruta_Aplicacion(QString::fromLatin1(ruta)));
  };
  if (!QFileInfo(sys::Ruta_Aplicacion(QStringLiteral("\\Herramientas"))).isDir() ||
      !existe("\\Herramientas\\Importar.ico") || !existe("\\Herramientas\\Requisitos.ppt") ||
      !existe("\\Herramientas\\AcomodarDatos.EXE"))
    return;
  cmdImportar->show();
  const QPixmap imagen(sys::Ruta_Aplicacion(QStringLiteral("\\Complementos\\Comando1.bmp")));
  if (imagen.isNull()) return;
  imgImportar->SetStretch(true);
  imgImportar->SetPicture(imagen);
  imgImportar->show();
  cmdImportar->hide();
}

void frmSec4_3_Fix::Imagen_Importar(const char* archivo) {
  // While the picture button is hidden there is nothing to change, and the mouse moves that call
  // this cost no file access.
  if (!imgImportar->isVisible()) return;
  // A picture that is not in place leaves the one shown.
  const QPixmap imagen(
      sys::Ruta_Aplicacion(QStringLiteral("\\Complementos\\") + QString::fromLatin1(archivo)));
  if (!imagen.isNull()) imgImportar->SetPicture(imagen);
}

void frmSec4_3_Fix::mouseMoveEvent(QMouseEvent* e) {
  Forma::mouseMoveEvent(e);
  // Handles moves over the form's own surface: unless the import picture is the child under the
  // pointer, its resting look returns.
  if (childAt(e->position().toPoint()) != imgImportar) Imagen_Importar("Comando1.bmp");
}

// A false answer means the user stays with the edits, and the caller must stop without touching
// the screen. A true answer may have come through a save, which rebuilds part of the tree, so node
// indexes taken before the call are no longer good afterwards.
bool frmSec4_3_Fix::Confirma_Cambios() { return Pregunta_Cambios(); }

void frmSec4_3_Fix::Form_Unload(int&) {
  // Each step runs on its own, so that a dialog failing to unload stops neither the others nor the
  // last step, which gives the section menu back. Without that step a single error here would
  // leave the menu disabled.
  auto intenta = [](const std::function<void()>& paso) {
    try {
      paso();
    } catch (...) {
    }
  };
  // Generic because the dialogs are of different types. The pointer is released even when
  // unloading failed or the dialog was not loaded.
  auto descarga = [&](auto& dialogo) {
    if (dialogo && dialogo->Cargada()) intenta([&] { dialogo->Unload(); });
    dialogo.reset();
  };
  descarga(dlgCombo1);
  for (auto& d : dlgLista1) descarga(d);
  descarga(dlgListaGrid1);
  descarga(dlgLista2);
  descarga(dlgTextos1);
  intenta([] { core::Habilita_Secciones_Menu(true, -1); });
}

// Fixes the column positions that the rest of the code uses as plain numbers. In the waste grid 3
// to 8 are the X marks, 9 the kind of transfer, 10 the handling, 11 the amount and 12 the unit. In
// the transporter grid 1 is the amount, 2 the unit, and 3 and 4 free texts. Moving a column means
// changing the key handlers, the checks and the painting as well.
void frmSec4_3_Fix::Encabezados_De_Grid() {
  FlexGrid& g = *mshGrid;
  g.Clear();
  g.ClearStructure();
  g.SetCols(13);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  const QStringList titulos = {QString(),
                               QStringLiteral("NOM-052-KAMBIROT-93"),
                               QStringLiteral("Clave"),
                               QStringLiteral("C"),
                               QStringLiteral("R"),
                               QStringLiteral("E"),
                               QStringLiteral("T"),
                               QStringLiteral("I"),
                               QStringLiteral("B"),
                               QStringLiteral("Tipo de transferencia"),
                               QStringLiteral("Modalidad de manejo"),
                               QStringLiteral("Cantidad anual"),
                               QStringLiteral("Unidad")};
  const int anchos[13] = {285, 2010, 1120, 285, 285, 285, 285, 285, 285, 1250, 1250, 885, 885};
  g.SetWordWrap(true);
  for (int c = 0; c < 13; ++c) {
    g.SetTextMatrix(0, c, titulos[c]);
    g.SetColWidth(c, anchos[c]);
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterTop);
  }
  g.SetRowHeight(0, 2 * kAltoRenglon);
  g.SetRowHeight(1, kAltoRenglon);

  FlexGrid& t = *mshTrans;
  t.Clear();
  t.ClearStructure();
  t.SetCols(5);
  t.SetRows(3);
  t.SetFixedCols(1);
  // Two heading rows, so transporter data begins at row 2 while waste data begins at row 1. The
  // offsets of 2 in the loading, saving and deleting of transporters come from here.
  t.SetFixedRows(2);
  // Neighbouring cells with equal text in a merging row are drawn as one. The same heading
  // repeated over columns 1 to 3 of row 0 therefore appears once, spread across the three.
  t.SetMergeCells(FlexGrid::flexMergeRestrictRows);
  t.SetMergeRow(0, true);
  t.SetWordWrap(true);
  const QString datos = QStringLiteral("Datos de recolector y transportista");
  const QStringList fila0 = {
      QString(), datos, datos, datos,
      QString::fromUtf8("Nombre y número de autorización de empresa prestadora de servicios")};
  const QStringList fila1 = {QString(), QStringLiteral("Cantidad"), QStringLiteral("Unidad"),
                             QString::fromUtf8("Nombre y número de autorización"),
                             QStringLiteral("para manejo de residuos peligrosos")};
  const int anchosT[5] = {285, 1450, 1450, 3000, 3100};
  for (int c = 0; c < 5; ++c) {
    t.SetTextMatrix(0, c, fila0[c]);
    t.SetTextMatrix(1, c, fila1[c]);
    t.SetColWidth(c, anchosT[c]);
    t.SetFixedAlignment(c, FlexGrid::flexAlignCenterTop);
  }
  t.SetRowHeight(0, 2 * kAltoRenglon);
  t.SetRowHeight(1, kAltoRenglon);
  t.SetRowHeight(2, kAltoRenglon);
}

// Leaves one blank row that matches no stored waste. Emptying lstClave is what makes the other
// methods treat the row as new, and the painting flag keeps the moves of the current cell from
// running mshGrid_EnterCell. The modified flags are not touched; that is left to the caller.
void frmSec4_3_Fix::Limpia_Grid_Residuos() {
  bPintando = true;
  lstClave.clear();
  renglonAutomatico.Olvida();
  mshGrid->SetRows(2);
  // Makes the row's column 0 the current cell, because SetCellPicture on the next line acts on the
  // current cell; this takes away the saved mark of the former row.
  mshGrid->Pinta_Celda_Actual(1, 0, 0, 0);
  mshGrid->SetCellPicture(QPixmap());
  for (int c = 1; c < mshGrid->Cols(); ++c) {
    mshGrid->SetTextMatrix(1, c, QString());
    mshGrid->Pinta_Celda(1, c, c == 9 && Establecimiento() ? kColorTipoPropio : kColorCelda, 0);
  }
  mshGrid->SetRow(1);
  mshGrid->SetCol(1);
  bPintando = false;
}

// Forgets which waste the rows belonged to as well as the rows. With sResiduoTrans empty,
// Guarda_Transportes refuses to save, so rows typed into the cleared grid cannot end up under the
// previous waste.
void frmSec4_3_Fix::Limpia_Grid_Transportes() {
  sResiduoTrans.clear();
  bPintando = true;
  mshTrans->SetRows(3);
  mshTrans->Pinta_Celda_Actual(2, 0, 0, 0);
  mshTrans->SetCellPicture(QPixmap());
  for (int c = 1; c < mshTrans->Cols(); ++c) {
    mshTrans->SetTextMatrix(2, c, QString());
    mshTrans->Pinta_Celda(2, c, kColorCelda, 0);
  }
  mshTrans->SetRow(2);
  mshTrans->SetCol(1);
  bPintando = false;
}

// Runs after the option has already changed. Pending edits are settled first, then the selection,
// tree and grids are emptied and filled again for the new kind of company.
void frmSec4_3_Fix::optTipo_Click(int Index) {
  if (bModificado || bModificadoTrans) {
    // The save reads the kind of company the edits were typed under, so that one is chosen while
    // asking.
    auto elige = [this](int i) {
      // Signals are held back on both buttons, since changing the options in code would otherwise
      // enter this method again.
      const QSignalBlocker a(optTipo[0]), b(optTipo[1]);
      optTipo[size_t(i)]->SetValue(true);
    };
    // With two options, 1 - Index is the one just left: a click on 1 puts 0 back. If the user
    // declines, that former option stays chosen and the form remains as it was.
    elige(1 - Index);
    if (!Confirma_Cambios()) return;
    elige(Index);
    bModificado = bModificadoTrans = false;
  }
  Shape1->SetBorderColor(optTipo[Index]->ForeColor());
  tvwPrueba->Clear();
  Limpia_Grid_Residuos();
  Limpia_Grid_Transportes();
  sEmpresa.clear();
  sResiduo.clear();
  sTransporte.clear();
  txtNombre->SetText(QString());
  const bool servicio = Index == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{lblNombre, txtNombre, txtEmpresa, cmdComando1[0]})
    w->setVisible(servicio || w == txtEmpresa);
  if (servicio) {
    txtEmpresa->SetText(QString());
    // The Tag holds the company's name as stored while the Text holds what the user may have
    // typed. Both go to the save, so they must be set together whenever a company is shown.
    txtEmpresa->SetTag(QString());
    txtEmpresa->SetLocked(false);
    mshTrans->setEnabled(true);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{lblNombre, txtNombre, cmdComando1[0]}) w->hide();
    txtEmpresa->SetText(core::G().gsReporte[1]);
    txtEmpresa->SetTag(core::G().gsReporte[1]);
    txtEmpresa->SetLocked(true);
    // Wastes treated in the establishment itself have no transporters to enter, so the lower grid
    // is switched off. Its key handlers test the kind of company too.
    mshTrans->setEnabled(false);
  }
  Llena_Arbol_Empresas();
  // With its own establishment there is just one place to start, so the first node, index 1, is
  // opened at once. The simulated click on the grid then loads the transporters of the first
  // stored waste, if there is one. Service companies wait for the user to choose.
  if (Establecimiento() && tvwPrueba->Count() > 0) {
    tvwPrueba->SetSelected(1, true);
    tvwPrueba_NodeClick(1);
    mshGrid_Click();
  }
}

void frmSec4_3_Fix::Llena_Arbol_Empresas() {
  auto& g = core::G();
  lMayorEmpresa = 0;
  const QList<Empresa> empresas =
      empresas43::Lee_Empresas(g.gdbBase, g.gsReporte[0], g.gsReporte[1], Establecimiento());
  // An establishment with nothing stored still gets a node, under the fixed number
  // kEmpresaEstablecimiento. The node exists in the tree alone at this point, but it gives the
  // user a company to select and save wastes under.
  if (empresas.isEmpty() && Establecimiento()) {
    const QString numero = QString::number(kEmpresaEstablecimiento);
    const int i =
        tvwPrueba->AgregaNodo({}, ui::tvwLast, kEstable + numero, g.gsReporte[1], QStringLiteral("Domi"));
    tvwPrueba->SetNodeTag(i, numero);
    tvwPrueba->SetSelected(i, true);
  }
  for (const Empresa& e : empresas) {
    // Keeps the highest number seen, which Agrega_Empresa passes on when it asks for the number of
    // a new company.
    lMayorEmpresa = std::max(lMayorEmpresa, e.numero);
    const QString numero = QString::number(e.numero);
    const int i = tvwPrueba->AgregaNodo({}, ui::tvwLast, kEstable + numero, e.nra, QStringLiteral("Domi"));
    tvwPrueba->SetNodeTag(i, numero);
    Llena_Arbol_Residuos(e.numero, kEstable + numero);
    if (Establecimiento()) tvwPrueba->SetSelected(i, true);
  }
}

void frmSec4_3_Fix::Llena_Arbol_Residuos(long empresa, const QString& llave) {
  auto& g = core::G();
  // The transporters of all the company's wastes come in one query, not one for each waste.
  const QHash<long, QList<long>> transportes = Lee_Numeros_Transporte(g.gdbBase, g.gsReporte[0], empresa);
  for (const ResiduoGuardado& r : Lee_Residuos(g.gdbBase, g.gsReporte[0], empresa)) {
    // The key carries the company number as well as the waste number, so waste 2 of company 5 and
    // waste 2 of company 6 do not collide.
    const QString clave = kResiduo + QString::number(empresa) + QLatin1Char(':') + QString::number(r.numero);
    const int i = tvwPrueba->AgregaNodo(llave, ui::tvwChild, clave, r.etiqueta, QStringLiteral("Bote"));
    tvwPrueba->SetNodeTag(i, QString::number(r.numero));
    // A waste without transporters is missing from the hash; value then gives an empty list and
    // the node simply gets no children.
    Llena_Arbol_Transportes(clave, empresa, r.numero, transportes.value(r.numero));
  }
}

// Used after saving the transporters of one waste, when a query for that waste alone is enough.
void frmSec4_3_Fix::Llena_Arbol_Transportes(const QString& llave, long empresa, long residuo) {
  auto& g = core::G();
  Llena_Arbol_Transportes(llave, empresa, residuo,
                          Lee_Numeros_Transporte(g.gdbBase, g.gsReporte[0], empresa, residuo));
}

void frmSec4_3_Fix::Llena_Arbol_Transportes(const QString& llave, long empresa, long residuo,
                                            const QList<long>& numeros) {
  for (long n : numeros) {
    const QString texto = QString::number(n);
    const QString clave = kTransfe + QString::number(empresa) + QLatin1Char(':') + QString::number(residuo) +
                          QLatin1Char(':') + texto;
    const int i = tvwPrueba->AgregaNodo(llave, ui::tvwChild, clave, texto, QStringLiteral("Trans"));
    tvwPrueba->SetNodeTag(i, texto);
  }
}

// Leaves the current cell at column 0 of the row, so callers put it back when they finish. The
// painting flag is restored to its earlier value rather than cleared, because the filling loops
// call this with it set and still need it for their next rows.
void frmSec4_3_Fix::Marca_Renglon_Guardado(FlexGrid& grid, int fila) {
  const bool pintando = bPintando;
  bPintando = true;
  grid.SetRow(fila);
  grid.SetCol(0);
  grid.SetCellPicture(core::Bitmap_Recurso(120));
  bPintando = pintando;
}

void frmSec4_3_Fix::Llena_Grid_Residuos(const QString& empresa) {
  const core::LlenadoEntero llenado(*this);
  auto& g = core::G();
  Limpia_Grid_Residuos();
  // An empty or non-numeric id ends here with the grid already cleared, so no rows of another
  // company stay on screen.
  if (!Es_Numero(empresa)) return;
  const QList<ResiduoGuardado> residuos = Lee_Residuos(g.gdbBase, g.gsReporte[0], empresa.toLong());
  bPintando = true;
  // Drawing is off while the rows take their heights: with it on, each height laid the rest of the
  // grid out again, and a large company opened in time that grew with the square of its wastes.
  const bool redibuja = mshGrid->Redraw();
  mshGrid->SetRedraw(false);
  // Keeps at least one data row: no wastes give 2 rows counting the heading, and three wastes give
  // 4.
  mshGrid->SetRows(1 + std::max<int>(1, residuos.size()));
  for (int i = 0; i < residuos.size(); ++i) {
    const int fila = i + 1;
    for (int c = 1; c < 13; ++c) {
      mshGrid->SetTextMatrix(fila, c, residuos[i].celdas[c]);
      mshGrid->Pinta_Celda(fila, c, c == 9 && Establecimiento() ? kColorTipoPropio : kColorCelda, 0);
    }
    // Appended in row order, so grid row r belongs to lstClave[r - 1]. Selecting, deleting and
    // saving rest on this match.
    lstClave << residuos[i].numero;
    Marca_Renglon_Guardado(*mshGrid, fila);
    mshGrid->SetRowHeight(fila, kAltoRenglon);
  }
  mshGrid->SetRedraw(redibuja);
  mshGrid->SetRow(1);
  mshGrid->SetCol(1);
  bPintando = false;
}

void frmSec4_3_Fix::Llena_Grid_Transportes(const QString& empresa, const QString& residuo) {
  const core::LlenadoEntero llenado(*this);
  // Unlike the waste grid's loader, an id that is not a number leaves the grid as it is.
  if (!Es_Numero(empresa) || !Es_Numero(residuo)) return;
  auto& g = core::G();
  Limpia_Grid_Transportes();
  // Has to follow Limpia_Grid_Transportes, which empties this member.
  sResiduoTrans = residuo;
  const Tabla filas = Lee_Transportes(g.gdbBase, g.gsReporte[0], empresa.toLong(), residuo.toLong());
  bPintando = true;
  mshTrans->SetRows(2 + std::max<int>(1, filas.size()));
  for (int i = 0; i < filas.size(); ++i) {
    const int fila = i + 2;
    for (int c = 1; c < 5; ++c) {
      mshTrans->SetTextMatrix(fila, c, filas[i][c]);
      mshTrans->Pinta_Celda(fila, c, kColorCelda, 0);
    }
    Marca_Renglon_Guardado(*mshTrans, fila);
    mshTrans->SetRowHeight(fila, kAltoRenglon);
  }
  mshTrans->SetRow(2);
  mshTrans->SetCol(1);
  bPintando = false;
}

void frmSec4_3_Fix::Selecciona_Nodo(const QString& llave) {
  // BuscaClave gives 0 when the key is not in the tree, and node indexes start at 1, so a missing
  // node is passed over.
  if (const int i = tvwPrueba->BuscaClave(llave)) tvwPrueba->SetSelected(i, true);
}

void frmSec4_3_Fix::Quita_Nodo(const QString& llave) {
  if (const int i = tvwPrueba->BuscaClave(llave)) tvwPrueba->Remove(i);
}

// Settles pending edits, works out the ids of the company, waste and transporter from the node's
// level, and reloads both grids. Clicking Transfe:5:2:1 gives transporter 1 from the node itself,
// waste 2 from its parent and company 5 from its grandparent.
void frmSec4_3_Fix::tvwPrueba_NodeClick(int Index) {
  const QString llave = Index > 0 ? tvwPrueba->NodeKey(Index) : QString();
  if ((bModificado || bModificadoTrans) && llave != sLlaveMostrada) {
    const QString mostrada = sLlaveMostrada;
    if (!Confirma_Cambios()) {
      // The user kept the edits, so the highlight goes back to the node on display. Events are
      // blocked to keep that from counting as another click.
      const QSignalBlocker sinEventos(tvwPrueba);
      Selecciona_Nodo(mostrada);
      return;
    }
    // A save rebuilt the tree: the node clicked is found again by its key.
    if (!llave.isEmpty()) Index = tvwPrueba->BuscaClave(llave);
  }
  sLlaveMostrada = llave;
  sEmpresa.clear();
  sResiduo.clear();
  sTransporte.clear();
  // Also reached when the clicked node no longer exists after a save, because the search by key
  // then gave 0.
  if (Index <= 0) {
    Limpia_Grid_Residuos();
    Limpia_Grid_Transportes();
    return;
  }
  const QString nivel = tvwPrueba->NodeKey(Index).left(8);
  auto muestraEmpresa = [&](int nodo) {
    txtEmpresa->SetText(tvwPrueba->NodeText(nodo));
    txtEmpresa->SetTag(tvwPrueba->NodeText(nodo));
  };
  if (nivel == kEstable) {
    sEmpresa = tvwPrueba->NodeTag(Index);
    muestraEmpresa(Index);
  } else if (nivel == kResiduo) {
    const int padre = tvwPrueba->NodeParent(Index);
    sEmpresa = tvwPrueba->NodeTag(padre);
    sResiduo = tvwPrueba->NodeTag(Index);
    muestraEmpresa(padre);
  } else if (nivel == kTransfe) {
    const int padre = tvwPrueba->NodeParent(Index);
    sEmpresa = tvwPrueba->NodeTag(tvwPrueba->NodeParent(padre));
    sResiduo = tvwPrueba->NodeTag(padre);
    sTransporte = tvwPrueba->NodeTag(Index);
    muestraEmpresa(tvwPrueba->NodeParent(padre));
  }
  if (!sEmpresa.isEmpty()) {
    Llena_Grid_Residuos(sEmpresa);
    if (!sResiduo.isEmpty())
      Llena_Grid_Transportes(sEmpresa, sResiduo);
    else
      Limpia_Grid_Transportes();
  } else {
    Limpia_Grid_Residuos();
    Limpia_Grid_Transportes();
  }
  // Cleared last: the grids now show stored data, whatever the loading did along the way.
  bModificado = false;
  bModificadoTrans = false;
}

void frmSec4_3_Fix::tvwPrueba_KeyDown(int& KeyCode, int) {
  if (KeyCode != ui::vbKeyDelete) return;
  const int nodo = tvwPrueba->SelectedItem();
  if (nodo == 0) {
    Limpia_Grid_Residuos();
    Limpia_Grid_Transportes();
    return;
  }
  // Only a company node deletes: a waste or transporter node would otherwise take its whole
  // company with it.
  if (!sEmpresa.isEmpty() && tvwPrueba->NodeKey(nodo).startsWith(kEstable)) Elimina_Empresa();
}

void frmSec4_3_Fix::Elimina_Empresa() {
  const int nodo = tvwPrueba->SelectedItem();
  if (sEmpresa.isEmpty() || nodo == 0) return;
  const QString etiqueta = tvwPrueba->NodeTag(nodo);
  // The database is touched only when the selected node and the current company agree, so a
  // selection that is out of step with sEmpresa deletes no stored company.
  if (Es_Numero(etiqueta) && etiqueta == sEmpresa)
    empresas43::Elimina_Empresa(core::G().gdbBase, core::G().gsReporte[0], sEmpresa.toLong());
  tvwPrueba->Remove(nodo);
  Limpia_Grid_Residuos();
  Limpia_Grid_Transportes();
  sEmpresa.clear();
  sResiduo.clear();
  sTransporte.clear();
}

// Turns a grid row into the number of its stored waste. With lstClave holding 4 and 7, row 2 gives
// 7; row 3, added but not yet saved, gives an empty id, as do the heading row and an empty list.
void frmSec4_3_Fix::Selecciona_Renglon_Guardado(int fila) {
  if (lstClave.isEmpty()) {
    sResiduo.clear();
    return;
  }
  if (fila < 1 || fila > lstClave.size()) {
    sResiduo.clear();
    return;
  }
  sResiduo = QString::number(lstClave[fila - 1]);
}

void frmSec4_3_Fix::mshGrid_Click() {
  if (bModificadoTrans) return;
  const int fila = mshGrid->Row();
  if (lstClave.isEmpty()) {
    sResiduo.clear();
    return;
  }
  // A row beyond the stored ones is new and has no number to hang transporters from, so the lower
  // grid is emptied.
  if (fila > lstClave.size()) {
    sResiduo.clear();
    Limpia_Grid_Transportes();
    return;
  }
  Selecciona_Renglon_Guardado(fila);
  Selecciona_Nodo(kResiduo + sEmpresa + QLatin1Char(':') + sResiduo);
  if (!sEmpresa.isEmpty() && !sResiduo.isEmpty()) Llena_Grid_Transportes(sEmpresa, sResiduo);
}

// Moving through the rows changes sResiduo without loading transporters; loading waits for a
// click. The lower grid may therefore show another waste than sResiduo names, which is why its own
// waste is kept in sResiduoTrans.
void frmSec4_3_Fix::mshGrid_EnterCell() {
  if (bPintando || bModificadoTrans) return;
  if (mshGrid->Row() == 0) {
    mshGrid->SetRow(1);
    return;
  }
  if (lstClave.size() < mshGrid->Row()) {
    sResiduo.clear();
    if (!lstClave.isEmpty()) Limpia_Grid_Transportes();
    return;
  }
  Selecciona_Renglon_Guardado(mshGrid->Row());
}

void frmSec4_3_Fix::mshGrid_KeyDown(int& KeyCode, int) {
  if (bModificadoTrans || KeyCode != ui::vbKeyDelete || mshGrid->Row() < 1) return;
  // Without a company there is nowhere to save the change, so the cell is left alone.
  if (sEmpresa.isEmpty()) return;
  mshGrid->SetText(QString());
  Dibujo_De_Modificado();
}

void frmSec4_3_Fix::mshGrid_KeyPress(int& KeyAscii) {
  if (bModificadoTrans || sEmpresa.isEmpty() || mshGrid->Row() < 1) return;
  auto& g = core::G();
  const int col = mshGrid->Col();
  // The six mark columns take an X from the X key in either case, the space bar or Enter. Enter
  // also moves right, so pressing it repeatedly from column 3 marks through to column 8 and stops
  // at column 9.
  if (col >= 3 && col <= 8) {
    const int mayuscula = core::Mayuscula_Ansi(KeyAscii);
    if (mayuscula == 'X' || KeyAscii == ' ' || KeyAscii == core::kTeclaEnter) {
      mshGrid->SetText(QStringLiteral("X"));
      // A mark is a change like any other: the row must show it and the save must write it.
      Dibujo_De_Modificado();
      if (KeyAscii == core::kTeclaEnter) mshGrid->SetCol(col + 1);
    } else {
      int tecla = KeyAscii;
      core::Filtra_Tecla_Marca(tecla, QLatin1Char('X'));
    }
    return;
  }
  if (!Tecla_Apertura(KeyAscii)) return;
  switch (col) {
    case 1:
      dialogos::Abre_Dialogo_Lista(*origenResiduos, dlgCombo1).Teclea_Apertura(KeyAscii);
      g.gsSeleccion[0].clear();
      break;
    case 2:
      dialogos::Abre_Dialogo_Lista(*origenResiduos, dlgLista1[0]).Teclea_Apertura(KeyAscii);
      g.gsSeleccion[0].clear();
      break;
    case 9:
      // The kind of transfer is not open to choice for an establishment that treats its own
      // wastes; the same condition gives this column its distinct background.
      if (!Establecimiento())
        dialogos::Abre_Dialogo_Lista(*origenResiduos, dlgLista1[1]).Teclea_Apertura(KeyAscii);
      break;
    case 10:
      dialogos::Abre_Dialogo_Lista(*origenResiduos, dlgListaGrid1);
      break;
    case 11:
      Abre_Caja_Numero(*txtCantidad, *mshGrid, KeyAscii);
      break;
    case 12:
      dialogos::Abre_Dialogo_Lista(*origenResiduos, dlgLista1[2]).Teclea_Apertura(KeyAscii);
      g.gsSeleccion[0].clear();
      break;
    default:
      break;
  }
  // The key has been used to open the editor, so it is cleared and not handled a second time.
  KeyAscii = 0;
}

void frmSec4_3_Fix::mshTrans_EnterCell() {
  if (bPintando || bModificado || Establecimiento()) return;
  // Keeps the current cell out of the two heading rows.
  if (mshTrans->Row() < 2) mshTrans->SetRow(2);
}

void frmSec4_3_Fix::mshTrans_KeyDown(int& KeyCode, int) {
  if (bModificado || Establecimiento() || KeyCode != ui::vbKeyDelete || mshTrans->Row() < 2) return;
  if (sEmpresa.isEmpty() || sResiduo.isEmpty()) return;
  mshTrans->SetText(QString());
  Dibujo_De_Modificado_Trans();
}

void frmSec4_3_Fix::mshTrans_KeyPress(int& KeyAscii) {
  // A transporter belongs to a waste, so besides a company a stored waste must be selected before
  // a cell opens.
  if (bModificado || Establecimiento() || sEmpresa.isEmpty() || sResiduo.isEmpty() || mshTrans->Row() < 2)
    return;
  if (!Tecla_Apertura(KeyAscii)) return;
  auto& g = core::G();
  switch (mshTrans->Col()) {
    case 1:
      Abre_Caja_Numero(*txtTrans, *mshTrans, KeyAscii);
      break;
    case 2:
      dialogos::Abre_Dialogo_Lista(*origenTransportes, dlgLista2).Teclea_Apertura(KeyAscii);
      g.gsSeleccion[0].clear();
      break;
    case 3:
    case 4:
      dialogos::Abre_Dialogo_Lista(*origenTransportes, dlgTextos1).Teclea_Apertura(KeyAscii);
      break;
    default:
      break;
  }
  KeyAscii = 0;
}

void frmSec4_3_Fix::Abre_Caja_Numero(ui::TextBox& caja, FlexGrid& grid, int KeyAscii) {
  core::Ubica_Control_En_Celda(grid, caja, grid.Row(), grid.Col());
  // If the box could not be placed over the cell it is still hidden, and giving it the focus would
  // take the keyboard away from the grid.
  if (!caja.Visible() || !caja.isEnabled()) return;
  caja.SetFocus();
  // The key typed on the cell starts a new number, through the box's own key rules.
  core::Inicia_Editor_Texto(caja, grid.Text().trimmed(), KeyAscii);
}

bool frmSec4_3_Fix::Caja_Numero_Change(ui::TextBox& caja, FlexGrid& grid) {
  // Changes made while the box is hidden are not the user's. Caja_LostFocus empties the box after
  // hiding it, and without this test that would blank the cell just edited.
  if (!caja.Visible()) return false;
  // The key filter keeps out what cannot become a number; the cell takes the text as typed.
  const QString t = caja.Text().trimmed();
  grid.SetText(t.isEmpty() ? QStringLiteral(" ") : t);
  return true;
}

void frmSec4_3_Fix::txtCantidad_Change() {
  if (Caja_Numero_Change(*txtCantidad, *mshGrid)) Dibujo_De_Modificado();
}

void frmSec4_3_Fix::txtTrans_Change() {
  if (Caja_Numero_Change(*txtTrans, *mshTrans)) Dibujo_De_Modificado_Trans();
}

// Hiding comes before emptying so that Caja_Numero_Change ignores the emptying. The test at the
// top ends a second call at once, for instance when hiding the box itself takes the focus from it.
void frmSec4_3_Fix::Caja_LostFocus(ui::TextBox& caja) {
  if (!caja.Visible()) return;
  caja.hide();
  caja.SetText(QString());
}

// Closes the box and moves on: one column right, or from the last column to column 1 of the next
// row. On the last row it returns to column 1 of that same row. From the amount in column 11 of
// the wastes, with 12 as the last, the next cell is the unit.
void frmSec4_3_Fix::Caja_Enter(ui::TextBox& caja, FlexGrid& grid, int ultimaColumna) {
  Caja_LostFocus(caja);
  if (grid.Col() < ultimaColumna) {
    grid.SetCol(grid.Col() + 1);
  } else {
    if (grid.Row() + 1 < grid.Rows()) grid.SetRow(grid.Row() + 1);
    grid.SetCol(1);
  }
  grid.SetFocus();
}

void frmSec4_3_Fix::Caja_KeyPress(ui::TextBox& caja, FlexGrid& grid, int ultimaColumna, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    caja.hide();
    grid.SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // A number that is not accepted keeps the box open and the current cell where it is.
    if (core::Confirma_Numero(caja)) Caja_Enter(caja, grid, ultimaColumna);
  } else {
    core::Filtra_Tecla_Numero(caja, KeyAscii);
  }
}

void frmSec4_3_Fix::txtCantidad_KeyPress(int& KeyAscii) {
  Caja_KeyPress(*txtCantidad, *mshGrid, 12, KeyAscii);
}

void frmSec4_3_Fix::txtTrans_KeyPress(int& KeyAscii) { Caja_KeyPress(*txtTrans, *mshTrans, 4, KeyAscii); }

// Serves both the registration box and the company name box. Enter adds the company typed in
// txtNombre; other keys go through the common character filter.
void frmSec4_3_Fix::txtNombre_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Agrega_Empresa();
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 0);
}

// The flag is raised only if the current cell is in a data row and the mark could be placed, so a
// heading row does not make the form ask about saving.
void frmSec4_3_Fix::Marca_Modificado(FlexGrid& grid, bool& bandera) {
  if (grid.Row() < grid.FixedRows() || !core::Marca_Celda_Actual(grid, 0, false)) return;
  bPintando = false;
  bandera = true;
}

void frmSec4_3_Fix::Dibujo_De_Modificado() { Marca_Modificado(*mshGrid, bModificado); }

void frmSec4_3_Fix::Dibujo_De_Modificado_Trans() { Marca_Modificado(*mshTrans, bModificadoTrans); }

void frmSec4_3_Fix::Agrega_Renglon(FlexGrid& grid) {
  // The number lands in column 0 of the new row and is wiped at the end, once the row has been
  // marked as modified.
  grid.AddItem(QString::number(grid.Rows()));
  bPintando = true;
  const int fila = grid.Rows() - 1;
  grid.SetRowHeight(fila, kAltoRenglon);
  for (int c = 1; c < grid.Cols(); ++c)
    grid.Pinta_Celda(fila, c,
                     &grid == mshGrid && c == 9 && Establecimiento() ? kColorTipoPropio : kColorCelda, 0);
  // The new row must be the current one before it is marked, since Marca_Modificado works on the
  // current cell. A row just added thus counts as an unsaved change even while blank.
  grid.SetRow(fila);
  grid.SetCol(1);
  bPintando = false;
  &grid == mshGrid ? Dibujo_De_Modificado() : Dibujo_De_Modificado_Trans();
  grid.SetTextMatrix(fila, 0, QString());
}

void frmSec4_3_Fix::Agrega_Renglon_a_Grid() { Agrega_Renglon(*mshGrid); }

void frmSec4_3_Fix::Agrega_Renglon_a_Grid_Trans() { Agrega_Renglon(*mshTrans); }

void frmSec4_3_Fix::Agrega_Empresa() {
  // Enter in the text boxes leads here too, so the hidden + button stands for the establishment's
  // own treatment, where no company can be added.
  if (!cmdComando1[0]->isVisible()) return;
  const QString texto = txtNombre->Text().trimmed();
  if (texto.isEmpty()) return;
  auto& g = core::G();
  // The comparison ignores case and outer spaces, so the reporting company cannot be entered as
  // its own service provider by typing its registration a little differently.
  if (!Establecimiento() && texto.toUpper() == g.gsReporte[1].trimmed().toUpper()) {
    ui::MsgBox(QString::fromUtf8("Se detectó que el NRA es el mismo que el NRA de la empresa,\r\n"
                                 "deberá de reportar esto como tratamiento dentro del establecimiento."),
               ui::vbInformation, QString::fromUtf8("No se realizará la operación solicitada"));
    return;
  }
  sEmpresa.clear();
  sResiduo.clear();
  Limpia_Grid_Residuos();
  Limpia_Grid_Transportes();
  const long numero = Siguiente_Empresa(g.gdbBase, g.gsReporte[0], lMayorEmpresa);
  // The company is written to the database at once and does not wait for a save. The code does not
  // open its node: sEmpresa stays empty and the grids refuse typing until the user selects it.
  empresas43::Agrega_Empresa(g.gdbBase, g.gsReporte[0], numero, texto);
  const int i = tvwPrueba->AgregaNodo({}, ui::tvwLast, kEstable + QString::number(numero), texto,
                                      QStringLiteral("Domi"));
  tvwPrueba->SetNodeTag(i, QString::number(numero));
  lMayorEmpresa = numero;
  // Selects the whole text, so the next name typed replaces the one just added.
  txtNombre->SetSelStart(0);
  txtNombre->SetSelLength(txtNombre->Text().size());
}

// Paints the cells that lack data and tells whether there were some. Painting moves the current
// cell, hence the flag around it.
bool frmSec4_3_Fix::Verifica_Renglon_Incompleto(int fila) {
  const QList<int> faltan = Columnas_Faltantes(Lee_Renglon(*mshGrid, fila));
  bPintando = true;
  for (int c : faltan) mshGrid->Pinta_Celda_Actual(fila, c, core::kColorIncompleto, 0);
  bPintando = false;
  return !faltan.isEmpty();
}

bool frmSec4_3_Fix::Verifica_Renglones_Repetidos() {
  const QList<QPair<int, int>> pares = Renglones_Repetidos(Lee_Renglones(*mshGrid, 1));
  bPintando = true;
  for (const auto& [i, j] : pares)
    for (int c = 1; c <= 2; ++c) {
      // The pairs count from 0 and grid data starts at row 1, so the pair 0 and 2 paints rows 1
      // and 3, in columns 1 and 2.
      mshGrid->Pinta_Celda_Actual(i + 1, c, kColorRepetido, 0);
      mshGrid->Pinta_Celda_Actual(j + 1, c, kColorRepetidoOtro, 0);
    }
  bPintando = false;
  return !pares.isEmpty();
}

void frmSec4_3_Fix::cmdComando1_Click(int Index) {
  switch (Index) {
    case 0:
      Agrega_Empresa();
      break;
    case 1:
      Guarda_Residuos();
      break;
    case 2:
      Agrega_Renglon_a_Grid();
      break;
    case 3:
      Elimina_Residuo();
      break;
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

// The same commands as in cmdComando1_Click, numbered from 0 because this row has no + button.
void frmSec4_3_Fix::cmdComando2_Click(int Index) {
  switch (Index) {
    case 0:
      Guarda_Transportes();
      break;
    case 1:
      Agrega_Renglon_a_Grid_Trans();
      break;
    case 2:
      Elimina_Transporte();
      break;
    case 3:
      Unload();
      break;
    default:
      break;
  }
}

// Checks run from the cheapest to refuse to the last before writing: a company, then missing data,
// which the user may accept at the cost of losing those rows, then repeated rows, which stop the
// save. After a good save the company's branch and grid are read again, so the screen shows the
// stored rows and their numbers.
void frmSec4_3_Fix::Guarda_Residuos() {
  auto& g = core::G();
  if (!Es_Numero(sEmpresa)) {
    ui::MsgBox(QString::fromUtf8("Seleccione un establecimiento del cual desea guardar esta información"),
               ui::vbInformation, QStringLiteral("No hay establecimiento seleccionado"));
    return;
  }
  bool incompletos = false;
  // The check stands on the left of the || on purpose: with the operands swapped, the first
  // incomplete row would end the checking, and later rows would not get their missing cells
  // painted.
  for (int r = 1; r < mshGrid->Rows(); ++r)
    if (!renglonAutomatico.Es(*mshGrid, r)) incompletos = Verifica_Renglon_Incompleto(r) || incompletos;
  if (incompletos &&
      ui::MsgBox(QString::fromUtf8(
                     "No se capturaron todos los datos, si continua, \r\nse perderán los renglones con "
                     "datos faltantes.\r\n¿Desea continuar?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("Datos faltantes")) != ui::vbYes)
    return;
  if (Verifica_Renglones_Repetidos()) {
    ui::MsgBox(QString::fromUtf8("Se ha detectado información repetida\r\nNo se guardará la información."),
               ui::vbCritical, QString::fromUtf8("No se continua con la acción solicitada."));
    return;
  }
  ContextoEmpresa ctx{g.gsReporte[0],    g.gsReporte[1],     sEmpresa.toLong(),
                      Establecimiento(), txtEmpresa->Text(), txtEmpresa->Tag()};
  // The save works on a copy of the numbers, so a failed one leaves lstClave matching the rows
  // still on screen. After a good one the reload fills the list again.
  QList<long> numeros = lstClave;
  const Guardado guardado = Guarda_Residuos_Empresa(g.gdbBase, ctx, Lee_Renglones(*mshGrid, 1), &numeros);
  if (!guardado.ok) {
    ui::MsgBox(
        QString::fromUtf8("No se guardó la información de los residuos; la base de datos no cambió.\r\n") +
            guardado.error,
        ui::vbExclamation, QStringLiteral("No se guardaron los residuos"));
    return;
  }
  // The saved name becomes the stored one, so the next save compares against it.
  txtEmpresa->SetTag(txtEmpresa->Text().trimmed());
  const QString empresa = sEmpresa;
  const QString llave = kEstable + empresa;
  // Removing the company node takes its wastes and transporters along; the branch is then built
  // anew at the end of the tree.
  Quita_Nodo(llave);
  const int i =
      tvwPrueba->AgregaNodo({}, ui::tvwLast, llave, txtEmpresa->Text().trimmed(), QStringLiteral("Domi"));
  tvwPrueba->SetNodeTag(i, empresa);
  Llena_Arbol_Residuos(empresa.toLong(), llave);
  Llena_Grid_Residuos(empresa);
  Limpia_Grid_Transportes();
  Selecciona_Nodo(llave);
  bModificado = false;
  bModificadoTrans = false;
  sResiduo.clear();
}

void frmSec4_3_Fix::Guarda_Transportes() {
  auto& g = core::G();
  if (!Es_Numero(sEmpresa)) {
    ui::MsgBox(QString::fromUtf8("Seleccione un establecimiento del cual desea guardar esta información"),
               ui::vbInformation, QStringLiteral("No hay establecimiento seleccionado"));
    return;
  }
  // The rows shown belong to the waste they were loaded for, which a move in the waste grid
  // does not change.
  if (!Es_Numero(sResiduoTrans)) {
    ui::MsgBox(QString::fromUtf8("Seleccione un residuo peligroso del cual desea guardar esta información"),
               ui::vbInformation, QStringLiteral("No hay establecimiento seleccionado"));
    return;
  }
  ContextoEmpresa ctx{g.gsReporte[0],    g.gsReporte[1],     sEmpresa.toLong(),
                      Establecimiento(), txtEmpresa->Text(), txtEmpresa->Tag()};
  const Guardado guardado =
      Guarda_Transportes_Residuo(g.gdbBase, ctx, sResiduoTrans.toLong(), Lee_Renglones(*mshTrans, 2));
  if (!guardado.ok) {
    ui::MsgBox(QString::fromUtf8("No se guardaron los transportistas; la base de datos no cambió.\r\n") +
                   guardado.error,
               ui::vbExclamation, QStringLiteral("No se guardaron los transportistas"));
    return;
  }
  txtEmpresa->SetTag(txtEmpresa->Text().trimmed());
  // Copies are needed because Llena_Grid_Transportes takes its ids by reference and clears
  // sResiduoTrans on the way. Passing the member itself would leave it with an empty waste.
  const QString empresa = sEmpresa, residuo = sResiduoTrans;
  const QString llave = kResiduo + empresa + QLatin1Char(':') + residuo;
  QString texto;
  if (const int n = tvwPrueba->BuscaClave(llave)) {
    // The label is saved before the node is removed, since the new node needs it. The waste node
    // must be back in place before Llena_Arbol_Transportes hangs the transporters from it.
    texto = tvwPrueba->NodeText(n);
    tvwPrueba->Remove(n);
  }
  const int i = tvwPrueba->AgregaNodo(kEstable + empresa, ui::tvwChild, llave, texto, QStringLiteral("Bote"));
  tvwPrueba->SetNodeTag(i, residuo);
  Llena_Grid_Residuos(empresa);
  Llena_Grid_Transportes(empresa, residuo);
  Llena_Arbol_Transportes(llave, empresa.toLong(), residuo.toLong());
  Selecciona_Nodo(llave);
  sEmpresa = empresa;
  sResiduo = residuo;
  bModificado = false;
  bModificadoTrans = false;
}

void frmSec4_3_Fix::Elimina_Residuo() {
  const int fila = mshGrid->Row();
  if (fila < 1) return;
  // Stored rows come first in the grid, so a row within the length of lstClave is in the database
  // and a later one exists on screen alone.
  const bool guardado = Es_Numero(sEmpresa) && fila <= lstClave.size();
  if (guardado) {
    // The row's own stored waste goes, whatever node was clicked last.
    const long residuo = lstClave[fila - 1];
    empresas43::Elimina_Residuo(core::G().gdbBase, core::G().gsReporte[0], sEmpresa.toLong(), residuo);
    Quita_Nodo(kResiduo + sEmpresa + QLatin1Char(':') + QString::number(residuo));
    // Keeps list and rows aligned: with 4, 7 and 9, deleting row 2 leaves 4 and 9, and the former
    // row 3 becomes row 2.
    lstClave.removeAt(fila - 1);
  }
  bPintando = true;
  // The last data row is emptied instead of removed, because the grid keeps one row to type in.
  if (mshGrid->Rows() <= 2) {
    for (int c = 1; c < mshGrid->Cols(); ++c) mshGrid->SetTextMatrix(fila, c, QString());
    mshGrid->Pinta_Celda_Actual(fila, 0, 0, 0);
    mshGrid->SetCellPicture(QPixmap());
  } else {
    mshGrid->RemoveItem(fila);
    if (guardado) Selecciona_Nodo(kEstable + sEmpresa);
  }
  bPintando = false;
  if (guardado) Limpia_Grid_Transportes();
  sResiduo.clear();
}

void frmSec4_3_Fix::Elimina_Transporte() {
  const int fila = mshTrans->Row();
  if (fila < 2) return;
  auto& g = core::G();
  // The transporter rows have no list of numbers like lstClave, so the numbers are read from the
  // database. The list stays empty without a company and a loaded waste, and the row then counts
  // as unsaved.
  QList<long> numeros;
  if (Es_Numero(sEmpresa) && Es_Numero(sResiduoTrans))
    numeros = Lee_Numeros_Transporte(g.gdbBase, g.gsReporte[0], sEmpresa.toLong(), sResiduoTrans.toLong());
  // The stored transporters head the grid in number order; added rows follow them.
  const bool guardado = fila - 2 < numeros.size();
  bPintando = true;
  if (mshTrans->Rows() <= 3) {
    for (int c = 1; c < mshTrans->Cols(); ++c) mshTrans->SetTextMatrix(fila, c, QString());
    mshTrans->Pinta_Celda_Actual(fila, 0, 0, 0);
    mshTrans->SetCellPicture(QPixmap());
  } else {
    mshTrans->RemoveItem(fila);
  }
  bPintando = false;
  if (!guardado) return;
  // Data starts at row 2, so row 4 is the third stored transporter, numeros[2]. The list was read
  // before the deletion, so removing the grid row does not shift it.
  const long transporte = numeros[fila - 2];
  empresas43::Elimina_Transporte(g.gdbBase, g.gsReporte[0], sEmpresa.toLong(), sResiduoTrans.toLong(),
                                 transporte);
  Quita_Nodo(kTransfe + sEmpresa + QLatin1Char(':') + sResiduoTrans + QLatin1Char(':') +
             QString::number(transporte));
  sTransporte.clear();
}

void frmSec4_3_Fix::cmdImportar_Click() {
  dialogos::frmAviso* aviso = dialogos::frmAviso::Muestra();
  if (aviso) {
    aviso->SetEnabled(true);
    aviso->SetFocus();
  }
}

}  // namespace zqv::empresas43
