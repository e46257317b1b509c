/*
 * Two of the grid's hooks, writing the ticked list into the cell and stepping to the next column,
 * act only when the caller is frmSec4_3_Fix; with another caller both do nothing.
 */
#include "dialogs/frmListaGrid1.h"

#include "core/FiltrosTeclado.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/FlexGrid.h"

namespace zqv::dialogos {

namespace {
bool Es_Tabla43(const QString& forma) { return forma == QLatin1String("frmSec4_3_Fix"); }
}  // namespace

frmListaGrid1::frmListaGrid1(OrigenLista& origen)
    : ListaGridMetodos(QStringLiteral("frmListaGrid1"), origen) {}

int frmListaGrid1::Filtra_Descripcion(int KeyAscii) const { return core::Filtra_Caracter(KeyAscii, 4); }

void frmListaGrid1::Escribe_Lista(const QString& lista) {
  if (Es_Tabla43(sFormaOrigen)) Escribe_Valor(lista);
}

void frmListaGrid1::Avanza() {
  if (Es_Tabla43(sFormaOrigen)) Avanza_Columna();
}

}  // namespace zqv::dialogos
