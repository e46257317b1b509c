#include "sections/sec5/frmSec5_1.h"

#include <QFont>
#include <initializer_list>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/RejillaBloques.h"
#include "sections/sec5/frmSec5_1Pop1.h"

namespace zqv::sec5 {

namespace {

using core::G;
using core::Recorta_Blancos;
using ui::FlexGrid;

const QString kTitulo =
    QStringLiteral("5.1 USO, PRODUCCIÓN Y/O COMERCIALIZACIÓN DE SUSTANCIAS ZOLP EN EL ESTABLECIMIENTO");
const QString kBlanco = QStringLiteral(" ");

constexpr long kColorMaterialIncompleto = 12640511;
constexpr long kColorSustanciaIncompleta = 10735588;
constexpr long kColorRepetido = 14154201;
constexpr long kColorRepetidoGemelo = 0x80000018;
constexpr int kTeclaSupr = 46;
constexpr int kTeclaAbajo = 40;

struct Categoria {
  const char* titulo;
  const char* codigo;
  long color;
};
constexpr Categoria kCategorias[4] = {
    {"Uso directo", "UD", 11818789},
    {"Uso indirecto", "UI", 16711680},
    {"Sustancias producidas", "SP", 12583104},
    {"Otros usos", "OU", 33023},
};

struct Columna {
  int ancho;
  const char* titulo0;
  const char* titulo1;
};
constexpr Columna kColumnas[kColumnas51] = {
    {285, "", ""},
    {0, "-", "-"},
    {1830, "Nombre del material que contiene la sustancias", ""},
    {1095, "Clave de la modalidad", ""},
    {1785, "Sustancias ZOLP contenidas", "Nombre de la sustancia"},
    {1290, "Sustancias ZOLP contenidas", "Clave o N° CAS"},
    {1380, "Sustancias ZOLP contenidas", "% en peso de la sustancia"},
    {1380, "Cantidad anual", ""},
    {1185, "Unidad", ""},
};

using core::Codigo_De_Elemento;
using core::O_Blanco;

// A weight percentage lies between 0 and 100.
const core::ReglaNumero kReglaPorcentaje{false, 100, {}};

}  // namespace

frmSec5_1::frmSec5_1() : Forma(QStringLiteral("frmSec5_1"), true) {
  Crea_Controles();
  Conecta_Eventos();
}

frmSec5_1::~frmSec5_1() = default;

void frmSec5_1::Crea_Controles() {
  using namespace zqv::ui;
  SetCaption(kTitulo);
  Move(0, 0, 13260, 7800);

  auto* Label3 = new Label(this, QStringLiteral("Label3"), kTitulo);
  QFont letra = Label3->font();
  letra.setBold(true);
  letra.setPointSize(letra.pointSize() + 1);
  Label3->setFont(letra);
  Label3->Move(120, 90, 12960, 330);
  auto* Label2 = new Label(
      this, QStringLiteral("Label2"),
      QStringLiteral(
          "Esta tabla será llenada por los establecimientos que utilicen, produzcan o comercialicen "
          "sustancias sujetas a reporte para el Tarnesco"));
  Label2->Move(120, 450, 12960, 255);

  // Category panel at the left of the grid.
  shapes_[1] = new Shape(this, QStringLiteral("Shape2"));
  shapes_[1]->Move(60, 840, 2340, 2460);
  auto* Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Actividad sustantiva"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->Move(90, 900, 2280, 255);
  cmdSustPro =
      new CommandButton(this, QStringLiteral("cmdSustPro"), QStringLiteral("Sustancias usadas en proceso"));
  // A tall, narrow button: its caption goes on three lines.
  cmdSustPro->setText(QStringLiteral("Sustancias\nusadas en\nproceso"));
  cmdSustPro->Move(90, 1230, 900, 1230);
  for (int i = 0; i < 4; ++i) {
    optTratam[size_t(i)] =
        new OptionButton(this, QStringLiteral("optTratam"), QString::fromUtf8(kCategorias[i].titulo));
    optTratam[size_t(i)]->SetIndex(i);
  }
  optTratam[0]->Move(1020, 1260, 1350, 555);
  optTratam[1]->Move(1020, 1920, 1350, 555);
  optTratam[2]->Move(150, 2580, 2220, 300);
  optTratam[3]->Move(150, 2940, 2220, 300);
  for (int i = 0; i < 4; ++i) lineas_[size_t(i)] = new Line(this, QStringLiteral("Line%1").arg(i + 1));
  lineas_[0]->SetPuntos(60, 1200, 2400, 1200);
  lineas_[1]->SetPuntos(990, 1200, 990, 2520);
  lineas_[2]->SetPuntos(60, 2520, 2400, 2520);
  lineas_[3]->SetPuntos(60, 2880, 2400, 2880);

  shapes_[0] = new Shape(this, QStringLiteral("Shape1"));
  shapes_[0]->Move(2430, 840, 10680, 5880);
  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(2460, 870, 10620, 5820);

  const int arribaBotones = 6780;
  cmdInserta = new CommandButton(this, QStringLiteral("cmdInserta"), QStringLiteral("Insertar sustancia"));
  cmdEliminaSub =
      new CommandButton(this, QStringLiteral("cmdEliminaSub"), QStringLiteral("Eliminar sustancia"));
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
  cmdAgregar = new CommandButton(this, QStringLiteral("cmdAgregar"), QStringLiteral("Agregar"));
  cmdEliminar = new CommandButton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
  cmdCancelar = new CommandButton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar"));
  int izquierda = 2460;
  for (CommandButton* b :
       {cmdInserta, cmdEliminaSub, cmdGuardar, cmdAgregar, cmdEliminar, cmdCancelar, cmdCerrar}) {
    b->Move(izquierda, arribaBotones, 1425, 405);
    izquierda += 1500;
  }

  const long fondoEditor = 248 + 256 * 245 + 65536 * 252;
  txtMaterial = new TextBox(this, QStringLiteral("txtMaterial"));
  txtMaterial->SetMaxLength(60);
  txtPorcent = new TextBox(this, QStringLiteral("txtPorcent"));
  txtPorcent->SetMaxLength(18);
  txtCantidad = new TextBox(this, QStringLiteral("txtCantidad"));
  txtCantidad->SetMaxLength(11);
  for (int i = 0; i < 2; ++i) {
    cboCATSUSN[size_t(i)] = new ComboBox(this, QStringLiteral("cboCATSUSN"), vbComboSimple);
    cboCATSUSN[size_t(i)]->SetIndex(i);
    cboCATSUSN[size_t(i)]->Move(0, 0, i == 0 ? 2000 : 4500, 1740);
    cboCATSUSN[size_t(i)]->SetBackColor(fondoEditor);
  }
  lstCATUNID = new ListBox(this, QStringLiteral("lstCATUNID"));
  lstCATUNID->Move(0, 0, 2400, 1200);
  lstCATUNID->SetBackColor(fondoEditor);
  txtMaterial->SetBackColor(fondoEditor);
  txtCantidad->SetBackColor(fondoEditor);
  cboCATTTRA = new ComboBox(this, QStringLiteral("cboCATTTRA"));
  cboCATTTRA->Move(0, 0, 1200, 315);
  for (QWidget* w : std::initializer_list<QWidget*>{txtMaterial, txtPorcent, txtCantidad, cboCATSUSN[0],
                                                    cboCATSUSN[1], lstCATUNID, cboCATTTRA})
    w->setVisible(false);
}

void frmSec5_1::Conecta_Eventos() {
  using ui::ComboBox;
  using ui::CommandButton;
  using ui::ListBox;
  using ui::OptionButton;
  using ui::TextBox;
  for (int i = 0; i < 4; ++i)
    connect(optTratam[size_t(i)], &OptionButton::Click, this, [this, i] { optTratam_Click(i); });
  connect(cmdSustPro, &CommandButton::Click, this, &frmSec5_1::cmdSustPro_Click);
  connect(cmdGuardar, &CommandButton::Click, this, &frmSec5_1::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &frmSec5_1::cmdAgregar_Click);
  connect(cmdEliminar, &CommandButton::Click, this, &frmSec5_1::cmdEliminar_Click);
  connect(cmdInserta, &CommandButton::Click, this, &frmSec5_1::cmdInserta_Click);
  connect(cmdEliminaSub, &CommandButton::Click, this, &frmSec5_1::cmdEliminaSub_Click);
  connect(cmdCancelar, &CommandButton::Click, this, &frmSec5_1::cmdCancelar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frmSec5_1::cmdCerrar_Click);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec5_1::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec5_1::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec5_1::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec5_1::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec5_1::mshGrid_Scroll);
  connect(txtMaterial, &TextBox::Change, this, &frmSec5_1::txtMaterial_Change);
  connect(txtMaterial, &TextBox::KeyPress, this, &frmSec5_1::txtMaterial_KeyPress);
  connect(txtMaterial, &TextBox::LostFocus, this, &frmSec5_1::txtMaterial_LostFocus);
  connect(txtPorcent, &TextBox::Change, this, &frmSec5_1::txtPorcent_Change);
  connect(txtPorcent, &TextBox::KeyPress, this, &frmSec5_1::txtPorcent_KeyPress);
  connect(txtPorcent, &TextBox::LostFocus, this, &frmSec5_1::txtPorcent_LostFocus);
  connect(txtCantidad, &TextBox::Change, this, &frmSec5_1::txtCantidad_Change);
  connect(txtCantidad, &TextBox::KeyPress, this, &frmSec5_1::txtCantidad_KeyPress);
  connect(txtCantidad, &TextBox::LostFocus, this, &frmSec5_1::txtCantidad_LostFocus);
  for (int i = 0; i < 2; ++i) {
    connect(cboCATSUSN[size_t(i)], &ComboBox::Click, this, [this, i] { cboCATSUSN_Click(i); });
    connect(cboCATSUSN[size_t(i)], &ComboBox::KeyPress, this,
            [this, i](int& k) { cboCATSUSN_KeyPress(i, k); });
    connect(cboCATSUSN[size_t(i)], &ComboBox::LostFocus, this, [this, i] { cboCATSUSN_LostFocus(i); });
  }
  connect(lstCATUNID, &ListBox::Click, this, &frmSec5_1::lstCATUNID_Click);
  connect(lstCATUNID, &ListBox::DblClick, this, &frmSec5_1::lstCATUNID_DblClick);
  connect(lstCATUNID, &ListBox::GotFocus, this, &frmSec5_1::lstCATUNID_GotFocus);
  connect(lstCATUNID, &ListBox::KeyPress, this, &frmSec5_1::lstCATUNID_KeyPress);
  connect(lstCATUNID, &ListBox::LostFocus, this, &frmSec5_1::lstCATUNID_LostFocus);
}

// ----------------------------------------------------------------------------- load and unload

void frmSec5_1::Form_Load() {
  core::Globales& g = G();
  Formato_Grid();
  if (g.gsReporte[0].isEmpty()) return;
  g.gsSeleccion[1].clear();
  // The buttons keep their captions: only the icon is set.
  SetIcon(core::Icono_Recurso(258));
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','31')"), 0, 1);
  core::Llena_Lista_Campo(*cboCATSUSN[1], QStringLiteral("SELECT * FROM CATSUS ORDER BY rowid"), 1);
  core::Llena_Lista_Campo(*cboCATSUSN[0], QStringLiteral("SELECT * FROM CATSUS ORDER BY rowid"), 0);
  Limpia_Controles();
  Oculta_Controles();
  optTratam[0]->SetValue(true);
  if (msCategoria.isEmpty()) optTratam_Click(0);
  mbEventosGrid = true;
}

void frmSec5_1::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
  Oculta_Controles();
  if (!cambios_.Confirma([this] { cmdGuardar_Click(); })) Cancel = 1;
}

void frmSec5_1::Form_Unload(int& /*Cancel*/) {
  Descarga_Lista_Modalidades();
  core::Habilita_Secciones_Menu(true, -1);
}

void frmSec5_1::Descarga_Lista_Modalidades() {
  if (frmPop1_) {
    try {
      if (frmPop1_->Cargada()) frmPop1_->Unload();
    } catch (...) {
      // A pick list that cannot close does not keep the table from switching or closing.
    }
  }
  frmPop1_ = nullptr;
}

void frmSec5_1::Oculta_Controles() {
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad, txtPorcent, cboCATSUSN[0], cboCATSUSN[1],
                                                    txtMaterial, lstCATUNID, cboCATTTRA})
    w->setVisible(false);
}

void frmSec5_1::Limpia_Controles() {
  txtCantidad->SetText(QString());
  txtPorcent->SetText(QString());
  txtMaterial->SetText(QString());
  lstCATUNID->SetListIndex(-1);
  cboCATTTRA->SetListIndex(-1);
  for (ui::ComboBox* c : cboCATSUSN) {
    c->SetListIndex(-1);
    c->setEditText(QString());
  }
}

void frmSec5_1::Cambia_Color_Categoria(long color) {
  for (ui::Shape* s : shapes_) s->SetBorderColor(color);
  for (ui::Line* l : lineas_) l->SetBorderColor(color);
  mshGrid->SetGridColor(color);
  mshGrid->SetGridColorFixed(color);
}

// ----------------------------------------------------------------------------- categories

void frmSec5_1::optTratam_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  Oculta_Controles();
  if (!core::Confirma_Cambio_Opcion(cambios_,
                                    categoriaElegida_ < 0 ? nullptr : optTratam[size_t(categoriaElegida_)],
                                    *optTratam[size_t(Index)], [this] { cmdGuardar_Click(); }))
    return;
  categoriaElegida_ = Index;
  core::Globales& g = G();
  Cambia_Color_Categoria(kCategorias[Index].color);
  msCategoria = QString::fromLatin1(kCategorias[Index].codigo);
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  const bool hay = Hay_Insumos(g.gdbBase, g.gsReporte[0], msCategoria);
  const bool sinPrecarga = msCategoria == QLatin1String("SP") &&
                           (g.gsActividad == QLatin1String("AD") || g.gsActividad == QLatin1String("LS"));
  if (hay)
    Llena_Insumos();
  else if (sinPrecarga)
    Formato_Grid();
  else
    Precarga_Insumos();
  Descarga_Lista_Modalidades();
  cambios_.Toma_Guardado();
}

void frmSec5_1::cmdSustPro_Click() {
  if (!optTratam[0]->Value() && !optTratam[1]->Value()) optTratam[0]->SetValue(true);
}

// ----------------------------------------------------------------------------- grid layout

int frmSec5_1::Alto_Renglon() const { return cboCATTTRA->Height(); }

void frmSec5_1::Formato_Grid() {
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  FlexGrid& g = *mshGrid;
  g.Clear();
  g.ClearStructure();
  g.SetCols(kColumnas51);
  g.SetRows(3);
  g.SetFixedRows(2);
  g.SetFixedCols(2);
  g.SetMergeCells(FlexGrid::flexMergeFree);
  g.SetMergeRow(0, true);
  for (int c = 0; c < kColumnas51; ++c) {
    g.SetMergeCol(c, c <= kColModalidad);
    g.SetColWidth(c, kColumnas[c].ancho);
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    g.SetTextMatrix(0, c, QString::fromUtf8(kColumnas[c].titulo0));
    g.SetTextMatrix(1, c, QString::fromUtf8(kColumnas[c].titulo1));
    g.SetTextMatrix(kPrimerRenglon51, c, c <= kColModalidad ? kBlanco : QString());
  }
  g.SetWordWrap(true);
  g.SetRowHeight(0, 2 * Alto_Renglon());
  g.SetRowHeight(1, 2 * Alto_Renglon());
  g.SetRowHeight(kPrimerRenglon51, Alto_Renglon());
  g.SetRow(kPrimerRenglon51);
  g.SetCol(kColMaterial);
  g.Refresh();
  mbEventosGrid = antes;
}

void frmSec5_1::Mezcla_Columnas() {
  for (int c = 0; c <= kColModalidad; ++c) mshGrid->SetMergeCol(c, true);
}

bool frmSec5_1::Es_Separador_Grid(int fila) const { return Es_Separador_Rejilla(*mshGrid, fila); }

int frmSec5_1::Primer_Renglon_Bloque(int fila) const {
  return Primer_Renglon_De_Bloque(*mshGrid, fila, kPrimerRenglon51);
}

int frmSec5_1::Cuenta_Abajo(int fila) const {
  int n = 0;
  for (int r = fila; r < mshGrid->Rows() && !Es_Separador_Grid(r); ++r) ++n;
  return n;
}

int frmSec5_1::Cuenta_Arriba(int fila) const {
  int n = 0;
  for (int r = fila; r >= kPrimerRenglon51 && !Es_Separador_Grid(r); --r) ++n;
  return n;
}

Renglon51 frmSec5_1::Renglon(int fila) const {
  Renglon51 r;
  for (int c = 0; c < kColumnas51; ++c) r[c] = mshGrid->TextMatrix(fila, c);
  return r;
}

std::vector<Bloque51> frmSec5_1::Bloques() const {
  std::vector<Bloque51> bloques(1);
  for (int r = kPrimerRenglon51; r < mshGrid->Rows(); ++r) {
    if (Es_Separador_Grid(r)) {
      bloques.emplace_back();
      continue;
    }
    bloques.back().push_back(Renglon(r));
  }
  std::erase_if(bloques, [](const Bloque51& b) { return b.empty(); });
  return bloques;
}

void frmSec5_1::Escribe_Renglon(int fila, const Renglon51& r) {
  for (int c = 0; c < kColumnas51; ++c) mshGrid->SetTextMatrix(fila, c, r[c]);
}

void frmSec5_1::Pinta_Celda(int fila, int columna, long color) {
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  mshGrid->SetRow(fila);
  mshGrid->SetCol(columna);
  mshGrid->SetCellBackColor(color);
  mbEventosGrid = antes;
}

// ----------------------------------------------------------------------------- row marks and rows

void frmSec5_1::Dibujo_De_Guardado(int& iRenglon) {
  mbEventosGrid = false;
  Marca_Renglon_Guardado(*mshGrid, iRenglon);
  mbEventosGrid = true;
}

void frmSec5_1::Propaga_Material() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < kPrimerRenglon51 || (col != kColMaterial && col != kColModalidad)) return;
  if (Primer_Renglon_Bloque(fila) != fila) return;
  const QString texto = g.TextMatrix(fila, col);
  for (int r = fila + 1; r < g.Rows() && !Es_Separador_Grid(r); ++r) g.SetTextMatrix(r, col, texto);
}

void frmSec5_1::Dibujo_De_Modificado() {
  Propaga_Material();
  mbEventosGrid = false;
  Marca_Celda_Modificada(*mshGrid);
  mbEventosGrid = true;
}

void frmSec5_1::Agrega_Renglon_a_Grid() {
  FlexGrid& g = *mshGrid;
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  g.AddItem(QString::number(g.Rows()) + QStringLiteral("\t-"));
  g.SetRowHeight(g.Rows() - 1, 0);
  g.AddItem(QStringLiteral(" \t \t \t "));
  g.SetRow(g.Rows() - 1);
  g.SetCol(kColMaterial);
  core::Ajusta_Alto_Renglon(g, g.Rows() - 1, *cboCATTTRA);
  g.SetTextMatrix(g.Rows() - 1, kColMarca, kBlanco);
  g.SetTopRow(std::max(kPrimerRenglon51, g.Rows() - 1));
  mbEventosGrid = antes;
}

void frmSec5_1::Inserta_Renglon_Sustancia() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < kPrimerRenglon51) return;
  QStringList piezas;
  for (int c = 0; c <= kColModalidad; ++c) piezas << O_Blanco(Recorta_Blancos(g.TextMatrix(fila, c)));
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  g.AddItem(piezas.join(u'\t'), fila);
  core::Ajusta_Alto_Renglon(g, fila, *cboCATTTRA);
  Mezcla_Columnas();
  g.Refresh();
  mbEventosGrid = antes;
}

// ----------------------------------------------------------------------------- loading

void frmSec5_1::Llena_Insumos() {
  core::Globales& glob = G();
  Formato_Grid();
  const auto bloques = Lee_Insumos(glob.gdbBase, glob.gsReporte[0], msCategoria);
  FlexGrid& g = *mshGrid;
  const bool antes = mbEventosGrid;
  g.SetRedraw(false);
  bool primero = true;
  for (const Bloque51& bloque : bloques) {
    if (!primero) Agrega_Renglon_a_Grid();
    primero = false;
    mbEventosGrid = false;
    int fila = g.Rows() - 1;
    for (size_t i = 0; i < bloque.size(); ++i) {
      if (i > 0) {
        g.AddItem(QString());
        fila = g.Rows() - 1;
        core::Ajusta_Alto_Renglon(g, fila, *cboCATTTRA);
      }
      Escribe_Renglon(fila, bloque[i]);
      Dibujo_De_Guardado(fila);
    }
  }
  Mezcla_Columnas();
  g.SetRedraw(true);
  g.Refresh();
  mbEventosGrid = antes;
  cambios_.Toma_Guardado();
}

void frmSec5_1::Precarga_Insumos() {
  core::Globales& glob = G();
  Formato_Grid();
  const auto renglones = sec5::Precarga_Insumos(glob.gdbBase, glob.gsReporte[0], msCategoria);
  bool primero = true;
  for (const Renglon51& r : renglones) {
    if (!primero) Agrega_Renglon_a_Grid();
    primero = false;
    Escribe_Renglon(mshGrid->Rows() - 1, r);
  }
  mshGrid->Refresh();
}

// ----------------------------------------------------------------------------- checks and save

bool frmSec5_1::Verifica_Renglones_Incompletos() {
  bool incompletos = false;
  int fila = kPrimerRenglon51;
  for (const Bloque51& bloque : Bloques()) {
    for (int c : Celdas_Material_Vacias(bloque.front())) {
      Pinta_Celda(fila, c, kColorMaterialIncompleto);
      incompletos = true;
    }
    for (size_t i = 0; i < bloque.size(); ++i)
      for (int c : Celdas_Sustancia_Vacias(bloque[i])) {
        Pinta_Celda(fila + int(i), c, kColorSustanciaIncompleta);
        incompletos = true;
      }
    fila += int(bloque.size()) + 1;
  }
  return incompletos;
}

bool frmSec5_1::Verifica_Renglones_Repetidos() {
  bool repetidos = false;
  int fila = kPrimerRenglon51;
  for (const Bloque51& bloque : Bloques()) {
    for (const auto& [i, j] : Sustancias_Repetidas(bloque)) {
      Pinta_Celda(fila + j, kColCas, kColorRepetidoGemelo);
      Pinta_Celda(fila + i, kColCas, kColorRepetido);
      repetidos = true;
    }
    fila += int(bloque.size()) + 1;
  }
  return repetidos;
}

void frmSec5_1::Guarda_Insumos() {
  sec5::Guarda_Insumos(G().gdbBase, G().gsReporte[0], msCategoria, Bloques());
}

void frmSec5_1::Verifica_Criterios() {
  const auto resultados = Evalua_Criterios_Tabla51(G().gdbBase, G().gsReporte[0]);
  for (const ResultadoCriterio51& caja : Registra_Criterios_Tabla51(resultados))
    ui::MsgBox(caja.textoCaja, ui::vbInformation, caja.tituloCaja);
}

void frmSec5_1::cmdGuardar_Click() {
  Oculta_Controles();
  // A number that does not read stops the save before anything is asked or deleted.
  const QString titulo = QStringLiteral("Verifique la información");
  if (!core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon51, {kColPorcentaje}, titulo, kReglaPorcentaje) ||
      !core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon51, {kColCantidad}, titulo))
    return;
  if (Verifica_Renglones_Incompletos()) {
    const int respuesta = ui::MsgBox(
        QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se eliminarán.\r\n"
                       "¿Desea eliminarlas?"),
        ui::vbYesNo | ui::vbQuestion, QStringLiteral("Datos faltantes"));
    if (respuesta != ui::vbYes) return;
  }
  if (Verifica_Renglones_Repetidos()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, no se continuara con el guardado"),
               ui::vbInformation, QStringLiteral("Verifique la información"));
    return;
  }
  Guarda_Insumos();
  Llena_Insumos();
  Verifica_Criterios();
}

// ----------------------------------------------------------------------------- buttons

void frmSec5_1::cmdAgregar_Click() {
  Agrega_Renglon_a_Grid();
  mshGrid->SetFocus();
}

void frmSec5_1::cmdInserta_Click() { Inserta_Renglon_Sustancia(); }
void frmSec5_1::cmdCancelar_Click() { Llena_Insumos(); }
void frmSec5_1::cmdCerrar_Click() { Unload(); }

void frmSec5_1::cmdEliminaSub_Click() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (g.Col() < kColSustancia || fila < kPrimerRenglon51 || Es_Separador_Grid(fila)) return;
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  if (Cuenta_Abajo(fila) == 1 && Cuenta_Arriba(fila) == 1) {
    for (int c = kColSustancia; c < kColumnas51; ++c) g.SetTextMatrix(fila, c, QString());
    mbEventosGrid = antes;
    g.SetFocus();
    return;
  }
  g.RemoveItem(fila);
  g.SetRow(std::min(fila, g.Rows() - 1));
  for (int c = 0; c < kColumnas51; ++c) g.SetCol(c);
  mbEventosGrid = antes;
  g.SetFocus();
  g.Refresh();
}

void frmSec5_1::cmdEliminar_Click() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (g.Col() < kColMaterial || fila < kPrimerRenglon51 || Es_Separador_Grid(fila)) return;
  const bool antes = mbEventosGrid;
  mbEventosGrid = false;
  bool vaciado = false;
  Elimina_Bloque(g, fila, kPrimerRenglon51, [&] {
    while (g.Rows() > kPrimerRenglon51 + 1) g.RemoveItem(kPrimerRenglon51);
    const int f = kPrimerRenglon51;
    for (int c = 0; c < kColumnas51; ++c)
      g.SetTextMatrix(f, c, c == kColTipo ? QStringLiteral("x") : c <= kColModalidad ? kBlanco : QString());
    core::Ajusta_Alto_Renglon(g, f, *cboCATTTRA);
    g.SetRow(f);
    g.SetCol(kColMaterial);
    vaciado = true;
  });
  mbEventosGrid = antes;
  if (vaciado) Dibujo_De_Modificado();
  g.Refresh();
}

// ----------------------------------------------------------------------------- grid events

void frmSec5_1::mshGrid_EnterCell() {
  // The row marks move the cursor to column 0 and back: snapping to the material's first row
  // then would leave a substance row's editor writing into the material row.
  if (enCelda_ || !mbEventosGrid) return;
  FlexGrid& g = *mshGrid;
  if (g.Row() < kPrimerRenglon51) return;
  enCelda_ = true;
  int fila = g.Row();
  int col = g.Col();
  if (col <= kColModalidad) fila = std::min(Primer_Renglon_Bloque(fila), g.Rows() - 1);
  if (col < kColMaterial) col = kColMaterial;
  if (Es_Separador_Grid(fila) && fila < g.Rows() - 1) ++fila;
  if (fila != g.Row()) g.SetRow(fila);
  if (col != g.Col()) g.SetCol(col);
  enCelda_ = false;
}

void frmSec5_1::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (KeyCode == kTeclaSupr) {
    g.SetText(kBlanco);
    Dibujo_De_Modificado();
    if (col == kColSustancia) g.SetTextMatrix(fila, kColCas, QString());
    if (col == kColCas) g.SetTextMatrix(fila, kColSustancia, QString());
  } else if (KeyCode == kTeclaAbajo && col < 9) {
    int r = fila;
    int destino = r;
    while (true) {
      if (r >= g.Rows() - 1) {
        destino = r;
        break;
      }
      if (Es_Separador_Grid(r + 1)) {
        destino = r + 2;
        break;
      }
      ++r;
    }
    // The jump takes the place of the grid's own step down.
    KeyCode = 0;
    g.SetRow(std::min(destino, g.Rows() - 1));
  }
}

void frmSec5_1::mshGrid_DblClick() {
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

void frmSec5_1::mshGrid_KeyPress(int& KeyAscii) {
  static const QString kAbren = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890");
  const QChar caracter(ushort(core::Mayuscula_Ansi(KeyAscii)));
  const bool enter = KeyAscii == core::kTeclaEnter;
  if (!enter && (KeyAscii <= 32 || !kAbren.contains(caracter))) return;
  FlexGrid& g = *mshGrid;
  core::Globales& glob = G();
  const int fila = g.Row();
  const int col = g.Col();
  const QString texto = g.TextMatrix(fila, col);
  // The key that opened an editor is its first key, through the editor's own rules.
  auto abre_texto = [&](ui::TextBox& editor) {
    core::Ubica_Control_En_Celda(g, editor, fila, col);
    if (!editor.Visible() || !editor.Enabled()) return false;
    editor.SetFocus();
    core::Inicia_Editor_Texto(editor, Recorta_Blancos(texto), KeyAscii);
    return true;
  };
  switch (col) {
    case kColMaterial:
      abre_texto(*txtMaterial);
      break;
    case kColModalidad: {
      glob.gsSeleccion[0] = texto;
      glob.gsSeleccion[1] = msCategoria;
      if (!frmPop1_) frmPop1_ = std::make_unique<frmSec5_1Pop1>(*this);
      core::Muestra_Control_Bajo_Celda(*this, g, *frmPop1_, fila, col);
      frmPop1_->SetFocus();
      break;
    }
    case kColSustancia:
    case kColCas: {
      ui::ComboBox& combo = *cboCATSUSN[col == kColCas ? 0 : 1];
      core::Muestra_Lista_Bajo_Celda(g, combo, fila, col);
      if (combo.Visible() && combo.Enabled()) {
        core::Selecciona_Elemento_Lista(combo, texto, false);
        combo.SetFocus();
        combo.SetWidth(col == kColCas ? 2000 : 4500);
        core::Inicia_Combo_Con_Tecla(combo, KeyAscii);
      }
      Dibujo_De_Modificado();
      break;
    }
    case kColPorcentaje:
      abre_texto(*txtPorcent);
      Dibujo_De_Modificado();
      break;
    case kColCantidad:
      abre_texto(*txtCantidad);
      break;
    case kColUnidad:
      core::Muestra_Lista_Bajo_Celda(g, *lstCATUNID, fila, col);
      if (lstCATUNID->Visible() && lstCATUNID->Enabled()) {
        core::Selecciona_Elemento_Lista(*lstCATUNID, texto, true);
        lstCATUNID->SetFocus();
      }
      break;
    default:
      break;
  }
}

void frmSec5_1::mshGrid_Scroll() {
  Oculta_Controles();
  Limpia_Controles();
}

// ----------------------------------------------------------------------------- editors

void frmSec5_1::Siguiente_Renglon() {
  FlexGrid& g = *mshGrid;
  if (g.Row() >= g.Rows() - 1) {
    Agrega_Renglon_a_Grid();
  } else {
    g.SetRow(g.Row() + 1);
  }
  g.SetCol(kColMaterial);
}

void frmSec5_1::Cierra_Editor_Texto(ui::TextBox& editor, int mueve) {
  if (mueve < 0) {
    editor.SetVisible(false);
    mshGrid_EnterCell();
    mshGrid->SetFocus();
    return;
  }
  mshGrid->SetCol(mueve);
  editor.SetVisible(false);
  editor.SetText(QString());
  mshGrid->SetFocus();
}

void frmSec5_1::txtMaterial_KeyPress(int& KeyAscii) {
  static const QString kAcepta = QStringLiteral("&ABCDEFGHIJKLMNÑOPQRSTUVWXYZ-1234567890.ÁÉÍÓÚÜÖ ");
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtMaterial, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    Cierra_Editor_Texto(*txtMaterial, kColModalidad);
  } else if (KeyAscii != core::kTeclaRetroceso &&
             !kAcepta.contains(QChar(ushort(core::Mayuscula_Ansi(KeyAscii))))) {
    KeyAscii = 0;
  }
}

void frmSec5_1::txtMaterial_Change() {
  if (!txtMaterial->Visible()) return;
  mshGrid->SetText(O_Blanco(Recorta_Blancos(txtMaterial->Text())));
  Dibujo_De_Modificado();
}

void frmSec5_1::txtMaterial_LostFocus() {
  if (!txtMaterial->Visible()) return;
  txtMaterial->SetVisible(false);
  txtMaterial->SetText(QString());
}

void frmSec5_1::txtPorcent_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtPorcent, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    if (core::Confirma_Numero(*txtPorcent, kReglaPorcentaje)) Cierra_Editor_Texto(*txtPorcent, kColCantidad);
  } else {
    core::Filtra_Tecla_Numero(*txtPorcent, KeyAscii, kReglaPorcentaje);
  }
}

void frmSec5_1::txtPorcent_Change() {
  if (!txtPorcent->Visible()) return;
  mshGrid->SetText(Recorta_Blancos(txtPorcent->Text()));
  Dibujo_De_Modificado();
}

void frmSec5_1::txtPorcent_LostFocus() {
  if (!txtPorcent->Visible()) return;
  txtPorcent->SetVisible(false);
  txtPorcent->SetText(QString());
}

void frmSec5_1::txtCantidad_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    Cierra_Editor_Texto(*txtCantidad, -1);
  } else if (KeyAscii == core::kTeclaEnter) {
    if (core::Confirma_Numero(*txtCantidad)) Cierra_Editor_Texto(*txtCantidad, kColUnidad);
  } else {
    core::Filtra_Tecla_Numero(*txtCantidad, KeyAscii);
  }
}

void frmSec5_1::txtCantidad_Change() {
  if (!txtCantidad->Visible()) return;
  mshGrid->SetText(Recorta_Blancos(txtCantidad->Text()));
  Dibujo_De_Modificado();
}

void frmSec5_1::txtCantidad_LostFocus() {
  if (!txtCantidad->Visible()) return;
  txtCantidad->SetVisible(false);
  txtCantidad->SetText(QString());
}

void frmSec5_1::cboCATSUSN_Click(int Index) {
  ui::ComboBox& combo = *cboCATSUSN[size_t(Index)];
  const int posicion = combo.ListIndex();
  if (!combo.Visible() || posicion < 0) return;
  FlexGrid& g = *mshGrid;
  g.SetText(O_Blanco(Recorta_Blancos(combo.List(posicion))));
  Dibujo_De_Modificado();
  ui::ComboBox& otro = *cboCATSUSN[size_t(1 - Index)];
  otro.SetListIndex(posicion);
  const int vecina = Index == 1 ? g.Col() + 1 : g.Col() - 1;
  g.SetTextMatrix(g.Row(), vecina, otro.List(posicion));
}

void frmSec5_1::cboCATSUSN_KeyPress(int Index, int& KeyAscii) {
  ui::ComboBox& combo = *cboCATSUSN[size_t(Index)];
  if (KeyAscii == core::kTeclaEscape) {
    combo.SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    cboCATSUSN_LostFocus(Index);
    mshGrid->SetCol(std::min(mshGrid->Col() + 1, kColumnas51 - 1));
    mshGrid->SetFocus();
  }
}

void frmSec5_1::cboCATSUSN_LostFocus(int Index) {
  ui::ComboBox& combo = *cboCATSUSN[size_t(Index)];
  if (!combo.Visible()) return;
  combo.SetVisible(false);
  combo.setEditText(QString());
  if (combo.ListCount() > 0) combo.SetListIndex(0);
}

void frmSec5_1::lstCATUNID_GotFocus() {
  const QString texto = Recorta_Blancos(mshGrid->Text());
  if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(*lstCATUNID, texto, true);
}

void frmSec5_1::lstCATUNID_Click() {
  const int indice = lstCATUNID->ListIndex();
  if (!lstCATUNID->Visible() || indice < 0) return;
  mshGrid->SetText(O_Blanco(Codigo_De_Elemento(lstCATUNID->List(indice))));
  Dibujo_De_Modificado();
}

void frmSec5_1::lstCATUNID_DblClick() {
  int tecla = core::kTeclaEnter;
  lstCATUNID_KeyPress(tecla);
}

void frmSec5_1::lstCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    lstCATUNID->SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    lstCATUNID->SetVisible(false);
    lstCATUNID->SetListIndex(-1);
    Siguiente_Renglon();
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  }
}

void frmSec5_1::lstCATUNID_LostFocus() {
  if (!lstCATUNID->Visible()) return;
  lstCATUNID->SetVisible(false);
  lstCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec5
