/*
 * Writes the tables of Section IV as HTML lines into ctx.doc, reading from ctx.base the rows that
 * belong to the report ctx.clave. Lines go out in final order and nothing is patched afterwards,
 * so where a cell spans several rows the child rows are first gathered in memory and counted. Text
 * is turned into HTML while a row is built, and the stored cells are later written as they stand.
 * The writers share no state with one another. Two of them run their whole body through Con_Aviso;
 * in the other three an error goes straight to the caller.
 */
#include "report/EscritoresSeccion4.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

#include "platform/db/Recordset.h"
#include "report/ApoyoTablas.h"
#include "report/Catalogos.h"

namespace zqv::report {

namespace {

// The printed key of a hazardous waste: the key with the name the user gave it or, failing that,
// the catalogue's description of its category. A key the catalogue no longer holds is printed
// alone, so one stale key does not cut the table short.
QString Texto_Clave_Residuo(const QVariant& clave, const QVariant& otro, bool enCatalogo, const QVariant& categoria,
                            const QVariant& descripcion, const QVariant& tipo, const QVariant& cate) {
  // Every result starts with this text, which is already HTML, so the branches below append only
  // escaped pieces and the caller must not escape the result again.
  const QString texto = Html_O_Nbsp(clave);
  // The user's own name wins over the catalogue, even when the key is catalogued: a key K1 with
  // the name Lodos gives "K1: Lodos" and the category is never looked at. The test is for Null.
  if (!otro.isNull()) return texto + QStringLiteral(": ") + Html(otro);
  if (!enCatalogo) return texto;
  // The category selects which of the three catalogue columns holds the wording. A row with
  // category 2 and the type Solventes prints the key followed by ": Solventes". A category that
  // cannot be read as an integer, or one outside 1 to 3, falls back to the bare key.
  qint64 cat = 0;
  if (!Lee_Entero(categoria, &cat)) return texto;
  switch (cat) {
    case 1:
      return texto + QStringLiteral(": ") + Html(descripcion);
    case 2:
      return texto + QStringLiteral(": ") + Html(tipo);
    case 3:
      return texto + QStringLiteral(": ") + Html(cate);
    default:
      return texto;
  }
}

// A name and its authorisation number as one cell.
QString Nombre_Y_Numero(const QVariant& nombre, const QVariant& numero) {
  // One blank replaces the whole cell only when both values are Null. With just one of them
  // present the " Número: " label is still printed and the missing side is left to Html_O_Nbsp, so
  // a reader can see which half was not filled in.
  if (nombre.isNull() && numero.isNull()) return QStringLiteral("&nbsp;");
  return Html_O_Nbsp(nombre) + QStringLiteral(" Número: ") + Html_O_Nbsp(numero);
}

struct FilaTransferencia {
  QStringList celdas;
};

}  // namespace

// Writes two tables from one pass over the wastes. The first prints a row per waste while
// remembering its number and key text; the second walks that remembered list and hangs the yearly
// transfers on it. Both therefore list the same wastes in the same order. The order of steps
// matters: the list has to be complete, and the transfer rows loaded, before the second table's
// body begins. An error at any step leaves this function at once, with the lines written so far
// already in the document.
void Escribe_Tabla4_2_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='justify'><strong>4.2.1 REGISTRO DE GENERACION Y TRANSFERENCIA DE RESIDUOS PELIGROSOS. "
      "</strong>Esta tabla deber&aacute; ser llenada por el establecimiento que genere residuos peligrosos "
      "(menos de 10 toneladas al a&ntilde;o). El generador deber&aacute; contratar &uacute;nicamente a "
      "empresas autorizadas para el manejo de residuos peligrosos (art&iacute;culo 151 BIS de la LGEEPA y "
      "art&iacute;culo 10 del Reglamento en materia de residuos peligrosos).</p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // The header takes three rows and must add up to the 18 cells of a data row: 1 for the
  // generator, 11 for the identification, 2 for the yearly amount and 4 single columns. Adding or
  // removing a data column means changing a colspan here too.
  Escribe_Fila(doc,
               {"<td rowspan='3'> <div align='center'>Nombre y N&uacute;mero de Registro como Generador (NRG) "
                "<span class='Estilo3'>1</span></div></td>",
                "<td colspan='11'> <div align='center'>Identificaci&oacute;n del residuo </div></td>",
                "<td colspan='2' rowspan='2'> <div align='center'>Generaci&oacute;n anual del residuo </div></td>",
                "<td rowspan='3'> <div align='center'>&Aacute;rea de generaci&oacute;n <span "
                "class='Estilo3'>5 </span></div></td>",
                "<td rowspan='3'> <div align='center'>Modalidad de manejo <span class='Estilo3'>6</span> "
                "</div></td>",
                "<td rowspan='3'><div align='center'> Plan de manejo <span class='Estilo3'>6</span> </div></td>",
                "<td rowspan='3'> <div align='center'>No. de autorizaci&oacute;n y actividades de las "
                "Condiciones Particulares de Manejo <span class='Estilo3'>7</span> </div></td>"});
  // Shared by the headers of both tables. Its rowspan of 2 fits each of them, because in both the
  // key heading sits in a row that has exactly one more header row below it.
  const char* const kCeldaClave =
      "<td rowspan='2'> <div align='center'>Clave del residuo <span class='Estilo3'>2</span> </div></td>";
  // These cells fill the 11 columns announced above: 1 for the key, 9 for the hazard codes and 1
  // for M. The key and M reach down into the third header row, so that row supplies just the nine
  // letters and the two amount headings.
  Escribe_Fila(doc, {kCeldaClave,
                     "<td colspan='9'> <div align='center'>C&oacute;digo de Peligrosidad de los Residuos (CPR) "
                     "3&ordf;  </div></td>",
                     "<td rowspan='2'> M <span class='Estilo3'>3b</span> </td>"});
  doc.Linea(QStringLiteral("<tr>"));
  // The order of these letters has to match the order of the columns read for the marks in the
  // data loop, since nothing but position ties a mark to its heading.
  for (const char* letra : {"C", "R", "E", "T", "Te", "Th", "Tt", "I", "B"})
    doc.Linea(QStringLiteral("<td rowspan='1'><div align='center'>%1</div></td>").arg(QLatin1String(letra)));
  doc.Linea(QStringLiteral(
      "<td rowspan='1'><div align='center'> Cantidad <span class='Estilo3'>4</span> </div></td>"));
  doc.Linea(QStringLiteral("<td rowspan='1'> <div align='center'>Unidad<span class='Estilo3'>4</span> </div></td>"));
  doc.Linea(QStringLiteral("</tr>"));

  // Built once, ahead of the row loops, and used for the units of both tables.
  const Unidades unidades(ctx.base);
  // What the second table needs to know of a waste: the number that links it to its transfers and
  // the key text, already in HTML.
  struct Residuo {
    qint64 numero;
    QString clave;
  };
  std::vector<Residuo> residuos;
  {
    // The left join keeps wastes whose key the catalogue does not hold. For those cat_id comes
    // back Null while gmrp_id_rp still has its value, and that difference is how the key text
    // learns whether the catalogue columns can be used.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT g.*, c.ctrp_id_rp AS cat_id, c.ctrp_cat, c.ctrp_desc_rp, c.ctrp_tipo_res, "
                       "c.ctrp_cate FROM GEMAREPE g LEFT JOIN CATRP c ON c.ctrp_id_rp = g.gmrp_id_rp "
                       "WHERE g.gmrp_clve_sis = ? ORDER BY g.gmrp_clve"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 numero = -1;
      // The result is not tested, so a waste whose number cannot be read is still printed here and
      // still gets its place in the second table.
      Lee_Entero(rs["gmrp_clve"], &numero);
      const QString clave =
          Texto_Clave_Residuo(rs["gmrp_id_rp"], rs["gmrp_otro_cvre"], !rs["cat_id"].isNull(), rs["ctrp_cat"],
                              rs["ctrp_desc_rp"], rs["ctrp_tipo_res"], rs["ctrp_cate"]);
      // Stored in reading order, that is by gmrp_clve. The second table depends on this order and
      // does no sorting of its own.
      residuos.push_back({numero, clave});
      doc.Linea(QStringLiteral("<tr>"));
      // The column's heading asks for the generator's name and its registration number; the form
      // keeps them apart, and the number follows the name on a line of its own.
      QString generador = Html(rs["gmrp_clve"]) + QStringLiteral(".-") + Html_O_Nbsp(rs["gmrp_nrg_nomb"]);
      // A number made of blanks counts as missing and adds no second line. The trimmed copy serves
      // for the test alone; the text printed is the stored one, escaped.
      if (const QString nrg = Texto_Valor(rs["gmrp_nrg_num"]); !nrg.trimmed().isEmpty())
        generador += QStringLiteral("<br>NRG: ") + Escapa_Html(nrg);
      // The text already contains a line break tag and escaped values, so it goes into the cell as
      // finished HTML. Escaping it again would print the tag as text.
      doc.Linea(Celda(generador));
      doc.Linea(Celda(clave));
      // Eleven columns in one loop: the nine hazard marks in the order of the header letters, then
      // the mixture mark under M, and last gmrp_cagc, which is the amount and not a mark. The unit
      // follows separately because it goes through the unit lookup.
      for (const char* marca : {"gmrp_corr", "gmrp_reac", "gmrp_expl", "gmrp_toxi", "gmrp_te", "gmrp_th",
                                "gmrp_tt", "gmrp_infl", "gmrp_biol", "gmrp_mezc", "gmrp_cagc"})
        doc.Linea(Celda(Html_O_Nbsp(rs[marca])));
      doc.Linea(Celda(Escapa_Html(unidades.Abreviatura(rs["gmrp_cagu"]))));
      for (const char* columna : {"gmrp_areas", "gmrp_mm", "gmrp_pm", "gmrp_naut"})
        doc.Linea(Celda(Html_O_Nbsp(rs[columna])));
      doc.Linea(QStringLiteral("</tr>"));
    }
    rs.Close();
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<p> </p>"));

  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // This table is 8 columns wide: the key, three for the yearly transfer and four for the
  // companies. The seven cells after the key are the ones each transfer row supplies below.
  Escribe_Fila(doc, {"<td colspan='8' rowspan='1'> <div align='center'>Transferencia de residuos peligroso "
                     "generados  </div></td>"});
  Escribe_Fila(doc, {kCeldaClave,
                     "<td colspan='3'> <div align='center'>Transferencia anual de residuos  </div></td>",
                     "<td rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n del transportista "
                     "(1) <span class='Estilo3'>10</span> </div></td>",
                     "<td rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n del centro de "
                     "acopio <span class='Estilo3'>11</span> </div></td>",
                     "<td rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n del transportista "
                     "(2) <span class='Estilo3'>12</span> </div></td>",
                     "<td rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n de la empresa "
                     "prestadora de servicios para manejo de residuos peligrosos o de la empresa exportadora. "
                     "(Domicilio, Municipio, Estado y Pa&iacute;s) <span class='Estilo3'>13 </span></div></td>"});
  Escribe_Fila(doc, {"<td> <div align='center'>Cantidad <span class='Estilo3'>8</span> </div></td>",
                     "<td> <div align='center'>Unidad<span class='Estilo3'>8</span> </div></td>",
                     "<td> <div align='center'>A&ntilde;o de generaci&oacute;n <span class='Estilo3'>9</span> "
                     "</div></td>"});

  // Every transfer row of the report in one read, grouped by waste.
  QSet<qint64> conTransferencias;
  {
    // Collects the numbers of the wastes that have at least one row in TRANREPE. It is read apart
    // from the yearly rows because those can exist without a transfer: the join below keeps them,
    // and this set then decides whether they may be printed.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT DISTINCT trrp_clve_gmrp FROM TRANREPE WHERE trrp_clve_sis = ?"), {ctx.clave},
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 n = 0;
      // Numbers that cannot be read are left out, so they cannot make a waste count as
      // transferred.
      if (Lee_Entero(rs.Fields(0).Value(), &n)) conTransferencias.insert(n);
    }
    rs.Close();
  }
  // Finished cells by waste number, one inner list for each yearly row. The hash has no order of
  // its own, which does no harm: wastes are visited through the residuos list, and within a waste
  // the rows keep the order in which the query delivered them.
  QHash<qint64, std::vector<QStringList>> filas;
  {
    // The yearly rows lead and everything else is joined to the left, so a year whose transfer,
    // state or municipality is missing still yields a row, with Nulls in those columns. The
    // transfer is matched on report, waste and transfer number together; dropping one of the three
    // would multiply the yearly rows. Sorting by waste, transfer and year keeps the years of one
    // transfer next to each other.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral(
            "SELECT a.agen_clve_gmrp, a.agen_cant, a.agen_unid, a.agen_anio, t.trrp_nom_tran, t.trrp_naut_tran, "
            "t.trrp_nom_acop, t.trrp_naut_acop, t.trrp_nom_tran2, t.trrp_naut_tran2, t.trrp_nom_trat, "
            "t.trrp_naut_trat, t.trrp_domi, t.trrp_pais, e.ctef_nomb, m.ctdm_nomb "
            "FROM ANIOGEN a LEFT JOIN TRANREPE t ON t.trrp_clve_sis = a.agen_clve_sis AND "
            "t.trrp_clve_gmrp = a.agen_clve_gmrp AND t.trrp_clve = a.agen_clve_trrp "
            "LEFT JOIN CATENFED e ON e.ctef_id = t.trrp_enfe LEFT JOIN CATDELMN m ON m.ctdm_id = t.trrp_dlmn "
            "WHERE a.agen_clve_sis = ? ORDER BY a.agen_clve_gmrp, a.agen_clve_trrp, a.agen_anio"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 n = 0;
      // A row without a readable waste number cannot be attached to any waste, so it is passed
      // over.
      if (!Lee_Entero(rs["agen_clve_gmrp"], &n)) continue;
      // Seven cells are added in the order of the header: amount, unit, year, first carrier,
      // collection centre, second carrier and receiving company. The writing loop relies on that
      // count and order.
      QStringList c;
      c << Celda(Html_O_Nbsp(rs["agen_cant"]));
      if (rs["agen_unid"].isNull()) {
        c << Celda(QStringLiteral("&nbsp;"));
      } else {
        const QString abre = unidades.Abreviatura(rs["agen_unid"]);
        // A unit for which the lookup gives no abbreviation gets the same blank as a Null unit, so
        // the cell is never left without content.
        c << Celda(abre.isEmpty() ? QStringLiteral("&nbsp;") : Escapa_Html(abre));
      }
      c << Celda(Html_O_Nbsp(rs["agen_anio"]));
      c << Celda(Nombre_Y_Numero(rs["trrp_nom_tran"], rs["trrp_naut_tran"]));
      c << Celda(Nombre_Y_Numero(rs["trrp_nom_acop"], rs["trrp_naut_acop"]));
      // The second carrier follows a stricter rule than the two cells before it: both name and
      // number must have text, otherwise the cell is blank. A name without a number is printed for
      // the first carrier but not for this one.
      const QString nombre2 = Texto_Valor(rs["trrp_nom_tran2"]), numero2 = Texto_Valor(rs["trrp_naut_tran2"]);
      c << Celda(!nombre2.isEmpty() && !numero2.isEmpty()
                     ? Escapa_Html(nombre2) + QStringLiteral(" Número: ") + Escapa_Html(numero2)
                     : QStringLiteral("&nbsp;"));
      QString empresa;
      // Adds one labelled piece to the company cell, or nothing when the value has no text, so no
      // label is left standing alone. The label is decoded as UTF-8 because "Número" and "País"
      // contain accented letters; the closing mark is plain ASCII and needs no decoding.
      const auto parte = [&](const char* rotulo, const QVariant& valor, const char* fin) {
        const QString v = Texto_Valor(valor);
        if (!v.isEmpty()) empresa += QString::fromUtf8(rotulo) + Escapa_Html(v) + QLatin1String(fin);
      };
      parte("Nombre: ", rs["trrp_nom_trat"], ",");
      parte(" Número: ", rs["trrp_naut_trat"], ",");
      parte(" Domicilio: ", rs["trrp_domi"], ",");
      parte(" País: ", rs["trrp_pais"], ",");
      // The state and municipality print their catalogue names, and the municipality is considered
      // only when the state was found. With a name A, a number 5, a state B and a municipality C
      // the cell reads "Nombre: A, Número: 5, Estado: B, Municipio: C."
      if (!rs["ctef_nomb"].isNull()) {
        empresa += QStringLiteral(" Estado: ") + Html(rs["ctef_nomb"]) + QLatin1Char(',');
        if (!rs["ctdm_nomb"].isNull())
          empresa += QStringLiteral(" Municipio: ") + Html(rs["ctdm_nomb"]) + QLatin1Char('.');
      }
      c << Celda(empresa.isEmpty() ? QStringLiteral("&nbsp;") : empresa);
      // The first use of a waste number creates its empty list, so no separate test for a new
      // waste is needed.
      filas[n].push_back(c);
    }
    rs.Close();
  }

  for (const Residuo& r : residuos) {
    // Decides whether the yearly rows count at all. A waste with two rows in ANIOGEN but none in
    // TRANREPE takes the blank branch, and its two rows are ignored.
    const bool transfiere = conTransferencias.contains(r.numero);
    const std::vector<QStringList> vacio;
    // constFind leaves the hash untouched when the number is absent, whereas operator[] would
    // insert an empty list for it.
    const auto it = filas.constFind(r.numero);
    // Both sides of the choice are const lists, so this binds to the existing one without copying
    // its rows. The empty list is declared first in the same scope and therefore outlives the
    // reference.
    const std::vector<QStringList>& suyas = transfiere && it != filas.constEnd() ? *it : vacio;
    // The span counts the rows actually written, so year rows of a waste without transfers
    // cannot stretch its key over the next waste's rows.
    const qsizetype span = suyas.empty() ? 1 : qsizetype(suyas.size());
    doc.Linea(QStringLiteral("<tr>"));
    // The key is appended after arg has filled in the span, so a percent sign inside the key text
    // is never taken for a placeholder. A waste with three yearly rows gets rowspan 3, and its
    // second and third rows then start directly with the amount.
    doc.Linea(QStringLiteral("<td rowspan='%1'>").arg(span) + r.clave + QStringLiteral("</td>"));
    if (!transfiere) {
      // Seven blanks for the three transfer columns and the four company columns, so the row keeps
      // the full width of 8.
      for (int i = 0; i < 7; ++i) doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
      doc.Linea(QStringLiteral("</tr>"));
      continue;
    }
    if (suyas.empty()) {
      doc.Linea(QStringLiteral("</tr>"));
      continue;
    }
    for (size_t i = 0; i < suyas.size(); ++i) {
      // The row that holds the key cell is already open, so the first set of cells continues it
      // and only the later ones open a row. Each pass closes its own row.
      if (i > 0) doc.Linea(QStringLiteral("<tr>"));
      for (const QString& celda : suyas[i]) doc.Linea(celda);
      doc.Linea(QStringLiteral("</tr>"));
    }
  }
  doc.Linea(QStringLiteral("</table>"));

  // The notes sit in a single cell of a table of their own; the row, cell and table opened here
  // stay open until the line after the notes.
  doc.Linea(QStringLiteral("<table width='1226'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 El generador de residuos peligrosos deber&aacute; de reportar el N&uacute;mero de Registro como "
       "Generador (NRG). El establecimiento subcontratado (prestador de servicios) anotar&aacute; en esta "
       "columna el nombre y el NRG de las empresas a las que prest&oacute; el servicio durante el a&ntilde;o "
       "calendario anterior.",
       "2 Anotar la clave de identificaci&oacute;n del residuo peligroso de acuerdo a la Tabla 4.9 a y Tabla "
       "4.9 b del cat&aacute;logo de claves del instructivo. Si el residuo no est&aacute; listado en ellas, "
       "anotar la clave gen&eacute;rica de la Tabla 4.9 c.",
       "3a Cuando el residuo est&eacute; incluido solamente en la Tabla 4.9 c indicar con una X sus "
       "caracter&iacute;sticas de peligrosidad por sus iniciales: corrosividad (C), reactividad (R), "
       "explosividad (E), toxicidad (T), toxicidad ambiental (Te), toxicidad aguda (Th), toxicidad "
       "cr&oacute;nica (Tt), inflamabilidad (I) y biol&oacute;gico-infeccioso (B).",
       "3b Cuando se trate de una mezcla de residuos peligrosos de los listados 3 y 4 de la norma de "
       "residuos "
       "peligrosos, se tomar&aacute; la caracter&iacute;stica del residuo de mayor volumen y a su "
       "c&oacute;digo "
       "de peligrosidad se le agregar&aacute; la letra M.",
       "4 La cantidad anual generada de residuos peligrosos se reportar&aacute; en unidades de masa: "
       "kg/a&ntilde;o (kilogramos/a&ntilde;o) o ton/a&ntilde;o (toneladas/a&ntilde;o).",
       "5 Indicar si el residuo peligroso fue generado en el &aacute;rea de: transporte de insumos (TI), "
       "almacenamiento de materias primas (AMP), proceso productivo (PP), almacenamiento de producto (PR), "
       "transporte de producto (TP), descarga de producto (DES), servicios auxiliares (SAX), mantenimiento "
       "(MN) "
       "u otros (O), especific&aacute;ndolo.",
       "6 Anote la clave de la Tabla 4.10 del Instructivo que corresponda a la modalidad de manejo, o el "
       "n&uacute;mero de registro del plan de manejo, el cual puede comprender varios residuos.",
       "7 Anote el N&uacute;mero de autorizaci&oacute;n y las actividades de las Condiciones Particulares de "
       "Manejo, establecidas a la empresa generadora de residuos peligrosos.",
       "8 La cantidad anual transferida de residuos peligrosos se reportar&aacute; en unidades de masa: "
       "kg/a&ntilde;o (kilogramos/a&ntilde;o) o ton/a&ntilde;o (toneladas/a&ntilde;o).",
       "9 Si la transferencia del residuo peligroso no se llev&oacute; a cabo en el mismo a&ntilde;o en que "
       "fue "
       "generado, anote el a&ntilde;o de generaci&oacute;n y cero como cantidad generada; si una "
       "transferencia "
       "comprende varios a&ntilde;os de generaci&oacute;n, anote la cantidad de cada a&ntilde;o.",
       "10 Anote el Nombre y n&uacute;mero de autorizaci&oacute;n para empresas prestadoras de servicio para "
       "la "
       "recolecci&oacute;n y transporte otorgada por la autoridad ambiental.",
       "11 Anote el Nombre y n&uacute;mero de autorizaci&oacute;n para el Centro de acopio.",
       "12 Si sus residuos peligrosos son transportados por una segunda empresa transportista despu&eacute;s "
       "del "
       "centro de acopio, anote su nombre y n&uacute;mero de autorizaci&oacute;n.",
       "13 Anote el Nombre y n&uacute;mero de autorizaci&oacute;n de la empresa prestadora de servicios para "
       "el "
       "manejo, o de la empresa exportadora con el pa&iacute;s de destino; en Condiciones Particulares de "
       "Manejo, el nombre de la empresa que recibe el residuo."});
  doc.Linea(QStringLiteral("</td></tr></table>"));
}

// Prints one block for each row of CARALMAC, with the wastes kept in that warehouse beside it.
// Three levels are read from the innermost outwards: the storage forms, then the wastes, which
// absorb their forms as finished text, and last the warehouses, which drive the output. Reading in
// that order replaces a query per waste and per warehouse. A waste whose warehouse number has no
// row in CARALMAC is loaded but not printed.
void Escribe_Tabla4_2_2(ContextoReporte& ctx) {
  // The whole body is handed over as a function that captures by reference. It uses ctx and its
  // own locals, so nothing from it is needed after Con_Aviso returns.
  Con_Aviso(ctx, QString(), [&] {
    DocumentoReporte& doc = ctx.doc;
    doc.Linea(QStringLiteral(
        "<p align='justify'> <strong>4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO. "
        "</strong> Registro de las caracter&iacute;sticas del almacenamiento, las cantidades de residuos "
        "peligrosos almacenados y su tiempo de almacenamiento </p>"));
    doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
    // The groups add up to 12 columns: the warehouse number, two for the type, three for the
    // features and six for the stored waste. The first six come from the warehouse row and the
    // last six from the waste rows.
    Escribe_Fila(doc, {"<td width='76' rowspan='2'> <div align='center'>N&deg; de almac&eacute;n</div></td>",
                       "<td colspan='2'> <div align='center'>Tipo de <br> almacenamiento <span class='Estilo3'>1 "
                       "</span></div></td>",
                       "<td colspan='3'> <div align='center'>Caracter&iacute;sticas del almac&eacute;n <span "
                       "class='Estilo3'>2</span></div></td>",
                       "<td colspan='6'> <div align='center'>Residuos peligrosos almacenados</div></td>"});
    Escribe_Fila(doc, {"<td width='72'> Bajo techo</td>", "<td width='69'> Intemperie</td>",
                       "<td width='40'> Local</td>", "<td width='67'> Ventilaci&oacute;n</td>",
                       "<td width='68'> Iluminaci&oacute;n</td>",
                       "<td width='143'> <div align='center'>Clave de identificaci&oacute;n del residuo <span "
                       "class='Estilo3'>3</span></div></td>",
                       "<td width='87'> <div align='center'>Cantidad anual <span class='Estilo3'>4</span></div></td>",
                       "<td width='68'> <div align='center'>Unidad <span class='Estilo3'>6 </span></div></td>",
                       "<td width='118'> <div align='center'>Forma de almacenamiento <span class='Estilo3'>7 "
                       "</span></div></td>",
                       "<td width='123'> <div align='center'>Tiempo m&aacute;ximo de almacenamiento <span "
                       "class='Estilo3'>7 </span></div></td>",
                       "<td width='220'> <div align='center'>Oficio y fecha de pr&oacute;rroga <span "
                       "class='Estilo3'>8</span></div></td>"});

    const Unidades unidades(ctx.base);
    // Gives every warehouse number a usable hash key: Null and unreadable values both become 0. It
    // is applied to all three tables alike, so wastes without a warehouse number meet the
    // warehouse row that has none either. Changing it for one table alone would break that match.
    const auto almacen = [](const QVariant& v) {
      qint64 n = 0;
      return v.isNull() || !Lee_Entero(v, &n) ? qint64(0) : n;
    };
    // Joins warehouse and waste number into one key. The slash keeps different pairs apart:
    // warehouse 1 with waste 12 gives "1/12" and warehouse 11 with waste 2 gives "11/2", while
    // without it both would be "112".
    const auto claveForma = [](qint64 nalm, qint64 garp) {
      return QString::number(nalm) + QLatin1Char('/') + QString::number(garp);
    };
    // Storage forms and stored wastes of the whole report, each read once.
    QHash<QString, QStringList> formas;
    {
      // The sort fixes the order in which the forms of one waste appear in its cell, and rowid
      // settles ties between rows with equal keys.
      auto rs = ctx.base.OpenRecordset(
          QStringLiteral("SELECT farp_nalm, farp_garp_clve, farp_clve, farp_otro FROM FORALREPE WHERE "
                         "farp_clve_sis = ? ORDER BY farp_nalm, farp_garp_clve, farp_clve, rowid"),
          {ctx.clave}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        qint64 garp = 0;
        // A form without a readable waste number belongs to no waste and is dropped here; the
        // warehouse number gets no such test because it falls back to 0.
        if (!Lee_Entero(rs["farp_garp_clve"], &garp)) continue;
        QString forma = Texto_Valor(rs["farp_clve"]);
        const QString otro = Texto_Valor(rs["farp_otro"]);
        // The free text follows the code after a colon, so the code OF with the text caja becomes
        // "OF:caja". The pair is escaped as one piece when it is stored, and the cell below adds
        // no further escaping.
        if (!otro.isEmpty()) forma += QLatin1Char(':') + otro;
        formas[claveForma(almacen(rs["farp_nalm"]), garp)].append(Escapa_Html(forma));
      }
      rs.Close();
    }
    // Finished cells of the stored wastes, grouped by the normalised warehouse number. Forms must
    // be complete before this is filled, because each waste takes its form list while its cells
    // are being built.
    QHash<qint64, std::vector<QStringList>> guardados;
    {
      auto rs = ctx.base.OpenRecordset(
          QStringLiteral("SELECT * FROM GENALREP WHERE garp_clve_sis = ? ORDER BY garp_nalm, garp_clve, rowid"),
          {ctx.clave}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 nalm = almacen(rs["garp_nalm"]);
        qint64 garp = -1;
        // Remembers whether the number could be read. Without it the waste is still listed, but
        // the lookup of its forms is skipped and that cell is left empty.
        const bool conNumero = Lee_Entero(rs["garp_clve"], &garp);
        const auto centrada = [](const QString& v) {
          return QStringLiteral("<td><div align='center'>") + v + QStringLiteral("</div></td>");
        };
        QString clave = Html_O_Nbsp(rs["garp_id_rp"]);
        if (!rs["garp_otro_o"].isNull()) clave += QLatin1Char(':') + Html(rs["garp_otro_o"]);
        const QString ofic = Texto_Valor(rs["garp_ofic"]);
        const QString oficio = ofic.isEmpty() ? QString() : QStringLiteral("Oficio: ") + Escapa_Html(ofic) + ',';
        // The date part is always present, as a date or as a blank, while the office number
        // disappears completely when it has no text. Number 7 without a date gives "Oficio: 7, "
        // followed by the blank.
        const QString fecha = rs["garp_fech"].isNull() ? QStringLiteral("&nbsp;")
                                                       : QStringLiteral("Fecha: ") + Html(rs["garp_fech"]);
        QStringList c;
        // Six cells, matching the six columns of stored waste. The last one also carries the tag
        // that closes the table row, so whoever writes this list must not close the row again. A
        // cell added after it would fall outside the row.
        c << Celda(clave) << centrada(Html_O_Nbsp(rs["garp_cant"]))
          << centrada(Escapa_Html(unidades.Abreviatura(rs["garp_unid"])))
          << centrada(conNumero ? Une_Items(formas.value(claveForma(nalm, garp))) : QString())
          << centrada(Html_O_Nbsp(rs["garp_prdo"]))
          << QStringLiteral("<td><div align='center'>") + oficio + QLatin1Char(' ') + fecha +
                 QStringLiteral("</div></td></tr>");
        guardados[nalm].push_back(c);
      }
      rs.Close();
    }

    // The warehouses decide what is printed and in which order. If two rows carry the same number,
    // each of them gets the full list of wastes for that number.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM CARALMAC WHERE caal_clve_sis = ? ORDER BY caal_nalm, rowid"), {ctx.clave},
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // The number is normalised exactly as it was when the wastes were grouped; looking it up
      // with the raw value would miss the wastes filed under 0.
      const auto it = guardados.constFind(almacen(rs["caal_nalm"]));
      const std::vector<QStringList> vacio;
      const std::vector<QStringList>& suyos = it == guardados.constEnd() ? vacio : *it;
      // A warehouse without wastes still takes up one row, hence a span of at least 1. With four
      // wastes the six warehouse cells span four rows and the waste cells fill the remaining six
      // columns of each.
      const qsizetype span = suyos.empty() ? 1 : qsizetype(suyos.size());
      // Writes one warehouse cell with the common span. All six cells before the wastes have to go
      // through it; one with a different span would shift the columns of the following rows.
      const auto celda = [&](const QString& v) {
        doc.Linea(QStringLiteral("<td rowspan='%1'><div align='center'>").arg(span) + v +
                  QStringLiteral("</div></td>"));
      };
      doc.Linea(QStringLiteral("<tr>"));
      celda(Html_O_Nbsp(rs["caal_nalm"]));
      // Upper-casing makes "bj" count as "BJ". The two columns exclude each other, and a type that
      // is neither of the two codes leaves both blank.
      const QString tipo = Texto_Valor(rs["caal_tial"]).toUpper();
      celda(tipo == QLatin1String("BJ") ? QStringLiteral("X") : QStringLiteral("&nbsp;"));
      celda(tipo == QLatin1String("IT") ? QStringLiteral("X") : QStringLiteral("&nbsp;"));
      celda(Html_O_Nbsp(rs["caal_cval"]));
      celda(Html_O_Nbsp(rs["caal_cvav"]));
      celda(Html_O_Nbsp(rs["caal_cvai"]));
      // Nothing stored: six blanks complete the 12 columns, and the row is closed here because no
      // waste cell is there to close it.
      if (suyos.empty()) {
        for (int i = 0; i < 6; ++i) doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
        doc.Linea(QStringLiteral("</tr>"));
        continue;
      }
      for (size_t i = 0; i < suyos.size(); ++i) {
        // The first waste continues the row opened for the warehouse, and each later one opens its
        // own. No closing tag is written in this loop, since the last cell of every waste brings
        // it.
        if (i > 0) doc.Linea(QStringLiteral("<tr>"));
        for (const QString& c : suyos[i]) doc.Linea(c);
      }
    }
    rs.Close();
    doc.Linea(QStringLiteral("</table>"));

    doc.Linea(QStringLiteral("<table width='1226'><tr><td>"));
    Escribe_Notas(
        doc, kNotaJustificada,
        {"1 Marcar con una X la columna correspondiente al tipo de almacenamiento.",
         "2 Indicar si el local es cerrado (LC) o abierto (LA); si la ventilaci&oacute;n es natural (VN) o "
         "forzada "
         "(VF) y si la iluminaci&oacute;n es natural (IN) o a prueba de explosiones (NE).",
         "3 Anotar la clave de identificaci&oacute;n del residuo peligroso de acuerdo a la Tabla 4.9 a y "
         "Tabla "
         "4.9 b del cat&aacute;logo de claves del instructivo. Si el residuo no est&aacute; listado en "
         "ellas, "
         "anotar la clave de la Tabla 4.9 c que corresponda a su nombre gen&eacute;rico.",
         "4 Reportar la cantidad total anual del residuo peligroso almacenado previamente identificado.",
         "5 La cantidad anual de residuos peligrosos almacenados se reportar&aacute; en unidades de masa: "
         "kg/a&ntilde;o (kilogramos/a&ntilde;o) o ton/a&ntilde;o (toneladas/a&ntilde;o).",
         "6 Indicar si la forma de almacenamiento es a granel (GR) (no permitido en &aacute;reas abiertas "
         "sin "
         "techo o cuando el residuo genere lixiviados), en contenedor met&aacute;lico (CM), contenedor de "
         "pl&aacute;stico (CP), bolsa de pl&aacute;stico (BP), contenedores de cart&oacute;n (CC), "
         "s&uacute;per sacos (SU) u otras formas (OF), especific&aacute;ndolas en el mismo espacio. Puede "
         "indicar m&aacute;s de una clave.",
         "7 Tiempo m&aacute;ximo que permanece un lote del residuo en el almac&eacute;n temporal de residuos "
         "peligrosos, expresado en d&iacute;as."});
    // This line finishes the last note and at the same time closes the cell, row and table opened
    // before the notes. Moving the note into the list above would leave those tags without a
    // closing line.
    doc.Linea(
        QLatin1String(kNotaJustificada) +
        QStringLiteral("8 Indicar el N&uacute;mero de Oficio y fecha de expedici&oacute;n de la "
                       "pr&oacute;rroga otorgada para almacenar por m&aacute;s de 6 meses (180 d&iacute;as) "
                       "los residuos peligrosos indicados. </p></td></tr></table>"));
    doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
  });
}

namespace {

// "Nombre: name; " and "Número: number." with "&nbsp;" for the part that is missing.
QString Nombre_Punto_Numero(const QVariant& nombre, const QVariant& numero) {
  // The two halves are decided independently, so the mark after the name goes away together with
  // the name. Name A and number 12 give "Nombre: A; Número: 12." and a Null name gives
  // "&nbsp;Número: 12." Both are printed through Html, so the result is ready for a cell.
  return (nombre.isNull() ? QStringLiteral("&nbsp;") : QStringLiteral("Nombre: ") + Html(nombre) + QStringLiteral("; ")) +
         (numero.isNull() ? QStringLiteral("&nbsp;") : QStringLiteral("Número: ") + Html(numero) + QLatin1Char('.'));
}

// "[label: value]" when the value is neither Null nor empty.
QString Corchete(const char* rotulo, const QString& valor) {
  // Takes raw text and escapes it here. Since an empty value yields nothing at all, callers can
  // simply chain several calls: A1 as NRG, no NRA and 7 as RUPA give "[NRG: A1][RUPA: 7]". The
  // label is read as UTF-8 because one of those in use has an accent.
  return valor.isEmpty() ? QString() : QLatin1Char('[') + QString::fromUtf8(rotulo) + QStringLiteral(": ") + Escapa_Html(valor) + QLatin1Char(']');
}

// One row of MANRP turned into ready HTML. It is printed in two places: the identification table
// uses the waste, its marks and the generator, and the handling table uses the waste again with
// the remaining fields. Keeping both halves together lets a single read serve the two tables.
struct ResiduoManejado {
  QString residuo;
  // Ten entries in the order of the header: the nine hazard letters and then the mixture mark.
  QStringList marcas;
  QString generador;
  QString transporte, modalidad, cantidad, unidad, destino;
};

}  // namespace

// Prints a short heading with the first modality, then two tables that run over the same
// modalities and the same wastes. Modalities come from EMPMANRP and wastes from MANRP, and they
// are matched in memory by the modality key. Both lists are complete before the first table
// starts, and neither changes afterwards; the references handed out by residuosDe depend on that.
void Escribe_Tabla4_3(ContextoReporte& ctx) {
  Con_Aviso(ctx, QString(), [&] {
    DocumentoReporte& doc = ctx.doc;
    doc.Linea(QStringLiteral(
        "<p align='justify'><strong>4.3 MANEJO DE RESIDUOS PELIGROSOS. </strong>Esta tabla deber&aacute; ser "
        "elaborada solamente por empresas subcontratadas (prestadoras de servicios) a las que se les "
        "transfirieron residuos peligrosos para su recolecci&oacute;n y transporte, acopio, re&uacute;so, "
        "co-procesamiento, reciclaje, tratamiento (incluyendo la inyecci&oacute;n a pozo profundo), "
        "incineraci&oacute;n o disposici&oacute;n final.</p>"));

    // The key stays a QVariant so that Null can still be told from an empty text when the wastes
    // are looked up.
    struct Modalidad {
      QVariant clave;
      QString actividad;
    };
    std::vector<Modalidad> modalidades;
    QVariant primeraClave, primeraAut;
    {
      // Rows follow rowid, and that decides which modality is the first one. The left join keeps a
      // modality that has no description in the catalogue; its activity text is then whatever
      // Texto_Valor gives for Null.
      auto rs = ctx.base.OpenRecordset(
          QStringLiteral("SELECT e.empr_moma, e.empr_naut, c.ctmm_desc FROM EMPMANRP e LEFT JOIN CATTMOMA c ON "
                         "c.ctmm_clve = e.empr_moma WHERE e.empr_clve_sis = ? ORDER BY e.rowid"),
          {ctx.clave}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        // Only the first row supplies the key and authorisation number of the heading. The test
        // works because it comes before the push_back below; after it, the list would never be
        // empty.
        if (modalidades.empty()) {
          primeraClave = rs["empr_moma"];
          primeraAut = rs["empr_naut"];
        }
        modalidades.push_back({rs["empr_moma"], Texto_Valor(rs["ctmm_desc"])});
      }
      rs.Close();
    }
    doc.Linea(QStringLiteral("<div align='center'>"));
    doc.Linea(QStringLiteral("<table cellspacing='0' cellpadding='0'>"));
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td valign='bottom'><p>Modalidad de manejo: </p>      </td>"));
    const QString etiquetaAut = QStringLiteral("<td valign='bottom'><p>No. de autorizaci&oacute;n:   </p>      </td>");
    // Later modalities do not appear in this heading, only in the activity column of the table.
    // With no modality the same cells are written blank, which keeps the heading's layout.
    if (!modalidades.empty()) {
      doc.Linea(QStringLiteral("<td width='140' valign='bottom'><p><strong>") + Html(primeraClave) +
                QStringLiteral("</strong></p></td>"));
      doc.Linea(etiquetaAut);
      doc.Linea(QStringLiteral("<td width='207' valign='bottom'><p><strong>") + Html(primeraAut) +
                QStringLiteral("</strong></p></td>"));
    } else {
      doc.Linea(QStringLiteral("<td width='140' valign='bottom'>&nbsp;</td>"));
      doc.Linea(etiquetaAut);
      doc.Linea(QStringLiteral("<td width='207' valign='bottom'>&nbsp;</td>"));
    }
    doc.Linea(QStringLiteral("</tr>"));
    doc.Linea(QStringLiteral("</table>"));
    doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
    doc.Linea(QStringLiteral("</div>"));

    // The wastes of every modality in one read, grouped by the modality key as the database
    // compares it.
    const Unidades unidades(ctx.base);
    QHash<QString, std::vector<ResiduoManejado>> porModalidad;
    {
      auto rs = ctx.base.OpenRecordset(
          QStringLiteral("SELECT * FROM MANRP WHERE manr_clve_sis = ? ORDER BY rowid"), {ctx.clave},
          db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        // A waste without a modality key cannot be placed under any activity, so it is left out of
        // both tables.
        if (rs["manr_empr_moma"].isNull()) continue;
        ResiduoManejado r;
        if (!rs["manr_nrg"].isNull()) r.generador += QStringLiteral("NRG: ") + Html(rs["manr_nrg"]);
        if (!rs["manr_nra"].isNull()) r.generador += QStringLiteral("NRA: ") + Html(rs["manr_nra"]);
        if (!rs["manr_rupa"].isNull()) r.generador += QStringLiteral("RUPA: ") + Html(rs["manr_rupa"]);
        r.residuo = Html_O_Nbsp(rs["manr_id_rp"]);
        if (!rs["manr_otro_res"].isNull()) r.residuo += QLatin1Char(':') + Html(rs["manr_otro_res"]);
        for (const char* m : {"manr_c", "manr_r", "manr_e", "manr_t", "manr_te", "manr_th", "manr_tt", "manr_i",
                              "manr_b", "manr_mezc"})
          r.marcas << Html_O_Nbsp(rs[m]);
        r.transporte = Nombre_Punto_Numero(rs["manr_nom_tran"], rs["manr_naut_tran"]);
        r.modalidad = Html_O_Nbsp(rs["manr_moda"]);
        r.cantidad = Html_O_Nbsp(rs["manr_cant"]);
        r.unidad = Escapa_Html(unidades.Abreviatura(rs["manr_unid"]));
        r.destino = Nombre_Punto_Numero(rs["manr_nom_defi"], rs["manr_naut_defi"]);
        // Folding the case files "a1" and "A1" under one entry. The lookup below folds in the same
        // way; if only one side did, wastes whose key differs in case would vanish from the
        // tables.
        porModalidad[Texto_Valor(rs["manr_empr_moma"]).toCaseFolded()].push_back(r);
      }
      rs.Close();
    }
    const std::vector<ResiduoManejado> ninguno;
    // Returns a reference to the stored list or to the shared empty one, never a copy; the
    // explicit return type is what keeps it a reference. Two modalities with the same key receive
    // the same wastes, and a Null key receives none.
    const auto residuosDe = [&](const Modalidad& m) -> const std::vector<ResiduoManejado>& {
      if (m.clave.isNull()) return ninguno;
      const auto it = porModalidad.constFind(Texto_Valor(m.clave).toCaseFolded());
      return it == porModalidad.constEnd() ? ninguno : *it;
    };

    // Used in the headers of both tables. Its rowspan of 2 suits each, as one more header row
    // follows it in both.
    const char* const kCeldaClave =
        "<td width='152' rowspan='2'> <div align='center'>Clave de identificaci&oacute;n del residuo <span "
        "class='Estilo3'>2</span></div></td>";
    doc.Linea(QStringLiteral("<table width='100%' border='1'><tr>"));
    doc.Linea(QStringLiteral(
        "<td width='87' rowspan='3'> <div align='center'>Actividad <span class='Estilo3'>0</span> </div></td>"));
    doc.Linea(QStringLiteral(
        "<td width='110' rowspan='3'> <div align='center'>NRG o NRA o RUPA <span class='Estilo3'>1 "
        "</span></div></td>"));
    doc.Linea(QStringLiteral("<td colspan='11'> <div align='center'>Identificaci&oacute;n del residuo</div></td>"));
    doc.Linea(QStringLiteral("</tr>"));
    // The 11 columns under the identification heading are the key, nine hazard codes and M. With
    // the activity and the generator in front, a full data row is 13 cells wide.
    Escribe_Fila(doc, {kCeldaClave,
                       "<td colspan='9'><div align='center'>C&oacute;digo de Peligrosidad de los residuos "
                       "(CPR)<span class='Estilo3'>3a </span></div></td>",
                       "<td width='29' rowspan='2'> <div align='center'>M <span class='Estilo3'>3b "
                       "</span></div></td>"});
    doc.Linea(QStringLiteral("<tr>"));
    // Each letter is paired with its column width. The first arg fills %1 with the width and the
    // second fills %2 with the letter, so their order must not be swapped.
    for (const auto& [letra, ancho] : std::vector<std::pair<const char*, int>>{
             {"C", 14}, {"R", 13}, {"E", 11}, {"T", 14}, {"Te", 16}, {"Th", 16}, {"Tt", 17}, {"I", 16}, {"B", 21}})
      doc.Linea(QStringLiteral("<td width='%1'><div align='center'>%2</div></td>").arg(ancho).arg(QLatin1String(letra)));
    doc.Linea(QStringLiteral("</tr>"));
    // One block per modality, with the activity cell spanning its wastes. A modality without
    // wastes still gets a row that shows its activity.
    for (const Modalidad& m : modalidades) {
      const auto& residuos = residuosDe(m);
      doc.Linea(QStringLiteral("<tr>"));
      // The activity text is joined on after arg has run, so a percent sign in the description is
      // left alone. Two wastes give rowspan 2; none gives 1, since the activity still occupies a
      // row.
      doc.Linea(QStringLiteral("<td width='207' valign='center' rowspan='%1'>")
                    .arg(residuos.empty() ? qsizetype(1) : qsizetype(residuos.size())) +
                Escapa_Html(m.actividad) + QStringLiteral("</td>"));
      for (size_t i = 0; i < residuos.size(); ++i) {
        if (i > 0) doc.Linea(QStringLiteral("<tr>"));
        doc.Linea(Celda(residuos[i].generador));
        doc.Linea(Celda(residuos[i].residuo));
        for (const QString& marca : residuos[i].marcas) doc.Linea(Celda(marca));
        // Closes every row but the last, which is closed by the line after the loop. That line
        // also closes the row of a modality without wastes. With three wastes the loop closes two
        // rows and the line below the third.
        if (i + 1 < residuos.size()) doc.Linea(QStringLiteral("</tr>"));
      }
      doc.Linea(QStringLiteral("</tr>"));
    }
    doc.Linea(QStringLiteral("</table>"));
    doc.Linea(QStringLiteral("<p> </p>"));

    doc.Linea(QStringLiteral("<table width='100%' border='1'><tr>"));
    doc.Linea(QLatin1String(kCeldaClave));
    doc.Linea(QStringLiteral("<td width='183' rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n "
                             "del transpotista <span class='Estilo3'>4</span></div></td>"));
    doc.Linea(QStringLiteral("<td width='147' rowspan='2'> <div align='center'>Modalidad de manejo <span "
                             "class='Estilo3'>5 </span></div></td>"));
    doc.Linea(QStringLiteral(
        "<td width='117' colspan='2' rowspan='1'> <div align='center'>Total manejado</div></td>"));
    doc.Linea(QStringLiteral("<td width='159' rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n "
                             "de la empresa de destino final <span class='Estilo3'>8 </span></div></td>"));
    doc.Linea(QStringLiteral("</tr>"));
    Escribe_Fila(doc, {"<td width='57'>Cantidad Anual<span class='Estilo3'>6</span> </td>",
                       "<td width='58'>Unidad<span class='Estilo3'>7</span> </td>"});
    // Repeats the walk of the first table, so the wastes come out in the same sequence and can be
    // compared row by row. There is no activity column here, and a modality without wastes adds no
    // row.
    for (const Modalidad& m : modalidades) {
      for (const ResiduoManejado& r : residuosDe(m)) {
        doc.Linea(QStringLiteral("<tr>"));
        // Five of the six columns go through Celda; the destination is written separately because
        // its line also closes the row.
        for (const QString& c : {r.residuo, r.transporte, r.modalidad, r.cantidad, r.unidad}) doc.Linea(Celda(c));
        doc.Linea(QStringLiteral("<td>") + r.destino + QStringLiteral("</td></tr>"));
      }
    }
    doc.Linea(QStringLiteral("</table>"));
    // The notes appear only when the report has a modality, while the headings of the two tables
    // above are printed even without one.
    if (!modalidades.empty()) {
      doc.Linea(QStringLiteral("<table width='1226'><tr><td>"));
      Escribe_Notas(
          doc, kNotaJustificada,
          {"0 Deber&aacute; especificar la actividad que realiza. ",
           "1 Indicar el NRG (N&uacute;mero de Registro como Generador), el NRA o el RUPA de la empresa "
           "generadora "
           "o importadora a la que se le presta el servicio de manejo.",
           "2 Anotar la clave de identificaci&oacute;n del residuo peligroso de acuerdo a la Tabla 4.9 a y "
           "Tabla "
           "4.9 b del cat&aacute;logo de claves del instructivo. Si el residuo no est&aacute; listado en "
           "ellas, "
           "anotar su nombre gen&eacute;rico y la clave de la Tabla 4.9 c.",
           "3a Cuando el residuo est&eacute; incluido solamente en la Tabla 4.9 c, indicar con una X bajo la "
           "inicial de cada caracter&iacute;stica de peligrosidad: corrosivo (C), reactivo (R), explosivo "
           "(E), "
           "t&oacute;xico (T), t&oacute;xico ambiental (Te), t&oacute;xico agudo (Th), t&oacute;xico "
           "cr&oacute;nico (Tt), inflamable (I), biol&oacute;gico-infeccioso (B).",
           "3b Cuando se trate de una mezcla de residuos peligrosos de los listados 3 y 4 de la NOM-052, se "
           "tomar&aacute; la caracter&iacute;stica del residuo de mayor volumen y a su c&oacute;digo de "
           "peligrosidad se le agregar&aacute; la letra M.",
           "4 Si el prestador de servicios que reporta es un centro de acopio, anote el transportista por "
           "medio "
           "del cual recibe el residuo; si es un destino final, el transportista del que lo recibi&oacute;.",
           "5 Anote la clave de la Tabla 4.10 del instructivo para la elaboraci&oacute;n de la ZQV "
           "correspondiente "
           "a la modalidad de manejo. ",
           "6 La cantidad manejada durante un a&ntilde;o se reportar&aacute; en unidades de masa por "
           "a&ntilde;o: "
           "kg/a&ntilde;o o ton/a&ntilde;o.",
           "7 Anote el nombre y N&uacute;mero de autorizaci&oacute;n del prestador del servicio de destino "
           "final. "},
          "</p>");
      doc.Linea(QStringLiteral("</td></tr></table>"));
      doc.Linea(QStringLiteral("<p class='Estilo2'>&nbsp;</p>"));
    }
    doc.Linea(QStringLiteral("<p align='justify'>&nbsp;</p>"));
  });
}

// The simplest writer of the section: each row of INFOATRECO becomes one table row, with no
// grouping, so rows are written as they are read and nothing is kept. It has no error handling of
// its own; a failed read passes to the caller with the table still open in the document.
void Escribe_Tabla4_4(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='justify'> <strong>4.4 INFORME DE ATENCION A RECOMENDACIONES REALIZADAS A PLANES DE MANEJO DE "
      "RESIDUOS PELIGROSOS. </strong> Esta tabla deber&aacute; ser elaborada por los generadores de residuos "
      "peligrosos que cuenten con un registro de plan de manejo de sus residuos peligrosos </p>"));
  doc.Linea(QStringLiteral("<table  width='100%' border='1'>"));
  Escribe_Fila(doc, {"<td width='200'><p align='center'>Recomendaciones <span class='Estilo3'>1 </span></p></td>",
                     "<td width='166'><p align='center'>Metas <span class='Estilo3'>2 </span></p></td>",
                     "<td width='158'><p align='center'>Indicador<span class='Estilo3'> 3 </span></p></td>",
                     "<td width='123'><p align='center'>Avance de metas <span class='Estilo3'>4</span> </p></td>",
                     "<td width='80'><p align='center'>Atendida <span class='Estilo3'>5 </span></p></td>",
                     "<td width='227'><p align='center'>Justificaci&oacute;n <span class='Estilo3'>6 "
                     "</span></p></td>"});
  // Sorted by info_clve, with rowid to settle ties, so repeated numbers come out in the same order
  // on each run.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT * FROM INFOATRECO WHERE info_clve_sis = ? ORDER BY info_clve, rowid"), {ctx.clave},
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    doc.Linea(QStringLiteral("<tr>"));
    // Width and source column of each cell, in the order of the header. The widths repeat those of
    // the heading cells, so a change in one place belongs in the other as well.
    const std::vector<std::pair<int, const char*>> columnas = {{200, "info_reco"}, {166, "info_meta"},
                                                               {158, "info_indi"}, {123, "info_avan"},
                                                               {80, "info_aten"},  {227, "info_just"}};
    // The last cell closes the row too, so a column added at the end of the list takes over the
    // closing tag without further changes. The width is filled in before the value is appended,
    // which keeps a percent sign in the user's text from being read as a placeholder.
    for (size_t i = 0; i < columnas.size(); ++i)
      doc.Linea(QStringLiteral("<td width='%1'><p>").arg(columnas[i].first) + Html_O_Nbsp(rs[columnas[i].second]) +
                (i + 1 < columnas.size() ? QStringLiteral("</p></td>") : QStringLiteral("</p></td></tr>")));
  }
  rs.Close();
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='993'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1. Se refiere a las recomendaciones realizadas para la puesta en marcha del Plan de Manejo por la "
       "autoridad, las cuales pueden o no convertirse en metas del plan. Ejemplo: Reducir el uso de envases.",
       "2. Son las metas que el generador se ha propuesto para minimizar la generaci&oacute;n de sus "
       "residuos o "
       "maximizar su aprovechamiento. Ejemplo: Reducir en un 10% los envases generados.",
       "3. Es un indicador establecido para conocer el avance en el logro de las metas propuestas. Ejemplo: "
       "N&uacute;mero de envases generados en el a&ntilde;o.",
       "4. Grado de avance (% o en cantidad) del cumplimiento de las metas, establecidos por el particular "
       "(generador) en su Plan de Manejo de Residuos Peligrosos.",
       "5. Indicar &quot;SI&quot; cuando la observaci&oacute;n fue atendida en el periodo establecido en el "
       "Plan "
       "de Manejo de Residuos Peligrosos, caso contrario indicar &quot;NO&quot;.",
       "6. Esta columna debe ser requisitada &uacute;nicamente cuando las acciones realizadas sean "
       "diferentes a "
       "las recomendaciones establecidas por la autoridad. "},
      "</p>");
  doc.Linea(QStringLiteral("</td></tr></table>"));
}

// Writes one row for each record of TRATSUELO straight from the recordset. The work lies in the
// cells that combine several columns: the identifiers, the site and the two companies are built
// from bracketed pieces, where a piece without a value is mostly left out. It ends with
// Salto_Pagina, which no other writer here does.
void Escribe_Tabla4_5(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='justify'><strong>4.5 TRATAMIENTO DE SUELOS CONTAMINADOS. </strong>Esta tabla deber&aacute; ser "
      "elaborada por empresas prestadoras de servicio que realicen el tratamiento o la disposici&oacute;n final "
      "de suelos contaminados (S) y materiales semejantes a suelos (MSS).</p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // The header covers 15 columns: three single ones, eight for the treatment types, two for the
  // total and two for the companies. The second header row fills in only the eight letters and the
  // two total headings, as the other cells reach down into it.
  Escribe_Fila(doc,
               {"<td width='77' rowspan='2'> <div align='center'>NRG, NRA, RUPA U Otro <span class='Estilo3'>1</span> "
                "</div></td>",
                "<td width='220' rowspan='2'> <div align='center'>Estado y Municipio del Sitio Contaminado / "
                "Modalidad de Tratamiento <span class='Estilo3'>2 </span></div></td>",
                "<td width='116' rowspan='2'> <div align='center'>Clave del suelo a tratar <span "
                "class='Estilo3'>3</span></div></td>",
                "<td colspan='8'> <div align='center'>Tipo de tratamiento <span class='Estilo3'>4</span></div></td>",
                "<td colspan='2'> <div align='center'>Total de tratamiento</div></td>",
                "<td width='147' rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n del "
                "transportista <span class='Estilo3'>6</span></div></td>",
                "<td width='149' rowspan='2'> <div align='center'>Nombre y No. de autorizaci&oacute;n del destino "
                "final <span class='Estilo3'>7</span></div></td>"});
  doc.Linea(QStringLiteral("<tr>"));
  // The letters stand in the same order as the trat_ columns read in the data loop; position alone
  // links a mark to its heading.
  for (const auto& [letra, ancho] : std::vector<std::pair<const char*, int>>{
           {"B", 25}, {"Q", 24}, {"QB", 28}, {"FQB", 31}, {"F", 26}, {"FB", 24}, {"T", 27}, {"O", 23}})
    doc.Linea(QStringLiteral("<td width='%1'><div align='center'>%2</div></td>").arg(ancho).arg(QLatin1String(letra)));
  doc.Linea(QStringLiteral("<td width='109'> <div align='center'>Cantidad anual <span class='Estilo3'>5</span></div></td>"));
  doc.Linea(QStringLiteral("<td width='106'> <div align='center'>Unidad <span class='Estilo3'>5 </span></div></td>"));
  doc.Linea(QStringLiteral("</tr>"));

  const Unidades unidades(ctx.base);
  // State and municipality are joined to the left, so a record with a missing or uncatalogued
  // place is still printed. The names come back as ctef_nomb and ctdm_nomb next to all the columns
  // of the record.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT t.*, e.ctef_nomb, m.ctdm_nomb FROM TRATSUELO t LEFT JOIN CATENFED e ON e.ctef_id = "
                     "t.trat_edo LEFT JOIN CATDELMN m ON m.ctdm_id = t.trat_mun WHERE t.trat_clve_sis = ? "
                     "ORDER BY t.trat_clve, t.rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  const auto centrada = [](const QString& v) {
    return QStringLiteral("<td><div align='center'>") + v + QStringLiteral("</div></td>");
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    doc.Linea(QStringLiteral("<tr>"));
    // The four identifiers share one cell and each names itself, so whichever of them were filled
    // in can be told apart. If none has text the cell is written empty.
    doc.Linea(centrada(
        Corchete("NRG", Texto_Valor(rs["trat_nrg"])) + Corchete("NRA", Texto_Valor(rs["trat_nra"])) +
        Corchete("RUPA", Texto_Valor(rs["trat_rupa"])) + Corchete("Otro", Texto_Valor(rs["trat_otro"]))));
    QString sitio;
    // Whether the piece appears depends on the key stored in the record, but the text inside comes
    // from the catalogue. The municipality is tested in the same way and does not depend on the
    // state, unlike the company cell of table 4.2.1.
    if (!Texto_Valor(rs["trat_edo"]).isEmpty())
      sitio += QStringLiteral("[Estado: ") + Html(rs["ctef_nomb"]) + QLatin1Char(']');
    if (!Texto_Valor(rs["trat_mun"]).isEmpty())
      sitio += QStringLiteral("[Municipio: ") + Html(rs["ctdm_nomb"]) + QLatin1Char(']');
    const QString motr = Texto_Valor(rs["trat_motr"]);
    if (!motr.isEmpty()) {
      // Compared in upper case, so "fs" is printed as "Fuera del sitio". A code other than the
      // three known ones keeps the bracket and its label but adds no text after it.
      const QString m = motr.toUpper();
      sitio += QStringLiteral("[Modalidad: ") +
               (m == QLatin1String("ES")   ? QStringLiteral("En el sitio")
                : m == QLatin1String("LS") ? QStringLiteral("A un lado del sitio")
                : m == QLatin1String("FS") ? QStringLiteral("Fuera del sitio")
                                           : QString()) +
               QLatin1Char(']');
    }
    // The blank is used only when state, municipality and modality all added nothing. With state B
    // and code ES the cell reads "[Estado: B][Modalidad: En el sitio]".
    doc.Linea(centrada(sitio.isEmpty() ? QStringLiteral("&nbsp;") : sitio));
    QString suelo = Html_O_Nbsp(rs["trat_clve_sue"]);
    // The free text follows the soil key after a colon, and a Null adds neither colon nor text.
    if (!rs["trat_otros"].isNull()) suelo += QLatin1Char(':') + Html(rs["trat_otros"]);
    doc.Linea(centrada(suelo));
    // Eight marks for the eight treatment letters, printed as stored.
    for (const char* marca : {"trat_b", "trat_q", "trat_qb", "trat_fqb", "trat_f", "trat_fb", "trat_t", "trat_o"})
      doc.Linea(centrada(Html_O_Nbsp(rs[marca])));
    doc.Linea(Celda(Html_O_Nbsp(rs["trat_tcant"])));
    doc.Linea(Celda(Escapa_Html(unidades.Abreviatura(rs["trat_tunid"]))));
    doc.Linea(Celda(Corchete("Nombre", Texto_Valor(rs["trat_tnom"])) +
                    Corchete("Número", Texto_Valor(rs["trat_tnum"]))));
    // Written by hand and not through Celda because this last cell also closes the table row.
    doc.Linea(QStringLiteral("<td>") + Corchete("Nombre", Texto_Valor(rs["trat_dnom"])) +
              Corchete("Número", Texto_Valor(rs["trat_dnum"])) + QStringLiteral("</td></tr>"));
  }
  rs.Close();
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1225'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1. Se proporcionar&aacute;n los datos o referencias del responsable de la contaminaci&oacute;n del "
       "sitio o "
       "del generador de los materiales semejantes a suelos: NRG, NRA, RUPA u otro identificador (RFC o "
       "cualquier "
       "n&uacute;mero que identifique plenamente a la persona).",
       "2. Especifique el Estado y el Municipio donde se ubica el sitio contaminado y la modalidad de "
       "tratamiento "
       "elegida de acuerdo con lo siguiente:",
       "Tratamiento en el sitio contaminado: el que se realiza en el lugar donde se encuentra el suelo, sin "
       "transferirlo ni removerlo.",
       "Tratamiento a un lado del sitio contaminado: el que se realiza despu&eacute;s de remover el suelo, "
       "en un "
       "&aacute;rea contigua al sitio o en un &aacute;rea protegida dentro del mismo.",
       "Tratamiento fuera del sitio contaminado: el que se realiza despu&eacute;s de remover el suelo, fuera "
       "del "
       "sitio, en instalaciones fijas autorizadas o en un confinamiento controlado.",
       "3. Anotar la clave de identificaci&oacute;n del suelo o material semejante a suelo de acuerdo a la "
       "Tabla "
       "4.11 del cat&aacute;logo de claves del instructivo.",
       "4. Indicar el tipo de tratamiento de acuerdo a la Tabla 4.12 del cat&aacute;logo de claves del "
       "instructivo: B: Biol&oacute;gicos, Q: Qu&iacute;micos, QB: Qu&iacute;mico-Biol&oacute;gicos, FQB: "
       "F&iacute;sicos-Qu&iacute;micos-Biol&oacute;gicos, F: F&iacute;sico, FB: F&iacute;sico "
       "Biol&oacute;gico, "
       "T: T&eacute;rmicos, O: Otros. ",
       "5. La cantidad anual tratada, se reportar&aacute; en unidades de volumen (m3/a&ntilde;o). ",
       "6. Si el prestador de servicios que reporta es una planta de tratamiento fija, anote el "
       "transportista que "
       "le llev&oacute; el suelo; si es un confinamiento, anote tambi&eacute;n el transportista que lo "
       "llev&oacute; all&iacute;.",
       "7. Si el destino final del suelo contaminado es un confinamiento, anote su nombre y n&uacute;mero de "
       "autorizaci&oacute;n."},
      "</p>");
  doc.Linea(QStringLiteral("</td></tr></table>"));
  doc.Linea(Salto_Pagina());
}

}  // namespace zqv::report
