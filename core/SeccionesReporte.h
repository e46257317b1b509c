#pragma once
// Which parts of the annual report apply to a report, from its classification questionnaire
// (MOVSCLASIFICA).
#include <QString>

namespace zqv::core {

// The section code list of the report with that system key: the digits of the sections that
// apply ("1", "2", "3", and one "4" per Section IV part), then "5segreg", or "56segreg" when the
// state edition shows its noise and vibration table. Sets the Section IV flags of G() that the
// report's class decides (gsSec411, gsSec412, gsSec421, gsSec422, gsSec4142) and leaves the others
// as they were. Empty, with no flag changed, when the report has no classification or an unknown
// class. Reads G().gdbBase; database errors pass to the caller.
QString Secciones_Del_Reporte(const QString& claveSistema);

}  // namespace zqv::core
