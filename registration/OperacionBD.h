#pragma once
// What the third registration page stores: the establishment's location, start of operation,
// capital and corporate data on the year's ESTABLE row, and staff, working hours and the change
// of name on the report row (CTTRACED). No window is involved; every value is bound.
#include <QString>
#include <QVariant>
#include <array>

#include "platform/db/Database.h"

namespace zqv::registro {

// The page's values as the save writes them.
struct DatosOperacion {
  // Altitude, then latitude and longitude in degrees, minutes and seconds.
  std::array<QString, 7> coordenadas;
  QString inicioOperacion;  // "d/m/yyyy" as typed
  QVariant capital;         // "ME", "SE", "MN", "SN" or Null
  QString camara, registroCamara, duns, corporativo, paisCorporativo, estadoCorporativo, dunsCorporativo;
  QString empleados, obreros, horasLunVie, horasSabado, horasDomingo, semanas;
  QString cambioRazon;  // date of the change of name, empty when none
  QString nombreAnterior, nraAnterior;
};

// Writes the page for report `clave` of establishment `nra` in year `anio`, adding the year's
// ESTABLE row and the report row when missing, all in one transaction. Database errors pass to
// the caller with nothing changed.
void Guarda_Datos_Operacion(db::Database& base, const QString& nra, const QString& clave, const QString& anio,
                            const DatosOperacion& d);

}  // namespace zqv::registro
