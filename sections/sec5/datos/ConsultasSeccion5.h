#pragma once
// The small reads and bindings the Section V tables' storage shares: the first value a catalogue or
// table lookup gives, and an empty cell bound as NULL.
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "core/Busquedas.h"

namespace zqv::sec5 {

// The first column of the first row `sql` gives with `valores` bound; a null value without rows.
QVariant Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores);
// The same as text: empty without rows or for a null value.
QString Texto_Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores);
// The catalogue name of the substance with CAS number `cas`; empty when the catalogue lacks it.
QString Nombre_Sustancia(db::Database& base, const QString& cas);

// Nombre_Sustancia for a load that names many rows' substances: each CAS number read once.
core::Busqueda_Repetida Nombres_Sustancias(db::Database& base);

}  // namespace zqv::sec5
