/*
 * Runs the checks of a table 2.2 save in two stages, first collecting findings and then recording
 * them. The evaluation passes one result object through the checks, and the norm-compliance step
 * supplies the pairs, zone and equipment data that the value checks need. The recording stage
 * takes that finished result, marks each criterion as passed or failed with its message, and
 * queues the user's boxes. The caller shows the boxes through the callback it supplies, after the
 * recording is done.
 */
#include "sections/sec2/normas/CriteriosTabla22.h"

#include "core/Criterios.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/normas/RevisionNormados.h"

namespace zqv::sec2 {

using namespace normados;

namespace {

// Text and title of one box, held back until the transaction block has ended.
struct Caja {
  QString texto, titulo;
};

}  // namespace

ResultadoTabla22 Evalua_Criterios_Tabla22(db::Database& base, const EstadoReporte& reporte) {
  ResultadoTabla22 r;
  Evalua_84(base, reporte, r);
  Evalua_82(base, reporte, r);
  r.cumplimiento = Evalua_Cumplimiento_Normativo(base, reporte);
  for (const ParCumplimiento& par : r.cumplimiento.pares) {
    const ExamenPunto& e = par.examen;
    // One round of value checks per complete equipment: with `completos` at 3, `i` runs 0, 1, 2,
    // and with 0 the pair gets none. Rounds of a pair differ only in `i`; they all use the last
    // equipment row read and the NOM-085 data its walk left.
    for (int i = 0; i < e.completos; ++i) {
      Pase pase{base,
                reporte,
                r.cumplimiento.zona,
                r,
                e.punto,
                e.norma,
                Proceso_Del_Punto(base, reporte.clave, e.punto),
                e.ultimoEquipo.clave,
                e.nom085,
                i};
      // The norm keys exclude each other, so a round makes at most one norm-specific check. The
      // averages and control-equipment checks follow for any key.
      if (e.norma == 3 || e.norma == 4) pase.NOM040();
      if (e.norma == 2) pase.NOM043();
      if (e.norma == 12) pase.NOM098();
      if (e.norma == 13) pase.NOM085();
      pase.Promedios();
      pase.Equipo_Control();
    }
  }
  Evalua_89(base, reporte, r);
  return r;
}

void Registra_Resultado_Tabla22(db::Database& base, const ResultadoTabla22& c,
                                const AvisoCumplimiento& avisa) {
  std::vector<Caja> cajas;
  {
    // Commit is the block's last statement, so an exception while recording skips both the commit
    // and every box. Closing the block before the boxes also keeps the transaction from staying
    // open while the user reads them.
    db::Transaccion t(base);
    // The second argument is true when the criterion passes, here only if both lists are empty.
    // The placeholders must match the stored message character for character, since `replace`
    // leaves the text unchanged when it finds nothing.
    if (core::Anota_Criterio(84, c.puntos84.isEmpty() && c.normas84.isEmpty(), [&](QString m) {
          m.replace(QStringLiteral("1,2,3…"), c.puntos84);
          return m.replace(QStringLiteral("NOM-XXX-KAMBIROT-XXXX"), c.normas84);
        }).fallo)
      cajas.push_back(
          {QStringLiteral("Reportar en la Tabla 2.2. los puntos de generación relacionados: ") + c.puntos84 +
               QStringLiteral(" referidos en la  Tabla 2.1.2; ya que pueden ser equipos normados."),
           QStringLiteral("Verificar relación entre Tablas")});
    if (core::Anota_Criterio(82, !c.identicos82).fallo)
      cajas.push_back(
          {QStringLiteral("Revisar que no se incluyan valores idénticos para dos equipos. Se recomienda "
                          "incluir escaneado el reporte de resultados de los monitoreos realizados."),
           QStringLiteral("Verificar valores de los monitoreos")});
    const ResultadoCumplimiento& cu = c.cumplimiento;
    // Informative only, tied to no criterion. `chopped(2)` drops the list's closing two-character
    // separator, and the emptiness test guards it.
    if (!cu.procesosRevision.isEmpty())
      cajas.push_back({QStringLiteral("Puntos que se revisarán automáticamente: ") +
                           cu.procesosRevision.chopped(2) + u'.',
                       QStringLiteral("CUMPLIMIENTO NORMATIVO")});
    core::Anota_Criterio(85, cu.mensaje85.isEmpty(), [&](const QString&) { return cu.mensaje85; });
    // Its box is shown even to a report without the criterion.
    if (!cu.mensaje85.isEmpty()) cajas.push_back({cu.caja85, QStringLiteral("Verificar parámetros")});
    // The stored text names no place for the list, so it goes after the criterion's sentence.
    if (core::Anota_Criterio(86, c.limites.isEmpty(), [&](const QString& m) {
          return m + QStringLiteral(" Límites: ") + c.limites;
        }).fallo)
      cajas.push_back(
          {QStringLiteral("Revise que los valores máximos permisibles que incorpora correspondan a lo "
                          "establecido en la norma aplicable."),
           QStringLiteral("Verificar valores de límites máximos permisibles")});
    if (core::Anota_Criterio(87, c.unidades.isEmpty(), [&](const QString& m) {
          return QStringLiteral("mal unidades: ") + c.unidades + QStringLiteral(". ") + m;
        }).fallo)
      cajas.push_back(
          {QStringLiteral("Revise que las unidades que incorpora, correspondan a lo establecido en la norma "
                          "aplicable."),
           QStringLiteral("Verificar unidades de parámetros normados")});
    const core::CriterioAnotado a89 = core::Anota_Criterio(89, c.puntos89.isEmpty(), [&](QString m) {
      m.replace(QStringLiteral("1, 2, 3, …"), c.puntos89);
      return m.replace(QStringLiteral("NOM-XXX-KAMBIROT-XXX"), c.normas89);
    });
    // Unlike the neighbouring criteria, a failure alone shows no box; the returned flag must also
    // end in "A".
    if (a89.fallo && a89.bandera.endsWith(u'A'))
      cajas.push_back({a89.mensaje, QStringLiteral("Verificar valor promedio")});
    const core::CriterioAnotado a90 = core::Anota_Criterio(90, c.promedios.isEmpty(), [&](QString t) {
      return t.replace(QStringLiteral("X (con el parámetro X) y Y (con el parámetro Y)"), c.promedios);
    });
    if (a90.fallo)
      cajas.push_back({a90.mensaje, QStringLiteral("Verificar valor promedio de parámetros normados")});
    const core::CriterioAnotado a94 = core::Anota_Criterio(94, c.control.isEmpty(), [&](QString t) {
      return t.replace(
          QStringLiteral("1, sin embargo este equipo no controla las emisiones del contaminante A"),
          c.control);
    });
    if (a94.fallo) cajas.push_back({a94.mensaje, QStringLiteral("Verificar equipo de control")});
    const core::CriterioAnotado a83 = core::Anota_Criterio(83, !c.eficiencia, [&](QString t) {
      // Puts "declarado." back before the list, so the stored sentence survives and the points
      // follow it.
      return t.replace(QStringLiteral("declarado."),
                       QStringLiteral("declarado. Puntos: ") + c.puntosEficiencia);
    });
    if (a83.fallo)
      cajas.push_back({a83.mensaje, QStringLiteral("Verificar eficiencia de equipos de control")});
    t.Commit();
  }
  for (const Caja& k : cajas) avisa(k.texto, k.titulo);
}

}  // namespace zqv::sec2
