#pragma once
// The header of a .zqv backup: the "#Label: value" lines before the first "'" line, which name
// the report the file holds.
#include <QString>

namespace zqv::backup {

// What the header of a backup says.
struct EncabezadoRespaldo {
  QString claveSistema;
  QString nra;
  QString rupa;
  QString nombre;
  QString actividad;
  QString fechaLlenado;
  QString tecnico;
  QString representante;
  QString entidad;
  QString municipio;
  QString calle;
  QString numeroExterior;
  QString numeroInterior;
  QString anioTexto;
  int anio = 0;
  // 0 when the last header line read was the version line, 1 otherwise (an older backup).
  int marcaVersion = 1;
};

// Reads at most the first 15 lines (Windows-1252, CR LF) up to the first "'" line. False with
// `error` when the file cannot be read or is no backup at all (Revisa_Archivo_Respaldo); the
// header is then left empty.
bool Lee_Encabezado_Respaldo(const QString& ruta, EncabezadoRespaldo* encabezado, QString* error = nullptr);

// What makes the file at `ruta` no backup that can be read, in the program's words: it is
// empty, written in UTF-16 or with a UTF-8 mark, or its lines end in a line feed alone. Empty
// when none of these holds (or the file cannot be opened, which the reader reports).
QString Revisa_Archivo_Respaldo(const QString& ruta);

// What the header lacks to name a report: its system key, its NRA, a report year that is a year
// and that agrees with the year its own system key ends in. Empty when it names one.
QString Revisa_Encabezado(const EncabezadoRespaldo& encabezado);

// The message of a backup refused before anything was written, for a problem as the two checks
// above word it.
QString Mensaje_Respaldo_Rechazado(const QString& problema);

}  // namespace zqv::backup
