#include "classification/ui/FormasClasificacion.h"

#include "classification/ui/frmCUE.h"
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
}

}  // namespace zqv::clasificacion
