// The shared waste-cell editor in real windows: a panel that is one list shows that list alone.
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

TEST_P(ListaDeResiduos, MuestraSoloSuListaSinCajaDeOtroTexto) {
  const TablaResiduos caso = GetParam();
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QString::fromLatin1(caso.forma));
  ASSERT_TRUE(forma);
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  const int fila = grid->FixedRows();
  grid->SetTextMatrix(fila, caso.columnaTipo, QStringLiteral("RSU"));
  // As the user goes: the type's list opened and closed with Enter, which moves on to the
  // residue column, where a letter opens the residue list.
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
  auto* lista = editor->findChild<ui::ListView*>(QStringLiteral("lvwUnidad"));
  ASSERT_TRUE(lista);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_GT(lista->Count(), 0);
  for (const char* otro : {"fmeCol16", "fmeManejo", "fmeCol1", "fmeCol19", "txtOtraAreaGen", "txtOtroManejo"}) {
    QWidget* w = editor->findChild<QWidget*>(QLatin1String(otro));
    EXPECT_TRUE(w && !w->isVisible()) << otro << " se ve bajo la lista";
  }
  // The editor is the list's size: nothing of it lies outside the list.
  EXPECT_TRUE(lista->geometry().contains(editor->rect().adjusted(2, 2, -2, -2)))
      << "el editor mide " << editor->width() << "×" << editor->height() << ", la lista " << lista->width() << "×"
      << lista->height();
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Tablas, ListaDeResiduos,
                         ::testing::Values(TablaResiduos{"frmResSolid5", 3, 4}, TablaResiduos{"frmResSolid6", 4, 5}),
                         [](const ::testing::TestParamInfo<TablaResiduos>& info) {
                           return std::string(info.param.forma);
                         });

}  // namespace
}  // namespace zqv::pruebas
