#include "sections/sec1/energia/FormasEnergia.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec1/energia/frmsec1_4.h"
#include "sections/sec1/energia/frmsec1_42.h"

namespace zqv::seccion1 {

namespace {

// One window of each table at a time: a loaded one is shown again rather than doubled.
template <class F>
ui::Forma* Una_Forma(const QString& nombre) {
  if (ui::Forma* cargada = ui::Forms::Busca(nombre)) return cargada;
  auto* forma = new F();
  forma->SetLiberarAlDescargar(true);
  return forma;
}

}  // namespace

void Registra_Formas_Energia_Seccion1() {
  core::Registra_Forma(QStringLiteral("frmsec1_4"),
                       [] { return Una_Forma<frmsec1_4>(QStringLiteral("frmsec1_4")); });
  core::Registra_Forma(QStringLiteral("frmsec1_42"),
                       [] { return Una_Forma<frmsec1_42>(QStringLiteral("frmsec1_42")); });
}

}  // namespace zqv::seccion1
