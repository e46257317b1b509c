#pragma once
// Removal of one report from the database: its rows in every report table, its criterion
// results and classification, its header, the establishment's registration data of the report
// year and the picture files of its process diagrams.
#include <QString>

namespace zqv::db {
class Database;
}

namespace zqv::catalogo {

// Deletes the report of system key strClaveZQV and year anio, and the registration rows of NRA
// strClaveNRA in that year, in one transaction: when any statement fails nothing is deleted and
// the engine's error (ErrorBD) is raised. The diagram pictures are removed only after the rows
// are gone, and only those no other report still names; a picture that cannot be removed is
// left in place. Asks and shows nothing.
void Elimina_Establecimiento_de_Base_De_Datos(zqv::db::Database& base, const QString& strClaveNRA,
                                              const QString& strClaveZQV, int anio);

// The same on the open database (gdbBase) for the year being worked on (gnAnioReporte).
void Elimina_Establecimiento_de_Base_De_Datos(const QString& strClaveNRA, const QString& strClaveZQV);

// Whether a diagram picture name read from the database may be removed from the application
// folder: a bare ".svg" or ".emf" file name, without drive, folder or wildcard characters.
bool Es_Nombre_Imagen_Diagrama(const QString& nombre);

}  // namespace zqv::catalogo
