// The Section II dialogs of one diagram process: what they load, check and store.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/equipos/FormasEquipos.h"
#include "sections/sec2/equipos/datos/EquipoProceso.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_11.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

class DialogosDiagrama : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    sec2::Registra_Formas_Equipos_Seccion2();
    Inserta(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb) "
                           "VALUES (?, 1, 7, '3', 'Caldera')"),
            {Clave()});
  }
  void TearDown() override {
    ui.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    for (const char* n : {"frmSec2_11", "frmSec1_1Pop2_11"}) core::Registra_Forma(QLatin1String(n), {});
    BaseAbierta::TearDown();
  }
  QString Clave() const { return core::G().gsReporte[0]; }
  sec2::frmSec1_1Pop2_11* Abre(const QString& numero) {
    core::G().gsSeleccion[0] = numero;
    return dynamic_cast<sec2::frmSec1_1Pop2_11*>(core::Abre_Forma(QStringLiteral("frmSec1_1Pop2_11")));
  }
  QStringList Filas(const QString& sql) {
    auto rs = Base().OpenRecordset(sql, {Clave()}, db::dbOpenSnapshot);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < rs.Fields().Count(); ++i)
        c << (rs.Fields(i).Value().isNull() ? QStringLiteral("<null>") : rs.Fields(i).Value().toString());
      filas << c.join(u'|');
    }
    rs.Close();
    return filas;
  }
  ServicioUIGuionado ui;
};

TEST(LeeNumeroTecleado, ComaDecimalYAgrupacion) {
  EXPECT_DOUBLE_EQ(*sec2::Lee_Numero_Tecleado(QStringLiteral("12,5")), 12.5);
  EXPECT_DOUBLE_EQ(*sec2::Lee_Numero_Tecleado(QStringLiteral("12.5")), 12.5);
  EXPECT_DOUBLE_EQ(*sec2::Lee_Numero_Tecleado(QStringLiteral("1,234.5")), 1234.5);
  EXPECT_DOUBLE_EQ(*sec2::Lee_Numero_Tecleado(QString()), 0.0);
  EXPECT_FALSE(sec2::Lee_Numero_Tecleado(QStringLiteral("1,2,3")).has_value());
  EXPECT_FALSE(sec2::Lee_Numero_Tecleado(QStringLiteral("12.5.1")).has_value());
}

TEST_F(DialogosDiagrama, Tabla211IdaYVueltaConYSinQuemador) {
  auto* d = Abre(QStringLiteral("3"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Proceso(), "7");
  EXPECT_TRUE(core::G().gsSeleccion[0].isEmpty());
  EXPECT_EQ(d->msfGrid->Rows(), 2);
  core::Selecciona_Elemento_Lista(*d->cboCATEQUIPO, QStringLiteral("028"), true);
  d->TxtTmeOper->SetText(QStringLiteral("12,5"));
  d->OptTipoEmis[0]->SetValue(true);
  d->TxtCanEq->SetText(QStringLiteral("5"));
  core::Selecciona_Elemento_Lista(*d->CboUniEq, QStringLiteral("cc"), true);
  core::Selecciona_Elemento_Lista(*d->cboCATTIQUE, QStringLiteral("331"), true);
  ui::FlexGrid& g = *d->msfGrid;
  g.SetTextMatrix(1, 1, QStringLiteral("GN"));
  g.SetTextMatrix(1, 2, QStringLiteral("10,5"));
  g.SetTextMatrix(1, 3, QStringLiteral("m3"));
  d->Agrega_Renglon_a_Grid();
  g.SetTextMatrix(2, 1, QStringLiteral("DF"));  // no quantity: skipped
  g.SetTextMatrix(2, 3, QStringLiteral("ton"));
  d->cmdGuardar->Click();
  EXPECT_TRUE(ui.TextosDeMensajes().isEmpty()) << ui.TextosDeMensajes().join(u'\n').toStdString();
  const QString procom = QStringLiteral(
      "SELECT prco_ptem, prco_nomb, prco_tieop, prco_temis, prco_cecc, prco_cecu, prco_tque FROM PROCOM WHERE "
      "prco_clve_sis = ?");
  const QString conscomb =
      QStringLiteral("SELECT comb_ptem, comb_tecom, comb_conc, comb_conu FROM CONSCOMB WHERE comb_clve_sis = ?");
  EXPECT_EQ(Filas(procom), QStringList{"7|028|12.5|C|5|26|331"});
  EXPECT_EQ(Filas(conscomb), QStringList{"7|GN|10.5|8"});
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_TRUE(g.TextMatrix(1, 3).startsWith(QStringLiteral("m3  ")));

  // No burner type: the second save edits the same row and keeps the process's fuels.
  d->cboCATTIQUE->SetListIndex(-1);
  d->cmdGuardar->Click();
  EXPECT_EQ(Filas(procom), QStringList{"7|028|12.5|C|5|26|<null>"});
  EXPECT_EQ(Filas(conscomb), QStringList{"7|GN|10.5|8"});

  // A capacity without a unit is stored as 0 with no unit.
  d->CboUniEq->SetListIndex(-1);
  d->cmdGuardar->Click();
  EXPECT_EQ(Filas(procom), QStringList{"7|028|12.5|C|0|<null>|<null>"});
  EXPECT_EQ(d->TxtCanEq->Text(), "0");
}

TEST_F(DialogosDiagrama, Tabla211FaltantesYNumeroIlegibleNoEscribenNada) {
  auto* d = Abre(QStringLiteral("3"));
  ASSERT_NE(d, nullptr);
  core::Selecciona_Elemento_Lista(*d->cboCATEQUIPO, QStringLiteral("326"), true);
  EXPECT_TRUE(d->txtOtros->Visible());
  ui.EsperaMensaje(QStringLiteral("Faltan datos:\r\nEspecificar tipo de equipo. \r\nTiempo de operación del equipo. "
                                  "\r\nTipo de emisión. \r\n"));
  d->cmdGuardar->Click();
  d->txtOtros->SetText(QStringLiteral("Horno propio"));
  d->TxtTmeOper->SetText(QStringLiteral("1,2,3"));
  d->OptTipoEmis[1]->SetValue(true);
  ui.EsperaMensaje(QStringLiteral("no es un número válido"));
  d->cmdGuardar->Click();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM PROCOM")), 0);
}

TEST_F(DialogosDiagrama, Tabla211SinProcesoGuardadoNoAbreYUnaSegundaPeticionConservaElProceso) {
  ui.EsperaMensaje(QStringLiteral("Salve las actuales modificaciones"));
  EXPECT_EQ(Abre(QStringLiteral("99")), nullptr);
  auto* d = Abre(QStringLiteral("3"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Abre(QStringLiteral("5")), d);
  EXPECT_EQ(d->Proceso(), "7");
  EXPECT_EQ(d->txtPunto->Text(), "3");
}

}  // namespace
}  // namespace zqv::pruebas
