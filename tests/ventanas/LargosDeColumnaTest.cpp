// Every box and cell editor of every registered window that shows a text column of the report, in
// real windows over a report whose every column holds a value naming its column: the box takes no
// more characters than the column holds. One that took more let the user type a name the save
// then refused with a database error naming an internal column ("El campo 'ctcd_tec' es
// demasiado pequeño…") instead of "Este campo admite a lo más 60 caracteres." where it was typed.
// The boxes are found by walking the form registry and each window's boxes and grid cells, so a
// window added later is covered as it is registered.
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <cstdio>
#include <map>

#include "core/Globales.h"
#include "core/ui/EditorNumero.h"
#include "platform/db/Esquema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "tests/support/Herramientas.h"
#include "tests/support/ReporteLleno.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class LargoDeColumna : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    db::Database& base = core::G().gdbBase;
    ReporteALlenar r;
    r.clave = kClave;
    r.nra = kNra;
    r.anio = kAnio;
    r.estatal = true;
    r.condiciones.estatal = true;
    r.condiciones.seccionesIyII = true;
    r.intactas = {QStringLiteral("MOVSCLASIFICA")};
    // Page 1 shows the technical responsible person only without a consultant.
    r.propios = {{QStringLiteral("ctcd_cons"), [](int) { return QVariant(QString()); }}};
    Llena_Reporte(base, r);
    // Each text column by name, with the least size the tables that hold one of that name give it.
    const db::TableDefs tablas = base.TableDefs();
    for (int t = 0; t < tablas.Count(); ++t) {
      const db::FieldDefs campos = tablas[t].Fields();
      for (int c = 0; c < campos.Count(); ++c) {
        const db::FieldDef f = campos[c];
        if (f.Type != db::dbText || f.Size <= 0) continue;
        const QString nombre = f.Name.toLower();
        if (const auto e = tamanos.find(nombre); e == tamanos.end() || e->second > f.Size) tamanos[nombre] = f.Size;
      }
    }
  }

  // The text column whose filled value a text shows, and its size; 0 when it shows none.
  int Columna_De(const QString& texto, QString* columna) const {
    static const QRegularExpression valor(QStringLiteral("([A-Za-z][A-Za-z0-9_]*) \\d+, O'Ñú"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = valor.match(texto);
    if (!m.hasMatch()) return 0;
    const auto e = tamanos.find(m.captured(1).toLower());
    if (e == tamanos.end()) return 0;
    *columna = e->first;
    return e->second;
  }

  // The box shows column `columna` of `largo` characters: it takes no more than that.
  void Revisa(const std::string& donde, QWidget* w, const QString& columna, int largo) {
    int maximo = -1;
    if (auto* t = qobject_cast<ui::TextBox*>(w); t && !t->Locked() && !t->property(core::kPropiedadNumero).toBool())
      maximo = t->MaxLength();
    if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(w); m && !m->Locked()) maximo = m->MaxLength();
    if (maximo < 0) return;
    ++revisadas;
    EXPECT_TRUE(maximo > 0 && maximo <= largo)
        << donde << " muestra " << columna.toStdString() << ", de " << largo << " caracteres, y toma "
        << (maximo == 0 ? std::string("cualquier largo") : std::to_string(maximo));
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid) {
    QPointer<ui::FlexGrid> vivo(&grid);
    for (int c = grid.FixedCols(); vivo && forma && forma->Cargada() && c < grid.Cols(); ++c) {
      if (grid.ColWidth(c) <= 0 || !grid.isVisible()) continue;
      QString columna;
      int largo = 0, fila = grid.FixedRows();
      for (; fila < grid.Rows() && !largo; ++fila) largo = Columna_De(grid.TextMatrix(fila, c), &columna);
      if (!largo) continue;
      --fila;
      const QString antes = grid.TextMatrix(fila, c);
      const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
      real::Clic_Celda(grid, fila, c);
      if (!vivo) return;
      // Enter opens the cell's editor on its text, where a key would replace it; a digit typed
      // at its end tells a number's editor, whose length its own rules bound, from a text's.
      if (QApplication::focusWidget() == vivo.data()) real::Tecla(Qt::Key_Return);
      if (QWidget* foco = QApplication::focusWidget(); foco && foco != vivo.data()) {
        const QString donde =
            QStringLiteral("%1 %2 %3 (%4)").arg(forma->Name(), grid.objectName()).arg(c).arg(foco->objectName());
        QPointer<QWidget> editor(foco);
        real::Tecla(Qt::Key_End);
        real::Escribe(QStringLiteral("1"));
        if (editor && editor == QApplication::focusWidget()) Revisa(donde.toStdString(), editor, columna, largo);
      }
      if (!forma || !forma->Cargada() || !vivo) return;
      if (QWidget* foco = QApplication::focusWidget(); foco && foco != vivo.data()) real::Tecla(Qt::Key_Escape);
      Cierra_Emergentes_Nuevas(forma, abiertas);
      Sincroniza();
      if (forma && forma->Cargada() && vivo) grid.SetTextMatrix(fila, c, antes);
    }
  }

  void Recorre_Cajas(ui::Forma& forma) {
    for (QWidget* w : forma.findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || Es_De_Grid(*w)) continue;
      QString texto;
      if (auto* t = qobject_cast<ui::TextBox*>(w)) texto = t->Text();
      else if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(w)) texto = m->Text();
      QString columna;
      if (const int largo = Columna_De(texto, &columna))
        Revisa((forma.Name() + u' ' + w->objectName()).toStdString(), w, columna, largo);
    }
  }

  // A box laid over a grid's cell shows what the cell is being edited to, not a column loaded.
  static bool Es_De_Grid(const QWidget& w) {
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
      if (qobject_cast<const ui::FlexGrid*>(p)) return true;
    return false;
  }

  std::map<QString, int> tamanos;
  int revisadas = 0;
};

TEST_P(LargoDeColumna, UnaCajaNoTomaMasDeLoQueSuColumnaGuarda) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    Recorre_Cajas(*forma);
    for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
      if (forma && grid->isVisible()) Recorre_Grid(forma, *grid);
    RecordProperty("cajas_de_columna", revisadas);
    std::printf("%s: %d cajas de columna revisadas\n", qPrintable(nombre), revisadas);
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, LargoDeColumna, ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
