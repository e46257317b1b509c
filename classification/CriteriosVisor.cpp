/*
 * Reads the criteria that a report must meet, for one tab of the viewer at a time, and tells which
 * tabs are enabled. vsCargaCriterios turns the tab into a group key, lists the group's active
 * criteria from REPERRTAB, and completes each with its state and message from CRITREPORT.
 */
#include "classification/CriteriosVisor.h"

#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::clasificacion {

// Tabs 1 and 2 share one group, so they list the same criteria. An unknown tab gives an empty key,
// which vsCargaCriterios answers with an empty list.
QString Grupo_Criterios_Pestana(int pestana) {
  switch (pestana) {
    case 0:
      return QStringLiteral("secreg");
    case 1:
    case 2:
      return QStringLiteral("sec12");
    case 3:
      return QStringLiteral("sec3");
    case 4:
      return QStringLiteral("sec4142");
    case 5:
      return QStringLiteral("sec5");
    default:
      return {};
  }
}

// Gives 1 only when the row exists and its value reads as the number 1; a missing row, an empty
// value or other text gives 0.
int vsValidaCriterio(int pintNoCriterio, const QString& claveZQV) {
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
      {claveZQV.trimmed(), pintNoCriterio}, db::dbOpenSnapshot);
  int r = 0;
  if (!rs.Eof()) {
    bool ok = false;
    const double v = rs[QStringLiteral("ctre_ok")].toString().trimmed().toDouble(&ok);
    r = ok && v == 1 ? 1 : 0;
  }
  rs.Close();
  return r;
}

QString vsTraeMsjCrit(int pintNcriterio, const QString& claveZQV) {
  // The values are bound by position, so their order must follow the question marks; here the
  // number comes first, unlike in vsValidaCriterio.
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctre_msj FROM CRITREPORT WHERE crte_id_crit = ? AND ctre_clve_sis = ?"),
      {pintNcriterio, claveZQV.trimmed()}, db::dbOpenSnapshot);
  const QString m = rs.Eof() ? QString() : rs[QStringLiteral("ctre_msj")].toString().trimmed();
  rs.Close();
  return m;
}

std::vector<CriterioVisor> vsCargaCriterios(int pintSeccion, const QString& claveZQV) {
  const QString grupo = Grupo_Criterios_Pestana(pintSeccion);
  std::vector<CriterioVisor> criterios;
  if (grupo.isEmpty()) return criterios;
  // Section IV lists every key that merely contains its group, the others their own key alone.
  const QString condicion =
      pintSeccion == 4 ? QStringLiteral("rpcr_sec_clve LIKE ?") : QStringLiteral("rpcr_sec_clve = ?");
  // Tab 4 searches for %sec4142%, while tab 3 compares with sec3 exactly.
  const QString valor = pintSeccion == 4 ? QLatin1Char('%') + grupo + QLatin1Char('%') : grupo;
  // Only the criteria the report is held to: the classification creates a row for each, and a
  // criterion without one (Section IV's 4.2.1 criteria for a report that has only 4.1.1, say)
  // could never pass.
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT rpcr_id_crit, rpcr_desc, rpcr_msg, rpcr_sec_clve FROM REPERRTAB WHERE %1 AND "
                     "rpcr_Presenta = 'A' AND EXISTS (SELECT 1 FROM CRITREPORT WHERE ctre_clve_sis = ? AND "
                     "crte_id_crit = REPERRTAB.rpcr_id_crit) ORDER BY rpcr_sec_clve, rpcr_id_crit")
          .arg(condicion),
      {valor, claveZQV.trimmed()}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    CriterioVisor c;
    c.numero = rs[QStringLiteral("rpcr_id_crit")].toInt();
    c.descripcion = rs[QStringLiteral("rpcr_desc")].toString().trimmed();
    c.seccion = rs[QStringLiteral("rpcr_sec_clve")].toString().trimmed();
    criterios.push_back(std::move(c));
  }
  rs.Close();
  // Done once the list is closed, with two further queries for each criterion.
  for (CriterioVisor& c : criterios) {
    c.cumplido = vsValidaCriterio(c.numero, claveZQV) == 1;
    c.mensaje = vsTraeMsjCrit(c.numero, claveZQV);
  }
  return criterios;
}

// Tab 0 needs the text from the first "s" to the end to be exactly "segreg"; the digits count
// anywhere. "13segreg" enables tabs 0, 1 and 3, but "segreg2" enables only tab 2.
std::vector<bool> Pestanas_Habilitadas(const QString& secciones) {
  std::vector<bool> p(6, false);
  const int s = secciones.indexOf(QLatin1Char('s'));
  p[0] = s >= 0 && secciones.mid(s) == QLatin1String("segreg");
  for (int d = 1; d <= 5; ++d) p[d] = secciones.contains(QChar(u'0' + d));
  return p;
}

}  // namespace zqv::clasificacion
