#pragma once
// The delivery window: the last step of a report. It checks the report once more, has the
// backup, the diagram pictures, the printable report and the delivery letter made, and places
// them in a folder the user picks, each under the NRA and the report year.
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sys/EscrituraArchivo.h"
#include "platform/ui/Forma.h"
#include "report/OficioEntrega.h"

namespace zqv::ui {
class CheckBox;
class CommandButton;
class Frame;
class Image;
class Label;
class OptionButton;
class TextBox;
class TextBoxMultiLinea;
}  // namespace zqv::ui

namespace zqv::backup {
class frmRespaldo;
}

namespace zqv::report {

class fmeReporteOficioWord : public ui::Forma {
  Q_OBJECT
 public:
  fmeReporteOficioWord();

  ui::Frame* fmeRutaArchivos;
  ui::TextBox* txtRutaArchivos;
  ui::CommandButton* cmdRutaArchivos;
  ui::Image* imgRutaArchivos;

  ui::Frame* fmeOpciones;
  ui::CheckBox* chkZQV;
  ui::CheckBox* chkReporte;
  ui::CheckBox* chkWord;
  ui::CheckBox* chkRepCrit;
  ui::Image* imgZQV;
  ui::Image* imgReporteWord;
  ui::Image* imgWord;
  std::array<ui::OptionButton*, 2> optDomicilio{};
  std::array<ui::Image*, 2> imgOpcion{};

  ui::Frame* fmeCarta;
  std::array<ui::TextBoxMultiLinea*, 8> txtCarta{};
  ui::Label* lblAtte;

  ui::Frame* fmeComandos;
  std::array<ui::Image*, 3> imgComando{};

  // 0 refills the letter, 1 generates the delivery files, 2 closes; any other index nothing.
  void Ejecuta_Comando_Oficio(int indice);
  // The folder choice; true when a folder was accepted.
  bool Selecciona_Ruta_Archivos();
  // The whole delivery. False when a check stopped it or any file could not be delivered; the
  // user has then been told why, once, and nothing was delivered.
  bool Genera_Archivos_Tramite();
  // Called at each marked step of a delivery with the step's name ("respaldo", "reporte",
  // "oficio", "confirmada", "colocado"), for tests that stop the program there.
  static inline std::function<void(const char*)> PuntoEntrega;
  void Llena_Campos_Oficio();
  void optDomicilio_Click(int Index);

  bool RutaValida() const { return mbRutaValida; }
  QString AnioOficio() const { return msAnioOficio; }
  const PartesOficio& Partes() const { return msPartesOficio; }
  // What the last generation delivered and what failed, one line each.
  QStringList Entregados() const { return entregados_; }
  QStringList Fallidos() const { return fallidos_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Construye_Controles();
  void cmdRutaArchivos_Click();
  void chkZQV_Click();
  void chkReporte_Click();
  void chkWord_Click();
  void chkRepCrit_Click();

  // The steps of the delivery after its checks.
  void Genera_Entrega();
  bool Genera_Respaldo_Tramite();
  // Renews every diagram picture of the report; false (with the reasons in fallidos_) when one
  // could not be written.
  bool Genera_Imagenes_Diagramas();
  bool Genera_Reporte();
  bool Genera_Oficio();
  bool Borra_Oficio_Anterior();
  // Copies a composed file beside its delivered name; false, with the cause told, when it could
  // not be written whole.
  bool Prepara_Entrega(const QString& trabajo, const QString& nombre, const char* punto);
  // Ends the delivery at a failure: told once here, unless `mensaje` is empty (told already).
  void Termina_Con_Falla(const QString& mensaje, const QString& titulo = {}, int estilo = 0);
  // The delivered path of a file in the chosen folder.
  QString Ruta_Entrega(const QString& archivo) const;
  DatosOficio Datos() const;

  // Picture buttons: their looks and their Tag state.
  void Pon_Aspecto(ui::Image* imagen, const std::array<QPixmap, 3>& aspectos, int aspecto);
  void Normaliza_Comandos(bool soloSobre, int excepto = -1);
  void Normaliza_Opciones(bool soloSobre, int excepto = -1);
  void Normaliza_Ruta();

  QString msAnioOficio;
  bool mbRutaValida = false;
  PartesOficio msPartesOficio;
  QStringList entregados_;
  QStringList fallidos_;
  // The delivery's files, whole beside their names until the criteria they carry are committed.
  std::vector<std::unique_ptr<sys::ArchivoNuevo>> lados_;
  QPointer<backup::frmRespaldo> respaldo_;
  // The delivery ended at a failure, and the user was told so where it happened.
  bool fallaArchivo_ = false;

  std::array<std::array<QPixmap, 3>, 3> lookComando_;
  std::array<std::array<QPixmap, 3>, 2> lookOpcion_;
  std::array<QPixmap, 3> lookRuta_;
};

// Makes the window openable by name ("fmeReporteOficioWord").
void Registra_Formas_Entrega();

}  // namespace zqv::report
