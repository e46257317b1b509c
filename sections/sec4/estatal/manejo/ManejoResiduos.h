#pragma once
// Wastes received for management by modality without a window: the establishment's authorisation
// number of each modality, the wastes of a modality as the grid shows them, their transports and
// each transport's final destinations, with the saves and the deletes. Every value is bound;
// writes that belong together run in one transaction, so a failure leaves the stored rows as
// they were and propagates.
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zqv::db {
class Database;
}

namespace zqv::sec4::manejo {

// The report and modality under which every row of these tables is kept.
struct Modalidad {
  QString reporte;
  QString clave;  // ctmm_clve of CATTMOMA
};

// ---- Wastes of a modality (one grid row each) ------------------------------------------------
// Cells 1 to 10 of a row: 1 the key (empty for a new row), 2 generator, 3 address pieces, 4 type,
// 5 classification (not stored), 6 residue code[:text], 7 quantity, 8 unit abbreviation,
// 9 frequency (not stored), 10 the transport icon.
constexpr int kColumnasResiduo = 11;
using CeldasResiduo = std::array<QString, kColumnasResiduo>;

// The modality key of a description of CATTMOMA; empty when none matches.
QString Clave_Modalidad(db::Database& base, const QString& descripcion);
QString Descripcion_Modalidad(db::Database& base, const QString& clave);

// The first modality, in the catalogue's order, under which the report keeps an authorisation and
// wastes; empty when there is none.
QString Primera_Modalidad_Guardada(db::Database& base, const QString& reporte);

// The authorisation number stored for the modality; nullopt when it has no authorisation row.
std::optional<QString> Lee_Autorizacion(db::Database& base, const Modalidad& m);
// The modality's wastes in key order.
QList<CeldasResiduo> Lee_Residuos(db::Database& base, const Modalidad& m);

// What makes two rows the same waste: generator, address (its pieces, whatever their order or
// blanks), type and residue code with its text, ignoring case.
QString Clave_Repeticion(const CeldasResiduo& renglon);

// Writes the authorisation row (added, or its number changed) and every row: a row with a key
// is edited (added again when it is gone), a new one takes one more than the highest key of the
// report and modality. Returns each row's key. Nothing is written when the modality is empty.
QList<int> Guarda_Residuos(db::Database& base, const Modalidad& m, const QString& autorizacion,
                           const QList<CeldasResiduo>& renglones);

bool Residuo_Guardado(db::Database& base, const Modalidad& m, int residuo);

// Deletes the waste with its transports and their destinations, and the modality's authorisation
// row when no waste of the modality is left.
void Elimina_Residuo(db::Database& base, const Modalidad& m, int residuo);

// ---- Transports of a waste ----------------------------------------------------------------
// Cells of a row: 1 number, 2 "[Cant1:…]", 3 "[Unid1:…]", 4 "[Nombre:…]", 5 "[Autorización:…]",
// 6 address pieces, 7 frequency code[:days or text], 8 the destinations icon.
constexpr int kColumnasTransporte = 9;
using CeldasTransporte = std::array<QString, kColumnasTransporte>;

QList<CeldasTransporte> Lee_Transportes(db::Database& base, const Modalidad& m, int residuo);
// Adds or edits each row under its number.
void Guarda_Transportes(db::Database& base, const Modalidad& m, int residuo,
                        const QList<CeldasTransporte>& renglones);
bool Transporte_Guardado(db::Database& base, const Modalidad& m, int residuo, int transporte);
// The transport and its destinations.
void Elimina_Transporte(db::Database& base, const Modalidad& m, int residuo, int transporte);

// ---- Destinations of a transport -----------------------------------------------------------
// Cells of a row: 1 number, 2 modality code[:text], 3 "[Nombre:…]", 4 "[Autorización:…]",
// 5 address pieces.
constexpr int kColumnasDestino = 6;
using CeldasDestino = std::array<QString, kColumnasDestino>;

QList<CeldasDestino> Lee_Destinos(db::Database& base, const Modalidad& m, int residuo, int transporte);
void Guarda_Destinos(db::Database& base, const Modalidad& m, int residuo, int transporte,
                     const QList<CeldasDestino>& renglones);
void Elimina_Destino(db::Database& base, const Modalidad& m, int residuo, int transporte, int destino);

}  // namespace zqv::sec4::manejo
