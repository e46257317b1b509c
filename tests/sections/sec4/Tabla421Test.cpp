// The generation table's storage without a window, on the shipped catalogues: what a load shows,
// what a save stores, and what a deletion takes with it.
#include "core/Globales.h"
#include "sections/sec4/Tabla421.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;

using pruebas::Q;

// Rows go in and come out through plain SQL, so a load is tested without the save and a save
// without the load.
class Tabla421Prueba : public pruebas::BaseAbierta {
 protected:
  QString Reporte() const { return G().gsReporte[0]; }
  // Left at its defaults, a row has quantity 1 and unit code "2", which the load shows as kg. The
  // fixed values in the statement are the ones the load test expects in its first row, so change
  // both together.
  void Residuo(int numero, const QVariant& codigo, const QVariant& otro = {}, const QVariant& cantidad = 1,
               const QVariant& unidad = QStringLiteral("2")) {
    Inserta(
        "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_nrg_num, gmrp_id_rp, "
        "gmrp_otro_cvre, gmrp_corr, gmrp_cagc, gmrp_cagu, gmrp_areas, gmrp_mm, gmrp_pm, gmrp_naut) "
        "VALUES (?, ?, 'Planta', '12345', ?, ?, 'X', ?, ?, 'TI', 'TF9', 'Plan', 'A-1')",
        {Reporte(), numero, codigo, otro, cantidad, unidad});
  }
  // Gives the asked columns of one stored row as text. A null becomes "<nulo>", which keeps it
  // apart from an empty text, and a row that does not exist gives an empty list. The column names
  // are joined into the SQL, so pass literals only.
  QStringList Fila(int numero, const QString& columnas) {
    auto rs = Base().OpenRecordset("SELECT " + columnas + " FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_clve = ?",
                                   {Reporte(), numero}, db::dbOpenSnapshot);
    QStringList valores;
    if (!rs.Eof())
      for (int i = 0; i < rs.Fields().Count(); ++i) {
        const QVariant v = rs.Fields(i).Value();
        valores << (v.isNull() ? QStringLiteral("<nulo>") : v.toString());
      }
    rs.Close();
    return valores;
  }
  // Columns 2 to 19 of a complete row.
  static QStringList Celdas(const QString& residuo, const QString& cantidad, const QString& unidad) {
    QStringList c{Q("[Nombre: Planta Sur][Número: 99999]"), residuo};
    // The list index is the column minus 2. This loop fills columns 4 to 12, with the X in column
    // 5, which the save stores in gmrp_reac.
    for (int i = 4; i <= 12; ++i) c << (i == 5 ? QStringLiteral("X") : QString());
    c << QString() << cantidad << unidad << QStringLiteral("TI") << QString() << QStringLiteral("Plan")
      << QString();
    return c;
  }
};

TEST_F(Tabla421Prueba, LaCargaMuestraCadaResiduoDelCatalogoEnToneladasOKilos) {
  Residuo(1, "A1");
  Residuo(2, "L1");                           // catalogue kind 2: the waste type
  Residuo(3, "E1");                           // kind 3: category and type
  Residuo(4, "O", "Trapos con aceite");       // an "other" code with its own text
  Residuo(5, "NOESTA");                       // not in the catalogue
  Residuo(6, QVariant());                     // no code
  Residuo(7, "A1", {}, 1500, "31");           // grams, shown in tonnes
  Residuo(8, "A1", {}, QVariant(), "1");      // milligrams without a quantity
  Residuo(9, "S1", {}, 2, "3");
  const QList<CeldasResiduo> filas = Lee_Residuos_Generados(Base(), Reporte());
  // Nine rows are stored, but the one with an unknown code and the one without a code are left
  // out. The others keep their stored numbers, so 4 is followed by 7.
  ASSERT_EQ(filas.size(), 7);
  // Row 7 is 1500 g / 1,000,000 = 0.0015 ton. Row 8 has no quantity, so its unit is blank too. Row
  // 9 is stored in tonnes and stays at 2.
  struct Esperado {
    QString numero, residuo, cantidad, unidad;
  } esperados[] = {
      {"1", Q("A1: Aceites lubricantes gastados"), "1", "kg"},
      {"2", Q("L1: Lodos de proceso"), "1", "kg"},
      {"3", Q("E1: Envases, metálicos"), "1", "kg"},
      {"4", Q("O: Trapos con aceite"), "1", "kg"},
      {"7", Q("A1: Aceites lubricantes gastados"), "0.0015", "ton"},
      {"8", Q("A1: Aceites lubricantes gastados"), "", ""},
      {"9", Q("S1: Solventes halogenados gastados"), "2", "ton"},
  };
  // The size asserted above keeps this index inside the seven expected entries.
  for (int i = 0; i < filas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(filas[i][1], esperados[i].numero);
    EXPECT_EQ(filas[i][3], esperados[i].residuo);
    EXPECT_EQ(filas[i][14], esperados[i].cantidad);
    EXPECT_EQ(filas[i][15], esperados[i].unidad);
  }
  // The first row also covers the remaining cells: the X stored in gmrp_corr shows in column 4,
  // and column 5 stays empty because gmrp_reac was never set.
  const CeldasResiduo& primera = filas[0];
  EXPECT_EQ(primera[2], Q("[Nombre: Planta][Número: 12345]"));
  EXPECT_EQ(primera[4], "X");
  EXPECT_EQ(primera[5], "");
  EXPECT_EQ(primera[16], "TI");
  EXPECT_EQ(primera[17], "TF9");
  EXPECT_EQ(primera[18], "Plan");
  EXPECT_EQ(primera[19], "A-1");
}

TEST_F(Tabla421Prueba, GuardaActualizaYAgregaConLaUnidadDelCatalogo) {
  // Only number 1 is stored beforehand, so a single save has to update one row and insert two.
  Residuo(1, "O", "Trapos");
  const QList<RenglonGenerado> renglones = {
      {1, Celdas("A1: Aceites lubricantes gastados", "2.5", "TON")},  // letter case of the unit ignored
      {2, Celdas("O: Estopas", "7", "kg")},
      {3, Celdas("S1", "1", "furlong")},  // a unit the catalogue lacks is stored empty
  };
  // The save returns the failure, if there is one; a false result means that everything was
  // written.
  EXPECT_FALSE(Guarda_Residuos_Generados(Base(), Reporte(), renglones));
  // An update has to clear what the new cells no longer hold: "Trapos" goes when the code changes
  // from O to A1, and the old X in gmrp_corr and the TF9 in gmrp_mm become null. "TON" is stored
  // as the unit code 3.
  EXPECT_EQ(Fila(1, "gmrp_id_rp, gmrp_otro_cvre, gmrp_nrg_nomb, gmrp_nrg_num, gmrp_corr, gmrp_reac, gmrp_cagc, "
                    "gmrp_cagu, gmrp_mm, gmrp_pm, gmrp_naut"),
            QStringList({"A1", "<nulo>", "Planta Sur", "99999", "<nulo>", "X", "2.5", "3", "<nulo>", "Plan",
                         "<nulo>"}));
  EXPECT_EQ(Fila(2, "gmrp_id_rp, gmrp_otro_cvre, gmrp_cagc, gmrp_cagu"), QStringList({"O", "Estopas", "7", "2"}));
  EXPECT_EQ(Fila(3, "gmrp_id_rp, gmrp_cagc, gmrp_cagu"), QStringList({"S1", "1", "<nulo>"}));
}

// The save is all or nothing, and the caller learns which row stopped it.
TEST_F(Tabla421Prueba, UnRenglonQueFallaNoDejaNadaEscritoYSeNombra) {
  Residuo(1, "A1");
  // The trigger stops only the insert of number 3, after the two rows before it in the list, so
  // there is earlier work to undo.
  Inserta(
      "CREATE TRIGGER falla BEFORE INSERT ON GEMAREPE WHEN NEW.gmrp_clve = 3 "
      "BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END",
      {});
  const auto falla = Guarda_Residuos_Generados(
      Base(), Reporte(),
      {{1, Celdas("S1", "1", "kg")}, {2, Celdas("L1", "1", "kg")}, {3, Celdas("E1", "1", "kg")}});
  ASSERT_TRUE(falla);
  // The failing row is given by its position in the list, counted from zero: number 3 stands at
  // index 2.
  EXPECT_EQ(falla->renglon, 2);
  EXPECT_TRUE(falla->descripcion.contains("falla de prueba")) << falla->descripcion.toStdString();
  // Had the update of row 1 survived the failure, this would read S1.
  EXPECT_EQ(Fila(1, "gmrp_id_rp"), QStringList({"A1"}));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMAREPE"), 1);
}

TEST_F(Tabla421Prueba, EliminarLlevaSusTransferenciasYNadaMas) {
  Residuo(1, "A1");
  Residuo(2, "S1");
  // Both wastes get a transfer with the same number 1, and a year under it. A deletion that
  // matched the transfer number without the waste number would take the rows of both.
  for (int residuo : {1, 2}) {
    Inserta("INSERT INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve) VALUES (?, ?, 1)",
            {Reporte(), residuo});
    Inserta(
        "INSERT INTO ANIOGEN (agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, agen_anio, agen_clve) "
        "VALUES (?, ?, 1, 2015, 1)",
        {Reporte(), residuo});
  }
  EXPECT_TRUE(Residuo_Generado_Guardado(Base(), Reporte(), 2));
  Elimina_Residuo_Generado(Base(), Reporte(), 2);
  EXPECT_FALSE(Residuo_Generado_Guardado(Base(), Reporte(), 2));
  EXPECT_TRUE(Residuo_Generado_Guardado(Base(), Reporte(), 1));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANREPE WHERE trrp_clve_gmrp = 1"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANREPE WHERE trrp_clve_gmrp = 2"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ANIOGEN"), 1);
  // A number never stored is not there.
  EXPECT_FALSE(Residuo_Generado_Guardado(Base(), Reporte(), 0));
}

TEST_F(Tabla421Prueba, MarcasDeAniosYModalidadesActuales) {
  // The two year rows differ only in their report, so the counts below show whether the clearing
  // keeps to one report.
  Inserta(
      "INSERT INTO ANIOGEN (agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, agen_anio, agen_clve) VALUES "
      "(?, 1, 1, 2015, 1), ('otro000001', 1, 1, 2015, 1)",
      {Reporte()});
  // Clearing a mark sets agen_clve to null; the row itself stays.
  Limpia_Marcas_Anios(Base(), Reporte());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ANIOGEN WHERE agen_clve IS NULL AND agen_clve_sis = ?", {Reporte()}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ANIOGEN WHERE agen_clve = 1"), 1);  // another report keeps its mark

  // The shipped catalogue already holds the current modalities.
  EXPECT_FALSE(Faltan_Modalidades_Actuales(Base()));
  // Taking a single modality, TF9, out of the catalogue is enough for the check to report that
  // some are missing.
  Inserta("DELETE FROM CATPMANRP WHERE ctmd_clve = 'TF9'", {});
  EXPECT_TRUE(Faltan_Modalidades_Actuales(Base()));
}

}  // namespace
}  // namespace zqv::sec4
