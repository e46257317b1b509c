/*
 * Checks the conversion of numbers to fixed-width text, the swap of decimal separators, rounding,
 * and text searches. Conversion and swap depend on Qt's default locale, which is shared by the
 * whole process, so ConLocale sets it for a block and restores it at the end. Searches count
 * positions from 1 and give 0 when nothing is found.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "tests/webservice/ImprimeQString.h"
#include "webservice/RutinasTexto.h"

namespace zqv::pruebas {
namespace {

using namespace zqv::servicioweb;

// Runs a test body under a locale and puts the previous one back.
class ConLocale {
 public:
  // The initialiser reads the current default before the body replaces it. Objects in nested
  // blocks undo their changes in reverse order, so each must live exactly as long as its locale is
  // wanted.
  explicit ConLocale(const QLocale& l) : anterior_(QLocale()) { QLocale::setDefault(l); }
  ~ConLocale() { QLocale::setDefault(anterior_); }

 private:
  QLocale anterior_;
};

// German writes 1.234,5 where United States English writes 1,234.5, so the two cover both roles of
// point and comma.
const QLocale kComa(QLocale::German, QLocale::Germany);
const QLocale kPunto(QLocale::English, QLocale::UnitedStates);

// valor is a QVariant so that one table can mix integers, doubles and text.
struct CasoNumero {
  QVariant valor;
  short ancho, decimales;
  bool localiza;
  QString esperado;
};

// Shorter results are padded on the left: 3.14 has four characters, so a width of 6 puts two
// blanks before it.
TEST(RutinasTexto, NumeroATextoConservaElAnchoYCortaDecimalesLuegoDigitos) {
  const CasoNumero casos[] = {
      {404, 10, 0, true, "       404"},
      {3.14159, 6, 2, true, "  3.14"},
      {2.5, 1, 0, false, "3"},
      {123456, 3, 0, false, "120"},                       // rounded to ten-thousands, then cut
      {3.14159, 4, 3, true, "3.14"},                      // too wide for three decimals: two fit
      {-2.5, 4, 0, false, "  -2"},                        // halves go upward
      {0.285, 6, 2, true, "  0.29"},                      // as written, not as the double holds it
      {QStringLiteral("  7,5 "), 10, 2, true, "  7,5 "},  // text comes back as it came
  };
  // One expected text serves both locales, because the converted rows that do not localise show no
  // decimals and the others must give a point even under German.
  for (const QLocale& l : {kComa, kPunto}) {
    ConLocale local(l);
    for (const CasoNumero& c : casos)
      EXPECT_EQ(Numero_A_Texto(c.valor, c.ancho, c.decimales, c.localiza), c.esperado)
          << c.valor.toString().toStdString() << " in " << l.name().toStdString();
  }
  ConLocale coma(kComa);
  EXPECT_EQ(Numero_A_Texto(3.14159, 6, 2, false), "  3,14")
      << "without localising the locale's separator stays";
  EXPECT_EQ(Numero_A_Texto_Local(3.14159, 6, 2), "  3.14");
}

TEST(RutinasTexto, IntercambioDelSeparadorDecimal) {
  {
    ConLocale coma(kComa);
    EXPECT_EQ(Separador_Decimal_Sistema(), QChar(','));
    QString t = "1.234,5";
    // "W" stands for the separator of the current locale. Points and commas change places in one
    // pass, so the grouping marks turn too.
    EXPECT_EQ(Cambia_Separador_Decimal("W", ".", t), "1,234.5");
    EXPECT_EQ(t, "1,234.5") << "the text is changed in place";
    QString u = "1.234.567,25";
    EXPECT_EQ(Cambia_Separador_Decimal("W", ".", u), "1,234,567.25");
    QString v = "3.5";
    EXPECT_EQ(Cambia_Separador_Decimal(".", "W", v), "3,5");
  }
  ConLocale punto(kPunto);
  EXPECT_EQ(Separador_Decimal_Sistema(), QChar('.'));
  QString t = "1.234,5";
  // Here "W" is already the point, so source and target are the same and the text comes back
  // unchanged.
  EXPECT_EQ(Cambia_Separador_Decimal("W", ".", t), "1.234,5");
}

TEST(RutinasTexto, RedondeoNombresYBusquedas) {
  // Halves go toward the larger number, so 2.5 gives 3 but -2.5 gives -2. A double holds 1.005
  // slightly below that value, yet 1.01 is expected. A negative count rounds to the left of the
  // point: -4 means ten-thousands.
  EXPECT_DOUBLE_EQ(Redondea_Decimales(2.5, 0), 3);
  EXPECT_DOUBLE_EQ(Redondea_Decimales(-2.5, 0), -2);
  EXPECT_DOUBLE_EQ(Redondea_Decimales(1.005, 2), 1.01);
  EXPECT_DOUBLE_EQ(Redondea_Decimales(123456, -4), 120000);

  EXPECT_EQ(Quita_Prefijo_Espacio_Nombres("SOAP-ENV:Fault"), "Fault");
  EXPECT_EQ(Quita_Prefijo_Espacio_Nombres("a:b:c"), "c");
  EXPECT_EQ(Quita_Prefijo_Espacio_Nombres("Vclavesis"), "Vclavesis");
  EXPECT_EQ(Fin_De_Linea(), "\r\n");

  // The prefix with its colon takes nine characters, so Body starts at 10.
  EXPECT_EQ(Busca_Texto("SOAP-ENV:Body", "Body"), 10);
  EXPECT_EQ(Busca_Texto("SOAP-ENV:body", "Body"), 0) << "case counts";
  EXPECT_EQ(Busca_Texto("abcabc", "bc", 3), 5);
  EXPECT_EQ(Busca_Texto_Inverso("a:b:c", ":"), 4);
  // Searching backwards from position 3 leaves out the colon at 4 and finds the one at 2.
  EXPECT_EQ(Busca_Texto_Inverso("a:b:c", ":", 3), 2);
  EXPECT_EQ(Busca_Texto_Inverso("abc", "x"), 0);
}

}  // namespace
}  // namespace zqv::pruebas
