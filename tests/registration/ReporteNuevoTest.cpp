// A new report taken through the registration pages and the questionnaire as a user does it, on
// the shipped database: the provisional number the dialog makes, the criteria the pages record
// before and after the classification, and the telephone check against the number's state.
#include "classification/ui/FormasClasificacion.h"
#include "classification/ui/frmCUE.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "registration/frmComplementa.h"
#include "registration/frm_reg1.h"
#include "registration/frm_reg2.h"
#include "registration/frm_telMail.h"
#include "tests/registration/RegistroPrueba.h"

namespace zqv::registro {
namespace {

class ReporteNuevoTest : public pruebas::RegistroPrueba {
 protected:
  void SetUp() override {
    // The shipped settings' state view, where a report without a number gets a provisional one.
    RegistroPrueba::SetUp();
    clasificacion::Registra_Formas_Clasificacion();
  }
  void TearDown() override {
    RegistroPrueba::TearDown();
    for (const char* f : {"frmCUE", "frmChkCrit", "frmCheckList"})
      core::Registra_Forma(QString::fromLatin1(f), {});
  }

  QString Criterio(int criterio) {
    return Valor(
               QStringLiteral("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
               {core::G().gsReporte[0], criterio})
        .toString();
  }

  static void Elige(ui::ComboBox* lista, const QString& texto) {
    const int i = lista->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    lista->SetListIndex(i);
  }

  // Page 1 of a report without a number: the dialog makes one for Cocula, Jalisco.
  void Guarda_Pagina1() {
    auto* p = new frm_reg1();
    p->SetLiberarAlDescargar(true);
    p->Show();
    p->txtNomEmp->SetText(QStringLiteral("Fundidora del Norte"));
    p->txtRFC->SetText(QStringLiteral("ABC010203XY1"));
    p->txtPrincAct->SetText(QStringLiteral("FUNDICIÓN"));
    p->txtlegal->SetText(QStringLiteral("Ana Pérez"));
    p->txtCurpLegal->SetText(QStringLiteral("AAAA010203HJCLRR09"));
    servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
    servicio.AlMostrarModal(QStringLiteral("frmComplementa"), [](ui::Forma& f) {
      auto& d = dynamic_cast<frmComplementa&>(f);
      d.cboCATENFED->SetListIndex(d.cboCATENFED->findText(QStringLiteral("JALISCO")));
      d.cmdComando(0)->click();
      d.cboCATDELMN->SetListIndex(d.cboCATDELMN->findText(QStringLiteral("Cocula")));
      d.cmdComando(0)->click();
    });
    p->cmdGuardar->click();
  }

  // The questionnaire the save opened: an activity of the list, no wastewater, no special waste.
  void Guarda_Cuestionario() {
    auto* f = dynamic_cast<clasificacion::frmCUE*>(ui::Forms::Busca(QStringLiteral("frmCUE")));
    ASSERT_NE(f, nullptr);
    f->cmbSector->SetListIndex(1);
    f->cboSsector->SetListIndex(1);
    f->optCUE[5]->click();
    f->optCUE[7]->click();
    servicio.EsperaMensaje(QStringLiteral("¿Son correctos los datos que proporciona?"), ui::vbYes);
    servicio.EsperaMensaje(QStringLiteral("Se han grabado sus datos correctamente."));
    f->btnGuardar->click();
  }
};

TEST_F(ReporteNuevoTest, ElNRAProvisionalPasaSusPropiasRevisiones) {
  Guarda_Pagina1();
  const QString nra = core::G().gsReporte[1];
  ASSERT_EQ(nra, QStringLiteral("ABC140241111"));
  // Recorded before the questionnaire has created the report's criteria rows, and kept by it.
  EXPECT_EQ(Criterio(7), QStringLiteral("1"));
  EXPECT_EQ(Criterio(9), QStringLiteral("1"));
  Guarda_Cuestionario();
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(Criterio(7), QStringLiteral("1"));
  EXPECT_EQ(Criterio(9), QStringLiteral("1"));
  EXPECT_EQ(Criterio(10), QStringLiteral("0"));

  auto* p = new frm_reg2();
  p->SetLiberarAlDescargar(true);
  p->Show();
  // A Guadalajara area code belongs to the number's state.
  servicio.AlMostrarModal(QStringLiteral("frm_telMail"), [](ui::Forma& f) {
    auto& d = dynamic_cast<frm_telMail&>(f);
    for (int i = 0; i < d.CmbTipo->ListCount(); ++i)
      if (d.CmbTipo->ItemData(i) == 6) d.CmbTipo->SetListIndex(i);
    d.txtArea->SetText(QStringLiteral("33"));
    d.txtTelefono->SetText(QStringLiteral("36123456"));
    d.cmdAgre->click();
    EXPECT_EQ(d.lstDat->ListCount(), 1);
  });
  p->cmdAgTel(0)->click();
  EXPECT_EQ(p->txtTelefono->Text(), QStringLiteral("Capturado"));
  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT COUNT(*) FROM TELEFONO WHERE ident_pgral = ? AND codigo_area = '33'"),
             {nra}),
      1);

  p->TxtCalle->SetText(QStringLiteral("Av. Hidalgo"));
  p->txtEntCalle1->SetText(QStringLiteral("Morelos"));
  p->txtEntCalle2->SetText(QStringLiteral("Juárez"));
  p->TxtNumeros->SetText(QStringLiteral("12"));
  p->TxtColonia->SetText(QStringLiteral("Centro"));
  p->TxtLocalidad->SetText(QStringLiteral("Cocula"));
  p->TxtCP->SetText(QStringLiteral("48500"));
  p->OptReg3(0)->SetValue(true);
  Elige(p->CboEntFed, QStringLiteral("JALISCO"));
  Elige(p->CboMunDel, QStringLiteral("Cocula"));
  servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
  p->cmdGuardar->click();
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(Criterio(10), QStringLiteral("1"));
  EXPECT_EQ(Criterio(11), QStringLiteral("1"));
}

}  // namespace
}  // namespace zqv::registro
