/*
 * Checks the window that restores a report into the database, either from a backup file or from an
 * earlier database. Elige queues a path and clicks cmdComando[0], which takes the file into the
 * Temporal folder; cmdComando[1] then restores it, and cmdComando[4] opens the check list of the
 * restored report. Results are read from the log in txtReporte, from lblError, from the messages
 * and from row counts. The rule behind the tests is all or nothing: a restore that is refused,
 * declined or fails leaves the tables as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "backup/ui/frmRecuperaRespaldo.h"
#include "classification/ui/FormasClasificacion.h"
#include "classification/ui/frmCheckList.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Texto1252.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::backup {
namespace {

using pruebas::Golden;

// The window is a member and is shown by SetUp, after the database is open and the globals are
// set. The database starts without reports, so the row counts in the tests speak of what the
// restore itself stored.
class frmRecuperaRespaldoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsJurisdiccion = QStringLiteral("F");
    // Messages that no test queued are let through. A test that cares about one either queues it
    // with EsperaMensaje or searches TextosDeMensajes afterwards.
    ui.ToleraMensajes(true);
    forma.Show();
  }
  void TearDown() override {
    // The window is unloaded while its database is still open; closing and resetting come after.
    if (forma.Cargada()) forma.Unload();
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  // The table name is joined to the text because SQL takes no parameter in that place; the callers
  // pass fixed names.
  int Cuenta(const char* tabla) {
    db::Recordset rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla), db::dbOpenSnapshot);
    return rs.Fields(0).Value().toInt();
  }
  // Only chooses the file: nothing is restored until cmdComando[1] is clicked. An empty path
  // stands for a cancelled dialog.
  void Elige(const QString& ruta) {
    ui.EsperaRuta(ruta);
    forma.cmdComando[0]->click();
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
  pruebas::ServicioUIGuionado ui;
  // Declared last, so it is built after the folder and the scripted dialogs and destroyed before
  // them.
  frmRecuperaRespaldo forma;
};

TEST_F(frmRecuperaRespaldoTest, RecuperaUnRespaldoDeInicioAFin) {
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());
  EXPECT_FALSE(forma.cmdComando[4]->isVisible());
  Elige(Golden());
  EXPECT_TRUE(forma.cmdComando[1]->Enabled());
  // The Tag holds the path of the working copy, not the one the user chose.
  EXPECT_EQ(forma.txtRutaArchivo->Tag(), carpeta.Ruta(QStringLiteral("Temporal/Dbzolp.zqv")));
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Archivo ZQV")));

  forma.cmdComando[1]->click();
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());
  // The apostrophe is part of the check: the name has to come through the file's SQL text and into
  // the table unharmed.
  EXPECT_EQ(forma.txtDato[0]->Text(), QStringLiteral("Fábrica O'Brien"));
  // The box shows the RUPA, while the NRA that identifies the establishment is kept in the Tag.
  EXPECT_EQ(forma.txtDato[1]->Text(), QStringLiteral("RUPA-9"));
  EXPECT_EQ(forma.txtDato[1]->Tag(), QStringLiteral("NRA0000000001"));
  EXPECT_EQ(forma.txtDato[2]->Text(), QStringLiteral("2012"));
  EXPECT_EQ(core::G().gnAnioReporte, 2012);
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Finalizada la recuperación de datos.")))
      << forma.txtReporte->Text().toStdString();
  EXPECT_EQ(Cuenta("CTTRACED"), 1);
  EXPECT_EQ(Cuenta("ESTABLE"), 1);
  // The working folder lasts only as long as the restore; a finished one removes it.
  EXPECT_FALSE(QDir(carpeta.Ruta(QStringLiteral("Temporal"))).exists());
}

// Rejecting the restored report from its check list deletes it: the restore window no longer offers
// that report's check list, and asked again (a click already on its way) it says why and opens none.
TEST_F(frmRecuperaRespaldoTest, TrasRechazarElReporteNoSeOfreceSuListaDeVerificacion) {
  clasificacion::Registra_Formas_Clasificacion();
  // Set before the restore, whose end is what brings the check list button into view.
  forma.cmdComando[4]->SetTag(QStringLiteral("TRUE"));
  Elige(Golden());
  forma.cmdComando[1]->click();
  ASSERT_TRUE(forma.cmdComando[4]->isVisible());

  forma.cmdComando[4]->click();
  // Busca gives null when no such window is open, and so does the cast when it is of another type;
  // the assertion covers both.
  auto* lista = dynamic_cast<clasificacion::frmCheckList*>(ui::Forms::Busca(QStringLiteral("frmCheckList")));
  ASSERT_TRUE(lista);
  // Both are raised by the single click on cmdRechazar: the question, answered yes, and then the
  // notice of the deletion.
  ui.EsperaMensaje(QStringLiteral("¿Desea rechazar el reporte?"), ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("Se eliminó el reporte"));
  lista->cmdRechazar->click();
  EXPECT_FALSE(ui::Forms::Busca(QStringLiteral("frmCheckList")));
  EXPECT_EQ(Cuenta("CTTRACED"), 0);
  EXPECT_FALSE(forma.cmdComando[4]->isVisible());

  ui.EsperaMensaje(QStringLiteral("ya no está en la base de datos"));
  // The handler is called directly because the button is hidden by now.
  forma.cmdComando_Click(4);
  EXPECT_FALSE(ui::Forms::Busca(QStringLiteral("frmCheckList")));
  // The refused request leaves no trace in the log table either.
  EXPECT_EQ(Cuenta("BITACORA"), 0);
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(frmRecuperaRespaldoTest, UnReporteGuardadoSePreguntaAntesDeReemplazarlo) {
  Elige(Golden());
  forma.cmdComando[1]->click();
  ASSERT_EQ(Cuenta("CTTRACED"), 1);
  // Marks the stored report, so the name tells which one is in the table: 'Editada' means kept,
  // "Fábrica O'Brien" means replaced.
  core::G().gdbBase.Execute(QStringLiteral("UPDATE ESTABLE SET esta_nomc = 'Editada'"), db::dbFailOnError);
  auto nombre = [] {
    db::Recordset rs =
        core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT esta_nomc FROM ESTABLE"), db::dbOpenSnapshot);
    return rs.Fields(0).Value().toString();
  };

  // No: nothing changes and the restore does not say it finished.
  Elige(Golden());
  ui.EsperaMensaje(QStringLiteral("ya está en la base de datos"), ui::vbNo);
  forma.cmdComando[1]->click();
  EXPECT_TRUE(ui.TextosDeMensajes().join(u'\n').contains(QStringLiteral("¿Desea reemplazarlo")));
  // The first restore did write this line, so its absence also shows that the log starts afresh
  // with each choice.
  EXPECT_FALSE(forma.txtReporte->Text().contains(QStringLiteral("Finalizada la recuperación de datos.")));
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("No se continuará con la recuperación")));
  EXPECT_EQ(nombre(), u"Editada");

  // Yes: the stored report gives way to the file's, each row once.
  Elige(Golden());
  ui.EsperaMensaje(QStringLiteral("ya está en la base de datos"), ui::vbYes);
  forma.cmdComando[1]->click();
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Finalizada la recuperación de datos.")))
      << forma.txtReporte->Text().toStdString();
  EXPECT_FALSE(forma.lblError->isVisible());
  EXPECT_EQ(nombre(), QStringLiteral("Fábrica O'Brien"));
  // One row each, not two: the old report was removed before the file's was inserted. The two rows
  // of MOVSCLASIFICA belong to one restore.
  for (const char* t : {"CTTRACED", "ESTABLE"}) EXPECT_EQ(Cuenta(t), 1) << t;
  EXPECT_EQ(Cuenta("MOVSCLASIFICA"), 2);
}

TEST_F(frmRecuperaRespaldoTest, UnArchivoConFinesDeLineaLfSeRechazaDiciendoloSinMostrarSuContenido) {
  QFile origen(Golden());
  ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
  const QString ruta = carpeta.Ruta(QStringLiteral("lf.zqv"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Only the line ends change, so they are the one possible cause of the refusal.
  f.write(origen.readAll().replace("\r\n", "\n"));
  f.close();

  Elige(ruta);
  forma.cmdComando[1]->click();
  const QString mensajes = ui.TextosDeMensajes().join(u'\n');
  EXPECT_TRUE(mensajes.contains(QStringLiteral("sus líneas terminan solo en LF"))) << mensajes.toStdString();
  // With the line ends wrong, the header could also be reported as lacking its key. The user must
  // be told the real cause and not that one.
  EXPECT_FALSE(mensajes.contains(QStringLiteral("clave del sistema"))) << mensajes.toStdString();
  EXPECT_TRUE(forma.lblError->isVisible());
  EXPECT_EQ(forma.txtDato[1]->Text(), QString());
  EXPECT_FALSE(forma.txtReporte->Text().contains(QStringLiteral("Finalizada la recuperación de datos.")));
  EXPECT_EQ(Cuenta("ESTABLE"), 0);
}

TEST_F(frmRecuperaRespaldoTest, UnArchivoHostilNoCambiaNada) {
  // Decoded and encoded again as 1252, so the lines that are not touched keep the bytes of the
  // golden backup.
  QStringList lineas = sys::Decodifica_1252([] {
                         QFile f(Golden());
                         f.open(QIODevice::ReadOnly);
                         return f.readAll();
                       }())
                           .split(QStringLiteral("\r\n"));
  // insert counts from 0, so index 20 is the 21st line, the one the message has to name. It starts
  // like an ordinary insert of a backup and carries a second statement after the semicolon.
  lineas.insert(20, QStringLiteral("Insert Into ESTABLE(esta_nra) Values('x'); DROP TABLE CATUNID;"));
  const QString ruta = carpeta.Ruta(QStringLiteral("hostil.zqv"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(sys::Codifica_1252(lineas.join(QStringLiteral("\r\n"))));
  f.close();

  Elige(ruta);
  forma.cmdComando[1]->click();
  EXPECT_TRUE(ui.TextosDeMensajes().join(u'\n').contains(QStringLiteral("la línea 21")))
      << ui.TextosDeMensajes().join(u'\n').toStdString();
  EXPECT_TRUE(forma.lblError->isVisible());
  // Nothing is kept of the lines before the refused one, and the units catalogue still has its
  // rows, so the second statement was not run.
  EXPECT_EQ(Cuenta("ESTABLE"), 0);
  EXPECT_GT(Cuenta("CATUNID"), 0);
}

TEST_F(frmRecuperaRespaldoTest, UnaFallaEnLaDepuracionSeAvisaYNoDejaNada) {
  // The golden backup's telephone is of a kind the clean-ups delete; the deletion fails.
  core::G().gdbBase.Execute(
      QStringLiteral("CREATE TRIGGER falla_inyectada BEFORE DELETE ON TELEFONO BEGIN SELECT RAISE(ABORT, "
                     "'falla inyectada'); END"),
      db::dbFailOnError);
  Elige(Golden());
  forma.cmdComando[1]->click();
  const QString mensajes = ui.TextosDeMensajes().join(u'\n');
  EXPECT_TRUE(mensajes.contains(QStringLiteral("depuración"))) << mensajes.toStdString();
  EXPECT_TRUE(mensajes.contains(QStringLiteral("No se modificó la base de datos"))) << mensajes.toStdString();
  EXPECT_TRUE(forma.lblError->isVisible());
  EXPECT_FALSE(forma.txtReporte->Text().contains(QStringLiteral("Finalizada la recuperación de datos.")));
  // The clean-ups come after the rows are inserted, so empty tables mean that the failure undid
  // the whole restore and not just its last step.
  for (const char* t : {"ESTABLE", "CTTRACED", "TELEFONO", "DIRECCION", "MOVSCLASIFICA"})
    EXPECT_EQ(Cuenta(t), 0) << t;
}

TEST_F(frmRecuperaRespaldoTest, EleccionesQueNoSiguen) {
  Elige(QString());
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Ningún archivo seleccionado.")));
  EXPECT_TRUE(forma.txtReporte->Text().contains(
      QStringLiteral("No se continuará con la recuperación de información")));
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());

  // The database file exists and can be read, so it is refused for its extension alone.
  Elige(carpeta.Ruta_Base());
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Extensión de archivo no valida")));
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());
}

TEST_F(frmRecuperaRespaldoTest, ElAnioSoloTomaCifrasYSeEscribeComoSeTeclea) {
  // A year is typed figure by figure: none of its first figures empties the box.
  QTest::keyClicks(forma.txtDato[2], QStringLiteral("2012"));
  EXPECT_EQ(forma.txtDato[2]->Text(), QStringLiteral("2012"));
  // A key that makes no year says so; it stays for the user to mend.
  forma.txtDato[2]->SetText(QString());
  // Queued before the keys are sent, because the message comes up while they arrive.
  ui.EsperaMensaje(QStringLiteral("sin decimales"));
  QTest::keyClicks(forma.txtDato[2], QStringLiteral("20."));
  EXPECT_EQ(forma.txtDato[2]->Text(), QStringLiteral("20."));
}

}  // namespace
}  // namespace zqv::backup

namespace zqv::backup {
namespace {

// Takes the other way in: no backup file, but a whole database whose report is copied under a new
// key and a new year. The methods are called in the order they depend on: find the unpacked file,
// open and check it, set the new year, and then copy.
TEST_F(frmRecuperaRespaldoTest, CopiaUnaBaseAnteriorConClaveYAnioNuevos) {
  // An earlier database with one report, placed in the working folder as an unpacked archive.
  const QString viejo = carpeta.Ruta(QStringLiteral("Temporal/Viejo.accdb"));
  ASSERT_TRUE(QDir().mkpath(carpeta.Ruta(QStringLiteral("Temporal"))));
  ASSERT_TRUE(QFile::copy(carpeta.Ruta_Base(), viejo));
  {
    // The copy has the full set of tables, so only the report's rows are added. The block closes
    // this connection before the window opens the same file.
    db::Database origen = db::Workspace::Default().OpenDatabase(viejo);
    origen.Execute(
        QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES ('NRA0000000007', "
                       "'2010', 'Taller Viejo')"),
        db::dbFailOnError);
    origen.Execute(
        QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES ('vie1232010', "
                       "'NRA0000000007', '2010')"),
        db::dbFailOnError);
    origen.Execute(
        QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo) VALUES ('vie1232010', "
                       "'A', 'LA')"),
        db::dbFailOnError);
    origen.Close();
  }
  ASSERT_TRUE(forma.Existe_Base_Temporal());

  forma.Verifica_Base_Origen(frmRecuperaRespaldo::Ruta_Base_Temporal());
  EXPECT_TRUE(forma.Base_Origen_Abierta());
  EXPECT_TRUE(forma.cmdComando[1]->Enabled());
  EXPECT_EQ(forma.txtDato[0]->Text(), QStringLiteral("Taller Viejo"));
  EXPECT_EQ(forma.txtDato[1]->Text(), QStringLiteral("NRA0000000007"));
  // The report exists only in the earlier database so far; the search looks in the current one and
  // must not find it.
  EXPECT_FALSE(forma.Busca_Establecimiento_Existente(QStringLiteral("NRA0000000007"),
                                                     QStringLiteral("vie1232010"), QStringLiteral("2010")));

  // The new year has to be in the globals before the copy, which takes it from there. The old key
  // vie1232010 ends in its year, and the new one must end in 2012.
  core::G().gnAnioReporte = 2012;
  forma.Cambia_Anio_Reporte();
  const QString nueva = forma.Clave_Sis_Nueva();
  EXPECT_TRUE(nueva.endsWith(QStringLiteral("2012"))) << nueva.toStdString();
  db::Recordset rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctcd_anio FROM CTTRACED WHERE ctcd_clve_sis = ?"), {nueva}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).Value().toString(), QStringLiteral("2012"));
  // The raw material row hung from the old key, so its presence shows that the detail rows are
  // copied along with the report.
  EXPECT_EQ(Cuenta("MATPRI"), 1);
}

// Two sources that give nothing to copy: a path with no file, and a copy of the fixture's
// database, which has the tables but no report. Both leave the source closed and the restore
// button disabled.
TEST_F(frmRecuperaRespaldoTest, UnaBaseVaciaOAusenteNoSeCopia) {
  forma.Verifica_Base_Origen(carpeta.Ruta(QStringLiteral("Temporal/No.accdb")));
  EXPECT_FALSE(forma.Base_Origen_Abierta());
  const QString vacia = carpeta.Ruta(QStringLiteral("Vacia.accdb"));
  ASSERT_TRUE(QFile::copy(carpeta.Ruta_Base(), vacia));
  forma.Verifica_Base_Origen(vacia);
  EXPECT_FALSE(forma.Base_Origen_Abierta());
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Base de datos vacia")));
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());
}

}  // namespace
}  // namespace zqv::backup

namespace zqv::backup {
namespace {

TEST_F(frmRecuperaRespaldoTest, EncabezadoConNraProvisionalYSinRupa) {
  const QString ruta = carpeta.Ruta(QStringLiteral("provisional.zqv"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A header made by hand, with an NRA that begins with "xxxxx", a RUPA left blank and a second
  // `#nra` line in lower case.
  f.write(
      sys::Codifica_1252(QStringLiteral("#NRA: xxxxx00000001\r\n#RUPA: \r\n#Clave del sistema: abc1232012\r\n"
                                        "#Año de reporte: 1999\r\n#nra: otro\r\n'----\r\n")));
  f.close();
  forma.Lee_Encabezado_Respaldo(ruta);
  // With no RUPA and only a provisional NRA, the box stays empty for the user while the Tag keeps
  // the value of the file. The later "#nra: otro" does not replace it.
  EXPECT_EQ(forma.txtDato[1]->Text(), QString());
  EXPECT_EQ(forma.txtDato[1]->Tag(), QStringLiteral("xxxxx00000001"));
  // The box shows the year the file holds, whatever it is.
  EXPECT_EQ(forma.txtDato[2]->Text(), QStringLiteral("1999"));
  EXPECT_EQ(core::G().gnAnioReporte, 1999);
  EXPECT_EQ(forma.Encabezado().marcaVersion, 1);
}

}  // namespace
}  // namespace zqv::backup
