#pragma once
// The table of substances received by service providers (TRADISUS) without any window: the grid
// rows of one content kind as texts, the checks of a save, and the writer and reader of a kind.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec5 {

// Grid rows: column 0 the row mark, 1 the provider's authorisation number, 2 the generator
// identification text, 3 the substance's name, 4 its CAS number or key, 5 the annual quantity
// received and 6 the unit's abbreviation.
using Renglon55 = std::vector<QString>;
constexpr int kColumnas55 = 7;
enum Columna55 {
  kCol55Marca = 0,
  kCol55Autorizacion = 1,
  kCol55Generador = 2,
  kCol55Nombre = 3,
  kCol55Cas = 4,
  kCol55Cantidad = 5,
  kCol55Unidad = 6,
};
constexpr int kLargoAutorizacion55 = 25;
constexpr int kLargoCantidad55 = 15;

// The content kinds a substance arrived in: hazardous waste, wastewater, special-handling waste
// and urban solid waste.
inline const QString kContenidos55[] = {QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("ME"),
                                        QStringLiteral("SU")};

// Cells among 1 to 6 that hold no text at all (a blank is text).
std::vector<int> Celdas_Vacias55(const Renglon55& r);
// Rows (indexes) whose authorisation number and generator text, upper-cased, equal another row's.
std::vector<int> Renglones_Repetidos55(const std::vector<Renglon55>& renglones);

// A generator's state or municipality the catalogues do not know, in the first complete row that
// names one: the row's index and the message that says so. The save would store such a place
// empty, so it is refused instead.
struct LugarDesconocido55 {
  int renglon = -1;
  QString mensaje;
};
std::optional<LugarDesconocido55> Revisa_Lugares55(db::Database& base,
                                                   const std::vector<Renglon55>& renglones);

// Replaces the report's rows of one kind by the complete rows of the grid, numbered 1, 2, ... in
// grid order. The state and municipality names of the generator are stored as catalogue keys.
// One transaction: a failure keeps the previous rows and passes to the caller.
void Guarda_Recepciones(db::Database& base, const QString& clave, const QString& contenido,
                        const std::vector<Renglon55>& renglones);
// The stored rows of one kind in their numbering order, names looked up in the catalogues.
std::vector<Renglon55> Lee_Recepciones(db::Database& base, const QString& clave, const QString& contenido);

}  // namespace zqv::sec5
