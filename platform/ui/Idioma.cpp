/*
 * Loads Qt's Spanish base translation from Qt's own translations folder and installs it in the
 * application.
 */
#include "platform/ui/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zqv::ui {

bool Carga_Traduccion_Dialogos() {
  // Static because installTranslator does not take ownership, so the translator must outlive this
  // call.
  static QTranslator traductor;
  if (!traductor.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&traductor);
}

}  // namespace zqv::ui
