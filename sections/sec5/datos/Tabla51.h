#pragma once
// Substance-use table without any window: the grid's rows (9 texts, columns 0 to 8), the
// report's INSUZOLP, MANESUST and IDENSUST rows of one category they are written to and read
// from, the proposal taken from the Section I inputs and products, the row checks of a save and
// the verification criteria of the table.
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec5 {

constexpr int kColumnas51 = 9;
constexpr int kPrimerRenglon51 = 2;  // first data row of the grid
using Renglon51 = std::array<QString, kColumnas51>;
// One material: its rows, the first holding the material's name and handling modes.
using Bloque51 = std::vector<Renglon51>;

enum Columna51 {
  kColMarca = 0,
  kColTipo = 1,  // "-" on separator rows
  kColMaterial = 2,
  kColModalidad = 3,
  kColSustancia = 4,
  kColCas = 5,
  kColPorcentaje = 6,
  kColCantidad = 7,
  kColUnidad = 8,
};

bool Es_Separador(const Renglon51& r);

// A handling-mode cell as its entries, each code and other text: cut at every "," then each
// entry at its first ":", both pieces trimmed; empty entries are dropped.
std::vector<std::pair<QString, QString>> Divide_Modalidades(const QString& celda);
// The other-mode text as a cell entry may carry it: "," and ":" would split the entry again when
// the cell is read back, so they become blanks.
QString Limpia_Texto_Otro(const QString& texto);
// The cell text of the ticked codes (list order) and the other-mode text: "ND" or "NA" alone
// when ticked (the first in list order wins), "OT" never alone; the other text last as
// "OT:text"; a single blank when nothing is left.
QString Compone_Modalidades(const std::vector<QString>& codigosMarcados, const QString& textoOtro);

// Required cells of a block's first row (material name, handling modes) that are blank.
std::vector<int> Celdas_Material_Vacias(const Renglon51& r);
// Required cells of a substance row (name, CAS, quantity, unit) that are blank.
std::vector<int> Celdas_Sustancia_Vacias(const Renglon51& r);
// Pairs of rows (indexes into the block) holding the same substance: the CAS cell cut at its
// first ":", compared exactly; two blank CAS cells count as the same.
std::vector<std::pair<int, int>> Sustancias_Repetidas(const Bloque51& bloque);

// Rewrites the report's rows of `categoria` from the grid's blocks: incomplete blocks (material
// cells) and incomplete substance rows are left out, materials numbered 1, 2, ... in grid order.
// One transaction: when any step fails the category keeps its previous rows and the error passes
// to the caller.
void Guarda_Insumos(db::Database& base, const QString& clave, const QString& categoria,
                    const std::vector<Bloque51>& bloques);

// The stored materials of `categoria` in their numbering order, each with its substances in
// stored order. Column 1 holds the material's position in the category.
std::vector<Bloque51> Lee_Insumos(db::Database& base, const QString& clave, const QString& categoria);
bool Hay_Insumos(db::Database& base, const QString& clave, const QString& categoria);

// The Section I proposal for an empty category: one material row per input (with a register
// substance) or product, in stored order.
std::vector<Renglon51> Precarga_Insumos(db::Database& base, const QString& clave, const QString& categoria);

// ---------------------------------------------------------------------------- criteria

struct ResultadoCriterio51 {
  short criterio = 0;
  bool cumple = true;
  // The text stored with the outcome (kCriterioCorrecto when it passes).
  QString mensaje;
  // The failure box: its title and text; empty text when nothing is shown.
  QString tituloCaja;
  QString textoCaja;
};

// Evaluates criteria 167, 204, 168, 169, 170, 205 and 171 (in that order) over the stored rows
// of report `clave`, whatever category was saved. Reads only; messages come from REPERRTAB.
std::vector<ResultadoCriterio51> Evalua_Criterios_Tabla51(db::Database& base, const QString& clave);

// Records the results for the open report (CRITREPORT) and returns the failure boxes to show, in
// order. A criterion the report has no row for is not recorded and shows nothing, but 169.
std::vector<ResultadoCriterio51> Registra_Criterios_Tabla51(
    const std::vector<ResultadoCriterio51>& resultados);

}  // namespace zqv::sec5
