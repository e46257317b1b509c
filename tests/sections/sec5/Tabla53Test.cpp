// The accidental releases rows: a destination stored and read back with its composite cells,
// completeness by category, repeated keys, the event number, and the criteria 189 and 192.
#include <gtest/gtest.h>

#include "core/Criterios.h"
#include "sections/sec5/datos/CriteriosSeccion5.h"
#include "sections/sec5/datos/Tabla53.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/sec5/PruebaSeccion5.h"

namespace zqv::pruebas {
namespace {

using sec5::Renglon53;

// Fourteen cells, with 0 as a blank placeholder, that form a complete row under any category used
// here. Several cells are composite on purpose: the method, cause, modality, provider and address
// each hold a code or label and a text, so a test can see which are split into columns and which
// are stored whole.
Renglon53 Fila53(const QString& material, const QString& cantidad = "10", const QString& unidad = "kg",
                 const QString& proveedor = "Recolectora:DF-123",
                 const QString& domicilio = "Domicilio:Calle 1, Estado:Jalisco, País:México") {
  return {"",  material, "nombre",         "100-42-5",   cantidad,  unidad,    "OM:balance",
          "1", "FU",     "FE,OH:sabotaje", "RE3:aceite", proveedor, domicilio, "otra"};
}

class Tabla53Prueba : public BaseAbierta {
 protected:
  QString Clave() { return core::G().gsReporte[0]; }
  // Selects by destination letter alone, without category, so it shows what is stored under a
  // letter whichever category saved it. Nulls appear as "<nulo>", which tells them from empty
  // texts.
  QStringList Filas(const QString& tipo) {
    return Filas_Consulta(
        Base(),
        QStringLiteral(
            "SELECT eacc_clve, eacc_noma, eacc_emic, eacc_emiu, eacc_mest, eacc_otro_om, eacc_no_even, "
            "eacc_even, eacc_caus_even, eacc_moma, eacc_tnom, eacc_tnum, eacc_domi, eacc_enfe, eacc_pais, "
            "eacc_otra_tra FROM ECACCI WHERE eacc_tipo = ? ORDER BY eacc_clve"),
        {tipo});
  }
  // Starts the criterion as passed, so a later "0" can come only from the code under test. The row
  // must exist first, because a result is recorded only on a criterion the report already has.
  void Criterio(int id) {
    Inserta(
        QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '1')"),
        {Clave(), id});
  }
  // Gives the state and the message joined as "ok|message". Call Criterio for the same id first,
  // as the first row is read directly.
  QString Resultado(int id) {
    auto rs = Base().OpenRecordset(
        QStringLiteral(
            "SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
        {Clave(), id}, db::dbOpenSnapshot);
    const QString r = rs.Fields(0).Value().toString() + "|" + rs.Fields(1).Value().toString();
    rs.Close();
    return r;
  }
};

TEST_F(Tabla53Prueba, DestinoSeGuardaNumeradoYSeRelee) {
  Renglon53 larga = Fila53("M2");
  // Longer than the column takes: of the 120 characters 99 are kept, and the separator expected
  // right after them below proves the exact cut. The row is shortened and saved, not refused.
  larga[sec5::kCol53ClaveEvento] = QString(120, 'x');
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "J", {Fila53("M1"), larga});
  const QStringList filas = Filas("J");
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(
      filas[0],
      "1|M1|10|2|OM|balance|1|FU|FE,OH:sabotaje|RE3:aceite|Recolectora|DF-123|Calle 1|Jalisco|México|otra");
  EXPECT_TRUE(filas[1].startsWith("2|M2|10|2|OM|balance|1|" + QString(99, 'x') + "|"));

  // Saved under "RP" and read under "RME": a destination's rows are shared by the transfer
  // categories, and the category given here decides the columns that come back.
  const auto leidos = sec5::Lee_Eventos(Base(), Clave(), "RME", "J");
  ASSERT_EQ(leidos.size(), 2u);
  ASSERT_EQ(leidos[0].size(), 14u);
  EXPECT_EQ(leidos[0][sec5::kCol53Unidad], "kg");
  // The row was saved with "nombre" in this cell, yet the name that belongs to CAS number 100-42-5
  // comes back.
  EXPECT_EQ(leidos[0][sec5::kCol53Nombre], "Estireno (fenil-etileno)");
  EXPECT_EQ(leidos[0][sec5::kCol53Domicilio], "Domicilio:Calle 1, Estado:Jalisco, País:México");
  EXPECT_EQ(leidos[0][sec5::kCol53Proveedor], "Recolectora:DF-123");
  // An emissions grid has no transfer columns: they are not written.
  sec5::Guarda_Eventos(Base(), Clave(), "E", "C", {Fila53("M1")});
  EXPECT_EQ(Filas("C"),
            QStringList{
                "1|M1|10|2|OM|balance|1|FU|FE,OH:sabotaje|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>"});
  // Ten cells, 0 to 9: an emissions row ends at the cause of the event.
  EXPECT_EQ(sec5::Lee_Eventos(Base(), Clave(), "E", "C")[0].size(), 10u);
}

TEST_F(Tabla53Prueba, CompletitudSegunCategoriaYDestino) {
  Renglon53 sinProveedor = Fila53("M1", "10", "kg", "", "");
  sinProveedor[sec5::kCol53Modalidad] = "";
  // The same row without modality, provider and address is tried under each pair. Only "RP" with
  // "G" misses them, as columns 10 to 12; "D" and "I" are exempt even under "RP", and "RME" and
  // "E" do not ask for them.
  struct Caso {
    const char* categoria;
    const char* destino;
    std::vector<int> vacias;
  } casos[] = {{"RP", "G", {10, 11, 12}}, {"RP", "D", {}}, {"RP", "I", {}}, {"RME", "G", {}}, {"E", "C", {}}};
  for (const Caso& c : casos)
    EXPECT_EQ(sec5::Celdas_Vacias53(sinProveedor, c.categoria, c.destino), c.vacias)
        << c.categoria << c.destino;
  // Ten blank cells give nine empty columns, because column 0 is not checked.
  Renglon53 vacia(10);
  EXPECT_EQ(sec5::Celdas_Vacias53(vacia, "E", "A").size(), 9u);

  // Under RME "G" the row is complete and is stored without modality, provider or address.
  sec5::Guarda_Eventos(Base(), Clave(), "RME", "G", {sinProveedor});
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "G",
                       {sinProveedor});  // incomplete under RP: the destination empties
  EXPECT_TRUE(Filas("G").isEmpty());
  sec5::Guarda_Eventos(Base(), Clave(), "RME", "G", {sinProveedor});
  // The last null matters too: the row carries "otra" in cell 13, but that text is not stored for
  // "G", while the first test finds it stored for "J".
  EXPECT_EQ(Filas("G"),
            QStringList{
                "1|M1|10|2|OM|balance|1|FU|FE,OH:sabotaje|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>"});
}

TEST_F(Tabla53Prueba, RepetidosYNumeroDeEvento) {
  Renglon53 a = Fila53("Aceite");
  Renglon53 b = Fila53("ACEITE");
  b[sec5::kCol53Domicilio] = "País:Otro";
  Renglon53 c = Fila53("Aceite ");
  using Pares = std::vector<std::pair<int, int>>;
  // Unlike the table 5.2 check, a repeated pair is given in both directions, so each row can be
  // found as the first of a pair. Row b repeats a despite its letter case and its other address;
  // the trailing space in c keeps it apart.
  EXPECT_EQ(sec5::Renglones_Repetidos53({a, b, c}, false, 12), (Pares{{0, 1}, {1, 0}}));
  EXPECT_TRUE(sec5::Renglones_Repetidos53({a, b, c}, true, 12).empty());
  // Blank rows are not exempt: two of them repeat each other.
  EXPECT_EQ(sec5::Renglones_Repetidos53({Renglon53(10), Renglon53(10)}, false, 9), (Pares{{0, 1}, {1, 0}}));

  // Whole numbers lose leading zeros, as "07" gives "7". Text with a letter or a point comes back
  // as typed, so "2.5" is neither rounded nor cut to 2.
  const std::pair<const char*, const char*> eventos[] = {
      {"07", "7"}, {"", ""}, {"x", "x"}, {".", "."}, {"2.", "2."}, {".5", ".5"}, {"1.5", "1.5"}, {"2.5", "2.5"}};
  for (auto [texto, esperado] : eventos) EXPECT_EQ(sec5::Numero_Evento53(texto), esperado) << texto;
}

TEST_F(Tabla53Prueba, Criterio189SueloIgualATransferencia) {
  auto suelo = [&](const QString& material, const QString& cantidad, const QString& unidad = "kg") {
    return Fila53(material, cantidad, unidad);
  };
  // The soil side of the comparison: 10 kg of ACEITE, and a zero quantity that must not match the
  // zero transfer saved under "F".
  sec5::Guarda_Eventos(Base(), Clave(), "E", "C", {suelo("ACEITE", "10"), suelo("CERO", "0")});
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "G", {Fila53("ACEITE"), Fila53("ACEITE", "10.5")});
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "F",
                       {Fila53("ACEITE", "10", "ton"), Fila53("aceite"), Fila53("CERO", "0")});
  sec5::Guarda_Eventos(Base(), Clave(), "RME", "L", {Fila53("ACEITE")});
  // Only the 10 kg row under "G" matches. The 10.5 kg, the 10 ton, the lower-case name, the zero
  // quantity and the "RME" row under "L" add nothing.
  EXPECT_EQ(sec5::Duplicados_Suelo_Transferencia53(Base(), Clave()), QStringList{"ACEITE"});
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "K", {Fila53("ACEITE")});
  // Each matching transfer adds its own entry, so a material sent to two destinations is listed
  // twice, and the message repeats it.
  EXPECT_EQ(sec5::Duplicados_Suelo_Transferencia53(Base(), Clave()), (QStringList{"ACEITE", "ACEITE"}));

  Criterio(189);
  const QStringList nombres = sec5::Duplicados_Suelo_Transferencia53(Base(), Clave());
  // An empty list means the criterion passes. Otherwise the lambda builds the message with the
  // names, and the text returned for display is the same one recorded with state 0.
  const QString visto = sec5::Aplica_Resultado_Criterio(
      189, nombres.isEmpty(), [&](const QString& m) { return sec5::Mensaje_Criterio189(m, nombres); });
  EXPECT_TRUE(visto.contains("contaminantes: ACEITE, ACEITE, ya que")) << visto.toStdString();
  EXPECT_EQ(Resultado(189), "0|" + visto);
  // A pass has nothing to show, but it still overwrites the earlier failure and its message.
  EXPECT_EQ(sec5::Aplica_Resultado_Criterio(189, true), "");
  EXPECT_EQ(Resultado(189), "1|" + core::kCriterioCorrecto);
}

TEST_F(Tabla53Prueba, Criterio192DatosDeProveedorCortos) {
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "G", {Fila53("A")});
  EXPECT_EQ(sec5::Proveedores_Incompletos53(Base(), Clave()), 0);
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "H",
                       {Fila53("A", "1", "kg", "ACME:DF-123")});  // a four-character name
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "D",
                       {Fila53("A", "1", "kg", "", "")});  // not a provider destination
  // Counts the "H" row alone: "ACME" is too short a name, while the blank provider under "D" is
  // not examined.
  EXPECT_EQ(sec5::Proveedores_Incompletos53(Base(), Clave()), 1);
  EXPECT_TRUE(sec5::Tiene_Eventos53(Base(), Clave()));
  EXPECT_FALSE(sec5::Tiene_Eventos53(Base(), "otro"));
  // Without a row for the criterion nothing is recorded or shown.
  EXPECT_EQ(sec5::Aplica_Resultado_Criterio(192, false), "");
  // Criterion 194 notices a filled table and stays passed; an empty table shows nothing.
  EXPECT_EQ(sec5::Aviso_Criterio194(Base(), Clave()), "");
  Criterio(194);
  // Set to failed by hand, so the "1" read below must have been written by the notice itself.
  Inserta("UPDATE CRITREPORT SET ctre_ok = '0' WHERE crte_id_crit = 194", {});
  EXPECT_TRUE(
      sec5::Aviso_Criterio194(Base(), Clave()).startsWith("Las emisiones que se reportan en la Tabla 5.3"));
  EXPECT_TRUE(Resultado(194).startsWith("1|Las emisiones"));
  // Saving an empty list clears a destination. All three used above have to be cleared before the
  // table counts as empty.
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "G", {});
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "H", {});
  sec5::Guarda_Eventos(Base(), Clave(), "RP", "D", {});
  EXPECT_EQ(sec5::Aviso_Criterio194(Base(), Clave()), "");
}

}  // namespace
}  // namespace zqv::pruebas
