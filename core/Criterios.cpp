#include "core/Criterios.h"

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

namespace {

// The report's row of the criterion. The key and number are bound, so a report key of any
// shape can neither break nor widen the condition.
bool Reporte_Tiene_Criterio(short criterio) {
  auto rs = G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT * FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
      {G().gsReporte[0], int(criterio)}, db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

// Every classification calls for the registration criteria, so they apply to a report that
// exists even before it has their rows: the first registration page records its criteria before
// the questionnaire has created any.
bool Criterio_Registro(const QString& grupo) {
  if (grupo != QLatin1String("secreg") || G().gsReporte[0].isEmpty()) return false;
  auto rs = G().gdbBase.OpenRecordset(QStringLiteral("SELECT 1 FROM CTTRACED WHERE ctcd_clve_sis = ?"),
                                      {G().gsReporte[0]}, db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

void Actualiza_Columna(const QString& columna, short criterio, const QString& valor) {
  G().gdbBase.Execute(
      QStringLiteral("UPDATE CRITREPORT SET %1 = ? WHERE ctre_clve_sis = ? AND crte_id_crit = ?")
          .arg(columna),
      {valor, G().gsReporte[0], int(criterio)});
}

}  // namespace

QString Registra_Resultado_Criterio(short criterio, const QString& resultado) {
  QString mensaje, presenta, grupo;
  {
    auto rs = G().gdbBase.OpenRecordset(QStringLiteral("SELECT * FROM REPERRTAB WHERE rpcr_id_crit = ?"),
                                        {int(criterio)}, db::dbOpenSnapshot);
    if (!rs.Eof()) {
      mensaje = Texto_Campo(rs[QStringLiteral("rpcr_msg")]);
      presenta = Texto_Campo(rs[QStringLiteral("rpcr_Presenta")]);
      grupo = Recorta_Blancos(Texto_Campo(rs[QStringLiteral("rpcr_sec_clve")]));
    }
    rs.Close();
  }
  const QString respuesta = mensaje + QLatin1Char('$') + presenta;
  if (Reporte_Tiene_Criterio(criterio)) {
    if (!resultado.isEmpty())
      Actualiza_Columna(QStringLiteral("ctre_ok"), criterio, Recorta_Blancos(resultado));
  } else if (Criterio_Registro(grupo)) {
    // The questionnaire adds only the rows a report lacks, so this outcome stays.
    if (!resultado.isEmpty())
      G().gdbBase.Execute(
          QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, ?)"),
          {G().gsReporte[0], int(criterio), Recorta_Blancos(resultado)});
  } else {
    return QString();
  }
  return respuesta;
}

void Actualiza_Mensaje_Criterio(short criterio, const QString& mensaje) {
  // The report's row is looked up first, so a store the database cannot read fails alike
  // whether or not a message was given.
  const bool hay = Reporte_Tiene_Criterio(criterio);
  if (mensaje.isEmpty() || !hay) return;
  // Bound as written: the details a user typed may hold apostrophes.
  Actualiza_Columna(QStringLiteral("ctre_msj"), criterio, Recorta_Blancos(mensaje));
}

CriterioAnotado Anota_Criterio(short n, bool paso, const std::function<QString(QString)>& completa,
                               bool conBandera, QChar banderaAlto) {
  CriterioAnotado a;
  const QString sonda = Registra_Resultado_Criterio(n, QString());
  if (sonda.isEmpty()) return a;
  a.aplica = true;
  const qsizetype dolar = sonda.indexOf(QLatin1Char('$'));
  a.bandera = sonda.mid(dolar + 1).trimmed();
  if (paso) {
    Registra_Resultado_Criterio(n, QStringLiteral("1"));
    Actualiza_Mensaje_Criterio(n, kCriterioCorrecto);
    return a;
  }
  a.fallo = true;
  a.mensaje = conBandera ? sonda : sonda.left(dolar);
  if (completa) a.mensaje = completa(a.mensaje);
  Registra_Resultado_Criterio(n, QStringLiteral("0"));
  a.alto = !banderaAlto.isNull() && sonda.mid(dolar + 1, 1) == banderaAlto;
  if (!a.alto) Actualiza_Mensaje_Criterio(n, a.mensaje);
  return a;
}

}  // namespace zqv::core
