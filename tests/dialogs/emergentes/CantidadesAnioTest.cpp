#include <gtest/gtest.h>

#include "dialogs/emergentes/CantidadesAnio.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;

namespace {

using zqv::pruebas::Q;

struct CasoColumna {
  const char* nombre;
  int columna;
  QStringList valores;
  QString esperado;
  QStringList despues;  // the grid column after the write (years below 2004 erased)
};

void PrintTo(const CasoColumna& c, std::ostream* os) { *os << c.nombre; }

class ColumnaCantidades : public ::testing::TestWithParam<CasoColumna> {};

TEST_P(ColumnaCantidades, EscribeLaCelda) {
  const CasoColumna& caso = GetParam();
  QStringList valores = caso.valores;
  EXPECT_EQ(Texto_Columna_Cantidades(caso.columna, valores), caso.esperado);
  EXPECT_EQ(valores, caso.despues);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ColumnaCantidades,
    ::testing::Values(
        // Each piece keeps its trailing blank, so the text ends with one.
        CasoColumna{"DosCantidades", 0, {"12.5", "3"}, Q("[Cant1:12.5] [Cant2:3] "), {"12.5", "3"}},
        CasoColumna{"Unidades", 1, {"kg", "ton"}, Q("[Unid1:kg] [Unid2:ton] "), {"kg", "ton"}},
        // A gap would pair the later rows with the wrong pieces.
        CasoColumna{"HuecoVacia", 0, {"5", "", "7"}, QString(), {"5", "", "7"}},
        CasoColumna{"UnidadFaltante", 1, {"kg", ""}, QString(), {"kg", ""}},
        // Two rows with one year cannot both be stored; repeated quantities are fine.
        CasoColumna{"AnioRepetido", 2, {"2010", "2010"}, QString(), {"2010", "2010"}},
        CasoColumna{"CantidadRepetida", 0, {"4", "4"}, Q("[Cant1:4] [Cant2:4] "), {"4", "4"}},
        // A year before 2004 is erased and left out, without counting as a gap.
        CasoColumna{"AnioAntiguo", 2, {"201", "2011"}, Q("[Año2:2011] "), {"", "2011"}},
        CasoColumna{"SoloAnioAntiguo", 2, {"1999"}, QString(), {""}},
        CasoColumna{"SinRenglones", 0, {}, QString(), {}},
        // Values are written as the handlers left them, untrimmed.
        CasoColumna{"SinRecortar", 0, {" 5"}, Q("[Cant1: 5] "), {" 5"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CantidadesRenumeradas, HastaElPrimerVacioSinBlancoFinal) {
  EXPECT_EQ(Texto_Cantidades_Renumeradas(0, {"5", "9"}), Q("[Cant1:5] [Cant2:9]"));
  EXPECT_EQ(Texto_Cantidades_Renumeradas(2, {"2010", "", "2012"}), Q("[Año1:2010]"));
  EXPECT_EQ(Texto_Cantidades_Renumeradas(1, {"", "kg"}), QString());
}

TEST(RevisaAnio, RangoDeUnReporte2012) {
  EXPECT_EQ(Revisa_Anio("2006", 2012), AnioTecleado::FueraDeRango);
  EXPECT_EQ(Revisa_Anio("2007", 2012), AnioTecleado::FueraDeRango);
  for (const char* anio : {"2008", "2010", "2012"})
    EXPECT_EQ(Revisa_Anio(anio, 2012), AnioTecleado::Aceptado) << anio;
  EXPECT_EQ(Revisa_Anio("2013", 2012), AnioTecleado::FueraDeRango);
  // Still being typed: not a year yet, so nothing of it reaches the cell.
  for (const char* parte : {"2", "20", "201"})
    EXPECT_EQ(Revisa_Anio(parte, 2012), AnioTecleado::Incompleto) << parte;
  // Too long for a year: no range test.
  EXPECT_EQ(Revisa_Anio("20125", 2012), AnioTecleado::Aceptado);
  EXPECT_EQ(Revisa_Anio("20a", 2012), AnioTecleado::NoEsNumero);
}

TEST(RevisaAnio, SoloUnAnioIncompletoNoSePuedeDejar) {
  for (const char* parte : {"4", "42", "201", " 42 "})
    EXPECT_FALSE(Rechazo_Anio_Al_Salir(parte, 2012).isEmpty()) << parte;
  // Empty, whole, out of range or not a number: told otherwise, or nothing to tell.
  for (const char* texto : {"", "  ", "2010", "2006", "20125", "20a"})
    EXPECT_TRUE(Rechazo_Anio_Al_Salir(texto, 2012).isEmpty()) << texto;
}

}  // namespace
