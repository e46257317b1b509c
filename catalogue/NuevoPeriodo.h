#pragma once
// Carrying a report into a new report period: opening a year that the establishment has not
// reported yet copies the selected report into that year under a new system key.
#include <QString>

namespace zqv::db {
class Database;
}

namespace zqv::catalogo {

// Whether the establishment `nra` has a report header for the year (and registration data).
// Database errors pass to the caller.
bool Existe_Reporte_Anio(zqv::db::Database& base, const QString& nra, int anio);

// The system key of the new period: the first six characters of the carried report's key and the
// code of the year. When a report header already holds that key, six fresh random characters
// take their place, so the new period never shares its key with another report.
QString Clave_Nuevo_Periodo(zqv::db::Database& base, const QString& claveOrigen, int anio);

// Deletes the normed-pollutant rows of report `clave` whose parameters or norms the year's
// norms no longer ask for. Any failure raises and changes nothing.
void Purga_Nuevo_Periodo(zqv::db::Database& base, const QString& clave, int anio);

// The whole carry-over on the open database: the report G().gsReporte[0] of the NRA
// G().gsReporte[1] is copied into the year G().gnAnioReporte under a new key (kept in
// G().gsClaveMenu), the year's purge runs, and the new key becomes the open report's. The copy
// and the purge run in one transaction: when anything fails, nothing of the new period is
// stored, the open report and G().gsClaveMenu stay as they were and the error passes to the
// caller.
void Crea_Nuevo_Periodo();

}  // namespace zqv::catalogo
