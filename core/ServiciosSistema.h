#pragma once
// The scratch folder \Temporal of the application folder and outside programs, for the backup
// writer, the restore and the sending wizard.
#include <QString>
#include <QStringList>

namespace zqv::core {

// Removes the scratch folder with everything in it, when it exists. Something in it that cannot
// be removed raises ErrorSistema (75) and the folder stays.
void Borra_Carpeta_Temporal();

// Leaves the scratch folder in place and empty; when the removal fails the error is raised and
// the folder is not created again.
void Crea_Carpeta_Temporal();

// Runs the program with its arguments (each one reaches the program as it stands: no shell
// reads them; a program named without a folder is looked up on the system path) and waits for
// its end. Returns its exit code, or -1 when it could not be started or did not end by itself.
// Never raises.
int Ejecuta_Programa_Y_Espera(const QString& programa, const QStringList& argumentos);

}  // namespace zqv::core
