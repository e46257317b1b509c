#pragma once
// Table 4.1.1 of the state edition: the urban solid and special-handling wastes the
// establishment generates, one grid row per waste with its area, type, residue key, annual
// quantity and unit, storage and its time, and up to three movements. A movement's type is
// chosen in the grid; its transport and destination are captured in pop-up grids that open from
// the movement's cell once the waste is saved, each movement only after the one before it has a
// stored destination that lets the chain go on.
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmListaMulti1;
}

namespace zqv::sec4::estatal {

class EdicionEstatal;
class HerramientasEstatal;

class frmResSolid5 : public ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmResSolid5();
  ~frmResSolid5() override;

  ui::Label* Label1;
  ui::Label* Label2;
  ui::Label* lblTitulo2;
  ui::Label* Label3;
  ui::FlexGrid* mshGrid;
  ui::ComboBox* cboTipoDestino;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;
  ui::CommandButton* cmdSiguiente;
  EdicionEstatal* Edicion;
  HerramientasEstatal* Herramientas;

  // What the pick-list dialogs need of the form.
  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Agrega_Renglon_a_Grid() override;

  void cmdGuardar_Click();
  void cmdEliminar_Click();
  void cmdAgregar_Click();
  void mshGrid_KeyPress(int& KeyAscii);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Encabezados_De_Grid();
  void Llena_Generacion_Residuos();
  bool Guarda_Generacion_Residuos();
  void Pon_Iconos(int fila);
  // The destination-type combo over the cell; the typing key that opened it is its list's first.
  void Abre_Tipo_Destino(int KeyAscii = 0);
  void Abre_Movimiento(int movimiento);
  void Cierra_Movimientos(const QString& residuo);
  void cboTipoDestino_DropDown();
  void cboTipoDestino_Click();
  void cmdComando_Click(int Index);

  QStringList Contenido() const;
  void Toma_Guardado();

  std::unique_ptr<dialogos::frmListaMulti1> dlgAlmacen_;
  bool llenandoCombo_ = false;
  // The movement types the grid showed at its last load or save, by waste number and movement.
  QHash<QPair<QString, int>, QString> tiposVistos_;
  core::CambiosPendientes cambios_{[this] { return Contenido(); }};
};

void Registra_Formas_Estatales();

}  // namespace zqv::sec4::estatal
