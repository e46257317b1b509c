// Every grid column and every box of every registered window, in real windows: a number typed as
// a user types it (click, keys) and left as users leave it (Enter, Tab, a click on another cell
// or box, straight to Guardar) is kept as typed or refused with a message, never turned into
// another number. The columns and boxes are found by walking the form registry and each window's
// grids and boxes, so a window added later is covered as it is registered.
//
// A column or box that shows the typed number in any case holds numbers; in it every case must
// keep its number or say why it does not. Other columns (pick lists, dialogs, marks) may keep
// nothing of what was typed, but never a different number. Each window counts the number
// columns and boxes it checked, and a window whose editors read numbers fails when it checked
// none.
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>

#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// How the user leaves what was typed.
enum class Salida { Enter, Tab, Clic, Guardar };

const char* Nombre_Salida(Salida s) {
  switch (s) {
    case Salida::Enter:
      return "Enter";
    case Salida::Tab:
      return "Tab";
    case Salida::Clic:
      return "clic en otra celda";
    default:
      return "Guardar";
  }
}

struct CasoNumero {
  const char* teclas;
  // The cell texts that keep the number typed; a case none of whose texts a column keeps must be
  // refused there with a message.
  QStringList aceptados;
  // How this case is left: the ways take turns, so that each meets numbers kept and refused.
  Salida salida;
};

const std::vector<CasoNumero>& Casos() {
  static const std::vector<CasoNumero> casos = {
      {"1234.75", {QStringLiteral("1234.75")}, Salida::Enter},
      {"0.5", {QStringLiteral("0.5")}, Salida::Tab},
      {".5", {QStringLiteral(".5"), QStringLiteral("0.5")}, Salida::Clic},
      {"7,500", {QStringLiteral("7500"), QStringLiteral("7,500")}, Salida::Guardar},
      {"1e3", {}, Salida::Enter},
      // A column that takes signs keeps it as typed.
      {"-3", {QStringLiteral("-3")}, Salida::Tab},
      {"12345678901234567890", {}, Salida::Guardar},
      // Left by a click, which keeps a text column's text: it tells text columns from number ones.
      {"abc", {}, Salida::Clic},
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
  return core::Lee_Numero(texto, true).Es_Valido() ? texto : QString();
}

// A column or box that keeps letters typed into it without a word holds text, not numbers: what
// is typed there is kept as text, whatever it spells.
bool Guarda_Texto(const QString& celda, bool mensaje) {
  return !mensaje && celda.contains(QLatin1String("abc"), Qt::CaseInsensitive);
}

class NumeroTecleado : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  struct Resultado {
    QString celda;
    // A message shown while typing or leaving.
    bool mensaje = false;
    bool mensajeAlSalir = false;
  };

  // Number columns and boxes checked in the window walked.
  int revisadas = 0;

  // The window's save button, when it shows one.
  static QAbstractButton* Boton_Guardar(ui::Forma& forma) {
    for (auto* b : forma.findChildren<QAbstractButton*>(QStringLiteral("cmdGuardar")))
      if (b->isVisible() && b->isEnabled()) return b;
    return nullptr;
  }

  // Another visible data cell of the same row, for leaving with a click.
  static int Otra_Columna(const ui::FlexGrid& grid, int col) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
      if (c != col && grid.ColWidth(c) > 0) return c;
    return col;
  }

  // Leaves what was typed the case's way; Guardar saves the window as it stands, the service
  // answering its questions No.
  void Sale(ui::Forma& forma, ui::FlexGrid* grid, int fila, int col, Salida salida) {
    switch (salida) {
      case Salida::Enter:
        Tecla(Qt::Key_Return);
        break;
      case Salida::Tab:
        Tecla(Qt::Key_Tab);
        break;
      case Salida::Guardar:
        if (QAbstractButton* guardar = Boton_Guardar(forma)) {
          Clic(guardar);
          break;
        }
        [[fallthrough]];
      case Salida::Clic:
        if (grid && Otra_Columna(*grid, col) != col)
          Clic_Celda(*grid, fila, Otra_Columna(*grid, col));
        else if (grid)
          Clic(grid, QPoint(1, 1));
        else
          Clic(&forma, QPoint(2, 2));
        break;
    }
  }

  // Clicks the cell, types the case, leaves it the case's way, closes what the keys opened and
  // gives the cell's text then; the cell gets its first text back afterwards.
  Resultado Teclea(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, const CasoNumero& caso) {
    Resultado r;
    const QString antes = grid.TextMatrix(fila, col);
    const int mensajes = int(servicio->Mensajes().size());
    // An editor a former case left open goes first, so that nothing of it reaches this case.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco != &grid && forma->isAncestorOf(foco))
      Tecla(Qt::Key_Escape);
    const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
    Clic_Celda(grid, fila, col);
    // A key that raises a message ends the typing, as the box takes the keys that follow.
    const auto mostrado = [&] { return servicio->Mensajes().size() > mensajes; };
    const QByteArray teclas(caso.teclas);
    for (qsizetype i = 0; i < teclas.size(); ++i) {
      Escribe(QString(QLatin1Char(teclas.at(i))));
      if (mostrado()) break;
      // A cell whose editor opens with Enter only, as the user finds out: Enter, then the keys.
      if (i == 0 && QApplication::focusWidget() == &grid && grid.TextMatrix(fila, col) == antes) {
        Tecla(Qt::Key_Return);
        if (QApplication::focusWidget() == &grid) break;
        for (const char c : teclas) {
          Escribe(QString(QLatin1Char(c)));
          if (mostrado()) break;
        }
        break;
      }
    }
    const int tras = int(servicio->Mensajes().size());
    if (forma && forma->Cargada()) Sale(*forma, &grid, fila, col, caso.salida);
    // An editor the keys should have left is closed by its focus watch by then.
    Deja_Vigilar();
    if (!forma || !forma->Cargada()) return r;
    r.celda = grid.TextMatrix(fila, col);
    r.mensaje = mostrado();
    // A save refused for what the cell holds says so.
    r.mensajeAlSalir = int(servicio->Mensajes().size()) > tras;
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
              << donde << ": \"" << caso.teclas << "\" (" << Nombre_Salida(caso.salida) << ") dejó \""
              << r.celda.toStdString() << '"';
        }
        // A column that takes nothing typed is left after its first case.
        if (&caso == &Casos().front() && numero.isEmpty() && !r.mensaje) break;
      }
      if (Rechazan_Punto_Y_Coma().contains(clave)) {
        for (size_t i = 0; i < resultados.size(); ++i) {
          if (!QString::fromLatin1(Casos()[i].teclas).contains(QRegularExpression(QStringLiteral("[.,]")))) continue;
          EXPECT_TRUE(resultados[i].mensaje) << donde << ": \"" << Casos()[i].teclas << "\" dejó \""
                                             << resultados[i].celda.toStdString() << "\" sin decir por qué";
        }
      }
      if (!columnaNumero || Guarda_Texto(resultados.back().celda, resultados.back().mensaje)) continue;
      ++revisadas;
      Exige_Razon(donde, resultados);
    }
  }

  // In a number column or box, a case that keeps nothing of its number must say why.
  static void Exige_Razon(const std::string& donde, const std::vector<Resultado>& resultados) {
    for (size_t i = 0; i < resultados.size(); ++i)
      if (!Casos()[i].aceptados.contains(Numero_De_Celda(resultados[i].celda))) {
        EXPECT_TRUE(resultados[i].mensaje)
            << donde << ": \"" << Casos()[i].teclas << "\" (" << Nombre_Salida(Casos()[i].salida) << ") dejó \""
            << resultados[i].celda.toStdString() << "\" sin decir por qué";
      }
  }

  // Types the case into a box outside the grids and leaves it the case's way; the box's text then.
  Resultado Teclea_Caja(QPointer<ui::Forma> forma, ui::TextBox& caja, const CasoNumero& caso) {
    Resultado r;
    QPointer<ui::TextBox> viva(&caja);
    const QString antes = caja.Text();
    const int mensajes = int(servicio->Mensajes().size());
    Clic(&caja);
    caja.selectAll();
    const auto mostrado = [&] { return servicio->Mensajes().size() > mensajes; };
    for (const char c : QByteArray(caso.teclas)) {
      Escribe(QString(QLatin1Char(c)));
      if (mostrado()) break;
    }
    // A box is left by Enter as by Tab (Enter means nothing to most boxes of a page), and by a
    // click on another box of the window.
    if (forma && forma->Cargada() && viva) {
      if (caso.salida == Salida::Clic || (caso.salida == Salida::Guardar && !Boton_Guardar(*forma))) {
        for (ui::TextBox* otra : forma->findChildren<ui::TextBox*>())
          if (otra != viva && otra->isVisible() && otra->isEnabled()) {
            Clic(otra);
            break;
          }
      } else {
        Sale(*forma, nullptr, 0, 0, caso.salida == Salida::Enter ? Salida::Tab : caso.salida);
      }
    }
    Deja_Vigilar();
    if (!forma || !forma->Cargada() || !viva) return r;
    r.celda = caja.Text();
    r.mensaje = mostrado();
    caja.SetText(antes);
    Sincroniza();
    return r;
  }

  void Recorre_Cajas(QPointer<ui::Forma> forma) {
    for (QPointer<ui::TextBox> caja : forma->findChildren<ui::TextBox*>()) {
      if (!forma || !forma->Cargada()) return;
      if (!caja || !caja->isVisible() || !caja->isEnabled() || caja->Locked()) continue;
      const std::string donde = (forma->Name() + u' ' + caja->Name()).toStdString();
      std::vector<Resultado> resultados;
      bool cajaNumero = false;
      for (const CasoNumero& caso : Casos()) {
        if (!caja || !forma || !forma->Cargada()) return;
        const Resultado r = Teclea_Caja(forma, *caja, caso);
        resultados.push_back(r);
        const QString numero = Numero_De_Celda(r.celda);
        if (caso.aceptados.contains(numero)) cajaNumero = true;
        const bool hastaElRechazo = r.mensaje && QString::fromLatin1(caso.teclas).startsWith(numero);
        if (!numero.isEmpty() && !hastaElRechazo) {
          EXPECT_TRUE(caso.aceptados.contains(numero))
              << donde << ": \"" << caso.teclas << "\" (" << Nombre_Salida(caso.salida) << ") dejó \""
              << r.celda.toStdString() << '"';
        }
        // A box that reads no numbers is left after its first case.
        if (&caso == &Casos().front() && !(caja && caja->property(core::kPropiedadNumero).toBool())) break;
      }
      if (!cajaNumero || !caja || !caja->property(core::kPropiedadNumero).toBool() ||
          Guarda_Texto(resultados.back().celda, resultados.back().mensaje))
        continue;
      ++revisadas;
      Exige_Razon(donde, resultados);
    }
  }

  // Whether an editor of the window (or of a pop-up it opened) read a key as a number.
  static bool Lee_Numeros(const ui::Forma& forma) {
    for (const ui::TextBox* caja : forma.findChildren<ui::TextBox*>())
      if (caja->property(core::kPropiedadNumero).toBool()) return true;
    return false;
  }
};

TEST_P(NumeroTecleado, SeGuardaComoSeTecleaOSeRechazaConSuRazon) {
  const QString nombre = GetParam();
  if (Formas_Fuera_Del_Marco().contains(nombre)) GTEST_SKIP() << "no se abre dentro del marco";
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<ui::Forma> forma = Abre(nombre);
  if (!forma || !forma->Cargada() || !forma->Visible())
    GTEST_SKIP() << nombre.toStdString() << " no queda a la vista al abrirse desde el menú (un diálogo o una "
                                            "herramienta que se abre desde otra ventana)";
  for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
    if (forma && grid->isVisible()) Recorre_Grid(forma, *grid);
  if (forma && forma->Cargada()) Recorre_Cajas(forma);
  RecordProperty("columnas_y_cajas_numericas", revisadas);
  std::printf("%s: %d columnas y cajas numéricas revisadas\n", qPrintable(nombre), revisadas);
  if (forma && forma->Cargada()) {
    EXPECT_TRUE(revisadas > 0 || !Lee_Numeros(*forma))
        << nombre.toStdString() << " lee números y la recorrida no revisó ninguna columna ni caja";
  }
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Registro, NumeroTecleado, ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
