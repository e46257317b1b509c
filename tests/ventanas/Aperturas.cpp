#include "tests/ventanas/Aperturas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/support/Espera.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ServicioUIVentanas.h"

namespace zqv::pruebas {

namespace {

enum class Modo { Enter, DobleClic };

// The opener's grid of that name (the first of its grids by default).
ui::FlexGrid* Grid_De(ui::Forma& forma, const QString& nombre) {
  for (ui::FlexGrid* g : forma.findChildren<ui::FlexGrid*>())
    if (nombre.isEmpty() || g->objectName() == nombre) return g;
  return nullptr;
}

// A click on the cell of column `col` of the opener's stored row, then Enter or a second click.
Apertura En_Celda(const char* ventana, const char* abridor, int col, Modo modo = Modo::Enter,
                  const char* grid = "mshGrid") {
  Apertura a;
  a.ventana = QLatin1String(ventana);
  a.abridor = QLatin1String(abridor);
  a.como = QStringLiteral("%1 en la columna %2 de %3")
               .arg(modo == Modo::Enter ? QStringLiteral("clic y Enter") : QStringLiteral("doble clic"))
               .arg(col)
               .arg(QLatin1String(grid));
  const QString nombreGrid = QLatin1String(grid);
  a.abre = [col, modo, nombreGrid](ui::Forma& forma, ServicioUIVentanas&) {
    ui::FlexGrid* g = Grid_De(forma, nombreGrid);
    if (!g) {
      ADD_FAILURE() << forma.Name().toStdString() << " no tiene el grid " << nombreGrid.toStdString();
      return;
    }
    const int fila = Fila_Guardada(*g);
    if (modo == Modo::DobleClic) {
      real::Doble_Clic_Celda(*g, fila, col);
      return;
    }
    real::Clic_Celda(*g, fila, col);
    real::Tecla(Qt::Key_Return);
  };
  return a;
}

// A click on the cell of column `col` of the opener's stored row and Enter, which lay a button
// over the cell, and a click on the button.
Apertura En_Boton_De_Celda(const char* ventana, const char* abridor, int col, const char* boton) {
  Apertura a;
  a.ventana = QLatin1String(ventana);
  a.abridor = QLatin1String(abridor);
  a.como = QStringLiteral("clic y Enter en la columna %1 y clic en %2").arg(col).arg(QLatin1String(boton));
  const QString nombre = QLatin1String(boton);
  a.abre = [col, nombre](ui::Forma& forma, ServicioUIVentanas&) {
    ui::FlexGrid* g = Grid_De(forma, QStringLiteral("mshGrid"));
    if (!g) return;
    real::Clic_Celda(*g, Fila_Guardada(*g), col);
    real::Tecla(Qt::Key_Return);
    auto* b = forma.findChild<QAbstractButton*>(nombre);
    if (!b || !b->isVisible()) {
      ADD_FAILURE() << forma.Name().toStdString() << " no muestra " << nombre.toStdString() << " sobre la celda";
      return;
    }
    real::Clic(b);
  };
  return a;
}

// A click on the opener's button of that name (the `indice`-th of that name).
Apertura En_Boton(const char* ventana, const char* abridor, const char* boton, int indice = 0, bool modal = false) {
  Apertura a;
  a.ventana = QLatin1String(ventana);
  a.abridor = QLatin1String(abridor);
  a.como = QStringLiteral("clic en %1(%2)").arg(QLatin1String(boton)).arg(indice);
  a.modal = modal;
  const QString nombre = QLatin1String(boton);
  a.abre = [nombre, indice](ui::Forma& forma, ServicioUIVentanas&) {
    QList<QWidget*> botones;
    for (QWidget* w : forma.findChildren<QWidget*>(nombre))
      if (qobject_cast<QAbstractButton*>(w)) botones << w;
    if (indice >= botones.size()) {
      ADD_FAILURE() << forma.Name().toStdString() << " no tiene el botón " << nombre.toStdString() << '(' << indice << ')';
      return;
    }
    real::Clic(botones[indice]);
  };
  return a;
}

// A click on an option's round mark, where a click ticks it (the rest of a wide option's box
// does not take the click).
void Marca(QRadioButton* opcion) {
  QStyleOptionButton estilo;
  estilo.initFrom(opcion);
  real::Clic(opcion, opcion->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &estilo, opcion).center());
}

// The option of that name of the window, ticked as the user ticks it.
void Marca_Opcion(ui::Forma& forma, const char* nombre) {
  auto* opcion = forma.findChild<QRadioButton*>(QLatin1String(nombre));
  if (!opcion || !opcion->isVisible()) {
    ADD_FAILURE() << forma.Name().toStdString() << " no muestra la opción " << nombre;
    return;
  }
  if (!opcion->isChecked()) Marca(opcion);
}

// A node of the diagram editor's drawing with that tag, and the point of the canvas over its middle;
// null when the drawing has none in sight.
diagrama::Nodo* Nodo_De(sec1::frmSec1_1& editor, const QString& tag, QPoint& punto) {
  const auto busca = [&]() -> diagrama::Nodo* {
    diagrama::Diagrama& d = editor.AddFlow1->Modelo();
    for (int i = 1; i <= d.Count(); ++i) {
      diagrama::Nodo& n = d.Node(i);
      if (n.tag != tag || n.hidden) continue;
      punto = editor.AddFlow1->mapFromScene(QPointF(n.left + n.width / 2, n.top + n.height / 2));
      QWidget* lienzo = editor.AddFlow1->viewport();
      if (lienzo->rect().contains(punto) && QApplication::widgetAt(lienzo->mapToGlobal(punto)) == lienzo) return &n;
    }
    return nullptr;
  };
  // The editor lays its drawing out once it is in front.
  diagrama::Nodo* nodo = nullptr;
  Hasta([&] { return (nodo = busca()) != nullptr; }, 5000);
  if (!nodo) ADD_FAILURE() << "el diagrama no muestra un nodo " << tag.toStdString();
  return nodo;
}

// An opening from a node of the diagram editor's drawing with that tag: `accion` is the user's
// click on the canvas point over it.
Apertura En_Nodo(const char* ventana, const char* como, const char* tag, bool modal,
                 std::function<void(sec1::frmSec1_1&, const QPoint&, ServicioUIVentanas&)> accion) {
  Apertura a;
  a.ventana = QLatin1String(ventana);
  a.abridor = QStringLiteral("frmSec1_1");
  a.como = QString::fromUtf8(como);
  a.modal = modal;
  const QString etiqueta = QLatin1String(tag);
  a.abre = [etiqueta, accion](ui::Forma& forma, ServicioUIVentanas& servicio) {
    auto* editor = qobject_cast<sec1::frmSec1_1*>(&forma);
    QPoint punto;
    if (editor && Nodo_De(*editor, etiqueta, punto)) accion(*editor, punto, servicio);
  };
  return a;
}

// A click with the right button on the process's emission to the air, and the entry of table 2.1.1
// in the menu it shows.
Apertura Seccion_211() {
  return En_Nodo("frmSec1_1Pop2_11", "clic derecho en la emisión al aire de un proceso y «Sección 2.1.1»",
                 "SalAire", false, [](sec1::frmSec1_1& editor, const QPoint& punto, ServicioUIVentanas& servicio) {
                   servicio.EligeEnMenu(0);
                   real::Clic(editor.AddFlow1->viewport(), punto, Qt::RightButton);
                 });
}

// A double click on a process's box of the diagram.
Apertura Propiedades_Proceso() {
  return En_Nodo("frmPropiedProceso", "doble clic en la caja de un proceso", "Proceso", true,
                 [](sec1::frmSec1_1& editor, const QPoint& punto, ServicioUIVentanas&) {
                   real::Doble_Clic(editor.AddFlow1->viewport(), punto);
                 });
}

}  // namespace

void Prepara(ui::Forma& forma) {
  // Tables 5.2 and 5.3 show the rows of one category and destination: those of the filled report,
  // hazardous waste to treatment, whose rows have a provider, a modality and an address.
  if (forma.Name() == u"frmSec5_2" || forma.Name() == u"frmSec5_3") {
    Marca_Opcion(forma, "optEmiTran_1");
    Marca_Opcion(forma, "optTipoEmiTra_6");
  }
}

int Fila_Guardada(const ui::FlexGrid& grid) {
  int mejor = grid.FixedRows(), llenas = -1;
  for (int f = grid.FixedRows(); f < grid.Rows(); ++f) {
    int n = 0;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) n += !grid.TextMatrix(f, c).trimmed().isEmpty();
    if (n > llenas) mejor = f, llenas = n;
  }
  return mejor;
}

const std::vector<Apertura>& Aperturas() {
  static const std::vector<Apertura> aperturas = {
      // Table 4.1.1: the general waste editor, the storage check list, the movement's transport
      // (its destination type chosen, the waste stored) and the transport's destination.
      En_Celda("frmSec4_1Pop1", "frmResSolid5", 2),
      En_Celda("frmListaMulti1", "frmResSolid5", 8),
      En_Celda("frmSec4_1BEsta5", "frmResSolid5", 11),
      En_Celda("frmSec4_1BEsta52", "frmSec4_1BEsta5", 9, Modo::DobleClic),
      // Table 4.1.2: the company's editor and the transports of a stored waste.
      En_Celda("frmSec4_1EstaPop2", "frmResSolid6", 3),
      En_Celda("frmSec4_1BEsta6", "frmResSolid6", 10),
      En_Celda("frmSec4_1BEsta62", "frmSec4_1BEsta6", 8, Modo::DobleClic),
      // The solid-waste registers: the transports of a stored waste, and the suppliers of an
      // acquired one.
      En_Celda("frmSec4_1BEsta", "frmResSolid1", 9),
      En_Celda("frmSec4_1BEsta2", "frmResSolid3", 8),
      // Table 4.2.1: the waste catalogue, the modality picker and the transfers of a stored waste.
      En_Celda("frmCatNOM052", "frmSec4_1A", 3),
      En_Celda("frmSec4_2Pop6", "frmSec4_1A", 17),
      En_Celda("frmSec4_1B", "frmSec4_1A", 20),
      En_Celda("frmSec4_1Pop2", "frmSec4_1B", 5),
      // Table 4.2.2: the wastes of a stored storehouse, and the number of an extension's letter.
      En_Boton_De_Celda("frmSec4_3P2", "frmSec4_3", 7, "cmdRP"),
      En_Celda("frmTextos1", "frmSec4_3P2", 6),
      // Table 6.1's lists; the pick lists of Sections I and II.
      En_Celda("frmLista2", "frmRuidVib1", 6),
      En_Celda("frmCombo1", "frmSec1_2", 3),
      En_Celda("frmLista1", "frmsec1_4", 1),
      En_Celda("frmSec2_11Pop1", "frmSec2_11", 5),
      En_Celda("frmSec2_2Pop1", "frmSec2_2", 5),
      En_Celda("frmSec2_2Pop2", "frmSec2_2", 7),
      En_Celda("frmSec2_2Pop3", "frmSec2_2", 14),
      En_Celda("frmSec3_21Pop4", "frmsec3_21", 3),
      En_Celda("frmSec3_21Pop5", "frmsec3_21", 7),
      En_Celda("frmListaGrid1", "frmSec4_3_Fix", 10),
      // Section V's pop-ups.
      En_Celda("frmSec5_1Pop1", "frmSec5_1", 3),
      En_Celda("frmSec5_41Pop1", "frmSec5_41", 6),
      En_Celda("frmSec5_41Pop2", "frmSec5_41", 7),
      En_Celda("frmSec5_5Pop1", "frmSec5_5", 2),
      En_Celda("frmSec5_6Pop1", "frmSec5_6", 3),
      // Tables 4.3 and 4.5.
      En_Celda("frmTabla4_3Pop", "frmTabla4_3", 2),
      En_Boton("FrmBuscar", "frmTabla4_3", "CmdBuscar"),
      En_Celda("frmTabla4_5Pop", "frmTabla4_5", 2),
      // Table 5.2's and 5.3's pop-ups, on rows of hazardous waste sent to treatment (Prepara).
      En_Celda("frmSec5_2Pop2", "frmSec5_2", 7),
      En_Celda("frmSec5_2Pop3", "frmSec5_2", 8),
      En_Celda("frmSec5_2Pop4", "frmSec5_2", 9),
      En_Celda("frmSec5_2Pop6", "frmSec5_2", 10),
      En_Celda("frmSec5_3Pop2", "frmSec5_3", 8),
      En_Celda("frmSec5_3Pop3", "frmSec5_3", 9),
      En_Celda("frmSec5_3Pop5", "frmSec5_3", 10),
      En_Celda("frmSec5_3Pop6", "frmSec5_3", 11),
      En_Celda("frmSec5_3Pop7", "frmSec5_3", 12),
      // The diagram's dialogs of a stored process.
      Seccion_211(),
      Propiedades_Proceso(),
      // Registration page 2's telephones of the establishment.
      En_Boton("frm_telMail", "frm_reg2", "cmdAgTel", 0, true),
  };
  return aperturas;
}

std::vector<const Apertura*> Otras_Aperturas_De(const QString& ventana) {
  static const std::vector<Apertura> otras = {
      // Table 4.2.1's transfers: a double click on a stored transfer's quantity shows its yearly
      // quantities.
      En_Celda("frmSec4_1Pop2", "frmSec4_1B", 2, Modo::DobleClic),
  };
  std::vector<const Apertura*> r;
  for (const Apertura& a : otras)
    if (a.ventana.compare(ventana, Qt::CaseInsensitive) == 0) r.push_back(&a);
  return r;
}

const Apertura* Apertura_De(const QString& ventana) {
  for (const Apertura& a : Aperturas())
    if (a.ventana.compare(ventana, Qt::CaseInsensitive) == 0) return &a;
  return nullptr;
}

}  // namespace zqv::pruebas
