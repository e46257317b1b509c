#include "dialogs/frmSec4_2Pop6.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "platform/ui/FlexGrid.h"

namespace zqv::dialogos {

namespace {
QPointer<frmSec4_2Pop6> gPicker;
// The modality catalogue replaced the method catalogue with this report year.
constexpr int kAnioCatalogoModalidades = 2008;
}  // namespace

frmSec4_2Pop6::frmSec4_2Pop6() : ListaGridMetodos(QStringLiteral("frmSec4_2Pop6"), enlace_) {}

frmSec4_2Pop6::~frmSec4_2Pop6() = default;

frmSec4_2Pop6* frmSec4_2Pop6::Actual() { return gPicker.data(); }

frmSec4_2Pop6* frmSec4_2Pop6::Abre(ui::Forma& forma, ui::FlexGrid& grid) {
  auto& g = core::G();
  g.gsSeleccion[1] = forma.Name();
  g.gsSeleccion[0] = grid.Text();
  frmSec4_2Pop6* picker = gPicker.data();
  if (!picker) {
    picker = new frmSec4_2Pop6();
    picker->SetLiberarAlDescargar(true);
    gPicker = picker;
  }
  // Closed but still shown to nobody: the next caller takes it over.
  picker->Cierra();
  core::Descarga_Con(*picker, forma);
  picker->enlace_.forma = &forma;
  picker->Inicio_De_Ventana(grid);
  core::Muestra_Control_Bajo_Celda(forma, grid, *picker, grid.Row(), grid.Col());
  return picker;
}

void frmSec4_2Pop6::Inicio_De_Ventana(ui::FlexGrid& mshCuadri) { enlace_.grid = &mshCuadri; }

QString frmSec4_2Pop6::Consulta_Catalogo() const {
  // The report's own year chooses the catalogue; its key's suffix no longer tells it from 2013 on.
  return core::G().gnAnioReporte >= kAnioCatalogoModalidades
             ? QStringLiteral("SELECT ctmd_clve, ctmd_tipo, ctmd_oper FROM CATPMANRP")
             : QStringLiteral("CATMTD");
}

void frmSec4_2Pop6::Despliega() {
  // One picker serves every opening: the catalogue follows the report open now.
  Carga_Catalogo();
  ListaGridMetodos::Despliega();
}

int frmSec4_2Pop6::Filtra_Descripcion(int KeyAscii) const { return core::Filtra_Caracter(KeyAscii, 6); }

void frmSec4_2Pop6::Avanza() {
  if (enlace_.grid) Avanza_Columna();
}

}  // namespace zqv::dialogos
