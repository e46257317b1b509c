#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/sys/Texto1252.h"
#include "platform/ui/Control.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGridDatos.h"

namespace zqv::ui {

using namespace grid;

namespace {

// Character code of a typed key as the program's key handlers expect it: control keys keep
// their codes, other characters their Windows-1252 code. 0 when the key types nothing.
int CodigoCaracter(const QKeyEvent* evento) {
  auto mods = evento->modifiers();
  int tecla = evento->key();
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
    return tecla - Qt::Key_A + 1;
  QString texto = evento->text();
  if (texto.isEmpty()) {
    switch (tecla) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return 13;
      case Qt::Key_Escape:
        return 27;
      case Qt::Key_Backspace:
        return 8;
      default:
        return 0;
    }
  }
  char16_t ch = texto.at(0).unicode();
  if (ch == 0x7F) return 0;  // Delete types nothing
  if (ch < 0x20) return ch;
  QByteArray bytes = sys::Codifica_1252(texto.left(1));
  return bytes.isEmpty() ? 0 : int(static_cast<unsigned char>(bytes.at(0)));
}

}  // namespace

int EstadoShift(Qt::KeyboardModifiers mods) {
  int res = 0;
  if (mods & Qt::ShiftModifier) res |= FlexGrid::vbShiftMask;
  if (mods & Qt::ControlModifier) res |= FlexGrid::vbCtrlMask;
  if (mods & Qt::AltModifier) res |= FlexGrid::vbAltMask;
  return res;
}

int CodigoTeclaWindows(int tecla, Qt::KeyboardModifiers mods) {
  bool teclado = mods & Qt::KeypadModifier;
  if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) return teclado ? 96 + (tecla - Qt::Key_0) : tecla;
  if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return tecla;
  if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F24) return 112 + (tecla - Qt::Key_F1);
  switch (tecla) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Help:
      return 47;
    case Qt::Key_Menu:
      return 93;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    // Shifted digits of a US layout come with the digit's code.
    case Qt::Key_ParenRight:
      return 48;
    case Qt::Key_Exclam:
      return 49;
    case Qt::Key_At:
      return 50;
    case Qt::Key_NumberSign:
      return 51;
    case Qt::Key_Dollar:
      return 52;
    case Qt::Key_Percent:
      return 53;
    case Qt::Key_AsciiCircum:
      return 54;
    case Qt::Key_Ampersand:
      return 55;
    case Qt::Key_ParenLeft:
      return 57;
    case Qt::Key_Asterisk:
      return teclado ? 106 : 56;
    case Qt::Key_Plus:
      return teclado ? 107 : 187;
    case Qt::Key_Minus:
      return teclado ? 109 : 189;
    case Qt::Key_Period:
      return teclado ? 110 : 190;
    case Qt::Key_Slash:
      return teclado ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
    case Qt::Key_Ntilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    default:
      return 0;
  }
}

// --- Keyboard navigation ---

bool FlexGrid::Datos::FilaVisibleEn(int r) const { return AltoPx(r) > 0; }

bool FlexGrid::Datos::ColVisibleEn(int c) const { return AnchoPx(c) > 0; }

int FlexGrid::Datos::SiguienteFila(int desde, int paso) const {
  for (int r = desde + paso; r >= filasFijas && r < Filas(); r += paso)
    if (FilaVisibleEn(r)) return r;
  return desde;
}

int FlexGrid::Datos::SiguienteCol(int desde, int paso) const {
  for (int c = desde + paso; c >= columnasFijas && c < Cols(); c += paso)
    if (ColVisibleEn(c)) return c;
  return desde;
}

int FlexGrid::Datos::PrimeraFila() const {
  return SiguienteFila(filasFijas - 1, 1) == filasFijas - 1 ? fila : SiguienteFila(filasFijas - 1, 1);
}

int FlexGrid::Datos::UltimaFila() const {
  return SiguienteFila(Filas(), -1) == Filas() ? fila : SiguienteFila(Filas(), -1);
}

int FlexGrid::Datos::PrimeraCol() const {
  return SiguienteCol(columnasFijas - 1, 1) == columnasFijas - 1 ? col : SiguienteCol(columnasFijas - 1, 1);
}

int FlexGrid::Datos::UltimaCol() const {
  return SiguienteCol(Cols(), -1) == Cols() ? col : SiguienteCol(Cols(), -1);
}

// Moves the current cell (or with Shift the end of the selection) for a navigation key.
// False when the key is not a navigation key.
bool FlexGrid::Datos::Navega(int tecla, Qt::KeyboardModifiers mods) {
  if (Filas() <= filasFijas || Cols() <= columnasFijas) return false;
  bool extiende = mods & Qt::ShiftModifier;
  bool ctrl = mods & Qt::ControlModifier;
  int r = extiende ? filaSel : fila, c = extiende ? colSel : col;
  switch (tecla) {
    case Qt::Key_Up:
      r = SiguienteFila(r, -1);
      break;
    case Qt::Key_Down:
      r = SiguienteFila(r, 1);
      break;
    case Qt::Key_Left:
      c = SiguienteCol(c, -1);
      break;
    case Qt::Key_Right:
      c = SiguienteCol(c, 1);
      break;
    case Qt::Key_Home:
      c = PrimeraCol();
      if (ctrl) r = PrimeraFila();
      break;
    case Qt::Key_End:
      c = UltimaCol();
      if (ctrl) r = UltimaFila();
      break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
      int paso = tecla == Qt::Key_PageDown ? 1 : -1;
      for (int n = FilasPorPagina(); n > 0; --n) {
        int siguiente = SiguienteFila(r, paso);
        if (siguiente == r) break;
        r = siguiente;
      }
      break;
    }
    default:
      return false;
  }
  if (extiende) {
    filaSel = r;
    colSel = c;
    MuestraCelda(r, c);
    Repinta();
  } else {
    MueveCelda(r, c, true);
  }
  return true;
}

bool FlexGrid::Datos::CeldaOculta() const {
  return Filas() > filasFijas && col >= columnasFijas && col < Cols() && !ColVisibleEn(col);
}

void FlexGrid::Datos::Tecla_En_Celda_Oculta(int tecla) {
  switch (tecla) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      Navega(tecla, Qt::NoModifier);
      break;
    default:
      return;
  }
  if (!CeldaOculta()) return;
  int c = SiguienteCol(col, 1);
  if (c == col) c = SiguienteCol(col, -1);
  if (c != col) MueveCelda(fila, c, true);
}

// --- Key events ---

void FlexGrid::keyPressEvent(QKeyEvent* evento) {
  Despacha_Evento(this, "KeyDown", [&] {
    // Left there by code, a cell the user cannot see would lay its editor where nothing shows and
    // keep the keyboard in it, and what is typed there is stored nowhere.
    if (d->CeldaOculta()) {
      d->Tecla_En_Celda_Oculta(evento->key());
      evento->accept();
      return;
    }
    int codigo = CodigoTeclaWindows(evento->key(), evento->modifiers());
    if (codigo != 0) {
      emit KeyDown(codigo, EstadoShift(evento->modifiers()));
      // A handler that sets the code to 0 keeps the grid from acting on the key.
      if (codigo != 0) d->Navega(evento->key(), evento->modifiers());
    }
    // The paste is no typed character: its control code would open nothing, and the text copied
    // would be dropped without a word.
    if (evento->matches(QKeySequence::Paste)) {
      evento->accept();
      Pega_En_Celda();
      return;
    }
    int caracter = CodigoCaracter(evento);
    if (caracter != 0) emit KeyPress(caracter);
    evento->accept();
  });
}

void FlexGrid::Pega_En_Celda() {
  if (Row() < FixedRows() || Col() < FixedCols()) return;
  const QString portapapeles = QGuiApplication::clipboard()->text();
  // What the cell's editor could not take whole (several lines, several values) is refused here,
  // with the editor's own message, before anything opens.
  QString sinCodigo;
  const QString texto = Texto_Para_Pegar(portapapeles, false, &sinCodigo);
  if (!sinCodigo.isEmpty()) {
    Avisa_Caracter_Sin_Codigo(sinCodigo);
    return;
  }
  const QString primero = texto.trimmed().left(1);
  if (primero.isEmpty()) return;
  // The cell opens as its first character typed would open it; the editor it opens takes the
  // whole paste in place of that key.
  const Pegado_De_Apertura pegado;
  int tecla = CodigoAnsi(primero.at(0));
  emit KeyPress(tecla);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* evento) {
  Despacha_Evento(this, "KeyUp", [&] {
    if (d->CeldaOculta()) {
      evento->accept();
      return;
    }
    int codigo = CodigoTeclaWindows(evento->key(), evento->modifiers());
    if (codigo != 0) emit KeyUp(codigo, EstadoShift(evento->modifiers()));
    evento->accept();
  });
}

}  // namespace zqv::ui
