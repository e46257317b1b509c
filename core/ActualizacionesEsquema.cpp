/*
 * Brings an existing database up to the current catalogues and structure, and adapts the text of
 * statements that a restore runs. Most upgrades first look for a trace of their own result, such
 * as a catalogue row, a table, an index or a column, so a repeated run changes nothing. Those that
 * rewrite related data work in one transaction, so that the trace and the data change together.
 * The modality and index upgrades log a failure and return, while the key, table and column
 * changes let it reach the caller.
 */
#include "core/ActualizacionesEsquema.h"

#include <QStringList>
#include <utility>
#include <vector>

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "platform/db/Citas.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"

namespace zqv::core {

using zqv::db::Database;
using zqv::db::FieldDef;
using zqv::db::IndexDef;
using zqv::db::TableDef;
using zqv::db::Transaccion;

namespace {

// Trims blanks only: tabs and line breaks belong to the value.
QString Recorta(const QString& texto) {
  qsizetype inicio = 0;
  qsizetype fin = texto.size();
  while (inicio < fin && texto.at(inicio) == QLatin1Char(' ')) ++inicio;
  while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' ')) --fin;
  return texto.mid(inicio, fin - inicio);
}

// The first occurrence of `buscado` becomes `nuevo`, the text on each side trimmed of blanks.
// Returns false when there is none.
bool Sustituye_Primero(QString& texto, const QString& buscado, const QString& nuevo) {
  const qsizetype pos = texto.indexOf(buscado, 0, Qt::CaseSensitive);
  if (pos < 0) return false;
  // Both outer ends of the text are trimmed too, not just the sides of the match: "a ,Falso )"
  // becomes "a,False)".
  texto = Recorta(texto.left(pos)) + nuevo + Recorta(texto.mid(pos + buscado.size()));
  return true;
}

// The retired key must equal a whole list entry; a longer entry that merely begins with it does
// not match.
struct ModalidadRetirada {
  const char* retirada;
  const char* reemplazo;
};

// A replacement is never looked up again: "TTT2" becomes "TTT1" and stays so.
const ModalidadRetirada kModalidadesRetiradas[] = {
    {"CP1", "CP3:Obtención de energía"},
    {"TQ3", "OMT1:Oxidación química"},
    {"TTT1", "OMT1:Incineración"},
    {"TTT2", "TTT1"},
    {"TTT3", "TTT2"},
    {"TTT4", "TTT3"},
    {"TTT5", "TTT4"},
    {"TTT6", "TTT5"},
};

// The size is 0 for the numeric types. The required flag also decides whether a text field accepts
// an empty string.
struct CampoNuevo {
  const char* nombre;
  int tipo;
  int tamano;
  bool requerido;
};

// The order of the names in the key list is the column order of the primary key.
struct TablaNueva {
  const char* nombre;
  const char* indice;
  std::vector<CampoNuevo> campos;
  QStringList llave;
};

const std::vector<TablaNueva>& Tablas_Sec_4_3() {
  using namespace zqv::db;
  // Each key extends the one before by a column: two columns, then three, then four. The static is
  // built on the first call and shared by later ones.
  static const std::vector<TablaNueva> tablas = {
      {"EMARESPE",
       "emar",
       {{"emar_clve_sis", dbText, 10, true},
        {"emar_clve_emp", dbLong, 0, false},
        {"emar_nra", dbText, 30, false}},
       {"emar_clve_sis", "emar_clve_emp"}},
      {"MANREPE",
       "marp",
       {{"marp_clve_sis", dbText, 10, true},
        {"marp_clve_emp", dbLong, 0, false},
        {"marp_clve", dbLong, 0, false},
        {"marp_nom", dbText, 15, false},
        {"marp_clve_res", dbText, 3, false},
        {"marp_c", dbText, 1, false},
        {"marp_r", dbText, 1, false},
        {"marp_e", dbText, 1, false},
        {"marp_t", dbText, 1, false},
        {"marp_i", dbText, 1, false},
        {"marp_b", dbText, 1, false},
        {"marp_tipo", dbText, 3, false},
        {"marp_moda", dbText, 150, false},
        {"marp_cant", dbDouble, 0, false},
        {"marp_unid", dbText, 4, false},
        {"marp_otro_res", dbText, 60, false}},
       {"marp_clve_sis", "marp_clve_emp", "marp_clve"}},
      {"TRAEMAREP",
       "tram",
       {{"tram_clve_sis", dbText, 10, true},
        {"tram_clve_emp", dbLong, 0, false},
        {"tram_clve_marp", dbLong, 0, false},
        {"tram_clve_tran", dbLong, 0, false},
        {"tram_cant", dbDouble, 0, false},
        {"tram_unid", dbText, 4, false},
        {"tram_nom_tra", dbText, 40, false},
        {"tram_num_tra", dbText, 30, false},
        {"tram_nom_emp", dbText, 40, false},
        {"tram_num_emp", dbText, 30, false}},
       {"tram_clve_sis", "tram_clve_emp", "tram_clve_marp", "tram_clve_tran"}},
  };
  return tablas;
}

// A parameter key has meaning only together with its norm, so a move is always looked up by both.
struct ClaveMovida {
  int norma;
  int anterior;
  int actual;
};

// No new key (63 to 66, 13) is also an old key (2 to 6), so a moved row is not moved again by a
// later entry or a second run. The first entry also serves as the probe for the earlier catalogue,
// so it must be a row that only that catalogue holds.
const ClaveMovida kClavesNormadosMovidas[] = {
    {13, 2, 63}, {13, 3, 64}, {13, 4, 65}, {13, 5, 66}, {2, 6, 13},
};

// The key comes first and the norm second here, the reverse of ClaveMovida: {2, 1, ...} is key 2
// of norm 1.
struct ParametroNormado {
  int clave;
  int norma;
  const char* nombre;
};

// The parameters of the 1994 combustion norm, which the earlier catalogue did not carry.
const ParametroNormado kParametrosNorma1994[] = {
    {2, 1, "Particulas"},
    {3, 1, "SO2"},
    {4, 1, "Nox"},
    {5, 1, "CO"},
};

// Rewrites one table's modality lists; only rows whose list changes are written.
void Actualiza_Listas(Database& db, const QString& tabla, const QString& campo) {
  zqv::db::Recordset rs = db.OpenRecordset(tabla, zqv::db::dbOpenDynaset);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant valor = rs[campo];
    if (valor.isNull()) continue;
    const QString lista = valor.toString();
    if (lista.isEmpty()) continue;
    const QVariant nueva = Lista_Modalidades_Actualizada(lista);
    // A list holding only separators, such as ",", comes back as Null and is written as Null. A
    // list whose text is unchanged is skipped.
    if (nueva.isNull() == valor.isNull() && nueva.toString() == lista) continue;
    rs.Edit();
    rs.Fields(campo).SetValue(nueva);
    rs.Update();
  }
}

}  // namespace

// Maps each entry of a comma-separated list and drops the empty ones: "CP1, TTT2,,X" gives
// "CP3:Obtención de energía,TTT1,X". A value without a comma is compared exactly as stored, blanks
// included.
QVariant Lista_Modalidades_Actualizada(const QString& lista) {
  QStringList entradas;
  if (lista.contains(QLatin1Char(','))) {
    for (const QString& pieza : lista.split(QLatin1Char(','))) entradas << Recorta(pieza);
  } else {
    entradas << lista;
  }
  QStringList quedan;
  for (const QString& entrada : std::as_const(entradas)) {
    if (entrada.isEmpty()) continue;
    QString nueva = entrada;
    for (const ModalidadRetirada& m : kModalidadesRetiradas) {
      // The comparison uses the original entry and stops at the first match, which is what keeps
      // one replacement from feeding the next.
      if (entrada == QString::fromUtf8(m.retirada)) {
        nueva = QString::fromUtf8(m.reemplazo);
        break;
      }
    }
    quedan << nueva;
  }
  // Null, not an empty string, stands for a list with nothing left in it.
  if (quedan.isEmpty()) return QVariant();
  return quedan.join(QLatin1Char(','));
}

void Actualiza_Modalidades_Manejo() {
  Database db = G().gdbBase;
  try {
    // The new catalogue row is the sign that the lists were converted, so both belong to one
    // transaction: a row kept without its lists would make the next run skip them.
    Transaccion transaccion(db);
    db.Execute(QStringLiteral(
                   "INSERT INTO CATPMANRP (ctmd_clve, ctmd_tipo, ctmd_oper, ctmd_cate) VALUES (?, ?, ?, ?)"),
               {QStringLiteral("TF9"), QStringLiteral("Electrodiálisis"),
                QStringLiteral("Tratamiento físico"), QStringLiteral("Tratamiento")});
    // The catalogue already holding "TF9" means the lists carry the current keys: mapping them
    // again would turn the renumbered "TTT1" into "OMT1:Incineración".
    if (db.RecordsAffected() == 0) return;
    Actualiza_Listas(db, QStringLiteral("GEMAREPE"), QStringLiteral("gmrp_mm"));
    Actualiza_Listas(db, QStringLiteral("MANRP"), QStringLiteral("manr_moda"));
    transaccion.Commit();
  } catch (const std::exception& e) {
    zqv::sys::Escribe_Bitacora(QStringLiteral("Actualiza_Modalidades_Manejo: ") + Descripcion_Error(e));
  }
}

void Actualiza_Claves_Normados(Database& base) {
  using zqv::db::dbFailOnError;
  Transaccion transaccion(base);
  // The earlier catalogue is recognised by key 2 of norm 13, which the update below moves to 63.
  // The catalogue changes depend on this probe; the report rows further down are handled in either
  // case.
  zqv::db::Recordset anterior = base.OpenRecordset(
      QStringLiteral("SELECT 1 FROM CATEQNORMA WHERE eqno_clve = ? AND eqno_normp = ?"),
      {kClavesNormadosMovidas[0].anterior, kClavesNormadosMovidas[0].norma}, zqv::db::dbOpenSnapshot);
  const bool catalogoAnterior = !anterior.Eof();
  // The reader is closed before the same table is updated.
  anterior.Close();
  if (catalogoAnterior) {
    for (const ClaveMovida& c : kClavesNormadosMovidas)
      base.Execute(
          QStringLiteral("UPDATE CATEQNORMA SET eqno_clve = ? WHERE eqno_clve = ? AND eqno_normp = ?"),
          {c.actual, c.anterior, c.norma}, dbFailOnError);
    // Key and norm are bound twice, once as values and once for the existence test, so a parameter
    // already present is left as it is.
    for (const ParametroNormado& p : kParametrosNorma1994)
      base.Execute(QStringLiteral("INSERT INTO CATEQNORMA (eqno_clve, eqno_normp, eqno_param) SELECT ?, ?, ? "
                                  "WHERE NOT EXISTS (SELECT 1 FROM CATEQNORMA WHERE eqno_clve = ? AND "
                                  "eqno_normp = ?)"),
                   {p.clave, p.norma, QString::fromUtf8(p.nombre), p.clave, p.norma}, dbFailOnError);
  }
  // A control-system row names its parameter only: it follows the parameter row it belongs to,
  // found by report, point, key and norm; its own norm, where the row carries one, must agree.
  const bool conNorma =
      base.TableDefs()[QStringLiteral("SISEQUIC")].Fields().Contains(QStringLiteral("sieq_norm"));
  // The point is compared with IS because it also matches Null with Null, which an equals sign
  // would not. The norm condition adds one more placeholder, so the values below must follow the
  // same test.
  const QString sistemas =
      QStringLiteral(
          "UPDATE SISEQUIC SET sieq_para_norm = ? WHERE sieq_para_norm = ? AND EXISTS (SELECT 1 "
          "FROM CONTAPARMNOR WHERE copn_clve_sis = sieq_clve_sis AND copn_ptem IS sieq_ptem AND "
          "copn_para_norm = ? AND copn_norm = ?)") +
      (conNorma ? QStringLiteral(" AND (sieq_norm IS NULL OR sieq_norm = ?)") : QString());
  // SISEQUIC goes first because its condition looks for the old key in CONTAPARMNOR. For {13, 2,
  // 63}, the control-system rows with key 2 change to 63 while their parameter row still says 2,
  // and then that row changes too. In the other order the first update would find no match.
  for (const ClaveMovida& c : kClavesNormadosMovidas) {
    QVariantList valores{c.actual, c.anterior, c.anterior, c.norma};
    if (conNorma) valores << c.norma;
    base.Execute(sistemas, valores, dbFailOnError);
    base.Execute(QStringLiteral("UPDATE CONTAPARMNOR SET copn_para_norm = ? WHERE copn_norm = ? AND "
                                "copn_para_norm = ?"),
                 {c.actual, c.norma, c.anterior}, dbFailOnError);
  }
  // Catalogue and report rows are committed together; a failure before this point raises, and the
  // commit is not reached.
  transaccion.Commit();
}

void Crea_Tablas_Sec_4_3() {
  Database db = G().gdbBase;
  for (const TablaNueva& t : Tablas_Sec_4_3()) {
    const QString nombre = QString::fromUtf8(t.nombre);
    // Each table on its own: a database that kept one of them from an interrupted upgrade
    // still gets the others.
    if (db.TableDefs().Contains(nombre)) continue;
    TableDef definicion = db.CreateTableDef(nombre);
    for (const CampoNuevo& c : t.campos) {
      FieldDef campo = definicion.CreateField(QString::fromUtf8(c.nombre), c.tipo, c.tamano);
      campo.Required = c.requerido;
      // Optional text accepts an empty string; required text, the first column of each key, does
      // not. Numeric fields never get the flag.
      campo.AllowZeroLength = c.tipo == zqv::db::dbText && !c.requerido;
      definicion.Fields().Append(campo);
    }
    IndexDef indice = definicion.CreateIndex(QString::fromUtf8(t.indice));
    indice.Fields = t.llave;
    // The key columns after the first are not marked as required fields, so it is the index that
    // demands a value in them.
    indice.Primary = true;
    indice.Required = true;
    indice.Unique = true;
    definicion.Indexes().Append(indice);
    // The definition is added to the database last, once its fields and primary key are complete.
    db.TableDefs().Append(definicion);
  }
}

// A failure is logged and not passed on, so an upgrade goes on without the indexes. If the first
// statement fails, the second is not tried.
void Crea_Indices_Procesos(Database& base) {
  try {
    // Under the names a new database gives them, so that both kinds of database end alike.
    base.Execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS DESCPRO_proceso ON DESCPRO (depro_clve_sis, depro_ptem)"),
        zqv::db::dbFailOnError);
    base.Execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS DESCPRO_mostrado ON DESCPRO (depro_clve_sis, depro_subn)"),
        zqv::db::dbFailOnError);
  } catch (const std::exception& e) {
    zqv::sys::Escribe_Bitacora(QStringLiteral("Crea_Indices_Procesos: ") + Descripcion_Error(e));
  } catch (...) {
  }
}

// IF NOT EXISTS goes by the index name alone, so an index already there under that name is kept
// whatever its columns are.
void Crea_Indices_Materiales(Database& base) {
  try {
    base.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS INSUZOLP_nombre ON INSUZOLP (insu_clve_sis, insu_noin)"),
                 zqv::db::dbFailOnError);
    base.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ACPRCTCN_nombre ON ACPRCTCN (apcc_clve_sis, apcc_noin)"),
                 zqv::db::dbFailOnError);
  } catch (const std::exception& e) {
    zqv::sys::Escribe_Bitacora(QStringLiteral("Crea_Indices_Materiales: ") + Descripcion_Error(e));
  } catch (...) {
  }
}

// The table itself must exist, because looking up a missing name raises. Only the column may be
// absent, and an existing one is left untouched.
void Crea_Columna_Rechazos_Temporal(Database& base) {
  TableDef tabla = base.TableDefs()[QStringLiteral("MANRP_TEMPORAL")];
  if (tabla.Fields().Contains(QStringLiteral("manr_temp_rech"))) return;
  FieldDef campo = tabla.CreateField(QStringLiteral("manr_temp_rech"), zqv::db::dbText, 255);
  campo.AllowZeroLength = true;
  tabla.Fields().Append(campo);
}

// Changes a text column's length by rebuilding it: the values go to "Temp", the column is dropped
// and created again, and they are copied back. The table must not already have a column named
// "Temp". Null values end as empty strings, and the rebuilt column is appended after the existing
// ones.
void Cambia_Longitud_Campo(const QString& tabla, const QString& campo, short longitud) {
  Database db = G().gdbBase;
  const QString temporal = QStringLiteral("Temp");
  const QString tablaSql = zqv::db::Cita(tabla);
  // A failure half way would leave the table without the column while "Temp" holds its values.
  Transaccion transaccion(db);

  FieldDef nuevo = db.TableDefs()[tabla].CreateField(temporal, zqv::db::dbText, longitud);
  nuevo.AllowZeroLength = true;
  db.TableDefs()[tabla].Fields().Append(nuevo);
  // The text is cut first and trimmed afterwards, so leading blanks count towards the length: with
  // length 5, "  ABCDEF" is cut to "  ABC" and stored as "ABC". Names cannot be bound as
  // parameters, so they are quoted into the statement.
  db.Execute(QStringLiteral("UPDATE %1 SET %2 = trim(substr(ifnull(%3, ''), 1, ?), ' ')")
                 .arg(tablaSql, zqv::db::Cita(temporal), zqv::db::Cita(campo)),
             {static_cast<int>(longitud)}, zqv::db::dbFailOnError);
  // From here until the copy back, "Temp" is the only column holding the values.
  db.TableDefs()[tabla].Fields().Delete(campo);

  FieldDef ancho = db.TableDefs()[tabla].CreateField(campo, zqv::db::dbText, longitud);
  ancho.AllowZeroLength = true;
  db.TableDefs()[tabla].Fields().Append(ancho);
  db.Execute(QStringLiteral("UPDATE %1 SET %2 = ifnull(%3, '')")
                 .arg(tablaSql, zqv::db::Cita(campo), zqv::db::Cita(temporal)),
             zqv::db::dbFailOnError);
  db.TableDefs()[tabla].Fields().Delete(temporal);
  transaccion.Commit();
}

// Existence is tested by attempting the look-up, so a plain "no" also leaves a line in the log.
// Any other failure is logged and answered with false as well.
bool Existe_Campo(Database db, const QString& tabla, const QString& campo) {
  try {
    // Both look-ups raise the engine's "not in this collection" when the name is missing.
    const TableDef definicion = db.TableDefs()[tabla];
    (void)definicion.Fields()[campo];
    return true;
  } catch (const std::exception& e) {
    zqv::sys::Escribe_Bitacora(Descripcion_Error(e));
  } catch (...) {
    zqv::sys::Escribe_Bitacora(QStringLiteral("Error desconocido"));
  }
  return false;
}

QString Reemplaza_Valor_Entre_Apostrofos(const QString& texto, const QString& valorA, const QString& nuevoA,
                                         const QString& valorB, const QString& nuevoB) {
  // The line is a statement that the restore runs: a value is written as a quoted literal, its
  // own apostrophes doubled, so that a typed value cannot end the literal early.
  QString resultado = texto;
  // B is replaced before A, and the order matters when A's new value equals B's old one. With
  // 'a','b', A going from a to b and B from b to c, this gives 'a','c' and then 'b','c'; starting
  // with A would give 'b','b', and B would then change the first of them. An empty new value
  // leaves its literal alone.
  if (!nuevoB.isEmpty()) Sustituye_Primero(resultado, zqv::db::Literal(valorB), zqv::db::Literal(nuevoB));
  if (!nuevoA.isEmpty()) Sustituye_Primero(resultado, zqv::db::Literal(valorA), zqv::db::Literal(nuevoA));
  return resultado;
}

// Turns the Spanish boolean words into the English ones, only where a comma comes directly before
// them and the case matches. Blanks around each match go as well: "(1,Falso ,Verdadero)" becomes
// "(1,False,True)".
QString Convierte_Falso_Verdadero(const QString& texto) {
  QString resultado = texto;
  // Each pass removes one occurrence and trimming cannot make a new one, so both loops end.
  while (Sustituye_Primero(resultado, QStringLiteral(",Falso"), QStringLiteral(",False"))) {
  }
  while (Sustituye_Primero(resultado, QStringLiteral(",Verdadero"), QStringLiteral(",True"))) {
  }
  return resultado;
}

}  // namespace zqv::core
