#pragma once
// The workbook of table 4.3 by management modality: one sheet per modality, in fixed order, with
// the establishment's authorisation number in B5 and the rows from row 13 on. The import reads
// it; the export fills a copy of the format workbook that comes with the program.
#include <QString>
#include <array>

namespace zqv::hoja {
class LibroXlsx;
}

namespace zqv::sec4::libro43 {

struct HojaTabla43 {
  const char* modalidad;  // code of the sheet's management modality
  const char* titulo;     // what the export writes into B4
  int ultimaColumna;      // last data column: 21 (U) without, 22 (V) with the modality column
};

inline constexpr std::array<HojaTabla43, 8> kHojasTabla43{{
    {"RET", "Recolección y transporte", 21},
    {"ACO", "Acopio", 21},
    {"COP", "Co-procesamiento", 22},
    {"DIF", "Dispocisión final", 22},
    {"INC", "Incineración", 22},
    {"REC", "Reciclado", 22},
    {"REU", "Reutilización", 22},
    {"TRA", "Tratamiento", 22},
}};

inline constexpr int kFilaAutorizacion43 = 5;
inline constexpr int kFilaTitulo43 = 4;
inline constexpr int kPrimeraFilaDatos43 = 13;

// The sheet's column (2 = B …) of a review-grid column 4 to 24, or 0 when the sheet has none
// (the management-modality column on the first two sheets).
int Columna_Hoja_43(int hoja, int columnaGrid);

// The worksheet of each modality of kHojasTabla43, found by its name (the modality code, letter
// case and blanks around it aside): a sheet of instructions or a chart, wherever it stands, takes
// no modality's place. False when a modality has no sheet; `mensaje` then says, in the user's
// words, which are missing and how the workbook's sheets are named.
bool Hojas_Modalidad_43(const hoja::LibroXlsx& libro, std::array<int, 8>* hojas, QString* mensaje);

// Writes the format workbook (headings and styles, no data) to `ruta`.
bool Crea_Formato_Tabla43(const QString& ruta, QString* error);

}  // namespace zqv::sec4::libro43
