/*
 * Checks the last step of importing companies and their wastes: rows laid out as in the final grid
 * become delivery rows, repeated wastes are found or removed, and the result is stored in EMARESPE
 * and MANREPE. Final builds the input, Renglones_De_Entrega translates it, and the calls that
 * follow work on the rows it returns. The cases run on the open database of BaseAbierta and read
 * the tables back with SQL.
 */
#include <gtest/gtest.h>

#include "sections/sec4/empresas43/ExportacionEmpresas.h"
#include "sections/sec4/empresas43/RevisionClaves.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::empresas43 {
namespace {

using core::G;

using pruebas::Q;

// Columns not set here stay empty. Column 5 gets a lower-case x, which the numbering case reads
// back from marp_c as X.
QStringList Final(const char* registro, const char* nombre, const char* norma, const char* clave,
                  const char* cantidad, const char* unidad, const char* tipo = "") {
  QStringList f(18);
  f[1] = Q(registro);
  f[3] = Q(nombre);
  f[4] = Q(norma);
  f[5] = "x";
  f[11] = Q(clave);
  f[12] = Q(cantidad);
  f[13] = Q(unidad);
  f[14] = "RE1";
  f[15] = Q(tipo);
  return f;
}

class ExportacionTest : public pruebas::BaseAbierta {};

TEST_F(ExportacionTest, UnidadesYTipoDeTransferenciaSeTraducen) {
  // Unit code 4 has no text: its row must stay, with an empty unit.
  const Tabla final{Final("R1", "Alfa", "RP1", "A1", "1", "1", "Exportación"),
                    Final("R1", "Alfa", "RP1", "A1", "1", "2"), Final("R1", "Alfa", "RP1", "A1", "1", "3"),
                    Final("R1", "Alfa", "RP1", "A1", "1", "4")};
  const Tabla porRegistro = Renglones_De_Entrega(Base(), final, kPorRegistro);
  QStringList unidades;
  for (const QStringList& e : porRegistro) unidades << e[13];
  EXPECT_EQ(unidades, (QStringList{"ton", "lt", "m3", ""}));
  EXPECT_EQ(porRegistro[0][1], QStringLiteral("R1"));
  EXPECT_EQ(porRegistro[0][10], QStringLiteral("EXP"));
  EXPECT_EQ(porRegistro[0][11], QStringLiteral("RE1"));
  // The third argument picks what fills column 1: the register, the name, or nothing for an empty
  // choice.
  EXPECT_EQ(Renglones_De_Entrega(Base(), final, kPorRazonSocial)[0][1], QStringLiteral("Alfa"));
  EXPECT_EQ(Renglones_De_Entrega(Base(), final, QString())[0][1], QString());
}

// Norm key "A" with code "1B" is another waste than norm key "A1" with code "B".
TEST_F(ExportacionTest, RepetidosSoloDentroDeUnaEmpresaContigua) {
  Tabla filas =
      Renglones_De_Entrega(Base(),
                           {Final("R1", "", "A1", "B", "1", "1"), Final("R1", "", "A", "1B", "2", "1"),
                            Final("R1", "", "A1", "B", "3", "1"), Final("R2", "", "A1", "B", "1", "1"),
                            Final("R1", "", "A1", "B", "1", "1")},
                           kPorRegistro);
  // Row 4 equals row 0, but R2 stands between them, so it is not reported. Joined without a
  // separator, A1 with B and A with 1B would both read A1B, and row 1 would be reported too.
  EXPECT_EQ(Revisa_Residuos_Repetidos(filas, false), (QList<int>{2}));
  // With true the repeated row is removed and column 0 numbered again, so the last of the four
  // rows reads 4, not 5.
  Revisa_Residuos_Repetidos(filas, true);
  ASSERT_EQ(filas.size(), 4);
  EXPECT_EQ(filas[1][3], QStringLiteral("1B"));
  EXPECT_EQ(filas[3][0], QStringLiteral("4"));
}

TEST_F(ExportacionTest, NumeraDesdeElMayorMasDosYOmiteRenglonesSinEmpresa) {
  // This 7 belongs to another emar_clve_sis and still sets the start of the numbering: 7 + 2 = 9.
  Inserta(
      QStringLiteral("INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES ('otro', 7, 'X')"),
      {});
  const Tabla filas =
      Renglones_De_Entrega(Base(),
                           {Final("R1", "", "RP1", "O: Aceites gastados", "12.5", "1"),
                            Final("R1", "", "RP2", "A2", "7,500", "2"), Final("", "", "RP3", "A1", "1", "1"),
                            Final("R2", "", "RP1", "O:", "", "3"), Final("R1", "", "RP1", "A1", "1.5", "9")},
                           kPorRegistro);
  const Exportacion e = Guarda_Empresas_Y_Residuos(Base(), G().gsReporte[0], filas);
  ASSERT_TRUE(e.ok) << e.error.toStdString();
  // A company is a run of adjacent rows with one key, so R1, R2 and R1 again make three. The row
  // without a key is counted in omitidos instead.
  EXPECT_EQ(e.empresas, 3);
  EXPECT_EQ(e.residuos, 4);
  EXPECT_EQ(e.omitidos, 1);

  db::Recordset rs = Base().OpenRecordset(
      QStringLiteral(
          "SELECT emar_clve_emp, emar_nra FROM EMARESPE WHERE emar_clve_sis = ? ORDER BY emar_clve_emp"),
      {G().gsReporte[0]}, db::dbOpenSnapshot);
  QStringList empresas;
  for (; !rs.Eof(); rs.MoveNext())
    empresas << rs.Fields(0).Value().toString() + QLatin1Char('=') + rs.Fields(1).Value().toString();
  EXPECT_EQ(empresas, (QStringList{"9=R1", "10=R2", "11=R1"}));

  rs = Base().OpenRecordset(
      QStringLiteral(
          "SELECT marp_clve_emp, marp_clve, marp_clve_res, marp_otro_res, marp_c, marp_cant, marp_unid "
          "FROM MANREPE WHERE marp_clve_sis = ? ORDER BY marp_clve_emp, marp_clve"),
      {G().gsReporte[0]}, db::dbOpenSnapshot);
  QStringList residuos;
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList f;
    for (int i = 0; i < 7; ++i)
      f << (rs.Fields(i).Value().isNull() ? QStringLiteral("null") : rs.Fields(i).Value().toString());
    residuos << f.join('|');
  }
  // Wastes are numbered from 1 within each company. Unit codes 1, 2 and 3 are stored as 3, 5 and
  // 8, and the unknown 9 as null. Code O keeps the text after its colon in marp_otro_res, and
  // 7,500 loses its comma.
  EXPECT_EQ(residuos, (QStringList{Q("9|1|O|Aceites gastados|X|12.5|3"), Q("9|2|A2|null|X|7500|5"),
                                   Q("10|1|O|null|X|null|8"), Q("11|1|A1|null|X|1.5|null")}));
}

TEST_F(ExportacionTest, UnaFallaNoDejaNadaEscrito) {
  // A code too long for its column, or a quantity that is no number, refuses the whole export.
  for (const auto& [codigo, cantidad] : {std::pair{"ABCD", "1"}, std::pair{"A1", "abc"}, std::pair{"A1", "1e3"}}) {
    // The valid R1 comes before the bad R2, so the zero count below shows that a company ahead of
    // the failure is not left behind.
    Tabla filas = Renglones_De_Entrega(
        Base(), {Final("R1", "", "RP1", "A1", "1", "1"), Final("R2", "", "RP1", codigo, cantidad, "1")},
        kPorRegistro);
    const Exportacion e = Guarda_Empresas_Y_Residuos(Base(), G().gsReporte[0], filas);
    EXPECT_FALSE(e.ok) << cantidad;
    EXPECT_FALSE(e.error.isEmpty());
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM EMARESPE")), 0);
  }
}

}  // namespace
}  // namespace zqv::empresas43
