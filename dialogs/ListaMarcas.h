#pragma once
// The check list under a grid cell whose cell holds several catalogue codes: every change of a
// tick rewrites the caller's cell at once; the "other" entry opens a description box below the
// list, and typing there follows into the cell. Opening ticks what the cell holds; closing
// clears the ticks and writes nothing.
#include <QString>
#include <QStringList>

#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class ListaMarcas : public DialogoLista {
  Q_OBJECT
 public:
  struct Disposicion {
    int ancho;
    int altoLista;
    QString claveOtro;
    QString titulo;
    // Whether the description is kept after "NA" or "ND".
    bool otroTrasExclusiva;
    int largoTexto;  // 0: no limit
  };
  ListaMarcas(const QString& nombre, OrigenLista& origen, Disposicion disposicion);

  ui::ListBox* List1;
  ui::Label* lblTitulo;
  ui::TextBox* Text1;
  ui::Line* Line1;
  ui::Line* Line2;

  // The codes of the ticked entries in list order, and the cell text they make.
  QStringList Claves_Marcadas() const;
  QString Valor_Celda() const;
  bool Extendida() const;

 protected:
  void Despliega() override;
  void Restablece() override;
  // The caller hands the cell text alone.
  bool Requiere_Origen() const override { return false; }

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
  void Marca_Claves_Recibidas();
  int AltoPlegado() const;
  int AltoExtendido() const;

  Disposicion d_;
  // Off while the program itself sets the ticks: those are no user's change and write nothing.
  bool listo_ = false;
  bool restaurando_ = false;
};

}  // namespace zqv::dialogos
