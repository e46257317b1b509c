#pragma once
// The queries behind the report catalogue's list: the stored reports with their establishment,
// the establishment's own address per listed report, and the look-ups of the year box and the
// selection. Every value is bound, never written into the statement.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::catalogo {

// Column positions of the list.
enum ColumnaLista {
  kColCriterio = 0,
  kColNombre = 1,
  kColNra = 2,
  kColAnio = 3,
  kColActividad = 4,
  kColLicenciaAmbiental = 5,
  kColLicenciaFuncionamiento = 6,
  kColTecnico = 7,
  kColEstado = 8,
  kColMunicipio = 9,
  kColCalle = 10,
  kColNumeroExterior = 11,
  kColNumeroInterior = 12,
  kColNraEstatal = 13,
  kColLicenciaEstatal = 14,
};
// Columns of the list in the state edition, and without it.
constexpr int kColumnasEstatal = 17;
constexpr int kColumnasFederal = 14;

// The headings of row 0, as many as `columnas` (14 or 17).
QStringList Encabezados_Lista(int columnas);

// Every report header with the establishment row of the same NRA and year, without repeats,
// by establishment name and report year, as a read-only snapshot. A header without such an
// establishment row is not listed.
db::Recordset Abre_Lista_Reportes(db::Database& base);

// The establishment's own address ('M') of a listed report, with its state and municipality
// names; none when the report has no such address (or its codes are not in the catalogues).
struct DomicilioReporte {
  QString calle;
  QString numeroExterior;
  QString numeroInterior;
  QString estado;
  QString municipio;
};
std::optional<DomicilioReporte> Busca_Domicilio_Reporte(db::Database& base, const QString& nra,
                                                        const QString& anio);

// The system key of the report header of that NRA and year; none when there is no header.
std::optional<QString> Clave_Reporte(db::Database& base, const QString& nra, const QString& anio);

// Whether the establishment has registration data for that year (both compared trimmed).
bool Existe_Establecimiento_Periodo(db::Database& base, const QString& nra, const QString& anio);

}  // namespace zqv::catalogo
