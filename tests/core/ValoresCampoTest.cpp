#include <gtest/gtest.h>

#include <QSet>

#include "core/CatalogoUnidades.h"
#include "core/EstablecimientoReporte.h"
#include "core/ValoresCampo.h"
#include "tests/core/BaseAbierta.h"

namespace {

using namespace zqv;

// A column stores the text as typed; only the columns whose value is the trimmed text of a box
// lose the blanks around it. Neither turns a text into Null unless nothing is left.
TEST(ValoresCampo, NuloSoloSinTexto) {
  struct Caso {
    const char* texto;
    QVariant comoEscrito, recortado;
  };
  const Caso casos[] = {
      {"", QVariant(), QVariant()},
      {"   ", QStringLiteral("   "), QVariant()},
      {" Horno 2 ", QStringLiteral(" Horno 2 "), QStringLiteral("Horno 2")},
      {"0", QStringLiteral("0"), QStringLiteral("0")},
  };
  for (const Caso& c : casos) {
    const QString t = QString::fromUtf8(c.texto);
    EXPECT_EQ(core::Nulo_Si_Vacio(t), c.comoEscrito) << c.texto;
    EXPECT_EQ(core::Recortado_O_Nulo(t), c.recortado) << c.texto;
  }
  EXPECT_TRUE(core::Recortado_O_Nulo(std::optional<QString>()).isNull());
}

class CatalogoYFilas : public pruebas::BaseAbierta {};

// On the shipped catalogue: an abbreviation with stray blanks or in another letter case still
// finds its unit, so the unit typed is never stored as no unit.
TEST_F(CatalogoYFilas, UnidadesDelCatalogoEntregado) {
  struct Caso {
    const char* abreviatura;
    const char* clave;
  };
  const Caso casos[] = {{"kg", "2"}, {" ton ", "3"}, {"KG", "2"}, {"m3", "8"},
                        {"", ""},    {"   ", ""},    {"kilo", ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(core::Clave_Unidad(Base(), QString::fromUtf8(c.abreviatura)), QString::fromUtf8(c.clave))
        << c.abreviatura;
    if (*c.clave) {
      EXPECT_EQ(core::Clave_Unidad(Base(), core::Abreviatura_Unidad(Base(), QString::fromUtf8(c.clave))),
                QString::fromUtf8(c.clave));
    }
  }
  EXPECT_EQ(core::Abreviatura_Unidad(Base(), QStringLiteral("3")), QStringLiteral("ton"));
  EXPECT_EQ(core::Abreviatura_Unidad(Base(), 3), QStringLiteral("ton"));
  EXPECT_EQ(core::Abreviatura_Unidad(Base(), QVariant()), QString());
  EXPECT_EQ(core::Abreviatura_Unidad(Base(), QStringLiteral("999")), QString());

  // Letter case may be ignored only while no two units differ by it alone ("Mg" and "mg").
  auto rs = Base().OpenRecordset(QStringLiteral("SELECT ctun_abre FROM CATUNID"), db::dbOpenSnapshot);
  QSet<QString> vistas;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString a = rs.Fields(0).Value().toString().toCaseFolded();
    EXPECT_FALSE(vistas.contains(a)) << a.toStdString();
    vistas.insert(a);
  }
  rs.Close();
  EXPECT_GT(vistas.size(), 40);
}

TEST_F(CatalogoYFilas, ActualizaOAgregaPorClave) {
  Inserta(QStringLiteral("CREATE TABLE PRUEBA_FILAS (sis TEXT, n INTEGER, nombre TEXT, cant REAL)"), {});
  auto filas = [&] {
    QStringList l;
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT sis, n, nombre, cant FROM PRUEBA_FILAS ORDER BY sis, n"), db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
      l << QStringLiteral("%1/%2/%3/%4")
               .arg(rs.Fields(0).Value().toString(), rs.Fields(1).Value().toString(),
                    rs.Fields(2).Value().toString(), rs.Fields(3).Value().toString());
    rs.Close();
    return l;
  };
  const QString t = QStringLiteral("PRUEBA_FILAS");
  core::Actualiza_O_Agrega(Base(), t, {QStringLiteral("sis"), QStringLiteral("n")}, {QStringLiteral("a"), 1},
                           {QStringLiteral("nombre"), QStringLiteral("cant")}, {QStringLiteral("uno"), 1.5});
  core::Actualiza_O_Agrega(Base(), t,
                           {{QStringLiteral("sis"), QStringLiteral("a")}, {QStringLiteral("n"), 2}},
                           {{QStringLiteral("nombre"), QStringLiteral("dos")}});
  EXPECT_EQ(filas(), (QStringList{"a/1/uno/1.5", "a/2/dos/"}));
  // The row of the key changes; no second row appears.
  core::Actualiza_O_Agrega(Base(), t,
                           {{QStringLiteral("sis"), QStringLiteral("a")}, {QStringLiteral("n"), 1}},
                           {{QStringLiteral("cant"), 7.25}});
  // Without values a stored row stays as it is and a missing one is added.
  core::Actualiza_O_Agrega(Base(), t,
                           {{QStringLiteral("sis"), QStringLiteral("a")}, {QStringLiteral("n"), 2}}, {});
  core::Actualiza_O_Agrega(Base(), t,
                           {{QStringLiteral("sis"), QStringLiteral("b")}, {QStringLiteral("n"), 1}}, {});
  EXPECT_EQ(filas(), (QStringList{"a/1/uno/7.25", "a/2/dos/", "b/1//"}));
}

// A save writes nothing only when the rows stand stored as it would write them, in the order it
// would write them: the order of writing, not the order of the table's index (here the reverse),
// with each value of the type it binds and no row more or less; another report's rows do not count.
TEST_F(CatalogoYFilas, FilasEscritasEnElOrdenEscritoNoEnElDelIndice) {
  Inserta(QStringLiteral("CREATE TABLE PRUEBA_ORDEN (sis TEXT, n INTEGER, nombre TEXT, cant REAL)"), {});
  Inserta(QStringLiteral("CREATE INDEX PRUEBA_ORDEN_n ON PRUEBA_ORDEN (sis, n)"), {});
  for (int n : {3, 1, 2})
    Inserta(QStringLiteral("INSERT INTO PRUEBA_ORDEN (sis, n, nombre, cant) VALUES ('a', ?, ?, ?)"),
            {n, QStringLiteral("fila %1").arg(n), n * 1.5});
  Inserta(QStringLiteral("INSERT INTO PRUEBA_ORDEN (sis, n, nombre, cant) VALUES ('b', 1, 'otra', NULL)"), {});
  const auto fila = [](int n) { return QVariantList{n, QStringLiteral("fila %1").arg(n), n * 1.5}; };
  const struct {
    const char* caso;
    std::vector<QVariantList> filas;
    bool iguales;
  } casos[] = {
      {"como se escribieron", {fila(3), fila(1), fila(2)}, true},
      {"en el orden del índice", {fila(1), fila(2), fila(3)}, false},
      {"una de menos", {fila(3), fila(1)}, false},
      {"una de más", {fila(3), fila(1), fila(2), fila(4)}, false},
      {"un valor cambiado", {fila(3), {1, QStringLiteral("fila 1"), 9.0}, fila(2)}, false},
      {"un número como texto", {fila(3), {QStringLiteral("1"), QStringLiteral("fila 1"), 1.5}, fila(2)}, false},
      {"un nulo por un número", {fila(3), {1, QStringLiteral("fila 1"), QVariant()}, fila(2)}, false},
      // A whole number is stored the same whatever its width in the program.
      {"un entero largo", {fila(3), {qlonglong(1), QStringLiteral("fila 1"), 1.5}, fila(2)}, true},
      {"otro entero largo", {fila(3), {qlonglong(4), QStringLiteral("fila 1"), 1.5}, fila(2)}, false},
      {"un entero como real", {fila(3), {1.0, QStringLiteral("fila 1"), 1.5}, fila(2)}, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(core::Filas_Escritas_Iguales(Base(), QStringLiteral("PRUEBA_ORDEN"), QStringLiteral("n, nombre, cant"),
                                           QStringLiteral("sis = ?"), {QStringLiteral("a")}, c.filas),
              c.iguales)
        << c.caso;
  EXPECT_TRUE(core::Filas_Escritas_Iguales(Base(), QStringLiteral("PRUEBA_ORDEN"), QStringLiteral("n, nombre, cant"),
                                           QStringLiteral("sis = ?"), {QStringLiteral("b")},
                                           {{1, QStringLiteral("otra"), QVariant()}}));
  EXPECT_FALSE(core::Filas_Escritas_Iguales(Base(), QStringLiteral("PRUEBA_ORDEN"), QStringLiteral("n"),
                                            QStringLiteral("sis = ?"), {QStringLiteral("c")}, {{1}}));
  EXPECT_TRUE(core::Filas_Escritas_Iguales(Base(), QStringLiteral("PRUEBA_ORDEN"), QStringLiteral("n"),
                                           QStringLiteral("sis = ?"), {QStringLiteral("c")}, {}));
}

TEST_F(CatalogoYFilas, InicioDeOperacionesDelAnioDelReporte) {
  const QString nra = QStringLiteral("ABC01001111A");
  EXPECT_EQ(core::Inicio_Operaciones(Base(), nra, 2015), QString());
  Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, ?, ?)"),
          {nra, QStringLiteral("2014"), QStringLiteral("1/2/1990")});
  Inserta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_fiop) VALUES (?, ?, ?)"),
          {nra, QStringLiteral("2015"), QStringLiteral("15/6/2012")});
  EXPECT_EQ(core::Inicio_Operaciones(Base(), nra, 2015), QStringLiteral("15/6/2012"));
  EXPECT_EQ(core::Inicio_Operaciones(Base(), nra, 2014), QStringLiteral("1/2/1990"));
  EXPECT_EQ(core::Inicio_Operaciones(Base(), nra, 2016), QString());
}

// Every reader of the start of operations reads it here: the registration form's "d/m/yyyy",
// month first when the middle number cannot be a month, a date written "yyyy-mm-dd", and nothing
// from a text that is no date or whose century would have to be guessed.
TEST(FechaInicioOperaciones, UnSoloLectorParaTodosLosFormatosGuardados) {
  const struct {
    const char* texto;
    QDate esperada;
  } casos[] = {
      {"15/03/1998", QDate(1998, 3, 15)},
      {"1998-03-15", QDate(1998, 3, 15)},
      {"2010-06-01", QDate(2010, 6, 1)},
      {"15/03/98", QDate()},
      {"", QDate()},
      {"02/12/1995", QDate(1995, 12, 2)},
      {"03/13/1995", QDate(1995, 3, 13)},
      {"2/4/2012 00:00:00", QDate(2012, 4, 2)},
      {" 5/3/1998 ", QDate(1998, 3, 5)},
      {"31/02/2010", QDate()},
      {"1998-15-03", QDate()},
      {"abc", QDate()},
      {"1/1/95", QDate()},
      {"+1/2/2000", QDate()},
  };
  for (const auto& c : casos)
    EXPECT_EQ(core::Lee_Fecha_Inicio(QString::fromUtf8(c.texto)), c.esperada) << c.texto;
}

}  // namespace
