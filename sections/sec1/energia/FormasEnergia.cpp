#include "sections/sec1/energia/FormasEnergia.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec1/energia/frmsec1_4.h"
#include "sections/sec1/energia/frmsec1_42.h"

namespace zqv::seccion1 {

void Registra_Formas_Energia_Seccion1() {
  core::Registra_Forma(QStringLiteral("frmsec1_4"),
                       [] { return core::Una_Forma<frmsec1_4>(QStringLiteral("frmsec1_4")); });
  core::Registra_Forma(QStringLiteral("frmsec1_42"),
                       [] { return core::Una_Forma<frmsec1_42>(QStringLiteral("frmsec1_42")); });
}

}  // namespace zqv::seccion1
