#pragma once
// The windows the program opens by name: each folder's forms registered under their names, in
// the order the program relies on. The program and the real-window tests register the same set.
namespace zqv::app {

void Registra_Formas_Programa();

}  // namespace zqv::app
