#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "backup/ui/frmRecuperaRespaldo.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Texto1252.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::backup {
namespace {

QString Golden() { return QStringLiteral(ZQV_SOURCE_DIR "/tests/backup/datos/federal.zqv"); }

class frmRecuperaRespaldoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsJurisdiccion = QStringLiteral("F");
    ui.ToleraMensajes(true);
    forma.Show();
  }
  void TearDown() override {
    if (forma.Cargada()) forma.Unload();
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  int Cuenta(const char* tabla) {
    db::Recordset rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla), db::dbOpenSnapshot);
    return rs.Fields(0).Value().toInt();
  }
  void Elige(const QString& ruta) {
    ui.EsperaRuta(ruta);
    forma.cmdComando[0]->click();
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
  pruebas::ServicioUIGuionado ui;
  frmRecuperaRespaldo forma;
};

TEST_F(frmRecuperaRespaldoTest, RecuperaUnRespaldoDeInicioAFin) {
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());
  EXPECT_FALSE(forma.cmdComando[4]->isVisible());
  Elige(Golden());
  EXPECT_TRUE(forma.cmdComando[1]->Enabled());
  EXPECT_EQ(forma.txtRutaArchivo->Tag(), carpeta.Ruta(QStringLiteral("Temporal/Dbzolp.zqv")));
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Archivo ZQV")));

  forma.cmdComando[1]->click();
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());
  EXPECT_EQ(forma.txtDato[0]->Text(), QStringLiteral("Fábrica O'Brien"));
  EXPECT_EQ(forma.txtDato[1]->Text(), QStringLiteral("RUPA-9"));
  EXPECT_EQ(forma.txtDato[1]->Tag(), QStringLiteral("NRA0000000001"));
  EXPECT_EQ(forma.txtDato[2]->Text(), QStringLiteral("2012"));
  EXPECT_EQ(core::G().gnAnioReporte, 2012);
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Finalizada la recuperación de datos.")))
      << forma.txtReporte->Text().toStdString();
  EXPECT_EQ(Cuenta("CTTRACED"), 1);
  EXPECT_EQ(Cuenta("ESTABLE"), 1);
  EXPECT_FALSE(QDir(carpeta.Ruta(QStringLiteral("Temporal"))).exists());
}

TEST_F(frmRecuperaRespaldoTest, UnArchivoHostilNoCambiaNada) {
  QStringList lineas = sys::Decodifica_1252([] {
                         QFile f(Golden());
                         f.open(QIODevice::ReadOnly);
                         return f.readAll();
                       }())
                           .split(QStringLiteral("\r\n"));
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
  EXPECT_EQ(Cuenta("ESTABLE"), 0);
  EXPECT_GT(Cuenta("CATUNID"), 0);
}

TEST_F(frmRecuperaRespaldoTest, EleccionesQueNoSiguen) {
  Elige(QString());
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Ningún archivo seleccionado.")));
  EXPECT_TRUE(forma.txtReporte->Text().contains(
      QStringLiteral("No se continuará con la recuperación de información")));
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());

  Elige(carpeta.Ruta_Base());
  EXPECT_TRUE(forma.txtReporte->Text().contains(QStringLiteral("Extensión de archivo no valida")));
  EXPECT_FALSE(forma.cmdComando[1]->Enabled());
}

TEST_F(frmRecuperaRespaldoTest, ElAnioSoloTomaCifrasDesde2000) {
  forma.txtDato[2]->SetText(QStringLiteral("1999"));
  EXPECT_EQ(forma.txtDato[2]->Text(), QString());
  forma.txtDato[2]->SetText(QStringLiteral("2012"));
  EXPECT_EQ(forma.txtDato[2]->Text(), QStringLiteral("2012"));
}

}  // namespace
}  // namespace zqv::backup
