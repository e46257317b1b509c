#include "report/CriteriosEntrega.h"

#include <QStringList>

#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "report/DocumentoReporte.h"

namespace zqv::report {

namespace {

Evaluador_Criterio184& Evaluador184() {
  static Evaluador_Criterio184 evaluador;
  return evaluador;
}

// The stored message of the criterion, or nullopt when the report is not subject to it.
std::optional<QString> Mensaje_Criterio(short id) {
  const QString sonda = core::Registra_Resultado_Criterio(id, QString());
  if (sonda.isEmpty()) return std::nullopt;
  return sonda.section(QLatin1Char('$'), 0, 0);
}

void Registra(short id, const ResultadoCriterio& r) {
  if (!Mensaje_Criterio(id)) return;
  if (r.falla) {
    core::Registra_Resultado_Criterio(id, QStringLiteral("0"));
    core::Actualiza_Mensaje_Criterio(id, r.mensaje);
  } else {
    core::Registra_Resultado_Criterio(id, QStringLiteral("1"));
    core::Actualiza_Mensaje_Criterio(id, QStringLiteral("Criterio correcto"));
  }
}

}  // namespace

void Elimina_Repetidos(std::vector<SustanciaCantidad>& sustancias) {
  std::vector<QString> claves;
  claves.reserve(sustancias.size());
  for (const auto& s : sustancias) claves.push_back(s.nombre.trimmed().toLower());
  for (size_t j = 0; j < sustancias.size(); ++j) {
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
      if (!(limite > 0 && c != QLatin1String("0") && core::Val(c) > limite)) continue;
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

void Instala_Evaluador_Criterio184(Evaluador_Criterio184 evaluador) { Evaluador184() = std::move(evaluador); }

void Registra_Criterios_Entrega() {
  core::Globales& g = core::G();
  db::Database& base = g.gdbBase;
  const QString clave = g.gsReporte[0];

  ResultadoCriterio c12;
  c12.falla = Falla_Criterio12(base, g.gsReporte[1], g.gnAnioReporte);
  ResultadoCriterio c134;
  const Excesos134 excesos = Excesos_Criterio134(base, clave);
  c134.falla = excesos.cuenta > 0;
  std::optional<ResultadoCriterio> c184;
  if (Evaluador184()) c184 = Evaluador184()(base, clave);

  db::Transaccion tx(base);
  if (c12.falla) c12.mensaje = Mensaje_Criterio(12).value_or(QString());
  Registra(12, c12);
  if (c134.falla)
    c134.mensaje =
        Mensaje_Criterio(134).value_or(QString()).replace(QStringLiteral("X (A,B,C)"), excesos.texto);
  Registra(134, c134);
  if (c184) Registra(184, *c184);
  tx.Commit();
}

}  // namespace zqv::report
