/*
 * Checks the registration rules that need neither database nor window: values go in as text or
 * numbers and the result is compared at once, without a fixture. Most tests walk a table of cases
 * chosen on both sides of a limit, and print the input when one fails. They cover e-mail
 * addresses, the text of list entries, the comparison of addresses, coordinate limits and the
 * yes-or-no criteria on years, hours and weeks.
 */
#include <gtest/gtest.h>

#include "registration/ReglasRegistro.h"

namespace zqv::registro {
namespace {

// EmailValide answers with the address itself when it passes and with the message to show when it
// does not, so a caller tells them apart by comparing the result with the input.
TEST(ReglasRegistro, EmailValide) {
  const QString largo = QStringLiteral("La dirección de correo debe tener un mínimo de siete carácteres.");
  const QString arroba = QStringLiteral("La dirección de correo debe contener el símbolo @.");
  const QString punto = QStringLiteral("La dirección de correo debe contener un punto.");
  const QString espacio = QStringLiteral("La dirección de correo no debe contener espacios.");
  const QString dominio = QStringLiteral("La dirección de correo no tiene un dominio valido.");
  const struct {
    const char* direccion;
    QString resultado;  // empty: the address passes
  } casos[] = {
      {"a@b.mx", largo},
      {"ab@c.mx", {}},
      {"ana.perez.mx", arroba},
      {"ana@perez", punto},
      {"ana @perez.com", espacio},
      {"ana@perez.zz", {}},
      {"ana@perez.MUSEUM", {}},
      {"ana@perez.travel", dominio},
      {"ana@perez.com.", dominio},
      {"ana@perez.info", {}},
      {"ana@perez.museo", {}},
      {"ana@perez.c", dominio},
      {"ana@perez.online", dominio},
      {"ana@perez.coop", {}},
  };
  for (const auto& c : casos) {
    const QString d = QString::fromUtf8(c.direccion);
    EXPECT_EQ(EmailValide(d), c.resultado.isEmpty() ? d : c.resultado) << c.direccion;
  }
}

TEST(ReglasRegistro, EntradasDeLaListaSeLeenComoSeEscriben) {
  // The number contains a space, so the reader cannot split the entry at spaces; it has to go by
  // the labels.
  const EntradaTelefono completa{QStringLiteral("06"), QStringLiteral("612"), QStringLiteral("1234 5678"),
                                 QStringLiteral("12")};
  EXPECT_EQ(Texto_Entrada_Telefono(completa), QStringLiteral("06, Area: 612, Tel.: 1234 5678, Ext.: 12"));
  const EntradaTelefono leida = Lee_Entrada_Telefono(Texto_Entrada_Telefono(completa));
  EXPECT_EQ(leida.tipo, completa.tipo);
  EXPECT_EQ(leida.area, completa.area);
  EXPECT_EQ(leida.numero, completa.numero);
  EXPECT_EQ(leida.extension, completa.extension);
  // A missing label must leave its own field empty without shifting the number into it.
  const EntradaTelefono sola = Lee_Entrada_Telefono(QStringLiteral("01, Tel.: 5551234"));
  EXPECT_TRUE(sola.area.isEmpty());
  EXPECT_EQ(sola.numero, QStringLiteral("5551234"));
  EXPECT_TRUE(sola.extension.isEmpty());

  // The description is written into the entry between type and address, and reading it back must
  // not let it spill into either.
  const EntradaCorreo correo = Lee_Entrada_Correo(Texto_Entrada_Correo(
      QStringLiteral("03"), QStringLiteral("Correo del establecimiento"), QStringLiteral("ana@perez.mx")));
  EXPECT_EQ(correo.tipo, QStringLiteral("03"));
  EXPECT_EQ(correo.direccion, QStringLiteral("ana@perez.mx"));
}

TEST(ReglasRegistro, MismoDomicilioSinPuntosComasNiMayusculas) {
  const DomicilioComparable a{QStringLiteral("Av. Juárez, Norte"), QStringLiteral("12"),
                              QStringLiteral("23400"), QString()};
  // Case, outer spaces, full stops and commas do not count, so "12." equals "12", and a null last
  // field equals one that holds a space.
  EXPECT_TRUE(Mismo_Domicilio(a, {QStringLiteral(" av juárez norte "), QStringLiteral("12."),
                                  QStringLiteral("23400"), QStringLiteral(" ")}));
  EXPECT_FALSE(Mismo_Domicilio(a, {QStringLiteral("Av. Juárez, Norte"), QStringLiteral("12"),
                                   QStringLiteral("23400"), QStringLiteral("B")}));
}

TEST(ReglasRegistro, ClasesCosterasSoloConLosLimitesDeSuEstado) {
  // Lowest and highest latitude, then lowest and highest longitude, as degrees times 100 plus
  // minutes: 2200 is 22 degrees 0 minutes.
  const RangoEstatal caja{2200, 2800, 10900, 11600};
  struct Caso {
    long latitud, longitud;
    const char* actividad;
    const char* entidad;
    ResultadoRango esperado;
  };
  // The limits themselves are inside, and one minute beyond is outside: 2159 is the minute before
  // 2200. For MH in state 27 the box does not decide, since longitude 10260 passes although the
  // box starts at 10900. The N4 and 10 rows pass with latitude 3000, above the box's 2800.
  const Caso casos[] = {
      {2200, 10900, "LQ", "03", ResultadoRango::Dentro}, {2800, 11600, "LQ", "03", ResultadoRango::Dentro},
      {2159, 11000, "LQ", "03", ResultadoRango::Fuera},  {2801, 11000, "LQ", "03", ResultadoRango::Fuera},
      {2500, 10859, "LQ", "03", ResultadoRango::Fuera},  {2500, 11601, "LQ", "03", ResultadoRango::Fuera},
      {2601, 10000, "MH", "27", ResultadoRango::Fuera},  {2559, 10260, "MH", "27", ResultadoRango::Dentro},
      {2559, 10301, "MH", "27", ResultadoRango::Fuera},  {3000, 10260, "N4", "04", ResultadoRango::Dentro},
      {3000, 12000, "10", "14", ResultadoRango::Dentro},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Coordenadas_En_Rango(c.latitud, c.longitud, QString::fromLatin1(c.actividad),
                                   QString::fromLatin1(c.entidad), caja),
              c.esperado)
        << c.latitud << " " << c.longitud << " " << c.actividad;
  // Without a box for the state the answer is a third result, neither inside nor outside.
  EXPECT_EQ(Coordenadas_En_Rango(2500, 11000, QStringLiteral("LQ"), QString(), std::nullopt),
            ResultadoRango::SinRango);
  // The key is computed, not joined as text: 19 * 100 + 5 is 1905, where joining would give 195.
  EXPECT_EQ(Clave_Coordenada(QStringLiteral("19"), QStringLiteral("5")), 1905);
  EXPECT_EQ(Clave_Coordenada(QStringLiteral("102"), QStringLiteral("30")), 10230);
}

TEST(ReglasRegistro, CriteriosConValoresRedondeados) {
  // Halves go to the even neighbour.
  EXPECT_FALSE(Criterio15(QStringLiteral("0.5"), QStringLiteral("0.4")));
  // 0.6 rounds to 1 and passes, while 0.5 and 0.4 above both round to 0 and fail, as two blanks
  // do.
  EXPECT_TRUE(Criterio15(QStringLiteral("0"), QStringLiteral("0.6")));
  EXPECT_TRUE(Criterio15(QStringLiteral("0"), QStringLiteral("3")));
  EXPECT_FALSE(Criterio15(QString(), QString()));

  EXPECT_TRUE(Criterio12(QStringLiteral("2023"), QStringLiteral("2023")));
  EXPECT_FALSE(Criterio12(QStringLiteral("2023"), QStringLiteral("2024")));
  // A blank first year passes; once it is given, 2023 against 2024 fails.
  EXPECT_TRUE(Criterio12(QString(), QStringLiteral("2024")));

  struct Caso {
    const char *lv, *sab, *dom, *semanas;
    bool pasa;
  };
  // After rounding, hours and weeks must be both zero or both above zero, and the weeks at most
  // 52. So 52.5 rounds to 52 and passes, but 52.51 rounds to 53 and fails. Hours of 0.4 become 0
  // against 10 weeks and fail, and 0.5 with 0.5 passes as zero and zero.
  const Caso casos[] = {
      {"0", "0", "0", "0", true},     {"8", "0", "0", "0", false},    {"0", "0", "0", "40", false},
      {"0", "4", "0", "52.15", true}, {"8", "0", "0", "52.5", true},  {"8", "0", "0", "52.51", false},
      {"0.4", "0", "0", "10", false}, {"0", "0", "0.6", "0.6", true}, {"8", "", "", "0.4", false},
      {"0.5", "0", "0", "0.5", true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Criterio16(QString::fromLatin1(c.lv), QString::fromLatin1(c.sab), QString::fromLatin1(c.dom),
                         QString::fromLatin1(c.semanas)),
              c.pasa)
        << c.lv << " " << c.sab << " " << c.dom << " " << c.semanas;
}

}  // namespace
}  // namespace zqv::registro
