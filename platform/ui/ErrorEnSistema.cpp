/*
 * Turns an exception caught at a window's event into a log entry and a message box.
 * Informa_Error_Sistema first offers the error to Informa_Falla_Archivo, which takes only database
 * errors that come from the file itself and words them with a cause and a remedy; whatever it
 * declines goes to Informa as a plain system error. The kind of command, kept as a dynamic
 * property on the control, decides whether the text says the edits are still in the window or that
 * nothing changed.
 */
#include "platform/ui/ErrorEnSistema.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "platform/db/ErrorBD.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/EscrituraArchivo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::ui {

namespace {

const QString kEncabezado = QStringLiteral("Error en sistema: \n");

void Informa(const QString& descripcion, const QString& origen, const QString& motor = QString()) {
  // The log keeps the place and the engine's own words; the message box shows the user only what
  // went wrong, in the program's words.
  QString linea = origen.isEmpty() ? descripcion : origen + QLatin1Char('\n') + descripcion;
  if (!motor.isEmpty()) linea += QStringLiteral(" [") + motor + QLatin1Char(']');
  // With neither origin nor description, as for an unknown error without a place, the heading is
  // logged so that the entry is not blank.
  sys::Escribe_Bitacora(linea.isEmpty() ? kEncabezado.trimmed() : linea);
  MsgBox(kEncabezado + descripcion, vbInformation, descripcion);
}

}  // namespace

// The typed errors are tried first because they carry a QString of their own; what() is read as
// UTF-8, the encoding toStdString gives.
QString Descripcion_Error_Sistema(const std::exception& e) {
  if (auto* bd = dynamic_cast<const db::ErrorBD*>(&e)) return bd->Description();
  if (auto* grid = dynamic_cast<const ErrorGrid*>(&e)) return grid->Description();
  return QString::fromUtf8(e.what());
}

namespace {
const char* const kPropiedadOrden = "zqvClaseOrden";
}

void Declara_Orden(QObject* control, ClaseOrden clase) {
  if (control) control->setProperty(kPropiedadOrden, int(clase));
}

// A control without the property yields an invalid QVariant, whose toInt is 0 and so not Guardado;
// a null control also counts as Otra.
ClaseOrden Orden_De(const QObject* control) {
  return control && control->property(kPropiedadOrden).toInt() == int(ClaseOrden::Guardado)
             ? ClaseOrden::Guardado
             : ClaseOrden::Otra;
}

namespace {

// `que` is what could not be written ("la base de datos", "el archivo …"); `carpeta` the folder it
// lies in, when known.
QString Compone_Falla(db::FallaArchivo falla, ClaseOrden clase, const QString& que, const QString& carpeta) {
  QString causa, remedio;
  switch (falla) {
    case db::FallaArchivo::EnUso:
      causa = QStringLiteral("La base de datos está en uso por otro programa.");
      remedio = QStringLiteral("ciérrelo");
      break;
    case db::FallaArchivo::Lleno:
      causa = sys::Texto_Sin_Espacio(que);
      remedio = QStringLiteral("libere espacio en el disco");
      break;
    case db::FallaArchivo::SoloLectura:
      // Only the first letter is raised, since `que` is written for the middle of a sentence: "la
      // base de datos" becomes "La base de datos es de sólo lectura."
      causa = que.left(1).toUpper() + que.mid(1) + QStringLiteral(" es de sólo lectura.");
      remedio = QStringLiteral("permita escribir en el archivo");
      break;
    case db::FallaArchivo::CarpetaSoloLectura:
      causa = carpeta.isEmpty()
                  ? QStringLiteral("La carpeta de ") + que + QStringLiteral(" es de sólo lectura.")
                  : QStringLiteral("La carpeta ") + QDir::toNativeSeparators(carpeta) +
                        QStringLiteral(" es de sólo lectura.");
      remedio = QStringLiteral("permita escribir en la carpeta");
      break;
    case db::FallaArchivo::EntradaSalida:
    case db::FallaArchivo::Ninguna:
      causa = QStringLiteral("No se pudo leer o escribir ") + que + QStringLiteral(" en el disco.");
      remedio = QStringLiteral("revise el disco");
      break;
  }
  // The remedy is a lower-case clause because it follows a colon here, as in "Sus cambios siguen
  // en la ventana: ciérrelo y vuelva a guardar."
  if (clase == ClaseOrden::Guardado)
    return causa + QStringLiteral(" Sus cambios siguen en la ventana: ") + remedio +
           QStringLiteral(" y vuelva a guardar.");
  return causa + QStringLiteral(" No se cambió nada: ") + remedio + QStringLiteral(" y vuelva a intentarlo.");
}

const QString kLaBase = QStringLiteral("la base de datos");

}  // namespace

QString Texto_Falla_Archivo(db::FallaArchivo falla, ClaseOrden clase, const QString& archivo) {
  if (archivo.isEmpty()) return Compone_Falla(falla, clase, kLaBase, {});
  return Compone_Falla(falla, clase, QStringLiteral("el archivo ") + QDir::toNativeSeparators(archivo),
                       QFileInfo(archivo).absolutePath());
}

QString Texto_Falla_Archivo(const db::ErrorBD& e, ClaseOrden clase) {
  return Compone_Falla(e.Falla(), clase, kLaBase,
                       e.Archivo().isEmpty() ? QString() : QFileInfo(e.Archivo()).absolutePath());
}

QString Titulo_Falla_Archivo(db::FallaArchivo falla) {
  switch (falla) {
    case db::FallaArchivo::EnUso:
      return QStringLiteral("Base de datos en uso");
    case db::FallaArchivo::Lleno:
      return QStringLiteral("Disco lleno");
    case db::FallaArchivo::SoloLectura:
    case db::FallaArchivo::CarpetaSoloLectura:
      return QStringLiteral("No se permite escribir");
    case db::FallaArchivo::EntradaSalida:
    case db::FallaArchivo::Ninguna:
      break;
  }
  return QStringLiteral("Error del disco");
}

bool Informa_Falla_Archivo(const std::exception& e, const QString& origen, ClaseOrden clase) {
  const auto* bd = dynamic_cast<const db::ErrorBD*>(&e);
  // False tells the caller that nothing was logged or shown, so it must report the error itself.
  if (!bd || !bd->DelArchivo()) return false;
  QString linea = origen.isEmpty() ? bd->Description() : origen + QLatin1Char('\n') + bd->Description();
  if (!bd->Texto_Motor().isEmpty()) linea += QStringLiteral(" [") + bd->Texto_Motor() + QLatin1Char(']');
  sys::Escribe_Bitacora(linea);
  MsgBox(Texto_Falla_Archivo(*bd, clase), vbExclamation, Titulo_Falla_Archivo(bd->Falla()));
  return true;
}

void Informa_Error_Sistema(const std::exception& e, const QString& origen, ClaseOrden clase) {
  if (Informa_Falla_Archivo(e, origen, clase)) return;
  // A database error can still arrive here when its cause is not the file; the engine's words then
  // go to the log alone.
  const auto* bd = dynamic_cast<const db::ErrorBD*>(&e);
  Informa(Descripcion_Error_Sistema(e), origen, bd ? bd->Texto_Motor() : QString());
}

void Informa_Error_Desconocido(const QString& origen) { Informa(QString(), origen); }

QString Origen_Evento(const QObject* emisor, const char* evento) {
  const Forma* forma = nullptr;
  // Climbs the parents, starting with the emitter itself, to the nearest form. A null emitter
  // skips the loop and leaves the bare event name as the result.
  for (const QObject* o = emisor; o && !forma; o = o->parent()) forma = qobject_cast<const Forma*>(o);
  QString lugar = QString::fromLatin1(evento);
  if (emisor && emisor != forma) {
    // A control without a name still says what kind of control raised the event.
    QString control = emisor->objectName();
    if (control.isEmpty()) control = QString::fromLatin1(emisor->metaObject()->className());
    lugar = control + QLatin1Char('_') + lugar;
  }
  // A click on lblSeccion inside frmMenu2 gives "frmMenu2 lblSeccion_Click"; an event of the form
  // itself has no control part.
  return forma ? forma->Name() + QLatin1Char(' ') + lugar : lugar;
}

// The declared kind belongs to the click: a LostFocus of a save button is reported as Otra.
ClaseOrden Orden_Del_Evento(const QObject* emisor, const char* evento) {
  return qstrcmp(evento, "Click") == 0 ? Orden_De(emisor) : ClaseOrden::Otra;
}

}  // namespace zqv::ui
