/*
 * Drives the basic controls both from code and with simulated mouse input, and checks the value
 * each one ends with and how often it raises its events. Signal spies or lambdas are connected
 * before the first action, because they record only what is emitted afterwards. The later cases
 * check geometry, caption, colour, picture scaling and range limits by setting a property and
 * reading it back.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"

using namespace zqv::ui;

TEST(OptionButton, ValorDesdeCodigoLanzaClickYDesmarcaSusHermanos) {
  QWidget marco;
  OptionButton a(&marco, QStringLiteral("optTransfer")), b(&marco, QStringLiteral("optTransfer"));
  QSignalSpy clicA(&a, &OptionButton::Click), clicB(&b, &OptionButton::Click);

  a.SetValue(true);
  a.SetValue(true);  // no change, no event
  // Selecting b clears a through the parent and name they share. The count of 1 for a below shows
  // that being cleared by a sibling raises no Click.
  b.SetValue(true);

  EXPECT_EQ(clicA.count(), 1);
  EXPECT_EQ(clicB.count(), 1);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  // Clearing from code is allowed even in a group, and raises nothing.
  b.SetValue(false);
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(clicB.count(), 1);
}

TEST(OptionButton, ElClickDelUsuarioLanzaClickUnaVez) {
  OptionButton a;
  a.show();
  QSignalSpy clic(&a, &OptionButton::Click);
  QTest::mouseClick(&a, Qt::LeftButton);
  EXPECT_TRUE(a.Value());
  EXPECT_EQ(clic.count(), 1);
}

TEST(CheckBox, ValorDesdeCodigoLanzaClickEnCadaCambio) {
  CheckBox chk;
  std::vector<int> valores;
  // Reads the value inside the handler, so the expected list also proves that the new state is
  // stored before Click is raised.
  QObject::connect(&chk, &CheckBox::Click, [&] { valores.push_back(chk.Value()); });
  chk.SetValue(vbChecked);
  chk.SetValue(vbChecked);
  chk.SetValue(vbUnchecked);
  chk.SetValue(vbGrayed);
  EXPECT_EQ(valores, (std::vector<int>{vbChecked, vbUnchecked, vbGrayed}));
}

TEST(CheckBox, ClickDelUsuarioVeElValorNuevo) {
  CheckBox chk;
  chk.show();
  // Starts at -1 so that a handler that never runs fails the check.
  int visto = -1;
  QObject::connect(&chk, &CheckBox::Click, [&] { visto = chk.Value(); });
  QTest::mouseClick(&chk, Qt::LeftButton);
  EXPECT_EQ(visto, vbChecked);
}

TEST(CommandButton, ValorVerdaderoPulsaYClickSeLanzaUnaVez) {
  CommandButton cmd(nullptr, QStringLiteral("cmdGuardar"), QStringLiteral("&Guardar"));
  cmd.show();
  QSignalSpy clic(&cmd, &CommandButton::Click);
  cmd.SetValue(true);
  QTest::mouseClick(&cmd, Qt::LeftButton);
  cmd.SetEnabled(false);
  QTest::mouseClick(&cmd, Qt::LeftButton);
  // SetValue(true) gives one Click and the first mouse click another; the click on the disabled
  // button adds none.
  EXPECT_EQ(clic.count(), 2);
}

TEST(Controles, GeometriaEnTwipsYColoresComoNumerosDeWindows) {
  QWidget marco;
  Label lbl(&marco, QStringLiteral("lblSeccion"), QStringLiteral("&Inicio && fin"));
  lbl.Move(150, 300, 1500, 450);
  // Fifteen twips make a pixel here: 150/15 = 10, 300/15 = 20, 1500/15 = 100, 450/15 = 30.
  EXPECT_EQ(lbl.geometry(), QRect(10, 20, 100, 30));
  EXPECT_EQ(lbl.Left(), 150);
  EXPECT_EQ(lbl.Width(), 1500);
  EXPECT_EQ(lbl.text(), QStringLiteral("Inicio & fin"));
  EXPECT_EQ(lbl.Caption(), QStringLiteral("&Inicio && fin"));

  lbl.SetBackColor(16703719);
  lbl.SetForeColor(2627031);
  EXPECT_EQ(lbl.BackColor(), 16703719);
  EXPECT_EQ(lbl.ForeColor(), 2627031);

  // Enabled and Visible are the control's own settings, whatever its container does.
  marco.setEnabled(false);
  EXPECT_TRUE(lbl.Enabled());
  lbl.SetEnabled(false);
  marco.setEnabled(true);
  EXPECT_FALSE(lbl.Enabled());
  // True although the container was never shown, where Qt's own isVisible() would be false.
  EXPECT_TRUE(lbl.Visible());
}

TEST(Image, ClickYPasoDelRatonLleganALaForma) {
  Image img(nullptr, QStringLiteral("imgBoton"));
  QPixmap p(20, 10);
  p.fill(Qt::red);
  img.SetPicture(p);
  img.show();
  EXPECT_EQ(img.size(), QSize(20, 10));
  QSignalSpy clic(&img, &Image::Click);
  QSignalSpy mueve(&img, &Image::MouseMove);
  QTest::mouseMove(&img, QPoint(5, 5));
  QTest::mouseClick(&img, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clic.count(), 1);
  // Only a minimum, since the number of move events delivered can vary.
  EXPECT_GE(mueve.count(), 1);
  img.SetStretch(true);
  img.resize(40, 40);
  EXPECT_EQ(img.pixmap().size(), QSize(40, 40));
}

TEST(ProgressBar, ValorFueraDelIntervaloSeDetieneEnSusExtremos) {
  ProgressBar pgb;
  pgb.SetMax(10);
  pgb.SetValue(12);
  EXPECT_EQ(pgb.Value(), 10);
  pgb.SetValue(-1);
  // No minimum is set here, so -1 stops at the default of 0.
  EXPECT_EQ(pgb.Value(), 0);
}
