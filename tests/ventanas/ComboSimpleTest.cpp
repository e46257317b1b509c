// The substance lists of table 5.1 in a real window: the simple combo shows its list open under
// its edit field, on top of the grid, keeps the focus while the user types, and Enter or a click
// writes the substance's name and CAS number into the row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla53.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_3.h"
#include "sections/sec5/frmSec5_41.h"
#include "sections/sec5/frmSec5_42.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/Espera.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"

namespace zqv::pruebas {
namespace {

class ComboSimpleEnVentana : public FormaSeccion5Prueba {
 protected:
  void SetUp() override {
    FormaSeccion5Prueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  }
  // The widget the user sees at the centre of `w`.
  static bool Se_Ve_Encima(QWidget* w) {
    QWidget* arriba = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
    return arriba == w || w->isAncestorOf(arriba);
  }
};

TEST_F(ComboSimpleEnVentana, TeclearElNombreEligeLaSustanciaYEnterEscribeNombreYCas) {
  auto* f = Abre_Forma<sec5::frmSec5_1>();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f, kLimiteEspera));
  ui::FlexGrid& g = *f->mshGrid;
  g.SetTextMatrix(2, sec5::kColMaterial, QStringLiteral("Resina"));
  g.SetTextMatrix(2, sec5::kColModalidad, QStringLiteral("MP"));
  real::Clic_Celda(g, 2, sec5::kColSustancia);
  ASSERT_TRUE(Hasta([&] { return QApplication::focusWidget() == &g; }));

  // The typed key opens the list with that key already in its edit field.
  real::Escribe(QStringLiteral("t"));
  ui::ComboBox* nombres = f->cboCATSUSN[1];
  ASSERT_TRUE(nombres->isVisible());
  auto* lista = nombres->findChild<QListView*>();
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_EQ(nombres->lineEdit()->text(), QStringLiteral("t"));
  EXPECT_TRUE(QApplication::focusWidget() == nombres || nombres->isAncestorOf(QApplication::focusWidget()));
  // Edit field on top, list below it, both over the grid where the user looks.
  EXPECT_LT(nombres->lineEdit()->geometry().bottom(), lista->geometry().top() + 1);
  EXPECT_GT(lista->height(), 3 * nombres->lineEdit()->height());
  EXPECT_TRUE(Se_Ve_Encima(lista->viewport()));
  EXPECT_TRUE(Se_Ve_Encima(nombres->lineEdit()));

  real::Escribe(QStringLiteral("OLUENO"));
  ASSERT_GE(nombres->Resaltado(), 0);
  EXPECT_EQ(nombres->List(nombres->Resaltado()).trimmed(), QStringLiteral("Tolueno"));
  real::Tecla(Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(2, sec5::kColSustancia).trimmed(), QStringLiteral("Tolueno"));
  EXPECT_EQ(g.TextMatrix(2, sec5::kColCas).trimmed(), QStringLiteral("108-88-3"));
  EXPECT_FALSE(nombres->isVisible());
  EXPECT_EQ(g.Col(), sec5::kColCas);

  // On the CAS cell a click on a number writes it and its name, and the list keeps the focus.
  real::Clic_Celda(g, 2, sec5::kColCas);
  real::Tecla(Qt::Key_Return);
  ui::ComboBox* cas = f->cboCATSUSN[0];
  ASSERT_TRUE(cas->isVisible());
  auto* listaCas = cas->findChild<QListView*>();
  const QModelIndex tercero = cas->model()->index(2, 0);
  listaCas->scrollTo(tercero);
  real::Clic(listaCas->viewport(), listaCas->visualRect(tercero).center());
  EXPECT_EQ(g.TextMatrix(2, sec5::kColCas).trimmed(), cas->List(2).trimmed());
  EXPECT_EQ(g.TextMatrix(2, sec5::kColSustancia).trimmed(), nombres->List(2).trimmed());
  EXPECT_TRUE(cas->isVisible());
  EXPECT_TRUE(QApplication::focusWidget() == cas || cas->isAncestorOf(QApplication::focusWidget()));
}

// Every other table whose substance cells open the simple combos, laid over the cell or dropped
// under it: the list shows open below the edit field, and typing then Enter writes name and CAS.
class ComboSimpleEnCadaTabla : public ComboSimpleEnVentana,
                               public ::testing::WithParamInterface<const char*> {
 protected:
  struct Tabla {
    QWidget* forma = nullptr;
    ui::FlexGrid* grid = nullptr;
    ui::ComboBox* nombres = nullptr;
    int fila = 0, colNombre = 0, colCas = 0;
  };
  template <class F>
  static Tabla Bloques(int primeraFila) {
    auto* f = Abre_Forma<F>();
    if (f->mshGrid->Rows() <= primeraFila) f->mshGrid->SetRows(primeraFila + 1);
    Tabla t{f, f->mshGrid, f->cboCATSUSN[1], primeraFila, sec5::kCol54Nombre, sec5::kCol54Cas};
    t.grid->SetTextMatrix(t.fila, sec5::kCol54Material, QStringLiteral("Agua"));
    return t;
  }
  template <class F>
  static Tabla EmiTrans(int destino) {
    auto* f = Abre_Forma<F>();
    f->optTipoEmiTra[size_t(destino)]->SetValue(true);
    Tabla t{f, f->mshGrid, f->cboCATSUSN, f->mshGrid->FixedRows(), 2, 3};
    t.grid->SetTextMatrix(t.fila, 1, QStringLiteral("Pintura"));
    return t;
  }
  static Tabla Abre(const QString& nombre) {
    if (nombre == u"Tabla52") return EmiTrans<sec5::frmSec5_2>(0);
    if (nombre == u"Tabla53") return EmiTrans<sec5::frmSec5_3>(2);
    if (nombre == u"Tabla541") return Bloques<sec5::frmSec5_41>(3);
    return Bloques<sec5::frmSec5_42>(2);
  }
};

TEST_P(ComboSimpleEnCadaTabla, LaListaSeVeAbiertaYEnterEscribeNombreYCas) {
  const Tabla t = Abre(QString::fromLatin1(GetParam()));
  ui::FlexGrid& g = *t.grid;
  t.forma->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(t.forma, kLimiteEspera));
  real::Clic_Celda(g, t.fila, t.colNombre);
  ASSERT_TRUE(Hasta([&] { return QApplication::focusWidget() == &g; }));

  real::Escribe(QStringLiteral("t"));
  ASSERT_TRUE(t.nombres->isVisible());
  auto* lista = t.nombres->findChild<QListView*>();
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_GT(lista->height(), 3 * t.nombres->lineEdit()->height());
  EXPECT_TRUE(Se_Ve_Encima(lista->viewport()));
  EXPECT_TRUE(Se_Ve_Encima(t.nombres->lineEdit()));

  real::Escribe(QStringLiteral("olueno"));
  real::Tecla(Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(t.fila, t.colNombre).trimmed(), QStringLiteral("Tolueno"));
  EXPECT_EQ(g.TextMatrix(t.fila, t.colCas).trimmed(), QStringLiteral("108-88-3"));

  // A name typed that is none of the list's substances: Enter says so, and the list stays open with
  // the name for the user to choose; the cell keeps its substance. The list closed and dropped it.
  real::Clic_Celda(g, t.fila, t.colNombre);
  real::Escribe(QStringLiteral("Zzz"));
  ASSERT_TRUE(t.nombres->isVisible());
  servicio.EsperaMensaje(QStringLiteral("Elija una sustancia de la lista"));
  real::Tecla(Qt::Key_Return);
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_TRUE(t.nombres->isVisible());
  EXPECT_EQ(t.nombres->Text(), QStringLiteral("Zzz"));
  EXPECT_EQ(g.TextMatrix(t.fila, t.colNombre).trimmed(), QStringLiteral("Tolueno"));
  EXPECT_EQ(g.TextMatrix(t.fila, t.colCas).trimmed(), QStringLiteral("108-88-3"));
}

INSTANTIATE_TEST_SUITE_P(Tablas, ComboSimpleEnCadaTabla,
                         ::testing::Values("Tabla52", "Tabla53", "Tabla541", "Tabla542"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zqv::pruebas
