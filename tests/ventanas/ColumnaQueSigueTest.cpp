// Where the keys go after a choice, in real windows: Enter after a list's choice goes to the next
// column the user fills, and an entry chosen that asks for its own text puts the cursor in that
// text's box, so the next keys typed land where the user is looking.
#include <QApplication>
#include <QPointer>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/emergentes/frmSec4_1Pop1.h"
#include "dialogs/frmLista1.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"
#include "sections/sec3/frmsec3_21.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class ColumnaQueSigue : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  }
  template <class T>
  static T* En_Foco() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
  }
};

// Table 3.2.1 under the state view: a destination chosen in its list with Enter moves on to the
// receiving body's name, the column that view has the user type next, and the name typed there is
// the cell's. Enter jumped to the treatments, whose list took the name's letters as its search.
TEST_F(ColumnaQueSigue, TrasElDestinoEnterLlevaAlNombreDelCuerpoReceptor) {
  ASSERT_TRUE(core::Vista_Estatal());
  QPointer<ui::Forma> forma = Abre(QStringLiteral("frmsec3_21"));
  ASSERT_TRUE(forma && forma->Visible());
  ui::FlexGrid* g = static_cast<sec3::frmsec3_21*>(forma.data())->mshGrid;
  real::Clic_Celda(*g, 1, 4);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(Hasta([&] { return En_Foco<dialogos::frmLista1>() != nullptr; })) << "la lista de destinos no se abrió";
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(forma);
  EXPECT_FALSE(g->TextMatrix(1, 4).isEmpty()) << "no se eligió un destino";
  EXPECT_EQ(g->Col(), 5);
  Escribe(QStringLiteral("RIO BRAVO"));
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(forma);
  EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("RIO BRAVO")) << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_EQ(g->TextMatrix(1, 7), QString());
  Cierra(forma);
}

// The general cell editor's frequency list (the transfers of table 4.1.1's state view, its
// frequency column): a double click on "O" (another frequency) leaves the cursor in that
// frequency's box, and the text typed next is its description. The double click's second press
// took the focus back into the list, where the text went nowhere.
TEST_F(ColumnaQueSigue, UnDobleClicEnOtraFrecuenciaDejaElCursorEnSuTexto) {
  int revisadas = 0;
  Con_Ventana(QStringLiteral("frmSec4_1BEsta5"), [&](QPointer<ui::Forma> forma) {
    ui::FlexGrid* g = nullptr;
    for (ui::FlexGrid* h : forma->findChildren<ui::FlexGrid*>())
      if (h->isVisible()) g = h;
    ASSERT_TRUE(g);
    const int fila = g->FixedRows();
    real::Clic_Celda(*g, fila, 2);
    ASSERT_EQ(g->Col(), 2);
    Tecla(Qt::Key_Return);
    QPointer<emergentes::frmSec4_1Pop1> editor;
    ASSERT_TRUE(Hasta([&] {
      for (ui::Forma* f : ui::Forms::Todas())
        if (auto* e = qobject_cast<emergentes::frmSec4_1Pop1*>(f); e && e->Cargada() && e->isVisible()) editor = e;
      return editor != nullptr;
    })) << "el editor de la frecuencia no se abrió";
    auto* lista = editor->findChild<ui::ListView*>(QStringLiteral("lvwManejo"));
    auto* otra = editor->findChild<ui::TextBox*>(QStringLiteral("txtOtroManejo"));
    ASSERT_TRUE(lista && otra && lista->isVisible());
    int entrada = 0;
    for (int i = 1; i <= lista->Count(); ++i)
      if (lista->ItemText(i) == u"O") entrada = i;
    ASSERT_GT(entrada, 0);
    const QPoint punto = lista->visualItemRect(lista->topLevelItem(entrada - 1)).center();
    real::Doble_Clic(lista->viewport(), punto);
    ASSERT_TRUE(editor && forma);
    EXPECT_EQ(QApplication::focusWidget(), otra)
        << "el foco quedó en "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nada");
    Escribe(QStringLiteral("CADA QUINCENA"));
    ASSERT_TRUE(editor && forma);
    EXPECT_EQ(otra->Text(), QStringLiteral("CADA QUINCENA"));
    EXPECT_TRUE(g->TextMatrix(fila, 2).contains(QStringLiteral("CADA QUINCENA"))) << g->TextMatrix(fila, 2).toStdString();
    ++revisadas;
  });
  EXPECT_EQ(revisadas, 1);
}

}  // namespace
}  // namespace zqv::pruebas
