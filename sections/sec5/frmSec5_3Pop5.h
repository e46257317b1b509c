#pragma once
// The management methods of an accidental transfer: the method catalogue as a grid with a tick
// column; the other keys take a text in place of the method's name. Every change rewrites the
// caller's cell, which the table stores whole in at most 149 characters.
#include "dialogs/ListaGridMetodos.h"

namespace zqv::sec5 {

class frmSec5_3Pop5 : public dialogos::ListaGridMetodos {
  Q_OBJECT
 public:
  explicit frmSec5_3Pop5(dialogos::OrigenLista& origen)
      : ListaGridMetodos(QStringLiteral("frmSec5_3Pop5"), origen) {}

 protected:
  QString Consulta_Catalogo() const override { return QStringLiteral("SELECT * FROM CATMTD ORDER BY rowid"); }
  bool Descripcion_Libre() const override { return false; }
  // Set 6 keeps "," and ":" out of the texts, so the cell can be read back.
  int Filtra_Descripcion(int KeyAscii) const override;
  // The grid marked the row when it opened the picker.
  void Escribe_Lista(const QString& lista) override;
  void Avanza() override;
  bool Requiere_Origen() const override { return false; }
  int Largo_Maximo_Celda() const override;
};

}  // namespace zqv::sec5
