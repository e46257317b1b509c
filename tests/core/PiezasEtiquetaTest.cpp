#include <gtest/gtest.h>

#include "core/PiezasEtiqueta.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::core {
namespace {

using pruebas::Q;

TEST(PiezasEtiqueta, LeeSoloLasPiezasBienFormadas) {
  // Text outside brackets and pieces without a colon are passed over; only the outer blanks of
  // a label go; a missing bracket ends the reading.
  EXPECT_EQ(Lee_Piezas_Etiqueta(Q("suelto [NRG: A][NRA B][ RUPA : x:y ][Otro: z")),
            (QList<PiezaEtiqueta>{{Q("NRG:"), Q("A")}, {Q("RUPA :"), Q("x:y")}}));
  // Lower case or a blank before the colon is another label.
  EXPECT_EQ(Lee_Piezas_Etiqueta(Q("[nombre: a][Nombre : b]")),
            (QList<PiezaEtiqueta>{{Q("nombre:"), Q("a")}, {Q("Nombre :"), Q("b")}}));
  EXPECT_TRUE(Lee_Piezas_Etiqueta(Q("sin corchetes: nada")).isEmpty());
  EXPECT_EQ(Compone_Piezas_Etiqueta({{Q("NRG"), Q(" A1 ")}, {Q("NRA"), Q("  ")}, {Q("RUPA"), Q("R9")}}),
            Q("[NRG: A1][RUPA: R9]"));
}

// One label looked up in a cell as it may stand in a grid.
TEST(PiezasEtiqueta, ValorDeUnaEtiqueta) {
  struct Caso {
    const char* texto;
    const char* etiqueta;
    const char* valor;  // "<nada>": no such piece
  };
  const Caso casos[] = {
      {"[Nombre: Transportes del Norte]", "Nombre", "Transportes del Norte"},
      {"[Nombre:Sin blanco]", "Nombre", "Sin blanco"},
      {"[Calle: Hidalgo][Colonia: Centro]", "Colonia", "Centro"},
      {"[Cant1:5] [Cant2:7] ", "Cant2", "7"},
      {"[Calle: Hidalgo]", "Colonia", "<nada>"},
      {"[Calle: Hidalgo", "Calle", "<nada>"},
      {"Planta", "Número", "<nada>"},
      {"[Municipio: ]", "Municipio", ""},
      // A value that holds another label's word is not taken for that label.
      {"[País: País Vasco][Estado: JALISCO]", "Estado", "JALISCO"},
      {"[Colonia: Estado de México][Estado: PUEBLA]", "Estado", "PUEBLA"},
      {"[Calle: Colonia Roma 5][Colonia: Juárez]", "Colonia", "Juárez"},
      {"[Nombre: Estado de México SA][Número: E-9]", "Estado", "<nada>"},
      // A label that starts another one's name is not that one.
      {"[Número exterior: 12][Número: 7]", "Número", "7"},
      {"[Frecuencia10:Diaria]", "Frecuencia1", "<nada>"},
      // A piece without its own colon is no piece of that label.
      {"[Nombre][Autorización: 12]", "Nombre", "<nada>"},
      // A label given twice: the later piece holds.
      {"[Nombre: Uno][Nombre: Dos]", "Nombre", "Dos"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Busca_Valor_Etiqueta(Q(c.texto), Q(c.etiqueta)).value_or(Q("<nada>")), Q(c.valor)) << c.texto;
}

// A cell written field by field reads back field by field as written, whatever the values hold
// of other labels' names, colons or opening brackets.
TEST(PiezasEtiqueta, LoEscritoSeLeeIgual) {
  using Campos = QList<std::pair<QString, QString>>;
  const Campos celdas[] = {
      {{Q("Nombre"), Q("Recicla")},
       {Q("Número"), Q("E-9")},
       {Q("Domicilio"), Q("Av. País Vasco 3")},
       {Q("País"), Q("España")},
       {Q("Estado"), Q("Jalisco")},
       {Q("Municipio"), Q("Zapopan")}},
      {{Q("Nombre"), Q("Estado de México SA")},
       {Q("Número"), Q("Número: 4")},
       {Q("Domicilio"), Q("Calle Municipio Libre 5")},
       {Q("País"), Q("MEXICO")},
       {Q("Estado"), Q("PUEBLA")},
       {Q("Municipio"), Q("Puebla")}},
      {{Q("Nombre"), Q("Lote [Unid1: kg")}, {Q("Unid1"), Q("t")}, {Q("Cant1"), Q("5")}},
      {{Q("Calle"), Q("Colonia Roma")},
       {Q("Número exterior"), Q("12")},
       {Q("Número interior"), Q("Número 3")},
       {Q("Colonia"), Q("Centro")}},
      {{Q("Nombre"), Q("Planta 2: Norte")}, {Q("Ubicación"), Q("Km 3: Lote 4")}},
  };
  for (const Campos& campos : celdas) {
    QString texto;
    for (const auto& [etiqueta, valor] : campos) texto += Pieza_Etiqueta(etiqueta, valor);
    EXPECT_EQ(texto, Compone_Piezas_Etiqueta(campos));
    for (const auto& [etiqueta, valor] : campos)
      EXPECT_EQ(Valor_Etiqueta(texto, etiqueta), valor) << texto.toStdString() << " / " << etiqueta.toStdString();
  }
}

}  // namespace
}  // namespace zqv::core
