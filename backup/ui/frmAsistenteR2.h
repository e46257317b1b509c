#pragma once
// The sending wizard: three steps from the open report to a backup ready for delivery. It has
// the backup window write the .zqv file, turns it into the delivered file (encrypted by an
// outside tool for the newer report years, a plain copy for the older) and hands that file to the
// configured signing command.
#include <QString>
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Frame;
class Label;
class Shape;
class TextBox;
}  // namespace zqv::ui

namespace zqv::backup {

struct ConfiguracionEnvio;

class frmAsistenteR2 : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmAsistenteR2();

  std::array<zqv::ui::Frame*, 3> frmPaso{};
  zqv::ui::Shape* Shape1;
  // 0 the destination folder, 1 the backup name, 2 the full path; the Tag of 2 takes the
  // establishment's state code before sending.
  std::array<zqv::ui::TextBox*, 3> txtRuta{};
  std::array<zqv::ui::CommandButton*, 3> cmdAtras{};
  std::array<zqv::ui::CommandButton*, 3> cmdSiguiente{};
  zqv::ui::CommandButton* cmdRutaArchivo;
  std::array<zqv::ui::Label*, 3> lblTitulo1{};
  std::array<zqv::ui::Label*, 11> lblInstruc{};
  std::array<zqv::ui::Label*, 3> lblTipoArchivo{};
  // Shown on the last step while the encryption tool works, with the time it has taken.
  zqv::ui::Label* lblEspera;

  // The step shown, 0 to 2.
  int Paso() const { return paso_; }

 protected:
  void Form_Load() override;
  // Closing the window while the encryption tool works cancels the tool; the wizard stays to say so.
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void cmdSiguiente_Click(int Index);
  void cmdAtras_Click(int Index);
  void cmdRutaArchivo_Click();

  void Muestra_Paso(int paso);
  void Elige_Ruta_Archivo();
  bool Destino_Completo() const;
  bool Obten_Entidad_Establecimiento();
  void Envia();
  // Writes the backup and produces the delivered file; false after reporting a failure, with
  // the working backup left in place.
  bool Genera_Archivo_Envio(const ConfiguracionEnvio& config, const QString& trabajo, const QString& entrega);
  // Starts the signing command, or says none is set and opens the folder of the file. False
  // after reporting that the command could not start.
  bool Inicia_Firma(const ConfiguracionEnvio& config, const QString& entrega);
  QString Ruta_Entrega() const;

  // The encryption tool's wait, shown on the last step with "Regresar" turned into "Cancelar".
  void Muestra_Espera(bool esperando, int segundos = 0);

  bool cancelado_ = false;
  bool enviando_ = false;
  bool esperando_ = false;
  bool cancelaEspera_ = false;
  int paso_ = 0;
  QString nombreRespaldo_;
};

// Makes the wizard openable by name ("frmAsistenteR2").
void Registra_Forma_Asistente();

}  // namespace zqv::backup
