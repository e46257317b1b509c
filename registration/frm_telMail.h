#pragma once
#include "core/ui/CambiosPendientes.h"
// The contact dialog of the second registration page: the telephones, faxes or e-mail
// addresses of the establishment ("M") or of its contact for notifications ("F") in the report
// year. The page hands over the person in G().gsSeleccion[0] and the kind of list in
// G().gvTipoLista; each add and each removal stores the whole list, and every save writes the
// page's marker for that list. Whatever is typed in its boxes and not yet added (an area code
// alone too) is part of what Guardar stores and of what the closing asks about.
#include <QString>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

struct EntradaTelefono;

class frm_telMail : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frm_telMail();

  // The message of the first broken rule when the area or the number is too short, else the
  // value unchanged.
  QString TelFaxValide(const QString& TelFaxVal) const;

  zqv::ui::Frame* fraAgregar;
  zqv::ui::Frame* fraExistentes;
  zqv::ui::ComboBox* CmbTipo;
  zqv::ui::Label* lblArea;
  zqv::ui::Label* lblTelefono;
  zqv::ui::Label* lblExtension;
  zqv::ui::TextBox* txtArea;
  zqv::ui::TextBox* txtTelefono;
  zqv::ui::TextBox* txtExtension;
  zqv::ui::TextBox* txtNew;
  zqv::ui::ListBox* lstDat;
  zqv::ui::Label* lblInstruccion;
  zqv::ui::CommandButton* cmdAgre;
  zqv::ui::CommandButton* cmdElim;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdCerrar;

 protected:
  void Form_Load() override;

 private:
  bool Es_Correo() const { return tipoLista_ == QLatin1String("M"); }
  bool Es_Fax() const { return tipoLista_ == QLatin1String("F"); }
  QString Codigo_Tipo() const;
  void Muestra_Controles_Telefono(bool mostrar);
  void Llena_Lista_Telefonos();
  void Guarda_Telefonos();
  // A telephone the save refused, back in the boxes it was typed in.
  void Devuelve_A_Las_Cajas(const EntradaTelefono& e);
  void Guarda_Correos();
  // False when nothing was stored: a failure of the database file was told and the list stays
  // as the user left it, unsaved.
  bool Guarda();
  // Adds the typed address to the list when it is acceptable (a message when it is not).
  void Agrega_Correo();
  void Escribe_Marcador();
  // "1" the establishment's telephones, "2" the notification contact's, empty otherwise: from
  // the page when it is open.
  QString Bandera() const;

  void cmdAgre_Click();
  void cmdElim_Click();
  void cmdGuardar_Click();
  void cmdCerrar_Click();
  void lstDat_KeyDown(int& KeyCode, int Shift);
  void txtNew_KeyPress(int& KeyAscii);
  void txtExtension_KeyPress(int& KeyAscii);

  // The list as stored: every change is saved at once, but one the file refused stays unsaved.
  core::CambiosPendientes cambios_{[this] { return Entradas(); }};
  QStringList Entradas() const;
  // What the entry boxes hold, and what they held when the list last took (or refused as already
  // stored) what they held: anything else typed there is an entry still to be added.
  QStringList Tecleado() const;
  QStringList tecleadoAtendido_;
  bool Entrada_Pendiente() const;
  // An entry went into the list: the establishment's telephone boxes are emptied for the next.
  void Entrada_Agregada();
  QString strTipoPersona;
  QString tipoLista_;
};

}  // namespace zqv::registro
