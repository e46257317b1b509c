#include "registration/PaginaRegistro.h"

#include "catalogue/frmMenu2.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::registro {

namespace {
constexpr int kAltoCaja = 315;
}

zqv::ui::TextBox* Caja_Registro(QWidget* padre, const QString& nombre, int maximo, int left, int top,
                                int ancho) {
  auto* t = new zqv::ui::TextBox(padre, nombre);
  t->SetMaxLength(maximo);
  t->Move(left, top, ancho, kAltoCaja);
  return t;
}

bool Quiere_Guardar_Cambios() {
  return zqv::ui::MsgBox(QStringLiteral("¿Desea guardar los cambios?"),
                         zqv::ui::vbYesNo | zqv::ui::vbQuestion,
                         QStringLiteral("Guardar los cambios")) == zqv::ui::vbYes;
}

void Pasa_A_Entrada_Menu(zqv::ui::Forma& pagina, int entrada) {
  pagina.Hide();
  zqv::ui::DoEvents();
  pagina.Unload();
  if (catalogo::frmMenu2* menu = catalogo::frmMenu2::Actual()) menu->lblSeccion_Click(entrada);
}

}  // namespace zqv::registro
