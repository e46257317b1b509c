#pragma once
// The picture files of the process diagrams, kept in the application folder under the names the
// DIAGRAMA rows hold. Rows can be rolled back, files cannot: callers collect the names while
// they delete rows and remove the files once their transaction is committed.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace zqv::core {

// The picture names of the report's diagrams (each once, Null and empty names left out).
QStringList Imagenes_De_Diagramas(db::Database& base, const QString& claveSistema);

// Removes from the application folder each named picture that no DIAGRAMA row names any more
// (a new period copies its diagrams with their picture names) and whose name is a bare picture
// file name. A missing, read-only or busy file is left alone, and all of them when the database
// cannot be read: the caller's own work is stored by then.
void Elimina_Imagenes_Sin_Uso(db::Database& base, const QStringList& nombres);

// Whether a picture name read from the database may be removed from the application folder: a
// bare ".svg" file name (or ".emf", as older reports and restored backups name theirs), without
// drive, folder or wildcard characters.
bool Es_Nombre_Imagen_Diagrama(const QString& nombre);

}  // namespace zqv::core
