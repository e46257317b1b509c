#pragma once
// Contaminated-soil treatments of a report without a window: the grid's cell texts of each
// stored row, the cells a row must fill, and the rewrite of the report's rows.
#include <QList>
#include <QString>
#include <array>

namespace zqv::db {
class Database;
}

namespace zqv::sec4::suelos {

constexpr int kColumnas = 17;
// Cells 0 and 1 of a row carry no data; 2 to 16 are the grid's data columns.
using Celdas = std::array<QString, kColumnas>;

// The report's rows in the order of their last save, each as the grid shows it.
QList<Celdas> Lee_Tratamientos(db::Database& base, const QString& reporte);

// The columns a row leaves missing, in grid order (the eight treatment-mark columns all listed
// when none holds a mark; a quantity without a unit lists the quantity column only).
QList<int> Celdas_Faltantes(const Celdas& c);

// What makes two rows the same treatment: identification, site and soil, ignoring case.
QString Clave_Renglon(const Celdas& c);

// The soil cell: the key before the first ":" and the soil's own text after it.
struct Suelo {
  QString clave, otros;
};
Suelo Separa_Suelo(const QString& celda);

// Replaces every row of the report with `renglones` (numbered 1, 2, 3 ... in order) in one
// transaction: on a failure the stored rows stay as they were and the error propagates.
void Guarda_Tratamientos(db::Database& base, const QString& reporte, const QList<Celdas>& renglones);

}  // namespace zqv::sec4::suelos
