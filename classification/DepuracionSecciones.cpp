/*
 * Turns the two section texts into yes/no flags for groups of report tables, then deletes the rows
 * of one report from the flagged groups. Grupos_A_Depurar makes the decision by looking for exact
 * lines, and Elimina_secciones carries it out with the constant table lists below.
 * Tablas_De_Grupos walks the same lists in the same order but gives back names and touches no
 * database. A group is deleted because its line is absent, so an empty text flags the groups that
 * depend on it.
 */
#include "classification/DepuracionSecciones.h"

#include <QRegularExpression>

#include "core/ImagenesDiagrama.h"
#include "platform/db/Esquema.h"

namespace zqv::clasificacion {

namespace {

// A table and the column in it that holds the report key. Both are put into the SQL text by
// Elimina, so they must stay constants of this code.
struct Tabla {
  const char* nombre;
  const char* clave;
};

constexpr Tabla kSeccionV[] = {
    {"RAZEMITRA", "rzem_clve_sis"}, {"TRADISUS", "tdis_clve_sis"}, {"METDITRASU", "medi_clve_sis"},
    {"DIFINSUS", "difi_clve_sis"},  {"DISPSUST", "disu_clve_sis"}, {"PREVSUST", "prev_clve_sis"},
    {"ACPRCTCN", "apcc_clve_sis"},  {"ECACCI", "eacc_clve_sis"},   {"EMITRANS", "emtr_clve_sis"},
    {"MANESUST", "masu_clve_sis"},  {"IDENSUST", "idsu_clve_sis"}, {"INSUZOLP", "insu_clve_sis"},
};
constexpr Tabla kTablas44y45[] = {{"TRATSUELO", "trat_clve_sis"}, {"INFOATRECO", "info_clve_sis"}};
// Table 4.3 has two layouts, and a database is purged with one of them. EMPMANRP and MANRP belong
// to both lists.
constexpr Tabla kTabla43Arbol[] = {
    {"EMARESPE", "emar_clve_sis"}, {"MANREPE", "marp_clve_sis"}, {"TRAEMAREP", "tram_clve_sis"},
    {"EMPMANRP", "empr_clve_sis"}, {"MANRP", "manr_clve_sis"},
};
constexpr Tabla kTabla43Antigua[] = {
    {"TRATREPE", "trep_clve_sis"},
    {"EMPMRP", "emrp_clve_sis"},
    {"EMPMANRP", "empr_clve_sis"},
    {"MANRP", "manr_clve_sis"},
};
constexpr Tabla kResiduosPeligrosos[] = {
    {"FORALREPE", "farp_clve_sis"}, {"GENALREP", "garp_clve_sis"}, {"CARALMAC", "caal_clve_sis"},
    {"TRANREPE", "trrp_clve_sis"},  {"GEMAREPE", "gmrp_clve_sis"}, {"ANIOGEN", "agen_clve_sis"},
};
constexpr Tabla kSeccionIII[] = {
    {"TOTOTEMISA", "tooe_clve_sis"}, {"OPEMIAGUA", "opag_clve_sis"}, {"TOTEMISAGUA", "toea_clve_sis"},
    {"EMIDESAGUA", "emag_clve_sis"}, {"TIPODESC", "tide_clve_sis"},  {"TRAAGURES", "tagr_clve_sis"},
    {"DESAGRE", "dagr_clve_sis"},    {"FUENEXT", "fuex_clve_sis"},   {"CONAGUA", "cagu_clve_sis"},
};
constexpr Tabla kSeccionII[] = {
    {"OEMIATM", "eatm_clve_sis"},      {"EMIATM", "eatm_clve_sis"}, {"SISEQUIC", "sieq_clve_sis"},
    {"CONTAPARMNOR", "copn_clve_sis"}, {"PGENER", "pgen_clve_sis"}, {"DUCTEMI", "duce_clve_sis"},
    {"CONSCOMB", "comb_clve_sis"},     {"PROCOM", "prco_clve_sis"},
};
constexpr Tabla kSeccionIDatos[] = {
    {"CONENER", "coen_clve_sis"},  {"ALMAPROD", "almp_clve_sis"}, {"PRODUCTO", "prod_clve_sis"},
    {"FORALMIN", "fain_clve_sis"}, {"PCONSUM", "pcon_clve_sis"},  {"MATPRI", "mapri_clve_sis"},
};
// Kept apart from kSeccionIDatos so that Elimina_secciones can collect the picture names just
// before these rows go.
constexpr Tabla kSeccionIDiagrama[] = {
    {"NODOS", "nodo_clve_sis"},      {"LINKS", "link_clve_sis"},    {"DIAGRAMA", "diag_clve_sis"},
    {"TRANSFEREN", "tran_clve_sis"}, {"DESCPRO", "depro_clve_sis"},
};

// The lines of a section text, without blanks around them.
QStringList Lineas(const QString& texto) {
  QStringList lineas;
  // A run of carriage returns and line feeds counts as one separator, so CRLF text and a trailing
  // line break leave no empty entries.
  for (const QString& l : texto.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
    lineas << l.trimmed();
  return lineas;
}

template <std::size_t N>
void Agrega(QStringList& nombres, const Tabla (&tablas)[N]) {
  for (const Tabla& t : tablas) nombres << QString::fromLatin1(t.nombre);
}

// Identifiers cannot be bound in SQL, so the names are formatted in and the report key alone is
// bound. A failing delete raises and stops the loop, leaving the undo to the caller's transaction.
template <std::size_t N>
void Elimina(db::Database& base, const Tabla (&tablas)[N], const QString& clave) {
  for (const Tabla& t : tablas)
    base.Execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(t.nombre), QLatin1String(t.clave)),
        {clave}, db::dbFailOnError);
}

}  // namespace

// Lines must match whole, accents and final dot included. For "Sección 4.1.1 y 4.1.2" with
// "Sección V" as the obligatory text, seccionV stays false and the other four flags become true.
// Rewording a line in ReglasCuestionario::vsValidaOpciones without changing it here would purge
// data that applies.
GruposDepuracion Grupos_A_Depurar(const QString& seccionesAplicables, const QString& seccionesObligadas) {
  const QStringList aplicables = Lineas(seccionesAplicables);
  const QStringList obligadas = Lineas(seccionesObligadas);
  GruposDepuracion g;
  g.seccionV = !obligadas.contains(QStringLiteral("Sección V"));
  // Tables 4.3 to 4.5 follow the hazardous-waste answer: a report that declares hazardous waste
  // keeps what it holds of them.
  g.residuosPeligrosos = !aplicables.contains(QStringLiteral("Sección 4.2.1")) &&
                         !aplicables.contains(QStringLiteral("Sección 4.2.1 y 4.2.2"));
  g.seccionIII = !aplicables.contains(QStringLiteral("Sección III."));
  g.seccionI = !aplicables.contains(QStringLiteral("Sección I y II."));
  g.seccionII = g.seccionI;
  return g;
}

// Keep the order of these branches equal to that of Elimina_secciones, since the list is meant to
// tell what that method deletes and when.
QStringList Tablas_De_Grupos(const GruposDepuracion& g, bool conEmarespe) {
  QStringList nombres;
  if (g.seccionV) Agrega(nombres, kSeccionV);
  if (g.residuosPeligrosos) {
    Agrega(nombres, kTablas44y45);
    if (conEmarespe)
      Agrega(nombres, kTabla43Arbol);
    else
      Agrega(nombres, kTabla43Antigua);
    Agrega(nombres, kResiduosPeligrosos);
  }
  if (g.seccionIII) Agrega(nombres, kSeccionIII);
  if (g.seccionII) Agrega(nombres, kSeccionII);
  if (g.seccionI) {
    Agrega(nombres, kSeccionIDatos);
    Agrega(nombres, kSeccionIDiagrama);
  }
  return nombres;
}

QStringList Elimina_secciones(db::Database& base, const QString& strClaveZQV,
                              const QString& seccionesAplicables, const QString& seccionesObligadas) {
  const GruposDepuracion g = Grupos_A_Depurar(seccionesAplicables, seccionesObligadas);
  QStringList imagenes;
  if (g.seccionV) Elimina(base, kSeccionV, strClaveZQV);
  if (g.residuosPeligrosos) {
    Elimina(base, kTablas44y45, strClaveZQV);
    // The layout is chosen by what the open database contains, because a delete on a table that
    // does not exist would fail and end the purge.
    if (base.TableDefs().Contains(QStringLiteral("EMARESPE")))
      Elimina(base, kTabla43Arbol, strClaveZQV);
    else
      Elimina(base, kTabla43Antigua, strClaveZQV);
    Elimina(base, kResiduosPeligrosos, strClaveZQV);
  }
  if (g.seccionIII) Elimina(base, kSeccionIII, strClaveZQV);
  if (g.seccionII) Elimina(base, kSeccionII, strClaveZQV);
  if (g.seccionI) {
    Elimina(base, kSeccionIDatos, strClaveZQV);
    // The names have to be read before the next line deletes the diagram rows of the report.
    imagenes = core::Imagenes_De_Diagramas(base, strClaveZQV);
    Elimina(base, kSeccionIDiagrama, strClaveZQV);
  }
  return imagenes;
}

}  // namespace zqv::clasificacion
