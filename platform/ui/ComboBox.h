#pragma once
// Combo box. Click is raised when the user picks an item and when code changes ListIndex;
// Change when the user types in the edit part or code sets Text; DropDown before the list opens.
// ListIndex is counted from 0, -1 for none.
//
// The simple style shows its list always open under the edit field. Typing moves the list's
// highlight to the first entry that begins with the text typed (case and accents ignored)
// without choosing it; Enter chooses the highlighted entry and a click chooses the entry
// clicked, each raising Click before anything else sees the key or the click.
#include <QComboBox>

class QListView;

#include "platform/ui/Control.h"

namespace zqv::ui {

constexpr int vbComboDropdown = 0;
constexpr int vbComboSimple = 1;
constexpr int vbComboDropdownList = 2;

// Widens the list a combo drops down to its widest entry (within the main frame), so that no
// entry is cut at the list's edge; the list is never narrower than the combo.
void Ensancha_Lista_Desplegable(QComboBox& combo);

class ComboBox : public Control<ComboBox, QComboBox> {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr, const QString& nombre = {}, int estilo = vbComboDropdown);

  int Style() const { return estilo_; }
  // Items are inserted in alphabetical order (case ignored) while Sorted is on.
  bool Sorted() const { return ordenada_; }
  void SetSorted(bool b) { ordenada_ = b; }

  void AddItem(const QString& texto, int indice = -1);
  void RemoveItem(int indice);
  void Clear();
  int ListCount() const { return count(); }
  QString List(int indice) const { return itemText(indice); }
  void SetList(int indice, const QString& texto) { setItemText(indice, texto); }
  long ItemData(int indice) const;
  void SetItemData(int indice, long dato);
  // Index of the item added last.
  int NewIndex() const { return nuevo_; }
  int ListIndex() const { return currentIndex(); }
  void SetListIndex(int indice);

  QString Text() const { return pegado_.Activo() ? pegado_.Texto() : currentText(); }
  // In a drop-down list the item with that text becomes the current one; false when none has it.
  bool SetText(const QString& t);
  bool Locked() const { return bloqueada_; }
  void SetLocked(bool b);
  int SelStart() const;
  void SetSelStart(int inicio);
  int SelLength() const;
  void SetSelLength(int largo);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  // The most characters the edit field holds: its length, else the most a one-line box takes.
  int Largo_Admitido() const;

  // As a text box's (TextBox::Inicia_Pegado): while a paste meets the KeyPress filter, Text,
  // SelStart and SelLength answer as if what it took so far stood in place of the selection.
  void Inicia_Pegado(const QString* pegado) {
    if (lineEdit()) pegado_.Inicia(*lineEdit(), pegado);
  }
  void Termina_Pegado() { pegado_.Termina(); }
  // The filtered paste in place of the selection, in one edit the form hears of (Change).
  void Inserta_Pegado(const QString& texto);

  // Puts `texto` into the edit field as if the user had typed it (the key that opened the
  // combo, for one): Change is raised and, in the simple style, the list's highlight follows.
  void Teclea(const QString& texto);
  // Simple style: the entry the list shows highlighted, -1 for none.
  int Resaltado() const;

 signals:
  ZQV_EVENTOS_CONTROL
  void Change();
  void DropDown();

 public:
  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void Crea_Lista_Simple();
  void Coloca_Lista_Simple();
  void Busca_Tecleado(const QString& texto);
  void Resalta(int indice);
  void Elige(int indice);
  // How many entries a navigation key moves the simple list; 0 for any other key.
  int Paso_Lista(int tecla) const;

  QListView* lista_ = nullptr;
  // The edit field holds text typed since the last choice: Enter chooses what it highlights.
  bool tecleado_ = false;
  bool colocando_ = false;
  int estilo_;
  bool ordenada_ = false;
  bool bloqueada_ = false;
  int nuevo_ = -1;
  int maxLength_ = 0;
  PegadoEnCampo pegado_;
};

}  // namespace zqv::ui
