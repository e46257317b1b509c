/*
 * Checks when the reload of a grid after a save is run and when it is skipped. Each case fills a
 * grid, has the load record take note of it, performs one action and then asks for a reload whose
 * fill only counts its calls. Reading cells, moving around the grid and running a query leave the
 * reload unnecessary. A write to the grid or to the database makes it necessary, even one that
 * leaves the same content behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/ui/RecargaTrasGuardar.h"
#include "platform/db/Database.h"
#include "platform/ui/FlexGrid.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::pruebas {
namespace {

// A grid filled as a load fills it, and what happens between that load and a save.
struct CasoRecarga {
  const char* nombre;
  // The path is passed besides the open database so that a case can write through a connection of
  // its own.
  std::function<void(ui::FlexGrid&, db::Database&, const QString& ruta)> entre;
  bool recarga;
};

// GoogleTest calls this to show a failing case by name instead of by its raw bytes. The names
// contain blanks, which test names may not, so the suite keeps the default numbering.
void PrintTo(const CasoRecarga& c, std::ostream* os) { *os << c.nombre; }

// The row belongs to the key 'otro' and the grid never reads it: a write counts whether or not it
// touches what is shown.
void Escribe(db::Database& base) {
  base.Execute(QStringLiteral("INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb) VALUES ('otro', 1, 'x')"),
               db::dbFailOnError);
}

class RecargaTrasGuardar : public BaseAbierta, public ::testing::WithParamInterface<CasoRecarga> {};

TEST_P(RecargaTrasGuardar, SoloSinEscriturasNiCambiosDelGridSeOmite) {
  ui::FlexGrid grid;
  grid.SetCols(4);
  grid.SetRows(1);
  // The leading tab leaves column 0 empty, and arg replaces each %1, so row 2 reads A2, B2, C2.
  // With the one row already there, the items become rows 1 to 5.
  for (int i = 1; i <= 5; ++i) grid.AddItem(QStringLiteral("\tA%1\tB%1\tC%1").arg(i));
  core::CargaDeGrid carga;
  // Taken after the fill, otherwise the added rows would themselves count as changes.
  carga.Toma(grid);
  GetParam().entre(grid, Base(), carpeta.Ruta_Base());
  int llenadas = 0;
  carga.Recarga(grid, [&] { ++llenadas; });
  EXPECT_EQ(llenadas, GetParam().recarga ? 1 : 0);
  // A reload is a load: what follows it is judged against it.
  carga.Recarga(grid, [&] { ++llenadas; });
  // The count must not move, even in the cases that wrote something, because the first reload
  // renewed the record.
  EXPECT_EQ(llenadas, GetParam().recarga ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecargaTrasGuardar,
    ::testing::Values(
        CasoRecarga{"nada", [](ui::FlexGrid&, db::Database&, const QString&) {}, false},
        CasoRecarga{"leer celdas y moverse",
                    [](ui::FlexGrid& g, db::Database& base, const QString&) {
                      (void)g.TextMatrix(2, 1);
                      g.SetRow(3);
                      g.SetCol(2);
                      g.SetTopRow(2);
                      auto rs = base.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PRODUCTO"),
                                                   db::dbOpenSnapshot);
                      rs.Close();
                    },
                    false},
        CasoRecarga{"un texto",
                    [](ui::FlexGrid& g, db::Database&, const QString&) { g.SetTextMatrix(2, 1, "A2"); }, true},
        CasoRecarga{"el texto de la celda actual",
                    [](ui::FlexGrid& g, db::Database&, const QString&) {
                      // SetText writes to the current cell, so row and column are set first. C1 is
                      // what that cell already holds, as A2 is in the case before: the act of
                      // writing counts, not a difference in text.
                      g.SetRow(1);
                      g.SetCol(3);
                      g.SetText(QStringLiteral("C1"));
                    },
                    true},
        CasoRecarga{"un renglón más", [](ui::FlexGrid& g, db::Database&, const QString&) { g.AddItem(""); },
                    true},
        CasoRecarga{"un renglón menos", [](ui::FlexGrid& g, db::Database&, const QString&) { g.RemoveItem(5); },
                    true},
        CasoRecarga{"los renglones", [](ui::FlexGrid& g, db::Database&, const QString&) { g.SetRows(3); }, true},
        CasoRecarga{"todo vacío", [](ui::FlexGrid& g, db::Database&, const QString&) { g.Clear(); }, true},
        CasoRecarga{"un color", [](ui::FlexGrid& g, db::Database&, const QString&) { g.Pinta_Celda(2, 2, 255); },
                    true},
        CasoRecarga{"un alto", [](ui::FlexGrid& g, db::Database&, const QString&) { g.SetRowHeight(2, 0); },
                    true},
        CasoRecarga{"un renglón escrito", [](ui::FlexGrid&, db::Database& base, const QString&) { Escribe(base); },
                    true},
        CasoRecarga{"un renglón escrito y deshecho",
                    [](ui::FlexGrid&, db::Database& base, const QString&) {
                      // The transaction is never committed, so leaving the lambda undoes the
                      // insert. The table ends as it began, and a reload is still expected.
                      db::Transaccion t(base);
                      Escribe(base);
                    },
                    true},
        CasoRecarga{"un renglón escrito por otra conexión",
                    [](ui::FlexGrid&, db::Database&, const QString& ruta) {
                      // This connection is closed again before the reload is asked for, so its
                      // write has to be noticed from the first connection.
                      db::Database otra = db::Workspace::Default().OpenDatabase(ruta);
                      Escribe(otra);
                      otra.Close();
                    },
                    true}));

}  // namespace
}  // namespace zqv::pruebas
