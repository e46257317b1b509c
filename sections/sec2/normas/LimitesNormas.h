#pragma once
// The limit and unit rules of the norms a table 2.2 row is held against: the combustion-gas flow
// table and formula, the equipment-limit zones and the metal groups. No database.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace zqv::sec2 {

// The flow row (1..20) of the combustion-gas limit table, 0 when the flow lies in no row.
int Renglon_NOM43_Por_Gasto(double gasto);
// The limit for flows outside the table (critical zone or rest of the country).
double Limite_NOM43_Formula(double gasto, bool restoDelPais);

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

}  // namespace zqv::sec2
