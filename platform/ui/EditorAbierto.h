#pragma once
// The cell editor a user leaves open when a command comes. A click on a control that takes no focus
// (a button kept out of the mouse's focus, a picture that runs a command, the window's close box, a
// key of the window) leaves the editor open and its form's rule for an editor left unrun: the
// command read the cell's old text and still said it saved. Every command that reads or reloads a
// grid finishes the editor first, through this one step.
class QWidget;

namespace zqv::ui {

class Forma;

// Finishes the pop-ups over `forma`'s cells (Forma::Termina_Para_Comando of the windows opened from
// it), then the cell editor the user left open over a grid of `forma`: the editor loses the focus to
// the grid it lies over, as a click elsewhere takes it, so the form's own rule for an editor left
// runs first (the value goes into its cell, or the rule refuses it with its message). False when
// that rule kept the editor open: the command must stop. True when no editor was open.
bool Termina_Editor_Celda(Forma& forma);

// The same on the form that holds `control`, before the command a click on it runs; true for a
// control outside any form, or one that is itself part of a cell's editing (laid over a grid).
bool Termina_Editor_Antes_De(QWidget& control);

}  // namespace zqv::ui
