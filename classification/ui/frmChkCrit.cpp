/*
 * Shows which verification criteria a report met, one report part at a time. Muestra reuses the
 * open form or creates one, and Form_Load then works out the report's system key and puts a
 * picture on the tabs of the parts that apply. That picture is also the enabled state:
 * imgCheck_Click refuses a tab without one, and otherwise rebuilds the grid, fills it and brings
 * the panel up. Clave_ZQV, set while loading, is what every later query of the criteria depends
 * on.
 */
#include "classification/ui/frmChkCrit.h"

#include "catalogue/ImagenesCatalogo.h"
#include "catalogue/frmPrincipal.h"
#include "classification/CriteriosVisor.h"
#include "classification/ui/ImagenesClasificacion.h"
#include "core/Globales.h"
#include "core/SeccionesReporte.h"
#include "core/ui/FormasSeccion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::clasificacion {

frmChkCrit::frmChkCrit()
    : VentanaVerificacion(QStringLiteral("frmChkCrit"), QStringLiteral("mhgDatos"),
                          QStringLiteral("Reporte de Criterios")) {
  cmdReporte->SetCaption(QStringLiteral("&Impresión"));
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"));
  Combo1->Move(240, 10080, 2400, 315);
  Combo1->setVisible(false);
  // The index is captured by value because the loop variable is gone by the time a tab is clicked.
  for (int i = 0; i < 6; ++i) connect(imgCheck[i], &ui::Image::Click, this, [this, i] { imgCheck_Click(i); });
  connect(optCierra, &ui::OptionButton::Click, this, [this] {
    // Only a selected option closes the panel. imgCheck_Click sets it back to False at each
    // opening, so that it can be selected again.
    if (!optCierra->Value()) return;
    grid->setVisible(false);
    picFondo->SetVisible(false);
  });
  connect(grid, &ui::FlexGrid::Click, this, &frmChkCrit::mhgDatos_Click);
}

frmChkCrit* frmChkCrit::Muestra(const QString& nra) {
  // A null result from the cast covers both no open form and a form of another class; either way a
  // new one is created.
  auto* forma = dynamic_cast<frmChkCrit*>(ui::Forms::Busca(QStringLiteral("frmChkCrit")));
  if (!forma) {
    forma = new frmChkCrit();
    forma->SetLiberarAlDescargar(true);
  }
  forma->Clave_NRA = nra;
  forma->Show();
  return forma;
}

void frmChkCrit::Form_Load() {
  core::Globales& g = core::G();
  imgEscudo->SetStretch(false);
  imgEscudo->SetPicture(Logo_Estatal());
  core::Centra_Forma(*this);
  Escribe_Titulos(QStringLiteral("ESTATAL"), QString::number(g.gnAnioReporte));
  Escribe_Disposiciones();
  imgIcono->SetPicture(Imagen_Clasificacion(181));
  // The key must be known before the parts are computed below, and vsCargaCriterios uses it again
  // at each tab click.
  Clave_ZQV = Busca_Clave_Sistema();
  Carga_Datos_Bitacora();
  Limpia_Marcas_Secciones();
  g.gsSec4142.clear();
  // The loop reads indexes 0 to 5 without a check, so the vector must hold at least six entries.
  const std::vector<bool> partes = Pestanas_Habilitadas(core::Secciones_Del_Reporte(Clave_ZQV));
  for (int i = 0; i < 6; ++i)
    if (partes[i]) imgCheck[i]->SetPicture(Imagen_Clasificacion(180));
}

void frmChkCrit::Limpia_Marcas_Secciones() {
  for (ui::Image* i : imgCheck) i->SetPicture(QPixmap());
}

void frmChkCrit::imgCheck_Click(int Index) {
  if (imgCheck[Index]->Picture().isNull()) {
    picFondo->SetVisible(false);
    ui::MsgBox(QStringLiteral("Sección deshabilitada."), ui::vbOKOnly);
    return;
  }
  picFondo->SetVisible(false);
  Configura_Grid_Criterios();
  optCierra->SetValue(false);
  picFondo->Move(120, 1380, 10515, 3615);
  grid->Move(60, 60, 10380, 3120);
  optCierra->Move(60, 3240, 1200, 285);
  // With no criteria the panel still opens after the message, showing the headings over one blank
  // row.
  if (vsCargaCriterios(Index) == 0)
    ui::MsgBox(QStringLiteral("No se encontraron secciones activadas para este establecimiento"),
               ui::vbInformation);
  grid->setVisible(true);
  picFondo->SetVisible(true);
  picFondo->raise();
}

void frmChkCrit::Configura_Grid_Criterios() {
  grid->SetRedraw(false);
  grid->Clear();
  grid->ClearStructure();
  grid->setVisible(false);
  grid->SetCols(1);
  // One heading row and one blank data row: vsCargaCriterios writes its first criterion into that
  // blank row.
  grid->SetRows(2);
  grid->SetFixedCols(0);
  grid->SetFormatString(
      QStringLiteral("ClaveSis|ClaveNra|  Ok | # Verif.| Verificación  | Mensaje  |Sección"));
  // The two key columns get width 0, which keeps their values in the grid but out of sight. There
  // is one width for each of the seven headings.
  const int anchos[] = {0, 0, 500, 670, 4100, 4100, 970};
  for (int c = 0; c < 7; ++c) grid->SetColWidth(c, anchos[c]);
  grid->SetRow(0);
  for (int c = 0; c < 7; ++c) {
    grid->SetCol(c);
    grid->SetCellBackColor(kColorTitulo);
    grid->SetCellFontBold(true);
    grid->SetCellAlignment(ui::FlexGrid::flexAlignCenterCenter);
  }
  grid->SetRow(1);
  grid->SetRedraw(true);
}

int frmChkCrit::vsCargaCriterios(int pintSeccion) {
  // The namespace qualifier is required: the bare name would find this member function instead of
  // the free one.
  const std::vector<CriterioVisor> criterios = clasificacion::vsCargaCriterios(pintSeccion, Clave_ZQV);
  picFondo->SetVisible(true);
  grid->setVisible(true);
  grid->setEnabled(true);
  if (criterios.empty()) return 0;
  const QString nra = core::G().gsReporte[1].trimmed();
  grid->SetRedraw(false);
  int fila = 1;
  for (std::size_t i = 0; i < criterios.size(); ++i) {
    const CriterioVisor& c = criterios[i];
    // Row 1 already exists, so only later criteria add a row. Three criteria fill row 1, then add
    // rows 2 and 3.
    if (i > 0) {
      grid->AddItem(QString());
      fila = grid->Rows() - 1;
    }
    grid->SetRow(fila);
    grid->SetTextMatrix(fila, 0, Clave_ZQV.trimmed());
    grid->SetTextMatrix(fila, 1, nra);
    // The picture goes to the current cell, so row and column must be selected first; the texts
    // are addressed by coordinates instead.
    grid->SetCol(2);
    grid->SetCellPicture(Imagen_Clasificacion(c.cumplido ? 181 : 182));
    grid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
    grid->SetTextMatrix(fila, 3, QString::number(c.numero));
    grid->SetTextMatrix(fila, 4, c.descripcion);
    grid->SetTextMatrix(fila, 5, c.mensaje);
    grid->SetTextMatrix(fila, 6, c.seccion);
  }
  grid->SetRedraw(true);
  return int(criterios.size());
}

void frmChkCrit::mhgDatos_Click() {
  const int c = grid->Col();
  // Descriptions and messages can be wider than their columns, so the clicked text is repeated as
  // a tooltip; a click on another column clears it.
  grid->setToolTip(c == 4 || c == 5 ? grid->Text() : QString());
}

void frmChkCrit::Form_Unload(int& Cancel) {
  Q_UNUSED(Cancel);
  // The catalogue puts its criteria button back in the report's row; a catalogue that is not
  // loaded shows it anyway when it fills its list.
  if (catalogo::frmPrincipal* catalogo = catalogo::frmPrincipal::Actual()) {
    if (catalogo->Cargada() && catalogo->mshGrid->Rows() > catalogo->mshGrid->FixedRows()) {
      // Only the column is set, so the picture lands in whichever row the catalogue has current.
      catalogo->mshGrid->SetCol(0);
      catalogo->mshGrid->SetCellPicture(catalogo::Bitmap_Catalogo(354));
    }
  }
}

}  // namespace zqv::clasificacion
