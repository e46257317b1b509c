/*
 * Hands the form registry the two table forms and the import form, each under a literal text equal
 * to its class name, which renaming the class would not change.
 */
#include "sections/sec4/tabla43/RegistroTabla43.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec4/tabla43/frmImportarExcel.h"
#include "sections/sec4/tabla43/frmTabla4_3.h"
#include "sections/sec4/tabla43/frmTabla4_5.h"

namespace zqv::sec4 {

void Registra_Formas_Tabla43() {
  core::Registra_Una_Forma<frmTabla4_3>(QStringLiteral("frmTabla4_3"));
  core::Registra_Una_Forma<frmTabla4_5>(QStringLiteral("frmTabla4_5"));
  core::Registra_Una_Forma<frmImportarExcel>(QStringLiteral("frmImportarExcel"));
}

}  // namespace zqv::sec4
