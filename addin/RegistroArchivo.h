#pragma once
// The current user's registry kept in one INI file, for systems that have no registry of their
// own. Every instance over the same file sees the others' writes at once.
#include <QString>

#include "addin/Registro.h"

namespace ostrivale {

class RegistroArchivo : public Registro {
 public:
  explicit RegistroArchivo(QString archivo);
  // The current user's file: "Ostrivale/RegistroUsuario.ini" in the user's configuration folder.
  static QString ArchivoDelUsuario();

  std::optional<std::string> LeeTexto(const std::string& clave, const std::string& valor) const override;
  std::optional<std::uint32_t> LeeDword(const std::string& clave, const std::string& valor) const override;
  void EscribeTexto(const std::string& clave, const std::string& valor, const std::string& texto) override;
  void EscribeDword(const std::string& clave, const std::string& valor, std::uint32_t numero) override;
  void BorraClave(const std::string& clave) override;
  bool ExisteClave(const std::string& clave) const override;
  std::vector<std::string> SubClaves(const std::string& clave) const override;

  const QString& Archivo() const { return archivo_; }

 private:
  QString archivo_;
};

}  // namespace ostrivale
