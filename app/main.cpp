#include <QApplication>

#include "app/RegistroPrograma.h"
#include "core/ui/Inicio.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Idioma.h"
#include "platform/ui/LetraPredeterminada.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZQVE"));
  zqv::ui::Aplica_Letra_Predeterminada();
  zqv::ui::Carga_Traduccion_Dialogos();
  // The program ends through its own shutdown (the main frame, the catalogue or the clock
  // window), never because a window happened to be the last one closed.
  QApplication::setQuitOnLastWindowClosed(false);
  // The windows the start-up and the catalogue open by name.
  zqv::app::Registra_Formas_Programa();
  zqv::core::Main();
  if (zqv::ui::Forms::Count() == 0) return 0;
  return app.exec();
}
