/*
 * Fills the pop-up editor of the modality table with the panel that suits the cell's column: an
 * identification of the generator, or a name with an authorisation number. The base class is given
 * the kinds of identification once, at construction, and Abre_Panel picks the panel and the box
 * that takes the focus.
 */
#include "sections/sec4/tabla43/frmTabla4_3Pop.h"

#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"

namespace zqv::sec4 {

frmTabla4_3Pop::frmTabla4_3Pop()
    : EmergenteTabla(
          QStringLiteral("frmTabla4_3Pop"),
          {{QStringLiteral("NRG"), QString::fromUtf8("Número de Registro como Generador"), 30},
           {QStringLiteral("NRA"), QString::fromUtf8("Número de Registro Ambiental"), 12},
           {QStringLiteral("RUPA"), QString::fromUtf8("Registro Único de Personas Acreditadas"), 30}},
          4575, 2295, QStringLiteral("btnSalir2")) {}

// Returns true when the column has a panel, and sets foco only then. For any other column foco
// stays as the caller left it.
bool frmTabla4_3Pop::Abre_Panel(int columna, QWidget*& foco) {
  if (columna == 2) {
    Abre_Identificacion();
    foco = txtTipoID[0];
    return true;
  }
  if (columna == 14) {
    Abre_Nombre_Numero(
        {QStringLiteral("Nombre del transportista"),
         QString::fromUtf8("Número de autorización del transportista"),
         QString::fromUtf8("Nombre y número de autorización del transportista"),
         QString::fromUtf8(
             "Si el prestador de servicios que reporta es un centro de acopio, deberá indicar los "
             "datos del transportista por medio del cual recibe los residuos peligrosos; en el caso "
             "de que el prestador de servicios que reporte sea un destino final, deberá indicar los "
             "datos del transportista del cual recibió los residuos."),
         ui::RGB(255, 223, 253)});
    foco = txtNAut[0];
    return true;
  }
  // Same panel as column 14, with other texts and another colour, so the focus goes to the same
  // box.
  if (columna == 18) {
    Abre_Nombre_Numero(
        {QStringLiteral("Nombre de la empresa de destino final"),
         QString::fromUtf8("Número de autorización de la empresa de destino final"),
         QString::fromUtf8("Nombre y número de autorización de la empresa de destino final"),
         QString::fromUtf8(
             "Anote el nombre y número de autorización del prestador del servicio de destino final."),
         ui::RGB(224, 237, 248)});
    foco = txtNAut[0];
    return true;
  }
  return false;
}

}  // namespace zqv::sec4
