#pragma once
// Which parts of the annual report apply to a report, from its classification questionnaire
// (MOVSCLASIFICA).
#include <QString>
#include <span>

namespace zqv::core {

// A report table and its column that holds the report's key.
struct TablaReporte {
  const char* tabla;
  const char* campo;
};

// The tables that hold the rows of Section `seccion` (1 to 5, and 6 for the state's noise and
// vibration table), in the order the sections' tables stand: what the printed report's cover
// asks of each section before it marks it, and what the check list may count. Section I's
// energy rows (CONENER) are asked by their areas and are not among them. Empty for any other
// number.
std::span<const TablaReporte> Tablas_De_Seccion(int seccion);

// The section code list of the report with that system key: the digits of the sections that
// apply ("1", "2", "3", and one "4" per Section IV part), then "5segreg", or "56segreg" when the
// state edition shows its noise and vibration table. Sets the Section IV flags of G() that the
// report's class decides (gsSec411, gsSec412, gsSec421, gsSec422, gsSec4142) and leaves the others
// as they were. Empty, with no flag changed, when the report has no classification or an unknown
// class. Reads G().gdbBase; database errors pass to the caller.
QString Secciones_Del_Reporte(const QString& claveSistema);

}  // namespace zqv::core
