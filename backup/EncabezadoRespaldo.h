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
// `error` when the file cannot be read.
bool Lee_Encabezado_Respaldo(const QString& ruta, EncabezadoRespaldo* encabezado, QString* error = nullptr);

}  // namespace zqv::backup
