// A long table as a user opens it in a real window: its first rows are in view, not the last
// block, after the opening and after the Cancelar reload alike.
#include <QPointer>
#include <QScrollBar>

#include "platform/ui/FlexGrid.h"
#include "sections/sec4/frmSec4_1A.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class TablaLarga421 : public ProgramaEnVentanas {};

TEST_F(TablaLarga421, AbreConSuPrimerResiduoALaVista) {
  constexpr int kResiduos = 300;
  Ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_id_rp, gmrp_corr, "
                         "gmrp_cagc, gmrp_cagu, gmrp_areas) SELECT ?, i, 'Planta ' || i, ?, 'X', i, '2', 'TI' "
                         "FROM n"),
          {kResiduos, kClave, Primer_Residuo()});
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec4::frmSec4_1A> tabla = qobject_cast<sec4::frmSec4_1A*>(Abre(QStringLiteral("frmSec4_1A")));
  ASSERT_TRUE(tabla);
  ui::FlexGrid& grid = *tabla->mshGrid;
  ASSERT_EQ(grid.Rows(), kResiduos + 2);
  for (const char* momento : {"al abrir", "tras Cancelar"}) {
    SCOPED_TRACE(momento);
    Foto(QStringLiteral("tabla421_larga"));
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->minimum());
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_TRUE(grid.RowIsVisible(2));
    EXPECT_FALSE(grid.RowIsVisible(kResiduos + 1));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("[Nombre: Planta 1][Número: ]"));
    tabla->cmdComando_Click(3);
    Espera(100);
  }
  Cierra(tabla);
}

}  // namespace
}  // namespace zqv::pruebas
