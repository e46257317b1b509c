// The Section IV to VI tables, the state tables and the closing free-text pages of the printable
// report on fixture rows: groups and their spans, catalogue look-ups that find nothing, empty
// cells as the layout gives them, values escaped, and each writer's failure.
#include <gtest/gtest.h>

#include <QFile>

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

QString Tramo(const QString& html, const QString& despues, const QString& desde, const QString& hasta) {
  const int a = html.indexOf(desde, html.indexOf(despues));
  if (a < 0) return QStringLiteral("(no está: ") + desde + QLatin1Char(')');
  const int b = html.indexOf(hasta, a);
  return html.mid(a, b < 0 ? -1 : b - a).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
}

QString Lineas(std::initializer_list<const char*> lineas) {
  QStringList l;
  for (const char* x : lineas) l << QString::fromUtf8(x);
  return l.join(QLatin1Char('|')) + QLatin1Char('|');
}

TEST_F(SeccionesIVaVI, DISABLED_Dump) {
  Encabezado();
  Llena_Residuos_Peligrosos(B(), Clave());
  Llena_Servicios_Residuos(B(), Clave());
  Llena_Observaciones(B(), Clave());
  QFile f("/tmp/r3/dump.htm");
  f.open(QIODevice::WriteOnly);
  f.write(Genera().toUtf8());
}

TEST_F(SeccionesIVaVI, HazardousWasteKeysTransfersAndTheirSpans) {
  Encabezado();
  Llena_Residuos_Peligrosos(B(), Clave());
  const QString html = Genera();
  // Generation: number and name, the catalogue's text by category, the user's name, a key the
  // catalogue lacks printed alone; an unknown unit leaves its cell empty.
  EXPECT_TRUE(html.contains(Lineas({"<tr>", "<td>1.-Acme &amp; Hijos</td>", "<td>A1: Aceites lubricantes gastados</td>",
                                    "<td>X</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td>X</td>"})
                                .replace('|', "\r\n")));
  EXPECT_TRUE(html.contains("<td>M</td>\r\n<td>2.5</td>\r\n<td>ton</td>\r\n<td>PP,MN</td>\r\n<td>RE</td>\r\n"
                            "<td>PM-1</td>\r\n<td>CPM &lt;9&gt;</td>\r\n</tr>"));
  EXPECT_TRUE(html.contains("<td>2.-&nbsp;</td>\r\n<td>L1: Lodos de proceso</td>"));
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

TEST_F(SeccionesIVaVI, WarehousesSpanTheirStoredWastesInNumberOrder) {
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

TEST_F(SeccionesIVaVI, ClosingPagesEscapeTheTextAndAlwaysHaveACell) {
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

}  // namespace
}  // namespace zqv::pruebas
