#pragma once
// "Datos de registro 3/3": the establishment's geographic location (checked against its state's
// range), staff, working hours and weeks, start of operations, capital participation, last
// change of name, chamber, parent company and Dun and Bradstreet numbers. The location and
// company data go to the establishment-year row (ESTABLE), the rest to the report row
// (CTTRACED); the save button also records criteria 12, 15 and 16.
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/ui/Forma.h"
#include "registration/ReglasRegistro.h"

namespace zqv::ui {
class CommandButton;
class Frame;
class Image;
class Label;
class OptionButton;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

class frm_reg3 : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frm_reg3();

  // True when the page may be saved; a failure was shown and the focus moved.
  bool Valida_Datos_Registro3();
  // False when the database refused the save: the user was told, nothing was written and the
  // page keeps what was typed. `conCriterios`: the page's verification criteria are recorded in
  // the same transaction, and their failures shown after it.
  bool Guarda_Datos_Registro3(bool conCriterios = false);
  // (Sunday + Monday-to-Friday + Saturday hours) x weeks.
  double Max_Horas_Anio() const;
  // The address of the online map viewer.
  static QString Direccion_Mapa();

  zqv::ui::Frame* frmreg1;
  zqv::ui::Image* Image1;
  zqv::ui::TextBox* txtYear;
  zqv::ui::TextBox* txtEmp;
  zqv::ui::TextBox* txtObre;
  zqv::ui::TextBox* txtHorasLunVie;
  zqv::ui::TextBox* txtHorasSab;
  zqv::ui::TextBox* txtHorasDom;
  zqv::ui::TextBox* txtSemanas;
  zqv::ui::TextBox* txtDia;
  zqv::ui::TextBox* txtMes;
  zqv::ui::TextBox* txtAnioFIOP;
  zqv::ui::OptionButton* Option3;
  zqv::ui::OptionButton* Option4;
  zqv::ui::OptionButton* Option5;
  zqv::ui::OptionButton* Option6;
  zqv::ui::TextBox* NombreAnterior;
  zqv::ui::TextBox* txtDiaAnterior;
  zqv::ui::TextBox* txtMesAnterior;
  zqv::ui::TextBox* txtYearAnterior;
  zqv::ui::TextBox* txtNraant;
  zqv::ui::TextBox* txtNomCamara;
  zqv::ui::TextBox* txtNumRegCamara;
  zqv::ui::TextBox* TxtCorpor;
  zqv::ui::TextBox* txtPais;
  zqv::ui::TextBox* txtEstado;
  zqv::ui::TextBox* txtDNBCorp;
  zqv::ui::TextBox* txtDUN_BRANDSREET;
  zqv::ui::Label* Label3;
  zqv::ui::Label* lblAviso1;
  zqv::ui::Label* Label7;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdAnterior;
  zqv::ui::CommandButton* cmdCerrar;
  zqv::ui::CommandButton* cmdSiguiente;

  zqv::ui::TextBox* Text1(int i) const { return Text1_.at(i); }
  zqv::ui::Label* lblCabecera(int i) const { return lblCabecera_.at(i); }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();
  void Limpia_Forma_Registro3();
  void Llena_Forma_Registro3();
  std::vector<zqv::core::CriterioGuardado> Criterios_Pagina() const;

  void cmdGuardar_Click();
  void cmdAnterior_Click();
  void cmdCerrar_Click();
  // The page's checks and save as one command: a failure of the file in either is told as a save's.
  bool Valida_Y_Guarda();
  void Label3_Click();
  // Each number box with what it takes.
  std::vector<std::pair<zqv::ui::TextBox*, zqv::core::ReglaNumero>> Reglas_Numericas() const;

  std::array<zqv::ui::TextBox*, 7> Text1_{};
  std::array<zqv::ui::Label*, 3> lblCabecera_{};
  std::optional<RangoEstatal> rango_;
  // What the page showed when it was loaded or last saved: leaving asks only about changes.
  zqv::core::CambiosPendientes cambios_{[this] { return zqv::core::Contenido_Controles(*this); }};
  // "<< Anterior" offers to go to page 2 when the save waits for its address; the answer.
  bool ofreceIrADomicilio_ = false;
  bool irADomicilio_ = false;
  // The page's typing is kept in the draft while it goes to page 2: there is nothing to ask.
  bool enBorrador_ = false;
};

}  // namespace zqv::registro
