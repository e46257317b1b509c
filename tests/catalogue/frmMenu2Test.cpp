/*
 * Opens the section menu, frmMenu2, over a test database and checks which headings and entries can
 * be used, which window an entry opens and what the main frame's caption says. A test first sets
 * the globals, the classification and the section windows it needs, then calls Abre_Menu, because
 * the load works from that state. It then picks headings with Mueve_Boton and entries with
 * lblSeccion_Click, and reads the outcome from the controls, the open counts in abiertas and the
 * messages kept by servicio. The NuevoPeriodo tests cover a year without a report; the last test
 * calls the key and purge functions directly.
 */
#include <QFile>
#include <QTest>
#include <memory>

#include "catalogue/NuevoPeriodo.h"
#include "catalogue/frmMenu2.h"
#include "core/Configuracion.h"
#include "core/ui/FormasSeccion.h"
#include "platform/db/ErrorBD.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "tests/catalogue/MenuPrueba.h"

namespace zqv::pruebas {
namespace {

using catalogo::frmMenu2;

// Writes headings 0 to 7 as one character each: '-' for hidden, '1' for visible and enabled, '0'
// for visible and disabled. Visibility is tested first, so a hidden heading shows '-' whatever its
// enabled state. "100000-0" reads as heading 0 working, heading 6 hidden and the others shown but
// disabled.
QString Habilitados(frmMenu2& m) {
  QString s;
  for (int i = 0; i <= 7; ++i)
    s += !m.cmdSeccion(i)->Visible()    ? QLatin1Char('-')
         : m.cmdSeccion(i)->isEnabled() ? QLatin1Char('1')
                                        : QLatin1Char('0');
  return s;
}

// Adds nothing to the shared fixture; the class exists because TEST_F takes the suite name from
// it.
class Menu : public MenuPrueba {};

TEST_F(Menu, CargaConElGrupoDeRegistroYLaPrimeraEntradaElegida) {
  frmMenu2* m = Abre_Menu(kClave, QString());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Width(), 1875);
  EXPECT_EQ(m->cmdSeccion(1)->Caption(), "Sección   I");
  EXPECT_EQ(m->cmdSeccion(3)->Caption(), "Sección III");
  EXPECT_FALSE(m->cmdSeccion(8)->Visible());
  EXPECT_FALSE(m->cmdSeccion(6)->Visible());  // federal jurisdiction
  EXPECT_EQ(m->lblSeccion(34)->Caption(), "Impresión y\r\nrespaldo\r\nde la ZQV");
  EXPECT_EQ(m->lblSeccion(30)->Caption(), "#");
  EXPECT_EQ(m->lblSeccion(40)->Caption(), "");
  EXPECT_EQ(m->imgSeccion(12)->ToolTipText(), "12");
  EXPECT_TRUE(m->imgSeccion(35)->Picture().isNull());  // the about box's picture is the state's
  // An empty Tag means that no entry has been clicked yet; a click that opens a window sets it to
  // "X".
  EXPECT_TRUE(m->Tag().isEmpty());
  // Without classification only the registration group works.
  EXPECT_EQ(Habilitados(*m), "100000-0");
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(m->lblSeccion(i)->Visible()) << i;
  EXPECT_FALSE(m->lblSeccion(4)->Visible());
  EXPECT_EQ(m->lblSeccion(0)->BorderStyle(), 1);
  // Entry 0 is the selected one after the load, so its neighbours are visible but wait, disabled,
  // until the menu enables them again.
  EXPECT_FALSE(m->lblSeccion(1)->isEnabled());
  // The clock window stands right under the menu.
  ASSERT_NE(catalogo::frmReloj::Actual(), nullptr);
  EXPECT_EQ(catalogo::frmReloj::Actual()->Top(), m->Top() + m->Height());
  EXPECT_EQ(core::Menu_Secciones(), m);
}

// Headings enabled after a heading click, over classification results and permit answers.
struct CasoHabilitacion {
  // Becomes the suffix of the test name, so it must be unique in the suite and hold only letters,
  // digits or underscores, as gtest requires.
  const char* nombre;
  // An empty class skips Clasifica altogether, which leaves the report without a classification.
  QString clase;
  std::map<QString, QString> respuestas;
  // Copied to booReporte after the load and before the heading click, because Mueve_Boton is the
  // step whose result is compared.
  bool permiso;
  int encabezado;
  QString esperado;  // headings 0 to 7
};

// gtest finds this function by argument-dependent lookup, so it has to stay in the namespace of
// CasoHabilitacion. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const CasoHabilitacion& c, std::ostream* os) { *os << c.nombre; }

class HabilitacionMenu : public MenuPrueba, public ::testing::WithParamInterface<CasoHabilitacion> {};

TEST_P(HabilitacionMenu, EncabezadosSiguenClasificacionYPermisos) {
  const CasoHabilitacion& c = GetParam();
  if (!c.clase.isEmpty()) Clasifica(c.clase, c.respuestas);
  frmMenu2* m = Abre_Menu(kClave, QString());
  ASSERT_NE(m, nullptr);
  m->booReporte = c.permiso;
  // Enabling is worked out again on this click, so the string compared below reflects the permit
  // set on the line before and not the state left by the load.
  m->Mueve_Boton(c.encabezado);
  EXPECT_EQ(Habilitados(*m), c.esperado);
}

// Answers that make tables 4.2.1 and 4.2.2 apply while 4.1.1 and 4.1.2 do not; the section 4 test
// relies on exactly this split.
const std::map<QString, QString> kIndustria = {{"mcla_dentro_ar_seccarep", "sec3"},
                                               {"mcla_Dentro_Rp10T_SeccArep", "sec421422"}};

// The DAR cases isolate the permit: at heading 5 it turns "100101-1" into "111101-1", that is, it
// adds headings 1 and 2. For FFJF at heading 0 the permit changes nothing, and both cases expect
// "111111-1".
INSTANTIATE_TEST_SUITE_P(
    Casos, HabilitacionMenu,
    ::testing::Values(CasoHabilitacion{"SinClasificacion", "", {}, true, 0, "100000-0"},
                      // Headings above the chosen one keep what the permit gave them.
                      CasoHabilitacion{"SinClasificacionEnSeccionIV", "", {}, true, 4, "111000-0"},
                      CasoHabilitacion{"IndustriaFederal", "FFJF", kIndustria, true, 0, "111111-1"},
                      CasoHabilitacion{"IndustriaSinPermiso", "FFJF", kIndustria, false, 0, "111111-1"},
                      CasoHabilitacion{"DescargaSinPermiso", "DAR", {}, false, 0, "100101-1"},
                      CasoHabilitacion{"DescargaConPermisoEnSeccionV", "DAR", {}, true, 5, "111101-1"},
                      CasoHabilitacion{"DescargaSinPermisoEnSeccionV", "DAR", {}, false, 5, "100101-1"}),
    [](const ::testing::TestParamInfo<CasoHabilitacion>& i) { return std::string(i.param.nombre); });

TEST_F(Menu, EntradasDeLaSeccionCuatroSiguenSusTablas) {
  Clasifica("FFJF", kIndustria);  // 4.2.1 and 4.2.2 apply, 4.1.1 and 4.1.2 do not
  frmMenu2* m = Abre_Menu(kClave, QString());
  m->Mueve_Boton(4);
  // Entries 17 to 22 are all shown, including those that do not apply: a table that is not needed
  // is disabled, not hidden.
  for (int i = 17; i <= 22; ++i) EXPECT_TRUE(m->lblSeccion(i)->Visible()) << i;
  EXPECT_FALSE(m->lblSeccion(18)->isEnabled());
  EXPECT_FALSE(m->lblSeccion(19)->isEnabled());
  EXPECT_TRUE(m->lblSeccion(21)->isEnabled());
  EXPECT_TRUE(m->lblSeccion(22)->isEnabled());
  // The shared re-enabling applies the same rule.
  core::Habilita_Secciones_Menu(true, -1);
  EXPECT_FALSE(m->lblSeccion(18)->isEnabled());
  EXPECT_TRUE(m->lblSeccion(21)->isEnabled());
}

TEST_F(Menu, EncabezadoEstatalSeisSigueElAjusteDeRuido) {
  // The jurisdiction must be set before Abre_Menu: heading 6 is hidden under the federal one and
  // its visibility is checked right after the load.
  core::G().gsJurisdiccion = QStringLiteral("E");
  Clasifica("FFJF", kIndustria);
  frmMenu2* m = Abre_Menu(kClave, QString());
  EXPECT_TRUE(m->cmdSeccion(6)->Visible());
  m->Mueve_Boton(0);
  EXPECT_TRUE(m->cmdSeccion(6)->isEnabled());  // the list ends "56segreg"
  EXPECT_FALSE(m->imgSeccion(35)->Picture().isNull());
  // The state caption of the main frame waits for an NRA.
  EXPECT_TRUE(m->Titulo_Marco().isEmpty() || m->Titulo_Marco() == "Vormelia Estatal");
}

// The comparison with FALSE is exact and case-sensitive. A missing section, an empty value,
// "false" and "TRUE" all leave heading 6 visible.
TEST_F(Menu, EncabezadoSeisSoloSeOcultaConFalseExacto) {
  core::G().gsJurisdiccion = QStringLiteral("E");
  struct Caso {
    const char* cfrg;
    bool visible;
  };
  const Caso casos[] = {{"[OTRA]\r\n", true},
                        {"[RUIDOYVIBRACIONES]\r\nMOSTRAR=\r\n", true},
                        {"[RUIDOYVIBRACIONES]\r\nMOSTRAR=FALSE\r\n", false},
                        {"[RUIDOYVIBRACIONES]\r\nMOSTRAR=false\r\n", true},
                        {"[RUIDOYVIBRACIONES]\r\nMOSTRAR=TRUE\r\n", true}};
  for (const Caso& c : casos) {
    // The file is rewritten before each load and the menu unloaded at the end of each round, so
    // that every case is read by a fresh window.
    ASSERT_TRUE(carpeta.Escribe_Archivo("\\Estatal\\cfrg", QString::fromLatin1(c.cfrg)));
    frmMenu2* m = Abre_Menu(kClave, QString());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cmdSeccion(6)->Visible(), c.visible) << c.cfrg;
    // Without classification the list never holds a 6.
    if (c.visible) {
      EXPECT_FALSE(m->cmdSeccion(6)->isEnabled()) << c.cfrg;
    }
    m->Unload();
  }
  // Without the state edition's files the heading stays hidden whatever cfrg says.
  core::G().gbEdicionEstatal = false;
  frmMenu2* m = Abre_Menu(kClave, QString());
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->cmdSeccion(6)->Visible());
  m->Unload();
}

TEST_F(Menu, EntradaAbreSuFormaYLasDemasEsperanASuCierre) {
  // Entry 6 opens frmSec1_2 and entry 7 opens frmSec1_3. The captions matter as well, since the
  // message about the open window quotes the caption and not the form name.
  Registra_Seccion("frmSec1_2", "Sección 1.2 Insumos");
  Registra_Seccion("frmSec1_3", "Sección 1.3 Productos");
  Clasifica("FFJF", kIndustria);
  frmMenu2* m = Abre_Menu(kClave, QString());
  m->Mueve_Boton(1);
  // Enabled by hand so that the test depends on the click handling alone and not on the rule that
  // enables the entry.
  m->lblSeccion(6)->setEnabled(true);
  m->lblSeccion_Click(6);
  EXPECT_EQ(abiertas["frmSec1_2"], 1);
  EXPECT_EQ(m->Tag(), "X");
  EXPECT_EQ(m->lblSeccion(6)->BorderStyle(), 1);
  EXPECT_FALSE(m->lblSeccion(7)->isEnabled());
  // Clicking the selected entry again does nothing.
  m->lblSeccion_Click(6);
  EXPECT_EQ(abiertas["frmSec1_2"], 1);
  // Another entry while the form is open: the user is told to close it first.
  m->lblSeccion(7)->setEnabled(true);
  m->imgSeccion(7)->setEnabled(true);
  servicio.EsperaMensaje("Cierre la ventana activa 'Sección 1.2 Insumos'.\r\nEntonces podrá accesar");
  m->lblSeccion_Click(7);
  EXPECT_EQ(abiertas["frmSec1_3"], 0);
  EXPECT_EQ(servicio.Mensajes().back().titulo, "Cerrar ventana activa");
  // Once it closes the entries are enabled again and another opens.
  ui::Forms::Busca("frmSec1_2")->Unload();
  core::Habilita_Secciones_Menu(true, -1);
  EXPECT_TRUE(m->lblSeccion(7)->isEnabled());
  m->lblSeccion_Click(7);
  EXPECT_EQ(abiertas["frmSec1_3"], 1);
  // Zero pending means that the expected message was really shown; an expectation left over would
  // otherwise go unnoticed.
  EXPECT_EQ(servicio.Pendientes(), 0);
}

// A section window that fails to open, clicked as the user does: the user gets the
// system-error message and the log the failing handler, and the program goes on. The error
// used to leave the event loop and end the program, so the case runs in a child process.
TEST_F(Menu, EntradaCuyaFormaNoAbreAvisaElErrorYElProgramaSigue) {
  // In this style the child process runs the test again from its start, so the form registered
  // below and the classification exist in the child too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  core::Registra_Forma(QStringLiteral("frmSec1_2"), []() -> ui::Forma* {
    throw db::ErrorBD(3024, QStringLiteral("No se encontró el archivo de la sección"));
  });
  registradas << QStringLiteral("frmSec1_2");
  Clasifica("FFJF", kIndustria);
  // Failed EXPECT checks inside the child would not reach the parent, so the outcome travels in
  // the exit code: 2 when the menu did not open, 1 when the log line, the message or the loaded
  // menu is missing, 0 when all three are there. The click is a real mouse event, so the exception
  // passes through Qt's event delivery as it would for a user.
  EXPECT_EXIT(
      {
        servicio.ToleraMensajes(true);
        frmMenu2* m = Abre_Menu(kClave, QString());
        if (!m) std::exit(2);
        m->Mueve_Boton(1);
        m->lblSeccion(6)->setEnabled(true);
        QTest::mouseClick(m->lblSeccion(6), Qt::LeftButton, {}, QPoint(2, 2));
        QFile log(carpeta.Ruta(QStringLiteral("bitades.log")));
        const bool registrada =
            log.open(QIODevice::ReadOnly) && log.readAll().contains("frmMenu2 lblSeccion_Click");
        const bool avisada =
            !servicio.Mensajes().empty() &&
            servicio.Mensajes().back().texto ==
                QStringLiteral("Error en sistema: \nNo se encontró el archivo de la sección");
        std::exit(registrada && avisada && m->Cargada() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Menu, PaginasDeRegistroCambianSinRevisarVentanasAbiertas) {
  Registra_Seccion("frm_reg1", "Datos de Registro");
  Registra_Seccion("frm_reg2", "Dirección");
  Registra_Seccion("frm_reg3", "Datos de operación");
  frmMenu2* m = Abre_Menu(kClave, QString());
  ASSERT_EQ(abiertas["frm_reg1"], 1);
  // The first page is still loaded, but no entry has been clicked yet: the check stays off.
  m->lblSeccion_Click(1);
  EXPECT_TRUE(servicio.Mensajes().empty());
  EXPECT_EQ(abiertas["frm_reg2"], 1);
  EXPECT_EQ(m->Tag(), "X");
  EXPECT_EQ(m->lblSeccion(1)->BorderStyle(), 1);
  // A page asking for an entry of a group the user folded away: the group is unfolded and the
  // page opens, marked, the other entries waiting for it.
  ui::Forms::Busca("frm_reg1")->Unload();
  ui::Forms::Busca("frm_reg2")->Unload();
  core::Habilita_Secciones_Menu(true, -1);
  // Heading 7 folds the registration group away, which makes entry 2 a hidden one at the moment of
  // the click.
  m->Mueve_Boton(7);
  m->lblSeccion_Click(2);
  EXPECT_EQ(abiertas["frm_reg3"], 1);
  EXPECT_TRUE(m->lblSeccion(2)->isVisible());
  EXPECT_EQ(m->lblSeccion(2)->BorderStyle(), 1);
  EXPECT_FALSE(m->lblSeccion(33)->isVisible());
  EXPECT_FALSE(m->lblSeccion(1)->isEnabled());
  // A mark whose window is no longer there does not lock its entry.
  ui::Forms::Busca("frm_reg3")->Unload();
  m->lblSeccion_Click(2);
  EXPECT_EQ(abiertas["frm_reg3"], 2);
}

TEST_F(Menu, TituloDelMarcoSoloNombraAlEstablecimiento) {
  core::G().gsJurisdiccion = QStringLiteral("E");
  auto marco = std::make_unique<ui::MarcoMDI>(QStringLiteral("mdiZQV"));
  marco->Load();
  // A known text is put in first, so that the empty caption expected later proves that the menu
  // wrote it.
  marco->SetCaption(QStringLiteral("anterior"));
  const QString estatal = core::Lee_Configuracion("[MENU2]", "MDIZQVCAPTION");
  // With an empty state caption the last comparison could not tell whether the state's text had
  // been put before the establishment's name.
  ASSERT_FALSE(estatal.isEmpty());
  // A report being created has no NRA yet: the caption stays empty, also under the state.
  frmMenu2* m = Abre_Menu(QString(), QString());
  EXPECT_EQ(marco->Caption(), "");
  m->Unload();
  m = Abre_Menu(kClave, kNra);
  EXPECT_EQ(marco->Caption(), estatal + "  [Fundidora del Norte]  ");
  // The menu and its companions are unloaded before the frame, which is still held by this test's
  // unique_ptr.
  ui::Forms::DescargaTodas(marco.get());
  marco->Unload();
}

TEST_F(Menu, TitulosDeGrupoYFormasNoConstruidasNoAbrenNada) {
  Clasifica("FFJF", kIndustria);
  frmMenu2* m = Abre_Menu(kClave, QString());
  m->Mueve_Boton(4);
  // Entry 17 is the caption of a group. Its click leaves no border and no Tag, so it cannot count
  // as a selected entry.
  m->lblSeccion_Click(17);
  EXPECT_EQ(m->lblSeccion(17)->BorderStyle(), 0);
  EXPECT_TRUE(m->Tag().isEmpty());
  m->lblSeccion_Click(21);           // table 4.2.1 is not part of this program yet
  EXPECT_EQ(ui::Forms::Count(), 2);  // the menu and the clock window
  // Nothing opened: the other entries are not left waiting for a window that is not there.
  EXPECT_TRUE(m->lblSeccion(0)->isEnabled());
}

TEST_F(Menu, MarcoDePasoSoloMarcaEntradasHabilitadasNoElegidas) {
  Clasifica("FFJF", kIndustria);
  frmMenu2* m = Abre_Menu(kClave, QString());
  // isVisibleTo asks whether a line would show if the menu itself were shown, so the answer does
  // not depend on the menu being on screen.
  auto marco = [&] { return m->Linea(0)->isVisibleTo(m) && m->Linea(3)->isVisibleTo(m); };
  m->lblSeccion(0)->MouseMove(0, 0, 1, 1);  // the selected entry
  EXPECT_FALSE(marco());
  m->lblSeccion(1)->MouseMove(0, 0, 1, 1);  // disabled while entry 0 is open
  EXPECT_FALSE(marco());
  // Lifts the wait on entry 0. Entry 1 is now enabled and not selected, the two conditions for the
  // hover frame to appear.
  m->Habilita_BotonOpcion(true, -1);
  m->lblSeccion(1)->MouseMove(0, 0, 1, 1);
  EXPECT_TRUE(marco());
  ui::Label* r = m->lblSeccion(1);
  EXPECT_EQ(m->Linea(1)->Y1(), r->Top() + r->Height() + 10);
  EXPECT_EQ(m->Linea(3)->X1(), r->Left() + r->Width());
  m->cmdSeccion(0)->MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(marco());
  m->Mueve_Boton(4);
  m->lblSeccion(20)->MouseMove(0, 0, 1, 1);  // a group caption
  EXPECT_FALSE(marco());
}

TEST_F(Menu, AcercaDeEsModalYRehabilitaElMenu) {
  Clasifica("FFJF", kIndustria);
  frmMenu2* m = Abre_Menu(kClave, QString());
  m->Mueve_Boton(7);
  // Proves that the modal callback ran. Without the flag the checks inside it would be skipped in
  // silence if the box were not shown.
  bool visto = false;
  servicio.AlMostrarModal("frmAcercaDe", [&](ui::Forma& f) {
    visto = true;
    EXPECT_FALSE(m->lblSeccion(33)->isEnabled());
    EXPECT_TRUE(f.Caption().startsWith(QString(80, ' ')));
    f.findChild<ui::CommandButton*>("Command1")->click();
  });
  // The call returns only after the box is closed, so the checks inside the callback see the menu
  // while it waits and those below see it afterwards.
  m->lblSeccion_Click(35);
  EXPECT_TRUE(visto);
  EXPECT_EQ(ui::Forms::Busca("frmAcercaDe"), nullptr);
  EXPECT_TRUE(m->lblSeccion(33)->isEnabled());
  EXPECT_EQ(m->lblSeccion(35)->BorderStyle(), 0);
}

TEST_F(Menu, RevisionDelServicioWebSoloLeeUnRenglonMarcado) {
  frmMenu2* m = Abre_Menu(kClave, QString());
  // The mark is stored with blanks around it and the first query adds a trailing blank to the NRA;
  // both must still match. A different year finds no row, and quotes inside the NRA are compared
  // as part of the value.
  Ejecuta("INSERT INTO CONTROLWSERV VALUES (?, ?, '2012', ' S ')", {kClave, kNra});
  EXPECT_TRUE(m->vsVerificaControlWservices(kNra + " ", kClave, "2012"));
  EXPECT_FALSE(m->vsVerificaControlWservices(kNra, kClave, "2013"));
  EXPECT_FALSE(m->vsVerificaControlWservices("' OR '1'='1", kClave, "2012"));
}

// ------------------------------------------------------------------------------ new period

class NuevoPeriodo : public MenuPrueba {
 protected:
  // The report year is moved to 2013, a year the stored report does not cover, so opening the menu
  // asks about a new period. Each table gets two rows, of which the purge for 2013 has to keep
  // one.
  void SetUp() override {
    MenuPrueba::SetUp();
    core::G().gnAnioReporte = 2013;
    Ejecuta("INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_norm, copn_para_norm) VALUES (?, 7, 2)", {kClave});
    Ejecuta("INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_norm, copn_para_norm) VALUES (?, 7, 10)",
            {kClave});
    Ejecuta("INSERT INTO SISEQUIC (sieq_clve_sis, sieq_para_norm) VALUES (?, 61)", {kClave});
    Ejecuta("INSERT INTO SISEQUIC (sieq_clve_sis, sieq_para_norm) VALUES (?, 10)", {kClave});
  }
};

TEST_F(NuevoPeriodo, AceptadoLlevaElReporteYDepuraElAnio) {
  servicio.EsperaMensaje("nuevo periodo de actividades a reportar para este establecimiento\n\r¿Es correcto?",
                         ui::vbYes);
  frmMenu2* m = Abre_Menu(kClave, kNra);
  const QString nueva = core::G().gsReporte[0];
  // The new key keeps the first six characters and takes "0013" as its year part. The report key
  // and the menu key must both move to it.
  EXPECT_EQ(nueva, "abc1230013");
  EXPECT_EQ(core::G().gsClaveMenu, nueva);
  EXPECT_FALSE(core::G().gbNuevoPeriodo);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_clve_sis = ? AND ctcd_anio = '2013'", {nueva}),
            1);
  // One of the two copied parameters has been purged under the new key. The old report keeps both,
  // so the purge must filter by key.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = ?", {nueva}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM SISEQUIC WHERE sieq_clve_sis = ?", {nueva}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = ?", {kClave}), 2);
  EXPECT_EQ(m->Titulo_Marco(), "  [Fundidora del Norte]  ");
  EXPECT_EQ(servicio.Mensajes().at(0).titulo, "ZQV Inexistente");
  EXPECT_EQ(servicio.Mensajes().at(0).botones(), ui::vbYesNo);
}

TEST_F(NuevoPeriodo, RechazadoDejaTodoDeshabilitado) {
  servicio.EsperaMensaje("nuevo periodo", ui::vbNo);
  frmMenu2* m = Abre_Menu(kClave, kNra);
  // After a "no" the current report remains the old one and no second header is stored, but
  // nothing in the menu can be used, not even the registration group.
  EXPECT_EQ(core::G().gsReporte[0], kClave);
  EXPECT_EQ(Habilitados(*m), "000000-0");
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(m->lblSeccion(i)->isEnabled()) << i;
  EXPECT_EQ(m->lblSeccion(0)->BorderStyle(), 0);
  EXPECT_TRUE(m->Titulo_Marco().isEmpty());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 1);
}

TEST_F(NuevoPeriodo, UnAnioYaReportadoNoPreguntaNada) {
  // This undoes the year set by SetUp: the stored report already covers 2012, so there is nothing
  // to ask.
  core::G().gnAnioReporte = 2012;
  frmMenu2* m = Abre_Menu(kClave, kNra);
  EXPECT_TRUE(servicio.Mensajes().empty());
  EXPECT_EQ(core::G().gsReporte[0], kClave);
  EXPECT_EQ(m->Titulo_Marco(), "  [Fundidora del Norte]  ");
}

TEST_F(NuevoPeriodo, LaClaveNuevaNoLaTieneNingunReporte) {
  // Another establishment already holds the key that would be derived first. The first six
  // characters must then change, while the length of 10 and the ending "0013" stay.
  Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES ('abc1230013', 'OTRO', '2013')");
  servicio.EsperaMensaje("nuevo periodo", ui::vbYes);
  Abre_Menu(kClave, kNra);
  const QString nueva = core::G().gsReporte[0];
  EXPECT_NE(nueva, "abc1230013");
  EXPECT_TRUE(nueva.endsWith("0013"));
  EXPECT_EQ(nueva.size(), 10);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_clve_sis = ?", {nueva}), 1);
}

TEST_F(NuevoPeriodo, UnaCopiaFallidaNoGuardaNadaYLoDice) {
  // Removing one table makes the copy fail after the user has said yes.
  Ejecuta("DROP TABLE OBACLASUG");
  servicio.EsperaMensaje("nuevo periodo", ui::vbYes);
  servicio.EsperaMensaje("No fue posible crear el nuevo periodo de actividades");
  // A marker value: finding it unchanged shows that the menu key is not touched by a copy that
  // fails. The header and ESTABLE counts below show that no partial copy stays behind.
  core::G().gsClaveMenu = "antes";
  frmMenu2* m = Abre_Menu(kClave, kNra);
  EXPECT_EQ(core::G().gsReporte[0], kClave);
  EXPECT_EQ(core::G().gsClaveMenu, "antes");
  EXPECT_FALSE(core::G().gbNuevoPeriodo);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_anio = '2013'"), 0);
  EXPECT_EQ(Habilitados(*m), "000000-0");
  EXPECT_EQ(servicio.Pendientes(), 0);
}

TEST(ClaveNuevoPeriodo, ClavesDeAnioYDepuracionPorAnio) {
  CarpetaAplicacionTemporal carpeta;
  auto base = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
  // For 2012 the key ends in the full year, while for 2013 and 2014 it ends in "00" and the last
  // two figures: kx7mpq2012 becomes kx7mpq0014 for 2014.
  EXPECT_EQ(catalogo::Clave_Nuevo_Periodo(base, "kx7mpq2010", 2012), "kx7mpq2012");
  EXPECT_EQ(catalogo::Clave_Nuevo_Periodo(base, "kx7mpq2012", 2014), "kx7mpq0014");
  EXPECT_EQ(catalogo::Clave_Nuevo_Periodo(base, "kx7mpq2012", 2013), "kx7mpq0013");
  struct Caso {
    int anio;
    int norma;
    int parametro;
    // Whether the parameter survives the purge for that year. Norm 7 with parameter 65, for
    // example, is removed for 2011 and kept for 2012.
    bool queda;
  };
  const Caso casos[] = {{2011, 13, 1, false}, {2011, 7, 65, false}, {2011, 7, 2, true},  {2012, 7, 65, true},
                        {2012, 7, 62, false}, {2013, 1, 10, false}, {2013, 7, 3, false}, {2013, 7, 63, true}};
  for (const Caso& c : casos) {
    base.Execute("DELETE FROM CONTAPARMNOR");
    base.Execute("DELETE FROM SISEQUIC");
    base.Execute("INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_norm, copn_para_norm) VALUES ('k', ?, ?)",
                 {c.norma, c.parametro});
    // The same norm and parameter under another key act as a control: that row must survive in
    // every case, also where the row of 'k' is removed.
    base.Execute("INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_norm, copn_para_norm) VALUES ('otra', ?, ?)",
                 {c.norma, c.parametro});
    catalogo::Purga_Nuevo_Periodo(base, "k", c.anio);
    auto rs =
        base.OpenRecordset("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = 'k'", db::dbOpenSnapshot);
    EXPECT_EQ(rs.Fields(0).Value().toInt(), c.queda ? 1 : 0)
        << c.anio << " " << c.norma << " " << c.parametro;
    rs.Close();
    auto otra = base.OpenRecordset("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = 'otra'",
                                   db::dbOpenSnapshot);
    EXPECT_EQ(otra.Fields(0).Value().toInt(), 1);
    otra.Close();
  }
  base.Close();
}

}  // namespace
}  // namespace zqv::pruebas
