#pragma once
// The classification questionnaire: the establishment's sector and activity and a few yes/no
// questions decide which report sections apply. Its save stores the report's classification,
// creates the criteria rows, deletes the data of the sections that do not apply and rebuilds the
// section menu. The answer rules themselves live in ReglasCuestionario; this window mirrors them.
#include <QString>
#include <array>

#include "classification/ReglasCuestionario.h"
#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class Frame;
class Image;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::clasificacion {

class frmCUE : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmCUE();

  // The rules' state: category, answer flags and section texts.
  ReglasCuestionario reglas;
  // Sector code recorded by the save of an activity in the list.
  int intCveSector = 0;
  // Position (from 1) of the "|" in the chosen activity entry, as text.
  QString intNumero;

  std::array<zqv::ui::Label*, 3> lblCabecera{};
  zqv::ui::Image* imgLogo;
  zqv::ui::TextBox* txtYear;
  zqv::ui::Frame* fmeCUEVal;
  zqv::ui::Label* lblEtiq1;
  zqv::ui::Label* lblNra;
  zqv::ui::Label* lblMensaje1;
  zqv::ui::PictureBox* picEtiq;
  zqv::ui::Label* lblEtiq3;
  zqv::ui::Label* lblDatosReg;
  zqv::ui::Label* lblAcumulaSecc;
  zqv::ui::Label* lblSecRep;
  zqv::ui::Label* lblMuestra;
  zqv::ui::CommandButton* btnGuardar;
  zqv::ui::CommandButton* cmdReiniciaC;
  zqv::ui::ComboBox* cmbSector;
  zqv::ui::Label* lblSector;
  zqv::ui::ComboBox* cboSsector;
  zqv::ui::Label* lblEtiqSsector;
  std::array<zqv::ui::Frame*, kMarcos> marco{};
  std::array<zqv::ui::OptionButton*, ReglasCuestionario::kOpciones> optCUE{};

  // The save ("&Guardar"); the window unloads itself unless it stays open for a correction.
  void btnGuardar_Click();
  void cmdReiniciaC_Click();
  // Fills the activity list of the sector at that list position.
  void sCargaSsector(int pstrCveSector);
  // The code of the chosen sector; 0 for the blank entry or none.
  int Sector_Elegido() const;
  // Shows the rules' state on the controls.
  void Refleja();

 protected:
  void Form_Load() override;
  // However the window goes (its close box, the menu opening another entry, the program
  // closing), answers chosen and not stored are asked about.

 private:
  void Crea_Controles();
  zqv::ui::Frame* Crea_Marco(MarcoPregunta m, const char* nombre, int ancho, int alto,
                             const char* nombrePregunta, const QString& pregunta, int altoPregunta);
  void Crea_Respuesta(zqv::ui::Frame* f, int indice, int top, const char* nombreEtiqueta,
                      const QString& texto, int alto = 300);
  // A "Si." and "No." answer pair on one line; the "No." starts at `izquierdaNo`.
  void Crea_Si_No(zqv::ui::Frame* f, int indice, int top, const char* etiquetaSi, const char* etiquetaNo,
                  int izquierdaNo = 2000, int anchoNo = 1500);
  void Configura_Encabezado_Estatal();
  void cmbSector_Click();
  void cboSsector_Click();
  void optCUE_Click(int Index);
  // Stores the answers after the user confirms them. False when nothing was stored (the user
  // was told); `alCerrar`: the window is already closing, so a refused confirmation keeps it open
  // instead of closing it.
  bool Guarda(bool alCerrar);
  // Closes the window whose answers were stored or deliberately dropped.
  void Cierra();

  // What the window showed when it was loaded or last stored.
  zqv::core::CambiosPendientes cambios_{[this] { return zqv::core::Contenido_Controles(*this); }};
};

}  // namespace zqv::clasificacion
