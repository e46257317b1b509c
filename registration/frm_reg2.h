#pragma once
// "Datos de Registro 2/3": the establishment's address and setting (point 10) and the address
// for notifications (point 11), with markers that tell whether telephones and e-mail addresses
// were captured in the contact dialog. The first save locks the establishment's address; the
// cross streets stay editable. Its checks record criteria 10 (state and municipality agree with
// the NRA) and 11 (the establishment has a telephone).
#include <QString>
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class Frame;
class Image;
class Label;
class OptionButton;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

struct Domicilio;

class frm_reg2 : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frm_reg2();

  void Llena_Forma2();
  // True when the page may be saved; records criteria 10 and 11.
  bool Valida_Direcciones();
  // False when nothing was stored: a failure of the database file was told and the edits stay.
  bool Guarda_Direcciones();

  zqv::ui::Frame* Frame1;
  zqv::ui::Frame* Frame2;
  zqv::ui::Frame* Frame3;
  zqv::ui::Image* Image1;
  zqv::ui::TextBox* txtYear;
  zqv::ui::TextBox* TxtParque;
  zqv::ui::TextBox* TxtCalle;
  zqv::ui::TextBox* txtEntCalle1;
  zqv::ui::TextBox* txtEntCalle2;
  zqv::ui::TextBox* TxtNumeros;
  zqv::ui::TextBox* txtNoInterior;
  zqv::ui::TextBox* TxtColonia;
  zqv::ui::TextBox* TxtLocalidad;
  zqv::ui::TextBox* TxtCP;
  zqv::ui::ComboBox* CboEntFed;
  zqv::ui::ComboBox* CboMunDel;
  zqv::ui::TextBox* txtTelefono;
  zqv::ui::TextBox* txtCorreoElectronico;
  zqv::ui::TextBox* txtFax;
  zqv::ui::TextBox* TxtCalleNot;
  zqv::ui::TextBox* txtEntCalle1Not;
  zqv::ui::TextBox* txtEntCalle2Not;
  zqv::ui::TextBox* TxtNumerosNot;
  zqv::ui::TextBox* txtNoInteriorNot;
  zqv::ui::TextBox* TxtColoniaNot;
  zqv::ui::TextBox* TxtLocalidadNot;
  zqv::ui::TextBox* TxtCPNot;
  zqv::ui::ComboBox* CboEntFedNot;
  zqv::ui::ComboBox* CboMunDelNot;
  zqv::ui::TextBox* txtTelefonoNot;
  zqv::ui::TextBox* txtMailNot;
  zqv::ui::TextBox* txtFaxNot;
  zqv::ui::TextBox* txtBanderaTel;
  zqv::ui::Label* lblEntFed;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdCerrar;
  zqv::ui::CommandButton* cmdAnterior;
  zqv::ui::CommandButton* cmdSiguiente;
  // Created at load under state code 23 only.
  zqv::ui::Label* lblNewLabel = nullptr;
  zqv::ui::OptionButton* option_sarvidena_1 = nullptr;

  zqv::ui::Label* lblCabecera(int i) const { return lblCabecera_.at(i); }
  zqv::ui::OptionButton* OptReg3(int i) const { return OptReg3_.at(i); }
  zqv::ui::CommandButton* cmdAgTel(int i) const { return cmdAgTel_.at(i); }
  zqv::ui::Label* lblLocalidad(int i) const { return lblLocalidad_.at(i); }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();
  void Limpia_Forma2();
  void Bloquea_Domicilio();
  bool Criterios_Direccion();
  // Fills the municipality list of a state list with the chosen state's municipalities.
  void Llena_Municipios(zqv::ui::ComboBox* estados, zqv::ui::ComboBox* municipios, bool ordenados);
  // Selects by code; false when the list holds no such code.
  static bool Selecciona_Codigo(zqv::ui::ComboBox* lista, const QString& codigo, int cifras);
  static QString Codigo(const zqv::ui::ComboBox* lista, int cifras);
  // Shows one stored address in its set of boxes; false when there is none.
  bool Muestra_Direccion(const QString& persona, bool establecimiento);
  // The address typed in the establishment's boxes or in the notification ones.
  Domicilio Domicilio_De(bool establecimiento) const;

  void cmdGuardar_Click();
  void cmdCerrar_Click();
  void cmdAnterior_Click();
  void cmdSiguiente_Click();
  void cmdAgTel_Click(int Index);
  void OptReg3_Click(int Index);
  void Lista_KeyPress(int& KeyAscii);
  // Asks the point-10 confirmation while the establishment's address is still open.
  bool Confirma_Domicilio();
  // The page's checks and save as one command: a failure of the file in either is told as a save's.
  bool Valida_Y_Guarda();
  // The contact markers show lists the contact dialog saves itself: no edit of this page.
  bool Es_Marcador(const QWidget& control) const;

  std::array<zqv::ui::Label*, 3> lblCabecera_{};
  std::array<zqv::ui::OptionButton*, 3> OptReg3_{};
  std::array<zqv::ui::CommandButton*, 6> cmdAgTel_{};
  std::array<zqv::ui::Label*, 2> lblLocalidad_{};
  zqv::ui::Label* lblParque_ = nullptr;
  // What the page showed when it was loaded or last saved: leaving asks only about changes.
  zqv::core::CambiosPendientes cambios_{[this] {
    return zqv::core::Contenido_Controles(*this, [this](const QWidget& c) { return Es_Marcador(c); });
  }};
};

}  // namespace zqv::registro
