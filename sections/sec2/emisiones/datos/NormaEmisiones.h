#pragma once
// The applicable-norm stage of table 2.3's save, answered by the norm engine with the emissions
// rules: the point once for every equipment whose required parameters are all reported.
#include <QString>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

std::vector<int> Evalua_Norma_Punto_Emisiones(db::Database& base, const QString& clave, int punto, long norma);

}  // namespace zqv::sec2
