/*
 * Turns a report's classification row into the list of sections that apply, and gives the tables
 * that belong to each section. The row's class picks a branch, and each branch tests its own
 * answer columns, appending digits and setting the Section IV flags in the shared globals as it
 * goes. The digits follow the order of the tests, not numeric order, and 4 can repeat. Since the
 * flags live in G(), they describe the report of the latest call that set them. The table lists
 * are fixed data and need no earlier call.
 */
#include "core/SeccionesReporte.h"

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

namespace {

constexpr TablaReporte kSeccion1[] = {{"DIAGRAMA", "diag_clve_sis"},
                                      {"NODOS", "nodo_clve_sis"},
                                      {"DESCPRO", "depro_clve_sis"},
                                      {"MATPRI", "mapri_clve_sis"},
                                      {"PRODUCTO", "prod_clve_sis"}};
// EMIATM and OEMIATM have the same key column name, so the column alone does not identify a table.
constexpr TablaReporte kSeccion2[] = {{"PROCOM", "prco_clve_sis"},       {"CONSCOMB", "comb_clve_sis"},
                                      {"DUCTEMI", "duce_clve_sis"},      {"CONTAPARMNOR", "copn_clve_sis"},
                                      {"EMIATM", "eatm_clve_sis"},       {"OEMIATM", "eatm_clve_sis"}};
constexpr TablaReporte kSeccion3[] = {{"CONAGUA", "cagu_clve_sis"},
                                      {"DESAGRE", "dagr_clve_sis"},
                                      {"EMIDESAGUA", "emag_clve_sis"},
                                      {"TOTEMISAGUA", "toea_clve_sis"}};
constexpr TablaReporte kSeccion4[] = {{"GEMAREPE", "gmrp_clve_sis"},  {"TRANREPE", "trrp_clve_sis"},
                                      {"CARALMAC", "caal_clve_sis"},  {"GENALREP", "garp_clve_sis"},
                                      {"EMPMRP", "emrp_clve_sis"},    {"INFOATRECO", "info_clve_sis"},
                                      {"TRATSUELO", "trat_clve_sis"}, {"EMARESPE", "emar_clve_sis"},
                                      {"MANREPE", "marp_clve_sis"},   {"TRAEMAREP", "tram_clve_sis"},
                                      {"EMPMANRP", "empr_clve_sis"},  {"MANRP", "manr_clve_sis"},
                                      {"TRATREPE", "trep_clve_sis"}};
constexpr TablaReporte kSeccion5[] = {{"INSUZOLP", "insu_clve_sis"}, {"IDENSUST", "idsu_clve_sis"},
                                      {"EMITRANS", "emtr_clve_sis"}, {"ECACCI", "eacc_clve_sis"},
                                      {"ACPRCTCN", "apcc_clve_sis"}, {"PREVSUST", "prev_clve_sis"},
                                      {"DISPSUST", "disu_clve_sis"}, {"DIFINSUS", "difi_clve_sis"},
                                      {"TRADISUS", "tdis_clve_sis"}, {"RAZEMITRA", "rzem_clve_sis"}};
constexpr TablaReporte kSeccion6[] = {{"GENEMRUVIBR", "gnrv_clve_sis"}};

// Outer blanks only, as the questionnaire pads its answers.
QString SinBlancos(const QString& texto) {
  // "  sec3 " has 7 characters: inicio stops at 2 and fin at 6, leaving the 4 of "sec3". A text of
  // blanks alone makes the two meet and gives an empty text. Tabs and line breaks are kept, which
  // trimmed() would remove.
  qsizetype inicio = 0, fin = texto.size();
  while (inicio < fin && texto.at(inicio) == u' ') ++inicio;
  while (fin > inicio && texto.at(fin - 1) == u' ') --fin;
  return texto.mid(inicio, fin - inicio);
}

// The answers of one classification row, trimmed; a Null answer is the empty text, which
// matches none of the codes.
struct Respuestas {
  // The answers are read from the recordset's current row at each call, so the reader is used
  // before the recordset is closed.
  zqv::db::Recordset rs;
  QString operator()(const char* columna) const { return SinBlancos(rs[QLatin1String(columna)].toString()); }
  bool Es(const char* columna, const char* codigo) const { return (*this)(columna) == QLatin1String(codigo); }
};

// Clearing the flag when the part does not apply matters as much as setting it: the globals
// outlive the call, and a previous report's code would otherwise remain.
void Marca(QString& bandera, bool aplica, const char* codigo) {
  bandera = aplica ? QString::fromLatin1(codigo) : QString();
}

// Section V and the registration data always apply; the state edition may add its noise table.
QString Final_Edicion_Estatal() {
  const Globales& g = G();
  // The setting is read only for jurisdiction "E" with the state edition on. An empty value or
  // FALSE leaves the noise table out.
  if (g.gsJurisdiccion == u"E" && g.gbEdicionEstatal) {
    const QString mostrar =
        Lee_Configuracion(QStringLiteral("[RUIDOYVIBRACIONES]"), QStringLiteral("MOSTRAR"));
    if (!mostrar.isEmpty() && mostrar != u"FALSE") return QStringLiteral("56segreg");
  }
  return QStringLiteral("5segreg");
}

}  // namespace

QString Secciones_Del_Reporte(const QString& claveSistema) {
  Globales& g = G();
  // The row's first match in the table's own order.
  zqv::db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT * FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ? ORDER BY rowid"), {claveSistema},
      zqv::db::dbOpenSnapshot);
  // Returning here, before any Marca, is what leaves the flags untouched for a report without
  // classification.
  if (rs.Eof()) {
    rs.Close();
    return {};
  }
  const Respuestas r{rs};
  // The class is compared as stored, without the trimming the answers get. A Null or unknown class
  // matches no branch, so the list stays empty.
  const QString clase = rs[QStringLiteral("clas_Cuest_Clave")].toString();
  QString codigos;

  // Each Section IV part has its own answer and its own 4. With sec3, sec411 and sec421422
  // answered and no noise table, the result is "12" + "3" + "4" + "4" + "5segreg", that is
  // "123445segreg".
  if (clase == u"FFJF") {
    codigos = QStringLiteral("12");
    if (r.Es("mcla_Dentro_Ar_SeccArep", "sec3")) codigos += u'3';
    const bool s411 = r.Es("mcla_Dentro_RmeRsu_SeccArep", "sec411");
    Marca(g.gsSec411, s411, "sec411");
    if (s411) codigos += u'4';
    const bool s412 = r.Es("mcla_Aterceros_RmeRsu", "sec412");
    Marca(g.gsSec412, s412, "sec412");
    if (s412) codigos += u'4';
    const bool s42 = r.Es("mcla_Dentro_Rp10T_SeccArep", "sec421422");
    Marca(g.gsSec421, s42, "sec421");
    Marca(g.gsSec422, s42, "sec422");
    if (s42) codigos += u'4';
    codigos += Final_Edicion_Estatal();
  } else if (clase == u"MRME_MRSU") {
    // One answer decides tables 4.1.1 and 4.1.2 together, so both flags change but a single 4 is
    // added.
    const bool s41 = r.Es("mcla_Sector_SeccArep", "sec411412");
    Marca(g.gsSec411, s41, "sec411");
    Marca(g.gsSec412, s41, "sec412");
    if (s41) codigos += u'4';
    // The 3 comes after the first 4 here: with all three answers positive the list is "4345segreg"
    // when no noise table is shown, so a reader must not count on ascending digits.
    if (r.Es("mcla_rmeomsu_Ar_SeccArep", "sec3")) codigos += u'3';
    // This class says nothing of table 4.2.2, so its flag keeps what an earlier call left.
    const bool s421 = r.Es("mcla_rmeomsu_Rp10T_SeccArep", "sec421");
    Marca(g.gsSec421, s421, "sec421");
    if (s421) codigos += u'4';
    codigos += Final_Edicion_Estatal();
  } else if (clase == u"DAR") {
    codigos = QStringLiteral("3");
    const QString respuesta = r("mcla_tienedar_rp_seccarep");
    // Only the prefix is tested, because the whole answer is kept in gsSec4142 to say which part
    // applies. Any other answer leaves that global alone.
    if (respuesta.left(4) == u"sec4") {
      codigos += u'4';
      g.gsSec4142 = respuesta;
    }
    // This class takes the fixed ending, so the noise setting is not consulted.
    codigos += QStringLiteral("5segreg");
  } else if (clase == u"MPGRP") {
    // As in the first class, one answer sets both 4.2 flags and adds one 4; here it goes ahead of
    // the 3.
    const bool s42 = r.Es("mcla_Sector_SeccArep", "sec421422");
    Marca(g.gsSec421, s42, "sec421");
    Marca(g.gsSec422, s42, "sec422");
    if (s42) codigos += u'4';
    if (r.Es("mcla_MPG_Dar_SeccArep", "sec3")) codigos += u'3';
    // Tables 4.1.1 and 4.1.2 of this class are flagged for the section forms but add no digit.
    Marca(g.gsSec411, r.Es("mcla_MPG_RmeRsu_SeccArep", "sec411"), "sec411");
    Marca(g.gsSec412, r.Es("mcla_Aterceros_RmeRsu", "sec412"), "sec412");
    codigos += Final_Edicion_Estatal();
  } else if (clase == u"ND") {
    // The only digits this class can give before the ending are a single 4 or none.
    const QString respuesta = r("mcla_noindica_seccarep");
    if (respuesta.left(4) == u"sec4") {
      codigos = QStringLiteral("4");
      g.gsSec4142 = respuesta;
    }
    codigos += QStringLiteral("5segreg");
  }
  rs.Close();
  return codigos;
}

// The spans view constant arrays that last as long as the program, so a caller may keep one
// without copying it. An unlisted number gives an empty span, which a loop simply passes over.
std::span<const TablaReporte> Tablas_De_Seccion(int seccion) {
  switch (seccion) {
    case 1:
      return kSeccion1;
    case 2:
      return kSeccion2;
    case 3:
      return kSeccion3;
    case 4:
      return kSeccion4;
    case 5:
      return kSeccion5;
    case 6:
      return kSeccion6;
    default:
      return {};
  }
}

}  // namespace zqv::core
