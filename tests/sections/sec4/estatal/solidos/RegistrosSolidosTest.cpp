/*
 * Checks how the grids of generated and acquired solid waste, and the transfers and origins that
 * hang from them, are saved and read back through the test database. A grid row carries the number
 * it was stored under, or 0 when it is new, and the save numbers the rows by their position in the
 * list. Dependent rows refer to a waste by that number, so much of the testing is about whether
 * they follow it when it changes. The fixture builds grid rows and inserts transfers directly in
 * SQL, then the tests compare the tables or the cells read back. Other cases cover a failed save,
 * splitting of coded texts, conversion of the quantity column and numbering of new rows.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "platform/db/ErrorBD.h"
#include "platform/db/Esquema.h"
#include "sections/sec4/estatal/solidos/RegistrosSolidos.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4::solidos {
namespace {

using core::G;
using pruebas::Q;

class RegistrosSolidosTest : public pruebas::BaseAbierta {
 protected:
  // The report key that the saves, the reads and the fixture's own SQL share, so rows under
  // another key count as foreign.
  QString R() { return G().gsReporte[0]; }
  // A complete generated-waste row whose area tells it apart.
  RenglonRegistro Generado(int anterior, const QString& area) {
    // Cells start empty and those not set here stay so, among them cell 5, which the splitting
    // test fills in for itself.
    QStringList c(kColumnasGenerado);
    // The old number goes in twice, as text in cell 1 and as the row's `anterior`; a new row has a
    // blank cell and a 0.
    c[1] = anterior > 0 ? QString::number(anterior) : QString();
    c[2] = area;
    c[3] = "RSU";
    c[4] = "RO";
    c[6] = "12.5";
    c[7] = "kg";
    return {anterior, c};
  }
  // Saving with old number 0 makes the rows new, so in an empty table the areas get 1, 2, 3 in
  // list order. Tests rely on this when they attach transfers by number.
  void Guarda_Iniciales(const QStringList& areas) {
    QList<RenglonRegistro> r;
    for (int i = 0; i < areas.size(); ++i) r << Generado(0, areas.at(i));
    Guarda_Generados(Base(), R(), r);
  }
  void Transferencia_De(int residuo, const QString& nombre) {
    // The waste number is bound twice: once as the column value and once inside the subquery that
    // numbers the transfer after those already under that waste number. Writing straight to the
    // table keeps the setup independent of the save being tested.
    Inserta(
        "INSERT INTO TRARESISOL (trar_clve_sis, trar_clve_gema, trar_clve, trar_nomb) VALUES (?, ?, "
        "(SELECT COUNT(*) + 1 FROM TRARESISOL WHERE trar_clve_gema = ?), ?)",
        {R(), residuo, residuo, nombre});
  }
  // The company names of each stored waste's transfers, by the waste's area.
  QMap<QString, QStringList> Transferencias_Por_Area() {
    // The inner join drops a transfer whose waste number matches no stored row, so stray transfers
    // do not show in this map and have to be counted separately.
    QMap<QString, QStringList> m;
    auto rs = Base().OpenRecordset(
        "SELECT gema_area, trar_nomb FROM GEMATRARUM JOIN TRARESISOL ON trar_clve_sis = gema_clve_sis AND "
        "trar_clve_gema = gema_clve WHERE gema_clve_sis = ? ORDER BY gema_area, trar_nomb",
        {R()}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) m[rs.Fields(0).Value().toString()] << rs.Fields(1).Value().toString();
    return m;
  }
};

// Each case: the areas stored as 1..n with one transfer each named after its area, then the
// grid's rows (old number and area) as the save gets them.
struct CasoRenumeracion {
  const char* nombre;
  QStringList guardadas;
  // A number with no stored row behind it, such as the 5 of the first case, stands for a row added
  // in the grid.
  QList<std::pair<int, QString>> grid;
  QStringList numeradasEsperadas;  // areas of the stored rows in number order
  QMap<QString, QStringList> transferencias;
};

// In the first case B is missing from the grid, so its transfer goes with it, while C moves from 3
// to 2, D from 4 to 3 and the new E takes 4. The transfers named C and D must then be found under
// 2 and 3.
TEST_F(RegistrosSolidosTest, RenumeraYCadaTransferenciaSigueASuResiduo) {
  const QList<CasoRenumeracion> casos = {
      {"1, 3, 4 y una nueva 5 quedan 1..4",
       {"A", "B", "C", "D"},
       {{1, "A"}, {3, "C"}, {4, "D"}, {5, "E"}},
       {"A", "C", "D", "E"},
       {{"A", {"A"}}, {"C", {"C"}}, {"D", {"D"}}}},
      // A later row's new number is an earlier row's old one: a plain in-place move would mix
      // them.
      {"orden descendente",
       {"A", "B", "C"},
       {{3, "C"}, {2, "B"}, {1, "A"}},
       {"C", "B", "A"},
       {{"A", {"A"}}, {"B", {"B"}}, {"C", {"C"}}}},
      {"borrado en medio", {"A", "B", "C"}, {{1, "A"}, {3, "C"}}, {"A", "C"}, {{"A", {"A"}}, {"C", {"C"}}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The cases share one database, so both tables are emptied first; leftovers would shift the
    // numbers that the next case counts on.
    Base().Execute("DELETE FROM GEMATRARUM", db::dbFailOnError);
    Base().Execute("DELETE FROM TRARESISOL", db::dbFailOnError);
    Guarda_Iniciales(caso.guardadas);
    // Index i holds waste i + 1, and naming the transfer after the area shows afterwards whose it
    // was.
    for (int i = 0; i < caso.guardadas.size(); ++i) Transferencia_De(i + 1, caso.guardadas.at(i));

    QList<RenglonRegistro> grid;
    for (auto [n, area] : caso.grid) grid << Generado(n, area);
    Guarda_Generados(Base(), R(), grid);

    QStringList numeradas;
    // The expected order is that of the grid rows, so the position in this list stands for the new
    // number.
    for (const QStringList& f : Lee_Generados(Base(), R())) numeradas << f[2];
    EXPECT_EQ(numeradas, caso.numeradasEsperadas);
    EXPECT_EQ(Transferencias_Por_Area(), caso.transferencias);
    // Nothing is left hanging from a number no waste holds.
    EXPECT_EQ(
        Cuenta(
            "SELECT COUNT(*) FROM TRARESISOL WHERE trar_clve_gema NOT IN (SELECT gema_clve FROM GEMATRARUM)"),
        0);
  }
}

// The rows read back and saved as they stand are not written again; a transfer left under a
// number no row holds still goes with the save.
TEST_F(RegistrosSolidosTest, GuardarSinCambiosNoEscribeSalvoUnaTransferenciaSuelta) {
  Guarda_Iniciales({"A", "B", "C"});
  Transferencia_De(2, "B");
  // SQLite's `total_changes()` counts the rows inserted, updated or deleted on the connection.
  // Reading it changes no row, so two equal readings mean that nothing was written in between.
  const auto cambios = [&] { return Cuenta("SELECT total_changes()"); };
  const auto leidas = [&] {
    QList<RenglonRegistro> r;
    // The number read in cell 1 becomes the old number again, which makes the list an unchanged
    // grid.
    for (const QStringList& f : Lee_Generados(Base(), R())) r << RenglonRegistro{f[1].toInt(), f};
    return r;
  };
  const int antes = cambios();
  // The result maps old numbers to new ones, and rows that keep their number are listed too.
  EXPECT_EQ(Guarda_Generados(Base(), R(), leidas()), (QMap<int, int>{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(cambios(), antes);
  EXPECT_EQ(Transferencias_Por_Area(), (QMap<QString, QStringList>{{"B", {"B"}}}));

  Transferencia_De(9, "suelta");
  Guarda_Generados(Base(), R(), leidas());
  // The stray insert itself accounts for one change, so only a count above `antes + 1` shows that
  // the save wrote something.
  EXPECT_GT(cambios(), antes + 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRARESISOL WHERE trar_clve_gema = 9"), 0);
  EXPECT_EQ(Transferencias_Por_Area(), (QMap<QString, QStringList>{{"B", {"B"}}}));
}

TEST_F(RegistrosSolidosTest, OtroReporteNoSeToca) {
  Guarda_Iniciales({"A", "B"});
  Transferencia_De(2, "propia");
  // The foreign transfer has waste number 2 as well, so a save that matched by number without the
  // report key would move or delete it.
  Inserta(
      "INSERT INTO TRARESISOL (trar_clve_sis, trar_clve_gema, trar_clve, trar_nomb) VALUES ('otro000001', 2, "
      "1, "
      "'ajena')",
      {});
  // A is dropped and B goes from 2 to 1. The transfer "propia" has to move with it, while "ajena"
  // stays under 2 in its own report.
  Guarda_Generados(Base(), R(), {Generado(2, "B")});
  EXPECT_EQ(
      Cuenta("SELECT COUNT(*) FROM TRARESISOL WHERE trar_clve_sis = 'otro000001' AND trar_clve_gema = 2"), 1);
  EXPECT_EQ(Transferencias_Por_Area(), (QMap<QString, QStringList>{{"B", {"propia"}}}));
}

TEST_F(RegistrosSolidosTest, UnaFallaDejaLoGuardado) {
  Guarda_Iniciales({"A", "B"});
  Transferencia_De(2, "B");
  // `RAISE(ABORT)` backs out just the statement that fired it and leaves earlier ones in place.
  // The old rows can therefore survive only if the save undoes its work as a whole.
  Base().Execute(
      "CREATE TRIGGER falla BEFORE INSERT ON GEMATRARUM WHEN NEW.gema_area = 'X' "
      "BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END",
      db::dbFailOnError);
  // By itself this grid would delete A and renumber B to 1; the added X makes the insert fail.
  EXPECT_ANY_THROW(Guarda_Generados(Base(), R(), {Generado(2, "B"), Generado(0, "X")}));
  QStringList areas;
  // Number and area are joined, so "2B" proves that B kept its old number as well as its text.
  for (const QStringList& f : Lee_Generados(Base(), R())) areas << f[1] + f[2];
  EXPECT_EQ(areas, (QStringList{"1A", "2B"}));
  EXPECT_EQ(Transferencias_Por_Area(), (QMap<QString, QStringList>{{"B", {"B"}}}));

  // The pop-up grid's rows go together too: the edit of transfer 1 is undone with the failed add.
  Base().Execute(
      "CREATE TRIGGER falla2 BEFORE INSERT ON TRARESISOL WHEN NEW.trar_nomb = 'X' "
      "BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END",
      db::dbFailOnError);
  Transferencia cambio, mala;
  cambio.nombre = "cambio";
  mala.nombre = "X";
  // Waste 2 still has that number because the save above failed. Its transfer 1 is edited by the
  // first pair, and the 0 in the second asks for a new one.
  EXPECT_ANY_THROW(Guarda_Transferencias(Base(), R(), 2, {{1, cambio}, {0, mala}}));
  EXPECT_EQ(Transferencias_Por_Area(), (QMap<QString, QStringList>{{"B", {"B"}}}));
}

TEST_F(RegistrosSolidosTest, DivideCodigosNulosYUnidad) {
  // The text splits at the colon into code and description, with the blanks around both removed: "
  // OA : patio trasero " is stored as "OA" and "patio trasero" and reads back as "OA:patio
  // trasero".
  RenglonRegistro r = Generado(0, " OA : patio trasero ");
  r.celdas[5] = "RES-08:";
  r.celdas[6] = "";
  r.celdas[7] = "zz";
  Guarda_Generados(Base(), R(), {r});
  auto rs = Base().OpenRecordset(
      "SELECT gema_area, gema_otra_area, gema_resi, gema_otro_resi, gema_cant, gema_unid, "
      "gema_otra_clas FROM GEMATRARUM",
      db::dbOpenSnapshot);
  EXPECT_EQ(rs.Fields(0).Value().toString(), "OA");
  EXPECT_EQ(rs.Fields(1).Value().toString(), "patio trasero");
  EXPECT_EQ(rs.Fields(2).Value().toString(), "RES-08");
  // Null rather than an empty text is expected for the missing description after "RES-08:", the
  // blank quantity, the unknown unit "zz" and the classification text that was not given.
  for (int i : {3, 4, 5, 6}) EXPECT_TRUE(rs.Fields(i).Value().isNull()) << i;
  rs.Close();
  const QStringList f = Lee_Generados(Base(), R()).at(0);
  EXPECT_EQ(f[2], "OA:patio trasero");
  EXPECT_EQ(f[5], "RES-08");
  EXPECT_EQ(f[7], "");
}

TEST_F(RegistrosSolidosTest, CantidadDeOtroTipoSeConvierteUnaVez) {
  // Turning the column into text gives the conversion something to do and lets it hold values that
  // are not plain numbers.
  Base().AlterColumn("GEMATRARUM", "gema_cant", db::dbText, 50);
  for (auto [clave, cantidad] : QList<std::pair<int, QVariant>>{{1, "12.5"}, {2, QVariant()}, {3, "7 kg"}})
    Inserta("INSERT INTO GEMATRARUM (gema_clve_sis, gema_clve, gema_cant) VALUES (?, ?, ?)",
            {R(), clave, cantidad});
  Actualiza_Tipo_Cantidad(Base());
  EXPECT_EQ(Base().TableDefs()["GEMATRARUM"].Fields()["gema_cant"].Type, db::dbDouble);
  QStringList cantidades;
  for (const QStringList& f : Lee_Generados(Base(), R())) cantidades << f[6];
  // "12.5" keeps its value, the null quantity becomes 0 and "7 kg" keeps its leading number, 7.
  EXPECT_EQ(cantidades, (QStringList{"12.5", "0", "7"}));
  Actualiza_Tipo_Cantidad(Base());  // a double column is left alone
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMATRARUM"), 3);
}

TEST_F(RegistrosSolidosTest, AdquiridosLlevanSusProcedencias) {
  QList<RenglonRegistro> iniciales;
  for (const char* tipo : {"RSU", "RME", "RSU"}) {
    QStringList c(kColumnasAdquirido);
    c[2] = tipo;
    // A value with two colons shows that nothing after the second one is lost between saving and
    // reading.
    c[3] = Q("A:B:C");
    c[5] = "AUT-1";
    c[6] = "3";
    c[7] = "ton";
    iniciales << RenglonRegistro{0, c};
  }
  Guarda_Adquiridos(Base(), R(), iniciales);
  for (int n = 1; n <= 3; ++n)
    Guarda_Procedencias(Base(), R(), n, {{0, Procedencia{n * 1.0, "kg", QString("P%1").arg(n), {}}}});
  // Row 1 deleted in the grid: rows 2 and 3 become 1 and 2 with their origins.
  QList<RenglonRegistro> grid;
  for (int n : {2, 3}) {
    // The list counts from 0 and the stored numbers from 1, so waste n is at n - 1.
    RenglonRegistro r = iniciales.at(n - 1);
    r.anterior = n;
    grid << r;
  }
  const QMap<int, int> nuevos = Guarda_Adquiridos(Base(), R(), grid);
  EXPECT_EQ(nuevos, (QMap<int, int>{{2, 1}, {3, 2}}));
  EXPECT_EQ(Lee_Procedencias(Base(), R(), 1).at(0).second.nombre, "P2");
  EXPECT_EQ(Lee_Procedencias(Base(), R(), 2).at(0).second.nombre, "P3");
  // P1 belonged to the deleted row and went with it; left behind, it would make three and mix with
  // the origins of the new number 1.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESPRORE"), 2);
  const QStringList f = Lee_Adquiridos(Base(), R()).at(0);
  EXPECT_EQ(f[3], "A:B:C");
  EXPECT_EQ(f[7], "ton");
}

TEST_F(RegistrosSolidosTest, FrecuenciaIdaYVuelta) {
  struct Caso {
    QString frec, otra, dias, valor;
  };
  const QList<Caso> casos = {
      {"D", "", "", "Diaria"},
      {"S", "", "", "Semanal"},
      {"M", "", "", "Mensual"},
      {"O", "cada quincena", "", "Otra frecuencia:cada quincena"},
      {"O", "", "", "Otra frecuencia"},
      {"SF", "", "45", Q("Sin frecuencia(número máximo de días):45")},
      {"", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor.toStdString());
    Transferencia t;
    t.frecuencia = c.frec;
    t.otraFrecuencia = c.otra;
    t.diasFrecuencia = c.dias;
    t.cantidad = 2;
    t.unidad = "kg";
    // "O" needs its free text beside it, so the handling method is tested in the round trip along
    // with the frequency.
    t.manejo = "O";
    t.otroManejo = "composta";
    t.nombre = "Recicla SA";
    EXPECT_EQ(Valor_Frecuencia(t), c.valor);
    Base().Execute("DELETE FROM TRARESISOL", db::dbFailOnError);
    // Through the pop-up grid's cells and the table, and back.
    Guarda_Transferencias(Base(), R(), 7, {{0, Transferencia_De_Celdas(Celdas_Transferencia(0, t))}});
    const auto leidas = Lee_Transferencias(Base(), R(), 7);
    // Stops the test here if the row is missing, since `at(0)` below needs one.
    ASSERT_EQ(leidas.size(), 1);
    // Comparing grid cells covers the whole transfer at once. The number expected is 1 because the
    // table was emptied before this save.
    EXPECT_EQ(Celdas_Transferencia(leidas.at(0).first, leidas.at(0).second), Celdas_Transferencia(1, t));
  }
  // A frequency text with a trailing blank, as the floating editor writes it.
  Transferencia t = Transferencia_De_Celdas({"", "", "", "", "[Frecuencia1:Otra frecuencia: diario par] "});
  // The brackets, the field label and the blanks around "diario par" must not reach the stored
  // values.
  EXPECT_EQ(t.frecuencia, "O");
  EXPECT_EQ(t.otraFrecuencia, "diario par");
}

TEST_F(RegistrosSolidosTest, NumerosNuevosSonElMayorMasUno) {
  Transferencia t;
  t.nombre = "x";
  // Numbers are handed out within one call too: three new rows in a waste without transfers take
  // 1, 2 and 3.
  EXPECT_EQ(Guarda_Transferencias(Base(), R(), 1, {{0, t}, {0, t}, {0, t}}), (QList<int>{1, 2, 3}));
  Elimina_Transferencia(Base(), R(), 1, 2);
  // A count + 1 would give 3, which transfer 3 holds; a row without a number never edits
  // another.
  t.nombre = "nueva";
  EXPECT_EQ(Guarda_Transferencias(Base(), R(), 1, {{0, t}}), (QList<int>{4}));
  // Transfers 1 and 3 are still named "x", so the new row overwrote neither.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRARESISOL WHERE trar_nomb = 'x'"), 2);
  // Given numbers count too: a new row after a grid row numbered 9 takes 10.
  EXPECT_EQ(Guarda_Transferencias(Base(), R(), 1, {{9, t}, {0, t}}), (QList<int>{9, 10}));
  // Origins follow the same rule: 5 is given, so the new row takes 6.
  EXPECT_EQ(Guarda_Procedencias(Base(), R(), 1, {{5, {}}, {0, {}}}), (QList<int>{5, 6}));
}

}  // namespace
}  // namespace zqv::sec4::solidos
