/*
 * Tests the page that takes the coordinates, staff, working hours and start date of the
 * establishment. SetUp stores the address whose state gives the permitted range of coordinates,
 * and Llena enters a set of values that the check accepts, so a test needs to alter only what it
 * is about. Expected messages are queued first, then a box is left, the check is called or a
 * button is pressed. The later tests follow the values into the tables and back, through a save
 * that fails and through closing with and without changes.
 */
#include <QPointer>
#include <QTest>
#include <tuple>

#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_reg3.h"
#include "tests/registration/ReporteAbierto.h"

namespace zqv::registro {
namespace {

class frm_reg3Test : public pruebas::ReporteAbierto {
 protected:
  // The base SetUp runs first, so that the row goes into what it has prepared. State 03 in this
  // row is what the coordinate tests rely on.
  void SetUp() override {
    ReporteAbierto::SetUp();
    // The establishment lies in Baja California Sur: latitude 22°00' to 28°00', longitude 109°00'
    // to 116°00'.
    Ejecuta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, entidad_federativa, "
                           "delegacion_municipio, ctcd_anio) VALUES (?, 'M', '03', '03008', '2023')"),
            {kNRA});
  }
  // The page frees itself when unloaded, so the pointer is good only while the page is loaded.
  frm_reg3* Abre() {
    auto* p = new frm_reg3();
    p->SetLiberarAlDescargar(true);
    p->Show();
    return p;
  }
  // Boxes 1 to 3 take the latitude as degrees, minutes and seconds (23, 3, 30) and boxes 4 to 6
  // the longitude (109, 54, 10), both inside the state's range. The previous date is left empty,
  // which the check accepts.
  void Llena(frm_reg3* p) {
    const char* coordenadas[7] = {"15", "23", "3", "30", "109", "54", "10"};
    for (int i = 0; i < 7; ++i) p->Text1(i)->SetText(QString::fromLatin1(coordenadas[i]));
    p->txtEmp->SetText(QStringLiteral("4"));
    p->txtObre->SetText(QStringLiteral("20"));
    p->txtHorasLunVie->SetText(QStringLiteral("8"));
    p->txtHorasSab->SetText(QStringLiteral("4"));
    p->txtHorasDom->SetText(QStringLiteral("0"));
    // 52.15 is the highest number of weeks the box takes; the table of limits further down refuses
    // 52.16.
    p->txtSemanas->SetText(QStringLiteral("52.15"));
    p->txtDia->SetText(QStringLiteral("5"));
    p->txtMes->SetText(QStringLiteral("3"));
    p->txtAnioFIOP->SetText(QStringLiteral("1998"));
    p->Option5->SetValue(true);
    p->NombreAnterior->SetText(QStringLiteral("Cabo Metales"));
    p->TxtCorpor->SetText(QStringLiteral("Grupo Cabo"));
    p->txtDUN_BRANDSREET->SetText(QStringLiteral("123456789"));
  }
};

TEST_F(frm_reg3Test, CoordenadasEnElBordeYFueraDelRangoDeLaEntidad) {
  frm_reg3* p = Abre();
  Llena(p);
  struct Caso {
    const char *latGrados, *latMin, *lonGrados, *lonMin;
    bool dentro;
  };
  // The first two rows are the corners of the range and belong to it. Each of the others lies one
  // minute outside on one side, for example 21°59' against 22°00', while its other coordinate is
  // well inside, so that a single limit is tested at a time.
  const Caso casos[] = {{"22", "0", "109", "0", true},   {"28", "00", "116", "00", true},
                        {"21", "59", "110", "0", false}, {"28", "1", "110", "0", false},
                        {"25", "0", "108", "59", false}, {"25", "0", "116", "1", false}};
  for (const Caso& c : casos) {
    // The seconds keep the 30 and 10 of Llena. At the upper corner that makes 28°00'30" and
    // 116°00'10", which still pass: the range is judged by degrees and minutes.
    p->Text1(1)->SetText(QString::fromLatin1(c.latGrados));
    p->Text1(2)->SetText(QString::fromLatin1(c.latMin));
    p->Text1(4)->SetText(QString::fromLatin1(c.lonGrados));
    p->Text1(5)->SetText(QString::fromLatin1(c.lonMin));
    if (!c.dentro) servicio.EsperaMensaje(QStringLiteral("fuera del rango de la entidad"));
    EXPECT_EQ(p->Valida_Datos_Registro3(), c.dentro) << c.latGrados << " " << c.latMin << " " << c.lonGrados;
  }
  EXPECT_EQ(servicio.Pendientes(), 0);
}

TEST_F(frm_reg3Test, SinDomicilioNoHayRangoYSePideElDomicilio) {
  // Removes the row added by SetUp. Everything else on the page is valid, so the refusal can come
  // only from the missing address: without a state the coordinates are not let through unchecked.
  Ejecuta(QStringLiteral("DELETE FROM DIRECCION"));
  frm_reg3* p = Abre();
  Llena(p);
  servicio.EsperaMensaje(QStringLiteral("Capture y guarde primero el domicilio del establecimiento"));
  EXPECT_FALSE(p->Valida_Datos_Registro3());
}

TEST_F(frm_reg3Test, ReglasDeTecleoYComprobaciones) {
  frm_reg3* p = Abre();
  // A value outside what its box takes is told so when the box is left and refused by the save;
  // it is never emptied nor replaced (75 minutes once became 59, 24.5 hours nothing).
  struct Caso {
    ui::TextBox* caja;
    const char* valor;
    const char* mensaje;  // "" when the box takes it
  };
  // Limits are tried in pairs where it matters: 24, 52.15 and 1801 are still accepted, 24.5, 52.16
  // and 1800 are not. The 75 passes in box 1, which takes degrees, and fails in box 2, which takes
  // minutes; whether the degrees suit the state is left to the check before saving.
  const Caso casos[] = {{p->Text1(2), "75", "mayor que 59"},      {p->Text1(1), "75", ""},
                        {p->txtDia, "32", "mayor que 31"},        {p->txtMes, "13", "mayor que 12"},
                        {p->txtSemanas, "52.15", ""},             {p->txtSemanas, "52.16", "mayor que 52.15"},
                        {p->txtHorasSab, "24", ""},               {p->txtHorasSab, "24.5", "mayor que 24"},
                        {p->txtAnioFIOP, "1801", ""},             {p->txtAnioFIOP, "1800", "menor que 1801"},
                        {p->txtEmp, "1e3", "solo admite números"}, {p->txtObre, "-3", "negativa"},
                        {p->txtSemanas, "abc", "solo admite números"}};
  for (const Caso& c : casos) {
    c.caja->SetText(QString::fromLatin1(c.valor));
    // An empty text starts with its terminator, so the condition is false and no message is
    // queued. The texts are read as UTF-8 because of accents: as Latin-1 the ú of "números" would
    // become two characters and never match.
    if (*c.mensaje) servicio.EsperaMensaje(QString::fromUtf8(c.mensaje));
    // The signal is emitted directly, so the rule for leaving a box runs without the window having
    // to hold the keyboard focus.
    emit c.caja->LostFocus();
    EXPECT_EQ(c.caja->Text(), QString::fromLatin1(c.valor));
    EXPECT_EQ(servicio.Pendientes(), 0) << c.valor;
  }
  // Typed, a letter is told where it is typed and never goes in; a figure or sign out of place
  // is told and stays, so the box is refused whole.
  p->txtEmp->SetText(QString());
  servicio.EsperaMensaje(QStringLiteral("solo admite números"));
  // keyClicks sends the characters one by one as key events and so reaches the typing rules, which
  // SetText passes by.
  QTest::keyClicks(p->txtEmp, QStringLiteral("1e"));
  EXPECT_EQ(p->txtEmp->Text(), QStringLiteral("1"));
  p->txtEmp->SetText(QString());
  servicio.EsperaMensaje(QStringLiteral("ya tiene un punto"));
  QTest::keyClicks(p->txtEmp, QStringLiteral("1.2."));
  EXPECT_EQ(p->txtEmp->Text(), QStringLiteral("1.2."));
  // Thousands commas are read as such and leave the box without them.
  p->txtObre->SetText(QStringLiteral("7,500"));
  emit p->txtObre->LostFocus();
  EXPECT_EQ(p->txtObre->Text(), QStringLiteral("7500"));
  for (ui::TextBox* caja : {p->Text1(2), p->txtDia, p->txtMes, p->txtSemanas, p->txtHorasSab, p->txtAnioFIOP,
                            p->txtEmp, p->txtObre})
    caja->SetText(QString());

  // From here on the same page is checked again and again. Each step repairs the last fault and
  // brings in one new one, so the steps cannot be reordered freely.
  Llena(p);
  p->txtAnioFIOP->SetText(QStringLiteral("2024"));
  servicio.EsperaMensaje(QStringLiteral("debe ser anterior al período de reporte"));
  EXPECT_FALSE(p->Valida_Datos_Registro3());
  // The year of the report itself is accepted: with it, 31/1/2023 passes further down, while 2024
  // was refused.
  p->txtAnioFIOP->SetText(QStringLiteral("2023"));
  // 31 and 2 are both within the limits of their own boxes; only the date they form does not
  // exist. Changing the month to 1 makes it valid.
  p->txtDia->SetText(QStringLiteral("31"));
  p->txtMes->SetText(QStringLiteral("2"));
  servicio.EsperaMensaje(QStringLiteral("La fecha ingresada no es correcta."));
  EXPECT_FALSE(p->Valida_Datos_Registro3());
  p->txtMes->SetText(QStringLiteral("1"));
  // Zero is refused only when both staff boxes hold it: three workers and no employees pass.
  p->txtEmp->SetText(QStringLiteral("0"));
  p->txtObre->SetText(QStringLiteral("0"));
  servicio.EsperaMensaje(QStringLiteral("registran con un valor de cero"));
  EXPECT_FALSE(p->Valida_Datos_Registro3());
  p->txtObre->SetText(QStringLiteral("3"));
  // A previous date may be left out but not half given: a day without its month and year is
  // refused.
  p->txtDiaAnterior->SetText(QStringLiteral("4"));
  servicio.EsperaMensaje(QStringLiteral("La fecha ingresada no es correcta."));
  EXPECT_FALSE(p->Valida_Datos_Registro3());
  p->txtDiaAnterior->SetText(QString());
  p->txtDNBCorp->SetText(QStringLiteral("12345678"));
  servicio.EsperaMensaje(QStringLiteral("El formato Dun and BradStreet no es correcto"));
  EXPECT_FALSE(p->Valida_Datos_Registro3());
  // The check changes the box: eight figures are refused and replaced by NA, which is acceptable.
  // The next call therefore passes with nothing retyped.
  EXPECT_EQ(p->txtDNBCorp->Text(), QStringLiteral("NA"));
  EXPECT_TRUE(p->Valida_Datos_Registro3());
  // Every number box is read before the save: what is no number, or passes its box's limit, is
  // refused with its reason.
  for (const auto& [caja, texto, mensaje] :
       {std::tuple{p->txtEmp, "1e3", "solo admite números"}, std::tuple{p->txtObre, "-3", "negativa"},
        std::tuple{p->Text1(5), "75", "mayor que 59"}}) {
    // The old value is put back after each round, so that the next one has a single fault.
    // LostFocus is not emitted here, which shows that the check reads the boxes itself.
    const QString antes = caja->Text();
    caja->SetText(QString::fromLatin1(texto));
    servicio.EsperaMensaje(QString::fromUtf8(mensaje));
    EXPECT_FALSE(p->Valida_Datos_Registro3()) << texto;
    caja->SetText(antes);
  }
  // A number longer than its box's length goes in whole, so that it is refused, never cut; each
  // figure past the fifteenth is told.
  p->txtEmp->SetText(QString());
  // Twenty figures are typed and fifteen are allowed, so the sixteenth to the twentieth give one
  // message each. The check adds a sixth.
  for (int i = 0; i < 5; ++i) servicio.EsperaMensaje(QStringLiteral("15 cifras"));
  QTest::keyClicks(p->txtEmp, QStringLiteral("12345678901234567890"));
  EXPECT_EQ(p->txtEmp->Text(), QStringLiteral("12345678901234567890"));
  servicio.EsperaMensaje(QStringLiteral("15 cifras"));
  EXPECT_FALSE(p->Valida_Datos_Registro3());
  p->txtEmp->SetText(QStringLiteral("3"));
  EXPECT_TRUE(p->Valida_Datos_Registro3());
}

TEST_F(frm_reg3Test, GuardaRegistraCriteriosYVuelveAMostrarse) {
  frm_reg3* p = Abre();
  Llena(p);
  p->txtHorasLunVie->SetText(QStringLiteral("0"));
  p->txtHorasSab->SetText(QStringLiteral("0.4"));
  p->txtSemanas->SetText(QStringLiteral("40"));
  // No hours once rounded, yet forty weeks: criterion 16 fails and says so.
  servicio.EsperaMensaje(QStringLiteral("verificar las horas y semanas de trabajo"));
  // The warning does not stop the save: the rows read below were written by this click.
  p->cmdGuardar->click();
  EXPECT_EQ(Criterio(12), QStringLiteral("1"));
  EXPECT_EQ(Criterio(15), QStringLiteral("1"));
  EXPECT_EQ(Criterio(16), QStringLiteral("0"));
  // The date is put together from the boxes as day/month/year without leading zeros, and 109 is
  // the longitude's degrees. A null in any of the three columns would make the whole result null.
  EXPECT_EQ(
      Valor(
          QStringLiteral(
              "SELECT esta_fiop || ' ' || esta_pcap || ' ' || esta_lwgr FROM ESTABLE WHERE esta_nra = ? AND "
              "esta_anio = '2023'"),
          {kNRA})
          .toString(),
      QStringLiteral("5/3/1998 MN 109"));
  // The full stop makes the end of the text visible. As || with a null gives null, the expected
  // "40 ." also means that the missing previous date is stored as an empty text.
  EXPECT_EQ(Valor(QStringLiteral(
                      "SELECT ctcd_sema || ' ' || ctcd_farz || '.' FROM CTTRACED WHERE ctcd_clve_sis = ?"),
                  {kClave})
                .toString(),
            QStringLiteral("40 ."));
  p->Unload();

  frm_reg3* otra = Abre();
  EXPECT_EQ(otra->Text1(1)->Text(), QStringLiteral("23"));
  EXPECT_EQ(otra->Text1(0)->Text(), QStringLiteral("15"));
  EXPECT_EQ(otra->txtDia->Text(), QStringLiteral("5"));
  EXPECT_EQ(otra->txtAnioFIOP->Text(), QStringLiteral("1998"));
  EXPECT_TRUE(otra->Option5->Value());
  EXPECT_EQ(otra->txtSemanas->Text(), QStringLiteral("40"));
  // Llena never touches this box; the page puts the year in by itself.
  EXPECT_EQ(otra->txtYear->Text(), QStringLiteral("2023"));
  EXPECT_EQ(otra->NombreAnterior->Text(), QStringLiteral("Cabo Metales"));
  EXPECT_EQ(otra->txtDUN_BRANDSREET->Text(), QStringLiteral("123456789"));
}

TEST_F(frm_reg3Test, UnGuardadoFallidoDejaLaPaginaAbiertaConLoTecleado) {
  // The trigger makes only updates of CTTRACED fail. ESTABLE can still be written, so its null
  // column further down shows that a save is kept whole or not at all.
  Ejecuta(
      QStringLiteral("CREATE TRIGGER sin_lugar BEFORE UPDATE ON CTTRACED BEGIN SELECT RAISE(ABORT, 'disco "
                     "lleno'); END"));
  frm_reg3* p = Abre();
  Llena(p);
  // Yes leads to the save and the save to the database's error, hence two messages in this order.
  // The failure must also cancel the closing, or the typed values would be lost.
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("disco lleno"));
  p->cmdCerrar->click();
  EXPECT_EQ(servicio.Mensajes().back().titulo, QStringLiteral("Guarda Datos de Registro 3/3"));
  EXPECT_TRUE(p->Cargada());
  EXPECT_TRUE(p->Visible());
  EXPECT_EQ(p->TxtCorpor->Text(), QStringLiteral("Grupo Cabo"));
  EXPECT_EQ(p->Text1(4)->Text(), QStringLiteral("109"));
  // Nothing of the save stayed written, and no criterion was recorded.
  EXPECT_TRUE(Valor(QStringLiteral("SELECT esta_lngr FROM ESTABLE WHERE esta_nra = ?"), {kNRA}).isNull());
  servicio.EsperaMensaje(QStringLiteral("disco lleno"));
  p->cmdGuardar->click();
  // After a save that works this criterion stands at 1, as in the test before; here it stays at 0.
  EXPECT_EQ(Criterio(15), QStringLiteral("0"));
  EXPECT_TRUE(p->Cargada());

  // Once the cause is gone the same text is saved.
  Ejecuta(QStringLiteral("DROP TRIGGER sin_lugar"));
  // The question comes again although save was pressed twice: a failed save does not mark the page
  // as saved.
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbYes);
  p->cmdCerrar->click();
  EXPECT_EQ(
      Valor(QStringLiteral("SELECT ctcd_noma FROM CTTRACED WHERE ctcd_clve_sis = ?"), {kClave}).toString(),
      QStringLiteral("Cabo Metales"));
}

// The page closes without a question when nothing changed since it was loaded or saved, by its
// button or its window's close box; a change is asked about: Cancelar keeps the page and what was
// typed, No closes it without saving.
TEST_F(frm_reg3Test, CerrarSoloPreguntaConCambios) {
  auto preguntas = [this] {
    int n = 0;
    for (const QString& m : servicio.TextosDeMensajes()) n += m.contains(QStringLiteral("Guarda y continua"));
    return n;
  };
  frm_reg3* p = Abre();
  QPointer<frm_reg3> vivo(p);
  p->cmdCerrar->click();
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  p = Abre();
  vivo = p;
  p->Unload(ui::vbFormControlMenu);
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  EXPECT_EQ(preguntas(), 0);

  p = Abre();
  vivo = p;
  p->TxtCorpor->SetText(QStringLiteral("Grupo Cabo"));
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbCancel);
  p->cmdCerrar->click();
  ASSERT_TRUE(vivo && vivo->Cargada());
  EXPECT_TRUE(p->Visible());
  EXPECT_EQ(p->TxtCorpor->Text(), QStringLiteral("Grupo Cabo"));
  // Cancel does not settle the change: with nothing more typed, the next attempt to close asks
  // again.
  servicio.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbNo);
  p->Unload(ui::vbFormControlMenu);
  EXPECT_TRUE(!vivo || !vivo->Cargada());
  EXPECT_EQ(preguntas(), 2);
  EXPECT_EQ(servicio.Pendientes(), 0);
  // toString turns a null into an empty text, so an untouched column passes whether it is null or
  // empty.
  EXPECT_TRUE(Valor(QStringLiteral("SELECT esta_ncor FROM ESTABLE WHERE esta_nra = ?"), {kNRA}).toString().isEmpty());
}

TEST_F(frm_reg3Test, ElEnlaceAbreElVisorDeMapasDelServidorConfigurado) {
  frm_reg3* p = Abre();
  emit p->Label3->Click();
  // ASSERT, because the next line reads element 0 of the list.
  ASSERT_EQ(servicio.DocumentosAbiertos().size(), 1);
  EXPECT_EQ(servicio.DocumentosAbiertos()[0],
            QStringLiteral("http://mapas.kambirot.example/website/Zolp/zolp/viewer.htm"));
  // The setting is written while the page is open and the second click already follows it, so the
  // server is looked up at each click. Its own scheme is kept, and the slash at its end is not
  // doubled in the address.
  ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("\\Estatal\\cfrg"),
                                      QStringLiteral("[MAPAS]\r\nSERVIDOR=https://mapas.estado.test/\r\n")));
  emit p->Label3->Click();
  EXPECT_EQ(servicio.DocumentosAbiertos()[1],
            QStringLiteral("https://mapas.estado.test/website/Zolp/zolp/viewer.htm"));
}

}  // namespace
}  // namespace zqv::registro
