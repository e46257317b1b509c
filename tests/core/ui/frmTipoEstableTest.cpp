/*
 * Walks a four-panel dialog by choosing an option and pressing the current panel's next button,
 * then checks which panel follows. Kind 0 leads from panel 1 to 2, where yes opens the closing
 * notice on 3 and no returns to 1. Kinds 1 and 2 both lead to 4, where yes writes "No aplica" in
 * the licence box and closes the dialog, while no returns to 1 with that kind withdrawn. The
 * fixture shows the dialog before each test, and afterwards unloads both forms and requires the
 * scripted UI service to have nothing pending.
 */
#include <gtest/gtest.h>

#include "core/ui/frmTipoEstable.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::core {
namespace {

using ui::OptionButton;

// Stands for the first registration page: the dialog only needs its licence box.
class RegistroDePrueba : public ui::Forma {
 public:
  // No test hands this form to the dialog, which has to find it by itself, so the form name and
  // the box name must stay as they are.
  RegistroDePrueba()
      : Forma(QStringLiteral("frm_reg1")), txtNlfu(new ui::TextBox(this, QStringLiteral("txtNlfu"))) {}
  ui::TextBox* txtNlfu;
};

class frmTipoEstableTest : public ::testing::Test {
 protected:
  void SetUp() override { dialogo.Show(); }
  void TearDown() override {
    // Some tests have already closed the dialog or unloaded the page, so both unloads must
    // tolerate being repeated.
    dialogo.Unload();
    registro.Unload();
    EXPECT_EQ(servicio.Pendientes(), 0);
  }

  // Setting the option does not advance the dialog; the click does. The panel passed must be the
  // one now showing.
  void Elige(OptionButton* opcion, int panel) {
    opcion->SetValue(true);
    dialogo.cmdSiguiente(panel)->click();
  }
  // Which kinds of establishment step 1 still offers.
  std::vector<int> Ofrecidas() const {
    // Requires both visible and enabled, so hiding a kind and disabling it both count as
    // withdrawing it.
    std::vector<int> r;
    for (int i = 0; i < 3; ++i)
      if (dialogo.optTipoEstable(i)->Visible() && dialogo.optTipoEstable(i)->Enabled()) r.push_back(i);
    return r;
  }

  // Declared first so that it is constructed before the forms and destroyed after them.
  pruebas::ServicioUIGuionado servicio;
  RegistroDePrueba registro;
  frmTipoEstable dialogo;
};

TEST_F(frmTipoEstableTest, AbreEnElPrimerPasoASuTamanoYSinOpcionElegida) {
  EXPECT_EQ(dialogo.Caption(), QStringLiteral("Jurísdicción del establecimiento"));
  EXPECT_NEAR(dialogo.Width(), 5565, 15);
  EXPECT_NEAR(dialogo.Height(), 3780, 15);
  EXPECT_EQ(dialogo.Panel_Actual(), 1);
  EXPECT_TRUE(dialogo.fraPanel(1)->Visible());
  for (int p : {2, 3, 4}) EXPECT_FALSE(dialogo.fraPanel(p)->Visible());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(dialogo.optTipoEstable(i)->Value());

  servicio.EsperaMensaje(QStringLiteral("Seleccione una de las opciones"));
  dialogo.cmdSiguiente(1)->click();
  EXPECT_EQ(servicio.Mensajes().back().icono(), ui::vbInformation);
  EXPECT_EQ(dialogo.Panel_Actual(), 1);
}

TEST_F(frmTipoEstableTest, FederalConLicenciaLlegaAlAvisoYCierraSinEscribir) {
  registro.Show();
  // A known number is entered first so that the last check can show this path left it alone.
  registro.txtNlfu->SetText(QStringLiteral("LF-123"));
  Elige(dialogo.optTipoEstable(0), 1);
  ASSERT_EQ(dialogo.Panel_Actual(), 2);
  EXPECT_FALSE(dialogo.optSINO(0)->Value());
  EXPECT_FALSE(dialogo.optSINO(1)->Value());

  dialogo.cmdSiguiente(2)->click();  // nothing chosen: stays
  EXPECT_EQ(dialogo.Panel_Actual(), 2);
  Elige(dialogo.optSINO(0), 2);
  ASSERT_EQ(dialogo.Panel_Actual(), 3);
  EXPECT_TRUE(dialogo.lblPregunta(3)->Caption().startsWith(QStringLiteral("Dato obligatorio")));

  dialogo.cmdCerrar()->click();
  EXPECT_FALSE(dialogo.Cargada());
  EXPECT_EQ(registro.txtNlfu->Text(), QStringLiteral("LF-123"));
}

TEST_F(frmTipoEstableTest, FederalSinLicenciaVuelveAlPrimerPaso) {
  Elige(dialogo.optTipoEstable(0), 1);
  Elige(dialogo.optSINO(1), 2);
  EXPECT_EQ(dialogo.Panel_Actual(), 1);
  EXPECT_EQ(Ofrecidas(), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(dialogo.optTipoEstable(0)->Value());
}

TEST_F(frmTipoEstableTest, NoAmbasPreguntasDejaSoloLaOpcionFederal) {
  Elige(dialogo.optTipoEstable(1), 1);
  ASSERT_EQ(dialogo.Panel_Actual(), 4);
  EXPECT_EQ(dialogo.lblPregunta(4)->Caption(),
            QStringLiteral("¿Va a reportar la generación anual de residuos peligrosos?"));
  dialogo.cmdSiguiente(4)->click();  // nothing chosen: stays
  EXPECT_EQ(dialogo.Panel_Actual(), 4);
  Elige(dialogo.optConfirmar(1), 4);
  EXPECT_EQ(Ofrecidas(), (std::vector<int>{0, 2}));

  Elige(dialogo.optTipoEstable(2), 1);
  ASSERT_EQ(dialogo.Panel_Actual(), 4);
  EXPECT_TRUE(
      dialogo.lblPregunta(4)->Caption().startsWith(QStringLiteral("¿Va a reportar la descarga a un rio")));
  // Both kinds share panel 4, so the no given on the first pass must have been cleared.
  EXPECT_FALSE(dialogo.optConfirmar(1)->Value());
  Elige(dialogo.optConfirmar(1), 4);
  EXPECT_EQ(dialogo.Panel_Actual(), 1);
  EXPECT_EQ(Ofrecidas(), (std::vector<int>{0}));

  // Loaded again, every kind is offered once more.
  dialogo.Unload();
  dialogo.Show();
  EXPECT_EQ(Ofrecidas(), (std::vector<int>{0, 1, 2}));
}

TEST_F(frmTipoEstableTest, SiEnElUltimoPasoEscribeNoAplicaYCierra) {
  registro.Show();
  Elige(dialogo.optTipoEstable(2), 1);
  Elige(dialogo.optConfirmar(0), 4);
  EXPECT_EQ(registro.txtNlfu->Text(), QStringLiteral("No aplica"));
  EXPECT_FALSE(dialogo.Cargada());
  EXPECT_FALSE(dialogo.Visible());

  // Without the registration page loaded the dialog still closes.
  registro.Unload();
  dialogo.Show();
  Elige(dialogo.optTipoEstable(1), 1);
  Elige(dialogo.optConfirmar(0), 4);
  EXPECT_FALSE(dialogo.Cargada());
}

}  // namespace
}  // namespace zqv::core
