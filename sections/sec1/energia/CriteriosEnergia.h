#pragma once
// The verification rules of the energy tables, read from the stored rows of the open report.
// They only decide; recording the outcome is the saving form's part.
#include <QString>

namespace zqv::seccion1 {

// Fuel in table 1.4.1 against the fuel symbols of the report's diagrams: a process diagram with
// the symbol calls for rows in any of the three areas, a diagram of auxiliary or general services
// with it calls for rows of the auxiliary-services area. A report whose diagrams show no fuel
// symbol does not pass.
bool Cumple_Criterio_49(const QString& clave);

// The first external-supply row, when there is one, must not hold a quantity of zero.
bool Cumple_Criterio_53(const QString& clave);

// Whether a diagram name stands for auxiliary or general services.
bool Es_Diagrama_Servicios(const QString& nombre);

}  // namespace zqv::seccion1
