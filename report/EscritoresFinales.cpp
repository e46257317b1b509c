#include "report/EscritoresFinales.h"

#include "platform/db/Recordset.h"

namespace zqv::report {

namespace {

// The report's first row of free texts; false when it has none.
bool Lee_Textos(ContextoReporte& ctx, QString* observaciones, QString* comentarios) {
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT obco_obs_acla, obco_com_sug FROM OBACLASUG WHERE obco_clve_sis = ? ORDER BY rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  if (hay) {
    *observaciones = Html(rs["obco_obs_acla"]);
    *comentarios = Html(rs["obco_com_sug"]);
  }
  rs.Close();
  return hay;
}

}  // namespace

void Escribe_Observaciones(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  QString observaciones, comentarios;
  Lee_Textos(ctx, &observaciones, &comentarios);
  doc.Linea(QStringLiteral("<p align='justify'><strong>OBSERVACIONES Y ACLARACIONES </strong></p>"));
  doc.Linea(QStringLiteral(
      "<p align='justify'>En el siguiente espacio incluya las observaciones o aclaraciones que se relacionen "
      "con la informaci&oacute;n proporcionada en las diferentes tablas de este formato. </p>"));
  doc.Linea(QStringLiteral(
      "<p align='justify'>Si es el caso y si dispone de esa informaci&oacute;n, indicar con qu&eacute; "
      "frecuencia se desarrollan los monitoreos perimetrales de calidad del aire (indicar el mes, el "
      "par&aacute;metro monitoreado y el resultado). Opcional. </p>"));
  doc.Linea(QStringLiteral("<table border='1'>"));
  // The bordered space is there to be written in even when the report has no text yet, so its
  // one cell is written empty rather than leaving a row without cells.
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='959'><p align='justify'>") + observaciones + QStringLiteral("</p>"));
  doc.Linea(QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(Salto_Pagina());
}

void Escribe_Comentarios(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  QString observaciones, comentarios;
  Lee_Textos(ctx, &observaciones, &comentarios);
  doc.Linea(QStringLiteral("<p><strong>COMENTARIOS Y SUGERENCIAS GENERALES</strong></p>"));
  doc.Linea(QStringLiteral("<table border='1'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='959' valign='top'><p>") + comentarios + QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
}

}  // namespace zqv::report
