#pragma once
// The categories and destinations of the Section V emissions and transfers tables: which option
// shows which caption and stores which destination code under each category, and the colour each
// destination paints its frame and grid lines in. Shared by every table that slices its rows by
// category and destination, so stored codes mean the same thing in all of them.
#include <QString>

namespace zqv::sec5 {

constexpr int kCategorias = 4;  // "E", "RP", "RME", "RSU"
constexpr int kDestinos = 13;   // options 0..12

// "E", "RP", "RME" or "RSU" for indexes 0 to 3, empty otherwise.
QString Clave_Categoria(int categoria);
// Index of a category code, or -1.
int Indice_Categoria(const QString& clave);

struct OpcionDestino {
  QString titulo;  // caption of the option
  QString clave;   // the stored destination code; empty when the option is not shown
};
// The option `indice` under category index `categoria`.
OpcionDestino Opcion_Destino(int categoria, int indice);
// The option's text colour as a Windows colour number (red + 256 green + 65536 blue).
long Color_Destino(int indice);

// Emissions to air, water and soil and discharges to the sewer: never proposed from the wastes.
bool Es_Destino_Sin_Precarga(const QString& destino);
// Hazardous-waste transfers to a service provider (category "RP", destination other than "D",
// "E" and "I"): their rows need the provider and address cells as well.
bool Pide_Datos_Prestador(const QString& categoria, const QString& destino);
// The quantity heading over the amount and unit columns for a category index.
QString Titulo_Cantidad(int categoria);

}  // namespace zqv::sec5
