/*
 * A gtest fixture that drives the two energy forms end to end: rows are put straight into CONENER
 * and CRITREPORT, a form is opened through the form registry, keys or clicks act on its widgets,
 * and the tables are read back as text to check what a save wrote. Rows must be stored before the
 * form opens if it is to load them. Every query is bound to Clave(), so only the open report's
 * rows are read back.
 */
#pragma once
// The energy tables opened as the section menu opens them, over a fresh database with the open
// report's key, and the keys a user types into their grid and editors.
#include <QTest>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/energia/FormasEnergia.h"
#include "sections/sec1/energia/frmsec1_4.h"
#include "sections/sec1/energia/frmsec1_42.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

class Energia : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    seccion1::Registra_Formas_Energia_Seccion1();
  }
  void TearDown() override {
    // A form left open with edits asks its save question while unloading, so messages are
    // tolerated before the forms go.
    ui.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    // An empty factory replaces the one SetUp registered.
    core::Registra_Forma(QStringLiteral("frmsec1_4"), {});
    core::Registra_Forma(QStringLiteral("frmsec1_42"), {});
    BaseAbierta::TearDown();
  }

  seccion1::frmsec1_4* Abre41() {
    // The cast gives null if the opened form is of another type.
    return dynamic_cast<seccion1::frmsec1_4*>(core::Abre_Forma(QStringLiteral("frmsec1_4")));
  }
  seccion1::frmsec1_42* Abre42() {
    return dynamic_cast<seccion1::frmsec1_42*>(core::Abre_Forma(QStringLiteral("frmsec1_42")));
  }
  bool Abierta(const QString& nombre) { return ui::Forms::Busca(nombre) != nullptr; }

  // A stored row of the open report.
  void Consumo(const QString& area, const QString& clve, const QString& tsum, const QVariant& cant,
               const QString& unid, const QVariant& otroEE = {}, const QVariant& otroCF = {}) {
    // Omitted otroEE and otroCF are stored as NULL, which Filas shows as <null>.
    Inserta(QStringLiteral("INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum, coen_cant, "
                           "coen_unid, coen_otro_ee, coen_otro_cf) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {Clave(), clve, area, tsum, cant, unid, otroEE, otroCF});
  }
  // The report's row for a criterion, as the questionnaire leaves it.
  void Criterio(int numero) {
    Inserta(
        QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')"),
        {Clave(), numero});
  }
  QString Resultado(int numero, const char* columna) {
    // A column name cannot be bound as a parameter, so it is spliced into the SQL.
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT %1 FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?")
            .arg(QLatin1String(columna)),
        {Clave(), numero}, db::dbOpenSnapshot);
    // A missing row and a NULL column both read as an empty string.
    const QString v = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
    rs.Close();
    return v;
  }
  // "tsum|cant|unid|otro_ee|otro_cf" of the area's rows, in their stored order.
  QStringList Filas(const QString& area) {
    // The code comes first and the storage type last, as in 1|CA|5|2|<null>|<null>|real, so the
    // quantity is section 2.
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT coen_clve, coen_tsum, coen_cant, coen_unid, coen_otro_ee, coen_otro_cf, "
                       "typeof(coen_cant) FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = ?"),
        {Clave(), area}, db::dbOpenSnapshot);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList campos;
      for (int i = 0; i < 7; ++i) {
        const QVariant v = rs.Fields(i).Value();
        campos << (v.isNull() ? QStringLiteral("<null>") : v.toString());
      }
      filas << campos.join(QLatin1Char('|'));
    }
    rs.Close();
    return filas;
  }
  QString Clave() const { return core::G().gsReporte[0]; }

  static void Teclea(QWidget* w, const QString& texto) {
    // Keys go to w even after one opens an editor: "2" to the grid, then "50.5" to Text1, gives
    // 250.5.
    for (QChar c : texto) QTest::keyClick(w, c.toLatin1());
  }
  static void Pulsa(QWidget* w, Qt::Key tecla) { QTest::keyClick(w, tecla); }
  static void Celda(ui::FlexGrid* g, int fila, int col) {
    g->SetRow(fila);
    g->SetCol(col);
  }
  // Picks the list entry of that code.
  static void Elige(ui::ListBox* lista, const QString& codigo) {
    for (int i = 0; i < lista->ListCount(); ++i)
      if (lista->List(i).section(QLatin1Char(' '), 0, 0) == codigo) {
        lista->SetListIndex(i);
        return;
      }
    // Non-fatal: the test goes on with the selection unchanged.
    ADD_FAILURE() << "no entry " << codigo.toStdString();
  }

  ServicioUIGuionado ui;
};

}  // namespace zqv::pruebas
