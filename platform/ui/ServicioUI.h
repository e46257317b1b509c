#pragma once
// Everything that would block, wait for a person or leave the program goes through the one
// current UI service: message and input boxes, modal forms, file and folder pickers, opening
// documents, the clipboard, window opacity, printing a window, pop-up menus, the mouse pointer,
// letting pending events run and ending the program. Tests install a scripted service so that
// no test ever waits on a real dialog.
#include <QPoint>
#include <functional>
#include <QString>
#include <QStringList>

class QWidget;

namespace zqv::ui {

class Forma;

// Buttons of a message box.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Mouse pointers of Screen.MousePointer.
constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;
constexpr int vbCustom = 99;

inline int BotonesDe(int estilo) { return estilo & 0x0F; }
inline int IconoDe(int estilo) { return estilo & 0x70; }
// The answers a message box of that style offers, in order.
QList<int> RespuestasDe(int estilo);
// The answer of the default button (Enter), and the answer Esc or closing gives (0: none).
int RespuestaPorDefecto(int estilo);
int RespuestaDeEscape(int estilo);
// The title a message box shows: an empty title becomes the program's name.
QString TituloMensaje(const QString& titulo);

// A file picker as the forms prepare one. Filter as the forms write it:
// "Vormelia (*.zqv)|*.zqv|Todos (*.*)|*.*".
struct DialogoArchivo {
  QString titulo;
  QString filtro;
  int indiceFiltro = 1;  // from 1, as the forms count it
  QString carpetaInicial;
  QString nombreArchivo;  // proposed name, with or without folder
  QString extensionPorDefecto;
  bool confirmaSobrescribir = true;
};
// The filter of the forms turned into Qt's ("Vormelia (*.zqv);;Todos (*.*)").
QString FiltroQt(const QString& filtro);

struct RespuestaEntrada {
  QString texto;
  bool cancelado = false;
};
// What an input box's field takes, as a text box of a form takes it: at most `largo` characters
// (0: no length of its own), each typed or pasted character through `filtro` first (a KeyPress
// handler, which refuses a key by setting it to 0 and says why). A key past the length is refused
// with the box's length message.
struct ReglaEntrada {
  int largo = 0;
  std::function<void(int& KeyAscii)> filtro;
  bool Vacia() const { return largo <= 0 && !filtro; }
};

class ServicioUI {
 public:
  virtual ~ServicioUI();

  // The service in use; the Qt dialogs unless another one is installed.
  static ServicioUI& Actual();
  // Makes `servicio` current and returns the one it replaces; nullptr puts back the Qt dialogs.
  static ServicioUI* Instala(ServicioUI* servicio);

  // Message box: answers vbOK .. vbNo.
  virtual int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = {}) = 0;
  // Input box; Cancel gives an empty text and cancelado. Its field takes what `regla` says.
  virtual RespuestaEntrada InputBox(const QString& texto, const QString& titulo = {},
                                    const QString& porDefecto = {}, const ReglaEntrada& regla = {}) = 0;
  // Shows the form modally: returns once the form is hidden or unloaded.
  virtual void MostrarModal(Forma& forma) = 0;
  // Pickers: the chosen path, or an empty text when the user cancels.
  virtual QString AbreArchivo(const DialogoArchivo& d) = 0;
  virtual QString GuardaArchivo(const DialogoArchivo& d) = 0;
  virtual QString EligeCarpeta(const QString& titulo, const QString& carpetaInicial = {}) = 0;
  // Colour dialog preset to `inicial` (a Windows colour); false when cancelled.
  virtual bool EligeColor(long inicial, long& elegido) = 0;
  // A pop-up menu at a global position: the index of the chosen entry, -1 when none.
  virtual int MenuEmergente(const QStringList& opciones, const QPoint& posicionGlobal) = 0;
  // Opens a document, folder or web page with the desktop's handler; false when it cannot.
  virtual bool AbreDocumento(const QString& rutaOUrl) = 0;
  virtual QString Portapapeles() = 0;
  virtual void SetPortapapeles(const QString& texto) = 0;
  virtual void LimpiaPortapapeles() = 0;
  // Window opacity, 0 transparent to 255 opaque; nothing happens where the window system
  // offers none. True when the call was taken.
  virtual bool Opacidad(QWidget* ventana, int alfa) = 0;
  // Prints the window's image on the default printer; false when it could not.
  virtual bool ImprimeVentana(QWidget* ventana) = 0;
  virtual int PunteroRaton() const = 0;
  virtual void SetPunteroRaton(int puntero) = 0;
  // Lets pending window events run.
  virtual void PermiteEventos() = 0;
  // Ends the program with that exit code. The Qt service does not return; a scripted one
  // does, so callers return right after.
  virtual void Termina(int codigo) = 0;
};

// Installs a service for one scope and puts the previous one back.
class InstalaServicioUI {
 public:
  explicit InstalaServicioUI(ServicioUI* s) : previo_(ServicioUI::Instala(s)) {}
  ~InstalaServicioUI() { ServicioUI::Instala(previo_); }
  InstalaServicioUI(const InstalaServicioUI&) = delete;
  InstalaServicioUI& operator=(const InstalaServicioUI&) = delete;

 private:
  ServicioUI* previo_;
};

// How many messages MsgBox has shown since the program started: a key filter's refusal is told
// apart from a silent one by it.
int Mensajes_Mostrados();
void Cuenta_Mensaje();

// While it lives, the messages that ask nothing (an OK button alone) wait, to be shown together by
// Muestra, in the order given: a command that holds the database for writing tells the user what
// it found once it has let the file go, so that no window waits on the user meanwhile. A question
// is asked at once. Nested, the outermost shows them all.
class MensajesEnEspera {
 public:
  MensajesEnEspera();
  ~MensajesEnEspera();
  MensajesEnEspera(const MensajesEnEspera&) = delete;
  MensajesEnEspera& operator=(const MensajesEnEspera&) = delete;
  // Shows the messages held so far (the outermost holder only); none is lost when it is not called.
  void Muestra();
  // True, the message held, while a holder lives and the message asks nothing.
  static bool Retiene(const QString& texto, int estilo, const QString& titulo);
  // How many messages this holder holds, and the one of them alone kept where several said one
  // thing (each key of a paste refused for one reason): the others are dropped.
  qsizetype Retenidos() const { return mensajes_.size(); }
  void Deja_Solo(qsizetype i);

 private:
  MensajesEnEspera* anterior_;
  struct Mensaje {
    QString texto;
    int estilo;
    QString titulo;
  };
  QList<Mensaje> mensajes_;
};

// Short forms for the calls the forms make most.
inline int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = {}) {
  if (MensajesEnEspera::Retiene(texto, estilo, titulo)) return vbOK;
  Cuenta_Mensaje();
  return ServicioUI::Actual().MsgBox(texto, estilo, titulo);
}
inline void DoEvents() { ServicioUI::Actual().PermiteEventos(); }

// Guards a handler that lets pending events run against being entered again meanwhile.
class GuardaReentrada {
 public:
  explicit GuardaReentrada(bool& enCurso) : enCurso_(enCurso), entro_(!enCurso) { enCurso_ = true; }
  ~GuardaReentrada() {
    if (entro_) enCurso_ = false;
  }
  // False when the handler was already running: the caller returns at once.
  bool Entro() const { return entro_; }
  GuardaReentrada(const GuardaReentrada&) = delete;
  GuardaReentrada& operator=(const GuardaReentrada&) = delete;

 private:
  bool& enCurso_;
  bool entro_;
};

}  // namespace zqv::ui
