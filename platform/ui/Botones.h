#pragma once
// Command buttons, option buttons and check boxes. Setting Value from code raises Click, as a
// click would: an option button when it becomes selected, a check box whenever its value changes.
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class CommandButton : public Control<CommandButton, QPushButton> {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  void SetPicture(const QPixmap& imagen);
  // Value = True clicks the button from code.
  void SetValue(bool b);
  bool Default() const { return isDefault(); }
  void SetDefault(bool b) { setDefault(b); }
  // The button that Esc clicks on its form.
  bool Cancel() const { return cancela_; }
  void SetCancel(bool b) { cancela_ = b; }

 signals:
  ZQV_EVENTOS_CONTROL

 private:
  bool cancela_ = false;
};

class OptionButton : public Control<OptionButton, QRadioButton> {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  bool Value() const { return isChecked(); }
  // True selects it (clearing its siblings) and raises Click; False clears it without event.
  void SetValue(bool b);

 signals:
  ZQV_EVENTOS_CONTROL
};

class CheckBox : public Control<CheckBox, QCheckBox> {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  // vbUnchecked, vbChecked or vbGrayed.
  int Value() const;
  void SetValue(int v);

 signals:
  ZQV_EVENTOS_CONTROL
};

// One command of a window's row of command buttons.
struct Comando {
  Comando(QString nombre_, QString texto_ = {}, QString ayuda_ = {}, std::function<void()> accion_ = {},
          ClaseOrden clase_ = ClaseOrden::Otra, int indice_ = -1, QPixmap imagen_ = {})
      : nombre(std::move(nombre_)),
        texto(std::move(texto_)),
        ayuda(std::move(ayuda_)),
        accion(std::move(accion_)),
        clase(clase_),
        indice(indice_),
        imagen(std::move(imagen_)) {}

  QString nombre;  // the button's object name; the elements of a control array share one
  QString texto;   // its caption; empty for a button that shows a picture
  QString ayuda;   // its tooltip; empty for none
  // What a click runs; none when the window connects the button itself.
  std::function<void()> accion;
  // Declared here, where the command is built: a save keeps the user's edits in the window when
  // the file fails under it (see ClaseOrden).
  ClaseOrden clase = ClaseOrden::Otra;
  int indice = -1;  // its element of a control array; -1 for none
  QPixmap imagen;   // a picture of its own; none for none
};

// Where a row of buttons lies, in twips: the first at (izquierda, arriba), each `ancho` by `alto`,
// one every `paso` to the right.
struct FilaComandos {
  int izquierda, arriba, paso, ancho, alto;
};

// The one builder of a window's command buttons: each command of the list built on `padre`, in
// that order, laid out along `fila` when given (the window lays them out itself otherwise).
std::vector<CommandButton*> Crea_Comandos(QWidget* padre, const std::optional<FilaComandos>& fila,
                                          const std::vector<Comando>& comandos);

// Where the five commands of a table window go, and what each runs (none: the window connects it).
struct BotonesTabla {
  CommandButton** guardar;
  CommandButton** agregar;
  CommandButton** eliminar;
  CommandButton** cancelar;
  CommandButton** cerrar;
};
struct AccionesTabla {
  std::function<void()> guardar, agregar, eliminar, cancelar, cerrar;
};
// The five commands of a table window along `fila`, in this order: cmdGuardar (its save),
// cmdAgregar (`agregar` names it), cmdEliminar, cmdCancelar and cmdCerrar. Their names are their
// captions with `conTexto`, else their tooltips, the buttons showing their standard pictures.
void Crea_Comandos_Tabla(QWidget* padre, const FilaComandos& fila, const BotonesTabla& botones,
                         const AccionesTabla& acciones = {}, const QString& agregar = QStringLiteral("Agregar"),
                         bool conTexto = false);

}  // namespace zqv::ui
