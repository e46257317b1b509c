/*
 * Runs the database side of an establishment's number against the database that RegistroPrueba
 * opens in core::G().gdbBase. The first group plants rows under an old number, calls the change,
 * and counts by table and column what moved and what stayed; it also covers the refusals and the
 * address stored under a number. The second group checks how a number is read back into its state
 * and municipality. Rows are planted and read through the helpers of the base fixture, on the same
 * database that is passed to the functions under test, so the base SetUp has to come first.
 */
#include "core/IdentificadoresBD.h"
#include "registration/EstablecimientoBD.h"
#include "tests/registration/RegistroPrueba.h"

namespace zqv::registro {
namespace {

// The old and new numbers differ in their last digit only, while kAjeno belongs to an
// establishment that already has a row, which makes it the occupied target.
const QString kViejo = QStringLiteral("ABC140391111");
const QString kNuevo = QStringLiteral("ABC140391112");
const QString kAjeno = QStringLiteral("XYZ090151111");

// One establishment's rows over two years, rows that only name it (another establishment's
// number column, an auxiliary table, a table without NRA column) and another establishment.
class CambioNRATest : public pruebas::RegistroPrueba {
 protected:
  // The base SetUp opens the database that Ejecuta writes to, so it must run before the inserts.
  void SetUp() override {
    RegistroPrueba::SetUp();
    for (const char* anio : {"2022", "2023"}) {
      Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio) VALUES (?, ?)", {kViejo, anio});
      // The key ends in the last two digits of the year: "2022" gives abcdef0022 and "2023" gives
      // abcdef0023, the key that the MANRP row below refers to.
      Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)",
              {QStringLiteral("abcdef00%1").arg(QString::fromLatin1(anio).right(2)), kViejo, anio});
    }
    Ejecuta("INSERT INTO DIRECCION (ident_pgral, tipo_persona) VALUES (?, 'M')", {kViejo});
    Ejecuta("INSERT INTO TELEFONO (ident_pgral, tipo_persona) VALUES (?, 'M')", {kViejo});
    Ejecuta("INSERT INTO MANRP (manr_clve_sis, manr_nra) VALUES ('abcdef0023', ?)", {kViejo});
    // The column ends in _nra like columns that do move, so this row staying put shows that the
    // column name alone does not decide.
    Ejecuta("CREATE TABLE Tabla_Xaux (xaux_nra TEXT)");
    Ejecuta("INSERT INTO Tabla_Xaux VALUES (?)", {kViejo});
    // Holds the same value under a column name that matches no rule; a change that searched by
    // value would wrongly move it.
    Ejecuta("CREATE TABLE SINNRA (sinn_numero TEXT)");
    Ejecuta("INSERT INTO SINNRA VALUES (?)", {kViejo});
    // Both columns look like number columns, one by _nra and one by _pgral as in ident_pgral, and
    // both hold the old number, so a second move would show.
    Ejecuta("CREATE TABLE DOBLE (dobl_nra TEXT, otro_pgral TEXT)");
    Ejecuta("INSERT INTO DOBLE VALUES (?, ?)", {kViejo, kViejo});
    Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio) VALUES (?, '2023')", {kAjeno});
  }

  // Identifiers cannot be bound as parameters, so table and column are spliced into the SQL and
  // must be literals from the tests; the number is bound.
  int Filas(const char* tabla, const char* columna, const QString& nra) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                      .arg(QLatin1String(tabla), QLatin1String(columna)),
                  {nra});
  }
};

TEST_F(CambioNRATest, MueveCadaTablaConColumnaNRAYRespetaLasDemas) {
  EXPECT_EQ(Actualiza_NRA_En_Tablas(core::G().gdbBase, kViejo, kNuevo), CambioNRA::Hecho);
  // Two rows, one for 2022 and one for 2023: the change covers the years together, not just the
  // report year.
  EXPECT_EQ(Filas("ESTABLE", "esta_nra", kNuevo), 2);
  EXPECT_EQ(Filas("CTTRACED", "ctcd_nra", kNuevo), 2);
  EXPECT_EQ(Filas("DIRECCION", "ident_pgral", kNuevo), 1);
  EXPECT_EQ(Filas("TELEFONO", "ident_pgral", kNuevo), 1);
  // No row left under the old number rules out a copy that would duplicate the establishment.
  EXPECT_EQ(Filas("ESTABLE", "esta_nra", kViejo), 0);
  // Another establishment's number, an auxiliary table and a table without NRA column stay.
  EXPECT_EQ(Filas("MANRP", "manr_nra", kViejo), 1);
  EXPECT_EQ(Filas("Tabla_Xaux", "xaux_nra", kViejo), 1);
  EXPECT_EQ(Filas("SINNRA", "sinn_numero", kViejo), 1);
  // Only the first column of the rule moves.
  EXPECT_EQ(Filas("DOBLE", "dobl_nra", kNuevo), 1);
  EXPECT_EQ(Filas("DOBLE", "otro_pgral", kViejo), 1);
  EXPECT_EQ(Filas("ESTABLE", "esta_nra", kAjeno), 1);
}

TEST_F(CambioNRATest, RehusaUnNRAConDatosOVacioSinCambiarNada) {
  db::Database base = core::G().gdbBase;
  // kAjeno is occupied by a single ESTABLE row, and two spaces count as an empty number. Both
  // refusals must come before the first write, as the counts below show.
  EXPECT_EQ(Actualiza_NRA_En_Tablas(base, kViejo, kAjeno), CambioNRA::NRAOcupado);
  EXPECT_EQ(Actualiza_NRA_En_Tablas(base, kViejo, QStringLiteral("  ")), CambioNRA::NRAVacio);
  EXPECT_EQ(Filas("ESTABLE", "esta_nra", kViejo), 2);
  EXPECT_EQ(Filas("CTTRACED", "ctcd_nra", kViejo), 2);
  EXPECT_EQ(Filas("ESTABLE", "esta_nra", kAjeno), 1);
  EXPECT_TRUE(NRA_Con_Datos(base, kAjeno));
  EXPECT_FALSE(NRA_Con_Datos(base, kNuevo));
}

TEST_F(CambioNRATest, UnCambioSoloDeMayusculasEsDelMismoEstablecimiento) {
  // A lookup that ignores case would find the establishment's own rows under the upper-case number
  // and answer NRAOcupado; the change has to go through instead.
  const QString minusculas = QStringLiteral("abc140391113");
  Ejecuta("UPDATE ESTABLE SET esta_nra = ? WHERE esta_nra = ?", {minusculas, kViejo});
  EXPECT_EQ(Actualiza_NRA_En_Tablas(core::G().gdbBase, minusculas, minusculas.toUpper()), CambioNRA::Hecho);
  // Reads the stored text and compares it in C++, where case counts, rather than relying on how
  // SQL compares it.
  EXPECT_EQ(Valor("SELECT esta_nra FROM ESTABLE WHERE esta_anio = '2022'").toString(), minusculas.toUpper());
}

TEST_F(CambioNRATest, LaDireccionDelEstablecimientoSeEditaOSeAgrega) {
  db::Database base = core::G().gdbBase;
  // kViejo already has a DIRECCION row from SetUp, so this call edits it and the count stays 1;
  // kNuevo has none, so the next call adds one.
  Guarda_Direccion_Establecimiento(base, kViejo, QStringLiteral("14"), QStringLiteral("14039"));
  Guarda_Direccion_Establecimiento(base, kNuevo, QStringLiteral("09"), QStringLiteral("09015"));
  EXPECT_EQ(Filas("DIRECCION", "ident_pgral", kViejo), 1);
  const DireccionEstablecimiento d = Lee_Direccion_Establecimiento(base, kViejo);
  EXPECT_EQ(d.entidad, QStringLiteral("14"));
  EXPECT_EQ(d.municipio, QStringLiteral("14039"));
  EXPECT_EQ(Lee_Direccion_Establecimiento(base, kNuevo).municipio, QStringLiteral("09015"));
  // With no address row the reader returns empty fields rather than failing.
  EXPECT_TRUE(Lee_Direccion_Establecimiento(base, kAjeno).entidad.isEmpty());
}

// The numbers the program makes and those the authority issues name their state and municipality
// in different places; the shipped catalogue tells them apart.
class UbicacionNRATest : public pruebas::RegistroPrueba {};

TEST_F(UbicacionNRATest, CadaFormaDeNRADaSuEstadoYMunicipio) {
  const QString rfc = QStringLiteral("ABC010203XY1");
  struct Caso {
    QString nra, estado, municipio;
  };
  // Counting from 1, ABC141201111 gives 14120 from position 4 but 12011 from position 6, and both
  // exist. ABC730300811 gives 73030 from position 4, which names nothing, so 03008 from position 6
  // is taken. ABC14 is too short for either reading and gives two empty fields.
  const Caso casos[] = {
      // Made by the program: Cocula and Zapopan (Jalisco), Cuauhtémoc (Mexico City). Zapopan's
      // number read from position 6 would name Atoyac de Álvarez (Guerrero).
      {core::Genera_NRA(rfc, QStringLiteral("14"), QStringLiteral("14024")), QStringLiteral("14"),
       QStringLiteral("14024")},
      {core::Genera_NRA(rfc, QStringLiteral("14"), QStringLiteral("14120")), QStringLiteral("14"),
       QStringLiteral("14120")},
      {core::Genera_NRA(rfc, QStringLiteral("09"), QStringLiteral("09015")), QStringLiteral("09"),
       QStringLiteral("09015")},
      // Issued: a letter class, and a numeric class that names no municipality from position 4.
      {QStringLiteral("ABCLQ0300811"), QStringLiteral("03"), QStringLiteral("03008")},
      {QStringLiteral("ABC730300811"), QStringLiteral("03"), QStringLiteral("03008")},
      {QStringLiteral("ABC1407001112"), QStringLiteral("14"), QStringLiteral("14070")},
      {QStringLiteral("ABC14"), QString(), QString()},
  };
  for (const Caso& c : casos) {
    const UbicacionNRA u = Ubicacion_De_NRA(core::G().gdbBase, c.nra);
    EXPECT_EQ(u.estado, c.estado) << c.nra.toStdString();
    EXPECT_EQ(u.municipio, c.municipio) << c.nra.toStdString();
  }
  // Pins the layout of a made number: ABC from the taxpayer number, 14024 for the municipality,
  // then 1111.
  EXPECT_EQ(casos[0].nra, QStringLiteral("ABC140241111"));
}

}  // namespace
}  // namespace zqv::registro
