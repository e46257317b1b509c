/*
 * Supplies one list dialog with the catalogue that fits the calling form, the grid column and, in
 * places, the current row. Carga_Catalogo turns these into a query, the keys that need a typed
 * text and the caption for that text, and hands the query to the inherited Llena. Lists that
 * depend on the row or the pollutant type are renewed on display by Despliega and
 * Refresca_Al_Desplegar. After a choice, Escribe_Eleccion fills the cell and, for discharges, its
 * neighbours, while Avanza moves the cursor by the caller's own rule. The current grid cell is
 * read throughout, so it must already be the one being edited.
 */
#include "dialogs/frmLista1.h"

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"

namespace zqv::dialogos {

namespace {

// Needs one bound value, the report key, and yields only that report's processes marked as
// emitting to air.
const QString kProcesosAire = QStringLiteral(
    "SELECT depro_subn, depro_nomb FROM DESCPRO WHERE depro_clve_sis = ? AND depro_aire = 'SI'");
const QString kMetodosEstimacion = QStringLiteral("SELECT * FROM CATMES");
// Comma-separated keys that ask for a typed text; they are shared by the branches that list
// estimation methods.
const QString kClavesMetodo = QStringLiteral("FE,FE-AP42,FE-IPCC,FE-NPI,FE-GFB,FE-WRAP,FE-WRI/WBCSD,MM,OM");
const QString kTituloMetodo = QStringLiteral("Especifique método, versión y factor con unidades");
const QString kTituloDestino = QStringLiteral("Otro destino de la descarga");
const QString kUnidadesPotencia = QStringLiteral(
    "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'potencia' OR ctun_tipo = 'unidad'");

}  // namespace

frmLista1::frmLista1(OrigenLista& origen) : ListaSencilla(QStringLiteral("frmLista1"), origen) {}

bool frmLista1::Es_Unidad_Equipo() const {
  return sFormaOrigen == QLatin1String("frmSec2_11") && origen_.Grid().Col() == 8;
}

// Builds the mark that tells loaded lists apart: column 4 with type "OT" gives "4/OT".
QString frmLista1::Lista_Para() const {
  return QString::number(origen_.Grid().Col()) + QLatin1Char('/') + origen_.Tipo_Contaminante();
}

void frmLista1::Despliega() {
  // Moving from column 4 to column 1 changes the mark from "4/..." to "1/..." and forces a reload.
  // The "other" keys are cleared too, because the process branch sets none and would otherwise
  // keep the method keys. The reload comes before the inherited display, which then works on the
  // right list.
  if (sFormaOrigen == QLatin1String("frmSec2_3temp") && listaCargada_ != Lista_Para()) {
    List1->Clear();
    sClavesOtro.clear();
    Carga_Catalogo();
  }
  ListaSencilla::Despliega();
}

void frmLista1::Carga_Catalogo() {
  // Recorded before any branch is taken, so a column without a list also counts as loaded and is
  // not tried again at each display.
  listaCargada_ = Lista_Para();
  const int col = origen_.Grid().Col();
  const QString& f = sFormaOrigen;
  QString sql;
  QVariantList valores;
  QString titulo;
  if (f == QLatin1String("frmsec1_4")) {
    sql = QStringLiteral(
        "SELECT ctce_id, ctce_desc FROM CATENEREL WHERE ctce_te = 'CF' AND ctce_id NOT IN ('EE')");
    sClavesOtro = QStringLiteral("RO,BIOS1,BIOL,RC1,RC2,ALT1,ALT2,ALT3,ALT5");
    titulo = QStringLiteral("Especifique composición");
  } else if (f == QLatin1String("frmSec2_12")) {
    sql = kProcesosAire;
    valores = {core::Clave_Reporte()};
  } else if (f == QLatin1String("frmSec2_3temp")) {
    const bool otros = origen_.Tipo_Contaminante() == QLatin1String("OT");
    // Processes stand in column 1, or in column 2 for type "OT". Column 4 has a list only for the
    // other types, so column 4 with "OT" ends without a query; column 5 is served whatever the
    // type.
    if ((col == 1 && !otros) || (col == 2 && otros)) {
      sql = kProcesosAire;
      valores = {core::Clave_Reporte()};
    } else if (col == 4 && !otros) {
      sql = kMetodosEstimacion;
      sClavesOtro = kClavesMetodo;
      titulo = kTituloMetodo;
    } else if (col == 5) {
      sql = QStringLiteral("SELECT ctme_clave, ctme_descripcion FROM CATMES");
      sClavesOtro = QStringLiteral("FE,MM,OM");
      titulo = QStringLiteral("Especifique el método, módelo o factor");
    }
  } else if (f == QLatin1String("frmSec5_3")) {
    sql = kMetodosEstimacion;
    sClavesOtro = kClavesMetodo;
    titulo = kTituloMetodo;
  } else if (f == QLatin1String("frmsec3_21")) {
    sql = QStringLiteral("SELECT ctda_clve, ctda_desc FROM CATDEST WHERE ctda_emitrans = 'T'");
    sClavesOtro = QStringLiteral("O");
    titulo = kTituloDestino;
    List1->SetTag(origen_.Tipo_Descarga());
  } else if (f == QLatin1String("frmSec4_3_Fix")) {
    if (col == 2) {
      // Category and type are joined into one text, since the list takes a key and a single
      // description.
      sql = QStringLiteral("SELECT ctdres_clave, ctdres_categoria || ' ' || ctdres_tipo FROM CATIDRES");
      sClavesOtro = QStringLiteral("O,B3,L7,O4,SO4,SO6");
      titulo = QStringLiteral("Especificar el residuo");
    } else if (col == 9) {
      sql = QStringLiteral("CATTTRA");
    } else if (col == 12) {
      sql = QStringLiteral(
          "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa' OR ctun_tipo = 'volúmen'");
    }
  } else if (f == QLatin1String("frmSec2_11")) {
    if (col == 3) {
      sql = QStringLiteral("SELECT depro_subn, depro_nomb FROM DESCPRO WHERE depro_clve_sis = ?");
      valores = {core::Clave_Reporte()};
    } else if (col == 8) {
      // The unit is blanked as its list loads. Lista_Unidades chooses and fills the list from the
      // row's equipment, hence the return before the common fill below.
      origen_.Grid().SetText(QStringLiteral(" "));
      Lista_Unidades(true);
      return;
    } else if (col == 9) {
      sql = QStringLiteral("CATTIQUE");
      sClavesOtro = QStringLiteral("340");
      titulo = QStringLiteral("Otro quemador (especifique):");
    } else if (col == 10) {
      sql = QStringLiteral("SELECT ctce_id, ctce_desc FROM CATENEREL WHERE ctce_te = 'CF'");
      sClavesOtro = QStringLiteral("RO");
      titulo = QStringLiteral("Otros Combustibles (especifíque):");
    }
  }
  // A form or column without a branch leaves the list and the caption as they were.
  if (sql.isEmpty()) return;
  Label1->SetCaption(titulo);
  Llena(sql, valores);
}

// Explains an empty list by the step the user still has to do elsewhere. The form and column tests
// repeat those of Carga_Catalogo, so a column moved there must be moved here too.
QString frmLista1::Motivo_Lista_Vacia() const {
  const int col = origen_.Grid().Col();
  const QString& f = sFormaOrigen;
  const bool otros = origen_.Tipo_Contaminante() == QLatin1String("OT");
  if (f == QLatin1String("frmSec2_12") ||
      (f == QLatin1String("frmSec2_3temp") && ((col == 1 && !otros) || (col == 2 && otros))))
    return QStringLiteral("Marque en el diagrama 1.1 los procesos con emisión a la atmósfera (Ai)");
  if (f == QLatin1String("frmSec2_11") && col == 3)
    return QStringLiteral("Dibuje primero los procesos en el diagrama 1.1");
  if (f == QLatin1String("frmSec2_11") && col == 8) return QStringLiteral("Elija primero el equipo");
  return ListaSencilla::Motivo_Lista_Vacia();
}

// Fills the units that suit the equipment in column 2 of the current row. No catalogue row, or a
// capacity of "otra", gives power and plain units; "energia" gives power units only; another value
// leaves the list empty. On loading, the "Otra" key and its caption are set only with the wider
// list, while on a refresh they are set at once.
void frmLista1::Lista_Unidades(bool alCargar) {
  List1->Clear();
  const QString titulo = QStringLiteral("Otra únidad de medida:");
  if (!alCargar) {
    sClavesOtro = QStringLiteral("Otra");
    Label1->SetCaption(titulo);
  }
  // The cell is looked up whole, so for "326:Horno" the text after the key is part of the search.
  const QString equipo = origen_.Grid().TextMatrix(origen_.Grid().Row(), 2);
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT cteg_capeq FROM CATEQGEN WHERE cteg_clve = ? GROUP BY cteg_capeq"), {equipo},
      db::dbOpenSnapshot);
  // Taken while the recordset is open, because both the branch below and the field read depend on
  // it. Grouping removes repeated capacities, and only the first one left is used.
  const bool hay = !rs.Eof();
  const QString capacidad = hay ? core::Texto_Campo(rs.Fields(0).Value()) : QString();
  rs.Close();
  if (!hay || capacidad == QLatin1String("otra")) {
    if (alCargar) {
      sClavesOtro = QStringLiteral("Otra");
      Label1->SetCaption(titulo);
    }
    Llena(kUnidadesPotencia);
  } else if (capacidad == QLatin1String("energia")) {
    Llena(QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'potencia'"));
  }
}

// Offers the destinations for the row's discharge type: "E" leaves out AL, DR, RI and VE, while
// another type leaves out CR, RA and RV. The query runs again only when the type differs from the
// one in the list's tag; key and caption are set each time.
void frmLista1::Lista_Destinos() {
  sClavesOtro = QStringLiteral("O");
  const QString tipo = origen_.Tipo_Descarga();
  if (List1->Tag() != tipo) {
    const QString sql =
        tipo == QLatin1String("E")
            ? QStringLiteral(
                  "SELECT ctda_clve, ctda_desc FROM CATDEST WHERE ctda_clve <> 'AL' AND ctda_clve <> "
                  "'DR' AND ctda_clve <> 'RI' AND ctda_clve <> 'VE' AND ctda_emitrans = 'T'")
            : QStringLiteral(
                  "SELECT ctda_clve, ctda_desc FROM CATDEST WHERE ctda_clve <> 'CR' AND ctda_clve <> "
                  "'RA' AND ctda_clve <> 'RV' AND ctda_emitrans = 'T'");
    List1->Clear();
    Llena(sql);
    List1->SetTag(tipo);
  }
  Label1->SetCaption(kTituloDestino);
}

// These two lists depend on other cells of the row, so they are checked at each display; the
// remaining callers keep what was loaded.
void frmLista1::Refresca_Al_Desplegar() {
  if (sFormaOrigen == QLatin1String("frmsec3_21"))
    Lista_Destinos();
  else if (Es_Unidad_Equipo())
    Lista_Unidades(false);
}

// Completes the row from the chosen destination: "E" writes "EMI" in column 2 and empties column
// 6, "T" writes "TRA" and the not-applicable region. A code missing from the catalogue changes
// nothing.
void frmLista1::Marca_Tipo_Descarga(const QString& codigo) {
  auto& grid = origen_.Grid();
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctda_emitrans FROM CATDEST WHERE ctda_clve = ?"), {codigo}, db::dbOpenSnapshot);
  const QString tipo = rs.Eof() ? QString() : core::Texto_Campo(rs.Fields(0).Value());
  // Read before the recordset is closed, so that an unknown code can still be told from an empty
  // type afterwards.
  const bool hay = !rs.Eof();
  rs.Close();
  if (!hay) return;
  const int fila = grid.Row();
  if (tipo == QLatin1String("E")) {
    grid.SetTextMatrix(fila, 2, QStringLiteral("EMI"));
    grid.SetTextMatrix(fila, 6, QString());
  } else if (tipo == QLatin1String("T")) {
    grid.SetTextMatrix(fila, 2, QStringLiteral("TRA"));
    grid.SetTextMatrix(fila, 6, core::kRegionNoAplica);
  }
  origen_.Dibujo_De_Modificado();
}

void frmLista1::Escribe_Eleccion(const QString& valor, const QString& codigo, bool porEleccion) {
  // The equipment's unit cell holds a blank, never the empty text, while no unit is chosen.
  Escribe_Valor(valor.isEmpty() && Es_Unidad_Equipo() ? QStringLiteral(" ") : valor);
  // The test reads the cell just written, so an emptied choice does not mark the row. It applies
  // only to a pick, not to a typed text.
  if (porEleccion && sFormaOrigen == QLatin1String("frmsec3_21") && !origen_.Grid().Text().isEmpty())
    Marca_Tipo_Descarga(codigo);
}

// Each caller has its own next cell; a form not named here keeps the cursor where it is.
void frmLista1::Avanza(bool /*desdeTexto*/) {
  auto& grid = origen_.Grid();
  const QString& f = sFormaOrigen;
  if (f == QLatin1String("frmsec1_4") || f == QLatin1String("frmSec2_12") ||
      f == QLatin1String("frmSec5_3")) {
    Avanza_Columna();
  } else if (f == QLatin1String("frmsec3_21")) {
    // The next column is the receiving body's name, which the state view has the user type: a
    // jump past it to the treatments handed the name typed next to the treatment list.
    grid.SetCol(grid.Col() + 1);
  } else if (f == QLatin1String("frmSec2_11")) {
    Avanza_Columna();
    // Scrolls the grid so that the new column is the leftmost one shown.
    grid.SetLeftCol(grid.Col());
  } else if (f == QLatin1String("frmSec2_3temp")) {
    Avanza_Con_Renglon(true, 1);
  } else if (f == QLatin1String("frmSec4_3_Fix")) {
    // Column 12, a unit column, moves on through the row-aware step; the other columns of this
    // form just go to the next one.
    if (grid.Col() == 12)
      Avanza_Con_Renglon(false, 1);
    else
      Avanza_Columna();
  }
}

int frmLista1::Filtra_Texto(int KeyAscii) const { return core::Filtra_Caracter(KeyAscii, 6); }

bool frmLista1::Devuelve_Foco() const { return sFormaOrigen != QLatin1String("frmSec4_3_Fix"); }

}  // namespace zqv::dialogos
