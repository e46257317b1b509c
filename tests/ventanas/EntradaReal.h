#pragma once
// A user's mouse and keyboard, for the real-window tests: the pointer moves, the buttons and keys
// go down and up in the X server itself (the XTEST extension), which hands the program what it
// hands for a person's hand: the focus and the activation a press moves, the enter and leave of
// the pointer, the double click the program's own clock finds, the release that follows a press.
// Qt's synthetic events skip all of that; the faults that live in what a real click does to the
// focus are seen only here.
//
// Each step waits for the X server to have taken the input (XSync on the tests' own connection),
// then for the program to have handled what came of it (Sincroniza): never a fixed time. Points
// are in the coordinates of the widget named.
#include <QPoint>
#include <QString>
#include <Qt>

class QComboBox;
class QWidget;

namespace zqv::ui {
class FlexGrid;
}

namespace zqv::pruebas::real {

// Whether input can be sent: an X server with the XTEST extension on the DISPLAY the program uses;
// otherwise why not.
QString Falta();

// The pointer moved onto a point of `w`, as a hand moves it (no button down).
void Mueve(QWidget* w, const QPoint& punto);
// A click of `boton` at a point of `w` (its centre): the pointer is moved there, the button goes
// down, the program handles the press, the button comes up. A failure is recorded when some other
// widget lies at that point, over `w`, where the click would land instead.
void Clic(QWidget* w, const QPoint& punto, Qt::MouseButton boton = Qt::LeftButton);
void Clic(QWidget* w);
// A double click at a point of `w`. The program handles the first click whole before the second
// press comes, as it does for a user slower than it; the second press still counts as the double
// click however long a busy machine took over the first.
void Doble_Clic(QWidget* w, const QPoint& punto);
void Doble_Clic(QWidget* w);
// The mouse button a click holds down comes up now: for a press that opened a modal window, whose
// event loop runs before the click's own release would come (the user's hand lets go while the
// window is up).
void Suelta_Boton();
// A drop-down box's arrow clicked, as a hand drops its list down: the middle of a box laid over a
// cell is where the cell was clicked, and a second click there so soon would be a double click.
void Despliega(QComboBox* caja);
// Entry `i` of a drop-down box chosen as a user chooses it: the list dropped by its arrow, then the
// entry's row clicked. False when the list did not drop, or closed without the entry chosen.
bool Elige(QComboBox& caja, int i);
// A drag with the left button from one point of `w` to another, the pointer passing through a few
// points between as a hand moves it.
void Arrastra(QWidget* w, const QPoint& desde, const QPoint& hasta);
// Whether a user sees `w` to click it: shown, enabled, and what the screen shows at its centre is
// `w` or a part of it (not a picture in front of it, not a part of its window scrolled away).
bool A_La_Vista(const QWidget* w);

// The centre of a cell of `grid` as it lies now, scrolled into view first (as a user scrolls it)
// when it is not; in `grid`'s coordinates.
QPoint Centro_Celda(ui::FlexGrid& grid, int fila, int columna);
// A click, or a double click, on a grid's cell, at its centre; the cell is not made current before
// by any other way than the click itself.
void Clic_Celda(ui::FlexGrid& grid, int fila, int columna);
void Doble_Clic_Celda(ui::FlexGrid& grid, int fila, int columna);

// The paste of the context menu of the box (or of the edit field of a combo box) `w`: a right
// click on its centre, then a click on the menu's paste, known by the paste shortcut it shows. A
// failure is recorded when no menu with a paste opens.
void Pega_Con_Menu(QWidget* w);

// A key (Qt::Key_Return, Qt::Key_Tab, Qt::Key_F4, Qt::Key_V ...) pressed and released with the
// modifiers held down, in the window that has the keyboard focus.
void Tecla(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The window system's closing of the window that holds `w`, as the close box of its title bar asks
// for it (WM_DELETE_WINDOW); the program handles it as a closing it did not start.
void Cierra_Ventana(QWidget* w);
// Text typed key by key, each handled by the program before the next goes down; Shift where the
// keyboard's layout asks for it. A character the layout lacks is typed through a spare key bound
// to it for that key only.
void Escribe(const QString& texto);

}  // namespace zqv::pruebas::real
