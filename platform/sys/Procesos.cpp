#include "platform/sys/Procesos.h"

#include <QProcess>

namespace zqv::sys {

int Ejecuta_Programa_Y_Espera(const QString& programa, const QStringList& argumentos,
                              const QString& carpetaTrabajo) {
  QProcess proceso;
  proceso.setProgram(programa);
  proceso.setArguments(argumentos);
  if (!carpetaTrabajo.isEmpty()) proceso.setWorkingDirectory(carpetaTrabajo);
  // The outside tool's output goes where ours goes, as a console program's would.
  proceso.setProcessChannelMode(QProcess::ForwardedChannels);
  proceso.start();
  if (!proceso.waitForStarted(-1)) return -1;
  // Nothing is ever typed to it: a tool that reads its input sees the end at once.
  proceso.closeWriteChannel();
  proceso.waitForFinished(-1);
  if (proceso.exitStatus() != QProcess::NormalExit) return -1;
  return proceso.exitCode();
}

bool Inicia_Programa(const QString& programa, const QStringList& argumentos, const QString& carpetaTrabajo) {
  return QProcess::startDetached(programa, argumentos, carpetaTrabajo);
}

}  // namespace zqv::sys
