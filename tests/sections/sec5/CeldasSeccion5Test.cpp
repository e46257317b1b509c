// The composite cell texts shared by the Section V grids.
#include <gtest/gtest.h>

#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::pruebas {
namespace {

using namespace sec5;

// The cut falls on the first colon and both halves are trimmed, so " OC1 : Lavado: con agua "
// keeps its second colon inside the text.
TEST(CeldasSeccion5, ClaveYTextoSeCortanEnElPrimerDosPuntos) {
  struct Caso {
    const char* celda;
    const char* clave;
    const char* texto;
  } casos[] = {
      {"Proveedor SA", "Proveedor SA", ""},  // no colon: all is the name
      {":123", "", "123"},                    // no name, a number
      {"Proveedor SA:", "Proveedor SA", ""},  // a trailing colon: no number
      {" OC1 : Lavado: con agua ", "OC1", "Lavado: con agua"},
      {"", "", ""},
  };
  for (const auto& c : casos) {
    const auto par = Divide_Clave_Texto(QString::fromUtf8(c.celda));
    EXPECT_EQ(par.clave, QString::fromUtf8(c.clave)) << c.celda;
    EXPECT_EQ(par.texto, QString::fromUtf8(c.texto)) << c.celda;
  }
  // Composing writes the colon only when there is a text, so a bare key comes back without one; an
  // empty key keeps it, and ":123" still divides into no key and "123".
  EXPECT_EQ(Compone_Clave_Texto("Proveedor", ""), "Proveedor");
  EXPECT_EQ(Compone_Clave_Texto("", "123"), ":123");
  EXPECT_EQ(Compone_Clave_Texto("K", "x"), "K:x");
}

// An unset part means its label was not found; a set but empty part means the label stood there
// with nothing after it, as in "Domicilio: ". Labels are matched with their capitals, so
// "domicilio:" leaves the address unset, and a piece without a label is skipped.
TEST(CeldasSeccion5, DomicilioEtiquetasYOrden) {
  struct Caso {
    const char* celda;
    std::optional<QString> domicilio, estado, pais;
  } casos[] = {
      {"País:México, Domicilio:Calle 1", QStringLiteral("Calle 1"), std::nullopt, QStringLiteral("México")},
      {"domicilio:Calle 1, sin etiqueta, Estado:Jalisco", std::nullopt, QStringLiteral("Jalisco"), std::nullopt},
      {"Estado:A, Estado:B", std::nullopt, QStringLiteral("B"), std::nullopt},  // the later piece wins
      {"Domicilio: , País:X", QString(), std::nullopt, QStringLiteral("X")},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : casos) {
    const Domicilio d = Divide_Domicilio(QString::fromUtf8(c.celda));
    EXPECT_EQ(d.domicilio, c.domicilio) << c.celda;
    EXPECT_EQ(d.estado, c.estado) << c.celda;
    EXPECT_EQ(d.pais, c.pais) << c.celda;
  }
  EXPECT_EQ(Compone_Domicilio(" Calle 1 ", "", "México"), QStringLiteral("Domicilio:Calle 1, País:México"));
  // The editor's order puts the country first, while the default order puts it last.
  EXPECT_EQ(Compone_Domicilio("Calle 1", "Jal", "México", OrdenDomicilio::Editor),
            QStringLiteral("País:México, Domicilio:Calle 1, Estado:Jal"));
  EXPECT_EQ(Compone_Domicilio(" ", "", " "), QString());
}

TEST(CeldasSeccion5, GeneradorPiezasYCorchetes) {
  Generador g;
  g.registro = "R1";
  g.razonSocial = "Acme";
  // An empty state is still written as "Estado:[]", unlike the country, which is left unset and
  // gets no piece.
  g.estado = "";
  const QString texto = Compone_Generador(g);
  EXPECT_EQ(texto, QStringLiteral("No. Reg:[R1] Razón social:[Acme] Estado:[] "));
  const Generador leido = Divide_Generador(texto.trimmed());  // no blank after the last "]"
  EXPECT_EQ(leido.registro, QStringLiteral("R1"));
  EXPECT_EQ(leido.razonSocial, QStringLiteral("Acme"));
  EXPECT_EQ(leido.estado, QString());
  EXPECT_FALSE(leido.pais.has_value());
  // A piece whose "]" is missing yields nothing.
  const Generador roto = Divide_Generador(QStringLiteral("No. Reg:[R1] Municipio:[Zapopan"));
  EXPECT_EQ(roto.registro, QStringLiteral("R1"));
  EXPECT_FALSE(roto.municipio.has_value());
  // The editor's form drops the empty state that the other form writes.
  EXPECT_EQ(Compone_Generador_Editor(g), QStringLiteral("No. Reg:[R1] Razón social:[Acme] "));
}

TEST(CeldasSeccion5, TextoCompletoSeCortaSinComaFinal) {
  // The 160 characters are too long to store whole. The cut falls at the two commas, which are
  // dropped too, leaving the 147 letters. The short text below is only trimmed and keeps its own
  // final comma.
  QString t = QString(147, QLatin1Char('a')) + QStringLiteral(",,") + QString(11, QLatin1Char('b'));
  EXPECT_EQ(Texto_Completo_Para_Guardar(t), QString(147, QLatin1Char('a')));
  EXPECT_EQ(Texto_Completo_Para_Guardar(QStringLiteral(" a,b, ")), QStringLiteral("a,b,"));
}

}  // namespace
}  // namespace zqv::pruebas
