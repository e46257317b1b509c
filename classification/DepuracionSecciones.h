#pragma once
// The deletion of a report's data in the sections its new classification does not make
// applicable, decided from the two section texts the questionnaire shows: the sections that
// apply ("Sección I y II.", "Sección III.", "Sección 4.2.1 y 4.2.2"...) and those that always
// apply ("Sección V", and "Sección VI" in the state edition). Each text is read line by line, so
// "Sección III." never stands for Section II.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace zqv::clasificacion {

// The groups of report tables the purge deletes, each on its own.
struct GruposDepuracion {
  bool seccionV = false;
  // Tables 4.3 (either layout), 4.4 and 4.5 and the hazardous-waste tables of 4.2.1 and 4.2.2.
  bool residuosPeligrosos = false;
  bool seccionIII = false;
  bool seccionII = false;
  bool seccionI = false;
};

GruposDepuracion Grupos_A_Depurar(const QString& seccionesAplicables, const QString& seccionesObligadas);

// Deletes the rows of the report `strClaveZQV` in every group the texts leave out, in the fixed
// table order, with bound keys. Runs inside the caller's transaction and raises the engine's
// error on a failing statement. Returns the diagram picture names of the report when Section I
// went: the caller removes them once the transaction is committed.
QStringList Elimina_secciones(db::Database& base, const QString& strClaveZQV,
                              const QString& seccionesAplicables, const QString& seccionesObligadas);

// The table names of each group in delete order (the first table 4.3 layout when `conEmaresp`).
QStringList Tablas_De_Grupos(const GruposDepuracion& grupos, bool conEmarespe);

}  // namespace zqv::clasificacion
