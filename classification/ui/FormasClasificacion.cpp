#include "classification/ui/FormasClasificacion.h"

#include "classification/ui/frmCUE.h"
#include "classification/ui/frmChkCrit.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"

namespace zqv::clasificacion {

namespace {

// One window of each kind at a time: a loaded one is shown again rather than doubled.
template <class F>
ui::Forma* Una_Forma(const QString& nombre) {
  if (ui::Forma* cargada = ui::Forms::Busca(nombre)) return cargada;
  auto* forma = new F();
  forma->SetLiberarAlDescargar(true);
  return forma;
}

}  // namespace

void Registra_Formas_Clasificacion() {
  core::Registra_Forma(QStringLiteral("frmCUE"), [] { return Una_Forma<frmCUE>(QStringLiteral("frmCUE")); });
  // The viewer of the open report: a loaded one only changes its NRA and comes forward.
  core::Registra_Forma(QStringLiteral("frmChkCrit"), [] {
    auto* visor = static_cast<frmChkCrit*>(Una_Forma<frmChkCrit>(QStringLiteral("frmChkCrit")));
    visor->Clave_NRA = core::G().gsReporte[1];
    return static_cast<ui::Forma*>(visor);
  });
}

}  // namespace zqv::clasificacion
