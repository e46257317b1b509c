#include "sections/sec1/tablas/FormasTablasSeccion1.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec1/tablas/frmSec1_2.h"
#include "sections/sec1/tablas/frmSec1_3.h"

namespace zqv::sec1 {

namespace {
template <class F>
void Registra(const QString& nombre) {
  core::Registra_Forma(nombre, [nombre]() -> ui::Forma* {
    // One instance at a time: a loaded table is shown again rather than doubled.
    if (ui::Forma* abierta = ui::Forms::Busca(nombre)) return abierta;
    auto* forma = new F();
    forma->SetLiberarAlDescargar(true);
    return forma;
  });
}
}  // namespace

void Registra_Formas_Tablas_Seccion1() {
  Registra<frmSec1_2>(QStringLiteral("frmSec1_2"));
  Registra<frmSec1_3>(QStringLiteral("frmSec1_3"));
}

}  // namespace zqv::sec1
