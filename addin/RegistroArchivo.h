#pragma once
// The current user's registry kept in one INI file, for systems that have no registry of their
// own. Every instance over the same file sees the others' writes at once. The file is written
// once for each set of changes, whole, or left byte for byte as it was.
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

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

  void Comienza_Cambios() override;
  void Confirma_Cambios() override;
  void Descarta_Cambios() override;

  const QString& Archivo() const { return archivo_; }

 private:
  // The changes a write makes, made in one set of its own unless a set is open already.
  template <class F>
  void Cambia(F&& cambio);
  // The file reads and writes go to: the user's, or the scratch copy while changes are pending.
  QString Actual() const;
  // Notes the value the copy now holds under `clave` as one the written file must hold.
  void Espera(const QString& clave);
  // Stores the stored form `t` of a value under `clave`/`valor`.
  void Fija_Valor(const std::string& clave, const std::string& valor, const QString& t);

  QString archivo_;
  // While changes are pending: the scratch copy they are made in, the file as it was, and every
  // value the file must hold once they are written.
  std::unique_ptr<QTemporaryDir> cambios_;
  QString copia_;
  QByteArray original_;
  QMap<QString, QVariant> esperado_;
};

}  // namespace ostrivale
