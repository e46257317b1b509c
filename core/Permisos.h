#pragma once
// Whether Sections I and II (process diagram, inputs, products, energy; equipment, stacks and air
// emissions) belong to the open report, from the environmental permits in its header.
#include <QString>

namespace zqv::core {

// True when the open report (NRA G().gsReporte[1], year G().gnAnioReporte) must report Sections I
// and II under jurisdiction G().gsJurisdiccion, judged from the header's single environmental
// licence (ctcd_lau), federal operating licence (ctcd_lf) and state operating licence
// (ctcd_lf_esta). Also true under no jurisdiction or when the header row is missing. Database
// errors pass to the caller.
bool Tiene_Licencia_Ambiental();

// The decision itself, for a header's three licence texts (Null read as the empty text).
bool Licencia_Ambiental_Aplica(const QString& jurisdiccion, const QString& lau, const QString& lf,
                               const QString& lfEstatal);

}  // namespace zqv::core
