#include "sections/sec2/FormasSeccion2.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/ServicioUI.h"
#include "dialogs/OrigenLista.h"
#include "dialogs/frmLista2.h"
#include "dialogs/frmSec2_2Pop1.h"
#include "dialogs/frmSec2_2Pop2.h"
#include "dialogs/frmSec2_2Pop3.h"
#include "sections/sec2/frmSec2_2.h"
#include "sections/sec2/normas/CumplimientoNormativo.h"
#include "sections/sec2/normas/CriteriosTabla22.h"

namespace zqv::sec2 {

namespace {

const QString kTabla22 = QStringLiteral("frmSec2_2");

// The table 2.2 form as the dialogs under its cells see it.
class OrigenTabla22 : public dialogos::OrigenLista {
 public:
  explicit OrigenTabla22(frmSec2_2& forma) : forma_(forma) {}
  ui::Forma& Forma_Origen() override { return forma_; }
  ui::FlexGrid& Grid() override { return *forma_.mshGrid; }
  void Dibujo_De_Modificado() override { forma_.Dibujo_De_Modificado(); }
  void Agrega_Renglon_a_Grid() override { forma_.Agrega_Renglon_a_Grid(); }
  bool Verifica_Renglon_Repetido() override { return forma_.Verifica_Renglon_Repetido(); }
  ui::ListBox* Lista_Normas() override { return forma_.lstCATNOROF; }

 private:
  frmSec2_2& forma_;
};

// The binding is built before the dialog that refers to it and lives as long as the dialog.
struct ConOrigenTabla22 {
  explicit ConOrigenTabla22(frmSec2_2& forma) : origen22(forma) {}
  OrigenTabla22 origen22;
};

template <class Dialogo>
class DeTabla22 : private ConOrigenTabla22, public Dialogo {
 public:
  explicit DeTabla22(frmSec2_2& forma) : ConOrigenTabla22(forma), Dialogo(origen22) {
    this->SetLiberarAlDescargar(true);
  }
};

// A dialog of the open table 2.2 form; none without one.
template <class Dialogo>
void Registra_Dialogo_Tabla22(const QString& nombre, bool soloConNombre) {
  core::Registra_Forma(nombre, [soloConNombre]() -> ui::Forma* {
    // The pick list serves other callers too: it belongs to table 2.2 only when named by it.
    if (soloConNombre && core::G().gsSeleccion[1] != kTabla22) return nullptr;
    auto* tabla = qobject_cast<frmSec2_2*>(ui::Forms::Busca(kTabla22));
    if (!tabla) return nullptr;
    return new DeTabla22<Dialogo>(*tabla);
  });
}

}  // namespace

void Registra_Formas_Seccion2() {
  // A save of table 2.2 ends with its criteria: every outcome is computed before the first is
  // recorded, so a failing query leaves all of them as they were.
  Registra_Criterios_Tabla22(
      [](frmSec2_2&) {
        db::Database& base = core::G().gdbBase;
        const ResultadoTabla22 r = Evalua_Criterios_Tabla22(base, EstadoReporte::De_Globales());
        Registra_Resultado_Tabla22(base, r, [](const QString& texto, const QString& titulo) {
          ui::MsgBox(texto, ui::vbInformation, titulo);
        });
      },
      {});
  core::Registra_Forma_Seccion<frmSec2_2>(kTabla22);
  Registra_Dialogo_Tabla22<dialogos::frmLista2>(QStringLiteral("frmLista2"), true);
  Registra_Dialogo_Tabla22<dialogos::frmSec2_2Pop1>(QStringLiteral("frmSec2_2Pop1"), false);
  Registra_Dialogo_Tabla22<dialogos::frmSec2_2Pop2>(QStringLiteral("frmSec2_2Pop2"), false);
  Registra_Dialogo_Tabla22<dialogos::frmSec2_2Pop3>(QStringLiteral("frmSec2_2Pop3"), false);
}

}  // namespace zqv::sec2
