/*
 * Builds the single entries of a flat menu table, in which Sub and Fin bracket a submenu instead
 * of nesting it, and an entry written without a mask gets kTodos.
 */
#pragma once
// Short forms for the menu tables the builders write.
#include "addin/Connect.h"

namespace ostrivale::menus {

constexpr EntradaMenu C(const char* idMso, const char* etiqueta, unsigned casos = kTodos) {
  return {EntradaMenu::Comando, idMso, etiqueta, casos};
}
constexpr EntradaMenu Sep(unsigned casos = kTodos) { return {EntradaMenu::Separador, "", "", casos}; }
constexpr EntradaMenu Sub(const char* etiqueta, unsigned casos = kTodos) {
  return {EntradaMenu::Submenu, "", etiqueta, casos};
}
constexpr EntradaMenu Fin(unsigned casos = kTodos) { return {EntradaMenu::FinSubmenu, "", "", casos}; }

}  // namespace ostrivale::menus
