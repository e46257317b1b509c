/*
 * Pins the conversions between text and numbers in core, along with the small string helpers used
 * beside them. Two parameterized suites cover number formatting and the writing out of exponents;
 * each has a row struct and a PrintTo overload that makes a failing row readable. The remaining
 * tests walk local tables or check single calls. Overflow is expected in two forms, an empty
 * optional or an ErrorSistema with number 6, and the tables hold both forms to the same limits. No
 * state passes between tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"

using namespace zqv::core;

namespace {

// One call and its answer. An empty esperado means that the text is refused.
struct CasoNumero {
  const char* texto;
  // Most digits allowed before the point: with 3, "123" passes and "1234" gives an empty string.
  // -1 lifts the limit.
  int enteros;
  // Exact count of decimals, cut or padded with zeros: "5" with 2 gives "5.00", and 0 drops the
  // point too. -1 leaves the fraction as typed, so "5." keeps its point.
  int decimales;
  const char* esperado;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the struct's
// namespace; otherwise a failure would show the raw bytes of the row.
void PrintTo(const CasoNumero& c, std::ostream* os) {
  *os << '"' << c.texto << "\" " << c.enteros << ' ' << c.decimales;
}

class FormatoDeNumero : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(FormatoDeNumero, CortaSinRedondear) {
  const CasoNumero c = GetParam();
  EXPECT_EQ(Formatea_Numero(QString::fromUtf8(c.texto), c.enteros, c.decimales),
            QString::fromUtf8(c.esperado));
}

// "12.349" with 2 decimals must give "12.34", where rounding would give "12.35". "-.25" with 1
// decimal gains its leading zero and loses the 5, ending as "-0.2". A comma is no decimal sign
// here, so "1,5" is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoDeNumero,
    ::testing::Values(CasoNumero{"12.5", 12, 4, "12.5000"}, CasoNumero{"12.34567", -1, 2, "12.34"},
                      CasoNumero{"12.349", 5, 2, "12.34"}, CasoNumero{"-0.5", 3, 2, "-0.50"},
                      CasoNumero{".5", 3, 2, "0.50"}, CasoNumero{"5", 3, 2, "5.00"},
                      CasoNumero{"1234", 3, 2, ""}, CasoNumero{"123", 3, 2, "123.00"},
                      CasoNumero{"12.7", -1, 0, "12"}, CasoNumero{"-12.7", -1, 0, "-12"},
                      CasoNumero{"12.300", -1, -1, "12.300"}, CasoNumero{"5.", -1, -1, "5."},
                      CasoNumero{"7", -1, -1, "7"}, CasoNumero{"  42  ", 5, 1, "42.0"},
                      CasoNumero{"abc", -1, -1, ""}, CasoNumero{"", -1, -1, ""}, CasoNumero{"   ", 3, 2, ""},
                      CasoNumero{"1,5", -1, -1, ""}, CasoNumero{"1.2.3", -1, -1, ""},
                      CasoNumero{"12a", -1, -1, ""}, CasoNumero{"-", -1, -1, ""},
                      // Signs that the text carries but the value does not.
                      CasoNumero{"+5", 3, 2, "5.00"}, CasoNumero{"-0.00", 3, 2, "0.00"},
                      CasoNumero{".5", -1, 0, "0"}, CasoNumero{"-.25", -1, 1, "-0.2"},
                      // Exponent notation is written out in full and ignores both limits.
                      CasoNumero{"1.5E-07", 3, 2, "0.00000015"}, CasoNumero{"1.2345E+2", 1, 0, "123.45"},
                      CasoNumero{"1.5e-07", 3, 2, "0.00000015"}, CasoNumero{"2e5", -1, -1, "200000"},
                      CasoNumero{"-1.25e+03", -1, -1, "-1250"}));

// The expected text is compared character by character, so trailing zeros count as well as the
// value.
struct CasoExponente {
  const char* texto;
  const char* esperado;
};

void PrintTo(const CasoExponente& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class SinNotacionCientifica : public ::testing::TestWithParam<CasoExponente> {};

TEST_P(SinNotacionCientifica, MismoValorEnDecimales) {
  const CasoExponente c = GetParam();
  EXPECT_EQ(Quita_Notacion_Cientifica(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
}

// The point moves by the exponent: "12.5E-3" goes three places left to "0.0125", and "2.5E+07" is
// filled with zeros to "25000000". "1E-3" ends in an extra zero, "0.0010". Text that is no number
// gives an empty string, and so does "0E+999999999", whose exponent is far too large to write out.
INSTANTIATE_TEST_SUITE_P(
    Casos, SinNotacionCientifica,
    ::testing::Values(CasoExponente{"1.2345E+2", "123.45"}, CasoExponente{"1E+3", "1000"},
                      CasoExponente{"1.5E+0", "1.5"}, CasoExponente{"-2.5E+3", "-2500"},
                      CasoExponente{"1.5E-07", "0.00000015"}, CasoExponente{"12.5E-3", "0.0125"},
                      CasoExponente{"1E-3", "0.0010"}, CasoExponente{"1.5E-1", "0.15"},
                      CasoExponente{"123.45E-2", "1.2345"}, CasoExponente{"-1.5E-3", "-0.0015"},
                      CasoExponente{"1.5E-07", "0.00000015"}, CasoExponente{"2.5E+07", "25000000"},
                      // Only upper-case E with a sign counts here; the rest comes back as it was.
                      CasoExponente{"1.5e-3", "1.5e-3"}, CasoExponente{"12.5", "12.5"},
                      CasoExponente{"x", ""}, CasoExponente{"0E+999999999", ""}));

// The key drops blanks, commas, periods, slashes and hyphens, lowers the case and strips acute
// accents. The ü, ñ, º, % and parentheses stay, so "Año" and "Ano" remain different keys.
TEST(NormalizaTexto, ClaveDeComparacion) {
  EXPECT_EQ(Normaliza_Texto(QStringLiteral("  Cabina de Pintura, Nº 2/B-3.  ")),
            QStringLiteral("cabinadepinturanº2b3"));
  EXPECT_EQ(Normaliza_Texto(QStringLiteral("Almacén Río Ácido Ú")), QStringLiteral("almacenrioacidou"));
  EXPECT_EQ(Normaliza_Texto(QStringLiteral("Pingüino Año 50% (x)")), QStringLiteral("pingüinoaño50%(x)"));
  EXPECT_EQ(Normaliza_Texto(QString()), QString());
}

TEST(NormalizaTexto, GuardaElResultadoEnElArgumento) {
  QString nombre = QStringLiteral(" Precipitador Electrostático ");
  // The pointer overload writes the key back into the argument as well as returning it; the
  // overload called below with a plain QString leaves its argument alone.
  const QString r = Normaliza_Texto(&nombre);
  EXPECT_EQ(r, QStringLiteral("precipitadorelectrostatico"));
  EXPECT_EQ(nombre, r);
  const QString fijo = QStringLiteral("A B");
  EXPECT_EQ(Normaliza_Texto(fijo), QStringLiteral("ab"));
  EXPECT_EQ(fijo, QStringLiteral("A B"));
}

TEST(UtilidadesDeTexto, ApostrofosSeparadorYExtension) {
  // Only mode 1 returns the text without its apostrophes; 0 and 2 return nothing. Qt compares a
  // null QString equal to an empty one, so these checks do not tell the two apart.
  EXPECT_EQ(Quita_Apostrofos(QStringLiteral("O'Neil's '"), 1), QStringLiteral("ONeils "));
  EXPECT_EQ(Quita_Apostrofos(QStringLiteral("O'Neil"), 0), QString());
  EXPECT_EQ(Quita_Apostrofos(QStringLiteral("O'Neil"), 2), QString());

  QString lista;
  Agrega_Con_Separador(lista, QString(), QStringLiteral(","));
  EXPECT_EQ(lista, QString());
  Agrega_Con_Separador(lista, QStringLiteral("A1"), QStringLiteral(","));
  EXPECT_EQ(lista, QStringLiteral("A1"));
  // An empty piece adds no separator either; otherwise the list would end up as "A1,,B2".
  Agrega_Con_Separador(lista, QString(), QStringLiteral(","));
  Agrega_Con_Separador(lista, QStringLiteral("B2"), QStringLiteral(","));
  EXPECT_EQ(lista, QStringLiteral("A1,B2"));

  // The extension comes back in lower case with its point, taken from the last point: ".gz" and
  // not ".tar.gz".
  EXPECT_EQ(Obten_Extension(QStringLiteral("C:\\Respaldos\\reporte2015.ZIP")), QStringLiteral(".zip"));
  EXPECT_EQ(Obten_Extension(QStringLiteral("respaldo.tar.Gz")), QStringLiteral(".gz"));
  EXPECT_EQ(Obten_Extension(QStringLiteral("respaldo")), QString());
  EXPECT_EQ(Obten_Extension(QStringLiteral("C:\\mis.datos\\respaldo")), QStringLiteral(".datos\\respaldo"));
}

TEST(UtilidadesDeTexto, PruebaNumerica) {
  for (const char* si : {"0", "-1", "+2", " 3.5 ", ".5", "5.", "1E5", "1.5e-3", "-2.5E+3"})
    EXPECT_TRUE(Es_Numerico(QString::fromLatin1(si))) << si;
  // "1e999" is well formed but exceeds the largest double, about 1.8e308, so it is refused like
  // malformed text.
  for (const char* no : {"", " ", ".", "-", "1,000", "1.2.3", "1e", "E5", "abc", "1 2", "1e999"})
    EXPECT_FALSE(Es_Numerico(QString::fromLatin1(no))) << no;
}

}  // namespace

namespace {

// Unlike Es_Numerico, this reading refuses nothing: it takes the number at the start, ignores what
// follows and gives 0 when there is none.
TEST(ValGuardado, LeeElNumeroInicialComoLosAjustes) {
  struct Caso {
    const char* texto;
    double valor;
  };
  // Blanks are skipped even between digits, so " 1 2 " is 12. D works as an exponent mark like E,
  // and an E without digits is ignored. "&O17" is octal, 8 + 7 = 15, and "&HFFFFFFFF" is taken as
  // a signed 32-bit value, hence -1.
  for (const Caso& c : {Caso{"12abc", 12}, Caso{" 1 2 ", 12}, Caso{"-3.25x", -3.25}, Caso{"+.5", 0.5},
                        Caso{"1.5E2", 150}, Caso{"2D3", 2000}, Caso{"7E", 7}, Caso{"&H10", 16}, Caso{"&O17", 15},
                        Caso{"&HFFFFFFFF", -1}, Caso{"abc", 0}, Caso{"", 0}, Caso{".", 0}, Caso{"-", 0}})
    EXPECT_DOUBLE_EQ(zqv::core::Val_Guardado(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

TEST(EnteroEnRango, FueraDelIntervaloNoHayEntero) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr qint64 kMin32 = std::numeric_limits<qint32>::min(), kMax32 = std::numeric_limits<qint32>::max();
  // As a double, kMax64 rounds up to 2^63, so a plain comparison in doubles would let
  // 9223372036854775808.0 through. The lower end, -2^63, is exact and must be accepted.
  constexpr qint64 kMin64 = std::numeric_limits<qint64>::min(), kMax64 = std::numeric_limits<qint64>::max();
  struct Caso {
    double valor;
    qint64 minimo, maximo;
    std::optional<qint64> esperado;
  };
  // The fraction is dropped toward zero before the limits apply: 2147483647.5 becomes the 32-bit
  // maximum and fits, while 0.5 becomes 0 and falls below a minimum of 1. Both limits are
  // inclusive.
  const Caso casos[] = {
      {2.9, kMin32, kMax32, 2},
      {-2.9, kMin32, kMax32, -2},
      {2147483647.5, kMin32, kMax32, kMax32},
      {-2147483648.9, kMin32, kMax32, kMin32},
      {2147483648.0, kMin32, kMax32, std::nullopt},
      {-2147483649.0, kMin32, kMax32, std::nullopt},
      {1e300, kMin32, kMax32, std::nullopt},
      {-1e300, kMin32, kMax32, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), kMin32, kMax32, std::nullopt},
      {kInf, kMin32, kMax32, std::nullopt},
      {-kInf, kMin32, kMax32, std::nullopt},
      {32768, -32768, 32767, std::nullopt},
      {0.5, 1, kMax32, std::nullopt},
      // At the ends of the 64-bit integers, where a double no longer holds every whole number.
      {9223372036854775808.0, kMin64, kMax64, std::nullopt},
      {-9223372036854775808.0, kMin64, kMax64, kMin64},
      {1e300, kMin64, kMax64, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), kMin64, kMax64, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.valor << " in " << c.minimo << ".." << c.maximo);
    EXPECT_EQ(zqv::core::Entero_En_Rango(c.valor, c.minimo, c.maximo), c.esperado);
    // The throwing form must agree with the optional one on every row: same integer, or error 6
    // where the optional is empty.
    if (c.esperado) {
      EXPECT_EQ(zqv::core::Entero_O_Desbordamiento(c.valor, c.minimo, c.maximo), *c.esperado);
    } else {
      try {
        zqv::core::Entero_O_Desbordamiento(c.valor, c.minimo, c.maximo);
        // Reached only if nothing was thrown. It records the failure without leaving the loop, so
        // later rows still run.
        ADD_FAILURE() << "taken";
      } catch (const zqv::core::ErrorSistema& e) {
        EXPECT_EQ(e.Number(), 6);
      }
    }
  }
}

}  // namespace

TEST(EnteroGuardado, TomaLaParteEnteraYDesbordaFueraDeLos32Bits) {
  constexpr int kMax32 = std::numeric_limits<int>::max();
  struct Caso {
    QVariant valor;
    std::optional<int> esperado;  // none: ErrorSistema 6
  };
  // Text is read as in Val_Guardado, so "abc" is 0 and "9D99" overflows through its D exponent. A
  // null variant is 0 too.
  const Caso casos[] = {
      {QStringLiteral("12"), 12},
      {QStringLiteral(" 12.9 "), 12},
      {QStringLiteral("-3.5"), -3},
      {QStringLiteral("abc"), 0},
      {QVariant(), 0},
      {QStringLiteral("2147483647"), kMax32},
      {QStringLiteral("-2147483648"), std::numeric_limits<int>::min()},
      {QStringLiteral("2147483648"), std::nullopt},
      {QStringLiteral("1e20"), std::nullopt},
      {QStringLiteral("9D99"), std::nullopt},
      {QVariant(1e20), std::nullopt},
      {QVariant(qlonglong(1) << 40), std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor.toString().toStdString());
    for (bool comoTexto : {false, true}) {
      // The QString overload is tried only on rows that hold text; numeric and null variants go
      // through the QVariant overload alone.
      if (comoTexto && c.valor.typeId() != QMetaType::QString) continue;
      try {
        const int n = comoTexto ? Entero_Guardado(c.valor.toString()) : Entero_Guardado(c.valor);
        // If an overflowing row returns a number instead of throwing, this comparison with an
        // empty optional fails; the catch block covers the opposite mistake.
        EXPECT_EQ(std::optional<int>(n), c.esperado);
      } catch (const ErrorSistema& e) {
        EXPECT_EQ(e.Number(), 6);
        EXPECT_FALSE(c.esperado);
      }
    }
  }
  EXPECT_EQ(Entero_Siguiente(kMax32 - 1), kMax32);
  EXPECT_EQ(Entero_Siguiente(-1), 0);
  // Adding 1 to the largest int is undefined behaviour in C++, so the limit has to be caught
  // before the addition.
  EXPECT_THROW(Entero_Siguiente(kMax32), ErrorSistema);
}

TEST(PiezasDeTexto, CodigoBlancoYCelda) {
  // The code is the first word of an item's text; the blanks before it and the description after
  // it are dropped.
  EXPECT_EQ(Codigo_De_Elemento(QStringLiteral("  kg     kilogramo")), QStringLiteral("kg"));
  EXPECT_EQ(Codigo_De_Elemento(QStringLiteral(" OT ")), QStringLiteral("OT"));
  EXPECT_EQ(Codigo_De_Elemento(QString()), QString());
  // Only an empty text turns into one blank; other text keeps its own outer blanks.
  EXPECT_EQ(O_Blanco(QString()), QStringLiteral(" "));
  EXPECT_EQ(O_Blanco(QStringLiteral(" x ")), QStringLiteral(" x "));
  const QStringList fila{QStringLiteral("a"), QStringLiteral("b")};
  EXPECT_EQ(Celda(fila, 1), QStringLiteral("b"));
  // An index past either end gives an empty string, where QStringList::at would require a valid
  // index.
  EXPECT_EQ(Celda(fila, 2), QString());
  EXPECT_EQ(Celda(fila, -1), QString());
}
