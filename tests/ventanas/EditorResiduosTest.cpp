// The shared waste-cell editor in real windows: the residue key's panel shows its one list whole.
#include <QPointer>

#include "core/ui/RegistroFormas.h"
#include "dialogs/emergentes/frmSec4_1Pop1.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// A state waste table whose residue column is opened from the waste-type column before it.
struct TablaResiduos {
  const char* forma;
  int columnaTipo;
  int columnaResiduo;
};

void PrintTo(const TablaResiduos& t, std::ostream* os) { *os << t.forma << " columna " << t.columnaResiduo; }

class ListaDeResiduos : public ProgramaEnVentanas, public ::testing::WithParamInterface<TablaResiduos> {};

TEST_P(ListaDeResiduos, MuestraSuListaEntera) {
  const TablaResiduos caso = GetParam();
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QString::fromLatin1(caso.forma));
  ASSERT_TRUE(forma);
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  const int fila = grid->FixedRows();
  grid->SetTextMatrix(fila, caso.columnaTipo, QStringLiteral("RSU"));
  // As the user goes: the type's list opened and closed with Enter, which moves on to the
  // residue column (past the class, which these tables keep unseen), where a letter opens the
  // residue list.
  Clic_Celda(*grid, fila, caso.columnaTipo);
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Return);
  ASSERT_EQ(grid->Col(), caso.columnaResiduo);
  Escribe(QStringLiteral("r"));

  emergentes::frmSec4_1Pop1* editor = nullptr;
  for (ui::Forma* f : ui::Forms::Todas())
    if (auto* e = qobject_cast<emergentes::frmSec4_1Pop1*>(f); e && e->Cargada() && e->isVisible()) editor = e;
  ASSERT_TRUE(editor) << "la lista de residuos no se abrió";
  Foto(QStringLiteral("%1_residuos").arg(caso.forma));
  EXPECT_EQ(Revisa_Emergente(*editor), QString());
  // The residue keys of the type chosen, the one list the panel shows.
  QList<ui::ListView*> listas;
  for (auto* l : editor->findChildren<ui::ListView*>())
    if (l->isVisible()) listas << l;
  ASSERT_EQ(listas.size(), 1);
  EXPECT_GT(listas.front()->Count(), 0);
  for (const char* otro : {"fmeCol16", "fmeCol1", "fmeCol19", "txtOtraAreaGen"}) {
    QWidget* w = editor->findChild<QWidget*>(QLatin1String(otro));
    EXPECT_TRUE(w && !w->isVisible()) << otro << " se ve bajo la lista";
  }
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Tablas, ListaDeResiduos,
                         ::testing::Values(TablaResiduos{"frmResSolid5", 3, 5}, TablaResiduos{"frmResSolid6", 4, 6}),
                         [](const ::testing::TestParamInfo<TablaResiduos>& info) {
                           return std::string(info.param.forma);
                         });

}  // namespace
}  // namespace zqv::pruebas
