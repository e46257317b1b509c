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
  // Writes `celdas` into row `fila` from column `primera` (as many as the grid has), types the case into
  // `col` and checks what `sql` reads once the form's save has run.
  template <class F>
  void Caso_Tabla(F* f, int fila, int primera, const QStringList& celdas, int col, const char* sql) {
    ui::FlexGrid& g = *f->mshGrid;
    for (int i = 0; i < celdas.size() && primera + i < g.Cols(); ++i)
      g.SetTextMatrix(fila, primera + i, celdas[i]);
    const QString consulta = QString::fromLatin1(sql);
    Verifica_Caso_Cantidad(
        servicio,
        {&g, fila, col, Escape(f), [f] { f->cmdGuardar->Click(); }, [consulta] { return Filas(consulta); }},
        GetParam());
  }
  // A table 5.1 row of one substance with its percentage and quantity; the case is typed into
  // `col` and `campo` of IDENSUST is what the save stored.
  void Caso_Tabla51(int col, const QString& porcentaje, const QString& cantidad, const QString& campo) {
    auto* f = Abre_Forma<sec5::frmSec5_1>();
    ui::FlexGrid& g = *f->mshGrid;
    const QString fila[] = {"", "", "Resina", "MP", "Estireno", kCas, porcentaje, cantidad, "kg"};
    for (int c = 2; c < 9; ++c) g.SetTextMatrix(2, c, fila[c]);
    Verifica_Caso_Cantidad(servicio,
                           {&g, 2, col, Escape(f), [f] { f->cmdGuardar->Click(); },
                            [campo] { return Filas(QStringLiteral("SELECT %1 FROM IDENSUST").arg(campo)); }},
                           GetParam());
  }
};

using Tabla51Cantidad = CantidadesSeccion5;
using Tabla52Cantidad = CantidadesSeccion5;
using Tabla542Cantidad = CantidadesSeccion5;

TEST_P(Tabla51Cantidad, CantidadAnual) {
  Caso_Tabla51(sec5::kColCantidad, QStringLiteral("10"), QString(), QStringLiteral("idsu_cant"));
}

TEST_P(Tabla52Cantidad, CantidadAnual) {
  auto* f = Abre_Forma<sec5::frmSec5_2>();
  f->optTipoEmiTra[0]->SetValue(true);
  Caso_Tabla(f, 2, 1,
             {"Pintura", f->cboCATSUSN->List(2).trimmed(), f->cboCATSUSC->List(2).trimmed(), "A1", "",
              f->cboCATUNID->List(0).section(u' ', 0, 0), "MD"},
             sec5::kCol52Cantidad, "SELECT emtr_cant FROM EMITRANS");
}

TEST_P(Tabla542Cantidad, CantidadAnual) {
  Caso_Tabla(Abre_Forma<sec5::frmSec5_42>(), 2, 0, {" ", " ", "Agua", "Estireno", kCas, "", "kg", "", ""},
             sec5::kCol542Cantidad, "SELECT difi_cant FROM DIFINSUS");
}

INSTANTIATE_TEST_SUITE_P(Teclas, Tabla51Cantidad, ::testing::ValuesIn(kCasosCantidad));
INSTANTIATE_TEST_SUITE_P(Teclas, Tabla52Cantidad, ::testing::ValuesIn(kCasosCantidad));
INSTANTIATE_TEST_SUITE_P(Teclas, Tabla542Cantidad, ::testing::ValuesIn(kCasosCantidad));

// Percentages (the weight in 5.1, the efficiency in 5.4.2) take 0 to 100: a key that passes 100
// is told so and the save refuses the whole number, never keeping 15 for 150.
using PorcentajeSeccion5 = CantidadesSeccion5;

TEST_P(PorcentajeSeccion5, PesoEnTabla51) {
  Caso_Tabla51(sec5::kColPorcentaje, QString(), QStringLiteral("1"), QStringLiteral("idsu_peso"));
}

TEST_P(PorcentajeSeccion5, EficienciaEnTabla542) {
  auto* f = Abre_Forma<sec5::frmSec5_42>();
  f->optTratam[4]->SetValue(true);
  Caso_Tabla(f, 2, 0, {" ", " ", "Agua", "Estireno", kCas, "10", "kg", "", ""}, sec5::kCol542Eficiencia,
             "SELECT difi_efic FROM DIFINSUS");
}

INSTANTIATE_TEST_SUITE_P(Teclas, PorcentajeSeccion5,
                         ::testing::Values(CasoCantidad{"15⏎", "15", "15", ""},
                                           CasoCantidad{"100⏎", "100", "100", ""},
                                           CasoCantidad{"150", "150", "", "mayor que 100"},
                                           CasoCantidad{"12.5.3", "12.5.", "", "ya tiene un punto"},
                                           CasoCantidad{"1,5⏎", "1,5", "", "coma solo separa miles"},
                                           // May stay blank: stored empty, never as 0.
                                           CasoCantidad{"⏎", "", "<nulo>", ""}));

using Tabla53Cantidad = CantidadesSeccion5;
using Tabla55Cantidad = CantidadesSeccion5;

TEST_P(Tabla53Cantidad, Emision) {
  auto* f = Abre_Forma<sec5::frmSec5_3>();
  f->optTipoEmiTra[2]->SetValue(true);
  Caso_Tabla(f, 1, 1,
             {"ACEITE", "Estireno (fenil-etileno)", kCas, "", "kg", "OM:balance", "1", "FU", "FE", "RE1",
              "Recolectora:DF-123", "Domicilio:Calle 1, Estado:Jalisco, País:México"},
             sec5::kCol53Cantidad, "SELECT eacc_emic FROM ECACCI");
}

TEST_P(Tabla55Cantidad, CantidadTransferida) {
  auto* f = Abre_Forma<sec5::frmSec5_5>();
  Caso_Tabla(f, 1, 1,
             {"aut1", "Razón social:[ACME] Estado:[Jalisco] Municipio:[Guadalajara] ",
              f->cboCATSUSN->List(2).trimmed(), f->cboCATSUSC->List(2).trimmed(), "", "ton"},
             sec5::kCol55Cantidad, "SELECT tdis_cant FROM TRADISUS");
}

INSTANTIATE_TEST_SUITE_P(Teclas, Tabla53Cantidad, ::testing::ValuesIn(kCasosCantidad));
INSTANTIATE_TEST_SUITE_P(Teclas, Tabla55Cantidad, ::testing::ValuesIn(kCasosCantidad));

// The number of events of table 5.3 is a count of two figures: a point or a third figure is told
// its reason where it is typed, and stays for the save to refuse.
TEST_F(CantidadesSeccion5, ElNumeroDeEventosDeLaTabla53EsEntero) {
  auto* f3 = Abre_Forma<sec5::frmSec5_3>();
  f3->optTipoEmiTra[2]->SetValue(true);
  Verifica_Teclas(
      servicio, *f3->mshGrid, 1,
      {{sec5::kCol53NumeroEvento, "3", "3", ""},
       {sec5::kCol53NumeroEvento, "2.5", "2.", "número entero"},
       {sec5::kCol53NumeroEvento, "123", "123", "mayor que 99"}},
      Escape(f3));
  // What no save would take is not left for the close to ask about.
  f3->mshGrid->SetTextMatrix(1, sec5::kCol53NumeroEvento, QString());
}

}  // namespace
}  // namespace zqv::pruebas
