/*
 * Supplies two checks for the equipment table: one on the fuel balance and one on the kinds of
 * equipment reported. Most findings are computed from the database by report key and arrive as
 * lists; for these an empty list usually means the criterion is met, and a filled one is joined
 * into its message. The control equipment check differs: it reads the form's grid and blanks the
 * rows it finds, so it runs last.
 */
#include "sections/sec2/equipos/CriteriosTabla211.h"

#include <vector>

#include "core/Criterios.h"
#include "core/Globales.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec2/equipos/datos/CriteriosEquipos211.h"
#include "sections/sec2/equipos/frmSec2_11.h"

namespace zqv::sec2 {

namespace {

const QString kSeparadorCriteriosTabla211 = QStringLiteral(", ");

// Records one criterion like the table's own, with the two twists some of these need: a
// placeholder matched in either case, and a message box that words the failure its own way.
void Registra(short criterio, bool cumple, const QStringList& lista, const QString& marcador,
              const QString& titulo, Qt::CaseSensitivity mayusculas = Qt::CaseSensitive,
              const QString& textoCaja = QString()) {
  // With the list {"A", "B"} and the marker "X, Y", the message shows "A, B" where the marker
  // stood. An empty textoCaja passes on no special wording.
  core::Registra_Criterio(
      criterio, cumple, titulo,
      [&](QString m) { return m.replace(marcador, lista.join(kSeparadorCriteriosTabla211), mayusculas); }, false, textoCaja);
}

void No_Aplicable(short criterio) {
  // The first call passes an empty result and only its answer matters: if that is empty, neither
  // the "1" nor the message is written.
  if (core::Registra_Resultado_Criterio(criterio, QString()).isEmpty()) return;
  core::Registra_Resultado_Criterio(criterio, QStringLiteral("1"));
  core::Actualiza_Mensaje_Criterio(criterio, QStringLiteral("Criterio no aplicable a este establecimiento"));
}

void Verifica_Consumo_Combustible(frmSec2_11& /*forma*/) {
  core::Globales& g = core::G();
  const BalanceCombustible b = Balance_Combustible(g.gdbBase, g.gsReporte[0]);
  // The fuels alone decide whether the criterion is met; the percentages only complete the
  // message. The order of the two replacements is harmless, because "X% y Y%" does not contain "X
  // y Y".
  core::Registra_Criterio(50, b.combustibles.isEmpty(), QStringLiteral("Verificar consumo de combustible(s)"),
                          [&](QString m) {
                            m.replace(QStringLiteral("X y Y"), b.combustibles.join(kSeparadorCriteriosTabla211));
                            return m.replace(QStringLiteral("X% y Y%"), b.porcentajes.join(kSeparadorCriteriosTabla211));
                          });
}

void Criterio_Equipos_De_Control(frmSec2_11& forma) {
  core::Globales& g = core::G();
  // Es_Equipo_De_Control leaves the names of the equipment in this shared global, so it has to be
  // empty before the rows are examined.
  g.gsSeleccion[1].clear();
  ui::FlexGrid& grid = *forma.mshGrid;
  // The rows are collected first and blanked after the criterion is recorded. Blanking keeps the
  // row count, so the collected numbers stay valid.
  std::vector<int> encontrados;
  for (int fila = kPrimerRenglon211; fila < grid.Rows(); ++fila)
    if (forma.Es_Equipo_De_Control(fila)) encontrados.push_back(fila);
  // Copied before the global is cleared again at the end. It is already one text, so it goes into
  // the message as a single element.
  const QString nombres = g.gsSeleccion[1];
  Registra(69, encontrados.empty(), {nombres}, QStringLiteral("nombre del equipo"),
           QStringLiteral("No se considera equipo generador de emisiones"));
  // The rows stay stored as they are; only the grid drops them, so the next save leaves them out.
  if (!encontrados.empty())
    for (int fila : encontrados)
      for (int c = kColEquipo211; c <= kColUnidadComb211; ++c) grid.SetTextMatrix(fila, c, QString());
  g.gsSeleccion[1].clear();
}

void Criterios_Tipo_Equipo(frmSec2_11& forma) {
  core::Globales& g = core::G();
  db::Database& base = g.gdbBase;
  const QString clave = g.gsReporte[0];

  Registra(64, Cabinas_Sin_Equipo(base, clave).isEmpty(), Cabinas_Sin_Equipo(base, clave),
           QStringLiteral("X"), QStringLiteral("Reportar caseta de pintura o cabina de pintura"));

  const Fundicion211 f = Etapas_Fundicion(base, clave, g.gsActividad);
  const QString incorrecto = QStringLiteral("Maquinaria o equipos incorrecto");
  // Criterion 200 is either judged or set as not applicable, so an earlier result does not linger
  // when the activity is no longer metallurgical.
  if (f.metalurgico)
    Registra(200, f.sinEquipo.isEmpty(), f.sinEquipo, QStringLiteral("(1,2,3)"),
             QStringLiteral("Etapa(s) de Fundición"));
  else
    No_Aplicable(200);
  // Criteria 201 and 65 also need a reported stage. They do not fail together: when clave326 is
  // set, 201 fails and 65 passes; when it is not, 201 passes and 65 depends on the furnace.
  if (f.metalurgico && f.etapaReportada) {
    Registra(201, !f.clave326, f.conClave326, QStringLiteral("X, Y"), incorrecto);
    Registra(65, f.horno || f.clave326, f.otroEquipo, QStringLiteral("X"), incorrecto);
  } else {
    No_Aplicable(201);
    No_Aplicable(65);
  }

  const EquiposCombustion211 e = Revisa_Equipos_Combustion(base, clave, g.gsReporte[1]);
  // Without combustion equipment these four criteria are left untouched, not set as not
  // applicable.
  if (e.hayCombustion) {
    Registra(66, e.sinHorasOCapacidad.isEmpty(), e.sinHorasOCapacidad, QStringLiteral("Z"),
             QStringLiteral("Verificar horas de operación y cacidad del equipo"), Qt::CaseInsensitive);
    Registra(203, e.excesoHoras.isEmpty(), e.excesoHoras, QStringLiteral("X"),
             QStringLiteral("Verificar horas de operación al año"));
    Registra(67, e.sinCombustible.isEmpty(), e.sinCombustible, QStringLiteral("X, Y"),
             QStringLiteral("Verificar consumo de combustible"));
    Registra(68, e.excesoCombustible.isEmpty(), e.excesoCombustible, QStringLiteral("X"),
             QStringLiteral("Verificar tiempo de operación o duración anual"), Qt::CaseSensitive,
             QStringLiteral("Asegurarse que los consumo de combustible son correctos, para los equipos: ") +
                 e.excesoCombustible.join(kSeparadorCriteriosTabla211) + QLatin1Char('.'));
  }

  // Comes last because it changes the grid, while the checks above work from the database.
  Criterio_Equipos_De_Control(forma);
}

}  // namespace

void Registra_Criterios_Equipos_Tabla211() {
  // The fuel balance goes first and the equipment kinds second; both take the form, as the
  // registration expects.
  Registra_Criterios_Tabla211(Verifica_Consumo_Combustible, Criterios_Tipo_Equipo);
}

}  // namespace zqv::sec2
