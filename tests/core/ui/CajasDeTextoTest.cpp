// The rules a box's handlers apply as it is typed into: every key after a number that no longer
// reads is told, a letter kept out, and a paste says one thing; a box that writes in upper case
// keeps the caret where the user types.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/TextBox.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace {

namespace ui = zqv::ui;
namespace core = zqv::core;

using zqv::pruebas::Q;

const QString kSegundoPunto = Q("La cantidad ya tiene un punto decimal.");
const QString kSoloNumeros = Q("La cantidad solo admite números; el punto (.) separa los decimales.");

QStringList Textos(const zqv::pruebas::ServicioUIGuionado& s) {
  QStringList r;
  for (const auto& m : s.Mensajes()) r << m.texto;
  return r;
}

// Typed and pasted: "1.2.3abc" in a quantity box. Each key past the second point is told (the
// figure with the text's reason, each letter with its own) and no letter goes in; the paste of it
// is refused whole with the letter's message alone, the paste of "1.2.3" taken with the point's.
TEST(CajaNumero, CadaTeclaTrasUnNumeroRechazadoSeDiceYNingunaLetraEntra) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  ui::TextBox caja;
  core::Ata_Caja_Numero(caja, {});
  caja.show();
  QTest::keyClicks(&caja, Q("1.2.3abc"));
  EXPECT_EQ(caja.Text(), Q("1.2.3"));
  EXPECT_EQ(Textos(servicio),
            (QStringList{kSegundoPunto, kSegundoPunto, kSoloNumeros, kSoloNumeros, kSoloNumeros}));

  struct Caso {
    const char* pegado;
    const char* queda;
    QString mensaje;
  };
  const Caso casos[] = {
      {"1.2.3abc", "", kSoloNumeros}, {"1.2.3", "1.2.3", kSegundoPunto}, {"12.5", "12.5", {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pegado);
    caja.SetText(QString());
    const size_t antes = servicio.Mensajes().size();
    QGuiApplication::clipboard()->setText(Q(c.pegado));
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja.Text(), Q(c.queda));
    const QStringList dichos = Textos(servicio).mid(qsizetype(antes));
    EXPECT_EQ(dichos, c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje});
  }
}

// A count of events is no quantity: its refusals say what it is.
TEST(CajaNumero, LaReglaNombraLoQueLaCajaGuarda) {
  core::ReglaNumero regla;
  regla.entero = true;
  regla.nombre = Q("El número de eventos");
  EXPECT_EQ(core::Rechazo_Numero(Q("3a"), regla, true),
            Q("El número de eventos solo admite números; el punto (.) separa los decimales."));
  EXPECT_EQ(core::Rechazo_Numero(Q(""), regla, false), QString());
  EXPECT_EQ(core::Rechazo_Numero(Q("12"), regla, false), QString());
}

// "ab" typed, the caret moved between the letters, "cd" typed: "ACDB", in a box that only turns
// its text to upper case and in one that also drops its outer blanks.
TEST(CajaMayusculas, LaTeclaQuedaDondeSeEscribe) {
  for (const bool recorta : {false, true}) {
    SCOPED_TRACE(recorta ? "recorta" : "solo mayúsculas");
    ui::TextBox caja;
    QObject::connect(&caja, &ui::TextBox::Change, [&] { core::Pasa_A_Mayusculas(caja, recorta); });
    caja.show();
    QTest::keyClicks(&caja, Q("ab"));
    EXPECT_EQ(caja.Text(), Q("AB"));
    QTest::keyClick(&caja, Qt::Key_Left);
    QTest::keyClicks(&caja, Q("cd"));
    EXPECT_EQ(caja.Text(), Q("ACDB"));
    EXPECT_EQ(caja.cursorPosition(), 3);
    // A blank typed first is dropped in the box that trims, the caret staying before the text.
    caja.SetSelStart(0);
    QTest::keyClicks(&caja, Q(" x"));
    EXPECT_EQ(caja.Text(), recorta ? Q("XACDB") : Q(" XACDB"));
    EXPECT_EQ(caja.cursorPosition(), recorta ? 1 : 2);
  }
}

}  // namespace
