// Table 2.1.2: stacks stored and read back with the sweep of replaced rows, the exemption of
// small or gas-burning equipment, the flow check, the exempt-point removal, the velocity cell
// rule and the form opened by name, saved and reloaded, with keys typed through its grid.
#include <gtest/gtest.h>

#include <QTest>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/chimeneas/FormasChimeneas.h"
#include "sections/sec2/chimeneas/datos/Tabla212.h"
#include "sections/sec2/chimeneas/frmSec2_12.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/RenglonesPrueba.h"
#include "tests/support/CantidadesTecleadas.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

using sec2::Renglon212;

class Tabla212 : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    sec2::Registra_Formas_Chimeneas_Seccion2();
    for (int p : {1, 2, 3})
      Inserta(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, "
                             "depro_aire) VALUES (?, 1, ?, ?, ?, 'SI')"),
              {Clave(), p, QString::number(p * 10 + (p == 1 ? -9 : 1)), QStringLiteral("Proceso %1").arg(p)});
  }
  void TearDown() override {
    ui.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    core::Registra_Forma(QStringLiteral("frmSec2_12"), {});
    BaseAbierta::TearDown();
  }
  QString Clave() const { return core::G().gsReporte[0]; }
  // Shown numbers: process 1 is "1", 2 is "21", 3 is "31".
  void Equipo(int ptem, const QString& clave, const QVariant& capacidad, const QString& unidad) {
    Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_ccde, prco_cecu, "
                           "prco_temis, prco_tieop) VALUES (?, ?, ?, ?, ?, 'C', 100)"),
            {Clave(), ptem, clave, capacidad, unidad});
  }
  void Combustible(int ptem, const QString& codigo) {
    Inserta(QStringLiteral("INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom) VALUES (?, ?, ?)"),
            {Clave(), ptem, codigo});
  }
  void Relaciona(int ptem, int pgen) {
    Inserta(QStringLiteral("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, ?, ?)"),
            {Clave(), ptem, pgen});
  }

  void Criterio(int numero) {
    Inserta(QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')"),
            {Clave(), numero});
  }
  QString Resultado(int numero, const char* columna) {
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT %1 FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?").arg(QLatin1String(columna)),
        {Clave(), numero}, db::dbOpenSnapshot);
    return rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  }

  ServicioUIGuionado ui;
};

TEST_F(Tabla212, CambiarElPuntoDeEmisionBarreElRenglonAnterior) {
  sec2::Guarda_Chimeneas(Base(), Clave(), {Chimenea(QStringLiteral("Chimenea a"), QStringLiteral("1"), QStringLiteral("21,31"))});
  auto filas = sec2::Lee_Chimeneas(Base(), Clave());
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0][3], QStringLiteral("21,31"));
  EXPECT_EQ(filas[0][6], QStringLiteral("0.5"));
  EXPECT_EQ(filas[0][7], QStringLiteral("ND"));

  Renglon212 cambiada = Chimenea(QStringLiteral("Chimenea a"), QStringLiteral("31"), QStringLiteral("21"));
  Renglon212 incompleta = Chimenea(QStringLiteral("sin altura"), QStringLiteral("21"), QStringLiteral("1"));
  incompleta[4].clear();
  sec2::Guarda_Chimeneas(Base(), Clave(), {cambiada, incompleta});
  auto rs = Base().OpenRecordset(QStringLiteral("SELECT duce_ptem, duce_db_estatus FROM DUCTEMI WHERE duce_clve_sis = ?"),
                                 {Clave()}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).Value().toInt(), 3);
  EXPECT_EQ(rs.Fields(1).Value().toInt(), 0);
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  auto gen = Base().OpenRecordset(QStringLiteral("SELECT pgen_ptem, pgen_pgen FROM PGENER WHERE pgen_clve_sis = ?"),
                                  {Clave()}, db::dbOpenSnapshot);
  ASSERT_FALSE(gen.Eof());
  EXPECT_EQ(gen.Fields(0).Value().toInt(), 3);
  EXPECT_EQ(gen.Fields(1).Value().toInt(), 2);
}

TEST_F(Tabla212, ExencionPorCapacidadYPorCombustibleGaseoso) {
  struct Caso {
    const char* equipo;
    QVariant capacidad;
    const char* unidad;
    const char* combustible;
    bool exenta;
  };
  const Caso casos[] = {
      {"028", 15.0, "26", "", true},       {"028", 16.0, "26", "", false},   {"028", 0.53, "53", "", true},
      {"028", 0.54, "53", "", false},      {"121", 600.0, "27", "", false},  {"121", 530.0, "27", "", true},
      {"028", 0.0, "53", "", false},       {"028", 5.0, "", "", false},      {"028", 5.0, "99", "", true},
      {"028", 16.0, "26", "GN", true},     {"163", 0.1, "53", "", false},
  };
  for (const Caso& c : casos) {
    Base().Execute(QStringLiteral("DELETE FROM PROCOM"), {}, db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM CONSCOMB"), {}, db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM PGENER"), {}, db::dbFailOnError);
    Equipo(2, QString::fromLatin1(c.equipo), c.capacidad, QString::fromLatin1(c.unidad));
    Relaciona(1, 2);
    if (*c.combustible) Combustible(1, QString::fromLatin1(c.combustible));
    EXPECT_EQ(sec2::Chimenea_Exenta(Base(), Clave(), 1), c.exenta)
        << c.equipo << " " << c.capacidad.toDouble() << " " << c.unidad << " " << c.combustible;
  }
  // A gas and a liquid resolve to liquid: not exempt.
  Combustible(1, QStringLiteral("DI"));
  Base().Execute(QStringLiteral("UPDATE PROCOM SET prco_nomb = '028', prco_ccde = 16, prco_cecu = '26'"), {},
                 db::dbFailOnError);
  Combustible(1, QStringLiteral("GN"));
  EXPECT_FALSE(sec2::Chimenea_Exenta(Base(), Clave(), 1));
  EXPECT_EQ(sec2::Estado_Fisico_Combustibles(1, 0, 3), QStringLiteral("Sólidos"));
  EXPECT_EQ(sec2::Estado_Fisico_Combustibles(0, 0, 0), QString());
}

TEST(Criterio81, GastoDentroDeDiezPorCiento) {
  for (double gasto : {515.3, 572.6, 629.8}) EXPECT_TRUE(sec2::Gasto_Congruente(1, 1, 25, 760, 1, gasto)) << gasto;
  for (double gasto : {500.0, 650.0}) EXPECT_FALSE(sec2::Gasto_Congruente(1, 1, 25, 760, 1, gasto)) << gasto;
  // Absolute zero gives no flow to compare with: the stack fails instead of dividing by zero.
  EXPECT_FALSE(sec2::Gasto_Congruente(1, 1, -273, 760, 1, 0));
}

TEST(Criterio73, QuitaSoloElPuntoExentoIgual) {
  int quitados = 0;
  EXPECT_EQ(sec2::Quita_Exentos(QStringLiteral("1, 11, 3"), {QStringLiteral("1")}, &quitados),
            QStringLiteral("11, 3"));
  EXPECT_EQ(quitados, 1);
  EXPECT_EQ(sec2::Quita_Exentos(QStringLiteral("11, 1"), {QStringLiteral("1")}), QStringLiteral("11"));
}

TEST_F(Tabla212, LaFormaGuardaYRecargaSusChimeneas) {
  ui.ToleraMensajes(true);
  auto* forma = dynamic_cast<sec2::frmSec2_12*>(core::Abre_Forma(QStringLiteral("frmSec2_12")));
  ASSERT_NE(forma, nullptr);
  ui::FlexGrid& g = *forma->mshGrid;
  ASSERT_EQ(g.Rows(), 2);
  const Renglon212 f = Chimenea(QStringLiteral("Caldera"), QStringLiteral("21"), QStringLiteral("1"));
  for (int c = 1; c < sec2::kColumnas212; ++c) g.SetTextMatrix(1, c, f[c]);
  forma->cmdGuardar->Click();
  auto filas = sec2::Lee_Chimeneas(Base(), Clave());
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0][1], QStringLiteral("Caldera"));
  forma->cmdAgregar->Click();
  EXPECT_EQ(g.Rows(), 3);
  forma->cmdCancelar->Click();
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("21"));
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("1"));
  // The reload sets every height with the drawing off and turns it back on.
  EXPECT_EQ(g.RowHeight(1), 315);
  EXPECT_EQ(g.RowHeight(0), 630);
  EXPECT_TRUE(g.Redraw());
}

// Repeated emission points (trimmed, any case) stop the save: the last row of each group in one
// colour, the others in another, and the cursor on the second-to-last row of the group that
// holds the last repeated row.
TEST_F(Tabla212, LosPuntosRepetidosSeMarcanYDetienenLaGuarda) {
  auto* forma = dynamic_cast<sec2::frmSec2_12*>(core::Abre_Forma(QStringLiteral("frmSec2_12")));
  ASSERT_NE(forma, nullptr);
  ui::FlexGrid& g = *forma->mshGrid;
  const QStringList puntos = {QStringLiteral("A1"), QStringLiteral("21"), QStringLiteral(" a1 "),
                              QStringLiteral("31"), QStringLiteral("21")};
  g.SetRows(int(puntos.size()) + 1);
  for (int r = 1; r <= puntos.size(); ++r) {
    const Renglon212 f = Chimenea(QStringLiteral("Ducto %1").arg(r), puntos[r - 1], QStringLiteral("1"));
    for (int c = 1; c < sec2::kColumnas212; ++c) g.SetTextMatrix(r, c, f[c]);
  }
  ui.EsperaMensaje(QStringLiteral("Se detectó información repetida"));
  forma->cmdGuardar->Click();
  EXPECT_TRUE(sec2::Lee_Chimeneas(Base(), Clave()).empty());
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), sec2::kColPunto212);
  const long marcas[] = {0x80000005L, 0x80000005L, 0x80000018L, -1, 0x80000018L};
  for (int r = 1; r <= puntos.size(); ++r) {
    g.SetRow(r);
    g.SetCol(sec2::kColPunto212);
    if (marcas[r - 1] < 0) {
      EXPECT_NE(g.CellBackColor(), 0x80000005L) << r;
      EXPECT_NE(g.CellBackColor(), 0x80000018L) << r;
    } else {
      EXPECT_EQ(g.CellBackColor(), marcas[r - 1]) << r;
    }
  }
  // The rows on screen are dropped, so that the next case opens the form afresh.
  ui.ToleraMensajes(true);
  ui.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
  forma->Unload();
}

// Typing through the grid: the key that opens the editor is its first key, Enter passes the hidden
// pressure and dry-fraction columns, so the values meant for the visible cells land there; a
// report filled this way can pass the flow check.
TEST_F(Tabla212, LasTeclasLleganALasCeldasVisibles) {
  Criterio(81);
  ui.ToleraMensajes(true);
  auto* forma = dynamic_cast<sec2::frmSec2_12*>(core::Abre_Forma(QStringLiteral("frmSec2_12")));
  ASSERT_NE(forma, nullptr);
  forma->show();
  ui::FlexGrid& g = *forma->mshGrid;
  g.SetTextMatrix(1, 2, QStringLiteral("21"));
  g.SetTextMatrix(1, 3, QStringLiteral("1"));
  Teclea_En_Celda(ui, g, 1, 1, QStringLiteral("Ducto 1⏎"));
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Ducto 1"));
  Teclea_En_Celda(ui, g, 1, 4, QStringLiteral("20⏎18⏎0.5⏎10⏎117.8⏎150⏎"));
  const QStringList celdas = {g.TextMatrix(1, 4),  g.TextMatrix(1, 5), g.TextMatrix(1, 6),
                              g.TextMatrix(1, 7),  g.TextMatrix(1, 8), g.TextMatrix(1, 9),
                              g.TextMatrix(1, 10), g.TextMatrix(1, 11)};
  EXPECT_EQ(celdas, (QStringList{"20", "18", "0.5", "10", "", "", "117.8", "150"}));
  forma->cmdGuardar->Click();
  auto rs = Base().OpenRecordset(QStringLiteral("SELECT duce_dint, duce_vfg, duce_pdg, duce_fse, duce_gavo, "
                                                "duce_tms FROM DUCTEMI WHERE duce_clve_sis = ?"),
                                 {Clave()}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_DOUBLE_EQ(rs.Fields(0).Value().toDouble(), 0.5);
  EXPECT_EQ(rs.Fields(1).Value().toString(), QStringLiteral("10"));
  EXPECT_TRUE(rs.Fields(2).Value().isNull());
  EXPECT_TRUE(rs.Fields(3).Value().isNull());
  EXPECT_EQ(rs.Fields(4).Value().toString(), QStringLiteral("117.8"));
  EXPECT_EQ(rs.Fields(5).Value().toString(), QStringLiteral("150"));
  rs.Close();
  // 117.8 m3/min is far from the 1008 the stack's data give: the check says so.
  EXPECT_EQ(Resultado(81, "ctre_ok"), "0");

  // The flow the stack's data give at 25 degrees passes, with no pressure or dry fraction stored.
  Teclea_En_Celda(ui, g, 1, 6, QStringLiteral("1⏎1⏎572.5⏎25⏎"));
  forma->cmdGuardar->Click();
  EXPECT_EQ(Resultado(81, "ctre_ok"), "1");
}

// Every number column of the table: the keys typed and what the cell then holds; velocity, flow
// and temperature also take "ND". A refused key says why and leaves what was typed before it.
TEST_F(Tabla212, TablaDeTeclasDeLasColumnasNumericas) {
  ui.ToleraMensajes(true);
  auto* forma = dynamic_cast<sec2::frmSec2_12*>(core::Abre_Forma(QStringLiteral("frmSec2_12")));
  ASSERT_NE(forma, nullptr);
  forma->show();
  ui::FlexGrid& g = *forma->mshGrid;
  Verifica_Teclas(ui, g, 1,
                  {{4, "1.5", "1.5", ""},
                   {4, "7,500⏎", "7500", ""},
                   {4, "1,5⏎", "1,5", "coma"},
                   {4, "x5", "", "solo admite números"},
                   {4, "1..5", "1..", "ya tiene un punto"},
                   {6, "12.5.3", "12.5.", "ya tiene un punto"},
                   {6, "0.5", "0.5", ""},
                   {7, "nd", "nd", ""},
                   // A letter that begins no code never goes in.
                   {7, "ndx", "nd", "Escriba un número o ND"},
                   {10, "d", "", "Escriba un número o ND"},
                   {11, "ND⏎", "ND", ""}},
                  [forma] {
                    if (forma->Text1->isVisible()) QTest::keyClick(forma->Text1, Qt::Key_Escape);
                  });
  // A height that does not read stops the save with its reason; nothing is stored.
  const Renglon212 f = Chimenea(QStringLiteral("Caldera"), QStringLiteral("21"), QStringLiteral("1"));
  for (int c = 1; c < sec2::kColumnas212; ++c) g.SetTextMatrix(1, c, f[c]);
  g.SetTextMatrix(1, 4, QStringLiteral("1,5"));
  const size_t antes = ui.Mensajes().size();
  forma->cmdGuardar->Click();
  ASSERT_GT(ui.Mensajes().size(), antes);
  EXPECT_TRUE(ui.Mensajes()[antes].texto.contains(QStringLiteral("\"1,5\"")));
  EXPECT_TRUE(sec2::Lee_Chimeneas(Base(), Clave()).empty());
}

// Every quantity column of the table held to the keystroke table through the grid and the save.
// Height and diameter are asked for when blank in the table's own words; velocity, flow and
// temperature are kept as typed (they also take "ND"), so a blank one is stored empty, never as 0.
struct ColumnaChimenea {
  int col;
  const char* campo;
  bool comoTexto;
};

void PrintTo(const ColumnaChimenea& c, std::ostream* os) { *os << "columna " << c.col << " (" << c.campo << ")"; }

std::vector<std::tuple<ColumnaChimenea, CasoCantidad>> Casos212() {
  const ColumnaChimenea columnas[] = {{4, "duce_altu", false}, {5, "duce_altu_pert", false},
                                      {6, "duce_dint", false}, {7, "duce_vfg", true},
                                      {10, "duce_gavo", true}, {11, "duce_tms", true}};
  std::vector<std::tuple<ColumnaChimenea, CasoCantidad>> casos;
  for (const ColumnaChimenea& c : columnas)
    for (const CasoCantidad& caso : c.comoTexto
                                        ? Casos_Cantidad_Con({{"⏎", "", "", ""},
                                                              {"x5", "", "", "Escriba un número o ND"},
                                                              {"1e3", "1", "1", "Escriba un número o ND"}})
                                        : Casos_Cantidad_Con({{"⏎", "", "", "renglones incompletos"}}))
      casos.emplace_back(c, caso);
  return casos;
}

class CantidadTecleada212 : public Tabla212,
                            public ::testing::WithParamInterface<std::tuple<ColumnaChimenea, CasoCantidad>> {
};

TEST_P(CantidadTecleada212, SeGuardaLoTecleado) {
  const auto [columna, caso] = GetParam();
  auto* forma = dynamic_cast<sec2::frmSec2_12*>(core::Abre_Forma(QStringLiteral("frmSec2_12")));
  ASSERT_NE(forma, nullptr);
  forma->show();
  ui::FlexGrid& g = *forma->mshGrid;
  Renglon212 f = Chimenea(QStringLiteral("Ducto 1"), QStringLiteral("1"), QStringLiteral("1"));
  f[columna.col].clear();
  for (int c = 1; c < sec2::kColumnas212; ++c) g.SetTextMatrix(1, c, f[c]);
  const QString campo = QString::fromLatin1(columna.campo);
  const bool comoTexto = columna.comoTexto;
  Verifica_Caso_Cantidad(ui,
                         {&g, 1, columna.col,
                          [forma] {
                            if (forma->Text1->isVisible()) QTest::keyClick(forma->Text1, Qt::Key_Escape);
                          },
                          [forma] { forma->cmdGuardar->Click(); },
                          [this, campo, comoTexto] {
                            QStringList guardado;
                            auto rs = Base().OpenRecordset(
                                QStringLiteral("SELECT %1 FROM DUCTEMI WHERE duce_clve_sis = ?").arg(campo),
                                {Clave()}, db::dbOpenSnapshot);
                            for (; !rs.Eof(); rs.MoveNext()) {
                              const QString v = core::Texto_Campo(rs.Fields(0).Value());
                              // An empty text column of a stored row is no stored quantity.
                              if (!(comoTexto && v.isEmpty())) guardado << v;
                            }
                            return guardado;
                          }},
                         caso);
}

INSTANTIATE_TEST_SUITE_P(Teclas, CantidadTecleada212, ::testing::ValuesIn(Casos212()), [](const auto& info) {
  return std::string(std::get<0>(info.param).campo) + "_" + std::to_string(info.index);
});

// Two stacks with no velocity, no temperature and low heights: one at process 1 ("1") and one at
// process 2 ("11"), both fed by the small boiler of process 1. Process 3 ("31") has neither.
TEST_F(Tabla212, LaGuardaRegistraLosCriteriosSobreLoGuardado) {
  Base().Execute(QStringLiteral("UPDATE DESCPRO SET depro_subn = '11' WHERE depro_ptem = 2"), {}, db::dbFailOnError);
  Equipo(1, QStringLiteral("028"), 10.0, QStringLiteral("26"));
  for (int id : {61, 71, 210, 72, 73, 74, 75, 208, 76, 81}) Criterio(id);
  ui.ToleraMensajes(true);
  auto* forma = dynamic_cast<sec2::frmSec2_12*>(core::Abre_Forma(QStringLiteral("frmSec2_12")));
  ASSERT_NE(forma, nullptr);
  ui::FlexGrid& g = *forma->mshGrid;
  forma->cmdAgregar->Click();
  for (int r : {1, 2}) {
    Renglon212 f = Chimenea(QStringLiteral("Ducto %1").arg(r), r == 1 ? QStringLiteral("1") : QStringLiteral("11"),
                        QStringLiteral("1"));
    f[4] = QStringLiteral("4");
    f[5] = QStringLiteral("5");
    f[6] = QStringLiteral("0.05");
    f[7] = QStringLiteral("0");
    f[10] = QStringLiteral("0");
    f[11] = QStringLiteral("ND");
    for (int c = 1; c < sec2::kColumnas212; ++c) g.SetTextMatrix(r, c, f[c]);
  }
  forma->cmdGuardar->Click();
  ASSERT_EQ(sec2::Lee_Chimeneas(Base(), Clave()).size(), 2u);
  EXPECT_EQ(Resultado(61, "ctre_ok"), "0");
  EXPECT_TRUE(Resultado(61, "ctre_msj").contains(QStringLiteral("emisión: 31,"))) << Resultado(61, "ctre_msj").toStdString();
  EXPECT_EQ(Resultado(71, "ctre_ok"), "0");
  EXPECT_TRUE(Resultado(71, "ctre_msj").contains(QStringLiteral("emisión 1, 11 de")));
  EXPECT_EQ(Resultado(210, "ctre_ok"), "1");  // both stacks exempt
  EXPECT_EQ(Resultado(72, "ctre_ok"), "0");
  // The exempt point "1" leaves the lists of 73, 74 and 208; "11" stays.
  EXPECT_EQ(Resultado(73, "ctre_ok"), "0");
  EXPECT_TRUE(Resultado(73, "ctre_msj").contains(QStringLiteral("puntos: 11.")));
  EXPECT_FALSE(Resultado(73, "ctre_msj").contains(QStringLiteral("1, 11")));
  EXPECT_EQ(Resultado(74, "ctre_ok"), "0");
  EXPECT_TRUE(Resultado(74, "ctre_msj").contains(QStringLiteral("puntos: 11.")));
  EXPECT_EQ(Resultado(75, "ctre_ok"), "1");
  EXPECT_EQ(Resultado(208, "ctre_ok"), "0");
  EXPECT_EQ(Resultado(76, "ctre_ok"), "0");
  EXPECT_TRUE(Resultado(76, "ctre_msj").contains(QStringLiteral("emisión: 31")));
  EXPECT_EQ(Resultado(81, "ctre_ok"), "1");
}

TEST_F(Tabla212, UnaTemperaturaEnElCeroAbsolutoFallaElCriterioDelGasto) {
  Inserta(QStringLiteral("INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem, duce_ndch, duce_altu, duce_altu_pert, "
                         "duce_dint, duce_vfg, duce_pdg, duce_fse, duce_gavo, duce_tms) "
                         "VALUES (?, 3, 'Horno', 20, 10, 1, '1', 760, 1, '0', '-273')"),
          {Clave()});
  const auto c = sec2::Evalua_Criterios_Chimeneas(Base(), Clave(), QString());
  EXPECT_FALSE(c.cumple81);
  EXPECT_EQ(c.gasto81, QStringList{QStringLiteral("31")});
}

TEST_F(Tabla212, DiametroEntreDecimoYDiezMetrosSalvoActividadesExentas) {
  const char* sql =
      "INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem, duce_ndch, duce_altu, duce_altu_pert, duce_dint) "
      "VALUES (?, ?, 'D', 20, 10, ?)";
  Inserta(QString::fromLatin1(sql), {Clave(), 1, 0.1});
  Inserta(QString::fromLatin1(sql), {Clave(), 2, 10.0});
  Inserta(QString::fromLatin1(sql), {Clave(), 3, 0.09});
  auto c = sec2::Evalua_Criterios_Chimeneas(Base(), Clave(), QStringLiteral("QU"));
  EXPECT_TRUE(c.aplica72);
  EXPECT_EQ(c.fallas72, 1);
  EXPECT_EQ(c.diametro72, QStringList{QStringLiteral("31")});
  c = sec2::Evalua_Criterios_Chimeneas(Base(), Clave(), QStringLiteral("LQ"));
  EXPECT_FALSE(c.aplica72);
  EXPECT_EQ(c.fallas72, 0);
}

}  // namespace
}  // namespace zqv::pruebas
