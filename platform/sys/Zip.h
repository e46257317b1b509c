#pragma once
// ZIP archives held in memory: the reader behind the older backups and the spreadsheet
// workbooks, and the writer of workbooks. Archives come from outside, so the reader checks every
// offset, size and checksum before it trusts them.
#include <QByteArray>
#include <QString>
#include <vector>

namespace zqv::sys {

struct EntradaZip {
  QString nombre;     // as stored, with "/" between folders
  QByteArray datos;   // unpacked contents; empty for a folder entry
};

// Larger archives or entries are refused: the limit keeps a crafted archive from filling memory.
inline constexpr quint64 kTamanoMaximoZip = quint64(2) * 1024 * 1024 * 1024;

// True when `datos` starts like a ZIP archive (a local header or an empty archive's end record).
bool Parece_Zip(const QByteArray& datos);

// Unpacks every stored or deflated entry of `zip` in archive order. False with a description in
// `error` (in the program's words) when the archive is damaged, encrypted, too large or uses
// another compression method.
bool Lee_Zip(const QByteArray& zip, std::vector<EntradaZip>* entradas, QString* error);

// Packs `entradas` in the given order, deflated, with their checksums.
QByteArray Escribe_Zip(const std::vector<EntradaZip>& entradas);

}  // namespace zqv::sys
