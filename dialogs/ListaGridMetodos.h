#pragma once
// A catalogue of management methods or modalities as a grid with a tick column: any number of
// rows ticked, a row's description replaceable by a text of the user's (required for a few
// codes), and the ticked codes written into the caller's cell after every change as
// "A,B:text,C", the row last touched last. The cell holds at most 150 characters: a row that
// does not fit is refused with a message, and what the user typed stays in the grid to shorten.
#include <QStringList>

#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class FlexGrid;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class ListaGridMetodos : public DialogoLista {
  Q_OBJECT
 public:
  ListaGridMetodos(const QString& nombre, OrigenLista& origen);

  ui::FlexGrid* mshCat;
  ui::TextBox* Text1;

  static constexpr int kLargoMaximoCelda = 150;
  static constexpr long kColorDescripcion = 13748706;
  static constexpr long kColorBlanco = 16777215;

  // The codes whose description must be replaced by a text of the user's.
  static const QStringList& Claves_Con_Descripcion();
  bool Es_Clave_Otro(const QString& clave) const { return Claves_Con_Descripcion().contains(clave); }
  bool Marcado(int fila) const;
  // Ticks or clears the current row as a click on its code does.
  void Cambia_Marca(int fila);

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;
  bool Con_Colores() const override { return false; }
  bool Devuelve_Foco() const override { return false; }

  // The catalogue: key, description, a third field shown only.
  virtual QString Consulta_Catalogo() const = 0;
  // Whether any row (not only the codes that require one) may carry a text of the user's.
  virtual bool Descripcion_Libre() const = 0;
  // The key filter of the description editor (Enter and Escape are handled before it).
  virtual int Filtra_Descripcion(int KeyAscii) const = 0;
  // Where the list goes: the caller's current cell.
  virtual void Escribe_Lista(const QString& lista) { Escribe_Valor(lista); }
  // Enter on the tick column, after the dialog closed.
  virtual void Avanza() = 0;
  // The list with the entry being added stays shorter than this (separating comma left aside).
  virtual int Largo_Maximo_Celda() const { return kLargoMaximoCelda; }

  void Llena_Catalogo(const QString& sql);

 private:
  void Configura_Columnas();
  void Marca_Renglon(int fila);
  void Desmarca_Renglon(int fila);
  void Color_Descripcion(int fila, long color);
  bool Tiene_Descripcion(int fila) const;
  QString Entrada(int fila) const;
  void Coloca_Texto_Descripcion();
  void Limpia_Marcas();
  void Marca_Claves_De_Celda();
  void Escribe_Lista_En_Celda();
  void Abre_Editor(int fila);

  void mshCat_Click();
  void mshCat_DblClick();
  void mshCat_KeyPress(int& KeyAscii);
  void mshCat_Scroll();
  void mshCat_GotFocus();
  void Text1_Change();
  void Text1_GotFocus();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();

  // Set while the list does not fit, so the user is told once, not at every key.
  bool avisoLargo_ = false;
};

}  // namespace zqv::dialogos
