#pragma once
// Quantity conversion over the unit codes of the units catalogue (ctun_clve). Two fixed tables that
// deliberately differ in some factors (barrel, gallon, pound, cubic foot); a unit or pair that a
// table does not hold converts to 0. Codes and abbreviations are compared exactly: "02" is not "2".
// A result beyond the double range raises ErrorSistema (6).
#include <QString>

namespace zqv::core {

// cantidad from unidadOrigen to unidadDestino (both unit codes); 0 for a pair without a factor.
double Convierte_Unidades(double cantidad, const QString& unidadOrigen, const QString& unidadDestino);

// cantidad in the base unit of its kind: tonnes, cubic metres or pieces. unidad is a code or one of
// the abbreviations the table accepts ("kg", "02", "brr", ...); any other unit gives 0.
double Convierte_A_Unidad_Base(double cantidad, const QString& unidad);

}  // namespace zqv::core
