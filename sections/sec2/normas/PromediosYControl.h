#pragma once
// The rules of the monitoring averages and of the control equipment's efficiency. No database.

namespace zqv::sec2 {

// Mean of the positive monitorings and whether the reported average lies within 10 % of it.
bool Promedio_Consistente(const double monitoreos[4], double promedio);

// Whether an efficiency is acceptable for one catalogue row (minimum, maximum, exact value).
bool Eficiencia_Aceptable(double minimo, double maximo, double igual, double eficiencia);

}  // namespace zqv::sec2
