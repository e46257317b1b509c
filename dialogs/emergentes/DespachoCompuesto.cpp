/*
 * Decides from a constant table and from form names how the composite editor opens. Fila_Compuesta
 * finds the panel row by entry point, opener and column, while the pair, the key filter and the
 * grid's reactions are looked up by opener name without the column. Nothing here changes after it
 * is built, but the same openers appear in several functions, so a new opener has to be considered
 * in each.
 */
#include "dialogs/emergentes/DespachoCompuesto.h"

#include "dialogs/emergentes/TextoCompuesto.h"

namespace zqv::emergentes {
namespace {

const QString kBEsta = QStringLiteral("frmSec4_1BEsta");
const QString kBEsta2 = QStringLiteral("frmSec4_1BEsta2");
const QString kBEsta5 = QStringLiteral("frmSec4_1BEsta5");
const QString kBEsta52 = QStringLiteral("frmSec4_1BEsta52");
const QString kBEsta6 = QStringLiteral("frmSec4_1BEsta6");
const QString kBEsta62 = QStringLiteral("frmSec4_1BEsta62");

using E = EntradaCompuesta;
using P = PanelCompuesto;
using L = LectorNombre;
using T = TitulosNombre;

}  // namespace

const QList<FilaCompuesta>& Filas_Compuestas() {
  // Built on the first call and kept for the whole run, so the row addresses Fila_Compuesta
  // returns stay valid and the caller must not delete them.
  static const QList<FilaCompuesta> filas = {
      {E::PopupNow, {}, {2, 3, 4}, P::Transferencia},
      {E::PopupNow, {}, {6}, P::Nombre, L::Ubicacion, 6},
      {E::PopupNow2, kBEsta2, {2, 3}, P::Cantidades},
      {E::PopupNow2, kBEsta2, {4, 5}, P::Nombre, L::Direccion},
      {E::PopupNow2, kBEsta6, {2, 3}, P::Cantidades},
      {E::PopupNow2, kBEsta6, {4, 5}, P::Nombre, L::Autorizacion, 0, T::Autorizacion},
      {E::PopupNow2, kBEsta6, {6}, P::Domicilio},
      {E::PopupNow3, kBEsta5, {5, 6}, P::Nombre, L::Autorizacion, -1, T::Autorizacion},
      {E::PopupNow3, kBEsta5, {7}, P::Domicilio},
      {E::PopupNow3, kBEsta62, {3, 4}, P::Nombre, L::Autorizacion, 0, T::Autorizacion, true},
      {E::PopupNow3, kBEsta62, {5}, P::Domicilio},
      {E::PopupNow52, {}, {3, 4}, P::Nombre, L::Autorizacion, 0, T::Autorizacion},
      {E::PopupNow52, {}, {5}, P::Domicilio},
      {E::PopupNow6, {}, {3}, P::Domicilio},
  };
  return filas;
}

const FilaCompuesta* Fila_Compuesta(EntradaCompuesta entrada, const QString& formaOrigen, int columna) {
  // Column 4 of PopupNow2 depends on the opener: kBEsta2 gets the address reader and kBEsta6 the
  // authorization one. Under PopupNow52 column 4 finds its row for any opener name.
  for (const FilaCompuesta& f : Filas_Compuestas())
    if (f.entrada == entrada && (f.forma.isEmpty() || f.forma == formaOrigen) && f.columnas.contains(columna))
      return &f;
  return nullptr;
}

std::optional<ParNombre> Par_Nombre(const QString& formaOrigen) {
  // These pairs repeat the columns of the name rows in Filas_Compuestas, such as 4 and 5 for
  // kBEsta2, so both must change together.
  if (formaOrigen == kBEsta2) return ParNombre{4, 5, kEtiquetaDireccion};
  if (formaOrigen == kBEsta5) return ParNombre{5, 6, kEtiquetaAutorizacion};
  if (formaOrigen == kBEsta6) return ParNombre{4, 5, kEtiquetaAutorizacion};
  if (formaOrigen == kBEsta52 || formaOrigen == kBEsta62) return ParNombre{3, 4, kEtiquetaAutorizacion};
  return std::nullopt;
}

int Filtro_Nombre(const QString& formaOrigen, int indiceCaja) {
  if (formaOrigen == kBEsta2) return 4;
  if (formaOrigen == kBEsta5 || formaOrigen == kBEsta6 || formaOrigen == kBEsta62) return indiceCaja == 0 ? 4 : 3;
  return -1;
}

bool Abre_Editores_Cantidades(const QString& formaOrigen) {
  return formaOrigen == kBEsta2 || formaOrigen == kBEsta5 || formaOrigen == kBEsta52 || formaOrigen == kBEsta62 ||
         formaOrigen == kBEsta6;
}

}  // namespace zqv::emergentes
