#pragma once
// The cell text of a check list, without any window: the ticked codes joined by "," in list
// order, "NA" or "ND" standing alone, and the "other" code with its description ("OC1:text").
// The check lists under the grid cells build and read their cells only through these two
// functions, so every such cell splits back the same way.
#include <QList>
#include <QString>
#include <QStringList>

namespace zqv::dialogos {

// The cell text of `marcadas` (the codes of the ticked entries, in list order). The first of
// "NA" or "ND" in that order stands alone. The other code is never written bare: only with a
// description, after the codes ("A,B,OC1:text") or alone ("OC1:text"). After "NA" or "ND" it is
// written only when `otroTrasExclusiva`.
QString Arma_Texto_Marcas(const QStringList& marcadas, const QString& claveOtro, const QString& textoOtro,
                          bool otroTrasExclusiva);

// What a cell text ticks in a list of `codigos`: the positions of the entries whose code it
// names (any letter case, the first entry of a code, unknown codes dropped), ascending and each
// once, and the description of the piece that carried one ("code:text").
struct MarcasDeTexto {
  QList<int> posiciones;
  QString textoOtro;
};
MarcasDeTexto Marcas_De_Texto(const QStringList& codigos, const QString& texto);

}  // namespace zqv::dialogos
