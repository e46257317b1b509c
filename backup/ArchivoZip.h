#pragma once
// The reader of the older zipped backups: every entry of a ZIP archive unpacked into one folder.
// The archive comes from outside, so no entry may name a place outside that folder.
#include <QString>

namespace zqv::backup {

// Unpacks the stored and deflated entries of `archivo` into `carpeta`, a piece at a time. False
// with a description in `error` when the archive is damaged, encrypted, would unpack to more than
// a backup holds (sys::kLimitesRespaldo), or names a path that would leave the folder; entries
// already written then stay in the folder, which the caller owns.
bool Descomprime_Zip(const QString& archivo, const QString& carpeta, QString* error);

}  // namespace zqv::backup
