#pragma once
// The frame every pop-up grid of the state waste tables is built on (the transports and
// destinations of a movement, of a managed waste, and the transfers and origins of the
// solid-waste forms): laid over the opener's grid inside the main frame and faded in, closed with
// its opener and never because another window became active, asking before it drops unsaved rows,
// five commands (save, new row, delete row, reload, close), the heading rows, the numbered data
// rows with their optional icon, and the checks a save makes of a row. Each grid brings its
// editing layer and its database rows.
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class FlexGrid;
class Label;
class Timer;
}  // namespace zqv::ui

namespace zqv::sec4 {

class MarcoEmergente : public ui::Forma {
  Q_OBJECT
 public:
  ui::Label* lblAviso;
  ui::FlexGrid* mshGrid;
  ui::Timer* Timer1;

  // Closes the pop-up at once, unasked: its opener deleted or moved the record it edits.
  void Done();
  // 0 save, 1 new row, 2 delete row, 3 reload from the database, 4 close.
  void cmdComando_Click(int Index);
  // Asks, then deletes what is stored of the current row and empties it (the only row) or
  // removes it.
  void Eliminar_Renglon_A_Grid();
  // A new row at the end, numbered one more than the highest, current and scrolled to.
  void Agrega_Renglon_Vacio();
  void Recarga_Grid();

  int Transparencia() const { return transparencia_; }

 protected:
  static constexpr int kPrimeraFila = 4;

  // `columnas` of the grid; a non-null `icono` marks every data row in the last column, which
  // then holds no data.
  MarcoEmergente(const QString& nombre, int columnas, const QPixmap& icono);

  // The opening steps: the opener kept and tied to the pop-up, loaded, `datos` taken, shown,
  // `ancho` twips wide (unless 0) and laid with its top-left corner on `ParentControl`'s,
  // `arriba` twips higher; then the rows are loaded.
  void Abre_Sobre(ui::Forma& ParentForm, QWidget* ParentControl, int arriba, int ancho,
                  const std::function<void()>& datos);

  // The heading rows: row 1 `grupo` over columns `desde` to `hasta`, row 2 the texts by column
  // and `alto` twips high, the widths by column (a negative width leaves the column's own), the
  // first data row `altoPrimerRenglon` high (unless 0) and numbered 1. `claro`: dark text on
  // white headings with the fixed lines in the heading colour; else white text on that colour.
  struct Encabezados {
    QString grupo;
    int desde = 2, hasta = 2;
    int alto = 0;
    QStringList textos;
    QList<int> anchos;
    int altoPrimerRenglon = 0;
    bool claro = false;
  };
  void Prepara_Encabezados(const Encabezados& e);

  // The checks a save makes of grid row `fila`, which becomes the current row: the row goes back
  // to white, every blank cell from `requeridaDesde` to `requeridaHasta` is marked, and a row
  // blank from `desde` to `hasta` is marked whole. True when the row is to be stored.
  bool Revisa_Renglon(int fila, int requeridaDesde, int requeridaHasta, int desde, int hasta);
  // The texts of grid row `fila` by column.
  QStringList Celdas(int fila) const;
  // The message of a save that left marked rows out.
  void Avisa_Omitidos();

  bool Tiene_Icono() const { return !icono_.isNull(); }
  // The last column that holds data.
  int Ultima_Columna() const;
  void Pon_Icono(int fila);
  // Adds `cuantos` empty rows at the end in one step, each with its height and icon, for a load
  // that fills them (numbering each as the user's new row is numbered reads every row above).
  void Agrega_Renglones(int cuantos);
  // The general cell editor (frequencies, modalities) on `columna`.
  void Abre_Editor_General(int columna, int KeyAscii = 0);

  virtual void Configura_Grid() = 0;
  virtual void Llena() = 0;
  virtual bool Guarda() = 0;
  // Deletes what is stored of grid row `fila`; false when the row is to stay as it is.
  virtual bool Elimina_Guardado(int fila) = 0;
  // The grid's editing layer: its copy buffer laid out, and its colours of a row or of the
  // current cell.
  virtual void Prepara_Copia() = 0;
  virtual void Color_Renglon(const QString& palabra) = 0;
  virtual void Color_Celda(const QString& palabra) = 0;
  // What the editing layer loads once the grid is laid out, before the rows.
  virtual void Al_Cargar() {}

  void Form_Load() override;

  QPointer<ui::Forma> MyParentForm;

 private:
  void Timer1_Timer();
  // The data rows as the closing compares them with what is stored: columns 2 to the last that
  // holds data (the row numbers and the icon are the grid's own).
  QStringList Contenido(const std::function<bool(int fila)>& omite = {}) const;
  QString Contenido_Renglon(int fila) const;

  core::CambiosPendientes cambios_{[this] { return Contenido(); }};
  // The rows the save under way left out, as Contenido gives them.
  QStringList omitidos_;

  int columnas_;
  QPixmap icono_;
  int transparencia_ = 0;
};

}  // namespace zqv::sec4
