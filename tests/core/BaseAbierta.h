#pragma once
// A fresh application folder whose database is open as the program's own (G().gdbBase), with a
// report key set; the global state goes back to its start values afterwards.
#include <gtest/gtest.h>

#include <QVariantList>

#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::pruebas {

class BaseAbierta : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    core::G().gsCarpetaEstatal = QStringLiteral("\\Estatal");
    core::G().gsReporte = {QStringLiteral("abcdef0015"), QStringLiteral("ABC01001111A")};
    core::G().gnAnioReporte = 2015;
  }
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  db::Database& Base() { return core::G().gdbBase; }
  void Inserta(const QString& sql, const QVariantList& valores) {
    Base().Execute(sql, valores, db::dbFailOnError);
  }
  int Cuenta(const QString& sql, const QVariantList& valores = {}) {
    auto rs = Base().OpenRecordset(sql, valores, db::dbOpenSnapshot);
    const int n = rs.Fields(0).Value().toInt();
    rs.Close();
    return n;
  }

  // The open report's header; classification rows hang from it.
  void Encabezado(const QVariant& lau = {}, const QVariant& lf = {}, const QVariant& lfEstatal = {},
                  const QString& anio = QStringLiteral("2015")) {
    Inserta(QStringLiteral(
                "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_lau, ctcd_lf, ctcd_lf_esta) "
                "VALUES (?, ?, ?, ?, ?, ?)"),
            {core::G().gsReporte[0], core::G().gsReporte[1], anio, lau, lf, lfEstatal});
  }

  CarpetaAplicacionTemporal carpeta;
};

}  // namespace zqv::pruebas
