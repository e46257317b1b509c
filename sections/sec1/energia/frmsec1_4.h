#pragma once
// "1.4 Consumo energético", table 1.4.1: the fuels burnt for energy in the report year, with
// their annual quantity and unit, for each area of consumption of the establishment (productive
// process, auxiliary services, self-generation of electricity). Its save checks the rows and the
// agreement between the fuels reported and the fuel symbols of the operation diagrams.
#include <memory>

#include "dialogs/OrigenLista.h"
#include "sections/sec1/energia/FormaConsumoEnergia.h"

namespace zqv::dialogos {
class frmLista1;
}

namespace zqv::seccion1 {

class frmsec1_4 : public FormaConsumoEnergia, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmsec1_4();
  ~frmsec1_4() override;

  ui::Label* lblTituloprincipal;
  ui::Label* lblTitulo1;
  ui::Label* lblMensajeAdj;
  // The fuel list, once it has been opened.
  dialogos::frmLista1* Lista_Combustibles() const { return lista_.get(); }

  // What the fuel list needs of its caller.
  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override { Marca_Modificado(); }

  // Appends a row and makes its first column current.
  void Agrega_Renglon();

 protected:
  void Form_Load() override;
  void Configura_Grid() override;
  void Muestra_Renglon(int fila, const Consumo& c) override;
  bool Lee_Renglon(int fila, Consumo& c) override;
  void Guarda() override;
  void Al_Descargar() override;

 private:
  void Crea_Controles();
  bool Marca_Celdas_Vacias(int fila);
  bool Revisa_Renglones();
  // The first empty cell of columns 1 to 3, reported; true when there is one. With `omiteVacios`
  // a row with no text at all is passed over: it holds nothing to lose.
  bool Revisa_Celdas_Vacias(bool omiteVacios);
  bool Verifica_Combustible_Repetido();
  // After a commit: the next column, or from the last one column 1 of the next row.
  void Avanza();
  void Ubica_Texto_En_Celda(int fila, int col);
  void Ubica_Lista_Bajo_Celda(int fila, int col);

  void cmdAgregar_Click();
  void mshGrid_KeyPress(int& KeyAscii) override;
  void Text1_KeyPress(int& KeyAscii);
  void List1_KeyPress(int& KeyAscii);
  void List1_DblClick();
  // Enter or a double click on the unit list; only Enter grows the grid from its last cell.
  void Confirma_Lista(bool agregaRenglon);

  std::unique_ptr<dialogos::frmLista1> lista_;
};

}  // namespace zqv::seccion1
