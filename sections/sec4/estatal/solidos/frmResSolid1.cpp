/*
 * Shows the report's generated solid wastes in the grid inherited from FormaRegistroSolidos and
 * leads from a stored row to the window of its transfers. The base form gets its layout from one
 * design structure and reaches the stored rows through the overrides here, which pass the open
 * database and the current report to the record functions. Loading first brings the quantity
 * column to its expected type, so the rows are read from a double column. Going on to the
 * transfers first needs a record number for the current row.
 */
#include "sections/sec4/estatal/solidos/frmResSolid1.h"

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/solidos/frmResSolid2.h"
#include "sections/sec4/estatal/solidos/frmSec4_1BEsta.h"

namespace zqv::sec4::solidos {
namespace {

// Lists indexed by grid column must keep the order of kColumnasGenerado, because the record
// functions read and write the cells by the same positions.
FormaRegistroSolidos::Diseno Diseno_Generados() {
  FormaRegistroSolidos::Diseno d;
  d.nombre = QStringLiteral("frmResSolid1");
  d.caption = QStringLiteral("Residuos municipales y/o industriales no peligrosos");
  d.seccionCfrg = QStringLiteral("[RESIDUOSSOLIDOS]");
  d.titulo1 = QStringLiteral("4.1 RESIDUOS NO PELIGROSOS");
  d.titulo2 = QString::fromUtf8(
      "GENERACIÓN, MANEJO Y TRANSFERENCIA DE RESIDUOS SÓLIDOS URBANOS Y DE MANEJO ESPECIAL.");
  d.ancho = 11595;
  d.alto = 7230;
  d.gridIzq = 120;
  d.gridArriba = 1680;
  d.gridAncho = 11295;
  d.gridAlto = 4335;
  d.encabezados = {QString(),
                   QString(),
                   QString::fromUtf8("Área o Actividad de generación"),
                   QStringLiteral("Tipo de residuo"),
                   QString::fromUtf8("Subclasificación o Clasificación"),
                   QStringLiteral("Clave del residuo"),
                   QStringLiteral("Cantidad del Residuo"),
                   QStringLiteral("Unidad"),
                   QStringLiteral("Forma de Almacenamiento de los Residuos"),
                   QString::fromUtf8("Transporte, manejo y disposición final")};
  // One width per grid column, ten in all; column 1 holds the record number and has width 0, so it
  // takes no room on screen.
  d.anchos = {200, 0, 1500, 1000, 1500, 1100, 1100, 1000, 2000, 1500};
  const QString blanco = QStringLiteral(" "), anual = QString::fromUtf8("Generación Anual");
  d.fila0 = {QString(), blanco, blanco, blanco, blanco, blanco, anual, anual, QString(), QString()};
  // Grid columns for area, type, class, quantity and unit; the key (5) and the storage (8) are not
  // in the list.
  d.requeridas = {2, 3, 4, 6, 7};
  d.marcaModificado = 16703719;
  d.altoTitulos = 3;
  return d;
}

}  // namespace

frmResSolid1::frmResSolid1() : FormaRegistroSolidos(Diseno_Generados()) {
  Command1 = new ui::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Seccion 4.2"));
  Command1->Move(8760, 360, 1815, 615);
  connect(Command1, &ui::CommandButton::Click, this, &frmResSolid1::Command1_Click);
  cmdSiguiente->SetCaption(QStringLiteral("Transferencia"));
  connect(cmdSiguiente, &ui::CommandButton::Click, this, &frmResSolid1::cmdSiguiente_Click);
}

void frmResSolid1::Form_Load() {
  // An older file may keep the quantity in another type; it is converted before the first load.
  Actualiza_Tipo_Cantidad(core::G().gdbBase);
  FormaRegistroSolidos::Form_Load();
}

QList<QStringList> frmResSolid1::Lee() {
  auto& g = core::G();
  return Lee_Generados(g.gdbBase, g.gsReporte[0]);
}

QMap<int, int> frmResSolid1::Guarda(const QList<RenglonRegistro>& renglones) {
  auto& g = core::G();
  return Guarda_Generados(g.gdbBase, g.gsReporte[0], renglones);
}

bool frmResSolid1::Existe(int numero) {
  auto& g = core::G();
  return Existe_Generado(g.gdbBase, g.gsReporte[0], numero);
}

MarcoManejo* frmResSolid1::Abre_Emergente_Renglon(int numero, int fila) {
  auto* emergente = new frmSec4_1BEsta();
  emergente->PopupNow(*this, mshGrid, numero, fila);
  return emergente;
}

bool frmResSolid1::Columna_Lista(int columna) const {
  return columna == 2 || columna == 3 || columna == 4 || columna == 5 || columna == 7 || columna == 8;
}

bool frmResSolid1::Columna_Condicionada(int columna) const { return columna == 4 || columna == 5; }

void frmResSolid1::Command1_Click() { core::Abre_Forma(QStringLiteral("frmResSolid3")); }

// Without a number for the current row there is no record to hang transfers on, so nothing opens.
void frmResSolid1::cmdSiguiente_Click() {
  const std::optional<int> clave = Entra_A_Registro_Del_Renglon();
  if (!clave) return;
  auto* registro = new frmResSolid2();
  // No pointer to the window is kept after this handler, so it is set to free itself when
  // unloaded.
  registro->SetLiberarAlDescargar(true);
  // The window must be visible before Inicia_Captura: its management rule returns early while the
  // combo is not visible, and the first record would then be shown without it. Clave_GEMA must
  // also be set before that call, which rejects 0 or less.
  registro->Show();
  registro->Clave_GEMA = *clave;
  registro->Inicia_Captura();
  // Grid columns 2 to 6 go to boxes 0 to 4, so the area lands in box 0 and the quantity in box 4;
  // the unit in column 7 is not copied.
  for (int i = 0; i < 5; ++i) registro->txtColumna[i]->SetText(mshGrid->TextMatrix(mshGrid->Row(), 2 + i));
}

}  // namespace zqv::sec4::solidos
