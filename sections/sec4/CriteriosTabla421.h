#pragma once
// The verification criteria recorded after the generation table is saved. Each criterion the
// report has a row for is stored as passed or failed with its message; the failures come back
// in order for the form to show.
#include <QString>
#include <functional>
#include <vector>

namespace zqv::sec4 {

struct AvisoCriterio {
  short criterio = 0;
  QString titulo;
  QString mensaje;
};

// Records one criterion of the open report as passed or failed; a failure's message, with its
// placeholders filled by `sustituye`, is added to `avisos`. Nothing happens when the report has
// no row for the criterion.
void Registra_Criterio(short criterio, bool correcto, const QString& titulo, std::vector<AvisoCriterio>& avisos,
                       const std::function<QString(QString)>& sustituye = {});

// Criteria 137, 144, 147, 149 and 150 of the open report, in this order.
std::vector<AvisoCriterio> Evalua_Criterios_Tabla421();

}  // namespace zqv::sec4
