// Pick lists of the substance tables in real windows: each opens at its cell, starts from its
// first entry with its tick column in sight, and shows whole inside the main frame.
#include <QListWidget>
#include <QPointer>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla53.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_2Pop2.h"
#include "sections/sec5/frmSec5_2Pop6.h"
#include "sections/sec5/frmSec5_3.h"
#include "sections/sec5/frmSec5_42.h"
#include "sections/sec5/frmSec5_42Pop1.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Whether the whole of a column's cells is in the grid's view.
bool Columna_Entera(ui::FlexGrid& g, int col) {
  return g.ColIsVisible(col) && ui::TwipsAPixeles(g.ColPos(col) + g.ColWidth(col)) <= g.viewport()->width();
}

class SelectorMetodos : public ProgramaEnVentanas {};

TEST_F(SelectorMetodos, AbreEnSuPrimeraEntradaConLasMarcasALaVistaYDentroDelMarco) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QStringLiteral("frmSec5_42"));
  auto* tabla = qobject_cast<sec5::frmSec5_42*>(forma.data());
  ASSERT_TRUE(tabla && tabla->Visible());
  // A type that takes methods: the wastewater treatment.
  Clic(tabla->optTratam[4]);
  ASSERT_EQ(tabla->Tipo(), QStringLiteral("TR"));
  ui::FlexGrid& g = *tabla->mshGrid;
  const int fila = 2;
  ASSERT_GT(g.Rows(), fila);

  // Each opening is met afresh: the first, and the next after the user ticked and scrolled.
  for (const std::string metodo : {"", "OMT1:Lavado"}) {
    g.SetTextMatrix(fila, sec5::kCol542Metodo, QString::fromStdString(metodo));
    Clic_Celda(g, fila, sec5::kCol542Metodo);
    Tecla(Qt::Key_Return);
    sec5::frmSec5_42Pop1* selector = tabla->Selector_Metodos();
    ASSERT_TRUE(selector && selector->Visible()) << metodo;
    Foto(QStringLiteral("selector542_%1")
             .arg(metodo.empty() ? QStringLiteral("vacio") : QStringLiteral("otro")));
    ui::FlexGrid& cat = *selector->mshCat;
    EXPECT_EQ(Revisa_Emergente(*selector).toStdString(), "") << metodo;
    EXPECT_EQ(cat.TopRow(), 0) << metodo;
    EXPECT_EQ(cat.LeftCol(), 0) << metodo;
    EXPECT_EQ(cat.Row(), 0) << metodo;
    EXPECT_EQ(cat.Col(), 0) << metodo;
    EXPECT_TRUE(cat.ColIsVisible(0) && cat.ColIsVisible(1)) << metodo;
    // The picker's grid is seen whole in its window: its right edge is not cut.
    EXPECT_LE(cat.geometry().right(), selector->rect().right()) << metodo;
    // It lies under its cell.
    EXPECT_EQ(Revisa_Junto_A_Celda(*selector, g, Celda_En_Pantalla(g)).toStdString(), "") << metodo;
    // The user scrolls the list far down and right before closing it.
    cat.SetTopRow(cat.Rows() - 1);
    cat.SetLeftCol(3);
    Tecla(Qt::Key_Escape);
  }
  Cierra(forma);
}

class ListaMetodos53 : public ProgramaEnVentanas {};

TEST_F(ListaMetodos53, AbreBajoLaCeldaDelMetodo) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(QStringLiteral("frmSec5_3"));
  auto* tabla = qobject_cast<sec5::frmSec5_3*>(forma.data());
  ASSERT_TRUE(tabla && tabla->Visible());
  tabla->optTipoEmiTra[0]->SetValue(true);
  Sincroniza();
  ASSERT_FALSE(tabla->Destino().isEmpty());
  ui::FlexGrid& g = *tabla->mshGrid;
  Clic_Celda(g, 1, sec5::kCol53Metodo);
  Tecla(Qt::Key_Return);
  Foto(QStringLiteral("lista53"));
  QWidget* lista = nullptr;
  for (QWidget* w : Emergentes_Visibles(tabla)) lista = w;
  ASSERT_TRUE(lista);
  EXPECT_EQ(Revisa_Emergente(*lista).toStdString(), "");
  EXPECT_EQ(Revisa_Junto_A_Celda(*lista, g, Celda_En_Pantalla(g)).toStdString(), "");
  Tecla(Qt::Key_Escape);
  Cierra(forma);
}

// Table 5.2 on a category and a destination option.
class Tabla52EnVentanas : public ProgramaEnVentanas {
 protected:
  sec5::frmSec5_2* Abre_Tabla(int categoria, int destino) {
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    forma_ = Abre(QStringLiteral("frmSec5_2"));
    auto* tabla = qobject_cast<sec5::frmSec5_2*>(forma_.data());
    if (!tabla || !tabla->Visible()) return nullptr;
    tabla->optEmiTran[size_t(categoria)]->SetValue(true);
    tabla->optTipoEmiTra[size_t(destino)]->SetValue(true);
    Sincroniza();
    return tabla->Destino().isEmpty() ? nullptr : tabla;
  }
  void TearDown() override {
    Cierra(forma_);
    ProgramaEnVentanas::TearDown();
  }
  QPointer<ui::Forma> forma_;
};

TEST_F(Tabla52EnVentanas, ElTituloDeLaEspecificacionDelMetodoSeLeeEntero) {
  sec5::frmSec5_2* tabla = Abre_Tabla(0, 0);
  ASSERT_TRUE(tabla);
  ui::FlexGrid& g = *tabla->mshGrid;
  Clic_Celda(g, g.FixedRows(), sec5::kCol52Metodo);
  Tecla(Qt::Key_Return);
  sec5::frmSec5_2Pop2* metodos = tabla->Metodos();
  ASSERT_TRUE(metodos && metodos->Abierto());
  QListWidgetItem* mm = nullptr;
  for (int i = 0; i < metodos->List1->count(); ++i)
    if (metodos->List1->item(i)->text().startsWith(QStringLiteral("MM "))) mm = metodos->List1->item(i);
  ASSERT_TRUE(mm);
  metodos->List1->scrollToItem(mm);
  Clic(metodos->List1->viewport(), metodos->List1->visualItemRect(mm).center());
  Foto(QStringLiteral("metodo52"));
  ui::Label& titulo = *metodos->Label1;
  ASSERT_TRUE(titulo.isVisible());
  EXPECT_EQ(titulo.Caption(), QStringLiteral("Especifique método, versión y factor con unidades"));
  // The caption's whole text fits its label, and the label and the text box under it the dialog.
  const bool cabe = titulo.wordWrap() ? titulo.heightForWidth(titulo.width()) <= titulo.height()
                                      : titulo.sizeHint().width() <= titulo.width();
  EXPECT_TRUE(cabe) << titulo.width() << "×" << titulo.height();
  EXPECT_TRUE(metodos->rect().contains(titulo.geometry()));
  ASSERT_TRUE(metodos->Text1->isVisible());
  EXPECT_TRUE(metodos->rect().contains(metodos->Text1->geometry()));
  EXPECT_FALSE(metodos->Text1->geometry().intersects(titulo.geometry()));
  EXPECT_EQ(Revisa_Emergente(*metodos).toStdString(), "");
  Tecla(Qt::Key_Escape);
}

TEST_F(Tabla52EnVentanas, EnterEnElPaisDejaALaVistaLaCeldaALaQueSePasa) {
  // Transfers to another destination: the address is followed by the transfer's own column.
  sec5::frmSec5_2* tabla = Abre_Tabla(1, 10);
  ASSERT_EQ(tabla ? tabla->Destino() : QString(), QStringLiteral("J"));
  ASSERT_TRUE(tabla);
  ui::FlexGrid& g = *tabla->mshGrid;
  const int fila = g.FixedRows();
  Clic_Celda(g, fila, sec5::kCol52Domicilio);
  ASSERT_FALSE(Columna_Entera(g, sec5::kCol52OtraTransferencia)) << "la columna siguiente ya se ve";
  Tecla(Qt::Key_Return);
  sec5::frmSec5_2Pop6* domicilio = tabla->Domicilios();
  ASSERT_TRUE(domicilio && domicilio->Abierto());
  Escribe(QStringLiteral("Calle 1"));
  Tecla(Qt::Key_Tab);
  Escribe(QStringLiteral("Sonora"));
  Tecla(Qt::Key_Tab);
  Escribe(QStringLiteral("Mexico"));
  ASSERT_TRUE(domicilio->Text1->hasFocus());
  Tecla(Qt::Key_Return);
  Foto(QStringLiteral("domicilio52"));
  EXPECT_FALSE(domicilio->Abierto());
  EXPECT_EQ(g.Col(), sec5::kCol52OtraTransferencia);
  EXPECT_TRUE(Columna_Entera(g, g.Col()) && g.RowIsVisible(g.Row())) << "celda " << g.Row() << "," << g.Col();
}

}  // namespace
}  // namespace zqv::pruebas
