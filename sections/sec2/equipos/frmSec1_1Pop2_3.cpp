/*
 * Edits the emission of one pollutant at one diagram process and stores it under the report, the
 * process and the pollutant code. Loading turns the two selection globals into proceso_ and
 * codigo_, fills the combos and then shows the stored row; if either key cannot be found the form
 * unloads itself. Both the read and the save go by those two keys. Saving checks the required
 * fields, writes the row, reads it back and takes a new baseline in cambios_, against which the
 * closing check looks for unsaved changes.
 */
#include "sections/sec2/equipos/frmSec1_1Pop2_3.h"

#include <stdexcept>

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/equipos/DialogosDiagrama.h"
#include "sections/sec2/equipos/datos/ChimeneaEmisionProceso.h"
#include "sections/sec2/equipos/datos/EquipoProceso.h"

namespace zqv::sec2 {

namespace {

using core::G;

// One pollutant choice: codigo is the key the row is read and saved by, titulo becomes the caption
// of the form.
struct Contaminante {
  const char* codigo;
  const char* titulo;
};
// The position is a contract: the index in gsSeleccion[1] picks the entry, so "3" gives MC, and a
// new order would send data to another pollutant. Form_Load reads the titles as Latin-1, so they
// have to stay plain ASCII; an accented letter held as UTF-8 would show as two characters.
constexpr Contaminante kContaminantes[9] = {
    {"BA", "Bioxido de azufre"},      {"NO", "Oxido de nitrogeno"},
    {"PS", "Particulas suspendidas"}, {"MC", "Monoxido de carbono"},
    {"BO", "Bioxido de carbono"},     {"PT", "Particulas totales"},
    {"HC", "Hidrocarburos Totales"},  {"CO", "Compuestos Organicos Volatiles"},
    {"OT", "Otros contaminantes"}};

// Backspace, Enter, Escape and Tab also arrive as key codes and have to get past the character
// filter.
bool Tecla_De_Control(int k) { return k == 8 || k == 13 || k == 27 || k == 9; }

}  // namespace

frmSec1_1Pop2_3::frmSec1_1Pop2_3() : Forma(QStringLiteral("frmSec1_1Pop2_3"), true) {
  using namespace zqv::ui;
  // Both callbacks run at closing time, so they can be handed over before the controls exist.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  SetKeyPreview(true);
  lblOtroCont = new Label(this, QStringLiteral("lblOtroCont"), QStringLiteral("Especifique el contaminante"));
  lblOtroCont->Move(120, 120, 2400, 225);
  txtOtroCont = new TextBox(this, QStringLiteral("txtOtroCont"));
  txtOtroCont->Move(2580, 80, 4400, 285);
  fmeDatos = new Frame(this, QStringLiteral("fmeDatos"));
  fmeDatos->Move(0, 0, 7065, 1000);
  (new Label(fmeDatos, QStringLiteral("Label1"), QStringLiteral("Cantidad")))->Move(120, 120, 1200, 225);
  txtCantidad = new TextBox(fmeDatos, QStringLiteral("txtCantidad"));
  txtCantidad->Move(120, 360, 1200, 285);
  (new Label(fmeDatos, QStringLiteral("Label2"), QStringLiteral("Unidad")))->Move(1440, 120, 1800, 225);
  cboCATUNID = new ComboBox(fmeDatos, QStringLiteral("cboCATUNID"), vbComboDropdownList);
  cboCATUNID->Move(1440, 360, 1800, 315);
  (new Label(fmeDatos, QStringLiteral("Label3"), QStringLiteral("Método de estimación")))
      ->Move(3360, 120, 3600, 225);
  cboCATMES = new ComboBox(fmeDatos, QStringLiteral("cboCATMES"), vbComboDropdownList);
  cboCATMES->Move(3360, 360, 3600, 315);
  lblOtroMetodo = new Label(fmeDatos, QStringLiteral("lblOtroMetodo"));
  lblOtroMetodo->Move(120, 720, 3000, 225);
  txtOtroMetodo = new TextBox(fmeDatos, QStringLiteral("txtOtroMetodo"));
  txtOtroMetodo->Move(3360, 690, 3600, 285);
  txtOtroMetodo->SetMaxLength(60);
  // The extra method field starts hidden; cboCATMES_Click shows it for the methods that need a
  // text.
  lblOtroMetodo->hide();
  txtOtroMetodo->hide();
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("&Guardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"), QStringLiteral("&Cerrar"));
  connect(cmdGuardar, &CommandButton::Click, this, &frmSec1_1Pop2_3::cmdGuardar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, [this] { Unload(); });
  connect(cboCATMES, &ComboBox::Click, this, &frmSec1_1Pop2_3::cboCATMES_Click);
  // A quantity is read as a number: a key that makes none is told, never dropped into another number.
  core::Ata_Caja_Numero(*txtCantidad, core::ReglaNumero{});
  connect(txtOtroCont, &TextBox::KeyPress, this, &frmSec1_1Pop2_3::txtOtroCont_KeyPress);
}

// The order matters: the combos are filled before Muestra_Emision selects in them, and the
// baseline is taken last so that filling the form does not count as a change by the user.
void frmSec1_1Pop2_3::Form_Load() {
  core::Globales& g = G();
  const QString numero = g.gsSeleccion[0].trimmed();
  const QString indice = g.gsSeleccion[1].trimmed();
  if (numero.isEmpty() || indice.isEmpty()) {
    Unload();
    return;
  }
  proceso_ = Proceso_De_Numero(g.gdbBase, g.gsReporte[0], numero);
  bool ok = false;
  const int i = indice.toInt(&ok);
  // Only 0 to 8 index the table. On a new form, "9" or a text leaves codigo_ empty, and the test
  // further down closes the form.
  if (ok && i >= 0 && i <= 8) {
    codigo_ = QLatin1String(kContaminantes[i].codigo);
    SetCaption(QString::fromLatin1(kContaminantes[i].titulo));
  }
  // The selection is used up here, so the next form that reads the same globals does not find old
  // values.
  g.gsSeleccion[0].clear();
  g.gsSeleccion[1].clear();
  // Without a stored process or a pollutant there is no row to edit.
  if (proceso_.isEmpty() || codigo_.isEmpty()) {
    ui::MsgBox(QStringLiteral("Salve las actuales modificaciones del diagrama de operación y funcionamiento"),
               ui::vbInformation, QStringLiteral("Salvar el diagrama antes de continuar"));
    Unload();
    return;
  }
  core::Llena_Combo_Clave_Descripcion(
      *cboCATUNID, QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa'"), 0, 1);
  core::Llena_Combo_Clave_Descripcion(*cboCATMES, QStringLiteral("SELECT * FROM CATMES"), 0, 1);
  const bool otro = codigo_ == QLatin1String("OT");
  Muestra_Otro_Contaminante(otro);
  Coloca_Junto_Al_Diagrama(*this, 7185, otro ? 2340 : 1830);
  Muestra_Emision();
  cambios_.Toma_Guardado();
}

void frmSec1_1Pop2_3::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == 27) {
    KeyAscii = 0;
    Unload();
  }
}

// For OT the data frame moves down to 80 + 200 = 280 and the buttons drop by 360, from 1080 to
// 1440, to make room for the name line. Otherwise the frame sits at the top, where that line would
// be.
void frmSec1_1Pop2_3::Muestra_Otro_Contaminante(bool mostrar) {
  if (mostrar) {
    fmeDatos->Move(0, txtOtroCont->Top() + 200);
    cmdGuardar->Move(240, 1440, 1095, 375);
    cmdCerrar->Move(2040, 1440, 1095, 375);
  } else {
    fmeDatos->Move(0, 0);
    cmdGuardar->Move(240, 1080, 1095, 375);
    cmdCerrar->Move(2040, 1080, 1095, 375);
  }
  lblOtroCont->SetVisible(mostrar);
  txtOtroCont->SetVisible(mostrar);
}

void frmSec1_1Pop2_3::Limpia_Emision() {
  txtCantidad->SetText(QString());
  cboCATUNID->SetListIndex(-1);
  cboCATMES->SetListIndex(-1);
  // Called directly so that the extra method field follows the emptied choice whether or not
  // setting the index raises Click.
  cboCATMES_Click();
}

void frmSec1_1Pop2_3::Muestra_Emision() {
  const core::LlenadoEntero llenado(*this);
  Limpia_Emision();
  core::Globales& g = G();
  const auto e = Lee_Emision_Proceso(g.gdbBase, g.gsReporte[0], proceso_.toInt(), codigo_);
  // With no stored row the fields stay blank, as Limpia_Emision left them.
  if (!e) return;
  if (codigo_ == QLatin1String("OT")) txtOtroCont->SetText(e->nombre);
  txtCantidad->SetText(e->cantidad);
  if (!e->unidad.isEmpty()) core::Selecciona_Elemento_Lista(*cboCATUNID, e->unidad, true);
  if (!e->metodo.isEmpty()) core::Selecciona_Elemento_Lista(*cboCATMES, e->metodo, true);
  // Has to come after the method is selected, because cboCATMES_Click empties this box.
  txtOtroMetodo->SetText(e->otroMetodo);
}

// Three method codes need a text of their own, and the caption says which. The box is emptied on
// every click that shows it, so a reference typed for FE does not stay behind under OM.
void frmSec1_1Pop2_3::cboCATMES_Click() {
  const QString metodo = core::Codigo_De_Elemento(cboCATMES->Text()).left(2);
  QString etiqueta;
  if (metodo == QLatin1String("OM"))
    etiqueta = QStringLiteral("Especifique el método");
  else if (metodo == QLatin1String("MM"))
    etiqueta = QStringLiteral("Especifique nombre y versión del método");
  else if (metodo == QLatin1String("FE"))
    etiqueta = QStringLiteral("Indique la referencia");
  if (!etiqueta.isEmpty()) {
    lblOtroMetodo->SetCaption(etiqueta);
    txtOtroMetodo->SetText(QString());
    lblOtroMetodo->show();
    txtOtroMetodo->show();
  } else if (!lblOtroMetodo->isHidden()) {
    txtOtroMetodo->hide();
    txtOtroMetodo->SetText(QString());
    lblOtroMetodo->hide();
  }
}

void frmSec1_1Pop2_3::txtOtroCont_KeyPress(int& KeyAscii) {
  if (Tecla_De_Control(KeyAscii)) return;
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, u" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ.&");
}

// Gathers the missing fields into one message, so the user sees them together, and writes nothing
// until the list is empty.
void frmSec1_1Pop2_3::cmdGuardar_Click() {
  QString faltan;
  if (codigo_ == QLatin1String("OT") && txtOtroCont->Text().trimmed().isEmpty())
    faltan += QStringLiteral("\r\n-Nombre del contaminante");
  if (txtCantidad->Text().trimmed().isEmpty())
    faltan += QStringLiteral("\r\n-Cantidad de las emisiones contaminantes");
  if (cboCATUNID->ListIndex() < 0) faltan += QStringLiteral("\r\n-Unidad de la emisión");
  if (cboCATMES->ListIndex() < 0) faltan += QStringLiteral("\r\n-Método de medición");
  // isHidden reads the box's own flag, not whether its parents are on screen, so the answer
  // depends only on the chosen method.
  if (!txtOtroMetodo->isHidden() && txtOtroMetodo->Text().trimmed().isEmpty())
    faltan += QStringLiteral("\r\n-Especificación del método de medición");
  if (!faltan.isEmpty()) {
    ui::MsgBox(QStringLiteral("Se detectó que no se encontraron los siguientes datos:\r\n") + faltan +
                   QStringLiteral("\r\nComplete la información."),
               ui::vbQuestion | ui::vbOKOnly, QStringLiteral("Complete los datos faltantes"));
    return;
  }
  EmisionProceso e;
  e.nombre = txtOtroCont->Text().trimmed();
  e.cantidad = txtCantidad->Text();
  e.unidad = core::Codigo_De_Elemento(cboCATUNID->Text());
  e.metodo = core::Codigo_De_Elemento(cboCATMES->Text());
  e.otroMetodo = txtOtroMetodo->Text().trimmed();
  core::Globales& g = G();
  try {
    Guarda_Emision_Proceso(g.gdbBase, g.gsReporte[0], proceso_.toInt(), codigo_, e);
  } catch (const std::invalid_argument& error) {
    ui::MsgBox(QString::fromStdString(error.what()) + QStringLiteral("\r\nNo se guardó ningún cambio."),
               ui::vbExclamation, QStringLiteral("Verifique la información"));
    return;
  }
  // Shows the row as it was stored. The baseline comes after it, since the reload rewrites the
  // controls.
  Muestra_Emision();
  cambios_.Toma_Guardado();
}

}  // namespace zqv::sec2
