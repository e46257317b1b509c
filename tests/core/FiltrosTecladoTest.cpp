#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FiltrosTeclado.h"

using namespace zqv::core;

namespace {

struct CasoTecla {
  int tipo;
  int tecla;
  bool pasa;
};

void PrintTo(const CasoTecla& c, std::ostream* os) {
  *os << "filtro " << c.tipo << ", tecla " << c.tecla;
  if (c.tecla > 32 && c.tecla < 127) *os << " '" << char(c.tecla) << "'";
}

class FiltroDeTeclas : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(FiltroDeTeclas, AceptaODescarta) {
  const CasoTecla c = GetParam();
  EXPECT_EQ(Valida_Caracter(c.tecla, c.tipo), c.pasa ? c.tecla : 0);
}

// Windows-1252 codes: 241 ñ, 209 Ñ, 225 á, 193 Á, 252 ü, 176 °, 180 acute accent.
INSTANTIATE_TEST_SUITE_P(
    Tipos, FiltroDeTeclas,
    ::testing::Values(
        // Lower case passes in lower case; the sets themselves hold capitals only.
        CasoTecla{2, 'a', true}, CasoTecla{2, 'Z', true}, CasoTecla{2, '&', true}, CasoTecla{2, ' ', false},
        CasoTecla{2, 193, false}, CasoTecla{2, '-', false}, CasoTecla{2, 241, true}, CasoTecla{2, 209, true},
        CasoTecla{0, ' ', true}, CasoTecla{0, 225, true}, CasoTecla{0, 252, true}, CasoTecla{0, 176, true},
        CasoTecla{0, '\\', true}, CasoTecla{0, '~', true}, CasoTecla{0, '@', false}, CasoTecla{1, ' ', false},
        CasoTecla{1, '/', true}, CasoTecla{3, '/', true}, CasoTecla{3, '.', false}, CasoTecla{4, '.', true},
        CasoTecla{4, ',', false}, CasoTecla{5, '@', true}, CasoTecla{5, '_', true}, CasoTecla{5, 225, false},
        CasoTecla{6, 233, true}, CasoTecla{6, ',', false}, CasoTecla{7, ';', true}, CasoTecla{7, ':', true},
        CasoTecla{10, '.', true}, CasoTecla{10, '-', false}, CasoTecla{11, '.', false},
        CasoTecla{11, '-', false}, CasoTecla{11, '7', true}, CasoTecla{12, ',', true},
        CasoTecla{13, ' ', true}, CasoTecla{13, ':', true}, CasoTecla{13, 'a', false},
        CasoTecla{14, '-', true}, CasoTecla{14, '.', true}, CasoTecla{15, '1', false},
        CasoTecla{15, 'q', true},
        // The apostrophe, the acute accent and the double quote are in no set.
        CasoTecla{0, '\'', false}, CasoTecla{7, '\'', false}, CasoTecla{0, 180, false},
        CasoTecla{7, '"', false},
        // Kinds without a set let only the control keys through.
        CasoTecla{8, '1', false}, CasoTecla{9, 'A', false}, CasoTecla{16, '1', false},
        CasoTecla{-1, 'a', false}, CasoTecla{8, 8, true}, CasoTecla{9, 13, true}, CasoTecla{99, 27, true},
        CasoTecla{11, 8, true},
        // Codes outside the code page, and 0x80..0x9F letters whose capitals no set holds.
        CasoTecla{0, 0x9A, false}, CasoTecla{0, 300, false}, CasoTecla{0, 0, false},
        CasoTecla{0, -5, false}));

TEST(FiltroDeTeclas, HifenVariasVecesEnTipo14) {
  int tecla = '-';
  for (int i = 0; i < 2; ++i) {
    tecla = Valida_Caracter(tecla, 14);
    EXPECT_EQ(tecla, '-');
  }
}

TEST(FiltroDeTeclas, CadaCaracterDelConjuntoPasaEnMinusculaYMayuscula) {
  for (int tipo = 0; tipo <= 15; ++tipo) {
    const QString conjunto = Caracteres_Validos(tipo);
    for (QChar c : conjunto) {
      const int codigo = c.unicode();
      EXPECT_EQ(Valida_Caracter(codigo, tipo), codigo) << tipo << " " << codigo;
      const int minuscula = c.toLower().unicode();
      EXPECT_EQ(Valida_Caracter(minuscula, tipo), minuscula) << tipo << " " << minuscula;
    }
  }
  EXPECT_TRUE(Caracteres_Validos(8).isEmpty());
  EXPECT_EQ(Caracteres_Validos(2).size(), 38);
}

TEST(FiltroDeTeclas, MayusculasDeLaPaginaDeCodigos) {
  EXPECT_EQ(Mayuscula_Ansi('a'), 'A');
  EXPECT_EQ(Mayuscula_Ansi(241), 209);    // ñ
  EXPECT_EQ(Mayuscula_Ansi(250), 218);    // ú
  EXPECT_EQ(Mayuscula_Ansi(247), 247);    // division sign
  EXPECT_EQ(Mayuscula_Ansi(223), 223);    // ß has no capital here
  EXPECT_EQ(Mayuscula_Ansi(0xFF), 0x9F);  // ÿ
  EXPECT_EQ(Mayuscula_Ansi(0x9A), 0x8A);  // š
  EXPECT_EQ(Mayuscula_Ansi('1'), '1');
}

}  // namespace

// The keys that open a grid cell's editor, in every grid: Enter and every key that types a
// character but the blank (which ticks a mark): letters of any kind, digits and every sign, so
// that the editor's own rules take or refuse the first key ("&B" was "B"). Control keys, Delete
// and the codes Windows-1252 leaves undefined open nothing.
TEST(AbreEditorCelda, TeclasQueAbrenElEditor) {
  struct Caso {
    int tecla;
    bool abre;
  };
  const std::vector<Caso> casos = {{13, true},    {'a', true},  {'Z', true}, {'7', true}, {241, true},  // ñ
                                   {209, true},                                                         // Ñ
                                   {'-', true},   {' ', false}, {'.', true}, {',', true}, {225, true},  // á
                                   {201, true},   {220, true},  {218, true}, {214, true}, {246, true},  // Ö ö
                                   {'&', true},   {'/', true},  {'#', true}, {'%', true}, {0x80, true},  // €
                                   {27, false},   {0, false},   {8, false},  {22, false}, {127, false},
                                   {0x81, false}, {256, false}};
  for (const Caso& c : casos) EXPECT_EQ(zqv::core::Abre_Editor_Celda(c.tecla), c.abre) << c.tecla;
}

// A refusal names the letters a set takes, so that a letter refused (Ö, an accent a set lacks) is
// seen to be none of them: "Admite: letras" was said while refusing Ö.
TEST(DescripcionCaracteres, NombraLasLetrasQueAdmite) {
  struct Caso {
    QString conjunto;
    QString descripcion;
  };
  const std::vector<Caso> casos = {
      {zqv::core::Caracteres_Validos(4),
       QStringLiteral("letras (de la A a la Z, Ñ, Á, É, Í, Ó, Ú, Ü), números, espacios y los signos . &")},
      {zqv::core::Caracteres_Validos(2),
       QStringLiteral("letras (de la A a la Z y la Ñ, sin acentos), números y el signo &")},
      {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ-"),
       QStringLiteral("letras (de la A a la Z, sin Ñ ni acentos) y el signo -")},
      {QStringLiteral("XYZ1"), QStringLiteral("las letras X, Y, Z y números")},
      {zqv::core::Caracteres_Validos(11), QStringLiteral("números")},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(zqv::core::Descripcion_Conjunto(c.conjunto), c.descripcion) << c.conjunto.toStdString();
}
