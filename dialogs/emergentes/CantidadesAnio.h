#pragma once
// The yearly quantities of a transfer as the transfer-cell editor keeps them: one grid row per
// year of generation with its quantity and unit, written back into three list cells of the
// opener's row ("[Cant1:…] ", "[Unid1:…] ", "[Año1:…] "). No window: the rules are tested alone.
#include <QString>
#include <QStringList>

namespace zqv::emergentes {

// Years of generation below this one are never written.
constexpr int kAnioMinimoGeneracion = 2004;

// The label of grid column 0, 1 or 2 ("Cant", "Unid", "Año").
QString Etiqueta_Cantidades(int columna);

// The cell text for one grid column, given its values by data row. A row left empty, or (years
// only) two rows with the same year, gives the empty text: a partial list would be read back
// against the wrong rows. In the year column a year below the lowest one kept is erased from
// `valores` and left out without counting as a gap.
QString Texto_Columna_Cantidades(int columna, QStringList& valores);

// The cell text after a row was removed: the rows up to the first empty one, renumbered from 1,
// "[Cant1:5] [Cant2:7]" (no trailing blank).
QString Texto_Cantidades_Renumeradas(int columna, const QStringList& valores);

enum class AnioTecleado { NoEsNumero, Incompleto, FueraDeRango, Aceptado };
// A typed year: a number of four characters must lie from the report year - 4 to the report year;
// a number of fewer is still being typed (the cell keeps the year it holds until the year is whole,
// since a part of one would be dropped as lying below the lowest year kept); a longer number passes
// (it is checked at the save).
AnioTecleado Revisa_Anio(const QString& texto, int anioReporte);

// Why the year box cannot be left holding `texto`: a year not yet whole ("42") would be dropped
// without a word, the cell keeping its year. Empty for an empty box and for any other text (a
// year out of range and a key no year takes are told as they are typed).
QString Rechazo_Anio_Al_Salir(const QString& texto, int anioReporte);
// The title of that message.
inline const QString kTituloAnio = QStringLiteral("Año de generación");

}  // namespace zqv::emergentes
