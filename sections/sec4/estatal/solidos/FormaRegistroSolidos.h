#pragma once
// What the generated-waste and acquired-waste record forms share: a grid of wastes with two
// heading rows and the row number hidden in column 1, the tool strip, the editors of the state
// grids, the save that renumbers the rows 1 to n (their transfers or origins following them),
// the row delete that waits for that save, and the last column that opens a pop-up grid of the
// row's transfers or origins once the row is stored. A pop-up whose row took another number
// in a save, or left the table, closes, so it never writes under a number that is no longer its
// row's.
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <optional>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"
#include "sections/sec4/estatal/solidos/RegistrosSolidos.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Label;
}  // namespace zqv::ui

namespace zqv::sec4 {
class MarcoManejo;
}

namespace zqv::sec4::estatal {
class EdicionEstatal;
class HerramientasEstatal;
}  // namespace zqv::sec4::estatal

namespace zqv::sec4::solidos {

class FormaRegistroSolidos : public ui::Forma {
  Q_OBJECT
 public:
  ~FormaRegistroSolidos() override;

  ui::Label* lblTitulo;
  ui::Label* lblTitulo2;
  ui::FlexGrid* mshGrid;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;
  ui::CommandButton* cmdSiguiente;
  estatal::EdicionEstatal* Edicion;
  estatal::HerramientasEstatal* Herramientas;

  void Dibujo_De_Modificado();
  // Appends a row numbered one above the highest number in column 1.
  void Agrega_Renglon_a_Grid();
  void cmdAgregar_Click();
  void cmdGuardar_Click();
  // Takes the row out of the grid; the stored row and what hangs on it go with the next save,
  // so a cancel brings both back.
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  bool Modificado() const;
  // Pop-up grids opened from this form that are still open.
  QList<ui::Forma*> Emergentes() const;

  // The layout and rules each form gives.
  struct Diseno {
    QString nombre, caption, seccionCfrg, titulo1, titulo2;
    int ancho = 0, alto = 0;  // client area, twips
    int gridIzq = 0, gridArriba = 0, gridAncho = 0, gridAlto = 0;
    QStringList encabezados;  // row 1, by column
    QList<int> anchos;        // by column; -1 keeps the default
    QStringList fila0;        // row 0 by column (equal neighbours merge)
    QList<int> requeridas;
    long marcaModificado = -1;
    int altoTitulos = 2;  // row 1 height in rows
  };

 protected:
  explicit FormaRegistroSolidos(const Diseno& d);

  virtual QList<QStringList> Lee() = 0;
  virtual QMap<int, int> Guarda(const QList<RenglonRegistro>& renglones) = 0;
  virtual bool Existe(int numero) = 0;
  // Opens the pop-up grid of stored row `numero`, at grid row `fila`.
  virtual MarcoManejo* Abre_Emergente_Renglon(int numero, int fila) = 0;
  // The column's list editor may open: a column that depends on the one to its left needs it
  // filled.
  virtual bool Columna_Lista(int columna) const = 0;
  virtual bool Columna_Condicionada(int columna) const = 0;
  // A typed key on a column that is neither a list, the quantity nor the last one.
  virtual void Tecla_Columna(int /*columna*/, int /*KeyAscii*/) {}

  // The key of the current row when its record window may open: no unsaved edits, and a stored
  // row (column 1 a key from 1 to the largest 32-bit number). The form and the section menu are
  // then disabled until that window closes; without a key nothing changes.
  std::optional<int> Entra_A_Registro_Del_Renglon();

  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;
  void Encabezados_De_Grid();
  void Llena_Registros();
  void mshGrid_KeyPress(int& KeyAscii);
  int Ultima_Columna() const;
  const Diseno& Dis() const { return d_; }

 private:
  void Construye_Controles();
  void Abre_Emergente();
  void Cierra_Emergentes(const QMap<int, int>& nuevos);
  void cmdComando_Click(int Index);

  Diseno d_;
  struct Abierta {
    QPointer<MarcoManejo> forma;
    int numero;
  };
  QList<Abierta> emergentes_;
  // Numbers of the rows the last load brought, deleted ones included until the next save: only
  // these carry children, and a new row is numbered above all of them. A set: the save asks it
  // of every row.
  QSet<int> guardados_;
  // Column 1 holds the row numbers the form writes itself, so it is no edit.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 2, {}, 2); }};
};

}  // namespace zqv::sec4::solidos
