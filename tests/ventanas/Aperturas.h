#pragma once
// What each window of the program opens, as its user opens it: the windows that are not opened
// from the section menu (pop-up grids, the transfers window, pickers and check lists, the
// diagram's dialogs, the telephones dialog) with the window they are opened from and the user's
// steps there, on a stored row of the opener (a click on its cell and Enter or a double click, a
// click on a button, or steps of their own). The walks of the real-window suite open every window
// through it, so that each reaches the windows nobody opens from the menu.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zqv::ui {
class FlexGrid;
class Forma;
}  // namespace zqv::ui

namespace zqv::pruebas {

class ServicioUIVentanas;

struct Apertura {
  // The window opened (its form name) and the window it is opened from.
  QString ventana;
  QString abridor;
  // How the user opens it, for a failure message ("Enter en la columna 20").
  QString como;
  // The user's steps on the opener, shown in front; the window they open is found by its name.
  std::function<void(ui::Forma& abridor, ServicioUIVentanas& servicio)> abre;
  // The window is modal: it is open only while the steps that opened it run.
  bool modal = false;
};

// What the user does first on an opener whose grid shows no row to open from until then (the
// category and destination of table 5.2 or 5.3 ticked), once it is open; nothing for the other
// windows.
void Prepara(ui::Forma& forma);

// Every opening of the registry, each window once (the way its user meets it first).
const std::vector<Apertura>& Aperturas();
// The opening of `ventana`; null for a window opened from the section menu.
const Apertura* Apertura_De(const QString& ventana);
// The other openings of `ventana` that show a panel of it the registry's opening does not (a
// pop-up editor opened from another column of its opener): the walks that follow what is typed
// in it open it these ways too.
std::vector<const Apertura*> Otras_Aperturas_De(const QString& ventana);

// The row of a grid that shows the most of a stored row: a group's blank head row or a separator
// is not one.
int Fila_Guardada(const ui::FlexGrid& grid);

}  // namespace zqv::pruebas
