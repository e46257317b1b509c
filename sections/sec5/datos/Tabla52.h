#pragma once
// The emissions and transfers table (EMITRANS) without any window: the grid rows of one slice
// (a category and a destination) as texts, their completeness and repetition checks, and the
// writer and reader of a slice.
#include <QString>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec5 {

// One grid row: column 0 the row mark, then the cells below. Rows may be shorter than the
// grid (an emissions slice has no transfer columns); a missing cell reads as empty.
using Renglon52 = std::vector<QString>;

enum Columna52 {
  kCol52Marca = 0,
  kCol52Material = 1,
  kCol52Nombre = 2,
  kCol52Cas = 3,
  kCol52Area = 4,
  kCol52Cantidad = 5,
  kCol52Unidad = 6,
  kCol52Metodo = 7,
  kCol52Proveedor = 8,
  kCol52Modalidad = 9,
  kCol52Domicilio = 10,
  kCol52OtraTransferencia = 11,
};

// Categories "E" (emissions), "RP", "RME" and "RSU" (transfers in waste).
bool Es_Transferencia52(const QString& categoria);
// Grid width of a slice: 8 columns for emissions, 11 for transfers, 12 for the "J" destination
// (transfers of another kind, with their description).
int Columnas52(const QString& categoria, const QString& destino);

// The required cells of a row that are blank: columns 1 to 7, and for hazardous-waste transfers
// (other than destinations "D", "E" and "I") also the provider, modality and address.
std::vector<int> Celdas_Vacias52(const Renglon52& r, const QString& categoria, const QString& destino);
inline bool Renglon_Incompleto52(const Renglon52& r, const QString& categoria, const QString& destino) {
  return !Celdas_Vacias52(r, categoria, destino).empty();
}

// Pairs of rows (indexes into `renglones`, each pair once, first < second) with the same material
// and CAS texts, untrimmed, ignoring letter case; with `conDomicilio` the address is part of the key.
std::vector<std::pair<int, int>> Renglones_Repetidos52(const std::vector<Renglon52>& renglones,
                                                       bool conDomicilio);

// Replaces the report's rows of one slice by the complete rows of `renglones`, numbered 1, 2, ...
// in their order; incomplete rows are left out. One transaction: a failure keeps the previous
// rows and passes to the caller.
void Guarda_Emisiones_Transferencias(db::Database& base, const QString& clave, const QString& categoria,
                                     const QString& destino, const std::vector<Renglon52>& renglones);

// The stored rows of one slice in their numbering order, Columnas52 cells wide, the substance name
// and unit abbreviation looked up in the catalogues.
std::vector<Renglon52> Lee_Emisiones_Transferencias(db::Database& base, const QString& clave,
                                                    const QString& categoria, const QString& destino);
// The rows proposed for an empty transfer slice: one per hazardous waste of the report (in stored
// order) whose key has a register-substance row in the waste catalogue, holding the waste key as
// the material and the catalogue's first substance ("0" standing for none gives an empty cell).
std::vector<Renglon52> Propuestas_Residuos_Peligrosos(db::Database& base, const QString& clave,
                                                      const QString& categoria, const QString& destino);
// Whether the report has any hazardous waste.
bool Hay_Residuos_Peligrosos(db::Database& base, const QString& clave);

int Cuenta_Emisiones_Transferencias(db::Database& base, const QString& clave, const QString& categoria,
                                    const QString& destino);

}  // namespace zqv::sec5
