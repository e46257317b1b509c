#pragma once
// Multi-select check list for cells that hold several catalogue codes ("A,B,OF:text"): water
// sources, processes, storage forms and generation areas. Every tick, and every change of the
// "other" text, rewrites the caller's cell; "NA" or "ND" ticked stands alone.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class frmListaMulti1 : public DialogoLista {
  Q_OBJECT
 public:
  explicit frmListaMulti1(OrigenLista& origen);

  ui::ListBox* List1;
  ui::Label* lblTitulo;
  ui::TextBox* Text1;
  ui::Line* Line1;
  ui::Line* Line2;

  static constexpr int kAncho = 3600;
  static constexpr int kAltoLista = 1830;

  // The ticked codes in list order; sets the "other" code found and whether "NA" or "ND" stopped
  // the scan.
  QString Lista_Claves_Marcadas();
  // The cell value of the ticks and the "other" text.
  QString Valor_Celda();

 protected:
  void Carga_Catalogo() override;
  QString Motivo_Lista_Vacia() const override;
  void Despliega() override;
  void Restablece() override;

 private:
  void List1_ItemCheck(int Item);
  void List1_KeyPress(int& KeyAscii);
  void List1_DblClick();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Enter_En_Lista();
  void Avanza();
  void Muestra_Captura_Otro(bool visible);
  // Lays the list out `ancho` wide and `altoLista` tall, the free text's caption and box below it.
  void Acomoda(int ancho, int altoLista);
  void Selecciona_Valor_Inicial();
  bool Es_Otro_Marcable(const QString& codigo);
  void Escribe();
  QString Consulta_Almacenamiento(const QString& estado) const;

  QString sClaveOtroMarcada;
  bool bExclusivaMarcada = false;
  // Ticks set by the program are not a user's choice and write nothing.
  bool marcandoInicial_ = false;
};

}  // namespace zqv::dialogos
