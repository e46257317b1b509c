#include <QApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/ResiduosTexto.h"
#include "sections/sec4/frmSec4_1A.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/CantidadesTecleadas.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec4 {
namespace {

using core::G;

class frmSec4_1ATest : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    Inserta("DELETE FROM CATRP", {});
    Inserta(
        "INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat, ctrp_cate, ctrp_tipo, ctrp_tipo_res) VALUES "
        "('RP1', 'Lodos', '1', NULL, NULL, NULL), ('RP2', NULL, '2', NULL, NULL, 'Solventes'), "
        "('RP3', NULL, '3', 'Aceites', 'usados', NULL), ('RP4', 'Cuatro', '4', NULL, NULL, NULL), "
        "('RP5', 'Nulo', NULL, NULL, NULL, NULL), ('O4', 'Otros', '1', NULL, NULL, NULL), "
        "('O1', 'Otros uno', '1', NULL, NULL, NULL)",
        {});
  }
  void TearDown() override {
    if (forma) forma->Unload();
    delete forma.data();
    core::Registra_Forma(frmSec4_1A::kFormaTransferencias, {});
    BaseAbierta::TearDown();
  }

  void Residuo(int clave, const QString& codigo, const QVariant& cantidad = 1, const QString& unidad = "2",
               const QVariant& otro = {}, const QString& areas = "TI") {
    Inserta(
        "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_nrg_num, gmrp_id_rp, "
        "gmrp_otro_cvre, gmrp_corr, gmrp_cagc, gmrp_cagu, gmrp_areas, gmrp_pm) "
        "VALUES (?, ?, 'Planta', '12345', ?, ?, 'X', ?, ?, ?, 'Plan')",
        {G().gsReporte[0], clave, codigo, otro, cantidad, unidad, areas});
  }
  void Abre() {
    forma = new frmSec4_1A();
    forma->Show();
    grid = forma->mshGrid;
  }
  QString Celda(int r, int c) const { return grid->TextMatrix(r, c); }
  // A complete row as a user leaves it.
  void Llena(int r, const QString& residuo, const QString& areas = "TI") {
    grid->SetTextMatrix(r, 2, "[Nombre: Planta Sur][Número: 99999]");
    grid->SetTextMatrix(r, 3, residuo);
    grid->SetTextMatrix(r, 4, "X");
    grid->SetTextMatrix(r, 14, "2.5");
    grid->SetTextMatrix(r, 15, "ton");
    grid->SetTextMatrix(r, 16, areas);
  }
  QVariant Valor(const QString& columna, int clave) {
    auto rs =
        Base().OpenRecordset("SELECT " + columna + " FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_clve = ?",
                             {G().gsReporte[0], clave}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant(QStringLiteral("<sin renglón>")) : rs.Fields(0).Value();
  }
  int Residuos() {
    return Cuenta("SELECT COUNT(*) FROM GEMAREPE WHERE gmrp_clve_sis = ?", {G().gsReporte[0]});
  }

  pruebas::ServicioUIGuionado ui_;
  QPointer<frmSec4_1A> forma;
  ui::FlexGrid* grid = nullptr;
};

TEST_F(frmSec4_1ATest, CargaTextosDelCatalogoYToneladas) {
  Residuo(1, "RP1");
  Residuo(2, "RP2");
  Residuo(3, "RP3");
  Residuo(4, "RP4");
  Residuo(5, "RP5");
  Residuo(6, "NOESTA");
  Residuo(7, "O4", 1500, "31", "Aceite de corte");
  Residuo(8, "RP1", QVariant(), "1");
  Abre();
  ASSERT_EQ(grid->Rows(), 2 + 7);  // the waste missing from the catalogue is not shown
  const QStringList esperados = {
      "RP1: Lodos",          "RP2: Solventes", "RP3: Aceites, usados", "RP4", "RP5",
      "O4: Aceite de corte", "RP1: Lodos"};
  for (int i = 0; i < esperados.size(); ++i) EXPECT_EQ(Celda(2 + i, 3), esperados[i]) << i;
  EXPECT_EQ(Celda(2, 2), "[Nombre: Planta][Número: 12345]");
  EXPECT_EQ(Celda(2, 14), "1");
  EXPECT_EQ(Celda(2, 15), "kg");
  EXPECT_EQ(Celda(7, 1), "7");
  EXPECT_EQ(Celda(7, 14), "0.0015");
  EXPECT_EQ(Celda(7, 15), "ton");
  EXPECT_EQ(Celda(8, 14), "");  // another unit without a quantity shows neither
  EXPECT_EQ(Celda(8, 15), "");
  EXPECT_EQ(Celda(2, 4), "X");
}

TEST_F(frmSec4_1ATest, TablaVaciaYNuevoRenglon) {
  Abre();
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(Celda(2, 1), "1");
  forma->cmdComando_Click(1);
  EXPECT_EQ(Celda(3, 1), "2");
}

TEST_F(frmSec4_1ATest, GuardaReleeYCriteriosSinRenglonNoSeMuestran) {
  Abre();
  Llena(2, "O4: aceite quemado");
  grid->SetTextMatrix(2, 13, "M");
  forma->cmdComando_Click(0);
  EXPECT_EQ(Valor("gmrp_id_rp", 1).toString(), "O4");
  EXPECT_EQ(Valor("gmrp_otro_cvre", 1).toString(), "aceite quemado");
  EXPECT_EQ(Valor("gmrp_nrg_num", 1).toString(), "99999");
  EXPECT_DOUBLE_EQ(Valor("gmrp_cagc", 1).toDouble(), 2.5);
  EXPECT_EQ(Valor("gmrp_cagu", 1).toString(), "3");
  EXPECT_EQ(Valor("gmrp_mezc", 1).toString(), "M");
  EXPECT_EQ(Celda(2, 3), "O4: aceite quemado");
  EXPECT_EQ(Celda(2, 15), "ton");
  EXPECT_TRUE(ui_.Mensajes().empty());
}

TEST_F(frmSec4_1ATest, RenglonIncompletoSePreguntaYNoSeEscribe) {
  Abre();
  // Only the empty row: Yes writes nothing and reloads.
  ui_.EsperaMensaje("Datos faltantes en la BD", ui::vbYes);
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 0);
  EXPECT_EQ(ui_.Mensajes().at(0).titulo, QStringLiteral("Informacijón incompleta. ¿Eliminar renglones?"));
  // A complete row beside an incomplete one: No writes nothing and leaves the marks.
  Llena(2, "RP1: Lodos");
  forma->cmdComando_Click(1);
  grid->SetTextMatrix(3, 2, "[Nombre: Otra]");
  ui_.EsperaMensaje("Datos faltantes en la BD", ui::vbNo);
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 0);
  grid->SetRow(3);
  grid->SetCol(3);
  EXPECT_EQ(grid->CellBackColor(), 3398397);
  for (int c = 4; c <= 12; ++c) {
    grid->SetCol(c);
    EXPECT_EQ(grid->CellBackColor(), 3398397) << c;
  }
  // Yes stores the complete row only.
  ui_.EsperaMensaje("Datos faltantes en la BD", ui::vbYes);
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 1);
  EXPECT_EQ(grid->Rows(), 3);
}

// A row with a waste, marks, quantity and unit lacks only its generator and area: the question
// names it and says what is lost, apart from the rows that are really empty.
TEST_F(frmSec4_1ATest, PreguntaNombraLosRenglonesIncompletosConDatos) {
  Abre();
  Llena(2, "RP1: Lodos");
  forma->cmdComando_Click(1);
  Llena(3, "RP2", "");
  grid->SetTextMatrix(3, 2, QString());
  grid->SetTextMatrix(3, 14, "0.75");
  forma->cmdComando_Click(1);
  ui_.EsperaMensaje("El renglón 2 tiene datos faltantes", ui::vbNo);
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 0);
  const QString texto = ui_.Mensajes().back().texto;
  EXPECT_TRUE(texto.contains("Se eliminarán los renglones vacios.")) << texto.toStdString();
  EXPECT_EQ(Celda(3, 14), "0.75");

  // Only empty rows: the question says just that.
  grid->SetTextMatrix(3, 2, "[Nombre: Planta Norte]");
  grid->SetTextMatrix(3, 16, "TI");
  ui_.EsperaMensaje("Datos faltantes en la BD\r\nSe eliminarán los renglones vacios.", ui::vbYes);
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 2);
}

TEST_F(frmSec4_1ATest, RenglonesRepetidosDetienenElGuardado) {
  Abre();
  forma->cmdComando_Click(1);
  ui_.EsperaMensaje("Datos faltantes en la BD", ui::vbYes);
  ui_.EsperaMensaje("Renglones con datos repetidos.");
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 0);
  // Keys joined without separator and compared in upper case.
  Llena(2, "c", "TI");
  Llena(3, "C", "TI");
  grid->SetTextMatrix(2, 2, "ab");
  grid->SetTextMatrix(3, 2, "AB");
  ui_.EsperaMensaje("Renglones con datos repetidos.");
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 0);
  EXPECT_EQ(ui_.Mensajes().back().titulo, QStringLiteral("Información duplicada."));
  EXPECT_EQ(ui_.Pendientes(), 0);
}

// Each row that shares its key with another is painted, whatever lies between them, and the
// last of them is left current and in view; a row of its own is left alone. The key's cells
// compare each on its own: generator "ab" with waste "c" is not generator "a" with waste "bc".
TEST_F(frmSec4_1ATest, RenglonesRepetidosSonLosQueSeMarcan) {
  Abre();
  for (int r = 3; r <= 6; ++r) forma->cmdComando_Click(1);
  Llena(2, "c", "TI");
  Llena(3, "RP1: Lodos", "TI");
  Llena(4, "bc", "TI");
  Llena(5, "RP1: Lodos", "Patio");
  Llena(6, "RP1: LODOS", "TI");
  grid->SetTextMatrix(2, 2, "ab");
  grid->SetTextMatrix(4, 2, "a");
  ui_.EsperaMensaje("Renglones con datos repetidos.");
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 0);
  EXPECT_EQ(grid->Row(), 6);
  EXPECT_TRUE(grid->RowIsVisible(6));
  const long repetido = Color_Estado_Celda(GridResiduos::Tabla, "Repetido", grid->BackColor());
  std::vector<int> marcados;
  for (int r = 2; r <= 6; ++r) {
    int pintadas = 0;
    for (int c : {2, 3, 16}) {
      grid->SetRow(r);
      grid->SetCol(c);
      pintadas += grid->CellBackColor() == repetido;
    }
    EXPECT_TRUE(pintadas == 0 || pintadas == 3) << r;
    if (pintadas) marcados.push_back(r);
  }
  EXPECT_EQ(marcados, (std::vector<int>{3, 6}));
}

// A long table opens at its first waste, as the Cancelar reload and a save leave it.
TEST_F(frmSec4_1ATest, AbreConLosPrimerosRenglonesALaVista) {
  for (int i = 1; i <= 250; ++i) Residuo(i, i % 2 ? "RP1" : "RP2");
  Abre();
  ASSERT_EQ(grid->Rows(), 252);
  EXPECT_EQ(grid->TopRow(), 2);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(Celda(251, 1), "250");
  forma->cmdComando_Click(3);
  EXPECT_EQ(grid->TopRow(), 2);
  // A new row still scrolls to itself, numbered after the highest.
  forma->cmdComando_Click(1);
  EXPECT_EQ(Celda(252, 1), "251");
  EXPECT_TRUE(grid->RowIsVisible(252));
  EXPECT_FALSE(grid->RowIsVisible(2));
}

TEST_F(frmSec4_1ATest, UnaFallaDeshaceTodoElGuardado) {
  Residuo(1, "RP1");
  Abre();
  Llena(2, "RP2: Solventes");
  forma->cmdComando_Click(1);
  Llena(3, "RP3: Aceites, usados");
  forma->cmdComando_Click(1);
  Llena(4, "RP4");
  Inserta(
      "CREATE TRIGGER falla BEFORE INSERT ON GEMAREPE WHEN NEW.gmrp_clve = 3 "
      "BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END",
      {});
  ui_.EsperaMensaje("Se detectaron problemas en las líneas del proceso de guardado");
  forma->cmdComando_Click(0);
  EXPECT_EQ(Residuos(), 1);
  EXPECT_EQ(Valor("gmrp_id_rp", 1).toString(), "RP1");  // the update of row 1 is undone too
  EXPECT_EQ(grid->Row(), 4);                            // the failing row is shown
  EXPECT_EQ(Celda(4, 3), "RP4");                        // and nothing the user typed is lost
}

TEST_F(frmSec4_1ATest, CeldasVaciadasSeVacianEnLaBase) {
  Residuo(1, "O4", 1, "2", "Aceite");
  Inserta("UPDATE GEMAREPE SET gmrp_reac = 'X', gmrp_mm = 'TF9', gmrp_naut = 'A1' WHERE gmrp_clve = 1", {});
  Abre();
  grid->SetTextMatrix(2, 3, "RP1: Lodos");
  grid->SetTextMatrix(2, 5, "");
  grid->SetTextMatrix(2, 17, "");
  grid->SetTextMatrix(2, 18, "");
  grid->SetTextMatrix(2, 19, "");
  forma->cmdComando_Click(0);
  for (const char* columna : {"gmrp_reac", "gmrp_mm", "gmrp_pm", "gmrp_naut", "gmrp_otro_cvre"})
    EXPECT_TRUE(Valor(columna, 1).isNull()) << columna;
  EXPECT_EQ(Valor("gmrp_corr", 1).toString(), "X");
  EXPECT_EQ(Celda(2, 18), "");
}

TEST_F(frmSec4_1ATest, EliminarBorraTransferenciasYCierraSuVentana) {
  Residuo(1, "RP1");
  Residuo(2, "RP2");
  Inserta("INSERT INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve) VALUES (?, 2, 1)",
          {G().gsReporte[0]});
  Inserta(
      "INSERT INTO ANIOGEN (agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, agen_anio) VALUES (?, 2, 1, 2015)",
      {G().gsReporte[0]});
  core::Registra_Forma(frmSec4_1A::kFormaTransferencias, [] {
    auto* f = new ui::Forma(frmSec4_1A::kFormaTransferencias);
    f->SetLiberarAlDescargar(true);
    return f;
  });
  Abre();
  grid->SetRow(3);
  grid->SetCol(20);
  int enter = ui::vbKeyReturn;
  emit grid->KeyPress(enter);
  QPointer<ui::Forma> transferencias = ui::Forms::Busca(frmSec4_1A::kFormaTransferencias);
  ASSERT_TRUE(transferencias);
  EXPECT_EQ(transferencias->Tag(), "2");
  EXPECT_EQ(G().gsSeleccion[0], "2");

  // A failure on the way leaves the waste and its transfers whole.
  Inserta("CREATE TRIGGER falla BEFORE DELETE ON GEMAREPE BEGIN SELECT RAISE(ABORT, 'falla'); END", {});
  grid->SetRow(3);
  ui_.EsperaMensaje("no podrá recuperar", ui::vbYes);
  EXPECT_ANY_THROW(forma->Eliminar_Renglon_A_Grid());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANREPE"), 1);
  EXPECT_EQ(Residuos(), 2);
  Inserta("DROP TRIGGER falla", {});

  ui_.EsperaMensaje("¿Desea continuar?", ui::vbYes);
  forma->cmdComando_Click(2);
  EXPECT_EQ(Residuos(), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANREPE"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ANIOGEN"), 0);
  EXPECT_FALSE(transferencias && transferencias->Cargada());
  EXPECT_EQ(grid->Rows(), 3);
  // Deleting the only row keeps it, empty, with its number.
  grid->SetRow(2);
  ui_.EsperaMensaje("¿Desea continuar?", ui::vbYes);
  forma->cmdComando_Click(2);
  EXPECT_EQ(Residuos(), 0);
  EXPECT_EQ(Celda(2, 1), "1");
  EXPECT_EQ(Celda(2, 3), "");
}

TEST_F(frmSec4_1ATest, TransferenciasDeUnRenglonSinGuardar) {
  Abre();
  grid->SetRow(2);
  grid->SetCol(20);
  ui_.EsperaMensaje("Guarde su información antes de continuar");
  int enter = ui::vbKeyReturn;
  emit grid->KeyPress(enter);
  EXPECT_EQ(ui_.Pendientes(), 0);
}

TEST_F(frmSec4_1ATest, TeclasDeMarcas) {
  Abre();
  grid->SetRow(2);
  struct Caso {
    int col;
    int tecla;
    QString esperado;
  } casos[] = {{4, ' ', "X"}, {4, 'x', ""}, {13, ' ', "M"}, {13, 'm', "M"}, {13, ' ', ""}, {14, ' ', ""}};
  for (const Caso& c : casos) {
    grid->SetCol(c.col);
    int tecla = c.tecla;
    emit grid->KeyPress(tecla);
    EXPECT_EQ(Celda(2, c.col), c.esperado) << c.col << " " << c.tecla;
  }
}

// ---- The editing layer --------------------------------------------------------------------

TEST_F(frmSec4_1ATest, CopiaYPegaCeldasYRenglones) {
  Residuo(1, "RP1");
  Residuo(2, "RP2");
  Abre();
  EdicionResiduos& e = *forma->Edicion;
  e.fmeTools->show();
  // A second mark in a column moves it; paste writes the text of the moment of marking.
  grid->SetRow(2);
  grid->SetCol(18);
  e.imgTool_Click(0);
  grid->SetRow(3);
  e.imgTool_Click(0);
  grid->SetRow(2);
  EXPECT_EQ(grid->CellBackColor(), grid->BackColor());
  grid->SetTextMatrix(3, 18, "cambiado");
  grid->SetRow(2);
  grid->SetText("otro");
  e.imgTool_Click(1);
  EXPECT_EQ(Celda(2, 18), "Plan");
  // Pasting in a column without a mark changes nothing.
  grid->SetCol(19);
  grid->SetText("sin marca");
  e.imgTool_Click(1);
  EXPECT_EQ(Celda(2, 19), "sin marca");
  // The row paste leaves the number and the transfers column alone.
  grid->SetRow(2);
  e.imgTool_Click(3);
  forma->cmdComando_Click(1);
  e.imgTool_Click(4);
  EXPECT_EQ(Celda(4, 1), "3");
  EXPECT_EQ(Celda(4, 3), "RP1: Lodos");
  EXPECT_EQ(Celda(4, 19), "sin marca");
  // Tools do nothing on the transfers column.
  grid->SetCol(20);
  e.imgTool_Click(3);
  EXPECT_TRUE(e.mshCopiarPegar->TextMatrix(2, 0) == "[2,18]" ||
              e.mshCopiarPegar->TextMatrix(2, 0) == "[2,19]");
}

TEST_F(frmSec4_1ATest, CopiasAlPortapapelesIncluyenElPrimerRenglon) {
  Residuo(1, "RP1");
  Residuo(2, "RP2");
  Abre();
  grid->SetRow(2);
  grid->SetCol(3);
  struct Caso {
    int modo;
    QString esperado;
  } casos[] = {{0, "RP1: Lodos"}, {2, "RP1: Lodos\r\nRP2: Solventes"}};
  for (const Caso& c : casos) {
    forma->Edicion->mnuCopiar_Click(c.modo);
    EXPECT_EQ(ui_.TextoPortapapeles(), c.esperado) << c.modo;
  }
  forma->Edicion->mnuCopiar_Click(3);
  EXPECT_TRUE(ui_.TextoPortapapeles().startsWith("[Nombre: Planta][Número: 12345]\tRP1: Lodos"));
  EXPECT_EQ(ui_.TextoPortapapeles().count("\r\n"), 1);
}

TEST_F(frmSec4_1ATest, EditorDeCeldaFiltraPorTipo) {
  Abre();
  EdicionResiduos& e = *forma->Edicion;
  grid->SetRow(2);
  grid->SetCol(14);
  int enter = ui::vbKeyReturn;
  emit grid->KeyPress(enter);
  ASSERT_FALSE(e.txtDato->isHidden());
  // A letter is told its reason and never goes in: no number holds one.
  ui_.EsperaMensaje("solo admite números");
  int letra = 'a';
  emit e.txtDato->KeyPress(letra);
  EXPECT_EQ(letra, 0);
  e.txtDato->SetText("12.5");
  EXPECT_EQ(Celda(2, 14), "12.5");
  e.txtDato->SetText("7");
  int esc = ui::vbKeyEscape;
  emit e.txtDato->KeyPress(esc);
  EXPECT_TRUE(e.txtDato->isHidden());
  EXPECT_EQ(Celda(2, 14), "7");
  // In a mark column only x is taken and shown in capitals.
  grid->SetCol(5);
  emit grid->KeyPress(enter);
  int m = 'm', x = 'x';
  ui_.EsperaMensaje("Marque con X.");
  emit e.txtDato->KeyPress(m);
  emit e.txtDato->KeyPress(x);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(x, 'x');
  e.txtDato->SetText("x");
  EXPECT_EQ(Celda(2, 5), "X");
}

// The quantity typed into its editor: "," only groups thousands, letters and a second point are
// refused where typed, and a quantity that does not read stops the save before anything else.
class CantidadTecleada421 : public frmSec4_1ATest,
                            public ::testing::WithParamInterface<pruebas::CasoCantidad> {};

TEST_P(CantidadTecleada421, CantidadGenerada) {
  Abre();
  Llena(2, "RP1");
  grid->SetTextMatrix(2, 14, QString());
  EdicionResiduos& e = *forma->Edicion;
  pruebas::Verifica_Caso_Cantidad(ui_,
                                  {grid, 2, 14,
                                   [&e] {
                                     if (!e.txtDato->isHidden()) QTest::keyClick(e.txtDato, Qt::Key_Escape);
                                   },
                                   [this] { forma->cmdComando_Click(0); },
                                   [this] {
                                     QStringList r;
                                     const QVariant v = Valor("gmrp_cagc", 1);
                                     if (v.toString() != QStringLiteral("<sin renglón>") && !v.isNull())
                                       r << v.toString();
                                     return r;
                                   }},
                                  GetParam());
}

// The quantity's editor opens with Enter; the keys typed follow it.
const pruebas::CasoCantidad kCasos421[] = {
    {"⏎1.5⏎", "1.5", "1.5", ""},
    {"⏎7,500⏎", "7500", "7500", ""},
    {"⏎1,5⏎", "1,5", "", "coma solo separa miles"},
    {"⏎x5", "", "", "solo admite números"},
    {"⏎1..5", "1..", "", "ya tiene un punto"},
    {"⏎12.5.3", "12.5.", "", "ya tiene un punto"},
    {"⏎1e3", "1", "1", "solo admite números"},
    {"⏎-3", "-", "", "negativa"},
    {"⏎12345678901234567890", "1234567890123456", "", "15 cifras"},
    // A blank quantity makes the row incomplete: asked about, never stored as 0.
    {"⏎⏎", "", "", "Datos faltantes"},
};

INSTANTIATE_TEST_SUITE_P(Teclas, CantidadTecleada421, ::testing::ValuesIn(kCasos421));

}  // namespace
}  // namespace zqv::sec4
