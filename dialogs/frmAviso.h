#pragma once
// The notice that stands before the text import of table 4.3: where the import tools'
// instructions lie, a button to go on to the import form and one to close. While it (and the
// import after it) is on screen the main frame is out of sight; unloading the notice brings the
// main frame back.
#include <QPixmap>
#include <QString>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CheckBox;
class CommandButton;
class Image;
class Shape;
class TextBoxMultiLinea;
}  // namespace zqv::ui

namespace zqv::dialogos {

class frmAviso : public ui::Forma {
  Q_OBJECT
 public:
  frmAviso();
  ~frmAviso() override;

  // Shows the program's one notice (created on first use), enabled and with the focus.
  static frmAviso* Muestra();
  // The loaded notice; nullptr when none.
  static frmAviso* Actual();
  // Unloads the notice when it is loaded (the import and the transfer forms do on their unload).
  static void Descarga();

  // The import form the notice leads to, opened by name.
  static const QString kFormaImportacion;

  ui::TextBoxMultiLinea* Text1;
  ui::Image* imgAvanzar;
  ui::Image* imgCerrar;
  ui::CommandButton* cmdAvanzar;
  ui::CommandButton* cmdCerrar;
  ui::CheckBox* Check1;
  ui::Shape* Shape1;

  void cmdAvanzar_Click();
  void cmdCerrar_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Imagenes_Normales();
  void Check1_Click();
  static QPixmap Imagen_Boton(const QString& nombre, const QString& leyenda, int estado);
};

}  // namespace zqv::dialogos
