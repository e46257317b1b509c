#pragma once
// The descriptions and failure messages of the verification criteria, which the catalogue
// writes into REPERRTAB each time it loads so that the texts in use never depend on the
// database a user happens to hold.
#include <span>

namespace zqv::db {
class Database;
}

namespace zqv::catalogo {

struct TextoCriterio {
  int id;                   // rpcr_id_crit
  const char* descripcion;  // rpcr_desc, UTF-8
  const char* mensaje;      // rpcr_msg, UTF-8
};

// The 114 criteria whose texts the program holds, in ascending id.
std::span<const TextoCriterio> Textos_Criterios();

// Overwrites rpcr_desc and rpcr_msg of those ids in REPERRTAB, in one transaction. An id without
// a row is skipped; rows of other ids and other columns are not touched. Returns the rows whose
// texts changed. Database errors (a missing table, a read-only file) are raised as ErrorBD.
int Actualiza_Textos_Criterios(zqv::db::Database& base);

}  // namespace zqv::catalogo
