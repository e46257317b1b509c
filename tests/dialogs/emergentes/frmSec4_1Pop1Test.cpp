/*
 * Tests a pop-up cell editor that is opened over a grid in a real window and driven with simulated
 * clicks, keys and pastes. Each test puts the opener's name and the cell's text where the editor
 * reads them, opens it on a chosen column, and compares the boxes, lists, focus and grid cell with
 * literal values. The name and column together choose the panel, and for some columns the cells to
 * the left narrow its list. The editor writes to the grid's current cell while the user is still
 * typing, so the cell is checked before and after closing. The fixture's grid position, edited row
 * and catalogue rows are shared by all the tests, and many expected values depend on them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

#include "core/Globales.h"
#include "dialogs/emergentes/TextosCelda.h"
#include "dialogs/emergentes/frmSec4_1Pop1.h"
#include "tests/dialogs/emergentes/EditorSobreOrigen.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;
namespace ui = zqv::ui;
namespace core = zqv::core;

namespace {

using zqv::pruebas::Q;

// A waste grid's window: 21 columns, the edited cell in row 2. Catalogue rows of our own, so
// that every list shows what the test expects.
class EditorGeneral : public zqv::pruebas::EditorSobreOrigen<frmSec4_1Pop1> {
 protected:
  void SetUp() override {
    // The base fixture goes first because the lines below already use Base() to reach the tables.
    EditorSobreOrigen::SetUp();
    // The tables are emptied before the inserts, as a leftover row would lengthen a list and break
    // the exact comparisons of codes.
    for (const char* tabla : {"CATARGEN", "CATALMAC", "CATRESO", "CATSUBRS", "CATUNID", "CATTMOMADF"})
      Base().Execute(QStringLiteral("DELETE FROM %1").arg(Q(tabla)));
    // The third value numbers the areas from 1 to 8 in the order written here, which is also the
    // order expected in the list.
    int indice = 0;
    for (const char* a : {"PR", "MA", "AL", "OF", "CO", "LA", "SA", "OA"})
      Inserta(Q("INSERT INTO CATARGEN VALUES (?, ?, ?)"), {Q(a), Q("área"), ++indice});
    // TAM is inserted, yet the dispatch test expects just BOL and CON for the storage column, so
    // this row proves that the editor leaves it out.
    for (const char* a : {"CON", "TAM", "BOL"})
      Inserta(Q("INSERT INTO CATALMAC VALUES (?, ?)"), {Q(a), Q("x")});
    // The last value ties a residue to its type: RO and RI belong to RSU, DEM to RME. The subtypes
    // below hang from these residues, so RSU leads to four of them and RME to RES-24 alone.
    Inserta(Q("INSERT INTO CATRESO VALUES (?, ?, ?)"), {Q("RO"), Q("Orgánicos"), Q("RSU")});
    Inserta(Q("INSERT INTO CATRESO VALUES (?, ?, ?)"), {Q("RI"), Q("Inorgánicos"), Q("RSU")});
    Inserta(Q("INSERT INTO CATRESO VALUES (?, ?, ?)"), {Q("DEM"), Q("Demolición"), Q("RME")});
    // The first element spells out std::pair so that the element type can be deduced; the bare
    // braces after it are then converted to that type.
    for (auto [id, residuo] :
         {std::pair{"RES-01", "RO"}, {"RES-08", "RO"}, {"RES-10", "RI"}, {"RES-23", "RI"}, {"RES-24", "DEM"}})
      Inserta(Q("INSERT INTO CATSUBRS VALUES (?, ?, ?)"), {Q(id), Q("subtipo"), Q(residuo)});
    Inserta(Q("INSERT INTO CATUNID VALUES (?, ?, ?, ?)"), {Q("1"), Q("mg"), Q("miligramo"), Q("masa")});
    Inserta(Q("INSERT INTO CATUNID VALUES (?, ?, ?, ?)"), {Q("2"), Q("kg"), Q("kilogramo"), Q("masa")});
    Inserta(Q("INSERT INTO CATUNID VALUES (?, ?, ?, ?)"), {Q("3"), Q("ton"), Q("tonelada"), Q("masa")});
    for (const char* m : {"RS", "CO", "OM"})
      Inserta(Q("INSERT INTO CATTMOMADF VALUES (?, ?)"), {Q(m), Q("x")});

    origen = new ui::Forma(Q("frmOrigen"));
    origen->resize(900, 700);
    grid = new ui::FlexGrid(origen);
    // The tests that check the editor's position repeat 300 and 450 as literals, so moving the
    // grid means changing them too.
    grid->Move(300, 450, 12000, 6000);
    grid->SetRows(8);
    // Columns run from 0 to 20. Column 19 is edited in one test and Enter must move to 20, so a
    // smaller grid would leave no cell to move to.
    grid->SetCols(21);
    for (int c = 0; c < grid->Cols(); ++c) grid->SetColWidth(c, 500);
    grid->SetRow(2);
    origen->Show();
  }

  // What an opener does: its name and the cell's text in the exchange buffer, a new editor,
  // PopupGrid. `columnaGrid` is the grid's own column when the opener passes another.
  frmSec4_1Pop1* Abre(const char* forma, int columna, const QString& texto = {}, int columnaGrid = -1) {
    // The column is set before the text because SetText writes to the current cell. With the
    // default argument this empties the cell, while neighbours filled beforehand keep their text.
    grid->SetCol(columnaGrid < 0 ? columna : columnaGrid);
    grid->SetText(texto);
    core::G().gsSeleccion[1] = Q(forma);
    core::G().gsSeleccion[0] = texto;
    // `editor` holds just the latest one, so a test that opens several has the previous one
    // closed, by Done() or by a key, before calling again.
    editor = new frmSec4_1Pop1;
    vigia.activa = editor;
    editor->PopupGrid(*origen, *grid, columna);
    return editor;
  }
  template <class T>
  T* C(const char* nombre) {
    // Looks the control up by object name among the editor's descendants. EXPECT is used because
    // ASSERT macros need a function returning void; a missing control is reported and null is
    // returned.
    T* c = editor->findChild<T*>(Q(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  ui::ListView* Lista(const char* nombre) { return C<ui::ListView>(nombre); }
  ui::TextBox* Caja(const char* nombre) { return C<ui::TextBox>(nombre); }
  QString Celda() const { return grid->Text(); }
  // A null pointer counts as closed, so this can be asked after the editor has gone.
  bool Abierto() const { return editor && editor->Cargada(); }

  // A user's click on an item (by its code).
  void Clic(ui::ListView* lista, const QString& codigo) {
    // ListView positions start at 1 while Qt's topLevelItem starts at 0, hence the i - 1 below.
    // Codes are compared exactly, and the first match is clicked.
    for (int i = 1; i <= lista->Count(); ++i) {
      if (lista->ItemText(i) != codigo) continue;
      QTreeWidgetItem* it = lista->topLevelItem(i - 1);
      // The item is scrolled into view before its rectangle is taken, because visualItemRect is
      // relative to the viewport and a row out of sight would put the click outside it.
      lista->scrollToItem(it);
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(it).center());
      return;
    }
    ADD_FAILURE() << "no item " << codigo.toStdString();
  }
  // Returns codes in list order, whatever the order in which they were selected, and an empty list
  // when nothing is.
  QStringList Seleccionados(ui::ListView* lista) {
    QStringList s;
    for (int i = 1; i <= lista->Count(); ++i)
      if (lista->Selected(i)) s << lista->ItemText(i);
    return s;
  }
  // Asks the opener's window and not the application: QWidget::focusWidget remembers the child
  // that last took the focus even when the window is not active. It finds the editor's controls
  // because they live inside that window.
  QString Enfocado() const { return origen->focusWidget() ? origen->focusWidget()->objectName() : QString(); }
  // Pastes through the real clipboard at the caret, a route that does not pass through the key
  // presses that keyClicks sends.
  void Pega(ui::TextBox* caja, const QString& texto) {
    QApplication::clipboard()->setText(texto);
    caja->paste();
  }
};

// ---- The dispatch, opener by opener and column by column ------------------------------------

struct CasoDespacho {
  const char* forma;
  int columna;
  const char* panel;  // the control made visible
  int ancho, alto;    // the editor's size
  const char* lista;  // the list filled, "" for none
  // Codes in the order in which the list must show them, since the whole sequence is compared.
  QStringList codigos;
  const char* etiqueta;  // the other box's label and its caption, "" when the panel has none
  const char* leyenda;
  const char* foco;
  // Cells to the left of the edited one: one and two columns away.
  const char* izquierda1 = "";
  // Both default to empty, so most rows omit them. To fill just this one, a row passes "" for
  // izquierda1 first.
  const char* izquierda2 = "";
};

// Walks every row of the table through one fresh editor each and checks visible panel, size, list,
// caption and focus. A new opener or column needs a row here.
TEST_F(EditorGeneral, DespachoPorFormaYColumna) {
  // Apart from PR, none of these codes is a row of CATARGEN, so a match shows that this list does
  // not come from that table, unlike areasCatalogo.
  const QStringList areasFijas = {Q("TI"),  Q("AMP"), Q("PP"), Q("PR"), Q("TP"),
                                  Q("DES"), Q("SAX"), Q("MN"), Q("O")};
  const QStringList areasCatalogo = {Q("PR"), Q("MA"), Q("AL"), Q("OF"), Q("CO"), Q("LA"), Q("SA"), Q("OA")};
  const QStringList tipos = {Q("RSU"), Q("RME")};
  // The same unit catalogue without mg. Which of the two lists appears depends on the opener:
  // frmResSolid1 and frmResSolid3 offer mg, the other openers with a unit column do not.
  const QStringList kgTon = {Q("ton"), Q("kg")};
  const QStringList masa = {Q("ton"), Q("kg"), Q("mg")};
  // RES-24 is absent because its residue, DEM, belongs to RME.
  const QStringList subtiposRsu = {Q("RES-23"), Q("RES-10"), Q("RES-08"), Q("RES-01")};
  const QStringList frecuencias = {Q("D"), Q("S"), Q("M"), Q("O"), Q("SF")};
  const QStringList modalidades = {Q("CO"), Q("OM"), Q("RS")};
  // The caption the label has before anything replaces it; openers that set no caption of their
  // own are expected to show this one.
  const char* diseno = "Otra área de generación";
  const char* dias = "Máximo de días";
  // The left-hand cells work as filters. For frmResSolid1 column 5, RSU two columns away and an
  // empty residue give the four RSU subtypes; for frmResSolid3 column 4, RI one column away
  // narrows them to RES-23 and RES-10.
  const std::vector<CasoDespacho> casos = {
      {"frmSec4_1A", 2, "fmeCol1", 5299, 1819, "", {}, "", "", "txtNRG1"},
      {"frmSec4_1A", 15, "lvwUnidad", 4095, 1875, "lvwUnidad", kgTon, "", "", "lvwUnidad"},
      {"frmSec4_1A", 16, "fmeCol16", 5295, 3015, "lvwArea", areasFijas, "lblOtraArea", diseno, "lvwArea"},
      {"frmSec4_1A", 19, "fmeCol19", 4695, 1455, "", {}, "", "", "txtCol19"},
      {"frmResSolid1", 2, "fmeCol16", 5295, 3015, "lvwArea", areasCatalogo, "lblOtraArea",
       "Especifique el área", "lvwArea"},
      {"frmResSolid1", 3, "lvwUnidad", 4095, 975, "lvwUnidad", tipos, "", "", "lvwUnidad"},
      {"frmResSolid1",
       4,
       "lvwUnidad",
       4095,
       2800,
       "lvwUnidad",
       {Q("RI"), Q("RO")},
       "",
       "",
       "lvwUnidad",
       "RSU"},
      {"frmResSolid1", 5, "fmeManejo", 5295, 2655, "lvwManejo", subtiposRsu, "lblOtroManejo",
       "Especifique el tipo de residuo", "lvwManejo", "", "RSU"},
      {"frmResSolid1", 7, "lvwUnidad", 4095, 1875, "lvwUnidad", masa, "", "", "lvwUnidad"},
      {"frmResSolid1",
       8,
       "fmeCol16",
       5295,
       3015,
       "lvwArea",
       {Q("BOL"), Q("CON")},
       "lblOtraArea",
       "Especifique la forma de almacenamiento",
       "lvwArea"},
      {"frmResSolid3", 2, "lvwUnidad", 4095, 975, "lvwUnidad", tipos, "", "", "lvwUnidad"},
      {"frmResSolid3", 3, "lvwUnidad", 4095, 2800, "lvwUnidad", {Q("DEM")}, "", "", "lvwUnidad", "RME"},
      {"frmResSolid3",
       4,
       "fmeManejo",
       5295,
       2655,
       "lvwManejo",
       {Q("RES-23"), Q("RES-10")},
       "lblOtroManejo",
       "Especifique el tipo de residuo",
       "lvwManejo",
       "RI"},
      {"frmResSolid3", 7, "lvwUnidad", 4095, 1875, "lvwUnidad", masa, "", "", "lvwUnidad"},
      {"frmSec4_1BEsta",
       5,
       "fmeManejo",
       5295,
       2655,
       "lvwManejo",
       {Q("RU"), Q("RE"), Q("OE"), Q("AL"), Q("RES"), Q("TTS"), Q("DAL"), Q("EX"), Q("ND"), Q("O")},
       "lblOtroManejo",
       "Especifique otro manejo",
       "lvwManejo"},
      {"frmResSolid5", 2, "fmeCol16", 5295, 3015, "lvwArea", areasCatalogo, "lblOtraArea", diseno, "lvwArea"},
      {"frmResSolid5", 3, "lvwUnidad", 4095, 975, "lvwUnidad", tipos, "", "", "lvwUnidad"},
      {"frmResSolid5",
       4,
       "lvwUnidad",
       4095,
       2800,
       "lvwUnidad",
       {Q("RI"), Q("RO")},
       "",
       "",
       "lvwUnidad",
       "RSU"},
      {"frmResSolid5",
       5,
       "fmeManejo",
       5295,
       2655,
       "lvwManejo",
       {Q("RES-24")},
       "lblOtroManejo",
       diseno,
       "lvwManejo",
       "",
       "RME"},
      {"frmResSolid5", 7, "lvwUnidad", 4095, 1875, "lvwUnidad", kgTon, "", "", "lvwUnidad"},
      {"frmResSolid6", 4, "lvwUnidad", 4095, 975, "lvwUnidad", tipos, "", "", "lvwUnidad"},
      {"frmResSolid6", 5, "lvwUnidad", 4095, 2800, "lvwUnidad", {Q("DEM")}, "", "", "lvwUnidad", "RME"},
      {"frmResSolid6", 6, "fmeManejo", 5295, 2655, "lvwManejo", subtiposRsu, "lblOtroManejo", diseno,
       "lvwManejo", "", "RSU"},
      {"frmResSolid6", 8, "lvwUnidad", 4095, 1875, "lvwUnidad", kgTon, "", "", "lvwUnidad"},
      {"frmResSolid6", 9, "fmeManejo", 5295, 2605, "lvwManejo", frecuencias, "lblOtroManejo", dias,
       "lvwManejo"},
      {"frmSec4_1BEsta5", 2, "fmeManejo", 5295, 2605, "lvwManejo", frecuencias, "lblOtroManejo", dias,
       "lvwManejo"},
      {"frmSec4_1BEsta6", 7, "fmeManejo", 5295, 2605, "lvwManejo", frecuencias, "lblOtroManejo", dias,
       "lvwManejo"},
      {"frmSec4_1BEsta52", 2, "fmeManejo", 5295, 2605, "lvwManejo", modalidades, "lblOtroManejo",
       "Otro manejo", "lvwManejo"},
      {"frmSec4_1BEsta62", 2, "fmeManejo", 5295, 2605, "lvwManejo", modalidades, "lblOtroManejo",
       "Otro manejo", "lvwManejo"},
  };
  const QStringList paneles = {Q("fmeCol1"), Q("fmeCol16"), Q("fmeManejo"), Q("lvwUnidad"), Q("fmeCol19")};
  for (const CasoDespacho& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(Q(c.forma)).arg(c.columna).toStdString());
    // The whole row is cleared first, otherwise a type or residue left by the previous case would
    // filter this one's list.
    for (int col = 0; col < grid->Cols(); ++col) grid->SetTextMatrix(2, col, QString());
    if (*c.izquierda1) grid->SetTextMatrix(2, c.columna - 1, Q(c.izquierda1));
    if (*c.izquierda2) grid->SetTextMatrix(2, c.columna - 2, Q(c.izquierda2));
    Abre(c.forma, c.columna);
    ASSERT_TRUE(Abierto());
    EXPECT_TRUE(editor->Visible());
    EXPECT_TRUE(editor->FocusChecker().Enabled());
    for (const QString& p : paneles) {
      QWidget* w = editor->findChild<QWidget*>(p);
      // isHidden tells whether the widget itself was hidden, whatever the state of its parents, so
      // exactly the expected panel must be the one not hidden.
      EXPECT_EQ(!w->isHidden(), p == Q(c.panel)) << p.toStdString();
    }
    EXPECT_EQ(editor->Width(), c.ancho);
    EXPECT_EQ(editor->Height(), c.alto);
    if (*c.lista) {
      QStringList codigos;
      ui::ListView* lista = Lista(c.lista);
      for (int i = 1; i <= lista->Count(); ++i) codigos << lista->ItemText(i);
      EXPECT_EQ(codigos, c.codigos);
      EXPECT_EQ(lista->ColumnCount(), 2);
    }
    if (*c.etiqueta) {
      EXPECT_EQ(C<ui::Label>(c.etiqueta)->Caption(), Q(c.leyenda));
    }
    EXPECT_EQ(Enfocado(), Q(c.foco));
    EXPECT_EQ(Celda(), Q(""));  // opening writes nothing into an empty cell
    editor->Done();
  }
}

// A column below 2 is turned away during PopupGrid, leaving the editor unloaded and the cell as it
// was.
TEST_F(EditorGeneral, ColumnaMenorQueDosYFormaDesconocida) {
  grid->SetTextMatrix(2, 1, Q("sin tocar"));
  Abre("frmSec4_1A", 1, Q("sin tocar"));
  EXPECT_FALSE(Abierto());
  EXPECT_EQ(grid->TextMatrix(2, 1), Q("sin tocar"));

  // an opener or a column the editor does not know: shown empty, at its design size
  for (auto [forma, columna] : {std::pair{"frmOtra", 3}, {"frmResSolid5", 6}, {"frmSec4_1BEsta", 2}}) {
    // frmOtra fails by its name; the other two are known openers with a column they do not handle.
    // frmSec4_1BEsta with column 2 shows nothing although frmSec4_1BEsta5 with column 2 does, so
    // the name has to match in full.
    Abre(forma, columna, Q("X"));
    ASSERT_TRUE(Abierto());
    EXPECT_TRUE(editor->Visible());
    for (const char* p : {"fmeCol1", "fmeCol16", "fmeManejo", "lvwUnidad", "fmeCol19"})
      EXPECT_TRUE(editor->findChild<QWidget*>(Q(p))->isHidden()) << p;
    EXPECT_EQ(editor->Width(), 5385);
    EXPECT_EQ(Celda(), Q("X"));
    editor->Done();
  }
}

TEST_F(EditorGeneral, AutorizacionBajoElBordeDerechoDeLaCelda) {
  Abre("frmSec4_1A", 19, Q("  AUT-7 "));
  ui::TextBox* txtCol19 = Caja("txtCol19");
  // The outer blanks are trimmed on reading and the whole text is selected, so a key typed now
  // would replace it.
  EXPECT_EQ(txtCol19->Text(), Q("AUT-7"));
  EXPECT_EQ(txtCol19->SelText(), Q("AUT-7"));
  // The right edges of editor and cell coincide: the grid's 300, plus the cell's offset, plus the
  // column's width. The next check puts the editor's top at the cell's bottom.
  EXPECT_EQ(editor->Left() + editor->Width(), 300 + grid->CellLeft() + grid->ColWidth(19));
  EXPECT_EQ(editor->Top(), 450 + grid->CellTop() + grid->CellHeight());

  // Moves the caret to the end without marking, which drops the selection so that the keys below
  // append.
  txtCol19->end(false);
  QTest::keyClicks(txtCol19, Q("-b 1"));  // a blank is refused, lower case kept
  EXPECT_EQ(Celda(), Q("AUT-7-b1"));
  QTest::keyClick(txtCol19, Qt::Key_Return);
  EXPECT_FALSE(Abierto());
  EXPECT_EQ(grid->Col(), 20);
  // Read by explicit column, because Celda() would now return the text of column 20.
  EXPECT_EQ(grid->TextMatrix(2, 19), Q("AUT-7-b1"));
}

TEST_F(EditorGeneral, AbiertoBajoUnControlSinPanel) {
  // Built by hand because Abre always goes through PopupGrid. PopupNow receives no column, so the
  // editor takes the width of the whole control and sits at its bottom edge.
  editor = new frmSec4_1Pop1;
  vigia.activa = editor;
  editor->PopupNow(*origen, *grid);
  ASSERT_TRUE(Abierto());
  EXPECT_TRUE(editor->Visible());
  EXPECT_TRUE(editor->FocusChecker().Enabled());
  EXPECT_EQ(editor->MyActiveWindow(), editor.data());
  EXPECT_EQ(editor->Width(), grid->Width());
  EXPECT_EQ(editor->Top(), 450 + grid->Height());
  for (const char* p : {"fmeCol1", "fmeCol16", "fmeManejo", "lvwUnidad", "fmeCol19"})
    EXPECT_TRUE(editor->findChild<QWidget*>(Q(p))->isHidden()) << p;
}

// ---- Clicks ----------------------------------------------------------------------------------

TEST_F(EditorGeneral, ClicEnSubtiposAbreLaOtraCaja) {
  // Column 3 is two to the left of the edited one and supplies the type that fills the subtype
  // list; without it there would be no RES-23 to click.
  grid->SetTextMatrix(2, 3, Q("RSU"));
  Abre("frmResSolid5", 5);
  ui::ListView* lvw = Lista("lvwManejo");
  ui::TextBox* otro = Caja("txtOtroManejo");
  Clic(lvw, Q("RES-23"));
  EXPECT_EQ(Celda(), Q("RES-23"));
  EXPECT_TRUE(otro->Enabled());
  EXPECT_EQ(Enfocado(), Q("txtOtroManejo"));
  QTest::keyClicks(otro, Q("abc"));
  // Code and free text are joined by a colon with no blank, and the cell is up to date after each
  // key, with no confirmation.
  EXPECT_EQ(Celda(), Q("RES-23:abc"));

  // a plain entry after it: the box is emptied and closed, the text leaves the cell
  Clic(lvw, Q("RES-10"));
  EXPECT_EQ(otro->Text(), Q(""));
  EXPECT_FALSE(otro->Enabled());
  EXPECT_EQ(Celda(), Q("RES-10"));
}

TEST_F(EditorGeneral, ClicEnManejoDeLaRejillaDeTransporte) {
  Abre("frmSec4_1BEsta", 5);
  ui::ListView* lvw = Lista("lvwManejo");
  ui::TextBox* otro = Caja("txtOtroManejo");
  Clic(lvw, Q("RU"));
  // This opener stores its value inside a [Manejo: ...] wrapper, while the frequency and
  // destination openers, which share the list control, write the bare code.
  EXPECT_EQ(Celda(), Q("[Manejo: RU]"));
  EXPECT_FALSE(otro->Enabled());
  Clic(lvw, Q("O"));
  // Here the O code is written as soon as it is clicked, before it has a text; the area list,
  // tested further down, holds it back until something is typed.
  EXPECT_EQ(Celda(), Q("[Manejo: O]"));
  EXPECT_TRUE(otro->Enabled());
  QTest::keyClicks(otro, Q("Composta"));
  EXPECT_EQ(Celda(), Q("[Manejo: O:Composta]"));
  // emptying the box deselects the focused item at the opener's position (10) before writing
  otro->SetText(QString());
  EXPECT_FALSE(lvw->Selected(10));
  // The wrapper disappears together with the code, so an empty choice leaves an empty cell and not
  // an empty pair of brackets.
  EXPECT_EQ(Celda(), Q(""));
}

TEST_F(EditorGeneral, QueCodigosAbrenLaOtraCajaSegunFormaYColumna) {
  struct Caso {
    const char* forma;
    int columna;
    // The grid's current column, which can differ from the one given to PopupGrid. The first
    // chooses where the value goes, the second chooses the panel.
    int columnaGrid;
    const char* codigo;
    bool abre;
  };
  // The three frequency openers show the same five codes but disagree on O: it opens the box for
  // frmSec4_1BEsta5 and not for frmSec4_1BEsta6 or frmResSolid6. SF opens it for all three, and in
  // column 15 as well.
  const std::vector<Caso> casos = {
      {"frmSec4_1BEsta6", 7, 7, "O", false}, {"frmSec4_1BEsta6", 7, 7, "SF", true},
      {"frmSec4_1BEsta5", 2, 2, "O", true},  {"frmSec4_1BEsta5", 2, 2, "SF", true},
      {"frmSec4_1BEsta5", 2, 2, "D", false}, {"frmSec4_1BEsta62", 2, 2, "OM", true},
      {"frmSec4_1BEsta52", 2, 2, "OM", true}, {"frmSec4_1BEsta62", 2, 2, "RS", false},
      {"frmResSolid6", 9, 9, "SF", true},    {"frmResSolid6", 9, 9, "O", false},
      {"frmResSolid6", 9, 15, "SF", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(
        QStringLiteral("%1 %2 %3").arg(Q(c.forma)).arg(c.columnaGrid).arg(Q(c.codigo)).toStdString());
    Abre(c.forma, c.columna, {}, c.columnaGrid);
    Clic(Lista("lvwManejo"), Q(c.codigo));
    EXPECT_EQ(Caja("txtOtroManejo")->Enabled(), c.abre);
    // The bare code is written even when the box has just opened and is still empty.
    EXPECT_EQ(Celda(), Q(c.codigo));
    EXPECT_EQ(grid->Col(), c.columnaGrid);  // written into the current cell
    editor->Done();
  }
}

// The destinations' "Otro manejo": its box opens, takes the keys, and the text follows the code
// into the cell.
TEST_F(EditorGeneral, OtroManejoDeLosDestinosAbreSuCaja) {
  for (const char* forma : {"frmSec4_1BEsta52", "frmSec4_1BEsta62"}) {
    SCOPED_TRACE(forma);
    Abre(forma, 2);
    Clic(Lista("lvwManejo"), Q("OM"));
    ASSERT_TRUE(Caja("txtOtroManejo")->Enabled());
    EXPECT_EQ(Enfocado(), Q("txtOtroManejo"));
    // A blank inside the text is kept in this box, whereas txtCol19 and txtNRG2 drop a typed one.
    QTest::keyClicks(Caja("txtOtroManejo"), Q("Relleno propio"));
    EXPECT_EQ(Celda(), Q("OM:Relleno propio"));
    editor->Done();
  }
}

TEST_F(EditorGeneral, FrecuenciaDeLaColumna15) {
  // the frequency panel of column 9, written into column 15 and read back from it
  Abre("frmResSolid6", 9, Q("SF:12"), 15);
  ui::ListView* lvw = Lista("lvwManejo");
  EXPECT_EQ(Seleccionados(lvw), QStringList{Q("SF")});
  EXPECT_EQ(Caja("txtOtroManejo")->Text(), Q("12"));
  // The loaded 12 is not selected and the caret is after it, so typing 0 gives 120 and not 0.
  QTest::keyClicks(Caja("txtOtroManejo"), Q("0"));
  EXPECT_EQ(grid->TextMatrix(2, 15), Q("SF:120"));
  EXPECT_EQ(grid->TextMatrix(2, 9), Q(""));
}

TEST_F(EditorGeneral, ClicEnAreasYCajaDeOtraArea) {
  Abre("frmSec4_1A", 16);
  ui::ListView* lvw = Lista("lvwArea");
  ui::TextBox* otra = Caja("txtOtraAreaGen");
  // Plain clicks without a modifier add to the selection in this list, and the codes are joined by
  // commas.
  Clic(lvw, Q("TI"));
  Clic(lvw, Q("PP"));
  EXPECT_EQ(Celda(), Q("TI,PP"));
  Clic(lvw, Q("O"));
  EXPECT_EQ(Enfocado(), Q("txtOtraAreaGen"));
  EXPECT_EQ(Celda(), Q("TI,PP"));  // an other code without its text is not written
  QTest::keyClicks(otra, Q("Patio"));
  EXPECT_EQ(Celda(), Q("TI,PP,O:Patio"));
  // a plain area after it empties the box and the text leaves the cell
  Clic(lvw, Q("MN"));
  EXPECT_EQ(otra->Text(), Q(""));
  EXPECT_EQ(Celda(), Q("TI,PP,MN"));
  // typing while another item has the focus selects the ninth item as well
  lvw->SetSelected(9, false);
  QTest::keyClicks(otra, Q("Bodega"));
  EXPECT_TRUE(lvw->Selected(9));
  EXPECT_EQ(Celda(), Q("TI,PP,MN,O:Bodega"));
}

TEST_F(EditorGeneral, ClicEnListaSimpleYGenerador) {
  Abre("frmResSolid1", 3, Q("RME"));
  // This list holds one selection, so the click replaces the preselected RME where the area list
  // would have added to it.
  Clic(Lista("lvwUnidad"), Q("RSU"));
  EXPECT_EQ(Celda(), Q("RSU"));
  editor->Done();

  // written by a loader without the blanks: reading it writes nothing back
  Abre("frmSec4_1A", 2, Q("[Nombre:Acme][Número:N1]"));
  EXPECT_EQ(Celda(), Q("[Nombre:Acme][Número:N1]"));
  ui::TextBox* nombre = Caja("txtNRG1");
  ui::TextBox* numero = Caja("txtNRG2");
  EXPECT_EQ(Enfocado(), Q("txtNRG1"));
  QTest::keyClicks(nombre, Q(" SA"));
  // The first edit rewrites both parts in the editor's own form, with a blank after each colon,
  // even though just the name was touched.
  EXPECT_EQ(Celda(), Q("[Nombre: Acme SA][Número: N1]"));
  // Blanks alone count as no name. With the number empty too, the cell ends empty instead of
  // keeping empty labels.
  nombre->SetText(Q("   "));
  numero->SetText(QString());
  EXPECT_EQ(Celda(), Q(""));
}

TEST_F(EditorGeneral, GeneradorSinNombreAvisaYAbreConLoLeido) {
  // The expected message is registered before opening because it appears while the cell is being
  // read; Pendientes() back at 0 proves that it was shown.
  servicio.EsperaMensaje(kMensajeSinDatos);
  Abre("frmSec4_1A", 2, Q("[Número: N1]"));
  EXPECT_EQ(servicio.Pendientes(), 0);
  ASSERT_TRUE(Abierto());
  EXPECT_TRUE(editor->Visible());
  EXPECT_EQ(Caja("txtNRG1")->Text(), Q(""));
  EXPECT_EQ(Caja("txtNRG2")->Text(), Q("N1"));
  EXPECT_EQ(Celda(), Q("[Número: N1]"));
}

// ---- Preselection ----------------------------------------------------------------------------

TEST_F(EditorGeneral, PreseleccionReescribeElOtroResiduo) {
  grid->SetTextMatrix(2, 3, Q("RSU"));
  Abre("frmResSolid5", 5, Q("RES-08: abc"));
  ui::TextBox* otro = Caja("txtOtroManejo");
  EXPECT_EQ(Seleccionados(Lista("lvwManejo")), QStringList{Q("RES-08")});
  EXPECT_EQ(otro->Text(), Q("abc"));
  EXPECT_TRUE(otro->Enabled());
  // Opening does write here: the text after the colon is trimmed for the box, and the cell
  // follows, from "RES-08: abc" to "RES-08:abc". The caption is changed as well.
  EXPECT_EQ(Celda(), Q("RES-08:abc"));
  EXPECT_EQ(C<ui::Label>("lblOtroManejo")->Caption(), kLeyendaOtroResiduo);
  editor->Done();

  // an empty cell: nothing selected, the caption left as designed
  Abre("frmResSolid5", 5);
  EXPECT_TRUE(Seleccionados(Lista("lvwManejo")).isEmpty());
  EXPECT_EQ(C<ui::Label>("lblOtroManejo")->Caption(), Q("Otra área de generación"));
  EXPECT_FALSE(Caja("txtOtroManejo")->Enabled());
}

TEST_F(EditorGeneral, PreseleccionEnListaSimple) {
  struct Caso {
    const char* forma;
    int columna;
    const char* texto;
    QStringList seleccion;
  };
  // Matching ignores case and outer blanks: "rsu" selects RSU and "KG" selects kg. An unknown code
  // such as XYZ selects nothing and raises no message.
  const std::vector<Caso> casos = {
      {"frmResSolid1", 3, "rsu", {Q("RSU")}},
      {"frmResSolid3", 2, " rme ", {Q("RME")}},
      {"frmResSolid5", 3, "RSU,RME", {Q("RME")}},  // one selection: the later code stays
      {"frmResSolid6", 4, "XYZ", {}},
      {"frmSec4_1A", 15, "KG", {Q("kg")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Abre(c.forma, c.columna, Q(c.texto));
    EXPECT_EQ(Seleccionados(Lista("lvwUnidad")), c.seleccion);
    EXPECT_EQ(Celda(), Q(c.texto));  // selecting is not clicking: the cell stays
    editor->Done();
  }
}

TEST_F(EditorGeneral, PreseleccionEnRejillasEmergentes) {
  Abre("frmSec4_1BEsta", 5, Q("[Manejo: O:fugas]"));
  EXPECT_EQ(Seleccionados(Lista("lvwManejo")), QStringList{Q("O")});
  EXPECT_EQ(Caja("txtOtroManejo")->Text(), Q("fugas"));
  EXPECT_EQ(Celda(), Q("[Manejo: O:fugas]"));
  editor->Done();

  // The wrapper is optional on reading, so a bare code from another writer is still recognised.
  for (const char* texto : {"[Manejo: RU]", "RU"}) {
    Abre("frmSec4_1BEsta", 5, Q(texto));
    EXPECT_EQ(Seleccionados(Lista("lvwManejo")), QStringList{Q("RU")}) << texto;
    editor->Done();
  }

  // a bracketed piece of another kind is reported and passed over
  servicio.EsperaMensaje(kMensajeSinDatos);
  // The text is split at the comma: the [Nombre: x] piece causes the message, and ND is still
  // selected.
  Abre("frmSec4_1BEsta", 5, Q("[Nombre: x],ND"));
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(servicio.Mensajes().back().botones(), ui::vbOKOnly);
  EXPECT_EQ(Seleccionados(Lista("lvwManejo")), QStringList{Q("ND")});
  editor->Done();

  Abre("frmSec4_1BEsta5", 2, Q("SF:15"));
  EXPECT_EQ(Seleccionados(Lista("lvwManejo")), QStringList{Q("SF")});
  EXPECT_EQ(Caja("txtOtroManejo")->Text(), Q("15"));
  EXPECT_EQ(Celda(), Q("SF:15"));
}

// ---- Keys ------------------------------------------------------------------------------------

TEST_F(EditorGeneral, EnterYEscEnLasListas) {
  struct Caso {
    const char* forma;
    int columna;
    const char* lista;
    Qt::Key tecla;
    int columnaFinal;
  };
  // Return and the keypad's Enter move one column to the right, while Escape stays on the edited
  // column.
  const std::vector<Caso> casos = {
      {"frmSec4_1A", 16, "lvwArea", Qt::Key_Return, 17},
      {"frmSec4_1A", 16, "lvwArea", Qt::Key_Escape, 16},
      {"frmResSolid1", 3, "lvwUnidad", Qt::Key_Return, 4},
      {"frmResSolid1", 3, "lvwUnidad", Qt::Key_Escape, 3},
      {"frmSec4_1BEsta", 5, "lvwManejo", Qt::Key_Enter, 6},
      {"frmSec4_1BEsta", 5, "lvwManejo", Qt::Key_Escape, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(Q(c.lista)).arg(c.tecla).toStdString());
    Abre(c.forma, c.columna);
    ui::ListView* lista = Lista(c.lista);
    Clic(lista, lista->ItemText(1));
    // Taken before the key is sent, because Return changes the current column and Celda() would
    // then read the neighbour.
    const QString escrito = Celda();
    EXPECT_FALSE(escrito.isEmpty());
    QTest::keyClick(lista, c.tecla);
    EXPECT_FALSE(Abierto());
    EXPECT_EQ(grid->Col(), c.columnaFinal);
    EXPECT_EQ(grid->TextMatrix(2, c.columna), escrito);  // closing keeps what was written
  }
}

TEST_F(EditorGeneral, EnterYEscEnLasCajas) {
  // Esc in an other box moves on as Enter does
  for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
    Abre("frmSec4_1BEsta5", 2);
    Clic(Lista("lvwManejo"), Q("SF"));
    QTest::keyClicks(Caja("txtOtroManejo"), Q("7"));
    QTest::keyClick(Caja("txtOtroManejo"), tecla);
    EXPECT_FALSE(Abierto());
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->TextMatrix(2, 2), Q("SF:7"));
  }

  Abre("frmSec4_1A", 16);
  // Nothing was selected or typed, and Escape still moves on to column 17; in the list of this
  // same panel it would have stayed on 16.
  QTest::keyClick(Caja("txtOtraAreaGen"), Qt::Key_Escape);
  EXPECT_FALSE(Abierto());
  EXPECT_EQ(grid->Col(), 17);

  // the generator: Enter in the name goes to the number; Enter there closes and moves on
  Abre("frmSec4_1A", 2);
  QTest::keyClicks(Caja("txtNRG1"), Q("Acme"));
  QTest::keyClick(Caja("txtNRG1"), Qt::Key_Return);
  EXPECT_TRUE(Abierto());
  EXPECT_EQ(Enfocado(), Q("txtNRG2"));
  QTest::keyClicks(Caja("txtNRG2"), Q("nrg 9"));
  QTest::keyClick(Caja("txtNRG2"), Qt::Key_Return);
  EXPECT_FALSE(Abierto());
  EXPECT_EQ(grid->Col(), 3);
  // unloading empties the boxes without touching the cell
  EXPECT_EQ(grid->TextMatrix(2, 2), Q("[Nombre: Acme][Número: nrg9]"));

  // The generator's boxes differ from the other boxes above: Escape in either one closes without
  // moving. Leaving both unedited also shows that closing does not rewrite the cell.
  for (const char* caja : {"txtNRG1", "txtNRG2"}) {
    Abre("frmSec4_1A", 2, Q("[Nombre: B]"));
    QTest::keyClick(Caja(caja), Qt::Key_Escape);
    EXPECT_FALSE(Abierto()) << caja;
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->TextMatrix(2, 2), Q("[Nombre: B]"));
  }

  Abre("frmSec4_1A", 19, Q("A1"));
  QTest::keyClick(Caja("txtCol19"), Qt::Key_Escape);
  EXPECT_FALSE(Abierto());
  EXPECT_EQ(grid->Col(), 19);
  EXPECT_EQ(grid->TextMatrix(2, 19), Q("A1"));
}

// The button behaves like Escape in this panel: the editor closes, the text stays and the column
// does not advance.
TEST_F(EditorGeneral, BotonDeCierre) {
  Abre("frmSec4_1A", 2, Q("[Nombre: B]"));
  QTest::mouseClick(C<ui::CommandButton>("cmdCerrarGeb"), Qt::LeftButton);
  EXPECT_FALSE(Abierto());
  EXPECT_EQ(Celda(), Q("[Nombre: B]"));
  EXPECT_EQ(grid->Col(), 2);
}

// ---- Apostrophes -----------------------------------------------------------------------------

TEST_F(EditorGeneral, UnApostrofeNuncaLlegaALaCelda) {
  Abre("frmSec4_1A", 2);
  ui::TextBox* nombre = Caja("txtNRG1");
  // Typed apostrophes and pasted ones are checked separately in each test of this kind of box
  // where both routes matter, since a filter on keys alone would miss a paste.
  QTest::keyClicks(nombre, Q("O'Brien"));
  EXPECT_EQ(Celda(), Q("[Nombre: OBrien]"));
  nombre->SetText(QString());
  Pega(nombre, Q("D'Arco"));
  EXPECT_EQ(nombre->Text(), Q("DArco"));
  // The caret must end after the five letters of DArco, so removing the apostrophe from the pasted
  // text must not send it back to the start.
  EXPECT_EQ(nombre->cursorPosition(), 5);
  EXPECT_EQ(Celda(), Q("[Nombre: DArco]"));
  Pega(Caja("txtNRG2"), Q("N'1"));
  EXPECT_EQ(Celda(), Q("[Nombre: DArco][Número: N1]"));
  editor->Done();

  Abre("frmSec4_1A", 19);
  Pega(Caja("txtCol19"), Q("'; DROP"));
  // Just the apostrophe goes. The pasted blank stays, although a typed one is refused in this box.
  EXPECT_EQ(Celda(), Q("; DROP"));
  editor->Done();

  Abre("frmSec4_1A", 16);
  Clic(Lista("lvwArea"), Q("O"));
  Pega(Caja("txtOtraAreaGen"), Q("Patio 'B'"));
  EXPECT_EQ(Celda(), Q("O:Patio B"));
  editor->Done();

  Abre("frmSec4_1BEsta", 5);
  Clic(Lista("lvwManejo"), Q("O"));
  QTest::keyClicks(Caja("txtOtroManejo"), Q("a'b"));
  Pega(Caja("txtOtroManejo"), Q("'c"));
  EXPECT_EQ(Celda(), Q("[Manejo: O:abc]"));
}

// ---- Failures and a look -----------------------------------------------------------------------

TEST_F(EditorGeneral, CatalogoIlegibleSeInformaYElEditorSigueUsable) {
  // With the residue table gone, the list for column 4 cannot be filled. The RSU set next is the
  // type that this list is filtered by.
  Base().Execute(Q("DROP TABLE CATRESO"));
  grid->SetTextMatrix(2, 3, Q("RSU"));
  servicio.EsperaMensaje(Q("Error en sistema"));
  Abre("frmResSolid1", 4, Q("RO"));
  EXPECT_EQ(servicio.Pendientes(), 0);
  ASSERT_TRUE(Abierto());
  EXPECT_TRUE(editor->Visible());
  EXPECT_EQ(Lista("lvwUnidad")->Count(), 0);
  // The cell keeps RO although no item in the empty list matches it, so a failed read costs the
  // user no data.
  EXPECT_EQ(Celda(), Q("RO"));
  QTest::keyClick(Lista("lvwUnidad"), Qt::Key_Escape);
  EXPECT_FALSE(Abierto());
  EXPECT_EQ(Celda(), Q("RO"));
}

// Saves one picture per panel in the temporary folder for a person to look at. The test itself
// checks just that each file could be written, and a later run overwrites them.
TEST_F(EditorGeneral, VistaDeLosPaneles) {
  struct Vista {
    const char* forma;
    int columna;
    const char* texto;
    const char* archivo;
  };
  for (const Vista& v :
       {Vista{"frmSec4_1A", 2, "[Nombre: Química del Norte][Número: NRG-0912]", "generador"},
        Vista{"frmSec4_1A", 16, "TI,PP,O:Patio", "areas"},
        Vista{"frmSec4_1BEsta5", 2, "SF:15", "frecuencias"}, Vista{"frmSec4_1A", 15, "kg", "unidades"},
        Vista{"frmSec4_1A", 19, "AUT-1", "autorizacion"}}) {
    // The loop that follows calls Timer1's handler directly until the timer is disabled, so the
    // picture shows the final state without waiting for real time.
    Abre(v.forma, v.columna, Q(v.texto));
    while (editor->Timer1().Enabled()) editor->Timer1_Timer();
    // Grabbing the opener's window draws its children too, so the picture shows the editor in
    // place over the grid.
    EXPECT_TRUE(
        origen->grab().save(QDir::temp().filePath(QStringLiteral("frmSec4_1Pop1_%1.png").arg(Q(v.archivo)))));
    editor->Done();
  }
}

}  // namespace
