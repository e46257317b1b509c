/*
 * Drives the clock window and the about window through their own handlers and checks what they
 * leave behind in global state, open windows and the database. The fixture opens a report menu and
 * takes the clock window that becomes current with it. A scripted UI service stands in for the
 * user: replies and expected messages are queued before the action that uses them, and its records
 * are read afterwards. The about window needs no report, so its test runs without the fixture.
 */
#include <QPointer>

#include "catalogue/frmAcercaDe.h"
#include "catalogue/frmReloj.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "tests/catalogue/MenuPrueba.h"

namespace zqv::pruebas {
namespace {

using catalogo::frmReloj;

class Reloj : public MenuPrueba {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so the tests can use reloj
  // without checking it for null.
  void SetUp() override {
    MenuPrueba::SetUp();
    core::G().gsJurisdiccion = QStringLiteral("E");
    menu = Abre_Menu(kClave, kNra);
    ASSERT_NE(menu, nullptr);
    reloj = frmReloj::Actual();
    ASSERT_NE(reloj, nullptr);
  }
  // Drops any clock function a test installed. The one in LaFechaQuedaLaDeLaCarga captures a local
  // by reference and must not outlive that test.
  void TearDown() override {
    frmReloj::Establece_Reloj({});
    MenuPrueba::TearDown();
  }
  catalogo::frmMenu2* menu = nullptr;
  frmReloj* reloj = nullptr;
};

// Returning clears both report keys but keeps the year and jurisdiction. The program goes on: no
// exit code is set and the database stays open.
TEST_F(Reloj, InicioRegresaAlCatalogoSinReporteAbierto) {
  reloj->cmdComando_Click(0);
  EXPECT_EQ(catalogosAbiertos, 1);
  EXPECT_TRUE(core::G().gsReporte[0].isEmpty());
  EXPECT_TRUE(core::G().gsReporte[1].isEmpty());
  EXPECT_EQ(core::G().gnAnioReporte, 2012);
  EXPECT_EQ(core::G().gsJurisdiccion, "E");
  EXPECT_EQ(frmReloj::Actual(), nullptr);
  EXPECT_EQ(ui::Forms::Busca("frmMenu2"), nullptr);
  EXPECT_NE(ui::Forms::Busca("frmPrincipal"), nullptr);
  EXPECT_FALSE(servicio.CodigoDeTermino().has_value());
  EXPECT_TRUE(core::G().gdbBase.IsOpen());
}

// A refusal must leave everything as it was: no catalogue opened, the report key still set and the
// same clock window current.
TEST_F(Reloj, InicioSeRechazaConOtraVentanaALaVista) {
  Forma_De_Prueba("frmSec2_2", "Sección 2.2 Monitoreo")->Show();
  servicio.EsperaMensaje("Cierre la ventana activa 'Sección 2.2 Monitoreo'.\r\n");
  reloj->cmdComando_Click(0);
  EXPECT_EQ(servicio.Mensajes().back().titulo, "Cerrar ventana activa");
  EXPECT_EQ(servicio.Mensajes().back().icono(), ui::vbInformation);
  EXPECT_EQ(catalogosAbiertos, 0);
  EXPECT_EQ(core::G().gsReporte[0], kClave);
  EXPECT_EQ(frmReloj::Actual(), reloj);
}

// A window loaded but never shown (or hidden and left behind) is one the user can neither see nor
// close: it does not keep the user in the report, and goes with the return.
TEST_F(Reloj, InicioNoSeDetienePorUnaVentanaOcultaYLaDescarga) {
  // QPointer turns null if the form is destroyed, so the check below accepts both outcomes:
  // deleted, or still existing but unloaded.
  QPointer<ui::Forma> oculta = Forma_De_Prueba("frmSec2_2", QString());
  reloj->cmdComando_Click(0);
  EXPECT_EQ(catalogosAbiertos, 1);
  EXPECT_FALSE(oculta && oculta->Cargada());
  EXPECT_TRUE(core::G().gsReporte[0].isEmpty());
}

TEST_F(Reloj, CerrarloDeOtraFormaTerminaElPrograma) {
  reloj->Unload(ui::vbFormControlMenu);
  // An empty optional never equals 0, so this also proves that the program was asked to end.
  EXPECT_EQ(servicio.CodigoDeTermino(), 0);
  EXPECT_EQ(catalogosAbiertos, 0);
}

TEST_F(Reloj, SalidaTerminaElPrograma) {
  reloj->cmdComando_Click(1);
  EXPECT_EQ(servicio.CodigoDeTermino(), 0);
  EXPECT_FALSE(core::G().gdbBase.IsOpen());
}

TEST_F(Reloj, LaFechaQuedaLaDeLaCarga) {
  ui::Forms::Busca("frmReloj")->Unload(ui::vbFormCode);  // ends the program in the scripted service
  // The new window loads after the program's end, which leaves the database closed in the exit
  // test above, so it is opened again here.
  core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
  QDateTime ahora(QDate(2013, 12, 31), QTime(23, 59, 58));
  // The lambda reads ahora by reference, so assigning to it later moves the clock without
  // installing another function.
  frmReloj::Establece_Reloj([&] { return ahora; });
  frmReloj* r = frmReloj::Muestra();
  const QString fecha = r->lblDate->Caption();
  EXPECT_EQ(r->lblTiempo->Caption(), "23:59:58");
  // Five seconds later, across midnight and the year's end: the time label must follow, while the
  // date label keeps the value from loading.
  ahora = QDateTime(QDate(2014, 1, 1), QTime(0, 0, 3));
  r->Timer1->Tick();
  EXPECT_EQ(r->lblTiempo->Caption(), "00:00:03");
  EXPECT_EQ(r->lblDate->Caption(), fecha);
  EXPECT_EQ(r->Timer1->Interval(), 1000);
}

TEST_F(Reloj, PrimerCodigoDeAccesoAlternaLosBotonesSimplesSoloSiSeTecleaExacto) {
  ASSERT_TRUE(reloj->cmdComando(0)->Visible());
  // Wrong case, a trailing blank, a leading blank and a missing letter: the comparison must
  // neither fold case nor trim.
  for (const char* casi : {"PELOMU", "pelomu ", " pelomu", "pelom"}) {
    servicio.EsperaEntrada(casi);
    reloj->lblTiempo_DblClick();
    EXPECT_TRUE(reloj->cmdComando(0)->Visible()) << casi;
  }
  // A cancelled prompt must change nothing. If it toggled the buttons, the correct code that
  // follows would show them again and the next check would fail.
  servicio.CancelaEntrada();
  reloj->lblTiempo_DblClick();
  servicio.EsperaEntrada("pelomu");
  reloj->lblTiempo_DblClick();
  EXPECT_FALSE(reloj->cmdComando(0)->Visible());
  EXPECT_FALSE(reloj->cmdComando(1)->Visible());
  servicio.EsperaEntrada("pelomu");
  reloj->lblTiempo_DblClick();
  EXPECT_TRUE(reloj->cmdComando(0)->Visible());
  EXPECT_TRUE(reloj->cmdComando(1)->Visible());
  // The first reply was a wrong code, so these three blanks come from the input box itself, not
  // from what was typed.
  EXPECT_EQ(servicio.Entradas().front(), "   ");
  EXPECT_TRUE(servicio.Mensajes().empty());
}

// Yes followed by No must leave the row in place; only the second round, with Yes twice, empties
// the tables.
TEST_F(Reloj, SegundoCodigoDeAccesoVaciaLaBaseTrasDosSi) {
  servicio.EsperaEntrada("torvexumbrado");
  servicio.EsperaMensaje("Esta acción limpiará la base de datos", ui::vbYes);
  servicio.EsperaMensaje("Esta acción limpiará la base de datos", ui::vbNo);
  reloj->lblTiempo_DblClick();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 1);

  servicio.EsperaEntrada("torvexumbrado");
  servicio.EsperaMensaje("Esta acción limpiará la base de datos", ui::vbYes);
  servicio.EsperaMensaje("Esta acción limpiará la base de datos", ui::vbYes);
  reloj->lblTiempo_DblClick();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE"), 0);
  EXPECT_GT(Cuenta("SELECT COUNT(*) FROM CATENFED"), 0);  // catalogues stay
  EXPECT_EQ(frmReloj::Actual(), reloj);
  // Nothing left in the queue means that both confirmations were really asked in each round.
  EXPECT_EQ(servicio.Pendientes(), 0);
}

TEST_F(Reloj, LosCodigosSonAjustes) {
  // An installation that changes its codes: the old ones no longer open anything.
  ASSERT_TRUE(carpeta.Escribe_Archivo("\\Estatal\\cfrg", "[MANTENIMIENTO]\r\nCODIGOBOTONES=otra\r\n"));
  // The settings were written after SetUp opened the window, so the codes cannot be ones kept from
  // loading.
  servicio.EsperaEntrada("pelomu");
  reloj->lblTiempo_DblClick();
  EXPECT_TRUE(reloj->cmdComando(0)->Visible());
  servicio.EsperaEntrada("otra");
  reloj->lblTiempo_DblClick();
  EXPECT_FALSE(reloj->cmdComando(0)->Visible());
  // A code the installation leaves unset opens nothing, not even with an empty answer.
  servicio.EsperaEntrada("torvexumbrado");
  reloj->lblTiempo_DblClick();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 1);
}

TEST_F(Reloj, MenuDelBotonDerechoMuestraLaCarpetaYLaInformacion) {
  // Choices count from zero: 1 picks the second entry, the information, and 0 below picks the
  // folder.
  servicio.EsperaMenu(1);
  servicio.EsperaMensaje("Nombre de la aplicación: ");
  reloj->Menu_Boton_Derecho();
  ASSERT_EQ(servicio.Menus().size(), 1u);
  EXPECT_EQ(servicio.Menus()[0],
            (QStringList{"Mostrar carpeta de la aplicación", "Mostrar información de la aplicación"}));
  const QString texto = servicio.Mensajes().back().texto;
  EXPECT_TRUE(texto.startsWith("\r\nNombre de la aplicación: "));
  EXPECT_TRUE(texto.contains("\r\nRuta de la aplicación: " + carpeta.Ruta() + "\r\n"));
  EXPECT_TRUE(texto.contains("\r\nVersión: "));
  EXPECT_TRUE(texto.contains("\r\nComentarios de versión: "));
  servicio.EsperaMenu(0);
  reloj->Menu_Boton_Derecho();
  EXPECT_EQ(servicio.DocumentosAbiertos().back(), carpeta.Ruta());
  reloj->Label2->Click();
  EXPECT_TRUE(servicio.DocumentosAbiertos().back().endsWith("/Manual_Software_ZQV.pdf"));
}

TEST_F(Reloj, LosBotonesDeImagenTomanSusEstadosDeDibujo) {
  ui::Image* inicio = reloj->imgComando(0);
  ui::Image* salida = reloj->imgComando(1);
  EXPECT_EQ(inicio->Picture().toImage(), reloj->imgListCmd().Item(1).toImage());
  salida->MouseMove(0, 0, 10, 10);
  EXPECT_EQ(salida->Tag(), "Sobre");
  inicio->MouseMove(0, 0, 10, 10);
  EXPECT_EQ(inicio->Tag(), "Sobre");
  EXPECT_EQ(salida->Tag(), "Normal");
  // For this button the picture list holds normal at 1, hover at 3 and pressed at 5.
  EXPECT_EQ(inicio->Picture().toImage(), reloj->imgListCmd().Item(3).toImage());
  inicio->MouseDown(1, 0, 10, 10);
  EXPECT_EQ(inicio->Tag(), "Presion");
  EXPECT_EQ(inicio->Picture().toImage(), reloj->imgListCmd().Item(5).toImage());
  inicio->MouseUp(1, 0, 10, 10);
  // Release goes back to normal, not hover, although the pointer is still over the button.
  EXPECT_EQ(inicio->Tag(), "Normal");
  salida->MouseMove(0, 0, 10, 10);
  // Moving over the background picture is what clears the hover state here; the button gets no
  // event of its own.
  reloj->imgSoftwareZQV->MouseMove(0, 0, 10, 10);
  EXPECT_EQ(salida->Tag(), "Normal");
}

TEST(AcercaDe, TituloYTextoSeDesplazan) {
  ServicioUIGuionado servicio;
  catalogo::frmAcercaDe f;
  f.Load();
  const QString nombre = catalogo::frmAcercaDe::kNombreAutoridad;
  EXPECT_EQ(f.Caption(), QString(80, ' ') + nombre);
  EXPECT_EQ(f.txtMensaje->Top(), 2040);
  EXPECT_EQ(f.T->Interval(), 100);
  EXPECT_EQ(f.tmrScrollTitle->Interval(), 100);
  f.tmrScrollTitle_Timer();
  EXPECT_EQ(f.Caption(), QString(79, ' ') + nombre);
  // One tick has left 79 blanks plus the name. Dropping all but one of those characters leaves the
  // last letter.
  for (int i = 0; i < 79 + nombre.size() - 1; ++i) f.tmrScrollTitle_Timer();
  EXPECT_EQ(f.Caption(), nombre.right(1));
  f.tmrScrollTitle_Timer();  // the title enters again from the right
  EXPECT_EQ(f.Caption(), QString(80, ' ') + nombre);
  f.T_Timer();
  EXPECT_EQ(f.txtMensaje->Top(), 2010);
  // One step up would give -2380; instead the text jumps back down to 1530, whereas from 2040 it
  // simply moved 30 to 2010.
  f.txtMensaje->SetTop(-2350);
  f.T_Timer();
  EXPECT_EQ(f.txtMensaje->Top(), 1530);
  f.Unload();
}

}  // namespace
}  // namespace zqv::pruebas
