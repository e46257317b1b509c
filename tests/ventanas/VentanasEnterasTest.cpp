// Windows and lists shown whole over the main frame, in real windows: the frame's title bars and
// the screen's room differ from what the layouts allowed for.
#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>

#include "platform/ui/ComboBox.h"
#include "platform/ui/MarcoMDI.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Tables laid out wider or taller than the frame and its title bars allow.
class TablaEntera : public ProgramaEnVentanas, public ::testing::WithParamInterface<const char*> {};

TEST_P(TablaEntera, SeAbreDentroDelMarcoConTodosSusControlesALaVista) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(forma && forma->Visible());
  EXPECT_EQ(Revisa_Emergente(*forma), QString());
  const QRect cliente = forma->rect();
  // Controls parked beyond the window's edges (buttons that stand behind command pictures) are
  // not laid out in it.
  for (QWidget* w : forma->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->isWindow() && cliente.contains(w->pos())) {
      EXPECT_TRUE(cliente.contains(w->geometry()))
          << w->objectName().toStdString() << " ocupa (" << w->x() << "," << w->y() << " " << w->width() << "×"
          << w->height() << ") en una ventana de " << cliente.width() << "×" << cliente.height();
    }
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Tablas, TablaEntera,
                         ::testing::Values("frmSec1_2", "frmsec3_21", "frmSec2_2", "frmSec5_42", "frmResSolid5",
                                           "frmResSolid6"));

class ListaDesplegada : public ProgramaEnVentanas {};

TEST_F(ListaDesplegada, LargaYAbiertaAbajoQuedaDentroDelMarco) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  auto* forma = new ui::Forma(QStringLiteral("frmPruebaLista"), true);
  forma->SetLiberarAlDescargar(true);
  forma->Move(3000, 6000, 4000, 3000);
  auto* combo = new ui::ComboBox(forma, QStringLiteral("cboLarga"), ui::vbComboDropdownList);
  combo->Move(120, 2400, 3000, 315);
  for (int i = 1; i <= 120; ++i) combo->AddItem(QStringLiteral("Entrada %1").arg(i));
  combo->SetListIndex(100);
  forma->Show();
  Sincroniza();
  QPointer<ui::Forma> viva(forma);
  Clic(combo);
  QWidget* lista = QApplication::activePopupWidget();
  ASSERT_TRUE(lista) << "la lista no se desplegó";
  EXPECT_EQ(Revisa_Emergente(*lista), QString());
  Tecla(Qt::Key_Escape);
  if (viva) viva->Unload();
}

}  // namespace
}  // namespace zqv::pruebas
