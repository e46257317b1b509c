/*
 * Drives the import notice with real mouse events while a shown MDI frame stands behind it.
 * Showing the notice hides that frame; unloading it, through its close image or through Descarga,
 * brings the frame back. Continuing only hides the notice, so the frame stays hidden until the
 * registered import form's closing, imitated here by a direct Descarga call, ends the sequence.
 */
#include <QTest>

#include "core/ui/RegistroFormas.h"
#include "dialogs/frmAviso.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::frmAviso;

class Aviso : public Dialogos {
 protected:
  void SetUp() override {
    Dialogos::SetUp();
    marco = std::make_unique<ui::MarcoMDI>(QStringLiteral("mdiZQV"));
    marco->Show();
  }
  void TearDown() override {
    // The notice goes first because its unloading shows the frame again, so the frame must still
    // exist.
    frmAviso::Descarga();
    // The empty function replaces the one a case registered, whose captured reference to a local
    // counter has expired by now.
    core::Registra_Forma(frmAviso::kFormaImportacion, {});
    marco->Unload();
    marco.reset();
    Dialogos::TearDown();
  }
  std::unique_ptr<ui::MarcoMDI> marco;
};

TEST_F(Aviso, OcultaElMarcoPrincipalYAlCerrarseLoDevuelveMaximizado) {
  frmAviso* a = frmAviso::Muestra();
  ASSERT_TRUE(a->Visible());
  EXPECT_EQ(a->Caption(), "Importar archivo de texto hecho con Microsoft Excel.");
  EXPECT_TRUE(a->Text1->Text().startsWith("Revise las instrucciones que se ubican en '"));
  EXPECT_TRUE(a->Text1->Text().endsWith("Herramientas'"));
  EXPECT_TRUE(a->Text1->Locked());
  EXPECT_FALSE(marco->Visible());
  EXPECT_EQ(a->ScaleWidth(), 9390);
  QTest::mouseClick(a->imgCerrar, Qt::LeftButton);
  EXPECT_FALSE(a->Cargada());
  // Accepts either no current notice or one that is still held but already unloaded.
  EXPECT_EQ(frmAviso::Actual() == nullptr || !frmAviso::Actual()->Cargada(), true);
  EXPECT_TRUE(marco->Visible());
  EXPECT_EQ(marco->WindowState(), ui::vbMaximized);
}

TEST_F(Aviso, ContinuarAbreLaFormaDeImportacionCuyaDescargaRestableceElMarco) {
  int abiertas = 0;
  core::Registra_Forma(frmAviso::kFormaImportacion, [&]() -> ui::Forma* {
    ++abiertas;
    // Even with no form handed back, the notice must hide and stay loaded.
    return nullptr;
  });
  frmAviso* a = frmAviso::Muestra();
  QTest::mouseClick(a->imgAvanzar, Qt::LeftButton);
  EXPECT_EQ(abiertas, 1);
  EXPECT_TRUE(a->Cargada());
  EXPECT_FALSE(a->Visible());
  EXPECT_FALSE(marco->Visible());
  // The import form unloads the notice when it closes.
  frmAviso::Descarga();
  EXPECT_TRUE(marco->Visible());
  // The next opening builds a fresh notice.
  frmAviso* otra = frmAviso::Muestra();
  EXPECT_TRUE(otra->Cargada());
  EXPECT_TRUE(otra->Tag().isEmpty());
}

TEST_F(Aviso, CasillaSoloAnotaSuEleccionYLasImagenesSiguenAlPuntero) {
  frmAviso* a = frmAviso::Muestra();
  // Also passes when no widget has focus, as happens when the window is not activated.
  EXPECT_TRUE(a->Check1->hasFocus() || QApplication::focusWidget() == nullptr ||
              QApplication::focusWidget() == a->Check1);
  a->Check1->click();
  EXPECT_EQ(a->Tag(), "1");
  a->Check1->click();
  EXPECT_EQ(a->Tag(), "0");
  EXPECT_TRUE(a->Visible());
  const QImage normal = a->imgAvanzar->Picture().toImage();
  QTest::mouseMove(a->imgAvanzar);
  QMouseEvent mueve(QEvent::MouseMove, QPointF(5, 5), a->imgAvanzar->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  // Sent straight to the image, so the change does not depend on where the real pointer is.
  QApplication::sendEvent(a->imgAvanzar, &mueve);
  EXPECT_NE(a->imgAvanzar->Picture().toImage(), normal);
  QMouseEvent fondo(QEvent::MouseMove, QPointF(2, 2), a->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  // A move over the form's own background restores the first picture.
  QApplication::sendEvent(a, &fondo);
  EXPECT_EQ(a->imgAvanzar->Picture().toImage(), normal);
}

}  // namespace
}  // namespace zqv::pruebas
