/*
 * Writes the four tables of Section II of the report as HTML lines into the document held by the
 * context, with the rows of one report selected by its key. Each writer puts out a heading and
 * table header, loads the related rows into hashes keyed by point or catalogue number, then walks
 * a main recordset and writes table rows, looking the rest up in memory instead of querying per
 * row. Header and body cells have to agree in number, since nothing checks the columns. The
 * writers share nothing but the context, yet the section heading comes with table 2.1.1 and a page
 * break with the end of table 2.3, so they are meant to run in table order. Errors leave the first
 * three writers untouched, while the last one traps those of its own rows.
 */
#include "report/EscritoresSeccion2.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "platform/db/Recordset.h"
#include "report/ApoyoTablas.h"
#include "report/Catalogos.h"

namespace zqv::report {

namespace {

// `texto`, then `separador` and `otro` when `otro` is not empty.
QString Con_OtroEscritoresSeccion2(const QString& texto, const QString& separador, const QString& otro) {
  // Only an empty or null string counts as absent; blanks are kept as text. With "OM", ":" and
  // "aforo" the result is "OM:aforo". When the first text is empty and the second is not, the
  // result starts with the separator. Nothing is escaped here, so callers escape the joined text.
  return otro.isEmpty() ? texto : texto + separador + otro;
}

// A point number and a second whole number (a parameter key) as one hash key.
QString Clave_Par(qint64 a, qint64 b) { return QString::number(a) + QLatin1Char('|') + QString::number(b); }

}  // namespace

// Besides its own table this writes the heading and introduction of the whole section. An
// equipment with several fuels takes several table rows: its own seven cells span all of them and
// each row holds one fuel's three cells.
void Escribe_Tabla2_1_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(
      QStringLiteral("<p align='center'><strong>SECCI&Oacute;N II. REGISTRO DE EMISIONES DE "
                     "CONTAMINANTES A LA ATM&Oacute;SFERA </strong></p>"));
  doc.Linea(QStringLiteral(
      "<p align='justify'>Las emisiones de Bi&oacute;xido de azufre (SO 2 ), &Oacute;xidos de "
      "nitr&oacute;geno (NOx), Part&iacute;culas suspendidas totales (PST), Mon&oacute;xido de carbono "
      "(CO), Bi&oacute;xido de carbono (CO 2 ), Part&iacute;culas menores a 10 micr&oacute;metros (PM10), "
      "Hidrocarburos totales (HCT) y Compuestos org&aacute;nicos vol&aacute;tiles (COVs) se reportan en "
      "esta secci&oacute;n, junto con las caracter&iacute;sticas de la maquinaria, equipo o actividad que "
      "las genera y de los ductos y chimeneas por los que se descargan. Para su llenado se requieren las "
      "Tablas 4.1 a 4.6 del cat&aacute;logo de claves del instructivo para la elaboraci&oacute;n de la "
      "ZQV. </p>"));
  doc.Linea(
      QStringLiteral("<p align='justify'><strong>2.1 GENERACI&Oacute;N DE CONTAMINANTES A LA "
                     "ATM&Oacute;SFERA (gases y/o part&iacute;culas s&oacute;lidas o l&iacute;quidas) "
                     "</strong></p>"));
  doc.Linea(
      QStringLiteral("<p align='left'>2.1.1 Caracter&iacute;sticas de la maquinaria, equipo o actividad que "
                     "genera contaminantes. </p>"));
  doc.Linea(QStringLiteral("<div align='justify'>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // The three header rows describe ten columns: four cells that span all three rows, two for
  // capacity, one for the burner and three for fuel. The body writes seven equipment cells and
  // three fuel cells to match, so a column added here needs a cell in both places and in the blank
  // cells for equipment without fuel.
  Escribe_Fila(
      doc, {"<td rowspan='3'><div align='left'> Clave del equipo maquinaria, o actividad 1 </div></td>",
            "<td rowspan='3'><div align='left'> Punto de generaci&oacute;n 2 </div></td>",
            "<td rowspan='3'><div align='left'> Tiempo de operaci&oacute;n (horas/a&ntilde;o) </div></td>",
            "<td rowspan='3'><div align='left'> Tipo de emisi&oacute;n 3 </div></td>",
            "<td colspan='2'><div align='left'> Capacidad de operaci&oacute;n del equipo (4a, 8) </div></td>",
            "<td colspan='4'><div align='left'> Equipo de combusti&oacute;n y/o actividad que genera "
            "emisiones a la atm&oacute;sfera </div></td>"});
  Escribe_Fila(doc, {"<td rowspan='2'> <div align='left'>Cantidad  </div></td>",
                     "<td rowspan='2'> <div align='left'>Unidad 4 </div></td>",
                     "<td rowspan='2'> <div align='left'>Tipo de quemador  </div></td>",
                     "<td colspan='3'> <div align='left'>Consumo anual de combustible(s)  </div></td>"});
  Escribe_Fila(doc,
               {"<td> <div align='left'>Tipo 5 </div></td>", "<td> <div align='left'>Cantidad  </div></td>",
                "<td> <div align='left'>Unidad 6 </div></td>"});

  // Both lookups are built once, before the loops, and serve every row. The first turns a unit key
  // into its abbreviation, the second turns a stored point into the number shown to the reader,
  // which is why stored points are not printed directly.
  const Unidades unidades(ctx.base);
  const NumerosProceso numeros(ctx.base, ctx.clave);
  // The fuels of every equipment in one read, as their three printed cells.
  QHash<qint64, std::vector<std::array<QString, 3>>> combustibles;
  {
    // Ordering by rowid fixes the order of the fuels within each equipment, because the rows are
    // appended to its list as they are read.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT comb_ptem, comb_tecom, comb_otro, comb_conc, comb_conu FROM CONSCOMB "
                       "WHERE comb_clve_sis = ? ORDER BY rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 ptem = 0;
      // A fuel whose point cannot be read as a whole number has no equipment to hang on, so it is
      // left out of the table.
      if (!Lee_Entero(rs["comb_ptem"], &ptem)) continue;
      // A unit key without an abbreviation is printed as stored, so the quantity beside it does
      // not lose its unit.
      QString unidad = unidades.Abreviatura(rs["comb_conu"]);
      if (unidad.isEmpty()) unidad = Texto_Valor(rs["comb_conu"]);
      // The template is filled once per cell with a single argument. QString::arg does not scan
      // the inserted text again, so a percent sign in the data stays as it is.
      const QString celda = QStringLiteral("<td><div align='center'>%1</div></td>");
      // The cells are stored as finished HTML, so the loop that prints them must not escape them
      // again. Type and other text are joined first and escaped as one string.
      combustibles[ptem].push_back(
          {celda.arg(Escapa_Html(
               Con_OtroEscritoresSeccion2(Texto_Valor(rs["comb_tecom"]), QStringLiteral(":"), Texto_Valor(rs["comb_otro"])))),
           celda.arg(Html(rs["comb_conc"])), celda.arg(Escapa_Html(unidad))});
    }
    rs.Close();
  }

  // The left join keeps an equipment whose key is not in the catalogue; its description is then
  // Null and the row is still printed. An inner join would drop that equipment from the report
  // without notice.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT PROCOM.prco_ptem, PROCOM.prco_nomb, PROCOM.prco_o_eqac, PROCOM.prco_tieop, "
                     "PROCOM.prco_temis, PROCOM.prco_cecc, PROCOM.prco_cecu, PROCOM.prco_otra_cecu, "
                     "PROCOM.prco_tque, PROCOM.prco_otro_tque, PROCOM.prco_ccde, CATEQUIPO.cateq_desc "
                     "FROM PROCOM LEFT JOIN CATEQUIPO ON CATEQUIPO.cateq_clve = PROCOM.prco_nomb "
                     "WHERE PROCOM.prco_clve_sis = ? ORDER BY PROCOM.rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  // An empty list for equipment without fuel. It has to outlive the loop body because a reference
  // is bound to it below, and being shared it is never changed.
  static const std::vector<std::array<QString, 3>> kSinCombustible;
  for (; !rs.Eof(); rs.MoveNext()) {
    qint64 ptem = 0;
    // A point that cannot be read is treated like one with no fuels: the equipment keeps its row
    // and gets blank fuel cells.
    const auto it =
        Lee_Entero(rs["prco_ptem"], &ptem) ? combustibles.constFind(ptem) : combustibles.constEnd();
    // Both branches are constant vectors of the same type, so this binds a reference and copies
    // nothing. It stays valid because the hash is not changed while the rows are written.
    const auto& suyos = it == combustibles.constEnd() ? kSinCombustible : *it;
    // The span is the number of fuels but at least 1. Three fuels give rowspan 3; no fuels still
    // give 1, since HTML reads a rowspan of 0 as reaching to the end of the row group, which would
    // push the later equipment rows out of place.
    const QString span = QString::number(std::max<qsizetype>(suyos.size(), 1));
    // The span is joined in by concatenation rather than through arg, which leaves the %1 marker
    // free for the cell's text.
    const QString celda = QStringLiteral("<td rowspan='") + span + QStringLiteral("'>%1</td>");
    const QString centrada =
        QStringLiteral("<td rowspan='") + span + QStringLiteral("'><div align='center'>%1</div></td>");

    // Text typed for another equipment takes the place of the catalogue description, while the key
    // is printed in both cases. Key 12 gives "12: " and the description, or "12: " and the typed
    // text when there is one.
    const QString otroEquipo = Texto_Valor(rs["prco_o_eqac"]);
    const QString equipo = Texto_Valor(rs["prco_nomb"]) + QStringLiteral(": ") +
                           (otroEquipo.isEmpty() ? Texto_Valor(rs["cateq_desc"]) : otroEquipo);
    // The unit follows the same rule as the equipment: the free text wins over the abbreviation,
    // and the key with its colon is always written, even when both texts are empty.
    const QString otraUnidad = Texto_Valor(rs["prco_otra_cecu"]);
    const QString unidad = Texto_Valor(rs["prco_cecu"]) + QStringLiteral(": ") +
                           (otraUnidad.isEmpty() ? unidades.Abreviatura(rs["prco_cecu"]) : otraUnidad);
    // Here the colon appears only with a second text, so equipment without any burner data yields
    // an empty string, which the cell below turns into a blank.
    const QString quemador =
        Con_OtroEscritoresSeccion2(Texto_Valor(rs["prco_tque"]), QStringLiteral(": "), Texto_Valor(rs["prco_otro_tque"]));

    // This row stays open after the seven spanning cells. Both paths below, with and without
    // fuels, have to add three more cells and close it.
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(celda.arg(Escapa_Html(equipo)));
    doc.Linea(centrada.arg(Escapa_Html(numeros.Numero(rs["prco_ptem"]))));
    doc.Linea(centrada.arg(Html(rs["prco_tieop"])));
    doc.Linea(centrada.arg(Html(rs["prco_temis"])));
    doc.Linea(centrada.arg(Html(rs["prco_cecc"])));
    doc.Linea(centrada.arg(Escapa_Html(unidad)));
    doc.Linea(centrada.arg(quemador.isEmpty() ? QStringLiteral("&nbsp;") : Escapa_Html(quemador)));
    // Equipment without fuel gets three blank cells under type, quantity and unit, so that its row
    // still reaches the tenth column. The row is closed here because the fuel loop is skipped.
    if (suyos.empty()) {
      for (int i = 0; i < 3; ++i) doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
      doc.Linea(QStringLiteral("</tr>"));
      continue;
    }
    // The first fuel completes the equipment's row; each further fuel is a row of its own.
    for (size_t i = 0; i < suyos.size(); ++i) {
      // The first fuel uses the row opened with the equipment, so only later ones open their own.
      // With two fuels the output is one row of seven cells with rowspan 2 plus three fuel cells,
      // then a second row of just three cells.
      if (i > 0) doc.Linea(QStringLiteral("<tr>"));
      for (const QString& c : suyos[i]) doc.Linea(c);
      doc.Linea(QStringLiteral("</tr>"));
    }
  }
  rs.Close();

  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("</div>"));
  // The notes go into a separate one-cell table of fixed width after the data table has been
  // closed, so their text has no effect on the column widths.
  doc.Linea(QStringLiteral("<table width='1207'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Indicar la clave del equipo, maquinaria o actividad de acuerdo a la Tabla 4.1 del "
       "cat&aacute;logo de claves del instructivo para la elaboraci&oacute;n de la ZQV.",
       "2 Anotar el n&uacute;mero de identificaci&oacute;n de la maquinaria, equipo o actividad, que "
       "deber&aacute; coincidir con el de los Diagramas de funcionamiento y el de la Tabla resumen del punto "
       "1.1.",
       "3 Indicar si la emisi&oacute;n es conducida (C), fugitiva (F) o a cielo abierto (A), esta "
       "&uacute;ltima para las quemas a cielo abierto. Las emisiones conducidas se relacionan con las "
       "chimeneas y ductos de la Tabla 2.1.2.",
       "4 Indicar las unidades de la capacidad del equipo tal como las define el fabricante; para los "
       "equipos de combusti&oacute;n, la capacidad t&eacute;rmica nominal en cc, MJ/hr, kcal/hr, BTU/hr o "
       "lb/hr. Cuando no aplique anotar NA.",
       "5 El tipo de quemador podr&aacute; ser seleccionada de acuerdo a la Tabla 4.2 del cat&aacute;logo "
       "de claves del instructivo para la elaboraci&oacute;n de la ZQV.",
       "6 Indicar si el consumo anual de combustible empleado es gas natural (GN), gas licuado de "
       "petr&oacute;leo (LP), combust&oacute;leo pesado (CBP), combust&oacute;leo ligero (CBL), "
       "gas&oacute;leo (GO), di&aacute;fano (DF), diesel (DI), gasolina (GA), carb&oacute;n (CA), coque de "
       "carb&oacute;n (CCA), coque de petr&oacute;leo (CPE), bagazo (BG), celulosa (CL), madera (MA), "
       "combustibles formulados (RC) u otros combustibles (RO), anotando en estos dos &uacute;ltimos el "
       "nombre del combustible. Se reportar&aacute; un tipo y una cantidad por cada combustible. Cuando no "
       "aplique anotar NA.",
       "7 El consumo anual se deber&aacute; reportar en unidades de masa (mg/a&ntilde;o, g/a&ntilde;o, "
       "kg/a&ntilde;o, t/a&ntilde;o, lb/a&ntilde;o) o de volumen (L/a&ntilde;o, gal/a&ntilde;o, "
       "brl/a&ntilde;o, m&sup3;/a&ntilde;o, ft&sup3;/a&ntilde;o)."});
  doc.Linea(QStringLiteral("</td></tr></table>"));
}

// Writes one row per stored duct or chimney, with the generation points that discharge through it
// gathered in a single cell. Those points are tied to the duct by the emission point both tables
// store, not by the duct's own name.
void Escribe_Tabla2_1_2(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(
      QStringLiteral("<p align='justify'><strong>2.1.2 Caracter&iacute;sticas de las chimeneas y ductos de "
                     "descarga de las emisiones conducidas en la Tabla anterior 2.1.1 </strong></p>"));
  doc.Linea(QStringLiteral("<div align='justify'>"));
  doc.Linea(QStringLiteral("<table border='1'>"));
  // The header describes nine columns, the same number of cells each body row writes. The list
  // holds ten strings because the closing tag of the diameter cell is an entry of its own.
  Escribe_Fila(
      doc,
      {"<td width='108'><p align='center'>Ducto o <br> chimenea <span class='Estilo3'>1</span> </p></td>",
       "<td width='79'><p align='center'>Punto de <br> emisi&oacute;n <span class='Estilo3'>2</span> "
       "</p></td>",
       "<td width='100'><p align='center'>Punto(s) de generaci&oacute;n <br> relacionados <span "
       "class='Estilo3'>3</span> </p></td>",
       "<td width='53'><p align='center'>Altura 1 <span class='Estilo3'>4</span> (m) </p></td>",
       "<td width='60'><p align='center'>Altura 2 <span class='Estilo3'>5</span> (m) </p></td>",
       "<td width='107'><p align='center'>Di&aacute;metro interior o di&aacute;metro equivalente (m) </p>",
       "</td>",
       "<td width='120'><p align='center'>Velocidad de flujo de gases <span class='Estilo3'>6</span> (m/s) "
       "</p></td>",
       "<td width='100'><p align='center'>Gasto volum&eacute;trico <span class='Estilo3'>6</span> (m 3 /min) "
       "</p></td>",
       "<td width='107'><p align='center'>Temperatura de gases de salida (&ordm;C) <span class='Estilo3'>6 "
       "</span></p></td>"});

  const NumerosProceso numeros(ctx.base, ctx.clave);
  // The generation points of every emission point in one read, as their shown numbers.
  QHash<qint64, QStringList> generacion;
  {
    // Each row pairs an emission point with one generation point, so an emission point served by
    // several processes has several rows. They are appended in rowid order, which becomes the
    // order inside the cell.
    auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT pgen_ptem, pgen_pgen FROM PGENER "
                                                    "WHERE pgen_clve_sis = ? ORDER BY rowid"),
                                     {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 ptem = 0, pgen = 0;
      // Without a readable emission point there is no duct to list the generation point under, so
      // the pair is skipped.
      if (!Lee_Entero(rs["pgen_ptem"], &ptem)) continue;
      // Point 0 stands for none chosen.
      if (!Lee_Entero(rs["pgen_pgen"], &pgen) || pgen == 0) continue;
      // The key of the hash is the stored point, but the listed text is the number shown to the
      // reader. It is escaped on the way in, because the cell below writes its value as given.
      generacion[ptem].append(Escapa_Html(numeros.Numero(pgen)));
    }
    rs.Close();
  }

  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT duce_ndch, duce_ptem, duce_altu, duce_altu_pert, duce_dint, duce_vfg, "
                     "duce_gavo, duce_tms FROM DUCTEMI WHERE duce_clve_sis = ? ORDER BY rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    qint64 ptem = 0;
    // The point is settled once and then used twice, for the number shown and for the list of
    // generation points, so the two cells cannot disagree about which point the duct belongs to.
    const QVariant punto = rs["duce_ptem"];
    // A Null point counts as point 0; one that is no number matches no process and no point.
    if (!punto.isNull() && !Lee_Entero(punto, &ptem)) ptem = -1;
    // Completes a cell whose opening text has already started a paragraph: it adds the value and
    // closes both the paragraph and the cell. The value must already be HTML, since nothing is
    // escaped here.
    const auto celda = [&](const char* apertura, const QString& valor) {
      doc.Linea(QString::fromUtf8(apertura) + valor + QStringLiteral("</p></td>"));
    };
    doc.Linea(QStringLiteral("<tr>"));
    celda("<td width='108'><p>", Html_O_Nbsp(rs["duce_ndch"]));
    celda("<td width='79'><p align='center'>", Escapa_Html(numeros.Numero(ptem)));
    // A point with no related generation points gives an empty list, since value returns a default
    // for an absent key and does not add one to the hash.
    celda("<td width='100'><p align='center'>", Une_Items(generacion.value(ptem)));
    celda("<td width='53'><p align='right'>", Html_O_Nbsp(rs["duce_altu"]));
    celda("<td width='60'><p align='right'>", Html_O_Nbsp(rs["duce_altu_pert"]));
    celda("<td width='107'><p align='right'>", Html_O_Nbsp(rs["duce_dint"]));
    celda("<td width='120'><p align='center'>", Html_O_Nbsp(rs["duce_vfg"]));
    celda("<td width='100'><p align='center'>", Html_O_Nbsp(rs["duce_gavo"]));
    celda("<td width='107'><p align='center'>", Html_O_Nbsp(rs["duce_tms"]));
    doc.Linea(QStringLiteral("</tr>"));
  }
  rs.Close();

  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("</div>"));
  doc.Linea(QStringLiteral("<table width='1038'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Anotar el nombre o n&uacute;mero de identificaci&oacute;n usado en el establecimiento para el "
       "ducto o chimenea que se reporta.",
       "2 Anotar el n&uacute;mero de identificaci&oacute;n del ducto o chimenea tal como aparece en los "
       "Diagramas de funcionamiento.",
       "3 Se deber&aacute;n indicar los puntos de generaci&oacute;n (emisiones conducidas de la Tabla 2.1.1) "
       "que descargan por cada ducto o chimenea, de modo que se relacionen los puntos de emisi&oacute;n con "
       "los puntos de generaci&oacute;n.",
       "4 Altura en metros de la chimenea o ducto de emisi&oacute;n, medida a partir del nivel del piso.",
       "5 Altura en metros de la chimenea o ducto de emisi&oacute;n medida despu&eacute;s de la "
       "&uacute;ltima perturbaci&oacute;n.",
       "6 Indicar el promedio de los resultados obtenidos de todos los monitoreos realizados en el "
       "a&ntilde;o (cada uno, el promedio de su primera y segunda corrida), referidos a 1 atm, 25 &deg;C y "
       "base seca. Anotar ND, con las razones en las observaciones, cuando no aplique norma alguna, cuando "
       "no se cuente con la velocidad, el gasto o la temperatura, o para los ductos de venteo."});
  doc.Linea(QStringLiteral("<p align='justify' class='Estilo2'>&nbsp;</p></td></tr></table>"));
}

// Writes one row per regulated parameter measured at an emission point. Five lookups are prepared
// first, for norms, parameters, equipment, control systems and units, because a row stores keys
// where the reader needs texts.
void Escribe_Tabla2_2(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(
      QStringLiteral("<p> 2.2 CONTAMINANTES ATMOSF&Eacute;RICOS NORMADOS. <strong>Reportar los resultados "
                     "de los muestreos y an&aacute;lisis de acuerdo a la normatividad aplicable. </strong> "
                     "</p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // The three header rows add up to fourteen columns: four that identify the measurement, two for
  // the limit, six for monitoring and two for the control system. Each body row writes fourteen
  // cells in that order, without any row spans.
  Escribe_Fila(
      doc,
      {"<td width='91' rowspan='3' ><div align='center'>Punto de Emisi&oacute;n <span "
       "class='Estilo3'>1</span> </div></td>",
       "<td width='158' rowspan='3' ><div align='center'>Equipo o Actividad sujeto a norma <span "
       "class='Estilo3'>2 </span></div></td>",
       "<td width='93' rowspan='3'><div align='center'>Norma Aplicable <span class='Estilo3'>2 "
       "</span></div></td>",
       "<td width='118' rowspan='3' ><div align='center'>Par&aacute;metros Normados <span class='Estilo3'>2 "
       "</span></div></td>",
       "<td colspan='2'><div align='center'>Valor M&aacute;ximo Permisible </div></td>",
       "<td colspan='6'><div align='center'>Monitoreos <span class='Estilo3'>4</span></div></td>",
       "<td colspan='2' rowspan='2'><div align='center'>Sistema o Equipo de Control </div></td>"});
  Escribe_Fila(
      doc,
      {"<td width='68' rowspan='2'><div align='center'>Cantidad</div></td>",
       "<td width='63' rowspan='2'><div align='center'>Unidad <span class='Estilo3'>3</span></div></td>",
       "<td colspan='4'><div align='center'>Valor Monitoreado <span class='Estilo3'>5</span></div></td>",
       "<td width='78' rowspan='2'><div align='center'>Valor Promedio <span class='Estilo3'>6 "
       "</span></div></td>",
       "<td width='61' rowspan='2'><div align='center'>Unidad <span class='Estilo3'>7</span></div></td>"});
  Escribe_Fila(
      doc,
      {"<td width='21'><div align='center'>1</div></td>", "<td width='21'><div align='center'>2</div></td>",
       "<td width='21'><div align='center'>3</div></td>", "<td width='20'><div align='center'>4</div></td>",
       "<td width='53'><div align='center'>Clave <span class='Estilo3'>7</span></div></td>",
       "<td width='89'><div align='center'>Eficiencia(%)<span class='Estilo3'>8</span></div></td>"});

  const Unidades unidades(ctx.base);
  const NumerosProceso numeros(ctx.base, ctx.clave);
  // Catalogue texts and the report's equipment and control systems, each read once.
  QHash<qint64, QString> normas;
  {
    // The norm catalogue does not depend on the report, so it is read whole and without a key
    // parameter.
    auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT ctno_clve, ctno_desc, ctno_equi FROM CATNOROF"),
                                     db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 clave = 0;
      // A key already present is not overwritten, so the first row read for a norm decides its
      // text. The text is description, colon and equipment, with the colon written even if one
      // side is empty.
      if (Lee_Entero(rs["ctno_clve"], &clave) && !normas.contains(clave))
        normas.insert(clave, Texto_Valor(rs["ctno_desc"]) + QLatin1Char(':') + Texto_Valor(rs["ctno_equi"]));
    }
    rs.Close();
  }
  // A parameter may be listed once per norm; the report names it after its first row.
  QHash<qint64, QString> parametros;
  {
    // The order by rowid is what gives "first row" a fixed meaning. If key 7 is listed for two
    // norms under two different names, the name in the row with the lower rowid is the one shown.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT eqno_clve, eqno_param FROM CATEQNORMA ORDER BY rowid"), db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 clave = 0;
      if (Lee_Entero(rs["eqno_clve"], &clave) && !parametros.contains(clave))
        parametros.insert(clave, Texto_Valor(rs["eqno_param"]));
    }
    rs.Close();
  }
  // The equipment of each emission point: the generation points it serves whose equipment the
  // catalogue knows, as the equipment lists of the Section II forms show them.
  QHash<qint64, QStringList> equipos;
  {
    // These are inner joins, unlike the one in table 2.1.1: a generation point without a process,
    // or whose equipment key is not in the catalogue, adds nothing to the list. The generation
    // point is matched to the process's own point, and the result is grouped by emission point.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT PGENER.pgen_ptem, PROCOM.prco_nomb, PROCOM.prco_o_eqac, CATEQUIPO.cateq_desc "
                       "FROM PGENER, PROCOM, CATEQUIPO "
                       "WHERE PGENER.pgen_clve_sis = ? AND PROCOM.prco_clve_sis = PGENER.pgen_clve_sis "
                       "AND PROCOM.prco_ptem = PGENER.pgen_pgen AND CATEQUIPO.cateq_clve = PROCOM.prco_nomb "
                       "ORDER BY PGENER.rowid, PROCOM.rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 ptem = 0;
      if (!Lee_Entero(rs["pgen_ptem"], &ptem)) continue;
      // Key 12 with other text "Horno" and description "Caldera" becomes 12:Horno 'Caldera'. Other
      // text made only of blanks is ignored. The item is kept as plain text and is escaped when
      // the row is written.
      QString item = Texto_Valor(rs["prco_nomb"]);
      const QString otro = Texto_Valor(rs["prco_o_eqac"]);
      if (!otro.trimmed().isEmpty()) item += QLatin1Char(':') + otro;
      item += QStringLiteral(" '") + Texto_Valor(rs["cateq_desc"]) + QLatin1Char('\'');
      equipos[ptem].append(item);
    }
    rs.Close();
  }
  QHash<QString, QStringList> controles;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT sieq_ptem, sieq_para_norm, sieq_equi, sieq_otro FROM SISEQUIC "
                       "WHERE sieq_clve_sis = ? ORDER BY rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      qint64 ptem = 0, parametro = 0;
      // Both halves of the key are required. A control system belongs to one parameter at one
      // point, so a row lacking either number could not be matched to a measurement.
      if (!Lee_Entero(rs["sieq_ptem"], &ptem) || !Lee_Entero(rs["sieq_para_norm"], &parametro)) continue;
      // Unlike the equipment items, these are turned into HTML at once, because a missing key
      // becomes a no-break space entity. Escaping the joined text later would print that entity as
      // letters.
      QString item = Html_O_Nbsp(rs["sieq_equi"]);
      const QVariant otro = rs["sieq_otro"];
      if (!otro.isNull()) item += QLatin1Char(':') + Html(otro);
      // The bar between the two numbers keeps pairs apart that would otherwise run together: point
      // 1 with parameter 23 gives "1|23", and point 12 with parameter 3 gives "12|3". Several
      // systems for one pair collect in the same list.
      controles[Clave_Par(ptem, parametro)].append(item);
    }
    rs.Close();
  }

  // Sorting by point first brings all the measurements of one emission point together, and rowid
  // then keeps a steady order within the point.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT * FROM CONTAPARMNOR WHERE copn_clve_sis = ? ORDER BY copn_ptem, rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    qint64 ptem = 0, norma = 0, parametro = 0;
    // The two flags record whether the numbers were really read. Without them a failed read would
    // go on to look up whatever the variable holds, such as its initial 0, and could show the
    // equipment or control system of another point.
    const bool hayPunto = Lee_Entero(rs["copn_ptem"], &ptem);
    const bool hayParametro = Lee_Entero(rs["copn_para_norm"], &parametro);
    const QString equipo = hayPunto ? equipos.value(ptem).join(QStringLiteral(", ")) : QString();
    // A norm the catalogue lacks is shown by its key, so the row still says which norm it was.
    const QString textoNorma = Lee_Entero(rs["copn_norm"], &norma) && normas.contains(norma)
                                   ? normas.value(norma)
                                   : Texto_Valor(rs["copn_norm"]);
    // A parameter key that is unreadable or not in the catalogue gives an empty name, in which
    // case any other text is shown after the colon alone.
    const QString parametroTexto = Con_OtroEscritoresSeccion2(hayParametro ? parametros.value(parametro) : QString(),
                                            QStringLiteral(":"), Texto_Valor(rs["copn_otro_para"]));
    // The control systems are those stored for this same point and parameter. Two systems with
    // keys A and B at the same pair appear in one cell as "A, B".
    const QString control = hayPunto && hayParametro
                                ? controles.value(Clave_Par(ptem, parametro)).join(QStringLiteral(", "))
                                : QString();
    // One right-aligned template serves the numeric cells and the unit of the limit; every use
    // fills a fresh copy, so the template itself keeps its marker.
    const QString derecha = QStringLiteral("<td><div align='right'>%1</div></td>");
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td><div align='center'>") + Escapa_Html(numeros.Numero(rs["copn_ptem"])) +
              QStringLiteral("</div></td>"));
    // The equipment list is plain text and is escaped here, but the blank that replaces an empty
    // list is an entity and must bypass the escaping.
    doc.Linea(QStringLiteral("<td>") + (equipo.isEmpty() ? QStringLiteral("&nbsp;") : Escapa_Html(equipo)) +
              QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("<td>") + Escapa_Html(textoNorma) + QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("<td>") + Escapa_Html(parametroTexto) + QStringLiteral("</td>"));
    doc.Linea(derecha.arg(Html_O_Nbsp(rs["copn_vmp_cant"])));
    doc.Linea(derecha.arg(Escapa_Html(unidades.Abreviatura(rs["copn_vmp_unid"]))));
    // The four monitoring values are separate columns of the same record and fill the cells
    // numbered 1 to 4 in the header. A value not recorded leaves a blank cell, so the later values
    // do not shift to the left.
    for (const char* monitoreo : {"copn_cant_mon1", "copn_cant_mon2", "copn_cant_mon3", "copn_cant_mon4"})
      doc.Linea(derecha.arg(Html_O_Nbsp(rs[QLatin1String(monitoreo)])));
    doc.Linea(derecha.arg(Html_O_Nbsp(rs["copn_cant_prom"])));
    doc.Linea(QStringLiteral("<td><div align='center'>") +
              Escapa_Html(unidades.Abreviatura(rs["copn_unid_prom"])) + QStringLiteral("</div></td>"));
    // Written as it stands, because its parts were made into HTML when the list was loaded.
    doc.Linea(QStringLiteral("<td>") + control + QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("<td><div align='center'>") + Html_O_Nbsp(rs["copn_efic"]) +
              QStringLiteral("</div></td>"));
    doc.Linea(QStringLiteral("</tr>"));
  }
  rs.Close();

  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1196'><tr><td>"));
  // The notes are split over three calls because note 4 alone is written with an extra closing
  // argument; the numbers are part of the texts, so the calls must stay in this order.
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Anotar el n&uacute;mero del punto de emisi&oacute;n correspondiente al ducto o chimenea, tal como "
       "aparece en los Diagramas de funcionamiento y en la Tabla resumen.",
       "2 Listar los equipos u operaciones relacionados con cada punto de emisi&oacute;n de la Tabla 2.1.2, "
       "el contaminante normado de su actividad y el n&uacute;mero de la norma correspondiente de acuerdo a "
       "la Tabla 4.3 del cat&aacute;logo de claves del instructivo para la elaboraci&oacute;n de la ZQV.",
       "3 Las unidades de reporte para cada contaminante se deber&aacute;n indicar conforme a la norma "
       "correspondiente."});
  Escribe_Notas(
      doc, kNotaJustificada,
      {"4 Deber&aacute; conservar las bit&aacute;coras de muestreo y los documentos t&eacute;cnicos "
       "correspondientes, a disposici&oacute;n de la autoridad estatal o del verificador."},
      "</p>");
  Escribe_Notas(
      doc, kNotaJustificada,
      {"5 Indicar los valores de cada monitoreo practicado en el a&ntilde;o; el valor de cada monitoreo es "
       "el promedio de su primera y segunda corrida.",
       "6 Indicar el promedio de todos los monitoreos practicados en el a&ntilde;o de reporte. Promedio de "
       "las mediciones del punto anterior.",
       "7 Indique el o los sistemas y/o equipos de control de emisiones atmosf&eacute;ricas de acuerdo a la "
       "Tabla 4.6 del cat&aacute;logo de claves; puede indicar m&aacute;s de una clave. Cuando no cuente con "
       "ellos anotar NA y cuando no se cuente con la informaci&oacute;n anotar ND."});
  doc.Linea(QStringLiteral("<p align='justify'>&nbsp;</p></td></tr></table>"));
}

namespace {

// The rows of table 2.3 and what follows them.
void Filas_Tabla2_3(ContextoReporte& ctx) {
  // The caller has already opened the table and written its header; this part adds the rows,
  // closes the table and writes the notes. An error thrown halfway leaves tags open, which the
  // caller closes.
  DocumentoReporte& doc = ctx.doc;
  const Unidades unidades(ctx.base);
  const NumerosProceso numeros(ctx.base, ctx.clave);
  // The four cells every emission row ends with.
  const auto celdas = [&](const db::Recordset& rs) {
    const QString celda = QStringLiteral("<td><div align='center'>%1</div></td>");
    // A Null point counts as point 0, the same rule the ducts follow in table 2.1.2.
    QVariant punto = rs["eatm_ptem"];
    if (punto.isNull()) punto = 0;
    doc.Linea(celda.arg(Escapa_Html(numeros.Numero(punto))));
    doc.Linea(celda.arg(Html(rs["eatm_cant"])));
    doc.Linea(celda.arg(Escapa_Html(unidades.Abreviatura(rs["eatm_unid"]))));
    doc.Linea(celda.arg(Escapa_Html(
        Con_OtroEscritoresSeccion2(Texto_Valor(rs["eatm_mest"]), QStringLiteral(":"), Texto_Valor(rs["eatm_otro_om"])))));
  };

  // Pairs the code stored with an emission and the name printed for it. The names are literal text
  // with accents, written without escaping, so a name added here must not contain HTML special
  // characters.
  struct Contaminante {
    const char* codigo;
    const char* nombre;
  };
  // The order of this list is the order of the printed table. The codes are not chemical formulas:
  // "CO" stands for volatile organic compounds, while carbon monoxide is "MC" and carbon dioxide
  // is "BO". An emission whose code is not listed here gets no row.
  static const Contaminante kContaminantes[] = {{"BA", "Bióxido de azufre (SO2)"},
                                                {"NO", "Óxidos de nitrógeno (NOx)"},
                                                {"PS", "Partículas suspendidas totales (PST)"},
                                                {"MC", "Monóxido de carbono"},
                                                {"BO", "Bióxido de carbono"},
                                                {"PT", "Partículas PM-10"},
                                                {"HC", "Hidrocarburos totales"},
                                                {"CO", "Compuestos orgánicos volátiles"}};
  // One read of the listed emissions; each pollutant's rows keep the order they were stored in.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid, eatm_mest, eatm_otro_om "
                     "FROM EMIATM WHERE eatm_clve_sis = ? ORDER BY rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  // Maps each code, with case folded so that "ba" and "BA" meet, to the positions of its rows in
  // the recordset.
  QHash<QString, std::vector<int>> filas;
  // The position counts from 0 and advances together with the recordset. Rows stored as NO, BA, NO
  // give "no" the positions 0 and 2 and "ba" the position 1, so sulphur dioxide is printed first
  // from row 1, then the nitrogen oxides from rows 0 and 2.
  for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i)
    filas[Texto_Valor(rs["eatm_tcon_cas"]).toCaseFolded()].push_back(i);
  for (const Contaminante& c : kContaminantes) {
    // The code is folded the same way as the stored ones, otherwise the upper-case codes of the
    // list would find nothing. A pollutant without emissions gives an empty vector and leaves no
    // row in the table.
    const std::vector<int> suyas = filas.value(QString::fromLatin1(c.codigo).toCaseFolded());
    bool primera = true;
    for (int i : suyas) {
      // The counting loop left the recordset at its end, so each row is fetched again by position.
      // This is why the recordset stays open until all the pollutants are written.
      rs.SetAbsolutePosition(i);
      doc.Linea(QStringLiteral("<tr>"));
      // Only the first row of a pollutant carries the name cell, which spans all of its rows; the
      // following rows hold just the four shared cells. With two emissions the name gets rowspan
      // 2. The number is filled in before the name, so nothing in the name can be taken for a
      // marker.
      if (primera)
        doc.Linea(QStringLiteral("<td rowspan='%1'><div align='center'>%2</div></td>")
                      .arg(suyas.size())
                      .arg(QString::fromUtf8(c.nombre)));
      primera = false;
      celdas(rs);
      doc.Linea(QStringLiteral("</tr>"));
    }
  }
  rs.Close();

  // Pollutants outside the fixed list come from their own table with the name stored in the
  // record. They are not grouped: each row prints its own name, even if the same one occurs twice.
  auto otros = ctx.base.OpenRecordset(
      QStringLiteral("SELECT eatm_nombre, eatm_ptem, eatm_cant, eatm_unid, eatm_mest, eatm_otro_om "
                     "FROM OEMIATM WHERE eatm_clve_sis = ? ORDER BY rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !otros.Eof(); otros.MoveNext()) {
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td><div align='center'>") + Html(otros["eatm_nombre"]) +
              QStringLiteral("</div></td>"));
    celdas(otros);
    doc.Linea(QStringLiteral("</tr>"));
  }
  otros.Close();

  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1225'><tr><td>"));
  Escribe_Notas(
      doc, "<p align='left' class='Estilo2' style='margin:0'>",
      {"1 Anotar el n&uacute;mero del punto de emisi&oacute;n correspondiente al ducto o chimenea, tal como "
       "aparece en los Diagramas de funcionamiento y en la Tabla resumen.",
       "2 Anotar la cantidad anual del contaminante emitido.",
       "3 La emisi&oacute;n anual se reportar&aacute; preferentemente en toneladas m&eacute;tricas/ "
       "a&ntilde;o (ton/a&ntilde;o). Tambi&eacute;n se aceptan mg/a&ntilde;o, g/a&ntilde;o, kg/a&ntilde;o "
       "o lb/a&ntilde;o.",
       "4 Anotar si el m&eacute;todo que se emple&oacute; para obtener la cantidad total anual emitida fue "
       "medici&oacute;n directa (MD), balance de materiales (BM), datos hist&oacute;ricos (DH), factores de "
       "emisi&oacute;n (FE), c&aacute;lculos de ingenier&iacute;a (CI), modelos matem&aacute;ticos (MM) u "
       "otros (OM), especific&aacute;ndolo en el mismo espacio. Los c&aacute;lculos deber&aacute;n "
       "conservarse; los factores se anotan con su referencia y los modelos con su nombre y versi&oacute;n "
       "en la misma columna.",
       "5 Para el c&aacute;lculo de CO2,PM10 HCT y COVs, se recomienda utilizar los factores de "
       "emisi&oacute;n del AP-42 de la Agencia de Protecci&oacute;n Ambiental de los Estados Unidos, "
       "indicando la p&aacute;gina en que se publican.",
       "6 Reportar la emisi&oacute;n de hidrocarburos totales (metano y no metano) de los equipos de "
       "combusti&oacute;n; los de otros procesos se reportan como compuestos org&aacute;nicos "
       "vol&aacute;tiles.",
       "7 Si la industria cuenta con mediciones o estimaciones de compuestos org&aacute;nicos "
       "vol&aacute;tiles espec&iacute;ficos incluidos en el listado de sustancias del registro, "
       "deber&aacute; reportarlos por sustancia en la Secci&oacute;n V.",
       "8 Esta información podrá reportarla de manera opcional en esta Tabla.",
       "9 Para el cálculo de emisiones de gases de efecto invernadero no normados se recomienda utilizar los "
       "factores de emisión del Panel Intergubernamental de Cambio Climático para inventarios nacionales y/o "
       "las herramientas de cálculo de la iniciativa GHG Protocol del WRI/WBCSD, indicando las páginas en "
       "que "
       "se publican."});
  doc.Linea(QStringLiteral("<p align='justify' class='Titulo Estilo1'>&nbsp;</p></td></tr></table>"));
  // The page break belongs to the normal end of the table and comes after the notes table has been
  // closed, so that it does not fall inside a cell.
  doc.Linea(Salto_Pagina());
}

}  // namespace

// Writes the introduction and the header itself and leaves the rest to Filas_Tabla2_3. Only that
// second step is trapped; an error in the text or the header goes to the caller as in the other
// tables.
void Escribe_Tabla2_3(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  // Taken before the table is opened. Measured any later, closing back to this depth would leave
  // the table itself open, and Section III would end up inside it.
  const int profundidad = doc.Profundidad();
  doc.Linea(QStringLiteral(
      "<p align='justify'><strong>2.3 EMISIONES ANUALES. </strong>Reportar las emisiones anuales de cada "
      "punto de emisi&oacute;n, generadas por los equipos de la Tabla 2.1.1. Los par&aacute;metros normados "
      "se medir&aacute;n despu&eacute;s del equipo de control, conforme lo especifican las normas oficiales; "
      "los dem&aacute;s podr&aacute;n estimarse mediante factores de emisi&oacute;n, balances de materiales, "
      "datos hist&oacute;ricos o modelos, conservando los c&aacute;lculos a disposici&oacute;n de la "
      "autoridad estatal. No se incluir&aacute; en esta tabla lo que se reporta en la Secci&oacute;n V. "
      "</p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // Two header rows make five columns: name, point, quantity, unit and method. The body fills them
  // with one name cell and the four cells shared by both kinds of pollutant.
  Escribe_Fila(doc, {"<td rowspan='2'><div align='center'>Contaminante</div></td>",
                     "<td rowspan='2'><div align='center'>Punto de Emisi&oacute;n <span class='Estilo3'>1 "
                     "</span></div></td>",
                     "<td colspan='3'><div align='center'>Emisi&oacute;n Anual </div></td>"});
  Escribe_Fila(doc, {"<td><div align='center'>Cantidad <span class='Estilo3'>2</span></div></td>",
                     "<td><div align='center'>Unidad <span class='Estilo3'>3</span></div></td>",
                     "<td><div align='center'>M&eacute;todo de Estimaci&oacute;n<span class='Estilo3'> 4 "
                     "</span></div></td>"});
  // From here on an error is the table's own: the user is told, the table is closed and the
  // report goes on with Section III.
  try {
    // The work is passed as a lambda so that the warning can be tied to whatever it throws. The
    // catch below is still needed to stop an exception that comes out of this call.
    Con_Aviso(ctx, QStringLiteral("Error en Seccion 2.3"), [&] { Filas_Tabla2_3(ctx); });
  } catch (const std::exception& e) {
    // The document is put back in order before the error is logged. Rows already written stay in
    // the report, and whatever the failed step had not yet written, the notes included, is left
    // out.
    doc.Cierra_Hasta(profundidad);
    // The log entry names the section and then describes the error, and nothing is thrown again,
    // so the caller sees a normal return.
    core::Escribe_Bitacora(QStringLiteral("Sección 2.3\r\n") + core::Descripcion_Error(e));
  }
}

}  // namespace zqv::report
