/*
 * Hands three waste form classes to the core form registry, each under a string spelled the same
 * as its class. One call to the single function here registers them all.
 */
#include "sections/sec4/estatal/solidos/RegistroSolidos.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec4/estatal/solidos/frmResSolid1.h"
#include "sections/sec4/estatal/solidos/frmResSolid2.h"
#include "sections/sec4/estatal/solidos/frmResSolid3.h"

namespace zqv::sec4::solidos {

void Registra_Formas_Solidos() {
  core::Registra_Una_Forma<frmResSolid1>(QStringLiteral("frmResSolid1"));
  core::Registra_Una_Forma<frmResSolid3>(QStringLiteral("frmResSolid3"));
  core::Registra_Una_Forma<frmResSolid2>(QStringLiteral("frmResSolid2"));
}

}  // namespace zqv::sec4::solidos
