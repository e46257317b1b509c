#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Outside programs, started from a program path and an argument vector: no shell reads the
// arguments, so a file name with blanks or quotes reaches the program as one argument.
namespace zqv::sys {

// What a caller waiting for an outside program shows and decides meanwhile.
struct EsperaPrograma {
  // Asked about ten times a second; once true, the program and whatever it started are ended.
  std::function<bool()> cancelado;
  // Told about ten times a second how many whole seconds the wait has lasted.
  std::function<void(int segundos)> avance;
};

// The result of a wait that `EsperaPrograma::cancelado` ended.
constexpr int kProgramaCancelado = -2;

// Runs the program and waits, without time-out, for its end, while the caller's window events go
// on: windows repaint and answer, so a program that never ends freezes nothing. Returns its exit
// code; -1 when it could not be started or did not end by itself (it crashed or was killed); or
// kProgramaCancelado when the caller cancelled the wait, which ends the program.
int Ejecuta_Programa_Y_Espera(const QString& programa, const QStringList& argumentos,
                              const QString& carpetaTrabajo = QString(), const EsperaPrograma& espera = {});

// Starts the program and returns at once, without waiting for it. False when it cannot start.
bool Inicia_Programa(const QString& programa, const QStringList& argumentos,
                     const QString& carpetaTrabajo = QString());

}  // namespace zqv::sys
