// Long tables of a large report in a real window: the table the user meets starts at its first
// rows, not the last block, after the opening and (table 4.2.1) after the Cancelar reload alike,
// each stored row in its place with its own number.
#include <QPointer>
#include <QScrollBar>

#include "platform/ui/FlexGrid.h"
#include "sections/sec4/frmSec4_1A.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Enough rows to overflow the grid's view, which the check that the last row is out of sight
// confirms.
constexpr int kFilas = 250;

// The insert takes three values in a fixed order: report key, row number and text. The defaults
// fit tables with one heading row and their text in column 1; the others pass both numbers.
struct CasoTabla {
  const char* forma;
  const char* inserta;  // one row numbered ? of the report
  int fijas = 1;        // heading rows above the first stored one
  int columnaTexto = 1;  // where the row's text shows
};

// GoogleTest finds this by argument-dependent lookup and names the case by its form in failures,
// instead of dumping the struct's bytes.
void PrintTo(const CasoTabla& c, std::ostream* os) { *os << c.forma; }

class TablaLargaEnVentana : public ProgramaEnVentanas, public ::testing::WithParamInterface<CasoTabla> {};

// The rows are stored before the window opens, so that its own loading brings them in.
TEST_P(TablaLargaEnVentana, AbreConSusPrimerosRenglonesALaVista) {
  for (int i = 1; i <= kFilas; ++i)
    Ejecuta(QString::fromLatin1(GetParam().inserta), {kClave, i, QStringLiteral("Renglón %1").arg(i)});
  ui::Forma* forma = Abre(QString::fromLatin1(GetParam().forma));
  ASSERT_TRUE(forma);
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  const int fijas = GetParam().fijas;
  Foto(QStringLiteral("larga_") + QString::fromLatin1(GetParam().forma));
  // Fatal on mismatch, because the checks below index rows from this count: with 2 heading rows
  // there are 252 rows and the last is row 251.
  ASSERT_EQ(grid->Rows(), kFilas + fijas);
  // Row numbers include the headings, so the first stored row has the index fijas, and that is
  // where both the scroll position and the current row must be.
  EXPECT_EQ(grid->TopRow(), fijas);
  EXPECT_TRUE(grid->RowIsVisible(fijas));
  // The last row must be out of sight; if the whole table fitted in the view, seeing the first row
  // would prove nothing about where it opened.
  EXPECT_FALSE(grid->RowIsVisible(kFilas + fijas - 1));
  EXPECT_EQ(grid->Row(), fijas);
  const int columna = GetParam().columnaTexto;
  EXPECT_EQ(grid->TextMatrix(fijas, columna), QStringLiteral("Renglón 1"));
  // First and last texts together show that the rows were loaded in number order, with none
  // displaced at either end.
  EXPECT_EQ(grid->TextMatrix(kFilas + fijas - 1, columna), QStringLiteral("Renglón %1").arg(kFilas));
  Cierra(forma);
}

// The form name becomes the test name, so each form may appear only once here and must keep to
// letters, digits and underscores. In each insert the third placeholder fills the column whose
// text is expected in columnaTexto.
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
            "prod_cant, prod_unid) VALUES (?, ?, ?, 'NA', 'S', 5, 5, '3')"},
        CasoTabla{"frmResSolid5",
                  "INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, "
                  "gmrs_cant, gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, ?, ?, 'RSU', 'RES-01', 2.5, '3', "
                  "'CT', 30)",
                  2, 2},
        CasoTabla{"frmResSolid1",
                  "INSERT INTO GEMATRARUM (gema_clve_sis, gema_clve, gema_area, gema_tire, gema_clas, gema_cant, "
                  "gema_unid) VALUES (?, ?, ?, 'RSU', 'RO', 2.5, '2')",
                  2, 2},
        CasoTabla{"frmResSolid3",
                  "INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_tire, rere_clas, rere_cant, rere_unid) "
                  "VALUES (?, ?, ?, 'RO', 2.5, '2')",
                  2, 2}),
    [](const auto& info) { return std::string(info.param.forma); });

class TablaLarga421 : public ProgramaEnVentanas {};

TEST_F(TablaLarga421, AbreConSuPrimerResiduoALaVista) {
  constexpr int kResiduos = 300;
  // The recursive query makes the numbers 1 to 300 in one statement. Its first placeholder is the
  // limit, followed by the report key and the waste, and the argument list must keep that order.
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
  // The same checks run twice. The click at the end of the first pass reloads the table for the
  // second; the click that ends the second pass is followed only by closing the window.
  for (const char* momento : {"al abrir", "tras Cancelar"}) {
    SCOPED_TRACE(momento);
    Foto(QStringLiteral("tabla421_larga"));
    // The scroll bar is checked besides TopRow, so the bar and the row the grid reports must agree
    // on the start of the table.
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->minimum());
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_TRUE(grid.RowIsVisible(2));
    EXPECT_FALSE(grid.RowIsVisible(kResiduos + 1));
    EXPECT_EQ(grid.Row(), 2);
    // The insert gives only the name, so the number part of the cell text stays blank.
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("[Nombre: Planta 1][Número: ]"));
    tabla->cmdComando_Click(3);
    Sincroniza();
  }
  Cierra(tabla);
}

// The transfers of a waste with many of them open at their first one, each once with its number.
TEST_F(TablaLarga421, TransferenciasAbrenEnLaPrimera) {
  constexpr int kTransferencias = 200;
  // The waste is stored with key 1, the value that the transfers below carry in trrp_clve_gmrp to
  // belong to it.
  Ejecuta(QStringLiteral("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_id_rp, gmrp_corr, "
                         "gmrp_cagc, gmrp_cagu, gmrp_areas) VALUES (?, 1, 'Planta 1', ?, 'X', 1, '2', 'TI')"),
          {kClave, Primer_Residuo()});
  Ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve, trrp_nom_tran) "
                         "SELECT ?, 1, i, 'Fletes ' || i FROM n"),
          {kTransferencias, kClave});
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec4::frmSec4_1A> tabla = qobject_cast<sec4::frmSec4_1A*>(Abre(QStringLiteral("frmSec4_1A")));
  ASSERT_TRUE(tabla);
  // Row 2 is the only stored waste, under two heading rows. Enter in column 20 opens its
  // transfers; the signal is emitted directly, so no keyboard focus is needed.
  tabla->mshGrid->SetRow(2);
  tabla->mshGrid->SetCol(20);
  int enter = ui::vbKeyReturn;
  emit tabla->mshGrid->KeyPress(enter);
  Sincroniza();
  QPointer<ui::Forma> ventana = ui::Forms::Busca(QStringLiteral("frmSec4_1B"));
  ASSERT_TRUE(ventana);
  auto* grid = ventana->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  Foto(QStringLiteral("transferencias_largas"));
  // This window has three heading rows, so transfer n is on row n + 2: 203 rows in all, with
  // transfer 200 on row 202. Had the transfers been loaded twice, the count would be 403.
  ASSERT_EQ(grid->Rows(), kTransferencias + 3);
  EXPECT_EQ(grid->TopRow(), 3);
  EXPECT_TRUE(grid->RowIsVisible(3));
  EXPECT_FALSE(grid->RowIsVisible(kTransferencias + 2));
  EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("1"));
  EXPECT_EQ(grid->TextMatrix(3, 5), QStringLiteral("[Nombre: Fletes 1]"));
  // With the exact row count, the last number also shows that the numbering runs through to the
  // end.
  EXPECT_EQ(grid->TextMatrix(kTransferencias + 2, 1), QString::number(kTransferencias));
  // The transfers window is closed before the table that opened it.
  Cierra(ventana);
  Cierra(tabla);
}

}  // namespace
}  // namespace zqv::pruebas
