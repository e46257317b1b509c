#pragma once
// The section menu: while a report is open it stands at the top left of the main frame, an
// accordion of nine headings and 44 entries. A heading click shows its group of entries; an
// entry click opens the form of that report table, keeping the other entries disabled until it
// closes. The headings are enabled from the report's classification and its permits.
#include <QString>
#include <array>

#include "core/ui/FormasSeccion.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Frame;
class Image;
class Label;
class Line;
}  // namespace zqv::ui

namespace zqv::catalogo {

class frmMenu2 : public zqv::ui::Forma, public zqv::core::MenuSecciones {
  Q_OBJECT
 public:
  static constexpr int kEncabezados = 9;
  static constexpr int kEntradas = 44;

  frmMenu2();
  ~frmMenu2() override;

  // The menu while it is loaded; nullptr otherwise.
  static frmMenu2* Actual();

  // Whether Sections I and II belong to the open report, taken when the menu loads.
  bool booReporte = false;
  // "S" while the open-window check has just found an open section window.
  QString strSw;

  // A click on entry `Index`; the registration pages also call it to move between them.
  void lblSeccion_Click(int Index);
  // Lays the headings out around heading `iBoton`, enables them from the report's
  // classification and shows that heading's group.
  void Mueve_Boton(int iBoton);
  // Entry `iExcepto` framed and set to the opposite of `bHabilitar`, every other entry (but the
  // two group captions) set to `bHabilitar` without frame; a negative `iExcepto` also clears the
  // record that an entry was opened.
  void Habilita_BotonOpcion(bool bHabilitar, int iExcepto);
  // The section code list of the report with that system key.
  QString vsValidaBotones(const QString& pstrCveCttRaced);
  // Whether the authority's service has marked that report checked.
  bool vsVerificaControlWservices(const QString& pstrClaveNra, const QString& pstrCveSist,
                                  const QString& pstrAnio);

  // The form each entry opens, empty for entries without one.
  static QString Forma_De_Entrada(int indice);

  // MenuSecciones
  int Ancho_Menu() const override { return Width(); }
  int Numero_Entradas() const override { return kEntradas; }
  zqv::ui::Image* imgSeccion(int i) override;
  zqv::ui::Label* lblSeccion(int i) override;

  zqv::ui::CommandButton* cmdSeccion(int i) const { return cmdSeccion_.at(i); }
  zqv::ui::Line* Linea(int i) const { return lineas_.at(i); }
  zqv::ui::Frame* FmePrincipal;
  zqv::ui::Image* imgPrincipal;
  // The text the menu puts into the main frame's caption.
  QString Titulo_Marco() const { return titulo_; }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Carga();
  void Configura_Opciones();
  void Muestra_Grupo(int p);
  void Distribuye_Opciones(int p, int primera, int ultima);
  void Abre_Seccion(int Index);
  // Whether the window of entry `Index` is loaded.
  bool Entrada_Abierta(int Index) const;
  // Shows the group of entry `Index` when it is folded away and its heading can be chosen.
  void Despliega_Grupo_De(int Index);
  bool Verifica_Nuevo_Periodo();
  void Deshabilita_Todo();
  void Oculta_Marco();
  void lblSeccion_MouseMove(int Index);
  void imgPrincipal_Click();
  void Asigna_Titulo_Marco();

  std::array<zqv::ui::CommandButton*, kEncabezados> cmdSeccion_{};
  std::array<zqv::ui::Label*, kEntradas> lblSeccion_{};
  std::array<zqv::ui::Image*, kEntradas> imgSeccion_{};
  std::array<zqv::ui::Line*, 4> lineas_{};
  QString titulo_;
};

// Registers the menu's windows by name ("frmMenu2", "frmReloj") so that the catalogue opens
// them without knowing their classes.
void Registra_Formas_Menu();

}  // namespace zqv::catalogo
