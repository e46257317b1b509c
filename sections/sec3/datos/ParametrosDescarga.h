#pragma once
// Pollutant parameters of one wastewater discharge (concentrations and loads, EMIDESAGUA and
// OPEMIAGUA) and the report's annual totals per parameter (TOTEMISAGUA, TOTOTEMISA), as the
// discharge parameters grid shows them, without any window.
#include <QString>
#include <optional>
#include <vector>

namespace zqv::db {
class Database;
}

namespace zqv::sec3 {

struct RenglonParametro {
  bool catalogo = false;  // a parameter of the norm's catalogue, keyed by its id
  QString clave;          // catalogue id, or the name an other parameter was last stored under ("X": new)
  QString nombre;         // parameter name; for an other parameter the name being typed
  QString concentracion;  // mg/L: number, "NA" or "ND"
  QString carga;          // mg/año: same form
  QString total;          // annual total quantity
  QString unidad;         // unit abbreviation
  bool guardado = false;  // shown as stored after a load
};

// Catalogue rows first (as given), then the other parameters of the discharge and of the totals.
struct ParametrosDescarga {
  QString volumenTotal;  // table 3.2.2 total in m3, as stored
  QString volumen;       // this discharge's volume in L/año, as stored
  double volumenCargado = 0;
  std::vector<RenglonParametro> renglones;
};

// Reads the discharge `numero` (-1: none) into `catalogo` rows (clave = id, nombre set).
ParametrosDescarga Carga_Parametros(db::Database& base, const QString& clave, int numero,
                                    std::vector<RenglonParametro> catalogo);

// Whether the parameter's value is a concentration (mg/L), so that it times a volume is a mass:
// not for a temperature, a pH or the other parameters measured in units of their own. `nombre`
// is the name as the grid shows it, norm suffix included.
bool Es_Concentracion(const QString& nombre);

// Fills each empty load whose concentration is given: a number times `volumen`, a code ("N", "NA",
// "ND") as that same code. Parameters that are no concentration get no load.
void Completa_Cargas(std::vector<RenglonParametro>& renglones, double volumen);

// Every load whose concentration is a number becomes concentration times `volumen`, computed or
// not before; rows with an empty, "N", "NA" or "ND" concentration keep their load.
void Calcula_Cargas(std::vector<RenglonParametro>& renglones, double volumen);

// Each row's annual total over the report's transfer discharges, summed from their stored loads
// (a load that is not a number counts 0; a row stored under no name sums 0, and so does a
// parameter that is no concentration). nullopt when the report has no transfer discharge.
std::optional<std::vector<double>> Totales_Transferencias(db::Database& base, const QString& clave,
                                                          const std::vector<RenglonParametro>& renglones);

// The sum in m3 that table 3.2.2's total is checked against, when every other transfer discharge
// has a volume; nullopt when the check is skipped. Asks when the total is empty or off by more than 10%.
struct RevisionVolumen {
  double sumaM3 = 0;
  bool pregunta = false;
};
std::optional<RevisionVolumen> Revisa_Volumen_Total(db::Database& base, const QString& clave, int numero,
                                                    const QString& textoVolumen, const QString& textoTotal);

// Writes the total (when `totalCambiado`), the discharge's volume and its rows, and the report's
// totals, all in one transaction; a failure throws with nothing written. Returns whether some
// catalogue total was stored with values.
bool Guarda_Parametros(db::Database& base, const QString& clave, int anio, int numero, const QString& textoTotal,
                       bool totalCambiado, const QString& textoVolumen,
                       const std::vector<RenglonParametro>& renglones);

// Whether an other parameter of that name is stored for some discharge or among the totals.
bool Existe_Otro_Parametro(db::Database& base, const QString& clave, const QString& nombre);
// Removes an other parameter from every discharge of the report and from its totals.
void Elimina_Otro_Parametro(db::Database& base, const QString& clave, const QString& nombre);

// Removes the discharge's concentrations and loads; volume and totals stay.
void Elimina_Parametros(db::Database& base, const QString& clave, int numero);

}  // namespace zqv::sec3
