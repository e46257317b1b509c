/*
 * Drives frmLista1 from a test calling form, OrigenPrueba, whose form name and grid column decide
 * which catalogue the dialog lists. A test fills the grid cells and the database rows first,
 * because the list is built while Abre opens the dialog. It then picks with Elige, types with
 * Teclea and sends keys with Pulsa. Results are read back from the caller: cell text, current row
 * and column, and the marks and added rows it counted. A table of callers covers the common path,
 * and separate tests follow the "other" entry, reopening, last-row moves, lists that depend on the
 * row, and the dialog's place on screen.
 */
#include <QMdiSubWindow>
#include <QTest>

#include "dialogs/frmLista1.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::DialogoLista;
using dialogos::frmLista1;

class Lista1 : public Dialogos {
 protected:
  void SetUp() override {
    Dialogos::SetUp();
    // The report key is bound to three of the four rows; the last has a foreign key, so P9 in a
    // list means the filter by report is lost. P3 has depro_aire 'NO': frmSec2_12 must leave it
    // out, while column 3 of frmSec2_11 offers it.
    const QString clave = core::G().gsReporte[0];
    // Processes of the open report (two emit to air) and one of another report.
    Inserta(
        QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_nomb, depro_aire) "
                       "VALUES (?, 1, 'P1', 'Pintura', 'SI'), (?, 2, 'P2', 'Secado', 'SI'), "
                       "(?, 3, 'P3', 'Corte', 'NO'), ('otroreport', 4, 'P9', 'Ajeno', 'SI')"),
        {clave, clave, clave});
    // OR REPLACE lets the insert succeed when the catalogue already holds a row with this key. The
    // discharge test picks 'O' as its "other" destination.
    Inserta(
        QStringLiteral(
            "INSERT OR REPLACE INTO CATDEST (ctda_clve, ctda_desc, ctda_emitrans) VALUES ('O', 'Otro', 'T')"),
        {});
  }
};

// A code must match a whole piece between commas. A plain substring search would find O6 inside
// SO6, and would find the empty code in "RO", because the empty string is part of every string.
TEST(ClavesOtro, SoloCuentanClavesDelimitadasPorComas) {
  // Hyphen and slash belong to the keys and do not delimit them: AP42 and WBCSD both occur in this
  // text, yet neither counts as a key.
  const QString metodos = QStringLiteral("FE,FE-AP42,FE-IPCC,FE-NPI,FE-GFB,FE-WRAP,FE-WRI/WBCSD,MM,OM");
  struct Caso {
    QString claves, codigo;
    bool esperado;
  };
  const std::vector<Caso> casos = {
      {metodos, "FE", true},
      {metodos, "FE-AP42", true},
      {metodos, "OM", true},
      {metodos, "AP42", false},
      {metodos, "WBCSD", false},
      {metodos, "F", false},
      {"O,B3,L7,O4,SO4,SO6", "O4", true},
      {"O,B3,L7,O4,SO4,SO6", "O6", false},
      {"OT,OR", "OR", true},
      {"", "O", false},
      {"RO", "", false},
      {"340", "340", true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DialogoLista::Es_Clave_En_Lista(c.claves, c.codigo), c.esperado)
        << c.claves.toStdString() << " / " << c.codigo.toStdString();
}

// Every caller and column: the catalogue listed, a pick written and marked, Enter's move.
struct CasoLista1 {
  const char* forma;
  int columna;
  // Goes into the form's tipoCont before the dialog opens; the two cases that need a value use
  // "OT".
  const char* tipoCont;
  const char* elegido;
  const char* ausente;  // a code the caller's catalogue must leave out
  // Column + 1 in every case here, which needs a grid with a further column to the right. From the
  // last cell of a row the move is different; the six-column test of table 2.3 covers that.
  int columnaTrasEnter;
  // Decoded as UTF-8 because of its accents, while the form name and the codes are plain ASCII and
  // go through fromLatin1.
  const char* titulo;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// CasoLista1. Without it a failing case is reported as raw bytes.
void PrintTo(const CasoLista1& c, std::ostream* os) { *os << c.forma << " columna " << c.columna; }

// Deriving from Lista1 gives the table cases the same seeded processes and the 'O' destination.
class Lista1PorLlamador : public Lista1, public ::testing::WithParamInterface<CasoLista1> {};

TEST_P(Lista1PorLlamador, ListaSuCatalogoEscribeLoElegidoYAvanzaConEnter) {
  const CasoLista1 c = GetParam();
  OrigenPrueba forma(QString::fromLatin1(c.forma));
  // Both form values must be in place before Abre, since the list is checked as soon as the dialog
  // is open.
  forma.tipoCont = QString::fromLatin1(c.tipoCont);
  forma.Tipo = QStringLiteral("T");
  // Table 2.1.1 reads its equipment from column 2.
  forma.mshGrid->SetTextMatrix(1, 2, QStringLiteral("028"));
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 1, c.columna);
  // An ASSERT, because the lines below read the dialog's controls and mean nothing if it did not
  // open.
  ASSERT_TRUE(d.Abierto());
  const QStringList claves = Claves(*d.List1);
  EXPECT_TRUE(claves.contains(QString::fromLatin1(c.elegido))) << claves.join(',').toStdString();
  // An empty string in the table means that the case has no code to look for.
  if (*c.ausente) {
    EXPECT_FALSE(claves.contains(QString::fromLatin1(c.ausente)));
  }
  EXPECT_EQ(d.Label1->Caption(), QString::fromUtf8(c.titulo));
  // Opening can already write the cell, as the unit column of frmSec2_11 does, so the count
  // restarts here and the marks checked below come from the pick.
  forma.marcas = 0;
  Elige(*d.List1, QString::fromLatin1(c.elegido));
  EXPECT_EQ(forma.Celda(1, c.columna), QString::fromLatin1(c.elegido));
  EXPECT_GE(forma.marcas, 1);
  EXPECT_TRUE(forma.filasMarcadas.count(1));
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), c.columnaTrasEnter);
  // Checked again after closing: the dialog drops its list selection when it closes, and that
  // change must not reach the cell.
  EXPECT_EQ(forma.Celda(1, c.columna), QString::fromLatin1(c.elegido));
}

INSTANTIATE_TEST_SUITE_P(
    Llamadores, Lista1PorLlamador,
    ::testing::Values(
        CasoLista1{"frmsec1_4", 1, "", "CA", "EE", 2, "Especifique composición"},
        CasoLista1{"frmSec2_12", 2, "", "P1", "P3", 3, ""},
        CasoLista1{"frmSec2_3temp", 1, "", "P2", "P9", 2, ""},
        CasoLista1{"frmSec2_3temp", 2, "OT", "P1", "P3", 3, ""},
        CasoLista1{"frmSec2_3temp", 4, "", "MD", "", 5, "Especifique método, versión y factor con unidades"},
        CasoLista1{"frmSec2_3temp", 5, "OT", "BM", "", 6, "Especifique el método, módelo o factor"},
        CasoLista1{"frmSec5_3", 6, "", "MD", "", 7, "Especifique método, versión y factor con unidades"},
        CasoLista1{"frmsec3_21", 4, "", "PT", "RI", 5, "Otro destino de la descarga"},
        CasoLista1{"frmSec4_3_Fix", 2, "", "A1", "", 3, "Especificar el residuo"},
        CasoLista1{"frmSec4_3_Fix", 9, "", "TDE", "", 10, ""},
        CasoLista1{"frmSec4_3_Fix", 12, "", "kg", "MJ", 13, ""},
        CasoLista1{"frmSec2_11", 3, "", "P3", "P9", 4, ""},
        CasoLista1{"frmSec2_11", 8, "", "MJ/h", "kg", 9, "Otra únidad de medida:"},
        CasoLista1{"frmSec2_11", 9, "", "331", "", 10, "Otro quemador (especifique):"},
        CasoLista1{"frmSec2_11", 10, "", "CA", "", 11, "Otros Combustibles (especifíque):"}),
    [](const auto& info) {
      // GoogleTest wants unique names made of letters, digits and underscores. Form plus column is
      // enough while no pair repeats in the table; a second case for the same pair would need a
      // further part.
      return std::string(info.param.forma) + "_" + std::to_string(info.param.columna);
    });

TEST_F(Lista1, EntradasDeClaseDeResiduoUnenCategoriaYTipo) {
  OrigenPrueba forma(QStringLiteral("frmSec4_3_Fix"));
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 1, 2);
  // Pins how an entry begins: the code A1, five blanks, then the description. What follows that
  // text is left open.
  EXPECT_TRUE(d.List1->List(0).startsWith(QStringLiteral("A1     Aceites gastados")));
}

TEST_F(Lista1, EntradaOtroEscribeLaClaveSolaLuegoClaveYTextoYEscLaConserva) {
  OrigenPrueba forma(QStringLiteral("frmSec5_3"));
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 1, 6);
  // Height without the text box, kept to show that picking an "other" entry makes the dialog
  // taller.
  const int alto = d.Height();
  Elige(*d.List1, QStringLiteral("OM"));
  // For this caller the bare key is written at once, before any text is typed.
  EXPECT_EQ(forma.Celda(1, 6), "OM");
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_GT(d.Height(), alto);
  // Enter in the list goes to the text box, the dialog stays open.
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_TRUE(d.Visible());
  Teclea(d.Text1, QStringLiteral("Ecuación 2'#"));
  EXPECT_EQ(forma.Celda(1, 6), "OM:Ecuación 2");  // apostrophe and '#' refused
  // Blanks alone count as no text, and then the key goes too: the cell ends empty and does not
  // fall back to the bare OM.
  d.Text1->SetText(QStringLiteral("   "));
  EXPECT_EQ(forma.Celda(1, 6), "");
  Teclea(d.Text1, QStringLiteral("modelo"));
  Pulsa(d.Text1, Qt::Key_Escape);
  EXPECT_FALSE(d.Visible());
  // Escape undoes nothing, because the cell is written while the user types. It differs from Enter
  // in leaving the cursor on column 6.
  EXPECT_EQ(forma.Celda(1, 6), "OM:modelo");
  EXPECT_EQ(forma.mshGrid->Col(), 6);

  // Reopening on that cell picks the entry again, shows the text and writes the same value.
  forma.marcas = 0;
  forma.Abre(dlg, 1, 6);
  EXPECT_EQ(d.List1->ListIndex(), Claves(*d.List1).indexOf("OM"));
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(d.Text1->Text(), "modelo");
  EXPECT_EQ(forma.Celda(1, 6), "OM:modelo");
  EXPECT_GE(forma.marcas, 1);
  // Picking an ordinary entry hides the text again.
  Elige(*d.List1, QStringLiteral("MD"));
  EXPECT_FALSE(d.Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 6), "MD");
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Col(), 7);
}

TEST_F(Lista1, TextoRecibidoCoincideConClavesSinImportarMayusculasNiBlancos) {
  OrigenPrueba forma(QStringLiteral("frmsec1_4"));
  // The received text is split at the colon and both halves are trimmed. The key is matched
  // without regard to case and written back as the catalogue spells it, so " ro : lignito "
  // becomes RO:lignito.
  forma.mshGrid->SetTextMatrix(1, 1, QStringLiteral(" ro : lignito "));
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 1, 1);
  EXPECT_EQ(d.List1->ListIndex(), Claves(*d.List1).indexOf("RO"));
  EXPECT_EQ(d.Text1->Text(), "lignito");
  EXPECT_EQ(forma.Celda(1, 1), "RO:lignito");
}

TEST_F(Lista1, AbrirSobreCeldaVaciaNoEscribeNadaYActivarAlLlamadorCierraConservandoLoElegido) {
  OrigenPrueba forma(QStringLiteral("frmSec2_12"));
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 2, 2);
  EXPECT_EQ(forma.marcas, 0);
  EXPECT_EQ(d.List1->ListIndex(), -1);
  Elige(*d.List1, QStringLiteral("P2"));
  forma.SetFocus();  // a click on the caller's grid
  EXPECT_FALSE(d.Visible());
  // A closed dialog has height 0 and no selection, while the cell keeps P2: clearing the selection
  // must not be taken for a pick.
  EXPECT_EQ(d.Height(), 0);
  EXPECT_EQ(forma.Celda(2, 2), "P2");
  EXPECT_EQ(d.List1->ListIndex(), -1);
  // The next opening shows the same instance and list.
  EXPECT_EQ(&forma.Abre(dlg, 1, 2), &d);
  EXPECT_TRUE(d.Visible());
  // P1 and P2, the two processes of the open report that emit to air. A refill that appended to
  // the old entries would give 4 here.
  EXPECT_EQ(d.List1->ListCount(), 2);
}

TEST_F(Lista1, DialogoCargadoSinNombreDeLlamadorSeDescarga) {
  OrigenPrueba forma(QStringLiteral("frmsec1_4"));
  frmLista1 d(forma);
  // The dialog is built directly instead of through Abre, and with this global empty it finds no
  // caller to list for. Show must then unload it and leave nothing on screen.
  core::G().gsSeleccion[1].clear();
  d.Show();
  EXPECT_FALSE(d.Cargada());
  EXPECT_FALSE(d.Visible());
}

TEST_F(Lista1, ColumnasDeLaTabla23QueCompartenInstanciaMuestranSuPropiaLista) {
  OrigenPrueba forma(QStringLiteral("frmSec2_3temp"));
  std::unique_ptr<frmLista1> metodo;  // one instance for columns 4 and 5
  frmLista1& d = forma.Abre(metodo, 1, 5);
  // Column 5 has three "other" keys and column 4 has nine. Opening 5, 4 and 5 again shows that the
  // keys and the label are renewed on opening and not kept from the column before.
  EXPECT_EQ(d.ClavesOtro(), "FE,MM,OM");
  d.Cierra();
  forma.Abre(metodo, 1, 4);
  EXPECT_EQ(d.ClavesOtro(), "FE,FE-AP42,FE-IPCC,FE-NPI,FE-GFB,FE-WRAP,FE-WRI/WBCSD,MM,OM");
  EXPECT_EQ(d.Label1->Caption(), "Especifique método, versión y factor con unidades");
  d.Cierra();
  forma.Abre(metodo, 1, 5);
  EXPECT_EQ(d.ClavesOtro(), "FE,MM,OM");
  EXPECT_EQ(d.Label1->Caption(), "Especifique el método, módelo o factor");
}

TEST_F(Lista1, UltimaCeldaDeLaTabla23AgregaRenglonSalvoRenglonesRepetidos) {
  // Six columns and three rows counted from 0, so (2, 5) is the last cell of the grid. Enter there
  // has to ask the caller for a new row.
  OrigenPrueba forma(QStringLiteral("frmSec2_3temp"), 6, 3);
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 2, 5);
  Elige(*d.List1, QStringLiteral("MD"));
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.agregados, 1);
  EXPECT_EQ(forma.mshGrid->Row(), 3);
  EXPECT_EQ(forma.mshGrid->Col(), 1);

  // Row 3 is now the last one. With repeated rows reported, Enter adds none: the count stays at 1
  // and the cursor returns to column 1 of the same row.
  forma.repetido = true;
  forma.Abre(dlg, 3, 5);
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.agregados, 1);
  EXPECT_EQ(forma.mshGrid->Row(), 3);
  EXPECT_EQ(forma.mshGrid->Col(), 1);

  // On an earlier row the cursor goes to the next row's column 1.
  forma.Abre(dlg, 1, 5);
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Row(), 2);
  EXPECT_EQ(forma.mshGrid->Col(), 1);
}

TEST_F(Lista1, DestinoDeDescargaPoneColumnasDeTipoYSigueElTipoDeDescarga) {
  OrigenPrueba forma(QStringLiteral("frmsec3_21"));
  forma.Tipo = QStringLiteral("T");
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 1, 4);
  EXPECT_TRUE(Claves(*d.List1).contains("TAL"));
  // One pick fills three cells of the row: the code in column 4, TRA in column 2 and "No aplica"
  // in column 6.
  Elige(*d.List1, QStringLiteral("TAL"));
  EXPECT_EQ(forma.Celda(1, 2), "TRA");
  EXPECT_EQ(forma.Celda(1, 6), "No aplica");
  // Typing the "other" destination touches neither column.
  forma.mshGrid->SetTextMatrix(1, 2, QStringLiteral("x"));
  Elige(*d.List1, QStringLiteral("O"));
  // The mark is set again after the pick, so that the check below judges the typing alone.
  forma.mshGrid->SetTextMatrix(1, 2, QStringLiteral("x"));
  Teclea(d.Text1, QStringLiteral("pozo"));
  EXPECT_EQ(forma.Celda(1, 4), "O:pozo");
  EXPECT_EQ(forma.Celda(1, 2), "x");
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Col(), 5);

  // Another discharge type rebuilds the list; nothing stays selected.
  forma.Tipo = QStringLiteral("E");
  forma.mshGrid->SetTextMatrix(1, 4, QStringLiteral("PT"));
  forma.Abre(dlg, 1, 4);
  EXPECT_TRUE(Claves(*d.List1).contains("TAL"));
  EXPECT_TRUE(Claves(*d.List1).contains("CR1"));
  // Only destinations that make a discharge a transfer are offered.
  for (const char* emision : {"RI", "RA", "RV"}) EXPECT_FALSE(Claves(*d.List1).contains(emision)) << emision;
  // PT is in the cell and also in the rebuilt list, yet it is not left selected.
  EXPECT_EQ(d.List1->ListIndex(), -1);

  // Under the state edition Enter in the list goes on to the receiving body's name, which that
  // edition has typed next: a jump to the treatments handed the name to the treatment list.
  core::G().gsJurisdiccion = QStringLiteral("E");
  core::G().gbEdicionEstatal = true;
  Elige(*d.List1, QStringLiteral("PT"));
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Col(), 5);
}

TEST_F(Lista1, ListaDeUnidadesDelEquipoSigueSuClaseDeCapacidad) {
  Inserta(QStringLiteral(
              "INSERT OR REPLACE INTO CATEQGEN (cteg_id, cteg_clve, cteg_capeq) VALUES (999, 'Q99', 'masa')"),
          {});
  OrigenPrueba forma(QStringLiteral("frmSec2_11"));
  struct Caso {
    QString equipo;
    // Whether the list must offer MJ/h (potencia) and pza (unidad) for this equipment.
    bool potencia, unidad;
  };
  // 028 is rated by energy, 326 by "otra", an unknown key falls back to power and units, and a
  // capacity of any other kind offers nothing.
  for (const Caso& c : {Caso{"028", true, false}, Caso{"326", true, true}, Caso{"XYZ", true, true},
                        Caso{"Q99", false, false}}) {
    // A new dialog for each equipment, so no list is carried over from the case before; the form
    // and its grid are shared.
    std::unique_ptr<frmLista1> dlg;
    forma.mshGrid->SetTextMatrix(1, 2, c.equipo);
    // The cell starts with a unit that three of the four lists hold. For Q99, whose list lacks it,
    // opening replaces it with a single blank.
    forma.mshGrid->SetTextMatrix(1, 8, QStringLiteral("MJ/h"));
    frmLista1& d = forma.Abre(dlg, 1, 8);
    const QStringList claves = Claves(*d.List1);
    EXPECT_EQ(claves.contains("MJ/h"), c.potencia) << c.equipo.toStdString();
    EXPECT_EQ(claves.contains("pza"), c.unidad) << c.equipo.toStdString();
    // The unit was written back by the preselection, and the rebuilt list shows none selected.
    EXPECT_EQ(forma.Celda(1, 8), c.potencia ? "MJ/h" : " ");
    EXPECT_EQ(d.List1->ListIndex(), -1);
    EXPECT_EQ(d.ClavesOtro(), "Otra");
  }
}

TEST_F(Lista1, CeldaDeUnidadDelEquipoNuncaQuedaVacia) {
  OrigenPrueba forma(QStringLiteral("frmSec2_11"));
  forma.mshGrid->SetTextMatrix(1, 2, QStringLiteral("028"));
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 1, 8);
  // Opening is enough to turn the empty cell into a single blank, and clearing the text brings
  // that blank back. Other callers get an empty string there, as frmSec5_3 does.
  EXPECT_EQ(forma.Celda(1, 8), " ");
  Elige(*d.List1, QStringLiteral("Otra"));
  Teclea(d.Text1, QStringLiteral("hp"));
  EXPECT_EQ(forma.Celda(1, 8), "Otra:hp");
  d.Text1->SetText(QString());
  EXPECT_EQ(forma.Celda(1, 8), " ");
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Col(), 9);
}

// Where the dialog lies, and the part of the grid's current cell that the grid shows, on the
// screen.
QRect Sobre_Pantalla(ui::Forma& dialogo) {
  // Dialog and grid lie in different windows, so both helpers return screen coordinates that can
  // be compared.
  QWidget* v = dialogo.Ventana();
  return QRect(v->mapToGlobal(QPoint(0, 0)), v->size());
}
QRect Celda_Vista(ui::FlexGrid& g) {
  // The grid gives its cell geometry in twips, while Qt places widgets in pixels.
  QRect celda(ui::TwipsAPixeles(g.CellLeft()), ui::TwipsAPixeles(g.CellTop()),
              ui::TwipsAPixeles(g.CellWidth()), ui::TwipsAPixeles(g.CellHeight()));
  // Cuts away what the viewport does not show. The viewport's geometry is relative to the grid,
  // which is why the result is mapped to the screen through the grid.
  celda &= g.viewport()->geometry();
  return QRect(g.mapToGlobal(celda.topLeft()), celda.size());
}

TEST_F(Lista1, ColocadoBajoLaCeldaYNuncaDebajoDelGrid) {
  OrigenPrueba forma(QStringLiteral("frmsec1_4"));
  std::unique_ptr<frmLista1> dlg;
  frmLista1& d = forma.Abre(dlg, 1, 1);
  QRect celda = Celda_Vista(*forma.mshGrid);
  // QRect::bottom() is the last pixel row inside the rectangle, hence the + 1: a cell with top 100
  // and height 20 has bottom 119, and the dialog starts at 120.
  EXPECT_EQ(Sobre_Pantalla(d).topLeft(), QPoint(celda.left(), celda.bottom() + 1));
  d.Cierra();
  // A row the grid's bottom edge cuts: the dialog hangs under the part of it that shows.
  forma.mshGrid->SetRowHeight(2, 6000);
  forma.Abre(dlg, 2, 1);
  celda = Celda_Vista(*forma.mshGrid);
  // Row 2 is 6000 twips high, 400 pixels at 96 dpi. This makes sure that the visible part ends
  // above the grid's lower edge before the position is compared with it.
  ASSERT_LT(celda.bottom(), forma.mshGrid->mapToGlobal(QPoint(0, forma.mshGrid->height())).y());
  EXPECT_EQ(Sobre_Pantalla(d).topLeft(), QPoint(celda.left(), celda.bottom() + 1));
}

}  // namespace
}  // namespace zqv::pruebas

namespace zqv::pruebas {
namespace {

TEST_F(Lista1, DentroDelMarcoElDialogoNoTieneBarraDeTituloYQuedaBajoLaCelda) {
  // The frame has to exist before the form is created, so that form and dialog become subwindows
  // of it; the ASSERTs on SubVentana check this.
  ui::MarcoMDI marco(QStringLiteral("mdiZQV"));
  // The program's frame size: the dialog lies well inside it.
  marco.resize(1024, 720);
  marco.Show();
  {
    // The inner block ends the dialog and then the form, in reverse order of declaration, before
    // the frame is unloaded.
    OrigenPrueba forma(QStringLiteral("frmsec1_4"));
    ASSERT_NE(forma.SubVentana(), nullptr);
    std::unique_ptr<frmLista1> dlg;
    frmLista1& d = forma.Abre(dlg, 1, 1);
    ASSERT_NE(d.SubVentana(), nullptr);
    EXPECT_TRUE(d.SubVentana()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(d.Visible());
    const QRect celda = Celda_Vista(*forma.mshGrid);
    EXPECT_EQ(Sobre_Pantalla(d).topLeft(), QPoint(celda.left(), celda.bottom() + 1));
    Elige(*d.List1, QStringLiteral("CA"));
    // Activating the caller inside the frame closes the dialog.
    forma.SetFocus();
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(forma.Celda(1, 1), "CA");
    forma.Unload();
  }
  marco.Unload();
}

}  // namespace
}  // namespace zqv::pruebas
