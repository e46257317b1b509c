#pragma once
// The grid of materials and the register substances they contain, shared by the substance-use,
// prevention and treatment tables: one block of rows per material (a zero-height separator row
// between blocks, "-" in the hidden column 1), the material's texts repeated on every row of its
// block, the row marks, adding, inserting and deleting rows, the material and substance editors,
// and the save's incomplete and repeated-row checks. Each table supplies its columns, its other
// editors, its storage and what happens after a save.
#include <QString>
#include <array>
#include <vector>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec5/datos/Tabla54.h"

namespace zqv::ui {
class ComboBox;
class OptionButton;
class CommandButton;
class FlexGrid;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

struct ColumnaBloques {
  int ancho;
  const char* titulo0;
  const char* titulo1;
  bool deMaterial;  // repeated on every row of a block and merged down
};

class FormaBloques : public zqv::ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  // `colNombre` is the substance name's column; its CAS number is the next one.
  FormaBloques(const QString& nombre, const QString& titulo, const QString& subtitulo,
               std::vector<ColumnaBloques> columnas, int primerRenglon, int colNombre = kCol54Nombre);
  ~FormaBloques() override;

  void Dibujo_De_Modificado() override;
  void Dibujo_De_Guardado(int& iRenglon);
  void Agrega_Renglon_a_Grid() override;
  bool Verifica_Renglon_Repetido() override;
  // A material text written on its block's top row, copied to the block's other rows so the
  // merged cell shows one value (the pick lists call it after writing a material cell).
  void Propaga_Material();
  zqv::ui::Forma& Forma_Origen() override { return *this; }
  zqv::ui::FlexGrid& Grid() override { return *mshGrid; }

  std::vector<Bloque54> Bloques() const;
  Renglon54 Renglon(int fila) const;
  int Primer_Renglon() const { return primerRenglon_; }

  zqv::ui::FlexGrid* mshGrid;
  zqv::ui::TextBox* txtMaterial;
  std::array<zqv::ui::ComboBox*, 2> cboCATSUSN;
  zqv::ui::ComboBox* cboCATTTRA;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdAgregar;
  zqv::ui::CommandButton* cmdEliminar;
  zqv::ui::CommandButton* cmdInserta;
  zqv::ui::CommandButton* cmdEliminaSub;
  zqv::ui::CommandButton* cmdCancelar;
  zqv::ui::CommandButton* cmdCerrar;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;
  void Form_Resize() override;
  // Before the table shows the rows of another option than `anterior`: with unsaved edits asks
  // whether to save them. False when the user stays.
  bool Confirma_Cambio(zqv::ui::OptionButton* anterior, zqv::ui::OptionButton& nueva);

  // The table's own parts.
  virtual void Carga_Listas() {}
  virtual void Carga_Inicial() = 0;
  virtual void Llena_Tabla() = 0;
  virtual void Guarda_Tabla(const std::vector<Bloque54>& bloques) = 0;
  virtual void Despues_De_Guardar() {}
  // Before anything is asked or written: false when a number of the grid does not read (the
  // cell is current and the reason shown).
  virtual bool Revisa_Numeros() { return true; }
  // Unfilled cells of a block's top row and of any substance row, with their colours.
  virtual std::vector<int> Celdas_Material_Incompletas(const Renglon54& r) const = 0;
  virtual std::vector<int> Celdas_Sustancia_Incompletas(const Renglon54& r) const = 0;
  virtual bool Color_Sustancia_En_Marca() const { return false; }
  // Opens the editor of a column the shared grid does not handle.
  virtual void Abre_Editor(int fila, int col, const QString& texto, bool enter, QChar tecleado) = 0;
  virtual void Oculta_Editores_Propios() {}
  virtual void Limpia_Editores_Propios() {}
  // Whether the delete-substance button acts with the cursor in column `col`: by default on the
  // substance columns only.
  virtual bool Elimina_Sustancia_En(int col) const { return !columnas_[size_t(col)].deMaterial; }
  virtual void Da_Formato_Renglon(int /*fila*/) {}
  virtual QString Mensaje_Repetidos() const = 0;

  // Places the grid and the buttons under it from `izquierda` to the window's right margin.
  void Coloca_Grid(int izquierda);
  void Formato_Grid();
  // `guardados`: the rows are the stored ones and get the saved mark; a proposal gets none.
  void Muestra_Bloques(const std::vector<Bloque54>& bloques, bool guardados = true);
  void Muestra_Materiales(const QStringList& nombres);
  void Inserta_Renglon_Sustancia();
  void Oculta_Controles();
  void Limpia_Controles();
  void Pinta_Celda(int fila, int columna, long color);
  bool Es_Separador_Grid(int fila) const;
  int Primer_Renglon_Bloque(int fila) const;
  int Alto_Renglon() const;
  void Siguiente_Celda();
  // Closing of a text editor by Esc or Enter; `mueve` the column Enter goes to (-1: Esc).
  void Cierra_Editor_Texto(zqv::ui::TextBox& editor, int mueve);
  void mshGrid_EnterCell();
  // What the grid holds now is what is stored.
  void Marca_Sin_Cambios() { cambios_.Toma_Guardado(); }

  std::vector<ColumnaBloques> columnas_;
  bool mbEventosGrid = false;
  // A substance combo closed by Enter or by losing the focus selects its first entry again, so
  // the next opening over an empty cell offers the first substance.
  bool combosVuelvenAlPrimero_ = false;
  // Deleting a substance row ends with the cursor on the grid's last column.
  bool eliminaSubTerminaEnUltima_ = false;

 private:
  int izquierdaGrid_ = 120;
  void Crea_Controles(const QString& titulo, const QString& subtitulo);
  void Conecta_Eventos();
  void Mezcla_Columnas();
  bool Verifica_Renglones_Incompletos();

  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdInserta_Click();
  void cmdEliminaSub_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void mshGrid_Scroll();
  void txtMaterial_Change();
  void txtMaterial_KeyPress(int& KeyAscii);
  void txtMaterial_LostFocus();
  void cboCATSUSN_Click(int Index);
  void cboCATSUSN_KeyPress(int Index, int& KeyAscii);
  void cboCATSUSN_LostFocus(int Index);

  int primerRenglon_;
  int colNombre_;
  bool enCelda_ = false;
  // What the grid held when it was last loaded or saved.
  // The row the grid adds by itself, with the separator above it, is no edit of the user's.
  core::CambiosPendientes cambios_{[this] {
    return core::Contenido_Grid(*mshGrid, primerRenglon_,
                                [this](int f) { return renglonAutomatico_.Es(*mshGrid, f + 1); });
  }};
  core::RenglonAutomatico renglonAutomatico_;
};

}  // namespace zqv::sec5
