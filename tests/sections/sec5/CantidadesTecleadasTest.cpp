// Keys typed into the quantity and percentage columns of tables 5.1 to 5.5 through the real grids:
// the cell's text, what the save stores and what the user is told. "," only groups thousands,
// letters and a second point are refused where typed, and nothing is stored as another number.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla53.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/datos/Tabla55.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_3.h"
#include "sections/sec5/frmSec5_42.h"
#include "sections/sec5/frmSec5_5.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CantidadesTecleadas.h"

namespace zqv::pruebas {
namespace {

const QString kCas = QStringLiteral("100-42-5");

class CantidadesSeccion5 : public FormaSeccion5Prueba, public ::testing::WithParamInterface<CasoCantidad> {
 protected:
  void SetUp() override {
    FormaSeccion5Prueba::SetUp();
    core::G().gsReporte[1] = QStringLiteral("NRA1");
  }
  // Escape in whichever editor is still open keeps what it wrote.
  static std::function<void()> Escape(QWidget* forma) {
    return [forma] {
      for (auto* t : forma->findChildren<ui::TextBox*>())
        if (t->isVisible()) QTest::keyClick(t, Qt::Key_Escape);
    };
  }
};

using Tabla51Cantidad = CantidadesSeccion5;
using Tabla52Cantidad = CantidadesSeccion5;
using Tabla542Cantidad = CantidadesSeccion5;

TEST_P(Tabla51Cantidad, CantidadAnual) {
  auto* f = Abre_Forma<sec5::frmSec5_1>();
  ui::FlexGrid& g = *f->mshGrid;
  const QString fila[] = {"", "", "Resina", "MP", "Estireno", kCas, "10", "", "kg"};
  for (int c = 2; c < 9; ++c) g.SetTextMatrix(2, c, fila[c]);
  Verifica_Caso_Cantidad(servicio,
                         {&g, 2, sec5::kColCantidad, Escape(f), [f] { f->cmdGuardar->Click(); },
                          [] { return Filas("SELECT idsu_cant FROM IDENSUST"); }},
                         GetParam());
}

TEST_P(Tabla52Cantidad, CantidadAnual) {
  auto* f = Abre_Forma<sec5::frmSec5_2>();
  f->optTipoEmiTra[0]->SetValue(true);
  ui::FlexGrid& g = *f->mshGrid;
  const QString fila[] = {
      "",   "Pintura", f->cboCATSUSN->List(2).trimmed(),           f->cboCATSUSC->List(2).trimmed(),
      "A1", "",        f->cboCATUNID->List(0).section(u' ', 0, 0), "MD"};
  for (int c = 1; c < 8; ++c) g.SetTextMatrix(2, c, fila[c]);
  Verifica_Caso_Cantidad(servicio,
                         {&g, 2, sec5::kCol52Cantidad, Escape(f), [f] { f->cmdGuardar->Click(); },
                          [] { return Filas("SELECT emtr_cant FROM EMITRANS"); }},
                         GetParam());
}

TEST_P(Tabla542Cantidad, CantidadAnual) {
  auto* f = Abre_Forma<sec5::frmSec5_42>();
  ui::FlexGrid& g = *f->mshGrid;
  const QString fila[] = {" ", " ", "Agua", "Estireno", kCas, "", "kg", "", ""};
  for (int c = 0; c < 9; ++c) g.SetTextMatrix(2, c, fila[c]);
  Verifica_Caso_Cantidad(servicio,
                         {&g, 2, sec5::kCol542Cantidad, Escape(f), [f] { f->cmdGuardar->Click(); },
                          [] { return Filas("SELECT difi_cant FROM DIFINSUS"); }},
                         GetParam());
}

INSTANTIATE_TEST_SUITE_P(Teclas, Tabla51Cantidad, ::testing::ValuesIn(kCasosCantidad));
INSTANTIATE_TEST_SUITE_P(Teclas, Tabla52Cantidad, ::testing::ValuesIn(kCasosCantidad));
INSTANTIATE_TEST_SUITE_P(Teclas, Tabla542Cantidad, ::testing::ValuesIn(kCasosCantidad));

// Percentages take 0 to 100: a key that would pass 100 is refused, never the whole text blanked.
using PorcentajeSeccion5 = CantidadesSeccion5;

TEST_P(PorcentajeSeccion5, PesoEnTabla51) {
  auto* f = Abre_Forma<sec5::frmSec5_1>();
  ui::FlexGrid& g = *f->mshGrid;
  const QString fila[] = {"", "", "Resina", "MP", "Estireno", kCas, "", "1", "kg"};
  for (int c = 2; c < 9; ++c) g.SetTextMatrix(2, c, fila[c]);
  Verifica_Caso_Cantidad(servicio,
                         {&g, 2, sec5::kColPorcentaje, Escape(f), [f] { f->cmdGuardar->Click(); },
                          [] { return Filas("SELECT idsu_peso FROM IDENSUST"); }},
                         GetParam());
}

INSTANTIATE_TEST_SUITE_P(Teclas, PorcentajeSeccion5,
                         ::testing::Values(CasoCantidad{"15⏎", "15", "15", ""},
                                           CasoCantidad{"100⏎", "100", "100", ""},
                                           CasoCantidad{"150", "15", "15", "mayor que 100"},
                                           CasoCantidad{"12.5.3", "12.5", "12.5", "ya tiene un punto"},
                                           CasoCantidad{"1,5⏎", "1,5", "", "coma solo separa miles"}));

// Tables 5.3 and 5.5, in the editor: the cell holds what was typed, never an emptied text; the
// number of events of 5.3 is a count.
TEST_F(CantidadesSeccion5, EditoresDeLasTablas53y55) {
  servicio.ToleraMensajes(true);
  auto* f3 = Abre_Forma<sec5::frmSec5_3>();
  f3->optTipoEmiTra[2]->SetValue(true);
  ui::FlexGrid& g3 = *f3->mshGrid;
  const struct {
    int col;
    const char* teclas;
    const char* celda;
    const char* mensaje;
  } casos53[] = {{sec5::kCol53Cantidad, "12.5", "12.5", ""},
                 {sec5::kCol53Cantidad, "x5", "", "solo admite números"},
                 {sec5::kCol53Cantidad, "1,5⏎", "1,5", "coma solo separa miles"},
                 {sec5::kCol53NumeroEvento, "3", "3", ""},
                 {sec5::kCol53NumeroEvento, "2.5", "2", "número entero"}};
  for (const auto& c : casos53) {
    SCOPED_TRACE(c.teclas);
    g3.SetTextMatrix(1, c.col, QString());
    const Tecleo t = Teclea_En_Celda(servicio, g3, 1, c.col, QString::fromUtf8(c.teclas));
    EXPECT_EQ(g3.TextMatrix(1, c.col), QString::fromUtf8(c.celda));
    EXPECT_TRUE(*c.mensaje ? t.mensajes.contains(QString::fromUtf8(c.mensaje)) : t.mensajes.isEmpty())
        << t.mensajes.toStdString();
    Escape(f3)();
  }
  ui::Forms::DescargaTodas();

  auto* f5 = Abre_Forma<sec5::frmSec5_5>();
  ui::FlexGrid& g5 = *f5->mshGrid;
  for (const CasoCantidad& c : kCasosCantidad) {
    SCOPED_TRACE(c.teclas);
    g5.SetTextMatrix(1, sec5::kCol55Cantidad, QString());
    const Tecleo t = Teclea_En_Celda(servicio, g5, 1, sec5::kCol55Cantidad, QString::fromUtf8(c.teclas));
    Escape(f5)();
    EXPECT_EQ(g5.TextMatrix(1, sec5::kCol55Cantidad), QString::fromUtf8(c.celda));
    EXPECT_TRUE(*c.mensaje ? t.mensajes.contains(QString::fromUtf8(c.mensaje)) : t.mensajes.isEmpty())
        << t.mensajes.toStdString();
  }
}

}  // namespace
}  // namespace zqv::pruebas
