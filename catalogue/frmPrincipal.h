#pragma once
// The report catalogue: the start window that lists the stored reports by establishment and
// year and opens, creates, restores and deletes them. Each time it loads it repairs the database
// and rewrites the criterion texts. Opening or creating a report unloads it and hands over to the
// main frame and the section menu; closing it any other way ends the program.
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

#include "platform/db/Recordset.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ImageList.h"

namespace zqv::ui {
class CommandButton;
class ComboBox;
class FlexGrid;
class Frame;
class Image;
class Label;
class OptionButton;
class Shape;
class TextBox;
class Timer;
}  // namespace zqv::ui

namespace zqv::catalogo {

class frmPrincipal : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmPrincipal();
  ~frmPrincipal() override;

  // The catalogue window while it is loaded (shown, or hidden behind the restore window).
  static frmPrincipal* Actual();

  // Current opacity, 0 transparent to 255 opaque. The restore window sets it to 0 and enables
  // Timer1 when it closes, so that the catalogue fades in again.
  int transP = 0;
  zqv::ui::Timer* Timer1;
  // "S" while the year box holds a year that the selected establishment has already reported
  // in another report; opening is refused meanwhile.
  QString strBan;
  // Report year of the selected list row, as read when the year box changes.
  QString strAnioG;
  // The box text the last choice was checked on: a text typed since then is checked on opening.
  QString anioRevisado_;

  // Fills the list from the open report recordset, which must hold at least one report.
  void Llena_Grid();
  // Reads the stored reports again and refills the list and the command state; with none the
  // list keeps what it showed. Database errors pass to the caller, and the list is then read
  // again once the file is free or at the user's next command.
  void Llena_Forma_Inicio();
  // Closes every window and the database and ends the program; false, with everything as it was,
  // when a window keeps its unsaved edits. A database that will not close does not stop the end.
  bool Cierra_Aplicacion();
  // The state look: logo, command faces, list colours and captions from cfrg; hides the
  // jurisdiction switch and empties the jurisdiction.
  void Configura_Edicion_Estatal();
  // Shows the state (true) or federal (false) fields of the detail panel.
  void Cambia_Jurisdiccion(bool estatal);

  // The controls other windows and the tests reach.
  zqv::ui::FlexGrid* mshGrid;
  zqv::ui::ComboBox* CboAnioCaptura;
  zqv::ui::Label* lblZQV;
  zqv::ui::CommandButton* cmdComando(int i) const { return cmdComando_.at(i); }
  zqv::ui::Image* imgBoton(int i) const { return imgBoton_.at(i); }
  zqv::ui::TextBox* txtDatos(int i) const { return txtDatos_.at(i); }
  zqv::ui::Label* lblTitulos(int i) const { return lblTitulos_.at(i); }
  zqv::ui::Timer* Timer2() const { return Timer2_; }
  zqv::ui::Timer* Timer3() const { return Timer3_; }
  // The command faces (1 to 6 normal, 7 to 12 highlighted) and the jurisdiction pictures.
  const zqv::ui::ImageList& imgBotones() const { return imgBotones_; }
  const zqv::ui::ImageList& imgEstatal() const { return imgEstatal_; }

  // The address the "Portal KAMBIROT" label opens when cfrg names none.
  static const QString kPortalPorDefecto;

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Crea_Controles();
  void Carga_Forma();
  // The load's repairs, list and criterion texts, each part not yet done; errors pass to the
  // caller, and what failed stays to be done.
  void Lee_Base();
  // The repairs the list needs and the list itself.
  void Lee_Lista();
  void Enfoca_Primer_Comando();
  // The reading again of a load the file stopped, once the file is free.
  void Reintenta_Lectura();
  // Reads the list when the load could not; false (the user told) when it still cannot.
  bool Lista_Leida();
  // The user's clicks and keys do nothing meanwhile: a command runs, or the window is going.
  bool Ignora_Usuario() const;
  // The window fades out and unloads, to open a report or to end the program.
  void Empieza_Salida(bool abreReporte);
  void cmdComando_Click(int Index);
  void cmdComando_GotFocus(int Index);
  void CboAnioCaptura_Click();
  void CboAnioCaptura_KeyPress(int& KeyAscii);
  // Checks a year of the box against the selected establishment's reports (the choice's check).
  void Revisa_Anio_Elegido(const QString& anio);
  // The year typed or chosen in the box when it is one the box offers; otherwise it says so.
  std::optional<int> Anio_Capturado();
  void Form_MouseMove();
  void Muestra_Datos_Reporte();
  void Limpia_Datos_Reporte();
  void mshGrid_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void imgBoton_MouseDown(int Index);
  void imgBoton_MouseMove(int Index);
  void imgBoton_Click(int Index);
  void optJurisdic_Click(int Index);
  void imgJurisdic_Click(int Index);
  void Label3_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();

  void Abre_Reporte();
  void Nuevo_Reporte();
  void Elimina_Reporte();
  void Llena_Anios();
  void Habilita_Comandos_Reporte(bool habilita);
  void Muestra_Imagen_Boton(int Index, bool resaltada);
  bool Hay_Reportes() const;
  void Cierra_Reportes();
  // Runs an event's work; an error is told to the user and logged instead of reaching the
  // event loop. False when the work failed.
  template <class F>
  bool Atiende(F&& trabajo);

  std::array<zqv::ui::CommandButton*, 6> cmdComando_{};
  std::array<zqv::ui::Image*, 6> imgBoton_{};
  std::array<zqv::ui::TextBox*, 17> txtDatos_{};
  std::array<zqv::ui::Label*, 17> lblTitulos_{};
  std::array<zqv::ui::OptionButton*, 2> optJurisdic_{};
  std::array<zqv::ui::Image*, 2> imgJurisdic_{};
  zqv::ui::Frame* frmDatos;
  zqv::ui::Frame* frmDomicilio;
  zqv::ui::Shape* shpMarcoGrid;
  zqv::ui::Image* Image1;
  zqv::ui::Image* imgLogo;
  zqv::ui::Image* imgLogo2;
  zqv::ui::Label* lblAnio;
  zqv::ui::Label* Label3;
  zqv::ui::Timer* Timer2_;
  zqv::ui::Timer* Timer3_;
  zqv::ui::ImageList imgBotones_;
  zqv::ui::ImageList imgEstatal_;

  int pasoTransparencia_ = 0;
  bool booAbreReporte = false;
  std::optional<zqv::db::Recordset> rsReportes;
  // Set while the load runs: the fade-in waits for its end.
  bool cargando_ = false;
  bool cerrando_ = false;
  bool saliendo_ = false;
  // What the load could not do on a file that failed: the list, and the repairs with it.
  bool listaPendiente_ = false;
  bool basePendiente_ = false;
  QTimer reintento_;
};

// Registers the catalogue's windows by name ("frmPrincipal") so that the start-up and the other
// windows open them without knowing their classes.
void Registra_Formas_Catalogo();

}  // namespace zqv::catalogo
