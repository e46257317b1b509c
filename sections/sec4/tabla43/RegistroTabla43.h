#pragma once

namespace zqv::sec4 {
// Registers the management-modality and contaminated-soil tables under their names; it has no menu entry of
// its own.
void Registra_Formas_Tabla43();
}  // namespace zqv::sec4
