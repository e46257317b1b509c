#pragma once
#include <QDateTime>
#include <QString>

// The log file "bitades.log" of the application folder, only ever appended to.
namespace zqv::sys {

// One log line: the message, three blanks, the date and time ("dd/MM/yyyy HH:mm:ss"), CR LF.
QString Linea_Bitacora(const QString& mensaje, const QDateTime& momento);

// Appends one line with the current date and time, in the Windows code page. An empty message
// writes nothing. Never fails aloud: a log that cannot be written loses the entry.
void Escribe_Bitacora(const QString& mensaje);

}  // namespace zqv::sys
