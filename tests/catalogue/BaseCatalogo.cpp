/*
 * Gives the catalogue tests a text dump of a whole database, a comparison of two dumps, a filler
 * that writes one report across the tables, and a fixture around an open database. The fixture
 * keeps its database in the global state, where its helpers reach it through Base(); the free
 * functions take the database as an argument instead. A test can thus fill, dump, run the code
 * under it, dump again and compare.
 */
#include "tests/catalogue/BaseCatalogo.h"

#include "core/Globales.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"

namespace zqv::pruebas {

namespace {

// The part of a column name after its first underscore, in lower case.
QString Sufijo(const QString& columna) {
  // Lower case lets mcla_NRA match "nra". Only the first underscore splits, so ctcd_clve_sis gives
  // "clve_sis".
  const int i = columna.indexOf(u'_');
  return i < 0 ? QString() : columna.mid(i + 1).toLower();
}

// The type name goes in front so that a text 1 and a number 1 differ in the dump.
QString Texto_Valor(const QVariant& v) {
  if (v.isNull()) return QStringLiteral("<null>");
  return QString::fromLatin1(v.typeName()) + u':' + v.toString();
}

}  // namespace

Volcado Vuelca_Base(db::Database& base) {
  Volcado volcado;
  auto tablas = base.TableDefs();
  for (int i = 0; i < tablas.Count(); ++i) {
    const QString nombre = tablas[i].Name();
    QStringList filas;
    auto rs = base.OpenRecordset(nombre, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList valores;
      auto campos = rs.Fields();
      for (int c = 0; c < campos.Count(); ++c) valores << Texto_Valor(campos[c].Value());
      filas << valores.join(u'|');
    }
    rs.Close();
    // The rows are read without an ORDER BY, so sorting keeps storage order from showing as a
    // difference. Duplicate rows stay as repeated entries.
    filas.sort();
    volcado.insert(nombre, filas);
  }
  QStringList esquema;
  // SQLite stores a null sql for its automatic indexes; without IFNULL the concatenation would
  // turn the whole line null.
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_master ORDER BY 1"),
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) esquema << rs.Fields(0).Value().toString();
  rs.Close();
  volcado.insert(QStringLiteral("#esquema"), esquema);
  return volcado;
}

QStringList Tablas_Distintas(const Volcado& a, const Volcado& b) {
  QStringList r;
  QSet<QString> nombres;
  for (auto it = a.begin(); it != a.end(); ++it) nombres.insert(it.key());
  for (auto it = b.begin(); it != b.end(); ++it) nombres.insert(it.key());
  // A table missing from one dump reads as an empty list, so it differs here only if the other
  // dump has rows; its loss still shows under "#esquema".
  for (const QString& n : nombres)
    if (a.value(n) != b.value(n)) r << n;
  r.sort();
  return r;
}

void Llena_Reporte(db::Database& base, const QString& clave, const QString& nra, int anio,
                   const QSet<QString>& excepto) {
  // The schema is read from SQLite's own catalogue: walking the layer's table definitions column by
  // column is slow over 176 tables, and these rows need no more than names, types and keys.
  QStringList nombres;
  auto rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"),
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) nombres << rs.Fields(0).Value().toString();
  rs.Close();
  // Taken out before being put in front, so the header is filled once and ahead of rows that refer
  // to its key.
  nombres.removeAll(QStringLiteral("CTTRACED"));
  nombres.prepend(QStringLiteral("CTTRACED"));

  for (const QString& tabla : nombres) {
    const QString minuscula = tabla.toLower();
    if (minuscula.startsWith(QLatin1String("msys")) || minuscula.contains(QLatin1String("aux")) ||
        excepto.contains(tabla))
      continue;
    struct Columna {
      QString nombre, tipo;
      bool requerida, clave;
    };
    QList<Columna> cols;
    // notnull is quoted because it is an SQLite keyword. pk is 0 outside the key and otherwise the
    // column's position in it, hence the test for greater than 0.
    auto info =
        base.OpenRecordset(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"),
                           {tabla}, db::dbOpenSnapshot);
    for (; !info.Eof(); info.MoveNext())
      cols.append({info.Fields(0).Value().toString(), info.Fields(1).Value().toString().toUpper(),
                   info.Fields(2).Value().toInt() != 0, info.Fields(3).Value().toInt() > 0});
    info.Close();
    int columnasClave = 0;
    for (const auto& c : cols) columnasClave += c.clave ? 1 : 0;

    QStringList columnas;
    QVariantList valores;
    bool esDeReporte = false;
    for (const auto& c : cols) {
      const QString sufijo = Sufijo(c.nombre);
      QVariant valor;
      // The suffixes are tested before the key rules, so a key column holding the system key gets
      // `clave`, not 1. A year alone does not mark the table as the report's.
      if (sufijo == QLatin1String("clve_sis") || sufijo == QLatin1String("clavedelsistema")) {
        valor = clave;
        esDeReporte = true;
      } else if (sufijo == QLatin1String("nra") || sufijo == QLatin1String("pgral")) {
        valor = nra;
        esDeReporte = true;
      } else if (sufijo == QLatin1String("anio")) {
        valor = QString::number(anio);
      } else if (c.clave && columnasClave == 1 && c.tipo == QLatin1String("INTEGER")) {
        continue;  // numbered by the database
      } else if (c.requerida || c.clave) {
        valor = c.tipo.startsWith(QLatin1String("TEXT")) || c.tipo.contains(QLatin1String("CHAR")) ||
                        c.tipo.contains(QLatin1String("LONGTEXT"))
                    ? QVariant(QStringLiteral("1"))
                    : QVariant(1);
      } else {
        continue;
      }
      columnas << c.nombre;
      valores << valor;
    }
    if (!esDeReporte) continue;
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    // The failure is recorded without ending the loop, so the remaining tables are still filled.
    try {
      base.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabla, columnas.join(u','), marcas.join(u',')),
                   valores, db::dbFailOnError);
    } catch (const db::ErrorBD& e) {
      ADD_FAILURE() << "filling " << tabla.toStdString() << ": " << e.Description().toStdString();
    }
  }
}

void BaseCatalogo::SetUp() {
  ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
  // The reset comes before the assignment, which it would otherwise undo.
  core::Reinicia_Globales();
  core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
}

void BaseCatalogo::TearDown() {
  core::G().gdbBase.Close();
  core::Reinicia_Globales();
}

db::Database& BaseCatalogo::Base() { return core::G().gdbBase; }

void BaseCatalogo::Ejecuta(const QString& sql, const QVariantList& valores) {
  Base().Execute(sql, valores, db::dbFailOnError);
}

QVariant BaseCatalogo::Valor(const QString& sql, const QVariantList& valores) {
  auto rs = Base().OpenRecordset(sql, valores, db::dbOpenSnapshot);
  // Without rows the result is a null QVariant, which Cuenta turns into 0.
  const QVariant v = rs.Eof() ? QVariant() : rs.Fields(0).Value();
  rs.Close();
  return v;
}

}  // namespace zqv::pruebas
