/*
 * Builds the texts of a delivery letter from the registration tables and writes the same letter as
 * an HTML page. The functions that need data run their own queries on the database in DatosOficio
 * and return one piece of the preview; Cuerpo_Oficio and Anexo_Oficio also store the values behind
 * their sentences in a PartesOficio array. Escribe_Oficio_HTML runs no query: it sets those parts,
 * escaped, into wording of its own, so both functions must have filled the array before the page
 * is written. The year `anio` steers the queries, while the sentences quote `anioOficio`. The only
 * state kept between calls is the replaceable clock.
 */
#include "report/OficioEntrega.h"

#include <QStringList>
#include <utility>

#include "core/EstablecimientoReporte.h"
#include "core/FormatoTexto.h"
#include "platform/db/Recordset.h"
#include "report/DocumentoReporte.h"

namespace zqv::report {

namespace {

// Keeps the replacement clock in a function-local static, built on first use. It is returned by
// reference so that Fija_Reloj_Oficio can assign to it; while it is empty, Hoy_Oficio uses the
// system date.
std::function<QDate()>& Reloj() {
  static std::function<QDate()> reloj;
  return reloj;
}

// The first value of the first row, or the empty text.
QString Primero(db::Database& base, const QString& sql, const QVariantList& valores) {
  // The values fill the question marks in order. Only one row is read, so a query that matches
  // several rows without an ORDER BY yields whichever the database returns first.
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  return rs.Eof() ? QString() : Texto_Valor(rs.Fields(0).Value());
}

// A code without a row gives the empty text, which Arma_Direccion then drops together with its
// comma.
QString Municipio(db::Database& base, const QString& codigo) {
  return Primero(base, QStringLiteral("SELECT ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?"), {codigo});
}

// Gives the name as the catalogue spells it; both callers pass it through formatea_estados before
// it reaches the letter.
QString Estado(db::Database& base, const QString& codigo) {
  return Primero(base, QStringLiteral("SELECT ctef_nomb FROM CATENFED WHERE ctef_id = ?"), {codigo});
}

// The establishment's rows are those of the report year. The ones for notifications are the
// report year's too; only when that year has none does another year's stand in, the nearest
// first (the earlier of two as near), so a period never quotes another period's address beside
// its own.
QString Filtro_Persona(bool notificaciones) {
  // Both pieces follow a first condition on ident_pgral, so they start with AND. Only the
  // establishment's holds a question mark; for notifications the second one sits in Orden_Persona.
  // Each finished query therefore has exactly two, the NRA first and the year second.
  return notificaciones ? QStringLiteral(" AND tipo_persona = 'F'")
                        : QStringLiteral(" AND tipo_persona = 'M' AND ctcd_anio = ?");
}
QString Orden_Persona(bool notificaciones) {
  // The distance to the report year sorts first, so that year's own rows (distance 0) win. For
  // 2015 with rows of 2014 and 2016, both are at distance 1 and the second key puts 2014 first.
  // Rows of one year keep their rowid order, which makes the choice repeatable.
  return notificaciones
             ? QStringLiteral(
                   " ORDER BY abs(CAST(ctcd_anio AS INTEGER) - ?), CAST(ctcd_anio AS INTEGER), rowid")
             : QStringLiteral(" ORDER BY rowid");
}

// The NRA, and the year the filter (establishment) or the order (notifications) takes.
QVariantList Valores(const DatosOficio& d, bool notificaciones) {
  // The year goes as text where it is compared with ctcd_anio and as a number where it is
  // subtracted. A change to the placeholders in Filtro_Persona or Orden_Persona must be matched
  // here.
  return {d.nra, notificaciones ? QVariant(d.anio) : QVariant(QString::number(d.anio))};
}

// Joins the current row's columns into one line and looks up the municipality and state names by
// their codes. The row must exist: the caller tests Eof first.
QString Arma_Direccion(db::Database& base, const db::Recordset& rs) {
  auto campo = [&](const char* nombre) { return Texto_Valor(rs[QString::fromLatin1(nombre)]); };
  QString t = campo("calle");
  // Trimming before each addition keeps a missing number from leaving two spaces: "Reforma", no
  // exterior number and interior "4" give "Reforma 4".
  t = t.trimmed() + QLatin1Char(' ') + campo("numero_exterior");
  t = t.trimmed() + QLatin1Char(' ') + campo("numero_interior");
  // Adds a piece with its separator in front, or nothing when the piece is empty, so absent
  // columns leave no stray commas. The trim runs even for an empty piece, which removes the blank
  // left by a missing interior number.
  auto agrega = [&t](const QString& pieza, const QString& antes = QStringLiteral(", ")) {
    t = t.trimmed();
    if (!pieza.isEmpty()) t += antes + pieza;
  };
  agrega(campo("colonia_barrio"));
  agrega(campo("localidad_poblacion"));
  agrega(Municipio(base, campo("delegacion_municipio")));
  const QString estado = Estado(base, campo("entidad_federativa"));
  agrega(estado.isEmpty() ? QString() : formatea_estados(estado));
  // The postal code brings its own separator, so label and code appear or vanish together, as in
  // ", C.P. 50000".
  agrega(campo("codigo_postal"), QStringLiteral(", C.P. "));
  return t;
}

// The text starts with a comma because it is joined straight onto the address. Area "55", number
// "12345678" and extension "12" give ", Teléfono: (55) 12345678 Ext.: 12"; without area or
// extension, their brackets and label are left out too.
QString Arma_Telefono(const db::Recordset& rs) {
  QString t = QStringLiteral(", Teléfono:");
  const QString area = Texto_Valor(rs[QStringLiteral("codigo_area")]);
  if (!area.isEmpty()) t = t.trimmed() + QStringLiteral(" (") + area + QLatin1Char(')');
  t = t.trimmed() + QLatin1Char(' ') + Texto_Valor(rs[QStringLiteral("numero")]);
  const QString ext = Texto_Valor(rs[QStringLiteral("extension_clave")]);
  if (!ext.isEmpty()) t = t.trimmed() + QStringLiteral(" Ext.: ") + ext;
  return t;
}

// Strips the end only. The e-mail part begins with a blank that separates it from the text before
// it, and trimmed() would remove that as well.
QString Sin_Blancos_Finales(QString t) {
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

}  // namespace

// The match is exact once outer blanks are removed, so "NUEVO LEON " gives "Nuevo León", while
// "Nuevo Leon" in mixed case finds no entry and is returned untouched.
QString formatea_estados(const QString& estado) {
  // The keys are plain capitals without accents and are compared as Latin-1; the display names
  // hold accents and are read as UTF-8, so this source must stay in that encoding.
  static const std::pair<const char*, const char*> kEstados[] = {
      {"AGUASCALIENTES", "Aguascalientes"},
      {"BAJA CALIFORNIA", "Baja California"},
      {"BAJA CALIFORNIA SUR", "Baja California Sur"},
      {"CAMPECHE", "Campeche"},
      {"COAHUILA", "Coahuila"},
      {"COLIMA", "Colima"},
      {"CHIAPAS", "Chiapas"},
      {"CHIHUAHUA", "Chihuahua"},
      {"DISTRITO FEDERAL", "México, D.F."},
      {"DURANGO", "Durango"},
      {"GUANAJUATO", "Guanajuato"},
      {"GUERRERO", "Guerrero"},
      {"HIDALGO", "Hidalgo"},
      {"JALISCO", "Jalisco"},
      {"MEXICO", "Estado de México"},
      {"MICHOACAN", "Michoacán"},
      {"MORELOS", "Morelos"},
      {"NAYARIT", "Nayarit"},
      {"NUEVO LEON", "Nuevo León"},
      {"OAXACA", "Oaxaca"},
      {"PUEBLA", "Puebla"},
      {"QUERETARO", "Querétaro"},
      {"SARVIDENA", "Sarvidena"},
      {"SAN LUIS POTOSI", "San Luis Potosí"},
      {"SONORA", "Sonora"},
      {"TABASCO", "Tabasco"},
      {"TAMAULIPAS", "Tamaulipas"},
      {"TLAXCALA", "Tlaxcala"},
      {"VERACRUZ", "Veracruz"},
      {"YUCATAN", "Yucatán"},
      {"ZACATECAS", "Zacatecas"}};
  const QString clave = estado.trimmed();
  for (const auto& [nombre, muestra] : kEstados)
    if (clave == QLatin1String(nombre)) return QString::fromUtf8(muestra);
  // Returns the argument itself, not the trimmed key, so an unmatched name keeps its outer blanks.
  return estado;
}

// Leaves ampersands and angle brackets alone, so text that may contain them must be escaped
// beforehand, as Html_Oficio does. Letters outside the table, such as ü, pass through as they are.
QString Convierte_A_HTML(const QString& texto) {
  static const std::pair<const char*, const char*> kEntidades[] = {
      {"á", "&aacute;"}, {"é", "&eacute;"}, {"í", "&iacute;"}, {"ó", "&oacute;"},
      {"ú", "&uacute;"}, {"Á", "&Aacute;"}, {"É", "&Eacute;"}, {"Í", "&Iacute;"},
      {"Ó", "&Oacute;"}, {"Ú", "&Uacute;"}, {"ñ", "&ntilde;"}, {"Ñ", "&Ntilde;"}};
  QString r = texto;
  // The replacement is case-sensitive, which keeps á and Á on their separate entities.
  for (const auto& [letra, entidad] : kEntidades) r.replace(QString::fromUtf8(letra), QLatin1String(entidad));
  r.replace(QLatin1Char('"'), QLatin1Char('\''));
  return r;
}

QString Html_Oficio(const QString& texto) {
  // Quotes become apostrophes first, then markup is escaped, then the accents: the entities the
  // last step writes must not be escaped again.
  QString t = texto;
  t.replace(QLatin1Char('"'), QLatin1Char('\''));
  return Convierte_A_HTML(Escapa_Html(t));
}

// The clock given stays in force for later calls until another one replaces it.
void Fija_Reloj_Oficio(std::function<QDate()> reloj) { Reloj() = std::move(reloj); }

// The first pair of parentheses fetches the stored function and the second calls it.
QDate Hoy_Oficio() { return Reloj() ? Reloj()() : QDate::currentDate(); }

// Needs a valid date, because the month picks the name from the table below. The names are fixed
// here, so the result does not depend on the locale.
QString Fecha_Larga_Oficio(const QDate& fecha) {
  static const char* const kMeses[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                       "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  // March is month 3 and takes index 2, "marzo". The day is written without padding, while the
  // year is filled to four digits: 987 becomes "0987".
  return QString::number(fecha.day()) + QStringLiteral(" de ") +
         QString::fromLatin1(kMeses[fecha.month() - 1]) + QStringLiteral(" de ") +
         QString::number(fecha.year()).rightJustified(4, QLatin1Char('0'));
}

// Uses the establishment's address of the report year, even when the body is the one for
// notifications. A result reads like "Toluca, Estado de México, a 5 de marzo de 2015". The date
// comes from the caller; this function does not ask the clock.
QString Lugar_Fecha_Oficio(const DatosOficio& d, const QDate& hoy) {
  auto rs =
      d.base->OpenRecordset(QStringLiteral("SELECT delegacion_municipio, entidad_federativa FROM DIRECCION "
                                           "WHERE ident_pgral = ? AND tipo_persona = 'M' AND ctcd_anio = ?"),
                            {d.nra, QString::number(d.anio)}, db::dbOpenSnapshot);
  const QString municipio = rs.Eof() ? QString() : Texto_Valor(rs[QStringLiteral("delegacion_municipio")]);
  const QString estado = rs.Eof() ? QString() : Texto_Valor(rs[QStringLiteral("entidad_federativa")]);
  rs.Close();
  // The bracketed marker stands in when the address has no code at all, so the reader sees what to
  // fill in; the state below is treated the same way.
  QString t = municipio.isEmpty() ? QStringLiteral("[Delegación/Municipio]") : Municipio(*d.base, municipio);
  t += estado.isEmpty() ? QStringLiteral(", [Estado]")
                        : QStringLiteral(", ") + formatea_estados(Estado(*d.base, estado));
  return t + QStringLiteral(", a ") + Fecha_Larga_Oficio(hoy);
}

// Two line breaks in a row leave an empty line between the blocks of the addressee.
QString Destinatario_Oficio(const QString& principal1, const QString& principal2) {
  return principal1 + core::kSaltoLinea + core::kSaltoLinea + principal2 + core::kSaltoLinea +
         core::kSaltoLinea + QStringLiteral("PRESENTE ");
}

QString Asunto_Oficio(const DatosOficio& d) {
  return QStringLiteral("Asunto: Entrega de la ZQV ") + d.anioOficio;
}

// Builds the sentence and, beside it, the parts the page needs. The sentence takes values as
// stored, while the parts are trimmed. A missing row yields empty text and the fixed words around
// it remain. Each call overwrites the same entries, so if one array serves both forms, the last
// call decides which address, telephone and e-mail the page shows.
QString Cuerpo_Oficio(const DatosOficio& d, bool notificaciones, PartesOficio& partes) {
  db::Database& base = *d.base;
  const QString anio = QString::number(d.anio);
  QString cuerpo;
  // The representative is found by the system key, whereas the address, telephone and e-mail
  // queries below go by the NRA.
  auto rep = base.OpenRecordset(
      QStringLiteral(
          "SELECT ctcd_legal, ctcd_lega_curp FROM CTTRACED WHERE ctcd_clve_sis = ? AND ctcd_anio = ?"),
      {d.claveSistema, anio}, db::dbOpenSnapshot);
  const QString legal = rep.Eof() ? QString() : Texto_Valor(rep[QStringLiteral("ctcd_legal")]);
  // The CURP is only stored for the page's signature block; the sentence does not mention it.
  partes[9] = rep.Eof() ? QString() : Texto_Valor(rep[QStringLiteral("ctcd_lega_curp")]).trimmed();
  rep.Close();
  partes[0] = legal.trimmed();
  cuerpo += legal + (notificaciones
                         ? QStringLiteral(" en mi caráter de Representante Legal del establecimiento ")
                         : QStringLiteral(" en mi carácter de Representante Legal del establecimiento "));

  auto est = core::Abre_Establecimiento_Reporte(base, QStringLiteral("esta_nomc, esta_rfc"), d.nra, anio);
  const QString nombre = est.Eof() ? QString() : Texto_Valor(est[QStringLiteral("esta_nomc")]);
  const QString rfc = est.Eof() ? QString() : Texto_Valor(est[QStringLiteral("esta_rfc")]);
  est.Close();
  partes[1] = nombre.trimmed();
  cuerpo += nombre + QStringLiteral(", con R.F.C. ");
  partes[2] = rfc.trimmed();
  partes[3] = d.nra.trimmed();
  cuerpo += rfc + QStringLiteral(" y Número de Registro Ambiental ") + d.nra +
            (notificaciones ? QStringLiteral(", Domicilio para oír y recibir notificaciones ")
                            : QStringLiteral(", Domicilio en "));

  // The address is put together from filter, order and values, which must all get the same
  // `notificaciones`: the flag decides where the year's question mark stands.
  auto dir = base.OpenRecordset(QStringLiteral("SELECT * FROM DIRECCION WHERE ident_pgral = ?") +
                                    Filtro_Persona(notificaciones) + Orden_Persona(notificaciones),
                                Valores(d, notificaciones), db::dbOpenSnapshot);
  // Arma_Direccion runs its catalogue queries while this row is still being read, so the recordset
  // is closed only afterwards.
  const QString direccion = dir.Eof() ? QString() : Arma_Direccion(base, dir);
  dir.Close();
  partes[4] = direccion.trimmed();
  cuerpo += direccion;

  // COALESCE keeps telephones whose type is null: in SQL a null compared with NOT IN is neither
  // true nor false, and the row would be lost. The type condition has no question mark, so the
  // order of the values still holds.
  auto tel = base.OpenRecordset(
      QStringLiteral("SELECT * FROM TELEFONO WHERE ident_pgral = ?") + Filtro_Persona(notificaciones) +
          QStringLiteral(" AND COALESCE(tipo_telefono, '') NOT IN ('05', '04', '11')") +
          Orden_Persona(notificaciones),
      Valores(d, notificaciones), db::dbOpenSnapshot);
  const QString telefono = tel.Eof() ? QString() : Arma_Telefono(tel);
  tel.Close();
  // Trimming both ends is harmless here because the part starts with a comma, not with a
  // separating blank.
  partes[6] = telefono.trimmed();
  cuerpo += telefono;

  auto correo = base.OpenRecordset(
      QStringLiteral("SELECT direccion_correo FROM CORREO_ELECTRONICO WHERE ident_pgral = ?") +
          Filtro_Persona(notificaciones) + Orden_Persona(notificaciones),
      Valores(d, notificaciones), db::dbOpenSnapshot);
  const QString cuenta = correo.Eof() ? QString() : Texto_Valor(correo[QStringLiteral("direccion_correo")]);
  correo.Close();
  // The connecting words depend on the account, so without one the sentence goes straight on to
  // the closing clause.
  const QString parteCorreo =
      cuenta.isEmpty() ? QString() : QStringLiteral(" y Correo electrónico ") + cuenta;
  // Keeps the leading blank, since the page sets this part right after the telephone or the
  // address with nothing between them.
  partes[7] = Sin_Blancos_Finales(parteCorreo);
  cuerpo += parteCorreo;

  partes[8] = d.anioOficio.trimmed();
  cuerpo += QStringLiteral(", hago entrega de la Vormelia del periodo de actividades ") + d.anioOficio +
            QLatin1Char('.');
  return cuerpo;
}

// Returns the sentence and leaves the file name in the array for the page, so it has to run before
// Escribe_Oficio_HTML. NRA "ABC123" and letter year "2015" give "ABC123_2015.zqv".
QString Anexo_Oficio(const DatosOficio& d, PartesOficio& partes) {
  partes[10] = d.nra + QLatin1Char('_') + d.anioOficio + QStringLiteral(".zqv");
  return QStringLiteral("Anexo un CD que contiene el archivo electrónico ") + partes[10] + QLatin1Char(',') +
         QStringLiteral(" con el reporte de actividades de la empresa, con firma autógrafa ");
}

QString Cierre_Oficio() {
  return QStringLiteral("Sin otro particular, quedo a sus órdenes para cualquier aclaración.");
}

// Takes an account of the report year whatever its tipo_persona, so it can differ from the one
// Cuerpo_Oficio quotes. No other year stands in here, and without an account the asterisks enclose
// nothing.
QString Consentimiento_Oficio(const DatosOficio& d) {
  const QString cuenta =
      Primero(*d.base,
              QStringLiteral(
                  "SELECT direccion_correo FROM CORREO_ELECTRONICO WHERE ident_pgral = ? AND ctcd_anio = ?"),
              {d.nra, QString::number(d.anio)})
          .trimmed();
  return QStringLiteral("Acepto que cualquier notificación me sea enviada por correo") +
         QStringLiteral(" electrlónico, a la cuenta: ") + core::kSaltoLinea + QStringLiteral("*** ") +
         cuenta + QStringLiteral(" ***, con copia para el responsable ") +
         QStringLiteral("de llenar la ZQV.");
}

// The join requires an establishment with the same NRA; without one, the name and CURP come back
// empty even if the registration row exists.
QString Firma_Oficio(const DatosOficio& d) {
  auto rs = d.base->OpenRecordset(
      QStringLiteral(
          "SELECT ctcd_legal, ctcd_lega_curp FROM CTTRACED INNER JOIN ESTABLE ON ctcd_nra = esta_nra "
          "WHERE ctcd_clve_sis = ? AND ctcd_anio = ?"),
      {d.claveSistema, QString::number(d.anio)}, db::dbOpenSnapshot);
  const QString nombre = rs.Eof() ? QString() : Texto_Valor(rs[QStringLiteral("ctcd_legal")]);
  const QString curp = rs.Eof() ? QString() : Texto_Valor(rs[QStringLiteral("ctcd_lega_curp")]);
  // Only this preview text is put in capitals; the page prints the name and CURP from the parts in
  // the case they were stored.
  return core::kSaltoLinea + nombre.toUpper() + core::kSaltoLinea + curp.toUpper();
}

// The page has its own fixed sentences, already written with entities; from the caller it takes
// only the parts, the place and date, the addressee and the closing. It says "Domicilio en"
// whichever form of the body filled the parts.
bool Escribe_Oficio_HTML(const QString& ruta, const QString& lugarFecha, const QString& cierre,
                         const QString& principal1, const QString& principal2, const PartesOficio& partes,
                         QString* error, db::FallaArchivo* falla) {
  // Cleared at the start, so a caller that reads it after a success does not find an earlier
  // value.
  if (falla) *falla = db::FallaArchivo::Ninguna;
  PartesOficio p;
  // Works on a copy, leaving the caller's parts as plain text. Escaping has to come before the
  // loop below turns line breaks into break tags, or those tags would be escaped too.
  for (size_t i = 0; i < partes.size(); ++i) p[i] = Html_Oficio(partes[i]);
  DocumentoReporte doc;
  if (!doc.Abre(ruta, error)) {
    if (falla) *falla = doc.Falla_Archivo();
    return false;
  }
  // The whole page is assembled in memory before the first line is written. Address, telephone and
  // e-mail are joined without separators because each part carries its own.
  const QStringList lineas = {
      QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                     "\"http://www.w3.org/TR/html4/loose.dtd\">"),
      QStringLiteral("<html>"),
      QStringLiteral("<head>"),
      QStringLiteral("<title>Reporte de ZQV</title>"),
      QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>"),
      QStringLiteral("<style type='text/css'>"),
      QStringLiteral("    div#root{ text-align: center; width: 100%; }"),
      QStringLiteral("    div#subroot{ width: 16cm; margin: auto; }"),
      QStringLiteral("    P.boldcentrado{ text-align: center; font-weight: bold; font-size: 10pt; }"),
      QStringLiteral("    P.boldjustificado{ text-align: justify; font-weight: bold; font-size: 10pt; }"),
      QStringLiteral("    Table#formulario{ width: 100%; text-align: left; font-size: 9pt; }"),
      QStringLiteral("    td.td01{ vertical-align: top; }"),
      QStringLiteral("</style>"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
      QStringLiteral("    <div id='root'>"),
      QStringLiteral("        <div id='subroot'>"),
      QStringLiteral("            <div>"),
      QStringLiteral("                <p>&nbsp;</p>"),
      QStringLiteral("                <div align='right'>"),
      QStringLiteral("                    <p>") + Html_Oficio(lugarFecha) + QStringLiteral("</p><br>"),
      QStringLiteral("                </div>"),
      QStringLiteral("                <div>"),
      QStringLiteral("                    <p align='justify'><b>") + Html_Oficio(principal1) +
          QStringLiteral(" <br>"),
      QStringLiteral("                    ") + Html_Oficio(principal2) + QStringLiteral("  <br>"),
      QStringLiteral("                    PRESENTE <br></b><br></p>"),
      QStringLiteral("                    <p align='right'><b>Asunto: Entrega de la ZQV ") + p[8] +
          QStringLiteral("</b></p><br>"),
      QStringLiteral("                </div>"),
      QStringLiteral("                <div align='justify'>"),
      QStringLiteral("                    ") + p[0] +
          QStringLiteral(" en mi car&aacute;cter de Representante Legal del establecimiento"),
      QStringLiteral("                    ") + p[1] + QStringLiteral(", con R.F.C. ") + p[2] +
          QStringLiteral(" y N&uacute;mero de Registro Ambiental ") + p[3] + QStringLiteral(","),
      QStringLiteral("                    Domicilio en ") + p[4] + p[6] + p[7] + QStringLiteral(","),
      QStringLiteral("                    hago entrega de la Vormelia (ZQV) del periodo de actividades ") +
          p[8] + QStringLiteral(".<br><br>"),
      QStringLiteral("                    Anexo un CD que contiene el archivo electr&oacute;nico ") + p[10] +
          QStringLiteral(" con el reporte de actividades de la empresa,"),
      QStringLiteral("                    con firma aut&oacute;grafa.<br><br>"),
      QStringLiteral("                    ") + Html_Oficio(cierre) + QStringLiteral("<br><br>"),
      QStringLiteral("                </div>"),
      QStringLiteral("                <div>"),
      QStringLiteral("                    <table id='formulario' border='0'>"),
      QStringLiteral("                        <col width='10%'><col width='10%'><col width='10%'><col "
                     "width='10%'><col width='10%'>"),
      QStringLiteral("                        <col width='10%'><col width='10%'><col width='10%'><col "
                     "width='10%'><col width='10%'>"),
      QStringLiteral("                        <tr>"),
      QStringLiteral("                            <td colspan='1'></td><td colspan='1'></td><td "
                     "colspan='1'></td><td colspan='1'></td><td colspan='1'></td>"),
      QStringLiteral("                            <td colspan='1'></td><td colspan='1'></td><td "
                     "colspan='1'></td><td colspan='1'></td><td colspan='1'></td>"),
      QStringLiteral("                        </tr>"),
      QStringLiteral("                        <tr>"),
      QStringLiteral("                            <td colspan='2'>"),
      QStringLiteral("                            </td>"),
      QStringLiteral("                            <td class='td01' colspan='6'>"),
      QStringLiteral("                                <p class='boldcentrado'>"),
      QStringLiteral("                                ATENTAMENTE<br>"),
      QStringLiteral("                                REPRESENTANTE LEGAL O<br>"),
      QStringLiteral(
          "                                PERSONA F&Iacute;SICA OBLIGADA<br><br><br><br><br><br>"),
      QStringLiteral("                                ") + p[0] + QStringLiteral("<br>"),
      QStringLiteral("                                CURP ") + p[9] + QStringLiteral(" <br><br></p>"),
      QStringLiteral("                                <p class='boldjustificado'>"),
      QStringLiteral("                                    BAJO PROTESTA DE DECIR VERDAD declaro que la "
                     "informaci&oacute;n contenida en este formato y sus anexos"),
      QStringLiteral(
          "                                    es fidedigna y que puede ser verificada por la autoridad "
          "correspondiente en el Estado cuando sea requerida, que en caso de omisi&oacute;n"),
      QStringLiteral("                                    o falsedad podr&aacute; invalidar el "
                     "tr&aacute;mite y/o aplicar las sanciones correspondientes."),
      QStringLiteral("                                </p>"),
      QStringLiteral("                            </td>"),
      QStringLiteral("                            <td colspan='2'>"),
      QStringLiteral("                            </td>"),
      QStringLiteral("                        </tr>"),
      QStringLiteral("                    </table>"),
      QStringLiteral("                </div>"),
      QStringLiteral("            </div>"),
      QStringLiteral("        </div>"),
      QStringLiteral("    </div>"),
      QStringLiteral("</body>"),
      QStringLiteral("</html>"),
  };
  // A text typed in a box may hold line breaks; each stays inside its own page line.
  for (const QString& l : lineas)
    doc.Linea(QString(l)
                  .replace(core::kSaltoLinea, QStringLiteral("<br>"))
                  .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
  // The calls to Linea are not checked one by one; success is decided here, when the document is
  // finished.
  if (doc.Termina(error)) return true;
  if (falla) *falla = doc.Falla_Archivo();
  return false;
}

}  // namespace zqv::report
