#pragma once
// What start-up checks before any window opens: the state edition's files and the tables of the
// open database.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace zqv::core {

// True when the table or query of G().gdbBase opens; the name is always taken as a name, never
// as statement text. Never raises.
bool Existe_Tabla(const QString& nombre);
// The same probe on another open database (the restore's source, a copy's origin).
bool Existe_Tabla(zqv::db::Database& base, const QString& nombre);

// The state-file check: configuracion.ini (which sets G().gsCarpetaEstatal), the three logos,
// cfrg, frzqve.rep or frzqve.docx in the state folder, and the table GEMATRARUM. Every item is
// tested even after one is missing. A configuracion.ini that cannot be split raises ErrorSistema.
bool Verifica_Archivos_Estatales();

// The fixed installation folders where a database found instead of in the application folder
// means the program was started from the wrong folder, in the order they are looked at.
QStringList Carpetas_Instalacion();
// Replaces them (tests); an empty list puts back the system's own.
void Establece_Carpetas_Instalacion(const QStringList& carpetas);

}  // namespace zqv::core
