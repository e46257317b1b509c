#pragma once
// The failure a member of the add-in reports to its host: the host receives it in place of the
// member's result and applies its own defaults.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace ostrivale {

class ErrorComplemento : public std::runtime_error {
 public:
  ErrorComplemento(std::int32_t numero, const std::string& descripcion)
      : std::runtime_error(descripcion), numero_(numero) {}
  std::int32_t Numero() const { return numero_; }

  static ErrorComplemento Desbordamiento();      // a number beyond its type's range
  static ErrorComplemento TiposIncompatibles();  // a text that is not a number
  static ErrorComplemento ObjetoNoAsignado();    // a reference used before it was handed over
  static ErrorComplemento AnfitrionRehusa(const std::string& miembro, const std::string& causa);

 private:
  std::int32_t numero_;
};

}  // namespace ostrivale
