// Every table that refuses repeated rows compares the cells of its key each on its own: two rows
// whose cells join into the same text ("MOTOR" with the noise mark and "MOTOR" with the
// vibration mark; "AB" and "C" against "A" and "BC") are different rows, while two rows that
// differ only as the table ignores (letter case, blanks around a cell) still repeat. One table of
// cases, each with the table's own check, on the shipped database; where the key lives in a form
// the form itself is asked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "sections/sec1/tablas/frmSec1_2.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/emisiones/datos/Tabla23.h"
#include "sections/sec4/AlmacenesResiduos.h"
#include "sections/sec4/Tabla421.h"
#include "sections/sec4/empresas43/ArbolEmpresas.h"
#include "sections/sec4/empresas43/ExportacionEmpresas.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/frmResSolid5.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"
#include "sections/sec4/estatal/manejo/RuidoVibraciones.h"
#include "sections/sec4/estatal/solidos/frmResSolid1.h"
#include "sections/sec4/estatal/solidos/frmResSolid3.h"
#include "sections/sec4/tabla43/ManejoModalidad.h"
#include "sections/sec4/tabla43/TratamientosSuelo.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla53.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/datos/Tabla55.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

using Celdas = QStringList;
// Whether a table finds two rows, given by the cells of its key in order, repeated.
using Repite = std::function<bool(const Celdas&, const Celdas&)>;

// A key function of a table's data module, fed the key cells at their columns of a row.
template <class Fila>
Repite Por_Clave(std::function<QString(const Fila&)> clave, std::vector<int> columnas) {
  // Builds a blank row for each side, puts the key cells at their columns and compares the two key
  // texts. A cell missing from the list is read as empty. The function and the columns are
  // captured by value because the result is kept in the static list of cases, long after this call
  // has returned.
  return [clave, columnas](const Celdas& a, const Celdas& b) {
    auto fila = [&](const Celdas& c) {
      Fila f{};
      for (size_t k = 0; k < columnas.size(); ++k) f[size_t(columnas[k])] = c.value(int(k));
      return f;
    };
    return clave(fila(a)) == clave(fila(b));
  };
}

// A row of a vector-shaped table (section 5) with the key cells at their columns.
std::vector<QString> Fila_Vector(const Celdas& c, const std::vector<int>& columnas, int ancho) {
  // The width must be greater than the highest column given, since the vector is indexed without a
  // bounds check. Cells outside the key stay empty.
  std::vector<QString> f(static_cast<size_t>(ancho));
  for (size_t k = 0; k < columnas.size(); ++k) f[size_t(columnas[k])] = c.value(int(k));
  return f;
}

// A check over a whole table (section 5), asked on the two rows alone.
template <class Hallados>
Repite Por_Tabla(std::function<Hallados(const std::vector<std::vector<QString>>&)> busca,
                 std::vector<int> columnas, int ancho) {
  // Whatever the table's check returns, a non-empty result means the pair was found repeated. The
  // two rows are the whole table it sees, so a finding can only concern them.
  return [busca, columnas, ancho](const Celdas& a, const Celdas& b) {
    return !busca({Fila_Vector(a, columnas, ancho), Fila_Vector(b, columnas, ancho)}).empty();
  };
}

// A form's own check, asked on its grid with the two rows at `primera` and the next one.
template <class F>
Repite En_Forma(std::function<bool(F&)> revisa, std::vector<int> columnas, int primera) {
  // Opens a fresh form for each comparison, so no rows are carried over from the pair before. Only
  // the key columns are written, and the rest of the grid stays as the form loaded it.
  return [revisa, columnas, primera](const Celdas& a, const Celdas& b) {
    auto* f = new F();
    f->SetLiberarAlDescargar(true);
    f->Show();
    ui::FlexGrid& g = *f->mshGrid;
    // Rows count from 0, so a pair starting at row 2 fills rows 2 and 3 and needs at least 4 rows.
    // A grid that is already larger is left alone.
    if (g.Rows() < primera + 2) g.SetRows(primera + 2);
    for (size_t k = 0; k < columnas.size(); ++k) {
      g.SetTextMatrix(primera, columnas[k], a.value(int(k)));
      g.SetTextMatrix(primera + 1, columnas[k], b.value(int(k)));
    }
    // The answer is kept in a variable before unloading, because the form frees itself afterwards.
    // Unloading raises the question about unsaved changes, which the fixture has already arranged
    // to be answered with No.
    const bool repite = revisa(*f);
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return repite;
  };
}

template <class F>
Repite Edicion_Estatal(std::vector<int> columnas) {
  // The state forms delegate the check to their Edicion member, and the pair is typed at rows 2
  // and 3 of the grid.
  return En_Forma<F>([](F& f) { return f.Edicion->Verifica_Renglon_Repetido(); }, std::move(columnas), 2);
}

// One table with its check and two kinds of evidence. The pairs in distintos must be told apart
// although their cells join into the same text, and the pair in iguales must be reported as
// repeated. Cells are given in the order of the columns passed to the check, not in grid order.
struct CasoClave {
  const char* tabla;
  Repite repite;
  std::vector<std::pair<Celdas, Celdas>> distintos;  // joined, these rows would be one
  std::pair<Celdas, Celdas> iguales;                 // the same row as the table compares
};

// Built on first use, while the tests are being registered. The entries only wrap functions, so
// the forms and the tables' checks are not run until a test calls repite.
const std::vector<CasoClave>& Casos_Clave() {
  static const std::vector<CasoClave> casos = {
      {"1.2",
       En_Forma<sec1::frmSec1_2>([](sec1::frmSec1_2& f) { return f.Verifica_Renglones_Repetidos(); },
                                 {1, 2, 3, 4}, 1),
       {{{"Resina AB", "C", "", "1"}, {"Resina A", "BC", "", "1"}}},
       {{"Resina", "NA", "", "1"}, {"RESINA", "na", "", "1"}}},
      {"2.2",
       Por_Clave<sec2::Renglon22>(sec2::Clave_Renglon_Repetido,
                                  {sec2::kColPunto, sec2::kColEquipo, sec2::kColNorma, sec2::kColParametro}),
       {{{"P1", "16", "2", "CO"}, {"P11", "6", "2", "CO"}},
        {{"P1", "1", "62", "CO"}, {"P1", "16", "2", "CO"}}},
       {{"P1", "16", "2", "co:Monóxido"}, {"p1", "16", "2", "CO:otro texto"}}},
      {"2.3 otros contaminantes",
       [](const Celdas& a, const Celdas& b) {
         // The key function takes five cells, and only the first two are filled from the case. The
         // other three stay empty on both sides and cannot make a difference.
         auto clave = [](const Celdas& c) { return sec2::Clave_Repetido_23({c[0], c[1], {}, {}, {}}, true); };
         return clave(a) == clave(b);
       },
       {{{"Xileno1", "2"}, {"Xileno", "12"}}},
       {{"Xileno", "12"}, {" XILENO", "12 "}}},
      {"4.1.1",
       Edicion_Estatal<sec4::estatal::frmResSolid5>({2, 3, 4, 5}),
       {{{"Área AB", "RSU", "", ""}, {"Área A", "BRSU", "", ""}}, {{"A", "", "B", ""}, {"A", "B", "", ""}}},
       {{"Patio", "RSU", "x", "1"}, {"PATIO", "rsu", "X", "1"}}},
      {"4.1.1 residuos generados (registro)",
       Edicion_Estatal<sec4::solidos::frmResSolid1>({2, 3, 4, 5}),
       {{{"AL", "RSU", "RO", ""}, {"ALR", "SU", "RO", ""}}},
       {{"AL", "RSU", "RO", "K1"}, {"al", "rsu", "ro", "k1"}}},
      {"4.1.1 residuos adquiridos (registro)",
       Edicion_Estatal<sec4::solidos::frmResSolid3>({2, 3, 4, 5}),
       {{{"RME", "RO", "K1", "AU"}, {"RM", "ERO", "K1", "AU"}}},
       {{"RME", "RO", "K1", "AU-1"}, {"rme", "ro", "k1", "au-1"}}},
      {"4.1.2",
       Por_Clave<sec4::manejo::CeldasResiduo>(sec4::manejo::Clave_Repeticion, {2, 3, 4, 6}),
       {{{"Acme R", "", "SU", "R1"}, {"Acme", "", "RSU", "R1"}}},
       {{"Acme", "", "RSU", "R1"}, {" ACME ", "", "rsu", "r1"}}},
      {"4.2.1",
       Por_Clave<sec4::CeldasResiduo>(sec4::Clave_Repetido_421, {2, 3, 16}),
       {{{"Taller A", "RP1", "GP"}, {"Taller", "ARP1", "GP"}}, {{"G", "RP1", "2"}, {"G", "RP12", ""}}},
       {{"Taller", "RP1", "GP"}, {"TALLER", "rp1", "gp"}}},
      {"4.2.2 residuos almacenados",
       Por_Clave<sec4::CeldasAlmacenado>(sec4::Clave_Repetido_Almacenado, {1, 2}),
       {{{"RP1", "15"}, {"RP11", "5"}}},
       {{"RP1", "15"}, {" rp1", "15 "}}},
      {"4.3",
       [](const Celdas& a, const Celdas& b) {
         auto clave = [](const Celdas& c) {
           sec4::manejo::Celdas f;
           // The three key cells go to columns 2, 3 and 14 of the row. They are read by index
           // without a default, so each row of this case must list exactly those three.
           f[2] = c[0], f[3] = c[1], f[14] = c[2];
           return sec4::manejo::Clave_Renglon(f, QStringLiteral("REC"));
         };
         return clave(a) == clave(b);
       },
       {{{"NRA1", "Empresa A", "RP1"}, {"NRA1", "Empresa", "ARP1"}}},
       {{"NRA1", "Empresa", "RP1"}, {"nra1 ", "EMPRESA", "rp1"}}},
      {"4.3 empresas",
       [](const Celdas& a, const Celdas& b) {
         // The key sits in columns 1 and 2, so an empty cell is placed in front to shift the two
         // values into position.
         auto fila = [](const Celdas& c) { return QStringList{QString(), c[0], c[1]}; };
         return !empresas43::Renglones_Repetidos({fila(a), fila(b)}).isEmpty();
       },
       {{{"RP1", "A1"}, {"RP1A", "1"}}},
       {{"RP1", "A1"}, {"rp1", "a1"}}},
      {"4.3 exportación",
       [](const Celdas& a, const Celdas& b) {
         auto fila = [](const Celdas& c) {
           // The row is created at its full width of 18 empty cells, because assigning by index
           // does not lengthen a QStringList.
           QStringList f(18);
           f[1] = c[0], f[2] = c[1], f[3] = c[2];
           return f;
         };
         empresas43::Tabla filas{fila(a), fila(b)};
         return !empresas43::Revisa_Residuos_Repetidos(filas, false).isEmpty();
       },
       {{{"R1", "A1", "B"}, {"R1", "A", "1B"}}},
       {{"R1", "A1", "B"}, {"R1", "A1", "B"}}},
      {"4.5",
       Por_Clave<sec4::suelos::Celdas>(sec4::suelos::Clave_Renglon, {2, 3, 4}),
       {{{"ID1", "Predio A", "S1"}, {"ID1", "Predio", "AS1"}}},
       {{"ID1", "Predio", "S1"}, {"id1", " PREDIO", "s1"}}},
      {"5.2",
       Por_Tabla<std::vector<std::pair<int, int>>>(
           [](const auto& r) { return sec5::Renglones_Repetidos52(r, true); },
           {sec5::kCol52Material, sec5::kCol52Cas, sec5::kCol52Domicilio}, 12),
       {{{"Tolueno", "108-88-3", "Calle 1"}, {"Tolueno1", "08-88-3", "Calle 1"}}},
       {{"Tolueno", "108-88-3", "Calle 1"}, {"TOLUENO", "108-88-3", "calle 1"}}},
      {"5.3",
       Por_Tabla<std::vector<std::pair<int, int>>>(
           [](const auto& r) { return sec5::Renglones_Repetidos53(r, false, 0); },
           {sec5::kCol53Material, sec5::kCol53Cas}, 12),
       {{{"Tolueno", "108-88-3"}, {"Tolueno1", "08-88-3"}}},
       {{"Tolueno", "108-88-3"}, {"TOLUENO", "108-88-3"}}},
      {"5.4",
       Por_Tabla<std::vector<std::pair<int, int>>>(sec5::Renglones_Repetidos54,
                                                   {sec5::kCol54Material, sec5::kCol54Cas}, 10),
       {{{"Tolueno", "108-88-3"}, {"Tolueno1", "08-88-3"}}},
       {{"Tolueno", "108-88-3"}, {"tolueno", "108-88-3"}}},
      {"5.5",
       Por_Tabla<std::vector<int>>(sec5::Renglones_Repetidos55,
                                   {sec5::kCol55Autorizacion, sec5::kCol55Generador}, 8),
       {{{"AUT-1", "ACME"}, {"AUT-1A", "CME"}}},
       {{"AUT-1", "ACME"}, {"aut-1", "Acme"}}},
      {"6.1",
       Por_Clave<sec4::ruido::Celdas>(sec4::ruido::Clave_Renglon, {1, 2, 3}),
       {{{"MOTOR", "X", ""}, {"MOTOR", "", "X"}}, {{"AB", "X", ""}, {"ABX", "", ""}}},
       {{"Compresor", "X", ""}, {"COMPRESOR ", "x", ""}}},
  };
  return casos;
}

class ClavesRepetidas : public BaseAbierta, public ::testing::WithParamInterface<size_t> {
 protected:
  // The database has to be open before the checks that build a form can run. The standing No is
  // matched by a part of the question's text and holds for each form the case opens, since one
  // test may open several, one per pair.
  void SetUp() override {
    BaseAbierta::SetUp();
    core::G().gsJurisdiccion = QStringLiteral("E");
    // The forms asked close over the rows the case typed without saving them.
    servicio.ToleraMensajes(true);
    servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
  }
  // En_Forma unloads its own form, so this sweep deals with one that stayed open because a check
  // stopped halfway. It runs before the base class closes down, and the posted events are sent by
  // hand because no event loop does it.
  void TearDown() override {
    ui::Forms::DescargaTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseAbierta::TearDown();
  }
  ServicioUIGuionado servicio;
};

TEST_P(ClavesRepetidas, CadaCeldaDeLaClaveSeComparaAparte) {
  const CasoClave& c = Casos_Clave()[GetParam()];
  // In table 2.2, P1 with 16 and P11 with 6 both join into P116, and P1, 1, 62 and P1, 16, 2 both
  // join into P1162. A key made by plain joining would call these rows equal and fail here. The
  // failure message shows the cells separated by bars, so the borders stay visible.
  for (const auto& [a, b] : c.distintos)
    EXPECT_FALSE(c.repite(a, b)) << a.join(u'|').toStdString() << " / " << b.join(u'|').toStdString();
  EXPECT_TRUE(c.repite(c.iguales.first, c.iguales.second))
      << c.iguales.first.join(u'|').toStdString() << " / " << c.iguales.second.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tablas, ClavesRepetidas, ::testing::Range<size_t>(0, Casos_Clave().size()),
                         [](const auto& info) {
                           // Decoded as UTF-8 because some table names carry accents. Anything but
                           // an ASCII letter or digit becomes an underscore, as GoogleTest
                           // requires, so "4.3 exportación" turns into 4_3_exportaci_n. Two tables
                           // must still differ after that replacement.
                           QString nombre = QString::fromUtf8(Casos_Clave()[info.param].tabla);
                           for (QChar& ch : nombre)
                             if (!ch.isLetterOrNumber() || ch.unicode() > 127) ch = u'_';
                           return nombre.toStdString();
                         });

}  // namespace
}  // namespace zqv::pruebas
