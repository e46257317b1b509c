#pragma once
// The composite-cell editor of the solid-waste pop-up grids. An opener leaves its form name in
// element 1 and its current cell's text in element 0 of the exchange buffer, creates a new
// editor and calls its one entry point with itself, its grid and 0:
//
//   G().gsSeleccion[1] = QStringLiteral("frmSec4_1BEsta5");
//   G().gsSeleccion[0] = mshGrid->Text();
//   auto* editor = new emergentes::frmSec4_1EstaPop2();
//   editor->PopupNow3(*this, *mshGrid, 0);
//
// By the grid's current column (and, for PopupNow2 and PopupNow3, the opener's name) the editor
// shows the yearly transfer lists of the row (quantities, units and frequencies), the name with
// its location, authorization number or address of origin, or a full postal address, and writes
// every change into the opener's row at once. The opener keeps no reference: the editor unloads
// and deletes itself when it loses the focus, on its closing keys and buttons, or when the
// opener unloads. Nothing is undone when it closes; the one thing written then is a street,
// numbers or neighbourhood typed while no country is given, which the address left out so far.
#include <array>

#include "dialogs/emergentes/DespachoCompuesto.h"
#include "dialogs/emergentes/EditorEmergente.h"
#include "dialogs/emergentes/TextoCompuesto.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::emergentes {

class frmSec4_1EstaPop2 : public EditorEmergente {
  Q_OBJECT
 public:
  frmSec4_1EstaPop2();

  // The entry points. `iColumna` is not read: the grid's current column chooses the panel.
  // frmSec4_1BEsta: columns 2 to 4 (transfer lists) and 6 (company name and location).
  void PopupNow(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna = 0);
  // frmSec4_1BEsta2 (2 to 5) and frmSec4_1BEsta6 (2 to 6).
  void PopupNow2(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna = 0);
  // frmSec4_1BEsta5 (5 to 7) and frmSec4_1BEsta62 (3 to 5).
  void PopupNow3(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna = 0);
  // frmSec4_1BEsta52 (3 to 5).
  void PopupNow52(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna = 0);
  // frmResSolid6 (3: the generator's address).
  void PopupNow6(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna = 0);

  // Hides the name panel (so that nothing more is written) and unloads.
  void Done() override;

  // Transfer lists: quantity, unit and frequency.
  ui::Frame* fmeTransfer;
  ui::FlexGrid* mshTra;
  ui::TextBox* txtCant;
  ui::ComboBox* cboUnid;
  ui::ComboBox* cboFrec;
  ui::Label* lblOtraFrec;
  ui::TextBox* txtOtraFrec;
  ui::Label* lblOtroDias;
  ui::TextBox* txtOtroDias;

  // Quantity and unit only.
  ui::Frame* fmeTransfer2;
  ui::FlexGrid* mshTra2;
  ui::TextBox* txtCant2;
  ui::ComboBox* cboUnid2;

  // Name and second field.
  ui::Frame* fmeNomNumAuto;
  std::array<ui::Label*, 2> lblNomAut{};
  std::array<ui::TextBox*, 2> txtNAut{};
  ui::Label* lblPiePagina10;
  ui::CommandButton* cmdCerrarGeb;

  // Full postal address. txtEmpresa has no element 3: the country stands in that place.
  ui::Frame* fmeEmpresa;
  ui::Label* lblCaption;
  std::array<ui::TextBox*, 5> txtEmpresa{};
  ui::ComboBox* cboPais;
  std::array<ui::ComboBox*, 2> cboEmpresa{};
  ui::ListBox* lstEstado;
  ui::CommandButton* btnCierra;

 private:
  void Construye_Controles();
  void Construye_Transferencia();
  // A quantity grid ("mshTra" + sufijo) with its quantity box and unit list; Enter on the unit
  // goes to column `trasUnidad`.
  void Construye_Grid_Cantidades(ui::Frame& marco, const QString& sufijo, int ancho, int trasUnidad,
                                 ui::FlexGrid*& grid, ui::TextBox*& cantidad, ui::ComboBox*& unidad);
  void Construye_Nombre();
  void Construye_Domicilio();

  void Abre(EntradaCompuesta entrada, ui::Forma& ParentForm, ui::FlexGrid& mshCuadri);
  QString Forma_Origen() const;
  void Ajusta_A_Panel(ui::Frame& panel, int masAlto);
  void Abre_Nombre(const FilaCompuesta& fila, int columna);
  void Abre_Domicilio();

  // Name and address panels.
  void Titula_Procedencia(int columna);
  void Titula_Autorizacion();
  void Lee_Nombre(LectorNombre lector, const QString& texto);
  QString Texto_Par() const;
  void Lee_Domicilio(const QString& texto);
  void Escribe_Nombre();
  void Escribe_Nombre_Ubicacion();
  void Escribe_Nombre_Autorizacion();
  Domicilio Domicilio_Mostrado() const;
  void Escribe_Domicilio();
  void Conserva_Calle_Sin_Pais();

  // Transfer grids.
  void Prepara_Grid(ui::FlexGrid& grid, ui::Frame& marco, ui::ComboBox& unidades, int columnas,
                    const QString& consultaUnidades);
  void Prepara_Grid_Transferencia();
  void Prepara_Grid_Transferencia2();
  void Lee_Listas(ui::FlexGrid& grid, int columnas);
  void Lee_Detalle_Frecuencia();
  void Oculta_Editores_Transferencia();
  void Escribe_Columna(ui::FlexGrid& grid, int columna);

  // Cell editors of the transfer grids.
  void Grid_KeyPress(ui::FlexGrid& grid, int& KeyAscii);
  void Coloca_Cantidad(ui::FlexGrid& grid, ui::TextBox& caja, int KeyAscii);
  void Coloca_Lista(ui::FlexGrid& grid, ui::ComboBox& lista);
  void Cantidad_Change(ui::FlexGrid& grid, ui::TextBox& caja);
  void Unidad_Click(ui::FlexGrid& grid, ui::ComboBox& lista);
  void cboFrec_Click();
  void Detalle_Change(ui::TextBox& caja);
  void Deja_Editor(ui::FlexGrid& grid, QWidget& editor, int& KeyAscii, int siguiente, int filtro);
  void Detalle_LostFocus(ui::Label& etiqueta, ui::TextBox& caja);
  void Muestra_Detalle(ui::Label& etiqueta, ui::TextBox& caja, bool visible);

  // Address and name panel fields.
  void cboPais_DropDown();
  void cboPais_Click();
  void cboEmpresa_Click(int Index);
  void cboEmpresa_KeyPress(int Index, int& KeyAscii);
  void txtEmpresa_KeyPress(int Index, int& KeyAscii);
  void txtNAut_KeyPress(int Index, int& KeyAscii);
  void Cierra_Domicilio();

  // The cell the address panel was opened on: the opener's current cell may have moved by the
  // time the panel closes.
  int filaDomicilio_ = -1;
  int columnaDomicilio_ = -1;
};

}  // namespace zqv::emergentes
