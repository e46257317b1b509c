/*
 * Builds the push buttons, option buttons and check boxes, and lays out rows of command buttons
 * from lists of commands. A user's click arrives as Qt's clicked signal and becomes the control's
 * Click only once Termina_Editor_Antes_De agrees, passing through Despacha_Evento. A value set
 * from code emits Click directly, without those two steps. The row builder connects each command's
 * action to Click, so both paths run it.
 */
#include "platform/ui/Botones.h"

#include "platform/ui/EditorAbierto.h"
#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

CommandButton::CommandButton(QWidget* parent, const QString& nombre, const QString& caption)
    : Control(parent) {
  setObjectName(nombre);
  setText(caption);
  // In a dialog, an auto-default button would answer Enter whenever it had the focus; with this
  // off, that takes SetDefault.
  setAutoDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (Termina_Editor_Antes_De(*this)) Despacha_Evento(this, "Click", [this] { emit Click(); });
  });
}

void CommandButton::SetPicture(const QPixmap& imagen) {
  setIcon(QIcon(imagen));
  setIconSize(imagen.size());
}

void CommandButton::SetValue(bool b) {
  if (b) emit Click();
}

OptionButton::OptionButton(QWidget* parent, const QString& nombre, const QString& caption) : Control(parent) {
  setObjectName(nombre);
  setText(caption);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (Termina_Editor_Antes_De(*this)) Despacha_Evento(this, "Click", [this] { emit Click(); });
  });
}

void OptionButton::SetValue(bool b) {
  if (b == isChecked()) return;
  if (!b) {
    // An exclusive radio button cannot be cleared directly; the forms clear options from code.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
    return;
  }
  // setChecked raises toggled but not clicked, so the constructor's handler stays quiet and Click
  // is raised once, by the next line.
  setChecked(true);
  emit Click();
}

CheckBox::CheckBox(QWidget* parent, const QString& nombre, const QString& caption) : Control(parent) {
  setObjectName(nombre);
  setText(caption);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (Termina_Editor_Antes_De(*this)) Despacha_Evento(this, "Click", [this] { emit Click(); });
  });
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked:
      return vbChecked;
    case Qt::PartiallyChecked:
      return vbGrayed;
    default:
      return vbUnchecked;
  }
}

void CheckBox::SetValue(int v) {
  // Setting the value it already has raises no Click, so a Click handler that sets the same value
  // again does not loop.
  if (v == Value()) return;
  if (v == vbGrayed) setTristate(true);
  setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  emit Click();
}

std::vector<CommandButton*> Crea_Comandos(QWidget* padre, const std::optional<FilaComandos>& fila,
                                          const std::vector<Comando>& comandos) {
  std::vector<CommandButton*> botones;
  botones.reserve(comandos.size());
  int izquierda = fila ? fila->izquierda : 0;
  for (const Comando& c : comandos) {
    auto* b = new CommandButton(padre, c.nombre, c.texto);
    if (c.indice >= 0) b->SetIndex(c.indice);
    if (!c.ayuda.isEmpty()) b->SetToolTipText(c.ayuda);
    if (!c.imagen.isNull()) b->SetPicture(c.imagen);
    if (fila) {
      b->Move(izquierda, fila->arriba, fila->ancho, fila->alto);
      // The step is paso alone, whatever the width: from 100 with a paso of 1300, buttons start at
      // 100, 1400 and 2700.
      izquierda += fila->paso;
    }
    Declara_Orden(b, c.clase);
    // With the button as context, the connection ends when the button is destroyed.
    if (c.accion) QObject::connect(b, &CommandButton::Click, b, c.accion);
    botones.push_back(b);
  }
  return botones;
}

void Crea_Comandos_Tabla(QWidget* padre, const FilaComandos& fila, const BotonesTabla& botones,
                         const AccionesTabla& a, const QString& agregar, bool conTexto) {
  // The same word becomes caption or tooltip, and the other stays empty.
  const auto comando = [conTexto](const char* nombre, const QString& texto, const std::function<void()>& accion,
                                  ClaseOrden clase = ClaseOrden::Otra) {
    return Comando(QString::fromLatin1(nombre), conTexto ? texto : QString(), conTexto ? QString() : texto, accion,
                   clase);
  };
  // The indices below follow this list's order, so a command moved here must move there too. Every
  // pointer in botones is written through and must not be null.
  const auto b = Crea_Comandos(
      padre, fila,
      {comando("cmdGuardar", QStringLiteral("Guardar"), a.guardar, ClaseOrden::Guardado),
       comando("cmdAgregar", agregar, a.agregar), comando("cmdEliminar", QStringLiteral("Eliminar"), a.eliminar),
       comando("cmdCancelar", QStringLiteral("Cancelar"), a.cancelar),
       comando("cmdCerrar", QStringLiteral("Cerrar"), a.cerrar)});
  *botones.guardar = b[0];
  *botones.agregar = b[1];
  *botones.eliminar = b[2];
  *botones.cancelar = b[3];
  *botones.cerrar = b[4];
}

}  // namespace zqv::ui
