/*
 * Answers small questions about the database through snapshots that are closed before the answer
 * is returned. Values leave as the text Texto_Campo gives, so a direct look-up and a cached one
 * show the same value alike. Busca_Valor searches the rows of an opened statement, while
 * Busqueda_Repetida lets the statement select the row and remembers the answer.
 * Carga_Actividad_Establecimiento depends on G(): the database must be open and the report year
 * set before it is called.
 */
#include "core/Busquedas.h"

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

QString Texto_Campo(const QVariant& valor) {
  if (valor.isNull()) return QString();
  // A stored quantity comes back as the user wrote it, never in exponent form.
  if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
    return Texto_Numero(valor.toDouble());
  return valor.toString();
}

QString Recorta_Blancos(const QString& texto) {
  int inicio = 0;
  int fin = int(texto.size());
  while (inicio < fin && texto[inicio] == QLatin1Char(' ')) ++inicio;
  while (fin > inicio && texto[fin - 1] == QLatin1Char(' ')) --fin;
  return texto.mid(inicio, fin - inicio);
}

bool En_Blanco(const QString& texto) {
  for (const QChar c : texto)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

namespace {

bool Es_Tipo_Numerico_Clave(int tipo) {
  return tipo == db::dbInteger || tipo == db::dbLong || tipo == db::dbDouble;
}

// The key as the number the numeric key columns compare with.
QVariant Clave_Numerica(const QString& valor) {
  // The whole number is tried first because a double cannot hold every large integer exactly. So
  // "12" is bound as the integer 12 and "12.5" as a real, while an empty text fails both
  // conversions and raises the error.
  bool ok = false;
  const QString limpio = valor.trimmed();
  const qlonglong entero = limpio.toLongLong(&ok);
  if (ok) return entero;
  const double real = limpio.toDouble(&ok);
  if (ok) return real;
  throw db::ErrorBD::DeNumero(3464);
}

}  // namespace

QString Busca_Valor(db::Database& base, const QString& sql, const QString& campoClave,
                    const QString& valorClave, const QString& campoResultado, const QVariantList& valores) {
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  // Closes the recordset on every way out, including the exception of a key that is not a number.
  // An error from Close is swallowed, since one leaving a destructor would end the program.
  struct Cierra {
    db::Recordset& rs;
    ~Cierra() {
      try {
        rs.Close();
      } catch (...) {
      }
    }
  } cierra{rs};

  // A position is turned into the column's real name here, because the search condition needs a
  // name: "0" selects the first column.
  db::Field clave =
      Es_Numerico(campoClave) ? rs.Fields(int(campoClave.trimmed().toDouble())) : rs.Fields(campoClave);
  const QString condicion = QStringLiteral("[%1] = ?").arg(clave.Name());
  const QVariant buscado =
      Es_Tipo_Numerico_Clave(clave.Type()) ? Clave_Numerica(valorClave) : QVariant(valorClave);
  rs.FindFirst(condicion, {buscado});
  if (rs.NoMatch()) return QString();
  return Texto_Campo(rs[campoResultado]);
}

std::optional<QString> Busqueda_Repetida::Busca(const QVariantList& valores) {
  QString llave;
  // The separator after each value keeps different sets apart: "a", "bc" and "ab", "c" would
  // otherwise both give "abc".
  for (const QVariant& v : valores) llave += v.toString() + QLatin1Char('\x1f');
  auto v = vistos_.constFind(llave);
  if (v == vistos_.constEnd()) {
    db::Recordset rs = base_.OpenRecordset(sql_, valores, db::dbOpenSnapshot);
    // A search without rows is stored too, as nullopt, so an absent value is not queried again.
    // When the query raises, nothing is stored and the next call tries anew.
    v = vistos_.insert(llave, rs.Eof() ? std::nullopt : std::optional(Texto_Campo(rs.Fields(0).Value())));
    rs.Close();
  }
  return *v;
}

int Largo_Campo(db::Database& base, const QString& tabla, const QString& campo) {
  // The condition matches no row: only the column's declaration is wanted, whatever the table's
  // size.
  auto rs = base.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(campo, tabla),
                               db::dbOpenSnapshot);
  const int largo = rs.Fields(0).Type() == db::dbText ? rs.Fields(0).Size() : 0;
  rs.Close();
  return largo;
}

bool Hay_Filas(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

bool Existe_NRA(db::Database& base, const QString& nra) {
  return Hay_Filas(base, QStringLiteral("SELECT * FROM ESTABLE WHERE esta_nra = ?"), {nra});
}

void Carga_Actividad_Establecimiento(const QString& nra) {
  if (nra.isEmpty()) return;
  auto rs = G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ESTABLE.esta_ca FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ?"),
      {nra, QString::number(G().gnAnioReporte)}, db::dbOpenSnapshot);
  if (!rs.Eof()) G().gsActividad = Texto_Campo(rs[QStringLiteral("esta_ca")]);
  rs.Close();
}

bool Excluido_Por_Anio(const QVariant& codigo, int anioReporte, int anioCambioCatalogo) {
  if (codigo.isNull()) return true;
  bool ok = false;
  const double n = codigo.toDouble(&ok);
  // A code that is text but no number is never dropped.
  if (!ok) return false;
  // The change year itself counts as earlier: with a change in 2014, a 2014 report drops 61 and
  // 62, and a 2015 report drops 5 and 6.
  if (anioReporte > anioCambioCatalogo) return n == 5 || n == 6;
  return n == 61 || n == 62;
}

}  // namespace zqv::core
