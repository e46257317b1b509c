#include <gtest/gtest.h>

#include "dialogs/emergentes/DespachoGeneral.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;

namespace {

using zqv::pruebas::Q;

TEST(PiezasPreseleccion, CodigosYTextosLibres) {
  struct Caso {
    const char* texto;
    bool desenvuelve;
    QList<PiezaPreseleccion> piezas;
  };
  const std::vector<Caso> casos = {
      {"", false, {}},
      {"rsu", false, {{Q("rsu"), Q("")}}},
      {"RES-08: abc", false, {{Q("RES-08"), Q("abc")}}},
      {"a,b", false, {{Q("a"), Q("")}, {Q("b"), Q("")}}},
      // a free text with a comma is cut there; the rest is read as a further code
      {"SF: 3, 4", false, {{Q("SF"), Q("3")}, {Q("4"), Q("")}}},
      {"[Manejo: O:fugas]", true, {{Q("O"), Q("fugas")}}},
      {"[Manejo: RU]", true, {{Q("RU"), Q("")}}},
      {"RU", true, {{Q("RU"), Q("")}}},
      {"RE,[Manejo: O:Composta]", true, {{Q("RE"), Q("")}, {Q("O"), Q("Composta")}}},
      // inside the brackets a comma belongs to the free text, as the editor wrote it
      {"[Manejo: O:a,b],RE", true, {{Q("O"), Q("a,b")}, {Q("RE"), Q("")}}},
      // a bracketed piece of another kind selects nothing; reading goes on after it
      {"[Nombre: x],RU", true, {{Q(""), Q(""), true}, {Q("RU"), Q("")}}},
      // without its closing bracket the value runs to the end
      {"[Manejo: O:sin cierre", true, {{Q("O"), Q("sin cierre")}}},
      // the pop-up grids' unwrapping is theirs alone
      {"[Manejo: RU]", false, {{Q("[Manejo"), Q("RU]")}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(Piezas_Preseleccion(Q(c.texto), c.desenvuelve), c.piezas);
  }
}

TEST(DespachoGeneral, NombresExactosYFilasPropias) {
  // names compare with case
  EXPECT_EQ(Fila_Despacho(Q("frmressolid5"), 3), nullptr);
  EXPECT_EQ(Fila_Despacho(Q("frmResSolid5"), 6), nullptr);
  // two openers whose names share a beginning keep their own rows
  ASSERT_NE(Fila_Despacho(Q("frmSec4_1BEsta5"), 2), nullptr);
  ASSERT_NE(Fila_Despacho(Q("frmSec4_1BEsta52"), 2), nullptr);
  EXPECT_EQ(Fila_Despacho(Q("frmSec4_1BEsta5"), 2)->vocabulario, Vocabulario::Frecuencias);
  EXPECT_EQ(Fila_Despacho(Q("frmSec4_1BEsta52"), 2)->vocabulario, Vocabulario::Modalidades_Destino);
  EXPECT_EQ(Fila_Despacho(Q("frmSec4_1BEsta"), 2), nullptr);
  // no opener and column has two rows
  for (const FilaDespacho& f : Tabla_Despacho())
    for (const QString& forma : f.formas)
      EXPECT_EQ(Fila_Despacho(forma, f.columna), &f) << forma.toStdString();
}

}  // namespace
