// Errors that event handlers let pass, and closes that arrive while a form is busy.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/db/ErrorBD.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/Espera.h"
#include "tests/support/ServicioUIGuionado.h"

using namespace zqv::ui;

namespace {

// A form whose hooks fail on demand, with a button, a grid, a text box and a timer.
class FormaQueFalla : public Forma {
 public:
  FormaQueFalla() : Forma(QStringLiteral("frmPrueba")) {
    resize(400, 300);
    cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdGuardar->setGeometry(10, 10, 80, 24);
    mshGrid = new FlexGrid(this);
    mshGrid->setObjectName(QStringLiteral("mshGrid"));
    mshGrid->setGeometry(10, 40, 300, 150);
    mshGrid->SetRows(5);
    txtDato = new TextBox(this, QStringLiteral("txtDato"));
    txtDato->setGeometry(10, 200, 100, 24);
    Timer1 = new Timer(this, QStringLiteral("Timer1"));
  }
  std::function<void()> alRedimensionar, alConsultar;
  CommandButton* cmdGuardar;
  FlexGrid* mshGrid;
  TextBox* txtDato;
  Timer* Timer1;

 protected:
  void Form_Resize() override {
    if (alRedimensionar) alRedimensionar();
  }
  void Form_QueryUnload(int&, int) override {
    if (alConsultar) alConsultar();
  }
};

QString Bitacora(const zqv::pruebas::CarpetaAplicacionTemporal& carpeta) {
  QFile f(carpeta.Ruta(QStringLiteral("bitades.log")));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Each case raises an error inside a handler that the window system runs, as a user would. The
// error must come back as the system-error message (and a log line naming the handler) without
// leaving the event: before, it ended the program, so the cases run in a child process.
TEST(ErrorEnSistema, UnErrorEnUnManejadorDeEventoSeInformaYElProgramaSigue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Caso {
    const char* nombre;
    std::function<void(FormaQueFalla&)> provoca;
    QString mensaje, titulo, lugar;
  };
  const std::vector<Caso> casos = {
      {"clic de un botón, error de la base",
       [](FormaQueFalla& f) {
         QObject::connect(f.cmdGuardar, &CommandButton::Click,
                          [] { throw zqv::db::ErrorBD(3044, QStringLiteral("No es una ruta válida")); });
         QTest::mouseClick(f.cmdGuardar, Qt::LeftButton);
       },
       "Error en sistema: \nNo es una ruta válida", "No es una ruta válida", "frmPrueba cmdGuardar_Click"},
      {"tecla en el grid, error del grid",
       [](FormaQueFalla& f) {
         QObject::connect(f.mshGrid, &FlexGrid::KeyDown, [](int&, int) {
           throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
         });
         f.mshGrid->SetFocus();
         QTest::keyClick(f.mshGrid, Qt::Key_Down);
         if (f.mshGrid->Row() != 1) throw std::logic_error("the failed key still moved the cell");
       },
       "Error en sistema: \nSubíndice fuera del intervalo", "Subíndice fuera del intervalo",
       "frmPrueba mshGrid_KeyDown"},
      {"KeyPress de una caja, otra excepción",
       [](FormaQueFalla& f) {
         QObject::connect(f.txtDato, &TextBox::KeyPress,
                          [](int&) { throw std::runtime_error("fuera de rango"); });
         f.txtDato->setFocus();
         QTest::keyClick(f.txtDato, Qt::Key_A);
         if (!f.txtDato->text().isEmpty()) throw std::logic_error("the failed key was typed");
       },
       "Error en sistema: \nfuera de rango", "fuera de rango", "frmPrueba txtDato_KeyPress"},
      {"Form_Resize",
       [](FormaQueFalla& f) {
         f.alRedimensionar = [] { throw std::runtime_error("sin tamaño"); };
         f.resize(500, 400);
         f.alRedimensionar = nullptr;
       },
       "Error en sistema: \nsin tamaño", "sin tamaño", "frmPrueba Form_Resize"},
      {"cerrar la ventana; la forma queda cargada y se puede cerrar después",
       [](FormaQueFalla& f) {
         f.alConsultar = [] { throw std::runtime_error("no se pudo guardar"); };
         f.close();
         if (!f.Cargada()) throw std::logic_error("the form unloaded although its unload failed");
         f.alConsultar = nullptr;
         f.close();
         if (f.Cargada()) throw std::logic_error("the form could not unload afterwards");
       },
       "Error en sistema: \nno se pudo guardar", "no se pudo guardar", "frmPrueba Form_QueryUnload"},
      {"tic de un timer, error sin descripción",
       [](FormaQueFalla& f) {
         bool ticado = false;
         const auto conexion = QObject::connect(f.Timer1, &Timer::Tick, [&ticado] {
           ticado = true;
           throw 5;
         });
         f.Timer1->SetInterval(1);
         f.Timer1->SetEnabled(true);
         zqv::pruebas::Hasta([&] { return ticado; });
         f.Timer1->SetEnabled(false);
         QObject::disconnect(conexion);
       },
       "Error en sistema: \n", "", "frmPrueba Timer1_Timer"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EXIT(
        {
          zqv::pruebas::CarpetaAplicacionTemporal carpeta(false);
          zqv::pruebas::ServicioUIGuionado ui;
          ui.ToleraMensajes(true);
          auto* f = new FormaQueFalla();
          f->Show();
          QApplication::setActiveWindow(f);
          QCoreApplication::processEvents();
          try {
            caso.provoca(*f);
          } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::exit(2);
          }
          QString falla;
          if (ui.Mensajes().empty()) {
            falla = QStringLiteral("no message");
          } else {
            const auto& m = ui.Mensajes().front();
            if (m.texto != caso.mensaje) falla += QStringLiteral("text: ") + m.texto + QLatin1Char('\n');
            if (m.icono() != vbInformation) falla += QStringLiteral("not an information box\n");
            if (!caso.titulo.isEmpty() && m.titulo != caso.titulo)
              falla += QStringLiteral("title: ") + m.titulo + QLatin1Char('\n');
          }
          if (!Bitacora(carpeta).contains(caso.lugar))
            falla += QStringLiteral("log: ") + Bitacora(carpeta) + QLatin1Char('\n');
          std::fprintf(stderr, "%s", falla.toUtf8().constData());
          std::exit(falla.isEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

// A failure of the database file is told in the program's words, what happened and what to do,
// never as a system error or a refused row; the log keeps the engine's number and the place.
TEST(ErrorEnSistema, UnaFallaDelArchivoSeDiceConSuCausaYSuRemedio) {
  using zqv::db::ErrorBD;
  using zqv::db::FallaArchivo;
  zqv::pruebas::CarpetaAplicacionTemporal carpeta(false);
  zqv::pruebas::ServicioUIGuionado ui;
  ui.ToleraMensajes(true);
  struct Caso {
    int numero;
    FallaArchivo falla;
    const char* guardando;
    const char* otra;
  };
  const Caso casos[] = {
      {3260, FallaArchivo::EnUso,
       "La base de datos está en uso por otro programa. Sus cambios siguen en la ventana: ciérrelo y vuelva "
       "a guardar.",
       "La base de datos está en uso por otro programa. No se cambió nada: ciérrelo y vuelva a intentarlo."},
      {3026, FallaArchivo::Lleno,
       "No hay espacio suficiente en el disco para la base de datos. Sus cambios siguen en la ventana: libere "
       "espacio en el disco y vuelva a guardar.",
       nullptr},
      {3051, FallaArchivo::SoloLectura,
       "La base de datos es de sólo lectura. Sus cambios siguen en la ventana: permita escribir en el archivo "
       "y vuelva a guardar.",
       nullptr},
      {3043, FallaArchivo::EntradaSalida,
       "No se pudo leer o escribir la base de datos en el disco. Sus cambios siguen en la ventana: revise el "
       "disco y vuelva a guardar.",
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    const ErrorBD e = ErrorBD::DeFalla(c.numero, c.falla);
    const size_t antes = ui.Mensajes().size();
    EXPECT_TRUE(Informa_Falla_Archivo(e, QStringLiteral("frmPrueba cmdGuardar_Click"), ClaseOrden::Guardado));
    ASSERT_EQ(ui.Mensajes().size(), antes + 1);
    EXPECT_EQ(ui.Mensajes().back().texto, QString::fromUtf8(c.guardando));
    EXPECT_EQ(ui.Mensajes().back().icono(), vbExclamation);
    // Let through to the event dispatch, the same failure tells that nothing was changed.
    Informa_Error_Sistema(e, QStringLiteral("frmPrueba cmdOtro_Click"));
    ASSERT_EQ(ui.Mensajes().size(), antes + 2);
    EXPECT_FALSE(ui.Mensajes().back().texto.contains(QStringLiteral("Error en sistema")));
    if (c.otra) {
      EXPECT_EQ(ui.Mensajes().back().texto, QString::fromUtf8(c.otra));
    }
  }
  EXPECT_TRUE(Bitacora(carpeta).contains(QStringLiteral("frmPrueba cmdGuardar_Click")));
  EXPECT_TRUE(Bitacora(carpeta).contains(ErrorBD::DescripcionDe(3260)));
  // Any other error is left to its caller.
  const size_t antes = ui.Mensajes().size();
  EXPECT_FALSE(Informa_Falla_Archivo(ErrorBD::DeNumero(3022), {}, ClaseOrden::Guardado));
  EXPECT_FALSE(Informa_Falla_Archivo(std::runtime_error("otro"), {}, ClaseOrden::Guardado));
  EXPECT_EQ(ui.Mensajes().size(), antes);
}

// A folder that does not let the engine write its journal beside the database is named, with what
// to do about it; the box is titled by the cause.
TEST(ErrorEnSistema, UnaCarpetaDeSoloLecturaSeNombra) {
  using zqv::db::ErrorBD;
  using zqv::db::FallaArchivo;
  zqv::pruebas::CarpetaAplicacionTemporal carpeta(false);
  zqv::pruebas::ServicioUIGuionado ui;
  ui.ToleraMensajes(true);
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(carpeta.Ruta(QStringLiteral("datos.accdb"))).constData(), &base),
            SQLITE_OK);
  const ErrorBD e = ErrorBD::DeSqlite(base, SQLITE_READONLY_DIRECTORY);
  sqlite3_close(base);
  EXPECT_EQ(e.Falla(), FallaArchivo::CarpetaSoloLectura);
  EXPECT_TRUE(Informa_Falla_Archivo(e, QStringLiteral("frmPrueba cmdGuardar_Click"), ClaseOrden::Guardado));
  ASSERT_EQ(ui.Mensajes().size(), 1u);
  const QString carpetaBase =
      QDir::toNativeSeparators(QFileInfo(carpeta.Ruta(QStringLiteral("datos.accdb"))).absolutePath());
  EXPECT_EQ(ui.Mensajes().back().texto,
            QStringLiteral("La carpeta ") + carpetaBase +
                QStringLiteral(
                    " es de sólo lectura. Sus cambios siguen en la ventana: permita escribir en la carpeta y "
                    "vuelva a guardar."));
  EXPECT_EQ(ui.Mensajes().back().titulo, QStringLiteral("No se permite escribir"));
  // Any other file a command writes is named in the same words.
  EXPECT_EQ(
      Texto_Falla_Archivo(FallaArchivo::Lleno, ClaseOrden::Otra, QStringLiteral("/datos/Respaldo.zqv")),
      QStringLiteral(
          "No hay espacio suficiente en el disco para el archivo /datos/Respaldo.zqv. No se cambió nada: "
          "libere espacio en el disco y vuelva a intentarlo."));
}

// A close that arrives while the form is busy (a long fill lets pending events run) waits for
// the end of the work; the form then unloads as the user asked.
TEST(FormaOcupada, UnCierreDuranteElTrabajoEsperaASuFin) {
  zqv::pruebas::ServicioUIGuionado ui;
  FormaQueFalla f;
  int consultas = 0;
  f.alConsultar = [&] { ++consultas; };
  f.Show();
  {
    FormaOcupada ocupada(f);
    {
      FormaOcupada anidada(f);
      EXPECT_TRUE(f.Ocupada());
    }
    EXPECT_TRUE(f.Ocupada());
    QCoreApplication::postEvent(&f, new QCloseEvent);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Cargada());
    EXPECT_EQ(consultas, 0);
  }
  EXPECT_FALSE(f.Ocupada());
  EXPECT_TRUE(f.Cargada());  // not while the code that did the work still runs
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.Cargada());
  EXPECT_EQ(consultas, 1);

  // Without a close pending, the end of the work leaves the form as it was.
  f.Show();
  { FormaOcupada ocupada(f); }
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.Cargada());
  f.Unload();
}

// Every control declares its events through the one shared list.
TEST(EventosControl, CadaControlTieneLosEventosComunes) {
  QWidget marco;
  const std::vector<QObject*> controles = {
      new CommandButton(&marco), new CheckBox(&marco), new OptionButton(&marco), new Label(&marco),
      new Image(&marco),         new TextBox(&marco),  new ComboBox(&marco),     new ListBox(&marco),
      new TabStrip(&marco),      new FlexGrid(&marco)};
  const char* comunes[] = {"DblClick()",
                           "GotFocus()",
                           "LostFocus()",
                           "KeyDown(int&,int)",
                           "KeyPress(int&)",
                           "KeyUp(int&,int)",
                           "MouseDown(int,int,float,float)",
                           "MouseUp(int,int,float,float)",
                           "MouseMove(int,int,float,float)"};
  for (QObject* c : controles) {
    const QMetaObject* meta = c->metaObject();
    for (const char* firma : comunes)
      EXPECT_GE(meta->indexOfSignal(firma), 0) << meta->className() << " " << firma;
    const bool clic = meta->indexOfSignal("Click()") >= 0 || meta->indexOfSignal("Click(int)") >= 0;
    EXPECT_TRUE(clic) << meta->className();
  }
}

}  // namespace
