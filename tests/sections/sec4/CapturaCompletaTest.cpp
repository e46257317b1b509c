/*
 * Drives the waste table through its user interface, from empty row to stored record and back.
 * Each step selects a cell, sends it the Enter key, fills in the editor that opens and closes it
 * before moving on to the next cell. The row is then saved and its stored codes are checked by
 * SQL, after which the form is closed and a second one is opened to compare the text it shows. The
 * order matters, because the editors are looked up by form name among those open.
 */
#include <QTest>
#include <QTreeWidgetItem>

#include "core/Globales.h"
#include "dialogs/frmCatNOM052.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/frmSec4_1A.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec4 {
namespace {

using core::G;

// A waste captured as a user does, through the editors the table opens, against the shipped
// catalogues: picked in the browser, saved, and read back by a new opening of the table.
class CapturaCompletaTest : public pruebas::BaseAbierta {
 protected:
  // Unloads whatever forms are still open, for instance after an assertion stopped the test
  // halfway, before the base class tears down the database they work on.
  void TearDown() override {
    for (ui::Forma* f : ui::Forms::Todas()) f->Unload();
    BaseAbierta::TearDown();
  }
  // The test never deletes this form: it is set to be freed when unloaded, so a pointer from here
  // must not be used after that.
  frmSec4_1A* Abre() {
    auto* f = new frmSec4_1A();
    f->SetLiberarAlDescargar(true);
    f->Show();
    return f;
  }
  // The key event carries no position, so the current row and column must be set first. Row 2 is
  // the row this test fills in, and 13 is the carriage return.
  static void Enter(ui::FlexGrid* grid, int col) {
    grid->SetRow(2);
    grid->SetCol(col);
    int tecla = 13;
    emit grid->KeyPress(tecla);
  }
  template <class T>
  static T* Control(const char* forma, const char* nombre) {
    // Gives null when the form is not open or has no child with both that name and type T, so
    // callers can assert that an editor really opened.
    ui::Forma* f = ui::Forms::Busca(QString::fromLatin1(forma));
    if (!f) return nullptr;
    return f->findChild<T*>(QString::fromLatin1(nombre));
  }
  static void Elige(ui::ComboBox* caja, const QString& inicio) {
    // Selects the first entry that starts with the text. ADD_FAILURE marks the test as failed but
    // lets it go on.
    for (int i = 0; i < caja->ListCount(); ++i)
      if (caja->List(i).startsWith(inicio)) {
        caja->SetListIndex(i);
        return;
      }
    ADD_FAILURE() << "sin " << inicio.toStdString();
  }
  static void Clic(ui::ListView* lista, const QString& codigo) {
    // List positions count from 1 and topLevelItem from 0, hence i - 1. The item is scrolled into
    // view first because the click goes to viewport coordinates, and a row out of sight would have
    // its centre outside the visible area.
    for (int i = 1; i <= lista->Count(); ++i) {
      if (lista->ItemText(i) != codigo) continue;
      QTreeWidgetItem* it = lista->topLevelItem(i - 1);
      lista->scrollToItem(it);
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(it).center());
      return;
    }
    ADD_FAILURE() << "sin " << codigo.toStdString();
  }

  pruebas::ServicioUIGuionado ui_;
};

TEST_F(CapturaCompletaTest, ResiduoDelCatalogoSeGuardaYSeRelee) {
  frmSec4_1A* forma = Abre();
  ui::FlexGrid* grid = forma->mshGrid;

  Enter(grid, 3);
  auto* browser = qobject_cast<dialogos::frmCatNOM052*>(ui::Forms::Busca("frmCatNOM052"));
  ASSERT_NE(browser, nullptr);
  // The three filters are set before the waste list is read, so the search for "[NE 05]" runs on
  // the filtered entries.
  Elige(browser->cboFiltro[0], "4.9a");
  Elige(browser->cboFiltro[1], "Listado 2");
  Elige(browser->cboFiltro[2], "NE");
  for (int i = 0; i < browser->lstListaRP->ListCount(); ++i)
    if (browser->lstListaRP->List(i).startsWith("[NE 05]")) browser->lstListaRP->SetListIndex(i);
  browser->Unload();
  ASSERT_TRUE(grid->TextMatrix(2, 3).startsWith("NE 05: ")) << grid->TextMatrix(2, 3).toStdString();

  Enter(grid, 2);
  auto* nombre = Control<ui::TextBox>("frmSec4_1Pop1", "txtNRG1");
  ASSERT_NE(nombre, nullptr);
  nombre->SetText("PLANTA NORTE");
  Control<ui::TextBox>("frmSec4_1Pop1", "txtNRG2")->SetText("NRG12345");
  // Columns 2, 15 and 16 all open a form with this same name, so each one is unloaded before the
  // next lookup.
  ui::Forms::Busca("frmSec4_1Pop1")->Unload();

  // The quantity is typed in the text box of Edicion, not in a pop-up form, and a second Enter,
  // sent to that box, ends the edit.
  Enter(grid, 14);
  forma->Edicion->txtDato->SetText("2.5");
  int enter = 13;
  emit forma->Edicion->txtDato->KeyPress(enter);

  Enter(grid, 15);
  auto* unidades = Control<ui::ListView>("frmSec4_1Pop1", "lvwUnidad");
  ASSERT_NE(unidades, nullptr);
  Clic(unidades, "ton");
  ui::Forms::Busca("frmSec4_1Pop1")->Unload();

  Enter(grid, 16);
  Clic(Control<ui::ListView>("frmSec4_1Pop1", "lvwArea"), "TI");
  ui::Forms::Busca("frmSec4_1Pop1")->Unload();

  // Kept so that the label shown after reopening can be compared in full, description included.
  const QString residuo = grid->TextMatrix(2, 3);
  forma->cmdComando_Click(0);
  // The table stores codes where the grid shows text: "NE 05" without its description, and '3' for
  // the unit clicked as "ton".
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_id_rp = 'NE 05' AND "
                   "gmrp_cagu = '3' AND gmrp_nrg_num = 'NRG12345' AND gmrp_areas = 'TI'",
                   {G().gsReporte[0]}),
            1);
  forma->cmdComando_Click(4);

  // A new form has no memory of the edits, so what it shows must come from the saved record. The
  // name and number typed in two boxes return joined in one cell.
  forma = Abre();
  grid = forma->mshGrid;
  EXPECT_EQ(grid->TextMatrix(2, 3), residuo);
  EXPECT_EQ(grid->TextMatrix(2, 2), "[Nombre: PLANTA NORTE][Número: NRG12345]");
  EXPECT_EQ(grid->TextMatrix(2, 14), "2.5");
  EXPECT_EQ(grid->TextMatrix(2, 15), "ton");
  EXPECT_TRUE(ui_.Mensajes().empty());
}

}  // namespace
}  // namespace zqv::sec4
