/*
 * Checks the editing of the state tables, from the text helpers, which need no form, to a real
 * grid with its cell editors, copy tools and command images. The fixture joins them: a key on the
 * grid reaches the policy's callback, which opens an editor, and what is typed there goes straight
 * into the current cell. Colours and pictures are read from the cell under the grid's cursor, so
 * the tests move the row and column before each such check.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "core/ErrorSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/TextosEstatales.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4::estatal {
namespace {

using pruebas::Q;

TEST(TextosEstatales, SiguienteNumeroEsElMayorMasUno) {
  EXPECT_EQ(Siguiente_Numero({"4", "9"}), 10);
  // Cells that are empty or not numeric do not count, so the 3 alone decides and the result is 4;
  // with no numbers at all, numbering starts at 1.
  EXPECT_EQ(Siguiente_Numero({"", "abc", "3"}), 4);
  EXPECT_EQ(Siguiente_Numero({}), 1);
  EXPECT_EQ(Siguiente_Numero({"", "x"}), 1);
  EXPECT_EQ(Siguiente_Numero({"2147483646"}), 2147483647);
}

TEST(TextosEstatales, UnNumeroQueNingunEnteroGuardaSeRechaza) {
  // Key cells a tampered or foreign file may bring: refused with an overflow, never turned into
  // another number.
  for (const char* clave :
       {"1e300", "-1e300", "2147483648", "-2147483649", "2147483647", "9223372036854775808"}) {
    // 2147483647 is in the list although a 32-bit integer can hold it: it is the number after it
    // that does not fit.
    SCOPED_TRACE(clave);
    try {
      Siguiente_Numero({"3", QString::fromLatin1(clave)});
      ADD_FAILURE() << "a next number was given";
    } catch (const core::ErrorSistema& e) {
      EXPECT_EQ(e.Number(), 6);
    }
  }
}

TEST(TextosEstatales, CodigoDescripcion) {
  // The cut is made at the first colon and both halves are trimmed, so the comma stays in PR,OA
  // and a second colon stays in the description. Without a colon the description is absent, not
  // empty.
  auto d = Divide_Codigo(" PR,OA : Taller de pintura ");
  EXPECT_EQ(d.codigo, "PR,OA");
  ASSERT_TRUE(d.descripcion);
  EXPECT_EQ(*d.descripcion, "Taller de pintura");
  d = Divide_Codigo("RES-01");
  EXPECT_EQ(d.codigo, "RES-01");
  EXPECT_FALSE(d.descripcion);
  d = Divide_Codigo("OF:a:b");
  EXPECT_EQ(*d.descripcion, "a:b");
}

TEST(TextosEstatales, DireccionIdaYVuelta) {
  Direccion d{"Hidalgo", "12", "", "Centro", "MEXICO", "JALISCO", "Zapopan"};
  const QString texto = Texto_Direccion(d);
  // The empty interior number is left out of the text and reads back as empty.
  EXPECT_EQ(texto, Q("[Calle: Hidalgo][Número exterior: 12][Colonia: Centro][País: MEXICO][Estado: JALISCO]"
                     "[Municipio: Zapopan]"));
  const Direccion leida = Lee_Direccion(texto);
  EXPECT_EQ(leida.calle, "Hidalgo");
  EXPECT_EQ(leida.numeroExterior, "12");
  EXPECT_EQ(leida.numeroInterior, "");
  EXPECT_EQ(leida.municipio, "Zapopan");
  // The municipality is written only along with a state, so clearing the state drops it although
  // its own field is still filled.
  d.estado.clear();
  EXPECT_FALSE(Texto_Direccion(d).contains("Municipio"));
}

// A grid form as the state tables lay it out: 2 heading rows, column 1 the key.
class EdicionEstatalTest : public ::testing::Test {
 protected:
  // Rows 0 and 1 and columns 0 and 1 are fixed, which leaves rows 2 and 3 and columns 2 to 7 for
  // data. The callbacks are made before the editor exists; they capture the fixture and look up
  // its pointer only when called, so that order works.
  void SetUp() override {
    forma = new ui::Forma("frmPrueba");
    grid = new ui::FlexGrid(forma);
    grid->SetRows(4);
    grid->SetCols(8);
    grid->SetFixedRows(2);
    grid->SetFixedCols(2);
    PoliticaEstatal p;
    p.columnasRequeridas = {2, 3, 6};
    p.Agrega_Renglon = [this] { grid->SetRows(grid->Rows() + 1); };
    p.Recarga = [this] { ++recargas; };
    // Enter opens a different text box by column: txtDato on column 6 and txtDato1 on column 7. On
    // other columns it does nothing.
    p.Tecla = [this](int& k) {
      if (k == 13 && grid->Col() == 6) edicion->Abre_Texto(*edicion->txtDato, "C", 20);
      if (k == 13 && grid->Col() == 7) edicion->Abre_Texto(*edicion->txtDato1, "", 20);
    };
    edicion = new EdicionEstatal(*forma, *grid, p);
    forma->Show();
  }
  // Tools that a test builds on the stack refer to this form and are destroyed first, when the
  // test body ends.
  void TearDown() override { delete forma; }

  ui::Forma* forma;
  ui::FlexGrid* grid;
  EdicionEstatal* edicion;
  int recargas = 0;
};

TEST_F(EdicionEstatalTest, LaMarcaDeModificadoQuedaEnLaColumnaCero) {
  grid->SetRow(2);
  grid->SetCol(3);
  edicion->Dibujo_De_Modificado();
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->CellBackColor(), -1);
  grid->SetCol(0);  // raises the cell-entry correction, which moves the cursor to column 2
  // With the signals blocked the correction does not run, so the cursor stays on column 0 and its
  // picture can be read.
  QSignalBlocker b(grid);
  grid->SetCol(0);
  EXPECT_FALSE(grid->CellPicture().isNull());
  grid->SetCol(2);
  EXPECT_TRUE(grid->CellPicture().isNull());
  EXPECT_TRUE(edicion->Modificado());
}

TEST_F(EdicionEstatalTest, EditorNumericoEscribeALaCeldaYEscNoDeshace) {
  grid->SetRow(2);
  grid->SetCol(6);
  grid->SetFocus();
  // A variable, because the policy's callback takes the key by reference; it is sent again below
  // and must still be 13 then.
  int enter = 13;
  emit grid->KeyPress(enter);
  ASSERT_TRUE(edicion->txtDato->isVisible());
  pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  QTest::keyClicks(edicion->txtDato, "12.5");
  EXPECT_EQ(grid->TextMatrix(2, 6), "12.5");
  // A key no number takes is told its reason, and so is each key after it while the text does not
  // read; both stay with what was typed, so the cell never holds another number; Backspace mends
  // it.
  QTest::keyClicks(edicion->txtDato, ".7");
  EXPECT_EQ(grid->TextMatrix(2, 6), "12.5.7");
  // One message is for the second point and one for the 7 after it, since 12.5.7 still does not
  // read as a number.
  ASSERT_EQ(servicio.Mensajes().size(), 2u);
  EXPECT_TRUE(servicio.Mensajes()[0].texto.contains("ya tiene un punto"));
  EXPECT_TRUE(servicio.Mensajes()[1].texto.contains("ya tiene un punto"));
  // Two Backspaces bring 12.5.7 back to 12.5, and the 7 then makes 12.57 without a further
  // message.
  QTest::keyClick(edicion->txtDato, Qt::Key_Backspace);
  QTest::keyClick(edicion->txtDato, Qt::Key_Backspace);
  QTest::keyClicks(edicion->txtDato, "7");
  EXPECT_EQ(grid->TextMatrix(2, 6), "12.57");
  EXPECT_EQ(servicio.Mensajes().size(), 2u);
  // Each keystroke has already written to the cell, so Escape only closes the editor and has
  // nothing to take back.
  QTest::keyClick(edicion->txtDato, Qt::Key_Escape);
  EXPECT_FALSE(edicion->txtDato->isVisible());
  EXPECT_EQ(grid->TextMatrix(2, 6), "12.57");
  EXPECT_TRUE(edicion->Modificado());

  // Opening the other editor on a cell with blanks around its text trims the cell at once.
  grid->SetTextMatrix(2, 7, "  x ");
  grid->SetCol(7);
  emit grid->KeyPress(enter);
  EXPECT_EQ(grid->TextMatrix(2, 7), "x");
  QTest::keyClick(edicion->txtDato1, Qt::Key_Return);
  EXPECT_FALSE(edicion->txtDato1->isVisible());
}

TEST_F(EdicionEstatalTest, RenglonIncompletoYRepetidos) {
  grid->SetTextMatrix(2, 2, "A");
  grid->SetTextMatrix(2, 3, " ");
  // True means that something is missing. A lone blank counts as empty, so column 3 is painted and
  // column 2, with its A, is not.
  EXPECT_TRUE(edicion->Revisa_Renglon_Completo(2));
  grid->SetRow(2);
  grid->SetCol(3);
  EXPECT_EQ(grid->CellBackColor(), 255);
  grid->SetCol(2);
  EXPECT_NE(grid->CellBackColor(), 255);

  // Each key cell compares on its own: split differently between them, the rows differ; in
  // another case, they repeat.
  grid->SetTextMatrix(2, 2, "ab");
  grid->SetTextMatrix(2, 3, "c");
  grid->SetTextMatrix(3, 2, "A");
  grid->SetTextMatrix(3, 3, "BC");
  EXPECT_FALSE(edicion->Verifica_Renglon_Repetido());
  grid->SetTextMatrix(3, 2, "AB");
  grid->SetTextMatrix(3, 3, "C");
  EXPECT_TRUE(edicion->Verifica_Renglon_Repetido());
  grid->SetRow(3);
  grid->SetCol(1);
  EXPECT_EQ(grid->CellBackColor(), 0x80000018L);
  // Column 5 is not among the required columns, yet a difference there is enough for the rows to
  // stop being repeats.
  grid->SetTextMatrix(3, 5, "otro");
  EXPECT_FALSE(edicion->Verifica_Renglon_Repetido());
}

TEST_F(EdicionEstatalTest, AgregarRevisaYAgregaCancelarRecarga) {
  grid->SetRow(3);
  // The empty row 3 is reviewed and painted, but this does not hold back the new row: the count
  // goes from 4 to 5.
  edicion->cmdAgregar_Click();
  EXPECT_EQ(grid->Rows(), 5);
  grid->SetRow(3);
  grid->SetCol(6);
  EXPECT_EQ(grid->CellBackColor(), 255);
  edicion->cmdCancelar_Click();
  EXPECT_EQ(recargas, 1);
}

TEST_F(EdicionEstatalTest, CopiaDeCeldaPorColumnaYDeRenglon) {
  HerramientasEstatal h(*forma, *grid, VarianteHerramientas::Seccion, 0, 5000, 0, 5600);
  h.Prepara_Copia();
  h.fmeTools->show();  // built after the form was shown
  // Keeps the cell-entry correction from moving the cursor, since the tools act on the cell where
  // it stands.
  const QSignalBlocker b(grid);
  grid->SetTextMatrix(2, 3, "uno");
  grid->SetTextMatrix(3, 3, "dos");
  grid->SetRow(2);
  grid->SetCol(3);
  h.imgTool_Click(0);
  grid->SetRow(3);
  // A second copy in the same column replaces the first: the colour leaves row 2 for row 3, and
  // the copy grid notes the source as [3,3] under column 3.
  h.imgTool_Click(0);
  EXPECT_EQ(grid->CellBackColor(), 12640511);
  grid->SetRow(2);
  EXPECT_EQ(grid->CellBackColor(), grid->BackColor());
  EXPECT_EQ(h.mshCopiarPegar->TextMatrix(0, 3), "[3,3]");
  // The cursor is back on row 2, so its "uno" is overwritten with the copied "dos".
  h.imgTool_Click(1);
  EXPECT_EQ(grid->TextMatrix(2, 3), "dos");

  grid->SetTextMatrix(2, 7, "ultima");
  // Tool 3 copies the whole row under the cursor, still row 2, and tool 4 pastes it into row 3.
  h.imgTool_Click(3);
  grid->SetRow(3);
  grid->SetCol(2);
  h.imgTool_Click(4);
  EXPECT_EQ(grid->TextMatrix(3, 3), "dos");
  EXPECT_EQ(grid->TextMatrix(3, 7), "");  // the last column is never copied
}

TEST_F(EdicionEstatalTest, AspectoDeLasImagenesDeComando) {
  HerramientasEstatal h(*forma, *grid, VarianteHerramientas::Seccion, 0, 5000, 0, 5600);
  int corrido = -1;
  // Starts at -1, which is no image's index, so the final 1 proves that the command ran and was
  // given the clicked image.
  h.Comando = [&](int i) { corrido = i; };
  EXPECT_EQ(h.imgComando[0]->Tag(), "");
  h.imgComando_MouseMove(2);
  // Moving onto image 3 also returns image 2 to normal, so the hover look does not stay behind.
  h.imgComando_MouseMove(3);
  EXPECT_EQ(h.imgComando[2]->Tag(), "Normal");
  EXPECT_EQ(h.imgComando[3]->Tag(), "Sobre");
  h.imgComando_MouseDown(1);
  EXPECT_EQ(h.imgComando[1]->Tag(), "Presion");
  h.imgComando_MouseMove(1);  // a pressed image turns to hover as the pointer moves
  EXPECT_EQ(h.imgComando[1]->Tag(), "Sobre");
  h.imgComando_MouseUp(1);
  h.imgComando_Click(1);
  EXPECT_EQ(h.imgComando[1]->Tag(), "Normal");
  EXPECT_EQ(corrido, 1);
  h.Restablece_Comandos();
  EXPECT_EQ(h.imgComando[3]->Tag(), "Normal");
}

}  // namespace
}  // namespace zqv::sec4::estatal
