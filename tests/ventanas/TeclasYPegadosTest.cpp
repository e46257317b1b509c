// Keys and pastes as a user sends them, in real windows: the key that opens a cell's editor is
// typed into it, and a paste a box cannot take whole is refused with a message, never cut.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>

#include "catalogue/frmPrincipal.h"
#include "catalogue/frmReloj.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_reg3.h"
#include "sections/sec5/frmSec5_5.h"
#include "sections/sec5/frmSec5_5Pop1.h"
#include "tests/support/Herramientas.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/PortapapelesX.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class TeclasYPegados : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Cierra(ui::Forms::Busca(Q("frm_reg1")));
  }
  static QVariant Valor(const QString& sql) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, {core::G().gsReporte[0]}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
  sec5::frmSec5_5* Abre_Tabla55() {
    auto* forma = qobject_cast<sec5::frmSec5_5*>(Abre(Q("frmSec5_5")));
    return forma && forma->Visible() ? forma : nullptr;
  }
};

// Table 5.5: "GEN-1" typed on the generator's cell, its first key opening the editor, is the
// register number stored and shown again, never "EN-1".
TEST_F(TeclasYPegados, LaTeclaQueAbreElEditorDelGeneradorEsSuPrimeraLetra) {
  QPointer<sec5::frmSec5_5> forma = Abre_Tabla55();
  ASSERT_TRUE(forma);
  ui::FlexGrid& grid = *forma->mshGrid;
  const char* celdas[] = {"", "AUT-1", "", "Estireno", "100-42-5", "12.5", "kg"};
  for (int c = 1; c < 7; ++c)
    if (c != 2) grid.SetTextMatrix(1, c, Q(celdas[c]));
  Clic_Celda(grid, 1, 2);
  Escribe(Q("GEN-1"));
  sec5::frmSec5_5Pop1* editor = forma->Generador();
  ASSERT_TRUE(editor && editor->Abierto());
  EXPECT_EQ(editor->Text1->Text(), Q("GEN-1"));
  EXPECT_EQ(grid.TextMatrix(1, 2), Q("No. Reg:[GEN-1] "));
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(forma);
  EXPECT_FALSE(editor->Abierto());
  Clic(forma->cmdGuardar);
  Deja_Vigilar();
  EXPECT_EQ(Valor(Q("SELECT tdis_nure FROM TRADISUS WHERE tdis_clve_sis = ?")).toString(), Q("GEN-1"))
      << servicio->Mensajes().join(u'|').toStdString();
  Cierra(forma);
  forma = Abre_Tabla55();
  ASSERT_TRUE(forma);
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), Q("No. Reg:[GEN-1] "));
  Cierra(forma);
}

// Registration page 3: "12" and "34" on two lines pasted over the workers is refused whole with a
// message and the box keeps its number; a copied line, its line break at the end, goes in.
TEST_F(TeclasYPegados, UnPegadoDeVariasLineasEnUnaCajaSeRechazaEntero) {
  QPointer<registro::frm_reg3> pagina = qobject_cast<registro::frm_reg3*>(Abre(Q("frm_reg3")));
  ASSERT_TRUE(pagina && pagina->Visible());
  ui::TextBox* obreros = pagina->txtObre;
  Clic(obreros);
  obreros->SetText(Q("5"));
  servicio->OlvidaMensajes();
  QGuiApplication::clipboard()->setText(Q("12\n34"));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Tecla(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(pagina);
  EXPECT_EQ(obreros->Text(), Q("5"));
  EXPECT_EQ(servicio->Mensajes().join(u'|'),
            Q("Este campo admite una sola línea; el texto pegado tiene 2. No se pegó."));
  QGuiApplication::clipboard()->setText(Q("12\r\n"));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Tecla(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(obreros->Text(), Q("12"));
  Cierra(pagina);
}

// The start window's year box, with real keys and the X clipboard: a letter typed there is refused
// with what the box takes, a paste holding one is refused whole, and 40,000 figures pasted are
// refused at once with the box's length. "20x7" went in as typed, to be met only by "Nueva ZQV".
TEST_F(TeclasYPegados, ElAnioDelInicioSoloTomaCuatroCifras) {
  real::PortapapelesX portapapeles;
  if (const QString falta = portapapeles.Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  auto* reloj = catalogo::frmReloj::Actual();
  ASSERT_TRUE(reloj);
  real::Clic(reloj->imgComando(0));
  catalogo::frmPrincipal* inicio = nullptr;
  ASSERT_TRUE(Hasta([&] {
    inicio = catalogo::frmPrincipal::Actual();
    return inicio && inicio->isVisible() && inicio->transP >= 255;
  }));
  ui::ComboBox& anio = *inicio->CboAnioCaptura;
  real::Clic(anio.lineEdit());
  Tecla(Qt::Key_A, Qt::ControlModifier);
  servicio->OlvidaMensajes();
  Escribe(Q("20x7"));
  EXPECT_EQ(anio.Text(), Q("207"));
  EXPECT_TRUE(servicio->Mensajes().join(u'|').contains(Q("\"x\" no se admite en este campo")))
      << servicio->Mensajes().join(u'|').toStdString();
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Escribe(Q("2024"));
  ASSERT_EQ(anio.Text(), Q("2024"));

  ASSERT_TRUE(portapapeles.Copia(Q("x7")));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  servicio->OlvidaMensajes();
  Tecla(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(anio.Text(), Q("2024"));
  EXPECT_TRUE(servicio->Mensajes().join(u'|').contains(Q("\"x\" no se admite en este campo")))
      << servicio->Mensajes().join(u'|').toStdString();

  ASSERT_TRUE(portapapeles.Copia(QString(40000, u'2')));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  servicio->OlvidaMensajes();
  QElapsedTimer reloj40;
  reloj40.start();
  Tecla(Qt::Key_V, Qt::ControlModifier);
  EXPECT_LT(reloj40.elapsed(), 20000);
  EXPECT_EQ(anio.Text(), Q("2024"));
  EXPECT_EQ(servicio->Mensajes().join(u'|'),
            Q("Este campo admite a lo más 4 caracteres; con el texto pegado tendría 40000. No se pegó."));
}

}  // namespace
}  // namespace zqv::pruebas
