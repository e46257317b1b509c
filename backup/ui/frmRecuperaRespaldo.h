#pragma once
// The restore window: the user picks a .zqv backup, sees the report data of its header, and
// restores it; the window replays the file into the database, repairs what it brought in and
// offers the check list of the restored report. The catalogue window opens it by name and comes
// back with a fade-in when it closes.
#include <QString>
#include <array>

#include "backup/RecuperaRespaldo.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Label;
class TextBox;
class TextBoxMultiLinea;
class Frame;
}  // namespace zqv::ui

namespace zqv::backup {

class frmRecuperaRespaldo : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmRecuperaRespaldo();

  // The NRA under which a report is stored anew (empty for a text backup).
  QString Clave_NRA_Nueva;

  zqv::ui::Label* lblRuta;
  zqv::ui::TextBox* txtRutaArchivo;
  std::array<zqv::ui::CommandButton*, 5> cmdComando{};
  std::array<zqv::ui::TextBox*, 12> txtDato{};
  std::array<zqv::ui::Label*, 12> lblDatos{};
  zqv::ui::TextBoxMultiLinea* txtReporte;
  zqv::ui::Frame* picConfReg;
  zqv::ui::Label* lblMensajeConfReg;
  zqv::ui::CommandButton* btnConfReg;
  zqv::ui::Label* lblError;

  void cmdComando_Click(int Index);

  // The header of the backup at `ruta` into the data boxes and the window's state.
  void Lee_Encabezado_Respaldo(const QString& ruta);
  void Limpia_Datos_Respaldo();

  const EncabezadoRespaldo& Encabezado() const { return encabezado_; }
  bool Restaurando() const { return restaurando_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Elige_Respaldo();
  bool Elige_Archivo_Respaldo();
  void Recupera_Respaldo();
  void Muestra_CheckList();
  void Agrega_Reporte(const QString& texto);
  // The restore reads numbers the same way under every regional setting; false would mean a
  // build in which that no longer holds.
  static bool Lectura_Independiente_De_Configuracion();
  void txtDato_Change(int Index);
  void txtDato_KeyPress(int Index, int& KeyAscii);

  EncabezadoRespaldo encabezado_;
  QString strNraRespaldo;
  QString strClaveSisRespaldo;
  QString strClaveSisNueva;
  QString gsClaveReporteAnterior;
  bool restaurando_ = false;
};

// Makes the backup and restore windows openable by name ("frmRespaldo", "frmRecuperaRespaldo").
void Registra_Formas_Recuperacion();

}  // namespace zqv::backup
