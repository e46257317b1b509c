// Every window of the registry that saves what the user types asks "¿Desea Guardar los Cambios?"
// before an unsaved edit goes with it, in real windows where the question is a message box the
// window system activates: Cancelar keeps the window and the edit, Sí saves (and keeps the window
// where the save stops at its checks), No closes. A window that edits data without asking fails.
// The program's exit ("Salida" on the clock, or closing the main frame) keeps the same answers:
// the program ends only when the window agreed to close, with the database as the user answered.
#include <QAbstractButton>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <optional>

#include "catalogue/frmReloj.h"
#include "core/Globales.h"
#include "core/ui/CambiosPendientes.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// The question a window asks before an unsaved edit goes with it, and the answers a user gives
// it: the one that keeps the window and the edit, the one that saves first (none where the
// question offers no save) and the one that lets the edit go.
struct Pregunta {
  QString texto;
  int conserva;
  std::optional<int> guarda;
  int descarta;
};

// The program's shared question: Cancelar keeps, Sí saves, No lets go.
const Pregunta kPreguntaComun{QStringLiteral("Guarda y continua"), ui::vbCancel, ui::vbYes, ui::vbNo};

// Windows that ask in words of their own, with their answers.
const QMap<QString, Pregunta>& Preguntas_Propias() {
  static const QMap<QString, Pregunta> propias = {
      // The diagram asks whether to go on without saving: No keeps it, Yes closes it; its save is
      // the toolbar's own.
      {QStringLiteral("frmSec1_1"),
       {QStringLiteral("Ha hecho cambios, se recomienda que guarde primero los cambios"), ui::vbNo, std::nullopt,
        ui::vbYes}},
  };
  return propias;
}

const Pregunta& Pregunta_De(const QString& nombre) {
  const auto propia = Preguntas_Propias().find(nombre);
  return propia == Preguntas_Propias().end() ? kPreguntaComun : propia.value();
}

class PreguntaAlCerrar : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  // A user's edit, made as a user makes it, through the kinds of boxes the window has: a "7" and
  // Enter on each cell of the first data row of the first grid the user can reach until one cell
  // changes; else a block drawn on a diagram's canvas; else a "7" typed in the first one-line or
  // multi-line text box the user can type in; else another entry clicked in a drop-down list, or
  // in a list. What was edited; empty when the window offers nothing to edit.
  QString Edita(ui::Forma& forma) {
    for (const auto& edita : {&PreguntaAlCerrar::Edita_Grid, &PreguntaAlCerrar::Dibuja_Bloque,
                              &PreguntaAlCerrar::Edita_Texto<ui::TextBox>,
                              &PreguntaAlCerrar::Edita_Texto<ui::TextBoxMultiLinea>,
                              &PreguntaAlCerrar::Elige_En_Desplegable, &PreguntaAlCerrar::Elige_En_Lista})
      if (const QString editado = (this->*edita)(forma); !editado.isEmpty()) return editado;
    return {};
  }

  QString Edita_Grid(ui::Forma& forma) {
    for (ui::FlexGrid* g : forma.findChildren<ui::FlexGrid*>()) {
      if (!g->isVisible() || !g->isEnabled()) continue;
      const int fila = g->FixedRows();
      if (g->Rows() <= fila || g->Cols() <= g->FixedCols()) continue;
      auto renglon = [&] {
        QStringList celdas;
        for (int c = 0; c < g->Cols(); ++c) celdas << g->TextMatrix(fila, c);
        return celdas;
      };
      const QStringList antes = renglon();
      for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        if (g->ColWidth(c) <= 0) continue;
        Clic_Celda(*g, fila, c);
        Escribe(QStringLiteral("7"));
        Tecla(Qt::Key_Return);
        // A list or picker the key opened goes without choosing.
        for (int i = 0; i < 3 && !Emergentes_Visibles(&forma).isEmpty(); ++i) Tecla(Qt::Key_Escape);
        if (renglon() != antes) return g->objectName() + QStringLiteral(" columna ") + QString::number(c);
      }
      // Cells whose editors take no typed key (lists, pickers, pop-up grids) change as a paste
      // changes them.
      for (int c = g->FixedCols(); c < g->Cols(); ++c) g->SetTextMatrix(fila, c, g->TextMatrix(fila, c) + u'7');
      return g->objectName();
    }
    return {};
  }

  // A process drawn on the diagram's canvas: the block tool chosen, then a drag on the drawing.
  QString Dibuja_Bloque(ui::Forma& forma) {
    auto* diagrama = qobject_cast<sec1::frmSec1_1*>(&forma);
    if (!diagrama || !real::A_La_Vista(diagrama->AddFlow1->viewport())) return {};
    const int antes = diagrama->AddFlow1->Modelo().Count();
    Clic(diagrama->optControl[0]);
    real::Arrastra(diagrama->AddFlow1->viewport(), QPoint(40, 40), QPoint(160, 110));
    Tecla(Qt::Key_Escape);
    return diagrama->AddFlow1->Modelo().Count() > antes ? QStringLiteral("un bloque en AddFlow1") : QString();
  }

  template <class Caja>
  QString Edita_Texto(ui::Forma& forma) {
    for (Caja* t : forma.findChildren<Caja*>()) {
      if (!real::A_La_Vista(t) || t->isReadOnly()) continue;
      const QString antes = t->Text();
      Clic(t);
      Escribe(QStringLiteral("7"));
      if (t->Text() == antes) t->SetText(antes + u'7');
      return t->objectName();
    }
    return {};
  }

  // Another entry of a drop-down list.
  QString Elige_En_Desplegable(ui::Forma& forma) {
    for (ui::ComboBox* c : forma.findChildren<ui::ComboBox*>()) {
      if (!real::A_La_Vista(c) || c->Style() == ui::vbComboSimple || c->count() < 2) continue;
      if (real::Elige(*c, c->currentIndex() == 1 ? 0 : 1)) return c->objectName();
    }
    return {};
  }

  // Another entry of a list: its row clicked.
  QString Elige_En_Lista(ui::Forma& forma) {
    for (ui::ListBox* l : forma.findChildren<ui::ListBox*>()) {
      if (!real::A_La_Vista(l) || l->count() < 2) continue;
      const int antes = l->currentRow();
      const int elegida = antes == 1 ? 0 : 1;
      l->scrollToItem(l->item(elegida));
      Clic(l->viewport(), l->visualItemRect(l->item(elegida)).center());
      if (l->currentRow() != antes) return l->objectName();
    }
    return {};
  }

  // How many times the window's question was asked.
  int Preguntas() const {
    int n = 0;
    for (const QString& m : servicio->Mensajes()) n += m.contains(pregunta.texto);
    return n;
  }

  // The question of the window walked; the shared one in the tests of several windows.
  Pregunta pregunta = kPreguntaComun;

  // The window `nombre` opened with an edit the user has not saved, with the database as stored
  // before and what the window shows; no window, and why in `salta`, where the case does not apply.
  struct Edicion {
    QPointer<ui::Forma> forma;
    QStringList guardado, editado;
    std::string salta;
  };
  Edicion Abre_Con_Edicion(const QString& nombre) {
    Edicion e;
    pregunta = Pregunta_De(nombre);
    if (ProgramaEnVentanas::Formas_Fuera_Del_Marco().contains(nombre))
      e.salta = "no se abre dentro del marco";
    else if (const Apertura* a = Apertura_De(nombre); a && a->modal)
      e.salta = "un diálogo modal no deja llegar a la salida del programa mientras está abierto";
    if (!e.salta.empty()) return e;
    e.forma = Abre_Del_Registro(nombre);
    if (!e.forma) {
      e.salta = "no se abrió";
      return e;
    }
    e.guardado = Base_Guardada();
    if (!Tiene_Guardar(*e.forma))
      e.salta = "no tiene orden de guardar: lo que muestra no se guarda desde ella";
    else if (Edita(*e.forma).isEmpty())
      e.salta = "no tiene grid, caja, lista ni dibujo que editar";
    if (!e.salta.empty()) {
      Cierra(e.forma);
      e.forma = nullptr;
      return e;
    }
    e.editado = Contenido(*e.forma);
    return e;
  }

  // What the window shows: its boxes and every cell of its grids.
  static QStringList Contenido(const ui::Forma& forma) {
    QStringList contenido = core::Contenido_Controles(forma);
    for (const ui::FlexGrid* g : forma.findChildren<ui::FlexGrid*>())
      for (int f = 0; f < g->Rows(); ++f)
        for (int c = 0; c < g->Cols(); ++c) contenido << g->TextMatrix(f, c);
    return contenido;
  }

  // Every row the database file holds, read through a connection of its own, so that it can be
  // read after the program closed its own.
  QStringList Base_Guardada() const {
    db::Workspace espacio;
    db::Database base = espacio.OpenDatabase(carpeta->Ruta_Base());
    QStringList filas;
    db::TableDefs tablas = base.TableDefs();
    for (int i = 0; i < tablas.Count(); ++i) {
      const QString t = tablas[i].Name();
      db::Recordset rs = base.OpenRecordset(QStringLiteral("SELECT * FROM ") + t, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        QString fila = t;
        for (int c = 0; c < rs.Fields().Count(); ++c) fila += u'|' + rs.Fields(c).Value().toString();
        filas << fila;
      }
      rs.Close();
    }
    base.Close();
    filas.sort();
    return filas;
  }

  // The program's exit as a user asks for it: "Salida" on the clock window, or the main frame's
  // close button. `respuesta` answers the question; the exit's own questions come after it.
  void Salida(bool cerrandoElMarco, int respuesta) {
    const int preguntas = Preguntas();
    servicio->Responde(respuesta);
    if (cerrandoElMarco) {
      Marco()->windowHandle()->close();
    } else {
      auto* reloj = qobject_cast<catalogo::frmReloj*>(ui::Forms::Busca(QStringLiteral("frmReloj")));
      ASSERT_TRUE(reloj);
      Clic(reloj->imgComando(1));
    }
    EXPECT_TRUE(pruebas::Hasta([&] { return Preguntas() > preguntas; })) << "la salida no preguntó";
  }

  // Empty when the program still runs as it did: the window with what it showed, the menu and the
  // clock shown, the database open.
  QString Sigue_Abierto(const QPointer<ui::Forma>& forma, const QStringList& contenido) const {
    if (servicio->Terminaciones() != 0) return QStringLiteral("el programa terminó");
    if (!forma || !forma->Cargada() || !forma->Visible()) return QStringLiteral("la ventana se cerró");
    if (Contenido(*forma) != contenido) return QStringLiteral("la ventana ya no muestra la edición");
    for (const char* n : {"frmMenu2", "frmReloj"}) {
      ui::Forma* f = ui::Forms::Busca(QLatin1String(n));
      if (!f || !f->Visible()) return QLatin1String(n) + QStringLiteral(" ya no se muestra");
    }
    if (!Marco() || !Marco()->Visible()) return QStringLiteral("el marco ya no se muestra");
    if (!core::G().gdbBase.IsOpen()) return QStringLiteral("la base de datos se cerró");
    return {};
  }
};

TEST_P(PreguntaAlCerrar, ConCambiosSinGuardarPreguntaYRespetaLaRespuesta) {
  const QString nombre = GetParam();
  pregunta = Pregunta_De(nombre);

  // Nothing typed: nothing asked.
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    if (!Tiene_Guardar(*forma)) GTEST_SKIP() << "no tiene orden de guardar: lo que muestra no se guarda desde ella";
    servicio->OlvidaMensajes();
    ASSERT_TRUE(Cierra_Como_Usuario(*forma)) << nombre.toStdString() << " no muestra cómo cerrarla";
    Deja_Vigilar();
    EXPECT_EQ(Preguntas(), 0) << "pregunta sin cambios";
    EXPECT_TRUE(!forma || !forma->Cargada()) << "cerrarla sin cambios no la cerró";
  });
  if (HasFatalFailure() || IsSkipped()) return;

  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    const QString editado = Edita(*forma);
    if (editado.isEmpty()) GTEST_SKIP() << "no tiene grid, caja, lista ni dibujo que editar";
    const QStringList guardado = Base_Guardada();

    servicio->OlvidaMensajes();
    servicio->Responde(pregunta.conserva);
    ASSERT_TRUE(Cierra_Como_Usuario(*forma));
    Deja_Vigilar();
    EXPECT_EQ(Preguntas(), 1) << nombre.toStdString() << " se cerró sin preguntar (editado " << editado.toStdString()
                              << ")";
    ASSERT_TRUE(forma && forma->Cargada()) << "conservar la edición cerró la ventana";
    EXPECT_TRUE(Base_Guardada() == guardado) << "conservar la edición la guardó";

    // Sí saves; the window stays when the save stops at its checks (their questions answered No).
    if (pregunta.guarda) {
      servicio->OlvidaMensajes();
      servicio->Responde(*pregunta.guarda);
      ASSERT_TRUE(Cierra_Como_Usuario(*forma));
      Deja_Vigilar();
      EXPECT_EQ(Preguntas(), 1);
    }

    if (forma && forma->Cargada()) {
      servicio->OlvidaMensajes();
      servicio->Responde(pregunta.descarta);
      ASSERT_TRUE(Cierra_Como_Usuario(*forma));
      Deja_Vigilar();
      EXPECT_EQ(Preguntas(), 1);
      EXPECT_TRUE(!forma || !forma->Cargada()) << "dejar la edición no cerró la ventana";
      // Where nothing offered to save, nothing was stored.
      if (!pregunta.guarda) EXPECT_TRUE(Base_Guardada() == guardado) << "dejar la edición la guardó";
    }
  });
}

// A window opened from another, holding an unsaved edit, when the user closes its opener: the
// edit is asked about before anything closes; Cancelar keeps both windows and the edit, No closes
// both and stores nothing. Walked over the windows that another window opens and that leave it
// within reach (a modal dialog does not).
class CierreDelAbridor : public PreguntaAlCerrar {
 public:
  static QStringList Ventanas() {
    QStringList r;
    for (const QString& nombre : Ventanas_Del_Programa())
      if (const Apertura* a = Apertura_De(nombre); a && !a->modal) r << nombre;
    return r;
  }
};

TEST_P(CierreDelAbridor, CerrarSuAbridorPreguntaPorLaEdicionYCancelarLaConserva) {
  const QString nombre = GetParam();
  const Apertura* a = Apertura_De(nombre);
  ASSERT_TRUE(a);
  const auto [forma, guardado, editado, salta] = Abre_Con_Edicion(nombre);
  if (!forma) GTEST_SKIP() << salta;
  QPointer<ui::Forma> abridor = ui::Forms::Busca(a->abridor);
  ASSERT_TRUE(abridor && abridor->Cargada()) << a->abridor.toStdString() << " no está abierta";
  if (!abridor->Visible()) GTEST_SKIP() << a->abridor.toStdString() << " se oculta mientras está abierta: no se puede cerrar";
  const std::string cerrando = "al cerrar " + a->abridor.toStdString();

  servicio->OlvidaMensajes();
  servicio->Responde(pregunta.conserva);
  ASSERT_TRUE(Cierra_Como_Usuario(*abridor)) << a->abridor.toStdString() << " no muestra cómo cerrarla";
  Deja_Vigilar();
  EXPECT_EQ(Preguntas(), 1) << cerrando << " dijo: " << servicio->Mensajes().join(QStringLiteral(" / ")).toStdString();
  const QString cancelado = Sigue_Abierto(forma, editado);
  EXPECT_TRUE(cancelado.isEmpty()) << "Cancelar " << cerrando << ": " << cancelado.toStdString();
  EXPECT_TRUE(abridor && abridor->Cargada()) << "Cancelar " << cerrando << " la cerró";
  EXPECT_TRUE(Base_Guardada() == guardado) << "Cancelar " << cerrando << " guardó";
  if (!abridor || !abridor->Cargada()) return;

  servicio->OlvidaMensajes();
  servicio->Responde(pregunta.descarta);
  servicio->Responde(ui::vbNo);
  ASSERT_TRUE(Cierra_Como_Usuario(*abridor));
  Deja_Vigilar();
  EXPECT_TRUE(!forma || !forma->Cargada()) << "No " << cerrando << " dejó abierta " << nombre.toStdString()
                                           << "; dijo: " << servicio->Mensajes().join(QStringLiteral(" / ")).toStdString();
  EXPECT_TRUE(!abridor || !abridor->Cargada()) << "No " << cerrando << " la dejó abierta";
  EXPECT_TRUE(Base_Guardada() == guardado) << "No " << cerrando << " guardó la edición";
}

// "Salida" over an unsaved edit: Cancelar keeps everything; Sí keeps everything where the save stops at
// its checks (and No then ends the program without storing the edit), and otherwise ends it with the
// edit stored.
TEST_P(PreguntaAlCerrar, LaSalidaDelProgramaRespetaCancelarYUnGuardadoDetenido) {
  const auto [forma, guardado, editado, salta] = Abre_Con_Edicion(GetParam());
  if (!forma) GTEST_SKIP() << salta;

  Salida(false, pregunta.conserva);
  EXPECT_EQ(Preguntas(), 1);
  const QString cancelado = Sigue_Abierto(forma, editado);
  ASSERT_TRUE(cancelado.isEmpty()) << "Cancelar: " << cancelado.toStdString();
  EXPECT_TRUE(Base_Guardada() == guardado) << "Cancelar guardó";

  if (!pregunta.guarda) {
    // Nothing offers to save at the exit: letting the edit go ends the program with nothing stored.
    Salida(false, pregunta.descarta);
    EXPECT_EQ(servicio->Terminaciones(), 1) << "dejar la edición no terminó el programa";
    EXPECT_TRUE(!forma || !forma->Cargada());
    EXPECT_TRUE(Base_Guardada() == guardado) << "dejar la edición la guardó";
    return;
  }
  Salida(false, *pregunta.guarda);
  if (servicio->Terminaciones() == 0) {
    // The save stopped at its checks: everything stays, the edit unsaved, until No.
    const QString detenido = Sigue_Abierto(forma, Contenido(*forma));
    ASSERT_TRUE(detenido.isEmpty()) << "Sí detenido: " << detenido.toStdString();
    EXPECT_TRUE(forma->Cargada());
    Salida(false, pregunta.descarta);
    EXPECT_EQ(servicio->Terminaciones(), 1) << "No no terminó el programa";
    EXPECT_TRUE(!forma || !forma->Cargada());
    EXPECT_TRUE(Base_Guardada() == guardado) << "No guardó la edición";
  } else {
    EXPECT_EQ(servicio->Terminaciones(), 1);
    EXPECT_TRUE(!forma || !forma->Cargada());
    EXPECT_FALSE(Base_Guardada() == guardado) << "Sí terminó el programa sin guardar la edición";
  }
}

// Closing the main frame over an unsaved edit: Cancelar keeps everything, No ends the program without
// storing the edit.
TEST_P(PreguntaAlCerrar, CerrarElMarcoRespetaCancelarYNoTerminaSinGuardar) {
  const auto [forma, guardado, editado, salta] = Abre_Con_Edicion(GetParam());
  if (!forma) GTEST_SKIP() << salta;

  Salida(true, pregunta.conserva);
  const QString cancelado = Sigue_Abierto(forma, editado);
  ASSERT_TRUE(cancelado.isEmpty()) << "Cancelar: " << cancelado.toStdString();

  Salida(true, pregunta.descarta);
  EXPECT_EQ(Preguntas(), 2);
  EXPECT_EQ(servicio->Terminaciones(), 1) << "No no terminó el programa";
  EXPECT_TRUE(!forma || !forma->Cargada());
  EXPECT_TRUE(Base_Guardada() == guardado) << "No guardó la edición";
}

class SalidaConVariasVentanas : public PreguntaAlCerrar {};

// The exit asks every window before it closes any: with two windows holding unsaved edits, a No on
// the one asked first and a Cancelar on the second keep both open with their edits; No on both
// then ends the program, each window asked once, with nothing stored.
TEST_F(SalidaConVariasVentanas, UnCancelarEnLaSegundaDejaAbiertasAmbasConSusEdiciones) {
  const QStringList guardado = Base_Guardada();
  Edicion primera = Abre_Con_Edicion(QStringLiteral("frmSec1_2"));
  ASSERT_TRUE(primera.forma) << primera.salta;
  Edicion segunda;
  segunda.forma = Abre(QStringLiteral("frmSec3_1"));
  ASSERT_TRUE(segunda.forma && segunda.forma->Visible());
  ASSERT_FALSE(Edita(*segunda.forma).isEmpty());
  segunda.editado = Contenido(*segunda.forma);
  ASSERT_TRUE(primera.forma && primera.forma->Cargada());
  ASSERT_EQ(Contenido(*primera.forma), primera.editado) << "opening the second window changed the first";

  // The last window opened is asked first.
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbNo);
  Salida(false, ui::vbCancel);
  EXPECT_TRUE(pruebas::Hasta([&] { return Preguntas() >= 2; }));
  EXPECT_EQ(Preguntas(), 2);
  for (const Edicion* e : {&primera, &segunda}) {
    const QString abierta = Sigue_Abierto(e->forma, e->editado);
    EXPECT_TRUE(abierta.isEmpty()) << (e == &primera ? "first: " : "second: ") << abierta.toStdString();
  }
  EXPECT_TRUE(Base_Guardada() == guardado) << "the cancelled exit stored something";

  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbNo);
  Salida(false, ui::vbNo);
  EXPECT_TRUE(pruebas::Hasta([&] { return servicio->Terminaciones() == 1; })) << "No to both did not end";
  EXPECT_EQ(Preguntas(), 2) << "a window was asked twice";
  EXPECT_TRUE(!primera.forma || !primera.forma->Cargada());
  EXPECT_TRUE(!segunda.forma || !segunda.forma->Cargada());
  EXPECT_TRUE(Base_Guardada() == guardado) << "No stored an edit";
}

// Ctrl+F4 closes the one window in front of the frame, as its close box does, and only that one:
// over an unsaved edit it asks, Cancelar keeps it with the edit, Sí saves (and keeps it where the
// save stops at its checks), No closes it; every other window stays as it was, its opener with what
// it shows, the menu and the clock, and the key is not handled again by the window that comes in
// front. A pop-up editor laid inside its opener is part of that window: Ctrl+F4 closes the opener,
// asking as its close box does. A dialog of its own (a modal one, a window outside the frame) is
// not closed by it, nor is anything under it.
TEST_P(PreguntaAlCerrar, CtrlF4CierraSoloLaVentanaDelFrente) {
  const QString nombre = GetParam();
  pregunta = Pregunta_De(nombre);
  if (ProgramaEnVentanas::Formas_Fuera_Del_Marco().contains(nombre))
    GTEST_SKIP() << "no se abre dentro del marco";
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    ASSERT_TRUE(forma);
    const QString alFrente = Revisa_Al_Frente(*forma);
    ASSERT_TRUE(alFrente.isEmpty()) << alFrente.toStdString();
    // The frame's window that holds it: itself, or the opener it is laid over; none for a window of
    // its own.
    QPointer<ui::Forma> frente;
    for (QWidget* w = forma; w && !frente; w = w->parentWidget())
      if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) frente = qobject_cast<ui::Forma*>(sub->widget());
    // A pop-up editor laid over its opener's cell in the frame, outside every child window.
    if (!frente && !forma->isWindow())
      for (ui::Forma* a = forma->Abridor(); a && !frente; a = a->Abridor())
        if (a->SubVentana()) frente = a;
    const bool cierra = frente && !frente->SubVentana()->windowFlags().testFlag(Qt::FramelessWindowHint) &&
                        frente->SubVentana()->windowFlags().testFlag(Qt::WindowCloseButtonHint);
    // What goes with the window in front: the pop-ups it opened and those laid inside it; the
    // stored-waste window, closed any other way than by its own "Cerrar", leaves the section and
    // takes the warehouse window it hides while it is open.
    const auto se_va_con = [&](ui::Forma* f) {
      if (!frente) return f == forma.data();
      if (f == frente || frente->isAncestorOf(f)) return true;
      for (ui::Forma* a = f->Abridor(); a; a = a->Abridor())
        if (a == frente) return true;
      return frente->Name() == QLatin1String("frmSec4_3P2") && f->Name() == QLatin1String("frmSec4_3");
    };
    struct Otra {
      QPointer<ui::Forma> forma;
      QString nombre;
      QStringList contenido;
    };
    // The windows the user sees besides: a window's private dialogs, loaded but hidden until its
    // cells call them, go with it.
    const auto otras = [&] {
      QList<Otra> r;
      for (ui::Forma* f : ui::Forms::Todas())
        if (f != Marco() && f->Cargada() && f->Visible() && !se_va_con(f))
          r.append({f, f->Name(), Contenido(*f)});
      return r;
    };
    const auto revisa = [&](const QList<Otra>& antes, bool contenidos, const char* paso) {
      for (const Otra& o : antes) {
        const std::string otra = o.nombre.toStdString();
        EXPECT_TRUE(o.forma && o.forma->Cargada())
            << paso << ": Ctrl+F4 en " << nombre.toStdString() << " cerró también " << otra;
        if (contenidos && o.forma && o.forma->Cargada())
          EXPECT_TRUE(Contenido(*o.forma) == o.contenido)
              << paso << ": " << otra << " ya no muestra lo que mostraba";
      }
    };
    const auto ctrl_f4 = [&] {
      if (frente) {
        ui::Forma* activa = Marco()->ActiveForm();
        ASSERT_EQ(activa, frente.data())
            << "el hijo activo del marco es " << (activa ? activa->Name().toStdString() : "ninguno");
      }
      Tecla(Qt::Key_F4, Qt::ControlModifier);
      Deja_Vigilar();
    };
    const auto cerrada = [&] { return !frente || !frente->Cargada(); };

    const bool editada = Tiene_Guardar(*forma) && !Edita(*forma).isEmpty();
    if (editada) {
      const QStringList editado = Contenido(*forma);
      const QList<Otra> antes = otras();
      servicio->OlvidaMensajes();
      servicio->Responde(pregunta.conserva);
      ctrl_f4();
      EXPECT_EQ(Preguntas(), cierra ? 1 : 0) << nombre.toStdString();
      ASSERT_TRUE(forma && forma->Cargada()) << "Cancelar cerró la ventana";
      EXPECT_TRUE(Contenido(*forma) == editado) << "Cancelar no dejó la edición";
      revisa(antes, true, "Cancelar");
      if (cierra && pregunta.guarda) {
        const QList<Otra> antesSi = otras();
        servicio->OlvidaMensajes();
        servicio->Responde(*pregunta.guarda);
        ctrl_f4();
        EXPECT_EQ(Preguntas(), 1);
        // What a save writes may show in its opener: only that the others stay is checked.
        revisa(antesSi, false, "Sí");
        if (cerrada()) return;
      }
    }
    const QList<Otra> antes = otras();
    servicio->OlvidaMensajes();
    servicio->Responde(pregunta.descarta);
    ctrl_f4();
    EXPECT_LE(Preguntas(), 1);
    if (cierra)
      EXPECT_TRUE(cerrada()) << "Ctrl+F4 no cerró " << frente->Name().toStdString();
    else
      EXPECT_TRUE(forma && forma->Cargada()) << "Ctrl+F4 cerró " << nombre.toStdString()
                                             << ", que no es una ventana del marco con cuadro de cierre";
    revisa(antes, true, editada ? "No" : "sin edición");
    // A dialog open only within the steps that opened it ends here, its edits dropped.
    if (const Apertura* a = Apertura_De(nombre); a && a->modal && forma && forma->Cargada()) {
      servicio->Responde(ui::vbNo);
      forma->Unload();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, PreguntaAlCerrar, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
INSTANTIATE_TEST_SUITE_P(Registro, CierreDelAbridor, ::testing::ValuesIn(CierreDelAbridor::Ventanas()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
