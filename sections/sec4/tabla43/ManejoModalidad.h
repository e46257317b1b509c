#pragma once
// Table 4.3 rows of one management modality without a window: the grid's cell texts of each
// stored row, the cells a row must fill, the save of the modality and criterion 161.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

namespace zqv::db {
class Database;
}

namespace zqv::sec4::manejo {

constexpr int kColumnas = 20;
constexpr int kColumnaClave = 19;
using Celdas = std::array<QString, kColumnas>;

// An extra condition on the stored rows (a bound search) and their order (column names only).
struct Consulta {
  QString condicion;
  QVariantList valores;
  QString orden = QStringLiteral("manr_nrg, manr_nom_tran");
};

// The modality's authorisation number; false when the modality has no row of its own.
bool Lee_Autorizacion(db::Database& base, const QString& reporte, const QString& modalidad, QString& numero);
// The modality's rows whose waste is in the catalogue, as the grid shows them.
QList<Celdas> Lee_Manejo(db::Database& base, const QString& reporte, const QString& modalidad,
                         const Consulta& consulta = {});

// The columns a row leaves missing on tab `pestana` (0 collection, 1 storage, 2 management).
QList<int> Celdas_Faltantes(const Celdas& c, int pestana);
// What makes two rows of the modality the same, ignoring case.
QString Clave_Renglon(const Celdas& c, const QString& modalidad);

// Writes the authorisation number and the complete rows in one transaction. A row without a key
// takes one past the greatest key stored or present in `renglones` (never below 2), so a pasted
// key is never given twice; the keys given are written back into column 19.
void Guarda_Manejo(db::Database& base, const QString& reporte, const QString& modalidad,
                   const QString& numero, QList<Celdas>& renglones);

// The key a pasted row takes: one past the greatest of the modality's stored keys (1 when it has
// none) and the keys already in the grid (`clavesGrid`), so it repeats none of them.
int Clave_Pegada(db::Database& base, const QString& reporte, const QString& modalidad,
                 const QStringList& clavesGrid);

// Deletes the stored row `clave` (when any) and, when the modality keeps no row, its number.
void Elimina_Renglon(db::Database& base, const QString& reporte, const QString& modalidad,
                     const QString& clave);

// Criterion 161 after a save: the message to show, empty when there is none.
QString Evalua_Criterio_161(db::Database& base, const QString& reporte, const QString& actividad);

}  // namespace zqv::sec4::manejo
