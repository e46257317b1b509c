#pragma once
// What the questionnaire's save writes: the report's one classification row, the activity class
// of an establishment whose activity is in the list, the report's verification-criteria rows,
// and the purge of the sections that do not apply, all in one transaction.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::clasificacion {

class ReglasCuestionario;

// The classification row: column names and values in the order they are written.
struct FilaClasificacion {
  std::vector<std::pair<QString, QVariant>> columnas;
  QVariant Valor(const QString& columna) const;
  bool Tiene(const QString& columna) const;
  // The section tokens among the values ("secreg", "sec12", "sec3"...).
  QStringList Secciones() const;
};

// The row of the answers: `opcionDecisiva` picks the category's columns (0, 2, 10 or 12), the
// sector code and the NRA (trimmed) are written as given, Section VI only with `ruido`.
FilaClasificacion Construye_Fila(const ReglasCuestionario& reglas, int opcionDecisiva, int claveSector,
                                 const QString& nra, bool ruido);

// The criteria groups of REPERRTAB that a classification row calls for, in creation order:
// "secreg", "sec12", "sec3", "sec4142" (hazardous waste of 4.2.1 and 4.2.2), "sec5".
QStringList Grupos_Criterios(const FilaClasificacion& fila);

struct DatosGuardado {
  QString nra;
  int anio = 0;
  FilaClasificacion fila;
  // The activity class written to ESTABLE.esta_ca; empty writes nothing (categories but FFJF).
  bool actualizaActividad = false;
  QString claseActividad;
  // The two section texts the purge reads.
  QString seccionesAplicables;
  QString seccionesObligadas;
};

// Stores the classification of the report of that NRA and year: any earlier classification row
// of the report is replaced, the criteria rows it lacks are added with outcome "0" (rows it has
// keep their outcome), and the sections that do not apply are purged. One transaction: on any
// error nothing is stored and the error (ErrorBD; 3021 when the report has no header) is
// raised. The diagram pictures of a purged Section I are removed after the commit. Returns the
// report's system key.
QString Guarda_Clasificacion(db::Database& base, const DatosGuardado& datos);

}  // namespace zqv::clasificacion
