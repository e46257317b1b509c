#pragma once
// Repairs the catalogue runs on the database each time it loads, so that databases written by
// earlier versions of the program reach the layout and contents the forms expect.
//
// Each repair looks before it writes and runs in its own transaction: on a database already
// repaired it changes nothing, and a repair that fails leaves the database as it found it and
// raises the engine's error (ErrorBD) to the caller. Repairs done before it stay done.
#include <QString>

namespace zqv::db {
class Database;
}

namespace zqv::catalogo {

// Gives a text column the declared size, unless it already is text of that size.
// Returns whether the column was changed.
bool Amplia_Columna_Texto(zqv::db::Database& base, const QString& tabla, const QString& columna, int tamano);

// CONTROLWSERV.ctrw_nra and MOVSCLASIFICA.mcla_NRA as TEXT(13).
void Amplia_Columnas_NRA(zqv::db::Database& base);
// DESTRESOLUR.desrs_cant as a real number: earlier files kept a destination's quantity as a 16-bit
// whole number, which cannot carry what a waste's generation may be (35000, 1250.5 kg).
void Amplia_Cantidad_Destinos(zqv::db::Database& base);
// MOVSCLASIFICA.mcla_NRA alone, as the load repeats it after the criterion texts.
void Amplia_NRA_Clasificacion(zqv::db::Database& base);

// ESTABLE rows whose NRA and year have no report header. Returns the rows deleted.
int Elimina_Establecimientos_Sin_Reporte(zqv::db::Database& base);
// CONTROLWSERV rows whose system key and year have no report header.
int Elimina_Marcas_Sin_Reporte(zqv::db::Database& base);
// MOVSCLASIFICA rows whose system key has no report header, whatever the year.
int Elimina_Clasificacion_Sin_Reporte(zqv::db::Database& base);

// Creates the cascading relations "CTTRACEDCONTROLWSERV" and "CTTRACEDMOVSCLASIFICA" from the
// report header's system key when they are missing. The orphan rows must be gone first.
void modificarRelacionMOVSCLASIFICA_CONTROLWSERV(zqv::db::Database& base);

// The corrections of the catalogues CATEQGEN, CATDEST, CATALMGA and CATMASUS.
void Corrige_Catalogos(zqv::db::Database& base);

// The hazardous-waste catalogue (CATRP) given every key the waste browser offers that it lacks:
// the generic types and the wastes under management plans as shipped, and each key of the
// listings with the listing's description. Rows are only added; a stored key is never changed.
// Returns the rows added.
int Completa_Catalogo_Residuos(zqv::db::Database& base);

// The direct-measurement formulas named as the table 2.3 check knows them, and the particles of
// the combustion norm named as table 2.3 reports them, in databases laid out before.
void Corrige_Formulas_Medicion(zqv::db::Database& base);

// When a relation from sTabla1 to sTabla2 exists, makes it "CATENERELCONSCOMB" (CATENEREL.ctce_id
// to CONSCOMB.comb_tecom, cascading) with comb_tecom as TEXT(10). Without such a relation nothing
// changes. The load passes "CATENEREL" and "CONSCOMB".
void modificarRelacion(zqv::db::Database& base, const QString& sTabla1, const QString& sTabla2);

// The repairs grouped by the point of the catalogue's load where they run.
// Before the report list is filled: column widths and types, orphan rows, the header's relations.
void Repara_Base_Antes_De_Lista(zqv::db::Database& base);
// After the year box is set: catalogue corrections and additions, and the fuel relation.
void Repara_Base_Tras_Anio(zqv::db::Database& base);
// After the criterion texts are written.
void Repara_Base_Tras_Textos(zqv::db::Database& base);

// Every repair in the load's order (the criterion texts, which run between the last two
// groups, excepted).
void Repara_Base_De_Datos(zqv::db::Database& base);

}  // namespace zqv::catalogo
