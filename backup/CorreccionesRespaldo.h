#pragma once
// The corrections of lines written by older versions: codes and layouts that the current tables
// name otherwise, applied to parsed values (free text that happens to hold a code word is not
// rewritten where the correction targets a code column).
#include <QString>

#include "backup/LineaInsert.h"

namespace zqv::backup {

// The waste-management codes of an older column layout translated to the current list; false
// when the line must be skipped (a list left without entries stays as Null).
void Convierte_Claves_Manejo(LineaInsert& linea);

// The corrections of codes and layouts of older versions.
// `digitoClasificacion` goes into the classification rows.
void Corrige_Linea(LineaInsert& linea, int digitoClasificacion);

// The tables that name a substance by its CAS number, without regard to case.
bool Es_Tabla_Sustancias(const QString& tabla);

// A storage line that carries one of the older storage codes as a whole value, and the line
// with each of them replaced by the code that groups them now.
bool Lleva_Codigo_Almacen_Antiguo(const LineaInsert& linea);
void Corrige_Codigos_Almacen(LineaInsert& linea);

}  // namespace zqv::backup
