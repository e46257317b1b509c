#include "platform/sys/Procesos.h"

#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace zqv::sys {

namespace {

// How often a wait looks at its caller's cancel, and how long a cancelled program gets to end
// before it is killed.
constexpr int kIntervaloVigia = 100;
constexpr int kGraciaTermino = 2000;

}  // namespace

int Ejecuta_Programa_Y_Espera(const QString& programa, const QStringList& argumentos,
                              const QString& carpetaTrabajo, const EsperaPrograma& espera) {
  QProcess proceso;
  proceso.setProgram(programa);
  proceso.setArguments(argumentos);
  if (!carpetaTrabajo.isEmpty()) proceso.setWorkingDirectory(carpetaTrabajo);
  // The outside tool's output goes where ours goes, as a console program's would.
  proceso.setProcessChannelMode(QProcess::ForwardedChannels);
  // A group of its own, so that a cancel also ends what the tool started (the runtime a script
  // launches).
  proceso.setChildProcessModifier([] { ::setpgid(0, 0); });
  QEventLoop bucle;
  bool termino = false;
  QObject::connect(&proceso, &QProcess::finished, &bucle, [&] {
    termino = true;
    bucle.quit();
  });
  proceso.start();
  if (!proceso.waitForStarted(-1)) return -1;
  const qint64 grupo = proceso.processId();
  // Nothing is ever typed to it: a tool that reads its input sees the end at once.
  proceso.closeWriteChannel();

  bool cancelado = false;
  QElapsedTimer reloj;
  reloj.start();
  QTimer vigia;
  vigia.setInterval(kIntervaloVigia);
  QObject::connect(&vigia, &QTimer::timeout, &bucle, [&] {
    if (espera.avance) espera.avance(int(reloj.elapsed() / 1000));
    if (cancelado || !espera.cancelado || !espera.cancelado()) return;
    cancelado = true;
    ::kill(-pid_t(grupo), SIGTERM);
    QTimer::singleShot(kGraciaTermino, &bucle, [grupo] { ::kill(-pid_t(grupo), SIGKILL); });
  });
  vigia.start();
  if (!termino) bucle.exec();
  vigia.stop();
  // Whatever the cancelled tool left running goes with it.
  if (cancelado) {
    ::kill(-pid_t(grupo), SIGKILL);
    return kProgramaCancelado;
  }
  if (proceso.exitStatus() != QProcess::NormalExit) return -1;
  return proceso.exitCode();
}

bool Inicia_Programa(const QString& programa, const QStringList& argumentos, const QString& carpetaTrabajo) {
  return QProcess::startDetached(programa, argumentos, carpetaTrabajo);
}

}  // namespace zqv::sys
