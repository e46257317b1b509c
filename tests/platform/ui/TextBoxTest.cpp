#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/ui/TextBox.h"
#include "tests/support/ServicioUIGuionado.h"

#include <QClipboard>
#include <QGuiApplication>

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

// A length stops typing, never what the box holds: a text set by code longer than the box, and
// the limit set over a longer text, leave it whole; a key typed past it is refused with a message.
TEST(TextBox, LargoMaximoSeleccionYBloqueo) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  for (const bool antes : {true, false}) {
    TextBox txt;
    TextBoxMultiLinea varias;
    txt.show();
    varias.show();
    if (antes) txt.SetMaxLength(4), varias.SetMaxLength(4);
    txt.SetText(QStringLiteral("123456"));
    varias.SetText(QStringLiteral("123456"));
    if (!antes) txt.SetMaxLength(4), varias.SetMaxLength(4);
    EXPECT_EQ(txt.Text(), QStringLiteral("123456"));
    EXPECT_EQ(varias.Text(), QStringLiteral("123456"));
    QTest::keyClicks(&txt, QStringLiteral("7"));
    QTest::keyClicks(&varias, QStringLiteral("7"));
    EXPECT_EQ(txt.Text(), QStringLiteral("123456"));
    EXPECT_EQ(varias.Text(), QStringLiteral("123456"));
    ASSERT_FALSE(servicio.Mensajes().empty());
    EXPECT_EQ(servicio.Mensajes().back().texto, QStringLiteral("Este campo admite a lo más 4 caracteres."));
    // Shortened, it still takes nothing past its length.
    txt.SetSelStart(6);
    QTest::keyClick(&txt, Qt::Key_Backspace);
    QTest::keyClick(&txt, Qt::Key_Backspace);
    QTest::keyClick(&txt, Qt::Key_Backspace);
    QTest::keyClicks(&txt, QStringLiteral("89"));
    EXPECT_EQ(txt.Text(), QStringLiteral("1238"));
  }
  TextBox txt;
  txt.show();
  txt.SetMaxLength(4);
  txt.SetText(QStringLiteral("1234"));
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

// A box full to its length says so at the key that would pass it, in both kinds of box; a key
// that fits raises Change once.
TEST(TextBoxMultiLinea, ConservaSuLimiteYLoDiceYLanzaChangeUnaVez) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  TextBoxMultiLinea varias;
  TextBox una;
  una.SetMaxLength(5);
  varias.show();
  varias.SetMaxLength(5);
  QSignalSpy cambios(&varias, &TextBoxMultiLinea::Change);
  varias.SetText(QStringLiteral("abcd"));
  varias.SetText(QStringLiteral("abcd"));
  varias.SetSelStart(4);
  QTest::keyClicks(&varias, QStringLiteral("xyz"));
  EXPECT_EQ(varias.Text(), QStringLiteral("abcdx"));
  EXPECT_EQ(cambios.count(), 2);
  una.show();
  QTest::keyClicks(&una, QStringLiteral("abcdxyz"));
  EXPECT_EQ(una.Text(), QStringLiteral("abcdx"));
  ASSERT_EQ(servicio.Mensajes().size(), 4u);
  for (const auto& m : servicio.Mensajes()) EXPECT_TRUE(m.texto.contains(QStringLiteral("a lo más 5 caracteres")));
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

// Every typed or pasted character meets the box's KeyPress filter; a character the Windows-1252
// code page lacks (which the backup could not keep) is refused with a message that names it.
TEST(TextBox, TeclasSinCodigoYTextoPegadoPasanPorElFiltro) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  TextBox txt;
  txt.show();
  std::vector<int> vistos;
  // Key set of a name: capitals, blank and digits; lower case becomes upper case.
  QObject::connect(&txt, &TextBox::KeyPress, [&](int& KeyAscii) {
    vistos.push_back(KeyAscii);
    if (KeyAscii < 32) return;
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
    if (KeyAscii == 241) KeyAscii = 209;
    if (!QStringLiteral(" 0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZ").contains(CaracterAnsi(KeyAscii))) KeyAscii = 0;
  });
  struct Caso {
    QString tecla;
    bool rechazada;
  };
  for (const Caso& c : {Caso{QStringLiteral("ł"), true}, Caso{QStringLiteral("😀"), true},
                        Caso{QStringLiteral("€"), false}, Caso{QStringLiteral("o"), false}}) {
    const size_t antes = servicio.Mensajes().size();
    QTest::sendKeyEvent(QTest::Click, &txt, Qt::Key_unknown, c.tecla, Qt::NoModifier);
    EXPECT_EQ(servicio.Mensajes().size() - antes, c.rechazada ? 1u : 0u) << c.tecla.toStdString();
    if (c.rechazada) {
      EXPECT_TRUE(servicio.Mensajes().back().texto.contains(c.tecla));
    }
  }
  // "€" reached the filter, which dropped it; "o" went in as "O".
  EXPECT_EQ(vistos, (std::vector<int>{128, 'o'}));
  EXPECT_EQ(txt.Text(), QStringLiteral("O"));

  // A paste meets the same filter once, and goes in whole or not at all: a character without a
  // code, or one the filter refuses, refuses it with the message that names it.
  const struct {
    const char* portapapeles;
    const char* queda;
    const char* mensaje;
  } pegados[] = {{"ab-ñ 1€ źle", "O", "ź"}, {"ab-ñ 1", "O", ""}, {"abñ 1", "OABÑ 1", ""}};
  for (const auto& p : pegados) {
    const size_t antes = servicio.Mensajes().size();
    vistos.clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(p.portapapeles));
    QTest::keyClick(&txt, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txt.Text(), QString::fromUtf8(p.queda)) << p.portapapeles;
    if (*p.mensaje) {
      ASSERT_EQ(servicio.Mensajes().size(), antes + 1) << p.portapapeles;
      EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QString::fromUtf8(p.mensaje)));
      EXPECT_TRUE(vistos.empty());
    }
  }
  // Ctrl+V is no key of its own: the filter saw the pasted characters only.
  EXPECT_EQ(vistos, (std::vector<int>{'a', 'b', 241, ' ', '1'}));
}

// Every way text gets pasted meets the box's filter once and goes in as one edit: a multi-line
// box's paste, its line breaks kept, and, where the window system has one, the selection a middle
// click pastes. Ctrl+A and Ctrl+C reach the box, not its filter.
TEST(TextBox, TodoTextoPegadoPasaPorElFiltro) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  const auto mayusculas = [](int& KeyAscii) {
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
  };
  TextBoxMultiLinea varias;
  varias.show();
  std::vector<int> vistos;
  QObject::connect(&varias, &TextBoxMultiLinea::KeyPress, [&](int& KeyAscii) {
    vistos.push_back(KeyAscii);
    mayusculas(KeyAscii);
  });
  QSignalSpy cambios(&varias, &TextBoxMultiLinea::Change);
  QGuiApplication::clipboard()->setText(QStringLiteral("ab\r\ncd łe"));
  QTest::keyClick(&varias, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(varias.toPlainText(), QString());
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("ł")));
  QGuiApplication::clipboard()->setText(QStringLiteral("ab\r\ncd e"));
  QTest::keyClick(&varias, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(varias.toPlainText(), QStringLiteral("AB\nCD E"));
  EXPECT_EQ(vistos, (std::vector<int>{'a', 'b', 'c', 'd', ' ', 'e'}));
  EXPECT_EQ(cambios.count(), 1);
  // A paste that would pass the box's length is refused whole, and says so.
  varias.SetMaxLength(10);
  QTest::keyClick(&varias, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(varias.toPlainText(), QStringLiteral("AB\nCD E"));
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("a lo más 10 caracteres")));
  QTest::keyClick(&varias, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(varias.SelLength(), 7);

  TextBox una;
  una.show();
  QObject::connect(&una, &TextBox::KeyPress, mayusculas);
  una.SetText(QStringLiteral("uno"));
  QTest::keyClick(&una, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(una.SelLength(), 3);
  QTest::keyClick(&una, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("uno"));
  if (QGuiApplication::clipboard()->supportsSelection()) {
    una.SetText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("xy"), QClipboard::Selection);
    QTest::mouseClick(&una, Qt::MiddleButton);
    EXPECT_EQ(una.Text(), QStringLiteral("XY"));
  }
}

// A box without a length of its own holds what its widget holds: a one-line box 32,767 characters,
// a paste past them refused with the length message and the box as it was; a multi-line box any.
TEST(TextBox, UnPegadoMasLargoDeLoQueCabeSeRechazaEntero) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  TextBox una;
  una.show();
  una.SetText(QStringLiteral("Nota"));
  QGuiApplication::clipboard()->setText(QString(40000, QLatin1Char('a')));
  QTest::keyClick(&una, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(una.Text(), QStringLiteral("Nota"));
  ASSERT_EQ(servicio.Mensajes().size(), 1u);
  EXPECT_EQ(servicio.Mensajes().back().texto,
            QStringLiteral("Este campo admite a lo más 32767 caracteres; con el texto pegado tendría 40004. No se pegó."));
  QGuiApplication::clipboard()->setText(QString(32763, QLatin1Char('a')));
  QTest::keyClick(&una, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(una.Text().size(), 32767);
  EXPECT_EQ(servicio.Mensajes().size(), 1u);
  // Full, it says so for a key as for a paste.
  QTest::keyClick(&una, Qt::Key_B);
  EXPECT_EQ(una.Text().size(), 32767);
  ASSERT_EQ(servicio.Mensajes().size(), 2u);
  EXPECT_EQ(servicio.Mensajes().back().texto, QStringLiteral("Este campo admite a lo más 32767 caracteres."));

  TextBoxMultiLinea varias;
  varias.show();
  QGuiApplication::clipboard()->setText(QString(40000, QLatin1Char('a')));
  QTest::keyClick(&varias, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(varias.Text().size(), 40000);
  EXPECT_EQ(servicio.Mensajes().size(), 2u);
}

// A one-line box takes a pasted text of one line, the break that ends a copied line included;
// one of several lines is refused whole with a message that says so, never cut to its first line.
TEST(TextBox, UnTextoDeVariasLineasNoSePegaEnUnaCajaDeUna) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  TextBox caja;
  caja.show();
  const struct {
    const char* portapapeles;
    const char* queda;
    int lineas;  // 0: taken
  } casos[] = {{"12\n34", "7", 2}, {"12\r\n34\r\n56", "7", 3}, {"\n12", "7", 2}, {"12\r34", "7", 2},
               {"12\r\n", "712", 0}, {"3\n\n", "73", 0}, {"3\r", "73", 0}};
  for (const auto& c : casos) {
    caja.SetText(QStringLiteral("7"));
    const size_t antes = servicio.Mensajes().size();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.portapapeles));
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja.Text(), QString::fromUtf8(c.queda)) << c.portapapeles;
    if (c.lineas == 0) {
      EXPECT_EQ(servicio.Mensajes().size(), antes) << c.portapapeles;
      continue;
    }
    ASSERT_EQ(servicio.Mensajes().size(), antes + 1) << c.portapapeles;
    EXPECT_EQ(servicio.Mensajes().back().texto,
              QStringLiteral("Este campo admite una sola línea; el texto pegado tiene %1. No se pegó.").arg(c.lineas));
  }
}

// Cells of a sheet's row copied together come joined by tabs: pasted into one box they would run
// together into another value ("12<Tab>3" as 123), so the paste is refused whole and says so; the
// tabs before a row's first cell and after its last are the copied row's edges. A control
// character is refused the same way.
TEST(TextBox, UnPegadoDeVariosValoresSeRechazaEntero) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  TextBox una;
  TextBoxMultiLinea varias;
  for (QWidget* w : std::initializer_list<QWidget*>{&una, &varias}) w->show();
  const struct {
    const char* portapapeles;
    const char* queda;  // after "7"
    const char* mensaje;
  } casos[] = {{"12\t3", "7", "tiene 2, separados por tabuladores"},
               {"ANA\tLUZ\tSOL", "7", "tiene 3, separados por tabuladores"},
               {"12\t", "712", ""},
               // A tab before the value starts no other one, as the one after it ends none.
               {"\t12", "712", ""},
               {"\t12\t", "712", ""},
               {"\t1\t2", "7", "tiene 2, separados por tabuladores"},
               {"1\f2", "7", "carácter de control (código 12)"}};
  for (const auto& c : casos) {
    for (QWidget* w : std::initializer_list<QWidget*>{&una, &varias}) {
      SCOPED_TRACE(std::string(c.portapapeles) + (w == &una ? " (una línea)" : " (varias líneas)"));
      if (w == &una) una.SetText(QStringLiteral("7")); else varias.SetText(QStringLiteral("7"));
      if (w == &varias) varias.moveCursor(QTextCursor::End);
      const size_t antes = servicio.Mensajes().size();
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.portapapeles));
      QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(w == &una ? una.Text() : varias.Text(), QString::fromUtf8(c.queda));
      if (!*c.mensaje) {
        EXPECT_EQ(servicio.Mensajes().size(), antes);
        continue;
      }
      ASSERT_EQ(servicio.Mensajes().size(), antes + 1);
      EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QString::fromUtf8(c.mensaje)))
          << servicio.Mensajes().back().texto.toStdString();
      EXPECT_TRUE(servicio.Mensajes().back().texto.endsWith(QStringLiteral("No se pegó.")));
    }
  }
}
