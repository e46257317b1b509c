#pragma once
// The water extraction rights of a report (CONAGUA) and their sources (FUENEXT): how a grid row
// becomes stored rows, and the two checks that follow a save.
#include <QList>
#include <QString>
#include <vector>

namespace zqv::db {
class Database;
}

namespace zqv::sec3 {

struct RenglonAprovechamiento {
  QString fuentes;   // codes joined by ","; an other source as "OF:text"
  QString titulo;    // concession or assignment title number
  QString region;    // region name, "No aplica", or a stored key the catalogue does not name
  QString cantidad;  // annual quantity as typed
  QString unidad;    // unit abbreviation
};

struct FuenteExtraccion {
  QString codigo;
  QString otro;  // empty when the source has no free text
};

// Splits a sources cell at each "," and each piece at its first ":"; every part trimmed.
QList<FuenteExtraccion> Divide_Fuentes(const QString& celda);

// True when the sources cell names exactly one of the sources that need a title number.
bool Fuente_Requiere_Titulo(const QString& fuentes);

// Replaces the report's rights and sources by `renglones`, numbered 1, 2, 3 ... in their order.
// All of it or nothing: a failing row throws and leaves the stored rows as they were.
void Guarda_Aprovechamiento_Base(db::Database& base, const QString& clave,
                                 const std::vector<RenglonAprovechamiento>& renglones);

// Whether the wastewater check applies: federal activity with a process that discharges water.
bool Criterio104_Aplica(db::Database& base, const QString& clave, const QString& actividad);
// At least one right and none with a zero or missing quantity.
bool Criterio104_Pasa(db::Database& base, const QString& clave);
// No right whose only source is a well or spring ("ST"/"FS") lacks a title of 5 characters.
bool Criterio110_Pasa(db::Database& base, const QString& clave);

// True when the questionnaire of the report asks for the water tables (groups 001 or 003).
bool Cuestionario_Pide_Agua(db::Database& base, const QString& clave);

}  // namespace zqv::sec3
