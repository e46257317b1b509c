// The emissions and transfers table without a window: the destination table, the rows proposed
// from the hazardous wastes, and the table's criteria at their bounds.
#include <gtest/gtest.h>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/Criterio184.h"
#include "sections/sec5/datos/CriteriosSeccion5.h"
#include "sections/sec5/datos/CriteriosTabla52.h"
#include "sections/sec5/datos/DestinosSeccion5.h"
#include "sections/sec5/datos/Tabla52.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::pruebas {
namespace {

// An option number has a meaning only within its category: 7 is "K" in category 1 and "PP" in
// category 2. The same key can also sit at different numbers, as "D" does at 3 in category 1 and
// at 9 in category 3.
TEST(DestinosSeccion5, CodigosYTitulosPorCategoria) {
  struct Caso {
    int categoria, opcion;
    const char* titulo;
    const char* clave;
  };
  // A null title marks a position that holds no option; the lookup must answer it with an empty
  // title and an empty key. The cases take the positions just past the end of categories 0, 1 and
  // 2, and also position 0 of category 1.
  const Caso casos[] = {
      {0, 0, "Aire", "A"},           {0, 2, "Suelo", "C"},
      {0, 3, nullptr, ""},           {1, 0, nullptr, ""},
      {1, 3, "Reutilización", "D"},  {1, 7, "Incineración", "K"},
      {1, 9, "Alcantarillado", "I"}, {1, 10, "Otros (Especificar)", "J"},
      {1, 11, nullptr, ""},          {2, 7, "Separación", "PP"},
      {2, 9, "Reciclaje", "E"},      {2, 11, "Disposición en rellenos sanitarios", "Q"},
      {2, 12, nullptr, ""},          {3, 8, "Estaciones de transferencia", "R"},
      {3, 9, "Reutilización", "D"},  {3, 12, "Disposición en rellenos sanitarios", "Q"},
  };
  for (const Caso& c : casos) {
    const sec5::OpcionDestino o = sec5::Opcion_Destino(c.categoria, c.opcion);
    EXPECT_EQ(o.clave, QString::fromLatin1(c.clave)) << c.categoria << "/" << c.opcion;
    EXPECT_EQ(o.titulo, c.titulo ? QString::fromUtf8(c.titulo) : QString()) << c.categoria << "/" << c.opcion;
  }
  EXPECT_EQ(sec5::Clave_Categoria(3), "RSU");
  EXPECT_EQ(sec5::Indice_Categoria("RME"), 2);
  // A colour is one integer with red in the lowest byte, then green, then blue: 208 + 13056 +
  // 6684672 = 6697936 for the first.
  EXPECT_EQ(sec5::Color_Destino(0), 208 + 51 * 256 + 102 * 65536);
  EXPECT_EQ(sec5::Color_Destino(12), 128 + 128 * 256 + 255 * 65536);
  for (const char* d : {"A", "B", "C", "I"}) EXPECT_TRUE(sec5::Es_Destino_Sin_Precarga(d));
  for (const char* d : {"D", "E", "Q", "PP"}) EXPECT_FALSE(sec5::Es_Destino_Sin_Precarga(d));
  EXPECT_EQ(sec5::Titulo_Cantidad(1), "Transferencia anual");
  EXPECT_EQ(sec5::Titulo_Cantidad(3), "Emisión o transferencia anual");
}

// Adds to the open test database the three kinds of row that the criteria compare: the report's
// wastes, the waste catalogue and the emissions table. The catalogue starts empty, so a test sees
// only the ties it inserts itself.
class Tabla52DatosPrueba : public BaseSeccion5Prueba {
 protected:
  void SetUp() override {
    BaseSeccion5Prueba::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // DELETE would run against a database that was not opened.
    if (!HasFatalFailure()) Ejecuta("DELETE FROM NOM052vsZOLP");
  }
  // The row number is the count of rows plus one, so it stays unique as long as the table is only
  // added to. An amount or unit left out is passed as an unset value.
  static void Residuo(const QVariant& clave, const QVariant& cantidad = {}, const QVariant& unidad = {}) {
    Ejecuta(
        "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp, gmrp_cagc, gmrp_cagu) VALUES (?, "
        "(SELECT COUNT(*) + 1 FROM GEMAREPE), ?, ?, ?)",
        {kClave, clave, cantidad, unidad});
  }
  // The argument order differs from the column order, as the values list shows. The reference is
  // in tonnes, and a zolp other than "ZOLP" makes a row that does not tie the waste to a
  // substance.
  static void Catalogo(const QString& residuo, const QString& cas, const QVariant& zolp1,
                       const QVariant& referencia = {}, const QString& zolp = "ZOLP",
                       const QVariant& zolp2 = {}) {
    Ejecuta(
        "INSERT INTO NOM052vsZOLP (rp_clve, ZOLP, Generacion_RP_ton1, CAS_ZOLP1, ZOLP1, ZOLP2) VALUES (?, ?, "
        "?, "
        "?, ?, ?)",
        {residuo, zolp, referencia, cas, zolp1, zolp2});
  }
  // Here tipo is the destination key such as "A", while categoria tells an emission ("E", the
  // default) from a transfer such as "RP". Numbering by row count needs the table to be emptied
  // whole, as the tests do; deleting single rows could repeat a number.
  static void Fila(const QString& tipo, const QString& cas, const QVariant& cant, const QVariant& unidad,
                   const QString& material = "M", const QString& categoria = "E") {
    Ejecuta(
        "INSERT INTO EMITRANS (emtr_clve_sis, emtr_clve, emtr_tipoET, emtr_tipo, emtr_noma, emtr_cas, "
        "emtr_cant, "
        "emtr_unid) VALUES (?, (SELECT COUNT(*) + 1 FROM EMITRANS), ?, ?, ?, ?, ?, ?)",
        {kClave, categoria, tipo, material, cas, cant, unidad});
  }
};

// The proposals follow the order of the wastes, one row for each waste that has a key and a "ZOLP"
// catalogue row. Of the five wastes below, the one without key and RP3 drop out, which leaves
// three rows.
TEST_F(Tabla52DatosPrueba, PropuestasDesdeResiduosPeligrosos) {
  EXPECT_FALSE(sec5::Hay_Residuos_Peligrosos(Base(), kClave));
  EXPECT_TRUE(sec5::Propuestas_Residuos_Peligrosos(Base(), kClave, "RP", "F").empty());
  Catalogo("RP1", "100-42-5", "Estireno");
  Catalogo("RP1", "999", "Segundo");  // only the waste's first catalogue row counts
  Catalogo("RP2", "0", "0");          // "0" stands for no substance
  Catalogo("RP3", "1-1-1", "No marcado", {}, "OTRO");
  Residuo("RP1");
  Residuo(QVariant());  // a waste without key proposes nothing
  Residuo("RP2");
  Residuo("RP3");  // nor one without a register-substance row
  Residuo("RP1");  // the same waste twice gives two equal rows
  EXPECT_TRUE(sec5::Hay_Residuos_Peligrosos(Base(), kClave));
  const auto filas = sec5::Propuestas_Residuos_Peligrosos(Base(), kClave, "RME", "J");
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0].size(), 12u);
  EXPECT_EQ(filas[0][sec5::kCol52Material], "RP1");
  EXPECT_EQ(filas[0][sec5::kCol52Cas], "100-42-5");
  EXPECT_EQ(filas[0][sec5::kCol52Nombre], "Estireno");
  EXPECT_EQ(filas[1][sec5::kCol52Material], "RP2");
  EXPECT_EQ(filas[1][sec5::kCol52Cas], "");
  EXPECT_EQ(filas[1][sec5::kCol52Nombre], "");
  EXPECT_EQ(filas[2], filas[0]);
  // The pair holds row positions counted from 0: rows 0 and 2 both come from RP1, and the RP2 row
  // between them has no equal.
  EXPECT_EQ(sec5::Renglones_Repetidos52(filas, false), (std::vector<std::pair<int, int>>{{0, 2}}));
}

// A water parameter's annual total belongs to the whole report: two discharges carrying it add it
// once, so 100 kg stays inside a range whose maximum is 150.
TEST_F(Tabla52DatosPrueba, Criterio184SumaUnParametroDeAguaUnaVezPorReporte) {
  // The range tables are emptied so that the single range inserted further down is the only one
  // that can apply.
  for (const char* t : {"CAT_INTERN_TRI_NPRI_AIRE", "CAT_INTERN_TRI_NPRI_AGUA", "CAT_INTERN_TRI_NPRI_SUELO"})
    Ejecuta(QStringLiteral("DELETE FROM ") + t);
  Ejecuta("INSERT OR REPLACE INTO CATDEST (ctda_clve, ctda_desc, ctda_mod) VALUES ('X9', 'rio', 'agua')");
  Ejecuta(
      "INSERT OR REPLACE INTO CATCONAG (ctca_id, ctca_param, ctca_cas_zolp) VALUES (9901, 'Parametro Z', "
      "'Z-1')");
  // Both discharges go to X9, the destination marked 'agua', and both carry parameter 9901.
  // Counting the total once per discharge would give 200 and break the maximum of 150.
  for (int d : {1, 2}) {
    Ejecuta("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_dest) VALUES (?, ?, 'X9')", {kClave, d});
    Ejecuta(
        "INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc, emag_emis) VALUES (?, ?, "
        "9901, "
        "'1', '2')",
        {kClave, d});
  }
  Ejecuta(
      "INSERT INTO TOTEMISAGUA (toea_clve_sis, toea_para, toea_emis, toea_unid) VALUES (?, 9901, 100, '2')",
      {kClave});
  // The range names its substance with the same text as ctca_param above, 'Parametro Z'; the test
  // relies on the two agreeing.
  Ejecuta(
      "INSERT INTO CAT_INTERN_TRI_NPRI_AGUA (sus_ZOLP, CA_Asociados, rango_minimo_Interna_Kg_año, "
      "rango_maximo_Interna_Kg_año) VALUES ('Parametro Z', 'QU', 1, 150)");
  const auto r = sec5::Evalua_Criterio_184(Base(), kClave, "QU");
  // A single entry shows that the discharges were merged, and the ASSERT keeps the next line from
  // reading an empty list.
  ASSERT_EQ(r.entradas[sec5::kAgua].size(), 1u);
  EXPECT_DOUBLE_EQ(r.entradas[sec5::kAgua][0].kilos, 100);
  EXPECT_TRUE(r.cumple());
}

// Each listed substance is searched for in its own medium. T-1 is found by its CAS number in the
// emissions table and T-2 by its name among the other air contaminants, so only T-3 is missing
// from air. W-9 has no water parameter and "Ruido" is not one of the media examined, so neither is
// reported.
TEST_F(Tabla52DatosPrueba, Criterio166PorMedioYMensaje) {
  Ejecuta("DELETE FROM CATIMPACAMB");
  Ejecuta("INSERT OR REPLACE INTO CATEMITRA (ctet_clve, ctet_desc) VALUES ('A', 'Aire')");
  Ejecuta("INSERT OR REPLACE INTO CATEMITRA (ctet_clve, ctet_desc) VALUES ('B', 'Agua')");
  Ejecuta("INSERT OR REPLACE INTO CATPARDESAG (ctpd_id, ctpd_desc, ctpd_cas) VALUES (9801, 'p', 'W-1')");
  Ejecuta("INSERT OR REPLACE INTO CATPARDESAG (ctpd_id, ctpd_desc, ctpd_cas) VALUES (9802, 'q', 'W-2')");
  struct Esperada {
    const char* medio;
    const char* nombre;
    const char* cas;
  };
  for (const Esperada& e : {Esperada{"Aire", "En tabla", "T-1"}, Esperada{"Aire", "Otro contaminante", "T-2"},
                            Esperada{"Aire", "Falta aire", "T-3"}, Esperada{"Agua", "Con valores", "W-1"},
                            Esperada{"Agua", "Sin valores", "W-2"}, Esperada{"Agua", "Sin parametro", "W-9"},
                            Esperada{"Ruido", "Medio ajeno", "R-1"}})
    Ejecuta("INSERT INTO CATIMPACAMB (clve_CA, tipoEmi, nombre, noCAS) VALUES ('QU', ?, ?, ?)",
            {QString::fromUtf8(e.medio), QString::fromUtf8(e.nombre), QString::fromLatin1(e.cas)});
  Fila("A", "T-1", 1, "2");
  Ejecuta("INSERT INTO OEMIATM (eatm_clve_sis, eatm_nombre, eatm_ptem) VALUES (?, 'Otro contaminante', 1)",
          {kClave});
  Ejecuta(
      "INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc, emag_emis) VALUES (?, 1, 9801, "
      "'1', "
      "'2')",
      {kClave});
  // The emission column is left out here, so parameter 9802 has a concentration alone, and that is
  // not enough to count as reported.
  Ejecuta("INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc) VALUES (?, 1, 9802, '1')",
          {kClave});
  const auto r = sec5::Evalua_Criterio_166(Base(), kClave, "QU");
  EXPECT_EQ(r.aire, QStringList{"Falta aire"});
  EXPECT_EQ(r.agua, QStringList{"Sin valores"});
  EXPECT_TRUE(r.suelo.isEmpty());
  // Each list of letters gives way to the names missing in that medium. Nothing is missing for
  // soil, so its whole clause goes and two blanks stay before the full stop.
  EXPECT_EQ(
      sec5::Mensaje_Criterio_166(
          r, "Reporte emisión al aire: A, B, C, D; emisión al agua: A, B, C, D y emisión al suelo: A,B,C."),
      "Reporte emisión al aire: Falta aire; emisión al agua: Sin valores  .");
  EXPECT_TRUE(sec5::Evalua_Criterio_166(Base(), kClave, "XX").cumple());
}

TEST_F(Tabla52DatosPrueba, CriteriosDeTransferenciasYDuplicidad) {
  // Company, address, state and country are fixed, so a count can change only through the five
  // arguments.
  auto transferencia = [](const QString& tipo, const QString& mest, const QString& otro, const QString& num,
                          const QString& moma) {
    Ejecuta(
        "INSERT INTO EMITRANS (emtr_clve_sis, emtr_clve, emtr_tipoET, emtr_tipo, emtr_noma, emtr_mest, "
        "emtr_otro_om, emtr_tnom, emtr_tnum, emtr_moma, emtr_domi, emtr_enfe, emtr_pais) VALUES (?, (SELECT "
        "COUNT(*) + 1 FROM EMITRANS), 'RP', ?, 'M', ?, ?, 'Empresa', ?, ?, 'Calle 1', 'Estado', 'Pais1')",
        {kClave, tipo, mest, otro, num, moma});
  };
  // The criteria are evaluated afresh over all rows so far, so the counts accumulate: the modality
  // count of 1 after the second transfer still comes from the first.
  auto cuenta = [] { return sec5::Evalua_Criterios_Transferencias(Base(), kClave); };
  transferencia("G", "MM", "", "12345", "R1");  // a method without "FE" needs no reference
  EXPECT_EQ(cuenta().sinReferencia, 0);
  EXPECT_EQ(cuenta().sinProveedor, 0);
  EXPECT_EQ(cuenta().sinModalidad, 1);  // two characters are too few
  // An "FE" method needs a reference, and "ab" is not accepted as one. "RE1" has three characters,
  // enough for a modality.
  transferencia("F", "FE-AP42", "ab", "1234", "RE1");
  EXPECT_EQ(cuenta().sinReferencia, 1);
  EXPECT_EQ(cuenta().sinProveedor, 1);  // four characters of authorisation number
  EXPECT_EQ(cuenta().sinModalidad, 1);
  transferencia("D", "FE", "", "", "");  // reuse is not a management destination
  EXPECT_EQ(cuenta().sinReferencia, 1);

  // 180: a soil emission equal to a transfer in material, amount and unit.
  Fila("C", "100-42-5", 10, "2", "Lodo");
  // Only this row matches the soil emission in full; the next differs in amount (10.5) and the
  // last in unit, so one repetition is expected.
  Fila("E", "100-42-5", 10, "2", "Lodo", "RP");
  Fila("E", "100-42-5", 10.5, "2", "Lodo", "RP");
  Fila("G", "100-42-5", 10, "3", "Lodo", "RP");
  const QStringList repetidos = sec5::Evalua_Criterio_180(Base(), kClave);
  ASSERT_EQ(repetidos.size(), 1);
  EXPECT_TRUE(repetidos[0].endsWith(" (Lodo)"));
  EXPECT_EQ(sec5::Mensaje_Criterio_180(repetidos, "Duplicado: X"), "Duplicado: " + repetidos[0]);
}

// The material name ties an emission to its table 5.1 substance, whose rows add up to 40 + 60 =
// 100. An emission has to stay below that total and in the same unit.
TEST_F(Tabla52DatosPrueba, Criterio182ContraLaTabla51) {
  Ejecuta(
      "INSERT INTO INSUZOLP (insu_clve_sis, insu_clve, insu_tima, insu_noin) VALUES (?, 1, 'UD', 'Solvente')",
      {kClave});
  Ejecuta("INSERT INTO MANESUST (masu_clve_sis, masu_clve_insu, masu_clve_tima) VALUES (?, 1, 'UD')",
          {kClave});
  Ejecuta(
      "INSERT INTO IDENSUST (idsu_clve_sis, idsu_clve_insu, idsu_clve_tima, idsu_cant, idsu_unid) VALUES (?, "
      "1, "
      "'UD', 40, '2')",
      {kClave});
  Ejecuta(
      "INSERT INTO IDENSUST (idsu_clve_sis, idsu_clve_insu, idsu_clve_tima, idsu_cant, idsu_unid) VALUES (?, "
      "1, "
      "'UD', 60, '2')",
      {kClave});
  struct Caso {
    double cantidad;
    const char* unidad;
    int problemas;
  };
  // 99.9 passes, 100 already fails because equality is not allowed, and 1 fails for its unit
  // alone. The extra row names a material that table 5.1 lacks and adds no problem.
  for (const Caso& c : {Caso{99.9, "2", 0}, Caso{100, "2", 1}, Caso{1, "3", 1}}) {
    Ejecuta("DELETE FROM EMITRANS");
    Fila("A", "1", c.cantidad, QString::fromLatin1(c.unidad), "Solvente");
    Fila("A", "1", 5, "2", "Sin material en 5.1");
    EXPECT_EQ(sec5::Evalua_Criterio_182(Base(), kClave), c.problemas) << c.cantidad << c.unidad;
  }
  // A later substance row in another unit sets the total back to 0.
  Ejecuta(
      "INSERT INTO IDENSUST (idsu_clve_sis, idsu_clve_insu, idsu_clve_tima, idsu_cant, idsu_unid) VALUES (?, "
      "1, "
      "'UD', 1, '3')",
      {kClave});
  Ejecuta("DELETE FROM EMITRANS");
  // One unit would pass easily against the earlier total of 100; against 0 it is a problem.
  Fila("A", "1", 1, "2", "Solvente");
  EXPECT_EQ(sec5::Evalua_Criterio_182(Base(), kClave), 1);
}

// Criterion 188 takes the wastes generated above their catalogue reference and wants a table row
// whose amount is above it too. Criterion 186 asks only whether some tied waste appears in the
// table.
TEST_F(Tabla52DatosPrueba, CriteriosDeResiduosPeligrosos) {
  Catalogo("RP1", "S-1", "Sustancia 1", "2");
  Catalogo("RP2", "S-2", QVariant(), "5", "ZOLP", "Segunda");
  Residuo("RP1", 2000, "2");  // exactly the reference of 2 t: passed over
  // 6 t is above RP2's reference of 5 t, so this waste is the one examined.
  Residuo("RP2", 6, "3");
  Residuo("RP3", 9, "3");                                          // no catalogue row
  EXPECT_EQ(sec5::Evalua_Criterio_188(Base(), kClave).fallas, 1);  // RP2 has no table row
  // RP2 has no first substance name, which leaves the blank place before the comma.
  EXPECT_EQ(sec5::Evalua_Criterio_188(Base(), kClave).residuos, "RP2 (, Segunda)");

  struct Caso {
    double cantidad;
    const char* unidad;
    int fallas;
  };
  // Bounds of RP2's reference of 5 t: equal fails, above passes, other units end the waste.
  for (const Caso& c :
       {Caso{5, "3", 1}, Caso{5000.1, "2", 0}, Caso{5e6, "31", 1}, Caso{0, "3", 0}, Caso{1, "9", 0}}) {
    Ejecuta("DELETE FROM EMITRANS");
    Fila("H", "S-2", c.cantidad, QString::fromLatin1(c.unidad), "RP2", "RP");
    EXPECT_EQ(sec5::Evalua_Criterio_188(Base(), kClave).fallas, c.fallas) << c.cantidad << c.unidad;
  }
  // The waste list replaces "X (A,B,C)" as it stands, repeated entries included.
  const sec5::Resultado188 dos{2, "A (x), A (x)"};
  EXPECT_EQ(sec5::Mensaje_Criterio_188(dos, "Reportar X (A,B,C)."), "Reportar A (x), A (x).");

  // 186: one tied waste with a row named after it is enough.
  Ejecuta("DELETE FROM EMITRANS");
  auto r186 = sec5::Evalua_Criterio_186(Base(), kClave);
  EXPECT_FALSE(r186.cumple());
  EXPECT_EQ(r186.claves, "RP1, RP2");
  EXPECT_EQ(sec5::Mensaje_Criterio_186(r186, "Sustancia ZOLP de algún residuo peligroso"),
            "Sustancia ZOLP: Sustancia 1 de el residuo peligroso: RP1, RP2");
  // The row names RP2 but carries S-1, the substance of RP1. It still satisfies the criterion, so
  // the match is on the waste's name and not on the CAS number.
  Fila("F", "S-1", 1, "2", "RP2", "RP");
  r186 = sec5::Evalua_Criterio_186(Base(), kClave);
  EXPECT_TRUE(r186.cumple());
  Ejecuta("DELETE FROM NOM052vsZOLP");
  // The wastes are still in the report, but with no catalogue row to tie them there is no result
  // to record.
  EXPECT_FALSE(sec5::Evalua_Criterio_186(Base(), kClave).registra());
}

// Dioxins and furans sent to air are added together in grams, and the sum may reach 1 but not pass
// it. Rows to "B" or "C" do not count, and with no air rows the criterion is met.
TEST_F(Tabla52DatosPrueba, Criterio211DioxinasAlAire) {
  struct Caso {
    std::vector<std::tuple<const char*, const char*, double, const char*>> filas;
    bool cumple;
  };
  // In the third case 0.0005 kg is 0.5 g, which with the other 0.5 g makes exactly 1 and passes.
  // The lower-case key still counts: 0.000002 t is 2 g and fails. A zero amount or the unit "9"
  // fails whatever the sum.
  const Caso casos[] = {
      {{}, true},
      {{{"A", "PCDDs", 1, "31"}}, true},
      {{{"A", "PCDDs", 0.5, "31"}, {"A", "PCDFs", 0.0005, "2"}}, true},
      {{{"A", "PCDDs", 1.001, "31"}}, false},
      {{{"A", "PCDFs", 0.5, "2"}}, false},
      {{{"A", "pcdfs", 0.000002, "3"}}, false},
      {{{"A", "PCDDs", 0, "31"}}, false},
      {{{"A", "PCDDs", 1, "9"}}, false},
      {{{"B", "PCDDs", 5, "2"}, {"C", "PCDFs", 5, "2"}}, true},
      // Rows keyed the way the criterion named them before the catalogue's keys.
      {{{"A", "S/C10", 0.5, "31"}, {"A", "S/C11", 0.6, "31"}}, false},
  };
  for (const Caso& c : casos) {
    // Emptying the table keeps the rows of one case from being added to the sum of the next.
    Ejecuta("DELETE FROM EMITRANS");
    for (const auto& [tipo, cas, cant, unidad] : c.filas) Fila(tipo, cas, cant, unidad);
    EXPECT_EQ(sec5::Evalua_Criterio_211(Base(), kClave).cumple(), c.cumple) << c.filas.size();
  }
}

TEST_F(Tabla52DatosPrueba, SecuenciaDeRegistroDeUnCriterio) {
  // Without a row for the criterion nothing is recorded or shown.
  EXPECT_EQ(sec5::Aplica_Resultado_Criterio(211, false), "");
  Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 211)", {kClave});
  // The part of the message from "$" on is not shown: the callback receives "Dioxinas X" and adds
  // its mark to that.
  Ejecuta(
      "INSERT OR REPLACE INTO REPERRTAB (rpcr_id_crit, rpcr_msg, rpcr_Presenta) VALUES (211, 'Dioxinas "
      "X$mal', "
      "'A')");
  // Reads the stored result and message back from the database, so each check covers what was
  // saved and not just what was returned.
  auto estado = [] {
    auto rs = Base().OpenRecordset("SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE crte_id_crit = 211", {},
                                   db::dbOpenSnapshot);
    const QString s = rs.Fields(0).Value().toString() + u'|' + rs.Fields(1).Value().toString();
    rs.Close();
    return s;
  };
  EXPECT_EQ(sec5::Aplica_Resultado_Criterio(211, false, [](const QString& m) { return m + "!"; }),
            "Dioxinas X!");
  EXPECT_EQ(estado(), "0|Dioxinas X!");
  // A met criterion returns no text to show, yet it overwrites the stored failure with 1 and the
  // standard message.
  EXPECT_EQ(sec5::Aplica_Resultado_Criterio(211, true), "");
  EXPECT_EQ(estado(), "1|" + core::kCriterioCorrecto);
  // Not applicable is stored with the same 1 as a met criterion; only the message tells them
  // apart.
  sec5::Registra_No_Aplicable(211);
  EXPECT_EQ(estado(), "1|Criterio no aplicable a este establecimiento");
}

}  // namespace
}  // namespace zqv::pruebas
