/*
 * Checks the review of waste key rows, for the most part against an open database. The review
 * functions rewrite the cells of the table they are given and return the list of cells to paint,
 * so a test looks at both after a call. Their flag chooses the mode: false marks what is wrong,
 * true empties it or, for incomplete rows, takes the row out. Where one table goes through several
 * reviews, each works on what the one before it left.
 */
#include <gtest/gtest.h>

#include "core/LecturaNumeros.h"
#include "sections/sec4/empresas43/RevisionClaves.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::empresas43 {
namespace {

using pruebas::Q;

// A key row with the norm code, the marks, the waste code, quantity, unit and treatment.
QStringList Clave(const char* norma, const char* marcas, const char* codigo, const char* cantidad = "1",
                  const char* unidad = "1", const char* tratamiento = "RE1") {
  QStringList f(kColumnasClaves);
  f[3] = Q(norma);
  // Stops at the end of the text, so "" leaves columns 4 to 9 null, while "X-----" puts X in
  // column 4 and leaves the other five empty.
  for (int i = 0; i < 6 && marcas[i]; ++i)
    f[4 + i] = marcas[i] == '-' ? QString() : QString(QChar(marcas[i]));
  f[10] = Q(codigo);
  f[11] = Q(cantidad);
  f[12] = Q(unidad);
  f[13] = Q(tratamiento);
  return f;
}

// A cell that is not in the list gives Vacia, so expecting Vacia also covers a cell for which no
// mark was returned. If a cell is listed twice, the first mark counts.
Marca MarcaDe(const QList<CeldaMarcada>& p, int fila, int col) {
  for (const CeldaMarcada& m : p)
    if (m.fila == fila && m.col == col) return m.marca;
  return Marca::Vacia;
}

class RevisionClavesTest : public pruebas::BaseAbierta {};

TEST_F(RevisionClavesTest, IdentificacionDelResiduoPorTablaDeCasos) {
  struct Caso {
    const char* norma;
    const char* marcas;
    const char* codigo;
    Marca norm, clave, cretib;
    const char* codigoFinal;
  };
  const Marca E = Marca::ErrorResiduo, V = Marca::Valida;
  // A norm or a code is enough to identify the waste: with both empty, both columns fail. A1 is
  // taken as it is, while ABC fails and is kept as O:ABC. The norm RP1.1/01 alone needs no mark in
  // columns 4 to 9, but with A1 beside it their absence is an error.
  const std::vector<Caso> casos = {
      {"", "------", "", E, E, E, ""},
      {"", "X-----", "", E, E, V, ""},
      {"", "------", "A1", V, V, E, "A1"},
      {"", "x-----", "ABC", V, E, V, "O:ABC"},
      {"RP1.1/01", "------", "", V, V, V, ""},
      {"rp1.1/01", "------", "A1", V, V, E, "A1"},
      {"NOEXISTE", "1-----", "A1", E, V, V, "A1"},
  };
  Tabla claves;
  for (const Caso& c : casos) claves << Clave(c.norma, c.marcas, c.codigo);
  const QList<CeldaMarcada> p = Verifica_Claves_Del_Residuo(Base(), claves, false);
  for (int r = 0; r < int(casos.size()); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(MarcaDe(p, r, 3), casos[r].norm);
    EXPECT_EQ(MarcaDe(p, r, 10), casos[r].clave);
    EXPECT_EQ(MarcaDe(p, r, 4), casos[r].cretib);
    EXPECT_EQ(claves[r][10], Q(casos[r].codigoFinal));
  }
  // Marks of any text become "X"; the cleaned norm code is kept upper case.
  EXPECT_EQ(claves[3][4], QStringLiteral("X"));
  EXPECT_EQ(claves[6][4], QStringLiteral("X"));
  EXPECT_EQ(claves[5][3], QStringLiteral("RP1.1/01"));

  // The clearing mode empties what the marking mode painted.
  Tabla limpia{Clave("NOEXISTE", "------", "ZZ")};
  EXPECT_TRUE(Verifica_Claves_Del_Residuo(Base(), limpia, true).isEmpty());
  EXPECT_EQ(limpia[0][3], QString());
  EXPECT_EQ(limpia[0][10], QString());
}

TEST_F(RevisionClavesTest, UnidadesCantidadesYTratamientos) {
  Tabla claves{Clave("", "", "", "1 250.5", " 2 ", "omt1: incineración"),
               Clave("", "", "", "-5", "2.5", "XYZ"), Clave("", "", "", "12 kg", "0", ""),
               Clave("", "", "", "", "4", "RE1")};
  // Blanks around the unit do no harm and 2.5 goes unmarked, while 0 and 4 are both marked.
  const QList<CeldaMarcada> u = Verifica_Claves_De_Unidad(claves, false);
  EXPECT_EQ(MarcaDe(u, 0, 12), Marca::Vacia);
  EXPECT_EQ(MarcaDe(u, 1, 12), Marca::Vacia);
  EXPECT_EQ(MarcaDe(u, 2, 12), Marca::ErrorUnidad);
  EXPECT_EQ(MarcaDe(u, 3, 12), Marca::ErrorUnidad);

  // Cleaning happens even in marking mode: "1 250.5" loses its inner blank and "-5" its minus
  // sign.
  const QList<CeldaMarcada> n = Verifica_Valores_Numericos(claves, false);
  EXPECT_EQ(claves[0][11], QStringLiteral("1250.5"));
  EXPECT_EQ(claves[1][11], QStringLiteral("5"));
  EXPECT_EQ(MarcaDe(n, 0, 11), Marca::Vacia);
  EXPECT_EQ(MarcaDe(n, 2, 11), Marca::ErrorCantidad);
  EXPECT_EQ(MarcaDe(n, 3, 11), Marca::ErrorCantidad);
  // The quantities the save reads and refuses: the review passes and marks the same ones. The
  // cleaner drops the minus of "1E-05", which must not leave 1E05 to pass.
  struct CasoCantidad {
    const char* celda;
    const char* limpia;
    bool valida;
  };
  // A comma passes in 1,250.5 but not in 1,5, and the cleaner leaves it in the cell either way.
  // Letters are kept in upper case, so 12abc still fails as 12ABC.
  for (const CasoCantidad& c : {CasoCantidad{"1,250.5", "1,250.5", true}, {"1E-05", "1E05", false},
                                {" 7 ", "7", true}, {"12abc", "12ABC", false}, {"", "", false},
                                {"1,5", "1,5", false}, {"0.00001", "0.00001", true}}) {
    Tabla una{Clave("", "", "", c.celda, "1", "")};
    const QList<CeldaMarcada> m = Verifica_Valores_Numericos(una, false);
    EXPECT_EQ(una[0][11], Q(c.limpia)) << c.celda;
    EXPECT_EQ(MarcaDe(m, 0, 11), c.valida ? Marca::Vacia : Marca::ErrorCantidad) << c.celda;
    // Reads the cleaned cell, not the typed one, because that is the text left in the table; the
    // mark and the reader must agree on it.
    EXPECT_EQ(zqv::core::Lee_Numero(una[0][11]).Es_Valido(), c.valida) << c.celda;
  }

  // A known code such as RE1 gets its description in column 14. An unknown XYZ is kept behind the
  // prefix OMT1: but is still marked, with the general word "Tratamiento" as its description.
  const QList<CeldaMarcada> t = Verifica_Claves_De_Tratamiento(Base(), claves, false);
  EXPECT_EQ(claves[0][13], Q("OMT1: INCINERACIÓN"));
  EXPECT_EQ(claves[1][13], Q("OMT1:XYZ"));
  EXPECT_EQ(claves[1][14], Q("Tratamiento"));
  EXPECT_EQ(MarcaDe(t, 1, 13), Marca::ErrorTratamiento);
  EXPECT_EQ(MarcaDe(t, 2, 13), Marca::ErrorTratamiento);
  EXPECT_EQ(MarcaDe(t, 3, 13), Marca::Valida);
  EXPECT_EQ(claves[3][14], Q("Reutilización"));

  // Row 2 still holds a bad unit and a bad quantity from above, so the clearing mode has both to
  // empty. For the treatment only the code goes; column 14 keeps its general word.
  Verifica_Claves_De_Unidad(claves, true);
  Verifica_Valores_Numericos(claves, true);
  Tabla otra{Clave("", "", "", "1", "1", "XYZ")};
  Verifica_Claves_De_Tratamiento(Base(), otra, true);
  EXPECT_EQ(claves[2][12], QString());
  EXPECT_EQ(claves[2][11], QString());
  EXPECT_EQ(otra[0][13], QString());
  EXPECT_EQ(otra[0][14], Q("Tratamiento"));
}

TEST_F(RevisionClavesTest, ClavesSeConstruyenYRegresanAlFinalRenglonPorRenglon) {
  QStringList f(18);
  f[0] = "7";
  f[1] = "REG";
  f[3] = "Nombre";
  // Each of these cells holds its own column number, so a value that lands in the wrong column
  // shows at once.
  for (int c = 4; c <= 15; ++c) f[c] = QString::number(c);
  Tabla final{f};
  Tabla claves = Construye_Claves(final, kPorRazonSocial);
  EXPECT_EQ(claves[0].mid(0, 4), (QStringList{"1", "7", "Nombre", "4"}));
  EXPECT_EQ(claves[0][14], QString());
  claves[0][14] = "Reciclado";
  // From the norm on, a key column goes back one place to the right: key column 14 to final column
  // 15. Column 14 therefore still reads 14 after the round trip.
  Copia_Claves_A_Final(claves, final);
  EXPECT_EQ(final[0][15], QStringLiteral("Reciclado"));
  EXPECT_EQ(final[0][14], QStringLiteral("14"));
}

TEST_F(RevisionClavesTest, RenglonesIncompletosSeMarcanYSeQuitanSinPerderElUltimo) {
  auto fila = [](const char* registro, const char* norma, const char* clave, const char* cantidad) {
    QStringList f(18);
    f[1] = Q(registro);
    f[4] = Q(norma);
    f[5] = "X";
    f[11] = Q(clave);
    f[12] = Q(cantidad);
    f[13] = "1";
    f[14] = "RE1";
    f[15] = "Reciclado";
    return f;
  };
  Tabla final{fila("R1", "RP1", "", "5"), fila("", "RP1", "", "5"), fila("R3", "", "", "5"),
              fila("R4", "", "A1", "")};
  // Row 2 has neither norm nor code, so both are marked; row 3 has an empty norm too, but its code
  // A1 spares it that mark and only the quantity fails.
  const QList<CeldaMarcada> p = Elimina_Renglones_Incompletos(final, kPorRegistro, false);
  EXPECT_EQ(MarcaDe(p, 0, 1), Marca::Vacia);
  EXPECT_EQ(MarcaDe(p, 1, 1), Marca::ErrorResiduo);
  EXPECT_EQ(MarcaDe(p, 2, 4), Marca::ErrorResiduo);
  EXPECT_EQ(MarcaDe(p, 2, 10), Marca::ErrorResiduo);
  EXPECT_EQ(MarcaDe(p, 3, 12), Marca::ErrorResiduo);
  EXPECT_EQ(MarcaDe(p, 3, 4), Marca::Vacia);

  QList<int> quitadas;
  // The positions reported are those the rows had before the call, not shifted by the removals: 1,
  // 2 and 3 of the four.
  Elimina_Renglones_Incompletos(final, kPorRegistro, true, &quitadas);
  EXPECT_EQ(quitadas, (QList<int>{1, 2, 3}));
  ASSERT_EQ(final.size(), 1);

  // The last row is blanked instead of removed, so the table never drops to zero rows here; even
  // the X, unit and treatment set by the lambda are emptied.
  Tabla sola{fila("", "", "", "")};
  Elimina_Renglones_Incompletos(sola, kPorRegistro, true);
  ASSERT_EQ(sola.size(), 1);
  EXPECT_EQ(sola[0].join(QString()), QString());
}

}  // namespace
}  // namespace zqv::empresas43
