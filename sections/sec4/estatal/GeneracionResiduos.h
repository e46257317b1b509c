#pragma once
// Table 4.1.1 in the database: the report's generated wastes (GEMARESOLUR), one per grid row
// keyed by the waste number of the row's hidden column 1, and the destination types of their
// up to three movements, which live in the movements' destination rows (DESTRESOLUR).
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/Database.h"

namespace zqv::sec4::estatal {

// Grid columns of table 4.1.1.
constexpr int kColumnasGeneracion = 16;
constexpr int kColClave = 1, kColArea = 2, kColTipo = 3, kColClase = 4, kColResiduo = 5, kColCantidad = 6,
              kColUnidad = 7, kColAlmacen = 8, kColTiempo = 9;
// The type column of movement n (1 to 3) and the cell that opens its transport.
constexpr int Columna_Tipo_Movimiento(int n) { return 8 + 2 * n; }
constexpr int Columna_Transporte(int n) { return 9 + 2 * n; }

// The report's wastes as grid rows: kColumnasGeneracion texts each, by column; columns 0, 4 and
// the transport cells stay empty.
QList<QStringList> Lee_Generacion(db::Database& base, const QString& reporte);

// The stored destination type (its description) of every movement of the report, by waste
// number and movement; a movement keeps the first type its destination matches.
using TiposMovimiento = QHash<QPair<long long, int>, QString>;
TiposMovimiento Lee_Tipos_Movimiento(db::Database& base, const QString& reporte);

// Writes one complete grid row (texts by column): updates the waste or adds it under its
// number, stores the destination type of each movement the grid shows one for, and
// removes the transports and destinations of every movement whose stored type was emptied,
// together with the later ones (an empty type with no stored type to show removes nothing).
// All of it or nothing: a failure rolls the waste back and raises. `tmp` and `aux` hold the
// values being worked on, for the log.
void Guarda_Renglon_Generacion(db::Database& base, const QString& reporte, const QStringList& celdas,
                               QString& tmp, QString& aux);

// Writes every row given (grid row number and its texts); a row that fails is logged as
// "number: description. Dato tmp: …. dato aux: …" and left as it was stored, and the others go
// on. The grid rows that failed, in order. A failure of the file itself (db::ErrorArchivoBD)
// undoes the whole save and raises.
struct RenglonGrid {
  int fila = 0;
  QStringList celdas;
};
QList<int> Guarda_Generacion(db::Database& base, const QString& reporte, const QList<RenglonGrid>& renglones);

// Removes a waste with the transports and destinations of all its movements, together.
void Elimina_Residuo(db::Database& base, const QString& reporte, long long clave);

// Whether the waste is stored.
bool Existe_Residuo(db::Database& base, const QString& reporte, long long clave);
// Whether movement n of the waste has a captured destination (more than its type) whose type
// lets a further movement follow (any type but 'MR').
bool Destino_Permite_Siguiente(db::Database& base, const QString& reporte, long long clave, int movimiento);

// The waste number a grid cell holds (0 when it holds none). A number outside the 32-bit keys
// raises ErrorSistema 6.
long long Clave_Residuo(const QString& celda);

}  // namespace zqv::sec4::estatal
