// Grid headings read whole in real windows: every heading fits its cell (a merged heading its
// block) in the font the screen draws it with.
#include <QPointer>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class EncabezadosEnteros : public ProgramaEnVentanas, public ::testing::WithParamInterface<const char*> {};

TEST_P(EncabezadosEnteros, NingunEncabezadoQuedaCortado) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(forma && forma->Visible());
  Foto(QStringLiteral("encabezados_%1").arg(QString::fromLatin1(GetParam())));
  int grids = 0;
  for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>()) {
    if (!grid->isVisible()) continue;
    ++grids;
    EXPECT_EQ(Encabezados_Cortados(*grid).join(QStringLiteral("; ")).toStdString(), "")
        << grid->objectName().toStdString();
  }
  EXPECT_GT(grids, 0);
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Tablas, EncabezadosEnteros,
                         ::testing::Values("frmSec3_22_temp", "frmSec5_2", "frmSec5_3", "frmSec5_5",
                                           "frmTablaResumen"));

}  // namespace
}  // namespace zqv::pruebas
