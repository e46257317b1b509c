// The norm applicability engine on a fresh database whose norm catalogues hold only the rows
// each case writes: gates, capacity brackets, fuel states, start dates, parameter names, the
// differences between the table 2.2 and table 2.3 rules, and the check a table 2.2 save runs.
#include <gtest/gtest.h>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec2/FormasSeccion2.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/frmSec2_2.h"
#include "sections/sec2/normas/AplicabilidadNormas.h"
#include "sections/sec2/normas/CumplimientoNormativo.h"
#include "sections/sec2/normas/CriteriosTabla22.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

using sec2::AplicabilidadNormas;
using sec2::Desenlace;
using sec2::EquipoPunto;
using sec2::PerfilNormas;

// Apostrophes in the keys: every value reaches the database bound.
const QString kClave = QStringLiteral("K'1");
// Fills gsReporte[1] and keys the rows of ESTABLE and DIRECCION, while kClave fills gsReporte[0]
// and goes into the *_clve_sis columns. Swapping the two would make the lookups find nothing.
const QString kNRA = QStringLiteral("N'1");
// The two profiles every comparison runs through: C carries the rules of table 2.2 and E those of
// table 2.3.
constexpr auto C = PerfilNormas::Cumplimiento;
constexpr auto E = PerfilNormas::Emisiones;

// Turns an outcome into text so that EXPECT_STREQ prints a readable name when a case fails. The
// switch has no default, which lets a compiler warn when an enumerator is added and not named
// here.
const char* Nombre(Desenlace d) {
  switch (d) {
    case Desenlace::NoAplica:
      return "NoAplica";
    case Desenlace::SinParametros:
      return "SinParametros";
    case Desenlace::Completo:
      return "Completo";
    case Desenlace::Incompleto:
      return "Incompleto";
  }
  // Reached only by a value outside the four enumerators; without it the function would run off
  // its end.
  return "?";
}

// Shared ground for the engine tests. gtest builds a new fixture object for each test, so the
// temporary folder, the scripted UI service and the type counter start afresh and no case sees
// rows written by another.
class Normas : public ::testing::Test {
 protected:
  // The order matters: the folder must be valid before its database is opened, the globals are
  // reset before they are filled, and the catalogues are emptied before the base rows go in. A
  // failed ASSERT here makes gtest skip the test body, though TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    // Ejecuta, Valor and Motor all work on this one global handle, so nothing below can run before
    // it is open.
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsReporte[0] = kClave;
    g.gsReporte[1] = kNRA;
    // Matches the esta_anio '2013' written to ESTABLE further down.
    g.gnAnioReporte = 2013;
    // "QV" is in the default subsector list of Tipo, so a type written without an explicit list
    // falls within the activity; a test shuts that gate by passing "5N" or by changing this
    // global.
    g.gsActividad = QStringLiteral("QV");
    // Table names cannot be bound as parameters, so they are joined to the statement from these
    // literals. Emptying the catalogues means that a requirement found by the engine comes from a
    // row the test wrote.
    for (const char* t : {"CATEQGEN", "CATUNID", "CATCOMBUS", "CATEQNORMA", "CATNOROF", "CATNOMEM", "NOM39",
                          "NOM40", "NOM43", "NOM46", "NOM97", "NOM105", "NOM121", "NOM137",
                          "NOM98_ANTESDE2005", "NOM98_DESPUESDE2005", "NOM85EXIST", "NOM85NUEVO"})
      Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // Unit keys follow the order of the list: 1 cc, 2 GJ/h, 3 MJ/h, 4 Kcal/h, 5 "Otra unidad", 6
    // lb/h. The tests pass these numbers to Equipo, so a new unit belongs at the end.
    int u = 0;
    for (const char* abre : {"cc", "GJ/h", "MJ/h", "Kcal/h", "Otra unidad", "lb/h"})
      Ejecuta("INSERT INTO CATUNID (ctun_clve, ctun_abre) VALUES (?, ?)", {QString::number(++u), abre});
    // One fuel for each plain physical state, one with a compound state and one with "NA". The
    // tests choose a state through the fuel id, for example "DI" for liquids.
    for (auto [id, estado] : {std::pair{"GN", "Gaseosos"},
                              {"DI", "Líquidos"},
                              {"CA", "Sólidos"},
                              {"GO", "Sólidos, Líquidos"},
                              {"LP", "NA"}})
      Ejecuta("INSERT INTO CATCOMBUS (ctcb_id, ctcb_esfi1) VALUES (?, ?)", {id, estado});
    // Key 13 alone does not make the combustion norm apply: the edition in the description counts
    // too, as BracketYEstadoFisico shows by changing 2011 to 1994. The same text is printed in the
    // findings.
    Ejecuta("INSERT INTO CATNOROF (ctno_clve, ctno_desc) VALUES (13, 'NOM-085-KAMBIROT-2011')");
    Ejecuta("INSERT INTO CATNOROF (ctno_clve, ctno_desc) VALUES (2, 'NOM-043-KAMBIROT-1993')");
    // Keys run from 2 to 8 in list order and the tests report parameters by these numbers, so
    // inserting a name in the middle would silently change what they report.
    int p = 0;
    for (const char* param : {"Partículas", "SO2", "Nieblas de SO2", "NOx", "CO", "Benceno", "Otro"})
      Ejecuta("INSERT INTO CATEQNORMA (eqno_clve, eqno_normp, eqno_param) VALUES (?, 0, ?)",
              {++p + 1, param});  // 2 Partículas, 3 SO2, 4 Nieblas de SO2, 5 NOx, 6 CO, 7 Benceno, 8 Otro
    // The date is written day first. 15 June 2000 comes before the April 2012 cut, so a test that
    // does not call Inicio works with an existing source.
    Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, '2013', '15/06/2000')", {kNRA});
    // Findings name a point by depro_subn, so point 1 appears in messages as "P1" and not as 1.
    for (int punto : {1, 2, 3})
      Ejecuta("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn) VALUES (?, ?, ?)",
              {kClave, punto, QStringLiteral("P%1").arg(punto)});
  }

  // Forms are unloaded while the database is still open, so code that runs at unload can still
  // reach it. Then the base is closed and the globals are reset, which leaves no handle or
  // activity behind for the next test.
  void TearDown() override {
    servicio.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  // Values are bound through the list and not pasted into the text, which is what lets the keys
  // with apostrophes work. dbFailOnError asks for a failing statement to be raised here instead of
  // surfacing later as a puzzling result.
  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }
  // Gives the first column of the first row as text. A query without rows gives "<ninguno>", so a
  // missing row cannot be taken for an empty value.
  QString Valor(const QString& sql, const QVariantList& v = {}) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, v, db::dbOpenSnapshot);
    const QString t = rs.Eof() ? QStringLiteral("<ninguno>") : rs.Fields(0).Value().toString();
    rs.Close();
    return t;
  }

  // Writes an equipment type to the catalogue: the norm it falls under and the activities it
  // belongs to. A null nomap is stored as NULL, which differs from an empty text. The default
  // activities cover the ones under which the tests expect a gate to open.
  void Tipo(const QString& clave, const QString& nomap,
            const QString& subsectores = QStringLiteral("QV,73,5H")) {
    // The id comes from a counter that is not reset within a test, so types written after the
    // catalogue has been emptied still get new ids.
    Ejecuta("INSERT INTO CATEQGEN (cteg_id, cteg_clve, cteg_nomap, cteg_subsector) VALUES (?, ?, ?, ?)",
            {++tipos_, clave, nomap.isNull() ? QVariant() : QVariant(nomap), subsectores});
  }
  // Equipment of type `clave` on generation process `proceso`, related to emission point `punto`.
  void Equipo(int punto, int proceso, const QString& clave, double capacidad = 100, int unidad = 1) {
    // Two rows make one equipment: PGENER ties the point to a process and PROCOM says what stands
    // on that process. Two pieces of equipment on one point therefore need different process
    // numbers. The defaults, 100 and unit 1 (cc), fall in the bracket from 15 to 150.
    Ejecuta("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, ?, ?)",
            {kClave, punto, proceso});
    Ejecuta(
        "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_ccde, prco_cecu) VALUES (?, ?, ?, ?, "
        "?)",
        {kClave, proceso, clave, capacidad, QString::number(unidad)});
  }
  // Fuel hangs from the process, not from the emission point: comb_ptem takes the same number that
  // Equipo received as proceso.
  void Combustible(int proceso, const QString& tipo, double cantidad = 10) {
    Ejecuta("INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc) VALUES (?, ?, ?, ?)",
            {kClave, proceso, tipo, cantidad});
  }
  // Writes one reported row of table 2.2 for the point. Norm 0 stands for a parameter reported
  // without a norm, which the NOM-137 case relies on.
  void Reporta(int punto, int norma, int parametro) {
    Ejecuta(
        "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm) VALUES (?, ?, ?, ?)",
        {kClave, punto, norma, parametro});
  }
  // Has no WHERE, so it changes every row of ESTABLE. It takes a QVariant so that a test can also
  // write NULL.
  void Inicio(const QVariant& fecha) { Ejecuta("UPDATE ESTABLE SET esta_fiop = ?", {fecha}); }
  // Writes one requirement row of the combustion norm. A row uses either the cc pair or the GJ/h
  // pair, and the pair left as {} is stored as NULL. An open-ended row has a NULL minimum and only
  // a maximum.
  void Fila85(const QString& tabla, QVariant ccMin, QVariant ccMax, QVariant gjMin, QVariant gjMax,
              const QString& estado, const QString& parametro) {
    Ejecuta(QStringLiteral("INSERT INTO %1 (nom85_capEqCCMin, nom85_capEqCCMax, nom85_capEqGjhMin, "
                           "nom85_capEqGjhMax, nom85_edoFisComb, nom85_parametro) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(tabla),
            {ccMin, ccMax, gjMin, gjMax, estado, parametro});
  }

  // Builds a new engine from the globals as they stand at the call. A test that changes the
  // activity must therefore ask for a new engine afterwards.
  AplicabilidadNormas Motor(PerfilNormas perfil) {
    return AplicabilidadNormas(core::G().gdbBase, sec2::EstadoReporte::De_Globales(), perfil);
  }
  // The first equipment row of the point, as the engine reads it.
  EquipoPunto Primero(int punto, PerfilNormas perfil = C) {
    // The equipment is handed back by value, since the engine and its list end with this call. A
    // point without equipment gives an empty EquipoPunto, which matches no catalogue type.
    auto equipos = Motor(perfil).Equipos_Del_Punto(punto);
    return equipos.empty() ? EquipoPunto{} : equipos.front();
  }

  // Declared first and so destroyed last of the three: the folder with the database outlives the
  // UI service.
  CarpetaAplicacionTemporal carpeta;
  ServicioUIGuionado servicio;
  int tipos_ = 0;
};

// ----------------------------------------------------------------------------- pure rules

TEST(NormasCapacidad, ConversionAEscalaDeRangos) {
  // Each capacity is brought to the whole-number scale of the brackets: cc stays as it is and
  // energy units become GJ/h. 5600 MJ/h is 5.6 and gives 6, 300 MJ/h is 0.3 and gives 0, and
  // 2500000 Kcal/h is about 10.46 and gives 10. A result of 0 is still a capacity, while -1 means
  // there is none: zero or negative input, or an unknown unit. Unit names are case sensitive, so
  // "gj/h" gives -1.
  const struct {
    qint64 capacidad;
    const char* unidad;
    qint64 esperada;
  } casos[] = {
      {15, "cc", 15},          {530, "GJ/h", 530},     {5600, "MJ/h", 6},        {300, "MJ/h", 0},
      {2500000, "Kcal/h", 10}, {1000000, "Kcal/h", 4}, {1000, "lb/h", 1},        {0, "GJ/h", -1},
      {-3, "cc", -1},          {100, "", -1},          {100, "Otra unidad", -1}, {100, "gj/h", -1},
  };
  for (const auto& c : casos)
    EXPECT_EQ(sec2::Capacidad_Normalizada(c.capacidad, QString::fromUtf8(c.unidad)), c.esperada)
        << c.capacidad << " " << c.unidad;
}

TEST(NormasCapacidad, RangosDeFuentesExistentesYNuevas) {
  // Bracket number, and whether the rows come from an open-ended set, per capacity.
  const struct {
    // Chooses the scale: true compares c with the cc brackets, false with the GJ/h brackets.
    bool cc;
    qint64 c;
    // An upper limit belongs to its own bracket: 150 cc is still in bracket 2 and 151 starts
    // bracket 3. Capacities are whole numbers, so in GJ/h the limit 5.3 falls between 5 and 6.
    int existente, nueva;
    // The limits of the catalogue rows to read, which need not contain the capacity: a new source
    // of 531 to 1000 GJ/h is bracket 6 but reads the rows of 106 to 530. Where a set is open the
    // minimum written here is only a filler and is not compared.
    double minExist, maxExist, minNueva, maxNueva;
    // fusion marks existing sources from bracket 5 upward, where solid and liquid fuels share one
    // state, "Sólidos y Líquidos".
    bool abiertoExist, abiertoNueva, fusion;
  } casos[] = {
      {true, 14, 1, 1, 0, 0, 0, 0, false, false, false},
      {true, 15, 2, 2, 15, 150, 15, 150, false, false, false},
      {true, 150, 2, 2, 15, 150, 15, 150, false, false, false},
      {true, 151, 3, 3, 150, 1200, 150, 1200, false, false, false},
      {true, 15000, 5, 5, 3000, 15000, 3000, 15000, false, false, true},
      {true, 15001, 6, 6, 0, 15000, 0, 15000, true, true, true},
      {false, 0, 1, 1, 0, 0, 0, 0, false, false, false},
      {false, 1, 2, 2, 0.53, 5.3, 0.53, 5.3, false, false, false},
      {false, 5, 2, 2, 0.53, 5.3, 0.53, 5.3, false, false, false},
      {false, 6, 3, 3, 5.3, 42.4, 5.3, 42.4, false, false, false},
      {false, 530, 5, 5, 106, 530, 106, 530, false, false, true},
      {false, 531, 6, 6, 0, 530, 106, 530, true, false, true},
      {false, 1000, 6, 6, 0, 530, 106, 530, true, false, true},
      {false, 1001, 6, 7, 0, 530, 0, 1000, true, true, true},
  };
  for (const auto& k : casos) {
    // The first argument says whether the source is new, so each capacity is checked for both ages
    // at once.
    const auto ex = sec2::Rango_Capacidad_NOM085(false, k.cc, k.c);
    const auto nu = sec2::Rango_Capacidad_NOM085(true, k.cc, k.c);
    SCOPED_TRACE(::testing::Message() << (k.cc ? "cc " : "GJ/h ") << k.c);
    EXPECT_EQ(ex.numero, k.existente);
    EXPECT_EQ(nu.numero, k.nueva);
    // Bracket 1 lies below the catalogue and has no limits to compare. In this table a capacity in
    // bracket 1 for existing sources is also in bracket 1 for new ones, so one test covers both.
    if (k.existente > 1) {
      EXPECT_EQ(ex.abierto, k.abiertoExist);
      EXPECT_EQ(nu.abierto, k.abiertoNueva);
      // An open-ended set is recognised by its maximum alone, so its minimum has no expected
      // value.
      if (!ex.abierto) {
        EXPECT_DOUBLE_EQ(ex.minimo, k.minExist);
      }
      if (!nu.abierto) {
        EXPECT_DOUBLE_EQ(nu.minimo, k.minNueva);
      }
      EXPECT_DOUBLE_EQ(ex.maximo, k.maxExist);
      EXPECT_DOUBLE_EQ(nu.maximo, k.maxNueva);
      EXPECT_EQ(ex.fusion, k.fusion);
      EXPECT_FALSE(nu.fusion);  // new sources keep their own fuel state
    }
  }
}

// ----------------------------------------------------------------------------- gates

// One reported parameter ("Partículas") and, per norm table, one row that requires it for
// equipment "263" under activity "QV": a gate that opens gives Completo, one that stays shut
// NoAplica (NoAplica and SinParametros both stop the point's walk).
TEST_F(Normas, PuertaDeCadaNormaEnLosDosPerfiles) {
  // The required name need not equal the reported one: "Partículas" also satisfies "Partículas
  // sólidas" here and "PST" in the NOM-105 row below.
  Ejecuta("INSERT INTO NOM43 (nom043_parametro) VALUES ('Partículas sólidas')");
  Ejecuta("INSERT INTO NOM40 (id, nom40_clveEquipo, nom40_parametro) VALUES (1, '263', 'Partículas')");
  Ejecuta(
      "INSERT INTO NOM97 (id, non097_equiAct, non097_GiroAct, non097_parametro) VALUES (1, '263', 'QV', "
      "'Partículas')");
  // This requirement is met by parameter 4, "Nieblas de SO2", and not by the particles, which is
  // why the point reports both.
  Ejecuta("INSERT INTO NOM39 (id, nom39_parametro) VALUES (1, 'SO2')");
  Ejecuta("INSERT INTO NOM46 (nom046_parametro) VALUES ('SO2')");
  Ejecuta(
      "INSERT INTO NOM105 (nom105_clveEqui, nom105_cvlGiroAct, nom105_parametro) VALUES ('263', 'QV', "
      "'PST')");
  Ejecuta(
      "INSERT INTO NOM121 (nom121_clveEquipo, nom121_clveCA, nom121_parametro) VALUES ('263', 'QV', "
      "'Partículas')");
  Ejecuta(
      "INSERT INTO NOM137 (nom137_clveEquipo, nom137_clveCA, nom137_parametro) VALUES ('263', 'QV', "
      "'Partículas')");
  Ejecuta(
      "INSERT INTO NOM98_ANTESDE2005 (nom98_clveEq, nom98_clveCA, nom98_parametro) VALUES ('263', 'QV', "
      "'Partículas')");
  // Both parameters are reported under norm 2 although the cases judge other norms: apart from
  // norm 11 in table 2.2, a parameter counts whichever norm it was reported under.
  Reporta(1, 2, 2);
  Reporta(1, 2, 4);  // Nieblas de SO2

  const struct {
    // The norm's key in the catalogue, not its official number: in these cases 2 goes with type
    // "43", 3 and 4 with "40", 5 with "97" and 12 with "98".
    long norma;
    const char* actividad;
    const char* nomap;
    // Says whether the point's report lists the two products written in the loop, which norms 6
    // and 7 are tried with.
    bool producto;
    Desenlace cumplimiento, emisiones;
  } casos[] = {
      {2, "QV", "85", false, Desenlace::Completo, Desenlace::Completo},  // not a "43" type: nothing required
      {2, "QV", "43", false, Desenlace::Completo, Desenlace::Completo},
      {3, "QV", "40", false, Desenlace::NoAplica, Desenlace::NoAplica},  // only activity "73"
      {4, "73", "40", false, Desenlace::Completo, Desenlace::Completo},
      {3, "73", "43", false, Desenlace::NoAplica, Desenlace::NoAplica},
      {5, "QV", "97", false, Desenlace::Completo, Desenlace::Completo},
      {5, "QV", "85", false, Desenlace::NoAplica, Desenlace::NoAplica},
      {5, "5N", "97", false, Desenlace::Completo,
       Desenlace::Completo},  // activity not listed: rows don't apply
      {6, "QV", "NE", false, Desenlace::NoAplica, Desenlace::NoAplica},  // no sulphuric-acid product
      {6, "QV", "NE", true, Desenlace::Completo, Desenlace::Completo},
      {6, "73", "NE", true, Desenlace::NoAplica, Desenlace::NoAplica},
      {7, "5H", "46", true, Desenlace::Completo, Desenlace::Completo},
      {7, "5N", "46", true, Desenlace::NoAplica, Desenlace::NoAplica},
      {8, "QV", "105", false, Desenlace::Completo, Desenlace::Completo},  // PST satisfied by Partículas
      {8, "QV", "121", false, Desenlace::NoAplica, Desenlace::NoAplica},
      {9, "QV", "121", false, Desenlace::Completo, Desenlace::Completo},
      // Table 2.2 reads, for this norm, only parameters of its own norm or reported without one.
      {11, "QV", "137", false, Desenlace::SinParametros, Desenlace::Completo},
      {11, "QV", "98", false, Desenlace::NoAplica, Desenlace::NoAplica},
      {12, "QV", "98", false, Desenlace::Completo, Desenlace::Completo},
      {10, "QV", "NE", false, Desenlace::Completo, Desenlace::Completo},  // a norm without table
  };
  for (const auto& k : casos) {
    // Products are written again for each case, since one left over from an earlier case would
    // open the product gate for the next.
    Ejecuta("DELETE FROM PRODUCTO");
    if (k.producto) {
      // Both products go in together, so in the cases with producto set only the activity can
      // still shut the gate: norm 6 stays shut under "73" and norm 7 under "5N".
      for (const char* nombre : {"Ácido Sulfúrico", "Dodecilbenceno"})
        Ejecuta("INSERT INTO PRODUCTO (prod_clve_sis, prod_nomb) VALUES (?, ?)", {kClave, nombre});
    }
    // Set before Motor is called, because the engine takes its report state from the globals at
    // that moment.
    core::G().gsActividad = QString::fromLatin1(k.actividad);
    // The equipment is built by hand and has no rows in PGENER or CATEQGEN. Evalua_Equipo judges
    // what it is handed, so a gate can be tried without preparing a point.
    EquipoPunto e;
    e.clave = QStringLiteral("263");
    e.normaAplicable = QString::fromLatin1(k.nomap);
    SCOPED_TRACE(::testing::Message()
                 << "norma " << k.norma << " actividad " << k.actividad << " nomap " << k.nomap);
    EXPECT_STREQ(Nombre(Motor(C).Evalua_Equipo(1, k.norma, e).desenlace), Nombre(k.cumplimiento));
    EXPECT_STREQ(Nombre(Motor(E).Evalua_Equipo(1, k.norma, e).desenlace), Nombre(k.emisiones));
  }
}

TEST_F(Normas, RecorridoDelPunto) {
  // Point 1: "100" outside the activity, "101" NE ends the walk before "102".
  Tipo("100", "43", "5N");
  // The walk passes over "100" because "5N" is not the report's activity, then stops at the "NE"
  // type. "101" is kept as the last equipment seen but is not among those evaluated.
  Tipo("101", "NE");
  Tipo("102", "43");
  Equipo(1, 11, "100");
  Equipo(1, 12, "101");
  Equipo(1, 13, "102");
  // Point 2: two equipment that both pass under a norm without table.
  Tipo("200", "43");
  Tipo("201", "43");
  Equipo(2, 21, "200");
  Equipo(2, 22, "201");
  // Without a reported parameter the point would end as SinParametros. NOM43 is empty here, so
  // with one reported nothing is missing and both pieces of equipment pass.
  Reporta(2, 2, 2);
  // One engine examines three point and norm pairs in a row, so the expectations also show that
  // one examination leaves nothing that changes the next.
  for (PerfilNormas perfil : {C, E}) {
    auto motor = Motor(perfil);
    const auto uno = motor.Examina_Punto(1, 2);
    EXPECT_EQ(uno.completos, 0);
    EXPECT_TRUE(uno.evaluados.empty());
    EXPECT_EQ(uno.ultimoEquipo.clave, QStringLiteral("101"));
    const auto dos = motor.Examina_Punto(2, 2);
    EXPECT_EQ(dos.completos, 2);  // one pass per equipment
    const auto skip = motor.Examina_Punto(2, 1);
    EXPECT_TRUE(skip.evaluados.empty());
    EXPECT_EQ(skip.ultimoEquipo.clave, QString());  // key 1 reads nothing
  }
}

TEST_F(Normas, NombresDeParametros) {
  Tipo("029", "85");
  // 100 cc with a gaseous fuel on an existing source selects exactly the two NOM85EXIST rows
  // written below, so the missing list can hold just those two names.
  Equipo(1, 11, "029", 100, 1);
  Combustible(11, "GN");
  // "PST" is shown as "Partículas" when it is missing. The renaming works on the required name
  // only: a point that reports "PST" is still told that "Partículas" is missing.
  Fila85("NOM85EXIST", 15, 150, {}, {}, "Gaseosos", "PST");
  Fila85("NOM85EXIST", 15, 150, {}, {}, "Gaseosos", "Monóxido de Carbono");
  const struct {
    const char* reportado;
    Desenlace desenlace;
    // Missing names follow the order of the norm's rows and are joined with a comma and a space.
    const char* faltantes;
  } casos[] = {
      {"Partículas", Desenlace::Incompleto, "Monóxido de Carbono"},
      {"PARTICULAS", Desenlace::Incompleto, "Monóxido de Carbono"},
      {"particulas", Desenlace::Incompleto, "Monóxido de Carbono"},
      {"PST", Desenlace::Incompleto, "Partículas, Monóxido de Carbono"},
      {"MONOXIDO DE CARBONO", Desenlace::Incompleto, "Partículas"},
      {"Monoxido (de Carbono)", Desenlace::Incompleto, "Partículas, Monóxido de Carbono"},
  };
  for (const auto& k : casos) {
    Ejecuta("DELETE FROM CONTAPARMNOR");
    // Parameter 7 is renamed for each case, which tries one spelling after another. Accents and
    // case do not matter, but the parentheses in "Monoxido (de Carbono)" keep it from matching.
    Ejecuta("UPDATE CATEQNORMA SET eqno_param = ? WHERE eqno_clve = 7", {QString::fromUtf8(k.reportado)});
    Reporta(1, 13, 7);
    const auto ev = Motor(C).Evalua_Equipo(1, 13, Primero(1));
    EXPECT_STREQ(Nombre(ev.desenlace), Nombre(k.desenlace)) << k.reportado;
    EXPECT_EQ(ev.faltantes, QString::fromUtf8(k.faltantes)) << k.reportado;
  }
  // A parameter reported under another norm counts; with both reported the equipment is complete.
  Ejecuta("DELETE FROM CONTAPARMNOR");
  Ejecuta("UPDATE CATEQNORMA SET eqno_param = 'CO (monóxido)' WHERE eqno_clve = 7");
  Ejecuta("UPDATE CATEQNORMA SET eqno_param = 'Monóxido de carbono' WHERE eqno_clve = 6");
  // Reported under norms 2 and 5, not 13. Key 6 now carries the carbon monoxide name and key 2 the
  // particles, so both requirements are met.
  Reporta(1, 2, 2);
  Reporta(1, 5, 6);
  EXPECT_EQ(Motor(C).Evalua_Equipo(1, 13, Primero(1)).desenlace, Desenlace::Completo);
  // A point that reports nothing stops the walk.
  Ejecuta("DELETE FROM CONTAPARMNOR");
  // Nothing reported at all is a different outcome from something missing: the required rows are
  // not even listed.
  EXPECT_EQ(Motor(E).Evalua_Equipo(1, 13, Primero(1)).desenlace, Desenlace::SinParametros);
}

// ----------------------------------------------------------------------------- NOM-085

TEST_F(Normas, FechaDeCorteDeFuentesNuevas) {
  Tipo("029", "85");
  Equipo(1, 11, "029", 100, 1);
  Combustible(11, "GN");
  // One parameter has to be reported or the outcome would be SinParametros. It meets neither row,
  // so the missing name shows which table was read.
  Reporta(1, 13, 2);
  // The two rows differ only in table and parameter name: "Existente" among the missing means that
  // the source was taken as existing, "Nueva" that it was taken as new.
  Fila85("NOM85EXIST", 15, 150, {}, {}, "Gaseosos", "Existente");
  Fila85("NOM85NUEVO", 15, 150, {}, {}, "Gaseosos", "Nueva");
  const struct {
    // A QVariant, so that a NULL date can be tried beside an empty and an unreadable text.
    QVariant fecha;
    Desenlace desenlace;
    const char* faltantes;
    // Whether the evaluation must carry a notice. With one, the missing list is empty, since no
    // table could be chosen.
    bool aviso;
  } casos[] = {
      {QStringLiteral("01/04/2012"), Desenlace::Incompleto, "Existente", false},
      {QStringLiteral("02/04/2012"), Desenlace::Incompleto, "Nueva", false},
      {QStringLiteral("03/13/2012"), Desenlace::Incompleto, "Existente", false},  // 13 March
      // No date to decide by: a failing outcome that says why, never an aborted check.
      {QVariant(), Desenlace::Incompleto, "", true},
      {QStringLiteral(""), Desenlace::Incompleto, "", true},
      {QStringLiteral("31/31/2012"), Desenlace::Incompleto, "", true},
  };
  for (const auto& k : casos) {
    // Dates are read day first: 01/04/2012 is 1 April and still existing, 02/04/2012 is 2 April
    // and new. 03/13/2012 has no month 13, so it is read month first as 13 March. 31/31/2012 fails
    // both ways and gives the notice.
    Inicio(k.fecha);
    for (PerfilNormas perfil : {C, E}) {
      const auto ev = Motor(perfil).Evalua_Equipo(1, 13, Primero(1));
      SCOPED_TRACE(k.fecha.toString().toStdString());
      EXPECT_EQ(ev.desenlace, k.desenlace);
      EXPECT_EQ(ev.faltantes, QString::fromUtf8(k.faltantes));
      EXPECT_EQ(!ev.aviso.isEmpty(), k.aviso) << ev.aviso.toStdString();
    }
  }
  // With no establishment row at all the check still returns an evaluation with a notice.
  Ejecuta("DELETE FROM ESTABLE");
  EXPECT_TRUE(Motor(C).Evalua_Equipo(1, 13, Primero(1)).aviso.contains(QStringLiteral("no tiene fecha")));
}

TEST_F(Normas, BracketYEstadoFisico) {
  Tipo("029", "85");
  Tipo("317", "85");
  Reporta(1, 13, 2);
  // Each row requires a parameter named after itself, and none of them is reported, so the missing
  // list shows exactly which rows were selected.
  Fila85("NOM85EXIST", 3000, 15000, {}, {}, "Sólidos y Líquidos", "SL");
  Fila85("NOM85EXIST", 3000, 15000, {}, {}, "Líquidos", "L");
  Fila85("NOM85NUEVO", 3000, 15000, {}, {}, "Sólidos y Líquidos", "SL");
  Fila85("NOM85NUEVO", 3000, 15000, {}, {}, "Líquidos", "L");
  // The open-ended row for type "317": a new source above 3000 cc reads it, while one of 2000 cc
  // needs nothing.
  Fila85("NOM85NUEVO", {}, 3000, {}, {}, "Líquidos", "Abierta317");
  Fila85("NOM85EXIST", {}, {}, 106, 530, "Sólidos y Líquidos", "G106");
  Fila85("NOM85NUEVO", {}, {}, 106, 530, "Líquidos", "G106");
  // Open-ended GJ/h rows: existing sources use the maximum 530 from 531 upward, new ones the
  // maximum 1000 from 1001 upward. Between those limits a new source keeps reading the closed row
  // of 106 to 530.
  Fila85("NOM85EXIST", {}, {}, {}, 530, "Sólidos y Líquidos", "GAbiertaExist");
  Fila85("NOM85NUEVO", {}, {}, {}, 1000, "Líquidos", "GAbiertaNueva");
  const struct {
    const char* clave;
    double capacidad;
    int unidad;
    const char* inicio;
    Desenlace desenlace;
    const char* faltantes;
    // The state the rows are matched against. An existing source of 4000 cc has its liquid fuel
    // merged into "Sólidos y Líquidos" and reads only "SL". A new one keeps "Líquidos" and matches
    // both the combined and the plain row, giving "SL, L".
    const char* estado;
    // Bracket numbers as the engine gathers them, each followed by a comma. Empty when the unit
    // cannot be converted or when type "317" has nothing required.
    const char* rangos;
  } casos[] = {
      {"029", 4000, 1, "01/01/2000", Desenlace::Incompleto, "SL", "Sólidos y Líquidos", "5,"},
      {"029", 4000, 1, "01/01/2020", Desenlace::Incompleto, "SL, L", "Líquidos", "5,"},
      {"029", 14, 1, "01/01/2000", Desenlace::NoAplica, "", "Líquidos", "1,"},
      {"029", 700, 2, "01/01/2020", Desenlace::Incompleto, "G106", "Líquidos", "6,"},
      {"029", 700, 2, "01/01/2000", Desenlace::Incompleto, "GAbiertaExist", "Sólidos y Líquidos", "6,"},
      {"029", 1001, 2, "01/01/2020", Desenlace::Incompleto, "GAbiertaNueva", "Líquidos", "7,"},
      {"029", 300000, 3, "01/01/2000", Desenlace::Incompleto, "G106", "Sólidos y Líquidos",
       "5,"},                                                                    // 300 GJ/h
      {"029", 300, 3, "01/01/2000", Desenlace::NoAplica, "", "Líquidos", "1,"},  // 0.3 GJ/h reads 0
      {"029", 4000, 5, "01/01/2000", Desenlace::NoAplica, "", "Líquidos", ""},   // "Otra" unit
      {"317", 4000, 1, "01/01/2000", Desenlace::Completo, "", "Líquidos", ""},   // existing: nothing required
      {"317", 4000, 1, "01/01/2020", Desenlace::Incompleto, "Abierta317", "Líquidos", "8,"},
      {"317", 2000, 1, "01/01/2020", Desenlace::Completo, "", "Líquidos", ""},
  };
  for (const auto& k : casos) {
    // Equipment and fuel are replaced for each case so that Primero finds just the one under test;
    // the catalogue types and the reported parameter stay.
    Ejecuta("DELETE FROM PGENER");
    Ejecuta("DELETE FROM PROCOM");
    Ejecuta("DELETE FROM CONSCOMB");
    Equipo(1, 11, QString::fromLatin1(k.clave), k.capacidad, k.unidad);
    Combustible(11, "DI");
    Inicio(QString::fromLatin1(k.inicio));
    SCOPED_TRACE(::testing::Message()
                 << k.clave << " " << k.capacidad << " unidad " << k.unidad << " " << k.inicio);
    for (PerfilNormas perfil : {C, E}) {
      // The engine is kept in a variable because NOM085() is read from it after Evalua_Equipo has
      // run.
      auto motor = Motor(perfil);
      const auto ev = motor.Evalua_Equipo(1, 13, Primero(1));
      EXPECT_STREQ(Nombre(ev.desenlace), Nombre(k.desenlace));
      EXPECT_EQ(ev.faltantes, QString::fromUtf8(k.faltantes));
      EXPECT_EQ(motor.NOM085().estado, QString::fromUtf8(k.estado));
      EXPECT_EQ(motor.NOM085().rangos, QString::fromLatin1(k.rangos));
    }
  }
  // Without the 2011 edition, or on another type, the norm does not apply.
  Ejecuta("UPDATE CATNOROF SET ctno_desc = 'NOM-085-KAMBIROT-1994' WHERE ctno_clve = 13");
  // The last case left a "317" of 2000 cc that came out as Completo, so the change to NoAplica is
  // due to the edition in the description.
  EXPECT_EQ(Motor(C).Evalua_Equipo(1, 13, Primero(1)).desenlace, Desenlace::NoAplica);
}

// Each equipment row is judged on its own values: an earlier row's fuel state, capacity or unit
// never decides a later one.
TEST_F(Normas, UnRenglonNoDependeDelAnterior) {
  Tipo("028", "85");
  Tipo("029", "85");
  Reporta(1, 13, 2);
  Inicio(QStringLiteral("01/01/2000"));
  // The only requirement fits the default equipment burning gas. If B borrowed A's state or
  // capacity it would reach this row and its outcome would change.
  Fila85("NOM85EXIST", 15, 150, {}, {}, "Gaseosos", "X");
  const struct {
    // A is the earlier equipment, on process 11, and B the one judged after it, on process 12.
    double capA;
    int unidadA;
    bool combustibleB;
    double capB;
    int unidadB;
  } casos[] = {
      {100, 1, false, 100, 1},     // B burns nothing listed: no state of its own
      {100, 1, true, 0, 1},        // B has no capacity
      {100, 1, true, 100, 4 + 2},  // B's unit cannot be converted ("lb/h" 100 reads 0)
      {100, 5, true, 100, 1},      // A's "Otra" unit says nothing of B
  };
  for (const auto& k : casos) {
    for (PerfilNormas perfil : {C, E}) {
      Ejecuta("DELETE FROM PGENER");
      Ejecuta("DELETE FROM PROCOM");
      Ejecuta("DELETE FROM CONSCOMB");
      // B is written first and judged alone, which gives the reference outcome. A joins later with
      // the lower process number, and the indexes below count on the list coming in process order,
      // not in order of insertion.
      Equipo(1, 12, "029", k.capB, k.unidadB);
      if (k.combustibleB) Combustible(12, "GN");
      const auto solo = Motor(perfil).Examina_Punto(1, 13);
      Equipo(1, 11, "028", k.capA, k.unidadA);
      Combustible(11, "GN");
      auto motor = Motor(perfil);
      const auto equipos = motor.Equipos_Del_Punto(1);
      ASSERT_EQ(equipos.size(), 2u);
      // The result is dropped on purpose: the call is there for whatever state it might leave in
      // the engine before B is judged.
      motor.Evalua_Equipo(1, 13, equipos[0]);
      const auto despues = motor.Evalua_Equipo(1, 13, equipos[1]);
      // Guards the index on the next statement, since an empty list would make it undefined
      // behaviour.
      ASSERT_EQ(solo.evaluados.size(), 1u);
      // The case number comes from the address of k, which works only because the loop binds k by
      // reference to the element of casos.
      EXPECT_STREQ(Nombre(despues.desenlace), Nombre(solo.evaluados[0].second.desenlace))
          << "caso " << (&k - casos) << (perfil == C ? " 2.2" : " 2.3");
    }
  }
}

// ----------------------------------------------------------------------------- sulphuric acid

TEST_F(Normas, NieblasSegunFechaDeInicio) {
  Ejecuta("INSERT INTO PRODUCTO (prod_clve_sis, prod_nomb) VALUES (?, 'Ácido sulfúrico')", {kClave});
  // Row ids matter in this table: row 6 stops applying to plants that started on or after 13 March
  // 1995, while row 5 stays.
  Ejecuta("INSERT INTO NOM39 (id, nom39_parametro) VALUES (5, 'SO2')");
  Ejecuta("INSERT INTO NOM39 (id, nom39_parametro) VALUES (6, 'Neblinas de SO3 y H2SO4')");
  // Meets the SO2 row, so whether the outcome is complete depends on row 6 alone.
  Reporta(1, 6, 4);  // Nieblas de SO2
  const struct {
    const char* inicio;
    Desenlace desenlace;
  } casos[] = {
      {"01/01/1990", Desenlace::Incompleto},  // all rows: the acid mists are missing
      {"12/03/1995", Desenlace::Incompleto},  // 12 March 1995
      {"03/13/1995", Desenlace::Completo},    // 13 March 1995: row 6 no longer applies
      {"02/12/1995", Desenlace::Completo},    // 2 December 1995
  };
  for (const auto& k : casos) {
    // 12/03/1995 read month first would be 3 December and pass, and 02/12/1995 read month first
    // would be 12 February and fail. The expected outcomes therefore prove that day first is tried
    // first.
    Inicio(QString::fromLatin1(k.inicio));
    for (PerfilNormas perfil : {C, E}) {
      // The sulphuric-acid norm goes by product, activity and date, so an empty equipment is
      // enough.
      const auto ev = Motor(perfil).Evalua_Equipo(1, 6, EquipoPunto{});
      EXPECT_STREQ(Nombre(ev.desenlace), Nombre(k.desenlace)) << k.inicio;
      if (k.desenlace == Desenlace::Incompleto) {
        // The catalogue's "Neblinas de SO3 y H2SO4" is reported to the user under this shorter
        // name.
        EXPECT_EQ(ev.faltantes, QStringLiteral("Nieblas H2SO4/SO3"));
      }
    }
  }
  Inicio(QStringLiteral(""));
  EXPECT_FALSE(Motor(C).Evalua_Equipo(1, 6, EquipoPunto{}).aviso.isEmpty());
}

// An unreadable start of operation is reported under the point the user sees in the grid, its
// process code, whichever norm ran into it.
TEST_F(Normas, AvisoDeFechaNombraElPuntoComoSeMuestra) {
  // "56" differs from both the point number 2 and the default "P2", so a notice that used either
  // of those would fail the check.
  Ejecuta("UPDATE DESCPRO SET depro_subn = '56' WHERE depro_ptem = 2");
  Ejecuta("INSERT INTO PRODUCTO (prod_clve_sis, prod_nomb) VALUES (?, 'Ácido sulfúrico')", {kClave});
  Tipo("029", "85");
  Equipo(2, 21, "029", 100, 1);
  Combustible(21, "GN");
  Reporta(2, 6, 4);
  // Not a date in either order, so each of the three norms has to give its notice.
  Inicio(QStringLiteral("junio de 2000"));
  // Built by hand because norm 12 has no type in the catalogue here. It needs the start date to
  // choose between the table for before 2005 and the one for after.
  EquipoPunto nom098;
  nom098.clave = QStringLiteral("263");
  nom098.normaAplicable = QStringLiteral("98");
  const struct {
    long norma;
    EquipoPunto equipo;
  } casos[] = {{13, Primero(2)}, {6, EquipoPunto{}}, {12, nom098}};
  // casos calls Primero(2) while it is being initialised, so the rows of point 2 must be written
  // before it. Norm 6 needs no equipment.
  for (const auto& k : casos) {
    const auto ev = Motor(C).Evalua_Equipo(2, k.norma, k.equipo);
    EXPECT_TRUE(ev.aviso.contains(QStringLiteral("al punto de emisión 56:")))
        << k.norma << ": " << ev.aviso.toStdString();
  }
}

// ----------------------------------------------------------------------------- the two profiles

// Where the rules of the two tables part, case by case.
TEST_F(Normas, DiferenciasEntrePerfiles) {
  // Makes the source existing, so the states and rows are those of NOM85EXIST throughout the
  // cases.
  Inicio(QStringLiteral("01/01/2000"));
  // One difference between the tables: prepara writes the rows, mide reduces the engine's answer
  // to a text for a given profile, and the last two fields are the texts expected from table 2.2
  // and table 2.3.
  struct Caso {
    const char* que;
    std::function<void()> prepara;
    std::function<QString(PerfilNormas)> mide;
    const char* tabla22;
    const char* tabla23;
  };
  // Empties only the tables that the cases fill. CATEQNORMA is left alone, so the parameter added
  // by the NOM-137 case stays for the later ones.
  auto limpia = [&] {
    for (const char* t : {"PGENER", "PROCOM", "CONSCOMB", "CONTAPARMNOR", "CATEQGEN", "NOM97", "NOM39",
                          "NOM40", "NOM137", "NOM85EXIST", "PRODUCTO"})
      Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  };
  // Reads the fuel state instead of the outcome. It is set while the equipment is judged, so the
  // evaluation has to run first on the same engine.
  auto estado = [&](PerfilNormas p) {
    auto m = Motor(p);
    m.Evalua_Equipo(1, 13, Primero(1, p));
    return m.NOM085().estado;
  };
  // Builds a measuring function for a norm. norma is captured by value because the parameter is
  // gone once examen returns, while the function is called later from the loop.
  auto examen = [&](long norma) {
    return [&, norma](PerfilNormas p) {
      const auto ex = Motor(p).Examina_Punto(1, norma);
      QStringList partes;
      // Each evaluation becomes key:outcome:missing, with spaces between them. An empty text means
      // that the walk judged nothing.
      for (const auto& [e, ev] : ex.evaluados)
        partes << e.clave + u':' + Nombre(ev.desenlace) + u':' + ev.faltantes;
      return partes.join(u' ');
    };
  };
  // One "029" of 100 cc with the given fuels. NOM85EXIST is empty in these cases, so only the
  // state they lead to is compared.
  auto combustion = [&](std::initializer_list<std::pair<const char*, double>> fuels) {
    Tipo("029", "85");
    Equipo(1, 11, "029");
    for (auto [tipo, cantidad] : fuels) Combustible(11, tipo, cantidad);
    Reporta(1, 13, 2);
  };
  // In the four fuel cases table 2.2 prefers liquids or solids to gases whatever the amounts, even
  // 5 against 50, while table 2.3 goes by the largest amount.
  const Caso casos[] = {
      {"fuels 40 and 40: states counted vs the first largest",
       [&] {
         // On a tie table 2.3 keeps the fuel that comes first, here the gas.
         combustion({{"GN", 40}, {"DI", 40}});
       },
       estado, "Líquidos", "Gaseosos"},
      {"fuels 40 and 41",
       [&] {
         // The gas is now second and larger by one, so its win in table 2.3 comes from the amount
         // and not from its place.
         combustion({{"DI", 40}, {"GN", 41}});
       },
       estado, "Líquidos", "Gaseosos"},
      {"fuels 10.4 and 10.2: the larger stays",
       [&] {
         combustion({{"GN", 10.4}, {"DI", 10.2}});
       },
       estado, "Líquidos", "Gaseosos"},
      {"solids and gases",
       [&] {
         combustion({{"CA", 5}, {"GN", 50}});
       },
       estado, "Sólidos", "Gaseosos"},
      {"a \"NA\" type ends the walk only where it is seen",
       [&] {
         // Table 2.2 stops at the "NA" type before reaching "200" and judges nothing; table 2.3
         // goes past it and finds "200" complete.
         Tipo("100", "NA");
         Tipo("200", "43");
         Equipo(1, 11, "100");
         Equipo(1, 12, "200");
         Reporta(1, 2, 2);
       },
       examen(2), "", "200:Completo:"},
      {"equipment 130 under NOM-043 without the activity",
       [&] {
         // Type "130" belongs only to activity "5N" and the report is "QV". Table 2.2 judges it
         // all the same, while table 2.3 passes over it.
         Tipo("130", "43", "5N");
         Equipo(1, 11, "130");
         Reporta(1, 2, 2);
       },
       examen(2), "130:Completo:", ""},
      {"NOM-137 reads parameters reported without norm",
       [&] {
         // "Tolueno" is required and is reported with norm 0. Table 2.2 accepts it; table 2.3
         // still lists it as missing. The particles reported under norm 11 do not meet the
         // requirement in either.
         Tipo("500", "137");
         Equipo(1, 11, "500");
         Ejecuta("INSERT INTO CATEQNORMA (eqno_clve, eqno_normp, eqno_param) VALUES (50, 11, 'Tolueno')");
         Ejecuta(
             "INSERT INTO NOM137 (nom137_clveEquipo, nom137_clveCA, nom137_parametro) VALUES ('500', 'QV', "
             "'Tolueno')");
         Reporta(1, 0, 50);
         Reporta(1, 11, 2);
       },
       examen(11), "500:Completo:", "500:Incompleto:Tolueno"},
      {"NOM-097 lists nothing after \"Nox\"",
       [&] {
         // The reported particles meet none of the three rows, so the missing list shows how far
         // each table reads: table 2.2 ends its list at "Nox".
         Tipo("600", "97");
         Equipo(1, 11, "600");
         Ejecuta(
             "INSERT INTO NOM97 (id, non097_equiAct, non097_GiroAct, non097_parametro) VALUES "
             "(1, '600', 'QV', 'Nox'), (2, '600', 'QV', 'SO2'), (3, '600', 'QV', 'CO')");
         Reporta(1, 5, 2);
       },
       examen(5), "600:Incompleto:Nox", "600:Incompleto:Nox, SO2, CO"},
      {"NOM-039 names the mists once",
       [&] {
         // The formula as product name opens the gate just as the full name does. There is no
         // equipment, so the point is judged once and the text begins with an empty key.
         Ejecuta("INSERT INTO PRODUCTO (prod_clve_sis, prod_nomb) VALUES (?, 'H2SO4')", {kClave});
         Ejecuta(
             "INSERT INTO NOM39 (id, nom39_parametro) VALUES (1, 'SO2'), (2, 'SO2'), (3, 'Neblinas de SO3 y "
             "H2SO4')");
         Reporta(1, 6, 2);
       },
       examen(6), ":Incompleto:Nieblas de SO2, Nieblas H2SO4/SO3",
       ":Incompleto:Nieblas de SO2, Nieblas de SO2, Nieblas H2SO4/SO3"},
      {"NOM-040 judges equipment 161 as the point's own 033",
       [&] {
         // Table 2.2 looks up NOM-040 under "033", the equipment on the process with the point's
         // own number, and finds CO missing. Table 2.3 keeps "161", for which there is no row, and
         // passes it.
         core::G().gsActividad = QStringLiteral("73");
         Tipo("161", "40");
         Tipo("033", "NE");
         Equipo(1, 1, "033");  // the point's own process
         Equipo(1, 11, "161");
         Ejecuta("INSERT INTO NOM40 (id, nom40_clveEquipo, nom40_parametro) VALUES (1, '033', 'CO')");
         Reporta(1, 3, 2);
       },
       [&](PerfilNormas p) {
         auto m = Motor(p);
         // The point also lists its own "033", so "161" is looked up by key and not by position.
         for (const auto& e : m.Equipos_Del_Punto(1))
           if (e.clave == QLatin1String("161")) {
             const auto ev = m.Evalua_Equipo(1, 3, e);
             return ev.claveEquipo + u':' + Nombre(ev.desenlace) + u':' + ev.faltantes;
           }
         return QString();
       },
       "033:Incompleto:CO", "161:Completo:"},
  };
  for (const Caso& k : casos) {
    // Both profiles are measured on the same rows, and the activity is set back to "QV" before
    // each case because a case may change it.
    limpia();
    core::G().gsActividad = QStringLiteral("QV");
    k.prepara();
    EXPECT_EQ(k.mide(C), QString::fromUtf8(k.tabla22)) << k.que;
    EXPECT_EQ(k.mide(E), QString::fromUtf8(k.tabla23)) << k.que;
  }
}

TEST_F(Normas, AtajoDeAcidoSulfurico) {
  Ejecuta("INSERT INTO PRODUCTO (prod_clve_sis, prod_nomb) VALUES (?, 'Acido sulfurico')", {kClave});
  // The reported mists meet this row, so every judgement passes and completos simply counts how
  // many were made.
  Ejecuta("INSERT INTO NOM39 (id, nom39_parametro) VALUES (1, 'SO2')");
  Reporta(1, 6, 4);
  for (const char* c : {"100", "101", "102"}) {
    // The process number equals the type key, which makes the walk go 100, 101, 102.
    Tipo(c, "39");
    Equipo(1, QString::fromLatin1(c).toInt(), QString::fromLatin1(c));
  }
  for (PerfilNormas perfil : {C, E}) {
    const auto ex = Motor(perfil).Examina_Punto(1, 6);
    // Once for the point, then the second and third rows: the first is not judged on its own.
    ASSERT_EQ(ex.evaluados.size(), 3u);
    EXPECT_EQ(ex.evaluados[0].first.clave, QString());
    EXPECT_EQ(ex.evaluados[1].first.clave, QStringLiteral("101"));
    EXPECT_EQ(ex.completos, 3);
  }
  // Without equipment the point is still judged once.
  EXPECT_EQ(Motor(C).Examina_Punto(2, 6).evaluados.size(), 1u);
}

// ----------------------------------------------------------------------------- table 2.2 check

class Cumplimiento : public Normas {
 protected:
  // The base SetUp comes first because it opens the database these statements use.
  void SetUp() override {
    Normas::SetUp();
    // The result starts as NULL, so a '0' or '1' read later was written by the check. The key
    // column is spelled crte_id_crit while its neighbours begin with ctre_.
    Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, 85, NULL)", {kClave});
    // A template: the check puts the missing parameters in place of "A, B y C", the norm's
    // description in place of the NOM-XXX text, and adds the emission point after the table
    // number.
    Ejecuta("UPDATE REPERRTAB SET rpcr_msg = ? WHERE rpcr_id_crit = 85",
            {QStringLiteral(
                "Reportar en la Tabla 2.2, los parámetros A, B y C (Referencia: NOM-XXX-KAMBIROT-XXXX, "
                "respectivamente o en caso de condiciones particulares indicarlo en observaciones).")});
    // With these rows an existing "029" of 100 cc on gas needs particles and NOx, so each test
    // decides by its reports whether a point is complete.
    Tipo("029", "85");
    Fila85("NOM85EXIST", 15, 150, {}, {}, "Gaseosos", "PST");
    Fila85("NOM85EXIST", 15, 150, {}, {}, "Gaseosos", "NOx");
  }
  QString Resultado85() {
    return Valor("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = 85", {kClave});
  }
  QString Mensaje85() {
    return Valor("SELECT ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = 85", {kClave});
  }
  // Collects what would be shown to the user as title|text, in order, so that a test can compare
  // the boxes without a form.
  QStringList avisos;
  // The callback writes to this fixture through the captured pointer, so it must not outlive the
  // test.
  sec2::AvisoCumplimiento Avisa() {
    return [this](const QString& t, const QString& titulo) { avisos << titulo + u'|' + t; };
  }
};

TEST_F(Cumplimiento, CriterioDeParametrosFaltantes) {
  // Point 1: two incomplete equipment; point 2: complete; point 3: an unreadable start date only
  // fails its own equipment, the check goes on.
  Equipo(1, 11, "029");
  Combustible(11, "GN");
  Equipo(1, 12, "029");
  Combustible(12, "GN");
  // Covers one of the two requirements, so both pieces of equipment of point 1 lack the "PST" row,
  // shown as "Partículas".
  Reporta(1, 13, 5);  // NOx
  Equipo(2, 21, "029");
  Combustible(21, "GN");
  Reporta(2, 13, 2);
  Reporta(2, 13, 5);
  Reporta(3, 1, 2);  // norm key 1 is never judged
  const auto r = sec2::Evalua_Cumplimiento_Normativo(core::G().gdbBase, sec2::EstadoReporte::De_Globales());
  // The raw lists keep their trailing separators; the box text checked further down ends in "P2."
  // without one.
  EXPECT_EQ(r.procesosRevision, QStringLiteral("P2, "));
  EXPECT_EQ(r.puntosRevision, QStringLiteral("2,"));
  EXPECT_EQ(r.cuentaRevision, 1);
  const QString uno = QStringLiteral(
      "Reportar en la Tabla 2.2 para el punto de emisión P1, los parámetros Partículas (Referencia: "
      "NOM-085-KAMBIROT-2011, respectivamente o en caso de condiciones particulares indicarlo en "
      "observaciones).");
  // The sentence appears twice because there is one for each incomplete equipment, even when they
  // say the same.
  EXPECT_EQ(r.mensaje85, uno + u' ' + uno);
  // The box wording differs from the stored message, with a period after "2.2" and a space before
  // the last one. The comparison is exact, so these details must be kept.
  const QString frase =
      QStringLiteral("Reportar en la Tabla 2.2. para el punto de emisión P1, los parámetros Partículas .");
  EXPECT_EQ(r.caja85, frase + u' ' + frase);

  // Evaluating and recording are separate steps: r already holds the findings, and this call
  // writes the criterion and shows the boxes.
  sec2::Registra_Criterios_Cumplimiento(r, Avisa());
  EXPECT_EQ(
      avisos,
      QStringList({QStringLiteral("CUMPLIMIENTO NORMATIVO|Puntos que se revisarán automáticamente: P2."),
                   QStringLiteral("Verificar parámetros|") + frase + u' ' + frase}));
  EXPECT_EQ(Resultado85(), QStringLiteral("0"));
  EXPECT_EQ(Mensaje85(), uno + u' ' + uno);

  // A bad start date becomes the finding, and the later points are still judged.
  Inicio(QStringLiteral("99/99/2000"));
  const auto malo =
      sec2::Evalua_Cumplimiento_Normativo(core::G().gdbBase, sec2::EstadoReporte::De_Globales());
  EXPECT_TRUE(malo.mensaje85.contains(QStringLiteral("99/99/2000")));
  // Pairs are a point with a norm, so the two parameters that point 2 reports under norm 13 make a
  // single pair.
  EXPECT_EQ(malo.pares.size(), 2u);  // points 1 and 2; the key-1 pair is left out
  // Point 2 was complete before, but its equipment now lacks a usable date and the point is no
  // longer listed for review.
  EXPECT_EQ(malo.cuentaRevision, 0);
}

TEST_F(Cumplimiento, ZonaDelMunicipio) {
  // The zone is found in two steps: the registration key leads to the municipality here, and its
  // code leads to the flags in CATNOMEM.
  Ejecuta("INSERT INTO DIRECCION (ident_pgral, delegacion_municipio) VALUES (?, '09015')", {kNRA});
  Ejecuta(
      "INSERT INTO CATNOMEM (ctnp_clve, ctnp_zc85, ctnp_rp85, ctnp_zmcm40) VALUES ('09015', '1', '', NULL)");
  const auto zona = sec2::Busca_Zona_Municipio(core::G().gdbBase, kNRA);
  EXPECT_TRUE(zona.existe);
  EXPECT_TRUE(zona.Bandera(QStringLiteral("ctnp_zc85")));
  // An empty text and a NULL both read as a flag that is not set.
  EXPECT_FALSE(zona.Bandera(QStringLiteral("ctnp_rp85")));
  EXPECT_FALSE(zona.Bandera(QStringLiteral("ctnp_zmcm40")));
  EXPECT_FALSE(sec2::Busca_Zona_Municipio(core::G().gdbBase, QStringLiteral("otro")).existe);
}

// A save of table 2.2 runs the check: with every parameter the norm asks for, criterion 85 passes.
TEST_F(Cumplimiento, UnGuardadoDeLaTablaCorreElCriterio) {
  // Seeded as an old failure, so the values expected below can only come from the save.
  Ejecuta("UPDATE CRITREPORT SET ctre_ok = '0', ctre_msj = 'antes' WHERE crte_id_crit = 85");
  sec2::Registra_Formas_Seccion2();
  auto* f = new sec2::frmSec2_2();
  // Nothing here deletes the form; with this setting the unloading done in TearDown is what
  // releases it.
  f->SetLiberarAlDescargar(true);
  f->Show();
  // Both messages are scripted before the click because the save asks them on its way, and the
  // first needs a yes to go on. The check on Pendientes proves that both were really shown.
  servicio.EsperaMensaje(QStringLiteral("Se detectaron renglones incompletos"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("los valores de los monitoreos"));
  f->cmdGuardar->Click();
  EXPECT_EQ(Resultado85(), QStringLiteral("1"));
  EXPECT_EQ(Mensaje85(), core::kCriterioCorrecto);
  EXPECT_EQ(servicio.Pendientes(), 0);
}

// The same through a grid row typed by the user: the point reports NOx only, so the combustion
// norm's particles are missing.
TEST_F(Cumplimiento, UnGuardadoConParametroFaltante) {
  // The grid row gives the parameter by name under norm 13, so a parameter of that norm must
  // exist. The common "NOx", key 5, belongs to norm 0.
  Ejecuta("INSERT INTO CATEQNORMA (eqno_clve, eqno_normp, eqno_param) VALUES (70, 13, 'NOx')");
  Ejecuta("INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem) VALUES (?, 1)", {kClave});
  Equipo(1, 11, "029");
  Combustible(11, "GN");
  sec2::Registra_Formas_Seccion2();
  auto* f = new sec2::frmSec2_2();
  f->SetLiberarAlDescargar(true);
  f->Show();
  ui::FlexGrid& g = *f->mshGrid;
  // One value for each grid column, 18 in all, ending in the norm key 13. The list is indexed by
  // column number, so it must be at least kColumnas22 long.
  const QStringList valores = {
      " ",  " ",  "P1", " ", "NOM-085-KAMBIROT-2011", "NOx", "100", "mg", "1.5", "2", "3", "4", "2", "mg",
      "NA", "90", "MD", "13"};
  for (int c = 0; c < sec2::kColumnas22; ++c)
    if (c != sec2::kColTipo) g.SetTextMatrix(3, c, valores[c]);
  // The messages of this save are not scripted one by one; the one that matters is looked for
  // afterwards in the collected texts.
  servicio.ToleraMensajes(true);
  f->cmdGuardar->Click();
  // Proves first that the typed row was saved with parameter 70; otherwise the finding below could
  // come from an empty table.
  ASSERT_EQ(
      Valor("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = ? AND copn_para_norm = 70", {kClave}),
      QStringLiteral("1"));
  EXPECT_EQ(Resultado85(), QStringLiteral("0"));
  EXPECT_TRUE(Mensaje85().contains(QStringLiteral("punto de emisión P1, los parámetros Partículas")))
      << Mensaje85().toStdString();
  EXPECT_TRUE(servicio.TextosDeMensajes().contains(
      QStringLiteral("Reportar en la Tabla 2.2. para el punto de emisión P1, los parámetros Partículas .")))
      << servicio.TextosDeMensajes().join(u'\n').toStdString();
}

// Every criterion of a table 2.2 save from one evaluation: the findings of averages, limits,
// control equipment and efficiency, and an unreported normed point.
class CriteriosGuardado : public Cumplimiento {
 protected:
  // Adds to the ground of Cumplimiento one point with a different fault in each row and one point
  // that reports nothing, so a single evaluation has something to find for several criteria.
  void SetUp() override {
    Cumplimiento::SetUp();
    // Criterion 85 is absent because the parent SetUp already wrote it. Each row starts as failed
    // with 'antes', which tells an untouched criterion from one judged again.
    for (int id : {82, 83, 84, 86, 87, 89, 90, 94}) {
      Ejecuta(
          "INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok, ctre_msj) VALUES (?, ?, '0', "
          "'antes')",
          {kClave, id});
      // Removes the stock text so that the template inserted below is the only one for the
      // criterion.
      Ejecuta("DELETE FROM REPERRTAB WHERE rpcr_id_crit = ?", {id});
    }
    // Templates with sample values that the findings replace: "1,2,3…" becomes the point codes and
    // the NOM-XXX text the norm. The "$A" at the end does not reach the stored message.
    const std::pair<int, const char*> textos[] = {
        {82, "Valores idénticos.$A"},
        {84, "Puntos 1,2,3… sujetos a NOM-XXX-KAMBIROT-XXXX.$A"},
        {86, "Límites de la norma aplicable (NOM).$A"},
        {87, "Unidades de la norma.$A"},
        {89, "Promedio mayor en 1, 2, 3, … de NOM-XXX-KAMBIROT-XXX.$A"},
        {90, "Promedio de X (con el parámetro X) y Y (con el parámetro Y) fuera.$A"},
        {94, "Punto 1, sin embargo este equipo no controla las emisiones del contaminante A.$A"},
        {83, "Eficiencia fuera del rango declarado.$A"}};
    for (auto [id, texto] : textos)
      Ejecuta("INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_msg, rpcr_Presenta) VALUES (?, ?, 'A')",
              {id, QString::fromUtf8(texto)});
    // The parameters in use now belong to the combustion norm, and 71 adds a second spelling of
    // NOx that has to be recognised regardless of case.
    Ejecuta("UPDATE CATEQNORMA SET eqno_normp = 13 WHERE eqno_clve IN (2, 5)");
    Ejecuta("INSERT INTO CATEQNORMA (eqno_clve, eqno_normp, eqno_param) VALUES (71, 13, 'Nox')");
    // Point 2 is complete for its combustion equipment; point 4 has a stack and a normed
    // equipment but no row in the table.
    Equipo(2, 21, "029");
    Combustible(21, "GN");
    Equipo(4, 41, "029");
    // The code is tied to process 41 and point 4 has none of its own, so the finding names the
    // point "P41".
    Ejecuta("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn) VALUES (?, 41, 'P41')", {kClave});
    Ejecuta("INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem) VALUES (?, 4)", {kClave});
    // The monitorings are 10 and 20, so the right average is 15. The stored 16.6 is off and also
    // exceeds the limit of 10, and 75 % is under the minimum of 80 for EQ1.
    Fila(2, 10, 16.6, "75 %");  // Partículas: average off and above the limit, efficiency too low
    Fila(5, 100, 15, "90");     // NOx: consistent, but its control system does not treat it
    Fila(71, 100, 15, "90");    // Nox: treated by a system whose keyword says NOX
    Control(2, "EQ1");
    Control(5, "EQ2");
    Control(71, "EQ3");
    // The keyword list says which contaminants a system treats. EQ2 treats only SO2 and is
    // assigned to NOx, which gives finding 94; "NOX, SO2" covers "Nox" and gives none.
    Ejecuta(
        "INSERT INTO CATTCCGASE (tccg_clveEqui, tccg_palabrClve, tccg_procenEficiMin, tccg_procenEficiMax, "
        "tccg_procenEficiIgual) VALUES ('EQ1', 'Partículas', 80, 0, 0), ('EQ2', 'SO2', 0, 0, 0), "
        "('EQ3', 'NOX, SO2', 80, 0, 0)");
  }
  // Writes a complete monitoring row for point 2 under norm 13. The monitorings are fixed at 10
  // and 20, so a caller makes the average wrong by passing something other than 15.
  void Fila(int parametro, double limite, double promedio, const QString& eficiencia) {
    Ejecuta(
        "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_vmp_cant, "
        "copn_cant_mon1, copn_cant_mon2, copn_cant_prom, copn_efic) VALUES (?, 2, 13, ?, ?, 10, 20, ?, ?)",
        {kClave, parametro, limite, promedio, eficiencia});
  }
  void Control(int parametro, const QString& sistema) {
    Ejecuta("INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi) VALUES (?, 2, ?, ?)",
            {kClave, parametro, sistema});
  }
  QString Ok(int id) {
    return Valor("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?", {kClave, id});
  }
  QString Msj(int id) {
    return Valor("SELECT ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?",
                 {kClave, id});
  }
  // The evaluation finishes before anything is recorded, since its result is an argument of the
  // recording call. An error while evaluating therefore leaves the criteria as they were.
  void Guarda() {
    auto& base = core::G().gdbBase;
    sec2::Registra_Resultado_Tabla22(
        base, sec2::Evalua_Criterios_Tabla22(base, sec2::EstadoReporte::De_Globales()), Avisa());
  }
};

TEST_F(CriteriosGuardado, CadaCriterioRegistraSuHallazgo) {
  Guarda();
  EXPECT_EQ(Ok(84), "0");
  EXPECT_EQ(Msj(84), QStringLiteral("Puntos P41 sujetos a NOM-085-KAMBIROT-2011."));
  // Point 2 is the only one with monitorings, so there is no other point for them to coincide
  // with.
  EXPECT_EQ(Ok(82), "1");
  EXPECT_EQ(Resultado85(), "1");
  EXPECT_EQ(Ok(86), "1");
  EXPECT_EQ(Ok(87), "1");
  EXPECT_EQ(Ok(89), "0");
  // Only the particles are named: the other two rows store 15, the true average, and stay under
  // their limit of 100.
  EXPECT_EQ(Msj(89), QStringLiteral("Promedio mayor en P2(Partículas) de NOM-085-KAMBIROT-2011."));
  EXPECT_EQ(Ok(90), "0");
  EXPECT_EQ(Msj(90), QStringLiteral("Promedio de P2(con el parámetro(s): Partículas) fuera."));
  EXPECT_EQ(Ok(94), "0");
  EXPECT_EQ(
      Msj(94),
      QStringLiteral("Punto P2, sin embargo este equipo no controla las emisiones del contaminante NOx."));
  EXPECT_EQ(Ok(83), "0");
  // This template has no place for the points, so they are added at the end; P2 is named once.
  EXPECT_EQ(Msj(83), QStringLiteral("Eficiencia fuera del rango declarado. Puntos: P2"));
  // The boxes come after the writes, in the order of the criteria.
  ASSERT_EQ(avisos.size(), 6);
  EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("Verificar relación entre Tablas|")));
  EXPECT_EQ(avisos[1], QStringLiteral("CUMPLIMIENTO NORMATIVO|Puntos que se revisarán automáticamente: P2."));
  EXPECT_TRUE(avisos[5].startsWith(QStringLiteral("Verificar eficiencia de equipos de control|")));
}

TEST_F(CriteriosGuardado, UnaFallaNoDejaCriteriosAMedias) {
  // Takes away a table that the evaluation reads, so it fails after the fixture has given it
  // plenty to find.
  Ejecuta("DROP TABLE CATTCCGASE");
  auto& base = core::G().gdbBase;
  EXPECT_ANY_THROW(sec2::Evalua_Criterios_Tabla22(base, sec2::EstadoReporte::De_Globales()));
  for (int id : {82, 84, 89, 90}) EXPECT_EQ(Msj(id), QStringLiteral("antes")) << id;
}

// Without rows to examine the average criterion is judged again rather than keeping an old failure.
TEST_F(CriteriosGuardado, SinMonitoreosElPromedioQuedaCorrecto) {
  Ejecuta("DELETE FROM CONTAPARMNOR");
  Guarda();
  EXPECT_EQ(Ok(89), "1");
  EXPECT_EQ(Msj(89), core::kCriterioCorrecto);
  // Criterion 84 is left out: point 4 still has a stack and a normed equipment without any
  // reported row.
  for (int id : {82, 83, 86, 87, 90, 94}) EXPECT_EQ(Ok(id), "1") << id;
}

// The combustion norm's limit by zone for the equipment's bracket, fuel and source age.
TEST_F(CriteriosGuardado, LimiteDeCombustionPorZona) {
  // Puts the plant in a municipality with only the critical-zone flag set, so the limit to compare
  // with is nom85_ZC, 100, which is what the NOx rows already state.
  Ejecuta("INSERT INTO DIRECCION (ident_pgral, delegacion_municipio) VALUES (?, '09015')", {kNRA});
  Ejecuta("INSERT INTO CATNOMEM (ctnp_clve, ctnp_zc85, ctnp_rp85) VALUES ('09015', '1', '')");
  Ejecuta(
      "UPDATE NOM85EXIST SET nom85_ZC = '100', nom85_RP = '300', nom85_unidades = 'mg/m3' "
      "WHERE nom85_parametro = 'NOx'");
  auto& base = core::G().gdbBase;
  auto r = sec2::Evalua_Criterios_Tabla22(base, sec2::EstadoReporte::De_Globales());
  EXPECT_EQ(r.limites, QString());
  EXPECT_EQ(r.unidades, QString());

  // 90 is stricter than 100 and is still a finding: the reported limit must equal the norm's. Unit
  // 2 is GJ/h, which does not match the required mg/m3.
  Ejecuta("UPDATE CONTAPARMNOR SET copn_vmp_cant = 90, copn_vmp_unid = '2' WHERE copn_para_norm = 5");
  r = sec2::Evalua_Criterios_Tabla22(base, sec2::EstadoReporte::De_Globales());
  EXPECT_EQ(r.limites, QStringLiteral("P2:NOx:NOM-085-KAMBIROT-2011"));
  EXPECT_EQ(r.unidades, QStringLiteral("P2-NOx-unid:GJ/h"));

  // The rest-of-country flag wins over the critical zone.
  Ejecuta("UPDATE CATNOMEM SET ctnp_rp85 = '1'");
  Ejecuta(
      "UPDATE CONTAPARMNOR SET copn_vmp_cant = 300, copn_vmp_unid = NULL WHERE copn_para_norm IN (5, 71)");
  r = sec2::Evalua_Criterios_Tabla22(base, sec2::EstadoReporte::De_Globales());
  EXPECT_EQ(r.limites, QString());
}

// Two points with the same single equipment: identical monitorings matter only when their
// capacities differ and the same monitoring number repeats a positive value.
TEST_F(CriteriosGuardado, MonitoreosIdenticosDeDosEquipos) {
  // Clears the rows of the parent SetUp, so points 1 and 2 are the only ones with equipment or
  // monitorings.
  Ejecuta("DELETE FROM CONTAPARMNOR");
  Ejecuta("DELETE FROM PGENER");
  Ejecuta("DELETE FROM PROCOM");
  Equipo(1, 11, "029");
  Equipo(2, 21, "029");
  // Copies the process number, which gives capacities 11 and 21.
  Ejecuta("UPDATE PROCOM SET prco_cecc = prco_ptem");  // different operating capacities
  for (int punto : {1, 2})
    Ejecuta(
        "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_cant_mon1, "
        "copn_cant_mon2) VALUES (?, ?, 13, 5, 7, ?)",
        {kClave, punto, punto == 1 ? 3 : 0});
  auto& base = core::G().gdbBase;
  const auto estado = sec2::EstadoReporte::De_Globales();
  // The first monitoring is 7 at both points, which is the repeated positive value.
  EXPECT_TRUE(sec2::Evalua_Criterios_Tabla22(base, estado).identicos82);

  Ejecuta("UPDATE CONTAPARMNOR SET copn_cant_mon1 = copn_ptem");  // only monitoring 2 could match: 3 vs 0
  EXPECT_FALSE(sec2::Evalua_Criterios_Tabla22(base, estado).identicos82);

  Ejecuta("UPDATE CONTAPARMNOR SET copn_cant_mon1 = 7");
  Ejecuta("UPDATE PROCOM SET prco_cecc = 5");  // the same capacity: the same equipment
  EXPECT_FALSE(sec2::Evalua_Criterios_Tabla22(base, estado).identicos82);

  // Different capacities again, but the second point's equipment is another one.
  Ejecuta("UPDATE PROCOM SET prco_cecc = prco_ptem");
  // Process 21 belongs to point 2, so the two points no longer have the same type of equipment.
  Ejecuta("UPDATE PROCOM SET prco_nomb = '028' WHERE prco_ptem = 21");
  EXPECT_FALSE(sec2::Evalua_Criterios_Tabla22(base, estado).identicos82);
}

// The combustion-gas norm: the flow picks a table row or, outside the table, the formula.
TEST_F(CriteriosGuardado, LimiteDeGasesPorGasto) {
  Tipo("500", "85");  // nothing required under this norm: the equipment passes straight on
  Equipo(3, 31, "500");
  // The flow is stored as text. 60000 lies outside the table, so the limit comes from the formula:
  // 31.2 is accepted and 31.3 is not.
  Ejecuta("INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem, duce_gavo) VALUES (?, 3, '60000')", {kClave});
  Ejecuta("INSERT INTO DIRECCION (ident_pgral, delegacion_municipio) VALUES (?, '09015')", {kNRA});
  Ejecuta("INSERT INTO CATNOMEM (ctnp_clve, ctnp_zc43, ctnp_rp43) VALUES ('09015', '1', '')");
  // SetUp does not empty NOM43_LMS, so the row is replaced to have known limits: 50 for the
  // critical zone, which applies here, and 80 for the rest of the country.
  Ejecuta("DELETE FROM NOM43_LMS WHERE id = 19");
  Ejecuta(
      "INSERT INTO NOM43_LMS (id, nom43LMS_ZC, nom43LMS_RP, nom43LMS_unidadesZCyRP) VALUES (19, '50', '80', "
      "'mg/m3')");
  Ejecuta(
      "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_vmp_cant) "
      "VALUES (?, 3, 2, 5, 31.2)",
      {kClave});
  auto& base = core::G().gdbBase;
  const auto estado = sec2::EstadoReporte::De_Globales();
  // Keeps only the entries of point 3, because point 2 from the parent SetUp goes through the same
  // evaluation and could add its own.
  const auto del3 = [](const QString& lista) {
    QStringList l = lista.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    l.removeIf([](const QString& x) { return !x.startsWith(QStringLiteral("P3")); });
    return l;
  };
  auto r = sec2::Evalua_Criterios_Tabla22(base, estado);
  EXPECT_EQ(del3(r.limites), QStringList());
  EXPECT_EQ(del3(r.unidades), QStringList{"P3-NOx-unid:"});  // a correct value without its unit

  // One tenth above the formula's value is enough: the finding passes from the units list to the
  // limits list.
  Ejecuta("UPDATE CONTAPARMNOR SET copn_vmp_cant = 31.3 WHERE copn_ptem = 3");
  r = sec2::Evalua_Criterios_Tabla22(base, estado);
  EXPECT_EQ(del3(r.limites), QStringList{"P3:NOx:NOM-043-KAMBIROT-1993"});
  EXPECT_EQ(del3(r.unidades), QStringList());

  // A flow of 30000 reads its row; the table value must be met exactly.
  Ejecuta("UPDATE DUCTEMI SET duce_gavo = '30000 m3/min' WHERE duce_ptem = 3");
  Ejecuta("UPDATE CONTAPARMNOR SET copn_vmp_cant = 50, copn_vmp_unid = '2' WHERE copn_ptem = 3");
  // Unit 2 was GJ/h; it is renamed so that the reported unit matches the one in the table row.
  Ejecuta("UPDATE CATUNID SET ctun_abre = 'mg/m3' WHERE ctun_clve = '2'");
  r = sec2::Evalua_Criterios_Tabla22(base, estado);
  EXPECT_EQ(del3(r.limites), QStringList());
  EXPECT_EQ(del3(r.unidades), QStringList());
  // Below the table value, and still a finding.
  Ejecuta("UPDATE CONTAPARMNOR SET copn_vmp_cant = 49.9 WHERE copn_ptem = 3");
  r = sec2::Evalua_Criterios_Tabla22(base, estado);
  EXPECT_EQ(del3(r.limites), QStringList{"P3:NOx:NOM-043-KAMBIROT-1993"});
}

// Unreported points whose equipment needs a norm: type "130" under the combustion-gas norm needs
// it only outside its own activities; equipment outside the catalogue never does.
TEST_F(CriteriosGuardado, PuntosNormadosSinReportar) {
  // Takes away the stack of point 4, which would otherwise be listed as well.
  Ejecuta("DELETE FROM DUCTEMI");
  Ejecuta("INSERT INTO CATNOROF (ctno_clve, ctno_desc) VALUES (4, 'NOM-040-KAMBIROT-2002')");
  // Type "130" belongs only to activity "73", so under "QV" it is outside its own activities and
  // needs the norm.
  Tipo("130", "43", "73");
  Tipo("400", "40");
  // Builds an unreported point with its stack. The process number is the point's times ten plus
  // one, so point 5 gets process 51, and the code "G5" hangs from that process. A text in otro
  // marks the equipment as one outside the catalogue.
  const auto punto = [&](int p, const QString& tipo, const QString& otro = QString()) {
    Equipo(p, p * 10 + 1, tipo);
    if (!otro.isEmpty()) Ejecuta("UPDATE PROCOM SET prco_o_eqac = ? WHERE prco_ptem = ?", {otro, p * 10 + 1});
    Ejecuta("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn) VALUES (?, ?, ?)",
            {kClave, p * 10 + 1, QStringLiteral("G%1").arg(p)});
    Ejecuta("INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem) VALUES (?, ?)", {kClave, p});
  };
  punto(5, "130");
  punto(6, "400");
  punto(7, "400", QStringLiteral("horno propio"));
  auto r = sec2::Evalua_Criterios_Tabla22(core::G().gdbBase, sec2::EstadoReporte::De_Globales());
  // Point 7 has the same type as point 6 and is absent only because of its text "horno propio".
  EXPECT_EQ(r.puntos84, QStringLiteral("G5, G6"));
  // The norms come in the same order as the points that need them.
  EXPECT_EQ(r.normas84, QStringLiteral("NOM-043-KAMBIROT-1993, NOM-040-KAMBIROT-2002"));

  // The engine state is read again from the globals in the next call. G5 drops out, while G6,
  // whose type lists "73" among its activities, stays.
  core::G().gsActividad = QStringLiteral("73");  // now "130" is within its own activity
  r = sec2::Evalua_Criterios_Tabla22(core::G().gdbBase, sec2::EstadoReporte::De_Globales());
  EXPECT_EQ(r.puntos84, QStringLiteral("G6"));
}

}  // namespace
}  // namespace zqv::pruebas
