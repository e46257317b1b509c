#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "platform/db/Database.h"
#include "platform/db/ErrorBD.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"

// A fresh database file in a temporary folder, with a unit catalogue and a header table that
// the tests fill as they need.
class BaseDePrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = espacio.CreateDatabase(Ruta("prueba.accdb"));
    db.Execute(
        QStringLiteral("CREATE TABLE CATUNID (ctun_clve TEXT(3) COLLATE ZQV_NOCASE PRIMARY KEY, ctun_abre "
                       "TEXT(10) COLLATE ZQV_NOCASE, "
                       "ctun_desc TEXT(50) COLLATE ZQV_NOCASE NOT NULL, ctun_factor DOUBLE)"),
        zqv::db::dbFailOnError);
  }
  void TearDown() override { espacio.Close(); }

  QString Ruta(const char* nombre) const { return dir.filePath(QString::fromUtf8(nombre)); }

  int Cuenta(const QString& tabla, const QString& condicion = QStringLiteral("1 = 1"),
             const QVariantList& v = {}) {
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT count(*) AS n FROM ") + tabla + QStringLiteral(" WHERE ") + condicion, v,
        zqv::db::dbOpenSnapshot);
    return rs.Fields(0).Value().toInt();
  }

  QTemporaryDir dir;
  zqv::db::Workspace espacio;
  zqv::db::Database db;
};

// The number of the database error that f raises, 0 where it raises none.
inline int NumeroDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const zqv::db::ErrorBD& e) {
    return e.Number();
  }
  return 0;
}

// The same, where the error must also say in words what failed.
inline int NumeroDescritoDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const zqv::db::ErrorBD& e) {
    EXPECT_FALSE(e.Description().isEmpty());
    return e.Number();
  }
  return 0;
}
