#pragma once
// The frame shared by the pop-up editors of the waste grids. An opener creates a new editor for
// every opening and forgets it; the editor keeps the opener form and its grid, lays itself under
// the grid's current cell inside the opener's window (a frameless child, so the window system
// never decides where it goes), writes every accepted change straight into that cell, and
// unloads itself, writing nothing more, when it is no longer the active window, when a panel or
// its close button says so, or, once finished into the cell, when its opener closes or runs a
// command. It then deletes itself.
//
// An editor's opening runs: Prepara (focus watch off, opener and grid kept), the editor's own
// panel step (show a panel, size the editor, fill and read), a Coloca_… placement, Muestra
// (show, watch on, active window recorded), and its own focus step.
#include <QPointer>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Timer.h"

namespace zqv::emergentes {

class EditorEmergente : public ui::Forma {
  Q_OBJECT
 public:
  // The fade-in's steps (of 255) are counted but not drawn: an editor is a child of the opener's
  // window, which has no opacity of its own to give it, and an opacity effect on it leaves it,
  // with its lists, undrawn on a real display.
  static constexpr int kAlfaFinal = 225;
  static constexpr int kPasoAlfa = 6;
  static constexpr int kIntervaloFade = 5;
  static constexpr int kIntervaloVigia = 30;
  // How far the editors without a fade overlap the cell's lower part.
  static constexpr int kTraslapeCelda = 220;

  // `desvanece`: the editor fades in after it is shown.
  EditorEmergente(const QString& nombre, bool desvanece);
  ~EditorEmergente() override;

  // Loads the editor, turns the focus watch off, keeps the opener and its grid and moves the
  // editor into the grid's window. Returns false (and unloads) when the grid has no window.
  bool Prepara(ui::Forma& origen, ui::FlexGrid& grid);
  // The same for an editor opened under a control rather than a cell: the opener is kept (no
  // grid), and the editor goes under the control, as wide as it.
  bool Prepara_Bajo_Control(ui::Forma& origen, QWidget& control);

  // The editor's top-left corner on the current cell's bottom-left corner, raised by `sube`
  // twips. An editor that would leave the opener's window is moved back inside it, above the
  // cell when there is room there.
  void Coloca_Bajo_Celda(int sube = 0);
  // The editor's right edge on the right edge of the current cell (a column `anchoColumna` wide).
  void Coloca_Bajo_Celda_Derecha(int anchoColumna);

  // Shows the editor, turns the focus watch on and records the active window.
  void Muestra();

  // Unloads the editor; nothing is written. Safe to call at any point, also before Prepara.
  // Editors that must hide a panel first (so that emptying it writes nothing) do so and call this.
  virtual void Done();
  // The close button's way out: hidden first, then unloaded.
  void Cierra();

  ui::Forma* MyParentForm() const { return origen_; }
  ui::FlexGrid* MyParentGrid() const { return grid_; }
  QWidget* MyActiveWindow() const { return ventanaActiva_; }

  // The opener's current cell; writing is skipped once the grid is gone.
  QString Texto_Celda() const;
  void Escribe_Celda(const QString& texto);
  // Moves the opener's grid one column to the right (Enter in several panels).
  void Avanza_Columna();

  int Alfa() const { return alfa_; }
  ui::Timer& FocusChecker() { return focusChecker_; }
  ui::Timer& Timer1() { return timer1_; }

  // The key that opened the editor from the opener's cell, handed on by the opener once the
  // editor is shown: typed into the box the opening gave the focus, through that box's own rules,
  // in place of what it held, as typing on a cell types into its editor; on a list it starts the
  // list's type-ahead. Enter types nothing, and an editor whose opening named no such control
  // (a grid of transfers) takes none. Only the first call after an opening counts.
  void Teclea_Apertura(int KeyAscii);

  // A command of the opener is about to read its cells, or the opener is closing: the editor's own
  // open cell editor is finished, then the editor closes as a click on the opener closes it, so
  // that the command (or the opener's question) reads what the editor keeps for its closing. False
  // when the editor's own rule kept it open.
  bool Termina_Para_Comando() override;

  // Ticks of the timers, public so a test can step them.
  void Timer1_Timer();
  void FocusChecker_Timer();

 protected:
  // The box or list of the panel just shown that takes the opening key.
  void Control_Apertura(QWidget* control) { controlApertura_ = control; }

  // Arms the fade. Editors that load more of their own call this first.
  void Form_Load() override;
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  bool Adopta(ui::Forma& origen, QWidget& ventana);
  void Coloca(int izquierda, int arriba, int arribaCelda);

  bool desvanece_;
  QPointer<ui::Forma> origen_;
  QPointer<ui::FlexGrid> grid_;
  QPointer<QWidget> ventanaActiva_;
  int alfa_ = 0;
  // Ticks of the focus watch still allowed for the activation to come back after a modal window
  // or a pop-up list closed.
  static constexpr int kTicksTrasVentana = 10;
  int ticksTrasVentana_ = 0;
  ui::Timer focusChecker_;
  ui::Timer timer1_;
  QPointer<QWidget> controlApertura_;
};

}  // namespace zqv::emergentes
