#pragma once
// ZIP archives through libzip: the container of spreadsheet workbooks and of the older zipped
// backups. Archives come from outside, so each entry is read as a stream, and an archive whose
// entries would unpack to more than the job needs, or expand beyond what real data can, is
// refused before anything is unpacked.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace zqv::sys {

struct EntradaZip {
  QString nombre;     // as stored, with "/" between folders
  QByteArray datos;   // unpacked contents; empty for a folder entry
};

// What one kind of job takes from an archive, in unpacked bytes.
struct LimitesZip {
  quint64 entrada;  // the largest entry
  quint64 total;    // all entries together
};
// The parts of a workbook: a sheet of tens of thousands of rows stays well inside.
inline constexpr LimitesZip kLimitesLibro{quint64(128) << 20, quint64(256) << 20};
// An older backup: a database file of a few hundred MB with the files beside it.
inline constexpr LimitesZip kLimitesRespaldo{quint64(768) << 20, quint64(1) << 30};
// Unpacked bytes per packed byte beyond which an entry of more than a megabyte is taken for a
// crafted one: deflate itself cannot go much further, and real files stay far below.
inline constexpr quint64 kRazonMaximaZip = 1000;

enum class FallaZip {
  Ninguna,
  NoAbre,   // the file cannot be read
  Danado,   // not a ZIP archive, a damaged one, an encrypted one or an unknown method
  Excede,   // an entry or the whole would unpack to more than the job takes, or absurdly much
};

// True when `datos` starts like a ZIP archive (a local header or an empty archive's end record).
bool Parece_Zip(const QByteArray& datos);

class LectorZip {
 public:
  // Opens the archive at `ruta`, or held in `datos`, checking every entry's declared sizes
  // against `limites`. On refusal returns nothing and says why in `falla` and, in the program's
  // words, in `error`.
  static std::unique_ptr<LectorZip> Abre(const QString& ruta, const LimitesZip& limites, FallaZip* falla,
                                         QString* error);
  static std::unique_ptr<LectorZip> Abre_Datos(const QByteArray& datos, const LimitesZip& limites, FallaZip* falla,
                                               QString* error);
  ~LectorZip();
  LectorZip(const LectorZip&) = delete;
  LectorZip& operator=(const LectorZip&) = delete;

  int Entradas() const;
  QString Nombre(int entrada) const;
  bool Es_Carpeta(int entrada) const;
  // The entry of that name, or -1.
  int Busca(const QString& nombre) const;

  // Unpacks one entry into memory, or into `destino`, a piece at a time. An entry that gives
  // more than it declared, or fails its checksum, is refused as damaged.
  bool Lee(int entrada, QByteArray* datos, QString* error) const;
  bool Copia(int entrada, QIODevice* destino, QString* error) const;

 private:
  struct Datos;
  explicit LectorZip(std::unique_ptr<Datos> d);
  template <class Escribe>
  bool Desempaca(int entrada, Escribe escribe, QString* error) const;
  std::unique_ptr<Datos> d_;
};

// Reads every entry of an archive held in memory, in archive order, within `limites`.
bool Lee_Zip(const QByteArray& zip, const LimitesZip& limites, std::vector<EntradaZip>* entradas, FallaZip* falla,
             QString* error);

// Packs `entradas` in the given order, deflated, with one fixed date, so that two writes of the
// same contents are equal byte for byte.
QByteArray Escribe_Zip(const std::vector<EntradaZip>& entradas);

}  // namespace zqv::sys
