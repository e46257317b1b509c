#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <csignal>

#include "backup/ui/frmAsistenteR2.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "tests/backup/HerramientasSimuladas.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/Espera.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::backup {
namespace {

using pruebas::kNra;

class frmAsistenteR2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    // Both folder names contain blanks, so a path cut at a blank in the settings or on a command
    // line would show up as a failed send or a wrong path in the signer's record.
    herramientas = carpeta.Ruta(QStringLiteral("herramientas con espacios"));
    destino = carpeta.Ruta(QStringLiteral("mis entregas"));
    QDir().mkpath(destino);
    core::Reinicia_Globales();
    core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    // The same boundary that the test of both years uses in `anio > 2011`: 2012 goes through the
    // encryption tool and 2011 does not.
    core::G().gnAnioCambioCatalogo = 2011;
    core::G().gsJurisdiccion = QStringLiteral("F");
    // The '09' is what the signer must receive as its second argument. The row is of 2010 while
    // the reports are of 2011 and 2012, and the sends still have to find it.
    Ejecuta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, entidad_federativa, ctcd_anio) "
                           "VALUES (?, 'M', '09', '2010')"),
            {kNra});
  }
  // The wizard goes first, while the database is still open, and the globals last. A test that has
  // already deleted its wizard leaves `forma` null, which both the check and the delete accept.
  void TearDown() override {
    if (forma && forma->Cargada()) forma->Unload();
    delete forma;
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }
  // Makes a report current and stored at once. The key is "abc123" plus the year, so 2012 gives
  // abc1232012, and the same key goes to gsReporte and to CTTRACED so that both name one report.
  // It only adds rows: a test that calls it again for another year empties the two tables first.
  void Reporte(int anio) {
    const QString clave = QStringLiteral("abc123") + QString::number(anio);
    core::G().gsReporte = {clave, kNra};
    core::G().gnAnioReporte = short(anio);
    Ejecuta(
        QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, ?, 'Planta Norte')"),
        {kNra, QString::number(anio)});
    Ejecuta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)"),
            {clave, kNra, QString::number(anio)});
  }
  // The settings point at the stand-ins; `firma` empty leaves the signer unconfigured.
  void Configura(const QByteArray& modo, const QString& firma = QStringLiteral("firma")) {
    // The tools are prepared anew on each call, so a test can change their behaviour between
    // rounds by giving another `modo`.
    ASSERT_TRUE(pruebas::Prepara_Herramientas(herramientas, modo));
    // Paths are written between quotes because the tools' folder has blanks in its name. The value
    // under `clave` is the text the failure test later searches for, and must not find, in the
    // message shown to the user.
    QString texto = QStringLiteral("[encriptador]\njava=\"") + Herramienta(QStringLiteral("java")) +
                    QStringLiteral("\"\nprograma=\"") + Herramienta(QStringLiteral("Encripta.jar")) +
                    QStringLiteral("\"\nclave=0123456789\n");
    if (!firma.isEmpty())
      texto += QStringLiteral("[firma]\nprograma=\"") + Herramienta(firma) + QStringLiteral("\"\n");
    ASSERT_TRUE(pruebas::Escribe_Configuracion(carpeta.Ruta(QStringLiteral("envio.ini")), texto));
  }
  QString Herramienta(const QString& n) const { return QDir(herramientas).filePath(n); }
  // The working backup lies in the application folder, apart from the delivery, so the tests can
  // tell a send that stopped before delivering from one that stopped after.
  QString Trabajo() const { return carpeta.Ruta(QStringLiteral("Respaldo.zqv")); }
  // The name comes from the establishment and the year, not from the dialog: for 2012 it is
  // NRA0000000001_2012.zqv inside `destino`.
  QString Entrega(int anio) const {
    return QDir(destino).filePath(kNra + QLatin1Char('_') + QString::number(anio) + QStringLiteral(".zqv"));
  }
  void Abre() {
    forma = new frmAsistenteR2();
    forma->Show();
  }
  // Steps 0 and 1 as a user goes through them, naming some other file in the save dialog.
  void Hasta_Confirmacion() {
    Abre();
    forma->cmdSiguiente[0]->click();
    // Queued before the click, because the dialog opens and is answered inside click(). Only the
    // folder of this path counts: the sends still deliver under the name that Entrega builds.
    ui.EsperaRuta(QDir(destino).filePath(QStringLiteral("otro nombre.zqv")));
    forma->cmdRutaArchivo->click();
    forma->cmdSiguiente[1]->click();
    ASSERT_EQ(forma->Paso(), 2);
  }
  QStringList Firma() const {
    const QString ruta = Herramienta(QStringLiteral("firma.txt"));
    pruebas::Hasta([&] { return QFile::exists(ruta); });
    return pruebas::Lee_Lineas(ruta);
  }
  // A file that cannot be opened gives an empty array. The header checks then fail in the ordinary
  // way, and a process number read from it becomes 0, which the cancelling test takes as "not
  // started yet".
  static QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
  pruebas::ServicioUIGuionado ui;
  QString herramientas, destino;
  // Owned by the fixture. Tests that go through several wizards delete it at the end of each round
  // and set it back to null, or TearDown would use a deleted form.
  frmAsistenteR2* forma = nullptr;
};

TEST_F(frmAsistenteR2Test, LosPasosAvanzanSoloConUnDestinoCompleto) {
  Reporte(2012);
  Abre();
  EXPECT_EQ(forma->Caption(), QStringLiteral("Envío de archivo ZQV"));
  EXPECT_EQ(forma->Paso(), 0);
  EXPECT_TRUE(forma->frmPaso[0]->isVisible());
  EXPECT_FALSE(forma->frmPaso[1]->isVisible());
  EXPECT_EQ(forma->cmdAtras[0]->Caption(), QStringLiteral("Cancelar"));
  EXPECT_EQ(forma->cmdSiguiente[2]->Caption(), QStringLiteral("Enviar"));
  EXPECT_EQ(forma->Shape1->BorderColor(), 0xFF0000);

  forma->cmdSiguiente[0]->click();
  EXPECT_EQ(forma->Paso(), 1);
  EXPECT_EQ(forma->Shape1->BorderColor(), 0x0000FF);
  // No destination has been chosen yet, so the click leaves the wizard on step 1.
  forma->cmdSiguiente[1]->click();
  EXPECT_EQ(forma->Paso(), 1);

  // The application folder and a folder already holding the name are refused, then the dialog
  // opens again; a typed name gives way to the establishment and year.
  ASSERT_TRUE(QFile(carpeta.Ruta_Base()).copy(Entrega(2012)));
  // One click on cmdRutaArchivo uses up this whole queue, in this order: application folder,
  // refusal, occupied folder, refusal, accepted folder. The second is refused although no x.zqv is
  // there, since what counts is the final name NRA0000000001_2012.zqv. The database was copied
  // under that name just to occupy it.
  ui.EsperaRuta(carpeta.Ruta(QStringLiteral("x.zqv")));
  ui.EsperaMensaje(QStringLiteral("Seleccione otra ruta para sus archivos"));
  ui.EsperaRuta(QDir(destino).filePath(QStringLiteral("x.zqv")));
  ui.EsperaMensaje(QStringLiteral("El respaldo electrónico ya existe en ésta ruta"));
  const QString otra = carpeta.Ruta(QStringLiteral("otra carpeta"));
  QDir().mkpath(otra);
  ui.EsperaRuta(QDir(otra).filePath(QStringLiteral("mi nombre.zqv")));
  forma->cmdRutaArchivo->click();
  // Nothing pending means the dialog opened three times and both refusals were shown.
  EXPECT_EQ(ui.Pendientes(), 0);
  EXPECT_EQ(ui.Mensajes().at(0).titulo, QStringLiteral("Ruta no valida"));
  EXPECT_EQ(ui.Selectores().at(0).nombreArchivo, kNra + QStringLiteral("_2012"));
  // The three boxes hold the folder, the name and the two joined. The name typed in the dialog,
  // "mi nombre", is gone, and the extension is not shown.
  EXPECT_EQ(forma->txtRuta[0]->Text(), otra);
  EXPECT_EQ(forma->txtRuta[1]->Text(), kNra + QStringLiteral("_2012"));
  EXPECT_EQ(forma->txtRuta[2]->Text(), QDir(otra).filePath(kNra + QStringLiteral("_2012")));
  forma->cmdSiguiente[1]->click();
  EXPECT_EQ(forma->Paso(), 2);
  forma->cmdAtras[2]->click();
  EXPECT_EQ(forma->Paso(), 1);

  // Cancelling the dialog empties the destination.
  ui.EsperaRuta(QString());
  // The box was filled by the earlier choice, so this shows that cancelling clears it instead of
  // keeping the last folder, and that the step is closed again.
  forma->cmdRutaArchivo->click();
  EXPECT_TRUE(forma->txtRuta[2]->Text().isEmpty());
  forma->cmdSiguiente[1]->click();
  EXPECT_EQ(forma->Paso(), 1);
  // Back from step 1 to step 0, where the same row of buttons says Cancelar and unloads the
  // wizard.
  forma->cmdAtras[1]->click();
  forma->cmdAtras[0]->click();
  EXPECT_FALSE(forma->Cargada());
}

TEST_F(frmAsistenteR2Test, ElEnvioEncriptaLosAniosNuevosYCopiaLosAnteriores) {
  for (const int anio : {2012, 2011}) {
    SCOPED_TRACE(anio);
    // Both rounds share one folder and one database. A leftover argumentos.txt from 2012 would
    // make 2011 look encrypted, and a leftover firma.txt would be read before the new one is
    // written.
    Ejecuta(QStringLiteral("DELETE FROM ESTABLE"));
    Ejecuta(QStringLiteral("DELETE FROM CTTRACED"));
    QFile::remove(Herramienta(QStringLiteral("argumentos.txt")));
    QFile::remove(Herramienta(QStringLiteral("firma.txt")));
    Reporte(anio);
    // The older years never reach the tool: a failing one would show it did.
    Configura(anio > 2011 ? "copia" : "falla");
    Hasta_Confirmacion();
    forma->cmdSiguiente[2]->click();

    EXPECT_FALSE(forma->Cargada());
    EXPECT_FALSE(QFile::exists(Trabajo()));
    const QByteArray entregado = Contenido(Entrega(anio));
    EXPECT_TRUE(entregado.startsWith("#NRA: NRA0000000001")) << entregado.left(40).toStdString();
    EXPECT_EQ(QFile::exists(Herramienta(QStringLiteral("argumentos.txt"))), anio > 2011);
    EXPECT_EQ(Firma(), (QStringList{Entrega(anio), QStringLiteral("09")}));
    EXPECT_TRUE(ui.Mensajes().empty());
    delete forma;
    forma = nullptr;
  }
}

// The failures fall in two groups. Those before the delivery (tool, missing output, settings)
// leave no delivered file and keep the wizard open to try again. Those of the signer come after
// it, so the delivered file stays and the wizard closes. The working backup is kept in three of
// the cases, but not when the settings are refused, nor when no signer is configured.
TEST_F(frmAsistenteR2Test, UnaFallaEnCadaPasoSeInformaYConservaElRespaldo) {
  struct Caso {
    const char* nombre;
    QByteArray modo;
    QString firma;
    bool abierta;  // settings readable by others
    QString mensaje;
    bool trabajo;  // the working backup is left
    bool entrega;  // a delivered file is left
    bool cargada;  // the wizard stays on its last step
  };
  const Caso casos[] = {
      {"herramienta falla", "falla", QStringLiteral("firma"), false, QStringLiteral("código 1"), true, false,
       true},
      {"herramienta sin salida", "nada", QStringLiteral("firma"), false, QStringLiteral("no generó"), true,
       false, true},
      {"configuración abierta", "copia", QStringLiteral("firma"), true, QStringLiteral("otros usuarios"),
       false, false, true},
      {"firma inexistente", "copia", QStringLiteral("no hay"), false,
       QStringLiteral("No se pudo iniciar el programa de firma"), true, true, false},
      {"sin firma", "copia", QString(), false, QStringLiteral("No está configurado el programa de firma"),
       false, true, false},
  };
  Reporte(2012);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts clean, so the existence checks below speak of this case alone. The
    // delivered file must go for another reason too: the wizard refuses a folder that already
    // holds that name.
    QFile::remove(Trabajo());
    QFile::remove(Entrega(2012));
    QFile::remove(Herramienta(QStringLiteral("firma.txt")));
    Configura(c.modo, c.firma);
    // Done after Configura, which has just written the settings file whose permissions are widened
    // here.
    if (c.abierta)
      QFile(carpeta.Ruta(QStringLiteral("envio.ini")))
          .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    Hasta_Confirmacion();
    ui.EsperaMensaje(c.mensaje);
    forma->cmdSiguiente[2]->click();
    EXPECT_EQ(ui.Pendientes(), 0);
    // The encryption key of the settings must not show up in the text of a failure.
    EXPECT_FALSE(ui.Mensajes().back().texto.contains(QStringLiteral("0123456789")));
    EXPECT_EQ(QFile::exists(Trabajo()), c.trabajo);
    EXPECT_EQ(QFile::exists(Entrega(2012)), c.entrega);
    // In none of the cases does the signer get to run: either the send stopped earlier or the
    // program could not be started.
    EXPECT_FALSE(QFile::exists(Herramienta(QStringLiteral("firma.txt"))));
    EXPECT_EQ(forma->Cargada(), c.cargada);
    if (c.cargada) {
      EXPECT_TRUE(forma->cmdSiguiente[2]->Enabled());
    }
    // With no signer configured, the delivery folder is opened for the user instead. value(0)
    // gives an empty string if nothing was opened, so the comparison fails without reading past
    // the list.
    if (c.firma.isEmpty()) {
      EXPECT_EQ(ui.DocumentosAbiertos().value(0), destino);
    }
    delete forma;
    forma = nullptr;
  }
}

// An encryption tool that never ends freezes nothing: the window events go on, the last step says
// it waits and how long, and Cancelar (or closing the wizard) ends the tool and keeps the backup as
// a failure does, with the wizard on its last step to try again.
TEST_F(frmAsistenteR2Test, UnaHerramientaQueNoTerminaSeCancelaSinCongelarElPrograma) {
  Reporte(2012);
  for (const bool cerrando : {false, true}) {
    SCOPED_TRACE(cerrando ? "cerrando el asistente" : "con Cancelar");
    // With the pid.txt of the first round still there, the timer would take the old process for
    // the new one.
    QFile::remove(Trabajo());
    QFile::remove(Herramienta(QStringLiteral("pid.txt")));
    Configura("duerme");
    Hasta_Confirmacion();
    // The user, while the tool works: reads the wait, then cancels. The timer fires only while the
    // window events run.
    QString espera, boton;
    // Bounds the wait at 60 seconds, so a wizard that never shows its wait label cannot hang the
    // test run.
    QElapsedTimer reloj;
    reloj.start();
    QTimer usuario;
    usuario.setInterval(50);
    // Runs inside the click on cmdSiguiente[2], which does not return until the tool has ended;
    // the locals captured by reference are therefore still alive. The user acts only when the
    // label is visible and the process number is known, as either may come first.
    QObject::connect(&usuario, &QTimer::timeout, [&] {
      const qint64 pid = Contenido(Herramienta(QStringLiteral("pid.txt"))).trimmed().toLongLong();
      if (reloj.elapsed() > 60000) {
        // Never left waiting for ever: the tool goes, and the test fails below.
        if (pid > 0) ::kill(pid_t(pid), SIGKILL);
        usuario.stop();
        return;
      }
      if (!forma->lblEspera->isVisible() || pid <= 0) return;
      // Stopped before acting, so a later tick cannot cancel a second time.
      usuario.stop();
      espera = forma->lblEspera->Caption();
      boton = forma->cmdAtras[2]->Caption();
      if (cerrando)
        forma->close();
      else
        forma->cmdAtras[2]->click();
    });
    usuario.start();
    ui.EsperaMensaje(QStringLiteral("Se canceló la encripción"));
    forma->cmdSiguiente[2]->click();

    EXPECT_TRUE(espera.contains(QStringLiteral("esperando a que termine el programa de encripción")))
        << espera.toStdString();
    EXPECT_EQ(boton, QStringLiteral("Cancelar"));
    EXPECT_EQ(ui.Pendientes(), 0);
    EXPECT_TRUE(ui.Mensajes().back().texto.contains(QStringLiteral("El respaldo se conserva")));
    const qint64 pid = Contenido(Herramienta(QStringLiteral("pid.txt"))).trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    // Signal 0 sends nothing and only asks whether the process exists. A result other than 0 means
    // the tool is gone, not merely told to stop.
    EXPECT_NE(::kill(pid_t(pid), 0), 0) << "el programa de encripción sigue corriendo";
    EXPECT_TRUE(QFile::exists(Trabajo()));
    EXPECT_FALSE(QFile::exists(Entrega(2012)));
    // Closing the wizard during the wait counts as a cancel, so it stays loaded in both rounds.
    // The button goes back from Cancelar to Regresar once there is nothing left to cancel.
    ASSERT_TRUE(forma->Cargada());
    EXPECT_FALSE(forma->lblEspera->isVisible());
    EXPECT_EQ(forma->cmdAtras[2]->Caption(), QStringLiteral("Regresar"));
    EXPECT_TRUE(forma->cmdSiguiente[2]->Enabled());
    delete forma;
    forma = nullptr;
  }
}

// While the backup is written the wizard is busy: Regresar, Cancelar and closing do nothing,
// so nothing brings back the frame while the writer's read of the report is open.
TEST_F(frmAsistenteR2Test, MientrasSeEscribeElRespaldoElAsistenteNoSeMueve) {
  Reporte(2012);
  Configura("copia");
  Hasta_Confirmacion();
  // These start at values the checks below reject (false, -1, true for the button), so a timer
  // that never met the backup window cannot pass for a wizard that held still.
  bool visto = false;
  int paso = -1;
  bool cargada = false, regresarActivo = true;
  QTimer usuario;
  // An interval of 0 fires whenever the event loop is idle, which gives the best chance to catch
  // the backup window during its short life.
  usuario.setInterval(0);
  QObject::connect(&usuario, &QTimer::timeout, [&] {
    ui::Forma* respaldo = ui::Forms::Busca(QStringLiteral("frmRespaldo"));
    if (!respaldo || !respaldo->Cargada()) return;
    // Stopped at the first sight of the window, so the three attempts to leave are made once.
    usuario.stop();
    visto = true;
    regresarActivo = forma->cmdAtras[2]->isEnabled();
    forma->cmdAtras[2]->click();
    forma->cmdAtras[0]->click();
    forma->close();
    paso = forma->Paso();
    cargada = forma->Cargada();
  });
  // Started before the click, because the click runs the whole send and returns after it.
  usuario.start();
  forma->cmdSiguiente[2]->click();

  ASSERT_TRUE(visto);
  EXPECT_FALSE(regresarActivo);
  EXPECT_EQ(paso, 2);
  EXPECT_TRUE(cargada);
  // The send went on to its end.
  EXPECT_FALSE(forma->Cargada());
  EXPECT_TRUE(Contenido(Entrega(2012)).startsWith("#NRA: NRA0000000001"));
  EXPECT_EQ(Firma(), (QStringList{Entrega(2012), QStringLiteral("09")}));
}

// With no state code for the signer, the send stops before writing anything and shows no message;
// the wizard stays open. The tools are set to work, so the blank code is the only thing that can
// stop it.
TEST_F(frmAsistenteR2Test, SinEntidadDelEstablecimientoEnviarNoHaceNada) {
  Reporte(2012);
  Configura("copia");
  Ejecuta(QStringLiteral("UPDATE DIRECCION SET entidad_federativa = ''"));
  Hasta_Confirmacion();
  forma->cmdSiguiente[2]->click();
  EXPECT_TRUE(forma->Cargada());
  EXPECT_FALSE(QFile::exists(Trabajo()));
  EXPECT_TRUE(ui.Mensajes().empty());
}

TEST_F(frmAsistenteR2Test, SeAbrePorSuNombre) {
  // An empty entry is put under the name first, so the check answers for what
  // Registra_Forma_Asistente adds and not for an earlier registration.
  core::Registra_Forma(QStringLiteral("frmAsistenteR2"), {});
  Registra_Forma_Asistente();
  EXPECT_TRUE(core::Hay_Forma_Registrada(QStringLiteral("frmAsistenteR2")));
}

}  // namespace
}  // namespace zqv::backup
