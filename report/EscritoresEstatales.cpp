/*
 * Writes sections 4.1.1 and 4.1.2 of the report as HTML lines sent to the document in ctx. Each
 * writer queries the rows of the report given by ctx.clave, groups them in memory by waste,
 * movement or modality, and then prints them, because a rowspan has to be known before the first
 * row under it is written. Catalogues turn stored codes into text, and the small cell helpers only
 * wrap text that is already HTML. The two writers share no state beyond ctx, but inside each one
 * the order matters: the wastes are read first, and the transports and destinations are then
 * matched to them by key.
 */
#include "report/EscritoresEstatales.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/db/Recordset.h"
#include "report/ApoyoTablas.h"
#include "report/Catalogos.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"

namespace zqv::report {

namespace {

// An empty or null text becomes a non-breaking space, so a cell is not left without content. The
// argument must already be HTML: nothing here or in the cell helpers below escapes it.
QString Lleno(const QString& html) { return html.isEmpty() ? QStringLiteral("&nbsp;") : html; }
QString Celda_Texto(const QString& html) { return QStringLiteral("<td><p>") + Lleno(html) + QStringLiteral(" </p></td>"); }
// The span is put in before the text is appended. Calling arg on the joined string instead would
// also replace a "%1" that happened to be part of the stored data.
QString Celda_Span(qsizetype span, const QString& html) {
  return QStringLiteral("<td rowspan='%1'><p>").arg(span) + Lleno(html) + QStringLiteral(" </p></td>");
}
QString Celda_Centrada(qsizetype span, const QString& html) {
  return QStringLiteral("<td rowspan='%1' align='center'><p>").arg(span) + Lleno(html) + QStringLiteral(" </p></td>");
}
// Ready-made blank cells. The plain one fills the missing part of a row that has other content,
// the right-aligned one fills a row that is blank from end to end.
const QString kVacia = QStringLiteral("<td><p>&nbsp;</p></td>");
const QString kVaciaDerecha = QStringLiteral("<td><p align='right'>&nbsp;</p></td>");

// A catalogue text followed by ": " and the other text when there is one.
QString Con_OtroEscritoresEstatales(const QString& descripcion, const QVariant& otro) {
  // Both arguments are plain text and the joined result is escaped once here, so callers must not
  // escape them first. "Otros" with "patio" gives "Otros: patio", and with an empty second value
  // it gives just "Otros".
  const QString o = Texto_Valor(otro);
  return Escapa_Html(o.isEmpty() ? descripcion : descripcion + QStringLiteral(": ") + o);
}

// Catalogues the state tables print, each read once per writer.
struct CatalogosEstatales {
  // Each query here selects the code column first and the text column second. Members are built in
  // the order they are declared, not in the order of this list, so the two are kept the same.
  explicit CatalogosEstatales(db::Database& base)
      : estados(base, QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED")),
        municipios(base, QStringLiteral("SELECT ctdm_id, ctdm_nomb FROM CATDELMN")),
        frecuencias(base, QStringLiteral("SELECT ctfre_clve, ctfre_desc FROM CATFREC")),
        destinos(base, QStringLiteral("SELECT ctmdf_clve, ctmdf_desc FROM CATTMOMADF")),
        unidades(base) {}
  Catalogo estados, municipios, frecuencias, destinos;
  Unidades unidades;

  // An address as one text: the labelled pieces that are present. The municipality is named
  // only when the state is known.
  QString Direccion(db::Recordset& rs, const QString& prefijo) const {
    // Builds the text from the current row of rs without moving it. With street Reforma, number 10
    // and a known state and municipality the result is "Nombre: Reforma, Número exterior: 10,
    // Estado: X, Municipio: Y.", and absent pieces leave no label behind.
    QString d;
    // The labels hold accented letters and are decoded as UTF-8; reading them as Latin-1 would
    // garble "Número" and "País". The endings are plain ASCII, so Latin-1 is enough for them.
    const auto pieza = [&](const char* rotulo, const QString& valor, const char* fin) {
      if (!valor.isEmpty()) d += QString::fromUtf8(rotulo) + valor + QLatin1String(fin);
    };
    // The column name is the table's prefix plus a fixed suffix: "desrs_" and "calle" read
    // desrs_calle. A table passed to this method therefore needs the same suffixes for all the
    // address columns, including enfe and dlmn below.
    const auto col = [&](const char* c) { return Texto_Valor(rs[prefijo + QLatin1String(c)]); };
    pieza("Nombre: ", col("calle"), ",");
    pieza(" Número exterior: ", col("numext"), ",");
    pieza(" Número interior: ", col("numint"), ",");
    pieza(" Domicilio: ", col("col"), ",");
    pieza(" País: ", col("pais"), ",");
    const QString estado = estados.Texto(rs[prefijo + QLatin1String("enfe")]);
    if (!estado.isEmpty()) {
      pieza(" Estado: ", estado, ",");
      pieza(" Municipio: ", municipios.Texto(rs[prefijo + QLatin1String("dlmn")]), ".");
    }
    // The address is escaped as a whole, so callers put it in a cell as it is.
    return Escapa_Html(d);
  }
};

}  // namespace

// Works in three stages: the waste table is printed while its rows are read, which also fills
// areaDe; the destinations and transports are then loaded into hashes; last, one table is printed
// for each movement number from 1 to the highest found. The transports need areaDe complete, so
// the stages cannot change places.
void Escribe_Tabla4_1_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='center'><strong>SECCI&Oacute;N IV. REGISTRO DE LA GENERACI&Oacute;N, MANEJO Y TRANSFERENCIA DE "
      "RESIDUOS DE MANEJO ESPECIAL * Y S&Oacute;LIDOS URBANOS, AS&Iacute; COMO DE LOS RESIDUOS PELIGROSOS DE LOS "
      "ESTABLECIMIENTOS CATEGORIZADOS COMO MICROGENERADOR Y PEQUE&Ntilde;O GENERADOR </strong></p>"));
  doc.Linea(QStringLiteral(
      "<p align='justify'>En esta secci&oacute;n se solicita informaci&oacute;n de los residuos de manejo especial "
      "<u>(RME)</u>, s&oacute;lidos <u> urbanos (RSU)</u> y peligrosos <u>(RP)</u>, tales como datos de "
      "generaci&oacute;n y transferencia, para su reutilizaci&oacute;n, reciclado, co-procesamiento, tratamiento y "
      "disposici&oacute;n final, para establecimientos generadores de residuos y los que prestan alg&uacute;n "
      "servicio de manejo de residuos. </p>"));
  doc.Linea(QStringLiteral(
      "<p><strong>4.1.1 GENERACI&Oacute;N, MANEJO Y  TRANSFERENCIA DE RESIDUOS S&Oacute;LIDOS URBANOS Y DE MANEJO "
      "ESPECIAL.</strong>  </p>"));
  doc.Linea(QStringLiteral("<table width='90%' border='1'>"));
  // The header takes two rows. Four cells reach down through both, and two cells of two columns
  // each stand over the four names of the second row, which makes 4 + 2 + 2 = 8 columns, as many
  // as the cells written for each waste below.
  Escribe_Fila(doc, {"<td rowspan='2'><p align='center'># de residuo </p></td>",
                     "<td rowspan='2'><p align='center'>&Aacute;rea o Actividad de Generaci&oacute;n <span "
                     "class='Estilo3'> 1</span></p></td>",
                     "<td rowspan='2'><p align='center'>Tipo de residuo <span class='Estilo3'> 2</span></p></td>",
                     "<td rowspan='2'><p align='center'>Clave del residuo <span class='Estilo3'> 3</span></p></td>",
                     "<td colspan='2'><p align='center'>Generaci&oacute;n Anual</p></td>",
                     "<td colspan='2'><p align='center'>Almacenamiento</p></td>"});
  Escribe_Fila(doc, {"<td>Cantidad<br>del<br>Residuo</td>", "<td>Unidad <span class='Estilo3'> 4</span></td>",
                     "<td>Forma de Almacenamiento<span class='Estilo3'> 5</span></td>",
                     "<td>Tiempo m&aacute;ximo<span class='Estilo3'> 6</span></td>"});

  const CatalogosEstatales cat(ctx.base);
  const Catalogo areas(ctx.base, QStringLiteral("SELECT ctag_clve, ctag_desc FROM CATARGEN"));
  const Catalogo almacenes(ctx.base, QStringLiteral("SELECT ctmac_clave, ctmac_tipo FROM CATALMAC"));
  // Wastes by number; the area is kept for the movement tables.
  QHash<qint64, QString> areaDe;
  std::vector<qint64> ordenResiduos;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM GEMARESOLUR WHERE gmrs_clve_sis = ? ORDER BY gmrs_clve, rowid"), {ctx.clave},
        db::dbOpenSnapshot);
    qint64 n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      // The printed number is the position of the row, not the stored one: wastes stored as 1, 2
      // and 5 are shown as 1, 2 and 3.
      ++n;
      // A field may hold several codes joined by ","; each is described.
      const QString area = areas.Textos(rs["gmrs_area"]);
      qint64 clave = 0;
      // When two rows carry the same number, the first one gives the area. A row whose number
      // cannot be read is still printed here, but it gets no entry in areaDe, so no transport can
      // be tied to it.
      if (Lee_Entero(rs["gmrs_clve"], &clave) && !areaDe.contains(clave)) {
        areaDe.insert(clave, Escapa_Html(area));
        ordenResiduos.push_back(clave);
      }
      QString residuo = Texto_Valor(rs["gmrs_resi"]);
      if (!Texto_Valor(rs["gmrs_otro_resi"]).isEmpty())
        residuo += QStringLiteral(": ") + Texto_Valor(rs["gmrs_otro_resi"]);
      doc.Linea(QStringLiteral("<tr>"));
      doc.Linea(Celda_Texto(QString::number(n)));
      // The area goes in unescaped because the helper escapes the joined text; the copy kept in
      // areaDe was escaped separately, as it is printed directly later.
      doc.Linea(Celda_Texto(Con_OtroEscritoresEstatales(area, rs["gmrs_otra_area"])));
      doc.Linea(Celda_Texto(Html(rs["gmrs_tire"])));
      doc.Linea(Celda_Texto(Escapa_Html(residuo)));
      doc.Linea(Celda_Texto(Html_O_Nbsp(rs["gmrs_cant"])));
      doc.Linea(Celda_Texto(Escapa_Html(cat.unidades.Abreviatura(rs["gmrs_unid"]))));
      doc.Linea(Celda_Texto(Con_OtroEscritoresEstatales(almacenes.Textos(rs["gmrs_alma"]), rs["gmrs_otro_alma"])));
      doc.Linea(Celda_Texto(Html_O_Nbsp(rs["gmrs_tmax"])));
      doc.Linea(QStringLiteral("</tr>"));
    }
    rs.Close();
  }
  doc.Linea(QStringLiteral("</table>"));

  // Destinations by waste and movement, then transports by movement, each read once.
  const auto claveMov = [](qint64 residuo, qint64 movimiento) {
    return QString::number(residuo) + QLatin1Char('/') + QString::number(movimiento);
  };
  // Highest movement number seen in either query below; it sets how many movement tables are
  // printed.
  qint64 movimientos = 0;
  QHash<QString, std::vector<QStringList>> destinos;
  {
    // The captured test is an SQL expression taken from the section's own header and read back as
    // an extra column, so the report uses the same definition as that code.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT *, ") + sec4::estatal::kSqlDestinoCapturado +
            QStringLiteral(" AS zqv_capturado FROM DESTRESOLUR WHERE desrs_clve_sis = ? ORDER BY desrs_clve_gmrs, "
                           "desrs_clve_trars, rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 residuo = 0, mov = 0;
      // Both numbers make up the key, so a row in which either cannot be read has no place in the
      // tables and is passed over.
      if (!Lee_Entero(rs["desrs_clve_gmrs"], &residuo) || !Lee_Entero(rs["desrs_clve_trars"], &mov)) continue;
      // A movement of which only the type is chosen has nothing to show of its own: its type goes
      // beside a transport when there is one, and gives the movement no table without it.
      if (rs["zqv_capturado"].toBool()) movimientos = std::max(movimientos, mov);
      const QString cant = Texto_Valor(rs["desrs_cant"]);
      // Stores six finished cells, tags included, since a destination fills exactly one row and
      // needs no span. The quantity and its unit go in one cell, "12 kg" for instance, and the
      // unit is left out when there is no quantity. Rows that did not raise the count above are
      // kept too, so that they can appear beside a transport.
      destinos[claveMov(residuo, mov)].push_back(
          {Celda_Texto(Html(rs["desrs_tipoDestino"])),
           QStringLiteral("<td><p>") +
               (cant.isEmpty() ? QString()
                               : Escapa_Html(cant + QLatin1Char(' ') + Texto_Valor(rs["desrs_unid"]))) +
               QStringLiteral(" </p></td>"),
           Celda_Texto(Con_OtroEscritoresEstatales(cat.destinos.Texto(rs["desrs_momadf"]), rs["desrs_otr_momadf"])),
           Celda_Texto(Html(rs["desrs_nom"])), Celda_Texto(Html(rs["desrs_naut"])),
           Celda_Texto(cat.Direccion(rs, QStringLiteral("desrs_")))});
    }
    rs.Close();
  }
  // The texts are kept without their cell tags, unlike the destinations, because their rowspan
  // depends on how many destinations the movement has and is worked out only when printing.
  struct Transporte {
    qint64 residuo;
    QStringList celdas;  // the six transport texts
  };
  // The hash has no order of its own, but each vector keeps the order of the query, so within one
  // movement the wastes stay sorted. The grouping in the print loop relies on that.
  QHash<qint64, std::vector<Transporte>> porMovimiento;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM TRANRESOLUR WHERE trars_clve_sis = ? ORDER BY trars_clve_gmrs, trars_clve, "
                       "rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 residuo = 0, mov = 0;
      if (!Lee_Entero(rs["trars_clve_gmrs"], &residuo) || !Lee_Entero(rs["trars_clve"], &mov)) continue;
      if (!areaDe.contains(residuo)) continue;  // a transport of a waste the report no longer has
      // A movement with a transport but no destination yet still gets its table.
      movimientos = std::max(movimientos, mov);
      // The days and the free text are added one after the other when present: a description "A"
      // with days "3" and other text "b" reads "A: 3: b".
      QString frecuencia = cat.frecuencias.Texto(rs["trars_frec"]);
      if (!Texto_Valor(rs["trars_dias_frec"]).isEmpty())
        frecuencia += QStringLiteral(": ") + Texto_Valor(rs["trars_dias_frec"]);
      if (!Texto_Valor(rs["trars_otro_frec"]).isEmpty())
        frecuencia += QStringLiteral(": ") + Texto_Valor(rs["trars_otro_frec"]);
      QString unidad = cat.unidades.Abreviatura(rs["trars_unid"]);
      // A unit for which the catalogue gives no abbreviation is shown as it was stored, so it does
      // not vanish from the table.
      if (unidad.isEmpty()) unidad = Texto_Valor(rs["trars_unid"]);
      porMovimiento[mov].push_back({residuo,
                                    {Escapa_Html(frecuencia), Html_O_Nbsp(rs["trars_cant"]), Escapa_Html(unidad),
                                     Html(rs["trars_nom"]), Html(rs["trars_naut"]),
                                     cat.Direccion(rs, QStringLiteral("trars_"))}});
    }
    rs.Close();
  }

  // The loop runs through the numbers, not through the hash, so the tables come out in order and a
  // gap still gets its table. If the highest movement is 3 and movement 2 has no transport, table
  // 2 is printed with one blank row.
  for (qint64 k = 1; k <= movimientos; ++k) {
    doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp;</strong></p>"));
    doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp;</strong></p>"));
    doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td width='100' rowspan='2'><p align='center'># de residuo</p></td>"));
    doc.Linea(QStringLiteral("<td width='100' rowspan='2'><p align='center'>&Aacute;rea o Actividad de "
                             "Generaci&oacute;n<span class='Estilo3'> 1</span></p></td>"));
    doc.Linea(QStringLiteral("<td width='306' colspan='6'><p align='center'>Transporte %1</p></td>").arg(k));
    doc.Linea(QStringLiteral("<td width='102' colspan='6'><p align='center'>Destino %1 de los residuos</p></td>").arg(k));
    doc.Linea(QStringLiteral("</tr>"));
    // Twelve names, six under the transport heading and six under the destination heading. Their
    // order must match the six texts stored for a transport and the six cells stored for a
    // destination.
    Escribe_Fila(doc, {"<td>Frecuencia <span class='Estilo3'> 7</span></td>", "<td>Cantidad</td>",
                       "<td>Unidad <span class='Estilo3'> 4</span></td>", "<td>Nombre del transportista</td>",
                       "<td>Autorizaci&oacute;n<span class='Estilo3'> 8</span></td>",
                       "<td>Direcci&oacute;n: <span style='color:#FFFFFF'> de   la Empresa</span> <br></td>",
                       "<td>Tipo de destino<span class='Estilo3'> 9</span></td>", "<td>Cantidad</td>",
                       "<td>Modalidad de manejo</td>", "<td>Nombre de la Empresa</td>",
                       "<td>Autorizaci&oacute;n<span class='Estilo3'> 8</span></td>",
                       "<td>Direcci&oacute;n del Empresa o del sitio de destino final.</td>"});
    const auto it = porMovimiento.constFind(k);
    if (it == porMovimiento.constEnd() || it->empty()) {
      doc.Linea(QStringLiteral("<tr>"));
      // 14 cells: waste number, area, six for the transport and six for the destination.
      for (int i = 0; i < 14; ++i) doc.Linea(kVaciaDerecha);
      doc.Linea(QStringLiteral("</tr>"));
    } else {
      const std::vector<Transporte>& ts = *it;
      // An empty list for the reference below to bind to when a waste has no destinations. It has
      // to outlive the loop body, and having the same const type as the hash values lets the
      // choice be made without copying.
      const std::vector<QStringList> ninguno;
      qint64 m = 0;
      for (size_t i = 0; i < ts.size();) {
        // The transports of one waste lie together: the rows are read in waste order.
        size_t fin = i;
        while (fin < ts.size() && ts[fin].residuo == ts[i].residuo) ++fin;
        const auto dIt = destinos.constFind(claveMov(ts[i].residuo, k));
        const std::vector<QStringList>& ds = dIt == destinos.constEnd() ? ninguno : *dIt;
        // Every transport of this waste and movement shares the movement's destinations.
        const qsizetype l = std::max<qsizetype>(1, qsizetype(ds.size()));
        const qsizetype s = l * qsizetype(fin - i);
        ++m;
        doc.Linea(QStringLiteral("<tr>"));
        doc.Linea(Celda_Centrada(s, QString::number(m)));
        doc.Linea(Celda_Centrada(s, areaDe.value(ts[i].residuo)));
        for (size_t t = i; t < fin; ++t) {
          // The first transport continues the row that already holds the waste number and area;
          // later ones need a row of their own, because those two cells span down over them.
          if (t > i) doc.Linea(QStringLiteral("<tr>"));
          for (const QString& c : ts[t].celdas) doc.Linea(Celda_Span(l, c));
          if (ds.empty()) {
            for (int c = 0; c < 6; ++c) doc.Linea(kVacia);
          } else {
            // The first destination completes the transport's row. The rest follow below as rows
            // of only six cells, since the columns to their left are covered by the spans. These
            // counts must agree with l and s, or the cells shift sideways.
            for (const QString& c : ds.front()) doc.Linea(c);
          }
          doc.Linea(QStringLiteral("</tr>"));
          for (size_t d = 1; d < ds.size(); ++d) {
            doc.Linea(QStringLiteral("<tr>"));
            for (const QString& c : ds[d]) doc.Linea(c);
            doc.Linea(QStringLiteral("</tr>"));
          }
        }
        i = fin;
      }
    }
    doc.Linea(QStringLiteral("</table>"));
  }

  doc.Linea(QStringLiteral("<table width='1019'><tr><td>"));
  // The note numbers match the small figures in the headers of both kinds of table above, 1 to 6
  // in the waste table and 4 and 7 to 9 in the movement tables, so renumbering a note means
  // changing the headers as well.
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Indicar si el residuo fue generado en el &aacute;rea de transporte de insumos (TI), almacenamiento "
       "de "
       "insumos (AMP), durante el proceso productivo incluye extracci&oacute;n, beneficio y procesamiento "
       "(PP), "
       "almacenamiento del producto (AP), transporte del producto (TP), descarga del producto (DES), "
       "servicios "
       "auxiliares (SAX), mantenimiento (MN), proceso de reciclaje de residuos (PRR), otros (OA) "
       "especifique. ",
       "2 Indicar si se trata de un residuo s&oacute;lido urbano (RSU), residuo de manejo especial (RME) o "
       "residuo "
       "peligroso (RP).  ",
       "3 Indicar la clave correspondiente de acuerdo a la Tabla 2.9d de claves de residuos de manejo "
       "especial y "
       "Tabla 2.9e de claves de s&oacute;lidos urbanos del Instructivo de la ZQVE. ",
       "4 La cantidad anual generada y/o manejada de residuos se reportar&aacute; en unidades de masa: "
       "kg/a&ntilde;o (kilogramos/a&ntilde;o), ton/a&ntilde;o (toneladas m&eacute;tricas/año). ",
       "5 Indicar si la forma de almacenamiento es en tolva (ET), granel bajo techo (GT), granel a la "
       "intemperie "
       "(GI), en contenedor met&aacute;lico (CM), contenedor pl&aacute;stico (CP), bolsa pl&aacute;stica "
       "(BP), "
       "contenedores de cart&oacute;n (CC) u otros formas especific&aacute;ndolo en el mismo espacio (OF). "
       "Cuando "
       "sea el caso indicar m&aacute;s de una clave. ",
       "6 Tiempo m&aacute;ximo que permanece un lote del residuo en el almac&eacute;n temporal, expresado en "
       "d&iacute;as. ",
       "7 Frecuencia del transporte o recolecci&oacute;n de residuos seg&uacute;n corresponda: forma diaria "
       "(D), "
       "semanal (S), mensual (M), otro especific&aacute;ndolo en el mismo espacio (O), no existe frecuencia "
       "indicando el tiempo m&aacute;ximo en d&iacute;as de almacenamiento (SF). ",
       "8 Indicar el n&uacute;mero de autorizaci&oacute;n y nombre de la entidad administrativa que la "
       "otorg&oacute;, en caso de no aplicar indicar NA. ",
       "9 Indicar si los residuos fueron enviados a estaci&oacute;n de transferencia (s&oacute;lidos "
       "urbanos) (ET), "
       "reuso (RU), reciclaje (RE), tratamiento (TA), co-procesamiento (CO), obtenci&oacute;n de "
       "energ&iacute;a "
       "(OE), disposici&oacute;n en rellenos sanitarios (RES), tratamiento de suelos (TTS), dep&oacute;sito "
       "al aire "
       "libre (DAL), exportaci&uacute;n (indique el No. de autorizaci&oacute;n para la exportaci&oacute;n de "
       " "
       "residuos y nombre de la entidad administrativa que la otorg&oacute;) (EX), otros (especificando el "
       "manejo "
       "correspondiente) (O), se desconoce (ND). "},
      "</p>");
  doc.Linea(QStringLiteral("</td></tr></table>"));
  doc.Linea(QStringLiteral("<h2 align='justify' class='Estilo2'>&nbsp; </h2>"));
}

// Loads the wastes once and prints two tables from them. The first goes through the authorizations
// and lists the wastes of each one's modality; the second goes through the wastes and sets their
// transports and destinations beside them.
void Escribe_Tabla4_1_2(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p><strong>4.1.2 MANEJO DE RESIDUOS DE MANEJO ESPECIAL (RESIDUOS NO PELIGROSOS) Y RESIDUOS S&Oacute;LIDOS "
      "URBANOS.</strong>  </p>"));
  doc.Linea(QStringLiteral(
      "<p align='justify'>Esta tabla ser&aacute; llenada &uacute;nicamente por las empresas prestadoras de "
      "servicios de manejo de residuos <u>y deber&aacute; reportarla para cada autorizaci&oacute;n de manejo que "
      "tenga.</u> </p>"));
  // Header cell shared by both tables, for the address of the generator in the first and of the
  // carrier in the second.
  const char* const kDireccion =
      "<td>Direcci&oacute;n: Calle, n&uacute;mero exterior, n&uacute;mero interior, Colonia, Municipio, Estado, "
      "Pa&iacute;s</td>";
  doc.Linea(QStringLiteral("<table width='90%' border='1'>"));
  Escribe_Fila(doc, {"<td rowspan='2'><p align='center'>Modalidad de manejo autorizada</p></td>",
                     "<td rowspan='2'><p align='center'>No. de autorizaci&oacute;n de manejo</p></td>",
                     "<td rowspan='2'><p align='center'># de residuo </p></td>",
                     "<td colspan='2'><p align='center'>Procedencia del residuo</p></td>",
                     "<td colspan='4'><p align='center'>Informaci&oacute;n del residuo</p></td>"});
  Escribe_Fila(doc, {"<td>Nombre del generador de residuos</td>", kDireccion,
                     "<td>Tipo de residuo <span class='Estilo3'> 1</span></td>",
                     "<td>Clave del residuo <span class='Estilo3'> 2</span></td>", "<td>Cantidad</td>",
                     "<td>Unidad <span class='Estilo3'> 3</span></td>"});

  const CatalogosEstatales cat(ctx.base);
  const Catalogo modalidades(ctx.base, QStringLiteral("SELECT ctmm_clve, ctmm_desc FROM CATTMOMA"));
  // Case is folded so that an authorization and a waste whose modality codes differ only in
  // capitals still meet. The key of the second table folds the code in the same way.
  const auto claveModalidad = [](const QVariant& moma) { return Texto_Valor(moma).toCaseFolded(); };
  // Every waste of the report, in modality and number order, read once for both tables.
  struct Residuo {
    QVariant moma;
    qint64 numero = -1;
    QStringList celdas;  // the six reception texts
  };
  std::vector<Residuo> residuos;
  // Holds positions in residuos, not pointers: the vector is still growing while this index is
  // filled, and a reallocation would leave pointers dangling.
  QHash<QString, std::vector<size_t>> porModalidad;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM MANRESOLUR WHERE manrs_clve_sis = ? ORDER BY manrs_moma, manrs_clve, rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      Residuo r;
      r.moma = rs["manrs_moma"];
      Lee_Entero(rs["manrs_clve"], &r.numero);
      QString clave = Texto_Valor(rs["manrs_resi"]);
      if (!Texto_Valor(rs["manrs_otro_resi"]).isEmpty())
        clave += QStringLiteral(": ") + Texto_Valor(rs["manrs_otro_resi"]);
      r.celdas = {Html(rs["manrs_nom"]),
                  cat.Direccion(rs, QStringLiteral("manrs_")),
                  Html(rs["manrs_tire"]),
                  Escapa_Html(clave),
                  Html_O_Nbsp(rs["manrs_cant"]),
                  Escapa_Html(cat.unidades.Abreviatura(rs["manrs_unid"]))};
      // The size before the append is the position the new row will take, so the index has to be
      // written first; it also uses the modality before the row is moved away.
      porModalidad[claveModalidad(r.moma)].push_back(residuos.size());
      residuos.push_back(std::move(r));
    }
    rs.Close();
  }
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT emprs_moma, emprs_naut FROM EMPMANRESOLUR WHERE emprs_clve_sis = ? ORDER BY "
                       "emprs_moma, rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    // Runs on through the whole table instead of restarting: authorizations with 2 and 3 wastes
    // are numbered 1 to 2 and 3 to 5.
    qint64 numero = 1;
    for (; !rs.Eof(); rs.MoveNext()) {
      // A modality without wastes gives an empty list. The authorization then still gets one row,
      // with its two cells followed by seven blanks: the waste number and the six reception texts.
      const std::vector<size_t> suyos = porModalidad.value(claveModalidad(rs["emprs_moma"]));
      const qsizetype span = std::max<qsizetype>(1, qsizetype(suyos.size()));
      doc.Linea(QStringLiteral("<tr>"));
      doc.Linea(Celda_Span(span, Escapa_Html(modalidades.Texto(rs["emprs_moma"]))));
      doc.Linea(QStringLiteral("<td rowspan='%1'><p align='center'>").arg(span) + Html_O_Nbsp(rs["emprs_naut"]) +
                QStringLiteral("</p></td>"));
      if (suyos.empty()) {
        for (int i = 0; i < 7; ++i) doc.Linea(kVacia);
      }
      for (size_t i = 0; i < suyos.size(); ++i) {
        // Each waste's row is closed before the next one opens.
        if (i > 0) doc.Linea(QStringLiteral("<tr>"));
        doc.Linea(QStringLiteral("<td><p align='center'>%1</p></td>").arg(numero++));
        for (const QString& c : residuos[suyos[i]].celdas) doc.Linea(Celda_Texto(c));
        // The last row is left open here and closed after the loop, which also closes the row of
        // an authorization without wastes. With 3 wastes, two rows close here and one below.
        if (i + 1 < suyos.size()) doc.Linea(QStringLiteral("</tr>"));
      }
      doc.Linea(QStringLiteral("</tr>"));
    }
    rs.Close();
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp;</strong></p>"));
  doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp;</strong></p>"));

  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  Escribe_Fila(doc, {"<td rowspan='2'><p align='center'># de residuo</p></td>",
                     "<td rowspan='2'><p align='center'>Modalidad de manejo autorizada</p></td>",
                     "<td colspan='4'><p align='center'>Transporte</p></td>",
                     "<td colspan='4'><p align='center'>Destino Final de los residuos</p></td>"});
  Escribe_Fila(doc, {"<td>Nombre del transportista</td>", "<td>Autorizaci&oacute;n<span class='Estilo3'> 4</span></td>",
                     kDireccion, "<td>Frecuencia de transporte<span class='Estilo3'> 5</span></td>",
                     "<td>Modalidad de manejo<span class='Estilo3'> 6</span></td>", "<td>Nombre de la Empresa</td>",
                     "<td>Autorizaci&oacute;n<span class='Estilo3'> 4</span></td>",
                     "<td>Direcci&oacute;n del Empresa o del sitio de destino final. Calle, n&uacute;mero exterior, "
                     "n&uacute;mero interior, Colonia, Municipio, Estado, Pa&iacute;s</td>"});
  // Transports and destinations of the whole report, each read once, keyed by modality and
  // waste number (and transport number for destinations).
  const auto clave2 = [](const QVariant& moma, qint64 a) {
    return Texto_Valor(moma).toCaseFolded() + QChar(0x1f) + QString::number(a);
  };
  QHash<QString, std::vector<QStringList>> destinos;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM MANDESTRESOLUR WHERE mdesrs_clve_sis = ? ORDER BY mdesrs_moma, "
                       "mdesrs_clve_manrs, mdesrs_clve_mtrars, mdesrs_clve, rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 residuo = 0, transporte = 0;
      if (!Lee_Entero(rs["mdesrs_clve_manrs"], &residuo) || !Lee_Entero(rs["mdesrs_clve_mtrars"], &transporte))
        continue;
      // The key is the waste key plus the transport number and must be built exactly as
      // claveDestinos is below, or no destination is found. The four texts are stored without cell
      // tags, which are added when printing.
      destinos[clave2(rs["mdesrs_moma"], residuo) + QChar(0x1f) + QString::number(transporte)].push_back(
          {Con_OtroEscritoresEstatales(cat.destinos.Texto(rs["mdesrs_momadf"]), rs["mdesrs_otr_momadf"]), Html(rs["mdesrs_nom"]),
           Html(rs["mdesrs_naut"]), cat.Direccion(rs, QStringLiteral("mdesrs_"))});
    }
    rs.Close();
  }
  // One transport with its four texts and the complete key of its destinations. The key is empty
  // when the transport has no readable number.
  struct TransporteMan {
    QString claveDestinos;
    QStringList celdas;
  };
  QHash<QString, std::vector<TransporteMan>> transportes;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM MANTDRESOLUR WHERE mtrars_clve_sis = ? ORDER BY mtrars_moma, "
                       "mtrars_clve_manrs, mtrars_clve, rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 residuo = 0, numero = 0;
      if (!Lee_Entero(rs["mtrars_clve_manrs"], &residuo)) continue;
      // A transport without a readable number is still listed, only without destinations; one
      // without a readable waste number is dropped above, since no waste could claim it.
      const bool conNumero = Lee_Entero(rs["mtrars_clve"], &numero);
      QString frecuencia = cat.frecuencias.Texto(rs["mtrars_frec"]);
      if (!Texto_Valor(rs["mtrars_dias_frec"]).isEmpty())
        frecuencia += QStringLiteral(": ") + Texto_Valor(rs["mtrars_dias_frec"]);
      const QString clave = clave2(rs["mtrars_moma"], residuo);
      transportes[clave].push_back(
          {conNumero ? clave + QChar(0x1f) + QString::number(numero) : QString(),
           {Html(rs["mtrars_nom"]), Html(rs["mtrars_naut"]), cat.Direccion(rs, QStringLiteral("mtrars_")),
            Escapa_Html(frecuencia)}});
    }
    rs.Close();
  }
  const std::vector<QStringList> sinDestinos;
  qint64 w = 0;
  for (const Residuo& r : residuos) {
    ++w;
    const auto tIt = transportes.constFind(clave2(r.moma, r.numero));
    // Gathers each transport with its destinations before anything is printed, because the waste
    // cells come first and need the total of rows. The pointers stay valid because neither hash is
    // changed after this point.
    std::vector<std::pair<const TransporteMan*, const std::vector<QStringList>*>> filas;
    qsizetype total = 0;
    if (tIt != transportes.constEnd()) {
      for (const TransporteMan& t : *tIt) {
        const auto dIt = t.claveDestinos.isEmpty() ? destinos.constEnd() : destinos.constFind(t.claveDestinos);
        const auto* ds = dIt == destinos.constEnd() ? &sinDestinos : &*dIt;
        filas.emplace_back(&t, ds);
        // A transport without destinations still takes a row: three transports with 0, 2 and 1
        // destinations add up to 1 + 2 + 1 = 4, the span of the two waste cells.
        total += std::max<qsizetype>(1, qsizetype(ds->size()));
      }
    }
    const qsizetype span = std::max<qsizetype>(1, total);
    const auto celdaResiduo = [&](const QString& texto) {
      doc.Linea(QStringLiteral("<td rowspan = '%1' align='center'><p>").arg(span) + Lleno(texto) +
                QStringLiteral(" </p></td>"));
    };
    doc.Linea(QStringLiteral("<tr>"));
    celdaResiduo(QString::number(w));
    celdaResiduo(Escapa_Html(modalidades.Texto(r.moma)));
    if (filas.empty()) {
      // Eight blanks stand for the four transport and four destination columns; the span is 1 here
      // because the total stayed at 0.
      for (int i = 0; i < 8; ++i) doc.Linea(kVacia);
      doc.Linea(QStringLiteral("</tr>"));
      continue;
    }
    // Rows break by position, so gaps left in the numbering by deletions keep the layout.
    for (size_t t = 0; t < filas.size(); ++t) {
      // The first transport goes in the row opened for the waste. Later ones open their own and
      // begin at the transport columns, as the two waste cells span down over them.
      if (t > 0) doc.Linea(QStringLiteral("<tr>"));
      const auto& ds = *filas[t].second;
      const qsizetype d = std::max<qsizetype>(1, qsizetype(ds.size()));
      for (const QString& c : filas[t].first->celdas) doc.Linea(Celda_Span(d, c));
      // The transport's single row is filled out with blanks and closed here, since the loop over
      // destinations would not run and would leave it open.
      if (ds.empty()) {
        for (int i = 0; i < 4; ++i) doc.Linea(kVacia);
        doc.Linea(QStringLiteral("</tr>"));
        continue;
      }
      for (size_t i = 0; i < ds.size(); ++i) {
        // The first destination shares the row of its transport and the others open a new one, so
        // every destination closes exactly one row. The rows written then equal d, the span given
        // to the transport cells.
        if (i > 0) doc.Linea(QStringLiteral("<tr>"));
        for (const QString& c : ds[i]) doc.Linea(Celda_Texto(c));
        doc.Linea(QStringLiteral("</tr>"));
      }
    }
  }
  // A report without wastes gets one blank row under the header: 2 waste columns, 4 for the
  // transport and 4 for the destination.
  if (residuos.empty()) {
    doc.Linea(QStringLiteral("<tr>"));
    for (int i = 0; i < 10; ++i) doc.Linea(kVaciaDerecha);
    doc.Linea(QStringLiteral("</tr>"));
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1019'><tr><td>"));
  // One list of notes serves both tables: 1 to 3 belong to the header of the first and 4 to 6 to
  // that of the second.
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Indicar si se trata de un Residuo s&oacute;lido urbano (RSU) o Residuo de manejo especial (RME).  "
       " ",
       "2 Indicar la clave correspondiente de acuerdo a la Tabla 2.9d de claves de residuos de manejo "
       "especial y "
       "Tabla 2.9e de claves de s&oacute;lidos urbanos del Instructivo de la ZQVE. ",
       "3 La cantidad anual generada y/o manejada de residuos se reportar&aacute; en unidades de masa: "
       "kg/a&ntilde;o (kilogramos/a&ntilde;o), ton/a&ntilde;o (toneladas m&eacute;tricas/a&ntilde;o). ",
       "4 Indicar el n&uacute;mero de autorizaci&oacute;n y nombre de la entidad administrativa que  la "
       "otorg&oacute;, en caso de no aplicar indicar NA. ",
       "5 Frecuencia del transporte o recolecci&oacute;n de residuos seg&uacute;n corresponda: forma diaria "
       "(D), "
       "semanal (S), mensual (M), otro especific&aacute;ndolo en el mismo espacio (O), no existe frecuencia "
       "indicando el tiempo m&aacute;ximo en d&iacute;as de almacenamiento (SF). ",
       "6 Indicar si los residuos fueron enviados a estaci&oacute;n de transferencia (s&oacute;lidos "
       "urbanos) (ET), "
       "reuso (RU), reciclaje (RE), tratamiento (TA), co-procesamiento (CO), obtenci&oacute;n de "
       "energ&iacute;a "
       "(OE), disposici&oacute;n en rellenos sanitarios (RES), dep&oacute;sito al aire libre (DAL), "
       "exportaci&oacute;n (EX), otros (especificando el manejo correspondiente) (O), se desconoce (ND). "},
      "</p>");
  doc.Linea(QStringLiteral("</td></tr></table>"));
  doc.Linea(QStringLiteral("<h2 align='justify' class='Estilo2'>&nbsp; </h2>"));
}

}  // namespace zqv::report
