/*
 * Shows and edits the properties of the diagram's current process: its name, its number, nine
 * input and output indicators, and three kinds of transfer with their treatments. A process is a
 * run of consecutive nodes in the Diagrama model, found from the current node and addressed by
 * fixed offsets. Recarga clears the controls and fills them from those nodes each time the form is
 * activated; Aplica_Propiedades_Proceso writes them back and redraws the canvas. The treatment
 * codes travel as text in the transfer nodes, built and read from the check box captions, so
 * Asigna_Etiquetas must run before either direction.
 */
#include "sections/sec1/frmPropiedProceso.h"

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/NumeroProceso.h"
#include "sections/sec1/diagrama/Diagrama.h"

namespace zqv::sec1 {

using diagrama::Nodo;

namespace {

// Each entry starts with a three-letter code followed by a blank. Marca_Tratamientos takes the
// first three characters and Arma_Lista_Tratamientos cuts at the first blank, so both need this
// shape. Changing a code would leave the boxes of texts already stored with the old one unticked.
const char* const kTratamientos[8] = {"REU  Reutilización",  "REC  Reciclado",    "COP  Coprocesamiento",
                                      "TRA  Tratamiento",    "INC  Incineración", "DIF  Disposición final",
                                      "ALC  Alcantarillado", "OTR  Otros"};

}  // namespace

frmPropiedProceso::frmPropiedProceso(LienzoDiagrama& lienzo, const ui::ImageList& indicadores)
    : Forma(QStringLiteral("frmPropiedProceso")), lienzo_(lienzo), indicadores_(indicadores) {
  SetCaption(QStringLiteral("Propiedades de la actividad"));
  Move(0, 0, 9600, 4950);
  SSTab1 = new ui::TabStrip(this, QStringLiteral("SSTab1"));
  SSTab1->Move(120, 120, 9240, 3960);
  QWidget* nombre = SSTab1->AgregaPestana(QStringLiteral("Nombre"));
  QWidget* entradas = SSTab1->AgregaPestana(QStringLiteral("Entradas"));
  QWidget* salidas = SSTab1->AgregaPestana(QStringLiteral("Salidas"));
  // Braced initializers run from left to right, so the tabs are added in this order. It must match
  // the three transfer nodes, because page d edits the node at transfer offset d.
  const std::array<QWidget*, 3> paginas = {SSTab1->AgregaPestana(QStringLiteral("Transferencias de RP")),
                                           SSTab1->AgregaPestana(QStringLiteral("Transferencias de RS")),
                                           SSTab1->AgregaPestana(QStringLiteral("Transferencias al agua"))};

  Label1 = new ui::Label(nombre, QStringLiteral("Label1"), QStringLiteral("Descripción de la actividad"));
  Label1->Move(240, 360, 5000, 255);
  txtNombre = new ui::TextBox(nombre, QStringLiteral("txtNombre"));
  txtNombre->Move(240, 630, 6000, 315);
  txtNombre->SetMaxLength(40);
  Label2 = new ui::Label(nombre, QStringLiteral("Label2"), QStringLiteral("Número de proceso"));
  Label2->Move(240, 1140, 5000, 255);
  txtNumero = new ui::TextBox(nombre, QStringLiteral("txtNumero"));
  txtNumero->Move(240, 1410, 2000, 315);
  txtNumero->SetMaxLength(15);

  static const char* const kEntradas[3] = {"Entrada de insumos", "Consumo de combustible", "Uso de agua"};
  static const char* const kSalidas[6] = {"Liberación de energía",
                                          "Emisión de contaminantes a la   atmósfera",
                                          "Generación de residuos peligrosos",
                                          "Generación de residuos sólidos",
                                          "Emisión al suelo de materiales y sustancias ZOLP en sitio",
                                          "Descarga de agua residual"};
  // One index runs over all nine indicators: 0 to 2 are inputs, 3 to 8 outputs. Index 4 becomes
  // row 1 of the outputs page, with its icon at top 780. The same index finds the indicator's node
  // and picture later, so the order of the captions is fixed.
  for (int i = 0; i < 9; ++i) {
    QWidget* pagina = i < 3 ? entradas : salidas;
    const int fila = i < 3 ? i : i - 3;
    imgIconos[size_t(i)] = new ui::Image(pagina, QStringLiteral("imgIconos"));
    imgIconos[size_t(i)]->SetIndex(i);
    imgIconos[size_t(i)]->SetStretch(true);
    imgIconos[size_t(i)]->Move(240, 300 + fila * 480, 360, 360);
    auto* caja = new ui::CheckBox(pagina, i < 3 ? QStringLiteral("chkEntrada") : QStringLiteral("chkSalidas"),
                                  QString::fromUtf8(i < 3 ? kEntradas[i] : kSalidas[i - 3]));
    caja->SetIndex(fila);
    caja->Move(720, 330 + fila * 480, 7300, 300);
    if (i < 3)
      chkEntrada[size_t(i)] = caja;
    else
      chkSalidas[size_t(i - 3)] = caja;
  }

  static const char* const kMarcos[3] = {"Frame2", "Frame1", "Frame3"};
  for (int d = 0; d < 3; ++d) {
    marcos[size_t(d)] = new ui::Frame(paginas[size_t(d)], QString::fromLatin1(kMarcos[d]));
    marcos[size_t(d)]->Move(120, 120, 8880, 3240);
    for (int j = 0; j < 2; ++j) {
      // Even indexes are total transfers and odd ones partial: page 2 owns options 4 and 5. The
      // handler captures k by value, since it runs long after the loop has ended.
      const int k = d * 2 + j;
      optTransfer[size_t(k)] = new ui::OptionButton(marcos[size_t(d)], QStringLiteral("optTransfer"));
      optTransfer[size_t(k)]->SetIndex(k);
      optTransfer[size_t(k)]->Move(240 + j * 3900, 300, 3600, 300);
      connect(optTransfer[size_t(k)], &ui::OptionButton::KeyPress, this,
              [this, k](int& KeyAscii) { optTransfer_KeyPress(k, KeyAscii); });
    }
    for (int t = 0; t < 8; ++t) {
      // Page d owns boxes d * 8 to d * 8 + 7, laid out in two columns of four. Box 5 of a page
      // stands in the second column, second row, at left 4140 and top 1380.
      const int k = d * 8 + t;
      chkTipo[size_t(k)] = new ui::CheckBox(marcos[size_t(d)], QStringLiteral("chkTipo"));
      chkTipo[size_t(k)]->SetIndex(k);
      chkTipo[size_t(k)]->Move(240 + (t / 4) * 3900, 900 + (t % 4) * 480, 3600, 300);
    }
  }

  cmdAceptar = new ui::CommandButton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
  cmdAceptar->Move(5460, 4230, 1200, 375);
  cmdAplicar = new ui::CommandButton(this, QStringLiteral("cmdAplicar"), QStringLiteral("&Aplicar"));
  cmdAplicar->Move(6780, 4230, 1200, 375);
  cmdCancelar = new ui::CommandButton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
  cmdCancelar->Move(8100, 4230, 1200, 375);
  cmdCancelar->SetCancel(true);

  connect(cmdAceptar, &ui::CommandButton::Click, this, &frmPropiedProceso::cmdAceptar_Click);
  connect(cmdAplicar, &ui::CommandButton::Click, this, &frmPropiedProceso::cmdAplicar_Click);
  connect(cmdCancelar, &ui::CommandButton::Click, this, &frmPropiedProceso::cmdCancelar_Click);
  connect(txtNombre, &ui::TextBox::KeyPress, this, &frmPropiedProceso::txtNombre_KeyPress);
  connect(txtNumero, &ui::TextBox::KeyPress, this, &frmPropiedProceso::txtNumero_KeyPress);
  connect(txtNumero, &ui::TextBox::LostFocus, this, &frmPropiedProceso::txtNumero_LostFocus);
}

void frmPropiedProceso::Form_Load() {
  SetIcon(core::Icono_Recurso(200));
  core::Centra_Forma(*this);
  // The image list counts from 1 while the controls count from 0.
  for (int i = 0; i < 9; ++i) imgIconos[size_t(i)]->SetPicture(indicadores_.Item(i + 1));
  Asigna_Etiquetas();
}

// Closing only hides the form, so the values are read again on activation; edits that were not
// applied are dropped then.
void frmPropiedProceso::Form_Activate() { Recarga(); }

void frmPropiedProceso::Recarga() {
  // Clearing comes first because loading only ticks what is present, and returns early when there
  // is no whole process; otherwise marks of the previous process would stay.
  Limpia_Controles();
  Carga_Propiedades_Proceso();
}

void frmPropiedProceso::Asigna_Etiquetas() {
  for (int i = 0; i < 24; ++i) chkTipo[size_t(i)]->SetCaption(QString::fromUtf8(kTratamientos[i % 8]));
  for (int j = 0; j < 6; ++j)
    optTransfer[size_t(j)]->SetCaption(j % 2 == 0 ? QStringLiteral("Transferencia total")
                                                  : QStringLiteral("Transferencia Parcial"));
}

void frmPropiedProceso::Limpia_Controles() {
  txtNombre->SetText(QString());
  txtNumero->SetText(QString());
  for (ui::OptionButton* o : optTransfer) o->SetValue(false);
  for (ui::CheckBox* c : chkTipo) c->SetValue(ui::vbUnchecked);
  for (int i = 0; i < 9; ++i) Indicador(i)->SetValue(ui::vbUnchecked);
}

void frmPropiedProceso::Carga_Propiedades_Proceso() {
  diagrama::Diagrama& d = lienzo_.Modelo();
  const int b = d.Index(d.CurrentNode());
  // Nodes count from 1. The whole run that starts at b must lie within the model, or the offsets
  // below would reach past its end.
  if (b < 1 || b + diagrama::kNodosPorProceso - 1 > d.Count()) return;
  txtNombre->SetText(d.Node(b).text);
  txtNumero->SetText(d.Node(b + diagrama::kDesplazamientoEtiqueta).text);
  // Indicators are the nodes b + 1 to b + 9, and a visible node means a ticked box.
  for (int i = 0; i < 9; ++i)
    Indicador(i)->SetValue(d.Node(b + 1 + i).hidden ? ui::vbUnchecked : ui::vbChecked);
  for (int t = 0; t < 3; ++t) {
    const Nodo& n = d.Node(b + diagrama::kDesplazamientoTransferencia + t);
    // A hidden node means no transfer of this kind, so its options and boxes stay cleared.
    if (n.hidden) continue;
    if (n.tag == QLatin1String("Total"))
      optTransfer[size_t(t * 2)]->SetValue(true);
    else if (n.tag == QLatin1String("Parcial"))
      optTransfer[size_t(t * 2 + 1)]->SetValue(true);
    Marca_Tratamientos(n.text, t * 8, t * 8 + 7);
  }
}

void frmPropiedProceso::Marca_Tratamientos(const QString& texto, int primero, int ultimo) {
  const QString t = texto.trimmed();
  for (int i = primero; i <= ultimo; ++i) {
    const QString codigo = chkTipo[size_t(i)]->Caption().left(3).trimmed();
    // The stored text is searched for each code, so blanks and line breaks between codes do not
    // matter: " REU REC" ticks REU and REC. Upper and lower case must match.
    if (!codigo.isEmpty() && t.contains(codigo, Qt::CaseSensitive))
      chkTipo[size_t(i)]->SetValue(ui::vbChecked);
  }
}

// Builds the text of a transfer node, two codes to a line, each after a blank. REU, REC and COP
// give " REU REC", a line break and " COP". The count n is of codes on the current line, so it
// returns to zero at each break before the new code is added.
QString frmPropiedProceso::Arma_Lista_Tratamientos(int primero, int ultimo) const {
  QString lista;
  int n = 0;
  for (int i = primero; i <= ultimo; ++i) {
    if (chkTipo[size_t(i)]->Value() != ui::vbChecked) continue;
    const QString caption = chkTipo[size_t(i)]->Caption();
    const int blanco = int(caption.indexOf(QLatin1Char(' ')));
    if (blanco < 0) continue;
    const QString codigo = caption.left(blanco + 1).trimmed();
    if (lista.isEmpty()) {
      lista = QLatin1Char(' ') + codigo;
    } else if (n == 2) {
      lista += core::kSaltoLinea + QLatin1Char(' ') + codigo;
      n = 0;
    } else {
      lista += QLatin1Char(' ') + codigo;
    }
    ++n;
  }
  return lista;
}

void frmPropiedProceso::Aplica_Propiedades_Proceso() {
  diagrama::Diagrama& d = lienzo_.Modelo();
  const int b = d.Index(d.CurrentNode());
  // The same bounds as in loading: without a whole process nothing is written and the diagram is
  // not marked as changed.
  if (b < 1 || b + diagrama::kNodosPorProceso - 1 > d.Count()) return;
  d.Node(b).text = txtNombre->Text().trimmed();
  d.Node(b + diagrama::kDesplazamientoEtiqueta).text = txtNumero->Text().trimmed();
  for (int i = 1; i <= 9; ++i) d.Node(b + i).hidden = Indicador(i - 1)->Value() != ui::vbChecked;

  int errores = 0;
  for (int t = 0; t < 3; ++t) {
    Nodo& n = d.Node(b + diagrama::kDesplazamientoTransferencia + t);
    const QString destino = diagrama::Destinos_Transferencia()[size_t(t)];
    const int primero = t * 8, ultimo = t * 8 + 7;
    // Sets everything a visible transfer needs at once: the picture key from kind and destination,
    // the treatment text, and the tag that Carga_Propiedades_Proceso reads to choose the option
    // again.
    auto presente = [&](const QString& lista, bool total) {
      const QString clave = (total ? QStringLiteral("TransferT_") : QStringLiteral("TransferP_")) + destino;
      n.imagen = clave;
      n.hidden = false;
      n.text = lista;
      n.tag = total ? QStringLiteral("Total") : QStringLiteral("Parcial");
    };
    bool hay = false;
    if (optTransfer[size_t(t * 2)]->Value()) {
      const QString lista = Arma_Lista_Tratamientos(primero, ultimo);
      // A total transfer takes exactly one treatment. Once the leading blank is trimmed, a
      // remaining blank means a second code: " REU" passes, while " REU REC" is refused.
      if (!lista.isEmpty() && !lista.trimmed().contains(QLatin1Char(' '))) {
        presente(lista, true);
        hay = true;
      } else if (!lista.isEmpty()) {
        // The refused choice is cleared on the form too, and hay stays false, so the node is
        // hidden below. An option with no treatment ticked ends the same way but is not counted as
        // an error.
        ++errores;
        optTransfer[size_t(t * 2)]->SetValue(false);
        for (int i = primero; i <= ultimo; ++i) chkTipo[size_t(i)]->SetValue(ui::vbUnchecked);
      }
    } else if (optTransfer[size_t(t * 2 + 1)]->Value()) {
      const QString lista = Arma_Lista_Tratamientos(primero, ultimo);
      if (!lista.isEmpty()) {
        presente(lista, false);
        hay = true;
      }
    }
    // Text and tag are emptied along with hiding, so no old treatments remain in a node that shows
    // nothing.
    if (!hay) {
      n.hidden = true;
      n.text.clear();
      n.tag.clear();
    }
  }
  // Reached even when a transfer was refused, since the other properties have been written by
  // then. One message after the redraw covers all refused transfers.
  d.changed = true;
  lienzo_.Refresca();
  if (errores > 0)
    ui::MsgBox(
        QStringLiteral("Cuando reporte transferencias totales solo puede seleccionar un solo tratamiento"),
        ui::vbOKOnly | ui::vbCritical, QStringLiteral("Verificar transferencias totales"));
}

void frmPropiedProceso::cmdAceptar_Click() {
  Aplica_Propiedades_Proceso();
  Hide();
}

void frmPropiedProceso::cmdAplicar_Click() { Aplica_Propiedades_Proceso(); }

void frmPropiedProceso::cmdCancelar_Click() { Hide(); }

void frmPropiedProceso::optTransfer_KeyPress(int Index, int& KeyAscii) {
  // An option button cannot be clicked off, so Escape is the way back to no transfer. The
  // treatment ticks stay, but applying ignores them while neither option is chosen.
  if (KeyAscii == core::kTeclaEscape) optTransfer[size_t(Index)]->SetValue(false);
}

void frmPropiedProceso::txtNombre_KeyPress(int& KeyAscii) {
  KeyAscii = core::Filtra_Caracter(KeyAscii, diagrama::kFiltroNombreProceso);
}

void frmPropiedProceso::txtNumero_KeyPress(int& KeyAscii) { Filtra_Tecla_Numero_Proceso(*txtNumero, KeyAscii); }

void frmPropiedProceso::txtNumero_LostFocus() {
  const QString t = txtNumero->Text().trimmed();
  // Drops a dot left at the end when typing stopped there, so "1.2." becomes "1.2".
  if (t.endsWith(QLatin1Char('.'))) txtNumero->SetText(t.left(t.size() - 1).trimmed());
}

}  // namespace zqv::sec1
