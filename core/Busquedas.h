#pragma once
// Single values looked up in the database, and the pieces the list fillers share: the text a
// column value is shown as, and the year filter of the listing mode.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "platform/db/Database.h"

namespace zqv::core {

// A column value as the lists, grids and lookups show it: Null as the empty text, a real number in
// plain decimals (Texto_Numero), other numbers and dates in their ordinary text form.
QString Texto_Campo(const QVariant& valor);

// The text without the blanks (spaces) at either end; other white space stays.
QString Recorta_Blancos(const QString& texto);
// True when the text holds nothing but blanks (spaces), or nothing at all.
bool En_Blanco(const QString& texto);

// The value of `campoResultado` in the first row of `sql` (a statement or a bare table name,
// with `valores` bound to its "?") whose key column equals `valorClave`; the empty text when no
// row matches or the value is Null. `campoClave` is a column name, or a numeric text giving the
// column's position counted from 0. Under an Integer, Long or Double key column the value is
// compared as a number (a value that is not one raises ErrorBD 3464); under any other it is
// compared as text, ignoring case. The value is always bound, never written into the condition.
QString Busca_Valor(db::Database& base, const QString& sql, const QString& campoClave,
                    const QString& valorClave, const QString& campoResultado,
                    const QVariantList& valores = {});

// A look-up a table's load or save repeats on many rows, each distinct set of bound values read
// once: a query for every row made a large table open and save in seconds. Every cache of
// catalogue keys is one of these. Lives for one load or save, so that it sees the catalogue as
// that one read does.
class Busqueda_Repetida {
 public:
  Busqueda_Repetida(db::Database& base, QString sql) : base_(base), sql_(std::move(sql)) {}
  // The first column of the first row `sql` yields as Texto_Campo shows it; the empty text
  // without rows.
  QString operator()(const QVariantList& valores) { return Busca(valores).value_or(QString()); }
  // The same, nullopt without rows (a row whose value is Null gives the empty text).
  std::optional<QString> Busca(const QVariantList& valores);

 private:
  db::Database& base_;
  const QString sql_;
  QHash<QString, std::optional<QString>> vistos_;
};

// The state (CATENFED) and municipality (CATDELMN) of a name as a user writes it: the catalogue
// holds state names in capitals without accents and municipality names with them, and a name is
// the same name whatever its case or accents ("Nuevo León" is NUEVO LEON; ñ stays a letter of its
// own). The first binds the name; the second the name, then the state's code.
inline const QString kSqlEntidadPorNombre =
    QStringLiteral("SELECT ctef_id FROM CATENFED WHERE zqv_sin_acentos(ctef_nomb) = zqv_sin_acentos(?)");
inline const QString kSqlMunicipioPorNombre = QStringLiteral(
    "SELECT ctdm_id FROM CATDELMN WHERE zqv_sin_acentos(ctdm_nomb) = zqv_sin_acentos(?) AND ctdm_enfe = ?");

// The most characters the text column `campo` of `tabla` takes, as the stored table declares it;
// 0 for a column that is not text. The names are the program's own, never a user's.
int Largo_Campo(db::Database& base, const QString& tabla, const QString& campo);

// True when `sql`, with `valores` bound to its "?", yields at least one row.
bool Hay_Filas(db::Database& base, const QString& sql, const QVariantList& valores = {});

// True when the establishment number is registered in ESTABLE for any report year.
bool Existe_NRA(db::Database& base, const QString& nra);

// Sets G().gsActividad to the activity class of the establishment in the open report's year; an
// empty `nra`, or no row for that year, leaves it as it was.
void Carga_Actividad_Establecimiento(const QString& nra);

// The listing mode of the list filler skips rows by the catalogue code in their second column:
// reports after the catalogue change year drop codes 5 and 6, the earlier ones 61 and 62; a
// Null code is always dropped.
bool Excluido_Por_Anio(const QVariant& codigo, int anioReporte, int anioCambioCatalogo);

}  // namespace zqv::core
