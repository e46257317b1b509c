#pragma once
// The hazardous wastes generated in the report year (GEMAREPE), without a window: the rows of the
// generation table as its grid shows them, their write, the deletion of one waste with what hangs
// on it, and the marks of the yearly quantities cleared when the table opens.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zqv::db {
class Database;
}

namespace zqv::sec4 {

// The grid's columns 0 to 19 of one waste: 1 its number, 2 the generator cell, 3 the waste, 4 to
// 12 the hazard marks, 13 the mixture mark, 14 the quantity, 15 the unit's abbreviation, 16 to 19
// areas, modalities, plan and authorisation. Column 0 stays empty.
using CeldasResiduo = std::array<QString, 20>;

// What makes two wastes of the table the same, ignoring case: the generator, the waste and the
// areas (columns 2, 3 and 16), each on its own.
QString Clave_Repetido_421(const CeldasResiduo& c);

// Whether the management-modality catalogue still lacks the current modalities (key "TF9").
bool Faltan_Modalidades_Actuales(db::Database& base);

// Clears the marks with which the transfers window keeps the yearly quantities of the report.
void Limpia_Marcas_Anios(db::Database& base, const QString& reporte);

// The report's wastes in number order, as the grid shows them. A waste whose code is empty or
// not in the waste catalogue is left out. Quantities in a mass unit other than kilograms and
// tonnes are shown in tonnes (the next save stores them so); without a quantity, without unit.
QList<CeldasResiduo> Lee_Residuos_Generados(db::Database& base, const QString& reporte);

// Whether the waste `numero` is stored.
bool Residuo_Generado_Guardado(db::Database& base, const QString& reporte, int numero);

// Deletes the waste with its transfers and their yearly quantities, in one transaction.
void Elimina_Residuo_Generado(db::Database& base, const QString& reporte, int numero);

// One complete grid row to store: its number and its columns 2 to 19 (index 0 is column 2).
struct RenglonGenerado {
  int numero = 0;
  QStringList celdas;
};

// Why a write stopped: the row it was writing (an index into the rows given, -1 before the first
// one) and the error the database raised.
struct FallaGuardado {
  qsizetype renglon = -1;
  int numeroError = 0;
  QString descripcion;
};

// Updates or adds each row by its number, all in one transaction: an emptied cell empties its
// column, and a unit the catalogue does not know is stored empty. When any row fails nothing is
// written and the failure is returned.
std::optional<FallaGuardado> Guarda_Residuos_Generados(db::Database& base, const QString& reporte,
                                                       const QList<RenglonGenerado>& renglones);

}  // namespace zqv::sec4
