#pragma once
// The vocabularies of the general cell editor's lists: the fixed lists (generation areas,
// management destinations, frequencies, waste types) and the catalogue lists read from the open
// database. Every list comes in the order the editor shows it; a catalogue list shows its rows in
// the reverse of the query's order, because each row was always put at the top of the list.
// Database errors pass to the caller.
#include <QList>
#include <QString>

namespace zqv::emergentes {

struct ElementoLista {
  QString codigo;       // written back into the cell
  QString descripcion;  // only shown
  bool operator==(const ElementoLista&) const = default;
};

// Fixed lists. The area "O" is always the ninth item: the other-area box selects it by position.
QList<ElementoLista> Areas_Fijas();
QList<ElementoLista> Manejo_Fijo();
QList<ElementoLista> Frecuencias();
QList<ElementoLista> Tipos_Residuo();
constexpr int kPosicionAreaOtra = 9;

// Catalogue lists on G().gdbBase.
QList<ElementoLista> Areas_Catalogo();
QList<ElementoLista> Almacenamientos();
// Residues of one waste type ("RSU" or "RME"); an empty type gives an empty list.
QList<ElementoLista> Residuos_Por_Tipo(const QString& tipo);
// Mass units: kilograms and tonnes only for the openers that report in them, every mass unit for
// the others. The code shown is the abbreviation.
QList<ElementoLista> Unidades_Masa(const QString& formaOrigen);
QList<ElementoLista> Modalidades_Destino();
// Subtypes of every residue of a waste type; a type other than "RSU" or "RME" gives none.
QList<ElementoLista> Subtipos_Por_Tipo(const QString& tipo);
// Subtypes of one residue.
QList<ElementoLista> Subtipos_Por_Residuo(const QString& residuo);

}  // namespace zqv::emergentes
