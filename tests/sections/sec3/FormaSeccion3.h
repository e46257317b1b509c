#pragma once
// A fixture over the table tests' database that holds one window of the section, unloading it
// afterwards; messages its unload may still raise are let through, as a user would answer them.
#include <memory>

#include "tests/sections/sec1/tablas/TablasPrueba.h"

namespace zqv::pruebas {

template <class Forma>
class FormaSeccion3 : public Tablas {
 protected:
  void TearDown() override {
    if (forma && forma->Cargada()) {
      servicio.ToleraMensajes(true);
      // Edits a test leaves behind are dropped when its window closes.
      servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
      forma->Unload();
    }
    forma.reset();
    Tablas::TearDown();
  }

  std::unique_ptr<Forma> forma;
};

}  // namespace zqv::pruebas
