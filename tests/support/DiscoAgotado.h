#pragma once
// A disk that fills up when a test says so: the database files of every connection opened after
// Instala are written through a thin layer over the system's, and while the disk is full each
// write fails as the system's fails on a full disk. The file may not grow, nor may a transaction
// write its journal, whatever the pages the save would need.

namespace zqv::pruebas {

class DiscoAgotado {
 public:
  // Makes the layer the engine's default for the connections opened from now on; once per process.
  static void Instala();

  // The disk is full for as long as the object lives.
  DiscoAgotado();
  ~DiscoAgotado();
  DiscoAgotado(const DiscoAgotado&) = delete;
  DiscoAgotado& operator=(const DiscoAgotado&) = delete;
};

}  // namespace zqv::pruebas
