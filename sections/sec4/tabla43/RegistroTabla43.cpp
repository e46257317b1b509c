#include "sections/sec4/tabla43/RegistroTabla43.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec4/tabla43/frmTabla4_5.h"

namespace zqv::sec4 {

void Registra_Formas_Tabla43() {
  core::Registra_Forma(QStringLiteral("frmTabla4_5"), [] {
    if (auto* cargada = qobject_cast<frmTabla4_5*>(ui::Forms::Busca(QStringLiteral("frmTabla4_5"))))
      return static_cast<ui::Forma*>(cargada);
    auto* forma = new frmTabla4_5();
    forma->SetLiberarAlDescargar(true);
    return static_cast<ui::Forma*>(forma);
  });
}

}  // namespace zqv::sec4
