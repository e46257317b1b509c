#pragma once
// "2.1.1 Generación de contaminantes a la atmósfera": each equipment or activity that emits to
// the air, with its process, yearly operating time, emission type, capacity and burner, and one
// row per fuel it burns. An equipment is a block of rows (its cells repeated and merged, the
// fuel cells its own), blocks parted by zero-height rows. The save checks the blocks, rewrites
// the report's PROCOM and CONSCOMB rows, reloads and records the table's criteria.
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec2/equipos/datos/Tabla211.h"
#include "sections/sec2/equipos/frmSec2_11Pop1.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmCombo1;
class frmLista1;
}  // namespace zqv::dialogos

namespace zqv::sec2 {

class frmSec2_11;

// Criteria kept apart from this table's own: the fuel balance that runs before them and the
// equipment-kind ones that run after. Until they are registered a save records only its own.
using CriteriosTabla211 = std::function<void(frmSec2_11&)>;
void Registra_Criterios_Tabla211(CriteriosTabla211 antes, CriteriosTabla211 despues);

class frmSec2_11 : public ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmSec2_11();
  ~frmSec2_11() override;

  ui::FlexGrid* mshGrid;
  ui::TextBox* Text2;
  ui::ComboBox* cboCATUNID;
  ui::Label* Label2;
  ui::Label* Label3;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCerrar;
  ui::CommandButton* cmdInserta;
  ui::CommandButton* cmdEliminaSub;

  // What the pick-list dialogs and the picker use.
  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Dibujo_De_Guardado(int& iRenglon);
  frmSec2_11Pop1* Selector_Tipo_Emision() const { return pop1_; }

  // The grid's blocks as the save reads them.
  std::vector<Bloque211> Bloques() const;
  Renglon211 Renglon(int fila) const;

  // Records one criterion: probe, then passed or failed with its offending items put in the
  // message in place of `marcador`, and the message shown under `titulo` when it failed.
  static void Aplica_Resultado_Criterio(short criterio, bool cumple, const QStringList& lista,
                                        const QString& marcador, const QString& titulo);

  void Agrega_Equipo();
  void Inserta_Renglon_Combustible();
  void Elimina_Equipo();
  bool Verifica_Punto_Repetido();
  bool Verifica_Combustible_Repetido(int primero, int ultimo);
  // Whether the row's equipment is a control device; collects it in G().gsSeleccion[1].
  bool Es_Equipo_De_Control(int fila);

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();
  void Encabezados_De_Grid();
  void Llena_Equipos();
  bool Guarda_Equipos();
  bool Marca_Faltantes_Equipo(int fila, EmisoresCombustion& emisores);
  bool Marca_Faltantes_Combustible(int fila, EmisoresCombustion& emisores);
  bool Verifica_Renglones_Incompletos();
  bool Verifica_Combustibles_Repetidos();
  void Criterios_Propios();
  void Oculta_Editores();
  void Limpia_Editores();
  bool Es_Separador(int fila) const;
  int Primer_Renglon_Bloque(int fila) const;
  int Ultimo_Renglon_Bloque(int fila) const;
  void Pinta_Celda(int fila, int columna, long color);
  int Alto_Renglon() const;
  void Ubica_Editor_En_Celda(QWidget& editor);
  void Muestra_Selector_Tipo_Emision();
  void Escribe_Unidad();

  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void cmdEliminar_Click();
  void cmdInserta_Click();
  void cmdEliminaSub_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void mshGrid_EnterCell();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_MouseDown(int Button, int Shift, float X, float Y);
  void mshGrid_Scroll();
  void Text2_Change();
  void Text2_KeyPress(int& KeyAscii);
  void Text2_LostFocus();
  void cboCATUNID_Click();
  void cboCATUNID_KeyPress(int& KeyAscii);
  void cboCATUNID_LostFocus();

  // The equipment as last loaded or saved (separators aside), to ask before unsaved edits are
  // closed away.
  core::CambiosPendientes cambios_{[this] {
    return core::Contenido_Grid(*mshGrid, kPrimerRenglon211, [this](int fila) { return Es_Separador(fila); });
  }};
  bool bCelda_ = false;
  bool enCelda_ = false;
  std::unique_ptr<dialogos::frmCombo1> combo2_;
  std::unique_ptr<dialogos::frmLista1> lista3_;
  std::unique_ptr<dialogos::frmLista1> lista8_;
  std::unique_ptr<dialogos::frmLista1> lista9_;
  std::unique_ptr<dialogos::frmLista1> lista10_;
  QPointer<frmSec2_11Pop1> pop1_;

  friend class SinReglaCelda;
};

}  // namespace zqv::sec2
