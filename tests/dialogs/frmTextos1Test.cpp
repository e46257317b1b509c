/*
 * Exercises a dialog that edits two texts stored in one grid cell as "first:second". The calling
 * form's name and the column decide the titles, the length limits and whether the dialog opens at
 * all. Opening splits the cell, changes in the boxes write it back at once, and Enter in the
 * second box closes the cycle by moving the grid on.
 */
#include "dialogs/frmTextos1.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::frmTextos1;

class Textos1 : public Dialogos {};

TEST_F(Textos1, TitulosYLargosPorLlamador) {
  struct Caso {
    QString forma;
    int columna;
    QString titulo, titulo1, titulo2;
    int largo1, largo2;
  };
  // The two transport rows differ just in column and main title, which shows that the column takes
  // part in the choice as well as the form.
  const std::vector<Caso> casos = {
      {"frmSec4_3P2", 6, "Prórroga para el almacenamiento de residuos peligrosos", "Número de oficio",
       "Fecha de expedición", 40, 60},
      {"frmSec4_3_Fix", 3, "Datos del recolector y transportista", "Nombre", "Número de autorización", 40,
       30},
      {"frmSec4_3_Fix", 4, "Empresa prestadora de servicios para manejo de residuos peligrosos", "Nombre",
       "Número de autorización", 40, 30},
  };
  for (const Caso& c : casos) {
    // A new form and dialog for each case, so no caption or limit carries over from the one
    // before.
    OrigenPrueba forma(c.forma, 7);
    std::unique_ptr<frmTextos1> dlg;
    frmTextos1& d = forma.Abre(dlg, 1, c.columna);
    ASSERT_TRUE(d.Visible()) << c.forma.toStdString();
    EXPECT_EQ(d.lblTituloP->Caption(), c.titulo);
    EXPECT_EQ(d.lblTitulo1->Caption(), c.titulo1);
    EXPECT_EQ(d.lblTitulo2->Caption(), c.titulo2);
    EXPECT_EQ(d.Text1->MaxLength(), c.largo1);
    EXPECT_EQ(d.Text2->MaxLength(), c.largo2);
    EXPECT_EQ(d.Height(), frmTextos1::kAlto);
  }
  // Another column of the transport rows opens nothing.
  OrigenPrueba forma(QStringLiteral("frmSec4_3_Fix"), 7);
  std::unique_ptr<frmTextos1> dlg;
  frmTextos1& d = forma.Abre(dlg, 1, 2);
  EXPECT_FALSE(d.Cargada());
}

TEST_F(Textos1, TextoRecibidoSeParteEnLosPrimerosDosPuntosYNadaSeEscribeHastaQueCambie) {
  OrigenPrueba forma(QStringLiteral("frmSec4_3P2"), 7);
  // Cut at the first colon and trimmed, this gives "DGR/123" and "12:05:2015"; the later colons
  // belong to the second text.
  forma.mshGrid->SetTextMatrix(1, 6, QStringLiteral(" DGR/123 : 12:05:2015 "));
  std::unique_ptr<frmTextos1> dlg;
  frmTextos1& d = forma.Abre(dlg, 1, 6);
  EXPECT_EQ(d.Text1->Text(), "DGR/123");
  EXPECT_EQ(d.Text2->Text(), "12:05:2015");
  EXPECT_EQ(forma.marcas, 0);
  // The handed-over text is consumed on opening, so it cannot leak into the next dialog.
  EXPECT_TRUE(core::G().gsSeleccion[0].isEmpty());
  Pulsa(d.Text1, Qt::Key_Escape);
  EXPECT_FALSE(d.Cargada());

  // Without a colon the whole text goes to the first box, and the second must lose what the
  // previous opening put there.
  forma.mshGrid->SetTextMatrix(1, 6, QStringLiteral("sin dos puntos"));
  forma.Abre(dlg, 1, 6);
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Text1->Text(), "sin dos puntos");
  EXPECT_EQ(d.Text2->Text(), "");
}

TEST_F(Textos1, CadaCambioEscribeLaCeldaYEscLaConserva) {
  OrigenPrueba forma(QStringLiteral("frmSec4_3_Fix"), 5);
  std::unique_ptr<frmTextos1> dlg;
  frmTextos1& d = forma.Abre(dlg, 1, 3);
  // Only the second text: the cell stays empty.
  Teclea(d.Text2, QStringLiteral("A/12-3"));
  EXPECT_EQ(forma.Celda(1, 3), "");
  // "#" and the apostrophe are dropped, giving "Fletes Norte". With a first text present, the
  // number typed earlier joins the cell after the colon.
  Teclea(d.Text1, QStringLiteral("Fletes#' Norte"));
  EXPECT_EQ(forma.Celda(1, 3), "Fletes Norte:A/12-3");
  EXPECT_TRUE(forma.filasMarcadas.count(1));
  // The colon goes away together with the second text.
  d.Text2->SetText(QString());
  EXPECT_EQ(forma.Celda(1, 3), "Fletes Norte");
  // "/" only in the second box; Enter in the first does nothing.
  Teclea(d.Text1, QStringLiteral("/"));
  EXPECT_EQ(d.Text1->Text(), "Fletes Norte");
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_TRUE(d.Visible());
  Pulsa(d.Text2, Qt::Key_Escape);
  EXPECT_FALSE(d.Cargada());
  EXPECT_EQ(forma.Celda(1, 3), "Fletes Norte");
  // Escape reaching the dialog itself closes it as well.
  forma.Abre(dlg, 1, 3);
  ASSERT_TRUE(d.Visible());
  Pulsa(&d, Qt::Key_Escape);
  EXPECT_FALSE(d.Cargada());
}

TEST_F(Textos1, EnterEnElSegundoTextoAvanzaAlLlamador) {
  {
    // Stored wastes: the next row's column 1, or a new row on the last.
    OrigenPrueba forma(QStringLiteral("frmSec4_3P2"), 7, 3);
    std::unique_ptr<frmTextos1> dlg;
    frmTextos1& d = forma.Abre(dlg, 1, 6);
    Pulsa(d.Text2, Qt::Key_Return);
    EXPECT_EQ(forma.mshGrid->Row(), 2);
    EXPECT_EQ(forma.mshGrid->Col(), 1);
    forma.Abre(dlg, 2, 6);
    Pulsa(d.Text2, Qt::Key_Return);
    EXPECT_EQ(forma.agregados, 1);
    EXPECT_EQ(forma.mshGrid->Row(), 3);
    EXPECT_EQ(forma.mshGrid->Col(), 1);
  }
  {
    // Transport rows: the next column, or from the last column the next (or a new) row.
    OrigenPrueba forma(QStringLiteral("frmSec4_3_Fix"), 5, 2);
    std::unique_ptr<frmTextos1> dlg;
    frmTextos1& d = forma.Abre(dlg, 1, 3);
    Pulsa(d.Text2, Qt::Key_Return);
    EXPECT_EQ(forma.mshGrid->Col(), 4);
    forma.Abre(dlg, 1, 4);
    Pulsa(d.Text2, Qt::Key_Return);
    EXPECT_EQ(forma.agregados, 1);
    EXPECT_EQ(forma.mshGrid->Col(), 1);
  }
}

}  // namespace
}  // namespace zqv::pruebas
