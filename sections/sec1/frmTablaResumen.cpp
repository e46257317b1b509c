/*
 * Shows the processes of the open report in a grid, with a group row above those of each diagram.
 * Loading the form lays out two heading rows first and then reads DESCPRO in diagram order, adding
 * rows to the grid as the records come. One table of columns drives both steps: it gives the
 * heading texts, the database field behind each mark and the widths, so a column's place there is
 * its place in the grid. Resizing the form only stretches the grid and the frame around it.
 */
#include "sections/sec1/frmTablaResumen.h"

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/ValoresCampo.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"

namespace zqv::sec1 {

namespace {

constexpr int kCentrado = 4;

// grupo goes to heading row 0 and encabezado to row 1. Neighbours with the same grupo, like
// "Entrada" in columns 2 to 4, are joined by the grid into one cell, so the columns of a group
// must stay side by side. campo is looked up from column 2 on; the first two columns are filled by
// field names written out in Llena_Tabla_Resumen.
struct Columna {
  const char* grupo;
  const char* encabezado;
  const char* campo;
  int ancho;  // 0: the grid's default
};

const Columna kColumnas[12] = {
    {"No. del Diagrama", "No. del Diagrama", "depro_subn", 690},
    {"Nombre del equipo, maquinaria, actividad y operación unitaria",
     "Nombre del equipo, maquinaria, actividad y operación unitaria", "depro_nomb", 2370},
    {"Entrada", "Entrada de insumo", "depro_mapr", 720},
    {"Entrada", "Consumo de combustible", "depro_comb", 0},
    {"Entrada", "Uso de agua", "depro_agua", 570},
    {"Salida", "Emisión al aire", "depro_aire", 645},
    {"Salida", "Descarga de agua residual", "depro_ares", 720},
    {"Salida", "Generación de residuos peligrosos", "depro_rpel", 0},
    {"Salida", "Generación de residuos sólidos/Manejo Especial", "depro_rsol", 1200},
    {"Salida", "Perdida de energía", "depro_ener", 720},
    {"Transferencia", "Total", "depro_trat", 0},
    {"Transferencia", "Parcial", "depro_trap", 0},
};

}  // namespace

frmTablaResumen::frmTablaResumen() : Forma(QStringLiteral("frmTablaResumen"), true) {
  SetCaption(QStringLiteral("1.1 Operación y funcionamiento        -Tabla resumen -"));
  Move(0, 0, 13200, 7200);
  lblTitulo = new ui::Label(this, QStringLiteral("lblTitulo"), QStringLiteral("Tabla resumen"));
  QFont f = lblTitulo->font();
  f.setBold(true);
  lblTitulo->setFont(f);
  lblTitulo->Move(240, 120, 4000, 300);
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"));
  Combo1->Move(240, 480, 1200, 315);
  Combo1->SetVisible(false);
  shpMarcoGrid = new ui::Shape(this, QStringLiteral("shpMarcoGrid"));
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->SetLeft(240);
  mshGrid->SetTop(540);
}

// The headings must come first: they leave the grid with three rows, two of them fixed, and
// Llena_Tabla_Resumen writes its first row into the third.
void frmTablaResumen::Form_Load() {
  core::Muestra_Forma_Seccion(*this, false);
  core::Aplica_Colores_Forma(*this);
  Encabezados_De_Grid();
  Llena_Tabla_Resumen();
}

void frmTablaResumen::Encabezados_De_Grid() {
  // A step the grid refuses is passed over: the headings that can be laid out still are.
  auto intenta = [](auto&& paso) {
    try {
      paso();
    } catch (...) {
    }
  };
  intenta([&] { mshGrid->SetCols(12); });
  intenta([&] { mshGrid->SetRows(3); });
  intenta([&] { mshGrid->SetFixedRows(2); });
  intenta([&] { mshGrid->SetFixedCols(1); });
  intenta([&] { mshGrid->SetMergeCells(ui::FlexGrid::flexMergeFree); });
  for (int c = 0; c < 12; ++c) {
    intenta([&] { mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kColumnas[c].grupo)); });
    intenta([&] { mshGrid->SetTextMatrix(1, c, QString::fromUtf8(kColumnas[c].encabezado)); });
    // The first two columns carry the same text in both heading rows, so merging by column turns
    // each pair into one tall cell.
    if (c < 2) intenta([&] { mshGrid->SetMergeCol(c, true); });
    intenta([&] { mshGrid->SetFixedAlignment(c, kCentrado); });
  }
  intenta([&] { mshGrid->SetMergeRow(0, true); });
  intenta([&] { mshGrid->SetMergeRow(1, true); });
  intenta([&] { mshGrid->SetWordWrap(true); });
  intenta([&] { mshGrid->SetRowHeight(0, Combo1->Height()); });
  intenta([&] { mshGrid->SetRowHeight(1, Combo1->Height() * 3); });
  intenta([&] { mshGrid->SetRedraw(true); });
}

void frmTablaResumen::Llena_Tabla_Resumen() {
  const core::LlenadoEntero llenado(*this);
  db::Database& base = core::G().gdbBase;
  const QString clave = core::G().gsReporte[0];
  // The order by depro_diag is what keeps the groups whole. A new group is recognised only by
  // comparing a record with the one before it, so unordered records would repeat a diagram's group
  // row.
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT * FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY depro_diag, depro_subn"),
      {clave}, db::dbOpenSnapshot);
  mshGrid->SetMergeCells(ui::FlexGrid::flexMergeRestrictRows);
  bool primero = true;
  QVariant diagramaAnterior;
  // Tells "no record read yet" apart from a record whose diagram is Null, so the first process
  // opens a group even when it has no diagram.
  bool hayAnterior = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The first record uses the blank row the headings left. With 3 rows, the first group row is
    // row 2, the grid grows to 4 and the process goes to row 3; a second process of that diagram
    // grows it to 5 and takes row 4. With no records the blank row remains.
    if (!primero) mshGrid->SetRows(mshGrid->Rows() + 1);
    primero = false;
    const QVariant diagrama = rs[QStringLiteral("depro_diag")];
    if (!hayAnterior || diagrama != diagramaAnterior) {
      const QString sql =
          QStringLiteral("SELECT diag_clve, diag_num, diag_nomb FROM DIAGRAMA WHERE diag_clve_sis = ?");
      const QString valor = core::Texto_O_Vacio(diagrama);
      // A process without a diagram gets a group row of its own with nothing to name it.
      const QString nombre = valor.isEmpty() ? QString()
                                             : core::Busca_Valor(base, sql, QStringLiteral("diag_clve"),
                                                                 valor, QStringLiteral("diag_nomb"), {clave});
      const QString numero = valor.isEmpty() ? QString()
                                             : core::Busca_Valor(base, sql, QStringLiteral("diag_clve"),
                                                                 valor, QStringLiteral("diag_num"), {clave});
      const int fila = mshGrid->Rows() - 1;
      // The same text is written in columns 1 to 11 so that the row merge shows it as a single
      // cell. Column 0, the process number, stays empty in a group row.
      for (int c = 1; c < 12; ++c) mshGrid->SetTextMatrix(fila, c, numero + QStringLiteral(" -- ") + nombre);
      mshGrid->SetMergeRow(fila, true);
      mshGrid->SetRow(fila);
      mshGrid->SetCol(1);
      mshGrid->SetCellAlignment(kCentrado);
      mshGrid->SetCellFontBold(true);
      mshGrid->SetRows(mshGrid->Rows() + 1);
      diagramaAnterior = diagrama;
      hayAnterior = true;
    }
    const int fila = mshGrid->Rows() - 1;
    mshGrid->SetTextMatrix(fila, 0, core::Texto_O_Vacio(rs[QStringLiteral("depro_subn")]));
    mshGrid->SetTextMatrix(fila, 1, core::Texto_O_Vacio(rs[QStringLiteral("depro_nomb")]));
    // Only the exact text "SI" gives an "X"; Null, an empty text or any other value leaves the
    // cell blank.
    for (int c = 2; c < 12; ++c)
      mshGrid->SetTextMatrix(fila, c,
                             core::Texto_O_Vacio(rs[QLatin1String(kColumnas[c].campo)]) == QLatin1String("SI")
                                 ? QStringLiteral("X")
                                 : QString());
  }
  for (int c = 2; c < 12; ++c) mshGrid->SetColAlignment(c, kCentrado);
  for (int c = 0; c < 12; ++c)
    if (kColumnas[c].ancho > 0) mshGrid->SetColWidth(c, kColumnas[c].ancho);
  rs.Close();
}

void frmTablaResumen::Form_Resize() {
  Combo1->SetVisible(false);
  // A form smaller than the margins (minimized) keeps the grid as it was.
  const int ancho = Width() - 500;
  const int alto = Height() - 1300;
  if (ancho <= 0 || alto <= 0) return;
  mshGrid->SetWidth(ancho);
  mshGrid->SetHeight(alto);
  // The frame stands out 100 units on every side of the grid: its corner moves back by 100 and its
  // size grows by 200.
  shpMarcoGrid->Move(mshGrid->Left() - 100, mshGrid->Top() - 100, ancho + 200, alto + 200);
}

void frmTablaResumen::Form_Unload(int& /*Cancel*/) { core::Habilita_Secciones_Menu(true, -1); }

}  // namespace zqv::sec1
