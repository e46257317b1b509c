/*
 * Shows one label as its window and runs Qt's event loop until closed.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZQVE"));
  QLabel w(QStringLiteral("ZQVE"));
  w.resize(400, 200);
  w.show();
  return app.exec();
}
