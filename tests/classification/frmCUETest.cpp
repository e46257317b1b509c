/*
 * Drives the questionnaire window as a user would, by choosing list entries, clicking options,
 * saving and closing, then checks the stored row, the globals and the menu's headings. The fixture
 * builds on the menu tests and registers the classification windows, so the menu and the
 * questionnaire run together on one database. Message boxes are scripted: a test queues the
 * expected texts and answers first, then does the action that raises them.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "catalogue/frmMenu2.h"
#include "classification/ui/FormasClasificacion.h"
#include "classification/ui/frmCUE.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "tests/catalogue/MenuPrueba.h"

namespace zqv::pruebas {
namespace {

using clasificacion::frmCUE;

// Which headings of the menu are enabled: 1 enabled, 0 disabled, - hidden.
QString Habilitados(catalogo::frmMenu2& m) {
  // Eight characters, one per heading from 0 to 7. Visibility is tested first, so a hidden heading
  // reads "-" whether or not it is enabled; "100000-0" means only heading 0 is enabled and heading
  // 6 is hidden.
  QString s;
  for (int i = 0; i <= 7; ++i)
    s += !m.cmdSeccion(i)->Visible()    ? QLatin1Char('-')
         : m.cmdSeccion(i)->isEnabled() ? QLatin1Char('1')
                                        : QLatin1Char('0');
  return s;
}

class Cuestionario : public MenuPrueba {
 protected:
  void SetUp() override {
    MenuPrueba::SetUp();
    clasificacion::Registra_Formas_Clasificacion();
    registradas << QStringLiteral("frmCUE") << QStringLiteral("frmChkCrit");
  }
  // Gives null when what opens is not a frmCUE.
  frmCUE* Abre_Cuestionario() { return dynamic_cast<frmCUE*>(core::Abre_Forma(QStringLiteral("frmCUE"))); }
  // Reads the table rather than the window, and returns "(ninguna)" when there is no row, so that
  // an unsaved report can't be confused with one whose class is empty.
  QString Clase() {
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT clas_cuest_clave FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?"), {kClave},
        db::dbOpenSnapshot);
    const QString c = rs.Eof() ? QStringLiteral("(ninguna)") : rs.Fields(0).Value().toString();
    rs.Close();
    return c;
  }
};

TEST_F(Cuestionario, SusRespuestasHabilitanLasSeccionesDelMenu) {
  catalogo::frmMenu2* menu = Abre_Menu(kClave, kNra);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Habilitados(*menu), "100000-0");
  frmCUE* f = Abre_Cuestionario();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Caption(), "Clasificación del establecimiento");
  EXPECT_EQ(f->lblNra->Caption(), kNra);
  EXPECT_EQ(f->Left(), menu->Width() + 70);
  EXPECT_EQ(f->cmbSector->ListCount(), 8);  // a blank entry and the sectors but "Sin Sector"
  EXPECT_FALSE(f->btnGuardar->isEnabled());

  // Entry 0 is blank, so 1 is the first real sector; choosing it fills the activity list, which
  // must happen before an activity can be picked.
  f->cmbSector->SetListIndex(1);
  ASSERT_GT(f->cboSsector->ListCount(), 1);
  f->cboSsector->SetListIndex(1);
  // An activity entry ends in "|" and its code. intNumero holds the place of the bar counted from
  // one, so a bar at index 20 gives "21".
  EXPECT_EQ(f->intNumero, QString::number(f->cboSsector->List(1).indexOf(u'|') + 1));
  EXPECT_TRUE(f->marco[clasificacion::fraDar]->isVisible());
  f->optCUE[4]->click();  // discharges wastewater
  f->optCUE[7]->click();  // no special-handling waste
  EXPECT_TRUE(f->btnGuardar->isEnabled());
  EXPECT_EQ(f->lblAcumulaSecc->Caption(), "Sección I y II.\r\nSección III.\r\n");
  EXPECT_EQ(f->lblSecRep->Caption(), "Sección V");

  // Both messages are queued before the click because the boxes come up while the click is being
  // handled.
  servicio.EsperaMensaje(QStringLiteral("¿Son correctos los datos que proporciona?"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("Se han grabado sus datos correctamente."));
  f->btnGuardar->click();
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(ui::Forms::Busca(QStringLiteral("frmCUE")), nullptr);
  EXPECT_EQ(Clase(), "FFJF");
  EXPECT_EQ(core::G().gsActividad, "LQ");
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ? AND esta_ca = 'LQ'", {kNra}), 1);
  // Sections I, II, III and V now open; IV does not apply.
  EXPECT_EQ(Habilitados(*menu), "111101-1");
}

TEST_F(Cuestionario, SinSectorNoGuardaYQuedaAbierto) {
  Abre_Menu(kClave, kNra);
  frmCUE* f = Abre_Cuestionario();
  ASSERT_NE(f, nullptr);
  // An answer makes the save available; going back to the blank sector keeps it so.
  f->cmbSector->SetListIndex(1);
  f->cboSsector->SetListIndex(1);
  f->optCUE[5]->click();
  f->cmbSector->SetListIndex(0);
  ASSERT_TRUE(f->btnGuardar->isEnabled());
  EXPECT_FALSE(f->marco[clasificacion::fraDar]->isVisible());
  // The confirmation comes first and the missing sector is reported only after a yes, so the queue
  // follows that order.
  servicio.EsperaMensaje(QStringLiteral("¿Son correctos"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("Falta que proporcione el Sector"));
  f->btnGuardar->click();
  EXPECT_EQ(servicio.Mensajes().back().icono(), ui::vbCritical);
  // The very same window must still be open, so the user can add the sector without answering
  // again.
  EXPECT_EQ(ui::Forms::Busca(QStringLiteral("frmCUE")), f);
  EXPECT_EQ(Clase(), "(ninguna)");
}

TEST_F(Cuestionario, SinConfirmarSeCierraSinGuardar) {
  catalogo::frmMenu2* menu = Abre_Menu(kClave, kNra);
  frmCUE* f = Abre_Cuestionario();
  // Leads to a class with the save enabled but without a sector or an activity, since option 1
  // says the activity was not found.
  for (int i : {1, 3, 10, 4}) f->optCUE[i]->click();
  EXPECT_EQ(f->reglas.strCveClasif, "MPGRP");
  servicio.EsperaMensaje(QStringLiteral("¿Son correctos"), ui::vbNo);
  servicio.EsperaMensaje(QStringLiteral("No guardo datos."));
  f->btnGuardar->click();
  // Refusing the confirmation after the save button closes the window, unlike a refusal during
  // closing, which keeps it open.
  EXPECT_EQ(ui::Forms::Busca(QStringLiteral("frmCUE")), nullptr);
  EXPECT_EQ(Clase(), "(ninguna)");
  EXPECT_EQ(Habilitados(*menu), "100000-0");
}

TEST_F(Cuestionario, UnErrorAlGuardarLoDiceYDejaLaVentanaAbierta) {
  Abre_Menu(kClave, kNra);
  frmCUE* f = Abre_Cuestionario();
  for (int i : {1, 2, 5}) f->optCUE[i]->click();
  EXPECT_EQ(f->reglas.strCveClasif, "MRME_MRSU");
  // Dropped once the answers are in, so the failure falls in the save itself, after the user has
  // confirmed.
  Ejecuta("DROP TABLE TOTOTEMISA");
  servicio.EsperaMensaje(QStringLiteral("¿Son correctos"), ui::vbYes);
  // Two messages follow the yes: the error, matched by a fragment only, and then the notice that
  // nothing was stored.
  servicio.EsperaMensaje(QStringLiteral(".- "));
  servicio.EsperaMensaje(QStringLiteral("NO se grabaron los datos del cuestionario **** Verifique ****"));
  f->btnGuardar->click();
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(ui::Forms::Busca(QStringLiteral("frmCUE")), f);
  EXPECT_EQ(Clase(), "(ninguna)");
  // The criteria are undone along with the row, so a failed save leaves no half-stored
  // classification.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CRITREPORT"), 0);
}

// Answers chosen and not stored are asked about however the window closes: Cancelar keeps the
// window and its answers, Sí stores them once the questionnaire's own confirmation is given (a
// refused confirmation keeps the window), No drops them. A window with nothing chosen closes
// without a question.
TEST_F(Cuestionario, AlCerrarPreguntaPorLasRespuestasSinGuardar) {
  Abre_Menu(kClave, kNra);
  // Leaves the window with a complete FFJF answer that could be saved but has not been.
  auto responde = [&](frmCUE* f) {
    f->cmbSector->SetListIndex(1);
    f->cboSsector->SetListIndex(1);
    f->optCUE[4]->click();
    f->optCUE[7]->click();
  };
  // The pointer clears itself if the window is destroyed, so the later checks on it and Cargada
  // hold whether closing deletes the window or just unloads it.
  QPointer<frmCUE> f = Abre_Cuestionario();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Unload(ui::vbFormControlMenu));
  EXPECT_TRUE(servicio.Mensajes().empty());

  f = Abre_Cuestionario();
  ASSERT_TRUE(f);
  responde(f);
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbCancel);
  EXPECT_FALSE(f->Unload(ui::vbFormControlMenu));
  ASSERT_TRUE(f && f->Cargada());
  EXPECT_TRUE(f->optCUE[4]->Value());
  EXPECT_EQ(f->cmbSector->ListIndex(), 1);

  // Three boxes in a row: yes to saving, no to the questionnaire's confirmation, and its notice.
  // Unload must then return false, since nothing was stored.
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("¿Son correctos"), ui::vbNo);
  servicio.EsperaMensaje(QStringLiteral("No guardo datos."));
  EXPECT_FALSE(f->Unload(ui::vbFormControlMenu));
  ASSERT_TRUE(f && f->Cargada());
  EXPECT_TRUE(f->optCUE[4]->Value());
  EXPECT_EQ(Clase(), "(ninguna)");

  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbNo);
  EXPECT_TRUE(f->Unload(ui::vbFormControlMenu));
  EXPECT_FALSE(f && f->Cargada());
  EXPECT_EQ(Clase(), "(ninguna)");

  f = Abre_Cuestionario();
  ASSERT_TRUE(f);
  responde(f);
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("¿Son correctos"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("Se han grabado sus datos correctamente."));
  EXPECT_TRUE(f->Unload(ui::vbFormControlMenu));
  EXPECT_FALSE(f && f->Cargada());
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(Clase(), "FFJF");
}

// The sector is stored by its catalogue code. The shipped sectors' codes equal their places in
// the list; a sector added after "Sin Sector", which the list leaves out, does not.
TEST_F(Cuestionario, ElSectorSeGuardaPorSuClave) {
  // The list normally has eight entries, the blank one included, so this sector makes nine, at
  // places 0 to 8. Code 10 can't be a place in the list, and storing the place instead would show.
  Ejecuta("INSERT INTO CATSECTOR (csec_cve_sector, csec_Denominacion) VALUES (10, 'Papel y celulosa')");
  Ejecuta(
      "INSERT INTO CATSUBSECTOR (ctss_Ca_Clave, ctss_Descripcion, csec_Cve_Sector) VALUES ('PC', "
      "'Fabricación de papel', 10)");
  // The new sector and its activity are inserted before any window opens, so the lists can include
  // them.
  Abre_Menu(kClave, kNra);
  struct Caso {
    int clave;
    QString sector, actividad;
  };
  const Caso casos[] = {{1, QStringLiteral("Química"), QStringLiteral("LQ")},
                        {3, QStringLiteral("Automotriz"), QStringLiteral("AD")},
                        {10, QStringLiteral("Papel y celulosa"), QStringLiteral("PC")}};
  // The same report is classified three times, so from the second round on the save replaces an
  // existing sector.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    frmCUE* f = Abre_Cuestionario();
    ASSERT_NE(f, nullptr);
    // The sector is found by its text, so the test doesn't depend on where the list puts it.
    f->cmbSector->SetListIndex(f->cmbSector->findText(c.sector));
    // One blank entry plus the activities filed under the sector's code; filtering by list place
    // would give the wrong activities for code 10.
    ASSERT_EQ(f->cboSsector->ListCount(),
              1 + Cuenta("SELECT COUNT(*) FROM CATSUBSECTOR WHERE csec_Cve_Sector = ?", {c.clave}));
    f->cboSsector->SetListIndex(1);
    EXPECT_TRUE(f->cboSsector->List(1).endsWith(QLatin1Char('|') + c.actividad));
    f->optCUE[5]->click();
    f->optCUE[7]->click();
    servicio.EsperaMensaje(QStringLiteral("¿Son correctos los datos que proporciona?"), ui::vbYes);
    servicio.EsperaMensaje(QStringLiteral("Se han grabado sus datos correctamente."));
    f->btnGuardar->click();
    EXPECT_EQ(servicio.Pendientes(), 0);
    // Cuenta returns the first column as a number, so here it gives the stored sector code, not a
    // count.
    EXPECT_EQ(Cuenta("SELECT csec_cve_sector FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?", {kClave}), c.clave);
    EXPECT_EQ(core::G().gsActividad, c.actividad);
  }
}

}  // namespace
}  // namespace zqv::pruebas
