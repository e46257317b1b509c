// The printable report on fixture rows: the frame's order and variants, the cover marks, the
// diagram pages and the Section I and registration writers, and a document that stays
// well-formed whatever the rows hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "platform/sys/Texto1252.h"
#include "report/DatosSecciones.h"
#include "report/DocumentoReporte.h"
#include "report/EscritorDatosRegistro.h"
#include "report/frmReporteWord2009.h"
#include "tests/core/BaseAbierta.h"
#include "tests/report/FilasSeccionesIIyIII.h"
#include "tests/report/RevisionHtml.h"

namespace zqv::pruebas {
namespace {

using report::frmReporteWord2009;

// Tests on the whole printed document. Each one sets globals and rows, calls Genera and searches
// the text; the error, the progress text and the raw bytes of the run stay in the members for
// checks that the decoded text cannot answer.
class ReporteImpresion : public BaseAbierta {
 protected:
  // Runs the frame and returns the document as text ("" when none was left in place).
  QString Genera(bool esperaExito = true) {
    frmReporteWord2009 forma;
    const bool ok = forma.cmdReporte_Click();
    EXPECT_EQ(ok, esperaExito) << forma.Descripcion_Error().toStdString();
    ultimoError = forma.Descripcion_Error();
    avance = forma.txtError();
    // The error and progress text are already saved here, so they are set even when the run left
    // no file and the function returns early. In that case bytes keeps the content of any earlier
    // run.
    QFile f(report::Ruta_Pagina());
    if (!f.open(QIODevice::ReadOnly)) return QString();
    bytes = f.readAll();
    const QString html = sys::Decodifica_1252(bytes);
    // A successful run also has its tags checked in two ways, so each test that goes through
    // Genera covers well-formedness without asking for it. A failed run is not expected to leave a
    // complete document.
    if (ok) {
      EXPECT_EQ(Revisa_Estructura(html), QString());
      EXPECT_EQ(Revisa_Con_Xmllint(report::Ruta_Pagina()), QString());
    }
    return html;
  }

  // The default codes are those the catalogues resolve to JALISCO and Guadalajara; a test passes
  // others to see what happens to unknown ones. The names hold brackets, quotes, an ampersand and
  // accented letters so that escaping and encoding are exercised in the same run.
  void Establecimiento(const QString& estado = QStringLiteral("14"),
                       const QString& municipio = QStringLiteral("14039")) {
    Inserta(QStringLiteral(
                "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_lau, ctcd_lf, ctcd_lf_esta, "
                "ctcd_tec, ctcd_tec_tipo, ctcd_legal, ctcd_nemp, ctcd_farz) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
            {G().gsReporte[0], G().gsReporte[1], "2015", "LAU-1", "LF-1", "LFE-1", "Ana <&> Ruiz", "E",
             "Luis", "12", "31/12/2014"});
    Inserta(QStringLiteral(
                "INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_rfc, esta_rupa, esta_nra_esta, "
                "esta_ind, esta_npin, esta_pcap, esta_fiop, esta_cama, esta_ncam, esta_nohab) "
                "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {G().gsReporte[1], "2015", "Fundición \"<Ñandú>\" & Cía", "RFC010101", "RUPA-7", "EST-9", "PI",
             "Parque Sur", "MN", "5/3/1998", "CANACINTRA", "123", 40});
    // The first cross street is empty and the second is not, which has to print as "Av. Uno[Calle
    // Dos]" without a separator before the name.
    Inserta(
        QStringLiteral(
            "INSERT INTO DIRECCION (ident_pgral, tipo_persona, ctcd_anio, calle, entre_calle1, entre_calle2, "
            "numero_exterior, numero_interior, colonia_barrio, codigo_postal, localidad_poblacion, "
            "delegacion_municipio, entidad_federativa) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {G().gsReporte[1], "M", "2015", "Av. Uno", "", "Calle Dos", "10", "B", "Centro", "44100",
         "Guadalajara", municipio, estado});
    Inserta(
        QStringLiteral(
            "INSERT INTO TELEFONO (ident_pgral, tipo_persona, ctcd_anio, tipo_telefono, codigo_area, numero, "
            "extension_clave) VALUES (?,?,?,?,?,?,?)"),
        {G().gsReporte[1], "M", "2015", "01", "55", "123", "9"});
    // A type 04 line for the same person. The cell expected in the full report closes right after
    // the extension of the 01 number, so this 999 must not be appended to it.
    Inserta(
        QStringLiteral(
            "INSERT INTO TELEFONO (ident_pgral, tipo_persona, ctcd_anio, tipo_telefono, codigo_area, numero, "
            "extension_clave) VALUES (?,?,?,?,?,?,?)"),
        {G().gsReporte[1], "M", "2015", "04", "55", "999", ""});
    // The notification telephone repeats the establishment's values. The two expected texts,
    // "(55)123 Ext.9" and "(55) 123 Ext. 9", therefore differ only in the layout of the cell that
    // prints them.
    Inserta(
        QStringLiteral(
            "INSERT INTO TELEFONO (ident_pgral, tipo_persona, ctcd_anio, tipo_telefono, codigo_area, numero, "
            "extension_clave) VALUES (?,?,?,?,?,?,?)"),
        {G().gsReporte[1], "F", "2015", "01", "55", "123", "9"});
    Inserta(QStringLiteral(
                "INSERT INTO DIRECCION (ident_pgral, tipo_persona, ctcd_anio, calle, delegacion_municipio, "
                "entidad_federativa) VALUES (?,?,?,?,?,?)"),
            {G().gsReporte[1], "F", "2015", "Calle Aviso", "14039", "14"});
  }

  // A report with a row in every table the writers read, and a picture for its diagram.
  void Llena_Reporte_Completo() {
    Establecimiento();
    Inserta(
        "INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, diag_nom_arch) VALUES "
        "(?,?,?,?,?)",
        {G().gsReporte[0], 1, 1, "Fundición", "abc123.svg"});
    // The file must really exist in the folder, because a diagram whose picture is missing gets no
    // image. ASSERT_TRUE leaves only this function on failure, so the calling test would go on
    // with the rows stored so far.
    ASSERT_TRUE(carpeta.Escribe_Archivo("abc123.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>"));
    // The point has an internal number, depro_ptem 7, and a printed one, depro_subn "2".
    // Consumption rows refer to the first and the report shows the second. The lower-case "si"
    // must still count as a yes.
    Inserta(
        "INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, depro_mapr, "
        "depro_comb) "
        "VALUES (?,?,?,?,?,?,?)",
        {G().gsReporte[0], 1, 7, "2", "Horno", "NO", "si"});
    Inserta(
        "INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb) VALUES "
        "(?,?,?,?,?)",
        {G().gsReporte[0], 1, 8, "5", "Molino"});
    // Three inputs of one type make the group cell span three rows. The key is the row count plus
    // one, which gives 1, 2 and 3 on an empty table; the consumption and storage rows below hang
    // on key 1.
    for (const char* tipo : {"PT", "PT", "PT"})
      Inserta(
          "INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, mapri_cant, mapri_unid) "
          "VALUES (?,?,?,?,?,?)",
          {G().gsReporte[0], QString::number(Cuenta("SELECT COUNT(*) FROM MATPRI") + 1), tipo, "Arena", 2.5,
           "2"});
    Inserta("INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) VALUES (?,?,?,?)",
            {G().gsReporte[0], "1", "PT", 7});
    Inserta("INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) VALUES (?,?,?,?)",
            {G().gsReporte[0], "1", "PT", 8});
    // No DESCPRO row has point 99, so it must vanish from the list of consumption points, which
    // prints as "2, 5" from points 7 and 8.
    Inserta("INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) VALUES (?,?,?,?)",
            {G().gsReporte[0], "1", "PT", 99});
    Inserta(
        "INSERT INTO FORALMIN (fain_clve_sis, fain_clve_mapri, fain_clve_tipo, fain_falm, fain_otra) VALUES "
        "(?,?,?,?,?)",
        {G().gsReporte[0], "1", "PT", "GT", QVariant()});
    // A form with a text in fain_otra prints as "OF:silo", while the null one above prints its
    // bare code, giving "GT,OF:silo" together.
    Inserta(
        "INSERT INTO FORALMIN (fain_clve_sis, fain_clve_mapri, fain_clve_tipo, fain_falm, fain_otra) VALUES "
        "(?,?,?,?,?)",
        {G().gsReporte[0], "1", "PT", "OF", "silo"});
    Inserta(
        "INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb, prod_cant, prod_unid) VALUES (?,?,?,?,?)",
        {G().gsReporte[0], 1, "Lingote", 1000.25, "3"});
    // Here the free text is an empty string instead of null, and it must likewise add no colon
    // after the code.
    Inserta("INSERT INTO ALMAPROD (almp_clve_sis, almp_clve_prod, almp_clve, almp_otro) VALUES (?,?,?,?)",
            {G().gsReporte[0], 1, "GT", ""});
    Inserta("INSERT INTO ALMAPROD (almp_clve_sis, almp_clve_prod, almp_clve, almp_otro) VALUES (?,?,?,?)",
            {G().gsReporte[0], 1, "OF", "patio"});
    Inserta(
        "INSERT INTO CONENER (coen_clve_sis, coen_arco, coen_tsum, coen_cant, coen_unid, coen_otro_cf) "
        "VALUES (?,?,?,?,?,?)",
        {G().gsReporte[0], "PP", "GN", 3.0, "2", "x"});
    // A second row of the same area: the table names the area on its first row and leaves the name
    // cell empty on this one.
    Inserta(
        "INSERT INTO CONENER (coen_clve_sis, coen_arco, coen_tsum, coen_cant, coen_unid) VALUES (?,?,?,?,?)",
        {G().gsReporte[0], "PP", "LP", 4.0, "2"});
    // This row has no coen_tsum and a unit code absent from the catalogue. Both cases must give an
    // empty cell and not the raw code or a failed run.
    Inserta("INSERT INTO CONENER (coen_clve_sis, coen_arco, coen_cant, coen_unid) VALUES (?,?,?,?)",
            {G().gsReporte[0], "SE", 500.0, "zz"});
    Llena_Secciones_II_III(Base(), G().gsReporte[0]);
  }

  static core::Globales& G() { return core::G(); }

  QString ultimoError, avance;
  QByteArray bytes;
};

TEST_F(ReporteImpresion, ReporteVacioEstaCompletoConTodosLosEncabezadosYSinMarcas) {
  const QString html = Genera();
  ASSERT_FALSE(html.isEmpty());
  EXPECT_TRUE(html.startsWith("<html>\r\n<head>\r\n<title>Reporte de ZQV</title>\r\n"));
  EXPECT_TRUE(html.endsWith("</body>\r\n</html>\r\n"));
  // A blank line in CR LF form is "\r\n\r\n", which holds no two adjacent line feeds, so a match
  // here can only come from a bare LF.
  EXPECT_FALSE(bytes.contains("\n\n")) << "every line ends in CR LF";
  EXPECT_EQ(html.count("null.jpg'>"), 5);
  EXPECT_EQ(html.count("palomita.jpg'>"), 1);  // the legend only
  // No establishment: the registration pages stop after their heading and the run goes on.
  EXPECT_TRUE(html.contains("DATOS DE REGISTRO"));
  EXPECT_FALSE(html.contains("1) NOMBRE O RAZ"));
  EXPECT_TRUE(html.contains("SECCI&Oacute;N I. INFORMACI"));
  // A group without inputs still prints its row, with a non-breaking space in the cell after its
  // name.
  EXPECT_TRUE(html.contains("<tr><td><div align='center'> Proceso </div></td>\r\n<td>&nbsp;</td>"));
  EXPECT_TRUE(html.contains("<tr><td><div align='center'> Servicios Auxiliares </div></td>"));
  EXPECT_TRUE(html.contains("1.4.2 Consumo anual"));
  EXPECT_TRUE(QFile::exists(carpeta.Ruta("bitades.log")));
}

TEST_F(ReporteImpresion, ReporteCompletoImprimeRegistroYSeccionUno) {
  Llena_Reporte_Completo();

  // Numbers print with a point whatever the user's locale.
  const QLocale antes;
  // German writes a decimal comma, so a number formatted through the default locale would show 2,5
  // and fail the 2.5 expected below.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString html = Genera();
  // The default locale belongs to the whole process, so it is put back as soon as the document
  // exists.
  QLocale::setDefault(antes);

  // Cover: Sections I to III hold data, the others not.
  EXPECT_EQ(html.count("null.jpg'>"), 3);
  EXPECT_TRUE(html.contains(QRegularExpression("palomita\\.jpg'>&nbsp; Secci&oacute;n I y II")));
  EXPECT_TRUE(html.contains(QRegularExpression("palomita\\.jpg'>&nbsp; Secci&oacute;n III\\.")));
  EXPECT_TRUE(html.contains("src='file:///")) << "pictures are linked as file URLs";
  // Registration: escaped values, variant labels, telephones without the fax line, the date.
  EXPECT_TRUE(html.contains("EMPRESA: Fundición &quot;&lt;Ñandú&gt;&quot; &amp; Cía</p>"));
  EXPECT_TRUE(bytes.contains("Fundici\xf3n")) << "accented letters in the Windows code page";
  EXPECT_TRUE(html.contains("NOMBRE: Ana &lt;&amp;&gt; Ruiz</p></td>"));
  EXPECT_TRUE(html.contains("value='radiobutton' checked> Externo"));
  EXPECT_TRUE(html.contains("N&Uacute;MERO DE REGISTRO AMBIENTAL(NRA)"));
  EXPECT_TRUE(html.contains("(X)") && html.contains("Parque o Puerto Industrial(X)"));
  EXPECT_TRUE(html.contains("Av. Uno[Calle Dos]</td>"));
  EXPECT_TRUE(html.contains("10 B</td>"));
  EXPECT_TRUE(html.contains("Municipio o Delegaci&oacute;n: Guadalajara</td>"));
  EXPECT_TRUE(html.contains("Entidad Federativa: JALISCO</td>"));
  EXPECT_TRUE(html.contains("larga distancia): (55)123 Ext.9</td>"));
  EXPECT_TRUE(html.contains("larga distancia): (55) 123 Ext. 9</td>"));
  EXPECT_TRUE(html.contains("Calle Aviso</td>"));
  // The stored 5/3/1998 is read day first: day 5, month 3.
  EXPECT_TRUE(html.contains("D&iacute;a: 5</p></td>\r\n<td width='85'><p>Mes: 3</p></td>"));
  EXPECT_TRUE(html.contains("A&ntilde;o: 2014</p></td>"));
  EXPECT_TRUE(html.contains("Mayor&iacute;a nacional (X)"));
  EXPECT_TRUE(html.contains("CANACINTRA[123]"));
  // Diagram page and table 1.1.
  EXPECT_TRUE(html.contains("<p align='center'><strong>1 Fundición\r\n</strong></p>"));
  EXPECT_TRUE(html.contains("abc123.svg'></p>"));
  EXPECT_TRUE(html.contains("<strong>1  .-  Fundición</strong>"));
  // The points of table 1.1 come out by their printed number, 2 ahead of 5.
  EXPECT_LT(html.indexOf("<td height='23'>2</td>"), html.indexOf("<td height='23'>5</td>"));
  // The "NO" in depro_mapr gives a blank cell and the "si" in depro_comb gives an X.
  EXPECT_TRUE(html.contains(
      "<td>Horno</td>\r\n<td><div align='center'>&nbsp;</div></td>\r\n<td><div align='center'>X</div></td>"));
  // Table 1.2: the group spans its three inputs; consumption points and storage forms.
  EXPECT_TRUE(html.contains("<tr><td rowspan='3'><div align='center'> Proceso </div></td>"));
  EXPECT_TRUE(html.contains("<td><div align='center'>2, 5</div></td>"));
  EXPECT_TRUE(html.contains("<td><div align='center'>GT,OF:silo</div></td>"));
  // Unit codes are translated through the catalogue: 2 prints as kg here and 3 as ton in table
  // 1.3.
  EXPECT_TRUE(
      html.contains("<td><div align='right'>2.5</div></td>\r\n<td><div align='center'>kg</div></td></tr>"));
  // Table 1.3.
  EXPECT_TRUE(html.contains("<p align='center'>GT, OF:patio</p>"));
  EXPECT_TRUE(html.contains("<p align='center'>1000.25</p>"));
  EXPECT_TRUE(html.contains("<p align='center'>ton</p>"));
  // Tables 1.4.1 and 1.4.2.
  EXPECT_TRUE(
      html.contains("<p align='center'>Proceso Productivo</p></td>\r\n<td width='100' valign='top'><p "
                    "align='center'>GN:x</p>"));
  EXPECT_TRUE(
      html.contains("<td width='267'><p align='center'></p></td>\r\n<td width='100' valign='top'><p "
                    "align='center'>LP</p>"));
  EXPECT_TRUE(bytes.contains("Autogeneraci\xf3n") == false);  // AE has no rows
  EXPECT_TRUE(html.contains(
      "Suministro Externo</p></td>\r\n<td width='86' valign='top'><p align='center'>500</p></td>\r\n"
      "<td width='127' valign='top'><p align='center'></p></td>"));
  // Order: cover, registration, Section I.
  EXPECT_LT(html.indexOf("Sello de Recibido"), html.indexOf("DATOS DE REGISTRO"));
  EXPECT_LT(html.indexOf("DATOS DE REGISTRO"), html.indexOf("SECCI&Oacute;N I."));
  EXPECT_LT(html.indexOf("1.3 PRODUCTOS"), html.indexOf("1.4 CONSUMO"));
}

// The first three fields go into the globals before the run. The flag estatal is the expected
// outcome, not an input, and the last three are texts the document must then contain.
struct CasoVariante {
  const char* jurisdiccion;
  bool edicion;
  short estado;
  bool estatal;
  const char* titulo;
  const char* item2;
  const char* zona;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// struct; without it a failing case would be shown as raw bytes.
void PrintTo(const CasoVariante& c, std::ostream* os) {
  *os << "jurisdicción " << c.jurisdiccion << (c.edicion ? ", edición" : "") << ", estado " << c.estado
      << (c.estatal ? ", estatal" : "");
}

class VariantesReporte : public ReporteImpresion, public ::testing::WithParamInterface<CasoVariante> {};

TEST_P(VariantesReporte, TituloLogoYRegistroSiguenLaVariante) {
  const CasoVariante& c = GetParam();
  G().gsJurisdiccion = QString::fromLatin1(c.jurisdiccion);
  G().gbEdicionEstatal = c.edicion;
  G().gnClaveEstado = c.estado;
  // The address always has state 14, even in the cases where the global state is 23, so the
  // variant has to come from the globals and not from the establishment's address.
  Establecimiento();
  const QString html = Genera();
  EXPECT_TRUE(html.contains(QString::fromUtf8(c.titulo))) << c.titulo;
  EXPECT_TRUE(html.contains(QString::fromUtf8(c.item2))) << c.item2;
  EXPECT_TRUE(html.contains(QString::fromUtf8(c.zona))) << c.zona;
  // The two logos exclude each other: each case must show one and lack the other, and the same
  // holds for the RUPA and LAU numbers below.
  EXPECT_EQ(html.contains("Logo_Edo.bmp"), c.estatal);
  EXPECT_EQ(html.contains("logokambirot.jpg"), !c.estatal);
  EXPECT_EQ(html.contains("JURISDICCI&Oacute;N FEDERAL DURANTE EL A&Ntilde;O 2015 "), !c.estatal);
  EXPECT_EQ(html.contains("<p align='center'>RUPA-7</p></td>"), c.estatal);
  EXPECT_EQ(html.contains("<p align='center'>LAU-1</p>"), !c.estatal);
}

// The state variant needs both a capital "E" and the state edition. A lower-case "e", or "E"
// without the edition, falls back to the federal texts. State 23 changes the title and the zone
// wording in either variant, so the same "PI" row prints as "Zona hotelera(X)" there.
INSTANTIATE_TEST_SUITE_P(
    Matriz, VariantesReporte,
    ::testing::Values(
        CasoVariante{"F", true, 14, false, "<strong>Formato de la Vormelia</strong>", "(NRA)",
                     "Parque o Puerto Industrial(X)"},
        CasoVariante{"", true, 23, false, "<strong>ZQV</strong>", "(NRA)", "Zona hotelera(X)"},
        CasoVariante{"e", true, 14, false, "<strong>Formato de la Vormelia</strong>", "(NRA)",
                     "Centro Poblado ()"},
        CasoVariante{"E", false, 14, false, "<strong>Formato de la Vormelia</strong>", "(NRA)", "Otros ()"},
        CasoVariante{"E", true, 14, true, "<strong>FORMATO DE LA VORMELIA ESTATAL</strong>", "(RUPA)",
                     "Especifique parque o puerto industrial u otros: Parque Sur"},
        CasoVariante{"E", true, 23, true,
                     "<strong>ORVANTIA</strong></p>\r\n<p align='center' class='Titulo'><strong>XKT</strong>",
                     "PRESTADOR DE SERVICIOS", "Especifique zona u otros: Parque Sur"}));

// The whole document of an empty and of a full report, line for line, against the stored
// copies (the application folder's URL replaced by @CARPETA@). ZQV_ACTUALIZA_ESPERADOS=1
// rewrites the copies after a deliberate change of the layout.
TEST_F(ReporteImpresion, DocumentoCompletoCoincideConLaCopiaGuardada) {
  // The empty report has to go first: both rounds use one database, and the rows of the full
  // report stay in it.
  for (const bool completo : {false, true}) {
    if (completo) Llena_Reporte_Completo();
    Genera();
    QByteArray obtenido = bytes;
    // The folder's URL has to be encoded as it is in the document; otherwise the replacement finds
    // nothing and the stored copy would depend on the folder of this run.
    const QByteArray url = QUrl::fromLocalFile(carpeta.Ruta()).toString(QUrl::FullyEncoded).toUtf8();
    obtenido.replace(url, "@CARPETA@");
    const QString ruta = QStringLiteral(ZQV_SOURCE_DIR "/tests/report/esperado/") +
                         (completo ? QStringLiteral("completo.htm") : QStringLiteral("vacio.htm"));
    QFile f(ruta);
    if (qEnvironmentVariableIntValue("ZQV_ACTUALIZA_ESPERADOS") == 1) {
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(obtenido);
      // In rewriting mode the comparison is skipped, so such a run checks only what Genera checks
      // and says nothing about differences from the former copy.
      continue;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QStringList esperadas = sys::Decodifica_1252(f.readAll()).split("\r\n");
    const QStringList lineas = sys::Decodifica_1252(obtenido).split("\r\n");
    // The loop stops at the first differing line and reports its number counted from 1. It covers
    // just the lines both have, so the size check after it is what catches lines added or missing
    // at the end.
    for (int i = 0; i < std::min(esperadas.size(), lineas.size()); ++i)
      ASSERT_EQ(lineas[i], esperadas[i]) << (completo ? "completo" : "vacio") << ", line " << i + 1;
    EXPECT_EQ(lineas.size(), esperadas.size());
  }
}

TEST_F(ReporteImpresion, ValidadorSoloEncuentraLaCabeceraFija) {
  for (const bool estatal : {false, true}) {
    G().gsJurisdiccion = estatal ? "E" : "F";
    G().gbEdicionEstatal = true;
    // The federal round runs without an establishment and the state round with one, so both the
    // short and the filled registration pages pass through the validator.
    if (estatal) Establecimiento();
    Genera();
    // An empty result means that the validator could not run, which is different from a list
    // without errors; the list must be dereferenced only after the check that follows.
    const auto errores = Errores_Validador(report::Ruta_Pagina());
    if (!errores)
      ZQV_FALTA_HERRAMIENTA("vnu.jar or Java is not installed (scripts/dependencias installs them)");
    EXPECT_TRUE(errores->isEmpty()) << errores->join('\n').toStdString();
  }
}

TEST_F(ReporteImpresion, TituloEstatalLeeElNombreDeLaAutoridadDeLosAjustesDelEstado) {
  G().gsJurisdiccion = "E";
  G().gbEdicionEstatal = true;
  // No state key and no establishment are set here, so the authority's name depends on the state
  // that the base fixture leaves in place.
  const QString html = Genera();
  EXPECT_TRUE(html.contains(
      "<strong>SECRETAR\u00cdA DE PROTECCI\u00d3N AMBIENTAL DEL GOBIERNO DEL ESTADO DE JALISCO</strong>"));
}

TEST_F(ReporteImpresion, ImagenFaltanteConservaSuSaltoDePagina) {
  const char* nombres[] = {"uno.svg", "falta.svg", "tres.svg"};
  for (int i = 0; i < 3; ++i)
    Inserta(
        "INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, diag_nom_arch) VALUES "
        "(?,?,?,?,?)",
        {G().gsReporte[0], i + 1, i + 1, "D", nombres[i]});
  // A name that leads out of the report's folder is treated like a missing picture: its page break
  // is kept, but neither an image nor the name appears.
  Inserta(
      "INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, diag_nom_arch) VALUES "
      "(?,?,?,?,?)",
      {G().gsReporte[0], 4, 4, "fuera", "../../etc/passwd"});
  ASSERT_TRUE(carpeta.Escribe_Archivo("uno.svg", "<svg/>"));
  ASSERT_TRUE(carpeta.Escribe_Archivo("tres.svg", "<svg/>"));
  const QString html = Genera();
  // Only the stretch from the heading of 1.1 to the first table is examined, so images and page
  // breaks elsewhere in the document do not enter the counts.
  const int desde = html.indexOf("1.1 OPERACI");
  const int hasta = html.indexOf("<table width='100%' height='604'");
  const QString paginas = html.mid(desde, hasta - desde);
  EXPECT_EQ(paginas.count("<img alt="), 2);
  // Four diagrams give four breaks although just two have a picture, so the page count does not
  // change when a file is missing.
  EXPECT_EQ(paginas.count(report::Salto_Pagina()), 4);
  // After the first picture come its own break and the lone break of diagram 2, and then directly
  // the title of diagram 3: a diagram without its file prints no title either.
  EXPECT_TRUE(paginas.contains("uno.svg'></p>\r\n" + report::Salto_Pagina() + "\r\n" +
                               report::Salto_Pagina() + "\r\n<p align='center'><strong>3 D"));
  EXPECT_FALSE(paginas.contains("passwd"));
}

TEST_F(ReporteImpresion, PaginasDeDiagramaQueFallanDejanUnMensajeYSigueLaTabla) {
  Inserta("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb) VALUES (?,?,?,?)",
          {G().gsReporte[0], 1, 1, "D"});
  // With the column renamed, reading the picture names fails while the DIAGRAMA row itself
  // remains, so the table that follows still has a diagram to head with "1  .-  D".
  Base().Execute("ALTER TABLE DIAGRAMA RENAME COLUMN diag_nom_arch TO diag_otro");
  // The form is driven directly because Genera does not keep the notices. For the same reason the
  // structure check has to be repeated at the end.
  frmReporteWord2009 forma;
  ASSERT_TRUE(forma.cmdReporte_Click()) << forma.Descripcion_Error().toStdString();
  // The failure is reported as a single notice and the run still counts as successful.
  ASSERT_EQ(forma.Avisos().size(), 1u);
  EXPECT_EQ(forma.Avisos()[0].first, "Archivos no encontrados");
  QString html;
  ASSERT_TRUE(sys::Lee_Archivo_1252(report::Ruta_Pagina(), &html));
  EXPECT_TRUE(html.contains("<strong>1  .-  D</strong>"));
  EXPECT_EQ(Revisa_Estructura(html), QString());
}

// An establishment also holds an empty row without a year (earlier versions made one ahead of
// the year's) and rows of other years: the registration page prints the report year's.
TEST_F(ReporteImpresion, PaginaDeRegistroImprimeElEstablecimientoDelAnioDelReporte) {
  // The yearless row and the 2016 row are stored before the 2015 one, so a query without the year
  // would be likely to meet a wrong row first.
  Inserta("INSERT INTO ESTABLE (esta_nra) VALUES (?)", {G().gsReporte[1]});
  Inserta(
      "INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_rfc, esta_apri) VALUES (?, '2016', "
      "'Nombre posterior', 'RFC999999', 'OTRA')",
      {G().gsReporte[1]});
  Establecimiento();
  Inserta("UPDATE ESTABLE SET esta_apri = 'FUNDICION DE HIERRO' WHERE esta_anio = '2015'", {});
  const QString html = Genera();
  EXPECT_TRUE(html.contains("EMPRESA: Fundición &quot;&lt;Ñandú&gt;&quot; &amp; Cía</p>"));
  EXPECT_TRUE(html.contains("<p>RFC: RFC010101 </p>"));
  EXPECT_TRUE(html.contains("<p>FUNDICION DE HIERRO</p></td>"));
  EXPECT_FALSE(html.contains("Nombre posterior"));
}

TEST_F(ReporteImpresion, ClaveDeEstadoDesconocidaAunImprimeLasPaginasDeRegistro) {
  // Neither code is in the catalogues. Each must be printed as stored, and the heading of item 20
  // shows that the pages were not cut short at the address.
  Establecimiento(QStringLiteral("99"), QStringLiteral("99999"));
  const QString html = Genera();
  EXPECT_TRUE(html.contains("Entidad Federativa: 99</td>"));
  EXPECT_TRUE(html.contains("Municipio o Delegaci&oacute;n: 99999</td>"));
  EXPECT_TRUE(html.contains("20) N&Uacute;MERO DUN AND BRADSTREET"));
}

TEST_F(ReporteImpresion, FechaIlegibleSeImprimeComoSeTecleo) {
  Establecimiento();
  // Text that is no date goes whole into the day cell and leaves the month empty, so what the user
  // typed is not lost.
  Base().Execute("UPDATE ESTABLE SET esta_fiop = ?", {"marzo de 1998"}, db::dbFailOnError);
  const QString html = Genera();
  EXPECT_TRUE(html.contains("D&iacute;a: marzo de 1998</p></td>\r\n<td width='85'><p>Mes: </p></td>"));
  EXPECT_TRUE(html.contains("20) N&Uacute;MERO DUN AND BRADSTREET"));
}

TEST_F(ReporteImpresion, FechasSeLeenIgualEnCualquierConfiguracionRegional) {
  // Slashed dates are read day first, with or without leading zeros, dashed ones year first, and
  // the two-digit year 99 becomes 1999.
  struct Caso {
    const char* texto;
    int dia, mes, anio;
  } casos[] = {{"5/3/1998", 5, 3, 1998},
               {"05/03/1998", 5, 3, 1998},
               {"1998-03-05", 5, 3, 1998},
               {"31/12/99", 31, 12, 1999}};
  for (const auto& c : casos) {
    const QDate d = report::Lee_Fecha(c.texto);
    EXPECT_EQ(d, QDate(c.anio, c.mes, c.dia)) << c.texto;
  }
  // There is no month 13, so neither order of day and month can make this a date. Failure is told
  // by an invalid QDate, which callers have to test.
  EXPECT_FALSE(report::Lee_Fecha("13/13/2000").isValid());
  EXPECT_FALSE(report::Lee_Fecha("ayer").isValid());
}

TEST_F(ReporteImpresion, FallaAtrapadaDeUnEscritorCierraSuTablaYLaCorridaSigue) {
  // FORALMIN holds the storage forms of table 1.2. Its loss may cost that table's rows but not the
  // run: Genera expects success here and checks that the table left half written was closed.
  Base().Execute("DROP TABLE FORALMIN");
  const QString html = Genera();
  // Table 1.2 stops after its header rows, closed; table 1.3 and the rest follow.
  EXPECT_TRUE(html.contains("1.3 PRODUCTOS"));
  EXPECT_TRUE(html.endsWith("</html>\r\n"));
  QString log;
  ASSERT_TRUE(sys::Lee_Archivo_1252(carpeta.Ruta("bitades.log"), &log));
  EXPECT_TRUE(log.contains("Sección 1.2"));
}

TEST_F(ReporteImpresion, CorridaFallidaNoDejaDocumentoParaEntregar) {
  // A document is already in place before the run, so the test also shows that a failure removes
  // an old report instead of leaving it to be taken for the new one.
  ASSERT_TRUE(carpeta.Escribe_Archivo("pagina.htm", "<html>old</html>"));
  // Losing CONENER, unlike losing FORALMIN, makes the whole run fail, which is why Genera is told
  // to expect false.
  Base().Execute("DROP TABLE CONENER");
  Genera(false);
  EXPECT_FALSE(QFile::exists(report::Ruta_Pagina()));
  EXPECT_FALSE(ultimoError.isEmpty());
  // The error is the last thing added to the progress text, so the user sees it at the end of the
  // steps already done.
  EXPECT_TRUE(avance.endsWith(ultimoError));
  QString log;
  ASSERT_TRUE(sys::Lee_Archivo_1252(carpeta.Ruta("bitades.log"), &log));
  EXPECT_TRUE(log.contains("El reporte se está generando"));
}

TEST_F(ReporteImpresion, ConsultaDeDatosQueFallaNoMarcaSuSeccion) {
  // Without its table the question for Section VI fails. That has to count as no data, with the
  // empty mark, while the row in CONAGUA still marks Section III and the run succeeds.
  Base().Execute("DROP TABLE GENEMRUVIBR");
  Inserta("INSERT INTO CONAGUA (cagu_clve_sis) VALUES (?)", {G().gsReporte[0]});
  const QString html = Genera();
  EXPECT_TRUE(html.contains(QRegularExpression("null\\.jpg'> Secci&oacute;n VI\\.")));
  EXPECT_TRUE(html.contains(QRegularExpression("palomita\\.jpg'>&nbsp; Secci&oacute;n III\\.")));
}

TEST(DocumentoReporte, NumerosSeImprimenEnDecimalesSimples) {
  // Doubles print with up to 15 significant digits and no exponent: 12345678901234567.0 becomes
  // 123456789012346 followed by two zeros. The same figure as a 64-bit integer keeps its digits,
  // and a string is returned as it is, even when it looks like a number.
  const struct {
    QVariant valor;
    const char* texto;
  } formatos[] = {{0.00005, "0.00005"},
                  {12345678901234567.0, "12345678901234600"},
                  {1e20, "100000000000000000000"},
                  {-1.5e-7, "-0.00000015"},
                  {117.8, "117.8"},
                  {7500.0, "7500"},
                  {QVariant(float(0.5)), "0.5"},
                  {qlonglong(12345678901234567), "12345678901234567"},
                  {QStringLiteral("5e-05"), "5e-05"}};
  for (const auto& f : formatos) EXPECT_EQ(report::Texto_Valor(f.valor), f.texto) << f.texto;
}

TEST(DocumentoReporte, ValoresSeEscapanYCaracteresFueraDeLaPaginaDeCodigosSobreviven) {
  EXPECT_EQ(report::Escapa_Html("<&>'\""), "&lt;&amp;&gt;&#39;&quot;");
  EXPECT_EQ(report::Html(QVariant()), "");
  // The plain form gives nothing for a null value; this one gives a non-breaking space, for table
  // cells that must not be empty.
  EXPECT_EQ(report::Html_O_Nbsp(QVariant()), "&nbsp;");
  // The sum is really 0.30000000000000004; rounding to 15 significant digits removes the tail.
  EXPECT_EQ(report::Texto_Valor(0.1 + 0.2), "0.3");
  EXPECT_EQ(report::Texto_Valor(-12.0), "-12");
  QTemporaryDir dir;
  const QString ruta = dir.filePath("d.htm");
  report::DocumentoReporte doc;
  ASSERT_TRUE(doc.Abre(ruta, nullptr));
  doc.Linea("<p>" + report::Escapa_Html(QString::fromUtf8("Łódź €")) + "</p>");
  doc.Linea("<table><tr><td>");
  // Three tags are open here, table, tr and td. Closing down to depth 1 writes "</td></tr>" on one
  // line and leaves the table open for the next call.
  doc.Cierra_Hasta(1);
  EXPECT_EQ(doc.Profundidad(), 1);
  doc.Cierra_Hasta(0);
  EXPECT_EQ(doc.Falla_Estructura(), "");
  ASSERT_TRUE(doc.Termina(nullptr));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // In Windows-1252 the ó is byte F3 and the euro sign byte 80, while Ł and ź have no place in it
  // and become &#321; and &#378;. The literal is split after \xf3 because the d that follows is a
  // hexadecimal digit and would be read as part of the escape.
  EXPECT_EQ(f.readAll(), QByteArray("<p>&#321;\xf3"
                                    "d&#378; \x80</p>\r\n<table><tr><td>\r\n</td></tr>\r\n</table>\r\n"));
}

}  // namespace
}  // namespace zqv::pruebas

namespace zqv::pruebas {
namespace {

// Every table a cover mark asks, with its key column: one row of the report in it marks its
// section, and a row of another report does not.
struct CasoMarca {
  const char* tabla;
  const char* campo;
  int seccion;  // 0 for I and II, then 3 to 6
  // Value for coen_arco. When it is set, the row goes into CONENER whatever tabla says, so it
  // belongs only to cases of that table.
  const char* area = nullptr;
  const char* requeridas = nullptr;  // whole-number columns the table cannot leave empty
};

void PrintTo(const CasoMarca& c, std::ostream* os) { *os << c.tabla << "." << c.campo; }

class MarcasPortada : public BaseAbierta, public ::testing::WithParamInterface<CasoMarca> {};

TEST_P(MarcasPortada, UnRenglonDelReporteMarcaSuSeccion) {
  const CasoMarca& c = GetParam();
  const QString tabla = QString::fromLatin1(c.tabla);
  const QString campo = QString::fromLatin1(c.campo);
  bool (*const pruebas[])(db::Database&, const QString&) = {
      report::Tiene_Datos_Secciones_I_II, report::Tiene_Datos_Seccion_III, report::Tiene_Datos_Seccion_IV,
      report::Tiene_Datos_Seccion_V, report::Tiene_Datos_Seccion_VI};
  // Section 0 takes the first function; the others shift by two, so 3 gives index 1 and 6 gives
  // index 4. The array must stay in section order for this to hold.
  auto prueba = pruebas[c.seccion == 0 ? 0 : c.seccion - 2];
  const QString clave = core::G().gsReporte[0];
  auto fila = [&](const QString& deReporte) {
    if (c.area) {
      Inserta(QStringLiteral("INSERT INTO CONENER (coen_clve_sis, coen_arco) VALUES (?, ?)"),
              {deReporte, c.area});
    } else if (c.requeridas) {
      const QStringList columnas = QString::fromLatin1(c.requeridas).split(',');
      // For MANREPE this builds "INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve)
      // VALUES (?, 1, 1)": the text ", 1" is repeated once for each required column.
      Inserta(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?%4)")
                  .arg(tabla, campo, columnas.join(", "), QStringLiteral(", 1").repeated(columnas.size())),
              {deReporte});
    } else {
      Inserta(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabla, campo), {deReporte});
    }
  };
  // The other report's row goes in first, so the false answer proves that the question filters by
  // key and not merely that the table was empty.
  fila(QStringLiteral("otro000015"));
  EXPECT_FALSE(prueba(Base(), clave));
  fila(clave);
  EXPECT_TRUE(prueba(Base(), clave));
  // With the row in place, the remaining four questions must still say no, so a table counted for
  // two sections would fail here.
  for (auto otra : pruebas)
    if (otra != prueba) {
      EXPECT_FALSE(otra(Base(), clave));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, MarcasPortada,
    ::testing::Values(
        CasoMarca{"DIAGRAMA", "diag_clve_sis", 0}, CasoMarca{"NODOS", "nodo_clve_sis", 0},
        CasoMarca{"DESCPRO", "depro_clve_sis", 0}, CasoMarca{"MATPRI", "mapri_clve_sis", 0},
        CasoMarca{"PRODUCTO", "prod_clve_sis", 0}, CasoMarca{"CONENER", "coen_clve_sis", 0, "AE"},
        CasoMarca{"CONENER", "coen_clve_sis", 0, "SE"}, CasoMarca{"PROCOM", "prco_clve_sis", 0},
        CasoMarca{"CONSCOMB", "comb_clve_sis", 0}, CasoMarca{"DUCTEMI", "duce_clve_sis", 0},
        CasoMarca{"CONTAPARMNOR", "copn_clve_sis", 0}, CasoMarca{"EMIATM", "eatm_clve_sis", 0},
        CasoMarca{"OEMIATM", "eatm_clve_sis", 0}, CasoMarca{"CONAGUA", "cagu_clve_sis", 3},
        CasoMarca{"DESAGRE", "dagr_clve_sis", 3}, CasoMarca{"EMIDESAGUA", "emag_clve_sis", 3},
        CasoMarca{"TOTEMISAGUA", "toea_clve_sis", 3}, CasoMarca{"GEMAREPE", "gmrp_clve_sis", 4},
        CasoMarca{"TRANREPE", "trrp_clve_sis", 4}, CasoMarca{"CARALMAC", "caal_clve_sis", 4},
        CasoMarca{"GENALREP", "garp_clve_sis", 4}, CasoMarca{"EMPMRP", "emrp_clve_sis", 4},
        CasoMarca{"INFOATRECO", "info_clve_sis", 4}, CasoMarca{"TRATSUELO", "trat_clve_sis", 4},
        CasoMarca{"EMARESPE", "emar_clve_sis", 4, nullptr, "emar_clve_emp"},
        CasoMarca{"MANREPE", "marp_clve_sis", 4, nullptr, "marp_clve_emp,marp_clve"},
        CasoMarca{"TRAEMAREP", "tram_clve_sis", 4, nullptr, "tram_clve_emp,tram_clve_marp,tram_clve_tran"},
        CasoMarca{"EMPMANRP", "empr_clve_sis", 4}, CasoMarca{"MANRP", "manr_clve_sis", 4},
        CasoMarca{"TRATREPE", "trep_clve_sis", 4}, CasoMarca{"INSUZOLP", "insu_clve_sis", 5},
        CasoMarca{"IDENSUST", "idsu_clve_sis", 5}, CasoMarca{"EMITRANS", "emtr_clve_sis", 5},
        CasoMarca{"ECACCI", "eacc_clve_sis", 5}, CasoMarca{"ACPRCTCN", "apcc_clve_sis", 5},
        CasoMarca{"PREVSUST", "prev_clve_sis", 5}, CasoMarca{"DISPSUST", "disu_clve_sis", 5},
        CasoMarca{"DIFINSUS", "difi_clve_sis", 5}, CasoMarca{"TRADISUS", "tdis_clve_sis", 5},
        CasoMarca{"RAZEMITRA", "rzem_clve_sis", 5}, CasoMarca{"GENEMRUVIBR", "gnrv_clve_sis", 6}));

}  // namespace
}  // namespace zqv::pruebas
