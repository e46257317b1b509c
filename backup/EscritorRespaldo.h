#pragma once
// The writer of the .zqv backup of the open report: a few "#" header lines, then one block of
// insert statements per table of Lista_Respaldo, in Windows-1252 with CR LF line ends. Each
// table's rows are counted first, then read forward through one statement and encoded straight
// into one buffer that goes to the file in large blocks: no table is ever held in memory.
#include <QDateTime>
#include <QElapsedTimer>
#include <QIODevice>
#include <QString>
#include <QVariant>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "backup/ListaRespaldo.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorBD.h"

namespace zqv::backup {

// The working file in the application folder that the backup windows write a backup to before it
// is copied to the folder the user chose, packed or sent.
inline const QString kArchivoTrabajoRespaldo = QStringLiteral("Respaldo.zqv");

// The separator line of a titled block: an apostrophe and 91 hyphens.
QString Separador_Respaldo();

// One value of an insert line, by the column's kind (dbBoolean, dbDouble, dbText ...).
QString Valor_Respaldo(const QVariant& valor, int tipo);
// The same in the classification block, whose texts go unchanged between apostrophes.
QString Valor_Respaldo_Clasificacion(const QVariant& valor, int tipo);
// A number in plain decimals with "." and without exponent, whatever the locale; `digitos`
// significant digits at most (15 for doubles, 7 for singles).
QString Numero_Plano(double valor, int digitos = 15);
// The version line of a system key ("#NVC:7DC" for a key ending in 12); empty before 2008 or
// when the key does not end in two digits.
QString Linea_Version(const QString& claveSistema);

// How a run went. A run that could not write its header or any of its tables leaves no working
// file behind, so that nobody delivers a partial backup.
struct ResultadoRespaldo {
  enum Estado { Hecho, SinEstablecimiento, Falla };
  Estado estado = Falla;
  int numero = 0;
  QString descripcion;
  // A failure of the database file itself (held by another program, the disk full...), told in
  // the program's words rather than as the engine's error.
  db::FallaArchivo falla = db::FallaArchivo::Ninguna;
  // The backup's own file, when the failure was of that file (the disk full where it is written);
  // empty when it was the database's.
  QString archivo;
  // The characters of stored texts that the file's code page cannot hold, written as "?".
  QString sinCodigo;
  bool Exito() const { return estado == Hecho; }
};

// Where a run reports its steps; every member may be left empty.
struct AvisosRespaldo {
  // A new line of the details.
  std::function<void(const QString&)> linea;
  // Lets pending window events run during a long run.
  std::function<void()> eventos;
};

// The bytes of the file on their way to it. Rows are encoded straight into this memory, which is
// kept from block to block: appending through a growing QByteArray, a call into Qt for every
// few bytes and a fresh allocation after every block, cost the writer more than reading its rows.
class BuferRespaldo {
 public:
  // Room for `n` more bytes at the returned place; the bytes count once Fija is given their end.
  char* Reserva(qsizetype n) {
    if (fin_ - p_ < n) Crece(n);
    return p_;
  }
  void Fija(char* fin) { p_ = fin; }
  void Agrega(std::string_view s) {
    std::memcpy(Reserva(qsizetype(s.size())), s.data(), s.size());
    p_ += s.size();
  }
  void Agrega_Bytes(const QByteArray& b) { Agrega(std::string_view(b.constData(), size_t(b.size()))); }
  void Agrega(char c) {
    *Reserva(1) = c;
    ++p_;
  }
  qsizetype Tamano() const { return p_ - mem_.get(); }
  const char* Datos() const { return mem_.get(); }
  void Trunca(qsizetype n) { p_ = mem_.get() + n; }

 private:
  void Crece(qsizetype n);

  std::unique_ptr<char[]> mem_;
  char* p_ = nullptr;
  char* fin_ = nullptr;
};

class EscritorRespaldo {
 public:
  // Reads the open report (key, NRA, year, jurisdiction, state edition) and the database from
  // the program's report state.
  explicit EscritorRespaldo(AvisosRespaldo avisos = {});

  // The creation date written in the header; the current time when not set.
  void SetMomento(const QDateTime& momento) { momento_ = momento; }

  // Writes the header and every block into the file `ruta` (the working file), replacing it
  // when the whole backup was written and removing it otherwise.
  ResultadoRespaldo Genera(const QString& ruta);

  // The header alone, into an open device; false when the establishment has no row.
  bool Escribe_Encabezado_Respaldo(QIODevice& salida);
  // Every block that applies to the open report, in order.
  void Respalda_Tablas(QIODevice& salida);
  // One block. Database errors and write errors pass to the caller.
  void Respalda_Tabla(QIODevice& salida, const EntradaRespaldo& entrada);

  // The three conditions of the open report; the licence is read only in the state edition,
  // the one case where it can leave Sections I and II out. Database errors pass to the caller.
  static CondicionesReporte Condiciones();

  static QString Mensaje_Sin_Establecimiento();

 private:
  bool Encabezado();
  void Bloque(const EntradaRespaldo& entrada);
  void Linea(const QString& texto);
  // Writes the buffer when it holds a block's worth, or whatever it holds when `todo`.
  void Vuelca(bool todo);
  void Aviso(const QString& texto);
  void Eventos();

  AvisosRespaldo avisos_;
  QDateTime momento_;
  db::Database base_;
  QString sinCodigo_;
  BuferRespaldo bufer_;
  QIODevice* destino_ = nullptr;
  QString clave_;
  QString nra_;
  QString anio_;
  QElapsedTimer reloj_;
  qint64 ultimoEvento_ = 0;
};

}  // namespace zqv::backup
