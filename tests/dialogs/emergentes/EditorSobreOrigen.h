#pragma once
// What the editor tests share: an activity watch the test moves by hand, and a fixture over the
// program's database that holds an opener window, its grid and the editor opened on it, and
// unloads them all afterwards.
#include <QCoreApplication>
#include <QPointer>

#include "dialogs/emergentes/VigiaActividad.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

// In place for its lifetime: the active window is whichever the test says.
class VigiaGuionada : public emergentes::VigiaActividad {
 public:
  VigiaGuionada() : previa_(Instala(this)) {}
  ~VigiaGuionada() override { Instala(previa_); }
  QWidget* VentanaActiva() const override { return activa; }
  QWidget* activa = nullptr;

 private:
  VigiaActividad* previa_;
};

// The fixture builds `origen` and `grid` itself; a test opens `editor` on them.
template <class Editor>
class EditorSobreOrigen : public BaseAbierta {
 protected:
  void TearDown() override {
    Cierra_Origen();
    BaseAbierta::TearDown();
  }
  // The editor and its opener unloaded and gone, so that a case can open another opener.
  void Cierra_Origen() {
    if (editor) editor->Done();
    if (origen) origen->Unload();
    delete origen;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  ServicioUIGuionado servicio;
  VigiaGuionada vigia;
  QPointer<ui::Forma> origen;
  ui::FlexGrid* grid = nullptr;
  QPointer<Editor> editor;
};

}  // namespace zqv::pruebas
