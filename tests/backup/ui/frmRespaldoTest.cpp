/*
 * Checks the window that writes the current report to the working file Respaldo.zqv in the
 * application folder. Destino fills in the name and path as a caller would, and the save runs
 * either by clicking cmdGuardaZQV or by calling cmdGuardaZQV_Click, whose result says whether it
 * succeeded. A save that succeeds unloads the window; one that fails leaves it open, with no
 * working file and the reason in a message and in the details of txtProblema. The report is taken
 * from core::G(), which has to agree with the rows that SetUp stores.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "backup/ui/frmRespaldo.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::backup {
namespace {

using pruebas::kClave;
using pruebas::kNra;

class frmRespaldoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    // The same key and NRA go to the globals and to the two tables below; with different ones the
    // writer would find no report.
    g.gsReporte = {kClave, kNra};
    g.gnAnioReporte = 2012;
    g.gsJurisdiccion = QStringLiteral("F");
    Ejecuta(QStringLiteral(
                "INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, '2012', 'Planta Norte')"),
            {kNra});
    Ejecuta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, '2012')"),
            {kClave, kNra});
    // Shown last, when the database and the report it works on are in place.
    forma.Show();
  }
  void TearDown() override {
    if (forma.Cargada()) forma.Unload();
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }
  QString Trabajo() const { return carpeta.Ruta(QStringLiteral("Respaldo.zqv")); }
  // Sets what the window needs before a save. The folder in the path does not have to exist: this
  // window writes only the working file and names the destination in its details.
  void Destino(const QString& nombre) {
    forma.NombreArchivo = nombre;
    forma.RutaArchivo = QStringLiteral("/home/usuario/entregas/") + nombre;
    forma.txtRutaZQV->SetText(forma.RutaArchivo);
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
  pruebas::ServicioUIGuionado ui;
  frmRespaldo forma;
};

TEST_F(frmRespaldoTest, EscribeElRespaldoYSeDescarga) {
  // An old file with the delivery's name, left in the application folder, which the save is
  // expected to delete.
  ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("NRA0000000001_2012.zqv"), QStringLiteral("anterior")));
  EXPECT_EQ(forma.lblAccion->Caption(), QStringLiteral("Ruta y archivo que contiene los datos capturados"));
  EXPECT_EQ(forma.txtRutaArchivo->Text(), core::G().gdbBase.Name());
  Destino(QStringLiteral("NRA0000000001_2012.zqv"));
  forma.cmdGuardaZQV->click();

  EXPECT_FALSE(forma.Cargada());
  EXPECT_FALSE(QFile::exists(carpeta.Ruta(QStringLiteral("NRA0000000001_2012.zqv"))));
  EXPECT_TRUE(QDir(carpeta.Ruta(QStringLiteral("Temporal"))).exists());
  EXPECT_TRUE(forma.txtRutaZQV->Text().isEmpty());
  QStringList lineas;
  // The window writes in 1252, so the file is read back the same way; value() gives an empty
  // string for a line that is not there.
  ASSERT_TRUE(sys::Lee_Lineas_1252(Trabajo(), &lineas));
  EXPECT_EQ(lineas.value(0), QStringLiteral("#NRA: NRA0000000001"));
  EXPECT_EQ(lineas.value(2), QStringLiteral("#Nombre común: Planta Norte"));

  const QStringList detalles = forma.txtProblema->Text().split(u'\n');
  // Compared line by line, blank lines and joined texts included, so a change in where a message
  // breaks its line fails here.
  const QStringList inicio = {
      QString(),
      QString(),
      QStringLiteral("Solicitud de generar respaldo en: '/home/usuario/entregas/NRA0000000001_2012.zqv'"),
      QStringLiteral("Limpiando archivos temporales"),
      QStringLiteral("Se han limpiado los archivos temporalesInicio de respaldo de la información"),
      QStringLiteral("Guardando datos generales de respaldo"),
      QStringLiteral("Insertando datos generales de establecimiento"),
      QStringLiteral("Insertando datos de cumplimiento"),
      QStringLiteral("Insertando datos de ubicación"),
      QStringLiteral("Guardando base de datos"),
      QStringLiteral("DATOS DE REGISTRO y otros generales"),
  };
  EXPECT_EQ(detalles.mid(0, inicio.size()), inicio);
  // Each table adds a line with its number of rows, 0 included: the one CTTRACED row of the setup
  // gives 1, and an empty table is still listed.
  EXPECT_TRUE(detalles.contains(QStringLiteral("$1 Registros para Datos técnicos")));
  EXPECT_TRUE(detalles.contains(QStringLiteral("$0 Registros para Correo electrónico")));
  EXPECT_TRUE(ui.Mensajes().empty());
}

// The name has "ł" and "ź", which 1252 lacks, and "ó", which it has; so the warning must show "łź"
// alone. It is a warning and no failure: the backup is written and the window unloads.
TEST_F(frmRespaldoTest, AvisaDeLosCaracteresQueElArchivoNoPuedeGuardar) {
  ui.ToleraMensajes(true);
  Ejecuta(QStringLiteral("UPDATE ESTABLE SET esta_nomc = ? WHERE esta_nra = ?"),
          {QString::fromUtf8("Planta łódź"), kNra});
  Destino(QStringLiteral("NRA0000000001_2012.zqv"));
  forma.cmdGuardaZQV->click();
  EXPECT_FALSE(forma.Cargada());
  ASSERT_EQ(ui.Mensajes().size(), 1u);
  EXPECT_EQ(ui.Mensajes()[0].titulo, QStringLiteral("Verifique el texto"));
  EXPECT_TRUE(ui.Mensajes()[0].texto.contains(QString::fromUtf8("łź")))
      << ui.Mensajes()[0].texto.toStdString();
}

TEST_F(frmRespaldoTest, SinNombreOSinRutaNoEscribeNada) {
  struct Caso {
    const char* nombre;
    const char* ruta;
  };
  // Three ways of having no name: a blank one, a path with only blanks before the extension, and
  // both with nothing but the extension. Each is refused without a message, and the window stays
  // open.
  for (const Caso c : {Caso{"  ", "/x/a.zqv"}, Caso{"a.zqv", "  .zqv"}, Caso{".zqv", "/x/.zqv"}}) {
    forma.NombreArchivo = QString::fromLatin1(c.nombre);
    forma.RutaArchivo = QString::fromLatin1(c.ruta);
    EXPECT_FALSE(forma.cmdGuardaZQV_Click()) << c.nombre << " " << c.ruta;
    EXPECT_TRUE(forma.Cargada());
    EXPECT_FALSE(QFile::exists(Trabajo()));
  }
  EXPECT_TRUE(ui.Mensajes().empty());
}

TEST_F(frmRespaldoTest, SinEstablecimientoAvisaYQuedaAbierta) {
  // A working file of an earlier save. It must be gone after the failure, or it could be taken for
  // the backup of this report.
  ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("Respaldo.zqv"), QStringLiteral("anterior")));
  Ejecuta(QStringLiteral("DELETE FROM ESTABLE"));
  Destino(QStringLiteral("a.zqv"));
  ui.EsperaMensaje(QStringLiteral("Problema al tratar de accesar a la base de datos."));
  EXPECT_FALSE(forma.cmdGuardaZQV_Click());
  ASSERT_EQ(ui.Mensajes().size(), 1u);
  EXPECT_EQ(ui.Mensajes()[0].titulo, QStringLiteral("Se interrumpe acción"));
  EXPECT_EQ(ui.Mensajes()[0].icono(), ui::vbCritical);
  EXPECT_TRUE(forma.Cargada());
  EXPECT_FALSE(QFile::exists(Trabajo()));
  EXPECT_TRUE(forma.txtProblema->Text().endsWith(
      QStringLiteral("Problema al tratar de accesar a la base de datos.")));
}

// Without one of its tables the writer fails partway, when it has already begun the file, which
// must then be removed.
TEST_F(frmRespaldoTest, UnaFallaSeInformaYNoDejaArchivoDeTrabajo) {
  Ejecuta(QStringLiteral("DROP TABLE OBACLASUG"));
  Destino(QStringLiteral("a.zqv"));
  ui.EsperaMensaje(QStringLiteral("Error en sistema:\n"));
  EXPECT_FALSE(forma.cmdGuardaZQV_Click());
  ASSERT_EQ(ui.Mensajes().size(), 1u);
  // The description is what follows the fixed heading of the message. The title repeats it and the
  // details end with it, so the three are compared with one another and not with the wording of
  // the database.
  const QString descripcion = ui.Mensajes()[0].texto.mid(QStringLiteral("Error en sistema:\n").size());
  EXPECT_FALSE(descripcion.isEmpty());
  EXPECT_EQ(ui.Mensajes()[0].titulo, descripcion);
  EXPECT_TRUE(forma.Cargada());
  EXPECT_FALSE(QFile::exists(Trabajo()));
  EXPECT_TRUE(forma.txtProblema->Text().endsWith(QStringLiteral(": ") + descripcion));
  // The count of a table is written after reading it, so the table that failed must have none.
  EXPECT_FALSE(forma.txtProblema->Text().contains(QStringLiteral("Registros para OBSERVACIONES")));
}

// While the writer reads the report in its transaction, the details paint and timers run, but
// the user's clicks and keys reach no window: a save started then would be kept or lost with
// the writer's transaction.
TEST_F(frmRespaldoTest, MientrasEscribeNingunaVentanaTomaClicsNiTeclas) {
  // A window of its own, with no parent, so the test shows that the block reaches beyond the
  // backup form.
  ui::CommandButton otro(nullptr, QStringLiteral("cmdOtro"), QStringLiteral("Guardar"));
  otro.resize(120, 30);
  otro.show();
  int clics = 0;
  QObject::connect(&otro, &ui::CommandButton::Click, [&] { ++clics; });
  bool durante = false;
  QTimer usuario;
  usuario.setInterval(0);
  QObject::connect(&usuario, &QTimer::timeout, [&] {
    // Waits for the line that tells the tables are being written; before it, a click would prove
    // nothing about the writer.
    if (!forma.txtProblema->Text().contains(QStringLiteral("Guardando base de datos"))) return;
    usuario.stop();
    durante = true;
    // Tries both the mouse and the space bar, since each of them can press a button.
    QTest::mouseClick(&otro, Qt::LeftButton);
    otro.setFocus();
    QTest::keyClick(&otro, Qt::Key_Space);
  });
  usuario.start();
  Destino(QStringLiteral("a.zqv"));
  EXPECT_TRUE(forma.cmdGuardaZQV_Click());
  ASSERT_TRUE(durante);
  EXPECT_EQ(clics, 0);
  // Once the backup is written the program answers again.
  QTest::mouseClick(&otro, Qt::LeftButton);
  // The same click now counts, so the 0 above came from the block and not from a button that could
  // not be pressed.
  EXPECT_EQ(clics, 1);
}

// Another program holding the database file ends the backup within the short wait, in the
// program's words and with no working file left; once the file is free the backup is written.
TEST_F(frmRespaldoTest, UnArchivoRetenidoSeDiceEnPalabrasDelProgramaYNoDejaArchivo) {
  Destino(QStringLiteral("a.zqv"));
  {
    // Lives only in this block and holds the database file until Suelta.
    pruebas::OtroPrograma otro(carpeta.Ruta_Base());
    ASSERT_TRUE(otro.Retiene());
    ui.EsperaMensaje(QStringLiteral("La base de datos está en uso por otro programa."));
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(forma.cmdGuardaZQV_Click());
    // An upper bound for the wait, well above it, so a save that hangs on the held file is told
    // from one that gives up.
    EXPECT_LT(reloj.elapsed(), 15000);
    ASSERT_TRUE(otro.Suelta());
  }
  EXPECT_EQ(ui.Pendientes(), 0);
  ASSERT_EQ(ui.Mensajes().size(), 1u);
  EXPECT_EQ(ui.Mensajes()[0].texto, ui::Texto_Falla_Archivo(db::FallaArchivo::EnUso, ui::ClaseOrden::Otra));
  EXPECT_TRUE(forma.Cargada());
  EXPECT_FALSE(QFile::exists(Trabajo()));
  // Destino is not called again: a failed save keeps the name and path, so the user can simply
  // repeat it.
  EXPECT_TRUE(forma.cmdGuardaZQV_Click());
  EXPECT_TRUE(QFile::exists(Trabajo()));
}

// The save deletes an old file with the delivery's name from the application folder. These names
// point to the database itself, into a subfolder and to the parent folder; the save has to succeed
// and leave them alone.
TEST_F(frmRespaldoTest, SoloBorraUnArchivoDeLaCarpetaQueNoSeaLaBase) {
  QDir(carpeta.Ruta()).mkdir(QStringLiteral("sub"));
  ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("sub/b.zqv"), QStringLiteral("ajeno")));
  for (const char* nombre : {"Dbzolp.accdb", "sub/b.zqv", "../b.zqv"}) {
    Destino(QString::fromLatin1(nombre));
    // Replaced after Destino, so the unusual name is carried by NombreArchivo alone.
    forma.RutaArchivo = QStringLiteral("/x/destino");
    EXPECT_TRUE(forma.cmdGuardaZQV_Click()) << nombre;
    // A save that succeeds unloads the window, so it is shown again for the next name.
    forma.Show();
  }
  EXPECT_TRUE(QFile::exists(carpeta.Ruta_Base()));
  EXPECT_TRUE(QFile::exists(carpeta.Ruta(QStringLiteral("sub/b.zqv"))));
  EXPECT_TRUE(ui.Mensajes().empty());
}

// Needs no report or database, so it runs without the fixture and has its own scripted dialogs.
TEST(frmRespaldoRegistro, SeAbrePorSuNombre) {
  pruebas::ServicioUIGuionado ui;
  Registra_Formas_Respaldo();
  ui::Forma* primera = core::Abre_Forma(QStringLiteral("frmRespaldo"));
  ASSERT_NE(qobject_cast<frmRespaldo*>(primera), nullptr);
  EXPECT_TRUE(primera->Visible());
  // Asked for in lower case, the name gives back the window already open: case does not matter and
  // no second one is made.
  EXPECT_EQ(core::Abre_Forma(QStringLiteral("frmrespaldo")), primera);
  primera->Unload();
  // The register is shared by the whole program, so the entry is emptied again for the tests that
  // follow.
  core::Registra_Forma(QStringLiteral("frmRespaldo"), {});
}

}  // namespace
}  // namespace zqv::backup
