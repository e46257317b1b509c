/*
 * Brings an existing database up to the column types, relations and catalogue rows the program
 * expects. Repara_Base_De_Datos runs three stages in order: columns, orphan rows and header
 * relations first, then catalogues and the fuel relation, then one width check. The steps can be
 * repeated: they test the present state, match old values, skip rows already there or write the
 * same values again. Changes are committed step by step, so an error stops the later steps but
 * keeps those already stored.
 */
#include "catalogue/ReparacionesBase.h"

#include <QVariantList>
#include <optional>

#include "platform/db/Constantes.h"
#include "platform/db/Database.h"
#include "platform/db/Esquema.h"

namespace zqv::catalogo {

using zqv::db::Database;
using zqv::db::dbSinOpciones;

namespace {

// Changing or deleting a parent key carries over to the rows that refer to it.
constexpr int kCascada = zqv::db::dbRelationUpdateCascade | zqv::db::dbRelationDeleteCascade;

const QString kRelacionControl = QStringLiteral("CTTRACEDCONTROLWSERV");
const QString kRelacionClasificacion = QStringLiteral("CTTRACEDMOVSCLASIFICA");
const QString kRelacionCombustible = QStringLiteral("CATENERELCONSCOMB");

// An exact match: a text column of another size, wider or narrower, does not pass.
bool Es_Texto_De(const zqv::db::FieldDef& campo, int tamano) {
  return campo.Type == zqv::db::dbText && campo.Size == tamano;
}

// A relation from the report header's system key to a table that holds a report's rows.
void Crea_Relacion_Desde_Cabecera(Database& base, const QString& nombre, const QString& tablaForanea,
                                  const QString& campoForaneo) {
  auto tablas = base.TableDefs();
  zqv::db::Relation relacion = base.CreateRelation(nombre, tablas[QStringLiteral("CTTRACED")].Name(),
                                                   tablas[tablaForanea].Name(), kCascada);
  zqv::db::RelationField campo = relacion.CreateField(QStringLiteral("ctcd_clve_sis"));
  campo.ForeignName = campoForaneo;
  relacion.Fields.append(campo);
  base.Relations().Append(relacion);
}

// True for the relation as modificarRelacion creates it. Letter case is ignored in the field names
// but counts in the relation's own name. The number of fields is tested before Fields[0] is read.
bool Es_Relacion_Combustible(const zqv::db::Relation& r) {
  return r.Name == kRelacionCombustible && r.Attributes == kCascada && r.Fields.size() == 1 &&
         r.Fields[0].Name.compare(QLatin1String("ctce_id"), Qt::CaseInsensitive) == 0 &&
         r.Fields[0].ForeignName.compare(QLatin1String("comb_tecom"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Returns true when the column was rebuilt and false when it already had the type and size, in
// which case no transaction is opened.
bool Amplia_Columna_Texto(Database& base, const QString& tabla, const QString& columna, int tamano) {
  if (Es_Texto_De(base.TableDefs()[tabla].Fields()[columna], tamano)) return false;
  zqv::db::Transaccion transaccion(base);
  base.AlterColumn(tabla, columna, zqv::db::dbText, tamano);
  transaccion.Commit();
  return true;
}

void Amplia_Columnas_NRA(Database& base) {
  Amplia_Columna_Texto(base, QStringLiteral("CONTROLWSERV"), QStringLiteral("ctrw_nra"), 13);
  Amplia_Columna_Texto(base, QStringLiteral("MOVSCLASIFICA"), QStringLiteral("mcla_NRA"), 13);
}

void Amplia_Cantidad_Destinos(Database& base) {
  if (base.TableDefs()[QStringLiteral("DESTRESOLUR")].Fields()[QStringLiteral("desrs_cant")].Type == zqv::db::dbDouble)
    return;
  // The rebuilt column's real affinity keeps the stored whole numbers as they are.
  zqv::db::Transaccion transaccion(base);
  base.AlterColumn(QStringLiteral("DESTRESOLUR"), QStringLiteral("desrs_cant"), zqv::db::dbDouble, 0);
  transaccion.Commit();
}

// Once Amplia_Columnas_NRA has run, this finds the width at 13 and does nothing.
void Amplia_NRA_Clasificacion(Database& base) {
  Amplia_Columna_Texto(base, QStringLiteral("MOVSCLASIFICA"), QStringLiteral("mcla_NRA"), 13);
}

// The three orphan passes delete, in one statement each, exactly the rows that a walk over the
// table would: a row whose values find no header is deleted by those values, so a Null value
// (looked up and deleted as the empty text) never matches its own delete and the row stays.

int Elimina_Establecimientos_Sin_Reporte(Database& base) {
  // NRA and year must match in the same header: a registration row goes when its NRA has headers
  // for other years alone.
  return base.Execute(
      QStringLiteral("DELETE FROM ESTABLE WHERE esta_nra IS NOT NULL AND esta_anio IS NOT NULL "
                     "AND NOT EXISTS (SELECT 1 FROM CTTRACED c WHERE c.ctcd_nra = ESTABLE.esta_nra "
                     "AND c.ctcd_anio = ESTABLE.esta_anio)"),
      dbSinOpciones);
}

int Elimina_Marcas_Sin_Reporte(Database& base) {
  // A mark with a known key but another year than its header's counts as orphaned too.
  return base.Execute(
      QStringLiteral(
          "DELETE FROM CONTROLWSERV WHERE ctcd_clve_sis IS NOT NULL AND ctrw_anio IS NOT NULL "
          "AND NOT EXISTS (SELECT 1 FROM CTTRACED c WHERE c.ctcd_clve_sis = CONTROLWSERV.ctcd_clve_sis "
          "AND c.ctcd_anio = CONTROLWSERV.ctrw_anio)"),
      dbSinOpciones);
}

int Elimina_Clasificacion_Sin_Reporte(Database& base) {
  return base.Execute(
      QStringLiteral("DELETE FROM MOVSCLASIFICA WHERE ctcd_Clve_Sis IS NOT NULL AND NOT EXISTS "
                     "(SELECT 1 FROM CTTRACED c WHERE c.ctcd_clve_sis = MOVSCLASIFICA.ctcd_Clve_Sis)"),
      dbSinOpciones);
}

void modificarRelacionMOVSCLASIFICA_CONTROLWSERV(Database& base) {
  // Relation names are unique without regard to case: a differently written name already holds
  // the place, and creating the relation again would fail at every load.
  bool hayControl = false;
  bool hayClasificacion = false;
  // Read once, before either relation is created; the two flags therefore describe the database as
  // it was on entry.
  auto relaciones = base.Relations();
  for (int i = 0; i < relaciones.Count(); ++i) {
    const QString nombre = relaciones[i].Name;
    hayControl = hayControl || nombre.compare(kRelacionControl, Qt::CaseInsensitive) == 0;
    hayClasificacion = hayClasificacion || nombre.compare(kRelacionClasificacion, Qt::CaseInsensitive) == 0;
  }
  if (!hayControl) {
    // Each relation has its own transaction, so the first stays stored if creating the second
    // fails.
    zqv::db::Transaccion transaccion(base);
    Crea_Relacion_Desde_Cabecera(base, kRelacionControl, QStringLiteral("CONTROLWSERV"),
                                 QStringLiteral("ctcd_clve_sis"));
    transaccion.Commit();
  }
  if (!hayClasificacion) {
    zqv::db::Transaccion transaccion(base);
    Crea_Relacion_Desde_Cabecera(base, kRelacionClasificacion, QStringLiteral("MOVSCLASIFICA"),
                                 QStringLiteral("ctcd_Clve_Sis"));
    transaccion.Commit();
  }
}

void Corrige_Catalogos(Database& base) {
  struct Correccion {
    const char* sql;
    QVariantList valores;
  };
  // The inserts add their row only once: the catalogue's key refuses a second copy, which the
  // plain execute skips without an error.
  const Correccion correcciones[] = {
      {"UPDATE CATEQGEN SET cteg_capeq = ? WHERE cteg_id IN (213, 214, 215, 216)", {QStringLiteral("otra")}},
      {"UPDATE CATDEST SET ctda_desc = ?, ctda_emitrans = ?, ctda_mod = ? WHERE ctda_clve = ?",
       {QStringLiteral("Canal federal-aguas nacionales"), QStringLiteral("E"), QStringLiteral("agua"),
        QStringLiteral("TR6")}},
      {"INSERT INTO CATDEST (ctda_clve, ctda_desc, ctda_emitrans, ctda_mod) VALUES (?, ?, ?, ?)",
       {QStringLiteral("TR10"), QStringLiteral("Canal industrial"), QStringLiteral("T"),
        QStringLiteral("otros")}},
      {"INSERT INTO CATDEST (ctda_clve, ctda_desc, ctda_emitrans, ctda_mod) VALUES (?, ?, ?, ?)",
       {QStringLiteral("TR11"), QStringLiteral("Canal federal-bienes nacionales"), QStringLiteral("E"),
        QStringLiteral("suelo")}},
      {"INSERT INTO CATALMGA (ctmac_clave, ctmac_tipo) VALUES (?, ?)",
       {QStringLiteral("TAN"), QStringLiteral("Tambor Metálico")}},
      {"UPDATE CATMASUS SET ctms_desc = ? WHERE ctms_cate = ? AND ctms_id = ?",
       {QStringLiteral("Es un subproducto"), QStringLiteral("SP"), QStringLiteral("SP")}},
      {"UPDATE CATEQGEN SET cteg_nomap = ? WHERE cteg_id = 69", {QStringLiteral("NA")}},
      {"UPDATE CATEQGEN SET cteg_nomap = ? WHERE cteg_id = 195", {QStringLiteral("43")}},
      {"UPDATE CATEQGEN SET cteg_subsector = ? WHERE cteg_id = 195",
       {QStringLiteral("6W,6X,6Y,6Z,70,71,72,NB,NC,QW,67,5G")}},
  };
  zqv::db::Transaccion transaccion(base);
  // Runs without dbFailOnError, so that an insert refused by the key does not end the loop; the
  // updates write the same values again on later runs.
  for (const auto& c : correcciones) base.Execute(QString::fromUtf8(c.sql), c.valores, dbSinOpciones);
  transaccion.Commit();
}

// Returns how many rows were added, 0 when the catalogue already has every key on offer. The six
// fixed rows go in before the copy from CATRPN5205, so where both offer a missing key the fixed
// description is the one stored.
int Completa_Catalogo_Residuos(Database& base) {
  struct Residuo {
    const char* clave;
    const char* descripcion;
    const char* categoria;
    const char* tipo;
    const char* tipoResiduo;
  };
  // The rows a catalogue written before these keys were offered lacks, as the program ships them.
  const Residuo residuos[] = {
      {"A2", "Aceites dieléctricos gastados", "Aceites", "dieléctricos", "Aceites"},
      {"S2", "Solventes no halogenados gastados", "Solventes", "no halogenados", "Solventes"},
      {"PM1", "Aceites lubricantes usados", "Aceites", "usados", "Aceites"},
      {"PM2", "Baterías de plomo-ácido", "Baterías", "de plomo-ácido", "Baterías"},
      {"PM3", "Lámparas fluorescentes", "Lámparas", "fluorescentes", "Lámparas"},
      {"PM4", "Solventes usados", "Solventes", "usados", "Solventes"},
  };
  // The key is bound twice, first as the new value and again here as the sixth placeholder. A key
  // already present makes the SELECT yield no row: a catalogue holding A2 keeps its own row and
  // adds 0 to the count.
  const QString falta = QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM CATRP r WHERE r.ctrp_id_rp = ?)");
  zqv::db::Transaccion transaccion(base);
  int agregados = 0;
  for (const Residuo& r : residuos) {
    const QString clave = QString::fromUtf8(r.clave);
    // Uses dbFailOnError, unlike Corrige_Catalogos: the condition already leaves out keys that are
    // present, so a refused insert is not an expected case here.
    agregados += base.Execute(
        QStringLiteral("INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat, ctrp_cate, ctrp_tipo, ctrp_tipo_res) "
                       "SELECT ?, ?, '1', ?, ?, ?") +
            falta,
        {clave, QString::fromUtf8(r.descripcion), QString::fromUtf8(r.categoria), QString::fromUtf8(r.tipo),
         QString::fromUtf8(r.tipoResiduo), clave},
        zqv::db::dbFailOnError);
  }
  // Each key of the listings is named by the listing itself.
  agregados += base.Execute(
      QStringLiteral("INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat, ctrp_tipo_res) "
                     "SELECT n.ctrp_id_rp, n.ctrp_desc_rp, '1', n.ctrp_tipo_res FROM CATRPN5205 n "
                     "WHERE n.ctrp_id_rp IS NOT NULL AND NOT EXISTS "
                     "(SELECT 1 FROM CATRP r WHERE r.ctrp_id_rp = n.ctrp_id_rp)"),
      zqv::db::dbFailOnError);
  transaccion.Commit();
  return agregados;
}

// Each statement looks for the old spelling, so a second run finds nothing left to change: EMISIÓN
// ANUAL DE NOX becomes EMISION ANUAL NOx once.
void Corrige_Formulas_Medicion(Database& base) {
  struct Correccion {
    const char* sql;
    const char* nuevo;
    const char* anterior;
  };
  const Correccion correcciones[] = {
      {"UPDATE CATFORMMD SET calculo = ? WHERE calculo = ?", "EMISION ANUAL NOx", "EMISIÓN ANUAL DE NOX"},
      {"UPDATE CATFORMMD SET calculo = ? WHERE calculo = ?", "EMISION ANUAL SO2", "EMISIÓN ANUAL DE SO2"},
      {"UPDATE CATFORMMD SET calculo = ? WHERE calculo = ?", "EMISION ANUAL PST y OTROS",
       "EMISIÓN ANUAL DE PARTÍCULAS"},
      {"UPDATE CATFORMMD SET contam = ? WHERE nomClve = 13 AND contam = ?", "Particulas", "PST"},
      {"UPDATE CATEQNORMA SET eqno_param = ? WHERE eqno_normp IN (1, 13) AND eqno_param = ?",
       "Particulas", "PST"},
  };
  // PST becomes Particulas in both CATFORMMD and CATEQNORMA; one transaction keeps the two tables
  // from ending up with different spellings.
  zqv::db::Transaccion transaccion(base);
  for (const auto& c : correcciones)
    base.Execute(QString::fromUtf8(c.sql), {QString::fromUtf8(c.nuevo), QString::fromUtf8(c.anterior)},
                 dbSinOpciones);
  transaccion.Commit();
}

// Replaces the relation between the two named tables with the cascading fuel relation and sets
// comb_tecom to 10 characters. The arguments serve to find the old relation; the new one joins
// CATENEREL and CONSCOMB whatever was passed.
void modificarRelacion(Database& base, const QString& sTabla1, const QString& sTabla2) {
  std::optional<zqv::db::Relation> encontrada;
  auto relaciones = base.Relations();
  for (int i = 0; i < relaciones.Count(); ++i) {
    const zqv::db::Relation r = relaciones[i];
    // Table names are compared with case. If several relations join the pair, the last one is
    // kept.
    if (r.Table == sTabla1 && r.ForeignTable == sTabla2) encontrada = r;
  }
  // With no relation to replace, the column is left as it is too.
  if (!encontrada) return;

  const bool anchoListo =
      Es_Texto_De(base.TableDefs()[QStringLiteral("CONSCOMB")].Fields()[QStringLiteral("comb_tecom")], 10);
  // Both conditions are needed: a correct relation over a column of another width is still
  // rebuilt, and so is a different relation over a column of width 10.
  if (anchoListo && Es_Relacion_Combustible(*encontrada)) return;

  // The old relation goes before the column is rebuilt; one transaction keeps it when the
  // widening or the new relation fails, so no load ever leaves the fuel codes unchecked.
  zqv::db::Transaccion transaccion(base);
  base.Relations().Delete(encontrada->Name);
  if (!anchoListo)
    base.AlterColumn(QStringLiteral("CONSCOMB"), QStringLiteral("comb_tecom"), zqv::db::dbText, 10);
  auto tablas = base.TableDefs();
  zqv::db::Relation nueva =
      base.CreateRelation(kRelacionCombustible, tablas[QStringLiteral("CATENEREL")].Name(),
                          tablas[QStringLiteral("CONSCOMB")].Name(), kCascada);
  zqv::db::RelationField campo = nueva.CreateField(QStringLiteral("ctce_id"));
  campo.ForeignName = QStringLiteral("comb_tecom");
  nueva.Fields.append(campo);
  base.Relations().Append(nueva);
  transaccion.Commit();
}

// Orphans are deleted before the relations are created, so marks and classifications whose key has
// no header are gone by the time the cascade is set up. Rows with a Null key stay.
void Repara_Base_Antes_De_Lista(Database& base) {
  Amplia_Columnas_NRA(base);
  Amplia_Cantidad_Destinos(base);
  Elimina_Establecimientos_Sin_Reporte(base);
  Elimina_Marcas_Sin_Reporte(base);
  Elimina_Clasificacion_Sin_Reporte(base);
  modificarRelacionMOVSCLASIFICA_CONTROLWSERV(base);
}

// An error in the catalogue corrections leaves the fuel relation untouched, since it is dealt with
// last.
void Repara_Base_Tras_Anio(Database& base) {
  Corrige_Catalogos(base);
  Completa_Catalogo_Residuos(base);
  Corrige_Formulas_Medicion(base);
  modificarRelacion(base, QStringLiteral("CATENEREL"), QStringLiteral("CONSCOMB"));
}

void Repara_Base_Tras_Textos(Database& base) { Amplia_NRA_Clasificacion(base); }

void Repara_Base_De_Datos(Database& base) {
  Repara_Base_Antes_De_Lista(base);
  Repara_Base_Tras_Anio(base);
  Repara_Base_Tras_Textos(base);
}

}  // namespace zqv::catalogo
