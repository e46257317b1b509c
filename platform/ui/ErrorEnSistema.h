#pragma once
// The one way an error that reaches a window's event handler is reported: the log gets where it
// happened and the error's description, the user the system-error message ("Error en sistema: "
// and the description). The controls and the forms' event hooks report through it whatever a
// handler lets pass, so an error never ends the program; forms call it from their own catch
// blocks rather than composing the message themselves.
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/db/ErrorBD.h"

namespace zqv::ui {

// What a command does to the stored report, declared where its control (a button, a picture) is
// built: a save leaves the user's edits in the window when the file fails under it, to be saved
// again; any other command changed nothing then.
enum class ClaseOrden { Otra, Guardado };
// Declares `control`'s click a command of that kind; a control never declared is of another kind.
void Declara_Orden(QObject* control, ClaseOrden clase);
ClaseOrden Orden_De(const QObject* control);

// What the user is told of a failure of a file itself (held by another program, the disk full, the
// file or its folder read-only, the disk failing): what happened and what to do. `archivo` names a
// file the command writes other than the database (a backup, a picture); empty for the database.
QString Texto_Falla_Archivo(db::FallaArchivo falla, ClaseOrden clase, const QString& archivo = {});
// The same for a failure of the database the error describes: a read-only folder is named.
QString Texto_Falla_Archivo(const db::ErrorBD& e, ClaseOrden clase);
// The title of the box that tells it: its cause.
QString Titulo_Falla_Archivo(db::FallaArchivo falla);
// The one place a command's failure of the file is told: logged with `origen` and the engine's
// words, shown in the program's. False, and nothing shown, for any other error.
bool Informa_Falla_Archivo(const std::exception& e, const QString& origen, ClaseOrden clase);

// Runs a command whose outcome the caller needs (a save a closing waits on, a step of a longer
// command). A failure of the file met anywhere in it, the reads of its checks included, ends it:
// told once as a command of its kind, and false. Any other error is handed to `otroError`, which
// tells it in the window's own words (false), or passes on when there is none.
template <class F>
bool Ejecuta_Orden(ClaseOrden clase, const QString& origen, F&& trabajo) {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
      std::forward<F>(trabajo)();
      return true;
    } else {
      return std::forward<F>(trabajo)();
    }
  } catch (const std::exception& e) {
    if (Informa_Falla_Archivo(e, origen, clase)) return false;
    throw;
  }
}
template <class F, class G>
bool Ejecuta_Orden(ClaseOrden clase, const QString& origen, F&& trabajo, G&& otroError) {
  try {
    return Ejecuta_Orden(clase, origen, std::forward<F>(trabajo));
  } catch (const std::exception& e) {
    std::forward<G>(otroError)(e);
    return false;
  }
}

// The description of an error: the data layer's and the grid's own; for any other error its
// text (the program's own routines carry their description as their text).
QString Descripcion_Error_Sistema(const std::exception& e);

// Logs `origen` (the handler, e.g. "frmMenu2 lblSeccion_Click") with the description, and shows
// "Error en sistema: \n" and the description with the information icon, titled with the
// description. A failure of the file is told as Informa_Falla_Archivo tells it, for a command of
// kind `clase`.
void Informa_Error_Sistema(const std::exception& e, const QString& origen = {},
                           ClaseOrden clase = ClaseOrden::Otra);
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
// The kind of command an event of `emisor` runs: a click on a control declared a save is a save.
ClaseOrden Orden_Del_Evento(const QObject* emisor, const char* evento);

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
    Informa_Error_Sistema(e, Origen_Evento(vivo.data(), evento), Orden_Del_Evento(vivo.data(), evento));
  } catch (...) {
    Informa_Error_Desconocido(Origen_Evento(vivo.data(), evento));
  }
  return false;
}

}  // namespace zqv::ui
