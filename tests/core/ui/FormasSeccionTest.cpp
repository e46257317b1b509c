/*
 * Checks how section forms get their look and place: colours read from cfrg files, standard button
 * pictures, the enabled state of the section menu, and the position of a form beside that menu.
 * Colours take two steps: Carga_Colores_Celdas fills the globals for cells, and the Aplica
 * functions then paint a grid or a whole form. Two cfrg files matter: the one in the application
 * folder decides whether cell and grid colours are read at all, and the one in the state folder
 * supplies the values. Each test starts from reset globals and its own temporary folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPixmap>
#include <memory>
#include <vector>

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace {

using zqv::core::G;
namespace ui = zqv::ui;

class FormasSeccion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    zqv::core::Reinicia_Globales();
    // Set after the reset, which would otherwise wipe it; the state's cfrg is looked up under this
    // folder.
    G().gsCarpetaEstatal = QStringLiteral("\\Estatal");
  }
  void TearDown() override { zqv::core::Reinicia_Globales(); }

  // Removes only the copy in the application folder; the state folder keeps its own.
  void Sin_Cfrg_En_Aplicacion() { ASSERT_TRUE(QFile::remove(carpeta.Ruta(QStringLiteral("cfrg")))); }
  // Order matters to the expected lists: background and text of modified cells, then background
  // and text of ordinary ones.
  std::vector<double> Colores() {
    return {G().gdColorFondoModificado, G().gdColorLetraModificado, G().gdColorFondoCelda,
            G().gdColorLetraCelda};
  }

  zqv::pruebas::CarpetaAplicacionTemporal carpeta{false};
};

TEST_F(FormasSeccion, SinCfrgEnAplicacionLosColoresSonLosDeFabrica) {
  Sin_Cfrg_En_Aplicacion();
  G().gdColorFondoCelda = 1;  // whatever a previous run left
  zqv::core::Carga_Colores_Celdas();
  EXPECT_EQ(Colores(), (std::vector<double>{16703719, 2627031, 15918830, 0}));

  // The state folder's cfrg alone does not colour grids either.
  ui::FlexGrid grid;
  // The grid's own colours are recorded first, because the expectation is that nothing changes,
  // not that some fixed value appears.
  const long fondo = grid.BackColor(), fijo = grid.BackColorFixed(), lineas = grid.GridColor();
  zqv::core::Aplica_Colores_Grid(grid);
  EXPECT_EQ(grid.BackColor(), fondo);
  EXPECT_EQ(grid.BackColorFixed(), fijo);
  EXPECT_EQ(grid.GridColor(), lineas);

  // The grid frame takes its colour from the state folder's cfrg alone.
  ui::Forma forma(QStringLiteral("frmPrueba"));
  auto* marco = new ui::Shape(&forma, QStringLiteral("shpMarcoGrid"));
  auto* enForma = new ui::FlexGrid(&forma);
  zqv::core::Aplica_Colores_Forma(forma);
  EXPECT_EQ(marco->BorderColor(), 3368448);
  EXPECT_EQ(enForma->BackColor(), fondo);
}

TEST_F(FormasSeccion, ConCfrgEnAplicacionSeLeenLasClavesDelEstado) {
  zqv::core::Carga_Colores_Celdas();
  // Three of the four differ from the defaults in the previous test, which shows that the state's
  // file was really read.
  EXPECT_EQ(Colores(), (std::vector<double>{13431551, 192, 15332840, 0}));

  ui::FlexGrid grid;
  zqv::core::Aplica_Colores_Grid(grid);
  EXPECT_EQ(grid.ForeColor(), 0);
  EXPECT_EQ(grid.ForeColorFixed(), 16777215);
  EXPECT_EQ(grid.GridColor(), 12632256);
  EXPECT_EQ(grid.GridColorFixed(), 3368448);
  EXPECT_EQ(grid.BackColor(), 15792368);
  EXPECT_EQ(grid.BackColorFixed(), 3368448);
}

TEST_F(FormasSeccion, PalabraSinCifrasEsNegroYValorVacioNoCambia) {
  ASSERT_TRUE(carpeta.Escribe_Archivo(
      QStringLiteral("\\Estatal\\cfrg"),
      QStringLiteral("[ADMINISTRADOR]\r\nCellBack=lavanda\r\nCellBackModified=\r\n"
                     "ForeCol=\r\nForeColModified=255 rojo\r\nBACKCOLOR=azul\r\nGRIDCOLOR=\r\n")));
  zqv::core::Carga_Colores_Celdas();
  // An empty CellBackModified keeps the default 16703719, "255 rojo" yields its leading number
  // 255, and "lavanda" has no digits and becomes 0. The empty ForeCol keeps its default, also 0.
  EXPECT_EQ(Colores(), (std::vector<double>{16703719, 255, 0, 0}));

  ui::FlexGrid grid;
  // Odd starting colours tell the two cases apart: "azul" turns 123 into 0, while the empty
  // GRIDCOLOR leaves 456 standing.
  grid.SetBackColor(123);
  grid.SetGridColor(456);
  zqv::core::Aplica_Colores_Grid(grid);
  EXPECT_EQ(grid.BackColor(), 0);
  EXPECT_EQ(grid.GridColor(), 456);
}

TEST_F(FormasSeccion, ColoresDeEstadoEnCadaControlDeLaForma) {
  // Needed before painting the form: without it the input controls would take the default 15918830
  // instead of the state's 15332840.
  zqv::core::Carga_Colores_Celdas();
  ui::Forma forma(QStringLiteral("frmPrueba"));
  auto* texto = new ui::TextBox(&forma, QStringLiteral("txtDato"));
  auto* combo = new ui::ComboBox(&forma, QStringLiteral("cboDato"));
  auto* lista = new ui::ListBox(&forma, QStringLiteral("lstDato"));
  auto* casilla = new ui::CheckBox(&forma, QStringLiteral("chkDato"));
  auto* etiqueta = new ui::Label(&forma, QStringLiteral("lblDato"));
  auto* grid = new ui::FlexGrid(&forma);
  // Upper case on purpose: the frame is recognised by name regardless of case, while shpOtro keeps
  // its border colour.
  auto* marco = new ui::Shape(&forma, QStringLiteral("SHPMARCOGRID"));
  auto* otro = new ui::Shape(&forma, QStringLiteral("shpOtro"));
  const long fondoEtiqueta = etiqueta->BackColor();

  zqv::core::Aplica_Colores_Forma(forma);
  EXPECT_EQ(texto->BackColor(), 15332840);
  EXPECT_EQ(combo->BackColor(), 15332840);
  EXPECT_EQ(lista->BackColor(), 15332840);
  EXPECT_EQ(casilla->BackColor(), 15332840);
  EXPECT_EQ(texto->ForeColor(), 0);
  EXPECT_EQ(etiqueta->BackColor(), fondoEtiqueta);
  EXPECT_EQ(grid->BackColor(), 15792368);
  EXPECT_EQ(marco->BorderColor(), 3368448);
  EXPECT_EQ(otro->BorderColor(), 0);
}

TEST_F(FormasSeccion, BotonesEstandarPorNombreSinImportarMayusculas) {
  ui::Forma forma(QStringLiteral("frmPrueba"));
  auto* guardar = new ui::CommandButton(&forma, QStringLiteral("CMDGUARDAR"));
  auto* agregar = new ui::CommandButton(&forma, QStringLiteral("cmdAgregar"));
  auto* inserta = new ui::CommandButton(&forma, QStringLiteral("cmdInserta"));
  auto* siguiente = new ui::CommandButton(&forma, QStringLiteral("cmdSiguiente"));
  // The cache key changes when another icon is set, so it tells whether the form's icon was
  // replaced. Passing 0 must leave it, and 236 must change it.
  const qint64 iconoAntes = forma.windowIcon().cacheKey();

  zqv::core::Configura_Botones_Forma(forma, 0);
  EXPECT_EQ(forma.windowIcon().cacheKey(), iconoAntes);
  EXPECT_EQ(guardar->iconSize(), QSize(95, 33));
  EXPECT_EQ(guardar->icon().pixmap(95, 33).toImage(), zqv::core::Bitmap_Recurso(253).toImage());
  EXPECT_EQ(agregar->icon().pixmap(95, 33).toImage(), zqv::core::Bitmap_Recurso(255).toImage());
  // This button gets a small picture, and its icon size follows that picture instead of the 95 by
  // 33 of the others.
  EXPECT_EQ(inserta->iconSize(), QSize(16, 16));
  EXPECT_TRUE(siguiente->icon().isNull());

  zqv::core::Configura_Botones_Forma(forma, 236);
  EXPECT_FALSE(forma.windowIcon().isNull());
  EXPECT_NE(forma.windowIcon().cacheKey(), iconoAntes);
}

TEST_F(FormasSeccion, ImagenDeComplementosSustituyeALaPropia) {
  EXPECT_EQ(zqv::core::Bitmap_Recurso(254).size(), QSize(95, 32));
  EXPECT_EQ(zqv::core::Bitmap_Recurso(119).size(), QSize(16, 15));
  QPixmap propia(10, 12);
  propia.fill(Qt::red);
  // A file of this name in Complementos takes the place of picture 253 and keeps its own 10 by 12
  // size, without being scaled to the usual one.
  ASSERT_TRUE(propia.save(carpeta.Ruta(QStringLiteral("Complementos/Boton_Guardar.png"))));
  EXPECT_EQ(zqv::core::Bitmap_Recurso(253).size(), QSize(10, 12));
  EXPECT_THROW(zqv::core::Bitmap_Recurso(999), std::exception);
}

// The menu as these routines see it: 25 entries of picture and caption.
class MenuFalso : public zqv::core::MenuSecciones {
 public:
  MenuFalso() {
    for (int i = 0; i < 25; ++i) {
      imagenes.push_back(new ui::Image(&ventana, QStringLiteral("imgSeccion")));
      rotulos.push_back(new ui::Label(&ventana, QStringLiteral("lblSeccion")));
    }
    // The menu routines take no menu argument, so they reach this object through the registration;
    // it must exist before they are called.
    zqv::core::Registra_Menu_Secciones(this);
  }
  int Ancho_Menu() const override { return 3000; }
  int Numero_Entradas() const override { return int(imagenes.size()); }
  ui::Image* imgSeccion(int i) override { return imagenes[i]; }
  ui::Label* lblSeccion(int i) override { return rotulos[i]; }

  QWidget ventana;
  std::vector<ui::Image*> imagenes;
  std::vector<ui::Label*> rotulos;
};

TEST_F(FormasSeccion, MenuDeshabilitadoSalvoTablasQueAplican) {
  MenuFalso menu;
  G().gsSec411 = QStringLiteral("1");
  G().gsSec421 = QStringLiteral("1");
  G().gsSec422 = QStringLiteral("1");  // table 4.1.2 does not apply

  // With -1 no section is singled out. All pictures go off, but the labels of tables whose global
  // is "1" stay on: 18, 21 and 22 here. Label 19 stays off because its table was not set.
  zqv::core::Habilita_Secciones_Menu(false, -1);
  for (int i = 0; i < 25; ++i) {
    EXPECT_FALSE(menu.imagenes[i]->Enabled()) << i;
    const bool rotuloHabilitado = i == 18 || i == 21 || i == 22;
    EXPECT_EQ(menu.rotulos[i]->Enabled(), rotuloHabilitado) << i;
    EXPECT_EQ(menu.rotulos[i]->BorderStyle(), 0) << i;
  }

  // Naming section 3 enables its picture and label and draws a border round the label, even though
  // the rest stay disabled.
  zqv::core::Habilita_Secciones_Menu(false, 3);
  EXPECT_TRUE(menu.imagenes[3]->Enabled());
  EXPECT_TRUE(menu.rotulos[3]->Enabled());
  EXPECT_EQ(menu.rotulos[3]->BorderStyle(), 1);
  EXPECT_FALSE(menu.rotulos[4]->Enabled());

  // Enabling everything still respects tables that do not apply, so label 19 stays off, and the
  // border left on label 3 by the previous call is cleared.
  zqv::core::Habilita_Secciones_Menu(true, -1);
  for (int i = 0; i < 25; ++i) {
    EXPECT_TRUE(menu.imagenes[i]->Enabled()) << i;
    EXPECT_EQ(menu.rotulos[i]->Enabled(), i != 19) << i;
    EXPECT_EQ(menu.rotulos[i]->BorderStyle(), 0) << i;
  }
}

TEST_F(FormasSeccion, FormaDeSeccionJuntoAlMenu) {
  MenuFalso menu;
  ui::MarcoMDI marco(QStringLiteral("mdiZQV"));
  marco.Show();
  marco.Move(-60, 0, 12000, 9000);
  // The expected position below relies on the frame really standing at -60, so the test stops if
  // the move was not honoured.
  ASSERT_EQ(marco.Left(), -60);
  ui::Forma forma(QStringLiteral("frmSec3_1"), true);
  forma.SetWidth(6000);
  forma.SetHeight(4000);
  auto* texto = new ui::TextBox(&forma, QStringLiteral("txtDato"));

  zqv::core::Muestra_Forma_Seccion(forma, true);
  // The menu reports a width of 3000, and the form starts 10 twips beyond it.
  EXPECT_EQ(forma.Left(), 3010);
  EXPECT_EQ(forma.Top(), 0);
  EXPECT_TRUE(forma.Visible());
  // No colours were loaded in this test, so showing the section paints its controls with the
  // default cell background.
  EXPECT_EQ(texto->BackColor(), 15918830);
  forma.Unload();
  marco.Unload();
}

}  // namespace
