#pragma once
// The frame the transport and destination grids of a managed waste share: laid over the
// opener's grid and faded in, closed with its opener, five commands (save, new row, delete row,
// reload, close), the copy tools, the quantity and code editor, the unit list, and the typing
// rules of its cells. A grid keeps its rows itself: it loads, saves and deletes them in the
// database and hands nothing back to its opener.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/ui/Forma.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
class Timer;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EdicionResiduos;

class MarcoManejo : public ui::Forma {
  Q_OBJECT
 public:
  ~MarcoManejo() override;

  ui::Label* lblAviso;
  ui::FlexGrid* mshGrid;
  ui::ListBox* lstCATUNID;
  std::array<ui::CommandButton*, 5> cmdComando{};
  EdicionResiduos* Edicion;
  ui::Timer* Timer1;

  void Done();
  // Deletes the current row, stored rows with what hangs on them, after asking.
  void Eliminar_Renglon_A_Grid();
  void cmdComando_Click(int Index);
  void Agrega_Renglon_Vacio();
  void Recarga_Grid();

  int Transparencia() const { return transparencia_; }
  const manejo::Modalidad& Modalidad() const { return modalidad_; }
  int ClaveResiduo() const { return residuo_; }

 protected:
  static constexpr int kPrimeraFila = 4;

  // `columnas` of the grid; `conIcono`: the last column holds the row's icon and no data.
  MarcoManejo(const QString& nombre, int columnas, bool conIcono);

  // The opening steps every grid shares: opener kept, placed over its grid `arriba` twips above
  // it and `ancho` twips wide, keys stored, shown, rows loaded.
  void Abre_Sobre(ui::Forma& ParentForm, QWidget* ParentControl, int arriba, int ancho, int residuo, int lRen,
                  const QString& moma);

  // The grid's layout from its heading row on: row 1 the title over `columnasTitulo` columns,
  // row 2 the headings and their height, column widths, the buffer, one data row numbered 1.
  void Configura_Base(const QString& titulo, int columnasTitulo, int altoEncabezados,
                      const QList<const char*>& encabezados, const QList<int>& anchos);
  // The current row's cells 2 to the last data column; the marks of the save's checks painted,
  // true when the row is to be written.
  bool Revisa_Renglon(int fila, int ultimaRequerida, int ultimaColumna);
  // A grid row to store: where it is and its texts by column.
  struct Renglon {
    int fila;
    QStringList celdas;
  };
  // The rows to store, painting what Revisa_Renglon finds; `omitido` tells whether a row was
  // left out.
  QList<Renglon> Renglones(int ultimaRequerida, int ultimaColumna, bool& omitido);
  // The save every grid shares: `guarda` writes the rows Renglones lets through. A failure is
  // told and logged; rows left out are told after a good save. True when written.
  bool Guarda_Renglones(int ultimaRequerida, int ultimaColumna,
                        const std::function<void(const QList<Renglon>&)>& guarda);
  // The stored rows into the grid (texts by column from column 1 on), the first over the empty
  // data row.
  void Escribe_Renglones(const QList<QStringList>& filas);
  // The question-free message of a save that skipped rows.
  static void Avisa_Omitidos();
  // The failure of a save or delete, told and logged; nothing was written.
  static void Avisa_Falla(const std::exception& e, const QString& que);

  // Typing into the current cell (the frame's rules; each grid says which column gets which).
  // The key that opened an editor is its first key.
  void Teclea_Cantidad(int KeyAscii);                                    // "[Cant1:…]", numbers only
  void Teclea_Unidad();                                                  // the unit list below the cell
  void Teclea_Etiqueta(const QString& etiqueta, int largo, int KeyAscii);  // "[etiqueta: …]", free text
  // The cell holds more than one labelled piece.
  bool Varias_Piezas() const;
  void Abre_Editor_Transferencia();
  // The composite editor of names, numbers and addresses, for this grid's name.
  void Abre_Editor_Compuesto();
  // The general cell editor (frequencies, modalities) on `columna`.
  void Abre_Editor_General(int columna);

  virtual void Configura_Grid() = 0;
  virtual void Llena() = 0;
  virtual bool Guarda() = 0;
  // Deletes the stored row numbered `numero` with what hangs on it.
  virtual void Elimina_Guardado(int numero) = 0;
  virtual void Teclea(int& KeyAscii) = 0;
  virtual void mshGrid_DblClick() = 0;

  void Form_Load() override;

  QPointer<ui::Forma> MyParentForm;
  manejo::Modalidad modalidad_;
  int residuo_ = 0;
  int lRen_ = 0;

 private:
  void Construye_Controles(int columnas);
  void Timer1_Timer();
  void mshGrid_KeyPress(int& KeyAscii);
  void lstCATUNID_Click();
  void lstCATUNID_KeyPress(int& KeyAscii);
  void lstCATUNID_LostFocus();

  bool conIcono_;
  int transparencia_ = 0;
};

}  // namespace zqv::sec4
