#include "sections/sec4/frmSec4_1A.h"

#include <QApplication>
#include <QHash>
#include <QPainter>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ConversionUnidades.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmCatNOM052.h"
#include "dialogs/frmSec4_2Pop6.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/CriteriosTabla421.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/ResiduosTexto.h"
#include "sections/sec4/frmSec4_1B.h"
#include "sections/sec4/frmSec4_3.h"
#include "sections/sec4/frmSec4_3P2.h"

namespace zqv::sec4 {
namespace {

using ui::FlexGrid;

const QString kSalto = QStringLiteral("\r\n");
constexpr int kColumnas = 21;
constexpr int kUltimaColumna = 20;
constexpr int kAltoRenglon = 375;  // the height of the unit combo the rows were sized to
constexpr std::array<int, kColumnas> kAnchos = {0,   30,  1500, 2350, 250,  250,  250,  250,  250,  250, 250,
                                                250, 250, 400,  1160, 1160, 1080, 1070, 1000, 1300, 400};
const QStringList kEncabezados = {
    QString(),
    QString(),
    QStringLiteral("Nombre y Número de Registro como Generador (NRG)"),
    QStringLiteral("Clave del residuo"),
    QStringLiteral("C"),
    QStringLiteral("R"),
    QStringLiteral("E"),
    QStringLiteral("T"),
    QStringLiteral("Te"),
    QStringLiteral("Th"),
    QStringLiteral("Tt"),
    QStringLiteral("I"),
    QStringLiteral("B"),
    QStringLiteral("M"),
    QStringLiteral("Cantidad"),
    QStringLiteral("Unidad"),
    QStringLiteral("Área de generación"),
    QStringLiteral("Modalidad de manejo"),
    QStringLiteral("Plan de manejo"),
    QStringLiteral("No. de autorización y actividades de las Condiciones Particulares de Manejo")};
const std::array<const char*, 9> kColumnasMarca = {"gmrp_corr", "gmrp_reac", "gmrp_expl",
                                                   "gmrp_toxi", "gmrp_te",   "gmrp_th",
                                                   "gmrp_tt",   "gmrp_infl", "gmrp_biol"};

using core::Campo;
using core::Nulo_Si_Vacio;

// The heading of row 0 drawn over columns 2 to 19: the group captions above, each column's
// caption below, at the columns' own widths.
QPixmap Dibuja_Encabezado() {
  int ancho = 0;
  std::array<int, kColumnas> x{};
  for (int c = 2; c < kUltimaColumna; ++c) {
    x[c] = ancho;
    ancho += ui::TwipsAPixeles(kAnchos[c]);
  }
  const int alto = ui::TwipsAPixeles(1500) - 1;
  QPixmap p(ancho, alto);
  p.fill(Qt::white);
  QPainter g(&p);
  QFont letra = QApplication::font();
  letra.setPointSizeF(7);
  letra.setBold(true);
  g.setFont(letra);
  g.setPen(QColor(80, 80, 80));
  const int tercio = alto / 3;
  auto caja = [&](int c1, int c2, int arriba, int abajo, const QString& texto) {
    const QRect r(x[c1], arriba, x[c2] + ui::TwipsAPixeles(kAnchos[c2]) - x[c1] - 1, abajo - arriba);
    g.drawRect(r);
    g.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, texto);
  };
  caja(3, 13, 0, tercio, QStringLiteral("Identificación del residuo"));
  caja(4, 12, tercio, 2 * tercio, QStringLiteral("Código de peligrosidad de residuos peligrosos"));
  caja(14, 15, 0, 2 * tercio, QStringLiteral("Generación anual del residuo"));
  for (int c = 2; c < kUltimaColumna; ++c) {
    const bool enGrupo = (c >= 3 && c <= 15);
    const int arriba = (c >= 4 && c <= 12) || c == 14 || c == 15 ? 2 * tercio : (enGrupo ? tercio : 0);
    caja(c, c, arriba, alto - 1, kEncabezados.at(c));
  }
  return p;
}

QPixmap Dibuja_Camion() {
  QPixmap p(20, 14);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QColor(40, 40, 40));
  g.setBrush(QColor(200, 60, 40));
  g.drawRect(0, 2, 11, 7);
  g.setBrush(QColor(60, 110, 200));
  g.drawRect(12, 4, 6, 5);
  g.setBrush(Qt::black);
  g.drawEllipse(2, 9, 4, 4);
  g.drawEllipse(13, 9, 4, 4);
  return p;
}

}  // namespace

const QString frmSec4_1A::kFormaTransferencias = QStringLiteral("frmSec4_1B");

frmSec4_1A::frmSec4_1A() : Forma(QStringLiteral("frmSec4_1A"), true) { Construye_Controles(); }

frmSec4_1A::~frmSec4_1A() = default;

void frmSec4_1A::Construye_Controles() {
  SetCaption(QStringLiteral("GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS. "));
  resize(ui::TwipsAPixeles(14805), ui::TwipsAPixeles(8715));
  lblTitulo1 = new ui::Label(this, QStringLiteral("lblTitulo1"));
  lblTitulo1->SetCaption(QStringLiteral("4.2.1 GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS. "));
  QFont negrita = lblTitulo1->font();
  negrita.setBold(true);
  lblTitulo1->setFont(negrita);
  lblTitulo1->Move(120, 60, 14500, 285);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetPuntos(120, 360, 14640, 360);
  lblTitulo4 = new ui::Label(this, QStringLiteral("lblTitulo4"));
  lblTitulo4->SetWordWrap(true);
  lblTitulo4->SetCaption(
      QStringLiteral("Esta Tabla deberá ser llenada por el establecimiento que genera residuos peligrosos "
                     "(incluye empresas de "
                     "servicio de tratamiento que generan residuos peligrosos). El generador deberá "
                     "contratar exclusivamente los "
                     "servicios de empresas autorizadas para el manejo de residuos peligrosos (Art. 151 BIS "
                     "de la LGEEPA y Art.10 "
                     "del Reglamento de la LGEEPA en Materia de Residuos Peligrosos)."));
  lblTitulo4->Move(120, 420, 14500, 480);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(90, 960, 14640, 6900);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec4_1A::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec4_1A::mshGrid_KeyPress);

  Edicion = new EdicionResiduos(*this, *mshGrid, GridResiduos::Tabla, 9500, 7950);

  cmdComando =
      Crea_Botones_Comando(*this,
                           {QStringLiteral("Guardar"), QStringLiteral("Nuevo"), QStringLiteral("Eliminar"),
                            QStringLiteral("Cancelar"), QStringLiteral("Cerrar")},
                           7950, [this](int i) { cmdComando_Click(i); });
}

void frmSec4_1A::Form_Load() {
  auto& g = core::G();
  if (g.gsReporte[0].isEmpty()) return;
  Hide();
  SetIcon(core::Icono_Recurso(240));
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  Configura_Grid();
  if (core::Busca_Valor(g.gdbBase, QStringLiteral("SELECT ctmd_clve FROM CATPMANRP WHERE ctmd_clve = 'TF9'"),
                        QStringLiteral("ctmd_clve"), QStringLiteral("TF9"), QStringLiteral("ctmd_clve"))
          .isEmpty())
    core::Actualiza_Modalidades_Manejo();
  Show();
  // The marks of the transfers window's yearly quantities start clear at every opening.
  g.gdbBase.Execute(QStringLiteral("UPDATE ANIOGEN SET agen_clve = NULL WHERE agen_clve_sis = ?"),
                    {g.gsReporte[0]}, db::dbFailOnError);
  Llena_Forma();
}

void frmSec4_1A::Form_Unload(int& /*Cancel*/) {
  // The transfers windows belong to this table: none outlives it.
  Cierra_Transferencias(QString());
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
  }
}

void frmSec4_1A::Configura_Grid() {
  mshGrid->Clear();
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetRows(3);
  mshGrid->SetCols(kColumnas);
  mshGrid->SetFixedCols(2);
  mshGrid->SetFixedRows(2);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kColumnas; ++c) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(r < 2 ? 16777215 : mshGrid->BackColor());
      mshGrid->SetCellPicture(QPixmap());
    }
  for (int c = 2; c < kUltimaColumna; ++c) mshGrid->SetTextMatrix(0, c, QStringLiteral(" "));
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetRowHeight(0, 1500);
  mshGrid->SetRowHeight(1, 45);
  for (int c = 0; c < kColumnas; ++c) mshGrid->SetColWidth(c, kAnchos[c]);
  // A picture belongs to its own cell even inside a merged block, so each heading column
  // carries its own slice of the drawn heading.
  const QPixmap encabezado = Dibuja_Encabezado();
  int x = 0;
  mshGrid->SetRow(0);
  for (int c = 2; c < kUltimaColumna; ++c) {
    const int ancho = ui::TwipsAPixeles(kAnchos[c]);
    mshGrid->SetCol(c);
    mshGrid->SetCellPicture(encabezado.copy(x, 0, ancho, encabezado.height()));
    mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignLeftCenter);
    x += ancho;
  }
  for (int c = 4; c <= 12; ++c) mshGrid->SetColAlignment(c, FlexGrid::flexAlignCenterCenter);
  Pon_Camion(2);
  mshGrid->SetTextMatrix(2, 1, QStringLiteral("1"));
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  Edicion->Prepara_Copia();
}

void frmSec4_1A::Pon_Camion(int fila) {
  const int r = mshGrid->Row(), c = mshGrid->Col();
  mshGrid->SetRowHeight(fila, kAltoRenglon);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(kUltimaColumna);
  mshGrid->SetCellPicture(Dibuja_Camion());
  mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
  mshGrid->SetRow(r);
  mshGrid->SetCol(c);
}

void frmSec4_1A::Agrega_Renglon_Vacio() {
  int numero = 0;
  for (int r = 2; r < mshGrid->Rows(); ++r)
    numero = std::max(numero, int(core::Val(mshGrid->TextMatrix(r, 1))));
  numero = std::max(numero + 1, 1);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  Pon_Camion(fila);
  mshGrid->SetColAlignment(13, FlexGrid::flexAlignCenterCenter);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(2);
  mshGrid->SetTopRow(fila);
  mshGrid->SetTextMatrix(fila, 1, QString::number(numero));
}

void frmSec4_1A::Recarga_Residuos() {
  Configura_Grid();
  Llena_Forma();
}

void frmSec4_1A::Llena_Forma() {
  auto& g = core::G();
  QHash<QString, QString> abreviaturas;
  {
    db::Recordset unidades = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID"), db::dbOpenSnapshot);
    for (; !unidades.Eof(); unidades.MoveNext())
      abreviaturas.insert(Campo(unidades, "ctun_clve"), Campo(unidades, "ctun_abre"));
  }
  db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT GEMAREPE.*, ctrp_cat, ctrp_desc_rp, ctrp_tipo_res, ctrp_cate, ctrp_tipo "
                     "FROM GEMAREPE INNER JOIN CATRP ON gmrp_id_rp = ctrp_id_rp "
                     "WHERE gmrp_clve_sis = ? ORDER BY gmrp_clve"),
      {g.gsReporte[0]}, db::dbOpenSnapshot);
  ui::FormaOcupada ocupada(*this);
  mshGrid->SetRedraw(false);
  int fila = 1;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (Campo(rs, "gmrp_id_rp").isEmpty()) continue;
    if (fila == 1)
      fila = 2;
    else {
      Agrega_Renglon_Vacio();
      fila = mshGrid->Rows() - 1;
    }
    mshGrid->SetTextMatrix(fila, 1, Campo(rs, "gmrp_clve"));
    mshGrid->SetTextMatrix(fila, 2,
                           QStringLiteral("[Nombre: ") + Campo(rs, "gmrp_nrg_nomb") +
                               QStringLiteral("][Número: ") + Campo(rs, "gmrp_nrg_num") + QLatin1Char(']'));
    const FilaCatalogoResiduo catalogo{rs[QStringLiteral("ctrp_cat")], Campo(rs, "ctrp_desc_rp"),
                                       Campo(rs, "ctrp_tipo_res"), Campo(rs, "ctrp_cate"),
                                       Campo(rs, "ctrp_tipo")};
    if (const auto texto = Texto_Residuo(Campo(rs, "gmrp_id_rp"), Campo(rs, "gmrp_otro_cvre"), catalogo))
      mshGrid->SetTextMatrix(fila, 3, *texto);
    for (int i = 0; i < 9; ++i) mshGrid->SetTextMatrix(fila, 4 + i, Campo(rs, kColumnasMarca[i]));
    mshGrid->SetTextMatrix(fila, 13, Campo(rs, "gmrp_mezc"));
    QString cantidad = Campo(rs, "gmrp_cagc");
    const QString unidad = Campo(rs, "gmrp_cagu");
    QString abreviatura = abreviaturas.value(unidad);
    if (unidad != QLatin1String("2") && unidad != QLatin1String("3")) {
      // Older reports hold other mass units: the table shows them in tonnes, and the next save
      // stores them so.
      if (cantidad.isEmpty()) {
        abreviatura.clear();
      } else {
        cantidad = core::Texto_Numero(core::Convierte_A_Unidad_Base(core::Val(cantidad), unidad));
        abreviatura = abreviaturas.value(QStringLiteral("3"));
      }
    }
    mshGrid->SetTextMatrix(fila, 14, cantidad);
    mshGrid->SetTextMatrix(fila, 15, abreviatura);
    mshGrid->SetTextMatrix(fila, 16, Campo(rs, "gmrp_areas"));
    mshGrid->SetTextMatrix(fila, 17, Campo(rs, "gmrp_mm"));
    mshGrid->SetTextMatrix(fila, 18, Campo(rs, "gmrp_pm"));
    mshGrid->SetTextMatrix(fila, 19, Campo(rs, "gmrp_naut"));
    if (fila % 100 == 0) {
      mshGrid->SetRedraw(true);
      mshGrid->SetTopRow(fila);
      mshGrid->Refresh();
      mshGrid->SetRedraw(false);
    }
  }
  rs.Close();
  mshGrid->SetRedraw(true);
  mshGrid->SetTopRow(mshGrid->Rows() - 1);
  mshGrid->Refresh();
}

void frmSec4_1A::cmdComando_Click(int Index) {
  switch (Index) {
    case 0:
      core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
      Guarda_Datos_de_Grid();
      break;
    case 1:
      Agrega_Renglon_Vacio();
      break;
    case 2:
      Eliminar_Renglon_A_Grid();
      break;
    case 3:
      Recarga_Residuos();
      break;
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

void frmSec4_1A::Cierra_Transferencias(const QString& numero) {
  for (ui::Forma* forma : ui::Forms::Todas())
    if (forma->Name().compare(kFormaTransferencias, Qt::CaseInsensitive) == 0 &&
        (numero.isEmpty() || forma->Tag() == numero))
      forma->Unload();
}

void frmSec4_1A::Eliminar_Renglon_A_Grid() {
  const int fila = mshGrid->Row();
  if (fila < 2) return;
  if (ui::MsgBox(
          QStringLiteral("Una vez eliminado el residuo no podrá recuperar la información del mismo ni de sus "
                         "respectivas transferencias, ¿Desea continuar?"),
          ui::vbYesNo, QStringLiteral("Aviso")) != ui::vbYes)
    return;
  auto& g = core::G();
  const int numero = int(core::Val(mshGrid->TextMatrix(fila, 1)));
  {
    // The waste and everything hanging on it go together or not at all.
    db::Transaccion transaccion(g.gdbBase);
    g.gdbBase.Execute(QStringLiteral("DELETE FROM TRANREPE WHERE trrp_clve_sis = ? AND trrp_clve_gmrp = ?"),
                      {g.gsReporte[0], numero}, db::dbFailOnError);
    g.gdbBase.Execute(QStringLiteral("DELETE FROM ANIOGEN WHERE agen_clve_sis = ? AND agen_clve_gmrp = ?"),
                      {g.gsReporte[0], numero}, db::dbFailOnError);
    g.gdbBase.Execute(QStringLiteral("DELETE FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_clve = ?"),
                      {g.gsReporte[0], numero}, db::dbFailOnError);
    transaccion.Commit();
  }
  // An open transfers window of that waste would later save its rows under a number that a
  // new waste may take again.
  Cierra_Transferencias(QString::number(numero));
  if (mshGrid->Rows() == 3) {
    for (int c = 2; c < kColumnas; ++c) mshGrid->SetTextMatrix(2, c, QString());
  } else {
    mshGrid->RemoveItem(fila);
  }
}

void frmSec4_1A::Abre_Transferencias() {
  const int fila = mshGrid->Row();
  mshGrid->SetTag(QString::number(fila));
  Edicion->Marca_Renglon_Captura(fila, true, QString());
  auto& g = core::G();
  const int numero = int(core::Val(mshGrid->TextMatrix(fila, 1)));
  bool guardado = false;
  if (numero >= 1) {
    db::Recordset rs = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT gmrp_clve FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_clve = ?"),
        {g.gsReporte[0], numero}, db::dbOpenSnapshot);
    guardado = !rs.Eof();
  }
  if (!guardado) {
    ui::MsgBox(QStringLiteral("Guarde su información antes de continuar"), ui::vbOKOnly);
    return;
  }
  // The transfers window reads its waste from the exchange buffer and its opener by name.
  g.gsSeleccion[1] = Name();
  g.gsSeleccion[0] = QString::number(numero);
  g.gsSeleccion[2] = QString::number(fila);
  if (!core::Hay_Forma_Registrada(kFormaTransferencias)) return;
  if (ui::Forma* transferencias = core::Abre_Forma(kFormaTransferencias))
    transferencias->SetTag(QString::number(numero));
}

void frmSec4_1A::Abre_Emergente(int columna, bool conTexto) {
  Abre_Editor_General(*this, *mshGrid, columna, conTexto);
}

void frmSec4_1A::Abre_Catalogo() {
  core::G().gsSeleccion[1] = Name();
  dialogos::frmCatNOM052::Abre(*this, *mshGrid, true);
}

void frmSec4_1A::Abre_Modalidades() {
  core::G().gsSeleccion[1] = Name();
  dialogos::frmSec4_2Pop6::Abre(*this, *mshGrid);
}

void frmSec4_1A::mshGrid_DblClick() {
  const int c = mshGrid->Col();
  if (c < 2 || mshGrid->Row() < 2) return;
  core::G().gsSeleccion[1] = Name();
  switch (c) {
    case 2:
    case 19:
      Abre_Emergente(c, false);
      break;
    case 3:
      Abre_Catalogo();
      break;
    case 13:
      mshGrid->SetText(mshGrid->Text().isEmpty() ? QStringLiteral("M") : QString());
      break;
    case 14:
    case 18: {
      int tecla = ui::vbKeyReturn;
      mshGrid_KeyPress(tecla);
      break;
    }
    case 15:
    case 16:
      Abre_Emergente(c, true);
      break;
    case 17:
      Abre_Modalidades();
      break;
    case kUltimaColumna:
      Abre_Transferencias();
      break;
    default:
      if (c >= 4 && c <= 12) Edicion->Abre_Casilla();
  }
}

void frmSec4_1A::mshGrid_KeyPress(int& KeyAscii) {
  const int c = mshGrid->Col();
  if (mshGrid->Row() < 2) return;
  if (KeyAscii == ui::vbKeyReturn) {
    switch (c) {
      case 2:
        Abre_Emergente(c, false);
        break;
      case 15:
      case 16:
        Abre_Emergente(c, true);
        break;
      case 3:
        Abre_Catalogo();
        break;
      case 13:
        Edicion->Abre_Editor(QStringLiteral("M"), 1);
        break;
      case 14:
        Edicion->Abre_Editor(QStringLiteral("C"), 20);
        break;
      case 17:
        Abre_Modalidades();
        break;
      case 18:
        Edicion->Abre_Editor(QStringLiteral("T"), 50);
        break;
      case 19:
        Edicion->Abre_Editor(QStringLiteral("A"), 40);
        break;
      case kUltimaColumna:
        Abre_Transferencias();
        break;
      default:
        if (c >= 4 && c <= 12) Edicion->Abre_Editor(QStringLiteral("X"), 1);
    }
    return;
  }
  const QChar tecla = ui::CaracterAnsi(KeyAscii);
  if (KeyAscii == ui::vbKeySpace || tecla == QLatin1Char('x') || tecla == QLatin1Char('X')) {
    if (c >= 4 && c <= 12) mshGrid->SetText(mshGrid->Text().isEmpty() ? QStringLiteral("X") : QString());
    if (c == 13) mshGrid->SetText(mshGrid->Text().isEmpty() ? QStringLiteral("M") : QString());
  } else if ((tecla == QLatin1Char('m') || tecla == QLatin1Char('M')) && c == 13) {
    mshGrid->SetText(QStringLiteral("M"));
  }
}

// ---- Save -------------------------------------------------------------------------------

bool frmSec4_1A::Verifica_Renglon_Incompleto(int fila) {
  mshGrid->SetRow(fila);
  bool incompleto = false;
  for (int c = 2; c <= mshGrid->Cols() - 2; ++c) {
    if ((c == 2 || c == 3 || c == 14 || c == 15 || c == 16) && mshGrid->TextMatrix(fila, c).isEmpty()) {
      mshGrid->SetCol(c);
      Edicion->Color_Celda(QStringLiteral("FaltaDato"));
      incompleto = true;
    }
  }
  bool algunaMarca = false;
  for (int c = 4; c <= 12; ++c) algunaMarca = algunaMarca || !mshGrid->TextMatrix(fila, c).isEmpty();
  if (!algunaMarca) {
    for (int c = 4; c <= 12; ++c) {
      mshGrid->SetCol(c);
      Edicion->Color_Celda(QStringLiteral("FaltaDato"));
    }
    incompleto = true;
  }
  return incompleto;
}

bool frmSec4_1A::Verifica_Renglones_Incompletos() {
  bool alguno = false;
  for (int r = 2; r < mshGrid->Rows(); ++r) alguno = Verifica_Renglon_Incompleto(r) || alguno;
  return alguno;
}

bool frmSec4_1A::Verifica_Renglones_Repetidos() {
  auto clave = [this](int r) {
    return (mshGrid->TextMatrix(r, 2) + mshGrid->TextMatrix(r, 3) + mshGrid->TextMatrix(r, 16)).toUpper();
  };
  bool repetido = false;
  for (int i = 2; i < mshGrid->Rows(); ++i)
    for (int j = 2; j < mshGrid->Rows(); ++j) {
      if (i == j || clave(i) != clave(j)) continue;
      repetido = true;
      mshGrid->SetRow(i);
      mshGrid->SetTopRow(i);
      for (int c : {2, 3, 16}) {
        mshGrid->SetCol(c);
        Edicion->Color_Celda(QStringLiteral("Repetido"));
      }
    }
  return repetido;
}

bool frmSec4_1A::Guarda_Renglones_Residuos() {
  auto& g = core::G();
  const QString reporte = g.gsReporte[0];
  int fila = 2;
  try {
    // All rows or none: a failing row must not leave the table half written.
    db::Transaccion transaccion(g.gdbBase);
    QString actualiza = QStringLiteral(
        "UPDATE GEMAREPE SET gmrp_nrg_nomb = ?, gmrp_nrg_num = ?, gmrp_id_rp = ?, gmrp_otro_cvre = ?, ");
    QString columnas = QStringLiteral("gmrp_nrg_nomb, gmrp_nrg_num, gmrp_id_rp, gmrp_otro_cvre, ");
    for (const char* marca : kColumnasMarca) {
      actualiza += QLatin1String(marca) + QStringLiteral(" = ?, ");
      columnas += QLatin1String(marca) + QStringLiteral(", ");
    }
    actualiza += QStringLiteral(
        "gmrp_mezc = ?, gmrp_cagc = ?, gmrp_cagu = ?, gmrp_areas = ?, gmrp_mm = ?, gmrp_pm = ?, gmrp_naut = "
        "? "
        "WHERE gmrp_clve_sis = ? AND gmrp_clve = ?");
    columnas += QStringLiteral(
        "gmrp_mezc, gmrp_cagc, gmrp_cagu, gmrp_areas, gmrp_mm, gmrp_pm, gmrp_naut, "
        "gmrp_clve_sis, gmrp_clve");
    db::Statement update = g.gdbBase.Prepare(actualiza);
    db::Statement insert =
        g.gdbBase.Prepare(QStringLiteral("INSERT INTO GEMAREPE (") + columnas + QStringLiteral(") VALUES (") +
                          QString(QStringLiteral("?, ")).repeated(21) + QStringLiteral("?)"));
    for (fila = 2; fila < mshGrid->Rows(); ++fila) {
      if (Verifica_Renglon_Incompleto(fila)) continue;
      QStringList celdas;
      for (int c = 2; c <= 19; ++c) celdas << mshGrid->TextMatrix(fila, c);
      const ValoresResiduo v = Valores_Renglon(celdas);
      QVariantList valores{Nulo_Si_Vacio(v.nombre), Nulo_Si_Vacio(v.numero), Nulo_Si_Vacio(v.codigo),
                           Nulo_Si_Vacio(v.otro)};
      // An emptied cell empties its column: the reload must show what the user left.
      for (bool marca : v.marcas) valores << (marca ? QVariant(QStringLiteral("X")) : QVariant());
      valores << (v.mezcla ? QVariant(QStringLiteral("M")) : QVariant());
      QString unidad;
      if (v.cantidad)
        unidad =
            core::Busca_Valor(g.gdbBase, QStringLiteral("SELECT ctun_abre, ctun_clve FROM CATUNID"),
                              QStringLiteral("ctun_abre"), v.abreviaturaUnidad, QStringLiteral("ctun_clve"));
      valores << (v.cantidad ? QVariant(*v.cantidad) : QVariant()) << Nulo_Si_Vacio(unidad)
              << Nulo_Si_Vacio(v.areas) << Nulo_Si_Vacio(v.modalidades) << Nulo_Si_Vacio(v.plan)
              << Nulo_Si_Vacio(v.autorizacion);
      const int numero = int(core::Val(mshGrid->TextMatrix(fila, 1)));
      valores << reporte << numero;
      if (update.Execute(valores) == 0) insert.Execute(valores);
    }
    transaccion.Commit();
    return true;
  } catch (const std::exception& e) {
    core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                           core::Descripcion_Error(e) + QStringLiteral(". Renglón: ") +
                           mshGrid->TextMatrix(fila, 1));
    if (fila >= 2 && fila < mshGrid->Rows()) {
      mshGrid->SetRow(fila);
      mshGrid->SetTopRow(fila);
    }
    return false;
  }
}

void frmSec4_1A::Guarda_Datos_de_Grid() {
  // A quantity that does not read stops the save before anything is asked or deleted.
  if (!core::Revisa_Numeros_Grid(*mshGrid, 2, {14}, QStringLiteral("Verifique la información"))) return;
  if (Verifica_Renglones_Incompletos() &&
      ui::MsgBox(QStringLiteral("Datos faltantes en la BD") + kSalto +
                     QStringLiteral("Se eliminarán los renglones vacios."),
                 ui::vbYesNo | ui::vbInformation,
                 QStringLiteral("Informacijón incompleta. ¿Eliminar renglones?")) != ui::vbYes)
    return;
  if (Verifica_Renglones_Repetidos()) {
    ui::MsgBox(QStringLiteral("Renglones con datos repetidos.") + kSalto +
                   QStringLiteral("Verifique los renglones que han sido marcados."),
               ui::vbOKOnly | ui::vbCritical, QStringLiteral("Información duplicada."));
    return;
  }
  if (!Guarda_Renglones_Residuos()) {
    ui::MsgBox(
        QStringLiteral("Se detectaron problemas en las líneas del proceso de guardado, verifique la línea "
                       "marcada.") +
            kSalto + QStringLiteral("Verifique los renglones que han sido marcados."),
        ui::vbOKOnly | ui::vbCritical, QStringLiteral("Información duplicada."));
    return;
  }
  Configura_Grid();
  Llena_Forma();
  Edicion->Copia_Pega_Renglon(QStringLiteral("Limpiar"));
  for (const AvisoCriterio& aviso : Evalua_Criterios_Tabla421())
    ui::MsgBox(aviso.mensaje, ui::vbOKOnly | ui::vbInformation, aviso.titulo);
}

void Registra_Formas_Seccion4() {
  core::Registra_Una_Forma<frmSec4_1A>(QStringLiteral("frmSec4_1A"));
  Registra_Forma_Transferencias();
  Registra_Forma_Almacenes();
  Registra_Forma_Residuos_Almacen();
}

}  // namespace zqv::sec4
