#pragma once
// The current user's part of the system registry: keys are paths with "\" between their parts,
// relative to the user's root; a value of a key is a text or a 32-bit number. The add-in
// reads its settings and writes its registration through this alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrivale {

class Registro {
 public:
  virtual ~Registro() = default;
  // An empty value name is the key's default value.
  virtual std::optional<std::string> LeeTexto(const std::string& clave, const std::string& valor) const = 0;
  virtual std::optional<std::uint32_t> LeeDword(const std::string& clave, const std::string& valor) const = 0;
  // The writes throw when the store could not keep the change.
  virtual void EscribeTexto(const std::string& clave, const std::string& valor, const std::string& texto) = 0;
  virtual void EscribeDword(const std::string& clave, const std::string& valor, std::uint32_t numero) = 0;
  // Removes the key with its values and every key beneath it.
  virtual void BorraClave(const std::string& clave) = 0;
  virtual bool ExisteClave(const std::string& clave) const = 0;
  // The names of the keys directly beneath a key.
  virtual std::vector<std::string> SubClaves(const std::string& clave) const = 0;

  // The writes between Comienza_Cambios and Confirma_Cambios reach the store together or not at
  // all: Confirma_Cambios throws when the store could not keep every one, and leaves it as it was.
  // Reads in between see the pending writes. Descarta_Cambios drops them.
  virtual void Comienza_Cambios() {}
  virtual void Confirma_Cambios() {}
  virtual void Descarta_Cambios() {}
};

// Comienza_Cambios for as long as it lives: Confirma commits; leaving without it drops the writes.
class CambiosRegistro {
 public:
  explicit CambiosRegistro(Registro& r) : r_(r) { r_.Comienza_Cambios(); }
  ~CambiosRegistro() {
    if (!hechos_) r_.Descarta_Cambios();
  }
  CambiosRegistro(const CambiosRegistro&) = delete;
  CambiosRegistro& operator=(const CambiosRegistro&) = delete;
  void Confirma() {
    hechos_ = true;
    r_.Confirma_Cambios();
  }

 private:
  Registro& r_;
  bool hechos_ = false;
};

}  // namespace ostrivale
