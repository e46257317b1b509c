#pragma once
// The transfers of one generated waste, one record at a time: frequency, quantity and unit,
// management, and the company and site of final disposal, with commands to add, modify, save,
// delete and close and pictures to move through the records. While it is open its opener and
// the section menu stay disabled.
#include <QList>
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"
#include "sections/sec4/estatal/solidos/RegistrosSolidos.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Image;
class ImageCombo;
class Label;
class Shape;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {
class BarraRegistro;
}

namespace zqv::sec4::solidos {

class frmResSolid2 : public ui::Forma {
  Q_OBJECT
 public:
  frmResSolid2();
  ~frmResSolid2() override;

  // The waste whose transfers are shown; set before Inicia_Captura.
  int Clave_GEMA = 0;
  // Opens the waste's transfers: the first is shown, or adding starts when there is none.
  void Inicia_Captura();

  std::array<ui::Label*, 5> lblColumna{};
  std::array<ui::TextBox*, 5> txtColumna{};
  ui::Label* lblTituloPrincipal;
  ui::Label* lblAccion;
  std::array<ui::Image*, 5> imgComando{};
  std::array<ui::Image*, 4> imgAvance{};
  std::array<ui::CommandButton*, 5> cmdComando{};
  std::array<ui::CommandButton*, 4> cmdAvance{};
  std::array<ui::Label*, 6> lblAviso1{};
  ui::FlexGrid* mshGrid;
  ui::TextBox* txtEspecifica;
  ui::TextBox* txtDato;
  ui::ImageCombo* icboCATUNID;
  ui::ImageCombo* icboManejo;
  ui::TextBox* Text1;
  ui::TextBox* Text2;
  ui::TextBox* Text3;
  ui::Shape* shpMarco;
  estatal::BarraRegistro* Barra;

  void cmdComando_Click(int Index);
  void cmdAvance_Click(int Index);
  // The pictures and the right-click menu: the command runs when its button is enabled,
  // otherwise a message says why not.
  void imgComando_Click(int Index);
  void imgAvance_Click(int Index);

  // The chosen frequency code ("D", "S", "M", "O", "SF"), empty when none.
  QString Frecuencia() const { return frecuencia_; }
  bool Agregando() const { return bAgregando; }
  int Numero_Mostrado() const;

  void Habilita_Campos(bool b);
  void Habilita_Navegacion(bool b);
  void Limpia_Campos();
  void Selecciona_Frecuencia(int fila);
  // The missing data, each preceded by a line break; empty when the transfer is complete.
  QString Datos_Faltantes() const;

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Construye_Controles();
  void Carga_Imagenes_Y_Listas();
  void Prepara_Grid_Frecuencia();
  void Muestra_Registro();
  void Guarda_Registro();
  void Relee(int numero);
  void Estado_Edicion(bool agregando);
  void Estado_Consulta();
  void mshGrid_Click();
  void mshGrid_EnterCell();
  void txtEspecifica_Change();
  void txtEspecifica_KeyPress(int& KeyAscii);
  void txtEspecifica_LostFocus();
  void txtDato_KeyPress(int& KeyAscii);
  void icboManejo_Click();

  QList<std::pair<int, Transferencia>> registros_;
  int pos_ = -1;
  bool abierto_ = false;
  bool bAgregando = false;
  QString frecuencia_;
  // The fields of the transfer shown or being captured.
  QStringList Campos() const;
  core::CambiosPendientes cambios_{[this] { return Campos(); }};
};

}  // namespace zqv::sec4::solidos
