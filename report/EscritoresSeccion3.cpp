/*
 * Writes Section III of the printable report, on water intake and wastewater transfers, as HTML
 * lines sent to ctx.doc. The writers select their rows by the report key in ctx.clave and escape
 * database text before it joins the markup. Child rows, totals and column positions are first
 * loaded into hashes, and the loop that prints the rows then looks them up instead of running a
 * query for each row. Tags are opened and closed by separate calls, so the order of the Linea
 * calls is the structure of the page. Table 3.2.1 prints the heading of the whole of 3.2, so it
 * has to run before the writer of 3.2.2 and 3.2.3.
 */
#include "report/EscritoresSeccion3.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Recordset.h"
#include "report/ApoyoTablas.h"
#include "report/Catalogos.h"

namespace zqv::report {

namespace {

// The key of a discharge's child rows: its type and number, compared as the database compares.
QString Clave_Descarga(const QVariant& tipo, qint64 numero) {
  // The control character between the two parts keeps them from running together: type T1 with
  // number 2 and type T with number 12 would otherwise both give t12. Folding the case lets a type
  // stored as t match one stored as T.
  return Texto_Valor(tipo).toCaseFolded() + QChar(0x1f) + QString::number(numero);
}

// Child rows of the report's discharges (origins or treatments), read once, as printed items.
QHash<QString, QStringList> Lee_Items_Descargas(ContextoReporte& ctx, const QString& sql,
                                                const QString& separadorOtro) {
  // The columns are read by position, so each query passed in must select the discharge number,
  // the discharge type, the item key and the free text, in that order, and take the report key as
  // its one parameter. Items are appended as they arrive, so the query's ORDER BY decides the
  // printed order.
  QHash<QString, QStringList> items;
  auto rs = ctx.base.OpenRecordset(sql, {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    qint64 numero = 0;
    // A row whose number cannot be read belongs to no discharge that could be looked up, so it is
    // skipped and the rest are still read.
    if (!Lee_Entero(rs.Fields(0).Value(), &numero)) continue;
    QString item = Html_O_Nbsp(rs.Fields(2).Value());
    const QVariant otro = rs.Fields(3).Value();
    // Only a Null text leaves the separator out; an empty text that is not Null still adds it.
    // With a colon as separator, key O and text pozo give O:pozo.
    if (!otro.isNull()) item += separadorOtro + Html(otro);
    // The index operator creates the list at the first item of a discharge. The items are already
    // HTML, so callers join them and must not escape them again.
    items[Clave_Descarga(rs.Fields(1).Value(), numero)].append(item);
  }
  rs.Close();
  return items;
}

}  // namespace

// The whole table is built inside the lambda handed to Con_Aviso, with the message that names this
// table. The sources are collected before the rights are read, because each printed row needs the
// complete list of sources of its right.
void Escribe_Tabla3_1(ContextoReporte& ctx) {
  Con_Aviso(ctx, QStringLiteral("Error en Seccion 3.1"), [&] {
    DocumentoReporte& doc = ctx.doc;
    doc.Linea(
        QStringLiteral("<p align='center'><strong>SECCI&Oacute;N III. REGISTRO DE TRANSFERENCIAS DE "
                       "CONTAMINANTES EN EL AGUA </strong></p>"));
    doc.Linea(QStringLiteral(
        "<p align='justify'>Las siguientes tres tablas relacionan la informaci&oacute;n del aprovechamiento "
        "de agua con la de las descargas de aguas residuales del establecimiento. La &uacute;ltima de ellas "
        "solicita los vol&uacute;menes de las descargas finales y las concentraciones y transferencias "
        "anuales de los par&aacute;metros normados, tanto a cuerpos receptores como al alcantarillado. Para "
        "su llenado se requieren las Tablas 4.7 y 4.8 y el mapa de regiones hidrol&oacute;gicas del "
        "cat&aacute;logo de claves del instructivo para la elaboraci&oacute;n de la ZQV. </p>"));
    doc.Linea(
        QStringLiteral("<p align='left'><strong>3.1 APROVECHAMIENTO. Registro de las fuentes de "
                       "extracci&oacute;n de agua por el establecimiento. </strong>"));
    doc.Linea(QStringLiteral("</p>"));
    doc.Linea(QStringLiteral("<div align='left'>"));
    doc.Linea(QStringLiteral("<table width='793' border='1'>"));
    // The first three headings span both header rows and the fourth spans two columns, which the
    // next row splits into quantity and unit. That makes five columns, and each data row below has
    // to write five cells.
    Escribe_Fila(doc,
                 {"<td width='166' rowspan='2'><p align='center'>Fuentes de extracci&oacute;n de agua "
                  "<span class='Estilo3'>1</span> </p>",
                  "</td>",
                  "<td width='291' rowspan='2'><p align='center'>N&uacute;mero de t&iacute;tulo de "
                  "concesi&oacute;n o asignaci&oacute;n <span class='Estilo3'>2 </span></p>",
                  "</td>",
                  "<td width='123' rowspan='2'><p align='center'>Regi&oacute;n <br> Hidrol&oacute;gica "
                  "<span class='Estilo3'>3 </span></p></td>",
                  "<td colspan='2'><p align='center'>Aprovechamiento anual <span class='Estilo3'>4</span> "
                  "</p></td>"});
    Escribe_Fila(
        doc, {"<td><div align='center'>Cantidad</div></td>", "<td><div align='center'>Unidad</div></td>"});

    // The unit lookup is built once, before the loop, and shared by the rows of the table.
    const Unidades unidades(ctx.base);
    // The sources of every right in one read.
    QHash<qint64, QStringList> fuentes;
    {
      // The sources are grouped by the number of the right they belong to, in rowid order. The
      // enclosing block ends the life of this recordset before another one of the same name is
      // opened for the rights.
      auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT fuex_clve_cagu, fuex_clve, fuex_otro FROM "
                                                      "FUENEXT WHERE fuex_clve_sis = ? ORDER BY rowid"),
                                       {ctx.clave}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        qint64 derecho = 0;
        // A source filed under an unreadable right is left out. One filed under 0 is kept, and it
        // is shown with the rights whose own key is 0 or Null.
        if (!Lee_Entero(rs["fuex_clve_cagu"], &derecho)) continue;
        QString item = Texto_Valor(rs["fuex_clve"]);
        const QString otro = Texto_Valor(rs["fuex_otro"]);
        // Key and free text are joined raw and escaped once as a whole below. Unlike in
        // Lee_Items_Descargas, an empty text adds no colon here: key O alone stays O, and with the
        // text pozo it becomes O:pozo.
        if (!otro.isEmpty()) item += QLatin1Char(':') + otro;
        fuentes[derecho].append(Escapa_Html(item));
      }
      rs.Close();
    }
    auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT cagu_clve, cagu_ntas, cagu_regh, cagu_cant, "
                                                    "cagu_unid FROM CONAGUA WHERE cagu_clve_sis = ? "
                                                    "ORDER BY rowid"),
                                     {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // The starting value is what turns a Null key into right 0, since the test below stops at
      // Null before it calls Lee_Entero. The -1 set for an unreadable key keeps such a row from
      // picking up the sources of right 0.
      qint64 derecho = 0;
      const QVariant clave = rs["cagu_clve"];
      // A Null right counts as right 0; one that is no number has no sources.
      if (!clave.isNull() && !Lee_Entero(clave, &derecho)) derecho = -1;
      // Prints one complete cell. The value goes in as it is, so it must already be HTML.
      const auto celda = [&](const char* ancho, const QString& valor) {
        // The width is filled in before the value is appended, so a percent sign followed by a
        // digit in the data cannot be taken for a placeholder of arg.
        doc.Linea(QStringLiteral("<td width='%1' valign='top'><p align='center'>").arg(QLatin1String(ancho)) +
                  valor + QStringLiteral("</p></td>"));
      };
      doc.Linea(QStringLiteral("<tr>"));
      // A right without sources yields an empty list from value(), which does not add an entry to
      // the hash, and Une_Items decides how that list is printed.
      celda("166", Une_Items(fuentes.value(derecho)));
      celda("291", Html_O_Nbsp(rs["cagu_ntas"]));
      celda("123", Html_O_Nbsp(rs["cagu_regh"]));
      celda("98", Html_O_Nbsp(rs["cagu_cant"]));
      // The abbreviation is plain text, unlike the values of the cells above, so it is escaped
      // here.
      celda("81", Escapa_Html(unidades.Abreviatura(rs["cagu_unid"])));
      doc.Linea(QStringLiteral("</tr>"));
    }
    rs.Close();

    doc.Linea(QStringLiteral("</table>"));
    doc.Linea(QStringLiteral("<table width='795'>"));
    doc.Linea(QStringLiteral("<tr>"));
    // This line opens the footnote cell together with its first note, which is why that note is
    // not passed to Escribe_Notas like the others. Notes added later must stay before the call
    // that passes the closing tags.
    doc.Linea(
        QStringLiteral("<td width='1217'>") + QLatin1String(kNotaJustificada) +
        QStringLiteral(
            "1 Anotar el origen de cada una de las fuentes de extracci&oacute;n o abastecimiento: red "
            "de agua potable (AB), agua superficial (FS), agua subterr&aacute;nea (ST), agua salobre "
            "(SL), agua tratada de tratamiento interno (TIN), agua tratada de tratamiento externo (TE), "
            "re&uacute;so de agua sin tratamiento (AST), agua contaminada recolectada y tratada por una "
            "empresa para su uso en el proceso (ACE) u otra fuente (O), especific&aacute;ndola en el "
            "mismo espacio. Puede indicar varias claves. Cuando no aplique anotar NA. </p>"));
    Escribe_Notas(
        doc, kNotaJustificada,
        {"2 Indicar el n&uacute;mero correspondiente al t&iacute;tulo o asignaci&oacute;n seg&uacute;n la "
         "jurisdicci&oacute;n de la fuente. Cuando no aplique anotar NA (por ejemplo, agua suministrada en "
         "pipas).",
         "3 La regi&oacute;n hidrol&oacute;gica de donde proviene el agua aprovechada, de acuerdo a la Tabla "
         "4.7 del cat&aacute;logo de claves del instructivo y al mapa de regiones hidrol&oacute;gicas. "
         "Cuando "
         "no aplique anotar NA."});
    // The footnote cell is closed with its last note, so the block stays one well-formed cell.
    Escribe_Notas(doc, kNotaJustificada,
                  {"4 Para reportar la cantidad del aprovechamiento anual utilice las unidades de volumen "
                   "L/a&ntilde;o, m&sup3;/a&ntilde;o, ft&sup3;/a&ntilde;o o gal/a&ntilde;o."},
                  " </p></td>");
    doc.Linea(QStringLiteral("</tr>"));
    doc.Linea(QStringLiteral("</table>"));
    doc.Linea(QStringLiteral("</div>"));
  });
}

// Loads the origins and treatments of the discharges into two hashes, then prints one row for each
// discharge of type T, taking its items from the hashes by type and number. It does not use
// Con_Aviso, so an error raised here goes straight to the caller.
void Escribe_Tabla3_2_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral("<p><strong>3.2 DESCARGA DE AGUAS RESIDUALES </strong></p>"));
  doc.Linea(QStringLiteral("<p>3.2.1 Descargas al alcantarillado (transferencia). </p>"));
  doc.Linea(QStringLiteral("<table border='1'>"));
  // Six headings span both header rows and the last covers three columns, so the table has nine:
  // the type cell, shared by all the data rows, and eight cells that each row writes itself.
  Escribe_Fila(
      doc,
      {"<td width='127' rowspan='2'><p align='center'>Tipo de descarga <span class='Estilo3'>1</span> "
       "</p></td>",
       "<td width='87' rowspan='2'><p align='center'>N&uacute;mero de la descarga <span "
       "class='Estilo3'>2</span> </p></td>",
       "<td width='102' rowspan='2'><p align='center'>Procedencia de la descarga <span "
       "class='Estilo3'>3</span> </p></td>",
       "<td width='87' rowspan='2'><p align='center'>Destino de la descarga <span class='Estilo3'>4</span> "
       "</p></td>",
       "<td width='220' rowspan='2'><p align='center'>Nombre del cuerpo receptor de agua nacional <span "
       "class='Estilo3'>5</span> </p></td>",
       "<td width='105' rowspan='2'><p align='center'>Regi&oacute;n Hidrol&oacute;gica <span "
       "class='Estilo3'>6</span> </p></td>",
       "<td width='228' colspan='3'><p align='center'>Tratamiento anual dentro del establecimiento "
       "</p></td>"});
  Escribe_Fila(doc, {"<td>Clave <span class='Estilo3'>7</span></td>", "<td>Cantidad</td>",
                     "<td>Unidad <span class='Estilo3'>7</span></td>"});

  const Unidades unidades(ctx.base);
  // The columns follow the order Lee_Items_Descargas expects. Items are read for discharges of
  // every type, but the type is part of the key, so an item of another type with the same number
  // does not reach a transfer's row.
  const QHash<QString, QStringList> origenes = Lee_Items_Descargas(
      ctx,
      QStringLiteral("SELECT tide_des_dagr, tide_dagr_tipo, tide_clve, tide_otro FROM TIPODESC "
                     "WHERE tide_clve_sis = ? ORDER BY rowid"),
      QStringLiteral(":"));
  // Treatments put a space after the colon, so key and free text print as key: text, while origins
  // print them without the space.
  const QHash<QString, QStringList> tratamientos = Lee_Items_Descargas(
      ctx,
      QStringLiteral("SELECT tagr_des, tagr_dagr_tipo, tagr_trag, tagr_otro_otta FROM TRAAGURES "
                     "WHERE tagr_clve_sis = ? ORDER BY rowid"),
      QStringLiteral(": "));

  // The rowid settles the order of discharges that share a number, so the rows come out the same
  // way each time.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT dagr_des, dagr_tipo, dagr_dest, dagr_otro_dest, dagr_nomdes, dagr_rehi, "
                     "dagr_cant, dagr_unid FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_tipo = 'T' "
                     "ORDER BY dagr_des, rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  // This count becomes the rowspan of the type cell, so it must equal the number of rows the loop
  // prints. A condition that skipped rows inside the loop would have to be reflected here too.
  const int n = rs.RecordCount();
  const QString celdaTipo =
      QStringLiteral("<td width='127' rowspan='%1'><p align='center'>Transferencia</p></td>");
  if (rs.Eof()) {
    // Even without transfers the table shows its type, over one row of empty cells.
    doc.Linea(QStringLiteral("<tr>"));
    // In HTML a rowspan of 0 reaches to the end of the row group, and this is the last row of the
    // table, so the cell covers just this row.
    doc.Linea(celdaTipo.arg(0));
    // Eight blanks stand for the columns other than the type, which keeps the borders complete.
    for (int i = 0; i < 8; ++i) doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
    doc.Linea(QStringLiteral("</tr>"));
  }
  // The type cell is written with the first row only. With three transfers it carries a rowspan of
  // 3, and the second and third rows start directly with their number cell.
  for (bool primera = true; !rs.Eof(); rs.MoveNext(), primera = false) {
    qint64 numero = 0;
    const QVariant des = rs["dagr_des"];
    // A discharge whose number cannot be read is still printed, but no origins or treatments are
    // looked up for it, since without a number there is no key to match.
    const bool hayNumero = Lee_Entero(des, &numero);
    const QString clave = hayNumero ? Clave_Descarga(rs["dagr_tipo"], numero) : QString();
    const QString origen = hayNumero ? origenes.value(clave).join(QStringLiteral(", ")) : QString();
    const QStringList suyos = hayNumero ? tratamientos.value(clave) : QStringList();
    QString destino = Html_O_Nbsp(rs["dagr_dest"]);
    // The free text follows the destination key after a colon whenever it is not Null, even if it
    // is empty.
    if (!rs["dagr_otro_dest"].isNull()) destino += QLatin1Char(':') + Html(rs["dagr_otro_dest"]);
    const QString unidad = unidades.Abreviatura(rs["dagr_unid"]);
    // Takes the whole opening markup instead of a width, because the number cell is aligned to the
    // left and the others are centred. It closes the paragraph and the cell, so the opening must
    // leave both open.
    const auto celda = [&](const char* apertura, const QString& valor) {
      doc.Linea(QString::fromUtf8(apertura) + valor + QStringLiteral("</p></td>"));
    };
    doc.Linea(QStringLiteral("<tr>"));
    if (primera) doc.Linea(celdaTipo.arg(n));
    // A Null number prints as Descarga 0, while an unreadable one prints its own text.
    celda("<td width='87'><p align='left'>",
          QStringLiteral("Descarga ") + (des.isNull() ? QStringLiteral("0") : Html(des)));
    celda("<td width='102'><p align='center'>", origen);
    celda("<td width='87'><p align='center'>", destino);
    celda("<td width='220'><p align='center'>", Html_O_Nbsp(rs["dagr_nomdes"]));
    celda("<td width='105'><p align='center'>", Html_O_Nbsp(rs["dagr_rehi"]));
    // The treatments of a discharge share one cell, separated by commas in rowid order, with a
    // blank when there are none. Quantity and unit come from the discharge itself, not from its
    // treatments.
    celda("<td width='73'><p align='center'>",
          suyos.isEmpty() ? QStringLiteral("&nbsp;") : suyos.join(QStringLiteral(", ")));
    celda("<td width='67'><p align='center'>", Html_O_Nbsp(rs["dagr_cant"]));
    celda("<td width='88'><p align='center'>",
          unidad.isEmpty() ? QStringLiteral("&nbsp;") : Escapa_Html(unidad));
    doc.Linea(QStringLiteral("</tr>"));
  }
  rs.Close();

  doc.Linea(QStringLiteral("</table>"));
  // The notes sit in a table of one cell, which stays open until the last line of this function
  // closes it.
  doc.Linea(QStringLiteral("<table width='1014'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Indicar si el tipo de descarga es emisi&oacute;n o transferencia. Emisi&oacute;n es la descarga de "
       "aguas residuales a cuerpos de agua o bienes nacionales (in situ); transferencia es la descarga al "
       "alcantarillado o para su re&uacute;so o tratamiento fuera del establecimiento.",
       "2 Numerar las descargas de manera consecutiva de forma que puedan ser identificadas claramente en la "
       "tabla 3.2.3.",
       "3 Indicar si el tipo de descarga proviene de: proceso productivo (PP), servicios y "
       "administraci&oacute;n (SA), tratamiento de aguas residuales (TAR), procesos y servicios (PS), lavado "
       "de gases (LG), sistemas de enfriamiento (SE), agua pluvial (ALL), corrientes mezcladas (CMZ), "
       "acondicionamiento de agua para procesos industriales (AA) u otro tipo de descarga (OD), "
       "identific&aacute;ndola en el mismo espacio. Puede indicar varias claves. Cuando no haya descargas de "
       "aguas residuales anotar NA.",
       "4 Indicar si el destino de la descarga se transfiere al alcantarillado(AL), a un cuerpo receptor de "
       "agua o bien nacional (CR), riego agr&iacute;cola (RA), riego de &aacute;reas verdes del "
       "establecimiento (RV), re&uacute;so en el establecimiento (RI), venta (VE) u otro destino (O), "
       "especific&aacute;ndolo. Puede indicar varias claves.",
       "5 En caso de descargar a un cuerpo receptor de agua nacional (laguna, r&iacute;o, mar, etc) "
       "proporcionar el nombre. En caso contrario indicar NA.",
       "6 La Regi&oacute;n Hidrol&oacute;gica en donde se encuentra el cuerpo receptor, de acuerdo a la "
       "Tabla "
       "4.4 del cat&aacute;logo de claves y al mapa de regiones hidrol&oacute;gicas del instructivo.",
       "7 El tratamiento anual deber&aacute; ser de acuerdo a la Tabla 4.5 del cat&aacute;logo de claves y "
       "se reportar&aacute; en unidades de volumen: L/a&ntilde;o, m&sup3;/a&ntilde;o, ft&sup3;/a&ntilde;o "
       "o gal/a&ntilde;o. Puede indicar varias claves."});
  doc.Linea(QStringLiteral("<p align='justify' class='Titulo Estilo2'>&nbsp;</p></td></tr></table>"));
}

namespace {

// One value of a parameter in one discharge, as its two printed cells.
using Par = std::pair<QString, QString>;

// The annual total of a parameter and its unit key.
struct Total {
  // Kept as the raw database value, so a Null is still recognised when the row is printed, after
  // the recordset it came from has been closed.
  QVariant cantidad;
  // The key, not the printed text: Unidades turns it into an abbreviation when the row is written.
  QVariant unidad;
};

// A parameter's row of table 3.2.3: its values stand each under its own discharge, with empty
// pairs for the discharges it has no value for, so the total stays under its own heading.
void Escribe_Fila_Parametro(DocumentoReporte& doc, const QString& celdaNombre,
                            const std::vector<std::optional<Par>>& valores, const Total* total,
                            const Unidades& unidades) {
  // The pairs hold finished HTML and are printed as they are, while the total is raw and is
  // escaped here. Each discharge takes three columns, two for the concentration and one for the
  // transfer, and the total takes two. With two discharges a row spans 1 + 2 x 3 + 2 = 9 columns,
  // the same as the headings.
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(celdaNombre);
  for (const auto& par : valores) {
    if (par) {
      doc.Linea(QStringLiteral("<td colspan='2'><div align='right'>") + par->first +
                QStringLiteral("</div></td>"));
      doc.Linea(QStringLiteral("<td><div align='right'>") + par->second + QStringLiteral("</div></td>"));
    } else {
      doc.Linea(QStringLiteral("<td colspan='2'>&nbsp;</td>"));
      doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
    }
  }
  // A null pointer means that no total was stored for this parameter. The two blank cells keep the
  // row at full width, and the row is closed here as well because the function returns early.
  if (!total) {
    doc.Linea(QStringLiteral("<td><div align='right'>&nbsp;</div></td>"));
    doc.Linea(QStringLiteral("<td><div align='center'>&nbsp;</div></td></tr>"));
    return;
  }
  doc.Linea(QStringLiteral("<td><div align='right'>") + Html_O_Nbsp(total->cantidad) +
            QStringLiteral("</div></td>"));
  if (total->unidad.isNull()) {
    doc.Linea(QStringLiteral("<td><div align='center'>&nbsp;</div></td></tr>"));
  } else {
    doc.Linea(QStringLiteral("<td><div align='center'>") + Escapa_Html(unidades.Abreviatura(total->unidad)) +
              QStringLiteral("</div></td></tr>"));
  }
}

// Prints the yearly volume, then one table in two passes: first the catalogue parameters, then
// those the user named. Each pass loads its totals into a hash and walks the values sorted by
// parameter, gathering one printed row per parameter. Both passes place values through columnas,
// so the discharges must be read before either of them.
void Escribe_Cuerpo3_2_2_y_3_2_3(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  QString volumen;
  {
    auto rs =
        ctx.base.OpenRecordset(QStringLiteral("SELECT ctcd_volu_tota FROM CTTRACED WHERE ctcd_clve_sis = ? "
                                              "AND ctcd_anio = ?"),
                               {ctx.clave, ctx.anio}, db::dbOpenSnapshot);
    // Only the first row found counts. Without a row for the report's year the volume stays empty
    // and the sentence is printed without a figure. The other queries of this function select by
    // report key alone.
    if (!rs.Eof()) volumen = Html(rs["ctcd_volu_tota"]);
    rs.Close();
  }
  doc.Linea(QStringLiteral("<p>3.2.2 Volumen total anual de descargas de aguas residuales al alcantarillado "
                           "municipal o empresa externa(metros c&uacute;bicos): ") +
            volumen + QStringLiteral("</p>"));

  doc.Linea(QStringLiteral("<p>3.2.3 Transferencias anuales de las descargas de aguas residuales. </p>"));
  doc.Linea(QStringLiteral("<table width='919' border='1'>"));

  // The discharges make the column groups, in number order; a value finds its group by number.
  QHash<qint64, int> columnas;
  // One heading for each discharge row read. Its position in this list is the index of the column
  // group that columnas stores.
  QStringList encabezados;
  {
    auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT dagr_des, dagr_volu FROM DESAGRE WHERE "
                                                    "dagr_clve_sis = ? ORDER BY dagr_des, rowid"),
                                     {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 numero = 0;
      // The first discharge with a given number owns it, but every row still adds a heading, so
      // the indexes keep matching the positions. For the numbers 1, 2, 2, 3 there are four
      // headings and columnas maps 1 to 0, 2 to 1 and 3 to 3; the values of discharge 2 then stand
      // under the first of its two headings. The index has to be taken before the heading is
      // appended.
      if (Lee_Entero(rs["dagr_des"], &numero) && !columnas.contains(numero))
        columnas.insert(numero, int(encabezados.size()));
      encabezados << QStringLiteral("<td colspan='3'><p align='center'>Descarga ") + Html(rs["dagr_des"]) +
                         QStringLiteral("\r\nVolumen = ") + Html(rs["dagr_volu"]) +
                         QStringLiteral(" (L/año)</p></td>");
    }
    rs.Close();
  }
  // This count sets the width of the second header row and the number of slots in each parameter
  // row, so the headings must be complete by now.
  const int nDescargas = int(encabezados.size());
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td width='299' rowspan='2' valign='top'><p align='center'>Par&aacute;metro <span "
                     "class='Estilo3'>1</span> </p></td>"));
  for (const QString& e : encabezados) doc.Linea(e);
  doc.Linea(
      QStringLiteral("<td colspan='2'><p align='center'>Transferencia total anual <span class='Estilo3'>6 "
                     "</span></p></td></tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  // The two cells written per discharge fill the three columns that its heading spans.
  for (int i = 0; i < nDescargas; ++i) {
    doc.Linea(
        QStringLiteral("<td colspan='2'><div align='center'>Concentraci&oacute;n <span "
                       "class='Estilo3'>3</span> (mg/L)</div></td>"));
    doc.Linea(
        QStringLiteral("<td width='140'><div align='center'>Transferencia <span class='Estilo3'>4</span> "
                       "(mg/a&ntilde;o)</div></td>"));
  }
  doc.Linea(QStringLiteral("<td width='149'><div align='center'>Cantidad</div></td>"));
  doc.Linea(
      QStringLiteral("<td width='144'><div align='center'>Unidad <span class='Estilo3'>7</span></div></td>"));
  doc.Linea(QStringLiteral("</tr>"));

  const Unidades unidades(ctx.base);
  // Copies the pair out of the current row as text, so it stays valid after the recordset moves
  // on. The column names are parameters because the two passes read different tables.
  const auto par = [](const db::Recordset& rs, const char* conc, const char* emis) {
    return Par(Html_O_Nbsp(rs[QLatin1String(conc)]), Html_O_Nbsp(rs[QLatin1String(emis)]));
  };

  // Catalogue parameters.
  QHash<qint64, Total> totales;
  {
    auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT toea_para, toea_emis, toea_unid FROM TOTEMISAGUA "
                                                    "WHERE toea_clve_sis = ? ORDER BY rowid"),
                                     {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 parametro = 0;
      // If a parameter has several totals, the one with the lowest rowid is kept and the later
      // ones are ignored.
      if (Lee_Entero(rs["toea_para"], &parametro) && !totales.contains(parametro))
        totales.insert(parametro, Total{rs["toea_emis"], rs["toea_unid"]});
    }
    rs.Close();
  }
  {
    // The inner joins leave out values whose discharge is not in the report or whose parameter is
    // not in the catalogue. Two discharges with the same number make the join return a value
    // twice, which only fills the same slot again. Sorting by parameter is required, because the
    // loop below starts a new row whenever the id changes.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral(
            "SELECT CATPARDESAG.ctpd_id, CATPARDESAG.ctpd_desc, EMIDESAGUA.emag_des, "
            "EMIDESAGUA.emag_conc, EMIDESAGUA.emag_emis "
            "FROM (EMIDESAGUA INNER JOIN DESAGRE ON DESAGRE.dagr_clve_sis = EMIDESAGUA.emag_clve_sis "
            "AND DESAGRE.dagr_des = EMIDESAGUA.emag_des) "
            "INNER JOIN CATPARDESAG ON CATPARDESAG.ctpd_id = EMIDESAGUA.emag_para "
            "WHERE EMIDESAGUA.emag_clve_sis = ? "
            "ORDER BY CATPARDESAG.ctpd_id, EMIDESAGUA.emag_des"),
        {ctx.clave}, db::dbOpenSnapshot);
    // This loop does not advance the recordset itself; the inner one does. The inner loop always
    // takes at least one row, since the id was just read from the current row and the join rules
    // out a Null id. Id and name are copied first because the inner loop leaves the cursor on the
    // next parameter.
    while (!rs.Eof()) {
      const QVariant id = rs["ctpd_id"];
      const QString nombre =
          QStringLiteral("<td valign='top'>") + Html(rs["ctpd_desc"]) + QStringLiteral("</td>");
      // Every slot starts empty, and a slot that is never filled prints as blank cells.
      std::vector<std::optional<Par>> valores(nDescargas);
      for (; !rs.Eof() && rs["ctpd_id"] == id; rs.MoveNext()) {
        qint64 numero = 0;
        // With discharges 1 and 3 the columns are 0 and 1, so a value of discharge 3 goes to slot
        // 1 and slot 0 stays blank. The check with contains matters because value() returns 0 for
        // an unknown number, which would put the figure under the first discharge. A second value
        // for the same parameter and discharge replaces the first.
        if (Lee_Entero(rs["emag_des"], &numero) && columnas.contains(numero))
          valores[columnas.value(numero)] = par(rs, "emag_conc", "emag_emis");
      }
      qint64 parametro = 0;
      // An unreadable id and a parameter without a total both end at constEnd, which is passed on
      // as a null pointer. The pointer to a found total leads into the hash, which is no longer
      // changed at this point.
      const auto it = Lee_Entero(id, &parametro) ? totales.constFind(parametro) : totales.constEnd();
      Escribe_Fila_Parametro(doc, nombre, valores, it == totales.constEnd() ? nullptr : &*it, unidades);
    }
    rs.Close();
  }

  // Parameters the user named.
  QHash<QString, Total> otrosTotales;
  {
    auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT tooe_nopa, tooe_emis, tooe_unid FROM TOTOTEMISA "
                                                    "WHERE tooe_clve_sis = ? ORDER BY rowid"),
                                     {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant nombre = rs["tooe_nopa"];
      const QString clave = Texto_Valor(nombre).toCaseFolded();
      // Names are matched without regard to case, so totals for Zinc and ZINC share one entry and
      // the first by rowid is kept. A Null name is not stored, so it cannot be mixed up with an
      // empty one.
      if (!nombre.isNull() && !otrosTotales.contains(clave))
        otrosTotales.insert(clave, Total{rs["tooe_emis"], rs["tooe_unid"]});
    }
    rs.Close();
  }
  {
    // The rows must arrive with equal names next to each other, since a name that came back later
    // would start a second row of its own. The join drops values whose discharge is not in the
    // report.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral(
            "SELECT OPEMIAGUA.opag_nopa, OPEMIAGUA.opag_des, OPEMIAGUA.opag_conc, OPEMIAGUA.opag_emis "
            "FROM OPEMIAGUA INNER JOIN DESAGRE ON DESAGRE.dagr_clve_sis = OPEMIAGUA.opag_clve_sis "
            "AND DESAGRE.dagr_des = OPEMIAGUA.opag_des "
            "WHERE OPEMIAGUA.opag_clve_sis = ? ORDER BY OPEMIAGUA.opag_nopa, OPEMIAGUA.opag_des"),
        {ctx.clave}, db::dbOpenSnapshot);
    while (!rs.Eof()) {
      const QVariant nombre = rs["opag_nopa"];
      const QString clave = Texto_Valor(nombre).toCaseFolded();
      const QString celda =
          QStringLiteral("<td><div align='left'>") + Html_O_Nbsp(nombre) + QStringLiteral("</div></td>");
      std::vector<std::optional<Par>> valores(nDescargas);
      // Null is compared separately from the text, so unnamed values and values with an empty name
      // form different rows. The first test always holds for the current row, which guarantees
      // that the outer loop advances. The printed name keeps the spelling of the first row in its
      // group.
      for (; !rs.Eof() && rs["opag_nopa"].isNull() == nombre.isNull() &&
             Texto_Valor(rs["opag_nopa"]).toCaseFolded() == clave;
           rs.MoveNext()) {
        qint64 numero = 0;
        if (Lee_Entero(rs["opag_des"], &numero) && columnas.contains(numero))
          valores[columnas.value(numero)] = par(rs, "opag_conc", "opag_emis");
      }
      // Totals with a Null name were never stored, so a row without a name skips the search and
      // prints blank total cells.
      const auto it = nombre.isNull() ? otrosTotales.constEnd() : otrosTotales.constFind(clave);
      Escribe_Fila_Parametro(doc, celda, valores, it == otrosTotales.constEnd() ? nullptr : &*it, unidades);
    }
    rs.Close();
  }

  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='919'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Corresponde a los par&aacute;metros sujetos a medici&oacute;n conforme a las normas oficiales "
       "mexicanas o a las condiciones particulares de descarga fijadas por la autoridad estatal. Un valor "
       "cero o no detectable se anota con el d&iacute;gito 0; cuando no aplique anotar NA y cuando no se "
       "cuente con la informaci&oacute;n anotar ND.",
       "2 Anotar el volumen anual de cada descarga, en unidades de volumen: litros/a&ntilde;o "
       "(L/a&ntilde;o).",
       "3 Reportar la concentraci&oacute;n promedio del contaminante en cada descarga, en mg/L. Quienes "
       "cuenten con permiso de descarga reportar&aacute;n el promedio anual de sus declaraciones "
       "trimestrales. Anotar 0 para valores cero o no detectables, y NA o ND como en la nota 1.",
       "4 Anotar la cantidad anual del contaminante o par&aacute;metro emitido, en mg/a&ntilde;o, calculada "
       "como el volumen de la descarga por su concentraci&oacute;n (V x C = E).",
       "5 Especificar el par&aacute;metro al que se refiere en las condiciones particulares de descarga.",
       "6 La cantidad de transferencia total anual es la suma de las transferencias contaminantes de todas "
       "las descargas.",
       "7 La cantidad anual transferida de los par&aacute;metros o contaminantes se reportar&aacute; en "
       "unidades de masa: g/a&ntilde;o, kg/a&ntilde;o o t/a&ntilde;o."});
  // Closes the one-cell table opened before the notes, so it has to come after them.
  doc.Linea(QStringLiteral("<p align='justify' class='Estilo2'>&nbsp;</p></td></tr></table>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
  doc.Linea(Salto_Pagina());
}

}  // namespace

void Escribe_Tablas3_2_2_y_3_2_3(ContextoReporte& ctx) {
  // Both tables are written in one guarded call, so an error while printing 3.2.2 also ends the
  // work on 3.2.3.
  Con_Aviso(ctx, QString(), [&] { Escribe_Cuerpo3_2_2_y_3_2_3(ctx); });
}

}  // namespace zqv::report
