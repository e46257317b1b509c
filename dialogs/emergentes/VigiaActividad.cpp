/*
 * Answers which window or pop-up editor has the user's attention from the application's active
 * window and focus, through one program-wide watch that can be replaced.
 */
#include "dialogs/emergentes/VigiaActividad.h"

#include <QApplication>
#include <QWidget>

namespace zqv::emergentes {

namespace {

constexpr const char* kPropiedadEmergente = "zqvEditorEmergente";

class VigiaQt : public VigiaActividad {
 public:
  QWidget* VentanaActiva() const override {
    QWidget* ventana = QApplication::activeWindow();
    if (!ventana) return nullptr;
    // Walking up from the focused widget makes the innermost marked editor win; the window itself
    // is the answer when no ancestor below it is marked.
    for (QWidget* w = ventana->focusWidget(); w && w != ventana; w = w->parentWidget())
      if (w->property(kPropiedadEmergente).toBool()) return w;
    return ventana;
  }
};

VigiaActividad* g_instalada = nullptr;

}  // namespace

VigiaActividad::~VigiaActividad() = default;

bool VigiaActividad::Hay_Ventana_Encima() const {
  return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

VigiaActividad& VigiaActividad::Actual() {
  static VigiaQt porDefecto;
  return g_instalada ? *g_instalada : porDefecto;
}

VigiaActividad* VigiaActividad::Instala(VigiaActividad* vigia) {
  VigiaActividad* previa = g_instalada;
  // Only the pointer is kept and nothing is deleted here, so the caller must keep an installed
  // watch alive until it is replaced.
  g_instalada = vigia;
  return previa;
}

void Marca_Como_Emergente(QWidget& editor) { editor.setProperty(kPropiedadEmergente, true); }

}  // namespace zqv::emergentes
