#pragma once
// The telephone, fax and e-mail lists of an establishment ("M") or of its contact for
// notifications ("F") in one report year, as the contact dialog reads and stores them. Every
// value is bound; a list is always replaced whole, in one transaction.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Database.h"
#include "registration/ReglasRegistro.h"

namespace zqv::registro {

struct DuenoContactos {
  QString nra;
  QString persona;  // "M" or "F"
  QString anio;
};

// The list entries of the stored telephones (codes other than 04 and 05) or faxes (04, 05).
QStringList Entradas_Telefonos(db::Database& base, const DuenoContactos& d, bool faxes);
// Whether a telephone with that number, extension (empty: none) and type is stored; the area
// code is not compared.
bool Existe_Telefono(db::Database& base, const DuenoContactos& d, const QString& numero,
                     const QString& extension, const QString& tipo);
// Whether the e-mail address is stored under any type.
bool Existe_Correo(db::Database& base, const DuenoContactos& d, const QString& direccion);
// The official area codes of a state (two-digit code).
QStringList Ladas_De_Estado(db::Database& base, const QString& entidad);

// Replaces the stored telephones (or faxes) by the entries.
void Guarda_Lista_Telefonos(db::Database& base, const DuenoContactos& d, bool faxes,
                            const std::vector<EntradaTelefono>& entradas);
// Replaces the stored e-mail addresses by the entries.
void Guarda_Lista_Correos(db::Database& base, const DuenoContactos& d,
                          const std::vector<EntradaCorreo>& entradas);

}  // namespace zqv::registro
