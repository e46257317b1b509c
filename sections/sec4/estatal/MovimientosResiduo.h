#pragma once
// The transport (TRANRESOLUR) and destination (DESTRESOLUR) of one movement of a table 4.1.1
// waste, as the movement pop-up grids show them: one text per grid column, the name and
// authorisation as labelled pieces and the address as one composite text whose state and
// municipality are shown by name and stored by catalogue id.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Database.h"

namespace zqv::sec4::estatal {

// Identifies a movement: the report, the waste number and the movement number (1 to 3).
struct Movimiento {
  QString reporte;
  long long residuo = 0;
  int numero = 0;
};

// Grid columns of the transport pop-up.
constexpr int kColumnasTransporte = 10;
constexpr int kTrFrecuencia = 2, kTrCantidad = 3, kTrUnidad = 4, kTrNombre = 5, kTrAutorizacion = 6,
              kTrDireccion = 7, kTrTipoDestino = 8, kTrDestino = 9;
// Grid columns of the destination pop-up.
constexpr int kColumnasDestino = 8;
constexpr int kDeModalidad = 2, kDeNombre = 3, kDeAutorizacion = 4, kDeDireccion = 5, kDeCantidad = 6,
              kDeUnidad = 7;

// The stored transport as grid texts by column (column 1 its number); nullopt when none.
std::optional<QStringList> Lee_Transporte(db::Database& base, const Movimiento& m);
// Updates or adds the movement's transport from the grid texts by column. An empty address
// cell leaves a stored address as it is.
void Guarda_Transporte(db::Database& base, const Movimiento& m, const QStringList& celdas);
// Removes the movement's transport and, since a destination hangs on its transport, its
// destination, together.
void Elimina_Transporte(db::Database& base, const Movimiento& m);
bool Existe_Transporte(db::Database& base, const Movimiento& m);

// A movement's destination row carries its type, which table 4.1.1 chooses and stores by itself
// in a row of the type alone until the destination pop-up stores what the destination is. The SQL
// condition over DESTRESOLUR that holds for a captured destination and not for a type alone.
extern const QString kSqlDestinoCapturado;

// Stores the movement's type (its CATDESTRP code) as table 4.1.1 chose it: its destination row
// takes it, or a row of the type alone is added for a movement without one. A type already
// stored writes nothing.
void Guarda_Tipo_Movimiento(db::Database& base, const Movimiento& m, const QString& codigo);

// The stored destination as grid texts by column; nullopt when none is captured.
std::optional<QStringList> Lee_Destino(db::Database& base, const Movimiento& m);
// Updates or adds the movement's destination with the type whose description the table shows
// (its code, or an empty text when the catalogue lacks it). The quantity must fit (see above).
void Guarda_Destino(db::Database& base, const Movimiento& m, const QString& descripcionTipo,
                    const QStringList& celdas);
// Removes what the destination is and keeps the movement's type, which is the table's.
void Elimina_Destino(db::Database& base, const Movimiento& m);

// "code: description" of the waste's residue for the pop-ups' label; nullopt without a row.
std::optional<QString> Texto_Residuo_Movimiento(db::Database& base, const QString& reporte,
                                                long long residuo);
// The abbreviation ("kg" or "ton") of the unit the waste is stated in; empty for any other.
QString Unidad_Residuo(db::Database& base, const QString& reporte, long long residuo);

}  // namespace zqv::sec4::estatal
