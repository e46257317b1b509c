#pragma once
// The report's releases of register substances to air, water and soil against the reference
// ranges per substance and medium (international annex, NPRI and TRI). Evaluated by the
// emissions table's save and again before delivery, so it needs no window: gather and compare
// with Evalua_Criterio_184, record with Registra_Criterio_184.
//
// Amounts come from the whole report: air emissions (carbon dioxide and other listed pollutants),
// the annual discharge totals to soil and water destinations, and the emissions table's rows for
// air, water and soil; all in kilograms per year. Repeated substances of one medium (same name,
// case and surrounding blanks aside) are added up before they are compared; only catalogue rows
// whose associated activities contain `actividad` apply.
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec5 {

enum MedioCriterio184 { kAire = 0, kAgua = 1, kSuelo = 2 };
enum FamiliaCriterio184 { kInternacional = 0, kNPRI = 1, kTRI = 2 };

struct EntradaCriterio184 {
  QString nombre;
  double kilos = 0;
};

struct ResultadoCriterio184 {
  // The amounts gathered per medium (air, water, soil), repeated substances merged.
  std::array<std::vector<EntradaCriterio184>, 3> entradas;
  // Names found outside a range, per family (international, NPRI, TRI) and medium, joined by ", ".
  std::array<std::array<QString, 3>, 3> hallazgos;
  bool cumple() const;
};

// Gathers the report's amounts and compares them with the ranges of the establishment's activity
// code. Reads only; database errors pass to the caller.
ResultadoCriterio184 Evalua_Criterio_184(db::Database& base, const QString& clave, const QString& actividad);

// The stored message for a failure: the catalogue message with the placeholders of each family
// that has findings filled ("Suelo: names." or a blank for an empty list); families without
// findings keep their placeholders.
QString Mensaje_Criterio_184(const ResultadoCriterio184& r, const QString& mensajeCatalogo);

// Records the outcome for the open report (nothing when the report has no row for it) and
// returns the message to show in a box titled "Emisiones que rebasan rangos             ", or
// an empty text when nothing is to be shown (a pass, or a catalogue show flag other than "A").
QString Registra_Criterio_184(const ResultadoCriterio184& r);

// Merges repeated names of one medium's entries into their first entry, adding the amounts.
void Elimina_Repetidos(std::vector<EntradaCriterio184>& entradas);

}  // namespace zqv::sec5
