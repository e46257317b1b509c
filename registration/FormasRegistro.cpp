#include "registration/FormasRegistro.h"

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Forma.h"
#include "registration/frm_reg1.h"

namespace zqv::registro {

void Registra_Formas_Registro() {
  core::Registra_Forma(QStringLiteral("frm_reg1"), []() -> ui::Forma* {
    // One page at a time: a loaded page is shown again rather than doubled.
    if (ui::Forma* abierta = ui::Forms::Busca(QStringLiteral("frm_reg1"))) return abierta;
    auto* pagina = new frm_reg1();
    pagina->SetLiberarAlDescargar(true);
    return pagina;
  });
}

}  // namespace zqv::registro
