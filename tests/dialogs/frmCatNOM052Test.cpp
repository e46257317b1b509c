/*
 * Exercises the waste browser that opens beside a grid cell: choices made from the first filter
 * list onwards narrow the waste list, and a picked waste is written into column 3, with its hazard
 * marks in columns 4 to 12 when the caller wants them. One fixture swaps the catalogue rows for
 * its own small set; the other keeps the database's rows, removes six keys and lets the repairs
 * restore them before picking. The cases share the caller's grid, so its current row and column
 * must be set before each opening.
 */
#include "catalogue/ReparacionesBase.h"
#include "core/Globales.h"
#include "dialogs/frmCatNOM052.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::frmCatNOM052;

// A choice of the browser's lists as a click makes it, by the beginning of its entry.
void Elige_Filtro(ui::ComboBox* caja, const QString& inicio) {
  // Goes through SetListIndex so that the browser reacts and prepares the next list; callers
  // therefore choose in list order. A missing entry records a failure but does not stop the case.
  for (int i = 0; i < caja->ListCount(); ++i)
    if (caja->List(i).startsWith(inicio)) {
      caja->SetListIndex(i);
      return;
    }
  ADD_FAILURE() << "sin " << inicio.toStdString();
}
void EligeResiduo(ui::ListBox* lista, const QString& clave) {
  // The closing bracket is part of the match, so PM1 cannot select an entry such as [PM10].
  for (int i = 0; i < lista->ListCount(); ++i)
    if (lista->List(i).startsWith(QLatin1Char('[') + clave + QLatin1Char(']'))) {
      lista->SetListIndex(i);
      return;
    }
  ADD_FAILURE() << "sin " << clave.toStdString();
}

// Catalogue rows of the test's own, so the cases do not depend on the shipped contents.
class CatNOM052 : public Dialogos {
 protected:
  void SetUp() override {
    Dialogos::SetUp();
    // Emptied before the inserts, so the exact list counts expected below hold.
    for (const char* tabla : {"CATCLN5205", "CATRPN5205", "CATRPSPM", "CATCLTGRP", "CATRP"})
      Inserta(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)), {});
    Inserta(QStringLiteral("INSERT INTO CATCLN5205 (ctcl_id, ctcl_desc) VALUES "
                           "('Listado 1', 'Fuente específica'), ('Listado 2', 'Fuente no específica'), "
                           "('Listado 3', 'Tóxicos agudos'), ('Listado 5', 'Residuos de la industria')"),
            {});
    // The hazard codes are deliberately uneven: '(C, T, Te)' has capitals, spaces and parentheses,
    // 'c,t,te' has none of them, and both must give the same marks. RPI1 has no activity while the
    // two LODOS rows have one each, which decides whether the fourth list is needed.
    Inserta(
        QStringLiteral(
            "INSERT INTO CATRPN5205 (ctrp_id_rp, ctrp_list, ctrp_fesp, ctrp_dfes, ctrp_tipo_res, ctrp_acti, "
            "ctrp_cas, ctrp_desc_rp, ctrp_cpr) VALUES "
            "('RPE1', 'Listado 1', 'GAL', 'Galvanoplastia', NULL, NULL, NULL, 'Lodos de baños', '(C, T, "
            "Te)'), "
            "('RPE2', 'Listado 1', 'PIN', 'Pinturas', NULL, NULL, NULL, 'Residuos de pintura', 'I'), "
            "('RPN1', 'Listado 2', 'FNE', 'Fuente no específica', NULL, NULL, NULL, 'Solventes gastados', "
            "'c,t,te'), "
            "('RPN2', 'Listado 2', 'OTRA', 'Otra fuente', NULL, NULL, NULL, 'Otro residuo', 'R'), "
            "('RPA1', 'Listado 3', NULL, NULL, NULL, NULL, '50-00-0', 'Formaldehído', 'Th'), "
            "('RPI1', 'Listado 5', NULL, NULL, 'ESCORIAS', NULL, NULL, 'Escorias de fundición', 'T'), "
            "('RPI2', 'Listado 5', NULL, NULL, 'LODOS', 'Curtiduría', NULL, 'Lodos de curtido', 'Tt,B'), "
            "('RPI3', 'Listado 5', NULL, NULL, 'LODOS', 'Papelera', NULL, 'Lodos de papel', 'E')"),
        {});
    Inserta(QStringLiteral("INSERT INTO CATRPSPM (ctpm_id_rp, ctpm_desc, ctpm_cpr) VALUES "
                           "('PM1', 'Aceite usado', 'T,I'), ('PM2', 'Baterías', 'C')"),
            {});
    Inserta(QStringLiteral("INSERT INTO CATCLTGRP (ctge_clve, ctge_tipo, ctge_cate) VALUES "
                           "('A1', 'Aceites usados', 'Aceites'), ('O4', 'Otros aceites', 'Aceites'), "
                           "('S1', 'Solventes', 'Solventes')"),
            {});
    // The category in ctrp_cat decides which columns form the cell's text: 1 takes the description
    // (RPE1), 2 the waste type (RPN1 gives Solventes), 3 the category and type joined by a comma
    // (A1 gives Aceites, usados). PM1's 7 is the unknown category, and RPI3 has no row at all, for
    // the cases where nothing may be written.
    Inserta(QStringLiteral("INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat, ctrp_cate, ctrp_tipo, "
                           "ctrp_tipo_res) VALUES "
                           "('RPE1', 'Lodos de galvanoplastia', '1', NULL, NULL, NULL), "
                           "('RPN1', NULL, '2', NULL, NULL, 'Solventes'), "
                           "('A1', NULL, '3', 'Aceites', 'usados', NULL), "
                           "('PM1', 'Aceite', '7', NULL, NULL, NULL)"),
            {});
  }

  // The caller's grid with column 3 current and marks in columns 4 to 12.
  OrigenPrueba forma{QStringLiteral("frmSec4_1A"), 18};
  // The current cell is set before opening because the browser places itself by it and writes into
  // it. Passing false for marcas leaves columns 4 to 12 untouched.
  frmCatNOM052* Abre(bool marcas = true) {
    forma.mshGrid->SetRow(1);
    forma.mshGrid->SetCol(3);
    return frmCatNOM052::Abre(forma, *forma.mshGrid, marcas);
  }
  // One character per column, starting at column 4: "X--XX----" means that columns 4, 7 and 8 are
  // filled.
  QString Marcas() const {
    QString s;
    for (int c = 4; c <= 12; ++c) s += forma.Celda(1, c).isEmpty() ? QLatin1Char('-') : QLatin1Char('X');
    return s;
  }
};

TEST_F(CatNOM052, ListadosDeFuenteBajanEnCascadaAlResiduoYSusMarcas) {
  frmCatNOM052* b = Abre();
  // The browser's left side meets the right edge of the cell: the offsets of form, grid and cell
  // are added, then the cell's width.
  EXPECT_EQ(b->Left(),
            forma.Left() + forma.mshGrid->Left() + forma.mshGrid->CellLeft() + forma.mshGrid->CellWidth());
  EXPECT_EQ(b->cboFiltro[0]->ListCount(), 3);
  EXPECT_FALSE(b->cboFiltro[1]->isEnabled());
  Elige_Filtro(b->cboFiltro[0], "4.9a");
  EXPECT_TRUE(b->cboFiltro[1]->isEnabled());
  Elige_Filtro(b->cboFiltro[1], "Listado 1");
  // One entry per source of Listado 1, GAL and PIN.
  EXPECT_EQ(b->cboFiltro[2]->ListCount(), 2);
  Elige_Filtro(b->cboFiltro[2], "GAL");
  ASSERT_EQ(b->lstListaRP->ListCount(), 1);
  EXPECT_EQ(b->lstListaRP->List(0), "[RPE1]    Lodos de baños");
  EligeResiduo(b->lstListaRP, "RPE1");
  // The cell takes its description from CATRP, whereas the list and the label show the one in
  // CATRPN5205, hence the two different texts for RPE1.
  EXPECT_EQ(forma.Celda(1, 3), "RPE1: Lodos de galvanoplastia");
  EXPECT_EQ(Marcas(), "X--XX----");  // C, T and Te
  EXPECT_EQ(b->lblDescRP->Caption(), "RPE1   Lodos de baños");
  EXPECT_EQ(forma.marcas, 0);  // the browser marks no row
}

TEST_F(CatNOM052, SegundoListadoEncuentraSusResiduosPorClaveDeFuente) {
  frmCatNOM052* b = Abre();
  Elige_Filtro(b->cboFiltro[0], "4.9a");
  Elige_Filtro(b->cboFiltro[1], "Listado 2");
  Elige_Filtro(b->cboFiltro[2], "FNE");
  // RPN2 belongs to the source OTRA, so it must not appear.
  ASSERT_EQ(b->lstListaRP->ListCount(), 1);
  EligeResiduo(b->lstListaRP, "RPN1");
  EXPECT_EQ(forma.Celda(1, 3), "RPN1: Solventes");
  EXPECT_EQ(Marcas(), "X--XX----");  // c,t,te in lower case and without parentheses
}

TEST_F(CatNOM052, ListadosTresYCincoYElCatalogoDeProductosManejados) {
  frmCatNOM052* b = Abre(false);
  Elige_Filtro(b->cboFiltro[0], "4.9a");
  Elige_Filtro(b->cboFiltro[1], "Listado 3");
  // Listado 3 has no source level: its wastes are listed at once, with the CAS number between key
  // and description, and the third list stays disabled.
  ASSERT_EQ(b->lstListaRP->ListCount(), 1);
  EXPECT_EQ(b->lstListaRP->List(0), "[RPA1]    50-00-0    Formaldehído");
  EXPECT_FALSE(b->cboFiltro[2]->isEnabled());

  // Here the third list holds waste types. ESCORIAS has no activities and lists its waste
  // directly; LODOS has two, so the waste list stays empty until the fourth list settles which
  // one.
  Elige_Filtro(b->cboFiltro[1], "Listado 5");
  Elige_Filtro(b->cboFiltro[2], "ESCORIAS");
  EXPECT_EQ(b->lstListaRP->ListCount(), 1);
  EXPECT_FALSE(b->cboFiltro[3]->isEnabled());
  Elige_Filtro(b->cboFiltro[2], "LODOS");
  EXPECT_TRUE(b->cboFiltro[3]->isEnabled());
  EXPECT_EQ(b->lstListaRP->ListCount(), 0);
  Elige_Filtro(b->cboFiltro[3], "Papelera");
  ASSERT_EQ(b->lstListaRP->ListCount(), 1);
  // Seeds the cell so that a kept value can be told from one that was cleared.
  forma.mshGrid->SetText(QStringLiteral("RPA1: Formaldehído"));
  EligeResiduo(b->lstListaRP, "RPI3");
  // No row in the key catalogue: the earlier pick stays and the browser says why; marks are off
  // for this caller.
  EXPECT_EQ(forma.Celda(1, 3), "RPA1: Formaldehído");
  EXPECT_EQ(b->lblDescRP->Caption(), "La clave RPI3 no está en el catálogo de residuos peligrosos");
  EXPECT_EQ(Marcas(), "---------");

  // Products under a handling plan fill the list at once; an unknown category writes nothing
  // and leaves what the cell held.
  Elige_Filtro(b->cboFiltro[0], "4.9b");
  EXPECT_EQ(b->lstListaRP->ListCount(), 2);
  // The lists enabled for Listado 5 must be disabled again when the catalogue changes.
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(b->cboFiltro[i]->isEnabled());
  forma.mshGrid->SetText(QStringLiteral("viejo"));
  EligeResiduo(b->lstListaRP, "PM1");
  EXPECT_EQ(forma.Celda(1, 3), "viejo");
}

TEST_F(CatNOM052, ClavesGenericasYElOtroTexto) {
  frmCatNOM052* b = Abre();
  Elige_Filtro(b->cboFiltro[0], "4.9c");
  // For generic keys the second list holds categories, and Aceites covers both A1 and O4.
  Elige_Filtro(b->cboFiltro[1], "Aceites");
  EXPECT_EQ(b->lstListaRP->ListCount(), 2);
  EligeResiduo(b->lstListaRP, "A1");
  EXPECT_EQ(forma.Celda(1, 3), "A1: Aceites, usados");
  // Generic keys carry no hazard code in these tables, so no column is marked even though marks
  // are on.
  EXPECT_EQ(Marcas(), "---------");
  // O4 needs a text of the user's own; until one is typed the cell is empty, and A1's earlier text
  // must not remain.
  EligeResiduo(b->lstListaRP, "O4");
  EXPECT_TRUE(b->txtOtroResiduo->isVisible());
  EXPECT_EQ(forma.Celda(1, 3), "");
  // The apostrophe is dropped, and the typed text follows the colon without the space that
  // catalogue descriptions get.
  Teclea(b->txtOtroResiduo, QStringLiteral("Grasa' sucia"));
  EXPECT_EQ(forma.Celda(1, 3), "O4:Grasa sucia");
  // Blanks alone count as no text and clear the cell, yet they stay in the box: the x typed next
  // gives "O4:  x", with both spaces kept.
  b->txtOtroResiduo->SetText(QStringLiteral("  "));
  EXPECT_EQ(forma.Celda(1, 3), "");
  Teclea(b->txtOtroResiduo, QStringLiteral("x"));
  Pulsa(b->txtOtroResiduo, Qt::Key_Return);
  EXPECT_EQ(forma.mshGrid->Col(), 4);
  EXPECT_FALSE(b->Cargada());
  EXPECT_EQ(forma.Celda(1, 3), "O4:  x");
}

TEST_F(CatNOM052, EnterAvanzaAlLlamadorYActivarloCierraConservandoLaEleccion) {
  frmCatNOM052* b = Abre();
  Elige_Filtro(b->cboFiltro[0], "4.9a");
  Elige_Filtro(b->cboFiltro[1], "Listado 1");
  Elige_Filtro(b->cboFiltro[2], "GAL");
  EligeResiduo(b->lstListaRP, "RPE1");
  // Enter closes the browser and moves the caller's grid from column 3 to 4.
  Pulsa(b->lstListaRP, Qt::Key_Return);
  EXPECT_FALSE(b->Cargada());
  EXPECT_EQ(forma.mshGrid->Col(), 4);

  frmCatNOM052* c = Abre();
  Elige_Filtro(c->cboFiltro[0], "4.9b");
  EligeResiduo(c->lstListaRP, "PM2");
  // Returning focus to the caller also closes the browser, but the grid stays on column 3, unlike
  // with Enter.
  forma.SetFocus();
  EXPECT_FALSE(c->Cargada());
  EXPECT_EQ(forma.mshGrid->Col(), 3);
  EXPECT_EQ(Marcas(), "X--XX----");  // PM2's C added to the marks already set
}

// The shipped database as an earlier build left it: its waste catalogue lacks the generic types
// A2 and S2 and the wastes under management plans. The start's repairs give them back, and the
// browser's picks of them are written into the cell.
class CatalogoAnterior : public Dialogos {
 protected:
  OrigenPrueba forma{QStringLiteral("frmSec4_3P2"), 18};
};

TEST_F(CatalogoAnterior, ElArranqueAgregaLasClavesYElBuscadorLasEscribe) {
  // Deleting the keys first proves that the picks below come from rows the repair inserted.
  Inserta(QStringLiteral("DELETE FROM CATRP WHERE ctrp_id_rp IN ('A2', 'S2', 'PM1', 'PM2', 'PM3', 'PM4')"), {});
  catalogo::Repara_Base_De_Datos(core::G().gdbBase);
  struct Caso {
    const char* catalogo;
    const char* filtro;  // the second list's choice, "" when the catalogue lists its wastes at once
    const char* clave;
    const char* celda;
  };
  const Caso casos[] = {
      {"4.9b", "", "PM1", "PM1: Aceites lubricantes usados"},
      {"4.9b", "", "PM3", "PM3: Lámparas fluorescentes"},
      {"4.9c", "Aceites", "A2", "A2: Aceites dieléctricos gastados"},
      {"4.9c", "Solventes", "S2", "S2: Solventes no halogenados gastados"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    forma.mshGrid->SetRow(1);
    forma.mshGrid->SetCol(3);
    // An earlier pick fills the cell, so a browser that wrote nothing would fail the comparison.
    forma.mshGrid->SetText(QStringLiteral("A1: elegido antes"));
    frmCatNOM052* b = frmCatNOM052::Abre(forma, *forma.mshGrid, true);
    Elige_Filtro(b->cboFiltro[0], QString::fromUtf8(c.catalogo));
    if (*c.filtro) Elige_Filtro(b->cboFiltro[1], QString::fromUtf8(c.filtro));
    EligeResiduo(b->lstListaRP, QString::fromUtf8(c.clave));
    EXPECT_EQ(forma.Celda(1, 3), QString::fromUtf8(c.celda));
    // Unloaded by hand because picking a waste does not close the browser, and the next case opens
    // its own.
    b->Unload();
  }
}

}  // namespace
}  // namespace zqv::pruebas
