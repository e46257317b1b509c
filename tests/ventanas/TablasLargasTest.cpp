// Tables 1.2 and 1.3 of a large report, opened from the section menu in a real window: the load
// shows its progress at the bottom, and the table the user meets starts at its first rows.
#include "platform/ui/FlexGrid.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

constexpr int kFilas = 250;

struct CasoTabla {
  const char* forma;
  const char* inserta;  // one row numbered ? of the report
};

class TablaLargaEnVentana : public ProgramaEnVentanas, public ::testing::WithParamInterface<CasoTabla> {};

TEST_P(TablaLargaEnVentana, AbreConSusPrimerosRenglonesALaVista) {
  for (int i = 1; i <= kFilas; ++i)
    Ejecuta(QString::fromLatin1(GetParam().inserta), {kClave, i, QStringLiteral("Renglón %1").arg(i)});
  ui::Forma* forma = Abre(QString::fromLatin1(GetParam().forma));
  ASSERT_TRUE(forma);
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->Rows(), kFilas + 1);
  EXPECT_EQ(grid->TopRow(), 1);
  EXPECT_TRUE(grid->RowIsVisible(1));
  EXPECT_FALSE(grid->RowIsVisible(kFilas));
  EXPECT_EQ(grid->Row(), 1);
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, TablaLargaEnVentana,
    ::testing::Values(
        CasoTabla{
            "frmSec1_2",
            "INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, mapri_nqui, mapri_fis, "
            "mapri_cant, mapri_unid) VALUES (?, ?, 'PT', ?, 'NA', 'S', 1, '2')"},
        CasoTabla{
            "frmSec1_3",
            "INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb, prod_nqui, prod_esfi, prod_capp, "
            "prod_cant, prod_unid) VALUES (?, ?, ?, 'NA', 'S', 5, 5, '3')"}),
    [](const auto& info) { return std::string(info.param.forma); });

}  // namespace
}  // namespace zqv::pruebas
