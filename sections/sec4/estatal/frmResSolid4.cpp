#include "sections/sec4/estatal/frmResSolid4.h"

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::sec4::estatal {
namespace {

const QString kNoSeEjecuta = QString::fromUtf8("No se ejecutará la acción");
const QString kSalto = QStringLiteral("\r\n");

}  // namespace

frmResSolid4::frmResSolid4() : Forma(QStringLiteral("frmResSolid4"), true) { Construye_Controles(); }

void frmResSolid4::Construye_Controles() {
  SetCaption(QStringLiteral("Procedencia del residuo"));
  resize(ui::TwipsAPixeles(9000), ui::TwipsAPixeles(6300));
  auto etiqueta = [this](const QString& texto, int x, int y, int ancho) {
    auto* l = new ui::Label(this, QString(), texto);
    l->Move(x, y, ancho, 255);
    return l;
  };
  for (int i = 0; i < 4; ++i) {
    auto* t = new ui::TextBox(this, QStringLiteral("txtColumna"));
    t->SetIndex(i);
    t->Move(120 + i * 2200, 120, 2100, 315);
    connect(t, &ui::TextBox::KeyPress, this, [](int& k) {
      if (k != ui::vbKeyReturn) k = 0;
    });
    txtColumna[i] = t;
  }
  etiqueta(QString::fromUtf8("Cantidad del residuo adquirido:"), 120, 560, 2600);
  Text3 = new ui::TextBox(this, QStringLiteral("Text3"));
  Text3->Move(2760, 520, 1500, 315);
  icboManejo = new ui::ComboBox(this, QStringLiteral("icboManejo"));
  icboManejo->Move(4320, 520, 2400, 315);
  cmdGuardaCambio = new ui::CommandButton(this, QStringLiteral("cmdGuardaCambio"));
  cmdGuardaCambio->SetCaption(QStringLiteral("Guardar cantidad"));
  cmdGuardaCambio->Move(6840, 500, 1800, 360);

  etiqueta(QStringLiteral("Nombre del establecimiento:"), 120, 1200, 2600);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->SetMaxLength(60);
  Text1->Move(2760, 1160, 5900, 315);
  etiqueta(QString::fromUtf8("Dirección:"), 120, 1640, 2600);
  Text2 = new ui::TextBox(this, QStringLiteral("Text2"));
  Text2->SetMaxLength(90);
  Text2->Move(2760, 1600, 5900, 315);
  etiqueta(QStringLiteral("Cantidad:"), 120, 2080, 2600);
  txtDato = new ui::TextBox(this, QStringLiteral("txtDato"));
  txtDato->Move(2760, 2040, 1500, 315);
  icboCATUNID = new ui::ComboBox(this, QStringLiteral("icboCATUNID"));
  icboCATUNID->Move(4320, 2040, 2400, 315);

  static const QStringList kAvance = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                                      QStringLiteral(">|")};
  static const QStringList kAyudaAvance = {
      QStringLiteral("Ver el primer registro"), QStringLiteral("Ver el registro anterior"),
      QStringLiteral("Ver el siguiente registro"), QString::fromUtf8("Ver el último registro")};
  for (int i = 0; i < 4; ++i) {
    auto* b = new ui::CommandButton(this, QStringLiteral("imgAvance"));
    b->SetIndex(i);
    b->SetCaption(kAvance.at(i));
    b->SetToolTipText(kAyudaAvance.at(i));
    b->Move(2760 + i * 700, 2700, 640, 400);
    connect(b, &ui::CommandButton::Click, this, [this, i] { imgAvance_Click(i); });
    imgAvance[i] = b;
  }
  static const QStringList kComandos = {QStringLiteral("&Guardar"), QStringLiteral("&Nuevo"),
                                        QStringLiteral("&Modificar"), QStringLiteral("&Eliminar"),
                                        QStringLiteral("&Cerrar")};
  static const QStringList kAyudaComando = {
      QStringLiteral("Guardar datos\nAlt - G"), QStringLiteral("Agregar Transporte\nAlt - N"),
      QStringLiteral("Modificar datos del registro\nAlt - M"),
      QStringLiteral("Eliminar el registro\nAlt - E"), QStringLiteral("Cerrar la ventana\nAlt - C")};
  for (int i = 0; i < 5; ++i) {
    auto* b = new ui::CommandButton(this, QStringLiteral("imgComando"));
    b->SetIndex(i);
    b->SetCaption(kComandos.at(i));
    b->SetToolTipText(kAyudaComando.at(i));
    b->Move(120 + i * 1700, 3400, 1600, 420);
    connect(b, &ui::CommandButton::Click, this, [this, i] { imgComando_Click(i); });
    imgComando[i] = b;
  }
  lblAccion = new ui::Label(this, QStringLiteral("lblAccion"));
  lblAccion->Move(120, 3900, 8500, 500);

  connect(cmdGuardaCambio, &ui::CommandButton::Click, this, &frmResSolid4::cmdGuardaCambio_Click);
  for (ui::TextBox* t : {Text1, Text2}) connect(t, &ui::TextBox::KeyPress, this, &frmResSolid4::Filtro_Texto);
  for (ui::TextBox* t : {Text3, txtDato}) {
    connect(t, &ui::TextBox::KeyPress, this, &frmResSolid4::Filtro_Numero);
    connect(t, &ui::TextBox::Change, this, [this, t] { Cuida_Numero(*t); });
  }
}

void frmResSolid4::Form_Load() {
  core::Centra_Forma(*this);
  lblAccion->SetCaption(QString());
  db::Recordset rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa'"),
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString texto =
        rs.Fields(0).Value().toString() + QStringLiteral("  ") + rs.Fields(1).Value().toString();
    icboCATUNID->AddItem(texto);
    icboManejo->AddItem(texto);
  }
}

void frmResSolid4::Form_Unload(int& /*Cancel*/) {
  // The opener and the menu were disabled while this form was open.
  for (const char* nombre : {"frmResSolid3", "frmMenu2"}) {
    try {
      if (ui::Forma* f = ui::Forms::Busca(QLatin1String(nombre))) f->SetEnabled(true);
    } catch (...) {
    }
  }
}

void frmResSolid4::Filtro_Texto(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyBack || KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape) return;
  KeyAscii = core::Valida_Caracter(KeyAscii, 4);
}

void frmResSolid4::Filtro_Numero(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyBack || KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape) return;
  KeyAscii = core::Valida_Caracter(KeyAscii, 10);
}

void frmResSolid4::Cuida_Numero(ui::TextBox& caja) {
  if (!caja.Text().isEmpty() && !core::Es_Numerico(caja.Text())) caja.SetText(QString());
}

void frmResSolid4::Selecciona_Unidad(ui::ComboBox& combo, const QString& abreviatura) {
  for (int i = 0; i < combo.ListCount(); ++i)
    if (Abreviatura_Unidad(combo.List(i)) == abreviatura) {
      combo.SetListIndex(i);
      return;
    }
}

void frmResSolid4::Habilita_Campos_Registro(bool b) {
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, txtDato, icboCATUNID}) w->setEnabled(b);
}

void frmResSolid4::Habilita_Navegacion(bool b) {
  navegacion_ = b;
  for (auto* boton : imgAvance) boton->SetEnabled(b);
  for (auto* t : txtColumna) t->SetEnabled(b);
  for (QWidget* w : std::initializer_list<QWidget*>{Text3, icboManejo, cmdGuardaCambio}) w->setEnabled(b);
}

void frmResSolid4::Botones(bool guardar, bool nuevoModificarEliminar) {
  habilitado_ = {guardar, nuevoModificarEliminar, nuevoModificarEliminar, nuevoModificarEliminar, true};
}

void frmResSolid4::Limpia_Campos() {
  txtDato->SetText(QString());
  Text1->SetText(QString());
  Text2->SetText(QString());
  icboCATUNID->SetListIndex(-1);
}

void frmResSolid4::Muestra_Registro() {
  Limpia_Campos();
  if (origenes_.isEmpty()) {
    habilitado_[0] = true;
    habilitado_[1] = habilitado_[2] = habilitado_[3] = false;
    return;
  }
  if (actual_ < 0 || actual_ >= origenes_.size()) return;
  const Origen& o = origenes_.at(actual_);
  Text1->SetText(o.nombre);
  Text2->SetText(o.direccion);
  txtDato->SetText(o.cantidad);
  if (!o.unidad.isEmpty()) Selecciona_Unidad(*icboCATUNID, o.unidad);
  habilitado_[0] = false;
}

void frmResSolid4::Recarga(std::optional<long long> ubicar) {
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
  agregando_ = false;
}

void frmResSolid4::Inicia_Captura() {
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
  Recarga(std::nullopt);
  Muestra_Registro();
  if (!origenes_.isEmpty()) {
    Estado_Consulta();
  } else {
    Habilita_Campos_Registro(true);
    Botones(true, false);
    Habilita_Navegacion(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, icboManejo, cmdGuardaCambio})
      w->setEnabled(true);
    agregando_ = true;
  }
}

void frmResSolid4::imgAvance_Click(int Index) {
  if (!navegacion_) {
    ui::MsgBox(QString::fromUtf8("Se encuentra editando o agregando información, guarde primero los datos "
                                 "capturados."),
               ui::vbInformation, kNoSeEjecuta);
    return;
  }
  if (!abierto_ || habilitado_[0]) return;
  if (!origenes_.isEmpty()) {
    const int ultimo = int(origenes_.size()) - 1;
    switch (Index) {
      case 0:
        actual_ = 0;
        break;
      case 1:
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

void frmResSolid4::imgComando_Click(int Index) {
  if (Index < 0 || Index > 4) return;
  if (!habilitado_[Index]) {
    static const QStringList kMensajes = {
        QStringLiteral("No se ha detectado la solicitud de agregar o modificar algún registro."),
        QStringLiteral(
            "Se encuentra editando o agregando un registro, no se puede solicitar agregar un registro."),
        QStringLiteral(
            "Se encuentra editando o agregando un registro, no se puede solicitar agregar un registro."),
        QStringLiteral(
            "Se encuentra editando o agregando un registro, no se puede solicitar eliminar un registro."),
        QString()};
    if (!kMensajes.at(Index).isEmpty()) ui::MsgBox(kMensajes.at(Index), ui::vbInformation, kNoSeEjecuta);
    return;
  }
  if (Index == 4) {
    Unload();
    return;
  }
  if (!abierto_) return;
  switch (Index) {
    case 0:
      if (Guarda_Registro()) {
        Muestra_Registro();
        Estado_Consulta();
        imgComando[1]->SetFocus();
      }
      break;
    case 1:
    case 2:
      Botones(true, false);
      if (Index == 1) {
        Text1->SetText(QString());
        Text2->SetText(QString());
        txtDato->SetText(QString());
        icboCATUNID->SetListIndex(-1);
      }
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
        actual_ = int(origenes_.size()) - 1;
        Muestra_Registro();
      }
      break;
    default:
      break;
  }
}

bool frmResSolid4::Guarda_Registro() {
  if (Text1->Text().trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("No se encontraron los siguientes datos:") + kSalto + kSalto +
                   QStringLiteral("Nombre del establecimiento") + kSalto +
                   QString::fromUtf8("No se guardará la información."),
               ui::vbCritical, QString::fromUtf8("No se ejecutará la acción solicitada."));
    return false;
  }
  auto& g = core::G();
  std::optional<long long> clave;
  if (!agregando_ && actual_ >= 0 && actual_ < origenes_.size()) clave = origenes_.at(actual_).clave;
  const long long guardada = Guarda_Origen(g.gdbBase, g.gsReporte[0], Clave_RERE, clave, Text1->Text(),
                                           Text2->Text(), txtDato->Text(), icboCATUNID->Text());
  Recarga(guardada);
  return true;
}

void frmResSolid4::cmdGuardaCambio_Click() {
  auto& g = core::G();
  Guarda_Cantidad_Residuo(g.gdbBase, g.gsReporte[0], Clave_RERE, Text3->Text(), icboManejo->Text());
  if (Text3->Text().trimmed().isEmpty() || icboManejo->Text().isEmpty()) {
    Text3->SetText(QString());
    icboManejo->SetListIndex(-1);
  }
  cmdGuardaCambio->SetEnabled(false);
}

void Registra_Forma_Origenes() {
  core::Registra_Forma(QStringLiteral("frmResSolid4"), [] {
    auto* forma = new frmResSolid4();
    forma->SetLiberarAlDescargar(true);
    return static_cast<ui::Forma*>(forma);
  });
}

}  // namespace zqv::sec4::estatal
