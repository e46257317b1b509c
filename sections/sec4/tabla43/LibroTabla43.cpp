/*
 * Holds the layout that the import, the export and the blank format of table 4.3 share.
 * Columna_Hoja_43 translates a grid column into a sheet column and Hojas_Modalidad_43 finds each
 * modality's sheet by name; reading and final write both go through them. Crea_Formato_Tabla43
 * places its headings with the same translation, so a change of layout reaches all three together.
 */
#include "sections/sec4/tabla43/LibroTabla43.h"

#include <QStringList>

#include "platform/hoja/LibroXlsx.h"

namespace zqv::sec4::libro43 {

// Returns 0 when the sheet has no such column or an argument is out of range, and callers skip on
// it. Without the modality column the later ones move one place left: grid column 21 is sheet
// column 19 when the last column is 22, and 18 otherwise.
int Columna_Hoja_43(int hoja, int columnaGrid) {
  if (hoja < 0 || hoja >= int(kHojasTabla43.size()) || columnaGrid < 4 || columnaGrid > 24) return 0;
  const bool conModalidad = kHojasTabla43[size_t(hoja)].ultimaColumna == 22;
  if (columnaGrid <= 19) return columnaGrid - 2;  // B … Q
  if (columnaGrid == 20) return conModalidad ? 18 : 0;
  return columnaGrid - (conModalidad ? 2 : 3);
}

// Positions follow the order of kHojasTabla43, not that of the workbook. On failure the missing
// ones stay at -1; `mensaje` is written only then.
bool Hojas_Modalidad_43(const hoja::LibroXlsx& libro, std::array<int, 8>* hojas, QString* mensaje) {
  hojas->fill(-1);
  // The first sheet that matches wins, and case and outer spaces are ignored, so " ret " serves
  // for RET.
  for (int s = 0; s < libro.Hojas(); ++s)
    for (size_t m = 0; m < kHojasTabla43.size(); ++m)
      if ((*hojas)[m] < 0 && libro.Nombre_Hoja(s).trimmed().compare(
                                 QString::fromUtf8(kHojasTabla43[m].modalidad), Qt::CaseInsensitive) == 0)
        (*hojas)[m] = s;
  QStringList faltan, tiene;
  for (size_t m = 0; m < kHojasTabla43.size(); ++m)
    if ((*hojas)[m] < 0) faltan << u'"' + QString::fromUtf8(kHojasTabla43[m].modalidad) + u'"';
  if (faltan.isEmpty()) return true;
  for (int s = 0; s < libro.Hojas(); ++s) tiene << u'"' + libro.Nombre_Hoja(s) + u'"';
  if (mensaje)
    *mensaje = QStringLiteral(
                   "El archivo seleccionado no cumple con el formato de importación: no tiene hoja para "
                   "%1. Sus hojas se llaman %2; cada modalidad de manejo va en la hoja de su clave "
                   "(RET, ACO, COP, DIF, INC, REC, REU y TRA), como en el formato de la sección 4.3.")
                   .arg(faltan.join(QStringLiteral(", ")), tiene.join(QStringLiteral(", ")));
  return false;
}

bool Crea_Formato_Tabla43(const QString& ruta, QString* error) {
  // Indexed by grid column minus 4, so the order must follow grid columns 4 to 24.
  static const std::array<const char*, 21> kEncabezados{
      "Número de registro como generador", "NRA del generador", "RUPA del generador", "Clave del residuo",
      "C", "R", "E", "T", "Te", "Th", "Tt", "I", "B", "M",
      "Nombre del transportista", "No. Autorización del transportista", "Modalidad de Manejo",
      "Cantidad", "Unidad", "Nombre Empresa final", "No. Autorización Empresa final"};
  std::vector<QString> nombres;
  for (const HojaTabla43& h : kHojasTabla43) nombres.push_back(QString::fromUtf8(h.modalidad));
  // The sheets are created in the order of kHojasTabla43, which lets s below serve as both sheet
  // and modality index.
  hoja::LibroXlsx libro = hoja::LibroXlsx::Nuevo(nombres);
  constexpr int kNormal = 0, kEncabezado = 1, kCelda = 2;
  for (int s = 0; s < int(kHojasTabla43.size()); ++s) {
    libro.Fija_Texto(s, 1, 2, QStringLiteral("SECCIÓN 4.3 RESIDUOS PELIGROSOS POR MODALIDAD DE MANEJO"), kNormal);
    libro.Fija_Texto(s, kFilaTitulo43, 1, QStringLiteral("Modalidad:"), kNormal);
    libro.Fija_Texto(s, kFilaTitulo43, 2, QString::fromUtf8(kHojasTabla43[size_t(s)].titulo), kCelda);
    libro.Fija_Texto(s, kFilaAutorizacion43, 1, QStringLiteral("Autorización:"), kNormal);
    // Left blank for the user; while it stays so, the import takes no rows from the sheet.
    libro.Fija_Texto(s, kFilaAutorizacion43, 2, QString(), kCelda);
    libro.Fija_Ancho_Columna(s, 1, 14);
    for (int g = 4; g <= 24; ++g) {
      const int c = Columna_Hoja_43(s, g);
      if (c == 0) continue;
      libro.Fija_Texto(s, kPrimeraFilaDatos43 - 1, c, QString::fromUtf8(kEncabezados[size_t(g - 4)]), kEncabezado);
      const bool marca = g >= 8 && g <= 17;
      libro.Fija_Ancho_Columna(s, c, marca ? 5 : 22);
    }
  }
  return libro.Guarda(ruta, error);
}

}  // namespace zqv::sec4::libro43
