// Grid headings read whole in real windows: every heading of every grid of every window the
// program registers fits its cell (a merged heading its block) in the font the screen draws it
// with, as the window opens.
#include <QPointer>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class EncabezadosEnteros : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {};

TEST_P(EncabezadosEnteros, NingunEncabezadoQuedaCortado) {
  const QString nombre = GetParam();
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    QList<ui::FlexGrid*> grids;
    for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
      if (grid->isVisible() && grid->FixedRows() > 0) grids << grid;
    // The grid fits its headings once the window is back in its event loop.
    for (ui::FlexGrid* grid : grids)
      EXPECT_EQ(
          Hasta_Que_Pase([&] { return Encabezados_Cortados(*grid).join(QStringLiteral("; ")); }).toStdString(),
          "")
          << grid->objectName().toStdString();
    Foto(QStringLiteral("encabezados_%1").arg(nombre));
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, EncabezadosEnteros,
                         ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

// The narrowest heading the walk meets: table 6.1's critical zones over a column built 695
// twips wide.
TEST_F(ProgramaEnVentanas, LasZonasCriticasDeLaTabla61SeLeenEnteras) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QStringLiteral("frmRuidVib1"));
  ASSERT_TRUE(forma && forma->Visible());
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  EXPECT_EQ(
      Hasta_Que_Pase([&] { return Encabezados_Cortados(*grid).join(QStringLiteral("; ")); }).toStdString(),
      "");
  EXPECT_EQ(grid->TextMatrix(0, 7), QString::fromUtf8("Zonas críticas afectadas"));
  Cierra(forma);
}

}  // namespace
}  // namespace zqv::pruebas
