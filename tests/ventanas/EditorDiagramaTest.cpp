// The process diagram editor in real windows: blocks drawn and named with the mouse and the keys,
// through the window system's input path, with the properties dialog shown for real.
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <vector>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

// Failure messages show points and rectangles as such.
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << "x" << r.height() << ')';
}

namespace zqv::pruebas {
namespace {

class EditorDiagramaEnVentanas : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    editor = qobject_cast<sec1::frmSec1_1*>(Abre(QStringLiteral("frmSec1_1")));
    ASSERT_TRUE(editor);
    ASSERT_EQ(Revisa_Al_Frente(*editor), QString());
  }
  void TearDown() override {
    // Nothing drawn here is meant to be kept: the editor unloads without asking.
    if (editor) editor->AddFlow1->SetChanged(false);
    ProgramaEnVentanas::TearDown();
  }

  QWidget* Lienzo() const { return editor->AddFlow1->viewport(); }
  QWidget* Ventana() const { return Lienzo()->window(); }
  QPoint EnVentana(const QPoint& p) const { return Lienzo()->mapTo(Lienzo()->window(), p); }

  // A block drawn with the block tool: a drag from `desde` to `hasta`, in canvas pixels.
  void Dibuja_Bloque(const QPoint& desde, const QPoint& hasta) {
    Clic(editor->optControl[0]);
    real::Arrastra(Lienzo(), desde, hasta);
  }

  // The process boxes of the drawing.
  std::vector<diagrama::Nodo*> Cajas() const {
    std::vector<diagrama::Nodo*> r;
    auto& d = editor->AddFlow1->Modelo();
    for (int i = 1; i <= d.Count(); ++i)
      if (d.Node(i).tag == QLatin1String("Proceso")) r.push_back(&d.Node(i));
    return r;
  }

  // Where every node of the drawing lies.
  std::vector<QPointF> Posiciones() const {
    std::vector<QPointF> r;
    auto& d = editor->AddFlow1->Modelo();
    for (int i = 1; i <= d.Count(); ++i) r.emplace_back(d.Node(i).left, d.Node(i).top);
    return r;
  }

  // A point of the canvas over the middle of `caja`.
  QPoint Sobre(const diagrama::Nodo& caja) const {
    return editor->AddFlow1->mapFromScene(QPointF(caja.left + caja.width / 2, caja.top + caja.height / 2));
  }

  QPointer<sec1::frmSec1_1> editor;
};

TEST_F(EditorDiagramaEnVentanas, NombrarUnBloqueNoLoMueveNiCuentaUnCambio) {
  Dibuja_Bloque({40, 40}, {160, 120});
  Dibuja_Bloque({260, 40}, {380, 120});
  ASSERT_EQ(Cajas().size(), 2u);
  // Drawing ends; the editor's drawing has been kept so far.
  Tecla(Qt::Key_Escape);
  editor->AddFlow1->SetChanged(false);
  const std::vector<QPointF> antes = Posiciones();
  const QPoint punto = Sobre(*Cajas()[0]);

  // A double click on the first block: the properties dialog comes up on its second press and
  // takes its release, as it does for a user.
  bool dialogoAbierto = false;
  servicio->AlMostrarModal([&](ui::Forma& dialogo) {
    dialogoAbierto = QApplication::activeModalWidget() == dialogo.window();
    real::Suelta_Boton();
  });
  real::Doble_Clic(Lienzo(), punto);
  servicio->AlMostrarModal(nullptr);
  ASSERT_TRUE(editor);
  EXPECT_TRUE(dialogoAbierto) << "la doble pulsación no abrió las propiedades";
  EXPECT_FALSE(QApplication::activeModalWidget());

  // The pointer crosses the canvas with no button held, over the other block.
  for (int paso = 1; paso <= 6; ++paso) real::Mueve(Lienzo(), punto + QPoint(40 * paso, 0));
  EXPECT_EQ(Posiciones(), antes);
  EXPECT_FALSE(editor->AddFlow1->Changed());
  // The next click lands where it lands; nothing is dropped.
  real::Clic(Lienzo(), punto + QPoint(240, 0));
  EXPECT_EQ(Posiciones(), antes);
}

TEST_F(EditorDiagramaEnVentanas, UnBloqueNuevoMuestraSuPropioNombreYNumeroVacios) {
  Dibuja_Bloque({40, 40}, {160, 120});
  ASSERT_EQ(Cajas().size(), 1u);
  Clic(editor->txtNombre);
  Escribe(QStringLiteral("FUNDICION"));
  Clic(editor->txtNumero);
  Escribe(QStringLiteral("1"));
  ASSERT_EQ(Cajas()[0]->text, QStringLiteral("FUNDICION"));

  Dibuja_Bloque({260, 40}, {380, 120});
  ASSERT_EQ(Cajas().size(), 2u);
  EXPECT_EQ(editor->txtNombre->Text(), QString());
  EXPECT_EQ(editor->txtNumero->Text(), QString());
  Clic(editor->txtNombre);
  Escribe(QStringLiteral("HORNO"));
  EXPECT_EQ(Cajas()[0]->text, QStringLiteral("FUNDICION"));
  EXPECT_EQ(Cajas()[1]->text, QStringLiteral("HORNO"));
}

// Presses, drags and releases of every tool near the canvas's edges and past them, over the
// section menu, the clock's commands, the logo window and out of the frame: the drawing keeps to
// the canvas and nothing outside the editor hears the mouse.
TEST_F(EditorDiagramaEnVentanas, UnaTormentaDeArrastresNoSaleDelEditor) {
  Dibuja_Bloque({40, 40}, {160, 120});
  Dibuja_Bloque({260, 40}, {380, 120});
  Dibuja_Bloque({160, 200}, {280, 280});
  ASSERT_EQ(Cajas().size(), 3u);
  ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"));
  ui::Forma* reloj = ui::Forms::Busca(QStringLiteral("frmReloj"));
  ui::Forma* fondo = ui::Forms::Busca(QStringLiteral("frmFondo"));
  ASSERT_TRUE(menu && reloj && fondo);
  servicio->OlvidaMensajes();

  sec1::LienzoDiagrama& lienzo = *editor->AddFlow1;
  QWidget* vista = Lienzo();
  const QRect marco = Marco()->geometry();
  const QRect ventanaEditor = editor->Ventana()->geometry();
  const QPoint barras(lienzo.horizontalScrollBar()->value(), lienzo.verticalScrollBar()->value());
  const QPoint barrasMarco(Marco()->Area()->horizontalScrollBar()->value(),
                           Marco()->Area()->verticalScrollBar()->value());

  // Where drags start: the corners of the drawing as the editor shows it and the middles of its
  // edges, a pixel inside, and three pixels past the canvas's right and bottom edges (past its
  // scroll bars), taken anew before each drag: a scroll bar that comes with a larger drawing
  // narrows the view.
  const auto bordes = [&] {
    const QRect enEditor(vista->mapFrom(editor, QPoint(0, 0)), editor->size());
    const QRect v = vista->rect() & enEditor;
    const QRect l = QRect(vista->mapFrom(&lienzo, QPoint(0, 0)), lienzo.size()) & enEditor;
    const int w = v.right(), h = v.bottom();
    return std::vector<QPoint>{
        {1, 1},         {w - 1, 1}, {1, h - 1},     {w - 1, h - 1},         {w / 2, 1},
        {w / 2, h - 1}, {1, h / 2}, {w - 1, h / 2}, {l.right() + 3, h / 2}, {w / 2, l.bottom() + 3}};
  };
  const int w = vista->width(), h = vista->height();
  // Where they end, in the window's terms: inside the canvas, past its edges, over the menu, the
  // clock's first command, the logo window, and out of the frame. Targets past the top-left come
  // first, so the pointer drags the blocks there before anywhere else.
  const auto en = [&](QWidget* w, const QPoint& p) { return w->mapTo(w->window(), p); };
  QWidget* comando = reloj->findChild<QWidget*>(QStringLiteral("imgComando"));
  const std::vector<QPoint> hasta = {
      EnVentana({-3, -3}),
      EnVentana({w / 3, h / 3}),
      EnVentana({w + 3, h / 2}),
      EnVentana({w / 2, h + 3}),
      en(menu, menu->rect().center()),
      en(comando ? comando : reloj, (comando ? comando : reloj)->rect().center()),
      en(fondo, fondo->rect().center()),
      QPoint(Marco()->width() + 40, Marco()->height() / 2),
      QPoint(-40, Marco()->height() + 40),
  };

  int arrastres = 0;
  for (int herramienta = -1; herramienta < 3; ++herramienta) {
    // -1: no tool, the pointer moves blocks.
    if (herramienta < 0)
      Tecla(Qt::Key_Escape);
    else
      Clic(editor->optControl[size_t(herramienta)]);
    for (const QPoint& a : hasta) {
      // The first three blocks where they lie now, those in sight: each drag from one may have
      // moved it.
      std::vector<QPoint> desde = bordes();
      const std::vector<diagrama::Nodo*> cajas = Cajas();
      for (size_t i = 0; i < std::min<size_t>(3, cajas.size()); ++i)
        if (vista->rect().contains(Sobre(*cajas[i]))) desde.push_back(Sobre(*cajas[i]));
      for (size_t k = 0; k < desde.size(); ++k) {
        const QPoint d = k < 10 ? bordes()[k] : desde[k];
        real::Arrastra(Ventana(), EnVentana(d), a);
        ++arrastres;
        ASSERT_TRUE(editor) << "el editor se cerró";
        const std::string donde = QStringLiteral("herramienta %1, de (%2,%3) a (%4,%5)")
                                      .arg(herramienta)
                                      .arg(d.x())
                                      .arg(d.y())
                                      .arg(a.x())
                                      .arg(a.y())
                                      .toStdString();
        ASSERT_EQ(servicio->Mensajes(), QStringList()) << donde;
        ASSERT_EQ(Revisa_Al_Frente(*editor), QString()) << donde;
        ASSERT_EQ(Marco()->geometry(), marco) << donde;
        ASSERT_EQ(editor->Ventana()->geometry(), ventanaEditor) << donde;
        ASSERT_EQ(QPoint(Marco()->Area()->horizontalScrollBar()->value(),
                         Marco()->Area()->verticalScrollBar()->value()),
                  barrasMarco)
            << donde;
        ASSERT_EQ(QPoint(lienzo.horizontalScrollBar()->value(), lienzo.verticalScrollBar()->value()), barras)
            << donde;
        // Nothing drawn or moved lies where the canvas would have to scroll back to show it.
        for (int i = 1; i <= lienzo.Modelo().Count(); ++i) {
          const diagrama::Nodo& n = lienzo.Modelo().Node(i);
          ASSERT_TRUE(n.left >= 0 && n.top >= 0)
              << donde << ": un nodo quedó en (" << n.left << ", " << n.top << ")";
        }
      }
    }
  }
  EXPECT_GE(arrastres, 4 * int(bordes().size() * hasta.size()));
  Foto(QStringLiteral("diagrama_tormenta"));
}

// With the block tool, a click or a double click draws nothing: on the empty canvas and on a
// block (whose properties the double click opens) no node of no size is left behind.
TEST_F(EditorDiagramaEnVentanas, UnaDoblePulsacionConLaHerramientaBloqueNoDejaNodosSinTamano) {
  Dibuja_Bloque({40, 40}, {160, 120});
  ASSERT_EQ(Cajas().size(), 1u);
  const int nodos = editor->AddFlow1->Modelo().Count();
  Clic(editor->optControl[0]);
  for (const QPoint& punto : {QPoint(300, 250), Sobre(*Cajas()[0])}) {
    // The properties dialog the double click on a block opens takes the release, and the service
    // closes it.
    servicio->AlMostrarModal([](ui::Forma&) { real::Suelta_Boton(); });
    real::Doble_Clic(Lienzo(), punto);
    servicio->AlMostrarModal(nullptr);
    ASSERT_TRUE(Hasta([] { return !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(editor);
    auto& d = editor->AddFlow1->Modelo();
    EXPECT_EQ(d.Count(), nodos) << punto.x() << "," << punto.y();
    for (int i = 1; i <= d.Count(); ++i)
      EXPECT_FALSE(d.Node(i).tag.isEmpty() && !d.Node(i).hidden) << "nodo " << i << " sin etiqueta";
  }
  Foto(QStringLiteral("diagrama_doble_bloque"));
}

// The number of a process, typed with real keys: a second point, or one before any figure, is
// refused where it is typed with its reason, and the number typed so far stays; the box emptied
// itself and kept what was typed after.
TEST_F(EditorDiagramaEnVentanas, UnPuntoDeMasEnElNumeroSeRechazaSinVaciarlo) {
  Dibuja_Bloque({40, 40}, {160, 120});
  ASSERT_EQ(Cajas().size(), 1u);
  Tecla(Qt::Key_Escape);
  real::Clic(Lienzo(), Sobre(*Cajas()[0]));
  auto& d = editor->AddFlow1->Modelo();
  const int b = d.Index(Cajas()[0]);
  const struct {
    const char* teclas;
    const char* queda;
    const char* mensaje;
  } casos[] = {{"1..2", "1.2", "La cantidad ya tiene un punto decimal."},
               {".5", "5", "debe empezar con una cifra"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.teclas);
    Clic(editor->txtNumero);
    editor->txtNumero->SetText(QString());
    const qsizetype mensajes = servicio->Mensajes().size();
    Escribe(QString::fromUtf8(c.teclas));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->txtNumero->Text(), QString::fromUtf8(c.queda));
    EXPECT_EQ(d.Node(b + diagrama::kDesplazamientoEtiqueta).text, QString::fromUtf8(c.queda));
    EXPECT_TRUE(servicio->Mensajes().mid(mensajes).join(u'|').contains(QString::fromUtf8(c.mensaje)))
        << servicio->Mensajes().mid(mensajes).join(u'|').toStdString();
  }
}

// A connector's name, typed into its box with real keys: each key the box refuses is told, and it
// takes nine characters at most, saying so at the tenth; the name is what the box showed. It took
// any character and was cut to nine afterwards, without a word. Escape leaves the name as it was.
TEST_F(EditorDiagramaEnVentanas, ElNombreDeUnConectorSeTecleaConSuFiltroYSuLargo) {
  auto& d = editor->AddFlow1->Modelo();
  const int c = diagrama::Agrega_Conector(d, 3000, 1500, true);
  editor->AddFlow1->Refresca();
  Tecla(Qt::Key_Escape);
  const QPoint punto = Sobre(d.Node(c));
  QString mostrado;
  bool abierta = false;
  servicio->AlMostrarEntrada([&](QDialog& dialogo) {
    real::Suelta_Boton();
    abierta = true;
    // The box holds the name, selected: what is typed replaces it.
    Escribe(QString::fromUtf8("→'%<ü"));
    Escribe(QStringLiteral("ABCDEFGHIJK"));
    if (auto* campo = dialogo.findChild<ui::TextBox*>()) mostrado = campo->Text();
    Tecla(Qt::Key_Return);
  });
  const qsizetype mensajes = servicio->Mensajes().size();
  real::Doble_Clic(Lienzo(), punto);
  servicio->AlMostrarEntrada(nullptr);
  ASSERT_TRUE(editor);
  ASSERT_TRUE(abierta) << "la doble pulsación no abrió el nombre del conector";
  EXPECT_EQ(mostrado, QString::fromUtf8("üABCDEFGH"));
  EXPECT_EQ(d.Node(c).text, QString::fromUtf8("üABCDEFGH"));
  const QString dichos = servicio->Mensajes().mid(mensajes).join(u'|');
  for (const char* parte : {"\"→\"", "\"'\" no se admite", "\"%\" no se admite", "\"<\" no se admite",
                            "Este campo admite a lo más 9 caracteres."})
    EXPECT_TRUE(dichos.contains(QString::fromUtf8(parte))) << parte << " en " << dichos.toStdString();
  EXPECT_EQ(servicio->Mensajes().mid(mensajes).count(QStringLiteral("Este campo admite a lo más 9 caracteres.")), 3);

  servicio->AlMostrarEntrada([&](QDialog&) {
    real::Suelta_Boton();
    Escribe(QStringLiteral("OTRO"));
    Tecla(Qt::Key_Escape);
  });
  real::Doble_Clic(Lienzo(), punto);
  servicio->AlMostrarEntrada(nullptr);
  ASSERT_TRUE(editor);
  EXPECT_EQ(d.Node(c).text, QString::fromUtf8("üABCDEFGH"));
}

}  // namespace
}  // namespace zqv::pruebas
