/*
 * Lets the user draw a report's operating diagrams and keeps them in step with the database, a
 * picture file per diagram and a hidden bookkeeping grid. Loading opens the report's diagrams in
 * rsDiagramas; showing one clears the canvas, reads its nodes and links into the canvas model and
 * lists its processes in the grid, with cajas_ holding the box behind each row. Mouse and key
 * events change the model and the panel beside it. Saving checks the drawing, writes a new
 * picture, stores row and drawing in one transaction and only then drops the old picture. A fuller
 * save then walks the stored diagrams again to judge the report's criteria. Clearing the model and
 * clearing cajas_ must go together, because the rows point at the model's nodes.
 */
#include "sections/sec1/frmSec1_1.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>

#include "core/Busquedas.h"
#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/Identificadores.h"
#include "core/ImagenesDiagrama.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Database.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/ImagenesDiagrama.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/ChequeosDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/frmPropiedProceso.h"
#include "sections/sec1/frmTablaResumen.h"

namespace zqv::sec1 {

using diagrama::Enlace;
using diagrama::Nodo;

namespace {

// The two filter codes are handed to Filtra_Caracter on key presses: the first for the process
// line's name, the second for its number.
constexpr int kFiltroLineaProceso = 4;
constexpr int kFiltroDigitos = 11;
constexpr long kColorEtiquetaActiva = 33023;
// Canvas margins inside the form, in twips: the panel at the left, the toolbar and the
// diagram's heading above, and a strip along the right and bottom edges of the window, so that
// the canvas, its scroll bars whole, ends inside the window: a press just past its edge is not on
// the window's border, where a drag would size the window instead of drawing.
constexpr int kMargenAncho = 1400;
// Shared by the canvas and the tool panel at its left, so that both start at the same height below
// the toolbar and the heading fields.
constexpr int kArribaLienzo = 900;
constexpr int kMargenBorde = 60;

// The open report's key, as the editor reads it everywhere.
constexpr auto& Clave = core::Clave_Reporte;
// Asked for at each use rather than kept, so a statement runs on whatever database the globals
// hold at that moment.
db::Database& Base() { return core::G().gdbBase; }

}  // namespace

// Only builds the controls. Nothing is read from the database until Form_Load, so a form that was
// built but not loaded has no record set.
frmSec1_1::frmSec1_1() : Forma(QStringLiteral("frmSec1_1"), true) {
  SetCaption(QStringLiteral("1.1 Diagrama de Operación y funcionamiento"));
  Move(0, 0, 12600, 8700);
  Construye_Controles();
}

// The properties dialog keeps a reference to the canvas. The canvas is a child of this form and is
// destroyed after this body has run, so the dialog has to be unloaded and deleted here, while the
// canvas still exists.
frmSec1_1::~frmSec1_1() {
  if (propiedades_ && propiedades_->Cargada()) propiedades_->Unload();
  delete propiedades_;
}

// The order matters at the end: the canvas must exist before the properties dialog, which is given
// a reference to it, and before the connections to its signals.
void frmSec1_1::Construye_Controles() {
  Construye_Barra();

  lblNumProceso = new ui::Label(this, QStringLiteral("lblNumProceso"), QStringLiteral("No. de Proceso"));
  lblNumProceso->Move(120, 510, 1200, 255);
  txtNumProceso = new ui::TextBox(this, QStringLiteral("txtNumProceso"));
  txtNumProceso->Move(1320, 480, 600, 315);
  txtNumProceso->SetMaxLength(3);
  lblLineaProceso =
      new ui::Label(this, QStringLiteral("lblLineaProceso"), QStringLiteral("Línea de proceso"));
  lblLineaProceso->Move(2100, 510, 1300, 255);
  txtLineaProceso = new ui::TextBox(this, QStringLiteral("txtLineaProceso"));
  txtLineaProceso->Move(3420, 480, 6000, 315);
  txtLineaProceso->SetMaxLength(60);

  // The panel at the left of the canvas.
  fmeControles = new ui::Frame(this, QStringLiteral("fmeControles"));
  fmeControles->Move(60, kArribaLienzo, 1300, 1140);
  static const char* const kHerramientas[3] = {"Bloque", "Línea", "Conector"};
  // Tool 0 draws blocks, 1 lines and 2 connectors; optControl_Click relies on the same numbers.
  // The first two show a picture with a label beside it, while the connector carries its name on
  // the button and its label stays hidden.
  for (int k = 0; k < 3; ++k) {
    optControl[size_t(k)] = new ui::OptionButton(fmeControles, QStringLiteral("optControl"));
    optControl[size_t(k)]->SetIndex(k);
    if (k < 2)
      optControl[size_t(k)]->setIcon(QIcon(Imagen_Herramienta(k)));
    else
      optControl[size_t(k)]->SetCaption(QStringLiteral("Conector"));
    // The tops fall at 150, 470 and 790 twips. With a height of 300 the last button ends at 1090,
    // just inside the frame's 1140, so a fourth tool would need a taller frame.
    optControl[size_t(k)]->Move(90, 150 + k * 320, k < 2 ? 570 : 1150, 300);
    lblControl[size_t(k)] =
        new ui::Label(fmeControles, QStringLiteral("lblControl"), QString::fromUtf8(kHerramientas[k]));
    lblControl[size_t(k)]->SetIndex(k);
    lblControl[size_t(k)]->Move(690, 180 + k * 320, 580, 255);
    // Without mouse tracking Qt reports moves only while a button is held, and the label would not
    // be underlined by merely passing over it.
    lblControl[size_t(k)]->setMouseTracking(true);
    if (k == 2) lblControl[size_t(k)]->SetVisible(false);
    connect(optControl[size_t(k)], &ui::OptionButton::Click, this, [this, k] { optControl_Click(k); });
    connect(optControl[size_t(k)], &ui::OptionButton::KeyPress, this,
            [this, k](int& KeyAscii) { optControl_KeyPress(k, KeyAscii); });
    // A click on the label sets the button beside it, so the label works as part of the tool.
    connect(lblControl[size_t(k)], &ui::Label::Click, this,
            [this, k] { optControl[size_t(k)]->SetValue(true); });
    connect(lblControl[size_t(k)], &ui::Label::MouseMove, this,
            [this, k](int, int, float, float) { lblControl_MouseMove(k); });
  }
  // The frame needs tracking too: it is the move over the frame, once the pointer has left a
  // label, that takes the underline away.
  fmeControles->setMouseTracking(true);
  connect(fmeControles, &ui::Frame::MouseMove, this,
          [this](int, int, float, float) { Restaura_Etiquetas(); });

  Llena_Imagenes_Indicadores(imgCheckBox);
  Llena_Imagenes_Transferencia(imgTransfer);
  Construye_Panel();

  AddFlow1 = new LienzoDiagrama(this, QStringLiteral("AddFlow1"));
  AddFlow1->MoveTwips(kMargenAncho, kArribaLienzo, ScaleWidth() - kMargenAncho - kMargenBorde,
                      ScaleHeight() - kArribaLienzo - kMargenBorde);

  // The bookkeeping grid starts hidden and works as a store: rows are added, read and updated
  // whether or not it is on screen. lblNumProceso_Click shows it.
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->SetWidth(10800);
  mshGrid->SetHeight(2400);
  mshGrid->setVisible(false);

  // The dialog gets the canvas itself, not a copy of the process, and edits the current node
  // directly; AddFlow1_DblClick therefore only has to refill and show it.
  propiedades_ = new frmPropiedProceso(*AddFlow1, imgCheckBox);

  connect(AddFlow1, &LienzoDiagrama::MouseDown, this, &frmSec1_1::AddFlow1_MouseDown);
  connect(AddFlow1, &LienzoDiagrama::MouseUp, this, &frmSec1_1::AddFlow1_MouseUp);
  connect(AddFlow1, &LienzoDiagrama::DblClick, this, &frmSec1_1::AddFlow1_DblClick);
  connect(AddFlow1, &LienzoDiagrama::KeyDown, this, &frmSec1_1::AddFlow1_KeyDown);
  connect(txtLineaProceso, &ui::TextBox::KeyPress, this,
          [](int& KeyAscii) { KeyAscii = core::Filtra_Caracter(KeyAscii, kFiltroLineaProceso); });
  connect(txtNumProceso, &ui::TextBox::KeyPress, this,
          [](int& KeyAscii) { KeyAscii = core::Filtra_Caracter(KeyAscii, kFiltroDigitos); });
  connect(lblNumProceso, &ui::Label::Click, this, &frmSec1_1::lblNumProceso_Click);
  // The grid stays on screen only while it has the focus, which is why lblNumProceso_Click gives
  // it the focus on showing it.
  connect(mshGrid, &ui::FlexGrid::LostFocus, this, [this] { mshGrid->setVisible(false); });
}

// --- Start, size and closing ---

void frmSec1_1::Form_Load() {
  // With no report open there is nothing to list: the form stays without a record set, and methods
  // such as Mueve_registro and Elimina_Diagrama return at once when they find none.
  if (Clave().isEmpty()) return;
  core::Muestra_Forma_Seccion(*this, false);

  Modo_Puntero();
  // New lines get arrow style 7 at their destination and 0 at their origin, the same pair that the
  // "Flecha" entry of Menu_Linea restores.
  AddFlow1->Modelo().defaultArrowDst = 7;
  AddFlow1->Modelo().defaultArrowOrg = 0;

  Carga_Panel();
  Dispone_Bitacora();

  diagrama::Depura_Procesos_Huerfanos();
  propiedades_->Load();

  rsDiagramas.emplace(Base().OpenRecordset(
      QStringLiteral("SELECT * FROM DIAGRAMA WHERE diag_clve_sis = ? ORDER BY diag_clve"), {Clave()},
      db::dbOpenDynaset));
  // A report with diagrams opens on its first one. The changed mark is cleared after the drawing,
  // so that merely showing a stored diagram does not make the closing ask about edits.
  if (rsDiagramas->RecordCount() > 0) {
    bDiagramaNuevo = false;
    Mueve_registro(0);
    AddFlow1->SetChanged(false);
  } else {
    // With no stored diagram bDiagramaNuevo makes the next save choose a new key instead of
    // looking for a current row.
    Habilita_Sin_Diagrama(false);
    bDiagramaNuevo = true;
    AddFlow1->SetChanged(false);
  }
}

void frmSec1_1::Form_Resize() {
  // A form too small for the margins (minimized) leaves the canvas as it was.
  const int ancho = ScaleWidth() - kMargenAncho - kMargenBorde;
  // Width and height are judged separately. A form 1000 twips wide gives 1000 - 1400 - 60 = -460,
  // so the canvas keeps its old width while still taking a valid new height.
  const int alto = ScaleHeight() - kArribaLienzo - kMargenBorde;
  AddFlow1->MoveTwips(kMargenAncho, kArribaLienzo, ancho > 0 ? ancho : AddFlow1->WidthTwips(),
                      alto > 0 ? alto : AddFlow1->HeightTwips());
  tbToolBar->setGeometry(0, 0, width(), ui::TwipsAPixeles(420));
}

// A nonzero Cancel keeps the form open. The question is skipped while the diagrams are being
// regenerated, and when Muestra_Tabla_Resumen has already asked it.
void frmSec1_1::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
  if (core::G().gbRegeneraDiagramas || cambiosConfirmados_) return;
  if (!Confirma_Cambios()) Cancel = 1;
}

// Reached once the closing has been accepted. The dialogs opened from the diagram are closed with
// it, since they work on a process of this drawing, and the menu's sections are enabled again
// last.
void frmSec1_1::Form_Unload(int& /*Cancel*/) {
  rsDiagramas.reset();
  if (propiedades_ && propiedades_->Cargada()) propiedades_->Unload();
  for (const char* nombre : {"frmSec1_1Pop2_11", "frmSec1_1Pop2_12", "frmSec1_1Pop2_3"})
    if (ui::Forma* dialogo = ui::Forms::Busca(QLatin1String(nombre))) dialogo->Unload();
  core::Habilita_Secciones_Menu(true, -1);
}

// True means that the caller may go on, either because nothing changed or because the user accepts
// leaving the edits unsaved. Answering yes does not save anything.
bool frmSec1_1::Confirma_Cambios() {
  if (!AddFlow1->Changed()) return true;
  return ui::MsgBox(QStringLiteral("Ha hecho cambios, se recomienda que guarde primero los cambios") +
                        core::kSaltoLinea + QStringLiteral("¿Desea continuar?"),
                    ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Desea continuar?")) == ui::vbYes;
}

// --- Save ---

void frmSec1_1::Muestra_Avisos(const std::vector<diagrama::Aviso>& avisos) {
  // The notices appear one after another in the order of the list; an empty list shows nothing.
  for (const diagrama::Aviso& a : avisos) ui::MsgBox(a.texto, ui::vbInformation, a.titulo);
}

// Reads the list afresh after a save and stands on the diagram with the given key. A key that is
// not found leaves the set on the first row, and a report without diagrams leaves it open but
// empty, so callers must still check for a current row.
void frmSec1_1::Reabre_Diagramas(int clave) {
  rsDiagramas.emplace(Base().OpenRecordset(
      QStringLiteral("SELECT * FROM DIAGRAMA WHERE diag_clve_sis = ? ORDER BY diag_clve"), {Clave()},
      db::dbOpenDynaset));
  if (rsDiagramas->RecordCount() == 0) return;
  rsDiagramas->FindFirst(QStringLiteral("diag_clve = ?"), {clave});
  if (rsDiagramas->NoMatch()) rsDiagramas->MoveFirst();
}

// Returns 1 when the diagram was stored and 0 when a check refused it or the save failed. numDiag
// is the key of the diagram being saved when the walk calls, or 0 for the one being edited.
int frmSec1_1::Salvar_Diagrama(bool bDiagrama, int /*opcion*/, int numDiag) {
  // Starts at 0 so that an exception on the way, which leaves the assignment undone, reads as a
  // diagram not saved.
  int salvado = 0;
  // The checks read the stored diagrams before anything is written: a file held or failing there
  // stops the save as it stops the writing, the drawing unsaved and Save offered again.
  ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frmSec1_1 Guardar"), [&] {
    try {
      salvado = Salva_Diagrama(bDiagrama, numDiag);
    } catch (...) {
      // Salva_Diagrama turns the Save button off before choosing the key, and a query failing
      // there would otherwise leave it off.
      if (QAction* guardar = Boton(QStringLiteral("Save"))) guardar->setEnabled(true);
      throw;
    }
  });
  return salvado;
}

// Works in a fixed order: check the drawing, settle the diagram's key, write the new picture,
// store row and drawing in one transaction, then remove the old picture and renew the bookkeeping.
// A refusal in the checks returns 0 before a file or a row has been touched.
int frmSec1_1::Salva_Diagrama(bool bDiagrama, int numDiag) {
  diagrama::Diagrama& d = AddFlow1->Modelo();
  const QString titulo = QStringLiteral("Verifique datos");
  // Blanks alone count as empty. The focus goes to the field at fault, so that the user can type
  // at once after closing the message.
  if (txtNumProceso->Text().trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("Asigne un número a la línea de proceso"), ui::vbOKOnly);
    txtNumProceso->setFocus(Qt::OtherFocusReason);
    return 0;
  }
  if (txtLineaProceso->Text().trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("Asigne el nombre a la línea de proceso"), ui::vbOKOnly);
    txtLineaProceso->setFocus(Qt::OtherFocusReason);
    return 0;
  }
  if (diagrama::Revisa_Nodos_Incompletos(d)) {
    ui::MsgBox(QStringLiteral("Se detectó que uno de los nodos no cuenta con la información completa"),
               ui::vbInformation, titulo);
    return 0;
  }
  // Two checks on process numbers follow: this one inside the drawing, the next against the
  // report's other stored diagrams.
  const QString repetidos = diagrama::Revisa_Procesos_Repetidos(d);
  if (!repetidos.isEmpty()) {
    ui::MsgBox(QStringLiteral("Se detectó que en el diagrama existen procesos numerados de forma identica:") +
                   core::kSaltoLinea + repetidos + core::kSaltoLinea + core::kSaltoLinea +
                   QStringLiteral("Para continuar re-enumere los procesos"),
               ui::vbInformation, titulo);
    return 0;
  }
  // True only when rsDiagramas stands on a row. An empty set or a position past either end gives
  // no key to read.
  const bool hayActual = rsDiagramas && !rsDiagramas->Eof() && !rsDiagramas->Bof();
  // The diagram being saved has to be left out of the comparison, or its own stored numbers would
  // be reported as repeated. The walk names it through numDiag, an edit takes the key of the
  // current row, and a new diagram leaves nothing out.
  std::optional<int> excluido;
  if (numDiag != 0)
    excluido = numDiag;
  else if (!bDiagramaNuevo && hayActual)
    excluido = (*rsDiagramas)[QStringLiteral("diag_clve")].toInt();
  const QString otros = diagrama::Revisa_Numeros_Otros_Diagramas(d, excluido);
  if (!otros.isEmpty()) {
    ui::MsgBox(QStringLiteral("Se detectó en la base de datos procesos numerados de forma identica:") +
                   core::kSaltoLinea + otros + core::kSaltoLinea +
                   QStringLiteral("Para continuar re-enumere los procesos"),
               ui::vbInformation, titulo);
    return 0;
  }

  QAction* guardar = Boton(QStringLiteral("Save"));
  guardar->setEnabled(false);
  int clave = 0;
  QString anterior;
  bool agrega = false;
  // The key comes from the walk's row in mode 1, from the current row for a diagram already
  // stored, and otherwise from a new number.
  if (nModoGuardado == 1 && rsRecorrido && !rsRecorrido->Eof() && !rsRecorrido->Bof()) {
    clave = (*rsRecorrido)[QStringLiteral("diag_clve")].toInt();
  } else if (!bDiagramaNuevo && hayActual) {
    clave = (*rsDiagramas)[QStringLiteral("diag_clve")].toInt();
  } else {
    // The new key is one above the report's highest: stored keys 1, 2 and 5 give 6, and a report
    // with no diagrams gives 0 + 1 = 1. A gap left by a deletion below the highest key is not
    // filled.
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT COALESCE(MAX(diag_clve), 0) + 1 FROM DIAGRAMA WHERE diag_clve_sis = ?"),
        {Clave()}, db::dbOpenSnapshot);
    clave = rs.Fields(0).Value().toInt();
    agrega = true;
  }
  if (!agrega) {
    // The stored name, not the record set's copy: the walk saves a diagram Save has just renewed.
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = ?"),
        {Clave(), clave}, db::dbOpenSnapshot);
    // A row that has disappeared meanwhile is inserted again under the same key, because an update
    // would match no row and the drawing would hang on a missing diagram.
    if (rs.Eof())
      agrega = true;
    else
      anterior = core::Texto_O_Vacio(rs[QStringLiteral("diag_nom_arch")]).trimmed();
  }

  // The picture is written under a name no file of the folder has, before any row names it.
  QString nombre, ruta;
  // Draws random names until one is free. The previous picture is thus never overwritten and is
  // still there if the transaction fails.
  do {
    nombre = core::Genera_Cadena_Aleatoria() + QStringLiteral(".svg");
    ruta = sys::Ruta_Aplicacion(nombre);
  } while (QFileInfo::exists(ruta));
  db::FallaArchivo falla = db::FallaArchivo::Ninguna;
  // A failed write may leave part of a file, so it is removed and the failure logged before the
  // user is told. The database has not been written to at this point.
  if (!AddFlow1->Guarda_Imagen(ruta, &falla)) {
    QFile::remove(ruta);
    sys::Escribe_Bitacora(QStringLiteral("No se pudo escribir la imagen del diagrama ") + ruta);
    guardar->setEnabled(true);
    // A disk without room is told as every command tells it: the drawing stays, to be saved again.
    if (falla != db::FallaArchivo::Ninguna)
      ui::MsgBox(ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Guardado, ruta), ui::vbExclamation,
                 ui::Titulo_Falla_Archivo(falla));
    else
      ui::MsgBox(QStringLiteral("No se pudo escribir la imagen del diagrama en la carpeta de la aplicación; "
                                "el diagrama no se guardó."),
                 ui::vbExclamation, QStringLiteral("Diagrama no guardado"));
    return 0;
  }

  // The diagram's row and its drawing are one save: a failure keeps both as they were.
  const bool escrito = ui::Ejecuta_Orden(
      ui::ClaseOrden::Guardado, QStringLiteral("frmSec1_1 Guardar"),
      [&] {
        try {
          // Leaving the block without reaching Commit gives up the changes; the row and the
          // drawing are therefore both written before it.
          db::Transaccion tx(Base());
          const int numero =
              int(core::Numero_O_Cero(txtNumProceso->Text(), QString::fromUtf8("Número de proceso")));
          const QString linea = txtLineaProceso->Text().trimmed();
          if (agrega)
            Base().Execute(
                QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, "
                               "diag_nom_arch) VALUES (?, ?, ?, ?, ?)"),
                {Clave(), clave, numero, linea, nombre}, db::dbFailOnError);
          else
            Base().Execute(
                QStringLiteral("UPDATE DIAGRAMA SET diag_num = ?, diag_nomb = ?, diag_nom_arch = ? "
                               "WHERE diag_clve_sis = ? AND diag_clve = ?"),
                {numero, linea, nombre, Clave(), clave}, db::dbFailOnError);
          // Comes after the diagram's row, which the stored drawing refers to by its key.
          diagrama::Guarda_Diagrama_En_Base_De_Datos(d, clave);
          tx.Commit();
        } catch (...) {
          // With the transaction undone no row names the new picture, so it would stay in the
          // folder as a stray file. The exception is thrown on for the handler below to report.
          QFile::remove(ruta);
          guardar->setEnabled(true);
          throw;
        }
      },
      [](const std::exception& e) {
        const QString descripcion = core::Descripcion_Error(e);
        sys::Escribe_Bitacora(descripcion);
        ui::MsgBox(QStringLiteral("No se pudo guardar el diagrama:") + core::kSaltoLinea + descripcion,
                   ui::vbExclamation, QStringLiteral("Diagrama no guardado"));
      });
  if (!escrito) return 0;

  // Only now that the row names the new picture may the previous one go; within the walk, once
  // the walk is committed.
  if (imagenesRecorrido_) imagenesRecorrido_->nuevas << ruta;
  // The old file goes only if its stored name passes the test for the editor's own picture names,
  // which keeps a damaged or foreign name from deleting something else. The comparison ignores
  // case because on Windows "Ab.svg" and "ab.svg" are the same file.
  if (!bDiagrama && core::Es_Nombre_Imagen_Diagrama(anterior) &&
      anterior.compare(nombre, Qt::CaseInsensitive) != 0) {
    const QString viejo = sys::Ruta_Aplicacion(anterior);
    if (imagenesRecorrido_)
      imagenesRecorrido_->anteriores << viejo;
    else
      Elimina_Imagen(viejo);
  }

  nDiagramaActual = clave;
  // Within the walk the list is left alone, since Recorre_Diagramas reopens it once at its end.
  if (nModoGuardado == 0) Reabre_Diagramas(clave);
  // New processes received their database numbers: the bookkeeping rows follow.
  for (size_t i = 0; i < cajas_.size(); ++i) {
    const int b = d.Index(cajas_[i]);
    if (b == 0 || b + diagrama::kDesplazamientoEtiqueta > d.Count()) continue;
    mshGrid->SetTextMatrix(int(i) + 1, 5, d.Node(b + diagrama::kDesplazamientoEtiqueta).tag);
  }
  bDiagramaNuevo = false;
  Habilita_Sin_Diagrama(true);
  guardar->setEnabled(true);
  AddFlow1->SetChanged(false);
  return 1;
}

// An empty path or a missing file counts as done. A file that cannot be deleted is only logged,
// because the save it belongs to has already been settled.
void frmSec1_1::Elimina_Imagen(const QString& ruta) {
  if (!ruta.isEmpty() && QFileInfo(ruta).isFile() && !QFile::remove(ruta))
    sys::Escribe_Bitacora(QStringLiteral("No se pudo eliminar la imagen ") + ruta);
}

// The fuller save: first the drawing on screen, then, if the report had stored diagrams, the walk
// over them. A refused step ends it, so criterion 24 is judged only after the steps before it have
// succeeded.
void frmSec1_1::Guarda_Diagramas() {
  rsRecorrido.emplace(Base().OpenRecordset(
      QStringLiteral("SELECT * FROM DIAGRAMA WHERE diag_clve_sis = ? ORDER BY diag_clve"), {Clave()},
      db::dbOpenSnapshot));
  // Taken before the save below, so it tells whether the report had diagrams beforehand. That
  // decides between the walk and the criteria of a first diagram.
  const bool hayGuardados = rsRecorrido->RecordCount() > 0;
  if (!hayGuardados && !AddFlow1->Changed()) return;
  if (bDiagramaNuevo || !hayGuardados) {
    if (Salvar_Diagrama(false, bDiagramaNuevo ? 1 : 0, 0) == 0) return;
    AddFlow1->SetChanged(false);
    if (!hayGuardados) Evalua_Criterios_Primer_Diagrama();
  } else if (Salvar_Diagrama(false, 1, 0) == 0) {
    // The walk redraws every stored diagram: going on would throw the refused edits away.
    return;
  }
  if (hayGuardados && !Recorre_Diagramas()) return;
  AddFlow1->SetChanged(false);
  Muestra_Avisos(diagrama::Evalua_Criterio_24());
}

// Puts the stored diagrams on the canvas one by one, counts their symbols, saves them again and
// judges the criteria on the totals. It needs rsRecorrido open with at least one row, and it ends
// with the first diagram on screen. False means that some diagram was refused and nothing of the
// walk was kept.
bool frmSec1_1::Recorre_Diagramas() {
  diagrama::ConteoDiagramas conteo;
  int ultimo = 0;
  bool primero = true;
  db::Recordset& rs = *rsRecorrido;
  // Shows the walk's current row. The clearing comes first because it also blanks the two heading
  // fields that are filled right after it.
  auto muestra = [&] {
    Limpia_Diagrama();
    const QString numero = core::Texto_O_Vacio(rs[QStringLiteral("diag_num")]);
    const QString nombre = core::Texto_O_Vacio(rs[QStringLiteral("diag_nomb")]);
    txtNumProceso->SetText(numero);
    txtLineaProceso->SetText(nombre);
    SetCaption(QStringLiteral("1.1 Operación y funcionamiento [") + numero + QStringLiteral("]  ") + nombre);
    Dibuja_Diagrama(rs[QStringLiteral("diag_clve")].toInt());
  };
  // The walk stores every diagram again, and the criteria on all of them, as one command: a
  // failure leaves the rows as they were and removes the pictures it wrote, and the pictures the
  // rows named before go only once the whole walk is committed.
  std::vector<diagrama::Aviso> avisos;
  bool completo = true;
  // While this holds a value Salva_Diagrama deletes no old pictures but notes them here, together
  // with the new ones it wrote.
  imagenesRecorrido_.emplace();
  try {
    // The transactions that Salva_Diagrama opens run inside this one, which is committed only
    // after the last diagram.
    db::Transaccion tx(Base());
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      nModoGuardado = 1;
      muestra();
      // Adds to the same totals at each turn, so that the criteria see the report as a whole and
      // not its last diagram.
      diagrama::Cuenta_Simbolos(AddFlow1->Modelo(), txtNumProceso->Text(), conteo);
      ultimo = Salvar_Diagrama(false, primero ? 0 : 1, rs[QStringLiteral("diag_clve")].toInt());
      primero = false;
      // Leaving the loop here skips the Commit, and the diagrams saved earlier in the walk go back
      // to their former rows as well.
      if (ultimo == 0) {
        completo = false;
        break;
      }
    }
    if (completo) {
      avisos = diagrama::Evalua_Criterios_Recorrido(conteo, ultimo, core::G().gsActividad);
      tx.Commit();
    }
  } catch (...) {
    // The rows name their earlier pictures again, so the ones written by the walk are removed. The
    // lists are dropped too, or later single saves would go on noting old pictures instead of
    // deleting them.
    for (const QString& ruta : imagenesRecorrido_->nuevas) Elimina_Imagen(ruta);
    imagenesRecorrido_.reset();
    throw;
  }
  const ImagenesRecorrido imagenes = std::move(*imagenesRecorrido_);
  imagenesRecorrido_.reset();
  // With three diagrams, a complete walk deletes the three earlier pictures and keeps the new
  // ones. If a check refuses the third, the two new pictures written so far go and the earlier
  // ones stay.
  for (const QString& ruta : completo ? imagenes.anteriores : imagenes.nuevas) Elimina_Imagen(ruta);
  rs.MoveFirst();
  const int clave = rs[QStringLiteral("diag_clve")].toInt();
  muestra();
  Reabre_Diagramas(clave);
  nDiagramaActual = clave;
  bDiagramaNuevo = false;
  if (completo) Muestra_Avisos(avisos);
  return completo;
}

// The report's first diagram has no walk after its save, yet its criteria must not stay as the
// questionnaire left them (failed, without a message) for a drawing that meets them: they are
// judged on the drawing just stored.
void frmSec1_1::Evalua_Criterios_Primer_Diagrama() {
  diagrama::ConteoDiagramas conteo;
  // Counts into a fresh total that holds this drawing alone. The 1 in the next call takes the
  // place of the walk's last save result, as the caller gets here only after a successful save.
  diagrama::Cuenta_Simbolos(AddFlow1->Modelo(), txtNumProceso->Text(), conteo);
  Muestra_Avisos(diagrama::Evalua_Criterios_Recorrido(conteo, 1, core::G().gsActividad, false));
}

// --- Picture export and summary table ---

void frmSec1_1::Exporta_Imagen() {
  QAction* boton = Boton(QStringLiteral("Print"));
  // Keeps a second export from starting while the file dialog is open.
  boton->setEnabled(false);
  // Any failure ends the export quietly; the button comes back in every case.
  try {
    ui::DialogoArchivo dialogo;
    dialogo.titulo = QStringLiteral("Salvar diagrama como:");
    dialogo.filtro = QStringLiteral("Archivo de imagen - Scalable Vector Graphics(*.svg)|*.svg");
    dialogo.nombreArchivo = QStringLiteral("Diagrama.svg");
    dialogo.extensionPorDefecto = QStringLiteral("svg");
    // The dialog's own question about overwriting is turned off because the method asks it below;
    // otherwise the user would answer twice.
    dialogo.confirmaSobrescribir = false;
    const QString archivo = ui::ServicioUI::Actual().GuardaArchivo(dialogo);
    if (!archivo.isEmpty()) {
      bool sigue = true;
      if (QFileInfo::exists(archivo)) {
        sigue = ui::MsgBox(QStringLiteral("Ya existe un archivo con este mismo nombre, desea sustituirlo"),
                           ui::vbYesNo | ui::vbQuestion, QStringLiteral("Archivo existente")) == ui::vbYes;
        // If the existing file cannot be removed, sigue turns false and no picture is written.
        if (sigue) sigue = QFile::remove(archivo);
      }
      if (sigue) AddFlow1->Guarda_Imagen(archivo);
    }
  } catch (...) {
  }
  boton->setEnabled(true);
}

void frmSec1_1::Muestra_Tabla_Resumen() {
  // One question: a second one at the unload could keep the editor loaded but hidden behind the
  // summary table, where no menu entry reaches it any more.
  if (!Confirma_Cambios()) return;
  // Tells Form_QueryUnload that the question has been answered. It is taken back whenever the form
  // stays open, or a later closing would drop new edits without asking.
  cambiosConfirmados_ = true;
  Hide();
  bool descargada = false;
  try {
    descargada = Unload();
  } catch (...) {
    cambiosConfirmados_ = false;
    Show();
    throw;
  }
  if (!descargada) {
    cambiosConfirmados_ = false;
    Show();
    return;
  }
  // Unloaded: this form may be freed once the events run; nothing of it is used afterwards.
  ui::Forma* resumen = core::Abre_Forma(QStringLiteral("frmTablaResumen"));
  // Has to follow the unload, since Form_Unload enables the menu's sections and would undo this
  // call.
  core::Habilita_Secciones_Menu(false, 5);
  // The summary takes the place of the editor in front of the menu.
  if (resumen && resumen->Cargada()) resumen->SetFocus();
}

// --- Pop-up menus ---

void frmSec1_1::Menu_Proceso() {
  // Serves a process box only. Its nine indicators follow it in the node list, so entry i stands
  // for node b + i + 1: for a box at 11, "Salida RP" (i = 5) is node 17. The order of the entries
  // must match the order in which the group is built.
  diagrama::Diagrama& d = AddFlow1->Modelo();
  Nodo* actual = d.CurrentNode();
  if (!actual || actual->tag != QLatin1String("Proceso")) return;
  const int b = d.Index(actual);
  static const char* const kEntradas[9] = {"Entrada de insumo",  "Entrada combustible", "Entrada agua",
                                           "Liberación energía", "Salida aire",         "Salida RP",
                                           "Salida RS",          "Salida suelo",        "Salida agua"};
  QStringList opciones;
  for (int i = 0; i < 9; ++i) {
    const bool visible = b + i + 1 <= d.Count() && !d.Node(b + i + 1).hidden;
    // The ticked entries are the indicators the process shows.
    opciones << (visible ? QStringLiteral("✓ ") : QStringLiteral("    ")) + QString::fromUtf8(kEntradas[i]);
  }
  opciones << QStringLiteral("Eliminar bloque");
  bLlenandoPanel = true;
  const int elegida = ui::ServicioUI::Actual().MenuEmergente(opciones, QCursor::pos());
  bLlenandoPanel = false;
  if (elegida < 0) return;
  // Deleting goes through the same path as the Delete key, so the question about related data is
  // asked here too.
  if (elegida == 9) {
    int tecla = ui::vbKeyDelete;
    AddFlow1_KeyDown(tecla, 0);
    return;
  }
  if (b + elegida + 1 > d.Count()) return;
  Nodo& indicador = d.Node(b + elegida + 1);
  // An indicator is hidden or shown, not removed, and thus keeps its place behind the box for the
  // positions counted from it.
  indicador.hidden = !indicador.hidden;
  d.changed = true;
  // The panel's box is made to agree with the drawing; the flag marks the tick as set by the
  // program and not by the user.
  bLlenandoPanel = true;
  chkEntSal[size_t(elegida)]->SetValue(indicador.hidden ? ui::vbUnchecked : ui::vbChecked);
  bLlenandoPanel = false;
  AddFlow1->Refresca();
}

void frmSec1_1::Menu_Linea() {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  if (!e) return;
  static const char* const kTipos[8] = {"Vertical-Horizontal",
                                        "Horizontal-Vertical",
                                        "Vertical-Horizontal-Vertical",
                                        "Horizontal-Vertical-Horizontal",
                                        "V - H - V - H",
                                        "H - V - H - V",
                                        "V - H - V - H - V",
                                        "H - V - H - V - H"};
  QStringList opciones;
  // Entry i stands for line style i + 2, so the eight entries cover styles 2 to 9 and the current
  // one is ticked.
  for (int i = 0; i < 8; ++i)
    opciones << (e->linkStyle == i + 2 ? QStringLiteral("✓ ") : QStringLiteral("    ")) +
                    QString::fromUtf8(kTipos[i]);
  opciones << QStringLiteral("Flecha") << QStringLiteral("Invertir flecha");
  const int elegida = ui::ServicioUI::Actual().MenuEmergente(opciones, QCursor::pos());
  // The link is asked for again because the current one may have changed while the menu was open,
  // and the earlier pointer might then no longer be valid.
  e = AddFlow1->Modelo().CurrentLink();
  if (elegida < 0 || !e) return;
  if (elegida < 8) {
    Tipo_De_Linea(elegida + 2);
    return;
  }
  // Entry 8 puts the arrow at the destination and entry 9 at the origin; the other end is cleared,
  // so the line keeps a single arrow.
  e->arrowDst = elegida == 8 ? 7 : 0;
  e->arrowOrg = elegida == 8 ? 0 : 7;
  AddFlow1->Modelo().changed = true;
  AddFlow1->Refresca();
}

void frmSec1_1::Menu_Seccion_II() {
  const int elegida = ui::ServicioUI::Actual().MenuEmergente(
      {QStringLiteral("Sección 2.1.1"), QStringLiteral("Sección 2.1.2")}, QCursor::pos());
  if (elegida != 0) return;
  diagrama::Diagrama& d = AddFlow1->Modelo();
  // A process must be stored before its table 2.1.1 rows can hang on it.
  if (AddFlow1->Changed()) return;
  Nodo* actual = d.CurrentNode();
  if (!actual) return;
  // Counts from the air outlet to the node after the nine indicators, whose tag holds the
  // process's database number: with the box at 1 the outlet is 6 and this gives 11. An empty tag
  // means a process not stored yet.
  const int i = d.Index(actual) + 5;
  if (i > d.Count() || d.Node(i).tag.isEmpty()) return;
  // The dialog receives the process through this global. It is cleared below whether the dialog
  // opened or failed, so that a later form does not find an old selection.
  core::G().gsSeleccion[0] = d.Node(i).text;
  try {
    // The dialog belongs to the diagram: the diagram's closing asks it first, and it stays over it.
    if (ui::Forma* dialogo = core::Abre_Forma(QStringLiteral("frmSec1_1Pop2_11"))) dialogo->Abierta_Desde(*this);
  } catch (...) {
  }
  core::G().gsSeleccion[0].clear();
}

// --- Navigation, clearing and deletion ---

void frmSec1_1::Modo_Puntero() {
  AddFlow1->SetCanDrawLink(false);
  AddFlow1->SetCanDrawNode(false);
  AddFlow1->Modelo().defaultShape = 1;
  AddFlow1->SetMousePointer(0);
}

// Moves by code: 0 first, 1 previous, 2 next, 3 last. Stepping past either end comes back to the
// end row, so a current row remains for the drawing; another code draws the current row again. An
// empty set returns at once.
void frmSec1_1::Mueve_registro(int iDireccion) {
  if (!rsDiagramas || (rsDiagramas->Bof() && rsDiagramas->Eof()) || rsDiagramas->RecordCount() == 0) return;
  db::Recordset& rs = *rsDiagramas;
  switch (iDireccion) {
    case 0:
      rs.MoveFirst();
      break;
    case 1:
      rs.MovePrevious();
      if (rs.Bof()) rs.MoveFirst();
      break;
    case 2:
      rs.MoveNext();
      if (rs.Eof()) rs.MoveLast();
      break;
    case 3:
      rs.MoveLast();
      break;
    default:
      break;
  }
  // Navigation is off while the diagram is being drawn, so that a second move cannot start halfway
  // through the first.
  Habilita_Navegacion(false);
  Muestra_Diagrama_Actual();
  Modo_Puntero();
  Habilita_Navegacion(true);
}

// Needs rsDiagramas open and standing on a row, which Mueve_registro makes sure of.
void frmSec1_1::Muestra_Diagrama_Actual() {
  Limpia_Diagrama();
  db::Recordset& rs = *rsDiagramas;
  const QString numero = core::Texto_O_Vacio(rs[QStringLiteral("diag_num")]);
  const QString nombre = core::Texto_O_Vacio(rs[QStringLiteral("diag_nomb")]);
  txtNumProceso->SetText(numero);
  txtLineaProceso->SetText(nombre);
  SetCaption(QStringLiteral("1.1 Operación y funcionamiento [") + numero + QStringLiteral("]  ") + nombre);

  Dibuja_Diagrama(rs[QStringLiteral("diag_clve")].toInt());
}

void frmSec1_1::Dibuja_Diagrama(int clave) {
  diagrama::Diagrama& d = AddFlow1->Modelo();
  const std::vector<diagrama::FilaBitacoraDiagrama> filas =
      diagrama::Carga_Diagrama_De_Base_De_Datos(d, clave);
  // The load's repairs may remove repeated groups after it listed them, so each row finds its
  // box again by the process's database number.
  std::vector<Nodo*> usadas;
  // Looks for the first process box whose label carries the row's database number. Boxes already
  // given to a row are skipped, so two rows with the same number do not share one. A row without a
  // match is still listed, with no box behind it.
  for (const auto& f : filas) {
    Nodo* caja = nullptr;
    for (int b = 1; b + diagrama::kDesplazamientoEtiqueta <= d.Count() && !caja; ++b) {
      Nodo& n = d.Node(b);
      if (n.tag != QLatin1String("Proceso") || std::find(usadas.begin(), usadas.end(), &n) != usadas.end())
        continue;
      if (d.Node(b + diagrama::kDesplazamientoEtiqueta).tag == f.puntoEmision) caja = &n;
    }
    if (caja) usadas.push_back(caja);
    // The first column, the box's position, is left empty and is filled for all the rows at once
    // by the call after the loop.
    Agrega_Renglon_Bitacora(
        caja, {QString(), f.indiceGuardado, f.numeroMostrado, f.numeroActual, f.estado, f.puntoEmision});
  }
  Actualiza_Posiciones_Bitacora();
  AddFlow1->Refresca();
}

// Empties the drawing, the grid and the panel together. One row is kept in the grid for the
// headings, and cajas_ is emptied because its pointers lead to nodes that the model has just
// dropped.
void frmSec1_1::Limpia_Diagrama() {
  diagrama::Diagrama& d = AddFlow1->Modelo();
  d.Clear();
  AddFlow1->Refresca();
  mshGrid->SetRows(1);
  cajas_.clear();

  // The flag is down while the fields are blanked, marking these as changes by the program rather
  // than text typed for a process.
  escribePanel_ = false;
  txtNombre->SetText(QString());
  txtLineaProceso->SetText(QString());
  txtNumProceso->SetText(QString());
  txtNumero->SetText(QString());
  escribePanel_ = true;
  cboTipoLinea->SetListIndex(-1);
  bLlenandoPanel = true;
  for (ui::CheckBox* c : chkEntSal) c->SetValue(ui::vbUnchecked);
  bLlenandoPanel = false;
  for (ui::OptionButton* o : optControl) o->SetValue(false);
  for (ui::OptionButton* o : optDirecFlecha) o->SetValue(false);
}

// Asks twice, because the deletion also takes data of other sections. It then deletes in one
// transaction and shows the first remaining diagram, or an empty canvas ready for a new one.
void frmSec1_1::Elimina_Diagrama() {
  if (!rsDiagramas || rsDiagramas->Eof() || rsDiagramas->Bof()) return;
  db::Recordset& rs = *rsDiagramas;
  const QString numero = core::Texto_O_Vacio(rs[QStringLiteral("diag_num")]);
  const QString nombre = core::Texto_O_Vacio(rs[QStringLiteral("diag_nomb")]);
  if (ui::MsgBox(QStringLiteral("Desea eliminar el diagrama de operación y funcionamiento:  ") + numero +
                     QStringLiteral("    ") + nombre,
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Desea continuar?")) != ui::vbYes)
    return;
  if (ui::MsgBox(QStringLiteral(
                     "Esta acción también eliminará información relacionada de la sección 1.2 y sección 2") +
                     core::kSaltoLinea + QStringLiteral("por lo que no podrá recuperar esta información") +
                     core::kSaltoLinea + QStringLiteral("¿Desea continuar con la acción de eliminar?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirmar")) != ui::vbYes)
    return;

  // Key and picture name are read now because the record set is closed next, and rs must not be
  // used after that.
  const int clave = rs[QStringLiteral("diag_clve")].toInt();
  const QString archivo = core::Texto_O_Vacio(rs[QStringLiteral("diag_nom_arch")]).trimmed();
  rsDiagramas.reset();
  auto reabre = [this] {
    rsDiagramas.emplace(Base().OpenRecordset(
        QStringLiteral("SELECT * FROM DIAGRAMA WHERE diag_clve_sis = ? ORDER BY diag_clve"), {Clave()},
        db::dbOpenDynaset));
  };

  try {
    // Half a deletion would leave rows of Sections I and II hanging on processes that no
    // diagram holds any more.
    db::Transaccion tx(Base());
    const QVariantList diagrama{Clave(), clave};
    // The process numbers are collected first, since the rows of DESCPRO that give them are
    // deleted further down. The inner block closes this record set before the deletions start.
    std::vector<int> procesos;
    {
      auto p = Base().OpenRecordset(
          QStringLiteral("SELECT depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? AND depro_diag = ?"),
          diagrama, db::dbOpenSnapshot);
      for (; !p.Eof(); p.MoveNext()) {
        const QVariant v = p[QStringLiteral("depro_ptem")];
        procesos.push_back(v.isNull() ? 0 : core::Entero_Guardado(v.toString()));
      }
    }
    // The data hanging on the processes goes before the diagram's own tables, all under the same
    // transaction.
    for (int proceso : procesos) diagrama::Elimina_Datos_De_Proceso(proceso);
    Base().Execute(QStringLiteral("DELETE FROM NODOS WHERE nodo_clve_sis = ? AND nodo_diag = ?"), diagrama,
                   db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM TRANSFEREN WHERE tran_clve_sis = ? AND tran_diag = ?"),
                   diagrama, db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM LINKS WHERE link_clve_sis = ? AND link_diag = ?"), diagrama,
                   db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = ?"), diagrama,
                   db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM DESCPRO WHERE depro_clve_sis = ? AND depro_diag = ?"),
                   diagrama, db::dbFailOnError);
    tx.Commit();
  } catch (...) {
    // Nothing was deleted; the editor goes on with the same diagram.
    reabre();
    // Stands on the same diagram again, or on the first if it is not found. The exception then
    // goes on to the caller, so the failure is not hidden.
    rsDiagramas->FindFirst(QStringLiteral("diag_clve = ?"), {clave});
    if (rsDiagramas->NoMatch() && rsDiagramas->RecordCount() > 0) rsDiagramas->MoveFirst();
    throw;
  }

  // Outside the transaction and after it: a file cannot be brought back by undoing the database,
  // so it may go only once the deletion is final.
  if (core::Es_Nombre_Imagen_Diagrama(archivo)) {
    const QString ruta = sys::Ruta_Aplicacion(archivo);
    if (QFileInfo(ruta).isFile()) QFile::remove(ruta);
  }

  Limpia_Diagrama();
  reabre();
  if (rsDiagramas->RecordCount() > 0) {
    bDiagramaNuevo = false;
    Mueve_registro(0);
    AddFlow1->SetChanged(false);
  } else {
    bDiagramaNuevo = true;
    AddFlow1->SetChanged(true);
  }
}

// --- Bookkeeping grid ---

void frmSec1_1::Dispone_Bitacora() {
  // Runs one step and ignores its failure, so that a grid setting that is refused does not stop
  // the others or the loading of the form.
  auto intenta = [](auto&& paso) {
    try {
      paso();
    } catch (...) {
    }
  };
  intenta([&] { mshGrid->SetCols(6); });
  intenta([&] { mshGrid->SetRows(1); });
  const QStringList encabezados = diagrama::Encabezados_Bitacora_Diagrama();
  for (int c = 0; c < 6; ++c) {
    intenta([&] { mshGrid->SetTextMatrix(0, c, encabezados[c]); });
    intenta([&] { mshGrid->SetColWidth(c, 2900); });
  }
  intenta([&] { mshGrid->SetFixedCols(1); });
  intenta([&] { mshGrid->SetFixedRows(1); });
}

// Grid row and cajas_ entry are added together, which keeps row n paired with cajas_[n - 1]. With
// only the headings present Rows() is 1, so the first process goes to row 1. The box may be null;
// values beyond the sixth column are ignored.
void frmSec1_1::Agrega_Renglon_Bitacora(Nodo* caja, const QStringList& columnas) {
  const int fila = mshGrid->Rows();
  mshGrid->SetRows(fila + 1);
  for (int c = 0; c < columnas.size() && c < 6; ++c) mshGrid->SetTextMatrix(fila, c, columnas[c]);
  cajas_.push_back(caja);
}

// Has to run after nodes are loaded or removed, because positions in the model shift. A position
// of 0 means that the box is no longer in the drawing.
void frmSec1_1::Actualiza_Posiciones_Bitacora() {
  const diagrama::Diagrama& d = AddFlow1->Modelo();
  for (size_t i = 0; i < cajas_.size(); ++i) {
    const int indice = d.Index(cajas_[i]);
    if (indice == 0) cajas_[i] = nullptr;
    // A row whose group is gone keeps its last position for reading; no box answers to it.
    if (cajas_[i]) mshGrid->SetTextMatrix(int(i) + 1, 0, QString::number(indice));
  }
}

// Rows count from 1, so the heading row and numbers past the end give null, as does a row whose
// box has been deleted.
Nodo* frmSec1_1::Caja_Bitacora(int fila) const {
  if (fila < 1 || fila > int(cajas_.size())) return nullptr;
  return cajas_[size_t(fila - 1)];
}

void frmSec1_1::lblNumProceso_Click() {
  mshGrid->SetTop(lblNumProceso->Top() + lblNumProceso->Height());
  mshGrid->SetLeft(lblNumProceso->Left());
  mshGrid->setVisible(true);
  mshGrid->raise();
  mshGrid->setFocus(Qt::OtherFocusReason);
}

// --- Tools ---

void frmSec1_1::optControl_Click(int Index) {
  // Only the button that ends up set chooses a tool; a click signal from one being cleared changes
  // nothing.
  if (!optControl[size_t(Index)]->Value()) return;
  diagrama::Diagrama& d = AddFlow1->Modelo();
  AddFlow1->SetMouseIcon(Puntero_Herramienta(Index));
  // Pointer 99 is the custom one, which makes the icon assigned on the line above appear.
  AddFlow1->SetMousePointer(99);
  switch (Index) {
    case 0:
      d.defaultShape = 1;
      AddFlow1->SetCanDrawNode(true);
      AddFlow1->SetCanDrawLink(false);
      break;
    case 1:
      d.defaultShape = 1;
      AddFlow1->SetCanDrawNode(false);
      AddFlow1->SetCanDrawLink(true);
      // New lines take the colour the panel's button shows at the moment the tool is chosen.
      d.defaultColor = cmdColor->BackColor();
      d.defaultArrowDst = 7;
      d.defaultArrowOrg = 0;
      break;
    default:
      d.defaultShape = 62;
      AddFlow1->SetCanDrawNode(true);
      AddFlow1->SetCanDrawLink(false);
      break;
  }
}

// Escape lays the tool down as it does on the canvas, but leaves the selection and the panel as
// they are.
void frmSec1_1::optControl_KeyPress(int /*Index*/, int& KeyAscii) {
  if (KeyAscii != core::kTeclaEscape) return;
  for (ui::OptionButton* o : optControl) o->SetValue(false);
  ui::ServicioUI::Actual().SetPunteroRaton(ui::vbDefault);
  AddFlow1->SetMousePointer(0);
  AddFlow1->SetCanDrawNode(false);
  AddFlow1->SetCanDrawLink(false);
}

// Underlines and colours the label under the pointer and restores the rest. An index that matches
// no label, such as the -1 of Restaura_Etiquetas, restores all three.
void frmSec1_1::lblControl_MouseMove(int Index) {
  for (int k = 0; k < 3; ++k) {
    QFont f = lblControl[size_t(k)]->font();
    f.setUnderline(k == Index);
    lblControl[size_t(k)]->setFont(f);
    if (k == Index)
      lblControl[size_t(k)]->SetForeColor(kColorEtiquetaActiva);
    else
      lblControl[size_t(k)]->setPalette(QPalette());
  }
}

void frmSec1_1::Restaura_Etiquetas() { lblControl_MouseMove(-1); }

// --- Canvas ---

void frmSec1_1::AddFlow1_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  setFocus(Qt::MouseFocusReason);
  AddFlow1->setFocus(Qt::MouseFocusReason);
}

// Settles the selection first, then fills the panel or finishes what a tool has drawn, and last
// opens the right-button menu. A node with an empty tag is one just drawn, which has not been made
// a process or a connector yet.
void frmSec1_1::AddFlow1_MouseUp(int Button, int /*Shift*/, float X, float Y) {
  diagrama::Diagrama& d = AddFlow1->Modelo();
  try {
    if (Button & ui::vbRightButton) {
      Nodo* n = AddFlow1->NodeAt(X, Y);
      const QString tag = n ? n->tag : QString();
      static const QStringList kSeleccionables = {QStringLiteral("Proceso"), QStringLiteral("Conector"),
                                                  QStringLiteral("SalEnergia"), QStringLiteral("SalRP"),
                                                  QStringLiteral("SalAgua")};
      if (n && kSeleccionables.contains(tag)) {
        d.SetCurrentNode(n);
      } else if (n && tag == QLatin1String("SalAire") && !n->hidden) {
        d.SetCurrentNode(n);
        core::G().gsSeleccion[0] = n->text;
        Menu_Seccion_II();
      } else {
        d.SetCurrentNode(nullptr);
      }
    }
    // A block or connector the tool has just drawn is what this release is about, whatever it
    // ends over: taking the node under the pointer instead would leave the drawn one behind, a
    // node that is neither a process nor a connector.
    const bool recienDibujado = d.CurrentNode() && d.CurrentNode()->tag.isEmpty() &&
                                (optControl[0]->Value() || optControl[2]->Value());
    if ((Button & ui::vbLeftButton) && !recienDibujado) {
      if (Nodo* n = AddFlow1->NodeAt(X, Y)) {
        if (n->tag == QLatin1String("Proceso") || n->tag == QLatin1String("Conector"))
          d.SetCurrentNode(n);
        else
          d.SetCurrentNode(nullptr);
        if (Enlace* e = AddFlow1->LinkAt(X, Y)) d.SetCurrentLink(e);
      }
    }

    Nodo* actual = d.CurrentNode();
    const bool nodoSeleccionado = actual && !actual->tag.isEmpty();
    const bool enlaceSeleccionado = d.CurrentLink() != nullptr;
    // A selected link is looked at before a node, so where both are current the panel shows the
    // line.
    if (enlaceSeleccionado) {
      Llena_Panel_Linea();
    } else if (nodoSeleccionado) {
      if (actual->tag == QLatin1String("Proceso")) Llena_Panel_Proceso(*actual);
    } else if (optControl[0]->Value()) {
      if (actual) {
        // Both sides must exceed 50. A drag of 200 by 40, or a plain click, leaves no process: the
        // drawn node is deleted.
        if (actual->width > 50 && actual->height > 50) {
          // Turns the drawn node into a full process group and returns the position of its box.
          // The new grid row has that position twice, state "1" and no database number, which
          // arrives with the save.
          const int b = diagrama::Agrega_Proceso(d, X, Y, false);
          const QString indice = QString::number(b);
          Agrega_Renglon_Bitacora(&d.Node(b),
                                  {indice, indice, QString(), QString(), QStringLiteral("1"), QString()});
          // The panel speaks of the block just drawn, so that what is typed next names it alone.
          Llena_Panel_Proceso(d.Node(b));
        } else {
          d.DeleteSelection();
        }
      }
    } else if (optControl[2]->Value()) {
      if (actual) diagrama::Agrega_Conector(d, X, Y, false);
    } else {
      bLlenandoPanel = true;
      for (ui::CheckBox* c : chkEntSal) c->SetValue(ui::vbUnchecked);
      bLlenandoPanel = false;
    }
    if (Button & ui::vbRightButton) {
      if (nodoSeleccionado) {
        if (actual->tag == QLatin1String("Proceso")) Menu_Proceso();
      } else if (enlaceSeleccionado) {
        Menu_Linea();
      }
    }
  } catch (const std::exception& e) {
    const QString descripcion = core::Descripcion_Error(e);
    sys::Escribe_Bitacora(descripcion);
    // The failure is always logged. Number 1004 removes the current node without a message, other
    // positive numbers are shown to the user, and the rest stay in the log only.
    const int numero = core::Numero_Error(e);
    if (numero == 1004 && d.CurrentNode()) {
      d.DeleteSelection();
    } else if (numero > 0) {
      ui::MsgBox(QStringLiteral("Error:") + core::kSaltoLinea + descripcion, ui::vbCritical, descripcion);
    }
  }
  AddFlow1->Refresca();
}

void frmSec1_1::AddFlow1_DblClick() {
  Nodo* actual = AddFlow1->Modelo().CurrentNode();
  if (!actual) return;
  if (actual->tag == QLatin1String("Proceso")) {
    // The dialog opens on its first tab and is refilled from the current node each time, so it
    // does not show the process of an earlier opening.
    propiedades_->SSTab1->SetTab(0);
    propiedades_->Recarga();
    propiedades_->ShowModal();
    AddFlow1->Refresca();
  } else if (actual->tag == QLatin1String("Conector")) {
    // The name is typed under the rules of a process's name, nine characters at most: each key
    // and each paste is taken or refused with its reason where it is typed, never cut afterwards.
    ui::ReglaEntrada regla;
    regla.largo = diagrama::kLargoNombreConector;
    regla.filtro = [](int& KeyAscii) { KeyAscii = core::Filtra_Caracter(KeyAscii, diagrama::kFiltroNombreProceso); };
    const ui::RespuestaEntrada r =
        ui::ServicioUI::Actual().InputBox(QStringLiteral("Nombre de conector"),
                                          QStringLiteral("Introduzca el nombre del conector"), actual->text, regla);
    // Cancel leaves the name as it was.
    if (r.cancelado) return;
    const QString nombre = r.texto.trimmed();
    // Compared after trimming, so accepting the same name does not mark the drawing as changed. An
    // empty name is accepted and stored.
    if (nombre != actual->text) {
      actual->text = nombre;
      AddFlow1->Modelo().changed = true;
    }
    AddFlow1->Refresca();
  }
}

// Escape lays the tool down, deselects and clears the panel. Delete removes the current node or
// link, and Menu_Proceso calls this same path.
void frmSec1_1::AddFlow1_KeyDown(int& KeyCode, int /*Shift*/) {
  diagrama::Diagrama& d = AddFlow1->Modelo();
  if (KeyCode == ui::vbKeyEscape) {
    for (ui::OptionButton* o : optControl) o->SetValue(false);
    ui::ServicioUI::Actual().SetPunteroRaton(ui::vbDefault);
    AddFlow1->SetMousePointer(0);
    AddFlow1->SetCanDrawNode(false);
    AddFlow1->SetCanDrawLink(false);
    if (Nodo* n = d.CurrentNode()) n->selected = false;
    if (Enlace* e = d.CurrentLink()) e->selected = false;
    Limpia_Panel();
    AddFlow1->Refresca();
  } else if (KeyCode == ui::vbKeyDelete) {
    Elimina_Nodo_Actual();
    AddFlow1->Refresca();
  }
}

QString frmSec1_1::Datos_De_Proceso(const QString& proceso) {
  // The prefix builds the column names of the table, and the line is what the user reads if it has
  // rows for the process.
  struct Tabla {
    const char* tabla;
    const char* prefijo;
    const char* linea;
  };
  static const Tabla kTablas[] = {
      {"PCONSUM", "pcon", "- 1.2 Materias primas"},
      {"PROCOM", "prco", "- 2.1.1 Maquinaria, equipo o actividad que genera contaminantes"},
      {"DUCTEMI", "duce", "- 2.1.2 Chimeneas y/o ductos de descarga"},
      {"PGENER", "pgen", "- 2.1.2 Puntos de generación relacionados a las chimeneas y/o ductos de descarga"},
      {"CONTAPARMNOR", "copn", "- 2.2 Emisiones de contaminantes de parámetros normados"},
      {"EMIATM", "eatm", "- 2.3 Emisiones al aire"},
  };
  // Each entry begins with a line break so that it can follow the text of the question directly;
  // an empty result means that no related data was found.
  QString lista;
  const double numero = core::Val_Guardado(proceso);
  for (const Tabla& t : kTablas) {
    // A table that cannot be read adds no line; the check goes on with the next.
    try {
      const QString p = QLatin1String(t.prefijo);
      // For the first table the statement reads SELECT 1 FROM PCONSUM WHERE pcon_clve_sis = ? AND
      // pcon_ptem = ? LIMIT 1. Table and prefix come only from the fixed list above, the values
      // are bound, and one row is enough to know that data exists.
      auto rs = Base().OpenRecordset(
          QStringLiteral("SELECT 1 FROM ") + QLatin1String(t.tabla) + QStringLiteral(" WHERE ") + p +
              QStringLiteral("_clve_sis = ? AND ") + p + QStringLiteral("_ptem = ? LIMIT 1"),
          {Clave(), numero}, db::dbOpenSnapshot);
      if (!rs.Eof()) lista += core::kSaltoLinea + QString::fromUtf8(t.linea);
    } catch (...) {
    }
  }
  return lista;
}

// Handles what is current in four ways: a link is deleted, an air outlet is hidden, another node
// that is not a process is deleted, and a process goes with its whole group after a question if
// data hangs on it.
void frmSec1_1::Elimina_Nodo_Actual() {
  diagrama::Diagrama& d = AddFlow1->Modelo();
  Nodo* actual = d.CurrentNode();
  if (!actual) {
    if (d.CurrentLink()) d.DeleteSelection();
    return;
  }
  // Hiding keeps the outlet in the node list. Removing it would shift the nodes behind it, and the
  // indicators and the label are found by their distance from the box.
  if (actual->tag == QLatin1String("SalAire")) {
    actual->hidden = true;
    actual->selected = false;
    d.SetCurrentNode(nullptr);
    d.changed = true;
    return;
  }
  if (actual->tag != QLatin1String("Proceso")) {
    d.DeleteSelection();
    return;
  }
  // From here a step that fails is passed over: the box is removed in any case.
  const auto fila = std::find(cajas_.begin(), cajas_.end(), actual);
  if (fila != cajas_.end()) {
    const int renglon = int(fila - cajas_.begin()) + 1;
    QString proceso;
    try {
      mshGrid->SetTextMatrix(renglon, 4, QStringLiteral("0"));
      proceso = mshGrid->TextMatrix(renglon, 5);
    } catch (...) {
    }
    // A process that was never saved has no number, and so no stored data to ask about.
    if (!proceso.isEmpty()) {
      const QString lista = Datos_De_Proceso(proceso);
      if (!lista.isEmpty()) {
        const int r = ui::MsgBox(
            QStringLiteral("Si elimina este proceso, se eliminarán los datos relacionados a este proceso:") +
                core::kSaltoLinea + lista + core::kSaltoLinea + QStringLiteral("¿Desea eliminar el proceso?"),
            ui::vbYesNo | ui::vbQuestion, QStringLiteral("¡Datos existentes!"));
        if (r != ui::vbYes) return;
      }
    }
  }
  const int b = d.Index(actual);
  // Goes from the last node of the group back to the box, because removing a node moves down those
  // behind it: taking node 5 first would turn node 6 into the new 5 and the next step would miss
  // it. The start is limited to the nodes that exist.
  for (int i = std::min(b + diagrama::kNodosPorProceso - 1, d.Count()); i >= b; --i) {
    try {
      d.RemoveNode(i);
    } catch (...) {
    }
  }
  // The boxes behind the deleted group have new positions, and the deleted one's row loses its box
  // here.
  Actualiza_Posiciones_Bitacora();
}

// Has to run before the forms are opened by name; Muestra_Tabla_Resumen asks for the summary under
// exactly the name given here.
void Registra_Formas_Seccion1() {
  core::Registra_Una_Forma<frmSec1_1>(QStringLiteral("frmSec1_1"));
  core::Registra_Una_Forma<frmTablaResumen>(QStringLiteral("frmTablaResumen"));
}

}  // namespace zqv::sec1
