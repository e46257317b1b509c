/*
 * Runs the table of prevention activities on top of the block grid of FormaBloques, adding its
 * columns, its reading and saving, and its own cell editors. On opening, stored rows are shown if
 * the report has them; otherwise the materials of the report are proposed. Abre_Editor chooses the
 * editor by column: a list owned by this form for the physical state, and two pick lists built on
 * first use for activity and area. They receive the cell's text and the form's name through
 * gsSeleccion. After a save, a criterion that is not met only shows a message.
 */
#include "sections/sec5/frmSec5_41.h"

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/frmSec5_41Pop1.h"

namespace zqv::sec5 {

namespace {


// The position in this list is the column number, counted from 0: the physical state is 5, the
// activity 6 and the area 7. Moving an entry would break the column constants used by the editors.
// The two substance columns are the only ones marked false.
std::vector<ColumnaBloques> ColumnasSec5_41() {
  return {
      {285, "", "", true},
      {0, "-", "-", true},
      {1830, "Nombre del insumo, residuo (RP, RME, RSU)  o material que contiene sustancias ZOLP",
       "Nombre del insumo, residuo (RP, RME, RSU)  o material que contiene sustancias ZOLP", true},
      {1380, "Sustancias ZOLP contenidas", "Nombre", false},
      {1785, "Sustancias ZOLP contenidas", "Clave o N° CAS", false},
      {705, "Estado físico", "Estado físico", true},
      {1380, "Actividades de prevención realizadas en la fuente", "Actividades de prevención realizadas en la fuente",
       true},
      {1380, "Área de Aplicación de la actividad de prevención", "Área de Aplicación de la actividad de prevención",
       true},
  };
}

}  // namespace

frmSec5_41::frmSec5_41()
    : FormaBloques(QStringLiteral("frmSec5_41"), kTituloTabla54,
                   QStringLiteral("5.4.1 Actividades de prevención de la contaminación en sustancias ZOLP"),
                   ColumnasSec5_41(), 3) {
  lstCATEFS = new ui::ListBox(this, QStringLiteral("lstCATEFS"));
  lstCATEFS->Move(0, 0, 2400, 1200);
  lstCATEFS->setVisible(false);
  connect(lstCATEFS, &ui::ListBox::Click, this, &frmSec5_41::lstCATEFS_Click);
  connect(lstCATEFS, &ui::ListBox::KeyPress, this, &frmSec5_41::lstCATEFS_KeyPress);
  connect(lstCATEFS, &ui::ListBox::LostFocus, this, &frmSec5_41::lstCATEFS_LostFocus);
}

// Defined here and not in the header, where frmSec5_41Pop1 is only declared: unique_ptr needs the
// complete type to delete it.
frmSec5_41::~frmSec5_41() = default;

// Any column other than the activity gives the area list. The result is null until Abre_Editor has
// opened that list, and the form keeps ownership.
frmSec5_41Pop1* frmSec5_41::Lista_Claves(int columna) const {
  return columna == kCol541Actividad ? frmPop1_.get() : frmPop2_.get();
}

void frmSec5_41::Carga_Listas() {
  core::Llena_Combo_Clave_Descripcion(*lstCATEFS, QStringLiteral("SELECT * FROM CATEFS ORDER BY rowid"), 0, 1);
}

void frmSec5_41::Carga_Inicial() {
  core::Globales& g = core::G();
  if (Hay_Prevencion(g.gdbBase, g.gsReporte[0]))
    Llena_Tabla();
  else
    Muestra_Materiales(Lista_Materiales_Reporte(g.gdbBase, g.gsReporte[0]));
}

void frmSec5_41::Llena_Tabla() {
  // A named local, so that it lives until the blocks have been read and shown.
  const core::LlenadoEntero llenado(*this);
  core::Globales& g = core::G();
  Muestra_Bloques(Lee_Prevencion(g.gdbBase, g.gsReporte[0]));
}

void frmSec5_41::Guarda_Tabla(const std::vector<Bloque54>& bloques) {
  Guarda_Prevencion(core::G().gdbBase, core::G().gsReporte[0], bloques);
}

void frmSec5_41::Despues_De_Guardar() {
  const auto r = Verifica_Criterio_195(core::G().gdbBase, core::G().gsReporte[0]);
  if (r.evaluado && !r.cumple) ui::MsgBox(r.mensaje, ui::vbInformation, QStringLiteral("Verificar reportar tabla 5.4.1"));
}

std::vector<int> frmSec5_41::Celdas_Material_Incompletas(const Renglon54& r) const {
  return Celdas_Material_Vacias541(r);
}

std::vector<int> frmSec5_41::Celdas_Sustancia_Incompletas(const Renglon54& r) const {
  // Only the key or CAS number is required of a substance; an empty name is not reported.
  if (Sin_Llenar(r[kCol54Cas])) return {kCol54Cas};
  return {};
}

QString frmSec5_41::Mensaje_Repetidos() const {
  return QStringLiteral("Se detectaron datos repetidos, no se continuara la acción de guardar");
}

void frmSec5_41::Oculta_Editores_Propios() {
  if (lstCATEFS) lstCATEFS->setVisible(false);
}

void frmSec5_41::Form_Unload(int& Cancel) {
  // The pick lists hold a reference to this form, so they go first. If the base class cancels the
  // closing, Abre_Editor builds them again when needed.
  Descarga_Listas();
  FormaBloques::Form_Unload(Cancel);
}

void frmSec5_41::Descarga_Listas() {
  for (auto* lista : {&frmPop1_, &frmPop2_}) {
    try {
      if (*lista && (*lista)->Cargada()) (*lista)->Unload();
    } catch (...) {
      // A pick list that cannot close does not keep the table from closing.
    }
    // Reached even when Unload throws. A second call finds null pointers and does nothing.
    lista->reset();
  }
}

void frmSec5_41::Abre_Editor(int fila, int col, const QString& texto, bool enter, QChar tecleado) {
  ui::FlexGrid& g = *mshGrid;
  switch (col) {
    case kCol541Estado:
      // The list is shown before the current code is looked up, because lstCATEFS_Click ignores a
      // hidden list.
      core::Muestra_Lista_Bajo_Celda(g, *lstCATEFS, fila, col);
      if (lstCATEFS->Visible() && lstCATEFS->Enabled()) {
        core::Selecciona_Elemento_Lista(*lstCATEFS, texto.trimmed(), true);
        lstCATEFS->SetFocus();
      }
      core::Inicia_Lista_Con_Tecla(*lstCATEFS, enter ? core::kTeclaEnter : ui::CodigoAnsi(tecleado));
      break;
    case kCol541Actividad:
    case kCol541Area: {
      auto& lista = col == kCol541Actividad ? frmPop1_ : frmPop2_;
      if (!lista) lista = std::make_unique<frmSec5_41Pop1>(*this, col == kCol541Actividad);
      core::G().gsSeleccion[0] = texto;
      core::G().gsSeleccion[1] = Name();
      core::Muestra_Control_Bajo_Celda(*this, g, *lista, fila, col);
      lista->SetFocus();
      lista->Teclea_Apertura(enter ? core::kTeclaEnter : ui::CodigoAnsi(tecleado));
      // Runs as soon as the pick list opens, whatever is chosen there; for the physical state it
      // waits for lstCATEFS_Click.
      Dibujo_De_Modificado();
      break;
    }
    default:
      break;
  }
}

void frmSec5_41::lstCATEFS_Click() {
  const int indice = lstCATEFS->ListIndex();
  // Skips the index of -1 that clears the choice, and any change made while the list is hidden.
  if (!lstCATEFS->Visible() || indice < 0) return;
  mshGrid->SetText(core::O_Blanco(core::Codigo_De_Elemento(lstCATEFS->List(indice))));
  Dibujo_De_Modificado();
}

void frmSec5_41::lstCATEFS_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    // The code was written at the click, so Escape closes the list without bringing the former
    // value back.
    lstCATEFS->SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    // Hidden first, so that neither clearing the index nor losing the focus acts on the cell
    // again.
    lstCATEFS->SetVisible(false);
    lstCATEFS->SetListIndex(-1);
    mshGrid->SetCol(kCol541Actividad);
    mshGrid->SetFocus();
  }
}

void frmSec5_41::lstCATEFS_LostFocus() {
  // A list already hidden by a key needs nothing more; this serves the case where the focus leaves
  // it by another way.
  if (!lstCATEFS->Visible()) return;
  lstCATEFS->SetVisible(false);
  lstCATEFS->SetListIndex(-1);
}

}  // namespace zqv::sec5
