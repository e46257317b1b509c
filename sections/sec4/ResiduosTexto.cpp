/*
 * Converts between waste data and the texts the grids show, and maps state words to colours.
 * Texto_Residuo builds "code: description" and Valores_Renglon takes such a text apart again, so
 * both depend on the colon. The cell markers are likewise written and read by a matching pair.
 */
#include "sections/sec4/ResiduosTexto.h"

#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/PiezasEtiqueta.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"

namespace zqv::sec4 {

bool Es_Codigo_Otro(const QString& codigo) { return kCodigosOtroResiduo.contains(codigo); }

FilaCatalogoResiduo Fila_Catalogo_Residuo(const db::Recordset& rs) {
  using core::Campo;
  // Filled by position, so the order must match the struct's fields. The category number stays a
  // raw value because Texto_Residuo tests it for null.
  return {rs[QStringLiteral("ctrp_cat")], Campo(rs, QStringLiteral("ctrp_desc_rp")),
          Campo(rs, QStringLiteral("ctrp_tipo_res")), Campo(rs, QStringLiteral("ctrp_cate")),
          Campo(rs, QStringLiteral("ctrp_tipo"))};
}

// A free text in `otro` wins over the catalogue, but without a code there is nothing to attach it
// to and the result is none.
std::optional<QString> Texto_Residuo(const QString& codigo, const QString& otro,
                                     const FilaCatalogoResiduo& fila) {
  const QString separador = QStringLiteral(": ");
  if (!otro.isEmpty()) {
    if (codigo.isEmpty()) return std::nullopt;
    return codigo + separador + otro;
  }
  bool ok = false;
  const int cat = fila.cat.isNull() ? 0 : fila.cat.toString().trimmed().toInt(&ok);
  // A null or unreadable category leaves `ok` false and falls to the default, the bare code.
  switch (ok ? cat : 0) {
    case 1:
      return codigo + separador + fila.descripcion;
    case 2:
      return codigo + separador + fila.tipoResiduo;
    case 3:
      return codigo + separador + fila.categoria + QStringLiteral(", ") + fila.tipo;
    default:
      return codigo;
  }
}

QString Texto_Marcador(int fila, int columna) { return QStringLiteral("[%1,%2]").arg(fila).arg(columna); }

// Brackets are optional: "[5,3]" and "5,3" both give (5, 3), because a missing "[" starts the row
// at position 0 and a missing "]" ends the column at the end of the text. The comma and two whole
// numbers are required.
std::optional<std::pair<int, int>> Lee_Marcador(const QString& texto) {
  const int coma = texto.indexOf(QLatin1Char(','));
  if (coma < 0) return std::nullopt;
  const int abre = texto.indexOf(QLatin1Char('['));
  int cierra = texto.indexOf(QLatin1Char(']'), coma);
  if (cierra < 0) cierra = texto.size();
  bool okFila = false, okCol = false;
  const int fila = texto.mid(abre + 1, coma - abre - 1).trimmed().toInt(&okFila);
  const int col = texto.mid(coma + 1, cierra - coma - 1).trimmed().toInt(&okCol);
  if (!okFila || !okCol) return std::nullopt;
  return std::make_pair(fila, col);
}

// Unknown words give 0, as does "Repetido" in the pop-up grid.
long Color_Estado_Celda(GridResiduos grid, const QString& palabra, long fondo) {
  if (palabra == QLatin1String("Blanco")) return 16777215;
  if (palabra == QLatin1String("Copiar")) return 12640511;
  if (palabra == QLatin1String("Limpiar")) return fondo;
  if (palabra == QLatin1String("CeldaEditada")) return 16573152;
  if (palabra == QLatin1String("FaltaDato")) return 3398397;
  if (palabra == QLatin1String("Repetido")) return grid != GridResiduos::Emergente ? 5932286 : 0;
  return 0;
}

long Color_Copia_Renglon(GridResiduos grid) { return grid != GridResiduos::Emergente ? 3398397 : 14942183; }

long Color_Estado_Renglon(GridResiduos grid, const QString& palabra, long fondo) {
  const bool tabla = grid != GridResiduos::Emergente;
  if (palabra == QLatin1String("Blanco")) return 16777215;
  if (palabra == QLatin1String("Copiar")) return Color_Copia_Renglon(grid);
  if (palabra == QLatin1String("Limpiar")) return fondo;
  if (palabra == QLatin1String("Repetido")) return 3398397;
  if (palabra == QLatin1String("Problema")) return tabla ? 16744576 : 8421631;
  if (palabra == QLatin1String("ColorOriginal")) return tabla ? fondo : 0;
  return 0;
}

// `columnas` starts at grid column 2, so celda(14) reads entry 12. A list that is too short reads
// as empty cells.
ValoresResiduo Valores_Renglon(const QStringList& columnas) {
  auto celda = [&](int col) {
    return col - 2 < columnas.size() ? columnas.at(col - 2).trimmed() : QString();
  };
  ValoresResiduo v;
  const QString generador = celda(2);
  if (!generador.isEmpty()) {
    v.nombre = core::Valor_Etiqueta(generador, QStringLiteral("Nombre"));
    v.numero = core::Valor_Etiqueta(generador, QStringLiteral("Número"));
  }
  const QString residuo = celda(3);
  // Splits at the first colon, so later ones remain in the description. That description is kept
  // only for the "other" codes.
  const int dosPuntos = residuo.indexOf(QLatin1Char(':'));
  if (dosPuntos >= 0) {
    v.codigo = residuo.left(dosPuntos).trimmed();
    if (Es_Codigo_Otro(v.codigo)) v.otro = residuo.mid(dosPuntos + 1).trimmed();
  } else {
    v.codigo = residuo;
  }
  for (int i = 0; i < 9; ++i) v.marcas[i] = !celda(4 + i).isEmpty();
  v.mezcla = !celda(13).isEmpty();
  // Quantity and unit are taken together; if either is blank, both keep their defaults.
  if (!celda(14).isEmpty() && !celda(15).isEmpty()) {
    v.cantidad = core::Lee_Numero(celda(14)).valor;
    v.abreviaturaUnidad = celda(15);
  }
  v.areas = celda(16);
  v.modalidades = celda(17);
  v.plan = celda(18);
  v.autorizacion = celda(19);
  return v;
}

// An empty list gives an empty string, and a single text comes back unchanged.
QString Lista_Criterio(const QStringList& textos) {
  QString lista;
  for (int i = 0; i < textos.size(); ++i)
    lista += i == 0 ? textos.at(i) : QStringLiteral(", ") + textos.at(i) + QStringLiteral("\r\n");
  return lista;
}

}  // namespace zqv::sec4
