/*
 * Checks the lists of codes and descriptions offered to the editors, first the fixed ones and then
 * those read from catalogue tables. The fixed lists are compared directly, with no database
 * fixture. The catalogue cases start from six emptied tables, insert a few rows, call a list
 * function and compare the codes it returns, so each expected list follows from the rows inserted
 * in that same test.
 */
#include <gtest/gtest.h>

#include "dialogs/emergentes/ListasPanel.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;

namespace {

using zqv::pruebas::Q;

// Keeps the list's order and drops the descriptions, so comparing the result checks which codes
// come back and in what sequence, but no description.
QStringList Codigos(const QList<ElementoLista>& lista) {
  QStringList c;
  for (const ElementoLista& e : lista) c << e.codigo;
  return c;
}

TEST(ListasFijas, ContenidoYOrden) {
  const auto areas = Areas_Fijas();
  // Stops the test on a wrong size, before the indexing below; kPosicionAreaOtra counts from one,
  // hence the - 1.
  ASSERT_EQ(areas.size(), 9);
  EXPECT_EQ(areas[kPosicionAreaOtra - 1], (ElementoLista{Q("O"), Q("Otras (Especifique...)")}));
  EXPECT_EQ(Codigos(Manejo_Fijo()), (QStringList{Q("RU"), Q("RE"), Q("OE"), Q("AL"), Q("RES"), Q("TTS"),
                                                 Q("DAL"), Q("EX"), Q("ND"), Q("O")}));
  EXPECT_EQ(Codigos(Frecuencias()), (QStringList{Q("D"), Q("S"), Q("M"), Q("O"), Q("SF")}));
  EXPECT_EQ(Frecuencias().last().descripcion, Q("Sin frecuencia (número máximo de días)"));
  EXPECT_EQ(Codigos(Tipos_Residuo()), (QStringList{Q("RSU"), Q("RME")}));
}

// Catalogue rows of our own, so the orders and filters show.
class ListasCatalogo : public zqv::pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    for (const char* tabla : {"CATARGEN", "CATALMAC", "CATRESO", "CATSUBRS", "CATUNID", "CATTMOMADF"})
      Base().Execute(QStringLiteral("DELETE FROM %1").arg(Q(tabla)));
  }
};

TEST_F(ListasCatalogo, OrdenInversoDeLaConsulta) {
  // Inserted as B, A, C and expected as A, B, C, so rows handed back in insertion order would
  // fail.
  Inserta(Q("INSERT INTO CATARGEN VALUES (?, ?, ?)"), {Q("B"), Q("Segunda"), 2});
  Inserta(Q("INSERT INTO CATARGEN VALUES (?, ?, ?)"), {Q("A"), Q("Primera"), 1});
  Inserta(Q("INSERT INTO CATARGEN VALUES (?, ?, ?)"), {Q("C"), QVariant(), 3});
  const auto areas = Areas_Catalogo();
  EXPECT_EQ(Codigos(areas), (QStringList{Q("A"), Q("B"), Q("C")}));
  EXPECT_EQ(areas[2].descripcion, Q(""));  // a Null description still offers its code

  for (const char* m : {"M1", "M3", "M2"}) Inserta(Q("INSERT INTO CATTMOMADF VALUES (?, ?)"), {Q(m), Q("x")});
  EXPECT_EQ(Codigos(Modalidades_Destino()), (QStringList{Q("M1"), Q("M2"), Q("M3")}));

  // TAM and TAN are in the table but must not be offered; only TA1 remains.
  for (const char* a : {"TAM", "TAN", "TA1"})
    Inserta(Q("INSERT INTO CATALMAC VALUES (?, ?)"), {Q(a), Q("x")});
  EXPECT_EQ(Codigos(Almacenamientos()), QStringList{Q("TA1")});
}

TEST_F(ListasCatalogo, ResiduosYSubtipos) {
  Inserta(Q("INSERT INTO CATRESO VALUES (?, ?, ?)"), {Q("RO"), Q("Orgánicos"), Q("RSU")});
  Inserta(Q("INSERT INTO CATRESO VALUES (?, ?, ?)"), {Q("DEM"), Q("Demolición"), Q("RME")});
  // RI and RSE have no CATRESO row here, yet S2 is expected under RSU and S4 under RME, so a
  // subtype must not depend on its residue being in that table. XX belongs to neither type, which
  // leaves S5 out of both lists.
  for (auto [id, residuo] : {std::pair{"S1", "RO"}, {"S2", "RI"}, {"S3", "DEM"}, {"S4", "RSE"}, {"S5", "XX"}})
    Inserta(Q("INSERT INTO CATSUBRS VALUES (?, ?, ?)"), {Q(id), Q("d"), Q(residuo)});

  EXPECT_EQ(Codigos(Residuos_Por_Tipo(Q("RME"))), QStringList{Q("DEM")});
  EXPECT_TRUE(Residuos_Por_Tipo(Q("")).isEmpty());
  // a type or residue that tries to widen the query is only a value
  EXPECT_TRUE(Residuos_Por_Tipo(Q("x' OR '1'='1")).isEmpty());

  // S2 comes before S1, the reverse of insertion.
  EXPECT_EQ(Codigos(Subtipos_Por_Tipo(Q("RSU"))), (QStringList{Q("S2"), Q("S1")}));
  EXPECT_EQ(Codigos(Subtipos_Por_Tipo(Q("RME"))), (QStringList{Q("S4"), Q("S3")}));
  EXPECT_TRUE(Subtipos_Por_Tipo(Q("OTRO")).isEmpty());
  EXPECT_EQ(Codigos(Subtipos_Por_Residuo(Q("DEM"))), QStringList{Q("S3")});
}

TEST_F(ListasCatalogo, UnidadesPorFormaDeOrigen) {
  Inserta(Q("INSERT INTO CATUNID VALUES (?, ?, ?, ?)"), {Q("1"), Q("g"), Q("gramo"), Q("masa")});
  Inserta(Q("INSERT INTO CATUNID VALUES (?, ?, ?, ?)"), {Q("2"), Q("kg"), Q("kilogramo"), Q("masa")});
  Inserta(Q("INSERT INTO CATUNID VALUES (?, ?, ?, ?)"), {Q("3"), Q("t"), Q("tonelada"), Q("masa")});
  Inserta(Q("INSERT INTO CATUNID VALUES (?, ?, ?, ?)"), {Q("4"), Q("L"), Q("litro"), Q("volumen")});
  for (const char* forma : {"frmResSolid5", "frmResSolid6", "frmSec4_1A"}) {
    // Sorted before comparing, so this checks which units are offered and not their order.
    QStringList c = Codigos(Unidades_Masa(Q(forma)));
    c.sort();
    EXPECT_EQ(c, (QStringList{Q("kg"), Q("t")})) << forma;
  }
  // This opener also gets g, which the three above leave out; L, a volume, is missing for all
  // four.
  QStringList todas = Codigos(Unidades_Masa(Q("frmResSolid1")));
  todas.sort();
  EXPECT_EQ(todas, (QStringList{Q("g"), Q("kg"), Q("t")}));
}

}  // namespace
