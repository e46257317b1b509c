// Every grid column of every registered window, in real windows: a number typed into a cell as a
// user types it (click, keys, Enter) is kept as typed or refused with a message, never turned
// into another number. The columns are found by walking the form registry and each window's
// grids, so a window added later is covered as it is registered.
//
// A column that shows the typed number in any case is a number column; in it every case must
// keep its number or say why it does not. Other columns (pick lists, dialogs, marks) may keep
// nothing of what was typed, but never a different number.
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include "core/LecturaNumeros.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

struct CasoNumero {
  const char* teclas;
  // The cell texts that keep the number typed.
  QStringList aceptados;
};

const std::vector<CasoNumero>& Casos() {
  static const std::vector<CasoNumero> casos = {
      {"1234.75", {QStringLiteral("1234.75")}},
      {"0.5", {QStringLiteral("0.5")}},
      {".5", {QStringLiteral(".5"), QStringLiteral("0.5")}},
      {"7,500", {QStringLiteral("7500"), QStringLiteral("7,500")}},
  };
  return casos;
}

// Columns in which this suite still finds a number turned into another, by window, grid and
// column, each with what it finds; they are passed over until mended, so that the suite guards
// every other column meanwhile.
const QMap<QString, const char*>& Pendientes() {
  static const QMap<QString, const char*> pendientes = {};
  return pendientes;
}

// Text columns whose key set holds neither "." nor ",": every case that types one of them must
// be refused with a message where it is typed, never dropped ("1234.75" as "123475").
const QSet<QString>& Rechazan_Punto_Y_Coma() {
  static const QSet<QString> columnas = {QStringLiteral("frmSec2_12 mshGrid 1"),
                                         QStringLiteral("frmTabla4_3 mshGrid 2"),
                                         QStringLiteral("frmTabla4_5 mshGrid 2")};
  return columnas;
}

// The number a cell shows: its whole text, or the value of its one labelled piece ("[Cant1:5] ");
// empty when the cell shows text other than a number.
QString Numero_De_Celda(const QString& celda) {
  static const QRegularExpression pieza(QStringLiteral("^\\[[^:\\]]+:([^\\]]*)\\]$"));
  QString texto = celda.trimmed();
  if (const auto m = pieza.match(texto); m.hasMatch()) texto = m.captured(1).trimmed();
  return core::Lee_Numero(texto).Es_Valido() ? texto : QString();
}

class NumeroTecleado : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  struct Resultado {
    QString celda;
    bool mensaje = false;
  };

  // Clicks the cell, types the case and Enter, closes what the keys opened and gives the cell's
  // text then; the cell gets its first text back afterwards.
  Resultado Teclea(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, const CasoNumero& caso) {
    Resultado r;
    const QString antes = grid.TextMatrix(fila, col);
    const int mensajes = int(servicio->Mensajes().size());
    const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
    Clic_Celda(grid, fila, col);
    // A key that raises a message ends the typing, as the box takes the keys that follow.
    const auto mostrado = [&] { return servicio->Mensajes().size() > mensajes; };
    for (const char c : QByteArray(caso.teclas)) {
      Escribe(QString(QLatin1Char(c)));
      if (mostrado()) break;
    }
    if (!mostrado()) Tecla(Qt::Key_Return);
    // An editor the keys should have left is closed by its focus watch by then.
    Deja_Vigilar();
    if (!forma || !forma->Cargada()) return r;
    r.celda = grid.TextMatrix(fila, col);
    r.mensaje = mostrado();
    // An editor still open keeps the focus: Escape leaves it; pop-ups the keys opened go.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco != &grid && forma->isAncestorOf(foco))
      Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, abiertas);
    Sincroniza();
    if (forma && forma->Cargada()) grid.SetTextMatrix(fila, col, antes);
    return r;
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid) {
    QPointer<ui::FlexGrid> vivo(&grid);
    const int fila = grid.FixedRows();
    for (int c = grid.FixedCols(); vivo && forma && forma->Cargada() && c < grid.Cols(); ++c) {
      if (grid.ColWidth(c) <= 0 || grid.Rows() <= fila || !grid.isVisible()) continue;
      const QString clave = QStringLiteral("%1 %2 %3").arg(forma->Name(), grid.objectName()).arg(c);
      if (Pendientes().contains(clave)) continue;
      const std::string donde = clave.toStdString();
      const QString antes = grid.TextMatrix(fila, c).trimmed();
      std::vector<Resultado> resultados;
      bool columnaNumero = false;
      for (const CasoNumero& caso : Casos()) {
        if (!vivo || !forma || !forma->Cargada()) return;
        const Resultado r = Teclea(forma, grid, fila, c, caso);
        resultados.push_back(r);
        const QString numero = Numero_De_Celda(r.celda);
        if (caso.aceptados.contains(numero)) columnaNumero = true;
        // Another number than the one typed, whatever the column; a refusal keeps what was typed
        // before the key it refused.
        const bool hastaElRechazo = r.mensaje && QString::fromLatin1(caso.teclas).startsWith(numero);
        if (!numero.isEmpty() && r.celda.trimmed() != antes && !hastaElRechazo) {
          EXPECT_TRUE(caso.aceptados.contains(numero))
              << donde << ": \"" << caso.teclas << "\" dejó \"" << r.celda.toStdString() << '"';
        }
        // A column that takes nothing typed is left after its first case.
        if (&caso == &Casos().front() && numero.isEmpty() && !r.mensaje) break;
      }
      if (Rechazan_Punto_Y_Coma().contains(clave)) {
        for (size_t i = 0; i < resultados.size(); ++i)
          EXPECT_TRUE(resultados[i].mensaje) << donde << ": \"" << Casos()[i].teclas << "\" dejó \""
                                             << resultados[i].celda.toStdString() << "\" sin decir por qué";
      }
      if (!columnaNumero) continue;
      // In a number column, a case that keeps nothing must say why.
      for (size_t i = 0; i < resultados.size(); ++i)
        if (!Casos()[i].aceptados.contains(Numero_De_Celda(resultados[i].celda))) {
          EXPECT_TRUE(resultados[i].mensaje) << donde << ": \"" << Casos()[i].teclas << "\" dejó \""
                                             << resultados[i].celda.toStdString() << "\" sin decir por qué";
        }
    }
  }
};

TEST_P(NumeroTecleado, SeGuardaComoSeTecleaOSeRechazaConSuRazon) {
  const QString nombre = GetParam();
  if (Formas_Fuera_Del_Marco().contains(nombre)) GTEST_SKIP() << "no se abre dentro del marco";
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(nombre);
  if (!forma || !forma->Cargada() || !forma->Visible()) return;
  for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
    if (forma && grid->isVisible()) Recorre_Grid(forma, *grid);
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Registro, NumeroTecleado, ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
