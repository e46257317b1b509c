/*
 * Lets the user pick one of eight columns and a text to search, plus up to two sort columns, and
 * turns that choice into SQL pieces. The handlers keep the choice in core::G(); Aceptar completes
 * it, raises gbBusquedaActiva and has the table refill, and Filtro_Busqueda_Tabla43 builds the
 * condition and the order from the same globals. An option, its text box, a combo entry and a
 * column name share one index, so kOpciones, kEntradasOrden and Columnas_Busqueda_Tabla43 must
 * keep the same order.
 */
#include "dialogs/FrmBuscar.h"

#include "core/Globales.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {

// Turns null by itself when the dialog is deleted, so Muestra can test it at any time.
QPointer<FrmBuscar> gBuscar;

const QStringList kOpciones = {QStringLiteral("Número de Registro como Generador (NRG):"),
                               QStringLiteral("Número de Registro Ambiental (NRA):"),
                               QStringLiteral("Registro Único de Personas Acreditadas (RUPA):"),
                               QStringLiteral("Clave de Identificación del Residuo: "),
                               QStringLiteral("Nombre del Transportista:"),
                               QStringLiteral("Número de Autorización del Transportista:"),
                               QStringLiteral("Nombre de la empresa de destino final:"),
                               QStringLiteral("Número de Autorización de la empresa de destino final:")};

const QStringList kEntradasOrden = {QStringLiteral("Nombre de Registro como Generador (NRG)"),
                                    QStringLiteral("Número de Registro Ambiental (NRA)"),
                                    QStringLiteral("RUPA"),
                                    QStringLiteral("Clave del Residuo"),
                                    QStringLiteral("Nombre del Transportista"),
                                    QStringLiteral("No. Aut. del Transportista"),
                                    QStringLiteral("Nombre de la empresa de destino final"),
                                    QStringLiteral("Número de Aut. de la empresa de destino final")};

// Applies when no sort column was chosen, and also when no piece of gvCampoOrden is a listed
// column.
const QString kOrdenPredeterminado = QStringLiteral("manr_nrg, manr_nom_tran");

// The typed text as a LIKE pattern under the escape character "\": matched anywhere, "*" the
// user's wildcard, everything else literal.
QString Patron_Like(const QString& texto) {
  // `a*b_c` comes out as `%a%b\_c%`. An empty text gives `%%`, which matches any value that is not
  // NULL.
  QString patron = QStringLiteral("%");
  for (const QChar c : texto) {
    if (c == QLatin1Char('*'))
      patron += QLatin1Char('%');
    else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
      patron += QLatin1Char('\\') + c;
    else
      patron += c;
  }
  return patron + QLatin1Char('%');
}

}  // namespace

const QStringList& Columnas_Busqueda_Tabla43() {
  static const QStringList columnas = {QStringLiteral("manr_nrg"),      QStringLiteral("manr_nra"),
                                       QStringLiteral("manr_rupa"),     QStringLiteral("manr_id_rp"),
                                       QStringLiteral("manr_nom_tran"), QStringLiteral("manr_naut_tran"),
                                       QStringLiteral("manr_nom_defi"), QStringLiteral("manr_naut_defi")};
  return columnas;
}

// Reads the globals without changing them, so gbBusquedaActiva stays raised after the call.
// `condicion` and `valores` are filled together: one bound value when there is a condition, none
// otherwise.
FiltroBusqueda Filtro_Busqueda_Tabla43() {
  const auto& g = core::G();
  const QStringList& columnas = Columnas_Busqueda_Tabla43();
  FiltroBusqueda filtro;
  const QString columna = g.gvCampoBusqueda.toString();
  // Only a column of the fixed list ever reaches the statement.
  if (g.gbBusquedaActiva && columnas.contains(columna)) {
    // A placeholder can stand for a value but not for a column name, so the name is joined in
    // after the check against the list, while the pattern goes through `?`.
    filtro.condicion = columna + QStringLiteral(" LIKE ? ESCAPE '\\'");
    filtro.valores = {Patron_Like(g.gvTextoBusqueda.toString())};
  }
  QStringList orden;
  // CmdBuscar_Click joins with a comma and a blank, so the pieces are trimmed before the lookup;
  // unlisted ones are dropped.
  for (const QString& pieza : g.gvCampoOrden.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (columnas.contains(pieza.trimmed())) orden << pieza.trimmed();
  filtro.orden = orden.isEmpty() ? kOrdenPredeterminado : orden.join(QStringLiteral(", "));
  return filtro;
}

FrmBuscar::FrmBuscar(TablaBusqueda& tabla) : Forma(QStringLiteral("FrmBuscar")), tabla_(tabla) {
  SetCaption(QStringLiteral("Búsqueda de establecimientos para el manejo de residuos peligrosos"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  Move(0, 0, 9300, 6000);

  FmeBuscar = new ui::Frame(this, QStringLiteral("FmeBuscar"), QStringLiteral("Buscar por..."));
  FmeBuscar->Move(120, 60, 9000, 3600);
  // Rows stand 400 twips apart: the last begins at 300 + 7 * 400 = 3100 and ends at 3430, inside
  // the frame's 3600. A ninth would not fit.
  for (int i = 0; i < 8; ++i) {
    auto* opcion = new ui::OptionButton(FmeBuscar, QStringLiteral("OptBuscar"), kOpciones[i]);
    opcion->SetIndex(i);
    opcion->Move(120, 300 + i * 400, 4900, 330);
    OptBuscar[i] = opcion;
    auto* caja = new ui::TextBox(FmeBuscar, QStringLiteral("TxtBuscar"));
    caja->SetIndex(i);
    caja->Move(5100, 300 + i * 400, 3750, 315);
    TxtBuscar[i] = caja;
    connect(opcion, &ui::OptionButton::Click, this, [this, i] { OptBuscar_Click(i); });
    connect(caja, &ui::TextBox::Click, this, [this, i] { TxtBuscar_Click(i); });
    connect(caja, &ui::TextBox::LostFocus, this, [this, i] { TxtBuscar_LostFocus(i); });
  }

  FmeOrdenar = new ui::Frame(this, QStringLiteral("FmeOrdenar"));
  FmeOrdenar->Move(120, 3720, 9000, 1140);
  // Only slots 7 and 8 hold labels; the first seven stay null and must be tested before use.
  for (int i = 0; i < 7; ++i) LblBuscar[i] = nullptr;
  LblBuscar[7] = new ui::Label(FmeOrdenar, QStringLiteral("LblBuscar"), QStringLiteral("Ordenar por"));
  LblBuscar[7]->SetIndex(7);
  LblBuscar[7]->Move(120, 240, 4200, 255);
  LblBuscar[8] = new ui::Label(FmeOrdenar, QStringLiteral("LblBuscar"), QStringLiteral("y luego por"));
  LblBuscar[8]->SetIndex(8);
  LblBuscar[8]->Move(4560, 240, 4200, 255);
  for (int i = 0; i < 2; ++i) {
    auto* combo = new ui::ComboBox(FmeOrdenar, QStringLiteral("CboOrden"), ui::vbComboDropdownList);
    combo->SetIndex(i);
    combo->Move(120 + i * 4440, 540, 4200, 315);
    for (const QString& entrada : kEntradasOrden) combo->AddItem(entrada);
    // No entry selected, which CmdBuscar_Click reads as no sort from this combo.
    combo->SetListIndex(-1);
    CboOrden[i] = combo;
  }

  // Index 1 accepts and index 0 cancels, as CmdBuscar_Click tells them apart.
  for (int i = 0; i < 2; ++i) {
    auto* boton = new ui::CommandButton(this, QStringLiteral("CmdBuscar"),
                                        i == 1 ? QStringLiteral("Aceptar") : QStringLiteral("Cancelar"));
    boton->SetIndex(i);
    boton->Move(i == 1 ? 6240 : 7740, 5040, 1380, 420);
    CmdBuscar[i] = boton;
    connect(boton, &ui::CommandButton::Click, this, [this, i] { CmdBuscar_Click(i); });
  }
  CmdBuscar[0]->SetCancel(true);
}

FrmBuscar::~FrmBuscar() = default;

// While the dialog is loaded, a further call shows that same one with the table it was built with;
// `tabla` is used just when a new dialog is made.
FrmBuscar* FrmBuscar::Muestra(TablaBusqueda& tabla) {
  FrmBuscar* dialogo = gBuscar.data();
  // An unloaded dialog awaits its deletion; each opening starts afresh.
  if (!dialogo || !dialogo->Cargada()) {
    dialogo = new FrmBuscar(tabla);
    dialogo->SetLiberarAlDescargar(true);
    gBuscar = dialogo;
  }
  dialogo->Show();
  return dialogo;
}

// Records the column at once, before Aceptar, and leaves only the chosen box enabled and with its
// text.
void FrmBuscar::OptBuscar_Click(int Index) {
  opcion_ = Index;
  for (int i = 0; i < 8; ++i) {
    TxtBuscar[i]->SetEnabled(false);
    if (i != Index) TxtBuscar[i]->SetText(QString());
  }
  core::G().gvCampoBusqueda = Columnas_Busqueda_Tabla43()[Index];
  // Enabled before SetFocus, since a disabled control cannot take the focus.
  TxtBuscar[Index]->SetEnabled(true);
  TxtBuscar[Index]->SetFocus();
}

void FrmBuscar::TxtBuscar_Click(int Index) {
  for (auto* caja : TxtBuscar) caja->SetEnabled(false);
  TxtBuscar[Index]->SetText(QString());
  // Needed for the case where the option is already chosen: its Click does not run then, and the
  // loop above has just disabled this box too.
  TxtBuscar[Index]->SetEnabled(true);
  // Selecting the option runs its Click (not when it is already the chosen one).
  OptBuscar[Index]->SetValue(true);
}

void FrmBuscar::TxtBuscar_LostFocus(int Index) { core::G().gvTextoBusqueda = TxtBuscar[Index]->Text(); }

void FrmBuscar::CmdBuscar_Click(int Index) {
  auto& g = core::G();
  if (Index == 1) {
    if (opcion_ >= 0) {
      // Read again from the chosen box, because gvTextoBusqueda may hold the text of whichever box
      // last lost the focus.
      g.gvTextoBusqueda = TxtBuscar[opcion_]->Text();
    } else {
      // No column chosen in this opening: only the sort applies, never an earlier column with
      // whatever text was last typed.
      g.gvCampoBusqueda = QString();
    }
    g.gbBusquedaActiva = true;
    const int primero = CboOrden[0]->ListIndex();
    const int segundo = CboOrden[1]->ListIndex();
    const QStringList& columnas = Columnas_Busqueda_Tabla43();
    // Entries 1 and 4 give "manr_nra, manr_nom_tran". With neither combo set the text is empty,
    // and the filter falls back on kOrdenPredeterminado.
    QStringList orden;
    if (primero >= 0) orden << columnas[primero];
    if (segundo >= 0) orden << columnas[segundo];
    g.gvCampoOrden = orden.join(QStringLiteral(", "));
    // The readable name of the leading sort column: the first combo's entry, or the second's when
    // only that one is set.
    g.gsCampoOrden = primero >= 0   ? CboOrden[0]->List(primero)
                     : segundo >= 0 ? CboOrden[1]->List(segundo)
                                    : QString();
    // Called after the globals are written, since the refill works from them.
    tabla_.Llena_Forma(g.gnPestanaTabla);
  } else {
    tabla_.Recarga_Forma();
  }
  // Comes last, after both branches: the dialog is released once unloaded, so members should not
  // be touched after it.
  Unload();
}

}  // namespace zqv::dialogos
