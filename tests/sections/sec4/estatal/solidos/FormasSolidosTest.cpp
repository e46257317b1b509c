/*
 * Runs the solid waste forms against a database and compares the grids with the stored rows. A
 * record form (frmResSolid1 or frmResSolid3) loads its table into a grid, and from a stored row it
 * opens either a pop-up with that row's transfers or origins, or a separate record window. Edits
 * stay on screen until the save, which in frmResSolid1 also renumbers the wastes and carries their
 * transfers along. The cases share the report key, the scripted answers in ui_ and the global list
 * ui::Forms, so forms must be unloaded between cases.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <vector>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/frmResSolid4.h"
#include "sections/sec4/estatal/solidos/RegistroSolidos.h"
#include "sections/sec4/estatal/solidos/frmResSolid1.h"
#include "sections/sec4/estatal/solidos/frmResSolid2.h"
#include "sections/sec4/estatal/solidos/frmResSolid3.h"
#include "sections/sec4/estatal/solidos/frmSec4_1BEsta.h"
#include "sections/sec4/estatal/solidos/frmSec4_1BEsta2.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4::solidos {
namespace {

using core::G;
using pruebas::Q;

// Common ground for the cases: registers the forms, stores sample wastes and reads back both
// sides, Areas for the screen and Guardados for the tables.
class FormasSolidosTest : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    // core::Abre_Forma finds forms by name, so they have to be registered before a case opens one.
    Registra_Formas_Solidos();
  }
  void TearDown() override {
    // Forms go first, while the database and the scripted answers still exist. No event loop runs
    // here, so the pending deletions are delivered by hand before the base class tears down its
    // part.
    ui::Forms::DescargaTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseAbierta::TearDown();
  }
  QString R() { return G().gsReporte[0]; }
  // Stored generated wastes numbered 1..n, area "A<n>", each with one transfer named "T<n>".
  void Generados(int n) {
    for (int i = 1; i <= n; ++i) {
      Inserta(
          "INSERT INTO GEMATRARUM (gema_clve_sis, gema_clve, gema_area, gema_tire, gema_clas, gema_cant, "
          "gema_unid) "
          "VALUES (?, ?, ?, 'RSU', 'RO', 2.5, '2')",
          {R(), i, QString("A%1").arg(i)});
      Inserta(
          "INSERT INTO TRARESISOL (trar_clve_sis, trar_clve_gema, trar_clve, trar_nomb) VALUES (?, ?, 1, ?)",
          {R(), i, QString("T%1").arg(i)});
    }
  }
  frmResSolid1* Abre1() {
    auto* f = qobject_cast<frmResSolid1*>(core::Abre_Forma("frmResSolid1"));
    EXPECT_TRUE(f);
    return f;
  }
  // Stored rows as "number:area:transfer names".
  QStringList Guardados() {
    // group_concat gives NULL when a waste has no transfers, so such a row ends in a bare colon,
    // as in "3:NUEVA:".
    QStringList l;
    auto rs = Base().OpenRecordset(
        "SELECT gema_clve, gema_area, (SELECT group_concat(trar_nomb) FROM TRARESISOL WHERE trar_clve_sis = "
        "gema_clve_sis AND trar_clve_gema = gema_clve) FROM GEMATRARUM WHERE gema_clve_sis = ? ORDER BY "
        "gema_clve",
        {R()}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
      l << rs.Fields(0).Value().toString() + ":" + rs.Fields(1).Value().toString() + ":" +
               rs.Fields(2).Value().toString();
    return l;
  }
  // The key handler works on the current cell, so row and column are set before the signal goes
  // out.
  void Tecla(ui::FlexGrid* grid, int fila, int col, int tecla) {
    grid->SetRow(fila);
    grid->SetCol(col);
    emit grid->KeyPress(tecla);
  }
  // Starts at row 2 because rows 0 and 1 are headings. Each entry is "number:area", which lines up
  // with the first two parts of Guardados.
  QStringList Areas(ui::FlexGrid* grid) {
    QStringList l;
    for (int r = 2; r < grid->Rows(); ++r) l << grid->TextMatrix(r, 1) + ":" + grid->TextMatrix(r, 2);
    return l;
  }

  // As a member it outlives TearDown, so a form that asks about unsaved edits while being unloaded
  // there still gets the standing No.
  pruebas::ServicioUIGuionado ui_;
};

TEST_F(FormasSolidosTest, AbrenPorNombreConSuRenglonVacio) {
  for (const char* nombre : {"frmResSolid1", "frmResSolid3"}) {
    auto* f = qobject_cast<FormaRegistroSolidos*>(core::Abre_Forma(Q(nombre)));
    ASSERT_TRUE(f) << nombre;
    // Two heading rows plus one empty row, already numbered 1 although nothing is stored.
    EXPECT_EQ(f->mshGrid->Rows(), 3);
    EXPECT_EQ(f->mshGrid->TextMatrix(2, 1), "1");
    f->Unload();
  }
  // This form needs a waste key before it can capture, so here just its registration is checked.
  EXPECT_TRUE(core::Hay_Forma_Registrada("frmResSolid2"));
}

// Stored records out of order and with gaps: each comes back once, in its own row, with its stored
// number and the picture and height of any other row, at the opening and after Cancelar alike.
TEST_F(FormasSolidosTest, CargaCadaRegistroGuardadoUnaVezConSuNumero) {
  struct Caso {
    const char* forma;
    const char* inserta;  // report, number, text of column 2
  };
  const std::vector<Caso> casos = {
      {"frmResSolid1",
       "INSERT INTO GEMATRARUM (gema_clve_sis, gema_clve, gema_area, gema_tire, gema_clas, gema_cant, gema_unid) "
       "VALUES (?, ?, ?, 'RSU', 'RO', 2.5, '2')"},
      {"frmResSolid3",
       "INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_tire, rere_clas, rere_cant, rere_unid) "
       "VALUES (?, ?, ?, 'RO', 2.5, '2')"},
  };
  // Chosen so that number order differs from both insertion order and text order: as text, "120"
  // would come before "3".
  std::vector<int> claves = {17, 3, 250, 8, 41, 9, 120, 5};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.forma);
    for (int clave : claves) Inserta(caso.inserta, {R(), clave, QString("A%1").arg(clave)});
  }
  // Sorted, the vector is the expected grid: 3 in row 2, 5 in row 3, and so on up to 250 in row 9.
  std::sort(claves.begin(), claves.end());
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.forma);
    QPointer<FormaRegistroSolidos> f = qobject_cast<FormaRegistroSolidos*>(core::Abre_Forma(Q(caso.forma)));
    ASSERT_TRUE(f);
    ui::FlexGrid* grid = f->mshGrid;
    const int ultima = grid->Cols() - 1;
    for (const char* momento : {"al abrir", "tras Cancelar"}) {
      SCOPED_TRACE(momento);
      ASSERT_EQ(grid->Rows(), 2 + int(claves.size()));
      // Row and TopRow are checked before the loop below, which moves the current row.
      EXPECT_EQ(grid->Row(), 2);
      EXPECT_EQ(grid->TopRow(), 2);
      for (int i = 0; i < int(claves.size()); ++i) {
        const int fila = 2 + i;
        SCOPED_TRACE(fila);
        EXPECT_EQ(grid->TextMatrix(fila, 1), QString::number(claves[size_t(i)]));
        EXPECT_EQ(grid->TextMatrix(fila, 2), QString("A%1").arg(claves[size_t(i)]));
        // CellPicture belongs to the current cell, so the cell has to be selected first. The
        // selection alone must not mark the form as modified, which is checked after the loop.
        grid->SetRow(fila);
        grid->SetCol(ultima);
        EXPECT_FALSE(grid->CellPicture().isNull());
        // Row 3 is the reference height, so the comparison starts with row 4.
        if (fila > 3) {
          EXPECT_EQ(grid->RowHeight(fila), grid->RowHeight(3));
        }
      }
      EXPECT_FALSE(f->Modificado());
      // Reloads the grid, so the second pass checks the state after Cancelar. It runs once more
      // after that pass, before the row is appended.
      f->cmdCancelar_Click();
    }
    f->Agrega_Renglon_a_Grid();
    // A new row takes the highest number plus one, 250 + 1, and does not fill gaps such as 4.
    EXPECT_EQ(grid->TextMatrix(grid->Rows() - 1, 1), "251");
    f->Unload();
  }
}

TEST_F(FormasSolidosTest, CadaColumnaAbreSuEditor) {
  auto* f = Abre1();
  struct Caso {
    int columna;
    int tecla;
    const char* editor;  // the form that opens, "txtDato" for the quantity box, or none
  };
  const std::vector<Caso> casos = {
      {4, 'a', nullptr},  // the classification waits for the type
      {2, ' ', nullptr},  // a blank opens nothing
      {2, 'a', "frmSec4_1Pop1"}, {3, 13, "frmSec4_1Pop1"}, {6, '5', "txtDato"},
  };
  // Hidden explicitly because isHidden() reports that flag, whether or not the parent window is
  // showing.
  f->Edicion->txtDato->hide();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    Tecla(f->mshGrid, 2, c.columna, c.tecla);
    ui::Forma* lista = ui::Forms::Busca("frmSec4_1Pop1");
    const bool caja = !f->Edicion->txtDato->isHidden();
    EXPECT_EQ(lista != nullptr, c.editor && QString(c.editor) == "frmSec4_1Pop1");
    EXPECT_EQ(caja, c.editor && QString(c.editor) == "txtDato");
    // Columns 2 and 3 open a form of the same name. Without unloading and deleting it here, Busca
    // could find the one left by the previous case.
    if (lista) lista->Unload();
    f->Edicion->txtDato->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The opener leaves its own name in this global.
  EXPECT_EQ(core::G().gsSeleccion[1], "frmResSolid1");
  EXPECT_EQ(f->mshGrid->TextMatrix(2, 6), "5");  // the opening key is the quantity's first figure
}

TEST_F(FormasSolidosTest, EliminarYCancelarNoPierdeNada) {
  Generados(3);
  auto* f = Abre1();
  ASSERT_EQ(Areas(f->mshGrid), (QStringList{"1:A1", "2:A2", "3:A3"}));
  // The stored unit code '2' is shown as its label.
  EXPECT_EQ(f->mshGrid->TextMatrix(2, 7), "kg");
  // Row 3 holds waste 2.
  f->mshGrid->SetRow(3);
  f->mshGrid->SetCol(2);
  ui_.EsperaMensaje("Se eliminará el renglon", ui::vbYes);
  f->cmdEliminar_Click();
  // Waste 3 keeps its number on screen; the gap closes at the save.
  EXPECT_EQ(Areas(f->mshGrid), (QStringList{"1:A1", "3:A3"}));
  // Nothing reaches the table before the save.
  EXPECT_EQ(Guardados(), (QStringList{"1:A1:T1", "2:A2:T2", "3:A3:T3"}));
  // Cancelar reads the table again, and that brings back the deleted row.
  f->cmdCancelar_Click();
  EXPECT_EQ(Areas(f->mshGrid), (QStringList{"1:A1", "2:A2", "3:A3"}));

  // Deleted again and saved: the waste goes with its transfer, the others renumber with theirs.
  f->mshGrid->SetRow(3);
  ui_.EsperaMensaje("Se eliminará el renglon", ui::vbYes);
  f->cmdEliminar_Click();
  f->cmdGuardar_Click();
  // Waste 3 becomes 2 and T3 follows it, so both tables must be renumbered together.
  EXPECT_EQ(Guardados(), (QStringList{"1:A1:T1", "2:A3:T3"}));
  EXPECT_EQ(Areas(f->mshGrid), (QStringList{"1:A1", "2:A3"}));
}

TEST_F(FormasSolidosTest, RenglonNuevoTrasBorradoNoHeredaTransferencias) {
  Generados(3);
  auto* f = Abre1();
  f->mshGrid->SetRow(4);
  ui_.EsperaMensaje("Se eliminará el renglon", ui::vbYes);
  f->cmdEliminar_Click();
  // Number 3 is still stored with its transfer until the save: the new row is numbered above it.
  f->Agrega_Renglon_a_Grid();
  const int fila = f->mshGrid->Rows() - 1;
  // Taking 3 again would give the new row the number under which T3 is still stored, and the save
  // could not tell the new waste from the old one.
  EXPECT_EQ(f->mshGrid->TextMatrix(fila, 1), "4");
  // Indexes are grid columns. The first two entries are fillers because the loop starts at 2, and
  // column 5 may stay empty without holding back the save.
  const QStringList celdas = {"", "", "NUEVA", "RME", "DEM", "", "1", "ton"};
  for (int c = 2; c < celdas.size(); ++c) f->mshGrid->SetTextMatrix(fila, c, celdas.at(c));
  f->cmdGuardar_Click();
  // The save turns number 4 into 3, and the bare colon shows that T3 was not inherited.
  EXPECT_EQ(Guardados(), (QStringList{"1:A1:T1", "2:A2:T2", "3:NUEVA:"}));
}

TEST_F(FormasSolidosTest, UltimaColumnaAbreLasTransferenciasDeUnResiduoGuardado) {
  Generados(3);
  auto* f = Abre1();
  f->Agrega_Renglon_a_Grid();
  ui_.EsperaMensaje("Guarde su información antes de continuar");
  // Row 5 is the appended one. Transfers are stored under the waste's number, so an unsaved waste
  // cannot open them.
  Tecla(f->mshGrid, 5, 9, 13);
  EXPECT_TRUE(f->Emergentes().isEmpty());

  // Row 4 is waste 3 and row 2 is waste 1. Return and a letter both open the pop-up, and
  // Emergentes keeps the order of opening, so waste 3 comes first.
  Tecla(f->mshGrid, 4, 9, 13);
  Tecla(f->mshGrid, 2, 9, 'a');
  ASSERT_EQ(f->Emergentes().size(), 2);
  auto* tres = qobject_cast<frmSec4_1BEsta*>(f->Emergentes().at(0));
  ASSERT_TRUE(tres);
  EXPECT_EQ(tres->ClaveResiduo(), 3);
  // The pop-up has four heading rows, so its first transfer is in row 4.
  EXPECT_EQ(tres->mshGrid->TextMatrix(4, 6), "[Nombre: T3]");
  // A QPointer turns null when the form is destroyed, which lets the last check of this case look
  // at a closed pop-up.
  QPointer<ui::Forma> uno = f->Emergentes().at(1);

  // Row 2 deleted and saved: waste 3 becomes 2, so its open pop-up closes; waste 1 keeps its
  // number and its pop-up.
  f->mshGrid->SetRow(3);
  ui_.EsperaMensaje("Se eliminará el renglon", ui::vbYes);
  f->cmdEliminar_Click();
  ui_.EsperaMensaje("datos faltantes", ui::vbYes);  // the appended empty row is left out
  f->cmdGuardar_Click();
  // Closed pop-ups are deleted later, so the deletions are delivered before the list is examined.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(f->Emergentes().size(), 1);
  EXPECT_EQ(f->Emergentes().at(0), uno.data());
  EXPECT_EQ(Guardados(), (QStringList{"1:A1:T1", "2:A3:T3"}));

  // Closing the record form closes the pop-up that stayed.
  f->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Either outcome counts as closed: already destroyed, or still existing but unloaded.
  EXPECT_TRUE(!uno || !uno->Cargada());
}

TEST_F(FormasSolidosTest, UnaFallaAlGuardarAvisaYConservaLoGuardado) {
  Generados(2);
  // Makes the database itself refuse one particular row, so the failure comes in the middle of the
  // save, after the form's own checks have passed.
  Base().Execute(
      "CREATE TRIGGER falla BEFORE INSERT ON GEMATRARUM WHEN NEW.gema_area = 'X' "
      "BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END",
      db::dbFailOnError);
  auto* f = Abre1();
  f->mshGrid->SetTextMatrix(2, 2, "X");
  ui_.EsperaMensaje("No se pudo guardar la información");
  f->cmdGuardar_Click();
  // Both wastes and their transfers are still there, so whatever the save did before the failing
  // insert was undone.
  EXPECT_EQ(Guardados(), (QStringList{"1:A1:T1", "2:A2:T2"}));
  EXPECT_EQ(f->mshGrid->TextMatrix(2, 2), "X");  // the user's edit stays on screen
}

TEST_F(FormasSolidosTest, EmergenteGuardaSinDuplicarYLaFrecuenciaUsaElEditor) {
  Generados(1);
  // Leaves waste 1 without transfers, so the pop-up starts with a single empty row.
  Base().Execute("DELETE FROM TRARESISOL", db::dbFailOnError);
  auto* f = Abre1();
  Tecla(f->mshGrid, 2, 9, 13);
  ASSERT_EQ(f->Emergentes().size(), 1);
  auto* p = qobject_cast<frmSec4_1BEsta*>(f->Emergentes().at(0));
  ASSERT_TRUE(p);
  ui::FlexGrid* g = p->mshGrid;
  // Four heading rows plus the empty row 4.
  ASSERT_EQ(g->Rows(), 5);

  // A key on the frequency opens the composite editor and never writes a label the save
  // cannot read.
  Tecla(g, 4, 4, '7');
  EXPECT_FALSE(g->TextMatrix(4, 4).contains("A\u00f1o1"));
  EXPECT_TRUE(ui::Forms::Busca("frmSec4_1EstaPop2"));
  if (ui::Forma* editor = ui::Forms::Busca("frmSec4_1EstaPop2")) editor->Unload();

  // Cells hold bracketed "[label:value]" text that the save takes apart, and the last one carries
  // two labels. Blanks after a bracket are accepted.
  const QStringList celdas = {"",
                              "",
                              "[Cant1:4.5]",
                              "[Unid1:ton] ",
                              "[Frecuencia1:Otra frecuencia: quincenal] ",
                              "[Manejo: O:composta]",
                              Q("[Nombre: Recicla][Ubicación: Puebla]")};
  for (int c = 2; c < celdas.size(); ++c) g->SetTextMatrix(4, c, celdas.at(c));
  p->cmdComando_Click(0);
  p->cmdComando_Click(0);  // saved twice: the same transfer
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRARESISOL"), 1);
  auto rs = Base().OpenRecordset(
      "SELECT trar_clve, trar_frec, trar_otra_frec, trar_cant, trar_unid, trar_mane, "
      "trar_otra_mane, trar_ubic FROM TRARESISOL",
      db::dbOpenSnapshot);
  EXPECT_EQ(rs.Fields(0).Value().toInt(), 1);
  // "Otra frecuencia: quincenal" is split into the code "O" and its free text; "O:composta" is
  // split the same way for the handling.
  EXPECT_EQ(rs.Fields(1).Value().toString(), "O");
  EXPECT_EQ(rs.Fields(2).Value().toString(), "quincenal");
  EXPECT_DOUBLE_EQ(rs.Fields(3).Value().toDouble(), 4.5);
  // The label "ton" is stored as code '3'.
  EXPECT_EQ(rs.Fields(4).Value().toString(), "3");
  EXPECT_EQ(rs.Fields(5).Value().toString(), "O");
  EXPECT_EQ(rs.Fields(6).Value().toString(), "composta");
  // Name and location come from the same cell and end up in separate columns.
  EXPECT_EQ(rs.Fields(7).Value().toString(), "Puebla");
  rs.Close();

  // A partly filled row is left out with its marks and one message.
  p->Agrega_Renglon_Vacio();
  // Just the quantity is filled, so the row is marked and skipped while the complete transfer in
  // row 4 stays as the one stored record.
  g->SetTextMatrix(5, 2, "[Cant1:1]");
  ui_.EsperaMensaje(Q("No se guardó la información de las filas marcadas"));
  p->cmdComando_Click(0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRARESISOL"), 1);
}

TEST_F(FormasSolidosTest, DetalleDeFrecuenciaEditadoAlAbrirSeGuarda) {
  Generados(1);
  Base().Execute("DELETE FROM TRARESISOL", db::dbFailOnError);
  auto* f = Abre1();
  Tecla(f->mshGrid, 2, 9, 13);
  ASSERT_EQ(f->Emergentes().size(), 1);
  auto* p = qobject_cast<frmSec4_1BEsta*>(f->Emergentes().at(0));
  ASSERT_TRUE(p);
  ui::FlexGrid* g = p->mshGrid;
  const QStringList celdas = {"",
                              "",
                              "[Cant1:4.5] ",
                              "[Unid1:ton] ",
                              "[Frecuencia1:Otra frecuencia: quincenal] ",
                              "[Manejo: O:composta]",
                              Q("[Nombre: Recicla][Ubicación: Puebla]")};
  for (int c = 2; c < celdas.size(); ++c) g->SetTextMatrix(4, c, celdas.at(c));
  // Saved once before the edit, so the later save has to update this record rather than add a
  // second one.
  p->cmdComando_Click(0);

  // The editor opens on the frequency with its detail in the box that takes the focus: what is
  // typed there is what the next save stores.
  Tecla(g, 4, 4, '7');
  auto* editor = qobject_cast<emergentes::frmSec4_1EstaPop2*>(ui::Forms::Busca("frmSec4_1EstaPop2"));
  ASSERT_TRUE(editor);
  // The detail box is shown because the frequency carries free text.
  ASSERT_FALSE(editor->txtOtraFrec->isHidden());
  EXPECT_EQ(editor->txtOtraFrec->Text(), "quincenal");
  // End puts the cursor after "quincenal" and drops a possible selection, so the typed text is
  // added instead of replacing it.
  QTest::keyClick(editor->txtOtraFrec, Qt::Key_End);
  QTest::keyClicks(editor->txtOtraFrec, " y mensual");
  editor->Done();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Done writes the composed label back to the cell; the table changes with the save that follows.
  EXPECT_EQ(g->TextMatrix(4, 4), "[Frecuencia1:Otra frecuencia: quincenal y mensual] ");
  p->cmdComando_Click(0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRARESISOL"), 1);
  auto rs = Base().OpenRecordset("SELECT trar_frec, trar_otra_frec FROM TRARESISOL", db::dbOpenSnapshot);
  EXPECT_EQ(rs.Fields(0).Value().toString(), "O");
  EXPECT_EQ(rs.Fields(1).Value().toString(), "quincenal y mensual");
}

TEST_F(FormasSolidosTest, OrigenesDelAdquirido) {
  // Gives the origins a stored record to hang from: they are saved with espr_clve_rere = 1.
  Inserta("INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_tire) VALUES (?, 1, 'RSU')", {R()});
  auto* f = qobject_cast<frmResSolid3*>(core::Abre_Forma("frmResSolid3"));
  ASSERT_TRUE(f);
  // A typed letter on the authorisation starts it anew and marks the row.
  f->mshGrid->SetTextMatrix(2, 5, "ABC");
  Tecla(f->mshGrid, 2, 5, 'a');
  EXPECT_EQ(f->Edicion->txtDato1->Text(), "a");
  EXPECT_EQ(f->mshGrid->TextMatrix(2, 5), "a");
  EXPECT_TRUE(f->Modificado());
  // Discards the edit just made, so the pop-up is opened from the stored row.
  f->cmdCancelar_Click();

  // The column that opens the pop-up is 8 here, against 9 in frmResSolid1.
  Tecla(f->mshGrid, 2, 8, 13);
  ASSERT_EQ(f->Emergentes().size(), 1);
  auto* p = qobject_cast<frmSec4_1BEsta2*>(f->Emergentes().at(0));
  ASSERT_TRUE(p);
  // Column 3 is left empty on purpose. Unlike a transfer, an origin without its unit is accepted,
  // and the unit is stored as NULL rather than as empty text.
  p->mshGrid->SetTextMatrix(4, 2, "[Cant1:3]");
  p->mshGrid->SetTextMatrix(4, 4, "[Nombre: Acopio Norte]");
  p->cmdComando_Click(0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESPRORE WHERE espr_clve_rere = 1 AND espr_clve = 1 AND espr_nomb = "
                   "'Acopio Norte' AND espr_unid IS NULL"),
            1);
}

TEST_F(FormasSolidosTest, UnaClaveQueNingunRenglonPuedeTenerNoAbreElRegistro) {
  const struct {
    const char* forma;
    const char* registro;
  } formas[] = {{"frmResSolid1", "frmResSolid2"}, {"frmResSolid3", "frmResSolid4"}};
  for (const auto& forma : formas) {
    // Each value lies outside the range of a usable row number: two huge doubles, one past the
    // largest 32-bit integer, one past the largest 64-bit integer, and zero, as numbering starts
    // at 1. The range has to be checked before the conversion to int: 2147483648 wrapped to 32
    // bits would be -2147483648.
    for (const char* clave : {"1e300", "-1e300", "2147483648", "9223372036854775808", "0"}) {
      SCOPED_TRACE(testing::Message() << forma.forma << " " << clave);
      auto* f = qobject_cast<FormaRegistroSolidos*>(core::Abre_Forma(QString::fromLatin1(forma.forma)));
      ASSERT_TRUE(f);
      f->mshGrid->SetTextMatrix(2, 1, QString::fromLatin1(clave));
      f->mshGrid->SetRow(2);
      f->cmdSiguiente->Click();
      EXPECT_FALSE(ui::Forms::Busca(QString::fromLatin1(forma.registro)));
      // The opener is disabled when a record window opens, so with no window it must remain
      // usable.
      EXPECT_TRUE(f->Enabled());
      ui::Forms::DescargaTodas();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// A stored row's key opens its record window on that key, and the form waits behind it; unsaved
// edits keep it closed.
TEST_F(FormasSolidosTest, UnRenglonGuardadoAbreSuRegistroConSuClave) {
  Generados(2);
  // The acquired wastes get the same keys 1 and 2, so one loop body serves both forms.
  Inserta("INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_tire) VALUES (?, 1, 'RSU'), (?, 2, 'RME')",
          {R(), R()});
  for (const char* forma : {"frmResSolid1", "frmResSolid3"}) {
    SCOPED_TRACE(forma);
    auto* f = qobject_cast<FormaRegistroSolidos*>(core::Abre_Forma(QString::fromLatin1(forma)));
    ASSERT_TRUE(f);
    f->mshGrid->SetRow(3);
    ASSERT_EQ(f->mshGrid->TextMatrix(3, 1), "2");
    f->mshGrid->SetTextMatrix(3, 2, f->mshGrid->TextMatrix(3, 2) + "x");
    // The cell was written directly and not through an editor, so the form is told about the
    // change here.
    f->Dibujo_De_Modificado();
    f->cmdSiguiente->Click();
    EXPECT_FALSE(ui::Forms::Busca("frmResSolid2") || ui::Forms::Busca("frmResSolid4"));
    f->cmdCancelar_Click();
    // Cancelar reloads the grid and returns to row 2, so the row is selected again before going
    // on.
    f->mshGrid->SetRow(3);
    f->cmdSiguiente->Click();
    // Each record form leads to its own window with its own key field; whichever one opened must
    // hold the key of row 3, which is 2.
    if (auto* r = qobject_cast<frmResSolid2*>(ui::Forms::Busca("frmResSolid2")))
      EXPECT_EQ(r->Clave_GEMA, 2);
    else if (auto* o = qobject_cast<estatal::frmResSolid4*>(ui::Forms::Busca("frmResSolid4")))
      EXPECT_EQ(o->Clave_RERE, 2);
    else
      ADD_FAILURE() << "no record window";
    EXPECT_FALSE(f->Enabled());
    ui::Forms::DescargaTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Adds the helpers for the record window that shows one transfer at a time.
class frmResSolid2Test : public FormasSolidosTest {
 protected:
  frmResSolid2* Abre2(int residuo) {
    auto* f = qobject_cast<frmResSolid2*>(core::Abre_Forma("frmResSolid2"));
    EXPECT_TRUE(f);
    // The key must be in place before Inicia_Captura, which loads the transfers of that waste.
    f->Clave_GEMA = residuo;
    f->Inicia_Captura();
    return f;
  }
  // Fills in one transfer. The frequency is a row of the grid and is taken by the click on the
  // current row, so SetRow has to come first; item 2 of the unit combo is stored as code '2'.
  void Llena(frmResSolid2* f, int frecuencia, const QString& cantidad, const QString& nombre) {
    f->mshGrid->SetRow(frecuencia);
    f->mshGrid->SetCol(1);
    emit f->mshGrid->Click();
    f->txtDato->SetText(cantidad);
    f->icboCATUNID->SetSelectedItem(2);
    f->Text2->SetText(nombre);
  }
};

TEST_F(frmResSolid2Test, AgregaGuardaYNumeraConElMayorMasUno) {
  Generados(1);
  Base().Execute("DELETE FROM TRARESISOL", db::dbFailOnError);
  auto* f = Abre2(1);
  // With no transfers stored, the window starts directly in adding mode and there is nothing to
  // move through.
  EXPECT_TRUE(f->Agregando());
  EXPECT_FALSE(f->cmdAvance[0]->Enabled());
  // The header captions name what the opener writes under them.
  EXPECT_EQ(f->lblColumna[1]->Caption(), "Tipo de residuo");
  EXPECT_EQ(f->lblColumna[4]->Caption(), "Cantidad del residuo");

  // One message lists all the missing data together. The name is not in the list, so a transfer
  // can do without it.
  ui_.EsperaMensaje(
      "No se encontraron los siguientes datos:\r\n\r\nFrecuencia de manejo\r\nCantidad transportada\r\n"
      "Unidad de la cantidad transportada");
  f->cmdComando_Click(0);

  for (const char* nombre : {"uno", "dos", "tres"}) {
    // The first pass is already adding; the later ones have to ask for a new transfer after the
    // previous save.
    if (!f->Agregando()) f->cmdComando_Click(1);
    Llena(f, 0, "2.5", nombre);
    f->cmdComando_Click(0);
  }
  EXPECT_EQ(f->Numero_Mostrado(), 3);
  f->cmdAvance_Click(0);
  // The two moves lead from number 3 to number 2, the one to be deleted.
  f->cmdAvance_Click(2);
  ASSERT_EQ(f->Numero_Mostrado(), 2);
  f->cmdComando_Click(3);  // deletes "dos" without a question and shows the last one
  // Numbers 1 and 3 remain as they were: deleting here does not renumber.
  EXPECT_EQ(f->Numero_Mostrado(), 3);
  f->cmdComando_Click(1);
  Llena(f, 4, "1", "cuatro");
  // Frequency row 4, stored as 'SF', also needs its number of days in column 2, and the save is
  // refused until it is there.
  ui_.EsperaMensaje(Q("Número máximo de días"));
  f->cmdComando_Click(0);
  f->mshGrid->SetTextMatrix(4, 2, "30");
  f->cmdComando_Click(0);
  // Highest plus one, 3 + 1; the free number 2 is not used again.
  EXPECT_EQ(f->Numero_Mostrado(), 4);
  EXPECT_EQ(
      Cuenta(
          "SELECT COUNT(*) FROM TRARESISOL WHERE trar_clve = 4 AND trar_nomb = 'cuatro' AND trar_frec = 'SF' "
          "AND trar_dias_frec = '30' AND trar_unid = '2'"),
      1);
  // Navigation refuses while editing.
  f->cmdComando_Click(2);
  ui_.EsperaMensaje("guarde primero los datos capturados");
  f->imgAvance_Click(0);
}

// A transfer being captured and not saved: closing asks. Cancelar stays; Sí with data missing
// stays with the save's message; Sí with the transfer complete stores it and closes.
TEST_F(frmResSolid2Test, CerrarConUnaTransferenciaSinGuardarPregunta) {
  Generados(1);
  Base().Execute("DELETE FROM TRARESISOL", db::dbFailOnError);
  // Unload may destroy the form, and a QPointer shows that instead of being left dangling.
  QPointer<frmResSolid2> f = Abre2(1);
  ASSERT_TRUE(f->Agregando());
  // A name alone is enough to count as unsaved work but not enough to be stored.
  f->Text2->SetText("uno");
  ui_.EsperaMensaje("Guarda y continua", ui::vbCancel);
  EXPECT_FALSE(f->Unload());
  ASSERT_TRUE(f && f->Cargada());
  ui_.EsperaMensaje("Guarda y continua", ui::vbYes);
  // Queued in the order they appear: the question on closing, then the complaint of the save that
  // the Yes started.
  ui_.EsperaMensaje("No se encontraron los siguientes datos");
  EXPECT_FALSE(f->Unload());
  ASSERT_TRUE(f && f->Cargada());
  Llena(f, 0, "2.5", "uno");
  ui_.EsperaMensaje("Guarda y continua", ui::vbYes);
  // The save succeeds this time, so closing goes through, and the queue checked next must be
  // empty.
  EXPECT_TRUE(f->Unload());
  EXPECT_EQ(ui_.Pendientes(), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRARESISOL WHERE trar_nomb = 'uno'"), 1);
}

TEST_F(frmResSolid2Test, SinResiduoQuedaInerteYCerrarHabilitaAlQueAbrio) {
  auto* abridor = Abre1();
  // Puts the opener in the state it has while a record window is open, since this case opens that
  // window directly.
  abridor->SetEnabled(false);
  ui_.EsperaMensaje("Se detectó un problema");
  // Key 0 stands for no waste: a message appears and the window stays inert, so the request to add
  // below has no effect.
  auto* f = Abre2(0);
  f->cmdComando_Click(1);
  EXPECT_FALSE(f->Agregando());
  // Command 4 closes the window, and even an inert window has to enable its opener again, or the
  // user would be locked out of it.
  f->cmdComando_Click(4);
  EXPECT_TRUE(abridor->Enabled());
}

}  // namespace
}  // namespace zqv::sec4::solidos
