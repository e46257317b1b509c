// The accidental releases window driven headless: categories and destinations, the event number
// editor, the dialogs it opens, save with its criteria and reload.
#include <gtest/gtest.h>

#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmLista1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/FormasSeccion5.h"
#include "sections/sec5/frmSec5_3.h"
#include "sections/sec5/frmSec5_3Pop2.h"
#include "sections/sec5/frmSec5_3Pop5.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

class Tabla53FormaPrueba : public FormaSeccion5Prueba {
 protected:
  static void Criterios() {
    for (int id : {189, 192, 194})
      Base().Execute(
          QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '1')"),
          {kClave, id}, db::dbFailOnError);
  }
  // A complete row: the editors are tested apart, so the cells are written directly.
  static void Llena(ui::FlexGrid& g, int fila, const QString& material, const QString& cantidad,
                    const QString& proveedor = QStringLiteral("Recolectora:DF-123")) {
    const QString celdas[] = {material,   "Estireno (fenil-etileno)",
                              "100-42-5", cantidad,
                              "kg",       "OM:balance",
                              "1",        "FU",
                              "FE",       "RE1",
                              proveedor,  "Domicilio:Calle 1, Estado:Jalisco, País:México"};
    for (int c = 1; c < g.Cols() && c <= 12; ++c) g.SetTextMatrix(fila, c, celdas[c - 1]);
  }
};

TEST_F(Tabla53FormaPrueba, CategoriasDestinosYColumnas) {
  sec5::Registra_Formas_Seccion5();
  EXPECT_TRUE(core::Hay_Forma_Registrada("frmSec5_3"));
  auto* f = Abre_Forma<sec5::frmSec5_3>();
  ui::FlexGrid& g = *f->mshGrid;
  EXPECT_EQ(f->Categoria(), "E");
  EXPECT_EQ(f->Destino(), "");
  EXPECT_EQ(g.Cols(), 10);
  EXPECT_EQ(g.Rows(), 2);
  Tecla(g, 1, 1, 'a');  // no destination: nothing opens
  EXPECT_FALSE(f->txtNombInsum->isVisible());

  f->optEmiTran[1]->SetValue(true);
  EXPECT_EQ(g.Cols(), 13);
  f->optTipoEmiTra[10]->SetValue(true);
  EXPECT_EQ(f->Destino(), "J");
  ASSERT_EQ(g.Cols(), 14);
  EXPECT_EQ(g.TextMatrix(0, 13), "Especificar tipo de transferencia");

  // The event number keeps two characters and whole numbers.
  Tecla(g, 1, 7, '0');
  ASSERT_TRUE(f->txtCantidad->isVisible());
  EXPECT_EQ(f->txtCantidad->MaxLength(), 2);
  QTest::keyClicks(f->txtCantidad, QStringLiteral("7"));
  EXPECT_EQ(g.TextMatrix(1, 7), "7");
  // A point is told its reason and stays until it is mended, never leaving another number.
  servicio.EsperaMensaje("número entero");
  QTest::keyClicks(f->txtCantidad, QStringLiteral("."));
  EXPECT_EQ(f->txtCantidad->Text(), "7.");
  QTest::keyClick(f->txtCantidad, Qt::Key_Backspace);
  EXPECT_EQ(g.TextMatrix(1, 7), "7");
  servicio.EsperaMensaje("solo admite números");
  Tecla(g, 1, 4, 'N');  // a letter is no number: told so where it is typed, and never kept
  EXPECT_EQ(f->txtCantidad->Text(), "");
  EXPECT_EQ(f->txtCantidad->MaxLength(), 18);

  // Opening a dialog marks the row; the method list does not, and under the sewer the
  // management method opens nothing.
  Tecla(g, 1, 8, 13);
  ASSERT_NE(f->Claves_Evento(), nullptr);
  EXPECT_TRUE(f->Claves_Evento()->Abierto());
  f->Claves_Evento()->Cierra();
  Tecla(g, 1, 6, 13);
  ASSERT_NE(f->Metodos(), nullptr);
  // The row typed here is dropped on the way to the sewer.
  servicio.EsperaMensaje("Guarda y continua", ui::vbNo);
  f->optTipoEmiTra[9]->SetValue(true);
  EXPECT_EQ(f->Destino(), "I");
  Tecla(g, 1, 10, 13);
  EXPECT_EQ(f->Modalidades(), nullptr);
}

TEST_F(Tabla53FormaPrueba, GuardaConCriteriosYRecarga) {
  Criterios();
  auto* f = Abre_Forma<sec5::frmSec5_3>();
  ui::FlexGrid& g = *f->mshGrid;
  // A soil emission of ACEITE, 10 kg.
  f->optTipoEmiTra[2]->SetValue(true);
  ASSERT_EQ(f->Destino(), "C");
  Llena(g, 1, "ACEITE", "10");
  servicio.EsperaMensaje("Las emisiones que se reportan en la Tabla 5.3");
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT eacc_clve, eacc_noma, eacc_moma FROM ECACCI WHERE eacc_tipo = 'C'"),
            QStringList{"1|ACEITE|<nulo>"});

  // The same quantity as a hazardous-waste transfer to treatment, with a four-character provider.
  f->optEmiTran[1]->SetValue(true);
  f->optTipoEmiTra[6]->SetValue(true);
  ASSERT_EQ(f->Destino(), "G");
  Llena(g, 1, "ACEITE", "10", "ACME:DF-1");
  f->cmdAgregar->Click();
  ASSERT_EQ(g.Rows(), 3);  // the empty row is left out after the question
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbYes);
  servicio.EsperaMensaje("contaminantes: ACEITE, ya que");
  servicio.EsperaMensaje("nombre y/o número de autorización");
  servicio.EsperaMensaje("Las emisiones que se reportan en la Tabla 5.3");
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT eacc_clve, eacc_tnom, eacc_tnum, eacc_domi, eacc_enfe, eacc_pais FROM ECACCI "
                  "WHERE eacc_tipo = 'G'"),
            QStringList{"1|ACME|DF-1|Calle 1|Jalisco|México"});
  EXPECT_EQ(Filas("SELECT crte_id_crit, ctre_ok FROM CRITREPORT ORDER BY crte_id_crit"),
            (QStringList{"189|0", "192|0", "194|1"}));
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 12), "Domicilio:Calle 1, Estado:Jalisco, País:México");

  // Destination G is one list for every category: RME shows it, and a save there rewrites it.
  f->optEmiTran[2]->SetValue(true);
  f->optTipoEmiTra[10]->SetValue(true);
  ASSERT_EQ(f->Destino(), "G");
  EXPECT_EQ(g.TextMatrix(1, 1), "ACEITE");
  Llena(g, 1, "ACEITE", "10.5");
  servicio.EsperaMensaje("Las emisiones que se reportan en la Tabla 5.3");
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT crte_id_crit, ctre_ok FROM CRITREPORT ORDER BY crte_id_crit"),
            (QStringList{"189|1", "192|1", "194|1"}));

  // Two rows alike differing only in letter case: nothing is written.
  f->cmdAgregar->Click();
  Llena(g, 2, "aceite", "3");
  servicio.EsperaMensaje("Se detectaron datos repetidos");
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT eacc_emic FROM ECACCI WHERE eacc_tipo = 'G'"), QStringList{"10.5"});
}

}  // namespace
}  // namespace zqv::pruebas
