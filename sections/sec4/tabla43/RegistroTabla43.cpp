#include "sections/sec4/tabla43/RegistroTabla43.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec4/tabla43/frmImportarExcel.h"
#include "sections/sec4/tabla43/frmTabla4_3.h"
#include "sections/sec4/tabla43/frmTabla4_5.h"

namespace zqv::sec4 {

namespace {

// One window of each table at a time: asking again brings the open one.
template <class F>
void Registra(const QString& nombre) {
  core::Registra_Forma(nombre, [nombre] {
    if (auto* cargada = qobject_cast<F*>(ui::Forms::Busca(nombre))) return static_cast<ui::Forma*>(cargada);
    auto* forma = new F();
    forma->SetLiberarAlDescargar(true);
    return static_cast<ui::Forma*>(forma);
  });
}

}  // namespace

void Registra_Formas_Tabla43() {
  Registra<frmTabla4_3>(QStringLiteral("frmTabla4_3"));
  Registra<frmTabla4_5>(QStringLiteral("frmTabla4_5"));
  Registra<frmImportarExcel>(QStringLiteral("frmImportarExcel"));
}

}  // namespace zqv::sec4
