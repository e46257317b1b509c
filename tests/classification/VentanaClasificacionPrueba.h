#pragma once
// A fresh application folder whose database is open as the program's own for report year 2012,
// with the scripted UI service; the windows left open and the global state go afterwards.
#include <gtest/gtest.h>

#include <QVariantList>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forma.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

// The report the window tests open.
inline const QString kClave = QStringLiteral("abc1232012");

class VentanaClasificacionPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gnAnioReporte = 2012;
  }
  void TearDown() override {
    ui.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }
  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }

  CarpetaAplicacionTemporal carpeta;
  ServicioUIGuionado ui;
};

}  // namespace zqv::pruebas
