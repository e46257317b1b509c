#pragma once
// The origins of one acquired waste, a record at a time: the establishment it came from, its
// address and the quantity received from it, with first/previous/next/last browsing and
// save, new, modify, delete and close commands; and the waste's own total quantity and unit.
// The opener sets Clave_RERE, calls Inicia_Captura and fills the four describing boxes; while
// the form is open its opener and the section menu stay disabled.
#include <QList>
#include <array>
#include <optional>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ImageList.h"
#include "sections/sec4/estatal/OrigenesResiduo.h"

namespace zqv::ui {
class CommandButton;
class Image;
class ImageCombo;
class Label;
class Shape;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {

class BarraRegistro;

class frmResSolid4 : public ui::Forma {
  Q_OBJECT
 public:
  frmResSolid4();
  ~frmResSolid4() override;

  long long Clave_RERE = 0;
  // Loads the waste's quantity and origins and enters browsing or adding.
  void Inicia_Captura();

  ui::Label* lblTitulo4;
  std::array<ui::Label*, 4> lblColumna{};
  std::array<ui::TextBox*, 4> txtColumna{};
  ui::Label* lblTitulo3;
  // 0 the question; 1 and 2 the waste's quantity and unit; 3 and 4 the origin's name and
  // address; 5 its quantity and unit.
  std::array<ui::Label*, 6> lblAviso1{};
  ui::TextBox* Text3;  // the waste's quantity
  ui::ImageCombo* icboManejo;
  ui::CommandButton* cmdGuardaCambio;
  ui::Label* lblTituloPrincipal;
  ui::Label* lblAccion;
  ui::Label* lblTitulo1;
  ui::TextBox* Text1;  // name
  ui::TextBox* Text2;  // address
  ui::Label* lblTitulo2;
  ui::TextBox* txtDato;  // quantity from this origin
  ui::ImageCombo* icboCATUNID;
  BarraRegistro* Barra;
  // The bar's pictures and buttons: 0 Guardar, 1 Nuevo, 2 Modificar, 3 Eliminar, 4 Cerrar;
  // 0 first, 1 previous, 2 next, 3 last.
  std::array<ui::Image*, 5> imgComando{};
  std::array<ui::CommandButton*, 5> cmdComando{};
  std::array<ui::Image*, 4> imgAvance{};
  std::array<ui::CommandButton*, 4> cmdAvance{};
  ui::Shape* shpMarco;

  void imgAvance_Click(int Index);
  void imgComando_Click(int Index);
  void cmdComando_Click(int Index);
  void cmdAvance_Click(int Index);
  void cmdGuardaCambio_Click();

  bool Agregando() const { return agregando_; }
  int Actual() const { return actual_; }
  const QList<Origen>& Origenes() const { return origenes_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Construye_Controles();
  void Muestra_Registro();
  void Limpia_Campos();
  void Habilita_Campos_Registro(bool b);
  void Habilita_Navegacion(bool b);
  void Botones(bool guardar, bool nuevoModificarEliminar);
  void Estado_Consulta();
  bool Guarda_Registro();
  void Recarga(std::optional<long long> ubicar);
  void Selecciona_Unidad(ui::ImageCombo& combo, const QString& abreviatura);
  void Filtro_Texto(int& KeyAscii);
  void Filtro_Numero(ui::TextBox& caja, int& KeyAscii);

  ui::ImageList imgLista;
  QList<Origen> origenes_;
  int actual_ = -1;
  bool abierto_ = false;  // a row set is open (a valid waste key)
  bool agregando_ = false;
  // The origin shown or being captured, and the waste's quantity: each has its own save.
  core::CambiosPendientes registro_{[this] { return Campos_Registro(); }};
  core::CambiosPendientes cantidad_{[this] { return Campos_Cantidad(); }};
  QStringList Campos_Registro() const;
  QStringList Campos_Cantidad() const;
  bool Registro_Con_Cambios() const;
};

// Registers the origin record form under its name.
void Registra_Forma_Origenes();

}  // namespace zqv::sec4::estatal
