#include "sections/sec5/FormasSeccion5.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_3.h"
#include "sections/sec5/frmSec5_41.h"
#include "sections/sec5/frmSec5_42.h"
#include "sections/sec5/frmSec5_5.h"
#include "sections/sec5/frmSec5_6.h"

namespace zqv::sec5 {

namespace {

template <typename Tabla>
void Registra_Tabla(const QString& nombre) {
  core::Registra_Forma(nombre, [nombre]() -> ui::Forma* {
    // One table window at a time: an open one is shown again rather than doubled.
    if (ui::Forma* abierta = ui::Forms::Busca(nombre)) return abierta;
    auto* forma = new Tabla();
    forma->SetLiberarAlDescargar(true);
    core::Muestra_Forma_Seccion(*forma, core::Vista_Estatal());
    return forma;
  });
}

}  // namespace

void Registra_Formas_Seccion5() {
  Registra_Tabla<frmSec5_1>(QStringLiteral("frmSec5_1"));
  Registra_Tabla<frmSec5_2>(QStringLiteral("frmSec5_2"));
  Registra_Tabla<frmSec5_3>(QStringLiteral("frmSec5_3"));
  Registra_Tabla<frmSec5_41>(QStringLiteral("frmSec5_41"));
  Registra_Tabla<frmSec5_42>(QStringLiteral("frmSec5_42"));
  Registra_Tabla<frmSec5_5>(QStringLiteral("frmSec5_5"));
  Registra_Tabla<frmSec5_6>(QStringLiteral("frmSec5_6"));
}

}  // namespace zqv::sec5
