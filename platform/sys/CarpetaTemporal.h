#pragma once
#include <QString>

// The scratch folder "\Temporal" of the application folder, where the restore and the imports
// unpack and copy their files.
namespace zqv::sys {

// The scratch folder's path (whether it exists or not).
QString Carpeta_Temporal();

// Removes the scratch folder with everything in it, when it exists. Links inside it are removed
// themselves, never followed. False with *error set when something in it cannot be removed;
// the folder then stays.
bool Borra_Carpeta_Temporal(QString* error = nullptr);

// Leaves the scratch folder in place and empty: removes it (Borra_Carpeta_Temporal) and creates
// it again. False with *error set when either step fails.
bool Crea_Carpeta_Temporal(QString* error = nullptr);

}  // namespace zqv::sys
