#pragma once
// The reader of .zqv backups: the header, a strict parser of the insert lines, the corrections
// of lines written by older versions, and the replay of a whole file into the open database.
// A backup is a file from outside: its lines are never executed as written. Each line is parsed
// into a table, a column list and literal values, checked against the backup's table list, the
// schema and the report the header names, and inserted with bound values. Anything else stops
// the replay with a message naming the line, and the database stays as it was.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::backup {

// One literal of a value list.
struct ValorLinea {
  enum Clase { Nulo, Numero, Texto, Logico };
  Clase clase = Nulo;
  QString texto;  // the number as written, or the text without its quotes
  bool logico = false;

  static ValorLinea DeTexto(const QString& t) { return {Texto, t, false}; }
  bool EsTexto(const char* t) const { return clase == Texto && texto == QLatin1String(t); }
};

struct LineaInsert {
  QString tabla;
  QStringList columnas;
  std::vector<ValorLinea> valores;
  // The line's text up to the value list ("Insert Into T(c1,c2) Values("), as it was read.
  QString encabezado;

  // Position of a column, without regard to case; -1 when the line does not name it.
  int Columna(const QString& nombre) const;
};

// Parses "Insert Into T(c1,c2) Values(v1,v2);" where each value is NULL, a number, True/False
// (or Falso/Verdadero) or a quoted text with '' for an apostrophe. Nothing may follow the ";".
// False with a description in `error` for anything else.
// `textoAbierto`, when given, tells a line that ends inside a quoted text (a text holding a line
// break, which the classification rows keep) from any other fault. A line that begins with the
// `encabezado` of `anterior` takes its table and columns from it, unparsed.
bool Analiza_Linea_Insert(const QString& linea, LineaInsert* resultado, QString* error,
                          bool* textoAbierto = nullptr, const LineaInsert* anterior = nullptr);

// What the header of a backup says.
struct EncabezadoRespaldo {
  QString claveSistema;
  QString nra;
  QString rupa;
  QString nombre;
  QString actividad;
  QString fechaLlenado;
  QString tecnico;
  QString representante;
  QString entidad;
  QString municipio;
  QString calle;
  QString numeroExterior;
  QString numeroInterior;
  QString anioTexto;
  int anio = 0;
  // 0 when the last header line read was the version line, 1 otherwise (an older backup).
  int marcaVersion = 1;
};

// Reads at most the first 15 lines (Windows-1252, CR LF) up to the first "'" line. False with
// `error` when the file cannot be read.
bool Lee_Encabezado_Respaldo(const QString& ruta, EncabezadoRespaldo* encabezado, QString* error = nullptr);

// The waste-management codes of an older column layout translated to the current list; false
// when the line must be skipped (a list left without entries stays as Null).
void Convierte_Claves_Manejo(LineaInsert& linea);

// The corrections of codes and layouts of older versions, applied to parsed values (free text
// that happens to hold a code word is not rewritten where the correction targets a code column).
// `digitoClasificacion` goes into the classification rows.
void Corrige_Linea(LineaInsert& linea, int digitoClasificacion);

// How the error counts are kept.
enum ClaseError { ErrReferencia, ErrDuplicidad, ErrSintaxis, ErrFaltaInformacion, ErrTipoDato, ErrOtro };
ClaseError Clase_De_Error(int numero);

struct AvisosRecuperacion {
  std::function<void(const QString&)> linea;  // a new line of the restore log
  std::function<void()> eventos;              // lets window events run
};

struct ResultadoRecuperacion {
  bool completo = false;         // false: the file was refused and nothing was written
  QString claveSistema;          // the key the restored rows carry
  QString mensaje;               // why it was refused
  int lineaRechazo = 0;          // line number of the refused line, from 1
  int renglones = 0;             // rows inserted
  std::array<int, 6> errores{};  // refused rows by ClaseError
  int totalErrores = 0;
};

class RecuperaRespaldo {
 public:
  RecuperaRespaldo(db::Database base, AvisosRecuperacion avisos = {});

  // Replays the file at `ruta`, whose header has been read into `encabezado`, in one
  // transaction. `claveActual` is the report that was open when the restore began.
  ResultadoRecuperacion Recupera_Respaldo_Texto(const QString& ruta, const EncabezadoRespaldo& encabezado,
                                                int digitoClasificacion, const QString& claveActual);

 private:
  struct Impl;
  db::Database base_;
  AvisosRecuperacion avisos_;
};

// The whole restore of a text backup whose header is `encabezado`, as one transaction: the
// replay, then the clean-ups, the unit normalisation and the activity class of the restored
// report. Refused, failing or interrupted at any point (an exception from `avisos` included),
// the database and the current activity are left as they were, `completo` is false and `mensaje`
// says why. `avisos.eventos` also runs between the steps.
ResultadoRecuperacion Restaura_Respaldo_Texto(db::Database base, const QString& ruta,
                                              const EncabezadoRespaldo& encabezado,
                                              const QString& claveActual,
                                              const AvisosRecuperacion& avisos = {});

// Refused-line message in the program's words.
QString Mensaje_Linea_Invalida(int numero, const QString& motivo);

}  // namespace zqv::backup
