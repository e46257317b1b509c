#pragma once
// The single-choice list under a grid cell: a list of "code     description" entries and, for
// the codes that stand for "other", a caption and a text box that drop out below the list. A
// pick writes the entry's code into the caller's cell at once; typing the text writes
// "code:text". The two single-choice dialogs differ only in their catalogues, in what they write
// when an "other" entry is picked, in their text filter and in how Enter moves each caller.
#include <QString>

#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class ListaSencilla : public DialogoLista {
  Q_OBJECT
 public:
  ListaSencilla(const QString& nombre, OrigenLista& origen);

  ui::ListBox* List1;
  ui::Label* Label1;
  ui::TextBox* Text1;
  ui::Line* Line1;
  ui::Line* Line2;

  // Layout in twips.
  static constexpr int kAnchoInicial = 3355;
  static constexpr int kAltoLista = 1830;

 protected:
  void Despliega() override;
  void Restablece() override;
  void Form_Resize() override;

  // After the handed entry was shown (the per-caller refreshes of a dialog).
  virtual void Refresca_Al_Desplegar() {}
  // What a pick of an "other" entry writes before any text is typed.
  virtual QString Valor_Otro_Elegido(const QString& codigo) const = 0;
  // Whether picking an "other" entry also empties the text box.
  virtual bool Vacia_Texto_Otro() const { return false; }
  // Writes a picked value (`porEleccion`) or a typed one into the caller.
  virtual void Escribe_Eleccion(const QString& valor, const QString& codigo, bool porEleccion) {
    Escribe_Valor(valor);
  }
  // Moves the caller's grid on Enter, from the list or from the text box.
  virtual void Avanza(bool desdeTexto) = 0;
  // The key filter of the text box (Enter and Escape are handled before it).
  virtual int Filtra_Texto(int KeyAscii) const = 0;

  // The value an entry stands for: its code, or for lists of bare names the whole name.
  virtual QString Clave_De_Elemento(const QString& entrada) const { return Clave_De_Entrada(entrada); }

  void Muestra_Captura_Otro(bool visible);
  void Selecciona_Valor_Inicial();
  // The code of the selected entry; empty when none is selected.
  QString Clave_Seleccionada() const;
  void Llena(const QString& sql, const QVariantList& valores = {});

 private:
  void Acomoda(int ancho);
  // Sizes the list to its entries and the dialog around it, the free text's box kept as shown.
  void Mide_Lista();
  void List1_Click();
  void List1_DblClick();
  void List1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Enter_En_Lista();
  void Ajusta_Alto(int alto);

  int AltoLista() const;
  int AltoTexto() const;
};

}  // namespace zqv::dialogos
