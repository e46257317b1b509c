#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "platform/sys/InstanciaUnica.h"
#include "platform/sys/Procesos.h"
#include "tests/support/OtroUsuario.h"

namespace zqv::sys {
namespace {

QList<qint64> Lee_Numeros(const QString& ruta) {
  QFile f(ruta);
  QList<qint64> numeros;
  if (!f.open(QIODevice::ReadOnly)) return numeros;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (!l.trimmed().isEmpty()) numeros << l.trimmed().toLongLong();
  return numeros;
}

// A process that runs (a zombie, dead but not yet reaped, does not).
bool Vive(qint64 pid) {
  QFile estado(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!estado.open(QIODevice::ReadOnly)) return false;
  const QByteArray linea = estado.readAll();
  const qsizetype fin = linea.lastIndexOf(')');
  return fin >= 0 && linea.mid(fin + 2, 1) != "Z";
}

TEST(Procesos, CodigoDeSalidaYArgumentosSinShell) {
  EXPECT_EQ(
      Ejecuta_Programa_Y_Espera(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 7")}),
      7);
  // An argument with blanks, quotes and a semicolon arrives whole and is not run.
  const QString argumento = QStringLiteral("a b'c\"; exit 9");
  EXPECT_EQ(Ejecuta_Programa_Y_Espera(QStringLiteral("/bin/sh"),
                                      {QStringLiteral("-c"), QStringLiteral("[ \"$1\" = \"$2\" ]"),
                                       QStringLiteral("sh"), argumento, argumento}),
            0);
  EXPECT_EQ(Ejecuta_Programa_Y_Espera(QStringLiteral("/no/existe/programa"), {}), -1);
  EXPECT_EQ(Ejecuta_Programa_Y_Espera(QStringLiteral("/bin/sh"),
                                      {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}),
            -1);
}

// A wait lets the window events run, tells how long it has lasted, and a cancel ends the program and
// whatever it started.
TEST(Procesos, LaEsperaDejaCorrerLosEventosYSeCancela) {
  QTemporaryDir dir;
  const QString pids = dir.filePath(QStringLiteral("pids"));
  bool eventos = false;
  QTimer::singleShot(0, [&] { eventos = true; });
  int avisos = 0;
  EsperaPrograma espera;
  espera.avance = [&](int) { ++avisos; };
  // Cancelled once both the program and the one it started are running.
  espera.cancelado = [&] { return QFile(pids).size() > 0 && Lee_Numeros(pids).size() == 2; };
  const int codigo = Ejecuta_Programa_Y_Espera(
      QStringLiteral("/bin/sh"),
      {QStringLiteral("-c"), QStringLiteral("sleep 600 & echo $! > \"$1.tmp\"; echo $$ >> \"$1.tmp\"; "
                                            "mv \"$1.tmp\" \"$1\"; wait"),
       QStringLiteral("sh"), pids},
      QString(), espera);
  EXPECT_EQ(codigo, kProgramaCancelado);
  EXPECT_TRUE(eventos);
  EXPECT_GT(avisos, 0);
  const QList<qint64> procesos = Lee_Numeros(pids);
  ASSERT_EQ(procesos.size(), 2);
  for (qint64 pid : procesos) {
    // The one it started may linger a moment as a zombie of no one's, until the system reaps it.
    QElapsedTimer reloj;
    reloj.start();
    while (Vive(pid) && reloj.elapsed() < 60000) QThread::msleep(20);
    EXPECT_FALSE(Vive(pid)) << pid;
  }
  // Without a cancel, the wait ends with the program.
  EXPECT_EQ(Ejecuta_Programa_Y_Espera(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")},
                                      QString(), espera),
            4);
}

TEST(Procesos, IniciaSinEsperar) {
  QTemporaryDir dir;
  const QString marca = dir.filePath(QStringLiteral("hecho"));
  const QString sigue = dir.filePath(QStringLiteral("sigue"));
  // The child ends only once the test lets it (or after a minute): a start that waited for it
  // would come back with its mark already made.
  ASSERT_TRUE(Inicia_Programa(
      QStringLiteral("/bin/sh"),
      {QStringLiteral("-c"),
       QStringLiteral("i=0; while [ ! -e \"$2\" ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; "
                      "touch \"$1\""),
       QStringLiteral("sh"), marca, sigue}));
  EXPECT_FALSE(QFile::exists(marca));
  QFile(sigue).open(QIODevice::WriteOnly);
  QElapsedTimer reloj;
  reloj.start();
  while (!QFile::exists(marca) && reloj.elapsed() < 60000) QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(marca));
  EXPECT_FALSE(Inicia_Programa(QStringLiteral("/no/existe/programa"), {}));
}

constexpr char kVariableHijo[] = "ZQV_PRUEBA_CARPETA_INSTANCIA";

// Runs only inside the child process started by the test below: holds the folder until its input
// closes or it is killed.
TEST(InstanciaUnica, ProcesoHijoRetieneLaCarpeta) {
  const QString carpeta = qEnvironmentVariable(kVariableHijo);
  if (carpeta.isEmpty()) GTEST_SKIP() << "solo como proceso hijo";
  Instancia_Unica instancia(carpeta);
  std::printf(instancia.Otra_Instancia() ? "OCUPADA\n" : "LISTO\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
}

// Two logins on one application folder never run at once, whoever they are; a crashed one frees it,
// and another folder is another installation.
TEST(InstanciaUnica, OtroUsuarioEnLaMismaCarpetaYUnoCaido) {
  if (qEnvironmentVariableIsSet(kVariableHijo)) GTEST_SKIP() << "solo como proceso padre";
  QTemporaryDir carpeta, casa, otraCarpeta;
  ASSERT_TRUE(carpeta.isValid() && casa.isValid() && otraCarpeta.isValid());
  // The other user starts first, and makes the lock file.
  pruebas::Permisos(carpeta.path(), 0777, 0666);

  QProcess hijo;
  pruebas::Como_Otro_Usuario(hijo, casa.path());
  QProcessEnvironment entorno = hijo.processEnvironment();
  entorno.insert(QString::fromLatin1(kVariableHijo), carpeta.path());
  hijo.setProcessEnvironment(entorno);
  hijo.setArguments({QStringLiteral("--gtest_filter=InstanciaUnica.ProcesoHijoRetieneLaCarpeta")});
  hijo.start();
  ASSERT_TRUE(hijo.waitForStarted());
  QByteArray salida;
  while (!salida.contains("LISTO") && !salida.contains("OCUPADA") && hijo.waitForReadyRead(20000))
    salida += hijo.readAllStandardOutput();
  ASSERT_TRUE(salida.contains("LISTO")) << salida.toStdString() << hijo.readAllStandardError().toStdString();
  const QString candado = Instancia_Unica::Ruta_Candado(carpeta.path());
  if (pruebas::Pruebas_Como_Administrador()) {
    struct stat datos {};
    ASSERT_EQ(::stat(QFile::encodeName(candado).constData(), &datos), 0);
    EXPECT_NE(datos.st_uid, ::geteuid()) << "el hijo no corrió como otro usuario";
  }

  EXPECT_TRUE(Instancia_Unica(carpeta.path()).Otra_Instancia());
  EXPECT_FALSE(Instancia_Unica(otraCarpeta.path()).Otra_Instancia());

  // A crashed instance leaves its lock file behind; it must not keep the program from starting.
  hijo.kill();
  ASSERT_TRUE(hijo.waitForFinished());
  ASSERT_TRUE(QFile::exists(candado));
  {
    const Instancia_Unica nueva(carpeta.path());
    EXPECT_FALSE(nueva.Otra_Instancia());
    EXPECT_TRUE(Instancia_Unica(carpeta.path()).Otra_Instancia());
  }
  // Released at the end of the instance that held it.
  EXPECT_FALSE(Instancia_Unica(carpeta.path()).Otra_Instancia());
}

// A lock file this user cannot open is told apart from a free folder: the start-up refuses to run
// without the lock rather than run beside another instance unseen.
TEST(InstanciaUnica, UnCandadoQueNoSePuedeAbrirNoDejaLaCarpetaLibre) {
  struct Caso {
    const char* nombre;
    std::function<bool(const QByteArray& candado)> prepara;  // false when it cannot be made here
    bool inaccesible;
  };
  const Caso casos[] = {
      {"a folder under its name", [](const QByteArray& c) { return ::mkdir(c.constData(), 0755) == 0; },
       true},
      {"a link to itself", [](const QByteArray& c) { return ::symlink(c.constData(), c.constData()) == 0; },
       true},
      {"a file nobody may open",
       [](const QByteArray& c) {
         // The administrator opens any file: only another user meets the refusal.
         if (::geteuid() == 0) return false;
         const int d = ::open(c.constData(), O_CREAT | O_WRONLY, 0000);
         if (d >= 0) ::close(d);
         return d >= 0;
       },
       true},
      {"a file left by an ended instance",
       [](const QByteArray& c) {
         const int d = ::open(c.constData(), O_CREAT | O_WRONLY, 0644);
         if (d >= 0) ::close(d);
         return d >= 0;
       },
       false},
  };
  int probados = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QByteArray candado = QFile::encodeName(Instancia_Unica::Ruta_Candado(carpeta.path()));
    if (!caso.prepara(candado)) continue;
    ++probados;
    const Instancia_Unica instancia(carpeta.path());
    EXPECT_EQ(instancia.Candado_Inaccesible(), caso.inaccesible);
    EXPECT_FALSE(instancia.Otra_Instancia());
    ::chmod(candado.constData(), 0644);
  }
  EXPECT_GE(probados, 3);
  // A folder with no lock file where none can be made is no refusal here: the start-up finds
  // the folder cannot be written.
  EXPECT_FALSE(Instancia_Unica(QStringLiteral("/no/existe/carpeta")).Candado_Inaccesible());
}

}  // namespace
}  // namespace zqv::sys
