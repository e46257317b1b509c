#pragma once
// The value checks of a table 2.2 save that follow the parameter check: reported limits and units
// against the norm tables, monitoring averages, control equipment and its efficiency, and the two
// cross-table criteria. Everything is computed first (read-only) and recorded afterwards in one
// transaction, so a failing query never leaves some criteria updated and others stale.
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/db/Database.h"
#include "sections/sec2/normas/CumplimientoNormativo.h"

namespace zqv::sec2 {

// Leading number of a text ("85 %" -> 85); 0 when the text does not begin with one.
double Lee_Numero_Inicial(const QString& texto);

// The flow row (1..20) of the combustion-gas limit table, 0 when the flow lies in no row.
int Renglon_NOM43_Por_Gasto(double gasto);
// The limit for flows outside the table (critical zone or rest of the country).
double Limite_NOM43_Formula(double gasto, bool restoDelPais);

// Mean of the positive monitorings and whether the reported average lies within 10 % of it.
bool Promedio_Consistente(const double monitoreos[4], double promedio);

// Whether an efficiency is acceptable for one catalogue row (minimum, maximum, exact value).
bool Eficiencia_Aceptable(double minimo, double maximo, double igual, double eficiencia);

// One reported row of the equipment-limit norm against its table row.
struct LimitesNOM040 {
  double zmcm = 0, zc = 0, rp = 0, pais = 0;
  QString unidad;
};
struct VeredictoNOM040 {
  bool limite = false;  // one limit finding for the row
  int unidades = 0;     // how many times the unit entry is added
};
VeredictoNOM040 Evalua_NOM040(const LimitesNOM040& norma, bool zmcm, bool zc, bool rp, const QVariant& valor,
                              const QString& unidadReportada);

// The metal-group norm: rows of one point, in order, against a limit table.
struct RenglonNOM098 {
  QString parametro;
  QVariant valor;  // Null when not reported
  QString unidad;  // reported unit abbreviation
};
struct LimiteTablaNOM098 {
  bool existe = false;
  QVariant limite;
  QString unidad;
};
using BuscaLimiteNOM098 = std::function<LimiteTablaNOM098(const QString& parametro)>;
struct HallazgosNOM098 {
  QStringList limites;   // parameter or group text per limit finding
  QStringList unidades;  // "name-unid:unit" per unit finding (without the process code)
};
HallazgosNOM098 Evalua_NOM098(const std::vector<RenglonNOM098>& renglones, const BuscaLimiteNOM098& busca);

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
