/*
 * Drives the inputs form frmSec1_2 from its grid to the database and back. A case seeds MATPRI,
 * PCONSUM and FORALMIN or fills the grid, opens the form, clicks Guardar, and then compares the
 * stored rows with what the grid shows. The form speaks through the scripted service, so a message
 * has to be announced before the click or key that raises it. The fixture owns the form, and
 * activity codes and criterion rows have to be in place before the save that evaluates them. Two
 * parameterised suites cover the repeated-row rule and the criteria recorded after a save.
 */
#include <QApplication>
#include <memory>

#include "core/Criterios.h"
#include "core/FiltrosTeclado.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/tablas/DatosTablas.h"
#include "sections/sec1/tablas/frmSec1_2.h"
#include "tests/sections/sec1/tablas/TablasPrueba.h"
#include "tests/support/CantidadesTecleadas.h"

namespace zqv::pruebas {
namespace {

using sec1::frmSec1_2;

// Holds the form between the steps of a case, so that teardown can close it while the report it
// belongs to is still open. The helpers write and read the tables directly, which lets a case
// check the form's save without relying on the form's own reading.
class Insumos : public Tablas {
 protected:
  // The base goes first, because Clave() and Inserta need the open report. The grid shows
  // depro_subn while PCONSUM stores depro_ptem, so the two numbers differ on purpose: a cell with
  // "3,5" is stored as points 10 and 11, and "7" as 12.
  void SetUp() override {
    Tablas::SetUp();
    // Three processes that take inputs, shown as 3, 5 and 7.
    Inserta(
        QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, "
                       "depro_mapr) VALUES (?, 1, 10, '3', 'Mezcla', 'SI'), (?, 1, 11, '5', 'Secado', 'SI'), "
                       "(?, 1, 12, '7', 'Corte', 'SI')"),
        {Clave(), Clave(), Clave()});
  }
  // The order matters: the answer to the closing question is scripted before Unload can ask it,
  // and the form is destroyed before the base takes the report down.
  void TearDown() override {
    Descarta_Cambios_Al_Cerrar();
    // The pointer is null when a case never opened a form, and Cargada() is false when the case
    // has already unloaded it.
    if (forma && forma->Cargada()) forma->Unload();
    forma.reset();
    Tablas::TearDown();
  }
  // A second call builds a new form and then destroys the previous one, so a reference returned
  // earlier dangles from that moment.
  frmSec1_2& Abre() {
    forma = std::make_unique<frmSec1_2>();
    forma->Show();
    return *forma;
  }
  // The click runs the save before it returns, so the checks can follow at once. Qt ignores
  // click() on a disabled button, in which case nothing would be saved.
  void Guarda() { forma->cmdGuardar->click(); }
  // Stores a complete input without going through the form, tied across the three tables by number
  // and type. With its fixed values, "Harina" shows in the grid as "Harina|NA||5|S|COS|4|kg":
  // point 11 is the process shown as 5, unit code 2 is kg, and a storage capacity of 0 is not
  // shown.
  void Insumo(const QString& tipo, const QString& numero, const QString& nombre) {
    Inserta(QStringLiteral(
                "INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, mapri_nqui, "
                "mapri_cas, mapri_fis, mapri_cant, mapri_unid) VALUES (?, ?, ?, ?, 'NA', '', 'S', 4, '2')"),
            {Clave(), numero, tipo, nombre});
    Inserta(QStringLiteral("INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) "
                           "VALUES (?, ?, ?, 11)"),
            {Clave(), numero, tipo});
    Inserta(QStringLiteral("INSERT INTO FORALMIN (fain_clve_sis, fain_clve_mapri, fain_clve_tipo, fain_clve, "
                           "fain_falm, fain_ccap) VALUES (?, ?, ?, 1, 'COS', '0')"),
            {Clave(), numero, tipo});
  }
  // The stored inputs of one type in the order they were inserted, with the unit as its code: "2"
  // for kg, "3" for ton, "10" for pza. A row reads "1|Harina|NA||S|4|2".
  QStringList Tipo(const QString& tipo) {
    return Filas(
        QStringLiteral("SELECT mapri_clve, mapri_ncom, mapri_nqui, mapri_cas, mapri_fis, mapri_cant, "
                       "mapri_unid FROM MATPRI WHERE mapri_clve_sis = ? AND mapri_tipo = ? ORDER BY rowid"),
        {Clave(), tipo});
  }

  // Null until Abre() is called, and again after teardown.
  std::unique_ptr<frmSec1_2> forma;
};

// Both inputs carry number 1, so the type alone keeps their points and storage forms apart.
TEST_F(Insumos, AbreConLosInsumosGuardadosDelProcesoSusPuntosYSuAlmacenamiento) {
  Insumo(QStringLiteral("PT"), QStringLiteral("1"), QStringLiteral("Harina"));
  Insumo(QStringLiteral("SS"), QStringLiteral("1"), QStringLiteral("Vapor"));
  // A point whose process was deleted from the diagram no longer shows.
  Inserta(QStringLiteral("INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) "
                         "VALUES (?, '1', 'PT', 99)"),
          {Clave()});
  frmSec1_2& f = Abre();
  EXPECT_EQ(f.Caption(), QStringLiteral("1.2 INSUMOS"));
  EXPECT_EQ(Contenido(*f.mshGrid), QStringList{QStringLiteral("Harina|NA||5|S|COS|4|kg")});
  EXPECT_TRUE(f.OptTipoProceso[1]->isEnabled());
  // With nothing edited the option is enabled, and choosing it reloads the same grid with the rows
  // of the other type.
  f.OptTipoProceso[1]->click();
  EXPECT_EQ(f.Tipo_Insumo(), QStringLiteral("SS"));
  EXPECT_EQ(Contenido(*f.mshGrid), QStringList{QStringLiteral("Vapor|NA||5|S|COS|4|kg")});
}

// The points and storage forms are read for all the inputs at once and matched to them here: each
// input keeps its own in stored order, whatever order the rows were stored in, matched by number
// as the database compares texts; a point counts every diagram row of its process.
TEST_F(Insumos, CadaInsumoLeeSusPuntosYFormasEnElOrdenGuardado) {
  // Process 12 now has two diagram rows, so that point expands to "7,7b". The row with ptem 0
  // gives the Null point stored below something to match, since Null is read as 0.
  Inserta(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_mapr) "
                         "VALUES (?, 2, 12, '7b', 'SI'), (?, 1, 0, '0', 'SI')"),
          {Clave(), Clave()});
  // Number 1 appears twice and the rows are stored out of order. Both inputs numbered 1 must
  // receive the same points and forms, and the result must come back sorted by number: x3 as 0,
  // then 1, 1 and 2.
  const char* const insumos[][2] = {{"2", "Sal"}, {"1", "Harina"}, {"x3", "Cal"}, {"1", "Harina bis"}};
  for (const auto& i : insumos)
    Inserta(QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, mapri_nqui, "
                           "mapri_cas, mapri_fis, mapri_cant, mapri_unid) VALUES (?, ?, 'PT', ?, 'NA', '', 'S', 4, '2')"),
            {Clave(), QString::fromLatin1(i[0]), QString::fromLatin1(i[1])});
  // Stored interleaved: 1's points 12 then 10, 2's 11; X3 (in other case) with none, then Null.
  const struct {
    const char* mapri;
    // A QVariant rather than an int, so that an empty one is bound as Null.
    QVariant ptem;
  } puntos[] = {{"1", 12}, {"2", 11}, {"1", 10}, {"X3", QVariant()}, {"2", 99}};
  for (const auto& p : puntos)
    Inserta(QStringLiteral("INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) "
                           "VALUES (?, ?, 'PT', ?)"),
            {Clave(), QString::fromLatin1(p.mapri), p.ptem});
  // Covers a form with a name ("OF:Silo"), forms without one ("COS", "TAM"), and an OF whose name
  // is a blank, which leaves the storage text of Cal empty.
  const char* const formas[][3] = {{"2", "OF", "Silo"}, {"1", "COS", ""}, {"2", "TAM", ""}, {"x3", "OF", " "}};
  for (const auto& f : formas)
    Inserta(QStringLiteral("INSERT INTO FORALMIN (fain_clve_sis, fain_clve_mapri, fain_clve_tipo, fain_clve, "
                           "fain_falm, fain_otra, fain_ccap) VALUES (?, ?, 'PT', 1, ?, ?, '0')"),
            {Clave(), QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), QString::fromLatin1(f[2])});
  // Each input is reduced to name, points and storage. Sal has points 11 and 99; 11 shows as 5,
  // and 99 drops out because no diagram row has it, which leaves "Sal|5|OF:Silo,TAM".
  QStringList leidos;
  for (const sec1::RenglonInsumo& r : sec1::Lee_Insumos(QStringLiteral("PT")))
    leidos << r.ncom + u'|' + r.puntos + u'|' + r.almacen;
  // "x3" reads as number 0, so it comes first.
  EXPECT_EQ(leidos, (QStringList{QStringLiteral("Cal|0|"), QStringLiteral("Harina|7,7b,3|COS"),
                                 QStringLiteral("Harina bis|7,7b,3|COS"), QStringLiteral("Sal|5|OF:Silo,TAM")}));
}

// The rows of the type on screen are replaced as a whole, so "Viejo" disappears, while the SS
// input with the same number must come through untouched.
TEST_F(Insumos, GuardarUnTipoSoloReescribeEseTipoNumeradoDesdeUno) {
  Insumo(QStringLiteral("PT"), QStringLiteral("1"), QStringLiteral("Viejo"));
  Insumo(QStringLiteral("SS"), QStringLiteral("1"), QStringLiteral("Vapor"));
  // Taken before the form opens, to be compared with the SS rows after the save.
  const QStringList ss = Tipo(QStringLiteral("SS"));
  frmSec1_2& f = Abre();
  Llena(*f.mshGrid, {QStringLiteral("Resina|Estireno|100-42-5|3,5|LN|TAN,OF:Silo|12.5|kg"),
                     QStringLiteral("Incompleto||||S|COS|1|"), QStringLiteral("Etiquetas|||7|S|CAJ|300|pza"),
                     QStringLiteral("Cloro|Cloro|7782-50-5|3|GP|CIL[20 m3]|2|ton")});
  // The second row has no points and no unit, so the save asks first. Answering yes drops that row
  // and stores the other three.
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbYes);
  Guarda();
  // The dropped row leaves no gap: Etiquetas, third in the grid, is stored as number 2. Its empty
  // chemical name is stored as "NA", and the units become codes (kg 2, pza 10, ton 3).
  EXPECT_EQ(Tipo(QStringLiteral("PT")), (QStringList{QStringLiteral("1|Resina|Estireno|100-42-5|LN|12.5|2"),
                                                     QStringLiteral("2|Etiquetas|NA||S|300|10"),
                                                     QStringLiteral("3|Cloro|Cloro|7782-50-5|GP|2|3")}));
  EXPECT_EQ(Tipo(QStringLiteral("SS")), ss);
  // The shown numbers are turned back into process keys, one row for each point: "3,5" gives 10
  // and 11 for input 1, "7" gives 12 for input 2, and "3" gives 10 for input 3.
  EXPECT_EQ(Filas(QStringLiteral("SELECT pcon_clve_mapri, pcon_ptem FROM PCONSUM WHERE pcon_clve_sis = ? AND "
                                 "pcon_tipo = 'PT' ORDER BY rowid"),
                  {Clave()}),
            (QStringList{QStringLiteral("1|10"), QStringLiteral("1|11"), QStringLiteral("2|12"),
                         QStringLiteral("3|10")}));
  // Forms are numbered from 1 within their input, so Resina has forms 1 and 2. "CIL[20 m3]" is
  // split into capacity 20 and unit m3; a form without brackets stores capacity 0 and a Null unit,
  // and "OF:Silo" puts its name in fain_otra.
  EXPECT_EQ(
      Filas(QStringLiteral("SELECT fain_clve_mapri, fain_clve, fain_falm, fain_otra, fain_ccap, fain_ucap "
                           "FROM FORALMIN WHERE fain_clve_sis = ? AND fain_clve_tipo = 'PT' ORDER BY rowid"),
            {Clave()}),
      (QStringList{QStringLiteral("1|1|TAN|~|0|~"), QStringLiteral("1|2|OF|Silo|0|~"),
                   QStringLiteral("2|1|CAJ|~|0|~"), QStringLiteral("3|1|CIL|~|20|m3")}));
  // The points of the other type live in the same table, so their count shows that the rewrite was
  // limited to PT.
  EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM PCONSUM WHERE pcon_clve_sis = ? AND pcon_tipo = 'SS'"),
                  {Clave()}),
            QStringList{QStringLiteral("1")});
  // The reload shows the stored rows, the empty chemical name as "NA", a capacity with its unit.
  EXPECT_EQ(Contenido(*f.mshGrid),
            (QStringList{QStringLiteral("Resina|Estireno|100-42-5|3,5|LN|TAN,OF:Silo|12.5|kg"),
                         QStringLiteral("Etiquetas|NA||7|S|CAJ|300|pza"),
                         QStringLiteral("Cloro|Cloro|7782-50-5|3|GP|CIL[20 m3]|2|ton")}));
}

// A save of the rows as they were stored and read back writes nothing; a change writes them.
// A storage form stored with a capacity and its unit (as a restored file may bring it) is shown with
// them and kept by a save after an edit of the table, instead of being written back as capacity 0.
TEST_F(Insumos, UnaCapacidadGuardadaDeLaFormaDeAlmacenamientoSeMuestraYSeConserva) {
  Insumo(QStringLiteral("PT"), QStringLiteral("1"), QStringLiteral("Harina"));
  Insumo(QStringLiteral("PT"), QStringLiteral("2"), QStringLiteral("Sal"));
  // Gives input 1 a capacity through SQL, as Insumo() stores 0. Input 2 keeps its plain COS for
  // comparison.
  Inserta(QStringLiteral("UPDATE FORALMIN SET fain_falm = 'CIL', fain_ccap = '20', fain_ucap = 'm3' "
                         "WHERE fain_clve_sis = ? AND fain_clve_mapri = '1'"),
          {Clave()});
  frmSec1_2& f = Abre();
  EXPECT_EQ(Contenido(*f.mshGrid),
            (QStringList{QStringLiteral("Harina|NA||5|S|CIL[20 m3]|4|kg"), QStringLiteral("Sal|NA||5|S|COS|4|kg")}));
  // The edit is made on the other row, its quantity going from 4 to 5. Without a change the save
  // would write nothing, and the capacity would survive without having been through a rewrite.
  f.mshGrid->SetTextMatrix(2, 7, QStringLiteral("5"));
  Guarda();
  EXPECT_EQ(Filas(QStringLiteral("SELECT fain_clve_mapri, fain_falm, fain_ccap, fain_ucap FROM FORALMIN "
                                 "WHERE fain_clve_sis = ? ORDER BY fain_clve_mapri"),
                  {Clave()}),
            (QStringList{QStringLiteral("1|CIL|20|m3"), QStringLiteral("2|COS|0|~")}));
}

// The first save stores the three rows; the reader's result is then handed straight back to the
// writer, and finally one quantity is changed to show that a real difference does get written.
TEST_F(Insumos, GuardarSinCambiosNoEscribeYUnCambioSi) {
  frmSec1_2& f = Abre();
  Llena(*f.mshGrid, {QStringLiteral("Resina|Estireno|100-42-5|3,5|LN|TAN,OF:Silo|12.5|kg"),
                     QStringLiteral("Etiquetas|||7|S|CAJ|300|pza"), QStringLiteral("Agua|||3|L|TAN|4|kg")});
  Guarda();
  const QStringList guardados = Tipo(QStringLiteral("PT"));
  ASSERT_EQ(guardados.size(), 3);
  // SQLite's total_changes() counts the rows inserted, updated or deleted through the connection
  // since it was opened. Reading it adds nothing, so an equal count means no row was written, even
  // with identical values.
  const auto cambios = [&] { return Filas(QStringLiteral("SELECT total_changes()")).value(0).toLongLong(); };
  const qint64 antes = cambios();
  sec1::Guarda_Insumos_Base(QStringLiteral("PT"), sec1::Lee_Insumos(QStringLiteral("PT")));
  EXPECT_EQ(cambios(), antes);
  EXPECT_EQ(Tipo(QStringLiteral("PT")), guardados);
  f.mshGrid->SetTextMatrix(2, 7, QStringLiteral("301"));
  Guarda();
  EXPECT_EQ(Tipo(QStringLiteral("PT")).value(1), QStringLiteral("2|Etiquetas|NA||S|301|10"));
}

// The typed row has no consumption point, so the save asks about it. Answering no abandons the
// save: the stored row remains and the grid keeps what was typed, ready to be completed.
TEST_F(Insumos, ResponderNoNoEscribeNada) {
  Insumo(QStringLiteral("PT"), QStringLiteral("1"), QStringLiteral("Viejo"));
  frmSec1_2& f = Abre();
  Llena(*f.mshGrid, {QStringLiteral("Nuevo||||S|COS|1|kg")});
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbNo);
  Guarda();
  EXPECT_EQ(Tipo(QStringLiteral("PT")).size(), 1);
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 1), QStringLiteral("Nuevo"));
}

TEST_F(Insumos, GuardarSoloRenglonesIncompletosVaciaElTipoYLiberaLasOpciones) {
  Insumo(QStringLiteral("PT"), QStringLiteral("1"), QStringLiteral("Viejo"));
  frmSec1_2& f = Abre();
  // Dibujo_De_Modificado works on the current cell, so the row and column are chosen first.
  // Marking the row as edited also disables the other type's option, because switching would
  // replace the grid.
  f.mshGrid->SetRow(1);
  f.mshGrid->SetCol(1);
  f.Dibujo_De_Modificado();
  EXPECT_FALSE(f.OptTipoProceso[1]->isEnabled());
  // Without its unit the one row becomes incomplete, so after the yes there is nothing left to
  // store.
  f.mshGrid->SetTextMatrix(1, 8, QString());
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbYes);
  Guarda();
  EXPECT_TRUE(Tipo(QStringLiteral("PT")).isEmpty());
  // An emptied type still shows one blank row to type in: eight empty cells joined by seven bars.
  // The save also ends the edit, which enables the type options again.
  EXPECT_EQ(Contenido(*f.mshGrid), QStringList{QStringLiteral("|||||||")});
  EXPECT_TRUE(f.OptTipoProceso[1]->isEnabled());
}

// Two grid rows in the format of Llena(), and whether the save has to refuse them as repeated.
struct CasoRepetido {
  const char* fila1;
  const char* fila2;
  bool repetido;
};

// GoogleTest finds this by its name and argument type, and uses it to show the two rows in a
// failure instead of the bytes of the struct.
void PrintTo(const CasoRepetido& c, std::ostream* os) { *os << c.fila1 << " / " << c.fila2; }

class InsumosRepetidos : public Insumos, public ::testing::WithParamInterface<CasoRepetido> {};

// A refused save leaves the table empty; otherwise both rows are stored. The message is announced
// just for the repeated cases, as an unexpected one is not tolerated.
TEST_P(InsumosRepetidos, MaterialYPuntosDecidenSinImportarMayusculas) {
  const CasoRepetido c = GetParam();
  frmSec1_2& f = Abre();
  Llena(*f.mshGrid, {QString::fromUtf8(c.fila1), QString::fromUtf8(c.fila2)});
  if (c.repetido) servicio.EsperaMensaje(QStringLiteral("Se detectaron datos repetidos"));
  Guarda();
  EXPECT_EQ(Tipo(QStringLiteral("PT")).size(), c.repetido ? 0 : 2);
}

// What counts is the name, chemical name, CAS number and points. The first pair differs in state,
// storage, quantity and unit and is still repeated. The others are distinct: "3,5" and "5,3" are
// compared as written, ñ is not n, and a trailing space makes "Sal " another name.
INSTANTIATE_TEST_SUITE_P(
    Casos, InsumosRepetidos,
    ::testing::Values(CasoRepetido{"AÑIL|ÓXIDO|1-1-1|3|S|COS|1|kg", "añil|óxido|1-1-1|3|LA|TAN|9|ton", true},
                      CasoRepetido{"Añil|x|1-1-1|3,5|S|COS|1|kg", "AÑIL|X|1-1-1|5,3|S|COS|1|kg", false},
                      CasoRepetido{"Piña|x|1-1-1|3|S|COS|1|kg", "Pina|x|1-1-1|3|S|COS|1|kg", false},
                      CasoRepetido{"Sal|x|1-1-1|3|S|COS|1|kg", "Sal |x|1-1-1|3|S|COS|1|kg", false}));

// The colour of the first cell of each row, as the repeated-row check leaves it: the last row of
// each repeated group in one colour, the others in another, a row that repeats none in neither.
std::vector<char> Marcas_Repetidos(ui::FlexGrid& grid) {
  std::vector<char> marcas;
  // Reading a cell's colour means making it the current one. The position is put back at the end
  // because callers check which row the form stopped on.
  const int fila = grid.Row(), col = grid.Col();
  for (int f = 1; f < grid.Rows(); ++f) {
    grid.SetRow(f);
    grid.SetCol(1);
    const long color = grid.CellBackColor();
    // 'U' is the last row of a repeated group, 'o' an earlier row of it, and '-' a row with
    // neither colour.
    marcas.push_back(color == 0x80000005L ? 'U' : color == 0x80000018L ? 'o' : '-');
  }
  grid.SetRow(fila);
  grid.SetCol(col);
  return marcas;
}

// Two groups are interleaved: Añil in rows 1, 3 and 6, and Sal in rows 2 and 5. Rows 5 and 6 close
// their groups and get 'U', rows 1 to 3 get 'o', and Cal and Yeso stay unmarked. The form stops on
// row 6, the last repeated one, and nothing is stored.
TEST_F(Insumos, ElGuardadoMarcaCadaRenglonRepetidoYSeDetieneEnElUltimo) {
  frmSec1_2& f = Abre();
  Llena(*f.mshGrid, {QStringLiteral("Añil|x|1-1-1|3|S|COS|1|kg"), QStringLiteral("Sal|x||3|S|COS|1|kg"),
                     QStringLiteral("AÑIL|X|1-1-1|3|LA|TAN|2|kg"), QStringLiteral("Cal|x||3|S|COS|1|kg"),
                     QStringLiteral("sal|x||3|S|COS|5|ton"), QStringLiteral("añil|x|1-1-1|3|S|COS|3|kg"),
                     QStringLiteral("Yeso|x||3|S|COS|1|kg")});
  servicio.EsperaMensaje(QStringLiteral("Se detectaron datos repetidos"));
  Guarda();
  EXPECT_EQ(Marcas_Repetidos(*f.mshGrid), (std::vector<char>{'o', 'o', 'o', '-', 'U', 'U', '-'}));
  EXPECT_EQ(f.mshGrid->Row(), 6);
  EXPECT_TRUE(Tipo(QStringLiteral("PT")).isEmpty());
}

// Rows 1 and 2 repeat each other throughout, yet the check made on leaving a row must not report
// them, since it compares the current row with the rest and not every pair.
TEST_F(Insumos, EnterEnLaUltimaCeldaSoloComparaElRenglonQueDeja) {
  frmSec1_2& f = Abre();
  ui::FlexGrid& g = *f.mshGrid;
  Llena(g, {QStringLiteral("Añil|x||3|S|COS|1|kg"), QStringLiteral("añil|x||3|S|COS|1|kg"),
            QStringLiteral("Sal|x||3|S|COS|1|kg")});
  g.SetRow(3);
  EXPECT_FALSE(f.Verifica_Renglon_Repetido());
  EXPECT_EQ(Marcas_Repetidos(g), (std::vector<char>{'-', '-', '-'}));
  Llena(g, {QStringLiteral("Añil|x||3|S|COS|1|kg"), QStringLiteral("añil|x||3|S|COS|1|kg"),
            QStringLiteral("Sal|x||3|S|COS|1|kg"), QStringLiteral("SAL|x||3|S|COS|1|kg")});
  // Row 4 repeats row 3, so those two are marked 'o' and 'U' while rows 1 and 2 remain unmarked.
  g.SetRow(4);
  EXPECT_TRUE(f.Verifica_Renglon_Repetido());
  EXPECT_EQ(Marcas_Repetidos(g), (std::vector<char>{'-', '-', 'o', 'U'}));
}

TEST_F(Insumos, UnaTablaLargaAbreEnSusPrimerosRenglones) {
  std::vector<sec1::RenglonInsumo> insumos;
  for (int i = 1; i <= 250; ++i)
    insumos.push_back({QStringLiteral("Insumo %1").arg(i), QStringLiteral("NA"), QString(),
                       QStringLiteral("3"), QStringLiteral("S"), QStringLiteral("COS"), QStringLiteral("4"),
                       QStringLiteral("kg")});
  // Stored without the form, so that opening it is what loads the 250 rows. With the header the
  // grid has 251, and loading must leave both the view and the current row at 1 instead of at the
  // end.
  sec1::Guarda_Insumos_Base(QStringLiteral("PT"), insumos);
  frmSec1_2& f = Abre();
  ASSERT_EQ(f.mshGrid->Rows(), 251);
  EXPECT_EQ(f.mshGrid->TopRow(), 1);
  EXPECT_EQ(f.mshGrid->Row(), 1);
}

TEST_F(Insumos, UnaInsercionFallidaConservaLosRenglonesGuardadosYElGrid) {
  Insumo(QStringLiteral("PT"), QStringLiteral("1"), QStringLiteral("Viejo"));
  const QStringList antes = Tipo(QStringLiteral("PT"));
  // Makes the database refuse one storage form by its value, so that the save fails partway, with
  // its deletions and other insertions possibly done.
  Base().Execute(
      QStringLiteral("CREATE TRIGGER falla_forma BEFORE INSERT ON FORALMIN WHEN NEW.fain_falm = 'ROTO' "
                     "BEGIN SELECT RAISE(ABORT, 'forma rechazada'); END"),
      db::dbFailOnError);
  frmSec1_2& f = Abre();
  // Both rows are complete and distinct, so the save gets past its own checks and reaches the
  // insertion that fails.
  const QStringList filas = {QStringLiteral("Bueno|||3|S|COS|1|kg"), QStringLiteral("Malo|||5|S|ROTO|1|kg")};
  Llena(*f.mshGrid, filas);
  servicio.EsperaMensaje(QStringLiteral("No se pudieron guardar los insumos"));
  Guarda();
  // The old input and its one storage row are back, and nothing of "Bueno" remains: the save is
  // undone as a whole. The grid is not reloaded, so the typed rows are still there to be
  // corrected.
  EXPECT_EQ(Tipo(QStringLiteral("PT")), antes);
  EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM FORALMIN WHERE fain_clve_sis = ?"), {Clave()}),
            QStringList{QStringLiteral("1")});
  EXPECT_EQ(Contenido(*f.mshGrid), filas);
}

// One input row saved under an activity code, with the result expected in CRITREPORT: "1" for met,
// "0" for not met. An empty mensaje means that the criterion is met and no message appears.
struct CasoCriterio {
  int criterio;
  const char* actividad;
  const char* fila;
  const char* resultado;
  const char* mensaje;  // part of the message shown on failure
};

void PrintTo(const CasoCriterio& c, std::ostream* os) {
  *os << "criterio " << c.criterio << ", actividad " << c.actividad << ", " << c.fila;
}

class CriteriosInsumos : public Insumos, public ::testing::WithParamInterface<CasoCriterio> {};

// The criterion row must exist before the save, which records its outcome there. It starts as '0',
// so for a failing case the stored message is what proves that the criterion was evaluated.
TEST_P(CriteriosInsumos, SeRegistranTrasGuardar) {
  const CasoCriterio c = GetParam();
  Criterio(c.criterio);
  core::G().gsActividad = QString::fromLatin1(c.actividad);
  frmSec1_2& f = Abre();
  Llena(*f.mshGrid, {QString::fromUtf8(c.fila)});
  if (*c.mensaje) servicio.EsperaMensaje(QString::fromUtf8(c.mensaje));
  Guarda();
  EXPECT_EQ(Resultado(c.criterio), QString::fromLatin1(c.resultado));
  if (!*c.mensaje)
    EXPECT_EQ(Mensaje(c.criterio), core::kCriterioCorrecto);
  else
    EXPECT_TRUE(Mensaje(c.criterio).contains(QString::fromUtf8(c.mensaje)));
}

// Criterion 37 asks for a CAS number when there is a chemical name, but "na" is exempt. For 35,
// "diesel" fails under XX and passes under LQ, and "diesel ligero" passes because the name merely
// contains the fuel. For 34, Aguarrás does not count as water despite beginning with "Agua".
INSTANTIATE_TEST_SUITE_P(
    Casos, CriteriosInsumos,
    ::testing::Values(CasoCriterio{37, "XX", "Solvente|Tolueno||3|LN|TAN|1|kg", "0", "el No. CAS"},
                      CasoCriterio{37, "XX", "Solvente|na||3|LN|TAN|1|kg", "1", ""},
                      CasoCriterio{37, "XX", "Solvente||108-88-3|3|LN|TAN|1|kg", "1", ""},
                      CasoCriterio{35, "XX", "diesel|||3|LN|TAN|1|kg", "0", "consumo de los combustibles"},
                      CasoCriterio{35, "LQ", "DIESEL|||3|LN|TAN|1|kg", "1", ""},
                      CasoCriterio{35, "XX", "diesel ligero|||3|LN|TAN|1|kg", "1", ""},
                      CasoCriterio{34, "XX", "Aguarrás|||3|LN|TAN|1|kg", "0", "el consumo de agua"},
                      CasoCriterio{34, "5T", "Agua|||3|LA|TAN|1|kg", "1", ""},
                      CasoCriterio{34, "XX", "Sosa|nd||3|LA|TAN|1|kg", "1", ""}));

TEST_F(Insumos, TeclearAbreElEditorDeTextoYBloqueaElTipoHastaGuardar) {
  frmSec1_2& f = Abre();
  f.mshGrid->SetRow(1);
  f.mshGrid->SetCol(1);
  // The key is sent to the grid, which opens the editor with "r" already in it. The rest is typed
  // into the editor.
  int tecla = 'r';
  emit f.mshGrid->KeyPress(tecla);
  EXPECT_TRUE(f.Text1->isVisible());
  EXPECT_EQ(f.Text1->Text(), QStringLiteral("r"));
  // The apostrophe is refused, and the cell follows the editor as it is typed, without waiting for
  // Enter: "r" plus "esina" gives "resina".
  Teclea(f.Text1, QStringLiteral("esina'"));
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 1), QStringLiteral("resina"));
  EXPECT_FALSE(f.OptTipoProceso[1]->isEnabled());
}

// A report whose diagram has no process taking inputs has nothing to offer as a consumption
// point: instead of an empty list the cell says what makes a process appear there.
TEST_F(Insumos, SinProcesosConInsumoElPuntoDeConsumoDiceComoAparecen) {
  Inserta(QStringLiteral("UPDATE DESCPRO SET depro_mapr = 'NO' WHERE depro_clve_sis = ?"), {Clave()});
  frmSec1_2& f = Abre();
  // The list is a window of its own, so it is searched for among the application's top-level
  // widgets by object name. Null means that none is visible.
  auto lista = [&f]() -> QWidget* {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("frmListaMulti1") && w->isVisible()) return w;
    return nullptr;
  };
  // Enter on column 4 is what asks for the list of consumption points.
  auto abre = [&f] {
    f.mshGrid->SetRow(1);
    f.mshGrid->SetCol(4);
    int tecla = core::kTeclaEnter;
    emit f.mshGrid->KeyPress(tecla);
  };
  servicio.EsperaMensaje(QStringLiteral("Sección 1.1"));
  abre();
  EXPECT_EQ(servicio.Pendientes(), 0);
  // Checked with ASSERT because back() on an empty list would be undefined.
  ASSERT_FALSE(servicio.Mensajes().empty());
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("«Entrada de insumo»")));
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("«M»")));
  EXPECT_EQ(lista(), nullptr);

  // One process takes inputs again while the form stays open, so the second try shows that the
  // processes are looked up when the cell is opened and not just when the form loads.
  Inserta(QStringLiteral("UPDATE DESCPRO SET depro_mapr = 'SI' WHERE depro_clve_sis = ? AND depro_ptem = 11"),
          {Clave()});
  const size_t mensajes = servicio.Mensajes().size();
  abre();
  EXPECT_EQ(servicio.Mensajes().size(), mensajes);
  EXPECT_NE(lista(), nullptr);
}

// The key that opens an editor or the CAS dialog is the first character typed into it: a CAS
// number keeps its first digit, a quantity its first figure; a refused key says why.
TEST_F(Insumos, LaTeclaQueAbreElEditorEsElPrimerCaracterTecleado) {
  frmSec1_2& f = Abre();
  // Each case gives the column, the keys, the text left in the cell and part of the message, empty
  // if there is none. In column 7 a comma is accepted as a thousands separator, so "7,500" becomes
  // "7500", whereas "1,5" stays as typed and is explained.
  Verifica_Teclas(servicio, *f.mshGrid, 1,
                  {{3, "7439-89-6⏎", "7439-89-6", ""},
                   {7, "1.5⏎", "1.5", ""},
                   {7, "7,500⏎", "7500", ""},
                   {7, "x5", "", "solo admite números"},
                   {7, "1,5⏎", "1,5", "coma"},
                   {7, "12.5.3", "12.5.", "ya tiene un punto"},
                   {2, "Hierro y óxido⏎", "Hierro y óxido", ""}},
                  [&f] {
                    // A case without ⏎ leaves the editor open. Escape closes it, so that the next
                    // case's first key reaches the grid again.
                    if (f.Text1->isVisible()) QTest::keyClick(f.Text1, Qt::Key_Escape);
                  });
}

// A chemical name stops at its column's hundred characters as it is typed, so the save stores it
// whole instead of cutting it.
TEST_F(Insumos, UnNombreQuimicoSeDetieneEnElAnchoDeSuColumnaAlTeclearse) {
  // Keys beyond the limit may raise messages, and this case is about the text that remains: of 120
  // characters typed, the cell keeps 100.
  servicio.ToleraMensajes(true);
  frmSec1_2& f = Abre();
  ui::FlexGrid& g = *f.mshGrid;
  Teclea_En_Celda(servicio, g, 1, 2, QString(120, u'A') + QStringLiteral("⏎"));
  EXPECT_EQ(g.TextMatrix(1, 2), QString(100, u'A'));
}

}  // namespace
}  // namespace zqv::pruebas
