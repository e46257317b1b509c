#pragma once
#include <QString>

namespace zqv::datos {

// Builds the database file at rutaBase from the schema and catalogue files under dirDatos
// (esquema/ and catalogos/). Never overwrites: when rutaBase exists it returns false with
// *yaExiste set. On any failure nothing is left at rutaBase and *error says why.
bool Construye_Base(const QString& dirDatos, const QString& rutaBase, QString* error = nullptr,
                    bool* yaExiste = nullptr);

}  // namespace zqv::datos
