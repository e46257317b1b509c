#pragma once
// What the general cell editor shows for each grid that opens it: one row per opener form and
// column (panel, list and its vocabulary, sizes, caption, reader, focus), the other codes that a
// click in the management list opens the other box for, the list positions that follow that box,
// and which cells are read back into a list when the editor opens. Openers are told apart by the
// form name they leave in the exchange buffer, compared exactly.
#include <QList>
#include <QString>
#include <QStringList>

namespace zqv::emergentes {

enum class Panel { Generador, Areas, Manejo, Unidad, Autorizacion };

// The vocabulary the panel's list is filled with.
enum class Vocabulario {
  Ninguno,
  Areas_Fijas,
  Areas_Catalogo,
  Almacenamientos,
  Tipos_Residuo,
  Residuos_Por_Tipo,  // of the waste type in the cell left of the edited one
  Unidades_Masa,
  Manejo_Fijo,
  Frecuencias,
  Modalidades_Destino,
  Subtipos_Por_Tipo,    // of the waste type two cells left
  Subtipos_Por_Residuo  // of the residue one cell left
};

// How the panel's list is resized before the editor is sized from it.
enum class AjusteLista { Ninguno, Mas900, Alto2800, Menos500 };

// What copies the cell's current value into the panel.
enum class Lector { Ninguno, Generador, Areas, Unidad_Manejo, Manejo_Compuesto, Autorizacion };

// The control that takes the focus once the editor is on screen; Primero: the first one in
// tab order, as for a form that sets none.
enum class Foco { Primero, txtNRG1, lvwArea, lvwUnidad, lvwManejo, txtCol19 };

struct FilaDespacho {
  QStringList formas;
  int columna = 0;
  Panel panel = Panel::Unidad;
  Vocabulario vocabulario = Vocabulario::Ninguno;
  AjusteLista ajusteLista = AjusteLista::Ninguno;
  // Added to the panel's (or list's) size to size the editor.
  int masAncho = 0;
  int masAlto = 0;
  // The caption of the other box's label; empty keeps the design caption.
  QString leyenda;
  Lector lector = Lector::Ninguno;
  // Shown before the reader runs, so that its message appears over the editor.
  bool muestraAntesDeLeer = false;
  Foco foco = Foco::Primero;
};

// The row of that opener and column; nullptr when none (the editor then opens empty).
const FilaDespacho* Fila_Despacho(const QString& formaOrigen, int columna);
// Every row, in the order the openers are tested.
const QList<FilaDespacho>& Tabla_Despacho();

// The design caption of both other boxes' labels.
inline const QString kLeyendaOtraArea = QStringLiteral("Otra área de generación");
// The caption a table 4.1.1 residue cell gives the other box as it is read.
inline const QString kLeyendaOtroResiduo = QStringLiteral("Otro Residuo");

// The codes of the management list whose click enables the other box, at that opener and
// grid column (the grid's own column: 15 for the frequencies of its column 15).
QStringList Codigos_Otro_Clic(const QString& formaOrigen, int columna);
// Positions (from 1) of the management list whose selection follows the other box's text.
QList<int> Posiciones_Otro_Manejo(const QString& formaOrigen);

// Where a cell's codes are selected when the editor opens over it.
enum class Preseleccion { Ninguna, Unidad, Manejo };
// The single-list and subtype cells of the record and section forms, by the grid's column.
Preseleccion Preseleccion_Unidad_Manejo(const QString& formaOrigen, int columna);
// The management cells of the pop-up grids, by the column the panel was opened for.
bool Preselecciona_Manejo_Compuesto(const QString& formaOrigen, int columna);

// One piece of a list cell as the preselection reads it.
struct PiezaPreseleccion {
  QString codigo;
  QString libre;           // the free text after the code's colon, trimmed
  bool sinManejo = false;  // a bracketed piece without its "Manejo:" label: nothing to select
  bool operator==(const PiezaPreseleccion&) const = default;
};
// Splits a cell at its commas into codes with their free texts. With `desenvuelveManejo`, a
// bracketed piece "[Manejo: O:fugas]" gives its inner code and text, commas inside included.
QList<PiezaPreseleccion> Piezas_Preseleccion(const QString& texto, bool desenvuelveManejo);

}  // namespace zqv::emergentes
