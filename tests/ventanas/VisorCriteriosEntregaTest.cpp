// The criteria viewer opened from the printing and delivery window, in real windows: it opens
// whole on the screen and leaves the delivery window's commands in sight and within reach.
#include <QApplication>
#include <QPointer>
#include <QScreen>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "report/ui/fmeReporteOficioWord.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

TEST_F(ProgramaEnVentanas, ElVisorDeCriteriosNoCubreLosComandosDeLaEntrega) {
  Marco()->Hide();
  QPointer<report::fmeReporteOficioWord> entrega =
      qobject_cast<report::fmeReporteOficioWord*>(Abre(QStringLiteral("fmeReporteOficioWord")));
  ASSERT_TRUE(entrega && entrega->Visible());
  Clic(entrega->chkRepCrit);
  QPointer<ui::Forma> visor = ui::Forms::Busca(QStringLiteral("frmChkCrit"));
  ASSERT_TRUE(visor && visor->Visible()) << "la casilla no abrió el visor";
  Foto(QStringLiteral("visor_criterios"));
  const QRect ventanaVisor = visor->frameGeometry();
  ASSERT_TRUE(entrega->screen());
  EXPECT_TRUE(entrega->screen()->availableGeometry().contains(ventanaVisor));
  for (ui::Image* comando : entrega->imgComando) {
    ASSERT_TRUE(comando && comando->isVisible());
    const QRect r = Global(*comando);
    EXPECT_FALSE(ventanaVisor.intersects(r))
        << comando->objectName().toStdString() << " (" << r.x() << "," << r.y() << " " << r.width() << "×"
        << r.height() << ") queda bajo el visor (" << ventanaVisor.x() << "," << ventanaVisor.y() << " "
        << ventanaVisor.width() << "×" << ventanaVisor.height() << ")";
    // What the user sees at the command is the command.
    QWidget* alCentro = QApplication::widgetAt(r.center());
    EXPECT_TRUE(alCentro == comando) << comando->objectName().toStdString() << ": se ve "
                                     << (alCentro ? alCentro->objectName().toStdString() : "nada");
  }
  // The commands answer a click with the viewer open: "Cerrar" closes the delivery window.
  Clic(entrega->imgComando[2]);
  Hasta([&] { return !(entrega && entrega->Cargada()); });
  EXPECT_FALSE(entrega && entrega->Cargada());
}

}  // namespace
}  // namespace zqv::pruebas
