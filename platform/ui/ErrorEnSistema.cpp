#include "platform/ui/ErrorEnSistema.h"

#include <QAbstractButton>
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

QString Texto_Falla_Archivo(db::FallaArchivo falla, bool guardando) {
  QString causa, remedio;
  switch (falla) {
    case db::FallaArchivo::EnUso:
      causa = QStringLiteral("La base de datos está en uso por otro programa.");
      remedio = QStringLiteral("ciérrelo");
      break;
    case db::FallaArchivo::Lleno:
      causa = QStringLiteral("No hay espacio suficiente en el disco para la base de datos.");
      remedio = QStringLiteral("libere espacio en el disco");
      break;
    case db::FallaArchivo::SoloLectura:
      causa = QStringLiteral("La base de datos es de sólo lectura.");
      remedio = QStringLiteral("permita escribir en el archivo");
      break;
    case db::FallaArchivo::EntradaSalida:
    case db::FallaArchivo::Ninguna:
      causa = QStringLiteral("No se pudo leer o escribir la base de datos en el disco.");
      remedio = QStringLiteral("revise el disco");
      break;
  }
  if (guardando) return causa + QStringLiteral(" Sus cambios siguen en la ventana: ") + remedio +
                        QStringLiteral(" y vuelva a guardar.");
  return causa + QStringLiteral(" No se cambió nada: ") + remedio + QStringLiteral(" y vuelva a intentarlo.");
}

bool Informa_Falla_Archivo(const std::exception& e, const QString& origen, bool guardando) {
  const auto* bd = dynamic_cast<const db::ErrorBD*>(&e);
  if (!bd || !bd->DelArchivo()) return false;
  QString linea = origen.isEmpty() ? bd->Description() : origen + QLatin1Char('\n') + bd->Description();
  if (!bd->Texto_Motor().isEmpty()) linea += QStringLiteral(" [") + bd->Texto_Motor() + QLatin1Char(']');
  sys::Escribe_Bitacora(linea);
  MsgBox(Texto_Falla_Archivo(bd->Falla(), guardando), vbExclamation);
  return true;
}

void Informa_Error_Sistema(const std::exception& e, const QString& origen, bool guardando) {
  if (Informa_Falla_Archivo(e, origen, guardando)) return;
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

bool Es_Orden_Guardar(const QObject* emisor, const char* evento) {
  if (!emisor || qstrcmp(evento, "Click") != 0) return false;
  if (emisor->objectName() == QLatin1String("cmdGuardar")) return true;
  const auto* boton = qobject_cast<const QAbstractButton*>(emisor);
  return boton && QString(boton->text()).remove(QLatin1Char('&')).trimmed() == QLatin1String("Guardar");
}

}  // namespace zqv::ui
