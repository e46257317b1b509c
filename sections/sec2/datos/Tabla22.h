#pragma once
// The normed-pollutant monitoring table without any window: its rows as the grid shows them
// (18 texts, columns 0 to 17), the report's CONTAPARMNOR and SISEQUIC rows they are written to
// and read from, the year purge, and the row checks of a save. The open report is G().gsReporte.
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

constexpr int kColumnas22 = 18;
constexpr int kPrimerRenglon22 = 3;  // first data row of the grid
using Renglon22 = std::array<QString, kColumnas22>;

// Grid columns.
enum Columna22 {
  kColMarca = 0,
  kColTipo = 1,  // "-" on separator rows
  kColPunto = 2,
  kColEquipo = 3,
  kColNorma = 4,
  kColParametro = 5,
  kColVmpCant = 6,
  kColVmpUnid = 7,
  kColMonitoreo1 = 8,
  kColPromedio = 12,
  kColUnidProm = 13,
  kColSistemas = 14,
  kColEficiencia = 15,
  kColMetodo = 16,
  kColClaveNorma = 17,
};

bool Es_Separador(const Renglon22& r);

// Deletes the normed-pollutant rows of report `clave` whose parameters or norms the report year
// does not admit: the one purge of the table's opening, of a new period and of a restore. Keys of
// an earlier catalogue are brought up to date first. All or nothing; a failure passes to the caller.
void Depura_Normados_Anio(db::Database& base, const QString& clave, int anio);

// The control-system rows carry the norm of their parameter row, so that one parameter at one
// point under two norms keeps two sets. Databases made before the column existed get it here.
void Asegura_Norma_Sistemas(db::Database& base);

// Text split at its first `separador`: both pieces trimmed; the second empty when there is none.
std::pair<QString, QString> Divide_En(const QString& texto, QChar separador);
// The items of a control-system cell, each as code and text: items are split at the first comma
// in turn, an empty list ends it (so a trailing comma adds nothing, an empty item before a comma
// gives an empty code).
std::vector<std::pair<QString, QString>> Divide_Sistemas(const QString& celda);

// The required cells of a row that are blank: point, norm, parameter, limit and its unit,
// average and its unit, control systems.
std::vector<int> Celdas_Requeridas_Vacias(const Renglon22& r);
inline bool Renglon_Incompleto(const Renglon22& r) { return !Celdas_Requeridas_Vacias(r).empty(); }
// Point, equipment and norm as they stand and the parameter's name, upper case: two rows with
// equal keys report the same parameter twice.
QString Clave_Renglon_Repetido(const Renglon22& r);
// Whether a row holds at least one monitoring.
bool Tiene_Monitoreo(const Renglon22& r);

// Rewrites the report's CONTAPARMNOR and SISEQUIC rows from the grid rows given (separators
// included, in grid order): every complete data row becomes one parameter row followed by its
// control systems. One transaction: when any step fails the report keeps its previous rows and
// the error passes to the caller.
void Guarda_Parametros_Normados(db::Database& base, const QString& clave, const std::vector<Renglon22>& grid);

// The report's rows grouped as the grid shows them: one group per point and norm, groups in the
// order their first row was stored and rows within a group in stored order. `codigosNorma` gives
// the code shown for each norm key of the report year (a key not in it shows a blank).
std::vector<std::vector<Renglon22>> Lee_Parametros_Normados(db::Database& base, const QString& clave,
                                                            const std::map<QString, QString>& codigosNorma);

}  // namespace zqv::sec2
