#pragma once
// Base of every window of the program. A form is loaded once (Form_Load), shown modeless or
// modally, hidden, and unloaded (ConsultaCierre, then Form_Unload; a Cancel keeps it loaded).
// Loaded forms are listed in Forms, in load order. Geometry is in twips: Left/Top/Width/Height
// are the outer window (inside the main frame's area for its child windows), ScaleWidth and
// ScaleHeight the client area. An error that a form hook run by a window event (Form_Activate,
// Form_Resize, Form_KeyPress, an unload asked through the window) lets pass is reported
// through Informa_Error_Sistema and ends only that event.
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/ui/Control.h"

class QMdiSubWindow;

namespace zqv::ui {

// Why a form is being unloaded.
constexpr int vbFormControlMenu = 0;
constexpr int vbFormCode = 1;
constexpr int vbAppWindows = 2;
constexpr int vbAppTaskManager = 3;
constexpr int vbFormMDIForm = 4;
constexpr int vbFormOwner = 5;

constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

class MarcoMDI;

class Forma : public QWidget {
  Q_OBJECT
 public:
  // `hijaMDI`: the form lives inside the main frame when one exists.
  explicit Forma(const QString& nombre, bool hijaMDI = false, QWidget* parent = nullptr);
  ~Forma() override;

  QString Name() const { return objectName(); }
  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& c) { setWindowTitle(c); }
  bool MDIChild() const { return hijaMDI_; }
  bool Cargada() const { return cargada_; }
  // True from the start of an unload until it is carried out or cancelled.
  bool Descargando() const { return descargando_; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& t) { tag_ = t; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  void Move(int left, int top, int ancho = -1, int alto = -1);
  int ScaleWidth() const;
  int ScaleHeight() const;

  // Loads the form (Form_Load runs once per load) without showing it.
  void Load();
  // Shows it modeless, loading it first; a child of the main frame is shown inside it.
  void Show();
  // Shows it modally through the UI service; returns once it is hidden or unloaded.
  void ShowModal();
  void Hide();
  // Unloads it, its pop-ups first, once ConsultaCierre agreed; false when it or Form_Unload
  // cancelled, and then everything stays open as it was.
  bool Unload(int modo = vbFormCode);
  // The one step before any closing of the window (its own buttons, its close box, its opener
  // closing, the program's exit): the open cell editor is finished, the window's pop-ups are asked
  // (the last opened first), then Form_QueryUnload, then, for a window with a save of its own whose
  // contents differ from what is stored, "¿Desea Guardar los Cambios?" (Sí saves and goes on only
  // when nothing is left unsaved, No drops the edits, Cancelar stays). Leaves the window loaded
  // whatever the answer; false when it or one of its pop-ups is to stay. Within a CierreConsultado
  // a window that agreed is not asked again.
  bool ConsultaCierre(int modo = vbFormCode);

  // Unloads it at once without asking: for a window whose edits the user already answered for in
  // its own words, or a pop-up whose record its opener deleted or moved, where nothing is left that
  // its edits could be stored to. Its pop-ups go the same way.
  bool Descarta() { return Descarga(vbFormOwner, false); }

  // A window with a save of its own names it: `hayCambios` tells whether what it shows differs
  // from what is stored, `guarda` stores it (the answer Sí).
  void Pide_Guardar_Al_Cerrar(std::function<bool()> hayCambios, std::function<void()> guarda);
  // The window named a save of its own (every window with a Guardar does).
  bool Guarda_Al_Cerrar() const { return bool(hayCambios_); }
  // What it shows differs from what is stored; false for a window without a save of its own.
  bool Hay_Cambios_Sin_Guardar() const;
  // The same question, asked now before the window switches what it shows or reloads: true when
  // it may go on (nothing unsaved, Sí stored it all, or No).
  bool Pregunta_Cambios();

  // The window was opened from `abridor`'s cell or button and belongs to it: `abridor`'s closing
  // asks it first and closes it with itself, a command of `abridor` finishes it first
  // (Termina_Para_Comando), and it stays above `abridor` in the main frame. An opener destroyed
  // while loaded takes its pop-ups with it, unasked.
  void Abierta_Desde(Forma& abridor);
  Forma* Abridor() const { return abridor_; }
  // The loaded windows opened from this one, in the order they were opened.
  QList<Forma*> Emergentes() const;
  // A command of the opener is about to read its cells: a pop-up that writes into them (a cell's
  // pop-up editor) finishes what it holds into the cell and closes; false when its own rule kept
  // it open. A window with a save of its own writes nothing there and is left as it is.
  virtual bool Termina_Para_Comando() { return true; }
  // Delete the object once it is unloaded (for forms that nobody else holds).
  void SetLiberarAlDescargar(bool b) { liberar_ = b; }

  bool Visible() const;
  void SetVisible(bool b) { b ? Show() : Hide(); }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool b);
  int WindowState() const;
  void SetWindowState(int estado);
  void SetFocus();
  void SetIcon(const QIcon& icono);
  // Form_KeyPress and Form_KeyDown see the keys of every control of the form first.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool b) { keyPreview_ = b; }
  bool EsModal() const { return modal_; }
  // True while FormaOcupada marks work under way (a long fill that lets pending events run).
  // A close asked through the window meanwhile waits and is carried out once the work ends,
  // so the work never sees the form unloaded under it.
  bool Ocupada() const { return ocupada_ > 0; }

  // The window that carries the form on screen: its sub-window in the main frame, or itself.
  QWidget* Ventana() const;
  QMdiSubWindow* SubVentana() const { return sub_; }

  // Used by the UI service to show the form as a modal window.
  void MuestraModalInterno();
  void TerminaModalInterno();

 signals:
  // After the form was unloaded.
  void Descargada();
  // When the form was hidden (by Hide, or its window closed).
  void Oculta();

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  // What a window does before it is asked about its edits or closed (a busy window refuses, an
  // editor of its own is hidden); Cancel keeps it open. The question itself is ConsultaCierre's.
  virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
  virtual void Form_Unload(int& Cancel) {}
  virtual void Form_KeyPress(int& KeyAscii) {}
  virtual void Form_KeyDown(int& KeyCode, int Shift) {}

  // Before the form itself unloads: the main frame unloads its child windows here.
  virtual bool DescargaDependientes(int modo) { return true; }

  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class MarcoMDI;
  friend class FormaOcupada;
  void Activada();
  void TerminaOcupacion();
  // Form_Load failed on the file: the window goes unasked, whatever its own unloading meets.
  void Abandona_Carga();
  // What every unload does once the window goes: out of the loaded windows and the frame, hidden,
  // and off its opener's pop-ups.
  void Sale_De_Cargadas();
  // Unload's work; `consulta`: ConsultaCierre first (a pop-up whose opener was destroyed goes
  // unasked).
  bool Descarga(int modo, bool consulta);
  // Deletes the unloaded window once no message box it raised is still open.
  void Libera();
  bool Consulta(int modo);
  // The pop-ups of the main frame stay above their opener when it comes in front.
  void Sube_Emergentes();
  void ColocaEnMarco();
  void QuitaDeMarco();
  // A child of the main frame moved or sized by the program is kept whole inside the frame.
  void AjustaDentroDelMarco();
  // How much wider and taller the client area must be to show the controls laid out within
  // `diseno` whole.
  QSize FaltaParaControles(const QSize& diseno) const;
  QSize Bordes() const;
  void AjustaExterior();

  bool hijaMDI_;
  bool cargada_ = false;
  bool cargando_ = false;
  bool descargando_ = false;
  bool modal_ = false;
  bool liberar_ = false;
  bool keyPreview_ = false;
  int ocupada_ = 0;
  bool cierrePendiente_ = false;
  QString tag_;
  std::function<bool()> hayCambios_;
  std::function<void()> guarda_;
  QPointer<Forma> abridor_;
  QList<QPointer<Forma>> emergentes_;
  QMdiSubWindow* sub_ = nullptr;
  TwipsRecordados left_, top_, width_, height_;
};

// Marks a form busy while it lives (see Forma::Ocupada); nests.
//   ui::FormaOcupada ocupada(*this);
class FormaOcupada {
 public:
  explicit FormaOcupada(Forma& forma);
  ~FormaOcupada();
  FormaOcupada(const FormaOcupada&) = delete;
  FormaOcupada& operator=(const FormaOcupada&) = delete;

 private:
  QPointer<Forma> forma_;
};

// While one lives, a window that ConsultaCierre asked and that agreed is not asked again when it is
// then closed: a closing that concerns several windows (the program's exit, an opener with pop-ups,
// a page asked while it is still shown and then hidden to go) asks every one before any goes, and
// closes them as the user answered. Scopes nest; the outermost one forgets the answers.
class CierreConsultado {
 public:
  CierreConsultado();
  ~CierreConsultado();
  CierreConsultado(const CierreConsultado&) = delete;
  CierreConsultado& operator=(const CierreConsultado&) = delete;
};

// The loaded forms, in load order.
class Forms {
 public:
  static QList<Forma*> Todas();
  static int Count();
  static Forma* Item(int i);
  // Finds a loaded form by name, without regard to case; nullptr when none.
  static Forma* Busca(const QString& nombre);
  // Unloads every loaded form but `excepto`, the last loaded first; the number that refused.
  static int DescargaTodas(Forma* excepto = nullptr, int modo = vbFormCode);
  // The form that is active now (the last one shown or given the focus); nullptr when none.
  static Forma* Activa();
};

}  // namespace zqv::ui
