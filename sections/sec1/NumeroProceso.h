#pragma once
// The key rule of a process's number box, wherever the diagram lets it be typed (the drawing's
// panel and the process's properties).
namespace zqv::ui {
class TextBox;
}

namespace zqv::sec1 {

// For the box's KeyPress: figures and the decimal point only; a point that would lead the number
// or be its second is refused (KeyAscii 0) with its reason, the box left as it was.
void Filtra_Tecla_Numero_Proceso(const ui::TextBox& caja, int& KeyAscii);

}  // namespace zqv::sec1
