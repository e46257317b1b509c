#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/RenglonesRepetidos.h"

namespace zqv::core {
namespace {

using Grupos = std::vector<std::vector<int>>;

// What the grids' former pairwise scan found: for each row, every other row with the same key.
Grupos Por_Pares(const std::vector<std::optional<QString>>& claves, int primera) {
  Grupos grupos;
  std::vector<bool> visto(claves.size());
  for (size_t i = 0; i < claves.size(); ++i) {
    if (!claves[i] || visto[i]) continue;
    std::vector<int> grupo{primera + int(i)};
    for (size_t j = i + 1; j < claves.size(); ++j)
      if (claves[j] && *claves[j] == *claves[i]) {
        grupo.push_back(primera + int(j));
        visto[j] = true;
      }
    if (grupo.size() > 1) grupos.push_back(grupo);
  }
  return grupos;
}

Grupos Busca(const std::vector<std::optional<QString>>& claves, int primera) {
  return Renglones_Repetidos(primera, primera + int(claves.size()) - 1,
                             [&](int fila) { return claves[size_t(fila - primera)]; });
}

TEST(RenglonesRepetidosTest, GruposEnOrdenDeSuPrimerRenglon) {
  const std::optional<QString> sep;
  struct {
    std::vector<std::optional<QString>> claves;
    Grupos esperado;
  } casos[] = {
      {{}, {}},
      {{"a", "b", "c"}, {}},
      {{"b", "a", "b", "a", "a"}, {{2, 4}, {3, 5, 6}}},
      // A separator takes no part even between two equal rows.
      {{"x", sep, "x", sep, sep}, {{2, 4}}},
      {{"", "", "z"}, {{2, 3}}},
  };
  for (const auto& c : casos) EXPECT_EQ(Busca(c.claves, 2), c.esperado);
}

TEST(RenglonesRepetidosTest, IgualQueLaComparacionPorPares) {
  QRandomGenerator azar(69);
  for (int vuelta = 0; vuelta < 50; ++vuelta) {
    std::vector<std::optional<QString>> claves;
    const int filas = int(azar.bounded(40));
    for (int f = 0; f < filas; ++f) {
      const int k = int(azar.bounded(12));
      claves.push_back(k == 0 ? std::nullopt : std::optional<QString>(QString::number(k % 9)));
    }
    EXPECT_EQ(Busca(claves, 1), Por_Pares(claves, 1));
  }
}

TEST(RenglonesRepetidosTest, ClaveDeCeldasLasMantieneAparte) {
  EXPECT_NE(Clave_Celdas({"ab", "c"}), Clave_Celdas({"a", "bc"}));
  EXPECT_NE(Clave_Celdas({"a:", "b"}), Clave_Celdas({"a", ":b"}));
  EXPECT_EQ(Clave_Celdas({"a", "", "b"}), Clave_Celdas({"a", "", "b"}));
  EXPECT_NE(Clave_Celdas({"", "ab"}), Clave_Celdas({"ab", ""}));
}

}  // namespace
}  // namespace zqv::core
