/*
 * Drives frmListaMulti1, whose list takes several ticks and writes them to one grid cell as codes
 * joined by commas. The test form supplies the row, including the state of matter that selects the
 * storage catalogue, so those cells must be filled before Abre. Marca changes a tick and the cell
 * is checked right after it. Separate tests cover the "other" entry with its text, the exclusive
 * NA key, received text, a fixed text, and the moves on Enter.
 */
#include "dialogs/frmListaMulti1.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::frmListaMulti1;

class ListaMulti : public Dialogos {
 protected:
  void SetUp() override {
    Dialogos::SetUp();
    // P2 is inserted ahead of P1 and has the lower depro_ptem, yet the frmSec1_2 case expects
    // "P1,P2": the list follows the process code and not the order of entry.
    const QString clave = core::G().gsReporte[0];
    Inserta(
        QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_nomb, depro_mapr) "
                       "VALUES (?, 1, 'P2', 'Secado', 'SI'), (?, 2, 'P1', 'Pintura', 'SI'), "
                       "(?, 3, 'P3', 'Corte', 'NO')"),
        {clave, clave, clave});
    // Gives a product row to ptem 1, which is P2, and to ptem 2, which is P1; P3 gets none.
    Inserta(QStringLiteral(
                "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_temis) VALUES (?, 1, 'C'), (?, 2, 'F')"),
            {clave, clave});
    // Storage catalogues with their "other" entries.
    Inserta(
        QStringLiteral("INSERT OR REPLACE INTO CATALMLI (ctal_clve, ctal_desc) VALUES ('OF', 'Otra forma')"),
        {});
    // The same key goes into both storage catalogues, because the table expects OF as the "other"
    // key for callers that read different ones.
    Inserta(
        QStringLiteral("INSERT OR REPLACE INTO CATALMEN (ctae_clve, ctae_desc) VALUES ('OF', 'Otra forma')"),
        {});
  }
};

struct CasoMulti {
  const char* forma;
  int columna;
  const char* estado;  // state of matter in the caller's row
  // Codes to tick, separated by commas; the test walks them from the end.
  const char* marcados;
  // Expected cell text, with the codes in the list's order.
  const char* valor;
  // Expected result of ClavesOtro, empty for the lists of processes, which have no "other" entry.
  const char* otro;
  const char* titulo;
};

void PrintTo(const CasoMulti& c, std::ostream* os) { *os << c.forma << " columna " << c.columna; }

class MultiPorLlamador : public ListaMulti, public ::testing::WithParamInterface<CasoMulti> {};

TEST_P(MultiPorLlamador, MarcasSeEscribenEnElOrdenDeLaLista) {
  const CasoMulti c = GetParam();
  OrigenPrueba forma(QString::fromLatin1(c.forma));
  // The state goes into two columns because the callers keep it in different places: frmSec1_2 in
  // column 5 and frmSec1_3 in column 3.
  forma.mshGrid->SetTextMatrix(1, 5, QString::fromLatin1(c.estado));
  forma.mshGrid->SetTextMatrix(1, 3, QString::fromLatin1(c.estado));
  std::unique_ptr<frmListaMulti1> dlg;
  frmListaMulti1& d = forma.Abre(dlg, 1, c.columna);
  EXPECT_EQ(d.ClavesOtro(), QString::fromLatin1(c.otro));
  if (*c.titulo) {
    EXPECT_EQ(d.lblTitulo->Caption(), QString::fromUtf8(c.titulo));
  }
  // Ticked from the last to the first: the cell keeps the list's order.
  const QStringList marcados = QString::fromLatin1(c.marcados).split(',');
  // With "P1,P2" the tick on P2 comes first, and the cell still has to read P1,P2.
  for (auto it = marcados.crbegin(); it != marcados.crend(); ++it) Marca(*d.List1, *it, true);
  EXPECT_EQ(forma.Celda(1, c.columna), QString::fromLatin1(c.valor));
  EXPECT_TRUE(forma.filasMarcadas.count(1));
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), c.columna + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Llamadores, MultiPorLlamador,
    ::testing::Values(
        CasoMulti{"frmSec3_1", 1, "", "HU,RIB", "RIB,HU", "OF", "Otra fuente de Extracción:"},
        CasoMulti{"frmSec2_12", 3, "", "P2", "P2", "", ""},
        CasoMulti{"frmSec4_3P2", 4, "", "CON,TAM", "TAM,CON", "OF", "Otra forma de almacenamiento de RP"},
        CasoMulti{"frmSec1_2", 4, "", "P1,P2", "P1,P2", "", ""},
        CasoMulti{"frmSec1_2", 6, "GP", "TES,CIL", "CIL,TES", "OF", "Otra forma de almacenamiento"},
        CasoMulti{"frmSec1_2", 6, "LA", "CP", "CP", "OF", "Otra forma de almacenamiento"},
        CasoMulti{"frmSec1_3", 4, "S", "CC,GT", "GT,CC", "OF", "Otra forma de almacenamiento"},
        CasoMulti{"frmSec5_2", 4, "", "MA,PR", "PR,MA", "OA", "Otra área de generación"},
        CasoMulti{"frmResSolid5", 8, "", "CON", "CON", "OF", "Otra forma de almacenamiento"}),
    [](const auto& info) {
      // The state is part of the name because column 6 of frmSec1_2 appears twice, with GP and LA.
      // An empty state becomes "x".
      return std::string(info.param.forma) + "_" + std::to_string(info.param.columna) + "_" +
             (info.param.estado[0] ? info.param.estado : "x");
    });

TEST_F(ListaMulti, ListasDeAlmacenamientoSiguenElEstadoFisico) {
  struct Caso {
    QString estado, presente;
  };
  for (const Caso& c :
       {Caso{"GP", "CIL"}, Caso{"LN", "CM"}, Caso{"SS", "GT"}, Caso{"EE", "RE"}, Caso{"XX", ""}}) {
    OrigenPrueba forma(QStringLiteral("frmSec1_2"));
    forma.mshGrid->SetTextMatrix(1, 5, c.estado);
    std::unique_ptr<frmListaMulti1> dlg;
    frmListaMulti1& d = forma.Abre(dlg, 1, 6);
    // XX is no known state, and the list must then be empty and not fall back to another
    // catalogue.
    if (c.presente.isEmpty())
      EXPECT_EQ(d.List1->ListCount(), 0);
    else
      EXPECT_TRUE(Claves(*d.List1).contains(c.presente)) << c.estado.toStdString();
  }
  // Solid-waste storage leaves out tanks and drums.
  OrigenPrueba forma(QStringLiteral("frmResSolid5"));
  std::unique_ptr<frmListaMulti1> dlg;
  EXPECT_FALSE(Claves(*forma.Abre(dlg, 1, 8).List1).contains("TAN"));
}

TEST_F(ListaMulti, EntradaOtroYClavesExclusivas) {
  OrigenPrueba forma(QStringLiteral("frmSec1_2"));
  forma.mshGrid->SetTextMatrix(1, 5, QStringLiteral("EE"));
  std::unique_ptr<frmListaMulti1> dlg;
  frmListaMulti1& d = forma.Abre(dlg, 1, 6);
  const int alto = d.Height();
  // The "other" entry alone writes nothing until a text is typed.
  Marca(*d.List1, QStringLiteral("OF"), true);
  EXPECT_EQ(forma.Celda(1, 6), "");
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_GT(d.Height(), alto);
  // The apostrophe is refused, so Pila's arrives as Pilas.
  Teclea(d.Text1, QStringLiteral("Pila's"));
  EXPECT_EQ(forma.Celda(1, 6), "OF:Pilas");
  // Ticked after OF but written before it, again by list order; the typed text stays attached to
  // its own key.
  Marca(*d.List1, QStringLiteral("RE"), true);
  EXPECT_EQ(forma.Celda(1, 6), "RE,OF:Pilas");
  // "NA" stands alone, and typing writes nothing while it does.
  Marca(*d.List1, QStringLiteral("NA"), true);
  EXPECT_EQ(forma.Celda(1, 6), "NA");
  // The letter goes into the text box although the cell stays at NA. It shows up once NA is
  // cleared.
  Teclea(d.Text1, QStringLiteral("x"));
  EXPECT_EQ(forma.Celda(1, 6), "NA");
  Marca(*d.List1, QStringLiteral("NA"), false);
  // NA hid the other ticks without removing them, so the cell is built again from RE, OF and the
  // text as it now stands, Pilasx.
  EXPECT_EQ(forma.Celda(1, 6), "RE,OF:Pilasx");
  // Clearing the "other" entry hides the text, shrinks the dialog and drops the piece.
  Marca(*d.List1, QStringLiteral("OF"), false);
  EXPECT_FALSE(d.Text1->isVisible());
  EXPECT_EQ(d.Height(), alto);
  EXPECT_EQ(d.Text1->Text(), "");
  EXPECT_EQ(forma.Celda(1, 6), "RE");
}

TEST_F(ListaMulti, TextoRecibidoMarcaSusClavesYLasDesconocidasSeDescartan) {
  OrigenPrueba forma(QStringLiteral("frmSec3_1"));
  // Three pieces with stray blanks and lower case. HU and OF are found in the list, ZZ9 is not,
  // and the text after the colon goes to the text box.
  forma.mshGrid->SetTextMatrix(1, 1, QStringLiteral(" hu , zz9, of : Noria "));
  std::unique_ptr<frmListaMulti1> dlg;
  frmListaMulti1& d = forma.Abre(dlg, 1, 1);
  EXPECT_EQ(forma.marcas, 0);  // opening writes nothing
  EXPECT_TRUE(d.List1->Selected(int(Claves(*d.List1).indexOf("HU"))));
  EXPECT_TRUE(d.List1->Selected(int(Claves(*d.List1).indexOf("OF"))));
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(d.Text1->Text(), "Noria");
  Marca(*d.List1, QStringLiteral("MA"), true);
  // The first tick rewrites the whole cell from the list, which is when zz9 disappears and the
  // spelling becomes the catalogue's.
  EXPECT_EQ(forma.Celda(1, 1), "HU,MA,OF:Noria");
  // Enter in the list with the text shown goes to the text; Enter there moves on and closes.
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_TRUE(d.Visible());
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 2);
  // Closed: every tick cleared, without touching the cell.
  for (int i = 0; i < d.List1->ListCount(); ++i) EXPECT_FALSE(d.List1->Selected(i));
  // Clearing the ticks on closing would empty the cell if it were handled like the user's own
  // changes.
  EXPECT_EQ(forma.Celda(1, 1), "HU,MA,OF:Noria");
}

TEST_F(ListaMulti, ProductosDeEnergiaTienenUnOtroTextoFijo) {
  OrigenPrueba forma(QStringLiteral("frmSec1_3"));
  forma.mshGrid->SetTextMatrix(1, 3, QStringLiteral("EE"));
  forma.mshGrid->SetTextMatrix(1, 4, QStringLiteral("algo"));
  std::unique_ptr<frmListaMulti1> dlg;
  // The fourth argument is the text handed to the dialog, and it prevails over the "algo" already
  // in the cell.
  frmListaMulti1& d = forma.Abre(dlg, 1, 4, QStringLiteral("OF:na"));
  EXPECT_EQ(forma.Celda(1, 4), "OF:na");
  EXPECT_TRUE(d.List1->Selected(int(Claves(*d.List1).indexOf("OF"))));
  EXPECT_EQ(d.Text1->Text(), "na");
  // The text "na" is fixed for this state, so the box shows it but takes no typing.
  EXPECT_FALSE(d.Text1->isEnabled());
  EXPECT_EQ(forma.marcas, 0);
}

TEST_F(ListaMulti, RegistroDeResiduosSolidosPasaALaColumnaDosDelSiguienteOUnoNuevo) {
  // Six columns and three rows counted from 0: column 4 is the last but one and row 2 the last.
  // From there Enter goes to column 2 of the next row, and from row 2 it first has a row added.
  OrigenPrueba forma(QStringLiteral("frmResSolid1"), 6, 3);
  std::unique_ptr<frmListaMulti1> dlg;
  frmListaMulti1& d = forma.Abre(dlg, 1, 4);
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Row(), 2);
  EXPECT_EQ(forma.mshGrid->Col(), 2);
  forma.Abre(dlg, 2, 4);
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.agregados, 1);
  EXPECT_EQ(forma.mshGrid->Col(), 2);
  // Column 2 is not at the end of the row, so Enter makes the ordinary step to column 3.
  forma.Abre(dlg, 1, 2);
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Col(), 3);
  // A caller the dialog does not know gets an empty list and stays where it is.
  OrigenPrueba otra(QStringLiteral("frmDesconocida"));
  std::unique_ptr<frmListaMulti1> dlg2;
  frmListaMulti1& d2 = otra.Abre(dlg2, 1, 2);
  EXPECT_EQ(d2.List1->ListCount(), 0);
  Pulsa(d2.List1, Qt::Key_Return);
  EXPECT_EQ(otra.mshGrid->Col(), 2);
}

}  // namespace
}  // namespace zqv::pruebas
