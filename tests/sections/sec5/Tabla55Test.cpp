// The received-substances rows: a kind stored and read back with the generator's state and
// municipality turned into keys and back into names, the checks of a save, and a kind replaced
// as a whole.
#include <gtest/gtest.h>

#include "sections/sec5/datos/Tabla55.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/sec5/PruebaSeccion5.h"

namespace zqv::pruebas {
namespace {

using sec5::Renglon55;

Renglon55 Fila55(const QString& autorizacion, const QString& generador, const QString& cas = "100-42-5",
                 const QString& cantidad = "12.5", const QString& unidad = "kg") {
  return {"", autorizacion, generador, "nombre", cas, cantidad, unidad};
}

class Tabla55Prueba : public BaseAbierta {
 protected:
  QString Clave() { return core::G().gsReporte[0]; }
  QStringList Filas(const QString& contenido) {
    return Filas_Consulta(
        Base(),
        QStringLiteral(
            "SELECT tdis_clve, tdis_naut, tdis_nure, tdis_raso, tdis_pais, tdis_enfe, tdis_muni, tdis_cas, "
            "tdis_cant, tdis_unid FROM TRADISUS WHERE tdis_cont = ? ORDER BY tdis_clve"),
        {contenido});
  }
};

TEST_F(Tabla55Prueba, GeneradorNombreClaveNombreYEstadoDesconocido) {
  const QString completo =
      "No. Reg:[REG1] Razón social:[ACME] País:[México] Estado:[jalisco] Municipio:[Guadalajara] ";
  // An unknown state stores an empty key and no municipality; a text without "Estado:" stores
  // neither; a piece present with an empty value is stored empty.
  const QString desconocido = "Razón social:[B] Estado:[Atlantida] Municipio:[Guadalajara] ";
  const QString sinEstado = "No. Reg:[] Municipio:[Guadalajara] ";
  sec5::Guarda_Recepciones(Base(), Clave(), "R",
                           {Fila55("A1", completo), Fila55("A2", desconocido, "104653-34-1", "3", "ton"),
                            Fila55("A3", sinEstado, "100-42-5", "1", "g")});
  EXPECT_EQ(Filas("R"), (QStringList{"1|A1|REG1|ACME|México|14|14039|100-42-5|12.5|2",
                                     // the eleven-character CAS number is kept whole
                                     "2|A2|<nulo>|B|<nulo>||<nulo>|104653-34-1|3|3",
                                     "3|A3||<nulo>|<nulo>|<nulo>|<nulo>|100-42-5|1|31"}));

  const auto leidos = sec5::Lee_Recepciones(Base(), Clave(), "R");
  ASSERT_EQ(leidos.size(), 3u);
  EXPECT_EQ(leidos[0][sec5::kCol55Generador],
            "No. Reg:[REG1] Razón social:[ACME] País:[México] Estado:[JALISCO] Municipio:[Guadalajara] ");
  EXPECT_EQ(leidos[1][sec5::kCol55Generador], "Razón social:[B] Estado:[] ");
  EXPECT_EQ(leidos[2][sec5::kCol55Generador], "No. Reg:[] ");
  EXPECT_EQ(leidos[1][sec5::kCol55Cas], "104653-34-1");
  EXPECT_EQ(leidos[1][sec5::kCol55Nombre], "Difetialona");
  EXPECT_EQ(leidos[1][sec5::kCol55Unidad], "ton");
  EXPECT_EQ(leidos[0][sec5::kCol55Cantidad], "12.5");
}

// A state or municipality the catalogues lack would be stored empty: the save is told which
// row and which name instead.
TEST_F(Tabla55Prueba, LugaresDesconocidosSeNombranAntesDeGuardar) {
  struct Caso {
    const char* generador;
    int renglon;  // -1: nothing to say
    const char* mensaje;
  };
  const Caso casos[] = {
      {"Estado:[Jalisco] Municipio:[Guadalajara] ", -1, ""},
      {"Razón social:[B] Estado:[] ", -1, ""},
      {"Razón social:[B] ", -1, ""},
      {"Estado:[Nuevo Len] Municipio:[Monterrey] ", 1, "El estado \"Nuevo Len\" del renglón 2"},
      {"Estado:[Jalisco] Municipio:[Monterey] ", 1, "El municipio \"Monterey\" del renglón 2"},
  };
  for (const Caso& c : casos) {
    Renglon55 incompleto = Fila55("A0", "Estado:[Atlantida] ");
    incompleto[sec5::kCol55Unidad] = "";  // incomplete rows are not saved, so not judged
    const auto r = sec5::Revisa_Lugares55(Base(), {incompleto, Fila55("A1", QString::fromUtf8(c.generador))});
    ASSERT_EQ(r.has_value(), c.renglon >= 0) << c.generador;
    if (!r) continue;
    EXPECT_EQ(r->renglon, c.renglon);
    EXPECT_TRUE(r->mensaje.startsWith(QString::fromUtf8(c.mensaje))) << r->mensaje.toStdString();
  }
}

TEST_F(Tabla55Prueba, CadaTipoSeReemplazaEnteroYSoloConRenglonesCompletos) {
  sec5::Guarda_Recepciones(Base(), Clave(), "A", {Fila55("X", "Razón social:[Z] ")});
  // A blank is text; an empty cell makes the row incomplete and it is left out.
  Renglon55 incompleto = Fila55("B1", "Razón social:[Y] ");
  incompleto[sec5::kCol55Unidad] = "";
  sec5::Guarda_Recepciones(Base(), Clave(), "R",
                           {Fila55("B0", "Razón social:[Y] "), incompleto, Fila55(" ", " ")});
  EXPECT_EQ(sec5::Celdas_Vacias55(incompleto), std::vector<int>{sec5::kCol55Unidad});
  EXPECT_EQ(Filas("R").size(), 2u);
  EXPECT_EQ(Filas("A").size(), 1u);
  sec5::Guarda_Recepciones(Base(), Clave(), "R", {});
  EXPECT_TRUE(Filas("R").isEmpty());
  EXPECT_EQ(Filas("A").size(), 1u);
}

TEST_F(Tabla55Prueba, RepetidosPorAutorizacionYGeneradorSinImportarMayusculas) {
  const std::vector<Renglon55> filas = {Fila55("a1", "Razón social:[x] ", "1"), Fila55("B", "g"),
                                        Fila55("A1", "RAZÓN SOCIAL:[X] ", "2"), Fila55("", ""),
                                        Fila55("", "")};
  EXPECT_EQ(sec5::Renglones_Repetidos55(filas), (std::vector<int>{0, 2, 3, 4}));
}

}  // namespace
}  // namespace zqv::pruebas
