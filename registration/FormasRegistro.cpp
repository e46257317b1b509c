#include "registration/FormasRegistro.h"

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Forma.h"
#include "registration/frm_ObCo.h"
#include "registration/frm_reg1.h"
#include "registration/frm_reg2.h"
#include "registration/frm_reg3.h"

namespace zqv::registro {

namespace {

// One window of each at a time: a loaded one is shown again rather than doubled.
template <class Pagina>
void Registra(const QString& nombre) {
  core::Registra_Forma(nombre, [nombre]() -> ui::Forma* {
    if (ui::Forma* abierta = ui::Forms::Busca(nombre)) return abierta;
    auto* pagina = new Pagina();
    pagina->SetLiberarAlDescargar(true);
    return pagina;
  });
}

}  // namespace

void Registra_Formas_Registro() {
  Registra<frm_reg1>(QStringLiteral("frm_reg1"));
  Registra<frm_reg2>(QStringLiteral("frm_reg2"));
  Registra<frm_reg3>(QStringLiteral("frm_reg3"));
  Registra<frm_ObCo>(QStringLiteral("frm_ObCo"));
}

}  // namespace zqv::registro
