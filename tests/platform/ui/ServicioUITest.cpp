#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/ui/Botones.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/ServicioUIQt.h"
#include "platform/ui/TextBox.h"
#include "tests/support/ServicioUIGuionado.h"

using namespace zqv::ui;
using zqv::pruebas::ServicioUIGuionado;

TEST(ServicioUIGuionado, ContestaLosMensajesEnColaEnOrdenYLosRegistra) {
  ServicioUIGuionado guion;
  // The queued text is only a fragment of the message it answers, so the rest of the wording may
  // vary.
  guion.EsperaMensaje(QStringLiteral("¿Desea eliminar"), vbYes);
  guion.EsperaMensaje(QStringLiteral("No podrá recuperar"), vbNo);

  EXPECT_EQ(MsgBox(QStringLiteral("¿Desea eliminar la información?"), vbYesNo + vbQuestion,
                   QStringLiteral("¿Desea continuar?")),
            vbYes);
  EXPECT_EQ(MsgBox(QStringLiteral("No podrá recuperar la información"), vbYesNo + vbQuestion), vbNo);

  ASSERT_EQ(guion.Mensajes().size(), 2u);
  EXPECT_EQ(guion.Mensajes()[0].titulo, QStringLiteral("¿Desea continuar?"));
  // The caller passes icon and buttons as one sum; the record takes them apart again.
  EXPECT_EQ(guion.Mensajes()[0].icono(), vbQuestion);
  EXPECT_EQ(guion.Mensajes()[0].botones(), vbYesNo);
  // An empty title shows the program's name.
  EXPECT_EQ(guion.Mensajes()[1].titulo, QStringLiteral("ZQVE"));
  EXPECT_EQ(guion.Pendientes(), 0);
}

// EXPECT_NONFATAL_FAILURE passes only if its block reports exactly one nonfatal failure containing
// the given text. The script is built inside the block, so anything it reports up to its
// destruction is intercepted too.
TEST(ServicioUIGuionado, MensajeInesperadoFallaLaPruebaYTomaElBotonPorDefecto) {
  int respuesta = 0;
  EXPECT_NONFATAL_FAILURE(
      {
        ServicioUIGuionado guion;
        respuesta = MsgBox(QStringLiteral("Sorpresa"), vbYesNo + vbDefaultButton2);
      },
      "Unexpected message");
  // The second of the Yes and No buttons is No; the initial 0 shows that the answer really was
  // assigned.
  EXPECT_EQ(respuesta, vbNo);
}

TEST(ServicioUIGuionado, RestableceElServicioAnteriorAlDestruirse) {
  ServicioUI* antes = &ServicioUI::Actual();
  {
    ServicioUIGuionado exterior;
    {
      ServicioUIGuionado interior;
      EXPECT_EQ(&ServicioUI::Actual(), &interior);
    }
    EXPECT_EQ(&ServicioUI::Actual(), &exterior);
  }
  EXPECT_EQ(&ServicioUI::Actual(), antes);
  // Holds only if no script is still alive around this test, since the service found at the start
  // must be the Qt one.
  EXPECT_NE(dynamic_cast<ServicioUIQt*>(antes), nullptr);
}

// A small dialog as the forms build them: a text box and an accept button that unloads it.
class frmPregunta : public Forma {
 public:
  frmPregunta() : Forma(QStringLiteral("frmPregunta")) {
    txtNombre = new TextBox(this, QStringLiteral("txtNombre"));
    cmdAceptar = new CommandButton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    connect(cmdAceptar, &CommandButton::Click, this, [this] {
      // Copied before Unload, so the answer can be read from the form object once the dialog is
      // gone.
      respuesta = txtNombre->Text();
      Unload();
    });
  }
  TextBox* txtNombre;
  CommandButton* cmdAceptar;
  QString respuesta;
  int cargas = 0;

 protected:
  void Form_Load() override { ++cargas; }
};

TEST(ServicioUIGuionado, FormaModalLaLlenaLaPruebaYRegresa) {
  ServicioUIGuionado guion;
  frmPregunta f;
  bool eraModal = false;
  // Registered before ShowModal, which returns only after the form is unloaded; the form's name
  // matches regardless of case.
  guion.AlMostrarModal(QStringLiteral("FRMPREGUNTA"), [&](Forma& forma) {
    eraModal = forma.isModal() && forma.isVisible();
    auto* txt = forma.findChild<TextBox*>(QStringLiteral("txtNombre"));
    // A failed ASSERT leaves only this lambda, not the test, and requires it to return void.
    ASSERT_NE(txt, nullptr);
    txt->SetText(QStringLiteral("Planta Norte"));
    // The click runs the button's handler, whose Unload ends the modal call.
    forma.findChild<CommandButton*>(QStringLiteral("cmdAceptar"))->click();
  });

  f.ShowModal();

  EXPECT_TRUE(eraModal);
  EXPECT_EQ(f.respuesta, QStringLiteral("Planta Norte"));
  EXPECT_EQ(f.cargas, 1);
  EXPECT_FALSE(f.Cargada());
  EXPECT_FALSE(f.isModal());
}

TEST(ServicioUIGuionado, FormaModalSinRespuestaFalla) {
  frmPregunta f;
  EXPECT_NONFATAL_FAILURE(
      {
        ServicioUIGuionado guion;
        f.ShowModal();
      },
      "no test to fill it");
}

// Open and save dialogs draw from the same queue of paths, in call order, while input boxes have
// their own.
TEST(ServicioUIGuionado, CajasDeEntradaYSelectoresContestanDeSusColas) {
  ServicioUIGuionado guion;
  guion.EsperaEntrada(QStringLiteral("Conector A"));
  guion.CancelaEntrada();
  guion.EsperaRuta(QStringLiteral("/tmp/reporte.zqv"));
  guion.EsperaRuta(QString());

  ServicioUI& s = ServicioUI::Actual();
  const RespuestaEntrada r1 = s.InputBox(QStringLiteral("Nombre de conector"));
  const RespuestaEntrada r2 = s.InputBox(QStringLiteral("Otra"));
  DialogoArchivo d;
  d.filtro = QStringLiteral("Vormelia (*.zqv)|*.zqv");
  EXPECT_EQ(s.AbreArchivo(d), QStringLiteral("/tmp/reporte.zqv"));
  EXPECT_EQ(s.GuardaArchivo(d), QString());

  EXPECT_EQ(r1.texto, QStringLiteral("Conector A"));
  EXPECT_FALSE(r1.cancelado);
  // A cancelled box is told from an empty answer by this flag, as the text is empty in both.
  EXPECT_TRUE(r2.cancelado);
  EXPECT_TRUE(r2.texto.isEmpty());
  EXPECT_EQ(guion.Entradas(), QStringList({QStringLiteral("Nombre de conector"), QStringLiteral("Otra")}));
  ASSERT_EQ(guion.Selectores().size(), 2u);
  EXPECT_EQ(guion.Selectores()[0].filtro, d.filtro);
}

TEST(MensajesDelPrograma, RespuestasPorDefectoYDeEscSiguenElEstilo) {
  struct Caso {
    // An escape of 0 means Esc gives no answer, as with Yes and No alone; a lone OK answers Esc
    // with vbOK.
    int estilo, porDefecto, escape;
  };
  const Caso casos[] = {
      {vbOKOnly, vbOK, vbOK},
      {vbOKCancel + vbExclamation, vbOK, vbCancel},
      {vbYesNo + vbQuestion, vbYes, 0},
      {vbYesNo + vbQuestion + vbDefaultButton2, vbNo, 0},
      {vbYesNoCancel + vbDefaultButton3, vbCancel, vbCancel},
      {vbAbortRetryIgnore + vbDefaultButton2, vbRetry, 0},
      {vbRetryCancel + vbCritical, vbRetry, vbCancel},
      // A default button the box does not have falls back to the first.
      {vbOKOnly + vbDefaultButton3, vbOK, vbOK},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(RespuestaPorDefecto(c.estilo), c.porDefecto) << c.estilo;
    EXPECT_EQ(RespuestaDeEscape(c.estilo), c.escape) << c.estilo;
  }
}

TEST(MensajesDelPrograma, LosFiltrosDeArchivoSeVuelvenFiltrosDeQt) {
  EXPECT_EQ(FiltroQt(QStringLiteral("Vormelia (*.zqv)|*.zqv")), QStringLiteral("Vormelia (*.zqv)"));
  EXPECT_EQ(FiltroQt(QStringLiteral("Reporte ZQV (*.zqv)|*.zqv|Todos los archivos|*.*")),
            QStringLiteral("Reporte ZQV (*.zqv);;Todos los archivos (*.*)"));
  // Qt separates patterns within one filter by blanks, not semicolons.
  EXPECT_EQ(FiltroQt(QStringLiteral("Archivos de excel (*.xls;*.xlsx)|*.xls;*.xlsx")),
            QStringLiteral("Archivos de excel (*.xls *.xlsx)"));
  EXPECT_EQ(FiltroQt(QString()), QString());
}

// A refused target comes back as an invalid QUrl. The local case needs /tmp to exist on the
// machine running the test.
TEST(MensajesDelPrograma, SoloSeAbrenRutasExistentesYDireccionesWeb) {
  EXPECT_EQ(DestinoDeDocumento(QStringLiteral("https://example.org/zolp")).scheme(), QStringLiteral("https"));
  EXPECT_TRUE(DestinoDeDocumento(QStringLiteral("/tmp")).isLocalFile());
  EXPECT_FALSE(DestinoDeDocumento(QStringLiteral("/no/existe/Manual_Software_ZQV.pdf")).isValid());
  EXPECT_FALSE(DestinoDeDocumento(QStringLiteral("file:///etc/passwd; rm -rf /")).isValid());
  EXPECT_FALSE(DestinoDeDocumento(QStringLiteral("javascript:alert(1)")).isValid());
}

TEST(GuardaReentrada, SegundaEntradaMientrasCorreSeRechaza) {
  bool enCurso = false;
  int entradas = 0;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(int)> manejador = [&](int nivel) {
    // Level 0 sets the flag and counts 1; level 1 finds it set and returns uncounted. The flag is
    // cleared when the outer guard goes out of scope, so the guard must be a named local.
    GuardaReentrada g(enCurso);
    if (!g.Entro()) return;
    ++entradas;
    if (nivel == 0) manejador(1);  // as if pending events ran the handler again
  };
  manejador(0);
  EXPECT_EQ(entradas, 1);
  EXPECT_FALSE(enCurso);
}
