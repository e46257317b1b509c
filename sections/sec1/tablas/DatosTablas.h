#pragma once
// What tables 1.2 (inputs) and 1.3 (products) keep in the database, without any window: how a
// storage cell is read into rows, the rewrite of one table's rows, and the criterion recording
// that both save commands share.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/ui/RegistroCriterios.h"

namespace zqv::sec1 {

// One storage item of a cell: a catalogue code, "OF:" and a free text, optionally followed by a
// bracketed capacity ("code[capacity unit]").
struct FormaAlmacenamiento {
  QString codigo;
  QString otra;
  QString capacidad;
  QString unidad;
};
FormaAlmacenamiento Separa_Forma_Almacenamiento(const QString& item);

// The items of a cell separated by ",", each trimmed; empty items are left out.
QStringList Separa_Elementos(const QString& celda);

// A complete row of table 1.2 as the grid shows it.
struct RenglonInsumo {
  QString ncom, nqui, cas, puntos, fis, almacen, cant, unid;
};

// The open report's inputs of `tipo` as the grid shows them, in their numbering order: the
// points as the diagram shows the processes, the storage forms ("OF:" and the text for another
// form, left out when that text is blank) and the unit's abbreviation (blank when the catalogue
// lacks the key). Three queries whatever the number of inputs.
std::vector<RenglonInsumo> Lee_Insumos(const QString& tipo);

// Whether the open report's diagram holds a process that takes inputs (the processes the
// consumption-point list offers).
bool Hay_Procesos_Con_Insumo();
// What the consumption-point cell says instead of an empty list: what makes a process appear.
extern const QString kSinProcesosConInsumo;

// Replaces the open report's inputs of `tipo` ("PT" or "SS") and their consumption points and
// storage forms by `renglones`, numbered 1..n in order. One transaction: on any failure the
// stored rows stay as they were and the error passes to the caller.
void Guarda_Insumos_Base(const QString& tipo, const std::vector<RenglonInsumo>& renglones);

// A complete row of table 1.3 and the grid row it came from (its product number).
struct RenglonProducto {
  int numero = 0;
  QString nomb, nqui, esfi, almacen, capp, cant, unid;
};

// Replaces the open report's products and their storage forms. One transaction, as above.
void Guarda_Productos_Base(const std::vector<RenglonProducto>& renglones);

// Whether an input's names make it a fuel (a name equal to a fuel keyword) or water (a name
// holding "agua" or "h2o"); a chemical name "nd" or "na" takes no part.
bool Es_Insumo_Combustible(const QString& ncom, const QString& nqui, const QStringList& palabrasClave);
bool Es_Insumo_Agua(const QString& ncom, const QString& nqui);

// The activity lists under which fuels and water may be reported as inputs.
bool Actividad_Permite_Combustibles(const QString& actividad);
bool Actividad_Permite_Agua(const QString& actividad);
// The activities that need not report products.
bool Actividad_Exceptuada_Productos(const QString& actividad);
// The jurisdiction of the establishment's activity ("F" federal), empty when unknown.
QString Jurisdiccion_Actividad(const QString& actividad);

// The criterion recording both save commands share.
using core::Registra_Criterio;
// Records criterion `n` as not applying to the establishment, without a message box.
void Registra_Criterio_No_Aplicable(short n);

}  // namespace zqv::sec1
