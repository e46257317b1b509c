#pragma once
// The installation's two configuration files: configuracion.ini (names the state folder) and
// cfrg in that folder (colours, captions and switches of the state edition). Both are only read.
#include <QString>

namespace zqv::core {

// Reads configuracion.ini at `ruta`: the value of the last "[carpeta_estatal]" line, untrimmed,
// taken between its first "=" and the next "=" or the line's end. Lines are split at every "=",
// so a line with no character at all, or the key's line without "=", raises
// ErrorSistema::SubindiceFueraDeIntervalo. `*encontrada` tells whether a key line was met.
QString Lee_Carpeta_Estatal(const QString& ruta, bool* encontrada = nullptr);

// The state folder's path inside the application folder (G().gsCarpetaEstatal appended as is).
QString Ruta_Carpeta_Estatal(const QString& archivo = QString());

// The value of a cfrg setting: the first line containing `seccion` (letter case counts), then
// the first later line that contains `clave` and "=" (not limited to that section), its text
// after the first "=", trimmed. Empty when cfrg, the section or the key is missing, or an
// argument is empty. An unreadable cfrg raises ErrorSistema.
QString Lee_Configuracion(const QString& seccion, const QString& clave);

// A colour setting read as the readers read it: the leading number (Val_Guardado), rounded to a whole
// number, ties to even; hexadecimal after "&H"; a text that starts with no number is 0.
long Valor_Color(const QString& texto);

// True when a file named cfrg lies in the application folder itself; some readers apply their
// settings only then.
bool Hay_Cfrg_En_Aplicacion();

// Appends one line to bitades.log: the message, three blanks, the date and time. An empty
// message stands for the description of the error being handled (called inside a catch
// block); with none pending nothing is written. Never raises.
void Escribe_Bitacora(const QString& mensaje);

}  // namespace zqv::core
