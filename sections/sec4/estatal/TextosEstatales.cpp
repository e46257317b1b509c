/*
 * Converts between the composite texts of the grid cells and their parts, and numbers new rows.
 * Each writer has a reader that must use the same separator or labels.
 */
#include "sections/sec4/estatal/TextosEstatales.h"

#include <algorithm>
#include <limits>

#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/PiezasEtiqueta.h"

namespace zqv::sec4::estatal {

// Starting from 0, an empty list gives 1, and "3", "7", "5" give 8. The sum is done in 64 bits,
// and a highest key of 2147483647 throws before the result could overflow an int.
int Siguiente_Numero(const QStringList& claves) {
  constexpr qint64 kMaximo = std::numeric_limits<qint32>::max();
  qint64 mayor = 0;
  // The keys are the program's own numbers, written into the grids' hidden column.
  for (const QString& clave : claves)
    mayor = std::max(mayor, core::Entero_O_Desbordamiento(core::Val_Guardado(clave),
                                                          std::numeric_limits<qint32>::min(), kMaximo));
  if (mayor >= kMaximo) throw core::ErrorSistema::Desbordamiento();
  return int(mayor + 1);
}

CodigoDescripcion Divide_Codigo(const QString& celda) {
  const QString texto = celda.trimmed();
  const int dosPuntos = texto.indexOf(QLatin1Char(':'));
  // Only the first colon divides: "O:a:b" gives "O" and "a:b". "O" alone has no description, while
  // "O:" has an empty one.
  if (dosPuntos < 0) return {texto, std::nullopt};
  return {texto.left(dosPuntos).trimmed(), texto.mid(dosPuntos + 1).trimmed()};
}

QString Une_Codigo(const QString& codigo, const QString& descripcion) {
  return descripcion.isEmpty() ? codigo : codigo + QLatin1Char(':') + descripcion;
}

QString Texto_Direccion(const Direccion& d) {
  QString texto;
  auto agrega = [&](const char* etiqueta, const QString& valor) {
    if (!valor.isEmpty()) texto += core::Pieza_Etiqueta(QString::fromUtf8(etiqueta), valor);
  };
  agrega("Calle", d.calle);
  agrega("Número exterior", d.numeroExterior);
  agrega("Número interior", d.numeroInterior);
  agrega("Colonia", d.colonia);
  agrega("País", d.pais);
  if (!d.estado.isEmpty()) {
    agrega("Estado", d.estado);
    agrega("Municipio", d.municipio);
  }
  return texto;
}

Direccion Lee_Direccion(const QString& texto) {
  auto valor = [&](const char* etiqueta) {
    return core::Valor_Etiqueta(texto, QString::fromUtf8(etiqueta));
  };
  // The values fill Direccion by position, and the labels must match those of Texto_Direccion,
  // accents included.
  return {valor("Calle"), valor("Número exterior"), valor("Número interior"), valor("Colonia"),
          valor("País"),  valor("Estado"),          valor("Municipio")};
}

}  // namespace zqv::sec4::estatal
