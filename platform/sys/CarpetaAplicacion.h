#pragma once
#include <QString>

// The application folder: the folder of the executable, which holds the database, the state
// files and the scratch folder. Paths inside it are written as the program's texts write them,
// with a leading backslash and backslash separators ("\Complementos\sqlupdate.txt").
namespace zqv::sys {

// The application folder, without a trailing separator. The executable's folder unless
// Establece_Carpeta_Aplicacion chose another.
QString Carpeta_Aplicacion();

// Makes another folder the application folder for the whole process (tests lay one out);
// an empty text goes back to the executable's folder.
void Establece_Carpeta_Aplicacion(const QString& carpeta);

// Turns a path inside the application folder ("\Estatal\cfrg", "Complementos/x.bmp") into a
// path of this system with '/' separators. Each component is looked up without regard to
// letter case when the exact name is missing, so "\Complementos" finds "complementos"; a
// component that does not exist is kept as written, so the result can name a file to create.
// Returns an empty text when the path would leave the folder (a ".." component).
QString Ruta_Aplicacion(const QString& ruta);

// True when the path inside the application folder names an existing ordinary file.
bool Existe_Archivo(const QString& ruta);

// True when the path inside the application folder names an existing folder.
bool Existe_Carpeta(const QString& ruta);

}  // namespace zqv::sys
