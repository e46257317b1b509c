#pragma once
// A fresh database in a temporary application folder, opened as the program's database, with
// the few tables a test lays out itself; the log file of that folder can be read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::pruebas {

class BaseEsquemaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    zqv::core::Reinicia_Globales();
    zqv::sys::Establece_Carpeta_Aplicacion(dir.path());
    db = espacio.CreateDatabase(dir.path() + QStringLiteral("/Dbzolp.accdb"));
    zqv::core::G().gdbBase = db;
  }
  void TearDown() override {
    db.Close();
    zqv::core::Reinicia_Globales();
    zqv::sys::Establece_Carpeta_Aplicacion(QString());
  }

  void Ejecuta(const QString& sql, const QVariantList& valores = {}) {
    db.Execute(sql, valores, zqv::db::dbFailOnError);
  }

  // The values of one column over the rows of a query, Null kept as a null QVariant.
  QVariantList Columna(const QString& sql, const QVariantList& valores = {}) {
    QVariantList v;
    zqv::db::Recordset rs = db.OpenRecordset(sql, valores, zqv::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) v << rs.Fields(0).Value();
    return v;
  }
  int Cuenta(const QString& tabla) {
    return Columna(QStringLiteral("SELECT count(*) FROM ") + tabla).at(0).toInt();
  }

  // A table's layout as one text: each column with its type, text size and flags, then its indexes.
  QString Disposicion(const QString& tabla) {
    QStringList partes;
    const zqv::db::TableDef t = db.TableDefs()[tabla];
    const zqv::db::FieldDefs campos = t.Fields();
    for (int i = 0; i < campos.Count(); ++i) {
      const zqv::db::FieldDef c = campos[i];
      partes << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(c.Name)
                    .arg(c.Type)
                    .arg(c.Type == zqv::db::dbText ? c.Size : 0)
                    .arg(c.Required ? 'R' : '-')
                    .arg(c.AllowZeroLength ? 'Z' : '-');
    }
    const zqv::db::IndexDefs indices = t.Indexes();
    for (int i = 0; i < indices.Count(); ++i) {
      const zqv::db::IndexDef x = indices[i];
      partes
          << QStringLiteral("[%1%2 %3]").arg(x.Primary ? "P " : "", x.Name, x.Fields.join(QLatin1Char(',')));
    }
    return partes.join(QLatin1Char(' '));
  }

  QString Texto_Bitacora() {
    QFile f(dir.path() + QStringLiteral("/bitades.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll());
  }
  QStringList Lineas_Bitacora() {
    QStringList lineas;
    for (const QString& l : Texto_Bitacora().split(QStringLiteral("\r\n"))) {
      if (!l.isEmpty()) lineas << l;
    }
    return lineas;
  }

  QTemporaryDir dir;
  zqv::db::Workspace espacio;
  zqv::db::Database db;
};

}  // namespace zqv::pruebas
