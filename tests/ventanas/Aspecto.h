#pragma once
#include <QRgb>

class QWidget;

namespace zqv::pruebas {

// The colour that covers most of a widget as drawn now, its border left out: a box's background,
// as the user sees it.
QRgb Fondo(QWidget& w);

}  // namespace zqv::pruebas
