#pragma once
// Run-time errors of the program's own routines (a missing file, a value out of range, a text
// that is not a number), carrying a number and a description like the data layer's errors, so
// one handler can show either.
#include <QString>
#include <exception>
#include <stdexcept>

namespace zqv::core {

class ErrorSistema : public std::runtime_error {
 public:
  ErrorSistema(int numero, const QString& descripcion);
  int Number() const { return numero_; }
  QString Description() const { return descripcion_; }

  // The errors the routines raise, with their usual descriptions.
  static ErrorSistema SubindiceFueraDeIntervalo();                 // 9
  static ErrorSistema Desbordamiento();                            // 6
  static ErrorSistema TiposNoCoinciden();                          // 13
  static ErrorSistema ArchivoNoEncontrado();                       // 53
  static ErrorSistema ErrorEntradaSalida(const QString& detalle);  // 57

 private:
  int numero_;
  QString descripcion_;
};

// Number and description of any error a routine let pass: the data layer's, ours, or another.
int Numero_Error(const std::exception& e);
QString Descripcion_Error(const std::exception& e);

}  // namespace zqv::core
