#pragma once
// An open database with the report's header, a scripted UI service, and ways to fill a table's
// grid and read back what the save stored.
#include <QApplication>
#include <QKeyEvent>
#include <QtTest/QTest>

#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

class Tablas : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    servicio.ToleraMensajes(false);
    Encabezado();
  }

  QString Clave() const { return core::G().gsReporte[0]; }

  // A case that ends with edits on screen closes its form without saving them.
  void Descarta_Cambios_Al_Cerrar() {
    servicio.ToleraMensajes(true);
    servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
  }

  // One criterion row of the open report, so that the save records that criterion.
  void Criterio(int n) {
    Inserta(
        QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')"),
        {Clave(), n});
  }
  QString Resultado(int n) {
    auto rs = Base().OpenRecordset(
        QStringLiteral(
            "SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
        {Clave(), n}, db::dbOpenSnapshot);
    const QString r = rs.Fields(0).Value().toString();
    rs.Close();
    return r;
  }
  QString Mensaje(int n) {
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT ctre_msj FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
        {Clave(), n}, db::dbOpenSnapshot);
    const QString r = rs.Fields(0).Value().toString();
    rs.Close();
    return r;
  }
  // The rows of a query, each as its fields joined by "|" (Null as "~").
  QStringList Filas(const QString& sql, const QVariantList& valores = {}) {
    QStringList filas;
    auto rs = Base().OpenRecordset(sql, valores, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList campos;
      for (int i = 0; i < rs.Fields().Count(); ++i) {
        const QVariant v = rs.Fields(i).Value();
        campos << (v.isNull() ? QStringLiteral("~") : v.toString());
      }
      filas << campos.join(QLatin1Char('|'));
    }
    rs.Close();
    return filas;
  }

  // Writes rows into a grid below its header, growing it as needed; cells separated by "|".
  static void Llena(ui::FlexGrid& grid, const QStringList& filas) {
    grid.SetRows(int(filas.size()) + 1);
    for (int f = 0; f < filas.size(); ++f) {
      const QStringList celdas = filas[f].split(QLatin1Char('|'));
      for (int c = 0; c < celdas.size(); ++c) grid.SetTextMatrix(f + 1, c + 1, celdas[c]);
    }
  }
  static QStringList Contenido(ui::FlexGrid& grid) {
    QStringList filas;
    for (int f = 1; f < grid.Rows(); ++f) {
      QStringList celdas;
      for (int c = 1; c < grid.Cols(); ++c) celdas << grid.TextMatrix(f, c);
      filas << celdas.join(QLatin1Char('|'));
    }
    return filas;
  }

  // A key typed on a control, with the text a keyboard gives it.
  static void Teclea(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
      QKeyEvent pulsa(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &pulsa);
    }
  }

  ServicioUIGuionado servicio;
};

}  // namespace zqv::pruebas
