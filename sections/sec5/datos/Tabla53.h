#pragma once
// The accidental releases and transfers table (ECACCI) without any window: the grid rows of one
// destination as texts, their completeness and repetition checks, the event number, the writer
// and reader of a destination, and the table's criteria.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec5 {

// One grid row: column 0 the row mark, then the cells below. An emissions grid stops at the
// event cause; a missing cell reads as empty.
using Renglon53 = std::vector<QString>;

enum Columna53 {
  kCol53Marca = 0,
  kCol53Material = 1,
  kCol53Nombre = 2,
  kCol53Cas = 3,
  kCol53Cantidad = 4,
  kCol53Unidad = 5,
  kCol53Metodo = 6,
  kCol53NumeroEvento = 7,
  kCol53ClaveEvento = 8,
  kCol53CausaEvento = 9,
  kCol53Modalidad = 10,
  kCol53Proveedor = 11,
  kCol53Domicilio = 12,
  kCol53OtraTransferencia = 13,
};
constexpr int kLargoCantidad53 = 18;
constexpr int kLargoNumeroEvento53 = 2;
constexpr int kLargoMaterial53 = 35;
constexpr int kLargoOtraTransferencia53 = 60;

// Grid width: 10 columns for emissions ("E"), 13 for the transfer categories, 14 for destination
// "J" (transfers of another kind, with their description).
int Columnas53(const QString& categoria, const QString& destino);

// Required cells that are blank: 1 to 9, and for hazardous-waste transfers ("RP") other than the
// destinations "D", "E" and "I" also the modality, provider and address.
std::vector<int> Celdas_Vacias53(const Renglon53& r, const QString& categoria, const QString& destino);

// Every ordered pair (i, j), i != j, of rows with the same key, in the order a row-by-row scan
// meets them: material and CAS texts untrimmed, ignoring letter case, and with `conUltima` the
// row's last cell (`ultima`) appended.
std::vector<std::pair<int, int>> Renglones_Repetidos53(const std::vector<Renglon53>& renglones,
                                                       bool conUltima, int ultima);

// The event number as the cell keeps it: a whole number without its leading zeros ("07" gives
// "7"); any other text as typed, for the checks to refuse.
QString Numero_Evento53(const QString& texto);

// Replaces the report's rows of one destination (in every category) by the complete rows of the
// grid, numbered 1, 2, ... in grid order. One transaction: a failure keeps the previous rows and
// passes to the caller.
void Guarda_Eventos(db::Database& base, const QString& clave, const QString& categoria,
                    const QString& destino, const std::vector<Renglon53>& renglones);
// The stored rows of one destination, Columnas53 cells wide, names looked up in the catalogues.
std::vector<Renglon53> Lee_Eventos(db::Database& base, const QString& clave, const QString& categoria,
                                   const QString& destino);

// Criterion 189: soil emissions that reappear as a hazardous-waste transfer with the same material
// (exact), quantity and unit. One name per matching pair.
QStringList Duplicados_Suelo_Transferencia53(db::Database& base, const QString& clave);
// The criterion's message with the names after "contaminantes".
QString Mensaje_Criterio189(const QString& mensaje, const QStringList& nombres);
// Criterion 192: transfer rows to providers whose provider or address data are shorter than five
// characters.
int Proveedores_Incompletos53(db::Database& base, const QString& clave);
// Whether the report has any row in the table.
bool Tiene_Eventos53(db::Database& base, const QString& clave);
// Criterion 194, a notice for a filled table: recorded as passed with the catalogue message, which
// is returned for the caller to show; nothing (the empty text) for an empty table or a report
// without a row for the criterion.
QString Aviso_Criterio194(db::Database& base, const QString& clave);

}  // namespace zqv::sec5
