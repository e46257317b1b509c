#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files in the Windows-1252 code page, the code page of the files the program shares with
// its installation and with the authority. Bytes are kept exactly: every byte decodes to one
// character and that character encodes back to the same byte.
namespace zqv::sys {

// Bytes of the code page to text. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control characters of the same number.
QString Decodifica_1252(const QByteArray& bytes);
QString Decodifica_1252(const char* datos, qsizetype n);
// The same, for bytes a check found without any of 0x80..0x9F when `c1` is false.
QString Decodifica_1252(const char* datos, qsizetype n, bool c1);

// Why bytes are not text of the code page as a program writes it, checked before they are
// decoded: a NUL or another control character than tab, line feed and carriage return (also
// DEL), one of the five unassigned bytes, or, first of all, a run of UTF-8 multibyte sequences
// (a file saved in another encoding, whose accented letters would turn into pairs of others).
struct RevisionTexto1252 {
  enum Falla { Ninguna, Utf8, SinAsignar, Control };
  Falla falla = Ninguna;
  unsigned char byte = 0;  // the refused byte (SinAsignar, Control)
  // Whether the bytes hold any of 0x80..0x9F, the only ones Latin-1 would read otherwise: a
  // decoder that knows they are absent converts in one pass.
  bool c1 = true;
  bool Valido() const { return falla == Ninguna; }
};
// Bytes that hold at least one byte above 0x7F and read, all of them, as well-formed UTF-8
// count as UTF-8: text of the code page almost never does (an accented letter is followed by a
// plain one, not by a continuation byte).
RevisionTexto1252 Revisa_Texto_1252(const char* datos, qsizetype n);

// Text to bytes of the code page; a character the code page cannot hold becomes '?'
// (one '?' per character, also for characters outside the basic plane); each such character is
// added once to `sinCodigo`, so that a writer can say what it could not keep.
QByteArray Codifica_1252(const QString& texto, QString* sinCodigo = nullptr);
// The same, appended to `destino`.
void Agrega_1252(QByteArray& destino, QStringView texto, QString* sinCodigo = nullptr);
// Text in UTF-8 (as the database keeps it) written in the code page, by the same rule, at
// `destino`, which has room for `n` bytes (no character takes more bytes in the code page than in
// UTF-8). Returns the end of what it wrote, or nullptr when the bytes are not well-formed UTF-8.
char* Escribe_Utf8_1252(char* destino, const char* datos, qsizetype n, QString* sinCodigo = nullptr);

// Splits text into lines: a line ends at CR LF, at a lone LF or at a lone CR. A final line
// ending adds no empty line; empty lines inside the text are kept.
QStringList Divide_Lineas(const QString& texto);

// Reads a whole file. False with *error set when it cannot be opened or read.
bool Lee_Archivo_1252(const QString& ruta, QString* texto, QString* error = nullptr);

// Reads a whole file as lines (Divide_Lineas).
bool Lee_Lineas_1252(const QString& ruta, QStringList* lineas, QString* error = nullptr);

// Replaces the file with the text. The file is written aside and put in place only when the
// whole text was written, so a failure leaves the old file as it was.
bool Escribe_Archivo_1252(const QString& ruta, const QString& texto, QString* error = nullptr);

// Appends the text to the end of the file, creating the file when it is missing.
bool Agrega_Archivo_1252(const QString& ruta, const QString& texto, QString* error = nullptr);

}  // namespace zqv::sys
