#pragma once
// The cross-checks a table 2.3 save runs over the whole report: dioxins and furans, the annual
// emissions recomputed from the direct measurements of table 2.2 and from the fuels with the
// IPCC and AP-42 factors, and the air-emitting processes without emissions. Everything here
// only reads the database; the findings are texts the save turns into criteria.
#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

struct Hallazgos23 {
  QString sDioxinasExceden = QStringLiteral("0");
  QString sListaSinEmision;
  QString sListaMetodoNoMD;
  QString sListaContaminantesFuera;
  QString sListaEquiposFuera;
  QString sValorIgual;
  QString sListaProcesosSinEmision;
  QString sListaFactoresFuera;
};

// Appends `item` with ", " between items; an empty item is never added.
void Agrega_A_Lista(QString& lista, const QString& item);

// What a formula of the direct-measurement catalogue needs of one measured parameter.
struct DatosMedicion {
  bool listado = true;  // a listed pollutant (EMIATM) or another one (OEMIATM)
  double C = 0;         // average of the monitorings, in the unit u
  double Q = 0;         // gas flow, m3/min
  double T = 0;         // gas temperature, °C
  double P = 0;         // gas pressure, mm Hg; 0 (not reported) is taken as 760
  double H = 0;         // hours of operation a year
  double totalKg = 0;   // production reported in kilograms
  double totalT = 0;    // production reported in tonnes
};

// The table 2.3 code of a measured parameter's name ("NO" for "NOx"), or the empty text when
// the parameter is reported as another pollutant, by its name.
QString Codigo_Contaminante_Listado(const QString& nombre);

// The annual emission by the named formula and unit: kilograms a year, grams for
// "SO2 y Neblinas-046"; nothing when no formula applies or its data are missing.
std::optional<double> Emision_Por_Formula(const QString& calculo, const QString& u, const DatosMedicion& d);

// Whether a reported quantity A (unit key U: 2 kg, 3 t, 31 g) lies within ±25 % of the
// computed emission E (kilograms, or grams when `enGramos`); nothing when the band cannot be
// judged (A, or a bound, not positive).
std::optional<bool> Dentro_Banda_Medicion(double E, bool enGramos, double A, int U);

// Whether a reported quantity lies within ±50 % of the value R recomputed from factors, in tonnes;
// U is the reported unit key as text.
bool Dentro_Banda_Factores(double R, double A, const QString& U);

// "1" when an other pollutant named as a dioxin or furan exceeds one gram a year, else "0".
QString Revisa_Dioxinas_Furanos(db::Database& base, const QString& clave);

// The recomputation of one emission point and norm from table 2.2. `norma` is the pair's
// norm key as stored; `normaFormula` starts as it and a listed pollutant turns key 4 into 3 for
// the rest of the pair.
void Recalcula_Medicion_Directa(db::Database& base, const QString& clave, int punto, long norma,
                                long& normaFormula, Hallazgos23& h);

// The numbers of the air-emitting processes that operate but report no annual emission.
QString Revisa_Procesos_Sin_Emision(db::Database& base, const QString& clave);

// The rows estimated by emission factors whose quantity is off the recomputed one, as
// "process(pollutant)" joined by ", ". `actividad` is the establishment's activity code.
QString Recalcula_Factores_Emision(db::Database& base, const QString& clave, const QString& actividad);

// The applicable-norm stage: for one emission point and norm of table 2.2, the list of points to
// recompute by direct measurement (the point once for every norm check that passed). Until one
// is registered no pair is recomputed.
using EvaluaNormaPunto = std::vector<int> (*)(db::Database& base, const QString& clave, int punto,
                                              long norma);
void Registra_Evalua_Norma_Punto(EvaluaNormaPunto evalua);

// The whole pass of a save: dioxins, the walk over the pairs of table 2.2, the processes
// without emissions and the recomputation by factors.
Hallazgos23 Verifica_Emisiones(db::Database& base, const QString& clave, const QString& actividad);

}  // namespace zqv::sec2
