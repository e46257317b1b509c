// The Section II and III tables of the printable report on fixture rows: the groups and their
// spans, empty cells written as the layout gives them, the transfer matrix's columns, numbers
// with a point whatever the locale, values escaped, and each writer's failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "platform/sys/Texto1252.h"
#include "report/DocumentoReporte.h"
#include "report/frmReporteWord2009.h"
#include "tests/core/BaseAbierta.h"
#include "tests/report/FilasSeccionesIIyIII.h"
#include "tests/report/RevisionHtml.h"

namespace zqv::pruebas {
namespace {

using report::frmReporteWord2009;

// Each test loads rows into the open test database, has Genera run the whole report and read the
// page back from disk, then compares stretches of it, cut out by Tramo, with the lines it expects.
// Rows have to be in place before Genera, since the report takes its data from the database.
// Genera also leaves the user messages and the progress text in avisos and avance, and the
// parametrised tests below check these together with the log that Bitacora reads after the run.
class SeccionesIIyIII : public BaseAbierta {
 protected:
  // Runs the whole report and returns the document, checked for balance and by libxml2.
  QString Genera() {
    // A new form for each call, so a test that generates twice does not carry the first run's
    // messages into the second. It goes away on return, which is why its messages and progress
    // text are copied into the fixture.
    frmReporteWord2009 forma;
    // Success is expected even in the tests that drop a table: one section's failure must not make
    // the whole run report failure. EXPECT is used throughout because the ASSERT macros need a
    // function returning void, so the later checks still run after a failure here.
    EXPECT_TRUE(forma.cmdReporte_Click()) << forma.Descripcion_Error().toStdString();
    avisos = forma.Avisos();
    avance = forma.txtError();
    QString html;
    // The read is an expectation of its own because an empty text would pass the balance check:
    // with no tags the stack stays empty and Revisa_Estructura reports nothing.
    EXPECT_TRUE(sys::Lee_Archivo_1252(report::Ruta_Pagina(), &html));
    EXPECT_EQ(Revisa_Estructura(html), QString());
    // xmllint gets the path, so it parses the bytes on disk and not the decoded text. Whatever it
    // writes to its error output, warnings included, is a finding. Where xmllint is missing and
    // the tools are not demanded, the result is empty and this passes.
    EXPECT_EQ(Revisa_Con_Xmllint(report::Ruta_Pagina()), QString());
    return html;
  }

  // The detail rows are stored under the report key in gsReporte[0], so they belong to the report
  // that Genera prints. Tests that need a report without these rows call Encabezado alone.
  void Llena() {
    Encabezado();
    Llena_Secciones_II_III(Base(), core::G().gsReporte[0]);
  }

  QString Bitacora() {
    QString log;
    // The result of the read is not checked here. If nothing is read the text stays without the
    // expected label, and the search in the calling test fails.
    sys::Lee_Archivo_1252(carpeta.Ruta("bitades.log"), &log);
    return log;
  }

  // Title and description of each message meant for the user in the last run; every Genera
  // replaces the list.
  std::vector<std::pair<QString, QString>> avisos;
  // Text of the progress box at the end of the last run, kept because the form is gone by the time
  // a test looks at it.
  QString avance;
};

// The text from the first `desde` after `despues` up to the first `hasta` after it, lines
// joined by "|" so expectations read one row per line.
TEST_F(SeccionesIIyIII, EquiposAbarcanSusCombustiblesYChimeneasListanSusPuntos) {
  // The rowspan is the number of fuels, but at least 1. Equipment 10 has three, so its seven cells
  // span 3 rows and the two rows after it hold just the three fuel cells. Equipment 11 has none
  // and still gets rowspan 1, with three blank cells to fill the row.
  Llena();
  // Each stretch starts at a row tag together with its first cell, searched after a heading, so
  // the heading rows are left out. Lineas ends with "|", so the last row must be followed by a
  // line break right before the closing table tag.
  const QString html = Genera();
  // Three fuels (stored between another equipment's), none, one.
  EXPECT_EQ(Tramo(html, "Unidad 6 ", "<tr>\r\n<td rowspan='3'>", "</table>"),
            Lineas({"<tr>",
                    "<td rowspan='3'>028: Caldera</td>",
                    "<td rowspan='3'><div align='center'>10</div></td>",
                    "<td rowspan='3'><div align='center'>8760</div></td>",
                    "<td rowspan='3'><div align='center'>C</div></td>",
                    "<td rowspan='3'><div align='center'>2.5</div></td>",
                    "<td rowspan='3'><div align='center'>2: kg</div></td>",
                    "<td rowspan='3'><div align='center'>Q1</div></td>",
                    "<td><div align='center'>GN</div></td>",
                    "<td><div align='center'>1.5</div></td>",
                    "<td><div align='center'>kg</div></td>",
                    "</tr>",
                    "<tr>",
                    "<td><div align='center'>RO:aceite &amp; grasa</div></td>",
                    "<td><div align='center'>3</div></td>",
                    "<td><div align='center'>zz9</div></td>",
                    "</tr>",
                    "<tr>",
                    "<td><div align='center'>LP</div></td>",
                    "<td><div align='center'></div></td>",
                    "<td><div align='center'></div></td>",
                    "</tr>",
                    "<tr>",
                    "<td rowspan='1'>ZZZ: </td>",
                    "<td rowspan='1'><div align='center'>11</div></td>",
                    "<td rowspan='1'><div align='center'>100.75</div></td>",
                    "<td rowspan='1'><div align='center'>F</div></td>",
                    "<td rowspan='1'><div align='center'></div></td>",
                    "<td rowspan='1'><div align='center'>: </div></td>",
                    "<td rowspan='1'><div align='center'>&nbsp;</div></td>",
                    "<td>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "</tr>",
                    "<tr>",
                    "<td rowspan='1'>121: Horno &lt;rotatorio&gt; &amp; más</td>",
                    "<td rowspan='1'><div align='center'>12</div></td>",
                    "<td rowspan='1'><div align='center'>12</div></td>",
                    "<td rowspan='1'><div align='center'>A</div></td>",
                    "<td rowspan='1'><div align='center'>0.5</div></td>",
                    "<td rowspan='1'><div align='center'>2: lb/h</div></td>",
                    "<td rowspan='1'><div align='center'>: mixto</div></td>",
                    "<td><div align='center'>DI</div></td>",
                    "<td><div align='center'>0.25</div></td>",
                    "<td><div align='center'>ton</div></td>",
                    "</tr>"}));
  // Generation points 10, 0, Null and 12: only the processes are listed.
  EXPECT_EQ(Tramo(html, "2.1.2 Caracter", "<tr>\r\n<td width='108'><p>", "</table>"),
            Lineas({"<tr>",
                    "<td width='108'><p>Chimenea &lt;1&gt;</p></td>",
                    "<td width='79'><p align='center'>E1</p></td>",
                    "<td width='100'><p align='center'>10, 12</p></td>",
                    "<td width='53'><p align='right'>12.5</p></td>",
                    "<td width='60'><p align='right'>&nbsp;</p></td>",
                    "<td width='107'><p align='right'>0.75</p></td>",
                    "<td width='120'><p align='center'>3.2</p></td>",
                    "<td width='100'><p align='center'>&nbsp;</p></td>",
                    "<td width='107'><p align='center'>180</p></td>",
                    "</tr>",
                    "<tr>",
                    "<td width='108'><p>&nbsp;</p></td>",
                    "<td width='79'><p align='center'></p></td>",
                    "<td width='100'><p align='center'></p></td>",
                    "<td width='53'><p align='right'>&nbsp;</p></td>",
                    "<td width='60'><p align='right'>&nbsp;</p></td>",
                    "<td width='107'><p align='right'>&nbsp;</p></td>",
                    "<td width='120'><p align='center'>&nbsp;</p></td>",
                    "<td width='100'><p align='center'>&nbsp;</p></td>",
                    "<td width='107'><p align='center'>&nbsp;</p></td>",
                    "</tr>"}));
}

// Checks two tables with different grouping. The first has one row per stored record, with all the
// equipment of a point in one cell: E1 names both 028 and 121. The second is ordered by pollutant
// before point, so sulphur dioxide of E2 comes ahead of the nitrogen oxides of E1. The two
// nitrogen rows share a cell with rowspan 2, and the second therefore has four cells instead of
// five. The pollutant outside the fixed list gets a plain cell with no rowspan.
TEST_F(SeccionesIIyIII, ContaminantesNormadosYEmisionesAnuales) {
  Llena();
  // The expected accents are UTF-8 in this source and Lineas decodes them as such, while the page
  // is decoded from code page 1252; both sides meet as QString, so the comparison does not depend
  // on either encoding.
  const QString html = Genera();
  // Sorted by point; an unknown norm by its key; the parameter after its first catalogue row;
  // the equipment of point E2 is not in the catalogue.
  EXPECT_EQ(Tramo(html, "Eficiencia(%)", "<tr>\r\n<td><div align='center'>E1", "</table>"),
            Lineas({"<tr>",
                    "<td><div align='center'>E1</div></td>",
                    "<td>028 &#39;Caldera&#39;, 121:Horno &lt;rotatorio&gt; &amp; más &#39;Horno de "
                    "calentamiento&#39;</td>",
                    "<td>999</td>",
                    "<td>:Dioxinas &amp; furanos</td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'></div></td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='center'></div></td>",
                    "<td>CC, OT:filtro &lt;HEPA&gt;</td>",
                    "<td><div align='center'>&nbsp;</div></td>",
                    "</tr>",
                    "<tr>",
                    "<td><div align='center'>E2</div></td>",
                    "<td>&nbsp;</td>",
                    "<td>NOM-085-KAMBIROT-1994:Fuentes fijas que utilizan combustibles fósiles</td>",
                    "<td>Particulas</td>",
                    "<td><div align='right'>350.5</div></td>",
                    "<td><div align='right'>mg</div></td>",
                    "<td><div align='right'>1.25</div></td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'>3</div></td>",
                    "<td><div align='right'>4</div></td>",
                    "<td><div align='right'>2.75</div></td>",
                    "<td><div align='center'>mg/m3</div></td>",
                    "<td>&nbsp;</td>",
                    "<td><div align='center'>95</div></td>",
                    "</tr>"}));
  // Listed pollutants in their fixed order, each group spanning its rows; then the others.
  EXPECT_EQ(Tramo(html, "Estimaci&oacute;n<span", "<tr>\r\n<td rowspan=", "</table>"),
            Lineas({"<tr>",
                    "<td rowspan='1'><div align='center'>Bióxido de azufre (SO2)</div></td>",
                    "<td><div align='center'>E2</div></td>",
                    "<td><div align='center'>0.001</div></td>",
                    "<td><div align='center'></div></td>",
                    "<td><div align='center'>FE:AP-42 &lt;1.4&gt;</div></td>",
                    "</tr>",
                    "<tr>",
                    "<td rowspan='2'><div align='center'>Óxidos de nitrógeno (NOx)</div></td>",
                    "<td><div align='center'>E1</div></td>",
                    "<td><div align='center'>1.5</div></td>",
                    "<td><div align='center'>ton</div></td>",
                    "<td><div align='center'>MD</div></td>",
                    "</tr>",
                    "<tr>",
                    "<td><div align='center'></div></td>",
                    "<td><div align='center'>2</div></td>",
                    "<td><div align='center'>ton</div></td>",
                    "<td><div align='center'>BM</div></td>",
                    "</tr>",
                    "<tr>",
                    "<td><div align='center'>Amoníaco &amp; otros</div></td>",
                    "<td><div align='center'>E1</div></td>",
                    "<td><div align='center'>7.5</div></td>",
                    "<td><div align='center'>kg</div></td>",
                    "<td><div align='center'>CI</div></td>",
                    "</tr>"}));
  // Section III starts on a new page.
  EXPECT_TRUE(html.contains("Titulo Estilo1'>&nbsp;</p></td></tr></table>\r\n" + report::Salto_Pagina() +
                            "\r\n<p align='center'><strong>SECCI&Oacute;N III."));
}

// Checks the water rights table and the list of transfer discharges. In the second, the type cell
// is written once with a rowspan equal to the number of transfers: the row of discharge 1 has nine
// cells, those of 3 and 5 have eight. A missing value may be an empty cell or a non-breaking space
// depending on the column, and the expectations keep that difference exactly.
TEST_F(SeccionesIIyIII, DerechosDeAguaYDescargasDeTransferencia) {
  Llena();
  const QString html = Genera();
  // An empty source adds nothing; a unit the catalogue lacks is an empty cell here.
  EXPECT_EQ(Tramo(html, "Unidad</div></td>", "<tr>\r\n<td width='166' valign='top'>", "</table>"),
            Lineas({"<tr>", "<td width='166' valign='top'><p align='center'>AB, O:pipa &lt;x&gt;</p></td>",
                    "<td width='291' valign='top'><p align='center'>NA</p></td>",
                    "<td width='123' valign='top'><p align='center'>RH12</p></td>",
                    "<td width='98' valign='top'><p align='center'>1500.5</p></td>",
                    "<td width='81' valign='top'><p align='center'>m3</p></td>", "</tr>", "<tr>",
                    "<td width='166' valign='top'><p align='center'></p></td>",
                    "<td width='291' valign='top'><p align='center'>&nbsp;</p></td>",
                    "<td width='123' valign='top'><p align='center'>&nbsp;</p></td>",
                    "<td width='98' valign='top'><p align='center'>&nbsp;</p></td>",
                    "<td width='81' valign='top'><p align='center'></p></td>", "</tr>"}));
  // Transfers 3, 1 and 5 stored in that order are listed by number under one type cell; the
  // emission discharge 2 and the origin of another type are not. Here a missing unit is "&nbsp;".
  EXPECT_EQ(Tramo(html, "3.2.1 Descargas", "<tr>\r\n<td width='127' rowspan='3'>", "</table>"),
            Lineas({"<tr>",
                    "<td width='127' rowspan='3'><p align='center'>Transferencia</p></td>",
                    "<td width='87'><p align='left'>Descarga 1</p></td>",
                    "<td width='102'><p align='center'>PP, OD:lavado &amp; enjuague</p></td>",
                    "<td width='87'><p align='center'>AL</p></td>",
                    "<td width='220'><p align='center'>&nbsp;</p></td>",
                    "<td width='105'><p align='center'>&nbsp;</p></td>",
                    "<td width='73'><p align='center'>TP, OT: ósmosis</p></td>",
                    "<td width='67'><p align='center'>2.5</p></td>",
                    "<td width='88'><p align='center'>&nbsp;</p></td>",
                    "</tr>",
                    "<tr>",
                    "<td width='87'><p align='left'>Descarga 3</p></td>",
                    "<td width='102'><p align='center'></p></td>",
                    "<td width='87'><p align='center'>&nbsp;:riego &lt;verde&gt;</p></td>",
                    "<td width='220'><p align='center'>Río Lerma</p></td>",
                    "<td width='105'><p align='center'>RH12</p></td>",
                    "<td width='73'><p align='center'>&nbsp;</p></td>",
                    "<td width='67'><p align='center'>&nbsp;</p></td>",
                    "<td width='88'><p align='center'>m3</p></td>",
                    "</tr>",
                    "<tr>",
                    "<td width='87'><p align='left'>Descarga 5</p></td>",
                    "<td width='102'><p align='center'>&nbsp;</p></td>",
                    "<td width='87'><p align='center'>CR</p></td>",
                    "<td width='220'><p align='center'>&nbsp;</p></td>",
                    "<td width='105'><p align='center'>&nbsp;</p></td>",
                    "<td width='73'><p align='center'>&nbsp;</p></td>",
                    "<td width='67'><p align='center'>&nbsp;</p></td>",
                    "<td width='88'><p align='center'>&nbsp;</p></td>",
                    "</tr>"}));
  // The footnote cell of table 3.1 is closed before its row.
  EXPECT_TRUE(html.contains(" </p></td>\r\n</tr>\r\n</table>\r\n</div>\r\n<p><strong>3.2 DESCARGA"));
}

// Discharges 1, 2, 3 and 5: each parameter's values stand under their own discharge, with empty
// pairs where a discharge has no value (before, between and after), so the totals stay under
// their own heading; a value of a discharge that is gone, and a parameter the catalogue lacks,
// are not printed.
TEST_F(SeccionesIIyIII, MatrizDeTransferenciaConservaCadaValorBajoSuDescarga) {
  // Every discharge takes three columns: one heading cell with colspan 3, and in each parameter
  // row a cell with colspan 2 plus a single one. With four discharges a row has to hold 1 name
  // cell, 4 pairs and 2 total cells, 11 in all. One pair too few would move every later value
  // under the wrong heading, and the balance check would not notice.
  Llena();
  const QString html = Genera();
  // The total volume is a stored figure and not the sum of the headings below: 1000 + 2500.5 + 10
  // would give 3510.5.
  EXPECT_TRUE(html.contains("(metros c&uacute;bicos): 3500.75</p>"));
  // The stretch ends where the heading of the totals begins, so it holds the discharge headings
  // and nothing else. Each heading has a line break inside its cell and so takes two entries. A
  // discharge without volume leaves two spaces after the equals sign.
  EXPECT_EQ(Tramo(html, "3.2.3 Transferencias", "<td colspan='3'>", "<td colspan='2'><p"),
            Lineas({"<td colspan='3'><p align='center'>Descarga 1", "Volumen = 1000 (L/año)</p></td>",
                    "<td colspan='3'><p align='center'>Descarga 2", "Volumen =  (L/año)</p></td>",
                    "<td colspan='3'><p align='center'>Descarga 3", "Volumen = 2500.5 (L/año)</p></td>",
                    "<td colspan='3'><p align='center'>Descarga 5", "Volumen = 10 (L/año)</p></td>"}));
  // A pair with no stored record is two bare cells, while a record with a null value keeps the
  // aligned div around its space. The temperature row shows both: discharge 2 has no record, and
  // discharge 3 has one whose first value is null and whose second is 0. A zero is printed as 0
  // and not as a blank.
  EXPECT_EQ(Tramo(html, "3.2.3 Transferencias", "<tr>\r\n<td valign='top'>", "</table>"),
            Lineas({"<tr>",
                    "<td valign='top'>Temperatura</td>",
                    "<td colspan='2'><div align='right'>25.5</div></td>",
                    "<td><div align='right'>1.5</div></td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'>0</div></td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td><div align='right'>4.25</div></td>",
                    "<td><div align='center'>kg</div></td></tr>",
                    "<tr>",
                    "<td valign='top'>Grasas y aceites</td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'><div align='right'>&lt;1</div></td>",
                    "<td><div align='right'>0.1</div></td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='center'>&nbsp;</div></td></tr>",
                    "<tr>",
                    "<td><div align='left'>Arsénico &lt;total&gt;</div></td>",
                    "<td colspan='2'><div align='right'>&nbsp;</div></td>",
                    "<td><div align='right'>2</div></td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td><div align='right'>&nbsp;</div></td>",
                    "<td><div align='center'>&nbsp;</div></td></tr>",
                    "<tr>",
                    "<td><div align='left'>Boro</div></td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "<td colspan='2'><div align='right'>0.5</div></td>",
                    "<td><div align='right'>1250.25</div></td>",
                    "<td colspan='2'><div align='right'>0.5</div></td>",
                    "<td><div align='right'>5</div></td>",
                    "<td><div align='right'>3</div></td>",
                    "<td><div align='center'></div></td></tr>"}));
  // Section IV starts on a new page.
  EXPECT_TRUE(html.contains("<p>&nbsp;</p>\r\n" + report::Salto_Pagina() + "\r\n"));
}

// Runs the report twice over one database, first with a single discharge that is not a transfer
// and then with none, to cover the two ways in which the discharge tables can lack rows.
TEST_F(SeccionesIIyIII, SoloDescargasDeEmisionYNingunaDescarga) {
  // The header alone, without Llena, so that the discharge inserted next is the only one in the
  // report.
  Encabezado();
  // Type 'E' keeps the discharge out of the transfer list, while its volume of 5 must still show
  // up in the heading of the matrix.
  Inserta("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_volu) VALUES (?, 1, 'E', 5)",
          {core::G().gsReporte[0]});
  // The rowspan is the plain count of transfers, here 0, yet one row is written with eight blank
  // cells beside the type cell, as many as a listed transfer would fill.
  QString html = Genera();
  // No transfers: the type cell over one row of empty cells.
  EXPECT_EQ(Tramo(html, "3.2.1 Descargas", "<tr>\r\n<td width='127' rowspan='0'", "</table>"),
            Lineas({"<tr>", "<td width='127' rowspan='0'><p align='center'>Transferencia</p></td>",
                    "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>",
                    "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "</tr>"}));
  // The emission discharge still has its column group in the transfer matrix.
  EXPECT_TRUE(html.contains("Descarga 1\r\nVolumen = 5 (L/año)</p></td>"));
  // The paragraph has to close right after the colon and space: a total that is not stored leaves
  // the place blank and is not shown as 0.
  EXPECT_TRUE(html.contains("(metros c&uacute;bicos): </p>")) << "no total volume stored";

  // The same database is used again, now without discharges; the next Genera writes the page anew.
  Base().Execute("DELETE FROM DESAGRE");
  html = Genera();
  // The stretch starts at the table tag because there is no parameter row to look for. It runs to
  // the closing tag, so a leftover discharge column or an extra row would make the comparison
  // fail.
  EXPECT_EQ(Tramo(html, "3.2.3 Transferencias", "<table width='919' border='1'>", "</table>"),
            Lineas({"<table width='919' border='1'>", "<tr>",
                    "<td width='299' rowspan='2' valign='top'><p align='center'>Par&aacute;metro <span "
                    "class='Estilo3'>1</span> </p></td>",
                    "<td colspan='2'><p align='center'>Transferencia total anual <span class='Estilo3'>6 "
                    "</span></p></td></tr>",
                    "<tr>", "<td width='149'><div align='center'>Cantidad</div></td>",
                    "<td width='144'><div align='center'>Unidad <span class='Estilo3'>7</span></div></td>",
                    "</tr>"}));
}

// German writes 2.5 as 2,5, so a number formatted with the default locale would show up in the
// page with a comma.
TEST_F(SeccionesIIyIII, DecimalesUsanPuntoEnConfiguracionConComa) {
  Llena();
  // A default-constructed QLocale is a copy of the current default, taken before the change so
  // that it can be put back.
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString html = Genera();
  // The default locale belongs to the whole process, so it is restored before any check and the
  // tests that run later do not inherit it.
  QLocale::setDefault(antes);
  // The characters around each number pin the whole value: ">2.5<" is not satisfied by a cell
  // holding 12.5, which plain "2.5" would be.
  for (const char* numero : {">2.5<", ">100.75<", ">0.25<", ">12.5<", ">0.75<", ">350.5<", ">2.75<",
                             ">0.001<", ">1500.5<", ": 3500.75<", "= 2500.5 ", ">4.25<", ">25.5<"})
    EXPECT_TRUE(html.contains(QLatin1String(numero))) << numero;
  // Matches an element whose whole text is digits, a comma and digits. The list of generation
  // points "10, 12" has a space after its comma and does not match.
  EXPECT_FALSE(html.contains(QRegularExpression(">\\d+,\\d+<")));
}

// A writer that fails closes what it opened, logs under its own label and the report goes on;
// some also tell the user or the progress box.
struct CasoFalla {
  const char* tabla;      // dropped, so the writer's query fails
  const char* etiqueta;   // first line of the log entry
  const char* aviso;      // title of the message for the user; null when there is none
  bool alCuadro;          // the description reaches the progress box
  const char* siguiente;  // what the next writer writes
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside CasoFalla.
// Without it a failing case would be shown as the raw bytes of the struct instead of, say, "sin
// DUCTEMI".
void PrintTo(const CasoFalla& c, std::ostream* os) { *os << "sin " << c.tabla; }

// Adds the parameter to the fixture above, so that the failure cases use the same rows, the same
// Genera with its checks, and the same log reader.
class FallasSeccionesIIyIII : public SeccionesIIyIII, public ::testing::WithParamInterface<CasoFalla> {};

// Each case removes one table from a complete set of rows, so a single writer's query fails while
// the others still have their data. What is then checked is the page, the log, the messages and
// the progress box.
TEST_P(FallasSeccionesIIyIII, TablaQueFallaSeCierraSeAnotaYElReporteSigue) {
  const CasoFalla& c = GetParam();
  Llena();
  // The drop comes after Llena, which needs the tables to store its rows. The name is put into the
  // text because SQL parameters stand for values and not for table names; it comes from the fixed
  // list of cases below.
  Base().Execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(c.tabla)));
  // Genera's own checks matter most here: if the failing writer left a table, row or cell open,
  // the balance check would report it.
  const QString html = Genera();
  EXPECT_TRUE(html.contains(QString::fromUtf8(c.siguiente))) << c.siguiente;
  // The page must still end with its closing tags, so the run went through the remaining sections
  // and did not stop at the failure.
  EXPECT_TRUE(html.endsWith("</body>\r\n</html>\r\n"));
  // The label is escaped so that its points match literally, and one whitespace character must
  // follow it. That tells similar labels apart: "Sección II" does not match an entry of "Sección
  // II.1.2". The quoted table name must come before the next line feed, which ties it to the same
  // entry.
  const QString log = Bitacora();
  // The label, then the description that names the missing table, in one entry.
  EXPECT_TRUE(log.contains(QRegularExpression(QRegularExpression::escape(QString::fromUtf8(c.etiqueta)) +
                                              QStringLiteral("\\s[^\\n]*'") + QLatin1String(c.tabla) + "'")))
      << log.toStdString();
  // The pointer is tested, not the text: the TOTOTEMISA case has an empty title, which still means
  // that a message is expected.
  if (c.aviso) {
    // ASSERT and not EXPECT, because the next lines index the first message and must not run on an
    // empty list.
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].first, QString::fromUtf8(c.aviso));
    EXPECT_TRUE(avisos[0].second.contains("\n\r")) << "number, LF CR, description";
    EXPECT_TRUE(avisos[0].second.contains(QLatin1String(c.tabla)));
  } else {
    // A failure that belongs only in the log or the progress box must not raise a message as well.
    EXPECT_TRUE(avisos.empty());
  }
  // Compares two booleans, so it works both ways: the table name must be in the progress text
  // where alCuadro is true and must be absent where it is false.
  EXPECT_EQ(avance.contains(QLatin1String(c.tabla)), c.alCuadro) << avance.toStdString();
}

// The cases follow the order of the sections, and each one names text that appears after the
// failing part; in the last case only the end of the document is left. Reports to the user differ:
// DUCTEMI reaches just the progress box, OEMIATM and FUENEXT give just a message, TOTOTEMISA does
// both, and the others leave only the log entry.
INSTANTIATE_TEST_SUITE_P(
    Escritores, FallasSeccionesIIyIII,
    ::testing::Values(CasoFalla{"CONSCOMB", "Sección II", nullptr, false, "2.1.2 Caracter&iacute;sticas"},
                      CasoFalla{"DUCTEMI", "Sección II.1.2", nullptr, true, "2.2 CONTAMINANTES"},
                      CasoFalla{"SISEQUIC", "Sección 2.2", nullptr, false, "2.3 EMISIONES ANUALES"},
                      CasoFalla{"OEMIATM", "Sección 2.3", "Error en Seccion 2.3", false,
                                "SECCI&Oacute;N III."},
                      CasoFalla{"FUENEXT", "Sección 3.1", "Error en Seccion 3.1", false, "3.2 DESCARGA"},
                      CasoFalla{"TRAAGURES", "Sección 3.2", nullptr, false, "3.2.2 Volumen total"},
                      CasoFalla{"TOTOTEMISA", "Sección 3.2.2", "", true, "</body>"}));

TEST_F(SeccionesIIyIII, ValidadorNoEncuentraNadaEnLasTablasDeLaSeccion) {
  Llena();
  // The returned text is not needed; the call is made for the page it leaves on disk, which the
  // validator reads by its path.
  Genera();
  const auto errores = Errores_Validador(report::Ruta_Pagina());
  // No value means that the validator could not be started for lack of a tool, which is not the
  // same as an empty list, meaning no errors. The check after this one dereferences the optional,
  // so it relies on the macro leaving the test here.
  if (!errores)
    ZQV_FALTA_HERRAMIENTA("vnu.jar or Java is not installed (scripts/dependencias installs them)");
  // A validator that does not run to its end returns its message as the one element of the list,
  // so that case fails here too and is not taken for a page without errors.
  EXPECT_TRUE(errores->isEmpty()) << errores->join('\n').toStdString();
}

}  // namespace
}  // namespace zqv::pruebas
