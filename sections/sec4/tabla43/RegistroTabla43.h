#pragma once

namespace zqv::sec4 {
// Registers the contaminated-soil table under its name; it has no menu entry of its own.
void Registra_Formas_Tabla43();
}  // namespace zqv::sec4
