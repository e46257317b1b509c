/*
 * Registers an SQLite VFS that wraps the default one and can make each file write fail with
 * SQLITE_FULL. Instala must run before the connections under test are opened, since a file gets
 * the wrapper's method table when it is opened. From then on calls are forwarded to the system's
 * file, and the write method first looks at a process-wide flag. Constructing a DiscoAgotado
 * raises that flag and destroying it lowers it, so files already open are affected at once.
 */
#include "tests/support/DiscoAgotado.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace zqv::pruebas {
namespace {

// Atomic because connections on other threads may write while a test changes it.
std::atomic<bool> lleno{false};

// A file of the layer: the system's file lives right after it, in the room the engine gives.
struct Archivo {
  // Must stay the first member: SQLite hands over a sqlite3_file pointer, which Real and Abre
  // reinterpret as an Archivo.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f)->real; }

int Cierra(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Lee(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Escribe(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // Returns before reaching the system, so nothing of the block is written. Reads, locks, syncs
  // and truncation do not look at the flag and go on working.
  if (lleno) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Trunca(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
int Sincroniza(sqlite3_file* f, int m) { return Real(f)->pMethods->xSync(Real(f), m); }
int Tamano(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
int Bloquea(sqlite3_file* f, int n) { return Real(f)->pMethods->xLock(Real(f), n); }
int Desbloquea(sqlite3_file* f, int n) { return Real(f)->pMethods->xUnlock(Real(f), n); }
int Reservado(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
int Control(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
int Sector(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Caracteristicas(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMapa(sqlite3_file* f, int i, int n, int e, void volatile** p) {
  return Real(f)->pMethods->xShmMap(Real(f), i, n, e, p);
}
int ShmBloquea(sqlite3_file* f, int o, int n, int m) { return Real(f)->pMethods->xShmLock(Real(f), o, n, m); }
void ShmBarrera(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmSuelta(sqlite3_file* f, int b) { return Real(f)->pMethods->xShmUnmap(Real(f), b); }
int Trae(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
  // The table below declares version 3, but the system's file may be older and have no xFetch. A
  // null page with SQLITE_OK makes SQLite fall back to xRead.
  if (Real(f)->pMethods->iVersion < 3) {
    *p = nullptr;
    return SQLITE_OK;
  }
  return Real(f)->pMethods->xFetch(Real(f), o, n, p);
}
int Devuelve(sqlite3_file* f, sqlite3_int64 o, void* p) {
  if (Real(f)->pMethods->iVersion < 3) return SQLITE_OK;
  return Real(f)->pMethods->xUnfetch(Real(f), o, p);
}

const sqlite3_io_methods kMetodos = {3,       Cierra,    Lee,   Escribe,    Trunca,     Sincroniza, Tamano,
                                     Bloquea, Desbloquea, Reservado, Control, Sector, Caracteristicas, ShmMapa,
                                     ShmBloquea, ShmBarrera, ShmSuelta, Trae, Devuelve};

// Static storage, because SQLite keeps the pointer after registration instead of copying the
// structure.
sqlite3_vfs capa;

int Abre(sqlite3_vfs* vfs, const char* nombre, sqlite3_file* f, int marcas, int* salida) {
  auto* sistema = static_cast<sqlite3_vfs*>(vfs->pAppData);
  auto* a = reinterpret_cast<Archivo*>(f);
  // The memory just past the Archivo belongs to the system's file; szOsFile, set in Instala,
  // reserves it.
  a->real = reinterpret_cast<sqlite3_file*>(a + 1);
  const int rc = sistema->xOpen(sistema, nombre, a->real, marcas, salida);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying the real
  // file's state, rather than testing `rc`, closes it exactly when it needs closing.
  a->base.pMethods = a->real->pMethods ? &kMetodos : nullptr;
  return rc;
}

}  // namespace

void DiscoAgotado::Instala() {
  // The static initialiser runs once. A second run would find this layer as the default and make
  // it its own system, so that opening a file would recurse without end.
  static const bool instalada = [] {
    sqlite3_vfs* sistema = sqlite3_vfs_find(nullptr);
    // The copy keeps the system's functions for deleting, checking paths and the rest; only the
    // fields set below differ.
    std::memcpy(&capa, sistema, sizeof capa);
    capa.zName = "zqv-disco-agotado";
    capa.szOsFile = int(sizeof(Archivo)) + sistema->szOsFile;
    capa.pAppData = sistema;
    capa.xOpen = Abre;
    capa.pNext = nullptr;
    // The 1 makes it the default, so connections that name no VFS go through it.
    return sqlite3_vfs_register(&capa, 1) == SQLITE_OK;
  }();
  (void)instalada;
}

// A plain flag, not a count: with two objects alive, the first destroyed ends the full disk for
// both.
DiscoAgotado::DiscoAgotado() { lleno = true; }
DiscoAgotado::~DiscoAgotado() { lleno = false; }

}  // namespace zqv::pruebas
