#pragma once
// Shared state of the layer's handle classes; not for use outside platform/db.
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/Conexion.h"

namespace zqv::db {

struct DatosBase {
  std::shared_ptr<Conexion> con;
  int afectados = 0;
  std::weak_ptr<struct DatosEspacio> espacio;
};

struct DatosEspacio {
  std::vector<std::weak_ptr<DatosBase>> bases;
  // The open connections of the workspace's databases.
  std::vector<std::shared_ptr<Conexion>> Conexiones() const;
  // Deepest transaction level among them: the level a file opened now joins.
  int Profundidad() const;
};

struct ColumnaRecordset {
  QString nombre;
  QString tablaOrigen;
  QString columnaOrigen;
  int tipo = 0;
  int tamano = 0;
};

struct FilaRecordset {
  qint64 marca = 0;
  qint64 rowid = 0;
  QVector<QVariant> valores;
};

struct DatosRecordset {
  enum Modo { Ninguno, Edicion, Alta };
  std::shared_ptr<Conexion> con;
  bool abierto = true;
  bool actualizable = false;
  QString tablaBase;
  QVector<ColumnaRecordset> columnas;
  QHash<QString, int> porNombre;  // case-folded name -> first column of that name
  std::vector<FilaRecordset> filas;
  int pos = 0;  // -1 before the first row, filas.size() after the last
  bool trasBorrado = false;
  bool noMatch = false;
  qint64 siguienteMarca = 1;
  qint64 ultimaModificada = 0;
  Modo modo = Ninguno;
  QVector<QVariant> bufer;
  QVector<bool> cambiado;
  int posAntesDeAlta = 0;

  void Abierto() const;
  int Indice(const QString& nombre) const;
  // The row the fields read: the edit buffer while editing or adding, else the current row.
  const QVector<QVariant>& FilaActual() const;
};

// The table's name as the database spells it, found without regard to case; empty when missing.
QString NombreTablaReal(Conexion& con, const QString& tabla);
// The column's name as the table spells it; empty when missing.
QString NombreColumnaReal(Conexion& con, const QString& tabla, const QString& columna);
// Creates the layer's property and relation tables when missing.
void AseguraMetadatos(Conexion& con);
// Drops and creates again the triggers of every relation that touches the table.
void QuitaDisparadores(Conexion& con, const QString& tabla);
// Makes the table's type rules again after a change of its columns: always when `crear`, else
// only when it had them.
void RenuevaReglasDeTipo(Conexion& con, const QString& tabla, bool crear);
bool TieneReglasDeTipo(Conexion& con, const QString& tabla);
void QuitaReglasDeTipo(Conexion& con, const QString& tabla);
// Makes again the relation triggers of a file written by an earlier version of the layer.
void ActualizaDisparadores(Conexion& con);
void CreaDisparadores(Conexion& con, const QString& tabla);
// Rebuilds a table from its edited CREATE statement, keeping rows, indexes and relations.
// `nuevaColumna` replaces the definition of `columna`, or is appended when `columna` is empty.
void ReconstruyeTabla(Conexion& con, const QString& tabla, const QString& columna,
                      const QString& nuevaColumna);

// Savepoint for one operation of the layer: released on Confirma, rolled back otherwise.
class PuntoGuardado {
 public:
  explicit PuntoGuardado(Conexion& con);
  ~PuntoGuardado();
  void Confirma();

 private:
  Conexion& con_;
  bool abierto_ = true;
};

}  // namespace zqv::db
