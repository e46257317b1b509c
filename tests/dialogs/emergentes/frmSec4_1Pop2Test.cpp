#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "core/Globales.h"
#include "dialogs/emergentes/frmSec4_1Pop2.h"
#include "tests/dialogs/emergentes/EditorSobreOrigen.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;
namespace ui = zqv::ui;
namespace core = zqv::core;

namespace {

using zqv::pruebas::Q;

// A transfer grid's window: nine columns, the edited row 3.
class EditorTransferencia : public zqv::pruebas::EditorSobreOrigen<frmSec4_1Pop2> {
 protected:
  void SetUp() override {
    EditorSobreOrigen::SetUp();
    core::G().gnAnioReporte = 2012;
    origen = new ui::Forma(Q("frmSec4_1B"));
    origen->resize(1000, 600);
    grid = new ui::FlexGrid(origen);
    grid->setObjectName(Q("mshGrid"));
    grid->Move(120, 600, 13000, 5000);
    grid->SetRows(6);
    grid->SetCols(9);
    for (int c = 0; c < 9; ++c) grid->SetColWidth(c, 1300);
    grid->SetRow(3);
    origen->Show();
  }
  frmSec4_1Pop2* Abre(int columna) {
    grid->SetCol(columna);
    editor = new frmSec4_1Pop2;
    vigia.activa = editor;
    editor->PopupNow(*origen, *grid, 0);
    return editor;
  }
  void Cantidades(const QString& cant, const QString& unid, const QString& anio) {
    grid->SetTextMatrix(3, 2, cant);
    grid->SetTextMatrix(3, 3, unid);
    grid->SetTextMatrix(3, 4, anio);
  }
  // A key typed on the small grid's cell (fila, columna).
  void Teclea(int fila, int columna, const QString& texto) {
    editor->mshTra->SetRow(fila);
    editor->mshTra->SetCol(columna);
    QTest::keyClicks(editor->mshTra, texto.left(1));
    ui::TextBox* caja = columna == 0 ? editor->txtCant : editor->txtAnio;
    if (texto.size() > 1) QTest::keyClicks(caja, texto.mid(1));
  }
  QString Celda(int c) const { return grid->TextMatrix(3, c); }
};

TEST_F(EditorTransferencia, LeeLasListasYReescribeCadaCambio) {
  Cantidades(Q("[Cant1:5] [Cant2:7] "), Q("[Unid1:kg] [Unid2:ton] "), Q("[Año1:2010] [Año2:2011] "));
  Abre(3);
  ASSERT_FALSE(editor->fmeTransfer->isHidden());
  EXPECT_TRUE(editor->fmeNomNumAuto->isHidden());
  ASSERT_EQ(editor->mshTra->Rows(), 3);
  EXPECT_EQ(editor->mshTra->TextMatrix(2, 0), "7");
  EXPECT_EQ(editor->mshTra->TextMatrix(2, 1), "ton");
  EXPECT_EQ(editor->mshTra->TextMatrix(1, 2), "2010");
  // A typed digit replaces the value, and the whole list is written back at once.
  Teclea(1, 0, Q("9"));
  EXPECT_EQ(Celda(2), Q("[Cant1:9] [Cant2:7] "));
  // Not a number: the key says why and stays, in the box and in the cell, so the save refuses
  // the whole text rather than keep another number; Backspace mends it.
  servicio.EsperaMensaje(Q("ya tiene un punto"));
  QTest::keyClicks(editor->txtCant, Q(".."));
  EXPECT_EQ(editor->txtCant->Text(), "9..");
  EXPECT_EQ(Celda(2), Q("[Cant1:9..] [Cant2:7] "));
  QTest::keyClick(editor->txtCant, Qt::Key_Backspace);
  EXPECT_EQ(Celda(2), Q("[Cant1:9.] [Cant2:7] "));
  // Erased, the box gives the cell back the value it had, never a part of what was typed.
  QTest::keyClick(editor->txtCant, Qt::Key_Backspace);
  QTest::keyClick(editor->txtCant, Qt::Key_Backspace);
  EXPECT_EQ(Celda(2), Q("[Cant1:5] [Cant2:7] "));
  // ".5" keeps its point, "7,500" is read as 7500 and the letter of "1e3" is told it is no number
  // and never goes in.
  for (const auto& [teclas, celda] : {std::pair{".5", "[Cant1:.5] [Cant2:7] "},
                                      std::pair{"7,500", "[Cant1:7500] [Cant2:7] "}}) {
    Teclea(1, 0, Q(teclas));
    EXPECT_EQ(Celda(2), Q(celda)) << teclas;
  }
  servicio.EsperaMensaje(Q("solo admite números"));
  Teclea(1, 0, Q("1e3"));
  EXPECT_EQ(Celda(2), Q("[Cant1:13] [Cant2:7] "));
  Teclea(1, 0, Q("9"));
  // Choosing a unit writes the units cell.
  editor->mshTra->SetRow(2);
  editor->mshTra->SetCol(1);
  QTest::keyClick(editor->mshTra, Qt::Key_Return);
  ASSERT_FALSE(editor->cboUnid->isHidden());
  EXPECT_EQ(editor->cboUnid->Text().left(3), "ton");
  editor->cboUnid->SetListIndex(0);
  EXPECT_EQ(Celda(3), Q("[Unid1:kg] [Unid2:kg] "));
}

TEST_F(EditorTransferencia, AnioFueraDelReporteSeRechaza) {
  Cantidades(Q("[Cant1:5] [Cant2:7] "), Q("[Unid1:kg] [Unid2:ton] "), Q("[Año1:2010] [Año2:2011] "));
  Abre(4);
  // While the year is being typed the cell keeps the stored one; the fourth digit is refused and
  // the stored year stays.
  Teclea(1, 2, Q("200"));
  EXPECT_EQ(editor->txtAnio->Text(), "200");
  EXPECT_EQ(editor->mshTra->TextMatrix(1, 2), "2010");
  EXPECT_EQ(Celda(4), Q("[Año1:2010] [Año2:2011] "));
  servicio.EsperaMensaje(Q("El año debe ser igual o menor al año de generación"));
  QTest::keyClicks(editor->txtAnio, Q("6"));
  EXPECT_EQ(editor->txtAnio->Text(), "");
  EXPECT_EQ(Celda(4), Q("[Año1:2010] [Año2:2011] "));
  QTest::keyClicks(editor->txtAnio, Q("2008"));
  EXPECT_EQ(Celda(4), Q("[Año1:2008] [Año2:2011] "));
  // The same year in two rows cannot be stored: the cell empties.
  QTest::keyClick(editor->txtAnio, Qt::Key_Escape);
  Teclea(2, 2, Q("2008"));
  EXPECT_EQ(Celda(4), QString());
}

TEST_F(EditorTransferencia, QuitarRenglonRenumera) {
  Cantidades(Q("[Cant1:1] [Cant2:2] [Cant3:3] "), Q("[Unid1:kg] [Unid2:kg] [Unid3:ton] "),
             Q("[Año1:2010] [Año2:2011] [Año3:2012] "));
  Abre(2);
  editor->mshTra->SetRow(2);
  editor->cmdComando_Click(1);
  EXPECT_EQ(Celda(2), Q("[Cant1:1] [Cant2:3]"));
  EXPECT_EQ(Celda(3), Q("[Unid1:kg] [Unid2:ton]"));
  EXPECT_EQ(Celda(4), Q("[Año1:2010] [Año2:2012]"));
  // The last row stays.
  editor->cmdComando_Click(1);
  editor->cmdComando_Click(1);
  EXPECT_EQ(editor->mshTra->Rows(), 2);
  // "+" appends a row, then moves to the empty one instead of adding another.
  editor->cmdComando_Click(0);
  EXPECT_EQ(editor->mshTra->Rows(), 3);
  editor->cmdComando_Click(0);
  EXPECT_EQ(editor->mshTra->Rows(), 3);
  EXPECT_EQ(editor->mshTra->Row(), 2);
}

TEST_F(EditorTransferencia, NombreYNumeroDelTransportista) {
  grid->SetTextMatrix(3, 7, Q("[Número: B-2][Nombre: Fletes]"));
  Abre(7);
  ASSERT_FALSE(editor->fmeNomNumAuto->isHidden());
  EXPECT_TRUE(editor->fmeTransfer->isHidden());
  EXPECT_EQ(editor->lblNomAut[0]->text(), Q("Nombre del transportista"));
  EXPECT_EQ(editor->fmeNomNumAuto->BackColor(), 239L | (239L << 8) | (239L << 16));
  EXPECT_EQ(editor->txtNAut[0]->Text(), "Fletes");
  EXPECT_EQ(editor->txtNAut[1]->Text(), "B-2");
  // Opening wrote nothing.
  EXPECT_EQ(Celda(7), Q("[Número: B-2][Nombre: Fletes]"));
  editor->txtNAut[1]->SetText(QString());
  EXPECT_EQ(Celda(7), Q("[Nombre: Fletes]"));
  editor->txtNAut[1]->SetText(Q("C-3"));
  QTest::keyClick(editor->txtNAut[1], Qt::Key_Return);
  EXPECT_EQ(Celda(7), Q("[Nombre: Fletes][Número: C-3]"));
  EXPECT_EQ(grid->Col(), 8);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(editor.isNull());
  // The panel's close button closes where it is, the cell keeping what was typed.
  grid->SetCol(7);
  Abre(7);
  editor->txtNAut[1]->SetText(Q("D-4"));
  QTest::mouseClick(editor->cmdCerrarGeb, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(editor.isNull());
  EXPECT_EQ(Celda(7), Q("[Nombre: Fletes][Número: D-4]"));
  EXPECT_EQ(grid->Col(), 7);
}

TEST_F(EditorTransferencia, EmpresaConEstadoYMunicipio) {
  grid->SetTextMatrix(
      3, 8,
      Q("[Nombre: Recicla][Número: E-9][Domicilio: Calle 1][País: MEXICO][Estado: AGUASCALIENTES]"
        "[Municipio: Aguascalientes]"));
  Abre(8);
  ASSERT_FALSE(editor->fmeEmpresa->isHidden());
  EXPECT_EQ(editor->cboEmpresa[0]->Text(), "AGUASCALIENTES");
  EXPECT_EQ(editor->cboEmpresa[1]->Text(), "Aguascalientes");
  EXPECT_EQ(editor->txtEmpresa[3]->Text(), "MEXICO");
  editor->txtEmpresa[2]->SetText(Q("Calle 2"));
  EXPECT_EQ(Celda(8), Q("[Nombre: Recicla] [Número: E-9] [Domicilio: Calle 2] [Estado: AGUASCALIENTES] "
                        "[Municipio: Aguascalientes] [País: MEXICO]"));
  // Another state writes at once with the former municipality, then empties the list.
  editor->cboEmpresa[0]->SetListIndex(1);
  EXPECT_TRUE(Celda(8).contains(Q("[Municipio: Aguascalientes]")));
  EXPECT_GT(editor->cboEmpresa[1]->ListCount(), 0);
  EXPECT_EQ(editor->cboEmpresa[1]->ListIndex(), -1);
}

}  // namespace
