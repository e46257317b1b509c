#pragma once
// Reading the table 4.3 text file of the import and the clean-up of its rows before the key
// review: empty rows, the generator data of continuation rows, and the two cell cleaners.
#include <QByteArray>
#include <QChar>
#include <QString>

#include "sections/sec4/empresas43/TablaTexto.h"

namespace zqv::empresas43 {

// Columns of the data grid: 0 the record number, 1 to 17 the file's fields 1 to 17.
constexpr int kColumnasDatos = 18;
// At most this many fields are taken from a line; the rest of the line is ignored.
constexpr int kCamposPorLinea = 20;
// The most records the import's grids can carry.
constexpr int kMaximoRegistros = 32765;

struct LecturaArchivo {
  bool ok = false;
  QString error;    // the user's message when !ok
  Tabla registros;  // one row of kColumnasDatos cells per record, numbered 1, 2, 3 ... in column 0
};

// The records of the file's text: lines end at CR LF or at a lone CR (a lone LF stays inside its
// field); the first line is a heading and is skipped; a final line needs no line end. Fields
// are split at `separador`, lose their leading and trailing blanks, and only the first
// kCamposPorLinea count, of which fields 1 to 17 are kept.
Tabla Divide_Registros(const QString& texto, QChar separador);

// The file's bytes as text: UTF-16 with its byte-order mark or without one (told by the NUL bytes
// of its plain letters), UTF-8 (with or without a mark), and otherwise the Windows-1252 code page.
QString Texto_Del_Archivo(const QByteArray& bytes);

// Reads the file as Texto_Del_Archivo decodes it. Refuses (ok false, nothing read) a file that
// cannot be read, one whose lines end in LF alone, one with a line ended by LF alone (outside a
// field in quotes) among lines ended by CR LF, one holding NUL characters, one without a record
// holding any field (empty, a heading alone, or only blank lines after it) and one with more
// than kMaximoRegistros records.
LecturaArchivo Lee_Archivo_Importacion(const QString& ruta, QChar separador);

// Data rows that the removal of empty rows takes: the leading rows without registration, state
// and name, and every row with no text from column 1 on.
QList<int> Renglones_Vacios(const Tabla& datos);
// Removes those rows (never the last remaining one) and renumbers column 0 from 1. Returns the
// removed rows' former positions, in the order removed, so paired tables can follow.
QList<int> Elimina_Renglones_Vacios(Tabla& datos);

// Keeps the characters of " 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.,&X:" of the text, upper
// cased, in their order; blanks stay where they were.
QString Caracteres_No_Deseados(const QString& texto);
// Upper cases the text and keeps only " 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.,&/X", dropping
// every blank.
QString Suprime_Caracteres_y_Espacios(const QString& texto);
// The code of a cell text: what stands before its first ":", or before its first blank when that
// is empty, or the whole text; trimmed.
QString Extrae_Clave(const QString& texto);

// Names rows (columns 0 to 5): a row with a key in column `columnaClave` opens a group whose
// registration, state and name (columns 1 to 3) are copied down to the following rows without
// a key; column 4 gets the group number, and rows before the first key get "Eliminar" in
// column 5. Returns the paint of columns 1 to 3 of every row.
QList<CeldaMarcada> Recupera_Datos_Del_Generador(Tabla& nombres, int columnaClave);
// Cuts the key column to its first 30 characters, trimmed.
void Recorta_Columna_De_Nombres(Tabla& nombres, int columnaClave);
// Rows whose key cell is empty.
QList<int> Busca_Celdas_Vacias(const Tabla& nombres, int columnaClave);

}  // namespace zqv::empresas43
