#pragma once
// A fixture over `Base` with one of the table forms opened by its name, as the section menu opens
// it, and the scripted UI service in place; the form is unloaded and its name forgotten
// afterwards, so that the next case registers the forms afresh.
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "sections/sec4/tabla43/RegistroTabla43.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec4 {

template <class Forma, class Base = pruebas::BaseAbierta>
class TablaAbierta : public Base {
 protected:
  explicit TablaAbierta(QString nombre) : nombre_(std::move(nombre)) {}

  void SetUp() override {
    Base::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    Registra_Formas_Tabla43();
    forma = qobject_cast<Forma*>(core::Abre_Forma(nombre_));
    ASSERT_TRUE(forma);
    grid = forma->mshGrid;
  }
  void TearDown() override {
    if (forma) forma->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::Registra_Forma(nombre_, {});
    Base::TearDown();
  }

  pruebas::ServicioUIGuionado ui_;
  QPointer<Forma> forma;
  ui::FlexGrid* grid = nullptr;

 private:
  QString nombre_;
};

}  // namespace zqv::sec4
