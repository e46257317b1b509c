#pragma once
// The general cell editor of the waste grids. An opener leaves its form name and its current
// cell's text in the exchange buffer, creates a new editor and calls PopupGrid with itself, its
// grid and the column whose panel it wants; the editor shows one panel under the cell (the
// generator's name and number, the authorization number, generation areas, a single list, or a
// management list with its other box), preselects what the cell holds, and writes every change
// into the cell at once. Nothing is undone when it closes.
#include "dialogs/emergentes/DespachoGeneral.h"
#include "dialogs/emergentes/EditorEmergente.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"

namespace zqv::emergentes {

class frmSec4_1Pop1 : public EditorEmergente {
  Q_OBJECT
 public:
  frmSec4_1Pop1();

  // Opens the panel of the opener named in the exchange buffer for `iColumna` under the grid's
  // current cell. A column below 2 closes the editor at once; an opener or column without a
  // panel gets the editor empty.
  void PopupGrid(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna);
  // Shows the editor under a control, as wide as it, with no panel.
  void PopupNow(ui::Forma& ParentForm, QWidget& ParentControl);

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Prepara_Panel(const FilaDespacho& fila, int iColumna);
  template <class F>
  void Con_Panel(Panel panel, F&& trabajo);
  void Llena_Lista(Vocabulario vocabulario);
  QString Texto_A_La_Izquierda(int columnas) const;
  void Enfoca(const FilaDespacho& fila);

  // Readers of the single and management lists.
  void Lee_Unidad_Manejo();
  void Lee_Manejo_Compuesto(int columna);
  void Selecciona_Codigo(ui::ListView& lista, const QString& codigo);
  void Restaura_Otro_Manejo(const QString& libre);

  // Event handlers.
  void lvwArea_ItemClick(int Index);
  void lvwUnidad_ItemClick(int Index);
  void lvwManejo_ItemClick(int Index);
  void txtOtraAreaGen_Change();
  void txtOtroManejo_Change();
  void txtNRG1_Change();
  void txtNRG2_Change();
  void txtCol19_Change();
  void Lista_KeyPress(ui::ListView& lista, int& KeyAscii);
  void Lista_DblClick(ui::ListView& lista);
  // Whether choosing entry `Index` of `lista` asks for the text of the box below it.
  bool Pide_Texto_Otro(const ui::ListView& lista, int Index) const;
  void txtOtro_KeyPress(int& KeyAscii);
  void txtNRG1_KeyPress(int& KeyAscii);
  void txtNRG2_KeyPress(int& KeyAscii);
  void txtCol19_KeyPress(int& KeyAscii);
  void cmdCerrarGeb_Click();

  QString formaOrigen_;
  ui::ImageList ilistIconos;
  // The entry of the single or management list that the cell holds: read in when the panel
  // opened, or chosen since.
  int elegida_ = 0;

  ui::Frame* fmeCol1;
  ui::Label* lblNRG1;
  ui::TextBox* txtNRG1;
  ui::Label* lblNRG2;
  ui::TextBox* txtNRG2;
  ui::CommandButton* cmdCerrarGeb;

  ui::Frame* fmeCol16;
  ui::ListView* lvwArea;
  ui::Label* lblOtraArea;
  ui::TextBox* txtOtraAreaGen;

  ui::Frame* fmeManejo;
  ui::ListView* lvwManejo;
  ui::Label* lblOtroManejo;
  ui::TextBox* txtOtroManejo;

  ui::ListView* lvwUnidad;

  ui::Frame* fmeCol19;
  ui::Label* lblCol19;
  ui::TextBox* txtCol19;

  ui::ImageCombo* icboUnidad;
};

}  // namespace zqv::emergentes
