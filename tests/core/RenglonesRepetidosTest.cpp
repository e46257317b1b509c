/*
 * Checks the search for repeated rows, which groups rows by key, against plain pairwise loops that
 * serve as the reference. Busca turns a list of keys into groups of row numbers, and those groups
 * feed the painting order and the list of pairs, each compared with what a double loop yields on
 * random keys. A key with no value marks a separator row, which belongs to no group.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <map>

#include "core/RenglonesRepetidos.h"

namespace zqv::core {
namespace {

using Grupos = std::vector<std::vector<int>>;

// What the grids' former pairwise scan found: for each row, every other row with the same key.
Grupos Por_Pares(const std::vector<std::optional<QString>>& claves, int primera) {
  // Starting each search at i + 1 and marking the rows found keeps a group from being reported
  // again from its second row, and leaves groups ordered by first row and rows ascending.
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

// Both ends of the range are included, so an empty list asks for rows 2 to 1 when primera is 2,
// and must give no groups.
Grupos Busca(const std::vector<std::optional<QString>>& claves, int primera) {
  return Renglones_Repetidos(primera, primera + int(claves.size()) - 1,
                             [&](int fila) { return claves[size_t(fila - primera)]; });
}

TEST(RenglonesRepetidosTest, GruposEnOrdenDeSuPrimerRenglon) {
  // An optional without a value, unlike the empty text in the last case, which is a key like
  // others and does form a group.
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

// Up to 40 rows with a few keys, so that groups of every size come up, and now and then a separator.
std::vector<std::optional<QString>> Claves_Al_Azar(QRandomGenerator& azar) {
  std::vector<std::optional<QString>> claves;
  const int filas = int(azar.bounded(40));
  for (int f = 0; f < filas; ++f) {
    // Of the twelve draws, 0 gives a separator and the rest give keys "0" to "8"; 10 and 11 fall
    // on "1" and "2" again, so those two repeat more often.
    const int k = int(azar.bounded(12));
    claves.push_back(k == 0 ? std::nullopt : std::optional<QString>(QString::number(k % 9)));
  }
  return claves;
}

TEST(RenglonesRepetidosTest, IgualQueLaComparacionPorPares) {
  // A fixed seed gives the same lists in each run, so a failure can be reproduced.
  QRandomGenerator azar(69);
  for (int vuelta = 0; vuelta < 50; ++vuelta) {
    const auto claves = Claves_Al_Azar(azar);
    EXPECT_EQ(Busca(claves, 1), Por_Pares(claves, 1));
  }
}

// What a grid is left with after painting: each row's colour (1 first, 2 second) and the row
// painted last.
struct Pintura {
  std::map<int, int> colores;
  // Rows count from 1 here, so 0 means that nothing was painted.
  int ultima = 0;
  bool operator==(const Pintura&) const = default;
};

TEST(RenglonesRepetidosTest, PintadoIgualAlDeTodosLosPares) {
  QRandomGenerator azar(12);
  for (int vuelta = 0; vuelta < 50; ++vuelta) {
    const auto claves = Claves_Al_Azar(azar);
    const int filas = int(claves.size());
    Pintura pares;
    for (int i = 0; i < filas; ++i)
      for (int j = 0; j < filas; ++j) {
        // Each pair is visited in both directions and later paint covers earlier. With equal rows
        // 1, 3 and 6, row 6 ends in the first colour, rows 1 and 3 in the second, and row 3 is
        // painted last.
        if (i == j || !claves[i] || !claves[j] || *claves[i] != *claves[j]) continue;
        pares.colores[i + 1] = 1;
        pares.colores[j + 1] = 2;
        pares.ultima = j + 1;
      }
    Pintura unaPasada;
    // The order of the steps matters: a later step for the same row replaces its colour, and the
    // final one sets the last row.
    for (const PintaRepetido& p : Pintado_Por_Pares(Busca(claves, 1))) {
      unaPasada.colores[p.fila] = p.primerColor ? 1 : 2;
      unaPasada.ultima = p.fila;
    }
    EXPECT_EQ(unaPasada, pares);
  }
}

TEST(RenglonesRepetidosTest, ParesIgualesALosDeTodosLosPares) {
  QRandomGenerator azar(31);
  for (int vuelta = 0; vuelta < 50; ++vuelta) {
    const auto claves = Claves_Al_Azar(azar);
    std::vector<std::pair<int, int>> pares;
    for (int i = 0; i < int(claves.size()); ++i)
      for (int j = i + 1; j < int(claves.size()); ++j)
        if (claves[i] && claves[j] && *claves[i] == *claves[j]) pares.emplace_back(i, j);
    // The order is compared too. Groups {0,2,3} and {1,4} must give (0,2), (0,3), (1,4), (2,3), so
    // listing one group after another would fail.
    EXPECT_EQ(Pares_Repetidos(Busca(claves, 0)), pares);
  }
}

// Cells simply run together would make the first pair "abc" on both sides, and joining with a
// colon would make the second "a::b" on both; the key must keep the cell limits.
TEST(RenglonesRepetidosTest, ClaveDeCeldasLasMantieneAparte) {
  EXPECT_NE(Clave_Celdas({"ab", "c"}), Clave_Celdas({"a", "bc"}));
  EXPECT_NE(Clave_Celdas({"a:", "b"}), Clave_Celdas({"a", ":b"}));
  EXPECT_EQ(Clave_Celdas({"a", "", "b"}), Clave_Celdas({"a", "", "b"}));
  EXPECT_NE(Clave_Celdas({"", "ab"}), Clave_Celdas({"ab", ""}));
}

}  // namespace
}  // namespace zqv::core
