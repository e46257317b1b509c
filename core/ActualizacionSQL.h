#pragma once
// The one-shot update script \Complementos\sqlupdate.txt: statements in the Access dialect that
// run once, at the next start, and are then kept as \Complementos\sqlactualiza.txt.
#include <QString>
#include <QStringList>

namespace zqv::core {

// The complete statements of a script, in order, each as it will run (final ";" included).
// A line's marker is its first character, blanks trimmed: "[", "$" and ";" mark comments (also
// inside a statement), "%" begins a statement, any other line continues the open statement or,
// outside one, is a statement by itself. A statement ends at a line whose last character is ";".
QStringList Sentencias_Script_Actualizacion(const QStringList& lineas);

// Applies the script to the open database when it exists: each statement through the Access
// dialect translator with a plain execute (a rejected one is skipped), then the script is copied
// to sqlactualiza.txt and removed. Never raises.
void Ejecuta_Actualizacion_SQL();

}  // namespace zqv::core
