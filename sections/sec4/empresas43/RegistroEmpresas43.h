#pragma once

namespace zqv::empresas43 {

// Registers the company tree of table 4.3, its import and the import's export by name.
void Registra_Formas_Empresas43();

}  // namespace zqv::empresas43
