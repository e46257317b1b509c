#pragma once
// A drawing stored in NODOS, DESCPRO, TRANSFEREN and LINKS and drawn again from them, with the
// repairs of stored diagrams. Every routine works on the open report (G().gsReporte[0]) in the
// open database, and each one that writes does so in one transaction: a failure leaves the
// tables as they were and passes to the caller.
#include <QString>
#include <QStringList>
#include <vector>

#include "sections/sec1/diagrama/ModeloDiagrama.h"

namespace zqv::diagrama {

// Stores the drawing as diagram `clave` (the diagram's diag_clve): gives each new process its
// database number (written back into its number label's tag), records indicators, transfers,
// connectors and links, and removes the rows of processes that are no longer drawn together
// with their Section I and II rows.
void Guarda_Diagrama_En_Base_De_Datos(Diagrama& d, int clave);

// One row of the editor's bookkeeping grid for each process the load drew.
struct FilaBitacoraDiagrama {
  QString indiceGuardado;   // nodo_index_g
  QString indiceDibujado;   // the box index this load gave it
  QString numeroMostrado;   // nodo_nump
  QString numeroActual;     // left empty by the load
  QString estado;           // "2"
  QString puntoEmision;     // nodo_ptem
};
// Headings of the bookkeeping grid's six columns.
QStringList Encabezados_Bitacora_Diagrama();

// Draws diagram `clave` onto d (which the caller has cleared) after repairing repeated node
// rows; records in nodo_index_c the index each drawn node received. Returns one grid row per
// process drawn.
std::vector<FilaBitacoraDiagrama> Carga_Diagrama_De_Base_De_Datos(Diagrama& d, int clave);

// Draws diagram `clave` onto d (cleared by the caller) as the load above does, without changing
// anything stored: the load's repairs reach the drawing only. For pictures of a report that is
// being read, not edited.
void Dibuja_Diagrama_Guardado(Diagrama& d, int clave);

// Deletes a process's rows of Sections I and II, over the whole open report.
void Elimina_Datos_De_Proceso(int proceso);

// Repairs of stored diagrams.
void Elimina_Procesos_Borrados(int clave);   // node rows and process rows that no longer match
void Depura_Nodos_Repetidos(int clave);      // one node row per process
void Depura_Conectores_Repetidos(int clave); // one connector row per text and place
void Depura_Procesos_Huerfanos();            // all diagrams of the report, at editor start

// The transfer node's text for the codes of a stored transfer, laid out on up to three lines.
QString Texto_Transferencia(const QStringList& codigos);
// A link's bend points as stored ("x y,x y") and read back.
QString Puntos_A_Texto(const Enlace& e);
std::vector<Punto> Texto_A_Puntos(const QString& texto);

}  // namespace zqv::diagrama
