/*
 * Reads and writes zip archives through libzip, with limits on what reading may unpack. Opening,
 * from a path or from memory, first checks the sizes, method and encryption that each entry
 * declares, and a reader exists only for an archive that passed. Unpacking then goes piece by
 * piece through one shared loop, which holds each entry to its declared size, so the limits
 * checked at opening also bound the real data. Lee_Zip builds on the reader to load a whole
 * archive, and Escribe_Zip makes one in memory.
 */
#include "platform/sys/Zip.h"

#include <zip.h>

#include <QFile>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <ctime>

namespace zqv::sys {

namespace {

const QString kDanado = QStringLiteral("El archivo comprimido está dañado.");
constexpr quint64 kMega = quint64(1) << 20;
constexpr qint64 kPieza = 64 * 1024;

// Rounds up, so that a size just over a limit does not read as equal to it: one byte more than 10
// MB shows as 11.
QString Megas(quint64 bytes) { return QString::number((bytes + kMega - 1) / kMega); }

}  // namespace

// The destructor's body runs before the members go, so libzip lets go of the archive while
// `memoria` still holds its bytes. The names in `entradas` point into the open archive and live no
// longer than it.
struct LectorZip::Datos {
  QByteArray memoria;  // the archive when it came in memory: libzip reads it in place
  zip_t* zip = nullptr;
  std::vector<zip_stat_t> entradas;
  ~Datos() {
    if (zip) zip_discard(zip);
  }
};

LectorZip::LectorZip(std::unique_ptr<Datos> d) : d_(std::move(d)) {}
// Defined here because unique_ptr needs the complete Datos to destroy it.
LectorZip::~LectorZip() = default;

// Looks only at the first four bytes, read as little-endian on every machine. True does not mean
// that the archive will open.
bool Parece_Zip(const QByteArray& datos) {
  if (datos.size() < 4) return false;
  const quint32 firma = qFromLittleEndian<quint32>(datos.constData());
  return firma == 0x04034b50 || firma == 0x06054b50;
}

namespace {

// Checks what every entry of the archive declares, before anything of it is unpacked. On
// refusal the archive is closed and `zip` set to null.
bool Revisa(zip_t*& zip, int codigo, const LimitesZip& limites, std::vector<zip_stat_t>* entradas, FallaZip* falla,
            QString* error) {
  // `zip` is a reference to the caller's Datos::zip; setting it to null keeps ~Datos from
  // discarding the archive a second time.
  auto mal = [&](FallaZip tipo, const QString& texto) {
    if (zip) zip_discard(zip);
    zip = nullptr;
    if (falla) *falla = tipo;
    if (error) *error = texto;
    return false;
  };
  // `codigo` is looked at only when there is no archive. Failures to open or read the file are
  // told apart from contents libzip does not accept.
  if (!zip) {
    if (codigo == ZIP_ER_OPEN || codigo == ZIP_ER_READ || codigo == ZIP_ER_NOENT)
      return mal(FallaZip::NoAbre, QStringLiteral("No se puede leer el archivo comprimido."));
    return mal(FallaZip::Danado, kDanado);
  }
  const zip_int64_t n = zip_get_num_entries(zip, 0);
  if (n < 0) return mal(FallaZip::Danado, kDanado);
  // Filled in libzip's own order, so a position in `entradas` is also the index the other calls
  // hand to libzip.
  entradas->assign(size_t(n), zip_stat_t{});
  quint64 total = 0;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t& e = (*entradas)[size_t(i)];
    zip_stat_init(&e);
    if (zip_stat_index(zip, zip_uint64_t(i), 0, &e) != 0) return mal(FallaZip::Danado, kDanado);
    const QString nombre = QString::fromUtf8(e.name ? e.name : "");
    if ((e.valid & ZIP_STAT_ENCRYPTION_METHOD) && e.encryption_method != ZIP_EM_NONE)
      return mal(FallaZip::Danado, QStringLiteral("El archivo comprimido está protegido con contraseña."));
    if ((e.valid & ZIP_STAT_COMP_METHOD) && e.comp_method != ZIP_CM_STORE && e.comp_method != ZIP_CM_DEFLATE)
      return mal(FallaZip::Danado, QStringLiteral("El archivo comprimido usa un método de compresión no reconocido."));
    // Both sizes must be known: the limits below are computed from them, and Desempaca measures
    // the data against the first.
    if (!(e.valid & ZIP_STAT_SIZE) || !(e.valid & ZIP_STAT_COMP_SIZE)) return mal(FallaZip::Danado, kDanado);
    if (e.size > limites.entrada)
      return mal(FallaZip::Excede, QStringLiteral("El archivo comprimido contiene \"%1\", que ocupa %2 MB al "
                                                  "descomprimirse; para este uso se admiten hasta %3 MB.")
                                       .arg(nombre, Megas(e.size), Megas(limites.entrada)));
    // Entries up to 1 MB are spared the ratio test. For a larger one, 3,145,728 bytes out of 3,072
    // give 1024, which is compared with kRazonMaximaZip; the max avoids a division by zero when
    // the compressed size is declared as 0.
    if (e.size > kMega && e.size / std::max<quint64>(e.comp_size, 1) > kRazonMaximaZip)
      return mal(FallaZip::Excede, QStringLiteral("El archivo comprimido contiene \"%1\", que de %2 bytes se "
                                                  "expandiría a %3 MB: ningún archivo real se comprime así, "
                                                  "por lo que no se descomprime.")
                                       .arg(nombre)
                                       .arg(e.comp_size)
                                       .arg(Megas(e.size)));
    // Compared after each addition, so the running sum is within limites.total whenever another
    // entry is added.
    total += e.size;
    if (total > limites.total)
      return mal(FallaZip::Excede, QStringLiteral("El contenido del archivo comprimido ocupa más de %1 MB al "
                                                  "descomprimirse; para este uso se admiten hasta %1 MB.")
                                       .arg(Megas(limites.total)));
  }
  if (falla) *falla = FallaZip::Ninguna;
  return true;
}

}  // namespace

std::unique_ptr<LectorZip> LectorZip::Abre(const QString& ruta, const LimitesZip& limites, FallaZip* falla,
                                           QString* error) {
  auto d = std::make_unique<Datos>();
  int codigo = 0;
  d->zip = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &codigo);
  if (!Revisa(d->zip, codigo, limites, &d->entradas, falla, error)) return nullptr;
  return std::unique_ptr<LectorZip>(new LectorZip(std::move(d)));
}

std::unique_ptr<LectorZip> LectorZip::Abre_Datos(const QByteArray& datos, const LimitesZip& limites, FallaZip* falla,
                                                 QString* error) {
  auto d = std::make_unique<Datos>();
  // The copy shares the bytes and keeps them alive: the source below is made with 0 as its free
  // flag, so libzip neither copies nor frees them.
  d->memoria = datos;
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* fuente = zip_source_buffer_create(d->memoria.constData(), zip_uint64_t(d->memoria.size()), 0, &e);
  if (fuente) d->zip = zip_open_from_source(fuente, ZIP_RDONLY, &e);
  // libzip takes over the source only when the archive opens; otherwise it is still ours to free.
  if (fuente && !d->zip) zip_source_free(fuente);
  // The code must be taken out before zip_error_fini.
  const int codigo = zip_error_code_zip(&e);
  zip_error_fini(&e);
  if (!Revisa(d->zip, codigo, limites, &d->entradas, falla, error)) return nullptr;
  return std::unique_ptr<LectorZip>(new LectorZip(std::move(d)));
}

int LectorZip::Entradas() const { return int(d_->entradas.size()); }

QString LectorZip::Nombre(int entrada) const {
  if (entrada < 0 || entrada >= Entradas()) return {};
  const char* n = d_->entradas[size_t(entrada)].name;
  return QString::fromUtf8(n ? n : "");
}

// A trailing backslash counts too, as some archives write their folders that way.
bool LectorZip::Es_Carpeta(int entrada) const {
  const QString n = Nombre(entrada);
  return n.endsWith(u'/') || n.endsWith(u'\\');
}

// With flags 0 the whole stored name has to match, path and case included. -1 when there is none.
int LectorZip::Busca(const QString& nombre) const {
  const zip_int64_t i = zip_name_locate(d_->zip, nombre.toUtf8().constData(), 0);
  return i < 0 || i >= Entradas() ? -1 : int(i);
}

// Hands the entry to `escribe` in order, in pieces of at most kPieza bytes. `escribe` returns
// false to stop and may put its reason in the last argument. The pieces given before a failure are
// not taken back, so each caller has to deal with partial output.
template <class Escribe>
bool LectorZip::Desempaca(int entrada, Escribe escribe, QString* error) const {
  auto mal = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  if (entrada < 0 || entrada >= Entradas()) return mal(kDanado);
  const quint64 declarado = d_->entradas[size_t(entrada)].size;
  zip_file_t* f = zip_fopen_index(d_->zip, zip_uint64_t(entrada), 0);
  if (!f) return mal(kDanado);
  QByteArray pieza(kPieza, Qt::Uninitialized);
  quint64 leidos = 0;
  bool ok = true;
  QString motivo = kDanado;
  while (true) {
    const zip_int64_t n = zip_fread(f, pieza.data(), zip_uint64_t(pieza.size()));
    if (n == 0) break;
    // A header that declares less than the entry gives is stopped here, at the first piece past it.
    if (n < 0 || (leidos += quint64(n)) > declarado) {
      ok = false;
      break;
    }
    if (!escribe(pieza.constData(), n, &motivo)) {
      ok = false;
      break;
    }
  }
  zip_fclose(f);
  // An entry that ends early fails as well: 90 bytes where 100 were declared is damage, although
  // no read failed.
  return ok && leidos == declarado ? true : mal(motivo);
}

bool LectorZip::Lee(int entrada, QByteArray* datos, QString* error) const {
  datos->clear();
  // Reserving the declared size is bounded, since Revisa refused any entry above limites.entrada.
  if (entrada >= 0 && entrada < Entradas()) datos->reserve(qsizetype(d_->entradas[size_t(entrada)].size));
  const bool ok = Desempaca(
      entrada,
      [&](const char* p, qint64 n, QString*) {
        datos->append(p, n);
        return true;
      },
      error);
  if (!ok) datos->clear();
  return ok;
}

// A short write counts as a failure, with the device's own reason. What was already written stays
// in `destino`, for the caller to discard.
bool LectorZip::Copia(int entrada, QIODevice* destino, QString* error) const {
  return Desempaca(
      entrada,
      [&](const char* p, qint64 n, QString* motivo) {
        if (destino->write(p, n) == n) return true;
        *motivo = destino->errorString();
        return false;
      },
      error);
}

// All or nothing: one entry that cannot be read empties the list. Folders stay in it, with no
// data.
bool Lee_Zip(const QByteArray& zip, const LimitesZip& limites, std::vector<EntradaZip>* entradas, FallaZip* falla,
             QString* error) {
  entradas->clear();
  const auto lector = LectorZip::Abre_Datos(zip, limites, falla, error);
  if (!lector) return false;
  entradas->reserve(size_t(lector->Entradas()));
  for (int i = 0; i < lector->Entradas(); ++i) {
    EntradaZip e{lector->Nombre(i), {}};
    if (!lector->Es_Carpeta(i) && !lector->Lee(i, &e.datos, error)) {
      // Opening left `falla` at Ninguna, so a failure met while unpacking has to set it again.
      if (falla) *falla = FallaZip::Danado;
      entradas->clear();
      return false;
    }
    entradas->push_back(std::move(e));
  }
  return true;
}

// Builds the archive in a growing memory buffer and returns its bytes, or an empty array when any
// step fails.
QByteArray Escribe_Zip(const std::vector<EntradaZip>& entradas) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, &e);
  zip_error_fini(&e);
  if (!destino) return {};
  // The archive gives up its own reference to the buffer when it closes; this second one keeps the
  // result readable afterwards.
  zip_source_keep(destino);
  zip_t* zip = zip_open_from_source(destino, ZIP_TRUNCATE, nullptr);
  if (!zip) {
    zip_source_free(destino);
    return {};
  }
  // 1 January 1980, the first date the format can hold, in the local time libzip writes.
  std::tm fecha{};
  // Years count from 1900 and the month stays 0, January. With tm_isdst at -1, mktime itself finds
  // out whether summer time applied.
  fecha.tm_year = 80;
  fecha.tm_mday = 1;
  fecha.tm_isdst = -1;
  const time_t fija = std::mktime(&fecha);
  bool ok = true;
  for (const EntradaZip& entrada : entradas) {
    const QByteArray nombre = entrada.nombre.toUtf8();
    zip_int64_t i = -1;
    // A name ending in '/' makes a folder entry, and any data it carries is not written.
    if (nombre.endsWith('/')) {
      i = zip_dir_add(zip, nombre.constData(), ZIP_FL_ENC_UTF_8);
    } else {
      // The bytes stay in `entradas`, which outlive the write.
      zip_source_t* fuente = zip_source_buffer(zip, entrada.datos.constData(), zip_uint64_t(entrada.datos.size()), 0);
      // With the overwrite flag, a later entry of the same name replaces the earlier one instead
      // of failing.
      if (fuente) i = zip_file_add(zip, nombre.constData(), fuente, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
      // A source that was added belongs to the archive; only a refused one is freed here.
      if (fuente && i < 0) zip_source_free(fuente);
      if (i >= 0) zip_set_file_compression(zip, zip_uint64_t(i), ZIP_CM_DEFLATE, 0);
    }
    if (i < 0 || zip_file_set_mtime(zip, zip_uint64_t(i), fija, 0) != 0) ok = false;
  }
  // A successful zip_close frees the archive, so zip_discard may run only when closing failed or
  // was never tried.
  if (!ok || zip_close(zip) != 0) {
    zip_discard(zip);  // what zip_close could not write is thrown away with it
    zip_source_free(destino);
    return {};
  }
  QByteArray salida;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(destino, &st) == 0 && zip_source_open(destino) == 0) {
    salida.resize(qsizetype(st.size));
    const zip_int64_t n = zip_source_read(destino, salida.data(), st.size);
    zip_source_close(destino);
    // A partial read gives an empty result, never a cut archive.
    if (n != zip_int64_t(st.size)) salida.clear();
  }
  // Drops the reference kept above, and the buffer with it; `salida` has its own copy.
  zip_source_free(destino);
  return salida;
}

}  // namespace zqv::sys
