#pragma once
// "Datos de Registro 1/3": points 1 to 9 of a report's header (company name and taxpayer code,
// RUPA and NRA, environmental licences, principal activity and rooms, technical responsible
// person or consultant, legal representative and CURP) over the establishment-year row
// (ESTABLE) and the report row (CTTRACED). Its first save creates the report: the
// establishment's NRA is settled (a provisional one from frmComplementa when there is none), the
// report's system key is made, the rows are written and points 1 to 5 are locked. The page has a
// federal and a state layout; the state one shows the state identification number and licence
// in place of the NRA and the federal licences.
#include <QString>
#include <array>
#include <vector>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CheckBox;
class CommandButton;
class Frame;
class Image;
class Label;
class Line;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

struct PlanEstablecimiento;

class frm_reg1 : public zqv::ui::Forma {
  Q_OBJECT
 public:
  static constexpr int kEtiquetas = 29;

  frm_reg1();

  // True when every entry check passed. It may rewrite the RFC box, enable boxes and move the
  // focus; it writes nothing.
  bool Valida_Datos_Registro();
  // Saves the page; on a new report writes the new system key into `clave`. False when the
  // establishment's NRA could not be settled (the user closed the number dialog, no number was
  // left, or the typed NRA belongs to another establishment) or the file refused the save: the
  // user was told, nothing was written. `conCriterios`: the page's verification criteria are
  // recorded in the same transaction, and their failures shown after it.
  bool Guarda_Datos_Registro(QString& clave, const QString& actividad, bool conCriterios = false);

  // The view in use: the state layout under the state jurisdiction of the state edition.
  static bool Vista_Estatal();

  zqv::ui::Frame* frmreg1;
  zqv::ui::Frame* Frame1;
  zqv::ui::Frame* fmeEstatal;
  zqv::ui::Image* imgLogo;
  zqv::ui::TextBox* txtYear;
  zqv::ui::TextBox* txtNomEmp;
  zqv::ui::TextBox* txtRFC;
  zqv::ui::TextBox* txtRUPA;
  zqv::ui::TextBox* txtNRA;
  zqv::ui::TextBox* txtNlau;
  zqv::ui::TextBox* txtLAU2;
  zqv::ui::TextBox* txtLAU3;
  zqv::ui::TextBox* txtNlfu;
  zqv::ui::TextBox* txtPrincAct;
  zqv::ui::TextBox* txtNoAct;
  zqv::ui::TextBox* txtRespTec;
  zqv::ui::TextBox* txtConsultor;
  zqv::ui::TextBox* txtlegal;
  zqv::ui::TextBox* txtCurpLegal;
  zqv::ui::Label* lblNoHab;
  zqv::ui::Label* lblEtiqGuarda;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdCerrar;
  zqv::ui::CommandButton* cmdSiguiente;
  zqv::ui::Line* Line14;
  zqv::ui::Line* Line17;
  zqv::ui::Line* Line18;
  zqv::ui::TextBox* txtDato(int i) const { return txtDato_.at(i); }
  zqv::ui::CheckBox* chkTipoTec(int i) const { return chkTipoTec_.at(i); }
  // nullptr for the numbers the page does not use.
  zqv::ui::Label* lblDatosReg(int i) const { return lblDatosReg_.at(i); }
  zqv::ui::Label* lblCabecera(int i) const { return lblCabecera_.at(i); }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();

  void Configura_Etiquetas_Estatales();
  void Limpia_Campos_Registro();
  void Bloquea_Campos_Registro();
  void Llena_Forma_Registro();

  // The establishment step of a save, in two halves: first the NRA is settled (asking the
  // number dialog when needed; nothing is written), then, inside the save's transaction, the
  // establishment's rows follow it.
  bool Prepara_Alta_Establecimiento(PlanEstablecimiento& plan);
  bool Prepara_Alta_Establecimiento_Estatal(PlanEstablecimiento& plan);
  // A provisional NRA from the number dialog; empty (and the user told) when none was made.
  QString Pide_NRA_Provisional(const QString& entidad, const QString& municipio, QString* entidadElegida,
                               QString* municipioElegido);
  void Avisa_NRA_Ocupado(const QString& nra);
  std::vector<zqv::core::CriterioGuardado> Criterios_Pagina() const;

  void cmdGuardar_Click();
  void cmdCerrar_Click();
  void cmdSiguiente_Click();
  void chkTipoTec_Click(int Index);
  void chkTipoTec_KeyPress(int Index, int& KeyAscii);
  void txtConsultor_KeyPress(int& KeyAscii);
  void txtRespTec_KeyPress(int& KeyAscii);
  // The key filter of a box, by its character set.
  void Filtra_Tecla(int conjunto, int& KeyAscii);
  // Upper case as typed; `soloVisible` boxes only while they are on view.
  void Regla_Mayusculas(zqv::ui::TextBox* caja, bool soloVisible);
  void Regla_Licencia(zqv::ui::TextBox* caja);
  void txtNlau_KeyPress(int& KeyAscii);
  void txtNRA_LostFocus();
  void txtPrincAct_LostFocus();
  void txtRFC_LostFocus();

  std::array<zqv::ui::TextBox*, 2> txtDato_{};
  std::array<zqv::ui::CheckBox*, 2> chkTipoTec_{};
  std::array<zqv::ui::Label*, kEtiquetas> lblDatosReg_{};
  std::array<zqv::ui::Label*, 3> lblCabecera_{};
  // What the page showed when it was loaded or last saved: the close asks only about changes.
  zqv::core::CambiosPendientes cambios_{[this] { return zqv::core::Contenido_Controles(*this); }};
};

}  // namespace zqv::registro
