#pragma once
// The keystroke table every quantity column is held to: the keys typed through the real grid,
// the text the cell then holds, what the save stores and the message the user is shown.
//
// Keys after a refusal are not typed (the message box takes them); an editor still open after
// the keys is left with Escape, which keeps what it wrote; then the form's save runs, every
// question answered with its default button.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/Tecleo.h"

namespace zqv::pruebas {

struct CasoCantidad {
  const char* teclas;
  const char* celda;     // the cell's text once the keys are typed
  const char* guardado;  // the stored quantity after the save; "" when no row is stored
  const char* mensaje;   // part of a message shown while typing or saving; "" when none
};

inline void PrintTo(const CasoCantidad& c, std::ostream* os) { *os << '"' << c.teclas << '"'; }

// "⏎" is Enter. Every quantity column meets these cases. A refused letter never goes in: the cell
// keeps what was typed before it. Any other refused key stays in the cell with what was typed
// before it, so the save refuses the whole text rather than store another number.
inline const CasoCantidad kCasosCantidad[] = {
    {"1.5⏎", "1.5", "1.5", ""},
    {"7,500⏎", "7500", "7500", ""},
    {"1,5⏎", "1,5", "", "coma solo separa miles"},
    {"x5", "", "", "solo admite números"},
    {"1..5", "1..", "", "ya tiene un punto"},
    {"12.5.3", "12.5.", "", "ya tiene un punto"},
    {"1e3", "1", "1", "solo admite números"},
    {"-3", "-", "", "negativa"},
    {"12345678901234567890", "1234567890123456", "", "15 cifras"},
    // A blank quantity is asked about (the row is incomplete), never stored as 0.
    {"⏎", "", "", "renglones incompletos"},
};

// The table with some of its cases replaced, matched by their keys: for a column that also takes
// codes ("ND"), keeps its text as typed, or may stay blank.
inline std::vector<CasoCantidad> Casos_Cantidad_Con(std::initializer_list<CasoCantidad> propios) {
  std::vector<CasoCantidad> casos;
  for (CasoCantidad caso : kCasosCantidad) {
    for (const CasoCantidad& p : propios)
      if (QString::fromUtf8(p.teclas) == QString::fromUtf8(caso.teclas)) caso = p;
    casos.push_back(caso);
  }
  return casos;
}

// What one table's test supplies.
struct ColumnaCantidad {
  ui::FlexGrid* grid = nullptr;
  int fila = 0;
  int col = 0;
  // Leaves any editor still open after the keys.
  std::function<void()> cierra_editor;
  // Runs the form's save.
  std::function<void()> guarda;
  // The stored quantities, one per stored row.
  std::function<QStringList()> guardado;
};

// Types the case into the column and checks the cell, the stored value and the messages.
inline void Verifica_Caso_Cantidad(ServicioUIGuionado& servicio, const ColumnaCantidad& c,
                                   const CasoCantidad& caso) {
  servicio.ToleraMensajes(true);
  const size_t antes = servicio.Mensajes().size();
  Teclea_En_Celda(servicio, *c.grid, c.fila, c.col, QString::fromUtf8(caso.teclas));
  if (c.cierra_editor) c.cierra_editor();
  EXPECT_EQ(c.grid->TextMatrix(c.fila, c.col).trimmed(), QString::fromUtf8(caso.celda));
  c.guarda();
  const QStringList guardado = c.guardado();
  if (*caso.guardado)
    EXPECT_EQ(guardado, QStringList{QString::fromUtf8(caso.guardado)});
  else
    EXPECT_TRUE(guardado.isEmpty()) << guardado.join(u',').toStdString();
  QStringList mensajes;
  for (size_t i = antes; i < servicio.Mensajes().size(); ++i)
    mensajes << servicio.Mensajes()[i].texto + QStringLiteral(" [") + servicio.Mensajes()[i].titulo + u']';
  if (*caso.mensaje)
    EXPECT_TRUE(mensajes.join(u'|').contains(QString::fromUtf8(caso.mensaje)))
        << mensajes.join(u'|').toStdString();
  else
    EXPECT_FALSE(mensajes.join(u'|').contains(QStringLiteral("No se puede guardar")) ||
                 mensajes.join(u'|').contains(QStringLiteral("Verifique la cantidad")))
        << mensajes.join(u'|').toStdString();
}

// One editor case: the keys typed at a cell, its text then and part of the message they raised.
struct CasoTecla {
  int col;
  const char* teclas;
  const char* celda;
  const char* mensaje;  // "" when none
};

// Types each case at (fila, case's column), the cell emptied first, leaves an editor still open
// with `cierra`, and checks the cell's text and the messages.
inline void Verifica_Teclas(ServicioUIGuionado& servicio, ui::FlexGrid& grid, int fila,
                            const std::vector<CasoTecla>& casos, const std::function<void()>& cierra) {
  servicio.ToleraMensajes(true);
  for (const CasoTecla& c : casos) {
    SCOPED_TRACE(c.teclas);
    grid.SetTextMatrix(fila, c.col, QString());
    const Tecleo t = Teclea_En_Celda(servicio, grid, fila, c.col, QString::fromUtf8(c.teclas));
    if (cierra) cierra();
    EXPECT_EQ(grid.TextMatrix(fila, c.col), QString::fromUtf8(c.celda));
    EXPECT_TRUE(*c.mensaje ? t.mensajes.contains(QString::fromUtf8(c.mensaje)) : t.mensajes.isEmpty())
        << t.mensajes.toStdString();
  }
}

}  // namespace zqv::pruebas
