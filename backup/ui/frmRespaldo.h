#pragma once
// The backup window: a small progress window over the writer of the .zqv file. Its callers (the
// delivery form, the sending wizard) load it, set NombreArchivo and RutaArchivo, run
// cmdGuardaZQV_Click and take Respaldo.zqv from the application folder; the window unloads
// itself once the backup is whole.
#include <QString>

#include "platform/db/ErrorBD.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Label;
class TextBox;
class TextBoxMultiLinea;
}  // namespace zqv::ui

namespace zqv::backup {

class frmRespaldo : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmRespaldo();

  // The name of the file the caller will deliver; nothing is written while it is blank.
  QString NombreArchivo;
  // The destination the caller intends; shown in the details, never written by this window.
  QString RutaArchivo;

  zqv::ui::Label* lbltitulo;
  zqv::ui::Label* lblAviso;
  zqv::ui::Label* lblAccion;
  zqv::ui::Label* lblProblemas;
  zqv::ui::TextBox* txtRutaArchivo;
  zqv::ui::TextBox* txtRutaZQV;
  zqv::ui::TextBoxMultiLinea* txtProblema;
  zqv::ui::CommandButton* cmdGuardaZQV;

  // Writes Respaldo.zqv of the open report into the application folder. True when the whole
  // backup was written (the window has then hidden and unloaded itself); false when the run did
  // not start or failed, in which case no working file is left and the window stays loaded.
  bool cmdGuardaZQV_Click();
  // Why the last run failed when a file failed under it (the database, or the disk where the
  // backup is written), which the window has told the user; Ninguna otherwise.
  db::FallaArchivo Falla() const { return falla_; }

 protected:
  void Form_Load() override;

 private:
  // A new line of the details.
  void Agrega_Detalle(const QString& texto);
  // Text at the end of the details' last line.
  void Agrega_Al_Final(const QString& texto);
  void Muestra_Fin_Detalle();
  // Removes an earlier file of the delivery name from the application folder.
  bool Borra_Archivo_Anterior(QString* error) const;
  void Reporta_Falla(int numero, const QString& descripcion);

  bool enCurso_ = false;
  db::FallaArchivo falla_ = db::FallaArchivo::Ninguna;
};

// Makes the window openable by name ("frmRespaldo").
void Registra_Formas_Respaldo();

}  // namespace zqv::backup
