#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmSec4_2Pop6.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/tabla43/ManejoModalidad.h"
#include "sections/sec4/tabla43/RegistroTabla43.h"
#include "sections/sec4/tabla43/UnidadCelda.h"
#include "sections/sec4/tabla43/frmTabla4_3.h"
#include "sections/sec4/tabla43/frmTabla4_3Pop.h"
#include "sections/sec4/tabla43/frmTabla4_5.h"
#include "sections/sec4/tabla43/frmTabla4_5Pop.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/sec4/tabla43/TablaAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;

using pruebas::Q;

void Libera() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class EdicionTabla43Test : public TablaAbierta<frmTabla4_3> {
 protected:
  EdicionTabla43Test() : TablaAbierta(QStringLiteral("frmTabla4_3")) {}
  // Types `tecla` on cell (fila, columna) of the grid.
  void Teclea(int fila, int columna, int tecla) {
    grid->SetRow(fila);
    grid->SetCol(columna);
    emit grid->KeyPress(tecla);
  }
  frmTabla4_3Pop* Editor() { return forma->findChild<frmTabla4_3Pop*>(); }
};

TEST_F(EdicionTabla43Test, LasMarcasSeAlternanYSoloAbrenConLetrasOtras) {
  Teclea(3, 4, ' ');
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("X"));
  Teclea(3, 4, 'x');
  EXPECT_TRUE(grid->TextMatrix(3, 4).isEmpty());
  Teclea(3, 13, 'm');
  EXPECT_EQ(grid->TextMatrix(3, 13), Q("M"));
  Teclea(3, 13, 'X');
  EXPECT_TRUE(grid->TextMatrix(3, 13).isEmpty());
  // m marks nothing outside the mixture column and says what the cell takes; the blank opens no
  // pop-up editor.
  ui_.ToleraMensajes(true);
  Teclea(3, 5, 'm');
  EXPECT_EQ(ui_.Mensajes().back().texto, Q("Marque con X."));
  Teclea(3, 2, ' ');
  EXPECT_TRUE(grid->TextMatrix(3, 5).isEmpty());
  EXPECT_FALSE(Editor());
  // Another letter opens the one-character box, which takes only the mark and says so.
  const size_t antes = ui_.Mensajes().size();
  Teclea(3, 6, 'q');
  ui::TextBox* caja = forma->Edicion->txtDato;
  ASSERT_TRUE(caja->isVisible());
  QTest::keyClicks(caja, Q("sx"));
  EXPECT_EQ(grid->TextMatrix(3, 6), Q("X"));
  EXPECT_EQ(ui_.Mensajes().size(), antes + 2);
  QTest::keyClick(caja, Qt::Key_Escape);
  EXPECT_FALSE(caja->isVisible());
  // The modality column opens nothing on the collection tab.
  Teclea(3, 15, ui::vbKeyReturn);
  EXPECT_FALSE(dialogos::frmSec4_2Pop6::Actual() && dialogos::frmSec4_2Pop6::Actual()->isVisible());
}

TEST_F(EdicionTabla43Test, ElNavegadorYLasModalidadesSeAbrenDesdeSusColumnas) {
  Teclea(3, 3, 'a');
  QPointer<ui::Forma> navegador = ui::Forms::Busca(Q("frmCatNOM052"));
  ASSERT_TRUE(navegador);
  EXPECT_TRUE(navegador->isVisible());
  navegador->Unload();
  forma->imgTab[2]->Click();
  Teclea(3, 15, ui::vbKeyReturn);
  ASSERT_TRUE(dialogos::frmSec4_2Pop6::Actual());
  EXPECT_TRUE(dialogos::frmSec4_2Pop6::Actual()->isVisible());
  dialogos::frmSec4_2Pop6::Actual()->Hide();
}

TEST_F(EdicionTabla43Test, ElEditorDeIdentificacionEscribeCadaCambio) {
  grid->SetTextMatrix(3, 2, Q("[NRA: B2][nrg: z]"));
  Teclea(3, 2, 'a');
  frmTabla4_3Pop* editor = Editor();
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->fmeTipoID->isVisible());
  // A label in other case is not read; the key that opened the editor is the first character of
  // its first field.
  EXPECT_EQ(editor->txtTipoID[0]->Text(), Q("a"));
  EXPECT_EQ(editor->txtTipoID[1]->Text(), Q("B2"));
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[NRG: a][NRA: B2]"));
  // A key the field does not take is refused with what it takes, never dropped without a word.
  ui_.EsperaMensaje(Q("solo admite letras (de la A a la Z y la Ñ, sin acentos), números y los signos"));
  QTest::keyClicks(editor->txtTipoID[0], Q("g'1"));
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[NRG: ag1][NRA: B2]"));
  editor->txtTipoID[1]->SetText(QString());
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[NRG: ag1]"));
  // Enter walks the fields; on the last one it closes and moves to the waste column.
  for (int i = 0; i < 3; ++i) QTest::keyClick(editor->txtTipoID[i], Qt::Key_Return);
  Libera();
  EXPECT_FALSE(Editor());
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[NRG: ag1]"));
}

TEST_F(EdicionTabla43Test, ElEditorDeNombreYNumeroLeeYRecompone) {
  struct Caso {
    const char* celda;
    const char* nombre;
    const char* numero;
  };
  const std::vector<Caso> casos = {
      {"[Número: 7][Nombre: X]", "X", "7"},
      {"[Nombre: A][Otro: B]", "B", ""},
      {"[Nombre: A", "", ""},
      {"", "", ""},
  };
  for (const Caso& caso : casos) {
    grid->SetTextMatrix(3, 14, Q(caso.celda));
    Teclea(3, 14, ui::vbKeyReturn);
    frmTabla4_3Pop* editor = Editor();
    ASSERT_TRUE(editor) << caso.celda;
    EXPECT_EQ(editor->fmeNomNumAuto->Caption(), Q("Nombre y número de autorización del transportista"));
    EXPECT_EQ(editor->txtNAut[0]->Text(), Q(caso.nombre)) << caso.celda;
    EXPECT_EQ(editor->txtNAut[1]->Text(), Q(caso.numero)) << caso.celda;
    editor->Done();
    Libera();
  }
  // Any change recomposes the cell in its own order; the key that opened the editor is typed over
  // the name, as over any cell; Esc keeps what was typed.
  grid->SetTextMatrix(3, 18, Q("[Número: 7][Nombre: X]"));
  Teclea(3, 18, 'k');
  frmTabla4_3Pop* editor = Editor();
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor->txtNAut[0], Q("Y"));
  EXPECT_EQ(grid->TextMatrix(3, 18), Q("[Nombre: kY][Número: 7]"));
  QTest::keyClick(editor->txtNAut[0], Qt::Key_Escape);
  Libera();
  EXPECT_FALSE(Editor());
  EXPECT_EQ(grid->TextMatrix(3, 18), Q("[Nombre: kY][Número: 7]"));
  // Enter on the number moves to the next cell: the key column after the destination.
  Teclea(3, 18, ui::vbKeyReturn);
  ASSERT_TRUE(Editor());
  QTest::keyClick(Editor()->txtNAut[1], Qt::Key_Return);
  Libera();
  EXPECT_EQ(grid->Col(), 19);
}

TEST_F(EdicionTabla43Test, ElEditorSeCierraConSuForma) {
  Teclea(3, 2, ui::vbKeyReturn);
  QPointer<frmTabla4_3Pop> editor = Editor();
  ASSERT_TRUE(editor);
  forma->Unload();
  Libera();
  EXPECT_FALSE(editor);
}

TEST_F(EdicionTabla43Test, LaUnidadSeEligeSobreLaCelda) {
  grid->SetTextMatrix(3, 17, Q("kg"));
  Teclea(3, 17, 'k');
  ui::ComboBox* lista = forma->Unidad->cboCATUNID;
  ASSERT_TRUE(lista->isVisible());
  ASSERT_GE(lista->ListIndex(), 0);
  EXPECT_TRUE(lista->Text().startsWith(Q("kg ")));
  EXPECT_EQ(grid->TextMatrix(3, 17), Q("kg"));
  const int otra = lista->ListIndex() == 0 ? 1 : 0;
  lista->SetListIndex(otra);
  const QString abreviatura = lista->List(otra).section(QLatin1Char(' '), 0, 0);
  EXPECT_EQ(grid->TextMatrix(3, 17), abreviatura);  // only the abbreviation reaches the cell
  int tecla = ui::vbKeyReturn;
  emit lista->KeyPress(tecla);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(grid->Col(), 18);
  EXPECT_EQ(grid->TextMatrix(3, 17), abreviatura);
}

class HerramientasTabla43Test : public EdicionTabla43Test {
 protected:
  QList<int> Claves() {
    QList<int> claves;
    db::Recordset rs = G().gdbBase.OpenRecordset(Q("SELECT manr_clve FROM MANRP WHERE manr_clve_sis = ? AND "
                                                   "manr_empr_moma = 'RET' ORDER BY manr_clve"),
                                                 {G().gsReporte[0]}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) claves << rs.Fields(0).Value().toInt();
    return claves;
  }
  void Completa(int fila, const QString& id) {
    grid->SetTextMatrix(fila, 2, id);
    grid->SetTextMatrix(fila, 3, Q("O: Otro residuo"));
    grid->SetTextMatrix(fila, 4, Q("X"));
    grid->SetTextMatrix(fila, 16, Q("3"));
    grid->SetTextMatrix(fila, 17, Q("kg"));
  }
  // Runs tool `i` by its shortcut on the grid's current cell.
  void Atajo(char letra) {
    int codigo = letra;
    emit grid->KeyUp(codigo, ui::vbCtrlMask);
  }
};

TEST_F(HerramientasTabla43Test, UnRenglonPegadoTomaUnaClaveQueNingunoTiene) {
  Inserta(Q("INSERT OR REPLACE INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat) VALUES ('O', 'Otros', '1')"),
          {});
  ui_.ToleraMensajes(true);
  forma->txtNumAuto->SetText(Q("AUT-1"));
  Completa(3, Q("[NRG: A]"));
  forma->cmdGuardar->Click();  // stored with key 2
  ASSERT_EQ(Claves(), (QList<int>{2}));
  // A row shown with key 7 (stored elsewhere) and a stored maximum of 2: the paste gives 8.
  forma->cmdAgregar->Click();
  Completa(4, Q("[NRG: B]"));
  grid->SetTextMatrix(4, 19, Q("7"));
  grid->SetRow(3);
  grid->SetCol(2);
  Atajo('R');
  EXPECT_EQ(grid->CellBackColor(), 3398397);
  forma->cmdAgregar->Click();
  Atajo('W');
  EXPECT_EQ(grid->TextMatrix(5, 2), Q("[NRG: A]"));
  EXPECT_EQ(grid->TextMatrix(5, 19), Q("8"));
  // A new row saved with them takes a key past the pasted one: none is written twice.
  grid->SetTextMatrix(5, 2, Q("[NRG: C]"));
  forma->cmdAgregar->Click();
  Completa(6, Q("[NRG: D]"));
  forma->cmdGuardar->Click();
  EXPECT_EQ(Claves(), (QList<int>{2, 7, 8, 9}));
}

TEST_F(HerramientasTabla43Test, MarcarYPegarCeldasPorColumna) {
  grid->SetTextMatrix(3, 2, Q("[NRG: A]"));
  grid->SetRow(3);
  grid->SetCol(2);
  // Paste and unmark are refused until something is marked.
  Atajo('V');
  EXPECT_FALSE(forma->Edicion->imgTool[1]->Visible());
  Atajo('C');
  EXPECT_EQ(grid->CellBackColor(), 12640511);
  forma->cmdAgregar->Click();
  grid->SetCol(2);
  Atajo('V');
  EXPECT_EQ(grid->TextMatrix(4, 2), Q("[NRG: A]"));
  grid->SetCol(3);  // no cell of this column was marked
  Atajo('V');
  EXPECT_TRUE(grid->TextMatrix(4, 3).isEmpty());
}

TEST_F(HerramientasTabla43Test, ElMenuCopiaYGuarda) {
  grid->SetTextMatrix(3, 2, Q("[NRG: A]"));
  grid->SetRow(3);
  grid->SetCol(2);
  ui_.EsperaMenu(7);  // "Copiar celda"
  emit grid->MouseUp(ui::vbRightButton, 0, 0, 0);
  EXPECT_EQ(ui_.TextoPortapapeles(), Q("[NRG: A]"));
  ASSERT_FALSE(ui_.Menus().empty());
  EXPECT_EQ(ui_.Menus().back().mid(12), (QStringList{Q("Guardar"), Q("Nuevo")}));
  ui_.EsperaMenu(13);  // "Nuevo"
  emit grid->MouseUp(ui::vbRightButton, 0, 0, 0);
  EXPECT_EQ(grid->Rows(), 5);
}

class EdicionTabla45Test : public TablaAbierta<frmTabla4_5> {
 protected:
  EdicionTabla45Test() : TablaAbierta(QStringLiteral("frmTabla4_5")) {}
  frmTabla4_5Pop* Abre(int columna, const QString& celda) {
    if (auto* anterior = forma->findChild<frmTabla4_5Pop*>()) {
      anterior->Done();
      Libera();
    }
    grid->SetTextMatrix(3, columna, celda);
    grid->SetRow(3);
    grid->SetCol(columna);
    int tecla = ui::vbKeyReturn;
    emit grid->KeyPress(tecla);
    return forma->findChild<frmTabla4_5Pop*>();
  }
};

TEST_F(EdicionTabla45Test, LaClaveDelSueloLlevaSuDescripcionSoloConR1) {
  for (const char* fila : {"('S1', 'Suelo arcilloso')", "('R1', 'Otro suelo')"})
    Inserta(Q("INSERT OR REPLACE INTO CATCLSUET (ctcs_clve, ctcs_desc) VALUES ") + Q(fila), {});
  frmTabla4_5Pop* editor = Abre(4, Q("R1:arcilla"));
  ASSERT_TRUE(editor);
  ASSERT_TRUE(editor->fmeClveSuel->isVisible());
  EXPECT_TRUE(editor->cboClveSuelo->Text().startsWith(Q("R1 ")));
  EXPECT_EQ(editor->txtOtroSuelo->Text(), Q("arcilla"));
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("R1:arcilla"));
  editor->txtOtroSuelo->SetText(Q("arcilla roja"));
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("R1: arcilla roja"));
  // Another key drops the description and stays chosen.
  int otra = -1;
  for (int i = 0; i < editor->cboClveSuelo->ListCount() && otra < 0; ++i)
    if (!editor->cboClveSuelo->List(i).startsWith(Q("R1 "))) otra = i;
  ASSERT_GE(otra, 0);
  editor->cboClveSuelo->SetListIndex(otra);
  const QString clave = editor->cboClveSuelo->List(otra).section(QLatin1Char(' '), 0, 0);
  EXPECT_EQ(grid->TextMatrix(3, 4), clave);
  EXPECT_TRUE(editor->txtOtroSuelo->Text().isEmpty());
  EXPECT_EQ(editor->cboClveSuelo->ListIndex(), otra);
  // Typing a description switches to R1; emptying it leaves no key and an empty cell.
  editor->txtOtroSuelo->SetText(Q("grava"));
  EXPECT_EQ(grid->TextMatrix(3, 4), Q("R1: grava"));
  editor->txtOtroSuelo->SetText(QString());
  EXPECT_EQ(editor->cboClveSuelo->ListIndex(), -1);
  EXPECT_TRUE(grid->TextMatrix(3, 4).isEmpty());
}

TEST_F(EdicionTabla45Test, ElLugarSeEscribeSoloCompleto) {
  QString estado, idEstado, municipio;
  {
    db::Recordset rs = G().gdbBase.OpenRecordset(
        Q("SELECT ctef_id, ctef_nomb, ctdm_nomb FROM CATENFED, CATDELMN WHERE ctdm_enfe = ctef_id"), {},
        db::dbOpenSnapshot);
    ASSERT_FALSE(rs.Eof());
    idEstado = rs.Fields(0).Value().toString();
    estado = rs.Fields(1).Value().toString().trimmed();
    municipio = rs.Fields(2).Value().toString().trimmed();
  }
  const QString lugar = Q("[Estado: ") + estado + Q("][Municipio: ") + municipio + Q("]");
  frmTabla4_5Pop* editor = Abre(3, lugar + Q("[Modalidad: Fuera del sitio]"));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->cboCATENFED->Text().trimmed(), estado);
  EXPECT_EQ(editor->cboCATDELMN->Text().trimmed(), municipio);
  EXPECT_TRUE(editor->optMoTra[2]->Value());
  EXPECT_EQ(grid->TextMatrix(3, 3), lugar + Q("[Modalidad: Fuera del sitio]"));
  editor->optMoTra[0]->SetValue(true);
  EXPECT_EQ(grid->TextMatrix(3, 3), lugar + Q("[Modalidad: En el sitio]"));
  // Another state takes the municipality away, and with it the whole cell.
  editor->cboCATENFED->SetListIndex(editor->cboCATENFED->ListIndex() == 0 ? 1 : 0);
  EXPECT_EQ(editor->cboCATDELMN->ListIndex(), -1);
  EXPECT_TRUE(grid->TextMatrix(3, 3).isEmpty());
}

TEST_F(EdicionTabla45Test, LaIdentificacionLlevaOtroYAvanza) {
  frmTabla4_5Pop* editor = Abre(2, Q("[NRA: B2]"));
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor->txtTipoID[3], Q("C3"));
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[NRA: B2][Otro: C3]"));
  QTest::keyClick(editor->txtTipoID[3], Qt::Key_Return);
  Libera();
  EXPECT_EQ(grid->Col(), 3);
  // Enter on the destination's number of the last row wraps to column 1 of that row.
  editor = Abre(16, Q("[Nombre: Planta]"));
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor->txtNAut[1], Q("D-1"));
  EXPECT_EQ(grid->TextMatrix(3, 16), Q("[Nombre: Planta][Número: D-1]"));
  QTest::keyClick(editor->txtNAut[1], Qt::Key_Return);
  Libera();
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(EdicionTabla45Test, EnterEnElUltimoCampoAvanzaYEscSoloCierra) {
  // Enter on the other soil's description or on a modality ends the panel on the next cell.
  frmTabla4_5Pop* editor = Abre(4, Q("R1: arcilla"));
  ASSERT_TRUE(editor);
  const QString suelo = grid->TextMatrix(3, 4);
  QTest::keyClick(editor->txtOtroSuelo, Qt::Key_Return);
  Libera();
  EXPECT_FALSE(forma->findChild<frmTabla4_5Pop*>());
  EXPECT_EQ(grid->Col(), 5);
  EXPECT_EQ(grid->TextMatrix(3, 4), suelo);
  editor = Abre(3, Q("[Modalidad: En el sitio]"));
  ASSERT_TRUE(editor);
  QTest::keyClick(editor->optMoTra[0], Qt::Key_Return);
  Libera();
  EXPECT_FALSE(forma->findChild<frmTabla4_5Pop*>());
  EXPECT_EQ(grid->Col(), 4);
  // Esc closes where it is.
  editor = Abre(4, Q("R1: arcilla"));
  ASSERT_TRUE(editor);
  QTest::keyClick(editor->txtOtroSuelo, Qt::Key_Escape);
  Libera();
  EXPECT_FALSE(forma->findChild<frmTabla4_5Pop*>());
  EXPECT_EQ(grid->Col(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 4), suelo);
}

}  // namespace
}  // namespace zqv::sec4
