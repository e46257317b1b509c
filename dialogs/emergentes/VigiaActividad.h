#pragma once
// Which window the user is working in, as the pop-up editors see it. The editors live inside
// their opener's window, so the window system's active window alone cannot tell the editor from
// its opener: a pop-up editor that holds the focus counts as a window of its own. Tests install
// a watch of their own to move the activity where they want it.
class QWidget;

namespace zqv::emergentes {

class VigiaActividad {
 public:
  virtual ~VigiaActividad();
  // The pop-up editor holding the focus, else the active top-level window; nullptr when the
  // program has none (another application is active).
  virtual QWidget* VentanaActiva() const = 0;
  // True while a modal window (a message box, a modal form) or a pop-up list (a drop-down's list,
  // a menu) is open. Either takes the activation or the keys only for its time: whatever opened it
  // is still under way beneath it.
  virtual bool Hay_Ventana_Encima() const;

  // The watch in use: the window system's unless another one is installed.
  static VigiaActividad& Actual();
  // Makes `vigia` current and returns the one it replaces; nullptr puts back the default.
  static VigiaActividad* Instala(VigiaActividad* vigia);
};

// Marks a widget as a pop-up editor, a window of its own for the watch.
void Marca_Como_Emergente(QWidget& editor);

}  // namespace zqv::emergentes
