// The emissions and transfers rows: slices stored and read back, completeness and repetition,
// and a refused row that keeps the slice as it was.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/CeldasSeccion5.h"
#include "sections/sec5/datos/Tabla52.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::pruebas {
namespace {

using sec5::Renglon52;

// Cells follow the grid's columns: 0 is a blank placeholder, 1 the material, 3 the CAS number, 5
// the quantity, 6 the unit and 7 the method. An emissions row ends there with eight cells. The
// defaults make a complete row, so a test changes just the cell it is about.
Renglon52 Emision(const QString& material, const QString& cas, const QString& cant = "12.5",
                  const QString& unidad = "kg", const QString& metodo = "OM:Balance") {
  return {"", material, "nombre", cas, "A1", cant, unidad, metodo};
}
// Twelve cells: the eight of an emission, then provider (8), modality (9), address (10) and the
// text for another kind of transfer (11), which stays blank unless given.
Renglon52 Transferencia(const QString& material, const QString& cas, const QString& proveedor,
                        const QString& domicilio, const QString& otra = {}) {
  return {"", material, "nombre", cas, "A1", "3", "ton", "M", proveedor, "R1,R2", domicilio, otra};
}

class Tabla52Prueba : public BaseSeccion5Prueba {};

TEST_F(Tabla52Prueba, CadaRebanadaSeNumeraDesdeUnoYNoTocaLasDemas) {
  sec5::Guarda_Emisiones_Transferencias(Base(), kClave, "E", "A", {Emision("M1", kCas1), Emision("M2", kCas2)});
  sec5::Guarda_Emisiones_Transferencias(Base(), kClave, "E", "B", {Emision("M3", kCas1)});
  // An incomplete row (no unit) is left out; the slice is rewritten from 1.
  sec5::Guarda_Emisiones_Transferencias(Base(), kClave, "E", "A", {Emision("M4", kCas2, "1", " "), Emision("M5", kCas1)});
  // M4 has a blank unit and is skipped before numbering, so M5 takes number 1, while M1 and M2 are
  // gone and M3 under "B" is untouched. The unit "kg" is stored as its key 2, and "OM:Balance" is
  // split at the colon into a code and a text column.
  EXPECT_EQ(Filas("SELECT emtr_tipo, emtr_clve, emtr_noma, emtr_unid, emtr_mest, emtr_otro_om, emtr_tnom FROM EMITRANS "
                  "WHERE emtr_clve_sis = ? ORDER BY emtr_tipo, emtr_clve",
                  {kClave}),
            (QStringList{"A|1|M5|2|OM|Balance|<nulo>", "B|1|M3|2|OM|Balance|<nulo>"}));
  EXPECT_EQ(sec5::Cuenta_Emisiones_Transferencias(Base(), kClave, "E", "A"), 1);
  // Category and destination select a slice together: the same letter "A" under "RP" holds
  // nothing.
  EXPECT_EQ(sec5::Cuenta_Emisiones_Transferencias(Base(), kClave, "RP", "A"), 0);

  const auto leidos = sec5::Lee_Emisiones_Transferencias(Base(), kClave, "E", "A");
  ASSERT_EQ(leidos.size(), 1u);
  ASSERT_EQ(leidos[0].size(), 8u);
  EXPECT_EQ(leidos[0][sec5::kCol52Cantidad], "12.5");
  EXPECT_EQ(leidos[0][sec5::kCol52Unidad], "kg");
  EXPECT_EQ(leidos[0][sec5::kCol52Metodo], "OM:Balance");
  EXPECT_FALSE(leidos[0][sec5::kCol52Nombre].isEmpty());
}

TEST_F(Tabla52Prueba, TransferenciasGuardanProveedorModalidadYDomicilio) {
  const QString domicilio = QStringLiteral("País:México, Domicilio:Calle 1, Estado:Jalisco");
  // The first row has every part, with spaces around "quema" that must not be stored. The second
  // has a provider without a colon and an address with one labelled part, so the parts it lacks
  // must be stored as nulls, not as empty texts.
  sec5::Guarda_Emisiones_Transferencias(
      Base(), kClave, "RP", "J",
      {Transferencia("M1", kCas1, "Recicla SA:AUT-9", domicilio, " quema "),
       Transferencia("M2", kCas2, "Sin numero", "Domicilio:Calle 2")});
  EXPECT_EQ(Filas("SELECT emtr_tnom, emtr_tnum, emtr_moma, emtr_domi, emtr_enfe, emtr_pais, emtr_otra_tra "
                  "FROM EMITRANS WHERE emtr_clve_sis = ? ORDER BY emtr_clve",
                  {kClave}),
            (QStringList{"Recicla SA|AUT-9|R1,R2|Calle 1|Jalisco|México|quema",
                         "Sin numero|<nulo>|R1,R2|Calle 2|<nulo>|<nulo>|<nulo>"}));
  const auto leidos = sec5::Lee_Emisiones_Transferencias(Base(), kClave, "RP", "J");
  ASSERT_EQ(leidos.size(), 2u);
  ASSERT_EQ(leidos[0].size(), 12u);
  EXPECT_EQ(leidos[0][sec5::kCol52Proveedor], "Recicla SA:AUT-9");
  // The address was typed with the country first, but its parts live in separate columns, so the
  // typed order is lost and the cell is composed again on reading.
  EXPECT_EQ(leidos[0][sec5::kCol52Domicilio], sec5::Compone_Domicilio("Calle 1", "Jalisco", "México"));
  EXPECT_EQ(leidos[0][sec5::kCol52OtraTransferencia], "quema");
  // With no number stored, the provider comes back without a trailing colon.
  EXPECT_EQ(leidos[1][sec5::kCol52Proveedor], "Sin numero");
}

TEST_F(Tabla52Prueba, UnRenglonRechazadoConservaLaRebanadaAnterior) {
  sec5::Guarda_Emisiones_Transferencias(Base(), kClave, "E", "C", {Emision("M1", kCas1)});
  // The first new row is valid and the second fails on its 300-character material. Neither the
  // removal of M1 nor the insertion of M2 may remain afterwards, so a replacement is all or
  // nothing.
  EXPECT_ANY_THROW(sec5::Guarda_Emisiones_Transferencias(Base(), kClave, "E", "C",
                                                        {Emision("M2", kCas1), Emision(QString(300, u'x'), kCas2)}));
  EXPECT_EQ(Filas("SELECT emtr_clve, emtr_noma FROM EMITRANS WHERE emtr_clve_sis = ?", {kClave}),
            QStringList{"1|M1"});
}

TEST(Tabla52Renglones, CompletitudYRepetidos) {
  // Hazardous-waste transfers require provider, modality and address except to "D", "E" and "I".
  const Renglon52 sinTransporte = {"", "M", "n", "1", "A", "1", "kg", "M"};
  EXPECT_TRUE(sec5::Celdas_Vacias52(sinTransporte, "E", "A").empty());
  EXPECT_TRUE(sec5::Celdas_Vacias52(sinTransporte, "RP", "I").empty());
  EXPECT_TRUE(sec5::Celdas_Vacias52(sinTransporte, "RME", "F").empty());
  // The row stops at cell 7, so cells beyond its end count as empty and are reported by column
  // index.
  EXPECT_EQ(sec5::Celdas_Vacias52(sinTransporte, "RP", "F"), (std::vector<int>{8, 9, 10}));
  // A lone space counts as empty. Column 0 is blank too but is not reported.
  EXPECT_EQ(sec5::Celdas_Vacias52({"", " ", "n", "", "A", "1", "kg", ""}, "E", "A"), (std::vector<int>{1, 3, 7}));

  const std::vector<Renglon52> filas = {{"", "m", "", "1", "", "", "", "", "", "", "Domicilio:X"},
                                        {"", "M", "", "1", "", "", "", "", "", "", "Domicilio:Y"},
                                        {"", "M ", "", "1"}};
  // Letter case is ignored, so "m" and "M" make one pair, given once with the lower index first.
  // The third row, with a trailing space in its material, pairs with neither.
  EXPECT_EQ(sec5::Renglones_Repetidos52(filas, false), (std::vector<std::pair<int, int>>{{0, 1}}));
  // The same two rows, whose addresses X and Y differ, no longer count as repeated when the flag
  // is true.
  EXPECT_TRUE(sec5::Renglones_Repetidos52(filas, true).empty());
  // A material and its CAS number are compared each on its own, not joined.
  EXPECT_TRUE(sec5::Renglones_Repetidos52({{"", "Acido 1", "", "0-0-1"}, {"", "Acido 10", "", "-0-1"}}, false)
                  .empty());
}

}  // namespace
}  // namespace zqv::pruebas
