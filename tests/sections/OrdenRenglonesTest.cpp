// Every grid comes back in the order its rows were saved, also past nine rows, where a row number
// kept as text would sort "10" before "2": twelve rows saved, read back, saved again as read and
// read again, for each grid table. One table of cases, each naming its rows by a marker cell.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "sections/sec1/tablas/DatosTablas.h"
#include "sections/sec1/tablas/frmSec1_2.h"
#include "sections/sec1/tablas/frmSec1_3.h"
#include "sections/sec2/chimeneas/datos/Tabla212.h"
#include "sections/sec2/emisiones/datos/Tabla23.h"
#include "sections/sec2/equipos/datos/Tabla211.h"
#include "sections/sec3/datos/Aprovechamiento.h"
#include "sections/sec3/frmSec3_1.h"
#include "sections/sec4/AlmacenesResiduos.h"
#include "sections/sec4/TransferenciasResiduo.h"
#include "sections/sec4/estatal/GeneracionResiduos.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"
#include "sections/sec4/estatal/manejo/RuidoVibraciones.h"
#include "sections/sec4/tabla43/TratamientosSuelo.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla53.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/datos/Tabla55.h"
#include "sections/sec5/datos/Tabla56.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/RenglonesPrueba.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

using core::G;

// Also sizes the fixtures: Procesos(kRenglones) has to create P1 to P12, because the 2.x cases
// name one of those points per row, and Sustancias asks for the same number of codes.
constexpr int kRenglones = 12;

// Looked up on every call, because the lambdas that use it sit in a static table that outlives a
// single test.
db::Database& Base() { return G().gdbBase; }
// Twelve register substances of the shipped catalogue, one per row where a row needs its own.
QStringList Sustancias() {
  // The table must hold at least twelve substances, since callers index the result up to cas[11]
  // without checking its size. Ordering by rowid makes every call give the same codes in the same
  // order.
  QStringList cas;
  auto rs = Base().OpenRecordset(QStringLiteral("SELECT ctsu_cas FROM CATSUS ORDER BY rowid LIMIT ?"),
                                 {kRenglones}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) cas << rs.Fields(0).Value().toString();
  return cas;
}

// The marker column of a form's grid, from `fila` down, after opening the form as a user does.
template <class F>
QStringList Columna_Forma(int fila, int columna) {
  // Reads to the last row of the grid, so a blank row left at the end would show up as an extra
  // value and fail the comparison. The cells are copied into valores before Unload, and the form
  // itself is destroyed on return.
  auto forma = std::make_unique<F>();
  forma->Show();
  QStringList valores;
  for (int r = fila; r < forma->mshGrid->Rows(); ++r) valores << forma->mshGrid->TextMatrix(r, columna);
  forma->Unload();
  return valores;
}

// One grid table and the steps to test it. guarda and lee must be set, since the test calls them
// unconditionally; prepara and guarda_leido may be left empty as {}. An empty prepara is skipped,
// and an empty guarda_leido makes the test save again by passing the markers it read to guarda.
struct CasoOrden {
  const char* tabla;
  std::function<void()> prepara;                   // what the rows hang from
  std::function<void(const QStringList&)> guarda;  // saves one row per marker, in that order
  std::function<QStringList()> lee;                // the markers in the order the grid shows them
  std::function<void()> guarda_leido;              // saves what was read, unchanged
};

// The table is built once, on the first call, which comes from the suite instantiation at the end
// of the file, before any SetUp has run. A new case must therefore do its database work inside its
// lambdas and not while the table is being filled.
const std::vector<CasoOrden>& Casos_Orden() {
  using namespace sec5;
  static const std::vector<CasoOrden> casos = {
      {"1.2",
       [] { Procesos(kRenglones); },
       [](const QStringList& m) {
         // All twelve inputs hang from process P1 and differ only in their name, so nothing but
         // the saved order can tell the rows apart.
         std::vector<sec1::RenglonInsumo> filas;
         for (const QString& x : m) filas.push_back(Insumo(x));
         sec1::Guarda_Insumos_Base(QStringLiteral("PT"), filas);
       },
       [] { return Columna_Forma<sec1::frmSec1_2>(1, 1); },
       {}},
      {"1.3",
       {},
       [](const QStringList& m) {
         // Products are numbered from 1 in the order of the markers: marker 0 becomes product 1
         // and marker 11 product 12, the range where a number compared as text would misplace 10,
         // 11 and 12.
         std::vector<sec1::RenglonProducto> filas;
         for (int i = 0; i < m.size(); ++i) filas.push_back(Producto(i + 1, m[i]));
         sec1::Guarda_Productos_Base(filas);
       },
       [] { return Columna_Forma<sec1::frmSec1_3>(1, 1); },
       {}},
      {"2.1.1", [] { Procesos(kRenglones); },
       [](const QStringList& m) {
         // Each equipment forms a block of its own at its own point, P1 to P12, with the marker in
         // the hours column. That is why reading back takes just the front row of each block.
         std::vector<sec2::Bloque211> bloques;
         for (int i = 0; i < m.size(); ++i)
           bloques.push_back({Equipo(QStringLiteral("P%1").arg(i + 1), m[i])});
         sec2::Guarda_Equipos(Base(), Clave(), bloques);
       },
       [] {
         QStringList m;
         for (const sec2::Bloque211& b : sec2::Lee_Equipos(Base(), Clave()))
           m << b.front()[sec2::kColHoras211];
         return m;
       },
       [] { sec2::Guarda_Equipos(Base(), Clave(), sec2::Lee_Equipos(Base(), Clave())); }},
      {"2.1.2", [] { Procesos(kRenglones); },
       [](const QStringList& m) {
         // The stack's name is the marker, in cell 1. Stack i + 1 uses the same process label both
         // as its emission point and as what feeds it, so both exist once Procesos has run.
         std::vector<sec2::Renglon212> filas;
         for (int i = 0; i < m.size(); ++i)
           filas.push_back(
               Chimenea(m[i], QStringLiteral("P%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1)));
         sec2::Guarda_Chimeneas(Base(), Clave(), filas);
       },
       [] {
         QStringList m;
         for (const sec2::Renglon212& r : sec2::Lee_Chimeneas(Base(), Clave())) m << r[1];
         return m;
       },
       [] { sec2::Guarda_Chimeneas(Base(), Clave(), sec2::Lee_Chimeneas(Base(), Clave())); }},
      {"2.3", [] { Procesos(kRenglones); },
       [](const QStringList& m) {
         // Points typed from the last process to the first: the order is the user's, not theirs.
         std::vector<sec2::Emision23> filas;
         // With twelve rows, i = 0 gives P12 and i = 11 gives P1. A read that sorted by process
         // would return the markers exactly reversed.
         for (int i = 0; i < m.size(); ++i)
           filas.push_back({QString(), QStringLiteral("P%1").arg(kRenglones - i), m[i], QStringLiteral("kg"),
                            QStringLiteral("ME")});
         sec2::Guarda_Emisiones(Base(), Clave(), QStringLiteral("CO"), filas);
       },
       [] {
         // The pollutant passed here must be the CO used for saving, as it is part of what selects
         // the rows.
         QStringList m;
         for (const sec2::Emision23& e : sec2::Lee_Emisiones(Base(), Clave(), QStringLiteral("CO")))
           m << e.cantidad;
         return m;
       },
       [] {
         sec2::Guarda_Emisiones(Base(), Clave(), QStringLiteral("CO"),
                                sec2::Lee_Emisiones(Base(), Clave(), QStringLiteral("CO")));
       }},
      {"3.1",
       {},
       [](const QStringList& m) {
         // The marker is the second cell and the others are the same in every row. It is read back
         // from column 2 starting at grid row 2, one row further down than in the section 1 forms.
         std::vector<sec3::RenglonAprovechamiento> filas;
         for (const QString& x : m)
           filas.push_back({QStringLiteral("ST"), x, QStringLiteral("No aplica"), QStringLiteral("3"),
                            QStringLiteral("m3")});
         sec3::Guarda_Aprovechamiento_Base(Base(), Clave(), filas);
       },
       [] { return Columna_Forma<sec3::frmSec3_1>(2, 2); },
       {}},
      {"4.1.1",
       {},
       [](const QStringList& m) {
         QList<sec4::estatal::RenglonGrid> filas;
         for (int i = 0; i < m.size(); ++i) {
           QStringList f;
           // The row needs its full width first, because the assignments below write by index and
           // QStringList does not grow on operator[].
           for (int c = 0; c < sec4::estatal::kColumnasGeneracion; ++c) f << QString();
           f[sec4::estatal::kColClave] = QString::number(i + 1);
           f[sec4::estatal::kColArea] = m[i];
           f[sec4::estatal::kColTipo] = QStringLiteral("RSU");
           f[sec4::estatal::kColResiduo] = QStringLiteral("RES-01");
           f[sec4::estatal::kColCantidad] = QStringLiteral("12.5");
           f[sec4::estatal::kColUnidad] = QStringLiteral("kg");
           f[sec4::estatal::kColAlmacen] = QStringLiteral("CT");
           // The first member runs one ahead of the key: marker 0 goes in as 2 with key 1, marker
           // 11 as 13 with key 12.
           filas.push_back({i + 2, f});
         }
         // An empty result means that the rows were accepted. A failed ASSERT leaves only this
         // lambda, so the test body would still go on to read and compare.
         ASSERT_TRUE(sec4::estatal::Guarda_Generacion(Base(), Clave(), filas).isEmpty());
       },
       [] {
         QStringList m;
         for (const QStringList& f : sec4::estatal::Lee_Generacion(Base(), Clave()))
           m << f[sec4::estatal::kColArea];
         return m;
       },
       {}},
      {"4.1.2",
       {},
       [](const QStringList& m) {
         // Rows differ only in the generator, cell 2. The ACO modality is part of the key, so the
         // save and both reads have to name the same one.
         QList<sec4::manejo::CeldasResiduo> filas;
         for (const QString& x : m) filas << Residuo_Recibido(x);
         sec4::manejo::Guarda_Residuos(Base(), {Clave(), QStringLiteral("ACO")}, QStringLiteral("A-1"),
                                       filas);
       },
       [] {
         QStringList m;
         for (const auto& c : sec4::manejo::Lee_Residuos(Base(), {Clave(), QStringLiteral("ACO")})) m << c[2];
         return m;
       },
       [] {
         const sec4::manejo::Modalidad aco{Clave(), QStringLiteral("ACO")};
         sec4::manejo::Guarda_Residuos(Base(), aco, QStringLiteral("A-1"),
                                       sec4::manejo::Lee_Residuos(Base(), aco));
       }},
      {"4.2.1_transferencias",
       [] {
         // Parent row of the transfers. Its gmrp_clve of 1 is the same 1 that is handed to
         // Guarda_Transferencias and Lee_Transferencias below.
         Base().Execute(
             QStringLiteral(
                 "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp) VALUES (?, 1, 'RP1')"),
             {Clave()}, db::dbFailOnError);
       },
       [](const QStringList& m) {
         QList<sec4::Transferencia> filas;
         for (int i = 0; i < m.size(); ++i) {
           // Cells hold tagged text in the form [Tag: value]. The marker is the name in cell 5,
           // next to a fixed number, so reading it back means cutting it out of that text.
           sec4::Transferencia t;
           t.numero = i + 1;
           t.celdas[2] = QStringLiteral("[Cant1:1]");
           t.celdas[3] = QStringLiteral("[Unid1:kg]");
           t.celdas[4] = QStringLiteral("[Año1:2010]");
           t.celdas[5] = QStringLiteral("[Número: T-1][Nombre: %1]").arg(m[i]);
           t.celdas[8] = QStringLiteral("[Nombre: Recicla][Número: E-9][Domicilio: Calle 1][País: MEXICO]");
           filas << t;
         }
         sec4::Guarda_Transferencias(Base(), Clave(), 1, filas);
       },
       [] {
         QStringList m;
         // The first section keeps what follows "Nombre: " and the second cuts at the next
         // bracket: "[Número: T-1][Nombre: 900]" becomes "900]" and then "900".
         for (const sec4::Transferencia& t : sec4::Lee_Transferencias(Base(), Clave(), 1))
           m << t.celdas[5].section(QStringLiteral("Nombre: "), 1).section(QLatin1Char(']'), 0, 0);
         return m;
       },
       [] { sec4::Guarda_Transferencias(Base(), Clave(), 1, sec4::Lee_Transferencias(Base(), Clave(), 1)); }},
      {"4.2.1_almacenes",
       {},
       [](const QStringList& m) {
         // Stores are keyed "1" to "12" as text, so a sort on that key as text would put "10"
         // right after "1".
         QList<sec4::Almacen> filas;
         for (int i = 0; i < m.size(); ++i)
           filas.push_back({QString::number(i + 1), QStringLiteral("BJ"), m[i], QStringLiteral("VN"),
                            QStringLiteral("IN")});
         sec4::Guarda_Almacenes(Base(), Clave(), filas);
       },
       [] {
         QStringList m;
         for (const sec4::Almacen& a : sec4::Lee_Almacenes(Base(), Clave())) m << a.local;
         return m;
       },
       [] { sec4::Guarda_Almacenes(Base(), Clave(), sec4::Lee_Almacenes(Base(), Clave())); }},
      {"4.5",
       {},
       [](const QStringList& m) {
         QList<sec4::suelos::Celdas> filas;
         for (const QString& x : m) {
           // The marker is the NRG value in cell 2; every other cell set here is the same for all
           // rows.
           sec4::suelos::Celdas c;
           c[2] = QStringLiteral("[NRG: %1]").arg(x);
           c[3] = QStringLiteral("[Estado: AGUASCALIENTES][Modalidad: En el sitio]");
           c[4] = QStringLiteral("R1: arcilla");
           c[5] = QStringLiteral("B1,B2");
           c[13] = QStringLiteral("12.5");
           c[14] = QStringLiteral("kg");
           filas << c;
         }
         sec4::suelos::Guarda_Tratamientos(Base(), Clave(), filas);
       },
       [] {
         QStringList m;
         // Same cutting as for the transfers: "[NRG: 900]" becomes "900]" and then "900".
         for (const auto& c : sec4::suelos::Lee_Tratamientos(Base(), Clave()))
           m << c[2].section(QStringLiteral("NRG: "), 1).section(QLatin1Char(']'), 0, 0);
         return m;
       },
       [] {
         sec4::suelos::Guarda_Tratamientos(Base(), Clave(), sec4::suelos::Lee_Tratamientos(Base(), Clave()));
       }},
      {"5.1",
       {},
       [](const QStringList& m) {
         // Each row gets its own substance, so the twelve blocks stay distinct by code as well as
         // by marker.
         const QStringList cas = Sustancias();
         std::vector<Bloque51> bloques;
         // The inner braces make a block of a single row, whose third cell is the marker; reading
         // takes it from the front row of each block.
         for (int i = 0; i < m.size(); ++i)
           bloques.push_back({{" ", "0", m[i], QStringLiteral("MP"), QStringLiteral("nombre"), cas[i],
                               QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("kg")}});
         Guarda_Insumos(Base(), Clave(), QStringLiteral("UD"), bloques);
       },
       [] {
         QStringList m;
         for (const Bloque51& b : Lee_Insumos(Base(), Clave(), QStringLiteral("UD")))
           m << b.front()[kColMaterial];
         return m;
       },
       [] {
         Guarda_Insumos(Base(), Clave(), QStringLiteral("UD"),
                        Lee_Insumos(Base(), Clave(), QStringLiteral("UD")));
       }},
      {"5.2",
       {},
       [](const QStringList& m) {
         const QStringList cas = Sustancias();
         // Here a row stands alone, without a block around it, and the marker is its second cell.
         std::vector<Renglon52> filas;
         for (int i = 0; i < m.size(); ++i)
           filas.push_back({"", m[i], "nombre", cas[i], "A1", "12.5", "kg", "OM:Balance"});
         Guarda_Emisiones_Transferencias(Base(), Clave(), "E", "A", filas);
       },
       [] {
         QStringList m;
         for (const Renglon52& r : Lee_Emisiones_Transferencias(Base(), Clave(), "E", "A"))
           m << r[kCol52Material];
         return m;
       },
       [] {
         Guarda_Emisiones_Transferencias(Base(), Clave(), "E", "A",
                                         Lee_Emisiones_Transferencias(Base(), Clave(), "E", "A"));
       }},
      {"5.3",
       {},
       [](const QStringList& m) {
         const QStringList cas = Sustancias();
         // The long texts are the same in all rows; only the marker in cell 1 and the substance
         // change.
         std::vector<Renglon53> filas;
         for (int i = 0; i < m.size(); ++i)
           filas.push_back({"", m[i], "nombre", cas[i], "10", "kg", "OM:balance", "1", "FU", "FE",
                            "RE3:aceite", "Recolectora:DF-123",
                            "Domicilio:Calle 1, Estado:Jalisco, País:México", "otra"});
         Guarda_Eventos(Base(), Clave(), "E", "C", filas);
       },
       [] {
         QStringList m;
         for (const Renglon53& r : Lee_Eventos(Base(), Clave(), "E", "C")) m << r[1];
         return m;
       },
       [] { Guarda_Eventos(Base(), Clave(), "E", "C", Lee_Eventos(Base(), Clave(), "E", "C")); }},
      {"5.4.1",
       {},
       [](const QStringList& m) {
         const QStringList cas = Sustancias();
         // Blocks of one row again, with the marker in the third cell, which the read reaches
         // through kCol54Material.
         std::vector<Bloque54> bloques;
         for (int i = 0; i < m.size(); ++i)
           bloques.push_back({{" ", " ", m[i], "nombre", cas[i], "L", "1", "2"}});
         Guarda_Prevencion(Base(), Clave(), bloques);
       },
       [] {
         QStringList m;
         for (const Bloque54& b : Lee_Prevencion(Base(), Clave())) m << b.front()[kCol54Material];
         return m;
       },
       [] { Guarda_Prevencion(Base(), Clave(), Lee_Prevencion(Base(), Clave())); }},
      {"5.4.2",
       {},
       [](const QStringList& m) {
         const QStringList cas = Sustancias();
         // Uses the same row type as 5.4.1 with other cells filled. The "TR" given to the save
         // must be repeated in each read.
         std::vector<Bloque54> bloques;
         for (int i = 0; i < m.size(); ++i)
           bloques.push_back({{" ", " ", m[i], "nombre", cas[i], "1", "kg", "", ""}});
         Guarda_Tratamientos(Base(), Clave(), "TR", bloques);
       },
       [] {
         QStringList m;
         for (const Bloque54& b : Lee_Tratamientos(Base(), Clave(), "TR")) m << b.front()[kCol54Material];
         return m;
       },
       [] { Guarda_Tratamientos(Base(), Clave(), "TR", Lee_Tratamientos(Base(), Clave(), "TR")); }},
      {"5.5",
       {},
       [](const QStringList& m) {
         // Unlike the other section 5 cases, all rows share one substance and one company, so the
         // marker is the only cell that tells them apart.
         std::vector<Renglon55> filas;
         for (const QString& x : m)
           filas.push_back({"", x, "Razón social:[ACME] ", "nombre", "100-42-5", "1", "kg"});
         Guarda_Recepciones(Base(), Clave(), "R", filas);
       },
       [] {
         QStringList m;
         for (const Renglon55& r : Lee_Recepciones(Base(), Clave(), "R")) m << r[1];
         return m;
       },
       [] { Guarda_Recepciones(Base(), Clave(), "R", Lee_Recepciones(Base(), Clave(), "R")); }},
      {"5.6",
       {},
       [](const QStringList& m) {
         const QStringList cas = Sustancias();
         // The marker is the last cell, index 5, so the order is followed through the free value
         // of the row and not through its name or substance.
         std::vector<Renglon56> filas;
         for (int i = 0; i < m.size(); ++i) filas.push_back({QString(), "nombre", cas[i], "1", "2", m[i]});
         Guarda_Razones(Base(), Clave(), filas);
       },
       [] {
         QStringList m;
         for (const Renglon56& r : Lee_Razones(Base(), Clave())) m << r[5];
         return m;
       },
       [] { Guarda_Razones(Base(), Clave(), Lee_Razones(Base(), Clave())); }},
      {"6.1",
       {},
       [](const QStringList& m) {
         // Fuente_Ruido varies nothing but the name, cell 1, which is the cell read back.
         QList<sec4::ruido::Celdas> filas;
         for (const QString& x : m) filas << Fuente_Ruido(x);
         sec4::ruido::Guarda_Ruido_Vibraciones(Base(), Clave(), filas);
       },
       [] {
         QStringList m;
         for (const auto& c : sec4::ruido::Lee_Ruido_Vibraciones(Base(), Clave())) m << c[1];
         return m;
       },
       [] {
         sec4::ruido::Guarda_Ruido_Vibraciones(Base(), Clave(),
                                               sec4::ruido::Lee_Ruido_Vibraciones(Base(), Clave()));
       }},
  };
  return casos;
}

// The parameter is an index into Casos_Orden(), so each table becomes a test of its own with its
// own SetUp and TearDown, and rows saved for one case are not expected by another.
class OrdenRenglones : public BaseAbierta, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    Encabezado();
    servicio.ToleraMensajes(true);
  }
  // Forms are unloaded before the base fixture is torn down. Objects given to deleteLater wait for
  // an event loop that does not run here, so their deletion is forced by sending the
  // DeferredDelete events by hand.
  void TearDown() override {
    ui::Forms::DescargaTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseAbierta::TearDown();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so it is present while
  // forms open and while they unload.
  ServicioUIGuionado servicio;
};

// Saves twelve markers, reads them, saves again and reads again; both reads must give the saved
// list exactly, with no row lost, added or moved.
TEST_P(OrdenRenglones, DoceRenglonesVuelvenEnElOrdenGuardado) {
  const CasoOrden& c = Casos_Orden()[GetParam()];
  if (c.prepara) c.prepara();
  // Markers that are numbers, so a grid sorted by its text or by any number would show.
  QStringList marcas;
  // Gives 900, 101, 898, 103 and so on to 890, 111. The values alternate between high and low, so
  // an ascending sort would start with 101 and a descending one with 900, 898, neither being the
  // saved order.
  for (int i = 0; i < kRenglones; ++i) marcas << QString::number(i % 2 ? 100 + i : 900 - i);
  c.guarda(marcas);
  EXPECT_EQ(c.lee(), marcas);
  // Saving what was read leaves them where they were.
  if (c.guarda_leido)
    c.guarda_leido();
  else
    c.guarda(c.lee());
  // Also shows that the second save replaced the rows: had it added to them, twenty-four markers
  // would come back instead of twelve.
  EXPECT_EQ(c.lee(), marcas);
}

// The range excludes its end, so it covers index 0 to the last case, and a case added to the table
// is picked up without touching this line.
INSTANTIATE_TEST_SUITE_P(Tablas, OrdenRenglones, ::testing::Range<size_t>(0, Casos_Orden().size()),
                         [](const auto& info) {
                           QString nombre = QString::fromLatin1(Casos_Orden()[info.param].tabla);
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so "4.2.1_transferencias" becomes
                           // "Tabla_4_2_1_transferencias". Names must also be unique, hence the
                           // suffix on the two 4.2.1 cases.
                           nombre.replace(QLatin1Char('.'), QLatin1Char('_'));
                           return QStringLiteral("Tabla_").append(nombre).toStdString();
                         });

}  // namespace
}  // namespace zqv::pruebas
