// The three registration pages' saves without any window, on the shipped database: what is saved
// reads back as typed, and a save that fails leaves nothing of itself behind.
#include <QStringList>

#include "registration/DatosRegistroBD.h"
#include "registration/DireccionesBD.h"
#include "registration/OperacionBD.h"
#include "tests/registration/RegistroPrueba.h"

namespace zqv::registro {
namespace {

// The two numbers differ in the last digit only, so a save that matched rows loosely would touch
// the wrong establishment.
const QString kNRA = QStringLiteral("ABCLQ0300811");
const QString kOtro = QStringLiteral("ABCLQ0300812");
// Fila returns std::string, so the expected rows are built from these UTF-8 copies.
const std::string kNRATexto = kNRA.toStdString();
const std::string kOtroTexto = kOtro.toStdString();

// Each test saves through one of the Guarda_ functions and then compares whole rows as one string,
// so a value landing in a neighbouring column fails as surely as a wrong value.
class GuardadoRegistroBD : public pruebas::RegistroPrueba {
 protected:
  db::Database& Base() { return core::G().gdbBase; }

  // The columns of the first row, joined by "|", Null as "<nulo>", as UTF-8 so that a mismatch
  // prints readably.
  std::string Fila(const QString& sql, const QVariantList& v) {
    // Reads straight from the tables with its own SQL instead of the program's readers, so a
    // mistake shared by saving and loading cannot hide.
    auto rs = Base().OpenRecordset(sql, v, db::dbOpenSnapshot);
    QStringList partes;
    // With no row the result is an empty string, so a missing row shows up as a failed comparison
    // and no field is read past the end.
    if (!rs.Eof())
      for (int i = 0; i < rs.Fields().Count(); ++i) {
        const QVariant x = rs.Fields(i).Value();
        // Null and the empty string must stay apart: Null prints as <nulo>, while an empty text
        // leaves two bars together, as in "7||Sur".
        partes << (x.isNull() ? QStringLiteral("<nulo>") : x.toString());
      }
    rs.Close();
    return partes.join(u'|').toStdString();
  }
  // Every statement on `tabla` fails from now on, as a full disk or a locked file would.
  void Falla(const char* tabla) {
    // Both statements are blocked because a save may add or edit the row. SELECT still works, so
    // the tests can read the tables afterwards. ABORT undoes only the failing statement and leaves
    // an open transaction open, so writes made earlier in the same save disappear only if the save
    // itself rolls back.
    for (const char* accion : {"INSERT", "UPDATE"})
      Ejecuta(QStringLiteral("CREATE TRIGGER falla_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'falla'); END")
                  .arg(QLatin1String(tabla), QLatin1String(accion)));
  }

  // A complete federal page that the tests alter field by field. The apostrophe in the name would
  // break SQL built by joining text.
  static DatosRegistro Pagina1() {
    DatosRegistro d;
    d.estatal = false;
    d.edicionEstatal = false;
    d.federal = true;
    d.cajaNRA = kNRA;
    d.actividad = QStringLiteral("LQ");
    d.rupa = QStringLiteral("RUPA-1");
    d.rfc = QStringLiteral("ABC010101AB1");
    d.nombre = QStringLiteral("Química d'Occidente");
    d.actividadPrincipal = QStringLiteral("Resinas");
    d.habitaciones = QStringLiteral("12");
    // The three parts are stored as one licence text: 03, 001 and 2020 become LAU-03/001-2020.
    d.lau = {QStringLiteral("03"), QStringLiteral("001"), QStringLiteral("2020")};
    d.licenciaFuncionamiento = QStringLiteral("LF-7");
    d.tipoResponsable = QStringLiteral("E");
    d.responsable = QStringLiteral("Ana Pérez");
    d.consultor = QStringLiteral("Consultores SA");
    d.legal = QStringLiteral("Luis Gómez");
    d.curp = QStringLiteral("GOLL800101HDFMSS09");
    d.anio = QStringLiteral("2023");
    d.anioReporte = 2023;
    return d;
  }
  // Fixed to 2023, the year Pagina1 sets. The last two columns are the federal and the state
  // number, of which a page fills one and leaves the other Null.
  std::string Establecimiento(const QString& nra) {
    return Fila(QStringLiteral("SELECT esta_ca, esta_rupa, esta_rfc, esta_nomc, esta_apri, esta_nohab, "
                               "esta_nra_fede, esta_nra_esta FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2023'"),
                {nra});
  }
  // Looks the report up by its key alone, so the number and year it was saved with are part of
  // what is compared.
  std::string Reporte(const QString& clave) {
    return Fila(QStringLiteral("SELECT ctcd_nra, ctcd_lau, ctcd_lf, ctcd_lf_esta, ctcd_tec, ctcd_tec_tipo, ctcd_cons, "
                               "ctcd_legal, ctcd_lega_curp, ctcd_anio FROM CTTRACED WHERE ctcd_clve_sis = ?"),
                {clave});
  }
};

TEST_F(GuardadoRegistroBD, LaPrimeraPaginaCreaElReporteYSeReleeComoSeTecleo) {
  PlanEstablecimiento plan;
  plan.nra = kNRA;
  DatosRegistro d = Pagina1();
  // An empty key asks for a new report, and the key made for it comes back in nuevaClave.
  ResultadoRegistro r = Guarda_Datos_Registro(Base(), plan, d, QString());
  ASSERT_EQ(r.estado, GuardadoRegistro::Hecho);
  // Stops the test here, since the reads and the second save below depend on this key.
  ASSERT_FALSE(r.nuevaClave.isEmpty());
  EXPECT_EQ(Establecimiento(kNRA), "LQ|RUPA-1|ABC010101AB1|Química d'Occidente|Resinas|12|" + kNRATexto + "|<nulo>");
  EXPECT_EQ(Reporte(r.nuevaClave), kNRATexto + "|LAU-03/001-2020|LF-7|<nulo>|Ana Pérez|E|Consultores SA|Luis Gómez|"
                                          "GOLL800101HDFMSS09|2023");

  // Saved again under its key: the same rows change, none is added; an incomplete single licence
  // and blank rooms are stored empty.
  d.lau[2].clear();
  d.habitaciones.clear();
  // Three kinds of blank are told apart on reading back: the licence without its year becomes an
  // empty text, while the cleared rooms and this invalid QVariant become Null.
  d.tipoResponsable = QVariant();
  d.nombre = QStringLiteral("Química de Occidente");
  // The call has finished with the old key by the time r is overwritten. An edit makes no key, so
  // nuevaClave is then empty and the last check fetches the key from the table.
  r = Guarda_Datos_Registro(Base(), plan, d, r.nuevaClave);
  ASSERT_EQ(r.estado, GuardadoRegistro::Hecho);
  EXPECT_TRUE(r.nuevaClave.isEmpty());
  // The counts have no filter, so they rely on both tables being empty when the test starts.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ESTABLE")), 1);
  EXPECT_NE(Establecimiento(kNRA).find("|Química de Occidente|Resinas|<nulo>|"), std::string::npos);
  EXPECT_EQ(Reporte(Valor(QStringLiteral("SELECT ctcd_clve_sis FROM CTTRACED")).toString()),
            kNRATexto + "||LF-7|<nulo>|Ana Pérez|<nulo>|Consultores SA|Luis Gómez|GOLL800101HDFMSS09|2023");
}

TEST_F(GuardadoRegistroBD, LaPaginaEstatalGuardaSuNumeroYSuLicencia) {
  PlanEstablecimiento plan;
  plan.nra = kNRA;
  DatosRegistro d = Pagina1();
  d.estatal = true;
  d.federal = false;
  // Pagina1 still carries a federal licence and an operating licence, yet both columns are
  // expected Null here; only the state licence LFE-9 is stored.
  d.licenciasFederales = false;
  d.numeroEstatal = QStringLiteral("JAL-123");
  d.licenciaEstatal = QStringLiteral("LFE-9");
  const ResultadoRegistro r = Guarda_Datos_Registro(Base(), plan, d, QString());
  ASSERT_EQ(r.estado, GuardadoRegistro::Hecho);
  // The page's number box still holds kNRA, but the federal column stays Null and JAL-123 goes to
  // the state one.
  EXPECT_EQ(Establecimiento(kNRA), "LQ|RUPA-1|ABC010101AB1|Química d'Occidente|Resinas|12|<nulo>|JAL-123");
  EXPECT_EQ(Reporte(r.nuevaClave), kNRATexto + "|<nulo>|<nulo>|LFE-9|Ana Pérez|E|Consultores SA|Luis Gómez|"
                                               "GOLL800101HDFMSS09|2023");
}

// A number change that would join two establishments, and a write that fails halfway, leave
// every row as it was.
TEST_F(GuardadoRegistroBD, LaPrimeraPaginaNoDejaNadaAMedias) {
  Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, '2023', 'Viejo')"), {kNRA});
  Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, '2023', 'Ajeno')"), {kOtro});
  PlanEstablecimiento plan;
  // Asks to move kNRA to kOtro, which already has a 2023 row; going ahead would leave two
  // establishments under one number.
  plan.nra = kOtro;
  plan.anterior = kNRA;
  EXPECT_EQ(Guarda_Datos_Registro(Base(), plan, Pagina1(), QString()).estado, GuardadoRegistro::NRAOcupado);

  // The plan is reset to drop the previous number, so the save gets past the occupied check and
  // fails at the report row instead.
  Falla("CTTRACED");
  plan = PlanEstablecimiento{};
  plan.nra = kNRA;
  EXPECT_ANY_THROW(Guarda_Datos_Registro(Base(), plan, Pagina1(), QStringLiteral("CLAVE00001")));
  // One line checks both failures: neither number changed, and the name is still Viejo although
  // the failed save carried another.
  EXPECT_EQ(Valor(QStringLiteral("SELECT group_concat(esta_nra || ':' || esta_nomc, ',') FROM ESTABLE")).toString(),
            kNRA + ":Viejo," + kOtro + ":Ajeno");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED")), 0);
}

TEST_F(GuardadoRegistroBD, LaSegundaPaginaSeReleeComoSeTecleo) {
  // The first page left the establishment's row without a year with a provisional number's state.
  Ejecuta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, entidad_federativa, "
                         "delegacion_municipio) VALUES (?, 'M', '03', '03008')"),
          {kNRA});
  DatosDirecciones d;
  // State and municipality, the last two fields, are left empty on purpose; the 03 and 03008
  // already stored must survive the save.
  d.establecimiento = {QStringLiteral("Av. Juárez"), QStringLiteral("Hidalgo"), QStringLiteral("Morelos"),
                       QStringLiteral("120"),        QStringLiteral("B"),       QStringLiteral("Centro"),
                       QStringLiteral("San José"),   QStringLiteral("23400"),   QString(),
                       QString()};
  d.ambito = QStringLiteral("PI");
  d.parque = QStringLiteral("Parque Norte");
  // The ten values follow the order of the columns selected below, so the expected text can be
  // read off directly.
  d.notificaciones = Domicilio{QStringLiteral("Calle 5"), QStringLiteral("A"), QStringLiteral("B"),
                               QStringLiteral("7"),       QString(),           QStringLiteral("Sur"),
                               QString(),                 QStringLiteral("44100"), QStringLiteral("14"),
                               QStringLiteral("14039")};
  Guarda_Direcciones(Base(), kNRA, QStringLiteral("2023"), d);

  const QString columnas = QStringLiteral(
      "SELECT calle, entre_calle1, entre_calle2, numero_exterior, numero_interior, colonia_barrio, "
      "localidad_poblacion, codigo_postal, entidad_federativa, delegacion_municipio, ctcd_anio FROM DIRECCION "
      "WHERE ident_pgral = ? AND tipo_persona = ?");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM DIRECCION")), 2) << "the row without a year is taken over";
  EXPECT_EQ(Fila(columnas, {kNRA, QStringLiteral("M")}),
            "Av. Juárez|Hidalgo|Morelos|120|B|Centro|San José|23400|03|03008|2023");
  // A blank interior number and a blank locality read back as empty texts, not as Null.
  EXPECT_EQ(Fila(columnas, {kNRA, QStringLiteral("F")}), "Calle 5|A|B|7||Sur||44100|14|14039|2023");
  // The test inserted no ESTABLE row, so the save has to add one for the number and year to hold
  // the setting.
  EXPECT_EQ(Fila(QStringLiteral("SELECT esta_ind, esta_npin FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2023'"),
                 {kNRA}),
            "PI|Parque Norte");

  // Without a notification address the stored one stays; the town centre has no setting name.
  d.notificaciones.reset();
  d.ambito = QStringLiteral("CP");
  d.parque = QVariant();
  Guarda_Direcciones(Base(), kNRA, QStringLiteral("2023"), d);
  EXPECT_EQ(Fila(columnas, {kNRA, QStringLiteral("F")}), "Calle 5|A|B|7||Sur||44100|14|14039|2023");
  EXPECT_EQ(Fila(QStringLiteral("SELECT esta_ind, esta_npin FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2023'"),
                 {kNRA}),
            "CP|<nulo>");

  // A failing write of the setting takes the address written before it back with it.
  Falla("ESTABLE");
  // The new street is written to DIRECCION, which has no trigger, before ESTABLE fails; it would
  // remain if the two writes were not undone together.
  d.establecimiento.calle = QStringLiteral("Otra");
  EXPECT_ANY_THROW(Guarda_Direcciones(Base(), kNRA, QStringLiteral("2023"), d));
  // A search limited to position 0 can only match at the start, so this asks whether the row still
  // begins with the old street.
  EXPECT_EQ(Fila(columnas, {kNRA, QStringLiteral("M")}).rfind("Av. Juárez|", 0), 0u);
}

TEST_F(GuardadoRegistroBD, LaTerceraPaginaSeReleeComoSeTecleoYNoQuedaAMedias) {
  const QString clave = QStringLiteral("CLAVE00001");
  DatosOperacion d;
  // Read back in this order as esta_asnm, esta_lngr, esta_lnmi, esta_lnse, esta_lwgr, esta_lwmi
  // and esta_lwse.
  d.coordenadas = {QStringLiteral("1520"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("30"),
                   QStringLiteral("103"),  QStringLiteral("20"), QStringLiteral("10")};
  // Dates are kept as typed: 1/2/1990 must not come back padded or reordered.
  d.inicioOperacion = QStringLiteral("1/2/1990");
  d.capital = QStringLiteral("MN");
  d.camara = QStringLiteral("CANACINTRA");
  d.registroCamara = QStringLiteral("R-1");
  d.duns = QStringLiteral("123456789");
  d.corporativo = QStringLiteral("Grupo");
  d.paisCorporativo = QStringLiteral("México");
  d.estadoCorporativo = QStringLiteral("Jalisco");
  d.dunsCorporativo = QStringLiteral("987654321");
  d.empleados = QStringLiteral("10");
  d.obreros = QStringLiteral("40");
  d.horasLunVie = QStringLiteral("8");
  d.horasSabado = QStringLiteral("4");
  // A typed zero is a value and reads back as 0, not as a blank.
  d.horasDomingo = QStringLiteral("0");
  d.semanas = QStringLiteral("52");
  d.cambioRazon = QStringLiteral("3/4/2010");
  d.nombreAnterior = QStringLiteral("Resinas d'Antes");
  d.nraAnterior = kOtro;
  // Neither table has a row for this number yet, so the save must create both the establishment
  // and the report, under the key it is given.
  Guarda_Datos_Operacion(Base(), kNRA, clave, QStringLiteral("2023"), d);

  const QString establecimiento = QStringLiteral(
      "SELECT esta_asnm, esta_lngr, esta_lnmi, esta_lnse, esta_lwgr, esta_lwmi, esta_lwse, esta_fiop, esta_pcap, "
      "esta_cama, esta_ncam, esta_dnb, esta_ncor, esta_pcor, esta_ecor, esta_dnb_corp FROM ESTABLE "
      "WHERE esta_nra = ? AND esta_anio = '2023'");
  const QString reporte = QStringLiteral(
      "SELECT ctcd_nemp, ctcd_nobr, ctcd_lvh, ctcd_sh, ctcd_dh, ctcd_sema, ctcd_farz, ctcd_noma, ctcd_anra "
      "FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_clve_sis = ? AND ctcd_anio = '2023'");
  // Kept in a variable because the same row is expected again after the failed save.
  const std::string guardado = "1520|20|40|30|103|20|10|1/2/1990|MN|CANACINTRA|R-1|123456789|Grupo|México|Jalisco|"
                           "987654321";
  EXPECT_EQ(Fila(establecimiento, {kNRA}), guardado);
  EXPECT_EQ(Fila(reporte, {kNRA, clave}), "10|40|8|4|0|52|3/4/2010|Resinas d'Antes|" + kOtroTexto);

  Falla("CTTRACED");
  // Capital and chamber belong to ESTABLE while the failure is set on CTTRACED, so a half-finished
  // save would show in the establishment's row.
  d.capital = QVariant();
  d.camara = QStringLiteral("Otra");
  EXPECT_ANY_THROW(Guarda_Datos_Operacion(Base(), kNRA, clave, QStringLiteral("2023"), d));
  EXPECT_EQ(Fila(establecimiento, {kNRA}), guardado);
}

}  // namespace
}  // namespace zqv::registro
