#include "core/IdentificadoresBD.h"

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

namespace {

// The first column of the first row, Null read as the empty text; empty when no row.
QString PrimerValor(zqv::db::Database base, const QString& sql, const QVariantList& valores) {
  zqv::db::Recordset rs = base.OpenRecordset(sql, valores, zqv::db::dbOpenSnapshot);
  QString valor;
  if (!rs.Eof()) valor = rs.Fields(0).Value().toString();
  rs.Close();
  return valor;
}

}  // namespace

ExisteClave Existe_Clave_Sistema_En(zqv::db::Database base) {
  return [base](const QString& clave) mutable {
    return Hay_Filas(base, QStringLiteral("SELECT 1 FROM CTTRACED WHERE ctcd_clve_sis = ? LIMIT 1"), {clave});
  };
}

ConsultasNRA Consultas_NRA_En(zqv::db::Database base) {
  ConsultasNRA c;
  c.claveEntidad = [base](const QString& nombre) {
    return PrimerValor(base, kSqlEntidadPorNombre, {nombre});
  };
  c.claveMunicipio = [base](const QString& entidad, const QString& nombre) {
    const QString clave = PrimerValor(
        base, kSqlMunicipioPorNombre, {nombre, entidad});
    // The NRA holds the municipality's own three digits; a five-digit catalogue code would make
    // a number longer than any establishment can store.
    return clave.right(3).trimmed();
  };
  c.existeNRA = [base](const QString& nra) mutable {
    return Hay_Filas(base, QStringLiteral("SELECT 1 FROM ESTABLE WHERE esta_nra = ? LIMIT 1"), {nra});
  };
  return c;
}

QString Genera_Clave_Sistema(const QString& sufijo) {
  return Genera_Clave_Sistema(sufijo, Existe_Clave_Sistema_En(G().gdbBase));
}

QString Genera_Clave_Reporte(int anio) {
  return Genera_Clave_Reporte(anio, Existe_Clave_Sistema_En(G().gdbBase));
}

QString Genera_NRA(const QString& rfc, const QString& entidad, const QString& municipio) {
  return Genera_NRA(rfc, entidad, municipio, Consultas_NRA_En(G().gdbBase));
}

}  // namespace zqv::core
