// A host of our own for the add-in's library: registers it when asked, starts as the office
// host starts (connecting every registered add-in and calling every callback of its ribbon),
// and reports what it saw. Exit status 0 when nothing failed.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "addin/anfitrion/AnfitrionPrueba.h"

using namespace ostrivale::anfitrion;

int main(int argc, char** argv) {
  // Comes before the parser and the add-in: widgets need a live QApplication, and it takes Qt's
  // own options out of argv first.
  QApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Loads and exercises the add-in library as its host would."));
  p.addHelpOption();
  QCommandLineOption registra(QStringLiteral("registra"), QStringLiteral("Register this library first."),
                              QStringLiteral("library"));
  QCommandLineOption desregistra(QStringLiteral("desregistra"), QStringLiteral("Unregister it at the end."));
  QCommandLineOption nombre(QStringLiteral("nombre"), QStringLiteral("The host's name."),
                            QStringLiteral("name"));
  QCommandLineOption tipo(QStringLiteral("tipo"), QStringLiteral("The current object's type."),
                          QStringLiteral("n"));
  QCommandLineOption pulsado(QStringLiteral("pulsado"), QStringLiteral("A view button that is down."),
                             QStringLiteral("idMso"));
  QCommandLineOption salida(QStringLiteral("salida"), QStringLiteral("Folder for the markup received."),
                            QStringLiteral("folder"));
  QCommandLineOption timer(QStringLiteral("espera-timer"), QStringLiteral("Watch the refresh timer."));
  p.addOptions({registra, desregistra, nombre, tipo, pulsado, salida, timer});
  // Ends the program by itself on --help or an unknown option, so nothing below runs then.
  p.process(app);

  OpcionesAnfitrion op;
  // Empty when --registra is not given, which the check below relies on.
  op.libreria = p.value(registra);
  op.registra = p.isSet(registra);
  op.desregistra = p.isSet(desregistra);
  // The library path comes only with --registra. Status 2 keeps a wrong command line apart from
  // status 1, a run with failures.
  if (op.desregistra && op.libreria.isEmpty()) {
    std::fprintf(stderr, "--desregistra needs --registra with the library\n");
    return 2;
  }
  // Name and type are copied only when given; otherwise the values OpcionesAnfitrion starts with
  // stand.
  if (p.isSet(nombre)) op.nombre = p.value(nombre).toStdString();
  // toInt gives 0 for text that is not a number.
  if (p.isSet(tipo)) op.tipoObjeto = p.value(tipo).toInt();
  // The option may be repeated: --pulsado A --pulsado B puts both in the set.
  for (const QString& b : p.values(pulsado)) op.pulsados.insert(b.toStdString());
  op.salida = p.value(salida);
  op.esperaTimer = p.isSet(timer);

  const InformeAnfitrion inf = EjecutaAnfitrion(op);
  for (const QString& l : inf.bitacora) std::printf("%s\n", qPrintable(l));
  // Works on a copy, since replace changes the string in place; line breaks become a visible \n,
  // so each message keeps to one output line.
  for (const QString& m : inf.mensajes)
    std::printf("message: %s\n", qPrintable(QString(m).replace('\n', "\\n")));
  if (op.esperaTimer)
    std::printf("invalidations while connected: %d, after disconnecting: %d\n", inf.invalidacionesConectado,
                inf.invalidacionesDesconectado);
  std::printf("library may unload: %s\n", inf.descargable ? "yes" : "no");
  // Failures go to stderr, apart from the report on stdout, and a single one makes the exit status
  // 1.
  for (const QString& f : inf.fallos) std::fprintf(stderr, "FAILED: %s\n", qPrintable(f));
  return inf.fallos.isEmpty() ? 0 : 1;
}
