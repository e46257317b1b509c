// The process diagram editor in real windows: blocks drawn and named with the mouse and the keys,
// through the window system's input path, with the properties dialog shown for real.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <vector>

#include "platform/ui/Botones.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

// Failure messages show points as points.
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }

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
  QWindow* Ventana() const { return Lienzo()->window()->windowHandle(); }
  QPoint EnVentana(const QPoint& p) const { return Lienzo()->mapTo(Lienzo()->window(), p); }

  // A block drawn with the block tool: a drag from `desde` to `hasta`, in canvas pixels.
  void Dibuja_Bloque(const QPoint& desde, const QPoint& hasta) {
    Clic(editor->optControl[0]);
    QTest::mousePress(Ventana(), Qt::LeftButton, Qt::NoModifier, EnVentana(desde));
    for (int paso = 1; paso <= 4; ++paso)
      QTest::mouseMove(Ventana(), EnVentana(desde + (hasta - desde) * paso / 4));
    QTest::mouseRelease(Ventana(), Qt::LeftButton, Qt::NoModifier, EnVentana(hasta));
    Sincroniza();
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

  // One press or release of the left button, at once after the one before, so that two presses
  // make a double click as the window system reports it.
  static void Raton(QWindow* ventana, const QPoint& punto, QEvent::Type tipo) {
    const bool pulsa = tipo == QEvent::MouseButtonPress;
    QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, pulsa);
    qt_handleMouseEvent(ventana, punto, ventana->mapToGlobal(QPointF(punto)),
                        pulsa ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(), Qt::LeftButton, tipo,
                        Qt::NoModifier, int(++QTest::lastMouseTimestamp));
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
  const QPoint punto = EnVentana(Sobre(*Cajas()[0]));

  // A double click on the first block: the properties dialog comes up on its second press and
  // takes its release, as it does for a user.
  bool dialogoAbierto = false;
  servicio->AlMostrarModal([&](ui::Forma& dialogo) {
    dialogoAbierto = QApplication::activeModalWidget() == dialogo.window();
    if (dialogo.window()->windowHandle())
      Raton(dialogo.window()->windowHandle(), QPoint(5, 5), QEvent::MouseButtonRelease);
  });
  Raton(Ventana(), punto, QEvent::MouseButtonPress);
  Raton(Ventana(), punto, QEvent::MouseButtonRelease);
  Raton(Ventana(), punto, QEvent::MouseButtonPress);
  QTest::lastMouseTimestamp += 1000;
  Sincroniza();
  servicio->AlMostrarModal(nullptr);
  ASSERT_TRUE(editor);
  EXPECT_TRUE(dialogoAbierto) << "la doble pulsación no abrió las propiedades";
  EXPECT_FALSE(QApplication::activeModalWidget());

  // The pointer crosses the canvas with no button held, over the other block.
  for (int paso = 1; paso <= 6; ++paso) QTest::mouseMove(Ventana(), punto + QPoint(40 * paso, 0));
  Sincroniza();
  EXPECT_EQ(Posiciones(), antes);
  EXPECT_FALSE(editor->AddFlow1->Changed());
  // The next click lands where it lands; nothing is dropped.
  QTest::mouseClick(Ventana(), Qt::LeftButton, Qt::NoModifier, punto + QPoint(240, 0));
  Sincroniza();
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

}  // namespace
}  // namespace zqv::pruebas
