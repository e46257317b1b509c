// The prevention and treatment tables: storage, reading, the repeated-row check, the material
// proposal and criterion 195, on a fresh database.
#include <gtest/gtest.h>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/Tabla54.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::pruebas {
namespace {

using sec5::Bloque54;
using sec5::Renglon54;

// Exercises the storage functions directly, with no window. A block is the list of rows of one
// material, one row for each substance; saving splits it into a numbered parent row and substance
// rows, plus method rows for treatments, and reading joins them again. The row builders give cells
// in grid column order, so tests can compare by index. Each save replaces what the report holds in
// that table, or for that type of treatment, and criterion 195 then compares the stored materials
// with those named elsewhere in the report.
Renglon54 Fila541(const QString& material, const QString& cas, const QString& estado = "L",
                  const QString& acti = "1", const QString& area = "2") {
  // An empty CAS number also empties the name, which gives a row whose substance is unfilled.
  return {" ", " ", material, cas.isEmpty() ? QString() : QStringLiteral("nombre"), cas, estado, acti, area};
}
// Nine cells, against eight for prevention: 5 is the quantity, 6 the unit, 7 the method codes and
// 8 the efficiency. The last two may be left out.
Renglon54 Fila542(const QString& material, const QString& cas, const QString& cant, const QString& unidad,
                  const QString& metodo = {}, const QString& efic = {}) {
  return {" ", " ", material, QStringLiteral("nombre"), cas, cant, unidad, metodo, efic};
}

class Tabla54Prueba : public BaseSeccion5Prueba {};

TEST_F(Tabla54Prueba, PrevencionSeLeeEnOrdenDeNumeroYSustanciasEnOrdenGuardado) {
  // Inserted as 3, 1, 2 so that reading in insertion order would fail. Only number 1 gets
  // activities; the others keep Null.
  for (int n : {3, 1, 2})
    Ejecuta("INSERT INTO ACPRCTCN (apcc_clve_sis, apcc_clve, apcc_noin, apcc_acti) VALUES (?, ?, ?, ?)",
            {kClave, n, QStringLiteral("M%1").arg(n), n == 1 ? QVariant("1,O:Cambio de materia prima") : QVariant()});
  for (const QString& cas : {kCas1, kCas2, kCas3})
    Ejecuta("INSERT INTO PREVSUST (prev_clve_sis, prev_clve_apcc, prev_cas) VALUES (?, 1, ?)", {kClave, cas});
  const auto bloques = sec5::Lee_Prevencion(Base(), kClave);
  ASSERT_EQ(bloques.size(), 3u);
  EXPECT_EQ(bloques[0][0][2], "M1");
  EXPECT_EQ(bloques[1][0][2], "M2");
  EXPECT_EQ(bloques[2][0][2], "M3");
  ASSERT_EQ(bloques[0].size(), 3u);
  EXPECT_EQ(bloques[0][0][4], kCas1);
  EXPECT_EQ(bloques[0][1][4], kCas2);
  EXPECT_EQ(bloques[0][2][4], kCas3);
  EXPECT_FALSE(bloques[0][0][3].isEmpty());  // the catalogue name
  // The activities belong to the material, so they are repeated on its second row as well.
  EXPECT_EQ(bloques[0][1][6], "1,O:Cambio de materia prima");
  EXPECT_EQ(bloques[1][0][6], " ");  // Null shows as a blank
  EXPECT_EQ(bloques[1].size(), 1u);  // no substances: one row with empty substance cells
  // A missing substance gives an empty cell, unlike the blank shown for a Null activity.
  EXPECT_EQ(bloques[1][0][4], QString());
}

// Saving what was just read, with no edit, stores the same rows in the same order: otherwise
// every save of an untouched grid would turn the user's substances around.
TEST_F(Tabla54Prueba, GuardarLoLeidoDejaLasTablasIguales) {
  sec5::Guarda_Prevencion(
      Base(), kClave,
      {{Fila541("A", kCas1), Fila541("A", kCas2), Fila541("A", kCas3)}, {Fila541("B", kCas2)}});
  // Ordering by rowid shows the order in which the rows were written, which sorting by CAS number
  // would hide.
  const QString prevencion =
      "SELECT prev_clve_apcc, prev_cas FROM PREVSUST WHERE prev_clve_sis = ? ORDER BY rowid";
  const QStringList prevencionAntes = Filas(prevencion, {kClave});
  ASSERT_EQ(prevencionAntes, QStringList({"1|" + kCas1, "1|" + kCas2, "1|" + kCas3, "2|" + kCas2}));
  // The comparison is inside the loop because a save that reversed the rows would put them right
  // again on the second round, and a check after the loop would pass.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    sec5::Guarda_Prevencion(Base(), kClave, sec5::Lee_Prevencion(Base(), kClave));
    EXPECT_EQ(Filas(prevencion, {kClave}), prevencionAntes) << "vuelta " << vuelta;
  }

  // The three rows cover a plain method, no method at all, and a method with its own text and an
  // efficiency.
  sec5::Guarda_Tratamientos(Base(), kClave, "TR",
                            {{Fila542("Lodos", kCas1, "1", "kg", "K"), Fila542("Lodos", kCas2, "2", "kg"),
                              Fila542("Lodos", kCas3, "3", "ton", "OC1:Lavado", "80")}});
  const QString tratamiento =
      "SELECT difi_clve_disu, difi_cas, difi_cant, difi_unid, difi_efic FROM DIFINSUS WHERE difi_clve_sis = "
      "? "
      "ORDER BY rowid";
  // Methods live in a table of their own, so their order has to be checked apart from the
  // substances.
  const QString metodos =
      "SELECT medi_cas, medi_met, medi_otro FROM METDITRASU WHERE medi_clve_sis = ? ORDER BY rowid";
  const QStringList tratamientoAntes = Filas(tratamiento, {kClave});
  const QStringList metodosAntes = Filas(metodos, {kClave});
  ASSERT_EQ(tratamientoAntes.size(), 3);
  ASSERT_TRUE(tratamientoAntes.front().startsWith("1|" + kCas1));
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    sec5::Guarda_Tratamientos(Base(), kClave, "TR", sec5::Lee_Tratamientos(Base(), kClave, "TR"));
    EXPECT_EQ(Filas(tratamiento, {kClave}), tratamientoAntes) << "vuelta " << vuelta;
    EXPECT_EQ(Filas(metodos, {kClave}), metodosAntes) << "vuelta " << vuelta;
  }
}

TEST_F(Tabla54Prueba, TratamientoGuardadoSinCambiosNoEscribeYConCambiosSi) {
  // "1,500" is stored as 1500 and a missing efficiency as Null, so the unchanged save below also
  // has to recognise values whose stored form is not the typed text.
  sec5::Guarda_Tratamientos(Base(), kClave, "TR",
                            {{Fila542("Lodos", kCas1, "1.5", "kg", "K,OC1:Lavado", "90"), Fila542("Lodos", kCas2, "2", "kg")},
                             {Fila542("Agua", kCas3, "1,500", "ton", "K")}});
  // SQLite counts here every row inserted, updated or deleted on this connection. Deleting the
  // rows and writing the same ones back would leave equal tables but raise the count.
  const auto escritos = [] { return Filas("SELECT total_changes()").value(0).toLongLong(); };
  const QString sustancias = "SELECT difi_clve_disu, difi_cas, difi_cant, difi_unid, difi_efic FROM DIFINSUS "
                             "WHERE difi_clve_sis = ? ORDER BY rowid";
  const QStringList antes = Filas(sustancias, {kClave});
  const qint64 escritosAntes = escritos();
  // The table saved as it shows what is stored writes nothing.
  std::vector<Bloque54> leidos = sec5::Lee_Tratamientos(Base(), kClave, "TR");
  sec5::Guarda_Tratamientos(Base(), kClave, "TR", leidos);
  EXPECT_EQ(escritos(), escritosAntes);
  EXPECT_EQ(Filas(sustancias, {kClave}), antes);

  // A changed method, a changed quantity and a substance left out are each written.
  leidos[1][0][7] = "OC1:Filtrado";
  sec5::Guarda_Tratamientos(Base(), kClave, "TR", leidos);
  EXPECT_GT(escritos(), escritosAntes);
  // The methods of block 1 keep their place ahead of the new one, and K is gone from block 2.
  EXPECT_EQ(Filas("SELECT medi_clve_disu, medi_met, medi_otro FROM METDITRASU WHERE medi_clve_sis = ? ORDER BY rowid",
                  {kClave}),
            QStringList({"1|K|<nulo>", "1|OC1|Lavado", "2|OC1|Filtrado"}));
  leidos[0][1][5] = "3";
  sec5::Guarda_Tratamientos(Base(), kClave, "TR", leidos);
  // The quantity goes from 2 to 3; the 2 after it is the key stored for "kg". value(1) gives an
  // empty string if the row is missing, so the test fails without reading past the end.
  EXPECT_EQ(Filas(sustancias, {kClave}).value(1), "1|" + kCas2 + "|3|2|<nulo>");
  // Takes kCas2 out of Lodos, leaving one substance in each block: 3 rows become 2.
  leidos[0].pop_back();
  sec5::Guarda_Tratamientos(Base(), kClave, "TR", leidos);
  EXPECT_EQ(Filas(sustancias, {kClave}).size(), 2);
}

TEST_F(Tabla54Prueba, PrevencionGuardaSoloBloquesCompletosYRenumera) {
  // Another report with the same material number: a delete that did not filter by report would
  // remove it.
  Ejecuta("INSERT INTO ACPRCTCN (apcc_clve_sis, apcc_clve, apcc_noin) VALUES ('OTRO', 1, 'X')");
  const std::vector<Bloque54> bloques = {
      {Fila541("A", kCas1), Fila541("A", "")},  // the second row loses only its substance
      {Fila541("B", kCas1, " ")},                // no physical state: dropped whole
      {Fila541(" C ", kCas2), Fila541("C", kCas3)},
  };
  sec5::Guarda_Prevencion(Base(), kClave, bloques);
  // Numbers count only the blocks that are stored: B is dropped, so C gets 2 and not 3. Its name
  // also loses the blanks around it.
  EXPECT_EQ(Filas("SELECT apcc_clve, apcc_noin, apcc_efis FROM ACPRCTCN WHERE apcc_clve_sis = ? ORDER BY 1", {kClave}),
            QStringList({"1|A|L", "2|C|L"}));
  EXPECT_EQ(Filas("SELECT prev_clve_apcc, prev_cas FROM PREVSUST WHERE prev_clve_sis = ? ORDER BY rowid", {kClave}),
            QStringList({"1|" + kCas1, "2|" + kCas2, "2|" + kCas3}));
  EXPECT_EQ(Filas("SELECT apcc_noin FROM ACPRCTCN WHERE apcc_clve_sis = 'OTRO'"), QStringList({"X"}));
  // Saving a list with no complete block is not ignored: it empties the report's table.
  sec5::Guarda_Prevencion(Base(), kClave, {{Fila541(" ", "")}});
  EXPECT_FALSE(sec5::Hay_Prevencion(Base(), kClave));
}

// Needs no database: the check works only on the rows it is given.
TEST(Tabla54, RenglonesRepetidos) {
  struct Caso {
    QString a, b;
    bool repetido;
  } casos[] = {
      {"Tolueno", "TOLUENO", true},
      {"Tolueno", "Tolueno ", false},  // the key is untrimmed
      {"Tolueno", "Xileno", false},
  };
  for (const auto& c : casos) {
    // The middle row is a separator as the grid has it, with "-" in column 1; the function
    // receives it along with the data rows and must not report it.
    const std::vector<Renglon54> filas = {Fila541(c.a, kCas1), {" ", "-", "", "", "", "", "", ""}, Fila541(c.b, kCas1)};
    EXPECT_EQ(!sec5::Renglones_Repetidos54(filas).empty(), c.repetido) << c.a.toStdString() << "/" << c.b.toStdString();
  }
  // Two unfilled substance rows of one material are equal keys too.
  EXPECT_EQ(sec5::Renglones_Repetidos54({Fila541("A", ""), Fila541("A", "")}).size(), 1u);
}

TEST_F(Tabla54Prueba, ListaDeMaterialesYCriterio195) {
  // No names anywhere: nothing is evaluated.
  EXPECT_FALSE(sec5::Verifica_Criterio_195(Base(), kClave).evaluado);
  Ejecuta("INSERT INTO INSUZOLP (insu_clve_sis, insu_clve, insu_tima, insu_noin) VALUES (?, 1, 'UI', 'Tolueno')",
          {kClave});
  Ejecuta("INSERT INTO EMITRANS (emtr_clve_sis, emtr_tipo, emtr_noma) VALUES (?, 'A', 'Tolueno')", {kClave});
  // Type 'Z' is not among the emissions that count, so this name must not reach the list.
  Ejecuta("INSERT INTO EMITRANS (emtr_clve_sis, emtr_tipo, emtr_noma) VALUES (?, 'Z', 'Solo en Z')", {kClave});
  Ejecuta("INSERT INTO ECACCI (eacc_clve_sis, eacc_tipo, eacc_noma) VALUES (?, 'B', 'Lodo, seco ')", {kClave});
  // The list is raw: repeated names stay, the final blank stays, and the comma inside a name does
  // not split it.
  EXPECT_EQ(sec5::Lista_Materiales_Reporte(Base(), kClave), QStringList({"Tolueno", "Tolueno", "Lodo, seco "}));

  // Without a stored outcome row the criterion records nothing.
  EXPECT_FALSE(sec5::Verifica_Criterio_195(Base(), kClave).evaluado);
  EXPECT_TRUE(Filas("SELECT 1 FROM CRITREPORT WHERE crte_id_crit = 195").isEmpty());

  // Seeded as passed, so the failing evaluation below has to overwrite it.
  Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, 195, '1')", {kClave});
  // Covers Tolueno but not the name from ECACCI, so one material is still missing.
  sec5::Guarda_Prevencion(Base(), kClave, {{Fila541("Tolueno", kCas1)}});
  auto r = sec5::Verifica_Criterio_195(Base(), kClave);
  EXPECT_TRUE(r.evaluado);
  EXPECT_FALSE(r.cumple);
  EXPECT_TRUE(r.mensaje.startsWith("Se detecta que el establecimiento"));
  // The outcome and the message shown to the user are stored together.
  EXPECT_EQ(Filas("SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE crte_id_crit = 195"),
            QStringList({"0|" + r.mensaje}));

  sec5::Guarda_Prevencion(Base(), kClave, {{Fila541("Tolueno", kCas1)}, {Fila541("Lodo, seco", kCas1)}});
  r = sec5::Verifica_Criterio_195(Base(), kClave);
  // The stored name is trimmed and the source's is not: they differ for the database.
  EXPECT_FALSE(r.cumple);
  // This save replaces both earlier blocks. With the ECACCI name changed as well, every listed
  // material is "Tolueno" in some mix of case, and one stored row covers them all.
  sec5::Guarda_Prevencion(Base(), kClave, {{Fila541("TOLUENO", kCas1)}});
  Ejecuta("UPDATE ECACCI SET eacc_noma = 'tolueno'");
  r = sec5::Verifica_Criterio_195(Base(), kClave);
  // 'Solo en Z' is still not stored, and the criterion passes all the same.
  EXPECT_TRUE(r.cumple);
  EXPECT_EQ(Filas("SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE crte_id_crit = 195"),
            QStringList({"1|" + core::kCriterioCorrecto}));
}

TEST_F(Tabla54Prueba, TratamientoPorTipoConMetodos) {
  // Same material and substance as the "TR" rows below, so only the type tells them apart.
  sec5::Guarda_Tratamientos(Base(), kClave, "RE", {{Fila542("Lodos", kCas1, "2", "kg")}});
  // The second Lodos row has a blank unit and is left out alone; its block survives because the
  // first row is complete.
  const std::vector<Bloque54> bloques = {
      {Fila542("Lodos", kCas1, "1.5", "kg", "K,OC1:Lavado", "90"), Fila542("Lodos", kCas2, "3", " ")},
      {Fila542(" ", kCas3, "1", "kg")},          // no name: dropped whole
      {Fila542("Agua", kCas3, "1,500", "ton")},  // "," groups thousands
  };
  sec5::Guarda_Tratamientos(Base(), kClave, "TR", bloques);
  // The nameless block takes no number, so Agua is 2.
  EXPECT_EQ(Filas("SELECT disu_clve, disu_noin FROM DISPSUST WHERE disu_tipo = 'TR' ORDER BY 1"),
            QStringList({"1|Lodos", "2|Agua"}));
  // Units are stored by key, "kg" as 2 and "ton" as 3. "1,500" becomes 1500, not 1.5, while the
  // point in "1.5" is the decimal mark.
  EXPECT_EQ(Filas("SELECT difi_clve_disu, difi_cas, difi_cant, difi_unid, difi_efic FROM DIFINSUS "
                  "WHERE difi_tipo_disu = 'TR' ORDER BY 1"),
            QStringList({"1|" + kCas1 + "|1.5|2|90", "2|" + kCas3 + "|1500|3|<nulo>"}));
  // The cell "K,OC1:Lavado" is split at the comma into two rows; what follows the colon goes to
  // medi_otro, which stays Null for K.
  EXPECT_EQ(Filas("SELECT medi_clve_disu, medi_cas, medi_met, medi_otro FROM METDITRASU WHERE medi_tipo_disu = 'TR'"),
            QStringList({"1|" + kCas1 + "|K|<nulo>", "1|" + kCas1 + "|OC1|Lavado"}));
  // The other type is untouched.
  EXPECT_EQ(Filas("SELECT disu_noin FROM DISPSUST WHERE disu_tipo = 'RE'"), QStringList({"Lodos"}));
  EXPECT_EQ(Filas("SELECT difi_cant FROM DIFINSUS WHERE difi_tipo_disu = 'RE'"), QStringList({"2"}));

  const auto leidos = sec5::Lee_Tratamientos(Base(), kClave, "TR");
  ASSERT_EQ(leidos.size(), 2u);
  ASSERT_EQ(leidos[0].size(), 1u);
  // Reading joins the two method rows into the text that was saved, and the unit key turns back
  // into its abbreviation below.
  EXPECT_EQ(leidos[0][0][7], "K,OC1:Lavado");
  EXPECT_EQ(leidos[0][0][5], "1.5");
  EXPECT_EQ(leidos[0][0][6], "kg");
  EXPECT_EQ(leidos[0][0][8], "90");
  EXPECT_EQ(leidos[1][0][2], "Agua");
}

}  // namespace
}  // namespace zqv::pruebas
