#pragma once
// The table-by-table copy of one report's rows with new keys: the carry-over of a report into a
// new report period runs it inside the open database, and the restore copies older databases
// with it.
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::backup {

// The keys and year a copy writes into every new row.
struct ClavesCopia {
  QString Clave_Sis_Origen;  // report being copied
  QString Clave_Sis_Nueva;   // system key of every copied report row
  QString Clave_NRA_Nueva;   // NRA of the copied establishment rows and of the report header
  int anio = 0;              // year written into the year columns, as its digits
  // A new period of the same establishment: its header starts without the authority's reception.
  bool nuevoPeriodo = false;
};

// Receives the description of a row that could not be saved (the restore window shows them in
// its report box); the log gets every one of them anyway.
using InformeCopia = std::function<void(const QString& descripcion)>;

// One table of a copy and the column that selects its rows.
struct TablaCopia {
  QString tabla;
  QString campoClave;
};

class CopiaDatos {
 public:
  explicit CopiaDatos(ClavesCopia claves, InformeCopia informe = {});

  // Adds to `strTabla` of dbBaseDest a copy of the rows of dbBaseOrig that its key column
  // `strCampoClave` selects: the system key `strClaveSys`, or for establishment tables the NRA
  // `strNra` (ESTABLE and the three contact tables: only the rows of the NRA's latest year there).
  // Every column is copied by name except nodo_clve, which the database numbers; the key column,
  // and the year and header columns, get the new values. A row the destination refuses is logged
  // and left out; any other error passes to the caller. Values reach SQL as bound parameters.
  void Copia_Datos_De_Tablas(db::Database& dbBaseDest, db::Database& dbBaseOrig, const QString& strTabla,
                             const QString& strCampoClave, const QString& strNra, const QString& strClaveSys);

  const ClavesCopia& Claves() const { return claves_; }
  // Rows left out so far.
  int Renglones_Rechazados() const { return rechazados_; }

 private:
  void Rechazo(const QString& descripcion);

  ClavesCopia claves_;
  InformeCopia informe_;
  int rechazados_ = 0;
};

// The tables a report copy carries, in the order they are copied. Under the state jurisdiction
// with the state edition the state waste and noise tables go instead of table 4.3 and the
// contaminated-soil tables; table 4.3 goes in the layout that `origen` holds.
std::vector<TablaCopia> Tablas_Copia_Reporte(db::Database& origen, const QString& jurisdiccion,
                                             bool edicionEstatal);

// Carries the report G().gsReporte[0] (NRA G().gsReporte[1]) into the system key G().gsClaveMenu
// and the year G().gnAnioReporte, inside the open database. Everything is added in one
// transaction (a savepoint inside a caller's): an error other than a refused row leaves none of
// the new period's rows behind and passes to the caller. Neither the classification nor the
// criterion results are copied.
void Recupera_Datos(const InformeCopia& informe = {});

}  // namespace zqv::backup
