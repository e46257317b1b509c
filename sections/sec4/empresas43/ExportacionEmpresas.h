#pragma once
// The hand-over of the imported rows into the company tables of table 4.3: the hand-over rows
// built from the import's final rows, the repeated wastes of a company, and the export that adds
// one company per run of rows of one company and one waste per row.
#include <QString>

#include "platform/db/Database.h"
#include "sections/sec4/empresas43/TablaTexto.h"

namespace zqv::empresas43 {

// Columns of the hand-over rows: 0 number, 1 company, 2 norm key, 3 waste code, 4 to 9 the
// marks, 10 transfer type key, 11 management modality, 12 quantity, 13 unit abbreviation.
constexpr int kColumnasEntrega = 14;

// The hand-over rows of the final rows: the company from final column 1 (tag "3") or 3 (tag
// "1"), the unit codes 1, 2 and 3 as the abbreviations of the units 3, 5 and 8, and the transfer
// type's description as its key.
Tabla Renglones_De_Entrega(db::Database& base, const Tabla& final, const QString& tag);

// Within each run of rows of one company, a row whose company, norm key and code repeat an
// earlier row's: marked (returned) or, with `elimina`, removed. Renumbers column 0.
QList<int> Revisa_Residuos_Repetidos(Tabla& filas, bool elimina);

struct Exportacion {
  bool ok = false;
  QString error;
  int empresas = 0;
  int residuos = 0;
  int omitidos = 0;  // rows without a company, not written
};

// Writes the rows under the report in one transaction: a new company whenever the company
// differs from the row before, numbered from the highest company number of every report plus
// 2; rows without a company are left out. Nothing is written when any row fails.
Exportacion Guarda_Empresas_Y_Residuos(db::Database& base, const QString& clave, const Tabla& filas);

}  // namespace zqv::empresas43
