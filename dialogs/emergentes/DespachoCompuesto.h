#pragma once
// What the composite-cell editor shows for each grid that opens it: by entry point, opener form
// (the name left in the exchange buffer, compared exactly) and the grid's current column, which
// panel, which reader, which captions and which box takes the focus; and, for the openers whose
// name and second field fill two neighbouring columns, that pair with the second field's label.
#include <QList>
#include <QString>
#include <optional>

namespace zqv::emergentes {

// The editor's entry points; each opener always calls the same one.
enum class EntradaCompuesta { PopupNow, PopupNow2, PopupNow3, PopupNow52, PopupNow6 };

enum class PanelCompuesto {
  Transferencia,  // quantity, unit and frequency grid
  Cantidades,     // quantity and unit grid
  Nombre,         // name and a second field
  Domicilio       // full postal address
};

// Which reader fills the name panel.
enum class LectorNombre { Ninguno, Ubicacion, Autorizacion, Direccion };

// The captions the name panel is given once shown.
enum class TitulosNombre {
  Diseno,        // as designed (origin establishment), or as the titling left them
  Autorizacion,  // no frame caption, "Nombre" and "Autorización"
};

struct FilaCompuesta {
  EntradaCompuesta entrada;
  QString forma;  // empty: any opener of that entry point
  QList<int> columnas;
  PanelCompuesto panel;
  LectorNombre lector = LectorNombre::Ninguno;
  // The titling of the name panel runs with this column (0: none, -1: the current column).
  int titulo = 0;
  TitulosNombre titulos = TitulosNombre::Diseno;
  // The name pair is read once the panel is on screen, so that opening rewrites it.
  bool leeDespuesDeMostrar = false;
};

// The row for that entry point, opener and column; nullptr when the editor has nothing to show.
const FilaCompuesta* Fila_Compuesta(EntradaCompuesta entrada, const QString& formaOrigen, int columna);
// Every row.
const QList<FilaCompuesta>& Filas_Compuestas();

// The two columns of an opener's row that hold a name and its second field, one piece each.
struct ParNombre {
  int columnaNombre;
  int columnaSegunda;
  QString etiquetaSegunda;  // "Autorización" or "Dirección"
};
// nullopt for an opener whose name shares one cell with its location.
std::optional<ParNombre> Par_Nombre(const QString& formaOrigen);

// The key filter kinds of the name boxes for an opener; -1 for no filter.
int Filtro_Nombre(const QString& formaOrigen, int indiceCaja);

// The openers whose quantity grid reacts to keys and double clicks.
bool Abre_Editores_Cantidades(const QString& formaOrigen);

}  // namespace zqv::emergentes
