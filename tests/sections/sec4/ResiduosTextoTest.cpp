/*
 * Checks the text forms of a waste with no database open. Literal values go into free functions
 * that build a waste's text, write and read a "[a,b]" marker, split one grid row into values and
 * join a criterion's list. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4 {
namespace {

TEST(ResiduosTexto, TextoDelResiduoPorTipoDeCatalogo) {
  struct Caso {
    QString codigo, otro;
    QVariant cat;
    std::optional<QString> esperado;
  };
  // The number picks the catalogue text that follows the code; with 4 or a null the code stands
  // alone. For O4 the typed text replaces "desc" although the kind is 1, and an empty code gives
  // no text at all.
  const std::vector<Caso> casos = {
      {"RP1", "", 1, QStringLiteral("RP1: desc")},
      {"RP2", "", 2, QStringLiteral("RP2: tipo res")},
      {"RP3", "", 3, QStringLiteral("RP3: cate, tipo")},
      {"RP4", "", 4, QStringLiteral("RP4")},
      {"RP5", "", QVariant(), QStringLiteral("RP5")},
      {"O4", "Aceite de corte", 1, QStringLiteral("O4: Aceite de corte")},
      {"", "Aceite de corte", 1, std::nullopt},
  };
  for (const Caso& c : casos) {
    const FilaCatalogoResiduo fila{c.cat, "desc", "tipo res", "cate", "tipo"};
    EXPECT_EQ(Texto_Residuo(c.codigo, c.otro, fila), c.esperado) << c.codigo.toStdString();
  }
}

TEST(ResiduosTexto, Marcadores) {
  EXPECT_EQ(Texto_Marcador(5, 3), QStringLiteral("[5,3]"));
  EXPECT_EQ(Lee_Marcador(QStringLiteral("[5,3]")), std::make_pair(5, 3));
  // Without the comma the two numbers cannot be told apart, so nothing is returned.
  EXPECT_FALSE(Lee_Marcador(QStringLiteral("[53]")).has_value());
}

TEST(ResiduosTexto, ValoresDeUnRenglon) {
  auto renglon = [](const QString& residuo) {
    QStringList c(18);
    c[0] = QStringLiteral("[Nombre: Planta][Número: 12]");
    c[1] = residuo;
    c[2] = QStringLiteral("X");
    c[12] = QStringLiteral(" 12.5 ");
    c[13] = QStringLiteral("kg");
    return Valores_Renglon(c);
  };
  // The text after O1 is dropped, while O4 keeps its own, trimmed.
  ValoresResiduo v = renglon(QStringLiteral("O1: Lodo propio"));
  EXPECT_EQ(v.codigo, QStringLiteral("O1"));
  EXPECT_EQ(v.otro, QString());
  v = renglon(QStringLiteral("O4 : Aceite propio "));
  EXPECT_EQ(v.codigo, QStringLiteral("O4"));
  EXPECT_EQ(v.otro, QStringLiteral("Aceite propio"));
  v = renglon(QStringLiteral("RP9"));
  EXPECT_EQ(v.codigo, QStringLiteral("RP9"));
  EXPECT_TRUE(v.marcas[0]);
  EXPECT_FALSE(v.marcas[1]);
  ASSERT_TRUE(v.cantidad.has_value());
  EXPECT_DOUBLE_EQ(*v.cantidad, 12.5);
  EXPECT_EQ(v.nombre, QStringLiteral("Planta"));
}

TEST(ResiduosTexto, ListaDeUnCriterio) {
  // Each item after the first is followed by a line break.
  EXPECT_EQ(Lista_Criterio({"A", "B", "C"}), QStringLiteral("A, B\r\n, C\r\n"));
  EXPECT_EQ(Lista_Criterio({"A"}), QStringLiteral("A"));
}

}  // namespace
}  // namespace zqv::sec4
