#pragma once
// The record counts per report table that the report check list shows and the printable
// report's cover page asks for, the rows of each Section's block, and the receipt data of a
// received report (CTTRACED and BITACORA).
#include <QString>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::clasificacion {

// "<n> Registros contenidos" for the rows of `strTabla` whose key column `strCampo` equals the
// system key (or, when that is empty, the NRA); empty when there is none or both keys are empty.
// Only the report tables of the check list and of the cover page, each with its own key column,
// are counted: any other table or column is refused without a query and answered with the
// error's description, as is any error the count meets.
QString Revisa_Datos_De_Tabla(const QString& strTabla, const QString& strCampo, const QString& strClaveZQV,
                              const QString& strClaveNRA);

// One row of a Section's block in the check list.
struct RenglonSeccion {
  enum Tipo { Titulo, Cuenta, BanderaCombustibles, BanderaElectrica };
  Tipo tipo;
  QString texto;
  QString tabla;
  QString campo;
};

struct BloqueSeccion {
  int seccion;     // 1 to 5
  int incremento;  // rows the block adds to the grid before writing
  std::vector<RenglonSeccion> renglones;
};

// The blocks of Sections I to V, in grid order.
const std::vector<BloqueSeccion>& Bloques_Secciones();

// The answer of a row of a block for the report: a count, "SI" for a flag row whose energy rows
// exist, or empty.
QString Respuesta_Renglon(const RenglonSeccion& r, const QString& claveZQV);

// The receipt data: CTTRACED.ctcd_bita and ctcd_flle of the report of that NRA and year, and
// BITACORA.bita_gestor of the NRA.
struct DatosRecepcion {
  QString registro;
  QString fecha;
  QString gestor;
  bool hayEncabezado = false;
  bool hayBitacora = false;
};
DatosRecepcion Carga_Datos_Recepcion(db::Database& base, const QString& nra, int anio);
// Stores the three values trimmed, in one transaction: the report header and the BITACORA row of
// the NRA, edited or added. False, with nothing stored, when the database holds no report of that
// NRA and year (it was rejected or deleted): a receipt belongs to a stored report.
bool Guarda_Datos_Recepcion(db::Database& base, const QString& nra, int anio, const DatosRecepcion& datos);

}  // namespace zqv::clasificacion
