/*
 * Checks two things about a point's reported rows: that the average agrees with its monitoring
 * readings, and that the control equipment declared for a pollutant suits it and has a plausible
 * efficiency. The two Pase methods read rows and catalogue and add the point's process code to the
 * shared result; the numeric rules sit in two free functions that need no database.
 */
#include "sections/sec2/normas/PromediosYControl.h"

#include "core/FormatoTexto.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/normas/LimitesNormas.h"
#include "sections/sec2/normas/RevisionNormados.h"

namespace zqv::sec2 {

namespace normados {

void Pase::Promedios() {
  QString parametros;
  for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
    // The arithmetic comes first so that the parameter is looked up only for rows that fail it.
    if (Promedio_Consistente(x.monitoreos, core::Val_Guardado(x.promedio))) continue;
    const Parametro p = Parametro_De(base, x.parametro);
    if (p.comun) continue;
    core::Agrega_Con_Separador(parametros, p.nombre);
  }
  if (!parametros.isEmpty())
    core::Agrega_Con_Separador(r.promedios,
                               proceso + QStringLiteral("(con el parámetro(s): ") + parametros + u')');
}

void Pase::Equipo_Control() {
  for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
    const qlonglong clave = x.parametro.isNull() ? 0 : x.parametro.toLongLong();
    const QString sistema = Primero(base,
                                    QStringLiteral("SELECT sieq_equi FROM SISEQUIC WHERE sieq_clve_sis = ? "
                                                   "AND sieq_ptem = ? AND sieq_para_norm = ?"),
                                    {reporte.clave, punto, clave}, QStringLiteral("sieq_equi"));
    // Rows with no control system recorded, with no parameter key, or with system "OC1" have
    // nothing to compare with the catalogue.
    if (sistema.isEmpty() || clave <= 0 || sistema == QLatin1String("OC1")) continue;
    const Parametro p = Parametro_De(base, x.parametro);
    if (p.comun) continue;
    // The catalogue keywords are searched case-sensitively, so Nox is changed to "NOX" before the
    // comparison.
    const QString nombre = p.nombre == QLatin1String("Nox") ? QStringLiteral("NOX") : p.nombre;
    int fallas = 0;
    bool encontrado = false;
    auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM CATTCCGASE WHERE tccg_clveEqui = ?"),
                                 {sistema}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // This text hides the numeric clave of the outer loop until the end of this block.
      const QString clave = core::Texto_O_Vacio(rs[QStringLiteral("tccg_palabrClve")]);
      if (clave.isEmpty()) continue;
      if (!clave.contains(nombre)) {
        ++fallas;
        continue;
      }
      encontrado = true;
      const double e = x.eficiencia.isNull() ? 0.0 : core::Val_Guardado(x.eficiencia.toString());
      if (!Eficiencia_Aceptable(core::Val_Guardado(rs[QStringLiteral("tccg_procenEficiMin")]),
                                core::Val_Guardado(rs[QStringLiteral("tccg_procenEficiMax")]),
                                core::Val_Guardado(rs[QStringLiteral("tccg_procenEficiIgual")]), e)) {
        r.eficiencia = true;
        core::Agrega_Con_Separador(r.puntosEficiencia, proceso);
      }
      // The first catalogue row naming the pollutant decides; later rows for the same system are
      // not consulted.
      break;
    }
    rs.Close();
    // A system is faulted only if it has keywords and none names the pollutant. One that is absent
    // from the catalogue, or has only blank keywords, passes unremarked.
    if (!encontrado && fallas > 0)
      core::Agrega_Con_Separador(
          r.control,
          proceso + QStringLiteral(", sin embargo este equipo no controla las emisiones del contaminante ") +
              nombre);
  }
}

}  // namespace normados

// Readings of zero or less count as not taken and stay out of the mean. For 10, 0, 14 and 0 the
// mean is 12, so an average from 10.8 to 13.2 is accepted. With no positive reading the result is
// false, even for an average of 0.
bool Promedio_Consistente(const double m[4], double promedio) {
  double suma = 0;
  int n = 0;
  for (int k = 0; k < 4; ++k)
    if (m[k] > 0) {
      suma += m[k];
      ++n;
    }
  const double a = n > 0 ? suma / n : 0;
  const double t = a * 0.1;
  // The bounds are compared with a little slack so that a reported average typed at the bound
  // (13.5 for a mean of 15) is not refused over the last binary digit.
  constexpr double kHolgura = 1e-9;
  return a > 0 && promedio > 0 && promedio >= a - t - kHolgura && promedio <= a + t + kHolgura;
}

// A bound of 0 means the catalogue sets none. Minimum and maximum are exclusive: with 80 and 95,
// an efficiency of 90 passes but 80 does not. With no bounds, or an exact figure combined with a
// minimum or maximum, the efficiency is accepted unchecked.
bool Eficiencia_Aceptable(double minimo, double maximo, double igual, double e) {
  if (minimo > 0 && maximo == 0 && igual == 0) return e > minimo;
  if (minimo == 0 && maximo > 0 && igual == 0) return e < maximo;
  if (minimo > 0 && maximo > 0 && igual == 0) return e > minimo && e < maximo;
  if (minimo == 0 && maximo == 0 && igual > 0) return e == igual;
  return true;
}

}  // namespace zqv::sec2
