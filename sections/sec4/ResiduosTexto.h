#pragma once
// The window-free pieces of the hazardous-waste grids: how a waste is shown from its catalogue
// row, the copy markers and state colours of the grid editing layer, the values a row of the
// generation table stores, and the lists the verification messages name.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <utility>

namespace zqv::db {
class Recordset;
}

namespace zqv::sec4 {

// The waste codes under which the user writes the waste's own description.
inline const QStringList kCodigosOtroResiduo = {QStringLiteral("O4"), QStringLiteral("B3"),
                                                QStringLiteral("L7"), QStringLiteral("O"),
                                                QStringLiteral("SO4")};
bool Es_Codigo_Otro(const QString& codigo);

// The waste as a cell or caption shows it. With an own text: "code: text", or nothing (the cell
// keeps what it held) when the code is empty. Otherwise by the catalogue kind `cat`: 1 "code:
// description", 2 "code: waste type", 3 "code: category, type", any other (Null included) the code.
struct FilaCatalogoResiduo {
  QVariant cat;
  QString descripcion, tipoResiduo, categoria, tipo;
};
std::optional<QString> Texto_Residuo(const QString& codigo, const QString& otro,
                                     const FilaCatalogoResiduo& fila);
// The catalogue row of the current row of a query that joins CATRP (its columns ctrp_cat,
// ctrp_desc_rp, ctrp_tipo_res, ctrp_cate and ctrp_tipo).
FilaCatalogoResiduo Fila_Catalogo_Residuo(const db::Recordset& rs);

// "[row,col]", the copy marker of a cell.
QString Texto_Marcador(int fila, int columna);
// The row and column of a marker; nullopt for a text without "," or without numbers.
std::optional<std::pair<int, int>> Lee_Marcador(const QString& texto);

// The grids that share the editing layer; the pop-up grid's colours differ. `Modalidad` is the
// grid of the tables by management modality and of contaminated soil: the table grid's colours,
// data from row 3 and every column copied with a row.
enum class GridResiduos { Tabla, Emergente, Modalidad };

// Colour of a cell state word; "Limpiar" gives `fondo` (the grid's back colour).
long Color_Estado_Celda(GridResiduos grid, const QString& palabra, long fondo);
// Colour of a row state word as painted on each cell (for "Copiar" and "Limpiar" the layer
// decides per cell; this gives the colour that word paints).
long Color_Estado_Renglon(GridResiduos grid, const QString& palabra, long fondo);
// The colour a row mark leaves on the plain cells of the row.
long Color_Copia_Renglon(GridResiduos grid);

// What one complete row of the generation table stores. Texts are trimmed; an empty text is
// stored as Null.
struct ValoresResiduo {
  QString nombre, numero;  // from the generator cell
  QString codigo, otro;    // the waste code and, for an "other" code, its own description
  std::array<bool, 9> marcas{};
  bool mezcla = false;
  std::optional<double> cantidad;  // only when both the quantity and the unit are filled
  QString abreviaturaUnidad;
  QString areas, modalidades, plan, autorizacion;
};
// The grid texts of columns 2 to 19, in order (index 0 is column 2).
ValoresResiduo Valores_Renglon(const QStringList& columnas2a19);

// The list of a verification message: the first text alone, every further one as ", ", the
// text and a line break.
QString Lista_Criterio(const QStringList& textos);

}  // namespace zqv::sec4
