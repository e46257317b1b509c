#pragma once
// The fixed sources of noise and vibration of a report without a window: the grid's cell texts
// of each stored source, the cells a source must fill, what makes two sources the same, and the
// rewrite of the report's sources.
#include <QList>
#include <QString>
#include <array>
#include <utility>

namespace zqv::db {
class Database;
}

namespace zqv::sec4::ruido {

constexpr int kColumnas = 14;
// Cell 0 of a row is the marker column; 1 to 13 are the grid's data columns.
using Celdas = std::array<QString, kColumnas>;

// The report's sources in the order of their last save, each as the grid shows it.
QList<Celdas> Lee_Ruido_Vibraciones(db::Database& base, const QString& reporte);

// The required columns a row leaves empty: the name, type, schedule, control and zone one by
// one, and both marks (2 and 3) when neither is filled. In grid order.
QList<int> Celdas_Faltantes(const Celdas& c);

// What makes two sources the same, ignoring case: the name as it is stored and which mark is
// filled, each on its own, so a source that makes both noise and vibration takes two rows.
QString Clave_Renglon(const Celdas& c);

// A code cell split at its first ":" into the trimmed code and the trimmed text after it.
std::pair<QString, QString> Separa_Codigo(const QString& celda);

// Replaces every source of the report with `renglones` (numbered 1, 2, 3 ... in order) in one
// transaction: on a failure the stored sources stay as they were and the error propagates.
void Guarda_Ruido_Vibraciones(db::Database& base, const QString& reporte, const QList<Celdas>& renglones);

}  // namespace zqv::sec4::ruido
