/*
 * Drives the water-use window through its grid and its save button, and checks the rights in
 * CONAGUA and their sources in FUENEXT. A test inserts stored records first, opens the window,
 * fills the grid, announces the messages it expects and then saves. The save may drop incomplete
 * rows after asking, renumbers the rights, and must leave the old records whole when it stops or
 * fails. Two fixtures differ in the establishment's address: with it the region list offers Lerma,
 * without it only "No aplica".
 */
#include <QSignalBlocker>
#include <memory>

#include "platform/ui/TextBox.h"
#include "sections/sec3/datos/Aprovechamiento.h"
#include "sections/sec3/frmSec3_1.h"
#include "tests/sections/sec1/tablas/TablasPrueba.h"
#include "tests/support/CantidadesTecleadas.h"

namespace zqv::pruebas {
namespace {

using sec3::frmSec3_1;

class Aprovechamiento : public Tablas {
 protected:
  void SetUp() override {
    Tablas::SetUp();
    // Region, municipality and address form a chain: the address points to Z901, Z901 to region
    // 901, and 901 to the name Lerma. All three are needed for the name typed in a grid to be
    // saved as 901.
    Inserta(QStringLiteral("INSERT OR REPLACE INTO CATRGH (ctrh_cve, ctrh_nomb) VALUES (901, 'Lerma')"), {});
    // The establishment's municipality lies in that region, so the region list offers it.
    Inserta(QStringLiteral("INSERT OR REPLACE INTO CATDELMNRGH (ctdmh_ctdm_id, ctdmh_ctrh_cve) VALUES ('Z901', '901')"),
            {});
    Inserta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, delegacion_municipio) VALUES (?, 'M', 'Z901')"),
            {core::G().gsReporte[1]});
  }
  // The answer for unsaved edits has to be set before unloading, because closing a changed window
  // can ask about them. The window is destroyed before the base fixture is torn down.
  void TearDown() override {
    Descarta_Cambios_Al_Cerrar();
    if (forma && forma->Cargada()) forma->Unload();
    forma.reset();
    Tablas::TearDown();
  }
  // Records the window should show must be inserted before this call, since it loads them as it
  // opens.
  frmSec3_1& Abre() {
    forma = std::make_unique<frmSec3_1>();
    forma->Show();
    return *forma;
  }
  // Rows from the first data row on (below the two heading rows); cells separated by "|".
  static void LlenaDatos(ui::FlexGrid& grid, const QStringList& filas) {
    // Resizing to the given rows plus the two headings also removes data rows left from an earlier
    // fill.
    grid.SetRows(int(filas.size()) + 2);
    for (int f = 0; f < filas.size(); ++f) {
      // Empty parts are kept, so "ST|||1|m3" still puts 1 in the fourth column. Text goes directly
      // into the cells, without the key filtering that applies to typing.
      const QStringList celdas = filas[f].split(QLatin1Char('|'));
      for (int c = 0; c < celdas.size(); ++c) grid.SetTextMatrix(f + 2, c + 1, celdas[c]);
    }
  }
  // The inverse of LlenaDatos: column 0 is skipped because it only carries the row marker, so the
  // result can be compared with the strings that filled the grid.
  static QStringList Datos(ui::FlexGrid& grid) {
    QStringList filas;
    for (int f = 2; f < grid.Rows(); ++f) {
      QStringList celdas;
      for (int c = 1; c < grid.Cols(); ++c) celdas << grid.TextMatrix(f, c);
      filas << celdas.join(QLatin1Char('|'));
    }
    return filas;
  }
  // Reads the table and not the window. Fields are joined with "|" and a Null appears as "~", so
  // an empty title and a missing one can be told apart.
  QStringList Derechos() {
    return Filas(QStringLiteral("SELECT cagu_clve, cagu_ntas, cagu_regh, cagu_cant, cagu_unid FROM CONAGUA "
                                "WHERE cagu_clve_sis = ? ORDER BY cagu_clve"),
                 {Clave()});
  }
  QStringList Fuentes() {
    return Filas(QStringLiteral("SELECT fuex_clve_cagu, fuex_clve, fuex_otro FROM FUENEXT WHERE fuex_clve_sis = ? "
                                "ORDER BY fuex_clve_cagu, fuex_clve"),
                 {Clave()});
  }
  // The click runs the whole save before returning, so an expected message has to be announced
  // earlier and the tables can be checked right after.
  void Guarda() { forma->cmdGuardar->click(); }

  std::unique_ptr<frmSec3_1> forma;
};

TEST(FuentesDeExtraccion, SeparaClavesYOtroTexto) {
  // Commas separate the sources and a colon separates a code from its free text; blanks around
  // either part are trimmed.
  const auto f = sec3::Divide_Fuentes(QStringLiteral(" RIB , OF: pozo viejo ,NA"));
  ASSERT_EQ(f.size(), 3);
  EXPECT_EQ(f[0].codigo, QStringLiteral("RIB"));
  EXPECT_TRUE(f[0].otro.isEmpty());
  EXPECT_EQ(f[1].codigo, QStringLiteral("OF"));
  EXPECT_EQ(f[1].otro, QStringLiteral("pozo viejo"));
  EXPECT_EQ(f[2].codigo, QStringLiteral("NA"));
  // A title is required when PO is the only source, but not when another source accompanies it.
  EXPECT_TRUE(sec3::Fuente_Requiere_Titulo(QStringLiteral("PO")));
  EXPECT_FALSE(sec3::Fuente_Requiere_Titulo(QStringLiteral("PO,RIB")));
}

TEST_F(Aprovechamiento, SeAbreConElCursorYLaMarcaEnElPrimerRenglonDeDatos) {
  frmSec3_1& f = Abre();
  ui::FlexGrid& g = *f.mshGrid;
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 1);
  // Reading the markers moves the current cell; the form must not hear of it.
  const QSignalBlocker callado(g);
  for (int fila = 0; fila < g.Rows(); ++fila) {
    g.SetRow(fila);
    g.SetCol(0);
    // Exactly one row carries the marker picture: row 2, the first below the headings.
    EXPECT_EQ(g.CellPicture().isNull(), fila != 2) << "renglón " << fila;
  }
}

TEST_F(Aprovechamiento, GuardaRenumeraYRecargaRegionesFuentesYUnidades) {
  Inserta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_ntas, cagu_regh, cagu_cant, cagu_unid) "
                         "VALUES (?, 7, 'T-1', '901', 3, '8')"),
          {Clave()});
  frmSec3_1& f = Abre();
  // Row two has no title but combines PO with RIB, so it is complete. Row three has no region and
  // is the one the message asks about; answering yes saves the others without it.
  LlenaDatos(*f.mshGrid, {QStringLiteral("RIB,OF:pozo|ABC12|No aplica|12.5|m3"),
                          QStringLiteral("PO,RIB||Lerma|4|m3"), QStringLiteral("ST|||1|m3")});
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbYes);
  Guarda();
  const QStringList derechos = Derechos();
  ASSERT_EQ(derechos.size(), 2);
  // The earlier right number 7 is gone and the new ones count from 1. "No aplica" is stored as NA
  // and Lerma as its key 901. The comparison stops before the unit, whose stored key is not
  // checked here.
  EXPECT_TRUE(derechos[0].startsWith(QStringLiteral("1|ABC12|NA|12.5|")));
  EXPECT_TRUE(derechos[1].startsWith(QStringLiteral("2||901|4|")));
  // The query sorts by code, so OF precedes RIB here, while the grid below still shows them in the
  // order typed.
  EXPECT_EQ(Fuentes(), (QStringList{QStringLiteral("1|OF|pozo"), QStringLiteral("1|RIB|~"),
                                    QStringLiteral("2|PO|~"), QStringLiteral("2|RIB|~")}));
  const QStringList grid = Datos(*f.mshGrid);
  ASSERT_EQ(grid.size(), 2);
  EXPECT_EQ(grid[0], QStringLiteral("RIB,OF:pozo|ABC12|No aplica|12.5|m3"));
  EXPECT_EQ(grid[1], QStringLiteral("PO,RIB||Lerma|4|m3"));
}

TEST_F(Aprovechamiento, UnaFuenteUnicaSinTituloDetieneElGuardadoAntesDeEscribir) {
  Inserta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_cant) VALUES (?, 1, 3)"), {Clave()});
  // Taken before the window opens, so the comparison at the end shows that the stored right of 3
  // was neither deleted nor replaced.
  const QStringList antes = Derechos();
  frmSec3_1& f = Abre();
  LlenaDatos(*f.mshGrid, {QStringLiteral("PO||Lerma|4|m3")});
  servicio.EsperaMensaje(QStringLiteral("para todas las fuentes subterraneas"));
  Guarda();
  EXPECT_EQ(Derechos(), antes);
}

TEST_F(Aprovechamiento, UnaFuenteQueFallaConservaLosDerechosGuardadosYElGrid) {
  Inserta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_ntas, cagu_cant) VALUES (?, 1, 'X', 3)"),
          {Clave()});
  Inserta(QStringLiteral("INSERT INTO FUENEXT (fuex_clve_sis, fuex_clve_cagu, fuex_clve) VALUES (?, 1, 'RIB')"),
          {Clave()});
  const QStringList antes = Derechos();
  const QStringList fuentesAntes = Fuentes();
  // The trigger rejects only the code ROTO, so the save fails at the second right, after the first
  // one and its source could already have been written. RAISE(ABORT) undoes just the failing
  // statement; getting the old records back therefore depends on the save undoing everything it
  // did.
  Base().Execute(QStringLiteral("CREATE TRIGGER falla_fuente BEFORE INSERT ON FUENEXT WHEN NEW.fuex_clve = 'ROTO' "
                                "BEGIN SELECT RAISE(ABORT, 'fuente rechazada'); END"),
                 db::dbFailOnError);
  frmSec3_1& f = Abre();
  const QStringList filas = {QStringLiteral("RIB|T1|Lerma|4|m3"), QStringLiteral("ROTO|T2|Lerma|5|m3")};
  LlenaDatos(*f.mshGrid, filas);
  servicio.EsperaMensaje(QStringLiteral("No se pudo guardar el aprovechamiento"));
  Guarda();
  EXPECT_EQ(Derechos(), antes);
  EXPECT_EQ(Fuentes(), fuentesAntes);
  // The rows stay in the grid so that the user can correct them without typing them again.
  EXPECT_EQ(Datos(*f.mshGrid), filas);
}

TEST_F(Aprovechamiento, TituloAceptaLetrasConWYCantidadSoloDigitos) {
  frmSec3_1& f = Abre();
  f.mshGrid->SetRow(2);
  f.mshGrid->SetCol(2);
  int a = 'a';
  emit f.mshGrid->KeyPress(a);
  // A key pressed on the cell opens the edit box with that key as its first character. If the box
  // did not open, the keys sent below would have nowhere to go, hence the assertion.
  ASSERT_TRUE(f.Text1->isVisible());
  Teclea(f.Text1, QStringLiteral("Wb,1"));
  // The comma is refused, because it separates sources and would be misread nowhere else in the
  // title's favour; the cell already shows the text before Enter is sent.
  EXPECT_EQ(f.mshGrid->TextMatrix(2, 2), QStringLiteral("aWb1"));
  int enter = 13;
  emit f.Text1->KeyPress(enter);
}

// The quantity through the grid: a letter, as the first key too, is refused where it is typed
// and never stored as 0; "," only groups thousands.
class CantidadTecleada31 : public Aprovechamiento, public ::testing::WithParamInterface<CasoCantidad> {};

TEST_P(CantidadTecleada31, Cantidad) {
  frmSec3_1& f = Abre();
  // Everything except the quantity is filled in, so the outcome of saving depends only on what the
  // case types there.
  LlenaDatos(*f.mshGrid, {QStringLiteral("RIB|ABC12|No aplica||m3")});
  // The shared check receives the grid with its row and column, a way to cancel editing, a way to
  // save and a way to read the stored quantities.
  Verifica_Caso_Cantidad(servicio,
                         {f.mshGrid, 2, 4,
                          [&f] {
                            // Escape is sent only while the edit box is open.
                            if (f.Text1->isVisible()) QTest::keyClick(f.Text1, Qt::Key_Escape);
                          },
                          [this] { Guarda(); },
                          [this] {
                            QStringList r;
                            // Fields count from 0 as key, title, region, quantity and unit, so 3
                            // is the quantity.
                            for (const QString& d : Derechos()) r << d.section(u'|', 3, 3);
                            return r;
                          }},
                         GetParam());
}

INSTANTIATE_TEST_SUITE_P(Teclas, CantidadTecleada31, ::testing::ValuesIn(kCasosCantidad));

TEST_F(Aprovechamiento, Criterio110FallaConTituloCortoEnFuenteUnicaDePozo) {
  Criterio(110);
  frmSec3_1& f = Abre();
  // The three characters of "abc" are too few for a title on a single source, whereas the five of
  // "abcde" in the second save are enough.
  LlenaDatos(*f.mshGrid, {QStringLiteral("RIB,PO|x|Lerma|4|m3"), QStringLiteral("ST|abc|Lerma|4|m3")});
  servicio.EsperaMensaje(QStringLiteral("número de título"));
  Guarda();
  EXPECT_EQ(Resultado(110), QStringLiteral("0"));
  LlenaDatos(*f.mshGrid, {QStringLiteral("FS|abcde|Lerma|4|m3")});
  // No message is announced this time, and the result goes from 0 to 1: each save evaluates the
  // criterion again.
  Guarda();
  EXPECT_EQ(Resultado(110), QStringLiteral("1"));
}

TEST_F(Aprovechamiento, Criterio104SoloEnReportesFederalesConAguaResidual) {
  auto& base = Base();
  Inserta(QStringLiteral("INSERT OR REPLACE INTO CATCLAMB (ctca_clve, ctca_juris) VALUES ('ZF1', 'F'), ('ZE1', 'E')"),
          {});
  Inserta(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_ares) "
                         "VALUES (?, 1, 1, 'SI')"),
          {Clave()});
  // The activity's jurisdiction decides: F applies and E does not, with the same residual water
  // record in both calls.
  EXPECT_TRUE(sec3::Criterio104_Aplica(base, Clave(), QStringLiteral("ZF1")));
  EXPECT_FALSE(sec3::Criterio104_Aplica(base, Clave(), QStringLiteral("ZE1")));
  // Without any right the criterion fails, and one right with a quantity satisfies it.
  EXPECT_FALSE(sec3::Criterio104_Pasa(base, Clave()));
  Inserta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_cant) VALUES (?, 1, 3)"), {Clave()});
  EXPECT_TRUE(sec3::Criterio104_Pasa(base, Clave()));
  Inserta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_cant) VALUES (?, 2, NULL)"), {Clave()});
  // A single right without a quantity is enough to fail, even though the first one is complete.
  EXPECT_FALSE(sec3::Criterio104_Pasa(base, Clave()));
}

// A report whose establishment has no address captured, on the shipped catalogue: the region list
// offers only "No aplica", yet every stored region, source and quantity is shown, saved back as it
// was and never counted incomplete.
class AprovechamientoSinDomicilio : public Tablas {
 protected:
  void TearDown() override {
    Descarta_Cambios_Al_Cerrar();
    if (forma && forma->Cargada()) forma->Unload();
    forma.reset();
    Tablas::TearDown();
  }
  // Gives one line per right with its sources folded in as code and other text. IFNULL matters:
  // joining a Null with || gives Null, and group_concat would then leave that source out
  // unnoticed.
  QStringList Guardado() {
    return Filas(QStringLiteral("SELECT c.cagu_clve, c.cagu_ntas, c.cagu_regh, c.cagu_cant, c.cagu_unid, "
                                "(SELECT group_concat(f.fuex_clve || ':' || IFNULL(f.fuex_otro, ''), ',') FROM "
                                "FUENEXT f WHERE f.fuex_clve_sis = c.cagu_clve_sis AND f.fuex_clve_cagu = "
                                "c.cagu_clve) FROM CONAGUA c WHERE c.cagu_clve_sis = ? ORDER BY c.cagu_clve"),
                 {Clave()});
  }
  std::unique_ptr<frmSec3_1> forma;
};

TEST_F(AprovechamientoSinDomicilio, RegionesQueLaListaNoOfreceSeMuestranYSeGuardanSinPreguntar) {
  // Region 12 of the shipped catalogue, a key the catalogue does not name, "No aplica"; a source
  // the catalogue does not list.
  const struct {
    int clave;
    const char* titulo;
    const char* region;
    const char* fuente;
  } derechos[] = {{1, "T-100", "12", "VD"}, {2, "T-200", "9999", "PO"}, {3, "T-300", "NA", "ZZ"}};
  for (const auto& d : derechos) {
    Inserta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_ntas, cagu_regh, cagu_cant, "
                           "cagu_unid) VALUES (?, ?, ?, ?, 7.5, '8')"),
            {Clave(), d.clave, QString::fromLatin1(d.titulo), QString::fromLatin1(d.region)});
    Inserta(QStringLiteral("INSERT INTO FUENEXT (fuex_clve_sis, fuex_clve_cagu, fuex_clve) VALUES (?, ?, ?)"),
            {Clave(), d.clave, QString::fromLatin1(d.fuente)});
  }
  // The snapshot covers rights and sources together, so a changed key, region, quantity, unit or
  // source shows up after saving.
  const QStringList antes = Guardado();
  forma = std::make_unique<frmSec3_1>();
  forma->Show();
  ui::FlexGrid& g = *forma->mshGrid;
  // Two heading rows plus the three rights.
  ASSERT_EQ(g.Rows(), 5);
  // A region that the list does not offer is still named from the catalogue; a key the catalogue
  // lacks is shown as it is, and so is an unknown source. Leaving those cells blank would make the
  // rows incomplete and lose the data on saving.
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("Lerma-Santiago"));
  EXPECT_EQ(g.TextMatrix(3, 3), QStringLiteral("9999"));
  EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("No aplica"));
  EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("ZZ"));

  // Nothing is incomplete, so the save asks nothing and writes the same rights back.
  forma->cmdGuardar->click();
  EXPECT_EQ(Guardado(), antes);
  EXPECT_EQ(g.Rows(), 5);

  // Without an address the region list says what is missing.
  servicio.EsperaMensaje(QStringLiteral("capture primero el domicilio"));
  // Column 3 is the region, and Enter on it asks for the list.
  g.SetRow(2);
  g.SetCol(3);
  int enter = 13;
  emit g.KeyPress(enter);
  // Nothing pending means that the announced message was really shown.
  EXPECT_EQ(servicio.Pendientes(), 0);
}

}  // namespace
}  // namespace zqv::pruebas
