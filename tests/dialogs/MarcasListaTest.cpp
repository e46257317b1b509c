/*
 * Checks both directions between a list's ticks and its cell text: a table of cases composes the
 * text from ticked codes plus a free text, and a separate test reads a text back into positions
 * and composes it again.
 */
#include <gtest/gtest.h>

#include "dialogs/MarcasLista.h"

namespace zqv::pruebas {
namespace {

using dialogos::Arma_Texto_Marcas;
using dialogos::Marcas_De_Texto;

struct CasoTexto {
  const char* marcadas;
  const char* otro;
  // Decides whether OC1 with its text survives next to NA: ticks NA,OC1 with "torre" give
  // "NA,OC1:torre" when true and "NA" when false.
  bool otroTrasExclusiva;
  const char* esperado;
};

void PrintTo(const CasoTexto& c, std::ostream* os) { *os << '"' << c.marcadas << "\" + \"" << c.otro << '"'; }

class TextoDeMarcas : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDeMarcas, ArmaElTextoDeLaCelda) {
  const CasoTexto c = GetParam();
  // Skipping empty parts makes "" mean no ticks; a plain split would yield one empty code.
  const QStringList marcadas = QString::fromLatin1(c.marcadas).split(',', Qt::SkipEmptyParts);
  EXPECT_EQ(Arma_Texto_Marcas(marcadas, QStringLiteral("OC1"), QString::fromLatin1(c.otro), c.otroTrasExclusiva),
            QString::fromLatin1(c.esperado));
}

// NA or ND displaces ordinary codes even when ticked after them, and OC1 is written only with a
// nonblank text, which is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDeMarcas,
    ::testing::Values(CasoTexto{"", "", true, ""}, CasoTexto{"CC,FM", "", true, "CC,FM"},
                      CasoTexto{"NA,ND,CC", "", true, "NA"}, CasoTexto{"ND,CC", "", true, "ND"},
                      CasoTexto{"CC,OC1", "", true, "CC"}, CasoTexto{"CC,OC1", "   ", true, "CC"},
                      CasoTexto{"CC,OC1", " torre ", true, "CC,OC1:torre"},
                      CasoTexto{"OC1", "torre", true, "OC1:torre"},
                      CasoTexto{"NA,OC1", "torre", true, "NA,OC1:torre"},
                      CasoTexto{"NA,OC1", "torre", false, "NA"},
                      CasoTexto{"CC,NA,OC1", "torre", false, "NA"}));

TEST(MarcasDeTexto, MarcaUnaVezLasClavesNombradasSinImportarMayusculas) {
  const QStringList codigos = {"NA", "ND", "CC", "FM", "OC1"};
  auto m = Marcas_De_Texto(codigos, QStringLiteral(" fm , cc,XX,cc,oc1: Torre 2 "));
  // Positions are zero-based and follow the catalogue, not the text: fm comes first but CC's 2
  // leads, the second cc adds nothing and the unknown XX is skipped.
  EXPECT_EQ(m.posiciones, (QList<int>{2, 3, 4}));
  EXPECT_EQ(m.textoOtro, QStringLiteral("Torre 2"));
  // What the ticks write reads back to the same ticks.
  const QString texto = Arma_Texto_Marcas({"CC", "FM", "OC1"}, QStringLiteral("OC1"), m.textoOtro, true);
  EXPECT_EQ(texto, QStringLiteral("CC,FM,OC1:Torre 2"));
  auto otra = Marcas_De_Texto(codigos, texto);
  EXPECT_EQ(otra.posiciones, m.posiciones);
  EXPECT_EQ(otra.textoOtro, m.textoOtro);
  EXPECT_TRUE(Marcas_De_Texto(codigos, QString()).posiciones.isEmpty());
}

}  // namespace
}  // namespace zqv::pruebas
