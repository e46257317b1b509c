#pragma once
// The frame every pick-list dialog shares: the caller's name copied at load, the codes that ask
// for a free text, writing into the caller's current cell, moving the caller's grid, and closing
// (on Enter, Escape, or when another window of the program is activated) without undoing
// anything already written. The dialog lives in the main frame like its caller, without a title
// bar, so the caller's twips place it directly under the cell.
#include <QSize>
#include <QString>
#include <functional>

#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"

class QListWidget;

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class DialogoLista : public ui::Forma {
  Q_OBJECT
 public:
  DialogoLista(const QString& nombre, OrigenLista& origen);
  ~DialogoLista() override;

  // The caller's form name as copied at load.
  QString FormaOrigen() const { return sFormaOrigen; }
  QString ClavesOtro() const { return sClavesOtro; }
  bool Es_Clave_Otro(const QString& codigo) const { return Es_Clave_En_Lista(sClavesOtro, codigo); }
  // True while the dialog is shown and working (between its activation and its closing).
  bool Abierto() const { return abierto_; }

  // Closes the dialog as a loss of activation does.
  void Cierra();

  // The key that opened the dialog from the caller's cell: typed into the field that takes the
  // dialog's first keys, through that field's own rules, in place of what it held (Enter types
  // nothing), as typing on a cell types into its editor. A dialog whose first keys go to a list
  // takes it as the start of the list's type-ahead ("25" typed on the cell finds entry 25). Keys
  // typed on after it that still reached the cell, before the window system gave the dialog the
  // keyboard, follow it there.
  void Teclea_Apertura(int KeyAscii);

  // Whether `codigo` is one of the comma-separated `claves`. Only the first occurrence of the code
  // in the list is looked at, and it counts only where commas (or the list's ends) bound it.
  static bool Es_Clave_En_Lista(const QString& claves, const QString& codigo);
  // The code of a list entry "code     description": the text up to its first blank, trimmed;
  // the empty text when the entry holds no blank.
  static QString Clave_De_Entrada(const QString& entrada);
  // One piece of a handed cell text, "code" or "code:text", split at its first ":" and trimmed.
  struct Pieza {
    QString codigo;
    QString texto;
  };
  static Pieza Separa_Pieza(const QString& pieza);

 protected:
  void Form_Load() final;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

  // Chooses and fills the catalogue for sFormaOrigen and the caller's current column.
  virtual void Carga_Catalogo() = 0;
  // Lays the dialog out, shows the handed entry and gives the pick control the focus.
  virtual void Despliega() = 0;
  // Clears the dialog while it is hidden; writes nothing into the caller.
  virtual void Restablece() = 0;
  // Whether closing gives the caller form the focus back.
  virtual bool Devuelve_Foco() const { return true; }
  // Whether the form colours apply to the dialog.
  virtual bool Con_Colores() const { return true; }
  // Whether a dialog loaded without a caller name unloads itself.
  virtual bool Requiere_Origen() const { return true; }
  // Whether the dialog unloads itself once closed (loaded again by the next opening).
  virtual bool Descarga_Al_Cerrar() const { return false; }
  // The text field that takes the dialog's first keys; none for a dialog that opens on a list.
  virtual ui::TextBox* Campo_Apertura() const { return nullptr; }
  // The list that takes them when there is no such field: the dialog's list that shows.
  virtual QWidget* Lista_Apertura() const;
  // Why the list has nothing to offer, in one line, shown over it when it opens empty.
  virtual QString Motivo_Lista_Vacia() const;

  // The size, in twips, at which `lista` shows its entries whole (core::Medida_Para_Entradas), at
  // least `anchoMinimo` wide, within the frame and the room beside the cell where the dialog
  // lays `restoAncho` and `restoAlto` twips around the list.
  QSize Medida_Lista(const QListWidget& lista, int anchoMinimo, int restoAncho, int restoAlto) const;

  // The layout of a check list whose "other" entry asks for a text: the list `ancho` wide (less
  // a margin) and `altoLista` tall at the top and, at the given distances below it, two lines,
  // the text's caption and its box, in twips.
  struct BajoLista {
    int linea;
    int titulo;
    int texto;
    int altoTexto;
  };
  static void Acomoda_Lista_Con_Otro(ui::ListBox& lista, ui::Line& linea1, ui::Line& linea2,
                                     ui::Label& titulo, ui::TextBox& texto, int ancho, int altoLista,
                                     const BajoLista& bajo);

  // Writes into the caller's current cell and marks its row.
  void Escribe_Valor(const QString& valor);
  bool Ultima_Columna() { return origen_.Grid().Cols() == origen_.Grid().Col() + 1; }
  bool Ultimo_Renglon() { return origen_.Grid().Rows() == origen_.Grid().Row() + 1; }
  // On the last column: a new row (unless the caller reports repeated rows, when `verifica`) or
  // the next row, then column `columnaInicial`; elsewhere the next column.
  void Avanza_Con_Renglon(bool verifica, int columnaInicial);
  void Avanza_Columna();
  // Scrolls the caller's grid so that its current cell is in view.
  void Muestra_Celda_Origen();

  // The keys of a check list whose "other" entry asks for a free text in `texto`: Enter (or a
  // double click) in the list first ticks the highlighted entry when none is ticked, then goes to
  // the text box while it shows, otherwise moves the caller on with `avanza` and closes; Enter in the text box moves on and closes; Escape closes either way;
  // other keys of the text box pass the free-text filter.
  void Enter_En_Lista_Con_Texto(ui::TextBox& texto, const std::function<void()>& avanza);
  // Enter's first step on a check list: with nothing ticked, the highlighted entry is ticked.
  void Marca_Resaltada_Sin_Marcas();
  void Tecla_En_Lista_Con_Texto(int& KeyAscii, ui::TextBox& texto, const std::function<void()>& avanza);
  void Tecla_En_Texto_Libre(int& KeyAscii, const std::function<void()>& avanza);

  OrigenLista& origen_;
  QString sFormaOrigen;
  QString sClavesOtro;
  bool bDesplegado = false;
  int nAltoDesplegado = 0;

 private:
  void Abre();
  // Over a list that opened empty, the line that says why; the list keeps the keys.
  void Explica_Lista_Vacia();

  bool abierto_ = false;
  bool cerrando_ = false;
  // No key has been typed into the opening field since this opening.
  bool primeraTecla_ = true;
  // The width the dialog was built with, before its load and each closing folded it to nothing.
  int anchoDiseno_ = 0;
  ui::Label* motivoVacia_ = nullptr;
};

}  // namespace zqv::dialogos
