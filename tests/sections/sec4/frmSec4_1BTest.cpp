#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/emergentes/frmSec4_1Pop2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/frmSec4_1A.h"
#include "sections/sec4/frmSec4_1B.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;

using pruebas::Q;

// The transfers window opened as the table opens it: Enter on the last column of a saved waste.
class frmSec4_1BTest : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    Inserta(Q("DELETE FROM CATRP"), {});
    Inserta(Q("INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat) VALUES ('RP1', 'Lodos', '1')"), {});
    Inserta(Q("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp, gmrp_corr, gmrp_cagc, gmrp_cagu, "
              "gmrp_areas) VALUES (?, 1, 'RP1', 'X', 1, '2', 'TI')"),
            {G().gsReporte[0]});
    Registra_Formas_Seccion4();
    tabla = qobject_cast<frmSec4_1A*>(core::Abre_Forma(Q("frmSec4_1A")));
    ASSERT_TRUE(tabla);
  }
  void TearDown() override {
    if (tabla) tabla->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::Registra_Forma(Q("frmSec4_1A"), {});
    core::Registra_Forma(Q("frmSec4_1B"), {});
    BaseAbierta::TearDown();
  }
  frmSec4_1B* Abre() {
    tabla->mshGrid->SetRow(2);
    tabla->mshGrid->SetCol(20);
    int enter = ui::vbKeyReturn;
    emit tabla->mshGrid->KeyPress(enter);
    ventana = qobject_cast<frmSec4_1B*>(ui::Forms::Busca(Q("frmSec4_1B")));
    EXPECT_TRUE(ventana);
    grid = ventana ? ventana->mshGrid : nullptr;
    return ventana;
  }
  void Tecla(int fila, int columna, int tecla) {
    grid->SetRow(fila);
    grid->SetCol(columna);
    emit grid->KeyPress(tecla);
  }
  // A complete transfer as the user leaves it in the grid: the key that opens the quantity's
  // editor is its first.
  void Llena(int fila) {
    Tecla(fila, 2, '1');
    QTest::keyClicks(ventana->Edicion->txtDato, Q("2.5"));
    Tecla(fila, 3, ui::vbKeyReturn);
    ventana->lstCATUNID->SetListIndex(1);  // kg
    grid->SetTextMatrix(fila, 4, Q("[Año1:2014]"));
    grid->SetTextMatrix(fila, 5, Q("[Nombre: Fletes][Número: T-7]"));
    grid->SetTextMatrix(fila, 8,
                        Q("[Nombre: Recicla] [Número: E-9] [Estado: AGUASCALIENTES] [País: MEXICO]"));
  }
  int Anios() {
    return Cuenta(Q("SELECT COUNT(*) FROM ANIOGEN WHERE agen_clve_sis = ?"), {G().gsReporte[0]});
  }

  pruebas::ServicioUIGuionado ui_;
  QPointer<frmSec4_1A> tabla;
  QPointer<frmSec4_1B> ventana;
  ui::FlexGrid* grid = nullptr;
};

TEST_F(frmSec4_1BTest, SeCapturaGuardaRecargaYElimina) {
  ASSERT_TRUE(Abre());
  EXPECT_EQ(ventana->Tag(), "1");
  EXPECT_EQ(ventana->lblResiduo->text(), Q("RP1: Lodos"));
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 1), "1");

  // An empty row is not saved, and the user is told.
  ui_.EsperaMensaje(Q("No se guardó la información de las filas marcadas"));
  ventana->cmdComando_Click(0);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM TRANREPE")), 0);

  Llena(3);
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[Cant1:12.5]"));
  EXPECT_EQ(grid->TextMatrix(3, 3), Q("[Unid1:kg] "));
  ventana->cmdComando_Click(1);
  EXPECT_EQ(grid->TextMatrix(4, 1), "2");
  Llena(4);
  grid->SetTextMatrix(4, 4, Q("[Año1:2013]"));
  ventana->cmdComando_Click(0);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM TRANREPE")), 2);
  EXPECT_EQ(Anios(), 2);

  // Unsaved edits go with a reload; the stored rows come back.
  grid->SetTextMatrix(3, 5, QString());
  ventana->cmdComando_Click(3);
  ASSERT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[Cant1:12.5]"));
  EXPECT_EQ(grid->TextMatrix(3, 3), Q("[Unid1:kg]"));
  EXPECT_EQ(grid->TextMatrix(4, 4), Q("[Año1:2013]"));
  EXPECT_EQ(grid->TextMatrix(3, 5), Q("[Número: T-7][Nombre: Fletes]"));
  EXPECT_EQ(grid->TextMatrix(3, 8),
            Q("[Nombre: Recicla][Número: E-9][País: MEXICO][Estado: AGUASCALIENTES]"));

  // A transfer goes with its yearly quantities.
  grid->SetRow(3);
  ui_.EsperaMensaje(Q("Una vez eliminada la transferencia"), ui::vbYes);
  ventana->cmdComando_Click(2);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM TRANREPE")), 1);
  EXPECT_EQ(Anios(), 1);
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 1), "2");

  // Reopened, the stored transfer keeps its number and a new one follows it.
  ventana->cmdComando_Click(3);
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 1), "2");
  ventana->cmdComando_Click(1);
  EXPECT_EQ(grid->TextMatrix(4, 1), "3");
  EXPECT_EQ(grid->RowHeight(4), grid->RowHeight(3));
}

TEST_F(frmSec4_1BTest, CeldasDeVariasEntradasAbrenElEditor) {
  ASSERT_TRUE(Abre());
  grid->SetTextMatrix(3, 2, Q("[Cant1:5][Cant2:7]"));
  Tecla(3, 2, '1');
  auto* editor = qobject_cast<emergentes::frmSec4_1Pop2*>(ui::Forms::Busca(Q("frmSec4_1Pop2")));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->mshTra->Rows(), 3);
  editor->Done();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A one-entry cell is edited in the grid: Enter starts from its value, a typed key replaces it.
  grid->SetTextMatrix(3, 4, Q("[Año1:2012]"));
  Tecla(3, 4, ui::vbKeyReturn);
  EXPECT_FALSE(ventana->Edicion->txtDato->isHidden());
  EXPECT_EQ(ventana->Edicion->txtDato->Text(), "2012");
  EXPECT_EQ(ui::Forms::Busca(Q("frmSec4_1Pop2")), nullptr);
  Tecla(3, 4, '2');
  EXPECT_EQ(ventana->Edicion->txtDato->Text(), "2");
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("[Año1:2]"));
}

TEST_F(frmSec4_1BTest, VentanaDeUnResiduoBorradoNoGuarda) {
  ASSERT_TRUE(Abre());
  Llena(3);
  Inserta(Q("DELETE FROM GEMAREPE"), {});
  ui_.EsperaMensaje(Q("ya no está guardado"));
  ventana->cmdComando_Click(0);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM TRANREPE")), 0);
  EXPECT_EQ(Anios(), 0);
}

TEST_F(frmSec4_1BTest, SeCierraConLaTabla) {
  ASSERT_TRUE(Abre());
  tabla->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(!ventana || !ventana->Cargada());
}

}  // namespace
}  // namespace zqv::sec4
