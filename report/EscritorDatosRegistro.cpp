/*
 * Writes the registration pages of the printable report, items 1 to 20, as nested HTML tables.
 * Escribe_Datos_Registro reads one joined row of CTTRACED and ESTABLE and keeps it open while it
 * prints; the address, the telephones and the mails come from queries of their own by NRA, kind
 * and year. Database text is escaped once, by Html or Escapa_Html, before it joins the markup. The
 * lines go out strictly in order, so each cell, row and table opened by one call has to be closed
 * by a later one, on whichever branch is taken.
 */
#include "report/EscritorDatosRegistro.h"

#include <QStringList>

#include "core/EstablecimientoReporte.h"
#include "platform/db/Recordset.h"

namespace zqv::report {

namespace {

// The texts are already escaped and go into the markup as they are; escaping them again would
// print "&amp;amp;" for "&". When no address row was found `hay` stays false and all the texts are
// empty.
struct DomicilioEscritorDatosRegistro {
  bool hay = false;
  QString calle, numero, colonia, cp, localidad, municipio, estado;
};

// The street with its cross streets, as one text: "street[a y b]", "street[a]" or "street".
QString Texto_Calle(const db::Recordset& rs) {
  // Texto_Valor turns Null into the empty text, so a Null cross street and an empty one are
  // treated alike below.
  const QString c1 = Texto_Valor(rs["entre_calle1"]);
  const QString c2 = Texto_Valor(rs["entre_calle2"]);
  QString calle = Texto_Valor(rs["calle"]);
  if (!c1.isEmpty() && !c2.isEmpty()) {
    calle += QLatin1Char('[') + c1 + QStringLiteral(" y ") + c2 + QLatin1Char(']');
  } else if (!c1.isEmpty() || !c2.isEmpty()) {
    // With a single cross street it does not matter which of the two columns holds it.
    calle += QLatin1Char('[') + (c1.isEmpty() ? c2 : c1) + QLatin1Char(']');
  }
  // Returned unescaped; Lee_Domicilio escapes the whole text once the brackets are in place.
  return calle;
}

// The address of one kind ("M" the establishment's, "F" for notifications) for the year. A state
// or municipality code missing from its catalogue prints as the code when `codigoSinNombre`, so
// the pages never stop on a catalogue that lacks it.
DomicilioEscritorDatosRegistro Lee_Domicilio(ContextoReporte& ctx, const QString& tipo, bool codigoSinNombre) {
  // The outer joins keep an address whose state or municipality code is missing from its
  // catalogue: the row comes back with a Null name, which the fallback to the code relies on.
  // Inner joins would drop the whole address.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral(
          "SELECT DIRECCION.*, CATENFED.ctef_nomb AS nombre_estado, CATDELMN.ctdm_nomb AS nombre_municipio "
          "FROM (DIRECCION LEFT JOIN CATENFED ON CATENFED.ctef_id = DIRECCION.entidad_federativa) "
          "LEFT JOIN CATDELMN ON CATDELMN.ctdm_id = DIRECCION.delegacion_municipio "
          "WHERE DIRECCION.ident_pgral = ? AND DIRECCION.tipo_persona = ? AND DIRECCION.ctcd_anio = ?"),
      {ctx.nra, tipo, ctx.anio}, db::dbOpenSnapshot);
  DomicilioEscritorDatosRegistro d;
  // Only the first row read is used. Without one the function returns the empty structure and
  // leaves the decision to the caller.
  if (!rs.Eof()) {
    d.hay = true;
    d.calle = Escapa_Html(Texto_Calle(rs));
    // The two numbers are joined before escaping: "12" and "4B" print as "12 4B", and "12" alone
    // gets no trailing blank.
    QString numero = Texto_Valor(rs["numero_exterior"]);
    const QString interior = Texto_Valor(rs["numero_interior"]);
    if (!interior.isEmpty()) numero += QLatin1Char(' ') + interior;
    d.numero = Escapa_Html(numero);
    d.colonia = Html(rs["colonia_barrio"]);
    d.cp = Html(rs["codigo_postal"]);
    d.localidad = Html(rs["localidad_poblacion"]);
    const QVariant municipio = rs["nombre_municipio"];
    const QVariant estado = rs["nombre_estado"];
    // The code replaces only a Null name, the sign of a failed join; a name stored empty stays
    // empty. With `codigoSinNombre` false a missing name prints as nothing.
    d.municipio = Html(municipio.isNull() && codigoSinNombre ? rs["delegacion_municipio"] : municipio);
    d.estado = Html(estado.isNull() && codigoSinNombre ? rs["entidad_federativa"] : estado);
  }
  rs.Close();
  return d;
}

// Joins as the pages always have: while the list is empty an empty item adds nothing.
void Agrega_Item(QString& lista, const QString& item, const QString& separador) {
  // Once the list holds something, an empty item still adds its separator: the items "", "a", ""
  // and "b" give "a,,b".
  if (lista.isEmpty()) {
    lista = item;
  } else {
    lista += separador + item;
  }
}

// Builds the telephones of one kind of address as a single escaped text, joined by commas without
// a blank. The query sets no order, so the sequence is whatever the database returns.
QString Lista_Telefonos(ContextoReporte& ctx, const QString& tipo) {
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT tipo_telefono, codigo_area, numero, extension_clave FROM TELEFONO "
                     "WHERE ident_pgral = ? AND tipo_persona = ? AND ctcd_anio = ?"),
      {ctx.nra, tipo, ctx.anio}, db::dbOpenSnapshot);
  // The kinds differ in spacing: area 55, number 12345678 and extension 10 print as "(55)12345678
  // Ext.10" for "M" and as "(55) 12345678 Ext. 10" for the other kind.
  const bool establecimiento = tipo == QLatin1String("M");
  QString lista;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString clase = Texto_Valor(rs["tipo_telefono"]);
    if (clase == QLatin1String("04") || clase == QLatin1String("05")) continue;  // fax lines
    const QString area = Texto_Valor(rs["codigo_area"]);
    const QString ext = Texto_Valor(rs["extension_clave"]);
    QString item;
    // The parentheses belong to the area code; without one the item starts directly with the
    // number.
    if (!area.isEmpty())
      item = QLatin1Char('(') + area + (establecimiento ? QStringLiteral(")") : QStringLiteral(") "));
    item += Texto_Valor(rs["numero"]);
    if (!ext.isEmpty()) item += (establecimiento ? QStringLiteral(" Ext.") : QStringLiteral(" Ext. ")) + ext;
    Agrega_Item(lista, item, QStringLiteral(","));
  }
  rs.Close();
  // Only the ends of the whole list are trimmed, and only for "M"; blanks around a number in the
  // middle of the list stay.
  if (establecimiento) {
    while (lista.startsWith(QLatin1Char(' '))) lista.remove(0, 1);
    while (lista.endsWith(QLatin1Char(' '))) lista.chop(1);
  }
  return Escapa_Html(lista);
}

// Same key and same joining rule as the telephones, but nothing is filtered or trimmed. Escaping
// comes after the joining, so the commas stay plain separators.
QString Lista_Correos(ContextoReporte& ctx, const QString& tipo) {
  auto rs = ctx.base.OpenRecordset(QStringLiteral("SELECT direccion_correo FROM CORREO_ELECTRONICO WHERE "
                                                  "ident_pgral = ? AND tipo_persona = ? AND ctcd_anio = ?"),
                                   {ctx.nra, tipo, ctx.anio}, db::dbOpenSnapshot);
  QString lista;
  for (; !rs.Eof(); rs.MoveNext())
    Agrega_Item(lista, Texto_Valor(rs["direccion_correo"]), QStringLiteral(","));
  rs.Close();
  return Escapa_Html(lista);
}

// Day, month and year of a stored date for three cells; a text that is no date is printed as it
// stands in the first cell, so what was typed is never lost from the page.
std::array<QString, 3> Partes_Fecha(const QVariant& valor) {
  const QString texto = Texto_Valor(valor).trimmed();
  // Three empty texts, so the callers can read the positions 0 to 2 without a test.
  if (texto.isEmpty()) return {};
  const QDate fecha = Lee_Fecha(texto);
  // The text goes out as stored, blanks included; the trimmed copy serves only for reading the
  // date.
  if (!fecha.isValid()) return {Escapa_Html(Texto_Valor(valor)), QString(), QString()};
  // The parts are printed as numbers and so lose leading zeros: "2019-03-05" gives "5", "3" and
  // "2019".
  return {QString::number(fecha.day()), QString::number(fecha.month()), QString::number(fecha.year())};
}

// Writes the zone cells into a row the caller has already opened, with the mark on the stored
// code. Each line of `filas` is the complete set of cells for one choice, and the position of the
// code in `codigos` selects the line, so both lists must keep the same order and length.
void Escribe_Opciones_Zona(DocumentoReporte& doc, const QString& ind, bool estado23) {
  if (estado23) {
    const char* const filas[][4] = {
        {" Zona centro (X) ", " Zona hotelera () ", " Zona de carretera federal () ", " Otros () "},
        {" Zona centro () ", " Zona hotelera(X) ", " Zona de carretera federal () ", " Otros () "},
        {" Zona centro () ", " Zona hotelera() ", " Zona de carretera federal (X) ", " Otros () "},
        {" Zona centro () ", " Zona hotelera() ", " Zona de carretera federal () ", " Otros (X) "}};
    const QStringList codigos = {QStringLiteral("CP"), QStringLiteral("PI"), QStringLiteral("ZC"),
                                 QStringLiteral("OT")};
    // The code is compared exactly, with case and blanks. An unknown or empty code gives -1 and
    // must leave before `filas` is indexed; no zone cell is written then, and the caller's next
    // cell becomes the first of the row.
    const int i = int(codigos.indexOf(ind));
    if (i < 0) return;
    doc.Linea(QStringLiteral("<td width='146'>%1</td>").arg(QLatin1String(filas[i][0])));
    doc.Linea(QStringLiteral("<td width='203'>%1</td>").arg(QLatin1String(filas[i][1])));
    doc.Linea(QStringLiteral("<td width='236'>%1</td>").arg(QLatin1String(filas[i][2])));
    // The last cell is narrower when it carries the mark itself: 236 for "OT", 266 for the other
    // codes.
    doc.Linea(
        QStringLiteral("<td width='%1'>%2</td>").arg(i == 3 ? 236 : 266).arg(QLatin1String(filas[i][3])));
    return;
  }
  const char* const filas[][3] = {{" Centro Poblado (X) ", " Parque o Puerto Industrial() ", " Otros () "},
                                  {" Centro Poblado () ", " Parque o Puerto Industrial(X) ", " Otros () "},
                                  {" Centro Poblado () ", " Parque o Puerto Industrial() ", " Otros (X) "}};
  // "ZC" is no choice in this variant: a row holding it gets no zone cells here, while the other
  // variant would mark the federal road.
  const QStringList codigos = {QStringLiteral("CP"), QStringLiteral("PI"), QStringLiteral("OT")};
  const int i = int(codigos.indexOf(ind));
  if (i < 0) return;
  doc.Linea(QStringLiteral("<td width='146'>%1</td>").arg(QLatin1String(filas[i][0])));
  doc.Linea(QStringLiteral("<td width='203'>%1</td>").arg(QLatin1String(filas[i][1])));
  doc.Linea(QStringLiteral("<td width='236'>%1</td>").arg(QLatin1String(filas[i][2])));
}

}  // namespace

// Reads a date in the notations listed below and gives an invalid QDate when none fits, an empty
// text included. Partes_Fecha relies on that to tell a date from free text.
QDate Lee_Fecha(const QString& texto) {
  const QString t = texto.trimmed();
  // The first format that fits wins. With slashes the day comes before the month, so "3/4/2019" is
  // 3 April; a year first is accepted only with hyphens.
  static const char* const formatos[] = {
      "d/M/yyyy",        "d/M/yy", "d-M-yyyy", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss",
      "d/M/yyyy H:mm:ss"};
  for (const char* f : formatos) {
    QDate d = QDate::fromString(t, QLatin1String(f));
    if (d.isValid()) {
      // Qt puts a two-digit year in the 1900s. Years before 1930 are moved on by a century:
      // "1/2/15" is read as 1915 and becomes 2015, while "1/2/85" stays 1985. A year typed in full
      // as 1915 is not moved, since "d/M/yyyy" has already returned it.
      if (QLatin1String(f) == QLatin1String("d/M/yy") && d.year() < 1930) d = d.addYears(100);
      return d;
    }
    // The formats with a time need QDateTime; the hour is dropped, so "2019-03-05 08:30:00" gives
    // 5 March 2019.
    const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
    if (dt.isValid()) return dt.date();
  }
  return {};
}

// Writes the whole part in one pass and handles no error itself. An exception leaves the elements
// written so far open, and the runner that called the writer closes them down to the depth it
// noted at the start. On a normal end each element opened here is closed again.
void Escribe_Datos_Registro(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral("<h2 align='center'>DATOS DE REGISTRO </h2>"));
  doc.Linea(QStringLiteral("<div align='center'>"));
  doc.Linea(QStringLiteral("<p>PARA SER LLENADO POR EL ESTABLECIMIENTO INDUSTRIAL</p>"));
  doc.Linea(QStringLiteral("</div>"));

  // The row of ESTABLE is chosen beforehand and joined by its rowid, so other rows with the same
  // NRA cannot multiply the result. Without a chosen row a Null is bound, and since no rowid
  // equals Null the join returns nothing.
  const std::optional<qint64> establecimiento =
      core::Fila_Establecimiento_Reporte(ctx.base, ctx.nra, ctx.anio);
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT * FROM CTTRACED INNER JOIN ESTABLE ON ESTABLE.esta_nra = CTTRACED.ctcd_nra AND "
                     "ESTABLE.rowid = ? WHERE CTTRACED.ctcd_clve_sis = ? AND CTTRACED.ctcd_anio = ?"),
      {establecimiento ? QVariant(*establecimiento) : QVariant(), ctx.clave, ctx.anio}, db::dbOpenSnapshot);
  // Without the joined row there is nothing to print, so the part stops here. The heading and its
  // paragraph are already in the document, complete and with their elements closed.
  if (rs.Eof()) throw db::ErrorBD::DeNumero(3021);
  // Gives a column already escaped, with Null as the empty text, ready to stand between two pieces
  // of markup. It reads from `rs` at each call, so the recordset must stay open and on this row
  // until the last item. Values that are compared are taken with Texto_Valor instead, because
  // escaping could change them.
  auto V = [&rs](const char* campo) { return Html(rs[QLatin1String(campo)]); };
  // Independent of `estatal`: the label of item 2 looks at it only in the state variant, but the
  // zone choices of item 10 follow it in both variants.
  const bool estado23 = ctx.claveEstado == 23;

  // Items 1 to 9.
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td colspan='5' valign='top'><p> 1) NOMBRE O RAZ&Oacute;N SOCIAL DE LA EMPRESA: ") +
      V("esta_nomc") + QStringLiteral("</p>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
  doc.Linea(QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("<td colspan='2' valign='top'><p>RFC: ") + V("esta_rfc") +
            QStringLiteral(" </p>"));
  doc.Linea(QStringLiteral("<p>&nbsp; </p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  // Each branch writes the same three cells, spanning 1, 3 and 3 columns, and differs in labels
  // and columns: esta_nra, ctcd_lau and ctcd_lf here, esta_rupa, esta_nra_esta and ctcd_lf_esta
  // for the state variant. The row is opened before the branch and closed after it, so a cell
  // added to one side needs its equal on the other.
  if (!ctx.estatal) {
    doc.Linea(
        QStringLiteral("<td width='639' valign='top'><p>2) REGISTRO &Uacute;NICO DE PERSONAS ACREDITADAS O "
                       "N&Uacute;MERO DE REGISTRO AMBIENTAL(NRA): </p>"));
    doc.Linea(QStringLiteral(
        "<p>(Ver Art. quinto transitorio del Reglamento de la LGEEPA en materia del ZOLP) </p>"));
    doc.Linea(QStringLiteral("<p align='center'>") + V("esta_nra") + QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral(
        "<td colspan='3' valign='top'><p>3) N&deg; DE LICENCIA AMBIENTAL &Uacute;NICA: &oacute; </p>"));
    doc.Linea(QStringLiteral("<p align='center'>") + V("ctcd_lau") + QStringLiteral("</p>"));
    doc.Linea(QStringLiteral("<p align='center'>&nbsp;</p></td>"));
    doc.Linea(QStringLiteral("<td colspan='3' valign='top'><p>4) N&deg; LICENCIA DE FUNCIONAMIENTO: </p>"));
    doc.Linea(QStringLiteral("<p align='center'>") + V("ctcd_lf") + QStringLiteral("</p></td>"));
  } else {
    // Only the label differs. Both branches leave the cell open, and the line with esta_rupa after
    // them closes it.
    if (estado23) {
      doc.Linea(QStringLiteral(
          "<td width='639' valign='top'><p>2) N&Uacute;MERO DE REGISTRO DEL PRESTADOR DE SERVICIOS EN "
          "MATERIA DE PREVENCI&Oacute;N Y CONTROL DE LA CONTAMINACI&Oacute;N AMBIENTAL: </p>"));
    } else {
      doc.Linea(QStringLiteral(
          "<td width='639' valign='top'><p>2) REGISTRO &Uacute;NICO DE PERSONAS ACREDITADAS (RUPA): </p>"));
    }
    doc.Linea(QStringLiteral("<p align='center'>") + V("esta_rupa") + QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral(
        "<td colspan='3' valign='top'><p>3) N&deg; DE IDENTIFICACI&Oacute;N ESTATAL: &oacute; </p>"));
    doc.Linea(QStringLiteral("<p>") + V("esta_nra_esta") + QStringLiteral("</p>"));
    doc.Linea(QStringLiteral("<p align='center'>&nbsp;</p></td>"));
    doc.Linea(QStringLiteral("<td colspan='3' valign='top'><p>4) N&deg; LICENCIA AMBIENTAL: </p>"));
    doc.Linea(QStringLiteral("<p align='center'>") + V("ctcd_lf_esta") + QStringLiteral("</p></td>"));
  }
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral(
      "<td colspan='6' valign='top'><p>5) PRINCIPAL ACTIVIDAD PRODUCTIVA DEL ESTABLECIMIENTO: </p>"));
  doc.Linea(QStringLiteral("<p>") + V("esta_apri") + QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td colspan='2' valign='top'><p>NO. DE HABITACIONES: </p>"));
  doc.Linea(QStringLiteral("<p>") + V("esta_nohab") + QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td colspan='8' valign='top'><p>6) RESPONSABLE T&Eacute;CNICO ( Asignado en el "
                     "establecimiento para consulta y/o aclaraci&oacute;n de informaci&oacute;n, s&oacute;lo "
                     "en caso de ser diferente al Representante Legal) </p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='3'><p>NOMBRE: ") + V("ctcd_tec") + QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td colspan='5'>"));
  doc.Linea(QStringLiteral("<form name='form2' method='post' action=''>"));
  doc.Linea(QStringLiteral("<table width='485'>"));
  doc.Linea(QStringLiteral("<tr>"));
  // Taken unescaped, as it is only compared. Any value other than "I" or "E", Null included,
  // leaves both buttons unmarked.
  const QString tipoTecnico = Texto_Valor(rs["ctcd_tec_tipo"]);
  // `input` has no end tag and the document does not count it among the open elements, so nothing
  // has to close it.
  doc.Linea(QStringLiteral(
                "<td width='187'><input name='radiobutton' type='radio' value='radiobutton'%1> Interno </td>")
                .arg(tipoTecnico == QLatin1String("I") ? QStringLiteral(" checked") : QString()));
  doc.Linea(QStringLiteral(
                "<td width='286'><input name='radiobutton' type='radio' value='radiobutton'%1> Externo </td>")
                .arg(tipoTecnico == QLatin1String("E") ? QStringLiteral(" checked") : QString()));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("</form>      </td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td colspan='8' valign='top'><p>7) NOMBRE O RAZ&Oacute;N SOCIAL DEL CONSULTOR: (En el "
                     "caso en que la Vormelia haya sido elaborada por un consultor) </p>"));
  doc.Linea(QStringLiteral("<p>") + V("ctcd_cons") + QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td height='324' colspan='2' valign='top'><p align='center'>8) NOMBRE Y FIRMA DEL "
                     "REPRESENTANTE LEGAL O PERSONA F&Iacute;SICA OBLIGADA <strong></strong></p>"));
  doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp; </strong></p>"));
  // This line closes the paragraph with the name and adds an empty one; the cell itself stays open
  // through the declaration that follows.
  doc.Linea(QStringLiteral("<p align='center'>") + V("ctcd_legal") +
            QStringLiteral("</p>        <p align='center'><strong>&nbsp; </strong></p>"));
  doc.Linea(
      QStringLiteral("<p align='justify'><strong>BAJO PROTESTA DE DECIR VERDAD declaro que la "
                     "informaci&oacute;n contenida en esta "
                     "c&eacute;dula y sus anexos es ver&iacute;dica y puede ser verificada por la autoridad "
                     "estatal competente cuando "
                     "as&iacute; lo requiera, y que la omisi&oacute;n o falsedad de la informaci&oacute;n "
                     "puede invalidar el tr&aacute;mite "
                     "y dar lugar a las sanciones que correspondan.</strong></p>"));
  doc.Linea(QStringLiteral("<p align='justify'>&nbsp;</p></td>"));
  doc.Linea(
      QStringLiteral("<td colspan='6' valign='top'><p>9) CURP DEL REPRESENTANTE LEGAL O PERSONA "
                     "F&Iacute;SICA OBLIGADA </p>"));
  doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp; </strong></p>"));
  doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp; </strong></p>"));
  doc.Linea(QStringLiteral("<p align='center'>") + V("ctcd_lega_curp") + QStringLiteral("</p>"));
  doc.Linea(
      QStringLiteral("<p align='justify'><strong>A efecto de que la entrega de la informaci&oacute;n "
                     "presentada sea aceptada por la "
                     "autoridad estatal competente, esta hoja deber&aacute; llevar la firma aut&oacute;grafa "
                     "del representante legal "
                     "del establecimiento.</strong></p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));

  // Item 10, the establishment's address.
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  // From here to the end of item 20 everything lies in one outer table of four columns. Its cells
  // hold tables of their own, so the spans of the cells in an outer row should add up to 4.
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='4'> <strong>10) DOMICILIO DEL ESTABLECIMIENTO</strong> </td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='4'><table width='100%'>"));
  doc.Linea(QStringLiteral("<tr>"));
  // The zone cells and the one after them share this row. The code goes in unescaped, because it
  // only selects fixed texts and is not printed.
  Escribe_Opciones_Zona(doc, Texto_Valor(rs["esta_ind"]), estado23);
  // The parentheses around the choice are needed: `+` binds tighter than `?:`, so without them the
  // value and the end tag would belong to the second label alone, and state 23 would get a cell
  // without either.
  doc.Linea((estado23 ? QStringLiteral("<td>Especifique zona u otros: ")
                      : QStringLiteral("<td>Especifique parque o puerto industrial u otros: ")) +
            V("esta_npin") + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  // `hay` is not tested for this address: without a row the labels are printed with nothing after
  // them, and the form keeps its shape. Passing true lets a code stand in for a name its catalogue
  // lacks.
  const DomicilioEscritorDatosRegistro m = Lee_Domicilio(ctx, QStringLiteral("M"), true);
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral(
          "<td colspan='4'> Calle (adem&aacute;s indicar entre qu&eacute; calles o punto de referencia): ") +
      m.calle + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='2'> No. exterior y No. interior o No. de manzana y lote: ") +
            m.numero + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("<td colspan='1'> Colonia:  ") + m.colonia + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("<td>C&oacute;digo Postal: ") + m.cp + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='2'> Localidad (excepto D.F.): ") + m.localidad +
            QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("<td colspan='1'> Municipio o Delegaci&oacute;n: ") + m.municipio +
            QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("<td> Entidad Federativa: ") + m.estado + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  // Both lists come back escaped and are placed as they are. They do not depend on the address
  // row: telephones and mails print even when the address is missing.
  doc.Linea(QStringLiteral("<td colspan='3'> Tel&eacute;fonos (incluir clave de larga distancia): ") +
            Lista_Telefonos(ctx, QStringLiteral("M")) + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='4'> Correo (s) electr&oacute;nico (s): ") +
            Lista_Correos(ctx, QStringLiteral("M")) + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>    </td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));

  // Item 11, the address for notifications.
  doc.Linea(QStringLiteral(
      "<td colspan='4'> <strong>11) DOMICILIO Y OTROS MEDIOS PARA O&Iacute;R Y RECIBIR NOTIFICACIONES "
      "</strong>(S&oacute;lo en caso de ser diferente al del establecimiento) </td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='4'><table width='100%'>"));
  doc.Linea(QStringLiteral("<tr>"));
  // With false, a state or municipality without a catalogue name stays blank here, where item 10
  // would print its code.
  const DomicilioEscritorDatosRegistro f = Lee_Domicilio(ctx, QStringLiteral("F"), false);
  // One row is open before this block and one is open after it, whether it runs or not: inside,
  // two rows are closed and two opened. The state cell below therefore lands in an open row either
  // way.
  if (f.hay) {
    doc.Linea(QStringLiteral("<td colspan='3'> Calle (adem&aacute;s indicar entre qu&eacute; calles o punto "
                             "de referencia): ") +
              f.calle + QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("</tr>"));
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td width='350'> No. exterior y No. interior o No. de manzana y lote: ") +
              f.numero + QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("<td> Colonia: ") + f.colonia + QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("<td width='523'>C&oacute;digo Postal: ") + f.cp + QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("</tr>"));
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td> Localidad (excepto D.F.): ") + f.localidad + QStringLiteral("</td>"));
    doc.Linea(QStringLiteral("<td> Municipio o Delegaci&oacute;n: ") + f.municipio + QStringLiteral("</td>"));
  }
  // Outside the condition, so the label is printed even without an address for notifications; the
  // value is then empty.
  doc.Linea(QStringLiteral("<td> Entidad Federativa: ") + f.estado + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  // Read for "F" whether or not there was an address row, since an establishment may give only a
  // telephone or a mail for notifications.
  doc.Linea(QStringLiteral("<td colspan='2'> Tel&eacute;fonos (incluir clave de larga distancia): ") +
            Lista_Telefonos(ctx, QStringLiteral("F")) + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='3'> Correo (s) electr&oacute;nico (s): ") +
            Lista_Correos(ctx, QStringLiteral("F")) + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  // Opens the outer row shared by items 12, 13 and 14, whose cells span 2, 1 and 1 columns. It is
  // closed after the table of working hours.
  doc.Linea(QStringLiteral("<tr>"));

  // Items 12 to 20.
  doc.Linea(
      QStringLiteral("<td colspan='2'> <p><strong>12) UBICACI&Oacute;N GEOGR&Aacute;FICA</strong></p>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>     <table width='667'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='110'> Y =") + V("esta_cooy") + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("<td width='186'> ZONA UTM: ") + V("esta_zona") + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td colspan='5'><strong> Coordenadas Geogr&aacute;ficas: </strong></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='118'> Latitud Norte:</td>"));
  doc.Linea(QStringLiteral("<td width='110'>") + V("esta_lngr") + QStringLiteral(" Grados</td>"));
  doc.Linea(QStringLiteral("<td width='119'>") + V("esta_lnmi") + QStringLiteral(" Minutos</td>"));
  doc.Linea(QStringLiteral("<td>") + V("esta_lnse") + QStringLiteral(" Segundos</td>"));
  // The altitude cell covers the latitude and longitude rows, which is why the longitude row below
  // has one cell fewer. Its end tag comes with the next line.
  doc.Linea(QStringLiteral("<td rowspan='2'> <p>ALTITUD: ") + V("esta_asnm") + QStringLiteral("</p>"));
  doc.Linea(QStringLiteral("<p align='center'> Metros sobre el nivel del mar </p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td> Longitud Oeste: </td>"));
  doc.Linea(QStringLiteral("<td>") + V("esta_lwgr") + QStringLiteral(" Grados</td>"));
  doc.Linea(QStringLiteral("<td>") + V("esta_lwmi") + QStringLiteral(" Minutos</td>"));
  doc.Linea(QStringLiteral("<td>") + V("esta_lwse") + QStringLiteral(" Segundos</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral(
      "<p class='Estilo2'>Indicar las coordenadas UTM (Universal Transversa de Mercator) o las coordenadas "
      "geogr&aacute;ficas del establecimiento. Para las coordenadas y zonas UTM consulte el cap&iacute;tulo "
      "5 "
      "(secci&oacute;n 5.2) del instructivo del formato.</p></td>"));
  doc.Linea(QStringLiteral("<td width='225'> <p><strong>13) PERSONAL</strong></p>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>      <table width='100%'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='217' height='79'> N&deg; total de empleados administrativos: ") +
            V("ctcd_nemp") + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td height='78'><p>N&deg; total de obreros en planta: ") + V("ctcd_nobr") +
            QStringLiteral("</p>"));
  doc.Linea(QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>      </td>"));
  doc.Linea(
      QStringLiteral("<td width='288'> <p><strong>14) HORAS Y SEMANAS DE TRABAJO EN PLANTA</strong> </p>"));
  doc.Linea(QStringLiteral("<table width='258' height='183'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='130'><div align='right'> Lunes a Viernes:</div></td>"));
  doc.Linea(QStringLiteral("<td width='42'><div align='center'> ") + V("ctcd_lvh") +
            QStringLiteral("</div></td>"));
  doc.Linea(QStringLiteral("<td width='70'> horas/d&iacute;a </td>"));
  // The labels are markup with their entities already written, so they are not escaped; the second
  // part of each pair is the column to print.
  const std::pair<const char*, const char*> horas[] = {{"S&aacute;bado:", "ctcd_sh"},
                                                       {"Domingo:", "ctcd_dh"}};
  // Each round first closes the row before it and leaves its own open: the first closes Monday to
  // Friday, and the line after the loop closes Sunday. A day added to the list needs no other
  // change.
  for (const auto& [etiqueta, campo] : horas) {
    doc.Linea(QStringLiteral("</tr>"));
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td> <div align='right'>%1</div></td>").arg(QLatin1String(etiqueta)));
    doc.Linea(QStringLiteral("<td><div align='center'> ") + V(campo) + QStringLiteral("</div></td>"));
    doc.Linea(QStringLiteral("<td> horas/d&iacute;a </td>"));
  }
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td> <div align='right'>Semanas / a&ntilde;o:</div></td>"));
  doc.Linea(QStringLiteral("<td><div align='center'> ") + V("ctcd_sema") + QStringLiteral("</div></td>"));
  doc.Linea(QStringLiteral("<td><div align='right'>&nbsp;</div></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  // Item 15 opens a row of its own; a cell between rows would fall out of the table.
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral(
      "<td colspan='2'> <strong>15) FECHA DE INICIO DE OPERACI&Oacute;N DE LA PLANTA: </strong>"));
  doc.Linea(QStringLiteral("<table width='314' cellpadding='0' cellspacing='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  // The three cells take day, month and year. A stored text that is no date appears whole in the
  // day cell, and the other two stay empty.
  const auto inicio = Partes_Fecha(rs["esta_fiop"]);
  doc.Linea(QStringLiteral("<td width='80'><p>Fecha de cambio:  D&iacute;a: ") + inicio[0] +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td width='85'><p>Mes: ") + inicio[1] + QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td width='98'><p>A&ntilde;o: ") + inicio[2] +
            QStringLiteral("<strong></strong></p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table></td>"));
  doc.Linea(QStringLiteral("<td colspan='2'><p><strong>16) PARTICIPACI&Oacute;N DE CAPITAL </strong>: </p>"));
  const QString capital = Texto_Valor(rs["esta_pcap"]);
  // The order must match that of the labels in the sentence below, since the position of the code
  // decides which place gets the mark.
  const QStringList codigosCapital = {QStringLiteral("SN"), QStringLiteral("MN"), QStringLiteral("ME"),
                                      QStringLiteral("SE")};
  const int marcado = int(codigosCapital.indexOf(capital));
  // Either branch has to close the cell opened with the heading of item 16. An unknown or empty
  // code leaves the heading alone, without the four choices.
  if (marcado >= 0) {
    // Gives the mark for one position: for "ME" `marcado` is 2, and the four places become "()",
    // "()", "(X)" and "()".
    auto x = [marcado](int i) { return i == marcado ? QStringLiteral("(X)") : QStringLiteral("()"); };
    doc.Linea(QStringLiteral("<p>S&oacute;lo nacional %1 Mayor&iacute;a nacional %2 Mayor&iacute;a "
                             "extranjero %3 S&oacute;lo extranjero %4 </p>    </td>")
                  .arg(x(0), x(1), x(2), x(3)));
  } else {
    doc.Linea(QStringLiteral("</td>"));
  }
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  // Item 17 fills one cell across the whole outer table, and its own table sets the columns of the
  // date and the previous name.
  doc.Linea(QStringLiteral("<td colspan='4'><table width='100%' cellpadding='0' cellspacing='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td colspan='5'><p><strong>17) DATOS DEL &Uacute;LTIMO CAMBIO DE NOMBRE O RAZ&Oacute;N "
                     "SOCIAL </strong></p></td>"));
  doc.Linea(QStringLiteral("<td width='430' colspan='2'><p>Nombre anterior : ") + V("ctcd_noma") +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  // Same treatment as the date of item 15: "2019-03-05" fills the cells with 5, 3 and 2019, and a
  // Null leaves the three of them empty.
  const auto cambio = Partes_Fecha(rs["ctcd_farz"]);
  doc.Linea(QStringLiteral("<td width='95'><p align='right'>D&iacute;a: ") + cambio[0] +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td width='113'><p align='right'>Mes: ") + cambio[1] +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td width='121'><p align='right'>A&ntilde;o: ") + cambio[2] +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td width='119'><p><strong>&nbsp; </strong></p></td>"));
  doc.Linea(QStringLiteral("<td colspan='2'><p>RUPA &oacute; NRA anterior : ") + V("ctcd_anra") +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>    </td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  QString camara;
  const QString cama = Texto_Valor(rs["esta_cama"]);
  const QString ncam = Texto_Valor(rs["esta_ncam"]);
  // The registration number counts only together with a chamber: "A" and "12" give "A[12]", "A"
  // alone gives "A", and a number without a chamber prints nothing. The text is joined unescaped
  // and escaped once in the cell below.
  if (!cama.isEmpty()) camara = ncam.isEmpty() ? cama : cama + QLatin1Char('[') + ncam + QLatin1Char(']');
  doc.Linea(QStringLiteral("<td width='280'> <p><strong>18) C&Aacute;MARA A LA QUE PERTENECE Y N&Uacute;MERO "
                           "DE REGISTRO: </strong>") +
            Escapa_Html(camara) + QStringLiteral("</p>"));
  doc.Linea(QStringLiteral("<p>&nbsp; </p></td>"));
  // Items 18, 19 and 20 share this outer row, spanning 1, 1 and 2 columns; the last two each hold
  // a table of their own.
  doc.Linea(QStringLiteral("<td width='409'><table cellspacing='0' cellpadding='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td width='467' colspan='2' valign='top'><p><strong>19) DATOS DE LA "
                     "COMPA&Ntilde;&Iacute;A MATRIZ O CORPORATIVO </strong><strong></strong></p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='467' colspan='2'><p>Nombre: ") + V("esta_ncor") +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='215'><p>Ubicaci&oacute;n Pa&iacute;s: ") + V("esta_pcor") +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("<td width='252'><p>Estado o Provincia: ") + V("esta_ecor") +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='467' colspan='2'><p>N&uacute;mero: ") + V("esta_dnb_corp") +
            QStringLiteral("</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table></td>"));
  doc.Linea(QStringLiteral("<td colspan='2'><table cellspacing='0' cellpadding='0'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td width='100%' valign='top'><p><strong>20) N&Uacute;MERO DUN AND BRADSTREET "
                     "</strong><strong>DEL ESTABLECIMIENTO. </strong></p>"));
  doc.Linea(QStringLiteral("<p align='center'>") + V("esta_dnb") + QStringLiteral("</p>"));
  doc.Linea(QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(
      QStringLiteral("<td width='100%' valign='top'><p align='center' class='Estilo2'>S&oacute;lo en caso de "
                     "contar con este "
                     "n&uacute;mero, consulte la secci&oacute;n 5.3 del instructivo del formato.</p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  // Closes the outer table opened for item 10, which brings the document back to the depth it had
  // when the writer started.
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
  // The break stands after the table, so whatever is written next starts on a new page.
  doc.Linea(Salto_Pagina());
  // Closed only now because `V` reads columns from the recordset down to item 20.
  rs.Close();
}

}  // namespace zqv::report
