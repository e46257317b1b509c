#pragma once
// Browser of the official hazardous-waste catalogues: a catalogue, then up to three narrowing
// boxes, then the waste. Every pick is written at once into the caller's current cell as
// "key: description" (or "generic key:text" for the "other" generic keys) and, for callers whose
// rows carry them, the waste's hazard characteristics are marked "X" in columns 4 to 12.
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class FlexGrid;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class frmCatNOM052 : public ui::Forma {
  Q_OBJECT
 public:
  frmCatNOM052();
  ~frmCatNOM052() override;

  // The caller's side of an opening: a new browser beside the current cell of `grid`, bound
  // to the caller and its grid; `booCPR` when the caller's rows take the hazard marks.
  static frmCatNOM052* Abre(ui::Forma& forma, ui::FlexGrid& grid, bool booCPR);

  void Iniciar_Ventana(ui::Forma& frmVentana, ui::FlexGrid& mshCuadri, const QString& strCadena, bool booCPR);

  std::array<ui::ComboBox*, 4> cboFiltro{};
  std::array<ui::Label*, 4> lblNomLista{};
  ui::ListBox* lstListaRP;
  ui::Label* lblOtroResiduo;
  ui::TextBox* txtOtroResiduo;
  ui::Label* lblDescRP;

  // The hazard-characteristic codes in the order of the caller's columns 4 to 12.
  static const QStringList& Codigos_Caracteristicas();

  // Narrowing after a choice in box `Index` (what a user's pick runs).
  void cboFiltro_Click(int Index);
  void lstListaRP_Click();

 protected:
  void Form_Load() override;
  void Form_Deactivate() override;
  void Form_Unload(int& Cancel) override;

 private:
  struct Registro {
    QString clave, descripcion, caracteristicas;
  };
  void Llena_Lista_Residuos(const QString& columnasLista, const QString& desde, const QVariantList& valores,
                            int campos);
  void Revisa_Clave_Otro();
  void Escribe_Residuo_En_Celda();
  void Escribe_Otro_Residuo();
  void Marca_Caracteristicas(const QString& texto);
  void Vacia_Y_Deshabilita(int desde);
  QString Catalogo() const;
  QString Listado() const;
  QString Clave_De_Item() const;
  void Cierra();
  void Avanza_Y_Cierra();

  void lstListaRP_KeyPress(int& KeyAscii);
  void txtOtroResiduo_Change();
  void txtOtroResiduo_KeyPress(int& KeyAscii);
  void cboFiltro_KeyPress(int Index, int& KeyAscii);

  QPointer<ui::Forma> frmVentanaOrigen;
  QPointer<ui::FlexGrid> mshCuadriOrigen;
  bool booMarcasCPR = false;
  // The rows behind the waste list, with what the marks and the description label read.
  std::vector<Registro> rsCatalogo;
  bool llenando_ = false;
};

}  // namespace zqv::dialogos
