#pragma once
// The reasons-for-changes table (RAZEMITRA) and its justification cell without any window: the
// grid rows as texts, the checks of a save, the writer and reader, and the justification text.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec5 {

// Grid rows: column 0 the row mark, 1 the substance's name, 2 its CAS number or key, 3 the
// justification, 4 the management programme and 5 the comments.
using Renglon56 = std::vector<QString>;
constexpr int kColumnas56 = 6;
enum Columna56 {
  kCol56Marca = 0,
  kCol56Nombre = 1,
  kCol56Cas = 2,
  kCol56Just = 3,
  kCol56Programa = 4,
  kCol56Comentarios = 5,
};
constexpr int kLargoPrograma56 = 60;

// Unfilled cells among 1 to 4; the comments may stay empty.
std::vector<int> Celdas_Vacias56(const Renglon56& r);
// Rows whose name (upper-cased) equals another row's; two empty names count as equal.
std::vector<int> Renglones_Nombre_Repetido56(const std::vector<Renglon56>& renglones);

// Replaces the report's rows by the complete rows of the grid, each value trimmed and Null when
// empty. One transaction: a refused row keeps the previous rows and passes to the caller.
void Guarda_Razones(db::Database& base, const QString& clave, const std::vector<Renglon56>& renglones);
// The stored rows, the name looked up in the substance catalogue (empty when it lacks the CAS).
std::vector<Renglon56> Lee_Razones(db::Database& base, const QString& clave);

// --------------------------------------------------------------- justification cell

// The codes that stand alone in the cell and the one that carries the free text.
inline const QString kJustNoSignificativo = QStringLiteral("CNS");
inline const QString kJustNoAplica = QStringLiteral("NA");
inline const QString kJustOtro = QStringLiteral("O");

// The code of a list entry ("code     description"): its text up to the first blank.
QString Clave_Entrada_Justificacion(const QString& entrada);
// The cell for the ticked codes in list order and the free text: "CNS" or "NA" alone when ticked,
// else the codes joined by "," ("O" never itself), then ",O:" and the trimmed free text.
QString Arma_Claves_Justificacion(const QStringList& claves_marcadas, const QString& texto_otro);

struct LecturaJustificacion {
  QStringList claves;  // as the cell names them, trimmed
  QString texto;       // the text of the last piece carrying one
};
// Reads a cell back: pieces cut at ",", each trimmed and cut at its first ":" into code and text.
LecturaJustificacion Lee_Claves_Celda(const QString& celda);

}  // namespace zqv::sec5
