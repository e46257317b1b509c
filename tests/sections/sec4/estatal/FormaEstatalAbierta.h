#pragma once
// A fixture over `Base` for one of the state forms, opened by its name as the section menu opens
// it, with the scripted UI service in place. Its folder's forms are registered before each case;
// afterwards the form is unloaded and the names given forgotten.
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec4 {

template <class Forma, class Base = pruebas::BaseAbierta>
class FormaEstatalAbierta : public Base {
 protected:
  FormaEstatalAbierta(QString nombre, void (*registra)(), QStringList olvida = {})
      : nombre_(std::move(nombre)), registra_(registra), olvida_(std::move(olvida)) {}

  void SetUp() override {
    Base::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    registra_();
  }
  void Abre() {
    forma = qobject_cast<Forma*>(core::Abre_Forma(nombre_));
    ASSERT_TRUE(forma);
    grid = forma->mshGrid;
  }
  void Cierra() {
    if (forma) forma->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void TearDown() override {
    // Edits a case leaves on screen are dropped with the form, which the next case opens anew.
    ui_.ToleraMensajes(true);
    ui_.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    Cierra();
    for (const QString& nombre : olvida_) core::Registra_Forma(nombre, {});
    Base::TearDown();
  }

  pruebas::ServicioUIGuionado ui_;
  QPointer<Forma> forma;
  ui::FlexGrid* grid = nullptr;

 private:
  QString nombre_;
  void (*registra_)();
  QStringList olvida_;
};

}  // namespace zqv::sec4
