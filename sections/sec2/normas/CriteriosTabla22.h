#pragma once
// The value checks of a table 2.2 save that follow the parameter check: reported limits and units
// against the norm tables, monitoring averages, control equipment and its efficiency, and the two
// cross-table criteria. Everything is computed first (read-only) and recorded afterwards in one
// transaction, so a failing query never leaves some criteria updated and others stale.
#include <QString>
#include <QVariant>

#include "platform/db/Database.h"
#include "sections/sec2/normas/CumplimientoNormativo.h"

namespace zqv::sec2 {

// Every outcome of a table 2.2 save, before any is recorded.
struct ResultadoTabla22 {
  // 84
  QString puntos84, normas84;
  // 82
  bool identicos82 = false;
  // 85 and the automatic review
  ResultadoCumplimiento cumplimiento;
  // 86, 87
  QString limites, unidades;
  // 89
  QString puntos89, normas89;
  // 90
  QString promedios;
  // 94, 83
  QString control;
  bool eficiencia = false;
  QString puntosEficiencia;
};

ResultadoTabla22 Evalua_Criterios_Tabla22(db::Database& base, const EstadoReporte& reporte);

// Records 84, 82, 85, 86, 87, 89, 90, 94 and 83 in one transaction, then shows the boxes of the
// failed ones in that order.
void Registra_Resultado_Tabla22(db::Database& base, const ResultadoTabla22& c,
                                const AvisoCumplimiento& avisa);

}  // namespace zqv::sec2
