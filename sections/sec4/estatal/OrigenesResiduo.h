#pragma once
// The origins of an acquired waste (ESPRORE), each numbered within its waste, and the waste's
// own quantity and unit (RERESO), as the origin record form reads and writes them. Units are
// handed as the texts of the form's unit lists, whose abbreviation comes first.
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Database.h"

namespace zqv::sec4::estatal {

struct Origen {
  long long clave = 0;
  QString nombre, direccion, cantidad, unidad;  // unidad: the abbreviation
};

// The waste's origins in key order.
QList<Origen> Lee_Origenes(db::Database& base, const QString& reporte, long long residuo);

// Stores an origin: a new one (no `clave`) under one more than the highest key of the waste's
// origins, so a deleted origin's key is never handed out twice; an existing one keeps its key.
// Blank name or address store Null; the quantity and unit are stored only together. The key.
long long Guarda_Origen(db::Database& base, const QString& reporte, long long residuo,
                        std::optional<long long> clave, const QString& nombre, const QString& direccion,
                        const QString& cantidad, const QString& textoUnidad);
void Elimina_Origen(db::Database& base, const QString& reporte, long long residuo, long long clave);

// The waste's quantity and unit abbreviation; nullopt without the waste's row.
struct CantidadResiduo {
  QString cantidad, unidad;
};
std::optional<CantidadResiduo> Lee_Cantidad_Residuo(db::Database& base, const QString& reporte,
                                                    long long residuo);
// A blank quantity or an empty unit clears both; otherwise both are stored (an unknown unit as
// an empty text).
void Guarda_Cantidad_Residuo(db::Database& base, const QString& reporte, long long residuo,
                             const QString& cantidad, const QString& textoUnidad);

}  // namespace zqv::sec4::estatal
