#pragma once
// The one way an error that reaches a window's event handler is reported: the log gets where it
// happened and the error's description, the user the system-error message ("Error en sistema: "
// and the description). The controls and the forms' event hooks report through it whatever a
// handler lets pass, so an error never ends the program; forms call it from their own catch
// blocks rather than composing the message themselves.
#include <QPointer>
#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/db/ErrorBD.h"

namespace zqv::ui {

// What the user is told of a failure of the database file itself (held by another program, the
// disk full, the file read-only, the disk failing): what happened and what to do. `guardando`
// says the command was a save whose edits stay in the window; otherwise nothing was changed.
QString Texto_Falla_Archivo(db::FallaArchivo falla, bool guardando = true);
// For an error that is a failure of the file: logs it with `origen` and shows its text; false,
// and nothing shown, for any other error.
bool Informa_Falla_Archivo(const std::exception& e, const QString& origen = {}, bool guardando = true);

// Runs a save command, whose result (if any) it returns. A failure of the file met anywhere in it,
// the reads of its checks before the writing included, is told as a save's (the edits stay in the
// window) and ends it with false; any other error passes on.
template <class F>
bool Comando_Guardado(const QString& origen, F&& guarda) {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
      std::forward<F>(guarda)();
      return true;
    } else {
      return std::forward<F>(guarda)();
    }
  } catch (const std::exception& e) {
    if (Informa_Falla_Archivo(e, origen, true)) return false;
    throw;
  }
}

// The description of an error: the data layer's and the grid's own; for any other error its
// text (the program's own routines carry their description as their text).
QString Descripcion_Error_Sistema(const std::exception& e);

// Logs `origen` (the handler, e.g. "frmMenu2 lblSeccion_Click") with the description, and shows
// "Error en sistema: \n" and the description with the information icon, titled with the
// description. A failure of the file is told as Informa_Falla_Archivo tells it, with nothing
// changed.
void Informa_Error_Sistema(const std::exception& e, const QString& origen = {}, bool guardando = false);
// The same for an error of no known kind.
void Informa_Error_Desconocido(const QString& origen = {});

// Runs `trabajo`; an error it lets pass is reported as above and goes no further. False when
// the work failed.
template <class F>
bool Atiende_Error_Sistema(const QString& origen, F&& trabajo) {
  try {
    std::forward<F>(trabajo)();
    return true;
  } catch (const std::exception& e) {
    Informa_Error_Sistema(e, origen);
  } catch (...) {
    Informa_Error_Desconocido(origen);
  }
  return false;
}

// "<form> <control>_<evento>" for an event raised by `emisor` (a control, or the form itself).
QString Origen_Evento(const QObject* emisor, const char* evento);
// Whether a click on `emisor` is a window's save command: its Guardar button, by name or caption.
// A failure of the file anywhere in such a command leaves the edits in the window, to be saved
// again, and the user is told so.
bool Es_Orden_Guardar(const QObject* emisor, const char* evento);

// Atiende_Error_Sistema for the platform's own event dispatch: the place is only worked out
// when the handler failed, so the many mouse and key events cost nothing more.
template <class F>
bool Despacha_Evento(QObject* emisor, const char* evento, F&& trabajo) {
  // The handler may have destroyed the control (or its form) before it failed.
  QPointer<QObject> vivo(emisor);
  try {
    std::forward<F>(trabajo)();
    return true;
  } catch (const std::exception& e) {
    Informa_Error_Sistema(e, Origen_Evento(vivo.data(), evento), Es_Orden_Guardar(vivo.data(), evento));
  } catch (...) {
    Informa_Error_Desconocido(Origen_Evento(vivo.data(), evento));
  }
  return false;
}

}  // namespace zqv::ui
