#pragma once
// Table 2.3 without any window: the annual emissions of one pollutant as grid rows, their
// reader and their writer. Listed pollutants live in EMIATM under their code, the others in
// OEMIATM under the name the user typed.
#include <QString>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

// The code of the "other pollutants" button; never stored.
inline const QString kCodigoOtros = QStringLiteral("OT");

// One row as the grid shows it: the point number the user sees, the quantity as typed, the unit
// abbreviation and the method cell ("code" or "code:detail").
struct Emision23 {
  QString nombre;  // other pollutants only
  QString punto;
  QString cantidad;
  QString unidad;
  QString metodo;
};

// What makes two rows the same emission, trimmed and ignoring case: the point, and for the other
// pollutants (`otros`) the name too, each on its own.
QString Clave_Repetido_23(const Emision23& e, bool otros);

// The method cell split into the stored code and its detail text (empty when there is none).
struct Metodo23 {
  QString codigo;
  QString especificacion;
};
Metodo23 Separa_Metodo(const QString& celda);

// The stored rows of the pollutant `codigo` ("OT": every other pollutant), in stored order, with
// point numbers and unit abbreviations looked up (empty when not found).
std::vector<Emision23> Lee_Emisiones(db::Database& base, const QString& clave, const QString& codigo);

// Replaces the stored rows of the pollutant by `filas` in one transaction: either every row is
// written or the previous rows stay. A quantity that is not a number raises ErrorSistema 13 and
// writes nothing.
void Guarda_Emisiones(db::Database& base, const QString& clave, const QString& codigo,
                      const std::vector<Emision23>& filas);

}  // namespace zqv::sec2
