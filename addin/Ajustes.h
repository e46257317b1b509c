#pragma once
// The per-user program settings: one text value per key, kept for an application name and a
// section, and the conversions by which the add-in reads them as numbers.
#include <cstdint>
#include <string>

#include "addin/Registro.h"

namespace ostrivale {

// The registry key that holds a section's values.
std::string ClaveAjustes(const std::string& aplicacion, const std::string& seccion);

// The stored text, or porOmision when the key has none.
std::string GetSetting(const Registro& registro, const std::string& aplicacion, const std::string& seccion,
                       const std::string& clave, const std::string& porOmision);

// A text as a number: blanks around it allowed, "." as decimal point, an exponent allowed.
// Anything else, the empty text included, fails with a type mismatch; a number too large for
// a double fails with an overflow.
double TextoADoble(const std::string& texto);
// The nearest 32-bit whole number, halves to the even neighbour; beyond the range, overflow.
std::int32_t RedondeaA32(double valor);
inline std::int32_t TextoAEntero(const std::string& texto) { return RedondeaA32(TextoADoble(texto)); }

// Adds one to an id counter; past the largest 32-bit value it fails with an overflow.
std::int32_t Incrementa(std::int32_t& contador);

}  // namespace ostrivale
