#pragma once
// A fresh application folder with the program's database, the scripted UI service and the report
// state as the catalogue leaves it for a new report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QVariantList>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forma.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

// The taxpayer number the registration tests type.
inline const QString kRFC = QStringLiteral("ABC010203XY1");

class RegistroPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsCarpetaEstatal = QStringLiteral("\\Estatal");
    g.gbEdicionEstatal = true;
    g.gnClaveEstado = 14;
    g.gnAnioReporte = 2023;
    g.gsJurisdiccion = QStringLiteral("E");
    g.gsSeleccion[2] = QStringLiteral("S");
  }

  void TearDown() override {
    servicio.ToleraMensajes(true);
    // Pages a test leaves with edits close without saving them.
    servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    ui::Forms::DescargaTodas();
    EXPECT_EQ(servicio.Pendientes(), 0);
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }
  // The first column of the first row, Null as an invalid QVariant; invalid when no row.
  QVariant Valor(const QString& sql, const QVariantList& v = {}) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, v, db::dbOpenSnapshot);
    QVariant valor;
    if (!rs.Eof()) valor = rs.Fields(0).Value();
    rs.Close();
    return valor;
  }
  int Cuenta(const QString& sql, const QVariantList& v = {}) { return Valor(sql, v).toInt(); }

  // Types the text into the control key by key, accented letters included.
  static void Teclea(QWidget* control, const QString& texto) {
    for (QChar c : texto) {
      const int tecla = c.toUpper().unicode();
      QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
      QApplication::sendEvent(control, &pulsa);
      QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
      QApplication::sendEvent(control, &suelta);
    }
  }

  CarpetaAplicacionTemporal carpeta;
  ServicioUIGuionado servicio;
};

}  // namespace zqv::pruebas
