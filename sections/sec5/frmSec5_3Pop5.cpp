/*
 * Ties the shared method grid to this table: typed texts pass filter set 6, and each new list goes
 * straight into the caller's cell, limited to kLargoMetodos.
 */
#include "sections/sec5/frmSec5_3Pop5.h"

#include "core/FiltrosTeclado.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/FlexGrid.h"
#include "sections/sec5/datos/CeldasTabla53.h"

namespace zqv::sec5 {

int frmSec5_3Pop5::Filtra_Descripcion(int KeyAscii) const { return core::Filtra_Caracter(KeyAscii, 6); }

void frmSec5_3Pop5::Escribe_Lista(const QString& lista) { origen_.Grid().SetText(lista); }

void frmSec5_3Pop5::Avanza() { Avanza_Columna(); }

int frmSec5_3Pop5::Largo_Maximo_Celda() const { return kLargoMetodos; }

}  // namespace zqv::sec5
