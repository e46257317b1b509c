// The substance-use table: its storage and reading, the Section I proposal, the handling-mode
// cell, the criteria, and the form's editors and save driven on a fresh database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/Criterio184.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_1Pop1.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

using sec5::Bloque51;
using sec5::Renglon51;

// Register substances of the catalogue.

Renglon51 Fila51(const QString& material, const QString& modos, const QString& cas, const QString& peso,
                 const QString& cantidad, const QString& unidad = QStringLiteral("kg")) {
  // The cells follow the grid's column order, so a short list or a swapped argument would shift
  // every later cell. With an empty CAS the substance name is left empty too, giving a row without
  // a substance.
  return {" ", "0",  material, modos, cas.isEmpty() ? QString() : QStringLiteral("nombre"),
          cas, peso, cantidad, unidad};
}

class Tabla51Prueba : public FormaSeccion5Prueba {
 protected:
  void SetUp() override {
    FormaSeccion5Prueba::SetUp();
    // The federal tests insert a CTTRACED row with this same NRA1 and 2013, so a change here has
    // to be repeated there.
    core::G().gsReporte[1] = QStringLiteral("NRA1");
    core::G().gnAnioReporte = 2013;
  }
  // The names and the CAS are QVariant so that a test can store a real null, which the proposal
  // treats differently from an empty string. Quantity and unit matter to the criteria; the
  // defaults suit tests that look at neither.
  void Insumo(const QVariant& tipo, const QVariant& ncom, const QVariant& nqui, const QVariant& cas,
              const QVariant& cant = 0, const QVariant& unid = QStringLiteral("2")) {
    // Static, so the key keeps growing across the tests of one run: keys never clash and follow
    // the order of the calls, but a later test can't count on its first input having key 1.
    static int n = 0;
    Ejecuta(
        "INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, mapri_nqui, mapri_cas, "
        "mapri_cant, mapri_unid) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {kClave, ++n, tipo, ncom, nqui, cas, cant, unid});
  }
  void Producto(const QVariant& nomb, const QVariant& nqui, const QVariant& cant = 0,
                const QVariant& unid = QStringLiteral("2")) {
    // A counter apart from the one for inputs, so an input and a product may carry the same key in
    // their own tables.
    static int n = 0;
    Ejecuta(
        "INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb, prod_nqui, prod_cant, prod_unid) VALUES "
        "(?, ?, ?, ?, ?, ?)",
        {kClave, ++n, nomb, nqui, cant, unid});
  }
};

// Round trip of one category: the blocks are saved, the three tables are checked directly, and
// then the reader has to rebuild the same blocks from them.
TEST_F(Tabla51Prueba, DosMaterialesVanYVuelvenSinTocarOtrasCategorias) {
  // The UI material is inserted by hand with key 1, the same key the first UD material will get. A
  // save that cleared or rewrote rows by key without looking at the category would destroy it.
  Ejecuta("INSERT INTO INSUZOLP (insu_clve_sis, insu_clve, insu_tima, insu_noin) VALUES (?, 1, 'UI', 'Otro')",
          {kClave});
  Ejecuta(
      "INSERT INTO IDENSUST (idsu_clve_sis, idsu_clve_insu, idsu_clve_tima, idsu_cas) VALUES (?, 1, 'UI', ?)",
      {kClave, kCas1});
  const std::vector<Bloque51> bloques = {
      {Fila51("Pintura", "MP,OT:x", kCas1, "10", "1,500"), Fila51("Pintura", "MP,OT:x", kCas2, "20", "2"),
       Fila51("Pintura", "MP,OT:x", kCas3, "", "3", "ton")},
      {Fila51("Solvente", "RE", kCas2, "50.5", "7", "g")},
  };
  sec5::Guarda_Insumos(Base(), kClave, "UD", bloques);
  // Materials are numbered from 1 in block order; the name is taken once per block although each
  // of its rows repeats it.
  EXPECT_EQ(Filas("SELECT insu_clve, insu_noin FROM INSUZOLP WHERE insu_tima = 'UD' ORDER BY insu_clve"),
            QStringList({"1|Pintura", "2|Solvente"}));
  // Modes belong to the material, not to the substance: Pintura has three substances but gets one
  // row for MP and one for OT, and the text after "OT:" goes to masu_otro.
  EXPECT_EQ(Filas("SELECT masu_clve_insu, masu_abre, masu_otro FROM MANESUST WHERE masu_clve_tima = 'UD' "
                  "ORDER BY rowid"),
            QStringList({"1|MP|<nulo>", "1|OT|x", "2|RE|<nulo>"}));
  // "1,500" is one thousand five hundred: "," only groups thousands; an empty percentage stays empty.
  EXPECT_EQ(Filas("SELECT idsu_clve_insu, idsu_cas, idsu_peso, idsu_cant, idsu_unid FROM IDENSUST WHERE "
                  "idsu_clve_tima = 'UD' ORDER BY rowid"),
            QStringList({"1|" + kCas1 + "|10|1500|2", "1|" + kCas2 + "|20|2|2", "1|" + kCas3 + "|<nulo>|3|3",
                         "2|" + kCas2 + "|50.5|7|31"}));
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM IDENSUST WHERE idsu_clve_tima = 'UI'"), QStringList({"1"}));

  // Reading reverses the storage: the mode rows are joined into "MP,OT:x" again, unit code 3
  // becomes "ton", and the quantity returns as "1500", without the comma it was typed with. The
  // substance name is only checked for not being empty, as it isn't the text that was saved.
  const auto leidos = sec5::Lee_Insumos(Base(), kClave, "UD");
  ASSERT_EQ(leidos.size(), 2u);
  ASSERT_EQ(leidos[0].size(), 3u);
  EXPECT_EQ(leidos[0][0][sec5::kColModalidad], "MP,OT:x");
  EXPECT_EQ(leidos[0][0][sec5::kColCas], kCas1);
  EXPECT_FALSE(leidos[0][0][sec5::kColSustancia].isEmpty());
  EXPECT_EQ(leidos[0][0][sec5::kColCantidad], "1500");
  EXPECT_EQ(leidos[0][2][sec5::kColUnidad], "ton");
  EXPECT_EQ(leidos[1][0][sec5::kColMaterial], "Solvente");
  EXPECT_EQ(leidos[1][0][sec5::kColTipo], "1");
}

// Saving has to compare with what is stored: an unchanged table costs no write at all, while each
// kind of change still reaches the database.
TEST_F(Tabla51Prueba, GuardadoSinCambiosNoEscribeYConCambiosSi) {
  sec5::Guarda_Insumos(
      Base(), kClave, "UD",
      {{Fila51("Pintura", "MP,OT:x", kCas1, "10", "1,500"), Fila51("Pintura", "MP,OT:x", kCas2, "", "2")},
       {Fila51("Solvente", "RE", kCas2, "50.5", "7", "g")}});
  // SQLite's total_changes() counts the rows inserted, updated or deleted since the connection was
  // opened. Comparing it catches a save that deletes and reinserts identical rows, which comparing
  // the contents alone would miss.
  const auto escritos = [] { return Filas("SELECT total_changes()").value(0).toLongLong(); };
  const QString sustancias = "SELECT idsu_clve_insu, idsu_cas, idsu_peso, idsu_cant, idsu_unid FROM IDENSUST "
                             "WHERE idsu_clve_sis = ? ORDER BY rowid";
  const QString modos = "SELECT masu_clve_insu, masu_abre, masu_otro FROM MANESUST WHERE masu_clve_sis = ? "
                        "ORDER BY rowid";
  // Both lists are ordered by rowid, so the positions used further down depend on the insertion
  // order: substances are Pintura's two and then Solvente's; modes are MP, OT and then RE.
  const QStringList sustanciasAntes = Filas(sustancias, {kClave}), modosAntes = Filas(modos, {kClave});
  // The table saved as it shows what is stored writes nothing and keeps every row.
  std::vector<Bloque51> leidos = sec5::Lee_Insumos(Base(), kClave, "UD");
  // The counter is taken after the read and just before the save, so that nothing but the save can
  // move it.
  const qint64 antes = escritos();
  sec5::Guarda_Insumos(Base(), kClave, "UD", leidos);
  EXPECT_EQ(escritos(), antes);
  EXPECT_EQ(Filas(sustancias, {kClave}), sustanciasAntes);
  EXPECT_EQ(Filas(modos, {kClave}), modosAntes);

  // A changed quantity, a changed modality and a substance left out are each written.
  leidos[0][1][sec5::kColCantidad] = "3";
  // Pintura's second substance goes from 2 to 3 kg. It is expected at the same position, with its
  // empty percentage still stored as null.
  sec5::Guarda_Insumos(Base(), kClave, "UD", leidos);
  EXPECT_GT(escritos(), antes);
  EXPECT_EQ(Filas(sustancias, {kClave}).value(1), "1|" + kCas2 + "|<nulo>|3|2");
  leidos[1][0][sec5::kColModalidad] = "MP";
  sec5::Guarda_Insumos(Base(), kClave, "UD", leidos);
  EXPECT_EQ(Filas(modos, {kClave}).value(2), "2|MP|<nulo>");
  // Dropping the last row of the first block removes one substance of three; the two that stay are
  // one for each material.
  leidos[0].pop_back();
  sec5::Guarda_Insumos(Base(), kClave, "UD", leidos);
  EXPECT_EQ(Filas(sustancias, {kClave}).size(), 2);
}

// A material without a mode is not stored, and the numbers are given after dropping it: "Sin modo"
// comes first in the list, yet "Bueno" gets 1 and "Otro" gets 2, leaving no gap.
TEST_F(Tabla51Prueba, BloqueIncompletoSeDescartaYSeRenumera) {
  const std::vector<Bloque51> bloques = {
      {Fila51("Sin modo", " ", kCas1, "10", "1")},
      {Fila51("Bueno", "MP", kCas1, "100", "1"), Fila51("Bueno", "MP", kCas2, "5", "")},
      {Fila51("Otro", "RE", kCas3, "3", "4")},
  };
  sec5::Guarda_Insumos(Base(), kClave, "OU", bloques);
  EXPECT_EQ(Filas("SELECT insu_clve, insu_noin FROM INSUZOLP ORDER BY insu_clve"),
            QStringList({"1|Bueno", "2|Otro"}));
  // The substance without a quantity is dropped, the rest of its material kept.
  EXPECT_EQ(Filas("SELECT idsu_clve_insu, idsu_cas FROM IDENSUST ORDER BY rowid"),
            QStringList({"1|" + kCas1, "2|" + kCas3}));
}

// A save is all or nothing for its category: when a later material fails, the earlier ones are
// undone and the previous contents remain.
TEST_F(Tabla51Prueba, FalloAMitadDejaLaCategoriaComoEstaba) {
  sec5::Guarda_Insumos(Base(), kClave, "UD", {{Fila51("Antes", "MP", kCas1, "100", "1")}});
  // RAISE(ABORT) undoes just the statement that failed. Whatever the save had already deleted or
  // inserted comes back only if the save itself rolls back, which is what this test needs to see.
  Ejecuta(
      "CREATE TRIGGER falla BEFORE INSERT ON IDENSUST WHEN NEW.idsu_cas = 'FALLA' BEGIN SELECT RAISE(ABORT, "
      "'x'); END");
  // "Nuevo" is valid and goes first, so the error arrives when part of the work is done. With the
  // failing material first, a save without rollback would be harder to tell from a correct one.
  EXPECT_ANY_THROW(sec5::Guarda_Insumos(
      Base(), kClave, "UD",
      {{Fila51("Nuevo", "MP", kCas1, "100", "1")}, {Fila51("Roto", "MP", "FALLA", "1", "1")}}));
  EXPECT_EQ(Filas("SELECT insu_noin FROM INSUZOLP"), QStringList({"Antes"}));
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM IDENSUST"), QStringList({"1"}));
}

// Each category draws its proposal from its own rows: UD from the PT inputs, UI from the SS ones,
// OU from both in the order they were entered, and SP from the products. The input with CAS 0-00-0
// appears in no proposal.
TEST_F(Tabla51Prueba, PrecargaDesdeLaSeccionUno) {
  Insumo("PT", "Resina", "x", kCas1, 5, "2");
  Insumo("PT", "Sin registro", "x", "0-00-0");
  Insumo("SS", QVariant(), "quim", kCas2, 1, "3");
  Insumo("PT", "", "Quimico", kCas3, 1, "31");
  Producto("Gases", "gas", 1, "2");
  Producto(QVariant(), "pq", 1, "3");
  struct Caso {
    const char* categoria;
    QStringList esperadas;  // material|cas|unit of each proposed row
  };
  // An empty common name gives way to the chemical one ("Quimico"), but a null one gives a single
  // space even when a chemical name exists ("quim"). Of the unit codes used here, 2 proposes kg,
  // while 3 and 31 leave the unit blank. Products carry no CAS.
  const std::vector<Caso> casos = {
      {"UD", {"Resina|" + kCas1 + "|kg", "Quimico|" + kCas3 + "|"}},
      {"UI", {" |" + kCas2 + "|"}},
      {"OU", {"Resina|" + kCas1 + "|kg", " |" + kCas2 + "|", "Quimico|" + kCas3 + "|"}},
      {"SP", {"Gases||kg", " ||"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    QStringList vistas;
    for (const Renglon51& r : sec5::Precarga_Insumos(Base(), kClave, c.categoria)) {
      vistas << r[sec5::kColMaterial] + "|" + r[sec5::kColCas] + "|" + r[sec5::kColUnidad];
      // The mode is left as a single space, the grid's blank value, for the user to choose.
      EXPECT_EQ(r[sec5::kColModalidad], " ");
      // Name and CAS go together: a proposed row has both or neither.
      EXPECT_EQ(r[sec5::kColSustancia].isEmpty(), r[sec5::kColCas].isEmpty());
    }
    EXPECT_EQ(vistas, c.esperadas);
  }
}

TEST(Modalidades, ComposicionYLectura) {
  struct Caso {
    std::vector<QString> marcados;
    QString otro;
    QString celda;
  };
  // OT counts only with its text, so ticking it without one leaves it out. ND displaces the other
  // codes, even NA and MP ticked with it. Nothing ticked gives one space, not an empty string.
  const std::vector<Caso> casos = {
      {{"MP", "RE"}, "", "MP,RE"},
      {{"MP", "OT", "RE"}, "", "MP,RE"},
      {{"MP", "OT"}, "mezcla", "MP,OT:mezcla"},
      {{"OT"}, "mezcla", "OT:mezcla"},
      {{"MP", "ND", "NA"}, "", "ND"},
      {{}, "", " "},
      // Pasted separators cannot split the entry again.
      {{"OT"}, "a,b:c", "OT:a b c"},
  };
  for (const Caso& c : casos) EXPECT_EQ(sec5::Compone_Modalidades(c.marcados, c.otro), c.celda);
  // Splitting trims each entry and its text, keeps the spaces inside the text, and ignores the
  // empty entry after the last comma.
  const auto entradas = sec5::Divide_Modalidades(" MP , OT: a b ,");
  ASSERT_EQ(entradas.size(), 2u);
  EXPECT_EQ(entradas[1], std::make_pair(QStringLiteral("OT"), QStringLiteral("a b")));
}

// Each case stores its blocks in a cleared table and compares the criteria it names. The inputs
// stay the same for all the cases, so the expected quantities come from 1000 kg of Resina and 2000
// kg of Barniz.
TEST_F(Tabla51Prueba, CriteriosDePorcentajeYCantidad) {
  // Inputs: 1000 kg of a register-substance input, 2 t of another.
  Insumo("PT", "Resina", "r", kCas1, 1000, "2");
  Insumo("PT", "Barniz", "b", kCas2, 2, "3");
  Producto("Gases de combustión", "otro", 1, "2");
  struct Caso {
    const char* nombre;
    std::vector<std::pair<QString, Bloque51>> bloques;  // category and block
    // Holds just the criteria the case is about; a result with no entry here is not compared.
    std::map<short, bool> cumple;
    // Text that the message of criterion 170 must contain; when empty, the message isn't looked
    // at.
    QString nombresFallidos170;
  };
  // In the quantity case 10 % of 1000 kg is 100 kg, and 90 is within a tenth of it; 10 % of 2 t is
  // 200 kg, and 250 is beyond the 220 allowed, so Barniz is named. In the substances case 60 and
  // 40 add up to 100, which fails both 204 and 168. In the last one the product has the wanted
  // text as its common name, but its chemical name is "otro", so 171 fails.
  const std::vector<Caso> casos = {
      {"MP al 100 pasa",
       {{"UD", {Fila51("Resina", "MP", kCas1, "100", "1000")}}},
       {{167, true}, {204, true}, {168, true}, {170, true}},
       ""},
      {"MP al 99.5 falla 167, no 168",
       {{"UD", {Fila51("Resina", "MP", kCas1, "99.5", "995")}}},
       {{167, false}, {168, true}},
       "Resina"},
      {"dos sustancias que suman 100 fallan 204 y 168",
       {{"UD", {Fila51("X", "RE", kCas1, "60", "1"), Fila51("X", "RE", kCas2, "40", "1")}}},
       {{204, false}, {168, false}},
       ""},
      {"cantidad dentro del 10 % pasa; fuera falla",
       {{"UD", {Fila51("Resina", "RE", kCas1, "10", "90")}},
        {"UI", {Fila51("Barniz", "RE", kCas2, "10", "250")}}},
       {{170, false}},
       "Barniz"},
      {"gases de combustión sin producto de ese nombre químico",
       {{"SP", {Fila51("Gases de combustión", "SP", kCas1, "10", "1")}}},
       {{171, false}, {169, true}},
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one database, so the four categories are emptied first by saving no blocks;
    // otherwise the materials of one case would be judged in the next.
    for (const char* cat : {"UD", "UI", "SP", "OU"}) sec5::Guarda_Insumos(Base(), kClave, cat, {});
    for (const auto& [cat, bloque] : c.bloques) {
      // A save replaces the whole category, so the block is added to what is already stored. That
      // lets a case give several blocks to the same category.
      std::vector<Bloque51> previos = sec5::Lee_Insumos(Base(), kClave, cat);
      previos.push_back(bloque);
      sec5::Guarda_Insumos(Base(), kClave, cat, previos);
    }
    const auto resultados = sec5::Evalua_Criterios_Tabla51(Base(), kClave);
    ASSERT_EQ(resultados.size(), 7u);
    std::vector<short> orden;
    for (const auto& r : resultados) {
      orden.push_back(r.criterio);
      const auto esperado = c.cumple.find(r.criterio);
      if (esperado != c.cumple.end()) {
        EXPECT_EQ(r.cumple, esperado->second) << r.criterio;
      }
      if (r.criterio == 170 && !c.nombresFallidos170.isEmpty()) {
        EXPECT_TRUE(r.mensaje.contains(c.nombresFallidos170));
      }
      // Without the CTTRACED and MOVSCLASIFICA rows that the federal tests add, criterion 169
      // doesn't apply, and it then counts as met with this message.
      if (r.criterio == 169) {
        EXPECT_EQ(r.mensaje, "Criterio no aplicabe a este establecimiento");
      }
    }
    // The order is part of the contract: other tests pick results by position, 169 at index 3, 170
    // at 4 and 171 at 6.
    EXPECT_EQ(orden, (std::vector<short>{167, 204, 168, 169, 170, 205, 171}));
  }
}

// With the establishment classified, 169 is really judged: it fails while nothing is stored and
// passes once one proposed row is.
TEST_F(Tabla51Prueba, Criterio169EnUnEstablecimientoFederal) {
  Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, 'NRA1', '2013')", {kClave});
  Ejecuta("INSERT INTO MOVSCLASIFICA (ctcd_Clve_Sis, clas_Cuest_Clave) VALUES (?, 'FFJF')", {kClave});
  // Registering is expected to update this existing CRITREPORT row. Seven results are passed, but
  // the one criterion with a row here gives the one message box.
  Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, 169, '0')", {kClave});
  auto resultados = sec5::Evalua_Criterios_Tabla51(Base(), kClave);
  EXPECT_FALSE(resultados[3].cumple);
  const auto cajas = sec5::Registra_Criterios_Tabla51(resultados);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].tituloCaja, "Precarga de tabla 5.1");
  EXPECT_EQ(Filas("SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE crte_id_crit = 169"),
            QStringList({"0|Se deben de registrar por lo menos 1 fila del total de las precargados"}));

  // The input is proposed for UD and stored there with the same name and CAS, and that single row
  // is enough for 169.
  Insumo("PT", "Resina", "r", kCas1, 1000, "2");
  sec5::Guarda_Insumos(Base(), kClave, "UD", {{Fila51("Resina", "MP", kCas1, "100", "1000")}});
  resultados = sec5::Evalua_Criterios_Tabla51(Base(), kClave);
  EXPECT_TRUE(resultados[3].cumple);
}

// The stored materials need not follow the Section I order, nor take up every input: each
// one that is an input or a product is judged.
TEST_F(Tabla51Prueba, LosCriteriosDeSeccionUnoJuzganCadaMaterialQueEsInsumoOProducto) {
  Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, 'NRA1', '2013')", {kClave});
  Ejecuta("INSERT INTO MOVSCLASIFICA (ctcd_Clve_Sis, clas_Cuest_Clave) VALUES (?, 'FFJF')", {kClave});
  // One report row for each criterion that is read back below, so that its result and message have
  // somewhere to be written.
  for (short c : {169, 170, 205})
    Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, ?)", {kClave, c});
  // RESINA X is entered first and never stored in the table. Matching materials to inputs by
  // position would compare PINTURA BASE with these 100 kg, and the excess would be measured
  // against the wrong input.
  Insumo("PT", "RESINA X", "r", kCas1, 100, "2");
  Insumo("PT", "PINTURA BASE", "p", kCas2, 1000, "2");
  Producto("LACA", "l", 500, "2");
  Producto("BARNIZ", "b", 2, "3");
  // 10 % of 1000 kg is 100 kg: 250 kg is two and a half times too much. Of the products, stored
  // in the other order, the lacquer is right and the varnish (10 % of 2 t) is not.
  sec5::Guarda_Insumos(Base(), kClave, "UD", {{Fila51("PINTURA BASE", "RE", kCas2, "10", "250")}});
  // For BARNIZ 10 % of 2 t is 200 kg against 500 stored, while for LACA 10 % of 500 kg is exactly
  // the 50 stored. The order is the reverse of the products', so pairing by position would give
  // wrong amounts for both.
  sec5::Guarda_Insumos(
      Base(), kClave, "SP",
      {{Fila51("BARNIZ", "RE", kCas3, "10", "500")}, {Fila51("LACA", "RE", kCas3, "10", "50")}});
  const auto resultados = sec5::Evalua_Criterios_Tabla51(Base(), kClave);
  sec5::Registra_Criterios_Tabla51(resultados);
  // 169 passes although RESINA X was left out: not every proposed input has to be taken up.
  EXPECT_EQ(Filas("SELECT crte_id_crit, ctre_ok FROM CRITREPORT WHERE crte_id_crit IN (169, 170, 205) "
                  "ORDER BY crte_id_crit"),
            QStringList({"169|1", "170|0", "205|0"}));
  EXPECT_EQ(Filas("SELECT ctre_msj FROM CRITREPORT WHERE crte_id_crit = 169"),
            QStringList({core::kCriterioCorrecto}));
  const QStringList mensajes = Filas(
      "SELECT ctre_msj FROM CRITREPORT WHERE crte_id_crit IN (170, 205) "
      "ORDER BY crte_id_crit");
  ASSERT_EQ(mensajes.size(), 2);
  // Both sides are checked: the material at fault has to be named, and the one that is right, or
  // that isn't in the table, must not be.
  EXPECT_TRUE(mensajes[0].contains("PINTURA BASE")) << mensajes[0].toStdString();
  EXPECT_FALSE(mensajes[0].contains("RESINA X")) << mensajes[0].toStdString();
  EXPECT_TRUE(mensajes[1].contains("BARNIZ")) << mensajes[1].toStdString();
  EXPECT_FALSE(mensajes[1].contains("LACA")) << mensajes[1].toStdString();
}

// A material's quantity is judged against the first Section I row that carries its name as
// either name, letter case ignored as the database compares text; criterion 171 finds a product's
// chemical name the same way.
TEST_F(Tabla51Prueba, LaCantidadSeJuzgaContraElPrimerRenglonDeEseNombre) {
  // This row matches by its chemical name in lower case and comes before the row with the exact
  // common name. Being first, it decides: 10 % of 100 kg is 10 kg.
  Insumo("PT", "Otra cosa", "resina x", kCas1, 100, "2");
  Insumo("PT", "RESINA X", "r", kCas1, 1000, "2");
  // The common name is "Emisiones", so 171 can be met only through the chemical name, and ignoring
  // case has to cover the accented letter as well.
  Producto("Emisiones", QString::fromUtf8("GASES DE COMBUSTIÓN"), 1, "2");
  // If the second input were used, the expected amount would be 100 kg and both results would be
  // the other way round.
  struct Caso {
    const char* cantidad;
    bool cumple170;
  } casos[] = {{"10", true}, {"100", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cantidad);
    sec5::Guarda_Insumos(Base(), kClave, "UD", {{Fila51("RESINA X", "RE", kCas1, "10", c.cantidad)}});
    sec5::Guarda_Insumos(Base(), kClave, "SP",
                         {{Fila51(QString::fromUtf8("Gases de combustión"), "RE", kCas2, "10", "1")}});
    const auto resultados = sec5::Evalua_Criterios_Tabla51(Base(), kClave);
    ASSERT_EQ(resultados.size(), 7u);
    // The criterion at each position is confirmed first, so a change of order shows up as such and
    // not as a wrong verdict.
    EXPECT_EQ(resultados[4].criterio, 170);
    EXPECT_EQ(resultados[4].cumple, c.cumple170);
    EXPECT_EQ(resultados[6].criterio, 171);
    EXPECT_TRUE(resultados[6].cumple);
  }
}

// ----------------------------------------------------------------------------- the form

TEST_F(Tabla51Prueba, LaFormaPrecargaCapturaGuardaYRecarga) {
  Insumo("PT", "Resina", "r", kCas1, 1000, "2");
  auto* f = Abre_Forma<sec5::frmSec5_1>();
  ui::FlexGrid& g = *f->mshGrid;
  EXPECT_EQ(f->Categoria(), "UD");
  EXPECT_EQ(g.TextMatrix(2, sec5::kColMaterial), "Resina");
  EXPECT_EQ(g.TextMatrix(2, sec5::kColCas), kCas1);
  // Complete the proposed row and add a second material with two substances.
  g.SetTextMatrix(2, sec5::kColModalidad, "MP");
  g.SetTextMatrix(2, sec5::kColPorcentaje, "100");
  g.SetTextMatrix(2, sec5::kColCantidad, "1000");
  f->cmdAgregar->Click();
  // The new material goes at the end, after its separator row, so the last row is the one to fill.
  const int fila = g.Rows() - 1;
  for (const auto& [c, t] : std::vector<std::pair<int, QString>>{
           {2, "Barniz"}, {3, "RE"}, {4, "n"}, {5, kCas2}, {6, "10"}, {7, "5"}, {8, "kg"}})
    g.SetTextMatrix(fila, c, t);
  // Inserting acts on the cursor's material and puts the new row above the current one. Row `fila`
  // is then the new, empty one, and the values typed before have moved down a row.
  g.SetRow(fila);
  g.SetCol(sec5::kColCas);
  f->cmdInserta->Click();
  // Columns 2 and 3 are not written: the inserted row takes the material's name and modes from its
  // block, and the save counts two substances under the same material.
  for (const auto& [c, t] :
       std::vector<std::pair<int, QString>>{{4, "m"}, {5, kCas3}, {6, "20"}, {7, "1"}, {8, "g"}})
    g.SetTextMatrix(fila, c, t);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT insu_clve, insu_noin FROM INSUZOLP ORDER BY insu_clve"),
            QStringList({"1|Resina", "2|Barniz"}));
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM IDENSUST WHERE idsu_clve_insu = 2"), QStringList({"2"}));
  // Reloaded with the catalogue names.
  EXPECT_EQ(g.TextMatrix(2, sec5::kColMaterial), "Resina");
  EXPECT_FALSE(g.TextMatrix(2, sec5::kColSustancia).isEmpty());
  // Two rows above the data, Resina, a separator and the two rows of Barniz make six; Barniz
  // therefore starts at row 4.
  EXPECT_EQ(g.Rows(), 6);

  // Another category and back: the stored rows, not a new proposal.
  f->optTratam[3]->SetValue(true);
  EXPECT_EQ(f->Categoria(), "OU");
  f->optTratam[0]->SetValue(true);
  EXPECT_EQ(g.TextMatrix(4, sec5::kColMaterial), "Barniz");
}

// The save has two different stops: repeated data ends it with a message, while incomplete rows
// bring a question, and answering No leaves the database untouched.
TEST_F(Tabla51Prueba, GuardadoPreguntaPorIncompletosYSeDetieneEnRepetidos) {
  auto* f = Abre_Forma<sec5::frmSec5_1>();
  ui::FlexGrid& g = *f->mshGrid;
  // The two empty strings at the start only make the list index equal the column number. The
  // percentage is left empty, as in other rows that are stored without one.
  for (int c = 2; c < 9; ++c)
    g.SetTextMatrix(2, c, QStringList({"", "", "Resina", "MP", "n", kCas1, "", "1", "kg"})[c]);
  g.SetRow(2);
  g.SetCol(sec5::kColCas);
  f->cmdInserta->Click();
  // The insert left the filled row at 3 and an empty one at 2; copying the substance cells upwards
  // makes two equal rows in one material.
  for (int c = 4; c < 9; ++c) g.SetTextMatrix(2, c, g.TextMatrix(3, c));
  // The message has to be announced before the click, since the save shows it while the click is
  // being handled.
  servicio.EsperaMensaje("Se detectaron datos repetidos");
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM INSUZOLP"), QStringList({"0"}));
  // Without its CAS the upper row no longer repeats the lower one and becomes incomplete, which
  // leads the same save to the other stop.
  g.SetTextMatrix(2, sec5::kColCas, "");
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbNo);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM INSUZOLP"), QStringList({"0"}));
}

TEST_F(Tabla51Prueba, EdicionEnUnaSustanciaSeQuedaEnSuRenglon) {
  auto* f = Abre_Forma<sec5::frmSec5_1>();
  ui::FlexGrid& g = *f->mshGrid;
  g.SetRow(2);
  g.SetCol(sec5::kColCas);
  // Gives the material a second row, so that rows 2 and 3 belong to one block and a write to the
  // wrong one can be noticed.
  f->cmdInserta->Click();
  // The second row of the material: each keystroke lands on it, not on the material's first row.
  g.SetRow(3);
  g.SetCol(sec5::kColPorcentaje);
  // The first key is sent to the grid and opens the editor with that digit in it; the second goes
  // to the text box. The cell must read "25" while the editor is still open, so the text is copied
  // as it's typed.
  int tecla = '2';
  emit g.KeyPress(tecla);
  QTest::keyClicks(f->txtPorcent, QStringLiteral("5"));
  EXPECT_EQ(g.TextMatrix(3, sec5::kColPorcentaje), "25");
  EXPECT_EQ(g.TextMatrix(2, sec5::kColPorcentaje), QString());
  QTest::keyClick(f->txtPorcent, Qt::Key_Escape);
}

TEST_F(Tabla51Prueba, ListaDeModalidadesEscribeLaCelda) {
  auto* f = Abre_Forma<sec5::frmSec5_1>();
  ui::FlexGrid& g = *f->mshGrid;
  g.SetRow(2);
  g.SetCol(sec5::kColModalidad);
  // Written in lower case, and before the insert, so that the new top row inherits it and the list
  // has to recognise it there.
  g.SetTextMatrix(2, sec5::kColModalidad, "re");
  g.SetCol(sec5::kColCas);
  f->cmdInserta->Click();
  g.SetRow(2);
  g.SetCol(sec5::kColModalidad);
  // In this column a key opens the list of modes instead of a text editor, so the letter itself
  // doesn't end up in the cell.
  int tecla = 'A';
  emit g.KeyPress(tecla);
  sec5::frmSec5_1Pop1* pop = f->Lista_Modalidades();
  ASSERT_NE(pop, nullptr);
  ASSERT_GT(pop->List1->ListCount(), 0);
  // The cell's code is ticked ignoring case; ticking another rewrites the cell in list order.
  int mp = -1, re = -1;
  // The positions are looked up by the start of the text, since the list's order and length aren't
  // fixed here; -1 means the code is missing, and the checks below stop the test before it is used
  // as an index.
  for (int i = 0; i < pop->List1->ListCount(); ++i) {
    if (pop->List1->List(i).startsWith("MP")) mp = i;
    if (pop->List1->List(i).startsWith("RE")) re = i;
  }
  ASSERT_GE(mp, 0);
  ASSERT_GE(re, 0);
  EXPECT_TRUE(pop->List1->Selected(re));
  // Ticking writes to the grid at once, without closing the list. The cell is composed again from
  // the ticked codes, so the old "re" comes back as "RE".
  pop->List1->SetSelected(mp, true);
  EXPECT_EQ(g.TextMatrix(2, sec5::kColModalidad), "MP,RE");
  // The material's other rows show the same modes.
  EXPECT_EQ(g.TextMatrix(3, sec5::kColModalidad), "MP,RE");
  // Clearing the last tick leaves the blank value of one space, as Compone_Modalidades gives for
  // no codes.
  pop->List1->SetSelected(mp, false);
  pop->List1->SetSelected(re, false);
  EXPECT_EQ(g.TextMatrix(2, sec5::kColModalidad), " ");
}

}  // namespace
}  // namespace zqv::pruebas

namespace zqv::pruebas {
namespace {

// Reuses the table fixture for its set-up and adds a way to write the ranges that criterion 184
// compares amounts with.
class Criterio184Prueba : public Tabla51Prueba {
 protected:
  // Fills only the international bounds of a row, in kg. `asociados` is the text in which the
  // activity is looked for; null means the row applies to no activity. The table name is joined to
  // the statement because SQL parameters can stand for values but not for tables.
  void Rango(const char* tabla, const QString& sustancia, const QVariant& asociados, QVariant min,
             QVariant max) {
    Ejecuta(QStringLiteral("INSERT INTO ") + tabla +
                " (sus_ZOLP, CA_Asociados, rango_minimo_Interna_Kg_año, rango_maximo_Interna_Kg_año) VALUES "
                "(?, ?, ?, ?)",
            {sustancia, asociados, min, max});
  }
};

TEST_F(Criterio184Prueba, RangosPorMedioYMensaje) {
  // The three range tables are emptied first, so that the findings depend only on the rows added
  // here.
  for (const char* t : {"CAT_INTERN_TRI_NPRI_AIRE", "CAT_INTERN_TRI_NPRI_AGUA", "CAT_INTERN_TRI_NPRI_SUELO"})
    Ejecuta(QStringLiteral("DELETE FROM ") + t);
  // Carbon dioxide of two points: 1000 kg and 2 t make one entry of 3000 kg.
  Ejecuta(
      "INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid) VALUES (?, 'BO', "
      "1, 1000, '2')",
      {kClave});
  Ejecuta(
      "INSERT INTO EMIATM (eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid) VALUES (?, 'BO', "
      "2, 2, '3')",
      {kClave});
  // Each emission alone, 1000 or 2000 kg, would fall inside 1 to 2999; only their sum of 3000 is
  // outside, so a finding proves that they were added. The activity sits between two others to
  // show that it is found within the text.
  Rango("CAT_INTERN_TRI_NPRI_AIRE", "Bióxido de Carbono", "XX QU YY", 1, 2999);
  // Soil row of the emissions table at 0 kg: outside a range with a minimum.
  Ejecuta(
      "INSERT INTO EMITRANS (emtr_clve_sis, emtr_clve, emtr_tipo, emtr_cas, emtr_cant, emtr_unid) VALUES (?, "
      "1, 'C', ?, 0, '2')",
      {kClave, kCas1});
  // The range tables name the substance instead of giving its CAS, so the catalogue's own name for
  // kCas1 is needed for the soil row to match.
  const QString nombre1 = Filas("SELECT ctsu_nsdc FROM CATSUS WHERE ctsu_cas = ?", {kCas1}).value(0);
  Rango("CAT_INTERN_TRI_NPRI_SUELO", nombre1, "QU", 5, 10);
  // A row whose activities do not include ours never applies.
  Rango("CAT_INTERN_TRI_NPRI_SUELO", nombre1, QVariant(), 5, 10);

  auto r = sec5::Evalua_Criterio_184(Base(), kClave, "QU");
  ASSERT_EQ(r.entradas[sec5::kAire].size(), 1u);
  EXPECT_DOUBLE_EQ(r.entradas[sec5::kAire][0].kilos, 3000);
  EXPECT_EQ(r.hallazgos[sec5::kInternacional][sec5::kAire], "Bióxido de Carbono");
  EXPECT_EQ(r.hallazgos[sec5::kInternacional][sec5::kSuelo], nombre1);
  EXPECT_FALSE(r.cumple());
  // The template carries a filler after each label. Air and soil have international findings,
  // which replace their fillers; water has none, so its label and filler go and the spaces around
  // them stay. The NPRI and TRI parts have no findings and come out unchanged.
  const QString mensaje = sec5::Mensaje_Criterio_184(r,
                                                     "Internacional Agua: X. Aire: Y. Suelo: Z. NPRI Agua: "
                                                     "A. Aire: B. Suelo: C. TRI Agua: I. Aire: J. Suelo: K.");
  EXPECT_EQ(mensaje, "Internacional   Aire: Bióxido de Carbono. Suelo: " + nombre1 +
                         ". NPRI Agua: A. Aire: B. Suelo: C. TRI Agua: I. Aire: J. Suelo: K.");

  // A bound equal to the amount is inside; another activity has no applicable row.
  Ejecuta("UPDATE CAT_INTERN_TRI_NPRI_AIRE SET rango_maximo_Interna_Kg_año = 3000");
  r = sec5::Evalua_Criterio_184(Base(), kClave, "QU");
  EXPECT_TRUE(r.hallazgos[sec5::kInternacional][sec5::kAire].isEmpty());
  // No range row mentions ZZ, so nothing is compared and the criterion is met, even with the soil
  // amount still at 0 kg.
  EXPECT_TRUE(sec5::Evalua_Criterio_184(Base(), kClave, "ZZ").cumple());
}

// Entries are the same substance when their names match without regard to case or outer spaces.
// The first keeps its place and spelling and takes the sum, 1 + 3 + 4 = 8; "otro" stays as the
// second entry.
TEST(Criterio184, RepetidosSeSumanEnElPrimero) {
  std::vector<sec5::EntradaCriterio184> e = {{"Plomo", 1}, {"otro", 2}, {" plomo ", 3}, {"PLOMO", 4}};
  sec5::Elimina_Repetidos(e);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].nombre, "Plomo");
  EXPECT_DOUBLE_EQ(e[0].kilos, 8);
}

}  // namespace
}  // namespace zqv::pruebas
