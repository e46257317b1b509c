#pragma once
// Table 2.1.1 without any window: the equipment blocks (one equipment, one row per fuel) as the
// grid holds them, their reading from and writing to PROCOM and CONSCOMB, the row completeness
// tests and the table's fuel, time, capacity and burner criteria.
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

constexpr int kColumnas211 = 13;
constexpr int kPrimerRenglon211 = 3;
enum Columna211 : int {
  kColMarca211 = 0,
  kColTipo211 = 1,
  kColEquipo211 = 2,
  kColPunto211 = 3,
  kColHoras211 = 4,
  kColEmision211 = 5,
  kColDiseno211 = 6,
  kColCapacidad211 = 7,
  kColUnidadCap211 = 8,
  kColQuemador211 = 9,
  kColCombustible211 = 10,
  kColCantidad211 = 11,
  kColUnidadComb211 = 12,
};

// One grid row's texts, columns 0 to 12.
using Renglon211 = std::array<QString, kColumnas211>;
// One equipment: its rows, the first one carrying the equipment's cells.
using Bloque211 = std::vector<Renglon211>;

// True when the whole key is a CATEQGEN equipment that emits and burns fuel.
bool Es_Emisor_Combustion(db::Database& base, const QString& claveEquipo);

// The same question over many rows, each key asked of the catalogue once: a question for every
// row made a large table's checks and save take seconds. Lives for one check or save.
class EmisoresCombustion {
 public:
  explicit EmisoresCombustion(db::Database& base) : base_(base) {}
  bool Es(const QString& claveEquipo);

 private:
  db::Database& base_;
  QHash<QString, bool> vistos_;
};

// The missing cells of a block's equipment row and of one fuel row (empty when complete).
std::vector<int> Faltantes_Equipo(db::Database& base, const Renglon211& r);
std::vector<int> Faltantes_Combustible(db::Database& base, const Renglon211& r);
std::vector<int> Faltantes_Equipo(EmisoresCombustion& emisores, const Renglon211& r);
std::vector<int> Faltantes_Combustible(EmisoresCombustion& emisores, const Renglon211& r);

// True when the equipment cell names a control device (a cyclone, a filter, a dust collector, an
// electrostatic precipitator, a settling chamber, a wet scrubber or the code "049"); its
// normalised text is then added to `lista`, ", " between items.
bool Es_Equipo_De_Control(const QString& celdaEquipo, QString& lista);

// The fuel code of a fuel cell: its text before the first ":", trimmed.
QString Codigo_Combustible(const QString& celda);

// The report's equipment as grid blocks, in stored order, each block's fuels in stored order.
std::vector<Bloque211> Lee_Equipos(db::Database& base, const QString& clave);

// A block that cannot be stored; nothing of the save was kept.
class ErrorGuardado211 : public std::runtime_error {
 public:
  ErrorGuardado211(int bloque, const QString& mensaje)
      : std::runtime_error(mensaje.toStdString()), bloque_(bloque), mensaje_(mensaje) {}
  int Bloque() const { return bloque_; }
  QString Mensaje() const { return mensaje_; }

 private:
  int bloque_;
  QString mensaje_;
};

// The block's process number from the shown number in its column 3 (the text before a blank);
// -1 when no process of the report shows that number.
int Proceso_De_Punto(db::Database& base, const QString& clave, const QString& celda);

// Replaces the report's PROCOM and CONSCOMB rows by the complete blocks, all or nothing. A
// block whose equipment row is incomplete, and an incomplete fuel row of a combustion emitter,
// are left out; a fuel whose code the catalogue does not have is not stored. A block whose
// process is unknown, or a row the database refuses, raises ErrorGuardado211 and leaves the
// stored rows as they were.
void Guarda_Equipos(db::Database& base, const QString& clave, const std::vector<Bloque211>& bloques);

// The criteria on the stored rows: the offending items (fuel codes or shown process numbers),
// or whether the criterion passes.
QStringList Combustibles_Sin_Equipo(db::Database& base, const QString& clave);     // 52
QStringList Combustibles_No_Declarados(db::Database& base, const QString& clave);  // 209
// The establishment's annual working hours for a report year (its leap status sets the weeks).
double Horas_Anuales_Establecimiento(db::Database& base, const QString& clave, int anioReporte);
QStringList Equipos_Con_Exceso_Horas(db::Database& base, const QString& clave, int anioReporte);  // 55
bool Capacidades_Completas(db::Database& base, const QString& clave);                             // 57
bool Quemadores_Completos(db::Database& base, const QString& clave);                              // 60
QStringList Procesos_Combustion_Sin_Equipo(db::Database& base, const QString& clave);             // 62

}  // namespace zqv::sec2
