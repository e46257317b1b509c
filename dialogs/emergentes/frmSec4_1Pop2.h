#pragma once
// The transfer-cell editor of the waste pop-up grids. An opener creates a new editor and calls
// PopupNow with itself and its grid; by the grid's current column the editor shows the yearly
// quantities of the row (columns 2 to 4: quantity, unit and year of generation per grid row),
// the name and authorization number of a transporter or collection centre (5 to 7), or the
// service company with its address (8), and writes every change into the opener's row at once.
#include <array>

#include "dialogs/emergentes/EditorEmergente.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::emergentes {

class frmSec4_1Pop2 : public EditorEmergente {
  Q_OBJECT
 public:
  frmSec4_1Pop2();

  // `iColumna` is not read: the grid's current column chooses the panel.
  void PopupNow(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna = 0);
  void Done() override;

  // Yearly quantities panel.
  ui::Frame* fmeTransfer;
  ui::FlexGrid* mshTra;
  ui::TextBox* txtCant;
  ui::TextBox* txtAnio;
  ui::ComboBox* cboUnid;
  std::array<ui::CommandButton*, 2> cmdComando{};
  std::array<ui::Image*, 2> imgCmd{};

  // Name and authorization panel.
  ui::Frame* fmeNomNumAuto;
  std::array<ui::Label*, 2> lblNomAut{};
  std::array<ui::TextBox*, 2> txtNAut{};
  ui::Label* lblPiePagina10;
  ui::CommandButton* cmdCerrarGeb;

  // Service company panel.
  ui::Frame* fmeEmpresa;
  ui::Label* lblCaption;
  std::array<ui::Label*, 6> lblEmpresa{};
  std::array<ui::TextBox*, 4> txtEmpresa{};
  std::array<ui::ComboBox*, 2> cboEmpresa{};
  ui::ListBox* lstEstado;
  ui::ListBox* lstMunicipio;
  ui::CommandButton* btnCierra;

  void cmdComando_Click(int Index);
  void imgCmd_Click(int Index);

 private:
  void Construye_Controles();
  void Muestra_Solo(QWidget* panel);
  void Ajusta_A_Panel(QWidget& panel);

  void Prepara_Grid_Transferencia();
  void Lee_Transferencia();
  void Oculta_Editores_Transferencia();
  void Escribe_Columna_Transferencia(int columna);
  void Escribe_Cantidades_Anio();
  QStringList Valores_Columna(int columna) const;
  void Agrega_Renglon();
  void Coloca_Caja(ui::TextBox& caja, int KeyAscii);
  void Deja_Caja(ui::TextBox& caja, int& KeyAscii, int tipo, int siguiente);

  void Titula_Nombre_Numero(int columna);
  void Lee_Nombre_Numero(const QString& texto);
  void Escribe_Nombre_Numero();
  void Lee_Domicilio(const QString& texto);
  void Escribe_Domicilio();

  void mshTra_KeyPress(int& KeyAscii);
  void mshTra_DblClick();
  void txtCant_Change();
  void txtAnio_Change();
  void cboUnid_Click();
  void cboUnid_KeyPress(int& KeyAscii);
  void txtNAut_KeyPress(int Index, int& KeyAscii);
  void txtEmpresa_KeyPress(int Index, int& KeyAscii);
  void cboEmpresa_Click(int Index);
  void cboEmpresa_KeyPress(int Index, int& KeyAscii);
};

}  // namespace zqv::emergentes
