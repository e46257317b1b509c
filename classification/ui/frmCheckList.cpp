/*
 * Shows what was recovered for a report as a check list and records or refuses its receipt. One
 * grid holds all the rows: the registration part first, then the blocks of sections 1 to 5, with a
 * picture telling present values from missing ones. Form_Load fills it once, and a click on a part
 * only changes row heights and places the pop-up panel beside that part's picture. Row numbers
 * therefore tie everything together: Primer_Renglon and Ultimo_Renglon must agree with what
 * Llena_Lista_Verificacion and Revisa_Seccion write. Accepting stores the three receipt boxes,
 * while rejecting deletes the report.
 */
#include "classification/ui/frmCheckList.h"

#include <QApplication>
#include <functional>

#include "catalogue/EliminaReporte.h"
#include "classification/ResumenSecciones.h"
#include "classification/ui/ImagenesClasificacion.h"
#include "core/EstablecimientoReporte.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::clasificacion {

namespace {

// The registration rows keep both address blocks whole, so every later row sits one below
// where a 33-row registration part would put it.
constexpr int kRenglonesRegistro = 34;

// Pairs a grid caption with the DIRECCION column that supplies its value, so both address blocks
// are filled from the same table.
struct Direccion {
  const char* caption;
  const char* columna;
};
// The position in this table sets the row: entry i goes to heading + 1 + i, so the block under row
// 14 fills 15 to 21 and the one under row 22 fills 23 to 29. Adding an entry would run into the
// next heading and also requires changing the loops' limit of 7 and kRenglonesRegistro.
constexpr Direccion kDireccion[] = {
    {"Entidad Federativa", "entidad_federativa"},
    {"Municipio", "delegacion_municipio"},
    {"Calle", "calle"},
    {"Número exterior", "numero_exterior"},
    {"Número interior", "numero_interior"},
    {"Colonia", "colonia_barrio"},
    {"Código Postal", "codigo_postal"},
};

}  // namespace

frmCheckList::frmCheckList()
    : VentanaVerificacion(QStringLiteral("frmCheckList"), QStringLiteral("mshGrid"),
                          QStringLiteral("Reporte de información recuperada")) {
  for (int i = 0; i < 6; ++i) {
    connect(imgCheck[i], &ui::Image::Click, this, [this, i] {
      // Muestra_Detalle_Seccion takes its argument by reference and may change it, so each click
      // passes a fresh copy.
      int indice = i;
      Muestra_Detalle_Seccion(indice);
    });
  }
  // Descriptions are numbered one above their pictures: lblInf[1] opens part 0 and lblInf[6] opens
  // part 5. lblInf[0] gets no handler.
  for (int i = 1; i < 7; ++i) {
    connect(lblInf[i], &ui::Label::Click, this, [this, i] {
      int indice = i - 1;
      Muestra_Detalle_Seccion(indice);
    });
  }
  connect(Label1, &ui::Label::Click, this, [this] {
    // -1 asks for all the parts together, not for a single one.
    int indice = -1;
    Muestra_Detalle_Seccion(indice);
  });
  connect(optCierra, &ui::OptionButton::Click, this, [this] {
    // Only the checked state closes, so clearing the button when the panel opens cannot hide it
    // again.
    if (optCierra->Value()) Oculta_Panel();
  });
  // Esc or Enter in the list, or leaving it, closes the whole panel so the next part shows its rows.
  connect(grid, &ui::FlexGrid::KeyPress, this, [this](int& KeyAscii) {
    if (KeyAscii == 27 || KeyAscii == 13) Oculta_Panel();
  });
  connect(grid, &ui::FlexGrid::LostFocus, this, [this] {
    QWidget* foco = QApplication::focusWidget();
    // Focus that moves to another control inside the panel, such as the close button, must not
    // hide it, or that control would vanish before its own click arrives.
    if (!foco || !picFondo->isAncestorOf(foco)) Oculta_Panel();
  });
  for (int i = 0; i < 3; ++i)
    connect(txtDato[i], &ui::TextBox::LostFocus, this, [this, i] { txtDato_LostFocus(i); });
  connect(cmdAceptar, &ui::CommandButton::Click, this, &frmCheckList::cmdAceptar_Click);
  connect(cmdRechazar, &ui::CommandButton::Click, this, &frmCheckList::cmdRechazar_Click);
  connect(cmdReporte, &ui::CommandButton::Click, this, &frmCheckList::cmdReporte_Click);
}

// Reuses the open window if there is one, so at most one check list is handled. A new one is set
// to be freed on unload, so callers must not keep the returned pointer beyond that.
frmCheckList* frmCheckList::Muestra(const QString& nra, const QString& claveZQV) {
  auto* forma = dynamic_cast<frmCheckList*>(ui::Forms::Busca(QStringLiteral("frmCheckList")));
  if (!forma) {
    forma = new frmCheckList();
    forma->SetLiberarAlDescargar(true);
  }
  // Form_Load reads the keys, so they are set before Show. For a new window an empty system key
  // stays empty and is looked up there.
  forma->Clave_NRA = nra;
  if (!claveZQV.isEmpty()) forma->Clave_ZQV = claveZQV;
  forma->Show();
  return forma;
}

// Adds the sizes of the blocks that come before the part, so it relies on Bloques_Secciones
// listing sections in grid order. If the first two blocks had 10 and 8 rows, parts 1, 2 and 3
// would start at 34, 44 and 52. A part with no block gives the row just past the last one.
int frmCheckList::Primer_Renglon(int parte) {
  if (parte <= 0) return 0;
  int fila = kRenglonesRegistro;
  for (const BloqueSeccion& b : Bloques_Secciones()) {
    if (b.seccion == parte) return fila;
    fila += int(b.renglones.size());
  }
  return fila;
}

// A part ends one row before the next begins: part 0 ends at 33. For part 5 and for a negative
// argument, Primer_Renglon(6) finds no block and returns the total, so the result is the last row
// of the list.
int frmCheckList::Ultimo_Renglon(int parte) {
  if (parte < 0) return Primer_Renglon(6) - 1;
  if (parte == 0) return kRenglonesRegistro - 1;
  return Primer_Renglon(parte + 1) - 1;
}

// The system key must be settled first, since the general data and the section answers are queried
// with it. The year in the title is provisional: Llena_Lista_Verificacion replaces it with the
// recorded one when the report has general data.
void frmCheckList::Form_Load() {
  imgEscudo->SetStretch(false);
  imgEscudo->SetPicture(Imagen_Clasificacion(331));
  core::Centra_Forma(*this);
  Escribe_Titulos(QStringLiteral("FEDERAL"), QStringLiteral("2004"));
  Escribe_Disposiciones();
  imgIcono->SetPicture(Imagen_Clasificacion(181));
  if (Clave_ZQV.isEmpty()) Clave_ZQV = Busca_Clave_Sistema();
  Carga_Datos_Bitacora();
  Configura_Grid();
  Llena_Lista_Verificacion();
  // Ascending order matters: each call adds its rows at the end and then writes from
  // Primer_Renglon, so a later section handled first would write to rows not yet there.
  for (int s = 1; s <= 5; ++s) Revisa_Seccion(s);
}

void frmCheckList::Configura_Grid() {
  grid->SetRedraw(false);
  grid->Clear();
  grid->ClearStructure();
  grid->SetCols(3);
  // A provisional size; Llena_Lista_Verificacion sets the real one.
  grid->SetRows(30);
  // Row 0 is an ordinary heading and column 0 holds the check pictures, so neither may be fixed.
  grid->SetFixedRows(0);
  grid->SetFixedCols(0);
  grid->SetColWidth(0, imgIcono->Width());
  grid->SetColWidth(1, 3100);
  grid->SetColWidth(2, 4900);
  for (int c = 0; c < 3; ++c) grid->SetColAlignment(c, ui::FlexGrid::flexAlignLeftCenter);
  grid->SetMergeCells(ui::FlexGrid::flexMergeFree);
  grid->SetRedraw(true);
}

// The picture goes to the current cell, so column and row are set first; the grid's current cell
// is left on this row.
void frmCheckList::Marca_Renglon_Correcto(int fila) {
  grid->SetCol(0);
  grid->SetRow(fila);
  grid->SetCellPicture(Imagen_Clasificacion(181));
}

void frmCheckList::Marca_Renglon_Faltante(int fila) {
  grid->SetCol(0);
  grid->SetRow(fila);
  grid->SetCellPicture(Imagen_Clasificacion(182));
}

// Judges by the text already in column 2, so the value has to be written before the call. Any text
// counts as present, a zero included.
void frmCheckList::Marca_Segun_Valor(int fila) {
  if (!grid->TextMatrix(fila, 2).isEmpty())
    Marca_Renglon_Correcto(fila);
  else
    Marca_Renglon_Faltante(fila);
}

// Fills the fixed rows 0 to 33, with headings at 0, 6, 14, 22, 30 and 32. Captions are written
// outside the queries, so a part without data still shows what was expected.
void frmCheckList::Llena_Lista_Verificacion() {
  core::Globales& g = core::G();
  const QString anio = QString::number(g.gnAnioReporte);
  auto caption = [this](int fila, const char* texto) {
    grid->SetTextMatrix(fila, 1, QString::fromUtf8(texto));
  };
  // Writes first and marks afterwards, because the mark reads the cell. With `marca` false the row
  // gets neither picture, as the R U P A row does.
  auto valor = [this](int fila, const QString& texto, bool marca = true) {
    grid->SetTextMatrix(fila, 2, texto);
    if (marca) Marca_Segun_Valor(fila);
  };
  // A failing query leaves its block with captions only; the rest of the list is still built.
  auto bloque = [](const std::function<void()>& paso) {
    try {
      paso();
    } catch (const std::exception&) {
    }
  };
  grid->SetRows(kRenglonesRegistro);
  grid->SetCols(3);
  Escribe_Titulo_Renglon(0, QStringLiteral("Datos de Registro"));
  caption(1, "Número de registro ambiental");
  caption(2, "R U P A");
  caption(3, "Nombre del establecimiento");
  caption(4, "Actividad productiva");
  caption(5, "R F C");
  bloque([&] {
    auto rs = core::Abre_Establecimiento_Reporte(g.gdbBase, QStringLiteral("*"), Clave_NRA,
                                                 QString::number(g.gnAnioReporte));
    if (!rs.Eof()) {
      QString nra = rs[QStringLiteral("esta_nra")].toString();
      if (nra.left(5) == QLatin1String("xxxxx")) nra = QStringLiteral("Generar NRA");
      valor(1, nra);
      valor(2, QString(), false);
      const QVariant nombre = rs[QStringLiteral("esta_nomc")];
      valor(3, nombre.isNull() ? QStringLiteral("Vacio") : nombre.toString());
      valor(4, rs[QStringLiteral("esta_apri")].toString());
      valor(5, rs[QStringLiteral("esta_rfc")].toString());
      // The registration part gets its check as soon as the establishment is found, even if some
      // of its rows are marked as missing.
      imgCheck[0]->SetPicture(Imagen_Clasificacion(180));
    }
    rs.Close();
  });

  Escribe_Titulo_Renglon(6, QStringLiteral("Datos generales de operación"));
  caption(7, "Fecha de llenado");
  caption(8, "Año de reporte");
  caption(9, "Técnico responsable");
  caption(10, "Representante legal");
  caption(12, "Nombre o razón social del consultor");
  caption(13, "CURP del representante legal");
  bloque([&] {
    auto rs = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT * FROM CTTRACED WHERE ctcd_clve_sis = ? AND ctcd_anio = ? ORDER BY rowid"),
        {Clave_ZQV, anio}, db::dbOpenSnapshot);
    if (!rs.Eof()) {
      valor(7, rs[QStringLiteral("ctcd_flle")].toString());
      valor(8, rs[QStringLiteral("ctcd_anio")].toString());
      valor(9, rs[QStringLiteral("ctcd_tec")].toString());
      valor(10, rs[QStringLiteral("ctcd_legal")].toString());
      // Reads the year back from row 8, so it must follow the line that fills that row.
      Escribe_Titulos(QStringLiteral("FEDERAL"), grid->TextMatrix(8, 2));
      const QString lau = rs[QStringLiteral("ctcd_lau")].toString();
      const QString lf = rs[QStringLiteral("ctcd_lf")].toString();
      // Row 11 takes its caption from the data: the first licence wins when both are recorded, and
      // when neither is, the combined caption appears with the missing mark.
      if (!lau.isEmpty()) {
        caption(11, "Licencia Ambiental Única");
        valor(11, lau);
      } else if (!lf.isEmpty()) {
        caption(11, "Licencia de funcionamiento");
        valor(11, lf);
      } else {
        caption(11, "Licencia ambiental única o licencia de funcionamiento");
        valor(11, QString());
      }
      valor(12, rs[QStringLiteral("ctcd_cons")].toString());
      valor(13, rs[QStringLiteral("ctcd_lega_curp")].toString());
    }
    rs.Close();
  });

  const struct {
    int titulo;
    const char* texto;
    const char* tipo;
  } direcciones[] = {{14, "Datos de dirección del establecimiento", "M"},
                     {22, "Datos de dirección para oir o recibir notificaciones", "F"}};
  for (const auto& d : direcciones) {
    Escribe_Titulo_Renglon(d.titulo, QString::fromUtf8(d.texto));
    for (int i = 0; i < 7; ++i) caption(d.titulo + 1 + i, kDireccion[i].caption);
    bloque([&] {
      auto rs = g.gdbBase.OpenRecordset(
          QStringLiteral("SELECT * FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = ? ORDER BY rowid"),
          {Clave_NRA, QString::fromLatin1(d.tipo)}, db::dbOpenSnapshot);
      // Only the first address by rowid is shown. Without one the seven captions stay, with no
      // value and no picture.
      if (!rs.Eof())
        for (int i = 0; i < 7; ++i)
          valor(d.titulo + 1 + i, rs[QString::fromLatin1(kDireccion[i].columna)].toString());
      rs.Close();
    });
  }

  const struct {
    int titulo;
    const char* encabezado;
    const char* texto;
    const char* tabla;
  } contactos[] = {{30, "Teléfonos", "Teléfonos", "TELEFONO"},
                   {32, "Correo electrónico", "Correos electrónicos", "CORREO_ELECTRONICO"}};
  for (const auto& c : contactos) {
    caption(c.titulo + 1, c.texto);
    Escribe_Titulo_Renglon(c.titulo, QString::fromUtf8(c.encabezado));
    const QString cuenta = Revisa_Datos_De_Tabla(QString::fromLatin1(c.tabla), QStringLiteral("ident_pgral"),
                                                 QString(), Clave_NRA);
    grid->SetTextMatrix(c.titulo + 1, 2, cuenta);
    // An empty count leaves the row without a picture, unlike Marca_Segun_Valor, which would mark
    // it as missing.
    if (!cuenta.isEmpty()) Marca_Renglon_Correcto(c.titulo + 1);
  }
}

// Adds one section's block to the grid and fills it from the answers found for the system key. A
// section without a block changes nothing.
void frmCheckList::Revisa_Seccion(int seccion) {
  const BloqueSeccion* bloque = nullptr;
  for (const BloqueSeccion& b : Bloques_Secciones())
    if (b.seccion == seccion) bloque = &b;
  if (!bloque) return;
  // The growth comes from `incremento`, not from the number of rows in the block, so the two must
  // agree: the grid has to reach Primer_Renglon plus the block's size before the loop writes.
  grid->SetRows(grid->Rows() + bloque->incremento);
  int fila = Primer_Renglon(seccion);
  bool conDatos = false;
  for (const RenglonSeccion& r : bloque->renglones) {
    if (r.tipo == RenglonSeccion::Titulo) {
      Escribe_Titulo_Renglon(fila, r.texto);
    } else {
      const QString respuesta = Respuesta_Renglon(r, Clave_ZQV);
      grid->SetTextMatrix(fila, 1, r.texto);
      grid->SetTextMatrix(fila, 2, respuesta);
      Marca_Segun_Valor(fila);
      // One non-empty answer is enough for the section's check picture; headings do not count.
      // With none, the picture is left untouched.
      conDatos = conDatos || !respuesta.isEmpty();
    }
    ++fila;
  }
  if (conDatos) imgCheck[seccion]->SetPicture(Imagen_Clasificacion(180));
}

// Shows a part by giving its rows the icon's height and all the others height 0, so nothing is
// queried or rebuilt. A negative index shows every part and is changed to 0, which anchors the
// panel to the first picture.
void frmCheckList::Muestra_Detalle_Seccion(int& indice) {
  if (indice < 0) {
    indice = 0;
    const int ultimo = Ultimo_Renglon(-1);
    for (int f = 0; f < grid->Rows(); ++f) grid->SetRowHeight(f, f <= ultimo ? imgIcono->Height() : 0);
  } else {
    const int primero = Primer_Renglon(indice), ultimo = Ultimo_Renglon(indice);
    for (int f = 0; f < grid->Rows(); ++f)
      grid->SetRowHeight(f, f >= primero && f <= ultimo ? imgIcono->Height() : 0);
  }
  // Scrolls to the first visible row; a position left from another part could point at rows that
  // now have no height.
  grid->SetTopRow(indice == 0 ? 0 : Primer_Renglon(indice));
  ui::Image* marca = imgCheck[indice];
  // The picture's position is relative to Frame2, so the frame's own offset is added to get window
  // coordinates. The panel's bottom edge then meets the top of the picture: 900 + 1500 with a
  // panel 2000 high gives a top of 400.
  const int top = marca->Top() + Frame2->Top();
  const int left = marca->Left() + Frame2->Left();
  picFondo->Move(left, top - picFondo->Height());
  // Cleared on each opening so that the next click on it counts as a request to close.
  optCierra->SetValue(false);
  grid->setVisible(true);
  picFondo->SetVisible(true);
  picFondo->raise();
  picFondo->SetFocus();
}

// Only the panel is hidden; row heights stay as they are until Muestra_Detalle_Seccion sets them
// again.
void frmCheckList::Oculta_Panel() { picFondo->SetVisible(false); }

void frmCheckList::txtDato_LostFocus(int Index) {
  ui::TextBox* t = txtDato[Index];
  t->SetBackColor(t->Text().trimmed().isEmpty() ? kColorVacio : kColorLleno);
}

// Stops at the first blank box, so boxes after it keep their colour until the next try. Blanks
// alone count as empty.
void frmCheckList::cmdAceptar_Click() {
  for (int i = 0; i < 3; ++i) {
    if (txtDato[i]->Text().trimmed().isEmpty()) {
      ui::MsgBox(QStringLiteral("No se encontro:") + core::kSaltoLinea + lblDato[i]->Caption(),
                 ui::vbCritical | ui::vbOKOnly, QStringLiteral("Introduzca los datos faltantes"));
      txtDato[i]->SetBackColor(kColorVacio);
      return;
    }
    txtDato[i]->SetBackColor(kColorLleno);
  }
  // False means the report is gone, so there is nothing to correct and the window closes in both
  // cases.
  if (!Guarda_Datos_Bitacora())
    ui::MsgBox(QStringLiteral("El reporte del establecimiento con NRA ") + Clave_NRA + QStringLiteral(" del año ") +
                   QString::number(core::G().gnAnioReporte) +
                   QStringLiteral(" ya no está en la base de datos: se rechazó o se eliminó. No se guardaron los "
                                  "datos de recepción."),
               ui::vbExclamation, QStringLiteral("Recepción del reporte"));
  Unload();
}

// Ties the boxes to the stored data by position: 0 is the registration, 1 the date and 2 the
// person in charge. The texts go as typed, so spaces around them are kept.
bool frmCheckList::Guarda_Datos_Bitacora() {
  DatosRecepcion d;
  d.registro = txtDato[0]->Text();
  d.fecha = txtDato[1]->Text();
  d.gestor = txtDato[2]->Text();
  return Guarda_Datos_Recepcion(core::G().gdbBase, Clave_NRA, core::G().gnAnioReporte, d);
}

void frmCheckList::cmdRechazar_Click() {
  // Rejecting deletes the whole report at once and nothing brings it back: it is asked first,
  // with No as the answer a stray Enter gives.
  const QString anio = QString::number(core::G().gnAnioReporte);
  const QString reporte = QStringLiteral("el reporte del establecimiento con NRA ") + Clave_NRA +
                          QStringLiteral(" del año ") + anio;
  if (ui::MsgBox(QStringLiteral("Al rechazar se eliminará ") + reporte +
                     QStringLiteral(" con toda su información; no podrá recuperarse.") + core::kSaltoLinea +
                     QStringLiteral("¿Desea rechazar el reporte?"),
                 ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                 QStringLiteral("Rechazar reporte")) != ui::vbYes)
    return;
  // On failure the window stays open with the report still listed, so the user can try again.
  try {
    catalogo::Elimina_Establecimiento_de_Base_De_Datos(Clave_NRA, Clave_ZQV);
  } catch (const std::exception& e) {
    ui::MsgBox(QStringLiteral("No se pudo eliminar ") + reporte +
                   QStringLiteral("; la información no cambió.") + core::kSaltoLinea +
                   ui::Descripcion_Error_Sistema(e),
               ui::vbExclamation, QStringLiteral("Rechazar reporte"));
    return;
  }
  ui::MsgBox(QStringLiteral("Se eliminó ") + reporte + QStringLiteral("."), ui::vbInformation,
             QStringLiteral("Rechazar reporte"));
  // The list shows a report that no longer exists: receiving it now would store the receipt
  // data of a deleted report.
  Unload();
}

void frmCheckList::cmdReporte_Click() {
  // The window itself is what gets printed, so these buttons are hidden during the call and shown
  // again afterwards.
  cmdReporte->SetVisible(false);
  cmdAceptar->SetVisible(false);
  ui::ServicioUI::Actual().ImprimeVentana(this);
  cmdReporte->SetVisible(true);
  cmdAceptar->SetVisible(true);
}

// Drops the pictures and the grid's content. `Cancel` is left as it came, so this window never
// refuses to unload.
void frmCheckList::Form_Unload(int& Cancel) {
  Q_UNUSED(Cancel);
  for (ui::Image* i : imgCheck) i->SetPicture(QPixmap());
  imgIcono->SetPicture(QPixmap());
  grid->Clear();
}

}  // namespace zqv::clasificacion
