#pragma once
// The peak resident memory of the test process, for tests that a crafted input must not fill it.
#include <malloc.h>

#include <QFile>

namespace zqv::pruebas {

// Starts the peak of resident memory again from what the process holds now, after handing back
// what the allocator keeps of memory already freed (which would else hide a later peak).
inline void Reinicia_Pico_Memoria() {
  malloc_trim(0);
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The peak of resident memory since the start or the last Reinicia_Pico_Memoria, in KiB.
inline long Pico_Memoria_Kb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& linea : f.readAll().split('\n'))
    if (linea.startsWith("VmHWM:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

}  // namespace zqv::pruebas
