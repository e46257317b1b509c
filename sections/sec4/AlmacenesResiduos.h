#pragma once
// The hazardous-waste warehouses of a report and the wastes stored in each, without a window:
// the warehouse rows, the default warehouses made for stored wastes that have none, the stored
// wastes of one warehouse as its grid shows them, their write, and the criteria recorded after
// that write.
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

#include "sections/sec4/CriteriosTabla421.h"

namespace zqv::db {
class Database;
}

namespace zqv::sec4 {

struct Almacen {
  QString numero;
  // "BJ" roofed, "IT" open air; empty keeps what is stored (Null for a new warehouse).
  QString tipo;
  QString local, ventilacion, iluminacion;
};

// The report's warehouses in number order.
QList<Almacen> Lee_Almacenes(db::Database& base, const QString& reporte);

// When the report has stored wastes but no warehouse, makes one roofed warehouse ("LA", "VN",
// "IN") for every warehouse number the stored wastes use. Stored wastes without a number first
// get one of their own, above every number in use, and a warehouse too, so that none is left out
// of sight. Returns whether any warehouse was made. One transaction.
bool Crea_Almacenes_Faltantes(db::Database& base, const QString& reporte);

// Updates or adds each warehouse by its number, in one transaction. A row whose number is empty
// or not a whole number addresses no warehouse and is left out.
void Guarda_Almacenes(db::Database& base, const QString& reporte, const QList<Almacen>& renglones);

// Removes a warehouse together with its stored wastes and their storage forms, in one
// transaction, so that no stored waste is left behind without its warehouse. A number that is
// empty or not a whole number removes nothing.
void Elimina_Almacen(db::Database& base, const QString& reporte, const QString& numero);

// Cells 1 to 6 of a stored-waste row (index 0 unused). From 2008 on: waste, quantity, unit,
// storage forms, storage days, extension letter. Before 2008: waste name, waste code, quantity,
// unit, storage forms, storage days.
using CeldasAlmacenado = std::array<QString, 7>;

bool Formato_Actual(int anio);

// What makes two stored wastes of one warehouse the same, ignoring case: the waste and the
// quantity (cells 1 and 2), each trimmed and on its own.
QString Clave_Repetido_Almacenado(const CeldasAlmacenado& c);

int Cuenta_Residuos_Almacen(db::Database& base, const QString& reporte, int almacen);
// Every stored waste of the warehouse, in stored order; one without a key, or with a key the
// catalogue lacks, shows what it has (no waste text, or its key alone).
QList<CeldasAlmacenado> Lee_Residuos_Almacenados(db::Database& base, const QString& reporte, int almacen,
                                                 int anio);
// The wastes of the generation table with their quantity and unit, as a starting point for an
// empty warehouse.
QList<CeldasAlmacenado> Precarga_Residuos_Generados(db::Database& base, const QString& reporte, int anio);

// Replaces the warehouse's stored wastes and storage forms with the given rows, in one
// transaction. Each stored waste takes a number above every number of the report, so that no
// two warehouses share one and a storage form always finds its own waste.
void Guarda_Residuos_Almacen(db::Database& base, const QString& reporte, int almacen, int anio,
                             const QList<CeldasAlmacenado>& renglones);

// One stored quantity of a waste and its unit key (ctun_clve).
struct CantidadAlmacenada {
  QVariant cantidad;  // Null when not given
  QString unidad;
};
// Whether what is stored of a waste, each quantity converted to the unit generated, falls short
// of the quantity generated (criterion 156). Nothing stored with a quantity, or no quantity
// generated, falls short. A quantity whose unit does not convert to the one generated (volume
// against mass) is not added, and then only a shortfall that it could not make up is one.
bool Almacenado_Menor_Que_Generado(const std::vector<CantidadAlmacenada>& almacenadas,
                                   const QVariant& generada, const QString& unidadGenerada);

// Criteria 155, 156 and 158 of the open report, in this order.
std::vector<AvisoCriterio> Evalua_Criterios_Almacenes();

}  // namespace zqv::sec4
