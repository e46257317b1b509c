/*
 * Tests how the yearly amounts of a transfer are read from text and how transfers are stored. The
 * first tests call Entradas_Anio on the quantity, unit and year cells and look at the entries it
 * completes. The others save rows with Guarda_Transferencias, check the columns in TRANREPE and
 * ANIOGEN, and often read the cells back with Lee_Transferencias. The waste must be stored before
 * its transfers, so the fixture inserts waste 1 of the current report ahead of each of those
 * tests.
 */
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "sections/sec4/TransferenciasResiduo.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;

using pruebas::Q;

TEST(EntradasAnio, PiezasPareadasPorNumero) {
  // The pieces pair by their numbers, wherever they stand in their cells.
  const EntradasAnio e =
      Entradas_Anio(Q("[Cant2:7][Cant1:5]"), Q("[Unid1:kg] [Unid2:ton] "), Q("[Año2:2011][Año1:2010]"));
  EXPECT_EQ(e.piezas, 2);
  ASSERT_EQ(e.completas.size(), 2);
  // The entries come out ordered by number, not by place: Cant2 stands first in its cell, yet
  // entry 0 is number 1.
  EXPECT_EQ(e.completas[0].numero, 1);
  EXPECT_EQ(e.completas[0].cantidad, "5");
  EXPECT_EQ(e.completas[0].unidad, "kg");
  EXPECT_EQ(e.completas[0].anio, 2010);
  EXPECT_EQ(e.completas[1].cantidad, "7");
  EXPECT_EQ(e.completas[1].anio, 2011);
}

TEST(EntradasAnio, IncompletasYNumerosFueraDeAlcance) {
  // A number without a unit is no entry; an empty year is no year.
  EXPECT_EQ(
      Entradas_Anio(Q("[Cant1:5][Cant2:6]"), Q("[Unid1:kg]"), Q("[Año1:2010][Año2:2011]")).completas.size(),
      1);
  EXPECT_TRUE(Entradas_Anio(Q("[Cant1:5]"), Q("[Unid1:kg]"), Q("[Año1:]")).completas.isEmpty());
  // Only numbers up to one more than the piece count are looked at.
  const EntradasAnio tres = Entradas_Anio(Q("[Cant3:5]"), Q("[Unid3:kg]"), Q("[Año3:2010]"));
  // One piece means that numbers 1 and 2 are tried. Number 3 lies beyond them, so the piece is
  // counted but completes nothing.
  EXPECT_EQ(tres.piezas, 1);
  EXPECT_TRUE(tres.completas.isEmpty());
  // Text without bracketed pieces counts as none and raises no error.
  EXPECT_EQ(Entradas_Anio(Q("texto"), Q(""), Q("")).piezas, 0);
  // A lone piece numbered 3 gives no entry, but one numbered 18 throws. A caller has to be ready
  // for both outcomes.
  EXPECT_THROW(Entradas_Anio(Q("[Cant18:5]"), Q("[Unid18:kg]"), Q("[Año18:2010]")), PiezasInvalidas);
}

TEST(EntradasAnio, CantidadesYAniosSeLeenComoSeTeclearon) {
  // The comma in "7,500" parts the thousands and is dropped, and ".5" gains its leading zero. The
  // result is still text, so 1234.75 keeps its digits as typed.
  const struct {
    const char* cantidad;
    const char* leida;
  } casos[] = {{"7,500", "7500"}, {".5", "0.5"}, {"1234.75", "1234.75"}};
  for (const auto& c : casos) {
    const EntradasAnio e =
        Entradas_Anio(Q("[Cant1:") + Q(c.cantidad) + Q("]"), Q("[Unid1:kg]"), Q("[Año1:2010]"));
    ASSERT_EQ(e.completas.size(), 1) << c.cantidad;
    EXPECT_EQ(e.completas[0].cantidad, Q(c.leida));
  }
  // What is no number is refused, never skipped or read as another number.
  for (const char* cantidad : {"1e3", "-3", "abc", "12345678901234567890"})
    EXPECT_THROW(Entradas_Anio(Q("[Cant1:") + Q(cantidad) + Q("]"), Q("[Unid1:kg]"), Q("[Año1:2010]")),
                 core::ErrorSistema)
        << cantidad;
  // The year is held to the same rule: 20x0 must not be read as 20.
  EXPECT_THROW(Entradas_Anio(Q("[Cant1:5]"), Q("[Unid1:kg]"), Q("[Año1:20x0]")), core::ErrorSistema);
}

// 2147483647 is the largest signed 32-bit number, so the first refused year is exactly one above
// the accepted one. The longer ones, of 11 and 15 digits, must not wrap round into a number that
// fits.
TEST(EntradasAnio, UnAnioQueLaColumnaNoGuardaSeRechaza) {
  // The editor of this cell tests no range, so any typed number reaches the save.
  EXPECT_EQ(Entradas_Anio(Q("[Cant1:5]"), Q("[Unid1:kg]"), Q("[Año1:2147483647]")).completas.value(0).anio,
            2147483647);
  for (const char* anio : {"2147483648", "99999999999", "999999999999999"}) {
    SCOPED_TRACE(anio);
    // The exception is caught by hand because its number and its text are both checked.
    // ADD_FAILURE covers the case where nothing is thrown, which would otherwise pass unnoticed.
    try {
      Entradas_Anio(Q("[Cant1:5]"), Q("[Unid1:kg]"), Q("[Año1:") + Q(anio) + Q("]"));
      ADD_FAILURE() << "the year was taken";
    } catch (const core::ErrorSistema& e) {
      EXPECT_EQ(e.Number(), 6);
      // The message has to quote the year as it was typed, so that the user can find it.
      EXPECT_TRUE(e.Description().contains(Q(anio))) << e.Description().toStdString();
    }
  }
}

// Each test starts with one stored waste and no transfers of its own, and looks at the result
// through the counting and reading helpers below.
class GuardaTransferencias : public pruebas::BaseAbierta {
 protected:
  // The base fixture's set-up comes first because the insert already uses the database.
  void SetUp() override {
    BaseAbierta::SetUp();
    Inserta(Q("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp) VALUES (?, 1, 'RP1')"),
            {G().gsReporte[0]});
  }
  // Builds a transfer in which only the amounts vary: cells 2, 3 and 4 hold quantities, units and
  // years. Cell 5 is the transporter and cell 8 the company, both fixed. Cells 6 and 7 are left
  // for the tests that need a collection centre or a second transporter.
  Transferencia Renglon(int numero, const QString& cant, const QString& unid, const QString& anio) {
    Transferencia t;
    t.numero = numero;
    t.celdas[2] = cant;
    t.celdas[3] = unid;
    t.celdas[4] = anio;
    t.celdas[5] = Q("[Número: T-1][Nombre: Transportes]");
    t.celdas[8] =
        Q("[Nombre: Recicla][Número: E-9][Domicilio: Calle 1][País: MEXICO][Estado: AGUASCALIENTES]"
          "[Municipio: Aguascalientes]");
    return t;
  }
  // Counts the yearly amounts of one transfer of waste 1, the only waste the fixture stores.
  int Anios(int transferencia = 1) {
    return Cuenta(Q("SELECT COUNT(*) FROM ANIOGEN WHERE agen_clve_sis = ? AND agen_clve_gmrp = 1 AND "
                    "agen_clve_trrp = ?"),
                  {G().gsReporte[0], transferencia});
  }
  // Gives the first field of the first row. A missing row gives "<ninguno>" and not a null, so a
  // test that expects a null column cannot pass just because the row is gone. The statement needs
  // exactly one placeholder, which takes the report.
  QVariant Campo(const QString& sql) {
    auto rs = Base().OpenRecordset(sql, {G().gsReporte[0]}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant(Q("<ninguno>")) : rs.Fields(0).Value();
  }
};

TEST_F(GuardaTransferencias, EscribeReleeYUnSegundoGuardadoNoCambiaNada) {
  const QList<Transferencia> renglones = {
      Renglon(1, Q("[Cant1:12.5] [Cant2:3] "), Q("[Unid1:kg] [Unid2:ton] "), Q("[Año1:2010] [Año2:2011] "))};
  Guarda_Transferencias(Base(), G().gsReporte[0], 1, renglones);
  // The same rows again have to update what is stored; plain inserts would fail or leave four
  // years where two are expected.
  Guarda_Transferencias(Base(), G().gsReporte[0], 1, renglones);
  EXPECT_EQ(Anios(), 2);
  // No year may be left with a mark other than 0. SQL leaves nulls out of this comparison, so a
  // null mark would not be counted here.
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM ANIOGEN WHERE agen_clve <> 0")), 0);
  // State and municipality are stored as codes and not as the names in the cell: AGUASCALIENTES
  // becomes 01, and its municipality 01001 begins with the state's code. The read below has to
  // turn both back into names.
  EXPECT_EQ(Campo(Q("SELECT trrp_enfe FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "01");
  EXPECT_EQ(Campo(Q("SELECT trrp_dlmn FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "01001");
  // The unit is stored as its catalogue code too: "ton" becomes 3.
  EXPECT_EQ(Campo(Q("SELECT agen_unid FROM ANIOGEN WHERE agen_clve_sis = ? AND agen_anio = 2011")).toString(),
            "3");

  const QList<Transferencia> leidas = Lee_Transferencias(Base(), G().gsReporte[0], 1);
  ASSERT_EQ(leidas.size(), 1);
  EXPECT_EQ(leidas[0].celdas[1], "1");
  // The spaces typed between pieces are gone, because the cells are built again from the stored
  // years.
  EXPECT_EQ(leidas[0].celdas[2], Q("[Cant1:12.5][Cant2:3]"));
  EXPECT_EQ(leidas[0].celdas[3], Q("[Unid1:kg][Unid2:ton]"));
  EXPECT_EQ(leidas[0].celdas[4], Q("[Año1:2010][Año2:2011]"));
  EXPECT_EQ(leidas[0].celdas[5], Q("[Número: T-1][Nombre: Transportes]"));
  EXPECT_EQ(leidas[0].celdas[8], Q("[Nombre: Recicla][Número: E-9][Domicilio: Calle 1][País: MEXICO]"
                                   "[Estado: AGUASCALIENTES][Municipio: Aguascalientes]"));
}

// Values that hold other labels' names are stored as typed and the cells read back as written.
TEST_F(GuardaTransferencias, ValoresConNombresDeEtiquetasSeGuardanTalCual) {
  Transferencia t = Renglon(1, Q("[Cant1:1]"), Q("[Unid1:kg]"), Q("[Año1:2010]"));
  t.celdas[5] = Q("[Número: T-1][Nombre: Número Uno]");
  // The values contain "Estado", "Municipio" and "País" as plain words. A reader that searched for
  // the bare word, and not for the label that opens a piece, would cut the name or the address
  // short and take the wrong state.
  t.celdas[8] =
      Q("[Nombre: Estado de México SA][Número: E-9][Domicilio: Calle Municipio Libre, País Vasco 3]"
        "[País: MEXICO][Estado: AGUASCALIENTES][Municipio: Aguascalientes]");
  Guarda_Transferencias(Base(), G().gsReporte[0], 1, {t});
  const std::pair<const char*, const char*> esperados[] = {
      {"trrp_nom_tran", "Número Uno"},
      {"trrp_naut_tran", "T-1"},
      {"trrp_nom_trat", "Estado de México SA"},
      {"trrp_naut_trat", "E-9"},
      {"trrp_domi", "Calle Municipio Libre, País Vasco 3"},
      {"trrp_pais", "MEXICO"},
      {"trrp_enfe", "01"},
      {"trrp_dlmn", "01001"}};
  // A column name cannot be bound as a parameter, so it is put into the text from this fixed list,
  // while the report stays bound.
  for (const auto& [columna, valor] : esperados)
    EXPECT_EQ(Campo(Q("SELECT %1 FROM TRANREPE WHERE trrp_clve_sis = ?").arg(Q(columna))).toString(), Q(valor))
        << columna;
  const QList<Transferencia> leidas = Lee_Transferencias(Base(), G().gsReporte[0], 1);
  ASSERT_EQ(leidas.size(), 1);
  EXPECT_EQ(leidas[0].celdas[5], t.celdas[5]);
  EXPECT_EQ(leidas[0].celdas[8], t.celdas[8]);
}

// A label named twice in a cell stores its last value, as the cell reads; a transfer whose company
// cell is empty keeps the company stored, while its people are written as they stand.
TEST_F(GuardaTransferencias, LaUltimaPiezaDeUnaEtiquetaYSinEmpresaLaGuardada) {
  Transferencia t = Renglon(1, Q("[Cant1:1]"), Q("[Unid1:kg]"), Q("[Año1:2010]"));
  t.celdas[5] = Q("[Número: T-1][Nombre: Primero][Nombre: Segundo]");
  t.celdas[8] = Q("[Nombre: Recicla][Número: E-9][Número: E-10][Domicilio: Calle 1][País: MEXICO]"
                  "[Estado: AGUASCALIENTES][Municipio: Aguascalientes]");
  Guarda_Transferencias(Base(), G().gsReporte[0], 1, {t});
  EXPECT_EQ(Campo(Q("SELECT trrp_nom_tran FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "Segundo");
  EXPECT_EQ(Campo(Q("SELECT trrp_naut_trat FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "E-10");

  // The second save changes the transporter and empties the company cell, so the two rules can be
  // told apart in the same row.
  t.celdas[5] = Q("[Número: T-7][Nombre: Otro]");
  t.celdas[8].clear();
  Guarda_Transferencias(Base(), G().gsReporte[0], 1, {t});
  EXPECT_EQ(Campo(Q("SELECT trrp_nom_tran FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "Otro");
  EXPECT_EQ(Campo(Q("SELECT trrp_naut_tran FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "T-7");
  // These values come from the first save; the empty cell did not overwrite them.
  EXPECT_EQ(Campo(Q("SELECT trrp_nom_trat FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "Recicla");
  EXPECT_EQ(Campo(Q("SELECT trrp_dlmn FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "01001");
  const QList<Transferencia> leidas = Lee_Transferencias(Base(), G().gsReporte[0], 1);
  ASSERT_EQ(leidas.size(), 1);
  EXPECT_EQ(leidas[0].celdas[5], Q("[Número: T-7][Nombre: Otro]"));
  // The company shows again although its cell was saved empty, and with one number only, since the
  // first of the two was never stored.
  EXPECT_EQ(leidas[0].celdas[8], Q("[Nombre: Recicla][Número: E-10][Domicilio: Calle 1][País: MEXICO]"
                                   "[Estado: AGUASCALIENTES][Municipio: Aguascalientes]"));
}

TEST_F(GuardaTransferencias, AniosQuitadosOUnidadDesconocidaSeBarren) {
  Guarda_Transferencias(
      Base(), G().gsReporte[0], 1,
      {Renglon(1, Q("[Cant1:1][Cant2:2]"), Q("[Unid1:kg][Unid2:kg]"), Q("[Año1:2010][Año2:2011]"))});
  // Both years must be there first, or the count of one further down would prove nothing.
  ASSERT_EQ(Anios(), 2);
  // The second year now has a unit the catalogue does not know: it is not written, and swept.
  Guarda_Transferencias(
      Base(), G().gsReporte[0], 1,
      {Renglon(1, Q("[Cant1:1][Cant2:2]"), Q("[Unid1:kg][Unid2:zz]"), Q("[Año1:2010][Año2:2011]"))});
  EXPECT_EQ(Anios(), 1);
  // The count alone does not say which year is left; it has to be 2010, whose unit is known.
  EXPECT_EQ(Campo(Q("SELECT agen_anio FROM ANIOGEN WHERE agen_clve_sis = ?")).toInt(), 2010);
}

// What the user empties is stored empty and stays empty when the transfers are read again:
// the collection centre and the second transporter, and the municipality when the company
// moves to another state without naming one there.
TEST_F(GuardaTransferencias, LoVaciadoSeGuardaVacio) {
  Transferencia t = Renglon(1, Q("[Cant1:1]"), Q("[Unid1:kg]"), Q("[Año1:2010]"));
  // The first save fills both cells, so that the second one has something to empty.
  t.celdas[6] = Q("[Número: A-1][Nombre: Acopio]");
  t.celdas[7] = Q("[Número: T-2][Nombre: Segundo]");
  Guarda_Transferencias(Base(), G().gsReporte[0], 1, {t});
  ASSERT_EQ(Campo(Q("SELECT trrp_dlmn FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "01001");

  // A cell can be emptied in two ways, by clearing it whole or by keeping its labels without
  // values. Both have to end as null columns.
  t.celdas[6].clear();
  t.celdas[7] = Q("[Número: ][Nombre: ]");
  // The stored municipality 01001 belongs to state 01. With the state changed to 02, keeping it
  // would leave a municipality of another state in the row, so an empty piece has to clear it.
  t.celdas[8] =
      Q("[Nombre: Recicla][Número: E-9][Domicilio: Calle 1][País: MEXICO][Estado: BAJA CALIFORNIA]"
        "[Municipio: ]");
  Guarda_Transferencias(Base(), G().gsReporte[0], 1, {t});
  for (const char* columna :
       {"trrp_naut_acop", "trrp_nom_acop", "trrp_naut_tran2", "trrp_nom_tran2", "trrp_dlmn"})
    EXPECT_TRUE(Campo(Q("SELECT %1 FROM TRANREPE WHERE trrp_clve_sis = ?").arg(Q(columna))).isNull())
        << columna;
  EXPECT_EQ(Campo(Q("SELECT trrp_enfe FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), "02");
  const QList<Transferencia> leidas = Lee_Transferencias(Base(), G().gsReporte[0], 1);
  ASSERT_EQ(leidas.size(), 1);
  EXPECT_EQ(leidas[0].celdas[6], QString());
  // Labels saved without values are not shown again: the cell comes back empty.
  EXPECT_EQ(leidas[0].celdas[7], QString());
  // The state is the last piece, so a null municipality adds no empty label to the cell.
  EXPECT_TRUE(leidas[0].celdas[8].endsWith(Q("[Estado: BAJA CALIFORNIA]")))
      << leidas[0].celdas[8].toStdString();
}

TEST_F(GuardaTransferencias, UnFalloNoDejaNadaAMedias) {
  // The second row's pieces cannot be read: the first one must not stay written either.
  const QList<Transferencia> renglones = {Renglon(1, Q("[Cant1:1]"), Q("[Unid1:kg]"), Q("[Año1:2010]")),
                                          Renglon(2, Q("[Cant20:1]"), Q("[Unid20:kg]"), Q("[Año20:2010]"))};
  // Row 2 holds a single piece numbered 20, and the error reaches the caller as PiezasInvalidas.
  EXPECT_THROW(Guarda_Transferencias(Base(), G().gsReporte[0], 1, renglones), PiezasInvalidas);
  // The counts take in the whole tables, so any trace of row 1 would show.
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM TRANREPE")), 0);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM ANIOGEN")), 0);
}

TEST_F(GuardaTransferencias, ResiduoBorradoNoRecibeTransferencias) {
  // With waste 1 gone, the transfers would belong to nothing; the save must refuse them before a
  // row is left in TRANREPE.
  Base().Execute(Q("DELETE FROM GEMAREPE"));
  EXPECT_THROW(Guarda_Transferencias(Base(), G().gsReporte[0], 1,
                                     {Renglon(1, Q("[Cant1:1]"), Q("[Unid1:kg]"), Q("[Año1:2010]"))}),
               ResiduoInexistente);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM TRANREPE")), 0);
}

TEST_F(GuardaTransferencias, EliminarQuitaSusCantidadesAnuales) {
  Guarda_Transferencias(Base(), G().gsReporte[0], 1,
                        {Renglon(1, Q("[Cant1:1]"), Q("[Unid1:kg]"), Q("[Año1:2010]")),
                         Renglon(2, Q("[Cant1:4]"), Q("[Unid1:kg]"), Q("[Año1:2011]"))});
  // Transfer 2 belongs to the same waste and must keep its own year.
  Elimina_Transferencia(Base(), G().gsReporte[0], 1, 1);
  EXPECT_EQ(Anios(1), 0);
  EXPECT_EQ(Anios(2), 1);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM TRANREPE")), 1);
  // A new transfer that takes the number again starts without the old years.
  Guarda_Transferencias(Base(), G().gsReporte[0], 1,
                        {Renglon(1, Q("[Cant1:9]"), Q("[Unid1:kg]"), Q("[Año1:2012]"))});
  EXPECT_EQ(Anios(1), 1);
}

}  // namespace
}  // namespace zqv::sec4
