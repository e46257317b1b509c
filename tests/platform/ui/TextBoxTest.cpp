#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/ui/TextBox.h"

using namespace zqv::ui;

TEST(TextBox, ChangeSeLanzaCuandoElCodigoPoneOtroTexto) {
  TextBox txt;
  QSignalSpy cambios(&txt, &TextBox::Change);
  txt.SetText(QStringLiteral("125.5"));
  txt.SetText(QStringLiteral("125.5"));
  txt.SetText(QString());
  EXPECT_EQ(cambios.count(), 2);
}

TEST(TextBox, KeyPressReescribeODescartaLasTeclas) {
  TextBox txt;
  txt.show();
  std::vector<int> vistos;
  // As a key filter does: apostrophes are dropped, lower case becomes upper case.
  QObject::connect(&txt, &TextBox::KeyPress, [&](int& KeyAscii) {
    vistos.push_back(KeyAscii);
    if (KeyAscii == '\'')
      KeyAscii = 0;
    else if (KeyAscii >= 'a' && KeyAscii <= 'z')
      KeyAscii -= 32;
    else if (KeyAscii == 241)
      KeyAscii = 209;  // ñ -> Ñ
  });
  QSignalSpy cambios(&txt, &TextBox::Change);

  QTest::keyClicks(&txt, QStringLiteral("o'b1"));
  QTest::sendKeyEvent(QTest::Click, &txt, Qt::Key_Ntilde, QChar(0xF1), Qt::NoModifier);

  EXPECT_EQ(txt.Text(), QStringLiteral("OB1Ñ"));
  EXPECT_EQ(vistos, (std::vector<int>{'o', '\'', 'b', '1', 241}));
  EXPECT_EQ(cambios.count(), 4);
}

TEST(TextBox, EnterRetrocesoYEscLleganConSusCodigos) {
  TextBox txt;
  txt.show();
  txt.SetText(QStringLiteral("ab"));
  txt.SetSelStart(2);
  std::vector<int> vistos;
  QObject::connect(&txt, &TextBox::KeyPress, [&](int& KeyAscii) { vistos.push_back(KeyAscii); });
  QTest::keyClick(&txt, Qt::Key_Return);
  QTest::keyClick(&txt, Qt::Key_Backspace);
  QTest::keyClick(&txt, Qt::Key_Escape);
  QTest::keyClick(&txt, Qt::Key_Delete);  // no character: KeyDown only
  EXPECT_EQ(vistos, (std::vector<int>{13, 8, 27}));
  EXPECT_EQ(txt.Text(), QStringLiteral("a"));
}

TEST(TextBox, KeyDownVeCodigosVirtualesYPuedeTragarseLaTecla) {
  TextBox txt;
  txt.show();
  txt.SetText(QStringLiteral("abc"));
  txt.SetSelStart(0);
  std::vector<std::pair<int, int>> vistos;
  QObject::connect(&txt, &TextBox::KeyDown, [&](int& KeyCode, int Shift) {
    vistos.emplace_back(KeyCode, Shift);
    if (KeyCode == vbKeyDelete) KeyCode = 0;
  });
  QTest::keyClick(&txt, Qt::Key_Delete);
  QTest::keyClick(&txt, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(txt.Text(), QStringLiteral("abc"));
  // Shift itself goes down first, as on a keyboard.
  EXPECT_EQ(vistos,
            (std::vector<std::pair<int, int>>{{46, 0}, {vbKeyShift, vbShiftMask}, {40, vbShiftMask}}));
}

TEST(TextBox, LargoMaximoSeleccionYBloqueo) {
  TextBox txt;
  txt.show();
  txt.SetMaxLength(4);
  txt.SetText(QStringLiteral("123456"));
  EXPECT_EQ(txt.Text(), QStringLiteral("1234"));
  txt.SetSelStart(1);
  txt.SetSelLength(2);
  EXPECT_EQ(txt.SelText(), QStringLiteral("23"));
  EXPECT_EQ(txt.SelStart(), 1);
  EXPECT_EQ(txt.SelLength(), 2);
  txt.SetLocked(true);
  QTest::keyClicks(&txt, QStringLiteral("x"));
  EXPECT_EQ(txt.Text(), QStringLiteral("1234"));
  txt.SetMaxLength(0);
  EXPECT_EQ(txt.MaxLength(), 0);
}

TEST(TextBox, UnaCajaQueNoSeTecleaMuestraElPrincipioDeUnTextoLargo) {
  const QString largo = QStringLiteral("FABRICACION DE PINTURAS, BARNICES Y RESINAS POLIESTER");
  struct Caso {
    const char* caja;
    bool bloqueada;
    int cursor;
  };
  // A box the user can type into (also one enabled later) keeps the caret after the text, where
  // typing goes on.
  const Caso casos[] = {{"bloqueada", true, 0}, {"editable", false, int(largo.size())}};
  for (const Caso& c : casos) {
    TextBox txt;
    txt.resize(60, 20);
    txt.SetLocked(c.bloqueada);
    txt.SetText(largo);
    EXPECT_EQ(txt.cursorPosition(), c.cursor) << c.caja;
  }
  // A form that filled its boxes shows the beginning of each.
  QWidget forma;
  auto* caja = new TextBox(&forma);
  caja->SetText(largo);
  Muestra_Principio_Textos(forma);
  EXPECT_EQ(caja->cursorPosition(), 0);
}

TEST(TextBoxMultiLinea, ConservaSuLimiteConTextoTecleadoYLanzaChangeUnaVez) {
  TextBoxMultiLinea txt;
  txt.show();
  txt.SetMaxLength(5);
  QSignalSpy cambios(&txt, &TextBoxMultiLinea::Change);
  txt.SetText(QStringLiteral("abcd"));
  txt.SetText(QStringLiteral("abcd"));
  txt.SetSelStart(4);
  QTest::keyClicks(&txt, QStringLiteral("xyz"));
  EXPECT_EQ(txt.Text(), QStringLiteral("abcdx"));
  EXPECT_EQ(cambios.count(), 2);
}

TEST(TextBox, EventosDeFocoSiguenLosCambiosEntreControlesNoLaActivacion) {
  TextBox txt;
  QSignalSpy entradas(&txt, &TextBox::GotFocus);
  QSignalSpy salidas(&txt, &TextBox::LostFocus);
  struct Caso {
    Qt::FocusReason razon;
    int esperadas;
  } casos[] = {{Qt::TabFocusReason, 1}, {Qt::MouseFocusReason, 1}, {Qt::OtherFocusReason, 1},
               {Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0}};
  for (const Caso& c : casos) {
    entradas.clear();
    salidas.clear();
    QFocusEvent dentro(QEvent::FocusIn, c.razon);
    QFocusEvent fuera(QEvent::FocusOut, c.razon);
    QCoreApplication::sendEvent(&txt, &dentro);
    QCoreApplication::sendEvent(&txt, &fuera);
    EXPECT_EQ(entradas.count(), c.esperadas) << c.razon;
    EXPECT_EQ(salidas.count(), c.esperadas) << c.razon;
  }
}
