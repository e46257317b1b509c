#include "core/Permisos.h"

#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

namespace {

// Words a user writes in a licence box instead of a number. The texts are compared in capitals
// but otherwise exactly: no trimming, and no other spellings.
bool EnTramite(const QString& mayusculas) {
  static const QStringList palabras = {QStringLiteral("TRAMITE"),    QStringLiteral("TRÁMITE"),
                                       QStringLiteral("EN TRAMITE"), QStringLiteral("ENTRAMITE"),
                                       QStringLiteral("EN TRÁMITE"), QStringLiteral("ENTRÁMITE")};
  return palabras.contains(mayusculas);
}

bool NoAplica(const QString& mayusculas) {
  static const QStringList palabras = {QStringLiteral("N.A."),     QStringLiteral("NA"),
                                       QStringLiteral("NOAPLICA"), QStringLiteral("NO APLICA"),
                                       QStringLiteral("N A"),      QStringLiteral("N.T."),
                                       QStringLiteral("NT"),       QStringLiteral("NOTIENE"),
                                       QStringLiteral("NO TIENE"), QStringLiteral("N T")};
  return palabras.contains(mayusculas);
}

// An operating licence text: a number, or a word saying it is in process, does not apply or is
// not held.
bool LicenciaFuncionamiento(const QString& texto, bool siVacia) {
  const QString mayusculas = texto.toUpper();
  if (mayusculas.isEmpty()) return siVacia;
  if (EnTramite(mayusculas)) return true;
  if (NoAplica(mayusculas)) return false;
  return true;
}

}  // namespace

bool Licencia_Ambiental_Aplica(const QString& jurisdiccion, const QString& lau, const QString& lf,
                               const QString& lfEstatal) {
  if (jurisdiccion == u"F") {
    if (!lau.isEmpty()) return true;
    return LicenciaFuncionamiento(lf, false);
  }
  if (jurisdiccion == u"E") {
    // A single environmental licence puts the establishment under federal rule for Sections I and II.
    if (!lau.isEmpty()) return false;
    return LicenciaFuncionamiento(lfEstatal, true);
  }
  return true;
}

bool Tiene_Licencia_Ambiental() {
  Globales& g = G();
  if (g.gsJurisdiccion != u"F" && g.gsJurisdiccion != u"E") return true;
  zqv::db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral(
          "SELECT ctcd_lau, ctcd_lf, ctcd_lf_esta FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ?"),
      {g.gsReporte[1], QString::number(g.gnAnioReporte)}, zqv::db::dbOpenSnapshot);
  if (rs.Eof()) {
    rs.Close();
    return true;
  }
  const bool aplica = Licencia_Ambiental_Aplica(g.gsJurisdiccion, rs[QStringLiteral("ctcd_lau")].toString(),
                                                rs[QStringLiteral("ctcd_lf")].toString(),
                                                rs[QStringLiteral("ctcd_lf_esta")].toString());
  rs.Close();
  return aplica;
}

}  // namespace zqv::core
