#pragma once
// The key review of the imported rows: the key grid built from the final rows, its four checks
// against the catalogues (waste identification, units, quantities, treatments), which mark the
// faulty cells or, in the clearing mode, empty them, and the completeness of the final rows.
#include <QString>

#include "platform/db/Database.h"
#include "sections/sec4/empresas43/TablaTexto.h"

namespace zqv::empresas43 {

// Columns of the key grid.
constexpr int kColumnasClaves = 15;
// The final grid's tag: the company is named by its registration ("3") or by its name ("1").
inline const QString kPorRegistro = QStringLiteral("3");
inline const QString kPorRazonSocial = QStringLiteral("1");

// One key row per final row: 0 the running number, 1 the record number, 2 the company key of
// the chosen column, 3 to 13 the final columns 4 to 14, 14 empty (the transfer type).
Tabla Construye_Claves(const Tabla& final, const QString& tag);
// Key columns 3 to 14 back into final columns 4 to 15, row for row.
void Copia_Claves_A_Final(const Tabla& claves, Tabla& final);

// Each check returns the cells to paint (none in the clearing mode, which empties them).
QList<CeldaMarcada> Verifica_Claves_Del_Residuo(db::Database& base, Tabla& claves, bool limpia);
QList<CeldaMarcada> Verifica_Claves_De_Unidad(Tabla& claves, bool limpia);
QList<CeldaMarcada> Verifica_Valores_Numericos(Tabla& claves, bool limpia);
QList<CeldaMarcada> Verifica_Claves_De_Tratamiento(db::Database& base, Tabla& claves, bool limpia);

// The missing values of one final row, as the cells to paint; none when it is complete.
QList<CeldaMarcada> Faltantes_Renglon(const QStringList& fila, const QString& tag);
// Marking mode: the missing cells of every row. Removing mode: removes the incomplete rows (the
// only remaining row is emptied instead) and fills *quitadas with their former positions.
QList<CeldaMarcada> Elimina_Renglones_Incompletos(Tabla& final, const QString& tag, bool elimina,
                                                  QList<int>* quitadas = nullptr);

}  // namespace zqv::empresas43
