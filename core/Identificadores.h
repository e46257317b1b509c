#pragma once
// Identifiers of a report and an establishment: the report's system key, the provisional
// environmental registration number (NRA) and the shape tests of NRA, taxpayer code (RFC) and
// Dun and Bradstreet number (DUNS). Lookups in the database come in as callbacks, so the routines
// stay free of any open connection.
#include <QString>
#include <functional>

namespace zqv::core {

// Tells whether a key (or NRA) is already held in the database.
using ExisteClave = std::function<bool(const QString&)>;

// Six different characters drawn from "abcdefghijklmnoprstuvwxyz0123456789" (no q).
QString Genera_Cadena_Aleatoria();

// Year code that ends a system key: the four digits up to 2012, "00" and the last two digits after.
QString Codigo_Anio_Clave(int anio);

// A random text followed by sufijo that existe() does not know (no report header holds it);
// the empty text when no free key turns up after a great many draws, or when existe is empty
// and so cannot be asked.
QString Genera_Clave_Sistema(const QString& sufijo, const ExisteClave& existe);

// System key of a new report of the given year, unique by existe().
QString Genera_Clave_Reporte(int anio, const ExisteClave& existe);

// What Genera_NRA needs of the catalogues and of the establishments.
struct ConsultasNRA {
  // ctef_id of the state of that name, empty when none.
  std::function<QString(const QString& nombreEntidad)> claveEntidad;
  // ctdm_id of the municipality of that name in that state, empty when none.
  std::function<QString(const QString& claveEntidad, const QString& nombreMunicipio)> claveMunicipio;
  // Whether an establishment already holds the NRA.
  ExisteClave existeNRA;
};

// Provisional NRA: the RFC's first three characters, the state code, the municipality code and the
// first free four-character sequence (1111, 1112, ... 1119, 1110, 111A ... ZZZZ). entidad and
// municipio are codes or names. Raises ErrorSistema (9) when every sequence value is taken.
QString Genera_NRA(const QString& rfc, const QString& entidad, const QString& municipio,
                   const ConsultasNRA& consultas);

// nra unchanged when it has the shape of a registration number, else the empty text.
QString Valida_NRA(const QString& nra);

// The taxpayer code in upper case when it has the shape of one (12 or 13 characters, 3 or 4
// letters, a YYMMDD date with a month 01..12 and a day within the month), else the empty text.
QString Valida_RFC(const QString& rfc);

// Exactly nine digits.
bool Valida_DUNS(const QString& texto);

}  // namespace zqv::core
