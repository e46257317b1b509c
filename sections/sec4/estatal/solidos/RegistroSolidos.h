#pragma once

namespace zqv::sec4::solidos {

// Registers the generated-waste, acquired-waste and transfer record forms by name.
void Registra_Formas_Solidos();

}  // namespace zqv::sec4::solidos
