/*
 * Captures the transfers of one generated waste, a record at a time: how often it is moved, how
 * much, how it is managed and who receives it. The opener sets Clave_GEMA and calls
 * Inicia_Captura, which reads the waste's transfers into registros_ and shows the one at pos_.
 * From there the window alternates between consulting, with the fields locked and navigation open,
 * and editing, the reverse; the enabled state of the save button tells the two apart. Saving and
 * deleting go to the database first and then read the list again, so the screen follows what is
 * stored.
 */
#include "sections/sec4/estatal/solidos/frmResSolid2.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/ui/FiltroTeclas.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "platform/ui/ErrorEnSistema.h"
#include "sections/sec4/estatal/BarraRegistro.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4::solidos {
namespace {

constexpr long kMagenta = 16711935;
// Characters handed to the key filter of the three free-text boxes: other management, company name
// and location.
const QString kLetrasEmpresa = QString::fromUtf8(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&");

// The position in this list is the grid row and also the index into kCodigos, so both lists must
// keep the same order. Rows 3 and 4, the two that take a detail text, are addressed by number
// throughout the form.
const QStringList kFrecuencias = {QStringLiteral("Diaria"), QStringLiteral("Semanal"),
                                  QStringLiteral("Mensual"), QStringLiteral("Otra frecuencia"),
                                  QString::fromUtf8("Sin frecuencia (número máximo de días)")};
const QStringList kCodigos = {QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("M"),
                              QStringLiteral("O"), QStringLiteral("SF")};
// Each entry starts with the code that is stored, followed by spaces and the description.
// Codigo_De_Elemento gets the code back from the text, so an entry such as "O    Otros" must keep
// its code in front for the other-management rule to recognise it.
const QStringList kManejos = {
    QStringLiteral("RU   Manejo en reuso"),
    QStringLiteral("RE   Reciclaje"),
    QString::fromUtf8("OE   Obtención de energía"),
    QStringLiteral("AL   Municipio por el alcantarillado"),
    QString::fromUtf8("RES  Disposición final a rellenos sanitarios"),
    QStringLiteral("TTS  Tratamiento de suelos"),
    QString::fromUtf8("DAL  Depósito al aire libre"),
    QString::fromUtf8(
        "EX   Exportación (indicar el No. de autorización para la exportación de residuos y nombre de "
        "la entidad administrativa que lo otorgó)"),
    QStringLiteral("O    Otros (especificando el manejo correspondiente)"),
    QStringLiteral("ND   Se desconoce")};

using core::Codigo_De_Elemento;

// Combo items count from 1. The first item with the code is selected; when there is none the
// selection stays as it was and the result is false, so callers clear the combo beforehand.
bool Selecciona_Por_Codigo(ui::ImageCombo& combo, const QString& codigo) {
  for (int i = 1; i <= combo.Count(); ++i)
    if (Codigo_De_Elemento(combo.ItemText(i)) == codigo) {
      combo.SetSelectedItem(i);
      return true;
    }
  return false;
}

}  // namespace

frmResSolid2::frmResSolid2() : Forma(QStringLiteral("frmResSolid2"), true) {
  Construye_Controles();
  // Closing offers to save only when a valid waste was opened, the save button is enabled (the
  // window is editing) and something changed. The save runs through the same command as the
  // button, with the same checks for missing data.
  Pide_Guardar_Al_Cerrar([this] { return abierto_ && cmdComando[0]->Enabled() && cambios_.Hay_Cambios(); }, [this] { cmdComando_Click(0); });
}

frmResSolid2::~frmResSolid2() = default;

void frmResSolid2::Construye_Controles() {
  SetCaption(QString::fromUtf8(
      "Transporte, manejo y disposición final de residuos sólidos urbanos y de manejo especial"));
  resize(ui::TwipsAPixeles(9135), ui::TwipsAPixeles(4815));
  // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent could
  // not follow the pointer for the action line.
  setMouseTracking(true);
  // The opener writes area, type, classification, key and quantity, in that order.
  const std::array<const char*, 5> columnas = {"Área o actividad de generación", "Tipo de residuo",
                                               "Subclasificación o clasificación", "Clave del residuo",
                                               "Cantidad del residuo"};
  const std::array<int, 5> izqTexto = {120, 1920, 3720, 5520, 7320};
  for (int i = 0; i < 5; ++i) {
    lblColumna[i] = new ui::Label(this, QStringLiteral("lblColumna"), QString::fromUtf8(columnas[i]));
    lblColumna[i]->SetIndex(i);
    lblColumna[i]->SetWordWrap(true);
    lblColumna[i]->Move(izqTexto[i], 0, 1800, 360);
    txtColumna[i] = new ui::TextBox(this, QStringLiteral("txtColumna"));
    txtColumna[i]->SetIndex(i);
    txtColumna[i]->Move(izqTexto[i], 360, i == 4 ? 1695 : 1815, 285);
    txtColumna[i]->SetEnabled(false);
    // Keys other than Enter are swallowed, so these boxes stay read-only even when
    // Habilita_Navegacion enables them.
    connect(txtColumna[i], &ui::TextBox::KeyPress, this, [](int& k) {
      if (k != ui::vbKeyReturn) k = 0;
    });
  }
  lblTituloPrincipal = new ui::Label(this, QStringLiteral("lblTituloPrincipal"), Caption());
  lblTituloPrincipal->SetWordWrap(true);
  QFont negrita = lblTituloPrincipal->font();
  negrita.setBold(true);
  lblTituloPrincipal->setFont(negrita);
  lblTituloPrincipal->Move(120, 840, 5325, 720);
  lblAccion = new ui::Label(this, QStringLiteral("lblAccion"));
  lblAccion->SetWordWrap(true);
  lblAccion->Move(7920, 720, 1200, 795);

  // Frames around the three groups of fields.
  const std::array<std::tuple<const char*, int, int, int, int>, 3> marcos = {
      {{"Transporte", 120, 1560, 4335, 3015},
       {"Manejo", 4680, 1560, 4335, 1455},
       {"Disposición final", 4680, 3120, 4335, 1455}}};
  for (auto [titulo, x, y, w, h] : marcos) {
    auto* marco = new ui::Frame(this, QString(), QString::fromUtf8(titulo));
    marco->setFont(negrita);
    // The frame starts 120 twips higher and is that much taller, which leaves its bottom edge in
    // place: "Transporte" runs from 1440 for 3135 and still ends at 4575.
    marco->Move(x, y - 120, w, h + 120);
    // Frames and fields are siblings, so the frames go to the bottom of the stack to keep from
    // covering the controls.
    marco->lower();
  }
  const std::array<std::tuple<const char*, int, int>, 6> avisos = {
      {{"Frecuencia de manejo", 240, 1800},
       {"Cantidad y unidad", 240, 3960},
       {"Manejo de los residuos", 4800, 1800},
       {"Nombre de la empresa", 4800, 3360},
       {"Ubicación de la empresa o del sitio de disposición final", 4800, 3960},
       {"Otro tipo de manejo", 4800, 2400}}};
  for (int i = 0; i < 6; ++i) {
    auto [texto, x, y] = avisos[i];
    lblAviso1[i] = new ui::Label(this, QStringLiteral("lblAviso1"), QString::fromUtf8(texto));
    lblAviso1[i]->SetIndex(i);
    lblAviso1[i]->Move(x, y, 4095, 240);
  }
  // This label belongs to Text1; icboManejo_Click shows or hides the two together.
  lblAviso1[5]->hide();

  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(240, 2040, 4095, 1935);
  connect(mshGrid, &ui::FlexGrid::Click, this, &frmResSolid2::mshGrid_Click);
  connect(mshGrid, &ui::FlexGrid::EnterCell, this, &frmResSolid2::mshGrid_EnterCell);
  connect(mshGrid, &ui::FlexGrid::KeyPress, this, [this](int& k) {
    if (k == ui::vbKeySpace) mshGrid_Click();
  });
  // The editing box is a child of the grid, so its coordinates are relative to the grid and it can
  // lie over a cell.
  txtEspecifica = new ui::TextBox(mshGrid, QStringLiteral("txtEspecifica"));
  txtEspecifica->SetMaxLength(60);
  txtEspecifica->hide();
  connect(txtEspecifica, &ui::TextBox::Change, this, &frmResSolid2::txtEspecifica_Change);
  connect(txtEspecifica, &ui::TextBox::KeyPress, this, &frmResSolid2::txtEspecifica_KeyPress);
  connect(txtEspecifica, &ui::TextBox::LostFocus, this, &frmResSolid2::txtEspecifica_LostFocus);

  txtDato = new ui::TextBox(this, QStringLiteral("txtDato"));
  txtDato->Move(240, 4200, 1812, 285);
  connect(txtDato, &ui::TextBox::KeyPress, this, &frmResSolid2::txtDato_KeyPress);
  icboCATUNID = new ui::ImageCombo(this, QStringLiteral("icboCATUNID"));
  icboCATUNID->Move(2160, 4200, 2175, 330);
  icboManejo = new ui::ImageCombo(this, QStringLiteral("icboManejo"));
  icboManejo->Move(4800, 2040, 4095, 330);
  // Chosen from their lists, never typed.
  icboManejo->lineEdit()->setReadOnly(true);
  icboCATUNID->lineEdit()->setReadOnly(true);
  connect(icboManejo, &ui::ImageCombo::Click, this, &frmResSolid2::icboManejo_Click);

  // Builds the three free-text boxes alike, with the same width, maximum length and key filter;
  // only the name and position differ.
  auto texto = [this](const char* nombre, int x, int y) {
    auto* t = new ui::TextBox(this, QLatin1String(nombre));
    t->Move(x, y, 4095, 285);
    t->SetMaxLength(estatal::kLargoTexto);
    connect(t, &ui::TextBox::KeyPress, this, [](int& k) { k = core::Filtra_En_Conjunto(k, kLetrasEmpresa); });
    return t;
  };
  Text1 = texto("Text1", 4800, 2640);
  Text1->hide();
  Text2 = texto("Text2", 4800, 3600);
  Text3 = texto("Text3", 4800, 4200);

  Barra = estatal::Crea_Barra_Registro(*this, *lblAccion, 5520, 840, 1200, 480, 375);
}

void frmResSolid2::Form_Load() {
  core::Centra_Forma(*this);
  lblAccion->SetCaption(QString());
  Carga_Imagenes_Y_Listas();
  Prepara_Grid_Frecuencia();
}

void frmResSolid2::Carga_Imagenes_Y_Listas() {
  Barra->Carga_Imagenes();
  icboCATUNID->Clear();
  // Only units of mass are offered. Each item is the abbreviation, two spaces and the description,
  // so that the abbreviation can be read back as its code when saving.
  db::Recordset rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa'"),
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    icboCATUNID->AgregaItem(0, QString(),
                            core::Texto_Campo(rs.Fields(0).Value()) + QStringLiteral("  ") +
                                core::Texto_Campo(rs.Fields(1).Value()));
  rs.Close();
  icboManejo->Clear();
  for (const QString& m : kManejos) icboManejo->AgregaItem(0, QString(), m);
}

// The nine values that make up a transfer, in the order of the fields of Transferencia. Typed
// texts are trimmed as Guarda_Registro trims them, so spaces at the ends do not make a difference;
// the combos give their full item text, not the code.
QStringList frmResSolid2::Campos() const {
  return {frecuencia_,         mshGrid->TextMatrix(3, 2), mshGrid->TextMatrix(4, 2), txtDato->Text().trimmed(),
          icboCATUNID->Text(), icboManejo->Text(),        Text1->Text().trimmed(),   Text2->Text().trimmed(),
          Text3->Text().trimmed()};
}

void frmResSolid2::Form_Unload(int& /*Cancel*/) {
  // The opener and the menu come back whatever fails here.
  for (const char* nombre : {"frmResSolid1", "frmMenu2"}) {
    // The guard sits inside the loop, so a failure with the first window does not keep the second
    // from being enabled. A window that is not found is skipped.
    try {
      if (ui::Forma* forma = ui::Forms::Busca(QLatin1String(nombre))) forma->SetEnabled(true);
    } catch (...) {
    }
  }
}

// ---- Frequency grid ------------------------------------------------------------------------

void frmResSolid2::Prepara_Grid_Frecuencia() {
  // Setting row and column moves the current cell, which would raise the grid's events while it is
  // half built; they stay blocked until the function returns.
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->hide();
  mshGrid->Clear();
  mshGrid->SetRows(5);
  mshGrid->SetCols(3);
  mshGrid->SetFixedRows(0);
  // The fixed column 0 carries the option mark, column 1 the frequency and column 2 the detail,
  // which only rows 3 and 4 use.
  mshGrid->SetFixedCols(1);
  mshGrid->SetColWidth(0, 285);
  mshGrid->SetColWidth(1, 2040);
  mshGrid->SetColWidth(2, 1700);
  for (int r = 0; r < 5; ++r) {
    mshGrid->SetRowHeight(r, 330);
    mshGrid->SetTextMatrix(r, 1, kFrecuencias.at(r));
    mshGrid->SetTextMatrix(r, 2, QString());
    mshGrid->SetRow(r);
    mshGrid->SetCol(0);
    mshGrid->SetCellPicture(QPixmap());
  }
  for (int r : {3, 4}) {
    mshGrid->SetRow(r);
    mshGrid->SetCol(2);
    mshGrid->SetCellForeColor(kMagenta);
  }
  mshGrid->SetRow(0);
  mshGrid->SetCol(0);
  mshGrid->show();
}

// Makes the grid behave as a group of options: the mark is drawn in the given row and erased from
// the others, and frecuencia_ takes the code of that row, so row 4 gives "SF". A row of -1 clears
// both, which is also what indexOf returns for a code it does not find.
void frmResSolid2::Selecciona_Frecuencia(int fila) {
  const QSignalBlocker sinEventos(mshGrid);
  const int r0 = mshGrid->Row(), c0 = mshGrid->Col();
  for (int r = 0; r < mshGrid->Rows(); ++r) {
    mshGrid->SetRow(r);
    mshGrid->SetCol(0);
    mshGrid->SetCellPicture(
        r == fila
            ? estatal::Imagen_Complementos(QStringLiteral("Option.bmp"), QStringLiteral("•")).scaled(12, 12)
            : QPixmap());
    mshGrid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  }
  frecuencia_ = fila >= 0 && fila < kCodigos.size() ? kCodigos.at(fila) : QString();
  // The loop above left the current cell in the last row. With a choice the cell moves to the
  // chosen row, where txtEspecifica_Change will write; without one it goes back to where it was.
  if (fila >= 0) {
    mshGrid->SetRow(fila);
    mshGrid->SetCol(0);
  } else {
    mshGrid->SetRow(r0);
    mshGrid->SetCol(c0);
  }
}

void frmResSolid2::mshGrid_Click() {
  const int fila = mshGrid->Row();
  if ((fila == 3 || fila == 4) && mshGrid->Col() <= 1) {
    // Only one detail can be in use: picking row 3 empties the detail of row 4, and the other way
    // round.
    mshGrid->SetTextMatrix(fila == 3 ? 4 : 3, 2, QString());
    // The cell's text is taken before the box opens and put into it afterwards, with the cursor at
    // its end, so an existing detail can be continued.
    const QString valor = mshGrid->TextMatrix(fila, 2);
    {
      const QSignalBlocker sinEventos(mshGrid);
      core::Edita_Celda_Grid(*mshGrid, *txtEspecifica, fila, 2);
    }
    txtEspecifica->SetText(valor);
    txtEspecifica->SetSelStart(valor.size());
  } else {
    txtEspecifica->hide();
  }
  // Comes after the box is open and leaves the current row on the chosen one, so what is typed
  // goes to that row's detail.
  Selecciona_Frecuencia(fila);
  // Daily, weekly and monthly take no detail, so texts left from an earlier choice are emptied and
  // cannot be stored with the new code.
  if (fila != 3 && fila != 4) {
    mshGrid->SetTextMatrix(3, 2, QString());
    mshGrid->SetTextMatrix(4, 2, QString());
  }
}

// Keeps the current cell out of the detail column, whose text is entered through txtEspecifica.
// Moving to column 1 cannot loop, since that column fails the test.
void frmResSolid2::mshGrid_EnterCell() {
  if (mshGrid->isVisible() && mshGrid->Col() > 1) mshGrid->SetCol(1);
}

// Copies each change into the grid at once, so the grid cell holds the detail that is checked and
// saved. The hidden test lets the box be emptied after hiding without erasing the cell.
void frmResSolid2::txtEspecifica_Change() {
  if (txtEspecifica->isHidden()) return;
  mshGrid->SetTextMatrix(mshGrid->Row(), 2, txtEspecifica->Text().trimmed());
}

void frmResSolid2::txtEspecifica_KeyPress(int& KeyAscii) {
  if (KeyAscii != ui::vbKeyEscape) return;
  // Hide first, clear second: in the other order the Change handler would empty the grid cell.
  // What was typed until then stays in the cell, as it was copied key by key.
  txtEspecifica->hide();
  txtEspecifica->SetText(QString());
  KeyAscii = 0;
}

void frmResSolid2::txtEspecifica_LostFocus() {
  if (txtEspecifica->isHidden()) return;
  txtEspecifica->hide();
  txtEspecifica->SetText(QString());
}

// ---- Fields --------------------------------------------------------------------------------

void frmResSolid2::txtDato_KeyPress(int& KeyAscii) {
  // Enter is swallowed when the text does not read as a number, so the focus stays in the box
  // until it is corrected.
  if (KeyAscii == ui::vbKeyReturn && !core::Confirma_Numero(*txtDato)) KeyAscii = 0;
  core::Filtra_Tecla_Numero(*txtDato, KeyAscii);
}

// Code "O" of the management list shows the box and label for the other management; other codes
// hide them. The box is emptied on each choice, so callers that restore a stored text must do so
// after this call.
void frmResSolid2::icboManejo_Click() {
  if (icboManejo->Text().isEmpty() || !icboManejo->isVisible()) return;
  const bool otro = Codigo_De_Elemento(icboManejo->Text()) == QLatin1String("O");
  Text1->SetText(QString());
  Text1->setVisible(otro);
  lblAviso1[5]->setVisible(otro);
}

void frmResSolid2::Habilita_Campos(bool b) {
  for (QWidget* w : std::initializer_list<QWidget*>{mshGrid, txtEspecifica, txtDato, icboCATUNID, icboManejo,
                                                    Text1, Text2, Text3})
    w->setEnabled(b);
}

// Navigation buttons and the boxes with the waste's data are enabled together; the state functions
// use this as the opposite of Habilita_Campos.
void frmResSolid2::Habilita_Navegacion(bool b) {
  for (auto* boton : cmdAvance) boton->SetEnabled(b);
  for (auto* texto : txtColumna) texto->SetEnabled(b);
}

void frmResSolid2::Limpia_Campos() {
  Prepara_Grid_Frecuencia();
  Selecciona_Frecuencia(-1);
  txtDato->SetText(QString());
  Text1->SetText(QString());
  Text2->SetText(QString());
  Text3->SetText(QString());
  // Hidden before it is emptied, for the sake of txtEspecifica_Change.
  txtEspecifica->hide();
  txtEspecifica->SetText(QString());
  icboCATUNID->SetSelectedItem(0);
  icboManejo->SetSelectedItem(0);
  // The empty form becomes the reference for changes, so closing a new capture with nothing
  // entered does not ask to save.
  cambios_.Toma_Guardado();
}

int frmResSolid2::Numero_Mostrado() const {
  return pos_ >= 0 && pos_ < registros_.size() ? registros_.at(pos_).first : 0;
}

// ---- Records -------------------------------------------------------------------------------

void frmResSolid2::Inicia_Captura() {
  abierto_ = false;
  if (Clave_GEMA <= 0) {
    ui::MsgBox(QString::fromUtf8("Se detectó un problema, cierre la ventana e intente nuevamente."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Cierre la ventana actual."));
    return;
  }
  abierto_ = true;
  Relee(0);
  Muestra_Registro();
  if (!registros_.isEmpty()) {
    Estado_Consulta();
  } else {
    cmdComando_Click(1);
    Habilita_Navegacion(false);
  }
}

// Reads the transfers again and places pos_ on the given number, or on the first one if it is not
// there; -1 means the list is empty. With transfers 1, 2 and 4 stored, 4 gives position 2 and 0
// gives position 0, as stored numbers start above 0.
void frmResSolid2::Relee(int numero) {
  auto& g = core::G();
  registros_ = Lee_Transferencias(g.gdbBase, g.gsReporte[0], Clave_GEMA);
  pos_ = registros_.isEmpty() ? -1 : 0;
  for (int i = 0; i < registros_.size(); ++i)
    if (registros_.at(i).first == numero) pos_ = i;
}

void frmResSolid2::Muestra_Registro() {
  Limpia_Campos();
  if (registros_.isEmpty()) {
    cmdComando[0]->SetEnabled(true);
    for (int i : {1, 2, 3}) cmdComando[i]->SetEnabled(false);
    return;
  }
  if (pos_ < 0 || pos_ >= registros_.size()) return;
  const Transferencia& t = registros_.at(pos_).second;
  // Must follow Limpia_Campos, which rebuilds the grid and would erase both the mark and the
  // details set here.
  Selecciona_Frecuencia(kCodigos.indexOf(t.frecuencia));
  mshGrid->SetTextMatrix(3, 2, t.otraFrecuencia);
  mshGrid->SetTextMatrix(4, 2, t.diasFrecuencia);
  txtDato->SetText(t.cantidad ? core::Texto_Campo(*t.cantidad) : QString());
  // A stored unit that is not in the list leaves the combo empty, because Limpia_Campos has just
  // cleared the selection.
  if (!t.unidad.isEmpty()) Selecciona_Por_Codigo(*icboCATUNID, t.unidad);
  if (!t.manejo.isEmpty() && Selecciona_Por_Codigo(*icboManejo, t.manejo)) icboManejo_Click();
  // After the management rule, which empties the other management.
  Text1->SetText(t.otroManejo);
  Text2->SetText(t.nombre);
  Text3->SetText(t.ubicacion);
  cmdComando[0]->SetEnabled(false);
  // Taken once every field is filled, so the record as shown counts as unchanged when an edit
  // starts.
  cambios_.Toma_Guardado();
}

// Returns one line per missing item, each led by a line break, or an empty text when the record
// can be saved. The details are required only with their own code, "O" or "SF", and the other
// management only while its box is shown. Management, company name and location may stay empty.
QString frmResSolid2::Datos_Faltantes() const {
  QString faltan;
  if (frecuencia_.isEmpty()) faltan += core::kSaltoLinea + QStringLiteral("Frecuencia de manejo");
  if (frecuencia_ == QLatin1String("O") && mshGrid->TextMatrix(3, 2).isEmpty())
    faltan += core::kSaltoLinea + QStringLiteral("Otra frecuencia de manejo");
  if (frecuencia_ == QLatin1String("SF") && mshGrid->TextMatrix(4, 2).isEmpty())
    faltan += core::kSaltoLinea + QString::fromUtf8("Número máximo de días");
  if (txtDato->Text().trimmed().isEmpty())
    faltan += core::kSaltoLinea + QStringLiteral("Cantidad transportada");
  if (icboCATUNID->Text().trimmed().isEmpty())
    faltan += core::kSaltoLinea + QStringLiteral("Unidad de la cantidad transportada");
  // isHidden tells whether the box itself was hidden, whatever the state of the window; isVisible
  // would also be false while the window is not shown.
  if (!Text1->isHidden() && Text1->Text().trimmed().isEmpty())
    faltan += core::kSaltoLinea + QStringLiteral("Especificar el tipo de manejo");
  return faltan;
}

void frmResSolid2::Guarda_Registro() {
  Transferencia t;
  t.frecuencia = frecuencia_;
  t.otraFrecuencia = mshGrid->TextMatrix(3, 2);
  t.diasFrecuencia = mshGrid->TextMatrix(4, 2);
  // Quantity and unit are stored as a pair; if either is empty, neither is set.
  if (!txtDato->Text().trimmed().isEmpty() && !icboCATUNID->Text().trimmed().isEmpty()) {
    t.cantidad = core::Lee_Numero(txtDato->Text()).valor;
    t.unidad = Codigo_De_Elemento(icboCATUNID->Text());
  }
  t.manejo = Codigo_De_Elemento(icboManejo->Text());
  t.otroManejo = Text1->Text().trimmed();
  t.nombre = Text2->Text().trimmed();
  t.ubicacion = Text3->Text().trimmed();
  auto& g = core::G();
  // A number of 0 asks for a new one: with 1 and 3 stored, the new transfer gets 4. When editing,
  // the shown number goes along and that record is rewritten.
  const QList<int> numeros =
      Guarda_Transferencias(g.gdbBase, g.gsReporte[0], Clave_GEMA, {{bAgregando ? 0 : Numero_Mostrado(), t}});
  // The returned number puts pos_ on the transfer just saved; an empty list would give 0 and so
  // the first one.
  Relee(numeros.value(0));
}

// Consulting: fields locked, navigation open, save disabled and the add, edit, delete and exit
// commands enabled. The disabled save button is what lets cmdAvance_Click move.
void frmResSolid2::Estado_Consulta() {
  Habilita_Campos(false);
  Habilita_Navegacion(true);
  bAgregando = false;
  cmdComando[0]->SetEnabled(false);
  for (int i : {1, 2, 3, 4}) cmdComando[i]->SetEnabled(true);
}

// Editing: only save and exit remain enabled and navigation is closed, so pos_ cannot change under
// an unsaved record. Adding starts from empty fields; editing keeps those on screen.
void frmResSolid2::Estado_Edicion(bool agregando) {
  cmdComando[0]->SetEnabled(true);
  for (int i : {1, 2, 3}) cmdComando[i]->SetEnabled(false);
  cmdComando[4]->SetEnabled(true);
  if (agregando) Limpia_Campos();
  Habilita_Navegacion(false);
  Habilita_Campos(true);
  bAgregando = agregando;
}

// Commands by index: 0 saves, 1 adds, 2 edits, 3 deletes and 4 closes. Closing comes before the
// abierto_ test so that the window can be left even when no valid waste was opened.
void frmResSolid2::cmdComando_Click(int Index) {
  if (Index == 4) {
    Unload();
    return;
  }
  if (!abierto_) return;
  switch (Index) {
    case 0: {
      // A quantity that does not read is refused in its box before anything is written.
      if (!core::Confirma_Numero(*txtDato)) return;
      const QString faltan = Datos_Faltantes();
      if (!faltan.isEmpty()) {
        ui::MsgBox(QStringLiteral("No se encontraron los siguientes datos:") + core::kSaltoLinea + faltan +
                       core::kSaltoLinea + QString::fromUtf8("No se guardará la información."),
                   ui::vbOKOnly | ui::vbCritical, QString::fromUtf8("No se ejecutará la acción solicitada."));
        return;
      }
      // The write runs inside the order wrapper, which logs and reports a failure. The return then
      // leaves the window in editing with the typed values, so the user can try again.
      if (!ui::Ejecuta_Orden(
              ui::ClaseOrden::Guardado, QStringLiteral("frmResSolid2 Guardar"), [this] { Guarda_Registro(); },
              [](const std::exception& e) {
                core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                                       core::Descripcion_Error(e) +
                                       QStringLiteral(". frmResSolid2: guardar"));
                ui::MsgBox(
                    QString::fromUtf8(
                        "No se pudo guardar la transferencia; la información guardada antes no cambió.") +
                        core::kSaltoLinea + core::Descripcion_Error(e),
                    ui::vbOKOnly | ui::vbCritical, QString::fromUtf8("No se guardó la información"));
              }))
        return;
      // Shows the record as read back from the database, and only then switches to consulting.
      Muestra_Registro();
      Estado_Consulta();
      // The save button has just been disabled and cannot hold the focus, so it passes to the add
      // command and the action line names that one.
      if (cmdComando[1]->isVisible()) cmdComando[1]->SetFocus();
      lblAccion->SetCaption(estatal::BarraRegistro::Descripcion_Comando(1));
      break;
    }
    case 1:
      Estado_Edicion(true);
      if (mshGrid->isVisible()) mshGrid->SetFocus();
      break;
    case 2:
      Estado_Edicion(false);
      break;
    case 3: {
      if (registros_.isEmpty() || pos_ < 0) {
        Habilita_Navegacion(false);
        return;
      }
      auto& g = core::G();
      Elimina_Transferencia(g.gdbBase, g.gsReporte[0], Clave_GEMA, Numero_Mostrado());
      Relee(0);
      if (registros_.isEmpty()) {
        // Nothing left to show: the next transfer is captured as on an opening without any.
        Muestra_Registro();
        Estado_Edicion(true);
        return;
      }
      // After a deletion the last remaining transfer is shown: deleting 1 out of 1, 2 and 3 leaves
      // 3 on screen. The move is accepted because save is still disabled from consulting.
      cmdAvance_Click(3);
      break;
    }
    default:
      break;
  }
}

// Moves by index: 0 first, 1 previous, 2 next, 3 last. An enabled save button means an edit is
// open, and moving would overwrite the fields, so nothing happens. At either end the position
// stays put: with three transfers, next from position 2 gives 2 again.
void frmResSolid2::cmdAvance_Click(int Index) {
  if (!abierto_ || cmdComando[0]->Enabled()) return;
  if (registros_.isEmpty()) {
    Muestra_Registro();
    return;
  }
  const int ultimo = int(registros_.size()) - 1;
  switch (Index) {
    case 0:
      pos_ = 0;
      break;
    case 1:
      pos_ = std::max(0, pos_ - 1);
      break;
    case 2:
      pos_ = std::min(ultimo, pos_ + 1);
      break;
    case 3:
      pos_ = ultimo;
      break;
    default:
      return;
  }
  Muestra_Registro();
}

void frmResSolid2::imgComando_Click(int Index) { Barra->imgComando_Click(Index); }

void frmResSolid2::imgAvance_Click(int Index) { Barra->imgAvance_Click(Index); }

// ---- Action line and menu ------------------------------------------------------------------

void frmResSolid2::mouseMoveEvent(QMouseEvent* e) {
  // The bar receives the pointer's position within the form; the base class still gets the event
  // afterwards.
  Barra->Puntero_En_Forma(e->position().toPoint());
  Forma::mouseMoveEvent(e);
}

void frmResSolid2::contextMenuEvent(QContextMenuEvent* e) {
  // The menu opens at the pointer's screen position and offers the five commands by the indexes
  // cmdComando_Click uses.
  Barra->Muestra_Menu(e->globalPos(), {0, 1, 2, 3, 4});
}

}  // namespace zqv::sec4::solidos
