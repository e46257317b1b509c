/*
 * Builds the common body of a verification window and fills its texts. The constructor creates and
 * places the controls: headings, statement lines with their tick images, the receipt fields, the
 * buttons and a hidden panel holding a grid. It leaves the two headings and the legal text empty
 * until Escribe_Titulos and Escribe_Disposiciones are called. Carga_Datos_Bitacora and
 * Busca_Clave_Sistema depend on Clave_NRA and the global report year, so both must be set before
 * those calls.
 */
#include "classification/ui/VentanaVerificacion.h"

#include <QFont>

#include "classification/ResumenSecciones.h"
#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/LetraPredeterminada.h"
#include "platform/ui/TextBox.h"

namespace zqv::clasificacion {

namespace {

// Creates a wrapping label in one step and returns it, so the caller can still set font, alignment
// or index. The label is handed its parent, which in Qt owns its children, so nothing here deletes
// it.
ui::Label* EtiquetaVentanaVerificacion(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int ancho,
                    int alto) {
  auto* l = new ui::Label(padre, nombre, texto);
  l->SetWordWrap(true);
  l->Move(left, top, ancho, alto);
  return l;
}

}  // namespace

VentanaVerificacion::VentanaVerificacion(const QString& nombre, const QString& nombreGrid,
                                         const QString& caption)
    : Forma(nombre) {
  SetCaption(caption);
  Move(0, 0, 11760, 10740);
  imgEscudo = new ui::Image(this, QStringLiteral("imgEscudo"));
  imgEscudo->Move(240, 120, 1560, 1665);
  lblTitulo1 = EtiquetaVentanaVerificacion(this, QStringLiteral("lblTitulo1"), QString(), 1920, 120, 9360, 520);
  lblTitulo1->setFont(ui::Letra_Formas(10, true));
  lblTitulo1->SetAlignment(2);
  lblTitulo2 = EtiquetaVentanaVerificacion(this, QStringLiteral("lblTitulo2"), QString(), 1920, 700, 9360, 800);
  lblTitulo2->setFont(ui::Letra_Formas(10, true));
  lblTitulo2->SetAlignment(2);

  Label1 =
      EtiquetaVentanaVerificacion(this, QStringLiteral("Label1"),
               QStringLiteral("PARA SER LLENADO POR EL ESTABLECIMIENTO INDUSTRIAL"), 240, 1860, 11160, 280);
  Label1->setFont(ui::Letra_Formas(8, true));
  Label1->SetAlignment(2);
  Frame2 = new ui::Frame(this, QStringLiteral("Frame2"));
  Frame2->Move(240, 2160, 11160, 3660);
  // The order matters: entry 0 is the instruction above the list, and entries 1 to 6 each share
  // their row with a tick image. The loop below expects exactly these seven.
  const char* informes[] = {
      "Indicar con una X la información que presenta a través de la Vormelia:",
      "Datos de registro (datos generales, datos de dirección y datos de operación)",
      "Sección I. El establecimiento es de jurisdicción federal en materia de atmósfera (Ver listado del "
      "anexo A del "
      "Instructivo para la elaboración de la ZQV).",
      "Sección II. El establecimiento es de jurisdicción federal en materia de atmósfera (Ver listado del "
      "anexo A del "
      "Instructivo para la elaboración de la ZQV).",
      "Sección III. El establecimiento descarga aguas residuales en cuerpos receptores que son aguas o "
      "bienes "
      "nacionales.",
      "Sección IV. El establecimiento es generador de residuos peligrosos o empresa de servicios que maneja "
      "residuos "
      "peligrosos.",
      "Sección V. En el establecimiento se utilizan, producen y/o comercializan sustancias ZOLP, y/o cumple "
      "con los "
      "umbrales establecidos de reporte.",
  };
  for (int i = 0; i < 7; ++i) {
    // The instruction sits at 180 and the others follow every 480: entry 1 at 720, entry 6 at
    // 3120. With a height of 450 the last one ends at 3570, inside the frame's 3660.
    const int top = i == 0 ? 180 : 240 + i * 480;
    auto* l = EtiquetaVentanaVerificacion(Frame2, QStringLiteral("lblInf"), QString::fromUtf8(informes[i]), i == 0 ? 120 : 600,
                       top, i == 0 ? 10900 : 10440, 450);
    l->SetIndex(i);
    if (i == 0) l->setFont(ui::Letra_Formas(8, true));
    lblInf[i] = l;
    // The instruction has no image, so the images are numbered one behind the texts: the
    // registration data has image 0 and Section I, entry 2, has image 1.
    if (i == 0) continue;
    auto* imagen = new ui::Image(Frame2, QStringLiteral("imgCheck"));
    imagen->SetIndex(i - 1);
    imagen->Move(180, top, 285, 285);
    // The border belongs to the image control, so an empty box is visible even while no picture is
    // set.
    imagen->setFrameShape(QFrame::Box);
    imgCheck[i - 1] = imagen;
  }

  Label2 = EtiquetaVentanaVerificacion(this, QStringLiteral("Label2"), QStringLiteral("PARA SER LLENADO POR KAMBIROT"), 240,
                    5940, 11160, 280);
  Label2->setFont(ui::Letra_Formas(8, true));
  Label2->SetAlignment(2);
  Frame1 = new ui::Frame(this, QStringLiteral("Frame1"));
  Frame1->Move(240, 6240, 11160, 2040);
  const char* datos[] = {"No. DE REGISTRO DEL DRELVANTO (DRV):", "FECHA DE RECEPCIÓN:", "Nombre y firma"};
  // The positions, widths and maximum lengths run parallel to the captions above: index i
  // describes the same field in all four arrays, so they must be extended together.
  const int topes[] = {240, 660, 1500};
  const int anchos[] = {2700, 1500, 4500};
  const int largos[] = {18, 10, 40};
  for (int i = 0; i < 3; ++i) {
    // The third field has a narrow caption and a wide box. Its caption ends at 1620, before the
    // box at 1680; the other two end at 3720, before the boxes at 3840. Captions sit 30 lower than
    // their boxes.
    lblDato[i] = EtiquetaVentanaVerificacion(Frame1, QStringLiteral("lblDato"), QString::fromUtf8(datos[i]), 120, topes[i] + 30,
                          i == 2 ? 1500 : 3600, 300);
    lblDato[i]->SetIndex(i);
    auto* t = new ui::TextBox(Frame1, QStringLiteral("txtDato"));
    t->SetIndex(i);
    t->Move(i == 2 ? 1680 : 3840, topes[i], anchos[i], 315);
    t->SetMaxLength(largos[i]);
    t->SetBackColor(kColorLleno);
    txtDato[i] = t;
  }
  // No member keeps this label, so its font is set through the returned pointer.
  EtiquetaVentanaVerificacion(Frame1, QStringLiteral("Label6"), QStringLiteral("Recibido por:"), 120, 1100,
                              3000, 300)
      ->setFont(ui::Letra_Formas(8, true));
  auto* sello = EtiquetaVentanaVerificacion(Frame1, QStringLiteral("Label7"), QStringLiteral("(Sello de recibido)"), 7800, 1560,
                         3000, 300);
  sello->SetAlignment(2);
  auto* l1 = new ui::Line(Frame1, QStringLiteral("Line1"));
  // The line runs under the third box: that box starts at 1680, is 4500 wide and ends at height
  // 1815, so the line spans 1680 to 6180 at 1860.
  l1->SetPuntos(1680, 1860, 6180, 1860);
  auto* l2 = new ui::Line(Frame1, QStringLiteral("Line2"));
  l2->SetPuntos(7800, 1500, 10800, 1500);
  auto* l3 = new ui::Line(Frame1, QStringLiteral("Line3"));
  // Its lower end is the left end of the previous line, so the two form a corner at 7800, 1500.
  l3->SetPuntos(7800, 300, 7800, 1500);

  lblDisposiciones = EtiquetaVentanaVerificacion(this, QStringLiteral("lblDisposiciones"), QString(), 240, 8400, 11160, 1620);
  lblDisposiciones->setFont(ui::Letra_Formas(7));
  imgIcono = new ui::Image(this, QStringLiteral("imgIcono"));
  imgIcono->Move(240, 10170, 240, 240);
  cmdAceptar = new ui::CommandButton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
  cmdAceptar->Move(5880, 10080, 1680, 420);
  cmdRechazar = new ui::CommandButton(this, QStringLiteral("cmdRechazar"), QStringLiteral("&Rechazar"));
  cmdRechazar->Move(7740, 10080, 1680, 420);
  cmdReporte = new ui::CommandButton(this, QStringLiteral("cmdReporte"), QStringLiteral("Impresión"));
  cmdReporte->Move(9600, 10080, 1680, 420);

  // Created after the other controls because Qt stacks later siblings on top: the panel overlaps
  // the headings and the first statements and has to cover them when shown. Its filled background
  // keeps them from showing through.
  picFondo = new ui::PictureBox(this, QStringLiteral("picFondo"));
  picFondo->SetBorderStyle(1);
  picFondo->setAutoFillBackground(true);
  picFondo->Move(240, 240, 8940, 2400);
  // The grid and the closing option are children of the panel, so showing or hiding the panel
  // takes both along.
  grid = new ui::FlexGrid(picFondo);
  // The grid's constructor is given just the parent, so its name is set separately.
  grid->setObjectName(nombreGrid);
  grid->Move(60, 60, 8780, 1920);
  optCierra = new ui::OptionButton(picFondo, QStringLiteral("optCierra"), QStringLiteral("Cerrar"));
  optCierra->Move(60, 2040, 1200, 285);
  picFondo->setVisible(false);
}

QString VentanaVerificacion::Revisa_Datos_De_Tabla(const QString& strTabla, const QString& strCampo,
                                                   const QString& strClaveZQV,
                                                   const QString& strClaveNRA) const {
  // The namespace is written out because the bare name would find this method first and call
  // itself without end.
  return clasificacion::Revisa_Datos_De_Tabla(strTabla, strCampo, strClaveZQV, strClaveNRA);
}

void VentanaVerificacion::Escribe_Titulos(const QString& jurisdiccion, const QString& anio) {
  lblTitulo1->SetCaption(QStringLiteral("FORMATO DE LA VORMELIA (ZQV)") + core::kSaltoLinea +
                         QStringLiteral("TARNESCO"));
  // The year is joined as text after the jurisdiction, both in the third line; the spaces inside
  // the fixed pieces are what separates the words.
  lblTitulo2->SetCaption(QStringLiteral("VORMELIA") + core::kSaltoLinea +
                         QStringLiteral("PARA ESTABLECIMIENTOS INDUSTRIALES DE") + core::kSaltoLinea +
                         QStringLiteral("JURISDICCIÓN ") + jurisdiccion + QStringLiteral(" DURANTE EL AÑO ") +
                         anio);
}

void VentanaVerificacion::Escribe_Disposiciones() {
  // Four spaces put before a line as indentation. They indent its first row alone: where the label
  // wraps a long line, the continuation starts at the margin.
  const QString sangria(4, u' ');
  const QString lgeepa = QStringLiteral(
      "- Ley General del Equilibrio Ecológico y la Protección al Ambiente (LGEEPA): Artículos 109 BIS y 159 "
      "BIS.");
  const QStringList lineas = {
      QStringLiteral("El fundamento jurídico de la Vormelia se contempla en el cumplimiento a la:"),
      lgeepa,
      sangria + lgeepa,
      sangria + QStringLiteral(
                    "- Reglamento de la LGEEPA en Materia de Tarnesco: Artículos 4, 5, 6, 9, 10, 11, 12, 13, "
                    "15, 16 y 21."),
      sangria + QStringLiteral(
                    "- Reglamento de la LGEEPA en Materia de Prevención y Control de la Contaminación de la "
                    "Atmósfera: Artículos 11, 17 frac. II, 17 BIS y 21."),
      sangria +
          QStringLiteral("- Reglamento de la LGEEPA en Materia de Residuos Peligrosos: Artículo 8 frac. XI."),
      QStringLiteral("- Ley de Aguas Nacionales: Artículos 85, 87 y 88 BIS frac. V."),
      sangria + QStringLiteral("- Reglamento de la Ley de Aguas Nacionales: Artículos 133 y 136."),
      QStringLiteral("Ley General para la Prevención y Gestión Integral de Residuos:  Artículo 46"),
  };
  // The break goes between entries and not after the last, so the text ends without an empty line.
  lblDisposiciones->SetCaption(lineas.join(core::kSaltoLinea));
}

void VentanaVerificacion::Carga_Datos_Bitacora() {
  const DatosRecepcion d = Carga_Datos_Recepcion(core::G().gdbBase, Clave_NRA, core::G().gnAnioReporte);
  // When a row is missing its boxes keep what they held; they are not blanked. A window that
  // changes to another NRA can therefore still show the earlier receipt unless its boxes are
  // cleared first.
  if (d.hayEncabezado) {
    txtDato[0]->SetText(d.registro);
    txtDato[1]->SetText(d.fecha);
  }
  if (d.hayBitacora) txtDato[2]->SetText(d.gestor);
}

void VentanaVerificacion::Escribe_Titulo_Renglon(int fila, const QString& texto) {
  // The colour, font and alignment calls act on the current cell, so the row is chosen first and
  // the column inside the loop. SetTextMatrix takes its own coordinates and does not depend on
  // that. The current cell is left at column 2 of this row.
  grid->SetRow(fila);
  for (int c = 0; c < 3; ++c) {
    // The three columns get the same text on purpose: a merged row joins neighbouring cells with
    // equal contents, so the title appears once across the width.
    grid->SetTextMatrix(fila, c, texto);
    grid->SetCol(c);
    grid->SetCellBackColor(kColorTitulo);
    grid->SetCellFontBold(true);
    grid->SetCellAlignment(ui::FlexGrid::flexAlignCenterCenter);
  }
  grid->SetMergeRow(fila, true);
}

QString VentanaVerificacion::Busca_Clave_Sistema() const {
  // The key is looked up anew at each call, so it follows a change of Clave_NRA or of the report
  // year. The year is part of the search because one NRA can have reports of several years; the
  // two bound values must keep the order of the question marks.
  return core::Busca_Valor(
      core::G().gdbBase,
      QStringLiteral("SELECT ctcd_clve_sis, ctcd_nra FROM CTTRACED WHERE ctcd_nra = ? AND "
                     "ctcd_anio = ?"),
      QStringLiteral("ctcd_nra"), Clave_NRA, QStringLiteral("ctcd_clve_sis"),
      {Clave_NRA, QString::number(core::G().gnAnioReporte)});
}

}  // namespace zqv::clasificacion
