#include "dialogs/emergentes/frmSec4_1EstaPop2.h"

#include <QLineEdit>
#include <utility>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/PiezasEtiqueta.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "dialogs/emergentes/PanelesTransferencia.h"
#include "dialogs/emergentes/TextoCompuesto.h"
#include "platform/ui/Teclado.h"

namespace zqv::emergentes {
namespace {

constexpr int kAltoRenglonSec4_1EstaPop2 = 315;  // the unit list's height, which every grid row takes
constexpr int kMasAltoGrid = 400;  // a grid panel leaves room below its frame
constexpr int kMasAltoPanel = 4;
constexpr long kAzulClaro = 16313824;

const QString kTituloTransferencia = QStringLiteral("Transferencia anual de residuos");
const QString kOtraFrecuencia = QStringLiteral("Otra frecuencia");
const QString kSinFrecuencia = QStringLiteral("Sin frecuencia(número máximo de días)");
const QStringList kFrecuencias = {QStringLiteral("Diaria"), QStringLiteral("Semanal"),
                                  QStringLiteral("Mensual"), kOtraFrecuencia, kSinFrecuencia};
const QStringList kPaises = {QStringLiteral("CANADA"), QStringLiteral("EUA"), QStringLiteral("MEXICO"),
                             QStringLiteral("OTRO")};
// The countries whose states the catalogue may hold; any other is typed freely.
constexpr int kPaisesConCatalogo = 3;

const QString kUnidadesSec4_1EstaPop2 =
    QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa' ORDER BY ctun_clve");
const QString kUnidadesKgTon = QStringLiteral(
    "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa' AND ctun_clve IN ('2', '3') "
    "ORDER BY ctun_clve");
const QString kEstados =
    QStringLiteral("SELECT CTEF_ID, CTEF_NOMB FROM CATENFED WHERE ID_PAIS = ? ORDER BY CTEF_ID");
const QString kMunicipios =
    QStringLiteral("SELECT CTDM_ID, CTDM_NOMB FROM CATDELMN WHERE CTDM_ENFE = ? ORDER BY CTDM_ID");

const QString kProcedencia = QStringLiteral("Procedencia del residuo para su manejo");
const QString kNombreProcedencia = QStringLiteral("Nombre del establecimiento de procedencia");
const QString kDireccionProcedencia = QStringLiteral("Dirección del establecimiento de procedencia");

void Muestra_Si_Oculto(QWidget& w) {
  if (w.isHidden()) w.show();
}

}  // namespace

frmSec4_1EstaPop2::frmSec4_1EstaPop2() : EditorEmergente(QStringLiteral("frmSec4_1EstaPop2"), false) {
  Construye_Controles();
}

void frmSec4_1EstaPop2::Construye_Controles() {
  Construye_Transferencia();
  Construye_Nombre();
  Construye_Domicilio();
  Move(0, 0, 7100, 4200);
}

void frmSec4_1EstaPop2::Construye_Transferencia() {
  fmeTransfer = new ui::Frame(this, QStringLiteral("fmeTransfer"), kTituloTransferencia);
  fmeTransfer->Move(0, 0, 6720, 2300);
  Construye_Grid_Cantidades(*fmeTransfer, QString(), 4245, 2, mshTra, txtCant, cboUnid);
  connect(mshTra, &ui::FlexGrid::GotFocus, this, &frmSec4_1EstaPop2::Oculta_Editores_Transferencia);
  cboFrec = new ui::ComboBox(fmeTransfer, QStringLiteral("cboFrec"), ui::vbComboDropdownList);
  cboFrec->Move(0, 0, 2000, kAltoRenglonSec4_1EstaPop2);
  cboFrec->hide();
  connect(cboFrec, &ui::ComboBox::Click, this, &frmSec4_1EstaPop2::cboFrec_Click);
  connect(cboFrec, &ui::ComboBox::KeyPress, this,
          [this](int& k) { Deja_Editor(*mshTra, *cboFrec, k, 2, -1); });
  Oculta_Al_Salir(*this, *cboFrec);

  // The two detail boxes of the open frequencies share one place beside the grid.
  lblOtraFrec =
      new ui::Label(fmeTransfer, QStringLiteral("lblOtraFrec"), QStringLiteral("Otra frecuencia de manejo"));
  lblOtroDias =
      new ui::Label(fmeTransfer, QStringLiteral("lblOtroDias"), QStringLiteral("Número máximo de días"));
  txtOtraFrec = new ui::TextBox(fmeTransfer, QStringLiteral("txtOtraFrec"));
  txtOtroDias = new ui::TextBox(fmeTransfer, QStringLiteral("txtOtroDias"));
  for (auto par : {std::pair{lblOtraFrec, txtOtraFrec}, std::pair{lblOtroDias, txtOtroDias}}) {
    ui::Label* etiqueta = par.first;
    ui::TextBox* caja = par.second;
    etiqueta->Move(4440, 240, 2160, 255);
    caja->Move(4440, 495, 2160, kAltoRenglonSec4_1EstaPop2);
    caja->SetMaxLength(20);
    etiqueta->hide();
    caja->hide();
    connect(caja, &ui::TextBox::Change, this, [this, caja] { Detalle_Change(*caja); });
    connect(caja, &ui::TextBox::GotFocus, this, [this, caja] {
      if (mshTra->Text().trimmed().isEmpty()) return;
      caja->SetSelStart(0);
      caja->SetSelLength(caja->Text().size());
    });
    connect(caja, &ui::TextBox::KeyPress, this,
            [this, caja](int& k) { Deja_Editor(*mshTra, *caja, k, 1, 4); });
    connect(caja, &ui::TextBox::LostFocus, this,
            [this, etiqueta, caja] { Detalle_LostFocus(*etiqueta, *caja); });
  }

  fmeTransfer2 = new ui::Frame(this, QStringLiteral("fmeTransfer2"), kTituloTransferencia);
  fmeTransfer2->Move(0, 2400, 2385, 2300);
  // The unit is the grid's last column: Enter stays on it.
  Construye_Grid_Cantidades(*fmeTransfer2, QStringLiteral("2"), 2245, 1, mshTra2, txtCant2, cboUnid2);
}

void frmSec4_1EstaPop2::Construye_Grid_Cantidades(ui::Frame& marco, const QString& sufijo, int ancho,
                                                  int trasUnidad, ui::FlexGrid*& grid, ui::TextBox*& cantidad,
                                                  ui::ComboBox*& unidad) {
  grid = new ui::FlexGrid(&marco);
  grid->setObjectName(QStringLiteral("mshTra") + sufijo);
  grid->Move(60, 240, ancho, 1320);
  ui::FlexGrid* g = grid;
  connect(g, &ui::FlexGrid::KeyPress, this, [this, g](int& k) { Grid_KeyPress(*g, k); });
  connect(g, &ui::FlexGrid::DblClick, this, [this, g] {
    int tecla = ui::vbKeyReturn;
    Grid_KeyPress(*g, tecla);
  });

  ui::TextBox* caja = cantidad = new ui::TextBox(&marco, QStringLiteral("txtCant") + sufijo);
  caja->SetMaxLength(20);
  caja->hide();
  connect(caja, &ui::TextBox::Change, this, [this, g, caja] { Cantidad_Change(*g, *caja); });
  connect(caja, &ui::TextBox::KeyPress, this, [this, g, caja](int& k) { Deja_Editor(*g, *caja, k, 1, 10); });
  Oculta_Al_Salir(*this, *caja);

  ui::ComboBox* lista = unidad =
      new ui::ComboBox(&marco, QStringLiteral("cboUnid") + sufijo, ui::vbComboDropdownList);
  lista->Move(0, 0, 1185, kAltoRenglonSec4_1EstaPop2);
  lista->hide();
  connect(lista, &ui::ComboBox::Click, this, [this, g, lista] { Unidad_Click(*g, *lista); });
  connect(lista, &ui::ComboBox::KeyPress, this,
          [this, g, lista, trasUnidad](int& k) { Deja_Editor(*g, *lista, k, trasUnidad, -1); });
  Oculta_Al_Salir(*this, *lista);
}

void frmSec4_1EstaPop2::Construye_Nombre() {
  const PanelNombre panel =
      Construye_Panel_Nombre(*this, kProcedencia + QLatin1Char('.'), 1935, 315, QStringLiteral("x"),
                             {kNombreProcedencia, kDireccionProcedencia});
  fmeNomNumAuto = panel.marco;
  lblNomAut = panel.etiquetas;
  txtNAut = panel.cajas;
  lblPiePagina10 = panel.pie;
  cmdCerrarGeb = panel.cierre;
  fmeNomNumAuto->SetBackColor(kAzulClaro);
  for (int i = 0; i < 2; ++i) {
    connect(txtNAut[i], &ui::TextBox::Change, this, &frmSec4_1EstaPop2::Escribe_Nombre);
    connect(txtNAut[i], &ui::TextBox::KeyPress, this, [this, i](int& k) { txtNAut_KeyPress(i, k); });
  }
}

void frmSec4_1EstaPop2::Construye_Domicilio() {
  fmeEmpresa = new ui::Frame(this, QStringLiteral("fmeEmpresa"));
  fmeEmpresa->Move(0, 0, 5295, 3840);
  lblCaption = new ui::Label(
      fmeEmpresa, QStringLiteral("lblCaption"),
      QStringLiteral(
          "Dirección de la empresa prestadora de servicios para manejo de residuos peligrosos o de "
          "la empresa exportadora. (Calle, Núm. exterior, Núm, interior, Colonia, Municipio, Estado "
          "y País)"));
  lblCaption->SetWordWrap(true);
  lblCaption->Move(120, 60, 4700, 660);
  btnCierra = new ui::CommandButton(fmeEmpresa, QStringLiteral("btnCierra"), QStringLiteral("x"));
  btnCierra->Move(4875, 60, 300, 285);
  connect(btnCierra, &ui::CommandButton::Click, this, &frmSec4_1EstaPop2::Cierra_Domicilio);

  // One caption over each field: (index, caption, left, top, width).
  auto etiqueta = [this](const QString& texto, int izquierda, int arriba, int ancho) {
    auto* l = new ui::Label(fmeEmpresa, QStringLiteral("lblEmpresa"), texto);
    l->Move(izquierda, arriba, ancho, 255);
  };
  struct Campo {
    int indice;
    const char* titulo;
    int izquierda, arriba, ancho, limite, filtro;
  };
  static constexpr Campo kCampos[] = {{0, "Calle", 120, 780, 5055, 60, 0},
                                      {1, "Número exterior", 120, 1350, 2460, 30, 3},
                                      {4, "Número interior", 2715, 1350, 2460, 30, 3},
                                      {2, "Colonia", 120, 1920, 5055, 100, 0}};
  for (const Campo& c : kCampos) {
    etiqueta(QString::fromUtf8(c.titulo), c.izquierda, c.arriba, c.ancho);
    auto* caja = new ui::TextBox(fmeEmpresa, QStringLiteral("txtEmpresa"));
    caja->SetIndex(c.indice);
    caja->SetMaxLength(c.limite);
    caja->Move(c.izquierda, c.arriba + 255, c.ancho, 315);
    txtEmpresa[c.indice] = caja;
    const int i = c.indice;
    connect(caja, &ui::TextBox::Change, this, &frmSec4_1EstaPop2::Escribe_Domicilio);
    connect(caja, &ui::TextBox::KeyPress, this, [this, i](int& k) { txtEmpresa_KeyPress(i, k); });
  }
  // The Tab order follows the Enter order; the interior number comes after the exterior one.
  setTabOrder(txtEmpresa[0], txtEmpresa[1]);
  setTabOrder(txtEmpresa[1], txtEmpresa[4]);
  setTabOrder(txtEmpresa[4], txtEmpresa[2]);

  etiqueta(QStringLiteral("País"), 120, 2490, 5055);
  cboPais = new ui::ComboBox(fmeEmpresa, QStringLiteral("cboPais"), ui::vbComboDropdown);
  cboPais->Move(120, 2745, 5055, 315);
  // The prompt is shown, never held as a text: an address never carries it as a country.
  cboPais->lineEdit()->setPlaceholderText(QStringLiteral("-Seleccione-"));
  connect(cboPais, &ui::ComboBox::DropDown, this, &frmSec4_1EstaPop2::cboPais_DropDown);
  connect(cboPais, &ui::ComboBox::Click, this, &frmSec4_1EstaPop2::cboPais_Click);
  // A country, state or municipality typed or chosen last must not wait for another field's
  // change to reach the cell: the editor may close first.
  connect(cboPais, &ui::ComboBox::Change, this, &frmSec4_1EstaPop2::Escribe_Domicilio);
  // Esc closes the address from its country as from its other fields.
  connect(cboPais, &ui::ComboBox::KeyPress, this, [this](int& k) {
    if (k != ui::vbKeyEscape) return;
    k = 0;
    Cierra_Domicilio();
  });
  setTabOrder(txtEmpresa[2], cboPais);

  const QStringList titulos = {QStringLiteral("Estado"), QStringLiteral("Municipio")};
  for (int i = 0; i < 2; ++i) {
    const int izquierda = i == 0 ? 120 : 2715;
    etiqueta(titulos.at(i), izquierda, 3060, 2460);
    cboEmpresa[i] = new ui::ComboBox(fmeEmpresa, QStringLiteral("cboEmpresa"), ui::vbComboDropdown);
    cboEmpresa[i]->SetIndex(i);
    cboEmpresa[i]->Move(izquierda, 3315, 2460, 315);
    connect(cboEmpresa[i], &ui::ComboBox::Click, this, [this, i] { cboEmpresa_Click(i); });
    connect(cboEmpresa[i], &ui::ComboBox::Change, this, &frmSec4_1EstaPop2::Escribe_Domicilio);
    connect(cboEmpresa[i], &ui::ComboBox::KeyPress, this, [this, i](int& k) { cboEmpresa_KeyPress(i, k); });
  }
  setTabOrder(cboPais, cboEmpresa[0]);
  setTabOrder(cboEmpresa[0], cboEmpresa[1]);
  lstEstado = new ui::ListBox(fmeEmpresa, QStringLiteral("lstEstado"));
  lstEstado->hide();
  fmeEmpresa->hide();
}

// ---- Entry points ------------------------------------------------------------------------------

void frmSec4_1EstaPop2::PopupNow(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int) {
  Abre(EntradaCompuesta::PopupNow, ParentForm, mshCuadri);
}
void frmSec4_1EstaPop2::PopupNow2(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int) {
  Abre(EntradaCompuesta::PopupNow2, ParentForm, mshCuadri);
}
void frmSec4_1EstaPop2::PopupNow3(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int) {
  Abre(EntradaCompuesta::PopupNow3, ParentForm, mshCuadri);
}
void frmSec4_1EstaPop2::PopupNow52(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int) {
  Abre(EntradaCompuesta::PopupNow52, ParentForm, mshCuadri);
}
void frmSec4_1EstaPop2::PopupNow6(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int) {
  Abre(EntradaCompuesta::PopupNow6, ParentForm, mshCuadri);
}

QString frmSec4_1EstaPop2::Forma_Origen() const { return core::G().gsSeleccion[1]; }

void frmSec4_1EstaPop2::Ajusta_A_Panel(ui::Frame& panel, int masAlto) {
  panel.Move(2, 2);
  Move(Left(), Top(), panel.Width() + 4, panel.Height() + masAlto);
}

void frmSec4_1EstaPop2::Abre(EntradaCompuesta entrada, ui::Forma& ParentForm, ui::FlexGrid& mshCuadri) {
  if (!Prepara(ParentForm, mshCuadri)) return;
  const int columna = mshCuadri.Col();
  const FilaCompuesta* fila = Fila_Compuesta(entrada, Forma_Origen(), columna);
  // An empty editor would only stand in the way of the grid.
  if (!fila) {
    Done();
    return;
  }
  for (QWidget* p : std::initializer_list<QWidget*>{fmeTransfer, fmeTransfer2, fmeNomNumAuto, fmeEmpresa})
    p->hide();
  switch (fila->panel) {
    case PanelCompuesto::Transferencia:
      fmeTransfer->show();
      Prepara_Grid_Transferencia();
      Ajusta_A_Panel(*fmeTransfer, kMasAltoGrid);
      Lee_Listas(*mshTra, 3);
      Lee_Detalle_Frecuencia();
      break;
    case PanelCompuesto::Cantidades:
      fmeTransfer2->show();
      Prepara_Grid_Transferencia2();
      Ajusta_A_Panel(*fmeTransfer2, kMasAltoGrid);
      Lee_Listas(*mshTra2, 2);
      break;
    case PanelCompuesto::Nombre:
      Ajusta_A_Panel(*fmeNomNumAuto, kMasAltoPanel);
      if (fila->titulo != 0) Titula_Procedencia(fila->titulo < 0 ? columna : fila->titulo);
      if (!fila->leeDespuesDeMostrar)
        Lee_Nombre(fila->lector, Par_Nombre(Forma_Origen()) ? Texto_Par() : mshCuadri.Text());
      break;
    case PanelCompuesto::Domicilio:
      Ajusta_A_Panel(*fmeEmpresa, kMasAltoPanel);
      Lee_Domicilio(mshCuadri.Text());
      filaDomicilio_ = mshCuadri.Row();
      columnaDomicilio_ = columna;
      break;
  }
  Coloca_Bajo_Celda(kTraslapeCelda);
  Muestra();
  switch (fila->panel) {
    case PanelCompuesto::Transferencia:
      if (!txtOtraFrec->isHidden())
        txtOtraFrec->SetFocus();
      else if (!txtOtroDias->isHidden())
        txtOtroDias->SetFocus();
      else
        mshTra->SetFocus();
      break;
    case PanelCompuesto::Cantidades:
      mshTra2->SetFocus();
      break;
    case PanelCompuesto::Nombre: {
      Muestra_Si_Oculto(*fmeNomNumAuto);
      if (fila->titulos == TitulosNombre::Autorizacion) Titula_Autorizacion();
      const auto par = Par_Nombre(Forma_Origen());
      ui::TextBox* campo = txtNAut[par && columna == par->columnaSegunda ? 1 : 0];
      Control_Apertura(campo);
      campo->SetFocus();
      // Read while shown, so that opening rewrites the pair in the pieces' own form.
      if (fila->leeDespuesDeMostrar) Lee_Nombre(fila->lector, Texto_Par());
      break;
    }
    case PanelCompuesto::Domicilio:
      Muestra_Si_Oculto(*fmeEmpresa);
      Control_Apertura(txtEmpresa[0]);
      txtEmpresa[0]->SetFocus();
      break;
  }
}

void frmSec4_1EstaPop2::Done() {
  Conserva_Calle_Sin_Pais();
  fmeNomNumAuto->hide();
  EditorEmergente::Done();
}

// ---- Name and address panels --------------------------------------------------------------------

void frmSec4_1EstaPop2::Titula_Procedencia(int columna) {
  if (columna == 4 || columna == 5) {
    lblNomAut[0]->SetCaption(kNombreProcedencia);
    lblNomAut[1]->SetCaption(kDireccionProcedencia);
    fmeNomNumAuto->SetCaption(kProcedencia);
  } else if (columna == 6) {
    lblNomAut[0]->SetCaption(QStringLiteral("Nombre de la empresa"));
    lblNomAut[1]->SetCaption(QStringLiteral("Ubicación de la empresa o del sitio de disposición final"));
    fmeNomNumAuto->SetCaption(QStringLiteral("Empresa de manejo"));
  } else {
    return;
  }
  lblPiePagina10->SetCaption(QString());
  fmeNomNumAuto->SetBackColor(kAzulClaro);
}

void frmSec4_1EstaPop2::Titula_Autorizacion() {
  fmeNomNumAuto->SetCaption(QString());
  lblNomAut[0]->SetCaption(QStringLiteral("Nombre"));
  lblNomAut[1]->SetCaption(QStringLiteral("Autorización"));
}

void frmSec4_1EstaPop2::Lee_Nombre(LectorNombre lector, const QString& texto) {
  QString segunda;
  switch (lector) {
    case LectorNombre::Ubicacion:
      segunda = kEtiquetaUbicacion;
      break;
    case LectorNombre::Autorizacion:
      segunda = kEtiquetaAutorizacion;
      break;
    case LectorNombre::Direccion:
      segunda = kEtiquetaDireccion;
      break;
    case LectorNombre::Ninguno:
      return;
  }
  // A piece of a label the panel does not know goes into the box of the last label it knew.
  int caja = 0;
  for (const core::PiezaEtiqueta& p : core::Lee_Piezas_Etiqueta(texto)) {
    if (p.etiqueta == Etiqueta_Leida(kEtiquetaNombre))
      caja = 0;
    else if (p.etiqueta == Etiqueta_Leida(segunda))
      caja = 1;
    txtNAut[caja]->SetText(p.valor);
  }
}

QString frmSec4_1EstaPop2::Texto_Par() const {
  const ui::FlexGrid* grid = MyParentGrid();
  const auto par = Par_Nombre(Forma_Origen());
  if (!grid || !par) return {};
  return grid->TextMatrix(grid->Row(), par->columnaNombre) + QLatin1Char(' ') +
         grid->TextMatrix(grid->Row(), par->columnaSegunda);
}

void frmSec4_1EstaPop2::Lee_Domicilio(const QString& texto) {
  for (const core::PiezaEtiqueta& p : core::Lee_Piezas_Etiqueta(texto)) {
    if (p.etiqueta == Etiqueta_Leida(kEtiquetaCalle))
      txtEmpresa[0]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaNumeroExterior))
      txtEmpresa[1]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaNumeroInterior))
      txtEmpresa[4]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaColonia))
      txtEmpresa[2]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaPais))
      cboPais->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaEstado))
      cboEmpresa[0]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaMunicipio)) {
      core::Selecciona_Elemento_Lista(*cboEmpresa[1], p.valor, false);
      cboEmpresa[1]->SetText(p.valor);
    }
  }
}

void frmSec4_1EstaPop2::Escribe_Nombre() {
  if (Par_Nombre(Forma_Origen()))
    Escribe_Nombre_Autorizacion();
  else
    Escribe_Nombre_Ubicacion();
}

void frmSec4_1EstaPop2::Escribe_Nombre_Ubicacion() {
  // Filling the boxes while the panel is hidden is no edit.
  if (fmeNomNumAuto->isHidden()) return;
  Escribe_Celda(Texto_Nombre_Con(txtNAut[0]->Text(), kEtiquetaUbicacion, txtNAut[1]->Text()));
}

void frmSec4_1EstaPop2::Escribe_Nombre_Autorizacion() {
  if (fmeNomNumAuto->isHidden()) return;
  ui::FlexGrid* grid = MyParentGrid();
  const auto par = Par_Nombre(Forma_Origen());
  if (!grid || !par) return;
  const int columna = grid->Col();
  if (columna != par->columnaNombre && columna != par->columnaSegunda) return;
  // An emptied box empties its cell: a name or number taken out of the box is taken out of the row.
  const int fila = grid->Row();
  grid->SetTextMatrix(fila, par->columnaNombre, Pieza_Campo_Si_Hay(kEtiquetaNombre, txtNAut[0]->Text()));
  grid->SetTextMatrix(fila, par->columnaSegunda,
                      Pieza_Campo_Si_Hay(par->etiquetaSegunda, txtNAut[1]->Text()));
}

Domicilio frmSec4_1EstaPop2::Domicilio_Mostrado() const {
  Domicilio d;
  d.calle = txtEmpresa[0]->Text();
  d.numeroExterior = txtEmpresa[1]->Text();
  d.colonia = txtEmpresa[2]->Text();
  d.numeroInterior = txtEmpresa[4]->Text();
  d.pais = cboPais->Text();
  d.estado = cboEmpresa[0]->Text();
  d.municipio = cboEmpresa[1]->Text();
  return d;
}

void frmSec4_1EstaPop2::Escribe_Domicilio() {
  if (fmeEmpresa->isHidden()) return;
  Escribe_Celda(Texto_Domicilio(Domicilio_Mostrado()));
}

void frmSec4_1EstaPop2::Conserva_Calle_Sin_Pais() {
  // While no country is given the address written as the user types leaves the street, numbers
  // and neighbourhood out, and the Enter order never leads to the country: closing the panel
  // must not drop with it what was typed there, nor a street the cell already held.
  if (fmeEmpresa->isHidden()) return;
  const Domicilio d = Domicilio_Mostrado();
  if (!d.pais.trimmed().isEmpty() || !Tiene_Calle(d)) return;
  ui::FlexGrid* grid = MyParentGrid();
  if (!grid || filaDomicilio_ < 0 || filaDomicilio_ >= grid->Rows() || columnaDomicilio_ < 0 ||
      columnaDomicilio_ >= grid->Cols())
    return;
  // A cell that already holds them is left as it stands.
  if (Misma_Calle(d, emergentes::Lee_Domicilio(grid->TextMatrix(filaDomicilio_, columnaDomicilio_)))) return;
  grid->SetTextMatrix(filaDomicilio_, columnaDomicilio_, Texto_Domicilio(d, true));
}

// ---- Transfer grids ------------------------------------------------------------------------------

void frmSec4_1EstaPop2::Prepara_Grid(ui::FlexGrid& grid, ui::Frame& marco, ui::ComboBox& unidades,
                                     int columnas, const QString& consultaUnidades) {
  static const QStringList kTitulos = {QStringLiteral("Cantidad"), QStringLiteral("Unidad"),
                                       QStringLiteral("Frecuencia de manejo")};
  static const QList<int> kAnchos = {1000, 1185, 2000};
  Prepara_Grid_Listas(grid, kTitulos.mid(0, columnas), kAnchos.mid(0, columnas), kAltoRenglonSec4_1EstaPop2);
  marco.SetHeight(grid.Height() + 980);
  core::Llena_Combo_Clave_Descripcion(unidades, consultaUnidades, 0, 1);
}

void frmSec4_1EstaPop2::Prepara_Grid_Transferencia() {
  Prepara_Grid(*mshTra, *fmeTransfer, *cboUnid, 3, kUnidadesSec4_1EstaPop2);
  // The marker tells the frequency choice that its list is complete.
  for (const QString& f : kFrecuencias) {
    cboFrec->AddItem(f);
    cboFrec->SetTag(f);
  }
}

void frmSec4_1EstaPop2::Prepara_Grid_Transferencia2() {
  Prepara_Grid(*mshTra2, *fmeTransfer2, *cboUnid2, 2, kUnidadesKgTon);
}

void frmSec4_1EstaPop2::Lee_Listas(ui::FlexGrid& grid, int columnas) {
  Lee_Listas_Fila(*MyParentGrid(), 2, grid, columnas, kAltoRenglonSec4_1EstaPop2);
}

void frmSec4_1EstaPop2::Lee_Detalle_Frecuencia() {
  const ui::FlexGrid& origen = *MyParentGrid();
  const int fila = origen.Row();
  // Every piece read resets the detail boxes, so the last piece of the row decides: only a first
  // frequency of an open kind that is also the row's last piece shows its box.
  std::optional<core::PiezaEtiqueta> ultima;
  for (int c = 2; c <= 4; ++c)
    for (const core::PiezaEtiqueta& pieza : core::Lee_Piezas_Etiqueta(origen.TextMatrix(fila, c)))
      ultima = pieza;
  if (!ultima) return;
  Muestra_Detalle(*lblOtraFrec, *txtOtraFrec, false);
  Muestra_Detalle(*lblOtroDias, *txtOtroDias, false);
  txtOtraFrec->SetText(QString());
  txtOtroDias->SetText(QString());
  const QString valor =
      ultima->etiqueta == Etiqueta_Leida(kEtiquetaFrecuencia + QLatin1Char('1')) ? ultima->valor : QString();
  const bool otra = valor.contains(kOtraFrecuencia);
  if (!otra && !valor.contains(kSinFrecuencia)) return;
  // A kind without its detail has none: the kind's own name is no description of it.
  const int dosPuntos = valor.indexOf(QLatin1Char(':'));
  const QString detalle = dosPuntos < 0 ? QString() : valor.mid(dosPuntos + 1).trimmed();
  // The box gets its text while hidden: filling it is no edit of the frequency cell.
  ui::TextBox& caja = otra ? *txtOtraFrec : *txtOtroDias;
  caja.SetText(detalle);
  Muestra_Detalle(otra ? *lblOtraFrec : *lblOtroDias, caja, true);
  // The box edits the grid's current cell, and it takes the focus before the user has chosen
  // any cell: that cell has to be the first frequency it describes, or what is typed reaches
  // no cell at all.
  mshTra->SetRow(1);
  mshTra->SetCol(2);
}

void frmSec4_1EstaPop2::Muestra_Detalle(ui::Label& etiqueta, ui::TextBox& caja, bool visible) {
  etiqueta.setVisible(visible);
  caja.setVisible(visible);
}

void frmSec4_1EstaPop2::Oculta_Editores_Transferencia() {
  // Hidden first, so that clearing the choice writes nothing.
  cboUnid->hide();
  cboFrec->hide();
  cboFrec->SetListIndex(-1);
  cboUnid->SetListIndex(-1);
}

void frmSec4_1EstaPop2::Escribe_Columna(ui::FlexGrid& grid, int columna) {
  static const QStringList kEtiquetas = {kEtiquetaCantidad, kEtiquetaUnidad, kEtiquetaFrecuencia};
  QStringList valores;
  for (int r = 1; r < grid.Rows(); ++r) valores << grid.TextMatrix(r, columna);
  // The same frequency twice could not be told apart when the row is saved.
  const QString texto = Texto_Lista(kEtiquetas.at(columna), valores, columna == 2);
  Escribe_Lista_En_Origen(MyParentGrid(), columna + 2, texto);
}

// ---- Cell editors of the transfer grids -----------------------------------------------------------

void frmSec4_1EstaPop2::Grid_KeyPress(ui::FlexGrid& grid, int& KeyAscii) {
  const int tecla = KeyAscii;
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
  if (grid.Row() < 1) return;
  const bool tres = &grid == mshTra;
  if (!tres && !Abre_Editores_Cantidades(Forma_Origen())) return;
  switch (grid.Col()) {
    case 0:
      KeyAscii = 0;
      Coloca_Cantidad(grid, tres ? *txtCant : *txtCant2, tecla);
      break;
    case 1:
      KeyAscii = 0;
      Coloca_Lista_En_Celda(grid, tres ? *cboUnid : *cboUnid2, grid.Text());
      break;
    case 2:
      if (!tres) break;
      KeyAscii = 0;
      Coloca_Lista(grid, *cboFrec);
      break;
    default:
      break;
  }
}

void frmSec4_1EstaPop2::Coloca_Cantidad(ui::FlexGrid& grid, ui::TextBox& caja, int KeyAscii) {
  // A typed key starts a new value; Enter and a double click open the box empty, so the cell
  // keeps its value until a number is typed.
  Coloca_Caja_Cantidad(grid, caja, KeyAscii, QString());
}

void frmSec4_1EstaPop2::Coloca_Lista(ui::FlexGrid& grid, ui::ComboBox& lista) {
  lista.hide();
  lista.SetListIndex(-1);
  core::Ubica_Control_En_Celda(grid, lista, grid.Row(), grid.Col());
  const QString valor = grid.Text();
  if (!valor.isEmpty()) core::Selecciona_Elemento_Lista(lista, valor, true);
}

void frmSec4_1EstaPop2::Cantidad_Change(ui::FlexGrid& grid, ui::TextBox& caja) {
  if (Pasa_Cantidad(caja, grid)) Escribe_Columna(grid, 0);
}

void frmSec4_1EstaPop2::Unidad_Click(ui::FlexGrid& grid, ui::ComboBox& lista) {
  if (Pasa_Unidad(lista, grid)) Escribe_Columna(grid, 1);
}

void frmSec4_1EstaPop2::cboFrec_Click() {
  if (cboFrec->isHidden() || cboFrec->ListIndex() < 0) return;
  if (!cboFrec->Tag().isEmpty()) {
    const QString elegida = cboFrec->Text().trimmed();
    if (elegida == kOtraFrecuencia) {
      Muestra_Detalle(*lblOtraFrec, *txtOtraFrec, true);
      Muestra_Detalle(*lblOtroDias, *txtOtroDias, false);
      txtOtroDias->SetText(QString());
    } else if (elegida == kSinFrecuencia) {
      Muestra_Detalle(*lblOtraFrec, *txtOtraFrec, false);
      txtOtraFrec->SetText(QString());
      Muestra_Detalle(*lblOtroDias, *txtOtroDias, true);
    } else {
      Muestra_Detalle(*lblOtraFrec, *txtOtraFrec, false);
      Muestra_Detalle(*lblOtroDias, *txtOtroDias, false);
    }
    mshTra->SetText(elegida);
  }
  Escribe_Columna(*mshTra, 2);
}

void frmSec4_1EstaPop2::Detalle_Change(ui::TextBox& caja) {
  if (caja.isHidden()) return;
  caja.SetSelStart(caja.Text().size());
  const QString detalle = QStringLiteral(": ") + caja.Text().trimmed();
  if (mshTra->Text().contains(kOtraFrecuencia)) mshTra->SetText(kOtraFrecuencia + detalle);
  if (mshTra->Text().contains(kSinFrecuencia)) mshTra->SetText(kSinFrecuencia + detalle);
  Escribe_Columna(*mshTra, 2);
}

void frmSec4_1EstaPop2::Deja_Editor(ui::FlexGrid& grid, QWidget& editor, int& KeyAscii, int siguiente,
                                    int filtro) {
  if (KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape) {
    if (KeyAscii == ui::vbKeyReturn) grid.SetCol(siguiente);
    KeyAscii = 0;
    editor.hide();
    grid.SetFocus();
    return;
  }
  // The quantity box takes a number: a key that makes none is told so and stays, never dropped
  // into another number.
  if (filtro == 10 && KeyAscii != ui::vbKeyBack) {
    if (auto* caja = qobject_cast<ui::TextBox*>(&editor)) core::Filtra_Tecla_Numero(*caja, KeyAscii);
  } else if (filtro >= 0) {
    KeyAscii = core::Filtra_Caracter(KeyAscii, filtro);
  }
}

void frmSec4_1EstaPop2::Detalle_LostFocus(ui::Label& etiqueta, ui::TextBox& caja) {
  if (caja.isHidden()) return;
  Muestra_Detalle(etiqueta, caja, false);
  caja.SetText(QString());
}

// ---- Address and name panel fields -----------------------------------------------------------------

void frmSec4_1EstaPop2::cboPais_DropDown() {
  // The entries are offered afresh, but what the boxes show stays: merely opening the list must
  // not take the country and the state, and with them the whole address, out of the cell.
  const QString pais = cboPais->Text();
  const QString estado = cboEmpresa[0]->Text();
  cboPais->Clear();
  for (const QString& p : kPaises) cboPais->AddItem(p);
  cboPais->SetText(pais);
  cboEmpresa[0]->Clear();
  cboEmpresa[0]->SetText(estado);
  lstEstado->Clear();
}

void frmSec4_1EstaPop2::cboPais_Click() {
  Escribe_Domicilio();
  const int indice = cboPais->ListIndex();
  if (indice < 0 || indice >= kPaisesConCatalogo) return;
  // Only the chosen country's states are listed, whichever way it was chosen.
  const QString estado = cboEmpresa[0]->Text();
  cboEmpresa[0]->Clear();
  cboEmpresa[0]->SetText(estado);
  lstEstado->Clear();
  const QVariantList pais = {cboPais->Text()};
  core::Llena_Lista_Campo(*cboEmpresa[0], kEstados, 1, pais);
  core::Llena_Lista_Campo(*lstEstado, kEstados, 0, pais);
}

void frmSec4_1EstaPop2::cboEmpresa_Click(int Index) {
  if (!cboEmpresa[Index]->isVisible()) return;
  if (Index == 1) {
    Escribe_Domicilio();
    return;
  }
  const int indice = cboEmpresa[0]->ListIndex();
  if (indice >= 0 && indice < lstEstado->ListCount()) lstEstado->SetListIndex(indice);
  // The municipality goes before the address is written: the one shown belonged to the
  // previous state.
  cboEmpresa[1]->Clear();
  Escribe_Domicilio();
  const QString clave = indice >= 0 && indice < lstEstado->ListCount() ? lstEstado->List(indice) : QString();
  if (!clave.isEmpty()) core::Llena_Lista_Campo(*cboEmpresa[1], kMunicipios, 1, {clave});
}

void frmSec4_1EstaPop2::Cierra_Domicilio() {
  Conserva_Calle_Sin_Pais();
  fmeEmpresa->hide();
  Done();
}

void frmSec4_1EstaPop2::txtEmpresa_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    switch (Index) {
      case 0:
        txtEmpresa[1]->SetFocus();
        break;
      case 1:
        txtEmpresa[2]->SetFocus();
        break;
      case 2:
        cboEmpresa[0]->SetFocus();
        break;
      case 4:
        txtEmpresa[2]->SetFocus();
        break;  // the neighbourhood follows on screen
      default:
        break;
    }
    return;
  }
  if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    Cierra_Domicilio();
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, Index == 1 || Index == 4 ? 3 : 0);
}

void frmSec4_1EstaPop2::cboEmpresa_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    if (Index == 0) {
      cboEmpresa[1]->SetFocus();
      return;
    }
    // The municipality is the last field: Enter leaves as it does from the name panel.
    ui::FlexGrid* grid = MyParentGrid();
    Cierra_Domicilio();
    if (grid) grid->AvanzaColVisible();
  } else if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    // As from the address's boxes: a street typed while no country is given is kept.
    Cierra_Domicilio();
  }
}

void frmSec4_1EstaPop2::txtNAut_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    if (Index == 0) {
      txtNAut[1]->SetFocus();
      return;
    }
    ui::FlexGrid* grid = MyParentGrid();
    Done();
    // On the grid's last column there is no next one: the column stays.
    if (grid) grid->AvanzaColVisible();
    return;
  }
  if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    Done();
    return;
  }
  const int filtro = Filtro_Nombre(Forma_Origen(), Index);
  if (filtro >= 0) KeyAscii = core::Filtra_Caracter(KeyAscii, filtro);
}

}  // namespace zqv::emergentes
