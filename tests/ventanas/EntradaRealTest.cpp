// The user's mouse and keyboard through the X server: a click moves the focus where it lands, keys
// with Shift and characters the keyboard's layout lacks are typed as they read, Tab moves on, and a
// double click is one for the program (a box selects the word under it).
#include <QApplication>
#include <QPointer>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_reg1.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

TEST_F(ProgramaEnVentanas, ElRatonYElTecladoDelServidorXLleganComoLosDeUnUsuario) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  for (QString& parte : core::G().gsReporte) parte.clear();
  QPointer<registro::frm_reg1> pagina = qobject_cast<registro::frm_reg1*>(Abre(QStringLiteral("frm_reg1")));
  ASSERT_TRUE(pagina && pagina->Visible());
  ui::TextBox* nombre = pagina->txtNomEmp;

  real::Clic(nombre);
  ASSERT_TRUE(pagina);
  EXPECT_EQ(QApplication::focusWidget(), nombre);
  nombre->SetText(QString());
  const QString texto = QStringLiteral("Fundición Ñandú 7,5");
  real::Escribe(texto);
  ASSERT_TRUE(pagina);
  EXPECT_EQ(nombre->Text(), texto);

  real::Doble_Clic(nombre, QPoint(4, nombre->height() / 2));
  ASSERT_TRUE(pagina);
  EXPECT_EQ(nombre->SelText(), QStringLiteral("Fundición"));

  real::Tecla(Qt::Key_Tab);
  ASSERT_TRUE(pagina);
  EXPECT_NE(QApplication::focusWidget(), nombre);
  EXPECT_EQ(nombre->Text(), texto);
}

}  // namespace
}  // namespace zqv::pruebas
