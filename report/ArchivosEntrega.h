#pragma once
// The files of a delivery: the checks before anything is written, and putting a file composed
// in the application folder into the delivery folder.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"
#include "platform/sys/EscrituraArchivo.h"

namespace zqv::report {

// The message for the first contact datum the establishment lacks for the year (address,
// telephone other than types 04 and 05, e-mail address); empty when it has all three.
QString Falta_Contacto(db::Database& base, const QString& nra, int anio);

// The folder of a name picked in the save dialog checked for a delivery under `nombreBase`: the
// message that refuses it, or empty when it can take the files.
QString Revisa_Ruta_Entrega(const QString& carpeta, const QString& nombreBase);

// Whether a base name can name files inside the chosen folder (no folder separators or "..").
bool Es_Nombre_Base_Valido(const QString& nombreBase);

// Makes the document at `ruta` carry its own pictures, so that a copy handed in shows them on any
// machine: every src that links a local file (a "file:" URL) which exists becomes a data URL with
// that file's bytes. A link whose file is missing stays as it was. False, with *error, when the
// document cannot be read or rewritten; it is then left as it was. The document and each picture
// go through a block at a time, so the memory it takes does not grow with either.
bool Incrusta_Imagenes(const QString& ruta, QString* error);

// The names a delivery under `nombreBase` gives its files: backup, printable report, letter.
QStringList Nombres_Entrega(const QString& nombreBase);

// Removes from `carpeta` the side files of a delivery under `nombreBase` that was cut short.
void Borra_Lados_Entrega(const QString& carpeta, const QString& nombreBase);

// Copies `origen` (composed in the application folder) into the side file of `destino`: whole on
// the disk, not yet under its name, which Coloca gives it once the delivery stands. `origen` is
// removed whatever the outcome. On false nothing is beside or at the delivered name, *error says
// why, as the error's number, ": " and its description in the program's words, naming the
// delivered file, and *falla what the disk said (Lleno for a disk without room).
bool Prepara_Archivo(const QString& origen, sys::ArchivoNuevo& destino, QString* error,
                     db::FallaArchivo* falla = nullptr);

}  // namespace zqv::report
