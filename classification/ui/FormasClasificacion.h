#pragma once
// The windows of the classification that other windows open by name: "frmCUE" (the
// questionnaire, opened by registration page 1 while the report has no classification) and
// "frmChkCrit" (the criteria viewer of the open report).
namespace zqv::clasificacion {

void Registra_Formas_Clasificacion();

}  // namespace zqv::clasificacion
