/*
 * Drives frmLista2 from a test calling form and checks what reaches the caller's grid, in the same
 * open, pick and Enter sequence for the callers in the table. The report year is a global that
 * must be set before the dialog opens, because the list of norms depends on it. Separate tests
 * compare that list with the database, follow an "other" entry from pick to typed text, and check
 * where Enter goes from the end of a row.
 */
#include "dialogs/frmLista2.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::frmLista2;

// Seeds nothing of its own; the cases use the catalogue rows that the base fixture provides.
class Lista2 : public Dialogos {};

struct CasoLista2 {
  const char* forma;
  int columna;
  // Report year of the case. It decides the offer for column 4 of frmSec2_2, whose case uses 2011.
  int anio;
  const char* elegido;
  const char* ausente;
  const char* titulo;
};

// Has to share the namespace of CasoLista2 for GoogleTest to pick it up.
void PrintTo(const CasoLista2& c, std::ostream* os) { *os << c.forma << " columna " << c.columna; }

class Lista2PorLlamador : public Lista2, public ::testing::WithParamInterface<CasoLista2> {};

TEST_P(Lista2PorLlamador, ListaSuCatalogoYEscribeLoElegido) {
  const CasoLista2 c = GetParam();
  core::G().gnAnioReporte = short(c.anio);
  // Twenty columns, because the highest case column is 16 and Enter must still find a column 17.
  OrigenPrueba forma(QString::fromLatin1(c.forma), 20);
  std::unique_ptr<frmLista2> dlg;
  frmLista2& d = forma.Abre(dlg, 1, c.columna);
  const QStringList claves = Claves(*d.List1);
  EXPECT_TRUE(claves.contains(QString::fromLatin1(c.elegido))) << claves.join(',').toStdString();
  if (*c.ausente) {
    EXPECT_FALSE(claves.contains(QString::fromLatin1(c.ausente))) << claves.join(',').toStdString();
  }
  EXPECT_EQ(d.Label1->Caption(), QString::fromUtf8(c.titulo));
  Elige(*d.List1, QString::fromLatin1(c.elegido));
  EXPECT_EQ(forma.Celda(1, c.columna), QString::fromLatin1(c.elegido));
  EXPECT_TRUE(forma.filasMarcadas.count(1));
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  // The move is always one column to the right here, so the table needs no field for it.
  EXPECT_EQ(forma.mshGrid->Col(), c.columna + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Llamadores, Lista2PorLlamador,
    ::testing::Values(CasoLista2{"frmSec1_2", 8, 2015, "kg", "mg", ""},
                      CasoLista2{"frmSec2_2", 4, 2011, "NOM-085-KAMBIROT-1994", "NOM-043-KAMBIROT-1993x", ""},
                      CasoLista2{"frmSec2_2", 16, 2015, "MD", "", "Otro método (indique)"},
                      CasoLista2{"frmRuidVib1", 6, 2015, "AA", "", "Otros tipos de control (especifíque)"},
                      CasoLista2{"frmRuidVib1", 7, 2015, "ZH", "", "Otro tipo de zona (especifíque)"},
                      CasoLista2{"frmSec4_3_Fix", 2, 2015, "ton", "MJ/h", ""}),
    [](const auto& info) {
      // Form and column together name the case, so a pair may appear once in the table.
      return std::string(info.param.forma) + "_" + std::to_string(info.param.columna);
    });

TEST_F(Lista2, ListaDeNormasDependeDelAnioDelReporteYElLlamadorSigueLoElegido) {
  for (const auto& [anio, esperadas] : std::vector<std::pair<int, QList<int>>>{
           {2011, {1, 2, 99}}, {2012, {2, 13, 99}}, {2020, {2, 13, 99}}}) {
    core::G().gnAnioReporte = short(anio);
    OrigenPrueba forma(QStringLiteral("frmSec2_2"), 20);
    // The caller's own norm list: description and equivalence of every norm, in key order.
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT ctno_clve, ctno_desc, ctno_equi FROM CATNOROF ORDER BY ctno_clve"), {},
        db::dbOpenSnapshot);
    // The expected codes are built from the database, in the order of the norm keys listed above,
    // and not written out as literals.
    QStringList esperado;
    for (; !rs.Eof(); rs.MoveNext())
      forma.normas->AddItem(rs.Fields(1).Value().toString() + QStringLiteral("     ") +
                            rs.Fields(2).Value().toString());
    rs.Close();
    for (int clave : esperadas) {
      auto r = Base().OpenRecordset(QStringLiteral("SELECT ctno_desc FROM CATNOROF WHERE ctno_clve = ?"),
                                    {clave}, db::dbOpenSnapshot);
      // The code of a norm entry is the first word of its description, the part before the first
      // blank.
      esperado << r.Fields(0).Value().toString().section(QLatin1Char(' '), 0, 0);
      r.Close();
    }
    std::unique_ptr<frmLista2> dlg;
    frmLista2& d = forma.Abre(dlg, 1, 4);
    // Comparing whole lists also catches an extra norm or a changed order.
    EXPECT_EQ(Claves(*d.List1), esperado) << anio;
    // The second entry is norm 2 for 2011 and norm 13 for 2012 and 2020, so the pick changes with
    // the year.
    Elige(*d.List1, esperado[1]);
    EXPECT_EQ(forma.Celda(1, 4), esperado[1]);
    // The caller's list holds every norm and the dialog's three, so the same norm can have
    // different indexes. The two selections are therefore compared by code.
    EXPECT_EQ(Claves(*forma.normas).value(forma.normas->ListIndex()), esperado[1]);
  }
}

TEST_F(Lista2, EntradaOtroVaciaLaCeldaHastaQueSeTecleaUnTexto) {
  OrigenPrueba forma(QStringLiteral("frmRuidVib1"));
  forma.mshGrid->SetTextMatrix(1, 6, QStringLiteral("OT:Encierro"));
  std::unique_ptr<frmLista2> dlg;
  frmLista2& d = forma.Abre(dlg, 1, 6);
  // The handed "other" entry comes back with its text and is written again.
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(d.Text1->Text(), "Encierro");
  EXPECT_EQ(forma.Celda(1, 6), "OT:Encierro");
  // OR is a whole "other" key for this column, while O is just the start of one and must not
  // match.
  EXPECT_TRUE(d.Es_Clave_Otro("OR"));
  EXPECT_FALSE(d.Es_Clave_Otro("O"));
  Elige(*d.List1, QStringLiteral("OR"));
  // Changing from one "other" entry to another drops the old text. For this caller the cell stays
  // empty until something is typed; the bare OR is not written.
  EXPECT_EQ(forma.Celda(1, 6), "");
  EXPECT_EQ(d.Text1->Text(), "");
  // The apostrophe and '#' are refused; '&', the full stop and the accented letter pass.
  Teclea(d.Text1, QStringLiteral("a&b.#'É"));
  EXPECT_EQ(forma.Celda(1, 6), "OR:a&b.É");
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 7);
}

TEST_F(Lista2, ClaveRecibidaEnOtrasMayusculasSeEscribeComoLaTieneElCatalogo) {
  OrigenPrueba forma(QStringLiteral("frmSec1_2"), 9);
  forma.mshGrid->SetTextMatrix(1, 8, QStringLiteral("KG"));
  std::unique_ptr<frmLista2> dlg;
  forma.Abre(dlg, 1, 8);
  EXPECT_EQ(forma.Celda(1, 8), "kg");
  // Rewriting KG as kg during the opening counts as one change of the row.
  EXPECT_EQ(forma.marcas, 1);
}

TEST_F(Lista2, EnterEnLaUltimaCeldaAvanzaSegunCreceCadaLlamador) {
  {
    // Table 1.2: a new row only when no rows repeat; then column 1.
    OrigenPrueba forma(QStringLiteral("frmSec1_2"), 9, 2);
    std::unique_ptr<frmLista2> dlg;
    frmLista2& d = forma.Abre(dlg, 1, 8);
    // Set after the dialog is open, so the answer has to be taken when Enter is pressed.
    forma.repetido = true;
    Pulsa(d.List1, Qt::Key_Return);
    EXPECT_EQ(forma.agregados, 0);
    EXPECT_EQ(forma.mshGrid->Col(), 1);
    forma.repetido = false;
    forma.Abre(dlg, 1, 8);
    Pulsa(d.List1, Qt::Key_Return);
    EXPECT_EQ(forma.agregados, 1);
    EXPECT_EQ(forma.mshGrid->Row(), 2);
  }
  {
    // Table 2.2: from the last but one column to column 2 of the next row, or of a new one.
    OrigenPrueba forma(QStringLiteral("frmSec2_2"), 18, 3);
    std::unique_ptr<frmLista2> dlg;
    // Eighteen columns counted from 0 make column 16 the last but one. Rows run to 2, so row 1 has
    // a row after it and row 2 has none.
    frmLista2& d = forma.Abre(dlg, 1, 16);
    Pulsa(d.List1, Qt::Key_Return);
    EXPECT_EQ(forma.mshGrid->Row(), 2);
    EXPECT_EQ(forma.mshGrid->Col(), 2);
    forma.Abre(dlg, 2, 16);
    Pulsa(d.List1, Qt::Key_Return);
    EXPECT_EQ(forma.agregados, 1);
    EXPECT_EQ(forma.mshGrid->Col(), 2);
  }
}

}  // namespace
}  // namespace zqv::pruebas
