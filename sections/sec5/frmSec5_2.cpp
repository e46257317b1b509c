/*
 * Shows, edits and saves the emissions and transfers of one category and destination, which
 * mshGrid holds as text between loading and saving. Carga_Destino fills the grid from the stored
 * rows or, when there are none, from hazardous-waste proposals. While editing, Editor_De_Columna
 * picks the kind of editor for a column and Abre_Dialogo opens the dialogues. Guarda_Tabla writes
 * the rows, rebuilds the grid from the database and then judges the criteria, which read the
 * database and so see what was just saved. categoria_ and destino_ steer loading, required cells
 * and saving alike.
 */
#include "sections/sec5/frmSec5_2.h"

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "dialogs/frmListaMulti1.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec5/datos/Criterio184.h"
#include "sections/sec5/datos/CriteriosSeccion5.h"
#include "sections/sec5/datos/CriteriosTabla52.h"
#include "sections/sec5/frmSec5_2Pop2.h"
#include "sections/sec5/frmSec5_2Pop3.h"
#include "sections/sec5/frmSec5_2Pop4.h"
#include "sections/sec5/frmSec5_2Pop6.h"

namespace zqv::sec5 {

namespace {

using ui::FlexGrid;

const QString kIdentificacion = QStringLiteral("Identificación de sustancias listadas");
const QString kEmpresa = QStringLiteral(
    "Datos de empresa prestadora de servicios para manejo de residuos y aguas residuales, donde fueron "
    "transferidas las sustancias");

struct ColumnaSec5_2 {
  int ancho;  // 0 keeps the grid's default
  QString titulo1;
};
// The index is the grid column and the text goes into the second header row. Formato_Grid reads as
// many entries as the grid has columns, so the table must cover the widest layout, the 12 columns
// of destination "J"; "Especificar transferencia" at index 11 appears just there.
const ColumnaSec5_2 kColumnasSec5_2[12] = {
    {285, QString()},
    {1800, QStringLiteral("Nombre del material que contiene la sustancia ZOLP")},
    {1425, QStringLiteral("Nombre de la sustancia ZOLP")},
    {1000, QStringLiteral("Clave o no. CAS Sustancia ZOLP")},
    {1000, QStringLiteral("Área de generación")},
    {1305, QStringLiteral("Cantidad")},
    {1000, QStringLiteral("Unidad")},
    {1305, QStringLiteral("Método de Estimación")},
    {1425, QStringLiteral("Nombre y número de autorización")},
    {0, QStringLiteral("Modalidad de manejo")},
    {1305, QStringLiteral("Domicilio, Estado y País")},
    {1150, QStringLiteral("Especificar transferencia")},
};

}  // namespace

frmSec5_2::frmSec5_2()
    : FormaEmiTrans(
          QStringLiteral("frmSec5_2"), QStringLiteral("5.2 EMISIONES Y TRANSFERENCIA DE SUSTANCIAS ZOLP"),
          QStringLiteral("Esta Tabla deberá ser llenada por aquellos establecimientos que como consecuencia "
                         "de su actividad normal generaron emisiones a cualquier medio (aire, agua o suelo) "
                         "y/o transfirieron sustancias en descargas de agua y en residuos en el año "
                         "anterior."),
          2) {}

frmSec5_2::~frmSec5_2() = default;

// Releases the five dialogue members that Abre_Dialogo opens; a further dialogue has to be added
// to this list as well.
void frmSec5_2::Descarga_Dialogos() { Libera_Dialogos(frmAreas_, frmPop2_, frmPop3_, frmPop4_, frmPop6_); }

// ----------------------------------------------------------------------------- layout and rows

void frmSec5_2::Formato_Grid() {
  // Category 0 ends at the estimation method, columns 0 to 7; the others add the service company,
  // up to column 10. Destination "J" is tested last and overrides both with 12.
  const int categoria = Indice_Categoria_Actual();
  int columnas = categoria == 0 ? 8 : 11;
  if (destino_ == QLatin1String("J")) columnas = 12;
  Reinicia_Grid(columnas);
  FlexGrid& g = *mshGrid;
  // A negative index would have no title of its own, so it borrows that of category 0, although
  // the column count above treats it like the other categories.
  const QString cantidad = Titulo_Cantidad(std::max(categoria, 0));
  for (int c = 0; c < columnas; ++c) {
    QString titulo0;
    if (c >= 1 && c <= 3) titulo0 = kIdentificacion;
    if (c == 5 || c == 6) titulo0 = cantidad;
    if (c == 7) titulo0 = QStringLiteral("Emisión o transferencia anual");
    if (c >= 8 && c <= 10) titulo0 = kEmpresa;
    g.SetTextMatrix(0, c, titulo0);
    g.SetTextMatrix(1, c, kColumnasSec5_2[c].titulo1);
    if (kColumnasSec5_2[c].ancho > 0) g.SetColWidth(c, kColumnasSec5_2[c].ancho);
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
  }
  // Free merging joins neighbouring cells of row 0 that hold the same text: columns 1 to 3, 5 and
  // 6, and 8 to 10 each show one wide heading. The texts must therefore stay identical within a
  // group.
  g.SetMergeCells(FlexGrid::flexMergeFree);
  g.SetMergeRow(0, true);
  g.SetRowHeight(0, 2 * cboCATUNID->Height());
  // The second header row holds the long column names, wrapped over three lines.
  g.SetRowHeight(1, 3 * cboCATUNID->Height());
}

std::vector<Renglon52> frmSec5_2::Renglones() const { return Textos_Renglones(); }

// Formats the grid before reading, so a category and destination without stored rows ends up as an
// empty grid with the right columns. Enciende_Categorias(true) is reached only when rows were
// found.
void frmSec5_2::Llena_Emisiones_Transferencias() {
  const core::LlenadoEntero llenado(*this);
  Formato_Grid();
  core::Globales& gl = core::G();
  const auto renglones = Lee_Emisiones_Transferencias(gl.gdbBase, gl.gsReporte[0], categoria_, destino_);
  if (renglones.empty()) return;
  FlexGrid& g = *mshGrid;
  // Copies as many fields as the grid has columns, so the layout chosen by Formato_Grid decides
  // which fields of a row are shown.
  Carga_Renglones(renglones.size(), [&](size_t i, int fila) {
    for (int c = 1; c < g.Cols(); ++c) g.SetTextMatrix(fila, c, core::Celda(renglones[i], c));
  });
  Enciende_Categorias(true);
}

// Proposes rows from the hazardous waste with just the material, CAS and name filled in; quantity,
// unit, method and the rest stay blank for the user. Nothing is stored here: a proposal reaches
// the database only through a save.
void frmSec5_2::Precarga_Residuos_Peligrosos() {
  const core::LlenadoEntero llenado(*this);
  Formato_Grid();
  core::Globales& gl = core::G();
  if (!Hay_Residuos_Peligrosos(gl.gdbBase, gl.gsReporte[0])) return;
  const auto renglones = Propuestas_Residuos_Peligrosos(gl.gdbBase, gl.gsReporte[0], categoria_, destino_);
  FlexGrid& g = *mshGrid;
  Carga_Renglones(renglones.size(), [&](size_t i, int fila) {
    for (int c : {kCol52Material, kCol52Cas, kCol52Nombre})
      g.SetTextMatrix(fila, c, core::Celda(renglones[i], c));
  });
  Enciende_Categorias(false);
}

// One stored row is enough to rule out the proposals, so the two are not mixed. For a destination
// without proposals and without rows neither filler runs and the grid is left as it stands, so a
// caller that wants it reset must call Formato_Grid first, as Guarda_Tabla does.
void frmSec5_2::Carga_Destino() {
  core::Globales& gl = core::G();
  if (Cuenta_Emisiones_Transferencias(gl.gdbBase, gl.gsReporte[0], categoria_, destino_) > 0)
    Llena_Emisiones_Transferencias();
  else if (!Es_Destino_Sin_Precarga(destino_))
    Precarga_Residuos_Peligrosos();
}

void frmSec5_2::Guarda_Emisiones_Transferencias() {
  // Checks each row for missing cells before the write; the outcome does not hold the write back.
  for (int f = primerRenglon_; f < mshGrid->Rows(); ++f) Verifica_Renglon_Incompleto(f);
  core::Globales& gl = core::G();
  // The namespace is needed because this method has the same name as the free function and would
  // hide it.
  sec5::Guarda_Emisiones_Transferencias(gl.gdbBase, gl.gsReporte[0], categoria_, destino_, Renglones());
}

// Rereads the stored rows directly instead of going through Carga_Destino, so cancelling brings
// back no proposals. The second call must come last, since the filler may have called
// Enciende_Categorias(true).
void frmSec5_2::Cancela_Cambios() {
  Llena_Emisiones_Transferencias();
  Enciende_Categorias(false);
}

// ----------------------------------------------------------------------------- editing

EditorColumna frmSec5_2::Editor_De_Columna(int col) const {
  // A column given kDialogo here also needs its own case in Abre_Dialogo, which otherwise opens
  // nothing.
  switch (col) {
    case kCol52Material:
      return {EditorColumna::kTexto, 35};
    case kCol52OtraTransferencia:
      return {EditorColumna::kTexto, 60};
    case kCol52Nombre:
      return {EditorColumna::kNombre};
    case kCol52Cas:
      return {EditorColumna::kCas};
    case kCol52Cantidad:
      return {EditorColumna::kCantidad};
    case kCol52Unidad:
      return {EditorColumna::kUnidad};
    case kCol52Area:
    case kCol52Metodo:
    case kCol52Proveedor:
    case kCol52Modalidad:
    case kCol52Domicilio:
      return {EditorColumna::kDialogo};
    default:
      return {};
  }
}

// Opens the dialogue for the column and then passes on the key that opened it. The result is true
// for the four dialogues that receive the cell's text, and false for the area list and wherever
// nothing opens.
bool frmSec5_2::Abre_Dialogo(int col, int tecla) {
  FlexGrid& g = *mshGrid;
  const QString texto = g.Text().trimmed();
  switch (col) {
    case kCol52Area:
      dialogos::Abre_Dialogo_Lista(*this, frmAreas_);
      // Showing the list focuses its window; the ticks are made in the list.
      if (frmAreas_->Abierto()) frmAreas_->List1->SetFocus();
      frmAreas_->Teclea_Apertura(tecla);
      return false;
    case kCol52Metodo:
      Ajusta_Dialogo_A_Ventana(dialogos::Abre_Dialogo_Lista(*this, frmPop2_, texto));
      frmPop2_->Teclea_Apertura(tecla);
      return true;
    case kCol52Proveedor:
      Ajusta_Dialogo_A_Ventana(dialogos::Abre_Dialogo_Lista(*this, frmPop3_, texto));
      frmPop3_->Teclea_Apertura(tecla);
      return true;
    case kCol52Modalidad:
      // Discharges to the sewer have no management modality.
      if (destino_ == QLatin1String("I")) return false;
      Ajusta_Dialogo_A_Ventana(dialogos::Abre_Dialogo_Lista(*this, frmPop4_, texto));
      frmPop4_->Teclea_Apertura(tecla);
      return true;
    case kCol52Domicilio:
      Ajusta_Dialogo_A_Ventana(dialogos::Abre_Dialogo_Lista(*this, frmPop6_, texto));
      frmPop6_->Teclea_Apertura(tecla);
      return true;
    default:
      return false;
  }
}

std::vector<int> frmSec5_2::Celdas_Requeridas_Vacias(int fila) const {
  return Celdas_Vacias52(Textos_Renglon(fila), categoria_, destino_);
}

// The columns that identify a row when looking for duplicates: material and CAS, plus the last
// column under option 9. With 11 columns that is 11 - 1 = 10, the address, so the result depends
// on the layout Formato_Grid last set.
std::vector<int> frmSec5_2::Columnas_Llave() const {
  std::vector<int> columnas = {kCol52Material, kCol52Cas};
  // Sewer, recycling or reuse (option 9 of each transfer category) tell rows apart by address.
  if (optTipoEmiTra[9]->Value()) columnas.push_back(mshGrid->Cols() - 1);
  return columnas;
}

// ----------------------------------------------------------------------------- save

void frmSec5_2::Guarda_Tabla() {
  core::Globales& gl = core::G();
  // Done ahead of the criteria because 166 and 184 are judged with gsActividad.
  core::Carga_Actividad_Establecimiento(gl.gsReporte[1].trimmed());
  if (!Confirma_Guardado()) return;
  Guarda_Con_Criterios(
      [this] {
        // The rows are read from the grid itself, so they must be written before Formato_Grid
        // resets it. Carga_Destino then shows what the database holds, or fresh proposals if no
        // row was stored.
        Guarda_Emisiones_Transferencias();
        Formato_Grid();
        if (!destino_.isEmpty()) Carga_Destino();
        Habilita_Otra_Categoria();
        return true;
      },
      [this] { Evalua_Criterios(); });
}

// Judges the whole report by its key, not just the rows on screen. Each criterion yields a pass or
// fail that Aplica_Resultado_Criterio takes with the criterion's number, and Muestra_Criterio
// shows the outcome under a title. 166 and 184 also depend on the activity.
void frmSec5_2::Evalua_Criterios() {
  core::Globales& gl = core::G();
  db::Database& base = gl.gdbBase;
  const QString clave = gl.gsReporte[0];

  const Resultado166 r166 = Evalua_Criterio_166(base, clave, gl.gsActividad);
  // With activity "ZZ" criterion 166 is entered as not applicable and the result computed above
  // goes unused.
  if (gl.gsActividad == QLatin1String("ZZ"))
    Registra_No_Aplicable(166);
  else
    Muestra_Criterio(Aplica_Resultado_Criterio(
                         166, r166.cumple(), [&](const QString& m) { return Mensaje_Criterio_166(r166, m); }),
                     QStringLiteral("Verificar las siguientes sustancias ZOLP"));

  static const QStringList kDestinosGestion = {QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("K"),
                                               QStringLiteral("H"), QStringLiteral("J")};
  // Criteria 176, 178 and 179 share one evaluation and are judged only when the destination on
  // screen is in the list. Each passes at a count of zero: a single transfer without a provider
  // gives sinProveedor = 1 and fails 178.
  if (kDestinosGestion.contains(destino_)) {
    const Resultado176 r = Evalua_Criterios_Transferencias(base, clave);
    Muestra_Criterio(Aplica_Resultado_Criterio(176, r.sinReferencia == 0),
                     QStringLiteral("Verificar datos de factores de emisión"));
    Muestra_Criterio(Aplica_Resultado_Criterio(178, r.sinProveedor == 0),
                     QStringLiteral("Verificar datos de empresa prestadora de servicios"));
    Muestra_Criterio(
        Aplica_Resultado_Criterio(179, r.sinModalidad == 0),
        QStringLiteral("Verificar la modalidad de manejo de los Residuos Peligrosos y aguas residuales"));
  }
  if (!destino_.isEmpty()) {
    const QStringList repetidos = Evalua_Criterio_180(base, clave);
    Muestra_Criterio(
        Aplica_Resultado_Criterio(180, repetidos.isEmpty(),
                                  [&](const QString& m) { return Mensaje_Criterio_180(repetidos, m); }),
        QStringLiteral("Verificar que no haya duplicidad"));
  }
  Muestra_Criterio(
      Aplica_Resultado_Criterio(182, Evalua_Criterio_182(base, clave) == 0),
      QStringLiteral("Verificar cantidad de emisiones y/o transferencias de una sustancia ZOLP"));

  // The same evaluation the delivery runs before sending the report.
  Muestra_Criterio(Registra_Criterio_184(Evalua_Criterio_184(base, clave, gl.gsActividad)),
                   QStringLiteral("Emisiones que rebasan rangos             "));

  // From the end of the hazardous-waste scan on, a failing step is reported the program's way
  // and the save goes on with the next one.
  const QString origen = QStringLiteral("frmSec5_2 cmdGuardar_Click");
  // Without hazardous waste in the report 188 and 186 are neither evaluated nor registered by this
  // save.
  if (Hay_Residuos_Peligrosos(base, clave)) {
    const QString tituloResiduos = QStringLiteral("Reportar en tabla 5.2, residuos peligoroso de tabla 4.1");
    // Evaluated outside the wrapper, so Atiende_Error_Sistema covers only the registering and
    // showing of 188. For 186 and 211 the evaluation itself is covered too.
    const Resultado188 r188 = Evalua_Criterio_188(base, clave);
    ui::Atiende_Error_Sistema(origen, [&] {
      Muestra_Criterio(
          Aplica_Resultado_Criterio(188, r188.fallas == 0,
                                    [&](const QString& m) { return Mensaje_Criterio_188(r188, m); }),
          tituloResiduos);
    });
    // Has a wrapper of its own so that a failure while handling 188 does not keep 186 from being
    // judged.
    ui::Atiende_Error_Sistema(origen, [&] {
      const Resultado186 r186 = Evalua_Criterio_186(base, clave);
      // When registra() is false nothing is registered or shown for 186, which differs from a
      // pass.
      if (r186.registra())
        Muestra_Criterio(
            Aplica_Resultado_Criterio(186, r186.cumple(),
                                      [&](const QString& m) { return Mensaje_Criterio_186(r186, m); }),
            tituloResiduos);
    });
  }
  // Dioxins and furans to air are judged whether or not the report generates hazardous waste.
  ui::Atiende_Error_Sistema(origen, [&] {
    Muestra_Criterio(Aplica_Resultado_Criterio(211, Evalua_Criterio_211(base, clave).cumple()),
                     QStringLiteral("Verificar emisión anual de dioxinas y/o furanos"));
  });
}

}  // namespace zqv::sec5
