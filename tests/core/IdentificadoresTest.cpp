/*
 * Checks the generators of system keys and NRA numbers, and the validators for NRA, RFC and DUNS
 * text. Both generators build a candidate, ask a callback whether it is taken and go on until one
 * is free. The tests answer with lambdas instead of a database and record the questions, which
 * makes the order of candidates visible. When no candidate is free, the key generators return an
 * empty string, while Genera_NRA throws ErrorSistema.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "core/ErrorSistema.h"
#include "core/Identificadores.h"

using namespace zqv::core;

namespace {

// 25 lower-case letters, without q, and ten digits: 35 characters.
const QString kAlfabeto = QStringLiteral("abcdefghijklmnoprstuvwxyz0123456789");

TEST(ClaveSistema, SeisCaracteresDistintosDelAlfabeto) {
  QSet<QChar> vistos;
  QSet<QString> cadenas;
  // 2000 draws of 6 give 12000 characters, about 343 for each of the 35, so one that never turns
  // up points to a fault and not to chance.
  for (int i = 0; i < 2000; ++i) {
    const QString c = Genera_Cadena_Aleatoria();
    ASSERT_EQ(c.size(), 6);
    for (QChar ch : c) {
      ASSERT_TRUE(kAlfabeto.contains(ch)) << c.toStdString();
      // A character may appear only once within a draw.
      ASSERT_EQ(c.count(ch), 1) << c.toStdString();
      vistos.insert(ch);
    }
    cadenas.insert(c);
  }
  EXPECT_FALSE(vistos.contains(u'q'));
  // Every character of the alphabet turns up, and calls in quick succession do not repeat a draw.
  EXPECT_EQ(vistos.size(), 35);
  // There are 35·34·33·32·31·30, over a thousand million, possible draws, so even one repeat is
  // unlikely. The margin of ten tolerates chance but not a generator that is seeded again on each
  // call.
  EXPECT_GT(cadenas.size(), 1990);
}

TEST(ClaveSistema, CodigoDelAnio) {
  // Up to 2012 the code is the whole year; from 2013 it is "00" and the last two digits, so 2015
  // gives "0015" and 2100 gives "0000".
  const std::pair<int, const char*> casos[] = {{2005, "2005"}, {2012, "2012"}, {2013, "0013"},
                                               {2015, "0015"}, {2100, "0000"}, {2099, "0099"}};
  for (const auto& [anio, codigo] : casos)
    EXPECT_EQ(Codigo_Anio_Clave(anio), QString::fromLatin1(codigo)) << anio;
}

TEST(ClaveSistema, NuncaRepiteUnaClaveGuardada) {
  // The first draws are reported as held by a report header; the key returned must be the first that is not.
  QStringList consultadas;
  const ExisteClave existe = [&](const QString& clave) {
    consultadas << clave;
    // The candidate is added before the count is tested, so the first three are taken and the
    // fourth is free.
    return consultadas.size() <= 3;
  };
  const QString clave = Genera_Clave_Reporte(2016, existe);
  // Must be an ASSERT: last() below needs a list that is not empty.
  ASSERT_EQ(consultadas.size(), 4);
  EXPECT_EQ(clave, consultadas.last());
  // Six drawn characters and the four of the year code.
  EXPECT_EQ(clave.size(), 10);
  EXPECT_TRUE(clave.endsWith(QStringLiteral("0016")));
  for (const QString& c : consultadas) EXPECT_TRUE(c.endsWith(QStringLiteral("0016")));

  // This form takes the four-character ending ready made instead of working it out from a year.
  EXPECT_TRUE(Genera_Clave_Sistema(QStringLiteral("2011"), [](const QString&) {
                return false;
              }).endsWith(QStringLiteral("2011")));
}

TEST(ClaveSistema, SinClaveLibreDevuelveVacio) {
  // With every key taken, the search still has to end; callers must expect an empty key. A
  // default-constructed callback gives the same result, since without it no key can be known to be
  // free.
  EXPECT_EQ(Genera_Clave_Reporte(2020, [](const QString&) { return true; }), QString());
  EXPECT_EQ(Genera_Clave_Reporte(2020, ExisteClave()), QString());
}

// Stands in for the catalogue and the registered numbers. GoogleTest builds a new fixture for each
// test, so numbers registered in one are unknown to the next.
class NRAProvisional : public ::testing::Test {
 protected:
  QSet<QString> registrados;
  QStringList entidadesConsultadas;
  // In order: entity name to code, municipality name to code within an entity code, and whether an
  // NRA exists. The lambdas that capture this read the members above.
  ConsultasNRA consultas{[this](const QString& nombre) {
                           entidadesConsultadas << nombre;
                           return nombre == QStringLiteral("Jalisco") ? QStringLiteral("14") : QString();
                         },
                         [](const QString& entidad, const QString& nombre) {
                           return entidad == QStringLiteral("14") && nombre == QStringLiteral("Zapopan")
                                      ? QStringLiteral("120")
                                      : QString();
                         },
                         [this](const QString& nra) { return registrados.contains(nra); }};
};

TEST_F(NRAProvisional, PrimeraSecuenciaLibre) {
  // The number is "ABC" from the RFC, entity "14", municipality "120" and sequence "1111". The
  // municipality may come with its entity in front, "14120", or alone, "120"; both give the same
  // number.
  EXPECT_EQ(
      Genera_NRA(QStringLiteral("ABC850101XY1"), QStringLiteral("14"), QStringLiteral("14120"), consultas),
      QStringLiteral("ABC141201111"));
  // Takes sequences 1111 to 1119. The next is 1110, because 0 comes after 9 in the counting order,
  // and the capitals follow it.
  for (QChar c : QStringLiteral("123456789")) registrados.insert(QStringLiteral("ABC14120111") + c);
  EXPECT_EQ(
      Genera_NRA(QStringLiteral("ABC850101XY1"), QStringLiteral("14"), QStringLiteral("120"), consultas),
      QStringLiteral("ABC141201110"));
  registrados.insert(QStringLiteral("ABC141201110"));
  EXPECT_EQ(
      Genera_NRA(QStringLiteral("ABC850101XY1"), QStringLiteral("14"), QStringLiteral("120"), consultas),
      QStringLiteral("ABC14120111A"));
  // The last position runs through the capitals without O before the next position moves.
  for (QChar c : QStringLiteral("ABCDEFGHIJKLMNPQRSTUVWXYZ"))
    registrados.insert(QStringLiteral("ABC14120111") + c);
  // All 35 values of the last position are now taken, so it returns to 1 and the one before it
  // moves to 2.
  EXPECT_EQ(
      Genera_NRA(QStringLiteral("ABC850101XY1"), QStringLiteral("14"), QStringLiteral("120"), consultas),
      QStringLiteral("ABC141201121"));
}

TEST_F(NRAProvisional, NombresDeEntidadYMunicipio) {
  // The blank in " AB" takes no place in the number, which comes out one character shorter.
  // Zapopan is found only because the entity was first turned into "14".
  EXPECT_EQ(
      Genera_NRA(QStringLiteral(" AB"), QStringLiteral("Jalisco"), QStringLiteral("Zapopan"), consultas),
      QStringLiteral("AB141201111"));
  EXPECT_EQ(entidadesConsultadas, QStringList{QStringLiteral("Jalisco")});
  // A name the catalogue does not hold leaves its code empty and the number short.
  EXPECT_EQ(
      Genera_NRA(QStringLiteral("XYZ"), QStringLiteral("Atlantis"), QStringLiteral("Zapopan"), consultas),
      QStringLiteral("XYZ1111"));
  // A name with a quote reaches the lookup as it is: the lookup binds it.
  Genera_NRA(QStringLiteral("XYZ"), QStringLiteral("O'Higgins"), QStringLiteral("1"), consultas);
  EXPECT_EQ(entidadesConsultadas.last(), QStringLiteral("O'Higgins"));
}

TEST_F(NRAProvisional, TodasLasSecuenciasOcupadasEsUnError) {
  int consultadas = 0;
  // Replaces the fixture's lookup so that every number counts as taken.
  consultas.existeNRA = [&](const QString&) {
    ++consultadas;
    return true;
  };
  try {
    Genera_NRA(QStringLiteral("ABC"), QStringLiteral("14"), QStringLiteral("120"), consultas);
    ADD_FAILURE() << "no error raised";
  } catch (const ErrorSistema& e) {
    EXPECT_EQ(e.Number(), 9);
    // The message carries the fixed part of the number, which tells the user which entity and
    // municipality ran out.
    EXPECT_TRUE(e.Description().contains(QStringLiteral("ABC14120"))) << e.Description().toStdString();
  }
  // Every one of the 35^4 sequence values was tried before giving up.
  EXPECT_EQ(consultadas, 1500625);
}

// A valid number has 12 characters and comes back unchanged; anything else gives an empty string.
// Lower case is refused, not raised, and Ñ counts as one character because the text is decoded
// from UTF-8 first.
TEST(ValidaNRA, Forma) {
  const std::pair<const char*, bool> casos[] = {{"ABC09014111A", true},
                                                {"ABC0901411Ñ&", true},
                                                {"ABC0901411", false},
                                                {"ABC09014111", false},
                                                {"ABC09014111AB", false},
                                                {"A C09014111A", false},
                                                {"ABC090X4111A", false},
                                                {"ABC09014A11A", false},
                                                {"ABC0901411a1", false},
                                                {"ABC0901411 1", false},
                                                {"", false}};
  for (const auto& [nra, valida] : casos) {
    const QString t = QString::fromUtf8(nra);
    EXPECT_EQ(Valida_NRA(t), valida ? t : QString()) << nra;
  }
}

// Unlike the NRA check, this one accepts lower case and returns capitals. Twelve characters mean
// three letters before the date and thirteen mean four, with & and Ñ counting as letters. The day
// is checked against its month: 0430 passes and 0431 does not.
TEST(ValidaRFC, Forma) {
  const std::pair<const char*, const char*> casos[] = {
      {"abcd850101xyz", "ABCD850101XYZ"},
      {"abc850101xy1", "ABC850101XY1"},
      {"ñab&850101xyz", "ÑAB&850101XYZ"},
      {"ABC0002291AB", "ABC0002291AB"},  // 29 February of 00 and of 04
      {"ABC0402291AB", "ABC0402291AB"},
      {"ABC0102291AB", ""},
      {"ABC0102281AB", "ABC0102281AB"},
      {"ABC851301XYZ", ""},  // months 13 and 00
      {"ABC850001XYZ", ""},
      {"ABC850100XYZ", "ABC850100XYZ"},  // no lower bound on the day
      {"ABC850430XYZ", "ABC850430XYZ"},
      {"ABC850431XYZ", ""},
      {"ABCD850132XYZ", ""},
      {"ABCD50101XYZ", ""},  // 12 characters with a fourth letter
      {"A1CD850101XYZ", ""},
      {"ABC85011XYZ", ""},
      {"ABCD850101XYZ1", ""},
      // A blank or a sign in the year counts as the number it leaves: " 1" and "-1" are no leap years.
      {"ABC 10229XYZ", ""},
      {"ABC-10229XYZ", ""},
      {"ABC 40229XYZ", "ABC 40229XYZ"},
      {"ABC8501 9XYZ", "ABC8501 9XYZ"},
      {"", ""}};
  for (const auto& [rfc, esperado] : casos)
    EXPECT_EQ(Valida_RFC(QString::fromUtf8(rfc)), QString::fromUtf8(esperado)) << rfc;
}

TEST(ValidaDUNS, NueveDigitos) {
  EXPECT_TRUE(Valida_DUNS(QStringLiteral("123456789")));
  EXPECT_TRUE(Valida_DUNS(QStringLiteral("000000000")));
  // "-12345678" and "12345678." are nine characters long, so length alone does not decide; each
  // character must be a digit.
  for (const char* no : {"12345678", "1234567890", "12345 789", "-12345678", "12345678.", "1234a6789", ""})
    EXPECT_FALSE(Valida_DUNS(QString::fromLatin1(no))) << no;
  // These are nine Arabic-Indic digits, which QChar::isDigit would accept; only 0 to 9 count.
  EXPECT_FALSE(Valida_DUNS(QStringLiteral("١٢٣٤٥٦٧٨٩")));
}

}  // namespace
