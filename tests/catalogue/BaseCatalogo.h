#pragma once
// A fresh application folder with its database open as the program's own (G().gdbBase), and the
// small tools the catalogue's tests share: a dump of every table to compare whole databases, and
// a filler that gives one report a row in every report table.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <ostream>

#include "platform/db/Database.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

// Lists of names and rows read as text in a failure, not as bytes.
inline void PrintTo(const QStringList& lista, std::ostream* os) {
  *os << "[" << lista.join(QStringLiteral(" | ")).toStdString() << "]";
}

namespace zqv::pruebas {

// Table name -> its rows, each row its values joined, sorted. "#esquema" holds the schema text of
// every table, index and trigger, so a rebuilt column or a new relation shows as well.
using Volcado = QMap<QString, QStringList>;

Volcado Vuelca_Base(db::Database& base);

// Table names whose rows differ between two dumps, for readable failures.
QStringList Tablas_Distintas(const Volcado& a, const Volcado& b);

// One row of the report in every table that carries a system key or an NRA (the key column by the
// key-column rule), except the tables named in `excepto`: system key, NRA and year in their
// columns, "1" or 1 in the key and required columns, Null elsewhere. The header goes first.
void Llena_Reporte(db::Database& base, const QString& clave, const QString& nra, int anio,
                   const QSet<QString>& excepto = {});

class BaseCatalogo : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  db::Database& Base();
  void Ejecuta(const QString& sql, const QVariantList& valores = {});
  // The first column of the first row, or a null value without rows.
  QVariant Valor(const QString& sql, const QVariantList& valores = {});
  int Cuenta(const QString& sql, const QVariantList& valores = {}) { return Valor(sql, valores).toInt(); }

  CarpetaAplicacionTemporal carpeta;
};

}  // namespace zqv::pruebas
