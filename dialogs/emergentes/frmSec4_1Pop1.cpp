#include "dialogs/emergentes/frmSec4_1Pop1.h"

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "dialogs/emergentes/ListasPanel.h"
#include "dialogs/emergentes/PanelesGeneral.h"
#include "dialogs/emergentes/TextoCompuesto.h"
#include "dialogs/emergentes/TextosCelda.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::emergentes {

namespace {

constexpr int kConjuntoOtro = 0;
constexpr int kConjuntoClave = 3;

// The key filters never let an apostrophe into a box; one pasted in is taken out here, before the
// box's text reaches the cell. True when the text was rewritten: that rewrite raised the box's
// change handling again, which has already written the cell.
bool Quita_Apostrofo_Pegado(ui::TextBox& caja) {
  const QString texto = caja.Text();
  if (!texto.contains(QLatin1Char('\''))) return false;
  const int cursor = caja.cursorPosition();
  const int antes = int(texto.left(cursor).count(QLatin1Char('\'')));
  caja.SetText(core::Quita_Apostrofos(texto, 1));
  caja.setCursorPosition(cursor - antes);
  return true;
}

bool Es_Tecla_De_Salida(int KeyAscii) { return KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape; }

}  // namespace

frmSec4_1Pop1::frmSec4_1Pop1() : EditorEmergente(QStringLiteral("frmSec4_1Pop1"), /*desvanece*/ true) {
  // The generator panel.
  fmeCol1 = new ui::Frame(this, QStringLiteral("fmeCol1"));
  fmeCol1->Move(0, 0, 5295, 1815);
  lblNRG1 = new ui::Label(fmeCol1, QStringLiteral("lblNRG1"), QStringLiteral("Nombre del generador"));
  lblNRG1->Move(120, 150, 4700, 255);
  txtNRG1 = new ui::TextBox(fmeCol1, QStringLiteral("txtNRG1"));
  txtNRG1->Move(120, 420, 5055, 315);
  txtNRG1->SetMaxLength(60);
  lblNRG2 =
      new ui::Label(fmeCol1, QStringLiteral("lblNRG2"), QStringLiteral("Número de registro del generador"));
  lblNRG2->Move(120, 900, 5055, 255);
  txtNRG2 = new ui::TextBox(fmeCol1, QStringLiteral("txtNRG2"));
  txtNRG2->Move(120, 1170, 5055, 315);
  txtNRG2->SetMaxLength(30);
  cmdCerrarGeb = new ui::CommandButton(fmeCol1, QStringLiteral("cmdCerrarGeb"), QStringLiteral("X"));
  cmdCerrarGeb->Move(4875, 105, 300, 285);
  cmdCerrarGeb->SetTabStop(false);
  fmeCol1->SetVisible(false);

  // The generation-area panel.
  fmeCol16 = new ui::Frame(this, QStringLiteral("fmeCol16"));
  fmeCol16->Move(0, 0, 5295, 3015);
  lvwArea = new ui::ListView(fmeCol16, QStringLiteral("lvwArea"));
  lvwArea->Move(0, 0, 5295, 2175);
  lvwArea->SetMultiSelect(true);
  lblOtraArea = new ui::Label(fmeCol16, QStringLiteral("lblOtraArea"), kLeyendaOtraArea);
  lblOtraArea->Move(120, 2250, 5055, 255);
  txtOtraAreaGen = new ui::TextBox(fmeCol16, QStringLiteral("txtOtraAreaGen"));
  txtOtraAreaGen->Move(120, 2520, 5055, 315);
  txtOtraAreaGen->SetMaxLength(60);
  fmeCol16->SetVisible(false);

  // The management panel. The box takes text only for the codes that carry one.
  fmeManejo = new ui::Frame(this, QStringLiteral("fmeManejo"));
  fmeManejo->Move(0, 0, 5295, 2655);
  lvwManejo = new ui::ListView(fmeManejo, QStringLiteral("lvwManejo"));
  lvwManejo->Move(0, 0, 5295, 1815);
  lblOtroManejo = new ui::Label(fmeManejo, QStringLiteral("lblOtroManejo"), kLeyendaOtraArea);
  lblOtroManejo->Move(120, 1890, 5055, 255);
  txtOtroManejo = new ui::TextBox(fmeManejo, QStringLiteral("txtOtroManejo"));
  txtOtroManejo->Move(120, 2160, 5055, 315);
  txtOtroManejo->SetMaxLength(60);
  txtOtroManejo->SetEnabled(false);
  fmeManejo->SetVisible(false);

  // The single list, directly on the form.
  lvwUnidad = new ui::ListView(this, QStringLiteral("lvwUnidad"));
  lvwUnidad->Move(0, 0, 4095, 975);
  lvwUnidad->SetVisible(false);

  // The authorization panel.
  fmeCol19 = new ui::Frame(this, QStringLiteral("fmeCol19"));
  fmeCol19->Move(0, 0, 4695, 1455);
  lblCol19 = new ui::Label(
      fmeCol19, QStringLiteral("lblCol19"),
      QStringLiteral("Si cuenta con autorización de Condiciones Particulares de Manejo, anote el número de "
                     "autorización en este espacio y reporte las condiciones particulares en la Tabla 4.3"));
  lblCol19->SetWordWrap(true);
  lblCol19->Move(120, 120, 4455, 825);
  txtCol19 = new ui::TextBox(fmeCol19, QStringLiteral("txtCol19"));
  txtCol19->Move(120, 1020, 4455, 315);
  fmeCol19->SetVisible(false);

  icboUnidad = new ui::ImageCombo(this, QStringLiteral("icboUnidad"));
  icboUnidad->Move(0, 0, 2000, 315);
  icboUnidad->SetVisible(false);

  // The design size, kept by an opening that finds no panel.
  Move(0, 0, 5385, 3105);

  connect(lvwArea, &ui::ListView::ItemClick, this, &frmSec4_1Pop1::lvwArea_ItemClick);
  connect(lvwUnidad, &ui::ListView::ItemClick, this, &frmSec4_1Pop1::lvwUnidad_ItemClick);
  connect(lvwManejo, &ui::ListView::ItemClick, this, &frmSec4_1Pop1::lvwManejo_ItemClick);
  connect(txtOtraAreaGen, &ui::TextBox::Change, this, &frmSec4_1Pop1::txtOtraAreaGen_Change);
  connect(txtOtroManejo, &ui::TextBox::Change, this, &frmSec4_1Pop1::txtOtroManejo_Change);
  connect(txtNRG1, &ui::TextBox::Change, this, &frmSec4_1Pop1::txtNRG1_Change);
  connect(txtNRG2, &ui::TextBox::Change, this, &frmSec4_1Pop1::txtNRG2_Change);
  connect(txtCol19, &ui::TextBox::Change, this, &frmSec4_1Pop1::txtCol19_Change);
  for (ui::ListView* lista : {lvwArea, lvwUnidad, lvwManejo})
    connect(lista, &ui::ListView::KeyPress, this,
            [this, lista](int& KeyAscii) { Lista_KeyPress(*lista, KeyAscii); });
  for (ui::ListView* lista : {lvwArea, lvwManejo})
    connect(lista, &ui::ListView::DblClick, this, [this, lista] { Lista_DblClick(*lista); });
  connect(txtOtraAreaGen, &ui::TextBox::KeyPress, this, &frmSec4_1Pop1::txtOtro_KeyPress);
  connect(txtOtroManejo, &ui::TextBox::KeyPress, this, &frmSec4_1Pop1::txtOtro_KeyPress);
  connect(txtNRG1, &ui::TextBox::KeyPress, this, &frmSec4_1Pop1::txtNRG1_KeyPress);
  connect(txtNRG2, &ui::TextBox::KeyPress, this, &frmSec4_1Pop1::txtNRG2_KeyPress);
  connect(txtCol19, &ui::TextBox::KeyPress, this, &frmSec4_1Pop1::txtCol19_KeyPress);
  connect(cmdCerrarGeb, &ui::CommandButton::Click, this, &frmSec4_1Pop1::cmdCerrarGeb_Click);
}

void frmSec4_1Pop1::Form_Load() {
  EditorEmergente::Form_Load();
  ilistIconos = Imagenes_Panel();
  icboUnidad->SetImageList(&ilistIconos);
  lvwUnidad->SetIcons(&ilistIconos);
  lvwManejo->SetIcons(&ilistIconos);
}

void frmSec4_1Pop1::Form_Unload(int&) {
  icboUnidad->SetVisible(false);
  // Hidden first, so that emptying the generator boxes writes nothing into the cell.
  fmeCol1->SetVisible(false);
  txtNRG1->SetText(QString());
  txtNRG2->SetText(QString());
  icboUnidad->SetText(QString());
}

// ---- Opening -------------------------------------------------------------------------------

void frmSec4_1Pop1::PopupGrid(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int iColumna) {
  if (iColumna < 2) {
    Done();
    return;
  }
  if (!Prepara(ParentForm, mshCuadri)) return;
  formaOrigen_ = core::G().gsSeleccion[1];
  const FilaDespacho* fila = Fila_Despacho(formaOrigen_, iColumna);
  try {
    if (fila) Prepara_Panel(*fila, iColumna);
  } catch (...) {
    // An editor left loaded but never shown would have nothing to close it.
    Done();
    throw;
  }
  Muestra();
  if (fila) Enfoca(*fila);
}

void frmSec4_1Pop1::PopupNow(ui::Forma& ParentForm, QWidget& ParentControl) {
  if (Prepara_Bajo_Control(ParentForm, ParentControl)) Muestra();
}

// Runs `trabajo` on the panel's control: each is a platform control, moved and measured in twips.
template <class F>
void frmSec4_1Pop1::Con_Panel(Panel panel, F&& trabajo) {
  switch (panel) {
    case Panel::Generador:
      trabajo(fmeCol1);
      break;
    case Panel::Areas:
      trabajo(fmeCol16);
      break;
    case Panel::Manejo:
      trabajo(fmeManejo);
      break;
    case Panel::Unidad:
      trabajo(lvwUnidad);
      break;
    case Panel::Autorizacion:
      trabajo(fmeCol19);
      break;
  }
}

void frmSec4_1Pop1::Prepara_Panel(const FilaDespacho& fila, int iColumna) {
  // The generator is read while its frame is hidden: filling the boxes writes nothing back.
  Con_Panel(fila.panel, [&](auto* panel) {
    panel->Move(2, 2);
    if (fila.lector == Lector::Generador) Lee_Generador(*txtNRG1, *txtNRG2, Texto_Celda());
    panel->SetVisible(true);
  });

  switch (fila.ajusteLista) {
    case AjusteLista::Ninguno:
      break;
    case AjusteLista::Mas900:
      lvwUnidad->SetHeight(lvwUnidad->Height() + 900);
      break;
    case AjusteLista::Alto2800:
      lvwUnidad->SetHeight(2800);
      break;
    case AjusteLista::Menos500:
      lvwManejo->SetHeight(lvwManejo->Height() - 500);
      break;
  }

  Con_Panel(fila.panel, [&](auto* panel) {
    Move(Left(), Top(), panel->Width() + fila.masAncho, panel->Height() + fila.masAlto);
  });

  // A catalogue that cannot be read is reported; the editor still opens, with an empty list,
  // and the cell stays as it was.
  ui::Atiende_Error_Sistema(QStringLiteral("frmSec4_1Pop1 PopupGrid"),
                            [&] { Llena_Lista(fila.vocabulario); });

  if (!fila.leyenda.isEmpty())
    (fila.panel == Panel::Areas ? lblOtraArea : lblOtroManejo)->SetCaption(fila.leyenda);

  if (fila.panel == Panel::Autorizacion)
    Coloca_Bajo_Celda_Derecha(MyParentGrid()->ColWidth(MyParentGrid()->Col()));
  else
    Coloca_Bajo_Celda();

  // Shown before reading, so that a message of the reader stands over the editor; the focus
  // watch waits for the common show.
  if (fila.muestraAntesDeLeer) {
    Show();
    raise();
  }

  switch (fila.lector) {
    case Lector::Ninguno:
    case Lector::Generador:
      break;
    case Lector::Areas:
      Lee_Areas(*lvwArea, *txtOtraAreaGen, Texto_Celda());
      break;
    case Lector::Unidad_Manejo:
      Lee_Unidad_Manejo();
      break;
    case Lector::Manejo_Compuesto:
      Lee_Manejo_Compuesto(iColumna);
      break;
    case Lector::Autorizacion:
      txtCol19->SetText(Texto_Celda().trimmed());
      txtCol19->selectAll();
      break;
  }
}

QString frmSec4_1Pop1::Texto_A_La_Izquierda(int columnas) const {
  ui::FlexGrid* grid = MyParentGrid();
  if (!grid || grid->Col() - columnas < 0) return QString();
  return grid->TextMatrix(grid->Row(), grid->Col() - columnas);
}

void frmSec4_1Pop1::Llena_Lista(Vocabulario vocabulario) {
  switch (vocabulario) {
    case Vocabulario::Ninguno:
      break;
    case Vocabulario::Areas_Fijas:
      Llena_Lista_Panel(*lvwArea, Areas_Fijas(), &ilistIconos);
      break;
    case Vocabulario::Areas_Catalogo:
      Llena_Lista_Panel(*lvwArea, Areas_Catalogo(), &ilistIconos);
      break;
    case Vocabulario::Almacenamientos:
      Llena_Lista_Panel(*lvwArea, Almacenamientos(), &ilistIconos);
      break;
    case Vocabulario::Tipos_Residuo:
      Llena_Lista_Panel(*lvwUnidad, Tipos_Residuo(), &ilistIconos);
      break;
    case Vocabulario::Residuos_Por_Tipo:
      Llena_Lista_Panel(*lvwUnidad, Residuos_Por_Tipo(Texto_A_La_Izquierda(1)), &ilistIconos);
      break;
    case Vocabulario::Unidades_Masa:
      Llena_Lista_Panel(*lvwUnidad, Unidades_Masa(formaOrigen_), &ilistIconos);
      break;
    case Vocabulario::Manejo_Fijo:
      Llena_Lista_Panel(*lvwManejo, Manejo_Fijo(), &ilistIconos);
      break;
    case Vocabulario::Frecuencias:
      Llena_Lista_Panel(*lvwManejo, Frecuencias(), &ilistIconos);
      break;
    case Vocabulario::Modalidades_Destino:
      Llena_Lista_Panel(*lvwManejo, Modalidades_Destino(), &ilistIconos);
      break;
    case Vocabulario::Subtipos_Por_Tipo:
      Llena_Lista_Panel(*lvwManejo, Subtipos_Por_Tipo(Texto_A_La_Izquierda(2)), &ilistIconos);
      break;
    case Vocabulario::Subtipos_Por_Residuo:
      Llena_Lista_Panel(*lvwManejo, Subtipos_Por_Residuo(Texto_A_La_Izquierda(1)), &ilistIconos);
      break;
  }
}

void frmSec4_1Pop1::Enfoca(const FilaDespacho& fila) {
  // The control given the focus takes the key that opened the editor.
  const auto enfoca = [this](auto* control) {
    Control_Apertura(control);
    control->SetFocus();
  };
  elegida_ = fila.foco == Foco::lvwUnidad   ? lvwUnidad->SelectedItem()
             : fila.foco == Foco::lvwManejo ? lvwManejo->SelectedItem()
                                            : 0;
  switch (fila.foco) {
    case Foco::txtNRG1:
      if (txtNRG1->isVisibleTo(this)) enfoca(txtNRG1);
      break;
    case Foco::lvwArea:
      enfoca(lvwArea);
      break;
    case Foco::lvwUnidad:
      enfoca(lvwUnidad);
      break;
    case Foco::lvwManejo:
      enfoca(lvwManejo);
      break;
    case Foco::txtCol19:
      enfoca(txtCol19);
      break;
    case Foco::Primero:
      // As a window that names no control: the first one in tab order that can take the focus.
      for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
          w->setFocus(Qt::TabFocusReason);
          break;
        }
      }
      break;
  }
}

// ---- Preselection --------------------------------------------------------------------------

void frmSec4_1Pop1::Selecciona_Codigo(ui::ListView& lista, const QString& codigo) {
  if (codigo.isEmpty()) return;
  const QString buscado = codigo.toUpper();
  for (int i = 1; i <= lista.Count(); ++i) {
    if (lista.ItemText(i).trimmed().toUpper() == buscado) {
      lista.SetSelected(i, true);
      return;
    }
  }
}

void frmSec4_1Pop1::Restaura_Otro_Manejo(const QString& libre) {
  if (libre.isEmpty()) return;
  // A text that differs from the box's rewrites the cell in the composed form.
  txtOtroManejo->SetText(libre);
  txtOtroManejo->SetEnabled(true);
}

void frmSec4_1Pop1::Lee_Unidad_Manejo() {
  const Preseleccion destino =
      Preseleccion_Unidad_Manejo(formaOrigen_, MyParentGrid() ? MyParentGrid()->Col() : -1);
  for (const PiezaPreseleccion& pieza : Piezas_Preseleccion(core::G().gsSeleccion[0], false)) {
    if (formaOrigen_ == QLatin1String("frmResSolid5")) lblOtroManejo->SetCaption(kLeyendaOtroResiduo);
    if (destino == Preseleccion::Unidad) {
      Selecciona_Codigo(*lvwUnidad, pieza.codigo);
    } else if (destino == Preseleccion::Manejo) {
      Selecciona_Codigo(*lvwManejo, pieza.codigo);
      Restaura_Otro_Manejo(pieza.libre);
    }
  }
}

void frmSec4_1Pop1::Lee_Manejo_Compuesto(int columna) {
  if (columna == 0 || !Preselecciona_Manejo_Compuesto(formaOrigen_, columna)) return;
  const bool desenvuelve = formaOrigen_ == QLatin1String("frmSec4_1BEsta");
  for (const PiezaPreseleccion& pieza : Piezas_Preseleccion(core::G().gsSeleccion[0], desenvuelve)) {
    if (pieza.sinManejo) {
      ui::MsgBox(kMensajeSinDatos, ui::vbOKOnly);
      continue;
    }
    Selecciona_Codigo(*lvwManejo, pieza.codigo);
    Restaura_Otro_Manejo(pieza.libre);
  }
}

// ---- Clicks and text -----------------------------------------------------------------------

bool frmSec4_1Pop1::Pide_Texto_Otro(const ui::ListView& lista, int Index) const {
  if (&lista == lvwArea) return kCodigosOtraArea.contains(lvwArea->ItemText(Index));
  if (&lista != lvwManejo) return false;
  const int columna = MyParentGrid() ? MyParentGrid()->Col() : -1;
  return Codigos_Otro_Clic(formaOrigen_, columna).contains(lvwManejo->ItemText(Index));
}

void frmSec4_1Pop1::lvwArea_ItemClick(int Index) {
  Escribe_Celda(Escribe_Areas(*lvwArea, *txtOtraAreaGen));
  if (Pide_Texto_Otro(*lvwArea, Index))
    txtOtraAreaGen->SetFocus();
  else
    txtOtraAreaGen->SetText(QString());  // its change handling writes the cell without the text
}

void frmSec4_1Pop1::lvwUnidad_ItemClick(int Index) {
  elegida_ = Index;
  Escribe_Celda(lvwUnidad->ItemText(Index));
}

void frmSec4_1Pop1::lvwManejo_ItemClick(int Index) {
  elegida_ = Index;
  const QString codigo = lvwManejo->ItemText(Index);
  txtOtroManejo->SetText(QString());
  if (Pide_Texto_Otro(*lvwManejo, Index)) {
    txtOtroManejo->SetEnabled(true);
    txtOtroManejo->SetFocus();
  } else {
    txtOtroManejo->SetEnabled(false);
  }
  Escribe_Celda(formaOrigen_ == QLatin1String("frmSec4_1BEsta") ? Pieza_Campo(kEtiquetaManejo, codigo)
                                                                : codigo);
}

void frmSec4_1Pop1::txtOtraAreaGen_Change() {
  if (Quita_Apostrofo_Pegado(*txtOtraAreaGen)) return;
  const bool vacio = txtOtraAreaGen->Text().trimmed().isEmpty();
  const bool enLaOtra = lvwArea->SelectedItem() == kPosicionAreaOtra;
  if (vacio && enLaOtra) lvwArea->SetSelected(kPosicionAreaOtra, false);
  if (!vacio && !enLaOtra) lvwArea->SetSelected(kPosicionAreaOtra, true);
  Escribe_Celda(Escribe_Areas(*lvwArea, *txtOtraAreaGen));
}

void frmSec4_1Pop1::txtOtroManejo_Change() {
  if (Quita_Apostrofo_Pegado(*txtOtroManejo)) return;
  const int enfocado = lvwManejo->SelectedItem();
  if (enfocado > 0 && Posiciones_Otro_Manejo(formaOrigen_).contains(enfocado))
    lvwManejo->SetSelected(enfocado, !txtOtroManejo->Text().trimmed().isEmpty());
  Escribe_Celda(Escribe_Manejo(formaOrigen_, *lvwManejo, *txtOtroManejo));
}

void frmSec4_1Pop1::txtNRG1_Change() {
  if (Quita_Apostrofo_Pegado(*txtNRG1)) return;
  if (fmeCol1->Visible()) Escribe_Celda(Escribe_Generador(*txtNRG1, *txtNRG2));
}

void frmSec4_1Pop1::txtNRG2_Change() {
  if (Quita_Apostrofo_Pegado(*txtNRG2)) return;
  if (fmeCol1->Visible()) Escribe_Celda(Escribe_Generador(*txtNRG1, *txtNRG2));
}

void frmSec4_1Pop1::txtCol19_Change() {
  if (Quita_Apostrofo_Pegado(*txtCol19)) return;
  if (fmeCol19->Visible()) Escribe_Celda(txtCol19->Text());
}

// ---- Keys ----------------------------------------------------------------------------------

void frmSec4_1Pop1::Lista_KeyPress(ui::ListView& lista, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    // Enter chooses the entry the arrows (or the type-ahead) left highlighted, as a click on it
    // does: a choice shown and then not stored would be lost without a word. An entry that the
    // cell already holds is left as it stands, with its other text.
    const int resaltada = lista.SelectedItem();
    const bool nueva = lista.MultiSelect() ? resaltada > 0 && !lista.Selected(resaltada)
                                           : resaltada > 0 && resaltada != elegida_;
    if (nueva) {
      if (lista.MultiSelect()) lista.SetSelected(resaltada, true);
      if (&lista == lvwArea)
        lvwArea_ItemClick(resaltada);
      else if (&lista == lvwManejo)
        lvwManejo_ItemClick(resaltada);
      else
        lvwUnidad_ItemClick(resaltada);
      // An entry that asks for its text leaves the focus in the text's box.
      if (Pide_Texto_Otro(lista, resaltada)) return;
    }
    Avanza_Columna();
    Done();
  } else if (KeyAscii == ui::vbKeyEscape) {
    Done();
    KeyAscii = 0;
  }
}

void frmSec4_1Pop1::Lista_DblClick(ui::ListView& lista) {
  // The first click of a double click on an entry that asks for its text put the cursor in the
  // text's box; the second press took the focus back into the list, where the text typed next went
  // nowhere.
  const int entrada = lista.SelectedItem();
  if (entrada <= 0 || !lista.Selected(entrada) || !Pide_Texto_Otro(lista, entrada)) return;
  ui::TextBox& caja = &lista == lvwArea ? *txtOtraAreaGen : *txtOtroManejo;
  if (caja.isEnabled() && caja.isVisible()) caja.SetFocus();
}

void frmSec4_1Pop1::txtOtro_KeyPress(int& KeyAscii) {
  // Esc moves on as Enter does: what was typed is already in the cell.
  if (Es_Tecla_De_Salida(KeyAscii)) {
    Avanza_Columna();
    Done();
    KeyAscii = 0;
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoOtro);
}

void frmSec4_1Pop1::txtNRG1_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    txtNRG2->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyEscape) {
    fmeCol1->SetVisible(false);
    Done();
    KeyAscii = 0;
  } else {
    KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoOtro);
  }
}

void frmSec4_1Pop1::txtNRG2_KeyPress(int& KeyAscii) {
  if (Es_Tecla_De_Salida(KeyAscii)) {
    fmeCol1->SetVisible(false);
    if (KeyAscii == ui::vbKeyReturn) Avanza_Columna();
    Done();
    KeyAscii = 0;
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoClave);
}

void frmSec4_1Pop1::txtCol19_KeyPress(int& KeyAscii) {
  if (Es_Tecla_De_Salida(KeyAscii)) {
    fmeCol19->SetVisible(false);
    if (KeyAscii == ui::vbKeyReturn) Avanza_Columna();
    Done();
    KeyAscii = 0;
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoClave);
}

void frmSec4_1Pop1::cmdCerrarGeb_Click() { Cierra(); }

}  // namespace zqv::emergentes
