#pragma once
// Table 2.1.2 without any window: the stacks and ducts of a report (DUCTEMI) with the generation
// points that discharge through them (PGENER), their storage and the table's criteria.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

// Grid columns: 0 marker, 1 name, 2 emission point, 3 generation points, 4 and 5 heights,
// 6 diameter, 7 velocity, 8 pressure, 9 dry fraction (both hidden), 10 flow, 11 temperature.
constexpr int kColumnas212 = 12;
constexpr int kColNombre212 = 1;
constexpr int kColPunto212 = 2;
constexpr int kColGeneracion212 = 3;
constexpr int kColAltura1_212 = 4;
constexpr int kColDiametro212 = 6;
constexpr int kColVelocidad212 = 7;
constexpr int kColTemperatura212 = 11;
using Renglon212 = std::array<QString, kColumnas212>;

// The report's stacks as grid rows, shown numbers in columns 2 and 3.
std::vector<Renglon212> Lee_Chimeneas(db::Database& base, const QString& clave);

// The mandatory columns (name, points, heights, diameter) that are empty in the row.
std::vector<int> Faltantes_Chimenea(const Renglon212& r);

// Writes the complete rows in one transaction: a stack keeps its row while its emission point
// stays, the report's PGENER rows are written again whole and stacks no row confirmed are swept.
void Guarda_Chimeneas(db::Database& base, const QString& clave, const std::vector<Renglon212>& renglones);

// "Líquidos", "Sólidos", "Gaseosos" by the first state present in that order, or empty.
QString Estado_Fisico_Combustibles(int solidos, int liquidos, int gaseosos);

// Design capacity converted to GJ/h by its unit key ("26" stays in cc); 0 for an unknown unit.
double Capacidad_Convertida(double capacidad, const QString& unidad);

// Whether a stack is spared the height-to-diameter and flow checks: small equipment, or a point
// that burns only gaseous fuels.
bool Chimenea_Exenta(db::Database& base, const QString& clave, int ptem);

// Removes from a ", "-joined list every item equal to one of `exentos`.
QString Quita_Exentos(const QString& lista, const QStringList& exentos, int* quitados = nullptr);

// Criterion 81's test of one stack: the reported flow within 10 % of the flow the stack's data
// give. A temperature at absolute zero gives no flow to compare with and fails.
bool Gasto_Congruente(double diametro, double velocidad, double temperatura, double presion, double fraccion,
                      double gasto);

// What the table's criteria found on the stored rows.
struct Criterios212 {
  QStringList sinRelacion61;
  bool aplica71 = false;
  int fallas71 = 0;
  QStringList alturas71;
  QStringList alturaDiametro210;
  bool aplica72 = true;
  int fallas72 = 0;
  QStringList diametro72;
  bool aplica73 = false;
  QString velocidadCero73;
  QString velocidadRango73;
  int temperaturas74 = 0;
  QString temperatura74;
  int incineradores75 = 0;
  QString incinerador75;
  QString faltantes208;
  QStringList sinChimenea76;
  bool registra76 = true;
  QStringList gasto81;
  bool cumple81 = true;
};
Criterios212 Evalua_Criterios_Chimeneas(db::Database& base, const QString& clave, const QString& actividad);

}  // namespace zqv::sec2
