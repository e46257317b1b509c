#pragma once
// The workbook import of table 4.3 without a window: the rows read from the eight modality sheets,
// their validation into canonical cell texts, the staging copy kept between sessions, and the
// final write of table 4.3 with its export workbook.
#include <QString>
#include <array>
#include <functional>
#include <set>
#include <vector>

namespace zqv::db {
class Database;
}
namespace zqv::hoja {
class LibroXlsx;
}

namespace zqv::sec4::libro43 {

// One review row: 0 running number, 1 error count, 2 modality, 3 authorisation, 4 … 24 the data
// columns (NRG, NRA, RUPA, waste key, nine hazard marks, mixture, transporter name and number,
// management modalities, quantity, unit, final company name and number).
inline constexpr int kColumnasImportacion = 25;
using FilaImportada = std::array<QString, kColumnasImportacion>;

enum class LecturaLibro {
  Leido,
  PocasHojas,         // fewer than eight worksheets
  SinHojasModalidad,  // some modality has no worksheet of its name (`detalle` says which)
  NoReconocido,       // not a workbook at all
  Excede,             // an archive that would unpack to more than any workbook: crafted, not read
  Fallo,              // the file could not be read
  ValorError,         // a cell read holds an error value such as "#DIV/0!"
};

// Review cells, as (row index, review column), whose workbook value no column takes: a date, a
// logical value outside the mark columns, a formula whose value was never calculated. They stay
// refused until the user changes them.
using CeldasRechazadas = std::set<std::pair<size_t, int>>;

// Reads the eight modality sheets of the workbook at `ruta`, each found by its name
// (Hojas_Modalidad_43), in the order RET, ACO ... TRA, numbering the rows from 1 across the
// sheets. A sheet without an authorisation number in B5 gives no rows; a sheet's rows end at its
// first empty row; a row repeating an earlier row of its sheet in every data column is left out.
// A logical value in a mark column reads as the mark ("X" or nothing); the cells of other kinds
// that no column takes are read as text and listed in `rechazadas`. The file itself is never
// written. `detalle` says what went wrong, in the user's words, naming the cell of an error value.
// `avance` hears how much of the workbook has been read (LibroXlsx::Avance).
LecturaLibro Lee_Libro_43(const QString& ruta, std::vector<FilaImportada>* filas, QString* detalle,
                          CeldasRechazadas* rechazadas = nullptr,
                          const std::function<void(int)>& avance = {});

struct Validacion {
  std::vector<std::array<bool, kColumnasImportacion>> marcadas;  // cells to paint as failing
  std::vector<int> errores;                                     // per row
  int total = 0;
};

// Cleans every cell (trimmed, no apostrophes), rewrites the columns that have a canonical form and
// tests each against its rule and against the size of the column the final write stores it in;
// writes each row's error count into column 1. A failing catalogue query raises.
// A cell listed in `rechazadas` fails whatever it holds.
Validacion Valida_Filas_43(db::Database& base, std::vector<FilaImportada>& filas,
                           const CeldasRechazadas* rechazadas = nullptr);
// The waste key cell and the management-modality list, tested against their catalogues and
// rewritten as "KEY" or "KEY:\"description\"" (items joined by commas).
bool Valida_Clave_Residuo(db::Database& base, QString& celda);
bool Valida_Modalidades_Manejo(db::Database& base, QString& celda);
// The largest quantity a workbook may bring: fifteen whole figures, as many as a stored double
// and the printed report keep exactly.
inline constexpr double kCantidadMaxima43 = 1e15;
// The quantity as the validation reads it; false unless it is a finite number above 0 and below
// kCantidadMaxima43.
bool Lee_Cantidad_43(const QString& texto, double* valor);

// The staging copy of the review rows: replaced as a whole in one transaction, read back in
// row-number order. The refused cells are kept with their rows, so that a cell the workbook gave
// as a date or a logical value stays refused in a later session until the user changes it.
void Guarda_Temporal_43(db::Database& base, const QString& reporte, const std::vector<FilaImportada>& filas,
                        const CeldasRechazadas* rechazadas = nullptr);
std::vector<FilaImportada> Lee_Temporal_43(db::Database& base, const QString& reporte,
                                           CeldasRechazadas* rechazadas = nullptr);

// Replaces the report's table 4.3 with the validated rows, deletes its staging rows and fills
// `libro` (a copy of the format workbook) with the same rows. Runs inside the caller's
// transaction; `progreso` hears of every 100th row (sheet from 1, row number).
void Escribe_Tabla43_Importada(db::Database& base, const QString& reporte, const std::vector<FilaImportada>& filas,
                               hoja::LibroXlsx& libro, const std::function<void(int, int)>& progreso = {});

}  // namespace zqv::sec4::libro43
