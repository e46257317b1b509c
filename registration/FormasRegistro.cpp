/*
 * Enters each registration window class in the form registry under a text equal to its class name;
 * callers open by that text, so it must survive a renaming of the class.
 */
#include "registration/FormasRegistro.h"

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Forma.h"
#include "registration/frm_ObCo.h"
#include "registration/frm_reg1.h"
#include "registration/frm_reg2.h"
#include "registration/frm_reg3.h"

namespace zqv::registro {

void Registra_Formas_Registro() {
  core::Registra_Una_Forma<frm_reg1>(QStringLiteral("frm_reg1"));
  core::Registra_Una_Forma<frm_reg2>(QStringLiteral("frm_reg2"));
  core::Registra_Una_Forma<frm_reg3>(QStringLiteral("frm_reg3"));
  core::Registra_Una_Forma<frm_ObCo>(QStringLiteral("frm_ObCo"));
}

}  // namespace zqv::registro
