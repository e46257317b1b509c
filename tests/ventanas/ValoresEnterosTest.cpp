// What the program puts in a box or a cell editor is shown and kept whole, and no key or paste is
// dropped or let in without a word, in every window a user can reach, with the X server's keys
// and clipboard:
// - a text longer than its box's length, set as a window sets what it loads, is shown whole: the
//   box cut it ("12345678901234" workers back as 1234567890);
// - a box that writes in upper case keeps the caret where the user types: "ab", Left, "cd" is
//   "ACDB", where the caret sent to the end after each key made it "ACBD";
// - Enter on a cell holding a value longer than its editor's length, at the reader's precision,
//   and Enter again, leave the value as it was: the editor cut "12.3456" to "12.345";
// - in every number editor, a letter typed or pasted after a number that no longer reads ("1..")
//   is told and kept out: "3abc" after "1.2." went in untold;
// - the first key of every printable kind on a closed cell whose editor keys open (a sign, an
//   accented letter) opens it with that key or is told why not, never dropped ("&B" gave "B");
//   a paste on the closed cell opens the editor with the pasted text.
// The boxes and cells are found by walking every window and its grids, so a window added later is
// covered as it is registered.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <cstdio>

#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_reg3.h"
#include "sections/sec1/tablas/frmSec1_2.h"
#include "tests/support/Herramientas.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/PortapapelesX.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// The one-line text box the keyboard is in (a combo's own edit field is none).
ui::TextBox* Caja_Con_Foco() {
  auto* caja = qobject_cast<ui::TextBox*>(QApplication::focusWidget());
  if (!caja || !caja->isVisible() || caja->Locked()) return nullptr;
  return caja;
}

// Whether the keyboard went from the grid to something the cell opened: a box, a list, a window.
bool Algo_Abierto(const ui::FlexGrid* grid) {
  QWidget* foco = QApplication::focusWidget();
  return foco && foco != grid;
}

// A box laid over a grid's cell shows what the cell is being edited to.
bool Es_De_Grid(const QWidget& w) {
  for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const ui::FlexGrid*>(p)) return true;
  return false;
}

// Whether the box is the editor laid over the cell (a pop-up's box shows a part of the cell).
bool Sobre_La_Celda(QWidget& editor, ui::FlexGrid& grid, int fila, int col) {
  const QPoint centro = grid.mapToGlobal(real::Centro_Celda(grid, fila, col));
  return editor.window() == grid.window() && editor.rect().contains(editor.mapFromGlobal(centro));
}

// A number of `largo` characters (6 to 16), each figure significant: "12.3456789012345" cut.
QString Numero_De_Largo(int largo) {
  const QString completo = QStringLiteral("12.3456789012345");
  static_assert(core::kCifrasSignificativas == 15);
  return completo.left(std::clamp(largo, 6, int(completo.size())));
}

class ValorEntero : public ProgramaEnVentanas {
 protected:
  int cajas = 0, mayusculas = 0, celdas = 0, letras = 0, teclas = 0, pegados = 0;

  // Closes whatever the cell opened and gives the cell its text back.
  void Restablece(QPointer<ui::Forma> forma, QPointer<ui::FlexGrid> grid, int fila, int col,
                  const QString& texto, const QList<QWidget*>& abiertas) {
    if (!forma || !forma->Cargada()) return;
    if (QApplication::activePopupWidget()) real::Tecla(Qt::Key_Escape);
    if (Algo_Abierto(grid)) real::Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, abiertas);
    Sincroniza();
    if (forma && forma->Cargada() && grid && fila < grid->Rows()) grid->SetTextMatrix(fila, col, texto);
  }

  void Recorre_Cajas(QPointer<ui::Forma> forma) {
    for (const QPointer<ui::TextBox>& caja : Hijos<ui::TextBox>(*forma)) {
      if (!forma || !forma->Cargada()) return;
      if (!caja || !caja->isVisible() || !caja->isEnabled() || caja->Locked() || Es_De_Grid(*caja) ||
          !real::A_La_Vista(caja))
        continue;
      const QString donde =
          forma->Name() + u' ' + caja->objectName() + u'(' + QString::number(caja->Index()) + u')';
      const QString antes = caja->Text();
      // As a window shows a stored value longer than the box: whole.
      if (caja->MaxLength() > 0) {
        const QString largo(caja->MaxLength() + 5, u'7');
        caja->SetText(largo);
        if (caja) {
          EXPECT_EQ(caja->Text(), largo) << donde.toStdString() << " corta el texto que se le pone";
          ++cajas;
          caja->SetText(antes);
        }
      }
      if (!caja) continue;
      // A box that turns "ab" into "AB" keeps the caret where the keys go in.
      real::Clic(caja);
      if (!caja || Caja_Con_Foco() != caja) continue;
      real::Tecla(Qt::Key_A, Qt::ControlModifier);
      const qsizetype mensajes = servicio->Mensajes().size();
      real::Escribe(QStringLiteral("ab"));
      if (caja && servicio->Mensajes().size() == mensajes && caja->Text() == QLatin1String("AB")) {
        real::Tecla(Qt::Key_Left);
        real::Escribe(QStringLiteral("cd"));
        if (caja) {
          EXPECT_EQ(caja->Text(), QStringLiteral("ACDB"))
              << donde.toStdString() << ": la tecla no queda donde se escribe";
          ++mayusculas;
        }
      }
      if (caja) caja->SetText(antes);
    }
  }

  // In a number editor laid over the cell: "1.." no longer reads, and the "a" typed after it is
  // told and kept out, as is the paste of "1..a" over it, with one message.
  void Letra_Tras_Numero_Rechazado(QPointer<ui::Forma> forma, QPointer<ui::FlexGrid> grid, int fila, int c,
                                   const QString& antes, const QList<QWidget*>& abiertas, const std::string& donde) {
    real::Clic_Celda(*grid, fila, c);
    real::Tecla(Qt::Key_Return);
    QPointer<ui::TextBox> caja = Caja_Con_Foco();
    if (caja && grid && Sobre_La_Celda(*caja, *grid, fila, c)) {
      real::Tecla(Qt::Key_A, Qt::ControlModifier);
      const qsizetype previos = servicio->Mensajes().size();
      real::Escribe(QStringLiteral("1"));
      if (caja && caja->property(core::kPropiedadNumero).toBool() && caja->Text() == QLatin1String("1") &&
          servicio->Mensajes().size() == previos) {
        real::Escribe(QStringLiteral(".."));
        const QString texto = caja ? caja->Text() : QString();
        const qsizetype dichos = servicio->Mensajes().size();
        // An editor that took the second point untold holds a text, not a number (one box can be
        // both, column by column).
        // A number editor keeps the point it told about; a text one that refuses points drops it.
        if (!caja || dichos == previos || texto != QLatin1String("1..")) {
          Restablece(forma, grid, fila, c, antes, abiertas);
          return;
        }
        real::Escribe(QStringLiteral("a"));
        if (caja) {
          EXPECT_EQ(caja->Text(), texto) << donde << ": una letra tras «" << texto.toStdString() << "» entró";
          EXPECT_EQ(servicio->Mensajes().size(), dichos + 1) << donde << ": la letra tras un número rechazado no se dijo";
        }
        if (caja && portapapeles.Copia(QStringLiteral("1..a"))) {
          real::Tecla(Qt::Key_A, Qt::ControlModifier);
          real::Tecla(Qt::Key_V, Qt::ControlModifier);
          if (caja) {
            EXPECT_EQ(caja->Text(), texto) << donde << ": el pegado de «1..a» entró";
            EXPECT_EQ(servicio->Mensajes().size(), dichos + 2) << donde << ": el pegado de «1..a» no dijo una cosa";
          }
        }
        ++letras;
      }
    }
    Restablece(forma, grid, fila, c, antes, abiertas);
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, QPointer<ui::FlexGrid> grid) {
    if (!grid || grid->Rows() <= grid->FixedRows()) return;
    const int fila = grid->FixedRows();
    // A list of choices that a key closes takes its window with it: the walk ends there.
    for (int c = grid->FixedCols(); grid && grid->isVisible() && forma && forma->Cargada() && c < grid->Cols(); ++c) {
      if (grid->ColWidth(c) <= 0) continue;
      const std::string donde =
          (forma->Name() + u' ' + grid->objectName() + QStringLiteral(" columna ") + QString::number(c))
              .toStdString();
      const QString antes = grid->TextMatrix(fila, c);
      const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
      real::Clic_Celda(*grid, fila, c);
      if (!forma || !grid || !grid->hasFocus() || grid->Row() != fila || grid->Col() != c) {
        Restablece(forma, grid, fila, c, antes, abiertas);
        continue;
      }
      real::Tecla(Qt::Key_Return);
      ui::TextBox* editor = Caja_Con_Foco();
      const int largo = editor && grid && Sobre_La_Celda(*editor, *grid, fila, c) ? editor->MaxLength() : -1;
      Restablece(forma, grid, fila, c, antes, abiertas);
      if (!forma || !grid || !grid->isVisible()) return;

      if (largo >= 0) {
        // Enter, Enter on a value longer than the editor's length: the value stays whole.
        // A cell that holds a labelled piece ("[Cant1:5] ") gets the value under the same label.
        const QString valor = Numero_De_Largo(largo > 0 ? largo + 3 : 16);
        static const QRegularExpression pieza(QStringLiteral("^\\[([^:\\]]+):[^\\]]*\\]\\s*$"));
        const auto etiqueta = pieza.match(antes);
        grid->SetTextMatrix(fila, c,
                            etiqueta.hasMatch() ? QStringLiteral("[%1:%2] ").arg(etiqueta.captured(1), valor) : valor);
        real::Clic_Celda(*grid, fila, c);
        const qsizetype mensajes = servicio->Mensajes().size();
        real::Tecla(Qt::Key_Return);
        ui::TextBox* abierto = Caja_Con_Foco();
        const QString mostrado = abierto ? abierto->Text().trimmed() : QString();
        // An editor that shows a part of the cell other than the value (another label's) is no cut.
        EXPECT_FALSE(!mostrado.isEmpty() && mostrado != valor && valor.startsWith(mostrado))
            << donde << ": el editor muestra «" << mostrado.toStdString() << "» de «" << valor.toStdString() << "»";
        if (abierto && mostrado == valor && servicio->Mensajes().size() == mensajes) {
          real::Tecla(Qt::Key_Return);
          if (grid && servicio->Mensajes().size() == mensajes && !Caja_Con_Foco()) {
            EXPECT_EQ(Valor_De_Celda(grid->TextMatrix(fila, c)), valor)
                << donde << ": Enter, Enter cambió el valor";
            ++celdas;
          }
        }
        Restablece(forma, grid, fila, c, antes, abiertas);
        if (!forma || !grid || !grid->isVisible()) return;
        Letra_Tras_Numero_Rechazado(forma, grid, fila, c, antes, abiertas, donde);
        if (!forma || !grid || !grid->isVisible()) return;
      }

      // A column whose editor keys open (a figure opens it or is told) opens on every kind of key.
      real::Clic_Celda(*grid, fila, c);
      qsizetype mensajes = servicio->Mensajes().size();
      real::Escribe(QStringLiteral("7"));
      const bool abreConTeclas = grid && (Algo_Abierto(grid) || servicio->Mensajes().size() != mensajes);
      Restablece(forma, grid, fila, c, antes, abiertas);
      if (!forma || !grid || !grid->isVisible()) return;
      if (!abreConTeclas) continue;
      for (const QString& tecla : {Q("&"), Q("#"), Q("é")}) {
        real::Clic_Celda(*grid, fila, c);
        mensajes = servicio->Mensajes().size();
        real::Escribe(tecla);
        if (!grid) return;
        const bool dicha = servicio->Mensajes().size() != mensajes;
        ui::TextBox* abierto = Caja_Con_Foco();
        const bool tomada = abierto && abierto->Text().contains(tecla, Qt::CaseInsensitive);
        EXPECT_TRUE(dicha || tomada || (Algo_Abierto(grid) && !abierto))
            << donde << ": «" << tecla.toStdString()
            << "» tecleada en la celda cerrada no abrió nada y no dijo nada";
        ++teclas;
        Restablece(forma, grid, fila, c, antes, abiertas);
        if (!forma || !grid || !grid->isVisible()) return;
      }
      // A paste on the closed cell opens its editor with the text.
      if (portapapeles.Copia(QStringLiteral("5"))) {
        real::Clic_Celda(*grid, fila, c);
        mensajes = servicio->Mensajes().size();
        real::Tecla(Qt::Key_V, Qt::ControlModifier);
        if (!grid) return;
        const bool dicho = servicio->Mensajes().size() != mensajes;
        ui::TextBox* abierto = Caja_Con_Foco();
        if (abierto || dicho) {
          EXPECT_TRUE(dicho || abierto->Text().trimmed() == QLatin1String("5"))
              << donde << ": el editor abierto por el pegado muestra «" << abierto->Text().toStdString()
              << "»";
          ++pegados;
        } else {
          EXPECT_TRUE(Algo_Abierto(grid))
              << donde << ": el pegado en la celda cerrada no abrió nada y no dijo nada";
        }
        Restablece(forma, grid, fila, c, antes, abiertas);
      }
    }
  }

  real::PortapapelesX portapapeles;
};

class ValorEnteroEnCadaVentana : public ValorEntero, public ::testing::WithParamInterface<QString> {};

TEST_P(ValorEnteroEnCadaVentana, CadaCajaYCeldaMuestraYGuardaLoQueTiene) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty())
    ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    Recorre_Cajas(forma);
    for (const QPointer<ui::FlexGrid>& grid : Hijos<ui::FlexGrid>(*forma))
      if (forma && grid && grid->isVisible()) Recorre_Grid(forma, grid);
    RecordProperty("cajas", cajas);
    RecordProperty("mayusculas", mayusculas);
    RecordProperty("celdas", celdas);
    std::printf("%s: %d cajas largas, %d en mayúsculas, %d celdas con Enter, %d letras tras un número, %d teclas, "
                "%d pegados\n",
                qPrintable(nombre), cajas, mayusculas, celdas, letras, teclas, pegados);
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, ValorEnteroEnCadaVentana,
                         ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

class ValoresEnteros : public ValorEntero {
 protected:
  void SetUp() override {
    ValorEntero::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Cierra(ui::Forms::Busca(Q("frm_reg1")));
  }
};

// Registration page 3: fourteen figures stored as the workers (typed, as the number filter lets
// them be) are shown whole when the page loads, and the page's save keeps them so: shown cut to the
// box's ten, "<< Anterior" and Sí stored the first ten.
TEST_F(ValoresEnteros, UnNumeroMasLargoQueSuCajaSeMuestraYGuardaEntero) {
  if (const QString falta = real::Falta(); !falta.isEmpty())
    ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  const QString numero = Q("12345678901234");
  Ejecuta(Q("UPDATE CTTRACED SET ctcd_nobr = ? WHERE ctcd_clve_sis = ?"), {numero, core::G().gsReporte[0]});
  QPointer<registro::frm_reg3> pagina = qobject_cast<registro::frm_reg3*>(Abre(Q("frm_reg3")));
  ASSERT_TRUE(pagina && pagina->Visible());
  EXPECT_EQ(pagina->txtObre->Text(), numero);
  Clic(pagina->txtObre);
  Tecla(Qt::Key_End);
  servicio->ContestaSiempre(Q("?"), ui::vbYes);
  Clic(pagina->cmdAnterior);
  Deja_Vigilar();
  auto rs = core::G().gdbBase.OpenRecordset(Q("SELECT ctcd_nobr FROM CTTRACED WHERE ctcd_clve_sis = ?"),
                                            {core::G().gsReporte[0]}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(core::Texto_Numero(core::Lee_Numero(rs.Fields(0).Value().toString()).valor), numero)
      << servicio->Mensajes().join(u'|').toStdString();
  rs.Close();
  if (pagina) Cierra(pagina);
  Cierra(ui::Forms::Busca(Q("frm_reg2")));
}

// Table 1.2's quantity: every key after a number that no longer reads is told, and a letter is
// kept out, typed or pasted; a paste that holds one is refused whole with one message.
TEST_F(ValoresEnteros, UnaLetraTrasUnNumeroRechazadoSeDiceYNoEntra) {
  if (const QString falta = real::Falta(); !falta.isEmpty())
    ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  QPointer<ui::Forma> forma = Abre(Q("frmSec1_2"));
  ASSERT_TRUE(forma && forma->Visible());
  auto* grid = forma->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(grid);
  servicio->OlvidaMensajes();
  Clic_Celda(*grid, 1, 7);
  Escribe(Q("1.2.3abc"));
  ui::TextBox* editor = Caja_Con_Foco();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->Text(), Q("1.2.3"));
  // The second point, the figure after it, and each letter: five keys, each told.
  EXPECT_EQ(servicio->Mensajes().size(), 5) << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_EQ(servicio->Mensajes().value(4),
            Q("La cantidad solo admite números; el punto (.) separa los decimales."));
  ASSERT_TRUE(portapapeles.Copia(Q("1.2.3abc")));
  servicio->OlvidaMensajes();
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Tecla(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->Text(), Q("1.2.3"));
  EXPECT_EQ(servicio->Mensajes(),
            QStringList{Q("La cantidad solo admite números; el punto (.) separa los decimales.")});
  // Pasted on the closed cell, the text opens the editor and meets its filter whole.
  Tecla(Qt::Key_Escape);
  servicio->OlvidaMensajes();
  grid->SetTextMatrix(1, 7, QString());
  Clic_Celda(*grid, 1, 7);
  Tecla(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(Caja_Con_Foco());
  EXPECT_EQ(Caja_Con_Foco()->Text(), QString());
  EXPECT_EQ(servicio->Mensajes().size(), 1);
  ASSERT_TRUE(portapapeles.Copia(Q("12.75")));
  Tecla(Qt::Key_Escape);
  Clic_Celda(*grid, 1, 7);
  Tecla(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(Caja_Con_Foco());
  EXPECT_EQ(Caja_Con_Foco()->Text(), Q("12.75"));
  Tecla(Qt::Key_Escape);
  Cierra(forma);
}

// A sign typed first on 1.2's trade name opens its editor with it: "&B" is "&B", never "B".
TEST_F(ValoresEnteros, UnSignoTecleadoEnUnaCeldaCerradaEsLaPrimeraTecla) {
  if (const QString falta = real::Falta(); !falta.isEmpty())
    ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  QPointer<ui::Forma> forma = Abre(Q("frmSec1_2"));
  ASSERT_TRUE(forma && forma->Visible());
  auto* grid = forma->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(grid);
  Clic_Celda(*grid, 1, 1);
  Escribe(Q("&B"));
  ASSERT_TRUE(Caja_Con_Foco());
  EXPECT_EQ(Caja_Con_Foco()->Text(), Q("&B"));
  Tecla(Qt::Key_Escape);
  Cierra(forma);
}

}  // namespace
}  // namespace zqv::pruebas
