#include "dialogs/frmListaGrid1.h"
#include "dialogs/frmSec4_2Pop6.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::frmListaGrid1;
using dialogos::frmSec4_2Pop6;
using dialogos::ListaGridMetodos;

int Fila(ListaGridMetodos& d, const QString& clave) {
  for (int f = 0; f < d.mshCat->Rows(); ++f)
    if (d.mshCat->TextMatrix(f, 1) == clave) return f;
  ADD_FAILURE() << "sin " << clave.toStdString();
  return 0;
}

// A click on a row's code.
void Clic(ListaGridMetodos& d, const QString& clave) {
  d.mshCat->SetCol(1);
  d.Cambia_Marca(Fila(d, clave));
}

class ListaGrid1 : public Dialogos {
 protected:
  OrigenPrueba forma{QStringLiteral("frmSec4_3_Fix"), 14};
  std::unique_ptr<frmListaGrid1> dlg;
  frmListaGrid1& Abre(const QString& celda = {}) {
    forma.mshGrid->SetTextMatrix(1, 10, celda);
    return forma.Abre(dlg, 1, 10);
  }
};

TEST_F(ListaGrid1, MarcasSeEscribenConElUltimoRenglonTocadoAlFinal) {
  frmListaGrid1& d = Abre();
  EXPECT_EQ(d.mshCat->Rows(), 13);
  EXPECT_EQ(forma.marcas, 0);
  Clic(d, "RE1");
  // Every ticked method gets the editor for a text of the user's.
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 10), "RE1");
  Pulsa(d.Text1, Qt::Key_Escape);
  EXPECT_TRUE(d.Marcado(Fila(d, "RE1")));
  Clic(d, "CC1");
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_EQ(forma.Celda(1, 10), "RE1,CC1");
  Clic(d, "RM1");
  EXPECT_EQ(forma.Celda(1, 10), "RE1,CC1,RM1");
  // Its own text replaces the description; emptying it gives the code alone again.
  Teclea(d.Text1, QStringLiteral("Relleno, 'x':y"));
  EXPECT_EQ(forma.Celda(1, 10), "RE1,CC1,RM1:Relleno xy");
  d.Text1->SetText(QString());
  EXPECT_EQ(forma.Celda(1, 10), "RE1,CC1,RM1");
  EXPECT_TRUE(forma.filasMarcadas.count(1));
  // Unticking drops it.
  Pulsa(d.Text1, Qt::Key_Escape);
  Clic(d, "RE1");
  EXPECT_EQ(forma.Celda(1, 10), "RM1,CC1");  // grid order once RE1 is the row touched
}

TEST_F(ListaGrid1, ClavesQuePidenTextoNoEscribenNadaHastaQueSeTeclea) {
  frmListaGrid1& d = Abre();
  Clic(d, "OR1");
  EXPECT_EQ(forma.Celda(1, 10), "");
  Teclea(d.Text1, QStringLiteral("LAVADO"));
  EXPECT_EQ(forma.Celda(1, 10), "OR1:LAVADO");
  EXPECT_EQ(d.mshCat->TextMatrix(Fila(d, "OR1"), 2), "LAVADO");
  d.Text1->SetText(QString());
  EXPECT_EQ(forma.Celda(1, 10), "");
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_FALSE(d.Marcado(Fila(d, "OR1")));
  EXPECT_TRUE(d.Visible());
}

TEST_F(ListaGrid1, CeldaRecibidaMarcaSusClavesYCerrarLasLimpia) {
  frmListaGrid1& d = Abre(QStringLiteral("RE3:LODOS, OMT1,re1,ZZ9"));
  EXPECT_EQ(forma.marcas, 0);
  const int re3 = Fila(d, "RE3");
  EXPECT_TRUE(d.Marcado(re3));
  EXPECT_TRUE(d.Marcado(Fila(d, "OMT1")));
  EXPECT_FALSE(d.Marcado(Fila(d, "RE1")));  // codes compare exactly
  EXPECT_EQ(d.mshCat->TextMatrix(re3, 2), "LODOS");
  d.mshCat->SetRow(re3);
  d.mshCat->SetCol(2);
  EXPECT_EQ(d.mshCat->CellBackColor(), ListaGridMetodos::kColorDescripcion);
  Clic(d, "RE3");
  EXPECT_EQ(forma.Celda(1, 10), "");  // OMT1 without a text is no entry
  EXPECT_EQ(d.mshCat->TextMatrix(re3, 2), d.mshCat->TextMatrix(re3, 4));
  // Enter on the tick column closes and moves the caller on; the ticks are gone.
  d.mshCat->SetCol(0);
  Pulsa(d.mshCat, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 11);
  for (int f = 0; f < d.mshCat->Rows(); ++f) EXPECT_FALSE(d.Marcado(f));
}

TEST_F(ListaGrid1, RenglonQueDesbordariaLaCeldaSeRechazaConMensajeYConservaSuTexto) {
  const QString largo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABC");           // 29 characters
  const QString celda = QStringLiteral("RE1:%1,RE3:%1,RE4:%1,RM1:%1").arg(largo);  // 135 characters
  frmListaGrid1& d = Abre(celda);
  Clic(d, "RM7");
  servicio.EsperaMensaje(QStringLiteral("150 caracteres"));
  Teclea(d.Text1, QStringLiteral("Relleno sanitario propio"));
  EXPECT_EQ(servicio.Mensajes().size(), 1u);  // told once, not at every key
  EXPECT_EQ(forma.Celda(1, 10), celda);
  EXPECT_TRUE(d.Text1->isVisible());
  EXPECT_EQ(d.Text1->Text(), "Relleno sanitario propio");
  EXPECT_EQ(d.mshCat->TextMatrix(Fila(d, "RM7"), 2), "Relleno sanitario propio");
  // Shortening the text lets the row in.
  d.Text1->SetText(QStringLiteral("Relleno"));
  EXPECT_EQ(forma.Celda(1, 10), celda + QStringLiteral(",RM7:Relleno"));
  EXPECT_TRUE(d.Marcado(Fila(d, "RM7")));
  EXPECT_EQ(servicio.Pendientes(), 0);
}

TEST_F(ListaGrid1, OtrosLlamadoresNoRecibenNada) {
  OrigenPrueba otra(QStringLiteral("frmOtra"), 14);
  std::unique_ptr<frmListaGrid1> d2;
  frmListaGrid1& d = otra.Abre(d2, 1, 10);
  Clic(d, "RE1");
  EXPECT_EQ(otra.Celda(1, 10), "");
  EXPECT_EQ(otra.marcas, 0);
}

class Pop6 : public Dialogos {
 protected:
  void TearDown() override {
    if (frmSec4_2Pop6* p = frmSec4_2Pop6::Actual()) delete p;
    Dialogos::TearDown();
  }
};

TEST_F(Pop6, CatalogoSigueElAnioDelReporte) {
  struct Caso {
    int anio;
    QString clave;  // the report key, whose suffix no longer tells the year from 2013 on
    bool modalidades;
  };
  for (const Caso& c : {Caso{2007, "abcdef2007", false}, Caso{2008, "abcdef2008", true},
                        Caso{2013, "abcdef0013", true}, Caso{2020, "abcdef0020", true}}) {
    core::G().gnAnioReporte = short(c.anio);
    core::G().gsReporte[0] = c.clave;
    OrigenPrueba forma(QStringLiteral("frmSec4_1A"), 18);
    forma.mshGrid->SetRow(1);
    forma.mshGrid->SetCol(17);
    frmSec4_2Pop6* p = frmSec4_2Pop6::Abre(forma, *forma.mshGrid);
    QStringList claves;
    for (int f = 0; f < p->mshCat->Rows(); ++f) claves << p->mshCat->TextMatrix(f, 1);
    EXPECT_EQ(claves.contains("TF9"), c.modalidades) << c.anio;
    EXPECT_EQ(claves.contains("RE4"), !c.modalidades) << c.anio;
    p->Cierra();
  }
}

TEST_F(Pop6, SoloEscribeEnElGridRecibidoYHayUnoALaVez) {
  OrigenPrueba forma(QStringLiteral("frmSec4_1A"), 19);
  forma.mshGrid->SetRow(1);
  forma.mshGrid->SetCol(17);
  forma.mshGrid->SetText(QStringLiteral("OMT1:LAVADO"));
  frmSec4_2Pop6* p = frmSec4_2Pop6::Abre(forma, *forma.mshGrid);
  EXPECT_TRUE(p->Marcado(Fila(*p, "OMT1")));
  Clic(*p, "TF9");
  // No editor for a modality that needs no text.
  EXPECT_FALSE(p->Text1->isVisible());
  EXPECT_EQ(forma.Celda(1, 17), "OMT1:LAVADO,TF9");
  EXPECT_EQ(forma.marcas, 0);  // the picker marks no row
  p->mshCat->SetCol(0);
  Pulsa(p->mshCat, Qt::Key_Return);
  EXPECT_FALSE(p->Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 18);

  // Another opening, from another grid, takes over the same picker.
  OrigenPrueba otra(QStringLiteral("frmTabla4_3"), 16);
  otra.mshGrid->SetRow(2);
  otra.mshGrid->SetCol(15);
  frmSec4_2Pop6* q = frmSec4_2Pop6::Abre(otra, *otra.mshGrid);
  EXPECT_EQ(q, p);
  for (int f = 0; f < q->mshCat->Rows(); ++f) EXPECT_FALSE(q->Marcado(f));
  Clic(*q, "RE1");
  EXPECT_EQ(otra.Celda(2, 15), "RE1");
  EXPECT_EQ(forma.Celda(1, 17), "OMT1:LAVADO,TF9");
  // Escape closes, keeping what was written.
  q->mshCat->SetCol(0);
  Pulsa(q->mshCat, Qt::Key_Escape);
  EXPECT_FALSE(q->Visible());
  EXPECT_EQ(otra.Celda(2, 15), "RE1");
}

}  // namespace
}  // namespace zqv::pruebas
