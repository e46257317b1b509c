#pragma once
// The fields of the service's answer that the program reads, in the order the answer gives them.
#include <QStringList>

#include "webservice/RespuestaServicio.h"

namespace zqv::pruebas {

inline QStringList Campos(const servicioweb::st1rvicioZQV& r) {
  return {r.gxTv_SdtServicioZQV_Nra, r.gxTv_SdtServicioZQV_Clavesis, r.gxTv_SdtServicioZQV_Correcto,
          r.gxTv_SdtServicioZQV_Mensaje, r.gxTv_SdtServicioZQV_Ca};
}

}  // namespace zqv::pruebas
