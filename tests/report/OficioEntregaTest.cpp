/*
 * Checks the delivery letter in steps: text and date helpers, then the place line and body, then
 * the finished HTML on disk. The fixture stores one establishment's rows, and DatosOficio carries
 * the database, both keys and the report year into the functions under test. Cuerpo_Oficio returns
 * the body and also leaves its pieces in a PartesOficio, which goes on to Anexo_Oficio and
 * Escribe_Oficio_HTML. Addresses stay out of the common setup, so each test decides which person
 * and year has one.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/Globales.h"
#include "report/OficioEntrega.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::report {
namespace {

class OficioEntregaTest : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    Encabezado();
    // An UPDATE adds no row, so the CTTRACED row for Clave() must exist by now; without it the
    // legal name expected in partes[0] would never be stored.
    Inserta(
        QStringLiteral("UPDATE CTTRACED SET ctcd_legal = 'José Pérez & Hijos', ctcd_lega_curp = 'pexj800101' "
                       "WHERE ctcd_clve_sis = ?"),
        {Clave()});
    // A row without year or name ahead of the report year's, as databases of earlier versions hold.
    Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra) VALUES (?)"), {Nra()});
    Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_rfc) "
                           "VALUES (?, '2015', 'Fundición <Norte> \"La Peña\"', 'FNO010101AAA')"),
            {Nra()});
    // A later year's row names the establishment otherwise.
    Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_rfc) "
                           "VALUES (?, '2016', 'Nombre posterior', 'RFC999999')"),
            {Nra()});
    // OR REPLACE makes these names hold even if the catalogue already has the key. MEXICO is
    // stored in capitals because the place line has to turn it into "Estado de México".
    Inserta(QStringLiteral("INSERT OR REPLACE INTO CATENFED (ctef_id, ctef_nomb) VALUES ('98', 'MEXICO')"),
            {});
    Inserta(QStringLiteral("INSERT OR REPLACE INTO CATDELMN (ctdm_id, ctdm_nomb) VALUES ('98001', 'Toluca')"),
            {});
  }
  // Person M is the establishment and F the one for notifications. The interior number and colonia
  // are empty, so the expected address shows that empty fields leave no stray comma: "Av. Juárez
  // 10, San Pablo, Toluca".
  void Direccion(const QString& persona, const QString& anio) {
    Inserta(QStringLiteral(
                "INSERT INTO DIRECCION (ident_pgral, tipo_persona, calle, numero_exterior, numero_interior, "
                "colonia_barrio, localidad_poblacion, delegacion_municipio, entidad_federativa, "
                "codigo_postal, ctcd_anio) VALUES (?, ?, 'Av. Juárez', '10', '', '', 'San Pablo', "
                "'98001', '98', '50000', ?)"),
            {Nra(), persona, anio});
  }
  // Index 0 keys the rows of one report, index 1 those of the establishment, which several years
  // share.
  QString Clave() const { return core::G().gsReporte[0]; }
  QString Nra() const { return core::G().gsReporte[1]; }
  DatosOficio Datos() const {
    return DatosOficio{&core::G().gdbBase, Nra(), Clave(), 2015, QStringLiteral("2015")};
  }
};

TEST(FormatoOficio, EstadosEntidadesYFechas) {
  EXPECT_EQ(formatea_estados(QStringLiteral("DISTRITO FEDERAL")), QStringLiteral("México, D.F."));
  EXPECT_EQ(formatea_estados(QStringLiteral(" MEXICO ")), QStringLiteral("Estado de México"));
  // Capitals matter: " MEXICO " is trimmed and matched, while " Mexico " finds no match and comes
  // back with its spaces intact.
  EXPECT_EQ(formatea_estados(QStringLiteral(" Mexico ")), QStringLiteral(" Mexico "));
  EXPECT_EQ(formatea_estados(QStringLiteral("ATLANTIDA")), QStringLiteral("ATLANTIDA"));

  const QString texto = QStringLiteral("Ñandú \"árbol\" & <ó> ü");
  EXPECT_EQ(Convierte_A_HTML(texto), QStringLiteral("&Ntilde;and&uacute; '&aacute;rbol' & <&oacute;> ü"));
  // A second pass changes nothing because this conversion leaves the ampersand alone; if it
  // escaped it, "&Ntilde;" would become "&amp;Ntilde;".
  EXPECT_EQ(Convierte_A_HTML(Convierte_A_HTML(texto)), Convierte_A_HTML(texto));
  EXPECT_EQ(Html_Oficio(texto),
            QStringLiteral("&Ntilde;and&uacute; &#39;&aacute;rbol&#39; &amp; &lt;&oacute;&gt; ü"));

  EXPECT_EQ(Fecha_Larga_Oficio(QDate(2015, 3, 5)), QStringLiteral("5 de marzo de 2015"));
  EXPECT_EQ(Fecha_Larga_Oficio(QDate(2016, 12, 31)), QStringLiteral("31 de diciembre de 2016"));
  Fija_Reloj_Oficio([] { return QDate(2014, 9, 1); });
  EXPECT_EQ(Hoy_Oficio(), QDate(2014, 9, 1));
  // An empty function brings back the system date; the fixed clock would otherwise stay in force
  // for later callers.
  Fija_Reloj_Oficio({});
  EXPECT_EQ(Hoy_Oficio(), QDate::currentDate());
}

TEST_F(OficioEntregaTest, SinDireccionElLugarLlevaSusMarcas) {
  EXPECT_EQ(Lugar_Fecha_Oficio(Datos(), QDate(2015, 3, 5)),
            QStringLiteral("[Delegación/Municipio], [Estado], a 5 de marzo de 2015"));
  PartesOficio partes;
  const QString cuerpo = Cuerpo_Oficio(Datos(), false, partes);
  EXPECT_TRUE(cuerpo.contains(QStringLiteral(", Domicilio en , hago entrega"))) << cuerpo.toStdString();
  EXPECT_TRUE(partes[4].isEmpty());
  // Section 1 onwards skips the first line of the text. The two missing names leave only their
  // asterisks.
  EXPECT_EQ(Consentimiento_Oficio(Datos()).section(QStringLiteral("\r\n"), 1),
            QStringLiteral("***  ***, con copia para el responsable de llenar la ZQV."));
}

TEST_F(OficioEntregaTest, CuerpoConDireccionTelefonoYCorreo) {
  Direccion(QStringLiteral("M"), QStringLiteral("2015"));
  // This row is of 2009, yet the 2015 notification letter below still quotes it, since no nearer
  // year has one.
  Direccion(QStringLiteral("F"), QStringLiteral("2009"));
  // The type 11 number comes first and must be passed over for the type 01 one. The empty area
  // code leaves no brackets in the printed number.
  Inserta(
      QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, codigo_area, "
                     "extension_clave, ctcd_anio) VALUES (?, 'M', '11', '999', '', '', '2015'), "
                     "(?, 'M', '01', '2345678', '', '12', '2015')"),
      {Nra(), Nra()});
  Inserta(QStringLiteral(
              "INSERT INTO CORREO_ELECTRONICO (ident_pgral, tipo_persona, direccion_correo, ctcd_anio) "
              "VALUES (?, 'M', 'planta@ejemplo.mx  ', '2015')"),
          {Nra()});
  EXPECT_EQ(Lugar_Fecha_Oficio(Datos(), QDate(2015, 3, 5)),
            QStringLiteral("Toluca, Estado de México, a 5 de marzo de 2015"));
  PartesOficio partes;
  Cuerpo_Oficio(Datos(), false, partes);
  EXPECT_EQ(partes[4], QStringLiteral("Av. Juárez 10, San Pablo, Toluca, Estado de México, C.P. 50000"));
  // The telephone and e-mail pieces carry their own leading separator, so an empty piece drops out
  // of the sentence without a trace.
  EXPECT_EQ(partes[6], QStringLiteral(", Teléfono: 2345678 Ext.: 12"));
  EXPECT_EQ(partes[7], QStringLiteral(" y Correo electrónico planta@ejemplo.mx"));
  EXPECT_EQ(partes[0], QStringLiteral("José Pérez & Hijos"));
  // The report year's establishment row, not the empty one without a year nor a later year's.
  EXPECT_EQ(partes[1], QStringLiteral("Fundición <Norte> \"La Peña\""));
  EXPECT_EQ(partes[2], QStringLiteral("FNO010101AAA"));

  PartesOficio notif;
  const QString cuerpo = Cuerpo_Oficio(Datos(), true, notif);
  EXPECT_TRUE(cuerpo.contains(QStringLiteral(", Domicilio para oír y recibir notificaciones Av. Juárez")));
  EXPECT_TRUE(notif[7].isEmpty()) << "only the establishment has an e-mail address";
}

// Two periods of one establishment, each with its own address, telephone and e-mail for
// notifications: each letter quotes its own period's, and a period without them the nearest one's.
TEST_F(OficioEntregaTest, NotificacionesDelAnioDelReporte) {
  // The years are stored out of order, so a query that took the first row found would answer 2014
  // in every case.
  for (const char* anio : {"2014", "2015", "2013"}) {
    const QString a = QString::fromLatin1(anio);
    Inserta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, calle, numero_exterior, "
                           "codigo_postal, ctcd_anio) VALUES (?, 'F', ?, '1', '50000', ?)"),
            {Nra(), QStringLiteral("NOTIF CALLE ") + a, a});
    Inserta(QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, codigo_area, "
                           "extension_clave, ctcd_anio) VALUES (?, 'F', '01', ?, '', '', ?)"),
            {Nra(), QStringLiteral("555") + a, a});
    Inserta(QStringLiteral("INSERT INTO CORREO_ELECTRONICO (ident_pgral, tipo_persona, direccion_correo, ctcd_anio) "
                           "VALUES (?, 'F', ?, ?)"),
            {Nra(), QStringLiteral("notif") + a + QStringLiteral("@ejemplo.mx"), a});
  }
  // The nearest year wins in either direction: 2016 is one year from 2015, and 2010 is three from
  // 2013 but four from 2014.
  const struct {
    int anio;
    const char* de;
  } casos[] = {{2015, "2015"}, {2014, "2014"}, {2016, "2015"}, {2010, "2013"}};
  for (const auto& c : casos) {
    DatosOficio d = Datos();
    // Just the numeric year changes; the text year stays "2015", so the choice of rows has to
    // follow the number.
    d.anio = c.anio;
    PartesOficio partes;
    Cuerpo_Oficio(d, true, partes);
    const QString de = QString::fromLatin1(c.de);
    EXPECT_TRUE(partes[4].startsWith(QStringLiteral("NOTIF CALLE ") + de)) << c.anio << ": " << partes[4].toStdString();
    EXPECT_TRUE(partes[6].contains(QStringLiteral("555") + de)) << c.anio << ": " << partes[6].toStdString();
    EXPECT_TRUE(partes[7].contains(QStringLiteral("notif") + de)) << c.anio << ": " << partes[7].toStdString();
  }
}

TEST_F(OficioEntregaTest, ElOficioCoincideConElEsperado) {
  Direccion(QStringLiteral("M"), QStringLiteral("2015"));
  Inserta(
      QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, codigo_area, "
                     "ctcd_anio) VALUES (?, 'M', '01', '2345678', '722', '2015')"),
      {Nra()});
  PartesOficio partes;
  Cuerpo_Oficio(Datos(), false, partes);
  Anexo_Oficio(Datos(), partes);
  const QString ruta = carpeta.Ruta(QStringLiteral("Oficio.htm"));
  QString error;
  // The added "<b>&" puts markup characters into the place line, so the comparison also covers how
  // the writer treats them.
  ASSERT_TRUE(Escribe_Oficio_HTML(
      ruta, Lugar_Fecha_Oficio(Datos(), QDate(2015, 3, 5)) + QStringLiteral(" <b>&"), Cierre_Oficio(),
      QStringLiteral("Lic. Ana Ruiz"), QStringLiteral("Dirección General"), partes, &error))
      << error.toStdString();
  QFile hecho(ruta), esperado(QStringLiteral(ZQV_SOURCE_DIR "/tests/report/esperado/Oficio.htm"));
  ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
  ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
  // The comparison is byte for byte, so line ends and encoding count as much as the words.
  EXPECT_EQ(hecho.readAll(), esperado.readAll());
}

TEST_F(OficioEntregaTest, UnaCarpetaQueNoSePuedeEscribirNoDejaArchivo) {
  PartesOficio partes;
  QString error;
  // The folder no-existe is not created, so the file cannot be opened; the call must return false,
  // fill in error and leave nothing behind.
  const QString ruta = carpeta.Ruta(QStringLiteral("no-existe/Oficio.htm"));
  EXPECT_FALSE(Escribe_Oficio_HTML(ruta, QString(), QString(), QString(), QString(), partes, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(ruta));
}

}  // namespace
}  // namespace zqv::report
