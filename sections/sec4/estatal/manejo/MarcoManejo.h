#pragma once
// The editing layer of the transport and destination grids of a managed waste and of the
// solid-waste transfers and origins, over the frame the state pop-up grids share: the copy tools,
// the command buttons, the quantity and code editor, the unit list, the typing rules of its
// cells, and the save of every valid row at once. A grid keeps its rows itself: it loads, saves
// and deletes them in the database and hands nothing back to its opener.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "sections/sec4/estatal/MarcoEmergente.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"

namespace zqv::ui {
class CommandButton;
class ListBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EdicionResiduos;

class MarcoManejo : public MarcoEmergente {
  Q_OBJECT
 public:
  ~MarcoManejo() override;

  ui::ListBox* lstCATUNID;
  std::array<ui::CommandButton*, 5> cmdComando{};
  EdicionResiduos* Edicion;

  const manejo::Modalidad& Modalidad() const { return modalidad_; }
  int ClaveResiduo() const { return residuo_; }

 protected:
  // `columnas` of the grid; `conIcono`: the last column holds the row's icon and no data.
  MarcoManejo(const QString& nombre, int columnas, bool conIcono);

  // Opens the grid over the opener's grid, `arriba` twips above it and `ancho` twips wide, for
  // waste `residuo` of modality `moma`.
  void Abre_Sobre(ui::Forma& ParentForm, QWidget* ParentControl, int arriba, int ancho, int residuo, int lRen,
                  const QString& moma);

  // The grid's layout from its heading row on: row 1 the title over `columnasTitulo` columns,
  // row 2 the headings and their height, column widths, one data row numbered 1.
  void Configura_Base(const QString& titulo, int columnasTitulo, int altoEncabezados,
                      const QList<const char*>& encabezados, const QList<int>& anchos);
  // A grid row to store: where it is and its texts by column.
  struct Renglon {
    int fila;
    QStringList celdas;
  };
  // The rows to store, painting what the save's checks find (cells 2 to `ultimaRequerida`
  // required, a row blank from 2 to `ultimaColumna` left out); `omitido` tells whether a row was
  // left out.
  QList<Renglon> Renglones(int ultimaRequerida, int ultimaColumna, bool& omitido);
  // The save every grid shares: `guarda` writes the rows Renglones lets through. A failure is
  // told and logged; rows left out are told after a good save. True when written.
  bool Guarda_Renglones(int ultimaRequerida, int ultimaColumna,
                        const std::function<void(const QList<Renglon>&)>& guarda);
  // The stored rows into the grid (texts by column from column 1 on), the first over the empty
  // data row.
  void Escribe_Renglones(const QList<QStringList>& filas);
  // The failure of a save or delete, told and logged; nothing was written.
  static void Avisa_Falla(const std::exception& e, const QString& que);

  // Typing into the current cell (the frame's rules; each grid says which column gets which).
  // The key that opened an editor is its first key.
  void Teclea_Cantidad(int KeyAscii);                                    // "[Cant1:…]", numbers only
  void Teclea_Unidad(int KeyAscii);                                      // the unit list below the cell
  void Teclea_Etiqueta(const QString& etiqueta, int largo, int KeyAscii);  // "[etiqueta: …]", free text
  // The cell holds more than one labelled piece.
  bool Varias_Piezas() const;
  void Abre_Editor_Transferencia(int KeyAscii = 0);
  // The composite editor of names, numbers and addresses, for this grid's name.
  void Abre_Editor_Compuesto(int KeyAscii = 0);

  // Deletes the stored row numbered `numero` with what hangs on it.
  virtual void Elimina_Numero(int numero) = 0;
  virtual void Teclea(int& KeyAscii) = 0;
  virtual void mshGrid_DblClick() = 0;

  bool Elimina_Guardado(int fila) override;
  void Prepara_Copia() override;
  void Color_Renglon(const QString& palabra) override;
  void Color_Celda(const QString& palabra) override;
  void Al_Cargar() override;

  manejo::Modalidad modalidad_;
  int residuo_ = 0;
  int lRen_ = 0;

 private:
  void mshGrid_KeyPress(int& KeyAscii);
  void lstCATUNID_Click();
  void lstCATUNID_KeyPress(int& KeyAscii);
  void lstCATUNID_LostFocus();
};

}  // namespace zqv::sec4
