// Long texts in boxes filled by the program, in real windows: a box shows the beginning of what it
// holds, not its end.
#include <QApplication>
#include <QLabel>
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

// The texts the windows lay out in lines of their own (introductions, notes) show every line: a
// label holds the height its words need at its width, and no control laid over it cuts them.
class TextoDeCadaVentana : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {};

TEST_P(TextoDeCadaVentana, UnTextoEnVariasLineasSeLeeEntero) {
  int revisados = 0;
  Con_Ventana(GetParam(), [&](QPointer<ui::Forma> forma) {
    for (QLabel* l : forma->findChildren<QLabel*>()) {
      if (!l->isVisible() || !l->wordWrap() || l->text().trimmed().isEmpty() || !l->parentWidget()) continue;
      ++revisados;
      const int necesita = l->heightForWidth(l->contentsRect().width()) + l->height() - l->contentsRect().height();
      EXPECT_LE(necesita, l->height() + 1) << l->objectName().toStdString() << " necesita " << necesita
                                           << " px y mide " << l->height() << ": «" << l->text().toStdString() << "»";
      // A control after it among its siblings is drawn over it (the line's blank edges aside).
      const QObjectList& hermanos = l->parentWidget()->children();
      const QRect texto(l->geometry().topLeft(), QSize(l->width(), std::min(necesita, l->height())));
      for (qsizetype i = hermanos.indexOf(l) + 1; i < hermanos.size(); ++i) {
        auto* w = qobject_cast<QWidget*>(hermanos[i]);
        if (w && w->isVisible() && !w->isWindow() && w->geometry().intersects(texto.adjusted(0, 2, 0, -2)))
          ADD_FAILURE() << w->objectName().toStdString() << " tapa «" << l->text().toStdString() << "»";
      }
    }
  });
  RecordProperty("revisados", revisados);
}

INSTANTIATE_TEST_SUITE_P(Registro, TextoDeCadaVentana, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
