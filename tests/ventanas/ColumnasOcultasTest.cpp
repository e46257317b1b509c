// The columns a grid keeps for the program itself (of width 0: a row's number, the target of a
// box the table does not store), in every grid of every window a user reaches, in real windows:
// the user cannot see them, so no arrow and no Enter that finishes the cell beside one makes it
// current, and a key typed while one is current opens nothing. Left there by the address's Enter,
// the transport grid of table 4.1.1 laid an unseen destination-type box over its hidden column at
// the next key, kept the focus in it and stored nothing of what was chosen there.
#include <QApplication>
#include <QPointer>
#include <cstdio>

#include "platform/ui/FlexGrid.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class ColumnasOcultas : public ProgramaEnVentanas {
 protected:
  int revisadas = 0;

  // The nearest column the user sees from `col` in the direction `paso`; -1 when none.
  static int Vecina_Visible(const ui::FlexGrid& grid, int col, int paso) {
    for (int c = col + paso; c >= grid.FixedCols() && c < grid.Cols(); c += paso)
      if (grid.ColWidth(c) > 0) return c;
    return -1;
  }

  static QString Revisa_Actual(const ui::FlexGrid& grid, const QString& pasos) {
    if (grid.ColWidth(grid.Col()) > 0) return {};
    return QStringLiteral("%1: la celda actual queda en la columna %2, que no se ve").arg(pasos).arg(grid.Col());
  }

  // The widgets of the program shown now that hold the keyboard or lie over the grid's form: an
  // editor a key opened shows here.
  static QWidget* Foco() { return QApplication::focusWidget(); }

  // Leaves the grid as the steps found it: an editor still open closed with Escape, the pop-ups
  // they opened closed, the row's texts and the row count put back.
  void Restablece(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, const QStringList& textos, int filas,
                  const QList<QWidget*>& abiertas) {
    if (!forma || !forma->Cargada()) return;
    if (QApplication::activePopupWidget()) real::Tecla(Qt::Key_Escape);
    if (Foco() && Foco() != &grid && forma->isAncestorOf(Foco())) real::Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, abiertas);
    Sincroniza();
    if (!forma || !forma->Cargada()) return;
    if (grid.Rows() > filas) grid.SetRows(filas);
    for (int c = 0; c < textos.size() && fila < grid.Rows(); ++c)
      if (grid.TextMatrix(fila, c) != textos.at(c)) grid.SetTextMatrix(fila, c, textos.at(c));
  }

  // What went wrong around the hidden column `oculta` of row `fila`, one text a step.
  QStringList Revisa_Columna(QPointer<ui::Forma> forma, QPointer<ui::FlexGrid> grid, int fila, int oculta) {
    QStringList fallas;
    const int izquierda = Vecina_Visible(*grid, oculta, -1), derecha = Vecina_Visible(*grid, oculta, 1);
    QStringList textos;
    for (int c = 0; c < grid->Cols(); ++c) textos << grid->TextMatrix(fila, c);
    const int filas = grid->Rows();
    const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
    const auto vigente = [&] { return forma && forma->Cargada() && grid && grid->isVisible(); };
    const auto anota = [&](const QString& falla) {
      if (!falla.isEmpty()) fallas << falla;
    };
    // The arrows pass over it.
    for (const auto& [desde, tecla] : {std::pair{izquierda, int(Qt::Key_Right)}, std::pair{derecha, int(Qt::Key_Left)}}) {
      if (desde < 0 || !vigente()) continue;
      real::Clic_Celda(*grid, fila, desde);
      if (!vigente() || grid->Col() != desde) continue;
      real::Tecla(tecla);
      if (vigente())
        anota(Revisa_Actual(*grid, QStringLiteral("%1 desde la columna %2")
                                       .arg(tecla == Qt::Key_Right ? QStringLiteral("→") : QStringLiteral("←"))
                                       .arg(desde)));
    }
    // Enter that finishes the cell to its left moves on to a column the user sees: Enter opens the
    // cell's editor and goes through its boxes until the grid holds the keyboard again on another
    // cell (a message on the way is answered by the same Enter).
    if (izquierda >= 0 && vigente()) {
      real::Clic_Celda(*grid, fila, izquierda);
      if (vigente() && grid->Col() == izquierda) {
        for (int n = 0; n < 12 && vigente(); ++n) {
          real::Tecla(Qt::Key_Return);
          if (vigente() && Foco() == grid && (grid->Col() != izquierda || grid->Row() != fila)) break;
        }
        if (vigente()) anota(Revisa_Actual(*grid, QStringLiteral("Enter en la columna %1").arg(izquierda)));
      }
    }
    Restablece(forma, *grid, fila, textos, filas, abiertas);
    // Made current by any other way, it takes no key: the keys that open an editor elsewhere open
    // none there, and the keyboard stays with the grid.
    if (vigente()) {
      real::Clic_Celda(*grid, fila, izquierda >= 0 ? izquierda : derecha);
      if (vigente() && Foco() == grid) {
        grid->SetCol(oculta);
        // A form that moves on by itself from such a cell (to the first it edits) leaves none there.
        for (const int tecla : {int(Qt::Key_C), int(Qt::Key_7), int(Qt::Key_Return)}) {
          if (!vigente() || grid->Col() != oculta) break;
          real::Tecla(tecla);
          if (!vigente()) break;
          if (Foco() != grid) {
            anota(QStringLiteral("una tecla en la columna %1, que no se ve, da el teclado a %2")
                      .arg(oculta)
                      .arg(Foco() ? Foco()->objectName() + u' ' + QLatin1String(Foco()->metaObject()->className())
                                  : QStringLiteral("nada")));
            break;
          }
        }
      }
    }
    Restablece(forma, *grid, fila, textos, filas, abiertas);
    ++revisadas;
    std::printf("  %s columna %d (oculta) entre %d y %d\n", qPrintable(grid ? grid->objectName() : QString()), oculta,
                izquierda, derecha);
    return fallas;
  }

  void Recorre(QPointer<ui::Forma> forma) {
    const auto recorre = [&] {
      if (!forma) return;
      for (const QPointer<ui::FlexGrid>& grid : Hijos<ui::FlexGrid>(*forma)) {
        if (!grid || !grid->isVisible() || !grid->isEnabled() || grid->Rows() <= grid->FixedRows()) continue;
        const int guardada = Fila_Guardada(*grid);
        const int fila = guardada >= grid->FixedRows() ? guardada : grid->FixedRows();
        for (int c = grid->FixedCols(); grid && forma && forma->Cargada() && c < grid->Cols(); ++c) {
          if (grid->ColWidth(c) > 0 || !grid->isVisible()) continue;
          if (Vecina_Visible(*grid, c, -1) < 0 && Vecina_Visible(*grid, c, 1) < 0) continue;
          for (const QString& falla : Revisa_Columna(forma, grid, fila, c))
            ADD_FAILURE() << forma->Name().toStdString() << ' ' << grid->objectName().toStdString() << ": "
                          << falla.toStdString();
        }
      }
    };
    Con_Cada_Opcion(forma, recorre);
    std::printf("%s: %d columnas ocultas revisadas\n", qPrintable(forma ? forma->Name() : QString()), revisadas);
  }
};

class ColumnaOculta : public ColumnasOcultas, public ::testing::WithParamInterface<QString> {};

TEST_P(ColumnaOculta, NingunaTeclaLlegaAUnaColumnaQueNoSeVe) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Ventana(GetParam(), [&](QPointer<ui::Forma> forma) { Recorre(forma); });
}

INSTANTIATE_TEST_SUITE_P(Registro, ColumnaOculta, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The user's steps on a stored transport of table 4.1.1: Enter through the address's boxes, then a
// key. The walk reaches the transport grid's hidden column, and the destination-type box that
// column once opened is never shown.
TEST_F(ColumnasOcultas, ElTransporteDeLaTabla411NoAbreUnTipoDeDestinoOculto) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Ventana(QStringLiteral("frmSec4_1BEsta5"), [&](QPointer<ui::Forma> forma) {
    QPointer<QWidget> tipo = forma->findChild<QWidget*>(QStringLiteral("cboTipoDestino"));
    ASSERT_TRUE(tipo);
    Recorre(forma);
    EXPECT_GE(revisadas, 1);
    EXPECT_TRUE(tipo && !tipo->isVisible());
    Foto(QStringLiteral("transporte411_columna_oculta"));
  });
}

}  // namespace
}  // namespace zqv::pruebas
