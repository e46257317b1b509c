#pragma once
// The replay of a whole .zqv backup into the open database. A backup is a file from outside: its
// lines are never executed as written. Each line is parsed into a table, a column list and
// literal values, corrected where an older version wrote it otherwise, checked against the
// backup's table list, the schema and the report the header names, and inserted with bound
// values. Anything else stops the replay with a message naming the line, and the database stays
// as it was.
#include <QString>
#include <array>
#include <functional>

#include "backup/CorreccionesRespaldo.h"
#include "backup/EncabezadoRespaldo.h"
#include "backup/LineaInsert.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorBD.h"

namespace zqv::backup {

// How the error counts are kept.
enum ClaseError { ErrReferencia, ErrDuplicidad, ErrSintaxis, ErrFaltaInformacion, ErrTipoDato, ErrOtro };
ClaseError Clase_De_Error(int numero);

struct AvisosRecuperacion {
  std::function<void(const QString&)> linea;  // a new line of the restore log
  std::function<void()> eventos;              // lets window events run
};

struct ResultadoRecuperacion {
  bool completo = false;         // false: the file was refused and nothing was written
  bool yaGuardado = false;       // refused because the database already holds the report
  QString claveSistema;          // the key the restored rows carry
  QString mensaje;               // why it was refused
  int lineaRechazo = 0;          // line number of the refused line, from 1
  int renglones = 0;             // rows inserted
  std::array<int, 6> errores{};  // refused rows by ClaseError
  int totalErrores = 0;
  // Refused at a failure of the database file itself (held, full, read-only, failing).
  db::FallaArchivo falla = db::FallaArchivo::Ninguna;
};

class RecuperaRespaldo {
 public:
  RecuperaRespaldo(db::Database base, AvisosRecuperacion avisos = {});

  // Replays the file at `ruta`, whose header has been read into `encabezado`, in one
  // transaction. `claveActual` is the report that was open when the restore began. A report the
  // database already holds is refused (`yaGuardado`): its rows would be stored twice.
  ResultadoRecuperacion Recupera_Respaldo_Texto(const QString& ruta, const EncabezadoRespaldo& encabezado,
                                                int digitoClasificacion, const QString& claveActual);

 private:
  struct Impl;
  db::Database base_;
  AvisosRecuperacion avisos_;
};

// What to do when the database already holds the report of the backup.
enum class SiYaGuardado {
  Detiene,    // refuse the file
  Reemplaza,  // remove the stored report and restore the file's, in the same transaction
};

// The working copy of a chosen backup: the restore reads a copy of its own, never the user's file.
struct CopiaRespaldo {
  bool hecha = false;
  // The copy could not be written (the disk full where it goes): the user's file is not at fault.
  db::FallaArchivo falla = db::FallaArchivo::Ninguna;
  QString error;  // why not, for the log; the user's file named when it could not be read
};
// Copies `origen` to `destino`; a copy that fails leaves nothing under `destino`.
CopiaRespaldo Copia_Respaldo(const QString& origen, const QString& destino);

// The system key the rows of the backup are stored under: an older backup's key carries its
// year, which the current key form writes as "00".
QString Clave_Del_Respaldo(const EncabezadoRespaldo& encabezado);

// Whether the database holds rows of the report the header names: a report header of its system
// key, or of its NRA and year; any row of its system key; the establishment's rows of its NRA
// and year.
bool Reporte_Guardado(db::Database& base, const EncabezadoRespaldo& encabezado);

// Whether the database holds a report header of `nra` and `anio`: a restored report rejected or
// deleted since has none, and nothing may then be received for it.
bool Reporte_Con_Encabezado(db::Database& base, const QString& nra, int anio);

// The whole restore of a text backup whose header is `encabezado`, as one transaction: the
// replay, then the clean-ups, the unit normalisation and the activity class of the restored
// report. Refused, failing or interrupted at any point (an exception from `avisos` included),
// the database and the current activity are left as they were, `completo` is false and `mensaje`
// says why. `avisos.eventos` also runs between the steps.
// A report already stored is refused, or replaced as `siYaGuardado` says.
ResultadoRecuperacion Restaura_Respaldo_Texto(db::Database base, const QString& ruta,
                                              const EncabezadoRespaldo& encabezado,
                                              const QString& claveActual,
                                              const AvisosRecuperacion& avisos = {},
                                              SiYaGuardado siYaGuardado = SiYaGuardado::Detiene);

// Refused-line message in the program's words.
QString Mensaje_Linea_Invalida(int numero, const QString& motivo);

}  // namespace zqv::backup
