#pragma once
// What the second registration page stores: the establishment's address and setting and the
// address for notifications. No window is involved; every value reaches SQL as a bound parameter.
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/Database.h"

namespace zqv::registro {

// One DIRECCION row as the page writes it, each text already trimmed. An empty state or
// municipality code keeps the stored one.
struct Domicilio {
  QString calle, entre1, entre2, numeros, interior, colonia, localidad, cp;
  QString entidad, municipio;
};

struct DatosDirecciones {
  Domicilio establecimiento;
  QVariant ambito;  // "CP", "PI", "OT" or Null
  QVariant parque;  // the setting's name, Null for the town centre or no setting
  std::optional<Domicilio> notificaciones;  // none: a stored one is left as it is
};

// Writes the establishment's address (person "M"; its row without a year, written with a
// provisional number, when it has none of the year), its setting on the year's ESTABLE row
// (added when missing) and the notification address (person "F"), in one transaction. Database
// errors pass to the caller with nothing changed.
void Guarda_Direcciones(db::Database& base, const QString& nra, const QString& anio, const DatosDirecciones& d);

}  // namespace zqv::registro
