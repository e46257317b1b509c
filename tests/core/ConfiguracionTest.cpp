/*
 * Checks how settings are read from the state folder's cfrg file, how the state folder's name is
 * read from configuracion.ini, what the log records and how colour texts become numbers. The
 * fixture points the application folder at a temporary one and names \Edo as the state folder;
 * each test writes the files it needs there before it reads. The colour cases use no files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"

namespace {

class Configuracion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    zqv::core::Reinicia_Globales();
    zqv::sys::Establece_Carpeta_Aplicacion(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("Edo"));
    zqv::core::G().gsCarpetaEstatal = QStringLiteral("\\Edo");
  }
  void TearDown() override {
    // dir is deleted after TearDown, so the application folder is unset here and later tests do
    // not inherit a path that is gone.
    zqv::sys::Establece_Carpeta_Aplicacion(QString());
    zqv::core::Reinicia_Globales();
  }
  void Escribe(const QString& relativa, const QString& texto) {
    // The path is joined as it stands, so relativa needs its leading slash. ASSERT_TRUE leaves
    // this helper only; the test body goes on after a failed write.
    ASSERT_TRUE(zqv::sys::Escribe_Archivo_1252(dir.path() + relativa, texto));
  }
  QTemporaryDir dir;
};

TEST_F(Configuracion, ClaveCortaEncuentraLaLargaQueVaAntes) {
  Escribe(
      "/Edo/cfrg",
      "[ADMINISTRADOR]\r\nFORECOLORFIXED=111\r\nFORECOLOR=222\r\nCellBack=\r\nTEXTBOX=  33  \r\n"
      "[RUIDOYVIBRACIONES]\r\n[OTRA]\r\nMOSTRARCHECKLIST=TRUE\r\n[PRESENTACION]\r\nPRINCIPAL1=Año Ñandú\r\n");
  // FORECOLORFIXED=111 comes first and contains the shorter key, so its value is returned and
  // FORECOLOR=222 is never reached.
  EXPECT_EQ(zqv::core::Lee_Configuracion("[ADMINISTRADOR]", "FORECOLOR"), "111");
  EXPECT_EQ(zqv::core::Lee_Configuracion("[ADMINISTRADOR]", "CellBack"), "");
  EXPECT_EQ(zqv::core::Lee_Configuracion("[ADMINISTRADOR]", "TEXTBOX"), "33");
  // The key search runs past its section into later ones.
  EXPECT_EQ(zqv::core::Lee_Configuracion("[RUIDOYVIBRACIONES]", "MOSTRAR"), "TRUE");
  EXPECT_EQ(zqv::core::Lee_Configuracion("[PRESENTACION]", "PRINCIPAL1"), "Año Ñandú");
  // TEXTBOX does exist in the file, but without its section the search does not begin.
  EXPECT_EQ(zqv::core::Lee_Configuracion("[NOHAY]", "TEXTBOX"), "");
  EXPECT_EQ(zqv::core::Lee_Configuracion("[ADMINISTRADOR]", ""), "");
  // Letter case counts in section and key.
  EXPECT_EQ(zqv::core::Lee_Configuracion("[administrador]", "TEXTBOX"), "");
}

TEST_F(Configuracion, ClaveQueSoloApareceTrasElIgual) {
  // The key test looks at the whole line, so a value that holds the key matches first.
  Escribe("/Edo/cfrg", "[MENU2]\r\nTITULO=el BORDE1 de antes\r\n[PRINCIPAL]\r\nBORDE1=5\r\n");
  EXPECT_EQ(zqv::core::Lee_Configuracion("[MENU2]", "BORDE1"), "el BORDE1 de antes");
  // The search starts below its section header, so the TITULO line above is not seen and BORDE1=5
  // matches.
  EXPECT_EQ(zqv::core::Lee_Configuracion("[PRINCIPAL]", "BORDE1"), "5");
}

TEST_F(Configuracion, BitacoraAnotaElMensajeOElErrorEnCurso) {
  const QString log = dir.path() + "/bitades.log";
  zqv::core::Escribe_Bitacora("");  // no error pending: nothing
  EXPECT_FALSE(QFile::exists(log));
  zqv::core::Escribe_Bitacora("Falló la imagen");
  try {
    throw zqv::core::ErrorSistema::ArchivoNoEncontrado();
  } catch (...) {
    // An empty message logs the exception being handled, so the call has to sit inside the catch
    // block.
    zqv::core::Escribe_Bitacora("");
  }
  QStringList lineas;
  ASSERT_TRUE(zqv::sys::Lee_Lineas_1252(log, &lineas));
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_TRUE(lineas[0].startsWith("Falló la imagen   "));
  EXPECT_TRUE(lineas[1].startsWith("No se ha encontrado el archivo   "));
  QString bruto;
  // The file is read again as raw text to see that the last line also ends in a line break.
  ASSERT_TRUE(zqv::sys::Lee_Archivo_1252(log, &bruto));
  EXPECT_TRUE(bruto.endsWith("\r\n"));
}

TEST_F(Configuracion, SinCfrgTodoVacio) {
  EXPECT_EQ(zqv::core::Lee_Configuracion("[ADMINISTRADOR]", "FORECOLOR"), "");
}

TEST_F(Configuracion, CarpetaEstatalDelIni) {
  Escribe("/configuracion.ini",
          "[general]=x\r\n[carpeta_estatal]=\\Uno\r\n  [carpeta_estatal]  =\\Dos=resto\r\n");
  bool hay = false;
  // The last matching line wins, blanks around the key are ignored, and the value stops at the
  // next equals sign: \Dos=resto gives \Dos.
  EXPECT_EQ(zqv::core::Lee_Carpeta_Estatal(dir.path() + "/configuracion.ini", &hay), "\\Dos");
  EXPECT_TRUE(hay);
  Escribe("/configuracion.ini", "[carpeta_estatal]=\r\n");
  EXPECT_EQ(zqv::core::Lee_Carpeta_Estatal(dir.path() + "/configuracion.ini"), "");
}

TEST_F(Configuracion, IniQueNoSePuedeDividir) {
  // A line without an equals sign, even a blank one after a good setting, raises error 9. By
  // contrast "[carpeta_estatal]=" can be split and gives an empty name.
  for (const char* texto : {"[carpeta_estatal]=\\E\r\n\r\n", "[carpeta_estatal]\r\n"}) {
    Escribe("/configuracion.ini", texto);
    try {
      zqv::core::Lee_Carpeta_Estatal(dir.path() + "/configuracion.ini");
      ADD_FAILURE() << texto;
    } catch (const zqv::core::ErrorSistema& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }
}

TEST(ValorColor, ComoLoLeenLosLectores) {
  EXPECT_EQ(zqv::core::Valor_Color("16703719"), 16703719);
  EXPECT_EQ(zqv::core::Valor_Color("&HFF00"), 0xFF00);
  EXPECT_EQ(zqv::core::Valor_Color(" 12abc"), 12);
  EXPECT_EQ(zqv::core::Valor_Color("rojo"), 0);
  EXPECT_EQ(zqv::core::Valor_Color("&H00FF00"), 0xFF00);
  // Fractions are rounded, with halves going to the even number: 255.7 gives 256 and 2.5 gives 2.
  EXPECT_EQ(zqv::core::Valor_Color("255.7"), 256);
  EXPECT_EQ(zqv::core::Valor_Color("2.5"), 2);
  // Blanks between digits are skipped, so the digits join into 2550.
  EXPECT_EQ(zqv::core::Valor_Color("255 0"), 2550);
  EXPECT_EQ(zqv::core::Valor_Color(""), 0);
}

}  // namespace
