#pragma once
// The labelled pieces of a composite cell as the pop-up editors of tables 4.3 and 4.5 read and
// write them: "[Etiqueta: valor]" one after the other.
#include <QList>
#include <QString>
#include <utility>

namespace zqv::sec4 {

struct PiezaCelda {
  QString etiqueta;  // up to and including its colon, as "NRG:"
  QString valor;
};

// The bracketed pieces of a cell, left to right. Text outside brackets and a piece without a
// colon are skipped; an opening bracket without its closing one ends the reading. Only the first
// colon of a piece ends its label, so a value may hold further colons but no "]".
QList<PiezaCelda> Lee_Piezas_Celda(const QString& texto);

// "[etiqueta: valor]" for every pair whose trimmed value is not empty, with nothing between them.
QString Compone_Piezas_Celda(const QList<std::pair<QString, QString>>& campos);

}  // namespace zqv::sec4
