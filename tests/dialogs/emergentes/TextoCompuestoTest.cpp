#include <gtest/gtest.h>

#include "core/PiezasEtiqueta.h"
#include "dialogs/emergentes/TextoCompuesto.h"
#include "dialogs/emergentes/TextosCelda.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;

namespace {

using zqv::pruebas::Q;

// What a name and location written into one cell read back as, value by value.
struct CasoIdaVuelta {
  const char* nombre;
  const char* ubicacion;
  const char* texto;        // as written
  const char* nombreLeido;
  const char* ubicacionLeida;
};

void PrintTo(const CasoIdaVuelta& c, std::ostream* os) { *os << c.nombre; }

class IdaVuelta : public ::testing::TestWithParam<CasoIdaVuelta> {};

TEST_P(IdaVuelta, EscritoYLeido) {
  const CasoIdaVuelta& c = GetParam();
  const QString texto = Texto_Nombre_Con(Q(c.nombre), kEtiquetaUbicacion, Q(c.ubicacion));
  EXPECT_EQ(texto, Q(c.texto));
  EXPECT_EQ(zqv::core::Busca_Valor_Etiqueta(texto, kEtiquetaNombre).value_or(Q("<nada>")), Q(c.nombreLeido));
  EXPECT_EQ(zqv::core::Busca_Valor_Etiqueta(texto, kEtiquetaUbicacion).value_or(Q("<nada>")),
            Q(c.ubicacionLeida));
}

INSTANTIATE_TEST_SUITE_P(
    Valores, IdaVuelta,
    ::testing::Values(CasoIdaVuelta{"Planta Sur", "Tula", "[Nombre: Planta Sur][Ubicación: Tula]",
                                    "Planta Sur", "Tula"},
                      // a colon in a value: the label ends at the first colon of the piece
                      CasoIdaVuelta{"Planta 2: Norte", "Km 3: Lote 4",
                                    "[Nombre: Planta 2: Norte][Ubicación: Km 3: Lote 4]", "Planta 2: Norte",
                                    "Km 3: Lote 4"},
                      // an opening bracket survives the piece scan
                      CasoIdaVuelta{"A[1", "B", "[Nombre: A[1][Ubicación: B]", "A[1", "B"},
                      // a closing bracket cuts the value; the next piece is still found
                      CasoIdaVuelta{"A]B", "Tula", "[Nombre: A]B][Ubicación: Tula]", "A", "Tula"},
                      // outer blanks are lost, inner ones stay
                      CasoIdaVuelta{"  Dos  espacios ", " Tula ", "[Nombre: Dos  espacios][Ubicación: Tula]",
                                    "Dos  espacios", "Tula"},
                      // a blank value leaves its piece out
                      CasoIdaVuelta{"   ", "Tula", "[Ubicación: Tula]", "<nada>", "Tula"},
                      CasoIdaVuelta{"", "", "", "<nada>", "<nada>"}));

TEST(PiezasCampo, CeldaDeEmpresaConDomicilio) {
  const QString celda =
      Pieza_Campo(kEtiquetaNombre, Q("Recicla: SA")) + Pieza_Campo(kEtiquetaNumero, Q("A-1")) +
      Pieza_Campo(kEtiquetaDomicilio, Q("Av. 5 [bis]")) + Pieza_Campo(kEtiquetaEstado, Q("Puebla")) +
      Pieza_Campo(kEtiquetaMunicipio, Q("")) + Pieza_Campo(kEtiquetaPais, Q("México"));
  EXPECT_EQ(zqv::core::Lee_Piezas_Etiqueta(celda), (QList<zqv::core::PiezaEtiqueta>{{Q("Nombre:"), Q("Recicla: SA")},
                                                    {Q("Número:"), Q("A-1")},
                                                    {Q("Domicilio:"), Q("Av. 5 [bis")},
                                                    {Q("Estado:"), Q("Puebla")},
                                                    {Q("Municipio:"), Q("")},
                                                    {Q("País:"), Q("México")}}));
}

TEST(Listas, EscrituraYLectura) {
  EXPECT_EQ(Texto_Lista(kEtiquetaCantidad, {Q("5"), Q("7.5")}), Q("[Cant1:5] [Cant2:7.5] "));
  // a row without a value empties the whole list rather than shifting the others
  EXPECT_EQ(Texto_Lista(kEtiquetaCantidad, {Q("5"), Q(" "), Q("7")}), Q(""));
  // frequencies may not repeat
  EXPECT_EQ(Texto_Lista(kEtiquetaFrecuencia, {Q("Diaria"), Q("Diaria")}, true), Q(""));
  EXPECT_EQ(Texto_Lista(kEtiquetaFrecuencia, {Q("Diaria"), Q("Diaria")}, false),
            Q("[Frecuencia1:Diaria] [Frecuencia2:Diaria] "));
  EXPECT_EQ(Texto_Lista_Compacto(kEtiquetaAnio, {Q("2014"), Q("2015")}), Q("[Año1:2014] [Año2:2015]"));

  using Filas = QList<std::optional<QString>>;
  // numbers in the labels play no part: Cant2 alone fills row 1
  EXPECT_EQ(Lee_Lista(Q("[Cant2:8] ")), (Filas{Q("8")}));
  // a piece without a colon keeps its row and still counts
  EXPECT_EQ(Lee_Lista(Q("[Cant1:1] [x] [Cant3:3]")), (Filas{Q("1"), std::nullopt, Q("3")}));
  // a missing bracket ends the read with what was read
  EXPECT_EQ(Lee_Lista(Q("[Cant1:1] [Cant2:2 [Cant3:3")), (Filas{Q("1")}));
  EXPECT_EQ(Lee_Lista(Q("[Cant1:1] resto sin cierre")), (Filas{Q("1")}));
  EXPECT_TRUE(Lee_Lista(Q("")).isEmpty());
  // an other frequency keeps its own colon; compact and written forms read alike
  const QString otra = Q("Otra frecuencia: cada cosecha");
  EXPECT_EQ(Lee_Lista(Texto_Lista(kEtiquetaFrecuencia, {otra})), (Filas{otra}));
  EXPECT_EQ(Lee_Lista(Texto_Lista_Compacto(kEtiquetaCantidad, {Q("4"), Q("6")})), (Filas{Q("4"), Q("6")}));
}

TEST(Domicilios, PiezasPorPaisYEstado) {
  Domicilio d{Q(" Roble "), Q("12"), Q("Centro"), Q(""), Q("Hidalgo"), Q("Tula"), Q("México")};
  const QString completo = Texto_Domicilio(d);
  EXPECT_EQ(completo, Q("[Calle: Roble] [Número exterior: 12] [Colonia: Centro] [Número interior: ] "
                        "[Estado: Hidalgo] [Municipio: Tula] [País: México]"));
  d.calle = Q("Roble");
  EXPECT_EQ(Lee_Domicilio(completo), d);

  // without a country no street, numbers or neighbourhood, even when filled
  Domicilio sinPais = d;
  sinPais.pais = Q(" ");
  EXPECT_EQ(Texto_Domicilio(sinPais), Q("[Estado: Hidalgo] [Municipio: Tula]"));
  // unless they are asked for: then with neither country nor its piece
  EXPECT_EQ(Texto_Domicilio(sinPais, true), Q("[Calle: Roble] [Número exterior: 12] [Colonia: Centro] "
                                              "[Número interior: ] [Estado: Hidalgo] [Municipio: Tula]"));
  // without a state neither state nor municipality
  Domicilio sinEstado = d;
  sinEstado.estado.clear();
  EXPECT_EQ(Texto_Domicilio(sinEstado), Q("[Calle: Roble] [Número exterior: 12] [Colonia: Centro] "
                                          "[Número interior: ] [País: México]"));
  EXPECT_EQ(Texto_Domicilio(Domicilio{}), Q(""));
  // fields without a piece keep what they held
  Domicilio base;
  base.calle = Q("previa");
  const Domicilio leido = Lee_Domicilio(Q("[Estado: Jalisco] [Otra: x]"), base);
  EXPECT_EQ(leido.calle, Q("previa"));
  EXPECT_EQ(leido.estado, Q("Jalisco"));
}

TEST(OtrasFormas, CodigosYCorchetes) {
  EXPECT_EQ(Une_Codigos({Q("A"), Q(""), Q("B")}), Q("A,B"));
  const QString gen =
      Pieza_Corchete(Q("No. Reg:"), Q("NRG-1")) + Pieza_Corchete(Q("Razón social:"), Q("Acme: SA"));
  EXPECT_EQ(gen, Q("No. Reg:[NRG-1] Razón social:[Acme: SA] "));
  EXPECT_EQ(Valor_Pieza_Corchete(gen, Q("No. Reg:")), Q("NRG-1"));
  EXPECT_EQ(Valor_Pieza_Corchete(gen, Q("Razón social:")), Q("Acme: SA"));
  EXPECT_EQ(Valor_Pieza_Corchete(gen, Q("País:")), std::nullopt);
  EXPECT_EQ(Valor_Pieza_Corchete(Q("No. Reg:[sin cierre"), Q("No. Reg:")), std::nullopt);
}

TEST(CeldaGenerador, LecturaYEscritura) {
  struct Caso {
    const char* texto;
    std::optional<QString> nombre, numero;
    QString mensaje;
  };
  const Caso casos[] = {
      {"[Nombre: Acme][Número: NRG7]", Q("Acme"), Q("NRG7"), {}},
      {"[Nombre: Acme]", Q("Acme"), std::nullopt, {}},
      {" [Nombre: Acme]", std::nullopt, std::nullopt, {}},  // a leading blank: not the editor's text
      {"", std::nullopt, std::nullopt, {}},
      {"[Número: NRG7]", std::nullopt, Q("NRG7"), kMensajeSinDatos},
      {"[Nombre: ][Número: NRG7]", Q(""), Q("NRG7"), kMensajeSinNombreGenerador},
      {"[Nombre: Sin cierre", Q("Sin cierre"), std::nullopt, {}},
  };
  for (const Caso& c : casos) {
    const LecturaGenerador r = Lee_Texto_Generador(Q(c.texto));
    EXPECT_EQ(r.nombre, c.nombre) << c.texto;
    EXPECT_EQ(r.numero, c.numero) << c.texto;
    EXPECT_EQ(r.mensaje, c.mensaje) << c.texto;
  }
  EXPECT_EQ(Texto_Generador(Q(" Acme "), Q("NRG7")), Q("[Nombre: Acme][Número: NRG7]"));
  EXPECT_EQ(Texto_Generador(Q("  "), Q("")), Q(""));
  EXPECT_EQ(Texto_Generador(Q(""), Q("NRG7")), Q("[Número: NRG7]"));
}

TEST(CeldaAreas, LecturaYEscritura) {
  const LecturaAreas r = Lee_Texto_Areas(Q("TI,,PP,O:Patio,OA:Otro"));
  EXPECT_EQ(r.codigos, (QStringList{Q("TI"), Q("PP")}));
  EXPECT_EQ(r.otro, Q("Otro"));
  // a cell without a comma keeps its blanks, so it selects nothing
  EXPECT_EQ(Lee_Texto_Areas(Q(" TI")).codigos, QStringList{Q(" TI")});
  EXPECT_EQ(Lee_Texto_Areas(Q("")).otro, std::nullopt);

  const QList<ElementoMarcado> areas = {{Q("TI"), true}, {Q("AMP"), false}, {Q("PP"), true},
                                        {Q("OA"), true}, {Q("OF"), false},  {Q("O"), true}};
  EXPECT_EQ(Texto_Areas(areas, Q(" Patio ")), Q("TI,PP,O:Patio"));
  EXPECT_EQ(Texto_Areas(areas, Q("  ")), Q("TI,PP"));
  EXPECT_EQ(Texto_Areas({{Q("OA"), true}}, Q("")), Q(""));
  // the other text goes with the last selected item only when that one is an other code
  EXPECT_EQ(Texto_Areas({{Q("O"), true}, {Q("TI"), true}}, Q("Patio")), Q("TI"));
}

TEST(CeldaManejo, PorFormaDeOrigen) {
  struct Caso {
    const char* origen;
    QList<ElementoMarcado> elementos;
    const char* otro;
    const char* texto;
  };
  const Caso casos[] = {
      {"frmSec4_1BEsta5", {{Q("D"), false}, {Q("SF"), true}}, "15", "SF:15"},
      {"frmSec4_1BEsta", {{Q("RE"), true}, {Q("O"), true}}, "Composta", "RE,[Manejo: O:Composta]"},
      {"frmSec4_1BEsta", {{Q("O"), true}}, "", ""},
      {"frmResSolid1", {{Q("RES-08"), true}}, "abc", "RES-08:abc"},
      {"frmResSolid1", {{Q("O"), true}}, "x", "[Manejo: O:x]"},
      {"frmResSolid3", {{Q("RES-28"), true}}, "t", "RES-28:t"},
      {"frmResSolid5", {{Q("O"), true}}, "t", "O:t"},
      // an ordinary code last: the other text is not written
      {"frmResSolid5", {{Q("SF"), true}, {Q("D"), true}}, "9", "D"},
      // for this opener the frequency O is an ordinary code
      {"frmResSolid6", {{Q("O"), true}, {Q("M"), true}}, "t", "O,M"},
      // the destination modalities' other entry is the catalogue's "OM"
      {"frmSec4_1BEsta62", {{Q("OM"), true}}, "Relleno propio", "OM:Relleno propio"},
      {"frmSec4_1BEsta52", {{Q("RC"), false}, {Q("OM"), true}}, "t", "OM:t"},
      {"frmSec4_1BEsta62", {{Q("O"), true}}, "t", "O"},
      {"otraForma", {{Q("O"), true}}, "t", "O"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Texto_Manejo(Q(c.origen), c.elementos, Q(c.otro)), Q(c.texto)) << c.origen << " " << c.texto;
}

}  // namespace
