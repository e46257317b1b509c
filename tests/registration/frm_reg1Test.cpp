/*
 * Runs the first registration page against a test database, from typing in its boxes to the rows a
 * save leaves and their reloading in a new page. The helpers open a page, fill it and answer the
 * number dialog; replies to messages and modal dialogs are queued on servicio before the click
 * that brings them up. The report in hand lives in the globals of core::G(): a save sets its key
 * and number there, and the next page opened reads them to load the stored data. Jurisdiction is
 * also global and decides between the state and the federal view.
 */
#include <QPointer>
#include <QTest>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "registration/frmComplementa.h"
#include "registration/frm_reg1.h"
#include "tests/registration/RegistroPrueba.h"

namespace zqv::registro {
namespace {

using pruebas::kRFC;
using ui::TextBox;

// A complete CURP of 18 characters; the validation cases below cut one off to have it refused.
const QString kCurp = QStringLiteral("AAAA010203HJCLRR09");

class frm_reg1Test : public pruebas::RegistroPrueba {
 protected:
  // The page is created on the heap and frees itself when it unloads, so the pointer must not be
  // used after Unload. Tests that close it by a button watch it through a QPointer.
  frm_reg1* Abre() {
    auto* pagina = new frm_reg1();
    pagina->SetLiberarAlDescargar(true);
    pagina->Show();
    return pagina;
  }
  // The points every save needs.
  void Llena(frm_reg1* p) {
    // Leaves the NRA empty, so a state save has to go through the number dialog and a federal one
    // is refused unless the test types a number. It can be called again on the same page to put
    // these values back.
    p->txtNomEmp->SetText(QStringLiteral("Fundidora del Norte"));
    p->txtRFC->SetText(kRFC);
    p->txtPrincAct->SetText(QStringLiteral("FUNDICIÓN"));
    p->txtlegal->SetText(QStringLiteral("Ana Pérez"));
    p->txtCurpLegal->SetText(kCurp);
  }
  // The number dialog answered with a state and a municipality.
  void Responde_Dialogo(const QString& estado, const QString& municipio) {
    // The lambda runs later, inside the save, so it copies both names instead of holding
    // references. The state goes first because choosing it fills the municipality list; the first
    // click moves to the municipality and the second makes the number.
    servicio.AlMostrarModal(QStringLiteral("frmComplementa"), [estado, municipio](ui::Forma& f) {
      auto& d = dynamic_cast<frmComplementa&>(f);
      d.cboCATENFED->SetListIndex(d.cboCATENFED->findText(estado));
      d.cmdComando(0)->click();
      d.cboCATDELMN->SetListIndex(d.cboCATDELMN->findText(municipio));
      d.cmdComando(0)->click();
    });
  }
  // Call it before Abre when the layout matters, because the page arranges its boxes for the
  // jurisdiction as it opens. The validation reads the jurisdiction when it runs, so there a later
  // call still counts.
  void Federal() { core::G().gsJurisdiccion = QStringLiteral("F"); }
};

TEST_F(frm_reg1Test, CadaCajaFiltraSusTeclasYLasClavesVanEnMayusculas) {
  frm_reg1* p = Abre();
  struct Caso {
    TextBox* caja;
    QString tecleado;
    QString queda;
  };
  // Each row gives a box, the keys typed and the text that must remain. The sets differ by box:
  // the company name keeps commas and periods but loses the apostrophe, while the legal
  // representative's name loses the comma. The last box shows that not every box turns letters
  // into capitals.
  const Caso casos[] = {
      {p->txtNomEmp, QStringLiteral("o'Hara, s.a."), QStringLiteral("oHara, s.a.")},
      {p->txtRFC, QStringLiteral("ñab-&1 x"), QStringLiteral("ÑAB&1X")},
      {p->txtRUPA, QStringLiteral("ru/pa-1.2"), QStringLiteral("RU/PA-12")},
      {p->txtCurpLegal, QStringLiteral("na"), QStringLiteral("NA")},
      {p->txtlegal, QStringLiteral("José, Ruiz"), QStringLiteral("José Ruiz")},
      {p->txtDato(0), QStringLiteral("e-12/b"), QStringLiteral("E-12/B")},
      {p->txtDato(1), QStringLiteral("lic-1"), QStringLiteral("lic-1")},
  };
  // The refusals are counted and read in the loop instead of being queued one by one, so
  // unannounced messages must not fail the test.
  servicio.ToleraMensajes(true);
  for (const Caso& c : casos) {
    c.caja->SetText(QString());
    const size_t antes = servicio.Mensajes().size();
    Teclea(c.caja, c.tecleado);
    EXPECT_EQ(c.caja->Text(), c.queda) << c.caja->Name().toStdString() << " " << c.tecleado.toStdString();
    // Every key the box's set refuses says what the box takes.
    const size_t refusadas = c.tecleado.size() - c.queda.size();
    EXPECT_EQ(servicio.Mensajes().size() - antes, refusadas) << c.caja->Name().toStdString();
    for (size_t i = antes; i < servicio.Mensajes().size(); ++i)
      EXPECT_TRUE(servicio.Mensajes()[i].texto.contains(QStringLiteral("no se admite en este campo")))
          << servicio.Mensajes()[i].texto.toStdString();
  }
}

TEST_F(frm_reg1Test, ReglasDeLicenciaRFCYHospedaje) {
  Federal();
  frm_reg1* p = Abre();
  // The unique licence and the operating licence exclude each other.
  p->txtNlfu->SetText(QStringLiteral("LF-77"));
  servicio.EsperaMensaje(QStringLiteral("Admite: números"));
  // The digit is kept and the letter refused with the queued message. Typing here also empties the
  // unique licence set just above.
  Teclea(p->txtNlau, QStringLiteral("3a"));
  EXPECT_EQ(p->txtNlau->Text(), QStringLiteral("3"));
  EXPECT_TRUE(p->txtNlfu->Text().isEmpty());
  // A state code past 33 is told so and stays for the save to refuse, never emptied in silence.
  servicio.EsperaMensaje(QStringLiteral("va de 0 a 33"));
  Teclea(p->txtNlau, QStringLiteral("4"));
  EXPECT_EQ(p->txtNlau->Text(), QStringLiteral("34"));
  // Raising the signal directly runs the box's leave handler without depending on real window
  // focus, which a test run may not have.
  emit p->txtNlau->LostFocus();
  EXPECT_EQ(p->txtNlau->Text(), QStringLiteral("34"));
  p->txtNlau->SetText(QStringLiteral("33"));
  emit p->txtNlau->LostFocus();
  EXPECT_EQ(p->txtNlau->Text(), QStringLiteral("33"));
  // This text is emptied as soon as it is set, with no need to leave the box.
  p->txtLAU2->SetText(QStringLiteral("EN TRAMITE"));
  EXPECT_TRUE(p->txtLAU2->Text().isEmpty());

  // A short RFC is erased on leaving and its label marked by colour; a full one in small letters
  // is put in capitals and clears the mark.
  p->txtRFC->SetText(QStringLiteral("ABC"));
  emit p->txtRFC->LostFocus();
  EXPECT_TRUE(p->txtRFC->Text().isEmpty());
  EXPECT_EQ(p->lblDatosReg(1)->ForeColor(), 255);
  p->txtRFC->SetText(QStringLiteral("abc010203xy1"));
  emit p->txtRFC->LostFocus();
  EXPECT_EQ(p->txtRFC->Text(), kRFC);
  EXPECT_NE(p->lblDatosReg(1)->ForeColor(), 255);

  // The activity decides the room count. On leaving, "  hotel " is trimmed and put in capitals,
  // the old 12 is emptied and the count asked for; with no activity the box goes back to "0" and
  // is locked.
  p->txtNoAct->SetText(QStringLiteral("12"));
  p->txtPrincAct->SetText(QStringLiteral("  hotel "));
  servicio.EsperaMensaje(QStringLiteral("Favor de registrar el No. de Habitaciones"));
  emit p->txtPrincAct->LostFocus();
  EXPECT_EQ(p->txtPrincAct->Text(), QStringLiteral("HOTEL"));
  EXPECT_TRUE(p->txtNoAct->Enabled());
  EXPECT_TRUE(p->txtNoAct->Text().isEmpty());
  p->txtPrincAct->SetText(QString());
  emit p->txtPrincAct->LostFocus();
  EXPECT_EQ(p->txtNoAct->Text(), QStringLiteral("0"));
  EXPECT_FALSE(p->txtNoAct->Enabled());

  // An NRA names its activity class in characters 4 and 5.
  p->txtNRA->SetText(QStringLiteral("ABCLQ0391111"));
  emit p->txtNRA->LostFocus();
  EXPECT_EQ(p->txtPrincAct->Text(), QStringLiteral("Fabricación de productos químicos básicos"));
}

TEST_F(frm_reg1Test, LasDosVistasMuestranSusCajas) {
  frm_reg1* estatal = Abre();
  EXPECT_FALSE(estatal->txtNRA->Visible());
  EXPECT_FALSE(estatal->txtNlfu->Visible());
  EXPECT_TRUE(estatal->fmeEstatal->Visible());
  EXPECT_TRUE(estatal->txtDato(0)->Visible());
  EXPECT_EQ(estatal->txtDato(0)->MaxLength(), 13);
  EXPECT_EQ(estatal->lblCabecera(2)->Caption(), QStringLiteral("DURANTE EL AÑO"));
  // The shipped state settings rename the state number's caption.
  EXPECT_EQ(estatal->lblDatosReg(21)->Caption(), QStringLiteral("3) NÚMERO DE REGISTRO AMBIENTAL ESTATAL"));
  // With the NRA box hidden, the RUPA box moves to the row of label 3; in the federal view it
  // shares the row of the NRA box.
  EXPECT_EQ(estatal->txtRUPA->Top(), estatal->lblDatosReg(3)->Top());
  estatal->Unload();

  // The first page is unloaded before the switch, so the federal layout is checked on a page that
  // opened under it.
  Federal();
  frm_reg1* federal = Abre();
  EXPECT_TRUE(federal->txtNRA->Visible());
  EXPECT_FALSE(federal->fmeEstatal->Visible());
  EXPECT_EQ(federal->lblCabecera(2)->Caption(), QStringLiteral("JURISDICCIÓN FEDERAL DURANTE EL AÑO"));
  EXPECT_EQ(federal->lblDatosReg(2)->Caption(),
            QStringLiteral("2) REGISTRO ÚNICO DE PERSONAS ACREDITADAS O NÚMERO DE REGISTRO AMBIENTAL (NRA)"));
  EXPECT_EQ(federal->txtRUPA->Top(), federal->txtNRA->Top());
}

TEST_F(frm_reg1Test, UnReporteNuevoSeGuardaConNRAProvisionalYSeVuelveACargar) {
  frm_reg1* p = Abre();
  Llena(p);
  p->txtDato(0)->SetText(QStringLiteral("JAL-123"));
  p->txtDato(1)->SetText(QStringLiteral("LAE-9"));
  // Typing a consultant also ticks the first type box, which the save stores as "E".
  Teclea(p->txtConsultor, QStringLiteral("Consultores y Asociados"));
  EXPECT_EQ(p->chkTipoTec(0)->Value(), ui::vbChecked);
  servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
  Responde_Dialogo(QStringLiteral("JALISCO"), QStringLiteral("Zapopan"));
  p->cmdGuardar->click();

  const auto& g = core::G();
  // The number is made of ABC from the RFC, 14120 for Zapopan in Jalisco, and 1111, the first
  // ending when no such number is stored.
  const QString nra = QStringLiteral("ABC141201111");
  EXPECT_EQ(g.gsReporte[1], nra);
  // The report key has ten characters and its last four, 0023, go with the year 2023. The size is
  // asserted first because the later queries depend on a real key.
  ASSERT_EQ(g.gsReporte[0].size(), 10);
  EXPECT_TRUE(g.gsReporte[0].endsWith(QStringLiteral("0023")));
  EXPECT_TRUE(g.gsSeleccion[2].isEmpty());
  // One row, the year's: none without a year stands empty beside it for readers to pick up.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?", {nra}), 1);
  EXPECT_EQ(
      Valor("SELECT esta_nomc FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2023'", {nra}).toString(),
      QStringLiteral("Fundidora del Norte"));
  EXPECT_EQ(
      Valor("SELECT esta_nra_esta FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2023'", {nra}).toString(),
      QStringLiteral("JAL-123"));
  EXPECT_EQ(Valor("SELECT esta_nohab FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2023'", {nra}).toInt(),
            0);
  EXPECT_EQ(Valor("SELECT ctcd_tec_tipo FROM CTTRACED WHERE ctcd_clve_sis = ?", {g.gsReporte[0]}).toString(),
            QStringLiteral("E"));
  EXPECT_EQ(Valor("SELECT ctcd_lf_esta FROM CTTRACED WHERE ctcd_clve_sis = ?", {g.gsReporte[0]}).toString(),
            QStringLiteral("LAE-9"));
  // The state view records no address.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIRECCION WHERE ident_pgral = ?", {nra}), 0);
  EXPECT_FALSE(p->txtNomEmp->Enabled());

  // A second save adds no rows.
  p->cmdGuardar->click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_nra = ?", {nra}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?", {nra}), 1);
  p->Unload();

  // The new page finds the report through the key and number the save left in core::G(). The boxes
  // that identify the establishment come back locked.
  frm_reg1* otra = Abre();
  EXPECT_EQ(otra->txtNomEmp->Text(), QStringLiteral("Fundidora del Norte"));
  EXPECT_EQ(otra->txtRFC->Text(), kRFC);
  EXPECT_EQ(otra->txtDato(0)->Text(), QStringLiteral("JAL-123"));
  EXPECT_EQ(otra->txtDato(1)->Text(), QStringLiteral("LAE-9"));
  EXPECT_EQ(otra->txtConsultor->Text(), QStringLiteral("Consultores y Asociados"));
  EXPECT_EQ(otra->chkTipoTec(0)->Value(), ui::vbChecked);
  EXPECT_EQ(otra->txtCurpLegal->Text(), kCurp);
  EXPECT_FALSE(otra->txtRFC->Enabled());
}

// A stored report's page closes without a question when nothing changed; a change is asked
// about, Cancelar keeps the page and No closes it without saving.
TEST_F(frm_reg1Test, CerrarSoloPreguntaConCambios) {
  frm_reg1* p = Abre();
  Llena(p);
  servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
  Responde_Dialogo(QStringLiteral("JALISCO"), QStringLiteral("Zapopan"));
  p->cmdGuardar->click();
  const QString clave = core::G().gsReporte[0];
  ASSERT_FALSE(clave.isEmpty());
  // Straight after the save there is nothing to ask about either.
  QPointer<frm_reg1> vivo(p);
  p->cmdCerrar->click();
  EXPECT_TRUE(!vivo || !vivo->Cargada());

  p = Abre();
  vivo = p;
  p->cmdCerrar->click();
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  // Looks through the messages shown so far to prove that neither close, after the save or after
  // the reload, asked about changes.
  for (const QString& m : servicio.TextosDeMensajes())
    EXPECT_FALSE(m.contains(QStringLiteral("Guarda y continua"))) << m.toStdString();

  p = Abre();
  vivo = p;
  // One changed field is enough to bring up the question. It stays unsaved through both cancelled
  // closes, so the final No has something to discard.
  p->txtlegal->SetText(QStringLiteral("Luis Gómez"));
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbCancel);
  p->cmdCerrar->click();
  ASSERT_TRUE(vivo && vivo->Cargada());
  // The window's close box asks the same.
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbCancel);
  p->Unload(ui::vbFormControlMenu);
  ASSERT_TRUE(vivo && vivo->Cargada());
  EXPECT_TRUE(p->Visible());
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbNo);
  p->cmdCerrar->click();
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  // Read from the table, not the page: the stored name must still be the one from the first save.
  EXPECT_EQ(Valor("SELECT ctcd_legal FROM CTTRACED WHERE ctcd_clve_sis = ?", {clave}).toString(),
            QStringLiteral("Ana Pérez"));
}

TEST_F(frm_reg1Test, FederalGuardaElNRAYLaLicenciaUnicaYSeparaSusPartes) {
  Federal();
  frm_reg1* p = Abre();
  Llena(p);
  // Typed in small letters and expected in capitals in the table. Since a number is given, no
  // dialog answer is queued.
  p->txtNRA->SetText(QStringLiteral("abc140391111"));
  p->txtNlau->SetText(QStringLiteral("14"));
  p->txtLAU2->SetText(QStringLiteral("12345"));
  p->txtLAU3->SetText(QStringLiteral("2010"));
  Teclea(p->txtRespTec, QStringLiteral("Luis Gómez"));
  servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
  p->cmdGuardar->click();
  const QString nra = QStringLiteral("ABC140391111");
  const QString clave = core::G().gsReporte[0];
  // The three boxes are stored as one text: 14, 12345 and 2010 become LAU-14/12345-2010. The page
  // reopened below must split it back into the same three parts.
  EXPECT_EQ(Valor("SELECT ctcd_lau FROM CTTRACED WHERE ctcd_clve_sis = ?", {clave}).toString(),
            QStringLiteral("LAU-14/12345-2010"));
  // A technical person is stored as "I" and ticks the second type box on reload, against "E" and
  // the first box for a consultant.
  EXPECT_EQ(Valor("SELECT ctcd_tec_tipo FROM CTTRACED WHERE ctcd_clve_sis = ?", {clave}).toString(),
            QStringLiteral("I"));
  EXPECT_EQ(
      Valor("SELECT esta_nra_fede FROM ESTABLE WHERE esta_nra = ? AND esta_anio = '2023'", {nra}).toString(),
      nra);
  p->Unload();

  frm_reg1* otra = Abre();
  EXPECT_EQ(otra->txtNlau->Text(), QStringLiteral("14"));
  EXPECT_EQ(otra->txtLAU2->Text(), QStringLiteral("12345"));
  EXPECT_EQ(otra->txtLAU3->Text(), QStringLiteral("2010"));
  EXPECT_EQ(otra->txtRespTec->Text(), QStringLiteral("Luis Gómez"));
  EXPECT_EQ(otra->chkTipoTec(1)->Value(), ui::vbChecked);
  EXPECT_FALSE(otra->txtNlau->Enabled());
}

TEST_F(frm_reg1Test, SinNumeroProvisionalNoSeGuardaNada) {
  frm_reg1* p = Abre();
  Llena(p);
  servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
  // The dialog is closed without a state. Its two messages are queued from inside the lambda, so
  // they follow the save's own confirmation: Yes accepts leaving without the state, then the save
  // reports that nothing was stored.
  servicio.AlMostrarModal(QStringLiteral("frmComplementa"), [this](ui::Forma& f) {
    servicio.EsperaMensaje(QStringLiteral("Falta la Entidad Federativa"), ui::vbYes);
    servicio.EsperaMensaje(QStringLiteral("Los datos no se guardaron"));
    dynamic_cast<frmComplementa&>(f).cmdComando(1)->click();
  });
  p->cmdGuardar->click();
  // The failed save must leave no key and no rows, and the boxes stay open so the user can try
  // again.
  EXPECT_TRUE(core::G().gsReporte[0].isEmpty());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 0);
  EXPECT_TRUE(p->txtNomEmp->Enabled());
}

// An establishment of earlier years, opened for a year it has not reported yet.
class CambioNRAPaginaTest : public frm_reg1Test {
 protected:
  const QString kAbierto = QStringLiteral("ABC140391111");
  const QString kOtro = QStringLiteral("XYZ141201111");
  // Stores one establishment with a 2022 year row, a 2022 report and an address, then opens it
  // with its number but an empty report key. The save therefore has to create the 2023 rows as
  // well as deal with a changed number.
  void SetUp() override {
    frm_reg1Test::SetUp();
    Federal();
    Ejecuta(
        "INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_rfc, esta_apri) VALUES (?, '2022', "
        "'Fundidora del Norte', ?, 'FUNDICIÓN')",
        {kAbierto, kRFC});
    Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES ('abcdef0022', ?, '2022')",
            {kAbierto});
    Ejecuta(
        "INSERT INTO DIRECCION (ident_pgral, tipo_persona, entidad_federativa, delegacion_municipio) VALUES "
        "(?, 'M', '14', '14039')",
        {kAbierto});
    core::G().gsReporte = {QString(), kAbierto};
  }
  // Types a number and leaves through the close button, saving.
  void Cierra_Con(frm_reg1* p, const QString& nra, const QString& aviso = QString()) {
    // The 2022 report has no legal representative or CURP, so both are filled to let the save pass
    // its checks. Answering Yes to the close question runs that save; aviso is a further message
    // expected after it.
    p->txtNRA->SetText(nra);
    p->txtlegal->SetText(QStringLiteral("Ana Pérez"));
    p->txtCurpLegal->SetText(kCurp);
    servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbYes);
    if (!aviso.isEmpty()) servicio.EsperaMensaje(aviso);
    p->cmdCerrar->click();
  }
};

TEST_F(CambioNRAPaginaTest, UnNRALibreSeLlevaTodosLosAnios) {
  frm_reg1* p = Abre();
  EXPECT_EQ(p->txtNRA->Text(), kAbierto);
  EXPECT_TRUE(p->txtNRA->Enabled());
  const QString nuevo = QStringLiteral("ABC140391112");
  // A number nobody holds renames the establishment throughout. The counts of 2 are the 2022 row
  // moved to the new number plus the one created for 2023; the single address moves too, and
  // nothing stays under the old number.
  Cierra_Con(p, nuevo);
  EXPECT_EQ(core::G().gsReporte[1], nuevo);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?", {nuevo}), 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_nra = ?", {nuevo}), 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DIRECCION WHERE ident_pgral = ?", {nuevo}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?", {kAbierto}), 0);
  // The fixture left this column unset for 2022, so the change must write the new number there too
  // and not just in the key column.
  EXPECT_EQ(Valor("SELECT esta_nra_fede FROM ESTABLE WHERE esta_anio = '2022'").toString(), nuevo);
}

TEST_F(CambioNRAPaginaTest, UnNRADeOtroEstablecimientoSeRehusaSinCambiarNada) {
  Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, '2022', 'Otra')", {kOtro});
  frm_reg1* p = Abre();
  // The refusal must come before anything is written: the page stays open, the globals keep the
  // old number with no key, and the 2022 report remains the sole one.
  Cierra_Con(p, kOtro, QStringLiteral("ya pertenece a otro establecimiento"));
  EXPECT_TRUE(p->Cargada());
  EXPECT_EQ(core::G().gsReporte[1], kAbierto);
  EXPECT_TRUE(core::G().gsReporte[0].isEmpty());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?", {kAbierto}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ?", {kOtro}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CTTRACED"), 1);
}

TEST_F(frm_reg1Test, LasRevisionesDetienenElGuardadoEnSuCaja) {
  struct Caso {
    const char* tecnico;
    const char* consultor;
    const char* curp;
    const char* mensaje;  // empty when every check passes
  };
  // Names and CURP are tried one fault at a time. "Luis" passes but "L Gómez" does not; a one-word
  // consultant fails, and "&" or "y" joins two names where "e" does not. For the CURP, NA is
  // accepted, while 17 characters and an empty box each bring their own message.
  const Caso casos[] = {
      {"Luis", "", "NA", ""},
      {"L Gómez", "", "na", "NOMBRE DEL RESPONSABLE TÉCNICO."},
      {"", "Consultora", "NA", "NOMBRE DEL CONSULTOR.."},
      {"", "Pérez & Asociados", "NA", ""},
      {"", "Pérez y Asociados", "NA", ""},
      {"", "Pérez e Hijos", "NA", "NOMBRE DEL CONSULTOR.."},
      {"Luis", "", "AAAA010203HJCLRR0", "Especificar la CURP del representante legal"},
      {"Luis", "", "", "CURP DEL REPRESENTANTE LEGAL"},
  };
  frm_reg1* p = Abre();
  for (const Caso& c : casos) {
    // Restores the shared fields before each row sets its own three, so no row inherits a fault
    // from the one before.
    Llena(p);
    p->txtRespTec->SetText(QString::fromUtf8(c.tecnico));
    p->txtConsultor->SetText(QString::fromUtf8(c.consultor));
    p->txtCurpLegal->SetText(QString::fromUtf8(c.curp));
    const QString mensaje = QString::fromUtf8(c.mensaje);
    // A message is queued just for the rows that should fail.
    if (!mensaje.isEmpty()) servicio.EsperaMensaje(mensaje);
    EXPECT_EQ(p->Valida_Datos_Registro(), mensaje.isEmpty())
        << c.tecnico << "|" << c.consultor << "|" << c.curp;
  }
  // Under the federal jurisdiction the NRA is required.
  Federal();
  // Puts a valid CURP back after the last failing row, which leaves the missing NRA as the fault
  // to be found.
  Llena(p);
  servicio.EsperaMensaje(QStringLiteral("El Número de Registro Ambiental (NRA) debe ser capturado"));
  EXPECT_FALSE(p->Valida_Datos_Registro());
  EXPECT_EQ(servicio.Mensajes().back().icono(), ui::vbExclamation);
}

TEST_F(frm_reg1Test, ElTipoDeResponsableDejaSoloUnNombre) {
  frm_reg1* p = Abre();
  // Typing the name ticks its type and locks the other box. Choosing the other type reverses this
  // and erases the name, so two names never stand together here.
  Teclea(p->txtRespTec, QStringLiteral("Luis"));
  EXPECT_EQ(p->chkTipoTec(1)->Value(), ui::vbChecked);
  EXPECT_FALSE(p->txtConsultor->Enabled());
  p->chkTipoTec(0)->click();
  EXPECT_EQ(p->chkTipoTec(0)->Value(), ui::vbChecked);
  EXPECT_EQ(p->chkTipoTec(1)->Value(), ui::vbUnchecked);
  EXPECT_TRUE(p->txtRespTec->Text().isEmpty());
  EXPECT_FALSE(p->txtRespTec->Enabled());
  EXPECT_TRUE(p->txtConsultor->Enabled());
}

TEST_F(frm_reg1Test, SiguienteSinReportePideGuardarPrimero) {
  frm_reg1* p = Abre();
  // No report has been saved, so the button must warn and leave the page loaded instead of moving
  // on.
  servicio.EsperaMensaje(QStringLiteral("Primero capture y/o guarde sus datos capturados"));
  p->cmdSiguiente->click();
  EXPECT_TRUE(p->Cargada());
}

}  // namespace
}  // namespace zqv::registro

namespace zqv::registro {
namespace {

TEST_F(frm_reg1Test, ElGuardadoAbreElCuestionarioMientrasNoHayClasificacion) {
  int abiertos = 0;
  // Replaces the questionnaire with an empty form that counts its openings. The factory holds a
  // reference to the local counter, so it has to be removed before the test ends.
  core::Registra_Forma(QStringLiteral("frmCUE"), [&abiertos]() -> ui::Forma* {
    ++abiertos;
    auto* f = new ui::Forma(QStringLiteral("frmCUE"));
    f->SetLiberarAlDescargar(true);
    return f;
  });
  frm_reg1* p = Abre();
  Llena(p);
  servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
  Responde_Dialogo(QStringLiteral("JALISCO"), QStringLiteral("Zapopan"));
  p->cmdGuardar->click();
  EXPECT_EQ(abiertos, 1);
  Ejecuta("INSERT INTO MOVSCLASIFICA (ctcd_clve_sis, clas_cuest_clave) VALUES (?, 'FFJF')",
          {core::G().gsReporte[0]});
  p->cmdGuardar->click();
  EXPECT_EQ(abiertos, 1);
  core::Registra_Forma(QStringLiteral("frmCUE"), {});
}

}  // namespace
}  // namespace zqv::registro
