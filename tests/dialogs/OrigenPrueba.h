#pragma once
// A stand-in section form for the dialogs: a grid with one fixed row and column, the marks and
// added rows counted, and the caller values that choose catalogues settable by the test.
#include <QApplication>
#include <memory>
#include <optional>
#include <set>

#include "dialogs/OrigenLista.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ListBox.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

class OrigenPrueba : public ui::Forma, public dialogos::OrigenLista {
 public:
  explicit OrigenPrueba(const QString& nombre, int columnas = 14, int filas = 3) : Forma(nombre, true) {
    Move(600, 300, 9000, 5000);
    mshGrid = new ui::FlexGrid(this);
    mshGrid->Move(120, 240, 8500, 3000);
    mshGrid->SetCols(columnas);
    mshGrid->SetRows(filas);
    mshGrid->SetFixedRows(1);
    mshGrid->SetFixedCols(1);
    for (int c = 1; c < columnas; ++c) mshGrid->SetColWidth(c, 600);
    normas = new ui::ListBox(this, QStringLiteral("lstCATNOROF"));
    normas->Move(120, 3400, 4000, 900);
    Show();
  }

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override {
    ++marcas;
    filasMarcadas.insert(mshGrid->Row());
  }
  void Agrega_Renglon_a_Grid() override {
    ++agregados;
    mshGrid->SetRows(mshGrid->Rows() + 1);
    mshGrid->SetRow(mshGrid->Rows() - 1);
    mshGrid->SetCol(1);
  }
  bool Verifica_Renglon_Repetido() override { return repetido; }
  QString Tipo_Contaminante() const override { return tipoCont; }
  QString Tipo_Descarga() const override { return Tipo; }
  ui::ListBox* Lista_Normas() override { return normas; }

  // Puts the cursor on (fila, columna) and opens the dialog there as a section form does.
  template <class D>
  D& Abre(std::unique_ptr<D>& instancia, int fila, int columna, std::optional<QString> texto = std::nullopt) {
    mshGrid->SetRow(fila);
    mshGrid->SetCol(columna);
    return dialogos::Abre_Dialogo_Lista(*this, instancia, texto);
  }
  QString Celda(int fila, int columna) const { return mshGrid->TextMatrix(fila, columna); }

  ui::FlexGrid* mshGrid;
  ui::ListBox* normas;
  int marcas = 0;
  int agregados = 0;
  std::set<int> filasMarcadas;
  bool repetido = false;
  QString tipoCont;
  QString Tipo;
};

// The database of a fresh application folder and a scripted UI service.
class Dialogos : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    servicio.ToleraMensajes(false);
  }
  ServicioUIGuionado servicio;
};

// The codes of a list's entries, in list order.
QStringList Claves(const ui::ListBox& lista);
// Picks the entry of that code as a click would (in a check list: ticks or clears it).
void Elige(ui::ListBox& lista, const QString& codigo);
void Marca(ui::ListBox& lista, const QString& codigo, bool marcada);

// Keys as a user types them into a control.
void Teclea(QWidget* w, const QString& texto);
void Pulsa(QWidget* w, Qt::Key tecla);

}  // namespace zqv::pruebas
