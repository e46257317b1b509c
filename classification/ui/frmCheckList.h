#pragma once
// The report check list: a report just restored from a backup, reviewed item by item and part by
// part, then received (the receipt data are stored) or rejected (the report is deleted). The
// restore window opens it modeless after setting Clave_NRA.
#include "classification/ui/VentanaVerificacion.h"

namespace zqv::clasificacion {

class frmCheckList : public VentanaVerificacion {
  Q_OBJECT
 public:
  frmCheckList();

  // Shows the check list of that report (a new window, or the open one brought forward).
  static frmCheckList* Muestra(const QString& nra, const QString& claveZQV = QString());

  // Grid rows of each part's pop-up, by part index (0 registration data, 1 to 5 Sections I to V).
  static int Primer_Renglon(int parte);
  static int Ultimo_Renglon(int parte);

  void Muestra_Detalle_Seccion(int& indice);
  void cmdAceptar_Click();
  void cmdRechazar_Click();
  void cmdReporte_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Configura_Grid();
  void Marca_Renglon_Correcto(int fila);
  void Marca_Renglon_Faltante(int fila);
  void Marca_Segun_Valor(int fila);
  void Llena_Lista_Verificacion();
  void Revisa_Seccion(int seccion);
  // False, with nothing stored, when the report is no longer in the database.
  bool Guarda_Datos_Bitacora();
  void txtDato_LostFocus(int Index);
  void Oculta_Panel();
};

}  // namespace zqv::clasificacion
