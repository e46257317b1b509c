#pragma once
// What the Section V tests share: a fresh database open as the program's own with report key
// kClave, the forms fixture that closes every window and checks that no scripted answer is left
// over, and the rows of a query as text.
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>

#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

inline const QString kClave = QStringLiteral("K1");

// CAS numbers that the tests give their substances.
inline const QString kCas1 = QStringLiteral("100-42-5");
inline const QString kCas2 = QStringLiteral("101-68-8");
inline const QString kCas3 = QStringLiteral("4685-14-7");

// Each row as "a|b|c", a NULL as "<nulo>".
inline QStringList Filas_Consulta(db::Database& base, const QString& sql, const QVariantList& v = {}) {
  auto rs = base.OpenRecordset(sql, v, db::dbOpenSnapshot);
  QStringList filas;
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList valores;
    for (int i = 0; i < rs.Fields().Count(); ++i) {
      const QVariant x = rs.Fields(i).Value();
      valores << (x.isNull() ? QStringLiteral("<nulo>") : x.toString());
    }
    filas << valores.join(u'|');
  }
  rs.Close();
  return filas;
}

class BaseSeccion5Prueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    core::G().gsReporte[0] = kClave;
  }
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }
  static db::Database& Base() { return core::G().gdbBase; }
  static void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    Base().Execute(sql, v, db::dbFailOnError);
  }
  static QStringList Filas(const QString& sql, const QVariantList& v = {}) {
    return Filas_Consulta(Base(), sql, v);
  }
  CarpetaAplicacionTemporal carpeta;
};

class FormaSeccion5Prueba : public BaseSeccion5Prueba {
 protected:
  void TearDown() override {
    servicio.ToleraMensajes(true);
    // Edits a test leaves behind are dropped when its windows close.
    servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    ui::Forms::DescargaTodas();
    EXPECT_EQ(servicio.Pendientes(), 0);
    BaseSeccion5Prueba::TearDown();
  }
  // A new window of type F, shown and freed when it unloads.
  template <class F>
  static F* Abre_Forma() {
    auto* f = new F();
    f->SetLiberarAlDescargar(true);
    f->Show();
    return f;
  }
  // A key on cell (fila, col) of the grid.
  static void Tecla(ui::FlexGrid& g, int fila, int col, int tecla) {
    g.SetRow(fila);
    g.SetCol(col);
    emit g.KeyPress(tecla);
  }
  ServicioUIGuionado servicio;
};

}  // namespace zqv::pruebas
