#include "platform/ui/ErrorEnSistema.h"

#include <QWidget>

#include "platform/db/ErrorBD.h"
#include "platform/sys/Bitacora.h"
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
  sys::Escribe_Bitacora(linea.isEmpty() ? kEncabezado.trimmed() : linea);
  MsgBox(kEncabezado + descripcion, vbInformation, descripcion);
}

}  // namespace

QString Descripcion_Error_Sistema(const std::exception& e) {
  if (auto* bd = dynamic_cast<const db::ErrorBD*>(&e)) return bd->Description();
  if (auto* grid = dynamic_cast<const ErrorGrid*>(&e)) return grid->Description();
  return QString::fromUtf8(e.what());
}

void Informa_Error_Sistema(const std::exception& e, const QString& origen) {
  const auto* bd = dynamic_cast<const db::ErrorBD*>(&e);
  Informa(Descripcion_Error_Sistema(e), origen, bd ? bd->Texto_Motor() : QString());
}

void Informa_Error_Desconocido(const QString& origen) { Informa(QString(), origen); }

QString Origen_Evento(const QObject* emisor, const char* evento) {
  const Forma* forma = nullptr;
  for (const QObject* o = emisor; o && !forma; o = o->parent()) forma = qobject_cast<const Forma*>(o);
  QString lugar = QString::fromLatin1(evento);
  if (emisor && emisor != forma) {
    // A control without a name still says what kind of control raised the event.
    QString control = emisor->objectName();
    if (control.isEmpty()) control = QString::fromLatin1(emisor->metaObject()->className());
    lugar = control + QLatin1Char('_') + lugar;
  }
  return forma ? forma->Name() + QLatin1Char(' ') + lugar : lugar;
}

}  // namespace zqv::ui
