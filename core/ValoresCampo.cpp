#include "core/ValoresCampo.h"

#include <algorithm>

#include "core/Busquedas.h"

namespace zqv::core {

QVariant Nulo_Si_Vacio(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }

QVariant Recortado_O_Nulo(const QString& texto) { return Nulo_Si_Vacio(texto.trimmed()); }

QVariant Recortado_O_Nulo(const std::optional<QString>& texto) {
  return texto ? Recortado_O_Nulo(*texto) : QVariant();
}

QString Texto_O_Vacio(const QVariant& valor) { return valor.isNull() ? QString() : valor.toString(); }

QString Campo(const db::Recordset& rs, const QString& nombre) { return Texto_Campo(rs[nombre]); }

void Actualiza_O_Agrega(db::Database& base, const QString& tabla, const QStringList& claves,
                        const QVariantList& valoresClave, const QStringList& columnas,
                        const QVariantList& valores) {
  QStringList condiciones;
  for (const QString& c : claves) condiciones << c + QStringLiteral(" = ?");
  if (!columnas.isEmpty()) {
    QStringList asignaciones;
    for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
    if (base.Execute(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") +
                         asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                         condiciones.join(QStringLiteral(" AND ")),
                     valores + valoresClave, db::dbFailOnError) > 0)
      return;
  } else {
    db::Recordset rs =
        base.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + tabla + QStringLiteral(" WHERE ") +
                               condiciones.join(QStringLiteral(" AND ")),
                           valoresClave, db::dbOpenSnapshot);
    const bool existe = rs.Fields(0).Value().toLongLong() > 0;
    rs.Close();
    if (existe) return;
  }
  const QStringList todas = claves + columnas;
  QStringList marcas;
  for (qsizetype i = 0; i < todas.size(); ++i) marcas << QStringLiteral("?");
  base.Execute(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") +
                   todas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                   marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
               valoresClave + valores, db::dbFailOnError);
}

void Actualiza_O_Agrega(db::Database& base, const QString& tabla, const Campos& clave, const Campos& campos) {
  QStringList claves, columnas;
  QVariantList valoresClave, valores;
  for (const auto& [campo, valor] : clave) claves << campo, valoresClave << valor;
  for (const auto& [campo, valor] : campos) columnas << campo, valores << valor;
  Actualiza_O_Agrega(base, tabla, claves, valoresClave, columnas, valores);
}

namespace {

bool Es_Entero(const QVariant& v) {
  const int tipo = v.typeId();
  return tipo == QMetaType::Int || tipo == QMetaType::LongLong;
}

// Whether a stored value is the one a save would bind. Null only equals Null (a text, even a null
// one, is bound as a text); otherwise the same type and value, so that a text never passes for
// the number it reads as.
bool Mismo_Valor(const QVariant& guardado, const QVariant& nuevo) {
  const bool nuevoNulo = nuevo.isNull() && nuevo.typeId() != QMetaType::QString;
  if (guardado.isNull() || nuevoNulo) return guardado.isNull() == nuevoNulo;
  // A whole number is stored as one whatever its width in the program: a key bound as a long
  // one is read back as a plain int.
  if (Es_Entero(guardado) && Es_Entero(nuevo)) return guardado.toLongLong() == nuevo.toLongLong();
  return guardado.metaType() == nuevo.metaType() && guardado == nuevo;
}

// Whether the current row's columns from `desde` on are the values of `fila`.
bool Fila_Igual(const db::Lectura& guardada, int desde, const QVariantList& fila) {
  if (guardada.Columnas() - desde != fila.size()) return false;
  for (int i = 0; i < fila.size(); ++i)
    if (!Mismo_Valor(guardada.Valor(desde + i), fila[i])) return false;
  return true;
}

}  // namespace

bool Filas_Guardadas_Iguales(db::Database& base, const QString& sql, const QVariantList& valores,
                             const std::vector<QVariantList>& filas) {
  db::Lectura guardadas = base.Lee(sql, valores);
  for (const QVariantList& fila : filas)
    if (!guardadas.Siguiente() || !Fila_Igual(guardadas, 0, fila)) return false;
  return !guardadas.Siguiente();
}

bool Filas_Escritas_Iguales(db::Database& base, const QString& tabla, const QString& columnas, const QString& donde,
                            const QVariantList& valores, const std::vector<QVariantList>& filas) {
  // The order of writing is the rows' rowid. Asked of the engine in that order, the rows came
  // out of a temporary copy of all of them, sorted, before the first was compared: a save of a
  // large table paid for the copy and the sort on every unchanged save. Only the row numbers are
  // sorted here (read from the index alone), and each row, as the index gives it, is compared
  // with the one written in its place.
  std::vector<qint64> orden;
  orden.reserve(filas.size());
  {
    db::Lectura numeros = base.Lee(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(tabla, donde), valores);
    while (numeros.Siguiente()) {
      if (orden.size() == filas.size()) return false;
      orden.push_back(numeros.Entero(0));
    }
  }
  if (orden.size() != filas.size()) return false;
  std::sort(orden.begin(), orden.end());
  db::Lectura guardadas =
      base.Lee(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3").arg(columnas, tabla, donde), valores);
  size_t siguiente = 0, vistas = 0;
  while (guardadas.Siguiente()) {
    const qint64 numero = guardadas.Entero(0);
    // Rows written in the order of their index come in that order: the place is then the next.
    size_t lugar = siguiente;
    if (lugar >= orden.size() || orden[lugar] != numero) {
      const auto en = std::lower_bound(orden.begin(), orden.end(), numero);
      if (en == orden.end() || *en != numero) return false;
      lugar = size_t(en - orden.begin());
    }
    if (!Fila_Igual(guardadas, 1, filas[lugar])) return false;
    siguiente = lugar + 1;
    ++vistas;
  }
  return vistas == filas.size();
}

void Inserta_Filas(db::Database& base, const QString& tabla, const QString& columnas,
                   const std::vector<QVariantList>& filas) {
  QStringList marcas;
  for (qsizetype k = 0; k < columnas.count(QLatin1Char(',')) + 1; ++k) marcas << QStringLiteral("?");
  db::Statement inserta = base.Prepare(
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, columnas, marcas.join(QStringLiteral(", "))));
  for (const QVariantList& fila : filas) inserta.Execute(fila);
}

void Reescribe_Filas(db::Database& base, const std::vector<FilasDeTabla>& tablas, const QVariantList& valores) {
  // A save of the rows as they were read rewrote every row of a large table.
  if (std::all_of(tablas.begin(), tablas.end(), [&](const FilasDeTabla& t) {
        return Filas_Escritas_Iguales(base, t.tabla, t.columnas, t.donde, valores, t.filas);
      }))
    return;
  for (auto t = tablas.rbegin(); t != tablas.rend(); ++t)
    base.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t->tabla, t->donde), valores, db::dbFailOnError);
  for (const FilasDeTabla& t : tablas) Inserta_Filas(base, t.tabla, t.columnas, t.filas);
}

}  // namespace zqv::core
