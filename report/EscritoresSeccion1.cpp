#include "report/EscritoresSeccion1.h"

#include <QHash>
#include <QStringList>
#include <vector>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "report/ApoyoTablas.h"
#include "report/Catalogos.h"

namespace zqv::report {

namespace {

// The key of a child row under its group and parent, compared as the database compares text.
QString Clave_Hija(const QString& grupo, const QVariant& padre) {
  // The separator keeps the two parts apart, so that group "a" with parent "bc" and group "ab"
  // with parent "c" give different keys. Both parts are case-folded: "PT" and "pt" with the same
  // parent meet in one entry. Rows must be stored and looked up through this same function, or
  // they will not match.
  return grupo.toCaseFolded() + QChar(0x1f) + Texto_Valor(padre).toCaseFolded();
}

}  // namespace

// Writes one page per diagram of the report, in diag_num order: a centred title with number and
// name, then the picture. It catches nothing itself, so a failure can leave a paragraph open in
// the document; Escribe_Tabla1_1 guards its call for that reason, and another caller would need
// the same care.
void Escribe_Paginas_Diagramas(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT diag_num, diag_nomb, diag_nom_arch FROM DIAGRAMA "
                                                  "WHERE diag_clve_sis = ? ORDER BY diag_num"),
                                   {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // Taken as plain text, not through Html, because it becomes a file path; escaping would change
    // a name that contains an ampersand.
    const QString archivo = Texto_Valor(rs["diag_nom_arch"]);
    // The stored name is looked up inside the application folder only; a name that would leave
    // it counts as a missing picture.
    const QString ruta = QStringLiteral("\\") + archivo;
    // The empty name is ruled out first: the path would then be the lone backslash, which names
    // the folder and no picture.
    if (!archivo.isEmpty() && sys::Existe_Archivo(ruta)) {
      // The paragraph and its strong tag are opened here and closed by the next call, so the two
      // must stay together.
      doc.Linea(QStringLiteral("<p align='center'><strong>") + Html(rs["diag_num"]) + QLatin1Char(' ') +
                Html(rs["diag_nomb"]));
      doc.Linea(QStringLiteral("</strong></p>"));
      doc.Linea(QStringLiteral("<p align='center'><img alt='Diagrama ") + Html(rs["diag_num"]) +
                QStringLiteral("' src='") + Url_Aplicacion(ruta) + QStringLiteral("'></p>"));
    }
    // Written for each diagram, with or without a picture, so the number of page breaks equals the
    // number of DIAGRAMA rows of the report.
    doc.Linea(Salto_Pagina());
  }
  rs.Close();
}

// Opens Section I: title, introduction, diagram pages, then the summary table of processes under
// each diagram. The table is built from two reads. DESCPRO rows are first turned into finished
// cells and grouped by depro_diag; then the diagrams are walked in order and each one takes its
// group by diag_clve. A process whose depro_diag matches no diagram of this report is not printed.
void Escribe_Tabla1_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='center'><strong>SECCI&Oacute;N I. INFORMACI&Oacute;N T&Eacute;CNICA GENERAL </strong></p>"));
  doc.Linea(
      QStringLiteral("<p align='justify'>En esta primera secci&oacute;n se solicita toda aquella "
                     "informaci&oacute;n relacionada con el proceso "
                     "productivo del establecimiento: los insumos que utiliza, los productos y subproductos "
                     "que obtiene y el consumo "
                     "energ&eacute;tico. Incluye tambi&eacute;n el diagrama de funcionamiento, que vincula y "
                     "permite validar los datos de "
                     "las dem&aacute;s secciones de la Vormelia (emisiones y transferencias al aire, al "
                     "agua, al suelo y al subsuelo, "
                     "generaci&oacute;n de residuos peligrosos y descargas de aguas residuales a cuerpos "
                     "receptores que son aguas "
                     "nacionales) que se integran a la base de datos del Tarnesco.</p>"));
  doc.Linea(QStringLiteral("<p><strong>1.1 OPERACI&Oacute;N Y FUNCIONAMIENTO </strong></p>"));
  doc.Linea(
      QStringLiteral("<p align='justify'>Elabore y presente el o los <em>Diagramas de funcionamiento </em>y "
                     "la <em> Tabla resumen </em>siguiendo "
                     "para su elaboraci&oacute;n el ejemplo del cap&iacute;tulo 3 del instructivo de la ZQV. "
                     "Los diagramas deben "
                     "comprender todas las etapas del proceso productivo y los servicios auxiliares, y "
                     "se&ntilde;alar gr&aacute;ficamente, "
                     "con la simbolog&iacute;a de ese cap&iacute;tulo, el uso de insumos y agua, el consumo "
                     "de combustibles, las emisiones a "
                     "la atm&oacute;sfera, las descargas de agua, la generaci&oacute;n de residuos "
                     "peligrosos, la p&eacute;rdida de "
                     "energ&iacute;a y las transferencias de aguas residuales y de residuos.</p>"));
  // Must be taken before the diagram pages start, since it is the level the document is brought
  // back to if they fail halfway.
  const int profundidad = doc.Profundidad();
  try {
    // The pictures are the optional part: if this step throws, the summary table below is still
    // written. Only exceptions derived from std::exception are held here.
    Escribe_Paginas_Diagramas(ctx);
  } catch (const std::exception& e) {
    // Pages already written stay, closed; the table follows them.
    const QString descripcion = core::Descripcion_Error(e);
    // The failure may have come between an opening tag and its closing one, for example inside a
    // title's strong tag. Without closing back to the saved depth, the table would end up nested
    // in that unfinished paragraph.
    doc.Cierra_Hasta(profundidad);
    // The same failure is told in three places: a warning with error number and text, the progress
    // list, and the log. The warning's title is fixed, whatever the error was, so the number and
    // text are what tell the real cause.
    ctx.avisos.emplace_back(QStringLiteral("Archivos no encontrados"),
                            QString::number(core::Numero_Error(e)) + QStringLiteral("\n\r") + descripcion);
    ctx.Agrega_Avance(descripcion);
    core::Escribe_Bitacora(descripcion);
  }

  doc.Texto(QStringLiteral("<p>&nbsp;</p>"));
  doc.Linea(QStringLiteral("<table width='100%' height='604' border='1'>"));
  // The heading takes two rows. Two cells span both rows, and the groups of 3, 5 and 2 columns are
  // split by the second row, which makes 12 columns in all. The colspan of 12 in the diagram rows
  // and the cells of each process row depend on that sum.
  Escribe_Fila(
      doc,
      {"<td width='62' height='23' rowspan='2'>No. del Diagrama</td>",
       "<td width='448' rowspan='2'>Nombre del equipo, maquinaria, actividad u operaci&oacute;n sujeto a "
       "norma </td>",
       "<td colspan='3'><div align='center'></div>        <div align='center'></div>        <div "
       "align='center'>ENTRADA</div></td>",
       "<td colspan='5'><div align='center'></div>        <div align='center'></div>        <div "
       "align='center'></div>        <div align='center'>SALIDA </div></td>",
       "<td colspan='2'><div align='center'></div>        <div align='center'>TRANSFERENCIA </div></td>"});
  // These ten headings stand in the same order as the ten columns in banderas; moving one without
  // the other would put the marks under the wrong heading.
  Escribe_Fila(doc,
               {"<td width='51'><div align='center'>Entrada de insumo</div></td>",
                "<td width='76'><div align='center'>Consumo de Combustible</div></td>",
                "<td width='48'><div align='center'>Uso de Agua </div></td>",
                "<td width='51'><div align='center'>Emisi&oacute;n al Aire </div></td>",
                "<td width='61'><div align='center'>Descarga de agua Residual</div></td>",
                "<td width='73'><div align='center'>Generaci&oacute;n de Residuos Peligrosos</div></td>",
                "<td width='73'><div align='center'>Generaci&oacute;n de Residuos S&oacute;lidos</div></td>",
                "<td width='68'><div align='center'>Liberaci&oacute;n de Energ&iacute;a </div></td>",
                "<td width='63'><div align='center'>Total</div></td>",
                "<td width='64'><div align='center'>Parcial</div></td>"});

  // The processes of every diagram in one read, grouped by diagram in their display order.
  QHash<qint64, std::vector<QStringList>> procesos;
  // One mark column per field, in heading order. With the number and name cells before them, the
  // ten fields fill the 12 columns of the table.
  static const char* const banderas[] = {"depro_mapr", "depro_comb", "depro_agua", "depro_aire",
                                         "depro_ares", "depro_rpel", "depro_rsol", "depro_ener",
                                         "depro_trat", "depro_trap"};
  {
    // The block ends this recordset's scope, so the diagram query below can use the same name.
    // Sorting by depro_subn here is what orders the processes inside each diagram, as the groups
    // keep the order of reading.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY depro_subn"), {ctx.clave},
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant diagrama = rs["depro_diag"];
      // A process without a diagram has no group to go under, and toLongLong on a null would file
      // it under key 0.
      if (diagrama.isNull()) continue;
      QStringList celdas;
      celdas << QStringLiteral("<td height='23'>") + Html(rs["depro_subn"]) + QStringLiteral("</td>");
      celdas << QStringLiteral("<td>") + Html(rs["depro_nomb"]) + QStringLiteral("</td>");
      for (const char* b : banderas) {
        // Only the exact text NO leaves the cell blank; any other value prints an X. The
        // comparison is case-sensitive.
        const bool no = Texto_Valor(rs[QLatin1String(b)]) == QLatin1String("NO");
        celdas << QStringLiteral("<td><div align='center'>") +
                      (no ? QStringLiteral("&nbsp;") : QStringLiteral("X")) + QStringLiteral("</div></td>");
      }
      // The index operator creates the diagram's list at its first process, and push_back keeps
      // the reading order. The cells are complete HTML by now and are written later unchanged.
      procesos[diagrama.toLongLong()].push_back(celdas);
    }
    rs.Close();
  }
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral(
          "SELECT diag_clve, diag_num, diag_nomb FROM DIAGRAMA WHERE diag_clve_sis = ? ORDER BY diag_num"),
      {ctx.clave}, db::dbOpenSnapshot);
  // Each diagram gets its heading row even when it has no processes. The two tests after the
  // heading only skip the process rows, so they have to stay below it.
  for (; !rs.Eof(); rs.MoveNext()) {
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td height='23' colspan='12'> <div align='center'><strong>") +
              Html(rs["diag_num"]) + QStringLiteral("  .-  ") + Html(rs["diag_nomb"]) +
              QStringLiteral("</strong></div></td>"));
    doc.Linea(QStringLiteral("</tr>"));
    const QVariant clave = rs["diag_clve"];
    if (clave.isNull()) continue;
    // constFind looks without inserting, and the end test covers a diagram that has no process
    // rows.
    const auto it = procesos.constFind(clave.toLongLong());
    if (it == procesos.constEnd()) continue;
    for (const QStringList& celdas : *it) {
      doc.Linea(QStringLiteral("<tr>"));
      for (const QString& c : celdas) doc.Linea(c);
      doc.Linea(QStringLiteral("</tr>"));
    }
  }
  rs.Close();
  doc.Linea(QStringLiteral("</table>"));
  // Ends the page after the summary table, so the supplies table starts on a new one.
  doc.Linea(Salto_Pagina());
}

// Writes the supplies table in two groups, process and auxiliary services, and then its notes.
// Three lookups are prepared first: process numbers by depro_ptem, consumption points by material,
// and storage forms by material. The second is built from the first, so their order matters. Each
// MATPRI row then takes its lists by group and mapri_clve, because the child tables are keyed by
// both the type and the material.
void Escribe_Tabla1_2(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(
      QStringLiteral("<p> <strong>1.2 INSUMOS </strong>. <strong></strong>Incluyen todos los involucrados en "
                     "el proceso y servicios "
                     "auxiliares. No se considera en esta tabla el consumo anual de combustibles para uso "
                     "energ&eacute;tico. </p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // Some cells are passed as two strings, the opening part and its closing td, so the strings do
  // not match the columns one to one. The table has nine columns: the group label, three for the
  // name, three single ones and two for the yearly amount.
  Escribe_Fila(
      doc,
      {"<td width='159' rowspan='2'> Insumos involucrados en </td>",
       "<td colspan='3'> Nombre <span class='Estilo3'>4 </span></td>",
       "<td width='168' rowspan='2'><p align='center'>Punto de Consumo <span class='Estilo3'>5</span></p>",
       "</td>",
       "<td width='98' rowspan='2'><p align='center'>Estado F&iacute;sico <span class='Estilo3'>6</span> "
       "</p>",
       "</td>", "<td width='187' rowspan='2'> Forma de Almacenamiento <span class='Estilo3'>7</span> </td>",
       "<td colspan='2'> <div align='center'>Consumo anual </div></td>"});
  Escribe_Fila(
      doc, {"<td width='165'> Comercial </td>", "<td width='86'> Qu&iacute;mico </td>",
            "<td width='91'> N&deg; CAS </td>", "<td width='107'> <div align='center'>Cantidad </div></td>",
            "<td width='66'> <div align='center'>Unidad <span class='Estilo3'>8</span> </div></td>"});

  const Unidades unidades(ctx.base);
  // Shown process numbers, consumption points and storage forms of the report, each read once.
  QHash<qint64, QString> numerosProceso;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ?"), {ctx.clave},
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant ptem = rs["depro_ptem"];
      // The contains test keeps the first number read for a repeated depro_ptem; a bare insert
      // would replace it with the last one.
      if (!ptem.isNull() && !numerosProceso.contains(ptem.toLongLong()))
        numerosProceso.insert(ptem.toLongLong(), Texto_Valor(rs["depro_subn"]));
    }
    rs.Close();
  }
  QHash<QString, QStringList> consumos;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT pcon_tipo, pcon_clve_mapri, pcon_ptem FROM PCONSUM WHERE pcon_clve_sis = ?"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant ptem = rs["pcon_ptem"];
      // A point that matches no process gives an empty number and is left out, so the joined list
      // has no empty places. A null point is looked up as 0.
      const QString numero = numerosProceso.value(ptem.isNull() ? 0 : ptem.toLongLong());
      // The numbers are stored as plain text and are escaped once, when the joined list is
      // written.
      if (!numero.isEmpty())
        consumos[Clave_Hija(Texto_Valor(rs["pcon_tipo"]), rs["pcon_clve_mapri"])].append(numero);
    }
    rs.Close();
  }
  QHash<QString, QStringList> almacenes;
  {
    auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT fain_clve_tipo, fain_clve_mapri, fain_falm, "
                                                    "fain_otra FROM FORALMIN WHERE fain_clve_sis = ?"),
                                     {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // Unlike the consumption points, these items are stored already escaped, and the joined list
      // is written as it is. Escaping it again would show the entities as text.
      QString item = Html(rs["fain_falm"]);
      if (Texto_Valor(rs["fain_falm"]) == QLatin1String("OF")) {
        const QString otra = Texto_Valor(rs["fain_otra"]);
        // The code OF stands with its own description: with the text "silo" the item becomes
        // "OF:silo". Without a description the item is a blank space instead of the bare code.
        item = otra.isEmpty() ? QStringLiteral("&nbsp;") : QStringLiteral("OF:") + Escapa_Html(otra);
      }
      if (!item.isEmpty())
        almacenes[Clave_Hija(Texto_Valor(rs["fain_clve_tipo"]), rs["fain_clve_mapri"])].append(item);
    }
    rs.Close();
  }

  const std::pair<const char*, const char*> grupos[] = {{"PT", " Proceso "},
                                                        {"SS", " Servicios Auxiliares "}};
  // The order of this array is the order of the groups in the table. The code serves both as the
  // filter on mapri_tipo and as the group part of the child keys.
  for (const auto& [codigo, etiqueta] : grupos) {
    const QString grupo = QLatin1String(codigo);
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT * FROM MATPRI WHERE mapri_clve_sis = ? AND mapri_tipo = ?"),
        {ctx.clave, grupo}, db::dbOpenSnapshot);
    // Tested before MoveLast, which needs at least one row. An empty group still shows its label
    // followed by eight blank cells, matching the eight cells that a material row writes after the
    // label.
    if (rs.Eof()) {
      doc.Linea(QStringLiteral("<tr><td><div align='center'>%1</div></td>").arg(QLatin1String(etiqueta)));
      for (int i = 0; i < 8; ++i) doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
      doc.Linea(QStringLiteral("</tr>"));
      rs.Close();
      continue;
    }
    // In DAO style, RecordCount is complete only once the last row has been visited. MoveFirst
    // must follow, or the loop below would begin at the last row and print only that one.
    rs.MoveLast();
    const int n = rs.RecordCount();
    rs.MoveFirst();
    // The label cell spans all rows of the group, so the count must equal the number of rows
    // printed below. With three materials the rowspan is 3: the first row holds the label and
    // eight cells, the other two hold eight cells each.
    doc.Texto(QStringLiteral("<tr><td rowspan='%1'><div align='center'>%2</div></td>")
                  .arg(n)
                  .arg(QLatin1String(etiqueta)));
    bool primera = true;
    for (; !rs.Eof(); rs.MoveNext()) {
      // The first material continues the row already opened with the label, so a second tr here
      // would break the rowspan. Later materials open their own row.
      if (primera) {
        doc.Linea(QString());
      } else {
        doc.Linea(QStringLiteral("<tr>"));
      }
      primera = false;
      const QString clave = Clave_Hija(grupo, rs["mapri_clve"]);
      // value returns an empty list for a material with no storage rows and adds nothing to the
      // hash; the cell then shows a blank space.
      const QStringList almacen = almacenes.value(clave);
      doc.Linea(QStringLiteral("<td>") + Html_O_Nbsp(rs["mapri_ncom"]) + QStringLiteral("</td>"));
      doc.Linea(QStringLiteral("<td>") + Html_O_Nbsp(rs["mapri_nqui"]) + QStringLiteral("</td>"));
      doc.Linea(QStringLiteral("<td><div align='center'>") + Html_O_Nbsp(rs["mapri_cas"]) +
                QStringLiteral("</div></td>"));
      doc.Linea(QStringLiteral("<td><div align='center'>") +
                Escapa_Html(consumos.value(clave).join(QStringLiteral(", "))) +
                QStringLiteral("</div></td>"));
      doc.Linea(QStringLiteral("<td><div align='center'>") + Html_O_Nbsp(rs["mapri_fis"]) +
                QStringLiteral("</div></td>"));
      // Several forms are joined by a bare comma: GT and "OF:silo" print as "GT,OF:silo".
      doc.Linea(QStringLiteral("<td><div align='center'>") +
                (almacen.isEmpty() ? QStringLiteral("&nbsp;") : almacen.join(QLatin1Char(','))) +
                QStringLiteral("</div></td>"));
      doc.Linea(QStringLiteral("<td><div align='right'>") + Html_O_Nbsp(rs["mapri_cant"]) +
                QStringLiteral("</div></td>"));
      doc.Linea(QStringLiteral("<td><div align='center'>") +
                Escapa_Html(unidades.Abreviatura(rs["mapri_unid"])) + QStringLiteral("</div></td></tr>"));
    }
    rs.Close();
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table cellspacing='0' cellpadding='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  // All the notes share one table cell, opened by note 1 and closed by the string of note 8, so a
  // new note has to go between them. Their numbers are the small figures in the table headings and
  // must change together with them.
  doc.Linea(
      QStringLiteral("<td width='1185' valign='top'><p class='Estilo2' style='margin:0'>1 Proceso productivo "
                     "para generar un bien o servicio, "
                     "o bien el proceso de manejo de residuos o de tratamiento de aguas residuales cuando "
                     "&eacute;sa es la actividad principal. </p>"));
  doc.Linea(
      QStringLiteral("<p class='Estilo2' style='margin:0'>2 Indicar las sustancias qu&iacute;micas, "
                     "compuestos y combustibles que se utilicen en el proceso como materia prima. </p>"));
  doc.Linea(QStringLiteral(
      "<p class='Estilo2' style='margin:0'>3 Actividades o equipos que son auxiliares para el proceso "
      "productivo, como "
      "calderas, sistemas de enfriamiento, sanitarios, comedores, mantenimiento o montacargas. </p>"));
  doc.Linea(
      QStringLiteral("<p class='Estilo2' style='margin:0'>4 Proporcionar el nombre comercial y "
                     "qu&iacute;mico de los insumos empleados. "
                     "Para sustancias puras indicar el n&uacute;mero CAS. Cuando no aplique anotar NA y "
                     "cuando no se cuente con la "
                     "informaci&oacute;n anotar ND. </p>"));
  doc.Linea(
      QStringLiteral("<p class='Estilo2' style='margin:0'>5 Anotar el n&uacute;mero que aparece en los "
                     "Diagramas de funcionamiento y en la "
                     "Tabla resumen para el punto (equipo, proceso) donde se consume el insumo. </p>"));
  doc.Linea(QStringLiteral(
      "<p class='Estilo2' style='margin:0'>6 Indicar si es gaseoso (GP), l&iacute;quido no acuoso (LN), "
      "l&iacute;quido "
      "acuoso, (LA), s&oacute;lido (S) o semis&oacute;lido (SS). </p>        <p class='Estilo2'>7 Indicar si "
      "el tipo de "
      "almacenamiento es a granel bajo techo (GT), a granel a la intemperie (GI), tambor met&aacute;lico "
      "(TAM), tanque "
      "met&aacute;lico (TAN), bolsa de pl&aacute;stico (BP), contenedor de pl&aacute;stico (CP), "
      "contenedores de "
      "cart&oacute;n (CC) u otras formas (OF), especific&aacute;ndolas. Puede indicar varios tipos. </p>"));
  doc.Linea(QStringLiteral(
      "<p class='Estilo2' style='margin:0'>8 El consumo anual se reportar&aacute; en unidades de masa: "
      "mg/a&ntilde;o, "
      "g/a&ntilde;o, kg/a&ntilde;o, t/a&ntilde;o, lb/a&ntilde;o, o de volumen: L/a&ntilde;o, gal/a&ntilde;o, "
      "brl/a&ntilde;o, m&sup3;/a&ntilde;o, ft&sup3;/a&ntilde;o. </p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
}

// Writes the products and by-products table and its notes. Storage forms are read first and
// grouped by product key, then each PRODUCTO row prints seven cells with its forms joined into
// one. No order is asked of the database, so the rows appear in the order it returns them.
void Escribe_Tabla1_3(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(
      QStringLiteral("<p><strong>1.3 PRODUCTOS Y SUBPRODUCTOS. (No incluye subproductos y combustibles "
                     "formulados que se produjeron y se "
                     "consumieron en la misma planta) </strong></p>"));
  // This div wraps both the table and its notes and is closed at the very end of the function.
  doc.Linea(QStringLiteral("<div align='left'>"));
  doc.Linea(QStringLiteral("<table width='1052' border='1'>"));
  Escribe_Fila(
      doc,
      {"<td width='309' rowspan='2'><p align='center'>Nombre del producto o subproducto </p>", "</td>",
       "<td width='109' rowspan='2'><p align='center'>Nombre Qu&iacute;mico <span class='Estilo3'>1</span> "
       "</p>",
       "</td>",
       "<td width='91' rowspan='2'><p align='center'>EstadoF&iacute;sico <span class='Estilo3'>2 </span></p>",
       "</td>",
       "<td width='212' rowspan='2'><p align='center'>Forma de Almacenamiento <span class='Estilo3'>3 "
       "</span></p></td>",
       "<td width='146' rowspan='2'><p align='center'>Capacidad de producci&oacute;n instalada <span "
       "class='Estilo3'>4 </span></p></td>",
       "<td colspan='2'><p align='center'>Producci&oacute;n anual </p></td>"});
  Escribe_Fila(doc, {"<td>Cantidad </td>", "<td>Unidad <span class='Estilo3'>5 </span></td>"});

  const Unidades unidades(ctx.base);
  QHash<qint64, QStringList> almacenes;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT almp_clve_prod, almp_clve, almp_otro FROM ALMAPROD WHERE almp_clve_sis = ?"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant producto = rs["almp_clve_prod"];
      // Skipped because a null key would turn into 0 and could be mixed with a real product of
      // that number.
      if (producto.isNull()) continue;
      QString item = Texto_Valor(rs["almp_clve"]);
      const QString otro = Texto_Valor(rs["almp_otro"]);
      // The free text follows the code after a colon, so code "OF" with text "caja" gives
      // "OF:caja". It is added for any code, not just OF as in the supplies table.
      if (!otro.isEmpty()) item += QLatin1Char(':') + otro;
      // A row with neither code nor text adds nothing. The whole item is escaped here, which is
      // why the joined list is written further down without escaping.
      if (!item.isEmpty()) almacenes[producto.toLongLong()].append(Escapa_Html(item));
    }
    rs.Close();
  }
  auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT * FROM PRODUCTO WHERE prod_clve_sis = ?"),
                                   {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant producto = rs["prod_clve"];
    // A product without a key gets an empty cell instead of the forms filed under 0.
    const QString almacen =
        producto.isNull() ? QString() : almacenes.value(producto.toLongLong()).join(QStringLiteral(", "));
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td width='309'><p align='center'>") + Html(rs["prod_nomb"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='109'><p align='center'>") + Html(rs["prod_nqui"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='91'><p align='center'>") + Html(rs["prod_esfi"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='212'><p align='center'>") + almacen + QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='146'><p align='center'>") + Html(rs["prod_capp"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='71'><p align='center'>") + Html(rs["prod_cant"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='68'><p align='center'>") +
              Escapa_Html(unidades.Abreviatura(rs["prod_unid"])) + QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("</tr>"));
  }
  rs.Close();
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1051' cellpadding='0' cellspacing='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td width='1239' valign='top'><p align='justify' class='Estilo2' style='margin:0'>1 Si "
                     "cuenta con el nombre "
                     "qu&iacute;mico del producto o subproducto reportarlo. Cuando no aplique anotar NA y "
                     "cuando no se cuente con la "
                     "informaci&oacute;n anotar ND. </p>"));
  doc.Linea(
      QStringLiteral("<p align='justify' class='Estilo2' style='margin:0'>2 Indicar si el producto o "
                     "subproducto es gaseoso (GP), "
                     "l&iacute;quido no acuoso (LN), l&iacute;quido acuoso (LA), s&oacute;lido (S) o "
                     "semis&oacute;lido (SS). </p>"));
  doc.Linea(
      QStringLiteral("<p align='justify' class='Estilo2' style='margin:0'>3 Indicar si el tipo de "
                     "almacenamiento es a granel bajo techo "
                     "(GT), contenedor met&aacute;lico (CM), bolsa de pl&aacute;stico (BP), contenedor de "
                     "pl&aacute;stico (CP), "
                     "contenedores de cart&oacute;n (CC) u otras formas (OF), especific&aacute;ndolas en el "
                     "mismo espacio. Puede indicar "
                     "varios tipos. </p>"));
  doc.Linea(
      QStringLiteral("<p align='justify' class='Estilo2' style='margin:0'>4 Indicar la capacidad de "
                     "producci&oacute;n de la planta en las "
                     "mismas unidades en que se reporta la producci&oacute;n anual. </p>"));
  doc.Linea(
      QStringLiteral("<p align='justify' class='Estilo2' style='margin:0'>5 La producci&oacute;n anual se "
                     "reportar&aacute; en unidades de "
                     "masa (mg, g, kg, t, lb por a&ntilde;o), de volumen (L, gal, brl, m&sup3;, ft&sup3; por "
                     "a&ntilde;o) o en unidades o "
                     "piezas por a&ntilde;o. </p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("</div>"));
}

// Writes the yearly fuel use by area of consumption, with one query per area in the fixed order of
// the list below. An area without records leaves no row at all, unlike the supplies table, which
// keeps a blank row for an empty group.
void Escribe_Tabla1_4_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral("<p align='left'><strong>1.4 CONSUMO ENERG&Eacute;TICO </strong></p>"));
  doc.Linea(
      QStringLiteral("<p align='left'>1.4.1 Consumo anual de combustibles para uso energ&eacute;tico. </p>"));
  doc.Linea(QStringLiteral("<table border='1'>"));
  Escribe_Fila(doc, {"<td width='267' rowspan='2'><p align='center'>&Aacute;rea de consumo </p></td>",
                     "<td width='100' rowspan='2'><p align='center'>Tipo de Combustible <span "
                     "class='Estilo3'>1</span> </p></td>",
                     "<td colspan='2'><p align='center'>Consumo anual </p></td>"});
  Escribe_Fila(doc, {"<td><div align='center'>Cantidad <strong></strong></div></td>",
                     "<td><div align='center'>Unidad <span class='Estilo3'>2</span> </div></td>"});
  const Unidades unidades(ctx.base);
  const std::pair<const char*, QString> areas[] = {
      {"PP", QStringLiteral("Proceso Productivo")},
      {"SA", QStringLiteral("Servicios Auxiliares")},
      {"AE", QStringLiteral("Autogeneración de Energía Eléctrica")}};
  for (const auto& [codigo, nombre] : areas) {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT coen_tsum, coen_otro_ee, coen_otro_cf, coen_cant, coen_unid FROM CONENER "
                       "WHERE coen_clve_sis = ? AND coen_arco = ?"),
        {ctx.clave, QString::fromLatin1(codigo)}, db::dbOpenSnapshot);
    // Marks that the area's name has already been shown beside a fuel. It starts again at false
    // for each area, so the name is printed once per area when every row has a fuel: three fuels
    // give the name and then two empty cells.
    bool listada = false;
    for (; !rs.Eof(); rs.MoveNext()) {
      doc.Linea(QStringLiteral("<tr>"));
      doc.Linea(QStringLiteral("<td width='267'><p align='center'>") + (listada ? QString() : nombre) +
                QStringLiteral("</p></td>"));
      const QVariant tipo = rs["coen_tsum"];
      // Only records with a type other than SE are listed as fuels. This test is on coen_tsum,
      // while the electricity table picks its rows by coen_arco, a different column.
      if (!tipo.isNull() && Texto_Valor(tipo) != QLatin1String("SE")) {
        QString texto = Texto_Valor(tipo);
        const QString ee = Texto_Valor(rs["coen_otro_ee"]);
        const QString cf = Texto_Valor(rs["coen_otro_cf"]);
        // Each description that is present is added after a colon: type "RC" with only
        // coen_otro_cf set to "mezcla" gives "RC:mezcla", and with both set the coen_otro_ee text
        // comes first. The sum is escaped as one text when written.
        if (!ee.isEmpty()) texto += QLatin1Char(':') + ee;
        if (!cf.isEmpty()) texto += QLatin1Char(':') + cf;
        doc.Linea(QStringLiteral("<td width='100' valign='top'><p align='center'>") + Escapa_Html(texto) +
                  QStringLiteral("</p></td>"));
        doc.Linea(QStringLiteral("<td width='86' valign='top'><p align='center'>") + Html(rs["coen_cant"]) +
                  QStringLiteral("</p></td>"));
        doc.Linea(QStringLiteral("<td width='127' valign='top'><p align='center'>") +
                  Escapa_Html(unidades.Abreviatura(rs["coen_unid"])) + QStringLiteral("</p></td>"));
        listada = true;
      }
      doc.Linea(QStringLiteral("</tr>"));
    }
    rs.Close();
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='768' cellpadding='0' cellspacing='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  // Both notes lie in one cell, opened here and closed at the end of note 2.
  doc.Linea(
      QStringLiteral("<td valign='top'><p class='Estilo2' style='margin:0'>1 Indicar si el combustible "
                     "empleado es gas natural (GN), gas "
                     "licuado de petr&oacute;leo (LP), combust&oacute;leo pesado (CBP), combust&oacute;leo "
                     "ligero (CBL), gas&oacute;leo (GO), "
                     "di&aacute;fano (DF), diesel (DI), gasolina (GA), carb&oacute;n (CA), coque de "
                     "carb&oacute;n (CCA), coque de "
                     "petr&oacute;leo (CPE), bagazo (BG), celulosa (CL), madera (MA), combustibles "
                     "formulados (RC), especificando cu&aacute;les, "
                     "u otros combustibles (RO), anotando el combustible en el mismo espacio. Cuando no "
                     "aplique anotar NA. </p>"));
  doc.Linea(
      QStringLiteral("<p class='Estilo2' style='margin:0'>2 El consumo anual de combustible se "
                     "reportar&aacute; en unidades de masa: "
                     "mg/a&ntilde;o, g/a&ntilde;o, kg/a&ntilde;o, t/a&ntilde;o, lb/a&ntilde;o, o de volumen: "
                     "L/a&ntilde;o, gal/a&ntilde;o, "
                     "brl/a&ntilde;o, m&sup3;/a&ntilde;o, ft&sup3;/a&ntilde;o. </p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
}

// Writes the yearly electricity taken from outside, one row per CONENER record whose coen_arco is
// SE, and closes the page. The fuel table reads the same CONENER table for the areas PP, SA and
// AE, so no record is selected by both. With no such record only the heading row remains.
void Escribe_Tabla1_4_2(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(
      QStringLiteral("<p><strong>1.4.2 Consumo anual de energ&iacute;a el&eacute;ctrica. </strong></p>"));
  doc.Linea(QStringLiteral("<table border='1'>"));
  Escribe_Fila(doc, {"<td width='132'><p align='center'>Consumo anual </p></td>",
                     "<td width='228'><p align='center'>Cantidad <span class='Estilo3'>1 </span></p></td>",
                     "<td width='213'><p align='center'>Unidad <span class='Estilo3'>2 </span></p></td>"});
  const Unidades unidades(ctx.base);
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT coen_cant, coen_unid FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = 'SE'"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td width='267'><p align='center'>Suministro Externo</p></td>"));
    doc.Linea(QStringLiteral("<td width='86' valign='top'><p align='center'>") + Html(rs["coen_cant"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='127' valign='top'><p align='center'>") +
              Escapa_Html(unidades.Abreviatura(rs["coen_unid"])) + QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("</tr>"));
  }
  rs.Close();
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='989' cellspacing='0' cellpadding='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td width='980' valign='top'><p class='Estilo2' style='margin:0'>1 Indicar la cantidad "
                     "del suministro externo anual de "
                     "energ&iacute;a el&eacute;ctrica. Cuando no aplique indicar NA. </p>"));
  doc.Linea(
      QStringLiteral("<p class='Estilo2' style='margin:0'>2 Para el consumo anual de suministro externo, "
                     "autogeneraci&oacute;n y de "
                     "transferencia de energ&iacute;a el&eacute;ctrica se reportar&aacute; en KWhr "
                     "(kilowatts hora) o MWhr (megawatts "
                     "hora). </p>          </td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
  // The supplies, products and fuel writers add no page break of their own, so this one ends the
  // run of tables that began after the process summary.
  doc.Linea(Salto_Pagina());
}

}  // namespace zqv::report
