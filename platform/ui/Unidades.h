#pragma once
// Geometry at the forms' interface is in twips and colours are Windows colour numbers
// (0x00BBGGRR, red in the low byte). Every conversion to Qt's pixels and QColor goes through here.
#include <QColor>

namespace zqv::ui {

// A twip is 1/1440 inch; the forms were laid out for 96 dots per inch, 15 twips a pixel.
constexpr int kTwipsPorPixel = 15;

constexpr int TwipsAPixeles(int twips) {
  return twips >= 0 ? (twips + kTwipsPorPixel / 2) / kTwipsPorPixel : -((-twips + kTwipsPorPixel / 2) / kTwipsPorPixel);
}
constexpr int PixelesATwips(int pixeles) { return pixeles * kTwipsPorPixel; }

inline QColor ColorWindows(long color) {
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
inline long ColorDeQt(const QColor& c) {
  return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}
// RGB(r, g, b) as the forms write colour constants.
constexpr long RGB(int r, int g, int b) { return long(r & 0xFF) | (long(g & 0xFF) << 8) | (long(b & 0xFF) << 16); }

}  // namespace zqv::ui
