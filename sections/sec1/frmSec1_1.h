#pragma once
// The operation diagram editor: one diagram of the open report at a time on the canvas, the
// drawing tools, the property panel of the selected process or link, the diagram's number and
// name, and the hidden bookkeeping grid of the process boxes drawn since the canvas was cleared.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ImageList.h"

class QToolBar;
class QAction;

namespace zqv::diagrama {
class Nodo;
struct Enlace;
struct Aviso;
}  // namespace zqv::diagrama

namespace zqv::ui {
class CheckBox;
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class OptionButton;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec1 {

class LienzoDiagrama;
class frmPropiedProceso;

class frmSec1_1 : public ui::Forma {
  Q_OBJECT
 public:
  frmSec1_1();
  ~frmSec1_1() override;

  // The canvas, reachable from outside so that the diagram shown can be pictured.
  LienzoDiagrama* AddFlow1;
  QToolBar* tbToolBar;

  ui::Frame* fmeControles;
  std::array<ui::OptionButton*, 3> optControl{};
  std::array<ui::Label*, 3> lblControl{};

  ui::Frame* fmePropiedProces;
  std::array<ui::CheckBox*, 9> chkEntSal{};
  ui::TextBox* txtNombre;
  ui::TextBox* txtNumero;

  ui::Frame* fmeLineas;
  ui::TextBox* txtAnchoLinea;
  std::array<ui::OptionButton*, 2> optDirecFlecha{};
  ui::ComboBox* cboTipoLinea;
  ui::CommandButton* cmdColor;
  ui::Label* lblColor;

  ui::Label* lblNumProceso;
  ui::TextBox* txtNumProceso;
  ui::Label* lblLineaProceso;
  ui::TextBox* txtLineaProceso;
  ui::FlexGrid* mshGrid;

  ui::ImageList imgCheckBox;
  ui::ImageList imgTransfer;

  // The report's DIAGRAMA rows by diag_clve; the current row is the diagram on the canvas.
  std::optional<db::Recordset> rsDiagramas;
  // The report's DIAGRAMA rows by diag_clve as Save found them; the save walks them.
  std::optional<db::Recordset> rsRecorrido;
  // While the walk stores the diagrams: the pictures it wrote (removed when it fails) and those
  // their rows named before (removed once it is committed).
  struct ImagenesRecorrido {
    QStringList nuevas, anteriores;
  };
  std::optional<ImagenesRecorrido> imagenesRecorrido_;
  int nDiagramaActual = 0;
  int nModoGuardado = 0;
  bool bDiagramaNuevo = false;
  bool bLlenandoPanel = false;

  // The toolbar button of a key ("Primero", "Delete"…); nullptr for an unknown key.
  QAction* Boton(const QString& clave) const;
  // The process properties dialog, loaded with the editor.
  frmPropiedProceso* Propiedades() const { return propiedades_; }

  // Stores the drawing on the canvas as the current diagram (nModoGuardado 0: the current row of
  // rsDiagramas, or a new row while bDiagramaNuevo; 1: the walk's row) with a new picture. 1 when
  // stored; 0 when a check refused it or the row or the picture could not be written, which the
  // user is told and which leaves the stored diagram and its picture as they were. numDiag is the
  // diagram left out of the cross-diagram number check (0: the one being saved). With bDiagrama
  // the previous picture stays on disk.
  int Salvar_Diagrama(bool bDiagrama, int opcion, int numDiag);

  // The toolbar: a button press by its key, and a choice of the zoom menu by its key.
  void tbToolBar_ButtonClick(const QString& clave);
  void tbToolBar_ButtonMenuClick(const QString& clave);

  // 0 first, 1 previous, 2 next, 3 last diagram; nothing when the report has none.
  void Mueve_registro(int iDireccion);
  void Limpia_Diagrama();
  // Deletes the diagram on the canvas with every row of its processes, after two questions.
  // A failure leaves every row in place and reaches the caller; the editor goes on with the
  // report's diagrams as they are.
  void Elimina_Diagrama();

  // The box of the bookkeeping grid's row (from 1); nullptr once its group was removed.
  diagrama::Nodo* Caja_Bitacora(int fila) const;

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  // Salvar_Diagrama's work; a failure of the database file passes.
  int Salva_Diagrama(bool bDiagrama, int numDiag);
  void Construye_Controles();
  // The toolbar and the property panel, built and handled in files of their own.
  void Construye_Barra();
  void Construye_Panel();
  // Gives the panel's boxes their pictures and its list of line kinds its entries.
  void Carga_Panel();
  void Muestra_Diagrama_Actual();
  void Dispone_Bitacora();
  void Agrega_Renglon_Bitacora(diagrama::Nodo* caja, const QStringList& columnas);
  void Actualiza_Posiciones_Bitacora();
  void Modo_Puntero();
  void Habilita_Navegacion(bool b);
  void Habilita_Sin_Diagrama(bool b);
  bool Confirma_Cambios();
  // Empties the panel's fields without writing anything into the drawing.
  void Limpia_Panel();
  void Llena_Panel_Proceso(diagrama::Nodo& caja);
  void Llena_Panel_Linea();
  void Elimina_Nodo_Actual();
  QString Datos_De_Proceso(const QString& proceso);

  void Guarda_Diagramas();
  // Stores every diagram again in one transaction; false when it failed (the user was told) and
  // nothing of it stayed, the pictures included.
  bool Recorre_Diagramas();
  // Removes a picture file that no row names any more; one that will not go is logged.
  static void Elimina_Imagen(const QString& ruta);
  void Evalua_Criterios_Primer_Diagrama();
  void Exporta_Imagen();
  void Muestra_Tabla_Resumen();
  void Muestra_Avisos(const std::vector<diagrama::Aviso>& avisos);
  void Reabre_Diagramas(int clave);
  void Dibuja_Diagrama(int clave);
  void cboTipoLinea_Click();
  void cmdColor_Click();
  void optDirecFlecha_Click(int Index);
  void optDirecFlecha_KeyPress(int Index, int& KeyAscii);
  void Menu_Proceso();
  void Menu_Linea();
  void Menu_Seccion_II();
  void Tipo_De_Linea(int estilo);
  void optControl_Click(int Index);
  void optControl_KeyPress(int Index, int& KeyAscii);
  void lblControl_MouseMove(int Index);
  void Restaura_Etiquetas();
  void chkEntSal_Click(int Index);
  void AddFlow1_MouseDown(int Button, int Shift, float X, float Y);
  void AddFlow1_MouseUp(int Button, int Shift, float X, float Y);
  void AddFlow1_DblClick();
  void AddFlow1_KeyDown(int& KeyCode, int Shift);
  void txtNombre_Change();
  void txtNumero_Change();
  void txtNumero_LostFocus();
  void txtAnchoLinea_KeyPress(int& KeyAscii);
  void txtAnchoLinea_LostFocus();
  // The width typed (already read as a number the line takes) becomes the link's.
  void Aplica_Ancho_Linea(diagrama::Enlace& e);
  void lblNumProceso_Click();

  frmPropiedProceso* propiedades_ = nullptr;
  // The box of each bookkeeping row, so that a removed group never points a row at another
  // process.
  std::vector<diagrama::Nodo*> cajas_;
  // False while the editor itself empties the panel's fields.
  bool escribePanel_ = true;
  // True once the unsaved-changes question was answered Yes for a switch that unloads the editor:
  // the unload does not ask it again.
  bool cambiosConfirmados_ = false;
};

// Makes the Section I windows openable by name.
void Registra_Formas_Seccion1();

}  // namespace zqv::sec1
