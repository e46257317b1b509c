/*
 * Drives a table of substance events for one category and destination of a report: it lays out the
 * grid, loads and saves the rows, says how each column is edited, and checks criteria on what was
 * stored. Category and destination select both the rows and the number of columns, so
 * Llena_Eventos rebuilds the layout before reading. Cells are edited in place or through the
 * dialogs of Abre_Dialogo. Saving writes the grid's rows and reloads them, and the criteria are
 * evaluated against the database, not the grid.
 */
#include "sections/sec5/frmSec5_3.h"

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenadoEntero.h"
#include "dialogs/frmLista1.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec5/datos/CriteriosSeccion5.h"
#include "sections/sec5/frmSec5_3Pop2.h"
#include "sections/sec5/frmSec5_3Pop3.h"
#include "sections/sec5/frmSec5_3Pop5.h"
#include "sections/sec5/frmSec5_3Pop6.h"
#include "sections/sec5/frmSec5_3Pop7.h"

namespace zqv::sec5 {

namespace {

using ui::FlexGrid;

struct ColumnaSec5_3 {
  int ancho;
  const char* titulo;
};
// The array index is the grid column. Narrower layouts use only the first 10 or 13 entries, so a
// column that some layouts lack has to stay at the end.
const ColumnaSec5_3 kColumnasSec5_3[14] = {
    {285, ""},
    {2025, "Nombre del material que contiene la sustancia ZOLP"},
    {1350, "Nombre de la sustancia ZOLP"},
    {1350, "Clave o CAS Sustancia ZOLP"},
    {1155, "Cantidad"},
    {1155, "Unidad"},
    {1155, "Método de Estimación"},
    {585, "No. de Evento"},
    {1155, "Clave del Evento"},
    {1125, "Causa del Evento"},
    {1215, "Modalidad de manejo"},
    {2385,
     "Nombre y No. de autorización de empresa prestadora de servicios para manejo de residuos o aguas "
     "residuales"},
    {2385, "Domicilio, Estado y País a donde fueron transferidas las sustancias"},
    {1215, "Especificar tipo de transferencia"},
};

// Transfers to service providers: criterion 192 asks for their provider and address data.
bool Es_Destino_Prestador(const QString& destino) {
  static const QStringList kDestinos = {QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("K"),
                                        QStringLiteral("H"), QStringLiteral("J")};
  return kDestinos.contains(destino);
}

}  // namespace

frmSec5_3::frmSec5_3()
    : FormaEmiTrans(
          QStringLiteral("frmSec5_3"),
          QStringLiteral("5.3 EMISIONES O TRANSFERENCIAS DE SUSTANCIAS DERIVADAS DE ACCIDENTES, "
                         "CONTINGENCIAS, FUGAS O DERRAMES, INICIO DE OPERACIONES Y PAROS PROGRAMADOS. "),
          QStringLiteral("Esta tabla deberá ser llenada por los establecimientos que por consecuencia de "
                         "accidentes, contingencias, fugas o derrames dentro del establecimiento emitieron "
                         "o transfirieron sustancias. Esta información deberá de ser reportada por cada "
                         "evento que se haya tenido, (incluye combustión a cielo abierto)."),
          1) {}

frmSec5_3::~frmSec5_3() = default;

void frmSec5_3::Descarga_Dialogos() {
  // A dialog added to Abre_Dialogo has to be added to this list too, or it is not released with
  // the others.
  Libera_Dialogos(frmMetodos_, frmPop2_, frmPop3_, frmPop5_, frmPop6_, frmPop7_);
}

// ----------------------------------------------------------------------------- layout and rows

void frmSec5_3::Formato_Grid() {
  // Category 0 stops at the cause of the event, index 9. Other categories add handling, provider
  // and address, indexes 10 to 12, and destination J adds the kind of transfer at 13.
  int columnas = Indice_Categoria_Actual() == 0 ? 10 : 13;
  if (columnas == 13 && destino_ == QLatin1String("J")) columnas = 14;
  Reinicia_Grid(columnas);
  FlexGrid& g = *mshGrid;
  for (int c = 0; c < columnas; ++c) {
    g.SetTextMatrix(0, c, QString::fromUtf8(kColumnasSec5_3[c].titulo));
    g.SetColWidth(c, kColumnasSec5_3[c].ancho);
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
  }
  g.SetRowHeight(0, 3 * cboCATUNID->Height());
}

std::vector<Renglon53> frmSec5_3::Renglones() const { return Textos_Renglones(); }

void frmSec5_3::Llena_Eventos() {
  // Stays in force until the method returns, early returns included.
  const core::LlenadoEntero llenado(*this);
  // Runs before the early returns, so a missing destination or an empty result leaves a freshly
  // laid out grid instead of the previous rows.
  Formato_Grid();
  core::Globales& gl = core::G();
  if (destino_.isEmpty()) return;
  const auto renglones = Lee_Eventos(gl.gdbBase, gl.gsReporte[0], categoria_, destino_);
  if (renglones.empty()) return;
  FlexGrid& g = *mshGrid;
  Carga_Renglones(renglones.size(), [&](size_t i, int fila) {
    // Column 0 is skipped, and the loop stops at the current layout's width, so fields beyond it
    // are not shown.
    for (int c = 1; c < g.Cols(); ++c) g.SetTextMatrix(fila, c, core::Celda(renglones[i], c));
  });
  Enciende_Categorias(false);
}

void frmSec5_3::Cancela_Cambios() {
  Llena_Eventos();
  // Repeated because Llena_Eventos returns before its own call when there are no rows.
  Enciende_Categorias(false);
}

// ----------------------------------------------------------------------------- editing

EditorColumna frmSec5_3::Editor_De_Columna(int col) const {
  // The event number shares the quantity editor; Ajusta_Cantidad and Regla_Cantidad tell the two
  // columns apart. A column answered with kDialogo needs its own case in Abre_Dialogo, and an
  // unlisted one gets an empty editor.
  switch (col) {
    case kCol53Material:
      return {EditorColumna::kTexto, kLargoMaterial53};
    case kCol53OtraTransferencia:
      return {EditorColumna::kTexto, kLargoOtraTransferencia53};
    case kCol53Nombre:
      return {EditorColumna::kNombre};
    case kCol53Cas:
      return {EditorColumna::kCas};
    case kCol53Cantidad:
      return {EditorColumna::kCantidad, kLargoCantidad53};
    case kCol53NumeroEvento:
      return {EditorColumna::kCantidad, kLargoNumeroEvento53};
    case kCol53Unidad:
      return {EditorColumna::kUnidad};
    case kCol53Metodo:
    case kCol53ClaveEvento:
    case kCol53CausaEvento:
    case kCol53Modalidad:
    case kCol53Proveedor:
    case kCol53Domicilio:
      return {EditorColumna::kDialogo};
    default:
      return {};
  }
}

QString frmSec5_3::Ajusta_Cantidad(int col, const QString& texto) const {
  return col == kCol53NumeroEvento ? Numero_Evento53(texto) : texto;
}

core::ReglaNumero frmSec5_3::Regla_Cantidad(int col) const {
  core::ReglaNumero regla;
  // The number of events is a count of two figures, as its box and the report carry it.
  if (col == kCol53NumeroEvento) {
    regla.entero = true;
    regla.maximo = 99;
    regla.nombre = QStringLiteral("El número de eventos");
  }
  return regla;
}

// The key that opened the cell is passed on to the dialog through Teclea_Apertura. The result is
// false when no dialog opens, and also for the method list, which does its own marking of the row.
bool frmSec5_3::Abre_Dialogo(int col, int tecla) {
  // The dialogs receive the cell as it stands, blanks included.
  const QString texto = mshGrid->Text();
  switch (col) {
    case kCol53Metodo:
      // The list marks the row itself once a method is chosen.
      dialogos::Abre_Dialogo_Lista(*this, frmMetodos_, texto).Teclea_Apertura(tecla);
      return false;
    case kCol53ClaveEvento:
      dialogos::Abre_Dialogo_Lista(*this, frmPop2_, texto).Teclea_Apertura(tecla);
      return true;
    case kCol53CausaEvento:
      dialogos::Abre_Dialogo_Lista(*this, frmPop3_, texto).Teclea_Apertura(tecla);
      return true;
    case kCol53Modalidad:
      // Discharges to the sewer have no management method.
      if (destino_ == QLatin1String("I")) return false;
      dialogos::Abre_Dialogo_Lista(*this, frmPop5_, texto).Teclea_Apertura(tecla);
      return true;
    case kCol53Proveedor:
      dialogos::Abre_Dialogo_Lista(*this, frmPop6_, texto).Teclea_Apertura(tecla);
      return true;
    case kCol53Domicilio:
      dialogos::Abre_Dialogo_Lista(*this, frmPop7_, texto).Teclea_Apertura(tecla);
      return true;
    default:
      return false;
  }
}

std::vector<int> frmSec5_3::Celdas_Requeridas_Vacias(int fila) const {
  return Celdas_Vacias53(Textos_Renglon(fila), categoria_, destino_);
}

// Material and CAS identify a row; option 9 adds the last column of the layout in use. That is
// index 12, the address, with 13 columns, and index 13, the kind of transfer, with 14.
std::vector<int> frmSec5_3::Columnas_Llave() const {
  std::vector<int> columnas = {kCol53Material, kCol53Cas};
  // Sewer, recycling or reuse (option 9 of each transfer category) tell rows apart by address.
  if (optTipoEmiTra[9]->Value()) columnas.push_back(mshGrid->Cols() - 1);
  return columnas;
}

// ----------------------------------------------------------------------------- save

void frmSec5_3::Guarda_Tabla() {
  // The rows are stored under their destination: without one chosen they have nowhere to go, and
  // the save stops with the rows as they are instead of dropping them.
  if (destino_.isEmpty() && Hay_Cambios()) {
    ui::MsgBox(QStringLiteral("Elija el tipo de destino de los renglones antes de guardarlos."), ui::vbInformation,
               QStringLiteral("Verifique información"));
    return;
  }
  if (!Confirma_Guardado()) return;
  Guarda_Con_Criterios(
      [this] {
        core::Globales& gl = core::G();
        // Without a destination this point is reached only when there were no pending changes, so
        // skipping the write loses nothing.
        if (!destino_.isEmpty())
          Guarda_Eventos(gl.gdbBase, gl.gsReporte[0], categoria_, destino_, Renglones());
        Habilita_Otra_Categoria();
        Llena_Eventos();
        return true;
      },
      [this] { Evalua_Criterios(); });
}

// Criterion 189 needs a destination, 192 one of the provider destinations F, G, H, J or K, and 194
// runs regardless. They work from the database and the report key, so they see stored rows and
// have to run after the save.
void frmSec5_3::Evalua_Criterios() {
  core::Globales& gl = core::G();
  db::Database& base = gl.gdbBase;
  const QString clave = gl.gsReporte[0];
  if (!destino_.isEmpty()) {
    // An empty list means 189 is met; otherwise the names found are worked into its message.
    const QStringList nombres = Duplicados_Suelo_Transferencia53(base, clave);
    Muestra_Criterio(
        Aplica_Resultado_Criterio(189, nombres.isEmpty(),
                                  [&](const QString& m) { return Mensaje_Criterio189(m, nombres); }),
        QStringLiteral("Verificar que no haya duplicidad"));
  }
  if (Es_Destino_Prestador(destino_))
    Muestra_Criterio(Aplica_Resultado_Criterio(192, Proveedores_Incompletos53(base, clave) == 0),
                     QStringLiteral("Verificar datos de empresa prestadora de servicios"));
  Muestra_Criterio(Aviso_Criterio194(base, clave), QStringLiteral("Atenciòn"));
}

}  // namespace zqv::sec5
