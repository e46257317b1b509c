#pragma once
#include <QString>
#include <QStringList>

// Outside programs, started from a program path and an argument vector: no shell reads the
// arguments, so a file name with blanks or quotes reaches the program as one argument.
namespace zqv::sys {

// Runs the program and waits, without time-out, for its end; the caller's window events do not
// run meanwhile. Returns its exit code, or -1 when it could not be started or did not end by
// itself (it crashed or was killed).
int Ejecuta_Programa_Y_Espera(const QString& programa, const QStringList& argumentos,
                              const QString& carpetaTrabajo = QString());

// Starts the program and returns at once, without waiting for it. False when it cannot start.
bool Inicia_Programa(const QString& programa, const QStringList& argumentos,
                     const QString& carpetaTrabajo = QString());

}  // namespace zqv::sys
