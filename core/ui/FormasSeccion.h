#pragma once
// The look and life cycle the section forms share: placement beside the section menu inside the
// main frame, the state colours, the standard button pictures, and the menu entries that are
// disabled while a section form is open. The cell colours live in the global report state.
#include <QWidget>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class FlexGrid;
class Image;
class Label;
}  // namespace zqv::ui

namespace zqv::core {

// What these routines need of the section menu window. The menu registers itself when it loads
// and withdraws when it unloads; while none is registered the menu counts as 0 twips wide and
// Habilita_Secciones_Menu has nothing to set.
class MenuSecciones {
 public:
  virtual ~MenuSecciones();
  // The menu window's width, in twips.
  virtual int Ancho_Menu() const = 0;
  // The number of entries (pictures) of the menu.
  virtual int Numero_Entradas() const = 0;
  // Picture and caption of entry i; nullptr where the menu has none.
  virtual ui::Image* imgSeccion(int i) = 0;
  virtual ui::Label* lblSeccion(int i) = 0;
};
void Registra_Menu_Secciones(MenuSecciones* menu);
MenuSecciones* Menu_Secciones();

// The four cell colours back to their defaults, then, only when cfrg lies in the application
// folder itself, each overridden by its [ADMINISTRADOR] key where that key gives a value.
void Carga_Colores_Celdas();

// Places a section form at the top of the main frame's area, just right of the section menu,
// gives it the state colours when `bColores`, and shows it modeless.
void Muestra_Forma_Seccion(ui::Forma& forma, bool bColores);
// The Left, in twips, at which section forms open: just right of the section menu.
int Izquierda_Seccion();
// A shown frame child that reaches past the frame's right edge, or was moved over the section
// menu to fit, goes back beside the menu and narrows to the room left there: the controls that
// span it narrow, the ones at its right edge move in.
void Cabe_Junto_Al_Menu(ui::Forma& forma);

// Registers `nombre` for a section table window, one at a time: a new one is placed and shown as
// the section forms are, in the state look for a state report; an open one is shown again.
template <class F>
void Registra_Forma_Seccion(const QString& nombre) {
  Registra_Forma(nombre, [nombre]() -> ui::Forma* {
    if (ui::Forma* abierta = ui::Forms::Busca(nombre)) return abierta;
    auto* forma = new F();
    forma->SetLiberarAlDescargar(true);
    Muestra_Forma_Seccion(*forma, Vista_Estatal());
    return forma;
  });
}

// The state colours on every grid, text box, combo, list, check box and grid frame of a window.
void Aplica_Colores_Forma(QWidget& forma);
// The cfrg grid colours (only when cfrg lies in the application folder itself).
void Aplica_Colores_Grid(ui::FlexGrid& grid);
// Cell colours on every text box, combo box, list box and check box of a window.
void Colorea_Controles_Forma(QWidget& forma);
// Cell colours on one control (text box, combo, list, check box; any other widget's palette).
void Colorea_Control(QWidget& control);

// The form's icon from `iconoRecurso` (0 keeps it), and the standard command buttons, found by
// name without regard to case, their pictures.
void Configura_Botones_Forma(ui::Forma& forma, int iconoRecurso);
// The bitmap resource of a standard button name, 0 for other names.
int Recurso_Boton_Estandar(const QString& nombreBoton);

// (true, -1) enables every menu entry without frame; (false, k) disables all but entry k, which
// stays enabled and framed. Either way the captions of the Section IV tables follow whether
// those tables apply to the open report.
void Habilita_Secciones_Menu(bool bHabilita, int indice);

// The first loaded window, in load order, that the user must close before leaving the open
// sections: one that shows and is not named in `propias` (names in lower case). A window that is
// loaded but hidden (a pick list closed to be used again, a dialog left behind by its caller) is
// passed over: the user can neither see it nor close it, and leaving unloads it with the rest.
ui::Forma* Ventana_Que_Impide_Salir(const QStringList& propias);

// `emergente` (a picker or a browser that serves one window's cells) is unloaded once `dueno` is:
// left loaded past the window it served, it would stand where the user can neither use nor close
// it. A later call binds it to its new owner instead.
void Descarga_Con(ui::Forma& emergente, ui::Forma& dueno);

// Centres a dialog or tool window over the main frame while the frame is shown, otherwise on
// the screen.
void Centra_Forma(ui::Forma& forma);
// A shown window of its own moves, whole on its screen, to where it covers nothing of `cubrir`
// (screen pixels): beside it, else above or below it. Where the screen has no such room, it goes
// above `cubrir` and is shortened to end there, so that what `cubrir` holds stays in reach.
void Coloca_Sin_Cubrir(ui::Forma& forma, const QRect& cubrir);

// A frame child laid out wider than the frame's area narrows to it, so that it opens whole:
// `estirables` (the controls that span the form: titles, the grid, which scrolls) narrow by as
// much, and `alBorde` (controls kept at the right edge) move left by as much. A form that fits,
// or one built while the frame is not shown, is left as laid out.
void Estrecha_Al_Marco(ui::Forma& forma, std::initializer_list<QWidget*> estirables,
                       std::initializer_list<QWidget*> alBorde = {});

}  // namespace zqv::core
