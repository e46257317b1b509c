#pragma once
// The prevention table (ACPRCTCN, PREVSUST) and the treatment table (DISPSUST, DIFINSUS,
// METDITRASU) without any window: the grid rows as texts, the checks of a save, the writers and
// readers, the material proposal and criterion 195.
#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

// Grid rows of both tables: column 0 the row mark, 1 the row kind ("-" on separators), 2 the
// material, 3 the substance's name and 4 its CAS number or key.
using Renglon54 = std::vector<QString>;
using Bloque54 = std::vector<Renglon54>;

// The heading both windows of table 5.4 show above their grids.
inline const QString kTituloTabla54 = QStringLiteral("5.4 PREVENCIÓN Y MANEJO DE LA CONTAMINACIÓN");

constexpr int kColumnas541 = 8;
constexpr int kColumnas542 = 9;
enum Columna54 {
  kCol54Marca = 0,
  kCol54Tipo = 1,
  kCol54Material = 2,
  kCol54Nombre = 3,
  kCol54Cas = 4,
  // prevention
  kCol541Estado = 5,
  kCol541Actividad = 6,
  kCol541Area = 7,
  // treatment
  kCol542Cantidad = 5,
  kCol542Unidad = 6,
  kCol542Metodo = 7,
  kCol542Eficiencia = 8,
};

bool Es_Separador54(const Renglon54& r);
bool Sin_Llenar(const QString& celda);

// Rows holding the same material and substance: the material text followed by the CAS text,
// untrimmed, compared ignoring letter case; separators are skipped. Indexes into `renglones`.
std::vector<std::pair<int, int>> Renglones_Repetidos54(const std::vector<Renglon54>& renglones);

// The list cells (activities, areas, methods): entries cut at "," and each at its first ":" into
// code and text, both trimmed; empty entries are dropped.
std::vector<ParClaveTexto> Divide_Lista_Claves(const QString& celda);
QString Compone_Lista_Claves(const std::vector<ParClaveTexto>& entradas);

// ------------------------------------------------------------------- prevention (5.4.1)

// Unfilled cells (2 to 7) of a block's top row.
std::vector<int> Celdas_Material_Vacias541(const Renglon54& r);

// Replaces the report's prevention rows by the blocks: a block whose top row is incomplete is
// left out whole, a row without CAS loses only its substance; materials numbered 1, 2, ... One
// transaction: a failure keeps the previous rows and passes to the caller.
void Guarda_Prevencion(db::Database& base, const QString& clave, const std::vector<Bloque54>& bloques);
// The stored materials by number, each with its substances in the order they were stored, so a
// save of what was read stores the same rows again.
std::vector<Bloque54> Lee_Prevencion(db::Database& base, const QString& clave);
bool Hay_Prevencion(db::Database& base, const QString& clave);

// Material names named in the substance-use, emission and accident tables (distinct per table).
QStringList Lista_Materiales_Reporte(db::Database& base, const QString& clave);

struct ResultadoCriterio195 {
  bool evaluado = false;  // false: no names, or the report keeps no outcome for the criterion
  bool cumple = true;
  QString mensaje;  // the criterion's message when it fails
};
// Evaluates and records criterion 195 for the open report.
ResultadoCriterio195 Verifica_Criterio_195(db::Database& base, const QString& clave);

// -------------------------------------------------------------------- treatment (5.4.2)

struct TipoTratamiento {
  const char* titulo;
  const char* codigo;
  unsigned color;  // Windows RGB, red in the low byte
};
const std::array<TipoTratamiento, 8>& Tipos_Tratamiento();

// Unfilled cells among 3 to 6 of a substance row.
std::vector<int> Celdas_Sustancia_Vacias542(const Renglon54& r);

// Replaces the report's rows of `tipo` only. Blocks without a material name are left out whole,
// substance rows with an unfilled name, CAS, quantity or unit are left out; every entry of the
// method cell becomes one method row. One transaction.
void Guarda_Tratamientos(db::Database& base, const QString& clave, const QString& tipo,
                         const std::vector<Bloque54>& bloques);
std::vector<Bloque54> Lee_Tratamientos(db::Database& base, const QString& clave, const QString& tipo);

}  // namespace zqv::sec5
