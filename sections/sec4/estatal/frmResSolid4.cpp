/*
 * Edits the origins of one acquired waste a record at a time, beside a quantity for the waste that
 * is stored separately. Inicia_Captura needs Clave_RERE set and the unit lists already filled by
 * Form_Load; it loads origenes_ and leaves the form browsing or, with no origin stored, adding.
 * From then on the save button, cmdComando[0], doubles as the mode: while it is enabled an origin
 * is being captured and browsing is refused. Saving and deleting write first and reread the list
 * through Recarga, and Muestra_Registro then copies the origin at actual_ into the boxes.
 */
#include "sections/sec4/estatal/frmResSolid4.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/BarraRegistro.h"

namespace zqv::sec4::estatal {
namespace {


}  // namespace

frmResSolid4::frmResSolid4() : Forma(QStringLiteral("frmResSolid4"), true) {
  Construye_Controles();
  // The first function tells whether anything is unsaved, the second stores it. The quantity
  // counts only once Inicia_Captura has opened the form, because before that its boxes hold
  // nothing of the waste.
  Pide_Guardar_Al_Cerrar([this] { return Registro_Con_Cambios() || (abierto_ && cantidad_.Hay_Cambios()); }, [this] {
    // The quantity being captured and the record are stored each by its own command.
    const bool cantidad = abierto_ && cantidad_.Hay_Cambios();
    // Both questions are answered before either save runs, so the first save cannot alter whether
    // the second takes place.
    const bool registro = Registro_Con_Cambios();
    if (cantidad) cmdGuardaCambio_Click();
    if (registro) cmdComando_Click(0);
  });
}

frmResSolid4::~frmResSolid4() = default;

// Positions are in twips, like the window's 9165 by 4710: a title at 120 with width 8925 ends at
// 9045 and leaves the same margin of 120 on the right.
void frmResSolid4::Construye_Controles() {
  SetCaption(QString::fromUtf8(
      "Actividad de proceso de reciclaje de residuos sólidos urbanos y de manejo especial"));
  resize(ui::TwipsAPixeles(9165), ui::TwipsAPixeles(4710));
  // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
  // not tell the bar where the pointer is.
  setMouseTracking(true);
  QFont negrita = font();
  negrita.setBold(true);
  auto titulo = [&](const char* nombre, const char* texto, int y) {
    auto* l = new ui::Label(this, QLatin1String(nombre), QString::fromUtf8(texto));
    l->setFont(negrita);
    l->Move(120, y, 8925, 240);
    return l;
  };
  auto aviso = [this](int i, const char* texto, int x, int y, int ancho) {
    lblAviso1[i] = new ui::Label(this, QStringLiteral("lblAviso1"), QString::fromUtf8(texto));
    lblAviso1[i]->SetIndex(i);
    lblAviso1[i]->Move(x, y, ancho, 240);
  };

  // The acquired waste, as its opener describes it.
  lblTitulo4 = titulo("lblTitulo4", "Información del residuo adquirido para reciclaje", 60);
  const std::array<const char*, 4> columnas = {"Tipo de generador", "Tipo de residuo",
                                               "Subclasificación o clasificación", "Clave del residuo"};
  // Each left edge is the previous one plus its width and a gap of 120: 120 + 2040 + 120 = 2280.
  // Changing one width means shifting the columns after it.
  const std::array<int, 4> izquierdas = {120, 2280, 4440, 6960}, anchos = {2040, 2040, 2400, 2085};
  for (int i = 0; i < 4; ++i) {
    lblColumna[i] = new ui::Label(this, QStringLiteral("lblColumna"), QString::fromUtf8(columnas[i]));
    lblColumna[i]->SetIndex(i);
    lblColumna[i]->Move(izquierdas[i], 330, anchos[i], 240);
    txtColumna[i] = new ui::TextBox(this, QStringLiteral("txtColumna"));
    txtColumna[i]->SetIndex(i);
    txtColumna[i]->Move(izquierdas[i], 570, anchos[i], 285);
    // The opener writes them; the user reads them. Locked, they look and act as what they are: a
    // box that looked editable and swallowed every key said nothing of why.
    txtColumna[i]->SetLocked(true);
  }

  // What the recycling itself generated.
  lblTitulo3 = titulo(
      "lblTitulo3",
      "Generación anual de residuos que se generaron durante el proceso de reciclaje de residuos", 960);
  aviso(0, "¿Cuantos residuos se generaron durante el proceso de reciclaje de este residuo?", 120, 1200,
        8925);
  aviso(1, "Cantidad de residuo", 120, 1470, 1900);
  aviso(2, "Unidad", 2160, 1470, 2700);
  Text3 = new ui::TextBox(this, QStringLiteral("Text3"));
  Text3->Move(120, 1710, 1900, 285);
  icboManejo = new ui::ImageCombo(this, QStringLiteral("icboManejo"));
  icboManejo->Move(2160, 1710, 2700, 330);
  cmdGuardaCambio = new ui::CommandButton(this, QStringLiteral("cmdGuardaCambio"));
  cmdGuardaCambio->Move(4980, 1680, 375, 375);

  // The commands and the moves through the origins.
  lblTituloPrincipal =
      new ui::Label(this, QStringLiteral("lblTituloPrincipal"),
                    QString::fromUtf8("Procedencia y adquisición de residuos para su reciclaje"));
  lblTituloPrincipal->setFont(negrita);
  lblTituloPrincipal->SetWordWrap(true);
  lblTituloPrincipal->Move(120, 2250, 5200, 480);
  lblAccion = new ui::Label(this, QStringLiteral("lblAccion"));
  lblAccion->SetWordWrap(true);
  lblAccion->Move(7920, 2160, 1200, 795);
  // cmdComando and cmdAvance start as null pointers and the tab order below reads them, so the bar
  // has to be created before that point.
  Barra = Crea_Barra_Registro(*this, *lblAccion, 5520, 2160, 2520, 480, 375);

  // The establishment the waste came from.
  lblTitulo1 = titulo("lblTitulo1", "Procedencia del residuo para su reciclaje", 3000);
  aviso(3, "Nombre del establecimiento de procedencia", 120, 3270, 4300);
  aviso(4, "Dirección del establecimiento de procedencia", 4560, 3270, 4485);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->SetMaxLength(60);
  Text1->Move(120, 3510, 4300, 285);
  Text2 = new ui::TextBox(this, QStringLiteral("Text2"));
  Text2->SetMaxLength(90);
  Text2->Move(4560, 3510, 4485, 285);

  // What was acquired from it in the year.
  lblTitulo2 = titulo("lblTitulo2", "Adquisición anual de residuos para su reciclaje", 3900);
  aviso(5, "Cantidad y unidad", 120, 4140, 4740);
  txtDato = new ui::TextBox(this, QStringLiteral("txtDato"));
  txtDato->SetMaxLength(17);
  txtDato->Move(120, 4380, 1900, 285);
  icboCATUNID = new ui::ImageCombo(this, QStringLiteral("icboCATUNID"));
  icboCATUNID->Move(2160, 4380, 2700, 330);
  // Chosen from their lists, never typed.
  for (ui::ImageCombo* combo : {icboManejo, icboCATUNID}) {
    combo->lineEdit()->setReadOnly(true);
    // The picture list is still empty here; Form_Load adds the picture under the key that the
    // combo items name.
    combo->SetImageList(&imgLista);
  }

  QList<QWidget*> orden;
  for (ui::TextBox* t : txtColumna) orden << t;
  orden << Text3 << icboManejo << cmdGuardaCambio << Text1 << Text2 << txtDato << icboCATUNID;
  for (ui::CommandButton* b : cmdComando) orden << b;
  for (ui::CommandButton* b : cmdAvance) orden << b;
  // Each call places one control right after another, so the pairs must run in ascending order to
  // form a single chain.
  for (int i = 1; i < orden.size(); ++i) setTabOrder(orden.at(i - 1), orden.at(i));

  connect(cmdGuardaCambio, &ui::CommandButton::Click, this, &frmResSolid4::cmdGuardaCambio_Click);
  for (ui::TextBox* t : {Text1, Text2}) connect(t, &ui::TextBox::KeyPress, this, &frmResSolid4::Filtro_Texto);
  for (ui::TextBox* t : {Text3, txtDato}) {
    // The box is captured by value, since the loop variable no longer exists when a key arrives.
    connect(t, &ui::TextBox::KeyPress, this, [this, t](int& KeyAscii) { Filtro_Numero(*t, KeyAscii); });
  }
}

void frmResSolid4::Form_Load() {
  core::Centra_Forma(*this);
  lblAccion->SetCaption(QString());
  Barra->Carga_Imagenes();
  cmdGuardaCambio->SetPicture(Imagen_Complementos(QStringLiteral("Guardar1.bmp"), QStringLiteral("G")));
  imgLista.Clear();
  imgLista.Add(QStringLiteral("Balanza"),
               Imagen_Complementos(QStringLiteral("Balanza.bmp"), QStringLiteral("kg")));
  db::Recordset rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa'"),
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // The abbreviation goes first, then two spaces and the description, as in "kg  kilogramo".
    // Selecciona_Unidad later takes the abbreviation back out of this text to find a stored unit.
    const QString texto = core::Texto_Campo(rs.Fields(0).Value()) + QStringLiteral("  ") +
                          core::Texto_Campo(rs.Fields(1).Value());
    icboCATUNID->AgregaItem(0, QString(), texto, QStringLiteral("Balanza"));
    icboManejo->AgregaItem(0, QString(), texto, QStringLiteral("Balanza"));
  }
  rs.Close();
}

// These are the values registro_ compares with its snapshot. The typed boxes are trimmed, so
// adding only outer spaces does not count as an edit.
QStringList frmResSolid4::Campos_Registro() const {
  return {Text1->Text().trimmed(), Text2->Text().trimmed(), txtDato->Text().trimmed(), icboCATUNID->Text()};
}

QStringList frmResSolid4::Campos_Cantidad() const { return {Text3->Text().trimmed(), icboManejo->Text()}; }

bool frmResSolid4::Registro_Con_Cambios() const {
  // Only an origin being captured can hold edits.
  return abierto_ && cmdComando[0]->Enabled() && registro_.Hay_Cambios();
}

void frmResSolid4::Form_Unload(int& /*Cancel*/) {
  // The opener and the menu were disabled while this form was open.
  for (const char* nombre : {"frmResSolid3", "frmMenu2"}) {
    // Each form is handled in its own try, so a failure with the first still lets the second be
    // enabled and no exception leaves the unload.
    try {
      if (ui::Forma* f = ui::Forms::Busca(QLatin1String(nombre))) f->SetEnabled(true);
    } catch (...) {
    }
  }
}

void frmResSolid4::contextMenuEvent(QContextMenuEvent* e) {
  // The menu lists modifying before adding, each entry running the command it names.
  Barra->Muestra_Menu(e->globalPos(), {0, 2, 1, 3, 4});
}

void frmResSolid4::mouseMoveEvent(QMouseEvent* e) {
  Barra->Puntero_En_Forma(e->position().toPoint());
  Forma::mouseMoveEvent(e);
}

// KeyAscii is a reference, so what the filter returns replaces the typed character. Backspace,
// Enter and Escape bypass the filter and reach the box as they are.
void frmResSolid4::Filtro_Texto(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyBack || KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape) return;
  KeyAscii = core::Filtra_Caracter(KeyAscii, 4);
}

void frmResSolid4::Filtro_Numero(ui::TextBox& caja, int& KeyAscii) {
  // Enter is swallowed while the box holds a number that does not read; this test has to see the
  // key before the general filter changes it.
  if (KeyAscii == ui::vbKeyReturn && !core::Confirma_Numero(caja)) KeyAscii = 0;
  core::Filtra_Tecla_Numero(caja, KeyAscii);
}

// Items count from 1, and index 0 stands for no selection. The first matching abbreviation wins;
// with no match the selection stays as it was, which is why Muestra_Registro clears the combo
// beforehand.
void frmResSolid4::Selecciona_Unidad(ui::ImageCombo& combo, const QString& abreviatura) {
  for (int i = 1; i <= combo.Count(); ++i)
    if (core::Codigo_De_Elemento(combo.ItemText(i)) == abreviatura) {
      combo.SetSelectedItem(i);
      return;
    }
}

void frmResSolid4::Habilita_Campos_Registro(bool b) {
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, txtDato, icboCATUNID}) w->setEnabled(b);
}

// The waste's own quantity, unit and save button go along with the browsing buttons, so capturing
// an origin also locks them.
void frmResSolid4::Habilita_Navegacion(bool b) {
  for (auto* boton : cmdAvance) boton->SetEnabled(b);
  for (auto* t : txtColumna) t->SetEnabled(b);
  for (QWidget* w : std::initializer_list<QWidget*>{Text3, icboManejo, cmdGuardaCambio}) w->setEnabled(b);
}

// The pair (false, true) is browsing and (true, false) is capturing; closing stays available in
// both.
void frmResSolid4::Botones(bool guardar, bool nuevoModificarEliminar) {
  cmdComando[0]->SetEnabled(guardar);
  for (int i : {1, 2, 3}) cmdComando[i]->SetEnabled(nuevoModificarEliminar);
  cmdComando[4]->SetEnabled(true);
}

void frmResSolid4::Limpia_Campos() {
  txtDato->SetText(QString());
  Text1->SetText(QString());
  Text2->SetText(QString());
  icboCATUNID->SetSelectedItem(0);
  // Taken after the boxes are emptied, so a blank new record counts as edited only once something
  // is entered.
  registro_.Toma_Guardado();
}

void frmResSolid4::Muestra_Registro() {
  Limpia_Campos();
  if (origenes_.isEmpty()) {
    cmdComando[0]->SetEnabled(true);
    for (int i : {1, 2, 3}) cmdComando[i]->SetEnabled(false);
    return;
  }
  // With no valid position the boxes stay blank, as Limpia_Campos left them.
  if (actual_ < 0 || actual_ >= origenes_.size()) return;
  const Origen& o = origenes_.at(actual_);
  Text1->SetText(o.nombre);
  Text2->SetText(o.direccion);
  txtDato->SetText(o.cantidad);
  if (!o.unidad.isEmpty()) Selecciona_Unidad(*icboCATUNID, o.unidad);
  cmdComando[0]->SetEnabled(false);
  // Limpia_Campos took its snapshot of empty boxes; without this second one a record merely shown
  // would count as edited.
  registro_.Toma_Guardado();
}

// Rereads the origins and picks the position, but leaves the boxes alone, so the caller must
// follow with Muestra_Registro. With keys 4, 7 and 9, asking for 7 gives position 1; asking for 8,
// or for none, gives 0. An empty list gives -1.
void frmResSolid4::Recarga(std::optional<long long> ubicar) {
  const core::LlenadoEntero llenado(*this);
  auto& g = core::G();
  origenes_ = Lee_Origenes(g.gdbBase, g.gsReporte[0], Clave_RERE);
  actual_ = origenes_.isEmpty() ? -1 : 0;
  if (ubicar)
    for (int i = 0; i < origenes_.size(); ++i)
      if (origenes_.at(i).clave == *ubicar) actual_ = i;
}

void frmResSolid4::Estado_Consulta() {
  Habilita_Campos_Registro(false);
  Habilita_Navegacion(true);
  Botones(false, true);
  // With the flag down, the next save updates the origin at actual_ instead of adding one.
  agregando_ = false;
}

void frmResSolid4::Inicia_Captura() {
  // Leaving here keeps abierto_ false, so the browsing buttons and the record commands other than
  // closing do nothing.
  if (Clave_RERE <= 0) {
    ui::MsgBox(QString::fromUtf8("Se detectó un problema, cierre la ventana e intente nuevamente."),
               ui::vbInformation, QStringLiteral("Cierre la ventana actual."));
    return;
  }
  auto& g = core::G();
  if (const auto cantidad = Lee_Cantidad_Residuo(g.gdbBase, g.gsReporte[0], Clave_RERE)) {
    Text3->SetText(cantidad->cantidad);
    if (!cantidad->unidad.isEmpty()) Selecciona_Unidad(*icboManejo, cantidad->unidad);
  }
  abierto_ = true;
  // Taken once the stored quantity and unit are in their boxes, so loading them is not seen as an
  // edit.
  cantidad_.Toma_Guardado();
  Recarga(std::nullopt);
  Muestra_Registro();
  if (!origenes_.isEmpty()) {
    Estado_Consulta();
  } else {
    Habilita_Campos_Registro(true);
    Botones(true, false);
    Habilita_Navegacion(false);
    // Habilita_Navegacion(false) has just locked these three as well; a waste without origins must
    // still let its total be entered.
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, icboManejo, cmdGuardaCambio})
      w->setEnabled(true);
    agregando_ = true;
  }
}

void frmResSolid4::imgAvance_Click(int Index) { Barra->imgAvance_Click(Index); }

void frmResSolid4::imgComando_Click(int Index) { Barra->imgComando_Click(Index); }

void frmResSolid4::cmdAvance_Click(int Index) {
  // Moving while an origin is being captured would overwrite what the user has typed.
  if (!abierto_ || cmdComando[0]->Enabled()) return;
  if (!origenes_.isEmpty()) {
    const int ultimo = int(origenes_.size()) - 1;
    switch (Index) {
      case 0:
        actual_ = 0;
        break;
      case 1:
        // Both single steps are clamped: with three origins, previous from 0 stays at max(0, -1) =
        // 0 and next from 2 stays at min(2, 3) = 2.
        actual_ = std::max(0, actual_ - 1);
        break;
      case 2:
        actual_ = std::min(ultimo, actual_ + 1);
        break;
      default:
        actual_ = ultimo;
    }
  }
  Muestra_Registro();
}

void frmResSolid4::cmdComando_Click(int Index) {
  // The enabled state is tested here too because the closing prompt calls this method directly,
  // without a click on the button.
  if (Index < 0 || Index > 4 || !cmdComando[Index]->Enabled()) return;
  if (Index == 4) {
    // The form may be freed when it unloads, as Registra_Forma_Origenes arranges, so nothing of it
    // may be touched after this call.
    Unload();
    return;
  }
  if (!abierto_) return;
  switch (Index) {
    case 0:
      if (Guarda_Registro()) {
        // The record is shown first, which takes the new snapshot, and then the boxes are locked
        // and browsing is restored.
        Muestra_Registro();
        Estado_Consulta();
        if (cmdComando[1]->isVisible()) cmdComando[1]->SetFocus();
      }
      break;
    case 1:
    case 2:
      Botones(true, false);
      // Only adding starts from blank boxes; modifying keeps the record on show, whose snapshot is
      // then the base for detecting edits.
      if (Index == 1) Limpia_Campos();
      Habilita_Navegacion(false);
      Habilita_Campos_Registro(true);
      agregando_ = Index == 1;
      Text1->SetFocus();
      break;
    case 3:
      if (actual_ >= 0 && actual_ < origenes_.size()) {
        auto& g = core::G();
        Elimina_Origen(g.gdbBase, g.gsReporte[0], Clave_RERE, origenes_.at(actual_).clave);
        Recarga(std::nullopt);
        // Recarga went to the first origin; after a deletion the last one is shown instead. The
        // result is -1 when none remain, which matches the empty list.
        actual_ = int(origenes_.size()) - 1;
        Muestra_Registro();
      }
      break;
    default:
      break;
  }
}

bool frmResSolid4::Guarda_Registro() {
  // A quantity that does not read is refused in its box before anything is written.
  if (!core::Confirma_Numero(*txtDato) || !core::Confirma_Numero(*Text3)) return false;
  // The name is the one required field; address, quantity and unit may be left empty.
  if (Text1->Text().trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("No se encontraron los siguientes datos:") + core::kSaltoLinea +
                   core::kSaltoLinea + QStringLiteral("Nombre del establecimiento") + core::kSaltoLinea +
                   QString::fromUtf8("No se guardará la información."),
               ui::vbCritical, QString::fromUtf8("No se ejecutará la acción solicitada."));
    return false;
  }
  auto& g = core::G();
  std::optional<long long> clave;
  // The key stays empty when adding, which tells Guarda_Origen that there is no existing row to
  // update.
  if (!agregando_ && actual_ >= 0 && actual_ < origenes_.size()) clave = origenes_.at(actual_).clave;
  const long long guardada = Guarda_Origen(g.gdbBase, g.gsReporte[0], Clave_RERE, clave, Text1->Text(),
                                           Text2->Text(), txtDato->Text(), icboCATUNID->Text());
  // The key returned by the save finds the record again wherever the reread list places it.
  Recarga(guardada);
  return true;
}

void frmResSolid4::cmdGuardaCambio_Click() {
  auto& g = core::G();
  Guarda_Cantidad_Residuo(g.gdbBase, g.gsReporte[0], Clave_RERE, Text3->Text(), icboManejo->Text());
  // Quantity and unit are kept on screen only as a pair: 12 without a unit leaves both boxes
  // empty.
  if (Text3->Text().trimmed().isEmpty() || icboManejo->Text().isEmpty()) {
    Text3->SetText(QString());
    icboManejo->SetSelectedItem(0);
  }
  cmdGuardaCambio->SetEnabled(false);
  // This follows the possible emptying above, so the cleared pair is not taken for a new edit.
  cantidad_.Toma_Guardado();
}

// The form frees itself when it unloads, so whoever opens it must not keep the pointer beyond
// that.
void Registra_Forma_Origenes() {
  core::Registra_Forma(QStringLiteral("frmResSolid4"), [] {
    auto* forma = new frmResSolid4();
    forma->SetLiberarAlDescargar(true);
    return static_cast<ui::Forma*>(forma);
  });
}

}  // namespace zqv::sec4::estatal
