/*
 * Checks the noise and vibration sources of a report at two levels: the ruido functions called
 * directly on GENEMRUVIBR, and the form driven by emitted key presses and button clicks. Rows
 * built by Fuente go in through either path, and Valor and Filas read the table back with SQL, so
 * a save is judged by what was stored. Everything hangs on the report key in G().gsReporte[0].
 * Form cases call Abre() before touching grid or forma, and queue each answer before the click
 * that raises its question.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmLista2.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/manejo/RegistroManejoRuido.h"
#include "sections/sec4/estatal/manejo/RuidoVibraciones.h"
#include "sections/sec4/estatal/manejo/frmRuidVib1.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/sec4/estatal/FormaEstatalAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;
using ruido::Celdas;

using pruebas::Q;

// Builds a row that Celdas_Faltantes finds complete. An index is the grid column of the same
// number. The flag picks one of two exclusive marks: true fills c[2], stored as "R"; false fills
// c[3], stored as "V".
Celdas Fuente(const char* nombre, bool ruidoMarca = true) {
  Celdas c;
  c[1] = Q(nombre);
  (ruidoMarca ? c[2] : c[3]) = Q("X");
  c[4] = Q("RC");
  c[5] = Q("08:00-18:00");
  c[6] = Q("OT: aislante: doble");
  c[7] = Q("ZH");
  c[8] = Q("68");
  return c;
}

class RuidoVibracionesTest : public pruebas::BaseAbierta {
 protected:
  // A missing row and a NULL column both give a null QVariant, so an isNull() check proves
  // something only beside another check that the row exists.
  QVariant Valor(const QString& campo, int clave = 1) {
    db::Recordset rs = G().gdbBase.OpenRecordset(
        Q("SELECT ") + campo + Q(" FROM GENEMRUVIBR WHERE gnrv_clve_sis = ? AND gnrv_clve = ?"),
        {G().gsReporte[0], clave}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
  int Filas() {
    return Cuenta(Q("SELECT COUNT(*) FROM GENEMRUVIBR WHERE gnrv_clve_sis = ?"), {G().gsReporte[0]});
  }
};

TEST_F(RuidoVibracionesTest, GuardaYLeeLasFuentes) {
  Celdas vib = Fuente("Prensa", false);
  // A code with nothing after its colon is stored with a NULL detail and comes back as plain "OT".
  vib[6] = Q("OT:");
  vib[7] = Q("O'Higgins");  // any text, apostrophes included, goes in as a value
  // The position in the list becomes gnrv_clve: the noise source is 1, the vibration source 2.
  ruido::Guarda_Ruido_Vibraciones(G().gdbBase, G().gsReporte[0], {Fuente(" Compresor "), vib});
  EXPECT_EQ(Valor(Q("gnrv_nomb")).toString(), Q("Compresor"));
  EXPECT_EQ(Valor(Q("gnrv_ruvi")).toString(), Q("R"));
  EXPECT_EQ(Valor(Q("gnrv_cont")).toString(), Q("OT"));
  // Only the first colon splits code from detail: "OT: aislante: doble" gives "OT" and "aislante:
  // doble", and is read back without the blank after the code.
  EXPECT_EQ(Valor(Q("gnrv_otro_cont")).toString(), Q("aislante: doble"));
  EXPECT_TRUE(Valor(Q("gnrv_limp_vibr")).isNull());
  EXPECT_EQ(Valor(Q("gnrv_ruvi"), 2).toString(), Q("V"));
  EXPECT_TRUE(Valor(Q("gnrv_otro_cont"), 2).isNull());
  EXPECT_EQ(Valor(Q("gnrv_zona"), 2).toString(), Q("O'Higgins"));
  const QList<Celdas> leidas = ruido::Lee_Ruido_Vibraciones(G().gdbBase, G().gsReporte[0]);
  ASSERT_EQ(leidas.size(), 2);
  EXPECT_EQ(leidas[0][2], Q("X"));
  EXPECT_EQ(leidas[0][3], QString());
  EXPECT_EQ(leidas[0][6], Q("OT:aislante: doble"));
  EXPECT_EQ(leidas[1][3], Q("X"));
  EXPECT_EQ(leidas[1][6], Q("OT"));
}

TEST_F(RuidoVibracionesTest, UnaFallaConservaLasFuentesGuardadas) {
  ruido::Guarda_Ruido_Vibraciones(G().gdbBase, G().gsReporte[0], {Fuente("A"), Fuente("B")});
  Celdas larga = Fuente("C");
  larga[13] = QString(300, QLatin1Char('x'));  // wider than the column: the engine refuses it
  // "Z" is valid and comes before the refused row, so a save that was not undone as a whole would
  // lose "A" and "B" or leave "Z" behind.
  EXPECT_ANY_THROW(ruido::Guarda_Ruido_Vibraciones(G().gdbBase, G().gsReporte[0], {Fuente("Z"), larga}));
  EXPECT_EQ(Filas(), 2);
  EXPECT_EQ(Valor(Q("gnrv_nomb"), 2).toString(), Q("B"));
}

TEST_F(RuidoVibracionesTest, CeldasFaltantesYClave) {
  Celdas c = Fuente("A");
  EXPECT_TRUE(ruido::Celdas_Faltantes(c).isEmpty());
  c[2].clear();
  // With neither mark present both columns are reported, since either one would complete the row.
  EXPECT_EQ(ruido::Celdas_Faltantes(c), (QList<int>{2, 3}));
  // A lower-case "v" is enough to satisfy the pair, while a cell holding just blanks still counts
  // as missing.
  c[3] = Q("v");
  c[5] = Q("  ");
  EXPECT_EQ(ruido::Celdas_Faltantes(c), (QList<int>{5}));
}

class frmRuidVib1Test : public FormaEstatalAbierta<frmRuidVib1, RuidoVibracionesTest> {
 protected:
  frmRuidVib1Test()
      : FormaEstatalAbierta(Q("frmRuidVib1"), Registra_Formas_Manejo_Ruido, {Q("frmRuidVib1")}) {}
  // Writes the cells directly, without key presses, so the editors and their rules on typed text
  // take no part.
  void Pon(int fila, const Celdas& c) {
    for (int k = 1; k < ruido::kColumnas; ++k) grid->SetTextMatrix(fila, k, c[k]);
  }
  void Tecla(int fila, int columna, int tecla) {
    grid->SetRow(fila);
    grid->SetCol(columna);
    emit grid->KeyPress(tecla);
  }
};

TEST_F(frmRuidVib1Test, GuardaRenumeraYRecarga) {
  ruido::Guarda_Ruido_Vibraciones(G().gdbBase, G().gsReporte[0], {Fuente("A"), Fuente("B"), Fuente("C")});
  Abre();
  // Two heading rows plus three sources: the source numbered k sits in row k + 1, so row 3 is "B".
  ASSERT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->TextMatrix(3, 1), Q("B"));
  grid->SetRow(3);
  ui_.EsperaMensaje(Q("Se eliminará el renglon"), ui::vbYes);
  forma->cmdEliminar->Click();
  forma->cmdAgregar->Click();  // left empty: dropped after the question
  ui_.EsperaMensaje(Q("datos faltantes"), ui::vbYes);
  forma->cmdGuardar->Click();
  EXPECT_EQ(Filas(), 2);
  // "C" was number 3 and closes the gap left by "B".
  EXPECT_EQ(Valor(Q("gnrv_nomb"), 2).toString(), Q("C"));
  Cierra();
  Abre();
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 1), Q("C"));
  EXPECT_FALSE(forma->Modificado());
}

TEST_F(frmRuidVib1Test, RepetidosOIncompletosNoSeGuardan) {
  Abre();
  Pon(2, Fuente("Compresor"));
  forma->cmdAgregar->Click();
  Pon(3, Fuente("COMPRESOR"));
  // Names are compared without regard to case, and both rows carry the noise mark.
  ui_.EsperaMensaje(Q("Datos repetidos"));
  forma->cmdGuardar->Click();
  EXPECT_EQ(Filas(), 0);
  EXPECT_EQ(grid->TextMatrix(3, 1), Q("COMPRESOR"));
  Pon(3, Celdas{});
  // Answering No stops the whole save: the complete row 2 is not stored either.
  ui_.EsperaMensaje(Q("datos faltantes"), ui::vbNo);
  forma->cmdGuardar->Click();
  EXPECT_EQ(Filas(), 0);
  grid->SetRow(3);
  grid->SetCol(1);
  EXPECT_EQ(grid->CellBackColor(), 255);
}

// A source that makes both noise and vibration takes one row of each; both are stored and come
// back after reopening.
TEST_F(frmRuidVib1Test, UnaFuenteDeRuidoYDeVibracionSeGuardaEnDosRenglones) {
  Abre();
  Pon(2, Fuente("MOTOR", true));
  forma->cmdAgregar->Click();
  Pon(3, Fuente("MOTOR", false));
  forma->cmdGuardar->Click();
  // No message was scripted, so the same name under different marks must not count as repeated.
  EXPECT_EQ(ui_.Pendientes(), 0);
  ASSERT_EQ(Filas(), 2);
  EXPECT_EQ(Valor(Q("gnrv_ruvi"), 1).toString(), Q("R"));
  EXPECT_EQ(Valor(Q("gnrv_ruvi"), 2).toString(), Q("V"));
  Cierra();
  Abre();
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(2, 2), Q("X"));
  EXPECT_EQ(grid->TextMatrix(3, 3), Q("X"));
}

TEST_F(frmRuidVib1Test, EditorDeTextoYMarcasExcluyentes) {
  Abre();
  grid->SetTextMatrix(2, 1, Q("Bomba"));
  Tecla(2, 1, 'b');
  ui::TextBox* caja = forma->txtDato1;
  ASSERT_TRUE(caja->isVisible());
  EXPECT_EQ(grid->TextMatrix(2, 1), Q("b"));  // the key replaces the old name, in its own case
  QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_Ntilde, QChar(0xF1), Qt::NoModifier);
  // Comma, parenthesis and apostrophe are dropped: "b", then "ñ", then "5" leave "bñ5".
  QTest::keyClicks(caja, Q(",('5"));
  EXPECT_EQ(grid->TextMatrix(2, 1), Q("bñ5"));
  // Each accepted key is already in the cell, so Escape closes the box without undoing anything.
  QTest::keyClick(caja, Qt::Key_Escape);
  EXPECT_FALSE(caja->isVisible());
  EXPECT_EQ(grid->TextMatrix(2, 1), Q("bñ5"));
  EXPECT_TRUE(forma->Modificado());

  // A mark cell takes only "X" and says so; a refused key marks nothing and clears nothing.
  grid->SetTextMatrix(2, 3, Q("X"));
  // Messages are tolerated here so that the loop can count exactly one per refused key.
  ui_.ToleraMensajes(true);
  for (int k : {'S', 'N', 'r'}) {
    const size_t antes = ui_.Mensajes().size();
    Tecla(2, 2, k);
    EXPECT_EQ(grid->TextMatrix(2, 2), QString()) << k;
    EXPECT_EQ(grid->TextMatrix(2, 3), Q("X")) << k;
    ASSERT_EQ(ui_.Mensajes().size(), antes + 1) << k;
    EXPECT_EQ(ui_.Mensajes().back().texto, Q("Marque con X.")) << k;
  }
  Tecla(2, 2, 'x');
  EXPECT_EQ(grid->TextMatrix(2, 2), Q("x"));
  // An accepted mark clears the opposite one; the refused keys above left it alone.
  EXPECT_EQ(grid->TextMatrix(2, 3), QString());
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(grid->Col(), 3);
  int tecla = ui::vbKeyReturn;
  emit grid->KeyPress(tecla);
  // The "a" is refused and the "x" taken, which moves the mark back to column 3.
  QTest::keyClicks(caja, Q("ax"));
  EXPECT_EQ(grid->TextMatrix(2, 3), Q("x"));
  EXPECT_EQ(grid->TextMatrix(2, 2), QString());

  // A blank opens no editor; an accented capital opens it as any letter does (its own rules then
  // take the key or say why not), and so do a point and a sign, as the first character typed.
  caja->hide();
  Tecla(2, 5, 32);
  EXPECT_FALSE(caja->isVisible());
  Tecla(2, 5, 0xC1);
  EXPECT_TRUE(caja->isVisible());
  caja->hide();
  Tecla(2, 5, '.');
  EXPECT_TRUE(caja->isVisible());
  EXPECT_EQ(grid->TextMatrix(2, 5), Q("."));
}

TEST_F(frmRuidVib1Test, EnterEnLaUltimaColumnaAgregaRenglon) {
  Abre();
  Tecla(2, 13, 'a');
  // Return in the last column appends a row and goes to its first cell, and the row left behind
  // gets its missing cells coloured.
  QTest::keyClick(forma->txtDato1, Qt::Key_Return);
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 1);
  grid->SetRow(2);
  grid->SetCol(4);
  EXPECT_EQ(grid->CellBackColor(), 255);
}

TEST_F(frmRuidVib1Test, ListaDeTiposYDialogosDeCatalogo) {
  Abre();
  grid->SetTextMatrix(2, 4, Q("RI"));
  Tecla(2, 4, ui::vbKeyReturn);
  ui::ListBox* lista = forma->lstTipoRuido;
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->ListIndex(), 1);
  // Choosing an entry writes the cell at once; the list stays open until Return closes it and
  // moves to the next column.
  lista->SetListIndex(2);
  EXPECT_EQ(grid->TextMatrix(2, 4), Q("RC"));
  int tecla = ui::vbKeyReturn;
  emit lista->KeyPress(tecla);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(grid->Col(), 5);

  Tecla(2, 6, 'o');
  ASSERT_TRUE(forma->Dialogo_Columna(6));
  EXPECT_TRUE(forma->Dialogo_Columna(6)->isVisible());
  EXPECT_EQ(G().gsSeleccion[1], Q("frmRuidVib1"));
  // Column 7 was never asked to open its dialog, so there is none to return.
  EXPECT_FALSE(forma->Dialogo_Columna(7));
}

}  // namespace
}  // namespace zqv::sec4
