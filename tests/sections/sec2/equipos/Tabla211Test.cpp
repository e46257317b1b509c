// Table 2.1.1: its blocks stored and read back, the row completeness tests, the save's checks
// through the form, the fuel-quantity editor and the fuel, time and capacity criteria.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/equipos/FormasEquipos.h"
#include "sections/sec2/equipos/datos/Tabla211.h"
#include "sections/sec2/equipos/frmSec2_11.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/CantidadesTecleadas.h"
#include "tests/support/Espera.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/Tecleo.h"

namespace zqv::pruebas {
namespace {

using sec2::Bloque211;
using sec2::Renglon211;

// Exercises table 2.1.1 both through its storage and criteria functions and through the form's
// grid, editors and save button. A block is one equipment with a grid row per fuel, and a row's
// cells use the grid's own column numbers, so Escribe can copy it across. Form cases write from
// row 3, the first below the headings, announce the expected messages to ui, save, and read the
// tables back with Procom and Conscomb. Criteria are read with Resultado and need their row
// inserted by Criterio before the save.
const QString kCaldera = QStringLiteral("028");       // emits and burns fuel
const QString kNoCombustion = QStringLiteral("162");  // emits, burns nothing

class Tabla211 : public BaseAbierta {
 protected:
  // Points 1 to 3 are shown as P1 to P3, so "P2" in a cell is stored as prco_ptem 2. P3 alone has
  // SI in depro_comb; the cases on criterion 62 leave it without equipment and expect it to be
  // named.
  void SetUp() override {
    BaseAbierta::SetUp();
    sec2::Registra_Formas_Equipos_Seccion2();
    for (int p : {1, 2, 3})
      Inserta(QStringLiteral(
                  "INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, "
                  "depro_comb) VALUES (?, 1, ?, ?, ?, ?)"),
              {Clave(), p, QStringLiteral("P%1").arg(p), QStringLiteral("Proceso %1").arg(p),
               p == 3 ? QStringLiteral("SI") : QStringLiteral("NO")});
  }
  void TearDown() override {
    // Edits a case leaves on screen are dropped with the form, which the next case opens anew.
    ui.ToleraMensajes(true);
    ui.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    ui::Forms::DescargaTodas();
    core::Registra_Forma(QStringLiteral("frmSec2_11"), {});
    // The German case changes the default of the whole process; without this the next cases could
    // format numbers with a comma.
    QLocale::setDefault(QLocale::c());
    BaseAbierta::TearDown();
  }

  QString Clave() const { return core::G().gsReporte[0]; }

  // An equipment row: key, point, hours, emission, capacity, unit, burner; fuel, quantity, unit.
  static Renglon211 Fila(const QString& equipo, const QString& punto,
                         const QString& horas = QStringLiteral("100"),
                         const QString& emision = QStringLiteral("C"),
                         const QString& capacidad = QStringLiteral("5"),
                         const QString& quemador = QStringLiteral("1"),
                         const QString& combustible = QString(), const QString& cantidad = QString(),
                         const QString& unidad = QString()) {
    Renglon211 r;
    // A blank cell is one space, which is also how Lee_Equipos gives back an empty capacity.
    // Columns not set below, such as the design capacity, keep it.
    r.fill(QStringLiteral(" "));
    r[sec2::kColEquipo211] = equipo;
    r[sec2::kColPunto211] = punto;
    r[sec2::kColHoras211] = horas;
    r[sec2::kColEmision211] = emision;
    r[sec2::kColCapacidad211] = capacidad;
    // The unit is set even for a row without a capacity, so a stored row can have its unit and a
    // NULL capacity, as the second one in the round trip case does.
    r[sec2::kColUnidadCap211] = QStringLiteral("MJ/h");
    r[sec2::kColQuemador211] = quemador;
    r[sec2::kColCombustible211] = combustible;
    r[sec2::kColCantidad211] = cantidad;
    r[sec2::kColUnidadComb211] = unidad;
    return r;
  }
  // The row is taken by value: the caller's stays as it was, and two fuels of one equipment can be
  // built from the same base row.
  static Renglon211 Combustible(Renglon211 r, const QString& tipo, const QString& cantidad,
                                const QString& unidad) {
    r[sec2::kColCombustible211] = tipo;
    r[sec2::kColCantidad211] = cantidad;
    r[sec2::kColUnidadComb211] = unidad;
    return r;
  }

  // One text per equipment, ordered by point. The loop bound of 8 has to follow the number of
  // columns selected, and NULL gets a mark of its own so it differs from an empty text.
  QStringList Procom() {
    auto rs = Base().OpenRecordset(
        QStringLiteral(
            "SELECT prco_ptem, prco_nomb, prco_o_eqac, prco_tieop, prco_temis, prco_cecc, prco_cecu, "
            "prco_db_estatus FROM PROCOM WHERE prco_clve_sis = ? ORDER BY prco_ptem"),
        {Clave()}, db::dbOpenSnapshot);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < 8; ++i)
        c << (rs.Fields(i).Value().isNull() ? QStringLiteral("<null>") : rs.Fields(i).Value().toString());
      filas << c.join(u'|');
    }
    rs.Close();
    return filas;
  }
  // Sorting by rowid gives the order in which the fuels were written, so a case can check that it
  // follows the grid. The quantity is the fourth field, which the typed-quantity cases cut out by
  // that position.
  QStringList Conscomb() {
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT comb_ptem, comb_tecom, comb_otro, comb_conc, comb_conu FROM CONSCOMB WHERE "
                       "comb_clve_sis = ? ORDER BY rowid"),
        {Clave()}, db::dbOpenSnapshot);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < 5; ++i)
        c << (rs.Fields(i).Value().isNull() ? QStringLiteral("<null>") : rs.Fields(i).Value().toString());
      filas << c.join(u'|');
    }
    rs.Close();
    return filas;
  }

  // The criterion starts as failed, so a 1 read later must come from the save.
  void Criterio(int numero) {
    Inserta(
        QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')"),
        {Clave(), numero});
  }
  QString Resultado(int numero, const char* columna) {
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT %1 FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?")
            .arg(QLatin1String(columna)),
        {Clave(), numero}, db::dbOpenSnapshot);
    const QString v = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
    rs.Close();
    return v;
  }

  sec2::frmSec2_11* Abre() {
    return dynamic_cast<sec2::frmSec2_11*>(core::Abre_Forma(QStringLiteral("frmSec2_11")));
  }
  // Writes a block's rows into the grid from row `fila` on, as the editors would.
  static void Escribe(ui::FlexGrid& g, int fila, const Renglon211& r) {
    // The first two columns are fixed and belong to the grid; the row's own cells 0 and 1 are not
    // copied.
    for (int c = 2; c < sec2::kColumnas211; ++c) g.SetTextMatrix(fila, c, r[c]);
  }

  ServicioUIGuionado ui;
};

TEST_F(Tabla211, BloquesVanYVuelvenConSuEstadoEnCeroYNumerosConPunto) {
  // A language whose decimal separator is the comma must not change what is stored or shown.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const Renglon211 caldera = Fila(kCaldera, QStringLiteral("P1 Proceso 1"), QStringLiteral("1500.5"),
                                  QStringLiteral("C"), QStringLiteral("2.25"), QStringLiteral("1"));
  // The boiler's equipment columns repeat in both rows of its block and just the fuel differs.
  // That gives one PROCOM row and two CONSCOMB rows.
  const std::vector<Bloque211> bloques = {
      {Combustible(caldera, QStringLiteral("GN"), QStringLiteral("10.5"), QStringLiteral("m3")),
       Combustible(caldera, QStringLiteral("RO:Aserrín"), QStringLiteral("3"), QStringLiteral("ton"))},
      {Fila(QStringLiteral("326:Mi equipo: con dos puntos"), QStringLiteral("P2"), QStringLiteral("40"),
            QStringLiteral("F"), QStringLiteral(" "), QStringLiteral(" "))}};
  // A row left at an earlier status and one added elsewhere without status: both replaced.
  Inserta(
      QStringLiteral(
          "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_db_estatus) VALUES (?, 1, 'x', 0)"),
      {Clave()});
  Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb) VALUES (?, 3, 'y')"),
          {Clave()});

  sec2::Guarda_Equipos(Base(), Clave(), bloques);
  // The report's old rows are gone, including the one of point 3, which no block mentions: the
  // save replaces the whole set. "326:Mi equipo: con dos puntos" splits at the first colon, so the
  // rest keeps its own colon in prco_o_eqac. MJ/h is stored as 27 and the blank capacity as NULL.
  EXPECT_EQ(Procom().join(u'\n').toStdString(),
            "1|028||1500.5|C|2.25|27|0\n2|326|Mi equipo: con dos puntos|40|F|<null>|27|0");
  // The fuel text splits in the same way, into RO and Aserrín; m3 is stored as 8 and ton as 3.
  EXPECT_EQ(Conscomb(), QStringList({"1|GN|<null>|10.5|8", "1|RO|Aserrín|3|3"}));

  const auto leidos = sec2::Lee_Equipos(Base(), Clave());
  ASSERT_EQ(leidos.size(), 2u);
  ASSERT_EQ(leidos[0].size(), 2u);
  EXPECT_EQ(leidos[0][0][sec2::kColPunto211], "P1");
  EXPECT_EQ(leidos[0][0][sec2::kColHoras211], "1500.5");
  EXPECT_EQ(leidos[0][0][sec2::kColCapacidad211], "2.25");
  EXPECT_EQ(leidos[0][0][sec2::kColUnidadCap211], "MJ/h");
  EXPECT_EQ(leidos[0][1][sec2::kColCombustible211], "RO:Aserrín");
  EXPECT_EQ(leidos[0][0][sec2::kColCantidad211], "10.5");
  EXPECT_EQ(leidos[1][0][sec2::kColEquipo211], "326:Mi equipo: con dos puntos");
  EXPECT_EQ(leidos[1][0][sec2::kColCapacidad211], " ");
}

// The save must be all or nothing. The first block is valid and carries new hours and a new fuel,
// so if its writes outlived the failure of the second, 999 or DI would appear in the lists
// compared.
TEST_F(Tabla211, UnBloqueRechazadoDejaIntactoLoGuardado) {
  const Renglon211 caldera = Fila(kCaldera, QStringLiteral("P1"));
  sec2::Guarda_Equipos(Base(), Clave(),
                       {{Combustible(caldera, QStringLiteral("GN"), QStringLiteral("1"), QString())}});
  const QStringList antes = Procom();
  const QStringList combustiblesAntes = Conscomb();

  struct Caso {
    const char* nombre;
    Renglon211 segundo;
  };
  Renglon211 valorRechazado = Fila(kNoCombustion, QStringLiteral("P2"));
  valorRechazado[sec2::kColEmision211] = QStringLiteral("CF");  // longer than the column takes
  // Two kinds of failure: P9 matches no process, while the other row has a known point and a value
  // the database refuses.
  const Caso casos[] = {{"proceso desconocido", Fila(kNoCombustion, QStringLiteral("P9"))},
                        {"valor rechazado", valorRechazado}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Renglon211 cambiada = Combustible(caldera, QStringLiteral("DI"), QStringLiteral("2"), QString());
    cambiada[sec2::kColHoras211] = QStringLiteral("999");
    EXPECT_THROW(sec2::Guarda_Equipos(Base(), Clave(), {{cambiada}, {c.segundo}}), sec2::ErrorGuardado211);
    EXPECT_EQ(Procom(), antes);
    EXPECT_EQ(Conscomb(), combustiblesAntes);
  }
}

TEST_F(Tabla211, CeldasFaltantesSegunElTipoDeEquipo) {
  struct Caso {
    const char* nombre;
    Renglon211 fila;
    std::vector<int> equipo;
    std::vector<int> combustible;
  };
  using namespace sec2;
  // For 028 the equipment test asks for the capacity alone: the boiler without point, hours or
  // type passes, and without capacity it does not. Other equipment needs key, point, hours and
  // emission type but no capacity. A key that ends in a colon, 326: or 340:, lacks its text and
  // counts as missing. With text of its own, 028 is no longer combustion equipment, so its blank
  // capacity is accepted and its blank point is not.
  const Caso casos[] = {
      {"todo vacío",
       Fila(" ", " ", " ", " ", " ", " "),
       {kColEquipo211, kColPunto211, kColHoras211, kColEmision211},
       {}},
      {"caldera sin punto, horas ni tipo", Fila(kCaldera, " ", " ", " ", "5", "1", "GN", "1"), {}, {}},
      {"caldera sin capacidad", Fila(kCaldera, "P1", "1", "C", " ", "1", "GN", "1"), {kColCapacidad211}, {}},
      {"caldera sin quemador ni combustible",
       Fila(kCaldera, "P1", "1", "C", "5", " "),
       {},
       {kColQuemador211, kColCombustible211, kColCantidad211}},
      {"quemador otro sin texto",
       Fila(kCaldera, "P1", "1", "C", "5", "340:", "GN", "1"),
       {},
       {kColQuemador211}},
      {"clave con dos puntos sin texto", Fila("326:", "P1", "1", "C"), {kColEquipo211}, {}},
      {"equipo propio: no es de combustión",
       Fila("028:Caldera propia", " ", "1", "C", " "),
       {kColPunto211},
       {}},
      {"sin combustión completo", Fila(kNoCombustion, "P1", "1", "A", " ", " "), {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Faltantes_Equipo(Base(), c.fila), c.equipo);
    EXPECT_EQ(Faltantes_Combustible(Base(), c.fila), c.combustible);
  }
}

TEST_F(Tabla211, LaFormaGuardaUnEquipoConDosCombustiblesYLoRecargaEnUnBloque) {
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  ui::FlexGrid& g = *f->mshGrid;
  ASSERT_EQ(g.Rows(), 4);
  const Renglon211 caldera = Fila(kCaldera, QStringLiteral("P1"));
  Escribe(g, 3, Combustible(caldera, QStringLiteral("GN"), QStringLiteral("10"), QStringLiteral("m3")));
  // The insertion takes no arguments, so the cursor is first placed on the fuel cell of the
  // equipment concerned.
  g.SetRow(3);
  g.SetCol(sec2::kColCombustible211);
  f->Inserta_Renglon_Combustible();
  ASSERT_EQ(g.Rows(), 5);
  // The new row came in at 3 and moved GN down to 4, so DI stands first in the grid and is stored
  // first.
  Escribe(g, 3, Combustible(caldera, QStringLiteral("DI"), QStringLiteral("4"), QStringLiteral("ton")));
  f->cmdGuardar->Click();
  EXPECT_TRUE(ui.TextosDeMensajes().isEmpty()) << ui.TextosDeMensajes().join(u'\n').toStdString();
  EXPECT_EQ(Conscomb(), QStringList({"1|DI|<null>|4|3", "1|GN|<null>|10|8"}));
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.TextMatrix(3, sec2::kColPunto211), "P1");
  EXPECT_EQ(g.TextMatrix(4, sec2::kColPunto211), "P1");
  EXPECT_EQ(g.TextMatrix(4, sec2::kColCombustible211), "GN");
  EXPECT_EQ(g.FixedCols(), 2);
}

TEST_F(Tabla211, DatosRepetidosDetienenElGuardado) {
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  ui::FlexGrid& g = *f->mshGrid;
  Escribe(g, 3, Fila(kNoCombustion, QStringLiteral("P1")));
  f->Agrega_Equipo();
  Escribe(g, g.Rows() - 1, Fila(kNoCombustion, QStringLiteral("P1")));
  ui.EsperaMensaje(QStringLiteral("Se detectaron datos repetidos"));
  f->cmdGuardar->Click();
  EXPECT_TRUE(Procom().isEmpty());
}

// Blocks sharing a point: each one with a later twin is marked as repeated, the last of its group
// as the twin, a lone point stays unmarked, and the cursor ends on the twin of the group whose
// last-but-one block comes latest.
TEST_F(Tabla211, PuntosRepetidosSeMarcanPorGrupo) {
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  ui::FlexGrid& g = *f->mshGrid;
  // P1 is in blocks 0, 2 and 5, P2 in 1 and 4, P3 in 3 alone. The last block but one is 2 for P1
  // and 1 for P2, so P1 decides the cursor and it ends on block 5.
  const QStringList puntos = {"P1", "P2", "P1", "P3", "P2", "P1"};
  std::vector<int> filas;
  for (int b = 0; b < puntos.size(); ++b) {
    if (b > 0) f->Agrega_Equipo();
    filas.push_back(g.Rows() - 1);
    Escribe(g, filas.back(), Fila(kNoCombustion, puntos[b]));
  }
  ui.EsperaMensaje(QStringLiteral("Se detectaron datos repetidos"));
  f->cmdGuardar->Click();
  EXPECT_TRUE(Procom().isEmpty());
  // The cursor is checked before the colours, since reading a cell's colour moves it.
  EXPECT_EQ(g.Row(), filas[5]);
  EXPECT_EQ(g.Col(), sec2::kColPunto211);
  const long repetido = 14154201, gemelo = 0x80000018;
  const std::vector<long> esperados = {repetido, repetido, repetido, 0, gemelo, gemelo};
  for (size_t b = 0; b < filas.size(); ++b) {
    g.SetRow(filas[b]);
    g.SetCol(sec2::kColPunto211);
    // Zero stands for no mark: the lone block is checked for not having the repeated colour,
    // because its ordinary colour is not at issue.
    if (esperados[b] == 0)
      EXPECT_NE(g.CellBackColor(), repetido) << b;
    else
      EXPECT_EQ(g.CellBackColor(), esperados[b]) << b;
  }
}

// The unknown point that makes Guarda_Equipos throw ends here in a message to the user, with
// nothing stored.
TEST_F(Tabla211, UnPuntoSinProcesoSeRechazaConMensaje) {
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  Escribe(*f->mshGrid, 3, Fila(kNoCombustion, QStringLiteral("P9")));
  ui.EsperaMensaje(QStringLiteral("no corresponde a ningún proceso"));
  f->cmdGuardar->Click();
  EXPECT_TRUE(Procom().isEmpty());
}

// The number cells show a stored value as it was typed (no mask rounds it), and the key that
// opens the editor is its first key: 7 then 5 is 75, not 7.5.
TEST_F(Tabla211, LasCantidadesSeEscribenComoSeTeclean) {
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  f->show();
  ui::FlexGrid& g = *f->mshGrid;
  ui.ToleraMensajes(true);
  Teclea_En_Celda(ui, g, 3, sec2::kColCantidad211, QStringLiteral("75"));
  ASSERT_TRUE(f->Text2->isVisible());
  EXPECT_EQ(g.TextMatrix(3, sec2::kColCantidad211), "75");
  QTest::keyClick(f->Text2, Qt::Key_Escape);
  g.SetTextMatrix(3, sec2::kColCantidad211, QStringLiteral("0.00005"));
  // The sign stands for the Enter key: it opens the editor on the stored text, and 0.00005 must
  // not turn into an exponent or lose digits.
  Teclea_En_Celda(ui, g, 3, sec2::kColCantidad211, QStringLiteral("⏎"));
  EXPECT_EQ(f->Text2->Text(), "0.00005");
  QTest::keyClick(f->Text2, Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(3, sec2::kColCantidad211), "0.00005");
  // The hours of a year end at 8784: the key that passes them is told so and stays, so the save
  // refuses the whole number rather than keep 900.
  g.SetTextMatrix(3, sec2::kColHoras211, QString());
  const Tecleo t = Teclea_En_Celda(ui, g, 3, sec2::kColHoras211, QStringLiteral("9000"));
  EXPECT_TRUE(t.mensajes.contains(QStringLiteral("mayor que 8784"))) << t.mensajes.toStdString();
  EXPECT_EQ(g.TextMatrix(3, sec2::kColHoras211), "9000");
}

// Every quantity column of the table: hours, design and operating capacity, fuel consumed. The
// hours and the design capacity of a combustion unit may stay blank: stored empty, never as 0.
struct ColumnaEquipo {
  int col;
  const char* campo;  // of PROCOM; empty for the fuel's quantity in CONSCOMB
  bool opcional;
};

// gtest finds this by the argument's type and uses it in failure messages; without it the struct
// would be printed as raw bytes.
void PrintTo(const ColumnaEquipo& c, std::ostream* os) {
  *os << "columna " << c.col << " (" << (*c.campo ? c.campo : "CONSCOMB") << ")";
}

// Pairs each column with its typing cases. Hours and design capacity add Enter alone, which leaves
// them blank, and hours also add a 20-digit number that stops at 12345 with the message about
// 8784. Operating capacity and fuel quantity pass an empty list, since blank is not allowed there.
std::vector<std::tuple<ColumnaEquipo, CasoCantidad>> Casos211() {
  const ColumnaEquipo columnas[] = {{sec2::kColHoras211, "prco_tieop", true},
                                    {sec2::kColDiseno211, "prco_ccde", true},
                                    {sec2::kColCapacidad211, "prco_cecc", false},
                                    {sec2::kColCantidad211, "", false}};
  std::vector<std::tuple<ColumnaEquipo, CasoCantidad>> casos;
  for (const ColumnaEquipo& c : columnas)
    for (const CasoCantidad& caso :
         c.col == sec2::kColHoras211
             ? Casos_Cantidad_Con({{"⏎", "", "", ""}, {"12345678901234567890", "12345", "", "mayor que 8784"}})
         : c.opcional ? Casos_Cantidad_Con({{"⏎", "", "", ""}})
                      : Casos_Cantidad_Con({}))
      casos.emplace_back(c, caso);
  return casos;
}

class CantidadTecleada211 : public Tabla211,
                            public ::testing::WithParamInterface<std::tuple<ColumnaEquipo, CasoCantidad>> {};

TEST_P(CantidadTecleada211, SeGuardaLoTecleado) {
  const auto [columna, caso] = GetParam();
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  f->show();
  ui::FlexGrid& g = *f->mshGrid;
  Renglon211 r =
      Fila(kCaldera, QStringLiteral("P1"), QStringLiteral("100"), QStringLiteral("C"), QStringLiteral("5"),
           QStringLiteral("1"), QStringLiteral("GN"), QStringLiteral("10"), QStringLiteral("m3"));
  // The rest of the row is complete, so if the save is refused, the typed cell is the reason.
  r[columna.col] = QString();
  Escribe(g, 3, r);
  const QString campo = QString::fromLatin1(columna.campo);
  // Verifica_Caso_Cantidad gets the cell with three actions: leave the editor if it is open, save
  // the form, and list the stored quantities. An empty list means that no quantity was stored,
  // either because the save was refused or because an optional column is NULL.
  Verifica_Caso_Cantidad(ui,
                         {&g, 3, columna.col,
                          [f] {
                            if (f->Text2->isVisible()) QTest::keyClick(f->Text2, Qt::Key_Escape);
                          },
                          [f] { f->cmdGuardar->Click(); },
                          [this, campo] {
                            QStringList cantidades;
                            if (campo.isEmpty()) {
                              for (const QString& c : Conscomb()) cantidades << c.section(u'|', 3, 3);
                              return cantidades;
                            }
                            auto rs = Base().OpenRecordset(
                                QStringLiteral("SELECT %1 FROM PROCOM WHERE prco_clve_sis = ?").arg(campo),
                                {Clave()}, db::dbOpenSnapshot);
                            // An empty optional quantity of a stored row is no stored quantity.
                            for (; !rs.Eof(); rs.MoveNext())
                              if (!rs.Fields(0).Value().isNull())
                                cantidades << core::Texto_Campo(rs.Fields(0).Value());
                            return cantidades;
                          }},
                         caso);
}

// Test names must be unique and made of letters, digits and underscores: the field name tells the
// column, comb_conc replaces its empty name, and the index separates the cases.
INSTANTIATE_TEST_SUITE_P(Teclas, CantidadTecleada211, ::testing::ValuesIn(Casos211()), [](const auto& info) {
  const char* campo = std::get<0>(info.param).campo;
  return std::string(*campo ? campo : "comb_conc") + "_" + std::to_string(info.index);
});

// The design capacity is typed in its own column beside the emission type and stored, so a table
// filled through the form can pass the capacity (57) and fuel-against-capacity (68) checks.
TEST_F(Tabla211, LaCapacidadDeDisenoSeCapturaYCumpleLosCriterios57y68) {
  for (int id : {57, 68}) Criterio(id);
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  f->show();
  ui::FlexGrid& g = *f->mshGrid;
  // A width of 0 would hide the column, and the capacity could not be typed.
  EXPECT_GT(g.ColWidth(sec2::kColDiseno211), 0);
  EXPECT_EQ(g.TextMatrix(0, sec2::kColDiseno211), QStringLiteral("Capacidad de Diseño del equipo"));
  EXPECT_EQ(g.TextMatrix(2, sec2::kColDiseno211), QStringLiteral("Cantidad"));
  Escribe(
      g, 3,
      Fila(kCaldera, QStringLiteral("P1"), QStringLiteral("100"), QStringLiteral("C"), QStringLiteral("5"),
           QStringLiteral("1"), QStringLiteral("GN"), QStringLiteral("10"), QStringLiteral("m3")));
  ui.ToleraMensajes(true);
  // Enter after the emission type lands in the design capacity, then in the operating capacity.
  Teclea_En_Celda(ui, g, 3, sec2::kColDiseno211, QStringLiteral("12.5⏎"));
  EXPECT_EQ(g.Col(), sec2::kColCapacidad211);
  f->cmdGuardar->Click();
  auto rs = Base().OpenRecordset(QStringLiteral("SELECT prco_ccde FROM PROCOM WHERE prco_clve_sis = ?"),
                                 {Clave()}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_DOUBLE_EQ(rs.Fields(0).Value().toDouble(), 12.5);
  rs.Close();
  EXPECT_EQ(g.TextMatrix(3, sec2::kColDiseno211), QStringLiteral("12.5"));
  EXPECT_EQ(Resultado(57, "ctre_ok"), "1");
  // 12.5 MJ/h for 100 h burns at most 32 m3 of natural gas: 10 m3 pass.
  EXPECT_EQ(Resultado(68, "ctre_ok"), "1");
}

TEST_F(Tabla211, HorasAnualesPorSemanasYAnioBisiestoDelReporte) {
  struct Caso {
    const char* semanas;
    int anio;
    int lunesViernes;
    int sabado;
    int domingo;
    double esperadas;
    double horas;
    bool excede;
  };
  // 52 weeks count as 52.15, or 52.29 in a leap year; the other figures are used as written, even
  // 52.15 in 2016. Eight hours on weekdays and Saturday are 5 x 8 + 8 = 48 a week: 48 x 52.15 =
  // 2503.2 and 48 x 52.29 = 2509.92. Round the clock is 168 a week, 8761.2 or 8784.72. An
  // equipment that works exactly the limit does not exceed it, and with 0 weeks there is no limit
  // to exceed.
  const Caso casos[] = {
      {"52", 2015, 8, 8, 0, 2503.2, 2600, true},      {"52", 2015, 8, 8, 0, 2503.2, 2503, false},
      {"52", 2016, 8, 8, 0, 2509.92, 2509.92, false}, {"52.15", 2016, 8, 8, 0, 2503.2, 2509, true},
      {"52.29", 2015, 8, 8, 0, 2509.92, 2509, false}, {"52", 2015, 24, 24, 24, 8761.2, 8784, true},
      {"52", 2016, 24, 24, 24, 8784.72, 8784, false}, {"0", 2015, 24, 24, 24, 0, 8784, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.semanas) + " " + std::to_string(c.anio) + " " + std::to_string(c.horas));
    Base().Execute(QStringLiteral("DELETE FROM CTTRACED"), db::dbFailOnError);
    Base().Execute(QStringLiteral("DELETE FROM PROCOM"), db::dbFailOnError);
    Inserta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_lvh, ctcd_sh, ctcd_dh, ctcd_sema) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {Clave(), QString::number(c.lunesViernes), QString::number(c.sabado), QString::number(c.domingo),
             QString::fromLatin1(c.semanas)});
    // The equipment is stored at point 2, and the check reports it by the process's text, P2.
    Inserta(QStringLiteral("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_tieop) VALUES (?, 2, ?)"),
            {Clave(), c.horas});
    EXPECT_NEAR(sec2::Horas_Anuales_Establecimiento(Base(), Clave(), c.anio), c.esperadas, 1e-6);
    EXPECT_EQ(sec2::Equipos_Con_Exceso_Horas(Base(), Clave(), c.anio),
              c.excede ? QStringList{QStringLiteral("P2")} : QStringList{});
  }
}

TEST_F(Tabla211, CriteriosDeCombustiblesCapacidadQuemadorYProcesos) {
  // GN and LP count as declared, the second from an SA row, but DI does not, as its row is SE. The
  // grid burns GN and DI, so LP is declared and not used, and DI is used and not declared: one
  // message for each.
  Inserta(
      QStringLiteral(
          "INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum) VALUES (?, 1, 'PP', 'GN')"),
      {Clave()});
  Inserta(
      QStringLiteral(
          "INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum) VALUES (?, 2, 'SA', 'LP')"),
      {Clave()});
  Inserta(
      QStringLiteral(
          "INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum) VALUES (?, 3, 'SE', 'DI')"),
      {Clave()});
  for (int id : {52, 209, 55, 57, 60, 62}) Criterio(id);
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  ui::FlexGrid& g = *f->mshGrid;
  Escribe(g, 3,
          Fila(kCaldera, QStringLiteral("P1"), QStringLiteral("10"), QStringLiteral("C"), QStringLiteral("5"),
               QStringLiteral("1"), QStringLiteral("GN"), QStringLiteral("1"), QStringLiteral("m3")));
  f->Inserta_Renglon_Combustible();
  g.SetTextMatrix(3, sec2::kColCombustible211, QStringLiteral("DI"));
  g.SetTextMatrix(3, sec2::kColCantidad211, QStringLiteral("2"));
  ui.EsperaMensaje(QStringLiteral("combustibles LP, ya que"));
  ui.EsperaMensaje(QStringLiteral("Tabla 2.1.1: DI, no coinciden"));
  ui.EsperaMensaje(QStringLiteral("capacidad de diseño"));
  // P3 has SI in depro_comb but no equipment in the grid.
  ui.EsperaMensaje(QStringLiteral("los puntos: P3, declarados"));
  f->cmdGuardar->Click();
  EXPECT_EQ(Resultado(52, "ctre_ok"), "0");
  EXPECT_EQ(Resultado(55, "ctre_ok"), "1");
  EXPECT_EQ(Resultado(55, "ctre_msj"), core::kCriterioCorrecto);
  EXPECT_EQ(Resultado(60, "ctre_ok"), "1");
  EXPECT_EQ(Resultado(62, "ctre_ok"), "0");
  EXPECT_TRUE(Resultado(62, "ctre_msj").contains(QStringLiteral("puntos: P3,")));
}

}  // namespace
}  // namespace zqv::pruebas

namespace zqv::pruebas {
namespace {

TEST_F(Tabla211, ElSelectorDeTipoDeEmisionEscribeEnLaCelda) {
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  f->show();
  ui::FlexGrid& g = *f->mshGrid;
  g.SetRow(3);
  g.SetCol(sec2::kColEmision211);
  // Key events act on the grid's current cell, so row, column and focus are set before the first
  // key.
  g.setFocus();
  // A typed C or F goes straight in, upper case.
  QTest::keyClick(&g, Qt::Key_F);
  EXPECT_EQ(g.TextMatrix(3, sec2::kColEmision211), "F");
  EXPECT_EQ(f->Selector_Tipo_Emision(), nullptr);
  // Enter opens the picker on the cell's letter; Enter on "A Cielo Abierto" writes A and moves on.
  QTest::keyClick(&g, Qt::Key_Return);
  sec2::frmSec2_11Pop1* pop = f->Selector_Tipo_Emision();
  ASSERT_NE(pop, nullptr);
  ASSERT_TRUE(pop->Visible());
  // The option may be selected after the picker appears, so the case waits for it; the expectation
  // that follows reports a wait that ran out.
  zqv::pruebas::Hasta([&] { return pop->optTipo[1]->Value(); });
  EXPECT_TRUE(pop->optTipo[1]->Value());
  EXPECT_TRUE(core::G().gsSeleccion[0].isEmpty());
  QTest::keyClick(pop->optTipo[2], Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(3, sec2::kColEmision211), "A");
  EXPECT_EQ(g.Col(), sec2::kColEmision211 + 1);
  // The picker is hidden and not destroyed, so the same pointer can still be asked.
  EXPECT_FALSE(pop->Visible());
}

TEST_F(Tabla211, UnaTablaVaciaPreguntaYNoGuardaNada) {
  Criterio(62);
  sec2::frmSec2_11* f = Abre();
  ASSERT_NE(f, nullptr);
  // Yes lets the save go on: the criteria are still evaluated, hence the second message about P3,
  // but no equipment is stored and the blank row stays.
  ui.EsperaMensaje(QStringLiteral("Se detectaron renglones incompletos"), ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("los puntos: P3, declarados"));
  f->cmdGuardar->Click();
  EXPECT_TRUE(Procom().isEmpty());
  EXPECT_EQ(f->mshGrid->Rows(), 4);
}

}  // namespace
}  // namespace zqv::pruebas

namespace zqv::pruebas {
namespace {

TEST(EquipoDeControl, ReconoceClavesYTextosPropios) {
  struct Caso {
    const char* celda;
    bool control;
  };
  // 049 is known by its key. 326 is decided by the text that follows: cyclone, bag filter and wet
  // scrubber count as control equipment, a boiler does not.
  const Caso casos[] = {
      {"049", true},  {"326:Ciclón", true},  {"326:Filtro de mangas", true}, {"326:Lavador húmedo", true},
      {"028", false}, {"326:Caldera", false}};
  // The list is shared by all the calls, and each recognised cell is added to it; 028 and
  // 326:Caldera leave no trace.
  QString lista;
  for (const Caso& c : casos)
    EXPECT_EQ(sec2::Es_Equipo_De_Control(QString::fromUtf8(c.celda), lista), c.control) << c.celda;
  // Entries are kept in lower case without accents or blanks: "326:Lavador húmedo" becomes
  // 326:lavadorhumedo.
  EXPECT_EQ(lista, "049, 326:ciclon, 326:filtrodemangas, 326:lavadorhumedo");
}

}  // namespace
}  // namespace zqv::pruebas
