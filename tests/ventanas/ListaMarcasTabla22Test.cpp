// The control-system check list of the regulated emissions table, in real windows: opened from
// its cell as a user opens it, it shows whole within the frame, its descriptions in sight.
#include <QApplication>
#include <QPointer>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/frmSec2_2.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

TEST_F(ProgramaEnVentanas, LaListaDeSistemasDeControlSeVeEnteraDentroDelMarco) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec2::frmSec2_2> tabla = qobject_cast<sec2::frmSec2_2*>(Abre(QStringLiteral("frmSec2_2")));
  ASSERT_TRUE(tabla && tabla->Visible());
  Clic_Celda(*tabla->mshGrid, sec2::kPrimerRenglon22, sec2::kColSistemas);
  Tecla(Qt::Key_Return);
  QPointer<ui::Forma> lista = ui::Forms::Busca(QStringLiteral("frmSec2_2Pop3"));
  ASSERT_TRUE(lista && lista->Visible()) << "la celda no abrió la lista";
  Foto(QStringLiteral("lista_sistemas_control"));
  EXPECT_EQ(Revisa_Emergente(*lista).toStdString(), "");
  auto* marcas = lista->findChild<ui::ListBox*>(QStringLiteral("List1"));
  ASSERT_TRUE(marcas);
  const QRect vista(marcas->viewport()->mapToGlobal(QPoint(0, 0)), marcas->viewport()->size());
  const QRect marco(Marco()->mapToGlobal(QPoint(0, 0)), Marco()->size());
  EXPECT_TRUE(marco.contains(vista)) << "la lista queda fuera del marco";
  Tecla(Qt::Key_Escape);
  Cierra(tabla);
}

}  // namespace
}  // namespace zqv::pruebas
