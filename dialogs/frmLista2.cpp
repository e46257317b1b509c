/*
 * Provides the shorter unit, standard, noise-control and zone lists, picked by calling form and
 * grid column. Carga_Catalogo settles the query and the "other" keys and lets the inherited Llena
 * fill the list. Escribe_Eleccion writes the choice and keeps the caller's list of standards in
 * step, and Avanza then moves the cursor, opening a new row when the table's last one is complete.
 */
#include "dialogs/frmLista2.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"

namespace zqv::dialogos {

namespace {
const QString kUnidadesMasaVolumen = QStringLiteral(
    "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa' OR ctun_tipo = 'volúmen'");
}

frmLista2::frmLista2(OrigenLista& origen) : ListaSencilla(QStringLiteral("frmLista2"), origen) {}

void frmLista2::Carga_Catalogo() {
  const int col = origen_.Grid().Col();
  const QString& f = sFormaOrigen;
  QString sql;
  QString titulo;
  if (f == QLatin1String("frmSec1_2")) {
    sql = QStringLiteral(
        "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','8','10','46','49')");
  } else if (f == QLatin1String("frmSec2_2")) {
    if (col == 4) {
      // Reports up to 2011 offer entry 1 and later ones entry 13 in its place, so 2012 gets 2, 13
      // and 99. The description is selected first, where the other queries put their key.
      sql = core::G().gnAnioReporte <= 2011 ? QStringLiteral(
                                                  "SELECT ctno_desc, ctno_equi FROM CATNOROF WHERE ctno_clve "
                                                  "IN (1,2,99) ORDER BY ctno_clve")
                                            : QStringLiteral(
                                                  "SELECT ctno_desc, ctno_equi FROM CATNOROF WHERE ctno_clve "
                                                  "IN (13,2,99) ORDER BY ctno_clve");
    } else if (col == 16) {
      sql = QStringLiteral("SELECT ctmc_clve, ctmc_desc FROM CATMCE");
      sClavesOtro = QStringLiteral("OC");
      titulo = QStringLiteral("Otro método (indique)");
    }
  } else if (f == QLatin1String("frmRuidVib1")) {
    if (col == 6) {
      sql = QStringLiteral("CATTECORU");
      sClavesOtro = QStringLiteral("OT,OR");
      titulo = QStringLiteral("Otros tipos de control (especifíque)");
    } else if (col == 7) {
      sql = QStringLiteral("CATZOAFE");
      sClavesOtro = QStringLiteral("OZ");
      titulo = QStringLiteral("Otro tipo de zona (especifíque)");
    }
  } else if (f == QLatin1String("frmSec4_3_Fix")) {
    sql = kUnidadesMasaVolumen;
  }
  // Columns without a list end here, before the caption is touched.
  if (sql.isEmpty()) return;
  Label1->SetCaption(titulo);
  Llena(sql);
}

void frmLista2::Escribe_Eleccion(const QString& valor, const QString& codigo, bool porEleccion) {
  Escribe_Valor(valor);
  // Needs the cursor still on column 4, so it has to run before Avanza. A caller without a list of
  // standards returns null and is skipped.
  if (porEleccion && sFormaOrigen == QLatin1String("frmSec2_2") && origen_.Grid().Col() == 4)
    if (ui::ListBox* normas = origen_.Lista_Normas()) core::Selecciona_Elemento_Lista(*normas, codigo, true);
}

void frmLista2::Avanza(bool /*desdeTexto*/) {
  auto& grid = origen_.Grid();
  const QString& f = sFormaOrigen;
  if (f == QLatin1String("frmSec1_2")) {
    Avanza_Con_Renglon(true, 1);
  } else if (f == QLatin1String("frmSec2_2")) {
    // The row ends at the last column but one: with 18 columns, column 16 gives 18 == 16 + 2 and
    // goes on to the next row, while earlier columns only step right.
    if (grid.Cols() != grid.Col() + 2) {
      Avanza_Columna();
      return;
    }
    // On the last row the caller adds another; otherwise the cursor goes down one and that row is
    // scrolled to the top. Both ways end in column 2.
    if (Ultimo_Renglon()) {
      origen_.Agrega_Renglon_a_Grid();
    } else {
      grid.SetRow(grid.Row() + 1);
      grid.SetTopRow(grid.Row());
    }
    grid.SetCol(2);
    grid.SetLeftCol(2);
  } else if (f == QLatin1String("frmRuidVib1") || f == QLatin1String("frmSec4_3_Fix")) {
    Avanza_Columna();
  }
}

int frmLista2::Filtra_Texto(int KeyAscii) const { return core::Filtra_Caracter(KeyAscii, 4); }

}  // namespace zqv::dialogos
