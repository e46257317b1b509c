#include <gtest/gtest.h>

#include "core/LugarEmergente.h"

inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << '(' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

namespace zqv::core {
namespace {

// A frame area of 1000 × 600 holding a form of 700 × 440 at its top-left corner, whose grid cell
// (80 × 20) lies at (100, y) and whose row of command buttons lies at y 400..425 under the grid.
const QRect kMarco(0, 0, 1000, 600);
const QRect kForma(0, 0, 700, 440);
const QList<QRect> kBotones = {QRect(90, 400, 90, 26), QRect(300, 400, 90, 26)};

LugarCelda Celda_En(int y, QList<QRect> botones = kBotones, QRect forma = kForma) {
  return {QRect(100, y, 80, 20), kMarco, forma, std::move(botones)};
}

TEST(LugarEmergente, BajoLaCeldaOArribaDentroDeSuFormaSinTaparLosBotones) {
  struct Caso {
    const char* que;
    LugarCelda lugar;
    QSize tam;
    QRect esperado;
  };
  const Caso casos[] = {
      {"first row: under the cell", Celda_En(100), {200, 150}, {100, 120, 200, 150}},
      // Under the cell it would cover the buttons (it may reach y 399): above it.
      {"last row in sight: above the cell", Celda_En(360), {200, 150}, {100, 210, 200, 150}},
      {"fits exactly down to the buttons", Celda_En(229), {200, 150}, {100, 249, 200, 150}},
      // With the buttons aside it would still run off the form below: above it, inside the form.
      {"buttons aside", Celda_En(360, {QRect(600, 400, 90, 26)}), {200, 150}, {100, 210, 200, 150}},
      // A form too low for it on either side: under the cell, over the frame beneath the form.
      {"form too low", Celda_En(100, {}, QRect(0, 0, 700, 200)), {200, 150}, {100, 120, 200, 150}},
      // Too wide for the form: the frame gives the room.
      {"wider than the form", Celda_En(100), {800, 100}, {100, 120, 800, 100}},
      // Neither side spares the buttons, in the form or the frame: under the cell while it fits.
      {"no side clear",
       {QRect(100, 100, 80, 20), kMarco, kForma, {QRect(90, 20, 90, 26), QRect(90, 200, 90, 26)}},
       {200, 150},
       {100, 120, 200, 150}},
      // Too tall for either side: the side with more room, pulled into the frame.
      {"taller than both sides", Celda_En(100, {}), {200, 560}, {100, 40, 200, 560}},
      // The right edge of the form, then of the frame, moves it left; never wider than the frame.
      {"at the form's right edge",
       {QRect(600, 100, 80, 20), kMarco, kForma, {}},
       {300, 100},
       {400, 120, 300, 100}},
      {"at the frame's right edge",
       {QRect(900, 100, 80, 20), kMarco, {}, {}},
       {300, 100},
       {700, 120, 300, 100}},
      {"wider than the frame", Celda_En(100, {}, {}), {1400, 100}, {0, 120, 1000, 100}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Lugar_Junto_A_Celda(c.tam, c.lugar), c.esperado) << c.que;
}

TEST(LugarEmergente, AltoLibreEsElMayorLadoSinBotonesDentroDeLaFormaSiAlcanza) {
  // Under the first row 280 pixels reach the buttons; above it, 100 reach the form's top.
  EXPECT_EQ(Alto_Libre_Junto_A_Celda(Celda_En(100), 200), 280);
  // Under the last row only 20 pixels; above it the 360 up to the top.
  EXPECT_EQ(Alto_Libre_Junto_A_Celda(Celda_En(360), 200), 360);
  // A narrow pop-up passes beside a button, down to the form's bottom edge.
  const LugarCelda arriba = Celda_En(50, {QRect(200, 300, 90, 26)});
  EXPECT_EQ(Alto_Libre_Junto_A_Celda(arriba, 200), 230);
  EXPECT_EQ(Alto_Libre_Junto_A_Celda(arriba, 60), 439 - 69);
  // A form with less room than the least the pop-up needs: the frame's room counts.
  const LugarCelda baja = Celda_En(100, {}, QRect(0, 0, 700, 200));
  EXPECT_EQ(Alto_Libre_Junto_A_Celda(baja, 200, 50), 100);
  EXPECT_EQ(Alto_Libre_Junto_A_Celda(baja, 200, 120), 599 - 119);
}

}  // namespace
}  // namespace zqv::core
