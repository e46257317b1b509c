#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/LecturaNumeros.h"

using namespace zqv::core;

namespace {

struct Lectura {
  const char* texto;
  bool signo;
  NumeroLeido::Estado estado;
  double valor;
  const char* guardado;  // the text kept, when valid
  const char* mensaje;   // part of the refusal, when invalid
};

void PrintTo(const Lectura& c, std::ostream* os) { *os << '"' << c.texto << '"' << (c.signo ? " ±" : ""); }

class LeeNumero : public ::testing::TestWithParam<Lectura> {};

TEST_P(LeeNumero, DaElValorEscritoOUnRechazoClaro) {
  const Lectura c = GetParam();
  const NumeroLeido n = Lee_Numero(QString::fromUtf8(c.texto), c.signo);
  EXPECT_EQ(n.estado, c.estado);
  if (c.estado == NumeroLeido::Valido) {
    EXPECT_DOUBLE_EQ(n.valor, c.valor);
    EXPECT_EQ(n.texto, QString::fromUtf8(c.guardado));
    EXPECT_TRUE(n.mensaje.isEmpty());
  } else {
    EXPECT_EQ(n.valor, 0);
    EXPECT_TRUE(n.mensaje.contains(QString::fromUtf8(c.mensaje))) << n.mensaje.toStdString();
  }
}

constexpr auto V = NumeroLeido::Valido;
constexpr auto I = NumeroLeido::Invalido;
constexpr auto N = NumeroLeido::Vacio;
const std::string kNueves(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Casos, LeeNumero,
    ::testing::Values(
        Lectura{"1.5", false, V, 1.5, "1.5", ""}, Lectura{" 12.300 ", false, V, 12.3, "12.300", ""},
        Lectura{".5", false, V, 0.5, ".5", ""}, Lectura{"5.", false, V, 5, "5.", ""},
        Lectura{"0.00005", false, V, 0.00005, "0.00005", ""},
        // A comma groups thousands in threes; it is never the decimal point.
        Lectura{"7,500", false, V, 7500, "7500", ""},
        Lectura{"1,234,567.25", false, V, 1234567.25, "1234567.25", ""},
        Lectura{"1,5", false, I, 0, "", "coma solo separa miles"},
        Lectura{"12,5", false, I, 0, "", "grupos de tres"}, Lectura{"1234,500", false, I, 0, "", "coma"},
        Lectura{"1,50,000", false, I, 0, "", "coma"}, Lectura{",500", false, I, 0, "", "coma"},
        Lectura{"1.500,5", false, I, 0, "", "Después del punto decimal no va coma"},
        Lectura{"1.234,", false, I, 0, "", "el punto (.) separa los decimales"}, Lectura{"7,500.", false, V, 7500, "7500.", ""},
        // Letters, a second point and signs are refused, never read as 0 or as part of a number.
        Lectura{"x5", false, I, 0, "", "solo admite números"},
        Lectura{"5x", false, I, 0, "", "solo admite números"},
        Lectura{"1e5", false, I, 0, "", "solo admite números"},
        Lectura{"1..5", false, I, 0, "", "ya tiene un punto"},
        Lectura{"12.5.3", false, I, 0, "", "ya tiene un punto"}, Lectura{".", false, I, 0, "", "con números"},
        Lectura{"-", true, I, 0, "", "con números"}, Lectura{"-3", false, I, 0, "", "negativa"},
        Lectura{"-3.5", true, V, -3.5, "-3.5", ""}, Lectura{"3-", true, I, 0, "", "al principio"},
        Lectura{"1 5", false, I, 0, "", "solo admite números"},
        // A double keeps fifteen significant digits: a longer number would come back as another.
        Lectura{"12345678901234567890", false, I, 0, "", "15 cifras significativas"},
        Lectura{"1234567890123456", false, I, 0, "", "15 cifras significativas"},
        Lectura{"1,234,567,890,123,456", false, I, 0, "", "15 cifras significativas"},
        Lectura{"0.1234567890123456", false, I, 0, "", "15 cifras significativas"},
        Lectura{kNueves.c_str(), false, I, 0, "", "15 cifras significativas"},
        Lectura{"123456789012345", false, V, 123456789012345.0, "123456789012345", ""},
        Lectura{"0.000000000000000000001", false, V, 1e-21, "0.000000000000000000001", ""},
        Lectura{"1.50000000000000000000", false, V, 1.5, "1.50000000000000000000", ""},
        Lectura{"000000000000000000001", false, V, 1, "000000000000000000001", ""},
        Lectura{"", false, N, 0, "", ""}, Lectura{"   ", false, N, 0, "", ""}));

TEST(LeeNumero, MientrasSeEscribeSoloRechazaLoQueNingunaTeclaCompleta) {
  for (const char* parcial : {"", "-", ".", "7,", "7,5", "7,50", "1,234,", "12.", "0.0", " 3"})
    EXPECT_TRUE(Rechazo_Numero_Parcial(QString::fromUtf8(parcial), true).isEmpty()) << parcial;
  const struct {
    const char* texto;
    const char* mensaje;
  } rechazos[] = {{"x", "solo admite números"},
                  {"1..", "ya tiene un punto"},
                  {"12.5.", "ya tiene un punto"},
                  {"1,5.", "coma"},
                  {"1234,", "coma"},
                  {"1.5,", "coma"},
                  {"-", "negativa"},
                  {"1,5000", "coma"},
                  {"1234567890123456", "15 cifras"}};
  for (const auto& r : rechazos)
    EXPECT_TRUE(Rechazo_Numero_Parcial(QString::fromUtf8(r.texto)).contains(QString::fromUtf8(r.mensaje)))
        << r.texto;
}

TEST(TextoNumero, EscribeDecimalesLlanosQueSeLeenIgual) {
  const struct {
    double valor;
    std::string texto;
  } casos[] = {{0.00005, "0.00005"},
               {1e20, "100000000000000000000"},
               {12345678901234567.0, "12345678901234600"},
               {2.0, "2"},
               {-0.0, "0"},
               {1.5, "1.5"},
               {0.1 + 0.2, "0.3"},
               {-1234.5, "-1234.5"},
               {7500, "7500"},
               {1.5e-7, "0.00000015"},
               {123456789012.345, "123456789012.345"},
               {1e-300, "0." + std::string(299, '0') + "1"}};
  for (const auto& c : casos) EXPECT_EQ(Texto_Numero(c.valor).toStdString(), c.texto);
  // What was typed with up to fifteen digits reads back as the same number.
  for (const char* t : {"0.00005", "117.8", "99999999999.9999", "-0.125", "7500"})
    EXPECT_EQ(Texto_Numero(Lee_Numero(QString::fromUtf8(t), true).valor), QString::fromUtf8(t));
}

// The grids, the printed report and the backup write numbers with this one rule: fifteen figures,
// correctly rounded, a value exactly halfway going away from zero, in plain decimals.
TEST(TextoNumero, QuinceCifrasRedondeadasYLaMitadLejosDelCero) {
  const struct {
    double valor;
    const char* texto;
  } mitades[] = {{670612976383970.5, "670612976383971"},  {-263386033572452.5, "-263386033572453"},
                 {79825572454266.25, "79825572454266.3"}, {4237460576261465.0, "4237460576261470"},
                 {999999999999999.5, "1000000000000000"}, {0.5, "0.5"}};
  for (const auto& c : mitades) EXPECT_EQ(Texto_Numero(c.valor), QString::fromLatin1(c.texto)) << c.texto;
  EXPECT_EQ(Texto_Numero(std::numeric_limits<double>::infinity()), QString());
  EXPECT_EQ(Texto_Numero(std::numeric_limits<double>::quiet_NaN()), QString());
  EXPECT_EQ(Texto_Numero(std::numeric_limits<double>::denorm_min()),
            QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("494065645841247"));

  // Against Qt's fifteen-figure rounding, over every magnitude and over values that fall halfway.
  std::mt19937_64 azar(109);
  std::uniform_real_distribution<double> mantisa(-1, 1);
  std::uniform_int_distribution<int> exponente(-320, 308);
  const QRegularExpression llano(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
  for (int i = 0; i < 20000; ++i) {
    const double v = i % 2 ? mantisa(azar) * std::pow(10.0, exponente(azar))
                           : std::round(mantisa(azar) * 1e17) / std::pow(2.0, double(azar() % 8));
    const QString t = Texto_Numero(v);
    ASSERT_TRUE(llano.match(t).hasMatch()) << t.toStdString();
    QString cifras = t;
    cifras.remove(u'-').remove(u'.');
    while (cifras.startsWith(u'0') && cifras.size() > 1) cifras.remove(0, 1);
    while (cifras.endsWith(u'0') && cifras.size() > 1) cifras.chop(1);
    ASSERT_LE(cifras.size(), 15) << t.toStdString();
    ASSERT_EQ(t.toDouble(), QString::number(v, 'g', 15).toDouble())
        << QString::number(v, 'g', 17).toStdString();
  }
  // Quantities of few decimals, most of what a backup writes, at fifteen figures and at a single's
  // seven: written by a shorter way, they must round as every other number does.
  for (int i = 0; i < 20000; ++i) {
    const int k = 1 + int(azar() % 15);
    const double v = double(qint64(azar() % 2000000000000000ULL) - 1000000000000000LL) / std::pow(10.0, k);
    for (const int digitos : {15, 7}) {
      char texto[kLargoNumeroPlano];
      const QString t = QString::fromLatin1(texto, Escribe_Numero_Plano(texto, v, digitos));
      ASSERT_TRUE(llano.match(t).hasMatch()) << t.toStdString();
      ASSERT_EQ(t.toDouble(), QString::number(v, 'g', digitos).toDouble())
          << digitos << " " << QString::number(v, 'g', 17).toStdString();
    }
  }
}

// A text column that takes a number or a mark stores the number as its plain digits, so that
// a reader of the stored text (a criterion's leading-number reader) finds the number typed.
TEST(TextoNumeroOMarca, GuardaElNumeroEnCifrasLlanasYLaMarcaComoSeEscribio) {
  const struct {
    const char* tecleado;
    QVariant guardado;
  } casos[] = {{"7,500", QStringLiteral("7500")}, {".5", QStringLiteral("0.5")}, {" 12 ", QStringLiteral("12")},
               {"ND", QStringLiteral("ND")},      {"NA ", QStringLiteral("NA")}, {"  ", QVariant()}};
  for (const auto& c : casos) EXPECT_EQ(Texto_Numero_O_Marca(QString::fromUtf8(c.tecleado)), c.guardado) << c.tecleado;
}

}  // namespace
