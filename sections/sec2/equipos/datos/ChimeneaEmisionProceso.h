#pragma once
// The stack (table 2.1.2) and the annual emissions (table 2.3) of one diagram process, as the
// diagram's dialogs edit them.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Database.h"

namespace zqv::sec2 {

struct ChimeneaProceso {
  QString nombre;                         // duce_ndch
  QString altura, alturaPert, diametro;   // typed numbers
  QString velocidad, gasto, temperatura;  // kept as typed: a number or N, NA, ND
  QStringList puntos;                     // shown numbers of the related generation points
};

std::optional<ChimeneaProceso> Lee_Chimenea_Proceso(db::Database& base, const QString& clave, int proceso);
// Edits the process's first stack row or adds one, and replaces its generation points, in one
// transaction; a point no process shows is kept as 0. Throws std::invalid_argument (nothing
// written) when a typed number cannot be read.
void Guarda_Chimenea_Proceso(db::Database& base, const QString& clave, int proceso, const ChimeneaProceso& c);

struct EmisionProceso {
  QString nombre;      // only for another pollutant
  QString cantidad;    // typed
  QString unidad;      // unit abbreviation
  QString metodo;      // method code
  QString otroMetodo;  // the text that details an "other" method
};

// `codigo` "OT" is another pollutant (OEMIATM, the process's first row), any other a listed one.
std::optional<EmisionProceso> Lee_Emision_Proceso(db::Database& base, const QString& clave, int proceso,
                                                  const QString& codigo);
void Guarda_Emision_Proceso(db::Database& base, const QString& clave, int proceso, const QString& codigo,
                            const EmisionProceso& e);

}  // namespace zqv::sec2
