#pragma once
// The wastewater discharges of a report (DESAGRE) with their origins (TIPODESC) and in-plant
// treatments (TRAAGURES): numbering, clean-up of rows left without a discharge, the save and
// the three checks that follow it.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace zqv::db {
class Database;
}

namespace zqv::sec3 {

struct RenglonDescarga {
  QString numero;        // discharge number
  QString tipo;          // "EMI", "TRA" or empty
  QString procedencia;   // origin codes, "OD:text" for another origin
  QString destino;       // destination code or "O:text"
  QString cuerpo;        // receiving body name
  QString region;        // region name or "No aplica"
  QString tratamientos;  // treatment codes
  QString cantidad;      // treated quantity as typed
  QString unidad;        // unit abbreviation
};

// The origins (TIPODESC) and treatments (TRAAGURES) of every discharge of a report, each as its
// grid cell shows them ("code" or "code:text", joined by commas, in the order stored), read in one
// query each for the whole table.
class ListasDescargas {
 public:
  ListasDescargas(db::Database& base, const QString& clave);
  // Those of the discharge of letter `tipo` ("E", "T" or empty) and number `numero`.
  QString Procedencias(const QString& tipo, const QVariant& numero) const;
  QString Tratamientos(const QString& tipo, const QVariant& numero) const;

 private:
  QHash<QString, QStringList> procedencias_, tratamientos_;
};

// Removes origins, treatments and parameter rows of discharges the report no longer has.
void Limpia_Descargas_Huerfanas(db::Database& base, const QString& clave);

// The number for a new discharge: after the highest stored and the highest already on screen.
// Stored discharges that all lack a number are numbered 1001, 1002 ... first.
int Siguiente_Numero_Descarga(db::Database& base, const QString& clave, const QList<int>& enPantalla);

// Treated water of the rows, each quantity read as typed (ErrorSistema 13 for one that is not a
// number, which the form refuses before).
double Total_Tratado(const std::vector<RenglonDescarga>& renglones);
// Water extracted in the report's table 3.1.
double Total_Extraido(db::Database& base, const QString& clave);

// Writes `renglones` as the report's discharges: stored ones are updated (keeping their volume),
// new ones added, the rest removed. All of it or nothing; a failure throws.
void Guarda_Descargas_Base(db::Database& base, const QString& clave, const std::vector<RenglonDescarga>& renglones);

// Whether the discharge check applies: federal activity or a process that discharges water.
bool Criterio111_Aplica(db::Database& base, const QString& clave, const QString& actividad);
bool Criterio111_Pasa(db::Database& base, const QString& clave);
// Every emission discharge is treated: quantity above 0 and at least one treatment.
bool Criterio116_Pasa(db::Database& base, const QString& clave);
// Every emission discharge names its receiving body with at least 5 characters.
bool Criterio123_Pasa(db::Database& base, const QString& clave);

}  // namespace zqv::sec3
