/*
 * Answers which destination options a waste or emission category offers, with their captions, keys
 * and colours, from fixed tables. A category is a column number and an option a row number; the
 * category functions translate between that number and its stored key. The tables are constant, so
 * calls may come in any order.
 */
#include "sections/sec5/datos/DestinosSeccion5.h"

#include <array>

namespace zqv::sec5 {

namespace {

// A cell with a null caption carries an empty key; the caption alone decides whether the option
// exists.
struct CeldaDestinosSeccion5 {
  const char* titulo;
  const char* clave;
};

// Rows are the options, columns the categories; a null caption hides the option.
const std::array<std::array<CeldaDestinosSeccion5, kCategorias>, kDestinos> kTabla = {{
    {{{"Aire", "A"}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}}},
    {{{"Agua", "B"}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}}},
    {{{"Suelo", "C"}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}}},
    {{{nullptr, ""}, {"Reutilización", "D"}, {"Recoleción", "L"}, {"Recoleción", "L"}}},
    {{{nullptr, ""}, {"Reciclaje", "E"}, {"Acopio", "M"}, {"Acopio", "M"}}},
    {{{nullptr, ""}, {"Co-procesamiento", "F"}, {"Almacenamiento", "N"}, {"Almacenamiento", "N"}}},
    {{{nullptr, ""}, {"Tratamiento", "G"}, {"Transporte", "O"}, {"Transporte", "O"}}},
    {{{nullptr, ""}, {"Incineración", "K"}, {"Separación", "PP"}, {"Separación", "PP"}}},
    {{{nullptr, ""},
      {"Disposición final", "H"},
      {"Reutilización", "D"},
      {"Estaciones de transferencia", "R"}}},
    {{{nullptr, ""}, {"Alcantarillado", "I"}, {"Reciclaje", "E"}, {"Reutilización", "D"}}},
    {{{nullptr, ""}, {"Otros (Especificar)", "J"}, {"Tratamiento", "G"}, {"Reciclaje", "E"}}},
    {{{nullptr, ""}, {nullptr, ""}, {"Disposición en rellenos sanitarios", "Q"}, {"Tratamiento", "G"}}},
    {{{nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {"Disposición en rellenos sanitarios", "Q"}}},
}};

// Red sits in the lowest byte: Rgb(255, 128, 0) is 255 + 32768 = 33023.
constexpr long Rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }

const std::array<long, kDestinos> kColores = {
    Rgb(208, 51, 102), Rgb(71, 148, 14), Rgb(44, 129, 160), Rgb(255, 0, 0), Rgb(255, 128, 0),
    Rgb(198, 169, 6),  Rgb(0, 192, 0),   Rgb(0, 128, 128),  Rgb(0, 0, 255), Rgb(208, 46, 28),
    Rgb(255, 0, 255),  Rgb(128, 64, 64), Rgb(128, 128, 255)};

// The order must follow the columns of kTabla and the case numbers in Titulo_Cantidad.
const std::array<const char*, kCategorias> kClaves = {"E", "RP", "RME", "RSU"};

}  // namespace

QString Clave_Categoria(int categoria) {
  return categoria >= 0 && categoria < kCategorias ? QString::fromLatin1(kClaves[size_t(categoria)])
                                                   : QString();
}

// Reverse of Clave_Categoria. The match is case-sensitive, and an unlisted key gives -1, which the
// other functions accept.
int Indice_Categoria(const QString& clave) {
  for (int i = 0; i < kCategorias; ++i)
    if (clave == QLatin1String(kClaves[size_t(i)])) return i;
  return -1;
}

// Out-of-range numbers and hidden cells both return an empty option. Category 1 with row 3 gives
// "Reutilización" and "D"; category 0 with row 3 gives nothing.
OpcionDestino Opcion_Destino(int categoria, int indice) {
  if (categoria < 0 || categoria >= kCategorias || indice < 0 || indice >= kDestinos) return {};
  const CeldaDestinosSeccion5& c = kTabla[size_t(indice)][size_t(categoria)];
  if (!c.titulo) return {};
  return {QString::fromUtf8(c.titulo), QString::fromLatin1(c.clave)};
}

// Zero for a row out of range is also the value of black.
long Color_Destino(int indice) { return indice >= 0 && indice < kDestinos ? kColores[size_t(indice)] : 0; }

bool Es_Destino_Sin_Precarga(const QString& destino) {
  return destino == QLatin1String("A") || destino == QLatin1String("B") || destino == QLatin1String("C") ||
         destino == QLatin1String("I");
}

// Case is ignored in both arguments: "rp" with "f" gives true, "RP" with "e" false, and other
// categories are false whatever the destination.
bool Pide_Datos_Prestador(const QString& categoria, const QString& destino) {
  const QString d = destino.toUpper();
  return categoria.compare(QStringLiteral("RP"), Qt::CaseInsensitive) == 0 && d != QStringLiteral("D") &&
         d != QStringLiteral("E") && d != QStringLiteral("I");
}

QString Titulo_Cantidad(int categoria) {
  switch (categoria) {
    case 0:
      return QStringLiteral("Emisión anual");
    case 1:
      return QStringLiteral("Transferencia anual");
    // Covers categories 2 and 3, and also -1 for an unknown key.
    default:
      return QStringLiteral("Emisión o transferencia anual");
  }
}

}  // namespace zqv::sec5
