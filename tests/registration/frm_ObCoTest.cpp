/*
 * Checks the page of free-text remarks: which keys and pastes its box takes, and how its texts are
 * saved and read back. ReporteAbierto supplies the open report whose key, kClave, the saved row
 * carries.
 */
#include "platform/ui/Botones.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_ObCo.h"
#include "tests/registration/ReporteAbierto.h"

namespace zqv::registro {
namespace {

class frm_ObCoTest : public pruebas::ReporteAbierto {
 protected:
  frm_ObCo* Abre() {
    auto* p = new frm_ObCo();
    p->SetLiberarAlDescargar(true);
    p->Show();
    return p;
  }
};

TEST_F(frm_ObCoTest, LosTextosSeGuardanEnUnaFilaPorReporte) {
  frm_ObCo* p = Abre();
  EXPECT_TRUE(p->txtObserv->Text().isEmpty());
  // Two apostrophes, two parentheses and one semicolon are refused, which makes the five messages
  // counted below.
  Teclea(p->txtObserv, QStringLiteral("Paro de 'línea' (mayo); sin daños, todo bien."));
  EXPECT_EQ(p->txtObserv->Text(), QStringLiteral("Paro de línea mayo sin daños, todo bien."));
  // Each refused key says what the box takes; a paste holding one is refused whole, with its word.
  EXPECT_EQ(servicio.TextosDeMensajes().filter(QStringLiteral("no se admite en este campo")).size(), 5)
      << servicio.TextosDeMensajes().join(u'|').toStdString();
  p->txtObserv->Pega_Texto(QStringLiteral(" Ver; anexo"));
  EXPECT_EQ(p->txtObserv->Text(), QStringLiteral("Paro de línea mayo sin daños, todo bien."));
  EXPECT_TRUE(servicio.TextosDeMensajes().last().startsWith(QStringLiteral("\";\" no se admite")))
      << servicio.TextosDeMensajes().join(u'|').toStdString();
  p->cmdGuardar->click();
  // The second save must overwrite the first row, so the count stays 1 and the newer text, line
  // break included, is what remains.
  p->txtObserv->SetText(QStringLiteral("Segunda\nlínea"));
  p->cmdGuardar->click();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM OBACLASUG WHERE obco_clve_sis = ?"), {kClave}), 1);
  EXPECT_EQ(Valor(QStringLiteral("SELECT obco_obs_acla FROM OBACLASUG")).toString(),
            QStringLiteral("Segunda\nlínea"));
  EXPECT_EQ(Valor(QStringLiteral("SELECT obco_com_sug FROM OBACLASUG")).toString(), QString());
  p->Unload();

  // A NULL comment must not stop the page from loading: its box shows a single blank, while the
  // remarks come back unchanged.
  Ejecuta(QStringLiteral("UPDATE OBACLASUG SET obco_com_sug = NULL"));
  frm_ObCo* otra = Abre();
  EXPECT_EQ(otra->txtObserv->Text(), QStringLiteral("Segunda\nlínea"));
  EXPECT_EQ(otra->txtComent->Text(), QStringLiteral(" "));
}

}  // namespace
}  // namespace zqv::registro
