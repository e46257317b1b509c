#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/LetraPredeterminada.h"

// Every test binary runs with one QApplication on the offscreen platform, so forms and
// controls can be created and driven without a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZQVE"));
  // Windows under test measure their text as the program's windows do.
  zqv::ui::Aplica_Letra_Predeterminada();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
