// The one question before a window closes, for a window and the pop-ups opened from it: every way
// out asks "¿Desea Guardar los Cambios?" of each window with unsaved edits, the pop-ups before their
// opener decides, and a Cancelar anywhere keeps every window open with its edits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "platform/ui/Forma.h"
#include "tests/support/ServicioUIGuionado.h"

using namespace zqv::ui;

namespace {

const QString kPregunta = QStringLiteral("Guarda y continua");

// A window with a save of its own: `valor` is what it shows, `guardado` what it stored.
class ConGuardado : public Forma {
 public:
  explicit ConGuardado(const QString& nombre) : Forma(nombre) {
    Pide_Guardar_Al_Cerrar([this] { return valor != guardado; }, [this] {
      if (!rehusaGuardar) guardado = valor;
    });
  }
  QString valor, guardado;
  bool rehusaGuardar = false;
  int terminados = 0;
  bool terminaRehusa = false;

  bool Termina_Para_Comando() override {
    ++terminados;
    return !terminaRehusa;
  }
};

class CierreConPreguntas : public ::testing::Test {
 protected:
  void SetUp() override {
    abridor.Show();
    emergente = new ConGuardado(QStringLiteral("frmEmergente"));
    emergente->SetLiberarAlDescargar(true);
    emergente->Show();
    emergente->Abierta_Desde(abridor);
    abridor.valor = QStringLiteral("editado");
    emergente->valor = QStringLiteral("42");
  }
  void TearDown() override {
    ui.ToleraMensajes(true);
    ui.ContestaSiempre(kPregunta, vbNo);
    abridor.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  bool Abiertas() const { return abridor.Cargada() && emergente && emergente->Cargada(); }

  zqv::pruebas::ServicioUIGuionado ui;
  ConGuardado abridor{QStringLiteral("frmAbridor")};
  QPointer<ConGuardado> emergente;
};

TEST_F(CierreConPreguntas, ElAbridorPreguntaASusEmergentesPrimeroYCancelarDejaTodoConSusEdiciones) {
  EXPECT_EQ(abridor.Emergentes(), QList<Forma*>{emergente.data()});
  EXPECT_EQ(emergente->Abridor(), &abridor);
  // Cancelar on the pop-up: its opener is not even asked.
  ui.EsperaMensaje(kPregunta, vbCancel);
  EXPECT_FALSE(abridor.Unload());
  ASSERT_TRUE(Abiertas());
  // No on the pop-up, Cancelar on the opener: the pop-up was not closed before the opener decided.
  ui.EsperaMensaje(kPregunta, vbNo);
  ui.EsperaMensaje(kPregunta, vbCancel);
  EXPECT_FALSE(abridor.Unload());
  ASSERT_TRUE(Abiertas());
  EXPECT_EQ(emergente->valor, QStringLiteral("42"));
  EXPECT_EQ(abridor.valor, QStringLiteral("editado"));
  EXPECT_TRUE(emergente->Hay_Cambios_Sin_Guardar());
  // Each is asked again on the next closing, as it answers then: Sí stores the pop-up, No drops
  // the opener's edit, both close, each asked once.
  ui.EsperaMensaje(kPregunta, vbYes);
  ui.EsperaMensaje(kPregunta, vbNo);
  ConGuardado* e = emergente;
  EXPECT_EQ(e->guardado, QString());
  QObject::connect(e, &Forma::Descargada, e, [&] { EXPECT_EQ(e->guardado, QStringLiteral("42")); });
  EXPECT_TRUE(abridor.Unload());
  EXPECT_FALSE(abridor.Cargada());
  EXPECT_EQ(abridor.guardado, QString());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(emergente.isNull());
  EXPECT_EQ(ui.Mensajes().size(), 5);
}

TEST_F(CierreConPreguntas, UnGuardadoDetenidoDejaLaEmergenteYSuAbridorAbiertos) {
  emergente->rehusaGuardar = true;
  ui.EsperaMensaje(kPregunta, vbYes);
  EXPECT_FALSE(abridor.Unload());
  EXPECT_TRUE(Abiertas());
}

TEST_F(CierreConPreguntas, LaEmergenteSeCierraSolaConSuPreguntaYSinCambiosNoPregunta) {
  ui.EsperaMensaje(kPregunta, vbCancel);
  EXPECT_FALSE(emergente->Unload());
  EXPECT_TRUE(Abiertas());
  emergente->guardado = emergente->valor;
  EXPECT_TRUE(emergente->Unload());
  EXPECT_TRUE(abridor.Emergentes().isEmpty());
  EXPECT_EQ(ui.Mensajes().size(), 1);
}

// The program's exit asks every window before it closes any: within one CierreConsultado a window
// that agreed (its pop-ups with it) is not asked again when it is then closed.
TEST_F(CierreConPreguntas, DentroDeUnCierreConsultadoCadaVentanaSePreguntaUnaVez) {
  {
    zqv::ui::CierreConsultado salida;
    ui.EsperaMensaje(kPregunta, vbNo);
    ui.EsperaMensaje(kPregunta, vbNo);
    EXPECT_TRUE(abridor.ConsultaCierre());
    EXPECT_TRUE(Abiertas()) << "asking closes nothing";
    EXPECT_TRUE(emergente->Unload());
    EXPECT_TRUE(abridor.Unload());
  }
  EXPECT_EQ(ui.Mensajes().size(), 2);
  EXPECT_FALSE(abridor.Cargada());
  // Once the closing is over, a window is asked afresh.
  abridor.Show();
  ui.EsperaMensaje(kPregunta, vbCancel);
  EXPECT_FALSE(abridor.Unload());
}

// A command of the opener, and its closing, first finish the pop-ups over its cells; one whose own
// rule keeps it open stops them.
TEST_F(CierreConPreguntas, LosComandosYElCierreDelAbridorTerminanAntesASusEmergentes) {
  emergente->guardado = emergente->valor;
  emergente->terminaRehusa = true;
  EXPECT_FALSE(abridor.Unload());
  EXPECT_EQ(emergente->terminados, 1);
  EXPECT_TRUE(Abiertas());
  emergente->terminaRehusa = false;
  ui.EsperaMensaje(kPregunta, vbNo);
  EXPECT_TRUE(abridor.Unload());
  EXPECT_FALSE(abridor.Cargada());
}

TEST_F(CierreConPreguntas, UnAbridorDestruidoSeLlevaASusEmergentesSinPreguntar) {
  auto* otro = new ConGuardado(QStringLiteral("frmOtro"));
  otro->Show();
  emergente->Abierta_Desde(*otro);
  EXPECT_TRUE(abridor.Emergentes().isEmpty());
  delete otro;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(emergente.isNull());
  EXPECT_TRUE(ui.Mensajes().empty());
}

// A window that unloads itself while it loads (it refuses what it was opened for) asks nothing.
TEST(CierreAlCargar, UnaVentanaQueSeDescargaAlCargarNoPregunta) {
  class SeRehusa : public Forma {
   public:
    SeRehusa() : Forma(QStringLiteral("frmSeRehusa")) {
      Pide_Guardar_Al_Cerrar([] { return true; }, [] {});
    }

   protected:
    void Form_Load() override { Unload(); }
  };
  zqv::pruebas::ServicioUIGuionado ui;
  SeRehusa f;
  f.Load();
  EXPECT_FALSE(f.Cargada());
  EXPECT_TRUE(ui.Mensajes().empty());
}

}  // namespace
