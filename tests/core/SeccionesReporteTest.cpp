/*
 * Checks how Secciones_Del_Reporte turns the answers in a report's MOVSCLASIFICA row into the text
 * that lists its sections, and how it sets the section flags held in G(). The fixture first gives
 * those flags a known value, Clasifica stores a class with its answers, and the test then compares
 * the returned text and, where they matter, the flags. One table drives the cases by class.
 * Separate tests cover a key without a row and the digit 6, which depends on the jurisdiction and
 * on a setting in a file.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/Globales.h"
#include "core/SeccionesReporte.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::core {
namespace {

// "previo" marks a flag the call must leave as it was.
constexpr const char* kPrevio = "previo";

// One class with its stored answers, the text expected back and the expected value of each flag.
// An empty string means that the call clears the flag, while kPrevio means that it does not touch
// it.
struct CasoSecciones {
  const char* nombre;
  const char* clase;
  std::vector<std::pair<const char*, const char*>> respuestas;
  const char* esperado;
  const char* s411;
  const char* s412;
  const char* s421;
  const char* s422;
  const char* s4142;
};

void PrintTo(const CasoSecciones& c, std::ostream* os) { *os << c.nombre; }

// In FfjfCompleto the answers for 411, 412 and 421422 add a 4 each, so the text starts 1, 2, 3, 4,
// 4, 4, 5. The order depends on the class: MRME_MRSU puts a 4 before the 3. In MPGRP, 411 and 412
// set their flags without adding a digit. Answers lose their outer blanks but must match in letter
// case; the class must match in case and is not trimmed.
const CasoSecciones kClases[] = {
    {"FfjfCompleto",
     "FFJF",
     {{"mcla_Dentro_Ar_SeccArep", "sec3"},
      {"mcla_Dentro_RmeRsu_SeccArep", " sec411 "},
      {"mcla_Aterceros_RmeRsu", "sec412"},
      {"mcla_Dentro_Rp10T_SeccArep", "sec421422"}},
     "1234445segreg",
     "sec411",
     "sec412",
     "sec421",
     "sec422",
     kPrevio},
    {"FfjfSinRespuestas", "FFJF", {}, "125segreg", "", "", "", "", kPrevio},
    {"MrmeMrsuTodo",
     "MRME_MRSU",
     {{"mcla_Sector_SeccArep", "sec411412"},
      {"mcla_rmeomsu_Ar_SeccArep", "sec3"},
      {"mcla_rmeomsu_Rp10T_SeccArep", "sec421"}},
     "4345segreg",
     "sec411",
     "sec412",
     "sec421",
     kPrevio,
     kPrevio},
    {"MrmeMrsuNada",
     "MRME_MRSU",
     {{"mcla_Sector_SeccArep", "SEC411412"}},
     "5segreg",
     "",
     "",
     "",
     kPrevio,
     kPrevio},
    {"DarConSeccionIV",
     "DAR",
     {{"mcla_tienedar_rp_seccarep", "  sec41y42 "}},
     "345segreg",
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio,
     "sec41y42"},
    {"DarSinSeccionIV",
     "DAR",
     {{"mcla_tienedar_rp_seccarep", "no"}},
     "35segreg",
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio},
    {"MpgrpSecciones42y3",
     "MPGRP",
     {{"mcla_Sector_SeccArep", "sec421422"}, {"mcla_MPG_Dar_SeccArep", "sec3"}},
     "435segreg",
     "",
     "",
     "sec421",
     "sec422",
     kPrevio},
    {"MpgrpSolo411MarcaSinDigito",
     "MPGRP",
     {{"mcla_MPG_RmeRsu_SeccArep", "sec411"}, {"mcla_Aterceros_RmeRsu", "sec412"}},
     "5segreg",
     "sec411",
     "sec412",
     "",
     "",
     kPrevio},
    {"NdConSeccionIV",
     "ND",
     {{"mcla_noindica_seccarep", "sec4x"}},
     "45segreg",
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio,
     "sec4x"},
    {"NdSinSeccionIV",
     "ND",
     {{"mcla_noindica_seccarep", "sec"}},
     "5segreg",
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio},
    {"ClaseDesconocida",
     "ffjf",
     {{"mcla_Dentro_Ar_SeccArep", "sec3"}},
     "",
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio,
     kPrevio},
    {"ClaseConBlancos", "FFJF ", {}, "", kPrevio, kPrevio, kPrevio, kPrevio, kPrevio},
};

class SeccionesReporteTest : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    pruebas::BaseAbierta::SetUp();
    Encabezado();
    for (QString* bandera : {&G().gsSec411, &G().gsSec412, &G().gsSec421, &G().gsSec422, &G().gsSec4142})
      *bandera = QString::fromLatin1(kPrevio);
  }

  void Clasifica(const char* clase, const std::vector<std::pair<const char*, const char*>>& respuestas) {
    QStringList columnas = {QStringLiteral("ctcd_clve_sis"), QStringLiteral("clas_cuest_clave")};
    QVariantList valores = {G().gsReporte[0], QString::fromLatin1(clase)};
    for (const auto& [columna, valor] : respuestas) {
      columnas << QString::fromLatin1(columna);
      valores << QString::fromLatin1(valor);
    }
    // Column names cannot be bound, so they go into the statement text while the values are bound.
    // Two answers make four columns and four question marks.
    Inserta(QStringLiteral("INSERT INTO MOVSCLASIFICA (%1) VALUES (%2)")
                .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u',')),
            valores);
  }
};

class SeccionesPorClaseTest : public SeccionesReporteTest,
                              public ::testing::WithParamInterface<CasoSecciones> {};

TEST_P(SeccionesPorClaseTest, ListaYBanderas) {
  const CasoSecciones& c = GetParam();
  Clasifica(c.clase, c.respuestas);
  // Under jurisdiction F the digit 6 stays out of the text, so the expected lists need not allow
  // for it.
  G().gsJurisdiccion = QStringLiteral("F");
  EXPECT_EQ(Secciones_Del_Reporte(G().gsReporte[0]), QString::fromLatin1(c.esperado));
  EXPECT_EQ(G().gsSec411, QString::fromLatin1(c.s411));
  EXPECT_EQ(G().gsSec412, QString::fromLatin1(c.s412));
  EXPECT_EQ(G().gsSec421, QString::fromLatin1(c.s421));
  EXPECT_EQ(G().gsSec422, QString::fromLatin1(c.s422));
  EXPECT_EQ(G().gsSec4142, QString::fromLatin1(c.s4142));
}

// The case name becomes part of the test name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Clases, SeccionesPorClaseTest, ::testing::ValuesIn(kClases),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(SeccionesReporteTest, SinClasificacionNadaCambia) {
  Clasifica("FFJF", {{"mcla_Dentro_Ar_SeccArep", "sec3"}});
  EXPECT_EQ(Secciones_Del_Reporte(QStringLiteral("otra000015")), QString());
  EXPECT_EQ(G().gsSec411, QString::fromLatin1(kPrevio));
  // The key is a value: a quote in it neither fails nor matches every row.
  EXPECT_EQ(Secciones_Del_Reporte(QStringLiteral("x' OR '1'='1")), QString());
}

TEST_F(SeccionesReporteTest, TablaDeRuidoDeLaEdicionEstatal) {
  Clasifica("MPGRP", {{"mcla_Sector_SeccArep", "sec421422"}});
  G().gbEdicionEstatal = true;
  struct {
    const char* jurisdiccion;
    const char* mostrar;  // nullptr: no such setting
    const char* final;
  } casos[] = {
      {"E", "TRUE", "456segreg"}, {"E", "false", "456segreg"}, {"E", "FALSE", "45segreg"},
      {"E", nullptr, "45segreg"}, {"F", "TRUE", "45segreg"},
  };
  // The file is written again before each call, so every case reads its own setting. In
  // jurisdiction E, MOSTRAR=TRUE turns 45segreg into 456segreg. FALSE and a missing setting keep
  // the 6 out, while false in small letters still shows it.
  for (const auto& c : casos) {
    ASSERT_TRUE(carpeta.Escribe_Archivo(
        QStringLiteral("\\Estatal\\cfrg"),
        c.mostrar
            ? QStringLiteral("[RUIDOYVIBRACIONES]\r\nMOSTRAR=%1\r\n").arg(QString::fromLatin1(c.mostrar))
            : QStringLiteral("[OTRA]\r\n")));
    G().gsJurisdiccion = QString::fromLatin1(c.jurisdiccion);
    EXPECT_EQ(Secciones_Del_Reporte(G().gsReporte[0]), QString::fromLatin1(c.final))
        << c.jurisdiccion << " " << (c.mostrar ? c.mostrar : "(none)");
  }

  // DAR and ND never show the table.
  Inserta(QStringLiteral("DELETE FROM MOVSCLASIFICA"), {});
  Clasifica("DAR", {});
  ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("\\Estatal\\cfrg"),
                                      QStringLiteral("[RUIDOYVIBRACIONES]\r\nMOSTRAR=TRUE\r\n")));
  // The last case of the loop left jurisdiction F, which would keep the 6 out by itself. With E
  // and MOSTRAR=TRUE in place, the class is what leaves 35segreg without it.
  G().gsJurisdiccion = QStringLiteral("E");
  EXPECT_EQ(Secciones_Del_Reporte(G().gsReporte[0]), QStringLiteral("35segreg"));
}

}  // namespace
}  // namespace zqv::core
