#pragma once
// The norm-compliance check of a table 2.2 save, first phase: for every (point, norm) pair of
// the report it decides which equipment the norm concerns and whether the point reports every
// parameter the norm requires there, and records criterion 85 from what is missing. The value
// checks that run on the complete equipment read the pairs, the zone and the combustion data
// this phase leaves.
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/Database.h"
#include "sections/sec2/normas/AplicabilidadNormas.h"

namespace zqv::sec2 {

// The zone flags of the establishment's municipality (CATNOMEM). A flag counts as set when it is
// neither Null nor empty.
struct ZonaMunicipio {
  bool existe = false;
  QHash<QString, bool> banderas;  // by column name, e.g. "ctnp_zc85"
  bool Bandera(const QString& columna) const { return banderas.value(columna, false); }
};

struct ParCumplimiento {
  QString proceso;     // the point's process code
  ExamenPunto examen;  // examen.completos passes of the value checks
};

struct ResultadoCumplimiento {
  ZonaMunicipio zona;
  std::vector<ParCumplimiento> pares;  // every pair but those of norm key 1, in the query's order
  QString procesosRevision;            // "code, " per complete equipment
  QString puntosRevision;              // "point," per complete equipment
  int cuentaRevision = 0;
  QString mensaje85;  // stored with criterion 85
  QString caja85;     // shown when criterion 85 fails
};

ZonaMunicipio Busca_Zona_Municipio(db::Database& base, const QString& nra);

// Reads only; criterion 85's own message is read from the criterion store.
ResultadoCumplimiento Evalua_Cumplimiento_Normativo(db::Database& base, const EstadoReporte& reporte);

// Shows the automatically reviewed points and records criterion 85.
using AvisoCumplimiento = std::function<void(const QString& texto, const QString& titulo)>;
void Registra_Criterios_Cumplimiento(const ResultadoCumplimiento& resultado, const AvisoCumplimiento& avisa);

}  // namespace zqv::sec2
