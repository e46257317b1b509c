#pragma once
// Fillers of list boxes and combo boxes from the rows of a query, and the routines that select
// or remove their items by text or by the code at the start of the text. A query is an SQL
// statement with its "?" bound to `valores`, or the bare name of a table; it is read on the open
// database (G().gdbBase). Engine and control errors pass to the caller.
#include <QString>
#include <QVariantList>

namespace zqv::ui {
class ListBox;
class ComboBox;
}  // namespace zqv::ui

namespace zqv::core {

// A list box or a combo box, through the operations the fillers use.
class ControlLista {
 public:
  ControlLista(ui::ListBox& lista) : lista_(&lista) {}   // NOLINT: both controls convert implicitly
  ControlLista(ui::ComboBox& combo) : combo_(&combo) {}  // NOLINT

  void AddItem(const QString& texto);
  void RemoveItem(int indice);
  void Clear();
  int ListCount() const;
  QString List(int indice) const;
  int ListIndex() const;
  void SetListIndex(int indice);
  int NewIndex() const;
  void SetItemData(int indice, long dato);

 private:
  ui::ListBox* lista_ = nullptr;
  ui::ComboBox* combo_ = nullptr;
};

// The separator between the values of one item: five blanks. The text up to the first blank of
// such an item is its code, as long as the code holds none.
inline const QString kSeparadorCampos = QStringLiteral("     ");

// One item per row with the value of column `campo` (counted from 0). While G().gsSeleccion[1]
// is "1" the listing mode is used instead: each row gives its first column, except the rows whose
// second column holds a code the open report's year excludes (5 and 6 after the catalogue change
// year, 61 and 62 up to it) or Null.
void Llena_Lista_Campo(ControlLista lista, const QString& sql, int campo, const QVariantList& valores = {});

// Clears the list, then one item per row: key, five blanks, description.
void Llena_Combo_Clave_Descripcion(ControlLista lista, const QString& sql, int campoClave,
                                   int campoDescripcion, const QVariantList& valores = {});

// One item per row with the text column; its item data receives the data column. A Null data
// value (error 94) or one outside 32 bits (error 6) stops the filling after that row's item was
// added.
void Llena_Combo_ItemData(ControlLista lista, const QString& sql, int campoTexto, int campoDato,
                          const QVariantList& valores = {});

// One item per row: the three values joined by five blanks.
void Llena_Combo_Tres_Campos(ControlLista lista, const QString& sql, int campo1, int campo2, int campo3,
                             const QVariantList& valores = {});

// Selects the first item whose text, or with `porClave` its code (the text up to its first
// blank), equals `valor` exactly; the control raises its Click as for a user's choice. No match
// leaves the selection as it was.
void Selecciona_Elemento_Lista(ControlLista lista, const QString& valor, bool porClave);

// Removes one item for each value of the comma-separated `valores` (at most 100): the first item
// whose code (`porClave`) or description (the text after its first blank) equals the value.
void Quita_Elementos_De_Lista(ControlLista lista, const QString& valores, bool porClave);

}  // namespace zqv::core
