/*
 * Drives the address page through its own widgets and compares the result with the database, with
 * the messages shown and with a page opened afterwards. A test opens a page, fills it whole with
 * Llena_Establecimiento or box by box, and queues each message it expects, with its answer, before
 * the click or call that raises it. Nothing left in Pendientes means that the queued messages did
 * appear. Reopening the page matters as much as the SELECTs, since it shows that what was stored
 * can be turned back into names, options and locks.
 */
#include <QPointer>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "registration/FormasRegistro.h"
#include "registration/frm_reg2.h"
#include "registration/frm_telMail.h"
#include "tests/registration/ReporteAbierto.h"

namespace zqv::registro {
namespace {

class frm_reg2Test : public pruebas::ReporteAbierto {
 protected:
  // The page is set to free itself when it is unloaded, so the returned pointer must not be used
  // after that. Tests that look at the page after closing it keep a QPointer beside it.
  frm_reg2* Abre() {
    auto* p = new frm_reg2();
    p->SetLiberarAlDescargar(true);
    p->Show();
    return p;
  }
  // findText gives -1 for a text that is not in the list. ASSERT_GE then leaves this helper only:
  // the test is marked as failed but goes on with the earlier selection.
  static void Elige(ui::ComboBox* lista, const QString& texto) {
    const int i = lista->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    lista->SetListIndex(i);
  }
  // Gives the establishment what the checks ask for under option 1, and leaves out the colony and
  // the telephone, which option 0 would also need. The state is chosen before the municipality
  // because Los Cabos is looked up in the list that goes with that state.
  void Llena_Establecimiento(frm_reg2* p) {
    p->OptReg3(1)->SetValue(true);
    p->TxtParque->SetText(QStringLiteral("Parque Industrial del Cabo"));
    // The blanks around the street are deliberate: the saved column is expected to read "Av. del
    // Mar" without them.
    p->TxtCalle->SetText(QStringLiteral("  Av. del Mar  "));
    p->txtEntCalle1->SetText(QStringLiteral("Pino"));
    p->txtEntCalle2->SetText(QStringLiteral("Cedro"));
    p->TxtNumeros->SetText(QStringLiteral("120"));
    p->TxtCP->SetText(QStringLiteral("23400"));
    Elige(p->CboEntFed, QStringLiteral("BAJA CALIFORNIA SUR"));
    Elige(p->CboMunDel, QStringLiteral("Los Cabos"));
  }
};

TEST_F(frm_reg2Test, LasDireccionesGuardanElCodigoDelMunicipioYVuelvenAMostrarse) {
  // The first page left the state and municipality of the provisional number in a row of its
  // own; the page takes it over instead of adding a second address.
  Ejecuta(QStringLiteral(
              "INSERT INTO DIRECCION (ident_pgral, tipo_persona, entidad_federativa, delegacion_municipio) "
              "VALUES (?, 'M', '03', '03009')"),
          {kNRA});
  frm_reg2* p = Abre();
  // The codes 03 and 03009 of the seeded row already show as names before anything is chosen.
  EXPECT_EQ(p->CboEntFed->Text(), QStringLiteral("BAJA CALIFORNIA SUR"));
  EXPECT_EQ(p->CboMunDel->Text(), QStringLiteral("Loreto"));
  Llena_Establecimiento(p);
  // Los Cabos stands fourth in its list; its code is 03008.
  EXPECT_EQ(p->CboMunDel->ListIndex(), 3);
  p->TxtCalleNot->SetText(QStringLiteral("Calle Uno"));
  p->txtEntCalle1Not->SetText(QStringLiteral("Dos"));
  p->txtEntCalle2Not->SetText(QStringLiteral("Tres"));
  p->TxtNumerosNot->SetText(QStringLiteral("5"));
  p->TxtCPNot->SetText(QStringLiteral("29000"));
  Elige(p->CboEntFedNot, QStringLiteral("CHIAPAS"));
  // The notification list is sorted by name.
  Elige(p->CboMunDelNot, QStringLiteral("Tuxtla Gutiérrez"));
  // The code is looked up by name, so the comparison below does not depend on how the catalogue
  // numbers its entries. It also shows that the code is stored and not the position in the sorted
  // list.
  const QString tuxtla =
      Valor(QStringLiteral("SELECT ctdm_id FROM CATDELMN WHERE ctdm_nomb = 'Tuxtla Gutiérrez'")).toString();
  // The confirmation has to be queued before the click, because the page asks it while the click
  // is being handled.
  servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
  p->cmdGuardar->click();
  EXPECT_EQ(servicio.Pendientes(), 0);

  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT count(*) FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = 'M'"),
             {kNRA}),
      1);
  // A placeholder can bind a value but not a column name, so the column goes in through arg and
  // only the owner is bound. The query does not filter by year and relies on there being one row
  // for each kind of person.
  auto campo = [&](const char* columna, const char* persona) {
    return Valor(QStringLiteral("SELECT %1 FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = ?")
                     .arg(QLatin1String(columna)),
                 {kNRA, QString::fromLatin1(persona)})
        .toString();
  };
  EXPECT_EQ(campo("delegacion_municipio", "M"), QStringLiteral("03008"));
  EXPECT_EQ(campo("entidad_federativa", "M"), QStringLiteral("03"));
  EXPECT_EQ(campo("calle", "M"), QStringLiteral("Av. del Mar"));
  // The seeded row had no year. Together with the count of 1 above, this shows that the row was
  // completed and not left beside a new one.
  EXPECT_EQ(campo("ctcd_anio", "M"), QStringLiteral("2023"));
  // The colony was never filled in. A null column and an empty one both pass, since a null QString
  // compares equal to an empty one.
  EXPECT_EQ(campo("colonia_barrio", "M"), QString());
  EXPECT_EQ(campo("delegacion_municipio", "F"), tuxtla);
  EXPECT_EQ(campo("entidad_federativa", "F"), QStringLiteral("07"));
  // Joining with || gives null if either column is null, so one comparison covers both the kind of
  // place and the name of the park.
  EXPECT_EQ(Valor(QStringLiteral(
                      "SELECT esta_ind || '/' || esta_npin FROM ESTABLE WHERE esta_nra = ? AND esta_anio = "
                      "'2023'"),
                  {kNRA})
                .toString(),
            QStringLiteral("PI/Parque Industrial del Cabo"));
  // The state and municipality agree with the number; there is no telephone.
  EXPECT_EQ(Criterio(10), QStringLiteral("1"));
  EXPECT_EQ(Criterio(11), QStringLiteral("0"));
  // The stored address is locked; the cross streets are not.
  EXPECT_FALSE(p->TxtCalle->Enabled());
  EXPECT_FALSE(p->OptReg3(1)->isEnabled());
  EXPECT_TRUE(p->txtEntCalle1->Enabled());
  p->Unload();

  // A new page has only the stored rows to go by, so these lines check the way back from codes to
  // names, and that the lock comes from the data and not from having just pressed save.
  frm_reg2* otra = Abre();
  EXPECT_EQ(otra->TxtCalle->Text(), QStringLiteral("Av. del Mar"));
  EXPECT_EQ(otra->CboMunDel->Text(), QStringLiteral("Los Cabos"));
  EXPECT_EQ(otra->CboMunDelNot->Text(), QStringLiteral("Tuxtla Gutiérrez"));
  EXPECT_TRUE(otra->OptReg3(1)->Value());
  EXPECT_EQ(otra->TxtParque->Text(), QStringLiteral("Parque Industrial del Cabo"));
  EXPECT_FALSE(otra->TxtCalle->Enabled());
  EXPECT_FALSE(otra->CboMunDel->isEnabled());
}

TEST_F(frm_reg2Test, ComprobacionesEnOrdenYDireccionRepetida) {
  frm_reg2* p = Abre();
  // Nearly everything is still empty here, yet one message is queued: the check stops at the first
  // gap. The messages that follow therefore fix the order of the checks as well as their wording.
  servicio.EsperaMensaje(QStringLiteral("Especifique el parque o puerto industrial."));
  EXPECT_FALSE(p->Valida_Direcciones());
  p->OptReg3(2)->SetValue(true);
  servicio.EsperaMensaje(QStringLiteral("Especifique Otros."));
  EXPECT_FALSE(p->Valida_Direcciones());
  Llena_Establecimiento(p);
  // The town centre also needs the colony and the telephone.
  p->OptReg3(0)->SetValue(true);
  // Changing the option also changes which boxes take text: the park box filled a moment ago is
  // closed under option 0.
  EXPECT_FALSE(p->TxtParque->Enabled());
  servicio.EsperaMensaje(QStringLiteral("Especifique la colonia."));
  EXPECT_FALSE(p->Valida_Direcciones());
  p->TxtColonia->SetText(QStringLiteral("Centro"));
  servicio.EsperaMensaje(QStringLiteral("Especifique el teléfono."));
  EXPECT_FALSE(p->Valida_Direcciones());
  // Option 1 does without the telephone, so only the notification address is left to judge.
  p->OptReg3(1)->SetValue(true);

  // This must count as the same address although it is written differently: "av del mar" against
  // "Av. del Mar" and "120." against "120", so case and full stops do not tell them apart. The
  // cross streets, state and municipality do differ and do not prevent the match.
  p->TxtCalleNot->SetText(QStringLiteral("av del mar"));
  p->txtEntCalle1Not->SetText(QStringLiteral("Otra"));
  p->txtEntCalle2Not->SetText(QStringLiteral("Más"));
  p->TxtNumerosNot->SetText(QStringLiteral("120."));
  p->TxtCPNot->SetText(QStringLiteral("23400"));
  Elige(p->CboEntFedNot, QStringLiteral("JALISCO"));
  Elige(p->CboMunDelNot, QStringLiteral("Zapopan"));
  servicio.EsperaMensaje(QStringLiteral("Las direcciones no pueden ser las mismas."));
  EXPECT_FALSE(p->Valida_Direcciones());
  EXPECT_EQ(servicio.Mensajes().back().titulo, QStringLiteral("Direcciones repetidas"));
  // One different house number is enough to make them two addresses.
  p->TxtNumerosNot->SetText(QStringLiteral("121"));
  EXPECT_TRUE(p->Valida_Direcciones());

  // A municipality that disagrees with the number fails criterion 10; its message is recorded.
  Elige(p->CboMunDel, QStringLiteral("La Paz"));
  // A failed criterion does not hold the page back: the check still returns true. It also writes
  // the result itself, as no save has been pressed in this test.
  EXPECT_TRUE(p->Valida_Direcciones());
  EXPECT_EQ(Criterio(10), QStringLiteral("0"));
  EXPECT_TRUE(Valor(QStringLiteral("SELECT ctre_msj FROM CRITREPORT WHERE crte_id_crit = 10"))
                  .toString()
                  .startsWith(QStringLiteral("Verificar que la entidad")));
}

// Leaving the page (its close button, its window's close box, the next page) asks only about
// what changed since it was loaded or saved: Cancelar stays, Sí stays where the checks stop and
// saves where they pass, No goes without saving.
TEST_F(frm_reg2Test, SalirPreguntaSoloConCambios) {
  const QString pregunta = QStringLiteral("SI.- Guarda y continua");
  // Counts how often the question has been shown so far in the whole test; contains adds 0 or 1
  // for each message.
  auto preguntas = [&] {
    int n = 0;
    for (const QString& m : servicio.TextosDeMensajes()) n += m.contains(pregunta);
    return n;
  };
  auto direcciones = [this] {
    return Cuenta(QStringLiteral("SELECT count(*) FROM DIRECCION WHERE ident_pgral = ?"), {kNRA});
  };
  frm_reg2* p = Abre();
  QPointer<frm_reg2> vivo(p);
  p->cmdCerrar->click();
  // The page may already be destroyed, which empties the QPointer, or only unloaded and waiting to
  // be destroyed. Either counts as closed.
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  EXPECT_EQ(preguntas(), 0);

  p = Abre();
  vivo = p;
  Llena_Establecimiento(p);
  servicio.EsperaMensaje(pregunta, ui::vbCancel);
  p->cmdSiguiente->click();
  // ASSERT and not EXPECT, because the next lines use p, which would dangle if the page had
  // closed.
  ASSERT_TRUE(vivo && vivo->Cargada());
  EXPECT_TRUE(p->Visible());
  servicio.EsperaMensaje(pregunta, ui::vbNo);
  p->cmdSiguiente->click();
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  EXPECT_EQ(direcciones(), 0);

  p = Abre();
  vivo = p;
  p->TxtCalle->SetText(QStringLiteral("Av. del Mar"));
  // Messages are queued in the order they appear: the answer Yes starts the checks, which stop at
  // the park because only the street was typed.
  servicio.EsperaMensaje(pregunta, ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("Especifique el parque o puerto industrial."));
  p->Unload(ui::vbFormControlMenu);
  ASSERT_TRUE(vivo && vivo->Cargada());
  EXPECT_EQ(p->TxtCalle->Text(), QStringLiteral("Av. del Mar"));
  Llena_Establecimiento(p);
  servicio.EsperaMensaje(pregunta, ui::vbYes);
  p->cmdCerrar->click();
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  // One row only: the notification address was left empty and adds none.
  EXPECT_EQ(direcciones(), 1);
  // Four questions: Cancel, No, the Yes that the checks stopped and the Yes that saved. The
  // untouched page at the start added none.
  EXPECT_EQ(preguntas(), 4);
  EXPECT_EQ(servicio.Pendientes(), 0);
}

TEST_F(frm_reg2Test, ElMenuAbreLasPaginasPorSuNombre) {
  // Abre_Forma is given nothing but a name, so the pages have to be registered before the first
  // lookup.
  Registra_Formas_Registro();
  for (const char* nombre : {"frm_reg2", "frm_reg3", "frm_ObCo"}) {
    ui::Forma* f = core::Abre_Forma(QString::fromLatin1(nombre));
    ASSERT_NE(f, nullptr) << nombre;
    EXPECT_TRUE(f->Visible());
    // A second opening shows the same window.
    EXPECT_EQ(core::Abre_Forma(QString::fromLatin1(nombre)), f);
    f->Unload();
  }
}

TEST_F(frm_reg2Test, LosBotonesDeContactoAbrenElDialogoYSusMarcadoresSeEscriben) {
  frm_reg2* p = Abre();
  // The lambda plays the user. It is set before the click because the dialog is shown modally
  // inside it, and the cast to a reference throws if some other form turns up.
  servicio.AlMostrarModal(QStringLiteral("frm_telMail"), [](ui::Forma& f) {
    auto& d = dynamic_cast<frm_telMail&>(f);
    EXPECT_EQ(d.Caption(), QStringLiteral("Captura de correos electrónicos"));
    // Position 1 in the list is the type stored as 03, as the query below shows.
    d.CmbTipo->SetListIndex(1);
    d.txtNew->SetText(QStringLiteral("planta@cabo.com.mx"));
    d.cmdAgre->click();
  });
  p->cmdAgTel(1)->click();
  EXPECT_EQ(p->txtCorreoElectronico->Text(), QStringLiteral("Capturado"));
  EXPECT_EQ(Valor(QStringLiteral(
                      "SELECT tipo_correo_electronico || ' ' || direccion_correo FROM CORREO_ELECTRONICO "
                      "WHERE ident_pgral = ? AND tipo_persona = 'M' AND ctcd_anio = '2023'"),
                  {kNRA})
                .toString(),
            QStringLiteral("03 planta@cabo.com.mx"));

  servicio.AlMostrarModal(QStringLiteral("frm_telMail"), [p](ui::Forma& f) {
    auto& d = dynamic_cast<frm_telMail&>(f);
    // Button 3 leaves a 2 in this box, and it is already there while the dialog is open.
    EXPECT_EQ(p->txtBanderaTel->Text(), QStringLiteral("2"));
    d.CmbTipo->SetListIndex(d.CmbTipo->findText(QStringLiteral("Teléfono celular")));
    d.txtArea->SetText(QStringLiteral("33"));
    d.txtTelefono->SetText(QStringLiteral("12345678"));
    d.cmdAgre->click();
  });
  p->cmdAgTel(3)->click();
  EXPECT_EQ(p->txtTelefonoNot->Text(), QStringLiteral("Capturado"));
  // Only the contact whose list was filled gets the marker; the establishment's telephone stays
  // unmarked.
  EXPECT_TRUE(p->txtTelefono->Text().isEmpty());
  // The dialog saved the lists itself: the page has nothing to ask about.
  p->Unload();
  for (const QString& m : servicio.TextosDeMensajes())
    EXPECT_FALSE(m.contains(QStringLiteral("Guarda y continua"))) << m.toStdString();
  // The markers come back from the stored lists.
  frm_reg2* otra = Abre();
  EXPECT_EQ(otra->txtCorreoElectronico->Text(), QStringLiteral("Capturado"));
  EXPECT_EQ(otra->txtTelefonoNot->Text(), QStringLiteral("Capturado"));
  EXPECT_TRUE(otra->txtMailNot->Text().isEmpty());
  EXPECT_FALSE(otra->cmdAgTel(2)->isVisible());
}

}  // namespace
}  // namespace zqv::registro
