/*
 * Shows the final rows of the import a last time and leads the user through marking repeated
 * wastes, removing them, exporting and closing. The grid is the only store: an accepted command
 * reads the rows from it, hands them to free functions and, after a removal, writes them back.
 * Which button is visible is the state of the sequence, so each step hides its own button and
 * shows the next. The window must be loaded before Leer_Datos_De_Grid_de_frmImportar fills it,
 * because loading lays the grid out empty, and the import window must still exist at that moment.
 */
#include "sections/sec4/empresas43/frmExportar.h"

#include "core/Globales.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec4/empresas43/CeldasRejilla.h"
#include "sections/sec4/empresas43/ExportacionEmpresas.h"
#include "sections/sec4/empresas43/frmImportar4_3.h"
#include "sections/sec4/empresas43/frmSec4_3_Fix.h"

namespace zqv::empresas43 {

namespace {

using ui::FlexGrid;

// Grid rows 0 and 1 are headings, so data row 0 is grid row 2. Reading, writing and painting take
// this same offset; a mark with fila 3 lands on grid row 5.
constexpr int kPrimeraExportar = 2;

// Runs one closing step and swallows whatever it throws, so that a failing step does not keep the
// later ones from running.
void Intenta(const std::function<void()>& paso) {
  try {
    paso();
  } catch (...) {
  }
}

}  // namespace

const QString frmExportar::kNombre = QStringLiteral("frmExportar");

frmExportar::frmExportar() : Forma(kNombre) {
  SetCaption(QStringLiteral("Exportar archivo recuperado"));
  resize(ui::TwipsAPixeles(11145), ui::TwipsAPixeles(6960));
  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 960, 10935, 5055);
  const char* titulos[6] = {"&Revisar", "&Eliminar", "", "", "Ex&portar", "&Cerrar"};
  const int izquierdas[6] = {5640, 6960, 0, 0, 8280, 9720};
  for (int i = 0; i < 6; ++i) {
    auto* b = new ui::CommandButton(this, QStringLiteral("cmdComando"), QString::fromUtf8(titulos[i]));
    b->SetIndex(i);
    b->Move(izquierdas[i], 6240, 1170, 510);
    // The close button is there from the start, so the user can leave without exporting. Buttons 2
    // and 3 are created only to keep array position and index equal.
    b->setVisible(i == 0 || i == 5);
    connect(b, &ui::CommandButton::Click, this, [this, i] { cmdComando_Click(i); });
    cmdComando[i] = b;
  }
}

frmExportar::~frmExportar() = default;

// The main frame stays minimized and hidden while this window is open; Form_Unload brings it back.
void frmExportar::Form_Load() {
  Encabezados_De_Grid();
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) {
    marco->SetWindowState(ui::vbMinimized);
    marco->Hide();
  }
  SetIcon(QIcon(sys::Ruta_Aplicacion(QStringLiteral("\\Herramientas\\Importar.ico"))));
}

// Clears the grid and leaves two heading rows over one empty data row, so it has to run before the
// rows are written.
void frmExportar::Encabezados_De_Grid() {
  FlexGrid& g = *mshGrid;
  g.Clear();
  g.SetCols(kColumnasEntrega);
  g.SetRows(3);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetMergeCells(FlexGrid::flexMergeRestrictAll);
  const QString residuo = QString::fromUtf8("Identificación del residuo");
  const QStringList fila0 = {QString(),
                             QStringLiteral("Establecimiento"),
                             residuo,
                             residuo,
                             residuo,
                             residuo,
                             residuo,
                             residuo,
                             residuo,
                             residuo,
                             QString(),
                             QString(),
                             QStringLiteral("Total manejado"),
                             QStringLiteral("Total manejado")};
  const QStringList fila1 = {QString(),
                             QStringLiteral("Establecimiento"),
                             QStringLiteral("NOM-052-KAMBIROT-93"),
                             QStringLiteral("Clave"),
                             QStringLiteral("C"),
                             QStringLiteral("R"),
                             QStringLiteral("E"),
                             QStringLiteral("T"),
                             QStringLiteral("I"),
                             QStringLiteral("B"),
                             QStringLiteral("Tipo de transferencia"),
                             QStringLiteral("Modalidad de manejo"),
                             QStringLiteral("Cantidad anual"),
                             QStringLiteral("Unidad")};
  // Widths in twips, one per column; -1 leaves columns 0 and 11 at the width the grid gives them.
  const int anchos[kColumnasEntrega] = {-1,  1000, 2010, 1120, 285, 285,  285,
                                        285, 285,  285,  1250, -1,  1250, 885};
  for (int c = 0; c < kColumnasEntrega; ++c) {
    g.SetTextMatrix(0, c, fila0[c]);
    g.SetTextMatrix(1, c, fila1[c]);
    if (anchos[c] >= 0) g.SetColWidth(c, anchos[c]);
    g.SetColAlignment(c, FlexGrid::flexAlignCenterTop);
  }
  // Equal neighbouring texts join: columns 2 to 9 of the top row become one heading and columns 12
  // and 13 another, while column 1 joins its two heading rows.
  g.SetMergeRow(0, true);
  g.SetMergeCol(1, true);
  g.SetRowHeight(0, 2 * kAltoRenglon);
  g.SetRowHeight(1, 2 * kAltoRenglon);
  g.SetRowHeight(2, kAltoRenglon);
  g.SetRow(2);
  g.SetCol(1);
}

// Takes the rows from the import window, which is hidden but still loaded. If that window is gone
// the grid simply stays empty.
void frmExportar::Leer_Datos_De_Grid_de_frmImportar() {
  auto* importar = qobject_cast<frmImportar4_3*>(ui::Forms::Busca(frmImportar4_3::kNombre));
  if (!importar) return;
  const Tabla filas =
      Renglones_De_Entrega(core::G().gdbBase, importar->Renglones_Finales(), importar->Columna_Empresa());
  Escribe_Renglones(*mshGrid, filas, kPrimeraExportar, true);
}

void frmExportar::cmdComando_Click(int Index) {
  // A command runs only while its button is visible, which keeps the order even for direct calls:
  // 4 does nothing until 1 has shown it, and 2 and 3 do nothing at all.
  if (Index < 0 || Index >= int(cmdComando.size()) || !cmdComando[Index]->isVisible()) return;
  Tabla filas = Lee_Renglones(*mshGrid, kPrimeraExportar);
  switch (Index) {
    case 0: {
      QList<CeldaMarcada> marcas;
      // With false the repeated rows are only reported. Each becomes one mark per column from 1
      // on, so data row 3 gives 13 marks and the fixed column 0 keeps its colour.
      for (int r : Revisa_Residuos_Repetidos(filas, false))
        for (int c = 1; c < kColumnasEntrega; ++c) marcas << CeldaMarcada{r, c, Marca::Repetida};
      Pinta_Marcas(*mshGrid, marcas, kPrimeraExportar);
      cmdComando[0]->hide();
      cmdComando[1]->show();
      break;
    }
    case 1:
      Revisa_Residuos_Repetidos(filas, true);
      Escribe_Renglones(*mshGrid, filas, kPrimeraExportar, true);
      cmdComando[1]->hide();
      cmdComando[4]->show();
      break;
    case 4:
      // The button is hidden before saving because a failed save shows it again; hiding it
      // afterwards would take away the chance to retry.
      cmdComando[4]->hide();
      cmdComando[5]->show();
      Guarda_Empresas_Y_Residuos();
      break;
    case 5:
      // Set by this command alone, so a window closed in another way leaves the company tree as it
      // was.
      recargaArbol_ = true;
      Unload();
      break;
    default:
      break;
  }
}

void frmExportar::Guarda_Empresas_Y_Residuos() {
  // The namespace is needed: inside the class the bare name finds the member without parameters,
  // which hides the free function.
  const Exportacion e = empresas43::Guarda_Empresas_Y_Residuos(core::G().gdbBase, core::G().gsReporte[0],
                                                               Lee_Renglones(*mshGrid, kPrimeraExportar));
  if (!e.ok) {
    // Nothing was written: the rows stay here to be exported again once the cause is mended.
    cmdComando[4]->show();
    ui::MsgBox(QString::fromUtf8("No se exportaron los renglones; la base de datos no cambió.\r\n") + e.error,
               ui::vbExclamation, QStringLiteral("Exportar archivo recuperado"));
    return;
  }
  // A complete export ends without a message; the counts are shown only when rows without an
  // establishment were left out.
  if (e.omitidos > 0)
    ui::MsgBox(QString::fromUtf8("Se exportaron %1 residuos de %2 empresas.\r\n"
                                 "%3 renglones sin establecimiento no se exportaron.")
                   .arg(e.residuos)
                   .arg(e.empresas)
                   .arg(e.omitidos),
               ui::vbInformation, QStringLiteral("Exportar archivo recuperado"));
}

// The import window was kept alive as the source of the rows, so it is unloaded here, after the
// main frame is back. The tree comes last and only if the flag was set.
void frmExportar::Form_Unload(int&) {
  Intenta([&] { Hide(); });
  Intenta([] { Devuelve_Marco_Principal(); });
  Intenta([] {
    if (ui::Forma* importar = ui::Forms::Busca(frmImportar4_3::kNombre)) importar->Unload();
  });
  if (!recargaArbol_) return;
  Intenta([] {
    if (auto* arbol = qobject_cast<frmSec4_3_Fix*>(ui::Forms::Busca(frmSec4_3_Fix::kNombre)))
      arbol->optTipo_Click(1);
  });
}

}  // namespace zqv::empresas43
