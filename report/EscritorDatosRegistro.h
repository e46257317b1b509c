#pragma once
#include <QDate>
#include <QString>

#include "report/ContextoReporte.h"

namespace zqv::report {

// The registration data pages: the establishment, its addresses, location, staff and company
// data of the open report. Throws on an error; the frame runs it as a writer that handles them.
void Escribe_Datos_Registro(ContextoReporte& ctx);

// A stored date (as typed, day first, or as the database writes one) read with fixed formats,
// whatever the locale. An invalid date when the text is none of them.
QDate Lee_Fecha(const QString& texto);

}  // namespace zqv::report
