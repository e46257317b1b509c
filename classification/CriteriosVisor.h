#pragma once
// What the verification criteria viewer reads: the criteria of one report part that are shown
// (REPERRTAB rows marked "A") and apply to the report, with its recorded outcome and message of
// each.
#include <QString>
#include <vector>

namespace zqv::clasificacion {

struct CriterioVisor {
  int numero = 0;
  QString descripcion;
  QString seccion;
  bool cumplido = false;  // the report's row holds outcome 1
  QString mensaje;
};

// The criteria group a tab of the viewer shows (0 registration data, 1 and 2 "sec12", 3 "sec3",
// 4 every key that contains "sec4142", 5 "sec5"); empty for other tabs.
QString Grupo_Criterios_Pestana(int pestana);

// The criteria of that tab that the report `claveZQV` is held to (it has a row for them),
// ordered by group and number.
std::vector<CriterioVisor> vsCargaCriterios(int pintSeccion, const QString& claveZQV);
// 1 when the report's outcome of that criterion is 1, else 0.
int vsValidaCriterio(int pintNoCriterio, const QString& claveZQV);
// The report's stored message of that criterion, trimmed; empty without one.
QString vsTraeMsjCrit(int pintNcriterio, const QString& claveZQV);

// The parts the viewer enables, from the report's section code list: index 0 registration data,
// 1 to 5 Sections I to V.
std::vector<bool> Pestanas_Habilitadas(const QString& secciones);

}  // namespace zqv::clasificacion
