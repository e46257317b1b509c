/*
 * Checks the helpers that turn a grid into an editing surface: moving on with Enter, marking a
 * changed row, placing editors, lists and dialogs at a cell, copying to the clipboard, and
 * swapping keys for descriptions read from the database. Nearly all of it turns on the grid's
 * current row and column, because calls such as CellLeft and CellBackColor answer for the current
 * cell, so the tests move there before reading. Positions are in twips while Qt geometry is in
 * pixels, and comparisons that mix them convert first. A derived fixture adds an open database for
 * key replacement and column sizes, and the dialog test builds its own form because it compares
 * screen positions.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace {

using zqv::core::G;
namespace ui = zqv::ui;

// A form-sized window holding a grid of 10 rows and 6 columns at (300, 450) twips.
class EdicionGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    zqv::core::Reinicia_Globales();
    ventana.resize(800, 600);
    // The window is the grid's Qt parent and deletes it, so the fixture keeps a plain pointer and
    // never frees it.
    grid = new ui::FlexGrid(&ventana);
    grid->Move(300, 450, 9000, 4500);
    grid->SetRows(10);
    grid->SetCols(6);
    ventana.show();
  }
  void TearDown() override { zqv::core::Reinicia_Globales(); }

  QWidget ventana;
  ui::FlexGrid* grid = nullptr;
};

TEST_F(EdicionGrid, EnterPasaALaPrimeraColumnaDelRenglonSiguienteDesdeLaUltimaVisible) {
  // A column of zero width counts as hidden, which makes column 4 the last visible one in the
  // cases below.
  grid->SetColWidth(5, 0);
  int agregados = 0;
  // Stands in for the form's own step for adding a row: it must leave the new row current, because
  // the expected landing row is the one it selects. With 10 rows, 0 to 9, the added row is 10.
  const auto agrega = [&] {
    ++agregados;
    grid->SetRows(grid->Rows() + 1);
    grid->SetRow(grid->Rows() - 1);
  };
  // From, the row, where it lands: the next visible column; the last visible one wraps to the
  // first column the form edits, on the next row or on the row the last row's step leaves.
  for (const auto& [fila, desde, primera, llegaFila, llegaCol, agrega_] :
       {std::tuple{3, 2, 2, 3, 3, 0}, std::tuple{3, 4, 2, 4, 2, 0}, std::tuple{3, 4, 1, 4, 1, 0},
        std::tuple{9, 4, 2, 10, 2, 1}}) {
    // The case that starts on row 9 has to run last: it adds a row, and after that row 9 would no
    // longer be the final one.
    grid->SetRow(fila);
    grid->SetCol(desde);
    agregados = 0;
    zqv::core::Avanza_Con_Enter(*grid, agrega, primera);
    EXPECT_EQ(grid->Row(), llegaFila) << fila << ',' << desde;
    EXPECT_EQ(grid->Col(), llegaCol) << fila << ',' << desde;
    EXPECT_EQ(agregados, agrega_) << fila << ',' << desde;
  }
}

TEST_F(EdicionGrid, ConElEncabezadoActualNadaSeMarca) {
  grid->SetRow(0);
  grid->SetCol(2);
  // The target cell (2, 5) is a valid one; it is the current row being the heading, row 0, that
  // stops the marking. The checks then visit the target to see that neither colour nor picture was
  // set.
  zqv::core::Marca_Renglon_Modificado(*grid, 2, 5);
  EXPECT_EQ(grid->Row(), 0);
  EXPECT_EQ(grid->Col(), 2);
  grid->SetRow(2);
  grid->SetCol(5);
  EXPECT_EQ(grid->CellBackColor(), 0);
  grid->SetCol(0);
  EXPECT_TRUE(grid->CellPicture().isNull());
}

TEST_F(EdicionGrid, MarcarOtraCeldaDejaLaFilaNuevaYLaColumnaAnterior) {
  grid->SetRow(1);
  grid->SetCol(3);
  // The current row is 1 here, not the heading, so the marking goes ahead. Painting has to visit
  // columns 5 and 0 of row 2, yet the user's column 3 is restored while the row stays on 2.
  zqv::core::Marca_Renglon_Modificado(*grid, 2, 5);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 3);
  grid->SetCol(5);
  // This fixture resets the globals and loads no colours, so these are the same numbers the
  // FormasSeccion tests expect when the application folder has no cfrg.
  EXPECT_EQ(grid->CellBackColor(), 16703719);
  EXPECT_EQ(grid->CellForeColor(), 2627031);
  grid->SetCol(0);
  // Pixmaps have no comparison by content, so both sides are turned into images first.
  EXPECT_EQ(grid->CellPicture().toImage(), zqv::core::Bitmap_Recurso(119).toImage());
  EXPECT_EQ(grid->CellPictureAlignment(), 4);
  grid->SetCol(3);
  EXPECT_EQ(grid->CellBackColor(), 0);  // only the edited cell takes the colours
  grid->SetRow(1);
  grid->SetCol(0);
  EXPECT_TRUE(grid->CellPicture().isNull());
}

TEST_F(EdicionGrid, EditorSobreLaCelda) {
  auto* editor = new ui::TextBox(&ventana, QStringLiteral("txtEditor"));
  // Hidden beforehand so that the later check on Visible proves the helper shows the editor
  // itself.
  editor->setVisible(false);
  grid->SetColWidth(2, 1500);
  grid->SetRowHeight(3, 450);
  grid->SetRow(3);
  grid->SetCol(2);
  // The editor is a sibling of the grid, so its position is the grid's own plus the cell's offset
  // inside it. Both are read while (3, 2) is current, since CellLeft and CellTop follow the
  // current cell.
  const int izquierda = grid->Left() + grid->CellLeft(), arriba = grid->Top() + grid->CellTop();

  zqv::core::Ubica_Control_En_Celda(*grid, *editor, 3, 2);
  EXPECT_EQ(editor->Left(), izquierda);
  EXPECT_EQ(editor->Top(), arriba);
  EXPECT_EQ(editor->Width(), 1500);
  EXPECT_EQ(editor->Height(), 450);
  EXPECT_TRUE(editor->Visible());
  EXPECT_EQ(grid->Row(), 3);

  // Edita_Celda_Grid moves the current cell first.
  grid->SetRow(1);
  grid->SetCol(1);
  zqv::core::Edita_Celda_Grid(*grid, *editor, 3, 2);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(editor->Left(), izquierda);
  EXPECT_EQ(editor->Top(), arriba);
  EXPECT_EQ(editor->Width(), grid->CellWidth());
}

TEST_F(EdicionGrid, ListaBajoLaCeldaAlMenosTanAnchaComoLaColumna) {
  struct Caso {
    int anchoLista, esperado;
  };
  grid->SetColWidth(2, 1200);
  grid->SetRow(1);
  grid->SetCol(2);
  // The column is 1200 wide: a list of 795 is widened to 1200, and one of 1995 keeps its width.
  for (const Caso c : {Caso{795, 1200}, Caso{1995, 1995}}) {
    ui::ListBox lista(&ventana, QStringLiteral("lstOpciones"));
    lista.SetWidth(c.anchoLista);
    zqv::core::Muestra_Lista_Bajo_Celda(*grid, lista, 1, 2);
    EXPECT_EQ(lista.Width(), c.esperado);
    EXPECT_EQ(lista.Left(), grid->Left() + grid->CellLeft());
    EXPECT_EQ(lista.Top(), grid->Top() + grid->CellTop() + grid->CellHeight());
    EXPECT_TRUE(lista.Visible());
  }
}

TEST_F(EdicionGrid, ListaBajoUnRenglonQueSaleDelGridSeQuedaEnSuBorde) {
  // The grid is only as tall as one of its 900-twip rows, so row 1, which starts below the
  // heading, must run past the bottom edge.
  grid->SetHeight(900);
  for (int f = 1; f < grid->Rows(); ++f) grid->SetRowHeight(f, 900);
  grid->SetRow(1);
  grid->SetCol(1);
  // Guards the arrangement: if the cell fitted, the expectation on the bottom edge would no longer
  // test the cut-off case.
  ASSERT_GT(grid->CellTop() + grid->CellHeight(), grid->Height());
  ui::ComboBox combo(&ventana, QStringLiteral("cboOpciones"));
  zqv::core::Muestra_Lista_Bajo_Celda(*grid, combo, 1, 1);
  // Under the part of the cell the grid shows: at the grid's bottom edge, inside its border.
  EXPECT_EQ(combo.Top(), grid->Top() + ui::PixelesATwips(grid->viewport()->geometry().bottom() + 1));
}

TEST_F(EdicionGrid, ListaDelAnchoDeSusEntradasYSobreLaCeldaSiAbajoTaparaLosBotones) {
  ui::ListBox lista(&ventana, QStringLiteral("lstOpciones"));
  lista.SetWidth(795);
  lista.SetHeight(900);
  // These entries are wider than both the 795 list and the 1200 column, so here the content
  // decides the width, unlike the empty lists of the earlier test.
  for (int i = 0; i < 5; ++i)
    lista.AddItem(QStringLiteral("E%1 una descripción larga que no cabe en la columna").arg(i));
  grid->SetColWidth(2, 1200);
  grid->SetRow(1);
  grid->SetCol(2);
  zqv::core::Muestra_Lista_Bajo_Celda(*grid, lista, 1, 2);
  // Every entry whole, every entry in sight, under the cell.
  EXPECT_LE(lista.sizeHintForColumn(0), lista.viewport()->width());
  // Room for five rows of the hinted height means that no entry needs scrolling, whatever the
  // font.
  EXPECT_GE(lista.viewport()->height(), 5 * lista.sizeHintForRow(0));
  EXPECT_EQ(lista.Top(), grid->Top() + grid->CellTop() + grid->CellHeight());
  lista.hide();

  // A button of the form right under the grid, whose last row is its bottom one: from there the
  // list opens above its cell.
  grid->SetRow(grid->Rows() - 1);
  // Ends the grid 60 twips below its last row, so the space under the cell is almost at once the
  // space under the grid, where the button goes.
  grid->SetHeight(grid->CellTop() + grid->CellHeight() + 60);
  const int arriba = grid->Top() + grid->CellTop();
  QPushButton cerrar(QStringLiteral("Cerrar"), &ventana);
  // Placed at the cell's left edge, 4 pixels below the grid's last pixel row, so a list opened
  // downwards would cover it.
  cerrar.setGeometry(ui::TwipsAPixeles(grid->Left() + grid->CellLeft()), grid->geometry().bottom() + 4, 90,
                     26);
  // A child added to a window already on screen stays hidden until shown.
  cerrar.show();
  zqv::core::Muestra_Lista_Bajo_Celda(*grid, lista, grid->Row(), 2);
  // The list's lower edge meets the cell's upper edge, so it hides neither the cell nor the
  // button.
  EXPECT_EQ(lista.Top() + lista.Height(), arriba);
  EXPECT_FALSE(lista.geometry().intersects(cerrar.geometry()));
}

TEST_F(EdicionGrid, AltoDelRenglonComoElDelControl) {
  ui::ComboBox combo(&ventana, QStringLiteral("cboOpciones"));
  combo.SetHeight(330);
  zqv::core::Ajusta_Alto_Renglon(*grid, 4, combo);
  EXPECT_EQ(grid->RowHeight(4), 330);
}

TEST_F(EdicionGrid, CopiaAlPortapapelesPorModo) {
  zqv::pruebas::ServicioUIGuionado servicio;
  grid->SetRows(5);
  grid->SetCols(4);
  grid->SetTextMatrix(3, 2, "a");
  grid->SetTextMatrix(3, 3, "b");
  grid->SetTextMatrix(4, 2, "c");
  grid->SetTextMatrix(4, 3, "d");
  grid->SetTextMatrix(3, 0, "x");
  grid->SetRow(4);
  grid->SetCol(3);
  struct Caso {
    int modo;
    QString esperado;
  };
  // With (4, 3) current and (3, 2) passed as the first cell, mode 0 copies the cell, 1 its row
  // from column 2, 2 its column from row 3, and 3 the whole block. Tabs part columns and CR LF
  // parts rows, with no trailing break. Other modes give empty text, and the "x" in column 0 must
  // not appear in any result.
  const Caso casos[] = {
      {0, "d"}, {1, "c\td"}, {2, "b\r\nd"}, {3, "a\tb\r\nc\td"}, {4, ""}, {-1, ""},
  };
  for (const auto& c : casos) {
    // Seeding the clipboard in each pass shows that modes 4 and -1 overwrite it with empty text
    // instead of leaving it alone.
    servicio.SetPortapapeles(QStringLiteral("previo"));
    zqv::core::Copia_Grid_Portapapeles(*grid, c.modo, 3, 2);
    EXPECT_EQ(servicio.TextoPortapapeles(), c.esperado) << "modo " << c.modo;
  }
}

// Adds to the grid an open database with a small table whose rows cover an apostrophe, a Null
// alias and two names that differ only in case.
class SustitucionClaves : public EdicionGrid {
 protected:
  void SetUp() override {
    // The base set-up resets the globals, so it has to come before gdbBase is assigned. TearDown
    // mirrors this by closing the database before the reset.
    EdicionGrid::SetUp();
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    G().gdbBase = zqv::db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    G().gdbBase.Execute(
        QStringLiteral("CREATE TABLE PRUEBA_PERSONAS (num INTEGER, nombre TEXT(20), alias TEXT(20))"),
        zqv::db::dbFailOnError);
    const QVariantList filas[] = {{1, QStringLiteral("O'Brien"), QStringLiteral("OB")},
                                  {2, QStringLiteral("Smith"), QVariant()},
                                  {3, QStringLiteral("smith"), QStringLiteral("segundo")}};
    // Values travel as parameters, so the apostrophe in O'Brien needs no escaping here.
    for (const auto& f : filas)
      G().gdbBase.Execute(QStringLiteral("INSERT INTO PRUEBA_PERSONAS VALUES (?, ?, ?)"), f,
                          zqv::db::dbFailOnError);
  }
  void TearDown() override {
    G().gdbBase.Close();
    EdicionGrid::TearDown();
  }
  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(SustitucionClaves, ClaveDeTextoConApostrofoYPrimerRegistro) {
  grid->SetRows(5);
  grid->SetTextMatrix(0, 1, "Nombre");
  grid->SetTextMatrix(1, 1, "O'Brien");
  grid->SetTextMatrix(2, 1, "SMITH");  // the engine's comparison: first record, case ignored; Null is empty
  grid->SetTextMatrix(3, 1, "Jones");
  // "SMITH" matches both Smith and smith. The first has a Null alias, so the cell becomes empty;
  // taking the later record would give "segundo". "Jones" has no record and keeps its text, and
  // the heading in row 0 is not treated as a key.
  zqv::core::Sustituye_Claves_Grid(*grid, 1, "SELECT nombre, alias FROM PRUEBA_PERSONAS", "nombre", "alias");
  EXPECT_EQ(grid->TextMatrix(0, 1), "Nombre");
  EXPECT_EQ(grid->TextMatrix(1, 1), "OB");
  EXPECT_EQ(grid->TextMatrix(2, 1), "");
  EXPECT_EQ(grid->TextMatrix(3, 1), "Jones");
}

TEST_F(SustitucionClaves, ClaveNumericaPorPosicionYCeldaVaciaTermina) {
  grid->SetRows(5);
  grid->SetTextMatrix(1, 2, "1");
  grid->SetTextMatrix(2, 2, "");
  grid->SetTextMatrix(3, 2, "3");
  // "0" names the key column by position, here num, while the description is given by name and 10
  // fills the query's parameter. Rows are handled in order: row 1 is already replaced when the
  // empty key of row 2 throws, and row 3 keeps its "3". Nothing is rolled back.
  EXPECT_THROW(zqv::core::Sustituye_Claves_Grid(*grid, 2, "SELECT * FROM PRUEBA_PERSONAS WHERE num < ?", "0",
                                                "nombre", {10}),
               zqv::db::ErrorBD);
  EXPECT_EQ(grid->TextMatrix(1, 2), "O'Brien");
  EXPECT_EQ(grid->TextMatrix(3, 2), "3");
}

// A text editor stops at the size the program's database declares for the column it writes, or at
// the form's own smaller limit; a column that is not text keeps the form's limit.
using TamanoDeColumnas = SustitucionClaves;

TEST_F(TamanoDeColumnas, ElEditorSeDetieneEnElTamanoDeSuColumna) {
  struct Caso {
    const char* tabla;
    const char* campo;
    int largoForma;
    int maximo;
  };
  // A form limit of 0 means none, so the column's size rules, as with 100 for mapri_nqui.
  // Otherwise the smaller wins, as with 60 for mapri_ncom. The last case is not text and keeps the
  // form's 16.
  const Caso casos[] = {{"MATPRI", "mapri_nqui", 0, 100},   {"MATPRI", "mapri_ncom", 60, 60},
                        {"DUCTEMI", "duce_ndch", 0, 30},    {"CONAGUA", "cagu_ntas", 30, 30},
                        {"OEMIATM", "eatm_nombre", 0, 255}, {"MATPRI", "mapri_cant", 16, 16}};
  auto* editor = new ui::TextBox(&ventana, QStringLiteral("txtEditor"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    zqv::core::Limita_Editor_Al_Campo(*editor, QString::fromLatin1(c.tabla), QString::fromLatin1(c.campo),
                                      c.largoForma);
    EXPECT_EQ(editor->MaxLength(), c.maximo);
  }
  // Typed past it, the text stops there and says so: nothing is left to cut when it is saved.
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  // The loop left the editor at 16, so the limit is set again, this time without a form limit.
  zqv::core::Limita_Editor_Al_Campo(*editor, QStringLiteral("MATPRI"), QStringLiteral("mapri_nqui"));
  zqv::core::Inicia_Editor_Texto(*editor, QString(), 'A');
  // The editor already starts with one 'A', so 119 more make 120 attempts: 100 fit, and each of
  // the 20 refused keys raises its own message.
  QTest::keyClicks(editor, QString(119, u'A'));
  EXPECT_EQ(editor->Text(), QString(100, u'A'));
  ASSERT_EQ(servicio.Mensajes().size(), 20u);
  EXPECT_TRUE(servicio.Mensajes().front().texto.contains(QStringLiteral("a lo más 100 caracteres")));
}

TEST_F(SustitucionClaves, UnidadesComoAbreviaturas) {
  // Takes whichever unit comes first in the catalogue, so the test does not depend on particular
  // entries.
  auto rs = G().gdbBase.OpenRecordset(QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID"), {},
                                      zqv::db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  const QString clave = rs.Fields(0).Value().toString(), abreviatura = rs.Fields(1).Value().toString();
  rs.Close();
  grid->SetRows(3);
  grid->SetTextMatrix(1, 5, clave);
  grid->SetTextMatrix(2, 5, "sin unidad");
  zqv::core::Sustituye_Claves_Grid(*grid, 5, "Select ctun_clve, ctun_abre From CATUNID", "ctun_clve",
                                   "ctun_abre");
  EXPECT_EQ(grid->TextMatrix(1, 5), abreviatura);
  EXPECT_EQ(grid->TextMatrix(2, 5), "sin unidad");
}

}  // namespace

namespace {

// A pick-list dialog that centres itself when it loads, as the dialogs do.
class DialogoCentrado : public zqv::ui::Forma {
 public:
  DialogoCentrado() : Forma(QStringLiteral("frmListaPrueba")) {}

 protected:
  // Centring on load would overwrite a position given earlier, so the helper must place the dialog
  // after it has loaded.
  void Form_Load() override {
    SetWidth(3000);
    SetHeight(2000);
    zqv::core::Centra_Forma(*this);
  }
};

TEST(DialogoBajoCelda, BajoLaParteVistaDeLaCeldaYArribaCuandoAbajoNoCabe) {
  zqv::ui::Forma forma(QStringLiteral("frmSecPrueba"));
  auto* grid = new zqv::ui::FlexGrid(&forma);
  grid->Move(300, 450, 6000, 4500);
  grid->SetRows(6);
  grid->SetCols(4);
  // Low enough on the screen for the dialog to fit above its cell too.
  forma.Move(1500, 3000, 9000, 7000);
  forma.Show();
  grid->SetRow(2);
  grid->SetCol(1);
  // Gives the visible part of the current cell in screen pixels. It is worked out anew on each
  // call, so it follows later changes of row and grid height.
  const auto celda = [&] {
    QRect c(ui::TwipsAPixeles(grid->CellLeft()), ui::TwipsAPixeles(grid->CellTop()),
            ui::TwipsAPixeles(grid->CellWidth()), ui::TwipsAPixeles(grid->CellHeight()));
    c &= grid->viewport()->geometry();
    return QRect(grid->mapToGlobal(c.topLeft()), c.size());
  };
  struct Caso {
    int altoGrid;
    const char* que;
  };
  // At 4500 row 2 shows whole; at 600 the grid cuts it, and the dialog must open under the part
  // still visible.
  for (const Caso c : {Caso{4500, "row in sight"}, Caso{600, "row cut by the grid's bottom edge"}}) {
    grid->SetHeight(c.altoGrid);
    DialogoCentrado dialogo;
    zqv::core::Muestra_Control_Bajo_Celda(forma, *grid, dialogo, 2, 1);
    EXPECT_EQ(dialogo.frameGeometry().topLeft(), QPoint(celda().left(), celda().bottom() + 1)) << c.que;
    EXPECT_TRUE(dialogo.Visible());
    dialogo.Unload();
  }
  // A command button under the grid that the dialog would cover: it opens above the cell.
  grid->SetRow(5);
  grid->SetHeight(grid->CellTop() + grid->CellHeight() + 60);
  QPushButton cerrar(QStringLiteral("Cerrar"), &forma);
  // The cell is known in screen coordinates, but a child's geometry is relative to its form, hence
  // the conversion back.
  cerrar.setGeometry(forma.mapFromGlobal(celda().topLeft()).x(), grid->geometry().bottom() + 4, 90, 26);
  cerrar.show();
  DialogoCentrado dialogo;
  zqv::core::Muestra_Control_Bajo_Celda(forma, *grid, dialogo, 5, 1);
  // QRect's bottom is the last row of pixels inside it, so touching the cell from above means
  // ending at its top minus 1.
  EXPECT_EQ(dialogo.frameGeometry().bottomLeft(), QPoint(celda().left(), celda().top() - 1));
  dialogo.Unload();
  forma.Unload();
}

}  // namespace
