/*
 * Moves waste records, and the transfers or origins that hang on them, between the database and
 * the text cells of the grids. Generated and acquired waste share one save path: cells become
 * column values, Guarda collects them with each row's earlier number, and Renumera stores the
 * report's rows as 1 to n and carries the children along. Transfers and origins are instead
 * updated or added one by one under numbers they keep, and deleted singly. Children are found by
 * report and parent number, so their functions need the number the parent's last save gave it.
 * Units are shown as abbreviations and stored as catalogue keys.
 */
#include "sections/sec4/estatal/solidos/RegistrosSolidos.h"

#include <algorithm>
#include <functional>

#include "core/Busquedas.h"
#include "core/LecturaNumeros.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/PiezasEtiqueta.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4::solidos {
namespace {

using estatal::Divide_Codigo;
using estatal::Une_Codigo;

using core::Actualiza_O_Agrega;
using core::Campo;
using core::Celda;
using core::Recortado_O_Nulo;

// A missing number becomes a null value, which keeps "no quantity" apart from a quantity of 0.
QVariant Numero(const std::optional<double>& n) { return n ? QVariant(*n) : QVariant(); }
// Gives a row all its cells up front, because the readers below assign by column index and an
// index past the end of a QStringList is not allowed.
QStringList Vacias(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QString();
  return l;
}

// A record table whose rows are renumbered on every save, and the table of its children.
struct TablaRegistro {
  // The table, then its column for the report key (sis) and its column for the row number (clave).
  // The value columns in campos are matched by position with the values a save passes. The last
  // three name the child table, its report column and its column with the parent row's number.
  const char* tabla;
  const char* sis;
  const char* clave;
  QStringList campos;
  const char* hijos;
  const char* hijosSis;
  const char* hijosPadre;
};

// The field order must stay that of the list built in Guarda_Generados, since Renumera pairs
// columns and values by position alone.
const TablaRegistro kGenerados{"GEMATRARUM",
                               "gema_clve_sis",
                               "gema_clve",
                               {"gema_area", "gema_otra_area", "gema_tire", "gema_clas", "gema_otra_clas",
                                "gema_resi", "gema_otro_resi", "gema_cant", "gema_unid", "gema_alma"},
                               "TRARESISOL",
                               "trar_clve_sis",
                               "trar_clve_gema"};
// Its eight fields pair by position with the values of Guarda_Adquiridos, and its children are the
// origins in ESPRORE.
const TablaRegistro kAdquiridos{"RERESO",
                                "rere_clve_sis",
                                "rere_clve",
                                {"rere_tire", "rere_clas", "rere_otra_clas", "rere_resi", "rere_otro_resi",
                                 "rere_auto", "rere_cant", "rere_unid"},
                                "ESPRORE",
                                "espr_clve_sis",
                                "espr_clve_rere"};

// Deletes the report's rows and writes the given ones again numbered 1 to n, in one
// transaction. The children are first parked under the negative of their row's new number, a
// number no row can take, so no row's children ever meet another's whatever the order of the
// rows; what is left under a positive number belongs to no row written and goes.
QMap<int, int> Renumera(db::Database& base, const QString& reporte, const TablaRegistro& t,
                        const QList<QVariantList>& valores, const QList<int>& anteriores) {
  const QString hijos = QLatin1String(t.hijos), hijosSis = QLatin1String(t.hijosSis),
                hijosPadre = QLatin1String(t.hijosPadre);
  // Maps each earlier number to the new one. Rows that had no number before get no entry.
  QMap<int, int> nuevos;
  db::Transaccion transaccion(base);
  // A save of the rows as they were read rewrote every row of a large table: when each row keeps
  // its number, the rows stand stored as they are, in that order, and no child hangs from a
  // number the save would clear, nothing is written.
  bool mismos = anteriores.size() == valores.size();
  // Checks that the earlier numbers run 1, 2, 3 and so on in grid order: 1, 2, 3 passes, while 1,
  // 3 (row 2 deleted) or 2, 1 needs the full rewrite.
  for (int i = 0; mismos && i < anteriores.size(); ++i) mismos = anteriores.at(i) == i + 1;
  if (mismos) {
    std::vector<QVariantList> filas;
    filas.reserve(size_t(valores.size()));
    // The row number goes in front because the column list compared below starts with the key,
    // followed by the fields in the order of valores.
    for (int i = 0; i < valores.size(); ++i) filas.push_back(QVariantList{i + 1} + valores.at(i));
    mismos = core::Filas_Escritas_Iguales(base, QLatin1String(t.tabla),
                                          QLatin1String(t.clave) + QStringLiteral(", ") + t.campos.join(", "),
                                          QLatin1String(t.sis) + QStringLiteral(" = ?"), {reporte}, filas);
    if (mismos) {
      // Looks for one child whose parent number lies outside 1 to n. With three rows, a child
      // under 5 or under 0 is enough to force the rewrite, which clears it.
      db::Lectura suelto = base.Lee(QStringLiteral("SELECT 1 FROM ") + hijos + " WHERE " + hijosSis + " = ? AND (" +
                                        hijosPadre + " <= 0 OR " + hijosPadre + " > ?) LIMIT 1",
                                    {reporte, int(valores.size())});
      mismos = !suelto.Siguiente();
    }
  }
  // Only reads have happened so far, so this return leaves nothing to commit. The map still lists
  // each row as keeping its number, giving callers the same kind of answer as a full save.
  if (mismos) {
    for (int i = 0; i < anteriores.size(); ++i) nuevos.insert(i + 1, i + 1);
    return nuevos;
  }
  db::Statement aparta = base.Prepare(QStringLiteral("UPDATE ") + hijos + " SET " + hijosPadre +
                                      " = ? WHERE " + hijosSis + " = ? AND " + hijosPadre + " = ?");
  // Example: rows that were 3, 1 and a new one become 1, 2 and 3. The children of 3 are parked
  // under -1 and those of 1 under -2, while those of a dropped row 2 stay at 2 and are deleted
  // next.
  for (int i = 0; i < anteriores.size(); ++i) {
    const int anterior = anteriores.at(i);
    // A row without an earlier number has no children to move. If two rows claim the same earlier
    // number, the first one takes the children, and the map keeps its answer.
    if (anterior < 1 || nuevos.contains(anterior)) continue;
    nuevos.insert(anterior, i + 1);
    aparta.Execute({-(i + 1), reporte, anterior});
  }
  // Must run after the parking and before the signs are turned back, because only in between does
  // the sign tell children of kept rows from leftovers.
  base.Execute(
      QStringLiteral("DELETE FROM ") + hijos + " WHERE " + hijosSis + " = ? AND " + hijosPadre + " >= 0",
      {reporte}, db::dbFailOnError);
  // The old rows go before the inserts, since they may still hold the numbers 1 to n that the new
  // rows are about to take.
  base.Execute(
      QStringLiteral("DELETE FROM ") + QLatin1String(t.tabla) + " WHERE " + QLatin1String(t.sis) + " = ?",
      {reporte}, db::dbFailOnError);
  QStringList marcas;
  // Two placeholders more than the fields, for the report key and the row number: the ten fields
  // of kGenerados give twelve.
  for (int i = 0; i < t.campos.size() + 2; ++i) marcas << QStringLiteral("?");
  db::Statement inserta = base.Prepare(QStringLiteral("INSERT INTO ") + QLatin1String(t.tabla) + " (" +
                                       QLatin1String(t.sis) + ", " + QLatin1String(t.clave) + ", " +
                                       t.campos.join(", ") + ") VALUES (" + marcas.join(", ") + ")");
  // The number comes from the position in the list, so the order of the grid becomes the stored
  // order that the readers return.
  for (int i = 0; i < valores.size(); ++i) inserta.Execute(QVariantList{reporte, i + 1} + valores.at(i));
  // Turns the parked numbers positive, so children under -2 now hang from the new row 2.
  base.Execute(QStringLiteral("UPDATE ") + hijos + " SET " + hijosPadre + " = -" + hijosPadre + " WHERE " +
                   hijosSis + " = ? AND " + hijosPadre + " < 0",
               {reporte}, db::dbFailOnError);
  // Committing any earlier could leave children stored under negative numbers, where a read by
  // their row's positive number would not find them.
  transaccion.Commit();
  return nuevos;
}

// Converts every row through valoresDe before Renumera opens its transaction, so a conversion that
// throws does so before any write. The two lists stay parallel: entry i of each describes the same
// row, and valoresDe must return its values in the order of t.campos.
QMap<int, int> Guarda(db::Database& base, const QString& reporte, const TablaRegistro& t,
                      const QList<RenglonRegistro>& renglones,
                      const std::function<QVariantList(const QStringList&)>& valoresDe) {
  QList<QVariantList> valores;
  QList<int> anteriores;
  for (const RenglonRegistro& r : renglones) {
    valores << valoresDe(r.celdas);
    anteriores << r.anterior;
  }
  return Renumera(base, reporte, t, valores, anteriores);
}

// Stored row numbers start at 1, so anything lower is answered without a query. The report is part
// of the condition because each report numbers its own rows from 1.
bool Existe(db::Database& base, const QString& reporte, const TablaRegistro& t, int numero) {
  if (numero < 1) return false;
  db::Recordset rs = base.OpenRecordset(QStringLiteral("SELECT ") + QLatin1String(t.sis) + " FROM " +
                                            QLatin1String(t.tabla) + " WHERE " + QLatin1String(t.clave) +
                                            " = ? AND " + QLatin1String(t.sis) + " = ?",
                                        {numero, reporte}, db::dbOpenSnapshot);
  return !rs.Eof();
}

// Expects a query that selects a MAX. Over no rows, MAX gives one row holding null, which toInt
// turns into 0, so an empty table starts the numbering at 1.
int Mayor_Numero(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  return rs.Eof() ? 0 : rs.Fields(0).Value().toInt();
}

// Numbers for the rows: their own, or one more than the highest stored or given.
QList<int> Numera(int mayorGuardado, const QList<int>& numeros) {
  // The given numbers count as well as the stored ones, so a new row cannot take a number that a
  // later row in the list already holds. With 4 as the highest stored, 2, 0, 7, 0 becomes 2, 8, 7,
  // 9.
  int siguiente = mayorGuardado;
  for (int n : numeros) siguiente = std::max(siguiente, n);
  QList<int> usados;
  for (int n : numeros) usados << (n > 0 ? n : ++siguiente);
  return usados;
}

// Pairs by index with kCodigosFrecuencia below, so an entry added, moved or removed here needs the
// same change there. These texts are also read back out of grid cells, so rewording one stops
// cells with the old wording from being recognised.
const QStringList kTextosFrecuencia = {QStringLiteral("Diaria"), QStringLiteral("Semanal"),
                                       QStringLiteral("Mensual"), QStringLiteral("Otra frecuencia"),
                                       QString::fromUtf8("Sin frecuencia(número máximo de días)")};
const QStringList kCodigosFrecuencia = {QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("M"),
                                        QStringLiteral("O"), QStringLiteral("SF")};

}  // namespace

// ---- Record grids --------------------------------------------------------------------------

QList<QStringList> Lee_Generados(db::Database& base, const QString& reporte) {
  // Column 0 stays empty and column 1 takes the stored number, which the save later needs as the
  // row's earlier number. Where a field has a code and a free description, Une_Codigo puts both in
  // one cell, and Guarda_Generados splits them again.
  QList<QStringList> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT * FROM GEMATRARUM WHERE gema_clve_sis = ? ORDER BY gema_clve"), {reporte},
      db::dbOpenSnapshot);
  // Built once before the loop and used for every row.
  const core::CatalogoUnidades unidades(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList f = Vacias(kColumnasGenerado);
    f[1] = Campo(rs, "gema_clve");
    f[2] = Une_Codigo(Campo(rs, "gema_area"), Campo(rs, "gema_otra_area"));
    f[3] = Campo(rs, "gema_tire");
    f[4] = Une_Codigo(Campo(rs, "gema_clas"), Campo(rs, "gema_otra_clas"));
    f[5] = Une_Codigo(Campo(rs, "gema_resi"), Campo(rs, "gema_otro_resi"));
    f[6] = Campo(rs, "gema_cant");
    f[7] = unidades.Abreviatura(Campo(rs, "gema_unid"));
    f[8] = Campo(rs, "gema_alma");
    filas << f;
  }
  return filas;
}

// Same scheme as Lee_Generados, but there is no area here, so the waste type moves to column 2,
// and column 5 holds rere_auto. The column positions must match those read in Guarda_Adquiridos.
QList<QStringList> Lee_Adquiridos(db::Database& base, const QString& reporte) {
  QList<QStringList> filas;
  db::Recordset rs =
      base.OpenRecordset(QStringLiteral("SELECT * FROM RERESO WHERE rere_clve_sis = ? ORDER BY rere_clve"),
                         {reporte}, db::dbOpenSnapshot);
  const core::CatalogoUnidades unidades(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList f = Vacias(kColumnasAdquirido);
    f[1] = Campo(rs, "rere_clve");
    f[2] = Campo(rs, "rere_tire");
    f[3] = Une_Codigo(Campo(rs, "rere_clas"), Campo(rs, "rere_otra_clas"));
    f[4] = Une_Codigo(Campo(rs, "rere_resi"), Campo(rs, "rere_otro_resi"));
    f[5] = Campo(rs, "rere_auto");
    f[6] = Campo(rs, "rere_cant");
    f[7] = unidades.Abreviatura(Campo(rs, "rere_unid"));
    filas << f;
  }
  return filas;
}

// Column 1 is not read from the cells: the earlier number arrives in each RenglonRegistro and the
// new one comes from the row's position. The lambda holds the catalogue by reference, which is
// sound because Guarda finishes calling it before this function returns.
QMap<int, int> Guarda_Generados(db::Database& base, const QString& reporte,
                                const QList<RenglonRegistro>& renglones) {
  const core::CatalogoUnidades unidades(base);
  return Guarda(base, reporte, kGenerados, renglones, [&unidades](const QStringList& c) {
    const auto area = Divide_Codigo(Celda(c, 2)), clase = Divide_Codigo(Celda(c, 4)),
               residuo = Divide_Codigo(Celda(c, 5));
    // One value per entry of kGenerados.campos, in that order. Columns 2, 4 and 5 each yield two
    // values, a code and its description, which is how seven cells fill ten fields.
    return QVariantList{Recortado_O_Nulo(area.codigo),
                        Recortado_O_Nulo(area.descripcion),
                        Recortado_O_Nulo(Celda(c, 3)),
                        Recortado_O_Nulo(clase.codigo),
                        Recortado_O_Nulo(clase.descripcion),
                        Recortado_O_Nulo(residuo.codigo),
                        Recortado_O_Nulo(residuo.descripcion),
                        core::Valor_Numero(Celda(c, 6), QStringLiteral("Cantidad")),
                        Recortado_O_Nulo(unidades.Clave(Celda(c, 7))),
                        Recortado_O_Nulo(Celda(c, 8))};
  });
}

// Works as Guarda_Generados does, with six cells filling the eight fields of kAdquiridos: columns
// 3 and 4 split into code and description.
QMap<int, int> Guarda_Adquiridos(db::Database& base, const QString& reporte,
                                 const QList<RenglonRegistro>& renglones) {
  const core::CatalogoUnidades unidades(base);
  return Guarda(base, reporte, kAdquiridos, renglones, [&unidades](const QStringList& c) {
    const auto clase = Divide_Codigo(Celda(c, 3)), residuo = Divide_Codigo(Celda(c, 4));
    return QVariantList{
        Recortado_O_Nulo(Celda(c, 2)),         Recortado_O_Nulo(clase.codigo),
        Recortado_O_Nulo(clase.descripcion),   Recortado_O_Nulo(residuo.codigo),
        Recortado_O_Nulo(residuo.descripcion), Recortado_O_Nulo(Celda(c, 5)),
        core::Valor_Numero(Celda(c, 6), QStringLiteral("Cantidad")),   Recortado_O_Nulo(unidades.Clave(Celda(c, 7)))};
  });
}

// Changes the quantity column to double while keeping its contents. The values are read and
// converted first, the column is altered next, and the numbers are written back last, all in one
// transaction. The type test makes repeated calls harmless: once the column is a double, nothing
// more is done.
void Actualiza_Tipo_Cantidad(db::Database& base) {
  const QString tabla = QStringLiteral("GEMATRARUM"), columna = QStringLiteral("gema_cant");
  if (base.TableDefs()[tabla].Fields()[columna].Type == db::dbDouble) return;
  db::Transaccion transaccion(base);
  QList<std::tuple<QVariant, QVariant, double>> filas;
  {
    // The inner block ends the recordset's life before AlterColumn changes the table it reads
    // from.
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT gema_clve_sis, gema_clve, gema_cant FROM GEMATRARUM"), db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
      filas.append({rs.Fields(0).Value(), rs.Fields(1).Value(),
                    core::Val_Guardado(rs.Fields(2).Value())});
  }
  base.AlterColumn(tabla, columna, db::dbDouble, 0);
  db::Statement escribe = base.Prepare(
      QStringLiteral("UPDATE GEMATRARUM SET gema_cant = ? WHERE gema_clve_sis IS ? AND gema_clve IS ?"));
  // The query compares keys with IS because, unlike an equals sign, it also matches a null key, so
  // such a row gets its quantity back too.
  for (const auto& [sis, clave, cantidad] : filas) escribe.Execute({cantidad, sis, clave});
  transaccion.Commit();
}

bool Existe_Generado(db::Database& base, const QString& reporte, int numero) {
  return Existe(base, reporte, kGenerados, numero);
}
bool Existe_Adquirido(db::Database& base, const QString& reporte, int numero) {
  return Existe(base, reporte, kAdquiridos, numero);
}

// ---- Transfers -----------------------------------------------------------------------------

QString Texto_Frecuencia(const QString& codigo) {
  // Surrounding spaces are ignored, but case counts. A code that is not in the list gives an empty
  // text.
  const int i = kCodigosFrecuencia.indexOf(codigo.trimmed());
  return i < 0 ? QString() : kTextosFrecuencia.at(i);
}

// The inverse of Texto_Frecuencia: "Semanal" gives "S", and a text outside the list gives an empty
// code.
QString Codigo_Frecuencia(const QString& texto) {
  const int i = kTextosFrecuencia.indexOf(texto.trimmed());
  return i < 0 ? QString() : kCodigosFrecuencia.at(i);
}

// Only two codes carry a detail: "O" joins the description of the other frequency and "SF" the
// number of days. For the rest the text stands alone, even if a detail field is filled.
QString Valor_Frecuencia(const Transferencia& t) {
  const QString texto = Texto_Frecuencia(t.frecuencia);
  if (t.frecuencia == QLatin1String("O")) return Une_Codigo(texto, t.otraFrecuencia);
  if (t.frecuencia == QLatin1String("SF")) return Une_Codigo(texto, t.diasFrecuencia);
  return texto;
}

void Lee_Valor_Frecuencia(const QString& valor, Transferencia& t) {
  // The detail is what follows the text; the text alone carries no detail.
  const auto partes = Divide_Codigo(valor);
  // The code has to be set first, since it decides which field receives the detail. The other
  // field is emptied each time, so nothing from an earlier frequency remains in t.
  t.frecuencia = Codigo_Frecuencia(partes.codigo);
  t.otraFrecuencia = t.frecuencia == QLatin1String("O") ? partes.descripcion.value_or(QString()) : QString();
  t.diasFrecuencia = t.frecuencia == QLatin1String("SF") ? partes.descripcion.value_or(QString()) : QString();
}

// Writes each value inside a bracketed label, which Transferencia_De_Celdas later searches for by
// name, so the labels of both must change together. A number of 0 or less leaves column 1 empty,
// marking a row not yet numbered.
QStringList Celdas_Transferencia(int numero, const Transferencia& t) {
  QStringList f = Vacias(7);
  // Columns 2 to 4 get their label even without a value, as in "[Unid1:]", while columns 5 and 6
  // stay blank when there is nothing to show.
  f[1] = numero > 0 ? QString::number(numero) : QString();
  f[2] = QStringLiteral("[Cant1:") + (t.cantidad ? core::Texto_Campo(*t.cantidad) : QString()) +
         QLatin1Char(']');
  f[3] = QStringLiteral("[Unid1:") + t.unidad + QLatin1Char(']');
  f[4] = QStringLiteral("[Frecuencia1:") + Valor_Frecuencia(t) + QLatin1Char(']');
  if (!t.manejo.isEmpty())
    f[5] = QStringLiteral("[Manejo: ") + Une_Codigo(t.manejo, t.otroManejo) + QLatin1Char(']');
  // Name and location share column 6, one label after the other, and either may be absent.
  if (!t.nombre.isEmpty()) f[6] += QStringLiteral("[Nombre: ") + t.nombre + QLatin1Char(']');
  if (!t.ubicacion.isEmpty()) f[6] += QString::fromUtf8("[Ubicación: ") + t.ubicacion + QLatin1Char(']');
  return f;
}

// Rebuilds the transfer from its labels alone. The row number in column 1 is not part of the
// result, so a caller that saves must pair it with the transfer itself.
Transferencia Transferencia_De_Celdas(const QStringList& celdas) {
  Transferencia t;
  t.cantidad = core::Numero_Opcional(core::Valor_Etiqueta(Celda(celdas, 2), QStringLiteral("Cant1")),
                                     QStringLiteral("Cantidad"));
  t.unidad = core::Valor_Etiqueta(Celda(celdas, 3), QStringLiteral("Unid1"));
  Lee_Valor_Frecuencia(core::Valor_Etiqueta(Celda(celdas, 4), QStringLiteral("Frecuencia1")), t);
  const auto manejo = Divide_Codigo(core::Valor_Etiqueta(Celda(celdas, 5), QStringLiteral("Manejo")));
  t.manejo = manejo.codigo;
  t.otroManejo = manejo.descripcion.value_or(QString());
  t.nombre = core::Valor_Etiqueta(Celda(celdas, 6), QStringLiteral("Nombre"));
  t.ubicacion = core::Valor_Etiqueta(Celda(celdas, 6), QString::fromUtf8("Ubicación"));
  return t;
}

QList<std::pair<int, Transferencia>> Lee_Transferencias(db::Database& base, const QString& reporte,
                                                        int residuo) {
  QList<std::pair<int, Transferencia>> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM TRARESISOL WHERE trar_clve_sis = ? AND trar_clve_gema = ? ORDER BY trar_clve"),
      {reporte, residuo}, db::dbOpenSnapshot);
  const core::CatalogoUnidades unidades(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    Transferencia t;
    t.frecuencia = Campo(rs, "trar_frec");
    t.otraFrecuencia = Campo(rs, "trar_otra_frec");
    t.diasFrecuencia = Campo(rs, "trar_dias_frec");
    // Only a null leaves the quantity unset, so a stored 0 is still shown as a quantity.
    if (!rs[QStringLiteral("trar_cant")].isNull()) t.cantidad = rs[QStringLiteral("trar_cant")].toDouble();
    t.unidad = unidades.Abreviatura(Campo(rs, "trar_unid"));
    t.manejo = Campo(rs, "trar_mane");
    t.otroManejo = Campo(rs, "trar_otra_mane");
    t.nombre = Campo(rs, "trar_nomb");
    t.ubicacion = Campo(rs, "trar_ubic");
    filas.append({Campo(rs, "trar_clve").toInt(), t});
  }
  return filas;
}

// Updates or adds the given rows and returns their numbers in the same order, including those just
// assigned to rows that came with 0 or less. Stored transfers missing from the list are left
// alone; removing one takes Elimina_Transferencia.
QList<int> Guarda_Transferencias(db::Database& base, const QString& reporte, int residuo,
                                 const QList<std::pair<int, Transferencia>>& renglones) {
  db::Transaccion transaccion(base);
  QList<int> numeros;
  for (const auto& r : renglones) numeros << r.first;
  // The highest number is taken within this waste row of this report only, so each waste row
  // numbers its transfers separately.
  numeros =
      Numera(Mayor_Numero(base,
                          QStringLiteral("SELECT MAX(trar_clve) FROM TRARESISOL WHERE trar_clve_sis = ? AND "
                                         "trar_clve_gema = ?"),
                          {reporte, residuo}),
             numeros);
  const QStringList columnas = {"trar_frec", "trar_otra_frec", "trar_dias_frec", "trar_cant", "trar_unid",
                                "trar_mane", "trar_otra_mane", "trar_nomb",      "trar_ubic"};
  const core::CatalogoUnidades unidades(base);
  for (int i = 0; i < renglones.size(); ++i) {
    const Transferencia& t = renglones.at(i).second;
    // A detail is stored only with the code it belongs to. Changing a transfer from "O" to "D"
    // therefore clears trar_otra_frec, even if t still holds the old text.
    const bool otra = t.frecuencia == QLatin1String("O"), sin = t.frecuencia == QLatin1String("SF");
    // The three key columns identify the row to update or add, and the values follow the order of
    // columnas.
    Actualiza_O_Agrega(
        base, QStringLiteral("TRARESISOL"), {"trar_clve_sis", "trar_clve_gema", "trar_clve"},
        {reporte, residuo, numeros.at(i)}, columnas,
        {Recortado_O_Nulo(t.frecuencia), otra ? Recortado_O_Nulo(t.otraFrecuencia) : QVariant(),
         sin ? Recortado_O_Nulo(t.diasFrecuencia) : QVariant(), Numero(t.cantidad),
         Recortado_O_Nulo(unidades.Clave(t.unidad)), Recortado_O_Nulo(t.manejo),
         Recortado_O_Nulo(t.otroManejo), Recortado_O_Nulo(t.nombre), Recortado_O_Nulo(t.ubicacion)});
  }
  transaccion.Commit();
  return numeros;
}

// Takes effect at once, without waiting for a save. The remaining transfers keep their numbers, so
// deleting 2 of 1, 2, 3 leaves a gap, and the next new one becomes 4.
void Elimina_Transferencia(db::Database& base, const QString& reporte, int residuo, int numero) {
  base.Execute(QStringLiteral(
                   "DELETE FROM TRARESISOL WHERE trar_clve_sis = ? AND trar_clve_gema = ? AND trar_clve = ?"),
               {reporte, residuo, numero}, db::dbFailOnError);
}

// ---- Origins -------------------------------------------------------------------------------

QStringList Celdas_Procedencia(int numero, const Procedencia& p) {
  // Follows the labelling of Celdas_Transferencia, but with name and address in cells of their
  // own, columns 4 and 5.
  QStringList f = Vacias(6);
  f[1] = numero > 0 ? QString::number(numero) : QString();
  f[2] = QStringLiteral("[Cant1:") + (p.cantidad ? core::Texto_Campo(*p.cantidad) : QString()) +
         QLatin1Char(']');
  f[3] = QStringLiteral("[Unid1:") + p.unidad + QLatin1Char(']');
  if (!p.nombre.isEmpty()) f[4] = QStringLiteral("[Nombre: ") + p.nombre + QLatin1Char(']');
  if (!p.direccion.isEmpty()) f[5] = QString::fromUtf8("[Dirección: ") + p.direccion + QLatin1Char(']');
  return f;
}

// Reads back the labels that Celdas_Procedencia writes, so the two must agree on label and column.
// The number in column 1 is again left to the caller.
Procedencia Procedencia_De_Celdas(const QStringList& celdas) {
  Procedencia p;
  p.cantidad = core::Numero_Opcional(core::Valor_Etiqueta(Celda(celdas, 2), QStringLiteral("Cant1")),
                                     QStringLiteral("Cantidad"));
  p.unidad = core::Valor_Etiqueta(Celda(celdas, 3), QStringLiteral("Unid1"));
  p.nombre = core::Valor_Etiqueta(Celda(celdas, 4), QStringLiteral("Nombre"));
  p.direccion = core::Valor_Etiqueta(Celda(celdas, 5), QString::fromUtf8("Dirección"));
  return p;
}

QList<std::pair<int, Procedencia>> Lee_Procedencias(db::Database& base, const QString& reporte,
                                                    int adquirido) {
  QList<std::pair<int, Procedencia>> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM ESPRORE WHERE espr_clve_sis = ? AND espr_clve_rere = ? ORDER BY espr_clve"),
      {reporte, adquirido}, db::dbOpenSnapshot);
  const core::CatalogoUnidades unidades(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    Procedencia p;
    // As with transfers, null means no quantity and 0 remains a real value.
    if (!rs[QStringLiteral("espr_cant")].isNull()) p.cantidad = rs[QStringLiteral("espr_cant")].toDouble();
    p.unidad = unidades.Abreviatura(Campo(rs, "espr_unid"));
    p.nombre = Campo(rs, "espr_nomb");
    p.direccion = Campo(rs, "espr_dire");
    filas.append({Campo(rs, "espr_clve").toInt(), p});
  }
  return filas;
}

// Same contract as Guarda_Transferencias: origins not in the list stay stored, new rows are
// numbered above the highest one of this acquired waste, and the numbers come back in list order.
QList<int> Guarda_Procedencias(db::Database& base, const QString& reporte, int adquirido,
                               const QList<std::pair<int, Procedencia>>& renglones) {
  db::Transaccion transaccion(base);
  QList<int> numeros;
  for (const auto& r : renglones) numeros << r.first;
  numeros =
      Numera(Mayor_Numero(base,
                          QStringLiteral("SELECT MAX(espr_clve) FROM ESPRORE WHERE espr_clve_sis = ? AND "
                                         "espr_clve_rere = ?"),
                          {reporte, adquirido}),
             numeros);
  const core::CatalogoUnidades unidades(base);
  for (int i = 0; i < renglones.size(); ++i) {
    const Procedencia& p = renglones.at(i).second;
    // Column names and values are two parallel lists here, so a field added to one needs its
    // partner at the same place in the other.
    Actualiza_O_Agrega(base, QStringLiteral("ESPRORE"), {"espr_clve_sis", "espr_clve_rere", "espr_clve"},
                       {reporte, adquirido, numeros.at(i)},
                       {"espr_cant", "espr_unid", "espr_nomb", "espr_dire"},
                       {Numero(p.cantidad), Recortado_O_Nulo(unidades.Clave(p.unidad)),
                        Recortado_O_Nulo(p.nombre), Recortado_O_Nulo(p.direccion)});
  }
  transaccion.Commit();
  return numeros;
}

// Needs all three keys, because origin numbers repeat from one acquired waste to the next. The
// other origins are not renumbered.
void Elimina_Procedencia(db::Database& base, const QString& reporte, int adquirido, int numero) {
  base.Execute(
      QStringLiteral("DELETE FROM ESPRORE WHERE espr_clve_sis = ? AND espr_clve_rere = ? AND espr_clve = ?"),
      {reporte, adquirido, numero}, db::dbFailOnError);
}

}  // namespace zqv::sec4::solidos
