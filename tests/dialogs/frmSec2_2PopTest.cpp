/*
 * Exercises the pop-up pickers that edit a single grid cell: a parameter list, a unit list and two
 * tick lists of codes. The tests open a dialog over row 1 of a test form's grid, act on its list
 * and text box, and read the result back from the cells. Text and key reach the dialog through the
 * global gsSeleccion, so they must be set before it is created or shown. One dialog object serves
 * several openings within a test, which also brings out state that survives closing.
 */
#include <QFocusEvent>

#include "core/ui/EdicionGrid.h"
#include "dialogs/frmSec2_2Pop1.h"
#include "dialogs/frmSec2_2Pop2.h"
#include "dialogs/frmSec2_2Pop3.h"
#include "dialogs/frmSec3_21Pop4.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::frmSec2_2Pop1;
using dialogos::frmSec2_2Pop2;
using dialogos::frmSec2_2Pop3;
using dialogos::frmSec3_21Pop4;

class Emergentes22 : public Dialogos {
 protected:
  // The base SetUp runs first because the inserts rely on what it prepares. INSERT OR REPLACE lets
  // a row take the place of one already stored under the same key instead of failing on it.
  void SetUp() override {
    Dialogos::SetUp();
    // Norm 12 gets two rival parameters, and norm 1 gets lead and cadmium both plain and as
    // "total". The rows alone therefore cannot settle which names are offered; the start date and
    // the report year have to.
    Inserta(QStringLiteral("INSERT OR REPLACE INTO CATEQNORMA (eqno_clve, eqno_normp, eqno_param) VALUES "
                           "(39, 12, 'Partículas'), (40, 12, 'Compuestos orgánicos totales'), "
                           "(5, 1, 'Plomo'), (6, 1, 'Cadmio'), (61, 1, 'Plomo total'), (62, 1, 'Cadmio total'), "
                           "(7, 1, 'Mercurio')"),
            {});
    Inserta(QStringLiteral("INSERT OR REPLACE INTO CATTAG (ctag_clve, ctag_desc, ctag_index) VALUES "
                           "('OC1', 'Otro sistema', 'Otro')"),
            {});
    Inserta(QStringLiteral("INSERT OR REPLACE INTO CATUNID (ctun_clve, ctun_abre, ctun_desc, ctun_tipo) VALUES "
                           "('990', 'Otra', 'Otra unidad', 'concentración')"),
            {});
  }
  // The row is stored under the report year current at the time of the call, so gnAnioReporte has
  // to be set before this runs.
  void Inicio(const QVariant& fecha) {
    Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, ?, ?)"),
            {core::G().gsReporte[1], QString::number(core::G().gnAnioReporte), fecha});
  }
  // Opens a pop-up on a cell as the table form does: the hand-over, then placed under the cell.
  template <class D>
  D& Abre(OrigenPrueba& forma, std::unique_ptr<D>& dlg, int columna, const QString& texto,
          const QString& clave = {}) {
    forma.mshGrid->SetRow(1);
    forma.mshGrid->SetCol(columna);
    forma.mshGrid->SetTextMatrix(1, columna, texto);
    // Both slots are written at every opening. The default empty key thus replaces one left by an
    // earlier opening.
    core::G().gsSeleccion[0] = texto;
    core::G().gsSeleccion[1] = clave;
    // Created at the first opening and reused afterwards, so later calls test reopening the same
    // object.
    if (!dlg) dlg = std::make_unique<D>(forma);
    core::Muestra_Control_Bajo_Celda(forma, *forma.mshGrid, *dlg, 1, columna);
    return *dlg;
  }
  // Keeps the list's own order, so a position found in the result can be passed straight to
  // SetListIndex.
  static QStringList Elementos(const ui::ListBox& lista) {
    QStringList e;
    for (int i = 0; i < lista.ListCount(); ++i) e << lista.List(i);
    return e;
  }
};

// One row of the parameter test: a norm, a report year and a start date, with the names that must
// and must not appear. Both name lists are split at commas, so a name holding a comma cannot be
// used here.
struct CasoNorma {
  const char* norma;
  int anio;
  const char* inicio;  // nullptr: no start date
  const char* ofrece;
  const char* excluye;
};

// GoogleTest calls this to describe a failing case. The start date is not printed, so the five
// cases of norm 12 in 2015 read alike.
void PrintTo(const CasoNorma& c, std::ostream* os) { *os << c.norma << " " << c.anio; }

class ParametrosDeNorma : public Emergentes22, public ::testing::WithParamInterface<CasoNorma> {};

TEST_P(ParametrosDeNorma, OfreceLosParametrosDeLaNormaYElAnio) {
  const CasoNorma c = GetParam();
  core::G().gnAnioReporte = c.anio;
  // Fixes the boundary year of the catalogue: a report of 2011 still gets "Plomo", one of 2012
  // gets "Plomo total".
  core::G().gnAnioCambioCatalogo = 2011;
  Inicio(c.inicio ? QVariant(QString::fromLatin1(c.inicio)) : QVariant());
  const QStringList lista = frmSec2_2Pop1::Parametros_De_Norma(QString::fromLatin1(c.norma));
  // "Otro" is expected whatever the norm or the year.
  EXPECT_TRUE(lista.contains(QStringLiteral("Otro")));
  for (const QString& p : QString::fromUtf8(c.ofrece).split(','))
    EXPECT_TRUE(lista.contains(p)) << p.toStdString() << " in " << lista.join('|').toStdString();
  for (const QString& p : QString::fromUtf8(c.excluye).split(','))
    EXPECT_FALSE(lista.contains(p)) << p.toStdString();
}

// For norm 12 a start on 15/03/2004 offers the organic compounds and one on 01/01/2005 the
// particles, so the change falls between those days. A missing date counts with the earlier group.
// "2010-06-01" and "15/03/98" check that a year-first date and a two-digit year land on the right
// side too.
INSTANTIATE_TEST_SUITE_P(
    Casos, ParametrosDeNorma,
    ::testing::Values(CasoNorma{"12", 2015, "15/03/2004", "Compuestos orgánicos totales,Dioxinas y furanos", "Partículas"},
                      CasoNorma{"12", 2015, "01/01/2005", "Partículas", "Compuestos orgánicos totales"},
                      CasoNorma{"12", 2015, nullptr, "Compuestos orgánicos totales", "Partículas"},
                      CasoNorma{"12", 2015, "2010-06-01", "Partículas", "Compuestos orgánicos totales"},
                      CasoNorma{"12", 2015, "15/03/98", "Compuestos orgánicos totales", "Partículas"},
                      CasoNorma{"1", 2011, nullptr, "Plomo,Cadmio,Mercurio", "Plomo total,Cadmio total"},
                      CasoNorma{"1", 2012, nullptr, "Plomo total,Cadmio total,Mercurio", "Plomo,Cadmio"},
                      CasoNorma{"2", 2015, nullptr, "Otro,Opacidad del humo", "Partículas,Plomo"}));

TEST_F(Emergentes22, SelectorDeParametroEscribeElNombreOElOtroParametro) {
  OrigenPrueba forma(QStringLiteral("frmSec2_2"), 18);
  std::unique_ptr<frmSec2_2Pop1> dlg;
  // Without a norm it does not stay open.
  Abre(forma, dlg, 5, QString(), QString());
  EXPECT_FALSE(dlg->Visible());
  // An empty cell opens on the list alone.
  Abre(forma, dlg, 5, QString(), QStringLiteral("13"));
  EXPECT_TRUE(dlg->Visible());
  EXPECT_FALSE(dlg->Text1->isVisible());
  // Getting the focus chooses nothing: the first entry ("Otro") would empty the cell.
  forma.mshGrid->SetTextMatrix(1, 5, QStringLiteral("Sin elegir"));
  // The event is sent straight to the list, so the check does not depend on the window system
  // granting real focus.
  QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(dlg->List1, &foco);
  EXPECT_EQ(dlg->List1->ListIndex(), -1);
  EXPECT_FALSE(dlg->Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 5), QStringLiteral("Sin elegir"));
  Pulsa(dlg->List1, Qt::Key_Escape);

  // A name in another letter case is taken as listed; the key is used up.
  frmSec2_2Pop1& d = Abre(forma, dlg, 5, QStringLiteral("opacidad del humo"), QStringLiteral("12"));
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(forma.Celda(1, 5), QStringLiteral("Opacidad del humo"));
  EXPECT_TRUE(core::G().gsSeleccion[1].isEmpty());

  // Choosing "Otro" empties the cell and shows the text box; the cell stays empty until something
  // is typed.
  d.List1->SetListIndex(int(Elementos(*d.List1).indexOf(QStringLiteral("Otro"))));
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 5), QString());
  // The comma and the colon are dropped while typing: "Ozono, total:" becomes "Ozono total". A
  // colon already separates "Otro" from its text in the cell.
  Teclea(d.Text1, QStringLiteral("Ozono, total:"));
  EXPECT_EQ(forma.Celda(1, 5), QStringLiteral("Otro:Ozono total"));
  // Enter closes the dialog and moves on one column, from 5 to 6; Escape, further down, closes it
  // and stays on 5.
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 6);
  EXPECT_EQ(forma.Celda(1, 5), QStringLiteral("Otro:Ozono total"));

  // Reopened on that cell it shows the other parameter and leaves the cell as it was.
  Abre(forma, dlg, 5, QStringLiteral("Otro:Ozono total"), QStringLiteral("2"));
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(d.Text1->Text(), QStringLiteral("Ozono total"));
  EXPECT_EQ(forma.Celda(1, 5), QStringLiteral("Otro:Ozono total"));
  Pulsa(d.List1, Qt::Key_Escape);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 5);
}

TEST_F(Emergentes22, SelectorDeUnidadMantieneIgualesAmbasColumnasDeUnidad) {
  OrigenPrueba forma(QStringLiteral("frmSec2_2"), 18);
  std::unique_ptr<frmSec2_2Pop2> dlg;
  // The unit is matched without regard to case and rewritten in the catalogue's spelling, in
  // column 7 and in its twin, column 13.
  frmSec2_2Pop2& d = Abre(forma, dlg, 7, QStringLiteral("MG/M3"));
  EXPECT_EQ(forma.Celda(1, 7), QStringLiteral("mg/m3"));
  EXPECT_EQ(forma.Celda(1, 13), QStringLiteral("mg/m3"));
  Pulsa(d.List1, Qt::Key_Escape);

  // Opened from the other column this time, to show that the copy works in both directions.
  Abre(forma, dlg, 13, forma.Celda(1, 13));
  Elige(*d.List1, QStringLiteral("ppm"));
  EXPECT_EQ(forma.Celda(1, 7), QStringLiteral("ppm"));
  Elige(*d.List1, QStringLiteral("Otra"));
  Teclea(d.Text1, QStringLiteral("g/l"));
  // The slash is filtered out of the typed text, so the expected cell is "Otra:gl".
  EXPECT_EQ(forma.Celda(1, 13), QStringLiteral("Otra:g/l").replace('/', QString()));
  EXPECT_EQ(forma.Celda(1, 7), forma.Celda(1, 13));
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Col(), 14);
}

TEST_F(Emergentes22, ListaDeSistemasDeControlEscribeElTextoCompuesto) {
  OrigenPrueba forma(QStringLiteral("frmSec2_2"), 18);
  std::unique_ptr<frmSec2_2Pop3> dlg;
  frmSec2_2Pop3& d = Abre(forma, dlg, 14, QString());
  EXPECT_EQ(Claves(*d.List1).mid(0, 3), (QStringList{"NA", "ND", "CC"}));
  // Ticked as FM and then CC, yet written "CC,FM": the cell does not follow the order of ticking.
  Marca(*d.List1, QStringLiteral("FM"), true);
  Marca(*d.List1, QStringLiteral("CC"), true);
  EXPECT_EQ(forma.Celda(1, 14), QStringLiteral("CC,FM"));
  EXPECT_TRUE(forma.filasMarcadas.count(1));
  // OC1 needs a description, so the code stays out of the cell until one is typed.
  Marca(*d.List1, QStringLiteral("OC1"), true);
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 14), QStringLiteral("CC,FM"));
  Teclea(d.Text1, QStringLiteral("Torre"));
  EXPECT_EQ(forma.Celda(1, 14), QStringLiteral("CC,FM,OC1:Torre"));
  // ND pushes out CC and FM but leaves OC1 with its text; NA then pushes out ND in the same way.
  Marca(*d.List1, QStringLiteral("ND"), true);
  EXPECT_EQ(forma.Celda(1, 14), QStringLiteral("ND,OC1:Torre"));
  Marca(*d.List1, QStringLiteral("NA"), true);
  EXPECT_EQ(forma.Celda(1, 14), QStringLiteral("NA,OC1:Torre"));
  Marca(*d.List1, QStringLiteral("OC1"), false);
  EXPECT_FALSE(d.Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 14), QStringLiteral("NA"));
  Pulsa(d.List1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 15);

  // Opening on a cell ticks what it holds and keeps its description, codes it does not know
  // aside, twice alike.
  for (int vez = 0; vez < 2; ++vez) {
    // "na" is matched without regard to case, XX is discarded, and "Torre" goes to the text box.
    // Closing clears the ticks, so the second pass starts from the same state as the first.
    Abre(forma, dlg, 14, QStringLiteral("na,XX,OC1:Torre"));
    EXPECT_EQ(d.Claves_Marcadas(), (QStringList{"NA", "OC1"}));
    EXPECT_EQ(d.Text1->Text(), QStringLiteral("Torre"));
    EXPECT_EQ(forma.Celda(1, 14), QStringLiteral("NA,OC1:Torre"));
    Pulsa(d.List1, Qt::Key_Escape);
    EXPECT_TRUE(d.Claves_Marcadas().isEmpty());
  }
}

// Unlike the control system list, ND here stands alone in the cell even against a code that
// carries a description.
TEST_F(Emergentes22, ListaDeOrigenesDeDescargaDejaSolosNaYNd) {
  OrigenPrueba forma(QStringLiteral("frmsec3_21"), 10);
  std::unique_ptr<frmSec3_21Pop4> dlg;
  frmSec3_21Pop4& d = Abre(forma, dlg, 4, QString());
  Marca(*d.List1, QStringLiteral("SN"), true);
  Marca(*d.List1, QStringLiteral("PR"), true);
  EXPECT_EQ(forma.Celda(1, 4), QStringLiteral("PR,SN"));
  Marca(*d.List1, QStringLiteral("OD"), true);
  EXPECT_EQ(forma.Celda(1, 4), QStringLiteral("PR,SN"));
  Teclea(d.Text1, QStringLiteral("Pozo"));
  EXPECT_EQ(forma.Celda(1, 4), QStringLiteral("PR,SN,OD:Pozo"));
  // The other codes are hidden from the cell but not forgotten, because unticking ND below brings
  // them back.
  Marca(*d.List1, QStringLiteral("ND"), true);
  EXPECT_EQ(forma.Celda(1, 4), QStringLiteral("ND"));
  // The letter is appended to "Pozo" while ND rules the cell. It shows up once ND is unticked, as
  // "OD:Pozos".
  Teclea(d.Text1, QStringLiteral("s"));
  EXPECT_EQ(forma.Celda(1, 4), QStringLiteral("ND"));
  Marca(*d.List1, QStringLiteral("ND"), false);
  EXPECT_EQ(forma.Celda(1, 4), QStringLiteral("PR,SN,OD:Pozos"));
  Pulsa(d.List1, Qt::Key_Escape);
  EXPECT_EQ(forma.mshGrid->Col(), 4);

  Abre(forma, dlg, 4, QStringLiteral("OD:Pozo"));
  EXPECT_EQ(d.Claves_Marcadas(), QStringList{"OD"});
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 4), QStringLiteral("OD:Pozo"));
  // Unticking the last code leaves an empty cell, with no stray description or separator.
  Marca(*d.List1, QStringLiteral("OD"), false);
  EXPECT_EQ(forma.Celda(1, 4), QString());
}

}  // namespace
}  // namespace zqv::pruebas
