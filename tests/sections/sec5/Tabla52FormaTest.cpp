// The emissions and transfers window driven headless: slices by category and destination, the
// proposal from hazardous wastes, the cell editors and dialogs, save and reload, and the
// criteria a save records.
#include <gtest/gtest.h>

#include <QTest>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/FormasSeccion5.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_2Pop2.h"
#include "sections/sec5/frmSec5_2Pop3.h"
#include "sections/sec5/frmSec5_2Pop4.h"
#include "sections/sec5/frmSec5_2Pop6.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

class Tabla52FormaPrueba : public FormaSeccion5Prueba {
 protected:
  void SetUp() override {
    FormaSeccion5Prueba::SetUp();
    if (!HasFatalFailure()) Ejecuta("DELETE FROM NOM052vsZOLP");
  }
  static void Pulsa(QWidget* w, int tecla) {
    int k = tecla;
    if (auto* t = qobject_cast<ui::TextBox*>(w)) emit t->KeyPress(k);
    if (auto* l = qobject_cast<ui::ListBox*>(w)) emit l->KeyPress(k);
    if (auto* c = qobject_cast<ui::ComboBox*>(w)) emit c->KeyPress(k);
  }
  // The form showing emissions to air with one complete row of 2 g of the substance from a furnace.
  sec5::frmSec5_2* Emision_Al_Aire(const char* sustancia, const char* cas) {
    auto* f = Abre_Forma<sec5::frmSec5_2>();
    f->optTipoEmiTra[0]->SetValue(true);
    const QStringList celdas = {"Horno", sustancia, cas, "A1", "2", "g", "MD"};
    for (int c = 1; c <= celdas.size(); ++c) f->mshGrid->SetTextMatrix(2, c, celdas.at(c - 1));
    return f;
  }
  // Fills a complete emissions row through the form's own editors.
  void Captura_Emision(sec5::frmSec5_2& f, int fila, const QString& material) {
    ui::FlexGrid& g = *f.mshGrid;
    Tecla(g, fila, 1, 'x');
    f.txtNombInsum->SetText(material);
    Pulsa(f.txtNombInsum, 13);
    EXPECT_EQ(g.Col(), 2);
    Tecla(g, fila, 2, 13);
    EXPECT_TRUE(f.cboCATSUSN->isVisible());
    f.cboCATSUSN->setEditText(f.cboCATSUSN->List(fila));
    Pulsa(f.cboCATSUSN, 13);
    g.SetTextMatrix(fila, 4, "A1");
    Tecla(g, fila, 5, '7');
    Pulsa(f.txtCantidad, 13);
    Tecla(g, fila, 6, 13);
    f.cboCATUNID->SetListIndex(0);
    Pulsa(f.cboCATUNID, 13);
    g.SetTextMatrix(fila, 7, "MD");
  }
};

TEST_F(Tabla52FormaPrueba, SeRegistraYMuestraLasRebanadasPorCategoria) {
  sec5::Registra_Formas_Seccion5();
  EXPECT_TRUE(core::Hay_Forma_Registrada("frmSec5_2"));
  auto* f = Abre_Forma<sec5::frmSec5_2>();
  ui::FlexGrid& g = *f->mshGrid;
  EXPECT_EQ(f->Categoria(), "E");
  EXPECT_EQ(f->Destino(), "");
  EXPECT_EQ(g.Cols(), 8);
  EXPECT_EQ(g.Rows(), 3);
  // No destination yet: no editor opens.
  Tecla(g, 2, 1, 'a');
  EXPECT_FALSE(f->txtNombInsum->isVisible());

  struct Caso {
    int categoria, opcion;
    const char* destino;
    int columnas;
  };
  for (const Caso& c : {Caso{0, 1, "B", 8}, Caso{1, 5, "F", 11}, Caso{1, 10, "J", 12}, Caso{2, 7, "PP", 11},
                        Caso{2, 11, "Q", 11}, Caso{3, 12, "Q", 11}}) {
    if (!f->optEmiTran[size_t(c.categoria)]->Value()) {
      f->optEmiTran[size_t(c.categoria)]->SetValue(true);
      EXPECT_EQ(f->Destino(), "");  // every category change forgets the destination
    }
    f->optTipoEmiTra[size_t(c.opcion)]->SetValue(true);
    EXPECT_EQ(f->Destino(), c.destino);
    EXPECT_EQ(g.Cols(), c.columnas) << c.destino;
    EXPECT_EQ(g.TextMatrix(1, 2), "Nombre de la sustancia ZOLP");
  }
  EXPECT_TRUE(f->optTipoEmiTra[12]->isVisibleTo(f));
  EXPECT_EQ(f->optTipoEmiTra[3]->Caption(), "Recoleción");
  EXPECT_EQ(g.TextMatrix(0, 7), "Emisión o transferencia anual");
  EXPECT_EQ(g.TextMatrix(0, 5), "Emisión o transferencia anual");
  f->optEmiTran[1]->SetValue(true);
  EXPECT_FALSE(f->optTipoEmiTra[11]->isVisibleTo(f));
  EXPECT_EQ(f->optTipoEmiTra[3]->Caption(), "Reutilización");
  f->optTipoEmiTra[10]->SetValue(true);
  EXPECT_EQ(g.TextMatrix(1, 11), "Especificar transferencia");
  EXPECT_EQ(g.TextMatrix(0, 5), "Transferencia anual");
}

TEST_F(Tabla52FormaPrueba, PrecargaDeResiduosPeligrososYGuardado) {
  Ejecuta(
      "INSERT INTO NOM052vsZOLP (rp_clve, ZOLP, CAS_ZOLP1, ZOLP1) VALUES ('RP1', 'ZOLP', '79-34-5', 'Texto "
      "cat')");
  Ejecuta("INSERT INTO NOM052vsZOLP (rp_clve, ZOLP, CAS_ZOLP1, ZOLP1) VALUES ('RP2', 'ZOLP', '0', '0')");
  for (const char* r : {"RP1", "RP2"})
    Ejecuta(
        "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp) VALUES (?, (SELECT COUNT(*) + 1 FROM "
        "GEMAREPE), ?)",
        {kClave, QString::fromLatin1(r)});
  auto* f = Abre_Forma<sec5::frmSec5_2>();
  ui::FlexGrid& g = *f->mshGrid;
  // Air has no proposal; a transfer destination of any transfer category has.
  f->optTipoEmiTra[0]->SetValue(true);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(2, 1), "");
  f->optEmiTran[2]->SetValue(true);
  f->optTipoEmiTra[4]->SetValue(true);  // RME "M"
  ASSERT_EQ(g.Rows(), 4);
  f->optEmiTran[1]->SetValue(true);
  f->optTipoEmiTra[3]->SetValue(true);  // RP "D"
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(2, 1), "RP1");
  EXPECT_EQ(g.TextMatrix(2, 2), "Texto cat");
  EXPECT_EQ(g.TextMatrix(2, 3), "79-34-5");
  EXPECT_EQ(g.TextMatrix(3, 1), "RP2");
  EXPECT_EQ(g.TextMatrix(3, 3), "");

  // Complete the first row; the incomplete second is dropped after the question.
  for (auto [c, t] : {std::pair{4, "A1"}, std::pair{5, "2"}, std::pair{6, "kg"}, std::pair{7, "MD"}})
    g.SetTextMatrix(2, c, t);
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbNo);
  f->cmdGuardar->Click();
  EXPECT_TRUE(Filas("SELECT * FROM EMITRANS").isEmpty());
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbYes);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT emtr_clve, emtr_tipoET, emtr_tipo, emtr_noma, emtr_cas, emtr_cant, emtr_unid FROM "
                  "EMITRANS"),
            QStringList{"1|RP|D|RP1|79-34-5|2|2"});
  // The reload names the substance from the catalogue of substances.
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_NE(g.TextMatrix(2, 2), "Texto cat");
  EXPECT_FALSE(g.TextMatrix(2, 2).isEmpty());
  EXPECT_EQ(g.TextMatrix(2, 6), "kg");
}

TEST_F(Tabla52FormaPrueba, EditoresGuardanYRecarganConBloqueoDeCategoria) {
  auto* f = Abre_Forma<sec5::frmSec5_2>();
  ui::FlexGrid& g = *f->mshGrid;
  f->optTipoEmiTra[0]->SetValue(true);
  Captura_Emision(*f, 2, "Pintura");
  EXPECT_EQ(g.TextMatrix(2, 1), "Pintura");
  EXPECT_EQ(g.TextMatrix(2, 2), f->cboCATSUSN->List(2).trimmed());
  EXPECT_EQ(g.TextMatrix(2, 3), f->cboCATSUSC->List(2).trimmed());
  EXPECT_EQ(g.TextMatrix(2, 5), "7");
  EXPECT_EQ(g.TextMatrix(2, 6), f->cboCATUNID->List(0).section(u' ', 0, 0));
  EXPECT_FALSE(f->optEmiTran[1]->isEnabled());

  // A letter in the quantity box is told its reason and never goes in: the box keeps the number.
  servicio.EsperaMensaje("solo admite números");
  Tecla(g, 2, 5, 'N');
  EXPECT_EQ(f->txtCantidad->Text(), "7");
  f->txtCantidad->SetText("12.5");
  Pulsa(f->txtCantidad, 13);
  EXPECT_EQ(g.TextMatrix(2, 5), "12.5");

  // The method list: a code that asks for a typed text writes code and text.
  Tecla(g, 2, 7, 13);
  sec5::frmSec5_2Pop2* metodos = f->Metodos();
  ASSERT_NE(metodos, nullptr);
  ASSERT_TRUE(metodos->Abierto());
  int mm = -1;
  for (int i = 0; i < metodos->List1->ListCount(); ++i)
    if (metodos->List1->List(i).startsWith("MM ")) mm = i;
  ASSERT_GE(mm, 0);
  metodos->List1->SetListIndex(mm);
  EXPECT_EQ(g.TextMatrix(2, 7), "");
  ASSERT_TRUE(metodos->Text1->isVisible());
  QTest::keyClicks(metodos->Text1, QStringLiteral("Balance, v2"));
  EXPECT_EQ(g.TextMatrix(2, 7), "MM:Balance v2");
  // Enter on the last column of the last row goes on to a new row: left empty, the save passes
  // over it without asking about incomplete rows.
  Pulsa(metodos->Text1, 13);
  EXPECT_FALSE(metodos->Abierto());
  EXPECT_EQ(g.Rows(), 4);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT emtr_clve, emtr_tipoET, emtr_tipo, emtr_noma, emtr_cant, emtr_mest, emtr_otro_om, "
                  "emtr_tnom "
                  "FROM EMITRANS"),
            QStringList{"1|E|A|Pintura|12.5|MM|Balance v2|<nulo>"});
  EXPECT_TRUE(f->optEmiTran[1]->isEnabled());

  // Two equal rows: the message and nothing written.
  f->cmdAgregar->Click();
  for (int c = 1; c < 8; ++c) g.SetTextMatrix(3, c, g.TextMatrix(2, c).toLower());
  servicio.EsperaMensaje("Se detectaron datos repetidos", ui::vbOK);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM EMITRANS"), QStringList{"1"});
  // The later of the two takes the repeated colour, the earlier the second one.
  const auto color = [&](int fila) {
    g.SetRow(fila);
    g.SetCol(1);
    return g.CellBackColor();
  };
  EXPECT_EQ(color(3), 14154201);
  EXPECT_NE(color(2), 14154201);
  EXPECT_NE(color(2), g.BackColor());

  // Cancel reloads the stored row; another destination starts empty; back again reloads.
  f->cmdCancelar->Click();
  EXPECT_EQ(g.Rows(), 3);
  f->optTipoEmiTra[2]->SetValue(true);
  EXPECT_EQ(g.TextMatrix(2, 1), "");
  f->optTipoEmiTra[0]->SetValue(true);
  EXPECT_EQ(g.TextMatrix(2, 1), "Pintura");
  EXPECT_EQ(g.TextMatrix(2, 7), "MM:Balance v2");
}

TEST_F(Tabla52FormaPrueba, DialogosDeTransferencia) {
  auto* f = Abre_Forma<sec5::frmSec5_2>();
  ui::FlexGrid& g = *f->mshGrid;
  f->optEmiTran[1]->SetValue(true);
  f->optTipoEmiTra[5]->SetValue(true);  // co-processing
  ASSERT_EQ(g.Cols(), 11);

  // The key that opens the editor is the name's first letter.
  Tecla(g, 2, 8, 'R');
  sec5::frmSec5_2Pop3* proveedor = f->Proveedores();
  ASSERT_NE(proveedor, nullptr);
  EXPECT_EQ(proveedor->Text1->Text(), "R");
  QTest::keyClicks(proveedor->Text1, QStringLiteral("ecicla SA'"));
  EXPECT_EQ(g.TextMatrix(2, 8), "Recicla SA");
  QTest::keyClicks(proveedor->Text2, QStringLiteral("AUT-9"));
  EXPECT_EQ(g.TextMatrix(2, 8), "Recicla SA:AUT-9");
  Pulsa(proveedor->Text2, 13);
  EXPECT_EQ(g.Col(), 9);
  EXPECT_FALSE(proveedor->Abierto());

  Tecla(g, 2, 9, 13);
  sec5::frmSec5_2Pop4* modalidad = f->Modalidades();
  ASSERT_NE(modalidad, nullptr);
  const int df2 = modalidad->Combo1->ListCount() - 1;
  modalidad->Combo1->SetListIndex(df2);
  EXPECT_EQ(g.TextMatrix(2, 9), "");
  EXPECT_EQ(modalidad->Label1->Caption(), "Otro tipo de confinamiento");
  QTest::keyClicks(modalidad->Text1, QStringLiteral("Celda:3"));
  EXPECT_EQ(g.TextMatrix(2, 9), "DF2:Celda3");
  modalidad->Combo1->SetListIndex(df2 - 1);
  EXPECT_EQ(g.TextMatrix(2, 9), "DF1");
  Pulsa(modalidad->Combo1, 13);
  EXPECT_EQ(g.Col(), 10);

  // The address goes in the editor's order; Enter in the country on the last row adds a row.
  g.SetTextMatrix(2, 10, "Domicilio:Calle 1, Estado:Jalisco, País:México");
  Tecla(g, 2, 10, 13);
  sec5::frmSec5_2Pop6* domicilio = f->Domicilios();
  ASSERT_NE(domicilio, nullptr);
  EXPECT_EQ(g.TextMatrix(2, 10), "País:México, Domicilio:Calle 1, Estado:Jalisco");
  domicilio->Text2->SetText(QString());
  EXPECT_EQ(g.TextMatrix(2, 10), "País:México, Estado:Jalisco");
  Pulsa(domicilio->Text1, 13);
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 1);

  // The sewer has no modality editor. The rows typed here are dropped on the way.
  servicio.EsperaMensaje("Guarda y continua", ui::vbNo);
  f->optTipoEmiTra[9]->SetValue(true);
  Tecla(g, 2, 9, 13);
  EXPECT_FALSE(modalidad->Abierto());
}

TEST_F(Tabla52FormaPrueba, ElGuardadoRegistraLosCriterios) {
  Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 211)", {kClave});
  Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 184)", {kClave});
  Ejecuta(
      "INSERT OR REPLACE INTO REPERRTAB (rpcr_id_crit, rpcr_msg, rpcr_Presenta) VALUES (211, 'Dioxinas', "
      "'N')");
  // The dioxins of the shipped catalogue, picked as the substance list offers them.
  auto* f = Emision_Al_Aire("Dioxinas", "PCDDs");
  // Two grams of dioxins to air are above one, also in a report without hazardous waste: the
  // box shows whatever the catalogue's flag says.
  servicio.EsperaMensaje("Dioxinas", ui::vbOK);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("SELECT crte_id_crit, ctre_ok, ctre_msj FROM CRITREPORT ORDER BY crte_id_crit"),
            (QStringList{"184|1|" + core::kCriterioCorrecto, "211|0|Dioxinas"}));
}

TEST_F(Tabla52FormaPrueba, UnFalloAlRegistrarLosCriteriosDeResiduosSeAvisaYSigueElGuardado) {
  for (int c : {186, 188, 211})
    Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, ?)", {kClave, c});
  Ejecuta("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp) VALUES (?, 1, 'RPX')", {kClave});
  Ejecuta(
      "CREATE TRIGGER falla188 BEFORE UPDATE ON CRITREPORT WHEN NEW.crte_id_crit = 188 BEGIN "
      "SELECT RAISE(ABORT, 'criterio sin guardar'); END");
  auto* f = Emision_Al_Aire("Benceno", "71-43-2");
  servicio.ToleraMensajes(true);
  f->cmdGuardar->Click();
  const QStringList errores = servicio.TextosDeMensajes().filter("Error en sistema");
  ASSERT_EQ(errores.size(), 1) << servicio.TextosDeMensajes().join(" / ").toStdString();
  EXPECT_TRUE(errores[0].contains("criterio sin guardar")) << errores[0].toStdString();
  // The dioxin criterion after it still runs: no dioxins to air is a pass.
  EXPECT_EQ(Filas("SELECT ctre_ok, ctre_msj FROM CRITREPORT WHERE crte_id_crit = 211"),
            QStringList({"1|" + core::kCriterioCorrecto}));
}

}  // namespace
}  // namespace zqv::pruebas
