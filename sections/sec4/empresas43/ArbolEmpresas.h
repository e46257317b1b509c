#pragma once
// Storage of table 4.3 by provider company: the companies of a report (EMARESPE), the hazardous
// wastes managed for each (MANREPE) and the collector and transporter rows of each waste
// (TRAEMAREP). Company 99999 is the establishment itself. Every write that belongs together
// runs in one transaction; a waste keeps its number and its transporter rows stay attached to
// it whatever is deleted around it.
#include <QHash>
#include <QList>
#include <QString>

#include "platform/db/Database.h"
#include "sections/sec4/empresas43/TablaTexto.h"

namespace zqv::empresas43 {

constexpr long kEmpresaEstablecimiento = 99999;

struct Empresa {
  long numero = 0;
  QString nra;  // registration number, or the name when it has none
};

struct ResiduoGuardado {
  long numero = 0;
  QString etiqueta;    // the tree's text of the waste
  QStringList celdas;  // the waste grid's cells 0 to 12 (0 empty)
};

// What a save needs of the form: the report, the company and the name in its text box.
struct ContextoEmpresa {
  QString clave;       // the report's system key
  QString nraReporte;  // the establishment's NRA
  long empresa = 0;
  bool establecimiento = false;  // the establishment's own view
  QString nraEmpresa;            // the company's text as shown now
  QString nraGuardado;           // the text last stored
};

struct Guardado {
  bool ok = true;
  QString error;  // the database's description of the last failure
};

// The companies of the view, by number: the establishment's own (emar_nra equal to the report's
// NRA) or the clients (the others).
QList<Empresa> Lee_Empresas(db::Database& base, const QString& clave, const QString& nraReporte,
                            bool establecimiento);
// The company's wastes, by number.
QList<ResiduoGuardado> Lee_Residuos(db::Database& base, const QString& clave, long empresa);
// The transporter numbers of a waste, and its transporter grid rows (cells 0 to 4).
QList<long> Lee_Numeros_Transporte(db::Database& base, const QString& clave, long empresa, long residuo);
// The transporter numbers of every waste of the company, by waste, in one query for a tree of
// all of them.
QHash<long, QList<long>> Lee_Numeros_Transporte(db::Database& base, const QString& clave, long empresa);
Tabla Lee_Transportes(db::Database& base, const QString& clave, long empresa, long residuo);

// The tree's text of a waste: the norm key, two blanks and the code text (a code text longer
// than 25 characters cut to 30 with "..."), trimmed.
QString Etiqueta_Residuo(const QString& norma, const QString& claveResiduo, const QString& otroResiduo);

// The number for a new client company: above every company number of the report (the
// establishment's 99999 aside) and above `mayorVista`.
long Siguiente_Empresa(db::Database& base, const QString& clave, long mayorVista);
void Agrega_Empresa(db::Database& base, const QString& clave, long numero, const QString& nra);
// The company with its wastes and their transporter rows, when the report has that company.
void Elimina_Empresa(db::Database& base, const QString& clave, long empresa);
void Elimina_Residuo(db::Database& base, const QString& clave, long empresa, long residuo);
void Elimina_Transporte(db::Database& base, const QString& clave, long empresa, long residuo,
                        long transporte);

// The waste grid cells (1 to 12) that a row lacks: norm key or waste code, the marks unless the
// norm key is given or the code is "SO6", quantity and unit. Empty when the row is complete.
QList<int> Columnas_Faltantes(const QStringList& fila);
// Pairs of rows (i < j) whose norm key and code, each ignoring case, are the same.
QList<QPair<int, int>> Renglones_Repetidos(const Tabla& filas);

// Writes the complete rows (the others are skipped): a row whose number is stored is updated,
// a new one (number 0) takes the next number of the company, written back into *numeros. Both
// saves are whole: a refused row is told in the result, a failure of the file throws.
Guardado Guarda_Residuos_Empresa(db::Database& base, const ContextoEmpresa& ctx, const Tabla& filas,
                                 QList<long>* numeros);
// Replaces the waste's transporter rows by the grid rows, numbered 1, 2, 3 ... in order; a row
// without any text is not stored.
Guardado Guarda_Transportes_Residuo(db::Database& base, const ContextoEmpresa& ctx, long residuo,
                                    const Tabla& filas);

}  // namespace zqv::empresas43
