/*
 * Saves the first registration page as one unit of work. Alta_Establecimiento first makes sure the
 * ESTABLE row exists under the planned NRA, moving the rows of an earlier number if the plan asks
 * for it. Guarda_Datos_Registro then settles the report key, makes sure of the CTTRACED row and
 * fills both rows by UPDATE. That order matters, because the updates only reach rows that are
 * already there. A refusal on the way returns before Commit, with the reason in the result.
 */
#include "registration/DatosRegistroBD.h"

#include "core/Busquedas.h"
#include "core/IdentificadoresBD.h"
#include "core/ValoresCampo.h"
#include "registration/EstablecimientoBD.h"

namespace zqv::registro {

namespace {

// Runs inside the caller's transaction. State jurisdiction returns early: it makes the row and
// stores the state number, and neither the address nor the move in the plan is looked at.
GuardadoRegistro Alta_Establecimiento(db::Database& base, const PlanEstablecimiento& plan,
                                      const DatosRegistro& d) {
  const QString anio = QString::number(d.anioReporte);
  if (d.estatal) {
    Inserta_Establecimiento(base, plan.nra, anio);
    // The condition has no year, so the state number is set on the establishment's rows of all
    // years.
    base.Execute(QStringLiteral("UPDATE ESTABLE SET esta_nra_esta = ? WHERE esta_nra = ?"),
                 {core::Nulo_Si_Vacio(d.numeroEstatal), plan.nra});
    return GuardadoRegistro::Hecho;
  }
  if (plan.direccion) Guarda_Direccion_Establecimiento(base, plan.nra, plan.entidad, plan.municipio);
  if (!plan.anterior.isEmpty()) {
    const CambioNRA cambio = Actualiza_NRA_En_Tablas(base, plan.anterior, plan.nra);
    if (cambio == CambioNRA::NRAOcupado) return GuardadoRegistro::NRAOcupado;
    if (cambio != CambioNRA::Hecho) return GuardadoRegistro::NoHecho;
  }
  // This comes after the move because the move refuses a number that already has rows. If the
  // moved rows include one of this report year, nothing is inserted.
  Inserta_Establecimiento(base, plan.nra, anio);
  // In the state edition the federal number is filled too, on all years: the NRA box if it has
  // text, otherwise the planned NRA itself.
  if (d.edicionEstatal)
    base.Execute(QStringLiteral("UPDATE ESTABLE SET esta_nra_fede = ? WHERE esta_nra = ?"),
                 {d.cajaNRA.isEmpty() ? plan.nra : d.cajaNRA, plan.nra});
  return GuardadoRegistro::Hecho;
}

}  // namespace

ResultadoRegistro Guarda_Datos_Registro(db::Database& base, const PlanEstablecimiento& plan,
                                        const DatosRegistro& d, const QString& clave) {
  ResultadoRegistro r;
  const QString nra = plan.nra;
  const QString anio = QString::number(d.anioReporte);
  // Every row of one save belongs together: a failure leaves the establishment as it was.
  db::Transaccion transaccion(base);
  r.estado = Alta_Establecimiento(base, plan, d);
  if (r.estado != GuardadoRegistro::Hecho) return r;

  // A key is made only for a new report. nuevaClave stays empty for an existing one, which is how
  // the caller tells the two apart.
  if (clave.isEmpty()) {
    r.nuevaClave = core::Genera_Clave_Reporte(d.anio.toInt());
    // Without a key of its own the report would share the empty one.
    if (r.nuevaClave.isEmpty()) {
      r.estado = GuardadoRegistro::SinClave;
      return r;
    }
  }
  const QString claveReporte = r.nuevaClave.isEmpty() ? clave : r.nuevaClave;

  // A report row that exists already is kept as it is.
  base.Execute(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)"),
               {claveReporte, nra, anio});

  // The page shows either the NRA box or the state number box, and `federal` picks both the column
  // and the value, so the other number keeps what is stored. An empty room count becomes Null, and
  // text that is not a whole number becomes 0 through toLongLong.
  base.Execute(
      QStringLiteral("UPDATE ESTABLE SET esta_nra = ?, %1 = ?, esta_ca = ?, esta_rupa = ?, esta_rfc = ?, "
                     "esta_nomc = ?, esta_apri = ?, esta_nohab = ? WHERE esta_nra = ? AND esta_anio = ?")
          .arg(d.federal ? QStringLiteral("esta_nra_fede") : QStringLiteral("esta_nra_esta")),
      {core::Recorta_Blancos(nra), core::Nulo_Si_Vacio(d.federal ? d.cajaNRA : d.numeroEstatal), d.actividad, d.rupa, d.rfc,
       d.nombre, d.actividadPrincipal,
       d.habitaciones.isEmpty() ? QVariant() : QVariant(d.habitaciones.toLongLong()), nra, anio},
      db::dbFailOnError);

  QString licencias;
  QVariantList valores;
  if (d.licenciasFederales) {
    // The licence is composed only when its three parts are present: "09", "123" and "2005" give
    // LAU-09/123-2005. If one is missing, empty text is stored instead of a partial number.
    const bool completa = !d.lau[0].isEmpty() && !d.lau[1].isEmpty() && !d.lau[2].isEmpty();
    licencias = QStringLiteral("ctcd_lau = ?, ctcd_lf = ?, ");
    valores << (completa ? QStringLiteral("LAU-%1/%2-%3").arg(d.lau[0], d.lau[1], d.lau[2])
                         : QStringLiteral(""))
            << d.licenciaFuncionamiento;
  } else {
    // Only the licence columns of the boxes shown enter the statement; those of the other edition
    // keep their values.
    licencias = QStringLiteral("ctcd_lf_esta = ?, ");
    valores << core::Nulo_Si_Vacio(d.licenciaEstatal);
  }
  // The licence values are already in the list because their columns open the SET clause. d.anio
  // is the new ctcd_anio, while the closing `anio`, taken from anioReporte, finds the row.
  valores << d.responsable << d.tipoResponsable << d.consultor << d.legal << d.curp << d.anio << nra
          << claveReporte << anio;
  base.Execute(
      QStringLiteral("UPDATE CTTRACED SET ") + licencias +
          QStringLiteral("ctcd_tec = ?, ctcd_tec_tipo = ?, ctcd_cons = ?, ctcd_legal = ?, "
                         "ctcd_lega_curp = ?, ctcd_anio = ? WHERE ctcd_nra = ? AND ctcd_clve_sis = ? AND "
                         "ctcd_anio = ?"),
      valores, db::dbFailOnError);

  // When the NRA box ends up with a number other than the planned one, the address, e-mail and
  // telephone rows follow it, for all years and persons. The table names come from this fixed
  // list, since a name cannot be bound as a value.
  if (!d.cajaNRA.isEmpty() && d.cajaNRA != nra)
    for (const char* tabla : {"DIRECCION", "CORREO_ELECTRONICO", "TELEFONO"})
      base.Execute(
          QStringLiteral("UPDATE %1 SET ident_pgral = ? WHERE ident_pgral = ?").arg(QLatin1String(tabla)),
          {d.cajaNRA, nra}, db::dbFailOnError);
  transaccion.Commit();
  return r;
}

}  // namespace zqv::registro
