#include "core/ui/FiltroTeclas.h"

#include "core/FiltrosTeclado.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"

namespace zqv::core {

int Filtra_Caracter(int KeyAscii, int tipo) {
  const int pasa = Valida_Caracter(KeyAscii, tipo);
  if (pasa == 0 && KeyAscii >= 32) Avisa_Caracter_Rechazado(KeyAscii, Descripcion_Caracteres(tipo));
  return pasa;
}

int Filtra_En_Conjunto(int KeyAscii, QStringView conjunto) {
  const int pasa = Valida_En_Conjunto(KeyAscii, conjunto);
  if (pasa == 0 && KeyAscii >= 32) Avisa_Caracter_Rechazado(KeyAscii, Descripcion_Conjunto(conjunto));
  return pasa;
}

void Avisa_Caracter_Rechazado(int KeyAscii, const QString& admite) {
  const QString tecla = KeyAscii == 32 ? QStringLiteral("El espacio")
                                       : QStringLiteral("\"%1\"").arg(ui::CaracterAnsi(KeyAscii));
  ui::MsgBox(QStringLiteral("%1 no se admite en este campo. Admite: %2").arg(tecla, admite), ui::vbExclamation,
             kTituloCaracteres);
}

}  // namespace zqv::core
