// Clicks that land on no control, in real windows: on a caption, on a frame's empty area, on the
// window's own background. The keys keep going where they went, and nothing that runs when a box
// loses the focus runs.
#include <QApplication>
#include <QPointer>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_reg1.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// A point of `w` on which no child lies.
QPoint Punto_Vacio(QWidget& w) {
  for (int y = w.height() - 4; y > 4; y -= 6)
    for (int x = w.width() / 2; x < w.width() - 4; x += 6)
      if (!w.childAt(x, y)) return {x, y};
  return {w.width() / 2, w.height() - 4};
}

TEST_F(ProgramaEnVentanas, UnClicSobreUnTextoOUnMarcoDejaElFocoYLoTecleadoEnLaCaja) {
  // The first registration page of a report not yet registered, whose boxes all take typing.
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  for (QString& parte : core::G().gsReporte) parte.clear();
  QPointer<registro::frm_reg1> pagina = qobject_cast<registro::frm_reg1*>(Abre(QStringLiteral("frm_reg1")));
  ASSERT_TRUE(pagina && pagina->Visible());
  ui::Label* titulo = pagina->lblDatosReg(0);
  ASSERT_TRUE(titulo && titulo->isVisible());

  struct Caso {
    const char* donde;
    QWidget* widget;
    QPoint punto;
  };
  const Caso casos[] = {
      {"el texto del cuadro 1", titulo, titulo->rect().center()},
      {"un área vacía del marco", pagina->Frame1, Punto_Vacio(*pagina->Frame1)},
      {"un área vacía de la ventana", pagina, Punto_Vacio(*pagina)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.donde);
    Clic(pagina->txtRFC);
    pagina->txtRFC->SetText(QString());
    Escribe(QStringLiteral("ANO85"));
    ASSERT_TRUE(pagina);
    ASSERT_EQ(pagina->txtRFC->Text(), QStringLiteral("ANO85"))
        << "foco en "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nada")
        << "; cuadro 1: " << pagina->txtNomEmp->Text().toStdString();
    Clic(caso.widget, caso.punto);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->txtRFC->Text(), QStringLiteral("ANO85"));
    EXPECT_EQ(QApplication::focusWidget(), pagina->txtRFC)
        << "el foco está en "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nada");
    Escribe(QStringLiteral("0"));
    EXPECT_EQ(pagina->txtRFC->Text(), QStringLiteral("ANO850"));
    EXPECT_EQ(pagina->txtNomEmp->Text(), QString());
  }

  // With the menu in front, a click on the page's caption brings the page in front with the keys
  // where they were in it (the RFC half typed was checked as the box lost the focus to the menu).
  ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"));
  ASSERT_TRUE(menu);
  menu->SetFocus();
  Sincroniza();
  ASSERT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(*menu); }), QString());
  Clic(titulo, titulo->rect().center());
  ASSERT_TRUE(pagina);
  EXPECT_EQ(Hasta_Que_Pase([&] { return pagina ? Revisa_Al_Frente(*pagina) : QString(); }), QString());
  EXPECT_EQ(QApplication::focusWidget(), pagina->txtRFC);
}

}  // namespace
}  // namespace zqv::pruebas
