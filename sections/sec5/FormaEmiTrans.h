#pragma once
// The emissions-and-transfers grid shared by the Section V tables that show one slice (a category
// and a destination) at a time: the category buttons and destination frames, the grid with its
// row marks, the editors laid over cells (material and free texts, substance name and CAS lists,
// quantity, unit), adding and deleting rows, the incomplete and repeated-row checks with their
// colours. Each table supplies its column layout, which editor each column opens, its dialogs,
// its storage and its save.
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec5/datos/DestinosSeccion5.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class OptionButton;
class Shape;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

// What a key or double click on a column opens.
struct EditorColumna {
  enum Tipo { kNinguno, kTexto, kNombre, kCas, kCantidad, kUnidad, kDialogo };
  Tipo tipo = kNinguno;
  int largo = 0;  // maximum length of a text or quantity box; 0 for none
};

class FormaEmiTrans : public zqv::ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  // `primerRenglon` is the first data row: 2 under two header rows, 1 under one.
  FormaEmiTrans(const QString& nombre, const QString& titulo, const QString& instruccion, int primerRenglon);
  ~FormaEmiTrans() override;

  // OrigenLista, and what the dialogs of the tables call.
  void Dibujo_De_Modificado() override;
  // Enter on the last row's last cell, here or in a pick list: the row that follows, which asks
  // about no missing data while nothing is typed into it.
  void Agrega_Renglon_a_Grid() override;
  // A row added at the end ("Agregar", or a stored row being shown).
  void Agrega_Renglon();
  bool Verifica_Renglon_Repetido() override;
  zqv::ui::Forma& Forma_Origen() override { return *this; }
  zqv::ui::FlexGrid& Grid() override { return *mshGrid; }
  void cmdAgregar_Click();

  // True when the row lacks a required cell; each empty required cell is coloured and the current
  // cell ends on the last one found.
  bool Verifica_Renglon_Incompleto(int fila);
  void Marca_Renglon_Guardado(int fila);
  void Limpia_Controles_Edicion();
  void Oculta_Controles_Edicion();

  QString Categoria() const { return categoria_; }
  QString Destino() const { return destino_; }
  int Indice_Categoria_Actual() const;
  int Indice_Destino_Actual() const;
  int Primer_Renglon() const { return primerRenglon_; }
  // The texts of data row `fila`, column 0 included.
  std::vector<QString> Textos_Renglon(int fila) const;
  // The texts of every data row, in grid order.
  std::vector<std::vector<QString>> Textos_Renglones() const;

  zqv::ui::Label* Label1;
  zqv::ui::Label* Label2;
  zqv::ui::Frame* Frame1;
  std::array<zqv::ui::OptionButton*, kCategorias> optEmiTran{};
  std::array<zqv::ui::Frame*, 2> fmeTipo{};
  std::array<zqv::ui::OptionButton*, kDestinos> optTipoEmiTra{};
  zqv::ui::Shape* Shape1;
  zqv::ui::Shape* Shape2;
  zqv::ui::FlexGrid* mshGrid;
  zqv::ui::TextBox* txtNombInsum;
  zqv::ui::TextBox* txtCantidad;
  zqv::ui::ComboBox* cboCATSUSN;
  zqv::ui::ComboBox* cboCATSUSC;
  zqv::ui::ComboBox* cboCATUNID;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdAgregar;
  zqv::ui::CommandButton* cmdEliminar;
  zqv::ui::CommandButton* cmdCancelar;
  zqv::ui::CommandButton* cmdCerrar;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

  // The table's own parts.
  virtual void Formato_Grid() = 0;
  // Loads (or proposes) the rows of the slice just chosen; the grid is laid out already.
  virtual void Carga_Destino() = 0;
  virtual EditorColumna Editor_De_Columna(int col) const = 0;
  // Opens the dialog of a column, the key typed on the cell (`tecla`, Enter for a double click) its
  // first key; returns whether the row is then marked modified.
  virtual bool Abre_Dialogo(int col, int tecla) = 0;
  virtual void Descarga_Dialogos() {}
  // The required cells of a data row that are blank.
  virtual std::vector<int> Celdas_Requeridas_Vacias(int fila) const = 0;
  // The columns whose texts, joined, make the key of the repeated-row test.
  virtual std::vector<int> Columnas_Llave() const = 0;
  virtual void Guarda_Tabla() = 0;
  virtual void Cancela_Cambios() = 0;
  // Painting on a category change (nothing by default).
  virtual void Al_Cambiar_Categoria() {}
  // The quantity box's text as the cell keeps it (whole numbers for a counting column).
  virtual QString Ajusta_Cantidad(int /*col*/, const QString& texto) const { return texto; }
  // What a quantity column takes besides a plain number.
  virtual core::ReglaNumero Regla_Cantidad(int /*col*/) const { return {}; }

  void Aplica_Color_Destino(long color);
  void Muestra_Marco_Destinos(int indice);
  void Titulos_Opciones(const QString& categoria);
  void Pinta_Celda(int fila, int col, long color);
  // The grid reset to `columnas` columns, the header rows, one empty data row.
  void Reinicia_Grid(int columnas);
  void Enciende_Categorias(bool todas);
  // Moves a dialog shown under a cell of the right-hand columns back inside the main frame.
  static void Ajusta_Dialogo_A_Ventana(zqv::ui::Forma& dialogo);
  // Unloads the table's dialogs that are loaded, then frees them all.
  template <class... Dialogo>
  static void Libera_Dialogos(std::unique_ptr<Dialogo>&... dialogos) {
    (Descarga_Dialogo(dialogos.get()), ...);
    (dialogos.reset(), ...);
  }
  // Fills `cuantos` data rows, row i through `llena(i, fila)`, each marked stored, and leaves the
  // first data row current; the cell correction stays out of the way meanwhile.
  void Carga_Renglones(std::size_t cuantos, const std::function<void(std::size_t, int)>& llena);
  // The checks before a save: colours the incomplete rows and asks whether to go on, then refuses
  // repeated rows. False when the save must stop.
  bool Confirma_Guardado();
  // After a save the other of the first two categories can be chosen again.
  void Habilita_Otra_Categoria();
  // The grid shows something other than what was last loaded or stored.
  bool Hay_Cambios() const { return cambios_.Hay_Cambios(); }
  // A criterion's message, when there is one.
  static void Muestra_Criterio(const QString& mensaje, const QString& titulo);
  // The table's save and its criteria as one command (core::Guarda_Con_Criterios).
  bool Guarda_Con_Criterios(const std::function<bool()>& guarda, const std::function<void()>& criterios);

  int primerRenglon_;
  QString categoria_;
  QString destino_;
  bool mbCorrige = false;  // while true, entering a header row or column 0 moves the current cell

 private:
  static void Descarga_Dialogo(zqv::ui::Forma* dialogo);
  // Before another category or destination is shown: false when the user keeps the edits.
  bool Confirma_Cambio(zqv::ui::OptionButton* anterior, zqv::ui::OptionButton& nueva);
  void optEmiTran_Click(int indice);
  void optTipoEmiTra_Click(int indice);
  void cmdGuardar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void mshGrid_EnterCell();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void Texto_Change(zqv::ui::TextBox& caja);
  void Texto_KeyPress(zqv::ui::TextBox& caja, int& KeyAscii);
  void Texto_LostFocus(zqv::ui::TextBox& caja);
  void Sustancia_Click(int lista);
  void Sustancia_KeyPress(int lista, int& KeyAscii);
  void Sustancia_Enter(int lista);
  void Sustancia_LostFocus(int lista);
  void cboCATUNID_Click();
  void cboCATUNID_KeyPress(int& KeyAscii);
  void cboCATUNID_DropDown();
  void cboCATUNID_LostFocus();
  void Regresa_A_Grid();

  std::array<zqv::ui::ComboBox*, 2> sustancias_{};
  bool enCelda_ = false;
  // What the slice held when it was last loaded or saved.
  core::RenglonAutomatico renglonAutomatico_;
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, primerRenglon_); }};
  int destinoElegido_ = -1;
};

}  // namespace zqv::sec5
