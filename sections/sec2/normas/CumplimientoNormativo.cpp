/*
 * Evaluation and recording are kept apart here. The evaluation loads the municipality's zone
 * flags, lets AplicabilidadNormas examine each pair of point and norm, and sorts the equipment
 * verdicts into a review list for the complete ones and criterion 85 texts for the incomplete
 * ones. The recording step takes that finished result, stores pass or fail and shows the boxes. An
 * empty mensaje85 is the signal that the criterion passed, so whatever adds a finding has to fill
 * it.
 */
#include "sections/sec2/normas/CumplimientoNormativo.h"

#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/RutinasProceso.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

namespace {

constexpr short kCriterioParametros = 85;

void Agrega_Con_Blanco(QString& texto, const QString& entrada) {
  if (entrada.isEmpty()) return;
  texto = texto.isEmpty() ? entrada : texto + u' ' + entrada;
}

QString Descripcion_Norma(db::Database& base, long norma) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT ctno_desc FROM CATNOROF WHERE ctno_clve = ?"),
                               {static_cast<qlonglong>(norma)}, db::dbOpenSnapshot);
  const QString d = rs.Eof() || rs[QStringLiteral("ctno_desc")].isNull()
                        ? QString()
                        : rs[QStringLiteral("ctno_desc")].toString();
  rs.Close();
  return d;
}

// Criterion 85 names every incomplete equipment: its own message completed with the point and the
// missing names, and one sentence for the message box.
void Agrega_Mensaje_Faltantes(db::Database& base, ResultadoCumplimiento& r, long norma,
                              const QString& proceso, const EvaluacionEquipo& ev) {
  // The empty result asks for the criterion's message text; the recording function further down
  // passes "1" or "0" instead.
  const QString respuesta = core::Registra_Resultado_Criterio(kCriterioParametros, QString());
  if (respuesta.isEmpty()) return;  // the report is not subject to the criterion
  // A notice prepared by the evaluation goes out as it stands, to both the stored message and the
  // box, and the template is not used.
  if (!ev.aviso.isEmpty()) {
    Agrega_Con_Blanco(r.mensaje85, ev.aviso);
    Agrega_Con_Blanco(r.caja85, ev.aviso);
    return;
  }
  // The text before the first '$' is the template. Without a '$', indexOf gives -1 and left(-1)
  // returns the whole string.
  QString mensaje = respuesta.left(respuesta.indexOf(u'$'));
  // This replacement comes first so that a "2.2" inside the missing names or the norm description,
  // inserted below, is not expanded as well.
  mensaje.replace(QStringLiteral("2.2"), QStringLiteral("2.2 para el punto de emisión ") + proceso);
  mensaje.replace(QStringLiteral("A, B y C"), ev.faltantes);
  mensaje.replace(QStringLiteral("NOM-XXX-KAMBIROT-XXXX"), Descripcion_Norma(base, norma));
  Agrega_Con_Blanco(r.mensaje85, mensaje);
  Agrega_Con_Blanco(r.caja85, QStringLiteral("Reportar en la Tabla 2.2. para el punto de emisión ") +
                                  proceso + QStringLiteral(", los parámetros ") + ev.faltantes +
                                  QStringLiteral(" ."));
}

}  // namespace

ZonaMunicipio Busca_Zona_Municipio(db::Database& base, const QString& nra) {
  ZonaMunicipio zona;
  auto dir =
      base.OpenRecordset(QStringLiteral("SELECT delegacion_municipio FROM DIRECCION WHERE ident_pgral = ?"),
                         {nra}, db::dbOpenSnapshot);
  if (dir.Eof()) return zona;
  const QVariant m = dir[QStringLiteral("delegacion_municipio")];
  const QString municipio = m.isNull() ? QString() : m.toString();
  dir.Close();
  auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM CATNOMEM WHERE ctnp_clve = ?"), {municipio},
                               db::dbOpenSnapshot);
  if (!rs.Eof()) {
    // existe turns true only when a catalogue row is found. The zone-based limit checks return at
    // once without it, so an unknown municipality yields no findings there.
    zona.existe = true;
    const db::Fields campos = rs.Fields();
    for (int i = 0; i < campos.Count(); ++i) {
      const db::Field f = rs.Fields(i);
      // The key column is no zone flag, so it is kept out of banderas.
      if (f.Name() == QLatin1String("ctnp_clve")) continue;
      const QVariant v = f.Value();
      zona.banderas.insert(f.Name(), !v.isNull() && !v.toString().isEmpty());
    }
  }
  rs.Close();
  return zona;
}

ResultadoCumplimiento Evalua_Cumplimiento_Normativo(db::Database& base, const EstadoReporte& reporte) {
  ResultadoCumplimiento r;
  r.zona = Busca_Zona_Municipio(base, reporte.nra);
  AplicabilidadNormas motor(base, reporte, PerfilNormas::Cumplimiento);
  motor.Lee_Equipos_De_Todos_Los_Puntos();
  const QHash<qint64, QString> procesos = core::Nombres_De_Los_Procesos(base, reporte.clave);

  auto pares = base.OpenRecordset(
      QStringLiteral("SELECT DISTINCT copn_ptem, copn_norm FROM CONTAPARMNOR WHERE copn_clve_sis = ?"),
      {reporte.clave}, db::dbOpenSnapshot);
  for (; !pares.Eof(); pares.MoveNext()) {
    const int punto = pares[QStringLiteral("copn_ptem")].toInt();
    const long norma = static_cast<long>(pares[QStringLiteral("copn_norm")].toLongLong());
    if (norma == 1) continue;
    ParCumplimiento par;
    par.proceso = procesos.value(punto);
    par.examen = motor.Examina_Punto(punto, norma);
    // One point can hold several pieces of equipment, and each complete one adds its own entry. A
    // point with two complete ones therefore appears twice in both lists and counts twice.
    for (const auto& [equipo, ev] : par.examen.evaluados) {
      if (ev.desenlace == Desenlace::Completo) {
        r.procesosRevision += par.proceso + QStringLiteral(", ");
        r.puntosRevision += QString::number(punto) + u',';
        ++r.cuentaRevision;
      } else if (ev.desenlace == Desenlace::Incompleto) {
        Agrega_Mensaje_Faltantes(base, r, norma, par.proceso, ev);
      }
    }
    // par is moved away here, so the loop above has to finish using its process code and verdicts
    // first.
    r.pares.push_back(std::move(par));
  }
  pares.Close();
  return r;
}

void Registra_Criterios_Cumplimiento(const ResultadoCumplimiento& r, const AvisoCumplimiento& avisa) {
  // chopped(2) drops the trailing ", " that the evaluation leaves after the last process code.
  if (!r.procesosRevision.isEmpty())
    avisa(QStringLiteral("Puntos que se revisarán automáticamente: ") + r.procesosRevision.chopped(2) + u'.',
          QStringLiteral("CUMPLIMIENTO NORMATIVO"));
  // A report with no pairs, or with nothing but complete equipment, ends here and is recorded as
  // passed.
  if (r.mensaje85.isEmpty()) {
    core::Registra_Resultado_Criterio(kCriterioParametros, QStringLiteral("1"));
    core::Actualiza_Mensaje_Criterio(kCriterioParametros, core::kCriterioCorrecto);
    return;
  }
  core::Registra_Resultado_Criterio(kCriterioParametros, QStringLiteral("0"));
  avisa(r.caja85, QStringLiteral("Verificar parámetros"));
  core::Actualiza_Mensaje_Criterio(kCriterioParametros, r.mensaje85);
}

}  // namespace zqv::sec2
