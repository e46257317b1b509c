// The Section IV to VI tables, the state tables and the closing free-text pages of the printable
// report on fixture rows: groups and their spans, catalogue look-ups that find nothing, empty
// cells as the layout gives them, values escaped, and each writer's failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "platform/sys/Texto1252.h"
#include "report/DocumentoReporte.h"
#include "report/frmReporteWord2009.h"
#include "tests/core/BaseAbierta.h"
#include "tests/report/FilasSeccionesIVaVI.h"
#include "tests/report/RevisionHtml.h"

namespace zqv::pruebas {
namespace {

using report::frmReporteWord2009;

class SeccionesIVaVI : public BaseAbierta {
 protected:
  QString Genera() {
    frmReporteWord2009 forma;
    EXPECT_TRUE(forma.cmdReporte_Click()) << forma.Descripcion_Error().toStdString();
    avisos = forma.Avisos();
    QString html;
    EXPECT_TRUE(sys::Lee_Archivo_1252(report::Ruta_Pagina(), &html));
    EXPECT_EQ(Revisa_Estructura(html), QString());
    EXPECT_EQ(Revisa_Con_Xmllint(report::Ruta_Pagina()), QString());
    return html;
  }
  QString Bitacora() {
    QString log;
    sys::Lee_Archivo_1252(carpeta.Ruta("bitades.log"), &log);
    return log;
  }
  db::Database& B() { return Base(); }
  QString Clave() { return core::G().gsReporte[0]; }

  std::vector<std::pair<QString, QString>> avisos;
};

TEST_F(SeccionesIVaVI, ResiduosPeligrososClavesTransferenciasYSusUniones) {
  Encabezado();
  Llena_Residuos_Peligrosos(B(), Clave());
  const QString html = Genera();
  // Generation: number, name and registration number (none when blank), the catalogue's text by
  // category, the user's name, a key the catalogue lacks printed alone; an unknown unit leaves its
  // cell empty.
  EXPECT_TRUE(html.contains(Lineas({"<tr>", "<td>1.-Acme &amp; Hijos<br>NRG: AHI&lt;01&gt;&amp;7</td>",
                                    "<td>A1: Aceites lubricantes gastados</td>", "<td>X</td>", "<td>&nbsp;</td>",
                                    "<td>&nbsp;</td>", "<td>X</td>"})
                                .replace('|', "\r\n")));
  EXPECT_TRUE(html.contains("<td>M</td>\r\n<td>2.5</td>\r\n<td>ton</td>\r\n<td>PP,MN</td>\r\n<td>RE</td>\r\n"
                            "<td>PM-1</td>\r\n<td>CPM &lt;9&gt;</td>\r\n</tr>"));
  EXPECT_TRUE(html.contains("<td>2.-&nbsp;<br>NRG: LDP0000002</td>\r\n<td>L1: Lodos de proceso</td>"));
  EXPECT_TRUE(html.contains("<td>10</td>\r\n<td></td>\r\n"));
  EXPECT_TRUE(html.contains("<td>3.-Beta</td>\r\n<td>O2: Trapos &lt;sucios&gt;</td>"));
  EXPECT_TRUE(html.contains("<td>4.-&nbsp;</td>\r\n<td>ZZ9</td>"));

  // Transfers: three year rows under one key (the transfer without year rows left out), a waste
  // with transfers but no year rows, and wastes without transfers (one with a stray year row).
  EXPECT_EQ(Tramo(html, "Pa&iacute;s) <span", "<tr>\r\n<td rowspan='3'>", "</table>"),
            Lineas({"<tr>",
                    "<td rowspan='3'>A1: Aceites lubricantes gastados</td>",
                    "<td>0</td>",
                    "<td>&nbsp;</td>",
                    "<td>2014</td>",
                    "<td>&nbsp; Número: T-1</td>",
                    "<td>Acopio Número: AC-1</td>",
                    "<td>&nbsp;</td>",
                    "<td>Nombre: Recicla, Número: R-7, Domicilio: Calle 1, País: México, Estado: AGUASCALIENTES, "
                    "Municipio: Aguascalientes.</td>",
                    "</tr>",
                    "<tr>",
                    "<td>1.5</td>",
                    "<td>ton</td>",
                    "<td>2015</td>",
                    "<td>&nbsp; Número: T-1</td>",
                    "<td>Acopio Número: AC-1</td>",
                    "<td>&nbsp;</td>",
                    "<td>Nombre: Recicla, Número: R-7, Domicilio: Calle 1, País: México, Estado: AGUASCALIENTES, "
                    "Municipio: Aguascalientes.</td>",
                    "</tr>",
                    "<tr>",
                    "<td>0.5</td>",
                    "<td>kg</td>",
                    "<td>2015</td>",
                    "<td>Flete Número: F-2</td>",
                    "<td>&nbsp;</td>",
                    "<td>Otro Número: O-2</td>",
                    "<td>Nombre: Planta,</td>",
                    "</tr>",
                    "<tr>",
                    "<td rowspan='1'>L1: Lodos de proceso</td>",
                    "</tr>",
                    "<tr>",
                    "<td rowspan='1'>O2: Trapos &lt;sucios&gt;</td>",
                    "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>",
                    "<td>&nbsp;</td>", "<td>&nbsp;</td>",
                    "</tr>",
                    "<tr>",
                    "<td rowspan='1'>ZZ9</td>",
                    "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>",
                    "<td>&nbsp;</td>", "<td>&nbsp;</td>",
                    "</tr>"}));
  EXPECT_EQ(html.count("<p align='justify' class='Estilo2' style='margin:0'>"
                       "3b Cuando se trate de una mezcla"),
            1);
  EXPECT_FALSE(Bitacora().contains("Sección 4")) << Bitacora().toStdString();
}

TEST_F(SeccionesIVaVI, AlmacenesAbarcanSusResiduosEnOrdenDeNumero) {
  Encabezado();
  Llena_Residuos_Peligrosos(B(), Clave());
  const QString html = Genera();
  EXPECT_EQ(Tramo(html, "Oficio y fecha de pr&oacute;rroga <span", "<tr>", "</table>"),
            Lineas({"<tr>",
                    "<td rowspan='1'><div align='center'>1</div></td>",
                    "<td rowspan='1'><div align='center'>&nbsp;</div></td>",
                    "<td rowspan='1'><div align='center'>&nbsp;</div></td>",
                    "<td rowspan='1'><div align='center'>&nbsp;</div></td>",
                    "<td rowspan='1'><div align='center'>&nbsp;</div></td>",
                    "<td rowspan='1'><div align='center'>&nbsp;</div></td>",
                    "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>",
                    "<td>&nbsp;</td>",
                    "</tr>",
                    "<tr>",
                    "<td rowspan='3'><div align='center'>2</div></td>",
                    "<td rowspan='3'><div align='center'>X</div></td>",
                    "<td rowspan='3'><div align='center'>&nbsp;</div></td>",
                    "<td rowspan='3'><div align='center'>LC</div></td>",
                    "<td rowspan='3'><div align='center'>VN</div></td>",
                    "<td rowspan='3'><div align='center'>IN</div></td>",
                    "<td>O2:Estopa &amp; trapo</td>",
                    "<td><div align='center'>&nbsp;</div></td>",
                    "<td><div align='center'></div></td>",
                    "<td><div align='center'>GR, OF:Tambos</div></td>",
                    "<td><div align='center'>&nbsp;</div></td>",
                    "<td><div align='center'> Fecha: 01/02/2015</div></td></tr>",
                    "<tr>",
                    "<td>L1</td>",
                    "<td><div align='center'>3.25</div></td>",
                    "<td><div align='center'>kg</div></td>",
                    "<td><div align='center'></div></td>",
                    "<td><div align='center'>90</div></td>",
                    "<td><div align='center'>Oficio: OF-1, &nbsp;</div></td></tr>",
                    "<tr>",
                    "<td>&nbsp;</td>",
                    "<td><div align='center'>&nbsp;</div></td>",
                    "<td><div align='center'></div></td>",
                    "<td><div align='center'></div></td>",
                    "<td><div align='center'>&nbsp;</div></td>",
                    "<td><div align='center'> &nbsp;</div></td></tr>"}));
  EXPECT_FALSE(html.contains("HUERFANO")) << "stored in a warehouse the report does not have";
}

TEST_F(SeccionesIVaVI, PaginasFinalesEscapanElTextoYSiempreTienenCelda) {
  Encabezado();
  QString html = Genera();
  // No row of free texts yet: each page keeps an empty bordered cell.
  EXPECT_EQ(Tramo(html, "OBSERVACIONES Y ACLARACIONES", "<table border='1'>", "</html>"),
            Lineas({"<table border='1'>", "<tr>", "<td width='959'><p align='justify'></p>", "</td>", "</tr>",
                    "</table>", "<div style='page-break-before:always'></div>",
                    "<p><strong>COMENTARIOS Y SUGERENCIAS GENERALES</strong></p>", "<table border='1'>", "<tr>",
                    "<td width='959' valign='top'><p></p></td>", "</tr>", "</table>", "</body>"}));

  Llena_Observaciones(B(), Clave());
  html = Genera();
  EXPECT_TRUE(html.contains("<td width='959'><p align='justify'>Línea uno\r\nLínea &lt;dos&gt; &amp; tres</p>\r\n"
                            "</td>"));
  EXPECT_TRUE(html.contains("<td width='959' valign='top'><p>Sin comentarios &lt;/p&gt;</p></td>"));
}

TEST_F(SeccionesIVaVI, TablasDePrestadoresSeAgrupanPorModalidad) {
  Encabezado();
  Llena_Servicios_Residuos(B(), Clave());
  const QString html = Genera();
  // Only the first modality in the box; activity spans its wastes; one without wastes stands alone.
  EXPECT_TRUE(html.contains("<p><strong>ACO</strong></p></td>\r\n<td valign='bottom'><p>No. de autorizaci&oacute;n:   "
                            "</p>      </td>\r\n<td width='207' valign='bottom'><p><strong>AUT-1</strong>"));
  EXPECT_FALSE(html.contains("AUT-2"));
  EXPECT_TRUE(html.contains("<td width='207' valign='center' rowspan='2'>Acopio</td>\r\n<td>NRG: G1NRA: N1</td>"));
  EXPECT_TRUE(html.contains("<td width='207' valign='center' rowspan='1'>Recolección y transporte</td>\r\n"
                            "<td>RUPA: R&lt;1&gt;</td>\r\n<td>&nbsp;:Lodo</td>"));
  EXPECT_TRUE(html.contains("<td width='207' valign='center' rowspan='1'>Incineración</td>\r\n</tr>"));
  // Handling rows: transporter and destination halves, an unknown unit empty.
  EXPECT_TRUE(html.contains(Lineas({"<tr>", "<td>A1</td>", "<td>Nombre: Fletes; &nbsp;</td>", "<td>AC,OT:caja</td>",
                                    "<td>4.5</td>", "<td>ton</td>", "<td>&nbsp;Número: D-9.</td></tr>"})
                                .replace('|', "\r\n")));
  EXPECT_TRUE(html.contains("<td>&nbsp;:Lodo</td>\r\n<td>&nbsp;Número: T-3.</td>\r\n<td>&nbsp;</td>\r\n"
                            "<td>&nbsp;</td>\r\n<td></td>"));
  EXPECT_TRUE(html.contains("<td width='200'><p>Reducir &amp; reusar</p></td>"));
  // Soil: identifiers present only, site by names and modality, an unknown modality code.
  EXPECT_TRUE(html.contains("<td><div align='center'>[NRG: G1][Otro: RFC]</div></td>\r\n<td><div align='center'>"
                            "[Estado: AGUASCALIENTES][Municipio: Aguascalientes][Modalidad: A un lado del sitio]"
                            "</div></td>\r\n<td><div align='center'>S1:arcilla</div></td>"));
  EXPECT_TRUE(html.contains("<td>[Nombre: Camión]</td>\r\n<td>[Número: D-1]</td></tr>"));
  EXPECT_TRUE(html.contains("<tr>\r\n<td><div align='center'></div></td>\r\n<td><div align='center'>"
                            "[Modalidad: ]</div></td>"));
}

TEST_F(SeccionesIVaVI, TablasDeSustanciasAbarcanLosRenglonesQueEscriben) {
  Encabezado();
  Llena_Seccion_V(B(), Clave());
  const QString html = Genera();
  // Table 5.1: the use group spans the three direct-use rows and the two indirect materials
  // without substances, each on a row of its own.
  EXPECT_TRUE(html.contains("<td width='128' rowspan='5'>Sustancias usadas en proceso </td>\r\n"
                            "<td colspan='1' rowspan='3'>Uso Directo<span class='Estilo3'>9</span> </td>\r\n"
                            "<td rowspan='3'>Solvente &lt;A&gt;</td>\r\n<td rowspan='3'><div align='center'>MP, "
                            "OT:lavado</div></td>"));
  EXPECT_TRUE(html.contains("<td colspan='1' rowspan='2'>Uso Indirecto<span class='Estilo3'>9</span> </td>\r\n"
                            "<td rowspan='1'>Grasa</td>\r\n<td rowspan='1'><div align='center'></div></td>\r\n"
                            "</tr>\r\n<tr>\r\n<td rowspan='1'>Aceite</td>"));
  EXPECT_TRUE(html.contains("<td><div align='center'></div></td>\r\n<td><div align='center'>9999-X</div></td>"));
  EXPECT_TRUE(html.contains("<td colspan='2' rowspan='1'>Otros Usos<span class='Estilo3'>9</span> </td>\r\n"
                            "<td>&nbsp;</td>"));

  // Table 5.2: rows stored as the capture form stores them (and the earlier emission code).
  const QString t52 = Tramo(html, "5.2 EMISIONES Y TRANSFERENCIA", "<td width='95'", "5.3 EMISIONES");
  EXPECT_TRUE(t52.startsWith("<td width='95' rowspan='4'> Emisiones:</td>|<td rowspan='1'>Aire</td>|"
                             "<td>Aire viejo</td>|<td></td>|<td>9999-X</td>|<td>&nbsp;</td>|<td>1.25</td>|"
                             "<td>kg</td>|<td>&nbsp;:AP42</td>|<td>&nbsp;:A-1</td>|<td>&nbsp;</td>|"
                             "<td>País:México</td></tr>|<tr>|<td rowspan='2'>Agua</td>|<td>Agua uno</td>|"))
      << t52.left(600).toStdString();
  EXPECT_TRUE(t52.contains("<td rowspan='1'>Separación</td>|<td>Separado</td>"));
  EXPECT_TRUE(t52.contains("<td width='95' rowspan='9'> Transferencia RME:</td>"));
  EXPECT_FALSE(t52.contains("Perdido")) << "a destination the table does not have";
  EXPECT_FALSE(t52.contains("</tr>|</tr>")) << "no row closed twice";
  // Table 5.3: rows without a category go to the first destination of their code.
  const QString t53 = Tramo(html, "5.3 EMISIONES O TRANSFERENCIAS", "<td width='95'", "</table>");
  EXPECT_TRUE(t53.contains("<td width='95' rowspan='8'> Transferencia RP:</td>|<td rowspan='1'>Reutilización</td>|"
                           "<td>Fuga &amp; derrame</td>|<td>1,1&#39;-dimetil-4,4&#39;-bipiridinio</td>|"
                           "<td>4685-14-7</td>|<td>&nbsp;</td>|<td></td>|<td>FE</td>|"));
  EXPECT_TRUE(t53.contains("<td rowspan='1'>Separación</td>|<td>Separación</td>"));
  EXPECT_TRUE(t53.contains("<td>Separación</td>|<td>&nbsp;</td>|<td>&nbsp;</td>"));
  EXPECT_EQ(t53.count("Separación</td>"), 3) << "two rows and the one record";

  // Table 5.4.1: materials by number; one without substances keeps its columns in place.
  EXPECT_TRUE(html.contains("<td width='202' rowspan='2'><p align='center'>Resina</p></td>"));
  EXPECT_TRUE(html.contains(Lineas({"<tr>", "<td width='202'><p align='center'>Tinta</p></td>",
                                    "<td width='175'><p align='center'>&nbsp;</p></td>",
                                    "<td width='177'><p align='center'>&nbsp;</p></td>",
                                    "<td width='273'><p align='center'>LN</p></td>"})
                                .replace('|', "\r\n")));
  // Table 5.4.2: types in list order; a substance's methods joined.
  EXPECT_LT(html.indexOf(">Tambores<"), html.indexOf(">Lodos<"));
  EXPECT_TRUE(html.contains("<td width='80'><p align='right'>DF1, DF2:celda</p></td>"));
  // Table 5.5: the empty group is left out; the other kind never shows.
  const QString t55 = Tramo(html, "5.5 TRATAMIENTO", "<td width='167' rowspan='1'>", "</table>");
  EXPECT_EQ(t55, Lineas({"<td width='167' rowspan='1'><p align='center'>Aguas residuales</p></td>",
                         "<td width='187'><p align='center'>&nbsp; </p></td>",
                         "<td width='167'><p align='right'>No. Reg:[NR-1] Estado:[AGUASCALIENTES] "
                         "Municipio:[Aguascalientes]  </p></td>",
                         "<td width='193'><p align='center'>&nbsp; </p></td>",
                         "<td width='87'><p align='center'>9999-X </p></td>",
                         "<td width='107'><p align='center'>8</p></td>",
                         "<td width='87'><p align='right'>kg </p></td></tr>"}));
  EXPECT_FALSE(html.contains("rowspan='0'><p align='center'>&nbsp;</p></td>\r\n<td width='167' rowspan='0'"));
  EXPECT_TRUE(html.contains("<td width='138'><p align='center'>CNP,CME</p></td>"));
  // Section VI belongs to the state edition only.
  EXPECT_FALSE(html.contains("SECCI&Oacute;N VI."));
}

// A destination carries what was generated: its quantity prints as stored, past a 16-bit whole
// number and with its decimals.
TEST_F(SeccionesIVaVI, LaCantidadDeUnDestinoSeImprimeComoSeGuardo) {
  Encabezado();
  Llena_Estatales(B(), Clave());
  core::G().gsJurisdiccion = "E";
  core::G().gbEdicionEstatal = true;
  for (const auto& [cantidad, celda] : {std::pair{1250.5, "<td><p>1250.5 kg </p></td>"},
                                        std::pair{35000.0, "<td><p>35000 kg </p></td>"}}) {
    B().Execute(QStringLiteral("UPDATE DESTRESOLUR SET desrs_cant = ?, desrs_unid = 'kg'"), {cantidad},
                db::dbFailOnError);
    EXPECT_TRUE(Genera().contains(QString::fromLatin1(celda))) << celda;
  }
}

// A movement of which only the destination type is chosen yet (table 4.1.1 stores it before the
// pop-ups capture its destination): beside a stored transport its type shows in the destination's
// first cell, and a movement with no transport gets no table of its own.
TEST_F(SeccionesIVaVI, UnTipoDeDestinoSinDestinoCapturadoSeImprimeJuntoASuTransporte) {
  Encabezado();
  Llena_Estatales(B(), Clave());
  core::G().gsJurisdiccion = "E";
  core::G().gbEdicionEstatal = true;
  for (int movimiento : {2, 3})
    B().Execute(QStringLiteral("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, "
                               "desrs_tipoDestino) VALUES (?, 2, ?, ?)"),
                {Clave(), movimiento, movimiento == 2 ? "RC" : "MR"}, db::dbFailOnError);
  const QString html = Genera();
  EXPECT_TRUE(Tramo(html, "Destino 2 de los residuos", "<td rowspan='1'><p>Segundo </p></td>", "</tr>")
                  .contains(QStringLiteral("<td><p>RC </p></td>")))
      << Tramo(html, "Destino 2 de los residuos", "<td rowspan='1'><p>Segundo </p></td>", "</tr>").toStdString();
  EXPECT_FALSE(html.contains("Transporte 3</p></td>"));
}

TEST_F(SeccionesIVaVI, TablasEstatalesListanMovimientosTransportesYDestinos) {
  Encabezado();
  Llena_Estatales(B(), Clave());
  Llena_Seccion_V(B(), Clave());
  core::G().gsJurisdiccion = "E";
  core::G().gbEdicionEstatal = true;
  const QString html = Genera();
  // Several area and storage codes each described; an unknown area with its own text.
  EXPECT_TRUE(html.contains("<td><p>Proceso productivo, Mantenimiento </p></td>"));
  EXPECT_TRUE(html.contains("<td><p>Tambo, Tanque: patio </p></td>"));
  EXPECT_TRUE(html.contains("<td><p>: Comedor &lt;1&gt; </p></td>"));
  // Movement 2 has a transport but no destination: it still gets its table, with the waste
  // numbered 1 there and six empty destination cells.
  EXPECT_TRUE(html.contains("Transporte 2</p></td>"));
  EXPECT_EQ(Tramo(html, "Destino 2 de los residuos", "<tr>\r\n<td rowspan='1' align='center'>", "</table>"),
            Lineas({"<tr>", "<td rowspan='1' align='center'><p>1 </p></td>",
                    "<td rowspan='1' align='center'><p>&nbsp; </p></td>", "<td rowspan='1'><p>&nbsp; </p></td>",
                    "<td rowspan='1'><p>&nbsp; </p></td>", "<td rowspan='1'><p>&nbsp; </p></td>",
                    "<td rowspan='1'><p>Segundo </p></td>", "<td rowspan='1'><p>&nbsp; </p></td>",
                    "<td rowspan='1'><p>&nbsp; </p></td>", "<td><p>&nbsp;</p></td>", "<td><p>&nbsp;</p></td>",
                    "<td><p>&nbsp;</p></td>", "<td><p>&nbsp;</p></td>", "<td><p>&nbsp;</p></td>",
                    "<td><p>&nbsp;</p></td>", "</tr>"}));
  EXPECT_FALSE(html.contains("Transporte 3</p></td>"));
  // A unit the catalogue lacks shows its code; an unknown state drops state and municipality;
  // a quantity without unit keeps its blank.
  EXPECT_TRUE(html.contains("<td rowspan='1'><p>7x </p></td>"));
  EXPECT_TRUE(html.contains("<td rowspan='1'><p> Domicilio: Centro, </p></td>"));
  EXPECT_TRUE(html.contains("<td><p>150  </p></td>"));
  EXPECT_TRUE(html.contains("<td><p>Nombre: Av 1, Estado: AGUASCALIENTES, Municipio: Aguascalientes. </p></td>"));

  // Table 4.1.2: each waste row closed; transports 2 and 3 (1 was deleted) break by position.
  EXPECT_TRUE(html.contains("<td rowspan='2'><p>Acopio </p></td>\r\n<td rowspan='2'><p align='center'>A-1</p></td>\r\n"
                            "<td><p align='center'>1</p></td>\r\n<td><p>Gen &amp; Cía </p></td>"));
  EXPECT_TRUE(html.contains("<td><p>&nbsp; </p></td>\r\n</tr>\r\n<tr>\r\n<td><p align='center'>2</p></td>"));
  EXPECT_EQ(Tramo(html, "Destino Final de los residuos</p></td>", "<td rowspan = '3'", "<td rowspan = '1'"),
            Lineas({"<td rowspan = '3' align='center'><p>1 </p></td>",
                    "<td rowspan = '3' align='center'><p>Acopio </p></td>",
                    "<td rowspan='2'><p>Flete dos </p></td>", "<td rowspan='2'><p>&nbsp; </p></td>",
                    "<td rowspan='2'><p>&nbsp; </p></td>", "<td rowspan='2'><p>Semanal: lunes </p></td>",
                    "<td><p>Reciclaje </p></td>", "<td><p>Recicla </p></td>", "<td><p>&nbsp; </p></td>",
                    "<td><p>&nbsp; </p></td>", "</tr>", "<tr>", "<td><p>Reciclaje </p></td>",
                    "<td><p>Otra </p></td>", "<td><p>&nbsp; </p></td>", "<td><p>&nbsp; </p></td>", "</tr>",
                    "<tr>", "<td rowspan='1'><p>Flete tres </p></td>", "<td rowspan='1'><p>&nbsp; </p></td>",
                    "<td rowspan='1'><p>&nbsp; </p></td>", "<td rowspan='1'><p>Semanal: lunes </p></td>",
                    "<td><p>&nbsp;</p></td>", "<td><p>&nbsp;</p></td>", "<td><p>&nbsp;</p></td>",
                    "<td><p>&nbsp;</p></td>", "</tr>", "<tr>"}));
  EXPECT_FALSE(html.contains("Ajena")) << "a destination of another modality";
  // Section VI: the noise source marked, a source of unknown kind with two empty cells.
  EXPECT_TRUE(html.contains("<td width='96'><p align='center'>Compresor </p></td>\r\n"
                            "<td width='96'><p align='center'> X </p></td>\r\n"
                            "<td width='96'><p align='center'>&nbsp;</p></td>"));
  EXPECT_TRUE(html.contains("<td width='96'><p>68.5 </p></td>"));
  // State order: 4.1.1, 4.1.2, then 4.2.1; no service-provider tables.
  EXPECT_LT(html.indexOf("4.1.2 MANEJO"), html.indexOf("4.2.1 REGISTRO"));
  EXPECT_FALSE(html.contains("4.3 MANEJO"));
  EXPECT_LT(html.indexOf("SECCI&Oacute;N VI."), html.indexOf("OBSERVACIONES Y ACLARACIONES"));
}

// A writer that traps its errors closes what it opened, logs under its own label, and the
// report goes on.
struct CasoFallaIV {
  const char* tabla;
  const char* etiqueta;
  bool aviso;
  const char* siguiente;
};

void PrintTo(const CasoFallaIV& c, std::ostream* os) { *os << "sin " << c.tabla; }

class FallasSeccionesIVaVI : public SeccionesIVaVI, public ::testing::WithParamInterface<CasoFallaIV> {};

TEST_P(FallasSeccionesIVaVI, TablaQueFallaSeCierraSeAnotaYElReporteSigue) {
  const CasoFallaIV& c = GetParam();
  Encabezado();
  Llena_Residuos_Peligrosos(B(), Clave());
  Base().Execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(c.tabla)));
  const QString html = Genera();
  EXPECT_TRUE(html.contains(QString::fromUtf8(c.siguiente))) << c.siguiente;
  EXPECT_TRUE(html.endsWith("</body>\r\n</html>\r\n"));
  // The label, then the description that names the missing table, in one entry.
  EXPECT_TRUE(Bitacora().contains(QRegularExpression(QRegularExpression::escape(QString::fromUtf8(c.etiqueta)) +
                                                     QStringLiteral("\\s[^\\n]*'") + QLatin1String(c.tabla) + "'")))
      << Bitacora().toStdString();
  EXPECT_EQ(avisos.size(), c.aviso ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Escritores, FallasSeccionesIVaVI,
    ::testing::Values(CasoFallaIV{"ANIOGEN", "Sección 4.1", false, "4.2.2 ALMACENAMIENTO"},
                      CasoFallaIV{"FORALREPE", "Sección 4.2", true, "4.3 MANEJO"},
                      CasoFallaIV{"MANRP", "Tabla 4.3", true, "4.4 INFORME"},
                      CasoFallaIV{"IDENSUST", "Tabla 5.1", true, "5.2 EMISIONES"},
                      CasoFallaIV{"EMITRANS", "Sección 5.2", false, "5.3 EMISIONES"}));

// One validator run over every page of a report that holds every section, in both editions.
TEST_F(SeccionesIVaVI, ValidadorNoEncuentraNadaEnUnReporteCompleto) {
  Encabezado();
  Llena_Secciones_II_III(B(), Clave());
  Llena_Residuos_Peligrosos(B(), Clave());
  Llena_Servicios_Residuos(B(), Clave());
  Llena_Seccion_V(B(), Clave());
  Llena_Estatales(B(), Clave());
  Llena_Observaciones(B(), Clave());
  for (const bool estatal : {false, true}) {
    core::G().gsJurisdiccion = estatal ? "E" : "F";
    core::G().gbEdicionEstatal = true;
    Genera();
    const auto errores = Errores_Validador(report::Ruta_Pagina());
    if (!errores)
      ZQV_FALTA_HERRAMIENTA("vnu.jar or Java is not installed (scripts/dependencias installs them)");
    EXPECT_TRUE(errores->isEmpty()) << errores->join('\n').toStdString();
  }
}

}  // namespace
}  // namespace zqv::pruebas
