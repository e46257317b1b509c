/*
 * Checks the open report against criteria 137, 144, 147, 149 and 150 and gathers a notice for each
 * one that fails. The report key and the database come from the globals, so both must be set
 * before Evalua_Criterios_Tabla421 runs. Each check reads its tables through snapshots, reduces
 * them to a yes or no and passes that to Decide, with a function that puts the offending wastes
 * into the message where the criterion names them. Registra_Criterio then records the result and
 * adds the notice.
 */
#include "sections/sec4/CriteriosTabla421.h"

#include <QHash>
#include <functional>
#include <optional>

#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4 {
namespace {

using core::Campo;

// The column at `i` of the query's own list, as Campo reads it: the criteria read every row of
// the report's tables, and a look-up by name for each value cost more than the rest.
QString Texto_Columna(const db::Recordset& rs, int i) { return core::Texto_Campo(rs.Fields(i).Value()); }

}  // namespace

// The line break is added before `sustituye` runs, so the substitution sees the message with it.
// An empty `sustituye` leaves the message as it is. The notice depends on the `fallo` that
// Anota_Criterio returns, not directly on `correcto`.
void Registra_Criterio(short criterio, bool correcto, const QString& titulo, std::vector<AvisoCriterio>& avisos,
                       const std::function<QString(QString)>& sustituye) {
  const core::CriterioAnotado a = core::Anota_Criterio(criterio, correcto, [&](QString mensaje) {
    mensaje += core::kSaltoLinea;
    return sustituye ? sustituye(mensaje) : mensaje;
  });
  if (a.fallo) avisos.push_back({criterio, titulo, a.mensaje});
}

namespace {

void Decide(short criterio, bool correcto, const QString& titulo, std::vector<AvisoCriterio>& avisos,
            const std::function<QString(QString)>& sustituye = {}) {
  Registra_Criterio(criterio, correcto, titulo, avisos, sustituye);
}

// Applies to one classification only. With another one, or with no classification row, the result
// is recorded directly as "1" with its own message, and no notice is added.
void Criterio137(std::vector<AvisoCriterio>& avisos) {
  auto& g = core::G();
  const QString clave = g.gsReporte[0];
  db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT clas_Cuest_Clave FROM MOVSCLASIFICA WHERE ctcd_Clve_Sis = ?"), {clave},
      db::dbOpenSnapshot);
  const QString clasificacion = rs.Eof() ? QString() : Campo(rs, "clas_Cuest_Clave");
  rs.Close();
  if (clasificacion != QLatin1String("FFJF")) {
    core::Registra_Resultado_Criterio(137, QStringLiteral("1"));
    core::Actualiza_Mensaje_Criterio(137, QStringLiteral("Criterio no aplicable a este establecimiento"));
    return;
  }
  rs = g.gdbBase.OpenRecordset(QStringLiteral("SELECT ctca_juris FROM CATCLAMB WHERE ctca_clve = ?"),
                               {g.gsActividad}, db::dbOpenSnapshot);
  // An activity that the catalogue lacks gives an empty text, which fails the comparison with "F"
  // below.
  const QString jurisdiccion = rs.Eof() ? QString() : Campo(rs, "ctca_juris");
  rs.Close();
  rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT depro_rpel FROM DESCPRO WHERE depro_clve_sis = ? AND depro_rpel = 'SI'"),
      {clave}, db::dbOpenSnapshot);
  // Only the existence of a row matters here and in the next query, so no row is walked.
  const bool hayProceso = !rs.Eof();
  rs.Close();
  rs = g.gdbBase.OpenRecordset(QStringLiteral("SELECT gmrp_clve FROM GEMAREPE WHERE gmrp_clve_sis = ?"),
                               {clave}, db::dbOpenSnapshot);
  const bool hayResiduo = !rs.Eof();
  rs.Close();
  // All three must hold: jurisdiction "F" with a process but no generated waste still fails.
  Decide(137, jurisdiccion == QLatin1String("F") && hayProceso && hayResiduo,
         QStringLiteral("Verificar relación de tablas"), avisos);
}

// Fails when at least one transfer has a missing or too short datum, and names the wastes of those
// transfers in the message.
void Criterio144(std::vector<AvisoCriterio>& avisos) {
  auto& g = core::G();
  const QString clave = g.gsReporte[0];
  int cuenta = 0;
  QString lista;
  // The text of each waste, read for all the report's wastes at once when a transfer lacks a
  // datum: a query for each such transfer made a waste of many transfers save in seconds.
  std::optional<QHash<QString, QString>> textos;
  // Gives no text for a null key or a waste that the join leaves out for lack of a catalogue
  // entry. Keys are compared as text on both sides.
  const auto texto_de = [&](const QVariant& residuo) -> std::optional<QString> {
    if (!textos) {
      textos.emplace();
      db::Recordset r = g.gdbBase.OpenRecordset(
          QStringLiteral("SELECT gmrp_clve, gmrp_id_rp, gmrp_otro_cvre, ctrp_cat, ctrp_desc_rp, ctrp_tipo_res, "
                         "ctrp_cate, ctrp_tipo FROM GEMAREPE INNER JOIN CATRP ON gmrp_id_rp = ctrp_id_rp "
                         "WHERE gmrp_clve_sis = ? ORDER BY GEMAREPE.rowid"),
          {clave}, db::dbOpenSnapshot);
      for (; !r.Eof(); r.MoveNext()) {
        const QString k = r.Fields(0).Value().toString();
        // The first row in rowid order wins when a key is repeated. Null keys are skipped, as they
        // would otherwise be stored under the empty text.
        if (r.Fields(0).Value().isNull() || textos->contains(k)) continue;
        textos->insert(k, Texto_Residuo(Texto_Columna(r, 1), Texto_Columna(r, 2),
                                        {r.Fields(3).Value(), Texto_Columna(r, 4), Texto_Columna(r, 5), Texto_Columna(r, 6), Texto_Columna(r, 7)})
                              .value_or(QString()));
      }
      r.Close();
    }
    const auto it = residuo.isNull() ? textos->constEnd() : textos->constFind(residuo.toString());
    return it == textos->constEnd() ? std::nullopt : std::optional<QString>(*it);
  };
  db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT trrp_clve_gmrp, trrp_nom_trat, trrp_naut_trat, trrp_pais, trrp_enfe, trrp_domi, "
                     "trrp_dlmn FROM TRANREPE WHERE trrp_clve_sis = ?"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // Columns 4 and 6 need an exact length, 2 and 5 characters; the others need a minimum. A
    // column 6 of 4 or 6 characters is therefore enough to mark the transfer.
    const bool falta = Texto_Columna(rs, 1).size() < 5 || Texto_Columna(rs, 2).size() < 5 || Texto_Columna(rs, 3).size() < 2 ||
                       Texto_Columna(rs, 4).size() != 2 || Texto_Columna(rs, 5).size() < 5 || Texto_Columna(rs, 6).size() != 5;
    if (!falta) continue;
    // Counted before its text is looked up, so a transfer whose waste has no text still fails the
    // criterion, though the list does not name it. A waste with two such transfers is listed
    // twice.
    ++cuenta;
    if (const auto texto = texto_de(rs.Fields(0).Value())) {
      if (!lista.isEmpty()) lista += QStringLiteral(", ");
      lista += *texto;
    }
  }
  rs.Close();
  Decide(144, cuenta == 0, QStringLiteral("Verificar datos de empresa prestadora de servicios"), avisos,
         [&](QString m) {
           return m.replace(QStringLiteral("Peligrosos"), QStringLiteral("Peligrosos: ") + lista);
         });
}

// One pass over the generated wastes collects the counts and texts for three criteria, which are
// decided after the loop. The query's order by key is also the order in which the texts are
// collected.
void Criterios147a150(std::vector<AvisoCriterio>& avisos) {
  auto& g = core::G();
  int sinGenerador = 0, otros = 0, aceites = 0;
  QStringList textosOtros, textosAceites;
  db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT gmrp_nrg_nomb, gmrp_nrg_num, gmrp_id_rp, gmrp_otro_cvre FROM GEMAREPE "
                     "WHERE gmrp_clve_sis = ? ORDER BY gmrp_clve"),
      {g.gsReporte[0]}, db::dbOpenSnapshot);
  static const QStringList kOtros = {QStringLiteral("O1"), QStringLiteral("O"),  QStringLiteral("O4"),
                                     QStringLiteral("B3"), QStringLiteral("L7"), QStringLiteral("SO4")};
  for (; !rs.Eof(); rs.MoveNext()) {
    // Either datum is enough: a name of 10 characters with an empty number is not counted.
    if (Texto_Columna(rs, 0).size() < 5 && Texto_Columna(rs, 1).size() < 5) ++sinGenerador;
    // The stored code is compared exactly: the column's collation would fold its case.
    const QString codigo = Texto_Columna(rs, 2);
    const QString otro = Texto_Columna(rs, 3);
    if (kOtros.contains(codigo)) {
      ++otros;
      // A waste without its own text still counts towards the failure; it only adds nothing to the
      // list.
      if (!otro.isEmpty()) textosOtros << otro;
    }
    // Both codes are in kOtros as well, so a waste such as "Aceite gastado" under "O4" fails
    // criteria 149 and 150 together. The text is lowered first, so its case does not matter.
    if ((codigo == QLatin1String("O4") || codigo == QLatin1String("O")) &&
        otro.toLower().contains(QLatin1String("aceite"))) {
      ++aceites;
      textosAceites << otro;
    }
  }
  rs.Close();
  Decide(147, sinGenerador == 0, QStringLiteral("Verificar datos de Generador"), avisos);
  const QString listaOtros = Lista_Criterio(textosOtros);
  Decide(149, otros == 0, QStringLiteral("Verificar otros residuos"), avisos,
         [&](QString m) { return m.replace(QStringLiteral("X, Y y Z"), listaOtros); });
  const QString listaAceites = Lista_Criterio(textosAceites);
  Decide(150, aceites == 0, QStringLiteral("Verificar otros residuos"), avisos,
         [&](QString m) { return m.replace(QStringLiteral("X"), listaAceites); });
}

}  // namespace

// Notices come out in criterion order, and the list is empty when none failed.
std::vector<AvisoCriterio> Evalua_Criterios_Tabla421() {
  std::vector<AvisoCriterio> avisos;
  Criterio137(avisos);
  Criterio144(avisos);
  Criterios147a150(avisos);
  return avisos;
}

}  // namespace zqv::sec4
