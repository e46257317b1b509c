// Long texts in boxes filled by the program, in real windows: a box shows the beginning of what it
// holds, not its end.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/TextBox.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

TEST_F(ProgramaEnVentanas, UnaCajaLlenadaPorElProgramaMuestraElPrincipioDeUnTextoLargo) {
  const QString camara = QString::fromUtf8("Cámara Nacional de la Industria de Transformación");
  Ejecuta(QStringLiteral("UPDATE ESTABLE SET esta_cama = ? WHERE esta_nra = ?"), {camara, kNra});
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> pagina = Abre(QStringLiteral("frm_reg3"));
  ASSERT_TRUE(pagina && pagina->Visible());
  auto* caja = pagina->findChild<ui::TextBox*>(QStringLiteral("txtNomCamara"));
  ASSERT_TRUE(caja && caja->isVisible());
  ASSERT_EQ(caja->Text(), camara);
  Foto(QStringLiteral("camara_larga"));
  // The box is narrower than its text; what it shows starts at the first letter.
  ASSERT_GT(caja->fontMetrics().horizontalAdvance(camara), caja->width());
  EXPECT_NE(QApplication::focusWidget(), caja);
  EXPECT_EQ(caja->cursorPosition(), 0);
  EXPECT_LT(caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), caja->width() / 4);
  Cierra(pagina);
}

}  // namespace
}  // namespace zqv::pruebas
