/*
 * Checks criteria 12, 134 and 184 against the stored report and records their outcomes.
 * Registra_Criterios_Entrega takes the key, the NRA and the year from the globals, runs the checks
 * first and only then opens the transaction in which the outcomes are noted. Falla_Criterio12 and
 * Excesos_Criterio134 only read and hand back a result. Elimina_Repetidos works apart from them,
 * on a list in memory.
 */
#include "report/CriteriosEntrega.h"

#include <QStringList>

#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "report/DocumentoReporte.h"
#include "sections/sec5/datos/Criterio184.h"

namespace zqv::report {

void Elimina_Repetidos(std::vector<SustanciaCantidad>& sustancias) {
  // The comparison keys are made once, before the nested loops. "Plomo" with 2 kg and " plomo "
  // with 3 kg share the key "plomo": the first ends with 5 kg, the second empty.
  std::vector<QString> claves;
  claves.reserve(sustancias.size());
  for (const auto& s : sustancias) claves.push_back(s.nombre.trimmed().toLower());
  for (size_t j = 0; j < sustancias.size(); ++j) {
    // Names of blanks alone form no group and keep their amounts. Entries emptied by an earlier
    // round still have their old key, so the name is tested too.
    if (claves[j].isEmpty() || sustancias[j].nombre.isEmpty()) continue;
    for (size_t k = j + 1; k < sustancias.size(); ++k) {
      if (sustancias[k].nombre.isEmpty() || claves[k] != claves[j]) continue;
      sustancias[j].cantidadKg += sustancias[k].cantidadKg;
      sustancias[k] = SustanciaCantidad{};
    }
  }
}

bool Falla_Criterio12(db::Database& base, const QString& nra, int anio) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT esta_anio, esta_fiop FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ?"),
      {nra, QString::number(anio)}, db::dbOpenSnapshot);
  QString anioReporte, inicio;
  // Several rows: the last one read counts.
  while (!rs.Eof()) {
    anioReporte = Texto_Valor(rs[QStringLiteral("esta_anio")]).trimmed();
    inicio = Texto_Valor(rs[QStringLiteral("esta_fiop")]).trimmed();
    rs.MoveNext();
  }
  const QStringList partes = inicio.split(QLatin1Char('/'));
  // An empty or differently written date is no failure. With "15/3/2021" and year "2020" the test
  // is 2021 > 2020, a failure; equal years pass.
  if (partes.size() != 3) return false;
  bool ok1 = false, ok2 = false;
  const int anioInicio = partes[2].trimmed().toInt(&ok1);
  const int anioEsta = anioReporte.toInt(&ok2);
  return ok1 && ok2 && anioInicio > 0 && anioEsta > 0 && anioInicio > anioEsta;
}

Excesos134 Excesos_Criterio134(db::Database& base, const QString& clave) {
  Excesos134 r;
  QStringList piezas;
  auto descargas = base.OpenRecordset(
      QStringLiteral("SELECT emag_des FROM EMIDESAGUA WHERE emag_clve_sis = ? GROUP BY emag_des"), {clave},
      db::dbOpenSnapshot);
  // The grouping yields each discharge once, however many parameters it has, so none is counted
  // twice.
  for (; !descargas.Eof(); descargas.MoveNext()) {
    const int d = descargas[QStringLiteral("emag_des")].toInt();
    auto tipoRs = base.OpenRecordset(
        QStringLiteral("SELECT dagr_tipo FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_des = ?"), {clave, d},
        db::dbOpenSnapshot);
    const QString tipo = tipoRs.Eof() ? QString() : Texto_Valor(tipoRs[QStringLiteral("dagr_tipo")]);
    QString normas, columna;
    if (tipo == QLatin1String("T")) {
      normas = QStringLiteral("ctca_nom = '002' OR ctca_nom = '003'");
      columna = QStringLiteral("ctca_lmp_trans");
    } else if (tipo == QLatin1String("E")) {
      normas = QStringLiteral("ctca_nom = '001' OR ctca_nom = '003'");
      columna = QStringLiteral("ctca_lmp_emi");
    } else {
      // Without a row in DESAGRE, or with another type, there is no norm to compare with, and the
      // discharge is passed over.
      continue;
    }
    QStringList nombres;
    auto parametros = base.OpenRecordset(
        QStringLiteral("SELECT ctca_id, %1 AS limite FROM CATCONAG WHERE %2 ORDER BY ctca_id")
            .arg(columna, normas),
        db::dbOpenSnapshot);
    for (; !parametros.Eof(); parametros.MoveNext()) {
      const int p = parametros[QStringLiteral("ctca_id")].toInt();
      const double limite = parametros[QStringLiteral("limite")].toDouble();
      auto emision =
          base.OpenRecordset(QStringLiteral("SELECT emag_conc, emag_para FROM EMIDESAGUA "
                                            "WHERE emag_clve_sis = ? AND emag_des = ? AND emag_para = ?"),
                             {clave, d, p}, db::dbOpenSnapshot);
      if (emision.Eof()) continue;
      const QVariant conc = emision[QStringLiteral("emag_conc")];
      const QString c = conc.isNull() ? QStringLiteral("0") : conc.toString();
      // A Null limit reads as 0 and means nothing to exceed; a Null concentration was turned into
      // "0" above. A value equal to the limit passes.
      if (!(limite > 0 && c != QLatin1String("0") && core::Val_Guardado(c) > limite)) continue;
      // Counted before the name is looked up: a parameter without a name still makes the criterion
      // fail, though the text cannot list it.
      ++r.cuenta;
      auto nombre = base.OpenRecordset(QStringLiteral("SELECT ctpd_desc FROM CATPARDESAG WHERE ctpd_id = ?"),
                                       {emision[QStringLiteral("emag_para")].toInt()}, db::dbOpenSnapshot);
      const QString n = nombre.Eof() ? QString() : Texto_Valor(nombre[QStringLiteral("ctpd_desc")]);
      if (!n.isEmpty()) nombres << n;
    }
    if (!nombres.isEmpty())
      piezas << QString::number(d) + QLatin1Char('(') + nombres.join(QStringLiteral(", ")) + QLatin1Char(')');
  }
  r.texto = piezas.join(QStringLiteral(", "));
  return r;
}

void Registra_Criterios_Entrega() {
  core::Globales& g = core::G();
  db::Database& base = g.gdbBase;
  const QString clave = g.gsReporte[0];

  const bool falla12 = Falla_Criterio12(base, g.gsReporte[1], g.gnAnioReporte);
  const Excesos134 excesos = Excesos_Criterio134(base, clave);
  // The ranges are chosen by the establishment's activity, which no window may have loaded yet.
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  const sec5::ResultadoCriterio184 c184 = sec5::Evalua_Criterio_184(base, clave, g.gsActividad);

  db::Transaccion tx(base);
  core::Anota_Criterio(12, !falla12);
  // The second argument is true when the criterion is met. The function puts the list of
  // discharges where the message has its sample "X (A,B,C)".
  core::Anota_Criterio(134, excesos.cuenta == 0,
                       [&](QString m) { return m.replace(QStringLiteral("X (A,B,C)"), excesos.texto); });
  sec5::Registra_Criterio_184(c184);
  tx.Commit();
}

}  // namespace zqv::report
