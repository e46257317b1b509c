/*
 * Hands the core registry one factory per table form; the name a form is registered under must
 * stay the same string that its factory passes to Una_Forma.
 */
#include "sections/sec1/tablas/FormasTablasSeccion1.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec1/tablas/frmSec1_2.h"
#include "sections/sec1/tablas/frmSec1_3.h"

namespace zqv::sec1 {

void Registra_Formas_Tablas_Seccion1() {
  // One instance of each table at a time.
  core::Registra_Forma(QStringLiteral("frmSec1_2"),
                       [] { return core::Una_Forma<frmSec1_2>(QStringLiteral("frmSec1_2")); });
  core::Registra_Forma(QStringLiteral("frmSec1_3"),
                       [] { return core::Una_Forma<frmSec1_3>(QStringLiteral("frmSec1_3")); });
}

}  // namespace zqv::sec1
