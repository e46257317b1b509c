/*
 * Exercises the products form frmSec1_3 through its grid, its Guardar button and the PRODUCTO and
 * ALMAPROD tables. Cases fill or type rows, save, and compare the tables with the grid, including
 * saves that are refused, undone or have nothing to write. Messages are announced to the scripted
 * service before the action that raises them, and the activity code and criterion rows are set
 * before the save that reads them. Parameterised suites cover criterion 48 and the typing of the
 * two quantity columns, the latter with a shared table of keystrokes extended here.
 */
#include <memory>

#include <QSignalBlocker>

#include "core/Criterios.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/tablas/DatosTablas.h"
#include "sections/sec1/tablas/frmSec1_3.h"
#include "tests/sections/sec1/tablas/TablasPrueba.h"
#include "tests/support/CantidadesTecleadas.h"
#include "tests/support/Tecleo.h"

namespace zqv::pruebas {
namespace {

using sec1::frmSec1_3;

// Keeps the form alive between the steps of a case and reads the tables directly, so that what was
// saved can be checked apart from what the form displays.
class Productos : public Tablas {
 protected:
  // Scripts the answer to the closing question first, then unloads a form that is still open, and
  // destroys it before the base fixture is taken down.
  void TearDown() override {
    Descarta_Cambios_Al_Cerrar();
    if (forma && forma->Cargada()) forma->Unload();
    forma.reset();
    Tablas::TearDown();
  }
  // Replaces any form opened earlier, so references to that one must not be used afterwards.
  frmSec1_3& Abre() {
    forma = std::make_unique<frmSec1_3>();
    forma->Show();
    return *forma;
  }
  void Guarda() { forma->cmdGuardar->click(); }
  // Sorted by product number, which shows gaps in the numbering. A row has the number in front and
  // the unit as a code, as in "1|Azúcar|Sacarosa|S|100|80|3"; storage is not part of it.
  QStringList Guardados() {
    return Filas(
        QStringLiteral("SELECT prod_clve, prod_nomb, prod_nqui, prod_esfi, prod_capp, prod_cant, prod_unid "
                       "FROM PRODUCTO WHERE prod_clve_sis = ? ORDER BY prod_clve"),
        {Clave()});
  }
  // One row for each storage form, in the order inserted, so the order of the forms within a cell
  // can be checked too.
  QStringList Almacenes() {
    return Filas(
        QStringLiteral("SELECT almp_clve_prod, almp_clve, almp_otro FROM ALMAPROD WHERE almp_clve_sis = ? "
                       "ORDER BY rowid"),
        {Clave()});
  }

  // Null until a case opens the form.
  std::unique_ptr<frmSec1_3> forma;
};

// Melaza has no storage, so the save asks and the yes drops it. Unlike the inputs, products keep
// their grid position as number: Energía is stored as 3 and number 2 stays unused, in ALMAPROD as
// well. The reloaded grid closes the gap and shows two rows.
TEST_F(Productos, LosRenglonesOmitidosDejanHuecosYCadaAlmacenEsUnRenglon) {
  frmSec1_3& f = Abre();
  EXPECT_EQ(f.Caption(), QStringLiteral("1.3 Productos y subproductos"));
  Llena(*f.mshGrid,
        {QStringLiteral("Azúcar|Sacarosa|S|COS,OF:Bolsa|100|80|ton"), QStringLiteral("Melaza|ND|LA||10|5|m3"),
         QStringLiteral("Energía|NA|EE|OF:na|50|40|kWh")});
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbYes);
  Guarda();
  EXPECT_EQ(Guardados(), (QStringList{QStringLiteral("1|Azúcar|Sacarosa|S|100|80|3"),
                                      QStringLiteral("3|Energía|NA|EE|50|40|14")}));
  EXPECT_EQ(Almacenes(), (QStringList{QStringLiteral("1|COS|~"), QStringLiteral("1|OF|Bolsa"),
                                      QStringLiteral("3|OF|na")}));
  EXPECT_EQ(Contenido(*f.mshGrid), (QStringList{QStringLiteral("Azúcar|Sacarosa|S|COS,OF:Bolsa|100|80|ton"),
                                                QStringLiteral("Energía|NA|EE|OF:na|50|40|kWh")}));
}

// The name alone decides here: the chemical name, storage and quantities of the two rows differ.
// Two messages follow one another, first the one naming the pair and then the general one.
TEST_F(Productos, NombresRepetidosSoloDifierenEnMayusculasInclusoLaEnie) {
  frmSec1_3& f = Abre();
  Llena(*f.mshGrid, {QStringLiteral("Piña|x|S|COS|1|1|ton"), QStringLiteral("PIÑA|y|S|CAJ|2|2|ton")});
  servicio.EsperaMensaje(QStringLiteral("El producto Piña del renglón 1 se reportó en el renglón 2"));
  servicio.EsperaMensaje(QStringLiteral("Se detectaron datos repetidos"));
  Guarda();
  EXPECT_TRUE(Guardados().isEmpty());
}

// The message names the first row from the top that is repeated and the first other row with its
// name.
TEST_F(Productos, ElMensajeDeNombreRepetidoNombraElPrimerPar) {
  // In the second case Sal is in rows 2, 4 and 5, and the message names 2 and 4. In the third, Cal
  // repeats sooner (rows 2 and 3), but Yeso in row 1 comes first from the top, so its pair 1 and 4
  // is named.
  struct {
    QStringList nombres;
    const char* mensaje;
  } casos[] = {
      {{"Piña", "Sal", "PIÑA"}, "El producto Piña del renglón 1 se reportó en el renglón 3"},
      {{"Cal", "Sal", "Yeso", "sal", "SAL"}, "El producto Sal del renglón 2 se reportó en el renglón 4"},
      {{"Yeso", "Cal", "cal", "YESO"}, "El producto Yeso del renglón 1 se reportó en el renglón 4"},
  };
  for (const auto& c : casos) {
    frmSec1_3& f = Abre();
    QStringList filas;
    for (const QString& nombre : c.nombres) filas << nombre + QStringLiteral("|x|S|COS|1|1|ton");
    Llena(*f.mshGrid, filas);
    servicio.EsperaMensaje(QString::fromUtf8(c.mensaje));
    servicio.EsperaMensaje(QStringLiteral("Se detectaron datos repetidos"));
    Guarda();
    EXPECT_TRUE(Guardados().isEmpty()) << c.mensaje;
    // The refused rows are still on screen as edits, so the answer is scripted before unloading.
    // Nothing is stored, and the next round starts from an empty table.
    Descarta_Cambios_Al_Cerrar();
    f.Unload();
  }
}

TEST_F(Productos, UnaTablaLargaAbreEnSusPrimerosRenglones) {
  // A product carries its own number as first field, so the rows are numbered here from 1 to 250.
  std::vector<sec1::RenglonProducto> productos;
  for (int i = 1; i <= 250; ++i)
    productos.push_back({i, QStringLiteral("Producto %1").arg(i), QStringLiteral("NA"), QStringLiteral("S"),
                         QStringLiteral("COS"), QStringLiteral("5"), QStringLiteral("5"),
                         QStringLiteral("ton")});
  sec1::Guarda_Productos_Base(productos);
  // The grid has the 250 products plus its header, and must open at the top with row 1 as the
  // current one.
  frmSec1_3& f = Abre();
  ASSERT_EQ(f.mshGrid->Rows(), 251);
  EXPECT_EQ(f.mshGrid->TopRow(), 1);
  EXPECT_EQ(f.mshGrid->Row(), 1);
}

// A save of the rows as they were read writes nothing and leaves the grid as it was; an edit or an
// added row is saved and shown as stored, also after reopening.
TEST_F(Productos, GuardarSinCambiosNoEscribeYLoEditadoSeGuardaYSeMuestra) {
  const QStringList filas = {QStringLiteral("Azúcar|Sacarosa|S|COS,OF:Bolsa|100|80|ton"),
                             QStringLiteral("Energía|NA|EE|OF:na|50|40|kWh"),
                             QStringLiteral("Melaza|ND|LA|CAJ|10.5|5|m3")};
  frmSec1_3& f = Abre();
  Llena(*f.mshGrid, filas);
  Guarda();
  const QStringList guardados = Guardados();
  // The row ids of both tables in one list. A save that wrote the rows again under other ids would
  // show up here even if their values were equal.
  const QStringList numeros = Filas(QStringLiteral("SELECT rowid FROM PRODUCTO UNION ALL SELECT rowid FROM ALMAPROD"));
  ASSERT_EQ(guardados.size(), 3);
  // From here on the form is reached through forma: the next Abre() destroys the one f refers to.
  f.Unload();
  Abre();
  ASSERT_EQ(Contenido(*forma->mshGrid), filas);
  // Taken after the reopening and compared after the save, to tell whether a save without changes
  // touched the grid.
  const quint64 version = forma->mshGrid->Version();
  Guarda();
  EXPECT_EQ(Filas(QStringLiteral("SELECT rowid FROM PRODUCTO UNION ALL SELECT rowid FROM ALMAPROD")), numeros);
  EXPECT_EQ(Guardados(), guardados);
  EXPECT_EQ(forma->mshGrid->Version(), version);
  EXPECT_EQ(Contenido(*forma->mshGrid), filas);

  // Column 6 is the production, so 40 becomes 41 in the stored row while the capacity stays at 50.
  forma->mshGrid->SetTextMatrix(2, 6, QStringLiteral("41"));
  Guarda();
  EXPECT_EQ(Guardados()[1], QStringLiteral("2|Energía|NA|EE|50|41|14"));
  // A row added and left empty is dropped by the save, and no longer shown.
  forma->cmdAgregar->click();
  // The header, three products and the added row. The yes to the incomplete-rows question brings
  // it back to 4.
  ASSERT_EQ(forma->mshGrid->Rows(), 5);
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbYes);
  Guarda();
  EXPECT_EQ(forma->mshGrid->Rows(), 4);
  forma->Unload();
  Abre();
  EXPECT_EQ(Contenido(*forma->mshGrid)[1], QStringLiteral("Energía|NA|EE|OF:na|50|41|kWh"));
  EXPECT_EQ(Contenido(*forma->mshGrid).size(), 3);
}

TEST_F(Productos, UnaInsercionFallidaConservaLosRenglonesGuardados) {
  Inserta(QStringLiteral(
              "INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb, prod_nqui, prod_esfi, prod_capp, "
              "prod_cant, prod_unid) VALUES (?, 1, 'Viejo', 'NA', 'S', 5, 5, '3')"),
          {Clave()});
  // Lets the product itself go in and refuses its storage form, so the failure comes after part of
  // the save could have been done.
  Base().Execute(
      QStringLiteral("CREATE TRIGGER falla_almacen BEFORE INSERT ON ALMAPROD WHEN NEW.almp_clve = 'ROTO' "
                     "BEGIN SELECT RAISE(ABORT, 'forma rechazada'); END"),
      db::dbFailOnError);
  frmSec1_3& f = Abre();
  EXPECT_EQ(Contenido(*f.mshGrid), QStringList{QStringLiteral("Viejo|NA|S||5|5|ton")});
  Llena(*f.mshGrid, {QStringLiteral("Nuevo|x|S|ROTO|1|1|ton")});
  servicio.EsperaMensaje(QStringLiteral("No se pudieron guardar los productos"));
  Guarda();
  // The stored product is unchanged, so the deletion and insertion of the save were undone
  // together, while the grid still holds the new row.
  EXPECT_EQ(Guardados(), QStringList{QStringLiteral("1|Viejo|NA|S|5|5|3")});
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 1), QStringLiteral("Nuevo"));
}

// A save whose rows went in but whose criteria the database refused (a trigger of its own, no
// failure of the file) stored nothing: the row typed over keeps its marks of an edit, never the
// stored mark its reload inside the undone save gave it, the stored row stays and closing asks.
TEST_F(Productos, UnGuardadoDeshechoPorLosCriteriosDejaLaEdicionMarcadaSinGuardar) {
  sec1::Guarda_Productos_Base({{1, QStringLiteral("LINGOTE"), QStringLiteral("NA"), QStringLiteral("S"),
                                QStringLiteral("COS"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("ton")},
                               {2, QStringLiteral("VARILLA"), QStringLiteral("NA"), QStringLiteral("S"),
                                QStringLiteral("COS"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("ton")}});
  // These rows have to be inserted before the triggers below exist, since the INSERT trigger would
  // refuse them as well.
  for (int n : {44, 45, 46, 47, 48}) Criterio(n);
  // Both statements are blocked, so the criteria cannot be written whether the save inserts or
  // updates them.
  for (const char* que : {"INSERT", "UPDATE"})
    Base().Execute(QStringLiteral("CREATE TRIGGER prueba_%1 BEFORE %1 ON CRITREPORT BEGIN "
                                  "SELECT RAISE(ABORT, 'prueba de criterio'); END")
                       .arg(QLatin1String(que)),
                   db::dbFailOnError);
  const QStringList guardados = Guardados();
  frmSec1_3& f = Abre();
  ui::FlexGrid& g = *f.mshGrid;
  // A cell's marks read without visiting it: no cell event runs the window's rules.
  const auto marcas = [&g](int fila) {
    const QSignalBlocker sinEventos(&g);
    // The current cell is saved and restored, so reading the marks leaves the form's position as
    // it was.
    const int fila0 = g.Row(), col0 = g.Col();
    g.SetRow(fila);
    g.SetCol(1);
    // The mark has two parts: the background of column 1 and the picture in column 0. Both go into
    // one string, so a single comparison covers them.
    const long fondo = g.CellBackColor();
    g.SetCol(0);
    const QImage imagen = g.CellPicture().toImage();
    g.SetRow(fila0);
    g.SetCol(col0);
    // The pictures are compared by content with the program's resources: 120 is the stored mark
    // and 119 the mark of an edit.
    const QString marca = imagen.isNull()                                   ? QStringLiteral("sin marca")
                          : imagen == core::Bitmap_Recurso(120).toImage() ? QStringLiteral("guardada")
                          : imagen == core::Bitmap_Recurso(119).toImage() ? QStringLiteral("modificada")
                                                                          : QStringLiteral("otra");
    return (QString::number(fondo) + QStringLiteral(" ") + marca).toStdString();
  };
  // Row 2 as loaded, kept to recognise the stored mark later. The ASSERT makes sure that the two
  // states really differ before they are compared.
  const std::string guardada = marcas(2);
  ASSERT_TRUE(guardada.ends_with("guardada")) << guardada;
  // Messages are tolerated just while typing; from then on an unexpected one counts again.
  servicio.ToleraMensajes(true);
  Teclea_En_Celda(servicio, g, 2, 1, QStringLiteral("BARRA⏎"));
  servicio.ToleraMensajes(false);
  ASSERT_EQ(g.TextMatrix(2, 1), QStringLiteral("BARRA"));
  const std::string editada = marcas(2);
  ASSERT_TRUE(editada.ends_with("modificada")) << editada;

  servicio.EsperaMensaje(QStringLiteral("prueba de criterio"));
  Guarda();
  EXPECT_EQ(Guardados(), guardados);
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("BARRA"));
  // The save had already reloaded the row with its stored mark when the criteria failed, so
  // undoing the database is not enough: the marks of the edit must come back too. Row 1, which was
  // not edited, keeps its stored mark.
  EXPECT_EQ(marcas(2), editada) << "la fila tecleada muestra la marca de guardada sin haberse guardado";
  EXPECT_EQ(marcas(1), guardada);
  // The form still knows that it has unsaved edits, so closing asks; cancelling leaves it loaded.
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbCancel);
  f.Unload();
  EXPECT_TRUE(f.Cargada());

  // Once the criteria take the write, the same Guardar stores it and marks it stored.
  for (const char* que : {"INSERT", "UPDATE"})
    Base().Execute(QStringLiteral("DROP TRIGGER prueba_%1").arg(QLatin1String(que)), db::dbFailOnError);
  // The criteria are now evaluated and may report failures of their own, which are not the subject
  // here.
  servicio.ToleraMensajes(true);
  Guarda();
  EXPECT_EQ(Guardados()[1], QStringLiteral("2|BARRA|NA|S|5|5|3"));
  EXPECT_EQ(marcas(2), guardada);
}

// Capacity and production of one product, with the two licence numbers the message may quote. An
// empty licence stands for Null, and an empty mensaje for a criterion that is met.
struct Caso48 {
  const char* capacidad;
  const char* produccion;
  const char* lau;
  const char* lfEsta;
  const char* resultado;
  const char* mensaje;
};

void PrintTo(const Caso48& c, std::ostream* os) {
  *os << "capacidad " << c.capacidad << ", producción " << c.produccion << ", LAU \"" << c.lau << "\", LF \""
      << c.lfEsta << "\"";
}

class Criterio48 : public Productos, public ::testing::WithParamInterface<Caso48> {};

TEST_P(Criterio48, ProduccionMayorQueCapacidadNombraLaLicencia) {
  const Caso48 c = GetParam();
  Criterio(48);
  core::G().gsActividad = QStringLiteral("LQ");
  // Turns an empty text into a Null, so that the licence is bound as absent and not as an empty
  // string.
  auto valor = [](const char* t) { return *t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
  Inserta(QStringLiteral("UPDATE CTTRACED SET ctcd_lau = ?, ctcd_lf_esta = ? WHERE ctcd_clve_sis = ?"),
          {valor(c.lau), valor(c.lfEsta), Clave()});
  frmSec1_3& f = Abre();
  // Resina carries the quantities of the case. Barniz, with production equal to capacity, must not
  // be named, which is why a case expects "productos: Resina, ya que".
  Llena(*f.mshGrid, {QStringLiteral("Resina|x|S|COS|%1|%2|ton")
                         .arg(QString::fromLatin1(c.capacidad), QString::fromLatin1(c.produccion)),
                     QStringLiteral("Barniz|x|LN|TAN|10|10|ton")});
  if (*c.mensaje) servicio.EsperaMensaje(QString::fromUtf8(c.mensaje));
  Guarda();
  EXPECT_EQ(Resultado(48), QString::fromLatin1(c.resultado));
  EXPECT_TRUE(
      Mensaje(48).contains(*c.mensaje ? QString::fromUtf8(c.mensaje) : core::kCriterioCorrecto));
}

// Production equal to capacity passes and 100.5 against 100 fails. The message quotes the LAU
// number if there is one, otherwise the LF number, and "___" if both are Null. A capacity of 0 is
// compared like the rest.
INSTANTIATE_TEST_SUITE_P(
    Casos, Criterio48,
    ::testing::Values(Caso48{"100", "100", "", "", "1", ""},
                      Caso48{"100", "100.5", "LAU-1", "EST-9", "0", "productos: Resina, ya que"},
                      Caso48{"100", "100.5", "LAU-1", "EST-9", "0", "licencia No. LAU-1,"},
                      Caso48{"100", "100.5", "", "EST-9", "0", "licencia No. EST-9,"},
                      Caso48{"0", "5", "", "", "0", "licencia No.___,"}));

TEST_F(Productos, ActividadFederalExceptuadaPasaElTreintaYDosYOmiteLosDemas) {
  for (int n : {32, 44, 45, 46, 47, 48}) Criterio(n);
  core::G().gsActividad = QStringLiteral("M1");
  // OR REPLACE makes the insertion work whether or not the catalogue already has the code.
  Inserta(QStringLiteral(
              "INSERT OR REPLACE INTO CATCLAMB (ctca_clve, ctca_desc, ctca_juris) VALUES ('M1', 'x', 'F')"),
          {});
  frmSec1_3& f = Abre();
  // Zero production is what makes criterion 47 fail under activity LQ; here no message is
  // announced, because that criterion must be skipped.
  Llena(*f.mshGrid, {QStringLiteral("Resina|x|S|COS|1|0|ton")});
  Guarda();
  EXPECT_EQ(Resultado(32), QStringLiteral("1"));
  // The result is "0" as for a failure, so the message is what tells a criterion that does not
  // apply from one that was not met.
  for (int n : {44, 45, 46, 47, 48}) {
    EXPECT_EQ(Resultado(n), QStringLiteral("0")) << n;
    EXPECT_EQ(Mensaje(n), QStringLiteral("Critreio no aplicable a este establecimiento")) << n;
  }
}

// Both products have zero production, so the message must list the two names, in grid order and
// separated by a comma.
TEST_F(Productos, ProduccionCeroNombraLosProductosEnElCriterio47) {
  Criterio(47);
  core::G().gsActividad = QStringLiteral("LQ");
  frmSec1_3& f = Abre();
  Llena(*f.mshGrid, {QStringLiteral("Resina|x|S|COS|1|0|ton"), QStringLiteral("Barniz|x|S|COS|1|0|ton")});
  servicio.EsperaMensaje(QStringLiteral("productos: Resina, Barniz sea correcta"));
  Guarda();
  EXPECT_EQ(Resultado(47), QStringLiteral("0"));
}

TEST_F(Productos, RenglonesDeEnergiaElectricaConservanOtroAlmacenTrasCualquierEdicion) {
  core::G().gsActividad = QStringLiteral("LS");
  frmSec1_3& f = Abre();
  // The row is given the state EE and a storage form that does not belong to it. An edit in
  // another column must then correct the storage.
  f.mshGrid->SetTextMatrix(1, 3, QStringLiteral("EE"));
  f.mshGrid->SetTextMatrix(1, 4, QStringLiteral("COS"));
  f.mshGrid->SetRow(1);
  f.mshGrid->SetCol(1);
  int tecla = 'e';
  emit f.mshGrid->KeyPress(tecla);
  ASSERT_TRUE(f.Text1->isVisible());
  // Enter accepts the editor: the name is written, storage changes from "COS" to "OF:na", and the
  // current cell moves on to column 2.
  tecla = 13;
  emit f.Text1->KeyPress(tecla);
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 1), QStringLiteral("e"));
  EXPECT_EQ(f.mshGrid->TextMatrix(1, 4), QStringLiteral("OF:na"));
  EXPECT_EQ(f.mshGrid->Col(), 2);
}

// Both quantity columns held to the keystroke table through the grid and the save, with the
// numbers that begin with "0" or ".". The other quantity of the row is set so that the capacity
// check stays quiet.
struct ColumnaProducto {
  // Column 5 is the capacity and 6 the production; otra is the value for whichever of the two is
  // not being typed.
  int col;
  const char* otra;
  CasoCantidad caso;
};

void PrintTo(const ColumnaProducto& c, std::ostream* os) { *os << "columna " << c.col << " \"" << c.caso.teclas << '"'; }

class CantidadProducto : public Productos, public ::testing::WithParamInterface<ColumnaProducto> {};

// The row is complete but for its quantities. One is filled in directly and the other typed, so
// the save depends on what the keys left in the cell.
TEST_P(CantidadProducto, SeGuardaComoSeTeclea) {
  const ColumnaProducto c = GetParam();
  frmSec1_3& f = Abre();
  Llena(*f.mshGrid, {QStringLiteral("Azúcar|Sacarosa|S|COS|||ton")});
  f.mshGrid->SetTextMatrix(1, c.col == 5 ? 6 : 5, QString::fromLatin1(c.otra));
  Verifica_Caso_Cantidad(servicio,
                         {f.mshGrid, 1, c.col,
                          [&f] {
                            // Quantities are typed in Text2, and Escape closes it if a case left
                            // it open.
                            if (f.Text2->isVisible()) QTest::keyClick(f.Text2, Qt::Key_Escape);
                          },
                          [this] { Guarda(); },
                          [this, c] {
                            QStringList cantidades;
                            // The stored row has the number in front but lacks the storage column,
                            // so grid column 5 is section 4 and column 6 is section 5. In
                            // "1|Azúcar|Sacarosa|S|100|80|3", section 4 is the capacity 100.
                            for (const QString& fila : Guardados()) cantidades << fila.section(u'|', c.col - 1, c.col - 1);
                            return cantidades;
                          }},
                         c.caso);
}

std::vector<ColumnaProducto> Casos_Producto() {
  // Escape leaves the cell as it was, so a key refused before Enter leaves it blank.
  std::vector<CasoCantidad> casos = Casos_Cantidad_Con({{"1,5⏎", "", "", "coma solo separa miles"},
                                                        {"x5", "", "", "solo admite números"},
                                                        {"1..5", "", "", "ya tiene un punto"},
                                                        {"12.5.3", "", "", "ya tiene un punto"},
                                                        {"1e3", "", "", "solo admite números"},
                                                        {"-3", "", "", "negativa"},
                                                        {"12345678901234567890", "", "", "15 cifras"}});
  // The cell keeps the text as typed and the table holds the number: ".5" is shown as ".5" and
  // stored as 0.5.
  for (const CasoCantidad& extra : {CasoCantidad{".5⏎", ".5", "0.5", ""}, CasoCantidad{".25⏎", ".25", "0.25", ""},
                                    CasoCantidad{"0.5⏎", "0.5", "0.5", ""},
                                    CasoCantidad{"1234.75⏎", "1234.75", "1234.75", ""}})
    casos.push_back(extra);
  std::vector<ColumnaProducto> columnas;
  for (const CasoCantidad& caso : casos) {
    // Production must not exceed capacity. A typed capacity is paired with a production of 0.1,
    // and a typed production with a capacity of 100000, so even .25 as capacity raises no message.
    columnas.push_back({5, "0.1", caso});
    columnas.push_back({6, "100000", caso});
  }
  return columnas;
}

INSTANTIATE_TEST_SUITE_P(Teclas, CantidadProducto, ::testing::ValuesIn(Casos_Producto()));

}  // namespace
}  // namespace zqv::pruebas
