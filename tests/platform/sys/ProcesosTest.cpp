#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "platform/sys/InstanciaUnica.h"
#include "platform/sys/Procesos.h"

namespace zqv::sys {
namespace {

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

constexpr char kVariableHijo[] = "ZQV_PRUEBA_CLAVE_INSTANCIA";

// Runs only inside the child process started by the test below: holds the key until its input
// closes or it is killed.
TEST(InstanciaUnica, ProcesoHijoRetieneLaClave) {
  const QString clave = qEnvironmentVariable(kVariableHijo);
  if (clave.isEmpty()) GTEST_SKIP() << "solo como proceso hijo";
  Instancia_Unica instancia(clave);
  std::printf(instancia.Otra_Instancia() ? "OCUPADA\n" : "LISTO\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
}

TEST(InstanciaUnica, OtroProcesoVivoYCaido) {
  if (qEnvironmentVariableIsSet(kVariableHijo)) GTEST_SKIP() << "solo en el proceso padre";
  const QString clave = QStringLiteral("prueba-instancia-%1").arg(QCoreApplication::applicationPid());
  QFile::remove(Instancia_Unica::Ruta_Candado(clave));

  QProcess hijo;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QString::fromLatin1(kVariableHijo), clave);
  hijo.setProcessEnvironment(entorno);
  hijo.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=InstanciaUnica.ProcesoHijoRetieneLaClave")});
  ASSERT_TRUE(hijo.waitForStarted());
  QByteArray salida;
  while (!salida.contains("LISTO") && !salida.contains("OCUPADA") && hijo.waitForReadyRead(20000))
    salida += hijo.readAllStandardOutput();
  ASSERT_TRUE(salida.contains("LISTO")) << salida.toStdString();

  EXPECT_TRUE(Instancia_Unica(clave).Otra_Instancia());

  // A crashed instance leaves its lock file behind; it must not keep the program from starting.
  hijo.kill();
  ASSERT_TRUE(hijo.waitForFinished());
  ASSERT_TRUE(QFile::exists(Instancia_Unica::Ruta_Candado(clave)));
  {
    const Instancia_Unica nueva(clave);
    EXPECT_FALSE(nueva.Otra_Instancia());
    EXPECT_TRUE(Instancia_Unica(clave).Otra_Instancia());
  }
  // Released at the end of the instance that held it.
  EXPECT_FALSE(Instancia_Unica(clave).Otra_Instancia());
}

}  // namespace
}  // namespace zqv::sys
