/*
 * Exercises how warehouses and the wastes kept in them are saved, read back, numbered and deleted,
 * and how criteria 155, 156 and 158 are judged from them. Each test puts rows in the test
 * database, calls the functions under test with Base() and the report key, then checks the result
 * through the matching read function or a direct count. Starting rows come partly from raw SQL, to
 * build states such as a waste without a warehouse, and partly from the save functions themselves.
 * The first fixture swaps the waste catalogue for three rows of its own, while the second works on
 * the catalogue as it comes.
 */
#include "sections/sec4/AlmacenesResiduos.h"

#include <gtest/gtest.h>

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::sec4 {
namespace {

using core::G;

class AlmacenesResiduosTest : public pruebas::BaseAbierta {
 protected:
  // The base set-up goes first because the statements below need the database it prepares. The
  // three rows differ on purpose: RP1 has a description, SO4 is used with free text after its
  // code, and C3 has no description, so its label has to come from ctrp_cate and ctrp_tipo.
  void SetUp() override {
    BaseAbierta::SetUp();
    Inserta("DELETE FROM CATRP", {});
    Inserta(
        "INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat, ctrp_cate, ctrp_tipo) VALUES "
        "('RP1', 'Lodos', '1', NULL, NULL), ('SO4', 'Otros', '1', NULL, NULL), ('C3', NULL, '3', 'Cat', 'Tipo')",
        {});
  }
  QString Clave() { return G().gsReporte[0]; }
  // Writes the waste row directly, without Guarda_Residuos_Almacen, so it can name a warehouse
  // that CARALMAC lacks, or none when almacen is a null QVariant. The quantity is fixed at 1.
  void Almacenado(const QVariant& clave, const QVariant& almacen, const QString& codigo = "RP1") {
    Inserta("INSERT INTO GENALREP (garp_clve_sis, garp_clve, garp_nalm, garp_id_rp, garp_cant) VALUES (?, ?, ?, ?, 1)",
            {Clave(), clave, almacen, codigo});
  }
  // Counts wastes whose warehouse number has no row in CARALMAC for the same report. In SQL a null
  // garp_nalm compared against a non-empty list gives null, not true, so numberless wastes escape
  // this count once a warehouse exists; a test that cares about them must check them another way.
  int Huerfanos() {
    return Cuenta(
        "SELECT COUNT(*) FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm NOT IN (SELECT caal_nalm FROM CARALMAC "
        "WHERE caal_clve_sis = ?)",
        {Clave(), Clave()});
  }
  // Builds a grid row in the cell order used with year 2015: an empty first cell, waste, quantity,
  // unit, container forms, time and official letter. The unit is always kg here. Rows for 2007
  // have another order and can't be built with this helper.
  static CeldasAlmacenado Renglon(const QString& residuo, const QString& cantidad, const QString& formas,
                                  const QString& tiempo, const QString& oficio = {}) {
    return {QString(), residuo, cantidad, QStringLiteral("kg"), formas, tiempo, oficio};
  }
};

// Four wastes in warehouses 1, 3, 3 and null must give three warehouses: the repeated 3 yields
// one, and the null one gets a number of its own. Every warehouse created this way carries the
// same default codes BJ, LA, VN and IN.
TEST_F(AlmacenesResiduosTest, AlmacenesPorOmisionDeLosResiduosGuardados) {
  Almacenado(1, 1);
  Almacenado(2, 3);
  Almacenado(3, 3);
  Almacenado(4, {});
  ASSERT_TRUE(Crea_Almacenes_Faltantes(Base(), Clave()));
  const auto almacenes = Lee_Almacenes(Base(), Clave());
  QStringList numeros;
  for (const Almacen& a : almacenes) {
    numeros << a.numero;
    EXPECT_EQ(QStringList({a.tipo, a.local, a.ventilacion, a.iluminacion}), QStringList({"BJ", "LA", "VN", "IN"}));
  }
  // The numberless waste gets a number and a warehouse of its own, so it stays in sight.
  EXPECT_EQ(numeros, QStringList({"1", "3", "12"}));
  EXPECT_EQ(Huerfanos(), 0);
  // The second call finds nothing left to create and returns false, so the return value tells
  // whether warehouses were added and repeating the call is harmless.
  EXPECT_FALSE(Crea_Almacenes_Faltantes(Base(), Clave()));
}

// Deleting a warehouse must also remove its rows in GENALREP and in FORALREPE, which holds the
// container forms. Warehouse 2 is given two forms, TAM and OF, so leftovers in the second table
// would show.
TEST_F(AlmacenesResiduosTest, EliminarAlmacenSeLlevaSusResiduosAunqueSeCancele) {
  Guarda_Almacenes(Base(), Clave(), {{"1", "BJ", "LA", "VN", "IN"}, {"2", "IT", "LA", "VF", "NE"}});
  Guarda_Residuos_Almacen(Base(), Clave(), 2, 2015, {Renglon("RP1: Lodos", "5", "TAM,OF:Costal", "10")});
  Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015, {Renglon("RP1: Lodos", "5", "TAM", "10")});
  Elimina_Almacen(Base(), Clave(), "2");
  // Nothing further is saved: the wastes went with the warehouse at once.
  EXPECT_EQ(Huerfanos(), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM FORALREPE WHERE farp_nalm = 2"), 0);
  EXPECT_EQ(Cuenta_Residuos_Almacen(Base(), Clave(), 1), 1);
  // False here means that no remaining waste lacks its warehouse. If wastes of warehouse 2 had
  // survived, this call would bring the deleted warehouse back.
  EXPECT_FALSE(Crea_Almacenes_Faltantes(Base(), Clave()));
  // An empty or non-numeric number must match no warehouse: after both calls warehouse 1 is still
  // there.
  Elimina_Almacen(Base(), Clave(), "");
  Elimina_Almacen(Base(), Clave(), "x");
  EXPECT_EQ(Lee_Almacenes(Base(), Clave()).size(), 1);
}

// Saving matches rows by warehouse number. Number 1 is saved twice and must end as one row with
// the new LB and VF, while the blank type in the second save keeps the earlier BJ. The row with no
// number leaves no warehouse behind, so the result is 1 and 4.
TEST_F(AlmacenesResiduosTest, GuardarAlmacenesActualizaPorNumero) {
  Guarda_Almacenes(Base(), Clave(), {{"1", "BJ", "LA", "VN", "IN"}, {"", "IT", "LA", "VN", "IN"}});
  Guarda_Almacenes(Base(), Clave(), {{"1", "", "LB", "VF", "NE"}, {"4", "IT", "LA", "VN", "IN"}});
  const auto almacenes = Lee_Almacenes(Base(), Clave());
  ASSERT_EQ(almacenes.size(), 2);
  EXPECT_EQ(QStringList({almacenes[0].tipo, almacenes[0].local, almacenes[0].ventilacion}),
            QStringList({"BJ", "LB", "VF"}));
  EXPECT_EQ(almacenes[1].numero, "4");
}

// garp_clve has to stay unique over all warehouses, not just within one. Saving a warehouse
// replaces its rows, so they are numbered again on each save, and numbering from 1 each time would
// collide with the rows of another warehouse.
TEST_F(AlmacenesResiduosTest, ClavesUnicasEntreAlmacenes) {
  Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015,
                          {Renglon("RP1", "5", "TAM", "10"), Renglon("C3", "2", "CON", "10")});
  Guarda_Residuos_Almacen(Base(), Clave(), 2, 2015, {Renglon("RP1", "7", "CON:x", "20")});
  // Saving the first warehouse again must not reuse the second's number.
  Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015, {Renglon("C3", "2", "TAM", "10")});
  // The inner query lists each garp_clve found more than once, so zero means there are no
  // duplicates in the whole table.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM (SELECT garp_clve FROM GENALREP GROUP BY garp_clve HAVING COUNT(*) > 1)"),
            0);
  const auto dos = Lee_Residuos_Almacenados(Base(), Clave(), 2, 2015);
  ASSERT_EQ(dos.size(), 1);
  EXPECT_EQ(dos[0][4], "CON:x");
  // The two rows first saved for warehouse 1 are replaced by the single C3 row. It was saved as
  // the bare code and comes back with the label rebuilt from the catalogue, "C3: Cat, Tipo".
  const auto uno = Lee_Residuos_Almacenados(Base(), Clave(), 1, 2015);
  ASSERT_EQ(uno.size(), 1);
  EXPECT_EQ(uno[0][1], "C3: Cat, Tipo");
  EXPECT_EQ(uno[0][4], "TAM");
}

// Follows the packed cells into their columns and back. "A,B:x," gives form A and form B with the
// extra text x, and the trailing comma adds no third form; with the single A of the other row that
// makes 3 rows in FORALREPE. A time of 0 is read back as an empty cell.
TEST_F(AlmacenesResiduosTest, GuardaYRecargaLosValoresDeUnRenglon) {
  Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015,
                          {Renglon("SO4: Trapos", "1.5", "A,B:x,", "0", "OF-12:2015/01/02"),
                           Renglon("RP1: lo que sea", "", "A", "184", ":sin numero")});
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM FORALREPE WHERE farp_clve_sis = ?", {Clave()}), 3);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM FORALREPE WHERE farp_clve = 'B' AND farp_otro = 'x'"), 1);
  // For RP1 the text after the code is not stored, while for SO4 it is kept and read back. ":sin
  // numero" is split at the colon: the empty left part becomes a null garp_ofic and the right part
  // goes to garp_fech. The empty quantity is stored as 0.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GENALREP WHERE garp_id_rp = 'RP1' AND garp_otro_o IS NULL AND "
                   "garp_ofic IS NULL AND garp_fech = 'sin numero' AND garp_cant = 0 AND garp_prdo = 184"),
            1);
  const auto filas = Lee_Residuos_Almacenados(Base(), Clave(), 1, 2015);
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0], (CeldasAlmacenado{"", "SO4: Trapos", "1.5", "kg", "A,B:x", "", "OF-12:2015/01/02"}));
  // A quantity or a time that is no number is refused, never stored as 0 or as its first figures.
  for (const char* texto : {"abc", "7,5", "1e3"}) {
    // Each bad text is tried in one cell while the other holds a valid number, so the exception
    // can be tied to that cell.
    EXPECT_THROW(Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015, {Renglon("SO4: Trapos", texto, "A", "0", "")}),
                 core::ErrorSistema)
        << texto;
    EXPECT_THROW(Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015, {Renglon("SO4: Trapos", "1", "A", texto, "")}),
                 core::ErrorSistema)
        << texto;
  }
  // The refused saves must leave the two earlier rows in place. Since a save replaces the
  // warehouse's rows, the old ones may not be lost when the new ones are rejected.
  EXPECT_EQ(Lee_Residuos_Almacenados(Base(), Clave(), 1, 2015).size(), 2u);
}

// With year 2007 the cells shift: a name comes before the coded waste, quantity, unit, forms and
// time each move one place to the right, and there is no cell for the official letter. Save and
// read must use the same year, or the cells would be taken for one another.
TEST_F(AlmacenesResiduosTest, ElFormatoAnteriorSeLeeComoSeEscribe) {
  const CeldasAlmacenado fila{"", "Aceite", "O4:usado", "3", "kg", "TAM", "30"};
  Guarda_Residuos_Almacen(Base(), Clave(), 1, 2007, {fila});
  const auto filas = Lee_Residuos_Almacenados(Base(), Clave(), 1, 2007);
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0], fila);
}

TEST_F(AlmacenesResiduosTest, Criterios155_156_158) {
  // The messages are set here because they hold the marks that the evaluation fills in: "A,B,C"
  // and "a y b" give way to waste codes and "XX" to a number of days. The CRITREPORT row is added
  // too, so that criterio has a result to read.
  for (const auto& [id, mensaje] : std::vector<std::pair<int, QString>>{
           {155, "Reportar los residuos.$z"}, {156, "Verificar A,B,C contra 4.1."}, {158, "Periodo de XX días para a y b."}}) {
    Inserta("DELETE FROM REPERRTAB WHERE rpcr_id_crit = ?", {id});
    Inserta("INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_msg) VALUES (?, ?)", {id, mensaje});
    Inserta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, ?)", {Clave(), id});
  }
  Inserta("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp, gmrp_cagc, gmrp_cagu) VALUES (?, 1, 'RP1', 10, '2')",
          {Clave()});
  auto criterio = [&](int id) {
    auto rs = Base().OpenRecordset("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?",
                                   {Clave(), id}, db::dbOpenSnapshot);
    return rs.Fields(0).Value().toString();
  };
  // With 10 generated and nothing stored, 155 fails, while 156 and 158 pass because there is no
  // stored waste to judge.
  auto avisos = Evalua_Criterios_Almacenes();
  EXPECT_EQ(criterio(155), "0");
  EXPECT_EQ(criterio(156), "1");
  EXPECT_EQ(criterio(158), "1");

  // Storing 5 of the 10 generated makes 156 fail for RP1. For 158 the limit lies between the two
  // times: 183 days passes and 184 days without an official letter fails, so C3 alone is named.
  Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015,
                          {Renglon("RP1", "5", "TAM", "183"), Renglon("C3", "1", "TAM", "184")});
  avisos = Evalua_Criterios_Almacenes();
  EXPECT_EQ(criterio(155), "1");
  EXPECT_EQ(criterio(156), "0");
  EXPECT_EQ(criterio(158), "0");
  ASSERT_EQ(avisos.size(), 2u);
  EXPECT_TRUE(avisos[0].mensaje.contains("Verificar RP1 contra")) << avisos[0].mensaje.toStdString();
  EXPECT_TRUE(avisos[1].mensaje.contains("de 184 días para C3.")) << avisos[1].mensaje.toStdString();

  // Raising RP1 to the full 10 settles 156, and the letter OF-1 excuses the 184 days of C3, so no
  // notice remains.
  Guarda_Residuos_Almacen(Base(), Clave(), 1, 2015,
                          {Renglon("RP1", "10", "TAM", "183"), Renglon("C3", "1", "TAM", "184", "OF-1")});
  EXPECT_TRUE(Evalua_Criterios_Almacenes().empty());
}

// On the shipped catalogue: one waste kept in two warehouses is judged by what both hold, each
// quantity in the unit generated.
class Criterio156Test : public pruebas::BaseAbierta {};

TEST_F(Criterio156Test, SumaLoAlmacenadoEnTodosLosAlmacenesEnLaUnidadGenerada) {
  const QString reporte = G().gsReporte[0];
  Inserta("DELETE FROM REPERRTAB WHERE rpcr_id_crit = 156", {});
  Inserta("INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_msg) VALUES (156, 'Verificar A,B,C contra 4.1.')", {});
  Inserta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 156)", {reporte});
  // Takes the first code left after the exclusions; the ORDER BY makes the choice repeatable for a
  // given catalogue.
  auto rs = Base().OpenRecordset(
      "SELECT ctrp_id_rp FROM CATRP WHERE ctrp_id_rp NOT IN ('O4', 'O', 'B3', 'L7', 'SO4') ORDER BY "
      "ctrp_id_rp",
      {}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  const QString codigo = rs.Fields(0).Value().toString();
  rs.Close();
  // The quantity and unit are left out because each case below sets them on this same row.
  Inserta("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp) VALUES (?, 1, ?)", {reporte, codigo});
  Guarda_Almacenes(Base(), reporte, {{"1", "BJ", "LA", "VN", "IN"}, {"2", "IT", "LA", "VF", "NE"}});
  auto criterio = [&] {
    auto r =
        Base().OpenRecordset("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = 156",
                             {reporte}, db::dbOpenSnapshot);
    return r.Fields(0).Value().toString();
  };
  // The generated quantity with its unit as the generation table stores it, and what each of the
  // two warehouses holds as its grid shows it (quantity and unit abbreviation).
  struct Caso {
    double generada;
    const char* unidadGenerada;
    const char* primero;
    const char* unidad1;
    const char* segundo;
    const char* unidad2;
    const char* resultado;
  };
  // In these cases unit "2" is matched with kg and "3" with ton. The first adds 250.5 + 984.067 =
  // 1234.567, exactly what was generated, and passes; the second is short by 0.001 and fails.
  // Across units, 1.5 ton + 500 kg makes the 2 t generated, while 499 kg leaves it 1 kg short.
  const Caso casos[] = {
      {1234.567, "2", "250.5", "kg", "984.067", "kg", "1"},
      {1234.567, "2", "250.5", "kg", "984.066", "kg", "0"},
      {1234.567, "2", "1234.567", "kg", "", "kg", "1"},
      {1234.567, "2", "", "kg", "", "kg", "0"},
      // 1,500 kg is not 2 t, and 2 t more than 1,500 kg.
      {2, "3", "1500", "kg", "", "kg", "0"},
      {1500, "2", "2", "ton", "", "kg", "1"},
      {2, "3", "1.5", "ton", "500", "kg", "1"},
      {2, "3", "1.5", "ton", "499", "kg", "0"},
      // A volume does not convert to a mass: it may make up what the mass lacks, so no shortfall
      // is claimed, while a mass that is enough on its own passes whatever else is stored.
      {2, "3", "1", "ton", "3", "m3", "1"},
      {2, "3", "3", "m3", "", "kg", "1"},
  };
  for (const Caso& c : casos) {
    Inserta("UPDATE GEMAREPE SET gmrp_cagc = ?, gmrp_cagu = ? WHERE gmrp_clve_sis = ?",
            {c.generada, QString::fromLatin1(c.unidadGenerada), reporte});
    // Both warehouses are saved again in each case, replacing their rows, so nothing stored by the
    // previous case adds to the sum.
    Guarda_Residuos_Almacen(Base(), reporte, 1, 2015,
                            {{QString(), codigo, c.primero, c.unidad1, "TAM", "10", {}}});
    Guarda_Residuos_Almacen(Base(), reporte, 2, 2015,
                            {{QString(), codigo, c.segundo, c.unidad2, "TAM", "10", {}}});
    const auto avisos = Evalua_Criterios_Almacenes();
    const std::string caso = QStringLiteral("%1 %2 contra %3 %4 + %5 %6")
                                 .arg(c.generada)
                                 .arg(c.unidadGenerada, c.primero, c.unidad1, c.segundo, c.unidad2)
                                 .toStdString();
    EXPECT_EQ(criterio(), c.resultado) << caso;
    if (*c.resultado == '0') {
      // A failed criterion must also name the waste in a notice. The whole list is searched, so
      // the check doesn't depend on the notice's position.
      bool nombrado = false;
      for (const auto& a : avisos)
        nombrado = nombrado || a.mensaje.contains("Verificar " + codigo + " contra");
      EXPECT_TRUE(nombrado) << caso;
    }
  }
}

}  // namespace
}  // namespace zqv::sec4
